#pragma once
// A system button (close, maximise, minimise, help) in a caption that the theme draws: its owner
// places it anywhere in window coordinates and keeps its pressed, highlighted and enabled state.

#include "uilib/docking/panes/ZUVICaptionButton.h"

class CZUVIFrameCaptionButton : public CZUVICaptionButton
{
    DECLARE_DYNAMIC(CZUVIFrameCaptionButton)
public:
    explicit CZUVIFrameCaptionButton(UINT nHit) : CZUVICaptionButton(nHit, 0) {}

    CRect GetRect() const override { return m_rect; }
    void SetRect(const CRect& rect) { m_rect = rect; }

    BOOL IsPressed() const { return m_bPushed; }
    void SetPressed(BOOL bPressed) { m_bPushed = bPressed; }
    BOOL IsHighlighted() const { return m_bFocused; }
    void SetHighlighted(BOOL bHighlighted) { m_bFocused = bHighlighted; }

private:
    CRect m_rect;
};
