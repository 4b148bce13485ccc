/*
 * Builds the objects of a visual container from the description in m_Info. Build charges the load
 * budget before it changes anything, sets the themes and scroll bars, creates an object for each
 * element, and ends with the container's own brushes and theme. CreateObject picks the object by
 * element name, and the Apply methods copy the record into it. Textures and images pass through
 * CheckedBrush and ApplyImage, which drop a reference that fails their tests and leave a message,
 * so the rest of the description still loads.
 */
#include "uilib/visual/constructor/ZUVIVisualConstructor.h"

#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/core/globals/ZUVIDeviceNames.h"
#include "uilib/core/globals/ZUVILibraryNames.h"
#include "uilib/graphics/resources/ZUVIImage.h"
#include "uilib/graphics/resources/ZUVIResourceLookup.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/visual/objects/ZUVITagCloud.h"
#include "uilib/visual/objects/ZUVITreeMap.h"
#include "uilib/visual/tiles/ZUVIWinUITiles.h"
#include "uilib/visual/diagram/ZUVIDiagramVisualContainer.h"
#include "uilib/visual/diagram/ZUVIDiagramVisualObject.h"
#include "uilib/visual/gauges/base/ZUVIGaugeImpl.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/visual/model/ZUVIVisualInfoChart.h"
#include "uilib/visual/model/ZUVIVisualInfoControls.h"
#include "uilib/visual/model/ZUVIVisualInfoGauges.h"
#include "uilib/visual/model/ZUVIVisualInfoMaps.h"
#include "uilib/visual/model/ZUVIVisualLoadBudget.h"

#include <algorithm>
#include <memory>

namespace visualconstructor
{
// The resource types the back-ends read images from.
bool IsImageType(LPCTSTR type)
{
    // RT_BITMAP is a small integer held in a pointer, so it is compared by value. IS_INTRESOURCE
    // must come before the string comparisons, which would read such an integer as an address.
    return type == RT_BITMAP || (!IS_INTRESOURCE(type) && (::lstrcmpiW(type, ZUVISvgResourceType) == 0 ||
                                                           ::lstrcmpiW(type, ZUVIPngResourceType) == 0));
}

// A type written "#n" names the integer type n, as the image keeps it.
LPCTSTR ResourceTypeOf(const CString& type)
{
    // "#2" becomes the integer type 2, which is RT_BITMAP. A lone "#" has no number after it and
    // is treated as a name.
    if (type.GetLength() > 1 && type[0] == L'#')
        return MAKEINTRESOURCE(_wtoi(LPCTSTR(type) + 1));
    // Points into the caller's string, which must stay alive and unchanged while the result is in
    // use.
    return type;
}

// The tree-map entry of a record and, for a group, everything below it; the records' depth is
// bounded when they are read. A group takes a new child, or deletes it, once its list can hold it.
std::unique_ptr<CZUVIBaseTreeMapNode> TreeMapItem(const CZUVIVisualInfoMaps::XTreeMapData& record,
                                                  CZUVIVisualConstructor& owner)
{
    const auto* pRecord = dynamic_cast<const CZUVIVisualInfoMaps::XTreeMapGroup*>(&record);
    // A record that is not a group becomes a leaf with its value and label, and this is where the
    // recursion ends.
    if (pRecord == nullptr)
        return std::make_unique<CZUVITreeMapNode>(record.m_dblValue, record.m_strLabel);
    auto pGroup =
        std::make_unique<CZUVITreeMapGroup>(owner.CheckedBrush(record.m_brFill), record.m_strLabel, CZUVIColor());
    pGroup->SetMargins(record.m_dblMarginHorz, record.m_dblMarginVert);
    pGroup->SetCaptionTextBrush(owner.CheckedBrush(pRecord->m_brText));
    pGroup->SetCaptionTextFormat(pRecord->m_TextFormat);
    for (const auto& pChildRecord : pRecord->m_arNodes)
    {
        std::unique_ptr<CZUVIBaseTreeMapNode> pChild = TreeMapItem(*pChildRecord, owner);
        // The child is released only after AddChild has returned. If AddChild throws before it
        // takes the child, pChild still owns it and frees it.
        pGroup->AddChild(pChild.get());
        pChild.release();
    }
    return pGroup;
}

// The colours with each brush's texture checked as any described brush's.
CZUVIChartThemeColors CheckedChartColors(const CZUVIChartThemeColors& record, CZUVIVisualConstructor& owner)
{
    CZUVIChartThemeColors colors = record;
    for (int i = 0; i < CZUVIChartThemeColors::BrushCount; ++i)
        colors.Brush(i) = owner.CheckedBrush(colors.Brush(i));
    return colors;
}

using Gauges = CZUVIVisualInfoGauges;

// The colour records a gauge built from the record keeps: its current colours, or one set a theme
// in that many themes or its own, if more, for itself, for each described part and for the scale
// and pointer its kind starts with; the gauges inside it take its themes.
unsigned long long GaugeThemeRecords(const Gauges::XGaugeElement& record, unsigned long long themes)
{
    // With four themes around the gauge and two of its own the count is four; with none at all it
    // is one, for the current colours.
    themes = std::max<unsigned long long>({themes, unsigned(record.GetColorThemeCount()), 1});
    // The 3 stands for the gauge itself and the scale and pointer its kind starts with. With two
    // scales, one range and one pointer described, there are 7 parts, and under four themes they
    // count as 28 records.
    unsigned long long parts = 3 + record.m_arScales.size() + record.m_arRanges.size() + record.m_arLevelBars.size();
    unsigned long long records = 0;
    if (const auto* pRound = dynamic_cast<const Gauges::XElementCircular*>(&record))
    {
        parts += pRound->m_arPointers.size();
        // Passes on the raised count, so a gauge inside counts at least as many themes as the one
        // around it.
        for (const auto& pSub : pRound->m_arSubGauges)
            records += GaugeThemeRecords(*pSub, themes);
    }
    else if (const auto* pLinear = dynamic_cast<const Gauges::XElementLinear*>(&record))
        parts += pLinear->m_arPointers.size();
    return records + parts * themes;
}

// What the object of an element costs beside its themes, however bare its element, in the budget's
// units: a chart builds a theme set of some fifty brushes and its axes, several records' worth; a
// control a window and a record; any other object an eighth of a record. A few bytes of text would
// otherwise build 200,000 charts or controls.
constexpr unsigned long long kChartObjectUnits = 8 * CZUVIVisualLoadBudget::UnitsPerRecord;
constexpr unsigned long long kControlObjectUnits = CZUVIVisualLoadBudget::UnitsPerRecord;
constexpr unsigned long long kObjectUnits = 1;

// What the object of an element keeps, in the budget's units, its own cost included.
unsigned long long ThemeUnits(const CZUVIVisualInfo::XElement& element, unsigned long long containerThemes)
{
    // Gauges are counted part by part, and even a bare one costs three records.
    if (const auto* pGauge = dynamic_cast<const Gauges::XGaugeElement*>(&element))
        return GaugeThemeRecords(*pGauge, containerThemes) * CZUVIVisualLoadBudget::UnitsPerRecord;
    const bool bChart = dynamic_cast<const CZUVIVisualInfoChart::XElementChart*>(&element) != nullptr;
    const bool bControl = dynamic_cast<const CZUVIVisualInfoControls::XControlElement*>(&element) != nullptr;
    if (!bChart && !bControl)
        return kObjectUnits;
    // Unlike for gauges, zero themes stay zero here, because the object's fixed cost is added in
    // any case. A chart with two themes in a container of five costs five records for themes and
    // eight for itself.
    const unsigned long long themes =
        std::max<unsigned long long>(containerThemes, unsigned(element.GetColorThemeCount()));
    return themes * CZUVIVisualLoadBudget::UnitsPerRecord + (bChart ? kChartObjectUnits : kControlObjectUnits);
}
}  // namespace visualconstructor
using namespace visualconstructor;

// Both values are read while paths are resolved, so they must be set before Build. With an empty
// folder, relative image paths are refused.
void CZUVIVisualConstructor::SetImageFolder(const CString& folder, BOOL bAllowRemote)
{
    m_strImageFolder = folder;
    m_bAllowRemote = bAllowRemote;
}

// Tells whether an image path may be used, and completes a relative one in place. With the folder
// "C:\Pics", "a.png" becomes "C:\Pics\a.png" and "D:\a.png" stays as it is, while "D:a.png" and
// "\a.png" are refused. An empty path is accepted, since it names no file.
BOOL CZUVIVisualConstructor::ResolveImagePath(CString& path) const
{
    if (path.IsEmpty())
        return TRUE;
    const bool bDoubleSeparator = path.GetLength() >= 2 && ZUVIIsPathSeparator(path[0]) && ZUVIIsPathSeparator(path[1]);
    // A device is never an image, whether network paths are allowed or not.
    if (ZUVIIsInDeviceNamespace(path) || ZUVIIsDeviceName(path))
        return FALSE;
    // "\\?\" names a raw path to a drive's file or a share; any other double separator a network share.
    if (bDoubleSeparator)
        return m_bAllowRemote;
    // A separator must follow the colon: "D:a.png" would depend on the current directory of that
    // drive.
    const bool bDrive = path.GetLength() >= 2 && path[1] == L':';
    if (bDrive)
        return path.GetLength() >= 3 && ZUVIIsPathSeparator(path[2]);
    // A path with one leading separator depends on the current drive, and a relative path without
    // an image folder would depend on the current directory of the process.
    if (ZUVIIsPathSeparator(path[0]) || m_strImageFolder.IsEmpty())
        return FALSE;
    // The folder is known not to be empty here, so reading its last character is valid.
    CString folder = m_strImageFolder;
    if (!ZUVIIsPathSeparator(folder[folder.GetLength() - 1]))
        folder += L'\\';
    path = folder + path;
    return TRUE;
}

BOOL CZUVIVisualConstructor::IsImageResource(UINT id, const CString& type)
{
    // MAKEINTRESOURCE keeps 16 bits, so without the upper limit an ID of 0x10001 would be looked
    // up as 1.
    if (id == 0 || id > 0xFFFF)
        return FALSE;
    HINSTANCE module = nullptr;
    // Without a type, the ID is accepted if FindImageType finds an image type for it.
    if (type.IsEmpty())
        return CZUVIResourceLookup::FindImageType(id, module) != nullptr;
    const LPCTSTR named = ResourceTypeOf(type);
    // The type is tested before the lookup, so a resource that exists under a type other than the
    // image types is still refused.
    return IsImageType(named) && CZUVIResourceLookup::Find(MAKEINTRESOURCE(id), named, module) != nullptr;
}

// Keeps a message once, however many images or brushes give rise to it.
void CZUVIVisualConstructor::AddMessage(LPCTSTR lpszMessage)
{
    for (INT_PTR i = 0; i < m_arMessages.GetSize(); ++i)
        if (m_arMessages[i] == lpszMessage)
            return;
    m_arMessages.Add(lpszMessage);
}

// Returns the brush to use in place of a described one: the same brush, a copy with a completed
// texture path, or one without the texture if its resource or path is refused.
CZUVIBrush CZUVIVisualConstructor::CheckedBrush(const CZUVIBrush& brush)
{
    const CZUVIImage& texture = brush.GetTexture();
    if (texture.IsEmpty())
        return brush;
    // A cut size is only reported; the texture goes on to the checks below.
    if (texture.IsSizeCut())
        AddMessage(kImageSizeCut);
    const UINT id = texture.GetResourceID();
    CString path = texture.GetPath();
    // A texture with a valid resource ID still has its path checked, whereas ApplyImage ignores
    // the path once there is an ID. An empty path passes.
    if (id != 0 && !IsImageResource(id, texture.GetResourceType()))
        AddMessage(kImageResourceRefused);
    else if (!ResolveImagePath(path))
        AddMessage(kImagePathRefused);
    else
    {
        if (path == texture.GetPath())
            return brush;
        // The path was completed from the image folder, so a copy of the texture takes the new
        // path and is set with the brush's own colour and anchoring. The described brush is not
        // changed.
        CZUVIBrush checked(brush);
        CZUVIImage image(texture);
        image.SetPath(path);
        checked.SetTexture(image, brush.GetColor(), brush.GetTextureAnchoring());
        return checked;
    }
    // The refused texture is left out, but colours, gradient and opacity are kept, so the object
    // is still painted.
    return CZUVIBrush(brush.GetColor(), brush.GetGradientColor(), brush.GetGradientType(), brush.GetOpacity());
}

// Adds up the units of all elements and charges them in one call, so a description that is too
// large is turned down before its first object is created.
BOOL CZUVIVisualConstructor::ReserveThemeRecords() const
{
    const CZUVIVisualInfo::XContainer& record = m_Info.m_Container;
    const auto containerThemes = static_cast<unsigned long long>(record.m_arColorThemes.GetSize());
    unsigned long long units = 0;
    for (INT_PTR i = 0; i < record.m_arElements.GetSize(); ++i)
        units += ThemeUnits(*record.m_arElements[i], containerThemes);
    return CZUVIVisualLoadBudget::ChargeUnits(units);
}

// Gives HandOver the insertion as one function and, as another, a test of whether the container
// holds the object. Build passes an index of -1.
CZUVIBaseVisualObject* CZUVIVisualConstructor::AddToContainer(CZUVIVisualContainer& container,
                                                              std::unique_ptr<CZUVIBaseVisualObject> pObject, int index)
{
    return HandOver(
        std::move(pObject), [&container, index](CZUVIBaseVisualObject* p) { container.Insert(p, index, TRUE); },
        [&container](const CZUVIBaseVisualObject* p) { return container.Contains(p); });
}

// Returns FALSE with the container untouched if the budget refuses the load.
BOOL CZUVIVisualConstructor::Build(CZUVIVisualContainer& container)
{
    // Must be declared before ReserveThemeRecords, which charges through the static ChargeUnits
    // and not through this object. It stays in scope until Build returns.
    CZUVIVisualLoadBudget budget;
    if (!ReserveThemeRecords())
        return FALSE;
    const CZUVIVisualInfo::XContainer& record = m_Info.m_Container;
    CArray<CZUVIVisualContainerColorTheme, const CZUVIVisualContainerColorTheme&> themes;
    for (INT_PTR i = 0; i < record.m_arColorThemes.GetSize(); ++i)
    {
        // The theme is copied, so the checked brushes reach the container while the description
        // keeps its own.
        CZUVIVisualContainerColorTheme theme = record.m_arColorThemes[i];
        theme.m_brFill = CheckedBrush(theme.m_brFill);
        theme.m_brOutline = CheckedBrush(theme.m_brOutline);
        themes.Add(theme);
    }
    container.SetColorThemes(themes, record.m_arColorThemeNames);

    CZUVIVisualScrollBarColorTheme colors = record.m_ScrollBars.m_Colors;
    for (CZUVIBrush* pBrush : {&colors.m_brFace, &colors.m_brBorder, &colors.m_brButton, &colors.m_brButtonPressed})
        *pBrush = CheckedBrush(*pBrush);
    // The bars take the colours and the style even while they stay off.
    if (!record.m_ScrollBars.m_bEnable)
        container.EnableScrollBars(TRUE, &colors, record.m_ScrollBars.m_nStyle);
    container.EnableScrollBars(record.m_ScrollBars.m_bEnable, &colors, record.m_ScrollBars.m_nStyle);

    // Laid out once for all the objects, not once for each.
    CZUVIVisualContainer::CLayoutBatch batch(container);
    // A diagram container has its objects built separately. The layout batch stays open until
    // Build returns, so it also spans the rectangle, brushes and theme set below.
    if (auto* pDiagram = DYNAMIC_DOWNCAST(CZUVIDiagramVisualContainer, &container))
        BuildDiagramObjects(*pDiagram);
    else
    {
        for (INT_PTR i = 0; i < record.m_arElements.GetSize(); ++i)
        {
            // Owned here until the container takes it: a load may run out of memory in between.
            std::unique_ptr<CZUVIBaseVisualObject> pObject(CreateObject(*record.m_arElements[i], container));
            if (pObject != nullptr)
                AddToContainer(container, std::move(pObject), -1);
        }
    }
    container.SetDrawDynamicObjectsOnTop(record.m_bDrawDynamicObjectsOnTop);
    // An empty rectangle in the record leaves the container's present one alone.
    if (!record.m_Rect.IsRectEmpty())
        container.SetRect(CZUVIRect(record.m_Rect), TRUE, FALSE);
    container.SetFillBrush(CheckedBrush(record.m_brFill));
    container.SetOutlineBrush(CheckedBrush(record.m_brOutline));
    // The result of SetColorTheme becomes that of Build, so a FALSE from it reaches the caller
    // when the objects are already in the container.
    if (container.GetColorThemeCount() > 0)
        return container.SetColorTheme(record.m_nColorTheme, FALSE);
    return TRUE;
}

// Chooses the object by element name and returns it filled, owned by the caller. A null result
// means that the element yields no object, and Build then goes on to the next one.
CZUVIBaseVisualObject* CZUVIVisualConstructor::CreateObject(const CZUVIVisualInfo::XElement& element,
                                                            CZUVIVisualContainer& container)
{
    const CString& kind = element.GetElementName();
    // Tests only the first seven letters, so any name that begins with "Diagram" goes this way.
    if (kind.Left(7) == L"Diagram")
        return CreateDiagramItem(element, container);
    if (kind == L"ControlHost" || kind == L"ControlEdit" || kind == L"ControlGrid")
        return CreateControl(element);
    if (kind == L"Chart")
        return CreateChart(element);
    // Each object is owned here while it is filled: a load may run out of memory meanwhile.
    std::unique_ptr<CZUVIBaseVisualObject> pObject;
    if (kind == L"TagCloud")
        pObject = std::make_unique<CZUVITagCloud>();
    else if (kind == L"TreeMap")
        pObject = std::make_unique<CZUVITreeMap>();
    else if (kind == L"WinUITiles" && AcceptTiles(element))
        pObject = std::make_unique<CZUVIWinUITiles>();
    else if (kind == L"WinUITiles")
        return nullptr;
    // No name matched, so the element is tried as a gauge. Refused tiles have returned above;
    // without that branch they would end up here.
    if (pObject == nullptr)
        return CreateGauge(element);
    ApplyElement(*pObject, element);
    return pObject.release();
}

// Chooses by the class of the live object, not by the element's name, so a record can be applied
// to an object that already exists. The two may then disagree, which is why the tag cloud, tree
// map and control methods test the record's type first. CreateChart fills charts itself.
void CZUVIVisualConstructor::ApplyElement(CZUVIBaseVisualObject& object, const CZUVIVisualInfo::XElement& element)
{
    if (auto* pCloud = DYNAMIC_DOWNCAST(CZUVITagCloud, &object))
        ApplyTagCloud(*pCloud, element);
    else if (auto* pMap = DYNAMIC_DOWNCAST(CZUVITreeMap, &object))
        ApplyTreeMap(*pMap, element);
    else if (auto* pTiles = DYNAMIC_DOWNCAST(CZUVIWinUITiles, &object))
        ApplyWinUITiles(*pTiles, element);
    else if (auto* pGauge = DYNAMIC_DOWNCAST(CZUVIGaugeImpl, &object))
        ApplyGauge(*pGauge, element);
    else if (auto* pHost = DYNAMIC_DOWNCAST(CZUVIWndHostVisualObject, &object))
        ApplyControl(*pHost, element);
    else if (auto* pItem = DYNAMIC_DOWNCAST(CZUVIDiagramVisualObject, &object))
        ApplyDiagramItem(*pItem, element);
}

void CZUVIVisualConstructor::ApplyTagCloud(CZUVITagCloud& cloud, const CZUVIVisualInfo::XElement& element)
{
    const auto* pRecord = dynamic_cast<const CZUVIVisualInfoMaps::XElementTagCloud*>(&element);
    if (pRecord == nullptr)
        return;
    ApplyBase(cloud, element);
    cloud.SetSortOrder(pRecord->m_nSortOrder);
    cloud.SetSortDescending(pRecord->m_bSortDescending);
    // A negative weight becomes 0; converted directly, -1 would turn into 4294967295.
    cloud.SetMaxWeight(UINT(std::max(pRecord->m_nMaxWeight, 0)));
    cloud.SetFontSizeStep(pRecord->m_dblFontSizeStep);
    cloud.SetHorzMargin(pRecord->m_dblMarginHorz);
    cloud.SetVertMargin(pRecord->m_dblMarginVert);
    cloud.SetTextFormat(pRecord->m_TextFormat);
    cloud.SetFillBrush(CheckedBrush(pRecord->m_brFill));
    cloud.SetTextColor(pRecord->m_clrText);
    cloud.SetHighlightedTextColor(pRecord->m_clrTextHighlighted);
    for (const auto& pData : pRecord->m_arData)
    {
        // The word is owned here while its highlight colour is set, and is given up in the call to
        // Add.
        auto pWord = std::make_unique<CZUVITagCloudElement>(pData->m_strLabel, pData->m_dblValue, pData->m_clrText,
                                                            CheckedBrush(pData->m_brFill), pData->m_clrOutline);
        pWord->SetHighlightedColor(pData->m_clrTextHighlighted);
        cloud.Add(pWord.release());
    }
}

void CZUVIVisualConstructor::ApplyTreeMap(CZUVITreeMap& map, const CZUVIVisualInfo::XElement& element)
{
    const auto* pRecord = dynamic_cast<const CZUVIVisualInfoMaps::XElementTreeMap*>(&element);
    if (pRecord == nullptr)
        return;
    ApplyBase(map, element);
    map.SetLayoutType(pRecord->m_nLayoutType);
    // The root record never becomes a group of its own: its margins and fill go to the map, and
    // its nodes become the map's top groups.
    map.SetMargin(pRecord->m_Root.m_dblMarginHorz, pRecord->m_Root.m_dblMarginVert);
    map.SetFillBrush(CheckedBrush(pRecord->m_Root.m_brFill));
    // Only groups stand at the top.
    for (const auto& pNode : pRecord->m_Root.m_arNodes)
    {
        if (dynamic_cast<const CZUVIVisualInfoMaps::XTreeMapGroup*>(pNode.get()) == nullptr)
            continue;
        // TreeMapItem returns a CZUVITreeMapGroup for a group record, and other records were
        // skipped above, so the static_cast matches the real type.
        std::unique_ptr<CZUVIBaseTreeMapNode> pGroup = TreeMapItem(*pNode, *this);
        map.AddGroup(static_cast<CZUVITreeMapGroup*>(pGroup.get()));
        pGroup.release();
    }
}

// The built-in theme first, then the described brushes over it; user colour themes as read.
CZUVIBaseVisualObject* CZUVIVisualConstructor::CreateChart(const CZUVIVisualInfo::XElement& element)
{
    // The element's name alone is not enough: a record of another type gives no object.
    const auto* pRecord = dynamic_cast<const CZUVIVisualInfoChart::XElementChart*>(&element);
    if (pRecord == nullptr)
        return nullptr;
    auto pChart = std::make_unique<CZUVIChartVisualObject>();
    ApplyBase(*pChart, element);
    pChart->SetChartType(pRecord->m_nCategory, pRecord->m_nType, FALSE, FALSE);
    pChart->SetChartTheme(pRecord->m_nTheme, pRecord->m_bThemeFromVisualManager);
    pChart->GetThemeSet().GetColors().CopyFrom(CheckedChartColors(pRecord->m_Colors, *this), TRUE, FALSE);
    const int themes = int(pRecord->m_arColorThemes.GetSize());
    // The count is set first because the loop assigns through the references GetColorThemeAt
    // returns, and those entries must exist by then.
    pChart->SetColorThemeCount(themes);
    for (int i = 0; i < pChart->GetColorThemeCount(); ++i)
        pChart->GetColorThemeAt(i) = CheckedChartColors(pRecord->m_arColorThemes[i], *this);
    return pChart.release();
}

CZUVIBaseVisualObject* CZUVIVisualConstructor::CreateControl(const CZUVIVisualInfo::XElement& element)
{
    const auto* pControl = dynamic_cast<const CZUVIVisualInfoControls::XControlElement*>(&element);
    if (pControl == nullptr)
        return nullptr;
    // Looked up, never created from the name: only a class of the expected kind is kept.
    CRuntimeClass* pClass =
        pControl->m_strControlName.IsEmpty() ? nullptr : CRuntimeClass::FromName(LPCTSTR(pControl->m_strControlName));
    // An unknown name or a class of the wrong kind gives null, and the host is still created. A
    // "ControlGrid" that names a class derived from CZUVIEdit, for instance, passes null to the
    // grid host.
    const auto kept = [pClass](CRuntimeClass* pBase)
    { return pClass != nullptr && pClass->IsDerivedFrom(pBase) ? pClass : nullptr; };
    std::unique_ptr<CZUVIWndHostVisualObject> pHost;
    const CString& kind = element.GetElementName();
    if (kind == L"ControlEdit")
        pHost = std::make_unique<CZUVIEditVisualObject>(nullptr, kept(RUNTIME_CLASS(CZUVIEdit)));
    else if (kind == L"ControlGrid")
        pHost = std::make_unique<CZUVIGridVisualObject>(nullptr, kept(RUNTIME_CLASS(CZUVIGridCtrl)));
    else
        pHost = std::make_unique<CZUVIWndHostVisualObject>(nullptr, kept(RUNTIME_CLASS(CWnd)));
    ApplyControl(*pHost, element);
    return pHost.release();
}

// A record of another kind (reached through ApplyElement) applies nothing; an edit or grid record
// applies its own part only to a host of its kind.
void CZUVIVisualConstructor::ApplyControl(CZUVIWndHostVisualObject& host, const CZUVIVisualInfo::XElement& element)
{
    const auto* pControl = dynamic_cast<const CZUVIVisualInfoControls::XControlElement*>(&element);
    if (pControl == nullptr)
        return;
    ApplyBase(host, element);
    host.SetTextFormat(pControl->m_TextFormat, FALSE);
    if (const auto* pEdit = dynamic_cast<const CZUVIVisualInfoControls::XElementControlEdit*>(&element))
    {
        if (auto* pEditHost = DYNAMIC_DOWNCAST(CZUVIEditVisualObject, &host))
        {
            pEditHost->SetEditColorThemes(pEdit->m_arColorThemes);
            pEditHost->SetEditColors(pEdit->m_Colors);
            pEditHost->SetText(pEdit->m_strText);
        }
    }
    else if (const auto* pGrid = dynamic_cast<const CZUVIVisualInfoControls::XElementControlGrid*>(&element))
    {
        if (auto* pGridHost = DYNAMIC_DOWNCAST(CZUVIGridVisualObject, &host))
        {
            // An empty list leaves the grid host's themes as they are; the edit branch above
            // passes its list on even when empty.
            if (!pGrid->m_arColorThemes.empty())
                pGridHost->SetGridColorThemes(pGrid->m_arColorThemes);
            pGridHost->SetGridColors(pGrid->m_Colors);
        }
    }
    else if (const auto* pHost = dynamic_cast<const CZUVIVisualInfoControls::XElementControlHost*>(&element))
    {
        host.SetColorThemes(pHost->m_arColorThemes);
        host.SetColors(pHost->m_Colors);
    }
}

// Copies what the kinds of element share: identity, rectangle and state. The Apply methods shown
// here call it once the record's type has been confirmed, so a mismatched record does not even
// rename the object.
void CZUVIVisualConstructor::ApplyBase(CZUVIBaseVisualObject& object, const CZUVIVisualInfo::XElement& element)
{
    object.SetName(element.m_ID.m_Name);
    object.SetID(element.m_ID.m_Value);
    object.SetRect(CZUVIRect(element.m_Rect), FALSE);
    object.SetVisible(element.m_bIsVisible);
    object.SetAutoDestroy(element.m_bIsAutoDestroy);
    object.SetEnabled(element.m_bIsEnabled);
}

// Copies an image record into the image and returns FALSE for a refused resource or path. Both
// tests come first, so a refused image keeps its former state.
BOOL CZUVIVisualConstructor::ApplyImage(CZUVIImage& image, const CZUVIVisualInfo::XImage& record)
{
    CString path = record.m_strPath;
    if (record.m_ID.m_Value != 0 && !IsImageResource(record.m_ID.m_Value, record.m_strResourceType))
    {
        AddMessage(kImageResourceRefused);
        return FALSE;
    }
    // The path counts only without a resource ID. It is completed in the local copy, not in the
    // record.
    if (record.m_ID.m_Value == 0 && !ResolveImagePath(path))
    {
        AddMessage(kImagePathRefused);
        return FALSE;
    }
    image.SetMapTo3DColors(record.m_bMapTo3D);
    // One number carries three effects: 0.7 calls MakeDarker(0.7), 1.3 calls MakeLighter with 0.3,
    // and 2.5 calls MakePale with 0.5. Values above 3 are held to 3, so 5 gives MakePale(1). Zero
    // and negative values change nothing.
    const double ratio = record.m_dblLightRatio;
    if (ratio > 0. && ratio <= 1.)
        image.MakeDarker(ratio);
    else if (ratio > 1. && ratio <= 2.)
        image.MakeLighter(ratio - 1.);
    else if (ratio > 2.)
        image.MakePale(std::min(ratio, 3.) - 2.);
    if (!record.m_clrTheme.IsEmpty())
        image.SetTintColor(record.m_clrTheme);
    // A size of 0 by 0 means that none was given. IsSizeCut is asked after SetSize, since only
    // then can it reflect the new size.
    if (record.m_sizeDest.cx != 0. || record.m_sizeDest.cy != 0.)
    {
        image.SetSize(record.m_sizeDest);
        if (image.IsSizeCut())
            AddMessage(kImageSizeCut);
    }
    // An ID wins over a path. With neither, the image keeps the settings made above but gets no
    // new source, and the result is still TRUE.
    if (record.m_ID.m_Value != 0)
        image.SetResource(record.m_ID.m_Value,
                          record.m_strResourceType.IsEmpty() ? nullptr : LPCTSTR(record.m_strResourceType));
    else if (!path.IsEmpty())
        image.SetPath(path);
    return TRUE;
}
