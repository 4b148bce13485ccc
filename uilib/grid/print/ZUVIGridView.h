#pragma once
// A document view whose whole client area is one grid: it makes the grid with its window, keeps it
// the view's size, hands it the focus and theme changes, and lets it print the view's print jobs.

#include "platform/mfc/Mfc.h"

class CZUVIGridCtrl;

class CZUVIGridView : public CView
{
    DECLARE_DYNCREATE(CZUVIGridView)
protected:
    CZUVIGridView() = default;

public:
    ~CZUVIGridView() override;

    CZUVIGridCtrl* GetGridCtrl() const { return m_pWndGridCtrl; }

    void OnDraw(CDC* pDC) override {}
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

protected:
    // The grid the view hosts; a derived view makes a derived grid here.
    virtual CZUVIGridCtrl* CreateGrid();
    // The display positions a print job covers: 0 to the last row.
    int GetLastPrintRow() const;
    void DestroyGrid();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CZUVIGridCtrl* m_pWndGridCtrl = nullptr;
};
