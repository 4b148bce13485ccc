#pragma once
// The navigation toolbar of a tasks pane: Back, Forward, Home, a pages menu button that fills the
// rest of the row (it hides Close), and the buttons that make it up. Its commands go to the pane.

#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"

class CZUVITasksPane;
class CZUVITasksPaneHistoryButton;

class CZUVITasksPaneToolBar : public CZUVIToolBar
{
    DECLARE_SERIAL(CZUVITasksPaneToolBar)
public:
    CZUVITasksPaneToolBar() = default;

    void AdjustLayout() override;
    void RepositionButtons() override;
    BOOL GetCommandMessage(UINT nID, CString& strMessage) const override;
    virtual BOOL GetButtonTipText(CZUVIToolbarButton* pButton, CString& strText);
    BOOL QueryOwnerFrame(CZUVIToolbarButton* pButton, CString& strText) override
    {
        return GetButtonTipText(pButton, strText);
    }
    // Commands go to the owner (the pane), not to the frame.
    void RouteCommandsToOwner() { m_bRouteCommandsViaFrame = FALSE; }

    CZUVITasksPaneHistoryButton* m_pBtnBack = nullptr;
    CZUVITasksPaneHistoryButton* m_pBtnForward = nullptr;

protected:
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

class CZUVITasksPaneNavigateButton : public CZUVIToolbarButton
{
    DECLARE_SERIAL(CZUVITasksPaneNavigateButton)
public:
    CZUVITasksPaneNavigateButton() = default;
    CZUVITasksPaneNavigateButton(UINT uiID, int iImage, LPCTSTR lpszText);
};

class CZUVITasksPaneHistoryButton : public CZUVIToolbarMenuButton
{
    DECLARE_SERIAL(CZUVITasksPaneHistoryButton)
public:
    CZUVITasksPaneHistoryButton() = default;
    CZUVITasksPaneHistoryButton(UINT uiID, int iImage, LPCTSTR lpszText, BOOL bUserButton = FALSE);

    void OnChangeParent(CWnd* pWndParent) override;
    // The previous (Back) or next (Forward) page names, nearest first.
    void RebuildMenu();
    const CStringList& GetPageNames() const { return m_listPages; }

    CZUVITasksPane* m_pPane = nullptr;

protected:
    CStringList m_listPages{10};
};

class CZUVITasksPaneMenuButton : public CZUVIToolbarMenuButton
{
    DECLARE_SERIAL(CZUVITasksPaneMenuButton)
public:
    CZUVITasksPaneMenuButton() = default;
    // Shows its text (the active page's name) and no image.
    explicit CZUVITasksPaneMenuButton(HMENU hMenu);

    HMENU BuildMenu() const override;
    CZUVIPopupMenu* CreatePopupMenuObject() override;

    CZUVITasksPane* m_pPane = nullptr;
};
