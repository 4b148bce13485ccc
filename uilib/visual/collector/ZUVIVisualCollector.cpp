/*
 * Reads a live visual container into plain description records, one for each object of a known
 * kind. Collection starts at the container, whose scale is set to 1 for the duration, and each
 * object is then passed to the collector for its class. Those collectors first copy the common
 * part, such as name, rectangle and state, and then add their own settings. The flags in m_dwFlags
 * decide whether bulky content such as tags, tree-map entries and image details is recorded too.
 * Objects of an unknown kind are skipped.
 */
#include "uilib/visual/collector/ZUVIVisualCollector.h"

#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/graphics/resources/ZUVIImage.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/visual/diagram/ZUVIDiagramVisualObject.h"
#include "uilib/visual/gauges/base/ZUVIGaugeImpl.h"
#include "uilib/visual/objects/ZUVITagCloud.h"
#include "uilib/visual/objects/ZUVITreeMap.h"
#include "uilib/visual/tiles/ZUVIWinUITiles.h"
#include "uilib/visual/model/ZUVIVisualInfoChart.h"
#include "uilib/visual/model/ZUVIVisualInfoControls.h"
#include "uilib/visual/model/ZUVIVisualInfoMaps.h"

namespace visualcollector
{
using Maps = CZUVIVisualInfoMaps;

// The record of a tree-map entry and, for a group, of everything below it.
Maps::XTreeMapData* TreeMapRecord(const CZUVIBaseTreeMapNode& item, int depth)
{
    // The cast gives null for anything that is not a group, and that is how leaves are told apart.
    // The const_cast is there only because the macro takes a non-const pointer; the entry is not
    // changed.
    const auto* pGroup = DYNAMIC_DOWNCAST(CZUVITreeMapGroup, const_cast<CZUVIBaseTreeMapNode*>(&item));
    if (pGroup == nullptr)
    {
        auto* pNode = new Maps::XTreeMapNode();
        pNode->m_dblValue = item.GetValue();
        pNode->m_strLabel = item.GetLabel();
        return pNode;
    }
    auto* pRecord = new Maps::XTreeMapGroup(depth);
    pRecord->m_strLabel = pGroup->GetLabel();
    // The margins in effect: a group that takes its parent's would otherwise come back with none.
    const CZUVISize margins = pGroup->GetEffectiveMargins();
    pRecord->m_dblMarginHorz = margins.cx;
    pRecord->m_dblMarginVert = margins.cy;
    pRecord->m_brFill = pGroup->GetFillBrush();
    pRecord->m_brText = pGroup->GetCaptionTextBrush();
    pRecord->m_TextFormat = pGroup->GetCaptionTextFormat();
    // Recurses one level deeper for each nested group while keeping the children's order. The
    // map's top entries start at depth 1, so a group inside one of them gets depth 2.
    for (int i = 0; i < pGroup->GetChildCount(); ++i)
        pRecord->m_arNodes.emplace_back(TreeMapRecord(*pGroup->GetChild(i), depth + 1));
    return pRecord;
}
}  // namespace visualcollector

// Prepares the container, collects it and puts it back as it was. A container without a live
// window is collected the same way, only without the redraw messages.
void CZUVIVisualCollector::Collect(CZUVIVisualContainer& container)
{
    CWnd* pWnd = container.GetOwner();
    const BOOL bWindow = pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr;
    // Redrawing is switched off before the scale changes, so that the window does not show the
    // temporary size.
    if (bWindow)
        pWnd->SendMessage(WM_SETREDRAW, FALSE);
    const CZUVISize ratio = container.GetScaleRatio();
    // Rectangles are read at a scale of 1, so the record does not depend on the current zoom. The
    // old ratio is restored before redrawing is switched on again.
    container.SetScaleRatio(CZUVISize(1., 1.));
    CollectContainer(container, m_Info.m_Container);
    container.SetScaleRatio(ratio);
    if (bWindow)
        pWnd->SendMessage(WM_SETREDRAW, TRUE);
}

// Records the container's own settings, then its elements, then its colour themes. Element
// rectangles are stored relative to the container's top left corner.
void CZUVIVisualCollector::CollectContainer(CZUVIVisualContainer& container, CZUVIVisualInfo::XContainer& record)
{
    record.m_bDrawDynamicObjectsOnTop = container.IsDrawDynamicObjectsOnTop();
    const CZUVIRect& rect = container.GetRect();
    record.m_Rect = CRect(rect);
    record.m_brFill = container.GetFillBrush();
    record.m_brOutline = container.GetOutlineBrush();
    record.m_ScrollBars.m_bEnable = container.IsScrollBarsEnabled();
    // The horizontal bar speaks for both: the record has one style and one colour set.
    record.m_ScrollBars.m_nStyle = container.GetScrollBarHorz().GetStyle();
    record.m_ScrollBars.m_Colors = container.GetScrollBarHorz().GetColorTheme();
    // An empty container rectangle gives no usable origin, so the elements then keep their
    // coordinates.
    const double dx = rect.IsRectEmpty() ? 0. : rect.left;
    const double dy = rect.IsRectEmpty() ? 0. : rect.top;
    for (int i = 0; i < container.GetCount(); ++i)
    {
        // Null means that no collector handles the object's kind. It is left out, so record
        // positions can differ from container positions.
        CZUVIVisualInfo::XElement* pElement = CollectElement(*container.GetAt(i));
        if (pElement == nullptr)
            continue;
        // In a container at (100, 50), an object at (130, 70) is recorded at (30, 20). The origin
        // is cut to whole units first, so 100.7 also shifts by 100.
        pElement->m_Rect.OffsetRect(-int(dx), -int(dy));
        record.m_arElements.Add(pElement);
    }
    // Colours and names are added in pairs, so one index fits both arrays.
    for (int i = 0; i < container.GetColorThemeCount(); ++i)
    {
        record.m_arColorThemes.Add(container.GetColorThemeAt(i));
        record.m_arColorThemeNames.Add(container.GetColorThemeName(i));
    }
    record.m_nColorTheme = container.GetColorTheme();
}

// Picks the collector by runtime class. The casts also accept derived classes, so where one tested
// class derives from another, the more specific one must be tested first. The result is newly
// allocated, and the caller takes it over; null means an unknown kind.
CZUVIVisualInfo::XElement* CZUVIVisualCollector::CollectElement(const CZUVIBaseVisualObject& object)
{
    auto* pObject = const_cast<CZUVIBaseVisualObject*>(&object);
    if (const auto* pCloud = DYNAMIC_DOWNCAST(CZUVITagCloud, pObject))
        return CollectTagCloud(*pCloud);
    if (const auto* pMap = DYNAMIC_DOWNCAST(CZUVITreeMap, pObject))
        return CollectTreeMap(*pMap);
    if (const auto* pTiles = DYNAMIC_DOWNCAST(CZUVIWinUITiles, pObject))
        return CollectWinUITiles(*pTiles);
    if (const auto* pHost = DYNAMIC_DOWNCAST(CZUVIWndHostVisualObject, const_cast<CZUVIBaseVisualObject*>(&object)))
        return CollectControl(*pHost);
    if (const auto* pGauge = DYNAMIC_DOWNCAST(CZUVIGaugeImpl, const_cast<CZUVIBaseVisualObject*>(&object)))
        return CollectGauge(*pGauge);
    if (const auto* pItem = DYNAMIC_DOWNCAST(CZUVIDiagramVisualObject, pObject))
        return CollectDiagramItem(*pItem);
    if (const auto* pChart = DYNAMIC_DOWNCAST(CZUVIChartVisualObject, const_cast<CZUVIBaseVisualObject*>(&object)))
        return CollectChart(*pChart);
    return nullptr;
}

CZUVIVisualInfo::XElement* CZUVIVisualCollector::CollectTagCloud(const CZUVITagCloud& cloud)
{
    auto* pElement = new CZUVIVisualInfoMaps::XElementTagCloud();
    CollectBase(cloud, *pElement);
    pElement->m_nSortOrder = cloud.GetSortOrder();
    pElement->m_bSortDescending = cloud.IsSortDescending();
    pElement->m_nMaxWeight = int(cloud.GetMaxWeight());
    pElement->m_dblFontSizeStep = cloud.GetFontSizeStep();
    pElement->m_dblMarginHorz = cloud.GetHorzMargin();
    pElement->m_dblMarginVert = cloud.GetVertMargin();
    pElement->m_TextFormat = cloud.GetTextFormat();
    pElement->m_brFill = cloud.GetFillBrush();
    pElement->m_clrText = cloud.GetTextColor();
    pElement->m_clrTextHighlighted = cloud.GetHighlightedTextColor();
    // Without this flag the element still carries the cloud's settings, only with an empty word
    // list.
    if (!(m_dwFlags & CollectTagCloudTags))
        return pElement;
    for (const CZUVITagCloudElement* pWord : cloud.GetWords())
    {
        // Held by a unique_ptr until it is moved into the list, so a record is not lost if copying
        // a field throws.
        auto pData = std::make_unique<CZUVIVisualInfoMaps::XTagCloudData>();
        pData->m_dblValue = pWord->GetValue();
        pData->m_strLabel = pWord->GetText();
        pData->m_brFill = pWord->GetBackgroundBrush();
        pData->m_clrText = pWord->GetTextColor();
        pData->m_clrTextHighlighted = pWord->GetHighlightedColor();
        pData->m_clrOutline = pWord->GetBorderColor();
        pElement->m_arData.push_back(std::move(pData));
    }
    return pElement;
}

// The map's margins and fill go into the record's root group, so the root is not passed through
// TreeMapRecord; only its children are.
CZUVIVisualInfo::XElement* CZUVIVisualCollector::CollectTreeMap(const CZUVITreeMap& map)
{
    auto* pElement = new CZUVIVisualInfoMaps::XElementTreeMap();
    CollectBase(map, *pElement);
    pElement->m_nLayoutType = map.GetLayoutType();
    pElement->m_Root.m_dblMarginHorz = map.GetMarginHorz();
    pElement->m_Root.m_dblMarginVert = map.GetMarginVert();
    pElement->m_Root.m_brFill = map.GetFillBrush();
    // The same flag also controls CollectImage, so tree-map entries and image details are switched
    // on or off together.
    if (!(m_dwFlags & CollectTreeMapDataAndImages))
        return pElement;
    const CZUVITreeMapGroup& root = map.GetRoot();
    for (int i = 0; i < root.GetChildCount(); ++i)
        pElement->m_Root.m_arNodes.emplace_back(visualcollector::TreeMapRecord(*root.GetChild(i), 1));
    return pElement;
}

// The chart's own colours are the brushes that differ from its built-in theme's.
CZUVIVisualInfo::XElement* CZUVIVisualCollector::CollectChart(const CZUVIChartVisualObject& chart)
{
    auto& object = const_cast<CZUVIChartVisualObject&>(chart);
    auto* pElement = new CZUVIVisualInfoChart::XElementChart();
    CollectBase(chart, *pElement);
    CZUVIChartThemeSet& theme = object.GetThemeSet();
    pElement->m_nCategory = chart.GetCategory();
    pElement->m_nType = chart.GetChartType();
    pElement->m_nTheme = theme.GetThemeId();
    pElement->m_bThemeFromVisualManager = theme.IsVisualManagerTheme();
    // A reference set is built with the same theme id and the same visual manager flag as the
    // chart's, so that what differs from it is the chart's own.
    CZUVIChartThemeSet builtIn(-1);
    builtIn.SetVisualManagerTheme(theme.IsVisualManagerTheme());
    builtIn.FillChartThemeColors(theme.GetThemeId());
    for (int i = 0; i < CZUVIChartThemeColors::BrushCount; ++i)
    {
        // Equal brushes are left at the record's default. A brush set by hand to exactly the
        // theme's value therefore does not count as the chart's own.
        if (!(theme.GetColors().Brush(i) == builtIn.GetColors().Brush(i)))
            pElement->m_Colors.Brush(i) = theme.GetColors().Brush(i);
    }
    for (int i = 0; i < chart.GetColorThemeCount(); ++i)
        pElement->m_arColorThemes.Add(object.GetColorThemeAt(i));
    return pElement;
}

void CZUVIVisualCollector::CollectControlBase(const CZUVIWndHostVisualObject& host, CZUVIVisualInfo::XElement& element)
{
    CollectBase(host, element);
    // The cast is unchecked, so the element must really be a control record although the signature
    // accepts any element. The callers in CollectControl pass only control records.
    static_cast<CZUVIVisualInfoControls::XControlElement&>(element).m_TextFormat = host.GetTextFormat();
}

// Edits and grids get records of their own; every other hosted window falls through to the general
// host record at the end.
CZUVIVisualInfo::XElement* CZUVIVisualCollector::CollectControl(const CZUVIWndHostVisualObject& host)
{
    auto& object = const_cast<CZUVIWndHostVisualObject&>(host);
    // The hosted window's class is named only when it is not the kind's own.
    const auto className = [&object](CRuntimeClass* pDefault)
    {
        CWnd* pWnd = object.GetHostedWnd();
        // The classes are compared for identity, not kinship: a plain CZUVIEdit gives an empty
        // name, while a class derived from it gives its own. An object without a hosted window
        // also gives an empty name.
        return pWnd != nullptr && pWnd->GetRuntimeClass() != pDefault
                   ? CString(pWnd->GetRuntimeClass()->m_lpszClassName)
                   : CString();
    };
    if (auto* pEdit = DYNAMIC_DOWNCAST(CZUVIEditVisualObject, &object))
    {
        auto* pElement = new CZUVIVisualInfoControls::XElementControlEdit();
        CollectControlBase(host, *pElement);
        pElement->m_strControlName = className(RUNTIME_CLASS(CZUVIEdit));
        pElement->m_Colors = pEdit->GetEditColors();
        // What the user typed lives in the window; the object keeps only the text it was given.
        pElement->m_strText = pEdit->GetText();
        // Overwrites the stored text only when a live window exists; otherwise the text taken from
        // the object stands.
        if (CWnd* pWnd = object.GetHostedWnd(); pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr)
            pWnd->GetWindowText(pElement->m_strText);
        pElement->m_arColorThemes.Append(pEdit->GetEditColorThemes());
        return pElement;
    }
    if (auto* pGrid = DYNAMIC_DOWNCAST(CZUVIGridVisualObject, &object))
    {
        auto* pElement = new CZUVIVisualInfoControls::XElementControlGrid();
        CollectControlBase(host, *pElement);
        pElement->m_strControlName = className(RUNTIME_CLASS(CZUVIGridCtrl));
        pElement->m_Colors = pGrid->GetGridColors();
        for (int i = 0; i < pGrid->GetGridColorThemeCount(); ++i)
            pElement->m_arColorThemes.push_back(pGrid->GetGridColorTheme(i));
        return pElement;
    }
    auto* pElement = new CZUVIVisualInfoControls::XElementControlHost();
    CollectControlBase(host, *pElement);
    pElement->m_Colors = host.GetColors();
    pElement->m_arColorThemes.Append(host.GetColorThemes());
    return pElement;
}

// Copies what all kinds share. The rectangle is still in the container's coordinates here;
// CollectContainer shifts it afterwards, so a collector must not do so itself.
void CZUVIVisualCollector::CollectBase(const CZUVIBaseVisualObject& object, CZUVIVisualInfo::XElement& element)
{
    element.m_ID.m_Name = object.GetName();
    element.m_ID.m_Value = object.GetID();
    element.m_Rect = CRect(object.GetRect());
    element.m_bIsVisible = object.IsVisible();
    element.m_bIsEnabled = object.IsEnabled();
    element.m_bIsAutoDestroy = object.IsAutoDestroy();
}

void CZUVIVisualCollector::CollectImage(const CZUVIImage& image, CZUVIVisualInfo::XImage& record)
{
    // With the flag off the record is left untouched, not cleared.
    if (!(m_dwFlags & CollectTreeMapDataAndImages))
        return;
    record.m_ID.m_Value = image.GetResourceID();
    // The resource type may be null, which is stored as an empty string.
    record.m_strResourceType = image.GetResourceType() != nullptr ? image.GetResourceType() : L"";
    record.m_strPath = image.GetPath();
    record.m_sizeIcon = CSize(image.GetIconWidth(), image.GetIconHeight());
    record.m_bAlphaIcon = image.IsIconAlpha();
    record.m_bIgnoreAlphaBitmap = image.IsIgnoreAlpha();
    record.m_bMapTo3D = image.IsMapTo3DColors();
    record.m_dblLightRatio = image.GetColorEffect();
    record.m_clrTheme = image.GetTintColor();
    record.m_sizeDest = image.GetRequestedSize();
}
