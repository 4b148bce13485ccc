// The kind names the description reads. Each element family adds its kinds here together with
// the objects it describes; a name not listed is skipped with its whole element.
#include "uilib/visual/model/ZUVIVisualInfo.h"
#include "uilib/visual/model/ZUVIVisualInfoChart.h"
#include "uilib/visual/model/ZUVIVisualInfoControls.h"
#include "uilib/visual/model/ZUVIVisualInfoDiagram.h"
#include "uilib/visual/model/ZUVIVisualInfoGauges.h"
#include "uilib/visual/model/ZUVIVisualInfoMaps.h"
#include "uilib/visual/model/ZUVIVisualInfoTiles.h"

CZUVIVisualInfo::XElement* CZUVIVisualInfo::CreateElement(const CString& strElementName)
{
    if (strElementName == L"Chart")
        return new CZUVIVisualInfoChart::XElementChart();
    if (XElement* pElement = CZUVIVisualInfoControls::CreateElement(strElementName))
        return pElement;
    if (XElement* pElement = CZUVIVisualInfoMaps::CreateElement(strElementName))
        return pElement;
    if (XElement* pElement = CZUVIVisualInfoDiagram::CreateElement(strElementName))
        return pElement;
    if (XElement* pElement = CZUVIVisualInfoTiles::CreateElement(strElementName))
        return pElement;
    return CZUVIVisualInfoGauges::CreateElement(strElementName);
}

CZUVIVisualInfo::XData* CZUVIVisualInfo::CreateDataObject(const CString& strDataName)
{
    if (strDataName == L"DataDiagramText")
        return new CZUVIVisualInfoDiagram::XDiagramTextData();
    return CZUVIVisualInfoGauges::CreateDataObject(strDataName);
}
