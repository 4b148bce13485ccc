/*
 * Shows a set of property pages as one backstage page, inside a child sheet that has its own list
 * of them. AddPage and AddGroup only record an order; CreateFormWnd builds the sheet later and
 * FillSheet replays the record into it. The base form calls NotifyLayout before and after it moves
 * the window and SetWatermarkRect in between. Pages are borrowed pointers, shared with the sheet
 * and with copies of this item, while the watermark they show belongs to the item.
 */
#include "uilib/ribbon/backstage/ZUVIRibbonBackstageViewItemPropertySheet.h"

#include "uilib/controls/propsheets/ZUVIPropertyPage.h"
#include "uilib/ribbon/backstage/ZUVIBackstagePropertySheetCtrl.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

#include <memory>

IMPLEMENT_DYNCREATE(CZUVIRibbonBackstageViewItemPropertySheet, CZUVIRibbonBackstageViewItemForm)

namespace
{
constexpr int kTransitionType = 1;
constexpr COLORREF kIconsTransparentColor = RGB(255, 0, 255);
}  // namespace

CZUVIRibbonBackstageViewItemPropertySheet::CZUVIRibbonBackstageViewItemPropertySheet(LPCTSTR lpszTitle,
                                                                                     UINT uiIconsResID, int cxIcon)
    : m_uiIconsResID(uiIconsResID), m_cxIcon(cxIcon)
{
    SetText(lpszTitle);
}

CZUVIRibbonBackstageViewItemPropertySheet::~CZUVIRibbonBackstageViewItemPropertySheet()
{
    // The pages outlive the item that showed them: they keep none of its images.
    if (m_pWnd == nullptr)
        return;
    // This runs before the base destructor ends the window, so m_pWnd still tells whether a sheet
    // was made. Without one the page pointers are not touched here.
    for (CZUVIPropertyPage* pPage : m_pages)
    {
        if (pPage != nullptr)
        {
            pPage->SetSideImage(nullptr);
            pPage->SetImageRect(CRect());
        }
    }
}

void CZUVIRibbonBackstageViewItemPropertySheet::AddPage(CZUVIPropertyPage* pPage)
{
    // A null let in here would be read as a group mark and would take the caption meant for a
    // later group.
    if (pPage != nullptr)
        m_pages.push_back(pPage);
}

void CZUVIRibbonBackstageViewItemPropertySheet::AddGroup(LPCTSTR lpszCaption)
{
    // Caption and null entry are added together, so the first null belongs to the first caption,
    // and so on. Page A, group X, page B gives the entries A, null, B and the single caption X,
    // which FillSheet turns back into A, X, B.
    m_groupCaptions.Add(lpszCaption);
    m_pages.push_back(nullptr);
}

void CZUVIRibbonBackstageViewItemPropertySheet::SetPageTransitionEffect(int nEffect, int nTime)
{
    m_nTransitionEffect = nEffect;
    m_nTransitionTime = nTime;
    m_bUseRibbonTransition = FALSE;
}

CZUVIBackstagePropertySheetCtrl* CZUVIRibbonBackstageViewItemPropertySheet::GetSheet() const
{
    return DYNAMIC_DOWNCAST(CZUVIBackstagePropertySheetCtrl, m_pWnd);
}

int CZUVIRibbonBackstageViewItemPropertySheet::GetPageHeaderHeight() const
{
    const CZUVIBackstagePropertySheetCtrl* pSheet = GetSheet();
    // The height is 0 until the sheet has a window. The panel adds it to the measured page height,
    // on which the scroll range rests.
    return m_bPageHeaders && pSheet != nullptr && pSheet->GetSafeHwnd() != nullptr ? pSheet->GetHeaderHeight() : 0;
}

void CZUVIRibbonBackstageViewItemPropertySheet::CopyFrom(const CZUVIBaseRibbonElement& src)
{
    // A copy gets the page pointers and settings but not the sheet, so it builds its own when it
    // is first laid out.
    CZUVIRibbonBackstageViewItemForm::CopyFrom(src);
    const auto* pSource =
        DYNAMIC_DOWNCAST(CZUVIRibbonBackstageViewItemPropertySheet, const_cast<CZUVIBaseRibbonElement*>(&src));
    if (pSource == nullptr)
        return;
    m_uiIconsResID = pSource->m_uiIconsResID;
    m_cxIcon = pSource->m_cxIcon;
    m_groupCaptions.Copy(pSource->m_groupCaptions);
    m_pages = pSource->m_pages;
    m_nTransitionEffect = pSource->m_nTransitionEffect;
    m_nTransitionTime = pSource->m_nTransitionTime;
    m_bUseRibbonTransition = pSource->m_bUseRibbonTransition;
    m_bPageHeaders = pSource->m_bPageHeaders;
}

void CZUVIRibbonBackstageViewItemPropertySheet::FillSheet(CZUVIBackstagePropertySheetCtrl& sheet)
{
    INT_PTR nGroup = 0;
    for (CZUVIPropertyPage* pPage : m_pages)
    {
        if (pPage != nullptr)
        {
            pPage->SetSideImage(GetShownWatermark());
            sheet.AddPage(pPage);
        }
        else if (nGroup < m_groupCaptions.GetSize())
            sheet.AddGroup(m_groupCaptions.GetAt(nGroup++));
    }
}

CWnd* CZUVIRibbonBackstageViewItemPropertySheet::CreateFormWnd()
{
    CWnd* pHost = GetHostWnd();
    if (pHost == nullptr || pHost->GetSafeHwnd() == nullptr)
        return nullptr;
    // The pointer owns the sheet until release() below, so a failed CreateAsChild deletes it on
    // return and leaves m_pWnd null.
    auto pSheet = std::make_unique<CZUVIBackstagePropertySheetCtrl>();
    pSheet->EnableVisualManagerStyle(TRUE, FALSE);
    pSheet->EnableLayout(TRUE);
    // The list takes the width its labels need.
    pSheet->SetLook(CZUVIPropertySheet::LookList, -1, TRUE, TRUE);
    pSheet->SetHeaderIsListRow(m_bPageHeaders);
    if (m_uiIconsResID != 0)
        pSheet->SetPageIcons(m_uiIconsResID, m_cxIcon, kIconsTransparentColor);
    pSheet->EnableBackstageMode();
    // The item deletes the sheet.
    pSheet->SetAutoDelete(FALSE);
    FillSheet(*pSheet);
    // Drawing is locked while the sheet is created. The unlock stands before the result is tested,
    // because the failure path would otherwise leave the host locked.
    pHost->LockWindowUpdate();
    const BOOL bCreated = pSheet->CreateAsChild(pHost, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
    pHost->UnlockWindowUpdate();
    if (!bCreated)
        return nullptr;
    CRect rect;
    pSheet->GetWindowRect(rect);
    // A sheet of 500 by 400 with a list 150 wide and a caption band 40 high gives a form of 650 by
    // 440.
    m_sizeForm = CSize(rect.Width() + pSheet->GetNavigationWidth(), rect.Height() + GetCaptionHeight());
    m_pWnd = pSheet.release();
    return m_pWnd;
}

// The rectangle is the sheet's; the pages, which all lie where the first one does, take it in their
// own coordinates.
void CZUVIRibbonBackstageViewItemPropertySheet::SetWatermarkRect(CRect rect)
{
    CZUVIBackstagePropertySheetCtrl* pSheet = GetSheet();
    if (pSheet == nullptr || pSheet->GetSafeHwnd() == nullptr)
        return;
    // MapWindowPoints overwrites rect, so it may run only once; a second mapping would shift it
    // again. With the page area starting 150 to the right of the sheet's edge, a left of 700
    // becomes 550 and is then used for the pages that follow.
    BOOL bMapped = FALSE;
    for (CZUVIPropertyPage* pPage : m_pages)
    {
        if (pPage == nullptr)
            continue;
        if (!bMapped && pPage->GetSafeHwnd() != nullptr)
        {
            pSheet->MapWindowPoints(pPage, rect);
            bMapped = TRUE;
        }
        pPage->SetSideImage(GetShownWatermark());
        pPage->SetImageRect(bMapped ? rect : CRect());
    }
}

void CZUVIRibbonBackstageViewItemPropertySheet::NotifyLayout(BOOL bDone)
{
    CZUVIBackstagePropertySheetCtrl* pSheet = GetSheet();
    if (pSheet == nullptr || pSheet->GetSafeHwnd() == nullptr)
        return;
    // The sheet's own layout waits while the page moves it, and runs once, after the move.
    pSheet->SetLayoutReady(bDone);
    // An item outside a ribbon bar uses its own effect and time, even while m_bUseRibbonTransition
    // is set.
    if (const CZUVIRibbonBar* pBar = GetParentRibbonBar(); m_bUseRibbonTransition && pBar != nullptr)
        pSheet->SetPageTransitionEffect(pBar->GetBackstageTransitionEffect(), pBar->GetBackstageTransitionTime(),
                                        kTransitionType);
    else
        pSheet->SetPageTransitionEffect(m_nTransitionEffect, m_nTransitionTime, kTransitionType);
    if (!bDone)
        return;
    // The sheet is laid out before its active page, whose controls are then arranged in the size
    // the page has just been given.
    pSheet->AdjustLayout();
    if (auto* pPage = DYNAMIC_DOWNCAST(CZUVIPropertyPage, pSheet->GetActivePage()))
        pPage->AdjustControlsLayout();
}
