#pragma once
// A text editor's outline (folding) node. So far only its expand/collapse button drawing, which the
// themes forward to.

#include "platform/mfc/Mfc.h"

class CZUVIOutlineBaseNode : public CObject
{
    DECLARE_DYNCREATE(CZUVIOutlineBaseNode)

public:
    CZUVIOutlineBaseNode() = default;

    // The plain button: a small round rectangle in cyan, outlined with the DC's current pen.
    static void DrawOutlineButton(CDC* pDC, const CRect& rect);
};
