#pragma once
// A font and text layout of the drawing layer, described by value: family, size, weight, style,
// locale, alignment, wrapping, clipping and drawing angle. Weights are LOGFONT's 1..999; style
// 0 normal, 1 oblique, 2 italic; alignments 0 leading or top, 1 trailing or bottom, 2 centre.

#include "platform/mfc/MfcString.h"

class CZUVITextFormat
{
public:
    CZUVITextFormat() = default;
    CZUVITextFormat(const CString& family, float size, int weight = kWeightNormal, int style = 0,
                    LPCTSTR locale = nullptr)
        : m_strFontFamily(family), m_fFontSize(size), m_nFontWeight(weight), m_nFontStyle(style),
          m_strFontLocale(locale != nullptr ? locale : L"")
    {
    }
    bool operator==(const CZUVITextFormat&) const = default;

    static constexpr int kWeightNormal = 400;

    const CString& GetFontFamily() const { return m_strFontFamily; }
    float GetFontSize() const { return m_fFontSize; }
    int GetFontWeight() const { return m_nFontWeight; }
    int GetFontStyle() const { return m_nFontStyle; }
    const CString& GetFontLocale() const { return m_strFontLocale; }

    int GetTextAlignment() const { return m_nTextAlignment; }
    void SetTextAlignment(int alignment) { m_nTextAlignment = alignment; }
    int GetTextVerticalAlignment() const { return m_nTextVerticalAlignment; }
    void SetTextVerticalAlignment(int alignment) { m_nTextVerticalAlignment = alignment; }
    BOOL IsWordWrap() const { return m_bWordWrap; }
    void SetWordWrap(BOOL wrap) { m_bWordWrap = wrap; }
    BOOL IsClipText() const { return m_bClipText; }
    void SetClipText(BOOL clip) { m_bClipText = clip; }
    BOOL IsUnderline() const { return m_bUnderline; }
    void SetUnderline(BOOL underline) { m_bUnderline = underline; }
    BOOL IsStrikethrough() const { return m_bStrikethrough; }
    void SetStrikethrough(BOOL strikethrough) { m_bStrikethrough = strikethrough; }
    // Degrees; the text is drawn rotated by it.
    double GetDrawingAngle() const { return m_dblDrawingAngle; }
    void SetDrawingAngle(double angle) { m_dblDrawingAngle = angle; }

private:
    CString m_strFontFamily;
    float m_fFontSize = 0.f;
    BOOL m_bUnderline = FALSE;
    BOOL m_bStrikethrough = FALSE;
    int m_nFontWeight = kWeightNormal;
    int m_nFontStyle = 0;
    CString m_strFontLocale;
    int m_nTextAlignment = 0;
    int m_nTextVerticalAlignment = 0;
    BOOL m_bWordWrap = FALSE;
    BOOL m_bClipText = FALSE;
    double m_dblDrawingAngle = 0.;
};
