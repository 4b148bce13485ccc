#pragma once
// A docking pane whose window is a dialog made from a template.

#include "uilib/docking/ZUVIDockingControlBar.h"

class CZUVIDialogBar : public CZUVIDockingControlBar
{
    DECLARE_SERIAL(CZUVIDialogBar)

public:
    CZUVIDialogBar() = default;

    // Set when the bar erases its own background, so that its controls must not fill theirs with
    // the bar's.
    BOOL PaintsOwnBackground() const { return m_bOwnBackground; }
    void SetPaintsOwnBackground(BOOL bOwn) { m_bOwnBackground = bOwn; }
    // Whether the bar's controls take the theme's look.
    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    void EnableVisualManagerStyle(BOOL bEnable) { m_bVisualManagerStyle = bEnable; }

protected:
    BOOL m_bOwnBackground = FALSE;
    BOOL m_bVisualManagerStyle = FALSE;
};
