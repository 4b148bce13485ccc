#pragma once
// The library's owner-drawn list box: a record per item behind the application's item data, and
// every item drawn through the theme: images or icons, check boxes or radio buttons, pin buttons,
// colour markers, numeric badges, a second description line, separators and group captions, hot
// tracking, item tooltips, a prompt for an empty list, and an accessibility tree in which every pin
// is a child of its own. A list that is not owner-drawn behaves as the platform's, with themed
// scroll bars.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcControls.h"
#include "uilib/controls/basic/ZUVIInternalScrollBarWrapper.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

#include <vector>

class CToolTipCtrl;
class CZUVIVisualManager;

// The record kept as the platform's item data of every item of an owner-drawn list.
struct CZUVIListBoxItemData
{
    CZUVIListBoxItemData() = default;
    ~CZUVIListBoxItemData();
    CZUVIListBoxItemData(const CZUVIListBoxItemData&) = delete;
    CZUVIListBoxItemData& operator=(const CZUVIListBoxItemData&) = delete;

    int nCheck = 0;  // 0 unchecked, 1 checked, 2 indeterminate
    DWORD_PTR dwUserData = 0;
    CString strDescription;
    BOOL bPinned = FALSE;
    BOOL bEnabled = TRUE;
    int nImage = -1;
    HICON hIcon = nullptr;  // the record's own copy
    CString strToolTip;
    CString strToolTipDescription;
    COLORREF clrMarker = COLORREF(-1);
    BOOL bCheckEnabled = TRUE;
    int nIndent = 0;
    BOOL bRadio = FALSE;
    int nBadge = 0;
    COLORREF clrBadge = 0xFF000000;  // the theme's default
};

class CZUVIListBox : public TZUVIInternalScrollBarWrapperWnd<CListBox>
{
    DECLARE_DYNAMIC(CZUVIListBox)
public:
    // What an accessibility child stands for.
    enum AccChildKind
    {
        AccChildNone = 0,
        AccChildPin = 1,
        AccChildItem = 2,
        AccChildCaption = 3,
        AccChildSeparator = 4,
    };

    CZUVIListBox();
    ~CZUVIListBox() override;

    // The item's record, attached on first use; null for a list that is not owner-drawn or a bad index.
    CZUVIListBoxItemData* GetItemRecord(int nIndex);
    CZUVIListBoxItemData* LookupItemRecord(int nIndex) const;

    // A separator line, or a group caption when it has text; refused in a multi-column list.
    int AddSeparator(LPCTSTR lpszCaption = nullptr);
    BOOL IsSeparator(int nIndex) const;
    BOOL IsPlainSeparator(int nIndex) const;

    // --- per-item settings; invalid indexes are ignored ---
    void EnableItem(int nIndex, BOOL bEnable = TRUE, BOOL bRedraw = TRUE);
    void EnableItemCheck(int nIndex, BOOL bEnable = TRUE, BOOL bRedraw = TRUE);
    void SetItemRadio(int nIndex, BOOL bRadio = TRUE);
    void SetItemPinned(int nIndex, BOOL bPinned = TRUE, BOOL bRedraw = TRUE);
    // Ignored for a negative number and for separators.
    void SetItemBadge(int nIndex, int nNumber, COLORREF clrBadge = 0xFF000000, BOOL bRedraw = TRUE);
    void SetItemImage(int nIndex, int nImage);
    // A copy of the icon; null removes it.
    void SetItemIcon(int nIndex, HICON hIcon);
    void SetItemToolTip(int nIndex, LPCTSTR lpszText, LPCTSTR lpszDescription = nullptr);
    void SetItemDescription(int nIndex, LPCTSTR lpszDescription);
    void SetItemColorMarker(int nIndex, COLORREF clrMarker);
    void SetItemIndent(int nIndex, int nIndent);

    BOOL IsItemEnabled(int nIndex) const;
    BOOL IsItemPinned(int nIndex) const;
    int GetItemImage(int nIndex) const;
    HICON GetItemIcon(int nIndex) const;
    int GetItemIndent(int nIndex) const;
    COLORREF GetItemColorMarker(int nIndex) const;
    LPCTSTR GetItemDescription(int nIndex) const;
    int GetItemBadge(int nIndex) const;
    COLORREF GetItemBadgeColor(int nIndex) const;
    LPCTSTR GetItemToolTip(int nIndex) const;
    LPCTSTR GetItemToolTipDescription(int nIndex) const;

    // --- list settings ---
    // FALSE without an image list.
    BOOL SetImageList(HIMAGELIST hImageList, int nVertMargin = 0);
    void EnablePins(BOOL bEnable = TRUE);
    BOOL HasPins() const { return m_bPins; }
    // Unpins every item without repainting.
    void ResetPins();
    void EnableCheckBoxes(BOOL bEnable = TRUE);
    BOOL HasCheckBoxes() const { return m_bCheckBoxes; }
    // Description lines under every item's title; 0 switches them off.
    void SetDescriptionRows(int nRows);
    void EnableColorMarkers(BOOL bEnable = TRUE, int nWidth = 0);
    // Hot tracking of the item under the mouse; never in a multi-column list.
    void EnableItemHighlighting(BOOL bEnable = TRUE) { m_bHighlighting = bEnable && !m_bMultiColumn; }
    BOOL IsItemHighlighting() const { return m_bHighlighting; }
    void SetItemMargin(int nMargin) { m_nItemMargin = nMargin; }
    void SetBoldItem(int nIndex) { m_nBoldItem = nIndex; }
    int GetBoldItem() const { return m_nBoldItem; }
    void SetLargeCaptions(BOOL bLarge) { m_bLargeCaptions = bLarge; }
    void SetPromptText(LPCTSTR lpszPrompt) { m_strPrompt = lpszPrompt; }
    void SetPageListMode(BOOL bPageList) { m_bPageListMode = bPageList; }
    void SetBackstageMode(BOOL bBackstage) { m_bBackstageMode = bBackstage; }
    BOOL IsBackstageMode() const { return m_bBackstageMode; }
    int GetHotItem() const { return m_nHotItem; }
    BOOL IsPinHot() const { return m_bPinHot; }
    BOOL IsKeyboardPinMode() const { return m_bKeyboardPinMode; }
    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    BOOL IsOnGlass() const { return m_bOnGlass; }
    BOOL IsThemedScrollBarsEnabled() override;

    // The item under the client point (-1 for none or a separator), and whether it is on the
    // item's pin or check box.
    int HitTest(CPoint point, BOOL* pbPinHot = nullptr, BOOL* pbCheckBoxHot = nullptr);
    CRect GetCheckBoxRect(const CRect& rectItem);
    void UpdateToolTips();
    // The item of an accessibility child id and what the child is.
    int ItemFromAccChild(long nChild, int& nKind) const;

    virtual BOOL IsPropertySheetNavigator() const { return m_bBackstageMode && m_bPageListMode; }
    virtual BOOL IsRecentFilesList() const { return FALSE; }
    virtual int GetCheck(int nIndex) const { return 0; }
    virtual BOOL IsCheckEnabled(int nIndex) const { return TRUE; }
    virtual BOOL IsRadioItem(int nIndex) const { return FALSE; }
    virtual int GetColorMarkerWidth() const;
    // Tells the owner (else the parent) with RUVO_ON_CLICK_LISTBOX_PIN.
    virtual void OnClickPin(int nIndex);
    virtual void OnClickItem(int nIndex) {}
    // TRUE when the Enter key was consumed.
    virtual BOOL OnChooseSelected() { return FALSE; }
    virtual int CalcItemHeight();
    // Fills the client area and answers the default text colour.
    virtual COLORREF OnFillBackground(CDC* pDC, CRect rect);
    // Answers the item's text colour (-1 the default); bFocusDrawn tells whether it drew the focus.
    virtual COLORREF OnFillItem(CDC* pDC, int nIndex, CRect rect, BOOL bHighlighted, BOOL bSelected, BOOL& bFocusDrawn);
    virtual void OnDrawItem(CDC* pDC, CRect rect, int nIndex);
    // Answers the height drawn.
    virtual int OnDrawItemText(CDC* pDC, CRect rect, int nIndex, const CString& strText, UINT nFormat);
    virtual void OnDrawItemDescription(CDC* pDC, CRect rect, int nIndex, const CString& strText, UINT nFormat);
    virtual void OnDrawColorMarker(CDC* pDC, CRect rect, int nIndex, COLORREF clrMarker);
    virtual void OnDrawItemBadge(CDC* pDC, CRect rect, int nIndex, int nNumber, COLORREF clrBadge);
    virtual COLORREF GetItemTextColor(int nIndex);
    // Non-zero stops separators from being added.
    virtual int OnEmptyHook115() { return 0; }
    // An item whose top is marked for an insertion; -1 none.
    virtual int GetInsertMarkIndex() { return -1; }

    void DrawItem(LPDRAWITEMSTRUCT) override {}
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    void DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct) override;
    void PreSubclassWindow() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // --- accessibility: every pin a child of its own ---
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT get_accDescription(VARIANT varChild, BSTR* pszDescription) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
    HRESULT accDoDefaultAction(VARIANT varChild) override;
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnScrolled(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAddString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnInsertString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetItemData(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetItemData(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetTabStops(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetCurSel(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSelectString(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnSelChange();
    afx_msg BOOL OnNeedTipText(UINT nId, NMHDR* pNMH, LRESULT* pResult);
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlBackstageMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    static constexpr int kItemInset = 2;
    static constexpr int kContentInset = 4;
    static constexpr int kCheckPadding = 4;
    static constexpr int kSeparatorHeight = 8;
    static constexpr int kPinGap = 10;
    static constexpr int kPromptInset = 10;
    static CZUVIVisualManager* Theme();
    static int Scaled(int nPixels);

    BOOL IsOwnerDraw() const { return (GetStyle() & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }
    BOOL HasStrings() const { return (GetStyle() & LBS_HASSTRINGS) != 0; }
    BOOL IsMultiSelect() const { return (GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
    BOOL IsRightAligned() const { return (GetExStyle() & WS_EX_RIGHT) != 0; }
    BOOL HasTabStops() const { return (GetStyle() & LBS_USETABSTOPS) != 0 && !m_tabStops.empty(); }
    // Adds or inserts through the platform with a new record, dropped again when the platform refuses.
    LRESULT AddWithRecord(UINT message, WPARAM wParam, LPARAM lParam);
    void ReadCreationStyle();
    void ApplyItemHeight();
    HFONT ListFont() const;
    CFont& BoldFont();
    CFont& CaptionFont();
    void DropFonts();
    int TextHeight();
    int PinAreaWidth();
    int ItemCountWithIcons() const { return m_nIconCount; }
    CString GetItemString(int nIndex) const;

    // --- painting ---
    BOOL IsItemSelected(int nIndex) const;
    void DrawList(CDC* pDC);
    void DrawListItem(CDC* pDC, int nIndex, const CRect& rectClient, COLORREF clrDefault, BOOL& bFocusDrawn);
    BOOL WantsFocusRect(int nIndex, BOOL bAnySelected) const;
    void DrawPin(CDC* pDC, int nIndex, CRect rectPin, COLORREF clrText);
    void DrawPrompt(CDC* pDC, const CRect& rectClient, COLORREF clrText);
    void DrawCheck(CDC* pDC, const CRect& rectItem, int nIndex);
    // Answers the rectangle left for the text.
    CRect DrawItemImage(CDC* pDC, CRect rect, int nIndex);
    void DrawItemTexts(CDC* pDC, CRect rect, int nIndex, const CString& strText);
    void DrawSeparatorLine(CDC* pDC, const CRect& rect);
    void DrawSheetNavigatorBackground(CDC* pDC, const CRect& rectClient);
    void DrawBorder(CDC* pDC);
    void RedrawItem(int nIndex);

    // --- input ---
    void SetHotState(int nHot, BOOL bPinHot, BOOL bCheckBoxHot, BOOL bRepaint);
    // Right, Left and Space of the keyboard pin mode; TRUE when the key was taken.
    BOOL HandlePinKey(UINT nChar);
    // After the keyboard moved the selection onto a separator: on to the next item in the key's direction.
    void SkipSeparator(UINT nChar, int nPrevious);

    // --- accessibility ---
    long AccChildCount() const;
    long AccChildOfItem(int nIndex, BOOL bPin) const;
    // The child's item and kind; FALSE for the list itself or an unknown child.
    BOOL ResolveAccChild(const VARIANT& varChild, int& nIndex, int& nKind) const;

    BOOL m_bOnGlass = FALSE;
    BOOL m_bVisualManagerStyle;
    int m_nHotItem = -1;
    BOOL m_bHighlighting = TRUE;
    int m_nItemMargin = 0;
    int m_nPressedItem = -1;
    BOOL m_bTracking = FALSE;
    HIMAGELIST m_hImageList = nullptr;
    CZUVIToolBarImages m_disabledImages;
    CSize m_sizeImage;
    int m_nIconCount = 0;
    BOOL m_bBackstageMode = FALSE;
    BOOL m_bPageListMode = FALSE;
    BOOL m_bPinHot = FALSE;
    BOOL m_bKeyboardPinMode = FALSE;
    BOOL m_bPins = FALSE;
    BOOL m_bCheckBoxHot = FALSE;
    BOOL m_bCheckBoxes = FALSE;
    int m_nDescriptionRows = 0;
    BOOL m_bColorMarkers = FALSE;
    int m_nMarkerWidth = 0;
    HFONT m_hFont = nullptr;
    CFont m_fontBold;
    CFont m_fontCaption;
    int m_nTextHeight = -1;
    int m_nThemeExtraHeight = 0;
    BOOL m_bAddingSeparator = FALSE;
    CToolTipCtrl* m_pToolTip = nullptr;
    BOOL m_bRebuildToolTips = FALSE;
    int m_nToolTipScrollPos = -1;
    BOOL m_bLargeCaptions = TRUE;
    int m_nBoldItem = -1;
    // In rising order, so that asking about an item of a long list is a halving search.
    std::vector<int> m_separators;
    std::vector<int> m_tabStops{32};
    BOOL m_bMultiColumn = FALSE;
    CString m_strPrompt;
};
