#pragma once
// A docking pane whose content is a ribbon bar with a single category "Main": a dockable panel of
// ribbon controls. The ribbon is the pane's own, or one made from a run-time class given at
// construction so that an application can supply its own ribbon class.

#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

class CZUVIRibbonCategory;

class CZUVIRibbonDialogBar : public CZUVIDockingControlBar
{
    DECLARE_DYNCREATE(CZUVIRibbonDialogBar)

public:
    explicit CZUVIRibbonDialogBar(CRuntimeClass* pRTIRibbonBar = nullptr);
    ~CZUVIRibbonDialogBar() override;

    // The custom ribbon when there is one, else the pane's own.
    CZUVIRibbonBar& GetRibbon() { return m_pCustomRibbon != nullptr ? *m_pCustomRibbon : m_wndRibbon; }
    // Null until the window is created.
    CZUVIRibbonCategory* GetCategory() const { return m_pCategory; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    CZUVIRibbonBar m_wndRibbon;
    CZUVIRibbonBar* m_pCustomRibbon = nullptr;
    CZUVIRibbonCategory* m_pCategory = nullptr;
    UINT m_uiSmallImagesResID = 0;
    UINT m_uiLargeImagesResID = 0;
};
