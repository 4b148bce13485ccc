// Outlook bar: the pages the bar made itself, kept in the registry value "ZUVIOutlookCustomPages"
// under "%sZUVIOutlookBar-%d": their count, each page's id and label, and how many large page buttons
// the navigation window shows.

#include "uilib/frames/outlook/ZUVIOutlookBar.h"

#include "platform/mfc/MfcArchive.h"
#include "uilib/core/globals/ZUVILibraryNames.h"
#include "uilib/core/application/ZUVIRegistry.h"
#include "uilib/core/application/ZUVIRegistrySectionPath.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/frames/outlook/ZUVIOutlookBarPane.h"
#include "uilib/frames/outlook/ZUVIOutlookWnd.h"

#include <array>
#include <set>

namespace outlook_bar_state
{
constexpr LPCTSTR kKeyPrefix = L"ZUVIOutlookBar";
constexpr LPCTSTR kPagesValue = L"ZUVIOutlookCustomPages";
constexpr int kLargeButtonsVersion = 0x6070F;
constexpr int kExcludedVersion = 0x70000;
constexpr UINT kFileGrowth = 1024;
constexpr DWORD kPageStyle = 0x50402808;
// Applied by both the writer and the reader, so the two must keep using the same limit.
constexpr int kMaxLabelLength = 1024;

// One byte per custom id, indexed by id minus FirstCustomPageId, nonzero while taken. The table is
// static, so all bars of the process draw from the same ids.
std::array<BYTE, CZUVIOutlookBar::CustomPageIdCount> s_usedCustomIds{};

// What one archive holds; read whole and checked before anything is applied.
struct CustomPages
{
    std::vector<std::pair<int, CString>> pages;
    BOOL bHasLargeButtons = FALSE;
    int nLargeButtons = -1;
};

// The data version decides whether an archive is read as having the large button count: 0x6070F
// gives no, 0x60710 yes, 0x70000 no, 0x70001 yes. Without a workspace the count is not read.
BOOL ReadsLargeButtons()
{
    const CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    if (pWorkspace == nullptr)
        return FALSE;
    const int nSaved = pWorkspace->GetDataVersion();
    return nSaved > kLargeButtonsVersion && nSaved != kExcludedVersion;
}

// The range is half open: FirstCustomPageId plus CustomPageIdCount is already outside. The
// functions that index the table with a given id rely on this check.
BOOL IsCustomPageId(int nID)
{
    return nID >= int(CZUVIOutlookBar::FirstCustomPageId) &&
           nID < int(CZUVIOutlookBar::FirstCustomPageId) + CZUVIOutlookBar::CustomPageIdCount;
}

// The ids index a fixed table and become window ids: each must be a custom-page id, once.
BOOL Read(CArchive& ar, CustomPages& result)
{
    int nCount = 0;
    // The count is checked before the loop, so a damaged one cannot drive the reads below. Zero is
    // valid and means no custom pages.
    ar >> nCount;
    if (nCount < 0 || nCount > CZUVIOutlookBar::CustomPageIdCount)
        return FALSE;
    std::set<int> ids;
    for (int i = 0; i < nCount; ++i)
    {
        int nID = 0;
        CString strLabel;
        ar >> nID;
        ar >> strLabel;
        // The insert reports false for an id seen before, which refuses the whole archive and not
        // just the second page.
        if (!IsCustomPageId(nID) || !ids.insert(nID).second || strLabel.GetLength() > kMaxLabelLength)
            return FALSE;
        result.pages.emplace_back(nID, strLabel);
    }
    if (ReadsLargeButtons())
    {
        ar >> result.nLargeButtons;
        // -1 is what the writer stores when there is no navigation window, so it is accepted here.
        if (result.nLargeButtons < -1 || result.nLargeButtons > CZUVIOutlookBar::CustomPageIdCount * 2)
            return FALSE;
        result.bHasLargeButtons = TRUE;
    }
    return TRUE;
}

}  // namespace outlook_bar_state

// The range test must come first, as it guards the table index; an id outside the range is
// reported as not used.
BOOL CZUVIOutlookBar::IsCustomPageIdUsed(UINT uiID)
{
    return outlook_bar_state::IsCustomPageId(int(uiID)) &&
           outlook_bar_state::s_usedCustomIds[size_t(uiID - FirstCustomPageId)] != 0;
}

// Hands out the lowest free id and marks it at once: with slots 0 and 2 taken the result is
// FirstCustomPageId + 1. Returns 0 when every slot is taken.
UINT CZUVIOutlookBar::AllocateCustomPageId()
{
    auto& used = outlook_bar_state::s_usedCustomIds;
    for (size_t i = 0; i < used.size(); ++i)
    {
        if (used[i] == 0)
        {
            used[i] = 1;
            return FirstCustomPageId + UINT(i);
        }
    }
    return 0;
}

// An id outside the custom range is ignored, and freeing a free one changes nothing.
void CZUVIOutlookBar::FreeCustomPageId(UINT uiID)
{
    if (outlook_bar_state::IsCustomPageId(int(uiID)))
        outlook_bar_state::s_usedCustomIds[size_t(uiID - FirstCustomPageId)] = 0;
}

// The id is reserved first because the page's window is created with it, and given back if that
// creation fails. A null label becomes an empty one.
CZUVIOutlookBarPane* CZUVIOutlookBar::CreateCustomPage(LPCTSTR lpszLabel)
{
    const UINT uiID = AllocateCustomPageId();
    if (uiID == 0)
        return nullptr;
    CZUVIOutlookBarPane* pPage = AddCustomPage(uiID, lpszLabel != nullptr ? lpszLabel : _T(""));
    if (pPage == nullptr)
        FreeCustomPageId(uiID);
    return pPage;
}

// Does not touch the id table: CreateCustomPage reserves the id beforehand, RestoreCustomPages
// marks it afterwards. The page is owned by m_customPages, so the returned pointer must not be
// deleted; if the window cannot be created, the page is destroyed here and null comes back.
CZUVIOutlookBarPane* CZUVIOutlookBar::AddCustomPage(UINT uiID, const CString& strLabel)
{
    auto pPage = std::make_unique<CZUVIOutlookBarPane>();
    if (!pPage->Create(this, outlook_bar_state::kPageStyle, uiID))
        return nullptr;
    pPage->SetOwner(GetOwner());
    pPage->SetWindowText(strLabel);
    // Taken before the move, which leaves pPage empty.
    CZUVIOutlookBarPane* pRaw = pPage.get();
    m_customPages.push_back(std::move(pPage));
    AddTab(pRaw, TRUE, FALSE, TRUE);
    if (m_pTabWnd != nullptr)
        m_pTabWnd->SetTabLabel(m_pTabWnd->GetTabFromHwnd(pRaw->GetSafeHwnd()), strLabel);
    return pRaw;
}

// Saving and loading both build their key here, so a change to it makes earlier saved pages
// unreachable.
CString CZUVIOutlookBar::StateKey(LPCTSTR lpszProfileName, int nIndex, UINT uiID) const
{
    const CString section = BuildRegistrySectionPath(ZUVIOutlookBarsSection, lpszProfileName);
    return BarStateKey(section, outlook_bar_state::kKeyPrefix, nIndex, uiID);
}

BOOL CZUVIOutlookBar::SaveState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    using namespace outlook_bar_state;
    // The results of the base class and of the pages are not passed on; the return value tells
    // only whether the page list was written.
    CZUVIBaseTabbedBar::SaveState(lpszProfileName, nIndex, uiID);
    for (const auto& pPage : m_customPages)
    {
        const UINT uiPage = UINT(pPage->GetDlgCtrlID());
        // The page's id serves as both index and id, and RestoreCustomPages must load with the
        // same pair.
        pPage->SaveState(lpszProfileName, int(uiPage), uiPage);
    }
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    return registry.CreateKey(StateKey(lpszProfileName, nIndex, uiID)) &&
           registry.WriteArchived(kPagesValue, kFileGrowth, [this](CArchive& ar) { WriteCustomPages(ar); });
}

// The order is the one Read expects: page count, then id and label for each page, then the large
// button count. A change on one side needs the same change on the other.
void CZUVIOutlookBar::WriteCustomPages(CArchive& ar) const
{
    ar << int(m_customPages.size());
    for (const auto& pPage : m_customPages)
    {
        CString strLabel;
        // When there is a navigation window but the page is not itself one of its tabs, the label
        // is taken from the page's parent window.
        CWnd* pLabelled = GetNavigationWnd() != nullptr && GetNavigationWnd()->GetTabFromHwnd(pPage->GetSafeHwnd()) < 0
                              ? pPage->GetParent()
                              : pPage.get();
        pLabelled->GetWindowText(strLabel);
        // A label the reader would refuse would lose every page: such a save is refused instead.
        if (strLabel.GetLength() > outlook_bar_state::kMaxLabelLength)
            AfxThrowArchiveException(CArchiveException::genericException);
        ar << int(pPage->GetDlgCtrlID());
        ar << strLabel;
    }
    const CZUVIOutlookWnd* pNavigation = GetNavigationWnd();
    ar << (pNavigation != nullptr ? pNavigation->GetLargeButtonsShown() : -1);
}

BOOL CZUVIOutlookBar::LoadState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    using namespace outlook_bar_state;
    // The base class state is loaded first, whatever happens to the page list. FALSE means that no
    // page list was saved; a refused archive still returns TRUE.
    CZUVIBaseTabbedBar::LoadState(lpszProfileName, nIndex, uiID);
    CustomPages saved;
    {
        // The block ends the provider's life before the pages load their own state below.
        CZUVIRegistryProvider provider;
        CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
        if (!registry.OpenKey(StateKey(lpszProfileName, nIndex, uiID)) || !registry.ValueExists(kPagesValue))
            return FALSE;
        // The value comes from outside: a damaged archive is refused whole and the bar stays as created.
        if (!registry.ReadArchived(kPagesValue, [&saved](CArchive& ar, UINT) { return Read(ar, saved); }))
            return TRUE;
    }
    // Pages are created only after the whole archive has passed its checks, so a bad entry late in
    // the list cannot leave half of them behind.
    RestoreCustomPages(lpszProfileName, saved.pages);
    if (saved.bHasLargeButtons && GetNavigationWnd() != nullptr)
        GetNavigationWnd()->SetLargeButtonsShown(saved.nLargeButtons);
    return TRUE;
}

// The ids must already have passed IsCustomPageId, as Read ensures, because they index the table
// without another check.
void CZUVIOutlookBar::RestoreCustomPages(LPCTSTR lpszProfileName, const std::vector<std::pair<int, CString>>& pages)
{
    for (const auto& [nID, strLabel] : pages)
    {
        // A page of that id already here (restored before) is not made twice.
        if (GetDlgItem(nID) != nullptr || (m_pTabWnd != nullptr && m_pTabWnd->GetDlgItem(nID) != nullptr))
            continue;
        CZUVIOutlookBarPane* pPage = AddCustomPage(UINT(nID), strLabel);
        if (pPage == nullptr)
            continue;
        pPage->LoadState(lpszProfileName, nID, UINT(nID));
        // Marked only once the page exists, so a failed creation does not use up the id. Without
        // the mark AllocateCustomPageId could give the same id to a new page.
        outlook_bar_state::s_usedCustomIds[size_t(nID) - FirstCustomPageId] = 1;
    }
}
