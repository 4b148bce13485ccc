/*
 * Gives a control bar the behaviour of a dockable pane, with a caption, buttons and scroll strips
 * in its non-client area. OnNcCalcSize reserves that space and places the buttons in window
 * coordinates, which painting, hit testing and tooltips then read. Moving the mouse sets m_nHotHit
 * and captures the mouse, pressing copies it to m_nPressedHit, and releasing over the same button
 * runs its action. The content is scrolled through IsScrollable, HasScrollRange and ScrollByCode,
 * while the buttons, the repeat timer and the wheel are handled here. Showing and closing depend
 * on whether the pane is auto-hidden, a tabbed document, floating or docked.
 */
#include "uilib/docking/panes/ZUVIDockingControlBar.h"

#include "platform/mfc/MfcArchive.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"
#include "uilib/docking/panes/ZUVICaptionButton.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/floating/ZUVIMultiMiniFrameWnd.h"
#include "uilib/frames/outlook/ZUVIOutlookBar.h"
#include "uilib/docking/panes/ZUVISlider.h"
#include "uilib/docking/panes/ZUVITabbedControlBar.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/tabs/ZUVIBaseTabWnd.h"
#include "uilib/frames/frame/ZUVIFrameImpl.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"

#include <commctrl.h>

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVIDockingControlBar, CZUVIControlBar)

BOOL CZUVIDockingControlBar::m_bHideInapplicableButtons = TRUE;
BOOL CZUVIDockingControlBar::m_bShowWindowPositionMenuButton = FALSE;
int CZUVIDockingControlBar::m_nCaptionTextMarginVert = 2;
int CZUVIDockingControlBar::m_nCaptionMarginHorz = 2;
// Timer periods are in milliseconds: at 50 a held scroll button repeats at most 20 times a second.
// Being static, these settings apply to the panes as a group.
UINT CZUVIDockingControlBar::m_nScrollTimerInterval = 50;
UINT CZUVIDockingControlBar::m_nAutoHideCheckInterval = 700;
int CZUVIDockingControlBar::m_nSlideSteps = 12;
UINT CZUVIDockingControlBar::m_nSlideTimerInterval = 1;
int CZUVIDockingControlBar::m_nDefaultSlideMode = CZUVIDockingControlBar::SlideModeMove;
BOOL CZUVIDockingControlBar::m_bDisableAnimation = FALSE;
BOOL CZUVIDockingControlBar::s_bHidingInPlaceBars = FALSE;
BOOL CZUVIDockingControlBar::s_bFloatAtCurrentSize = TRUE;

BEGIN_MESSAGE_MAP(CZUVIDockingControlBar, CZUVIControlBar)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_NCCALCSIZE()
ON_WM_NCHITTEST()
ON_WM_NCPAINT()
ON_WM_NCLBUTTONDOWN()
ON_WM_NCMOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
ON_WM_MOUSEWHEEL()
ON_WM_RBUTTONDOWN()
ON_WM_CONTEXTMENU()
ON_WM_CANCELMODE()
ON_WM_TIMER()
ON_WM_SETFOCUS()
ON_MESSAGE(WM_SETTEXT, &CZUVIDockingControlBar::OnSetText)
ON_WM_SETTINGCHANGE()
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CZUVIDockingControlBar::OnNeedTipText)
ON_REGISTERED_MESSAGE(RUVO_UPDATETOOLTIPS, &CZUVIDockingControlBar::OnUpdateToolTips)
ON_REGISTERED_MESSAGE(RUVO_CHANGEVISUALMANAGER, &CZUVIDockingControlBar::OnChangeVisualManager)
ON_MESSAGE(CZUVIDockingControlBar::WM_REDRAW_NONCLIENT, &CZUVIDockingControlBar::OnRedrawNonClient)
END_MESSAGE_MAP()

namespace docking_control_bar
{
// Together these bits equal WS_CAPTION. CreateEx turns them into m_bHasCaption and removes them
// from the style, because the pane lays out and paints its caption itself.
constexpr DWORD kCaptionStyleBits = 0x400000 | 0x800000;
constexpr DWORD kTabStyleOutlook = 0x40;
constexpr DWORD kTabStyleTabbed = 0x20;
// Moves and resizes nothing, but makes Windows send WM_NCCALCSIZE again, which is how the caption
// and scroll strips are laid out anew.
constexpr UINT kFrameChangedFlags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;

BOOL IsKeyDown(int nKey)
{
    // The high bit of GetKeyState means the key is down, as of the message being processed.
    return (::GetKeyState(nKey) & 0x8000) != 0;
}

CString LoadPaneString(UINT nID)
{
    CZUVILocalResource localResource;
    CString str;
    str.LoadString(nID);
    return str;
}

// The height of the caption font's text.
int CaptionFontHeight()
{
    // The font is chosen by the same test as in DrawCaptionButtons, so the measured height fits
    // the text that is painted later.
    CFont& font = CZUVIVisualManager::GetCurrentManager()->IsModernCaptionStyle() ? ZUVIGlobalData.boldFont
                                                                                  : ZUVIGlobalData.regularFont;
    CWindowDC dc(nullptr);
    CZUVIFontSelector fontSelector(dc, &font);
    TEXTMETRICW metrics{};
    dc.GetTextMetrics(&metrics);
    return metrics.tmHeight;
}
}  // namespace docking_control_bar

CZUVIDockingControlBar::CZUVIDockingControlBar() : m_pTabbedBarClass(RUNTIME_CLASS(CZUVITabbedControlBar)) {}

CZUVIDockingControlBar::~CZUVIDockingControlBar() = default;

// ---------------------------------------------------------------------------------------------
// Creation

BOOL CZUVIDockingControlBar::Create(LPCTSTR lpszCaption, CWnd* pParentWnd, int nWidth, int nHeight, BOOL bHasCaption,
                                    UINT nID, DWORD dwStyle, DWORD dwTabbedStyle, DWORD dwControlBarStyle)
{
    return CreateEx(0, lpszCaption, pParentWnd, CRect(0, 0, nWidth, nHeight), bHasCaption, nID, dwStyle, dwTabbedStyle,
                    dwControlBarStyle, nullptr);
}

BOOL CZUVIDockingControlBar::CreateWithRect(LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasCaption,
                                            UINT nID, DWORD dwStyle, DWORD dwTabbedStyle, DWORD dwControlBarStyle,
                                            CCreateContext* pContext)
{
    return CreateEx(0, lpszCaption, pParentWnd, rect, bHasCaption, nID, dwStyle, dwTabbedStyle, dwControlBarStyle,
                    pContext);
}

BOOL CZUVIDockingControlBar::CreateEx(DWORD dwStyleEx, LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect,
                                      BOOL bHasCaption, UINT nID, DWORD dwStyle, DWORD dwTabbedStyle,
                                      DWORD dwControlBarStyle, CCreateContext* pContext)
{
    using namespace docking_control_bar;
    // The frame and tab classes are chosen before the window is created, so they are in place for
    // whatever happens during creation.
    if ((dwStyle & StyleFloatMulti) != 0)
        SetFloatingFrameClass(RUNTIME_CLASS(CZUVIMultiMiniFrameWnd));
    // The outlook bit is tested first and wins when both bits are set.
    if ((dwTabbedStyle & kTabStyleOutlook) != 0)
        m_pTabbedBarClass = RUNTIME_CLASS(CZUVIOutlookBar);
    else if ((dwTabbedStyle & kTabStyleTabbed) != 0)
        m_pTabbedBarClass = RUNTIME_CLASS(CZUVITabbedControlBar);

    if ((dwStyle & kCaptionStyleBits) != 0 || bHasCaption)
        m_bHasCaption = TRUE;
    // Left in the style, these bits would make Windows add a caption of its own above the pane's.
    dwStyle &= ~kCaptionStyleBits;

    if (!CZUVIControlBar::CreateEx(dwStyleEx, nullptr, lpszCaption, dwStyle, rect, pParentWnd, nID, dwControlBarStyle,
                                   pContext))
        return FALSE;

    m_rectRestore = rect;
    SetCurrentAlignment(dwStyle & AlignAny);
    ShowCaption(m_bHasCaption);
    if (m_sizeDialog.cx != 0 || m_sizeDialog.cy != 0)
    {
        // ShowCaption has to run first, because GetCaptionHeight is 0 until then. A dialog of 200
        // by 100 with a caption of 22 is restored as 200 by 122.
        m_sizeDialog.cy += GetCaptionHeight();
        m_rectRestore = CRect(m_rectRestore.TopLeft(), m_sizeDialog);
    }
    SetWindowText(lpszCaption);
    return TRUE;
}

int CZUVIDockingControlBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The buttons must exist before the tooltips, which get one tool per button.
    SetCaptionButtons();
    if (CZUVITooltipManager::CreateToolTip(m_pToolTip, this, CaptionTooltipKind))
    {
        // Tool ids start at 1, since OnNeedTipText refuses 0. The rectangles are empty for now and
        // are filled in by UpdateToolRects.
        for (size_t i = 0; i < m_captionButtons.size(); ++i)
            m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, CRect(0, 0, 0, 0), UINT_PTR(i + 1));
    }
    return 0;
}

void CZUVIDockingControlBar::OnDestroy()
{
    // Timers stop first, so none fires into a pane that is half taken apart. Leaving the floating
    // frame, the dock manager and the document follows while the window still has its handle and
    // parent, which the lookups need.
    KillTimer(TimerScrollRepeat);
    StopSlideTimers();
    if (m_nCheckTimer != 0)
        KillTimer(m_nCheckTimer);
    m_nCheckTimer = 0;
    DeleteCaptionButtons();
    // A floating pane leaves its floating frame, which goes once it is empty; not while that frame
    // is going itself.
    if (CZUVIMiniFrameWnd* pMiniFrame = GetParentMiniFrame(); pMiniFrame != nullptr && pMiniFrame->IsOpen())
        pMiniFrame->RemoveBar(this);
    // A destroyed pane must not stay in its frame's layout lists.
    if (CZUVIDockManager* pDockManager = GetPaneDockManager())
        pDockManager->RemoveControlBar(this);
    if (IsMDITabbed())
        LeaveTabbedDocument();
    CZUVITooltipManager::DeleteToolTip(m_pToolTip);
    CZUVIControlBar::OnDestroy();
}

// ---------------------------------------------------------------------------------------------
// Kind and state

BOOL CZUVIDockingControlBar::CanAcceptBar(const CZUVIBaseControlBar* pBar) const
{
    // Another pane can dock here while this one is docked or sits in a floating frame that can
    // hold several panes.
    if (pBar == nullptr || !pBar->IsKindOf(RUNTIME_CLASS(CZUVIDockingControlBar)))
        return FALSE;
    return IsDocked() || IsInMultiFloatingFrame();
}

BOOL CZUVIDockingControlBar::CanAcceptMiniFrame(CZUVIMiniFrameWnd* pMiniFrame) const
{
    return pMiniFrame != nullptr && pMiniFrame->HoldsPaneKind() && (IsDocked() || IsInMultiFloatingFrame());
}

BOOL CZUVIDockingControlBar::IsDocked() const
{
    CZUVIMiniFrameWnd* pMiniFrame = GetParentMiniFrame();
    // Without a floating frame the pane counts as docked. In one, it counts as docked unless it is
    // the single pane there: two panes in one multi-pane frame are docked to each other, while one
    // alone is floating.
    if (pMiniFrame == nullptr)
        return TRUE;
    if (auto* pMultiFrame = DYNAMIC_DOWNCAST(CZUVIMultiMiniFrameWnd, pMiniFrame))
        return pMultiFrame->GetContainerManager().GetVisibleBarCount() != 1;
    return pMiniFrame->HasBar() != 1;
}

BOOL CZUVIDockingControlBar::IsInMultiFloatingFrame() const
{
    return DYNAMIC_DOWNCAST(CZUVIMultiMiniFrameWnd, GetParentMiniFrame()) != nullptr;
}

BOOL CZUVIDockingControlBar::IsBarVisible() const
{
    if (!m_bAutoHideMode)
        return CZUVIControlBar::IsBarVisible();
    // An auto-hidden pane may have slid out of sight, so its strip answers for it; without a strip
    // it counts as hidden.
    if (!GetSharedSetting() || m_pAutoHideStrip == nullptr)
        return FALSE;
    return m_pAutoHideStrip->IsBarVisible();
}

BOOL CZUVIDockingControlBar::CanAutoHide() const
{
    if (!CZUVIControlBar::CanAutoHide())
        return FALSE;
    CZUVISlider* pSlider = GetDefaultSlider();
    // Auto-hide needs a slider, whose side decides where the pane goes, and a dock manager.
    return pSlider != nullptr && GetPaneDockManager() != nullptr;
}

CSize CZUVIDockingControlBar::CalcFixedLayout(BOOL, BOOL)
{
    CRect rect;
    // Both arguments are ignored: the pane keeps the size its window has now.
    GetWindowRect(&rect);
    return rect.Size();
}

CZUVIDockManager* CZUVIDockingControlBar::GetPaneDockManager() const
{
    // The search starts at the parent window, so a pane without a window has no dock manager.
    return GetSafeHwnd() != nullptr ? ZUVIGlobalUtils.FindDockManager(GetParent()) : nullptr;
}

CWnd* CZUVIDockingControlBar::GetDockSiteWnd() const
{
    CZUVIDockManager* pDockManager = GetPaneDockManager();
    return pDockManager != nullptr ? pDockManager->GetDockSiteFrameWnd() : nullptr;
}

CFrameWnd* CZUVIDockingControlBar::GetTopLevelPaneFrame() const
{
    CWnd* pDockSite = GetDockSiteWnd();
    if (pDockSite != nullptr)
        return pDockSite->GetTopLevelFrame() != nullptr ? pDockSite->GetTopLevelFrame()
                                                        : static_cast<CFrameWnd*>(pDockSite);
    return GetTopLevelFrame();
}

// ---------------------------------------------------------------------------------------------
// Caption

int CZUVIDockingControlBar::GetCaptionHeight() const
{
    // A floating pane and a tabbed document show no caption of their own, and a content height of
    // 0 means the caption is switched off. Otherwise the theme's extras are added at call time: a
    // content of 22 with extras of 2 and 1 gives 25.
    if (IsFloating() || IsMDITabbed() || m_nCaptionContentHeight == 0)
        return 0;
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    return pTheme->GetDockingPaneCaptionExtraHeight() + pTheme->GetCaptionButtonExtraSize().cy +
           m_nCaptionContentHeight;
}

void CZUVIDockingControlBar::ShowCaption(BOOL bShow)
{
    // Zero stands for a hidden caption, also for a pane created without one, whatever bShow says.
    m_nCaptionContentHeight = 0;
    if (bShow && m_bHasCaption)
    {
        // With a font height of 15 and a vertical margin of 2 this is 2 * 2 + 15 + 3 = 22, or the
        // height of a caption button if that is larger.
        m_nCaptionContentHeight =
            std::max<int>(2 * m_nCaptionTextMarginVert + docking_control_bar::CaptionFontHeight() + 3,
                          CZUVICaptionButton::GetSize().cy);
    }
    if (GetSafeHwnd() != nullptr)
        SetWindowPos(nullptr, 0, 0, 0, 0, docking_control_bar::kFrameChangedFlags);
}

void CZUVIDockingControlBar::GetPaneCaption(CString& strText, int) const
{
    GetWindowText(strText);
}

void CZUVIDockingControlBar::GetBarCaptionText(const CWnd* pBar, CString& strText, int nMode)
{
    if (const auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, const_cast<CWnd*>(pBar)))
        pPane->GetPaneCaption(strText, nMode);
    else if (pBar != nullptr)
        pBar->GetWindowText(strText);
}

void CZUVIDockingControlBar::GetTabInfo(CString& strLabel, CString& strTooltip, HICON& hIcon, UINT& nFlags) const
{
    GetPaneCaption(strLabel, 4);
    strTooltip.Empty();
    hIcon = const_cast<CZUVIDockingControlBar*>(this)->GetBarIcon(FALSE);
    nFlags = 0;
}

void CZUVIDockingControlBar::GetTabAreas(CRect& rectTop, CRect& rectBottom) const
{
    rectTop.SetRectEmpty();
    rectBottom.SetRectEmpty();
}

void CZUVIDockingControlBar::SetCaptionButtons()
{
    DeleteCaptionButtons();
    // The order matters twice: LayoutCaptionButtons fills from the right edge, so close comes
    // outermost, and OnNeedTipText picks its text by position, 1 close, 2 pin and 3 the position
    // menu.
    m_captionButtons.push_back(std::make_unique<CZUVICaptionButton>(CZUVICaptionButton::HitClose, 0));
    m_captionButtons.push_back(std::make_unique<CZUVICaptionButton>(CZUVICaptionButton::HitPin, 0));
    m_captionButtons.push_back(std::make_unique<CZUVICaptionButton>(CZUVICaptionButton::HitMaximize, 0));
    // Scroll buttons are made once and survive a rebuild of the caption buttons. They must stand
    // in the order up, down, left, right, as LayoutScrollButtons takes them by index.
    if (m_scrollButtons.empty())
    {
        for (UINT nHit = CZUVICaptionButton::HitScrollUp; nHit <= CZUVICaptionButton::HitScrollRight; ++nHit)
        {
            m_scrollButtons.push_back(std::make_unique<CZUVIDockingBarScrollButton>(nHit));
            m_scrollButtons.back()->m_bHidden = TRUE;
        }
    }
}

void CZUVIDockingControlBar::DeleteCaptionButtons()
{
    m_captionButtons.clear();
    // These codes refer to buttons that have just been destroyed, so neither may outlive them.
    m_nHotHit = 0;
    m_nPressedHit = 0;
}

CZUVICaptionButton* CZUVIDockingControlBar::FindCaptionButton(UINT nHit) const
{
    for (const auto& pButton : m_captionButtons)
    {
        if (pButton->GetHit() == nHit)
            return pButton.get();
    }
    for (const auto& pButton : m_scrollButtons)
    {
        if (pButton->GetHit() == nHit)
            return pButton.get();
    }
    return nullptr;
}

CZUVICaptionButton* CZUVIDockingControlBar::EnableCaptionButton(UINT nHit, BOOL bEnable)
{
    CZUVICaptionButton* pButton = FindCaptionButton(nHit);
    if (pButton != nullptr)
        pButton->m_bEnabled = bEnable;
    return pButton;
}

CZUVICaptionButton* CZUVIDockingControlBar::CaptionButtonFromPoint(CPoint ptScreen) const
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    // Button rectangles are kept relative to the window's top left corner, not to the client area.
    const CPoint pt = ptScreen - rectWindow.TopLeft();
    for (const auto& pButton : m_captionButtons)
    {
        if (!pButton->m_bHidden && pButton->GetRect().PtInRect(pt))
            return pButton.get();
    }
    // Scroll buttons are compared with the point moved down by the caption border, whereas caption
    // buttons had the border taken off their position at layout.
    const CPoint ptScroll(pt.x, pt.y + m_nCaptionBorder);
    for (const auto& pButton : m_scrollButtons)
    {
        if (!pButton->m_bHidden && pButton->GetRect().PtInRect(ptScroll))
            return pButton.get();
    }
    return nullptr;
}

void CZUVIDockingControlBar::RedrawCaptionButton(CZUVICaptionButton* pButton)
{
    if (pButton == nullptr || !pButton->m_bEnabled || GetSafeHwnd() == nullptr)
        return;
    // DrawNonClient clips to this rectangle. SendMessage paints before it returns, so the
    // rectangle can be emptied right after, and the next ordinary paint covers the whole
    // non-client area again.
    m_rectRedraw = pButton->GetRect();
    SendMessage(WM_NCPAINT);
    m_rectRedraw.SetRectEmpty();
    UpdateWindow();
}

BOOL CZUVIDockingControlBar::IsCaptionButtonApplicable(const CZUVICaptionButton& button) const
{
    // With m_bHideInapplicableButtons off, pin and close stay visible even where the pane cannot
    // be hidden or closed.
    switch (button.GetHit())
    {
    case CZUVICaptionButton::HitPin:
        return !m_bHideInapplicableButtons || CanAutoHide();
    case CZUVICaptionButton::HitClose:
        return !m_bHideInapplicableButtons || CanBeClosed();
    case CZUVICaptionButton::HitMaximize:
        return m_bShowWindowPositionMenuButton;
    default:
        return TRUE;
    }
}

// ---------------------------------------------------------------------------------------------
// Non-client layout

void CZUVIDockingControlBar::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    // On entry the first rectangle is the proposed window, on return it must be the client area,
    // so the window has to be saved before the base class changes it.
    const CRect rectWindow = lpncsp->rgrc[0];
    CZUVIControlBar::OnNcCalcSize(bCalcValidRects, lpncsp);
    CRect rectClient = lpncsp->rgrc[0];
    // The layout works relative to the window corner, the system in which the buttons are stored,
    // and the result is moved back below.
    rectClient.OffsetRect(-rectWindow.TopLeft());

    if (IsFloating())
    {
        for (const auto& pButton : m_captionButtons)
            pButton->m_bHidden = TRUE;
    }
    else
        LayoutCaptionButtons(CRect(CPoint(0, 0), rectWindow.Size()), rectClient);
    LayoutScrollButtons(rectClient);

    rectClient.OffsetRect(rectWindow.TopLeft());
    // A caption of 22 in a pane 10 high would leave the bottom above the top; the client area then
    // becomes empty instead of inverted.
    if (rectClient.bottom < rectClient.top)
        rectClient.bottom = rectClient.top;
    if (rectClient.right < rectClient.left)
        rectClient.right = rectClient.left;
    lpncsp->rgrc[0] = rectClient;
    UpdateToolRects();
}

void CZUVIDockingControlBar::LayoutCaptionButtons(const CRect& rectWindow, CRect& rectClient)
{
    const int nCaptionHeight = GetCaptionHeight();
    const CSize sizeButton = CZUVICaptionButton::GetSize();
    const int y = (nCaptionHeight - sizeButton.cy) / 2 - m_nCaptionBorder;
    // Right-aligned buttons go from the right edge inwards. In a pane 200 wide with a margin of 2
    // and buttons of 14, the first stands at 184 and the next at 168, which leaves a gap of 2.
    int xRight = rectWindow.right - m_nCaptionMarginHorz - sizeButton.cx;
    int xLeft = rectWindow.left + m_nCaptionMarginHorz;
    for (const auto& pButton : m_captionButtons)
    {
        pButton->m_bHidden = nCaptionHeight < 1 || !IsCaptionButtonApplicable(*pButton);
        if (pButton->m_bHidden || pButton->m_bLeftAlign)
            continue;
        pButton->SetPosition(CPoint(xRight, y));
        xRight -= sizeButton.cx + 2;
    }
    for (const auto& pButton : m_captionButtons)
    {
        if (pButton->m_bHidden || !pButton->m_bLeftAlign)
            continue;
        // xRight is the place for the next right-hand button, so adding a button and the gap gives
        // the left edge of the last one placed. A left-hand button that would reach beyond it is
        // hidden.
        if (xLeft + sizeButton.cx > xRight + sizeButton.cx + 2)
        {
            pButton->m_bHidden = TRUE;
            continue;
        }
        pButton->SetPosition(CPoint(xLeft, y));
        xLeft += sizeButton.cx + 2;
    }
    rectClient.top += nCaptionHeight;
}

int CZUVIDockingControlBar::ScrollButtonThickness() const
{
    CSize glyph;
    CZUVIMenuGlyphSet::GetSize(&glyph);
    return std::max(glyph.cx, glyph.cy) + ZUVIGlobalUtils.ScaleForDpi(4);
}

void CZUVIDockingControlBar::LayoutScrollButtons(CRect& rectClient)
{
    // The four buttons are used by index, and the window rectangle below needs a window.
    if (m_scrollButtons.size() != 4 || GetSafeHwnd() == nullptr)
        return;
    for (const auto& pButton : m_scrollButtons)
    {
        // Clearing the buttons first means that an early return leaves none of them visible or
        // clickable.
        pButton->m_bHidden = TRUE;
        pButton->SetRect(CRect(0, 0, 0, 0));
    }
    const int nThickness = ScrollButtonThickness();
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    // With a thickness of 20, a pane under 60 in either direction shows no scroll buttons, as they
    // would take most of its room.
    if (rectWindow.Width() < 3 * nThickness || rectWindow.Height() < 3 * nThickness)
        return;

    auto& up = *m_scrollButtons[0];
    auto& down = *m_scrollButtons[1];
    auto& left = *m_scrollButtons[2];
    auto& right = *m_scrollButtons[3];
    left.m_bHidden = !IsScrollable(TRUE);
    right.m_bHidden = !IsScrollable(FALSE);
    up.m_bHidden = !HasScrollRange(TRUE);
    down.m_bHidden = !HasScrollRange(FALSE);
    // The upper and lower strips begin beside the left one, so that the strips do not overlap in
    // the corners.
    const int xStrip = rectClient.left + (left.m_bHidden ? 0 : nThickness);
    if (!left.m_bHidden)
    {
        left.SetRect(CRect(rectClient.left, rectClient.top, rectClient.left + nThickness, rectClient.bottom));
        // Each strip shown is taken off the rectangle at once, so the strips after it and the
        // client area get what is left.
        rectClient.left += nThickness;
    }
    if (!right.m_bHidden)
    {
        right.SetRect(CRect(rectClient.right - nThickness, rectClient.top, rectClient.right, rectClient.bottom));
        rectClient.right -= nThickness;
    }
    if (!up.m_bHidden)
    {
        up.SetRect(CRect(xStrip, rectClient.top, rectClient.right, rectClient.top + nThickness));
        rectClient.top += nThickness;
    }
    if (!down.m_bHidden)
    {
        down.SetRect(CRect(xStrip, rectClient.bottom - nThickness, rectClient.right, rectClient.bottom));
        rectClient.bottom -= nThickness;
    }
}

void CZUVIDockingControlBar::UpdateToolRects()
{
    if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == nullptr || GetSafeHwnd() == nullptr)
        return;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CRect rectClient;
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    // Tool rectangles are in client coordinates, button rectangles in window coordinates. Below a
    // caption of 24 the vertical offset is -24, so a button at 5 gets its tool at -19.
    const CPoint offset = rectWindow.TopLeft() - rectClient.TopLeft();
    const int nTools = m_pToolTip->GetToolCount();
    // Both counts limit the loop, since tools and buttons are created separately and may differ in
    // number.
    for (int i = 0; i < nTools && i < int(m_captionButtons.size()); ++i)
    {
        CRect rect = m_captionButtons[size_t(i)]->GetRect();
        rect.OffsetRect(offset);
        m_pToolTip->SetToolRect(this, UINT_PTR(i + 1), rect);
    }
}

void CZUVIDockingControlBar::OnSize(UINT nType, int cx, int cy)
{
    CZUVIControlBar::OnSize(nType, cx, cy);
    std::vector<BOOL> visibleBefore;
    // Visibility is noted before the layout so that just a real change of the scroll buttons
    // causes a frame change, which can itself resize the client area and bring another WM_SIZE.
    for (const auto& pButton : m_scrollButtons)
        visibleBefore.push_back(!pButton->m_bHidden);
    CRect rectClient;
    GetClientRect(&rectClient);
    LayoutScrollButtons(rectClient);
    OnScrollToClient();
    BOOL bChanged = FALSE;
    BOOL bAnyVisible = FALSE;
    for (size_t i = 0; i < m_scrollButtons.size(); ++i)
    {
        bChanged = bChanged || visibleBefore[i] != !m_scrollButtons[i]->m_bHidden;
        bAnyVisible = bAnyVisible || !m_scrollButtons[i]->m_bHidden;
    }
    if (bChanged)
        SetWindowPos(nullptr, 0, 0, 0, 0, docking_control_bar::kFrameChangedFlags);
    if (bChanged || bAnyVisible)
        PostMessage(WM_REDRAW_NONCLIENT);
}

LRESULT CZUVIDockingControlBar::OnRedrawNonClient(WPARAM, LPARAM)
{
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Hit test

int CZUVIDockingControlBar::HitTestForDocking(CPoint ptScreen, BOOL bDetectCaption) const
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (!rectWindow.PtInRect(ptScreen))
        return HitNowhere;
    CZUVIDockManager* pDockManager = GetPaneDockManager();
    if (pDockManager != nullptr)
    {
        // Buttons are tested before the client area and the caption, because they lie on top of
        // the caption. A pane without a dock manager reports no buttons.
        if (CZUVICaptionButton* pButton = CaptionButtonFromPoint(ptScreen))
            return int(pButton->GetHit());
    }
    CRect rectClient;
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    if (rectClient.PtInRect(ptScreen))
        return HitClient;
    // The caption of a floating pane belongs to its frame, so what is left here is border.
    if (IsFloating())
        return HitDefault;
    CRect rectCaption = rectWindow;
    rectCaption.top += 1;
    const CRect rectScrollUp = m_scrollButtons.empty() ? CRect() : m_scrollButtons[0]->GetRect();
    // The strip of the upper scroll button counts as part of the caption, so the caption zone
    // grows by its height.
    rectCaption.bottom = rectCaption.top + GetCaptionHeight() + rectScrollUp.Height();
    // Without bDetectCaption the caption passes for client area. OnNcHitTest asks that way, so
    // caption clicks come as ordinary client mouse messages and reach OnLButtonDown.
    if (rectCaption.PtInRect(ptScreen))
        return bDetectCaption ? HitCaption : HitClient;
    return HitDefault;
}

LRESULT CZUVIDockingControlBar::OnNcHitTest(CPoint point)
{
    const int nHit = HitTestForDocking(point, FALSE);
    if (nHit == HitDefault)
        return Default();
    return nHit;
}

// ---------------------------------------------------------------------------------------------
// Painting

void CZUVIDockingControlBar::OnNcPaint()
{
    CWindowDC dc(this);
    DrawNonClient(&dc);
}

void CZUVIDockingControlBar::DrawNonClient(CDC* pDC)
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CRect rectClient;
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    // A window DC has its origin at the window's corner, so both rectangles are made relative to
    // it.
    rectClient.OffsetRect(-rectWindow.TopLeft());
    rectWindow.OffsetRect(-rectWindow.TopLeft());

    CZUVIDCStateSaver saved(*pDC);
    // The client area is cut out of the clip, so neither the fills nor the final copy can touch
    // the content.
    pDC->ExcludeClipRect(rectClient);
    // Set while RedrawCaptionButton runs, to limit the painting to one button.
    if (!m_rectRedraw.IsRectEmpty())
        pDC->IntersectClipRect(m_rectRedraw);

    CBitmap bitmap;
    const BOOL bBuffered = bitmap.CreateCompatibleBitmap(pDC, rectWindow.Width(), rectWindow.Height());
    CZUVIBitmapDC memory(bBuffered ? HBITMAP(bitmap.GetSafeHandle()) : nullptr, pDC->GetSafeHdc());
    // Painting goes through a bitmap to avoid flicker. If no bitmap can be had, it goes straight
    // to the window.
    CDC* pDraw = bBuffered && memory.IsValid() ? &memory.Cdc() : pDC;

    DrawCaption(pDraw, rectWindow);
    const int nCaptionHeight = GetCaptionHeight();
    if (nCaptionHeight > 0)
    {
        const BOOL bLeftScroll = m_scrollButtons.size() == 4 && !m_scrollButtons[2]->m_bHidden;
        // The client area starts after the left scroll strip, so the strip's thickness is taken
        // off again to let the caption reach over it.
        CRect rectCaption(rectClient.left - (bLeftScroll ? ScrollButtonThickness() : 0), rectWindow.top,
                          rectWindow.right, rectWindow.top + nCaptionHeight - 2);
        DrawCaptionButtons(pDraw, rectCaption);
        for (const auto& pButton : m_captionButtons)
        {
            // The pin button looks different while the pane is auto-hidden.
            const BOOL bMaximizedLook = pButton->GetHit() == CZUVICaptionButton::HitPin ? m_bAutoHideMode : FALSE;
            pButton->OnDraw(pDraw, m_bActive, TRUE, bMaximizedLook, FALSE);
            pButton->m_bFocused = pButton->GetHit() == UINT(m_nHotHit);
        }
    }
    // Two passes draw the pushed scroll buttons after the others, so that they end up on top.
    for (const BOOL bPushedPass : {FALSE, TRUE})
    {
        for (const auto& pButton : m_scrollButtons)
        {
            if (pButton->m_bPushed == bPushedPass)
                pButton->OnDraw(pDraw, m_bActive);
        }
    }
    if (pDraw != pDC)
        pDC->BitBlt(0, 0, rectWindow.Width(), rectWindow.Height(), pDraw, 0, 0, SRCCOPY);
}

void CZUVIDockingControlBar::DrawCaption(CDC* pDC, CRect rectNonClient)
{
    CZUVIVisualManager::GetCurrentManager()->OnFillBarBackground(pDC, this, rectNonClient, rectNonClient, TRUE);
}

void CZUVIDockingControlBar::DrawCaptionButtons(CDC* pDC, CRect rectCaption)
{
    CRect rectText = rectCaption;
    for (const auto& pButton : m_captionButtons)
    {
        // The text ends where the leftmost of the right-aligned buttons begins, which keeps a long
        // title from running under them.
        if (!pButton->m_bHidden && !pButton->m_bLeftAlign)
            rectText.right = std::min<LONG>(rectText.right, pButton->GetRect().left);
    }
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    // The theme fills the caption first and returns the text colour that goes with the fill.
    const COLORREF clrText = pTheme->OnFillPaneCaption(pDC, this, m_bActive, rectCaption);
    CFont& font = pTheme->IsModernCaptionStyle() ? ZUVIGlobalData.boldFont : ZUVIGlobalData.regularFont;
    CZUVIFontSelector fontSelector(*pDC, &font, clrText, TRUE);
    CString strText;
    GetWindowText(strText);
    if (pTheme->IsUpperCaseCaptions())
        strText.MakeUpper();
    rectText.DeflateRect(2 * m_nCaptionMarginHorz, 0);
    pTheme->OnDrawPaneCaptionText(pDC, this, m_bActive, strText, rectText);
}

// ---------------------------------------------------------------------------------------------
// Caption buttons with the mouse

void CZUVIDockingControlBar::SetHotButton(CZUVICaptionButton* pButton)
{
    const int nNewHot = pButton != nullptr ? int(pButton->GetHit()) : 0;
    // While one button is held down, passing over another does not push that one. This is set
    // before the early return below, so it is renewed even when the hot button stays the same.
    if (pButton != nullptr)
        pButton->m_bPushed = m_nPressedHit == 0 || m_nPressedHit == nNewHot;
    // Mouse moves come in quick succession; without this test each of them would repaint the
    // button.
    if (nNewHot == m_nHotHit)
        return;
    CZUVICaptionButton* pOld = FindCaptionButton(UINT(m_nHotHit));
    if (pOld != nullptr)
        pOld->m_bFocused = FALSE;
    m_nHotHit = nNewHot;
    if (pButton != nullptr)
        pButton->m_bFocused = TRUE;
    // Both sides are repainted, the button left and the button entered; a null pointer is ignored
    // there.
    RedrawCaptionButton(pOld);
    RedrawCaptionButton(pButton);
}

void CZUVIDockingControlBar::OnPressCaptionButton(CPoint ptScreen)
{
    if (CZUVIPopupMenu::m_pActivePopupMenu != nullptr)
        return;
    // Reached from mouse moves, not from presses: this finds the button under the pointer and
    // marks it hot.
    SetHotButton(CaptionButtonFromPoint(ptScreen));
    // Between press and release the capture stays as it is, wherever the pointer goes.
    if (m_nPressedHit != 0)
        return;
    // The mouse is captured on hovering already. Otherwise the pane would get no further moves
    // once the pointer leaves it, and the button would stay highlighted.
    if (m_nHotHit != 0 && !m_bCaptionCaptured)
    {
        SetCapture();
        m_bCaptionCaptured = TRUE;
    }
    else if (m_nHotHit == 0 && m_bCaptionCaptured)
        ReleaseCaptionCapture();
}

void CZUVIDockingControlBar::ReleaseCaptionCapture()
{
    // The flag goes first, because ReleaseCapture notifies the window before it returns. The test
    // that follows keeps this from ending a capture another window has taken.
    m_bCaptionCaptured = FALSE;
    if (::GetCapture() == GetSafeHwnd())
        ::ReleaseCapture();
}

void CZUVIDockingControlBar::OnReleaseCaptionButton(CPoint ptScreen)
{
    ReleaseCaptionCapture();
    KillTimer(TimerScrollRepeat);
    // The codes are copied and cleared before the action runs, since the action may close, hide or
    // rebuild the pane and must not meet a button that still counts as pressed.
    const UINT nPressed = UINT(m_nPressedHit);
    CZUVICaptionButton* pPressed = FindCaptionButton(nPressed);
    CZUVICaptionButton* pHot = FindCaptionButton(UINT(m_nHotHit));
    m_nPressedHit = 0;
    m_nHotHit = 0;
    for (CZUVICaptionButton* pButton : {pPressed, pHot})
    {
        if (pButton != nullptr)
        {
            pButton->m_bPushed = FALSE;
            pButton->m_bFocused = FALSE;
            RedrawCaptionButton(pButton);
        }
    }
    // The action needs press and release on the same button; dragging off it before letting go
    // cancels the click.
    if (pPressed == nullptr || CaptionButtonFromPoint(ptScreen) != pPressed)
        return;

    switch (nPressed)
    {
    case CZUVICaptionButton::HitMaximize:
        if (m_bShowWindowPositionMenuButton)
        {
            CRect rectWindow;
            GetWindowRect(&rectWindow);
            const CRect rectButton = pPressed->GetRect() + rectWindow.TopLeft();
            // In a right-to-left window the menu is aligned with the button's right edge.
            const BOOL bRtl = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
            pPressed->m_bDroppedDown = TRUE;
            pPressed->m_bPushed = TRUE;
            RedrawCaptionButton(pPressed);
            ShowOwnContextMenu(bRtl ? rectButton.right : rectButton.left, rectButton.bottom + 1);
            // Commands chosen in the menu may have rebuilt the buttons, so the pointer is compared
            // with a fresh lookup before it is used again.
            if (FindCaptionButton(nPressed) == pPressed)
            {
                pPressed->m_bDroppedDown = FALSE;
                pPressed->m_bPushed = FALSE;
                RedrawCaptionButton(pPressed);
            }
        }
        break;
    case CZUVICaptionButton::HitPin:
        OnPinButton();
        break;
    case CZUVICaptionButton::HitClose:
        // The frame may refuse to let this pane be closed.
        if (CZUVIFrameImpl::AllowsPaneClose(GetTopLevelPaneFrame(), *this))
            CloseBar();
        break;
    default:
        OnScrollClient(nPressed);
        break;
    }
}

void CZUVIDockingControlBar::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    // During a caption drag the buttons do not react to the pointer.
    if (!m_bDragByCaption)
        OnPressCaptionButton(point);
    CZUVIControlBar::OnNcMouseMove(nHitTest, point);
}

void CZUVIDockingControlBar::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    // A docked pane drops this message, as its button presses arrive as captured client messages
    // instead.
    if (IsFloating())
        CZUVIControlBar::OnNcLButtonDown(nHitTest, point);
}

void CZUVIDockingControlBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Moving the mouse has already found the button under the pointer, so a press needs no hit
    // test of its own. Without a hot button the press belongs to the caption or the client area.
    if (m_nHotHit != 0)
    {
        SetFocus();
        m_nPressedHit = m_nHotHit;
        RedrawCaptionButton(FindCaptionButton(UINT(m_nPressedHit)));
        // A held scroll button keeps scrolling through the timer until OnReleaseCaptionButton
        // stops it.
        if (m_nPressedHit >= int(CZUVICaptionButton::HitScrollUp) &&
            m_nPressedHit <= int(CZUVICaptionButton::HitScrollRight))
            SetTimer(TimerScrollRepeat, m_nScrollTimerInterval, nullptr);
        return;
    }
    OnCaptionButtonDown(nFlags, point);
}

void CZUVIDockingControlBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_nPressedHit != 0)
    {
        // The release handler compares screen positions, while this message brings client ones.
        ClientToScreen(&point);
        OnReleaseCaptionButton(point);
        return;
    }
    OnCaptionButtonUp(nFlags, point);
}

void CZUVIDockingControlBar::OnMouseMove(UINT nFlags, CPoint point)
{
    // A drag under way takes the move for itself, before any button can become hot.
    if (OnCaptionDragMove(nFlags, point))
        return;
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    OnPressCaptionButton(ptScreen);
    CZUVIControlBar::OnMouseMove(nFlags, point);
}

void CZUVIDockingControlBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    CZUVICaptionButton* pButton = CaptionButtonFromPoint(ptScreen);
    if (pButton != nullptr)
    {
        // The high byte is the vertical code and the low byte the horizontal one, with 0xFF for no
        // movement. 0x06FF therefore goes to the top and 0xFF07 to the right end.
        static const std::pair<UINT, UINT> kToTheEnd[] = {
            {CZUVICaptionButton::HitScrollUp, 0x06FF},
            {CZUVICaptionButton::HitScrollDown, 0x07FF},
            {CZUVICaptionButton::HitScrollLeft, 0xFF06},
            {CZUVICaptionButton::HitScrollRight, 0xFF07},
        };
        for (const auto& [nHit, nCode] : kToTheEnd)
        {
            if (pButton->GetHit() == nHit)
            {
                ScrollByCode(nCode);
                SetWindowPos(nullptr, 0, 0, 0, 0, docking_control_bar::kFrameChangedFlags);
            }
        }
        // A double click on any button stops here, so it is not taken for a double click on the
        // caption.
        return;
    }
    OnCaptionDoubleClick(nFlags, point);
}

BOOL CZUVIDockingControlBar::ScrollAndCompare(UINT nCode, BOOL bVertical)
{
    auto ranges = [this, bVertical]
    {
        return bVertical ? std::make_pair(HasScrollRange(TRUE), HasScrollRange(FALSE))
                         : std::make_pair(IsScrollable(TRUE), IsScrollable(FALSE));
    };
    const auto before = ranges();
    ScrollByCode(nCode);
    // TRUE means that the directions still open have changed, not that the content moved. Leaving
    // the start turns {FALSE, TRUE} into {TRUE, TRUE}; a step in the middle of the range changes
    // nothing and gives FALSE.
    return ranges() != before;
}

void CZUVIDockingControlBar::OnScrollTimer()
{
    // Sliding off the held button pauses the scrolling, and coming back resumes it, because the
    // timer itself keeps running.
    if (m_nPressedHit == 0 || m_nPressedHit != m_nHotHit)
        return;
    static const struct
    {
        UINT nHit;
        UINT nCode;
        BOOL bVertical;
    } kSteps[] = {
        {CZUVICaptionButton::HitScrollUp, 0x00FF, TRUE},
        {CZUVICaptionButton::HitScrollDown, 0x01FF, TRUE},
        {CZUVICaptionButton::HitScrollLeft, 0xFF00, FALSE},
        {CZUVICaptionButton::HitScrollRight, 0xFF01, FALSE},
    };
    for (const auto& step : kSteps)
    {
        // The scrolling happens inside this condition. When it leaves the open directions
        // unchanged the loop just goes on, and the frame is laid out again for a real change
        // alone.
        if (UINT(m_nPressedHit) != step.nHit || !ScrollAndCompare(step.nCode, step.bVertical))
            continue;
        SetWindowPos(nullptr, 0, 0, 0, 0, docking_control_bar::kFrameChangedFlags);
        if (CZUVICaptionButton* pButton = FindCaptionButton(step.nHit))
        {
            // The new layout may have shown or hidden buttons, so the held one is marked pushed
            // and painted again.
            pButton->m_bPushed = TRUE;
            RedrawCaptionButton(pButton);
        }
    }
}

BOOL CZUVIDockingControlBar::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    using namespace docking_control_bar;
    if (CZUVIPopupMenu::m_pActivePopupMenu != nullptr)
        return TRUE;
    // FALSE leaves the wheel message unhandled when Shift or Ctrl is held.
    if ((nFlags & (MK_SHIFT | MK_CONTROL)) != 0)
        return FALSE;
    if (!HasScrollRange(TRUE) && !HasScrollRange(FALSE))
        return CZUVIControlBar::OnMouseWheel(nFlags, zDelta, pt);
    UINT nCode = 0;
    // A wheel message moves one line whatever the size of zDelta; its sign gives the direction,
    // positive being towards the start.
    if (zDelta > 0 && HasScrollRange(TRUE))
        nCode = 0x00FF;
    else if (zDelta < 0 && HasScrollRange(FALSE))
        nCode = 0x01FF;
    const BOOL bScrolled = nCode != 0;
    if (bScrolled && ScrollAndCompare(nCode, TRUE))
        SetWindowPos(nullptr, 0, 0, 0, 0, kFrameChangedFlags);
    // At the end of the range the wheel is swallowed as well, unless the first docking option is
    // set, in which case the base class gets it.
    if (bScrolled || ZUVIGlobalData.dockingOptions[0] == 0)
        return TRUE;
    return CZUVIControlBar::OnMouseWheel(nFlags, zDelta, pt);
}

void CZUVIDockingControlBar::OnPinButton()
{
    CZUVIDockManager* pDockManager = GetPaneDockManager();
    CZUVISlider* pSlider = GetDefaultSlider();
    // A plain click toggles this pane alone. So does a Ctrl click when the wider form is not
    // allowed.
    if (!docking_control_bar::IsKeyDown(VK_CONTROL) || !CanAutoHideAll())
    {
        if (pDockManager != nullptr && pSlider != nullptr && CanAutoHide())
            SetAutoHideMode(!m_bAutoHideMode, pSlider->GetCurrentAlignment(), m_pAutoHideStrip);
        return;
    }
    CWnd* pDockSite = GetDockSiteWnd();
    if (pDockSite == nullptr)
        return;
    // The dock site does not paint while panes move in or out, and is then laid out and repainted
    // once. The redraw flag must be turned on again before the layout.
    pDockSite->SetRedraw(FALSE);
    if (m_bAutoHideMode)
        RestoreFromAutoHide(nullptr);
    else if (pSlider != nullptr)
        SetAutoHideMode(TRUE, pSlider->GetCurrentAlignment(), nullptr, FALSE);
    pDockSite->SetRedraw(TRUE);
    if (auto* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, pDockSite))
        pFrame->RecalcLayout();
    pDockSite->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void CZUVIDockingControlBar::OnCancelMode()
{
    if (m_nPressedHit != 0 || m_bCaptionCaptured)
    {
        // A point far off the screen matches no button, so the press is undone without running an
        // action.
        CPoint ptNowhere(-32000, -32000);
        OnReleaseCaptionButton(ptNowhere);
    }
    m_bDragByCaption = FALSE;
    CZUVIControlBar::OnCancelMode();
}

void CZUVIDockingControlBar::OnRButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    if (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::m_pActivePopupMenu)
        pMenu->SendMessage(WM_CLOSE);
    CZUVIControlBar::OnRButtonDown(nFlags, point);
}

void CZUVIDockingControlBar::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (m_bDragByCaption)
        return;
    // Hovering over a button holds the mouse, which has to be given up before a menu can use it.
    if (m_bCaptionCaptured)
        ReleaseCaptionCapture();
    CZUVIControlBar::OnContextMenu(pWnd, point);
}

void CZUVIDockingControlBar::OnTimer(UINT_PTR nIDEvent)
{
    switch (nIDEvent)
    {
    case TimerScrollRepeat:
        OnScrollTimer();
        return;
    case TimerAutoHideCheck:
        // The check repeats until it reports a result other than 0. Then the timer ends and its id
        // is cleared, so that OnDestroy does not stop it a second time.
        if (CheckAutoHideCondition() != 0)
        {
            KillTimer(TimerAutoHideCheck);
            m_nCheckTimer = 0;
        }
        return;
    case TimerSlideOut:
    case TimerSlideIn:
        // Both sliding directions share one step function; the timer id tells which way the pane
        // is going.
        FinishSlideStep(nIDEvent == TimerSlideIn);
        return;
    default:
        CZUVIControlBar::OnTimer(nIDEvent);
    }
}

// ---------------------------------------------------------------------------------------------
// Tooltips

BOOL CZUVIDockingControlBar::OnNeedTipText(UINT, NMHDR* pNMH, LRESULT* pResult)
{
    // Static because the tooltip gets a pointer to the text and reads it after this function has
    // returned. The text stays valid until the next request.
    static CString s_strTipText;
    if (m_pToolTip == nullptr || pNMH->hwndFrom != m_pToolTip->GetSafeHwnd())
        return FALSE;
    const size_t nTool = size_t(pNMH->idFrom);
    // Ids run from 1 to the number of buttons; FALSE leaves other ids to another handler.
    if (nTool == 0 || nTool > m_captionButtons.size())
        return FALSE;
    const CZUVICaptionButton& button = *m_captionButtons[nTool - 1];
    if (!button.GetCustomToolTip(s_strTipText))
    {
        // A button's own text comes first. These defaults go by position and so depend on the
        // order in SetCaptionButtons.
        switch (nTool)
        {
        case 1:
            s_strTipText = docking_control_bar::LoadPaneString(IDS_ZUVI_PANE_TIP_CLOSE);
            break;
        case 2:
            // The key state is read when the tip is asked for, so the text matches what a click
            // would do at that moment.
            s_strTipText = docking_control_bar::LoadPaneString(
                docking_control_bar::IsKeyDown(VK_CONTROL) && CanAutoHideAll() ? IDS_ZUVI_PANE_TIP_AUTOHIDE_ALL
                                                                               : IDS_ZUVI_PANE_TIP_AUTOHIDE);
            break;
        default:
            s_strTipText = docking_control_bar::LoadPaneString(IDS_ZUVI_PANE_TIP_WINDOW_POSITION);
            break;
        }
    }
    auto* pInfo = reinterpret_cast<NMTTDISPINFOW*>(pNMH);
    pInfo->lpszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(s_strTipText));
    *pResult = 0;
    return TRUE;
}

LRESULT CZUVIDockingControlBar::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    // wParam has one bit per tooltip kind, and kinds other than the caption's are ignored.
    if ((UINT(wParam) & (1u << CaptionTooltipKind)) == 0)
        return 0;
    CZUVITooltipManager::DeleteToolTip(m_pToolTip);
    if (CZUVITooltipManager::CreateToolTip(m_pToolTip, this, CaptionTooltipKind))
    {
        for (size_t i = 0; i < m_captionButtons.size(); ++i)
            m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, CRect(0, 0, 0, 0), UINT_PTR(i + 1));
        // The new tools start with empty rectangles and would not react until they get their
        // places here.
        UpdateToolRects();
    }
    return 0;
}

LRESULT CZUVIDockingControlBar::OnChangeVisualManager(WPARAM, LPARAM)
{
    // Passing on the present state keeps a hidden caption hidden, while a visible one is measured
    // again with the new theme's font and button size.
    ShowCaption(m_nCaptionContentHeight > 0);
    return 0;
}

BOOL CZUVIDockingControlBar::PreTranslateMessage(MSG* pMsg)
{
    switch (pMsg->message)
    {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
    case WM_NCLBUTTONDOWN:
    case WM_NCMOUSEMOVE:
    case WM_KEYDOWN:
        // A tooltip control does not see the pane's mouse messages by itself, so they are relayed
        // before they are dispatched.
        if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr)
            m_pToolTip->RelayEvent(pMsg);
        break;
    default:
        break;
    }
    // Escape is consumed when it ends a drag; otherwise it goes on to the base class.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && OnEscapeWhileDragging())
        return TRUE;
    return CZUVIControlBar::PreTranslateMessage(pMsg);
}

// ---------------------------------------------------------------------------------------------
// Focus and active caption

void CZUVIDockingControlBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    UpdateDialogControls(pTarget, bDisableIfNoHndler);
    const HWND hFocus = ::GetFocus();
    // The focus is looked up during idle updates instead of being tracked by messages, so focus in
    // a child control makes the pane active as well.
    const BOOL bActive = hFocus != nullptr && (hFocus == GetSafeHwnd() || ::IsChild(GetSafeHwnd(), hFocus));
    if (bActive == m_bActive)
        return;
    // Stored before OnTabActivated runs, as overrides may ask for the state instead of using the
    // argument.
    m_bActive = bActive;
    OnTabActivated(bActive);
    SendMessage(WM_NCPAINT);
}

void CZUVIDockingControlBar::OnSetFocus(CWnd* pOldWnd)
{
    CZUVIControlBar::OnSetFocus(pOldWnd);
}

LRESULT CZUVIDockingControlBar::OnSetText(WPARAM, LPARAM)
{
    // The default handling stores the text first; what follows refreshes whichever place shows the
    // title: tab, floating frame, auto-hide strip or frame layout.
    const LRESULT lResult = Default();
    if (IsTabbed())
    {
        // A tab with a label of its own does not show the window text and needs no update.
        if (m_strTabLabel.IsEmpty())
            UpdateTabLabel(this, TRUE);
    }
    else if (CZUVIMiniFrameWnd* pMiniFrame = GetParentMiniFrame())
        pMiniFrame->SendMessage(WM_NCPAINT);
    else if (m_bAutoHideMode && m_pAutoHideStrip != nullptr)
        m_pAutoHideStrip->RedrawWindow();
    else
        RecalcFrameLayout();
    SendMessage(WM_NCPAINT);
    return lResult;
}

void CZUVIDockingControlBar::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CZUVIControlBar::OnSettingChange(uFlags, lpszSection);
    // System settings can change the fonts, so a visible caption is measured again.
    if (m_nCaptionContentHeight > 0)
        ShowCaption(TRUE);
}

void CZUVIDockingControlBar::UpdateTabLabel(CZUVIDockingControlBar* pPane, BOOL bRefresh)
{
    if (pPane == nullptr || !pPane->IsTabbed())
        return;
    if (CWnd* pTabWnd = pPane->GetParent(); pTabWnd != nullptr && (bRefresh || pPane->m_strTabLabel.IsEmpty()))
        pTabWnd->RedrawWindow();
}

// ---------------------------------------------------------------------------------------------
// Closing and showing

void CZUVIDockingControlBar::CloseBar()
{
    CFrameWnd* pTopFrame = GetTopLevelPaneFrame();
    // The frame is asked first, with the pane as lParam, and a result other than 0 keeps the pane
    // open.
    if (pTopFrame != nullptr &&
        pTopFrame->SendMessage(RUVO_ON_PRESS_CLOSE_BUTTON, 0, reinterpret_cast<LPARAM>(this)) != 0)
        return;
    // Auto-hide has to end first, because ShowBar returns early in that mode and would not hide
    // the window.
    if (m_bAutoHideMode)
        SetAutoHideMode(FALSE, GetCurrentAlignment(), m_pAutoHideStrip);
    ShowBar(FALSE, FALSE, FALSE);
    RecalcFrameLayout();
}

void CZUVIDockingControlBar::ShowBar(BOOL bShow, BOOL bDelay, BOOL bActivate)
{
    if (m_bAutoHideMode)
    {
        // The strip's button stands for the pane; the pane slides in from it.
        if (bShow && bActivate)
        {
            // An auto-hidden pane is not shown or hidden here; at most it takes the focus and
            // becomes active.
            SetFocus();
            if (!m_bActive)
            {
                m_bActive = TRUE;
                OnTabActivated(TRUE);
            }
        }
        return;
    }
    if (IsMDITabbed())
    {
        ShowAsTabbedDocument(bShow);
        return;
    }
    // The pane's own style bit is read, so a hidden parent does not count. As it is compared with
    // bShow directly, callers must pass exactly TRUE or FALSE.
    const BOOL bVisible = (GetStyle() & WS_VISIBLE) != 0;
    if (bVisible != bShow)
    {
        ShowWindow(bShow ? SW_SHOW : SW_HIDE);
        CZUVISlider* pSlider = GetDefaultSlider();
        if (bShow && pSlider != nullptr)
        {
            // The flag applies just to this one call and is put back afterwards. A pane coming
            // back from auto-hide is not to be restored into its container.
            const BOOL bSaved = m_bRestoreIntoContainer;
            m_bRestoreIntoContainer = !m_bRestoringFromAutoHide;
            OnContainerChanged(pSlider);
            m_bRestoreIntoContainer = bSaved;
        }
        if (CZUVIMiniFrameWnd* pMiniFrame = GetParentMiniFrame())
        {
            pMiniFrame->OnFocusChanged(this, bShow);
            pMiniFrame->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
        }
        else
        {
            if (pSlider != nullptr)
                pSlider->OnContainerChanged(this, bShow);
            // The slider is told in either case; bDelay just leaves the layout of the frame to the
            // caller, for instance when several panes change together.
            if (!bDelay)
                RecalcFrameLayout();
        }
    }
}

void CZUVIDockingControlBar::OnBeforeClose(BOOL bDelay)
{
    if (CZUVIMiniFrameWnd* pMiniFrame = GetParentMiniFrame())
    {
        // In a floating frame, leaving that frame is enough; slider and dock manager are not
        // touched.
        pMiniFrame->RemoveBar(this);
        return;
    }
    CZUVIDockManager* pDockManager = GetPaneDockManager();
    if (pDockManager != nullptr)
    {
        // The slider's tree lets the pane go, so that no node keeps a pane placed elsewhere.
        if (CZUVISlider* pSlider = GetDefaultSlider())
            pSlider->OnBarRemoved(this);
        // Cleared after the slider has let go, so the pane keeps no link to its old place.
        SetDefaultSlider(nullptr);
        pDockManager->RemoveControlBar(this);
        if (!bDelay)
            RecalcFrameLayout();
    }
}

CZUVIMDIChildWnd* CZUVIDockingControlBar::CreateMDIChildForPane()
{
    // Gives back just the object; no window is created here.
    return new CZUVIMDIChildWnd;
}

void CZUVIDockingControlBar::OnMDITabStateChanged(BOOL bTabbedDocument)
{
    auto* pFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, GetDockSiteFrame());
    if (m_bAutoHideMode || pFrame == nullptr)
        return;
    // A pane in a tab group passes the change to the group, which moves as a whole, while a single
    // pane gets a document of its own.
    if (CZUVIBaseTabbedBar* pTabbedBar = GetParentTabbedBar())
        pTabbedBar->OnMDITabStateChanged(bTabbedDocument);
    else
        pFrame->CreateChildFromBar(this);
}

// Show opens a document for the pane unless its document is in sight; hide closes the document.
void CZUVIDockingControlBar::ShowAsTabbedDocument(BOOL bShow)
{
    auto* pChild = DYNAMIC_DOWNCAST(CZUVIMDIChildWnd, GetParent());
    if (!bShow)
    {
        if (pChild != nullptr)
            pChild->SendMessage(WM_CLOSE);
        return;
    }
    if (pChild == nullptr || !pChild->IsWindowVisible() || !IsWindowVisible())
        OnMDITabStateChanged(TRUE);
    ShowWindow(SW_SHOW);
}

// A destroyed pane leaves the frame's list of document panes and takes its document with it.
void CZUVIDockingControlBar::LeaveTabbedDocument()
{
    if (auto* pFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, GetDockSiteFrame()))
        pFrame->GetDockManager()->RemoveMDITabPane(this);
    auto* pChild = DYNAMIC_DOWNCAST(CZUVIMDIChildWnd, GetParent());
    // The parent may host a different pane, and then its document must stay open.
    if (pChild != nullptr && pChild->GetHostedPane() == this)
    {
        // The document forgets the pane before it closes, so it does not reach for one already
        // destroyed. The close is posted, so it runs after this destruction is over.
        pChild->ForgetHostedPane();
        pChild->PostMessage(WM_CLOSE);
    }
}

void CZUVIDockingControlBar::UpdateTabState() {}

// ---------------------------------------------------------------------------------------------
// Archived record

void CZUVIDockingControlBar::Serialize(CArchive& ar)
{
    CZUVIControlBar::Serialize(ar);
    if (ar.IsStoring())
    {
        // A pane that floats now stores where its frame is at this moment rather than the last
        // place remembered.
        if (CZUVIMiniFrameWnd* pMiniFrame = GetParentMiniFrame(); pMiniFrame != nullptr && IsFloating())
            pMiniFrame->GetWindowRect(&m_rectRecentFloatingRect);
        // The order is the format: base record, floating rectangle, docked rectangle, then the
        // floating flag as an int. Reading below must follow it value by value.
        ar << m_rectRecentFloatingRect.left << m_rectRecentFloatingRect.top << m_rectRecentFloatingRect.right
           << m_rectRecentFloatingRect.bottom;
        ar << m_rectRecentDocked.left << m_rectRecentDocked.top << m_rectRecentDocked.right
           << m_rectRecentDocked.bottom;
        ar << int(m_bRecentFloatingState);
        return;
    }
    // The values go into locals first, so a refused record leaves the two rectangles and the flag
    // as they were.
    CRect rectFloating, rectDocked;
    ar >> rectFloating.left >> rectFloating.top >> rectFloating.right >> rectFloating.bottom;
    ar >> rectDocked.left >> rectDocked.top >> rectDocked.right >> rectDocked.bottom;
    int nFloating = 0;
    ar >> nFloating;
    // The places are checked as every other dock record's; a damaged one refuses the whole read.
    if (!IsStoredRectPlausible(rectFloating) || !IsStoredRectPlausible(rectDocked))
        AfxThrowArchiveException(CArchiveException::badIndex);
    m_rectRecentFloatingRect = rectFloating;
    m_rectRecentDocked = rectDocked;
    m_bRecentFloatingState = nFloating;
}
