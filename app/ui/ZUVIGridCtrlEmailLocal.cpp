/*
 * Turns the grid's selected ranges into a clean list of row positions and, once the user agrees,
 * hands it to the main list, which does the deleting. Cells created on demand are made read-only
 * on their way out.
 */
#include "app/ui/ZUVIGridCtrlEmailLocal.h"

#include "app/ui/Dlg_MailList_Local.h"
#include "uilib/controls/dialogs/ZUVIMessageBox.h"

#include <algorithm>

CZUVIGridItem* CZUVIGridCtrlEmailLocal::OnCreateVirtualItem(ZUVI_GRID_DISPINFO* pDispInfo)
{
    CZUVIGridItem* item = CZUVIGridCtrlEx::OnCreateVirtualItem(pDispInfo);
    if (item != nullptr)
        item->SetReadOnly(TRUE);
    return item;
}

// Overlapping ranges name a row once.
std::vector<int> CZUVIGridCtrlEmailLocal::SelectedRowPositions()
{
    std::vector<int> rows;
    const int rowCount = GetVisibleRowCount(FALSE);
    for (const CZUVIGridRange& range : m_lstSel)
    {
        // A range may run upwards or past the list, so its ends are ordered and clamped: 7 to 3 in
        // a grid of 5 rows gives rows 3 and 4.
        const int last = std::min(std::max(range.m_nTop, range.m_nBottom), rowCount - 1);
        for (int row = std::max(0, std::min(range.m_nTop, range.m_nBottom)); row <= last; ++row)
            rows.push_back(row);
    }
    // unique drops equal neighbours only, hence the sort first.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void CZUVIGridCtrlEmailLocal::DeleteSelectedEmails()
{
    if (GetSelectionCount() == 0)
    {
        ZUVIMessageBox(L"Please select one email at least!", MB_OK);
        return;
    }
    // Read before asking: the question takes the focus, and the selection may go with it.
    const std::vector<int> rows = SelectedRowPositions();
    if (ZUVIMessageBox(L"Are you sure to delete selected emails?", MB_YESNO) != IDYES)
        return;
    if (g_pMainList != nullptr)
        g_pMainList->DeleteUncheckedRows(rows);
}
