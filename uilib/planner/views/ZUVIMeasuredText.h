#pragma once
// A line of text measured once in a device context's font, and drawn from the top-left corner of
// a rectangle as DrawText draws it with DT_NOPREFIX | DT_END_ELLIPSIS: whole where it fits, else
// the longest start of it that fits with "..." after it (or "..." alone), clipped to the
// rectangle. Under Wine one such DrawText costs several measures of the font and of the text on
// top of the output; here the text is measured once, the font's widths once per paint.

#include "platform/mfc/Mfc.h"

#include <vector>

// The font a device context holds, as measured texts know it: by what it is, not by its handle,
// which a font made after another is deleted may take again.
class CZUVIMeasuredFont
{
public:
    // Takes the font the device context holds; FALSE when it is the one already held. The very
    // font handle in the very context taken last is that font without asking what it is: a
    // handle given again after its font was deleted carries a new use count in it.
    BOOL Take(CDC& dc);
    // The next Take takes the font anew, whichever it is.
    void Forget() { m_nPixelsPerInch = 0; }
    // TRUE when both hold the same font; a font that could not be described is like no other.
    BOOL IsSame(const CZUVIMeasuredFont& other) const;

private:
    LOGFONTW m_font = {};
    int m_nPixelsPerInch = 0;
    HGDIOBJ m_hFont = nullptr;
    HDC m_hDC = nullptr;
};

// The widths of " ", "..." and the locale's widest time in one font, and whether the device
// context draws text as the measured texts' own drawing assumes.
class CZUVIFontWidths
{
public:
    // Measures in the font the device context holds, unless that font was measured last; looks
    // at how the context draws text each time.
    void Update(CDC& dc);
    // The next Update measures again: the locale's time format may have changed since the widths
    // were measured.
    void Forget() { m_font.Forget(); }
    int GetSpace() const { return m_nSpace; }
    int GetEllipsis() const { return m_nEllipsis; }
    int GetWidestTime() const { return m_nWidestTime; }
    const CZUVIMeasuredFont& GetFont() const { return m_font; }
    // Text left to right from the top-left corner, in pixels, in the context last updated in.
    BOOL IsPlainTarget() const { return m_bPlainTarget; }

private:
    CZUVIMeasuredFont m_font;
    BOOL m_bPlainTarget = FALSE;
    int m_nSpace = 0;
    int m_nEllipsis = 0;
    int m_nWidestTime = 0;
};

class CZUVIMeasuredText
{
public:
    // Measures the text in the font the widths were updated in last, which the device context
    // holds, unless that very text was measured in that font last.
    void Measure(CDC& dc, const CZUVIFontWidths& widths, const CString& strText);
    const CSize& GetExtent() const { return m_size; }
    // The measured text drawn as DrawText (DT_NOPREFIX | DT_END_ELLIPSIS) draws it; widths are
    // those of the font it was measured in, updated in this context. The own drawing gives
    // DrawText's pixels for one line without tabs (m_bPlainLine) on a plain target; anything
    // else is left to DrawText itself.
    void DrawEndEllipsis(CDC& dc, const CRect& rect, const CZUVIFontWidths& widths) const;

private:
    // How many characters go before the "..." in nWidth pixels.
    int CountBeforeEllipsis(int nWidth, int nEllipsis) const;

    CZUVIMeasuredFont m_font;
    CString m_strText;
    CSize m_size;
    BOOL m_bPlainLine = FALSE;
    std::vector<int> m_ends;  // m_ends[i]: the width of the first i + 1 characters
};
