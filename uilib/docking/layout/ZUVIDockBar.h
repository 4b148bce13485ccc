#pragma once
// The thin window along one side of a frame's client area that holds the frame's docked toolbars
// in rows. It grows across its side as rows appear and thicken and shrinks as they go, and asks
// its frame to lay the client area out again each time. Docking panes never enter a dock bar.

#include "platform/mfc/MfcList.h"
#include "uilib/docking/panes/ZUVIBaseControlBar.h"

class CZUVIControlBar;
class CZUVIDockBarRow;

class CZUVIDockBar : public CZUVIBaseControlBar
{
    DECLARE_DYNCREATE(CZUVIDockBar)

public:
    // Control ids of the four dock bars; GetDockAlignment answers them.
    static constexpr UINT IdLeft = 59420;
    static constexpr UINT IdTop = 59419;
    static constexpr UINT IdRight = 59421;
    static constexpr UINT IdBottom = 59422;
    // Docking methods.
    static constexpr int DockByMouseMethod = 1;
    static constexpr int DockToRecentPlace = 2;
    static constexpr int DockAtRect = 4;
    // How far (pixels) a dragged bar may leave its dock bar before it floats.
    static constexpr int LeaveSensitivity = 15;
    // Set when a dock bar's frame is no library frame but the application's main window.
    static BOOL s_bPlainMainFrame;

    CZUVIDockBar() = default;
    ~CZUVIDockBar() override;

    // The control id of a side, 0 for anything but one side bit.
    static UINT IdOfSide(DWORD dwAlignment);

    virtual BOOL Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, DWORD dwControlBarStyle = 0,
                        CCreateContext* pContext = nullptr);
    // The window starts collapsed onto its side of the parent's client area, hidden; the rectangle
    // argument is not used.
    virtual BOOL CreateEx(DWORD dwStyleEx, DWORD dwStyle, const CRect& rect, CWnd* pParentWnd,
                          DWORD dwControlBarStyle = 0, CCreateContext* pContext = nullptr);

    BOOL WantsAccessibility() override { return FALSE; }
    BOOL DocksInPaneLayout() const override { return FALSE; }
    BOOL CanBeAttached() const override { return FALSE; }
    BOOL CanAcceptBar(const CZUVIBaseControlBar* pBar) const override;
    void AdjustLayout() override;
    // Fits each visible row's height to its bars; the window's current size.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void RecalcFrameLayout(BOOL bDelay = FALSE) override;

    virtual BOOL HasBarInDragMode() const;
    virtual CZUVIDockBarRow* CreateRow(CZUVIDockBar* pDockBar, int nOffset, int nHeight);
    // Methods: 1 at the cursor, 2 back to the recent place, 4 at the rectangle (screen); any other
    // value appends a new row.
    virtual void DockBar(CZUVIControlBar* pBar, int nMethod, LPCRECT lpRect = nullptr);
    // Docks the bar 10 pixels before a docked neighbour, in the neighbour's row.
    virtual BOOL DockBarInRow(CZUVIControlBar* pBar, CZUVIControlBar* pNeighbour);
    virtual void RemoveBarFromList(CZUVIControlBar* pBar);
    // Drags a docked bar: along its row, into a new or another row, or out of the dock bar (then it
    // floats and the answer is TRUE).
    virtual BOOL MoveBarBy(CZUVIControlBar* pBar, int dx, int dy);
    virtual void OnShowRow(CZUVIDockBarRow* pRow);
    virtual void OnHideRow(CZUVIDockBarRow* pRow, BOOL bForce);
    virtual int ResizeRow(CZUVIDockBarRow* pRow, int nDelta);
    virtual void ShowRow(CZUVIDockBarRow* pRow, BOOL bShow);
    virtual void OnRowsChanged(int, int, int) {}
    // Lays the rows out for a new client rectangle (dock bar client coordinates).
    virtual void RepositionBars(const CRect& rectNewClient);
    virtual void RelayoutRows();
    virtual BOOL ShowBarInRow(CZUVIBaseControlBar* pBar, BOOL bShow, BOOL bDelay);
    virtual CZUVIControlBar* FindBarAtPoint(CPoint ptScreen) const;
    virtual UINT GetDockAlignment() const { return m_nDockBarID; }
    virtual void MoveWindowTo(const CWnd* pWndInsertAfter, const CRect& rect, UINT nFlags);

    // Grows (or shrinks) the window on its inner edge.
    void GrowBy(int nDelta, BOOL bRelayout);
    // A new row height; 0 when a non-empty row would become thinner than its bars need.
    int SetRowHeight(CZUVIDockBarRow* pRow, int nHeight, BOOL bRelayout);
    // Deletes an emptied row, giving its space back.
    void RemoveRowObject(CZUVIDockBarRow* pRow);
    CZUVIDockBarRow* FindRowOfBar(const CZUVIControlBar* pBar) const;
    int GetRowIndex(const CZUVIDockBarRow* pRow) const;
    CZUVIDockBarRow* GetRow(int nIndex) const;
    int GetRowCount() const { return int(m_lstDockBarRows.GetCount()); }
    const CObList& GetDockedBars() const { return m_lstControlBars; }
    CZUVIControlBar* FindBarById(UINT nID) const;
    // Moves a docked bar after the last bar of another of this dock bar's rows.
    void MoveBarIntoRow(CZUVIControlBar* pBar, CZUVIDockBarRow* pRow);
    // Moves a docked bar that shares its row into a new row right after it; FALSE when it is alone.
    BOOL MoveBarToNewRow(CZUVIControlBar* pBar);

protected:
    // A row inserted before the index (appended for -1) after the window grew by its height.
    CZUVIDockBarRow* AddRow(int nIndex, int nHeight);
    // The first visible row under the point; bBefore tells when the point lies before the dock bar.
    CZUVIDockBarRow* FindRowByPoint(CPoint ptScreen, BOOL& bBefore) const;
    // The visible row under a point of the dock bar's client area.
    CZUVIDockBarRow* FindRowByRect(CPoint ptClient) const;
    CZUVIDockBarRow* GetNextVisibleRow(const CZUVIDockBarRow* pRow, BOOL bForward) const;
    void SwapRows(CZUVIDockBarRow* pRowA, CZUVIDockBarRow* pRowB);
    // Moves every row after the given one across by the delta.
    void MoveRowsAfter(const CZUVIDockBarRow* pRow, int nDelta);
    // The row a bar docks into for the method; null when a new one must be made.
    CZUVIDockBarRow* ChooseRow(CZUVIControlBar* pBar, int nMethod, int nThickness, CRect& rectPlace, BOOL& bBefore);
    CZUVIDockBarRow* RowForRecentPlace(CZUVIControlBar* pBar, int nMethod, int nThickness, CRect& rectPlace,
                                       BOOL& bBefore);
    // Moves the bar from its row into another row by the mouse.
    void MoveBarToRow(CZUVIControlBar* pBar, CZUVIDockBarRow* pRow);
    void MoveBarAcrossRows(CZUVIControlBar* pBar, CZUVIDockBarRow* pRow, CZUVIDockBarRow* pOtherRow, int nDisplacement,
                           int nThickness);
    int Thickness(CSize size) const { return IsHorizontal() ? size.cy : size.cx; }

    // Lets go of every row and bar, laying nothing out.
    void ForgetRows();

    void PostNcDestroy() override;
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CObList m_lstControlBars;
    CObList m_lstDockBarRows;
    UINT m_nDockBarID = 0;
};
