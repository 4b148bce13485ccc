#pragma once
// What the grid hands its header drawing for each header-like part (a column header, a row-header
// cell, the select-all corner) and, for a column header, what its content is drawn from.

#include "platform/mfc/Mfc.h"

class CZUVIGridRow;

struct CZUVIGridHeaderPart
{
    enum Kind
    {
        ColumnHeader = 1,
        RowHeader = 2,
        SelectAll = 3,
    };
    enum State
    {
        Normal = 1,
        Hot = 2,
        Pressed = 3,
    };

    int nKind = ColumnHeader;
    int nState = Normal;
    BOOL bSelected = FALSE;
    CRect rect;
    // The sides the theme frames (1) and the widths the part's clip grows by.
    CRect rectBorder;
    CRect rectBorderWidths;
    int nColumn = -1;
    CZUVIGridRow* pRow = nullptr;
};

struct CZUVIGridHeaderItemParams
{
    CString strCaption;
    int iImage = -1;
    // 1 right, 2 centre.
    int nAlign = 0;
    BOOL bMultiLine = FALSE;
    int nColumn = -1;
    int nTextMargin = 0;
    int nSortMargin = 0;
    int nLeftOffset = 0;
    BOOL bPlain = FALSE;
    BOOL bForceImageLeft = FALSE;
    BOOL bCaptionHidden = FALSE;
    BOOL bNoImage = FALSE;
    BOOL bNoSortMark = FALSE;
    BOOL bNoFilterButton = FALSE;
    CZUVIGridRow* pRow = nullptr;
    BOOL bTextTruncated = FALSE;
};
