#pragma once
// The property sheet of a backstage page: a sheet control with a list of pages whose headers show
// the page's title, indented as far as the page's own controls, over a separator line.

#include "uilib/ribbon/backstage/ZUVIPropertySheetCtrl.h"

#include <map>

class CZUVIBackstagePropertySheetCtrl : public CZUVIPropertySheetCtrl
{
    DECLARE_DYNAMIC(CZUVIBackstagePropertySheetCtrl)
public:
    CZUVIBackstagePropertySheetCtrl() = default;

    // Pages added from now on show in the backstage look.
    void EnableBackstageMode() { OnSetBackstageMode(0, 0); }
    void OnDrawPageHeader(CDC* pDC, int nPage, CRect rectHeader) override;

protected:
    // Measured once per page window: the title starts where the page's controls start.
    int PageIndent(CWnd& page);
    void DrawHeaderSeparator(CDC& dc, const CRect& rectHeader, int nTitleHeight);

    std::map<HWND, int> m_pageIndents;
};
