#pragma once
// A status lamp: an ellipse or rectangle filled with a colour (a green radial gradient by default)
// that flashes between its colour and a lighter one.

#include "uilib/visual/gauges/indicators/ZUVIStaticGaugeImpl.h"

using CZUVIColorIndicatorColors = CZUVIGaugeColors;

// Lamp shapes.
constexpr int GAUGE_LAMP_ELLIPSE = 0;
constexpr int GAUGE_LAMP_RECTANGLE = 1;

class CZUVIColorIndicatorImpl : public CZUVIStaticGaugeImpl
{
    DECLARE_DYNCREATE(CZUVIColorIndicatorImpl)

public:
    CZUVIColorIndicatorImpl() : CZUVIColorIndicatorImpl(nullptr, FALSE) {}
    explicit CZUVIColorIndicatorImpl(CZUVIVisualContainer* pContainer, BOOL bScaleSizeForDpi = TRUE);

    CZUVISize GetDefaultSize(CZUVIGraphicsManager* pGM, const CZUVIBaseVisualObject* pParent) override;
    void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags) override;
    void CopyFrom(const CZUVIBaseVisualObject& src) override;
    void SetOpacity(double opacity, BOOL bRedraw = FALSE) override;
    BOOL SetColorTheme(int index, BOOL bRedraw = FALSE) override;
    int AddColorTheme(int sourceIndex) override;
    BOOL RemoveColorTheme(int index) override;
    void UpdateColorTheme() override;
    void SetColorThemeCount(int count) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;

    void SetColors(const CZUVIBrush& brFill, const CZUVIBrush& brOutline, BOOL bRedraw = FALSE);
    const CZUVIBrush& GetLampFillBrush() const { return m_lamp.m_brFill; }
    const CZUVIBrush& GetLampOutlineBrush() const { return m_lamp.m_brOutline; }
    // The lamp's own themes replaced; none is current until one is selected.
    void SetColorThemes(const std::vector<CZUVIColorIndicatorColors>& themes)
    {
        m_lampThemes.Assign(themes);
        m_nColorTheme = -1;
    }
    const std::vector<CZUVIColorIndicatorColors>& GetColorThemes() const { return m_lampThemes.GetEntries(); }
    // What a flash phase shows.
    const CZUVIColorIndicatorColors& GetAlternateColors() const { return m_lampAlternate; }
    void SetShape(int shape, BOOL bRedraw = FALSE);
    int GetShape() const { return m_nShape; }
    void SetStretched(BOOL bStretched, BOOL bRedraw = FALSE);
    BOOL IsStretched() const { return m_bStretched; }
    BOOL IsScaleSizeForDpi() const { return m_bScaleSizeForDpi; }
    // The lamp's rectangle inside the element's: a centred square unless stretched.
    CZUVIRect GetLampRect() const;

protected:
    void RebuildAlternateColors();

    CZUVIColorIndicatorColors m_lamp;
    CZUVIColorIndicatorColors m_lampAlternate;
    int m_nShape = GAUGE_LAMP_ELLIPSE;
    BOOL m_bStretched = FALSE;
    BOOL m_bScaleSizeForDpi = FALSE;
    CZUVIGaugeThemeList<CZUVIColorIndicatorColors> m_lampThemes;
};
