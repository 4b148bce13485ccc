#pragma once
// The two small windows of a grid column drag: the image of the dragged header item that follows
// the pointer, and the pair of arrows that marks where the column would land. Each deletes itself
// when its window goes.

#include "platform/mfc/Mfc.h"

class CZUVIGridCtrl;

class CZUVIHeaderItemDragWnd : public CWnd
{
public:
    BOOL Create(CZUVIGridCtrl* pGrid, int nColumn);
    // The grid tells on every move whether the pointer is over a place that takes the column.
    BOOL IsDropAllowed() const { return m_bDropAllowed; }
    void SetDropAllowed(BOOL bAllowed) { m_bDropAllowed = bAllowed; }
    int GetColumn() const { return m_nColumn; }

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    // The column's name framed like a button, for drags from the group-by box or the chooser.
    void DrawName(CDC* pDC, CRect rect);
    CZUVIGridCtrl* m_pGrid = nullptr;
    int m_nColumn = -1;
    BOOL m_bDropAllowed = TRUE;
};

class CZUVIHeaderItemDropWnd : public CWnd
{
public:
    BOOL Create(int nHeaderHeight);
    // Shows the marker centred on a client point of the grid.
    void Show(CPoint ptScreen);
    void Hide();

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()
};

// The window class both drag windows share.
CString GetHeaderDragWndClass();
