// The owner-drawn caption and frame: when the theme skins window frames, the system border goes,
// a region gives the theme's outline, the caption buttons become objects tracked here, and the
// non-client messages are answered here for the theme to paint.

#include "uilib/controls/dialogs/ZUVIDlgImpl.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/docking/panes/ZUVIFrameCaptionButton.h"
#include "uilib/drawing/painting/ZUVIShadowManager.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

namespace
{
// Each code serves twice: OnNcHitTest returns it as the hit-test answer, and m_nHotCaptionButton
// and m_nPressedCaptionButton store it to name a button. Zero means "no button" in those fields,
// so no code here may be 0.
enum FrameButtonHit : UINT
{
    kHitClose = 19,
    kHitMaximize = 26,
    kHitMinimize = 27,
    kHitHelp = 28
};

// RDW_FRAME takes effect only together with RDW_INVALIDATE; RDW_UPDATENOW paints before the call
// returns, and RDW_NOCHILDREN spares the controls a repaint when just the frame has changed.
constexpr UINT kFrameRedraw = RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN;
}  // namespace

// An owner that is not a CZUVIDialog answers FALSE, so its caption is judged by window styles and
// m_bHadCaption alone.
BOOL CZUVIDlgImpl::IsLibraryDialogSwitchOn()
{
    auto* pDialog = DYNAMIC_DOWNCAST(CZUVIDialog, &m_owner);
    return pDialog != nullptr && pDialog->IsLibraryDialogSwitchOn();
}

// Worked out afresh on every call, so the answer can change between two messages when the theme,
// the menu or the settings change. A window with a menu bar keeps the system frame. The window
// check comes first because GetMenu needs a valid handle.
BOOL CZUVIDlgImpl::IsOwnerDrawCaption()
{
    return HasOwnerWindow() && !m_bBackstageMode && ::GetMenu(m_owner.GetSafeHwnd()) == nullptr &&
           m_bVisualManagerStyle && m_bVisualManagerNCArea && CZUVIVisualManager::GetCurrentManager()->IsFrameSkinned();
}

int CZUVIDlgImpl::GetCaptionHeight()
{
    if (!HasOwnerWindow() || IsLibraryDialogSwitchOn())
        return 0;
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, hence the comparison with the whole mask.
    // Once ApplyOwnerDrawnFrame has taken WS_BORDER away this test fails, and m_bHadCaption is
    // what still gives the window a caption height.
    if ((m_owner.GetStyle() & WS_CAPTION) != WS_CAPTION && !m_bHadCaption)
        return 0;
    return ::GetSystemMetrics((m_owner.GetExStyle() & WS_EX_TOOLWINDOW) != 0 ? SM_CYSMCAPTION : SM_CYCAPTION);
}

// Answers in window coordinates, with the origin at the window's top left corner, as the button
// rectangles and a window DC use them. With a border of 8, a caption height of 23 and a window 400
// wide the result is (8, 8, 392, 31). It is empty when there is no caption to draw.
CRect CZUVIDlgImpl::GetCaptionRect()
{
    if (!HasOwnerWindow() || IsLibraryDialogSwitchOn() ||
        ((m_owner.GetStyle() & WS_CAPTION) != WS_CAPTION && !m_bHadCaption))
        return CRect();
    CSize border = ZUVIGlobalUtils.CalcFrameBorderSize(&m_owner);
    // Minimised and maximised windows are treated as having no border, so their caption starts at
    // (0, 0) and takes the full width.
    if (m_owner.IsIconic() || (m_owner.GetStyle() & WS_MAXIMIZE) != 0)
        border = CSize(0, 0);
    CRect rectWindow;
    m_owner.GetWindowRect(rectWindow);
    CRect caption(border.cx, border.cy, rectWindow.Width() - border.cx, border.cy + GetCaptionHeight());
    if (m_owner.IsIconic())
    {
        caption.DeflateRect(::GetSystemMetrics(SM_CXDLGFRAME), 0);
        // Centres the caption in the minimised window: with a window 31 high and a caption 23 high
        // it moves down by (31 - 23) / 2 = 4.
        caption.OffsetRect(0, (rectWindow.Height() - caption.Height()) / 2 - caption.top);
    }
    return caption;
}

// --- applying the theme -----------------------------------------------------------------------------

void CZUVIDlgImpl::OnChangeVisualManager()
{
    if (!HasOwnerWindow())
        return;
    // A child window has no frame of its own to theme, but its controls must still hear of the
    // change, so the broadcast below stays outside this block.
    if ((m_owner.GetStyle() & WS_CHILD) == 0)
    {
        CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
        if (m_bVisualManagerNCArea)
            ZUVIGlobalData.SetNcRenderingPolicy(m_owner.GetSafeHwnd(), pTheme->IsDwmCompositionUsed());
        ApplyDropShadow();
        if (IsOwnerDrawCaption())
            ApplyOwnerDrawnFrame();
        else
            RestoreSystemFrame();
        // Comes after the frame has been switched, because the buttons are laid out from
        // GetCaptionRect, which reads the window's current size and styles.
        UpdateCaptionButtons(TRUE, TRUE);
    }
    // FALSE for the depth limits this to direct children, and TRUE reaches just those with a
    // permanent CWnd object.
    m_owner.SendMessageToDescendants(RUVO_CHANGEVISUALMANAGER, 0, 0, FALSE, TRUE);
}

// Chooses between two kinds of shadow. With layered windows a CZUVIShadowManager is created once
// and then updated on later theme changes; without them the window's own drop shadow is switched
// on or off. When the caption is no longer owner-drawn the manager is destroyed, and UpdateShadow
// and the other users test the pointer for that reason.
void CZUVIDlgImpl::ApplyDropShadow()
{
    if (m_bNoDropShadow)
        return;
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const BOOL bLayered = ZUVIGlobalData.hasLayeredWindows;
    if (pTheme->IsOwnerDrawCaptionActive() && m_bVisualManagerNCArea && IsOwnerDrawCaption())
    {
        if (!bLayered)
        {
            ZUVIGlobalUtils.SetWindowDropShadow(&m_owner, TRUE);
            return;
        }
        if (m_pShadowManager != nullptr)
            m_pShadowManager->UpdateShadows(COLORREF(-1));
        else
        {
            m_pShadowManager =
                std::make_unique<CZUVIShadowManager>(&m_owner, (m_owner.GetStyle() & WS_THICKFRAME) != 0);
            m_pShadowManager->Create(CSize(6, 6));
        }
        return;
    }
    if (!bLayered)
        ZUVIGlobalUtils.SetWindowDropShadow(&m_owner, FALSE);
    m_pShadowManager.reset();
}

void CZUVIDlgImpl::ApplyOwnerDrawnFrame()
{
    BOOL bBorderRemoved = FALSE;
    // The border is taken only when m_bHadBorder is set, the same condition under which
    // RestoreSystemFrame puts it back.
    if ((m_owner.GetStyle() & WS_BORDER) != 0 && m_bHadBorder)
    {
        // ModifyStyle with SWP_FRAMECHANGED sends WM_WINDOWPOSCHANGED before it returns. The flag
        // makes OnWindowPosChanged ignore that nested message, so the region is not set while the
        // style is still changing.
        m_bStyleChanging = TRUE;
        m_owner.ModifyStyle(WS_BORDER, 0, SWP_FRAMECHANGED);
        m_bStyleChanging = FALSE;
        bBorderRemoved = TRUE;
    }
    CRect rectWindow;
    m_owner.GetWindowRect(rectWindow);
    // The result is remembered so that RestoreSystemFrame knows whether there is a region to
    // remove.
    m_bWindowRgn =
        CZUVIVisualManager::GetCurrentManager()->OnSetWindowRegion(&m_owner, rectWindow.Width(), rectWindow.Height());
    // A maximised window was placed for a frame with a border. Leaving the maximised state and
    // entering it again makes the system place it for the new style.
    if (m_owner.IsZoomed() && bBorderRemoved)
    {
        m_owner.ShowWindow(CZUVIVisualManager::GetCurrentManager()->IsOwnerDrawCaption() ? SW_RESTORE : SW_MINIMIZE);
        m_owner.ShowWindow(SW_MAXIMIZE);
    }
}

void CZUVIDlgImpl::RestoreSystemFrame()
{
    BOOL bBorderRestored = FALSE;
    if ((m_owner.GetStyle() & WS_BORDER) == 0 && m_bHadBorder)
    {
        m_bStyleChanging = TRUE;
        m_owner.ModifyStyle(0, WS_BORDER, SWP_FRAMECHANGED);
        m_bStyleChanging = FALSE;
        bBorderRestored = TRUE;
    }
    // The region must go before the system frame returns, or it would go on clipping the window to
    // the theme's outline.
    if (m_bWindowRgn)
    {
        m_bWindowRgn = FALSE;
        m_owner.SetWindowRgn(nullptr, TRUE);
    }
    CRect rectWindow;
    m_owner.GetWindowRect(rectWindow);
    if (m_owner.IsZoomed() && bBorderRestored)
    {
        // CalcWindowRect takes the rectangle for a client area and enlarges it by the restored
        // frame, caption included. Adding the caption height brings the top down again, so that
        // the caption is not pushed off the screen.
        m_owner.CalcWindowRect(rectWindow);
        rectWindow.top += GetCaptionHeight();
        m_owner.SetWindowPos(nullptr, rectWindow.left, rectWindow.top, rectWindow.Width(), rectWindow.Height(),
                             SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    // Resizing by a pixel and back makes the system compute the frame anew.
    const UINT flags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    m_owner.SetWindowPos(nullptr, 0, 0, rectWindow.Width() + 1, rectWindow.Height() + 1, flags);
    m_owner.SetWindowPos(nullptr, 0, 0, rectWindow.Width(), rectWindow.Height(), flags);
}

void CZUVIDlgImpl::RedrawFrame()
{
    m_owner.RedrawWindow(nullptr, nullptr, kFrameRedraw);
}

// --- caption buttons --------------------------------------------------------------------------------

void CZUVIDlgImpl::UpdateCaptionButtons(BOOL bRedraw, BOOL bRecreate)
{
    // The buttons live only while the caption is owner-drawn.
    if (bRecreate)
        m_captionButtons.clear();
    if (!IsOwnerDrawCaption())
        return;
    const DWORD style = m_owner.GetStyle();
    const BOOL bToolWindow = (m_owner.GetExStyle() & WS_EX_TOOLWINDOW) != 0;
    // Buttons are created just when the list is empty; with bRecreate FALSE the existing ones are
    // kept and merely laid out again. The order of creation matters, since the layout below runs
    // from right to left.
    if (m_captionButtons.empty() && m_owner.GetSystemMenu(FALSE) != nullptr && (style & WS_SYSMENU) != 0)
    {
        m_captionButtons.push_back(std::make_unique<CZUVIFrameCaptionButton>(kHitClose));
        if (!bToolWindow)
        {
            if ((style & WS_MAXIMIZEBOX) != 0)
                m_captionButtons.push_back(std::make_unique<CZUVIFrameCaptionButton>(kHitMaximize));
            if ((style & WS_MINIMIZEBOX) != 0)
                m_captionButtons.push_back(std::make_unique<CZUVIFrameCaptionButton>(kHitMinimize));
            // The help button appears only when both size boxes are absent, as Windows does not
            // combine WS_EX_CONTEXTHELP with them.
            if ((style & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX)) == 0 && (m_owner.GetExStyle() & WS_EX_CONTEXTHELP) != 0)
                m_captionButtons.push_back(std::make_unique<CZUVIFrameCaptionButton>(kHitHelp));
        }
    }

    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const CRect caption = GetCaptionRect();
    // The theme may place the buttons itself. Only when it declines are they laid out here, from
    // the system's button size or the theme's replacement for it.
    if (!pTheme->OnLayoutNcSysButtons(&m_owner, m_captionButtons, caption.top, caption.right))
    {
        CSize size(::GetSystemMetrics(bToolWindow ? SM_CXSMSIZE : SM_CXSIZE),
                   ::GetSystemMetrics(bToolWindow ? SM_CYSMSIZE : SM_CYSIZE));
        const CSize themed = pTheme->GetNcSysButtonSize(size);
        if (themed.cx > 0 && themed.cy > 0)
            size = themed;
        // Keeps the button at least two pixels lower than the caption. For a caption of 23, a
        // button 30 high is cut to 21 and starts (23 - 21) / 2 = 1 below the caption's top.
        size.cy = std::min<int>(size.cy, caption.Height() - 2);
        const CSize offset = pTheme->GetNcFrameOffset(&m_owner);
        int right = caption.right + offset.cx;
        const int top = caption.top + std::max<int>(0, (caption.Height() - size.cy) / 2) + offset.cy;
        // Goes leftwards from the caption's right edge. With the edge at 392, no theme offset and
        // a width of 30, Close gets 362 to 392, Maximize 332 to 362 and Minimize 302 to 332.
        for (auto& pButton : m_captionButtons)
        {
            pButton->SetRect(CRect(right - size.cx, top, right, top + size.cy));
            right -= size.cx;
        }
    }
    // Both branches send RUVO_ONAFTERUPDATECAPTION exactly once, since UpdateCaptionButtonsState
    // sends it itself. It is told not to redraw because the redraw follows below.
    if (bRecreate)
        UpdateCaptionButtonsState(FALSE);
    else
        m_owner.SendMessage(RUVO_ONAFTERUPDATECAPTION, 0, 0);
    if (bRedraw)
        RedrawFrame();
}

void CZUVIDlgImpl::UpdateCaptionButtonsState(BOOL bRedraw)
{
    if (!HasOwnerWindow())
        return;
    CMenu* pSysMenu = m_owner.GetSystemMenu(FALSE);
    // Without WS_SYSMENU there is nothing to keep in step with, so the buttons are dropped.
    // Pointers obtained earlier from FindCaptionButton are then dangling.
    if ((m_owner.GetStyle() & WS_SYSMENU) == 0)
        m_captionButtons.clear();
    else if (pSysMenu != nullptr)
    {
        // For a command missing from the system menu GetMenuState answers 0xFFFFFFFF, which
        // contains the MF_GRAYED bit, so the button is disabled just as for a greyed item.
        const auto enabledBy = [&](UINT nCommand)
        { return (::GetMenuState(pSysMenu->GetSafeHmenu(), nCommand, MF_BYCOMMAND) & MF_GRAYED) == 0; };
        for (auto& pButton : m_captionButtons)
        {
            switch (pButton->GetHit())
            {
            case kHitClose:
                pButton->m_bEnabled = enabledBy(SC_CLOSE);
                break;
            case kHitMaximize:
                pButton->m_bEnabled = enabledBy(SC_MAXIMIZE);
                break;
            case kHitMinimize:
                pButton->m_bEnabled = enabledBy(SC_MINIMIZE);
                break;
            // The help button has no system menu item to follow and stays enabled.
            default:
                pButton->m_bEnabled = TRUE;
                break;
            }
        }
    }
    m_owner.SendMessage(RUVO_ONAFTERUPDATECAPTION, 0, 0);
    if (bRedraw)
        RedrawFrame();
}

// Any code that belongs to no button gives null, so callers can pass 0 or an ordinary hit-test
// value such as HTCAPTION. The button stays owned by m_captionButtons, and the pointer holds only
// until that list is cleared.
CZUVIFrameCaptionButton* CZUVIDlgImpl::FindCaptionButton(UINT nHit) const
{
    for (const auto& pButton : m_captionButtons)
    {
        if (pButton->GetHit() == nHit)
            return pButton.get();
    }
    return nullptr;
}

// --- non-client messages ----------------------------------------------------------------------------

BOOL CZUVIDlgImpl::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp)
{
    if (lpncsp == nullptr || !IsOwnerDrawCaption())
        return FALSE;
    // Only the top is moved here: a window top of 100 with a caption of 23 becomes 123. For a
    // normal window the FALSE answer lets HandleNcCalcSize run the default handling on the changed
    // rectangle, which takes off the remaining frame. A maximised window answers TRUE and skips
    // that, so its client area fills everything below the caption.
    lpncsp->rgrc[0].top += GetCaptionHeight();
    return (m_owner.GetStyle() & WS_MAXIMIZE) != 0;
}

CPoint CZUVIDlgImpl::ScreenToWindowPoint(CPoint ptScreen)
{
    CRect rectWindow;
    m_owner.GetWindowRect(rectWindow);
    return ptScreen - rectWindow.TopLeft();
}

// Zero means undecided, and HandleNcHitTest then asks the default handling. The order sets the
// priority: size grip, dragging by the client area, caption buttons, then the caption itself.
UINT CZUVIDlgImpl::OnNcHitTest(CPoint ptScreen)
{
    if (!HasOwnerWindow())
        return 0;
    const BOOL bNormal = !m_owner.IsIconic() && !m_owner.IsZoomed();
    // The grip drawn in the client corner sizes the window as the frame's corner does.
    if (!m_rectSizeGrip.IsRectEmpty() && bNormal)
    {
        CPoint ptClient = ptScreen;
        m_owner.ScreenToClient(&ptClient);
        // In a right-to-left window the client coordinates are mirrored, so the grip appears at
        // the bottom left of the screen and must size from that corner.
        if (m_rectSizeGrip.PtInRect(ptClient))
            return (m_owner.GetExStyle() & WS_EX_LAYOUTRTL) != 0 ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
    }
    if (m_bClientAreaDragging && bNormal && (m_owner.GetStyle() & WS_CHILD) == 0)
    {
        CPoint ptClient = ptScreen;
        m_owner.ScreenToClient(&ptClient);
        CRect client;
        m_owner.GetClientRect(client);
        CString text, description;
        BOOL bClickable = FALSE;
        // Answering HTCAPTION lets the system move the window. WindowFromPoint rules out points
        // over child controls, and the tip test rules out information icons, which otherwise would
        // never receive their clicks.
        if (client.PtInRect(ptClient) && ::WindowFromPoint(ptScreen) == m_owner.GetSafeHwnd() &&
            HitTestInfoTip(ptClient, text, description, bClickable) == nullptr)
            return HTCAPTION;
    }
    if (!IsOwnerDrawCaption())
        return 0;
    const CPoint point = ScreenToWindowPoint(ptScreen);
    // Tested before the caption, because the buttons lie inside its rectangle and would otherwise
    // be reported as HTCAPTION.
    for (const auto& pButton : m_captionButtons)
    {
        if (pButton->GetRect().PtInRect(point))
            return pButton->GetHit();
    }
    const CRect caption = GetCaptionRect();
    if (!caption.PtInRect(point))
        return 0;
    if ((m_owner.GetStyle() & WS_SYSMENU) == 0 || (m_owner.GetExStyle() & WS_EX_TOOLWINDOW) != 0)
        return HTCAPTION;
    // The leftmost strip, as wide as a small icon plus 2, opens the system menu. With a caption
    // starting at 8 and an icon 16 wide, x below 26 gives HTSYSMENU.
    return point.x < caption.left + ::GetSystemMetrics(SM_CXSMICON) + 2 ? HTSYSMENU : HTCAPTION;
}

BOOL CZUVIDlgImpl::OnNcPaint()
{
    // FALSE means nothing was painted here.
    if (ZUVIGlobalData.refreshingMetrics || !IsOwnerDrawCaption())
        return FALSE;
    CZUVIFrameCaptionButton* pButton = nullptr;
    // Finds the button that RepaintCaptionButton asked for by comparing rectangles. When
    // m_rectRedraw is empty no button matches, and the theme is given a null button and an empty
    // rectangle.
    for (const auto& pCandidate : m_captionButtons)
    {
        if (!m_rectRedraw.IsRectEmpty() && pCandidate->GetRect() == m_rectRedraw)
            pButton = pCandidate.get();
    }
    return CZUVIVisualManager::GetCurrentManager()->OnNcPaint(&m_owner, pButton, m_rectRedraw);
}

// --- bands of the client area continued into the frame ------------------------------------------------

CRect CZUVIDlgImpl::ClientRectInWindow() const
{
    // Gives the client area relative to the window's corner, to match a window DC. For a window at
    // (100, 100) whose client area starts at screen point (108, 131), the result starts at (8,
    // 31).
    CRect rectWindow;
    m_owner.GetWindowRect(rectWindow);
    CRect rectClient;
    m_owner.GetClientRect(rectClient);
    m_owner.ClientToScreen(rectClient);
    rectClient.OffsetRect(-rectWindow.TopLeft());
    return rectClient;
}

BOOL CZUVIDlgImpl::CanDrawNcArea(const CRect& rectBand, int nKind)
{
    if (rectBand.IsRectEmpty() || !IsOwnerDrawCaption() || !m_bVisualManagerStyle || ZUVIGlobalData.bitsPerPixel <= 8 ||
        ZUVIGlobalData.IsHighContrastMode())
        return FALSE;
    // Only tiles continue into the frame; an image in a corner stays in the client area.
    return nKind != NcAreaBackground || !HasBackgroundImage() || m_nBackgroundLocation == 0;
}

BOOL CZUVIDlgImpl::DrawNcArea(CRect rectBand, int nKind)
{
    if (!CanDrawNcArea(rectBand, nKind))
        return FALSE;
    const CSize inset = CZUVIVisualManager::GetCurrentManager()->GetNcFrameInset(&m_owner);
    if (inset.cx <= 0 || inset.cy <= 0)
        return FALSE;
    CRect client;
    m_owner.GetClientRect(client);
    // The band must touch the client's top or bottom edge exactly; one lying between them has no
    // frame to continue into. A band that touches both counts as a header.
    const BOOL bHeader = rectBand.top == client.top;
    if (!bHeader && rectBand.bottom != client.bottom)
        return FALSE;

    CRect rectWindow;
    m_owner.GetWindowRect(rectWindow);
    const CRect rectClient = ClientRectInWindow();
    rectBand.OffsetRect(rectClient.TopLeft());
    // Widens the band to the frame's inner edge on both sides. In a window of 400 by 300 with an
    // inset of 1 and the client at (8, 31, 392, 292), a footer from 252 to 292 becomes (1, 252,
    // 399, 299), leaving strips at the left, right and bottom once the client is cut out. A header
    // reaches upwards only when there is no caption above it.
    CRect rect(inset.cx, rectBand.top, rectWindow.Width() - inset.cx, rectBand.bottom);
    if (bHeader && !m_bHadCaption)
        rect.top = inset.cy;
    if (!bHeader || nKind == NcAreaBackground)
        rect.bottom = rectWindow.Height() - inset.cy;
    if (rect.IsRectEmpty())
        return FALSE;

    // A window DC also covers the frame. Cutting out the client area keeps the controls and the
    // client's own painting untouched, although the theme is handed the whole rectangle.
    CWindowDC dc(&m_owner);
    dc.IntersectClipRect(rect);
    dc.ExcludeClipRect(rectClient);
    DrawNcBand(dc, rect, rectClient, nKind);
    return TRUE;
}

void CZUVIDlgImpl::DrawNcBand(CDC& dc, const CRect& rect, const CRect& rectClient, int nKind)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    switch (nKind)
    {
    case NcAreaCustom:
        // Sent, not posted: the DC and the rectangle belong to the caller and are gone once the
        // drawing is over.
        m_owner.SendMessage(RUVO_ONDRAWNCSPECIALAREA, WPARAM(dc.GetSafeHdc()), LPARAM(&rect));
        break;
    case NcAreaHeader:
        // An owner that is not a CDialog, such as a property sheet, is passed to the theme as
        // null.
        pTheme->OnDrawDialogHeader(&dc, DYNAMIC_DOWNCAST(CDialog, &m_owner), rect);
        break;
    case NcAreaFooter:
        pTheme->OnDrawDialogFooter(&dc, DYNAMIC_DOWNCAST(CDialog, &m_owner), rect);
        break;
    default:
        // The frame's tiles start at its corner; the client's continue them.
        m_ptBackgroundOffset = CPoint(0, 0);
        DrawBackgroundImage(&dc, rect);
        // Stays set after this call for later painting. With the frame part starting at (1, 31)
        // and the client at (8, 31) it becomes (-7, 0).
        m_ptBackgroundOffset = rect.TopLeft() - rectClient.TopLeft();
        break;
    }
}

void CZUVIDlgImpl::OnNcActivate(BOOL& bActive)
{
    if (!HasOwnerWindow())
        return;
    // The flag is cleared while the theme is told and the frame is redrawn, so that both follow
    // bActive alone, and put back afterwards.
    const BOOL bStayActive = (m_owner.m_nFlags & WF_STAYACTIVE) != 0;
    m_owner.m_nFlags &= ~WF_STAYACTIVE;
    // Changes the caller's variable too: a disabled window counts as inactive whatever was asked.
    if (!m_owner.IsWindowEnabled())
        bActive = FALSE;
    if (IsOwnerDrawCaption())
    {
        CZUVIVisualManager::GetCurrentManager()->OnNcActivate(&m_owner, bActive);
        m_owner.RedrawWindow(nullptr, nullptr,
                             RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW |
                                 (m_owner.IsZoomed() ? RDW_ERASE : RDW_NOCHILDREN));
    }
    if (bStayActive)
        m_owner.m_nFlags |= WF_STAYACTIVE;
    // Must come after WF_STAYACTIVE has been put back, since UpdateShadow reads it.
    UpdateShadow(bActive);
}

void CZUVIDlgImpl::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    if (m_bStyleChanging || lpwndpos == nullptr || !IsOwnerDrawCaption())
        return;
    // The region depends on the window's size, so a plain move needs no new one.
    if ((lpwndpos->flags & SWP_FRAMECHANGED) == 0 && (lpwndpos->flags & SWP_NOSIZE) != 0)
        return;
    // Setting a window region makes the system send WM_WINDOWPOSCHANGED again. The flag turns that
    // nested call away at the first check instead of letting it recurse.
    const CZUVIScopedValue changing(m_bStyleChanging, TRUE);
    CRect rectWindow;
    m_owner.GetWindowRect(rectWindow);
    m_bWindowRgn =
        CZUVIVisualManager::GetCurrentManager()->OnSetWindowRegion(&m_owner, rectWindow.Width(), rectWindow.Height());
}

// --- caption-button tracking ------------------------------------------------------------------------

void CZUVIDlgImpl::OnNcMouseMove(UINT, CPoint ptScreen)
{
    if (IsOwnerDrawCaption())
        TrackCaptionButtons(ptScreen);
}

void CZUVIDlgImpl::OnMouseMove(CPoint ptClient)
{
    // Moves over the caption arrive here as client messages while TrackCaptionButtons holds the
    // capture, so they are converted to screen coordinates and take the same path as non-client
    // moves.
    if (!IsOwnerDrawCaption())
        return;
    m_owner.ClientToScreen(&ptClient);
    TrackCaptionButtons(ptClient);
}

void CZUVIDlgImpl::TrackCaptionButtons(CPoint ptScreen)
{
    // An open popup menu freezes the highlighting, except in customize mode.
    if (CZUVIPopupMenu::GetCurrentMenu() != nullptr && !CZUVIToolBar::IsCustomizeMode())
        return;
    CZUVIFrameCaptionButton* pHot = FindCaptionButton(OnNcHitTest(ptScreen));
    if (pHot != nullptr && !pHot->m_bEnabled)
        pHot = nullptr;
    const UINT nHot = pHot != nullptr ? pHot->GetHit() : 0;
    if (nHot == m_nHotCaptionButton)
        return;
    // The old button has to be looked up before its code is overwritten in the next line.
    CZUVIFrameCaptionButton* pOld = FindCaptionButton(m_nHotCaptionButton);
    m_nHotCaptionButton = nHot;
    if (pHot != nullptr)
    {
        pHot->SetHighlighted(TRUE);
        RepaintCaptionButton(pHot);
    }
    if (pOld != nullptr)
    {
        pOld->SetHighlighted(FALSE);
        RepaintCaptionButton(pOld);
    }
    // The capture is taken while a button is hot, so that the pointer is still followed when it
    // leaves the window and the highlight can be removed. During a press it is left alone, because
    // the button-up must arrive here wherever the mouse is released.
    if (m_nPressedCaptionButton == 0)
    {
        if (pHot != nullptr)
            m_owner.SetCapture();
        else if (::GetCapture() == m_owner.GetSafeHwnd())
            ::ReleaseCapture();
    }
}

void CZUVIDlgImpl::OnLButtonDown(CPoint)
{
    // The hot button decides, not the point: the capture held since the button became hot brings
    // the press here as a client message.
    CZUVIFrameCaptionButton* pHot = FindCaptionButton(m_nHotCaptionButton);
    if (pHot == nullptr)
        return;
    m_nPressedCaptionButton = m_nHotCaptionButton;
    pHot->SetPressed(TRUE);
    RepaintCaptionButton(pHot);
}

void CZUVIDlgImpl::OnLButtonUp(CPoint ptClient)
{
    if (OnInfoTipClick(ptClient))
        return;
    if (!IsOwnerDrawCaption())
        return;
    const UINT nPressed = m_nPressedCaptionButton;
    switch (nPressed)
    {
    case kHitClose:
    case kHitMaximize:
    case kHitMinimize:
    case kHitHelp:
        break;
    default:
        return;
    }
    // Has to be read before StopCaptionButtonsTracking clears both codes. Releasing away from the
    // pressed button, for instance pressed 26 and hot 0, cancels the command.
    const BOOL bWasHot = nPressed == m_nHotCaptionButton;
    StopCaptionButtonsTracking();
    if (!bWasHot)
        return;
    UINT nCommand = SC_CLOSE;
    // Maximize and Minimize toggle: pressing Maximize in a maximised window gives SC_RESTORE.
    if (nPressed == kHitMaximize)
        nCommand = (m_owner.GetStyle() & WS_MAXIMIZE) != 0 ? SC_RESTORE : SC_MAXIMIZE;
    else if (nPressed == kHitMinimize)
        nCommand = m_owner.IsIconic() ? SC_RESTORE : SC_MINIMIZE;
    else if (nPressed == kHitHelp)
        nCommand = SC_CONTEXTHELP;
    // Posted so that the current mouse message is finished first; SC_CLOSE may destroy the window,
    // and HandleLButtonUp still uses it after this returns.
    m_owner.PostMessage(WM_SYSCOMMAND, nCommand);
}

void CZUVIDlgImpl::StopCaptionButtonsTracking()
{
    // Both buttons are found before their codes are cleared. They are often the same one, which is
    // then reset and repainted twice; either may be null.
    CZUVIFrameCaptionButton* pPressed = FindCaptionButton(m_nPressedCaptionButton);
    CZUVIFrameCaptionButton* pHot = FindCaptionButton(m_nHotCaptionButton);
    m_nPressedCaptionButton = 0;
    m_nHotCaptionButton = 0;
    if (::GetCapture() == m_owner.GetSafeHwnd())
        ::ReleaseCapture();
    for (CZUVIFrameCaptionButton* pButton : {pPressed, pHot})
    {
        if (pButton == nullptr)
            continue;
        pButton->SetPressed(FALSE);
        pButton->SetHighlighted(FALSE);
        RepaintCaptionButton(pButton);
    }
}

void CZUVIDlgImpl::RepaintCaptionButton(CZUVIFrameCaptionButton* pButton)
{
    // OnNcPaint picks the single button by this rectangle, so it must be set around the
    // synchronous WM_NCPAINT and emptied straight after, or the next full frame paint would be
    // taken for a button repaint.
    m_rectRedraw = pButton->GetRect();
    m_owner.SendMessage(WM_NCPAINT, 0, 0);
    m_rectRedraw.SetRectEmpty();
    m_owner.UpdateWindow();
}

// --- drop shadow ------------------------------------------------------------------------------------

void CZUVIDlgImpl::UpdateShadow(BOOL bActive)
{
    if (m_pShadowManager == nullptr || !HasOwnerWindow())
        return;
    const BOOL bStayActive = (m_owner.m_nFlags & WF_STAYACTIVE) != 0;
    // A disabled window shows no shadow, even when it is active or flagged to stay active.
    m_pShadowManager->Show((bActive || bStayActive) && m_owner.IsWindowEnabled());
}

void CZUVIDlgImpl::OnSysCommand(UINT nID)
{
    // The system uses the low four bits of the command itself, so they are masked off: 0xF022
    // becomes 0xF020, which is SC_MINIMIZE.
    if ((nID & 0xFFF0) == SC_MINIMIZE && m_pShadowManager != nullptr)
        m_pShadowManager->UpdateActiveState(FALSE);
}

// --- whole handlers of the owner's messages ------------------------------------------------------------

void CZUVIDlgImpl::HandleActivate(UINT nState, CWnd* pWndOther)
{
    m_owner.Default();
    OnActivate(nState, pWndOther);
}

void CZUVIDlgImpl::HandleEnable(BOOL bEnable)
{
    m_owner.Default();
    // Enabling and disabling are shown as activation and deactivation: a window disabled behind a
    // modal dialog gets the inactive caption and loses its shadow.
    OnNcActivate(bEnable);
}

LRESULT CZUVIDlgImpl::HandleNcHitTest(CPoint ptScreen)
{
    const UINT nHit = OnNcHitTest(ptScreen);
    return nHit != 0 ? LRESULT(nHit) : m_owner.Default();
}

void CZUVIDlgImpl::HandleNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    if (!OnNcCalcSize(bCalcValidRects, lpncsp))
        m_owner.Default();
}

void CZUVIDlgImpl::HandleNcMouseMove(UINT nHitTest, CPoint ptScreen)
{
    OnNcMouseMove(nHitTest, ptScreen);
    m_owner.Default();
}

void CZUVIDlgImpl::HandleMouseMove(CPoint ptClient)
{
    OnMouseMove(ptClient);
    m_owner.Default();
}

void CZUVIDlgImpl::HandleLButtonUp(CPoint ptClient)
{
    OnLButtonUp(ptClient);
    m_owner.Default();
}

void CZUVIDlgImpl::HandleSysCommand(UINT nID)
{
    OnSysCommand(nID);
    m_owner.Default();
}

void CZUVIDlgImpl::HandleWindowPosChanged(WINDOWPOS* lpwndpos)
{
    // Plain size changes are left out here; FollowSizeWithFrame brings the frame up to date for
    // them.
    if ((lpwndpos->flags & SWP_FRAMECHANGED) != 0)
        OnWindowPosChanged(lpwndpos);
    m_owner.Default();
    // Comes after the default handling, which sends WM_SIZE and WM_MOVE, so the shadows follow the
    // final position.
    if (m_pShadowManager != nullptr)
        m_pShadowManager->RepositionShadows();
}

void CZUVIDlgImpl::HandleGetMinMaxInfo(MINMAXINFO* pMMI)
{
    OnGetMinMaxInfo(pMMI);
    m_owner.Default();
}

// Only the main window refreshes the library-wide colours and metrics.
void CZUVIDlgImpl::HandleSysColorChange()
{
    m_owner.Default();
    if (AfxGetMainWnd() != &m_owner)
        return;
    ZUVIGlobalData.RefreshSystemColors();
    CZUVIVisualManager::GetCurrentManager()->OnUpdateSystemColors();
}

void CZUVIDlgImpl::HandleSettingChange(LPCTSTR lpszSection)
{
    m_owner.Default();
    if (AfxGetMainWnd() != &m_owner)
        return;
    ZUVIGlobalData.RefreshSystemMetrics();
    ZUVIGlobalData.HandleSettingChange(lpszSection);
}

// The system's own caption drawing would paint over the owner-drawn one.
LRESULT CZUVIDlgImpl::HandleUndocumentedNcDraw()
{
    return IsOwnerDrawCaption() ? 0 : m_owner.Default();
}

void CZUVIDlgImpl::FollowSizeWithFrame()
{
    if (!IsOwnerDrawCaption())
        return;
    // A size message carries no WINDOWPOS, so one is made up with just SWP_FRAMECHANGED, the flag
    // that gets past the early return in OnWindowPosChanged.
    WINDOWPOS pos{};
    pos.hwnd = m_owner.GetSafeHwnd();
    pos.flags = SWP_FRAMECHANGED;
    OnWindowPosChanged(&pos);
    // Posted, so the caption is updated after the current size change has been handled, not in the
    // middle of it.
    m_owner.PostMessage(RUVO_ONUPDATECAPTION, 1, 0);
}
