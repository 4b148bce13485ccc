#pragma once
// Turns a live container and its objects into a visual description, the first half of saving.
// Objects of a class without a description are left out; the rest keep their order.

#include "uilib/visual/model/ZUVIVisualInfo.h"
#include "uilib/visual/model/ZUVIVisualInfoGauges.h"
#include "uilib/visual/model/ZUVIVisualInfoTiles.h"

class CZUVIGaugeImpl;
class CZUVIChartVisualObject;
class CZUVIDiagramVisualObject;
class CZUVIImage;
class CZUVITagCloud;
class CZUVITreeMap;
class CZUVIWinUIBaseObject;
class CZUVIWinUITiles;
class CZUVIWndHostVisualObject;

class CZUVIVisualCollector
{
public:
    // Which parts of the objects are collected.
    static constexpr DWORD CollectTagCloudTags = 1;
    static constexpr DWORD CollectTreeMapDataAndImages = 2;
    static constexpr DWORD CollectTiles = 4;
    static constexpr DWORD CollectAll = 15;

    explicit CZUVIVisualCollector(CZUVIVisualInfo& info, DWORD flags = CollectAll) : m_Info(info), m_dwFlags(flags) {}
    CZUVIVisualCollector(const CZUVIVisualCollector&) = delete;
    CZUVIVisualCollector& operator=(const CZUVIVisualCollector&) = delete;
    virtual ~CZUVIVisualCollector() = default;

    // Collects at scale 1 (rectangles unscaled), the window's redrawing off meanwhile.
    virtual void Collect(CZUVIVisualContainer& container);
    // The element record of an object, owned by the caller; null when the object has no description.
    virtual CZUVIVisualInfo::XElement* CollectElement(const CZUVIBaseVisualObject& object);
    virtual void CollectBase(const CZUVIBaseVisualObject& object, CZUVIVisualInfo::XElement& element);
    // The fields every tile-view part shares.
    virtual void CollectWinUIPart(const CZUVIWinUIBaseObject& part, CZUVIVisualInfoTiles::XWinUIBaseElement& record);
    // The element record of a gauge with its parts and sub-gauges; null for a kind without one.
    virtual CZUVIVisualInfo::XElement* CollectGauge(const CZUVIGaugeImpl& gauge);
    virtual void CollectGaugeBase(const CZUVIGaugeImpl& gauge, CZUVIVisualInfoGauges::XGaugeElement& element);
    // The element record of a diagram item or connector.
    virtual CZUVIVisualInfo::XElement* CollectDiagramItem(const CZUVIDiagramVisualObject& item);
    virtual void CollectDiagramBase(const CZUVIDiagramVisualObject& item, CZUVIVisualInfo::XElement& element);
    // The element record of a window-hosting object.
    virtual CZUVIVisualInfo::XElement* CollectControl(const CZUVIWndHostVisualObject& host);
    virtual void CollectControlBase(const CZUVIWndHostVisualObject& host, CZUVIVisualInfo::XElement& element);
    virtual void CollectContainer(CZUVIVisualContainer& container, CZUVIVisualInfo::XContainer& record);
    virtual void CollectImage(const CZUVIImage& image, CZUVIVisualInfo::XImage& record);
    virtual CZUVIVisualInfo::XElement* CollectChart(const CZUVIChartVisualObject& chart);

protected:
    CZUVIVisualInfo::XElement* CollectTagCloud(const CZUVITagCloud& cloud);
    CZUVIVisualInfo::XElement* CollectTreeMap(const CZUVITreeMap& map);
    CZUVIVisualInfo::XElement* CollectWinUITiles(const CZUVIWinUITiles& tiles);

    CZUVIVisualInfo& m_Info;
    DWORD m_dwFlags;
};
