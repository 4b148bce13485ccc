#pragma once
// A small button in the caption of a docking pane, a floating frame or a themed frame: close, pin,
// maximize, back, forward or menu. A plain object (no window); its owner lays it out, tracks the mouse
// and sets its flags, and the theme paints it from them.

#include "platform/mfc/Mfc.h"

class CZUVICaptionButton : public CObject
{
    DECLARE_DYNAMIC(CZUVICaptionButton)
public:
    CZUVICaptionButton() : CZUVICaptionButton(0, 0) {}
    CZUVICaptionButton(UINT nHit, int nSecondValue);

    UINT GetHit() const { return m_nHit; }
    // At the button's position with the common caption-button size; empty while hidden.
    virtual CRect GetRect() const;
    // The menu glyph for the hit code; -1 draws none.
    virtual int GetGlyphIndex(BOOL bFlagA, BOOL bFlagB) const;

    void SetPosition(CPoint ptOrigin) { m_ptOrigin = ptOrigin; }
    static CSize GetSize();

    BOOL m_bPushed = FALSE;
    BOOL m_bFocused = FALSE;  // the mouse is over it
    BOOL m_bHidden = FALSE;
    BOOL m_bEnabled = TRUE;
    BOOL m_bDroppedDown = FALSE;  // painted pressed even while the mouse is elsewhere

    static int m_nButtonMargin;
    static int m_nButtonMarginVert;

protected:
    UINT m_nHit = 0;
    int m_nSecondValue = 0;
    CPoint m_ptOrigin{0, 0};
};
