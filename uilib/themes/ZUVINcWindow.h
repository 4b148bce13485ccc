#pragma once
// What a window tells a theme that paints its non-client area: which library window it is, the
// ribbon that may replace its caption, and the caption buttons it keeps.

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
    CZUVIRibbonBar* pRibbonBar = nullptr;
    const CaptionButtonList* pButtons = nullptr;

    static CZUVINcWindow Describe(CWnd* pWnd);
};
