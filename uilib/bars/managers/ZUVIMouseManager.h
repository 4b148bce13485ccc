#pragma once
// For each kind of view the application registers, the command a double click in it runs, and the
// customization sheet's Mouse page on which the user chooses it.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcList.h"
#include "platform/mfc/MfcMap.h"
#include "uilib/controls/lists/ZUVIListBox.h"
#include "uilib/controls/lists/ZUVIListCtrl.h"
#include "uilib/controls/propsheets/ZUVIPropertyPage.h"
#include "uilib/controls/basic/ZUVIStatic.h"

#include <map>

class CZUVIMouseManager : public CObject
{
    DECLARE_SERIAL(CZUVIMouseManager)

public:
    CZUVIMouseManager();
    ~CZUVIMouseManager() override;
    CZUVIMouseManager(const CZUVIMouseManager&) = delete;
    CZUVIMouseManager& operator=(const CZUVIMouseManager&) = delete;

    // Only the assignments are archived: a count, then each view id with its command. A damaged
    // archive changes nothing.
    void Serialize(CArchive& ar) override;

    // Registers a view by name with the icon resource shown for it (0 = none); a name registered
    // again takes the new id.
    void AddView(int nViewID, LPCTSTR lpszName, UINT uiIconID = 0);
    // 0 when the view has no command.
    UINT GetDoubleClickCommand(int nViewID) const;
    // 0 when the view has no icon.
    UINT GetViewIcon(int nViewID) const;
    // -1 for a name never registered.
    int GetViewIdByName(LPCTSTR lpszName) const;
    void GetViewNames(CStringList& names) const;
    // Command 0 removes the view's command.
    void SetCommandForDblClick(int nViewID, UINT nCommandID);

    BOOL LoadState(LPCTSTR lpszProfileName);
    BOOL SaveState(LPCTSTR lpszProfileName);

protected:
    std::map<CString, int> m_viewsByName;
    CMap<int, int, UINT, UINT> m_dblClickCommands;
    CMap<int, int, UINT, UINT> m_viewIcons;
};

// The application's mouse manager, or null.
extern CZUVIMouseManager* g_pMouseManager;

// The Mouse page: a view chosen in the list shows its command, and choosing another command or
// none changes the mouse manager at once.
class CZUVIMousePage : public CZUVIPropertyPage
{
    DECLARE_DYNAMIC(CZUVIMousePage)

public:
    CZUVIMousePage();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void FillViewList();
    // The view's command shown, or the list disabled when it has none.
    void ShowViewCommand();
    void EnableCommandList(BOOL bEnable);
    CString CommandPrompt(UINT nCommandID) const;

    afx_msg void OnViewChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnNoCommand();
    afx_msg void OnAssociate();
    afx_msg void OnSelChangeCommand();
    DECLARE_MESSAGE_MAP()

    CImageList m_viewImages;
    CZUVIListCtrl m_wndViews;
    CZUVIListBox m_wndCommands;
    CZUVIStatic m_wndDescription;
    CString m_strDescription;
    int m_nSelectedView = -1;
};
