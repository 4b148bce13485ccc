#pragma once
// The customization sheet's "Menu" page: chooses which frame menu the menu bar shows while the
// user edits it (and resets it to its resource), opens a named context menu as a floating popup
// to edit by dragging commands into it (and resets it), and sets the menu animation and shadows.
// Edited menus are kept per menu handle in the menu hash.

#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/edits/ZUVIComboBox.h"
#include "uilib/controls/basic/ZUVIGroup.h"
#include "uilib/controls/propsheets/ZUVIPropertyPage.h"
#include "uilib/controls/basic/ZUVIStatic.h"

class CDocTemplate;
class CMultiDocTemplate;
class CFrameWnd;
class CZUVIMenuBar;
class CZUVIPopupMenu;

class CZUVIMenuPage : public CZUVIPropertyPage
{
    DECLARE_DYNAMIC(CZUVIMenuPage)

public:
    explicit CZUVIMenuPage(CFrameWnd* pParentFrame = nullptr, BOOL bAutoSet = FALSE);

    // Selects the item of the template (null: the default menu) and shows its menu; without
    // bKeepShown the menu shown now is not saved. FALSE when the template is not listed.
    BOOL SelectFrameMenu(CDocTemplate* pTemplate, BOOL bKeepShown);
    // The edited context popup closes: it is saved and the first context item selected again.
    void CloseContextMenu();
    // Keeps the popup's position for the next one and its items in the menu hash.
    void SaveContextMenu();
    // The bar replaced a frame menu it loaded afresh (and destroyed the old one): the menus the
    // page remembers follow.
    void OnFrameMenuReplaced(HMENU hOld, HMENU hNew);

    // The open context popup, null once its window is gone.
    CZUVIPopupMenu* GetContextPopup() const;
    CZUVIMenuBar* GetMenuBar() const { return m_pMenuBar; }

    // Where the next context popup opens (screen), shared by every page.
    static CPoint s_ptContextMenu;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    // --- initialisation steps ---
    CZUVIMenuBar* FindMenuBar() const;
    void ListFrameMenus();
    void ListContextMenus();
    void HideUnofferedOptions();

    // --- frame menus ---
    void SaveShownMenu();
    void ShowSelectedFrameMenu();
    CMultiDocTemplate* SelectedTemplate() const;
    void ResetTemplateMenu(CMultiDocTemplate& docTemplate);
    void ResetDefaultMenu();
    void TellFrameMenuReset(UINT uiResId);
    int AskResetMenu(const CString& strName);

    // --- context menus ---
    void CloseContextPopup();
    BOOL OpenContextPopup(const CString& strName);
    CString SelectedContextName() const;

    afx_msg void OnSelChangeFrameMenu();
    afx_msg void OnSelChangeContextMenu();
    afx_msg void OnResetContextMenu();
    afx_msg void OnResetFrameMenu();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CZUVIStatic m_wndAnimationLabel;
    CZUVIComboBox m_wndAnimation;
    CZUVIButton m_wndShadows;
    CZUVIGroup m_wndContextGroup;
    CZUVIStatic m_wndContextHint;
    CZUVIButton m_wndResetContext;
    CZUVIStatic m_wndContextLabel;
    CZUVIComboBox m_wndContextMenus;
    CZUVIStatic m_wndIcon;
    CZUVIComboBox m_wndFrameMenus;
    CString m_strDescription;
    int m_nAnimationIndex;
    int m_bShadows;
    CZUVIMenuBar* m_pMenuBar = nullptr;
    HMENU m_hMenuAtOpening = nullptr;
    HMENU m_hMenuShown = nullptr;
    CZUVIPopupMenu* m_pContextPopup = nullptr;
    HWND m_hWndContextPopup = nullptr;
    UINT m_uiContextMenuResId = 0;
    BOOL m_bDefaultMenuActive = FALSE;
    BOOL m_bAutoSet = FALSE;
    CFrameWnd* m_pParentFrame = nullptr;
};
