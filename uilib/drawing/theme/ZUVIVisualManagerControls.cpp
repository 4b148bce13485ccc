// The base look of text on glass, MDI client, tooltips, themed scroll bars, push buttons, group boxes, sliders, tab controls, menu metrics, frame active state.

#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include "platform/mfc/MfcDialog.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/basic/ZUVIGroup.h"
#include "uilib/controls/basic/ZUVIScrollBar.h"
#include "uilib/controls/basic/ZUVISliderCtrl.h"
#include "uilib/frames/tabs/ZUVITabCtrl.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/tooltips/ZUVIToolTipCtrl.h"
#include "uilib/core/tooltips/ZUVIToolTipParams.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

#include <commctrl.h>
#include <vssym32.h>

#include <algorithm>

namespace
{
constexpr int kPlainControlsThemeTextColor = 3803;    // TMT_TEXTCOLOR
constexpr int kPlainControlsThemeBorderColor = 3807;  // TMT_BORDERCOLOR
constexpr int kPlainControlsFillColorHint = 3821;     // TMT_FILLCOLORHINT

// Bits of the slider thumb's tick-side argument.
constexpr UINT kPlainControlsTicksFirstSide = 0x1;
constexpr UINT kPlainControlsTicksSecondSide = 0x2;

// A control without a window, or none at all, counts as enabled.
BOOL PlainControlIsDisabled(const CWnd* pWnd)
{
    // The handle is tested before IsWindowEnabled, which needs a real window.
    return pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr && !pWnd->IsWindowEnabled();
}

DWORD PlainControlStyle(const CWnd* pWnd)
{
    // Without a window the style reads as 0, so callers that test single bits take their default
    // branch, such as plain tabs along the top.
    return pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr ? pWnd->GetStyle() : 0;
}

// Thumbs and tracks: disabled, pressed, hot, normal.
int PlainControlPartState(BOOL bHot, BOOL bPressed, BOOL bDisabled)
{
    // Disabled wins over pressed and pressed over hot, so all three together give 4.
    // OnScrollBarDrawButton adds offsets of 4 and 8 to this result and relies on it staying within
    // 1 to 4.
    return bDisabled ? 4 : bPressed ? 3 : bHot ? 2 : 1;
}

// True with more than 256 colours and no high contrast. Below, it guards the fixed RGB values and
// the themed slider parts, neither of which would follow a high contrast scheme.
BOOL PlainControlsRichColors()
{
    return ZUVIGlobalData.bitsPerPixel > 8 && !ZUVIGlobalData.IsHighContrastMode();
}
}  // namespace

int CZUVIVisualManager::OnDrawTextOnGlass(CDC* pDC, const CString& text, CRect rect, UINT nFormat, int nGlowSize,
                                          COLORREF clrText)
{
    // The DC's text colour is black only while this selector lives; the colour that the caller
    // asked for travels separately as clrText.
    CZUVITextColorSelector textColor(*pDC, RGB(0, 0, 0));
    return ZUVIGlobalData.DrawTextOnGlass(GetThemeHandle(ThemeButton), pDC, 0, 0, text, rect, nFormat, nGlowSize,
                                          clrText);
}

BOOL CZUVIVisualManager::OnDrawIconOnGlass(CDC* pDC, HICON hIcon, CRect rect)
{
    if (hIcon == nullptr)
        return FALSE;
    return ZUVIGlobalData.DrawIconOnGlass(GetThemeHandle(ThemeWindow), pDC, hIcon, rect);
}

BOOL CZUVIVisualManager::OnEraseMDIClientArea(CDC*, CRect)
{
    return FALSE;
}

COLORREF CZUVIVisualManager::GetMDIClientBackgroundColor(CWnd*)
{
    return ZUVIGlobalData.barFaceColor;
}

BOOL CZUVIVisualManager::IsPrintPreviewPageShadow()
{
    return TRUE;
}

COLORREF CZUVIVisualManager::GetPrintPreviewFrameColor(BOOL bCurrentPage)
{
    return bCurrentPage ? ZUVIGlobalData.highlightColor : ZUVIGlobalData.barDarkShadowColor;
}

BOOL CZUVIVisualManager::GetToolTipParams(CZUVIToolTipParams& params, CZUVIToolTipCtrl*)
{
    // Whatever the caller had put into params is dropped: the base look answers with freshly
    // constructed defaults.
    params = CZUVIToolTipParams();
    return TRUE;
}

// The two colours are written only when the theme supplies them. Without a theme, or when a query
// fails, they keep the caller's values, so the caller has to set them beforehand.
void CZUVIVisualManager::OnFillToolTip(CDC* pDC, CZUVIToolTipCtrl*, CRect rect, COLORREF& clrText, COLORREF& clrBorder)
{
    if (GetThemeHandle(ThemeToolTip) == nullptr)
    {
        ::FillRect(pDC->GetSafeHdc(), rect, ::GetSysColorBrush(COLOR_INFOBK));
        return;
    }
    DrawThemePart(ThemeToolTip, pDC, TTP_STANDARD, 0, rect);
    if (m_pfnGetThemeColor == nullptr)
        return;
    const HTHEME hTheme = GetThemeHandle(ThemeToolTip);
    COLORREF color = 0;
    // One local serves both queries. That works because it is read only after a success, so a
    // failed second query can't pass the text colour on as the border.
    if (SUCCEEDED(m_pfnGetThemeColor(hTheme, TTP_STANDARD, 0, kPlainControlsThemeTextColor, &color)))
        clrText = color;
    if (SUCCEEDED(m_pfnGetThemeColor(hTheme, TTP_STANDARD, 0, kPlainControlsThemeBorderColor, &color)))
        clrBorder = color;
}

CSize CZUVIVisualManager::GetToolTipExtraMargins(CSize& size, CZUVIToolTipCtrl* pToolTip)
{
    // What counts is whether the tooltip window itself has a theme open, not whether the manager
    // holds a tooltip theme. The result goes out both through the reference and as the return
    // value.
    const BOOL themed = m_pfnGetWindowTheme != nullptr && pToolTip != nullptr &&
                        m_pfnGetWindowTheme(pToolTip->GetSafeHwnd()) != nullptr;
    size = themed ? CSize(3, 3) : CSize(0, 0);
    return size;
}

void CZUVIVisualManager::OnDrawInfoTipGlyph(CDC* pDC, CRect rect, CWnd* pWnd)
{
    // These first colours follow the dialog and the system; they stay in force in high contrast or
    // with few colours, where the fixed blues below are not used.
    COLORREF outline = GetDialogHighlightColor(pWnd != nullptr ? pWnd->GetParent() : nullptr);
    COLORREF mark = outline;
    COLORREF fill = ZUVIGlobalData.buttonHighlightColor;
    if (PlainControlsRichColors())
    {
        fill = RGB(255, 255, 255);
        outline = RGB(147, 175, 215);
        mark = RGB(90, 127, 173);
    }
    CZUVIDrawManager dm(*pDC);
    dm.DrawEllipse(rect, fill, outline);
    // An "i": its dot, and its stem when there is room for one.
    const int x = rect.CenterPoint().x;
    const int y0 = rect.top + ZUVIGlobalUtils.ScaleForDpi(1);
    // At a scale of 1 and a rect from 0 to 16, y0 is 1: the dot runs from 3 to 4 and the stem from
    // 6 to 14. At a height of 10 or less the stem is left out, since it would have next to no
    // length.
    dm.DrawLine(x, y0 + ZUVIGlobalUtils.ScaleForDpi(2), x, y0 + ZUVIGlobalUtils.ScaleForDpi(3), mark);
    if (rect.Height() > ZUVIGlobalUtils.ScaleForDpi(10))
        dm.DrawLine(x, y0 + ZUVIGlobalUtils.ScaleForDpi(5), x, rect.bottom - ZUVIGlobalUtils.ScaleForDpi(2), mark);
}

BOOL CZUVIVisualManager::IsOwnerDrawnScrollBar()
{
    // This also switches off OnDrawThemedControlBorder, which asks here before it paints.
    return FALSE;
}

void CZUVIVisualManager::OnScrollBarDrawThumb(CDC* pDC, CZUVIScrollBar*, CRect rect, BOOL bHorizontal, BOOL bHot,
                                              BOOL bPressed, BOOL bDisabled)
{
    if (GetThemeHandle(ThemeScrollBar) != nullptr)
    {
        DrawThemePart(ThemeScrollBar, pDC, bHorizontal ? SBP_THUMBBTNHORZ : SBP_THUMBBTNVERT,
                      PlainControlPartState(bHot, bPressed, bDisabled), rect);
        return;
    }
    // Without a theme a disabled bar shows no thumb, only the track behind it.
    if (bDisabled)
        return;
    CZUVIDrawManager dm(*pDC);
    dm.DrawRect(rect, bPressed ? ZUVIGlobalData.barShadowColor : ZUVIGlobalData.barFaceColor,
                bPressed || bHot ? ZUVIGlobalData.barDarkShadowColor : ZUVIGlobalData.barShadowColor);
}

void CZUVIVisualManager::OnScrollBarDrawButton(CDC* pDC, CZUVIScrollBar* pScrollBar, CRect rect, BOOL bHorizontal,
                                               BOOL bHot, BOOL bPressed, BOOL bFirst, BOOL bDisabled)
{
    // Mirrored bars keep their first button at the right.
    if (bHorizontal && pScrollBar != nullptr && pScrollBar->GetSafeHwnd() != nullptr &&
        (pScrollBar->GetExStyle() & WS_EX_LAYOUTRTL))
        bFirst = !bFirst;
    if (GetThemeHandle(ThemeScrollBar) != nullptr)
    {
        // The theme numbers the arrow states in groups of four: up, down, left, right. A pressed
        // right arrow is 3 + 4 + 8 = 15, and a hot up arrow is 2 + 0 + 0 = 2. The first-button
        // flag must already be swapped for mirrored bars by this point.
        const int state = PlainControlPartState(bHot, bPressed, bDisabled) + (bFirst ? 0 : 4) + (bHorizontal ? 8 : 0);
        DrawThemePart(ThemeScrollBar, pDC, SBP_ARROWBTN, state, rect);
        return;
    }
    const COLORREF fill = bPressed ? ZUVIGlobalData.barShadowColor : ZUVIGlobalData.barFaceColor;
    CZUVIDrawManager dm(*pDC);
    dm.DrawRect(rect, fill, bPressed || bHot ? ZUVIGlobalData.barDarkShadowColor : ZUVIGlobalData.barShadowColor);
    if (!ZUVIGlobalData.allowAlphaImageSets || ZUVIGlobalData.bitsPerPixel <= 15)
    {
        dm.DrawLine(rect.left, rect.top, rect.right, rect.bottom, ZUVIGlobalData.barTextColor);
        return;
    }
    const int glyph = bHorizontal ? (bFirst ? CZUVIMenuGlyphSet::ArrowLeftTall : CZUVIMenuGlyphSet::ArrowRightTall)
                                  : (bFirst ? CZUVIMenuGlyphSet::ArrowUpLarge : CZUVIMenuGlyphSet::ArrowDownLarge);
    // Disabled arrows are always silver; the others take the variant that suits the fill, which is
    // darker while the button is pressed.
    const int variant = bDisabled ? CZUVIMenuGlyphSet::Silver : CZUVIMenuGlyphSet::GetVariantForColor(fill, TRUE);
    CZUVIMenuGlyphSet::Draw(pDC, glyph, rect, variant);
}

void CZUVIVisualManager::OnScrollBarFillBackground(CDC* pDC, CZUVIScrollBar*, CRect rect, BOOL bHorizontal, BOOL bHot,
                                                   BOOL bPressed, BOOL bFirstPart, BOOL bDisabled)
{
    if (GetThemeHandle(ThemeScrollBar) != nullptr)
    {
        const int part = bHorizontal ? (bFirstPart ? SBP_LOWERTRACKHORZ : SBP_UPPERTRACKHORZ)
                                     : (bFirstPart ? SBP_LOWERTRACKVERT : SBP_UPPERTRACKVERT);
        DrawThemePart(ThemeScrollBar, pDC, part, PlainControlPartState(bHot, bPressed, bDisabled), rect);
        return;
    }
    const COLORREF face = ZUVIGlobalData.barFaceColor;
    // The thumb at rest has the plain face colour, so the track must differ from it to keep the
    // thumb visible: a very light face is darkened by a tenth, any other is lightened by a tenth.
    const COLORREF fill = CZUVIDrawManager::IsVeryLightColor(face) ? CZUVIDrawManager::ColorMakeDarker(face, .1)
                                                                   : CZUVIDrawManager::ColorMakeLighter(face, .1);
    CZUVIDrawManager dm(*pDC);
    dm.DrawRect(rect, fill, kNoColor);
}

// The layers go on from the outside in: face, checked highlight, default ring, then two 3D rings.
// Each ring is followed by a deflate, so the next one lands inside it. The text colour is set for
// each button, including when there is no button object.
BOOL CZUVIVisualManager::OnDrawPushButton(CDC* pDC, CRect rect, CZUVIButton* pButton, COLORREF& clrText)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const BOOL down = pButton != nullptr && pButton->IsPressed();
    const BOOL checked = pButton != nullptr && pButton->IsChecked();
    const BOOL isDefault = pButton != nullptr && pButton->IsDefaultButton(TRUE);
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    if (checked)
    {
        CZUVIDrawManager dm(*pDC);
        dm.HighlightRect(rect);
    }
    // The default ring takes one pixel on each side, so the 3D edges of a default button sit one
    // pixel further in than those of other buttons.
    if (isDefault)
    {
        pDC->Draw3dRect(rect, g.barDarkShadowColor, g.barDarkShadowColor);
        rect.DeflateRect(1, 1);
    }
    // A checked button looks sunken even when it isn't held down.
    if (down || checked)
    {
        pDC->Draw3dRect(rect, g.barDarkShadowColor, g.barHighlightColor);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, g.barShadowColor, g.barLightColor);
    }
    else
    {
        pDC->Draw3dRect(rect, g.barLightColor, g.barDarkShadowColor);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, g.barHighlightColor, g.barShadowColor);
    }
    clrText = PlainControlIsDisabled(pButton) ? g.grayTextColor : g.barTextColor;
    return TRUE;
}

BOOL CZUVIVisualManager::IsButtonTransparentBackground()
{
    return TRUE;
}

COLORREF CZUVIVisualManager::GetButtonTextColor(CZUVIButton* pButton, BOOL bHot, BOOL)
{
    if (PlainControlIsDisabled(pButton))
        return ZUVIGlobalData.grayTextColor;
    // These are the link colours, not the ones for push buttons: OnDrawPushButton sets its own
    // text colour.
    return bHot ? ZUVIGlobalData.hotLightHoverColor : ZUVIGlobalData.hotLightColor;
}

COLORREF CZUVIVisualManager::GetButtonTextColorDefault(CZUVIButton* pButton, BOOL bHot)
{
    return GetButtonTextColor(pButton, bHot, FALSE);
}

int CZUVIVisualManager::GetOutlookScrollButtonImageState(BOOL bDisabled)
{
    return bDisabled ? 1 : 0;
}

// The caption sits on the frame's top line. The frame is drawn first with the caption's area
// clipped out, then the group draws its caption into the gap. The result is what OnDrawCaption
// returns, or 0 when there is no text.
int CZUVIVisualManager::OnDrawGroup(CDC* pDC, CZUVIGroup* pGroup, CRect rect, const CString& text)
{
    CString caption = text;
    // The marks for mnemonics take no room on screen, so they must not be measured. A group object
    // gets the raw text instead and does its own measuring.
    ZUVIGlobalUtils.StripMnemonicMarks(caption);
    const CSize sizeText = pGroup != nullptr ? pGroup->GetCaptionTextSize(pDC, text) : pDC->GetTextExtent(caption);
    // Without a caption the frame still sits where a line of text would put it.
    const int h = sizeText == CSize(0, 0) ? pDC->GetTextExtent(CString(L"A")).cy : sizeText.cy;
    CRect frame = rect;
    // Half a line down, so that the caption straddles the frame's top edge: with text 16 high the
    // line runs 8 below the top of the rect.
    frame.top += h / 2;
    // A long caption is cut to the width less three half lines, and never goes below zero. With a
    // width of 200 and h of 16 at most 176 is left for the text.
    const int captionWidth = std::max(0, std::min(int(sizeText.cx), rect.Width() - 3 * (h / 2)));
    const CSize sizeCheck = pGroup != nullptr ? pGroup->GetCheckSize(this) : CSize(0, 0);
    // The gap starts half a line in and ends half a line after the text. With h of 16 and text 60
    // wide it runs from 8 to 76, and is as high as the taller of the text and the check box.
    CRect captionRect(rect.left + h / 2, rect.top, rect.left + captionWidth + h,
                      rect.top + std::max(int(sizeText.cy), int(sizeCheck.cy)));
    // A check box adds its own width and a quarter line of space: 4 + 13 = 17 for a box 13 wide
    // and h of 16.
    if (sizeCheck.cx > 0)
        captionRect.right += h / 4 + sizeCheck.cx;
    {
        // The clip lives in a block of its own so that it ends before OnDrawCaption is called;
        // otherwise the caption would be clipped away along with the frame.
        CZUVIClipSelector clip(*pDC);
        if (!text.IsEmpty())
            clip.Exclude(captionRect);

        // Groups that keep the system's look get the system's frame when there is one.
        const BOOL systemLook = pGroup == nullptr || !pGroup->IsVisualManagerStyle();
        if (systemLook && GetThemeHandle(ThemeButton) != nullptr)
            DrawThemePart(ThemeButton, pDC, BP_GROUPBOX, PlainControlIsDisabled(pGroup) ? GBS_DISABLED : GBS_NORMAL,
                          frame);
        else
        {
            CZUVIDrawManager dm(*pDC);
            dm.DrawRect(frame, kNoColor, ZUVIGlobalData.barDarkShadowColor);
        }
    }
    if (text.IsEmpty())
        return 0;
    return pGroup != nullptr ? pGroup->OnDrawCaption(pDC, captionRect, sizeCheck, h / 2) : 0;
}

BOOL CZUVIVisualManager::IsControlSeparatorDrawnByTheme()
{
    return FALSE;
}

void CZUVIVisualManager::OnDrawControlSeparator(CDC*, CWnd*, CRect, BOOL) {}

// The track is drawn first and the selection over it. The selection is skipped without a slider,
// when the slider has none or when its rectangle is empty.
void CZUVIVisualManager::OnDrawSliderTrack(CDC* pDC, CZUVISliderCtrl* pSlider, BOOL bVertical, CRect rect, BOOL bGlass)
{
    // A track thinner than three pixels gets one more across: a width of 2 becomes 3, so that
    // there is something left between its two edges.
    if (bVertical && rect.Width() < 3)
        rect.right++;
    else if (!bVertical && rect.Height() < 3)
        rect.bottom++;
    CZUVIDrawManager dm(*pDC);
    // The themed track needs both a theme and rich colours. In high contrast it falls through to
    // the frames below, which use the global colours.
    if (GetThemeHandle(ThemeTrackBar) != nullptr && PlainControlsRichColors())
        DrawThemePart(ThemeTrackBar, pDC, bVertical ? TKP_TRACKVERT : TKP_TRACK, TRS_NORMAL, rect);
    else if (bGlass)
        dm.DrawRect(rect, kNoColor, ZUVIGlobalData.barShadowColor);
    else
        pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);

    if (pSlider == nullptr || !pSlider->HasSelection())
        return;
    CRect selection;
    pSlider->GetSelectionRect(selection);
    if (selection.IsRectEmpty())
        return;
    // With a square thumb the selection is pulled inside the track's edges: one pixel off each
    // long side, and at least one pixel clear of either end. A track from 0 to 100 limits it to 1
    // to 99. With a round thumb the rectangle is used as the slider gives it.
    if (!pSlider->IsRoundThumb())
    {
        if (bVertical)
        {
            selection.DeflateRect(1, 0);
            selection.top = std::max(selection.top, rect.top + 1);
            selection.bottom = std::min(selection.bottom, rect.bottom - 1);
        }
        else
        {
            selection.DeflateRect(0, 1);
            selection.left = std::max(selection.left, rect.left + 1);
            selection.right = std::min(selection.right, rect.right - 1);
        }
    }
    dm.DrawRect(selection, GetSliderCtrlSelectionColor(pSlider, PlainControlIsDisabled(pSlider)), kNoColor);
}

// There are three looks, tried in order: the round thumb if the slider wants one, the theme's
// part, and a plain box. The colours are worked out first, though the themed part and the smallest
// round thumb don't use them.
void CZUVIVisualManager::OnDrawSliderThumb(CDC* pDC, CZUVISliderCtrl* pSlider, CRect rect, BOOL bHighlighted,
                                           BOOL bPressed, BOOL bDisabled, BOOL bVertical, UINT nFirstSecondTickSide,
                                           BOOL)
{
    const COLORREF fill = GetSliderCtrlThumbFillColor(pSlider, bHighlighted, bPressed, bDisabled);
    const COLORREF outline = GetSliderCtrlBorderColor(pSlider, bHighlighted, bPressed, bDisabled);
    CZUVIDrawManager dm(*pDC);
    if (pSlider != nullptr && pSlider->IsRoundThumb())
    {
        // The diameter is the thumb's length along the track, which is its height on a vertical
        // slider.
        const int d = bVertical ? rect.Height() : rect.Width();
        // Half the diameter is rounded to the nearest whole: 11 gives 6 and becomes a circle, 10
        // gives 5 and becomes a plain box, as a circle that small would hardly look round.
        if (int(d * 0.5 + 0.5) < 6)
        {
            dm.DrawRect(rect, bDisabled ? ZUVIGlobalData.barShadowColor : ZUVIGlobalData.highlightColor, kNoColor);
            return;
        }
        const CPoint centre = rect.CenterPoint();
        // Only the direction across the track is centred again; along the track the circle keeps
        // the thumb's start. Both far edges are then the near ones plus the diameter, so the width
        // and height stay equal even when it is odd.
        CRect circle = rect;
        if (bVertical)
            circle.left = centre.x - d / 2;
        else
            circle.top = centre.y - d / 2;
        circle.right = circle.left + d;
        circle.bottom = circle.top + d;
        dm.DrawEllipse(circle, fill, outline);
        return;
    }
    if (GetThemeHandle(ThemeTrackBar) != nullptr && PlainControlsRichColors())
    {
        const BOOL first = (nFirstSecondTickSide & kPlainControlsTicksFirstSide) != 0;
        const BOOL second = (nFirstSecondTickSide & kPlainControlsTicksSecondSide) != 0;
        // Ticks on both sides take the plain thumb, and ticks on the first side alone the one
        // pointing left or up. Whatever remains takes the one pointing right or down.
        const int part = first && second ? (bVertical ? TKP_THUMBVERT : TKP_THUMB)
                         : first         ? (bVertical ? TKP_THUMBLEFT : TKP_THUMBTOP)
                                         : (bVertical ? TKP_THUMBRIGHT : TKP_THUMBBOTTOM);
        // PlainControlPartState can't be used here: for slider thumbs the theme keeps state 4 for
        // the focused thumb, and disabled is 5.
        const int state = bDisabled ? 5 : bPressed ? 3 : bHighlighted ? 2 : 1;
        DrawThemePart(ThemeTrackBar, pDC, part, state, rect);
        return;
    }
    // The classic thumb: a box twice as long across the track as it is wide.
    const CPoint centre = rect.CenterPoint();
    if (bVertical)
    {
        rect.DeflateRect(2, 1);
        // The thumb's size along the track sets the size across it, replacing what the rect had. A
        // height of 12 is 10 after the deflate, so the box reaches 10 to each side of the centre
        // and is 20 wide.
        rect.left = centre.x + rect.top - rect.bottom;
        rect.right = centre.x + rect.bottom - rect.top;
    }
    else
    {
        rect.DeflateRect(1, 2);
        rect.top = centre.y + rect.left - rect.right;
        rect.bottom = centre.y + rect.right - rect.left;
    }
    dm.DrawRect(rect, fill, outline);
}

void CZUVIVisualManager::OnDrawSliderCtrlTic(CDC* pDC, CZUVISliderCtrl* pSlider, CRect rect, BOOL bStrong)
{
    const BOOL disabled = PlainControlIsDisabled(pSlider);
    // A disabled slider greys both kinds of tick, but with different greys, so strong ticks can
    // still be told from the others.
    COLORREF color = disabled ? ZUVIGlobalData.grayTextColor : m_clrSliderTick;
    if (bStrong)
        color = disabled ? ZUVIGlobalData.buttonShadowColor : ZUVIGlobalData.buttonDarkShadowColor;
    CZUVIDrawManager dm(*pDC);
    dm.DrawRect(rect, kNoColor, color);
}

void CZUVIVisualManager::OnDrawSliderCtrlTics(CDC* pDC, CZUVISliderCtrl*, CRect rect, BOOL bSide, BOOL bVertical,
                                              BOOL bPlain)
{
    if (bPlain)
    {
        pDC->FillSolidRect(rect, m_clrCaptionBarText);
        return;
    }
    // A small triangle pointing at the side named: the left (or top) one when bSide is set.
    const CPoint centre = rect.CenterPoint();
    POINT points[3];
    if (bVertical)
    {
        // For a rect of 0, 0, 6, 10 with bSide set the base stands at x = 6 from 0 to 10, and the
        // tip is at (0, 5).
        const int tip = bSide ? rect.left : rect.right;
        const int base = bSide ? rect.right : rect.left;
        points[0] = {base, rect.top};
        points[1] = {base, rect.bottom};
        points[2] = {tip, centre.y};
    }
    else
    {
        const int tip = bSide ? rect.top : rect.bottom;
        const int base = bSide ? rect.bottom : rect.top;
        points[0] = {rect.left, base};
        points[1] = {rect.right, base};
        points[2] = {centre.x, tip};
    }
    CZUVIBrushSelector brush(*pDC, m_clrCaptionBarText);
    // Polygon outlines its shape with the DC's pen, so the null pen is needed to get the fill
    // alone. Both selectors must stay alive until the call is made.
    CZUVIPenSelector pen(*pDC, ::GetStockObject(NULL_PEN));
    pDC->Polygon(points, 3);
}

// The first source that has an answer wins: the disabled colour, the slider's own colour, the fill
// hint of the theme's progress bar, then the highlight colour. A slider's own colour is thus not
// shown while it is disabled.
COLORREF CZUVIVisualManager::GetSliderCtrlSelectionColor(CZUVISliderCtrl* pSlider, BOOL bDisabled)
{
    if (bDisabled)
        return ZUVIGlobalData.barShadowColor;
    if (pSlider != nullptr && pSlider->GetSelectionColor() != kNoColor)
        return pSlider->GetSelectionColor();
    COLORREF color = 0;
    // The function pointer and the theme handle are tested before the call, and a failed call
    // falls through to the highlight colour.
    if (m_pfnGetThemeColor != nullptr && GetThemeHandle(ThemeProgress) != nullptr &&
        SUCCEEDED(m_pfnGetThemeColor(GetThemeHandle(ThemeProgress), PP_CHUNK, 0, kPlainControlsFillColorHint, &color)))
        return color;
    return ZUVIGlobalData.highlightColor;
}

COLORREF CZUVIVisualManager::GetSliderCtrlThumbFillColor(CZUVISliderCtrl* pSlider, BOOL bHighlighted, BOOL bPressed,
                                                         BOOL bDisabled)
{
    if (bDisabled)
        return ZUVIGlobalData.barShadowColor;
    if (bHighlighted || bPressed)
        return GetActiveCaptionGradientColor(FALSE);
    // The slider's own colour stands in for the theme's at rest; hot and pressed stay the theme's.
    if (pSlider != nullptr && pSlider->GetThumbColor() != kNoColor)
        return pSlider->GetThumbColor();
    return ZUVIGlobalData.highlightColor;
}

COLORREF CZUVIVisualManager::GetSliderCtrlBorderColor(CZUVISliderCtrl*, BOOL bHighlighted, BOOL bPressed,
                                                      BOOL bDisabled)
{
    if (bDisabled)
        return ZUVIGlobalData.barShadowColor;
    return bHighlighted || bPressed ? ZUVIGlobalData.highlightColor : ZUVIGlobalData.barDarkShadowColor;
}

UINT CZUVIVisualManager::GetNavigationButtonsImageId(BOOL bLarge)
{
    return bLarge ? 17114 : 17110;
}

UINT CZUVIVisualManager::GetNavigationFrameImageId(BOOL bLarge)
{
    return bLarge ? 17115 : 17111;
}

int CZUVIVisualManager::GetNavigationButtonImageIndex(BOOL bFirst, BOOL bSecond)
{
    // Without bSecond the index depends on bFirst alone; with it, on the theme's darkness alone,
    // and bFirst no longer matters.
    if (!bSecond)
        return bFirst ? 5 : 0;
    return IsDarkTheme() ? 4 : 1;
}

BOOL CZUVIVisualManager::OnLoadNavigationImages(CZUVIToolBarImages&, CZUVIToolBarImages&)
{
    // Both image lists are left untouched, and FALSE says so.
    return FALSE;
}

COLORREF CZUVIVisualManager::GetSpinButtonBorderColor(CZUVISpinButtonCtrl*)
{
    return GetSeparatorColor();
}

COLORREF CZUVIVisualManager::GetTabCtrlBackgroundColor(CZUVITabCtrl*)
{
    return ZUVIGlobalData.windowColor;
}

COLORREF CZUVIVisualManager::GetTabCtrlTextColor(CZUVITabCtrl* pTabCtrl, BOOL bSelected, BOOL, BOOL bPressed, BOOL)
{
    const BOOL marked = bSelected || bPressed;
    // On button-style tabs the highlight text colour is kept for high contrast, because only there
    // does OnDrawTabCtrlTab fill a marked tab with the highlight brush.
    if (PlainControlStyle(pTabCtrl) & TCS_BUTTONS)
        return marked && ZUVIGlobalData.IsHighContrastMode() ? ZUVIGlobalData.highlightTextColor
                                                             : ZUVIGlobalData.barTextColor;
    if (marked)
        return ZUVIGlobalData.barTextColor;
    CWnd* pParent = pTabCtrl != nullptr && pTabCtrl->GetSafeHwnd() != nullptr ? pTabCtrl->GetParent() : nullptr;
    // An unmarked tab takes the text colour of the dialog it lies on. The downcast gives null when
    // the parent is missing or isn't a CDialog, so GetDialogTextColor has to accept null.
    return GetDialogTextColor(DYNAMIC_DOWNCAST(CDialog, pParent));
}

void CZUVIVisualManager::OnDrawTabCtrlTab(CDC* pDC, CZUVITabCtrl*, CRect rect, int, BOOL bSelected, BOOL, BOOL bPressed,
                                          BOOL bSeparator)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // Marked tabs are handled first, so a selected or pressed tab is drawn sunken even when a
    // separator was asked for.
    if (bSelected || bPressed)
    {
        if (g.IsHighContrastMode())
            pDC->FillRect(rect, &ZUVIGlobalData.highlightBrush);
        else
            pDC->FillSolidRect(rect, g.barHighlightColor);
        pDC->Draw3dRect(rect, g.barDarkShadowColor, g.barLightColor);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, g.barShadowColor, g.barLightColor);
        return;
    }
    if (bSeparator)
    {
        // A groove two pixels wide at the tab's right edge, one dark column and one light: with a
        // right edge at 80 it covers columns 78 and 79. The rest of the tab isn't painted, so the
        // background shows.
        pDC->Draw3dRect(CRect(rect.right - 2, rect.top + 1, rect.right, rect.bottom - 1), g.barShadowColor,
                        g.barHighlightColor);
        return;
    }
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    pDC->Draw3dRect(rect, g.barShadowColor, g.barDarkShadowColor);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, g.barHighlightColor, g.barShadowColor);
}

void CZUVIVisualManager::OnFillTabCtrlBackground(CDC* pDC, CZUVITabCtrl* pTabCtrl, CRect rect, BOOL bFill, BOOL)
{
    // With bFill off nothing is painted, and the caller keeps whatever is already on the surface.
    if (bFill)
        pDC->FillSolidRect(rect, GetTabCtrlBackgroundColor(pTabCtrl));
}

// Draws three sides and leaves the fourth open, at x0 or y0. No pen is chosen here: the lines come
// out in the one the caller has selected into the DC.
void CZUVIVisualManager::OnDrawTabCtrlBorder(CDC* pDC, CZUVITabCtrl* pTabCtrl, CRect rect, int, BOOL)
{
    const DWORD style = PlainControlStyle(pTabCtrl);
    // TCS_RIGHT and TCS_BOTTOM are the same bit.
    const BOOL farSide = (style & TCS_BOTTOM) != 0;
    if (style & TCS_VERTICAL)
    {
        const int x0 = farSide ? rect.left : rect.right - 1;
        const int xFar = farSide ? rect.right : rect.left;
        pDC->MoveTo(x0, rect.top);
        pDC->LineTo(xFar, rect.top);
        pDC->LineTo(xFar, rect.bottom);
        pDC->LineTo(x0, rect.bottom);
        return;
    }
    // With the default style and a rect 20 high, y0 is 19 and yFar is 0: the line goes up the left
    // side, along the top and down the right, open at the bottom. TCS_BOTTOM swaps the two, and
    // the open side is then the top.
    const int y0 = farSide ? rect.top : rect.bottom - 1;
    const int yFar = farSide ? rect.bottom : rect.top;
    pDC->MoveTo(rect.left, y0);
    pDC->LineTo(rect.left, yFar);
    pDC->LineTo(rect.right, yFar);
    pDC->LineTo(rect.right, y0);
}

int CZUVIVisualManager::GetPopupMenuImageMargin(CWnd* pWnd)
{
    auto* pMenu = DYNAMIC_DOWNCAST(CZUVIPopupMenu, pWnd);
    // The window may be a child of the popup menu, so its parent is tried when the window itself
    // isn't one. With neither a popup menu the margin is 0.
    if (pMenu == nullptr && pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr)
        pMenu = DYNAMIC_DOWNCAST(CZUVIPopupMenu, pWnd->GetParent());
    return pMenu != nullptr ? pMenu->GetImageMargin() : 0;
}

int CZUVIVisualManager::GetMenuImageMargin()
{
    return 2;
}

int CZUVIVisualManager::GetPopupShadowValue()
{
    return m_nPopupShadowValue;
}

COLORREF CZUVIVisualManager::GetFrameShadowColor(BOOL bActive)
{
    return bActive ? m_clrActiveFrameShadow : m_clrInactiveFrameShadow;
}

CRect CZUVIVisualManager::GetMenuItemPadding(CRect& padding)
{
    // A CRect used as four paddings, not as a place: left 2, top 1, right 0, bottom 2. The
    // caller's value is overwritten, and also returned.
    padding = CRect(2, 1, 0, 2);
    return padding;
}

int CZUVIVisualManager::GetSubMenuOffset()
{
    return 1;
}

BOOL CZUVIVisualManager::IsCustomizeDialogOptionShown()
{
    return TRUE;
}

int CZUVIVisualManager::GetCustomizeButtonMenuSize()
{
    return ZUVIGlobalUtils.ScaleForDpi(2);
}

BOOL CZUVIVisualManager::IsPressedButtonContentShifted()
{
    return TRUE;
}

BOOL CZUVIVisualManager::IsPopupMenuParentRedrawn()
{
    return m_bPopupMenuParentRedrawn;
}

int CZUVIVisualManager::GetPopupMenuBorderSize()
{
    return m_nPopupMenuBorderSize;
}

int CZUVIVisualManager::GetShowAllMenuItemsHeight(CDC*, CSize)
{
    CSize glyph;
    CZUVIMenuGlyphSet::GetSize(&glyph);
    // The glyph's height with a scaled margin of 3 above and below: a glyph 9 high gives 15 at a
    // scale of 1.
    return 2 * ZUVIGlobalUtils.ScaleForDpi(3) + glyph.cy;
}

int CZUVIVisualManager::OnDrawShowAllMenuItems(CDC* pDC, CRect rect, int)
{
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::PageDown, rect);
    // The height given back is that of the whole rect, however small the glyph drawn in it.
    return rect.Height();
}

BOOL CZUVIVisualManager::IsButtonFocusRectShown()
{
    return TRUE;
}

BOOL CZUVIVisualManager::IsRibbonInFrameCaption(CWnd* pWnd)
{
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr)
        return FALSE;
    CZUVIRibbonBar* pRibbon = GetFrameRibbonBar(pWnd);
    // The ribbon has to exist, have a window, be visible and be set to replace the caption; a
    // hidden ribbon leaves the caption to the frame.
    if (pRibbon == nullptr || pRibbon->GetSafeHwnd() == nullptr || !pRibbon->IsWindowVisible() ||
        !pRibbon->IsReplaceFrameCaption())
        return FALSE;
    // Even then the answer is FALSE while desktop composition is both on and used by this look,
    // unless the system is Windows 10 or later. With composition off or unused the system's
    // version doesn't matter.
    return !(ZUVIGlobalData.DwmIsCompositionEnabled() && IsDwmCompositionUsed() && !ZUVIGlobalData.isWin10OrLater);
}

void CZUVIVisualManager::SetFrameActiveState(CWnd* pWnd, BOOL bActive)
{
    if (pWnd == nullptr)
        return;
    // The state has to be stored before the message goes out: SendMessage returns only when the
    // frame has handled WM_NCPAINT, so a state stored afterwards would come too late for that
    // repaint. A window whose handle is no longer valid still gets its entry, but no message.
    m_mapActiveFrames.SetAt(pWnd->GetSafeHwnd(), bActive);
    if (::IsWindow(pWnd->GetSafeHwnd()))
        pWnd->SendMessage(WM_NCPAINT, 0, 0);
}
