/*
 * Keeps a process-wide list of selector windows so that one call can bring them to the
 * application's theme. A box enters the list when MFC attaches it to its window and leaves it on
 * WM_DESTROY. SyncAll walks the list and lets SelectTheme find the item by its data.
 */
#include "uilib/docking/taskspane/ZUVIThemeSelectorComboBox.h"

#include "uilib/core/application/ZUVIWinApp.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVIThemeSelectorComboBox, CZUVIComboBox)

BEGIN_MESSAGE_MAP(CZUVIThemeSelectorComboBox, CZUVIComboBox)
ON_WM_DESTROY()
END_MESSAGE_MAP()

std::vector<HWND> CZUVIThemeSelectorComboBox::s_selectors;

void CZUVIThemeSelectorComboBox::PreSubclassWindow()
{
    CZUVIComboBox::PreSubclassWindow();
    s_selectors.push_back(GetSafeHwnd());
}

void CZUVIThemeSelectorComboBox::OnDestroy()
{
    s_selectors.erase(std::remove(s_selectors.begin(), s_selectors.end(), GetSafeHwnd()), s_selectors.end());
    CZUVIComboBox::OnDestroy();
}

BOOL CZUVIThemeSelectorComboBox::SelectTheme(int nTheme)
{
    const int nCount = int(SendMessage(CB_GETCOUNT));
    for (int nItem = 0; nItem < nCount; ++nItem)
    {
        if (int(SendMessage(CB_GETITEMDATA, WPARAM(nItem))) != nTheme)
            continue;
        if (int(SendMessage(CB_GETCURSEL)) != nItem)
            SendMessage(CB_SETCURSEL, WPARAM(nItem));
        return TRUE;
    }
    return FALSE;
}

void CZUVIThemeSelectorComboBox::SyncAll(CWinApp* pApp)
{
    auto* pLibraryApp = DYNAMIC_DOWNCAST(CZUVIWinApp, pApp);
    if (pLibraryApp == nullptr)
        return;
    // A copy: selecting may run code that creates or destroys selectors.
    const std::vector<HWND> selectors = s_selectors;
    for (HWND hWnd : selectors)
    {
        // Finds an existing object only and creates no temporary wrapper, so a handle without a
        // selector object in this thread's map is skipped.
        auto* pSelector = DYNAMIC_DOWNCAST(CZUVIThemeSelectorComboBox, CWnd::FromHandlePermanent(hWnd));
        if (!::IsWindow(hWnd) || pSelector == nullptr)
            continue;
        const BOOL bOption = pSelector->m_bOption;
        pSelector->m_bOption = FALSE;
        pSelector->SelectTheme(pLibraryApp->GetVisualTheme());
        // Puts back the earlier value rather than TRUE, so a flag that was already off stays off.
        pSelector->m_bOption = bOption;
    }
}
