#pragma once
// The platform's progress bar painted by the library: the frame and the filled part come from the
// theme, in the control's own bar colour when it has one.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcCommonControls.h"

class CZUVIProgressCtrl : public CProgressCtrl
{
    DECLARE_DYNCREATE(CZUVIProgressCtrl)
public:
    CZUVIProgressCtrl() = default;

    // -1 takes the theme's colour.
    COLORREF GetBarColor() const { return m_clrBar; }
    void SetBarColor(COLORREF clrBar) { m_clrBar = clrBar; }
    BOOL IsOnGlass() const { return m_bOnGlass; }
    void SetOnGlass(BOOL bOnGlass) { m_bOnGlass = bOnGlass; }
    // Painted in the library's colours rather than the system's.
    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    void SetVisualManagerStyle(BOOL bStyle) { m_bVisualManagerStyle = bStyle; }

protected:
    BOOL m_bOnGlass = FALSE;
    BOOL m_bVisualManagerStyle = FALSE;
    COLORREF m_clrBar = COLORREF(-1);
};
