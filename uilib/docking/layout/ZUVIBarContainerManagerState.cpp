// The tree's record in the saved docking layout: the root node's record, then the tree's panes in
// list order, each by its control id, or a tabbed pane by -1 and the id of its first tab.

#include "uilib/docking/layout/ZUVIBarContainerManager.h"

#include "platform/mfc/MfcArchive.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/docking/layout/ZUVIBarContainer.h"
#include "uilib/docking/panes/ZUVIBaseTabbedBar.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/docking/panes/ZUVISlider.h"

namespace
{
// More panes than this do not dock in one group; a record that claims more is damaged.
constexpr int kMaxTreeBars = 4096;

}  // namespace

void CZUVIBarContainerManager::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        m_pRootContainer->CollapseSubtree();
        m_pRootContainer->Serialize(ar);
        StoreBarEntries(ar);
        return;
    }
    m_pRootContainer->Serialize(ar);
    LoadBarEntries(ar);
}

void CZUVIBarContainerManager::StoreBarEntries(CArchive& ar)
{
    ar << int(m_lstControlBars.GetCount());
    ForEachBar(
        [&ar](CZUVIDockingControlBar* pBar)
        {
            auto* pTabbed = DYNAMIC_DOWNCAST(CZUVIBaseTabbedBar, pBar);
            if (pTabbed == nullptr)
            {
                ar << int(pBar->GetDlgCtrlID());
                return true;
            }
            // Every counted entry is written, so that the entries after it stay readable; a tabbed
            // pane without tabs names no tab that could be found again.
            CWnd* pFirstTab = pTabbed->GetTabBar(0, FALSE);
            ar << TabbedEntry << int(pFirstTab != nullptr ? pFirstTab->GetDlgCtrlID() : 0);
            return true;
        });
}

void CZUVIBarContainerManager::LoadBarEntries(CArchive& ar)
{
    CZUVIDockManager* pDockManager = nullptr;
    if (m_pOwnerSlider != nullptr)
        pDockManager = ZUVIGlobalUtils.FindDockManager(m_pOwnerSlider->GetDockSite());
    else if (auto* pFrame = DYNAMIC_DOWNCAST(CZUVIMiniFrameWnd, m_pParentWnd))
        pDockManager = ZUVIGlobalUtils.FindDockManager(pFrame->GetDockSite());
    if (pDockManager == nullptr)
        AfxThrowArchiveException(CArchiveException::none);

    int nCount = 0;
    ar >> nCount;
    if (nCount < 0 || nCount > kMaxTreeBars)
        AfxThrowArchiveException(CArchiveException::badIndex);
    for (int i = 0; i < nCount; ++i)
    {
        int nID = 0;
        ar >> nID;
        if (nID == TabbedEntry)
        {
            int nTabID = 0;
            ar >> nTabID;
            AddBarToList(BarFromIDInTree(nTabID));
            continue;
        }
        auto* pBar = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pDockManager->ControlBarFromID(UINT(nID), TRUE));
        if (pBar != nullptr && m_pRootContainer->AssignPaneById(nID, pBar))
            AddBarToList(pBar);
    }
}
