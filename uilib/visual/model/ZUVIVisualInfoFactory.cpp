// The kind names the description reads. Each element family adds its kinds here together with
// the objects it describes; a name not listed is skipped with its whole element.
#include "uilib/visual/model/ZUVIVisualInfo.h"
#include "uilib/visual/model/ZUVIVisualInfoChart.h"
#include "uilib/visual/model/ZUVIVisualInfoControls.h"

CZUVIVisualInfo::XElement* CZUVIVisualInfo::CreateElement(const CString& strElementName)
{
    if (strElementName == L"Chart")
        return new CZUVIVisualInfoChart::XElementChart();
    return CZUVIVisualInfoControls::CreateElement(strElementName);
}

CZUVIVisualInfo::XData* CZUVIVisualInfo::CreateDataObject(const CString&)
{
    return nullptr;
}
