// The node record inside the saved docking layout: each side's pane id (or a tabbed pane with its
// tabs), the slider with its own record, then the two sub-nodes. Layouts come back from the
// registry, so a record that cannot be right raises an archive error before anything is built
// from it.

#include "uilib/docking/layout/ZUVIBarContainer.h"

#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/docking/layout/ZUVIBarContainerManager.h"
#include "uilib/docking/panes/ZUVIBaseTabbedBar.h"
#include "uilib/docking/panes/ZUVISlider.h"

namespace
{
// Deeper trees than this are not made by docking; a record that claims one is damaged.
constexpr int kMaxNodeDepth = 64;
// A tabbed pane with more tabs than this is not made by docking either.
constexpr int kMaxTabIds = 1024;

int NodeDepth(const CZUVIBarContainer* pNode)
{
    int nDepth = 0;
    for (; pNode != nullptr; pNode = pNode->GetParentNode())
        ++nDepth;
    return nDepth;
}
}  // namespace

void CZUVIBarContainer::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        StorePane(ar, m_pFirstPane);
        StorePane(ar, m_pSecondPane);
        if (m_pSlider != nullptr)
        {
            ar << int(m_pSlider->GetDlgCtrlID());
            m_pSlider->Serialize(ar);
        }
        else
        {
            ar << int(0);
        }
        for (CZUVIBarContainer* pNode : {m_pFirstNode, m_pSecondNode})
        {
            ar << int(pNode != nullptr ? 1 : 0);
            if (pNode != nullptr)
                pNode->Serialize(ar);
        }
        return;
    }

    if (NodeDepth(this) > kMaxNodeDepth)
        AfxThrowArchiveException(CArchiveException::badIndex);
    LoadSide(ar, m_nFirstID, m_pFirstPane, m_firstTabIds);
    LoadSide(ar, m_nSecondID, m_pSecondPane, m_secondTabIds);
    LoadSlider(ar);
    LoadSubNode(ar, TRUE);
    LoadSubNode(ar, FALSE);
}

void CZUVIBarContainer::StorePane(CArchive& ar, CZUVIDockingControlBar* pPane) const
{
    if (pPane == nullptr)
    {
        ar << int(0);
        return;
    }
    const int nID = pPane->GetDlgCtrlID();
    if (nID != -1)
    {
        ar << nID;
        return;
    }
    WriteTabbedPane(ar, pPane);
}

void CZUVIBarContainer::WriteTabbedPane(CArchive& ar, CZUVIDockingControlBar* pPane) const
{
    auto* pTabbed = DYNAMIC_DOWNCAST(CZUVIBaseTabbedBar, pPane);
    // A side must always be readable back: a pane with nothing to restore is saved as no pane.
    if (pTabbed == nullptr || pTabbed->GetTabCount() <= 0)
    {
        ar << int(0);
        return;
    }
    ar << int(-1);
    pTabbed->SerializeTabIds(ar);
    ar << static_cast<const CObject*>(pTabbed);
    ar << DWORD(pTabbed->GetStyle());
    pTabbed->SerializeTabs(ar);
}

void CZUVIBarContainer::LoadSide(CArchive& ar, int& nID, CZUVIDockingControlBar*& pPane, std::vector<int>& tabIds)
{
    ar >> nID;
    if (nID == -1)
        pPane = ReadTabbedPane(ar, tabIds);
}

CZUVIDockingControlBar* CZUVIBarContainer::ReadTabbedPane(CArchive& ar, std::vector<int>& tabIds)
{
    int nCount = 0;
    ar >> nCount;
    if (nCount <= 0 || nCount > kMaxTabIds)
        AfxThrowArchiveException(CArchiveException::badIndex);
    for (int i = 0; i < nCount; ++i)
    {
        int nTabID = 0;
        ar >> nTabID;
        tabIds.push_back(nTabID);
    }
    std::unique_ptr<CZUVIBaseTabbedBar> pPane(
        static_cast<CZUVIBaseTabbedBar*>(ar.ReadObject(RUNTIME_CLASS(CZUVIBaseTabbedBar))));
    DWORD dwStyle = 0;
    ar >> dwStyle;
    if (pPane == nullptr)
        AfxThrowArchiveException(CArchiveException::badClass);
    // The bar's class decides whether it deletes itself with a window that cannot be made.
    CZUVIBaseTabbedBar* pCreated = AfxCreateOrEndWindowObject(pPane.release(), [&](CZUVIBaseTabbedBar& bar)
                                                              { return bar.CreateFromRecord(DockSiteWnd(), dwStyle); });
    if (pCreated == nullptr)
    {
        tabIds.clear();
        return nullptr;
    }
    try
    {
        pCreated->SerializeTabs(ar);
    }
    catch (CException*)
    {
        pCreated->Discard();
        throw;
    }
    return pCreated;
}

void CZUVIBarContainer::LoadSlider(CArchive& ar)
{
    ar >> m_nSliderID;
    if (m_nSliderID == 0)
        return;
    std::unique_ptr<CZUVISlider> pRead(CZUVISlider::CreateFromClass(FALSE, DockSiteWnd()));
    if (pRead == nullptr)
        AfxThrowArchiveException(CArchiveException::badClass);
    pRead->Serialize(ar);
    // A slider whose window cannot be made has deleted itself; one that has a window belongs to the
    // tree, so that a damaged rest of the record destroys it.
    CZUVISlider* pSlider = pRead.release();
    if (!pSlider->CreateFromRecord())
        AfxThrowArchiveException(CArchiveException::genericException);
    m_pSlider = pSlider;
    pSlider->SetContainerManager(m_pManager);
    m_pManager->AddSlider(pSlider);
}

void CZUVIBarContainer::LoadSubNode(CArchive& ar, BOOL bFirst)
{
    int nPresent = 0;
    ar >> nPresent;
    if (nPresent == 0)
        return;
    CZUVIBarContainer* pNode = m_pManager->CreateNode(nullptr, nullptr, nullptr);
    SetSubNode(pNode, bFirst);
    pNode->Serialize(ar);
}

void CZUVIBarContainer::DestroyLoadedTabbedPanes()
{
    const struct
    {
        CZUVIDockingControlBar*& pPane;
        std::vector<int>& tabIds;
    } sides[] = {{m_pFirstPane, m_firstTabIds}, {m_pSecondPane, m_secondTabIds}};
    for (const auto& side : sides)
    {
        auto* pTabbed = DYNAMIC_DOWNCAST(CZUVIBaseTabbedBar, side.pPane);
        if (pTabbed == nullptr || side.tabIds.empty())
            continue;
        side.pPane = nullptr;
        side.tabIds.clear();
        pTabbed->Discard();
    }
    for (CZUVIBarContainer* pNode : {m_pFirstNode, m_pSecondNode})
    {
        if (pNode != nullptr)
            pNode->DestroyLoadedTabbedPanes();
    }
}
