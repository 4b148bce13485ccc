#pragma once
// The dock bar of one frame side that holds the auto-hide strips in a single row. The strips sit
// against the frame's outer edge; a gap of the row spacing separates them from the client area.

#include "uilib/docking/layout/ZUVIDockBar.h"

class CZUVIAutoHideToolBar;

class CZUVIAutoHideDockBar : public CZUVIDockBar
{
    DECLARE_DYNCREATE(CZUVIAutoHideDockBar)

public:
    // The gap between the strips and the client area.
    static int s_nRowSpacing;
    // Added to the start offset of every auto-hide dock bar.
    static int s_nExtraStartOffset;

    CZUVIAutoHideDockBar() = default;

    BOOL CanAcceptBar(const CZUVIBaseControlBar* pBar) const override;
    void DockBar(CZUVIControlBar* pStrip, int nMethod, LPCRECT lpRect = nullptr) override;
    // Lays the strips end to end from the start offset; the rectangle is not used.
    void RepositionBars(const CRect& rectNewClient) override;

    // The panes of the strip's group leave auto-hide mode, tabbed with the group's first pane;
    // without a strip, every group of the bar.
    void UnpinGroup(CZUVIAutoHideToolBar* pStrip);

    // The corner offsets the frame layout sets: where the strips start and end along the side.
    void SetOffsets(int nStart, int nEnd)
    {
        m_nOffsetLeft = nStart;
        m_nOffsetRight = nEnd;
    }
    int GetStartOffset() const { return m_nOffsetLeft; }
    int GetEndOffset() const { return m_nOffsetRight; }

protected:
    void UnpinAllGroups();

    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

    int m_nOffsetLeft = 0;
    int m_nOffsetRight = 0;
};
