#pragma once
// The bar inside every popup menu: a toolbar whose buttons are the menu's items, laid out top to
// bottom in one or more columns with an image column on the left. It opens and closes sub-menus
// after the system's menu delay, walks the items with the keyboard and sends the chosen command to
// the menu's message target. Picker bars and the ribbon's panel menu bar derive from it.

#include "uilib/bars/toolbars/ZUVIToolBar.h"

#include <vector>

class CZUVIPopupMenu;
class CZUVIToolbarMenuButton;

class CZUVIPopupMenuBar : public CZUVIToolBar
{
    DECLARE_SERIAL(CZUVIPopupMenuBar)

public:
    // Timers: a sub-menu waiting to open, a sub-menu waiting to close.
    static constexpr UINT_PTR OpenSubMenuTimer = 1;
    static constexpr UINT_PTR CloseSubMenuTimer = 2;
    // Placeholder items that keyboard navigation passes over.
    static constexpr UINT PlaceholderCommand = UINT(-2);
    static constexpr UINT SubMenuCommand = UINT(-1);

    CZUVIPopupMenuBar() { m_bMenuMode = TRUE; }
    ~CZUVIPopupMenuBar() override = default;

    // Width of the image column at the left of the items; 0 when the bar has none.
    int GetImageColumnWidth() const;
    virtual BOOL HasImageColumn() const { return !m_bDisableImageColumn; }
    virtual CSize GetCurrentMenuImageSize() const;

    // Palette bars and drop-down lists set it: the items then have no image column.
    void SetImageColumnDisabled(BOOL bDisabled) { m_bDisableImageColumn = bDisabled; }
    BOOL IsImageColumnDisabled() const { return m_bDisableImageColumn; }
    // The menu's alternate look: the image column runs the bar's full height, its edge inside it.
    void SetFullHeightImageColumn(BOOL bFullHeight) { m_bFullHeightImageColumn = bFullHeight; }
    BOOL IsFullHeightImageColumn() const { return m_bFullHeightImageColumn; }

    // Drop-down lists and picker bars paint the window colour behind their items instead of the
    // bar face.
    void SetPaintWindowBackground(BOOL bPaint) { m_bPaintWindowBackground = bPaint; }
    BOOL IsPaintWindowBackground() const { return m_bPaintWindowBackground; }

    UINT GetDefaultMenuId() const { return m_uiDefaultMenuCmdId; }
    void SetDefaultMenuId(UINT uiCmdId) { m_uiDefaultMenuCmdId = uiCmdId; }

    // Index of the first row a scrolled menu shows.
    int GetOffset() const { return m_iOffset; }
    void SetOffset(int iOffset) { m_iOffset = iOffset; }

    BOOL IsListMode() const { return m_bListMode; }
    void SetListMode(BOOL bListMode) { m_bListMode = bListMode; }

    // --- items ---
    // Replaces the items by those of the menu; FALSE (and no items) for a handle that is no menu.
    virtual BOOL LoadItemsFromMenu(HMENU hMenu, BOOL bShowAllCommands = FALSE);
    // A new popup menu with one entry per item; the caller destroys it.
    virtual HMENU BuildMenuFromItems();
    // Menu size: the columns of measured items, or the empty-menu size when nothing shows.
    CSize CalcContentSize(BOOL bVertical = FALSE) override;
    // Menu items keep the menu's own metrics, whatever the theme adds to toolbar buttons.
    BOOL AllowsExtraButtonSize() const override { return FALSE; }
    // A menu's items are no bar to pull out of it.
    BOOL AllowsDragging() const override { return FALSE; }
    // Places the items in their columns from the current scroll row on.
    void RepositionButtons() override;
    virtual CSize GetEmptyMenuSize() const;
    BOOL AreAllItemsShown() const { return m_bAreAllCommandsShown; }
    const std::vector<int>& GetColumnEdges() const { return m_arColumns; }
    // The menu's content width (the last column's right edge).
    int GetColumnWidth() const override { return m_arColumns.empty() ? 0 : m_arColumns.back(); }
    void SetMaxWidth(int nMaxWidth) { m_nMaxWidth = nMaxWidth; }
    void SetMinWidth(int nMinWidth) { m_nMinWidth = nMinWidth; }
    int GetMinWidth() const { return m_nMinWidth; }
    int GetRowHeight() const override;
    // Re-lays the items and redraws; a frozen bar keeps its layout while the menu changes around it.
    void AdjustLayout() override;
    void FreezeLayout(BOOL bFreeze) { m_bLayoutFrozen = bFreeze; }
    BOOL IsLayoutFrozen() const { return m_bLayoutFrozen; }
    void SetResizeTracking(BOOL bTracking) { m_bResizeTracking = bTracking; }
    void SetLogoScrolls(BOOL bScrolls) { m_bLogoScrolls = bScrolls; }
    // A list bar's font sets it; -1 leaves the row height to the items.
    void SetRowHeightOverride(int nHeight) { m_nRowHeightOverride = nHeight; }
    void SetPageSize(int nRows) { m_nPageSize = nRows; }
    void SetTrackMode(BOOL bTrackMode) { m_bTrackMode = bTrackMode; }
    BOOL IsTrackMode() const { return m_bTrackMode; }

    // --- hot item, keys and sub-menus ---
    int GetHotIndex() const { return m_iHot; }
    // Makes the item hot (-1: none), starting or stopping the sub-menu timers.
    virtual void SetHotButton(int iHot);
    // A key typed while the menu is open; FALSE when the bar did not use it.
    BOOL OnMenuChar(UINT nKey) override;
    // The item under the pointer has a sub-menu: it opens after the show delay times the factor.
    void StartOpenTimer(CZUVIToolbarMenuButton* pButton, int nFactor = 1);
    virtual void OpenDelayedSubMenu();
    virtual void CloseDelayedSubMenu();
    CZUVIToolbarMenuButton* GetDelayedOpenItem() const { return m_pDelayedPopupMenuButton; }
    CZUVIToolbarMenuButton* GetDelayedCloseItem() const { return m_pDelayedClosePopupMenuButton; }

    // --- commands ---
    // A click or Enter chose the item; FALSE when the choice is refused.
    BOOL OnMenuItemChosen(CZUVIToolbarButton* pButton) override;
    // Sends the command to the menu's message target and closes the menu chain.
    void InvokeMenuCommand(UINT uiCmdId, const CZUVIToolbarButton* pButton);
    void SetInCommand(BOOL bInCommand = TRUE);
    BOOL IsCommandInProgress() const { return m_bInCommand; }
    // The window that receives the chosen commands; null in track mode.
    CWnd* GetCommandTarget() const override;
    // The popup menu that holds the bar, when it is one.
    CZUVIPopupMenu* GetParentMenu() const;
    static int GetLastCommandIndex() { return s_iLastCommandIndex; }
    // With it on, every change of the hot item sends WM_MENUSELECT to the command target, as the
    // system's menus do; off by default.
    static void EnableMenuSelectNotify(BOOL bEnable = TRUE) { s_bMenuSelectNotify = bEnable; }

    // The sub-menu delay in milliseconds, read once per process from the user's desktop settings.
    static int GetShowDelay();
    // The delay for a "MenuShowDelay" text: 500 without one, at most 5000 (compared unsigned),
    // 0 for text that is no number.
    static int ShowDelayFromText(const CString* pText);
    // Lets tests and the settings page read the value again at the next menu.
    static void ResetShowDelay() { s_nShowDelay = -1; }

protected:
    CZUVIToolbarButton* ItemAt(int nIndex) const { return GetButton(nIndex); }
    BOOL IsSelectableItem(int nIndex) const;
    int NextSelectable(int nFrom, int nStep) const;
    BOOL MoveHot(int nNewHot);
    BOOL ChooseByMnemonic(UINT nChar);
    BOOL ChooseHotItem();
    int FindOpenSubMenuItem() const;
    void KeepOpenInParent();
    void NotifyMenuSelect();
    // The position of the item that opened this menu in its own bar; 0 when none.
    int ParentButtonIndex() const;
    void AddItemFromMenu(HMENU hMenu, int nIndex, BOOL bShowAll, int& nLastAdded);
    BOOL IsRarelyUsed(UINT uiCmd) const;
    int MeasureItem(CDC& dc, CZUVIToolbarButton& button, int nRowHeight) const;
    void CloseMenuChain();
    CWnd* CommandReceiver() const;
    void RepaintItem(int nIndex);
    CPoint CursorInClient() const;
    CWnd* WindowUnderCursor(CPoint ptScreen) const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    // The menu hands its keys to the bar; the answer says whether the bar used the key.
    afx_msg LRESULT OnKeyDownMessage(WPARAM wParam, LPARAM lParam);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    CZUVIToolBar* m_pRelatedToolbar = nullptr;
    UINT m_uiDefaultMenuCmdId = 0;
    CZUVIToolbarMenuButton* m_pDelayedPopupMenuButton = nullptr;
    CZUVIToolbarMenuButton* m_pDelayedClosePopupMenuButton = nullptr;
    BOOL m_bFirstClick = TRUE;
    BOOL m_bFirstMove = TRUE;
    int m_iOffset = 0;
    BOOL m_bAreAllCommandsShown = TRUE;
    int m_nMaxWidth = -1;
    int m_nMinWidth = -1;
    std::vector<int> m_arColumns;
    // Mnemonic (upper case) to command of the items hidden as rarely used.
    CMap<UINT, UINT, UINT, UINT> m_HiddenItemsAccel;
    BOOL m_bInCommand = FALSE;
    BOOL m_bTrackMode = FALSE;
    BOOL m_bAllowFirstButtonUp = TRUE;
    BOOL m_bListMode = FALSE;
    int m_nPageSize = 0;
    BOOL m_bPaging = FALSE;
    CPoint m_ptCursorInit{-1, -1};
    int m_nRowHeightOverride = -1;
    BOOL m_bResizeTracking = FALSE;
    BOOL m_bLogoScrolls = FALSE;
    BOOL m_bLayoutFrozen = FALSE;
    std::vector<int> m_itemHeights;
    BOOL m_bDisableImageColumn = FALSE;
    BOOL m_bFullHeightImageColumn = FALSE;
    BOOL m_bPaintWindowBackground = FALSE;

    // Non-client area: the menu draws its own border around the items, so the item bar takes
    // neither a toolbar's border nor its gripper.
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();

    static int s_nShowDelay;
    static int s_iLastCommandIndex;
    static BOOL s_bMenuSelectNotify;
};
