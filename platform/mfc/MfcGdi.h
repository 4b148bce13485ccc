/*
 * Wraps Win32 GDI handles and device contexts in thin C++ objects whose inline members forward to
 * global API functions. A creating member of a wrapper passes the new handle to Attach; a
 * SelectObject form of CDC then puts that handle into a context, where the shape, blit and text
 * members draw with it. CDC holds two handles: drawing goes to m_hDC, while queries such as
 * GetBkMode or GetMapMode read m_hAttribDC, so a derived context can measure for one device and
 * draw on another. The small classes at the end tie a selected brush or a window's DC to a C++
 * scope, so their objects belong on the stack around the drawing they serve.
 */
#pragma once
// Drawing: the GDI object wrappers (pens, brushes, fonts, bitmaps, regions, palettes) and the device
// context CDC with its paint, client-area and window forms. A wrapper owns its handle unless it was
// attached from elsewhere and detached again; FromHandle gives temporary wrappers for foreign handles.
// CDC draws to its output DC and asks its attribute DC for state; the members a derived DC (memory,
// preview) overrides are virtual.

#include <windows.h>

#include "platform/mfc/MfcGeometry.h"
#include "platform/mfc/MfcObject.h"
#include "platform/mfc/MfcString.h"

class CWnd;

// --- GDI objects -----------------------------------------------------------------------------------

class CGdiObject : public CObject
{
    // The runtime class can create an object by itself, which is why a default constructor has to
    // stay. The derived wrappers use DECLARE_DYNAMIC and carry type information only.
    DECLARE_DYNCREATE(CGdiObject)
public:
    CGdiObject() = default;
    ~CGdiObject() override;

    // Null means that no GDI object is held. The field is public, and writing it directly bypasses
    // Attach and Detach.
    HGDIOBJ m_hObject = nullptr;

    // Lets a wrapper be passed straight to an API call. The handle is only lent, and the wrapper
    // still holds it afterwards.
    operator HGDIOBJ() const { return GetSafeHandle(); }
    HGDIOBJ GetSafeHandle() const
    {
        const CGdiObject* self = this;
        // The empty asm makes the compiler treat self as a value it knows nothing about. Without
        // it the compiler may assume that this is not null and drop the test below, and callers
        // such as CopyRgn, which reach here through a null pointer, would read m_hObject from
        // address zero.
        __asm__("" : "+r"(self));
        return self == nullptr ? nullptr : self->m_hObject;
    }

    // The lookup is told only the handle, not which wrapper class is wanted. A temporary wrapper
    // is not for keeping, since DeleteTempMap exists to drop them; hold on to the handle instead.
    static CGdiObject* FromHandle(HGDIOBJ hObject);
    static void DeleteTempMap();
    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    BOOL DeleteObject();

    // windows.h defines GetObject as a macro for its A or W form, so this member is renamed along
    // with the calls to it. The leading :: is needed here and in the members below, because the
    // plain name would find the member itself.
    int GetObject(int nCount, LPVOID lpObject) const { return ::GetObject(m_hObject, nCount, lpObject); }
    UINT GetObjectType() const { return ::GetObjectType(m_hObject); }
    // Stock objects belong to the system and are shared, so the handle is borrowed even though it
    // goes through Attach like a created one.
    BOOL CreateStockObject(int nIndex) { return Attach(::GetStockObject(nIndex)); }
    BOOL UnrealizeObject() { return ::UnrealizeObject(m_hObject); }
    // Compares handles, not contents: two pens created separately with the same style, width and
    // colour are unequal, while two wrappers that both hold null are equal.
    BOOL operator==(const CGdiObject& other) const { return other.m_hObject == m_hObject; }
    BOOL operator!=(const CGdiObject& other) const { return other.m_hObject != m_hObject; }
};

class CPen : public CGdiObject
{
    DECLARE_DYNAMIC(CPen)
public:
    CPen() = default;
    // A constructor cannot return the BOOL of CreatePen. A caller that must know whether the pen
    // exists tests GetSafeHandle for null afterwards; the same goes for the other constructors
    // that create an object.
    CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }
    CPen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount = 0, const DWORD* lpStyle = nullptr)
    {
        CreatePen(nPenStyle, nWidth, pLogBrush, nStyleCount, lpStyle);
    }
    // The cast is unchecked, so the handle must really be a pen. CGdiObject::FromHandle does not
    // know the type asked for, so the derived wrappers should go on adding no data fields of their
    // own; the same applies to each FromHandle below.
    static CPen* FromHandle(HPEN hPen) { return static_cast<CPen*>(CGdiObject::FromHandle(hPen)); }
    operator HPEN() const { return static_cast<HPEN>(GetSafeHandle()); }

    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
    {
        return Attach(::CreatePen(nPenStyle, nWidth, crColor));
    }
    BOOL CreatePen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount = 0,
                   const DWORD* lpStyle = nullptr)
    {
        // The extended form takes its colour from the LOGBRUSH. nStyleCount and lpStyle describe a
        // dash pattern of the caller's own and stay 0 and null for the built-in styles.
        return Attach(::ExtCreatePen(DWORD(nPenStyle), DWORD(nWidth), pLogBrush, DWORD(nStyleCount), lpStyle));
    }
    BOOL CreatePenIndirect(LPLOGPEN lpLogPen) { return Attach(::CreatePenIndirect(lpLogPen)); }
    int GetLogPen(LOGPEN* pLogPen) const { return GetObject(sizeof(LOGPEN), pLogPen); }
};

class CBrush : public CGdiObject
{
    DECLARE_DYNAMIC(CBrush)
public:
    CBrush() = default;
    // COLORREF is a plain integer type, so without explicit a number could turn silently into a
    // newly created brush.
    explicit CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }
    // With two arguments the first one is a hatch style, not a colour.
    CBrush(int nIndex, COLORREF crColor) { CreateHatchBrush(nIndex, crColor); }
    static CBrush* FromHandle(HBRUSH hBrush) { return static_cast<CBrush*>(CGdiObject::FromHandle(hBrush)); }
    operator HBRUSH() const { return static_cast<HBRUSH>(GetSafeHandle()); }

    BOOL CreateSolidBrush(COLORREF crColor) { return Attach(::CreateSolidBrush(crColor)); }
    BOOL CreateHatchBrush(int nIndex, COLORREF crColor) { return Attach(::CreateHatchBrush(nIndex, crColor)); }
    BOOL CreateBrushIndirect(const LOGBRUSH* lpLogBrush) { return Attach(::CreateBrushIndirect(lpLogBrush)); }
    // CBitmap is defined further down, so it is only named here and the body, which needs its
    // members, cannot be inline at this point. The same holds for the members that take a class
    // CDC pointer.
    BOOL CreatePatternBrush(class CBitmap* pBitmap);
    // GetSysColorBrush hands out a brush that the system owns and shares, so nothing new is
    // created here.
    BOOL CreateSysColorBrush(int nIndex) { return Attach(::GetSysColorBrush(nIndex)); }
    int GetLogBrush(LOGBRUSH* pLogBrush) const { return GetObject(sizeof(LOGBRUSH), pLogBrush); }
};

class CFont : public CGdiObject
{
    DECLARE_DYNAMIC(CFont)
public:
    static CFont* FromHandle(HFONT hFont) { return static_cast<CFont*>(CGdiObject::FromHandle(hFont)); }
    operator HFONT() const { return static_cast<HFONT>(GetSafeHandle()); }

    // In a LOGFONT a negative lfHeight asks for a character height and a positive one for a cell
    // height, which includes the internal leading. The same number with the other sign therefore
    // gives a different size of text.
    BOOL CreateFontIndirect(const LOGFONT* lpLogFont) { return Attach(::CreateFontIndirect(lpLogFont)); }
    BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                    BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                    BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename)
    {
        return Attach(::CreateFont(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic, bUnderline, cStrikeOut,
                                   nCharSet, nOutPrecision, nClipPrecision, nQuality, nPitchAndFamily, lpszFacename));
    }
    // nPointSize is in tenths of a point, for the screen (or the given DC).
    BOOL CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, class CDC* pDC = nullptr);
    // Here lfHeight carries the size in tenths of a point, as nPointSize does above: 90 is 9
    // points, which makes 12 pixels on a device with 96 pixels to the inch.
    BOOL CreatePointFontIndirect(const LOGFONT* lpLogFont, class CDC* pDC = nullptr);
    int GetLogFont(LOGFONT* pLogFont) const { return GetObject(sizeof(LOGFONT), pLogFont); }
};

class CBitmap : public CGdiObject
{
    DECLARE_DYNAMIC(CBitmap)
public:
    static CBitmap* FromHandle(HBITMAP hBitmap) { return static_cast<CBitmap*>(CGdiObject::FromHandle(hBitmap)); }
    operator HBITMAP() const { return static_cast<HBITMAP>(GetSafeHandle()); }

    BOOL LoadBitmap(LPCTSTR lpszResourceName);
    // MAKEINTRESOURCE packs the number into a pointer value, so both forms end in the string
    // overload and its resource lookup.
    BOOL LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCE(nIDResource)); }
    // A null instance asks the system for one of its predefined bitmaps instead of searching a
    // module of the program.
    BOOL LoadOEMBitmap(UINT nIDBitmap) { return Attach(::LoadBitmap(nullptr, MAKEINTRESOURCE(nIDBitmap))); }
    // Rows in lpBits are padded to a whole number of 16-bit words: a row of 17 pixels at one bit
    // each needs 3 bytes and occupies 4. With null bits the contents of the new bitmap are
    // undefined.
    BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits)
    {
        return Attach(::CreateBitmap(nWidth, nHeight, nPlanes, nBitcount, lpBits));
    }
    BOOL CreateBitmapIndirect(LPBITMAP lpBitmap) { return Attach(::CreateBitmapIndirect(lpBitmap)); }
    // A fresh memory DC holds a one-pixel monochrome bitmap, and a bitmap compatible with it is
    // monochrome too. For a colour bitmap pass the window or screen DC that the picture will be
    // copied to.
    BOOL CreateCompatibleBitmap(class CDC* pDC, int nWidth, int nHeight);
    BOOL CreateDiscardableBitmap(class CDC* pDC, int nWidth, int nHeight);
    int GetBitmap(BITMAP* pBitMap) const { return GetObject(sizeof(BITMAP), pBitMap); }
    DWORD SetBitmapBits(DWORD dwCount, const void* lpBits)
    {
        return DWORD(::SetBitmapBits(HBITMAP(m_hObject), dwCount, lpBits));
    }
    DWORD GetBitmapBits(DWORD dwCount, LPVOID lpBits) const
    {
        return DWORD(::GetBitmapBits(HBITMAP(m_hObject), LONG(dwCount), lpBits));
    }
    CSize GetBitmapDimension() const
    {
        // Zeroed first, so a failing call gives 0 by 0. These are the optional dimensions in
        // tenths of a millimetre that a program may assign to a bitmap, not its pixel size, for
        // which GetBitmap is the call.
        SIZE size{};
        ::GetBitmapDimensionEx(HBITMAP(m_hObject), &size);
        return size;
    }
};

class CRgn : public CGdiObject
{
    DECLARE_DYNAMIC(CRgn)
public:
    static CRgn* FromHandle(HRGN hRgn) { return static_cast<CRgn*>(CGdiObject::FromHandle(hRgn)); }
    operator HRGN() const { return static_cast<HRGN>(GetSafeHandle()); }

    // The right and bottom edges lie outside the region: from (0, 0) to (10, 10) it covers pixels
    // 0 to 9 each way.
    BOOL CreateRectRgn(int x1, int y1, int x2, int y2) { return Attach(::CreateRectRgn(x1, y1, x2, y2)); }
    BOOL CreateRectRgnIndirect(LPCRECT lpRect) { return Attach(::CreateRectRgnIndirect(lpRect)); }
    BOOL CreateEllipticRgn(int x1, int y1, int x2, int y2) { return Attach(::CreateEllipticRgn(x1, y1, x2, y2)); }
    BOOL CreateEllipticRgnIndirect(LPCRECT lpRect) { return Attach(::CreateEllipticRgnIndirect(lpRect)); }
    // nMode, ALTERNATE or WINDING, decides which parts of a self-crossing outline count as inside.
    // The outline is closed from the last point to the first.
    BOOL CreatePolygonRgn(const POINT* lpPoints, int nCount, int nMode)
    {
        return Attach(::CreatePolygonRgn(lpPoints, nCount, nMode));
    }
    BOOL CreateRoundRectRgn(int x1, int y1, int x2, int y2, int x3, int y3)
    {
        return Attach(::CreateRoundRectRgn(x1, y1, x2, y2, x3, y3));
    }
    // Rewrites the region already held and makes no new handle, so one of the Create members must
    // have succeeded before.
    void SetRectRgn(int x1, int y1, int x2, int y2) { ::SetRectRgn(HRGN(m_hObject), x1, y1, x2, y2); }
    void SetRectRgn(LPCRECT lpRect) { SetRectRgn(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    int CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode)
    {
        // The result is written into this object's own region, which must therefore exist already;
        // an empty wrapper has to create one first, for instance a rectangle of no size. The
        // return value is the kind of region produced, or ERROR.
        return ::CombineRgn(HRGN(m_hObject), HRGN(pRgn1->GetSafeHandle()), HRGN(pRgn2->GetSafeHandle()), nCombineMode);
    }
    // RGN_COPY uses only the first source. The null second pointer becomes a null handle through
    // GetSafeHandle, and the destination must exist as for CombineRgn.
    int CopyRgn(const CRgn* pRgnSrc) { return CombineRgn(pRgnSrc, nullptr, RGN_COPY); }
    BOOL EqualRgn(const CRgn* pRgn) const { return ::EqualRgn(HRGN(m_hObject), HRGN(pRgn->GetSafeHandle())); }
    int OffsetRgn(int x, int y) { return ::OffsetRgn(HRGN(m_hObject), x, y); }
    int OffsetRgn(POINT point) { return OffsetRgn(point.x, point.y); }
    int GetRgnBox(LPRECT lpRect) const { return ::GetRgnBox(HRGN(m_hObject), lpRect); }
    BOOL PtInRegion(int x, int y) const { return ::PtInRegion(HRGN(m_hObject), x, y); }
    BOOL PtInRegion(POINT point) const { return PtInRegion(point.x, point.y); }
    BOOL RectInRegion(LPCRECT lpRect) const { return ::RectInRegion(HRGN(m_hObject), lpRect); }
};

class CPalette : public CGdiObject
{
    DECLARE_DYNAMIC(CPalette)
public:
    static CPalette* FromHandle(HPALETTE hPalette) { return static_cast<CPalette*>(CGdiObject::FromHandle(hPalette)); }
    operator HPALETTE() const { return static_cast<HPALETTE>(GetSafeHandle()); }

    BOOL CreatePalette(LPLOGPALETTE lpLogPalette) { return Attach(::CreatePalette(lpLogPalette)); }
    BOOL CreateHalftonePalette(class CDC* pDC);
    int GetEntryCount() const
    {
        // For a palette GetObject writes a single 16-bit entry count, so the buffer must be a
        // WORD. Starting at 0 makes a failed call report no entries.
        WORD count = 0;
        GetObject(sizeof(count), &count);
        return count;
    }
    UINT GetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors) const
    {
        return ::GetPaletteEntries(HPALETTE(m_hObject), nStartIndex, nNumEntries, lpPaletteColors);
    }
    UINT SetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors)
    {
        return ::SetPaletteEntries(HPALETTE(m_hObject), nStartIndex, nNumEntries, lpPaletteColors);
    }
    UINT GetNearestPaletteIndex(COLORREF crColor) const
    {
        return ::GetNearestPaletteIndex(HPALETTE(m_hObject), crColor);
    }
};

// --- device contexts -------------------------------------------------------------------------------

class CDC : public CObject
{
    DECLARE_DYNCREATE(CDC)
public:
    CDC() = default;
    ~CDC() override;

    HDC m_hDC = nullptr;        // where output goes
    HDC m_hAttribDC = nullptr;  // what state queries ask
    BOOL m_bPrinting = FALSE;

    operator HDC() const { return GetSafeHdc(); }
    HDC GetSafeHdc() const
    {
        const CDC* self = this;
        // Same barrier as in CGdiObject::GetSafeHandle: it keeps the null test alive, so that a
        // blit given a null source CDC passes a null HDC on.
        __asm__("" : "+r"(self));
        return self == nullptr ? nullptr : self->m_hDC;
    }
    CWnd* GetWindow() const;

    static CDC* FromHandle(HDC hDC);
    static void DeleteTempMap();
    // A brush of alternating pixels, made once and kept for the process.
    static CBrush* GetHalftoneBrush();
    BOOL Attach(HDC hDC);
    virtual HDC Detach();
    // In this base form the four members from here on only store or clear a handle. Nothing is
    // created, released or deleted by them, so whoever obtained the DC still has to free it.
    virtual void SetAttribDC(HDC hDC) { m_hAttribDC = hDC; }
    virtual void SetOutputDC(HDC hDC) { m_hDC = hDC; }
    virtual void ReleaseAttribDC() { m_hAttribDC = nullptr; }
    virtual void ReleaseOutputDC() { m_hDC = nullptr; }
    BOOL IsPrinting() const { return m_bPrinting; }

    BOOL CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData);
    BOOL CreateIC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData);
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();

    virtual int SaveDC();
    virtual BOOL RestoreDC(int nSavedDC);
    // Answers for the attribute DC. If that is a printer while output goes to the screen,
    // LOGPIXELSX gives the printer's resolution.
    int GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hAttribDC, nIndex); }

    // --- selecting objects ---
    CPen* SelectObject(CPen* pPen) { return static_cast<CPen*>(SelectGdiObject(pPen->GetSafeHandle())); }
    // The result wraps the brush that was selected before. Select it again before deleting the new
    // brush, because GDI objects must not be deleted while a context is using them.
    CBrush* SelectObject(CBrush* pBrush) { return static_cast<CBrush*>(SelectGdiObject(pBrush->GetSafeHandle())); }
    // Virtual, unlike the pen and brush forms, so that a derived context can put a font of its own
    // in place of the one asked for.
    virtual CFont* SelectObject(CFont* pFont);
    // GDI accepts a bitmap only in a memory DC, and in one such DC at a time.
    CBitmap* SelectObject(CBitmap* pBitmap) { return static_cast<CBitmap*>(SelectGdiObject(pBitmap->GetSafeHandle())); }
    int SelectObject(CRgn* pRgn) { return int(reinterpret_cast<INT_PTR>(SelectGdiObject(pRgn->GetSafeHandle()))); }
    // The overload is chosen by the static type of the argument, so a font passed as a CGdiObject
    // pointer arrives here and misses an override of the CFont form.
    CGdiObject* SelectObject(CGdiObject* pObject) { return SelectGdiObject(pObject->GetSafeHandle()); }
    HGDIOBJ SelectObject(HGDIOBJ hObject);
    virtual CGdiObject* SelectStockObject(int nIndex);
    // The current objects are read from the output DC, since that is where drawing uses them. The
    // wrapper returned may be a temporary one.
    CPen* GetCurrentPen() const { return CPen::FromHandle(HPEN(::GetCurrentObject(m_hDC, OBJ_PEN))); }
    CBrush* GetCurrentBrush() const { return CBrush::FromHandle(HBRUSH(::GetCurrentObject(m_hDC, OBJ_BRUSH))); }
    CFont* GetCurrentFont() const { return CFont::FromHandle(HFONT(::GetCurrentObject(m_hDC, OBJ_FONT))); }
    CBitmap* GetCurrentBitmap() const { return CBitmap::FromHandle(HBITMAP(::GetCurrentObject(m_hDC, OBJ_BITMAP))); }
    CPalette* SelectPalette(CPalette* pPalette, BOOL bForceBackground);
    UINT RealizePalette() { return ::RealizePalette(m_hDC); }

    // --- colours and modes ---
    COLORREF GetBkColor() const { return ::GetBkColor(m_hAttribDC); }
    virtual COLORREF SetBkColor(COLORREF crColor);
    int GetBkMode() const { return ::GetBkMode(m_hAttribDC); }
    int SetBkMode(int nBkMode);
    COLORREF GetTextColor() const { return ::GetTextColor(m_hAttribDC); }
    virtual COLORREF SetTextColor(COLORREF crColor);
    int GetROP2() const { return ::GetROP2(m_hAttribDC); }
    int SetROP2(int nDrawMode);
    int GetPolyFillMode() const { return ::GetPolyFillMode(m_hAttribDC); }
    int SetPolyFillMode(int nPolyFillMode);
    int GetStretchBltMode() const { return ::GetStretchBltMode(m_hAttribDC); }
    int SetStretchBltMode(int nStretchMode);
    UINT GetTextAlign() const { return ::GetTextAlign(m_hAttribDC); }
    UINT SetTextAlign(UINT nFlags);
    // Pixels exist only where output went, so this reads the output DC, while the mode getters
    // above ask the attribute DC. A point outside the clipping region gives CLR_INVALID.
    COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
    COLORREF GetPixel(POINT point) const { return GetPixel(point.x, point.y); }
    COLORREF SetPixel(int x, int y, COLORREF crColor) { return ::SetPixel(m_hDC, x, y, crColor); }
    COLORREF SetPixel(POINT point, COLORREF crColor) { return SetPixel(point.x, point.y, crColor); }
    // Reports only success, which spares the system from working out the colour actually painted,
    // as SetPixel must.
    BOOL SetPixelV(int x, int y, COLORREF crColor) { return ::SetPixelV(m_hDC, x, y, crColor); }
    COLORREF GetNearestColor(COLORREF crColor) const { return ::GetNearestColor(m_hAttribDC, crColor); }
    DWORD GetLayout() const { return ::GetLayout(m_hDC); }
    virtual DWORD SetLayout(DWORD dwLayout);

    // --- coordinates ---
    int GetMapMode() const { return ::GetMapMode(m_hAttribDC); }
    virtual int SetMapMode(int nMapMode);
    CPoint GetViewportOrg() const;
    virtual CPoint SetViewportOrg(int x, int y);
    // The POINT and SIZE forms are not virtual and call the integer form, so one override serves
    // both. A derived class that overrides the integer form hides this overload from callers using
    // the derived type, unless it adds a using declaration.
    CPoint SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
    virtual CPoint OffsetViewportOrg(int nWidth, int nHeight);
    CSize GetViewportExt() const;
    virtual CSize SetViewportExt(int cx, int cy);
    CSize SetViewportExt(SIZE size) { return SetViewportExt(size.cx, size.cy); }
    virtual CSize ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom);
    CPoint GetWindowOrg() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
    CPoint OffsetWindowOrg(int nWidth, int nHeight);
    CSize GetWindowExt() const;
    virtual CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(SIZE size) { return SetWindowExt(size.cx, size.cy); }
    virtual CSize ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom);
    // Converts the points in place with the mapping of the attribute DC. Mapping changes made only
    // to the output DC do not show here.
    void DPtoLP(LPPOINT lpPoints, int nCount = 1) const { ::DPtoLP(m_hAttribDC, lpPoints, nCount); }
    // A RECT is laid out as two consecutive POINTs, hence the cast and the count of 2. Where the
    // logical y axis points up, the converted top is greater than the bottom, so the height comes
    // out negative until the rectangle is normalised.
    void DPtoLP(LPRECT lpRect) const { ::DPtoLP(m_hAttribDC, reinterpret_cast<LPPOINT>(lpRect), 2); }
    void DPtoLP(LPSIZE lpSize) const;
    void LPtoDP(LPPOINT lpPoints, int nCount = 1) const { ::LPtoDP(m_hAttribDC, lpPoints, nCount); }
    void LPtoDP(LPRECT lpRect) const { ::LPtoDP(m_hAttribDC, reinterpret_cast<LPPOINT>(lpRect), 2); }
    void LPtoDP(LPSIZE lpSize) const;

    // --- clipping ---
    virtual int GetClipBox(LPRECT lpRect) const { return ::GetClipBox(m_hDC, lpRect); }
    virtual int SelectClipRgn(CRgn* pRgn);
    int SelectClipRgn(CRgn* pRgn, int nMode);
    virtual int ExcludeClipRect(int x1, int y1, int x2, int y2);
    // Calls the virtual form, so an override of that one also sees rectangles.
    int ExcludeClipRect(LPCRECT lpRect)
    {
        return ExcludeClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
    }
    virtual int IntersectClipRect(int x1, int y1, int x2, int y2);
    int IntersectClipRect(LPCRECT lpRect)
    {
        return IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
    }
    virtual int OffsetClipRgn(int x, int y);
    int ExcludeUpdateRgn(CWnd* pWnd);
    BOOL PtVisible(int x, int y) const { return ::PtVisible(m_hDC, x, y); }
    BOOL RectVisible(LPCRECT lpRect) const { return ::RectVisible(m_hDC, lpRect); }

    // --- lines and shapes ---
    CPoint GetCurrentPosition() const;
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    BOOL Polyline(const POINT* lpPoints, int nCount) { return ::Polyline(m_hDC, lpPoints, nCount); }
    // The first point starts the curve and each further segment takes three more, two control
    // points and an end. nCount is thus 1 plus a multiple of 3: two joined segments need 7 points.
    BOOL PolyBezier(const POINT* lpPoints, int nCount) { return ::PolyBezier(m_hDC, lpPoints, DWORD(nCount)); }
    // The first two points bound the full ellipse. The last two need not lie on it: the lines from
    // its centre towards them mark where the arc starts and ends.
    BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
    {
        return ::Arc(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
    }
    // Closes the outline from the last point to the first and fills it with the current brush, so
    // the first point need not be repeated.
    BOOL Polygon(const POINT* lpPoints, int nCount) { return ::Polygon(m_hDC, lpPoints, nCount); }
    // Outlines with the current pen and fills with the current brush. By default the right and
    // bottom edges are left out: (0, 0, 10, 10) covers pixels 0 to 9.
    BOOL Rectangle(int x1, int y1, int x2, int y2) { return ::Rectangle(m_hDC, x1, y1, x2, y2); }
    BOOL Rectangle(LPCRECT lpRect) { return Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    // x3 and y3 are the full width and height of the ellipse that rounds the corners, so 10 and 10
    // give corners of radius 5.
    BOOL RoundRect(int x1, int y1, int x2, int y2, int x3, int y3)
    {
        return ::RoundRect(m_hDC, x1, y1, x2, y2, x3, y3);
    }
    BOOL RoundRect(LPCRECT lpRect, POINT point)
    {
        return RoundRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, point.x, point.y);
    }
    BOOL Ellipse(int x1, int y1, int x2, int y2) { return ::Ellipse(m_hDC, x1, y1, x2, y2); }
    BOOL Ellipse(LPCRECT lpRect) { return Ellipse(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    BOOL Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
    {
        return ::Pie(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
    }
    void FillRect(LPCRECT lpRect, CBrush* pBrush) { ::FillRect(m_hDC, lpRect, HBRUSH(pBrush->GetSafeHandle())); }
    void FrameRect(LPCRECT lpRect, CBrush* pBrush) { ::FrameRect(m_hDC, lpRect, HBRUSH(pBrush->GetSafeHandle())); }
    // Inverting the same rectangle a second time restores the pixels, so calls must come in pairs
    // if the mark is to vanish.
    void InvertRect(LPCRECT lpRect) { ::InvertRect(m_hDC, lpRect); }
    void FillSolidRect(LPCRECT lpRect, COLORREF clr);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
    void Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight);
    // The rectangle is not const because the BF_ADJUST flag makes the call shrink it to the area
    // inside the edge.
    BOOL DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags) { return ::DrawEdge(m_hDC, lpRect, nEdge, nFlags); }
    BOOL DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState)
    {
        return ::DrawFrameControl(m_hDC, lpRect, nType, nState);
    }
    // Drawn by exclusive-or: a second call with the same rectangle erases the first. The rectangle
    // must not change between the two.
    void DrawFocusRect(LPCRECT lpRect) { ::DrawFocusRect(m_hDC, lpRect); }
    BOOL DrawIcon(int x, int y, HICON hIcon) { return ::DrawIcon(m_hDC, x, y, hIcon); }
    BOOL DrawIcon(POINT point, HICON hIcon) { return DrawIcon(point.x, point.y, hIcon); }
    BOOL DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, HBRUSH hBrush = nullptr)
    {
        // DST_ICON tells the API that the data argument is an icon handle, so callers give only
        // the state flags in nFlags. No drawing callback is needed for an icon, hence the null.
        return ::DrawState(m_hDC, hBrush, nullptr, LPARAM(hIcon), 0, pt.x, pt.y, size.cx, size.cy, nFlags | DST_ICON);
    }
    BOOL FillRgn(CRgn* pRgn, CBrush* pBrush)
    {
        return ::FillRgn(m_hDC, HRGN(pRgn->GetSafeHandle()), HBRUSH(pBrush->GetSafeHandle()));
    }
    BOOL FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight)
    {
        return ::FrameRgn(m_hDC, HRGN(pRgn->GetSafeHandle()), HBRUSH(pBrush->GetSafeHandle()), nWidth, nHeight);
    }
    BOOL PaintRgn(CRgn* pRgn) { return ::PaintRgn(m_hDC, HRGN(pRgn->GetSafeHandle())); }
    BOOL GradientFill(TRIVERTEX* pVertices, ULONG nVertices, void* pMesh, ULONG nMeshElements, DWORD dwMode)
    {
        // dwMode decides whether pMesh is read as GRADIENT_RECT or GRADIENT_TRIANGLE entries,
        // which is why it is a void pointer. Each entry holds indexes into pVertices. This gdi32
        // function avoids linking msimg32, as do the two Gdi calls below.
        return ::GdiGradientFill(m_hDC, pVertices, nVertices, pMesh, nMeshElements, dwMode);
    }

    // --- bitmaps ---
    BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop)
    {
        // There is no source bitmap: a raster operation that uses a pattern takes the brush
        // currently selected in the output DC, so select the brush first.
        return ::PatBlt(m_hDC, x, y, nWidth, nHeight, dwRop);
    }
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
    {
        // pSrcDC may be null for operations that need no source, such as BLACKNESS, because
        // GetSafeHdc then yields a null handle.
        return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc, dwRop);
    }
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                    int nSrcHeight, DWORD dwRop)
    {
        // How rows and columns are merged when shrinking depends on the stretch mode set
        // beforehand. Sizes of opposite sign in source and destination mirror the picture.
        return ::StretchBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc, nSrcWidth, nSrcHeight,
                            dwRop);
    }
    BOOL MaskBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, CBitmap& maskBitmap, int xMask,
                 int yMask, DWORD dwRop)
    {
        // The mask is monochrome. dwRop packs two operations, as MAKEROP4 builds them: the
        // foreground one applies where the mask bit is 1 and the background one where it is 0.
        return ::MaskBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc,
                         HBITMAP(maskBitmap.GetSafeHandle()), xMask, yMask, dwRop);
    }
    BOOL TransparentBlt(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC, int xSrc, int ySrc,
                        int nSrcWidth, int nSrcHeight, UINT clrTransparent)
    {
        return ::GdiTransparentBlt(m_hDC, xDest, yDest, nDestWidth, nDestHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc,
                                   nSrcWidth, nSrcHeight, clrTransparent);
    }
    BOOL AlphaBlend(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC, int xSrc, int ySrc,
                    int nSrcWidth, int nSrcHeight, BLENDFUNCTION blend)
    {
        // With AC_SRC_ALPHA in the blend the source colours must already be multiplied by their
        // alpha: pure red at alpha 128 is stored as red 128, not 255.
        return ::GdiAlphaBlend(m_hDC, xDest, yDest, nDestWidth, nDestHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc,
                               nSrcWidth, nSrcHeight, blend);
    }

    // --- text ---
    virtual BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount);
    // Takes the stored length instead of searching for a terminator, as do the other CString forms
    // that pass GetLength.
    BOOL TextOut(int x, int y, const CString& str) { return TextOut(x, y, str, str.GetLength()); }
    virtual BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount,
                            LPINT lpDxWidths);
    BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& str, LPINT lpDxWidths)
    {
        return ExtTextOut(x, y, nOptions, lpRect, str, UINT(str.GetLength()), lpDxWidths);
    }
    virtual CSize TabbedTextOut(int x, int y, LPCTSTR lpszString, int nCount, int nTabPositions,
                                LPINT lpnTabStopPositions, int nTabOrigin);
    virtual int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat)
    {
        return DrawText(str, str.GetLength(), lpRect, nFormat);
    }
    // The text pointer is writable because DT_MODIFYSTRING lets the call replace the text with the
    // shortened version it displayed.
    virtual int DrawTextEx(LPTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat, LPDRAWTEXTPARAMS lpDTParams);
    int DrawTextEx(const CString& str, LPRECT lpRect, UINT nFormat, LPDRAWTEXTPARAMS lpDTParams);
    CSize GetTextExtent(LPCTSTR lpszString, int nCount) const;
    CSize GetTextExtent(const CString& str) const { return GetTextExtent(str, str.GetLength()); }
    CSize GetOutputTextExtent(LPCTSTR lpszString, int nCount) const;
    CSize GetOutputTextExtent(const CString& str) const { return GetOutputTextExtent(str, str.GetLength()); }
    CSize GetTabbedTextExtent(LPCTSTR lpszString, int nCount, int nTabPositions, LPINT lpnTabStopPositions) const;
    BOOL GetTextMetrics(LPTEXTMETRIC lpMetrics) const { return ::GetTextMetrics(m_hAttribDC, lpMetrics); }
    // Measures the font of the output DC, where GetTextMetrics measures that of the attribute DC.
    // The two can differ as soon as the handles do.
    BOOL GetOutputTextMetrics(LPTEXTMETRIC lpMetrics) const { return ::GetTextMetrics(m_hDC, lpMetrics); }
    int GetTextFace(int nCount, LPTSTR lpszFacename) const { return ::GetTextFace(m_hAttribDC, nCount, lpszFacename); }
    int GetTextCharacterExtra() const { return ::GetTextCharacterExtra(m_hAttribDC); }
    int SetTextCharacterExtra(int nCharExtra) { return ::SetTextCharacterExtra(m_hDC, nCharExtra); }
    // lpBuffer needs room for nLastChar - nFirstChar + 1 integers, both ends included: 26 for 'A'
    // to 'Z'.
    BOOL GetCharWidth(UINT nFirstChar, UINT nLastChar, LPINT lpBuffer) const
    {
        return ::GetCharWidth32(m_hAttribDC, nFirstChar, nLastChar, lpBuffer);
    }
    virtual BOOL GrayString(CBrush* pBrush, BOOL(CALLBACK* lpfnOutput)(HDC, LPARAM, int), LPARAM lpData, int nCount,
                            int x, int y, int nWidth, int nHeight);

    // --- printing ---
    virtual int StartDoc(LPDOCINFO lpDocInfo) { return ::StartDoc(m_hDC, lpDocInfo); }
    // Pages come in StartPage and EndPage pairs between StartDoc and EndDoc. AbortDoc ends the job
    // in place of EndDoc. Results of zero or less mean failure, so test for greater than zero
    // rather than for nonzero.
    virtual int StartPage() { return ::StartPage(m_hDC); }
    virtual int EndPage() { return ::EndPage(m_hDC); }
    virtual int EndDoc() { return ::EndDoc(m_hDC); }
    virtual int AbortDoc() { return ::AbortDoc(m_hDC); }
    virtual int Escape(int nEscape, int nCount, LPCSTR lpszInData, LPVOID lpOutData)
    {
        return ::Escape(m_hDC, nEscape, nCount, lpszInData, lpOutData);
    }

protected:
    // The SelectObject forms for pens, brushes, bitmaps, regions and plain CGdiObject pointers all
    // come through here, so a change affects them together. The font and raw handle forms are
    // declared on their own.
    CGdiObject* SelectGdiObject(HGDIOBJ hObject);
};

// Solid fills of several rectangles on one device context, each with the pixels FillSolidRect
// gives. Where a solid pattern fill gives them, the context's DC brush is selected once for the
// object's lifetime and a fill is a colour change and a pattern blit, a few system calls instead of
// a dozen; the brush and its colour come back when the object goes.
class CSolidFills
{
public:
    // While this object lives, do not select another brush into dc: the pattern blits use
    // whichever brush is selected at that moment.
    explicit CSolidFills(CDC& dc);
    ~CSolidFills();
    // A copy would put the previous brush and colour back a second time, possibly after other code
    // had selected something else.
    CSolidFills(const CSolidFills&) = delete;
    CSolidFills& operator=(const CSolidFills&) = delete;

    // The rectangle in either order.
    void Fill(const RECT& rect, COLORREF clr);
    // Takes a position and a size, whereas the RECT form takes edges: Fill(10, 10, 5, 5, clr)
    // covers the rectangle (10, 10, 15, 15).
    void Fill(int x, int y, int cx, int cy, COLORREF clr);
    // The edges Draw3dRect draws.
    void Frame(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight);
    void Frame(const RECT& rect, COLORREF clrTopLeft, COLORREF clrBottomRight);

private:
    // A bare handle, neither owned nor counted. The context must outlive this object, since the
    // destructor still has a brush to put back into it.
    HDC m_hDC;
    HGDIOBJ m_hPreviousBrush = nullptr;  // null where fills go through the text background
    // Zero is a real colour, black, so the colour fields cannot mark themselves as unset.
    BOOL m_bColorSet = FALSE;
    COLORREF m_clrPrevious = 0;
    COLORREF m_clrCurrent = 0;
};

// BeginPaint and EndPaint around the object's lifetime.
class CPaintDC : public CDC
{
    DECLARE_DYNAMIC(CPaintDC)
public:
    // Meant for handling WM_PAINT, once per message: BeginPaint validates the update region, so a
    // second object in the same handler would find nothing left to paint.
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    // Filled by BeginPaint; rcPaint in it bounds the area that needs drawing. It stays a member
    // because EndPaint must be given the same structure.
    PAINTSTRUCT m_ps{};

protected:
    // Kept because EndPaint needs the window again, along with m_ps.
    HWND m_hWnd;
};

// GetDC/ReleaseDC of the client area (or the whole window) around the object's lifetime.
class CClientDC : public CDC
{
    DECLARE_DYNAMIC(CClientDC)
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

protected:
    // ReleaseDC takes the window as well as the DC, so the handle is kept until the destructor.
    HWND m_hWnd;
};

class CWindowDC : public CDC
{
    DECLARE_DYNAMIC(CWindowDC)
public:
    // The origin is the top left corner of the whole window with its frame and caption, so client
    // coordinates do not fit this context unchanged.
    explicit CWindowDC(CWnd* pWnd);
    ~CWindowDC() override;

protected:
    HWND m_hWnd;
};
