/*
 * Reports every list as not loaded, whichever resource is asked for.
 */
#include "uilib/graphics/ZUVISVGImageList.h"

BOOL CZUVISVGImageList::Load(UINT, HINSTANCE)
{
    return FALSE;
}
