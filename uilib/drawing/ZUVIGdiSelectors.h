#pragma once
// Stack objects that select a GDI object or set a text attribute on a device context and put the
// previous one back when they go out of scope.

#include "platform/mfc/Mfc.h"

// The message crackers' object macros would rewrite the selectors' member names.
#undef SelectPen
#undef SelectBrush
#undef SelectFont

class CZUVIPenSelector
{
public:
    CZUVIPenSelector(CDC& dc, COLORREF color, int width = 1, int penStyle = PS_SOLID);
    CZUVIPenSelector(CDC& dc, CPen* pen) : m_dc(dc) { SelectPen(dc, pen); }
    ~CZUVIPenSelector();
    CZUVIPenSelector(const CZUVIPenSelector&) = delete;
    CZUVIPenSelector& operator=(const CZUVIPenSelector&) = delete;

    void SelectPen(CDC& dc, CPen* pen);

private:
    CDC& m_dc;
    CPen m_pen;
    HGDIOBJ m_previous = nullptr;
};

class CZUVIBrushSelector
{
public:
    CZUVIBrushSelector(CDC& dc, COLORREF color);
    CZUVIBrushSelector(CDC& dc, CBrush* brush) : m_dc(dc) { SelectBrush(dc, brush); }
    ~CZUVIBrushSelector();
    CZUVIBrushSelector(const CZUVIBrushSelector&) = delete;
    CZUVIBrushSelector& operator=(const CZUVIBrushSelector&) = delete;

    void SelectBrush(CDC& dc, CBrush* brush);

private:
    CDC& m_dc;
    CBrush m_brush;
    HGDIOBJ m_previous = nullptr;
};

// A null font means the library's regular font; a text colour of -1 leaves the colour alone.
class CZUVIFontSelector
{
public:
    CZUVIFontSelector(CDC& dc, CFont* font, COLORREF textColor = COLORREF(-1), BOOL transparent = FALSE);
    ~CZUVIFontSelector();
    CZUVIFontSelector(const CZUVIFontSelector&) = delete;
    CZUVIFontSelector& operator=(const CZUVIFontSelector&) = delete;

    void SelectFont(CFont* font, COLORREF textColor, BOOL transparent);

private:
    CDC& m_dc;
    HGDIOBJ m_previousFont = nullptr;
    COLORREF m_previousTextColor = COLORREF(-1);
    int m_previousBkMode = 0;
};

// -1 and 0xFF000000 both mean "keep the current text colour".
class CZUVITextColorSelector
{
public:
    CZUVITextColorSelector(CDC& dc, COLORREF color);
    ~CZUVITextColorSelector();
    CZUVITextColorSelector(const CZUVITextColorSelector&) = delete;
    CZUVITextColorSelector& operator=(const CZUVITextColorSelector&) = delete;

private:
    CDC& m_dc;
    COLORREF m_previous = COLORREF(-1);
};
