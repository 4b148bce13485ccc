#pragma once
// The main frame's ribbon: the library's ribbon drawing the frame's caption, with customization
// on, its tab row and quick access toolbar never drawn for a dark background, and no default
// quick access commands.

#include "platform/mfc/Mfc.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

class CZUVIRibbonBarEx : public CZUVIRibbonBar
{
public:
    CZUVIRibbonBarEx() : CZUVIRibbonBar(TRUE) {}

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()
};
