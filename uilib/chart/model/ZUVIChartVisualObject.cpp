/*
 * Holds a chart together: it owns the series, the axes and the 3-D diagram, and turns data values
 * into screen points. Series and axes sit in arrays whose slots may be empty, and the slot number
 * serves as series index or axis id, so loops run over slots and test for null. Series changes
 * made while painting are queued and applied later by ApplyPendingSeriesChanges. Theme colours are
 * filled first, then overlaid with the chosen colour set, then passed to the linked legends. Most
 * changes end in SetDirty.
 */
#include "uilib/chart/model/ZUVIChartVisualObject.h"

#include "uilib/chart/renderers/ZUVIBarChartImpl.h"
#include "uilib/chart/axes/ZUVIChartAxisKinds.h"
#include "uilib/chart/axes/ZUVIChartAxisPolar.h"
#include "uilib/chart/engine3d/ZUVIChartDiagram3D.h"
#include "uilib/chart/legend/ZUVIChartLegendVisualObject.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/axes/ZUVIChartTernaryAxis.h"
#include "uilib/core/globals/ZUVIGestures.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVIChartVisualObject, CZUVIBaseVisualObject)

CZUVIChartVisualObject::CZUVIChartVisualObject(CZUVIVisualContainer* pContainer) : CZUVIBaseVisualObject(pContainer)
{
    m_formatChartArea.m_sizePadding = CZUVISize(3., 3.);
    m_formatLegend.m_sizePadding = CZUVISize(10., 10.);
    m_formatTitle.ResetLabel(18.);
    m_formatSelection.m_brFill.Empty();
    // The axes come before anything that can add a series, since AddSeries gives a series without
    // axes its default ones.
    CreateStandardAxes();
    m_pDiagram3D = new CZUVIChartDiagram3D;
    m_pDiagram3D->SetChart(this);
}

CZUVIChartVisualObject::~CZUVIChartVisualObject()
{
    // Unlinking edits the list, so walk a copy.
    const std::vector<CZUVIChartLegendVisualObject*> legends = m_relatedLegends;
    // The legends are unlinked while the chart is still whole, so none of them keeps a pointer to
    // it.
    for (CZUVIChartLegendVisualObject* pLegend : legends)
        pLegend->RemoveRelatedChart(this, FALSE);
    // This also resets the scales of the axes, so it has to run before the axes are deleted below.
    RemoveSeries(-1);
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
        delete m_arAxes[i];
    m_arAxes.RemoveAll();
    DestroyDiagram3D();
}

// Fills the slots so that the slot number equals the axis id, which GetChartAxis and the fixed ids
// 0 to 4 used throughout rely on. Slot 5 gets no axis and stays null, so loops over m_arAxes must
// test each entry. Ids from 11 on are left for added axes, see GetFreeAxisId.
void CZUVIChartVisualObject::CreateStandardAxes()
{
    // The size is set first because the lines below write straight into the slots, up to 10.
    m_arAxes.SetSize(StandardAxisCount);
    m_arAxes[0] = new CZUVIChartAxisY(0, CZUVIChartAxis::PositionLeft, this);
    m_arAxes[1] = new CZUVIChartAxisY(1, CZUVIChartAxis::PositionRight, this);
    m_arAxes[2] = new CZUVIChartAxisX(2, CZUVIChartAxis::PositionBottom, this);
    m_arAxes[3] = new CZUVIChartAxisX(3, CZUVIChartAxis::PositionTop, this);
    m_arAxes[4] = new CZUVIChartAxisZ(4, CZUVIChartAxis::PositionDepth, this);
    m_arAxes[6] = new CZUVIChartAxisPolarY(6, CZUVIChartAxis::PositionLeft, this);
    m_arAxes[7] = new CZUVIChartAxisPolarX(7, CZUVIChartAxis::PositionBottom, this);
    m_arAxes[8] = new CZUVIChartTernaryAxis(8, CZUVIChartTernaryAxis::ComponentA, this);
    m_arAxes[9] = new CZUVIChartTernaryAxis(9, CZUVIChartTernaryAxis::ComponentB, this);
    m_arAxes[10] = new CZUVIChartTernaryAxis(10, CZUVIChartTernaryAxis::ComponentC, this);
}

void CZUVIChartVisualObject::DestroyDiagram3D()
{
    delete m_pDiagram3D;
    // Set to null because the other methods test this pointer before they use the diagram.
    m_pDiagram3D = nullptr;
}

BOOL CZUVIChartVisualObject::IsChart3DCategory(int category)
{
    return category == 21 || category == 22 || category == 23 || category == 24 || category == 25 || category == 29;
}

// Overlaps with the 3-D list: 22 and 29 are in both, while 9 and 28 are here alone. The two tests
// therefore have to be asked separately.
BOOL CZUVIChartVisualObject::IsHorizontalBarCategory(int category)
{
    return category == 9 || category == 22 || category == 28 || category == 29;
}

// The order of the tests decides. Category 25 is also a 3-D one, so it must be accepted before the
// 3-D test turns it down. Without m_bPlotFilled, category 9 gives TRUE, while 5, 18 and 26 give
// FALSE.
BOOL CZUVIChartVisualObject::IsPlotAreaFilled() const
{
    if (m_bPlotFilled || m_nCategory == 25)
        return TRUE;
    if (IsChart3D() || (m_nCategory >= 2 && m_nCategory <= 7) || (m_nCategory >= 16 && m_nCategory <= 20) ||
        m_nCategory == 26)
        return FALSE;
    return TRUE;
}

// Tells whether the series share one depth instead of standing in rows along the Z axis.
// GetScreenPointFromValues uses the answer to choose the depth of a stacked series.
BOOL CZUVIChartVisualObject::IsDepthAxisUnused() const
{
    if (!IsChart3D())
        return TRUE;
    // Mode 1 means unused and mode 2 means used, whatever the series are. Any other mode, or no
    // diagram, leaves the answer to the series below.
    const int mode = m_pDiagram3D != nullptr ? m_pDiagram3D->m_nSeriesDepthMode : 0;
    if (mode == 1 || mode == 2)
        return mode == 1;
    for (int i = 0; i < GetSeriesCount(TRUE); ++i)
    {
        const CZUVIChartSeries* pSeries = GetSeries(i);
        if (pSeries == nullptr || !pSeries->IsVisible())
            continue;
        // The first visible series that matches one of the two tests settles it, so the order of
        // the series matters. One that matches neither, such as an unstacked series of category
        // 21, passes the question to the next, and if none decides the depth axis counts as used.
        if (((pSeries->GetCategory() == 23 || pSeries->GetCategory() == 24) && !pSeries->IsStacked()) ||
            pSeries->GetCategory() == 25)
            return FALSE;
        if (pSeries->IsStacked())
            return TRUE;
    }
    return FALSE;
}

// Moves the whole chart to another category. It does nothing if any series refuses, and the caller
// gets no return value to tell, so compare the category afterwards if it matters.
void CZUVIChartVisualObject::SetChartType(int category, int chartType, BOOL redraw, BOOL resetRanges)
{
    if (category == m_nCategory && chartType == m_nChartType)
        return;
    // All series are asked before the first change, so a refusal leaves the chart exactly as it
    // was.
    for (int i = 0; i < GetSeriesCount(TRUE); ++i)
    {
        const CZUVIChartSeries* pSeries = GetSeries(i);
        if (pSeries != nullptr && !pSeries->CanChangeCategory(category))
            return;
    }
    // Zoom is undone before m_nCategory changes, because UnZoom takes a different path for 3-D and
    // flat charts and must clear the state of the kind that was zoomed.
    UnZoom(FALSE);
    // Kept because leaving a horizontal bar category needs a turn too: going from 9 to another
    // flat category such as 2 has to bring the X axis back to horizontal.
    const int previous = m_nCategory;
    m_nCategory = category;
    m_nChartType = chartType;
    m_nSeriesColorCount = 0;
    if (resetRanges)
        ResetAxesFixedRanges(FALSE);
    // Effects belong to the kind of chart they were made for.
    ClearChartEffects();
    // Long data keeps its series as they are: they hold numbers only.
    if (category != 14)
    {
        for (int i = 0; i < GetSeriesCount(TRUE); ++i)
        {
            if (CZUVIChartSeries* pSeries = GetSeries(i))
                pSeries->ChangeCategory(category, chartType, FALSE);
        }
    }
    // The series turn the axes only when there are any; a chart filled later draws its bars the
    // same way.
    if (IsHorizontalBarCategory(category) || IsHorizontalBarCategory(previous))
        TurnAxesForCategory(category);
    // Runs after ChangeCategory, since a series may take one colour or one per point in its new
    // category. It also restores the count set to zero above.
    UpdateSeriesColorIndexes(FALSE);
    if (category != 12)
        RecalcSeriesRanges(FALSE);
    if (redraw)
        SetDirty(TRUE, TRUE);
}

void CZUVIChartVisualObject::SetDiagramDepth(double depth)
{
    if (m_pDiagram3D != nullptr)
        m_pDiagram3D->SetDepthRatio(m_pDiagram3D->DepthOfRows(depth));
}

// HasAxes needs a visible series that uses axes, so an empty chart shows no table either.
BOOL CZUVIChartVisualObject::CanShowDataTable() const
{
    if (IsThumbnailMode() || !HasAxes() || IsChart3D() || m_nCategory == 13 || m_nCategory == 16 || m_nCategory == 20)
        return FALSE;
    // The table's columns stand under a horizontal X axis.
    const CZUVIChartAxis* pPrimaryX = GetChartAxis(2);
    return pPrimaryX != nullptr && pPrimaryX->IsAxisVisible() && !pPrimaryX->m_bDataTableExcluded &&
           !pPrimaryX->IsVertical();
}

// Both flags are overwritten, so a caller that wants to change one has to pass the current value
// of the other.
void CZUVIChartVisualObject::ShowAxis(int id, BOOL visible, BOOL alwaysVisible)
{
    CZUVIChartAxis* pAxis = GetChartAxis(id);
    if (pAxis == nullptr)
        return;
    pAxis->m_bVisible = visible;
    pAxis->m_bAlwaysVisible = alwaysVisible;
    SetDirty(TRUE, FALSE);
}

// Frees the axes from fixed ranges. With onlyZoomed, an axis is touched only if its zoom is
// enabled and it has a saved state, so ranges fixed on other axes survive.
void CZUVIChartVisualObject::ResetAxesFixedRanges(BOOL recalc, BOOL onlyZoomed)
{
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
    {
        CZUVIChartAxis* pAxis = m_arAxes[i];
        if (pAxis != nullptr && (!onlyZoomed || (pAxis->IsZoomEnabled() && pAxis->HasSavedState())))
            pAxis->ClearFixedRange();
    }
    SetDirty(TRUE, FALSE);
    // SetChartType leaves here, because it still has series to convert and recalculates the ranges
    // itself afterwards.
    if (!recalc)
        return;
    RecalcSeriesRanges(FALSE);
    Redraw();
}

void CZUVIChartVisualObject::ResetAxesScales()
{
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
    {
        if (m_arAxes[i] != nullptr)
            m_arAxes[i]->ResetScale();
    }
}

void CZUVIChartVisualObject::RecalcAxisRange(CZUVIChartAxis* pAxis)
{
    if (pAxis != nullptr)
        pAxis->CalcDataRange();
}

// Series in long data mode are skipped unless refreshLongData is set, so a caller that has changed
// long data must pass TRUE or their old limits stay.
void CZUVIChartVisualObject::RecalcSeriesRanges(BOOL refreshLongData)
{
    for (int i = 0; i < GetSeriesCount(TRUE); ++i)
    {
        CZUVIChartSeries* pSeries = GetSeries(i);
        if (pSeries != nullptr && (refreshLongData || !pSeries->IsLongDataMode()))
            pSeries->RecalcMinMaxValues();
    }
}

// Returns FALSE in one case only: a flat chart with zooming disabled. A 3-D chart does not look at
// m_bZoomEnabled and resets the zoom factor and scroll offset of its diagram instead.
BOOL CZUVIChartVisualObject::UnZoom(BOOL redraw)
{
    if (IsChart3D())
    {
        if (m_pDiagram3D != nullptr)
        {
            m_pDiagram3D->SetZoom(1.);
            m_pDiagram3D->SetScrollOffset(CZUVIPoint());
        }
    }
    else
    {
        if (!m_bZoomEnabled)
            return FALSE;
        for (int i = 0; i < m_arAxes.GetSize(); ++i)
        {
            // An axis whose scale has not been computed yet is passed over.
            if (m_arAxes[i] != nullptr && m_arAxes[i]->IsScaleComputed())
                m_arAxes[i]->UnZoom();
        }
        RecalcSeriesRanges(FALSE);
    }
    SetDirty(TRUE, redraw);
    return TRUE;
}

// Turns each axis by a quarter. With turnSeriesGradients the series are told as well;
// TurnAxesForCategory passes FALSE and so leaves them alone.
void CZUVIChartVisualObject::FlipAxesOrientation(BOOL turnSeriesGradients)
{
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
    {
        // A 3-D chart turns only axes 0, 2 and 4. The secondary, polar, ternary and added axes
        // keep their direction there.
        if (m_arAxes[i] != nullptr && (!IsChart3D() || i == 0 || i == 2 || i == 4))
            m_arAxes[i]->FlipOrientation();
    }
    FollowXAxisIn3D();
    if (!turnSeriesGradients)
        return;
    for (int i = 0; i < GetSeriesCount(TRUE); ++i)
    {
        if (CZUVIChartSeries* pSeries = GetSeries(i, FALSE))
            pSeries->OnFlipAxesOrientation();
    }
}

// Horizontal bars need a vertical X axis, other categories a horizontal one. It is harmless to
// call twice, because the flip depends on how axis 2 stands at the moment and the settings that
// follow are absolute.
void CZUVIChartVisualObject::TurnAxesForCategory(int category)
{
    const BOOL horizontalBars = IsHorizontalBarCategory(category);
    // Turned the way the bars' own turn does it, so extra axes turn with the primary ones.
    const CZUVIChartAxis* pX = GetChartAxis(2);
    // True when X points the wrong way. For category 9 with X still horizontal both sides are true
    // and the axes flip; with X already vertical the left side is false and nothing happens.
    if (pX != nullptr && !pX->IsVertical() == !!horizontalBars)
        FlipAxesOrientation(FALSE);
    // Set outright because a flip only reverses what is there: a secondary axis that stood
    // differently from its primary, or that a 3-D chart did not flip, would end up wrong.
    for (int id : {2, 3})
    {
        if (CZUVIChartAxis* pAxis = GetChartAxis(id))
            pAxis->SetVertical(horizontalBars);
    }
    for (int id : {0, 1})
    {
        if (CZUVIChartAxis* pAxis = GetChartAxis(id))
            pAxis->SetVertical(!horizontalBars);
    }
    // Repeated here because the flip above, which also does this, may not have run, and the
    // direction of axis 2 has been set since.
    FollowXAxisIn3D();
}

void CZUVIChartVisualObject::FollowXAxisIn3D()
{
    const CZUVIChartAxis* pX = GetChartAxis(2);
    if (m_pDiagram3D != nullptr && pX != nullptr)
        m_pDiagram3D->SetXAxisHorizontal(!pX->IsVertical());
}

namespace
{
// A 3-D wipe cannot clip the picture, so the points placed by their index slide in from the axis start.
double WipedIndexPosition(BOOL chart3D, const CZUVIChartAxis& xAxis, const CZUVIChartSeries& series, double x)
{
    const int style = series.GetAnimationStyle();
    if (!chart3D || !series.IsAnimating() || !CZUVIChartSeries::IsWipeAnimation(style))
        return x;
    // Scales the position by the progress but never goes before the axis start. With a start of 1,
    // a point at 4 stands at 1 while progress is .1 (.4 is below the start), at 2 when it is .5,
    // and at 4 at the end.
    return std::max(xAxis.GetMinDisplayedValue(), series.GetAnimationProgress() * x);
}
}  // namespace

// Turns one data point into screen coordinates. In values, entry 0 is Y, entry 1 is X and entry 2
// is Z. If the series or one of its X and Y axes is absent, the point stays at its default and
// empty stays FALSE, so FALSE alone does not prove that a position was computed.
void CZUVIChartVisualObject::GetScreenPointFromValues(CZUVIPoint& point, const CZUVIChartValueArray& values, int index,
                                                      BOOL& empty, const CZUVIChartSeries* pSeries) const
{
    point = CZUVIPoint();
    empty = FALSE;
    const CZUVIChartAxis* pX = pSeries != nullptr ? pSeries->GetAxis(0) : nullptr;
    const CZUVIChartAxis* pY = pSeries != nullptr ? pSeries->GetAxis(1) : nullptr;
    if (pX == nullptr || pY == nullptr)
        return;
    const CZUVIChartValue y = GetChartValueAt(values, 0);
    // A missing Y ends the work with empty set, unless the series treats missing values as zero;
    // then the point is placed like any other.
    if (y.IsEmpty() && pSeries->GetEmptyPointMode() != CZUVIChartSeries::EmptyAsZero)
    {
        empty = TRUE;
        return;
    }
    const CZUVIChartValue xValue = GetChartValueAt(values, 1);
    double x = xValue.GetValue();
    // A point without an X value is placed by its index. The third point, index 2, stands at 2 on
    // an indexed axis and at 3 on others, which count from 1.
    if (xValue.IsEmpty())
        x = WipedIndexPosition(IsChart3D(), *pX, *pSeries, pX->IsIndexedMode() ? index : index + 1.);
    const double yValue = ClampToFixedBounds3D(*pY, y.GetValue());
    // With a vertical X axis the roles swap: the X value gives the vertical screen position and
    // the Y value the horizontal one.
    point.y = pX->IsVertical() ? pX->PointFromValue(x) : pY->PointFromValue(yValue);
    point.x = pX->IsVertical() ? pY->PointFromValue(yValue) : pX->PointFromValue(x);
    const CZUVIChartAxis* pZ = pSeries->GetAxis(2);
    if (!IsChart3D() || pZ == nullptr)
        return;
    const CZUVIChartValue zValue = GetChartValueAt(values, 2);
    double z = zValue.GetValue();
    if (zValue.IsEmpty())
    {
        // Without a Z value the series picks its own row, counted from 1. Stacked series share the
        // row of their stack group if the depth axis is in use; otherwise the series index counts,
        // so index 2 stands at depth 3.
        const double depth = !IsDepthAxisUnused() && pSeries->IsStacked() ? double(pSeries->GetStackGroup())
                                                                          : double(FindSeries(pSeries));
        z = depth + 1.;
    }
    point.z = pZ->PointFromValue(z);
}

// Keeps a value inside the axis bounds in 3-D charts, and only for axes that ask for it. Each end
// is held only if it is fixed: with a fixed range of 0 to 100, 120 becomes 100, but with just the
// minimum fixed at 0, 120 stays and -5 becomes 0.
double CZUVIChartVisualObject::ClampToFixedBounds3D(const CZUVIChartAxis& axis, double value) const
{
    if (!IsChart3D() || !axis.m_bClampToFixedBounds3D)
        return value;
    if ((axis.IsFixedDisplayRange() || axis.IsFixedMinimumDisplayValue()) && value < axis.GetMinDisplayedValue())
        value = axis.GetMinDisplayedValue();
    if ((axis.IsFixedDisplayRange() || axis.IsFixedMaximumDisplayValue()) && value > axis.GetMaxDisplayedValue())
        value = axis.GetMaxDisplayedValue();
    return value;
}

// Can create a series as a side effect. With create set, an empty or missing slot gets a new
// series of the chart's current type. Without it that still happens for index 0 while the chart
// holds no series at all, so a chart can be filled through GetSeries(0). Use the const overload
// for a pure lookup.
CZUVIChartSeries* CZUVIChartVisualObject::GetSeries(int index, BOOL create)
{
    if (index < 0)
        return nullptr;
    if (index < m_arData.GetSize())
    {
        if (auto* pSeries = DYNAMIC_DOWNCAST(CZUVIChartSeries, m_arData[index]))
            return pSeries;
    }
    if (!create && !(index == 0 && GetSeriesCount() == 0))
        return nullptr;
    CZUVIChartSeries* pSeries = CreateSeries(m_nCategory, m_nChartType);
    // While the chart is painting, AddSeries only queues the series, so the pointer returned here
    // is valid before the slot holds it.
    AddSeries(pSeries, index);
    return pSeries;
}

const CZUVIChartSeries* CZUVIChartVisualObject::GetSeries(int index) const
{
    if (index < 0 || index >= m_arData.GetSize())
        return nullptr;
    return DYNAMIC_DOWNCAST(CZUVIChartSeries, m_arData[index]);
}

// With all set this counts slots, empty ones included, and is the right bound for an index loop.
// Otherwise it counts real series: slots {A, empty, B} give 3 and 2.
int CZUVIChartVisualObject::GetSeriesCount(BOOL all) const
{
    if (all)
        return int(m_arData.GetSize());
    int count = 0;
    for (int i = 0; i < m_arData.GetSize(); ++i)
        count += GetSeries(i) != nullptr ? 1 : 0;
    return count;
}

// Counts visible series that have a renderer, limited to pRendererClass and classes derived from
// it if one is given.
int CZUVIChartVisualObject::GetRenderedSeriesCount(CRuntimeClass* pRendererClass)
{
    int count = 0;
    for (int i = 0; i < m_arData.GetSize(); ++i)
    {
        CZUVIChartSeries* pSeries = GetSeries(i);
        CZUVIBaseChartImpl* pImpl = pSeries != nullptr && pSeries->IsVisible() ? pSeries->GetChartImpl() : nullptr;
        count += pImpl != nullptr && (pRendererClass == nullptr || pImpl->IsKindOf(pRendererClass)) ? 1 : 0;
    }
    return count;
}

int CZUVIChartVisualObject::GetVisibleSeriesCount() const
{
    int count = 0;
    for (int i = 0; i < m_arData.GetSize(); ++i)
    {
        const CZUVIChartSeries* pSeries = GetSeries(i);
        count += pSeries != nullptr && pSeries->IsVisible() && pSeries->UsesAxes() ? 1 : 0;
    }
    return count;
}

// Gives the slot number, or with visibleOnly the rank among visible series. For slots {hidden A,
// empty, visible B}, B is 2 in the first case and 0 in the second. A hidden series has no rank and
// gives -1.
int CZUVIChartVisualObject::FindSeries(const CZUVIChartSeries* pSeries, BOOL visibleOnly) const
{
    if (pSeries == nullptr || (visibleOnly && !pSeries->IsVisible()))
        return -1;
    int visibleIndex = 0;
    for (int i = 0; i < m_arData.GetSize(); ++i)
    {
        const CZUVIChartSeries* pAt = GetSeries(i);
        if (pAt == pSeries)
            return visibleOnly ? visibleIndex : i;
        if (pAt != nullptr && pAt->IsVisible())
            ++visibleIndex;
    }
    return -1;
}

// Makes a series with the chart's label and marker defaults but does not put it into the chart.
// The caller owns it until it is handed to AddSeries.
CZUVIChartSeries* CZUVIChartVisualObject::CreateSeries(int category, int chartType)
{
    CZUVIChartSeries* pSeries = CreateChartSeriesOfCategory(this, category, chartType);
    pSeries->SetDataLabelsShown(m_defaultDataLabels.m_bShown);
    if (m_defaultDataLabels.m_bShown)
    {
        pSeries->SetDataLabelBorder(m_defaultDataLabels.m_bBorder);
        pSeries->SetDataLabelConnectorLine(m_defaultDataLabels.m_bConnector);
        // An angle of -1 stands for "not set", so the series keeps its own.
        if (m_defaultDataLabels.m_dblAngle != -1.)
            pSeries->SetDataLabelAngle(m_defaultDataLabels.m_dblAngle);
    }
    if (category != 20)
        pSeries->SetMarkerOptions(m_defaultMarkers);
    return pSeries;
}

namespace
{
// The legends' cells point at series: when a series goes they are dropped at once, not at the next
// rebuild, and a new series shows at the next one.
void DropChartLegendEntries(const std::vector<CZUVIChartLegendVisualObject*>& legends)
{
    for (CZUVIChartLegendVisualObject* pLegend : legends)
    {
        pLegend->RemoveAllEntries();
        pLegend->InvalidateContent(FALSE);
    }
}
}  // namespace

// Takes ownership of the series and returns its slot. A negative index means any free slot, while
// an index in use replaces the series there. Appends to the queue instead while painting.
int CZUVIChartVisualObject::AddSeries(CZUVIChartSeries* pSeries, int index)
{
    if (pSeries == nullptr)
        return -1;
    // A series the chart holds already keeps its entry: storing it again would delete it or own it twice.
    for (int i = 0; i < m_arData.GetSize(); ++i)
    {
        if (m_arData[i] == pSeries)
            return i;
    }
    if (m_nPaintDepth > 0)
    {
        // Foretells the slot as if each queued addition went to the end: with 3 slots and one
        // addition waiting, the next one reports 4.
        const int added =
            int(std::count_if(m_pendingSeriesChanges.begin(), m_pendingSeriesChanges.end(),
                              [](const PendingSeriesChange& change) { return change.pAdded != nullptr; }));
        // The queue owns the series until ApplyPendingSeriesChanges hands it on, so it is freed
        // even if the chart goes away first.
        m_pendingSeriesChanges.push_back({std::unique_ptr<CZUVIChartSeries>(pSeries), index, FALSE});
        SetDirty(TRUE, FALSE);
        return index >= 0 ? index : int(m_arData.GetSize()) + added;
    }
    pSeries->SetChart(this);
    pSeries->SetParentVisual(this);
    // Axes chosen by the caller before adding are kept; the X axis alone decides whether the
    // series counts as having any.
    if (pSeries->GetAxis(0) == nullptr)
        pSeries->SetDefaultAxes(TRUE);
    if (index < 0)
    {
        // The first empty slot is reused before the array grows: {A, empty, B} puts the new series
        // at 1.
        index = int(m_arData.GetSize());
        for (int i = 0; i < m_arData.GetSize(); ++i)
        {
            if (m_arData[i] == nullptr)
            {
                index = i;
                break;
            }
        }
    }
    // An index beyond the end leaves empty slots in between: index 5 in a chart with 2 slots
    // leaves 2, 3 and 4 empty.
    if (index >= m_arData.GetSize())
        m_arData.SetSize(index + 1);
    // The old series of this slot is destroyed here, so pointers to it must not be used after a
    // replacement.
    delete m_arData[index];
    m_arData[index] = pSeries;
    DropChartLegendEntries(m_relatedLegends);
    // A series coloured per point takes as many colours as it has points, so the numbering is done
    // anew. Any other takes just the next one: after two plain series the third gets colour 2.
    if (pSeries->IsPerPointPalette())
    {
        UpdateSeriesColorIndexes(FALSE);
    }
    else
    {
        pSeries->SetColorIndex(std::max(m_nSeriesColorCount, 0));
        ++m_nSeriesColorCount;
    }
    SetDirty(TRUE, FALSE);
    return index;
}

// Index -1 removes all series. With shift the later series move down by one; without it the slot
// is left empty, so the indexes others hold stay right. The remaining series keep their colour
// numbers until UpdateSeriesColorIndexes runs.
void CZUVIChartVisualObject::RemoveSeries(int index, BOOL shift)
{
    if (m_nPaintDepth > 0)
    {
        // A change without a series marks a removal; that is how ApplyPendingSeriesChanges tells
        // the two kinds apart.
        m_pendingSeriesChanges.push_back({nullptr, index, shift});
        SetDirty(TRUE, FALSE);
        return;
    }
    if (index == -1)
    {
        for (int i = 0; i < m_arData.GetSize(); ++i)
            delete m_arData[i];
        m_arData.RemoveAll();
        m_nSeriesColorCount = 0;
    }
    else if (index >= 0 && index < m_arData.GetSize())
    {
        delete m_arData[index];
        if (shift)
            m_arData.RemoveAt(index);
        else
            m_arData[index] = nullptr;
    }
    DropChartLegendEntries(m_relatedLegends);
    ResetAxesScales();
    SetDirty(TRUE, FALSE);
}

// Carries out the queued changes in the order they were made, which matters because each index
// refers to the array as the earlier ones left it. Call it once m_nPaintDepth is back to zero, or
// AddSeries and RemoveSeries will queue them all again.
void CZUVIChartVisualObject::ApplyPendingSeriesChanges()
{
    if (m_pendingSeriesChanges.empty())
        return;
    std::vector<PendingSeriesChange> changes;
    // Swapped out first, so a change queued during the loop goes into the member and not into the
    // list being walked.
    changes.swap(m_pendingSeriesChanges);
    for (PendingSeriesChange& change : changes)
    {
        if (change.pAdded != nullptr)
            AddSeries(change.pAdded.release(), change.index);
        else
            RemoveSeries(change.index, change.shift);
    }
    Invalidate();
}

// Numbers the colours from 0 across all series and returns the number of series, not of colours. A
// plain series, one coloured per point with 3 points, and another plain one start at 0, 1 and 4;
// the points in the middle get 1, 2 and 3, and the count ends at 5.
int CZUVIChartVisualObject::UpdateSeriesColorIndexes(BOOL redraw)
{
    int running = 0;
    for (int i = 0; i < m_arData.GetSize(); ++i)
    {
        CZUVIChartSeries* pSeries = GetSeries(i);
        if (pSeries == nullptr)
            continue;
        pSeries->SetColorIndex(std::max(running, 0));
        if (pSeries->IsPerPointPalette())
        {
            const int count = pSeries->GetDataPointCount();
            for (int point = 0; point < count; ++point)
            {
                if (CZUVIChartDataPoint* pPoint = pSeries->GetDataPointAt(point))
                    pPoint->SetColorIndex(running + point);
            }
            // A per-point series without points still uses up one colour, so it does not share its
            // number with the next series.
            running += std::max(count, 1);
        }
        else
        {
            ++running;
        }
        // A series with its own title and cell numbers its points from the first colour again.
        if (pSeries->IsLegendPerPoint())
            running = 0;
    }
    m_nSeriesColorCount = running;
    m_bColorIndexesStale = FALSE;
    if (redraw)
        Redraw();
    return GetSeriesCount();
}

CZUVIChartAxis* CZUVIChartVisualObject::GetChartAxis(int id) const
{
    return id >= 0 && id < m_arAxes.GetSize() ? m_arAxes[id] : nullptr;
}

// Returns axis 2 if it lies in the wanted direction and axis 0 otherwise, without checking axis 0
// itself. This relies on the two being at right angles, as TurnAxesForCategory leaves them.
CZUVIChartAxis* CZUVIChartVisualObject::GetPrimaryAxis(BOOL horizontal) const
{
    CZUVIChartAxis* pX = GetChartAxis(2);
    return pX != nullptr && !pX->IsVertical() == !!horizontal ? pX : GetChartAxis(0);
}

CZUVIChartAxis* CZUVIChartVisualObject::GetSecondaryAxis(BOOL horizontal) const
{
    CZUVIChartAxis* pX = GetChartAxis(3);
    return pX != nullptr && !pX->IsVertical() == !!horizontal ? pX : GetChartAxis(1);
}

// Finds an id for an added axis, never below 11, so the standard ids stay reserved, the unused 5
// included. With 11 and 13 taken it gives 12; with 11 and 12 taken and no gap it gives 13.
int CZUVIChartVisualObject::GetFreeAxisId() const
{
    constexpr int firstCustom = 11;
    if (m_arAxes.IsEmpty())
        return firstCustom;
    for (int i = firstCustom; i < m_arAxes.GetSize(); ++i)
    {
        if (m_arAxes[i] == nullptr)
            return i;
    }
    int largest = -1;
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
    {
        if (m_arAxes[i] != nullptr)
            largest = std::max(largest, m_arAxes[i]->GetAxisId());
    }
    return std::max(largest + 1, firstCustom);
}

// On success the chart owns the axis and deletes it in its destructor. On -1 nothing was stored
// and the axis still belongs to the caller, although an id may already have been written into it.
int CZUVIChartVisualObject::AddAxis(CZUVIChartAxis* pAxis)
{
    if (pAxis == nullptr)
        return -1;
    if (pAxis->GetAxisId() == -1)
        pAxis->SetAxisId(GetFreeAxisId());
    const int id = pAxis->GetAxisId();
    // An occupied id is refused rather than replaced, since series may point at the axis there.
    // Adding the same axis again is allowed.
    if (id < 0 || id > MaxAxisId || (id < m_arAxes.GetSize() && m_arAxes[id] != nullptr && m_arAxes[id] != pAxis))
        return -1;
    pAxis->SetChart(this);
    pAxis->SetThumbnailMode(m_pThumbnailOwner);
    if (id >= m_arAxes.GetSize())
        m_arAxes.SetSize(id + 1);
    m_arAxes[id] = pAxis;
    return id;
}

void CZUVIChartVisualObject::SetThumbnailMode(const CObject* pOwner, UINT flags)
{
    // The flags are stored before the early return, so they can change while the owner stays the
    // same.
    m_nThumbnailFlags = flags;
    if (pOwner == m_pThumbnailOwner)
        return;
    m_pThumbnailOwner = pOwner;
    m_formatTitle.SetThumbnailOwner(pOwner);
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
    {
        if (m_arAxes[i] != nullptr)
            m_arAxes[i]->SetThumbnailMode(pOwner);
    }
    for (const auto& pObject : m_chartObjects)
        pObject->SetThumbnailMode(pOwner);
    if (m_pDiagram3D != nullptr)
        m_pDiagram3D->m_sizeLabelMargins = CZUVISize();
    SetDirty(TRUE, FALSE);
}

// Asks the series, not m_arAxes: the standard axes exist from the start, yet a chart without a
// visible series that uses them answers FALSE.
BOOL CZUVIChartVisualObject::HasAxes() const
{
    for (int i = 0; i < m_arData.GetSize(); ++i)
    {
        const CZUVIChartSeries* pSeries = GetSeries(i);
        if (pSeries != nullptr && pSeries->IsVisible() && pSeries->UsesAxes())
            return TRUE;
    }
    return FALSE;
}

// The order counts: the built-in colours are filled first, then the opacity is put back on them,
// and the chosen colour set is laid on top last.
void CZUVIChartVisualObject::SetChartTheme(int themeId, BOOL fromVisualManager)
{
    m_Theme.SetVisualManagerTheme(fromVisualManager);
    m_Theme.FillChartThemeColors(themeId);
    m_Theme.SetOpacity(m_dblOpacity);
    ApplyColorTheme();
}

void CZUVIChartVisualObject::SetOpacity(double opacity)
{
    m_dblOpacity = std::clamp(opacity, 0., 1.);
    m_Theme.SetOpacity(m_dblOpacity);
}

// Lays the chosen colour set over the theme. With no valid choice, such as -1, the theme's own
// colours stand, but the legends are still told.
void CZUVIChartVisualObject::ApplyColorTheme()
{
    if (!m_formatDataTable.m_bKeepCellBrush)
        m_formatDataTable.m_brCell.Empty();
    if (m_nColorTheme >= 0 && m_nColorTheme < m_arColorThemes.GetSize())
        m_Theme.GetColors().CopyFrom(m_arColorThemes[m_nColorTheme], TRUE, FALSE);
    UpdateRelatedLegends();
}

void CZUVIChartVisualObject::AddRelatedLegend(CZUVIChartLegendVisualObject* pLegend)
{
    if (pLegend != nullptr &&
        std::find(m_relatedLegends.begin(), m_relatedLegends.end(), pLegend) == m_relatedLegends.end())
        m_relatedLegends.push_back(pLegend);
}

void CZUVIChartVisualObject::RemoveRelatedLegend(CZUVIChartLegendVisualObject* pLegend)
{
    const auto it = std::find(m_relatedLegends.begin(), m_relatedLegends.end(), pLegend);
    if (it == m_relatedLegends.end())
        return;
    m_relatedLegends.erase(it);
    SetDirty();
}

void CZUVIChartVisualObject::UpdateRelatedLegends()
{
    for (CZUVIChartLegendVisualObject* pLegend : m_relatedLegends)
    {
        pLegend->InvalidateContent(FALSE);
        // A legend shared by several charts takes its colours from the first one only; otherwise
        // the last chart to change would recolour it.
        if (pLegend->GetRelatedChart(0) != this)
            continue;
        pLegend->ApplyChartColors(TRUE, this);
        pLegend->SetDirty(TRUE, TRUE);
    }
}

CZUVISize CZUVIChartVisualObject::OnCalcLegendObjectKeySize(CZUVIChartSeries* pSeries,
                                                            const ZUVIChartLegendCellFormat& format)
{
    CZUVIBaseChartImpl* pImpl = pSeries != nullptr ? pSeries->GetChartImpl() : nullptr;
    return pImpl == nullptr ? CZUVISize() : pImpl->GetLegendEntryKeySize(format);
}

CZUVISize CZUVIChartVisualObject::OnCalcLegendObjectTextSize(CZUVIGraphicsManager* pGM, const CString& text,
                                                             ZUVIChartLegendCellFormat& format)
{
    return OnGetTextSize(pGM, text, format.m_textFormat, format.GetWrapWidth());
}

// Returns TRUE for a valid index even if it is already the current one, and can be used then just
// to redraw.
BOOL CZUVIChartVisualObject::SetColorTheme(int index, BOOL bRedraw)
{
    if (index < 0 || index >= m_arColorThemes.GetSize())
        return FALSE;
    if (index != m_nColorTheme)
    {
        // Edits made to the colours are saved into the set being left, so this has to happen while
        // m_nColorTheme still names it.
        if (IsEditMode())
            UpdateColorTheme();
        // The theme is filled afresh, so that no colour of the previous set shows through where
        // the new one gives none.
        m_Theme.FillChartThemeColors(m_Theme.GetThemeId());
        m_Theme.SetOpacity(m_dblOpacity);
        m_nColorTheme = index;
        ApplyColorTheme();
    }
    if (bRedraw)
        Redraw();
    return TRUE;
}

void CZUVIChartVisualObject::UpdateColorTheme()
{
    if (m_nColorTheme >= 0 && m_nColorTheme < m_arColorThemes.GetSize())
        m_arColorThemes[m_nColorTheme].CopyFrom(m_Theme.GetColors(), FALSE, TRUE);
}

// Appends a copy of one set and returns its index, or -1 when the list is full. A source out of
// range means set 0.
int CZUVIChartVisualObject::AddColorTheme(int sourceIndex)
{
    if (m_arColorThemes.GetSize() >= MaxColorThemes)
        return -1;
    // An empty list first gets a default set to copy from, so the very first call leaves two sets
    // and returns 1.
    if (m_arColorThemes.IsEmpty())
        m_arColorThemes.Add(CZUVIChartThemeColors());
    if (sourceIndex < 0 || sourceIndex >= m_arColorThemes.GetSize())
        sourceIndex = 0;
    // Copied to a local because Add may move the array's storage, which would leave a reference
    // into it dangling.
    const CZUVIChartThemeColors copy = m_arColorThemes[sourceIndex];
    return int(m_arColorThemes.Add(copy));
}

// The current set cannot be removed. Removing one before it lowers the current index, so with 3
// current, removing 1 makes it 2 and the same set stays chosen.
BOOL CZUVIChartVisualObject::RemoveColorTheme(int index)
{
    if (index < 0 || index >= m_arColorThemes.GetSize() || index == m_nColorTheme)
        return FALSE;
    m_arColorThemes.RemoveAt(index);
    if (index < m_nColorTheme)
        --m_nColorTheme;
    return TRUE;
}

void CZUVIChartVisualObject::SetColorThemeCount(int count)
{
    count = std::min(count, MaxColorThemes);
    if (count <= 0 || count == m_arColorThemes.GetSize())
        return;
    const int previous = int(m_arColorThemes.GetSize());
    m_arColorThemes.SetSize(count);
    for (int i = previous; i < count; ++i)
        m_arColorThemes[i] = CZUVIChartThemeColors();
    // The chosen set was cut off, so none is chosen now. The colours already laid over the theme
    // stay until it is filled again.
    if (m_nColorTheme >= count)
        m_nColorTheme = -1;
}

COLORREF CZUVIChartVisualObject::GetColorAtPoint(const CZUVIPoint&, int kind)
{
    const CZUVIChartThemeColors& colors = m_Theme.GetColors();
    switch (kind)
    {
    case 1:
        return colors.PlotFill.GetColor().operator COLORREF();
    case 2:
        return colors.LabelText.GetColor().operator COLORREF();
    case 3:
        return colors.PlotOutline.GetColor().operator COLORREF();
    default:
        return COLORREF(-1);
    }
}

void CZUVIChartVisualObject::OnVisualManagerChanged()
{
    if (!m_Theme.IsVisualManagerTheme())
        return;
    m_Theme.SetBaseColors(CZUVIColor(), CZUVIColor(), CZUVIColor(), CZUVIColor(), CZUVIColor(), .04, FALSE);
    Redraw();
}

// Picks the fill and line brush of one chart element: its own where set, the theme's otherwise.
// The pointers lead into format or into m_Theme and are valid only as long as those are. FALSE
// leaves both untouched.
BOOL CZUVIChartVisualObject::GetElementBrushes(ZUVIChartFormatArea& format, int kind, CZUVIBrush*& pFill,
                                               CZUVIBrush*& pLine)
{
    if (kind < 0 || kind > 7)
        return FALSE;
    pFill = &format.m_brFill;
    pLine = &format.m_outline.m_brLine;
    // Kind 7 has no brushes in the theme, so its own are returned even if empty, and the caller
    // must expect that.
    if (kind == 7)
        return TRUE;
    CZUVIChartThemeColors& c = m_Theme.GetColors();
    // Indexed by kind, so both lists must keep the same order and seven entries each.
    CZUVIBrush* fills[] = {&c.ChartFill,     &c.PlotFill,      &c.TitleFill,    &c.LegendFill,
                           &c.SelectionFill, &c.AxisTitleFill, &c.AxisLabelFill};
    CZUVIBrush* lines[] = {&c.ChartOutline,     &c.PlotOutline,      &c.TitleOutline,    &c.LegendOutline,
                           &c.SelectionOutline, &c.AxisTitleOutline, &c.AxisLabelOutline};
    if (pFill->IsEmpty())
        pFill = fills[kind];
    if (pLine->IsEmpty())
        pLine = lines[kind];
    return TRUE;
}

void CZUVIChartVisualObject::OnScaleRatioChanged(const CZUVISize&)
{
    const CZUVISize& ratio = GetScaleRatio();
    // The 3-D view's label margins only ever grow; they are measured again at the new scale.
    if (IsChart3D() && m_pDiagram3D != nullptr)
        m_pDiagram3D->m_sizeLabelMargins = CZUVISize();
    m_formatTitle.SetScaleRatio(ratio);
    m_formatLegend.SetScaleRatio(ratio);
    m_formatPlotArea.SetScaleRatio(ratio);
    m_formatChartArea.SetScaleRatio(ratio);
    m_formatDataTable.SetScaleRatio(ratio);
    for (int i = 0; i < m_arData.GetSize(); ++i)
    {
        if (CZUVIChartSeries* pSeries = GetSeries(i))
            pSeries->OnScaleRatioChanged(ratio);
    }
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
    {
        if (m_arAxes[i] != nullptr)
            m_arAxes[i]->SetScaleRatio(ratio);
    }
    SetDirty(TRUE, FALSE);
}

BOOL CZUVIChartVisualObject::OnGetGestureConfig(CZUVIGestureConfig& config)
{
    config.SetZoomEnabled(m_bZoomEnabled);
    config.SetPanOptions(m_bScrollEnabled || m_bPanEnabled, 0x1E);
    return TRUE;
}

// A popup window has an owner, which GetWindow finds; a child window has none, so its parent is
// taken. Null before the window exists.
HWND CZUVIChartVisualObject::GetOwnerTarget() const
{
    CWnd* pOwner = GetOwner();
    if (pOwner == nullptr || pOwner->GetSafeHwnd() == nullptr)
        return nullptr;
    HWND hTarget = ::GetWindow(pOwner->GetSafeHwnd(), GW_OWNER);
    return hTarget != nullptr ? hTarget : ::GetParent(pOwner->GetSafeHwnd());
}

// SendMessage waits for the receiver, so the axis pointer passed by the two notifications below is
// alive while it is handled.
LRESULT CZUVIChartVisualObject::SendToOwner(UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND hTarget = GetOwnerTarget();
    return hTarget != nullptr ? ::SendMessage(hTarget, message, wParam, lParam) : 0;
}

void CZUVIChartVisualObject::OnAxisZoomed(CZUVIChartAxis* pAxis)
{
    SendToOwner(RUVO_ON_CHART_AXIS_ZOOMED, WPARAM(GetID()), LPARAM(pAxis));
}

void CZUVIChartVisualObject::OnAxisScrolled(CZUVIChartAxis* pAxis)
{
    SendToOwner(RUVO_ON_CHART_AXIS_SCROLLED, WPARAM(GetID()), LPARAM(pAxis));
}

void CZUVIChartVisualObject::AddChartObject(CZUVIChartObject* pObject)
{
    if (pObject == nullptr)
        return;
    // SetThumbnailMode reaches only the objects present when the owner changes, so a later one is
    // given the state here.
    pObject->SetThumbnailMode(m_pThumbnailOwner);
    m_chartObjects.emplace_back(pObject);
}

void CZUVIChartVisualObject::AddChartEffect(CZUVIChartBaseEffect* pEffect)
{
    if (pEffect != nullptr)
        m_chartEffects.emplace_back(pEffect);
}

void CZUVIChartVisualObject::ClearChartObjects()
{
    m_chartObjects.clear();
}

void CZUVIChartVisualObject::ClearChartEffects()
{
    m_chartEffects.clear();
}

double CZUVIChartVisualObject::GetMaxTickLength() const
{
    double longest = 0.;
    for (const int id : {0, 2, 4})
    {
        if (const CZUVIChartAxis* pAxis = GetChartAxis(id))
            longest = std::max(longest, pAxis->GetMajorTickLength());
    }
    return longest;
}

void CZUVIChartVisualObject::UpdateFormulaSeries()
{
    for (int i = 0; i < GetSeriesCount(TRUE); ++i)
    {
        const CZUVIChartSeries* pSeries = GetSeries(i);
        if (auto* pTrend =
                pSeries != nullptr ? DYNAMIC_DOWNCAST(CZUVIChartTrendFormula, pSeries->GetFormula()) : nullptr)
            pTrend->DropPoints();
    }
}

// TRUE only for categories 28 and 29 with at least two series, when each visible series is drawn
// by a bar renderer that reports its order as flipped. One that does not makes it FALSE; hidden
// ones are not asked.
BOOL CZUVIChartVisualObject::IsSeriesOrderReversed()
{
    if ((m_nCategory != 28 && m_nCategory != 29) || GetSeriesCount() < 2)
        return FALSE;
    for (int i = 0; i < GetSeriesCount(TRUE); ++i)
    {
        CZUVIChartSeries* pSeries = GetSeries(i, FALSE);
        if (pSeries == nullptr || !pSeries->IsVisible())
            continue;
        const auto* pBars = DYNAMIC_DOWNCAST(CZUVIBarChartImpl, pSeries->GetChartImpl());
        if (pBars == nullptr || !pBars->IsSeriesOrderFlipped(pSeries))
            return FALSE;
    }
    return TRUE;
}
