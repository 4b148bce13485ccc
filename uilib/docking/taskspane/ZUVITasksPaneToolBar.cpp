/*
 * Lays out a tasks pane's navigation row, refreshes its buttons' state on idle, and supplies their
 * tooltips and drop-down menus. RepositionButtons lets the base class place the buttons and then
 * stretches the pages button, while AdjustLayout makes the parent pane lay itself out again. The
 * history and pages buttons take their menu contents from the pane through a pointer of their own,
 * so that pointer must be set before they can offer any page.
 */
#include "uilib/docking/taskspane/ZUVITasksPaneToolBar.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/docking/taskspane/ZUVITasksPane.h"

IMPLEMENT_SERIAL(CZUVITasksPaneToolBar, CZUVIToolBar, 1)
IMPLEMENT_SERIAL(CZUVITasksPaneNavigateButton, CZUVIToolbarButton, 1)
IMPLEMENT_SERIAL(CZUVITasksPaneHistoryButton, CZUVIToolbarMenuButton, 1)
IMPLEMENT_SERIAL(CZUVITasksPaneMenuButton, CZUVIToolbarMenuButton, 1)

BEGIN_MESSAGE_MAP(CZUVITasksPaneToolBar, CZUVIToolBar)
ON_MESSAGE(WM_IDLEUPDATECMDUI, &CZUVITasksPaneToolBar::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

namespace tasks_pane_toolbar
{
// Close has no class of its own: it is the navigate button with this image, so a second navigate
// button using image 3 would be taken for it.
constexpr int kCloseImage = 3;
}

// The pane is no frame: the buttons ask it (their command target) one by one.
LRESULT CZUVITasksPaneToolBar::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    if ((GetStyle() & WS_VISIBLE) == 0)
        return 0;
    for (int nIndex = 0; nIndex < GetButtonCount(); ++nIndex)
        UpdateButtonCmdUI(nIndex);
    return 0;
}

void CZUVITasksPaneToolBar::AdjustLayout()
{
    CZUVIToolBar::AdjustLayout();
    if (auto* pPane = DYNAMIC_DOWNCAST(CZUVITasksPane, GetParent()))
        pPane->RecalcPaneLayout(TRUE, TRUE);
}

void CZUVITasksPaneToolBar::RepositionButtons()
{
    CZUVIToolBar::RepositionButtons();
    CZUVIToolbarButton* pClose = nullptr;
    CZUVIToolbarButton* pMenu = nullptr;
    for (int i = 0; i < GetButtonCount(); ++i)
    {
        CZUVIToolbarButton* pButton = GetButton(i);
        if (pButton->IsKindOf(RUNTIME_CLASS(CZUVITasksPaneNavigateButton)) &&
            pButton->GetActiveImage() == tasks_pane_toolbar::kCloseImage)
            pClose = pButton;
        else if (pButton->IsKindOf(RUNTIME_CLASS(CZUVITasksPaneMenuButton)))
            pMenu = pButton;
    }
    if (pMenu != nullptr)
    {
        // The pages button fills the rest of the row; Close gives way to it.
        CRect rectClient;
        GetClientRect(rectClient);
        CRect rect = pMenu->Rect();
        // One pixel stays free at the right edge, but the button is at least three times as wide
        // as it is high. With left 60 and height 22, a client right of 200 gives 199, while 100
        // gives 126, past the edge.
        rect.right = std::max<int>(rectClient.right - 1, rect.left + 3 * rect.Height());
        pMenu->SetRect(rect);
        if (pClose != nullptr && !pClose->IsHiddenByLayout())
        {
            pClose->SetHiddenByLayout(TRUE);
            pClose->SetVisible(FALSE);
        }
    }
    RebuildTooltips(TRUE);
}

BOOL CZUVITasksPaneToolBar::GetCommandMessage(UINT nID, CString& strMessage) const
{
    // These three get no message text, not even one the base class could find.
    if (nID == CZUVITasksPane::CmdBack || nID == CZUVITasksPane::CmdForward || nID == CZUVITasksPane::CmdHome)
        return FALSE;
    return CZUVIToolBar::GetCommandMessage(nID, strMessage);
}

BOOL CZUVITasksPaneToolBar::GetButtonTipText(CZUVIToolbarButton* pButton, CString& strText)
{
    if (pButton == nullptr)
        return FALSE;
    // The button's own text is the active page's name, so the tip comes from a string resource
    // that shares its id with the command; the result is FALSE when that string is missing.
    if (pButton->IsKindOf(RUNTIME_CLASS(CZUVITasksPaneMenuButton)))
        return strText.LoadString(CZUVITasksPane::CmdOtherPages);
    if (pButton->IsKindOf(RUNTIME_CLASS(CZUVITasksPaneNavigateButton)) ||
        pButton->IsKindOf(RUNTIME_CLASS(CZUVITasksPaneHistoryButton)))
    {
        strText = pButton->m_strText;
        return TRUE;
    }
    return FALSE;
}

// --- the buttons ----------------------------------------------------------------------------------------

CZUVITasksPaneNavigateButton::CZUVITasksPaneNavigateButton(UINT uiID, int iImage, LPCTSTR lpszText)
    : CZUVIToolbarButton(uiID, iImage, lpszText, FALSE, TRUE)
{
}

CZUVITasksPaneHistoryButton::CZUVITasksPaneHistoryButton(UINT uiID, int iImage, LPCTSTR lpszText, BOOL bUserButton)
{
    m_nID = uiID;
    m_bUserButton = bUserButton;
    SetImage(iImage);
    m_strText = lpszText;
    // The button starts with an empty menu; RebuildMenu supplies the entries.
    HMENU hEmpty = ::CreatePopupMenu();
    LoadFromMenu(hEmpty);
    ::DestroyMenu(hEmpty);
    m_bDrawDownArrow = TRUE;
}

// Only a tasks pane as the direct parent sets m_pPane; any other parent, null included, leaves the
// pointer as it was.
void CZUVITasksPaneHistoryButton::OnChangeParent(CWnd* pWndParent)
{
    CZUVIToolbarMenuButton::OnChangeParent(pWndParent);
    if (auto* pPane = DYNAMIC_DOWNCAST(CZUVITasksPane, pWndParent))
        m_pPane = pPane;
}

// Each entry carries the button's own command id, so pages differ by their place in the list, not
// by id; m_listPages keeps the names in menu order for GetPageNames. Without a pane the old menu
// stays.
void CZUVITasksPaneHistoryButton::RebuildMenu()
{
    if (m_pPane == nullptr)
        return;
    if (m_nID == CZUVITasksPane::CmdBack)
        m_pPane->GetPreviousPages(m_listPages);
    else
        m_pPane->GetNextPages(m_listPages);
    HMENU hMenu = ::CreatePopupMenu();
    for (POSITION pos = m_listPages.GetHeadPosition(); pos != nullptr;)
        ::AppendMenuW(hMenu, MF_STRING, m_nID, m_listPages.GetNext(pos));
    LoadFromMenu(hMenu);
    ::DestroyMenu(hMenu);
}

CZUVITasksPaneMenuButton::CZUVITasksPaneMenuButton(HMENU hMenu) : CZUVIToolbarMenuButton(UINT(-1), hMenu, -1)
{
    m_bText = TRUE;
    m_bImage = FALSE;
    m_bLocked = TRUE;
}

HMENU CZUVITasksPaneMenuButton::BuildMenu() const
{
    return m_pPane != nullptr ? m_pPane->BuildPagesMenu() : nullptr;
}

CZUVIPopupMenu* CZUVITasksPaneMenuButton::CreatePopupMenuObject()
{
    auto* pPopup = new CZUVIPopupMenu;
    // A long list of pages scrolls instead of running off the screen.
    pPopup->EnableScrollBar(TRUE);
    return pPopup;
}
