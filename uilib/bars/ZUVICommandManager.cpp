/*
 * Keeps two per-command collections in step, the commands shown without a menu image and the menu
 * user images, and carries both to and from one registry key. SetMenuItemImage is the place where
 * they change together, so a hidden command never keeps a user image through it. A separate
 * serializable counter archives per-command run counts along with their total.
 */
#include "uilib/bars/ZUVICommandManager.h"

#include "platform/mfc/MfcArchive.h"
#include "uilib/core/ZUVIRegistry.h"
#include "uilib/core/ZUVIRegistrySectionPath.h"

IMPLEMENT_SERIAL(CCmdUsageCount, CObject, 1)

namespace
{
constexpr LPCTSTR kCommandManagerNoImagesValue = L"CommandsWithoutImages";
constexpr LPCTSTR kCommandManagerMenuImagesValue = L"MenuUserImages";

// The registry reads and writes objects; the two collections are archived through these wrappers.
template <typename Collection>
class CommandManagerArchived : public CObject
{
public:
    // Holds a reference, so reading from the registry fills the manager's own collection with no
    // copy back; the collection must outlive the wrapper.
    explicit CommandManagerArchived(Collection& collection) : m_collection(collection) {}
    void Serialize(CArchive& ar) override { m_collection.Serialize(ar); }

private:
    Collection& m_collection;
};
}  // namespace

CZUVICommandManager* GetCommandManager()
{
    static CZUVICommandManager manager;
    return &manager;
}

void CZUVICommandManager::SetMenuItemImage(UINT nCommandID, BOOL bShowImage, int nUserImage)
{
    POSITION listed = m_commandsWithoutImages.Find(nCommandID);
    if (!bShowImage)
    {
        // The check keeps a command in the list at most once, which lets a single RemoveAt below
        // show it again. Hiding 100 twice still leaves one entry.
        if (listed == nullptr)
            m_commandsWithoutImages.AddTail(nCommandID);
        m_menuUserImages.RemoveKey(nCommandID);
        return;
    }
    if (listed != nullptr)
        m_commandsWithoutImages.RemoveAt(listed);
    // Zero is a valid image index, so only negative values drop the entry. After (100, TRUE, 5)
    // the lookup gives 5; after (100, TRUE) it gives -1.
    if (nUserImage >= 0)
        m_menuUserImages.SetAt(nCommandID, nUserImage);
    else
        m_menuUserImages.RemoveKey(nCommandID);
}

int CZUVICommandManager::GetMenuUserImage(UINT nCommandID) const
{
    int nImage = -1;
    return m_menuUserImages.Lookup(nCommandID, nImage) ? nImage : -1;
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
    // Loading a CList appends to what it holds, so the list is emptied first or repeated loads
    // would duplicate commands.
    m_commandsWithoutImages.RemoveAll();
    CommandManagerArchived list(m_commandsWithoutImages);
    if (!registry.ReadObject(kCommandManagerNoImagesValue, list))
        return FALSE;
    CommandManagerArchived map(m_menuUserImages);
    return registry.ReadObject(kCommandManagerMenuImagesValue, map);
}

BOOL CZUVICommandManager::SaveState(LPCTSTR lpszProfileName)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    CommandManagerArchived list(m_commandsWithoutImages);
    CommandManagerArchived map(m_menuUserImages);
    return registry.CreateKey(KeyPath(lpszProfileName)) && registry.WriteObject(kCommandManagerNoImagesValue, list) &&
           registry.WriteObject(kCommandManagerMenuImagesValue, map);
}

void CCmdUsageCount::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_nTotal;
    else
        ar >> m_nTotal;
    // The total comes before the map in both directions; changing this order makes stored data
    // unreadable.
    m_counts.Serialize(ar);
}

UINT CCmdUsageCount::GetCount(UINT nCommandID) const
{
    UINT nCount = 0;
    // Lookup leaves nCount untouched when the key is absent, so a command without an entry counts
    // as 0.
    m_counts.Lookup(nCommandID, nCount);
    return nCount;
}

void CCmdUsageCount::Reset()
{
    m_counts.RemoveAll();
    m_nTotal = 0;
}
