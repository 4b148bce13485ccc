#include "uilib/docking/panes/ZUVIRibbonDialogBar.h"

#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"

#include <utility>

IMPLEMENT_DYNCREATE(CZUVIRibbonDialogBar, CZUVIDockingControlBar)

BEGIN_MESSAGE_MAP(CZUVIRibbonDialogBar, CZUVIDockingControlBar)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
END_MESSAGE_MAP()

CZUVIRibbonDialogBar::CZUVIRibbonDialogBar(CRuntimeClass* pRTIRibbonBar)
{
    m_pCustomRibbon = CREATE_OBJECT_OF_KIND(CZUVIRibbonBar, pRTIRibbonBar);
}

// A custom ribbon is let go with its window; only one whose window was never tried is left here.
CZUVIRibbonDialogBar::~CZUVIRibbonDialogBar()
{
    delete m_pCustomRibbon;
}

int CZUVIRibbonDialogBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIDockingControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    const auto create = [this](CZUVIRibbonBar& ribbon)
    { return ribbon.Create(this, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0); };
    if (m_pCustomRibbon == nullptr)
    {
        if (!create(m_wndRibbon))
            return -1;
    }
    // A custom ribbon's class may delete it with a window that cannot be made.
    else if ((m_pCustomRibbon = AfxCreateOrEndWindowObject(m_pCustomRibbon, create)) == nullptr)
        return -1;
    m_pCategory =
        GetRibbon().AddCategory(L"Main", m_uiSmallImagesResID, m_uiLargeImagesResID, CSize(16, 16), CSize(32, 32));
    return m_pCategory != nullptr ? 0 : -1;
}

void CZUVIRibbonDialogBar::OnDestroy()
{
    // The category belongs to the ribbon; a custom ribbon's class may delete it with its window.
    m_pCategory = nullptr;
    AfxEndWindowObject(std::exchange(m_pCustomRibbon, nullptr));
    CZUVIDockingControlBar::OnDestroy();
}

BOOL CZUVIRibbonDialogBar::OnEraseBkgnd(CDC*)
{
    // The ribbon covers the whole client area.
    return TRUE;
}

void CZUVIRibbonDialogBar::OnSize(UINT nType, int cx, int cy)
{
    CZUVIDockingControlBar::OnSize(nType, cx, cy);
    CZUVIRibbonBar& ribbon = GetRibbon();
    if (ribbon.GetSafeHwnd() == nullptr)
        return;
    ribbon.SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    ribbon.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}
