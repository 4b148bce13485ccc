#pragma once
// A command bar item that owns a menu: every item of the menu bar and of popup menus, and toolbar
// buttons with a drop-down arrow. The menu is kept as a list of child buttons (a child with id -1
// is a sub-menu item with children of its own, a separator has id 0) built from a menu handle and
// turned back into one whenever the popup opens.

#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/core/accessibility/ZUVIAccessibilityRecord.h"

class CZUVIPopupMenu;

class CZUVIToolbarMenuButton : public CZUVIToolbarButton
{
    DECLARE_SERIAL(CZUVIToolbarMenuButton)

public:
    // Workspace data versions between which the palette fields are archived.
    static constexpr int PaletteDataVersion = 0x60520;
    static constexpr int PaletteSkippedDataVersion = 0x70000;

    CZUVIToolbarMenuButton();
    CZUVIToolbarMenuButton(UINT nID, UINT nStyle);
    CZUVIToolbarMenuButton(UINT uiID, HMENU hMenu, int iImage, LPCTSTR lpszText = nullptr, BOOL bUserButton = FALSE);
    ~CZUVIToolbarMenuButton() override;
    CZUVIToolbarMenuButton(const CZUVIToolbarMenuButton&) = delete;
    CZUVIToolbarMenuButton& operator=(const CZUVIToolbarMenuButton&) = delete;

    void Serialize(CArchive& ar) override;
    void CopyFrom(const CZUVIToolbarButton& src) override;
    void OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    SIZE CalcSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    BOOL OnClick(CWnd* pWnd, BOOL bDelay = TRUE) override;
    void OnChangeParent(CWnd* pWndParent) override;
    void OnCancelMode() override;
    BOOL DropDownNow(CWnd* pWnd) override;
    int DrawInCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected) override;
    BOOL IsMenuOpen() const override;
    BOOL OnBeforeDrag() const override;
    void OnInsertedByDrop() override;
    void RestoreDefaultImage() override;
    BOOL IsEqualTo(const CZUVIToolbarButton& other) const override;
    BOOL FillAccessibleData(CWnd* pParent, CZUVIAccessibilityRecord& data) override;
    BOOL HasOnlyListedItems() const override;
    BOOL HasCommandIcon() const override;
    CSize GetCommandIconSize() const override;
    CRect GetCommandIconRect() const override;
    void OnSetRadio() override;

    // Opens the popup below or beside the button; the window defaults to the parent bar.
    virtual BOOL OpenMenu(CWnd* pWnd = nullptr);
    virtual void LoadFromMenu(HMENU hMenu);
    // A new popup menu holding the children; null for a plain command button.
    virtual HMENU BuildMenu() const;
    virtual CZUVIPopupMenu* CreatePopupMenuObject();
    virtual void OnMenuCreated() {}
    virtual BOOL CanOpenWithoutMenu() const { return FALSE; }
    virtual BOOL IsMenuJoined() const { return TRUE; }
    // TRUE keeps the popup open after the item was chosen.
    virtual BOOL OnClickMenuItem() { return FALSE; }
    virtual BOOL BlocksMenuNavigation() const { return FALSE; }
    virtual BOOL IsSplitButton() const { return FALSE; }
    virtual BOOL IsPersonalized() const { return TRUE; }
    virtual BOOL HasTearOffId() const { return m_uiTearOffId != 0; }
    virtual void SetTearOffId(UINT uiId);

    void Initialize();
    void Initialize(UINT uiID, HMENU hMenu, int iImage, LPCTSTR lpszText = nullptr, BOOL bUserButton = FALSE);
    CRect GetImageRect() const;
    // The horizontal centre of a menu's image column and the width of the menu glyphs.
    static void GetMenuMetrics(int& nImageCenter, int& nGlyphWidth);
    // Where a menu item's text starts, from the item's left edge, after an image column this wide.
    static int GetMenuTextOffset(int nImageWidth);
    void DrawMenuItem(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bCustomizeMode, BOOL bHighlight,
                      BOOL bGrayDisabledButtons);

    const CObList& GetCommands() const { return m_listCommands; }
    CZUVIPopupMenu* GetPopupMenu() const { return m_pPopupMenu; }
    // The popup tells its button that it is gone.
    void OnPopupMenuClosed() { m_pPopupMenu = nullptr; }
    UINT GetTearOffId() const { return m_uiTearOffId; }
    BOOL IsDefaultItem() const { return m_bDefault; }
    BOOL IsMenuMode() const { return m_bMenuMode; }
    BOOL IsDrawArrow() const { return m_bDrawDownArrow; }
    BOOL IsClickedOnArrow() const { return m_bClickedOnMenu; }
    BOOL IsRadio() const { return m_bIsRadio; }
    void SetMenuOnly(BOOL bMenuOnly) { m_bMenuOnly = bMenuOnly; }
    BOOL IsMenuOnly() const { return m_bMenuOnly; }
    void SetMessageWnd(CWnd* pWnd) { m_pWndMessage = pWnd; }
    CWnd* GetMessageWnd() const { return m_pWndMessage; }
    void SetMenuPaletteMode(BOOL bMenuPaletteMode = TRUE, int nPaletteRows = 1);
    BOOL IsMenuPaletteMode() const { return m_bMenuPaletteMode; }
    int GetPaletteRows() const { return m_nPaletteRows; }
    void SetDownArrow(BOOL bDownArrow) { m_bShowAtRightSide = bDownArrow; }
    void SetOpenBeside(BOOL bOpenBeside) { m_bOpenBeside = bOpenBeside; }
    BOOL IsOpenBeside() const { return m_bOpenBeside; }
    CRect GetArrowRect() const { return m_rectArrow; }
    CRect GetSplitRect() const { return m_rectSplit; }
    void SetRightReserve(int nReserve) { m_nRightReserve = nReserve; }
    // An open sub-menu no longer forces its item's highlighted look.
    void SetOpenHighlight(BOOL bSet) { m_bOpenHighlight = bSet; }

protected:
    // A command of its own, not a separator or a sub-menu item.
    BOOL HasRealCommand() const { return m_nID != 0 && m_nID != UINT(-1); }
    void RemoveAllChildren();
    void CopyChildrenFrom(const CZUVIToolbarMenuButton& src);
    CZUVIToolbarMenuButton* CreateChild(UINT uiID, const CString& strText) const;
    void SerializeChildren(CArchive& ar);
    BOOL ArchivesPaletteFields(const CArchive& ar) const;
    BOOL PlacePopup(CZUVIPopupMenu* pPopup, CPoint& point, int& nDirection) const;
    BOOL IsOnPopupMenuBar() const;
    BOOL IsOnMenuBar() const;
    CWnd* PopupMessageTarget() const;
    int ArrowRoom(BOOL bHorz) const;
    void AppendLiveShortcut();
    void ClearArrowRects();
    void RedrawButton(BOOL bNow);
    void DrawBarButton(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bHorz, BOOL bCustomizeMode,
                       BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons);
    void DrawBarArrow(CDC* pDC, const CRect& rectArrow, BOOL bHorz, BOOL bDisabled, BOOL bShift);
    void CloseOpenPopup();
    void CloseOtherMenusOfMenuBar();

    CObList m_listCommands;
    BOOL m_bDrawDownArrow = FALSE;
    BOOL m_bMenuMode = FALSE;
    CZUVIPopupMenu* m_pPopupMenu = nullptr;
    BOOL m_bDefault = FALSE;
    BOOL m_bClickedOnMenu = FALSE;
    BOOL m_bHorzAtCalc = TRUE;
    BOOL m_bOpenHighlight = FALSE;
    BOOL m_bMenuOnly = FALSE;
    UINT m_uiTearOffId = 0;
    BOOL m_bIsRadio = FALSE;
    CWnd* m_pWndMessage = nullptr;
    BOOL m_bMenuPaletteMode = FALSE;
    int m_nPaletteRows = 1;
    BOOL m_bShowAtRightSide = FALSE;
    BOOL m_bOpenBeside = FALSE;
    CRect m_rectArrow;
    CRect m_rectSplit;
    int m_nRightReserve = 0;
};
