/*
 * Value components live in arrays that grow on demand and in which a gap reads as empty, so points
 * store and read them through the bounds-checking helpers here. A point owns its format and its
 * 3-D shape; the format is a private copy made by SetOwnFormat and freed with the point. Changing
 * a component also blanks the animated values, which belong to the old data.
 */
#include "uilib/chart/model/ZUVIChartDataPoint.h"

#include "uilib/chart/model/ZUVIChartFormats.h"
#include "uilib/chart/engine3d/ZUVIChartShape3D.h"

#include <algorithm>
#include <cmath>

CZUVIChartValue::CZUVIChartValue(double value, CZUVIChartAxis* pAxis) : m_pAxis(pAxis)
{
    // A value that is not finite keeps the defaults, so GetValue gives 0 and only IsEmpty tells it
    // from a real zero.
    if (std::isfinite(value))
    {
        m_bIsEmpty = FALSE;
        m_dblValue = value;
    }
}

void SetChartValueAt(CZUVIChartValueArray& values, int index, const CZUVIChartValue& value)
{
    if (index < 0)
        return;
    // Storing component 3 in an empty array makes its size 4, with 0 to 2 empty. Growing may move
    // the elements, so value must not refer into the same array.
    if (index >= values.GetSize())
        values.SetSize(index + 1);
    values[index] = value;
}

CZUVIChartValue GetChartValueAt(const CZUVIChartValueArray& values, int index)
{
    return index >= 0 && index < values.GetSize() ? values[index] : CZUVIChartValue();
}

int TruncatedChartIndex(double value)
{
    constexpr double kIndexLimit = 1e9;
    // 3.9 gives 3, -3.9 gives -3 and 5e12 gives 1000000000. NaN is handled first because the clamp
    // would let it through to the conversion.
    return std::isnan(value) ? 0 : int(std::clamp(std::trunc(value), -kIndexLimit, kIndexLimit));
}

BOOL IsAllEmpty(const CZUVIChartValueArray& values)
{
    for (int i = 0; i < values.GetSize(); ++i)
    {
        if (!values[i].IsEmpty())
            return FALSE;
    }
    return TRUE;
}

void CopyChartValues(CZUVIChartValueArray& target, const CZUVIChartValueArray& source)
{
    // The target is emptied first, so it must not be the source itself.
    target.RemoveAll();
    for (int i = 0; i < source.GetSize(); ++i)
        SetChartValueAt(target, i, source[i]);
}

CZUVIChartDataPoint::CZUVIChartDataPoint(double value, int component, DWORD_PTR userData,
                                         const ZUVIChartFormatSeries* pFormat, int room)
    : m_dwUserData(userData)
{
    ReserveValues(room);
    SetChartValueAt(m_arValues, component, CZUVIChartValue(value));
    if (pFormat != nullptr)
        SetOwnFormat(*pFormat);
}

CZUVIChartDataPoint::CZUVIChartDataPoint(const CString& categoryName, double value, int component, DWORD_PTR userData,
                                         const ZUVIChartFormatSeries* pFormat, int room)
    : CZUVIChartDataPoint(value, component, userData, pFormat, room)
{
    m_strCategoryName = categoryName;
}

CZUVIChartDataPoint::CZUVIChartDataPoint(const CString& categoryName, const CZUVIChartValue& y,
                                         const CZUVIChartValue& x, const CZUVIChartValue& second, DWORD_PTR userData,
                                         const ZUVIChartFormatSeries* pFormat)
    : m_dwUserData(userData), m_strCategoryName(categoryName)
{
    SetChartValueAt(m_arValues, 0, y);
    SetChartValueAt(m_arValues, 1, x);
    SetChartValueAt(m_arValues, 3, second);
    if (pFormat != nullptr)
        SetOwnFormat(*pFormat);
}

// Category name and color index are read through the virtual getters, so a derived source supplies
// them its own way. The screen rect, the flag and the 3-D shape are not taken over and start at
// their defaults.
CZUVIChartDataPoint::CZUVIChartDataPoint(const CZUVIChartDataPoint& src)
    : m_strLabelText(src.m_strLabelText), m_bInLegend(src.m_bInLegend), m_strLegendText(src.m_strLegendText),
      m_rectLegendKey(src.m_rectLegendKey), m_rectLegendLabel(src.m_rectLegendLabel), m_nLabelAngle(src.m_nLabelAngle),
      m_dblLabelDistance(src.m_dblLabelDistance), m_bLabelShown(src.m_bLabelShown), m_rectLabel(src.m_rectLabel),
      m_ptConnectorStart(src.m_ptConnectorStart), m_ptConnectorEnd(src.m_ptConnectorEnd),
      m_ptConnectorMiddle(src.m_ptConnectorMiddle), m_dwUserData(src.m_dwUserData),
      m_strCategoryName(src.GetCategoryName()), m_nColorIndex(src.GetColorIndex())
{
    CopyChartValues(m_arValues, src.m_arValues);
    CopyChartValues(m_arAnimatedValues, src.m_arAnimatedValues);
    m_arScreenPoints.CopyFrom(src.m_arScreenPoints);
    if (src.m_pOwnFormat != nullptr)
        SetOwnFormat(*src.m_pOwnFormat);
}

// Out of line, where the 3-D shape the point may own is a whole type.
CZUVIChartDataPoint::CZUVIChartDataPoint() = default;

CZUVIChartDataPoint::~CZUVIChartDataPoint()
{
    delete m_pOwnFormat;
}

void CZUVIChartDataPoint::SetShape3D(std::unique_ptr<CZUVIChartShape3D> pShape)
{
    m_pShape3D = std::move(pShape);
}

void CZUVIChartDataPoint::SetValue(int component, const CZUVIChartValue& value)
{
    SetChartValueAt(m_arValues, component, value);
    // The array keeps its size; only its elements become empty.
    for (int i = 0; i < m_arAnimatedValues.GetSize(); ++i)
        m_arAnimatedValues[i] = CZUVIChartValue();
}

void CZUVIChartDataPoint::ReserveValues(int count)
{
    // A larger size makes the room; the size given back keeps it.
    const INT_PTR size = m_arValues.GetSize();
    if (count <= size)
        return;
    m_arValues.SetSize(count);
    m_arValues.SetSize(size);
}

void CZUVIChartDataPoint::SetOwnFormat(const ZUVIChartFormatSeries& format)
{
    // A format already owned is overwritten in place, so pointers from GetOwnFormat stay valid.
    if (m_pOwnFormat == nullptr)
        m_pOwnFormat = new ZUVIChartFormatSeries;
    if (m_pOwnFormat != &format)
        *m_pOwnFormat = format;
}

void CZUVIChartDataPoint::KeepFirstValue()
{
    if (m_arValues.GetSize() > 1)
        m_arValues.SetSize(1);
    if (m_arAnimatedValues.GetSize() > 1)
        m_arAnimatedValues.SetSize(1);
}
