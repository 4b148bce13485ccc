/*
 * Runs a property sheet as a child control of another window. Creation goes from DoCreateControl
 * through CreateInPlace to CreateAsChild, after which the sheet is moved to its rectangle.
 * LayoutPages is the centre of the rest: it runs after initialisation, on each size change and
 * after a tab change, and stretches the tab control and the existing pages over the client area.
 * The margins it needs are measured once, from the first page. With its window gone, a child sheet
 * deletes itself unless auto-delete is off.
 */
#include "uilib/ribbon/backstage/ZUVIPropertySheetCtrl.h"

#include "uilib/controls/propsheets/ZUVIPropertyPage.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CZUVIPropertySheetCtrl, CZUVIPropertySheet)

BEGIN_MESSAGE_MAP(CZUVIPropertySheetCtrl, CZUVIPropertySheet)
ON_WM_NCLBUTTONDOWN()
ON_WM_SIZE()
END_MESSAGE_MAP()

CZUVIPropertySheetCtrl::CZUVIPropertySheetCtrl(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CZUVIPropertySheet(pszCaption, pParentWnd, iSelectPage)
{
}

BOOL CZUVIPropertySheetCtrl::CreateAsChild(CWnd* pParent, DWORD dwStyle)
{
    // Stored before Create, because PostNcDestroy reads it to decide whether the object deletes
    // itself.
    m_bChild = (dwStyle & WS_CHILD) != 0;
    if (!Create(pParent, dwStyle | WS_CLIPSIBLINGS, 0))
        return FALSE;
    // Creation can leave the sheet under another window than the one asked for; a child is then
    // moved to its proper parent.
    if (m_bChild && GetParent() != pParent)
        SetParent(pParent);
    return TRUE;
}

BOOL CZUVIPropertySheetCtrl::CreateInPlace(CWnd* pParent, CWnd* pWndAfter, DWORD dwStyle, const CRect& rect)
{
    if (!CreateAsChild(pParent, dwStyle))
        return FALSE;
    UINT nFlags = SWP_NOACTIVATE;
    // A null window would otherwise mean the top of the Z order, so the flag is needed to leave
    // the order alone.
    if (pWndAfter == nullptr)
        nFlags |= SWP_NOZORDER;
    SetWindowPos(pWndAfter, rect.left, rect.top, rect.Width(), rect.Height(), nFlags);
    return TRUE;
}

// Returns the sheet itself, or null when creation fails. The control id is set afterwards, as
// Create takes none.
CWnd* CZUVIPropertySheetCtrl::DoCreateControl(CWnd* pParent, UINT nID, DWORD dwStyle, const CRect& rect, LPVOID)
{
    if (!CreateInPlace(pParent, nullptr, dwStyle | WS_CHILD, rect))
        return nullptr;
    SetDlgCtrlID(int(nID));
    return this;
}

BOOL CZUVIPropertySheetCtrl::OnInitDialog()
{
    const BOOL bResult = CZUVIPropertySheet::OnInitDialog();
    // Lets dialog keyboard navigation, such as the Tab key, step into the sheet's own controls.
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    // Set by the base for its own resizing; with it on, pages would be placed by the base's layout
    // and not by the control's.
    m_bIsInitialized = FALSE;
    LayoutPages();
    return bResult;
}

void CZUVIPropertySheetCtrl::MeasureMargins(CWnd* pTab)
{
    // Measured once the first page exists.
    CPropertyPage* pPage = GetPage(0);
    // The margins stay at -1 here, so the next LayoutPages call tries again.
    if (pPage->GetSafeHwnd() == nullptr)
        return;
    CRect rectItem;
    TabCtrl_GetItemRect(pTab->GetSafeHwnd(), 0, &rectItem);
    const int nTop = rectItem.bottom + 2;
    CRect rectTab;
    pTab->GetClientRect(rectTab);
    CRect rectPage;
    pPage->GetClientRect(rectPage);
    // A tab client of 400 x 300, a first tab ending at 22 and a page of 392 x 268 give a top of 24
    // and margins of 400 - 392 = 8 and 300 - 268 - 24 = 8.
    m_nHorzMargin = rectTab.Width() - rectPage.Width();
    m_nVertMargin = rectTab.Height() - rectPage.Height() - nTop;
}

void CZUVIPropertySheetCtrl::LayoutPages()
{
    if (GetSafeHwnd() == nullptr)
        return;
    if (GetLook() != LookTabs)
    {
        // The library's navigation controls place the pages themselves.
        AdjustLayout();
        RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
        return;
    }
    // Before the tab control exists (the first sizing) nothing is measured yet.
    CWnd* pTab = GetTabControl();
    if (pTab == nullptr || pTab->GetSafeHwnd() == nullptr)
        return;
    // Must come before the tab control is resized below: the margins are differences between tab
    // and page sizes that still belong together.
    if (m_nHorzMargin == -1 && GetPageCount() > 0)
        MeasureMargins(pTab);

    CRect client;
    GetClientRect(client);
    pTab->SetWindowPos(nullptr, 0, 0, client.Width(), client.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    for (int i = 0; i < GetPageCount(); i++)
    {
        CPropertyPage* pPage = GetPage(i);
        // Pages not yet created are passed over; the layout after a tab change reaches them once
        // they exist.
        if (pPage->GetSafeHwnd() == nullptr)
            continue;
        CRect rectPage;
        pPage->GetWindowRect(rectPage);
        pTab->ScreenToClient(rectPage);
        // The page keeps its corner and takes the remaining space. With margins of 8, a client of
        // 500 x 400 and a page top of 24, it becomes 492 x 368. The lower limit of 0 keeps an
        // unmeasured -1 from making it larger. The tab control sits at 0,0, so its coordinates
        // serve for the sheet too.
        pPage->SetWindowPos(nullptr, rectPage.left, rectPage.top, client.Width() - std::max(m_nHorzMargin, 0),
                            client.Height() - std::max(m_nVertMargin, 0) - rectPage.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

BOOL CZUVIPropertySheetCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The base goes first, so that a page created by the tab change already exists when the layout
    // runs.
    const BOOL bResult = CZUVIPropertySheet::OnNotify(wParam, lParam, pResult);
    if (reinterpret_cast<const NMHDR*>(lParam)->code == UINT(TCN_SELCHANGE))
        LayoutPages();
    return bResult;
}

void CZUVIPropertySheetCtrl::OnSize(UINT nType, int cx, int cy)
{
    // Painting is held back while tab, pages and controls move, and one full redraw at the end
    // replaces the steps between.
    SetRedraw(FALSE);
    CZUVIPropertySheet::OnSize(nType, cx, cy);
    LayoutPages();
    CPropertyPage* pActive = GetActivePage();
    if (m_nPageTransitionEffect != EffectNone && pActive != nullptr)
        SetActivePage(pActive);
    // The cast gives null for no active page and for a page of another class, so both are skipped.
    if (auto* pLibraryPage = DYNAMIC_DOWNCAST(CZUVIPropertyPage, pActive))
        pLibraryPage->AdjustControlsLayout();
    SetRedraw(TRUE);
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

BOOL CZUVIPropertySheetCtrl::TranslateOwnerAccelerator(MSG* pMsg)
{
    // Commands from the table are sent to the sheet's own window. Without a table the message is
    // left untouched.
    return m_hAccel != nullptr && ::TranslateAcceleratorW(m_hWnd, m_hAccel, pMsg);
}

BOOL CZUVIPropertySheetCtrl::PreTranslateMessage(MSG* pMsg)
{
    // A key the table takes does not reach the base, so the owner's shortcut wins over the sheet's
    // use of the same key.
    return TranslateOwnerAccelerator(pMsg) || CZUVIPropertySheet::PreTranslateMessage(pMsg);
}

void CZUVIPropertySheetCtrl::PostNcDestroy()
{
    CZUVIPropertySheet::PostNcDestroy();
    // Auto-delete is on by default, so a child sheet must be created with new, or have
    // SetAutoDelete(FALSE) called if it is a member or a local. Nothing may touch the object after
    // the delete.
    if (m_bChild && m_bAutoDelete)
        delete this;
}

void CZUVIPropertySheetCtrl::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    // A drag by the client area is passed to the parent, which then moves in place of the sheet.
    // The point needs no conversion, since this message carries screen coordinates.
    if (m_Impl.IsClientAreaDragging() && nHitTest == HTCAPTION && GetParent() != nullptr)
    {
        GetParent()->SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
        return;
    }
    CZUVIPropertySheet::OnNcLButtonDown(nHitTest, point);
}
