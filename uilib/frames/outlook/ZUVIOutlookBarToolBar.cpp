/*
 * Shows a row of small check buttons for the visible pages that have no page button rectangle in
 * the parent window, with an optional customize button at the end. Rebuild takes pages, icons and
 * labels from the parent, records which page each button index stands for, and then has
 * RepositionButtons place them. A click looks its page up in that map and asks the parent to
 * activate it, while OnUpdateCmdUI brings the check marks in line with the parent's active page.
 * The map holds button positions, so buttons must not be inserted or reordered without a new
 * Rebuild.
 */
#include "uilib/frames/outlook/ZUVIOutlookBarToolBar.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/frames/outlook/ZUVIOutlookCustomizeButton.h"
#include "uilib/frames/outlook/ZUVIOutlookWnd.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CZUVIOutlookBarToolBar, CZUVIToolBar)

BEGIN_MESSAGE_MAP(CZUVIOutlookBarToolBar, CZUVIToolBar)
ON_WM_NCCALCSIZE()
ON_WM_NCPAINT()
ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CZUVIOutlookBarToolBar::CZUVIOutlookBarToolBar(CZUVIOutlookWnd* pParentBar) : m_pParentBar(pParentBar)
{
    m_bLocked = TRUE;
    m_bRouteCommandsViaFrame = FALSE;
}

// An empty image size counts as 16 by 16 before scaling. Where scaling changes nothing, that gives
// 36 by 36 in compact mode (16+20, 16+12+8) and 26 by 30 otherwise (16+10, 16+6+8). The last 8 is
// not scaled.
CSize CZUVIOutlookBarToolBar::ButtonSizeFor(CSize sizeImage, BOOL bCompact)
{
    if (sizeImage == CSize(0, 0))
        sizeImage = CSize(ZUVIGlobalUtils.ScaleForDpi(16), ZUVIGlobalUtils.ScaleForDpi(16));
    const int cx = sizeImage.cx + ZUVIGlobalUtils.ScaleForDpi(bCompact ? 20 : 10);
    const int cy = sizeImage.cy + ZUVIGlobalUtils.ScaleForDpi(bCompact ? 12 : 6) + 8;
    return CSize(cx, cy);
}

// The parent's toolbar image list comes first, then the tab's own icon, then the general image
// list; an image index of -1 rules out both lists. Each path that finds an icon returns a new one,
// which the caller must destroy.
HICON CZUVIOutlookBarToolBar::PageIcon(int nTab) const
{
    const UINT uiImage = m_pParentBar->GetTabIcon(nTab);
    if (HIMAGELIST hOwn = m_pParentBar->GetToolbarImageList(); hOwn != nullptr && uiImage != UINT(-1))
        return ::ImageList_GetIcon(hOwn, int(uiImage), ILD_TRANSPARENT);
    if (HICON hIcon = m_pParentBar->GetTabHicon(nTab))
        return ::CopyIcon(hIcon);
    if (CImageList* pImages = m_pParentBar->GetImageList(); pImages != nullptr && uiImage != UINT(-1))
        return ::ImageList_GetIcon(pImages->GetSafeHandle(), int(uiImage), ILD_TRANSPARENT);
    return nullptr;
}

void CZUVIOutlookBarToolBar::Rebuild()
{
    if (GetSafeHwnd() == nullptr || m_pParentBar == nullptr)
        return;
    RemoveAllButtons();
    // The map is keyed by button index, so it has to go together with the buttons.
    m_pageOfButton.clear();
    const CSize sizeImage = m_pParentBar->GetToolbarImageSize();
    const CSize sizeButton = ButtonSizeFor(sizeImage, m_pParentBar->IsCompactLayout());
    SetBarSizes(sizeButton, sizeImage, TRUE);
    CZUVIToolBarImages& images = GetLockedImages();
    images.Clear();
    images.SetImageSize(sizeImage);
    for (int nTab = 0; nTab < m_pParentBar->GetTabsNum(); ++nTab)
    {
        if (!m_pParentBar->IsTabVisible(nTab) || !m_pParentBar->PageButtonRect(nTab).IsRectEmpty())
            continue;
        // The number is both the button's index and its command offset, which holds because page
        // buttons are inserted first and in order. With five pages, where 0 and 1 have a rectangle
        // in the parent and 3 is hidden, button 0 stands for page 2 and button 1 for page 4.
        const int k = int(m_pageOfButton.size());
        int iImage = -1;
        if (HICON hIcon = PageIcon(nTab))
        {
            iImage = images.AddIcon(hIcon, m_pParentBar->IsToolbarImageListAlpha());
            ::DestroyIcon(hIcon);
        }
        CString strLabel;
        m_pParentBar->GetTabLabel(nTab, strLabel);
        auto* pButton =
            new CZUVIToolbarButton(CZUVIOutlookWnd::CmdFirstPageButton + UINT(k), iImage, strLabel, FALSE, TRUE);
        // A check box (style 2) checked for the active page.
        pButton->m_nStyle = TBSTYLE_CHECK;
        if (nTab == m_pParentBar->GetActiveTab())
            pButton->m_nStyle |= CZUVIToolbarButton::StateChecked;
        InsertButton(pButton);
        m_pageOfButton[k] = nTab;
    }
    // The customize button goes in last, so it does not shift the page buttons' indexes. The
    // member is set only after the insertion succeeded; a refused button is deleted.
    if (m_pParentBar->HasCustomizeButton())
    {
        auto* pCustomize = new CZUVIOutlookCustomizeButton;
        if (InsertButton(pCustomize) < 0)
            delete pCustomize;
        else
            m_pCustomizeBtn = pCustomize;
    }
    RepositionButtons();
    Invalidate();
}

// Gives -1 for an index that stands for no page, such as the customize button's.
int CZUVIOutlookBarToolBar::PageFromButton(int nButton) const
{
    const auto it = m_pageOfButton.find(nButton);
    return it != m_pageOfButton.end() ? it->second : -1;
}

// Right-aligned from the last page button, or left to right in compact mode; the page buttons that
// do not fit go into the customize button's menu in page order.
void CZUVIOutlookBarToolBar::RepositionButtons()
{
    if (GetSafeHwnd() == nullptr || m_pParentBar == nullptr)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    const CSize b = ButtonSizeFor(m_pParentBar->GetToolbarImageSize(), m_pParentBar->IsCompactLayout());
    auto* pCustomize = static_cast<CCustomizeButton*>(m_pCustomizeBtn);
    int c = 0;
    if (pCustomize != nullptr)
    {
        CSize sizeGlyph;
        CZUVIMenuGlyphSet::GetSize(&sizeGlyph);
        const int nGlyphWidth = sizeGlyph.cx + ZUVIGlobalUtils.ScaleForDpi(10);
        CRect rectNav;
        m_pParentBar->GetClientRect(rectNav);
        // The customize button is as wide as its glyph needs but at least as wide as a page
        // button, and never wider than the parent less 2. With a glyph width of 26 and page
        // buttons of 36, a parent 200 wide gives 36 and one 30 wide gives 28.
        c = std::min(nGlyphWidth >= b.cx ? nGlyphWidth : int(b.cx), rectNav.Width() - 2);
        // The hidden buttons are collected anew on each layout; without this they would pile up in
        // the menu.
        pCustomize->ClearHiddenButtons();
    }
    const int n = GetButtonCount() - (pCustomize != nullptr ? 1 : 0);
    const int y = rectClient.top;
    if (m_pParentBar->IsCompactLayout())
    {
        int x = rectClient.left;
        for (int i = 0; i < n; ++i)
        {
            CZUVIToolbarButton* pButton = GetButton(i);
            // In a row from 0 to 120 with both widths 36, x = 0 and x = 36 fit (72 and 108), while
            // x = 72 would reach 144 and is hidden. x then stands still, so all later buttons are
            // hidden too. Without a customize button none is hidden, as there is no menu to take
            // it.
            if (pCustomize != nullptr && x + b.cx + c >= rectClient.right)
            {
                pCustomize->AddHiddenButton(pButton);
                pButton->SetRect(CRect());
                continue;
            }
            pButton->SetRect(CRect(x, y, x + b.cx, y + b.cy));
            x += b.cx;
        }
        if (pCustomize != nullptr)
            pCustomize->SetRect(CRect(x, y, x + c, y + b.cy));
        return;
    }
    // With a width of 200, a customize button of 36 and page buttons of 36, (200 - 36 + 2) / 34
    // gives 4, so two of six buttons are hidden. The test on b.cx keeps the divisor above zero.
    const int nFit = b.cx > 2 ? (rectClient.Width() - c + 2) / (b.cx - 2) : n;
    const int nHidden = std::max(0, n - nFit);
    if (pCustomize != nullptr)
        pCustomize->SetRect(CRect(rectClient.right - c, y, rectClient.right, y + b.cy));
    // Each button ends where the one after it (or the customize button) begins.
    int x = m_pParentBar->IsCollapsed() ? rectClient.left + (n - nHidden) * b.cx : rectClient.right - c - 2;
    // Placed from right to left, with the last pages being the ones hidden. In the same example x
    // starts at 162, so button 3 takes 126 to 162 and button 0 takes 18 to 54. When collapsed, x
    // starts where button 0 ends up at the left edge.
    for (int i = n - 1; i >= 0; --i)
    {
        CZUVIToolbarButton* pButton = GetButton(i);
        if (i >= n - nHidden)
        {
            pButton->SetRect(CRect());
            continue;
        }
        pButton->SetRect(CRect(x - b.cx, y, x, y + b.cy + 1));
        x -= b.cx;
    }
    // A separate forward pass, because the loop above runs backwards and would reverse the menu.
    for (int i = n - nHidden; i < n && pCustomize != nullptr; ++i)
        pCustomize->AddHiddenButton(GetButton(i));
}

// The button is identified by its position and not by its command id; the other arguments are
// ignored.
BOOL CZUVIOutlookBarToolBar::OnSendCommand(const CZUVIToolbarButton* pButton, BOOL, UINT, WPARAM, LPARAM)
{
    return pButton != nullptr && ChoosePageButton(FindButtonIndex(pButton));
}

// TRUE means that the button stands for a page, even if the parent did not activate it. The change
// is announced only after a successful activation.
BOOL CZUVIOutlookBarToolBar::ChoosePageButton(int nButton)
{
    const int nPage = m_pParentBar != nullptr ? PageFromButton(nButton) : -1;
    if (nPage < 0)
        return FALSE;
    if (m_pParentBar->ActivatePage(nPage))
        m_pParentBar->FireChangeActiveTab(nPage);
    return TRUE;
}

void CZUVIOutlookBarToolBar::OnUpdateCmdUI(CFrameWnd*, BOOL)
{
    for (int i = 0; i < GetButtonCount(); ++i)
    {
        CZUVIToolbarButton* pButton = GetButton(i);
        const int nPage = PageFromButton(i);
        if (nPage < 0)
            continue;
        const UINT nChecked = nPage == m_pParentBar->GetActiveTab() ? CZUVIToolbarButton::StateChecked : 0;
        // Only a button whose state differs is changed and repainted, which avoids needless
        // redrawing on repeated updates.
        if ((pButton->m_nStyle & CZUVIToolbarButton::StateChecked) != nChecked)
        {
            pButton->m_nStyle = (pButton->m_nStyle & ~CZUVIToolbarButton::StateChecked) | nChecked;
            InvalidateRect(pButton->Rect());
        }
    }
}

void CZUVIOutlookBarToolBar::OnCustomizeModeChanged(BOOL bCustomize)
{
    CZUVIToolBar::OnCustomizeModeChanged(bCustomize);
    if (GetSafeHwnd() != nullptr)
        EnableWindow(!bCustomize);
}

// Leaving the proposed rectangle untouched makes the client area fill the whole window, so the
// layout can use all of it.
void CZUVIOutlookBarToolBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) {}

// With no non-client area there is nothing to paint, and the base class is kept from drawing
// there.
void CZUVIOutlookBarToolBar::OnNcPaint() {}

BOOL CZUVIOutlookBarToolBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // The message carries no coordinates, so the pointer position is fetched and converted for the
    // hit test.
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if (HitTestButton(point) >= 0)
    {
        ::SetCursor(::LoadCursor(nullptr, IDC_HAND));
        // TRUE ends the processing, so that the hand is not replaced by a default cursor.
        return TRUE;
    }
    return CZUVIToolBar::OnSetCursor(pWnd, nHitTest, message);
}
