/*
 * Changes drawing attributes of a device context for the length of a scope. The constructors and
 * Select methods store what the GDI call returns, and the destructors put it back. An attribute
 * left alone keeps a marker (null, kNoColor or 0) that tells the destructor to skip it. Selectors
 * on one context must go in reverse order of creation, as stack objects do, and the context must
 * outlive them.
 */
#include "uilib/drawing/ZUVIGdiSelectors.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/drawing/ZUVIDrawManager.h"

namespace {
constexpr COLORREF kDefaultTextColor = 0xFF000000;
} // namespace

CZUVIPenSelector::CZUVIPenSelector(CDC& dc, COLORREF color, int width, int penStyle) : m_dc(dc)
{
    m_pen.CreatePen(penStyle, width, color);
    m_previous = ::SelectObject(dc.GetSafeHdc(), m_pen.GetSafeHandle());
}

// A null or empty pen leaves the current one selected, with nothing to restore.
void CZUVIPenSelector::SelectPen(CDC& dc, CPen* pen)
{
    if (pen != nullptr && pen->GetSafeHandle() != nullptr)
        m_previous = ::SelectObject(dc.GetSafeHdc(), pen->GetSafeHandle());
}

CZUVIPenSelector::~CZUVIPenSelector()
{
    // This body runs before m_pen is destroyed, so the pen is out of the context by the time it is
    // deleted.
    if (m_previous != nullptr)
        ::SelectObject(m_dc.GetSafeHdc(), m_previous);
}

CZUVIBrushSelector::CZUVIBrushSelector(CDC& dc, COLORREF color) : m_dc(dc)
{
    m_brush.CreateSolidBrush(color);
    m_previous = ::SelectObject(dc.GetSafeHdc(), m_brush.GetSafeHandle());
}

void CZUVIBrushSelector::SelectBrush(CDC& dc, CBrush* brush)
{
    if (brush != nullptr && brush->GetSafeHandle() != nullptr)
        m_previous = ::SelectObject(dc.GetSafeHdc(), brush->GetSafeHandle());
}

CZUVIBrushSelector::~CZUVIBrushSelector()
{
    if (m_previous != nullptr)
        ::SelectObject(m_dc.GetSafeHdc(), m_previous);
}

CZUVIFontSelector::CZUVIFontSelector(CDC& dc, CFont* font, COLORREF textColor, BOOL transparent) : m_dc(dc)
{
    SelectFont(font != nullptr ? font : &ZUVIGlobalData.regularFont, textColor, transparent);
}

void CZUVIFontSelector::SelectFont(CFont* font, COLORREF textColor, BOOL transparent)
{
    HDC dc = m_dc.GetSafeHdc();
    if (font != nullptr && font->GetSafeHandle() != nullptr)
        m_previousFont = ::SelectObject(dc, font->GetSafeHandle());
    if (textColor != kNoColor)
        m_previousTextColor = ::SetTextColor(dc, textColor);
    if (transparent)
        m_previousBkMode = ::SetBkMode(dc, TRANSPARENT);
}

CZUVIFontSelector::~CZUVIFontSelector()
{
    HDC dc = m_dc.GetSafeHdc();
    if (m_previousFont != nullptr)
        ::SelectObject(dc, m_previousFont);
    if (m_previousTextColor != kNoColor)
        ::SetTextColor(dc, m_previousTextColor);
    // OPAQUE and TRANSPARENT are both nonzero and SetBkMode returns 0 on failure, so 0 can stand
    // for "nothing to restore".
    if (m_previousBkMode != 0)
        ::SetBkMode(dc, m_previousBkMode);
}

CZUVITextColorSelector::CZUVITextColorSelector(CDC& dc, COLORREF color) : m_dc(dc)
{
    if (color != kNoColor && color != kDefaultTextColor)
        m_previous = ::SetTextColor(dc.GetSafeHdc(), color);
}

CZUVITextColorSelector::~CZUVITextColorSelector()
{
    if (m_previous != kNoColor)
        ::SetTextColor(m_dc.GetSafeHdc(), m_previous);
}
