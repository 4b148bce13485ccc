/*
 * Wraps GDI handles and device contexts in C++ objects that own them. Handles enter through
 * Attach, which records the wrapper in a handle map, and leave through Detach, which removes it,
 * so FromHandle can lead from a raw handle back to its object. A CDC carries two handles, one for
 * output and one for querying attributes; state changes go to both when they differ, while drawing
 * uses the output handle. Solid fills pass through a short-lived helper that borrows the DC brush
 * and puts the old state back. Window DCs must detach before the base destructor, which would
 * otherwise delete them.
 */
#include "platform/mfc/MfcGdi.h"

#include "platform/mfc/MfcExceptions.h"
#include "platform/mfc/MfcHandleMap.h"
#include "platform/mfc/MfcResources.h"
#include "platform/mfc/MfcWnd.h"

// DYNCREATE adds creation through the runtime class and so needs a default constructor. The window
// DCs are built from a CWnd, so they get DYNAMIC only.
IMPLEMENT_DYNCREATE(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)
IMPLEMENT_DYNAMIC(CPalette, CGdiObject)
IMPLEMENT_DYNCREATE(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)

namespace
{
// Yields the map between GDI handles and their wrappers, built by the outer lambda when the thread
// object is first needed. The two inner lambdas make and destroy the temporary wrappers for
// handles that no CGdiObject has attached.
CHandleMap<CGdiObject, HGDIOBJ>& GdiMap()
{
    return AfxThreadObject<CHandleMap<CGdiObject, HGDIOBJ>>(
        []
        {
            return new CHandleMap<CGdiObject, HGDIOBJ>(
                [](HGDIOBJ h)
                {
                    auto* object = new CGdiObject;
                    object->m_hObject = h;
                    return object;
                },
                [](CGdiObject* object)
                {
                    // The temporary does not own its handle. Without this reset the destructor
                    // would run DeleteObject and destroy a GDI object that belongs to someone
                    // else.
                    object->m_hObject = nullptr;
                    delete object;
                });
        });
}

// Same arrangement for device contexts. A temporary CDC uses the one handle for output and
// attributes alike.
CHandleMap<CDC, HDC>& DcMap()
{
    return AfxThreadObject<CHandleMap<CDC, HDC>>(
        []
        {
            return new CHandleMap<CDC, HDC>(
                [](HDC h)
                {
                    auto* dc = new CDC;
                    dc->m_hDC = h;
                    dc->m_hAttribDC = h;
                    return dc;
                },
                [](CDC* dc)
                {
                    // Clearing the handle first keeps ~CDC from calling DeleteDC on a context the
                    // temporary merely refers to.
                    dc->m_hDC = nullptr;
                    dc->m_hAttribDC = nullptr;
                    delete dc;
                });
        });
}
}  // namespace

// --- GDI objects -----------------------------------------------------------------------------------

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject)
{
    return GdiMap().FromHandle(hObject);
}

// Drops the temporary wrappers made by FromHandle, so a pointer obtained there must not be kept
// across this call. Attached objects are entered as permanent instead.
void CGdiObject::DeleteTempMap()
{
    GdiMap().DeleteTemp();
}

// Takes over the handle and registers this object as its permanent wrapper. A null handle gives
// FALSE and changes nothing, which lets the Create and Load methods pass a GDI result straight in
// and report failure. A handle already held is overwritten, not deleted, so the object should be
// empty beforehand.
BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    if (hObject == nullptr)
        return FALSE;
    m_hObject = hObject;
    GdiMap().SetPermanent(hObject, this);
    return TRUE;
}

// Gives the handle up without destroying it; the caller becomes responsible for it. The map entry
// is removed only if it names this object, so another wrapper registered for the same handle stays
// in place.
HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ hObject = m_hObject;
    if (hObject != nullptr && GdiMap().LookupPermanent(hObject) == this)
        GdiMap().RemoveHandle(hObject);
    m_hObject = nullptr;
    return hObject;
}

BOOL CGdiObject::DeleteObject()
{
    if (m_hObject == nullptr)
        return FALSE;
    // Detach runs first, as the argument, so the map entry is gone before GDI frees the handle.
    // Windows may reuse the value at once, and a stale entry would then lead to the wrong object.
    return ::DeleteObject(Detach());
}

BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap)
{
    return Attach(::CreatePatternBrush(HBITMAP(pBitmap->GetSafeHandle())));
}

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC)
{
    LOGFONT logFont{};
    logFont.lfCharSet = DEFAULT_CHARSET;
    // Holds tenths of a point for now; CreatePointFontIndirect turns it into logical units.
    logFont.lfHeight = nPointSize;
    lstrcpyn(logFont.lfFaceName, lpszFaceName, LF_FACESIZE);
    return CreatePointFontIndirect(&logFont, pDC);
}

// Expects lfHeight in tenths of a point and works on a copy, so the caller's LOGFONT is unchanged.
// With 100 (10 points) on a 96 dpi device, MulDiv(96, 100, 720) gives 13 pixels, and in MM_TEXT
// the font is created with height -13. Without a DC, the screen DC is borrowed and released again
// before the font is made.
BOOL CFont::CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC)
{
    HDC hDC = pDC != nullptr ? pDC->m_hAttribDC : ::GetDC(nullptr);
    LOGFONT logFont = *lpLogFont;
    // tenths of a point to logical units of the device
    POINT height{0, ::MulDiv(::GetDeviceCaps(hDC, LOGPIXELSY), logFont.lfHeight, 720)};
    ::DPtoLP(hDC, &height, 1);
    // DPtoLP also applies the window and viewport origins. Converting the point 0,0 as well and
    // subtracting it leaves a pure length. The negative sign asks GDI to match character height
    // rather than cell height.
    POINT origin{0, 0};
    ::DPtoLP(hDC, &origin, 1);
    logFont.lfHeight = -abs(height.y - origin.y);
    if (pDC == nullptr)
        ::ReleaseDC(nullptr, hDC);
    return CreateFontIndirect(&logFont);
}

BOOL CBitmap::LoadBitmap(LPCTSTR lpszResourceName)
{
    return Attach(::LoadBitmap(AfxFindResourceHandle(lpszResourceName, RT_BITMAP), lpszResourceName));
}

// The bitmap takes its colour format from what pDC has selected. A fresh memory DC holds a
// monochrome bitmap, so pass the DC of the real target to get a colour one.
BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
    return Attach(::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight));
}

BOOL CBitmap::CreateDiscardableBitmap(CDC* pDC, int nWidth, int nHeight)
{
    return Attach(::CreateDiscardableBitmap(pDC->m_hDC, nWidth, nHeight));
}

BOOL CPalette::CreateHalftonePalette(CDC* pDC)
{
    return Attach(::CreateHalftonePalette(pDC->GetSafeHdc()));
}

// --- device contexts -------------------------------------------------------------------------------

CDC::~CDC()
{
    // Reached with a live handle only by contexts that own it through CreateDC and its kin; the
    // window DC classes have detached theirs by now.
    if (m_hDC != nullptr)
        DeleteDC();
}

// Builds one brush on first use and hands the same one to each caller, so nobody may delete it or
// attach another handle to it.
CBrush* CDC::GetHalftoneBrush()
{
    static CBrush* s_pBrush = []
    {
        // One WORD per scan line, since CreateBitmap expects lines padded to 16 bits. Neighbouring
        // lines are bitwise opposites, which makes a one-pixel checkerboard. Being monochrome, it
        // is drawn in the text and background colours of the target DC.
        static const WORD pattern[8] = {0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA};
        CBitmap bitmap;
        auto* pBrush = new CBrush;
        // The brush keeps its own copy of the pattern, so the local bitmap can be destroyed when
        // the lambda ends.
        if (bitmap.CreateBitmap(8, 8, 1, 1, pattern))
            pBrush->CreatePatternBrush(&bitmap);
        return pBrush;
    }();
    return s_pBrush;
}

CDC* CDC::FromHandle(HDC hDC)
{
    return DcMap().FromHandle(hDC);
}

void CDC::DeleteTempMap()
{
    DcMap().DeleteTemp();
}

// A memory DC belongs to no window, so WindowFromDC yields null for it.
CWnd* CDC::GetWindow() const
{
    return CWnd::FromHandle(::WindowFromDC(m_hDC));
}

// Points both the output and the attribute handle at hDC. While they are equal, the methods below
// apply each change once, through the attribute handle.
BOOL CDC::Attach(HDC hDC)
{
    if (hDC == nullptr)
        return FALSE;
    m_hDC = hDC;
    m_hAttribDC = hDC;
    DcMap().SetPermanent(hDC, this);
    return TRUE;
}

HDC CDC::Detach()
{
    // Saved up front because the two release calls below let go of the members, and the caller
    // still needs the value to delete or release the context.
    HDC hDC = m_hDC;
    if (hDC != nullptr && DcMap().LookupPermanent(hDC) == this)
        DcMap().RemoveHandle(hDC);
    ReleaseAttribDC();
    ReleaseOutputDC();
    return hDC;
}

BOOL CDC::CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData)
{
    return Attach(::CreateDC(lpszDriverName, lpszDeviceName, lpszOutput, static_cast<const DEVMODE*>(lpInitData)));
}

BOOL CDC::CreateIC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData)
{
    return Attach(::CreateIC(lpszDriverName, lpszDeviceName, lpszOutput, static_cast<const DEVMODE*>(lpInitData)));
}

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    return Attach(::CreateCompatibleDC(pDC->GetSafeHdc()));
}

BOOL CDC::DeleteDC()
{
    if (m_hDC == nullptr)
        return FALSE;
    // As with GDI objects, the map entry is removed before the handle dies.
    return ::DeleteDC(Detach());
}

// Returns the level to hand to RestoreDC. With a single handle that is GDI's own level, say 1.
// With two handles the levels may differ, so -1, the most recent save, stands for both; such saves
// must therefore be restored in strict reverse order.
int CDC::SaveDC()
{
    int saved = 0;
    if (m_hAttribDC != nullptr)
        saved = ::SaveDC(m_hAttribDC);
    if (m_hDC != m_hAttribDC && ::SaveDC(m_hDC) != 0)
        saved = -1;  // both saved: restored together by -1
    return saved;
}

BOOL CDC::RestoreDC(int nSavedDC)
{
    BOOL restored = TRUE;
    if (m_hDC != m_hAttribDC)
        restored = ::RestoreDC(m_hDC, nSavedDC);
    // The call stands left of && so that the attribute DC is restored even when the output DC
    // failed.
    if (m_hAttribDC != nullptr)
        restored = ::RestoreDC(m_hAttribDC, nSavedDC) && restored;
    return restored;
}

// Selects into both DCs; the previous object of the output DC is returned.
CGdiObject* CDC::SelectGdiObject(HGDIOBJ hObject)
{
    return CGdiObject::FromHandle(SelectObject(hObject));
}

// Null is refused before reaching GDI. If the handles differ, both get the object and the one
// returned is what the attribute DC held.
HGDIOBJ CDC::SelectObject(HGDIOBJ hObject)
{
    if (hObject == nullptr)
        return nullptr;
    HGDIOBJ previous = nullptr;
    if (m_hDC != m_hAttribDC)
        previous = ::SelectObject(m_hDC, hObject);
    if (m_hAttribDC != nullptr)
        previous = ::SelectObject(m_hAttribDC, hObject);
    return previous;
}

CFont* CDC::SelectObject(CFont* pFont)
{
    return static_cast<CFont*>(SelectGdiObject(pFont->GetSafeHandle()));
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    return SelectGdiObject(::GetStockObject(nIndex));
}

// Affects the output DC only. The colours come into use once the palette is realized.
CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground)
{
    return CPalette::FromHandle(::SelectPalette(m_hDC, HPALETTE(pPalette->GetSafeHandle()), bForceBackground));
}

// Applies a state change to the output DC and the attribute DC, answering from the attribute DC.
#define AFX_DC_SET(type, call)                                                                                         \
    type previous{};                                                                                                   \
    if (m_hDC != m_hAttribDC && m_hDC != nullptr)                                                                      \
        previous = ::call(m_hDC, value);                                                                               \
    if (m_hAttribDC != nullptr)                                                                                        \
        previous = ::call(m_hAttribDC, value);                                                                         \
    return previous;

// The macro supplies the whole body, including the return, and refers to the parameter by name, so
// it must be called value in each of these setters.
COLORREF CDC::SetBkColor(COLORREF value)
{
    AFX_DC_SET(COLORREF, SetBkColor)
}
int CDC::SetBkMode(int value){AFX_DC_SET(int, SetBkMode)} COLORREF CDC::SetTextColor(COLORREF value)
{
    AFX_DC_SET(COLORREF, SetTextColor)
}
int CDC::SetROP2(int value)
{
    AFX_DC_SET(int, SetROP2)
}
int CDC::SetPolyFillMode(int value)
{
    AFX_DC_SET(int, SetPolyFillMode)
}
int CDC::SetStretchBltMode(int value){AFX_DC_SET(int, SetStretchBltMode)} UINT CDC::SetTextAlign(UINT value)
{
    AFX_DC_SET(UINT, SetTextAlign)
}
int CDC::SetMapMode(int value){AFX_DC_SET(int, SetMapMode)} DWORD CDC::SetLayout(DWORD value){
    AFX_DC_SET(DWORD, SetLayout)}

// The same for the calls that take two coordinates and report the previous pair.
#define AFX_DC_SET_PAIR(type, call)                                                                                    \
    type previous;                                                                                                     \
    if (m_hDC != m_hAttribDC && m_hDC != nullptr)                                                                      \
        ::call(m_hDC, x, y, &previous);                                                                                \
    if (m_hAttribDC != nullptr)                                                                                        \
        ::call(m_hAttribDC, x, y, &previous);                                                                          \
    return previous;

// Here the macro expects parameters named x and y. The Offset forms take a distance rather than a
// position, yet still return the old origin.
CPoint CDC::SetViewportOrg(int x, int y){
    AFX_DC_SET_PAIR(CPoint, SetViewportOrgEx)} CPoint CDC::OffsetViewportOrg(int x, int y){
    AFX_DC_SET_PAIR(CPoint, OffsetViewportOrgEx)} CSize CDC::SetViewportExt(int x, int y){
    AFX_DC_SET_PAIR(CSize, SetViewportExtEx)} CPoint CDC::SetWindowOrg(int x, int y){
    AFX_DC_SET_PAIR(CPoint, SetWindowOrgEx)} CPoint CDC::OffsetWindowOrg(int x, int y){
    AFX_DC_SET_PAIR(CPoint, OffsetWindowOrgEx)} CSize CDC::SetWindowExt(int x,
                                                                        int y){AFX_DC_SET_PAIR(CSize, SetWindowExtEx)}

// Each extent is multiplied by its numerator, then divided by its denominator: with 3 and 2, an
// extent of 100 becomes 150. The denominators must not be zero.
CSize CDC::ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom)
{
    CSize previous;
    if (m_hDC != m_hAttribDC && m_hDC != nullptr)
        ::ScaleViewportExtEx(m_hDC, xNum, xDenom, yNum, yDenom, &previous);
    if (m_hAttribDC != nullptr)
        ::ScaleViewportExtEx(m_hAttribDC, xNum, xDenom, yNum, yDenom, &previous);
    return previous;
}

CSize CDC::ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom)
{
    CSize previous;
    if (m_hDC != m_hAttribDC && m_hDC != nullptr)
        ::ScaleWindowExtEx(m_hDC, xNum, xDenom, yNum, yDenom, &previous);
    if (m_hAttribDC != nullptr)
        ::ScaleWindowExtEx(m_hAttribDC, xNum, xDenom, yNum, yDenom, &previous);
    return previous;
}

// Queries go to the attribute DC, which the setters keep in step with the output DC.
CPoint CDC::GetViewportOrg() const
{
    CPoint point;
    ::GetViewportOrgEx(m_hAttribDC, &point);
    return point;
}

CSize CDC::GetViewportExt() const
{
    CSize size;
    ::GetViewportExtEx(m_hAttribDC, &size);
    return size;
}

CPoint CDC::GetWindowOrg() const
{
    CPoint point;
    ::GetWindowOrgEx(m_hAttribDC, &point);
    return point;
}

CSize CDC::GetWindowExt() const
{
    CSize size;
    ::GetWindowExtEx(m_hAttribDC, &size);
    return size;
}

// Converts a size, so only the ratio of the extents counts and origins play no part. With a window
// extent of 100 and a viewport extent of 200, 50 pixels become 25 logical units. The absolute
// values keep a size positive when an axis is flipped, and MulDiv rounds and avoids overflow in
// the product.
void CDC::DPtoLP(LPSIZE lpSize) const
{
    const CSize windowExt = GetWindowExt();
    const CSize viewportExt = GetViewportExt();
    lpSize->cx = ::MulDiv(lpSize->cx, abs(windowExt.cx), abs(viewportExt.cx));
    lpSize->cy = ::MulDiv(lpSize->cy, abs(windowExt.cy), abs(viewportExt.cy));
}

// The inverse ratio: with the same extents, 25 logical units become 50 pixels. Rounding means a
// round trip need not return the exact start value.
void CDC::LPtoDP(LPSIZE lpSize) const
{
    const CSize windowExt = GetWindowExt();
    const CSize viewportExt = GetViewportExt();
    lpSize->cx = ::MulDiv(lpSize->cx, abs(viewportExt.cx), abs(windowExt.cx));
    lpSize->cy = ::MulDiv(lpSize->cy, abs(viewportExt.cy), abs(windowExt.cy));
}

// Replaces the clip region in both DCs; a null region handle removes clipping. ERROR is returned
// if there is no DC to ask. GDI copies the region, so the caller still owns pRgn.
int CDC::SelectClipRgn(CRgn* pRgn)
{
    int result = ERROR;
    if (m_hDC != m_hAttribDC && m_hDC != nullptr)
        result = ::SelectClipRgn(m_hDC, HRGN(pRgn->GetSafeHandle()));
    if (m_hAttribDC != nullptr)
        result = ::SelectClipRgn(m_hAttribDC, HRGN(pRgn->GetSafeHandle()));
    return result;
}

int CDC::SelectClipRgn(CRgn* pRgn, int nMode)
{
    return ::ExtSelectClipRgn(m_hDC, HRGN(pRgn->GetSafeHandle()), nMode);
}

int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2)
{
    int result = ERROR;
    if (m_hDC != m_hAttribDC && m_hDC != nullptr)
        result = ::ExcludeClipRect(m_hDC, x1, y1, x2, y2);
    if (m_hAttribDC != nullptr)
        result = ::ExcludeClipRect(m_hAttribDC, x1, y1, x2, y2);
    return result;
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2)
{
    int result = ERROR;
    if (m_hDC != m_hAttribDC && m_hDC != nullptr)
        result = ::IntersectClipRect(m_hDC, x1, y1, x2, y2);
    if (m_hAttribDC != nullptr)
        result = ::IntersectClipRect(m_hAttribDC, x1, y1, x2, y2);
    return result;
}

int CDC::OffsetClipRgn(int x, int y)
{
    int result = ERROR;
    if (m_hDC != m_hAttribDC && m_hDC != nullptr)
        result = ::OffsetClipRgn(m_hDC, x, y);
    if (m_hAttribDC != nullptr)
        result = ::OffsetClipRgn(m_hAttribDC, x, y);
    return result;
}

int CDC::ExcludeUpdateRgn(CWnd* pWnd)
{
    return ::ExcludeUpdateRgn(m_hDC, pWnd->GetSafeHwnd());
}

CPoint CDC::GetCurrentPosition() const
{
    CPoint point;
    ::GetCurrentPositionEx(m_hAttribDC, &point);
    return point;
}

CPoint CDC::MoveTo(int x, int y)
{
    CPoint previous;
    if (m_hDC != m_hAttribDC && m_hDC != nullptr)
        ::MoveToEx(m_hDC, x, y, &previous);
    if (m_hAttribDC != nullptr)
        ::MoveToEx(m_hAttribDC, x, y, &previous);
    return previous;
}

// Only the output DC draws. A separate attribute DC is merely moved to the end point, so that
// after MoveTo(0, 0) and LineTo(10, 0) GetCurrentPosition, which asks that DC, answers 10,0.
BOOL CDC::LineTo(int x, int y)
{
    if (m_hAttribDC != nullptr && m_hAttribDC != m_hDC)
        ::MoveToEx(m_hAttribDC, x, y, nullptr);
    return ::LineTo(m_hDC, x, y);
}

namespace
{
// The bits a pixel of the target holds: of the bitmap a memory context draws into, else of the device.
int TargetBitsPerPixel(HDC hDC)
{
    // For a memory DC the device figure would describe the display, not the bitmap being drawn
    // into. If the bitmap can't be read the answer is 0, which rules out the brush route.
    if (::GetObjectType(hDC) != OBJ_MEMDC)
        return ::GetDeviceCaps(hDC, BITSPIXEL);
    BITMAP bitmap = {};
    return ::GetObject(::GetCurrentObject(hDC, OBJ_BITMAP), sizeof bitmap, &bitmap) != 0 ? bitmap.bmBitsPixel : 0;
}

// Where a solid brush puts the very pixels an opaque text background does: a raster target of 16
// bits or more (no dithering), not a printer, pixels as units, nothing mirrored or transformed.
// There a pattern fill is several times cheaper than an empty ExtTextOut, which measures the
// selected font on every call.
bool FillsLikeTextBackground(HDC hDC)
{
    // A memory DC holding a 1-bit bitmap fails the last test, and a null handle fails the first,
    // so both use the text background instead.
    return ::GetMapMode(hDC) == MM_TEXT && ::GetGraphicsMode(hDC) == GM_COMPATIBLE && ::GetLayout(hDC) == 0 &&
           ::GetDeviceCaps(hDC, TECHNOLOGY) == DT_RASDISPLAY && TargetBitsPerPixel(hDC) >= 16;
}
}  // namespace

// Selects the stock DC brush once for a series of fills. A null m_hPreviousBrush means the brush
// route is not in use, whether the target is unsuitable or the selection failed. The raw handle is
// kept, so this object must not outlive the DC, and no other brush may be selected meanwhile, as
// PatBlt paints with the current one.
CSolidFills::CSolidFills(CDC& dc) : m_hDC(dc.m_hDC)
{
    if (FillsLikeTextBackground(m_hDC))
        m_hPreviousBrush = ::SelectObject(m_hDC, ::GetStockObject(DC_BRUSH));
}

CSolidFills::~CSolidFills()
{
    if (m_hPreviousBrush == nullptr)
        return;
    // The DC brush colour belongs to the DC and would outlast this object, so it is put back, but
    // only if a fill changed it.
    if (m_bColorSet)
        ::SetDCBrushColor(m_hDC, m_clrPrevious);
    ::SelectObject(m_hDC, m_hPreviousBrush);
}

void CSolidFills::Fill(const RECT& rect, COLORREF clr)
{
    if (m_hPreviousBrush == nullptr)
    {
        // An empty opaque string paints just the rectangle in the background colour, which is
        // restored straight away.
        const COLORREF previous = ::SetBkColor(m_hDC, clr);
        ::ExtTextOut(m_hDC, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
        ::SetBkColor(m_hDC, previous);
        return;
    }
    // Repeated fills in one colour skip the GDI call. For red, red, blue the colour is set twice.
    if (!m_bColorSet || clr != m_clrCurrent)
    {
        const COLORREF previous = ::SetDCBrushColor(m_hDC, clr);
        // Only the first change reveals the DC's own colour; later ones would return a colour set
        // here.
        if (!m_bColorSet)
            m_clrPrevious = previous;
        m_bColorSet = TRUE;
        m_clrCurrent = clr;
    }
    // The text background takes the rectangle in either order.
    CRect normal(rect);
    normal.NormalizeRect();
    ::PatBlt(m_hDC, normal.left, normal.top, normal.Width(), normal.Height(), PATCOPY);
}

void CSolidFills::Fill(int x, int y, int cx, int cy, COLORREF clr)
{
    Fill(RECT{x, y, x + cx, y + cy}, clr);
}

// Draws a one-pixel border inside the rectangle. For 0, 0, 10, 5 the top covers x 0 to 8 and the
// left y 0 to 3, while the right column x = 9 and the bottom row y = 4 run full length. The top
// right and bottom left corners thus take clrBottomRight.
void CSolidFills::Frame(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    Fill(x, y, cx - 1, 1, clrTopLeft);
    Fill(x, y, 1, cy - 1, clrTopLeft);
    // A width of -1 reaches back from the outer edge to the last column inside; Fill accepts such
    // reversed rectangles, as it does the height of -1 below.
    Fill(x + cx, y, -1, cy, clrBottomRight);
    Fill(x, y + cy, cx, -1, clrBottomRight);
}

void CSolidFills::Frame(const RECT& rect, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    Frame(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, clrTopLeft, clrBottomRight);
}

// The temporary lives until the end of the statement, so brush and colours are restored on return.
// For many fills in a row, keep one CSolidFills to avoid repeating the checks and the selection.
void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr)
{
    CSolidFills(*this).Fill(*lpRect, clr);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr)
{
    CSolidFills(*this).Fill(x, y, cx, cy, clr);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    CSolidFills(*this).Frame(*lpRect, clrTopLeft, clrBottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    CSolidFills(*this).Frame(x, y, cx, cy, clrTopLeft, clrBottomRight);
}

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount)
{
    return ::TextOut(m_hDC, x, y, lpszString, nCount);
}

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount, LPINT lpDxWidths)
{
    return ::ExtTextOut(m_hDC, x, y, nOptions, lpRect, lpszString, nCount, lpDxWidths);
}

CSize CDC::TabbedTextOut(int x, int y, LPCTSTR lpszString, int nCount, int nTabPositions, LPINT lpnTabStopPositions,
                         int nTabOrigin)
{
    const LONG extent =
        ::TabbedTextOut(m_hDC, x, y, lpszString, nCount, nTabPositions, lpnTabStopPositions, nTabOrigin);
    // Both dimensions come packed in one value, width in the low word and height in the high word,
    // so neither can exceed 65535. Failure gives 0, 0.
    return CSize(LOWORD(extent), HIWORD(extent));
}

int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
{
    return ::DrawText(m_hDC, lpszString, nCount, lpRect, nFormat);
}

int CDC::DrawTextEx(LPTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat, LPDRAWTEXTPARAMS lpDTParams)
{
    return ::DrawTextEx(m_hDC, lpszString, nCount, lpRect, nFormat, lpDTParams);
}

int CDC::DrawTextEx(const CString& str, LPRECT lpRect, UINT nFormat, LPDRAWTEXTPARAMS lpDTParams)
{
    // DrawTextEx may write an ellipsis into the text: give it a copy
    CString copy = str;
    // Room for the four extra characters DrawTextEx may write when it modifies the string. The
    // true length is passed separately, and the caller's string never shows the change.
    const int length = copy.GetLength();
    const int result = DrawTextEx(copy.GetBuffer(length + 4), length, lpRect, nFormat, lpDTParams);
    copy.ReleaseBuffer();
    return result;
}

CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const
{
    CSize size;
    ::GetTextExtentPoint32(m_hAttribDC, lpszString, nCount, &size);
    return size;
}

// Measures with the output DC's font, whereas GetTextExtent asks the attribute DC; the results can
// differ when the two handles do.
CSize CDC::GetOutputTextExtent(LPCTSTR lpszString, int nCount) const
{
    CSize size;
    ::GetTextExtentPoint32(m_hDC, lpszString, nCount, &size);
    return size;
}

CSize CDC::GetTabbedTextExtent(LPCTSTR lpszString, int nCount, int nTabPositions, LPINT lpnTabStopPositions) const
{
    const DWORD extent = ::GetTabbedTextExtent(m_hAttribDC, lpszString, nCount, nTabPositions, lpnTabStopPositions);
    return CSize(LOWORD(extent), HIWORD(extent));
}

BOOL CDC::GrayString(CBrush* pBrush, BOOL(CALLBACK* lpfnOutput)(HDC, LPARAM, int), LPARAM lpData, int nCount, int x,
                     int y, int nWidth, int nHeight)
{
    return ::GrayString(m_hDC, HBRUSH(pBrush->GetSafeHandle()), lpfnOutput, lpData, nCount, x, y, nWidth, nHeight);
}

// --- window DCs ------------------------------------------------------------------------------------

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd->GetSafeHwnd())
{
    // If BeginPaint fails, the exception leaves the constructor, so ~CPaintDC does not run and no
    // EndPaint follows.
    if (!Attach(::BeginPaint(m_hWnd, &m_ps)))
        AfxThrowResourceException();
}

CPaintDC::~CPaintDC()
{
    ::EndPaint(m_hWnd, &m_ps);
    // EndPaint has already released the context. Detaching leaves ~CDC nothing to pass to
    // DeleteDC.
    Detach();
}

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd->GetSafeHwnd())
{
    if (!Attach(::GetDC(m_hWnd)))
        AfxThrowResourceException();
}

// A context from GetDC must be released, not deleted. Detach supplies the handle and also keeps
// the base destructor from touching it.
CClientDC::~CClientDC()
{
    ::ReleaseDC(m_hWnd, Detach());
}

// Covers the whole window including its frame and caption, with the origin at the window's top
// left corner, not that of the client area.
CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(pWnd->GetSafeHwnd())
{
    if (!Attach(::GetWindowDC(m_hWnd)))
        AfxThrowResourceException();
}

CWindowDC::~CWindowDC()
{
    ::ReleaseDC(m_hWnd, Detach());
}
