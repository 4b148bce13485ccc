#pragma once
// The feedback of a control bar or floating frame dragged in outline mode: a window that follows
// the cursor as a rectangle outline, jumps to where the bar would dock, and turns into a tab outline
// when the bar would join another pane as a tab. While smart docking runs the smart-docking place
// marker shows the place instead. Every control bar and floating frame owns one and runs each drag
// through it.

#include "platform/mfc/Mfc.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"

class CZUVIDockManager;
class CZUVISDPlaceMarkerWnd;
class CZUVISmartDockingManager;

// The placeholder pane of a tab preview: hidden, inserted as a tab into the target tabbed pane so
// that the strip shows where the new tab would appear. It draws nothing.
class CZUVIDummyDockingControlBar : public CZUVIDockingControlBar
{
    DECLARE_DYNCREATE(CZUVIDummyDockingControlBar)

public:
    CZUVIDummyDockingControlBar() = default;

    void PaintBar(CDC*) override {}

protected:
    afx_msg BOOL OnEraseBkgnd(CDC*) { return FALSE; }
    DECLARE_MESSAGE_MAP()
};

class CZUVIDragFrameImpl
{
public:
    CZUVIDragFrameImpl() = default;
    virtual ~CZUVIDragFrameImpl();
    CZUVIDragFrameImpl(const CZUVIDragFrameImpl&) = delete;
    CZUVIDragFrameImpl& operator=(const CZUVIDragFrameImpl&) = delete;

    // Remembers the dragged bar or floating frame and finds the dock manager it docks with.
    void Init(CWnd* pDraggedWnd);
    // One step of the drag at the cursor; force starts it within the drag distance.
    void MoveDragFrame(BOOL bForce = FALSE);
    // Ends the feedback; with clear the rectangles and the tab preview go too.
    void EndDrawDragFrame(BOOL bClear = TRUE);
    // Shows the outline window at the rectangle (screen) in a shape mode, moves it, or destroys it
    // for an empty rectangle.
    void DrawFrame(const CRect& rect, int nMode);
    void DrawTabFrame(CWnd* pTarget, BOOL bHide);
    // Makes a pane the tab target (the cursor is on its caption or tab area).
    void PlaceTabPreview(CZUVIBaseControlBar* pPane);
    // Removes the preview of a target (the previewed one for null).
    void RemoveTabPreview(CZUVIBaseControlBar* pTarget = nullptr);
    void ResetState();

    BOOL IsSmartDockingActive() const;
    BOOL IsPreviewShown() const { return m_nPreviewIndex != -1; }
    // Null once the window is gone, also when its owner took it along.
    CZUVISDPlaceMarkerWnd* GetOutlineWindow() const;
    CZUVIDockManager* GetDockManager() const { return m_pDockManager; }

    CPoint m_ptLast{0, 0};
    CRect m_rectDrag;
    CRect m_rectDocking;
    CZUVIBaseControlBar* m_pFinalTarget = nullptr;
    CZUVIBaseControlBar* m_pPreviewedTarget = nullptr;
    BOOL m_bTabDropped = FALSE;
    BOOL m_bDragging = FALSE;
    int m_nPreviewIndex = -1;

protected:
    CZUVISmartDockingManager* ActiveSmartDocking() const;
    // The drag rectangle of a fresh drag: the window's, at the bar's floating size.
    void InitDragRect();
    CRect RectToShow(CPoint ptCursor) const;
    // Asks the dock manager where the window would dock at the cursor: the docking rectangle, the
    // target pane and whether it would join the target as a tab.
    void FindDockingPlace(CPoint ptCursor, BOOL& bDockAsTab);
    void DestroyOutline();

    CZUVIDockManager* m_pDockManager = nullptr;
    CWnd* m_pDraggedWnd = nullptr;
    CZUVIBaseControlBar* m_pCurrentTarget = nullptr;
    BOOL m_bTabOutlineShown = FALSE;
    CZUVIDummyDockingControlBar* m_pDummyPane = nullptr;
    CZUVISDPlaceMarkerWnd* m_pOutlineWnd = nullptr;
    // The outline deletes itself with its window: the handle tells whether the object still lives.
    HWND m_hOutlineWnd = nullptr;
};
