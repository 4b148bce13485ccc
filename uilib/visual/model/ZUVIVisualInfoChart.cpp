/*
 * Reads and writes the chart element's record: its category, type and theme numbers, its current
 * colours and a list of further colour sets. One pair of functions converts a colour set to and
 * from nested blocks, and both the current colours and each theme go through it, so they share one
 * layout. The element's reader takes its own blocks and values first and leaves the remaining text
 * to the base record, while its writer starts with the base.
 */
#include "uilib/visual/model/ZUVIVisualInfoChart.h"

#include "uilib/core/xml/ZUVITagManager.h"
#include "uilib/visual/model/ZUVIVisualLoadBudget.h"

namespace
{
// A group of up to three brushes: fill, outline and text.
struct ChartBrushGroup
{
    // The pointers refer to brushes owned by a colour set. Fill and outline are dereferenced
    // unchecked and must be set; a null pText means the group has no text brush.
    CZUVIBrush* pFill;
    CZUVIBrush* pOutline;
    CZUVIBrush* pText;
};

// Without the block the brushes keep their values, so a partial description changes only the
// groups it names.
void ReadGroup(CZUVITagManager& tm, LPCTSTR lpszGroup, const ChartBrushGroup& group)
{
    CString strGroup;
    if (!tm.CutTag(lpszGroup, strGroup))
        return;
    CZUVITagManager inner(strGroup);
    inner.ReadBrush(L"FILL_BRUSH", *group.pFill);
    inner.ReadBrush(L"FILL_OUTLINE", *group.pOutline);
    if (group.pText != nullptr)
        inner.ReadBrush(L"TEXT_BRUSH", *group.pText);
}

// Unlike WriteForcedBrush, this leaves an empty brush out of the text instead of writing an empty
// tag.
void AppendBrush(CString& strTag, LPCTSTR lpszName, const CZUVIBrush& brush)
{
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBrush(lpszName, brush, CZUVIBrush()));
}

// The writing half of ReadGroup; tag names and the null test for the text brush must match it.
CString FormatGroup(const ChartBrushGroup& group)
{
    CString strGroup;
    AppendBrush(strGroup, L"FILL_BRUSH", *group.pFill);
    AppendBrush(strGroup, L"FILL_OUTLINE", *group.pOutline);
    if (group.pText != nullptr)
        AppendBrush(strGroup, L"TEXT_BRUSH", *group.pText);
    return strGroup;
}
}  // namespace

void CZUVIVisualInfoChart::ReadColorSet(const CString& strTag, CZUVIChartThemeColors& c)
{
    CZUVITagManager tm(strTag);
    // The axis and legend blocks come out first, so that only a chart-level "COLORS_TITLE" names
    // the chart title's colours.
    CString strAxis, strLegend;
    // The results are remembered because the two blocks are parsed only further down, after the
    // chart-level groups.
    const BOOL hasAxis = tm.CutTag(L"COLORS_AXIS", strAxis);
    const BOOL hasLegend = tm.CutTag(L"COLORS_LEGEND", strLegend);
    ReadGroup(tm, L"COLORS_CHART", {&c.ChartFill, &c.ChartOutline, nullptr});
    ReadGroup(tm, L"COLORS_PLOT", {&c.PlotFill, &c.PlotOutline, nullptr});
    ReadGroup(tm, L"COLORS_TITLE", {&c.TitleFill, &c.TitleOutline, &c.TitleText});
    if (hasAxis)
    {
        CZUVITagManager axis(strAxis);
        ReadGroup(axis, L"COLORS_LABEL", {&c.AxisLabelFill, &c.AxisLabelOutline, &c.AxisLabelText});
        ReadGroup(axis, L"COLORS_TITLE", {&c.AxisTitleFill, &c.AxisTitleOutline, &c.AxisTitleText});
        axis.ReadBrush(L"LINE_BRUSH", c.AxisLine);
        axis.ReadBrush(L"LINE_MAJOR_BRUSH", c.AxisLineMajor);
        axis.ReadBrush(L"LINE_MINOR_BRUSH", c.AxisLineMinor);
        axis.ReadBrush(L"INTERLACE_BRUSH", c.InterlaceFill);
    }
    if (hasLegend)
    {
        CZUVITagManager legend(strLegend);
        // The entry group is cut before the legend's own fill and outline are read, as both levels
        // use the names "FILL_BRUSH" and "FILL_OUTLINE".
        ReadGroup(legend, L"COLORS_ENTRY", {&c.LegendEntryFill, &c.LegendEntryOutline, &c.LegendEntryText});
        legend.ReadBrush(L"FILL_BRUSH", c.LegendFill);
        legend.ReadBrush(L"FILL_OUTLINE", c.LegendOutline);
    }
}

void CZUVIVisualInfoChart::WriteColorSet(CString& strTag, const CZUVIChartThemeColors& colors)
{
    // ChartBrushGroup holds non-const pointers because ReadGroup writes through them. On this path
    // FormatGroup and AppendBrush only read the brushes, so the caller's colours stay unchanged;
    // keep it so when adding to this function.
    auto& c = const_cast<CZUVIChartThemeColors&>(colors);
    CZUVITagManager::AppendNestedTag(strTag, L"COLORS_CHART", FormatGroup({&c.ChartFill, &c.ChartOutline, nullptr}));
    CZUVITagManager::AppendNestedTag(strTag, L"COLORS_PLOT", FormatGroup({&c.PlotFill, &c.PlotOutline, nullptr}));
    CZUVITagManager::AppendNestedTag(strTag, L"COLORS_TITLE",
                                     FormatGroup({&c.TitleFill, &c.TitleOutline, &c.TitleText}));
    // Axis and legend are each built as a separate text, then nested whole. This keeps the axis
    // "COLORS_TITLE" inside "COLORS_AXIS", apart from the chart title's block of the same name.
    CString strAxis;
    AppendBrush(strAxis, L"LINE_BRUSH", c.AxisLine);
    AppendBrush(strAxis, L"LINE_MAJOR_BRUSH", c.AxisLineMajor);
    AppendBrush(strAxis, L"LINE_MINOR_BRUSH", c.AxisLineMinor);
    AppendBrush(strAxis, L"INTERLACE_BRUSH", c.InterlaceFill);
    CZUVITagManager::AppendNestedTag(strAxis, L"COLORS_LABEL",
                                     FormatGroup({&c.AxisLabelFill, &c.AxisLabelOutline, &c.AxisLabelText}));
    CZUVITagManager::AppendNestedTag(strAxis, L"COLORS_TITLE",
                                     FormatGroup({&c.AxisTitleFill, &c.AxisTitleOutline, &c.AxisTitleText}));
    CZUVITagManager::AppendNestedTag(strTag, L"COLORS_AXIS", strAxis);
    CString strLegend;
    AppendBrush(strLegend, L"FILL_BRUSH", c.LegendFill);
    AppendBrush(strLegend, L"FILL_OUTLINE", c.LegendOutline);
    CZUVITagManager::AppendNestedTag(strLegend, L"COLORS_ENTRY",
                                     FormatGroup({&c.LegendEntryFill, &c.LegendEntryOutline, &c.LegendEntryText}));
    CZUVITagManager::AppendNestedTag(strTag, L"COLORS_LEGEND", strLegend);
}

// The result of the charge is not tested here: a chart that uses up the budget is still read, and
// the container's loop stops before the next element.
BOOL CZUVIVisualInfoChart::XElementChart::FromTag(const CString& strTag)
{
    // Its colours take about two colour records' time to read, against the load's budget.
    CZUVIVisualLoadBudget::ChargeRead(2);
    CZUVITagManager tm(strTag);
    ReadVisualThemes(tm);
    CString strColors;
    if (tm.CutTag(L"COLORS", strColors))
        ReadColors(strColors);
    // Set to the values that ToTag leaves out, so a missing tag means category 1, type 1 and theme
    // 0 whatever the record held before. Changing a default here requires the same change in
    // ToTag.
    m_nCategory = 1;
    m_nType = 1;
    m_nTheme = 0;
    tm.ReadInt(L"CATEGORY", m_nCategory);
    tm.ReadInt(L"TYPE", m_nType);
    tm.ReadInt(L"THEME", m_nTheme);
    tm.ReadBool(L"THEME_VM", m_bThemeFromVisualManager);
    // The base reader comes last and gets the buffer as left by the reads above, not the original
    // text.
    return XElement::FromTag(tm.GetBuffer());
}

void CZUVIVisualInfoChart::XElementChart::ToTag(CString& strTag) const
{
    XElement::ToTag(strTag);
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"CATEGORY", m_nCategory, 1));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"TYPE", m_nType, 1));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatInt(L"THEME", m_nTheme, 0));
    CZUVITagManager::AppendTag(strTag, CZUVITagManager::FormatBool(L"THEME_VM", m_bThemeFromVisualManager, FALSE));
    CString strColors;
    WriteColors(strColors);
    CZUVITagManager::AppendNestedTag(strTag, L"COLORS", strColors);
    WriteVisualThemes(strTag);
}

// Reads over the current colours: brushes without a tag keep what they had.
BOOL CZUVIVisualInfoChart::XElementChart::ReadColors(const CString& strTag)
{
    ReadColorSet(strTag, m_Colors);
    return TRUE;
}

void CZUVIVisualInfoChart::XElementChart::WriteColors(CString& strTag) const
{
    WriteColorSet(strTag, m_Colors);
}

// Starts from a newly constructed colour set, so brushes the text does not mention come from that
// and not from the chart's current colours. The index is ignored and the set is appended.
BOOL CZUVIVisualInfoChart::XElementChart::AddColorTheme(const CString& strTag, int)
{
    CZUVIChartThemeColors colors;
    ReadColorSet(strTag, colors);
    m_arColorThemes.Add(colors);
    return TRUE;
}

// An index outside the list throws, where the container's version returns. WriteVisualThemes
// passes 0 up to the theme count less one, so that count must agree with the size of
// m_arColorThemes.
void CZUVIVisualInfoChart::XElementChart::WriteColorTheme(CString& strTag, int index) const
{
    if (index < 0 || index >= m_arColorThemes.GetSize())
        AfxThrowInvalidArgException();
    WriteColorSet(strTag, m_arColorThemes[index]);
}
