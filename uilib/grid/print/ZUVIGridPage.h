#pragma once
// What a print job of the grid keeps: one record per printed page (a band of rows times a band of
// columns), the range to print, the print colours and the printer metrics.

#include "platform/mfc/Mfc.h"

class CZUVIGridPage : public CObject
{
public:
    CZUVIGridPage() = default;
    CZUVIGridPage(const CZUVIGridPage& src) { *this = src; }
    CZUVIGridPage& operator=(const CZUVIGridPage& src);

    int m_nFirstRow = 0;
    int m_nDataRows = 0;
    int m_nGroupRows = 0;
    int m_nRows = 0;
    // Where the page starts in the printed table, and how much of it it shows.
    int m_nHorzOffset = 0;
    int m_nPrintedWidth = 0;
    // Display positions of the first and the last column on the page.
    int m_nFirstColumn = 0;
    int m_nLastColumn = 0;
};

// The print information's user data while the grid prints.
struct ZUVI_GRID_PRINT_RANGE
{
    int nFirstRow = 0;
    int nLastRow = 0;
    int nFirstColumn = 0;
    int nLastColumn = 0;
    // The part of the list the current page prints.
    CRect rectPrinted;
    int nHorzFactor = 1;
    int nVertFactor = 1;
};

// Every colour is -1 until SetPrintColors runs.
struct ZUVI_GRID_PRINT_COLORS
{
    COLORREF clrHeaderBackground = COLORREF(-1);
    COLORREF clrHeaderLine = COLORREF(-1);
    COLORREF clrGroupLine = COLORREF(-1);
    COLORREF clrIndent = COLORREF(-1);
    COLORREF clrDisabledBackground = COLORREF(-1);
    COLORREF clrGridLine = COLORREF(-1);
    COLORREF clrText = COLORREF(-1);
};

// Sizes in printer pixels, valid from the print layout to the end of the job.
struct ZUVI_GRID_PRINT_METRICS
{
    int nScaleX = 1;
    int nScaleY = 1;
    int nBaseRowHeight = 0;
    int nRowHeight = 0;
    int nGroupRowHeight = 0;
    int nExpandBoxSize = 0;
    int nRowHeaderWidth = 0;
    int nHeaderHeight = 0;
    int nGroupByBoxHeight = 0;
    int nPageHeaderHeight = 0;
    int nPageFooterHeight = 0;
    // Printer and screen logical pixels per inch.
    int nPrinterDpiX = 0;
    int nPrinterDpiY = 0;
    int nScreenDpiX = 0;
    int nScreenDpiY = 0;
    CRect rectGroupByBox;
    CRect rectHeader;
    CRect rectRowHeader;
    CRect rectSelectAllArea;
    CRect rectList;
};
