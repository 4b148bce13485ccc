// The frame's non-client area: whether the theme skins it, the styles, region and shadow that
// follow, the client rectangle and hit codes of a skinned caption, its own caption buttons, and a
// maximized frame kept inside its monitor's work area.

#include "uilib/frames/frame/ZUVIFrameImpl.h"

#include "platform/mfc/MfcFrame.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVIFrameCaptionButton.h"
#include "uilib/drawing/painting/ZUVIShadowManager.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonStatusBar.h"

#include <shellapi.h>

#include <algorithm>

namespace frame_impl_nc_area
{
// RDW_NOCHILDREN keeps a caption repaint from spreading to the windows inside the frame, and
// RDW_UPDATENOW finishes it before the call returns.
constexpr UINT kFrameRedraw = RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN;
constexpr UINT kQuietPlacement = SWP_NOZORDER | SWP_NOACTIVATE;

CZUVIVisualManager* Theme()
{
    return CZUVIVisualManager::GetCurrentManager();
}
}  // namespace frame_impl_nc_area

using namespace frame_impl_nc_area;

// The theme alone does not decide: a frame that is in-place active or keeps the platform menu is
// never skinned. The answer is worked out on each call, while m_bSkinnedNcArea holds the one from
// the last theme change.
BOOL CZUVIFrameImpl::IsSkinned() const
{
    return Theme()->IsFrameSkinned() && !m_bInPlaceActive && !m_bKeepsPlatformMenu;
}

// Under composition the system draws the frame, so neither a skin nor a ribbon caption counts as
// the frame's own drawing.
BOOL CZUVIFrameImpl::IsNcDrawnByFrame() const
{
    return (IsSkinned() || IsRibbonCaption()) && !Theme()->IsDwmCompositionUsed();
}

// --- theme set-up -----------------------------------------------------------------------------------

void CZUVIFrameImpl::OnChangeVisualManager()
{
    if (m_pFrame->GetSafeHwnd() == nullptr)
        return;
    // While this is set, OnStyleChanging ignores style edits. The WS_BORDER that ApplySkinnedFrame
    // takes off is therefore not recorded in m_bHadBorder as lost, and RestoreSystemFrame can put
    // it back.
    const CZUVIScopedValue insideThemeChange(m_bInThemeChange, TRUE);
    const BOOL bRibbonCaption = IsRibbonCaption();
    const BOOL bComposition = Theme()->IsDwmCompositionUsed();
    ZUVIGlobalData.SetNcRenderingPolicy(m_pFrame->GetSafeHwnd(), bComposition);
    ApplyFrameShadow();
    if (m_pRibbonBar != nullptr && m_pRibbonBar->GetSafeHwnd() != nullptr)
    {
        m_pRibbonBar->OnThemeChanged();
        if (bRibbonCaption)
            m_pRibbonBar->RecalcLayout();
    }
    // A ribbon caption on glass skips all three branches. A full-screen frame keeps its styles and
    // only has its non-client area computed again.
    if (!(bRibbonCaption && bComposition))
    {
        if (IsFullScreen())
            NudgeFrame();
        else if (bRibbonCaption || IsSkinned())
            ApplySkinnedFrame();
        else
            RestoreSystemFrame();
    }
    // The buttons come after the frame work because their places follow from the caption
    // rectangle, which depends on the styles and size settled above.
    UpdateCaptionButtons();
    // Stored only now, since ApplySkinnedFrame compares the previous value with IsSkinned() to
    // notice that the frame has just become skinned.
    m_bSkinnedNcArea = IsSkinned();
    m_bThemeDrawsCaption = Theme()->IsOwnerDrawCaption();
}

void CZUVIFrameImpl::ApplyFrameShadow()
{
    const BOOL bChild = (m_pFrame->GetStyle() & WS_CHILD) != 0;
    const BOOL bBordered = (m_pFrame->GetStyle() & (WS_BORDER | WS_THICKFRAME)) != 0;
    // All of these must hold for a shadow. A full-screen frame keeps one only with a ribbon
    // caption, and after a style change the frame must still have a border or a sizing frame.
    const BOOL bShadow = Theme()->IsOwnerDrawCaptionActive() && !m_bMDIChild && !bChild && !m_bKeepsPlatformMenu &&
                         !m_bInPlaceActive && !(IsFullScreen() && !IsRibbonCaption()) &&
                         (!m_bStylesChangedByFrame || bBordered);
    // The flag has served the test above and is cleared, so the border condition does not apply to
    // the next call unless it is set again.
    m_bStylesChangedByFrame = FALSE;
    if (!bShadow)
    {
        // Without layered windows the shadow comes from SetWindowDropShadow and not from a shadow
        // manager, so it has to be switched off there.
        if (!ZUVIGlobalData.hasLayeredWindows)
            ZUVIGlobalUtils.SetWindowDropShadow(m_pFrame, FALSE);
        m_pShadowManager.reset();
        return;
    }
    if (!ZUVIGlobalData.hasLayeredWindows)
    {
        ZUVIGlobalUtils.SetWindowDropShadow(m_pFrame, TRUE);
        return;
    }
    // The new manager is built before the assignment destroys the old one, so both exist for a
    // moment.
    m_pShadowManager = std::make_unique<CZUVIShadowManager>(m_pFrame, (m_pFrame->GetStyle() & WS_THICKFRAME) != 0);
    m_pShadowManager->Create(CSize(6, 6));
}

void CZUVIFrameImpl::ApplySkinnedFrame()
{
    BOOL bBorderRemoved = FALSE;
    // The border goes only if m_bHadBorder says the frame owns one; RestoreSystemFrame uses the
    // same test to bring it back.
    if ((m_pFrame->GetStyle() & WS_BORDER) != 0 && m_bHadBorder && !m_bMDIChild)
    {
        m_pFrame->ModifyStyle(WS_BORDER, 0, SWP_FRAMECHANGED);
        bBorderRemoved = TRUE;
    }
    // Measured after the style change, so the region fits the window as it now stands.
    const CRect rectWindow = [this]
    {
        CRect rect;
        m_pFrame->GetWindowRect(rect);
        return rect;
    }();
    m_bWindowRgn = Theme()->OnSetWindowRegion(m_pFrame, rectWindow.Width(), rectWindow.Height());
    // A maximized frame learns its new maximized size only by being maximized again; an MDI child
    // keeps its border, and restoring it would restore every child of its client.
    const BOOL bBecameSkinned = !m_bSkinnedNcArea && IsSkinned();
    if (m_pFrame->IsZoomed() && !m_bMDIChild && (bBorderRemoved || bBecameSkinned))
    {
        // SW_MAXIMIZE alone would not resize a frame that is already maximized, so it first leaves
        // that state.
        m_pFrame->ShowWindow(Theme()->IsOwnerDrawCaption() ? SW_RESTORE : SW_MINIMIZE);
        m_pFrame->ShowWindow(SW_MAXIMIZE);
    }
}

// Undoes ApplySkinnedFrame: puts the border back, drops the theme's region, then makes the system
// compute the frame again. A maximized frame that regained its border is resized explicitly, and
// the others are nudged.
void CZUVIFrameImpl::RestoreSystemFrame()
{
    BOOL bBorderRestored = FALSE;
    if ((m_pFrame->GetStyle() & WS_BORDER) == 0 && m_bHadBorder && !m_bMDIChild)
    {
        m_pFrame->ModifyStyle(0, WS_BORDER, SWP_FRAMECHANGED);
        bBorderRestored = TRUE;
    }
    // Only a region the theme is known to have set is removed.
    if (m_bWindowRgn)
    {
        m_bWindowRgn = FALSE;
        m_pFrame->SetWindowRgn(nullptr, TRUE);
    }
    if (m_pFrame->IsZoomed() && bBorderRestored)
    {
        CRect rectWindow;
        m_pFrame->GetWindowRect(rectWindow);
        m_pFrame->CalcWindowRect(rectWindow);
        // CalcWindowRect grows the rectangle by the borders and, for a captioned frame, by a
        // caption above. The caption height is taken back: if it is 23, the top that moved up by
        // 23 more than the border comes down by 23.
        if ((m_pFrame->GetStyle() & WS_CAPTION) == WS_CAPTION)
            rectWindow.top += ::GetSystemMetrics(SM_CYCAPTION);
        m_pFrame->SetWindowPos(nullptr, rectWindow.left, rectWindow.top, rectWindow.Width(), rectWindow.Height(),
                               kQuietPlacement);
        return;
    }
    NudgeFrame();
}

// Resizing by a pixel and back makes the system compute the non-client area anew.
void CZUVIFrameImpl::NudgeFrame()
{
    CRect rectWindow;
    m_pFrame->GetWindowRect(rectWindow);
    const UINT flags = SWP_NOMOVE | kQuietPlacement;
    // Asking for the current size would count as no change, so the first call must differ: 800 by
    // 600 becomes 801 by 601 and then 800 by 600 again.
    m_pFrame->SetWindowPos(nullptr, 0, 0, rectWindow.Width() + 1, rectWindow.Height() + 1, flags);
    m_pFrame->SetWindowPos(nullptr, 0, 0, rectWindow.Width(), rectWindow.Height(), flags);
}

// --- caption geometry -----------------------------------------------------------------------------

CRect CZUVIFrameImpl::GetCaptionRect() const
{
    // The result is relative to the window's top left corner, as the button rectangles are, and
    // not to the screen or client area. Without a caption it is empty, and callers test for that.
    if ((m_pFrame->GetStyle() & WS_CAPTION) == 0 && !m_bHasCaption)
        return CRect();
    CSize border = ZUVIGlobalUtils.CalcFrameBorderSize(m_pFrame);
    // Minimized and maximized frames are measured without a border; OnNcHitTest adds it back for
    // the icon of a maximized one.
    if (m_pFrame->IsIconic() || m_pFrame->IsZoomed())
        border = CSize(0, 0);
    else if (!Theme()->IsDwmCompositionUsed() && Theme()->IsOwnerDrawCaption() && !m_bMDIChild)
        border = Theme()->GetNcFrameBorderSize();
    const int nCaption =
        ::GetSystemMetrics((m_pFrame->GetExStyle() & WS_EX_TOOLWINDOW) != 0 ? SM_CYSMCAPTION : SM_CYCAPTION);
    CRect rectWindow;
    m_pFrame->GetWindowRect(rectWindow);
    // With a border of 8 by 8, a window 800 wide and a caption of 23, this gives (8, 8, 792, 31).
    CRect caption(border.cx, border.cy, rectWindow.Width() - border.cx, border.cy + nCaption);
    if (m_pFrame->IsIconic())
    {
        caption.DeflateRect(::GetSystemMetrics(SM_CXDLGFRAME), 0);
        // Centres the caption in a minimized window: with a height of 31 and a caption of 23 it
        // moves to top 4.
        caption.OffsetRect(0, (rectWindow.Height() - caption.Height()) / 2 - caption.top);
    }
    return caption;
}

// For a window at (100, 50), the screen point (110, 60) becomes (10, 10), which can be tested
// against the caption and button rectangles.
CPoint CZUVIFrameImpl::ScreenToWindowPoint(CPoint ptScreen) const
{
    CRect rectWindow;
    m_pFrame->GetWindowRect(rectWindow);
    return ptScreen - rectWindow.TopLeft();
}

// --- caption buttons ------------------------------------------------------------------------------

void CZUVIFrameImpl::UpdateCaptionButtons()
{
    if (!IsSkinned())
        return;
    const DWORD dwStyle = m_pFrame->GetStyle();
    // Buttons are created only while the list is empty. OnStyleChanged empties it when the button
    // styles change, so that the next update builds a matching set.
    if (m_captionButtons.empty() && (dwStyle & WS_SYSMENU) != 0 && m_pFrame->GetSystemMenu(FALSE) != nullptr)
    {
        // Close goes in first because the layout below runs from right to left.
        m_captionButtons.push_back(std::make_unique<CZUVIFrameCaptionButton>(HitClose));
        if ((dwStyle & WS_MAXIMIZEBOX) != 0)
            m_captionButtons.push_back(std::make_unique<CZUVIFrameCaptionButton>(HitMaximize));
        if ((dwStyle & WS_MINIMIZEBOX) != 0)
            m_captionButtons.push_back(std::make_unique<CZUVIFrameCaptionButton>(HitMinimize));
    }
    const CRect caption = GetCaptionRect();
    // The theme may place the buttons itself; the layout below runs only when it declines.
    if (!caption.IsRectEmpty() &&
        !Theme()->OnLayoutNcSysButtons(m_pFrame, m_captionButtons, caption.top, caption.right))
    {
        CSize size(::GetSystemMetrics(SM_CXSIZE), ::GetSystemMetrics(SM_CYSIZE));
        const CSize themed = Theme()->GetNcSysButtonSize(size);
        if (themed.cx > 0 && themed.cy > 0)
            size = themed;
        // Keeps a pixel free above and below: in a caption of 23 a button is at most 21 high.
        size.cy = std::min<int>(size.cy, caption.Height() - 2);
        if (m_bMDIChild && m_pFrame->IsIconic())
            size.cx = std::min(size.cx, size.cy);
        const CSize offset = IsRibbonCaption() ? CSize(0, 0) : Theme()->GetNcFrameOffset(m_pFrame);
        int right = caption.right + offset.cx;
        int top = caption.top + offset.cy;
        // Centres the buttons, so one of 17 in a caption of 23 starts 3 lower. On a maximized
        // frame they stay at the upper edge.
        if (!m_pFrame->IsZoomed())
            top += std::max<int>(0, (caption.Height() - size.cy) / 2);
        for (auto& pButton : m_captionButtons)
        {
            // With a right edge of 792 and a width of 30, close spans 762 to 792 and the next
            // button 732 to 762.
            pButton->SetRect(CRect(right - size.cx, top, right, top + size.cy));
            right -= size.cx;
        }
    }
    // Sent, not posted, so whatever the handler does is finished before the repaint below.
    m_pFrame->SendMessage(RUVO_ONAFTERUPDATECAPTION, 0, 0);
    m_pFrame->RedrawWindow(nullptr, nullptr, kFrameRedraw);
}

// The list keeps ownership, so the pointer must not outlive a change to it. Codes that no button
// carries, such as HTCAPTION, give null, which callers take as no button.
CZUVIFrameCaptionButton* CZUVIFrameImpl::FindCaptionButton(UINT nHit) const
{
    for (const auto& pButton : m_captionButtons)
    {
        if (pButton->GetHit() == nHit)
            return pButton.get();
    }
    return nullptr;
}

void CZUVIFrameImpl::RedrawCaptionButton(CZUVIFrameCaptionButton* pButton)
{
    if (pButton == nullptr)
        return;
    // The rectangle tells OnNcPaint which button to draw. The message must be sent, because a
    // posted one would arrive after the rectangle is emptied and paint the whole caption.
    m_rectRedraw = pButton->GetRect();
    m_pFrame->SendMessage(WM_NCPAINT, 0, 0);
    m_rectRedraw.SetRectEmpty();
    m_pFrame->UpdateWindow();
}

void CZUVIFrameImpl::ReleaseCaptionButtons()
{
    // Both buttons are looked up before their codes are cleared, since the codes are the only way
    // to find them.
    CZUVIFrameCaptionButton* pPressed = FindCaptionButton(m_nPressedCaptionButton);
    CZUVIFrameCaptionButton* pHot = FindCaptionButton(m_nHotCaptionButton);
    m_nPressedCaptionButton = 0;
    m_nHotCaptionButton = 0;
    if (::GetCapture() == m_pFrame->GetSafeHwnd())
        ::ReleaseCapture();
    // If one button is both pressed and hot it comes up twice, which costs only a second repaint.
    for (CZUVIFrameCaptionButton* pButton : {pPressed, pHot})
    {
        if (pButton == nullptr)
            continue;
        pButton->SetPressed(FALSE);
        pButton->SetHighlighted(FALSE);
        RedrawCaptionButton(pButton);
    }
}

// --- non-client messages --------------------------------------------------------------------------

UINT CZUVIFrameImpl::OnNcHitTest(CPoint ptScreen)
{
    // Zero leaves the answer to the platform, here and for points outside the caption.
    if (!IsSkinned() || (IsFullScreen() && IsRibbonCaption()))
        return 0;
    const CPoint point = ScreenToWindowPoint(ptScreen);
    // Buttons are tested first because they lie inside the caption, which would otherwise claim
    // the point.
    for (const auto& pButton : m_captionButtons)
    {
        if (pButton->GetRect().PtInRect(point))
            return pButton->GetHit();
    }
    const CRect caption = GetCaptionRect();
    if (!caption.PtInRect(point))
        return 0;
    if ((m_pFrame->GetStyle() & WS_SYSMENU) == 0)
        return HTCAPTION;
    // The icon takes the left end: with a caption starting at 8 and an icon 16 wide, points left
    // of 26 open the system menu.
    int nIconRight = caption.left + ::GetSystemMetrics(SM_CXSMICON) + 2;
    if (m_pFrame->IsZoomed())
        nIconRight += ZUVIGlobalUtils.CalcFrameBorderSize(m_pFrame).cx;
    return point.x < nIconRight ? HTSYSMENU : HTCAPTION;
}

// TRUE makes the rectangle final. FALSE lets the platform take its own borders off, but starting
// from the rectangle as already adjusted here.
BOOL CZUVIFrameImpl::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp)
{
    if (lpncsp == nullptr || IsSystemFrameDrawing())
        return FALSE;
    // The first rectangle arrives as the proposed window and leaves as the client area, so it is
    // edited in place.
    CRect& rect = *reinterpret_cast<CRect*>(&lpncsp->rgrc[0]);
    const BOOL bZoomed = m_pFrame->IsZoomed();
    // On glass the ribbon draws the caption inside the client area; only the side and bottom
    // borders stay the frame's.
    const BOOL bCaptionOnGlass = IsRibbonCaption() && Theme()->IsDwmCompositionUsed();
    if (bCaptionOnGlass)
    {
        // With an auto-hide taskbar, a visible frame that fills the screen gives its client area
        // the borders as well.
        const BOOL bEdgeToEdge =
            (bZoomed || IsFullScreen()) && ZUVIGlobalData.autoHideTaskbarEdges != 0 && m_pFrame->IsWindowVisible();
        if (!bEdgeToEdge)
        {
            const CSize sizeBorder = ZUVIGlobalUtils.CalcFrameBorderSize(m_pFrame);
            rect.DeflateRect(sizeBorder.cx, 0, sizeBorder.cx, sizeBorder.cy);
        }
    }
    ExtendStatusBarIntoBorder(rect);
    if (bCaptionOnGlass)
        return TRUE;
    const BOOL bSkinned = IsSkinned();
    // Without WS_BORDER the style lacks the full WS_CAPTION, so the system reserves no caption and
    // its height is taken off here.
    if (bSkinned && !IsRibbonCaption() && m_bHasCaption)
        rect.top += ::GetSystemMetrics(SM_CYCAPTION);
    if (bSkinned && !Theme()->IsDwmCompositionUsed() && Theme()->IsOwnerDrawCaption() && !bZoomed &&
        !m_bKeepsPlatformMenu && !m_bInPlaceActive && m_bHadBorder)
    {
        const CSize sizeTheme = Theme()->GetNcFrameBorderSize();
        const CSize sizeFrame = ZUVIGlobalUtils.CalcFrameBorderSize(m_pFrame);
        // The platform will still take its own border off, so only the difference is applied. With
        // a theme border of 4 and a system border of 8, the rectangle grows by 4 now, shrinks by 8
        // later, and 4 remain.
        rect.DeflateRect(sizeTheme.cx - sizeFrame.cx, sizeTheme.cy - sizeFrame.cy);
    }
    return bZoomed && (bSkinned || IsRibbonCaption());
}

// Under a ribbon caption on glass the ribbon status bar takes the bottom border into its own look.
void CZUVIFrameImpl::ExtendStatusBarIntoBorder(CRect& rect)
{
    // The lookup finds only windows that already have a permanent object, and the cast gives null
    // for any other kind of status bar.
    auto* pStatusBar = DYNAMIC_DOWNCAST(
        CZUVIRibbonStatusBar, CWnd::FromHandlePermanent(::GetDlgItem(m_pFrame->GetSafeHwnd(), AFX_IDW_STATUS_BAR)));
    if (pStatusBar == nullptr)
        return;
    // Inside a hidden frame the bar itself reports as hidden, so it counts as shown until the
    // frame is visible.
    const BOOL bShown = pStatusBar->IsWindowVisible() || !m_pFrame->IsWindowVisible();
    const BOOL bExtend = bShown && IsSkinned() && Theme()->IsRibbonCaptionOnGlass() && !m_pFrame->IsZoomed();
    if (bExtend)
        rect.bottom += Theme()->IsOwnerDrawCaption() ? Theme()->GetNcFrameBorderSize().cy
                                                     : ZUVIGlobalUtils.CalcFrameBorderSize(m_pFrame).cy;
    // The client rectangle is computed afresh for each message and so extended each time, but the
    // bar is laid out again only when its state flips.
    if (bExtend == pStatusBar->IsExtendedIntoFrame())
        return;
    pStatusBar->SetExtendedIntoFrame(bExtend);
    pStatusBar->RecalcLayout();
}

BOOL CZUVIFrameImpl::OnNcPaint()
{
    if (!IsSkinned() && !(IsRibbonCaption() && !Theme()->IsDwmCompositionUsed()))
        return FALSE;
    CZUVIFrameCaptionButton* pButton = nullptr;
    for (const auto& pCandidate : m_captionButtons)
    {
        // Matches the rectangle left by RedrawCaptionButton. An empty one means a full paint, and
        // the theme then gets no button.
        if (!m_rectRedraw.IsRectEmpty() && pCandidate->GetRect() == m_rectRedraw)
            pButton = pCandidate.get();
    }
    return Theme()->OnNcPaint(m_pFrame, pButton, m_rectRedraw);
}

BOOL CZUVIFrameImpl::OnNcActivate(BOOL bActive)
{
    if (m_bInPlaceActive)
        return FALSE;
    if (!m_pFrame->IsWindowVisible())
    {
        // A hidden frame has nothing to paint, so the theme's active state is only reset, and not
        // while the frame is still loading.
        if (!m_bLoadingFrame)
            Theme()->ResetFrameActiveState(m_pFrame);
        return FALSE;
    }
    const BOOL bHandled = Theme()->OnNcActivate(m_pFrame, bActive);
    BOOL bRedrawn = FALSE;
    if (IsRibbonCaption() && bHandled)
    {
        // The ribbon draws the caption in its own window, so it must be repainted along with the
        // frame.
        m_pRibbonBar->RedrawWindow();
        m_pFrame->RedrawWindow(nullptr, nullptr, kFrameRedraw);
        bRedrawn = TRUE;
    }
    if (IsSkinned() && !bRedrawn)
        m_pFrame->RedrawWindow(CRect(0, 0, 0, 0), nullptr, kFrameRedraw);
    UpdateShadow(bActive);
    // Under composition the result is FALSE even if the theme handled the activation.
    return bHandled && !Theme()->IsDwmCompositionUsed();
}

// --- caption-button tracking ----------------------------------------------------------------------

void CZUVIFrameImpl::OnNcMouseMove(UINT, CPoint ptScreen)
{
    if (IsSkinned() && !m_bCaptionTrackingSuspended)
        TrackCaptionButtons(ptScreen);
}

// While a hot button holds the capture, mouse moves come here and not to OnNcMouseMove, so both
// lead to the same tracking.
void CZUVIFrameImpl::OnMouseMove(CPoint ptClient)
{
    if (!IsSkinned() || m_bCaptionTrackingSuspended)
        return;
    m_pFrame->ClientToScreen(&ptClient);
    TrackCaptionButtons(ptClient);
}

// Moves the highlight to the button under the mouse and takes or gives up the capture to match. A
// disabled button counts as none, and nothing changes while a popup menu is open.
void CZUVIFrameImpl::TrackCaptionButtons(CPoint ptScreen)
{
    if (CZUVIPopupMenu::GetCurrentMenu() != nullptr)
        return;
    CZUVIFrameCaptionButton* pHot = FindCaptionButton(OnNcHitTest(ptScreen));
    if (pHot != nullptr && !pHot->m_bEnabled)
        pHot = nullptr;
    // Another window may cover part of an MDI child, so a hit counts only if the child is really
    // the window under the mouse.
    if (pHot != nullptr && m_bMDIChild && ::WindowFromPoint(ptScreen) != m_pFrame->GetSafeHwnd())
        pHot = nullptr;
    const UINT nHot = pHot != nullptr ? pHot->GetHit() : 0;
    // Moving within the same button stops here, which spares a repaint for each mouse message.
    if (nHot == m_nHotCaptionButton)
        return;
    CZUVIFrameCaptionButton* pOld = FindCaptionButton(m_nHotCaptionButton);
    m_nHotCaptionButton = nHot;
    if (pHot != nullptr)
    {
        pHot->SetHighlighted(TRUE);
        RedrawCaptionButton(pHot);
    }
    if (pOld != nullptr)
    {
        pOld->SetHighlighted(FALSE);
        RedrawCaptionButton(pOld);
    }
    // During a press the capture stays as it is, so that the release is still seen after the mouse
    // has left the button.
    if (m_nPressedCaptionButton != 0)
        return;
    // The capture is how the frame learns that the mouse has left: without it, moves outside the
    // window would not arrive and the button would stay highlighted.
    if (pHot != nullptr)
        m_pFrame->SetCapture();
    else if (::GetCapture() == m_pFrame->GetSafeHwnd())
        ::ReleaseCapture();
}

// Relies on TrackCaptionButtons having set the hot button from an earlier move; without one, the
// press does nothing here.
void CZUVIFrameImpl::OnNcLButtonDown(CPoint ptScreen)
{
    if (m_bMDIChild && ::WindowFromPoint(ptScreen) != m_pFrame->GetSafeHwnd())
    {
        ReleaseCaptionButtons();
        return;
    }
    CZUVIFrameCaptionButton* pHot = FindCaptionButton(m_nHotCaptionButton);
    if (pHot == nullptr)
        return;
    m_nPressedCaptionButton = m_nHotCaptionButton;
    pHot->SetPressed(TRUE);
    RedrawCaptionButton(pHot);
}

void CZUVIFrameImpl::OnNcLButtonUp(CPoint)
{
    if (!IsSkinned() || m_bCaptionTrackingSuspended)
        return;
    const UINT nPressed = m_nPressedCaptionButton;
    if (nPressed != HitClose && nPressed != HitMaximize && nPressed != HitMinimize)
        return;
    // Must be read before ReleaseCaptionButtons clears the hot code. Sliding off the button before
    // letting go cancels the click.
    const BOOL bReleasedOverIt = nPressed == m_nHotCaptionButton;
    ReleaseCaptionButtons();
    if (!bReleasedOverIt)
        return;
    switch (nPressed)
    {
    case HitMaximize:
        // Posted so that the button-up message is finished before the frame changes size.
        m_pFrame->PostMessage(WM_SYSCOMMAND, m_pFrame->IsZoomed() ? SC_RESTORE : SC_MAXIMIZE);
        break;
    case HitMinimize:
        m_pFrame->PostMessage(WM_SYSCOMMAND, m_pFrame->IsIconic() ? SC_RESTORE : SC_MINIMIZE);
        break;
    default:
        // Only HitClose can reach this branch after the test above. The descendants are told
        // synchronously, before the posted close command is processed.
        m_pFrame->SendMessageToDescendants(RUVO_PRECLOSEFRAME, 0, 0, TRUE, FALSE);
        m_pFrame->PostMessage(WM_SYSCOMMAND, SC_CLOSE);
        break;
    }
}

// --- window region and maximized geometry ---------------------------------------------------------

void CZUVIFrameImpl::UpdateWindowRegion(const WINDOWPOS* lpwndpos)
{
    if (m_bUpdatingRegion || m_bInPlaceActive || lpwndpos == nullptr)
        return;
    const BOOL bSized = (lpwndpos->flags & SWP_NOSIZE) == 0;
    if (bSized && m_pRibbonBar != nullptr && m_pRibbonBar->GetSafeHwnd() != nullptr && !m_pFrame->IsIconic())
        m_pRibbonBar->RecalcLayout();
    // A plain move keeps the region, which is relative to the window; only a new size or a changed
    // frame needs another.
    if (!bSized && (lpwndpos->flags & SWP_FRAMECHANGED) == 0)
        return;
    if (m_pRibbonBar == nullptr && !IsSkinned())
        return;
    // Setting a region makes the system send position messages, which lead back here through
    // OnWindowPosChanged; the flag ends that recursion.
    const CZUVIScopedValue updating(m_bUpdatingRegion, TRUE);
    CRect rectWindow;
    m_pFrame->GetWindowRect(rectWindow);
    m_bWindowRgn = Theme()->OnSetWindowRegion(m_pFrame, rectWindow.Width(), rectWindow.Height());
}

// Returns -1 with bAutoHide FALSE when there is no taskbar or it does not touch this monitor.
// Otherwise it returns the edge and sets bAutoHide from the taskbar's state.
int CZUVIFrameImpl::GetAutoHideTaskbarEdge(const CRect& rectMonitor, BOOL& bAutoHide)
{
    bAutoHide = FALSE;
    APPBARDATA data{sizeof data};
    if (!::SHAppBarMessage(ABM_GETTASKBARPOS, &data))
        return -1;
    CRect rectTaskbar(data.rc);
    CRect rectCommon;
    if (!rectCommon.IntersectRect(rectTaskbar, rectMonitor))
        return -1;
    APPBARDATA state{sizeof state};
    bAutoHide = ::SHAppBarMessage(ABM_GETSTATE, &state) == ABS_AUTOHIDE;
    return int(data.uEdge);
}

CRect CZUVIFrameImpl::GetMaximizedRect(HMONITOR hMonitor) const
{
    MONITORINFO info{sizeof info};
    CRect rect;
    CRect rectMonitor;
    if (hMonitor != nullptr && ::GetMonitorInfoW(hMonitor, &info))
    {
        rectMonitor = info.rcMonitor;
        rect = info.rcWork;
        // Maximized positions count from the monitor's own corner. On a monitor starting at (1920,
        // 0), the work area (1920, 0, 3840, 1040) becomes (0, 0, 1920, 1040).
        rect.OffsetRect(-rectMonitor.TopLeft());
    }
    else
    {
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rect, 0);
        rectMonitor = rect;
    }
    // Moves the rectangle to the monitor's origin and keeps its size.
    if (IsRibbonCaption() && Theme()->IsDwmCompositionUsed())
        rect.OffsetRect(-rect.TopLeft());
    BOOL bAutoHide = FALSE;
    const int nEdge = GetAutoHideTaskbarEdge(rectMonitor, bAutoHide);
    if (!bAutoHide)
        return rect;
    // Leaves a strip of two pixels on the taskbar's side, so that the mouse can still reach the
    // edge that brings it back: a bottom of 1080 becomes 1078.
    switch (nEdge)
    {
    case ABE_LEFT:
        rect.left += 2;
        break;
    case ABE_TOP:
        rect.top += 2;
        break;
    case ABE_RIGHT:
        rect.right -= 2;
        break;
    default:
        rect.bottom -= 2;
        break;
    }
    return rect;
}

void CZUVIFrameImpl::LimitMaximizedSize(int& cx, int& cy)
{
    const DWORD dwStyle = m_pFrame->GetStyle();
    // A frame with the full system caption and no ribbon caption keeps the system's own maximized
    // size.
    if ((dwStyle & WS_CAPTION) == WS_CAPTION && (dwStyle & WS_BORDER) != 0 && !IsRibbonCaption())
        return;
    const CRect rect = GetMaximizedRect(::MonitorFromWindow(m_pFrame->GetSafeHwnd(), MONITOR_DEFAULTTONEAREST));
    if (rect != m_rectMaximized)
        m_rectMaximized = rect;
    // The size is only ever reduced, never enlarged to fill the work area.
    cx = std::min(cx, m_rectMaximized.Width());
    cy = std::min(cy, m_rectMaximized.Height());
}

void CZUVIFrameImpl::OnGetMinMaxInfo(MINMAXINFO* pMMI)
{
    if (pMMI == nullptr)
        return;
    if (IsFullScreen())
    {
        m_fullScreen.OnGetMinMaxInfo(pMMI);
        return;
    }
    const DWORD dwStyle = m_pFrame->GetStyle();
    if ((dwStyle & WS_CAPTION) == WS_CAPTION && (dwStyle & WS_BORDER) != 0 && !IsRibbonCaption())
        return;
    const CRect rect = GetMaximizedRect(::MonitorFromWindow(m_pFrame->GetSafeHwnd(), MONITOR_DEFAULTTONEAREST));
    // By the time this runs for a normal frame the platform has filled the structure, so returning
    // early above keeps its values and these lines replace them.
    pMMI->ptMaxPosition = rect.TopLeft();
    pMMI->ptMaxSize = CPoint(rect.Width(), rect.Height());
    if (IsRibbonCaption() && !Theme()->IsDwmCompositionUsed())
        pMMI->ptMinTrackSize = CPoint(::GetSystemMetrics(SM_CXMINTRACK), ::GetSystemMetrics(SM_CYMINTRACK));
}

BOOL CZUVIFrameImpl::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    // A forced relayout of a maximized frame resizes it by a pixel on purpose.
    if (lpwndpos == nullptr || m_bInWindowPosChanging || !m_pFrame->IsZoomed() || ZUVIGlobalUtils.relayoutMaximized)
        return FALSE;
    const CZUVIScopedValue inside(m_bInWindowPosChanging, TRUE);
    // The default handling runs first, so the limit applies to the size the system settled on.
    // TRUE then keeps OnFrameMessage from running it again.
    m_pFrame->Default();
    LimitMaximizedSize(lpwndpos->cx, lpwndpos->cy);
    return TRUE;
}

void CZUVIFrameImpl::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    // A changed frame always gets its region checked; the restore below is only for a maximized
    // frame that moves while a taskbar hides itself.
    if ((lpwndpos->flags & SWP_FRAMECHANGED) != 0)
        UpdateWindowRegion(lpwndpos);
    else if (m_pFrame->IsZoomed() && !IsSystemFrameDrawing() && (m_pRibbonBar != nullptr || IsSkinned()) &&
             ZUVIGlobalData.autoHideTaskbarEdges != 0 && (lpwndpos->flags & SWP_NOMOVE) == 0)
        m_pFrame->ShowWindow(SW_RESTORE);
}

// --- style tracking -------------------------------------------------------------------------------

BOOL CZUVIFrameImpl::OnStyleChanging(int nStyleType, STYLESTRUCT* lpStyleStruct)
{
    // Records the caption and border the frame is about to have, but only for changes flagged in
    // m_bStylesChangedByFrame. TRUE means either differs from the last record, and OnFrameMessage
    // then posts a theme change.
    if (nStyleType != GWL_STYLE || lpStyleStruct == nullptr || !m_bStylesChangedByFrame || m_bInThemeChange ||
        m_bMDIChild || m_bInPlaceActive || m_bKeepsPlatformMenu ||
        (IsRibbonCaption() && !Theme()->IsDwmCompositionUsed()))
        return FALSE;
    const BOOL bHasCaption = (lpStyleStruct->styleNew & WS_CAPTION) != 0;
    const BOOL bHasBorder = (lpStyleStruct->styleNew & WS_BORDER) != 0;
    const BOOL bChanged = bHasCaption != m_bHasCaption || bHasBorder != m_bHadBorder;
    m_bHasCaption = bHasCaption;
    m_bHadBorder = bHasBorder;
    return bChanged;
}

void CZUVIFrameImpl::OnStyleChanged(int nStyleType, STYLESTRUCT* lpStyleStruct)
{
    if (nStyleType != GWL_STYLE || lpStyleStruct == nullptr || !IsSystemFrameDrawing() || !IsSkinned())
        return;
    const DWORD dwButtons = WS_SYSMENU | WS_MAXIMIZEBOX | WS_MINIMIZEBOX;
    // The exclusive or leaves only the bits that changed, so an edit to other styles keeps the
    // buttons. Clearing them also ends any pointer from FindCaptionButton.
    if (((lpStyleStruct->styleOld ^ lpStyleStruct->styleNew) & dwButtons) != 0)
        m_captionButtons.clear();
}

void CZUVIFrameImpl::OnSysCommand(UINT nID)
{
    // The low bits of a size command name the edge being dragged, so they are masked off. The
    // shadow is hidden before the resize begins.
    if ((nID & 0xFFF0) == SC_SIZE && m_pShadowManager != nullptr)
        m_pShadowManager->Show(FALSE);
}

void CZUVIFrameImpl::OnSetText()
{
    if (IsRibbonCaption())
        m_pRibbonBar->RedrawWindow();
    else if (IsSkinned())
        m_pFrame->SendMessage(WM_NCPAINT, 0, 0);
}
