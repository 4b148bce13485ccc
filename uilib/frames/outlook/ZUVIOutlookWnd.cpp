/*
 * Lays out, paints and operates a stack of page buttons with the active page, plus a caption, a
 * splitter and a bottom toolbar in navigation mode. The parent bar decides between plain,
 * navigation and compact layout; without such a parent the layout is plain. RecalcLayout computes
 * the rectangles that painting and mouse handling read later, and an empty rectangle means that
 * the part is not shown. A click runs from OnLButtonDown through OnLButtonUp to ActivatePage,
 * where the parent may refuse the change. User choices about the number of large buttons go
 * through UserRelayout.
 */
#include "uilib/frames/outlook/ZUVIOutlookWnd.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/outlook/ZUVIOutlookBar.h"
#include "uilib/frames/outlook/ZUVIOutlookOptionsDlg.h"
#include "uilib/frames/outlook/ZUVIOutlookPopupWnd.h"

#include <algorithm>
#include <commctrl.h>

IMPLEMENT_DYNAMIC(CZUVIOutlookSrcrollButton, CZUVIButton)
IMPLEMENT_DYNAMIC(CZUVIOutlookWnd, CZUVIBaseTabWnd)

BEGIN_MESSAGE_MAP(CZUVIOutlookWnd, CZUVIBaseTabWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_MESSAGE(WM_MOUSELEAVE, &CZUVIOutlookWnd::OnMouseLeave)
ON_WM_CANCELMODE()
ON_WM_SETCURSOR()
ON_COMMAND(CZUVIOutlookWnd::CmdShowMoreButtons, &CZUVIOutlookWnd::OnShowMoreButtons)
ON_COMMAND(CZUVIOutlookWnd::CmdShowFewerButtons, &CZUVIOutlookWnd::OnShowFewerButtons)
ON_COMMAND(CZUVIOutlookWnd::CmdNavigationOptions, &CZUVIOutlookWnd::OnNavigationOptions)
ON_REGISTERED_MESSAGE(RUVO_UPDATETOOLTIPS, &CZUVIOutlookWnd::OnUpdateToolTips)
END_MESSAGE_MAP()

namespace outlook_wnd
{
constexpr UINT kScrollRepeatMs = 100;
constexpr int kGlyphScrollUp = CZUVIMenuGlyphSet::ArrowUpLarge;
constexpr int kGlyphScrollDown = CZUVIMenuGlyphSet::ArrowDownLarge;

int Scaled(int nPixels)
{
    return ZUVIGlobalUtils.ScaleForDpi(nPixels);
}

CZUVIVisualManager* Theme()
{
    return CZUVIVisualManager::GetCurrentManager();
}
}  // namespace outlook_wnd

// --- scroll buttons ---

void CZUVIOutlookSrcrollButton::OnFillBackground(CDC* pDC, const CRect& rect)
{
    // The theme wants a place to return a text colour; the button shows a glyph, so the value is
    // dropped.
    COLORREF clrText = COLORREF(-1);
    outlook_wnd::Theme()->OnFillOutlookPageButton(pDC, rect, m_bHighlighted, m_bPushed, clrText);
}

void CZUVIOutlookSrcrollButton::OnDrawBorder(CDC* pDC, CRect& rectClient, UINT)
{
    outlook_wnd::Theme()->OnDrawOutlookPageButtonBorder(pDC, rectClient, m_bHighlighted, m_bPushed);
}

// --- creation ---

CZUVIOutlookWnd::CZUVIOutlookWnd() : m_wndToolBar(this) {}

CZUVIOutlookWnd::~CZUVIOutlookWnd() = default;

BOOL CZUVIOutlookWnd::Create(const CRect& rect, CWnd* pParentWnd, UINT nID)
{
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
    if (!CWnd::Create(lpszClass, _T(""), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect, pParentWnd,
                      nID))
        return FALSE;
    // Measuring the font needs the window's device context, so it waits until the window exists.
    // RecalcLayout does nothing while the height is still 0.
    UpdateTabHeight();
    return TRUE;
}

int CZUVIOutlookWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIBaseTabWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (lpCreateStruct->lpszName == nullptr || *lpCreateStruct->lpszName == 0)
        SetWindowText(_T("ShortcutsContainer"));
    const CRect rectEmpty(0, 0, 0, 0);
    CZUVIOutlookSrcrollButton* buttons[] = {&m_btnScrollUp, &m_btnScrollDown};
    const int glyphs[] = {outlook_wnd::kGlyphScrollUp, outlook_wnd::kGlyphScrollDown};
    for (int i = 0; i < 2; ++i)
    {
        // Created hidden and without size: LayoutPageButtons gives them their place and
        // ShowScrollButtons their visibility.
        if (!buttons[i]->Create(_T(""), WS_CHILD | BS_PUSHBUTTON, rectEmpty, this, UINT(-1)))
            return -1;
        buttons[i]->m_nFlatStyle = CZUVIButton::BUTTONSTYLE_SEMIFLAT;
        buttons[i]->SetStdImage(glyphs[i]);
        buttons[i]->SetAutoRepeatDelay(int(outlook_wnd::kScrollRepeatMs));
    }
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, 0x50402808, CRect(1, 1, 1, 1), 0xE800))
        return -1;
    // The toolbar's customize button finds this window through the owner, so its menu depends on
    // this call.
    m_wndToolBar.SetOwner(this);
    m_wndToolBar.SetWindowText(_T("OutlookBar Toolbar"));
    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() & 0xFFBFF0FF);
    m_nExpandedWidth = std::max(m_nExpandedWidth, lpCreateStruct->cx);
    AddCollapseTool();
    return 0;
}

void CZUVIOutlookWnd::OnDestroy()
{
    // The caption buttons point back to this window, so they go before the base class tears it
    // down.
    m_captionButtons.clear();
    CZUVIBaseTabWnd::OnDestroy();
}

// --- queries ---

CZUVIOutlookBar* CZUVIOutlookWnd::GetParentOutlookBar() const
{
    // Null as well before the window exists, which makes the layout queries answer FALSE that
    // early.
    return GetSafeHwnd() != nullptr ? DYNAMIC_DOWNCAST(CZUVIOutlookBar, GetParent()) : nullptr;
}

BOOL CZUVIOutlookWnd::IsNavigationLayout() const
{
    const CZUVIOutlookBar* pBar = GetParentOutlookBar();
    return pBar != nullptr && pBar->IsNavigationMode();
}

BOOL CZUVIOutlookWnd::IsCompactLayout() const
{
    const CZUVIOutlookBar* pBar = GetParentOutlookBar();
    return pBar != nullptr && pBar->IsCompactNavigationMode();
}

BOOL CZUVIOutlookWnd::IsTabDetachable(int nTab) const
{
    return !IsNavigationLayout() && CZUVIBaseTabWnd::IsTabDetachable(nTab);
}

// An index without a page gives an empty rectangle, so callers may pass the -1 that stands for no
// highlighted button.
CRect CZUVIOutlookWnd::PageButtonRect(int nTab) const
{
    const CZUVITabInfo* pTab = TabAt(nTab);
    return pTab != nullptr ? pTab->m_rect : CRect();
}

void CZUVIOutlookWnd::GetTabsRect(CRect& rect) const
{
    CRect rectBottom;
    GetTabArea(rect, rectBottom);
    // GetTabArea delivers screen coordinates once the window exists, so they are turned back here.
    if (GetSafeHwnd() != nullptr)
        ScreenToClient(rect);
}

CWnd* CZUVIOutlookWnd::HitTestEmptyStrip(CPoint point)
{
    return PageButtonFromPoint(point) >= 0 ? nullptr : GetParent();
}

int CZUVIOutlookWnd::PageButtonFromPoint(CPoint point) const
{
    for (int i = 0; i < GetTabsNum(); ++i)
    {
        if (IsTabVisible(i) && PageButtonRect(i).PtInRect(point))
            return i;
    }
    return -1;
}

// Counts the visible pages that the last layout gave a rectangle. In navigation mode a visible
// page with an empty one is left to the toolbar.
int CZUVIOutlookWnd::GetLargeButtonCount() const
{
    int nCount = 0;
    for (int i = 0; i < GetTabsNum(); ++i)
        nCount += IsTabVisible(i) && !PageButtonRect(i).IsRectEmpty() ? 1 : 0;
    return nCount;
}

// Folds a missing object and an object without a window into one null, so callers have a single
// test.
CWnd* CZUVIOutlookWnd::PageWnd(int nTab) const
{
    CWnd* pWnd = GetTabWnd(nTab);
    return pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr ? pWnd : nullptr;
}

CSize CZUVIOutlookWnd::GetToolbarImageSize() const
{
    return m_hOwnImages != nullptr ? m_sizeOwnImages : GetImageSize();
}

void CZUVIOutlookWnd::SetToolbarImageList(HIMAGELIST hImages, BOOL bAlpha)
{
    int cx = 0, cy = 0;
    // The handle is kept only if its icon size can be read. Otherwise GetToolbarImageSize falls
    // back to the size of the page images.
    m_hOwnImages = hImages != nullptr && ::ImageList_GetIconSize(hImages, &cx, &cy) ? hImages : nullptr;
    m_sizeOwnImages = m_hOwnImages != nullptr ? CSize(cx, cy) : CSize(0, 0);
    m_bOwnImagesAlpha = bAlpha;
}

// Splits the page buttons into the block above the active page and the block below it, in screen
// coordinates. A button that starts where the top block ends extends it, and the first gap opens
// the bottom block. Tops at 0, 20, 100 and 120 with height 20 give 0 to 40 and 100 to 140.
void CZUVIOutlookWnd::GetTabArea(CRect& rectTop, CRect& rectBottom) const
{
    rectTop.SetRectEmpty();
    rectBottom.SetRectEmpty();
    for (int i = 0; i < GetTabsNum(); ++i)
    {
        const CRect rect = PageButtonRect(i);
        if (rect.IsRectEmpty())
            continue;
        if (rectTop.IsRectEmpty() && rectBottom.IsRectEmpty())
            rectTop = rect;
        else if (rectBottom.IsRectEmpty() && rect.top == rectTop.bottom)
            rectTop.bottom = rect.bottom;
        else if (rectBottom.IsRectEmpty())
            rectBottom = rect;
        else
            rectBottom.bottom += rect.Height();
    }
    if (GetSafeHwnd() != nullptr)
    {
        ClientToScreen(&rectTop);
        ClientToScreen(&rectBottom);
    }
}

BOOL CZUVIOutlookWnd::IsPtInTabArea(CPoint ptScreen) const
{
    CRect rectTop, rectBottom;
    GetTabArea(rectTop, rectBottom);
    return rectTop.PtInRect(ptScreen) || rectBottom.PtInRect(ptScreen);
}

// --- layout ---

void CZUVIOutlookWnd::UpdateTabHeight()
{
    CClientDC dc(this);
    CZUVIFontSelector font(dc, &ZUVIGlobalData.regularFont);
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    const int m = outlook_wnd::Scaled(9);
    const int nImage = GetImageSize().cy;
    // The taller of text and image decides, each with the same margin: text 16, image 24 and
    // margin 9 give max(25, 33) = 33, and 25 without images.
    m_nTabHeight = std::max(m + int(tm.tmHeight), nImage > 0 ? nImage + m : 0);
}

int CZUVIOutlookWnd::ToolbarHeight() const
{
    return CZUVIOutlookBarToolBar::ButtonSizeFor(GetToolbarImageSize(), IsCompactLayout()).cy;
}

// Computes everything in a fixed order: clear all rectangles, carve up the client area, place the
// page windows, then the toolbar. The later steps depend on m_rectPage and on the button
// rectangles left by the earlier ones. Does nothing before the window exists or while the button
// height is unknown.
void CZUVIOutlookWnd::RecalcLayout()
{
    if (GetSafeHwnd() == nullptr || m_nTabHeight == 0)
        return;
    // Cleared first because the steps below set only what they show; a stale rectangle would still
    // be painted and clicked.
    for (const auto& pButton : m_captionButtons)
        pButton->m_rect.SetRectEmpty();
    SetCollapseTool(CRect(), m_bCollapsed);
    for (const auto& pTab : m_arTabs)
        pTab->m_rect.SetRectEmpty();
    const BOOL bNavigation = IsNavigationLayout();
    const int nToolbarHeight = bNavigation ? ToolbarHeight() : 0;
    // Ends a press still going on in a scroll button before the button is moved or hidden.
    m_btnScrollUp.SendMessage(WM_CANCELMODE);
    m_btnScrollDown.SendMessage(WM_CANCELMODE);

    CRect rect;
    GetClientRect(rect);
    rect.DeflateRect(m_nBorder + 1, m_nBorder + 1);
    m_rectPage = rect;
    m_rectSplitter.SetRectEmpty();
    m_rectCaption.SetRectEmpty();
    // Compact mode leaves no large buttons, whatever the number of visible pages.
    const int nVisible = IsCompactLayout() ? 0 : GetVisibleTabsNum();
    // A single page whose button is hidden gets the whole area, so the button pass is skipped for
    // it.
    const BOOL bLoneHidden = GetVisibleTabsNum() <= 1 && IsHideSingleTab();
    if (bNavigation)
        LayoutNavigation(rect, nVisible, nToolbarHeight);
    else if (!bLoneHidden)
        m_rectPage.DeflateRect(0, 1);
    if (!bLoneHidden)
        LayoutPageButtons(rect, nToolbarHeight);
    // Has to follow both passes above, since each of them still changes m_rectPage.
    LayoutPageWindows();
    for (const auto& pTab : m_arTabs)
        SetTabToolRect(*pTab, pTab->m_rect);

    if (GetVisibleTabsNum() > 0 || bNavigation)
    {
        // Brings back a window that an earlier layout without visible pages had hidden.
        if (!IsWindowVisible())
            ShowWindow(SW_SHOWNOACTIVATE);
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    }
    if (bNavigation)
    {
        // The toolbar comes last because its buttons stand for the pages that were left without a
        // large button.
        PlaceToolBar(rect, nToolbarHeight);
        return;
    }
    // In the plain layout a window without visible pages disappears. In navigation mode it stays,
    // since its toolbar menu still leads to the options.
    if (GetVisibleTabsNum() == 0)
        ShowWindow(SW_HIDE);
    m_wndToolBar.ShowWindow(SW_HIDE);
    m_btnScrollUp.Invalidate();
    m_btnScrollDown.Invalidate();
    if (CWnd* pParent = GetParent())
        pParent->Invalidate();
}

void CZUVIOutlookWnd::LayoutNavigation(CRect& rect, int nVisible, int nToolbarHeight)
{
    const int t = m_nTabHeight;
    // Large buttons may take about half of the height that remains after one row and the toolbar:
    // height 400 with both at 30 gives 340 / 60 = 5. The lower bound 0 covers a window too small
    // for even that.
    m_nLargeButtonsPossible = std::max(0, std::min(nVisible, (rect.Height() - t - nToolbarHeight) / (2 * t)));
    // The user's wish is cut to what fits but not overwritten, so the buttons return when the
    // window grows.
    const int n = std::min(m_nLargeButtonsPossible, LargeButtonsWanted());
    CZUVIVisualManager* pTheme = outlook_wnd::Theme();
    const BOOL bClassic = pTheme->IsOutlookBarClassicLayout(GetParentOutlookBar());

    if (m_bCaption)
    {
        const int margin = outlook_wnd::Scaled(4);
        m_rectCaption = rect;
        m_rectCaption.bottom = m_rectCaption.top + ZUVIGlobalData.textHeight + 2 * margin;
        if (bClassic)
            m_rectCaption.OffsetRect(0, 3);
        if (m_bCollapseEnabled)
        {
            if (m_captionButtons.empty())
            {
                // Made once and kept across layouts. The order matters: the code below takes the
                // collapse button from index 0.
                m_captionButtons.push_back(
                    std::make_unique<CZUVIOutlookPopupButton>(this, CZUVIOutlookPopupButton::KindCollapse));
                m_captionButtons.push_back(
                    std::make_unique<CZUVIOutlookPopupButton>(this, CZUVIOutlookPopupButton::KindCaption));
            }
            CSize sizeGlyph;
            CZUVIMenuGlyphSet::GetSize(&sizeGlyph);
            CZUVIOutlookPopupButton* pCollapse = m_captionButtons[0].get();
            // Twice the glyph size at the right end of the caption, one pixel in from its top and
            // right edges.
            pCollapse->m_rect = CRect(m_rectCaption.right - 2 * sizeGlyph.cx - 1, m_rectCaption.top + 1,
                                      m_rectCaption.right - 1, m_rectCaption.top + 1 + 2 * sizeGlyph.cy);
            pCollapse->m_nGlyph = m_bCollapsed ? CZUVIMenuGlyphSet::ArrowRightLarge : CZUVIMenuGlyphSet::ArrowLeftLarge;
            pCollapse->m_bExpanded = !m_bCollapsed;
            SetCollapseTool(pCollapse->m_rect, m_bCollapsed);
        }
    }
    if (IsCompactLayout())
        m_rectPage.bottom = rect.bottom - nToolbarHeight - 1;
    else
    {
        m_rectSplitter = rect;
        // Leaves room for n buttons and the toolbar below: bottom 400, n = 3, button and toolbar
        // height 30 give 400 - 90 - 30 = 280. The page then ends at the top of the splitter.
        // Compact mode skips this, so its splitter rectangle stays empty and cannot be dragged.
        m_rectSplitter.bottom = rect.bottom - n * t - nToolbarHeight;
        m_rectSplitter.top = m_rectSplitter.bottom - outlook_wnd::Scaled(pTheme->GetOutlookBarSplitterHeight());
        m_rectPage.bottom = m_rectSplitter.top;
    }
    m_rectPage.top = m_bCaption ? m_rectCaption.bottom : rect.top + (bClassic ? 4 : 1) - 1;
}

// In navigation mode the buttons run down from the splitter to the toolbar. In the plain layout
// the buttons up to the active one stand at the top, the rest at the bottom, and the page fills
// the gap between them.
void CZUVIOutlookWnd::LayoutPageButtons(const CRect& rect, int nToolbarHeight)
{
    const BOOL bNavigation = IsNavigationLayout();
    const int t = m_nTabHeight;
    int y = bNavigation ? m_rectSplitter.bottom : rect.top;
    CRect rectScrollUp, rectScrollDown;
    int nNextAfterActive = -1;
    for (int i = 0; i < GetTabsNum(); ++i)
    {
        CRect& rectButton = TabAt(i)->m_rect;
        if (IsCompactLayout() || !IsTabVisible(i))
            continue;
        rectButton = CRect(rect.left, y, rect.right + 1, y + t);
        // A button that would start inside the toolbar loses its rectangle. From 280 with height
        // 30 and the toolbar at 370, buttons stand at 280, 310 and 340, and the fourth is emptied.
        if (bNavigation && y >= rect.bottom - nToolbarHeight)
            rectButton.SetRectEmpty();
        // The scroll buttons take a square from the right end of two page buttons: up from the
        // active one, down from the next visible one.
        if (!bNavigation && m_bScrollButtons && (i == m_iActiveTab || i == nNextAfterActive))
        {
            rectButton.right -= t;
            const CRect rectSquare(rectButton.right, rectButton.top, rectButton.right + t, rectButton.bottom);
            (i == m_iActiveTab ? rectScrollUp : rectScrollDown) = rectSquare;
        }
        if (bNavigation || i != m_iActiveTab)
        {
            y += t;
            continue;
        }
        // The active button closes the top block: the page begins right below it.
        m_rectPage.top = rectButton.bottom;
        int nFollowing = 0;
        for (int j = i + 1; j < GetTabsNum(); ++j)
        {
            if (IsTabVisible(j))
            {
                nNextAfterActive = nNextAfterActive < 0 ? j : nNextAfterActive;
                ++nFollowing;
            }
        }
        // The following buttons are stacked against the lower edge: with bottom 400, height 30 and
        // two of them, y becomes 340 and the page ends at 339.
        y = rect.bottom - nFollowing * t;
        m_rectPage.bottom = y - 1;
    }
    if (bNavigation || !m_bScrollButtons)
        return;
    if (nNextAfterActive < 0)
    {
        // The active page is the last one: the down button sits in the bottom corner.
        m_rectPage.bottom -= t;
        rectScrollDown = CRect(rect.right - t + 1, rect.bottom - t + 1, rect.right + 1, rect.bottom + 1);
    }
    m_btnScrollUp.SetWindowPos(nullptr, rectScrollUp.left, rectScrollUp.top, rectScrollUp.Width(),
                               rectScrollUp.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    m_btnScrollDown.SetWindowPos(nullptr, rectScrollDown.left, rectScrollDown.top, rectScrollDown.Width(),
                                 rectScrollDown.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void CZUVIOutlookWnd::LayoutPageWindows()
{
    // A collapsed window does not show its page inside itself, so the usual placing is left out.
    if (m_bCollapsed)
    {
        LayoutCollapsed();
        return;
    }
    for (int i = 0; i < GetTabsNum(); ++i)
    {
        CWnd* pWnd = PageWnd(i);
        if (pWnd == nullptr)
            continue;
        // Besides the inactive pages, this also hides an active page that the user has made
        // invisible.
        if (i != m_iActiveTab || !IsTabVisible(i))
        {
            pWnd->ShowWindow(SW_HIDE);
            continue;
        }
        // The show flag is added only for a hidden page; one already on screen is just moved and
        // sized.
        const UINT uFlags = SWP_NOZORDER | SWP_NOACTIVATE | (pWnd->IsWindowVisible() ? 0 : SWP_SHOWWINDOW);
        pWnd->SetWindowPos(nullptr, m_rectPage.left, m_rectPage.top, m_rectPage.Width(), m_rectPage.Height(), uFlags);
    }
}

void CZUVIOutlookWnd::PlaceToolBar(const CRect& rect, int nToolbarHeight)
{
    if (m_wndToolBar.GetSafeHwnd() == nullptr)
        return;
    m_wndToolBar.SetWindowPos(nullptr, rect.left, rect.bottom - nToolbarHeight, rect.Width(), nToolbarHeight,
                              SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // Runs after the resize, so the buttons are made for the toolbar's new size.
    m_wndToolBar.Rebuild();
}

void CZUVIOutlookWnd::ShowScrollButtons(BOOL bShow, BOOL bUpEnabled, BOOL bDownEnabled)
{
    // Navigation mode has no scroll buttons; pages that do not fit go to the toolbar instead.
    if (IsNavigationLayout() || GetSafeHwnd() == nullptr)
        return;
    const BOOL bChanged = bShow != m_bScrollButtons;
    m_bScrollButtons = bShow;
    m_btnScrollUp.EnableWindow(bUpEnabled);
    m_btnScrollDown.EnableWindow(bDownEnabled);
    m_btnScrollUp.ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
    m_btnScrollDown.ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
    // Showing or hiding them changes the width of page buttons, so the layout must follow. A mere
    // change of the enabled state moves nothing.
    if (bChanged)
        RecalcLayout();
}

void CZUVIOutlookWnd::UserRelayout()
{
    // Marks this one layout as the user's doing; the flag holds only while the scoped object
    // lives.
    const CZUVIScopedValue byUser(m_bUserRelayout, TRUE);
    RecalcLayout();
}

// -1 (all) stays until the user chooses a number, so that pages added later get large buttons too.
int CZUVIOutlookWnd::LargeButtonsWanted() const
{
    const int nVisible = GetVisibleTabsNum();
    // With five visible pages a stored -1 gives 5, 3 gives 3 and 8 gives 5.
    return m_nLargeButtonsShown < 0 ? nVisible : std::min(m_nLargeButtonsShown, nVisible);
}

void CZUVIOutlookWnd::ShowMoreButtons()
{
    // Starts from the resolved number rather than the stored one, so that -1 for all does not
    // become 0.
    m_nLargeButtonsShown = LargeButtonsWanted() + 1;
    UserRelayout();
}

void CZUVIOutlookWnd::ShowFewerButtons()
{
    // Needs at least one wanted large button: 0 - 1 would store -1, which stands for all.
    // OnShowFewerButtons asks CanShowFewerButtons first.
    m_nLargeButtonsShown = LargeButtonsWanted() - 1;
    UserRelayout();
}

void CZUVIOutlookWnd::ShowOptionsDialog()
{
    CZUVIOutlookOptionsDlg dlg(*this);
    // The dialog has already applied order and visibility in its OnOK, so only the layout is left
    // to do.
    if (dlg.DoModal() == IDOK)
        UserRelayout();
}

// The page now at order[i] moves to place i and takes visible[i]. The caller must name each page
// once. Sizes and indices are checked before anything changes, so a call refused here leaves the
// pages untouched. No layout is done; that is up to the caller.
void CZUVIOutlookWnd::SetPageOrder(const std::vector<int>& order, const std::vector<BOOL>& visible)
{
    if (order.size() != m_arTabs.size() || visible.size() != m_arTabs.size())
        return;
    // Remembered by window, because its index changes with the order: for order 2, 0, 1 an active
    // page 0 ends up at index 1.
    CWnd* pActive = GetActiveWnd();
    for (size_t i = 0; i < order.size(); ++i)
    {
        if (TabAt(order[i]) == nullptr)
            return;
    }
    // The indices in order refer to the old arrangement, so visibility has to be set before
    // SetTabsOrder.
    for (size_t i = 0; i < order.size(); ++i)
        TabAt(order[i])->m_bVisible = visible[i];
    SetTabsOrder(order);
    m_iActiveTab = pActive != nullptr ? GetTabFromHwnd(pActive->GetSafeHwnd()) : m_iActiveTab;
}

void CZUVIOutlookWnd::OnShowMoreButtons()
{
    if (CanShowMoreButtons())
        ShowMoreButtons();
}

void CZUVIOutlookWnd::OnShowFewerButtons()
{
    if (CanShowFewerButtons())
        ShowFewerButtons();
}

void CZUVIOutlookWnd::OnNavigationOptions()
{
    ShowOptionsDialog();
}

void CZUVIOutlookWnd::OnScrollUp()
{
    // The parent bar does the scrolling, FALSE for up and TRUE for down; without one the click has
    // no effect.
    if (CZUVIOutlookBar* pBar = GetParentOutlookBar())
        pBar->OnScroll(FALSE);
}

void CZUVIOutlookWnd::OnScrollDown()
{
    if (CZUVIOutlookBar* pBar = GetParentOutlookBar())
        pBar->OnScroll(TRUE);
}

// --- activation ---

BOOL CZUVIOutlookWnd::ActivatePage(int nTab)
{
    if (nTab < 0 || nTab >= GetTabsNum())
        return FALSE;
    // Counts as success without asking the parent, and neither layout nor focus changes.
    if (nTab == m_iActiveTab)
        return TRUE;
    CWnd* pParent = GetParent();
    // The parent is asked before anything changes, and a nonzero answer vetoes the switch.
    if (pParent != nullptr && pParent->SendMessage(RUVO_ON_CHANGING_ACTIVE_TAB, WPARAM(nTab)) != 0)
        return FALSE;
    CWnd* pNew = PageWnd(nTab);
    if (pNew == nullptr)
        return FALSE;
    // Read before the index changes. The first activation, with no page active before it, leaves
    // the focus where it is.
    const BOOL bHadActive = m_iActiveTab >= 0;
    CWnd* pOld = PageWnd(m_iActiveTab);
    if (pOld != nullptr && !m_bCollapsed && CanAnimatePageChange(nTab))
        AnimatePageChange(*pOld, *pNew, nTab);
    else
    {
        if (pOld != nullptr)
            pOld->ShowWindow(SW_HIDE);
        // Set before the layout, which shows the page at m_iActiveTab and hides the others.
        m_iActiveTab = nTab;
        RecalcLayout();
        if (!m_bCollapsed)
            ShowActivePage(pNew);
    }
    // Reads the label through m_iActiveTab, so it must follow the switch.
    NotifyCaptionFollowsPage();
    Invalidate();
    if (bHadActive && !m_bCollapsed)
        pNew->SetFocus();
    return TRUE;
}

// Sized one pixel wider and back, so that the page lays itself out again.
void CZUVIOutlookWnd::ShowActivePage(CWnd* pWnd)
{
    pWnd->SetWindowPos(&CWnd::wndTop, m_rectPage.left, m_rectPage.top, m_rectPage.Width() + 1, m_rectPage.Height(),
                       SWP_NOACTIVATE | SWP_SHOWWINDOW);
    pWnd->SetWindowPos(nullptr, m_rectPage.left, m_rectPage.top, m_rectPage.Width(), m_rectPage.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE);
}

void CZUVIOutlookWnd::NotifyCaptionFollowsPage()
{
    CZUVIOutlookBar* pBar = GetParentOutlookBar();
    CString strLabel;
    // Applies only when the bar lets its title follow the page; a page without a label leaves the
    // old title.
    if (pBar == nullptr || !pBar->GetCaptionFollowsTab() || !GetTabLabel(m_iActiveTab, strLabel))
        return;
    pBar->SetWindowText(strLabel);
    pBar->SendMessage(WM_NCPAINT);
}

// --- painting ---

BOOL CZUVIOutlookWnd::OnEraseBkgnd(CDC*)
{
    // OnPaint fills the whole client area through a memory DC, so erasing first would only cause
    // flicker.
    return TRUE;
}

void CZUVIOutlookWnd::OnPaint()
{
    CPaintDC dcPaint(this);
    CRect rectClient;
    GetClientRect(rectClient);
    CZUVIMemDC memDC(dcPaint, rectClient);
    CDC* pDC = &memDC.GetDC();
    CZUVIVisualManager* pTheme = outlook_wnd::Theme();
    CZUVIOutlookBar* pBar = GetParentOutlookBar();
    if (pBar != nullptr)
        pTheme->OnFillBarBackground(pDC, pBar, rectClient, rectClient, FALSE);
    else
        pDC->FillRect(rectClient, &ZUVIGlobalData.barFaceBrush);

    CRect rect = rectClient;
    if (m_nBorder > 0)
    {
        CRect rectInner = rect;
        rectInner.DeflateRect(m_nBorder, m_nBorder);
        CRgn rgnBand, rgnInner;
        rgnBand.CreateRectRgnIndirect(rect);
        rgnInner.CreateRectRgnIndirect(rectInner);
        // Subtracting the inner rectangle leaves just the border band, so the fill does not touch
        // the background painted above.
        rgnBand.CombineRgn(&rgnBand, &rgnInner, RGN_DIFF);
        pDC->FillRgn(&rgnBand, &ZUVIGlobalData.barFaceBrush);
        rect = rectInner;
    }
    // The line marks the lower edge of the page only where no splitter does so.
    if (m_bBottomLine && m_rectSplitter.IsRectEmpty())
    {
        CBrush brush(ZUVIGlobalData.barShadowColor);
        pDC->FillRect(CRect(m_rectPage.left, m_rectPage.bottom - 1, m_rectPage.right, m_rectPage.bottom), &brush);
    }
    CFont* pFont =
        pBar != nullptr && pBar->GetButtonFont() != nullptr ? pBar->GetButtonFont() : &ZUVIGlobalData.regularFont;
    // Declared after memDC and therefore destroyed before it, so the old font is put back while
    // the DC still exists.
    CZUVIFontSelector font(*pDC, pFont);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    if (!(GetVisibleTabsNum() <= 1 && IsHideSingleTab()))
    {
        for (int i = 0; i < GetTabsNum(); ++i)
            DrawPageButton(pDC, i, TRUE);
    }
    // Must precede the frame: it moves the top of rect below the caption, and the frame is then
    // drawn around what is left.
    DrawCaption(pDC, rect);
    if (m_bDrawFrame)
        pTheme->OnDrawOutlookBarFrame(pDC, rect);
    if (!m_rectSplitter.IsRectEmpty())
        pTheme->OnDrawOutlookBarSplitter(pDC, m_rectSplitter);
    DrawCaptionButtons(pDC);
    pDC->SetBkMode(nOldMode);
}

void CZUVIOutlookWnd::DrawPageButton(CDC* pDC, int nTab, BOOL bHot)
{
    const CRect rect = PageButtonRect(nTab);
    if (IsCompactLayout() || rect.IsRectEmpty())
        return;
    const BOOL bNavigation = IsNavigationLayout();
    const BOOL bHighlighted = nTab == m_iPressed;
    // In navigation mode the active page keeps the hot look even without the mouse; in the plain
    // layout only the button under the mouse has it.
    const BOOL bHotButton = (nTab == m_iHighlighted && bHot) || (bNavigation && nTab == m_iActiveTab);
    COLORREF clrText = ZUVIGlobalData.barTextColor;
    CRect rectFrame = rect;
    if (!(GetTabsNum() == 1 && IsHideSingleTab()))
    {
        CZUVIVisualManager* pTheme = outlook_wnd::Theme();
        pTheme->OnFillOutlookPageButton(pDC, rect, bHotButton, bHighlighted, clrText);
        pTheme->OnDrawOutlookPageButtonBorder(pDC, rectFrame, bHotButton, bHighlighted);
    }
    const int nMargin = outlook_wnd::Scaled(4);
    const CSize sizeImage = GetImageSize();
    const UINT uiImage = GetTabIcon(nTab);
    const HICON hIcon = GetTabHicon(nTab);
    // An icon of the page takes precedence over the shared image list; image number -1 means that
    // there is none.
    const BOOL bHasImage = hIcon != nullptr || (uiImage != UINT(-1) && GetImageList() != nullptr);
    if (bHasImage && rect.Width() >= nMargin + sizeImage.cx)
    {
        // Centred vertically: an image of 24 in a button of 33 starts 4 pixels below its top.
        const CPoint pt(rect.left + nMargin, rect.top + (rect.Height() - sizeImage.cy) / 2);
        if (hIcon != nullptr)
            ::DrawIconEx(pDC->GetSafeHdc(), pt.x, pt.y, hIcon, sizeImage.cx, sizeImage.cy, 0, nullptr, DI_NORMAL);
        else
            GetImageList()->Draw(pDC, int(uiImage), pt, ILD_TRANSPARENT);
    }
    CRect rectLabel = rect;
    if (!bNavigation)
        rectLabel.right -= 2 * nMargin + (IsTabDetachable(nTab) ? 3 : 0);
    // With an unscaled margin of 4 the label starts 32 pixels in beside a 24 pixel image, and 8
    // without one.
    rectLabel.left += (bHasImage ? sizeImage.cx : 0) + 2 * nMargin;
    CString strLabel;
    GetTabLabel(nTab, strLabel);
    // No alignment is set for navigation mode, and DrawText then aligns to the left; only the
    // plain layout honours m_nTextAlign.
    UINT uFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
    if (!bNavigation)
        uFormat |= m_nTextAlign == TA_LEFT ? DT_LEFT : m_nTextAlign == TA_RIGHT ? DT_RIGHT : DT_CENTER;
    const COLORREF clrOld = pDC->SetTextColor(clrText);
    pDC->DrawText(strLabel, rectLabel, uFormat);
    pDC->SetTextColor(clrOld);
}

// On return the top of rectFrame lies below the caption. If nothing is drawn, because the window
// is collapsed or has no caption, it stays as it was.
void CZUVIOutlookWnd::DrawCaption(CDC* pDC, CRect& rectFrame)
{
    if (m_bCollapsed || m_rectCaption.IsRectEmpty())
        return;
    CZUVIVisualManager* pTheme = outlook_wnd::Theme();
    CZUVIOutlookBar* pBar = GetParentOutlookBar();
    if (pTheme->IsOutlookBarClassicLayout(pBar))
    {
        CRect rectBand(m_rectCaption.left, m_rectCaption.top - 5, m_rectCaption.right + 1, m_rectCaption.top);
        pDC->FillRect(rectBand, &ZUVIGlobalData.barFaceBrush);
    }
    COLORREF clrText = ZUVIGlobalData.barTextColor;
    pTheme->OnFillOutlookBarCaption(pDC, m_rectCaption, clrText);
    CString strText;
    // The page label also serves as the text when there is no bar to ask for a caption.
    if (pBar == nullptr || pBar->IsCaptionShowsPage())
        GetTabLabel(m_iActiveTab, strText);
    else
        strText = pBar->GetCaption();
    const int nMargin = outlook_wnd::Scaled(4);
    CRect rectText = m_rectCaption;
    rectText.DeflateRect(nMargin, 0);
    CFont* pFont = pTheme->IsModernCaptionStyle() ? &ZUVIGlobalData.boldFont : &ZUVIGlobalData.regularFont;
    CZUVIFontSelector font(*pDC, pFont, clrText, TRUE);
    pDC->DrawText(strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    rectFrame.top = m_rectCaption.bottom;
}

// --- mouse ---

void CZUVIOutlookWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Tested first, and it returns at once, so a drag neither presses a button nor reaches the
    // base class.
    if (m_rectSplitter.PtInRect(point))
    {
        m_bSplitterDrag = TRUE;
        SetCapture();
        return;
    }
    for (const auto& pButton : m_captionButtons)
    {
        if (!pButton->m_rect.IsRectEmpty() && pButton->m_rect.PtInRect(point))
        {
            pButton->m_bPressed = TRUE;
            RedrawCaptionButton(pButton.get());
        }
    }
    const int nTab = PageButtonFromPoint(point);
    if (nTab >= 0)
    {
        // Stays set until the release, which activates the page only over the same button. The
        // capture makes sure that a release outside the window arrives here too.
        m_iPressed = nTab;
        m_iHighlighted = nTab;
        SetCapture();
        InvalidateRect(PageButtonRect(nTab));
    }
    CZUVIWnd::OnLButtonDown(nFlags, point);
}

void CZUVIOutlookWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bSplitterDrag)
    {
        // The pages were already laid out during the drag, so ending it needs only the flag and
        // the capture.
        m_bSplitterDrag = FALSE;
        ReleaseCapture();
        return;
    }
    ReleaseCaptionButtons(point);
    const int nPressed = m_iPressed;
    if (GetCapture() == this)
        ReleaseCapture();
    if (nPressed >= 0)
    {
        InvalidateRect(PageButtonRect(nPressed));
        // The page counts as clicked while it is still pressed: only a click animates.
        if (PageButtonFromPoint(point) == nPressed && nPressed != m_iActiveTab && ActivatePage(nPressed))
            FireChangeActiveTab(nPressed);
    }
    m_iPressed = -1;
    CZUVIWnd::OnLButtonUp(nFlags, point);
}

void CZUVIOutlookWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bSplitterDrag)
    {
        DragSplitter(point);
        return;
    }
    TrackCaptionButtons(point, (nFlags & MK_LBUTTON) != 0);
    const int nHot = PageButtonFromPoint(point);
    // While a button is pressed the highlight stays with it. Otherwise the old and the new button
    // are both repainted; either index may be -1.
    if (nHot != m_iHighlighted && m_iPressed < 0)
    {
        InvalidateRect(PageButtonRect(m_iHighlighted));
        m_iHighlighted = nHot;
        InvalidateRect(PageButtonRect(nHot));
    }
    if (!m_bLeaveTracking && (nHot >= 0 || std::any_of(m_captionButtons.begin(), m_captionButtons.end(),
                                                       [](const auto& p) { return p->m_bHot; })))
    {
        // Windows reports the mouse leaving only once per request. The flag avoids repeated
        // requests, and OnMouseLeave clears it so that the next move can ask again.
        TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE, GetSafeHwnd(), 0};
        m_bLeaveTracking = ::TrackMouseEvent(&tme);
    }
    CZUVIWnd::OnMouseMove(nFlags, point);
}

LRESULT CZUVIOutlookWnd::OnMouseLeave(WPARAM, LPARAM)
{
    m_bLeaveTracking = FALSE;
    for (const auto& pButton : m_captionButtons)
    {
        if (pButton->m_bHot)
        {
            pButton->m_bHot = FALSE;
            RedrawCaptionButton(pButton.get());
        }
    }
    // A pressed button keeps its highlight, because the captured mouse may still come back to it.
    if (m_iHighlighted >= 0 && m_iPressed < 0)
    {
        InvalidateRect(PageButtonRect(m_iHighlighted));
        m_iHighlighted = -1;
    }
    return 0;
}

void CZUVIOutlookWnd::OnCancelMode()
{
    CZUVIWnd::OnCancelMode();
    if (m_bSplitterDrag)
        m_bSplitterDrag = FALSE;
    if (GetCapture() == this)
        ReleaseCapture();
    // The press is forgotten without activating anything, so a later release has no page to
    // choose.
    m_iPressed = -1;
    for (const auto& pButton : m_captionButtons)
    {
        pButton->m_bHot = pButton->m_bPressed = FALSE;
        RedrawCaptionButton(pButton.get());
    }
}

void CZUVIOutlookWnd::DragSplitter(CPoint point)
{
    // Counts whole button heights, upward positive: splitter top 280, mouse at 215 and height 30
    // give 65 / 30 = 2 more buttons. The division drops the remainder, so less than one height
    // either way does nothing.
    const int c = m_nTabHeight > 0 ? (m_rectSplitter.top - point.y) / m_nTabHeight : 0;
    if (c == 0)
        return;
    // Keeps the number between none and all visible pages. This also protects the stored value
    // from reaching -1, which would mean all.
    const int nShown = std::clamp(LargeButtonsWanted() + c, 0, GetVisibleTabsNum());
    if (nShown == LargeButtonsWanted())
        return;
    m_nLargeButtonsShown = nShown;
    UserRelayout();
    // The cursor is put on the splitter's new middle. The layout may grant fewer buttons than
    // asked for, and a cursor left further away would count as more movement on the next message.
    CPoint ptCursor(point.x, m_rectSplitter.CenterPoint().y);
    ClientToScreen(&ptCursor);
    ::SetCursorPos(ptCursor.x, ptCursor.y);
}

BOOL CZUVIOutlookWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    // Splitter and page buttons are areas painted in this window, not child windows, so the cursor
    // is chosen by position.
    if (m_rectSplitter.PtInRect(point))
    {
        ::SetCursor(::LoadCursor(nullptr, IDC_SIZENS));
        return TRUE;
    }
    if (PageButtonFromPoint(point) >= 0 && !(GetTabsNum() == 1 && IsHideSingleTab()))
    {
        ::SetCursor(::LoadCursor(nullptr, IDC_HAND));
        return TRUE;
    }
    return CZUVIBaseTabWnd::OnSetCursor(pWnd, nHitTest, message);
}

// The toolbar's page buttons post their commands here. Both scroll buttons carry id -1: they are
// told apart by their window.
BOOL CZUVIOutlookWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    // Page button ids run on from CmdFirstPageButton, so that id plus 2 means toolbar button 2. An
    // id beyond the last button goes on to the tests below.
    const int nToolbarButton = int(nID) - int(CmdFirstPageButton);
    if (nID >= CmdFirstPageButton && nToolbarButton < m_wndToolBar.GetButtonCount())
        return m_wndToolBar.ChoosePageButton(nToolbarButton);
    const HWND hButton = reinterpret_cast<HWND>(lParam);
    // Commands from menus and accelerators carry no control handle and go to the base class, as do
    // those of other controls.
    if (hButton == nullptr || (hButton != m_btnScrollUp.GetSafeHwnd() && hButton != m_btnScrollDown.GetSafeHwnd()))
        return CZUVIBaseTabWnd::OnCommand(wParam, lParam);
    if (hButton == m_btnScrollUp.GetSafeHwnd())
        OnScrollUp();
    else
        OnScrollDown();
    // Scrolling to the end may disable the button just clicked; the focus then moves here, since a
    // disabled window gets no keyboard input.
    if (!::IsWindowEnabled(hButton))
        SetFocus();
    return TRUE;
}
