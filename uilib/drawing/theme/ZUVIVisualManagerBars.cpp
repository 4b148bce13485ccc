// The base look of bars, grippers, separators, menus, status bar, progress, combo boxes and toolbar
// buttons: 3-D frames in the bar colours, plain fills and the system's own frame controls.

#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include "uilib/bars/buttons/ZUVIOutlookButton.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/menus/ZUVIShowAllButton.h"
#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/controls/basic/ZUVIProgressCtrl.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/docking/panes/ZUVIBaseControlBar.h"
#include "uilib/docking/panes/ZUVICaptionButton.h"
#include "uilib/docking/panes/ZUVIDialogBar.h"
#include "uilib/frames/outlook/ZUVIOutlookBarPane.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "uilib/frames/frame/ZUVICaptionBar.h"
#include "resources/uilib/uilib_res.h"

#include <algorithm>

namespace
{
// These two are the button states that the nState parameters below are compared with. Any other
// value means neither, and OnDrawButtonBorder then draws nothing.
constexpr int kBarsButtonPressed = 1;
constexpr int kBarsButtonHighlighted = 2;
// OnDrawStatusBarPaneBorder tests this bit before the pop-out bit, so a pane with both set gets no
// frame at all.
constexpr UINT kBarsPaneNoBorders = 0x100;
constexpr UINT kBarsPanePopOut = 0x200;

// Bars inside dialogs that do not take the theme's colours use the plain button colours.
BOOL BarsUnthemed(const CZUVIBaseControlBar* pBar)
{
    return pBar != nullptr && pBar->IsUnthemedDialogBar();
}

// A null bar counts as themed, because BarsUnthemed answers FALSE for it, so callers without a bar
// get the bar colours. BarsShadow follows the same rule.
COLORREF BarsHighlight(const CZUVIBaseControlBar* pBar)
{
    return BarsUnthemed(pBar) ? ZUVIGlobalData.buttonHighlightColor : ZUVIGlobalData.barHighlightColor;
}

COLORREF BarsShadow(const CZUVIBaseControlBar* pBar)
{
    return BarsUnthemed(pBar) ? ZUVIGlobalData.buttonShadowColor : ZUVIGlobalData.barShadowColor;
}

// Recognises a rebar by its window class, ignoring case. GetClassNameW cuts a name that does not
// fit the buffer, but the rebar class name is far shorter than 32 characters, so a cut name cannot
// match by accident.
BOOL BarsIsRebarWindow(HWND hWnd)
{
    wchar_t name[32] = {};
    return hWnd != nullptr && ::GetClassNameW(hWnd, name, 32) > 0 && ::lstrcmpiW(name, REBARCLASSNAMEW) == 0;
}

// The bar may be the rebar itself or its direct child. Just one parent level is examined, so a bar
// nested deeper is not recognised. A bar without a window gives FALSE.
BOOL BarsIsInRebar(const CZUVIBaseControlBar* pBar)
{
    const HWND hBar = pBar != nullptr ? pBar->GetSafeHwnd() : nullptr;
    return hBar != nullptr && (BarsIsRebarWindow(hBar) || BarsIsRebarWindow(::GetParent(hBar)));
}

// A null button reads as style 0, so the state tests built on this need no null check of their own
// and see no bits set.
UINT BarsButtonStyle(const CZUVIToolbarButton* pButton)
{
    return pButton != nullptr ? pButton->m_nStyle : 0;
}

BOOL BarsButtonDisabled(const CZUVIToolbarButton* pButton)
{
    return (BarsButtonStyle(pButton) & CZUVIToolbarButton::StateDisabled) != 0;
}

BOOL BarsIsOutlookButton(const CZUVIToolbarButton* pButton)
{
    return pButton != nullptr && pButton->IsKindOf(RUNTIME_CLASS(CZUVIOutlookButton));
}

// Goes by the window the button sits in, not by its class. BarsIsPopupMenuItem adds the class
// test, so another kind of button on a popup menu passes here but not there.
BOOL BarsIsOnPopupMenu(const CZUVIToolbarButton* pButton)
{
    return pButton != nullptr && DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, pButton->GetParentWnd()) != nullptr;
}

BOOL BarsIsPopupMenuItem(const CZUVIToolbarButton* pButton)
{
    return pButton != nullptr && pButton->IsKindOf(RUNTIME_CLASS(CZUVIToolbarMenuButton)) && BarsIsOnPopupMenu(pButton);
}

// While the user customizes the bars, only buttons that would be saved with their bar are enabled.
BOOL BarsButtonLooksDisabled(const CZUVIToolbarButton* pButton)
{
    // In customize mode the button's own disabled bit is not consulted: a disabled button that can
    // be stored looks enabled. A null button looks enabled in both modes.
    if (CZUVIToolBar::IsCustomizeMode())
        return pButton != nullptr && !pButton->CanBeStored();
    return BarsButtonDisabled(pButton);
}

// The static_cast relies on the IsKindOf test before it in the same expression, so the order of
// the operands must stay.
BOOL BarsPaintsWindowBackground(const CZUVIBaseControlBar* pBar)
{
    return pBar != nullptr && pBar->IsKindOf(RUNTIME_CLASS(CZUVIPopupMenuBar)) &&
           static_cast<const CZUVIPopupMenuBar*>(pBar)->IsPaintWindowBackground();
}

// A dropped button's rect moves down and right by a pixel, so that its arrow follows.
void BarsDrawComboDropFrame(CDC* pDC, CRect& rect, BOOL bDropped, BOOL bHighlighted)
{
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    // Lays down a flat outline in one colour. The dropped, highlighted and high contrast cases
    // then draw a two-tone frame over it, so it stays visible on its own just for an idle button.
    pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barHighlightColor);
    if (bDropped)
    {
        rect.OffsetRect(1, 1);
        pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);
    }
    else if (bHighlighted || ZUVIGlobalData.IsHighContrastMode())
        pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barShadowColor);
}
}  // namespace

// Draws one check box per entry of states into a single wide bitmap and then replaces the list's
// contents with it, so image i shows states[i]. On each FALSE return the list still holds its old
// images.
BOOL CZUVIVisualManager::PrepareCheckBoxImageList(CImageList* pImageList, COLORREF clrBackground,
                                                  const CArray<int, int>& states, BOOL bDisabled)
{
    if (pImageList == nullptr || states.GetSize() == 0)
        return FALSE;
    int cx = 0, cy = 0;
    // The cell size comes from the list itself, so the strip is cut back into the same cells when
    // it is added. For 16 by 16 icons and three states the strip is 48 by 16.
    if (!::ImageList_GetIconSize(pImageList->GetSafeHandle(), &cx, &cy) || cx == 0 || cy == 0)
        return FALSE;
    const int count = int(states.GetSize());
    void* pBits = nullptr;
    HBITMAP hStrip = CZUVIDrawManager::CreateBitmap32(CSize(cx * count, cy), &pBits);
    if (hStrip == nullptr)
        return FALSE;
    {
        // This inner scope ends the life of the DC before the strip goes to ImageList_Add, because
        // a bitmap can be selected into just one DC at a time. GdiFlush completes batched drawing
        // first, since the pixels are then accessed directly through pBits.
        CZUVIBitmapDC strip(hStrip);
        CDC& dc = strip.Cdc();
        // A background of 0xFF000000 is replaced by the bar window colour, while kNoColor skips
        // the fill and leaves the cell as the bitmap was created.
        const COLORREF fill = clrBackground == 0xFF000000 ? ZUVIGlobalData.barWindowColor : clrBackground;
        for (int i = 0; i < count; ++i)
        {
            const CRect cell(i * cx, 0, (i + 1) * cx, cy);
            if (fill != kNoColor)
                dc.FillSolidRect(cell, fill);
            OnDrawCheckBoxEx(&dc, cell, states[i], FALSE, FALSE, !bDisabled);
        }
        ::GdiFlush();
    }
    // GDI fills leave the alpha byte of a 32-bit pixel at zero, which an alpha-aware image list
    // would show as transparent. Setting 255 throughout makes the strip opaque. At 32 bits a pixel
    // the rows have no padding, so one flat loop covers them: three 16 by 16 cells are 768 pixels.
    auto* pPixel = static_cast<RGBQUAD*>(pBits);
    for (int i = 0; i < cx * count * cy; ++i)
        pPixel[i].rgbReserved = 255;
    // Removing an image moves the later ones down, so index 0 is removed until the list is empty.
    // This waits until the strip is ready, so that a failure above does not cost the old images.
    while (pImageList->GetImageCount() > 0)
        pImageList->Remove(0);
    ::ImageList_Add(pImageList->GetSafeHandle(), hStrip, nullptr);
    ::DeleteObject(hStrip);
    return TRUE;
}

BOOL CZUVIVisualManager::IsDarkTheme()
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsDefaultColorScheme()
{
    return TRUE;
}

BOOL CZUVIVisualManager::IsDwmCompositionUsed()
{
    return ZUVIGlobalData.DwmIsCompositionEnabled();
}

BOOL CZUVIVisualManager::IsOwnerDrawCaption()
{
    return FALSE;
}

CSize CZUVIVisualManager::GetNcFrameBorderSize()
{
    return CSize(3, 3);
}

// All four conditions must hold: the static switch, the theme's own answer, a local session and no
// high contrast. With IsOwnerDrawCaption as defined here the result is FALSE whatever the switch
// says.
BOOL CZUVIVisualManager::IsOwnerDrawCaptionActive()
{
    return s_bOwnerDrawCaption && IsOwnerDrawCaption() && !ZUVIGlobalData.isRemoteSession &&
           !ZUVIGlobalData.IsHighContrastMode();
}

CSize CZUVIVisualManager::GetNcFrameInset(CWnd*)
{
    return CSize(0, 0);
}

void CZUVIVisualManager::OnDrawTextGlow(CDC* pDC, CRect rect)
{
    // Windows 8 dropped glass, and text there needs no glow to stay legible.
    if (ZUVIGlobalData.isWin8OrLater)
        return;
    // The glow image is loaded on the first call that needs it and kept in m_ctrlTextGlow, so
    // later calls go straight to drawing.
    if (!m_ctrlTextGlow.GetParams().HasImage())
    {
        CZUVILocalResource resources;
        m_ctrlTextGlow.Create(CZUVIControlRendererParams(IDB_ZUVI_TEXT_GLOW, CRect(0, 0, 15, 15), CRect(7, 7, 7, 7)));
    }
    m_ctrlTextGlow.Draw(pDC, rect, 0, 255);
}

// The first matching case wins: glass, rebar, Outlook pane, caption bar, popup menu with a window
// background, then the plain face. The first three cover clientRect whole and ignore clipRect. A
// null bar matches none of the special cases and ends at the bar face brush.
void CZUVIVisualManager::OnFillBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, CRect clientRect, CRect clipRect,
                                             BOOL)
{
    // Black is what the glass shows through.
    if (pBar != nullptr && pBar->IsOnGlass())
    {
        pDC->FillSolidRect(clientRect, RGB(0, 0, 0));
        return;
    }
    // Rebars are tested before the bar's own class, so a caption bar placed in a rebar gets the
    // rebar's background and not its own.
    if (BarsIsInRebar(pBar))
    {
        FillRebarPane(pDC, pBar, clientRect);
        return;
    }
    // In high contrast an Outlook pane skips this shadow fill and carries on to the ordinary face
    // brush at the end.
    if (DYNAMIC_DOWNCAST(CZUVIOutlookBarPane, pBar) != nullptr && !ZUVIGlobalData.IsHighContrastMode())
    {
        CBrush shadow;
        shadow.CreateSolidBrush(ZUVIGlobalData.buttonShadowColor);
        pDC->FillRect(clientRect, &shadow);
        return;
    }
    // An empty clip rectangle stands for the whole client area, so the fills below need no
    // separate case for it.
    if (clipRect.IsRectEmpty())
        clipRect = clientRect;
    if (DYNAMIC_DOWNCAST(CZUVICaptionBar, pBar) != nullptr)
    {
        // A caption bar without a colour of its own stands out from the bars around it.
        if (ZUVIGlobalData.IsHighContrastMode())
            pDC->FillRect(clipRect, &ZUVIGlobalData.barFaceBrush);
        else
            pDC->FillSolidRect(clipRect, ZUVIGlobalData.barShadowColor);
        return;
    }
    if (BarsPaintsWindowBackground(pBar))
    {
        pDC->FillRect(clipRect, &ZUVIGlobalData.windowBrush);
        return;
    }
    CBrush* pBrush = BarsUnthemed(pBar) ? &ZUVIGlobalData.buttonFaceBrush : &ZUVIGlobalData.barFaceBrush;
    pDC->FillRect(clipRect, pBrush);
}

// Paints the part of the parent bar's background that lies under pWnd, so that the child seems
// transparent. FALSE means that nothing was painted and the background is still the caller's job:
// there is no window, the parent is not a bar, or it is a dialog bar that paints its own.
BOOL CZUVIVisualManager::OnFillParentBarBackground(CWnd* pWnd, CDC* pDC, LPCRECT lpClipRect, BOOL bNonClient)
{
    if (pWnd == nullptr || !::IsWindow(pWnd->GetSafeHwnd()))
        return FALSE;
    auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, pWnd->GetParent());
    if (pBar == nullptr)
        return FALSE;
    const auto* pDialogBar = DYNAMIC_DOWNCAST(CZUVIDialogBar, pBar);
    if (pDialogBar != nullptr && pDialogBar->PaintsOwnBackground())
        return FALSE;
    // The clip is set while the DC still has the child's origin, so lpClipRect is read in the
    // child's coordinates. The origin moves to the bar afterwards.
    CZUVIClipSelector clip(*pDC);
    if (lpClipRect != nullptr)
        clip.SelectRect(*lpClipRect);
    CPoint offset(0, 0);
    if (bNonClient)
    {
        // A non-client DC starts at the window's corner, not the client's, so that corner is first
        // expressed in client coordinates. With a border of 2 pixels the offset becomes (-2, -2).
        CRect windowRect;
        pWnd->GetWindowRect(windowRect);
        pWnd->ScreenToClient(windowRect);
        offset = windowRect.TopLeft();
    }
    // Turns the offset into bar coordinates. If the child's client area starts at (10, 20) in the
    // bar, an offset of (-2, -2) becomes (8, 18), and that point of the bar must land on the DC's
    // top left corner.
    pWnd->MapWindowPoints(pBar, &offset, 1);
    CRect barClient;
    pBar->GetClientRect(barClient);
    CZUVIWindowOrgSelector origin(*pDC, offset);
    // The whole bar is painted, not just the child's part, so that fills which depend on the bar's
    // full extent line up with the bar around the child. The clip on the DC limits what is seen.
    OnFillBarBackground(pDC, pBar, barClient, barClient, FALSE);
    return TRUE;
}

// Draws the one-pixel edges named in the bar's style and shrinks rect by a pixel on those sides,
// which hands the caller the area inside the border. A null or floating bar, or one without border
// bits, leaves rect unchanged.
void CZUVIVisualManager::OnDrawBarBorder(CDC* pDC, CZUVIBaseControlBar* pBar, CRect& rect)
{
    using Bar = CZUVIBaseControlBar;
    if (pBar == nullptr || pBar->IsFloating() || (pBar->GetBarStyle() & Bar::BorderAny) == 0)
        return;
    const DWORD style = pBar->GetBarStyle();
    // On glass both colours become black, so the edges blend into the glass instead of standing
    // out as opaque lines.
    const COLORREF hil = ThemeDraw::OnGlass() ? RGB(0, 0, 0) : BarsHighlight(pBar);
    const COLORREF sh = ThemeDraw::OnGlass() ? RGB(0, 0, 0) : BarsShadow(pBar);
    const int w = rect.Width();
    const int h = rect.Height();
    // The edges are cut so that each corner has one owner. In a bar of 100 by 20 the left line is
    // 19 high and the top and bottom lines are 99 wide: the bottom line takes the lower left
    // corner and the right line takes both right corners.
    if (style & Bar::BorderLeft)
        pDC->FillSolidRect(rect.left, rect.top, 1, h - 1, hil);
    if (style & Bar::BorderTop)
        pDC->FillSolidRect(rect.left, rect.top, w - 1, 1, hil);
    if (style & Bar::BorderRight)
        pDC->FillSolidRect(rect.right - 1, rect.top, 1, h, sh);
    if (style & Bar::BorderBottom)
        pDC->FillSolidRect(rect.left, rect.bottom - 1, w - 1, 1, sh);
    // A bar that cannot float gets an etched line across its full width. It covers the top two
    // rows of the edges drawn above, so it has to come after them.
    if (!pBar->CanFloat())
    {
        pDC->FillSolidRect(rect.left, rect.top, w, 1, sh);
        pDC->FillSolidRect(rect.left, rect.top + 1, w, 1, hil);
    }
    if (style & Bar::BorderLeft)
        rect.left++;
    if (style & Bar::BorderTop)
        rect.top++;
    if (style & Bar::BorderRight)
        rect.right--;
    if (style & Bar::BorderBottom)
        rect.bottom--;
}

// Two nested one-pixel frames make the raised edge, the outer one in the light and dark shadow
// colours and the inner one in highlight and shadow.
void CZUVIVisualManager::OnDrawMenuBorder(CDC* pDC, CZUVIPopupMenu*, CRect rect)
{
    pDC->Draw3dRect(rect, ZUVIGlobalData.barLightColor, ZUVIGlobalData.barDarkShadowColor);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barShadowColor);
}

void CZUVIVisualManager::OnDrawMenuShadow(CDC* pDC, CRect clientRect, CRect, int nDepth, int nDarkestPercent,
                                          int nLightestPercent, CBitmap& bmpSaveBottom, CBitmap& bmpSaveRight,
                                          BOOL bRightLeft)
{
    CZUVIDrawManager dm(*pDC);
    // DrawShadow takes the right bitmap before the bottom one, the reverse of this method's own
    // parameters, and its last argument is TRUE for left-to-right layout.
    dm.DrawShadow(clientRect, nDepth, nDarkestPercent, nLightestPercent, &bmpSaveRight, &bmpSaveBottom, kNoColor,
                  !bRightLeft);
}

// bHorizontal describes the bar, not the ridges: a horizontal bar gets upright ridges. The classic
// look has two ridges and the 2000 look one. A single ridge in a rect from 0 to 9 starts at 4 - 1
// = 3 and covers pixels 3 to 5, the exact middle.
void CZUVIVisualManager::OnDrawBarGripper(CDC* pDC, CRect rect, BOOL bHorizontal, CZUVIBaseControlBar* pBar)
{
    const COLORREF hil = BarsHighlight(pBar);
    const COLORREF sh = BarsShadow(pBar);
    const BOOL classic = !m_bLook2000;
    const int ridges = classic ? 2 : 1;
    if (bHorizontal)
    {
        rect.DeflateRect(0, classic ? 2 : 3);
        int x = (rect.left + rect.right) / 2 - (classic ? 2 : 1);
        // The step of 4 is a ridge 3 pixels wide plus a gap of 1. With the middle at 10 the
        // classic ridges cover 8 to 10 and 12 to 14.
        for (int i = 0; i < ridges; ++i, x += 4)
        {
            pDC->Draw3dRect(x, rect.top, 3, rect.Height(), hil, sh);
            // Draw3dRect gives the lower left corner to the shadow colour. This pixel returns it
            // to the light edge, and the upright case below does the same for the upper right
            // corner.
            if (classic)
                pDC->SetPixel(x, rect.bottom - 1, hil);
        }
    }
    else
    {
        if (classic)
            rect.top += 1;
        rect.DeflateRect(classic ? 2 : 3, 0);
        int y = (rect.top + rect.bottom) / 2 - (classic ? 2 : 1);
        for (int i = 0; i < ridges; ++i, y += 4)
        {
            pDC->Draw3dRect(rect.left, y, rect.Width(), 3, hil, sh);
            if (classic)
                pDC->SetPixel(rect.right - 1, y, hil);
        }
    }
}

// As with the gripper, bHorizontal refers to the bar, so it yields an upright line. The rect
// shrinks to two pixels around its middle: a width of 10 from 0 leaves pixels 4 and 5, where
// Draw3dRect puts shadow beside highlight for an etched look.
void CZUVIVisualManager::OnDrawSeparator(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rect, BOOL bHorizontal)
{
    if (bHorizontal)
    {
        rect.left += rect.Width() / 2 - 1;
        rect.right = rect.left + 2;
    }
    else
    {
        rect.top += rect.Height() / 2 - 1;
        rect.bottom = rect.top + 2;
    }
    if (!ThemeDraw::OnGlass())
    {
        pDC->Draw3dRect(rect, BarsShadow(pBar), BarsHighlight(pBar));
        return;
    }
    // An etched pair would lose its light half on glass.
    CZUVIDrawManager dm(*pDC);
    if (bHorizontal)
    {
        const int x = (rect.left + rect.right) / 2;
        dm.DrawLine(x, rect.top, x, rect.bottom - 1, BarsShadow(pBar));
    }
    else
    {
        const int y = (rect.top + rect.bottom) / 2;
        dm.DrawLine(rect.left, y, rect.right, y, BarsShadow(pBar));
    }
}

COLORREF CZUVIVisualManager::GetSeparatorColor()
{
    return ZUVIGlobalData.barShadowColor;
}

COLORREF CZUVIVisualManager::OnDrawMenuLabel(CDC* pDC, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    // The label's lower edge is a two-pixel etched line inside rect, so the label needs no room
    // beyond its own rectangle. The return value is the colour for text on this fill.
    CRect band = rect;
    band.top = band.bottom - 2;
    pDC->Draw3dRect(band, ZUVIGlobalData.buttonShadowColor, ZUVIGlobalData.buttonHighlightColor);
    return ZUVIGlobalData.buttonTextColor;
}

// Fills the caption and returns the text colour that suits the fill. The colour is not selected
// into the DC here.
COLORREF CZUVIVisualManager::OnFillPaneCaption(CDC* pDC, CZUVIBaseControlBar*, BOOL bActive, CRect captionRect)
{
    pDC->FillSolidRect(captionRect, bActive ? ZUVIGlobalData.activeCaptionColor : ZUVIGlobalData.inactiveCaptionColor);
    return bActive ? ZUVIGlobalData.captionTextColor : ZUVIGlobalData.inactiveCaptionTextColor;
}

// The text takes the font, colour and background mode that the DC already holds, so the colour
// returned by OnFillPaneCaption has to be selected beforehand. Text that is too long ends in an
// ellipsis.
void CZUVIVisualManager::OnDrawPaneCaptionText(CDC* pDC, CZUVIBaseControlBar*, BOOL, const CString& text, CRect rect)
{
    pDC->DrawText(text, rect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

BOOL CZUVIVisualManager::IsMiniFrameDefaultCaptionFont(CZUVIMiniFrameWnd*)
{
    return TRUE;
}

CSize CZUVIVisualManager::GetNcFrameOffset(CWnd*)
{
    return CSize(0, 0);
}

void CZUVIVisualManager::OnDrawCaptionButton(CDC* pDC, CZUVICaptionButton* pCaptionButton, BOOL bActive, BOOL,
                                             BOOL bMaximized, BOOL bDisabled, int nGlyphId)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // A default button stands in for a null pointer, so the code below reads its rect and flags
    // without further checks.
    const CZUVICaptionButton defaultButton;
    const CZUVICaptionButton& button = pCaptionButton != nullptr ? *pCaptionButton : defaultButton;
    CRect rect = button.GetRect();
    CRect inner = rect;
    inner.DeflateRect(1, 1);
    pDC->FillRect(inner, &ZUVIGlobalData.barFaceBrush);

    // A pushed button looks pressed just while it is also focused or dropped down. With m_bPushed
    // alone it keeps its raised frame.
    const BOOL pushed = button.m_bPushed && (button.m_bFocused || button.m_bDroppedDown);
    // An nGlyphId of -1 lets the button choose its glyph from the active and maximized states. If
    // that also gives -1, no glyph is drawn and the frame still is.
    const int glyph = nGlyphId == -1 ? button.GetGlyphIndex(bActive, bMaximized) : nGlyphId;
    if (glyph != -1)
    {
        CRect glyphRect = rect;
        // The glyph moves with the pressed face, in step with the sunken frame drawn further down.
        if (pushed)
            glyphRect.OffsetRect(1, 1);
        const int variant =
            bDisabled ? CZUVIMenuGlyphSet::Gray : CZUVIMenuGlyphSet::GetVariantForColor(g.barFaceColor, TRUE);
        CZUVIMenuGlyphSet::Draw(pDC, glyph, glyphRect, variant);
    }
    // A disabled button ends here with its face and gray glyph but no frame, whatever its other
    // flags say.
    if (bDisabled)
        return;
    if (pushed)
    {
        pDC->Draw3dRect(rect, g.barDarkShadowColor, g.barLightColor);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, g.barDarkShadowColor, g.barHighlightColor);
    }
    else if (!m_bLook2000)
    {
        // Without the 2000 look a button at rest has a double raised frame. With that look it has
        // no frame until one of its flags is set, and then a single one.
        pDC->Draw3dRect(rect, g.barLightColor, g.barDarkShadowColor);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, g.barHighlightColor, g.barShadowColor);
    }
    else if (button.m_bPushed || button.m_bFocused || button.m_bDroppedDown)
        pDC->Draw3dRect(rect, g.barHighlightColor, g.barShadowColor);
}

// Maps the system command to one of the system's caption buttons. Commands other than these three,
// SC_MAXIMIZE among them, return FALSE with nothing drawn.
BOOL CZUVIVisualManager::OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT nSystemCommand, UINT nStyle, BOOL)
{
    UINT kind = 0;
    switch (nSystemCommand)
    {
    case SC_MINIMIZE:
        kind = DFCS_CAPTIONMIN;
        break;
    case SC_RESTORE:
        kind = DFCS_CAPTIONRESTORE;
        break;
    case SC_CLOSE:
        kind = DFCS_CAPTIONCLOSE;
        break;
    default:
        return FALSE;
    }
    if (nStyle & 0x40000)
        kind |= DFCS_INACTIVE;
    if (nStyle & 0x20000)
        kind |= DFCS_PUSHED;
    pDC->DrawFrameControl(rect, DFC_CAPTION, kind);
    return TRUE;
}

void CZUVIVisualManager::OnDrawStatusBarPaneBorder(CDC* pDC, CZUVIStatusBar*, CRect rect, int, UINT nPaneStyle)
{
    if (nPaneStyle & kBarsPaneNoBorders)
        return;
    // Pop-out panes have the light edge at the top left and look raised. Other panes have the two
    // colours swapped and look sunken.
    if (nPaneStyle & kBarsPanePopOut)
        pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barShadowColor);
    else
        pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);
}

// A pane's own colour wins, and kNoColor falls back to the global one. Disabled panes consult
// clrTextDisabled and never clrText. A null pane is read as a default-constructed one.
COLORREF CZUVIVisualManager::GetStatusBarPaneTextColor(CZUVIStatusBar*, CZUVIStatusBarPaneInfo* pPane)
{
    const CZUVIStatusBarPaneInfo defaultPane;
    const CZUVIStatusBarPaneInfo& pane = pPane != nullptr ? *pPane : defaultPane;
    if (pane.nStyle & CZUVIStatusBarPaneInfo::StyleDisabled)
        return pane.clrTextDisabled != kNoColor ? pane.clrTextDisabled : ZUVIGlobalData.grayTextColor;
    return pane.clrText != kNoColor ? pane.clrText : ZUVIGlobalData.buttonTextColor;
}

void CZUVIVisualManager::OnDrawStatusBarProgress(CDC* pDC, CZUVIStatusBar*, CRect rect, int nTotal, int nPosition,
                                                 COLORREF clrBar, COLORREF clrGradientEnd, COLORREF clrText,
                                                 BOOL bShowText)
{
    // Without a positive total there is no share to compute, so neither bar nor text is drawn.
    if (nTotal <= 0)
        return;
    CRect filled = rect;
    // The filled part grows from the left edge in proportion to the position. In a rect 200 wide,
    // position 30 of 120 fills 50 pixels, and the same share of 100 gives the text 25%.
    filled.right = rect.left + ThemeDraw::ProgressShare(rect.Width(), nPosition, nTotal);
    if (clrGradientEnd == kNoColor)
    {
        CBrush bar;
        bar.CreateSolidBrush(clrBar);
        pDC->FillRect(filled, &bar);
    }
    else
    {
        CZUVIDrawManager dm(*pDC);
        dm.FillGradient(filled, clrBar, clrGradientEnd, FALSE);
    }
    if (!bShowText)
        return;
    CString text;
    text.Format(L"%d%%", ThemeDraw::ProgressShare(100, nPosition, nTotal));
    CZUVIBkModeSelector bkMode(*pDC, TRANSPARENT);
    CZUVITextColorSelector textColor(*pDC, ZUVIGlobalData.barTextColor);
    // The percentage is drawn twice at the same place: first whole in the bar text colour, then
    // clipped to the filled part in the contrasting colour. A digit that straddles the end of the
    // bar thus changes colour exactly there. Both passes need the same rect, or the halves would
    // not meet.
    CRect whole = rect;
    pDC->DrawText(text, whole, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    CZUVIClipSelector clip(*pDC);
    clip.Intersect(filled);
    textColor.Set(clrText == kNoColor ? ZUVIGlobalData.highlightTextColor : clrText);
    whole = rect;
    pDC->DrawText(text, whole, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CZUVIVisualManager::OnDrawStatusBarSizeBox(CDC* pDC, CZUVIStatusBar*, CRect rect)
{
    // The grip is a character of the symbol font, so the letter below selects a glyph and is not
    // text. Right-to-left layout needs a different one.
    CZUVIFontSelector font(*pDC, &ZUVIGlobalData.symbolFont, ZUVIGlobalData.barShadowColor, TRUE);
    // With this alignment the point given to ExtTextOut is the glyph's lower right corner, which
    // pins the grip to the corner of rect at any font size.
    CZUVITextAlignSelector align(*pDC, TA_RIGHT | TA_BOTTOM);
    const wchar_t glyph = ZUVIGlobalData.isRtlLayout ? L'x' : L'o';
    pDC->ExtTextOut(rect.right, rect.bottom, ETO_CLIPPED, rect, CString(glyph), nullptr);
}

BOOL CZUVIVisualManager::IsRibbonCaptionOnGlass()
{
    return FALSE;
}

// Fills the inside first and frames rect afterwards. The fill stays a pixel within innerRect and
// is skipped when nothing is left after that.
void CZUVIVisualManager::OnDrawProgressBarBorder(CDC* pDC, CZUVIProgressCtrl*, CRect rect, CRect innerRect, BOOL)
{
    innerRect.DeflateRect(1, 1);
    if (ThemeDraw::OnGlass())
    {
        CZUVIDrawManager dm(*pDC);
        if (!innerRect.IsRectEmpty())
            dm.DrawRect(innerRect, ZUVIGlobalData.highlightColor, kNoColor);
        dm.DrawRect(rect, kNoColor, ZUVIGlobalData.barShadowColor);
        return;
    }
    if (!innerRect.IsRectEmpty())
        pDC->FillRect(innerRect, &ZUVIGlobalData.highlightBrush);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);
}

void CZUVIVisualManager::OnFillProgressBar(CDC* pDC, CZUVIProgressCtrl* pProgress, CRect rect)
{
    const CZUVIProgressCtrl defaultProgress;
    const CZUVIProgressCtrl& progress = pProgress != nullptr ? *pProgress : defaultProgress;
    COLORREF color = progress.GetBarColor();
    // A control without a bar colour of its own takes the theme's highlight if it follows the
    // visual manager, and otherwise the system's.
    if (color == kNoColor)
        color = progress.IsVisualManagerStyle() ? ZUVIGlobalData.highlightColor : ::GetSysColor(COLOR_HIGHLIGHT);
    // GDI fills leave alpha at zero, which glass shows as transparent, so on glass the colour goes
    // through the draw manager.
    if (progress.IsOnGlass())
    {
        CZUVIDrawManager dm(*pDC);
        dm.DrawRect(rect, color, kNoColor);
    }
    else
        pDC->FillSolidRect(rect, color);
}

COLORREF CZUVIVisualManager::GetProgressBarFillColor(CZUVIProgressCtrl*)
{
    return RGB(0, 128, 0);
}

void CZUVIVisualManager::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                                               CZUVIToolbarButton*)
{
    // The glass branch repeats the steps of BarsDrawComboDropFrame with the draw manager. In both
    // branches a dropped button has moved rect by a pixel, so the arrow below is drawn in the
    // moved rect.
    if (ThemeDraw::OnGlass())
    {
        CZUVIDrawManager dm(*pDC);
        dm.DrawRect(rect, ZUVIGlobalData.barFaceColor, ZUVIGlobalData.barHighlightColor);
        if (bDropped)
        {
            rect.OffsetRect(1, 1);
            dm.DrawRect(rect, kNoColor, ZUVIGlobalData.barShadowColor);
        }
        else if (bHighlighted)
            dm.DrawRect(rect, kNoColor, ZUVIGlobalData.barShadowColor);
    }
    else
        BarsDrawComboDropFrame(pDC, rect, bDropped, bHighlighted);
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, rect,
                            bDisabled ? CZUVIMenuGlyphSet::Gray : CZUVIMenuGlyphSet::Plain);
}

void CZUVIVisualManager::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL, BOOL bDropped, BOOL bHighlighted,
                                           CZUVIToolbarButton*)
{
    // An idle combo box has no border in the ordinary case. High contrast and glass draw one in
    // every state.
    if (!bDropped && !bHighlighted && !ZUVIGlobalData.IsHighContrastMode() && !ThemeDraw::OnGlass())
        return;
    // The flat look draws its border one pixel further in and, off glass, in a single dark colour
    // instead of a sunken pair.
    if (m_bMenuFlatLook)
        rect.DeflateRect(1, 1);
    if (ThemeDraw::OnGlass())
    {
        CZUVIDrawManager dm(*pDC);
        dm.DrawRect(rect, kNoColor, ZUVIGlobalData.barDarkShadowColor);
    }
    else if (m_bMenuFlatLook)
        pDC->Draw3dRect(rect, ZUVIGlobalData.barDarkShadowColor, ZUVIGlobalData.barDarkShadowColor);
    else
        pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);
}

// A highlighted item gets the button face with a highlight-coloured frame, the others a plain
// window background. Glass uses the same scheme through the draw manager.
void CZUVIVisualManager::OnFillComboBoxItemArea(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL)
{
    if (ThemeDraw::OnGlass())
    {
        CZUVIDrawManager dm(*pDC);
        if (bHighlighted)
            dm.DrawRect(rect, ZUVIGlobalData.buttonFaceColor, ZUVIGlobalData.barHighlightColor);
        else
            dm.DrawRect(rect, ZUVIGlobalData.barWindowColor, kNoColor);
        return;
    }
    if (!bHighlighted)
    {
        pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
        return;
    }
    pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barHighlightColor);
}

COLORREF CZUVIVisualManager::GetComboBoxTextColor(CZUVIToolbarButton*, BOOL bDisabled)
{
    return bDisabled ? ZUVIGlobalData.grayTextColor : ZUVIGlobalData.windowTextColor;
}

void CZUVIVisualManager::OnDrawEditBorder(CDC* pDC, CRect rect, BOOL, BOOL bHasBorder, CZUVIToolbarEditBoxButton*)
{
    if (bHasBorder)
        pDC->DrawEdge(rect, EDGE_SUNKEN, BF_RECT);
}

void CZUVIVisualManager::OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bActive)
{
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    // The bar face stays visible as a margin around the caption colour: two pixels at the sides
    // and one DPI-scaled pixel above and below.
    rect.DeflateRect(2, ZUVIGlobalUtils.ScaleForDpi(1));
    pDC->FillSolidRect(rect, bActive ? ZUVIGlobalData.activeCaptionColor : ZUVIGlobalData.inactiveCaptionColor);
}

void CZUVIVisualManager::OnDrawMenuResizeBar(CDC* pDC, CRect rect, UINT nResize)
{
    pDC->FillSolidRect(rect, ZUVIGlobalData.inactiveCaptionColor);
    // The gripper goes on top of the fill and takes the caption's text colour, the one meant to be
    // read against that background.
    OnDrawMenuResizeGripper(pDC, rect, nResize, ZUVIGlobalData.inactiveCaptionTextColor);
}

void CZUVIVisualManager::OnDrawMenuResizeGripper(CDC* pDC, CRect rect, UINT nResize, COLORREF clrValue)
{
    const int inset = ZUVIGlobalUtils.ScaleForDpi(2);
    rect.DeflateRect(inset, inset);
    const int h = rect.Height();
    CZUVIDrawManager dm(*pDC);
    // Values 1 and 3 ask for a corner grip, a square of cells as wide as the bar is high, set
    // against the right end. Other values get a row of marks around the middle.
    if (nResize == 1 || nResize == 3)
    {
        // The lower bound of 1 keeps the loops finite, since a cell of 0 would never advance them.
        // With a height of 8 and a cell of 4 there are two rows of two cells. One is skipped, and
        // the other three become dots of 2 by 2, as each cell gives up a pixel on every side.
        const int cell = std::max(1, ZUVIGlobalUtils.ScaleForDpi(h / 2));
        const int left = rect.right - h;
        for (int row = 0; row * cell < h; ++row)
            for (int col = 0; col * cell < h; ++col)
            {
                // One cell stays empty so that the corner shows which way it resizes.
                if ((nResize == 1 && row == 0 && col == 0) || (nResize == 3 && col == 0 && row == 1))
                    continue;
                const int x = left + col * cell;
                const int y = rect.top + row * cell;
                dm.DrawRect(CRect(x + 1, y + 1, x + cell - 1, y + cell - 1), clrValue, kNoColor);
            }
        return;
    }
    const int middle = (rect.left + rect.right) / 2;
    for (int x = middle - 3 * h; x < middle + 3 * h + 1; x += h)
        dm.DrawRect(CRect(x + 1, rect.top + 2, x + h - 2, rect.bottom - 1), clrValue, kNoColor);
}

void CZUVIVisualManager::OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bScrollDown, BOOL bHighlighted, BOOL, BOOL)
{
    CRect fill = rect;
    // The face also covers two pixels above the button, while the arrow and the highlight frame
    // keep to rect itself.
    fill.top -= 2;
    pDC->FillRect(fill, &ZUVIGlobalData.barFaceBrush);
    CZUVIMenuGlyphSet::Draw(pDC, bScrollDown ? CZUVIMenuGlyphSet::ArrowDown : CZUVIMenuGlyphSet::ArrowUp, rect);
    if (bHighlighted)
        pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barShadowColor);
}

// Sets both colours for the caller and returns the matching brush. The brush still belongs to
// ZUVIGlobalData, so the caller must not delete it.
HBRUSH CZUVIVisualManager::GetToolbarEditColors(CZUVIToolbarButton*, COLORREF& clrText, COLORREF& clrBackground)
{
    clrText = ZUVIGlobalData.windowTextColor;
    clrBackground = ZUVIGlobalData.barWindowColor;
    return static_cast<HBRUSH>(ZUVIGlobalData.windowBrush.GetSafeHandle());
}

BOOL CZUVIVisualManager::IsToolbarCtlColorThemed()
{
    return FALSE;
}

// Leaves most buttons to the bar's background and puts a dithered fill under those that are
// checked or indeterminate. The fill is withheld from Outlook buttons, in customize mode and while
// the button is highlighted.
void CZUVIVisualManager::OnFillButtonInterior(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    // The show-all button is settled here: it gets a highlight or nothing, and its checked state
    // never reaches the dithered fill.
    if (pButton != nullptr && pButton->IsKindOf(RUNTIME_CLASS(CZUVIShowAllButton)))
    {
        if (nState == kBarsButtonHighlighted)
        {
            CZUVIDrawManager dm(*pDC);
            dm.HighlightRect(rect);
        }
        return;
    }
    // Menu items keep their checked look even where the theme leaves toolbar buttons flat.
    if (!m_bFillToolbarButtons && !BarsIsPopupMenuItem(pButton))
        return;
    if (BarsIsOutlookButton(pButton) || CZUVIToolBar::IsCustomizeMode() || nState == kBarsButtonHighlighted)
        return;
    if ((BarsButtonStyle(pButton) & (CZUVIToolbarButton::StateChecked | CZUVIToolbarButton::StateIndeterminate)) == 0)
        return;
    // Two system border widths are left free on each side, so the pattern stays clear of the frame
    // that OnDrawButtonBorder draws in the same rect.
    rect.DeflateRect(2 * ::GetSystemMetrics(SM_CXBORDER), 2 * ::GetSystemMetrics(SM_CYBORDER));
    CZUVIToolBarImages::FillDitheredRect(pDC, rect);
}

void CZUVIVisualManager::OnDrawButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    if (nState != kBarsButtonPressed && nState != kBarsButtonHighlighted)
        return;
    // High contrast comes first and uses one solid colour, so pressed and highlighted buttons have
    // the same frame there. The glass case below does not tell the two states apart either.
    if (ZUVIGlobalData.IsHighContrastMode())
    {
        pDC->Draw3dRect(rect, ZUVIGlobalData.barDarkShadowColor, ZUVIGlobalData.barDarkShadowColor);
        return;
    }
    // The Outlook bar's shadow-coloured background needs a darker edge.
    const COLORREF sh =
        BarsIsOutlookButton(pButton) ? ZUVIGlobalData.barDarkShadowColor : ZUVIGlobalData.barShadowColor;
    if (ThemeDraw::OnGlass())
    {
        CZUVIDrawManager dm(*pDC);
        dm.DrawRect(rect, kNoColor, sh);
        return;
    }
    // A pressed button has the dark colour at the top left and looks sunken. The highlighted one
    // swaps the pair and looks raised.
    if (nState == kBarsButtonPressed)
        pDC->Draw3dRect(rect, sh, ZUVIGlobalData.barHighlightColor);
    else
        pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, sh);
}

void CZUVIVisualManager::OnDrawMenuButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    // In the flat look a button on a popup menu gets no frame, whatever its class. On other bars
    // the usual button frame applies.
    if (m_bMenuFlatLook && BarsIsOnPopupMenu(pButton))
        return;
    OnDrawButtonBorder(pDC, pButton, rect, nState);
}

// The colour passed by reference is left as the caller set it. GetHighlightedMenuItemTextColor
// supplies the colour that goes with this fill.
void CZUVIVisualManager::OnHighlightMenuItem(CDC* pDC, CZUVIToolbarButton*, CRect rect, COLORREF&)
{
    pDC->FillRect(rect, &ZUVIGlobalData.highlightBrush);
}

COLORREF CZUVIVisualManager::GetHighlightedMenuItemTextColor(CZUVIToolbarButton* pButton)
{
    // Reads the button's real disabled bit, even in customize mode, unlike
    // GetToolbarButtonTextColor, which goes through BarsButtonLooksDisabled.
    return BarsButtonDisabled(pButton) ? ZUVIGlobalData.grayTextColor : ZUVIGlobalData.highlightTextColor;
}

BOOL CZUVIVisualManager::IsShadowHighlightedImage()
{
    return FALSE;
}

COLORREF CZUVIVisualManager::GetMenuItemTextColor(CZUVIToolbarButton*, BOOL bHighlighted, BOOL bDisabled)
{
    // Here the caller decides what counts as disabled. Such text changes from gray to the button
    // face colour once it stands on the highlight.
    if (bHighlighted)
        return bDisabled ? ZUVIGlobalData.buttonFaceColor : ZUVIGlobalData.highlightTextColor;
    return bDisabled ? ZUVIGlobalData.grayTextColor : ZUVIGlobalData.windowTextColor;
}

COLORREF CZUVIVisualManager::GetMenuBkColor()
{
    return ZUVIGlobalData.barFaceColor;
}

BOOL CZUVIVisualManager::IsMenuItemDrawnHighlighted(CZUVIToolbarButton*, CRect, CWnd*, BOOL bHighlight)
{
    return bHighlight;
}

void CZUVIVisualManager::OnFillMenuImageMargin(CDC* pDC, CRect rect)
{
    CZUVIDrawManager dm(*pDC);
    dm.HighlightRect(rect);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);
}

void CZUVIVisualManager::OnFillMenuImageRect(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    // Menu images share the toolbar buttons' fill, and the method below shares their border, so a
    // change to either shows in both places.
    OnFillButtonInterior(pDC, pButton, rect, nState);
}

void CZUVIVisualManager::OnDrawMenuImageRectBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    OnDrawButtonBorder(pDC, pButton, rect, nState);
}

void CZUVIVisualManager::OnDrawMenuCheck(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, BOOL bHighlighted,
                                         BOOL bRadio)
{
    int variant = CZUVIMenuGlyphSet::Plain;
    // Gray for a disabled item takes precedence. The high contrast case also depends on
    // IsShadowHighlightedImage, which answers FALSE as defined here, so the plain glyph is then
    // used for all enabled items.
    if (BarsButtonDisabled(pButton))
        variant = CZUVIMenuGlyphSet::Gray;
    else if (ZUVIGlobalData.IsHighContrastMode() && bHighlighted && IsShadowHighlightedImage())
        variant = CZUVIMenuGlyphSet::GetVariantForColor(ZUVIGlobalData.highlightColor, TRUE);
    CZUVIMenuGlyphSet::Draw(pDC, bRadio ? CZUVIMenuGlyphSet::Radio : CZUVIMenuGlyphSet::Check, rect, variant);
}

void CZUVIVisualManager::OnDrawMenuItemSplitLine(CDC* pDC, CZUVIToolbarButton*, CRect rect, BOOL bHighlighted)
{
    // The line is nearly full height on a highlighted item and shorter otherwise: in a rect 20
    // high it measures 18 or 12.
    const int inset = bHighlighted ? 1 : 4;
    // The two-pixel line straddles the left edge of rect. With rect.left at 50 it covers columns
    // 49 and 50, so its first column lies outside rect.
    const CRect line(rect.left - 1, rect.top + inset, rect.left + 1, rect.bottom - inset);
    pDC->Draw3dRect(line, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);
}

BOOL CZUVIVisualManager::IsCheckedMenuImageRaised()
{
    return FALSE;
}

// Outlook buttons are settled first because of their background, and nState has no effect on them.
// For the others disabled comes before the state, so a disabled button stays gray even when
// highlighted. What counts as disabled changes in customize mode.
COLORREF CZUVIVisualManager::GetToolbarButtonTextColor(CZUVIToolbarButton* pButton, int nState)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const BOOL bDisabled = BarsButtonLooksDisabled(pButton);
    if (BarsIsOutlookButton(pButton))
    {
        // Outlook buttons stand on a shadow-coloured background.
        if (g.IsHighContrastMode())
            return bDisabled ? g.grayTextColor : g.windowTextColor;
        return bDisabled ? g.buttonFaceColor : g.barWindowColor;
    }
    if (bDisabled)
        return g.grayTextColor;
    if (nState != kBarsButtonHighlighted)
        return g.barTextColor;
    // The toolbar's hot text colour applies just to highlighted buttons. While it is kNoColor the
    // button text colour is used, and pressed buttons keep the bar text colour.
    const COLORREF clrHot = CZUVIToolBar::GetHotTextColor();
    return clrHot == kNoColor ? g.buttonTextColor : clrHot;
}

// Checked and indeterminate buttons are excluded. A null button has style 0 and therefore gives
// TRUE.
BOOL CZUVIVisualManager::CanHighlightButtonImage(CZUVIToolbarButton* pButton)
{
    return (BarsButtonStyle(pButton) & (CZUVIToolbarButton::StateChecked | CZUVIToolbarButton::StateIndeterminate)) ==
           0;
}

COLORREF CZUVIVisualManager::GetToolbarDisabledImageColor()
{
    return kNoColor;
}

COLORREF CZUVIVisualManager::GetControlTextColor(CWnd*)
{
    return 0xFF000000;
}

BOOL CZUVIVisualManager::IsToolbarShapeRounded(CZUVIBaseControlBar*)
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsImageAutoRecolor()
{
    return FALSE;
}

double CZUVIVisualManager::GetGrayImageLuminance()
{
    return m_dblGrayImageLuminance;
}

COLORREF CZUVIVisualManager::GetBarFaceColor()
{
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager::GetDisabledTextColor()
{
    return ZUVIGlobalData.grayTextColor;
}

COLORREF CZUVIVisualManager::GetLightGrayTextColor()
{
    return ZUVIGlobalData.lightGrayTextColor;
}

int CZUVIVisualManager::GetDockingPaneCaptionExtraHeight()
{
    return 0;
}

// In high contrast the gradient colour gives way to the system-wide highlight colour held in
// ZUVIGlobalData, whichever value the parameter has.
COLORREF CZUVIVisualManager::GetActiveCaptionGradientColor(BOOL)
{
    return ZUVIGlobalData.IsHighContrastMode() ? ZUVIGlobalData.highlightColor
                                               : ZUVIGlobalData.activeCaptionGradientColor;
}

COLORREF CZUVIVisualManager::GetWindowBkColor()
{
    return ZUVIGlobalData.barWindowColor;
}

COLORREF CZUVIVisualManager::GetWindowTextColor()
{
    return ZUVIGlobalData.windowTextColor;
}
