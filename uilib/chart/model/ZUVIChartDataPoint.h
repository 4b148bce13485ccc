#pragma once
// One value of a data point and the data point itself: its value components (0 Y, 1 X, 2 Z,
// 3 second value) with the look and screen geometry the chart gives it.

#include "platform/mfc/MfcArray.h"
#include "uilib/graphics/types/ZUVIPointsArray.h"
#include "uilib/graphics/types/ZUVIRect.h"

#include <cfloat>
#include <memory>

class CZUVIChartAxis;
class CZUVIChartShape3D;
class ZUVIChartFormatSeries;

class CZUVIChartValue
{
public:
    CZUVIChartValue() = default;
    // A present value; a value that is not finite reads as empty.
    explicit CZUVIChartValue(double value, CZUVIChartAxis* pAxis = nullptr);

    BOOL IsEmpty() const { return m_bIsEmpty; }
    double GetValue() const { return m_dblValue; }

    CZUVIChartAxis* m_pAxis = nullptr;
    BOOL m_bIsEmpty = TRUE;
    double m_dblValue = 0.;
};

using CZUVIChartValueArray = CArray<CZUVIChartValue, const CZUVIChartValue&>;

// Stores a value at an index, growing the array as needed.
void SetChartValueAt(CZUVIChartValueArray& values, int index, const CZUVIChartValue& value);
// The value at an index; empty past the end.
CZUVIChartValue GetChartValueAt(const CZUVIChartValueArray& values, int index);
// TRUE when every value is empty, also for an empty array.
BOOL IsAllEmpty(const CZUVIChartValueArray& values);
// An axis value as a point or series index, truncated. A value far beyond any index is held well
// inside int first, so that the conversion and small margins added to it never overflow.
int TruncatedChartIndex(double value);
void CopyChartValues(CZUVIChartValueArray& target, const CZUVIChartValueArray& source);

class CZUVIChartDataPoint
{
public:
    CZUVIChartDataPoint();
    CZUVIChartDataPoint(const CZUVIChartDataPoint& src);
    CZUVIChartDataPoint& operator=(const CZUVIChartDataPoint&) = delete;
    // One value at a component, with room made at once for components up to room: a series that
    // stores components of its own in every point has their array allocated once.
    CZUVIChartDataPoint(double value, int component, DWORD_PTR userData = 0,
                        const ZUVIChartFormatSeries* pFormat = nullptr, int room = 0);
    CZUVIChartDataPoint(const CString& categoryName, double value, int component, DWORD_PTR userData = 0,
                        const ZUVIChartFormatSeries* pFormat = nullptr, int room = 0);
    // Components 0, 1 and 3.
    CZUVIChartDataPoint(const CString& categoryName, const CZUVIChartValue& y, const CZUVIChartValue& x,
                        const CZUVIChartValue& second, DWORD_PTR userData = 0,
                        const ZUVIChartFormatSeries* pFormat = nullptr);
    virtual ~CZUVIChartDataPoint();

    virtual CString GetCategoryName() const { return m_strCategoryName; }
    virtual void SetCategoryName(const CString& name) { m_strCategoryName = name; }
    virtual int GetColorIndex() const { return m_nColorIndex; }
    virtual void SetColorIndex(int index) { m_nColorIndex = index; }

    int GetValueCount() const { return int(m_arValues.GetSize()); }
    CZUVIChartValue GetValue(int component) const { return GetChartValueAt(m_arValues, component); }
    // Stores the component and forgets every animated value.
    void SetValue(int component, const CZUVIChartValue& value);
    const CZUVIChartValueArray& GetValues() const { return m_arValues; }
    // Room for components up to count without changing the point's values.
    void ReserveValues(int count);
    // Drops every component after the first, also from the animated values.
    void KeepFirstValue();
    CZUVIChartValueArray& GetAnimatedValues() { return m_arAnimatedValues; }

    ZUVIChartFormatSeries* GetOwnFormat() const { return m_pOwnFormat; }
    // Gives the point a format of its own, a copy of the one given.
    void SetOwnFormat(const ZUVIChartFormatSeries& format);
    DWORD_PTR GetUserData() const { return m_dwUserData; }
    // The point's solid in a 3-D chart, rebuilt by every position pass (so a copy has none).
    CZUVIChartShape3D* GetShape3D() const { return m_pShape3D.get(); }
    void SetShape3D(std::unique_ptr<CZUVIChartShape3D> pShape);

    CZUVIRect m_rectScreen;
    CString m_strLabelText;
    BOOL m_bInLegend = TRUE;
    CString m_strLegendText;
    CZUVIRect m_rectLegendKey;
    CZUVIRect m_rectLegendLabel;
    int m_nLabelAngle = -1;
    double m_dblLabelDistance = DBL_MAX;
    BOOL m_bLabelShown = TRUE;
    CZUVIPointsArray m_arScreenPoints;
    CZUVIRect m_rectLabel;
    CZUVIPoint m_ptConnectorStart, m_ptConnectorEnd, m_ptConnectorMiddle;
    int m_nFlag = 0;

private:
    DWORD_PTR m_dwUserData = 0;
    CZUVIChartValueArray m_arValues;
    CZUVIChartValueArray m_arAnimatedValues;
    ZUVIChartFormatSeries* m_pOwnFormat = nullptr;
    CString m_strCategoryName;
    int m_nColorIndex = -1;
    std::unique_ptr<CZUVIChartShape3D> m_pShape3D;
};
