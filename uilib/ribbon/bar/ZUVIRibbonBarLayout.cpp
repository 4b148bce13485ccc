// The ribbon's geometry: the height it asks of the frame, then the caption strip, the application
// button, the tab row and the active category placed inside the client area.

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionMDITabs.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/caption/ZUVIRibbonContextCaption.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"

#include <algorithm>

namespace ribbon_bar_layout
{
// Computes the bar's height and then divides the client area. CalcFixedLayout measures the
// caption, tab row and category heights and stores them; RecalcLayout reads these, so it depends
// on an earlier measurement. The placement helpers share m_rectCaptionText, which shrinks as the
// caption buttons, application button, quick access toolbar and context captions claim their
// parts, so their order matters. Tabs are placed after the element group on their right and before
// the context captions that span them.
int ContextCaptionMargin()
{
    CSize margins;
    return CZUVIVisualManager::GetCurrentManager()->GetRibbonContextCaptionMargins(margins).cx;
}

// A frame's system menu item is disabled when it is grayed or disabled.
BOOL IsSystemCommandEnabled(CWnd* pFrame, UINT nCommand)
{
    HMENU hMenu = ::GetSystemMenu(pFrame->GetSafeHwnd(), FALSE);
    // Without a system menu, or when the command is missing from it and GetMenuState returns -1,
    // nothing forbids the command and it counts as enabled.
    if (hMenu == nullptr)
        return TRUE;
    const UINT nState = ::GetMenuState(hMenu, nCommand, MF_BYCOMMAND);
    return nState == UINT(-1) || (nState & (MF_GRAYED | MF_DISABLED)) == 0;
}
}  // namespace ribbon_bar_layout

using namespace ribbon_bar_layout;

void CZUVIRibbonBar::OnSize(UINT nType, int cx, int cy)
{
    CZUVIControlBar::OnSize(nType, cx, cy);
    // The caption changes its look between maximized and restored: all of it is painted anew.
    CWnd* pFrame = GetParent();
    const BOOL bMaximized = pFrame != nullptr && pFrame->IsZoomed();
    if (bMaximized != m_bWasMaximized)
    {
        m_bWasMaximized = bMaximized;
        // The flag is only set here; RecalcLayout below spends it on a full erase and repaint in
        // place of the usual invalidation.
        m_bFullRedrawPending = TRUE;
    }
    RecalcLayout();
    UpdateToolTipRects();
    LeaveAutoHideWhenRestored();
}

CRect CZUVIRibbonBar::GetTabRowRect() const
{
    // Before the first measurement, or without a window, there is no tab row and an empty
    // rectangle is returned.
    if (m_nTabRowHeight == 0 || GetSafeHwnd() == nullptr)
        return CRect();
    CRect rectClient;
    GetClientRect(rectClient);
    const int nTop = m_rectCaption.IsRectEmpty() ? rectClient.top : m_rectCaption.bottom;
    return CRect(rectClient.left, nTop, rectClient.right, nTop + m_nTabRowHeight);
}

CSize CZUVIRibbonBar::MeasureCaptionButton() const
{
    CWnd* pFrame = GetParent();
    if (pFrame != nullptr)
        return ZUVIGlobalUtils.MeasureCaptionButton(pFrame, SC_CLOSE);
    return CSize(::GetSystemMetrics(SM_CXSIZE), ::GetSystemMetrics(SM_CYSIZE));
}

// Returns the wanted size and stores the part heights for RecalcLayout. The width of 32767 asks
// for as much as the frame can give. Early returns cover the collapsed bar, a missing window, a
// caption-only bar and a hidden body.
CSize CZUVIRibbonBar::CalcFixedLayout(BOOL, BOOL)
{
    if (IsAutoHideCollapsed())
        return CalcAutoHideCollapsedSize();
    m_nCaptionHeight = 0;
    if (m_bReplaceFrameCaption)
    {
        // The larger of the system caption and the close button counts, one pixel less for a
        // caption-only bar and one more otherwise. A caption of 23 and a button of 20 give 22 or
        // 24, before the icon, border and spacing are considered.
        m_nCaptionHeight =
            std::max(::GetSystemMetrics(SM_CYCAPTION), int(MeasureCaptionButton().cy)) + (IsFrameCaptionBar() ? -1 : 1);
        if (IsTransparentCaption())
            m_nCaptionHeight = std::max(m_nCaptionHeight, int(GetCaptionIconSize().cy));
        if (Theme()->IsDwmCompositionUsed())
            m_nCaptionHeight += GetFrameBorderHeight();
        m_nCaptionHeight += m_sizeSpacing.cy;
    }
    // Text cannot be measured without a window, so only the caption height is known at this point.
    if (GetSafeHwnd() == nullptr)
        return CSize(32767, m_nCaptionHeight);
    CClientDC dc(this);
    CZUVIFontSelector font(dc, GetFont());
    if (IsFrameCaptionBar())
    {
        m_nTabRowHeight = m_nCategoryHeight = 0;
        if (m_pCaptionMDITabs != nullptr)
            m_nCaptionHeight = std::max(m_nCaptionHeight, int(m_pCaptionMDITabs->GetSize(&dc).cy));
        return CSize(32767, m_nCaptionHeight);
    }
    const int nAppButtonHeight = IsScenicLook() ? 0 : ZUVIGlobalUtils.ScaleForDpi(int(m_sizeApplicationButton.cy));
    // The backstage window covers everything below the caption.
    if (IsFrameTooSmall() || m_bBackstageWindowShown)
    {
        m_nBarHeight = m_nCaptionHeight;
        return CSize(32767, m_nBarHeight);
    }
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    m_nTabRowHeight = tm.tmHeight + 4;
    // Measuring the categories is costly, so the result is kept until the flag asks for it again.
    // The tallest category counts, which keeps the bar's height steady when the active one
    // changes.
    if (m_bRecalcCategoryHeight)
    {
        m_nCategoryHeight = 0;
        for (const auto& pCategory : m_categories)
            m_nCategoryHeight = std::max(m_nCategoryHeight, pCategory->GetMaxHeight(&dc));
        m_bRecalcCategoryHeight = FALSE;
    }
    const int nQATHeight = m_QAT.GetRegularSize(&dc).cy;
    m_nQATBelowHeight = IsQuickAccessToolbarOnTop() || m_bInDialog ? 0 : nQATHeight;
    // On top, the toolbar lies inside the caption, which grows to hold it: a toolbar of 24 needs
    // at least 28 plus the spacing, or 24 plus the spacing in the scenic look.
    if (IsQuickAccessToolbarOnTop())
        m_nCaptionHeight = std::max(m_nCaptionHeight, nQATHeight + (IsScenicLook() ? 0 : 4) + int(m_sizeSpacing.cy));
    const int nCategoryPart = IsMinimized() || m_bNoCategoryVisible ? 0 : m_nCategoryHeight;
    // The application button reaches over both caption and tab row, so the two together must be at
    // least its height plus 2. With a caption of 30, a tab row of 20, a button of 38 and a
    // category of 90, the bar is 90 + max(40, 50) = 140 high, plus a toolbar below.
    m_nBarHeight =
        nCategoryPart + std::max(nAppButtonHeight + 2, m_nTabRowHeight + m_nCaptionHeight) + m_nQATBelowHeight;
    return CSize(32767, m_nBarHeight);
}

void CZUVIRibbonBar::RecalcLayout()
{
    if (GetSafeHwnd() == nullptr)
        return;
    CRect rectClient = GetHostClientRect();
    CClientDC dc(this);
    CZUVIFontSelector font(dc, GetFont());

    // Inside a dialog bar there is no caption, tab row or toolbar to place; the active category
    // fills the whole area.
    if (m_bInDialogBar)
    {
        if (m_pActiveCategory != nullptr)
        {
            m_pActiveCategory->SetRect(rectClient);
            m_pActiveCategory->RecalcLayout(&dc);
        }
        return;
    }

    // Results of the previous pass are cleared first. The squeeze percentage in particular is only
    // ever raised by PlaceTabs and would otherwise keep an old maximum.
    m_bGlassActive = FALSE;
    m_nTabSqueezePercent = 0;
    m_rectCaptionIcon.SetRectEmpty();
    m_rectSystemButtons.SetRectEmpty();
    CZUVIControlBar::RecalcLayout();
    m_autoHideButton.SetRect(CRect());
    m_autoHideButton.SetParentRibbonBar(this);
    const BOOL bCollapsed = IsAutoHideCollapsed();
    const BOOL bBodyHidden = IsBodyHidden();
    const int nCategoryHeight =
        IsMinimized() || m_bNoCategoryVisible || m_bBackstageWindowShown ? 0 : m_nCategoryHeight;
    // Emptied before the tabs are placed, because PlaceContextCaptions takes a filled rectangle as
    // one begun in the same pass and would extend the old one.
    for (const auto& pCaption : m_contextCaptions)
        pCaption->SetRect(CRect());

    int nAppButtonWidth = ZUVIGlobalUtils.ScaleForDpi(int(m_sizeApplicationButton.cx));
    if (m_bReplaceFrameCaption)
    {
        m_rectCaption = CRect(rectClient.left, rectClient.top, rectClient.right, rectClient.top + m_nCaptionHeight);
        if (IsTransparentCaption() || bBodyHidden)
        {
            const CSize sizeIcon = GetCaptionIconSize();
            CSize offset;
            Theme()->GetRibbonCaptionQuickAccessOffset(offset, this);
            const int nLeft = offset.cx + m_sizeSpacing.cx / 2 + m_rectCaption.left + 2;
            const int nTop = m_rectCaption.top + std::max(0, int(m_rectCaption.Height() - sizeIcon.cy) / 2) + offset.cy;
            // When the offset would lift the icon above the caption, it is held at the caption's
            // top edge.
            m_rectCaptionIcon = CRect(CPoint(nLeft, std::max(nTop, int(m_rectCaption.top))), sizeIcon);
        }
        m_rectCaptionText = m_rectCaption;
        if (!m_rectCaptionIcon.IsRectEmpty())
            m_rectCaptionText.left = m_rectCaptionIcon.right + 1;
        // With the toolbar on top, the start of the text area is set anew from the left edge plus
        // room for the icon, replacing the value derived from the icon just above.
        if (m_bQATOnTop && !bBodyHidden)
            m_rectCaptionText.left =
                m_rectCaption.left + m_sizeSpacing.cx / 2 + 8 + (IsTransparentCaption() ? GetCaptionIconSize().cx : 0);
        // The caption buttons come first among the helpers, since the right edge they leave also
        // limits the toolbar and the context captions.
        m_rectCaptionText.right = PlaceCaptionButtons(rectClient) - 2;
        if (bCollapsed)
            m_autoHideButton.SetRect(
                CRect(m_rectCaption.left, m_rectCaption.top, m_rectCaptionText.right, m_rectCaption.bottom));
    }
    else
    {
        m_rectCaption.SetRectEmpty();
        m_rectCaptionText.SetRectEmpty();
        for (CZUVIRibbonCaptionButton& button : m_captionButtons)
            button.SetRect(CRect());
    }

    if (IsScenicLook())
    {
        CSize margins;
        nAppButtonWidth += 2 * Theme()->GetRibbonContextCaptionMargins(margins).cy;
    }
    // The application button pushes the caption text to the right, so it is placed before the
    // toolbar, which starts where that text area begins.
    PlaceApplicationButton(rectClient, nAppButtonWidth);
    if (bBodyHidden)
    {
        m_QAT.SetRect(CRect());
        m_nQATBelowHeight = 0;
    }
    else
        PlaceQuickAccessToolbar(&dc, rectClient);
    PlaceCaptionMDITabs(&dc, bBodyHidden);
    const int nAppButtonRight = m_pMainButton != nullptr ? nAppButtonWidth : 0;
    m_nCategoryTop = m_rectCaption.bottom;

    CRect rectTabRow;
    if (!bBodyHidden)
    {
        const int nTop = m_rectCaption.IsRectEmpty() ? rectClient.top : m_rectCaption.bottom;
        // The row takes what is left between the caption and the category. With a client height of
        // 140, a caption of 30, a category of 90 and no toolbar below, it runs from 30 to 50. The
        // toolbar must already be placed, as it sets m_nQATBelowHeight.
        rectTabRow =
            CRect(rectClient.left, nTop, rectClient.right, rectClient.bottom - m_nQATBelowHeight - nCategoryHeight);
        m_nCategoryTop = rectTabRow.bottom + Theme()->GetRibbonTabsExtraHeight();
        PlaceTabRowElements(&dc, rectTabRow);
        // The tabs end where the element group begins, or at the client edge when that group is
        // empty; hence the group is placed before them.
        const int nRight =
            m_tabRowElements.GetRect().IsRectEmpty() ? rectClient.right : m_tabRowElements.GetRect().left;
        PlaceTabs(&dc, rectTabRow, rectClient.left + nAppButtonRight + 1, nRight - 2);
        PlaceContextCaptions();
    }
    else
    {
        m_tabRowElements.SetRect(CRect());
        m_tabRowElements.OnAfterChangeRect(&dc);
        m_tabs.SetRect(CRect());
        for (const auto& pCategory : m_categories)
            pCategory->GetTab().SetRect(CRect());
    }

    CRect rectCategory;
    if (!bBodyHidden && !rectTabRow.IsRectEmpty())
        rectCategory =
            CRect(rectClient.left, rectTabRow.bottom, rectClient.right, rectClient.bottom - m_nQATBelowHeight);
    // A category height of 0, as on a minimized bar or under the backstage window, gives the
    // active category an empty rectangle, which hides it.
    LayoutActiveCategory(&dc, nCategoryHeight > 0 ? rectCategory : CRect());
    m_rectActiveCategory = nCategoryHeight > 0 ? rectCategory : CRect();
    PlaceBackstageBand();

    if (m_bFullRedrawPending)
    {
        RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
        m_bFullRedrawPending = FALSE;
    }
    else
    {
        InvalidateRect(rectClient);
        UpdateWindow();
    }
    UpdateToolTipRects();
    if (!IsFlatAccessibility())
        RebuildTabs();
}

// The frame caption buttons from the right edge leftwards: close, maximize or restore, minimize. The
// left edge of the leftmost one.
int CZUVIRibbonBar::PlaceCaptionButtons(const CRect& rectClient)
{
    CWnd* pFrame = GetParent();
    // In a dialog, or without a parent, no room is taken and the caption text may use the full
    // width.
    if (m_bInDialog || pFrame == nullptr)
        return m_rectCaption.right;
    // With DWM composition the ribbon's own buttons get empty rectangles and only a strip is
    // reserved. Three buttons of 46 and a gap of 10 at normal scale keep 148 pixels free. On a
    // collapsed bar only the close button is counted.
    if (Theme()->IsDwmCompositionUsed())
    {
        int nReserved = MeasureCaptionButton().cx;
        const DWORD dwStyle = pFrame->GetStyle();
        const BOOL bCollapsed = IsAutoHideCollapsed();
        if ((dwStyle & WS_MINIMIZEBOX) != 0 && !bCollapsed)
            nReserved += ZUVIGlobalUtils.MeasureCaptionButton(pFrame, SC_MINIMIZE).cx;
        if ((dwStyle & WS_MAXIMIZEBOX) != 0 && !bCollapsed)
            nReserved += ZUVIGlobalUtils.MeasureCaptionButton(pFrame, SC_MAXIMIZE).cx;
        for (CZUVIRibbonCaptionButton& button : m_captionButtons)
            button.SetRect(CRect());
        const int x = m_rectCaption.right - nReserved - ZUVIGlobalUtils.ScaleForDpi(10);
        m_rectSystemButtons = m_rectCaption;
        m_rectSystemButtons.left = x;
        return x;
    }
    CSize sizeButton(::GetSystemMetrics(SM_CXSIZE), ::GetSystemMetrics(SM_CYSIZE));
    sizeButton.cy = std::min(int(sizeButton.cy), int(m_rectCaption.Height() - 2));
    const BOOL bMaximized = pFrame->IsZoomed();
    // A restored window without a frame offset has its buttons centred in the caption; otherwise
    // they sit at its top edge.
    const int nOffset = bMaximized || Theme()->GetNcFrameOffset(pFrame).cy != 0
                            ? 0
                            : std::max(0, int(m_rectCaption.Height() - sizeButton.cy) / 2);
    const DWORD dwStyle = pFrame->GetStyle();
    int x = rectClient.right;
    // The position moves left only for a button that is shown, so a missing one leaves no gap.
    // From a right edge of 800 with a width of 18, three buttons start at 782, 764 and 746.
    auto place = [&](CZUVIRibbonCaptionButton& button, BOOL bShown)
    {
        if (!bShown)
        {
            button.SetRect(CRect());
            return;
        }
        button.SetRect(
            CRect(x - sizeButton.cx, m_rectCaption.top + nOffset, x, m_rectCaption.top + nOffset + sizeButton.cy));
        x -= sizeButton.cx;
    };
    place(m_captionButtons[2], TRUE);
    m_captionButtons[2].SetDisabled(!IsSystemCommandEnabled(pFrame, SC_CLOSE));
    const BOOL bCollapsed = IsAutoHideCollapsed();
    place(m_captionButtons[1], (dwStyle & WS_MAXIMIZEBOX) != 0 && !bCollapsed);
    // One button serves for both commands, and its ID follows the window state, so this must run
    // again when the window is maximized or restored.
    m_captionButtons[1].SetID(bMaximized ? SC_RESTORE : SC_MAXIMIZE);
    place(m_captionButtons[0], (dwStyle & WS_MINIMIZEBOX) != 0 && !bCollapsed);
    return x - ZUVIGlobalUtils.ScaleForDpi(2);
}

void CZUVIRibbonBar::PlaceApplicationButton(const CRect& rectClient, int nAppButtonWidth)
{
    if (m_pMainButton == nullptr)
        return;
    if (IsBodyHidden())
    {
        m_pMainButton->SetRect(CRect());
        return;
    }
    CSize margins;
    Theme()->GetRibbonContextCaptionMargins(margins);
    const int nHeight = ZUVIGlobalUtils.ScaleForDpi(int(m_sizeApplicationButton.cy));
    // In the scenic look the button is part of the tab row and takes its height. Otherwise it
    // starts near the top of the client area and hangs over the caption into the row.
    if (IsScenicLook())
    {
        const int nTop = m_rectCaption.IsRectEmpty() ? rectClient.top : m_rectCaption.bottom;
        m_pMainButton->SetRect(
            CRect(rectClient.left, nTop, rectClient.left + nAppButtonWidth + m_sizeSpacing.cx, nTop + m_nTabRowHeight));
        return;
    }
    const int nTop = rectClient.top + m_sizeSpacing.cy + 2;
    m_pMainButton->SetRect(CRect(rectClient.left, nTop, rectClient.left + nAppButtonWidth, nTop + nHeight));
    // The text area only ever moves right here, so a start already placed further right, such as
    // one behind the icon, is kept.
    if (!m_rectCaptionText.IsRectEmpty())
        m_rectCaptionText.left = std::max(m_rectCaptionText.left, m_pMainButton->GetRect().right + 2);
}

// The Quick Access Toolbar sits in the caption after the application button, or along the bottom of
// the bar.
void CZUVIRibbonBar::PlaceQuickAccessToolbar(CDC* pDC, const CRect& rectClient)
{
    const CSize size = m_QAT.GetRegularSize(pDC);
    CRect rectQAT;
    if (IsQuickAccessToolbarOnTop())
    {
        m_nQATBelowHeight = 0;
        const int nTop = m_rectCaptionText.top + (m_rectCaptionText.Height() - size.cy) / 2;
        // At least 50 pixels are left for the caption text. With a text area from 60 to 240 and a
        // toolbar of 200, the right edge is min(260, 190) = 190. The next line keeps the width
        // from turning negative in a very narrow caption.
        const int nRight = std::min(int(m_rectCaptionText.left + size.cx), int(m_rectCaptionText.right) - 50);
        rectQAT = CRect(m_rectCaptionText.left, nTop, std::max(nRight, int(m_rectCaptionText.left)), nTop + size.cy);
        m_rectCaptionText.left =
            rectQAT.right + (IsScenicLook() ? 6 : Theme()->GetRibbonQuickAccessToolBarRightMargin());
    }
    else
    {
        // Stored here because RecalcLayout subtracts it afterwards from the tab row and from the
        // category.
        m_nQATBelowHeight = size.cy;
        rectQAT = CRect(rectClient.left, rectClient.bottom - size.cy, rectClient.right, rectClient.bottom);
    }
    m_QAT.SetRect(rectQAT);
    m_QAT.OnAfterChangeRect(pDC);
}

// The group of tab-row elements sits at the right edge, centred in the row.
void CZUVIRibbonBar::PlaceTabRowElements(CDC* pDC, const CRect& rectTabRow)
{
    const CSize size = m_tabRowElements.GetCount() > 0 ? m_tabRowElements.GetSize(pDC) : CSize(0, 0);
    const int nHeight = std::min(int(size.cy), rectTabRow.Height());
    // A group taller than the row is cut to the row's height first, so the offset cannot be
    // negative. A group of 20 in a row of 24 starts 2 pixels down.
    const int nTop = rectTabRow.top + (rectTabRow.Height() - nHeight) / 2;
    m_tabRowElements.SetRect(size.cx > 0 ? CRect(rectTabRow.right - size.cx, nTop, rectTabRow.right, nTop + nHeight)
                                         : CRect());
    m_tabRowElements.OnAfterChangeRect(pDC);
}

// Hands over plain pointers in category order, hidden categories included; m_categories keeps the
// ownership.
void CZUVIRibbonBar::RebuildTabs()
{
    std::vector<CZUVIRibbonCategory*> categories;
    for (const auto& pCategory : m_categories)
        categories.push_back(pCategory.get());
    m_tabs.RebuildTabs(categories);
}

// A tab's natural width: its name with room around it; the only tab of a context is at least as
// wide as the context's caption text.
int CZUVIRibbonBar::MeasureTab(CDC* pDC, CZUVIRibbonCategory* pCategory, int nShare) const
{
    // With DT_CALCRECT on a single line, DrawText sets the width to that of the text, so the share
    // is just a starting value and does not limit the result.
    CRect rectText(0, 0, std::max(nShare, 1), m_nTabRowHeight);
    pDC->DrawText(pCategory->GetDisplayName(TRUE), rectText, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER);
    const int nMargin = ContextCaptionMargin();
    // The room grows slightly with the name: a text of 80 with a margin of 6 and no extra spacing
    // gives 2 * (2 + 6) + 80 = 96.
    int nWidth = m_sizeSpacing.cx + 2 * (rectText.Width() / 40 + nMargin) + rectText.Width();
    const UINT uiContext = pCategory->GetContextID();
    if (uiContext == 0)
        return nWidth;
    // A context with several tabs spreads its caption over them, so only a lone tab has to be wide
    // enough for the caption text by itself.
    const BOOL bAlone = std::none_of(m_categories.begin(), m_categories.end(),
                                     [&](const auto& pOther)
                                     { return pOther.get() != pCategory && pOther->GetContextID() == uiContext; });
    if (bAlone)
        if (const CZUVIRibbonContextCaption* pCaption = GetContextCaption(uiContext))
            nWidth = std::max(nWidth, int(pDC->GetTextExtent(pCaption->GetText()).cx) + 2 * nMargin);
    return nWidth;
}

// Tabs share the row between the application button and the tab-row elements; a tab wider than its
// share is cut to the share when they do not all fit.
void CZUVIRibbonBar::PlaceTabs(CDC* pDC, const CRect& rectTabRow, int nLeft, int nRight)
{
    std::vector<CZUVIRibbonCategory*> shown;
    m_cutTabs.clear();
    for (const auto& pCategory : m_categories)
    {
        // Tabs that are not shown get empty rectangles, and other steps read that as hidden:
        // PlaceContextCaptions, for one, skips such categories.
        if (IsCategoryShown(pCategory.get()))
            shown.push_back(pCategory.get());
        else
            pCategory->GetTab().SetRect(CRect());
    }
    const int nAvailable = nRight - nLeft;
    m_tabs.SetRect(shown.empty() ? CRect() : CRect(nLeft, rectTabRow.top, nLeft + nAvailable, rectTabRow.bottom));
    // Leaving here also keeps the share below from dividing by zero.
    if (shown.empty())
        return;
    const int nShare = nAvailable / int(shown.size());
    std::vector<int> widths;
    int nTotal = 0;
    for (CZUVIRibbonCategory* pCategory : shown)
    {
        widths.push_back(MeasureTab(pDC, pCategory, nShare));
        nTotal += widths.back();
    }
    // Only tabs wider than the equal share are cut. With 300 pixels for widths of 160, 80 and 90,
    // the total of 330 is too much and the share is 100, so the tabs become 100, 80 and 90. The
    // row may thus end with free space.
    const BOOL bSqueeze = nTotal > nAvailable;
    int x = nLeft;
    for (size_t i = 0; i < shown.size(); ++i)
    {
        int nWidth = widths[i];
        const BOOL bCut = bSqueeze && nWidth > nShare;
        if (bCut)
        {
            // Keeps the strongest cut as a percentage: a tab of 160 reduced to 100 gives 100 - 62
            // = 38, with the division rounding down.
            m_nTabSqueezePercent = std::max(m_nTabSqueezePercent, 100 - nShare * 100 / nWidth);
            nWidth = nShare;
        }
        if (bCut)
            m_cutTabs.push_back(shown[i]);
        shown[i]->GetTab().SetRect(CRect(x, rectTabRow.top, x + nWidth, rectTabRow.bottom));
        x += nWidth;
    }
}

// A context's caption spans the caption strip above the tabs of its categories.
void CZUVIRibbonBar::PlaceContextCaptions()
{
    if (!m_bReplaceFrameCaption)
        return;
    const int nMargin = ContextCaptionMargin();
    BOOL bFirst = TRUE;
    BOOL bMovedText = FALSE;
    // Saved before the loop, because the first caption may pull the right edge of the text area
    // in, and later captions are still to be limited by the original edge.
    const int nTextRight = m_rectCaptionText.right;
    for (const auto& pCategory : m_categories)
    {
        const CRect rectTab = pCategory->GetTab().GetRect();
        CZUVIRibbonContextCaption* pCaption = GetContextCaption(pCategory->GetContextID());
        if (pCategory->GetContextID() == 0 || rectTab.IsRectEmpty() || pCaption == nullptr)
            continue;
        CRect rect = pCaption->GetRect();
        // The first visible category of a context sets the left edge. Each further one finds the
        // rectangle filled, keeps that edge and moves only the right side.
        const int nLeft = rect.IsRectEmpty() ? rectTab.left : rect.left;
        rect = CRect(nLeft, m_rectCaption.top, std::min(int(rectTab.right), nTextRight), m_rectCaption.bottom);
        pCaption->SetRect(rect);
        const BOOL bCut = std::find(m_cutTabs.begin(), m_cutTabs.end(), pCategory.get()) != m_cutTabs.end();
        // The border under a cut tab is switched off with -1; otherwise it follows the tab's right
        // edge.
        pCaption->SetRightBorderPosition(bCut ? -1 : rectTab.right);
        // The first caption decides on which side the window title goes: it stays left unless it
        // does not fit there and the right offers more room. With the text area starting at 60,
        // the tab at 200 and a title of 180, the left has only 140.
        if (bFirst)
        {
            bFirst = FALSE;
            CString strTitle;
            GetParent()->GetWindowText(strTitle);
            CClientDC dc(this);
            CZUVIFontSelector font(dc, GetFont());
            const int nTitleWidth = dc.GetTextExtent(strTitle).cx;
            const int nTextEnd = std::min(nTextRight, int(rectTab.left));
            const int nRoomLeft = nTextEnd - m_rectCaptionText.left;
            const int nRoomRight = m_rectCaption.right - rect.right - nMargin;
            if (nRoomLeft < nTitleWidth && nRoomLeft < nRoomRight)
            {
                m_rectCaptionText.left = rect.right + nMargin;
                bMovedText = TRUE;
            }
            else
                m_rectCaptionText.right = nTextEnd;
        }
        else if (bMovedText)
            m_rectCaptionText.left = rect.right + nMargin;
    }
}

void CZUVIRibbonBar::LayoutActiveCategory(CDC* pDC, const CRect& rectCategory)
{
    if (m_pActiveCategory == nullptr)
        return;
    // The empty rectangle is passed on as well, so that a hidden category does not keep its old
    // place; only the inner layout is skipped.
    m_pActiveCategory->SetRect(rectCategory);
    if (!rectCategory.IsRectEmpty())
        m_pActiveCategory->RecalcLayout(pDC);
}

LRESULT CZUVIRibbonBar::OnPostRecalcLayout(WPARAM wParam, LPARAM)
{
    // A nonzero wParam asks for a full recalculation of the bar. Otherwise the parent frame
    // arranges its bars again, except while a popup host is in use.
    if (wParam != 0)
        RecalcAll(TRUE);
    else if (CFrameWnd* pFrame = GetParentFrame(); pFrame != nullptr && m_pPopupHost == nullptr)
        pFrame->RecalcLayout();
    // Comes after the layout, so that the key tips are built for elements in their final places.
    if (m_bKeyTipsAfterPopup)
        ShowKeyTipsAfterPopup();
    return 0;
}
