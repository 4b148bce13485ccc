#pragma once
// The library's combo box: the system combo box keeps its list, selection, edit field and
// notifications; this class takes over the look (frame, face, text, drop button with hot tracking,
// all painted by the current theme), and adds a prompt and an error message, item records (image,
// indent, separator) that follow the list, owner-drawn items with images, completion of typed text
// from the items, and a themed drop-down list.

#include "platform/mfc/Mfc.h"
#include "uilib/controls/edits/ZUVIDropDownListBox.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/edits/ZUVIEditCompletionSource.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

#include <commctrl.h>

#include <memory>
#include <vector>

class CZUVIComboBox;

// What an item shows beside its text; an item without a record has none of it.
class CZUVIComboBoxItemData
{
public:
    int m_nImage = -1;
    int m_nIndent = 0;
    // Draws a line along the top edge of the item.
    BOOL m_bSeparator = FALSE;
};

// The edit completes typed text through a window that knows the strings: a hidden child of the
// combo box standing for the box's own item search.
class CZUVIComboBoxCompletion : public CZUVIEditCompletionSource
{
public:
    explicit CZUVIComboBoxCompletion(CZUVIComboBox& comboBox) : m_comboBox(comboBox) {}
    int CompleteText(const CString& strTyped, CString& strCompleted) override;

private:
    CZUVIComboBox& m_comboBox;
};

class CZUVIComboBox : public CComboBox
{
    DECLARE_DYNCREATE(CZUVIComboBox)
    friend class CZUVIDropDownListBox;

public:
    CZUVIComboBox();
    ~CZUVIComboBox() override;

    // --- overridable steps ---
    virtual BOOL HasThemedScrollBars();
    // The height of an item and of the selection field.
    virtual int GetItemHeight();
    using CComboBox::GetItemHeight;
    virtual void OnDraw(CDC* pDC, BOOL bDrawPromptOnly);
    // Fills an item's background; its text colour, or -1 to keep the DC's.
    virtual COLORREF OnFillItem(CDC* pDC, int nIndex, CRect rect, BOOL bHighlighted, BOOL bSelected);
    // The first item that begins with the prefix becomes the selection and its text goes to strFull;
    // negative (and strFull empty) when none does.
    virtual int FindAndSelect(const CString& strPrefix, CString& strFull);
    virtual CSize GetItemExtent(CDC* pDC, int nIndex);
    virtual CZUVIEdit* GetEdit() { return &m_wndEdit; }
    virtual void ApplyItemHeight();
    virtual void RecalcItemHeight();
    virtual CSize GetImageSize();

    // --- settings ---
    void SetErrorMessage(LPCTSTR lpszMessage, COLORREF clrMessage = COLORREF(-1), BOOL bRedraw = TRUE);
    const CString& GetErrorMessage() const { return m_strErrorMessage; }
    void SetPrompt(LPCTSTR lpszPrompt, COLORREF clrPrompt = COLORREF(-1));
    const CString& GetPrompt() const { return m_strPrompt; }
    // Typed text is completed from the items (drop-down style only).
    void EnableAutoComplete(BOOL bEnable = TRUE);
    // Item images from a system image list (not owned), drawn transparent.
    void SetImageList(HIMAGELIST hImageList, int nImageMargin = 0);
    // Item images from the library's strip when no image list is set: fill it, then set the size.
    CZUVIToolBarImages& GetImageStrip() { return m_Images; }
    void SetImageSize(CSize sizeImage, int nImageMargin = 0);
    // Extra space above and below the text of every item.
    void SetItemSpacing(int nSpacing);
    int GetTextMargin() const { return m_nTextMargin; }
    // Widens the dropped list to its widest item, within the monitor's work area.
    void AdjustDroppedWidth();

    // --- item records ---
    // The record of an item, made on first use; null for an index outside the list.
    CZUVIComboBoxItemData* GetItemRecord(int nIndex);
    // Reads as no image, no indent and no separator for an item without a record.
    CZUVIComboBoxItemData GetItemRecordOrDefault(int nIndex) const;
    void FreeItemData();

    // --- state ---
    BOOL IsDroppedDownFlag() const { return m_bIsDroppedDown; }
    BOOL IsButtonHighlighted() const { return m_bIsButtonHighlighted; }
    // Client coordinates, as the last full paint placed it.
    const CRect& GetDropButtonRect() const { return m_rectBtn; }
    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    BOOL IsOnGlass() const { return m_bOnGlass; }
    CZUVIDropDownListBox& GetDropDownList() { return m_wndList; }

    void PreSubclassWindow() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // --- item drawing steps shared with derived boxes ---
    // The list's selected item, and the field of a dropped box that prints itself.
    BOOL IsItemDrawnSelected(const DRAWITEMSTRUCT& dis) const;
    // The line along the top of an item marked as a separator, where the box shows it.
    void DrawMarkedSeparator(CDC* pDC, const DRAWITEMSTRUCT& dis);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg BOOL OnDropDown();
    afx_msg BOOL OnCloseUp();
    afx_msg BOOL OnSelChange();
    afx_msg BOOL OnEditUpdate();
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRepaintParentArea(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void AttachChildren();
    void SubclassEditCtrl();
    void SubclassListBox();
    void HandCompletionToEdit();
    void HandPromptToEdit();
    void ClearErrorMessage();
    void RepaintAll();
    void ReleaseHotTracking();
    BOOL IsParentToolBar() const;
    BOOL IsMirrored() const;
    BOOL IsOwnerDrawn() const;
    BOOL IsPromptShown() const;
    // Hands the prompt or the error message to the edit; TRUE when the control must draw it itself.
    BOOL PreparePrompt();
    // The platform's text drawing, or the theme's glass text routine on glass.
    void DrawItemText(CDC* pDC, const CString& strText, CRect rect, UINT nFormat, COLORREF clrText);

    // --- painting steps (ZUVIComboBoxPaint.cpp) ---
    void FillBackground(CDC* pDC, CRect& rect);
    void DrawPromptText(CDC* pDC, const CRect& rectClient);
    BOOL DrawSelectionText(CDC* pDC, const CRect& rectClient);
    void DrawFrame(CDC* pDC, const CRect& rectFrame, BOOL bPlainFrame);
    void DrawDropButton(CDC* pDC, const CRect& rectClient);
    void PrintOwnerDrawnField(CDC* pDC);
    void DrawItemImage(CDC* pDC, const DRAWITEMSTRUCT& dis, const CZUVIComboBoxItemData& record, CRect& rectText);
    void DrawItemSeparator(CDC* pDC, const CRect& rectItem);

    BOOL m_bOnGlass = FALSE;
    BOOL m_bVisualManagerStyle;
    CZUVIEdit m_wndEdit;
    CZUVIDropDownListBox m_wndList;
    BOOL m_bIsDroppedDown = FALSE;
    CRect m_rectBtn;
    BOOL m_bIsButtonHighlighted = FALSE;
    BOOL m_bIsButtonCaptured = FALSE;
    CString m_strPrompt;
    COLORREF m_clrPrompt = COLORREF(-1);
    CString m_strErrorMessage;
    COLORREF m_clrErrorText = COLORREF(-1);
    BOOL m_bIsPrintingClient = FALSE;
    BOOL m_bAutoComplete = FALSE;
    int m_nItemHeight = -1;
    int m_nItemSpacing = 0;
    int m_nTextMargin;
    HIMAGELIST m_hImageList = nullptr;
    CZUVIToolBarImages m_Images;
    CSize m_sizeImage{0, 0};
    int m_nImageMargin = 0;
    BOOL m_bDrawingListItem = FALSE;
    std::vector<std::unique_ptr<CZUVIComboBoxItemData>> m_itemRecords;
    CZUVIComboBoxCompletion m_completion{*this};
};
