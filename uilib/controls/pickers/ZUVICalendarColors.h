#pragma once
// The month calendar's colours; -1 leaves an entry to the calendar's own default.

#include "platform/mfc/Mfc.h"

class CZUVICalendarColors
{
public:
    COLORREF m_clrCaption = COLORREF(-1);
    COLORREF m_clrCaptionText = COLORREF(-1);
    COLORREF m_clrSelected = COLORREF(-1);
    COLORREF m_clrSelectedText = COLORREF(-1);
    COLORREF m_clrTodayBorder = COLORREF(-1);
    COLORREF m_clrBackground = COLORREF(-1);
    COLORREF m_clrText = COLORREF(-1);
    COLORREF m_clrInactiveText = COLORREF(-1);
    COLORREF m_clrLine = COLORREF(-1);

    // An entry, or the default where it is left unset.
    static COLORREF Or(COLORREF clr, COLORREF clrDefault) { return clr != COLORREF(-1) ? clr : clrDefault; }
};
