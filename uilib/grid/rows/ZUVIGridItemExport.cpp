// One cell's text as an exporter writes it.

#include "uilib/grid/ZUVIGridCtrl.h"
#include "uilib/grid/ZUVIGridItem.h"

void CZUVIGridItem::ExportToHTML(CString& strHTML, DWORD)
{
    strHTML = FormatItem();
    if (strHTML.IsEmpty())
    {
        strHTML = L"&nbsp;";
        return;
    }
    if (CZUVIGridCtrl* pGrid = GetOwnerList())
        pGrid->OnPrepareHTMLText(strHTML);
}
