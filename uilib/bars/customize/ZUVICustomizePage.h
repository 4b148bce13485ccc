#pragma once
// The customization sheet's Commands page: the catalogue's categories and their commands with
// their images; a command is dragged from here onto a toolbar, the menu bar or an open menu.
// CButtonsTextList draws each command as its catalogue button draws itself in the list.

#include "platform/mfc/MfcControls.h"
#include "uilib/controls/lists/ZUVIListBox.h"
#include "uilib/controls/propsheets/ZUVIPropertyPage.h"

class CZUVIToolbarButton;

class CButtonsTextList : public CListBox
{
public:
    CButtonsTextList() = default;

protected:
    void PreSubclassWindow() override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;

    // The item rectangle of the selection holds the point.
    BOOL IsOnSelectedItem(CPoint point) const;
    void StartDrag(int nItem);

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    int m_nCellWidth = 0;
    int m_nCellHeight = 0;
    CPoint m_ptDragStart{-1, -1};
};

class CZUVICustomizePage : public CZUVIPropertyPage
{
    DECLARE_DYNAMIC(CZUVICustomizePage)

public:
    CZUVICustomizePage();

    void SetAllCommandsName(LPCTSTR lpszName) { m_strAllCommands = lpszName; }
    CZUVIListBox& GetCategoryList() { return m_wndCategory; }
    CListBox& GetCommandList() { return m_wndTools; }
    const CString& GetDescription() const { return m_strDescription; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    // The string the list shows for a catalogue entry of the selected category.
    CString ItemText(const CZUVIToolbarButton& entry, const CObList& category, BOOL bAllCommands) const;
    void InsertCommand(const CString& strText, CZUVIToolbarButton* pEntry, BOOL bSorted);

    afx_msg void OnSelChangeCategory();
    afx_msg void OnSelChangeCommand();
    DECLARE_MESSAGE_MAP()

    CZUVIListBox m_wndCategory;
    CButtonsTextList m_wndTools;
    CString m_strDescription;
    CZUVIToolbarButton* m_pSelButton = nullptr;
    CString m_strAllCommands;
};
