#pragma once
// One entry of the planner. So far it holds the colours of its duration strip and its background
// that the theme reads.

#include "platform/mfc/Mfc.h"

class CZUVIAppointment : public CObject
{
    DECLARE_DYNCREATE(CZUVIAppointment)

public:
    // The colour that means "none": the theme then chooses.
    static constexpr COLORREF kNoDurationColor = 0xFF000000;

    CZUVIAppointment() = default;

    COLORREF GetDurationColor() const { return m_clrDuration; }
    void SetDurationColor(COLORREF clr) { m_clrDuration = clr; }
    // kNoDurationColor too when the appointment has no background colour of its own.
    COLORREF GetBackgroundColor() const { return m_clrBackground; }
    void SetBackgroundColor(COLORREF clr) { m_clrBackground = clr; }

protected:
    COLORREF m_clrDuration = kNoDurationColor;
    COLORREF m_clrBackground = kNoDurationColor;
};
