/*
 * Changes one piece of a device context's state at a time and undoes the change in the destructor.
 * The object and colour selectors record the old value at the first change only, so repeated
 * changes still unwind to the state found at the start. Each selector keeps a reference to the CDC
 * it was given, which must outlive it. Selectors of the same kind on one DC have to end in reverse
 * order of their making, as nested scopes do.
 */
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"

namespace
{
constexpr COLORREF kDefaultTextColor = 0xFF000000;

// A copy of the region moved by the DC's origin, when the DC has one; only a plain pixel mapping
// has a region that a move can place.
bool CopyRegionToDeviceUnits(CDC& dc, const CRgn& region, CRgn& placed)
{
    if (::GetMapMode(dc.GetSafeHdc()) != MM_TEXT)
        return false;
    // Mapping logical (0, 0) yields the shift between the two units: with a window origin of (10,
    // 20) it becomes (-10, -20), so a region starting at x = 30 is placed at x = 20. With no shift
    // the result is false and the caller uses the region as it stands.
    POINT origin{0, 0};
    if (!::LPtoDP(dc.GetSafeHdc(), &origin, 1) || (origin.x == 0 && origin.y == 0))
        return false;
    if (!placed.CreateRectRgn(0, 0, 0, 0) || placed.CopyRgn(&region) == ERROR)
        return false;
    placed.OffsetRgn(origin);
    return true;
}
}  // namespace

CZUVIObjectSelector::~CZUVIObjectSelector()
{
    // GDI does not delete a pen or brush that is still selected into a DC, so the old object goes
    // back first.
    if (m_previous != nullptr)
        m_dc.SelectObject(m_previous);
    if (m_owned != nullptr)
        ::DeleteObject(m_owned);
}

void CZUVIObjectSelector::Select(HGDIOBJ object)
{
    if (object == nullptr)
        return;
    HGDIOBJ previous = m_dc.SelectObject(object);
    if (m_previous == nullptr)
        m_previous = previous;
}

void CZUVIObjectSelector::SelectOwned(HGDIOBJ object)
{
    // A failed creation arrives as null: nothing is selected then, and the destructor has nothing
    // to delete.
    m_owned = object;
    Select(object);
}

CZUVIPenSelector::CZUVIPenSelector(CDC& dc, COLORREF color, int width, int penStyle) : CZUVIObjectSelector(dc)
{
    SelectOwned(::CreatePen(penStyle, width, color));
}

CZUVIBrushSelector::CZUVIBrushSelector(CDC& dc, COLORREF color) : CZUVIObjectSelector(dc)
{
    SelectOwned(::CreateSolidBrush(color));
}

// Starting with m_changed set makes the destructor restore the colour even if Set is never called,
// and keeps Set from replacing the value recorded here.
CZUVITextColorSelector::CZUVITextColorSelector(CDC& dc) : m_dc(dc), m_previous(dc.GetTextColor()), m_changed(true) {}

void CZUVITextColorSelector::Set(COLORREF color)
{
    if (color == kNoColor || color == kDefaultTextColor)
        return;
    const COLORREF previous = m_dc.SetTextColor(color);
    if (!m_changed)
        m_previous = previous;
    m_changed = true;
}

CZUVITextColorSelector::~CZUVITextColorSelector()
{
    if (m_changed)
        m_dc.SetTextColor(m_previous);
}

void CZUVIBkColorSelector::Set(COLORREF color)
{
    if (color == kNoColor)
        return;
    const COLORREF previous = m_dc.SetBkColor(color);
    if (!m_changed)
        m_previous = previous;
    m_changed = true;
}

CZUVIBkColorSelector::~CZUVIBkColorSelector()
{
    if (m_changed)
        m_dc.SetBkColor(m_previous);
}

CZUVIBkModeSelector::CZUVIBkModeSelector(CDC& dc, int mode) : m_dc(dc)
{
    if (mode != 0)
        m_previous = dc.SetBkMode(mode);
}

CZUVIBkModeSelector::~CZUVIBkModeSelector()
{
    if (m_previous != 0)
        m_dc.SetBkMode(m_previous);
}

CZUVIClipSelector::CZUVIClipSelector(CDC& dc) : m_dc(dc)
{
    m_found.CreateRectRgn(0, 0, 0, 0);
    // GetClipRgn fills an existing region and returns 1 only when the DC has a clip region; with
    // other results the destructor removes the clipping.
    m_hadRegion = ::GetClipRgn(dc.GetSafeHdc(), static_cast<HRGN>(m_found.GetSafeHandle())) == 1;
}

CZUVIClipSelector::~CZUVIClipSelector()
{
    // m_found is already in device units, so it goes back without the shift that Select applies.
    m_dc.SelectClipRgn(m_hadRegion ? &m_found : nullptr);
}

// Regions come in the DC's logical units, as every other drawing call takes them, while the system
// takes a clip region in device units: a paint buffer over part of a window, or a DC whose origin was
// moved, has the two apart by its origin.
void CZUVIClipSelector::Select(CRgn* region, int mode)
{
    CRgn placed;
    CRgn* device = region != nullptr && CopyRegionToDeviceUnits(m_dc, *region, placed) ? &placed : region;
    if (mode == RGN_COPY)
        m_dc.SelectClipRgn(device);
    else
        m_dc.SelectClipRgn(device, mode);
}

void CZUVIClipSelector::SelectRect(const RECT& rect)
{
    CRgn region;
    region.CreateRectRgnIndirect(&rect);
    Select(&region);
}

void CZUVIClipSelector::Intersect(const RECT& rect)
{
    m_dc.IntersectClipRect(&rect);
}

void CZUVIClipSelector::Exclude(const RECT& rect)
{
    m_dc.ExcludeClipRect(&rect);
}

CZUVIFontSelector::CZUVIFontSelector(CDC& dc, CFont* font, COLORREF textColor, BOOL transparent)
    : m_font(dc, (font != nullptr ? font : &ZUVIGlobalData.regularFont)->GetSafeHandle()), m_textColor(dc, textColor),
      m_bkMode(dc, transparent ? TRANSPARENT : 0)
{
}

CZUVIBitmapDC::CZUVIBitmapDC(HBITMAP bitmap, HDC compatibleWith)
{
    if (m_dc.Attach(::CreateCompatibleDC(compatibleWith)))
        SelectBitmap(bitmap);
}

CZUVIBitmapDC::~CZUVIBitmapDC()
{
    // Frees the bitmap from the context before m_dc's own destructor runs; the bitmap itself is
    // not deleted here and stays with the caller.
    if (m_previous != nullptr)
        m_dc.SelectObject(m_previous);
}

void CZUVIBitmapDC::SelectBitmap(HBITMAP bitmap)
{
    if (m_dc.GetSafeHdc() == nullptr || bitmap == nullptr)
        return;
    HGDIOBJ previous = m_dc.SelectObject(bitmap);
    if (m_previous == nullptr)
        m_previous = previous;
}
