/*
 * Turns window messages into calls on the m_Impl helper and adds the dialog's own creation,
 * background painting, footer band and popup closing. Creation runs from a resource scope through
 * OnCreate to OnInitDialog, where settings made before the window existed are applied again.
 * Erasing picks a colour, image, theme or backstage background first and draws the footer and
 * overlays over it. OK, Cancel and destruction share m_bClosedPopup, so that the popup that opened
 * the dialog is closed once. Right-to-left layout and the system bindings are process-wide, and
 * only the main window changes them.
 */
#include "uilib/controls/dialogs/ZUVIDialog.h"

#include "platform/mfc/MfcApp.h"
#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/controls/dialogs/ZUVIClosePopupDialogImpl.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIShadowManager.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVIDialog, CDialog)

namespace
{
// Messages the system uses to draw the caption and frame itself; an owner-drawn frame swallows them.
constexpr UINT kUndocumentedNcDrawCaption = 0xAE;
constexpr UINT kUndocumentedNcDrawFrame = 0xAF;

// The dialog's keyboard handling takes every key and click meant for a child dialog's controls, so
// the frames it sits in (the ribbon's key tips, a click that ends them) look first, as they do for
// a form view's controls. Only parents count: a popup dialog's owner is not asked.
BOOL PreTranslateInEnclosingFrames(HWND hDialog, MSG* pMsg)
{
    // Both ranges include their ends. Non-client mouse messages such as WM_NCLBUTTONDOWN lie
    // outside them, so the frames are not offered clicks on a caption.
    const BOOL bInput = (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) ||
                        (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST);
    if (!bInput)
        return FALSE;
    // The style is tested before each climb because GetParent answers the owner for a popup
    // window. A dialog in a view in a frame climbs two steps, while a popup dialog leaves the loop
    // at once.
    for (HWND hWnd = hDialog; (::GetWindowLongPtrW(hWnd, GWL_STYLE) & WS_CHILD) != 0;)
    {
        hWnd = ::GetParent(hWnd);
        if (hWnd == nullptr)
            return FALSE;
        // The permanent lookup makes no temporary object. A window without a CWnd of its own is
        // simply passed over and the climb goes on.
        CWnd* pParent = CWnd::FromHandlePermanent(hWnd);
        if (pParent != nullptr && pParent->IsFrameWnd() && pParent->PreTranslateMessage(pMsg))
            return TRUE;
    }
    return FALSE;
}
}  // namespace

BEGIN_MESSAGE_MAP(CZUVIDialog, CDialog)
ON_WM_CREATE()
ON_WM_ACTIVATE()
ON_WM_NCACTIVATE()
ON_WM_ENABLE()
ON_WM_ERASEBKGND()
ON_WM_DESTROY()
ON_WM_CTLCOLOR()
ON_WM_SYSCOLORCHANGE()
ON_WM_SETTINGCHANGE()
ON_WM_POWERBROADCAST()
ON_WM_SIZE()
ON_WM_NCPAINT()
ON_WM_NCHITTEST()
ON_WM_NCCALCSIZE()
ON_WM_NCMOUSEMOVE()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_WINDOWPOSCHANGED()
ON_WM_GETMINMAXINFO()
ON_WM_SHOWWINDOW()
ON_WM_SYSCOMMAND()
ON_WM_SETCURSOR()
ON_WM_STYLECHANGED()
ON_MESSAGE(WM_SETTEXT, &CZUVIDialog::OnSetText)
ON_WM_DWMCOMPOSITIONCHANGED()
ON_WM_THEMECHANGED()
ON_MESSAGE(WM_DPICHANGED, &CZUVIDialog::OnDpiChanged)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CZUVIDialog::OnNeedToolTipText)
ON_MESSAGE(kUndocumentedNcDrawCaption, &CZUVIDialog::OnUndocumentedNcDraw)
ON_MESSAGE(kUndocumentedNcDrawFrame, &CZUVIDialog::OnUndocumentedNcDraw)
ON_REGISTERED_MESSAGE(RUVO_CHANGEVISUALMANAGER, &CZUVIDialog::OnChangeVisualManager)
ON_REGISTERED_MESSAGE(RUVO_UPDATETOOLTIPS, &CZUVIDialog::OnUpdateToolTips)
ON_REGISTERED_MESSAGE(RUVO_ONUPDATECAPTION, &CZUVIDialog::OnUpdateCaption)
END_MESSAGE_MAP()

CZUVIDialog::CZUVIDialog() : m_Impl(*this) {}

CZUVIDialog::CZUVIDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd), m_Impl(*this) {}

CZUVIDialog::CZUVIDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
    : CDialog(lpszTemplateName, pParentWnd), m_Impl(*this)
{
}

// The derived part of the object has already gone here, so messages sent during the destruction
// reach this class's versions of the virtual methods.
CZUVIDialog::~CZUVIDialog()
{
    // The window must go while the implementation still exists: its destruction saves state there.
    if (m_hWnd != nullptr)
        DestroyWindow();
}

// --- creation ---------------------------------------------------------------------------------------

void CZUVIDialog::OpenLocalResourceScope()
{
    // An open scope is kept, so a second call before the reset does not nest another one.
    if (m_bUseLibraryResources && m_pLocalResource == nullptr)
        m_pLocalResource = std::make_unique<CZUVILocalResource>();
}

BOOL CZUVIDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    OpenLocalResourceScope();
    // A class that deletes itself has ended, its scope with it, when its window could not be made.
    const CWndEndWatch watch(this);
    // PreInitDialog normally closes the scope. The reset after this call covers a creation that
    // failed before getting that far, such as a template that was not found.
    const BOOL bCreated = CDialog::Create(lpszTemplateName, pParentWnd);
    if (!watch.Ended())
        m_pLocalResource.reset();
    return bCreated;
}

BOOL CZUVIDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    // The ID travels inside the string pointer, so both overloads share one path, and an override
    // of the string version sees these calls too.
    return Create(MAKEINTRESOURCE(nIDTemplate), pParentWnd);
}

INT_PTR CZUVIDialog::DoModal()
{
    OpenLocalResourceScope();
    // A class that deletes itself has ended, its scope with it, once its window has gone.
    const CWndEndWatch watch(this);
    // The result is held in a local because the object may no longer exist when the call returns.
    const INT_PTR result = CDialog::DoModal();
    if (!watch.Ended())
        m_pLocalResource.reset();
    return result;
}

void CZUVIDialog::PreInitDialog()
{
    // The template has been loaded by now. Closing the scope before OnInitDialog keeps it from
    // affecting resources that a derived dialog loads there.
    m_pLocalResource.reset();
}

int CZUVIDialog::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Handed over before either OnCreate runs, so m_bNoDropShadow has to be set before the window
    // is created to have an effect.
    m_Impl.SetNoDropShadow(m_bNoDropShadow);
    if (CDialog::OnCreate(lpCreateStruct) == -1)
        return -1;
    return m_Impl.OnCreate();
}

BOOL CZUVIDialog::OnInitDialog()
{
    // A dialog that is the application's main window sets the layout direction for the whole
    // process from its own extended style.
    const BOOL bMainWindow = AfxGetMainWnd() == this;
    if (bMainWindow)
        SetLayoutRTL((GetExStyle() & WS_EX_LAYOUTRTL) != 0);
    // Another window may still hold the mouse, for instance during a drag. WM_CANCELMODE makes it
    // let go, so that the new dialog gets the mouse input.
    if (m_bCancelMouseCapture)
    {
        if (CWnd* pCapture = CWnd::GetCapture())
            pCapture->SendMessage(WM_CANCELMODE);
    }
    // The base class goes first because its data exchange attaches the control objects, which the
    // theming below should find in place.
    const BOOL bResult = CDialog::OnInitDialog();
    const DWORD style = GetStyle();
    // WS_CAPTION is 0x00C00000 and contains WS_BORDER, 0x00800000. A plain nonzero test would take
    // a dialog with only a border for one with a caption, hence the comparison with the full mask.
    m_Impl.SetHadBorderAndCaption((style & WS_BORDER) != 0, (style & WS_CAPTION) == WS_CAPTION);
    // A style chosen before the window existed is applied again now that there are controls.
    // Dialogs from the library's resources also get it when the process-wide switch is on.
    if (m_Impl.IsVisualManagerStyle() || (s_bVisualManagerDialogs && m_bUseLibraryResources))
        m_Impl.EnableVisualManagerStyle(TRUE, m_Impl.IsVisualManagerNCArea(), nullptr);
    if (m_Impl.HasAeroMargins())
        m_Impl.EnableAero(m_Impl.GetAeroMargins());
    if (m_Impl.IsBackstageMode())
        m_Impl.EnableBackstageMode();
    // Without a border or caption style the frame has to be measured anew. SWP_FRAMECHANGED forces
    // a WM_NCCALCSIZE although neither size nor position changes.
    if (m_Impl.IsOwnerDrawCaption() && ((style & WS_BORDER) == 0 || (style & WS_CAPTION) != WS_CAPTION))
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
    m_Impl.OnInitDialog();
    return bResult;
}

// --- configuration ----------------------------------------------------------------------------------

void CZUVIDialog::EnableVisualManagerStyle(BOOL bEnable, BOOL bNonClientArea, const CList<UINT, UINT>* pExcludedIDs)
{
    // A light box that asks for a themed frame falls through to the last call, which passes FALSE
    // for the frame and themes the rest.
    if (bEnable && bNonClientArea && !IsLightBoxMode())
    {
        m_Impl.EnableVisualManagerStyle(bEnable, TRUE, pExcludedIDs);
        m_Impl.OnChangeVisualManager();
        return;
    }
    m_Impl.EnableVisualManagerStyle(bEnable, FALSE, pExcludedIDs);
}

void CZUVIDialog::SetBackgroundColor(COLORREF color, BOOL bRepaint)
{
    // The old brush must go first, as a CBrush that still holds a handle cannot take a new one.
    // COLORREF(-1) is 0xFFFFFFFF, which no RGB value equals: white is 0x00FFFFFF.
    m_brBack.DeleteObject();
    if (color != COLORREF(-1))
        m_brBack.CreateSolidBrush(color);
    if (bRepaint && GetSafeHwnd() != nullptr)
    {
        Invalidate();
        UpdateWindow();
    }
}

void CZUVIDialog::SetParentPopup(CZUVIClosePopupDialogImpl* pParentPopup)
{
    // Takes ownership and deletes any earlier popup link. Clearing the flag lets the next OK or
    // Cancel go to the new popup.
    m_pParentPopup.reset(pParentPopup);
    m_bClosedPopup = FALSE;
}

void CZUVIDialog::SetLayoutRTL(BOOL bRTL)
{
    if (AfxGetMainWnd() != this)
        return;
    ZUVIGlobalData.isRtlLayout = bRTL;
    CZUVIToolBarImages::SetMirrorOnLoad(bRTL);
}

BOOL CZUVIDialog::RestoreWindowPlacement(const WINDOWPLACEMENT& placement)
{
    return m_Impl.ApplyWindowPlacement(placement);
}

// --- OK, Cancel, commands and input -----------------------------------------------------------------

void CZUVIDialog::CloseParentPopup(BOOL bOK)
{
    // Set before the call, since closing the popup can destroy this dialog, and OnDestroy would
    // otherwise close it a second time. Callers must have checked that m_pParentPopup is not null.
    m_bClosedPopup = TRUE;
    m_pParentPopup->ClosePopup(nullptr, bOK, FALSE);
}

void CZUVIDialog::OnOK()
{
    // Once the popup has been told, a further OK takes the ordinary path. A backstage page ignores
    // OK, as there is no dialog of its own to end.
    if (m_pParentPopup != nullptr && !m_bClosedPopup)
    {
        CloseParentPopup(TRUE);
        return;
    }
    if (!IsBackstageMode())
        CDialog::OnOK();
}

void CZUVIDialog::OnCancel()
{
    m_Impl.PopInfoTip();
    if (m_pParentPopup != nullptr && !m_bClosedPopup)
    {
        CloseParentPopup(FALSE);
        return;
    }
    // A backstage page does not end itself: Cancel asks its parent window to close instead.
    if (!IsBackstageMode())
        CDialog::OnCancel();
    else if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_CLOSE);
}

BOOL CZUVIDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // BN_CLICKED is 0, the same high word that a menu command carries. The test for a nonzero ID
    // keeps a command with ID 0 from toggling the area when no expand button was set up.
    if (m_nExpandButtonID != 0 && LOWORD(wParam) == m_nExpandButtonID && HIWORD(wParam) == BN_CLICKED)
    {
        ExpandArea(!m_bAreaExpanded);
        return TRUE;
    }
    return m_Impl.OnCommand(wParam, lParam) || CDialog::OnCommand(wParam, lParam);
}

BOOL CZUVIDialog::PreTranslateMessage(MSG* pMsg)
{
    // The first to answer TRUE consumes the message. CDialog comes last because its dialog
    // navigation takes keys such as Tab and the arrows.
    return m_Impl.PreTranslateMessage(pMsg) || PreTranslateInEnclosingFrames(m_hWnd, pMsg) ||
           CDialog::PreTranslateMessage(pMsg);
}

// --- activation and life ----------------------------------------------------------------------------

void CZUVIDialog::OnActivate(UINT nState, CWnd* pWndOther, BOOL)
{
    m_Impl.HandleActivate(nState, pWndOther);
}

BOOL CZUVIDialog::OnNcActivate(BOOL bActive)
{
    // FALSE from the default procedure refuses the change, so the implementation is told only of a
    // change that took place.
    const BOOL bResult = BOOL(CWnd::DefWindowProc(WM_NCACTIVATE, bActive, 0));
    if (bResult)
        m_Impl.OnNcActivate(bActive);
    return bResult;
}

void CZUVIDialog::OnEnable(BOOL bEnable)
{
    m_Impl.HandleEnable(bEnable);
}

void CZUVIDialog::OnDestroy()
{
    // A dialog destroyed without OK or Cancel counts as cancelled for its popup. The
    // implementation's cleanup comes before the base class while the window and its controls still
    // exist.
    if (m_pParentPopup != nullptr)
    {
        if (!m_bClosedPopup)
            CloseParentPopup(FALSE);
        m_pParentPopup.reset();
    }
    m_Impl.OnDestroy();
    CDialog::OnDestroy();
}

void CZUVIDialog::OnShowWindow(BOOL bShow, UINT nStatus)
{
    // WM_SHOWWINDOW arrives before the window's visibility changes, so a saved placement can take
    // effect before the dialog is seen. The call is made for hide messages as well.
    m_Impl.LoadState();
    CDialog::OnShowWindow(bShow, nStatus);
    if (!bShow && IsBackstageMode())
        m_Impl.BroadcastUnderlineChange(FALSE, FALSE);
}

// --- background -------------------------------------------------------------------------------------

BOOL CZUVIDialog::HasOwnBackground() const
{
    return m_brBack.GetSafeHandle() != nullptr || m_Impl.HasBackgroundImage();
}

BOOL CZUVIDialog::OnEraseBkgnd(CDC* pDC)
{
    BOOL bResult = TRUE;
    CRect client;
    GetClientRect(client);
    if (!HasOwnBackground() && !IsVisualManagerStyle())
        bResult = CDialog::OnEraseBkgnd(pDC);
    else
    {
        // A tiled image, location 0, covers the whole client area, so filling beneath it would be
        // wasted. An image at another location needs the fill around it.
        const BOOL bTiledImage = m_Impl.HasBackgroundImage() && m_Impl.GetBackgroundLocation() == 0;
        if (!bTiledImage)
        {
            // The dialog's own colour wins over the theme. The last branch is reached only with an
            // untiled image and neither colour nor theme.
            if (m_brBack.GetSafeHandle() != nullptr)
                pDC->FillRect(client, &m_brBack);
            else if (IsVisualManagerStyle())
                EraseThemedBackground(pDC, client);
            else
                bResult = CDialog::OnEraseBkgnd(pDC);
        }
        m_Impl.DrawBackgroundImage(pDC, client);
    }
    if (m_nFooterHeight > 0)
        CZUVIVisualManager::GetCurrentManager()->OnDrawDialogFooter(pDC, this, GetFooterRect());
    // These overlays come after the background and footer, which would otherwise paint over them:
    // the size grip sits in the corner that the footer band covers.
    m_Impl.DrawSizeGrip(pDC);
    m_Impl.ClearAeroAreas(pDC);
    m_Impl.DrawGroupBoxes(pDC);
    m_Impl.DrawInfoTips(pDC);
    return bResult;
}

void CZUVIDialog::EraseThemedBackground(CDC* pDC, const CRect& client)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    if (IsBackstageMode())
    {
        CZUVIMemDC memDC(*pDC, this);
        EraseBackstageBackground(memDC.GetDC(), client);
        return;
    }
    // The forced white gives way to high contrast and to dark themes, where the theme's own dialog
    // fill is used.
    if (m_Impl.IsWhiteBackground() && !ZUVIGlobalData.IsHighContrastMode() && !pTheme->IsDarkTheme())
    {
        pDC->FillSolidRect(client, RGB(255, 255, 255));
        return;
    }
    if (!pTheme->OnFillDialog(pDC, this, client))
        CDialog::OnEraseBkgnd(pDC);
}

void CZUVIDialog::EraseBackstageBackground(CDC& dc, const CRect& client)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    // The layers go from back to front: the panel fill, the ribbon's picture, the header band,
    // then the watermark. Changing the order would hide one under another.
    pTheme->OnFillPanelBackground(&dc, this, client);
    if (m_bBackstageHeaderImage)
    {
        DrawFrameRibbonImage(&dc, client);
        // The base class answers 0, which draws no band. With a height of 80 and a client top of
        // 0, the band covers the rows from 0 up to 80.
        const int nHeaderHeight = GetBackstageHeaderHeight();
        if (nHeaderHeight > 0)
            pTheme->OnFillRibbonArea(&dc, CRect(client.left, client.top, client.right, client.top + nHeaderHeight));
    }
    // An empty rectangle, the initial state, means that there is no watermark.
    if (m_rectBackstageWatermark.IsRectEmpty() || ZUVIGlobalData.IsHighContrastMode())
        return;
    if (m_pBackstageWatermarkImages != nullptr)
        m_pBackstageWatermarkImages->Draw(&dc, m_rectBackstageWatermark, 0);
    else
        OnDrawBackstageWatermark(&dc, m_rectBackstageWatermark);
}

void CZUVIDialog::DrawFrameRibbonImage(CDC* pDC, CRect rect)
{
    CZUVIRibbonBar* pRibbonBar = FrameRibbonBar();
    if (pRibbonBar == nullptr || ZUVIGlobalData.IsHighContrastMode() ||
        !CZUVIVisualManager::GetCurrentManager()->IsDialogHeaderImageShown())
        return;
    CZUVIToolBarImages& images = pRibbonBar->GetBackgroundImages();
    if (images.GetCount() == 0)
        return;
    CRect rectBar;
    // The bar's width and the page's height make up the target, in dialog coordinates. For a bar
    // 1000 wide and a page 150 right of and 55 below its corner, left is -150, right 850 and top
    // -55. A rectangle 600 tall then gives a bottom of 545.
    pRibbonBar->GetClientRect(rectBar);
    pRibbonBar->MapWindowPoints(this, rectBar);
    rectBar.bottom = rectBar.top + rect.Height();
    // Placed as the bar places it, so that the page continues the bar's picture.
    images.Draw(pDC, rectBar, 0, 2, 0);
}

// The ribbon bar of the library frame (SDI or MDI) that holds or owns the dialog.
CZUVIRibbonBar* CZUVIDialog::FrameRibbonBar() const
{
    // GetParent answers a popup's owner too, so the climb works for child pages and popup dialogs
    // alike. It stops at the first library frame, whatever that frame answers.
    for (CWnd* pWnd = GetParent(); pWnd != nullptr; pWnd = pWnd->GetParent())
    {
        if (const auto* pFrame = DYNAMIC_DOWNCAST(CZUVIFrameWnd, pWnd))
            return pFrame->GetRibbonBar();
        if (const auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pWnd))
            return pMDIFrame->GetRibbonBar();
    }
    return nullptr;
}

void CZUVIDialog::SetGroupBoxesOnBackground(BOOL bOnBackground)
{
    // A call made after the window exists is ignored without notice.
    if (GetSafeHwnd() == nullptr)
        m_Impl.SetGroupBoxesOnBackground(bOnBackground);
}

void CZUVIDialog::SetBackstageWatermark(CZUVIToolBarImages* pImages, const CRect& rect)
{
    // Nothing is repainted here, and the images are read at each erase of the page, so a change on
    // a visible page shows at the next erase.
    m_pBackstageWatermarkImages = pImages;
    m_rectBackstageWatermark = rect;
}

HBRUSH CZUVIDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (HasOwnBackground() || IsVisualManagerStyle())
    {
        // A null brush means that the implementation leaves this control alone, and the platform's
        // colours apply.
        if (HBRUSH hBrush = m_Impl.OnCtlColor(pDC, pWnd, nCtlColor))
            return hBrush;
    }
    return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

// --- system changes ---------------------------------------------------------------------------------

void CZUVIDialog::OnSysColorChange()
{
    m_Impl.HandleSysColorChange();
}

void CZUVIDialog::OnSettingChange(UINT, LPCTSTR lpszSection)
{
    m_Impl.HandleSettingChange(lpszSection);
}

// Functions bound at run time may live elsewhere after a resume; the main window binds them anew.
UINT CZUVIDialog::OnPowerBroadcast(UINT nPowerEvent, LPARAM)
{
    // The default processing runs first and its answer is returned unchanged, whether or not the
    // bindings are reloaded.
    const UINT nResult = UINT(Default());
    if (nPowerEvent == PBT_APMRESUMESUSPEND && AfxGetMainWnd() == this)
        ZUVIGlobalData.ReloadSystemBindings();
    return nResult;
}

void CZUVIDialog::OnCompositionChanged()
{
    // The remembered composition state is dropped first, so that the steps after it work with the
    // new one. The glass margins then have to be applied again.
    ZUVIGlobalData.ForgetComposition();
    m_Impl.OnChangeVisualManager();
    if (m_Impl.HasAeroMargins())
        m_Impl.EnableAero(m_Impl.GetAeroMargins());
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

LRESULT CZUVIDialog::OnThemeChanged()
{
    const LRESULT result = CDialog::OnThemeChanged();
    // The theme takes in the new system colours before the dialog updates itself from it.
    CZUVIVisualManager::GetCurrentManager()->OnUpdateSystemColors();
    OnChangeVisualManager(0, 0);
    return result;
}

LRESULT CZUVIDialog::OnDpiChanged(WPARAM, LPARAM)
{
    const LRESULT result = Default();
    OnChangeVisualManager(0, 0);
    return result;
}

void CZUVIDialog::OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct)
{
    CDialog::OnStyleChanged(nStyleType, lpStyleStruct);
    // The exclusive or leaves the bits that differ. If only WS_EX_LAYOUTRTL was added, the result
    // is that bit and the layout is switched; a change of other extended bits gives zero here.
    if (nStyleType == GWL_EXSTYLE && ((lpStyleStruct->styleOld ^ lpStyleStruct->styleNew) & WS_EX_LAYOUTRTL) != 0)
        SetLayoutRTL((lpStyleStruct->styleNew & WS_EX_LAYOUTRTL) != 0);
    m_Impl.UpdateCaptionButtons(TRUE, TRUE);
}

LRESULT CZUVIDialog::OnSetText(WPARAM, LPARAM)
{
    // The default processing stores the new text first, so the redraw that follows shows it. The
    // themed frame is drawn here, so it has to be redrawn for the new caption to appear.
    const LRESULT result = Default();
    if (result && IsVisualManagerStyle() && m_Impl.IsVisualManagerNCArea())
        RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
    return result;
}

LRESULT CZUVIDialog::OnChangeVisualManager(WPARAM, LPARAM)
{
    m_Impl.OnChangeVisualManager();
    return 0;
}

LRESULT CZUVIDialog::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    // Only the bit of value 2 matters here: 3 sets up the tips again, 1 changes nothing.
    if ((wParam & 2) != 0)
        m_Impl.InitInfoTips();
    return 0;
}

LRESULT CZUVIDialog::OnUpdateCaption(WPARAM, LPARAM)
{
    m_Impl.UpdateCaptionButtons(TRUE, FALSE);
    return 0;
}

BOOL CZUVIDialog::OnNeedToolTipText(UINT, NMHDR* pNMH, LRESULT* pResult)
{
    return m_Impl.OnNeedToolTipText(pNMH, pResult);
}

// --- size and frame ---------------------------------------------------------------------------------

void CZUVIDialog::OnSize(UINT nType, int cx, int cy)
{
    m_Impl.FollowSizeWithFrame();
    m_Impl.UpdateToolRect();
    // Ordinary resizing skips the base class. After a maximize the flag is TRUE, so the restore
    // that follows still reaches it. The flag then turns FALSE and the next drag of the border
    // does not, so it must be updated after this test.
    if (nType == SIZE_MINIMIZED || nType == SIZE_MAXIMIZED || m_bWasMaximized)
        CDialog::OnSize(nType, cx, cy);
    m_bWasMaximized = nType == SIZE_MAXIMIZED;
    AdjustControlsLayout();
    // The footer follows the bottom edge: what it covered before is background now.
    if (m_nFooterHeight > 0)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

void CZUVIDialog::OnNcPaint()
{
    // The platform draws the frame when the implementation declines. The bands go over the
    // finished frame, and dialogs with scroll bars do without them.
    if (!m_Impl.OnNcPaint())
        CDialog::OnNcPaint();
    if ((GetStyle() & (WS_VSCROLL | WS_HSCROLL)) == 0)
        DrawBandsInFrame();
}

void CZUVIDialog::DrawBandsInFrame()
{
    if (m_bDrawBackgroundInFrame && HasOwnBackground() && IsVisualManagerStyle())
    {
        CRect client;
        GetClientRect(client);
        // The brush is lent for this one drawing call and taken back, so no pointer to it remains
        // in the implementation. With only a background image, null is passed.
        m_Impl.SetFallbackBackgroundBrush(m_brBack.GetSafeHandle() != nullptr ? &m_brBack : nullptr);
        m_Impl.DrawNcArea(client, CZUVIDlgImpl::NcAreaBackground);
        m_Impl.SetFallbackBackgroundBrush(nullptr);
    }
    if (m_nFooterHeight > 0)
        m_Impl.DrawNcArea(GetFooterRect(), CZUVIDlgImpl::NcAreaFooter);
}

void CZUVIDialog::SetFooterHeight(int nHeight)
{
    // A negative height counts as 0, which removes the band. The frame is redrawn too because the
    // band continues into it.
    m_nFooterHeight = std::max(0, nHeight);
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

CRect CZUVIDialog::GetFooterRect() const
{
    if (m_nFooterHeight <= 0 || GetSafeHwnd() == nullptr)
        return CRect();
    CRect client;
    GetClientRect(client);
    // The band never rises above the client area: with a height of 40 and a footer of 60, the top
    // is max(0, -20) = 0 and the footer fills the client area.
    client.top = std::max(client.top, client.bottom - m_nFooterHeight);
    return client;
}

LRESULT CZUVIDialog::OnNcHitTest(CPoint point)
{
    // The base class is not called from here, so the implementation's answer is final. The other
    // handlers that only pass on to a Handle method work the same way.
    return m_Impl.HandleNcHitTest(point);
}

void CZUVIDialog::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    m_Impl.HandleNcCalcSize(bCalcValidRects, lpncsp);
}

void CZUVIDialog::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    m_Impl.HandleNcMouseMove(nHitTest, point);
}

void CZUVIDialog::OnMouseMove(UINT, CPoint point)
{
    m_Impl.HandleMouseMove(point);
}

void CZUVIDialog::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The implementation sees the press before the base class, which still gets it. The release in
    // OnLButtonUp goes to the implementation alone.
    m_Impl.OnLButtonDown(point);
    CDialog::OnLButtonDown(nFlags, point);
}

void CZUVIDialog::OnLButtonUp(UINT, CPoint point)
{
    m_Impl.HandleLButtonUp(point);
}

void CZUVIDialog::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    m_Impl.HandleWindowPosChanged(lpwndpos);
}

void CZUVIDialog::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    m_Impl.HandleGetMinMaxInfo(lpMMI);
}

void CZUVIDialog::OnSysCommand(UINT nID, LPARAM)
{
    m_Impl.HandleSysCommand(nID);
}

BOOL CZUVIDialog::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // TRUE from the implementation means that the cursor is dealt with. Otherwise the platform
    // chooses it from the hit-test code.
    return m_Impl.OnSetCursor() || CDialog::OnSetCursor(pWnd, nHitTest, message);
}

LRESULT CZUVIDialog::OnUndocumentedNcDraw(WPARAM, LPARAM)
{
    // Both drawing messages arrive here, and their parameters are not passed on, so the answer
    // depends on the implementation's state alone.
    return m_Impl.HandleUndocumentedNcDraw();
}
