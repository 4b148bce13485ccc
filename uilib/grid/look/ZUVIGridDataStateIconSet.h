#pragma once

// A column's own state icons: a strip of images split evenly over the values 0 to 100, the order
// they run in and the side of the cell they take.

#include "uilib/drawing/images/ZUVIToolBarImages.h"

class CZUVIGridDataStateIconSet
{
public:
    CZUVIToolBarImages& GetImages() { return m_images; }
    // The last image for the lowest values.
    BOOL IsReversed() const { return m_bReversed; }
    void SetReversed(BOOL bReversed) { m_bReversed = bReversed; }
    // The icon at the cell's right edge instead of its left.
    BOOL IsIconRight() const { return m_bIconRight; }
    void SetIconRight(BOOL bRight) { m_bIconRight = bRight; }

private:
    CZUVIToolBarImages m_images;
    BOOL m_bReversed = FALSE;
    BOOL m_bIconRight = FALSE;
};
