#pragma once
// The in-place frame of a library OLE server: the platform's in-place frame with the library's
// frame implementation and a dock manager, so that the server's bars dock in the container.

#include "uilib/frames/frame/ZUVIOleInPlaceFrame.h"

class CZUVIOleIPFrameWnd : public CZUVIOleInPlaceFrame<COleIPFrameWnd>
{
    DECLARE_DYNCREATE(CZUVIOleIPFrameWnd)

public:
    // Deactivation waits for toolbar customization to end; a re-layout lays the bars out first.
    CZUVIOleIPFrameWnd() : CZUVIOleInPlaceFrame(FALSE, TRUE) {}

    virtual void OnDrawCommandImage(CDC* pDC, CRect rect, CObject* pCommandImage) {}
    virtual CSize GetMenuItemSizeHint(CObject* pCommandImage) { return CSize(-1, -1); }
};
