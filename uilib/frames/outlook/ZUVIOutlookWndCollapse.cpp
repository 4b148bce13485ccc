// Outlook navigation window: the caption buttons, collapsing to a strip and the page popup.

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/docking/panes/ZUVISlider.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/frames/outlook/ZUVIOutlookBar.h"
#include "uilib/frames/outlook/ZUVIOutlookPopupWnd.h"
#include "uilib/frames/outlook/ZUVIOutlookWnd.h"

#include <algorithm>

namespace outlook_wnd_collapse
{
constexpr DWORD kAlignLeft = 0x1000;
constexpr DWORD kAlignRight = 0x4000;

// Yields the slider only when both the bar and the slider have live windows. ToggleCollapse gives
// up on null, while OpenPopup still opens and places the popup as for a bar that is not
// right-aligned.
CZUVISlider* BarSlider(CZUVIOutlookBar* pBar)
{
    if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return nullptr;
    CZUVISlider* pSlider = pBar->GetDefaultSlider();
    return pSlider != nullptr && pSlider->GetSafeHwnd() != nullptr ? pSlider : nullptr;
}
}  // namespace outlook_wnd_collapse

CZUVIOutlookPopupButton* CZUVIOutlookWnd::GetCaptionButton(int nIndex) const
{
    // Callers pass a button kind as the index, so the order of m_captionButtons has to match the
    // kind values. An index outside the vector gives null, which callers test for.
    return nIndex >= 0 && size_t(nIndex) < m_captionButtons.size() ? m_captionButtons[size_t(nIndex)].get() : nullptr;
}

int CZUVIOutlookWnd::GetCollapsedWidth() const
{
    // The image gets a scaled margin of 4 on both sides, but the strip never goes below a scaled
    // 25. Without scaling, a 16 pixel image gives max(25, 24) = 25 and a 24 pixel image gives 32.
    return std::max(ZUVIGlobalUtils.ScaleForDpi(25), int(GetImageSize().cx) + 2 * ZUVIGlobalUtils.ScaleForDpi(4));
}

void CZUVIOutlookWnd::OnSize(UINT nType, int cx, int cy)
{
    CZUVIBaseTabWnd::OnSize(nType, cx, cy);
    if (m_bCollapseEnabled)
    {
        // The width alone decides the state here, with 10 pixels of slack: for a strip of 32,
        // widths up to 42 count as collapsed. Only wider sizes are remembered, so ToggleCollapse
        // can return to the last expanded width.
        m_bCollapsed = cx <= GetCollapsedWidth() + 10;
        if (!m_bCollapsed)
            m_nExpandedWidth = cx;
    }
    RecalcLayout();
}

BOOL CZUVIOutlookWnd::ToggleCollapse()
{
    using namespace outlook_wnd_collapse;
    CZUVIOutlookBar* pBar = GetParentOutlookBar();
    CZUVISlider* pSlider = BarSlider(pBar);
    if (pSlider == nullptr)
        return FALSE;
    CRect rectBar;
    pBar->GetWindowRect(rectBar);
    const BOOL bCollapse = !m_bCollapsed;
    const int nTarget = bCollapse ? GetCollapsedWidth() : m_nExpandedWidth;
    const int w = rectBar.Width();
    const DWORD dwAlignment = pSlider->GetCurrentAlignment();
    // The slider moves by the width difference, with the sign depending on the side. Collapsing
    // from 200 to 32 moves it by -168 for a left-aligned bar and by +168 for a right-aligned one.
    // Other alignments fail before any state has changed.
    if (dwAlignment == kAlignLeft)
        pSlider->MoveSliderBy(CSize(nTarget - w, 0));
    else if (dwAlignment == kAlignRight)
        pSlider->MoveSliderBy(CSize(w - nTarget, 0));
    else
        return FALSE;
    // The bar's new size may have set the state already; the button decides it.
    m_bCollapsed = bCollapse;
    if (CZUVIOutlookPopupButton* pCollapse = GetCaptionButton(CZUVIOutlookPopupButton::KindCollapse))
    {
        pCollapse->m_nGlyph = bCollapse ? CZUVIMenuGlyphSet::ArrowRightLarge : CZUVIMenuGlyphSet::ArrowLeftLarge;
        pCollapse->m_bExpanded = !bCollapse;
    }
    // Runs after the flag has its final value, because a layout made during the slider move may
    // have used the state derived from the width.
    RecalcLayout();
    // LayoutCollapsed hides the pages, so expanding has to show the active one again.
    if (!bCollapse)
    {
        if (CWnd* pActive = PageWnd(m_iActiveTab))
            ShowActivePage(pActive);
    }
    return TRUE;
}

void CZUVIOutlookWnd::LayoutCollapsed()
{
    for (int i = 0; i < GetTabsNum(); ++i)
    {
        // The popup holds the page while it is open.
        CWnd* pWnd = PageWnd(i);
        if (pWnd != nullptr && pWnd->GetParent() == this)
            pWnd->ShowWindow(SW_HIDE);
    }
    // OpenPopup hands this window to the popup. It is set before the early return below, so it
    // stays current even without caption buttons.
    m_pCollapsedPageWnd = PageWnd(m_iActiveTab);
    CZUVIOutlookPopupButton* pCollapse = GetCaptionButton(CZUVIOutlookPopupButton::KindCollapse);
    CZUVIOutlookPopupButton* pCaption = GetCaptionButton(CZUVIOutlookPopupButton::KindCaption);
    if (pCollapse == nullptr || pCaption == nullptr)
        return;
    CZUVIOutlookBar* pBar = GetParentOutlookBar();
    pCaption->m_strText.Empty();
    if (pBar != nullptr && !pBar->IsCaptionShowsPage())
        pCaption->m_strText = pBar->GetCaption();
    else
        GetTabLabel(m_iActiveTab, pCaption->m_strText);

    const int a = ZUVIGlobalUtils.ScaleForDpi(10);
    CClientDC dc(this);
    CZUVIFontSelector font(dc, &ZUVIGlobalData.verticalFont);
    // The caption is drawn with the vertical font, so the length of its text becomes the height of
    // the button.
    const int nTextLength = int(dc.GetTextExtent(pCaption->m_strText).cx);
    CRect rectClient;
    GetClientRect(rectClient);
    const int nTop = pCollapse->m_rect.bottom + a;
    int nBottom = nTop + int(nTextLength) + 2 * a;
    // The button ends above the splitter. With the collapse button's bottom at 30, a = 10 and a
    // text of 80, it spans 40 to 140; a splitter at 125 cuts that to 120. When no height is left
    // the rectangle is empty, and hit testing and redrawing skip the button.
    if (!m_rectSplitter.IsRectEmpty())
        nBottom = std::min(nBottom, int(m_rectSplitter.top) - a / 2);
    pCaption->m_rect = nTop < nBottom ? CRect(rectClient.left, nTop, rectClient.right, nBottom) : CRect();
}

BOOL CZUVIOutlookWnd::OpenPopup()
{
    using namespace outlook_wnd_collapse;
    if (!m_bCollapsed || m_pCollapsedPageWnd == nullptr || m_bPopupOpen)
        return FALSE;
    CRect rect;
    GetWindowRect(rect);
    CZUVISlider* pSlider = BarSlider(GetParentOutlookBar());
    // The popup opens beside the strip at the expanded width. A right-aligned strip at 800 to 832
    // with an expanded width of 200 gives 600 to 800; a strip at 0 to 32 on the other side gives
    // 32 to 232.
    if (pSlider != nullptr && pSlider->GetCurrentAlignment() == kAlignRight)
        rect.OffsetRect(-m_nExpandedWidth, 0);
    else
        rect.OffsetRect(rect.Width(), 0);
    rect.right = rect.left + m_nExpandedWidth;
    // The popup deletes itself with its window, a window that cannot be made included.
    m_bPopupOpen = (new CZUVIOutlookPopupWnd(m_pCollapsedPageWnd))->Create(rect);
    return m_bPopupOpen;
}

void CZUVIOutlookWnd::DrawCaptionButtons(CDC* pDC)
{
    for (const auto& pButton : m_captionButtons)
    {
        if (pButton->m_nKind == CZUVIOutlookPopupButton::KindCaption && !m_bCollapsed)
            continue;
        pButton->Draw(pDC, &ZUVIGlobalData.verticalFont);
    }
}

void CZUVIOutlookWnd::RedrawCaptionButton(CZUVIOutlookPopupButton* pButton)
{
    if (pButton != nullptr && !pButton->m_rect.IsRectEmpty() && GetSafeHwnd() != nullptr)
        RedrawWindow(pButton->m_rect, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CZUVIOutlookWnd::TrackCaptionButtons(CPoint point, BOOL bLeftDown)
{
    for (const auto& pButton : m_captionButtons)
    {
        const BOOL bHot = !pButton->m_rect.IsRectEmpty() && pButton->m_rect.PtInRect(point);
        const BOOL bChanged = bHot != pButton->m_bHot;
        pButton->m_bHot = bHot;
        // Pressed follows the pointer: dragging off the button clears it, dragging back sets it
        // again. ReleaseCaptionButtons counts a click only for a button still pressed.
        pButton->m_bPressed = bLeftDown && bHot;
        if (bChanged)
            RedrawCaptionButton(pButton.get());
    }
}

void CZUVIOutlookWnd::ReleaseCaptionButtons(CPoint point)
{
    // The clicked button is only noted in the loop and acted on afterwards, so that all buttons
    // have lost their hot and pressed state before a collapse or a popup changes the layout.
    CZUVIOutlookPopupButton* pClicked = nullptr;
    for (const auto& pButton : m_captionButtons)
    {
        const BOOL bWasPressed = pButton->m_bPressed;
        if (bWasPressed && !pButton->m_rect.IsRectEmpty() && pButton->m_rect.PtInRect(point))
            pClicked = pButton.get();
        pButton->m_bHot = pButton->m_bPressed = FALSE;
        if (bWasPressed)
            RedrawCaptionButton(pButton.get());
    }
    if (pClicked == nullptr)
        return;
    if (pClicked->m_nKind == CZUVIOutlookPopupButton::KindCollapse)
        ToggleCollapse();
    else if (m_bCollapsed && m_pCollapsedPageWnd != nullptr && !m_bPopupOpen)
        OpenPopup();
}
