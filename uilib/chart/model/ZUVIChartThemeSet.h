#pragma once
// The colours of one chart: the element brushes, filled from one of the built-in themes (0 to 38) or
// from the current visual manager, and the series colours generated from the theme's base sets.
// Any number of series is served by cycling through the base sets, darker on every further pass.

#include "platform/mfc/MfcArray.h"
#include "uilib/chart/model/ZUVIChartThemeColors.h"

// The generated series colours, by series index; entries may be null. Owns its sets.
class CZUVIChartSeriesColorArray
{
public:
    CZUVIChartSeriesColorArray() = default;
    CZUVIChartSeriesColorArray(const CZUVIChartSeriesColorArray&) = delete;
    CZUVIChartSeriesColorArray& operator=(const CZUVIChartSeriesColorArray&) = delete;
    ~CZUVIChartSeriesColorArray() { RemoveAll(); }

    void RemoveAll();
    // Copies of the base sets up to the first unset one; the darkening step of further passes.
    void Build(ZUVISeriesColors* pBaseSets, int count, double step);
    // Passes of darker sets that are kept apart: a palette index from outside (a per-point series
    // of a million points) makes no more sets than this many passes over the base sets.
    static constexpr int kMaxColorPasses = 64;
    // The index of the series' set (generated on first request), or -1 without base sets. Passes
    // that look alike (darkened to black, or beyond the kept passes) share one set.
    int Get(int seriesIndex, int gradientType);
    ZUVISeriesColors* GetAt(int index) const;
    int GetSize() const { return int(m_arSets.GetSize()); }
    int GetBaseCount() const { return m_nBaseCount; }
    void SetOpacity(double opacity);

private:
    ZUVISeriesColors* Generate(int seriesIndex, int gradientType) const;
    int SlotOf(int seriesIndex) const;

    CArray<ZUVISeriesColors*, ZUVISeriesColors*> m_arSets;
    int m_nBaseCount = 0;
    double m_dblStep = .2;
};

class CZUVIChartThemeSet
{
public:
    static constexpr int BaseSetCount = 5;
    static constexpr int BuiltInThemeCount = 39;

    explicit CZUVIChartThemeSet(int themeId = 0);
    CZUVIChartThemeSet(const CZUVIChartThemeSet&) = delete;
    CZUVIChartThemeSet& operator=(const CZUVIChartThemeSet&) = delete;

    // Fills the element brushes and base sets of a built-in theme. An unknown id leaves the element
    // brushes as they were and the base sets empty.
    void FillChartThemeColors(int themeId);
    // Derives every element brush from five colours, the stripe ratio and the dark flag; with the
    // visual-manager flag set the current visual manager gives the colours instead.
    void SetBaseColors(const CZUVIColor& background, const CZUVIColor& axis, const CZUVIColor& text,
                       const CZUVIColor& selection, const CZUVIColor& plot, double ratio, BOOL dark);
    void SetSeriesColors(int set, const CZUVIColor& main, const CZUVIColor& second = CZUVIColor());
    void SetSeriesColorsEx(int set, const CZUVIColor& main, const CZUVIColor& gradient, const CZUVIColor& labelText,
                           const CZUVIColor& line);
    // The index of the series' colours, and the empty or null references filled from them; -1 when
    // the theme has no series colours (the references stay as they were).
    int GetSeriesColors(ZUVISeriesColorRefs& refs, int seriesIndex, int gradientType);
    // The opacity of the fills of every set generated so far, kept for the series.
    void SetOpacity(double opacity);

    CZUVIChartThemeColors& GetColors() { return m_Colors; }
    const CZUVIChartThemeColors& GetColors() const { return m_Colors; }
    ZUVISeriesColors& GetBaseSet(int index) { return m_BaseSets[index]; }
    const CZUVIChartSeriesColorArray& GetSeriesColorArray() const { return m_SeriesColors; }
    int GetThemeId() const { return m_nThemeId; }
    double GetOpacity() const { return m_dblOpacity; }
    BOOL IsFlat() const { return m_bFlat; }
    BOOL IsVisualManagerTheme() const { return m_bVisualManagerTheme; }
    void SetVisualManagerTheme(BOOL set) { m_bVisualManagerTheme = set; }

private:
    void SetWallColors(const CZUVIBrush& plotFill, BOOL dark);
    void SetSelectionGradient(CZUVIColor first, CZUVIColor second);

    CZUVIChartThemeColors m_Colors;
    double m_dblColorStep = .15;
    ZUVISeriesColors m_BaseSets[BaseSetCount];
    int m_nThemeId = 0;
    CZUVIChartSeriesColorArray m_SeriesColors;
    double m_dblOpacity = 1.;
    BOOL m_bFlat = FALSE;
    BOOL m_bVisualManagerTheme = FALSE;
};
