// The tab window's buttons and what they do, the menu of tabs, the horizontal scroll bar shared
// with the active page, the resize bar of MDI tab groups, cursors and the mouse handling the
// concrete window adds to the base's.

#include "uilib/frames/tabs/ZUVITabWnd.h"

#include "uilib/bars/managers/ZUVIContextMenuManager.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/docking/layout/ZUVISDPlaceMarkerWnd.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "resources/uilib/uilib_res.h"

#include <algorithm>
#include <memory>
#include <commctrl.h>

// Creates the tab strip's scroll and close buttons, turns their clicks into scrolling, closing or
// a popup list of tabs, and runs the mouse drags of the scroll bar splitter and the resize bar.
// CreateButtons fills m_lstButtons, by which OnCommand tells the strip's own buttons from other
// senders. A press sets a mode flag and takes the capture, OnMouseMove works on the state of that
// mode, and OnLButtonUp or OnCancelMode ends it. The shared scroll bar stands in for the active
// page's own: SyncSharedScrollBar copies the page's range into it, and OnHScroll sends its
// movements back to the page.
IMPLEMENT_DYNAMIC(CZUVITabButton, CZUVIButton)

namespace tab_wnd_buttons
{
// Auto-repeat of held scroll buttons, in milliseconds.
constexpr int kRepeatDelay = 50;
// Width of the splitter between the tabs and the shared scroll bar, before DPI scaling.
constexpr int kSplitterWidth = 5;
// Id of the shared scroll bar.
constexpr UINT kScrollBarId = 6;

// The result of LoadString is not checked, so an id without a string gives an empty text.
CString LoadTabString(UINT nId)
{
    CZUVILocalResource localResource;
    CString text;
    text.LoadString(nId);
    return text;
}

// One axis is enough, and reaching the system distance already counts: with a distance of 4, a
// move of 3 pixels is still a click and 4 is a drag. Both points must be in the same coordinates;
// the callers convert the current point to the screen first.
BOOL IsDragBeyondThreshold(CPoint ptStart, CPoint ptNow)
{
    return std::abs(ptNow.x - ptStart.x) >= ::GetSystemMetrics(SM_CXDRAG) ||
           std::abs(ptNow.y - ptStart.y) >= ::GetSystemMetrics(SM_CYDRAG);
}
}  // namespace tab_wnd_buttons

// --- the button ---

CZUVITabWnd* CZUVITabButton::OwnerTabs() const
{
    // Null when the parent is not a tab window, so callers have to check the result.
    return DYNAMIC_DOWNCAST(CZUVITabWnd, GetParent());
}

void CZUVITabButton::OnFillBackground(CDC* pDC, const CRect& rect)
{
    CZUVIVisualManager::GetCurrentManager()->OnFillTabButton(pDC, rect, this);
}

void CZUVITabButton::OnDrawBorder(CDC* pDC, CRect& rectClient, UINT uiState)
{
    // UpdateButtonGlyphs sets this flag for flat strips and for styles 4, 5 and 6or7.
    if (IsBorderless())
        return;
    CZUVIVisualManager::GetCurrentManager()->OnDrawTabButtonBorder(pDC, rectClient, this, int(uiState));
}

void CZUVITabButton::OnDraw(CDC* pDC, const CRect& rect, UINT)
{
    // The hot glyph is used only while the button is highlighted and has one; a negative index
    // means no glyph, and then nothing is drawn.
    const int nGlyph = IsHighlighted() && m_nHotGlyph >= 0 ? m_nHotGlyph : m_nGlyph;
    if (nGlyph < 0)
        return;
    CRect rectGlyph = rect;
    // Moving the glyph one pixel right and down makes the button look pushed in.
    if (IsPressed())
        rectGlyph.OffsetRect(1, 1);
    const int nVariant = IsWindowEnabled() ? CZUVIMenuGlyphSet::Plain : CZUVIMenuGlyphSet::Gray;
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rectGlyph, nVariant);
}

// --- creating the buttons ---

CZUVITabButton* CZUVITabWnd::GetButton(int nId)
{
    CZUVITabButton* buttons[] = {&m_btnScrollLeft, &m_btnScrollRight, &m_btnScrollFirst, &m_btnScrollLast, &m_btnClose};
    for (CZUVITabButton* pButton : buttons)
    {
        // Which buttons have a window depends on the style, so those without one are passed over
        // before their id is asked for.
        if (pButton->GetSafeHwnd() != nullptr && pButton->GetDlgCtrlID() == nId)
            return pButton;
    }
    return nullptr;
}

// Starts by destroying whatever exists, so it can be called again after a style change. The order
// of creation is the order in m_lstButtons, and PlaceButtons depends on it: it treats the button
// at index 0 specially, which in a strip that is not flat is the left scroll button.
void CZUVITabWnd::CreateButtons()
{
    for (CZUVITabButton* pButton :
         {&m_btnScrollLeft, &m_btnScrollRight, &m_btnScrollFirst, &m_btnScrollLast, &m_btnClose})
    {
        if (pButton->GetSafeHwnd() != nullptr)
            pButton->DestroyWindow();
    }
    if (m_wndScrollWnd.GetSafeHwnd() != nullptr)
        m_wndScrollWnd.DestroyWindow();
    // The handles belong to windows that have just been destroyed, so none may stay in the list.
    m_lstButtons.clear();

    const CRect rectEmpty;
    // Only a button whose window was really created enters the list. It starts with an empty
    // rectangle and gets its place from PlaceButtons.
    auto create = [&](CZUVITabButton& button, UINT nId)
    {
        if (button.Create(_T(""), WS_CHILD | WS_VISIBLE, rectEmpty, this, nId))
            m_lstButtons.push_back(button.GetSafeHwnd());
    };
    if (m_bScroll)
    {
        if (m_bFlat)
            create(m_btnScrollFirst, ID_SCROLL_START);
        create(m_btnScrollLeft, ID_SCROLL_LEFT);
        create(m_btnScrollRight, ID_SCROLL_RIGHT);
        if (m_bFlat)
            create(m_btnScrollLast, ID_SCROLL_END);
    }
    create(m_btnClose, ID_CLOSE);
    if (!m_bFlat)
    {
        m_btnClose.SetTooltip(tab_wnd_buttons::LoadTabString(IDS_ZUVI_TAB_CLOSE));
        if (m_btnScrollLeft.GetSafeHwnd() != nullptr)
            m_btnScrollLeft.SetTooltip(tab_wnd_buttons::LoadTabString(IDS_ZUVI_TAB_SCROLL_LEFT));
        // With the menu of tabs the right button opens the list instead of scrolling, so its tip
        // changes too.
        if (m_btnScrollRight.GetSafeHwnd() != nullptr)
            m_btnScrollRight.SetTooltip(
                tab_wnd_buttons::LoadTabString(m_bTabsMenu ? IDS_ZUVI_TAB_ACTIVE_FILES : IDS_ZUVI_TAB_SCROLL_RIGHT));
    }
    if (m_bSharedScroll)
        m_wndScrollWnd.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, rectEmpty, this, tab_wnd_buttons::kScrollBarId);
    UpdateButtonGlyphs();
}

// Derives glyphs, auto-repeat and borders from the style flags and the window's reading direction.
// It keeps nothing of its own, so it has to run again when one of these changes.
void CZUVITabWnd::UpdateButtonGlyphs()
{
    const BOOL bRTL = GetSafeHwnd() != nullptr && (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    // A repeating button would open the menu of tabs again and again while held, so repeat is off
    // there, as it is in styles 4 and 5. A delay of 0 stands for no repeat.
    const BOOL bRepeat = !m_bStyle4 && !m_bStyle5 && !m_bTabsMenu;
    const BOOL bBorderless = m_bFlat || m_bStyle4 || m_bStyle5 || m_bStyle6or7;
    const int nRepeat = bRepeat ? tab_wnd_buttons::kRepeatDelay : 0;
    if (m_bFlat)
    {
        m_btnScrollLeft.SetGlyphs(CZUVIMenuGlyphSet::ArrowLeftLarge);
        m_btnScrollRight.SetGlyphs(CZUVIMenuGlyphSet::ArrowRightLarge);
    }
    else
    {
        // A mirrored window lays its children out from the right, so the button that scrolls back
        // needs the arrow that points the other way.
        m_btnScrollLeft.SetGlyphs(bRTL ? CZUVIMenuGlyphSet::ArrowRightTall : CZUVIMenuGlyphSet::ArrowLeftTall,
                                  bRTL ? CZUVIMenuGlyphSet::ArrowRightOutline : CZUVIMenuGlyphSet::ArrowLeftOutline);
        if (m_bTabsMenu)
            m_btnScrollRight.SetGlyphs(CZUVIMenuGlyphSet::ArrowDownLarge);
        else
            m_btnScrollRight.SetGlyphs(bRTL ? CZUVIMenuGlyphSet::ArrowLeftTall : CZUVIMenuGlyphSet::ArrowRightTall,
                                       bRTL ? CZUVIMenuGlyphSet::ArrowLeftOutline
                                            : CZUVIMenuGlyphSet::ArrowRightOutline);
    }
    m_btnScrollFirst.SetGlyphs(bRTL ? CZUVIMenuGlyphSet::Last : CZUVIMenuGlyphSet::First);
    m_btnScrollLast.SetGlyphs(bRTL ? CZUVIMenuGlyphSet::First : CZUVIMenuGlyphSet::Last);
    m_btnClose.SetGlyphs(CZUVIMenuGlyphSet::Close);
    m_btnScrollLeft.SetAutoRepeatDelay(nRepeat);
    m_btnScrollRight.SetAutoRepeatDelay(nRepeat);
    for (CZUVITabButton* pButton :
         {&m_btnScrollLeft, &m_btnScrollRight, &m_btnScrollFirst, &m_btnScrollLast, &m_btnClose})
    {
        pButton->SetBorderless(bBorderless);
        if (pButton->GetSafeHwnd() != nullptr)
            pButton->Invalidate();
    }
}

int CZUVITabWnd::GetTabCloseButtonMargin(CZUVITabButton*)
{
    // The theme answers for the active tab; the button passed in plays no part.
    return CZUVIVisualManager::GetCurrentManager()->GetTabCloseButtonMargin(this, m_iActiveTab);
}

// --- button commands ---

BOOL CZUVITabWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nId = LOWORD(wParam);
    const HWND hFrom = reinterpret_cast<HWND>(lParam);
    // Senders are matched by handle and not by id, so a control with the same id elsewhere cannot
    // trigger a strip button. Menu and accelerator commands carry no handle and go to the base.
    if (hFrom == nullptr || std::find(m_lstButtons.begin(), m_lstButtons.end(), hFrom) == m_lstButtons.end())
        return CZUVIBaseTabWnd::OnCommand(wParam, lParam);
    OnButtonCommand(nId);
    return TRUE;
}

// Overlapping styles scroll by whole tabs and move m_nFirstVisibleTab together with the offset;
// the other styles scroll by a fixed number of pixels. Both then share the clamping and the new
// layout at the end, while the menu and the close command return before it.
void CZUVITabWnd::OnButtonCommand(UINT nId)
{
    const BOOL bOverlapped = m_bStyle4 || m_bStyle5 || m_bStyle6or7;
    const int H = m_rectTabsArea.Height();
    const int G = ZUVIGlobalUtils.ScaleForDpi(4);
    const int nStep = m_nScrollStep > 0 ? m_nScrollStep : ZUVIGlobalUtils.ScaleForDpi(20);
    const int nOldOffset = m_nTabsHorzOffset;
    switch (nId)
    {
    case ID_SCROLL_LEFT:
        if (bOverlapped)
        {
            if (m_nFirstVisibleTab > 0)
            {
                --m_nFirstVisibleTab;
                m_nTabsHorzOffset -= m_arTabs[size_t(m_nFirstVisibleTab)]->m_rect.Width() - (H - G - 2);
            }
        }
        else
        {
            m_nTabsHorzOffset -= nStep;
        }
        break;
    case ID_SCROLL_RIGHT:
        if (m_bTabsMenu)
        {
            // The menu runs its own message loop, so the button has to give up its pressed state
            // and the mouse capture before it opens.
            m_btnScrollRight.SendMessage(WM_CANCELMODE);
            CRect rectButton;
            m_btnScrollRight.GetWindowRect(rectButton);
            // The rectangle is in screen coordinates, which are not mirrored, so the edge where
            // the button begins is the right one in a mirrored window.
            const BOOL bRTL = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
            ShowActiveFilesMenu(bRTL ? rectButton.right : rectButton.left, rectButton.bottom);
            return;
        }
        if (bOverlapped)
        {
            if (m_nFirstVisibleTab < GetTabsNum() - 1)
            {
                // The step is the tab's width less the overlap: a tab of 100 pixels with H 24 and
                // G 4 adds 100 - (24 - 4 - 1) = 81. The width is read before the index moves on,
                // because it is the tab being scrolled out that counts.
                m_nTabsHorzOffset += m_arTabs[size_t(m_nFirstVisibleTab)]->m_rect.Width() - (H - G - 1);
                ++m_nFirstVisibleTab;
            }
        }
        else
        {
            m_nTabsHorzOffset += nStep;
        }
        break;
    case ID_SCROLL_START:
        m_nTabsHorzOffset = 0;
        break;
    case ID_SCROLL_END:
        m_nTabsHorzOffset = m_nTabsHorzOffsetMax;
        break;
    case ID_CLOSE:
        CloseTabWnd(GetActiveWnd());
        return;
    default:
        return;
    }
    // Clamping comes before the comparison, so a click at the end of the strip costs no repaint:
    // from offset 0 a step of 20 to the left gives -20, which becomes 0 again. Overlapping strips
    // are laid out in any case, since their first shown tab is tracked apart from the offset.
    m_nTabsHorzOffset = ClampScrollOffset(m_nTabsHorzOffset);
    if (m_nTabsHorzOffset != nOldOffset || bOverlapped)
    {
        RecalcTabRects();
        UpdateScrollPosition();
        RedrawWindow();
    }
}

// --- the menu of tabs ---

void CZUVITabWnd::ShowActiveFilesMenu(int x, int y)
{
    CMenu menu;
    menu.CreatePopupMenu();
    std::vector<CString> labels;
    for (int i = 0; i < GetTabsNum(); ++i)
    {
        const CZUVITabInfo& tab = *m_arTabs[size_t(i)];
        if (!tab.m_bVisible || tab.m_bIsNewTab || !IsTabInActiveFilesMenu(i))
            continue;
        CString label = tab.m_strText;
        // A single ampersand would be taken as the mark of a shortcut key, so "R&D" is stored as
        // "R&&D".
        label.Replace(_T("&"), _T("&&"));
        size_t nPos = 0;
        // Keeps the menu sorted without regard to case. The labels vector mirrors the menu's
        // positions, and the <= leaves equal labels in the order of their tabs.
        while (nPos < labels.size() && labels[nPos].CompareNoCase(label) <= 0)
            ++nPos;
        const UINT uiFlags = MF_STRING | MF_BYPOSITION | (IsTabMenuItemDisabled(i) ? MF_GRAYED : 0);
        // The command carries the tab's index as -100 - i, so tab 3 becomes -103. No tab can yield
        // 0, which is the answer for a menu closed without a choice.
        menu.InsertMenu(UINT(nPos), uiFlags, UINT_PTR(UINT(-100 - i)), label);
        labels.insert(labels.begin() + std::ptrdiff_t(nPos), label);
    }
    // Taken before the menu opens, so the test afterwards does not have to read this object.
    const HWND hWnd = GetSafeHwnd();
    UINT uiCommand = 0;
    if (g_pContextMenuManager != nullptr)
        uiCommand = g_pContextMenuManager->TrackPopupMenu(menu.GetSafeHmenu(), x, y, this);
    else
        uiCommand = UINT(
            ::TrackPopupMenuEx(menu.GetSafeHmenu(), TPM_LEFTALIGN | TPM_RETURNCMD | TPM_NONOTIFY, x, y, hWnd, nullptr));
    // The menu ran its own message loop: the window may be gone.
    if (!::IsWindow(hWnd) || uiCommand == 0)
        return;
    // Undoes the coding above: -100 - (-103) gives tab 3. TabAt is asked once more because tabs
    // may have been removed while the menu was open.
    const int nTab = -100 - int(uiCommand);
    if (TabAt(nTab) != nullptr)
        ActivateFromKeyboard(nTab);
}

// --- the shared scroll bar ---

void CZUVITabWnd::RecalcSharedScrollBar()
{
    // Runs after the strip has been placed and before RecalcTabRects, because it cuts the bar and
    // the splitter off the right end of m_rectTabsArea.
    if (!m_bSharedScroll)
    {
        m_rectTabSplitter.SetRectEmpty();
        return;
    }
    if (m_wndScrollWnd.GetSafeHwnd() == nullptr)
        return;
    const int nVisible = GetVisibleTabsNum();
    CRect rectBar;
    // With the strip hidden there are no tabs to share the room with, so the bar takes the whole
    // strip and there is no splitter to drag.
    if ((m_bHideSingleTab && nVisible <= 1) || (m_bHideNoTabs && nVisible == 0))
    {
        rectBar = m_rectTabsArea;
        rectBar.right -= 2;
        m_rectTabSplitter.SetRectEmpty();
    }
    else if (m_nHorzScrollWidth < 2 * ::GetSystemMetrics(SM_CXHSCROLL))
    {
        // Less than two arrow buttons wide, the bar would be useless. Its rectangle stays empty,
        // which shrinks the window to nothing, and the tabs keep the full width.
        m_rectTabSplitter.SetRectEmpty();
    }
    else
    {
        // With the right end at 400, a width of 120 and a splitter of 5, the bar covers 280 to
        // 400, the splitter 275 to 280, and the tabs end at 275.
        rectBar = CRect(m_nScrollBarRight - m_nHorzScrollWidth, m_rectTabsArea.top + 1, m_nScrollBarRight,
                        m_rectTabsArea.bottom - 2);
        const int nSplitter = ZUVIGlobalUtils.ScaleForDpi(tab_wnd_buttons::kSplitterWidth);
        m_rectTabSplitter = CRect(rectBar.left - nSplitter, m_rectTabsArea.top + 2, rectBar.left, rectBar.bottom);
        m_rectTabsArea.right = m_rectTabSplitter.left;
    }
    m_wndScrollWnd.SetWindowPos(nullptr, rectBar.left, rectBar.top, rectBar.Width(), rectBar.Height(),
                                SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
}

void CZUVITabWnd::SyncSharedScrollBar()
{
    CWnd* pPage = GetActiveWnd();
    if (!m_bSharedScroll || m_wndScrollWnd.GetSafeHwnd() == nullptr || pPage == nullptr ||
        pPage->GetSafeHwnd() == nullptr)
        return;
    SCROLLINFO info = {sizeof(SCROLLINFO), SIF_ALL};
    const BOOL bHasInfo = ::GetScrollInfo(pPage->GetSafeHwnd(), SB_HORZ, &info);
    // The page must be smaller than the range: for 0 to 99 a page of 50 can scroll, while a page
    // of 100 shows everything and disables the bar.
    const BOOL bCanScroll = bHasInfo && info.nMax > info.nMin && int(info.nPage) <= info.nMax - info.nMin;
    if (bHasInfo)
        m_wndScrollWnd.SetScrollInfo(&info);
    m_wndScrollWnd.EnableWindow(bCanScroll);
    m_wndScrollWnd.EnableScrollBar(bCanScroll ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
    if ((pPage->GetStyle() & WS_HSCROLL) != 0)
    {
        // The page's own bar is taken away so that only the shared one shows. A change of frame
        // styles takes effect only after SetWindowPos with SWP_FRAMECHANGED.
        pPage->ModifyStyle(WS_HSCROLL, 0);
        pPage->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    }
}

void CZUVITabWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    CWnd* pPage = GetActiveWnd();
    // The flag stops a loop: if the page or the parent sends a scroll message back while handling
    // this one, it goes to the base instead of the page.
    if (m_bInHScroll || pScrollBar == nullptr || pScrollBar->GetSafeHwnd() != m_wndScrollWnd.GetSafeHwnd() ||
        pPage == nullptr || pPage->GetSafeHwnd() == nullptr)
    {
        CZUVIBaseTabWnd::OnHScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    m_bInHScroll = TRUE;
    const CZUVITabInfo* pTab = TabAt(m_iActiveTab);
    if (pTab != nullptr && pTab->m_bIsListView && (nSBCode == SB_THUMBTRACK || nSBCode == SB_THUMBPOSITION))
    {
        const int nOld = pPage->GetScrollPos(SB_HORZ);
        // LVM_SCROLL takes a distance and not a position, so a thumb at 140 with the list at 100
        // sends 40.
        pPage->SendMessage(LVM_SCROLL, WPARAM(int(nPos) - nOld), 0);
    }
    pPage->SendMessage(WM_HSCROLL, MAKEWPARAM(nSBCode, nPos), 0);
    // The position is read back from the page, which may have stopped at a limit or scrolled by
    // its own step.
    m_wndScrollWnd.SetScrollPos(pPage->GetScrollPos(SB_HORZ));
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(RUVO_ON_HSCROLL, MAKEWPARAM(nSBCode, nPos), 0);
    m_bInHScroll = FALSE;
}

// --- the resize bar and the place marker ---

void CZUVITabWnd::ShowPlaceMarker(const CRect& rect)
{
    // The marker is created on the first call and reused for the rest of the drag; StopResizeDrag
    // destroys it. If its window cannot be created, the pointer goes back to null and the drag
    // continues without a marker.
    if (m_pPlaceMarker == nullptr)
    {
        m_pPlaceMarker = new CZUVISDPlaceMarkerWnd(0, ZUVIGlobalData.barShadowColor, 128);
        if (!m_pPlaceMarker->Create(CRect(), this, FALSE))
        {
            delete m_pPlaceMarker;
            m_pPlaceMarker = nullptr;
            return;
        }
    }
    m_pPlaceMarker->ShowAt(rect, 0);
}

void CZUVITabWnd::StopResizeDrag(BOOL bNotify)
{
    if (!m_bResize)
        return;
    // Cleared before the capture is released, so that a call arriving from that release finds no
    // drag and returns at once.
    m_bResize = FALSE;
    if (GetCapture() == this)
        ReleaseCapture();
    if (m_pPlaceMarker != nullptr)
    {
        if (m_pPlaceMarker->GetSafeHwnd() != nullptr)
            m_pPlaceMarker->DestroyWindow();
        delete m_pPlaceMarker;
        m_pPlaceMarker = nullptr;
    }
    if (!bNotify)
        return;
    CRect rectWindow;
    GetWindowRect(rectWindow);
    // Only the dragged edge moves. The parent receives the wanted rectangle in screen coordinates
    // and does the resizing; the pointer is valid only during the message.
    if (m_nResizeMode == 1)
        rectWindow.right = m_rectResizeDrag.right;
    else
        rectWindow.bottom = m_rectResizeDrag.bottom;
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(RUVO_ON_DRAGCOMPLETE, WPARAM(this), LPARAM(&rectWindow));
}

// --- the mouse ---

BOOL CZUVITabWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (!IsInPlaceEdit() && nHitTest == HTCLIENT)
    {
        // WM_SETCURSOR does not carry the mouse position, so it has to be asked for.
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        LPCTSTR lpszCursor = nullptr;
        if (m_bHandCursor && GetTabFromPoint(point) >= 0)
            lpszCursor = IDC_HAND;
        else if (m_bFlat && m_rectTabSplitter.PtInRect(point))
            lpszCursor = IDC_SIZEWE;
        else if (m_rectResize.PtInRect(point))
            lpszCursor = m_nResizeMode == 1 ? IDC_SIZEWE : IDC_SIZENS;
        if (lpszCursor != nullptr)
        {
            ::SetCursor(::LoadCursor(nullptr, lpszCursor));
            return TRUE;
        }
    }
    return CZUVIBaseTabWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CZUVITabWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_rectTabSplitter.PtInRect(point))
    {
        m_bTrackSplitter = TRUE;
        SetCapture();
        return;
    }
    if (m_rectResize.PtInRect(point))
    {
        CRect rectBounds;
        CWnd* pParent = GetParent();
        // The parent has to agree by returning nonzero and filling in the limits of the drag,
        // which are compared with screen coordinates later. No parent, a zero answer or an empty
        // rectangle means no drag.
        const LRESULT lAnswer =
            pParent != nullptr ? pParent->SendMessage(RUVO_GETDRAGBOUNDS, WPARAM(this), LPARAM(&rectBounds)) : 0;
        if (lAnswer == 0 || rectBounds.IsRectEmpty())
            return;
        m_rectResizeBounds = rectBounds;
        m_rectResizeDrag = m_rectResize;
        ClientToScreen(m_rectResizeDrag);
        m_bResize = TRUE;
        SetCapture();
        ShowPlaceMarker(m_rectResizeDrag);
        return;
    }
    // Pressing the tab that is already active still asks the MDI client to activate its page,
    // since the active child may be in another group.
    if (m_bIsMDITab && GetTabFromPoint(point) == m_iActiveTab && m_iActiveTab >= 0)
    {
        CWnd* pClient = GetMDIClientArea();
        if (pClient != nullptr && GetActiveWnd() != nullptr)
            pClient->SendMessage(WM_MDIACTIVATE, WPARAM(GetActiveWnd()->GetSafeHwnd()));
    }
    m_bIndicatorClicked = TRUE;
    CZUVIBaseTabWnd::OnLButtonDown(nFlags, point);
    if (!m_bReadyToDetach)
    {
        // The base has had its turn and no tab drag was prepared, so a press beside the tabs goes
        // to the parent, with the point converted to the parent's coordinates.
        if (CWnd* pTarget = HitTestEmptyStrip(point))
        {
            CPoint ptTarget = point;
            MapWindowPoints(pTarget, &ptTarget, 1);
            pTarget->SendMessage(WM_LBUTTONDOWN, WPARAM(nFlags), MAKELPARAM(ptTarget.x, ptTarget.y));
        }
    }
}

void CZUVITabWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bTrackSplitter)
    {
        m_bTrackSplitter = FALSE;
        if (GetCapture() == this)
            ReleaseCapture();
        return;
    }
    if (m_bResize)
    {
        StopResizeDrag(TRUE);
        return;
    }
    if (m_bIsMDITab)
    {
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        // The release ends a tab drag only if this window still has the capture, the base prepared
        // the drag and the mouse went far enough; otherwise it counts as a click and activates the
        // page.
        if (GetCapture() == this && m_bReadyToDetach && tab_wnd_buttons::IsDragBeyondThreshold(m_ptStartDrag, ptScreen))
        {
            ReleaseCapture();
            m_bReadyToDetach = FALSE;
            if (CWnd* pParent = GetParent())
            {
                // Dropping the tab back on the strip cancels the move. The point sent on
                // completion is in this window's client coordinates, not the screen's.
                if (IsPtInTabArea(point))
                    pParent->SendMessage(RUVO_ON_CANCELTABMOVE);
                else
                    pParent->SendMessage(RUVO_ON_MOVETABCOMPLETE, WPARAM(this), MAKELPARAM(point.x, point.y));
            }
        }
        else if (CWnd* pClient = GetMDIClientArea(); pClient != nullptr && GetActiveWnd() != nullptr)
        {
            pClient->SendMessage(WM_MDIACTIVATE, WPARAM(GetActiveWnd()->GetSafeHwnd()));
        }
    }
    CZUVIBaseTabWnd::OnLButtonUp(nFlags, point);
}

void CZUVITabWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bTrackSplitter)
    {
        // The lower limit is the one below which RecalcSharedScrollBar drops the bar, so it cannot
        // be dragged out of existence. The upper one leaves 5 pixels for the tabs.
        const int nMin = 2 * ::GetSystemMetrics(SM_CXHSCROLL);
        const int nMax = m_nScrollBarRight - (m_rectTabsArea.left + 5) - m_rectTabSplitter.Width();
        // With the right end at 400 and the mouse at 250 the bar becomes 150 wide. The inner max
        // matters in a narrow window, because std::clamp needs a lower limit that does not exceed
        // the upper one.
        m_nHorzScrollWidth = std::clamp(m_nScrollBarRight - int(point.x), nMin, std::max(nMin, nMax));
        RecalcLayout();
        return;
    }
    if (m_bResize)
    {
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        const CSize size = m_rectResizeDrag.Size();
        if (m_nResizeMode == 1)
        {
            // Centres the bar on the mouse within the parent's limits: at x 500 a bar 5 wide
            // starts at 498. The limits must be at least as wide as the bar, or std::clamp has no
            // valid range.
            const int nLeft = std::clamp(int(ptScreen.x - size.cx / 2), int(m_rectResizeBounds.left),
                                         int(m_rectResizeBounds.right - size.cx));
            m_rectResizeDrag.left = nLeft;
            m_rectResizeDrag.right = nLeft + size.cx;
        }
        else
        {
            const int nTop = std::clamp(int(ptScreen.y - size.cy / 2), int(m_rectResizeBounds.top),
                                        int(m_rectResizeBounds.bottom - size.cy));
            m_rectResizeDrag.top = nTop;
            m_rectResizeDrag.bottom = nTop + size.cy;
        }
        ShowPlaceMarker(m_rectResizeDrag);
        return;
    }
    if (m_bIsMDITab && GetCapture() == this && m_bReadyToDetach)
    {
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        CWnd* pParent = GetParent();
        // A nonzero answer means that the parent has taken over the move, and the base does not
        // see it.
        if (tab_wnd_buttons::IsDragBeyondThreshold(m_ptStartDrag, ptScreen) && pParent != nullptr &&
            pParent->SendMessage(RUVO_ON_TABGROUPMOUSEMOVE, WPARAM(nFlags), MAKELPARAM(point.x, point.y)) != 0)
            return;
    }
    if (!m_bFlat)
    {
        CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
        m_bHighLightTabs = m_bStyle9 || pTheme->IsHighlightHotTabs();
        if (m_bStyle4)
            m_bHighLightTabs = pTheme->IsHotTabRedrawOnLeave();
    }
    CZUVIBaseTabWnd::OnMouseMove(nFlags, point);
}

void CZUVITabWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // A disabled button lets mouse messages through to this window, so a quick double click on a
    // scroll button at its end would otherwise count as one on the empty strip.
    if (CWnd* pChild = ChildWindowFromPoint(point);
        pChild != nullptr && pChild != this &&
        std::find(m_lstButtons.begin(), m_lstButtons.end(), pChild->GetSafeHwnd()) != m_lstButtons.end())
        return;
    if (CWnd* pTarget = HitTestEmptyStrip(point))
    {
        CPoint ptTarget = point;
        MapWindowPoints(pTarget, &ptTarget, 1);
        pTarget->SendMessage(WM_LBUTTONDBLCLK, WPARAM(nFlags), MAKELPARAM(ptTarget.x, ptTarget.y));
        return;
    }
    CZUVIBaseTabWnd::OnLButtonDblClk(nFlags, point);
}

void CZUVITabWnd::OnCancelMode()
{
    // FALSE drops the drag without telling the parent, so the group keeps its size.
    StopResizeDrag(FALSE);
    if (m_bTrackSplitter)
    {
        m_bTrackSplitter = FALSE;
        if (GetCapture() == this)
            ReleaseCapture();
    }
    // The two drags above have released the capture by now, so holding it here points to a tab
    // move that the parent must call off.
    if (m_bIsMDITab && GetCapture() == this)
    {
        if (CWnd* pParent = GetParent())
            pParent->SendMessage(RUVO_ON_CANCELTABMOVE);
    }
    CZUVIBaseTabWnd::OnCancelMode();
}

// Moves the close button that appears under the mouse from the tab just left, nPrevHot, to the one
// now highlighted.
void CZUVITabWnd::UpdateTabButtons(int nPrevHot)
{
    if (!HasTabCloseButtons())
        return;
    // Flat strips treat modes 1 to 3 alike and show the button on the active tab only;
    // RecalcTabRects lowers modes 2 and 3 in the same way.
    const int nMode = m_bFlat && m_nTabCloseButtonMode <= 3 ? 1 : m_nTabCloseButtonMode;
    if (CZUVITabInfo* pPrev = TabAt(nPrevHot))
    {
        pPrev->m_bCloseHot = pPrev->m_bClosePressed = FALSE;
        // The active tab keeps its close button when the mouse leaves, and so do all tabs in mode
        // 4.
        if (nMode >= 1 && nMode <= 3 && nPrevHot != m_iActiveTab)
        {
            pPrev->m_rectClose.SetRectEmpty();
            RedrawTab(nPrevHot);
        }
    }
    CZUVITabInfo* pHot = TabAt(m_iHighlighted);
    const BOOL bTrailingNewTab = pHot != nullptr && pHot->m_bIsNewTab && m_iHighlighted == GetTabsNum() - 1;
    if ((nMode == 2 || nMode == 3) && pHot != nullptr && !bTrailingNewTab)
    {
        RecalcCloseButtonRect(pHot);
        RedrawTab(m_iHighlighted);
    }
}

DROPEFFECT CZUVITabWnd::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (GetParent() == nullptr || !GetParent()->IsKindOf(RUNTIME_CLASS(CZUVIToolBar)))
        return DROPEFFECT_NONE;
    {
        // The carried button is only looked at: what it would register is dropped with it.
        const CZUVIToolbarButton::ImageRegistrationHold hold;
        // Only tells whether the data holds a toolbar button; the object made for the test is
        // deleted at once.
        if (std::unique_ptr<CZUVIToolbarButton>(CZUVIToolbarButton::CreateFromOleData(pDataObject)) == nullptr)
            return DROPEFFECT_NONE;
    }
    const int nTab = GetTabFromPoint(point);
    // Hovering over another tab during the drag brings its page forward, so the button can be
    // dropped there.
    if (nTab >= 0 && nTab != m_iActiveTab)
        ActivateByUser(nTab, FALSE);
    return (dwKeyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}
