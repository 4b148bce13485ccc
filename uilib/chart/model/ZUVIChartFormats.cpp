/*
 * Resets, copies and rescales the records that hold the look of chart elements, and turns numbers
 * into label text. A scale ratio enters at the outermost record and is handed down to the nested
 * ones, because each keeps a ratio of its own and reads only that one. Copies go through the
 * CopyFrom and CopyLabel methods, which list members by hand or put some back afterwards. For
 * text, FormatNumber prints a value only under a format that IsSafeNumberFormat accepts, and
 * GroupDigits can then restyle a plain result for the user's locale.
 */
#include "uilib/chart/model/ZUVIChartFormats.h"

#include "uilib/core/globals/ZUVIGlobalData.h"

#include <algorithm>
#include <vector>

namespace
{
// Round caps and joins for chart lines.
CZUVIStrokeStyle RoundStroke()
{
    return CZUVIStrokeStyle(2, 2, 2, 2, 10.f, 0, 0.f);
}

// The user locale's decimal mark and digit groups, read once: labels are formatted by the
// thousand during a layout.
struct NumberPunctuation
{
    CString decimal = _T(".");
    CString thousand;
    // Group sizes from the decimal mark leftwards; the last repeats when repeat is set.
    std::vector<int> groups;
    BOOL repeat = FALSE;
};

NumberPunctuation ReadNumberPunctuation()
{
    NumberPunctuation punctuation;
    TCHAR grouping[16] = {}, decimal[8] = {}, thousand[8] = {};
    // A failed query returns before anything is assigned, so the defaults stay together: a point
    // as decimal mark and no groups, with which GroupDigits gives a number back as it came.
    if (GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SGROUPING, grouping, 16) == 0 ||
        GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, decimal, 8) == 0 ||
        GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, thousand, 8) == 0)
        return punctuation;
    punctuation.decimal = decimal;
    punctuation.thousand = thousand;
    // "3;0" repeats threes, "3;2;0" a three then twos, a plain "3" groups only the last three.
    for (const TCHAR* p = grouping; *p != 0; ++p)
    {
        // Each digit is a group size by itself and the semicolons are passed over, so "3;2;0" is
        // read as 3, 2, 0.
        if (_istdigit(*p))
            punctuation.groups.push_back(*p - _T('0'));
    }
    if (!punctuation.groups.empty() && punctuation.groups.back() == 0)
    {
        // The closing 0 is a mark and not a size, so it must leave the list. A lone "0" leaves the
        // list empty, which means no grouping.
        punctuation.groups.pop_back();
        punctuation.repeat = !punctuation.groups.empty();
    }
    return punctuation;
}

// Past a width or precision of at most two digits (a wider one could ask for any amount of
// memory); -1 when longer.
int SkipDigits(const CString& format, int i)
{
    const int start = i;
    while (i < format.GetLength() && _istdigit(format[i]))
        ++i;
    // With no digits the index comes back unchanged, as width and precision are optional. From the
    // start of "12f" the result is 2, from "123f" it is -1.
    return i - start > 2 ? -1 : i;
}
}  // namespace

float ChartFontSize(float points)
{
    return float(points * ZUVIGlobalData.GetUiScale());
}

ZUVIChartFormatLine::ZUVIChartFormatLine()
{
    Reset();
}

void ZUVIChartFormatLine::Reset()
{
    m_dblWidth = 1.;
    m_brLine.Empty();
    m_strokeStyle.CopyFrom(RoundStroke());
}

double ZUVIChartFormatLine::GetScaledWidth() const
{
    // A line has one thickness in both directions, so an uneven ratio must yield one factor: width
    // 2 at 1.5 by 1 is drawn 3 wide.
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

// The copy constructor and the assignment both rely on this list, so a member added to the class
// is lost in copies until it is added here.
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
    // The outline computes its width from its own ratio, so the two must change together.
    m_outline.m_sizeScaleRatio = ratio;
}

CZUVISize ZUVIChartFormatArea::GetScaledPadding() const
{
    return CZUVISize(m_sizePadding.cx * m_sizeScaleRatio.cx, m_sizePadding.cy * m_sizeScaleRatio.cy);
}

void ZUVIChartFormatLabel::ResetLabel(float points)
{
    Reset();
    m_brText.Empty();
    // 8 is two thirds of the default 12, the same reduction SetThumbnailOwner makes.
    m_textFormat.Create(kChartFontFamily, ChartFontSize(m_pThumbnailOwner != nullptr ? 8.f : points));
    m_textFormat.SetTextAlignment(2);
    m_textFormat.SetTextVerticalAlignment(2);
}

void ZUVIChartFormatLabel::CopyLabel(const ZUVIChartFormatLabel& src)
{
    if (&src == this)
        return;
    m_textFormat.CopyFrom(src.m_textFormat);
    m_brText.CopyFrom(src.m_brText);
    m_dblMaxWidth = src.m_dblMaxWidth;
    // The owner and the kept size travel with the font, so a copy taken in thumbnail mode can
    // still return to the full size.
    m_pThumbnailOwner = src.m_pThumbnailOwner;
    m_fSavedFontSize = src.m_fSavedFontSize;
}

void ZUVIChartFormatLabel::SetThumbnailOwner(const CObject* pOwner)
{
    if (pOwner == m_pThumbnailOwner)
        return;
    // Only the change from no owner to an owner shrinks the font. Passing from one owner to
    // another just replaces the pointer, so a size of 12 becomes 8 once and not 5.3 on the second
    // call.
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

double ZUVIChartFormatLabel::GetWrapWidth() const
{
    if (!m_textFormat.IsWordWrap())
        return 0.;
    return m_dblMaxWidth * std::max(m_sizeScaleRatio.cx, m_sizeScaleRatio.cy);
}

// An angle of -1 and a content of 0 in the source mean "not given", so the target keeps its own:
// copying angle -1 over 30 leaves 30.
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
    // The label's constructor has already run its reset, so this replaces the area's padding of 3
    // by 3.
    m_sizePadding = CZUVISize(3., 1.);
    m_brFill.Empty();
    m_outline.Reset();
}

ZUVIChartFormatDataLabel& ZUVIChartFormatDataLabel::operator=(const ZUVIChartFormatDataLabel& src)
{
    ZUVIChartFormatLabel::operator=(src);
    // The options need their own CopyFrom here, since plain assignment would overwrite the angle
    // and content that are to be kept.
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
    // The table is not itself an area, so it has to reach its three lines directly; the label
    // passes the ratio on to its own outline.
    for (ZUVIChartFormatLine* pLine : {&m_outline, &m_gridHorz, &m_gridVert})
        pLine->m_sizeScaleRatio = ratio;
    m_label.SetScaleRatio(ratio);
    m_sizeScaleRatio = ratio;
}

ZUVIChartFormatSeries::ZUVIChartFormatSeries()
{
    m_legendLabel.m_brFill.Empty();
}

void ZUVIChartFormatSeries::SetScaleRatio(const CZUVISize& ratio)
{
    m_marker.SetScaleRatio(ratio);
    m_element.SetScaleRatio(ratio);
    m_legendLabel.SetScaleRatio(ratio);
    m_dataLabel.SetScaleRatio(ratio);
    m_sizeScaleRatio = ratio;
}

BOOL IsSafeNumberFormat(const CString& format)
{
    int conversions = 0;
    const int length = format.GetLength();
    for (int i = 0; i < length; ++i)
    {
        if (format[i] != _T('%'))
            continue;
        // The pair is consumed here, or its second '%' would be taken for the start of a
        // conversion.
        if (++i < length && format[i] == _T('%'))
            continue;
        while (i < length && _tcschr(_T("-+ #0"), format[i]) != nullptr)
            ++i;
        i = SkipDigits(format, i);
        // The test for -1 comes first, because a width that is too long must not be used as an
        // index.
        if (i >= 0 && i < length && format[i] == _T('.'))
            i = SkipDigits(format, i + 1);
        if (i < 0)
            return FALSE;
        if (i >= length || _tcschr(_T("fFeEgGaA"), format[i]) == nullptr || ++conversions > 1)
            return FALSE;
    }
    return conversions == 1;
}

CString FormatNumber(const CString& format, double value)
{
    CString text;
    text.Format(format.IsEmpty() || !IsSafeNumberFormat(format) ? _T("%.9G") : LPCTSTR(format), value);
    return text;
}

CString GroupDigits(const CString& number)
{
    // Only digits, one point and a leading minus pass; "1E+10" or a second point returns the text
    // untouched.
    int point = -1;
    for (int i = 0; i < number.GetLength(); ++i)
    {
        const TCHAR c = number[i];
        if (c == _T('.') && point < 0)
            point = i;
        else if (!_istdigit(c) && !(c == _T('-') && i == 0))
            return number;
    }
    // Read on the first call that gets this far and kept for the rest of the run, so a later
    // change of locale is not seen.
    static const NumberPunctuation punctuation = ReadNumberPunctuation();
    const int sign = number.Left(1) == _T("-") ? 1 : 0;
    CString whole = number.Mid(sign, (point < 0 ? number.GetLength() : point) - sign);
    CString grouped;
    size_t group = 0;
    int size = punctuation.groups.empty() ? 0 : punctuation.groups.front();
    // Groups are cut from the right. With repeating threes and a comma, "1234567" gives ",567",
    // then ",234,567", and "1" remains in front. The comparison is strict so that "123" gets no
    // leading separator.
    while (size > 0 && whole.GetLength() > size)
    {
        grouped = punctuation.thousand + whole.Right(size) + grouped;
        whole = whole.Left(whole.GetLength() - size);
        // After the last size, either it stays in force or 0 ends the loop: sizes 3 and 2
        // repeating give 12,34,567, a single 3 gives 1234,567.
        if (group + 1 < punctuation.groups.size())
            size = punctuation.groups[++group];
        else if (!punctuation.repeat)
            size = 0;
    }
    grouped = number.Left(sign) + whole + grouped;
    return point < 0 ? grouped : grouped + punctuation.decimal + number.Mid(point + 1);
}
