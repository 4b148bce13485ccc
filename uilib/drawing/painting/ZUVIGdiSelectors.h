#pragma once
// Stack objects that change one part of a device context's state (a selected GDI object, a colour,
// a mode, the clip region) and put back what they found when they go out of scope. Selecting again
// through the same object changes the state again; the end of the scope still restores the state
// found when the object was made.

#include "platform/mfc/Mfc.h"

// The message crackers' object macros would rewrite the selectors' member names.
#undef SelectPen
#undef SelectBrush
#undef SelectFont

// Selects GDI objects; the one found before the first selection is put back at the end. An object
// the selector made itself is deleted after that.
class CZUVIObjectSelector
{
public:
    // Selects nothing yet.
    explicit CZUVIObjectSelector(CDC& dc) : m_dc(dc) {}
    CZUVIObjectSelector(CDC& dc, HGDIOBJ object) : m_dc(dc) { Select(object); }
    // Without it a CFont* or CPen* would convert to HGDIOBJ and select nothing.
    CZUVIObjectSelector(CDC& dc, CGdiObject* object) : m_dc(dc) { Select(object); }
    ~CZUVIObjectSelector();
    CZUVIObjectSelector(const CZUVIObjectSelector&) = delete;
    CZUVIObjectSelector& operator=(const CZUVIObjectSelector&) = delete;

    // A null object changes nothing.
    void Select(HGDIOBJ object);
    void Select(CGdiObject* object) { Select(object != nullptr ? object->GetSafeHandle() : nullptr); }

protected:
    // Selects an object that the selector deletes when the scope ends.
    void SelectOwned(HGDIOBJ object);

private:
    CDC& m_dc;
    HGDIOBJ m_previous = nullptr;
    HGDIOBJ m_owned = nullptr;
};

class CZUVIPenSelector : public CZUVIObjectSelector
{
public:
    CZUVIPenSelector(CDC& dc, COLORREF color, int width = 1, int penStyle = PS_SOLID);
    CZUVIPenSelector(CDC& dc, CPen* pen) : CZUVIObjectSelector(dc) { Select(pen); }
    // A stock pen, such as NULL_PEN.
    CZUVIPenSelector(CDC& dc, HGDIOBJ pen) : CZUVIObjectSelector(dc, pen) {}
};

class CZUVIBrushSelector : public CZUVIObjectSelector
{
public:
    CZUVIBrushSelector(CDC& dc, COLORREF color);
    CZUVIBrushSelector(CDC& dc, CBrush* brush) : CZUVIObjectSelector(dc) { Select(brush); }
    // A stock brush, such as NULL_BRUSH.
    CZUVIBrushSelector(CDC& dc, HGDIOBJ brush) : CZUVIObjectSelector(dc, brush) {}
};

// -1 and 0xFF000000 both mean "keep the current text colour".
class CZUVITextColorSelector
{
public:
    // Only keeps the current colour, for steps that set it themselves.
    explicit CZUVITextColorSelector(CDC& dc);
    CZUVITextColorSelector(CDC& dc, COLORREF color) : m_dc(dc) { Set(color); }
    ~CZUVITextColorSelector();
    CZUVITextColorSelector(const CZUVITextColorSelector&) = delete;
    CZUVITextColorSelector& operator=(const CZUVITextColorSelector&) = delete;

    void Set(COLORREF color);

private:
    CDC& m_dc;
    COLORREF m_previous = COLORREF(-1);
    bool m_changed = false;
};

// -1 means "keep the current background colour".
class CZUVIBkColorSelector
{
public:
    CZUVIBkColorSelector(CDC& dc, COLORREF color) : m_dc(dc) { Set(color); }
    ~CZUVIBkColorSelector();
    CZUVIBkColorSelector(const CZUVIBkColorSelector&) = delete;
    CZUVIBkColorSelector& operator=(const CZUVIBkColorSelector&) = delete;

    void Set(COLORREF color);

private:
    CDC& m_dc;
    COLORREF m_previous = COLORREF(-1);
    bool m_changed = false;
};

// TRANSPARENT or OPAQUE; 0 keeps the current mode.
class CZUVIBkModeSelector
{
public:
    CZUVIBkModeSelector(CDC& dc, int mode);
    ~CZUVIBkModeSelector();
    CZUVIBkModeSelector(const CZUVIBkModeSelector&) = delete;
    CZUVIBkModeSelector& operator=(const CZUVIBkModeSelector&) = delete;

private:
    CDC& m_dc;
    int m_previous = 0;
};

class CZUVITextAlignSelector
{
public:
    CZUVITextAlignSelector(CDC& dc, UINT align) : m_dc(dc), m_previous(dc.SetTextAlign(align)) {}
    ~CZUVITextAlignSelector() { m_dc.SetTextAlign(m_previous); }
    CZUVITextAlignSelector(const CZUVITextAlignSelector&) = delete;
    CZUVITextAlignSelector& operator=(const CZUVITextAlignSelector&) = delete;

private:
    CDC& m_dc;
    UINT m_previous;
};

class CZUVIWindowOrgSelector
{
public:
    CZUVIWindowOrgSelector(CDC& dc, POINT origin) : m_dc(dc), m_previous(dc.SetWindowOrg(origin)) {}
    ~CZUVIWindowOrgSelector() { m_dc.SetWindowOrg(m_previous); }
    CZUVIWindowOrgSelector(const CZUVIWindowOrgSelector&) = delete;
    CZUVIWindowOrgSelector& operator=(const CZUVIWindowOrgSelector&) = delete;

private:
    CDC& m_dc;
    CPoint m_previous;
};

// Narrows the clip region; the region found when the selector was made (or none) is put back.
class CZUVIClipSelector
{
public:
    explicit CZUVIClipSelector(CDC& dc);
    // The region combined with the current clip region by the mode (RGN_COPY replaces it).
    CZUVIClipSelector(CDC& dc, CRgn* region, int mode = RGN_COPY) : CZUVIClipSelector(dc) { Select(region, mode); }
    ~CZUVIClipSelector();
    CZUVIClipSelector(const CZUVIClipSelector&) = delete;
    CZUVIClipSelector& operator=(const CZUVIClipSelector&) = delete;

    void Select(CRgn* region, int mode = RGN_COPY);
    // Replaces the clip region with the rectangle.
    void SelectRect(const RECT& rect);
    void Intersect(const RECT& rect);
    void Exclude(const RECT& rect);

private:
    CDC& m_dc;
    CRgn m_found;
    bool m_hadRegion = false;
};

// A null font means the library's regular font; a text colour of -1 leaves the colour alone.
class CZUVIFontSelector
{
public:
    CZUVIFontSelector(CDC& dc, CFont* font, COLORREF textColor = COLORREF(-1), BOOL transparent = FALSE);
    CZUVIFontSelector(const CZUVIFontSelector&) = delete;
    CZUVIFontSelector& operator=(const CZUVIFontSelector&) = delete;

    void SelectFont(CFont* font) { m_font.Select(font); }

private:
    CZUVIObjectSelector m_font;
    CZUVITextColorSelector m_textColor;
    CZUVIBkModeSelector m_bkMode;
};

// A memory device context, compatible with the given one (the screen when null), with a bitmap
// selected for the lifetime of the object.
class CZUVIBitmapDC
{
public:
    explicit CZUVIBitmapDC(HBITMAP bitmap, HDC compatibleWith = nullptr);
    ~CZUVIBitmapDC();
    CZUVIBitmapDC(const CZUVIBitmapDC&) = delete;
    CZUVIBitmapDC& operator=(const CZUVIBitmapDC&) = delete;

    // False when the context or the selection failed.
    bool IsValid() const { return m_previous != nullptr; }
    HDC Dc() const { return m_dc.GetSafeHdc(); }
    CDC& Cdc() { return m_dc; }
    // Another bitmap for the rest of the lifetime.
    void SelectBitmap(HBITMAP bitmap);

private:
    CDC m_dc;
    HGDIOBJ m_previous = nullptr;
};

// The whole state of a device context, saved when the object is made and restored when it goes.
class CZUVIDCStateSaver
{
public:
    explicit CZUVIDCStateSaver(CDC& dc) : m_dc(dc), m_nSaved(dc.SaveDC()) {}
    ~CZUVIDCStateSaver()
    {
        if (m_nSaved != 0)
            m_dc.RestoreDC(m_nSaved);
    }
    CZUVIDCStateSaver(const CZUVIDCStateSaver&) = delete;
    CZUVIDCStateSaver& operator=(const CZUVIDCStateSaver&) = delete;

private:
    CDC& m_dc;
    int m_nSaved;
};
