#pragma once
// The splitter bar of the docking layout. A default slider stands at the inner edge of a group of
// docked panes and owns that group's container tree; a plain slider separates the two halves of a
// node of a tree, which owns it. The user drags a slider with the left button; a marker shows
// where it goes, and on release the panes on both sides are resized within their limits. A
// horizontal slider lies horizontally and moves up and down; a vertical one moves left and right.

#include "uilib/docking/panes/ZUVIBaseControlBar.h"

class CZUVISDPlaceMarkerWnd;

class CZUVIBarContainer;
class CZUVIBarContainerManager;
class CZUVIDockingControlBar;

class CZUVISlider : public CZUVIBaseControlBar
{
    DECLARE_DYNCREATE(CZUVISlider)

public:
    static constexpr DWORD StyleHorizontal = 0x1;
    static constexpr DWORD StyleVertical = 0x2;

    // Application-wide values of the docking layout.
    static CRuntimeClass* s_pSliderClass;
    static CRuntimeClass* s_pContainerManagerClass;
    static int s_nDefaultSliderThickness;
    static int s_nSliderMargin;
    static int s_nInnerMargin;
    static int s_nNextSliderID;

    explicit CZUVISlider(BOOL bDefaultSlider = FALSE, CWnd* pParent = nullptr);
    ~CZUVISlider() override;

    // A slider made from the application-wide slider class and initialised; null when the class
    // makes no slider.
    static CZUVISlider* CreateFromClass(BOOL bDefaultSlider, CWnd* pParent);
    // Takes the default flag and the parent and resets everything else.
    void Init(BOOL bDefaultSlider, CWnd* pParent);

    virtual void MoveByOffset(CSize offset);
    virtual CWnd* AddFirstBar(CZUVIDockingControlBar* pBar);
    virtual BOOL InsertBar(CZUVIDockingControlBar* pNewBar, CZUVIDockingControlBar* pExistingBar, DWORD dwAlignment);
    virtual BOOL ReplaceBar(CZUVIDockingControlBar* pOldBar, CZUVIDockingControlBar* pNewBar);
    virtual void OnBarRemoved(CZUVIDockingControlBar* pBar);
    // Places the slider at the edge of a screen rectangle opposite its alignment, and its tree in
    // the rest.
    virtual void PlaceInRect(CRect rect, HDWP& hdwp);
    virtual BOOL AddBar(CZUVIDockingControlBar* pBar, CZUVIBarContainerManager* pOther, DWORD dwAlignment);
    virtual BOOL TakeOverTree(CZUVIBarContainerManager* pOther, BOOL bAfterDockBars);
    // A default slider shows itself while its tree has a visible pane; that pane, or null.
    virtual CWnd* RefreshVisibility();
    virtual void OnContainerChanged(CZUVIDockingControlBar* pBar, BOOL bShow);
    virtual BOOL HasFloatableBar() const;
    // Where a dragged pane or floating frame would dock in the tree at a screen point.
    virtual void HitTestContainer(CWnd* pDragged, CPoint ptScreen, CRect& rectPlacement, BOOL& bAttachAsTab,
                                  CZUVIDockingControlBar*& pTarget);
    virtual void DestroyWhenEmpty();
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                        CCreateContext* pContext = nullptr);
    using CZUVIBaseControlBar::CreateEx;
    virtual BOOL CreateEx(DWORD dwStyleEx, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                          CCreateContext* pContext);
    // Ends a drag; with commit the slider moves to where the marker is.
    virtual void StopTracking(BOOL bCommit);

    // Hides the slider when its tree holds no pane and no node of it is referenced any more.
    void UpdateVisibility();
    // Moves by an offset, as a node asks when the panes beside it stretch.
    void MoveSliderBy(CSize offset) { MoveByOffset(offset); }

    BOOL IsHorizontal() const override { return (m_dwSliderStyle & StyleHorizontal) != 0; }
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    BOOL IsAutoHideMode() const override { return m_bAutoHideMode; }
    // The slider's own record; reading it makes no window, so that a damaged record leaves the object
    // with its reader.
    void Serialize(CArchive& ar) override;
    // Makes the window that a read record describes. On failure the slider has deleted itself, as
    // every failed creation of a slider does.
    BOOL CreateFromRecord();
    // A default slider's tree, stored after its record and read once its window exists.
    void SerializeTree(CArchive& ar);

    DWORD GetSliderStyle() const { return m_dwSliderStyle; }
    void SetSliderStyle(DWORD dwStyle) { m_dwSliderStyle = dwStyle; }
    int GetThickness() const { return m_nThickness; }
    BOOL IsDefault() const { return m_bDefaultSlider; }
    void SetAutoHideMode(BOOL bAutoHide) { m_bAutoHideMode = bAutoHide; }
    BOOL IsDragging() const { return m_bDragging; }
    const CRect& GetDragRect() const { return m_rectDragging; }
    const CRect& GetDragBounds() const { return m_rectDragBounds; }
    CZUVISDPlaceMarkerWnd* GetDragMarker() const { return m_pDragMarker; }
    CZUVIBarContainerManager* GetContainerManager() const { return m_pContainerManager; }
    void SetContainerManager(CZUVIBarContainerManager* pManager) { m_pContainerManager = pManager; }
    // The dock site's client area in screen coordinates: the farthest a default slider may go.
    CRect GetDockSiteOuterRect() const;

    CZUVIDockingControlBar* FindBarByID(int nID) const;
    void GetTreeRect(CRect& rect) const;
    CZUVIDockingControlBar* GetFirstBar() const;
    void CollectVisibleBars(CObList& bars) const;

    // Recent dock info
    // Puts the pane back into the node its recent-dock information remembers (null when none).
    virtual CZUVIDockingControlBar* CheckRecentBar(CZUVIDockingControlBar* pBar);

protected:
    void StartTracking();
    void TrackTo(CPoint ptScreen);
    // Windows regions keep the panes inside a tree squeezed below its minimum size.
    void ClipTreeBars(const CRect& rectTree);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

    int m_nID = -1;
    DWORD m_dwSliderStyle = 0;
    // Where a read record places the window.
    CRect m_rectRecord;
    int m_nThickness = 0;
    BOOL m_bDragging = FALSE;
    BOOL m_bDefaultSlider = FALSE;
    BOOL m_bAutoHideMode = FALSE;
    int m_nDragLimitBefore = 0;
    int m_nDragLimitAfter = 0;
    int m_nDragValue = -1;
    CRect m_rectDragging;
    CRect m_rectDragBounds;
    // The marker that shows where the slider would go while it is dragged; deletes itself with
    // its window.
    CZUVISDPlaceMarkerWnd* m_pDragMarker = nullptr;
    CZUVIBarContainerManager* m_pContainerManager = nullptr;
};
