// The floating frame's non-client area: caption metrics, borders, hit testing, caption buttons with
// their hot tracking, press and release, tooltips and the caption menu of a floating toolbar.
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"
#include "uilib/docking/panes/ZUVICaptionButton.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

namespace mini_frame_caption
{
// ArrangeCaptionButtons leaves this many pixels between neighbouring buttons as it places them
// from right to left.
constexpr int kButtonGap = 4;
constexpr int kTextPadding = 2;
constexpr LRESULT kHitNowhere = HTNOWHERE;

CSize CaptionButtonSize()
{
    return CZUVICaptionButton::GetSize();
}

// The menu button has two texts because a click on it opens toolbar options in one kind of frame
// and the pane's context menu in the other. Zero means the code has no text in the resources.
UINT TooltipTextId(UINT nHit, BOOL bHoldsToolbar)
{
    switch (nHit)
    {
    case CZUVIMiniFrameWnd::HitClose:
        return IDS_ZUVI_CLOSE;
    case CZUVIMiniFrameWnd::HitPin:
    case CZUVIMiniFrameWnd::HitAutoHide:
        return IDS_ZUVI_AUTOHIDE;
    case CZUVIMiniFrameWnd::HitMenu:
        return bHoldsToolbar ? IDS_ZUVI_TOOLBAR_OPTIONS : IDS_ZUVI_WINDOW_POSITION;
    default:
        return 0;
    }
}

CString TooltipText(UINT nHit, BOOL bHoldsToolbar)
{
    // Maximize and restore use literal texts, so they are answered before the resource lookup. A
    // code that has neither kind of text yields an empty string, which OnNeedTipText takes as no
    // tip.
    if (nHit == CZUVIMiniFrameWnd::HitMaximize)
        return L"Maximize";
    if (nHit == CZUVIMiniFrameWnd::HitRestore)
        return L"Restore Down";
    CString strText;
    if (const UINT nId = TooltipTextId(nHit, bHoldsToolbar); nId != 0)
    {
        CZUVILocalResource localResource;
        strText.LoadString(nId);
    }
    return strText;
}
}  // namespace mini_frame_caption

// Starts from the theme's or the system's base height, adds the theme's extra and then raises the
// result to the button height so that a button fits. A base of 17 with an extra of 2 gives 19;
// with buttons 22 high it becomes 22, and the smallest track size is then 37 by 37.
void CZUVIMiniFrameWnd::UpdateCaptionMetrics()
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    m_nCaptionHeight = pTheme->IsModernCaptionStyle() ? ZUVIGlobalData.textHeight : ::GetSystemMetrics(SM_CYSMCAPTION);
    m_nCaptionHeight += pTheme->GetCaptionButtonExtraSize().cy;
    m_nCaptionHeight = std::max<int>(m_nCaptionHeight, mini_frame_caption::CaptionButtonSize().cy);
    m_sizeMinTrack = CSize(m_nCaptionHeight + 15, m_nCaptionHeight + 15);
}

// The result is relative to the window's top left corner, so a caller comparing it with a screen
// point must offset it first, as OnContextMenu does. A maximized frame has no borders. With
// borders of 4, a window 200 wide and a caption of 20, the rectangle runs from (4, 4) to (196,
// 24).
void CZUVIMiniFrameWnd::GetCaptionRect(CRect& rectCaption) const
{
    CRect rectBorder;
    if (!IsMaximized())
        CalcBorderSize(rectBorder);
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    rectCaption.SetRect(rectBorder.left, rectBorder.top, rectWindow.Width() - rectBorder.right,
                        rectBorder.top + GetCaptionHeight());
}

void CZUVIMiniFrameWnd::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp)
{
    CRect rectBorder;
    if (!IsMaximized())
        CalcBorderSize(rectBorder);
    // The first rectangle arrives as the proposed window and leaves as the client area. It sits at
    // the start of the data in both forms of the message, so the BOOL parameter is not needed.
    RECT& rect = lpncsp->rgrc[0];
    if (GetSharedSetting())
    {
        if ((GetStyle() & WS_CAPTION) == WS_CAPTION)
            rect.top += ::GetSystemMetrics((GetExStyle() & WS_EX_TOOLWINDOW) != 0 ? SM_CYSMCAPTION : SM_CYCAPTION);
        const CSize sizeFrame = ZUVIGlobalUtils.CalcFrameBorderSize(GetStyle());
        ::InflateRect(&rect, sizeFrame.cx, sizeFrame.cy);
    }
    // These insets must match those in GetCaptionRect and HitTestCaption. If they drift apart, the
    // caption is painted or hit in a place the client area already covers.
    rect.top += GetCaptionHeight() + rectBorder.top;
    rect.left += rectBorder.left;
    rect.right -= rectBorder.right;
    rect.bottom -= rectBorder.bottom;
}

// --- caption buttons ---

void CZUVIMiniFrameWnd::RemoveAllCaptionButtons()
{
    // The frame owns its buttons, so they are deleted before the list is cleared. A pointer
    // obtained earlier from FindCaptionButton is dangling after this call.
    m_dwCaptionButtons = 0;
    for (CZUVICaptionButton* pButton : m_captionButtons)
        delete pButton;
    m_captionButtons.clear();
    // Hot and pressed buttons are remembered as hit codes with zero for none. They are reset here
    // because the buttons they refer to are gone.
    m_nHotButton = m_nPressedButton = 0;
}

void CZUVIMiniFrameWnd::AddCaptionButton(UINT nHit)
{
    // A hit code occurs once in the list, so a lookup by code is unambiguous. Adding the same code
    // again is ignored.
    if (FindCaptionButton(nHit) != nullptr)
        return;
    auto* pButton = new CZUVICaptionButton(nHit, 0);
    pButton->m_bMiniFrameButton = TRUE;
    m_captionButtons.push_back(pButton);
}

// Returns nullptr when no button carries the code. Callers depend on this when they pass a hot or
// pressed code that may be zero.
CZUVICaptionButton* CZUVIMiniFrameWnd::FindCaptionButton(UINT nHit) const
{
    const auto found = std::find_if(m_captionButtons.begin(), m_captionButtons.end(),
                                    [nHit](const CZUVICaptionButton* pButton) { return pButton->GetHit() == nHit; });
    return found != m_captionButtons.end() ? *found : nullptr;
}

// Rebuilds the whole set from the flags. The order of the additions below is also the order on
// screen from the right edge inwards, so the close button, when present, is the rightmost.
void CZUVIMiniFrameWnd::ReplaceCaptionButtons(DWORD dwFlags)
{
    RemoveAllCaptionButtons();
    if (m_bHoldsToolbar || !CanBeMaximized())
        dwFlags &= ~ButtonMaximize;
    // For a pane the caller's menu flag is overridden in both directions by IsMenuButtonAllowed.
    // For a toolbar it is kept as passed.
    if (!m_bHoldsToolbar)
        dwFlags = IsMenuButtonAllowed() ? dwFlags | ButtonMenu : dwFlags & ~ButtonMenu;

    const auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, GetBar());
    // The close button also needs a bar that agrees to be closed. If it is left out for that
    // reason, the flag still stays in the stored set.
    if ((dwFlags & ButtonClose) != 0 && pBar != nullptr && pBar->CanBeClosed())
        AddCaptionButton(HitClose);
    if ((dwFlags & ButtonMaximize) != 0)
        AddCaptionButton(HitMaximize);
    if ((dwFlags & ButtonPin) != 0)
        AddCaptionButton(HitPin);
    if ((dwFlags & ButtonAutoHide) != 0)
        AddCaptionButton(HitAutoHide);
    if ((dwFlags & ButtonMenu) != 0)
        AddCaptionButton(HitMenu);

    // Stored after RemoveAllCaptionButtons, which zeroes this field. What is kept are the filtered
    // flags, not those passed in.
    m_dwCaptionButtons = dwFlags;
    // The tooltip tools must exist before the buttons are arranged, because ArrangeCaptionButtons
    // ends by giving each tool the rectangle of its button.
    UpdateTooltips(FALSE);
    ArrangeCaptionButtons();
    if (m_hWnd != nullptr)
        SendMessage(WM_NCPAINT);
}

// Places buttons from the right edge in list order. With a caption from 4 to 196, buttons 16 wide
// and a gap of 4, the left edges are 180, 160 and 140. Nothing happens until the window exists,
// since the caption rectangle comes from it.
void CZUVIMiniFrameWnd::ArrangeCaptionButtons()
{
    if (m_hWnd == nullptr)
        return;
    CRect rectCaption;
    GetCaptionRect(rectCaption);
    const CSize sizeButton = mini_frame_caption::CaptionButtonSize();
    const int nTop = rectCaption.top + (GetCaptionHeight() - sizeButton.cy) / 2;
    int nRightEdge = rectCaption.right;
    for (CZUVICaptionButton* pButton : m_captionButtons)
    {
        // A hidden button takes no room, so the next visible one moves into its place.
        if (pButton->m_bHidden)
            continue;
        // In a caption too narrow for the whole row, the remaining buttons stop at the left edge
        // and overlap there instead of leaving the caption.
        const int nLeft = std::max<int>(rectCaption.left, nRightEdge - sizeButton.cx);
        pButton->SetPosition(CPoint(nLeft, nTop));
        nRightEdge = nLeft - mini_frame_caption::kButtonGap;
    }
    UpdateTooltipRects();
}

// Adds up the button widths alone; the gaps between the buttons are not part of the result.
int CZUVIMiniFrameWnd::GetCaptionButtonsWidth() const
{
    int nWidth = 0;
    for (const CZUVICaptionButton* pButton : m_captionButtons)
        nWidth += pButton->GetRect().Width();
    return nWidth;
}

// Takes a screen point and returns the first button in list order that contains it, enabled or
// not. Callers that care about the enabled state check it themselves, as OnPressCaptionButton
// does.
CZUVICaptionButton* CZUVIMiniFrameWnd::CaptionButtonFromPoint(CPoint ptScreen) const
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    // Button rectangles count from the window's left edge, so for a mirrored window the point is
    // reflected first. In a window from 100 to 300, a point at 280 is tested as 120.
    if ((GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        ptScreen.x = rectWindow.left + rectWindow.right - ptScreen.x;
    for (CZUVICaptionButton* pButton : m_captionButtons)
    {
        CRect rectButton = pButton->GetRect();
        rectButton.OffsetRect(rectWindow.TopLeft());
        if (rectButton.PtInRect(ptScreen))
            return pButton;
    }
    return nullptr;
}

void CZUVIMiniFrameWnd::RedrawCaptionButton(CZUVICaptionButton* pButton)
{
    if (pButton == nullptr || m_hWnd == nullptr)
        return;
    // This rectangle is how OnNcPaint learns that just one button needs painting. SendMessage
    // returns after the painting is done, and the rectangle must be emptied then, or later paints
    // of the whole frame would be clipped to this button.
    m_rectButtonRedraw = pButton->GetRect();
    SendMessage(WM_NCPAINT);
    m_rectButtonRedraw.SetRectEmpty();
    UpdateWindow();
}

// --- hit testing ---

LRESULT CZUVIMiniFrameWnd::HitTestCaption(CPoint ptScreen, BOOL bDetectCaption)
{
    // During toolbar customization a frame that holds no toolbar answers nowhere for every point,
    // so it does not react to the mouse.
    if (CZUVIToolBar::IsCustomizeMode() && !m_bHoldsToolbar)
        return mini_frame_caption::kHitNowhere;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (!rectWindow.PtInRect(ptScreen))
        return mini_frame_caption::kHitNowhere;
    CRect rectClient;
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    if (rectClient.PtInRect(ptScreen))
        return HTCLIENT;

    CRect rectBorder;
    const BOOL bBorders = !IsMaximized();
    if (bBorders)
        CalcBorderSize(rectBorder);
    const CRect rectCaption(rectWindow.left + rectBorder.left, rectWindow.top + rectBorder.top,
                            rectWindow.right - rectBorder.right, rectWindow.top + rectBorder.top + GetCaptionHeight());
    if (rectCaption.PtInRect(ptScreen))
    {
        // Callers that ask for it get the whole strip as caption. Otherwise the empty part of the
        // caption answers as client area, so a press there arrives in OnLButtonDown and starts the
        // frame's own drag instead of the system's move loop.
        if (bDetectCaption)
            return HTCAPTION;
        const CZUVICaptionButton* pButton = CaptionButtonFromPoint(ptScreen);
        return pButton != nullptr ? LRESULT(pButton->GetHit()) : HTCLIENT;
    }
    // A maximized frame has no borders, so there are no sizing zones to test.
    if (!bBorders)
        return CWnd::OnNcHitTest(ptScreen);

    const CRect& w = rectWindow;
    const CRect& b = rectBorder;
    struct Zone
    {
        LRESULT nHit;
        CRect rect;
    };
    if (m_bHoldsToolbar)
    {
        // A toolbar frame has no diagonal zones, and the order of the list settles its corners.
        // Both top corners answer as top, the bottom left corner as left and the bottom right
        // corner as bottom.
        const Zone edges[] = {{HTTOP, CRect(w.left, w.top, w.right, w.top + b.top)},
                              {HTLEFT, CRect(w.left, w.top, w.left + b.left, w.bottom)},
                              {HTBOTTOM, CRect(w.left, w.bottom - b.bottom, w.right, w.bottom)},
                              {HTRIGHT, CRect(w.right - b.right, w.top, w.right, w.bottom)}};
        for (const Zone& zone : edges)
            if (zone.rect.PtInRect(ptScreen))
                return zone.nHit;
        return CWnd::OnNcHitTest(ptScreen);
    }
    // Corner zones are half a cursor in size, which makes them easier to grab than the thin
    // border. With a 32-pixel cursor and a window 200 wide, the top zone runs from 16 to 184 and
    // the corners take the rest. Points in the client area and the caption were answered above, so
    // the zones do not take them over.
    const int cx = ::GetSystemMetrics(SM_CXCURSOR) / 2;
    const int cy = ::GetSystemMetrics(SM_CYCURSOR) / 2;
    const Zone zones[] = {{HTTOPLEFT, CRect(w.left, w.top, w.left + cx, w.top + cy)},
                          {HTTOP, CRect(w.left + cx, w.top, w.right - cx, w.top + b.top)},
                          {HTTOPRIGHT, CRect(w.right - cx, w.top, w.right, w.top + cy)},
                          {HTRIGHT, CRect(w.right - b.right, w.top + cy, w.right, w.bottom - cy)},
                          {HTBOTTOMRIGHT, CRect(w.right - cx, w.bottom - cy, w.right, w.bottom)},
                          {HTBOTTOM, CRect(w.left + cx, w.bottom - b.bottom, w.right - cx, w.bottom)},
                          {HTBOTTOMLEFT, CRect(w.left, w.bottom - cy, w.left + cx, w.bottom)},
                          {HTLEFT, CRect(w.left, w.top + cy, w.left + b.left, w.bottom - cy)}};
    for (const Zone& zone : zones)
        if (zone.rect.PtInRect(ptScreen))
            return zone.nHit;
    return CWnd::OnNcHitTest(ptScreen);
}

LRESULT CZUVIMiniFrameWnd::OnNcHitTest(CPoint point)
{
    return HitTestCaption(point, FALSE);
}

// Edges and corners get the matching sizing arrow, and TRUE ends cursor processing so that the
// arrow is not replaced. Other codes are left to the base class.
BOOL CZUVIMiniFrameWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    LPCTSTR lpszCursor = nullptr;
    switch (nHitTest)
    {
    case HTLEFT:
    case HTRIGHT:
        lpszCursor = IDC_SIZEWE;
        break;
    case HTTOP:
    case HTBOTTOM:
        lpszCursor = IDC_SIZENS;
        break;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
        lpszCursor = IDC_SIZENWSE;
        break;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        lpszCursor = IDC_SIZENESW;
        break;
    default:
        return CWnd::OnSetCursor(pWnd, nHitTest, message);
    }
    ::SetCursor(::LoadCursorW(nullptr, lpszCursor));
    return TRUE;
}

// --- painting ---

void CZUVIMiniFrameWnd::OnNcPaint()
{
    // A frame without a dock manager paints nothing here, and the default processing is skipped as
    // well.
    if (FindDockManager() == nullptr)
        return;
    CWindowDC dcWindow(this);
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CRect rectClient;
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    // A window DC has its origin at the window's top left corner, so the client rectangle is
    // shifted to match. Excluding it keeps the frame's painting off the client area.
    rectClient.OffsetRect(-rectWindow.TopLeft());
    dcWindow.ExcludeClipRect(rectClient);
    // Set for the duration of RedrawCaptionButton; when it is empty, the whole non-client area is
    // painted.
    if (!m_rectButtonRedraw.IsRectEmpty())
        dcWindow.IntersectClipRect(m_rectButtonRedraw);
    {
        CZUVIMemDC memDC(dcWindow, CRect(CPoint(0, 0), rectWindow.Size()));
        PaintNonClient(memDC.GetDC());
    }
    if (!GetSharedSetting())
        Default();
}

// The order matters: the border pass fills the whole window rectangle for a toolbar frame, so the
// caption, its text and the buttons have to follow it.
void CZUVIMiniFrameWnd::PaintNonClient(CDC& dc)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    DrawFrameBorder(&dc);

    CRect rectCaption;
    GetCaptionRect(rectCaption);
    // A frame holding a toolbar is drawn as inactive even while it is the active one.
    const BOOL bActive = m_bActive && !m_bHoldsToolbar;
    const COLORREF clrText = pTheme->OnFillMiniFrameCaption(&dc, rectCaption, this, bActive);

    CFont* pFont = &ZUVIGlobalData.smallFont;
    if (pTheme->IsModernCaptionStyle())
        pFont = &ZUVIGlobalData.boldFont;
    else if (pTheme->IsMiniFrameDefaultCaptionFont(this))
        pFont = &ZUVIGlobalData.regularFont;
    CString strCaption;
    GetBarCaption(strCaption);
    if (pTheme->IsUpperCaseCaptions())
        strCaption.MakeUpper();
    {
        // The selectors live in this block, so they are gone before the buttons are drawn.
        CZUVIBkModeSelector bkMode(dc, TRANSPARENT);
        CZUVITextColorSelector textColor(dc, clrText);
        CZUVIObjectSelector font(dc, pFont);
        pTheme->OnDrawPaneCaptionText(&dc, DYNAMIC_DOWNCAST(CZUVIDockingControlBar, GetSingleBar()), bActive,
                                      strCaption, CaptionTextRect(rectCaption));
    }
    DrawCaptionButtons(&dc);
}

// The text ends at the leftmost visible button and is then padded on both sides. With a caption
// from 4 to 196 and buttons starting at 180 and 160, the text runs from 6 to 158.
CRect CZUVIMiniFrameWnd::CaptionTextRect(const CRect& rectCaption) const
{
    CRect rectText = rectCaption;
    for (const CZUVICaptionButton* pButton : m_captionButtons)
    {
        if (!pButton->m_bHidden)
            rectText.right = std::min<int>(rectText.right, pButton->GetRect().left);
    }
    rectText.DeflateRect(mini_frame_caption::kTextPadding, 0);
    return rectText;
}

void CZUVIMiniFrameWnd::DrawFrameBorder(CDC* pDC)
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    rectWindow.OffsetRect(-rectWindow.TopLeft());
    CRect rectBorder;
    CalcBorderSize(rectBorder);
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    if (m_bHoldsToolbar)
    {
        pDC->FillRect(rectWindow, &ZUVIGlobalData.barFaceBrush);
        pTheme->OnDrawFloatingToolbarBorder(pDC, DYNAMIC_DOWNCAST(CZUVIBaseControlBar, GetBar()), rectWindow,
                                            rectBorder.TopLeft());
    }
    else
        pTheme->OnDrawMiniFrameBorder(pDC, this, rectWindow, CSize(rectBorder.left, rectBorder.top));
}

void CZUVIMiniFrameWnd::DrawCaptionButtons(CDC* pDC)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const BOOL bActive = m_bActive && !m_bHoldsToolbar;
    for (CZUVICaptionButton* pButton : m_captionButtons)
    {
        // Painting changes state here: while toolbars are customized a disabled button becomes
        // enabled, which also lets OnPressCaptionButton treat it as hot.
        if (CZUVIToolBar::IsCustomizeMode())
            pButton->m_bEnabled = TRUE;
        if (pButton->m_bHidden)
            continue;
        const BOOL bPinnedGlyph = pButton->GetHit() == HitPin && m_bPinned;
        pTheme->OnDrawCaptionButton(pDC, pButton, bActive, TRUE, FALSE, !pButton->m_bEnabled,
                                    bPinnedGlyph ? CZUVIMenuGlyphSet::Pinned : -1);
    }
}

LRESULT CZUVIMiniFrameWnd::OnNcActivateNative(WPARAM, LPARAM)
{
    // With the platform caption the platform must not paint its own frame over ours.
    return GetSharedSetting() ? 0 : Default();
}

// --- caption button tracking ---

void CZUVIMiniFrameWnd::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    // This message carries screen coordinates, so the point is passed on without the conversion
    // that OnMouseMove needs.
    OnPressCaptionButton(point);
    CWnd::OnNcMouseMove(nHitTest, point);
}

// Tracks the hot button as the mouse moves; the press itself is handled in OnLButtonDown. Both
// mouse-move handlers call it with a screen point.
void CZUVIMiniFrameWnd::OnPressCaptionButton(CPoint ptScreen)
{
    // While a popup menu is open the hot state stays frozen, and the menu button keeps its pushed
    // look.
    if (CZUVIPopupMenu::m_pActivePopupMenu != nullptr)
        return;
    ReleaseMenuButtonAfterMenu();
    CZUVICaptionButton* pHot = CaptionButtonFromPoint(ptScreen);
    if (pHot != nullptr && !pHot->m_bEnabled)
        pHot = nullptr;
    const UINT nHot = pHot != nullptr ? pHot->GetHit() : 0;
    // Most moves stay on the same button or on none, and leaving here avoids a repaint for each of
    // them.
    if (nHot == m_nHotButton)
        return;
    // The old button has to be looked up before its code is overwritten.
    CZUVICaptionButton* pOld = FindCaptionButton(m_nHotButton);
    m_nHotButton = nHot;
    if (pHot != nullptr)
    {
        pHot->m_bFocused = TRUE;
        RedrawCaptionButton(pHot);
    }
    if (pOld != nullptr)
    {
        pOld->m_bFocused = FALSE;
        RedrawCaptionButton(pOld);
    }
    // With the capture, moves outside the window still arrive, so the highlight can be taken back
    // when the mouse leaves. It also makes the next click arrive as a client message in
    // OnLButtonDown, although the mouse is over a button. While a button is pressed, the capture
    // stays until the release.
    if (m_nPressedButton == 0)
    {
        if (nHot != 0 && ::GetCapture() != m_hWnd)
            SetCapture();
        else if (nHot == 0 && ::GetCapture() == m_hWnd)
            ::ReleaseCapture();
    }
}

void CZUVIMiniFrameWnd::OnReleaseCaptionButton()
{
    // The two codes can differ, for example when the close button is pressed and the mouse then
    // moves to another button, so both are cleared and repainted.
    for (const UINT nHit : {m_nPressedButton, m_nHotButton})
    {
        if (CZUVICaptionButton* pButton = FindCaptionButton(nHit))
        {
            pButton->m_bPushed = FALSE;
            pButton->m_bFocused = FALSE;
            RedrawCaptionButton(pButton);
        }
    }
    // Worked out before the codes are reset. Without a hot or pressed button the capture is left
    // alone, because it may belong to a drag, as when OnCancelMode calls this first.
    const BOOL bHadButton = m_nPressedButton != 0 || m_nHotButton != 0;
    m_nPressedButton = m_nHotButton = 0;
    if (bHadButton && ::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

void CZUVIMiniFrameWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::m_pActivePopupMenu)
        pMenu->SendMessage(WM_CLOSE);
    // The drag mode below begins at the press itself. This flag makes DragStep wait for a real
    // movement, so a plain click moves and docks nothing.
    m_bMovedSinceDragStart = FALSE;
    // A press on the hot button starts no drag; its action runs on the release, in
    // ReleasePressedCaptionButton.
    if (CZUVICaptionButton* pHot = FindCaptionButton(m_nHotButton))
    {
        m_nPressedButton = m_nHotButton;
        pHot->m_bPushed = TRUE;
        RedrawCaptionButton(pHot);
        return;
    }
    EnterDragMode(nullptr);
    SaveRecentRect();
    if (!m_bHoldsToolbar)
        SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    CWnd::OnLButtonDown(nFlags, point);
}

// Left button up after a press on a caption button; FALSE when no button was pressed.
BOOL CZUVIMiniFrameWnd::ReleasePressedCaptionButton(CPoint ptScreen)
{
    if (m_nPressedButton == 0)
        return FALSE;
    // Copied because OnReleaseCaptionButton zeroes the member. The button object itself survives
    // that call.
    const UINT nPressed = m_nPressedButton;
    CZUVICaptionButton* pPressed = FindCaptionButton(nPressed);
    OnReleaseCaptionButton();
    // Releasing the mouse away from the pressed button cancels the action. The result is still
    // TRUE because the press was used up.
    if (pPressed == nullptr || CaptionButtonFromPoint(ptScreen) != pPressed)
        return TRUE;
    switch (nPressed)
    {
    case HitPin:
        m_bPinned = !m_bPinned;
        RedrawCaptionButton(pPressed);
        break;
    case HitClose:
        if (CanCloseFrame())
            HideFrame();
        break;
    case HitMaximize:
        Maximize();
        break;
    case HitRestore:
        RestoreFromMaximized();
        break;
    case HitMenu:
        // For a pane the context menu opens at the lower left corner of the button. A toolbar
        // frame falls through to ShowCaptionMenu, which ignores codes other than the menu
        // button's.
        if (!m_bHoldsToolbar)
        {
            SetFocus();
            CRect rectWindow;
            GetWindowRect(&rectWindow);
            const CRect rectButton = pPressed->GetRect();
            OnContextMenu(this, CPoint(rectWindow.left + rectButton.left, rectWindow.top + rectButton.bottom));
            break;
        }
        [[fallthrough]];
    default:
        if (!CZUVIToolBar::IsCustomizeMode())
            ShowCaptionMenu(nPressed);
    }
    return TRUE;
}

void CZUVIMiniFrameWnd::OnContextMenu(CWnd*, CPoint point)
{
    if (CZUVIToolBar::IsCustomizeMode() || m_bDragging || CZUVIPopupMenu::m_pActivePopupMenu != nullptr)
        return;
    // The hot state and its capture are dropped before a menu needs the mouse.
    OnReleaseCaptionButton();
    auto* pBar = DYNAMIC_DOWNCAST(CZUVIControlBar, GetSingleBar());
    // The bar may show a menu of its own for this point; the dock site's menu is offered if it
    // does not, and then just for points on the caption.
    if (pBar == nullptr || pBar->ShowOwnContextMenu(point.x, point.y))
        return;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CRect rectCaption;
    GetCaptionRect(rectCaption);
    rectCaption.OffsetRect(rectWindow.TopLeft());
    if (rectCaption.PtInRect(point) && GetDockSite() != nullptr)
        pBar->OnShowContextMenu(GetDockSite(), point.x, point.y);
}

// Opens the toolbar options as nested menus: the top one leads to a menu with the toolbar's name
// and the chevron's command, and the name leads to the innermost one. It needs a toolbar with a
// window, a chevron button and quick customization.
void CZUVIMiniFrameWnd::ShowCaptionMenu(UINT nHit)
{
    if (nHit != HitMenu || CZUVIToolBar::IsCustomizeMode())
        return;
    auto* pToolBar = DYNAMIC_DOWNCAST(CZUVIToolBar, GetBar());
    if (pToolBar == nullptr || pToolBar->GetSafeHwnd() == nullptr || pToolBar->GetChevronButton() == nullptr ||
        !pToolBar->IsQuickCustomize())
        return;
    CZUVICaptionButton* pMenuButton = FindCaptionButton(HitMenu);
    if (pMenuButton == nullptr)
        return;
    // The button stays pushed while the menu is open. ReleaseMenuButtonAfterMenu takes this back
    // on the first tracked mouse move after the menu has closed.
    pMenuButton->m_bPushed = TRUE;
    RedrawCaptionButton(pMenuButton);

    CZUVILocalResource localResource;
    CString strName;
    pToolBar->GetWindowText(strName);
    strName.Trim();
    if (strName.IsEmpty())
        strName.LoadString(IDS_ZUVI_UNTITLED_TOOLBAR);
    CString strAddRemove;
    strAddRemove.LoadString(IDS_ZUVI_ADD_REMOVE_BUTTONS);

    CMenu menuInner;
    menuInner.CreatePopupMenu();
    menuInner.AppendMenu(MF_STRING, 1, L"DUMMY");
    CMenu menuMiddle;
    menuMiddle.CreatePopupMenu();
    // Detach hands the submenu over to the menu it is appended to. Without it the local CMenu
    // would destroy the submenu when this method returns.
    menuMiddle.AppendMenu(MF_POPUP, UINT_PTR(menuInner.Detach()), strName);
    CZUVIToolbarButton* pChevron = pToolBar->GetChevronButton();
    menuMiddle.AppendMenu(MF_STRING, pChevron->m_nID, pChevron->m_strText);
    CMenu menuTop;
    menuTop.CreatePopupMenu();
    menuTop.AppendMenu(MF_POPUP, UINT_PTR(menuMiddle.Detach()), strAddRemove);

    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const CRect rectButton = pMenuButton->GetRect();
    const CPoint ptMenu(rectWindow.left + rectButton.left - 2, rectWindow.top + rectButton.top - 9);
    auto* pMenu = new CZUVIPopupMenu;
    pMenu->SetMessageTarget(this);
    pMenu->SetFloatingBarCaptionMenu();
    // If the menu cannot be created, there is no closing to wait for, so the pushed look is undone
    // at once.
    if (!pMenu->Create(this, ptMenu.x, ptMenu.y, menuTop.Detach(), FALSE, TRUE))
    {
        pMenuButton->m_bPushed = FALSE;
        RedrawCaptionButton(pMenuButton);
    }
}

void CZUVIMiniFrameWnd::ReleaseMenuButtonAfterMenu()
{
    CZUVICaptionButton* pMenuButton = FindCaptionButton(HitMenu);
    // A button that is really held down is left alone; its release is the business of
    // ReleasePressedCaptionButton.
    if (pMenuButton != nullptr && pMenuButton->m_bPushed && m_nPressedButton == 0)
    {
        pMenuButton->m_bPushed = FALSE;
        RedrawCaptionButton(pMenuButton);
    }
}

// --- tooltips ---

void CZUVIMiniFrameWnd::RebuildTooltipTools()
{
    // Each pass deletes the first tool, so the next one becomes index zero. If a tool cannot be
    // read, the loop stops, since the count would no longer fall.
    while (m_pToolTip->GetToolCount() > 0)
    {
        TOOLINFOW info{};
        info.cbSize = sizeof(info);
        if (!m_pToolTip->SendMessage(TTM_ENUMTOOLSW, 0, LPARAM(&info)))
            break;
        m_pToolTip->SendMessage(TTM_DELTOOLW, 0, LPARAM(&info));
    }
    // The tool id is the button's position plus one, and UpdateTooltipRects and OnNeedTipText rely
    // on the same mapping. The rectangles start empty, and the text is asked for when a tip is
    // about to show.
    for (size_t i = 0; i < m_captionButtons.size(); ++i)
        m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, CRect(), UINT_PTR(i + 1));
}

void CZUVIMiniFrameWnd::UpdateTooltips(BOOL bForce)
{
    if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == nullptr)
        return;
    // Comparing counts is enough: ids stand for positions and the texts are looked up on demand,
    // so a different set of the same size can keep its tools.
    if (!bForce && m_pToolTip->GetToolCount() == int(m_captionButtons.size()))
        return;
    RebuildTooltipTools();
}

void CZUVIMiniFrameWnd::UpdateTooltipRects()
{
    if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == nullptr)
        return;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CPoint ptClientOrigin(0, 0);
    ClientToScreen(&ptClientOrigin);
    // Tool rectangles are in client coordinates while button rectangles count from the window
    // corner. With the window at (100, 100) and the client origin at (104, 124), the shift is (-4,
    // -24), so caption buttons get negative heights above the client area.
    const CSize offsetToClient = rectWindow.TopLeft() - ptClientOrigin;
    const int nTools = std::min<int>(m_pToolTip->GetToolCount(), int(m_captionButtons.size()));
    for (int i = 0; i < nTools; ++i)
    {
        CRect rectTool = m_captionButtons[size_t(i)]->GetRect();
        if (!rectTool.IsRectEmpty())
            rectTool.OffsetRect(offsetToClient);
        m_pToolTip->SetToolRect(this, UINT_PTR(i + 1), rectTool);
    }
}

BOOL CZUVIMiniFrameWnd::OnNeedTipText(UINT, NMHDR* pNMH, LRESULT*)
{
    if (m_pToolTip == nullptr || pNMH->hwndFrom != m_pToolTip->GetSafeHwnd() ||
        CZUVIPopupMenu::m_pActivePopupMenu != nullptr)
        return FALSE;
    // Ids start at one, so the range is checked before one is subtracted to get the list index.
    const size_t nTool = size_t(pNMH->idFrom);
    if (nTool < 1 || nTool > m_captionButtons.size())
        return FALSE;
    // The tooltip reads the text after this handler has returned, so the string has to outlive the
    // call. The next request overwrites it.
    static CString s_strTip;
    s_strTip = mini_frame_caption::TooltipText(m_captionButtons[nTool - 1]->GetHit(), m_bHoldsToolbar);
    if (s_strTip.IsEmpty())
        return FALSE;
    reinterpret_cast<NMTTDISPINFOW*>(pNMH)->lpszText = const_cast<LPWSTR>(s_strTip.GetString());
    return TRUE;
}

BOOL CZUVIMiniFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    switch (pMsg->message)
    {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_NCMOUSEMOVE:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
        // The tooltip sees mouse messages through this relay. The non-client ones are included
        // because the buttons lie outside the client area.
        if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr)
            m_pToolTip->RelayEvent(pMsg);
        break;
    default:
        break;
    }
    // The focus may sit in a pane of this frame while the frame is dragged by its caption.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && m_bDragging)
    {
        CancelDragByEscape();
        // The key goes no further, so it produces no character message that would reach OnChar as
        // a second Escape.
        return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

LRESULT CZUVIMiniFrameWnd::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    if ((UINT(wParam) & TooltipType) == 0)
        return 0;
    CZUVITooltipManager::CreateToolTip(m_pToolTip, this, TooltipType);
    // Forced, because a newly created tooltip control has no tools yet. The rectangles are set
    // afterwards, since they need the tools.
    UpdateTooltips(TRUE);
    UpdateTooltipRects();
    return 0;
}
