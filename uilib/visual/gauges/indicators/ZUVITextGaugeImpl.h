#pragma once
// A text inside its rectangle, optionally followed by a smaller extra text (a unit after a
// number) that keeps its place while digits change. Text that does not fit can scroll, and its
// colour can flash to half opacity.

#include "uilib/graphics/resources/ZUVITextFormat.h"
#include "uilib/visual/gauges/indicators/ZUVIStaticGaugeImpl.h"

// One themed brush: the text's.
class CZUVITextGaugeColors
{
public:
    bool operator==(const CZUVITextGaugeColors&) const = default;

    CZUVIBrush m_brText;
};

class CZUVITextGaugeImpl : public CZUVIStaticGaugeImpl
{
    DECLARE_DYNCREATE(CZUVITextGaugeImpl)

public:
    CZUVITextGaugeImpl();
    CZUVITextGaugeImpl(const CString& text, const CZUVIColor& color, CZUVIVisualContainer* pContainer = nullptr);
    CZUVITextGaugeImpl(const CString& text, const CZUVIBrush& brush, CZUVIVisualContainer* pContainer = nullptr);

    void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags) override;
    CZUVISize GetDefaultSize(CZUVIGraphicsManager* pGM, const CZUVIBaseVisualObject* pParent) override;
    CZUVISize GetContentSize(CZUVIGraphicsManager* pGM) override;
    void OnScaleRatioChanged(const CZUVISize& oldRatio) override;
    void CopyFrom(const CZUVIBaseVisualObject& src) override;
    BOOL SetColorTheme(int index, BOOL bRedraw = FALSE) override;
    int AddColorTheme(int sourceIndex) override;
    BOOL RemoveColorTheme(int index) override;
    void UpdateColorTheme() override;
    void SetColorThemeCount(int count) override;
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;

    // An empty brush is applied too.
    void SetText(const CString& text, const CZUVIBrush& brush, BOOL bRedraw = FALSE);
    // A colour with all four components 0 keeps the present brush.
    void SetText(const CString& text, const CZUVIColor& color, BOOL bRedraw = FALSE);
    // An empty brush is applied only when forced; the format gets its defaults when it has none.
    void SetTextBrush(const CZUVIBrush& brush, BOOL bForce);
    void SetTextFormat(const CZUVITextFormat& format);
    // The size ratio is kept within 0.1 .. 1.
    void SetExtraText(const CString& text, double sizeRatio = .5, BOOL bBaselineAlignment = TRUE,
                      const CZUVIBrush& brush = CZUVIBrush(), BOOL bRedraw = FALSE);

    const CString& GetText() const { return m_strText; }
    const CString& GetExtraText() const { return m_strExtraText; }
    const CZUVIBrush& GetTextBrush() const { return m_brText; }
    // The text's own themes replaced; none is current until one is selected.
    void SetColorThemes(const std::vector<CZUVITextGaugeColors>& themes)
    {
        m_textThemes.Assign(themes);
        m_nColorTheme = -1;
    }
    const std::vector<CZUVITextGaugeColors>& GetColorThemes() const { return m_textThemes.GetEntries(); }
    const CZUVIBrush& GetAlternateTextBrush() const { return m_brTextAlternate; }
    CZUVITextFormat& GetTextFormat() { return m_textFormat; }
    const CZUVITextFormat& GetExtraTextFormat() const { return m_extraTextFormat; }
    double GetExtraTextSizeRatio() const { return m_dblExtraSizeRatio; }
    BOOL IsBaselineAlignment() const { return m_bBaselineAlignment; }

    // Where the main and the extra text are drawn inside a rectangle (the extra one is empty
    // without extra text or when it has no room).
    void LayoutTexts(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, CZUVIRect& rectText, CZUVIRect& rectExtra);

protected:
    void DeriveFormats();
    double GetExtraWidth(CZUVIGraphicsManager* pGM);
    CZUVITextFormat& DrawingFormat();

    CString m_strText;
    CString m_strExtraText;
    BOOL m_bBaselineAlignment = TRUE;
    CZUVIBrush m_brText;
    CZUVIBrush m_brTextAlternate;
    CZUVIBrush m_brExtraText;
    CZUVIBrush m_brExtraTextAlternate;
    CZUVITextFormat m_textFormat;
    CZUVITextFormat m_extraTextFormat;
    CZUVITextFormat m_drawingTextFormat;
    double m_dblExtraSizeRatio = .5;
    CZUVIGaugeThemeList<CZUVITextGaugeColors> m_textThemes;
};
