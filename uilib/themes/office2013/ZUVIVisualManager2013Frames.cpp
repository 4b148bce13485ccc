/*
 * Paints the window furniture of the Office 2013 and 2016 looks: pane and mini frame captions,
 * their buttons, frame borders, the status bar frame and task group captions. Most methods test
 * the colour depth and style first and pass what they do not handle to a base class. The fill
 * methods paint the background and return the text colour to use on it. A caption button is
 * painted in stages: OnDrawCaptionButton fills by state and settles the glyph, DrawCaptionGlyph
 * centres it, and OnDrawCaptionButtonIcon picks its variant. Several 2016 methods let the 2013 one
 * paint and change only the colour returned.
 */
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/autohide/ZUVIAutoHideButton.h"
#include "uilib/docking/panes/ZUVICaptionButton.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionButton.h"
#include "uilib/themes/office2013/ZUVIVisualManager2013.h"

namespace
{

// Tells whether a button has a tinted background, for choosing its glyph variant. It ignores the
// disabled state, so callers must deal with disabled buttons before asking.
BOOL IsCaptionButtonLit(const CZUVICaptionButton& button)
{
    return button.m_bFocused || button.m_bPushed || button.m_bDroppedDown;
}

// A disabled button never counts as pushed. It can still show the hot fill, because the callers
// read m_bFocused separately.
BOOL IsCaptionButtonPushed(const CZUVICaptionButton& button, BOOL bDisabled)
{
    return (button.m_bPushed || button.m_bDroppedDown) && !bDisabled;
}

void DrawCaptionGlyph(CZUVIVisualManagerXP& theme, CDC* pDC, CZUVICaptionButton* pButton, int nGlyph, BOOL bActive,
                      BOOL bDisabled)
{
    // A glyph of -1 means that there is nothing to draw, so the button is left with its background
    // only.
    if (nGlyph == -1)
        return;
    const CRect rect = pButton->GetRect();
    CSize size;
    CZUVIMenuGlyphSet::GetSize(&size);
    // Centres the glyph with whole-number division: in a button 20 pixels wide a glyph 9 wide
    // starts (20 - 9) / 2 = 5 pixels from the left, and the odd pixel falls on the right.
    const CPoint at(rect.left + (rect.Width() - size.cx) / 2, rect.top + (rect.Height() - size.cy) / 2);
    theme.OnDrawCaptionButtonIcon(pDC, pButton, nGlyph, bActive, bDisabled, at);
}

// A pane's window-position button opens a menu: it shows the menu's down arrow, as the tasks pane's
// menu button does, not the small arrow of a maximize button.
int PaneCaptionGlyph(const CZUVICaptionButton& button, BOOL bActive, BOOL bMaximised)
{
    // The switch belongs to the docking bar class and not to the button, so it changes the
    // maximize glyph of every button that is passed through here.
    if (button.GetHit() == CZUVICaptionButton::HitMaximize && CZUVIDockingControlBar::m_bShowWindowPositionMenuButton)
        return CZUVIMenuGlyphSet::ArrowDownLarge;
    return button.GetGlyphIndex(bActive, bMaximised);
}

BOOL IsToolbarMiniFrame(CZUVIMiniFrameWnd* pMiniFrame)
{
    // A missing mini frame or one without a bar answers FALSE. IsKindOf also accepts classes
    // derived from CZUVIToolBar.
    CWnd* pBar = pMiniFrame != nullptr ? pMiniFrame->GetBar() : nullptr;
    return pBar != nullptr && pBar->IsKindOf(RUNTIME_CLASS(CZUVIToolBar));
}
}  // namespace

// --- Office 2013: frame, caption, docking panes and tabs ---

COLORREF CZUVIVisualManager2013::OnFillPaneCaption(CDC* pDC, CZUVIBaseControlBar* pBar, BOOL bActive, CRect captionRect)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2012::OnFillPaneCaption(pDC, pBar, bActive, captionRect);
    // Fills one pixel row more than asked: the bottom of a rectangle is exclusive, so a caption
    // from 0 to 20 is now painted through y = 20. The caller's rectangle is not changed.
    captionRect.bottom++;
    pDC->FillRect(captionRect, &ZUVIGlobalData.barFaceBrush);
    return bActive ? m_clrAccentText : ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManager2013::OnDrawPaneCaptionText(CDC* pDC, CZUVIBaseControlBar* pBar, BOOL bActive,
                                                   const CString& text, CRect rect)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2012::OnDrawPaneCaptionText(pDC, pBar, bActive, text, rect);
        return;
    }
    // The font, text colour and background mode are whatever the caller has selected into the DC.
    // DT_VCENTER works only together with DT_SINGLELINE, so the two flags must stay together.
    pDC->DrawText(text, rect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

void CZUVIVisualManager2013::OnDrawCaptionButton(CDC* pDC, CZUVICaptionButton* pCaptionButton, BOOL bActive,
                                                 BOOL bHorizontal, BOOL bMaximised, BOOL bDisabled, int nGlyphId)
{
    if (!IsRichColor() || pCaptionButton == nullptr)
    {
        CZUVIVisualManagerVS2012::OnDrawCaptionButton(pDC, pCaptionButton, bActive, bHorizontal, bMaximised, bDisabled,
                                                      nGlyphId);
        return;
    }
    const CRect rect = pCaptionButton->GetRect();
    const BOOL bHot = pCaptionButton->m_bFocused;
    const BOOL bPushed = IsCaptionButtonPushed(*pCaptionButton, bDisabled);
    // Hot and pushed together give the pressed fill, and either one alone gives the lighter
    // highlight. A button whose menu is open while m_bFocused is off is therefore highlighted and
    // not pressed. With neither, nothing is filled and the caption shows through.
    if (bHot && bPushed)
        pDC->FillRect(rect, IsDarkTheme() ? &m_brCaptionButtonPressed : &m_brHighlightDn);
    else if (bHot || bPushed)
        pDC->FillRect(rect, &m_brHighlight);
    // A glyph id of -1 asks for the button's own glyph for its current state; any other value is
    // drawn as given.
    const int nGlyph = nGlyphId == -1 ? pCaptionButton->GetGlyphIndex(bActive, bMaximised) : nGlyphId;
    DrawCaptionGlyph(*this, pDC, pCaptionButton, nGlyph, bActive, bDisabled);
}

void CZUVIVisualManager2013::OnDrawCaptionButtonIcon(CDC* pDC, CZUVICaptionButton* pButton, int nGlyphId, BOOL bActive,
                                                     BOOL bDisabled, CPoint point)
{
    if (!IsRichColor() || pButton == nullptr)
    {
        CZUVIVisualManagerVS2012::OnDrawCaptionButtonIcon(pDC, pButton, nGlyphId, bActive, bDisabled, point);
        return;
    }
    CZUVIMenuGlyphSet::DrawAt(pDC, nGlyphId, point, CaptionGlyphVariant(*pButton, bDisabled));
}

int CZUVIVisualManager2013::CaptionGlyphVariant(const CZUVICaptionButton& button, BOOL bDisabled)
{
    // Disabled comes first because IsCaptionButtonLit can be true for a disabled button. The
    // accent variant is used on a lit button only when the accent is not light.
    if (bDisabled)
        return kGrayGlyph;
    return IsCaptionButtonLit(button) && !m_bIsAccentLight ? kAccentGlyph : kNormalGlyph;
}

COLORREF CZUVIVisualManager2013::OnFillMiniFrameCaption(CDC* pDC, CRect rect, CZUVIMiniFrameWnd* pMiniFrame,
                                                        BOOL bActive)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2012::OnFillMiniFrameCaption(pDC, rect, pMiniFrame, bActive);
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    // A floating toolbar's caption keeps the plain text colour even while active; the accent text
    // is for the other active mini frames.
    return IsToolbarMiniFrame(pMiniFrame) || !bActive ? ZUVIGlobalData.barTextColor : m_clrAccentText;
}

// --- Office 2016 ---

COLORREF CZUVIVisualManager2016::OnFillPaneCaption(CDC* pDC, CZUVIBaseControlBar* pBar, BOOL bActive, CRect captionRect)
{
    // The 2013 method does the painting in every style. Below, DarkGray changes only the returned
    // text colour.
    const COLORREF clrText = CZUVIVisualManager2013::OnFillPaneCaption(pDC, pBar, bActive, captionRect);
    if (!IsRichColor() || m_Style != DarkGray)
        return clrText;
    if (!bActive)
        return ZUVIGlobalData.barShadowColor;
    // A light accent is not used as the text colour here; the accent text colour, made a little
    // darker, replaces it.
    return m_bIsAccentLight ? Darker(m_clrAccentText, .1) : m_clrAccent;
}

// The close button turns red when hot; the others keep the accent tints of the style.
void CZUVIVisualManager2016::OnDrawCaptionButton(CDC* pDC, CZUVICaptionButton* pCaptionButton, BOOL bActive,
                                                 BOOL bHorizontal, BOOL bMaximised, BOOL bDisabled, int nGlyphId)
{
    // The glyph is settled before any of the branches, so the pane's menu arrow also reaches the
    // 2013 and XP methods, which then receive a definite glyph instead of -1. A null button leaves
    // nGlyphId as it came.
    const int nGlyph =
        nGlyphId == -1 && pCaptionButton != nullptr ? PaneCaptionGlyph(*pCaptionButton, bActive, bMaximised) : nGlyphId;
    if (!IsColoredStyle() || pCaptionButton == nullptr)
    {
        CZUVIVisualManager2013::OnDrawCaptionButton(pDC, pCaptionButton, bActive, bHorizontal, bMaximised, bDisabled,
                                                    nGlyph);
        return;
    }
    const CRect rect = pCaptionButton->GetRect();
    const BOOL bHot = pCaptionButton->m_bFocused;
    const BOOL bPushed = IsCaptionButtonPushed(*pCaptionButton, bDisabled);
    // The button is recognised by the glyph to be drawn and not by its hit code. The test has to
    // come before the Black branch so that Black gets the red close button too.
    if (nGlyph == CZUVIMenuGlyphSet::Close && (bHot || bPushed))
    {
        pDC->FillRect(rect, bHot && bPushed ? &m_brCloseButtonPressed : &m_brCloseButtonHot);
        CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect, kWhiteGlyph);
        return;
    }
    // Black skips the 2013 drawing and goes straight to the XP method, passing the glyph already
    // settled above.
    if (m_Style == Black)
    {
        CZUVIVisualManagerXP::OnDrawCaptionButton(pDC, pCaptionButton, bActive, bHorizontal, bMaximised, bDisabled,
                                                  nGlyph);
        return;
    }
    const BOOL bColorful = m_Style == Colorful;
    if (bHot && bPushed)
    {
        // Colorful has no ready brush for its pressed shade, so the colour is worked out from the
        // hot one at each draw; the other styles use the full accent.
        if (bColorful)
            pDC->FillSolidRect(rect, Darker(m_clrAccentHilite, .1));
        else
            pDC->FillRect(rect, &m_brAccent);
    }
    else if (bHot || bPushed)
    {
        pDC->FillRect(rect, bColorful ? &m_brAccentHilite : &m_brAccentLight);
    }
    DrawCaptionGlyph(*this, pDC, pCaptionButton, nGlyph, bActive, bDisabled);
}

void CZUVIVisualManager2016::OnDrawCaptionButtonIcon(CDC* pDC, CZUVICaptionButton* pButton, int nGlyphId, BOOL bActive,
                                                     BOOL bDisabled, CPoint point)
{
    // DarkGray alone chooses its variants here. The other styles take the 2013 choice, including
    // when they arrive through DrawCaptionGlyph.
    if (!IsRichColor() || m_Style != DarkGray || pButton == nullptr)
    {
        CZUVIVisualManager2013::OnDrawCaptionButtonIcon(pDC, pButton, nGlyphId, bActive, bDisabled, point);
        return;
    }
    int nVariant = kNormalGlyph;
    // The disabled test must stay ahead of the lit one, since IsCaptionButtonLit does not look at
    // the disabled state.
    if (bDisabled)
        nVariant = kDisabledGlyph;
    else if (IsCaptionButtonLit(*pButton) && !m_bIsAccentLight)
        nVariant = kWhiteGlyph;
    CZUVIMenuGlyphSet::DrawAt(pDC, nGlyphId, point, nVariant);
}

COLORREF CZUVIVisualManager2016::OnFillMiniFrameCaption(CDC* pDC, CRect rect, CZUVIMiniFrameWnd* pMiniFrame,
                                                        BOOL bActive)
{
    const COLORREF clrText = CZUVIVisualManager2013::OnFillMiniFrameCaption(pDC, rect, pMiniFrame, bActive);
    if (!IsRichColor() || m_Style != DarkGray)
        return clrText;
    // The same cases that get plain text in the 2013 method, floating toolbars and inactive
    // frames, get the shadow colour in DarkGray.
    if (IsToolbarMiniFrame(pMiniFrame) || !bActive)
        return ZUVIGlobalData.barShadowColor;
    return m_bIsAccentLight ? m_clrAccentText : m_clrAccent;
}

// --- Office 2013 and 2016: frame border, caption band and status bar frame ---

COLORREF CZUVIVisualManager2013::GetFrameBorderColor(BOOL bActive)
{
    if (!IsRichColor() || m_Style != DarkGray)
        return CZUVIVisualManagerVS2012::GetFrameBorderColor(bActive);
    return bActive ? ZUVIGlobalData.barDarkShadowColor : InactiveFrameBorderColor();
}

COLORREF CZUVIVisualManager2013::InactiveFrameBorderColor() const
{
    // A custom frame colour, when set, replaces the theme's inactive border; kNoColor marks it as
    // not set. The 2013 and 2016 border methods share this rule.
    return m_clrCustomFrame != kNoColor ? m_clrCustomFrame : m_clrInactiveFrameBorder;
}

void CZUVIVisualManager2013::OnFillAutoHideButton(CDC* pDC, CRect rect, CZUVIAutoHideButton* pButton)
{
    // There is no test for the colour depth, so this fill applies in every mode. A null button is
    // painted as not highlighted.
    const BOOL bHot = pButton != nullptr && pButton->IsHighlighted();
    pDC->FillSolidRect(rect, bHot ? m_clrHighlightDn : m_clrSeparator);
}

COLORREF CZUVIVisualManager2016::GetFrameBorderColor(BOOL bActive)
{
    if (!IsRichColor() || !IsDarkTheme())
        return CZUVIVisualManager2013::GetFrameBorderColor(bActive);
    return bActive ? m_clrFocusedBorder : InactiveFrameBorderColor();
}

CBrush* CZUVIVisualManager2016::GetCaptionBackgroundBrush(BOOL bActive, BOOL bDialogLike)
{
    if (!IsColoredStyle() || bDialogLike)
        return CZUVIVisualManager2013::GetCaptionBackgroundBrush(bActive, bDialogLike);
    // The address of a member is returned, so the brush stays with the manager and the caller must
    // not delete it.
    return &m_brCaptionBack;
}

void CZUVIVisualManager2016::OnDrawCaptionSysButton(CDC* pDC, CRect rect, UINT nCommandId, int nState, BOOL bActive,
                                                    BOOL bEnabled)
{
    // Only a close button in a state other than normal is painted here. Any state that is neither
    // normal nor pressed gets the hot fill below.
    if (!IsRichColor() || nCommandId != SC_CLOSE || nState == kCaptionNormal)
    {
        CZUVIVisualManager2013::OnDrawCaptionSysButton(pDC, rect, nCommandId, nState, bActive, bEnabled);
        return;
    }
    pDC->FillRect(rect, nState == kCaptionPressed ? &m_brCloseButtonPressed : &m_brCloseButtonHot);
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::Close, rect, kWhiteGlyph);
}

// The light glyphs on the coloured captions; only a light accent caption keeps the darker ones.
int CZUVIVisualManager2016::GetCaptionSysButtonImageState(int nState, BOOL bActive, BOOL bEnabled)
{
    if (!IsColoredStyle() || (m_Style == Colorful && m_bIsAccentLight))
        return CZUVIVisualManager2013::GetCaptionSysButtonImageState(nState, bActive, bEnabled);
    return nState == kCaptionPressed ? kWhiteGlyph : kDisabledGlyph;
}

// White's caption is white: its buttons take the darker glyphs of a light background, not the pale
// ones that read on the coloured captions.
void CZUVIVisualManager2016::OnDrawRibbonCaptionButton(CDC* pDC, CZUVIRibbonCaptionButton* pCaptionButton)
{
    // The flag is written on every draw, with TRUE or FALSE, so a button last drawn under White
    // loses it once another style is active. It must be set before the base class draws.
    if (pCaptionButton != nullptr)
        pCaptionButton->SetLightBackground(IsRichColor() && m_Style == White);
    CZUVIVisualManager2013::OnDrawRibbonCaptionButton(pDC, pCaptionButton);
}

void CZUVIVisualManager2016::OnFillStatusBarFrame(CDC* pDC, CRect rect, BOOL bActive)
{
    if (!IsColoredStyle())
    {
        CZUVIVisualManager2013::OnFillStatusBarFrame(pDC, rect, bActive);
        return;
    }
    pDC->FillSolidRect(rect, GetFrameBorderColor(bActive));
    // The border is what remains of the first fill: the bar covers all but one pixel at the left,
    // right and bottom, and reaches the top edge. A frame of (0, 0, 200, 24) gets its bar at (1,
    // 0, 199, 23). In the opposite order the border colour would cover the bar.
    rect.DeflateRect(1, 0, 1, 1);
    pDC->FillRect(rect, &m_brRibbonStatusBar);
}

COLORREF CZUVIVisualManager2016::GetCaptionTextColorOverride(CZUVIRibbonBar* pRibbonBar)
{
    if (!IsColoredStyle())
        return CZUVIVisualManager2013::GetCaptionTextColorOverride(pRibbonBar);
    return m_Style == Colorful ? m_clrAccent : ZUVIGlobalData.barShadowColor;
}

// A special group's caption takes the style's face tint; the others keep the Visual Studio look.
COLORREF CZUVIVisualManager2016::OnFillTasksGroupCaption(CDC* pDC, CRect rect, CZUVITasksPaneGroup* pGroup,
                                                         BOOL bHighlighted, BOOL bSpecial, BOOL bFocused)
{
    if (!IsColoredStyle() || !bSpecial)
        return CZUVIVisualManager2013::OnFillTasksGroupCaption(pDC, rect, pGroup, bHighlighted, bSpecial, bFocused);
    COLORREF fill = m_clrToolBarGradientDark;
    // Highlighting wins over the style's own tint, and a style not named below keeps the toolbar
    // gradient colour set above.
    if (bHighlighted)
        fill = m_clrHighlight;
    else if (m_Style == Colorful)
        fill = ZUVIGlobalData.barLightColor;
    else if (m_Style == Black)
        fill = ZUVIGlobalData.barShadowColor;
    pDC->FillSolidRect(rect, fill);
    // The text colour is derived from the fill actually used, so a changed tint needs no matching
    // text colour.
    return CZUVIDrawManager::GetContrastColor(fill);
}
