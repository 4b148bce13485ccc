#pragma once
// The category tabs shown on the tab row, kept (not owned) as one accessible container.

#include "uilib/ribbon/buttons/ZUVIRibbonButtonsGroup.h"

class CZUVIRibbonCategory;

class CZUVIRibbonTabsGroup : public CZUVIRibbonButtonsGroup
{
    DECLARE_DYNCREATE(CZUVIRibbonTabsGroup)
public:
    CZUVIRibbonTabsGroup() = default;
    ~CZUVIRibbonTabsGroup() override;

    // Takes the tabs of the categories that are shown, in their order.
    void RebuildTabs(const std::vector<CZUVIRibbonCategory*>& categories);

    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
    HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    HRESULT accDoDefaultAction(VARIANT varChild) override;
    BOOL PrepareAccChildData(int nChildId) override;
    BOOL FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data) override;

private:
    CWnd* GetBarWnd() const;
};
