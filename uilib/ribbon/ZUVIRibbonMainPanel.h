#pragma once
// The application menu's panel: a command column at the left, a pane beside it and a bottom row.

#include "uilib/ribbon/ZUVIRibbonPanel.h"

class CZUVIRibbonMainPanel : public CZUVIRibbonPanel
{
    DECLARE_DYNAMIC(CZUVIRibbonMainPanel)
public:
    CZUVIRibbonMainPanel() { SetMenuMode(TRUE); }

    // The rectangle of the command column.
    CRect GetCommandsFrame() const { return m_rectCommands; }
    void SetCommandsFrame(const CRect& rect) { m_rectCommands = rect; }

private:
    CRect m_rectCommands;
};
