#pragma once
// The modeless sheet in which the user customizes the toolbars, menus, keyboard, mouse, user tools
// and global options of one frame. While its window exists every toolbar is in customize mode and
// the frame's other child windows are disabled. It owns the command catalogue: by category, private
// copies of every button the user may drag onto a bar.

#include "platform/mfc/MfcList.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/propsheets/ZUVIPropertySheet.h"

#include <map>
#include <memory>

class CComboBox;
class CFrameWnd;
class CListBox;
class CZUVICustomizePage;
class CZUVIKeyboardPage;
class CZUVIMenuBar;
class CZUVIDockManager;
class CZUVIFrameImpl;
class CZUVIMenuPage;
class CZUVIMousePage;
class CZUVIOptionsPage;
class CZUVIToolBar;
class CZUVIToolbarButton;
class CZUVIToolbarsPage;
class CZUVIToolsPage;
class CZUVIUserTool;

class CZUVIToolbarCustomize : public CZUVIPropertySheet
{
    DECLARE_DYNAMIC(CZUVIToolbarCustomize)

public:
    // Option flags.
    enum : UINT
    {
        OptionMenuShadows = 0x01,
        OptionTextLabels = 0x02,
        OptionLook2000 = 0x04,
        OptionMenuAnimations = 0x08,
        OptionNoHelp = 0x10,
        OptionContextHelp = 0x20,
        OptionNoTools = 0x80,
        OptionKeepAmpersands = 0x100,
        OptionNoLargeIcons = 0x200,
        OptionsDefault = OptionMenuShadows | OptionTextLabels | OptionLook2000 | OptionMenuAnimations
    };
    // The list of one category: owned button copies.
    using ButtonList = CObList;

    CZUVIToolbarCustomize(CFrameWnd* pWndParentFrame, BOOL bAutoSetFromMenus = FALSE, UINT uiFlags = OptionsDefault,
                          const CList<CRuntimeClass*, CRuntimeClass*>* plistCustomPages = nullptr);
    ~CZUVIToolbarCustomize() override;

    // The sheet whose window is open, or null.
    static CZUVIToolbarCustomize* GetOpenSheet() { return s_pOpenSheet; }

    // --- command catalogue ---
    // -1 appends; another position inserts before that entry (appending when there is none).
    void AddCommandButton(LPCTSTR lpszCategory, const CZUVIToolbarButton& button, int iInsertBefore = -1);
    void CollectMenuCommands(HMENU hMenu, BOOL bAddPopups, LPCTSTR lpszCategory = nullptr, LPCTSTR lpszPath = nullptr);
    void CollectFrameMenuCommands();
    void AddUserToolButtons(LPCTSTR lpszCategory);
    // The text of the first "All Commands" entry with the id; FALSE when there is none.
    BOOL FindCommandText(UINT uiCmd, CString& strText) const;
    static int CountButtonsWithText(LPCTSTR lpszText, const ButtonList* pList);
    // The list of a category, null when the category does not exist.
    const ButtonList* GetCategoryButtons(LPCTSTR lpszCategory) const;
    const CString& GetAllCommandsName() const { return m_strAllCommands; }
    void ListCategoriesInCombo(CComboBox& wndCombo, BOOL bIncludeEmpty) const;
    void ListCategoriesInListBox(CListBox& wndList, BOOL bIncludeEmpty) const;

    void EnableUserToolbars(BOOL bEnable = TRUE);
    void SwitchFrameCustomizeMode(BOOL bEnter);
    void UpdateToolBarCheck(CZUVIToolBar* pToolBar, BOOL bShown);

    UINT GetFlags() const { return m_uiFlags; }
    CFrameWnd* GetParentFrame() const { return m_pParentFrame; }
    CZUVIToolsPage* GetToolsPage() const { return m_pToolsPage.get(); }
    CZUVIToolbarsPage* GetToolbarsPage() const { return m_pToolbarsPage.get(); }

    // --- overridable steps ---
    virtual void FillAllCommandsList(CListBox& wndListOfCommands) const;
    virtual void OnInitToolsPage() {}
    virtual void OnBeforeChangeTool(CZUVIUserTool* /*pSelTool*/) {}
    virtual void OnToolNotify(CZUVIUserTool* /*pSelTool*/) {}
    virtual BOOL ValidateTools(const CObList& /*lstTools*/) { return TRUE; }
    virtual BOOL AllowsKeyAssignment(const ACCEL* /*pAccel*/) { return TRUE; }
    // Creates the modeless window and enters customization mode. A sheet made with new owns itself
    // from here: its window deletes it when it goes, and a sheet whose window could not be made has
    // deleted itself already when this answers FALSE.
    virtual BOOL CreateSheetWindow();
    // Runs the button image editor on the bitmap; TRUE when the user confirmed.
    virtual BOOL EditButtonImage(CWnd* pWndParent, HBITMAP hBitmap, int nBitsPerPixel);

    BOOL OnInitDialog() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

    // --- construction steps ---
    void AddPages(BOOL bMenuBar);
    // The text an entry shows; empty when the button does not enter the catalogue.
    CString CatalogueText(const CZUVIToolbarButton& button, BOOL& bUserTool) const;
    // An existing entry that makes the button a duplicate; it may take the button's text.
    static BOOL MergeDuplicate(ButtonList& list, const CZUVIToolbarButton& button, const CString& strText);
    ButtonList& CategoryList(LPCTSTR lpszCategory);
    void AddMenuCommand(const CString& strItem, UINT uiCmd, LPCTSTR lpszCategory, LPCTSTR lpszPath);
    void AddWindowsDialogCommand(LPCTSTR lpszCategory);

    // --- window steps ---
    void PlaceCloseButton();
    void PlaceHelpButton(const CRect& rectClose);
    BOOL CloseSheet();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()

    std::map<CString, std::unique_ptr<ButtonList>> m_catalogue;
    CList<CString, LPCTSTR> m_categoryOrder;
    std::unique_ptr<CZUVICustomizePage> m_pCustomizePage;
    std::unique_ptr<CZUVIToolbarsPage> m_pToolbarsPage;
    std::unique_ptr<CZUVIOptionsPage> m_pOptionsPage;
    std::unique_ptr<CZUVIToolsPage> m_pToolsPage;
    std::unique_ptr<CZUVIKeyboardPage> m_pKeyboardPage;
    std::unique_ptr<CZUVIMenuPage> m_pMenuPage;
    std::unique_ptr<CZUVIMousePage> m_pMousePage;
    CList<CPropertyPage*, CPropertyPage*> m_customPages;
    CString m_strAllCommands;
    CFrameWnd* m_pParentFrame = nullptr;
    BOOL m_bAutoSetFromMenus = FALSE;
    UINT m_uiFlags = 0;
    BOOL m_bKeepAmpersands = FALSE;
    UINT m_uiExcludedCommand = 0;
    CZUVIButton m_wndHelpButton;

private:
    void DeleteCatalogue();
    // The menu bar of a library frame; null for other frames or a frame without one.
    CZUVIMenuBar* FrameMenuBar() const;
    // The implementation object of a library frame; null for other frames.
    CZUVIFrameImpl* FrameImpl() const;
    // The dock manager of a library frame or in-place frame, whose floating frames it holds.
    CZUVIDockManager* FrameDockManager() const;

    static CZUVIToolbarCustomize* s_pOpenSheet;
};
