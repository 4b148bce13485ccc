#pragma once
// A ribbon edit with a list of items and a drop-down part at its right. With an edit box the user may
// type (and have the text completed from the items); without one the text is always the chosen item.
// A choice sets the text, runs the element's command and closes the popup that holds the element.

#include "uilib/ribbon/edits/ZUVIRibbonEdit.h"

#include <string>
#include <unordered_set>
#include <vector>

class CZUVICalculatorPopup;
class CZUVIDropDownList;

class CZUVIRibbonComboBox : public CZUVIRibbonEdit
{
    DECLARE_DYNCREATE(CZUVIRibbonComboBox)
public:
    CZUVIRibbonComboBox();
    CZUVIRibbonComboBox(UINT nID, BOOL bHasEditBox = TRUE, int nWidth = -1, LPCTSTR lpszLabel = nullptr,
                        int nImage = -1, int nSortOrder = 0);
    ~CZUVIRibbonComboBox() override;

    // The items' order: 0 as added, 1 ascending, 2 descending.
    enum SortOrder
    {
        SortNone = 0,
        SortAscending = 1,
        SortDescending = 2,
    };

    int GetCount() const { return int(m_items.size()); }
    // Index -1 means the selected item; null when there is none.
    LPCTSTR GetItem(int nIndex) const;
    DWORD_PTR GetItemData(int nIndex) const;
    int GetCurSel() const { return m_nCurSel; }
    int FindItemExact(const CString& strText) const;
    BOOL SelectItem(int nIndex);
    void RemoveAllItems();
    BOOL HasEditBox() const { return m_bHasEditBox; }
    void EnableAutoComplete(BOOL bEnable = TRUE);
    void SetDropDownHeight(int nHeight) { m_nDropDownHeight = nHeight; }
    int GetDropDownHeight() const { return m_nDropDownHeight; }
    void EnableDropDownListResize(BOOL bEnable = TRUE) { m_bResizeDropDownList = bEnable; }
    // The open list; null while closed.
    CZUVIDropDownList* GetDropDownList() const;
    // Calculator mode (only with an edit box): the drop-down part shows a calculator, which hands
    // its result back as the text. Lists and the format given replace the stored ones.
    void EnableCalculator(BOOL bEnable = TRUE, const CStringList* plstAdditionalCommands = nullptr,
                          const CList<UINT, UINT>* plstExtendedCommands = nullptr, LPCTSTR lpszDisplayFormat = nullptr);
    BOOL IsCalculatorEnabled() const { return m_bCalculatorMode; }
    // The open calculator; null while closed.
    CZUVICalculatorPopup* GetCalculatorPopup() const;

    BOOL FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data) override;
    CSize GetIntermediateSize(CDC* pDC) override;
    void OnAfterChangeRect(CDC* pDC) override;
    BOOL HasMenu() const override { return TRUE; }
    void CopyFrom(const CZUVIBaseRibbonElement& src) override;
    void OnDraw(CDC* pDC) override;
    void OnLButtonDown(CPoint point) override;
    BOOL HasEditPart() const override { return TRUE; }
    void DropDownList() override;
    BOOL OnEditChange() override;
    int GetDropDownWidth() const override;
    int FindItem(const CString& strPrefix, CString& strFullText) const override;

    virtual int AddItem(LPCTSTR lpszItem, DWORD_PTR dwData = 0);
    virtual int InsertItem(int nIndex, LPCTSTR lpszItem, DWORD_PTR dwData = 0);
    virtual void OnSelectItem(int nIndex);
    // Lets a subclass delete the item data it made.
    virtual void ClearData() {}
    // FALSE: the list draws the item's text itself.
    virtual BOOL OnDrawDropListItem(CDC* pDC, int nIndex, CRect rect, BOOL bHighlighted) { return FALSE; }
    // (0, 0): the list's default size.
    virtual CSize GetDropListItemSize(CDC* pDC, int nIndex, CSize sizeDefault) { return CSize(0, 0); }
    virtual int CompareItems(const CString& strItem1, const CString& strItem2) const;

    // The list or the calculator tells its combo box that it is gone.
    void OnDropDownListClosed();
    void OnCalculatorClosed();

protected:
    void CommonInit();
    void PlaceEditWindow(const CRect& rectPrevCommand);
    void DrawComboText(CDC* pDC, const CRect& rectCommand);
    int InsertAt(int nIndex, LPCTSTR lpszItem, DWORD_PTR dwData);
    // Whether FindItemExact would find the text, without walking the items.
    BOOL HasItem(const CString& strText) const;
    // Closes an open calculator, else opens one under the edit window with the text's value.
    void ToggleCalculator();
    void LoadCalculatorGlyphs();

    std::vector<CString> m_items;
    std::vector<DWORD_PTR> m_data;
    // Every item's text folded as FindItemExact compares it, so that adding an item among many is
    // not a walk over all of them.
    std::unordered_set<std::wstring> m_itemKeys;
    int m_nCurSel = -1;
    BOOL m_bHasEditBox = FALSE;
    BOOL m_bCalculatorMode = FALSE;
    // The open calculator; it tells the combo box when it goes and deletes itself.
    CZUVICalculatorPopup* m_pCalculatorPopup = nullptr;
    CStringList m_lstCalculatorAdditional;
    CList<UINT, UINT> m_lstCalculatorExtended;
    CString m_strCalculatorFormat;
    CZUVIToolBarImages m_imagesCalculator;
    int m_nDropDownHeight = 0;
    BOOL m_bResizeDropDownList = TRUE;
    int m_nSortOrder = SortNone;
};
