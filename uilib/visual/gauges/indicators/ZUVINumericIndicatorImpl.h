#pragma once
// One number in a row of character cells, like a counter or a seven-segment display: the value is
// formatted into exactly as many characters as there are cells, each drawn right-aligned into its
// cell as text or as lit segments, integer digits, decimals, sign and point in colours of their own.

#include "uilib/graphics/resources/ZUVIBrush.h"
#include "uilib/graphics/resources/ZUVIImage.h"
#include "uilib/graphics/resources/ZUVITextFormat.h"
#include "uilib/visual/gauges/indicators/ZUVIDigit.h"
#include "uilib/visual/gauges/base/ZUVIGaugeColors.h"
#include "uilib/visual/gauges/base/ZUVIGaugeImpl.h"

#include <memory>

class CZUVINumericIndicatorColors
{
public:
    // The defaults of a style: 0 text, anything else digital.
    explicit CZUVINumericIndicatorColors(int style = 0);

    CZUVIBrush m_brFill;
    CZUVIBrush m_brOutline;
    CZUVIBrush m_brSeparator;
    CZUVIBrush m_brDigit;
    CZUVIBrush m_brDecimal;
    CZUVIBrush m_brSign;
    CZUVIBrush m_brDot;
};

constexpr int NUMERIC_STYLE_TEXT = 0;
constexpr int NUMERIC_STYLE_DIGITAL = 1;
constexpr int NUMERIC_FORMAT_FIXED = 0;
constexpr int NUMERIC_FORMAT_EXPONENTIAL = 1;
constexpr int NUMERIC_FORMAT_HEX = 2;

// What a cell shows, which picks its brush.
constexpr int NUMERIC_CHAR_DIGIT = 0;
constexpr int NUMERIC_CHAR_DECIMAL = 1;
constexpr int NUMERIC_CHAR_DOT = 2;
constexpr int NUMERIC_CHAR_SIGN = 3;
constexpr int NUMERIC_CHAR_OVERFLOW = 4;

class CZUVINumericIndicatorImpl : public CZUVIGaugeImpl
{
    DECLARE_DYNCREATE(CZUVINumericIndicatorImpl)

public:
    // Cells, decimals and the separator read from outside are kept within these.
    static constexpr int kMaxCells = 64;
    static constexpr int kMaxDecimals = 15;

    explicit CZUVINumericIndicatorImpl(int style = NUMERIC_STYLE_TEXT, CZUVIVisualContainer* pContainer = nullptr);

    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    // The one value has no scale to keep it within. With a time in milliseconds the changing digits
    // roll (text) or cross-fade (digital) to the new value, which is stored when they have.
    BOOL SetValue(double value, int index = 0, UINT animationTime = 0, BOOL bRedraw = FALSE) override;
    // Marked dirty mid-roll, the indicator jumps to the new value.
    void SetDirty(BOOL bDirty = TRUE, BOOL bRedraw = FALSE) override;
    void OnAnimationStep(CZUVIVisualDataObject* pData) override;
    void OnAnimationFinished(CZUVIVisualDataObject* pData) override;
    BOOL SetColorTheme(int index, BOOL bRedraw = FALSE) override;
    int AddColorTheme(int sourceIndex) override;
    BOOL RemoveColorTheme(int index) override;
    void UpdateColorTheme() override;
    void SetColorThemeCount(int count) override;
    int GetColorThemeCount() const override { return m_themes.GetCount(); }
    void CopyFrom(const CZUVIBaseVisualObject& src) override;
    void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags) override;
    BOOL OnMouseDown(int button, const CZUVIPoint& pt) override;
    void OnMouseUp(int button, const CZUVIPoint& pt) override;
    void OnMouseMove(const CZUVIPoint& pt) override;
    void OnCancelMode() override;
    void OnScaleRatioChanged(const CZUVISize& oldRatio) override;
    void OnRectChanged(const CZUVIRect& oldRect) override;
    CZUVISize GetDefaultSize(CZUVIGraphicsManager* pGM, const CZUVIBaseVisualObject* pParent) override;

    virtual void DrawFrame(CZUVIGraphicsManager* pGM, const CZUVIRect& rect);
    virtual void DrawSeparator(CZUVIGraphicsManager* pGM, const CZUVIRect& rect);
    virtual void DrawChar(CZUVIGraphicsManager* pGM, CZUVITextFormat& textFormat, const CZUVIRect& rect, wchar_t ch,
                          int cell, int kind);
    virtual void FormatValue(double value, CString& text) const;

    BOOL IsDigit(wchar_t ch) const;
    float GetAutoFontSize() const;

    void SetStyle(int style);
    int GetStyle() const { return m_nStyle; }
    void SetFormat(int format);
    int GetFormat() const { return m_nFormat; }
    void SetCells(int cells);
    int GetCells() const { return m_nCells; }
    void SetDecimals(int decimals);
    int GetDecimals() const { return m_nDecimals; }
    void SetSeparatorWidth(int width);
    int GetSeparatorWidth() const { return m_nSeparatorWidth; }
    void SetDrawSign(BOOL bSet);
    BOOL IsDrawSign() const { return m_bDrawSign; }
    void SetDrawDecimalPoint(BOOL bSet);
    BOOL IsDrawDecimalPoint() const { return m_bDrawDecimalPoint; }
    void SetDrawLeadingZeros(BOOL bSet);
    BOOL IsDrawLeadingZeros() const { return m_bDrawLeadingZeros; }
    void SetColors(const CZUVINumericIndicatorColors& colors);
    const CZUVINumericIndicatorColors& GetColors() const { return m_colors; }
    // The themes replaced; none is current until one is selected.
    void SetColorThemes(const std::vector<CZUVINumericIndicatorColors>& themes)
    {
        m_themes.Assign(themes);
        m_nColorTheme = -1;
    }
    const std::vector<CZUVINumericIndicatorColors>& GetColorThemes() const { return m_themes.GetEntries(); }
    void SetTextFormat(const CZUVITextFormat& format);
    const CZUVITextFormat& GetTextFormat() const { return m_textFormat; }
    void SetTextFormatAutoSize(BOOL bSet);
    BOOL IsTextFormatAutoSize() const { return m_bTextFormatAutoSize; }
    // The text format's own font size, which auto-size leaves aside while it sizes the font.
    float GetOwnFontSize() const { return m_fSavedFontSize; }

protected:
    // The face, the separators between the cells and the frame: what a new value leaves as it is.
    void DrawStaticPart(CZUVIGraphicsManager* pGM, const CZUVIRect& rect);
    // The characters of the value as the cells show them, with what kind each is.
    void DrawCells(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, const CZUVIRect& clip);
    // A digit on its way from one character to the next, moved by the progress of the roll.
    void DrawRollingChar(CZUVIGraphicsManager* pGM, const CZUVIRect& cell, wchar_t from, wchar_t to, int c, int kind,
                         bool up);
    void DrawFadingChar(CZUVIGraphicsManager* pGM, const CZUVIRect& cell, wchar_t from, wchar_t to, int c, int kind);

    int m_nCells = 7;
    int m_nDecimals = 1;
    int m_nSeparatorWidth = 1;
    BOOL m_bDrawSign = FALSE;
    BOOL m_bDrawDecimalPoint = FALSE;
    BOOL m_bDrawLeadingZeros = TRUE;
    CZUVINumericIndicatorColors m_colors;
    int m_nStyle = NUMERIC_STYLE_TEXT;
    int m_nFormat = NUMERIC_FORMAT_FIXED;
    CZUVITextFormat m_textFormat;
    BOOL m_bTextFormatAutoSize = FALSE;
    float m_fSavedFontSize = 0.f;
    double m_dblMarginX = 0.;
    double m_dblMarginY = 0.;
    BOOL m_bPressed = FALSE;
    double m_dblTargetValue = 0.;
    double m_dblProgress = 0.;
    // Applied to a digital character's brush while it fades in or out.
    double m_dblOpacity = 1.;
    std::unique_ptr<CZUVIDigit> m_pDigit;
    CZUVIGaugeThemeList<CZUVINumericIndicatorColors> m_themes;
    // The static part while the indicator stays clean.
    CZUVIImage m_imageStatic;
};
