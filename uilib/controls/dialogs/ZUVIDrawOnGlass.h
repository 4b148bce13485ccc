#pragma once
// Switches the library-wide draw-on-glass state for one drawing step and restores the previous state
// when the step ends, however it ends. While it is set, theme and image drawing go through 32-bit
// bitmaps with alpha 255 so that the glass behind stays covered.

#include "uilib/drawing/images/ZUVIToolBarImages.h"

class CZUVIDrawOnGlass
{
public:
    explicit CZUVIDrawOnGlass(BOOL bSet = TRUE) : m_bPrevious(CZUVIToolBarImages::IsDrawOnGlass())
    {
        CZUVIToolBarImages::SetDrawOnGlass(bSet);
    }
    ~CZUVIDrawOnGlass() { CZUVIToolBarImages::SetDrawOnGlass(m_bPrevious); }

    CZUVIDrawOnGlass(const CZUVIDrawOnGlass&) = delete;
    CZUVIDrawOnGlass& operator=(const CZUVIDrawOnGlass&) = delete;

private:
    BOOL m_bPrevious;
};
