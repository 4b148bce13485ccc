#pragma once
// The one process-wide keeper of the fourteen tooltip types: the drawing parameters and window
// class of each, and the operations with which library windows create, fill and delete their tips.

#include "platform/mfc/Mfc.h"
#include "uilib/core/tooltips/ZUVIToolTipParams.h"

#include <array>
#include <vector>

class CToolTipCtrl;
class CWnd;

class CZUVITooltipManager : public CObject
{
public:
    static constexpr int TypeCount = 14;

    CZUVITooltipManager();
    ~CZUVITooltipManager() override;
    CZUVITooltipManager(const CZUVITooltipManager&) = delete;
    CZUVITooltipManager& operator=(const CZUVITooltipManager&) = delete;

    static BOOL CreateToolTip(CToolTipCtrl*& pToolTip, CWnd* pParent, UINT nType);
    static void DeleteToolTip(CToolTipCtrl*& pToolTip);
    static void SetTooltipText(TOOLINFO* pToolInfo, CToolTipCtrl* pToolTip, UINT nType, const CString& strLabel,
                               LPCTSTR lpszDescription = nullptr);

    void SetTooltipParams(UINT nTypes, CRuntimeClass* pToolTipClass = nullptr,
                          const CZUVIToolTipParams* pParams = nullptr);
    void UpdateTooltips(UINT nTypes);

protected:
    CToolTipCtrl* CreateToolTipObject(int nTypeIndex) const;

    std::array<CZUVIToolTipParams, TypeCount> m_params{};
    std::array<CRuntimeClass*, TypeCount> m_classes{};
    std::vector<HWND> m_owners;
};

// The manager of the running application, or null.
extern CZUVITooltipManager* g_pTooltipManager;
