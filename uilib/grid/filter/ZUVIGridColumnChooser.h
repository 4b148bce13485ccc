#pragma once
// The "Field Chooser": a small floating tool window of a grid that lists the grid's hidden columns.
// A column is hidden by dragging its header item onto it and shown again by dragging its name
// back onto the header; both go through the grid's column drag.

#include "platform/mfc/Mfc.h"

class CZUVIGridCtrl;
class CZUVIGridColumnsInfo;

// The chooser's list: one owner-drawn entry per hidden column, the column index as item data.
class CZUVIGridColumnListBox : public CListBox
{
public:
    explicit CZUVIGridColumnListBox(CZUVIGridColumnsInfo& columns) : m_columns(columns) {}

    void SetGrid(CZUVIGridCtrl* pGrid) { m_pGrid = pGrid; }
    BOOL IsThemed() const { return m_bThemed; }
    void SetThemed(BOOL bThemed) { m_bThemed = bThemed; }
    // Empties the list and lists every hidden column the grid allows, in column order.
    void FillColumns();
    // The height that shows 5 to 10 entries and the width of the widest column name.
    CSize CalcSize();

protected:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    CFont* GetListFont() const;
    int HitTestEntry(CPoint point) const;
    CZUVIGridColumnsInfo& m_columns;
    CZUVIGridCtrl* m_pGrid = nullptr;
    BOOL m_bThemed = FALSE;
    COLORREF m_clrText = COLORREF(-1);
};

class CZUVIGridColumnChooser : public CMiniFrameWnd
{
public:
    explicit CZUVIGridColumnChooser(CZUVIGridColumnsInfo& columns);
    ~CZUVIGridColumnChooser() override;

    BOOL Create(CZUVIGridCtrl* pGrid, const CRect& rect, CWnd* pParentWnd);
    CZUVIGridColumnListBox& GetList() { return m_wndList; }
    // Refills the list; an empty list hides it and the window shows the empty text instead.
    void UpdateList();
    BOOL IsEmpty() const { return m_bEmpty; }
    void SetThemed(BOOL bThemed) { m_wndList.SetThemed(bThemed); }
    BOOL IsThemed() const { return m_wndList.IsThemed(); }
    const CString& GetEmptyText() const { return m_strEmptyText; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMove(int x, int y);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void TrimSystemMenu();
    // Keeps the window inside the work area of the monitor nearest its top-left corner.
    void MoveIntoWorkArea();
    void StoreRect();

    CZUVIGridColumnListBox m_wndList;
    CZUVIGridCtrl* m_pGrid = nullptr;
    BOOL m_bEmpty = TRUE;
    CString m_strEmptyText;
};
