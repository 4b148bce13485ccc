#pragma once
// The record through which a grid in virtual mode asks its owner for a row or a cell: the grid
// fills the header and the position, the owner fills what it knows of the rest.

#include "platform/mfc/Mfc.h"

// The list-view code of a virtual grid's data request in WM_NOTIFY.
constexpr int kGridGetDispInfoCode = -177;

struct ZUVI_GRID_DISPINFO
{
    // Filled only for the WM_NOTIFY route.
    NMHDR hdr{};
    int nRow = 0;
    // -1 asks for the row itself.
    int nCol = 0;
    VARIANT varValue{};
    int iImage = -1;
    DWORD dwData = 0;
    COLORREF clrBackground = COLORREF(-1);
    COLORREF clrText = COLORREF(-1);
    // Cleared before each request; the grid reads none of it.
    DWORD dwReserved[4]{};
};
