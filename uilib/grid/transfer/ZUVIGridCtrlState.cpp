// A grid's column layout saved in the registry under the application's workspace, one key per grid.
// Stored values can be edited by anyone, so every one is checked before any is applied.

#include "platform/mfc/MfcApp.h"
#include "platform/mfc/MfcArray.h"
#include "platform/mfc/MfcList.h"
#include "platform/mfc/MfcMap.h"
#include "uilib/core/application/ZUVIRegistry.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <set>

namespace grid_ctrl_state
{
// SaveState and LoadState share these names as registry keys and value names, so a changed
// spelling leaves layouts that are already stored unread.
const wchar_t kSection[] = L"ZUVIGrids";
const wchar_t kColumns[] = L"Columns";
const wchar_t kColumnWidth[] = L"ColumnWidth";
const wchar_t kColumnOrder[] = L"ColumnOrder";
const wchar_t kSortingPriority[] = L"ColumnSortingPriority";
const wchar_t kGrouping[] = L"Groupping";
const wchar_t kChooserPos[] = L"LastFieldChooserPos";
const wchar_t kChooserVisible[] = L"IsFieldChooserVisible";
const wchar_t kChooserThemed[] = L"IsFieldChooserThemed";
const wchar_t kSortColumns[] = L"SortColumns";
// Wider than any screen: a stored width beyond it is damage, not a layout.
constexpr int kMaxColumnWidth = 0x7FFF;

using CIntArray = CArray<int, int>;
using CIntList = CList<int, int>;
using CIntMap = CMap<int, int, int, int>;

std::vector<int> ToVector(const CIntArray& values)
{
    std::vector<int> result;
    for (INT_PTR i = 0; i < values.GetSize(); ++i)
        result.push_back(values[i]);
    return result;
}

std::vector<int> ToVector(const CIntList& values)
{
    std::vector<int> result;
    for (POSITION pos = values.GetHeadPosition(); pos != nullptr;)
        result.push_back(values.GetNext(pos));
    return result;
}

// Column indexes of the grid, each at most once.
bool AreDistinctColumns(const std::vector<int>& columns, int nColumnCount)
{
    // The set turns a repeat into a failed insert: with 4 columns, {2, 0, 3} passes, {2, 0, 2}
    // stops at the second 2, and {4} is out of range. An empty list passes.
    std::set<int> seen;
    for (int nColumn : columns)
    {
        if (nColumn < 0 || nColumn >= nColumnCount || !seen.insert(nColumn).second)
            return false;
    }
    return true;
}

// The whole layout as read, checked before it is applied.
struct StoredLayout
{
    // The first two hold one entry per column, indexed by column. The next three are lists of
    // column indexes and may be shorter than the column count.
    std::vector<int> visible;
    std::vector<int> widths;
    std::vector<int> order;
    std::vector<int> priority;
    std::vector<int> groups;
    // Column index to sort direction, where 1 and -1 are the two values IsValidFor accepts.
    std::map<int, int> sort;
    CRect rectChooser;
    DWORD dwChooserVisible = 0;
    DWORD dwChooserThemed = 0;

    // The column count is the grid's own at the time of the call, so a layout saved with a
    // different number of columns is refused as a whole. SaveState runs the same test before it
    // writes.
    bool IsValidFor(int nColumnCount) const
    {
        // An unread value arrives here as an empty list. Empty visible or width lists therefore
        // fail for a grid that has columns, while an empty order, priority, group or sort list
        // passes.
        if (int(visible.size()) != nColumnCount || int(widths.size()) != nColumnCount)
            return false;
        for (int nWidth : widths)
        {
            if (nWidth < 0 || nWidth > kMaxColumnWidth)
                return false;
        }
        for (const auto& [nColumn, nDirection] : sort)
        {
            if (nColumn < 0 || nColumn >= nColumnCount || (nDirection != 1 && nDirection != -1))
                return false;
        }
        return AreDistinctColumns(order, nColumnCount) && AreDistinctColumns(priority, nColumnCount) &&
               AreDistinctColumns(groups, nColumnCount);
    }
};

StoredLayout ReadLayout(CZUVIRegistry& registry)
{
    StoredLayout layout;
    // A value that is missing or unreadable leaves its collection empty.
    CIntArray visible;
    CIntArray widths;
    CIntArray order;
    CIntArray priority;
    CIntList groups;
    CIntMap sort;
    // The collection is emptied on failure because a read that stops halfway could leave some
    // elements behind, and a partial list might still pass the checks.
    const auto ReadOrEmpty = [&registry](LPCTSTR lpszName, auto& collection)
    {
        if (!registry.ReadObject(lpszName, collection))
            collection.RemoveAll();
    };
    ReadOrEmpty(kColumns, visible);
    ReadOrEmpty(kColumnWidth, widths);
    ReadOrEmpty(kColumnOrder, order);
    ReadOrEmpty(kSortingPriority, priority);
    ReadOrEmpty(kGrouping, groups);
    ReadOrEmpty(kSortColumns, sort);
    layout.visible = ToVector(visible);
    layout.widths = ToVector(widths);
    layout.order = ToVector(order);
    layout.priority = ToVector(priority);
    layout.groups = ToVector(groups);
    for (POSITION pos = sort.GetStartPosition(); pos != nullptr;)
    {
        int nColumn = 0;
        int nDirection = 0;
        sort.GetNextAssoc(pos, nColumn, nDirection);
        layout.sort[nColumn] = nDirection;
    }
    // The chooser rectangle is replaced only after a successful read; otherwise it stays as the
    // layout constructed it.
    RECT rect{};
    if (registry.ReadRect(kChooserPos, rect))
        layout.rectChooser = rect;
    registry.ReadDWord(kChooserVisible, layout.dwChooserVisible);
    registry.ReadDWord(kChooserThemed, layout.dwChooserThemed);
    return layout;
}
}  // namespace grid_ctrl_state

using namespace grid_ctrl_state;

// Builds the key that SaveState and LoadState both use, so the same profile name and index must be
// given to each. The string is emptied first and stays empty on failure.
BOOL CZUVIGridCtrl::GetRegistrySection(CString& strSection, LPCTSTR lpszProfileName, int nIndex)
{
    strSection.Empty();
    CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    const CWinApp* pApp = AfxGetApp();
    // MFC leaves m_pszRegistryKey null until the application calls SetRegistryKey, and there is
    // then no registry location to store under.
    if (pWorkspace == nullptr || pApp == nullptr || pApp->m_pszRegistryKey == nullptr)
        return FALSE;
    CString strPath = pWorkspace->GetRegSectionPath(kSection);
    if (strPath.IsEmpty())
        return FALSE;
    if (lpszProfileName != nullptr)
        strPath += lpszProfileName;
    // Profile "Main" with index 2 ends the path in "MainZUVIGrid-2"; a null profile gives
    // "ZUVIGrid-2". The index keeps apart grids that share a profile.
    strSection.Format(L"%sZUVIGrid-%d", strPath.GetString(), nIndex);
    return TRUE;
}

// Collects the layout into MFC collections, which are what WriteObject stores, and checks a copy
// of it before the registry key is created.
BOOL CZUVIGridCtrl::SaveState(LPCTSTR lpszProfileName, int nIndex)
{
    CString strSection;
    if (!GetRegistrySection(strSection, lpszProfileName, nIndex))
        return FALSE;

    CIntArray visible;
    CIntArray widths;
    // Both arrays get an entry for each column in index order, which is the length and order
    // LoadState relies on.
    for (int nColumn = 0; nColumn < GetColumnCount(FALSE); ++nColumn)
    {
        visible.Add(m_Columns.IsColumnVisible(nColumn) ? 1 : 0);
        widths.Add(m_Columns.GetColumnDefaultWidth(nColumn));
    }
    CIntArray order;
    for (int nColumn : m_Columns.GetDisplayOrder())
        order.Add(nColumn);
    CIntArray priority;
    for (int nColumn : m_Columns.GetSortingPriority())
        priority.Add(nColumn);
    CIntList groups;
    for (int nColumn : m_Columns.GetGroupColumns())
        groups.AddTail(nColumn);
    CIntMap sort;
    for (const auto& [nColumn, nDirection] : m_Columns.GetSortColumns())
        sort.SetAt(nColumn, nDirection);
    // A layout that its load would refuse (a width set beyond any screen) is not stored over one
    // that loads.
    const StoredLayout layout{ToVector(visible),  ToVector(widths), ToVector(order),
                              ToVector(priority), ToVector(groups), m_Columns.GetSortColumns()};
    if (!layout.IsValidFor(GetColumnCount(FALSE)))
        return FALSE;
    // The key is created after the check, so a refused layout leaves the registry untouched.
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    if (!registry.CreateKey(strSection))
        return FALSE;

    // A single value that cannot be written does not undo the others.
    registry.WriteObject(kColumns, visible);
    registry.WriteObject(kColumnWidth, widths);
    registry.WriteObject(kColumnOrder, order);
    registry.WriteObject(kSortingPriority, priority);
    registry.WriteObject(kGrouping, groups);
    registry.WriteRect(kChooserPos, m_rectColumnChooser);
    registry.WriteDWord(kChooserVisible, DWORD(m_bColumnChooserVisible));
    registry.WriteDWord(kChooserThemed, DWORD(m_bColumnChooserThemed));
    registry.WriteObject(kSortColumns, sort);
    return TRUE;
}

// Returns FALSE before the grid is touched if the key is absent or the layout does not fit; from
// the first setter on there is no failing exit.
BOOL CZUVIGridCtrl::LoadState(LPCTSTR lpszProfileName, int nIndex)
{
    CString strSection;
    if (!GetRegistrySection(strSection, lpszProfileName, nIndex))
        return FALSE;
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
    if (!registry.OpenKey(strSection))
        return FALSE;
    const StoredLayout layout = ReadLayout(registry);
    const int nColumnCount = GetColumnCount(FALSE);
    if (!layout.IsValidFor(nColumnCount))
        return FALSE;

    // IsValidFor has matched both list sizes to nColumnCount, which is what makes the unchecked
    // indexing here valid. Any non-zero visibility value counts as visible.
    for (int nColumn = 0; nColumn < nColumnCount; ++nColumn)
    {
        m_Columns.SetColumnVisible(nColumn, layout.visible[size_t(nColumn)] != 0);
        m_Columns.SetColumnDefaultWidth(nColumn, layout.widths[size_t(nColumn)]);
    }
    m_Columns.RestoreLayout(layout.order, layout.groups, layout.sort);
    m_Columns.SetSortingPriority(layout.priority);
    m_rectColumnChooser = layout.rectChooser;
    m_bColumnChooserVisible = layout.dwChooserVisible != 0;
    m_bColumnChooserThemed = layout.dwChooserThemed != 0;

    // The header notification, the changed-rows flag and the new layout come last, when the
    // columns already hold their restored state.
    m_Columns.OnHeaderChanged();
    m_bRowsChanged = TRUE;
    AdjustLayout();
    return TRUE;
}
