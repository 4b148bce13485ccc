#pragma once
// The library's slider control. So far only what the themes read while they paint its track and
// thumb: the round-thumb look, the selection and its own selection colour.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcCommonControls.h"

class CZUVISliderCtrl : public CSliderCtrl
{
    DECLARE_DYNAMIC(CZUVISliderCtrl)
public:
    // Filling up to the position, or a window with a selection range.
    BOOL HasSelection() const;
    // The highlighted part of the channel, as the layout last placed it.
    void GetSelectionRect(CRect& rect) const { rect = m_rectSelection; }

    BOOL IsRoundThumb() const { return m_bRoundThumb; }
    void SetRoundThumb(BOOL bRound) { m_bRoundThumb = bRound; }
    // -1: the theme's colour.
    COLORREF GetSelectionColor() const { return m_clrSelection; }
    void SetSelectionColor(COLORREF clrSelection) { m_clrSelection = clrSelection; }
    void SetFillToPosition(BOOL bFill) { m_bFillToPosition = bFill; }

protected:
    BOOL m_bRoundThumb = FALSE;
    COLORREF m_clrSelection = COLORREF(-1);
    BOOL m_bFillToPosition = FALSE;
    CRect m_rectSelection;
};
