/*
 * Keeps the lookup tables from command IDs to images, and counts how often commands are used. The
 * command manager holds standard and user images in two maps that never both accept the same
 * command through SetImageIndex, and saves only its two menu collections to the registry.
 * CCmdUsageCount keeps a count per command and a running total, from which IsFrequent works out a
 * command's share. Both classes read stored data into local collections first and replace their
 * members only after the reading has succeeded.
 */
#include "uilib/bars/managers/ZUVICommandManager.h"

#include "platform/mfc/MfcArchive.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/application/ZUVIRegistry.h"
#include "uilib/core/application/ZUVIRegistrySectionPath.h"

#include <climits>
#include <utility>

IMPLEMENT_SERIAL(CCmdUsageCount, CObject, 1)

UINT CCmdUsageCount::s_nMinUsagesTotal = 0;
// The share must be above this value, not equal to it.
UINT CCmdUsageCount::s_nMinFrequencyPercent = 5;

namespace
{
constexpr LPCTSTR kCommandManagerNoImagesValue = L"CommandsWithoutImages";
constexpr LPCTSTR kCommandManagerMenuImagesValue = L"MenuUserImages";
constexpr COLORREF kCommandManagerNoColor = 0xFF000000;

// The registry reads and writes objects; the two collections are archived through these wrappers.
template <typename Collection>
class CommandManagerArchived : public CObject
{
public:
    // Only a reference is kept, so the collection must outlive the wrapper.
    explicit CommandManagerArchived(Collection& collection) : m_collection(collection) {}
    void Serialize(CArchive& ar) override { m_collection.Serialize(ar); }

private:
    Collection& m_collection;
};

bool CommandManagerHasNoImage(UINT nCommandID)
{
    return nCommandID == 0 || nCommandID == UINT(-1);
}

// Lets each caller choose the value that stands for a missing entry, such as -1 for images or 0
// for counts.
template <typename Map, typename Value>
Value CommandManagerLookup(const Map& map, UINT nCommandID, Value notFound)
{
    Value value = notFound;
    return map.Lookup(nCommandID, value) ? value : notFound;
}

// CMap cannot be assigned, so the entries are copied one by one after the target is emptied.
void CommandManagerCopyMap(const CMap<UINT, UINT, int, int>& from, CMap<UINT, UINT, int, int>& to)
{
    to.RemoveAll();
    for (POSITION pos = from.GetStartPosition(); pos != nullptr;)
    {
        UINT nCommandID = 0;
        int nImage = 0;
        from.GetNextAssoc(pos, nCommandID, nImage);
        to.SetAt(nCommandID, nImage);
    }
}
}  // namespace

CZUVICommandManager* GetCommandManager()
{
    static CZUVICommandManager manager;
    return &manager;
}

int CZUVICommandManager::GetImageIndex(UINT nCommandID, BOOL bUserImage) const
{
    return CommandManagerLookup(bUserImage ? m_userImages : m_standardImages, nCommandID, -1);
}

void CZUVICommandManager::SetImageIndex(UINT nCommandID, int nImage, BOOL bUserImage)
{
    if (CommandManagerHasNoImage(nCommandID))
        return;
    // An entry of the other kind blocks the new one without any report. To give a command a
    // standard image in place of its user image, call RemoveUserImage first.
    const CMap<UINT, UINT, int, int>& other = bUserImage ? m_standardImages : m_userImages;
    if (other.PLookup(nCommandID) != nullptr)
        return;
    (bUserImage ? m_userImages : m_standardImages).SetAt(nCommandID, nImage);
}

void CZUVICommandManager::RemoveAllImages()
{
    m_standardImages.RemoveAll();
    m_userImages.RemoveAll();
    m_commandsWithoutImages.RemoveAll();
    m_menuUserImages.RemoveAll();
}

void CZUVICommandManager::SetMenuItemImage(UINT nCommandID, BOOL bShowImage, int nUserImage)
{
    POSITION listed = m_commandsWithoutImages.Find(nCommandID);
    if (!bShowImage)
    {
        // Each command is listed once at most, so the single RemoveAt below is enough to show its
        // image again.
        if (listed == nullptr)
            m_commandsWithoutImages.AddTail(nCommandID);
        m_menuUserImages.RemoveKey(nCommandID);
        return;
    }
    if (listed != nullptr)
        m_commandsWithoutImages.RemoveAt(listed);
    if (nUserImage >= 0)
        m_menuUserImages.SetAt(nCommandID, nUserImage);
    else
        m_menuUserImages.RemoveKey(nCommandID);
}

int CZUVICommandManager::GetMenuUserImage(UINT nCommandID) const
{
    return CommandManagerLookup(m_menuUserImages, nCommandID, -1);
}

int CZUVICommandManager::GetThemeImage(UINT nCommandID) const
{
    return CommandManagerLookup(m_themeImages, nCommandID, 0);
}

COLORREF CZUVICommandManager::GetThemeImageColor(UINT nCommandID) const
{
    return CommandManagerLookup(m_themeImageColors, nCommandID, kCommandManagerNoColor);
}

BOOL CZUVICommandManager::IsOwnerDrawImage(UINT nCommandID) const
{
    return CommandManagerLookup(m_ownerDrawImages, nCommandID, 0) != 0;
}

CString CZUVICommandManager::KeyPath(LPCTSTR lpszProfileName)
{
    return BuildRegistrySectionPath(L"RUZToolBars", lpszProfileName) + L"RUZCommandManager";
}

BOOL CZUVICommandManager::LoadState(LPCTSTR lpszProfileName)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
    if (!registry.OpenKey(KeyPath(lpszProfileName)))
        return FALSE;
    // Temporary collections take the data, so a failure in the second value cannot leave the first
    // one already replaced.
    CList<UINT, UINT> commandsWithoutImages;
    CMap<UINT, UINT, int, int> menuUserImages;
    CommandManagerArchived list(commandsWithoutImages);
    CommandManagerArchived map(menuUserImages);
    if (!registry.ReadObject(kCommandManagerNoImagesValue, list) ||
        !registry.ReadObject(kCommandManagerMenuImagesValue, map))
        return FALSE;
    m_commandsWithoutImages.RemoveAll();
    m_commandsWithoutImages.AddTail(&commandsWithoutImages);
    CommandManagerCopyMap(menuUserImages, m_menuUserImages);
    return TRUE;
}

BOOL CZUVICommandManager::SaveState(LPCTSTR lpszProfileName)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    CommandManagerArchived list(m_commandsWithoutImages);
    CommandManagerArchived map(m_menuUserImages);
    // The steps run in this order and stop at the first failure, so nothing is written unless the
    // key could be created.
    return registry.CreateKey(KeyPath(lpszProfileName)) && registry.WriteObject(kCommandManagerNoImagesValue, list) &&
           registry.WriteObject(kCommandManagerMenuImagesValue, map);
}

void CCmdUsageCount::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_nTotal;
        m_counts.Serialize(ar);
        return;
    }
    // CArchive reports bad data by throwing, so the total and counts go into locals and the
    // members stay as they were if reading breaks off.
    UINT nTotal = 0;
    ar >> nTotal;
    CMap<UINT, UINT, UINT, UINT> counts;
    counts.Serialize(ar);
    m_nTotal = nTotal;
    m_counts.RemoveAll();
    for (POSITION pos = counts.GetStartPosition(); pos != nullptr;)
    {
        UINT nCommandID = 0;
        UINT nCount = 0;
        counts.GetNextAssoc(pos, nCommandID, nCount);
        m_counts.SetAt(nCommandID, nCount);
    }
}

void CCmdUsageCount::AddUse(UINT nCommandID)
{
    // Skipped commands do not raise the total either, so they do not lower the share of the
    // others.
    if (CZUVIToolBar::IsCustomizeMode() || nCommandID == 0 || nCommandID == UINT(-1) ||
        ZUVIIsStandardCommandId(nCommandID) || CZUVIToolBar::IsBasicCommand(nCommandID))
        return;
    const UINT nCount = GetCount(nCommandID);
    // A count at UINT_MAX stays there; wrapping to 0 would make the most used command look unused.
    m_counts.SetAt(nCommandID, nCount == UINT_MAX ? nCount : nCount + 1);
    if (m_nTotal != UINT_MAX)
        ++m_nTotal;
}

UINT CCmdUsageCount::GetCount(UINT nCommandID) const
{
    return CommandManagerLookup(m_counts, nCommandID, 0u);
}

// The share is computed in 64 bits: a count above 42949672 times 100 does not fit in 32.
BOOL CCmdUsageCount::IsFrequent(UINT nCommandID) const
{
    // Also keeps the division below from dividing by zero.
    if (m_nTotal == 0)
        return FALSE;
    const UINT nCount = GetCount(nCommandID);
    // Needs its own case because the share is rounded down: 1 use in 1000 gives 0, which is not
    // above 0, yet the command was used.
    if (s_nMinFrequencyPercent == 0)
        return nCount > 0;
    // The division drops the fraction before comparing. With a minimum of 5, 59 uses in 1000 give
    // 5 and do not qualify, while 60 give 6 and do.
    return s_nMinFrequencyPercent < ULONGLONG(nCount) * 100 / m_nTotal;
}

void CCmdUsageCount::Reset()
{
    // Counts and total are cleared together, since each share is a count divided by that total.
    m_counts.RemoveAll();
    m_nTotal = 0;
}

void CCmdUsageCount::SetOptions(UINT nMinUsagesTotal, UINT nMinFrequencyPercent)
{
    // These limits are static, so a change applies to every usage counter at once, including
    // counts already collected.
    s_nMinUsagesTotal = nMinUsagesTotal;
    s_nMinFrequencyPercent = nMinFrequencyPercent;
}
