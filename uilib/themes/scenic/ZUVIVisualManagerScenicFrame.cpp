// The Scenic theme's frame: the non-client borders and caption band of a frame whose ribbon replaces
// the caption, the ribbon caption with its quick-access area, icon and title, the caption's system
// buttons, and the frame's active state.

#include "uilib/themes/scenic/ZUVIVisualManagerScenic.h"
#include "uilib/themes/skins/ZUVIFrameCaptionSkin.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionButton.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonQuickAccessToolbar.h"

#include <algorithm>
#include <vssym32.h>

namespace
{
// The caption button state of an inactive window, which the system headers do not name.
constexpr int kCaptionButtonInactive = 5;

// The visual-styles part of a caption button for its command; 0 when the command has none here.
int CaptionButtonPart(UINT nSysCommand, BOOL bSmall, BOOL bMDI)
{
    // The MDI flag is looked at before the small one, so a button with both set gets the MDI part.
    // A small window has parts here for close and restore but not for minimise, maximise or help,
    // and MDI has none for maximise.
    switch (nSysCommand)
    {
    case SC_MINIMIZE:
        return bMDI ? WP_MDIMINBUTTON : bSmall ? 0 : WP_MINBUTTON;
    case SC_MAXIMIZE:
        return bMDI || bSmall ? 0 : WP_MAXBUTTON;
    case SC_CLOSE:
        return bMDI ? WP_MDICLOSEBUTTON : bSmall ? WP_SMALLCLOSEBUTTON : WP_CLOSEBUTTON;
    case SC_RESTORE:
        return bMDI ? WP_MDIRESTOREBUTTON : WP_RESTOREBUTTON;
    case SC_CONTEXTHELP:
        return bMDI ? WP_MDIHELPBUTTON : bSmall ? 0 : WP_HELPBUTTON;
    default:
        return 0;
    }
}

UINT CaptionFrameControl(UINT nSysCommand)
{
    switch (nSysCommand)
    {
    case SC_CLOSE:
        return DFCS_CAPTIONCLOSE;
    case SC_MINIMIZE:
        return DFCS_CAPTIONMIN;
    case SC_MAXIMIZE:
        return DFCS_CAPTIONMAX;
    case SC_RESTORE:
        return DFCS_CAPTIONRESTORE;
    case SC_CONTEXTHELP:
        return DFCS_CAPTIONHELP;
    default:
        // The value for an unknown command cannot be 0 as in CaptionButtonPart, because
        // DFCS_CAPTIONCLOSE is itself 0 and the close button would vanish.
        return UINT(-1);
    }
}
}  // namespace

// --- frame caption --------------------------------------------------------------------------------

CFont* CZUVIVisualManagerScenic::GetCaptionFont()
{
    // The style's own font comes first, if it was created; then the library's regular font on
    // Windows 10 or later, and last the base manager's choice. The caller gets a pointer to a
    // shared font and must not delete it.
    if (IsStyleInForce() && m_fontCaption.GetSafeHandle() != nullptr)
        return &m_fontCaption;
    if (ZUVIGlobalData.isWin10OrLater)
        return &ZUVIGlobalData.regularFont;
    return CZUVIVisualManager::GetCaptionFont();
}

COLORREF CZUVIVisualManagerScenic::GetCaptionTextColor(CWnd* pWnd, BOOL bActive)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager::GetCaptionTextColor(pWnd, bActive);
    return bActive ? ZUVIGlobalData.captionTextColor : ZUVIGlobalData.inactiveCaptionTextColor;
}

BOOL CZUVIVisualManagerScenic::IsRibbonCaptionPlain(CZUVIRibbonBar* pRibbonBar)
{
    // OnDrawRibbonCaption passes this result on as the flag that centres the title, so FALSE makes
    // the title start at the left.
    if (IsStyleInForce() || ZUVIGlobalData.isWin10OrLater)
        return FALSE;
    return CZUVIVisualManager::IsRibbonCaptionPlain(pRibbonBar);
}

// Paints in layers: caption band, quick-access background, icon, then title. Each step may move
// the left edge of the text rectangle that the next one uses, so the order matters.
void CZUVIVisualManagerScenic::OnDrawRibbonCaption(CDC* pDC, CZUVIRibbonBar* pRibbonBar, CRect captionRect,
                                                   CRect textRect)
{
    // Without the style, this drawing is still used on Windows 10 or later when the caption lies
    // on glass and colours are rich. Any other case without the style goes to the XP manager.
    const BOOL bWin10Glass =
        ZUVIGlobalData.isWin10OrLater && pRibbonBar != nullptr && pRibbonBar->IsCaptionOnGlass() && IsRichColor();
    if (pRibbonBar == nullptr || (!IsStyleInForce() && !bWin10Glass))
    {
        CZUVIWinXPVisualManager::OnDrawRibbonCaption(pDC, pRibbonBar, captionRect, textRect);
        return;
    }
    CWnd* pFrame = pRibbonBar->GetParentFrame();
    const BOOL bRtl = pFrame != nullptr && (pFrame->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    const BOOL bActive = GetFrameActiveState(pFrame);
    CSize border = pFrame != nullptr ? ZUVIGlobalUtils.CalcFrameBorderSize(pFrame) : CSize(0, 0);
    // If the parent frame is missing or reports no border, the main window's border stands in, so
    // the band below still reaches over the frame edges.
    if (border == CSize(0, 0) && AfxGetMainWnd() != nullptr)
        border = ZUVIGlobalUtils.CalcFrameBorderSize(AfxGetMainWnd());

    if (!pRibbonBar->IsCaptionOnGlass())
    {
        CRect band = captionRect;
        // The band grows over the left, top and right borders but not downwards. With an 8 pixel
        // border, (0, 0, 800, 30) becomes (-8, -8, 808, 30). OnNcPaint adds the border to its
        // caption part in the same way, so the theme image lines up across the client edge.
        band.InflateRect(border.cx, border.cy, border.cx, 0);
        const HTHEME hWindow = GetThemeHandle(ThemeWindow);
        // Without a window theme or the drawing function, the system caption colours give a
        // sideways gradient in place of the theme part.
        if (hWindow != nullptr && m_pfnDrawThemeBackground != nullptr)
            m_pfnDrawThemeBackground(hWindow, pDC->GetSafeHdc(), WP_CAPTION, bActive ? CS_ACTIVE : CS_INACTIVE, &band,
                                     nullptr);
        else
        {
            const CZUVIGlobalData& g = ZUVIGlobalData;
            CZUVIDrawManager dm(*pDC);
            dm.FillGradient(band, bActive ? g.activeCaptionColor : g.inactiveCaptionColor,
                            bActive ? g.activeCaptionGradientColor : g.inactiveCaptionGradientColor, FALSE);
        }
    }

    CZUVIRibbonQuickAccessToolbar& quickAccess = pRibbonBar->GetQuickAccessToolbar();
    const CRect quickRect = quickAccess.GetRect();
    // A quick-access rectangle whose left lies beyond its right takes up no room, and the title
    // then starts one pixel after that left edge.
    if (quickRect.left > quickRect.right)
        textRect.left = quickRect.left + 1;
    if (pRibbonBar->IsQuickAccessToolbarOnTop() && !quickRect.IsRectEmpty() && quickAccess.GetCount() > 1 &&
        HasImage(m_rndRibbonCaptionQA))
    {
        // The right end comes from the text rectangle, so this must run before the icon moves that
        // edge. The background is drawn only for more than one quick-access element.
        CRect back(quickRect.left - 1, quickRect.top - 1, textRect.left - 5, quickRect.bottom + 1);
        const int cyImage = m_rndRibbonCaptionQA.GetParams().m_rectImage.Height();
        // A background lower than the skin image is extended upwards, keeping its bottom edge: at
        // height 20 with a 24 pixel image, the top moves up by 4.
        if (back.Height() < cyImage)
            back.top = back.bottom - cyImage;
        m_rndRibbonCaptionQA.Draw(pDC, back, bActive ? 0 : 1);
    }
    if (!pRibbonBar->IsQuickAccessToolbarOnTop() || pRibbonBar->IsCaptionMDITabsShown())
    {
        const CRect icon = pRibbonBar->DrawCaptionIcon(pDC, pRibbonBar->IsCaptionOnGlass());
        // The title moves to 4 pixels after the icon. Taking the larger value means that an icon
        // further left cannot pull the title back over the quick-access area.
        if (!icon.IsRectEmpty())
            textRect.left = std::max(textRect.left, icon.right + 4);
    }
    // MDI tabs shown in the caption take the place of the title, so no text is drawn.
    if (pRibbonBar->IsCaptionMDITabsShown())
        return;
    CString strText;
    if (pFrame != nullptr)
        pFrame->GetWindowText(strText);
    // The font must be selected before OnDrawCaptionText, which measures the text with whatever
    // font the device context holds.
    CZUVIObjectSelector font(*pDC, GetCaptionFont()->GetSafeHandle());
    int nGlowSize = 10;
    const BOOL bMaximized = pFrame != nullptr && pFrame->IsZoomed();
    // The call also receives the glow size by pointer, with 10 as the starting value. Colour and
    // glow matter for text on glass only; otherwise OnDrawCaptionText asks for its own colour.
    const COLORREF clrGlass = ZUVIGlobalData.GetCaptionTextColor(bActive, bMaximized, &nGlowSize);
    OnDrawCaptionText(pDC, textRect, strText, bActive, bRtl, IsRibbonCaptionPlain(pRibbonBar),
                      pRibbonBar->IsCaptionOnGlass(), nGlowSize, clrGlass);
}

void CZUVIVisualManagerScenic::OnDrawCaptionSysButton(CDC* pDC, CRect rect, UINT nSysCommand, int nState, BOOL bSmall,
                                                      BOOL bActive, BOOL bMDI, BOOL bEnabled)
{
    const HTHEME hWindow = GetThemeHandle(ThemeWindow);
    // Without the theme, the classic frame control draws the button. In both branches nState 1
    // means pushed, 2 means hot, and any other value means at rest.
    if (hWindow == nullptr || m_pfnDrawThemeBackground == nullptr)
    {
        const UINT nControl = CaptionFrameControl(nSysCommand);
        if (nControl == UINT(-1))
            return;
        UINT nFlags = nControl;
        // The classic control has one flag for both cases, so a disabled button looks the same as
        // one on an inactive window.
        if (!bActive || !bEnabled)
            nFlags |= DFCS_INACTIVE;
        if (nState == 2)
            nFlags |= DFCS_HOT;
        else if (nState == 1)
            nFlags |= DFCS_PUSHED;
        pDC->DrawFrameControl(rect, DFC_CAPTION, nFlags);
        return;
    }
    const int nPart = CaptionButtonPart(nSysCommand, bSmall, bMDI);
    if (nPart == 0)
        return;
    int nPartState = !bEnabled ? CBS_DISABLED : bActive ? CBS_NORMAL : kCaptionButtonInactive;
    // The help button shows the disabled look on an inactive window instead of the extra inactive
    // state that the other buttons use.
    if (nSysCommand == SC_CONTEXTHELP)
        nPartState = bActive ? CBS_NORMAL : CBS_DISABLED;
    // Hot and pushed are applied last, so a button under the pointer lights up even when its
    // window is inactive.
    if (nState == 2)
        nPartState = CBS_HOT;
    else if (nState == 1)
        nPartState = CBS_PUSHED;
    m_pfnDrawThemeBackground(hWindow, pDC->GetSafeHdc(), nPart, nPartState, &rect, nullptr);
}

// Narrows the rectangle to the text and draws it, either on glass or with GDI. The rectangle is
// passed by reference, so the caller sees the narrowed one afterwards; with an empty text or
// rectangle it stays as it was.
void CZUVIVisualManagerScenic::OnDrawCaptionText(CDC* pDC, CRect& rect, const CString& strText, BOOL bActive, BOOL bRTL,
                                                 BOOL bCentered, BOOL bOnGlass, int nGlowSize, COLORREF clrGlass)
{
    if (strText.IsEmpty() || rect.IsRectEmpty())
        return;
    CZUVIBkModeSelector bkMode(*pDC, TRANSPARENT);
    const int cxText = pDC->GetTextExtent(strText).cx;
    // Text wider than the rectangle is not centred, as that would push its start out to the left.
    // In 400 pixels, a 100 pixel text moves in by 150.
    if (bCentered && cxText < rect.Width())
        rect.left += (rect.Width() - cxText) / 2;
    // This relies on the left edge already being moved. When the text does not fit, the old right
    // edge stays and the format adds an ellipsis; DT_NOPREFIX keeps an ampersand in a title
    // visible.
    rect.right = std::min(rect.left + cxText, rect.right);
    const UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | (bRTL ? DT_RTLREADING : 0);
    if (bOnGlass)
    {
        // Ordinary GDI text does not set the alpha that glass needs, so this path has a drawing
        // method of its own with glow and colour.
        OnDrawTextOnGlass(pDC, strText, rect, nFormat, nGlowSize, clrGlass);
        return;
    }
    CZUVITextColorSelector textColor(*pDC, GetCaptionTextColor(nullptr, bActive));
    CRect textRect = rect;
    pDC->DrawText(strText, textRect, nFormat);
}

void CZUVIVisualManagerScenic::OnDrawRibbonCaptionButton(CDC* pDC, CZUVIRibbonCaptionButton* pCaptionButton)
{
    if (pCaptionButton == nullptr)
    {
        CZUVIWinXPVisualManager::OnDrawRibbonCaptionButton(pDC, pCaptionButton);
        return;
    }
    const CZUVIRibbonCaptionButton& button = *pCaptionButton;
    const BOOL bHot = button.IsHighlighted() || button.IsFocused();
    // Keyboard focus counts as hot, and a press counts only together with one of the two. A button
    // pressed and then left by the pointer, without focus, returns to state 0.
    const int nState = button.IsPressed() && bHot ? 1 : bHot ? 2 : 0;
    // A button with an owner window is treated as an MDI button and drawn as active. Only the
    // others look up the state of the ribbon's frame.
    const BOOL bMDI = button.GetOwnerWnd() != nullptr;
    BOOL bActive = TRUE;
    if (!bMDI)
    {
        CZUVIRibbonBar* pBar = button.GetParentRibbonBar();
        // Without a ribbon bar or its window there is no frame to ask, so the button counts as
        // active.
        bActive = pBar == nullptr || pBar->GetSafeHwnd() == nullptr || GetFrameActiveState(pBar->GetParentFrame());
    }
    CRect rect = button.GetRect();
    // Both kinds lose 2 pixels at the top and bottom, but MDI buttons keep their full width: 30 by
    // 24 becomes 30 by 20 for MDI and 26 by 20 otherwise.
    rect.DeflateRect(bMDI ? 0 : 2, 2);
    OnDrawCaptionSysButton(pDC, rect, button.GetID(), nState, FALSE, bActive, bMDI, !button.IsDisabled());
}

void CZUVIVisualManagerScenic::OnFillRibbonBarFrameBackground(CDC* pDC, CZUVIRibbonBar* pRibbonBar, CRect rect)
{
    // Only when glass reaches down over the tab row does the frame skin show behind the tabs.
    if (!IsStyleInForce() || pRibbonBar == nullptr || !pRibbonBar->IsGlassActive() || !pRibbonBar->IsTabRowOnGlass())
        return;
    // The rectangle is extended upwards by the caption height, so one image covers caption and
    // tabs without a seam between them.
    rect.top -= pRibbonBar->GetCaptionHeight();
    m_rndRibbonCategoryTabFrame.Draw(pDC, rect, 0);
}

CSize CZUVIVisualManagerScenic::GetRibbonCaptionQuickAccessOffset(CSize& size, CZUVIRibbonBar* pRibbonBar)
{
    if (!IsStyleInForce() && !ZUVIGlobalData.isWin10OrLater)
        return CZUVIWinXPVisualManager::GetRibbonCaptionQuickAccessOffset(size, pRibbonBar);
    const BOOL bGlass = ZUVIGlobalData.DwmIsCompositionEnabled() && IsDwmCompositionUsed();
    // The offset goes back twice, through the reference and as the result, so both ways of calling
    // see the same value: 2 pixels down with composition in use, otherwise none.
    return size = CSize(0, bGlass ? 2 : 0);
}

// --- non-client area ------------------------------------------------------------------------------

BOOL CZUVIVisualManagerScenic::OnNcPaint(CWnd* pWnd, CZUVICaptionButton* pCaptionButton, CRect redrawRect)
{
    // With composition in use the frame is not painted here, and FALSE reports that to the caller.
    // The same answer covers a missing window or one without a handle.
    if ((ZUVIGlobalData.DwmIsCompositionEnabled() && IsDwmCompositionUsed()) || pWnd == nullptr ||
        pWnd->GetSafeHwnd() == nullptr)
        return FALSE;
    CZUVIRibbonBar* pRibbonBar = GetFrameRibbonBar(pWnd);
    const BOOL bRibbonCaption = pRibbonBar != nullptr && pRibbonBar->GetSafeHwnd() != nullptr &&
                                pRibbonBar->IsWindowVisible() && pRibbonBar->IsReplaceFrameCaption();
    // Without the style, the XP manager paints, except for a frame without a ribbon caption on
    // Windows 10 or later in rich colour. That one passes on to the next test, which returns
    // FALSE.
    if (!IsStyleInForce() && (bRibbonCaption || !ZUVIGlobalData.isWin10OrLater || !IsRichColor()))
        return CZUVIWinXPVisualManager::OnNcPaint(pWnd, pCaptionButton, redrawRect);
    // Beyond this test the style is in force and the ribbon bar is not null, which the caption
    // height below depends on.
    if (!HasStyle(ThemeWindow) || !bRibbonCaption)
        return FALSE;
    // A maximised frame is reported as handled although nothing is painted.
    if (pWnd->IsZoomed())
        return TRUE;

    CWindowDC dc(pWnd);
    CZUVIClipSelector clip(dc);
    // An empty redraw rectangle means the whole frame, so it must not be used as a clip, which
    // would hide everything.
    if (!redrawRect.IsRectEmpty())
        clip.Intersect(redrawRect);
    CRect windowRect, clientRect;
    CZUVIFrameCaptionSkin::NonClientRects(pWnd, windowRect, clientRect);
    // The window device context also covers the client area, so that is cut out before any part is
    // drawn.
    clip.Exclude(clientRect);

    const BOOL bActive = NcActiveState(pWnd);
    const DWORD dwStyle = pWnd->GetStyle();
    // The scroll bars lie in the non-client area too and are asked to redraw into this same
    // context. The message is sent, not posted, because the context exists only until this method
    // returns.
    if ((dwStyle & (WS_HSCROLL | WS_VSCROLL)) != 0)
        pWnd->SendMessage(RUVO_REDRAW_SCROLLBAR, WPARAM(-1), LPARAM(dc.GetSafeHdc()));

    const CSize border = ZUVIGlobalUtils.CalcFrameBorderSize(dwStyle);
    const int nState = bActive ? CS_ACTIVE : CS_INACTIVE;
    CRect caption = windowRect;
    // The caption part includes the top border: a 30 pixel caption with an 8 pixel border gives
    // 38.
    caption.bottom = caption.top + pRibbonBar->GetCaptionHeight() + border.cy;
    DrawThemePart(ThemeWindow, &dc, WP_CAPTION, nState, caption);
    // The finished caption is cut out of the clip, so the border parts cannot paint over it.
    clip.Exclude(caption);
    const CRect bottom(windowRect.left, windowRect.bottom - border.cy, windowRect.right, windowRect.bottom);
    DrawThemePart(ThemeWindow, &dc, WP_FRAMEBOTTOM, nState, bottom);
    // The side parts run from the end of the caption to the start of the bottom part, which spans
    // the full width and so owns both lower corners.
    const CRect left(windowRect.left, caption.bottom, windowRect.left + border.cx, bottom.top);
    DrawThemePart(ThemeWindow, &dc, WP_FRAMELEFT, nState, left);
    const CRect right(windowRect.right - border.cx, caption.bottom, windowRect.right, bottom.top);
    DrawThemePart(ThemeWindow, &dc, WP_FRAMERIGHT, nState, right);
    return TRUE;
}

// Gives the state in which the frame's borders are painted. An inactive frame stays inactive; an
// active, skinned MDI frame with an active child can take that child's state instead.
BOOL CZUVIVisualManagerScenic::NcActiveState(CWnd* pWnd)
{
    BOOL bActive = GetFrameActiveState(pWnd);
    auto* pMDIFrame = DYNAMIC_DOWNCAST(CMDIFrameWnd, pWnd);
    if (!bActive || !IsFrameSkinned() || pMDIFrame == nullptr)
        return bActive;
    CMDIChildWnd* pChild = pMDIFrame->MDIGetActive();
    if (pChild == nullptr)
        return bActive;
    // The active child's own state shows only in its own top-level frame.
    if (pChild->GetTopLevelFrame() == pWnd)
        return GetFrameActiveState(pChild);
    // The active child belongs to another top-level frame, so this one is painted inactive
    // although its own state is active.
    return FALSE;
}

void CZUVIVisualManagerScenic::SetFrameActiveState(CWnd* pWnd, BOOL bActive)
{
    // The old state must be read before the base call stores the new one, or no change would ever
    // be seen.
    const BOOL bChanged = pWnd != nullptr && GetFrameActiveState(pWnd) != bActive;
    CZUVIWinXPVisualManager::SetFrameActiveState(pWnd, bActive);
    auto* pChild = DYNAMIC_DOWNCAST(CMDIChildWnd, pWnd);
    // Only a real change of an MDI child in a skinned frame causes the redraw. Repeated calls with
    // the same state would otherwise repaint all the children for nothing.
    if (!bChanged || !IsFrameSkinned() || pChild == nullptr)
        return;
    RedrawMDIChildren(pChild->GetMDIFrame());
}
