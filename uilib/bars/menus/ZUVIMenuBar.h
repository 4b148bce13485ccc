#pragma once
// The bar that replaces a frame window's menu: a toolbar whose buttons are the menu's top-level
// items (a menu button for every sub-menu, a text button for every command). It follows the
// frame's current menu, is walked with the keyboard after Alt or F10, and keeps its items under
// the registry section "RUZMenuBar".

#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarComboBoxButton.h"

#include <memory>
#include <utility>
#include <vector>

class CZUVIMenuPage;
class CMultiDocTemplate;
class CZUVIToolbarMenuButton;

// A help-search box that an application adds to its menu bar: an editable combo box with a prompt
// in the empty box. It belongs to the running bar only and is never saved with its state.
class CZUVIHelpComboBoxButton : public CZUVIToolbarComboBoxButton
{
    DECLARE_SERIAL(CZUVIHelpComboBoxButton)
public:
    CZUVIHelpComboBoxButton() : CZUVIToolbarComboBoxButton(0, -1, CBS_DROPDOWN) {}
    CZUVIHelpComboBoxButton(UINT uiID, int iWidth = 0) : CZUVIToolbarComboBoxButton(uiID, -1, CBS_DROPDOWN, iWidth) {}

    // The combo box record followed by the prompt.
    void Serialize(CArchive& ar) override;
    BOOL CanBeStored() const override { return FALSE; }
};

class CZUVIMenuBar : public CZUVIToolBar
{
    DECLARE_SERIAL(CZUVIMenuBar)

public:
    // Where a popup opens next to a button of a floating bar whose rows wrap (see GetDropSide).
    enum DropSide
    {
        DropNone = -1,
        DropBelow = 1,
        DropAbove = 2,
        DropRight = 3,
        DropLeft = 4
    };

    CZUVIMenuBar();
    ~CZUVIMenuBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = DefaultBarStyle, UINT nID = 0xE81A) override;

    // Shows the menu's top-level items; the same menu again is rebuilt only when forced or while
    // customizing. A default menu also becomes the frame's default menu.
    virtual void BuildFromMenu(HMENU hMenu, BOOL bDefaultMenu = FALSE, BOOL bForceUpdate = FALSE);
    // The system-menu button and the minimize, restore and close buttons of a maximized MDI child;
    // shown for the child given, taken away when hidden.
    virtual void ShowChildWindowButtons(BOOL bShow, CWnd* pChildFrame, BOOL bRecalcLayout);
    BOOL AreChildWindowButtonsShown() const { return m_bChildButtonsShown; }
    // Puts back the buttons of the child last shown for the frame's active child, as after the
    // bar's buttons were rebuilt while they were hidden.
    virtual void RefreshChildWindowButtons(BOOL bRecalcLayout);
    // The default buttons of the menu resource, which the saved state compares with.
    virtual BOOL LoadMenuResource(UINT uiMenuResId);
    // Called with the new default menu after a reset.
    virtual void OnMenuChanged(HMENU) {}
    // Loads every document template's menu and the default menu afresh from their resources and
    // forgets the user's items of the old ones, which are destroyed (the child frames of a
    // template's documents take its new menu); the bar goes on showing the menu it showed, or its
    // new version. Nothing happens without a resource.
    void RestoreOriginalButtons() override;
    // The template's menu afresh from its resource, with the bar's items built from it and kept in
    // the menu hash: the child frames of its documents take it, the old menu's items are forgotten
    // and the old menu destroyed (an open Menu page follows). hFollow follows when it was the old
    // menu. FALSE, changing nothing, when the resource has no menu.
    BOOL ReloadTemplateMenu(CMultiDocTemplate& docTemplate, HMENU& hFollow);
    // The same for the default menu, which the bar shows afterwards; FALSE without its resource.
    BOOL ReloadDefaultMenu(HMENU& hFollow);
    HMENU GetHMenu() const { return m_hMenu; }
    HMENU GetDefaultMenu() const { return m_hDefaultMenu; }
    void SetDefaultMenuResId(UINT uiResId) { m_uiDefMenuResId = uiResId; }
    CFrameWnd* GetParentFrame() const { return m_pParentWnd; }
    // The class of the menu buttons made for sub-menus: a creatable kind of menu button; any other
    // class is refused.
    void SetMenuButtonClass(CRuntimeClass* pClass);
    CRuntimeClass* GetMenuButtonClass() const { return m_pMenuButtonClass; }
    // When set, the user's items of the menu on show are forgotten with the bar.
    void SetDropSavedContents(BOOL bDrop) { m_bDropSavedContents = bDrop; }
    // On (the default), the saved state holds the items of every document template's menu of the
    // application besides the default menu's; off, the default menu's only.
    void SetPerTemplateMenus(BOOL bPerTemplate) { m_bPerTemplateMenus = bPerTemplate; }
    BOOL IsPerTemplateMenus() const { return m_bPerTemplateMenus; }

    // A sub-menu item has no tooltip; a command item's is its text in the current menu.
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    // The buttons the application added are left out.
    void Serialize(CArchive& ar) override;
    BOOL LoadState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = UINT(-1)) override;
    BOOL SaveState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = UINT(-1)) override;
    // The menu resource's items are the bar's default buttons.
    BOOL HasDefaultButtons() const override { return TRUE; }
    // The frame's menu is always there: it is not offered among the toolbars to show or hide, and
    // no close button or command hides it.
    BOOL AllowsShowOnList() const override { return FALSE; }
    BOOL CanBeClosed() const override { return FALSE; }
    BOOL AllowsDragging() const override { return FALSE; }
    // A sub-menu item shows its text only; a command item may take an image.
    BOOL IsMenuModeButton(CZUVIToolbarButton* pButton) const override;

    // --- layout ---
    // A docked menu bar fills its row: as wide as the frame's client area.
    CSize CalcBarLayout(int nLength, DWORD dwMode) override;
    // The menu text height less 2 (never below the bar's minimum), or the button height once an
    // item shows an image; the column width alike.
    int GetRowHeight() const override;
    int GetColumnWidth() const override;
    // Notes whether an item shows an image, which sets the row height it answers.
    int CalcMaxButtonHeight() override;
    BOOL AllowsExtraButtonSize() const override { return FALSE; }
    // Every menu's saved items get their default images back, not only the shown menu's.
    void ResetAllImages() override;
    // The window buttons sit at the bar's far end, whatever room the menu items leave.
    void RepositionButtons() override;
    // The size of one window button: the system's menu-button square less its frame edge.
    CSize GetWindowButtonSize() const { return m_sizeWindowButton; }
    // -1 unless the bar floats and its buttons wrap into rows; then where the button's popup opens.
    int GetDropSide(const CZUVIToolbarButton* pButton) const;
    BOOL HasWrappedButtons() const;

    // --- keyboard and hot item ---
    virtual void SetHotButton(int iHot);
    // Alt or F10: the first menu item becomes hot and the bar takes the keys.
    void ActivateByKeyboard();
    // Alt+letter: opens the menu whose mnemonic it is; FALSE when no item has it.
    BOOL OpenByMnemonic(UINT nChar);
    BOOL IsKeyboardMode() const { return m_bKeyboardMode; }
    // Leaves the keyboard mode without opening anything; the frame gets the focus back.
    void Deactivate() { LeaveKeyboardMode(); }
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Tells accessibility clients that the hot item has the focus (as when a menu of it closes).
    void NotifyAccessibleFocus();

    // --- shown on demand ---
    // An auto-hidden bar stays hidden until the frame shows it for the keyboard (Alt, F10 or a
    // mnemonic); it hides again once used.
    void SetAutoHide(BOOL bAutoHide);
    BOOL IsAutoHide() const { return m_bAutoHide; }
    BOOL GetMenuBarState() const override { return m_bAutoHide; }
    // Shows a hidden auto-hidden bar until it is used; FALSE when the bar is not auto-hidden.
    BOOL ShowTemporarily();
    BOOL IsShownTemporarily() const { return m_bShownTemporarily; }
    // Hides a bar shown on demand, unless the mouse is still over it.
    void HideAfterUse();
    // Hides a bar shown on demand at once (a click elsewhere).
    void HideShownOnDemand();
    BOOL HasMnemonic(UINT nChar) const { return FindMnemonic(nChar) >= 0; }
    void OnCustomizeModeChanged(BOOL bCustomize) override;
    // Nothing goes in front of a maximized child's system button, among its window buttons or
    // after the buttons the application added.
    int FindDropIndex(CPoint point, CRect& rectMarker) override;

    // --- personalised menus ---
    static void SetShowAllCommands(BOOL bShowAll) { s_bShowAllCommands = bShowAll; }
    static BOOL IsShowAllCommands() { return s_bShowAllCommands; }

    // --- buttons of the application ---
    // The bar owns the button and keeps a copy of it at its right end, before the window buttons,
    // whatever menu it shows; the copy is never saved with the bar.
    void AddButtonAtEnd(CZUVIToolbarButton* pButton);

    // Depth-first search of the menu and its sub-menus; FALSE for no menu, command 0 or -1.
    static BOOL FindMenuItemText(HMENU hMenu, UINT nItemID, CString& strText);

    // Customization menu page
    // The Menu page of the open customization sheet, which shows the menu being edited.
    void SetMenuPage(CZUVIMenuPage* pPage) { m_pMenuPage = pPage; }
    CZUVIMenuPage* GetMenuPage() const { return m_pMenuPage; }
    UINT GetDefaultMenuResId() const { return m_uiDefMenuResId; }

protected:
    BOOL IsMenuItem(int nIndex) const;
    CString GetButtonTooltipText(CZUVIToolbarButton* pButton) override;
    // A window button sends its system command to the active MDI child.
    BOOL OnMenuItemChosen(CZUVIToolbarButton* pButton) override;
    CMDIChildWnd* ActiveMDIChild() const;
    // The template of the active MDI child's document, or null.
    CMultiDocTemplate* ActiveDocumentTemplate() const;
    void RemoveChildWindowButtons();
    void AddChildWindowButtons(CWnd* pChildFrame);
    int FindMnemonic(UINT nChar) const;
    void DropDownHot();
    void LeaveKeyboardMode();
    void RemoveNonMenuState();
    CString StateSection(LPCTSTR lpszProfileName) const;
    // The shared menus of the application's multi-document templates, with their resource ids.
    static std::vector<std::pair<UINT, HMENU>> GetTemplateMenus();
    // One menu's saved items (a template's under its resource id, the default menu's under bar
    // id 0) go into the menu hash; a menu saved by no state, or whose resource changed since, is
    // built afresh from the menu and the frame is told.
    void LoadMenuState(const CString& strSection, int nIndex, UINT uiResId, HMENU hMenu, BOOL bDefault);
    // The menu's items from the menu hash are written under the bar id; nothing when the hash has
    // none.
    void SaveMenuState(const CString& strSection, int nIndex, UINT uiResId, UINT uiBarId, HMENU hMenu);
    // Puts a copy of every added button that is not on the bar back in front of the window buttons.
    void PutBackAddedButtons();
    // The bar's copy of an added button, or null.
    CZUVIToolbarButton* FindAddedCopy(const CZUVIToolbarButton* pAdded, int* pIndex = nullptr) const;
    void PlaceAddedButtons(const CRect& rectClient, int nRight);
    // Places the window buttons from the bar's far end; answers the left edge they leave free.
    int PlaceChildWindowButtons(CRect rectClient);
    void MeasureWindowButtons();
    // An item other than the child's system and window buttons shows an image.
    BOOL FindMenuImages() const;
    // A docked bar fills what its dock row leaves it (the parent's client area without a row).
    CSize CalcRowFillingLayout(BOOL bHorz);
    // The first button that stays at the bar's far end (an added button's copy or a window
    // button), or -1.
    int FirstEndButton() const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    // With personalised menus, a double click opens the item's menu with all its items.
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    // An open menu whose item the pointer rests on expands to all its items.
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    // Focus without an open menu: the frame shows its idle prompt and the first item becomes hot.
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnCancelMode();
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    DECLARE_MESSAGE_MAP()

    BOOL m_bPerTemplateMenus = TRUE;
    BOOL m_bDropSavedContents = FALSE;
    CFrameWnd* m_pParentWnd = nullptr;
    HMENU m_hMenu = nullptr;
    HMENU m_hDefaultMenu = nullptr;
    UINT m_uiDefMenuResId = 0;
    BOOL m_bKeyboardMode = FALSE;
    BOOL m_bAutoHide = FALSE;
    // Auto-hide was switched off for customize mode and comes back when it ends.
    BOOL m_bAutoHideSaved = FALSE;
    BOOL m_bShownTemporarily = FALSE;
    BOOL m_bChildButtonsShown = FALSE;
    int m_nChildWindowButtons = 0;
    CSize m_sizeWindowButton;
    BOOL m_bHasMenuImages = FALSE;
    HMENU m_hChildSysMenu = nullptr;
    CRuntimeClass* m_pMenuButtonClass;
    // The buttons the application added, owned; the bar shows copies of them.
    std::vector<std::unique_ptr<CZUVIToolbarButton>> m_addedButtons;

    static BOOL s_bShowAllCommands;

    // Customization menu page
    CZUVIMenuPage* m_pMenuPage = nullptr;
};
