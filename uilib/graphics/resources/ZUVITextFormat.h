#pragma once
// A font and text layout of the drawing layer, described by value: family, size, weight, style,
// locale, alignment, wrapping, clipping and drawing angle. Weights are LOGFONT's 1..999; style
// 0 normal, 1 oblique, 2 italic; alignments 0 leading or top, 1 trailing or bottom, 2 centre.
// A size of 0 with no family stands for the library's default GUI font; a size taken from a
// LOGFONT keeps its sign (a negative one is a character height).

#include "platform/mfc/MfcString.h"
#include "uilib/graphics/resources/ZUVIGraphicsResource.h"

class CZUVITextFormat : public CZUVISharedResource
{
    DECLARE_DYNAMIC(CZUVITextFormat)

public:
    static constexpr int kWeightNormal = 400;

    CZUVITextFormat() = default;
    explicit CZUVITextFormat(const LOGFONTW& logFont);
    CZUVITextFormat(const CString& family, float size, int weight = kWeightNormal, int style = 0,
                    LPCTSTR locale = nullptr, float scaleRatio = 1.f);
    CZUVITextFormat(const CZUVITextFormat& other);
    CZUVITextFormat& operator=(const CZUVITextFormat& other)
    {
        CopyFrom(other);
        return *this;
    }
    ~CZUVITextFormat() override { Destroy(TRUE); }

    // Sizes come from descriptions and SVG files; a size that is not finite is taken as 0 and one
    // beyond this as this (of its sign): GDI takes the size as an integer height, and a glyph of
    // 4096 px is as large as an image may be drawn.
    static constexpr float kMaxFontSize = 4096.f;
    static float BoundedFontSize(float size);
    // The unscaled size is the size divided by the ratio (the size itself for a ratio of 0 or 1).
    BOOL Create(const CString& family, float size, int weight = kWeightNormal, int style = 0, LPCTSTR locale = nullptr,
                float scaleRatio = 1.f);
    void CopyFrom(const CZUVITextFormat& other);
    // Neither the created-from-LOGFONT nor the angle-changed flag takes part.
    bool operator==(const CZUVITextFormat& other) const;

    // These four make the current (possibly scaled) size the unscaled one.
    void SetFontFamily(const CString& family);
    void SetFontSize(float size);
    void SetFontWeight(int weight);
    void SetFontStyle(int style);
    void SetUnderline(BOOL underline);
    void SetStrikethrough(BOOL strikethrough);
    // The GDI back-end then moves the text down by the font's descent (SVG text sets it).
    void SetBaselineFlag(BOOL baseline);
    // Always from the unscaled size, so that scaling twice by 2 gives twice the size, not four times.
    void Scale(float ratio);
    void ResetScale() { SetFontSize(m_fFontSizeUnscaled); }

    void CreateFromLogFont(const LOGFONTW& logFont);
    void ExportToLogFont(LOGFONTW& logFont) const;
    // The locale LOGFONT character sets stand for, and back; an unknown one gives an empty locale
    // and a locale not matched gives the default character set 1.
    static CString GetLocaleFromCharSet(BYTE charSet);
    static BYTE GetCharSetFromLocale(const CString& locale);

    const CString& GetFontFamily() const { return m_strFontFamily; }
    float GetFontSize() const { return m_fFontSize; }
    float GetFontSizeUnscaled() const { return m_fFontSizeUnscaled; }
    int GetFontWeight() const { return m_nFontWeight; }
    int GetFontStyle() const { return m_nFontStyle; }
    const CString& GetFontLocale() const { return m_strFontLocale; }
    BOOL IsUnderline() const { return m_bUnderline; }
    BOOL IsStrikethrough() const { return m_bStrikethrough; }
    BOOL IsBaselineFlag() const { return m_bBaseline; }
    BOOL IsCreatedFromLogFont() const { return m_bFromLogFont; }

    // Text that does not fit is cut with an ellipsis.
    BOOL IsEndEllipsis() const { return m_bEndEllipsis; }
    void SetEndEllipsis(BOOL ellipsis) { m_bEndEllipsis = ellipsis; }
    int GetTextAlignment() const { return m_nTextAlignment; }
    void SetTextAlignment(int alignment) { m_nTextAlignment = alignment; }
    int GetTextVerticalAlignment() const { return m_nTextVerticalAlignment; }
    void SetTextVerticalAlignment(int alignment) { m_nTextVerticalAlignment = alignment; }
    BOOL IsWordWrap() const { return m_bWordWrap; }
    void SetWordWrap(BOOL wrap) { m_bWordWrap = wrap; }
    BOOL IsClipText() const { return m_bClipText; }
    void SetClipText(BOOL clip) { m_bClipText = clip; }
    // Degrees; the text is drawn rotated by it. A GDI font holds the angle, so a change is flagged
    // for the back-end, which makes its font again and clears the flag.
    double GetDrawingAngle() const { return m_dblDrawingAngle; }
    void SetDrawingAngle(double angle);
    BOOL IsDrawingAngleChanged() const { return m_bDrawingAngleChanged; }
    void SetDrawingAngleChanged(BOOL changed) { m_bDrawingAngleChanged = changed; }

protected:
    void Release(CZUVIGraphicsManager& manager) override;

private:
    // Destroy(detach), then the change, then Create at ratio 1 from the fields as they stand.
    template <class Change>
    void Recreate(Change change);

    CString m_strFontFamily;
    float m_fFontSize = 0.f;
    BOOL m_bUnderline = FALSE;
    BOOL m_bStrikethrough = FALSE;
    BOOL m_bEndEllipsis = FALSE;
    float m_fFontSizeUnscaled = 0.f;
    int m_nFontWeight = kWeightNormal;
    int m_nFontStyle = 0;
    CString m_strFontLocale;
    int m_nTextAlignment = 0;
    int m_nTextVerticalAlignment = 0;
    BOOL m_bWordWrap = FALSE;
    BOOL m_bBaseline = FALSE;
    BOOL m_bClipText = FALSE;
    BOOL m_bFromLogFont = FALSE;
    double m_dblDrawingAngle = 0.;
    BOOL m_bDrawingAngleChanged = FALSE;
};
