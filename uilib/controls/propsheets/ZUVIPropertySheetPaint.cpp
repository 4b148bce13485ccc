// The property sheet's animated page changes and its own painting: transition frames, the themed
// background, the page frame line, the wizard separator and the top band with its Back button.

#include "resources/uilib/uilib_res.h"
#include "uilib/controls/dialogs/ZUVIControlsLayout.h"
#include "uilib/controls/propsheets/ZUVIPropSheetBtn.h"
#include "uilib/controls/propsheets/ZUVIPropertyPage.h"
#include "uilib/controls/propsheets/ZUVIPropertySheet.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

// --- page transitions -------------------------------------------------------------------------------

BOOL CZUVIPropertySheet::SetActivePageWithTransition(int nPage)
{
    // Only starts the change: it collects the page windows, hides the active page and hands over
    // to StartTransition. The sheet's own SetActivePage for the target runs later, in
    // OnPageTransitionFinished, or at once here when no animation is possible.
    CPropertyPage* pActive = GetActivePage();
    const BOOL bCanAnimate = GetSafeHwnd() != nullptr && pActive != nullptr && pActive->GetSafeHwnd() != nullptr &&
                             m_nPageTransitionEffect != EffectNone && IsVisualManagerStyle();
    if (!bCanAnimate)
        return SetActivePage(nPage);
    // A request made while frames are still running is refused, so the page already pending stays
    // the target. This comes before the range check, so a bad index then gives FALSE, not an
    // exception.
    if (IsTransitionRunning())
        return FALSE;
    const int nCurrent = GetActiveIndex();
    if (nPage < 0 || nPage >= GetPageCount())
        AfxThrowInvalidArgException();
    if (nPage == nCurrent)
        return TRUE;

    // The loop below may activate several pages in turn, and without the freeze each of them would
    // flash up on screen.
    FreezePainting(TRUE);
    const int nLow = std::min(nPage, nCurrent), nHigh = std::max(nPage, nCurrent);
    // Effects 1 and 5 take in each page on the way, the others just the two ends. Going from page
    // 1 to page 4 collects 1, 2, 3, 4 in the first case and 1, 4 in the second.
    const BOOL bAllBetween = m_nPageTransitionEffect == 1 || m_nPageTransitionEffect == 5;
    std::vector<HWND> pages;
    // Pages are gathered in ascending order whichever way the change goes. From 4 back to 1 the
    // list still starts with 1, and the last argument of StartTransition carries the direction.
    for (int i = nLow; i <= nHigh; ++i)
    {
        if (!bAllBetween && i != nLow && i != nHigh)
            continue;
        CPropertyPage* pPage = GetPage(i);
        // With a layout even a page that already has a window is activated here, so that it has
        // its place before the frames are made.
        if (pPage->GetSafeHwnd() == nullptr || GetLayout() != nullptr)
        {
            // The platform creates (and places) a page when it first shows it.
            m_bInLayout = m_wndList.GetSafeHwnd() != nullptr;
            CPropertySheet::SetActivePage(i);
            m_bInLayout = FALSE;
            if (IsWizard() && GetLayout() != nullptr)
                FitActiveWizardPage();
        }
        // A page that still has no window is left out, so the list can be shorter than the range
        // walked.
        if (pPage->GetSafeHwnd() != nullptr)
            pages.push_back(pPage->GetSafeHwnd());
    }
    // The loop leaves the last page it activated current. The starting page is put back because
    // the real switch belongs to the end of the transition.
    if (GetActiveIndex() != nCurrent)
        CPropertySheet::SetActivePage(nCurrent);
    pActive = GetActivePage();
    // The frames are painted on the sheet itself, and a visible page window would cover them.
    pActive->ShowWindow(SW_HIDE);
    // With WS_CLIPCHILDREN set, the sheet's painting would leave out the areas of its child
    // windows. The style goes back on below if the transition does not start, otherwise in
    // OnPageTransitionFinished under the same condition.
    const BOOL bClip = m_bClipChildren && GetLayout() != nullptr;
    if (bClip)
    {
        ModifyStyle(WS_CLIPCHILDREN, 0);
        SetPagesClipStyles(FALSE);
    }
    FreezePainting(FALSE);
    if (StartTransition(m_hWnd, pages, nPage < nCurrent))
    {
        if (m_wndTab.GetSafeHwnd() != nullptr)
            m_wndTab.RedrawWindow();
        // TRUE here means started, not switched: GetActiveIndex still gives the old page until the
        // transition has finished.
        m_nPendingTransitionPage = nPage;
        return TRUE;
    }
    if (bClip)
    {
        ModifyStyle(0, WS_CLIPCHILDREN);
        SetPagesClipStyles(TRUE);
    }
    // No transition started, so the hiding is undone before the plain switch.
    pActive->ShowWindow(SW_SHOW);
    return SetActivePage(nPage);
}

void CZUVIPropertySheet::OnPageTransitionFinished()
{
    BOOL bRedrawOff = FALSE;
    if (m_nPendingTransitionPage >= 0)
    {
        // The pending index is taken and reset before the switch, so code reached from
        // SetActivePage no longer finds a page pending.
        const int nPage = m_nPendingTransitionPage;
        m_nPendingTransitionPage = -1;
        // Redraw is off during the switch so its intermediate states stay unseen. What was
        // suppressed is made up for by the explicit redraws below.
        SendMessage(WM_SETREDRAW, FALSE);
        bRedrawOff = TRUE;
        SetActivePage(nPage);
        SendMessage(WM_SETREDRAW, TRUE);
    }
    CPropertyPage* pActive = GetActivePage();
    // The page hidden at the start can still be hidden here, for example when the active page did
    // not change.
    if (pActive != nullptr && pActive->GetSafeHwnd() != nullptr && !pActive->IsWindowVisible())
    {
        pActive->ShowWindow(SW_SHOW);
        if (bRedrawOff)
            pActive->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    if (m_bClipChildren && GetLayout() != nullptr)
    {
        ModifyStyle(0, WS_CLIPCHILDREN);
        SetPagesClipStyles(TRUE);
    }
    // Child windows are not forced to redraw by this call, so the navigation control gets its own
    // below: the first that exists of tab, tree, list and Outlook bar.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    CWnd* pNavigation = m_wndTab.GetSafeHwnd() != nullptr          ? static_cast<CWnd*>(&m_wndTab)
                        : m_wndTree.GetSafeHwnd() != nullptr       ? static_cast<CWnd*>(&m_wndTree)
                        : m_wndList.GetSafeHwnd() != nullptr       ? static_cast<CWnd*>(&m_wndList)
                        : m_wndOutlookBar.GetSafeHwnd() != nullptr ? static_cast<CWnd*>(&m_wndOutlookBar)
                                                                   : nullptr;
    if (pNavigation != nullptr)
        pNavigation->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // Posted rather than called, so the layout runs after this handler has returned. For a child
    // sheet the WM_SIZE carries the unchanged client size and serves just to lay it out again.
    if (IsWizard() && GetLayout() != nullptr)
        PostMessage(MsgFitWizardPage);
    else if ((GetStyle() & WS_CHILD) != 0 && GetLayout() != nullptr)
    {
        CRect client;
        GetClientRect(client);
        PostMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
    }
}

// --- painting ---------------------------------------------------------------------------------------

void CZUVIPropertySheet::OnPaint()
{
    // This test must come before the CPaintDC: its BeginPaint would validate the update region and
    // leave the default painting nothing to draw.
    if (!IsTransitionRunning())
    {
        Default();
        return;
    }
    CPaintDC dc(this);
    if (m_nLook == LookWizard)
        GetTabControl()->ShowWindow(SW_HIDE);
    // Just the transition's rectangle is composed, background first and the frame over it, in a
    // memory DC, so the bare background does not flicker between frames.
    const CRect rect = GetTransitionRect();
    CZUVIMemDC memDC(dc, rect);
    CDC& paint = memDC.GetDC();
    BOOL bFilled = FALSE;
    if (m_bBackstageMode)
        bFilled = CZUVIVisualManager::GetCurrentManager()->OnFillPanelBackground(&paint, this, rect);
    else if (IsVisualManagerStyle())
        bFilled = OnFillThemedBackground(&paint, rect);
    // Reached when neither the theme nor the panel fill applies, or when the one asked declined.
    if (!bFilled)
        paint.FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    DrawTransition(&paint);
}

// The theme's dialog fill; where the theme draws the navigation through the system theme, the
// page's strip again in the page's fill.
BOOL CZUVIPropertySheet::OnFillThemedBackground(CDC* pDC, CRect rect)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    // FALSE tells the caller that nothing was filled, so it must use its own fallback.
    if (!pTheme->OnFillDialog(pDC, nullptr, rect))
        return FALSE;
    CPropertyPage* pActive = GetActivePage();
    // In the two plain tab looks the strip is filled again just while a transition runs; the other
    // looks get it each time.
    if (pTheme->IsPropSheetNavigationThemed() &&
        (IsTransitionRunning() || (m_nLook != LookTabs && m_nLook != LookTabsOverlapped)) && pActive != nullptr &&
        pActive->GetSafeHwnd() != nullptr)
    {
        CRect rectPage;
        pActive->GetWindowRect(rectPage);
        ScreenToClient(rectPage);
        // The strip runs the full width of the rectangle, not just the page's, and with page
        // indicators it starts at the very top.
        const CRect strip(rect.left, m_nLook == LookTabsPageIndicators ? rect.top : rectPage.top, rect.right,
                          rectPage.bottom);
        pTheme->OnFillDialog(pDC, pActive, strip);
    }
    return TRUE;
}

// Paints in layers, each over the one before: fill, page frame line, wizard separator, band,
// background image, group boxes. If no themed or panel fill was made, the default erase takes its
// place and the page frame line is left out. TRUE tells Windows that the background is done.
BOOL CZUVIPropertySheet::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(client);
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    BOOL bFilled = FALSE;
    if (m_bBackstageMode)
    {
        bFilled = pTheme->OnFillPanelBackground(pDC, this, client);
        CZUVIPropertyPage* pPage = GetLibraryPage(GetActiveIndex());
        if (pPage != nullptr && pPage->m_pSideImage != nullptr && !pPage->m_rectImage.IsRectEmpty())
        {
            CRect rectImage = pPage->m_rectImage;
            // The image rectangle is kept in page coordinates, while the DC belongs to the sheet.
            pPage->MapWindowPoints(this, rectImage);
            pPage->m_pSideImage->Draw(pDC, rectImage, 0, 0, 0, RECT{0, 0, 0, 0}, 255);
        }
    }
    else if (IsVisualManagerStyle())
        bFilled = OnFillThemedBackground(pDC, client);
    if (!bFilled)
    {
        Default();
        DrawWizardSeparator(pDC);
        DrawBand(pDC);
        m_Impl.DrawBackgroundImage(pDC, client);
        m_Impl.DrawGroupBoxes(pDC);
        return TRUE;
    }
    DrawPageFrameLine(pDC);
    DrawWizardSeparator(pDC);
    DrawBand(pDC);
    m_Impl.DrawBackgroundImage(pDC, client);
    m_Impl.DrawGroupBoxes(pDC);
    return TRUE;
}

// A line below the active page across the client width, and a frame round the tree.
void CZUVIPropertySheet::DrawPageFrameLine(CDC* pDC)
{
    CPropertyPage* pActive = GetActivePage();
    if (!m_bDrawPageFrame || pActive == nullptr || pActive->GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(client);
    CRect rectPage;
    pActive->GetWindowRect(rectPage);
    ScreenToClient(rectPage);
    // The bottom edge is exclusive, so one row stays free between page and line: with a bottom of
    // 300 the page ends at row 299 and the line is on row 301.
    pDC->FillSolidRect(client.left, rectPage.bottom + 1, client.Width(), 1, ZUVIGlobalData.barShadowColor);
    if (m_wndTree.GetSafeHwnd() != nullptr)
    {
        CRect rectTree;
        m_wndTree.GetWindowRect(rectTree);
        ScreenToClient(rectTree);
        // Grown by one pixel so the frame lies just outside the tree window instead of beneath it.
        rectTree.InflateRect(1, 1);
        pDC->Draw3dRect(rectTree, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barShadowColor);
    }
}

// Draws the two-row line below a wizard page. It must run before DrawBand, because the white fill
// made here without a theme starts at the client top and covers the band's area.
void CZUVIPropertySheet::DrawWizardSeparator(CDC* pDC)
{
    CPropertyPage* pActive = GetActivePage();
    if (!IsWizard() || (m_nHeaderHeight <= 0 && m_nBandHeight <= 0 && GetLayout() == nullptr) || pActive == nullptr ||
        pActive->GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(client);
    CRect rectPage;
    pActive->GetWindowRect(rectPage);
    ScreenToClient(rectPage);
    // Repeats below the page the gap that lies between band and page. With a band of 40 and a page
    // from 60 to 300 the gap is 20, and y is 60 + 300 - 40 = 320.
    const int y = rectPage.top + rectPage.bottom - m_nBandHeight;
    const BOOL bThemed = IsVisualManagerStyle();
    int left = rectPage.left, width = rectPage.Width();
    // The fixed white is kept out of high contrast mode, where the user's system colours must
    // hold. With the fill, the line widens from the page to the whole client area.
    if (!bThemed && !ZUVIGlobalData.IsHighContrastMode() && m_nBandHeight > 0)
    {
        pDC->FillSolidRect(client.left, client.top, client.Width(), y - client.top, RGB(255, 255, 255));
        left = client.left;
        width = client.Width();
    }
    pDC->FillSolidRect(left, y, width, 1, bThemed ? ZUVIGlobalData.barShadowColor : ::GetSysColor(COLOR_3DSHADOW));
    pDC->FillSolidRect(left, y + 1, width, 1,
                       bThemed ? ZUVIGlobalData.barLightColor : ::GetSysColor(COLOR_3DHIGHLIGHT));
}

// Fills the top band, closes it with a separator and, if the header belongs in the band, draws the
// page header last, over the fill.
void CZUVIPropertySheet::DrawBand(CDC* pDC)
{
    if (m_nBandHeight <= 0)
        return;
    CRect client;
    GetClientRect(client);
    CRect rectBand(client.left, client.top, client.right, client.top + m_nBandHeight);
    // Black drawn by GDI has zero alpha, which shows as glass where the frame is extended into the
    // client area. No separator is drawn then.
    if (m_bGlassOn)
        pDC->FillSolidRect(rectBand, RGB(0, 0, 0));
    else
    {
        // The starting value is what the unthemed fill ends up using.
        int nSeparator = CZUVIVisualManager::PropSheetTwoLineSeparator;
        if (IsVisualManagerStyle())
            CZUVIVisualManager::GetCurrentManager()->OnFillPropSheetHeaderArea(pDC, this, rectBand, nSeparator);
        else
            pDC->FillRect(rectBand, &ZUVIGlobalData.buttonFaceBrush);
        DrawBandSeparator(pDC, client, rectBand.bottom, nSeparator);
    }
    if (m_bHeaderInBand && m_nHeaderHeight > 1)
    {
        CRect rectHeader = rectBand;
        if (m_pBackButton != nullptr && m_pBackButton->GetSafeHwnd() != nullptr)
        {
            CRect rectButton;
            m_pBackButton->GetWindowRect(rectButton);
            ScreenToClient(rectButton);
            // The header begins a scaled 4 pixels after the Back button; without a button window
            // it has the whole band.
            rectHeader.left = rectButton.right + ZUVIGlobalUtils.ScaleForDpi(4);
            if ((GetExStyle() & WS_EX_LAYOUTRTL) != 0)
                rectHeader.left += rectButton.Width();
        }
        OnDrawPageHeader(pDC, GetActiveIndex(), rectHeader);
    }
}

// Two lines straddle the band's edge: for a bottom of 40 the shadow is on row 39, the band's last,
// and the highlight on row 40, just below. The lower-line kind draws row 40 alone, in the shadow
// colour, and other values draw nothing.
void CZUVIPropertySheet::DrawBandSeparator(CDC* pDC, const CRect& client, int nBandBottom, int nSeparator)
{
    const COLORREF shadow = ::GetSysColor(COLOR_3DSHADOW);
    if (nSeparator == CZUVIVisualManager::PropSheetTwoLineSeparator)
    {
        pDC->FillSolidRect(client.left, nBandBottom - 1, client.Width(), 1, shadow);
        pDC->FillSolidRect(client.left, nBandBottom, client.Width(), 1, ::GetSysColor(COLOR_3DHIGHLIGHT));
    }
    else if (nSeparator == CZUVIVisualManager::PropSheetLowerLineSeparator)
        pDC->FillSolidRect(client.left, nBandBottom, client.Width(), 1, shadow);
}

// --- Back images ------------------------------------------------------------------------------------

void CZUVIPropertySheet::LoadBackImages()
{
    CZUVILocalResource localResource;
    // The large strip needs all three: a scale of 1.2 or more, more than 8 bits per pixel and no
    // high contrast. At 1.25 in true colour the images are 32 pixels, at 1.0 they are 25.
    const BOOL bLarge =
        ZUVIGlobalUtils.GetDpiScale() >= 1.2 && ZUVIGlobalData.bitsPerPixel > 8 && !ZUVIGlobalData.IsHighContrastMode();
    const int nSize = bLarge ? 32 : 25;
    // Loading maps the strip's face grey to the current button face, which is also its transparent
    // colour; loading again follows a changed face.
    m_BackImages8.Clear();
    // This set keeps its 25 pixels at each scale; SmoothResize below is applied to the other one
    // alone.
    m_BackImages8.SetImageSize(SIZE{25, 25});
    m_BackImages8.Load(IDB_ZUVI_PROPSHEET_BACK_8BIT);
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    m_BackImages.Clear();
    m_BackImages.SetImageSize(SIZE{nSize, nSize});
    m_BackImages.Load(pTheme->GetNavigationButtonsImageId(bLarge));
    m_BackImages.SmoothResize(ZUVIGlobalUtils.GetDpiScale());
    // The theme gets both sets last, once they are loaded and the main one is resized.
    pTheme->OnLoadNavigationImages(m_BackImages, m_BackImages8);
}

CZUVIToolBarImages& CZUVIPropertySheet::GetBackImagesForDisplay()
{
    // The 8-bit set is used just when the display needs it and it holds images; otherwise the main
    // set is returned, even if that is empty.
    return ZUVIGlobalData.bitsPerPixel <= 8 && m_BackImages8.GetCount() > 0 ? m_BackImages8 : m_BackImages;
}
