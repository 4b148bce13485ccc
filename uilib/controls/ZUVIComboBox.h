#pragma once
// The library's combo box: the system combo box keeps its list, selection, edit field and
// notifications; this class adds a prompt and an error message shown through its themed edit, item
// records (image, indent, separator) that follow the list, a prefix search that selects, and the
// theme-mode and glass switches the dialog machinery sends.

#include "platform/mfc/Mfc.h"
#include "uilib/controls/ZUVIEdit.h"

#include <memory>
#include <vector>

// What an item shows beside its text; an item without a record has none of it.
class CZUVIComboBoxItemData
{
public:
    int m_nImage = -1;
    int m_nIndent = 0;
    // Draws a line along the top edge of the item.
    BOOL m_bSeparator = FALSE;
};

class CZUVIComboBox : public CComboBox
{
    DECLARE_DYNCREATE(CZUVIComboBox)

public:
    CZUVIComboBox();
    ~CZUVIComboBox() override;

    // The first item that begins with the prefix becomes the selection and its text goes to strFull;
    // negative (and strFull empty) when none does.
    virtual int FindAndSelect(const CString& strPrefix, CString& strFull);
    virtual CZUVIEdit* GetEdit() { return &m_wndEdit; }

    void SetErrorMessage(LPCTSTR lpszMessage, COLORREF clrMessage = COLORREF(-1), BOOL bRedraw = TRUE);
    const CString& GetErrorMessage() const { return m_strErrorMessage; }
    void SetPrompt(LPCTSTR lpszPrompt, COLORREF clrPrompt = COLORREF(-1));
    const CString& GetPrompt() const { return m_strPrompt; }

    // The record of an item, made on first use; null for an index outside the list.
    CZUVIComboBoxItemData* GetItemRecord(int nIndex);
    // Reads as no image, no indent and no separator for an item without a record.
    CZUVIComboBoxItemData GetItemRecordOrDefault(int nIndex) const;
    void FreeItemData();

    BOOL IsDroppedDownFlag() const { return m_bIsDroppedDown; }
    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    BOOL IsOnGlass() const { return m_bOnGlass; }

    void PreSubclassWindow() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg BOOL OnDropDown();
    afx_msg BOOL OnCloseUp();
    afx_msg BOOL OnSelChange();
    afx_msg BOOL OnEditUpdate();
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void SubclassEditCtrl();
    void HandPromptToEdit();
    void ClearErrorMessage();
    void RepaintAll();

    BOOL m_bOnGlass = FALSE;
    BOOL m_bVisualManagerStyle;
    CZUVIEdit m_wndEdit;
    BOOL m_bIsDroppedDown = FALSE;
    CString m_strPrompt;
    COLORREF m_clrPrompt = COLORREF(-1);
    CString m_strErrorMessage;
    COLORREF m_clrErrorText = COLORREF(-1);
    std::vector<std::unique_ptr<CZUVIComboBoxItemData>> m_itemRecords;
};
