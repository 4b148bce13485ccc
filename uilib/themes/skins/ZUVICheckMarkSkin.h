#pragma once

// The check box and radio button strips of the image-skinned themes: a row drawn inside the box, the
// strip mirrored for the draw in right-to-left layouts so that its marks face the reading direction.

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/theme/ZUVIControlRenderer.h"

class CZUVICheckMarkSkin
{
public:
    // nPlacement: 1 centred, 3 stretched (both ways).
    static void FillRow(CZUVIControlRenderer& strip, CDC* pDC, const CRect& rect, int nPlacement, int nRow)
    {
        const BOOL bMirror = ZUVIGlobalData.isRtlLayout != 0;
        if (bMirror)
            strip.Mirror();
        strip.FillInteriorEx(pDC, rect, nPlacement, nPlacement, UINT(nRow));
        if (bMirror)
            strip.Mirror();
    }
};
