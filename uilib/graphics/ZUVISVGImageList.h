#pragma once
// An image list of SVG documents read from one resource. The documents are parsed and drawn by the
// graphics back-end, which this build does not have yet: no list loads, and each user takes the
// result it documents for a list that cannot be loaded.

#include "platform/mfc/Mfc.h"

class CZUVISVGImageList
{
public:
    // Non-zero when the list resource was found and parsed; module 0 is the resource module.
    BOOL Load(UINT nResID, HINSTANCE hInstance = nullptr);
};
