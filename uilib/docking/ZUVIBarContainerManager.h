#pragma once
// The docking panes of one group, docked together in the frame or floating together in a
// multi-pane floating frame. So far it lists its panes and answers the docking hit tests and
// the split geometry of a pane docked beside another.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcList.h"

class CZUVIDockingControlBar;

class CZUVIBarContainerManager : public CObject
{
    DECLARE_DYNCREATE(CZUVIBarContainerManager)

public:
    // Slider orientations of a split.
    static constexpr DWORD SliderHorizontal = 0x1;
    static constexpr DWORD SliderVertical = 0x2;

    CZUVIBarContainerManager() = default;

    // The window that parents the panes: the dock site, or the floating frame.
    void Create(CWnd* pParentWnd) { m_pParentWnd = pParentWnd; }

    void AddBarToList(CZUVIDockingControlBar* pBar);
    int GetBarCount() const { return int(m_lstControlBars.GetCount()); }
    int GetVisibleBarCount() const;
    CZUVIDockingControlBar* GetFirstBar() const;
    CZUVIDockingControlBar* GetFirstVisibleBar() const;
    BOOL AllBarsArePaneKind() const;

    // The visible pane under a screen point: on its tab area or caption (the flags tell which),
    // near its edges within the sensitivity (anywhere inside when it is 0), or, without bExact,
    // within the sensitivity around it. Null when none.
    CZUVIDockingControlBar* BarFromPointForDocking(CPoint ptScreen, int nSensitivity, BOOL bExact, BOOL& bOnTabArea,
                                                   BOOL& bOnCaption) const;
    // The only visible pane of a multi-pane floating frame whose caption is under the point.
    BOOL SingleBarFromCaption(CPoint ptScreen, CZUVIDockingControlBar*& pBar) const;
    // Splits the existing rectangle for a new one docked at the alignment's side: the new
    // rectangle (at least the minimum size, at most half the existing one), the shrunk existing
    // one and the slider between them.
    void CalcSplitRects(CRect& rectExisting, CRect& rectNew, CRect& rectSlider, DWORD& dwSliderStyle, DWORD dwAlignment,
                        CSize sizeMinNew) const;

protected:
    template <typename Visit>
    void ForEachBar(Visit visit) const;
    CZUVIDockingControlBar* VisibleBarOnTabAreaOrCaption(CPoint ptScreen, BOOL& bOnTabArea, BOOL& bOnCaption) const;
    CZUVIDockingControlBar* VisibleBarNearEdge(CPoint ptScreen, int nSensitivity, BOOL& bOnCaption) const;

    CObList m_lstControlBars;
    CWnd* m_pParentWnd = nullptr;
};
