/*
 * Gives the chart's format records their defaults, copying and scaling, and turns numbers into
 * text. A reset empties the brushes, and where the drawing code finds a line or text brush empty
 * it takes the theme's colour. SetScaleRatio hands a ratio down through the nested formats; line
 * widths and paddings stay unscaled in their fields and are multiplied when asked for, while a
 * label's text format is scaled at once. Labels also shrink their font while they belong to a
 * thumbnail.
 */
#include "uilib/chart/ZUVIChartFormats.h"

#include "uilib/core/ZUVIGlobalData.h"

#include <algorithm>

namespace
{
// Round caps and joins for chart lines.
CZUVIStrokeStyle RoundStroke()
{
    return CZUVIStrokeStyle(2, 2, 2, 2, 10.f, 0, 0.f);
}

// Past a width or precision of at most two digits (a wider one could ask for any amount of
// memory); -1 when longer.
int SkipDigits(const CString& format, int i)
{
    const int start = i;
    while (i < format.GetLength() && _istdigit(format[i]))
        ++i;
    // Having no digits is fine: the index then comes back unchanged, as in "%f".
    return i - start > 2 ? -1 : i;
}
}  // namespace

// With a UI scale of 1.5, 9 points become 13.5.
float ChartFontSize(float points)
{
    return float(points * ZUVIGlobalData.GetUiScale());
}

ZUVIChartFormatLine::ZUVIChartFormatLine()
{
    Reset();
}

// The scale ratio is left as it was; only the width, brush and stroke go back to their defaults.
void ZUVIChartFormatLine::Reset()
{
    m_dblWidth = 1.;
    m_brLine.Empty();
    m_strokeStyle.CopyFrom(RoundStroke());
}

// A line has one width for both directions, so the larger ratio counts: width 1.5 at a ratio of 1
// by 2 gives 3.
double ZUVIChartFormatLine::GetScaledWidth() const
{
    return m_dblWidth * std::max(m_sizeScaleRatio.cx, m_sizeScaleRatio.cy);
}

ZUVIChartFormatArea::ZUVIChartFormatArea()
{
    Reset();
}

void ZUVIChartFormatArea::Reset()
{
    for (CZUVIBrush* pBrush : {&m_brFill, &m_brFillDark, &m_brFillLight, &m_brFillDarker})
        pBrush->Empty();
    m_outline.Reset();
    m_shadow = ZUVIChartShadow();
    m_sizePadding = CZUVISize(3., 3.);
    m_sizeScaleRatio = CZUVISize(1., 1.);
}

// Copies field by field, with brushes and stroke style going through their own CopyFrom. A field
// added to the class has to be added here too, or copies will lack it.
void ZUVIChartFormatArea::CopyFrom(const ZUVIChartFormatArea& src)
{
    if (&src == this)
        return;
    m_brFill.CopyFrom(src.m_brFill);
    m_brFillDark.CopyFrom(src.m_brFillDark);
    m_brFillLight.CopyFrom(src.m_brFillLight);
    m_brFillDarker.CopyFrom(src.m_brFillDarker);
    m_outline.m_dblWidth = src.m_outline.m_dblWidth;
    m_outline.m_strokeStyle.CopyFrom(src.m_outline.m_strokeStyle);
    m_outline.m_brLine.CopyFrom(src.m_outline.m_brLine);
    m_outline.m_sizeScaleRatio = src.m_outline.m_sizeScaleRatio;
    m_shadow = src.m_shadow;
    m_sizePadding = src.m_sizePadding;
    m_sizeScaleRatio = src.m_sizeScaleRatio;
}

void ZUVIChartFormatArea::SetScaleRatio(const CZUVISize& ratio)
{
    m_sizeScaleRatio = ratio;
    // The outline reads its own ratio in GetScaledWidth, so it needs the value as well.
    m_outline.m_sizeScaleRatio = ratio;
}

CZUVISize ZUVIChartFormatArea::GetScaledPadding() const
{
    return CZUVISize(m_sizePadding.cx * m_sizeScaleRatio.cx, m_sizePadding.cy * m_sizeScaleRatio.cy);
}

// A label that belongs to a thumbnail gets 8 points whatever size is asked for.
void ZUVIChartFormatLabel::ResetLabel(float points)
{
    Reset();
    m_brText.Empty();
    m_textFormat.Create(kChartFontFamily, ChartFontSize(m_pThumbnailOwner != nullptr ? 8.f : points));
    m_textFormat.SetTextAlignment(2);
    m_textFormat.SetTextVerticalAlignment(2);
}

// Takes over the text side only; fill, outline, padding and scale ratio stay as they are. The
// saved font size travels with the thumbnail owner, so the copy can restore its font later.
void ZUVIChartFormatLabel::CopyLabel(const ZUVIChartFormatLabel& src)
{
    if (&src == this)
        return;
    m_textFormat.CopyFrom(src.m_textFormat);
    m_brText.CopyFrom(src.m_brText);
    m_dblMaxWidth = src.m_dblMaxWidth;
    m_pThumbnailOwner = src.m_pThumbnailOwner;
    m_fSavedFontSize = src.m_fSavedFontSize;
}

// Entering a thumbnail saves the font size and sets two thirds of it, 12 becoming 8; leaving
// brings back the 12. A change from one owner to another only swaps the pointer, so the font is
// not shrunk twice.
void ZUVIChartFormatLabel::SetThumbnailOwner(const CObject* pOwner)
{
    if (pOwner == m_pThumbnailOwner)
        return;
    const BOOL entering = m_pThumbnailOwner == nullptr;
    m_pThumbnailOwner = pOwner;
    if (entering)
    {
        m_fSavedFontSize = m_textFormat.GetFontSize();
        m_textFormat.SetFontSize(m_fSavedFontSize * 2.f / 3.f);
    }
    else if (pOwner == nullptr)
    {
        m_textFormat.SetFontSize(m_fSavedFontSize);
        m_fSavedFontSize = 0.f;
    }
}

void ZUVIChartFormatLabel::SetScaleRatio(const CZUVISize& ratio)
{
    ZUVIChartFormatArea::SetScaleRatio(ratio);
    m_textFormat.Scale(float(ratio.cy));
}

// Returns 0 when the text does not wrap.
double ZUVIChartFormatLabel::GetWrapWidth() const
{
    if (!m_textFormat.IsWordWrap())
        return 0.;
    return m_dblMaxWidth * std::max(m_sizeScaleRatio.cx, m_sizeScaleRatio.cy);
}

// An angle of -1 or a content of 0 in the source counts as not set, and the target keeps its own
// value. Both are saved first because the assignment overwrites them: a target at 45 stays at 45
// when the source holds -1.
void ZUVIChartDataLabelOptions::CopyFrom(const ZUVIChartDataLabelOptions& src)
{
    const double angle = m_dblAngle;
    const int content = m_nContent;
    *this = src;
    if (src.m_dblAngle == -1.)
        m_dblAngle = angle;
    if (src.m_nContent == 0)
        m_nContent = content;
}

ZUVIChartFormatDataLabel::ZUVIChartFormatDataLabel()
{
    m_sizePadding = CZUVISize(3., 1.);
    m_brFill.Empty();
    m_outline.Reset();
}

// The options go through CopyFrom, so this is no exact copy: values not set in src leave the
// target's in place.
ZUVIChartFormatDataLabel& ZUVIChartFormatDataLabel::operator=(const ZUVIChartFormatDataLabel& src)
{
    ZUVIChartFormatLabel::operator=(src);
    m_options.CopyFrom(src.m_options);
    return *this;
}

void ZUVIChartFormatDataLabel::SetScaleRatio(const CZUVISize& ratio)
{
    ZUVIChartFormatLabel::SetScaleRatio(ratio);
    m_options.m_sizeScaleRatio = ratio;
}

ZUVIChartFormatDataTable::ZUVIChartFormatDataTable() = default;

void ZUVIChartFormatDataTable::SetScaleRatio(const CZUVISize& ratio)
{
    for (ZUVIChartFormatLine* pLine : {&m_outline, &m_gridHorz, &m_gridVert})
        pLine->m_sizeScaleRatio = ratio;
    m_label.SetScaleRatio(ratio);
    m_sizeScaleRatio = ratio;
}

ZUVIChartFormatSeries::ZUVIChartFormatSeries()
{
    m_legendLabel.m_brFill.Empty();
}

// Each part keeps its own ratio, so a part added to the series format must be passed the ratio
// here.
void ZUVIChartFormatSeries::SetScaleRatio(const CZUVISize& ratio)
{
    m_marker.SetScaleRatio(ratio);
    m_element.SetScaleRatio(ratio);
    m_legendLabel.SetScaleRatio(ratio);
    m_dataLabel.SetScaleRatio(ratio);
    m_sizeScaleRatio = ratio;
}

// Accepts a printf pattern only if it has exactly one conversion, and that one takes a double.
// "%.2f%%" passes; "%d", "%s", "%*f" and text without a conversion are refused, since Format is
// given a single double.
BOOL IsSafeNumberFormat(const CString& format)
{
    int conversions = 0;
    const int length = format.GetLength();
    for (int i = 0; i < length; ++i)
    {
        if (format[i] != _T('%'))
            continue;
        // A doubled percent sign is literal text; the loop's own step then moves past the second
        // one, so it does not start a conversion.
        if (++i < length && format[i] == _T('%'))
            continue;
        while (i < length && _tcschr(_T("-+ #0"), format[i]) != nullptr)
            ++i;
        i = SkipDigits(format, i);
        if (i >= 0 && i < length && format[i] == _T('.'))
            i = SkipDigits(format, i + 1);
        if (i < 0)
            return FALSE;
        if (i >= length || _tcschr(_T("fFeEgGaA"), format[i]) == nullptr || ++conversions > 1)
            return FALSE;
    }
    return conversions == 1;
}

// An empty or refused pattern falls back to nine significant digits, so 1234.5 gives "1234.5".
CString FormatNumber(const CString& format, double value)
{
    CString text;
    text.Format(format.IsEmpty() || !IsSafeNumberFormat(format) ? _T("%.9G") : LPCTSTR(format), value);
    return text;
}
