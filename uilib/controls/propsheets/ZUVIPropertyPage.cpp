/*
 * Joins a property page to two helpers: m_Impl, which does the dialog work of theming, layout and
 * tips, and the library sheet, which supplies the look, the header height and the header drawing.
 * Handlers mostly offer a message to m_Impl first and fall back to the platform's page.
 * Initialisation moves the controls down to make room for the header, resizing works out the
 * header's rectangle, and erasing draws into it. The sheet is looked up on each use, and a page in
 * another kind of sheet still works without a header.
 */
#include "uilib/controls/propsheets/ZUVIPropertyPage.h"

#include "uilib/controls/dialogs/ZUVIControlsLayout.h"
#include "uilib/controls/propsheets/ZUVIPropertySheet.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

IMPLEMENT_DYNCREATE(CZUVIPropertyPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CZUVIPropertyPage, CPropertyPage)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR()
ON_WM_NCPAINT()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_SETCURSOR()
ON_WM_ACTIVATE()
ON_WM_DESTROY()
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CZUVIPropertyPage::OnNeedToolTipText)
ON_MESSAGE(CZUVIPropertyPage::MsgRedrawHeader, &CZUVIPropertyPage::OnRedrawHeader)
ON_REGISTERED_MESSAGE(RUVO_CHANGEVISUALMANAGER, &CZUVIPropertyPage::OnChangeVisualManager)
ON_REGISTERED_MESSAGE(RUVO_UPDATETOOLTIPS, &CZUVIPropertyPage::OnUpdateToolTips)
END_MESSAGE_MAP()

CZUVIPropertyPage::CZUVIPropertyPage() : CPropertyPage(UINT(0)), m_Impl(*this) {}

CZUVIPropertyPage::CZUVIPropertyPage(UINT nIDTemplate, UINT nIDCaption)
    : CPropertyPage(nIDTemplate, nIDCaption), m_Impl(*this)
{
}

// The page owns its icon and destroys it here or when SetIcon replaces it, so the caller must not
// destroy the handle as well.
CZUVIPropertyPage::~CZUVIPropertyPage()
{
    if (m_hIcon != nullptr)
        ::DestroyIcon(m_hIcon);
}

void CZUVIPropertyPage::SetIcon(HICON hIcon)
{
    if (m_hIcon != nullptr)
        ::DestroyIcon(m_hIcon);
    m_hIcon = hIcon;
}

CZUVIPropertySheet* CZUVIPropertyPage::GetLibrarySheet() const
{
    // Null before the window exists and when the parent is not a library sheet, so callers test
    // the result.
    return GetSafeHwnd() != nullptr ? DYNAMIC_DOWNCAST(CZUVIPropertySheet, GetParentSheet()) : nullptr;
}

BOOL CZUVIPropertyPage::UseClipChildren() const
{
    const CZUVIPropertySheet* pSheet = GetLibrarySheet();
    return pSheet == nullptr || pSheet->IsClipChildren();
}

void CZUVIPropertyPage::EnableVisualManagerStyle(BOOL bEnable, const CList<UINT, UINT>* pExcludedIDs)
{
    m_Impl.EnableVisualManagerStyle(bEnable, FALSE, pExcludedIDs);
}

// --- creation and initialisation --------------------------------------------------------------------

int CZUVIPropertyPage::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CPropertyPage::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Looks only for a parent that already has a permanent object, so no temporary wrapper is
    // made.
    auto* pSheet = DYNAMIC_DOWNCAST(CZUVIPropertySheet, CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
    if (pSheet != nullptr && pSheet->GetLayout() != nullptr)
    {
        // The page gets the same class of layout as its sheet, and gets it before m_Impl handles
        // the creation.
        m_Impl.EnableLayout(TRUE, pSheet->GetLayout()->GetRuntimeClass(), FALSE);
        if (UseClipChildren())
            ModifyStyle(0, WS_CLIPCHILDREN | WS_CLIPSIBLINGS);
    }
    return m_Impl.OnCreate();
}

BOOL CZUVIPropertyPage::OnInitDialog()
{
    const BOOL bResult = CPropertyPage::OnInitDialog();
    if (IsVisualManagerStyle())
        m_Impl.EnableVisualManagerStyle(TRUE, FALSE, nullptr);
    if (m_Impl.IsBackstageMode())
        m_Impl.EnableBackstageMode();
    m_Impl.OnInitDialog();

    CZUVIPropertySheet* pSheet = GetLibrarySheet();
    if (pSheet == nullptr)
    {
        // No header to allow for here, but the call still makes group boxes transparent.
        MakeRoomForHeader(0);
        return bResult;
    }
    m_bIsWizardLook5 = pSheet->GetLook() == CZUVIPropertySheet::LookWizard;
    const BOOL bBand = pSheet->GetBandHeight() >= 1;
    m_bIsWhiteBackground = bBand;
    // In high contrast a page under a band switches to the theme's style, and the white background
    // is turned off just below.
    if (bBand && ZUVIGlobalData.IsHighContrastMode())
        m_Impl.EnableVisualManagerStyle(TRUE, FALSE, nullptr);
    m_Impl.SetWhiteBackground(m_bIsWhiteBackground && !ZUVIGlobalData.IsHighContrastMode());
    // A header drawn in the sheet's band takes no room on the page, so the controls stay where
    // they are.
    const int dy = bBand && pSheet->IsHeaderInBand() ? 0 : pSheet->GetHeaderHeight();
    if (CZUVIControlsLayout* pLayout = m_Impl.GetLayout())
    {
        CRect client;
        GetClientRect(client);
        CSize minimum = client.Size();
        // With a 300 by 200 client and a header of 30 the minimum is 300 by 170; in the tabs look
        // it stays 300 by 200.
        if (pSheet->GetLook() != CZUVIPropertySheet::LookTabs)
            minimum.cy -= dy;
        pLayout->SetMinSize(minimum);
    }
    MakeRoomForHeader(dy);
    return bResult;
}

// Group boxes let the controls inside show through; every control moves below the sheet's header.
void CZUVIPropertyPage::MakeRoomForHeader(int dy)
{
    const BOOL bClip = UseClipChildren();
    // A header of one pixel or less moves nothing, and without clipping there is no group box to
    // change either.
    if (dy <= 1 && !bClip)
        return;
    for (CWnd* pChild = GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetNextWindow())
    {
        // These style bits mean other things for other window classes, so the class name is
        // checked as well. A name too long for the buffer is cut and can't match.
        if (bClip && (pChild->GetStyle() & BS_TYPEMASK) == BS_GROUPBOX)
        {
            wchar_t className[16] = {};
            ::GetClassNameW(pChild->GetSafeHwnd(), className, 16);
            if (_wcsicmp(className, L"BUTTON") == 0)
                pChild->ModifyStyleEx(0, WS_EX_TRANSPARENT);
        }
        if (dy > 1)
        {
            CRect rect;
            pChild->GetWindowRect(rect);
            // A child is positioned in its parent's client coordinates, so a control at 12 with a
            // header of 40 goes to 52.
            ScreenToClient(rect);
            pChild->SetWindowPos(nullptr, rect.left, rect.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
}

// --- activation and commands ------------------------------------------------------------------------

BOOL CZUVIPropertyPage::OnSetActive()
{
    // The sheet hears of the change first, then the controls are laid out, and only then does the
    // platform's handler run.
    if (CZUVIPropertySheet* pSheet = GetLibrarySheet())
        pSheet->OnActivatePage(this);
    AdjustControlsLayout();
    return CPropertyPage::OnSetActive();
}

BOOL CZUVIPropertyPage::OnKillActive()
{
    m_Impl.BroadcastUnderlineChange(FALSE, FALSE);
    return CPropertyPage::OnKillActive();
}

BOOL CZUVIPropertyPage::OnApply()
{
    const BOOL bResult = CPropertyPage::OnApply();
    CZUVIPropertySheet* pSheet = GetLibrarySheet();
    if (pSheet != nullptr && (pSheet->IsVisualManagerStyle() || pSheet->IsHeaderInBand()))
        pSheet->PostMessage(CZUVIPropertySheet::MsgRedrawButtons);
    return bResult;
}

BOOL CZUVIPropertyPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    return m_Impl.OnCommand(wParam, lParam) || CPropertyPage::OnCommand(wParam, lParam);
}

BOOL CZUVIPropertyPage::PreTranslateMessage(MSG* pMsg)
{
    // The page's dialog keys would swallow them.
    if (CZUVIPropertySheet* pSheet = GetLibrarySheet(); pSheet != nullptr && pSheet->TranslateOwnerAccelerator(pMsg))
        return TRUE;
    // The sheet's accelerators come first, then m_Impl, and the platform's dialog keys get only
    // what both left.
    return m_Impl.PreTranslateMessage(pMsg) || CPropertyPage::PreTranslateMessage(pMsg);
}

BOOL CZUVIPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The platform asks the start page to validate while the sheet is still being set up.
    const auto* pNMHDR = reinterpret_cast<const NMHDR*>(lParam);
    CZUVIPropertySheet* pSheet = GetLibrarySheet();
    // Until the sheet is initialised the request is answered with zero, which allows the change,
    // and OnKillActive isn't reached. A dialog returns a notification's result through
    // DWLP_MSGRESULT, so it is set there too.
    if (pNMHDR->code == UINT(PSN_KILLACTIVE) && pSheet != nullptr && pNMHDR->hwndFrom == pSheet->GetSafeHwnd() &&
        !pSheet->IsInitialized())
    {
        *pResult = 0;
        ::SetWindowLongPtr(m_hWnd, DWLP_MSGRESULT, 0);
        return TRUE;
    }
    return CPropertyPage::OnNotify(wParam, lParam, pResult);
}

// --- size and header --------------------------------------------------------------------------------

void CZUVIPropertyPage::OnSize(UINT nType, int cx, int cy)
{
    CPropertyPage::OnSize(nType, cx, cy);
    CZUVIPropertySheet* pSheet = GetLibrarySheet();
    // Layout waits while a library sheet is still being set up; OnSetActive lays the controls out
    // later.
    if (pSheet == nullptr || pSheet->IsInitialized())
        AdjustControlsLayout();
    const CRect rectOld = m_rectHeader;
    UpdateHeaderRect();
    m_Impl.UpdateToolRect();
    // Redrawn only when the header exists and its rectangle has changed, and by a posted message
    // so that the sizing finishes first.
    if (!m_rectHeader.IsRectEmpty() && m_rectHeader != rectOld)
        PostMessage(MsgRedrawHeader);
}

void CZUVIPropertyPage::UpdateHeaderRect()
{
    // An empty rectangle means that the page itself draws no header; the painting code tests for
    // it.
    m_rectHeader.SetRectEmpty();
    CZUVIPropertySheet* pSheet = GetLibrarySheet();
    if (pSheet == nullptr || pSheet->GetHeaderHeight() < 1 || pSheet->IsHeaderInBand())
        return;
    GetClientRect(m_rectHeader);
    m_rectHeader.bottom = m_rectHeader.top + pSheet->GetHeaderHeight();
    const int nLook = pSheet->GetLook();
    // In these looks the header runs to the inner edge of the sheet's frame, past the page's own
    // width. With the sheet's right edge at 620 in page coordinates and a frame of 8, it ends at
    // 612.
    if (nLook == CZUVIPropertySheet::LookOutlookBar || nLook == CZUVIPropertySheet::LookTree ||
        nLook == CZUVIPropertySheet::LookList)
    {
        CRect rectSheet;
        pSheet->GetWindowRect(rectSheet);
        ScreenToClient(rectSheet);
        m_rectHeader.right =
            rectSheet.right - ::GetSystemMetrics(pSheet->GetLayout() != nullptr ? SM_CXFRAME : SM_CXDLGFRAME);
    }
}

LRESULT CZUVIPropertyPage::OnRedrawHeader(WPARAM, LPARAM)
{
    RedrawWindow(m_rectHeader, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return 0;
}

// --- painting ---------------------------------------------------------------------------------------

BOOL CZUVIPropertyPage::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(client);
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const BOOL bHighContrast = ZUVIGlobalData.IsHighContrastMode();
    if (IsVisualManagerStyle() && m_Impl.IsBackstageMode())
    {
        // The panel, the images and the header are composed in memory and reach the screen
        // together, so the layers don't flicker.
        CZUVIMemDC memDC(*pDC, this);
        CDC& paint = memDC.GetDC();
        pTheme->OnFillPanelBackground(&paint, this, client);
        if (m_pSideImage != nullptr && !m_rectHeader.IsRectEmpty() && !bHighContrast)
            m_pSideImage->Draw(&paint, m_rectHeader, 0, 0, 0, RECT{0, 0, 0, 0}, 255);
        // The sheet paints its watermark behind the page, where the page itself covers it.
        if (m_pSideImage != nullptr && !m_rectImage.IsRectEmpty() && !bHighContrast)
            m_pSideImage->Draw(&paint, m_rectImage, 0, 0, 0, RECT{0, 0, 0, 0}, 255);
        EraseThemed(&paint, client);
        return TRUE;
    }
    BOOL bResult = TRUE;
    if (IsVisualManagerStyle())
    {
        // A theme that doesn't fill the dialog leaves the background to the platform's page.
        if (!pTheme->OnFillDialog(pDC, this, client))
            bResult = CPropertyPage::OnEraseBkgnd(pDC);
    }
    else if (m_bIsWhiteBackground && !bHighContrast)
        pDC->FillSolidRect(client, RGB(255, 255, 255));
    else
        bResult = CPropertyPage::OnEraseBkgnd(pDC);
    // Runs after whichever fill was used, because a fill would cover the header, group boxes and
    // tips.
    EraseThemed(pDC, client);
    return bResult;
}

// What every erase ends with: the dialog machinery's background pieces and the sheet's header.
void CZUVIPropertyPage::EraseThemed(CDC* pDC, const CRect& client)
{
    m_Impl.DrawBackgroundImage(pDC, client);
    CZUVIPropertySheet* pSheet = GetLibrarySheet();
    // The same limit as in MakeRoomForHeader: a header that got no room is not drawn.
    if (pSheet != nullptr && !m_rectHeader.IsRectEmpty() && m_rectHeader.Height() > 1)
        pSheet->OnDrawPageHeader(pDC, pSheet->GetPageIndex(this), m_rectHeader);
    m_Impl.DrawGroupBoxes(pDC);
    m_Impl.DrawInfoTips(pDC);
}

HBRUSH CZUVIPropertyPage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (IsVisualManagerStyle() || m_bIsWhiteBackground)
    {
        // A null brush means that m_Impl has no colour for this control, and the platform's answer
        // is used.
        if (HBRUSH hBrush = m_Impl.OnCtlColor(pDC, pWnd, nCtlColor))
            return hBrush;
    }
    return CPropertyPage::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CZUVIPropertyPage::OnNcPaint()
{
    // In the theme's style the non-client area is deliberately left unpainted.
    if (!IsVisualManagerStyle())
        CPropertyPage::OnNcPaint();
}

// --- mouse, activation and tooltips -----------------------------------------------------------------

void CZUVIPropertyPage::OnLButtonDown(UINT nFlags, CPoint point)
{
    CZUVIPropertySheet* pSheet = GetLibrarySheet();
    CPoint screen = point;
    ClientToScreen(&screen);
    CString text, description;
    BOOL bClickable = FALSE;
    // When the sheet can be dragged by its client area, a press anywhere but on an info tip
    // becomes a press on the sheet's caption, which starts the platform's move. Non-client
    // messages carry screen coordinates, hence the conversion.
    if (pSheet != nullptr && pSheet->GetDlgImpl().IsClientAreaDragging() &&
        m_Impl.HitTestInfoTip(point, text, description, bClickable) == nullptr)
    {
        pSheet->SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(screen.x, screen.y));
        return;
    }
    CPropertyPage::OnLButtonDown(nFlags, point);
}

void CZUVIPropertyPage::OnLButtonUp(UINT, CPoint point)
{
    m_Impl.HandleLButtonUp(point);
}

BOOL CZUVIPropertyPage::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    return m_Impl.OnSetCursor() || CPropertyPage::OnSetCursor(pWnd, nHitTest, message);
}

void CZUVIPropertyPage::OnActivate(UINT nState, CWnd* pWndOther, BOOL)
{
    m_Impl.HandleActivate(nState, pWndOther);
}

void CZUVIPropertyPage::OnDestroy()
{
    // m_Impl cleans up while the window is still there, before the platform's handler.
    m_Impl.OnDestroy();
    CPropertyPage::OnDestroy();
}

BOOL CZUVIPropertyPage::OnNeedToolTipText(UINT, NMHDR* pNMH, LRESULT* pResult)
{
    return m_Impl.OnNeedToolTipText(pNMH, pResult);
}

LRESULT CZUVIPropertyPage::OnChangeVisualManager(WPARAM, LPARAM)
{
    // A page outside the theme's style has nothing to refresh when the theme changes.
    if (IsVisualManagerStyle())
        m_Impl.OnChangeVisualManager();
    return 0;
}

LRESULT CZUVIPropertyPage::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    // Only the lowest bit of wParam matters here; without it the tips are left as they are.
    if ((wParam & 1) != 0)
        m_Impl.InitInfoTips();
    return 0;
}
