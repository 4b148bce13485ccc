#pragma once
// A docking pane: a control bar with a caption that docks in the frame's pane layout, tabs with
// other panes, floats and auto-hides. Its caption takes the top of the window's non-client area.

#include "uilib/docking/ZUVIControlBar.h"

class CZUVIDockingControlBar : public CZUVIControlBar
{
    DECLARE_DYNCREATE(CZUVIDockingControlBar)

public:
    // Answers of HitTestForDocking.
    static constexpr int HitNowhere = 0;
    static constexpr int HitClient = 1;
    static constexpr int HitCaption = 2;
    static constexpr int HitDefault = -2;

    CZUVIDockingControlBar() = default;

    BOOL IsPaneKind() const override { return TRUE; }
    // Only another docking pane, and only while this one is docked or floats with other panes.
    BOOL CanAcceptBar(const CZUVIBaseControlBar* pBar) const override;

    // 0 while the pane floats or hides its caption.
    virtual int GetCaptionHeight() const;
    // A pane created with a caption shows it unless told otherwise; the height follows the
    // caption font and buttons.
    virtual void ShowCaption(BOOL bShow);
    void SetHasCaption(BOOL bHasCaption) { m_bHasCaption = bHasCaption; }
    // The tab rows above and below the client area, in screen coordinates; empty for a plain pane.
    virtual void GetTabAreas(CRect& rectTop, CRect& rectBottom) const;
    // Where a screen point lies for docking: outside, client, caption (with bDetectCaption) or
    // the rest of the frame.
    virtual int HitTestForDocking(CPoint ptScreen, BOOL bDetectCaption) const;
    BOOL IsInMultiFloatingFrame() const;

protected:
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    DECLARE_MESSAGE_MAP()

    int m_nCaptionContentHeight = 0;
    BOOL m_bHasCaption = FALSE;
};
