#pragma once
// What a window tells a theme that paints its non-client area: which library window it is, whether it
// has a caption, the ribbon that may replace it, and the caption buttons it keeps.

#include <memory>
#include <vector>

#include "platform/mfc/Mfc.h"

class CZUVIFrameCaptionButton;
class CZUVIRibbonBar;

struct CZUVINcWindow
{
    using CaptionButtonList = std::vector<std::unique_ptr<CZUVIFrameCaptionButton>>;

    BOOL bLibraryWindow = FALSE;  // a library frame, dialog, property sheet or MDI child
    BOOL bDialog = FALSE;         // a dialog or property sheet
    BOOL bMDIChild = FALSE;       // any MDI child, the library's or the platform's
    // Whether the window has a caption to draw. A library dialog drawing its own frame has given up
    // WS_BORDER, so it answers with the caption it was made with.
    BOOL bCaption = FALSE;
    CZUVIRibbonBar* pRibbonBar = nullptr;
    const CaptionButtonList* pButtons = nullptr;

    static CZUVINcWindow Describe(CWnd* pWnd);
};
