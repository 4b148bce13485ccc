// Tasks pane: the active page and its back/forward history, the pages menu, the navigation toolbar,
// the tab strip of pages and the caption text.

#include "uilib/docking/taskspane/ZUVITasksPane.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/docking/panes/ZUVICaptionButton.h"
#include "uilib/docking/floating/ZUVIMultiMiniFrameWnd.h"
#include "uilib/docking/floating/ZUVITaskPaneMiniFrameWnd.h"

namespace tasks_pane_navigation
{
constexpr DWORD kToolBarStyle = 0x54402838;
constexpr UINT kToolBarId = 1;
constexpr UINT kTabWndId = 1;
constexpr int kTabLocationTop = 0;
// With position, size and z-order held, SWP_FRAMECHANGED leaves one effect: Windows recalculates
// the non-client area, where a caption lies. UpdateCaption uses it after changing the text.
constexpr UINT kFrameChanged = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;

// A string missing from the resources yields an empty text, not an error. Command IDs are passed
// here too, so each command used that way needs a string resource under its own number.
CString LoadText(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}
}  // namespace tasks_pane_navigation

// --- the history --------------------------------------------------------------------------------------

void CZUVITasksPane::PushHistory(int nPage)
{
    // m_nActivePage is a position in m_arrHistory, and the entry found there is the page index.
    // The history must therefore hold at least one entry before this is called. Asking for the
    // current page adds nothing.
    if (m_arrHistory[size_t(m_nActivePage)] == nPage)
        return;
    // A new visit cuts off whatever could still be reached with Forward. With history {0, 2, 1}
    // and position 0, pushing page 3 leaves {0, 3}. The position stays 0 here; SetActivePage moves
    // it to the new entry.
    m_arrHistory.resize(size_t(m_nActivePage) + 1);
    if (int(m_arrHistory.size()) >= HistoryLimit)
    {
        // Dropping the oldest entry shifts the rest down by one, so the position has to follow or
        // it would point at the wrong page.
        m_arrHistory.erase(m_arrHistory.begin());
        m_nActivePage = std::max(0, m_nActivePage - 1);
    }
    m_arrHistory.push_back(nPage);
}

void CZUVITasksPane::SetActivePage(int nPage)
{
    // Pages are addressed by position; an index outside them would leave the pane on no page.
    if (nPage < 0 || (nPage >= GetPagesCount() && GetPagesCount() > 0) || GetActivePageIndex() == nPage)
        return;
    PushHistory(nPage);
    // Read after PushHistory, not before: when the history is full, the push moves m_nActivePage
    // down, and an earlier copy would name the wrong entry as the old one.
    const int nOld = m_nActivePage;
    m_nActivePage = int(m_arrHistory.size()) - 1;
    ChangeActivePage(m_nActivePage, nOld);
}

void CZUVITasksPane::GoBack()
{
    if (m_nActivePage <= 0)
        return;
    // The entry being left stays in the history, which is what lets GoForward return to it.
    // ChangeActivePage expects the position to be moved already and gets the old one as its second
    // argument.
    --m_nActivePage;
    ChangeActivePage(m_nActivePage, m_nActivePage + 1);
}

void CZUVITasksPane::GoForward()
{
    if (m_nActivePage >= int(m_arrHistory.size()) - 1)
        return;
    ++m_nActivePage;
    ChangeActivePage(m_nActivePage, m_nActivePage - 1);
}

// Home counts as a new visit and does not rewind. From {0, 1, 2} at position 1 it gives {0, 1, 0}
// with position 2, so Back leads to page 1 again, while page 2 is no longer reachable with
// Forward.
void CZUVITasksPane::GoHome()
{
    if (GetActivePageIndex() != 0)
        SetActivePage(0);
}

// Brings the pane in line with a position the caller has already stored in m_nActivePage. Both
// arguments are positions in the history, not page indexes; one outside the history throws.
void CZUVITasksPane::ChangeActivePage(int nNewPos, int nOldPos)
{
    const int nEntries = int(m_arrHistory.size());
    if (nNewPos < 0 || nNewPos >= nEntries || nOldPos < 0 || nOldPos >= nEntries)
        AfxThrowInvalidArgException();
    const int nNewPage = m_arrHistory[size_t(nNewPos)];
    const int nOldPage = m_arrHistory[size_t(nOldPos)];
    if (nNewPage == nOldPage)
        return;
    // Before the window exists there is nothing to hide, lay out or repaint, so just the
    // notification and the navigation state are handled.
    if (GetSafeHwnd() == nullptr)
    {
        OnActivePageChanged();
        UpdateNavigationState();
        return;
    }
    // Windows hosted by tasks of the old page are real child windows. Unless hidden here, they
    // would stay visible over the new page.
    HideHostedWindows(GetPage(nOldPage));
    UpdateCaption();
    OnActivePageChanged();
    UpdateNavigationState();
    m_nScrollPos = 0;
    const BOOL bHadFocus = m_pFocusedTask != nullptr || m_pFocusedCaption != nullptr;
    // These pointers refer to items of the page being left, so they are cleared before the layout
    // and painting of the new one. Whether an item had the focus is noted first, so that the focus
    // can move to the new page.
    m_pHotTask = m_pClickedTask = nullptr;
    m_pHotCaption = m_pClickedCaption = nullptr;
    if (bHadFocus)
        FocusFirstItem();
    RecalcPaneLayout(TRUE, TRUE);
    // Keeps the tab strip in step when the change came from elsewhere. Should the strip report
    // this selection back, SetActivePage finds the page already active and returns, so the two do
    // not call each other endlessly. The count is tested because the strip may hold fewer tabs
    // than there are pages.
    if (m_wndTabs.GetSafeHwnd() != nullptr && nNewPage < m_wndTabs.GetTabsNum())
        m_wndTabs.SetActiveTab(nNewPage);
}

// Lists the nearest page first. OnBack relies on this order to turn a menu position into a history
// position, so the two must change together.
void CZUVITasksPane::GetPreviousPages(CStringList& lstNames) const
{
    lstNames.RemoveAll();
    for (int i = m_nActivePage - 1; i >= 0; --i)
        lstNames.AddTail(GetPageName(m_arrHistory[size_t(i)]));
}

// Starts with the entry right after the current one, the order OnForward counts in.
void CZUVITasksPane::GetNextPages(CStringList& lstNames) const
{
    lstNames.RemoveAll();
    for (int i = m_nActivePage + 1; i < int(m_arrHistory.size()); ++i)
        lstNames.AddTail(GetPageName(m_arrHistory[size_t(i)]));
}

HMENU CZUVITasksPane::BuildPagesMenu() const
{
    HMENU hMenu = ::CreatePopupMenu();
    // All items carry the same command ID, so a choice is told by its position alone. Items must
    // stay in page order, without separators or extra entries, because callers use that position
    // as the page index.
    for (const CZUVITasksPanePage* pPage : m_lstPages)
        ::AppendMenuW(hMenu, MF_STRING, CmdOtherPages, pPage->m_strName);
    ::CheckMenuItem(hMenu, UINT(GetActivePageIndex()), MF_BYPOSITION | MF_CHECKED);
    // The caller owns the returned handle. UpdateNavigationState hands it to m_menuPages.
    return hMenu;
}

void CZUVITasksPane::UpdateNavigationState()
{
    // The old menu is destroyed before the new one is attached; attaching over it would lose the
    // handle and leak the menu.
    m_menuPages.DestroyMenu();
    m_menuPages.Attach(BuildPagesMenu());
    // The history buttons exist just when the toolbar was built with drop-down buttons, hence the
    // null test.
    for (CZUVITasksPaneHistoryButton* pButton : {m_wndToolBar.m_pBtnBack, m_wndToolBar.m_pBtnForward})
        if (pButton != nullptr)
            pButton->RebuildMenu();
    EnableCaptionButton(HitBack, m_nActivePage > 0);
    EnableCaptionButton(HitForward, m_nActivePage < int(m_arrHistory.size()) - 1);
}

void CZUVITasksPane::OnCaptionButton(UINT nHit)
{
    switch (nHit)
    {
    case HitBack:
        GoBack();
        break;
    case HitForward:
        GoForward();
        break;
    case HitPagesMenu:
    {
        // While this flag is set, the press and release handlers below ignore the mouse, so a
        // click made while the menu is open cannot start a second caption action.
        const CZUVIScopedValue menuOpen(m_bCaptionMenuOpen, TRUE);
        ShowPagesMenu(DYNAMIC_DOWNCAST(CZUVICaptionMenuButton, FindCaptionButton(HitPagesMenu)), this);
        break;
    }
    default:
        break;
    }
}

void CZUVITasksPane::ShowPagesMenu(CZUVICaptionMenuButton* pButton, CWnd* pOwner)
{
    // The cast in OnCaptionButton gives null when the button is absent or of another class.
    if (pButton == nullptr)
        return;
    pButton->ShowMenu(m_menuPages.GetSafeHmenu(), pOwner);
    const int nChosen = CZUVIPopupMenuBar::GetLastCommandIndex();
    // The last command index may be left over from another menu, so it counts only if this
    // button's menu returned a result. The page changes after ShowMenu has returned, since the
    // change destroys and rebuilds the menu being shown.
    if (pButton->m_nMenuResult != 0 && nChosen >= 0)
        SetActivePage(nChosen);
}

CZUVIMiniFrameWnd* CZUVITasksPane::CreateFloatingFrame(CRect rectFloat)
{
    // The frame class must be set before the base class creates the frame. The choice also matters
    // later: NeedsNavigationToolBar asks for a toolbar in a floating frame that is not a
    // CZUVITaskPaneMiniFrameWnd.
    SetFloatingFrameClass((GetBarStyle() & StyleFloatMulti) != 0 ? RUNTIME_CLASS(CZUVIMultiMiniFrameWnd)
                                                                 : RUNTIME_CLASS(CZUVITaskPaneMiniFrameWnd));
    return CZUVIDockingControlBar::CreateFloatingFrame(rectFloat);
}

void CZUVITasksPane::SetCaptionButtons()
{
    CZUVIDockingControlBar::SetCaptionButtons();
    // DrawCaptionButtons and OnReleaseCaptionButton recognise these three by the range HitBack to
    // HitPagesMenu. Those codes must stay in this order, with no foreign code between them.
    m_captionButtons.push_back(std::make_unique<CZUVICaptionButton>(HitBack, 1));
    m_captionButtons.push_back(std::make_unique<CZUVICaptionButton>(HitForward, 1));
    auto pMenu = std::make_unique<CZUVICaptionMenuButton>(HitPagesMenu);
    pMenu->m_bOSMenu = FALSE;
    m_captionButtons.push_back(std::move(pMenu));
}

void CZUVITasksPane::DrawCaptionButtons(CDC* pDC, CRect rectCaption)
{
    // With fewer than two pages there is nowhere to navigate, and a permanent toolbar or the tabs
    // already offer the same commands.
    const BOOL bHide = GetPagesCount() < 2 || m_bAlwaysShowToolBar || m_bTabPages;
    for (const auto& pButton : m_captionButtons)
    {
        const UINT nHit = pButton->GetHit();
        if (nHit < HitBack || nHit > HitPagesMenu)
            continue;
        // Hiding is only added here, so a button hidden for another reason stays hidden. The flags
        // are set before the base class draws, as it draws from them.
        pButton->m_bHidden = pButton->m_bHidden || bHide;
        if (nHit == HitBack)
            pButton->m_bEnabled = m_nActivePage > 0;
        else if (nHit == HitForward)
            pButton->m_bEnabled = m_nActivePage < int(m_arrHistory.size()) - 1;
    }
    CZUVIDockingControlBar::DrawCaptionButtons(pDC, rectCaption);
}

void CZUVITasksPane::OnPressCaptionButton(CPoint ptScreen)
{
    if (!m_bCaptionMenuOpen)
        CZUVIDockingControlBar::OnPressCaptionButton(ptScreen);
}

void CZUVITasksPane::OnReleaseCaptionButton(CPoint ptScreen)
{
    if (m_bCaptionMenuOpen)
        return;
    // The docking pane knows close, pin and maximize; the pane's own buttons act here.
    const UINT nPressed = UINT(m_nPressedHit);
    CZUVICaptionButton* pPressed = FindCaptionButton(nPressed);
    // Worked out before the base class handles the release, because that may reset the pressed
    // state. The mouse must be released over the button it was pressed on; letting go elsewhere
    // cancels the click.
    const BOOL bOwn = nPressed >= HitBack && nPressed <= HitPagesMenu && pPressed != nullptr &&
                      CaptionButtonFromPoint(ptScreen) == pPressed;
    CZUVIDockingControlBar::OnReleaseCaptionButton(ptScreen);
    if (bOwn)
        OnCaptionButton(nPressed);
}

// --- commands -----------------------------------------------------------------------------------------

void CZUVITasksPane::OnBack()
{
    const CZUVITasksPaneHistoryButton* pButton = m_bHistoryMenuButtons ? m_wndToolBar.m_pBtnBack : nullptr;
    const int n = CZUVIPopupMenuBar::GetLastCommandIndex();
    // A choice from the drop-down list jumps several steps at once. Item 0 is the nearest page, so
    // with position 3 and item 1 the new position is 3 - 1 - 1 = 1. A click beside the arrow or an
    // index out of range falls through to a single step.
    if (pButton != nullptr && pButton->IsClickedOnArrow() && n >= 0 && n < m_nActivePage)
    {
        const int nOld = m_nActivePage;
        m_nActivePage = nOld - n - 1;
        ChangeActivePage(m_nActivePage, nOld);
        return;
    }
    GoBack();
}

void CZUVITasksPane::OnForward()
{
    const CZUVITasksPaneHistoryButton* pButton = m_bHistoryMenuButtons ? m_wndToolBar.m_pBtnForward : nullptr;
    const int n = CZUVIPopupMenuBar::GetLastCommandIndex();
    // Mirrors OnBack. With 5 entries and position 1, items 0 to 2 are valid, and item 2 leads to
    // position 1 + 2 + 1 = 4, the last one.
    if (pButton != nullptr && pButton->IsClickedOnArrow() && n >= 0 && n < int(m_arrHistory.size()) - m_nActivePage - 1)
    {
        const int nOld = m_nActivePage;
        m_nActivePage = nOld + n + 1;
        ChangeActivePage(m_nActivePage, nOld);
        return;
    }
    GoForward();
}

void CZUVITasksPane::OnHome()
{
    GoHome();
}

void CZUVITasksPane::OnCloseCommand()
{
    CloseBar();
}

void CZUVITasksPane::OnOtherPages()
{
    // The menu position is the page index, as laid down in BuildPagesMenu. A negative index,
    // meaning no choice, is turned away by SetActivePage.
    SetActivePage(CZUVIPopupMenuBar::GetLastCommandIndex());
}

void CZUVITasksPane::OnUpdateBack(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_nActivePage > 0);
}

void CZUVITasksPane::OnUpdateForward(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_nActivePage < int(m_arrHistory.size()) - 1);
}

void CZUVITasksPane::OnUpdateClose(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CanBeClosed());
}

LRESULT CZUVITasksPane::OnChangeActiveTab(WPARAM wParam, LPARAM lParam)
{
    // The pane's own strip is its only child tab window; it may send without naming itself.
    const HWND hSender = reinterpret_cast<HWND>(lParam);
    // The sender may be given as nothing, as a window handle or as a CWnd pointer. The pointer is
    // merely compared, not followed, so a handle in lParam does no harm.
    const BOOL bOwnStrip =
        lParam == 0 || hSender == m_wndTabs.GetSafeHwnd() || reinterpret_cast<CWnd*>(lParam) == &m_wndTabs;
    // The tab index serves as the page index because FillTabWindow adds the tabs in page order.
    if (bOwnStrip && int(wParam) >= 0)
        SetActivePage(int(wParam));
    return 0;
}

BOOL CZUVITasksPane::OnNeedTipText(UINT nID, NMHDR* pNMH, LRESULT* pResult)
{
    const CToolTipCtrl* pToolTip = GetCaptionToolTip();
    if (pToolTip == nullptr || pNMH->hwndFrom != pToolTip->GetSafeHwnd())
        return CZUVIDockingControlBar::OnNeedTipText(nID, pNMH, pResult);
    auto* pInfo = reinterpret_cast<NMTTDISPINFOW*>(pNMH);
    // The tooltip reads the text through a pointer after this method has returned, so the string
    // must outlive the call. The next tip overwrites it.
    static CString s_strTip;
    UINT nText = 0;
    switch (pNMH->idFrom)
    {
    case 4:
        nText = CmdBack;
        break;
    case 5:
        nText = CmdForward;
        break;
    case 6:
        nText = CmdOtherPages;
        break;
    default:
        return CZUVIDockingControlBar::OnNeedTipText(nID, pNMH, pResult);
    }
    // The command ID chosen above doubles as the ID of the tip's string resource.
    s_strTip = tasks_pane_navigation::LoadText(nText);
    pInfo->lpszText = const_cast<LPWSTR>(s_strTip.GetString());
    *pResult = 0;
    return TRUE;
}

// --- the caption and where the navigation shows -------------------------------------------------------

BOOL CZUVITasksPane::NeedsNavigationToolBar() const
{
    if (GetSafeHwnd() == nullptr)
        return FALSE;
    // In a tabbed group, or floating in a frame that is not a CZUVITaskPaneMiniFrameWnd, the pane
    // needs its own toolbar for navigation. Docked and untabbed it does not.
    if (IsTabbed())
        return TRUE;
    const CZUVIMiniFrameWnd* pMiniFrame = GetParentMiniFrame();
    return pMiniFrame != nullptr && !IsDocked() && !pMiniFrame->IsKindOf(RUNTIME_CLASS(CZUVITaskPaneMiniFrameWnd));
}

BOOL CZUVITasksPane::IsToolBarShown() const
{
    return GetPagesCount() > 1 && (m_bAlwaysShowToolBar || NeedsNavigationToolBar());
}

void CZUVITasksPane::UpdateCaption()
{
    if (IsToolBox() || GetSafeHwnd() == nullptr)
        return;
    const CZUVITasksPanePage* pPage = GetActivePage();
    const BOOL bPaneCaption = m_bAlwaysShowToolBar || NeedsNavigationToolBar() || GetPagesCount() > 1;
    // The page name stands in for the pane's caption just when the pane has a single page and no
    // navigation toolbar. Otherwise the pane's own caption is shown, and the page name appears on
    // the toolbar's menu button.
    const CString strText = bPaneCaption || pPage == nullptr ? m_strCaption : pPage->m_strName;
    const CString strCaption = m_strCaption;
    CWnd::SetWindowText(strText);
    // WM_SETTEXT copied the text into the caption; the pane's own caption stays.
    m_strCaption = strCaption;
    if (m_wndToolBar.GetSafeHwnd() != nullptr && pPage != nullptr)
        for (int i = 0; i < m_wndToolBar.GetButtonCount(); ++i)
            if (auto* pButton = DYNAMIC_DOWNCAST(CZUVITasksPaneMenuButton, m_wndToolBar.GetButton(i)))
                pButton->m_strText = pPage->m_strName;
    // When the pane floats, the mini frame is refreshed in its place.
    CWnd* pMiniFrame = IsDocked() ? nullptr : GetParentMiniFrame();
    (pMiniFrame != nullptr ? pMiniFrame : this)
        ->SetWindowPos(nullptr, 0, 0, 0, 0, tasks_pane_navigation::kFrameChanged);
}

// --- the navigation toolbar -----------------------------------------------------------------------------

CSize CZUVITasksPane::NavigationImageSize() const
{
    CSize sizeImage(16, 16);
    CWindowDC dc(nullptr);
    // Displays with fewer than 16 bits per pixel get the smaller images. A custom size replaces
    // either one, but only together with a custom image resource.
    if (dc.GetDeviceCaps(BITSPIXEL) < 16)
        sizeImage = CSize(12, 12);
    if (m_uiToolbarResID != 0 && (m_sizeToolbarImage.cx != 0 || m_sizeToolbarImage.cy != 0))
        sizeImage = m_sizeToolbarImage;
    return sizeImage;
}

BOOL CZUVITasksPane::CreateNavigationToolBar()
{
    using tasks_pane_navigation::LoadText;
    if (GetSafeHwnd() == nullptr ||
        !m_wndToolBar.Create(this, tasks_pane_navigation::kToolBarStyle, tasks_pane_navigation::kToolBarId))
        return FALSE;
    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() & ~CZUVIBaseControlBar::StyleGripper);
    m_wndToolBar.SetWindowText(L"TasksPane toolbar");
    m_wndToolBar.SetOwner(this);
    // SWP_NOZORDER is left out on purpose of the call: a null insert-after handle means HWND_TOP,
    // so the toolbar rises above its sibling windows.
    m_wndToolBar.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    m_wndToolBar.RouteCommandsToOwner();

    const CSize sizeImage = NavigationImageSize();
    // The default button leaves 4 units around the image, so a 16 by 16 image gives a 24 by 24
    // button. Both sizes are scaled for the DPI afterwards.
    CSize sizeButton = sizeImage + CSize(8, 8);
    const BOOL bCustomImages = m_uiToolbarResID != 0 && (m_sizeToolbarImage.cx != 0 || m_sizeToolbarImage.cy != 0);
    if (bCustomImages && (m_sizeToolbarButton.cx != 0 || m_sizeToolbarButton.cy != 0))
        sizeButton = m_sizeToolbarButton;
    m_wndToolBar.SetBarSizes(ZUVIGlobalUtils.ScaleForDpi(sizeButton), ZUVIGlobalUtils.ScaleForDpi(sizeImage), TRUE);
    // Without a custom resource the image is either 16 or 12 wide, so testing for 16 is enough to
    // pick the matching bitmap. A custom bitmap must hold its images in the order used below:
    // back, forward, home, close.
    const UINT uiImages = m_uiToolbarResID != 0 ? m_uiToolbarResID
                          : sizeImage.cx == 16  ? UINT(IDB_ZUVI_TASKS_NAVIGATION_16)
                                                : UINT(IDB_ZUVI_TASKS_NAVIGATION_12);
    m_wndToolBar.LoadBitmapSet(uiImages, 0, 0, TRUE);
    m_wndToolBar.RemoveAllButtons();

    auto append = [this](CZUVIToolbarButton* pButton)
    {
        if (m_wndToolBar.InsertButton(pButton) < 0)
        {
            delete pButton;
            return FALSE;
        }
        return TRUE;
    };
    if (m_bHistoryMenuButtons)
    {
        m_wndToolBar.m_pBtnBack = new CZUVITasksPaneHistoryButton(CmdBack, 0, LoadText(CmdBack));
        m_wndToolBar.m_pBtnForward = new CZUVITasksPaneHistoryButton(CmdForward, 1, LoadText(CmdForward));
        for (CZUVITasksPaneHistoryButton* pButton : {m_wndToolBar.m_pBtnBack, m_wndToolBar.m_pBtnForward})
            if (append(pButton))
                pButton->OnChangeParent(this);
    }
    else
    {
        append(new CZUVITasksPaneNavigateButton(CmdBack, 0, LoadText(CmdBack)));
        append(new CZUVITasksPaneNavigateButton(CmdForward, 1, LoadText(CmdForward)));
    }
    append(new CZUVITasksPaneNavigateButton(CmdHome, 2, LoadText(CmdHome)));
    m_wndToolBar.InsertSeparator();

    auto* pMenuButton = new CZUVITasksPaneMenuButton(m_menuPages.GetSafeHmenu());
    // A placeholder until UpdateCaption replaces it with the name of the active page.
    pMenuButton->m_strText = LoadText(IDS_ZUVI_TASKS_PANE);
    // A refused button has already been deleted by append, so the pointer is used further only on
    // success.
    if (append(pMenuButton))
    {
        pMenuButton->m_pPane = this;
        pMenuButton->OnChangeParent(this);
    }
    append(new CZUVITasksPaneNavigateButton(CmdClose, 3, LoadText(CmdClose)));
    // Runs last because it fills the menus of the history buttons, which must exist by then.
    UpdateNavigationState();
    return TRUE;
}

// --- the tab strip of pages -----------------------------------------------------------------------------

BOOL CZUVITasksPane::CreateTabWindow()
{
    if (GetSafeHwnd() == nullptr)
        return FALSE;
    // Every tab's window is the pane itself: the strip must never move, hide or destroy it.
    m_wndTabs.SetResizePageWindows(FALSE);
    m_wndTabs.EnableAutoDestroy(FALSE);
    m_wndTabs.SetHideInactiveWindow(FALSE);
    // Tabs stand for pages by their place: the user may not reorder them.
    m_wndTabs.EnableTabReorder(FALSE);
    m_wndTabs.SetTabBorderSize(0, TRUE);
    m_wndTabs.AutoHideScrollButtons(TRUE);
    if (!m_wndTabs.Create(CZUVITabWnd::STYLE_INDICATOR_BAND, CRect(), this, tasks_pane_navigation::kTabWndId,
                          tasks_pane_navigation::kTabLocationTop))
        return FALSE;
    // The strip starts hidden and with an empty rectangle; nothing in this method places or shows
    // it.
    m_wndTabs.ShowWindow(SW_HIDE);
    m_wndTabs.SetWindowText(L"TasksPane TabControl");
    FillTabWindow();
    return TRUE;
}

void CZUVITasksPane::FillTabWindow()
{
    if (m_wndTabs.GetSafeHwnd() == nullptr)
        return;
    m_wndTabs.RemoveAllTabs();
    // Page order fixes both the tab index and the image index, and UINT(-1) stands for no image.
    // The strip is refilled from scratch, so the active tab has to be set again afterwards.
    for (int nPage = 0; nPage < GetPagesCount(); ++nPage)
        m_wndTabs.AddTab(this, GetPageName(nPage), m_bTabImages ? UINT(nPage) : UINT(-1));
    if (GetActivePageIndex() < m_wndTabs.GetTabsNum())
        m_wndTabs.SetActiveTab(GetActivePageIndex());
}
