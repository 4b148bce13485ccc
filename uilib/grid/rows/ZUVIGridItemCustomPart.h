#pragma once

// Something a cell draws beside its text, such as a badge or a small chart; the item owns it.

#include "platform/mfc/Mfc.h"

class CZUVIGridItem;

class CZUVIGridItemCustomPart
{
public:
    virtual ~CZUVIGridItemCustomPart() = default;
    // The room the part takes; 0 x 0 draws nothing.
    virtual CSize GetSize(CDC* pDC, CZUVIGridItem& item) = 0;
    virtual void Draw(CDC* pDC, const CRect& rect, CZUVIGridItem& item) = 0;
};
