#pragma once
// The in-place frame of a library document-object server: the platform's document in-place
// frame with the library's frame implementation and a dock manager.

#include "uilib/frames/frame/ZUVIOleInPlaceFrame.h"

class CZUVIOleDocIPFrameWnd : public CZUVIOleInPlaceFrame<COleDocIPFrameWnd>
{
    DECLARE_DYNCREATE(CZUVIOleDocIPFrameWnd)

public:
    // Deactivation runs even during toolbar customization; a re-layout only places the dock bars.
    CZUVIOleDocIPFrameWnd() : CZUVIOleInPlaceFrame(TRUE, FALSE) {}
};
