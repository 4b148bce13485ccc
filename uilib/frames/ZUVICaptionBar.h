#pragma once
// The caption bar: a thin bar docked along a frame's edge that shows a one-line message. So far the
// state the themes read while they paint it: the message-bar mode and the message area's colour.

#include "uilib/docking/ZUVIControlBar.h"

class CZUVICaptionBar : public CZUVIControlBar
{
    DECLARE_DYNCREATE(CZUVICaptionBar)
public:
    // A message bar has no border strips, an inset message area and a close button.
    BOOL IsMessageBarMode() const { return m_bIsMessageBarMode; }
    void SetMessageBarMode(BOOL bMessageBar) { m_bIsMessageBarMode = bMessageBar; }
    // -1: the information-tip look.
    COLORREF GetMessageAreaColor() const { return m_clrBarMessage; }
    void SetMessageAreaColor(COLORREF color) { m_clrBarMessage = color; }

protected:
    COLORREF m_clrBarMessage = COLORREF(-1);
    BOOL m_bIsMessageBarMode = FALSE;
};
