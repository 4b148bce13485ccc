#pragma once
// A gallery: a ribbon button that offers a set of items shown as icons. In a panel it shows a grid
// of icons with a column of row-up, row-down and more buttons; the more button drops the full
// gallery as a popup. The gallery remembers the chosen item, also across its copies and popups.

#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/galleries/ZUVIRibbonPaletteIcon.h"

#include <vector>

class CZUVIRibbonPanelMenuBar;

class CZUVIRibbonPaletteButton : public CZUVIRibbonButton
{
    DECLARE_DYNCREATE(CZUVIRibbonPaletteButton)
    friend class CZUVIRibbonPaletteIcon;
    friend class CZUVIRibbonComboGalleryCtrl;

public:
    // Items from a bitmap resource cut into icons of the given width.
    CZUVIRibbonPaletteButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex, int nLargeImageIndex,
                             UINT uiImagesPaletteResID = 0, int cxPaletteImage = 0);
    // Owner-drawn items of the given size and count.
    CZUVIRibbonPaletteButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex, int nLargeImageIndex, CSize sizeIcon,
                             int nIconsNum, BOOL bDefaultButtonStyle = TRUE);
    CZUVIRibbonPaletteButton();
    ~CZUVIRibbonPaletteButton() override;

    // --- items and groups ---
    void AddGroup(LPCTSTR lpszGroupName, int nIconsNum);
    int GetCount() const { return m_nIcons; }
    void CreateIcons();
    void RemoveIcons();
    // The item icons only (no captions, no scroll icons), in item order.
    void GetItemIcons(std::vector<CZUVIRibbonPaletteIcon*>& icons) const;
    CZUVIRibbonPaletteIcon* GetScrollIcon(int nIndex) const;
    void SetItemToolTip(int nItem, LPCTSTR lpszText);
    void SetItemKeys(int nItem, LPCTSTR lpszKeys);

    // --- selection ---
    void SelectItem(int nItem, BOOL bMakeVisible = FALSE, BOOL bAllGalleries = FALSE);
    int GetSelectedItem() const { return m_nSelected; }
    // The item last chosen in a gallery with the command id; -1 when none.
    static int GetLastSelectedItem(UINT uiCmdID);
    void SetItemID(UINT nID) { m_nPaletteID = nID; }
    UINT GetItemID() const { return m_nPaletteID; }
    void SetUseItemId(BOOL bSet);
    void EnsureVisible(int nItem, BOOL bRedraw);

    // --- options ---
    void SetButtonMode(BOOL bSet = TRUE) { m_bIsButtonMode = bSet; }
    void SetIconsInRow(int nIconsInRow) { m_nIconsInRow = nIconsInRow; }
    int GetIconsInRow() const { return m_nIconsInRow; }
    void SetInitialColumns(int nColumns) { m_nInitialColumns = nColumns; }
    void SetMenuIconsInRow(int nIcons) { m_nIconsInMenuRow = nIcons; }
    int GetMenuIconsInRow() const { return m_nIconsInMenuRow; }
    void EnableMenuResize(BOOL bEnable = TRUE, BOOL bVertcalOnly = FALSE);
    // Check boxes on the items: location 0 top-left, 1 bottom-left, 2 top-right, 3 bottom-right.
    void EnableCheckBoxes(BOOL bEnable = TRUE, int nLocation = 3, BOOL bOverlap = TRUE);
    BOOL AreCheckBoxesEnabled() const { return m_bEnableCheckBoxes; }
    BOOL IsMenuResizeEnabled() const { return m_bEnableMenuResize; }
    BOOL IsMenuResizeVertical() const { return m_bMenuResizeVertical; }
    BOOL IsSmallIconMode() const { return m_bSmallIcons; }
    BOOL IsListMode() const { return m_bIsListMode; }
    BOOL IsOwnerDraw() const { return m_bIsOwnerDraw; }
    int GetFirstVisibleRow() const { return m_nScrollOffset; }
    int GetLastFirstRow() const { return m_nScrollTotal; }
    int GetColumns() const { return m_nPanelColumns; }
    int GetVisibleRows() const { return m_nRows; }
    // The step of one row in the popup.
    int GetMenuRowHeight() const;
    // The popup content: the sub-items, then the icons with their group captions.
    void GetMenuElements(std::vector<CZUVIBaseRibbonElement*>& elements) const;
    CZUVIToolBarImages& GetImages() { return m_imagesPalette; }
    // The dialog control that hosts the gallery; null in a ribbon.
    CWnd* GetHostWindow() const { return m_pHostWnd; }
    void SetHostWindow(CWnd* pWnd) { m_pHostWnd = pWnd; }
    // Size of an item's title and description in list mode.
    CSize GetIconTextSize(CDC* pDC, const CZUVIRibbonPaletteIcon* pIcon) const;
    void DrawIconText(CDC* pDC, const CZUVIRibbonPaletteIcon* pIcon, CRect rect) const;

    // --- the gallery's own virtual operations ---
    virtual void SetListMode(BOOL bListMode, int nValue = 0);
    virtual CZUVIToolBarImages* GetImageStore() { return &m_imagesPalette; }
    virtual CSize GetIconSize() const;
    virtual CSize GetItemSize() const;
    virtual void Clear();
    virtual BOOL IsButtonMode() const;
    virtual BOOL OnIconClickAllowed(CZUVIRibbonPaletteIcon* pIcon, CPoint point) { return TRUE; }
    virtual void OnClickIcon(CZUVIRibbonPaletteIcon* pIcon);
    virtual void OnIconCheckChanged(CZUVIRibbonPaletteIcon* pIcon) {}
    virtual BOOL OnClickPaletteSubItem(CZUVIRibbonButton* pButton, CZUVIRibbonPanelMenuBar* pMenuBar) { return FALSE; }
    virtual BOOL IsPlainIcons() const { return FALSE; }
    virtual CString GetIconToolTip(const CZUVIRibbonPaletteIcon* pIcon) const;
    virtual CString GetIconDescription(const CZUVIRibbonPaletteIcon* pIcon) const;
    virtual CString GetIconLabel(const CZUVIRibbonPaletteIcon* pIcon) const;
    virtual int GetGroupCaptionExtra() const { return 0; }
    virtual BOOL IsSmallIconLook() const { return FALSE; }
    virtual void OnDrawPaletteIcon(CDC* pDC, CRect rectIcon, int nIconIndex, CZUVIRibbonPaletteIcon* pIcon,
                                   COLORREF clrText);

    // --- element and button operations ---
    BOOL FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data) override;
    CSize GetRegularSize(CDC* pDC) override;
    CSize GetCompactSize(CDC* pDC) override;
    BOOL HasLargeMode() const override;
    void ResetMode(BOOL bInMenu = FALSE) override;
    void OnAfterChangeRect(CDC* pDC) override;
    // The item images are mirrored, for a bar whose layout changed direction.
    void ResetImages() override;
    CZUVIBaseRibbonElement* HitTest(CPoint point) override;
    BOOL HasMenu() const override;
    BOOL HasSubItems() const override { return m_nIcons > 0; }
    void OnShowPopupMenu() override;
    BOOL IsCustomizable() const override { return FALSE; }
    UINT GetID() const override;
    void SetParentCategory(CZUVIRibbonCategory* pCategory) override;
    void CopyFrom(const CZUVIBaseRibbonElement& src) override;
    void OnDraw(CDC* pDC) override;
    void OnThemeChanged() override;
    BOOL CanReduceSize() const override;
    void ReduceSize() override;
    CZUVIBaseRibbonElement* GetPressed() override;
    CZUVIBaseRibbonElement* GetDroppedDown() override;
    CZUVIBaseRibbonElement* GetHighlighted() override;
    void GetVisibleElements(std::vector<CZUVIBaseRibbonElement*>& elements) override;
    void OnEnable(BOOL bEnable) override;
    void OnSetFocus(BOOL bSet) override;
    void SetParentMenu(CZUVIRibbonPanelMenuBar* pMenuBar) override;

protected:
    void CommonInit();
    void RepositionIcons();
    void RepositionScrollIcons();
    CRect GetCheckBoxRect(const CRect& rectIcon) const;
    CRect GetGridRect() const;
    void UpdateSmallIconMode();
    void RememberSelection();
    void ScrollRows(int nDelta);
    void RedrawWithHost();
    void SetFirstVisibleRow(int nRow);
    CSize GetLargeImageSizeOfCategory() const;
    BOOL IsInPopupHost() const;
    BOOL AttachHostRibbon();
    CString GetIconTitle(const CZUVIRibbonPaletteIcon* pIcon) const;
    CPoint GetPopupPoint() const;
    int GetPopupWidth() const;
    CString GetToolTipPart(int nItem, int nPart) const;

    std::vector<CZUVIBaseRibbonElement*> m_arIcons;
    std::vector<CString> m_arGroupNames;
    std::vector<int> m_arGroupLen;
    UINT m_nPaletteID = 0;
    BOOL m_bIsButtonMode = FALSE;
    mutable BOOL m_bUseItemId = FALSE;
    CZUVIToolBarImages m_imagesPalette;
    int m_nPanelColumns = 0;
    int m_nIconsInRow = 6;
    int m_nInitialColumns = 0;
    int m_nRows = 0;
    BOOL m_bSmallIcons = FALSE;
    int m_nScrollOffset = 0;
    int m_nScrollTotal = 0;
    int m_nSelected = 0;
    BOOL m_bEnableMenuResize = FALSE;
    BOOL m_bMenuResizeVertical = FALSE;
    int m_nIconsInMenuRow = -1;
    std::vector<CString> m_arToolTips;
    std::vector<CString> m_arKeys;
    BOOL m_bIsOwnerDraw = FALSE;
    BOOL m_bDefaultButtonStyle = TRUE;
    int m_nIcons = 0;
    BOOL m_bIsCollapsed = FALSE;
    BOOL m_bResetColumns = FALSE;
    BOOL m_bIsListMode = FALSE;
    CSize m_sizeOwnerIcon;
    CWnd* m_pHostWnd = nullptr;
    BOOL m_bEnableCheckBoxes = FALSE;
    BOOL m_bCheckBoxOverlap = TRUE;
    int m_nCheckBoxLocation = 3;
};
