#pragma once
// The format records every drawn chart element takes its look from. Lengths are stored at scale 1
// and multiplied by the record's scale ratio where they are used; an empty brush stands for the
// colour theme's brush of the element's role.

#include "uilib/graphics/resources/ZUVIBrush.h"
#include "uilib/graphics/types/ZUVISize.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"
#include "uilib/graphics/resources/ZUVITextFormat.h"

class CObject;

// The font family of every chart text unless a format names its own.
constexpr LPCTSTR kChartFontFamily = _T("Calibri");
// A chart font size in points, following the display's DPI while the library scales fonts.
float ChartFontSize(float points);

// A line: its width at scale 1, dash and caps, brush and the scale of the element it belongs to.
class ZUVIChartFormatLine
{
public:
    ZUVIChartFormatLine();
    void Reset();
    // The width to draw with: the stored width times the larger scale ratio.
    double GetScaledWidth() const;

    double m_dblWidth = 1.;
    CZUVIStrokeStyle m_strokeStyle;
    CZUVIBrush m_brLine;
    CZUVISize m_sizeScaleRatio{1., 1.};
};

// An element's shadow.
class ZUVIChartShadow
{
public:
    BOOL m_bEnabled = FALSE;
    CZUVIColor m_clrLight{169. / 255., 169. / 255., 169. / 255., 1.};
    CZUVIColor m_clrDark{50. / 255., 50. / 255., 50. / 255., 1.};
    int m_nTransparency = 35;
    int m_nAngle = -1;
    int m_nDistance = 3;
};

class ZUVIChartFormatArea
{
public:
    ZUVIChartFormatArea();
    ZUVIChartFormatArea(const ZUVIChartFormatArea& src) { CopyFrom(src); }
    ZUVIChartFormatArea& operator=(const ZUVIChartFormatArea& src)
    {
        CopyFrom(src);
        return *this;
    }
    virtual ~ZUVIChartFormatArea() = default;

    virtual void SetScaleRatio(const CZUVISize& ratio);
    void Reset();
    void CopyFrom(const ZUVIChartFormatArea& src);
    // The padding in drawing units.
    CZUVISize GetScaledPadding() const;

    CZUVIBrush m_brFill;
    // The fill's shades: a series gives them as its FillDark, FillLight and FillDarker colours.
    CZUVIBrush m_brFillDark, m_brFillLight, m_brFillDarker;
    ZUVIChartFormatLine m_outline;
    ZUVIChartShadow m_shadow;
    CZUVISize m_sizePadding{3., 3.};
    CZUVISize m_sizeScaleRatio{1., 1.};
};

class ZUVIChartFormatSelection : public ZUVIChartFormatArea
{
public:
    int m_nSelectionKind = 2;
};

class ZUVIChartFormatLabel : public ZUVIChartFormatArea
{
public:
    ZUVIChartFormatLabel() { ResetLabel(); }
    ZUVIChartFormatLabel(const ZUVIChartFormatLabel& src) : ZUVIChartFormatArea(src) { CopyLabel(src); }
    ZUVIChartFormatLabel& operator=(const ZUVIChartFormatLabel& src)
    {
        CopyFrom(src);
        CopyLabel(src);
        return *this;
    }

    void SetScaleRatio(const CZUVISize& ratio) override;
    // The area reset, no fill or text brush, the chart font at the size given (8 points in thumbnail
    // mode), centred.
    void ResetLabel(float points = 12.f);
    void CopyLabel(const ZUVIChartFormatLabel& src);
    // The width a wrapped text is limited to, or 0 when the text does not wrap.
    double GetWrapWidth() const;
    // Entering thumbnail mode keeps the font size and shrinks the font to two thirds; leaving
    // brings the kept size back. The same owner again changes nothing.
    void SetThumbnailOwner(const CObject* pOwner);
    const CObject* GetThumbnailOwner() const { return m_pThumbnailOwner; }

    CZUVITextFormat m_textFormat;
    CZUVIBrush m_brText;
    // With word wrap on, the widest a text may be at scale 1.
    double m_dblMaxWidth = 0.;

private:
    const CObject* m_pThumbnailOwner = nullptr;
    float m_fSavedFontSize = 0.f;
};

// What a data label shows and where.
class ZUVIChartDataLabelOptions
{
public:
    void CopyFrom(const ZUVIChartDataLabelOptions& src);

    BOOL m_bShown = FALSE;
    int m_nPosition = 0;
    double m_dblAngle = 45.;
    int m_nContent = 0;
    double m_dblDistance = 15.;
    BOOL m_bShowLegendKey = FALSE;
    int m_nKeyGap = 3;
    BOOL m_bConnector = TRUE;
    BOOL m_bUnderline = FALSE;
    BOOL m_bBorder = TRUE;
    BOOL m_bWordWrap = FALSE;
    double m_dblMaxAspect = 6.;
    double m_dblWrapDivisor = 1.2;
    CString m_strSeparator = _T(", ");
    // A number format of "%%" and at most one floating conversion; anything else reads as empty.
    CString m_strValueFormat;
    CZUVISize m_sizeScaleRatio{1., 1.};
};

class ZUVIChartFormatDataLabel : public ZUVIChartFormatLabel
{
public:
    ZUVIChartFormatDataLabel();
    ZUVIChartFormatDataLabel(const ZUVIChartFormatDataLabel& src) : ZUVIChartFormatLabel(src)
    {
        m_options.CopyFrom(src.m_options);
    }
    ZUVIChartFormatDataLabel& operator=(const ZUVIChartFormatDataLabel& src);

    void SetScaleRatio(const CZUVISize& ratio) override;

    ZUVIChartDataLabelOptions m_options;
};

// Marker shape 0 ellipse, 1 triangle, 2 rectangle, 3 square, 4 to 6 turned triangles, 7 pentagon,
// 8 hexagon, 9 star; size in pixels at scale 1.
class ZUVIChartMarkerOptions
{
public:
    BOOL m_bShown = FALSE;
    int m_nShape = 0;
    int m_nSize = 7;
};

class ZUVIChartFormatMarker : public ZUVIChartFormatArea
{
public:
    ZUVIChartMarkerOptions m_options;
};

class ZUVIChartFormatDataTable
{
public:
    ZUVIChartFormatDataTable();
    virtual ~ZUVIChartFormatDataTable() = default;
    virtual void SetScaleRatio(const CZUVISize& ratio);

    // The outline also draws the first and last column lines.
    ZUVIChartFormatLine m_outline, m_gridHorz, m_gridVert;
    CZUVIBrush m_brCell;
    // Fills rows 0, 2, 4 ... while interlaced; empty: a shade of the cell fill, made once.
    CZUVIBrush m_brInterlace;
    BOOL m_bInterlace = FALSE;
    BOOL m_bHorzLines = TRUE;
    BOOL m_bVertLines = TRUE;
    BOOL m_bBorder = TRUE;
    // A value too wide for its cell is tried with fewer decimals.
    BOOL m_bReducePrecision = TRUE;
    ZUVIChartFormatLabel m_label;
    BOOL m_bShowLegendKeys = FALSE;
    // When clear, a new colour theme empties the cell brush.
    BOOL m_bKeepCellBrush = FALSE;
    CZUVISize m_sizePadding{3., 2.};
    CZUVISize m_sizeScaleRatio{1., 1.};
};

// One series' (or one point's own) look.
class ZUVIChartFormatSeries
{
public:
    ZUVIChartFormatSeries();
    virtual ~ZUVIChartFormatSeries() = default;
    virtual void SetScaleRatio(const CZUVISize& ratio);

    ZUVIChartFormatMarker m_marker;
    ZUVIChartFormatArea m_element;
    ZUVIChartFormatDataLabel m_dataLabel;
    ZUVIChartFormatLabel m_legendLabel;
    // The data-label content of per-point legend entries; 0 takes the series' default.
    int m_nLegendContent = 0;
    // 0 hides the series' lines; any other value shows them.
    int m_nLineShown = -1;
    // The thickness of a 3-D line ribbon, in hundredths of the diagram's half height; also the
    // width of the series' plain lines in a 3-D chart.
    double m_dblLine3DWidth = 1.;
    CString m_strDataTableSeparator = _T(", ");
    // What a data-table cell shows: bit 1 the value, bit 2 the point number; 0 the value.
    int m_nDataTableContent = 1;
    // The number format of data-table values; empty: "%.9G".
    CString m_strValueFormat;
    // Outside 0 to 1 the chart's opacity applies.
    double m_dblOpacity = -1.;
    int m_nCurveType = -1;
    CZUVISize m_sizeScaleRatio{1., 1.};
};

// Whether a number format from outside is safe to hand to the formatting function: plain text with
// "%%" and exactly one floating conversion (flags, width and precision allowed, no '*', no length
// modifier).
BOOL IsSafeNumberFormat(const CString& format);
// The value in the format, or in "%.9G" when the format is empty or not safe.
CString FormatNumber(const CString& format, double value);
// A number as the default formats print it ("-1234567.5") with the user locale's digit grouping
// and decimal mark; any other text (an exponent, an infinity) comes back unchanged.
CString GroupDigits(const CString& number);
