#pragma once
// The library's owner-drawn list box: a record per item (the application's item data, check state,
// enabled state), separators and group captions, check boxes or radio buttons, hot tracking and a
// prompt for an empty list, every part filled and drawn through the theme in theme mode. A list
// that is not owner-drawn behaves as the platform's.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcControls.h"
#include "uilib/controls/ZUVIInternalScrollBarWrapper.h"

#include <vector>

// The record kept as the platform's item data of every item of an owner-drawn list.
struct CZUVIListBoxItemData
{
    int nCheck = 0;  // 0 unchecked, 1 checked, 2 indeterminate
    DWORD_PTR dwUserData = 0;
    BOOL bEnabled = TRUE;
    BOOL bCheckEnabled = TRUE;
    BOOL bRadio = FALSE;
};

class CZUVIListBox : public TZUVIInternalScrollBarWrapperWnd<CListBox>
{
    DECLARE_DYNAMIC(CZUVIListBox)
public:
    CZUVIListBox();
    ~CZUVIListBox() override = default;

    // The item's record, attached on first use; null for a list that is not owner-drawn or a bad index.
    CZUVIListBoxItemData* GetItemRecord(int nIndex);
    CZUVIListBoxItemData* LookupItemRecord(int nIndex) const;

    // A separator line, or a group caption when it has text; refused in a multi-column list.
    int AddSeparator(LPCTSTR lpszCaption = nullptr);
    BOOL IsSeparator(int nIndex) const;
    BOOL IsPlainSeparator(int nIndex) const;

    void EnableItem(int nIndex, BOOL bEnable = TRUE, BOOL bRedraw = TRUE);
    BOOL IsItemEnabled(int nIndex) const;
    void EnableItemCheck(int nIndex, BOOL bEnable = TRUE, BOOL bRedraw = TRUE);
    void SetItemRadio(int nIndex, BOOL bRadio = TRUE);
    void EnableCheckBoxes(BOOL bEnable = TRUE);
    BOOL HasCheckBoxes() const { return m_bCheckBoxes; }
    // Hot tracking of the item under the mouse; never in a multi-column list.
    void EnableItemHighlighting(BOOL bEnable = TRUE) { m_bHighlighting = bEnable && !m_bMultiColumn; }
    BOOL IsItemHighlighting() const { return m_bHighlighting; }
    void SetPromptText(LPCTSTR lpszPrompt) { m_strPrompt = lpszPrompt; }
    int GetHotItem() const { return m_nHotItem; }
    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    BOOL IsOnGlass() const { return m_bOnGlass; }
    BOOL IsThemedScrollBarsEnabled() override;

    // The item under the client point (-1 for none or a separator), and whether it is on the item's check box.
    int HitTest(CPoint point, BOOL* pbCheckBoxHot = nullptr);
    CRect GetCheckBoxRect(const CRect& rectItem);

    virtual int GetCheck(int nIndex) const { return 0; }
    virtual BOOL IsCheckEnabled(int nIndex) const { return TRUE; }
    virtual BOOL IsRadioItem(int nIndex) const { return FALSE; }
    virtual void OnClickItem(int nIndex) {}
    virtual int CalcItemHeight();
    // Fills the client area and answers the default text colour.
    virtual COLORREF OnFillBackground(CDC* pDC, CRect rect);
    // Answers the item's text colour (-1 the default); bFocusDrawn tells whether it drew the focus.
    virtual COLORREF OnFillItem(CDC* pDC, int nIndex, CRect rect, BOOL bHighlighted, BOOL bSelected, BOOL& bFocusDrawn);
    virtual void OnDrawItem(CDC* pDC, CRect rect, int nIndex);
    virtual int OnDrawItemText(CDC* pDC, CRect rect, int nIndex, const CString& strText, UINT nFormat);

    void DrawItem(LPDRAWITEMSTRUCT) override {}
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    void DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct) override;
    void PreSubclassWindow() override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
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
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    BOOL IsOwnerDraw() const { return (GetStyle() & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }
    BOOL HasStrings() const { return (GetStyle() & LBS_HASSTRINGS) != 0; }
    BOOL IsMultiSelect() const { return (GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
    // Adds or inserts through the platform with a new record, dropped again when the platform refuses.
    LRESULT AddWithRecord(UINT message, WPARAM wParam, LPARAM lParam);
    void ReadCreationStyle();
    void ApplyItemHeight();
    HFONT ListFont() const;
    int TextHeight();
    BOOL IsItemSelected(int nIndex) const;
    void DrawList(CDC* pDC);
    void DrawPrompt(CDC* pDC, const CRect& rectClient, COLORREF clrText);
    void DrawCheck(CDC* pDC, const CRect& rectItem, int nIndex);
    void DrawSeparatorLine(CDC* pDC, const CRect& rect);
    void RedrawItem(int nIndex);
    // After the keyboard moved the selection onto a separator: on to the next item in the key's direction.
    void SkipSeparator(UINT nChar, int nPrevious);

    BOOL m_bOnGlass = FALSE;
    BOOL m_bVisualManagerStyle;
    int m_nHotItem = -1;
    BOOL m_bHighlighting = TRUE;
    int m_nPressedItem = -1;
    BOOL m_bTracking = FALSE;
    BOOL m_bCheckBoxHot = FALSE;
    BOOL m_bCheckBoxes = FALSE;
    HFONT m_hFont = nullptr;
    int m_nTextHeight = -1;
    BOOL m_bAddingSeparator = FALSE;
    std::vector<int> m_separators;
    BOOL m_bMultiColumn = FALSE;
    CString m_strPrompt;
};
