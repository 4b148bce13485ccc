#include "app/ui/ZUVIGridCtrlEmailLocal.h"

#include "app/ui/Dlg_MailList_Local.h"
#include "uilib/controls/ZUVIMessageBox.h"

#include <set>

void CZUVIGridCtrlEmailLocal::DeleteSelectedEmails()
{
    if (GetSelectionCount() == 0)
    {
        ZUVIMessageBox(L"Please select one email at least!", MB_OK);
        return;
    }
    // Read before asking: the question takes the focus, and the selection may go with it.
    // Overlapping ranges name a row once.
    std::set<int> rows;
    for (int index = 0; index < GetSelectionCount(); ++index)
    {
        CZUVIGridRange range;
        if (!GetSelection(index, range))
            continue;
        const int last = std::min(std::max(range.m_nTop, range.m_nBottom), GetRowCount() - 1);
        for (int row = std::max(0, std::min(range.m_nTop, range.m_nBottom)); row <= last; ++row)
            rows.insert(row);
    }
    if (ZUVIMessageBox(L"Are you sure to delete selected emails?", MB_YESNO) != IDYES)
        return;
    if (g_pMainList != nullptr)
        g_pMainList->DeleteUncheckedRows(std::vector<int>(rows.begin(), rows.end()));
}
