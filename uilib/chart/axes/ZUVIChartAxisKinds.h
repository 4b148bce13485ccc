/*
 * Declares three concrete axes that specialise one shared base class through overrides. The depth
 * axis derives from the horizontal one, so it inherits the category label storage and the
 * value-mode flag, then replaces the range, label and perpendicular-axis lookups. The horizontal
 * axis switches between value and category behaviour through that flag, which inline overrides
 * read directly, so it has to be up to date before they are called.
 */
#pragma once
// The axis kinds of rectangular charts: the horizontal category or value axis, the vertical value
// axis and the depth axis of 3-D charts.

#include "uilib/chart/axes/ZUVIChartAxis.h"

class CZUVIChartAxisX : public CZUVIChartAxis
{
    DECLARE_DYNCREATE(CZUVIChartAxisX)

public:
    CZUVIChartAxisX() = default;
    CZUVIChartAxisX(int axisId, int position, CZUVIChartVisualObject* pChart);

    void Reset() override;
    void ResetScale() override;
    BOOL IsLogScale() const override;
    int GetDimension() const override { return 1; }
    BOOL IsDataBetweenTickMarks() const override;
    BOOL IsValueAxisImpl() const override { return m_bHasXValues; }
    CZUVIChartAxis* GetOppositeAxis() const override;
    CZUVIChartAxis* GetPerpendicularAxis() const override;
    void GetPerpendicularAxes(CZUVIChartAxis*& pFirst, CZUVIChartAxis*& pSecond) const override;
    BOOL CanDisplayDataBetweenTickMarks() const override { return !m_bHasXValues; }
    BOOL CalcDataRange() override;
    int GetMajorIntervalCount(int requested) override;
    void CalcMajorMinorUnits(CZUVIGraphicsManager* pGM, int requested = -1) override;
    void CalcMaxLabelSize(CZUVIGraphicsManager* pGM) override;
    void GetDisplayedLabel(double value, CString& text) override;

    // The label of category index (from 1); names past the 65,536th are not kept.
    void SetCategoryLabel(int index, const CString& label);
    // Counts the stored names, which is kept apart from m_nCategoryCount, so the two numbers need
    // not agree.
    int GetCategoryLabelCount() const { return int(m_arCategoryLabels.GetSize()); }
    int GetCategoryCount() const { return m_nCategoryCount; }

protected:
    void UpdateValueMode();
    void ResetCategoryFields();
    void CalcDateUnits(CZUVIGraphicsManager* pGM, int requested);
    BOOL HasKnownPointDistance() const;

    CArray<CString, const CString&> m_arCategoryLabels;
    int m_nCategoryCount = 0;
    // TRUE makes this a value axis: IsValueAxisImpl returns the flag and
    // CanDisplayDataBetweenTickMarks returns its negation, so here the two answers are opposites.
    BOOL m_bHasXValues = FALSE;
    BOOL m_bValueUnitsForced = FALSE;
};

class CZUVIChartAxisY : public CZUVIChartAxis
{
    DECLARE_DYNCREATE(CZUVIChartAxisY)

public:
    CZUVIChartAxisY() = default;
    CZUVIChartAxisY(int axisId, int position, CZUVIChartVisualObject* pChart);

    void Reset() override;
    BOOL CanDisplayDataBetweenTickMarks() const override { return FALSE; }
    CZUVIChartAxis* GetOppositeAxis() const override;
    CZUVIChartAxis* GetPerpendicularAxis() const override;
    void GetPerpendicularAxes(CZUVIChartAxis*& pFirst, CZUVIChartAxis*& pSecond) const override;
    BOOL CalcDataRange() override;
    int GetMajorIntervalCount(int requested) override;
    int GetMaxIntervalCount() const override;
};

class CZUVIChartAxisZ : public CZUVIChartAxisX
{
    DECLARE_DYNCREATE(CZUVIChartAxisZ)

public:
    CZUVIChartAxisZ() = default;
    CZUVIChartAxisZ(int axisId, int position, CZUVIChartVisualObject* pChart);

    void Reset() override;
    // The empty body keeps the horizontal axis's ResetScale from running on a depth axis.
    void ResetScale() override {}
    BOOL IsAxisVisible() const override;
    // CalcTitleRoom3D tests for 2 to leave the plot unchanged for a depth axis title.
    int GetDimension() const override { return 2; }
    BOOL IsScaleBreakEnabled() const override { return FALSE; }
    // Callers must accept null here; CalcAxisPosition and CalcLabelsRect test the result before
    // using it.
    CZUVIChartAxis* GetOppositeAxis() const override { return nullptr; }
    CZUVIChartAxis* GetPerpendicularAxis() const override;
    BOOL CalcDataRange() override;
    void GetDisplayedLabel(double value, CString& text) override;

    BOOL m_bSeriesNameLabels = TRUE;
};
