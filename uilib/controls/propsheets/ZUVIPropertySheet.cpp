/*
 * Runs a property sheet whose pages are reached through tabs, a navigation control on the left, or
 * a wizard with an optional band on top. The look is chosen before the window exists. OnInitDialog
 * then creates the navigation, grows the window to make room, places the active page and the
 * buttons, and records the client size. Later size changes reach AdjustLayout, which moves the
 * parts by the difference from that record. Wizard moves with an effect go through
 * SetActivePageWithTransition, while frame, theme and activation messages are handed to m_Impl.
 */
#include "uilib/controls/propsheets/ZUVIPropertySheet.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/dialogs/ZUVIControlsLayout.h"
#include "uilib/controls/dialogs/ZUVILightBoxDialog.h"
#include "uilib/controls/propsheets/ZUVIPropSheetBtn.h"
#include "uilib/controls/propsheets/ZUVIPropertyPage.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIShadowManager.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CZUVIPropertySheet, CPropertySheet)

namespace property_sheet
{
constexpr UINT kIdApply = 0x3021;
constexpr UINT kIdHelp = 9;
constexpr UINT kIdWizardSeparator = 0x3026;
// Messages the system uses to draw the caption and frame itself; an owner-drawn frame swallows them.
constexpr UINT kUndocumentedNcDrawCaption = 0xAE;
constexpr UINT kUndocumentedNcDrawFrame = 0xAF;

int Scaled(int value)
{
    return ZUVIGlobalUtils.ScaleForDpi(value);
}

// Falls back to 16 while the global text height is zero or negative, so the band and Back button
// sizes derived from it never collapse to nothing.
int TextHeight()
{
    return ZUVIGlobalData.textHeight > 0 ? ZUVIGlobalData.textHeight : 16;
}
}  // namespace property_sheet

BEGIN_MESSAGE_MAP(CZUVIPropertySheet, CPropertySheet)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_DESTROY()
ON_WM_LBUTTONDOWN()
ON_WM_GETMINMAXINFO()
ON_WM_SETTINGCHANGE()
ON_WM_SYSCOLORCHANGE()
ON_WM_ACTIVATE()
ON_WM_NCACTIVATE()
ON_WM_ENABLE()
ON_WM_NCPAINT()
ON_WM_NCCALCSIZE()
ON_WM_NCHITTEST()
ON_WM_NCMOUSEMOVE()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_SYSCOMMAND()
ON_WM_WINDOWPOSCHANGED()
ON_WM_SHOWWINDOW()
ON_WM_CTLCOLOR()
ON_WM_STYLECHANGED()
ON_MESSAGE(WM_SETTEXT, &CZUVIPropertySheet::OnSetText)
ON_WM_DWMCOMPOSITIONCHANGED()
ON_WM_THEMECHANGED()
ON_MESSAGE(WM_DPICHANGED, &CZUVIPropertySheet::OnDpiChanged)
ON_MESSAGE(property_sheet::kUndocumentedNcDrawCaption, &CZUVIPropertySheet::OnUndocumentedNcDraw)
ON_MESSAGE(property_sheet::kUndocumentedNcDrawFrame, &CZUVIPropertySheet::OnUndocumentedNcDraw)
ON_MESSAGE(CZUVIPropertySheet::MsgUpdateNavigation, &CZUVIPropertySheet::OnUpdateNavigation)
ON_MESSAGE(CZUVIPropertySheet::MsgRedrawButtons, &CZUVIPropertySheet::OnRedrawButtons)
ON_MESSAGE(CZUVIPropertySheet::MsgFitWizardPage, &CZUVIPropertySheet::OnFitWizardPage)
ON_MESSAGE(CZUVIPropertySheet::MsgIntroTransition, &CZUVIPropertySheet::OnIntroTransition)
ON_REGISTERED_MESSAGE(RUVO_CHANGEVISUALMANAGER, &CZUVIPropertySheet::OnChangeVisualManager)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROBACKSTAGEMMODE, &CZUVIPropertySheet::OnSetBackstageMode)
ON_REGISTERED_MESSAGE(RUVO_ONUPDATECAPTION, &CZUVIPropertySheet::OnUpdateCaption)
END_MESSAGE_MAP()

CZUVIPropertySheet::CZUVIPropertySheet() : m_Impl(*this) {}

CZUVIPropertySheet::CZUVIPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage), m_Impl(*this)
{
}

CZUVIPropertySheet::CZUVIPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage), m_Impl(*this)
{
}

// The order matters: the running transition is stopped first, then the window is destroyed, and
// the categories are deleted once no message can reach them through the window.
CZUVIPropertySheet::~CZUVIPropertySheet()
{
    StopTransition();
    // The window goes while the members its messages reach still exist.
    if (m_hWnd != nullptr)
        DestroyWindow();
    // The sheet owns its categories. Each one leaves the list before it is deleted, so the list
    // never holds a pointer to a dead category.
    while (!m_lstCategories.IsEmpty())
        delete m_lstCategories.RemoveHead();
}

// --- set-up -----------------------------------------------------------------------------------------

void CZUVIPropertySheet::SetLook(int nLook, int nNavControlWidth, BOOL bGlass, BOOL bBackByTextMetric)
{
    // The look decides creation flags and which navigation is built, so a call after the window
    // exists is ignored without notice.
    if (GetSafeHwnd() != nullptr)
        return;
    m_nLook = nLook;
    m_nBarWidth = nNavControlWidth;
    m_bGlassOption = bGlass;
    m_bBackByTextMetric = bBackByTextMetric;
    if (nLook == LookWizard || nLook == LookWizardBand)
        m_psh.dwFlags |= PSH_WIZARD;
    // Looks other than plain tabs replace the platform's tab row with their own navigation, so its
    // stacked rows are turned off.
    if (nLook != LookTabs)
        EnableStackedTabs(FALSE);
    if (nLook != LookWizardBand)
        return;
    // The band's Back button gets its own subclass in CreateBackButton, so its id is kept out of
    // the general theming. The lookup avoids a duplicate entry when the look is set twice.
    if (m_lstThemeExcludedIds.Find(ID_WIZBACK) == nullptr)
        m_lstThemeExcludedIds.AddTail(ID_WIZBACK);
    // The band is one and a half times as high as the Back button: a text height of 16 gives a
    // band of 24, which leaves 4 pixels above and below the button.
    if (bBackByTextMetric)
        m_nBandHeight = property_sheet::TextHeight() * 3 / 2;
    else
    {
        // The images have to be loaded before their size is read, because that size determines the
        // band height.
        LoadBackImages();
        m_nBandHeight = m_BackImages.GetImageSize().cy * 3 / 2;
    }
}

void CZUVIPropertySheet::AddPage(CPropertyPage* pPage)
{
    // The base class appends the page first, so the new page is the last one and its index is the
    // page count minus one when the navigation item is added below.
    CPropertySheet::AddPage(pPage);
    if (auto* pLibraryPage = DYNAMIC_DOWNCAST(CZUVIPropertyPage, pPage))
    {
        pLibraryPage->EnableVisualManagerStyle(IsVisualManagerStyle());
        if (m_bBackstageMode)
            pLibraryPage->m_Impl.EnableBackstageMode();
    }
    // Before the window exists there is no navigation to extend. A plain unthemed tab sheet uses
    // the platform's tab row, which needs no library item.
    if (GetSafeHwnd() != nullptr && (m_nLook != LookTabs || IsVisualManagerStyle()))
        AddNavigationItem(GetPageCount() - 1);
}

void CZUVIPropertySheet::RemovePage(CPropertyPage* pPage)
{
    // The tree drops its node first, while the page is still a member of the sheet and can be
    // looked up there.
    if (m_wndTree.GetSafeHwnd() != nullptr)
        OnRemoveTreePage(pPage);
    CPropertySheet::RemovePage(pPage);
}

// The dialog machinery repaints a visible sheet itself; the pages are themed as they are created.
void CZUVIPropertySheet::EnableVisualManagerStyle(BOOL bEnable, BOOL)
{
    if (bEnable)
        EnableStackedTabs(FALSE);
    // Passes the current non-client setting back in, so switching the theme leaves the choice of
    // who draws the frame unchanged.
    m_Impl.EnableVisualManagerStyle(bEnable, m_Impl.IsVisualManagerNCArea(), &m_lstThemeExcludedIds);
    for (int i = 0; i < GetPageCount(); ++i)
    {
        if (CZUVIPropertyPage* pPage = GetLibraryPage(i))
            pPage->EnableVisualManagerStyle(bEnable);
    }
}

// Can be called before or after creation. With an existing window the clip styles are applied at
// once to the sheet and its created pages; otherwise OnCreate adds them to the sheet when a layout
// is present.
void CZUVIPropertySheet::EnableLayout(BOOL bEnable, CRuntimeClass* pLayoutClass, BOOL bSizeGrip)
{
    m_Impl.EnableLayout(bEnable, pLayoutClass, bSizeGrip);
    if (bEnable && m_bClipChildren && GetSafeHwnd() != nullptr)
    {
        ModifyStyle(0, WS_CLIPCHILDREN | WS_CLIPSIBLINGS);
        SetPagesClipStyles(TRUE);
    }
}

void CZUVIPropertySheet::SetPagesClipStyles(BOOL bClip)
{
    for (int i = 0; i < GetPageCount(); ++i)
    {
        CPropertyPage* pPage = GetPage(i);
        if (pPage->GetSafeHwnd() != nullptr)
            pPage->ModifyStyle(bClip ? 0 : WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                               bClip ? WS_CLIPCHILDREN | WS_CLIPSIBLINGS : 0);
    }
}

void CZUVIPropertySheet::SetPageTransitionEffect(int nEffect, int nTime, int nAnimationType,
                                                 const double* pAcceleration, BOOL bIntroAnimation)
{
    m_nPageTransitionEffect = nEffect;
    m_nPageTransitionTime = nTime;
    m_nAnimationType = nAnimationType;
    // The caller must supply four values. A null pointer keeps the acceleration values already
    // stored.
    if (pAcceleration != nullptr)
        std::copy(pAcceleration, pAcceleration + 4, m_arAcceleration);
    m_bIntroAnimation = bIntroAnimation;
}

void CZUVIPropertySheet::SetLayoutRTL(BOOL bRTL)
{
    // The direction is kept in global data and in the image loader, not in the sheet, so only a
    // sheet that is the application's main window may change it.
    if (AfxGetMainWnd() != this)
        return;
    ZUVIGlobalData.isRtlLayout = bRTL;
    CZUVIToolBarImages::SetMirrorOnLoad(bRTL);
}

CZUVIPropertyPage* CZUVIPropertySheet::GetLibraryPage(int nPage) const
{
    // Gives null both for an index out of range and for a page that is not a library page, so
    // callers need just the one check.
    return nPage >= 0 && nPage < GetPageCount() ? DYNAMIC_DOWNCAST(CZUVIPropertyPage, GetPage(nPage)) : nullptr;
}

// --- creation and initialisation --------------------------------------------------------------------

int CZUVIPropertySheet::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CPropertySheet::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (m_bClipChildren && GetLayout() != nullptr)
        ModifyStyle(0, WS_CLIPCHILDREN | WS_CLIPSIBLINGS);
    return m_Impl.OnCreate();
}

BOOL CZUVIPropertySheet::OnInitDialog()
{
    if (AfxGetMainWnd() == this)
        SetLayoutRTL((GetExStyle() & WS_EX_LAYOUTRTL) != 0);
    // A header as high as a list row needs the list to exist for measuring, so the list is created
    // here, ahead of the base class initialisation and of CreateNavigationControl.
    if (m_bHeaderIsListRow && m_nLook == LookList && CreateNavigationList())
        m_nHeaderHeight = m_wndList.GetItemHeight(0);
    const BOOL bResult = CPropertySheet::OnInitDialog();
    if (CPropertyPage* pPage = GetActivePage(); pPage != nullptr && pPage->GetSafeHwnd() != nullptr)
    {
        // Captures where the platform put the first page before anything below resizes the sheet.
        // PlacePage starts from this rectangle for wizards.
        pPage->GetWindowRect(m_rectWizardPage);
        ScreenToClient(m_rectWizardPage);
    }
    const DWORD style = GetStyle();
    // WS_CAPTION consists of two bits, one of which is WS_BORDER, so the caption test compares the
    // whole mask. A mere non-zero test would take a bordered window for one with a caption.
    m_Impl.SetHadBorderAndCaption((style & WS_BORDER) != 0, (style & WS_CAPTION) == WS_CAPTION);

    CWnd* pNavigation = CreateNavigationControl();
    if (IsVisualManagerStyle())
    {
        if ((m_psh.dwFlags & PSH_WIZARD97) != 0)
            m_Impl.ExcludeWindowClass(_T("Static"));
        m_Impl.EnableVisualManagerStyle(TRUE, m_Impl.IsVisualManagerNCArea(), &m_lstThemeExcludedIds);
    }
    if (m_nLook != LookWizardBand)
        m_bHeaderInBand = FALSE;
    // A themed wizard without a header gets a height of one pixel. That is enough to make the
    // placement below take the MakeRoomForHeaderAndBand branch when there is no tab window or
    // navigation.
    if (IsVisualManagerStyle() && (m_psh.dwFlags & PSH_WIZARD) != 0 && (m_psh.dwFlags & PSH_WIZARD97) == 0 &&
        m_nHeaderHeight == 0)
        m_nHeaderHeight = 1;

    // One placement applies at most: the tab window comes first, then a left navigation, then
    // header and band. The buttons stay where the platform put them if the tab window did not make
    // the sheet grow.
    BOOL bRepositionButtons = TRUE;
    if (m_wndTab.GetSafeHwnd() != nullptr)
        bRepositionButtons = PlaceSheetTab();
    else if (pNavigation != nullptr)
        PlaceLeftNavigation(pNavigation);
    else if (m_nHeaderHeight > 0 || m_nLook == LookWizardBand)
        MakeRoomForHeaderAndBand();
    if (bRepositionButtons)
        RepositionButtons(FALSE);

    CRect client;
    GetClientRect(client);
    // Taken after all the growing above, so the first AdjustLayout sees just the change made by
    // the user. The last size moves on with each layout pass, while the initial size is the
    // reference for wizard pages.
    m_sizeLastClient = m_sizeInitialClient = client.Size();
    if (CZUVIControlsLayout* pLayout = GetLayout())
    {
        CRect rectWindow;
        GetWindowRect(rectWindow);
        // With a layout the size reached here becomes the minimum, for the window while tracking
        // and for the layout in client terms, so controls are not squeezed below their designed
        // places.
        m_Impl.SetMinTrackSize(rectWindow.Size());
        pLayout->SetMinSize(m_sizeInitialClient);
        if (m_Impl.HasSizeGrip())
            RepositionButtons(TRUE);
    }
    ShowBadges();
    // Posted instead of called, so the first page is animated after initialisation has returned.
    // The page index travels in wParam to OnIntroTransition.
    if (m_nPageTransitionEffect != EffectNone && IsVisualManagerStyle() && m_bIntroAnimation)
        PostMessage(MsgIntroTransition, WPARAM(GetActiveIndex()));
    // Until this is set AdjustLayout stops early, so the size messages caused by the placements
    // above do not shift the controls a second time.
    m_bIsInitialized = TRUE;
    return bResult;
}

// In the sheet's client coordinates. The rectangle is empty when the sheet has no tab control, and
// a hidden tab row still gives its real position.
CRect CZUVIPropertySheet::GetTabRowRect()
{
    CRect rect;
    if (CWnd* pTabRow = GetTabControl())
    {
        pTabRow->GetWindowRect(rect);
        ScreenToClient(rect);
    }
    return rect;
}

void CZUVIPropertySheet::ResizeWindowBy(int cx, int cy)
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    SetWindowPos(nullptr, 0, 0, rectWindow.Width() + cx, rectWindow.Height() + cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The library tab window over the platform's tab row; FALSE when the sheet did not grow.
BOOL CZUVIPropertySheet::PlaceSheetTab()
{
    // The extra height covers what the library tabs need beyond the platform's row plus the page
    // header. With 6 extra and a header of 30 the sheet and the tab window both grow by 36.
    const int nGrow = m_wndTab.GetExtraHeight() + m_nHeaderHeight;
    if (nGrow > 0)
        ResizeWindowBy(0, nGrow);
    CRect rect = GetTabRowRect();
    rect.InflateRect(2, 0);
    rect.bottom += std::max(0, nGrow);
    // Below the pages, so that they get the clicks and paint over the tab window's page area.
    m_wndTab.SetWindowPos(&CWnd::wndBottom, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE);
    CWnd* pTabRow = GetTabControl();
    // The platform's row stays alive but hidden, and without the tab stop the keyboard does not
    // land on a control nobody can see.
    pTabRow->ModifyStyle(WS_TABSTOP, 0);
    pTabRow->ShowWindow(SW_HIDE);
    m_wndTab.RecalcLayout();
    m_wndTab.SetActiveTab(GetActiveIndex());
    return nGrow > 0;
}

void CZUVIPropertySheet::PlaceLeftNavigation(CWnd* pNavigation)
{
    const BOOL bChild = (GetStyle() & WS_CHILD) != 0;
    const int m = bChild ? 0 : property_sheet::Scaled(5);
    CWnd* pTabRow = GetTabControl();
    CRect rectTab;
    TabCtrl_GetItemRect(pTabRow->GetSafeHwnd(), 0, &rectTab);
    // The distance by which the tab row is pushed above the client area to hide its tabs. With
    // tabs 20 high, a margin of 5 and no header, d is 25: the row starts at y -25 and the window
    // height changes by 4 * 5 - 25, so it loses 5.
    const int d = rectTab.Height() + m;
    // A negative bar width asks for a computed one. It has to be settled before the window is
    // widened by it.
    if (m_nBarWidth < 0)
        m_nBarWidth = ComputeNavigationWidth();
    CRect clientBefore;
    GetClientRect(clientBefore);
    // A child sheet keeps the size its parent gave it, and the navigation takes its width out of
    // the existing area.
    if (!bChild)
        ResizeWindowBy(m_nBarWidth, 4 * m + m_nHeaderHeight - d);
    pTabRow->SetWindowPos(nullptr, m_nBarWidth, -d, clientBefore.right, clientBefore.bottom - 2 * m,
                          SWP_NOZORDER | SWP_NOACTIVATE);
    const BOOL bThemed = IsVisualManagerStyle();
    if (bThemed)
    {
        // Even when hidden the tab row remains the measure for the pages: PlacePage reads its
        // rectangle and AdjustLayout goes on resizing it.
        pTabRow->ShowWindow(SW_HIDE);
        if (!m_bBackstageMode)
            m_bDrawPageFrame = TRUE;
    }
    else if (bChild && !m_bBackstageMode)
        pTabRow->ShowWindow(SW_HIDE);

    CRect rect;
    GetClientRect(rect);
    rect.right = rect.left + m_nBarWidth;
    // In a top-level sheet the navigation ends at the bottom of the tab row, which leaves the
    // space below for the buttons. In a child sheet it runs the full client height.
    if (!bChild)
        rect.bottom = GetTabRowRect().bottom;
    else if (!bThemed)
        rect.OffsetRect(0, -1);
    rect.DeflateRect(1, 1);
    if (m_nLook == LookList && !bChild && bThemed)
        rect.bottom -= 2;
    if (m_nLook == LookTree)
    {
        if (bThemed)
        {
            rect.bottom -= 1;
            rect.DeflateRect(1, 1);
        }
        else
            rect.bottom += 1;
    }
    if (m_nLook == LookOutlookBar && bThemed)
        rect.bottom -= 2;
    if (m_bBackstageMode)
        rect.left += property_sheet::Scaled(10);
    // The first argument puts the navigation directly behind the tab row in the z-order, so
    // SWP_NOZORDER must not be added here.
    pNavigation->SetWindowPos(pTabRow, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE);
    PlaceActivePage();
}

void CZUVIPropertySheet::MakeRoomForHeaderAndBand()
{
    int nExtra = m_nHeaderHeight + m_nBandHeight;
    if (m_nLook == LookWizardBand && m_bHeaderInBand && m_nHeaderHeight > 0)
    {
        // A header inside the band shares its space instead of adding to it. With a band of 36 and
        // a header of 50 the band becomes 50 and the sheet needs 50 more, not 86.
        m_nBandHeight = std::max(m_nBandHeight, m_nHeaderHeight);
        nExtra = m_nBandHeight;
    }
    if (m_nLook == LookWizardBand && m_bGlassOption && CZUVIVisualManager::GetCurrentManager()->IsDwmCompositionUsed())
    {
        // The fields are left, right, top and bottom, so the glass covers a strip of the band's
        // height along the top edge. The height must be final before this point.
        const MARGINS margins{0, 0, m_nBandHeight, 0};
        m_bGlassOn = m_Impl.EnableAero(margins);
    }
    const int e = m_nLook == LookWizardBand ? property_sheet::Scaled(5) : 0;
    // The band look gives up a margin above and below: a band of 36 with a margin of 5 makes the
    // window 26 higher. A child sheet is not resized.
    if ((GetStyle() & WS_CHILD) == 0)
        ResizeWindowBy(0, nExtra - 2 * e);
    CWnd* pTabRow = GetTabControl();
    if (m_nLook == LookWizardBand)
        pTabRow->ShowWindow(SW_HIDE);
    else
    {
        // Without a band the header's height goes to the tab row, from whose rectangle the page
        // area of a sheet that is no wizard is derived.
        CRect rect = GetTabRowRect();
        pTabRow->SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height() + m_nHeaderHeight,
                              SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    PlaceActivePage();
}

void CZUVIPropertySheet::PlaceActivePage()
{
    PlacePage(GetActivePage());
}

// Puts a page where the sheet's page area now is: the library tab window's page area, else the tab
// row's display area, and in a wizard below the band and taller by the header.
void CZUVIPropertySheet::PlacePage(CPropertyPage* pPage)
{
    CWnd* pTabRow = GetTabControl();
    if (pPage == nullptr || pPage->GetSafeHwnd() == nullptr || pTabRow == nullptr)
        return;
    CRect rect = GetTabRowRect();
    if (IsWizard())
    {
        // Starts from the captured rectangle on each call, so repeated placement does not add the
        // offsets up. A page from 10 to 210 with a band of 36 and a separate header of 50 ends up
        // from 46 to 296.
        rect = m_rectWizardPage;
        if (m_nHeaderHeight > 0 || m_nBandHeight > 0)
        {
            rect.OffsetRect(0, m_nBandHeight);
            rect.bottom += m_bHeaderInBand ? 0 : m_nHeaderHeight;
        }
    }
    else
    {
        // With FALSE the macro turns the tab control's window rectangle into the display area
        // beneath its tabs.
        TabCtrl_AdjustRect(pTabRow->GetSafeHwnd(), FALSE, &rect);
        // With the tabs out of sight above the client area a page beside a navigation starts at its
        // top. Beside one of no width the platform places the pages by its tab row as they are
        // activated, and a resize keeps them there.
        if (GetNavigationWidth() >= 1)
            rect.top = std::max<LONG>(rect.top, 0);
    }
    // The library tab window overrides what was worked out above. Its page area is in its own
    // coordinates and has to be mapped to the sheet, the parent of the page.
    if (m_wndTab.GetSafeHwnd() != nullptr)
    {
        rect = m_wndTab.GetPageAreaRect();
        m_wndTab.MapWindowPoints(this, rect);
    }
    pPage->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

// --- standard buttons -------------------------------------------------------------------------------

int CZUVIPropertySheet::RepositionButtons(BOOL bRedraw)
{
    static const UINT kButtons[] = {
        IDOK, ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDCANCEL, property_sheet::kIdApply, property_sheet::kIdHelp};
    const int m = property_sheet::Scaled(5);
    CRect client;
    GetClientRect(client);
    // The row of buttons ends to the left of the size grip, so the two do not overlap.
    if (m_Impl.HasSizeGrip())
        client.right -= m_Impl.GetSizeGripRect().Width();
    int nRight = 0;
    int nTallest = 0;
    // Two passes are needed because the horizontal shift depends on the rightmost button. The
    // first aligns the bottoms and finds that edge; the second moves all by the same amount,
    // keeping the gaps. With a client width of 400, a right edge of 380 and a margin of 5 each
    // button moves by 15.
    for (int nPass = 1; nPass <= 2; ++nPass)
    {
        for (UINT nID : kButtons)
        {
            CWnd* pButton = GetDlgItem(int(nID));
            if (pButton == nullptr)
                continue;
            // Help and Apply buttons the sheet does not use are left where they are and do not
            // count towards the right edge. Without the ampersand their mnemonic cannot trigger
            // them or take a letter from another control.
            if ((nID == property_sheet::kIdHelp && (m_psh.dwFlags & PSH_HASHELP) == 0) ||
                (nID == property_sheet::kIdApply && (m_psh.dwFlags & PSH_NOAPPLYNOW) != 0))
            {
                CString text;
                pButton->GetWindowText(text);
                text.Remove(_T('&'));
                pButton->SetWindowText(text);
                continue;
            }
            // With a band, Back lives up there and takes no part in the bottom row. It is created
            // or placed once, in the first pass.
            if (nID == ID_WIZBACK && m_nBandHeight > 0)
            {
                if (nPass == 1)
                    CreateBackButton();
                if (bRedraw && m_pBackButton != nullptr)
                    m_pBackButton->RedrawWindow();
                continue;
            }
            CRect rect;
            pButton->GetWindowRect(rect);
            ScreenToClient(rect);
            if (nPass == 1)
            {
                // Lines up the bottom edges one margin above the client's bottom, whatever the
                // height of each button.
                rect.OffsetRect(0, client.bottom - m - rect.bottom);
                nRight = std::max<int>(nRight, rect.right);
                nTallest = std::max(nTallest, rect.Height());
            }
            else
                rect.OffsetRect(client.right - nRight - m, 0);
            pButton->SetWindowPos(nullptr, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            if (bRedraw)
                pButton->RedrawWindow();
        }
    }
    return nTallest;
}

// The band's Back button: a square placed by the band's height.
void CZUVIPropertySheet::CreateBackButton()
{
    // Takes over the platform's own Back button instead of adding another, so its clicks still
    // arrive as ID_WIZBACK. Later calls skip the subclassing and just place the button anew.
    CWnd* pPlatformBack = GetDlgItem(ID_WIZBACK);
    if (pPlatformBack == nullptr)
        return;
    if (m_pBackButton == nullptr)
    {
        m_pBackButton = std::make_unique<CZUVIPropSheetBtn>();
        // A failed subclassing drops the object again, so the other methods see no Back button and
        // the next call makes a new attempt.
        if (!m_pBackButton->SubclassWindow(pPlatformBack->GetSafeHwnd()))
        {
            m_pBackButton.reset();
            return;
        }
        CString strTip;
        {
            // The inner scope ends localResource right after the string has been loaded, before
            // the button is set up.
            CZUVILocalResource localResource;
            strTip.LoadString(IDS_ZUVI_PROPSHEET_BACK);
        }
        m_pBackButton->SetTooltip(strTip);
        m_pBackButton->SetWindowText(_T("Back"));
        m_pBackButton->SetDrawText(FALSE, FALSE);
    }
    // The size must follow the same choice as the band height in SetLook. A text height of 16 in a
    // band of 24 gives a square of 16 at x 4, y 4.
    const int nSize = m_bBackByTextMetric ? property_sheet::TextHeight() : m_BackImages.GetImageSize().cy;
    m_pBackButton->SetOnGlass(m_bGlassOn);
    m_pBackButton->SetWindowPos(nullptr, nSize / 4, (m_nBandHeight - nSize) / 2, nSize, nSize,
                                SWP_NOZORDER | SWP_NOACTIVATE);
    // The button type is a number in the low style bits, not a set of flags, so the old type is
    // cleared before owner drawing is put in.
    m_pBackButton->ModifyStyle(BS_DEFPUSHBUTTON | BS_TYPEMASK, BS_OWNERDRAW);
}

void CZUVIPropertySheet::RedrawStandardButtons(BOOL bBackOnly)
{
    if (bBackOnly)
    {
        if (m_pBackButton != nullptr && m_pBackButton->GetSafeHwnd() != nullptr)
        {
            m_pBackButton->DisableDoubleClickCommand();
            m_pBackButton->RedrawWindow();
        }
        return;
    }
    static const UINT kButtons[] = {property_sheet::kIdApply, ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDOK, IDCANCEL,
                                    property_sheet::kIdHelp};
    for (UINT nID : kButtons)
    {
        // FromHandlePermanent finds only windows already attached to an object, so a missing
        // button or one without a library button object yields null and is skipped.
        auto* pButton = DYNAMIC_DOWNCAST(CZUVIButton, CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, int(nID))));
        if (pButton == nullptr)
            continue;
        pButton->DisableDoubleClickCommand();
        pButton->ModifyStyle(BS_DEFPUSHBUTTON | BS_TYPEMASK, BS_OWNERDRAW);
        pButton->RedrawWindow();
    }
    // A header lying in the band is painted by the sheet itself, so its strip has to be refreshed
    // together with the buttons.
    if (m_bHeaderInBand)
    {
        CRect rect;
        GetClientRect(rect);
        rect.bottom = rect.top + m_nHeaderHeight;
        RedrawWindow(rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    }
}

LRESULT CZUVIPropertySheet::OnRedrawButtons(WPARAM wParam, LPARAM)
{
    RedrawStandardButtons(wParam == 1);
    return 0;
}

// --- resizing ---------------------------------------------------------------------------------------

void CZUVIPropertySheet::FreezePainting(BOOL bFreeze)
{
    // The system allows one locked window at a time, so the lock is kept for a sheet that is the
    // main window; other sheets switch off their own redrawing. A freeze must be followed by a
    // thaw.
    if ((GetStyle() & WS_CHILD) != 0 || AfxGetMainWnd() != this)
        SendMessage(WM_SETREDRAW, !bFreeze);
    else
        ::LockWindowUpdate(bFreeze ? m_hWnd : nullptr);
}

void CZUVIPropertySheet::OnSize(UINT nType, int cx, int cy)
{
    // A transition works with the old size, so it ends before anything is moved.
    StopTransition();
    m_Impl.FollowSizeWithFrame();
    // The base class sees just minimising, maximising and the first size after a maximised state.
    // The flag is updated afterwards because this test needs the previous state.
    if (nType == SIZE_MINIMIZED || nType == SIZE_MAXIMIZED || m_bWasMaximized)
        CPropertySheet::OnSize(nType, cx, cy);
    m_bWasMaximized = nType == SIZE_MAXIMIZED;
    AdjustLayout();
}

void CZUVIPropertySheet::AdjustLayout()
{
    m_Impl.AdjustControlsLayout();
    if (IsWizard())
    {
        // A wizard without a layout keeps its fixed arrangement. With one, the platform's
        // separator line is hidden, since it is not moved along with the rest.
        if (GetLayout() == nullptr)
            return;
        CWnd* pSeparator = GetDlgItem(property_sheet::kIdWizardSeparator);
        if (pSeparator != nullptr && pSeparator->IsWindowVisible())
            pSeparator->ShowWindow(SW_HIDE);
    }
    // The differences below make sense only after OnInitDialog has recorded a size, and an iconic
    // window has no useful client area to compare with.
    if (GetLayout() == nullptr || !m_bIsInitialized || IsIconic())
        return;
    const int m = property_sheet::Scaled(5);
    m_bInLayout = TRUE;
    RepositionButtons(TRUE);
    CRect client;
    GetClientRect(client);
    // The change since the last pass, not the full size: from 400 to 430 wide dx is 30, and the
    // parts below grow by that amount.
    const int dx = client.Width() - m_sizeLastClient.cx;
    const int dy = client.Height() - m_sizeLastClient.cy;
    // At most one of these is taken, with the Outlook bar first, then the tree, then the list. It
    // stretches in height alone, since the extra width goes to the pages.
    CWnd* pLeft = m_wndOutlookBar.GetSafeHwnd() != nullptr ? static_cast<CWnd*>(&m_wndOutlookBar)
                  : m_wndTree.GetSafeHwnd() != nullptr     ? static_cast<CWnd*>(&m_wndTree)
                  : m_wndList.GetSafeHwnd() != nullptr     ? static_cast<CWnd*>(&m_wndList)
                                                           : nullptr;
    if (pLeft != nullptr && dy != 0)
    {
        CRect rect;
        pLeft->GetWindowRect(rect);
        pLeft->SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height() + dy,
                            SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Moving the tab window and page separately would flicker. Nothing may return between here and
    // the matching call below, or the painting would stay frozen.
    FreezePainting(TRUE);
    CPropertyPage* pActive = GetActivePage();
    if (IsWizard())
        FitActiveWizardPage();
    else
    {
        // The tab window's own style: while painting is frozen the sheet counts as hidden, and
        // so would every child asked whether it is visible.
        CWnd* pGrowing = m_wndTab.GetSafeHwnd() != nullptr && (m_wndTab.GetStyle() & WS_VISIBLE) != 0
                             ? static_cast<CWnd*>(&m_wndTab)
                             : GetTabControl();
        CRect rect;
        pGrowing->GetWindowRect(rect);
        pGrowing->SetWindowPos(nullptr, 0, 0, rect.Width() + dx, rect.Height() + dy,
                               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        if (pActive != nullptr && pActive->GetSafeHwnd() != nullptr)
        {
            if (m_wndTab.GetSafeHwnd() != nullptr)
                m_wndTab.SetActiveTab(m_wndTab.GetActiveTab());
            else if ((GetStyle() & WS_CHILD) != 0 && GetNavigationWidth() >= 1)
            {
                // Its activation places a child sheet's page beside the navigation; the platform's
                // tab row, which the page would follow otherwise, is not where the page goes.
                m_bIsInitialized = FALSE;
                SetActivePage(pActive);
            }
            else
                PlaceActivePage();
        }
    }
    FreezePainting(FALSE);
    // Recorded once the parts have been moved, as the starting point for the next difference.
    m_sizeLastClient = client.Size();
    if (m_bDrawPageFrame && pActive != nullptr && pActive->GetSafeHwnd() != nullptr)
    {
        CRect rectPage;
        pActive->GetWindowRect(rectPage);
        ScreenToClient(rectPage);
        // Clears the strip from the page's former bottom downwards. If the page ends at 320 after
        // growing by 20, the strip starts at 300 and removes the old frame line and button images.
        RedrawWindow(CRect(client.left, rectPage.bottom - dy, client.right, client.bottom), nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW);
        // The frame is drawn around the page on the sheet, so the refreshed area reaches one
        // margin beyond the page.
        rectPage.InflateRect(m, m);
        RedrawWindow(rectPage, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    m_bInLayout = FALSE;
}

void CZUVIPropertySheet::FitActiveWizardPage()
{
    CPropertyPage* pPage = GetActivePage();
    if (!IsWizard() || pPage == nullptr || pPage->GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(client);
    CRect rect;
    pPage->GetWindowRect(rect);
    pPage->SetWindowPos(nullptr, 0, 0, rect.Width() + client.Width() - m_sizeInitialClient.cx,
                        rect.Height() + client.Height() - m_sizeInitialClient.cy,
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

LRESULT CZUVIPropertySheet::OnFitWizardPage(WPARAM, LPARAM)
{
    FitActiveWizardPage();
    return 0;
}

void CZUVIPropertySheet::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    m_Impl.HandleGetMinMaxInfo(lpMMI);
}

// --- commands and keys ------------------------------------------------------------------------------

BOOL CZUVIPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    // A selection in the navigation list is the sheet's own business and ends here. The check for
    // the window keeps a control with the same id from being mistaken for the list when no list
    // was created.
    if (nID == IdList && nCode == LBN_SELCHANGE && m_wndList.GetSafeHwnd() != nullptr)
    {
        OnSelectListPage();
        return TRUE;
    }
    const BOOL bWizardMove = nID == ID_WIZNEXT || nID == ID_WIZBACK;
    // The second click of a fast pair arrives as a double click and is swallowed, so it does not
    // move the wizard on by another page.
    if (bWizardMove && nCode == BN_DOUBLECLICKED)
        return TRUE;
    // With an effect set, the platform's page change is bypassed completely, and OnWizardMove
    // calls the page's own handlers instead.
    if (bWizardMove && m_nPageTransitionEffect != EffectNone)
        return OnWizardMove(nID);
    const BOOL bResult = CPropertySheet::OnCommand(wParam, lParam);
    // Posted so that the new page is fitted after the platform has finished this command. The
    // platform's change knows nothing of the enlarged sheet.
    if (bWizardMove && IsWizard() && GetLayout() != nullptr)
        PostMessage(MsgFitWizardPage);
    return bResult;
}

// Next or Back with an animated page change: the page says where to go (0 the neighbour, -1 stay,
// else a dialog template id).
BOOL CZUVIPropertySheet::OnWizardMove(UINT nID)
{
    CPropertyPage* pPage = GetActivePage();
    if (pPage == nullptr)
        return TRUE;
    const BOOL bNext = nID == ID_WIZNEXT;
    const LRESULT target = bNext ? pPage->OnWizardNext() : pPage->OnWizardBack();
    // A negative answer means the page refused to leave. The command still counts as handled, so
    // the platform does not ask the page again.
    if (target < 0)
        return TRUE;
    int nPage = -1;
    if (target == 0)
        nPage = GetActiveIndex() + (bNext ? 1 : -1);
    else
    {
        // Looks for the page built from the requested template: for a target of 130 the page with
        // dialog id 130. The loop stops at the first match; without one the index stays -1 and the
        // wizard remains on its page.
        for (int i = 0; i < GetPageCount() && nPage < 0; ++i)
        {
            LPCTSTR lpszTemplate = GetPage(i)->m_psp.pszTemplate;
            // The template field shares its storage with a pointer for in-memory templates and may
            // also hold a name, so it is compared as an id only after both cases are ruled out.
            if ((GetPage(i)->m_psp.dwFlags & PSP_DLGINDIRECT) == 0 && IS_INTRESOURCE(lpszTemplate) &&
                LRESULT(reinterpret_cast<UINT_PTR>(lpszTemplate)) == target)
                nPage = i;
        }
    }
    // Also catches a neighbour beyond either end: on the last of three pages Next gives index 3,
    // which is dropped.
    if (nPage >= 0 && nPage < GetPageCount())
        SetActivePageWithTransition(nPage);
    return TRUE;
}

void CZUVIPropertySheet::ActivateAdjacentPage(CPropertyPage* pPage, BOOL bNext)
{
    const int nPage = GetPageIndex(pPage) + (bNext ? 1 : -1);
    // The page's own index needs its check too. For a page that is not in the sheet it is -1, and
    // moving forward would otherwise land on page 0.
    if (GetPageIndex(pPage) >= 0 && nPage >= 0 && nPage < GetPageCount())
        SetActivePageWithTransition(nPage);
}

BOOL CZUVIPropertySheet::PreTranslateMessage(MSG* pMsg)
{
    // The dialog machinery gets each message first, and what it consumes reaches none of the cases
    // below.
    if (m_Impl.PreTranslateMessage(pMsg))
        return TRUE;
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && (GetStyle() & WS_CHILD) != 0)
    {
        // A child sheet in a light box has no closing of its own, so Escape is passed to the light
        // box as its Cancel command.
        if (auto* pLightBox = DYNAMIC_DOWNCAST(CZUVILightBoxDialog, GetParent()))
        {
            pLightBox->SendMessage(WM_COMMAND, IDCANCEL);
            return TRUE;
        }
    }
    // Posted, so Back is redrawn after the key has had its effect. The 1 in wParam limits the
    // redraw to that button.
    if (pMsg->message == WM_SYSKEYDOWN && m_pBackButton != nullptr)
        PostMessage(MsgRedrawButtons, 1);
    if (pMsg->message == WM_LBUTTONDOWN && m_Impl.IsClientAreaDragging() && IsNavigationBackgroundClick(pMsg))
    {
        // The message's pt field is already in screen coordinates, which is what the non-client
        // message expects, so no conversion is made.
        SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(pMsg->pt.x, pMsg->pt.y));
        return TRUE;
    }
    // These messages show up here because they are posted. The redraw is queued behind them and so
    // runs after the platform has changed the buttons, which would otherwise be left with the
    // platform's look.
    if ((pMsg->message == PSM_SETWIZBUTTONS || pMsg->message == PSM_SETFINISHTEXTW) && pMsg->hwnd == m_hWnd &&
        (IsVisualManagerStyle() || m_bHeaderInBand))
        PostMessage(MsgRedrawButtons);
    return CPropertySheet::PreTranslateMessage(pMsg);
}

// A click on a navigation control that hits none of its items.
BOOL CZUVIPropertySheet::IsNavigationBackgroundClick(const MSG* pMsg)
{
    // Starts in screen coordinates and is converted by the one control the message belongs to. For
    // a message of another window the answer is FALSE and the click goes its normal way.
    CPoint point(pMsg->pt);
    if (pMsg->hwnd == m_wndTree.GetSafeHwnd())
    {
        m_wndTree.ScreenToClient(&point);
        return m_wndTree.HitTest(point) == nullptr;
    }
    if (pMsg->hwnd == m_wndList.GetSafeHwnd())
    {
        m_wndList.ScreenToClient(&point);
        BOOL bOutside = TRUE;
        // The list box names the nearest item even for a point below the last one, so bOutside
        // decides, not the returned index.
        m_wndList.ItemFromPoint(point, bOutside);
        return bOutside;
    }
    if (pMsg->hwnd == m_wndTab.GetSafeHwnd())
    {
        m_wndTab.ScreenToClient(&point);
        return m_wndTab.GetTabFromPoint(point) < 0;
    }
    if (pMsg->hwnd == m_wndPane.GetSafeHwnd())
    {
        m_wndPane.ScreenToClient(&point);
        return m_wndPane.HitTestButton(point) < 0;
    }
    return FALSE;
}

// --- other messages ---------------------------------------------------------------------------------

void CZUVIPropertySheet::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The band stands in for a caption: a press on it drags the window. With a band of 36 a press
    // at y 35 drags and one at y 36 is an ordinary click.
    if (m_nBandHeight > 0 && point.y < m_nBandHeight)
    {
        CPoint screen = point;
        ClientToScreen(&screen);
        SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(screen.x, screen.y));
        return;
    }
    m_Impl.OnLButtonDown(point);
    CPropertySheet::OnLButtonDown(nFlags, point);
}

void CZUVIPropertySheet::OnDestroy()
{
    // Stopped while the window and its pages still exist; the dialog machinery then cleans up
    // before the base class does.
    StopTransition();
    m_Impl.OnDestroy();
    CPropertySheet::OnDestroy();
}

void CZUVIPropertySheet::OnSettingChange(UINT, LPCTSTR lpszSection)
{
    m_Impl.HandleSettingChange(lpszSection);
    // The navigation font is renewed after the machinery has dealt with the new settings.
    UpdateNavigationFont();
}

LRESULT CZUVIPropertySheet::OnChangeVisualManager(WPARAM, LPARAM)
{
    // Called for the registered message and directly by the theme and DPI handlers. The machinery
    // switches first, so the full redraw below already uses the new look.
    m_Impl.OnChangeVisualManager();
    if (m_wndPane.GetSafeHwnd() != nullptr)
        m_wndPane.ResetScroll();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    UpdateNavigationFont();
    return 0;
}

LRESULT CZUVIPropertySheet::OnSetBackstageMode(WPARAM, LPARAM)
{
    // Backstage mode is only switched on here, and both parameters are ignored. The pages present
    // now are told in the loop below; AddPage tells those that come later.
    m_bBackstageMode = TRUE;
    m_bDrawPageFrame = FALSE;
    m_wndList.SetBackstageMode(TRUE);
    for (int i = 0; i < GetPageCount(); ++i)
    {
        if (CZUVIPropertyPage* pPage = GetLibraryPage(i))
            pPage->m_Impl.EnableBackstageMode();
    }
    return 0;
}

LRESULT CZUVIPropertySheet::OnUpdateCaption(WPARAM, LPARAM)
{
    m_Impl.UpdateCaptionButtons(TRUE, FALSE);
    return 0;
}

LRESULT CZUVIPropertySheet::OnIntroTransition(WPARAM wParam, LPARAM)
{
    // wParam is the page index that OnInitDialog put into the posted message.
    SetActivePageWithTransition(int(wParam));
    return 0;
}

// --- frame, activation and system changes, through the dialog machinery ------------------------------

void CZUVIPropertySheet::OnActivate(UINT nState, CWnd* pWndOther, BOOL)
{
    m_Impl.HandleActivate(nState, pWndOther);
}

BOOL CZUVIPropertySheet::OnNcActivate(BOOL bActive)
{
    // The default processing comes first, as its FALSE means the change is refused; the machinery
    // then does not show a state the window has not taken on.
    const BOOL bResult = BOOL(Default());
    if (bResult)
        m_Impl.OnNcActivate(bActive);
    return bResult;
}

void CZUVIPropertySheet::OnEnable(BOOL bEnable)
{
    m_Impl.HandleEnable(bEnable);
}

// A themed child sheet with a border paints it through the theme.
void CZUVIPropertySheet::OnNcPaint()
{
    // TRUE means the machinery has drawn the whole frame, and further painting would go over it.
    if (m_Impl.OnNcPaint())
        return;
    if ((GetStyle() & WS_CHILD) != 0 && (GetStyle() & WS_BORDER) != 0 && IsVisualManagerStyle())
    {
        // The system paints the standard border first and the theme then draws over it, so this
        // order must stay.
        Default();
        CZUVIVisualManager::GetCurrentManager()->OnDrawControlBorderWnd(this);
        return;
    }
    CPropertySheet::OnNcPaint();
}

void CZUVIPropertySheet::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    // As in the neighbouring handlers that only forward, the base class is not called here, so the
    // result depends entirely on what the machinery does.
    m_Impl.HandleNcCalcSize(bCalcValidRects, lpncsp);
}

LRESULT CZUVIPropertySheet::OnNcHitTest(CPoint point)
{
    return m_Impl.HandleNcHitTest(point);
}

void CZUVIPropertySheet::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    m_Impl.HandleNcMouseMove(nHitTest, point);
}

void CZUVIPropertySheet::OnMouseMove(UINT, CPoint point)
{
    m_Impl.HandleMouseMove(point);
}

void CZUVIPropertySheet::OnLButtonUp(UINT, CPoint point)
{
    m_Impl.HandleLButtonUp(point);
}

void CZUVIPropertySheet::OnSysCommand(UINT nID, LPARAM)
{
    m_Impl.HandleSysCommand(nID);
}

void CZUVIPropertySheet::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    m_Impl.HandleWindowPosChanged(lpwndpos);
}

// A restored placement changes the client size: the sheet tab follows it, or the page is placed again.
void CZUVIPropertySheet::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CPropertySheet::OnShowWindow(bShow, nStatus);
    // Without a restored placement the layout made by OnInitDialog still holds and nothing is
    // moved.
    if (!m_Impl.LoadState())
        return;
    if (m_wndTab.GetSafeHwnd() != nullptr)
    {
        CRect client;
        GetClientRect(client);
        CRect rect;
        m_wndTab.GetWindowRect(rect);
        ScreenToClient(rect);
        // The top left corner stays and the right edge reaches 2 pixels past the client area, in
        // line with the widening in PlaceSheetTab. With the left edge at -2 and a client width of
        // 500 the tab window becomes 504 wide.
        m_wndTab.SetWindowPos(nullptr, 0, 0, client.right - rect.left + 2, client.bottom - rect.top,
                              SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    else if (GetLayout() != nullptr && GetNavigationWidth() > 0)
        PlaceActivePage();
}

HBRUSH CZUVIPropertySheet::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (m_bHeaderInBand)
    {
        // With the header in the band the machinery may supply the brush for controls lying on it.
        // A null brush means it has none, and the base class decides.
        if (HBRUSH hBrush = m_Impl.OnCtlColor(pDC, pWnd, nCtlColor))
            return hBrush;
    }
    return CPropertySheet::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CZUVIPropertySheet::OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct)
{
    CPropertySheet::OnStyleChanged(nStyleType, lpStyleStruct);
    // The exclusive or leaves just the bits that changed, so other extended style changes do not
    // cause a switch of direction.
    if (nStyleType == GWL_EXSTYLE && ((lpStyleStruct->styleOld ^ lpStyleStruct->styleNew) & WS_EX_LAYOUTRTL) != 0)
    {
        SetLayoutRTL((lpStyleStruct->styleNew & WS_EX_LAYOUTRTL) != 0);
        m_Impl.UpdateCaptionButtons(TRUE, TRUE);
    }
}

LRESULT CZUVIPropertySheet::OnSetText(WPARAM, LPARAM)
{
    // The default processing stores the new text before the frame is redrawn; the other way round
    // the old caption would be painted again.
    const LRESULT result = Default();
    if (result && IsVisualManagerStyle() && m_Impl.HadCaption())
        RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
    return result;
}

void CZUVIPropertySheet::OnSysColorChange()
{
    m_Impl.HandleSysColorChange();
}

void CZUVIPropertySheet::OnCompositionChanged()
{
    // The remembered composition state is dropped first, so the update that follows does not work
    // with the old one.
    ZUVIGlobalData.ForgetComposition();
    m_Impl.OnChangeVisualManager();
}

LRESULT CZUVIPropertySheet::OnThemeChanged()
{
    const LRESULT result = Default();
    OnChangeVisualManager(0, 0);
    return result;
}

LRESULT CZUVIPropertySheet::OnDpiChanged(WPARAM, LPARAM)
{
    // Default passes on the message being handled with its original parameters, so the unnamed
    // arguments are not lost. The look is refreshed after the system has reacted, and the system's
    // result is returned.
    const LRESULT result = Default();
    OnChangeVisualManager(0, 0);
    return result;
}

LRESULT CZUVIPropertySheet::OnUndocumentedNcDraw(WPARAM, LPARAM)
{
    return m_Impl.HandleUndocumentedNcDraw();
}
