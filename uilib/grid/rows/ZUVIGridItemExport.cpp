// One cell's text as an exporter writes it.

#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/grid/rows/ZUVIGridItem.h"

void CZUVIGridItem::ExportToHTML(CString& strHTML, DWORD)
{
    FormatItemInto(strHTML);
    if (strHTML.IsEmpty())
    {
        strHTML = L"&nbsp;";
        return;
    }
    if (CZUVIGridCtrl* pGrid = GetOwnerList())
        pGrid->OnPrepareHTMLText(strHTML);
}
