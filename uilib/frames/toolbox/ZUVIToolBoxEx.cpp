/*
 * Keeps one page of tools in each tasks-pane group and filters, sizes and selects across them. A
 * page is found through the window handle of its group's first task, so page numbers are normally
 * group indexes. A search passes its text to the pages, after which AdjustLayout takes their new
 * heights and shows or hides the groups; DrawBackground paints a message if none is left.
 * Selection is stored in the pages, so a click or a focused caption has to clear it in the others.
 */
#include "uilib/frames/toolbox/ZUVIToolBoxEx.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/toolbox/ZUVIToolBoxPage.h"

IMPLEMENT_DYNCREATE(CZUVIToolBoxEx, CZUVITasksPane)

namespace toolbox_ex
{
constexpr UINT kSearchEditID = 1;
constexpr DWORD kPageStyle = WS_CHILD | WS_VISIBLE;
}  // namespace toolbox_ex

BEGIN_MESSAGE_MAP(CZUVIToolBoxEx, CZUVITasksPane)
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_EN_CHANGE(toolbox_ex::kSearchEditID, &CZUVIToolBoxEx::OnSearchChange)
END_MESSAGE_MAP()

BOOL CZUVIToolBoxEx::HasFocus() const
{
    // True only when the pane itself has the focus; focus in the search box or another child does
    // not count.
    return GetSafeHwnd() != nullptr && ::GetFocus() == GetSafeHwnd();
}

// --- pages ---

CZUVIToolBoxPage* CZUVIToolBoxEx::AddToolsPage(LPCTSTR lpszLabel, UINT uiImagesResID, CSize sizeImage,
                                               const std::vector<CString>& tools, int nMode)
{
    auto* pPage = new CZUVIToolBoxPage;  // deletes itself with its window
    // A page whose window cannot be made has deleted itself.
    if (!pPage->Create(nullptr, toolbox_ex::kPageStyle, CRect(0, 0, 0, 0), this, UINT(GetGroupCount() + 1), 0))
        return nullptr;
    pPage->SetWindowText(lpszLabel);
    pPage->SetMode(nMode);
    pPage->SetImageSize(sizeImage);
    if (uiImagesResID != 0)
        pPage->LoadImages(uiImagesResID, sizeImage);
    for (size_t i = 0; i < tools.size(); ++i)
        pPage->AddButton(int(i), tools[i]);
    // The group is added only once the page window exists, so a failed creation leaves no empty
    // group behind.
    const int nGroup = AddGroup(0, lpszLabel);
    pPage->SetToolBoxEx(this, nGroup);
    AddWindow(nGroup, pPage->GetSafeHwnd(), pPage->GetHeightNeeded());
    AdjustLayout();
    return pPage;
}

CZUVIToolBoxPage* CZUVIToolBoxEx::PageOfGroup(int nGroup) const
{
    CZUVITasksPaneTask* pTask = GetTask(nGroup, 0);
    // FromHandlePermanent gives null for a handle without a lasting C++ object instead of a
    // temporary wrapper, and the cast turns null or another window class into null.
    return pTask != nullptr ? DYNAMIC_DOWNCAST(CZUVIToolBoxPage, CWnd::FromHandlePermanent(pTask->m_hwndTask))
                            : nullptr;
}

int CZUVIToolBoxEx::GetPageCount(BOOL bVisibleOnly) const
{
    int nCount = 0;
    for (int i = 0; i < GetGroupCount(); ++i)
        if (GetPage(nCount, bVisibleOnly) != nullptr)
            ++nCount;
    return nCount;
}

CZUVIToolBoxPage* CZUVIToolBoxEx::GetPage(int nPage, BOOL bVisibleOnly) const
{
    // With the filter on, nPage counts shown groups only: if groups 0 and 2 are shown, page 1 is
    // group 2. GetPageNumber still answers 2 for that page, so the two numberings must not be
    // mixed. Without a search text bVisibleOnly has no effect.
    const BOOL bShownOnly = bVisibleOnly && !m_strSearch.IsEmpty();
    int nIndex = 0;
    for (int i = 0; i < GetGroupCount(); ++i)
    {
        if (bShownOnly && !GetGroup(i)->m_bIsShown)
            continue;
        if (nIndex++ == nPage)
            return PageOfGroup(i);
    }
    return nullptr;
}

int CZUVIToolBoxEx::GetPageNumber(const CZUVIToolBoxPage* pPage) const
{
    for (int i = 0; i < GetGroupCount(); ++i)
        if (PageOfGroup(i) == pPage)
            return i;
    return -1;
}

int CZUVIToolBoxEx::GetSelectedTool(int& nPage) const
{
    for (int i = 0; i < GetGroupCount(); ++i)
    {
        if (CZUVIToolBoxPage* pPage = PageOfGroup(i); pPage != nullptr && pPage->GetSelected() >= 0)
        {
            nPage = i;
            return pPage->GetSelected();
        }
    }
    nPage = -1;
    return -1;
}

// --- clicks ---

void CZUVIToolBoxEx::OnClickTool(int nPage, int)
{
    CWnd* pOwner = GetOwner() != nullptr ? GetOwner() : GetParent();
    // The message is only queued here, so by the time the owner handles it the other pages are
    // cleared and GetSelectedTool no longer finds a selection there.
    if (pOwner != nullptr)
        pOwner->PostMessage(WM_COMMAND, WPARAM(GetDlgCtrlID()), LPARAM(GetSafeHwnd()));
    ClearOtherSelections(nPage);
}

int CZUVIToolBoxEx::ClearOtherSelections(int nPage)
{
    for (int i = 0; i < GetGroupCount(); ++i)
    {
        CZUVIToolBoxPage* pPage = PageOfGroup(i);
        // An nPage of -1 matches no group, so every page is cleared; FocusCaption uses this.
        if (i == nPage || pPage == nullptr)
            continue;
        pPage->SelectTool(-1, TRUE);
        pPage->SetHotTool(-1);
    }
    return GetGroupCount();
}

// --- search ---

void CZUVIToolBoxEx::EnableSearchBox(BOOL bEnable, LPCTSTR lpszPrompt)
{
    m_bSearchBox = bEnable;
    // The edit is created once and later only shown or hidden, so the prompt counts only in the
    // call that creates it. That call needs the pane's window to exist. A text height of 16 gives
    // an edit 24 high.
    if (bEnable && m_wndSearch.GetSafeHwnd() == nullptr && GetSafeHwnd() != nullptr)
    {
        m_wndSearch.CreateEx(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                             CRect(0, 0, 10, ZUVIGlobalData.textHeight + 8), this, toolbox_ex::kSearchEditID);
        m_wndSearch.SetFont(&ZUVIGlobalData.regularFont);
        m_wndSearch.EnableSearchMode(TRUE, lpszPrompt != nullptr ? lpszPrompt : L"");
    }
    if (m_wndSearch.GetSafeHwnd() != nullptr)
        m_wndSearch.ShowWindow(bEnable ? SW_SHOW : SW_HIDE);
    SetTopWindow(bEnable ? m_wndSearch.GetSafeHwnd() : nullptr);
    AdjustLayout();
}

void CZUVIToolBoxEx::OnSearchChange()
{
    CString strText;
    m_wndSearch.GetWindowText(strText);
    SetSearchText(strText);
}

void CZUVIToolBoxEx::SetSearchText(const CString& strText)
{
    m_strSearch = strText;
    // " Pen " is stored as "pen", and GetSearchText returns this form, not what was typed.
    m_strSearch.MakeLower();
    m_strSearch.Trim();
    BOOL bSelected = FALSE;
    for (int i = 0; i < GetGroupCount(); ++i)
    {
        CZUVIToolBoxPage* pPage = PageOfGroup(i);
        // ApplySearch stands before the test for an empty text so that clearing the search also
        // reaches each page and lifts its old filter. Only the selecting and expanding below are
        // skipped then.
        if (pPage == nullptr || !pPage->ApplySearch(m_strSearch) || m_strSearch.IsEmpty())
            continue;
        if (!bSelected)
            bSelected = pPage->SelectTool(pPage->GetFirstVisibleTool(), FALSE);
        SetGroupCollapsed(GetGroup(i), FALSE);
    }
    AdjustLayout();
}

// --- layout and drawing ---

// Each group is as tall as its page needs; an empty result hides it, as do pages of disabled tools
// unless such groups are shown.
void CZUVIToolBoxEx::AdjustLayout()
{
    if (GetSafeHwnd() == nullptr)
        return;
    for (int i = 0; i < GetGroupCount(); ++i)
    {
        CZUVIToolBoxPage* pPage = PageOfGroup(i);
        CZUVITasksPaneTask* pTask = GetTask(i, 0);
        if (pPage == nullptr || pTask == nullptr)
            continue;
        // Heights are taken from all pages before the single recalculation below. A height of 0
        // hides the group; a height of 80 keeps it unless all its tools are disabled and
        // m_bShowDisabledGroups is FALSE. Setting that flag alone changes nothing until this runs
        // again.
        pTask->m_nWindowHeight = pPage->GetHeightNeeded();
        const BOOL bHidden = pTask->m_nWindowHeight <= 0 || (pPage->AreAllToolsDisabled() && !m_bShowDisabledGroups);
        ShowGroup(i, !bHidden);
    }
    RecalcPaneLayout(TRUE, TRUE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void CZUVIToolBoxEx::OnSize(UINT nType, int cx, int cy)
{
    CZUVITasksPane::OnSize(nType, cx, cy);
    AdjustLayout();
}

void CZUVIToolBoxEx::OnWindowTaskMoved(HWND hwndTask, int nOffset)
{
    if (auto* pPage = DYNAMIC_DOWNCAST(CZUVIToolBoxPage, CWnd::FromHandlePermanent(hwndTask)))
        pPage->SetVerticalOffset(nOffset);
}

BOOL CZUVIToolBoxEx::IsAnyGroupShown() const
{
    for (int i = 0; i < GetGroupCount(); ++i)
        if (GetGroup(i)->m_bIsShown)
            return TRUE;
    return FALSE;
}

void CZUVIToolBoxEx::DrawBackground(CDC* pDC, CRect rect)
{
    CZUVIVisualManager::GetCurrentManager()->OnFillBarBackground(pDC, this, rect, rect, FALSE);
    // A pane without any groups gets no message; the text is for groups that exist but are all
    // hidden.
    if (GetGroupCount() == 0 || IsAnyGroupShown())
        return;
    CZUVIFontSelector font(*pDC, &ZUVIGlobalData.regularFont, ZUVIGlobalData.buttonTextColor, TRUE);
    CRect rectText = rect;
    rectText.DeflateRect(ZUVIGlobalUtils.ScaleForDpi(10), 0);
    // In a rectangle 300 high the text begins 100 below the top.
    rectText.top += rect.Height() / 3;
    pDC->DrawText(m_strNotFound, rectText, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
}

// --- keyboard and focus ---

// Enter clicks the selected tool.
BOOL CZUVIToolBoxEx::ActivateFocusedTask()
{
    int nPage = -1;
    const int nTool = GetSelectedTool(nPage);
    // Without a selected tool the key goes to the base class.
    if (CZUVIToolBoxPage* pPage = PageOfGroup(nPage); pPage != nullptr && nTool >= 0)
        return pPage->OnClickTool(nTool);
    return CZUVITasksPane::ActivateFocusedTask();
}

void CZUVIToolBoxEx::SetToolsFocused(BOOL bFocused)
{
    for (int i = 0; i < GetGroupCount(); ++i)
    {
        CZUVIToolBoxPage* pPage = PageOfGroup(i);
        if (pPage == nullptr)
            continue;
        // The flag is set on every tool, so it is already right for whichever is selected next;
        // only pages with a selection are repainted.
        for (int t = 0; t < pPage->GetButtonCount(); ++t)
            pPage->GetButton(t)->m_bFocused = bFocused;
        if (pPage->GetSelected() >= 0)
            pPage->Invalidate();
    }
}

void CZUVIToolBoxEx::OnSetFocus(CWnd* pOldWnd)
{
    CZUVITasksPane::OnSetFocus(pOldWnd);
    SetToolsFocused(TRUE);
}

void CZUVIToolBoxEx::OnKillFocus(CWnd* pNewWnd)
{
    CZUVITasksPane::OnKillFocus(pNewWnd);
    SetToolsFocused(FALSE);
}
