// How the Visual Studio 2012 family paints docking panes: accent pane captions with a dotted grip,
// flat caption buttons, mini-frames, auto-hide strips, sliders and splitter bars.

#include "uilib/themes/vs2012/ZUVIVisualManagerVS2012.h"

#include "uilib/controls/basic/ZUVISplitterWnd.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/autohide/ZUVIAutoHideButton.h"
#include "uilib/docking/panes/ZUVIBaseControlBar.h"
#include "uilib/docking/panes/ZUVIBaseToolBar.h"
#include "uilib/docking/panes/ZUVICaptionButton.h"
#include "uilib/docking/panes/ZUVIControlBar.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/docking/panes/ZUVISlider.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"

namespace
{
// The grip after a caption text needs this much room to be worth drawing.
constexpr int kMinCaptionGrip = 11;
// Depth of the coloured strip that stands for an auto-hide button's border.
constexpr int kAutoHideStrip = 6;
// Taken off both ends of the strip, which makes it 6 pixels shorter than the button.
constexpr int kAutoHideStripInset = 3;

// A mini-frame holds the focus when the focus window is the frame or one of its children.
BOOL HoldsFocus(const CZUVIMiniFrameWnd* pMiniFrame)
{
    // A null or windowless mini-frame holds no focus.
    if (pMiniFrame == nullptr || pMiniFrame->GetSafeHwnd() == nullptr)
        return FALSE;
    const HWND hFocus = ::GetFocus();
    // GetFocus gives null when no window of this thread has the focus. The frame itself is
    // compared separately because IsChild is true only for descendants.
    return hFocus != nullptr && (hFocus == pMiniFrame->GetSafeHwnd() || ::IsChild(pMiniFrame->GetSafeHwnd(), hFocus));
}

// The strip along the docked side of an auto-hide button.
CRect AutoHideStripRect(CRect rect, DWORD dwSide)
{
    // Strips at the left and right run vertically and are shortened at top and bottom; the others
    // are shortened at left and right. A button of 20 by 80 at the origin, docked left, gives the
    // strip (0, 3, 6, 77).
    if (dwSide & (CZUVIBaseControlBar::AlignLeft | CZUVIBaseControlBar::AlignRight))
        rect.DeflateRect(0, kAutoHideStripInset);
    else
        rect.DeflateRect(kAutoHideStripInset, 0);
    // Left is tested first, then right, then top. Any other value is treated as the bottom side.
    if (dwSide & CZUVIBaseControlBar::AlignLeft)
        rect.right = rect.left + kAutoHideStrip;
    else if (dwSide & CZUVIBaseControlBar::AlignRight)
        rect.left = rect.right - kAutoHideStrip;
    else if (dwSide & CZUVIBaseControlBar::AlignTop)
        rect.bottom = rect.top + kAutoHideStrip;
    else
        rect.top = rect.bottom - kAutoHideStrip;
    return rect;
}
}  // namespace

// Fills the band and returns the text colour that suits it, so fill and return value must change
// together. Plain and blue palettes are painted by the 2010 manager.
COLORREF CZUVIVisualManagerVS2012::OnFillPaneCaption(CDC* pDC, CZUVIBaseControlBar* pBar, BOOL bActive,
                                                     CRect captionRect)
{
    if (!IsRichColor() || IsBluePalette())
        return CZUVIVisualManagerVS2010::OnFillPaneCaption(pDC, pBar, bActive, captionRect);
    // Covers one more pixel row below the caption; the rectangle is a copy, so the caller's stays
    // as it was.
    captionRect.bottom++;
    if (!bActive)
    {
        pDC->FillRect(captionRect, &ZUVIGlobalData.barFaceBrush);
        return ZUVIGlobalData.barTextColor;
    }
    pDC->FillRect(captionRect, &m_brAccent);
    return GetAccentTextColor();
}

// Draws the text and then a grip in the room left after it. Blue palettes get the text from here
// but no grip.
void CZUVIVisualManagerVS2012::OnDrawPaneCaptionText(CDC* pDC, CZUVIBaseControlBar* pBar, BOOL bActive,
                                                     const CString& text, CRect rect)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2010::OnDrawPaneCaptionText(pDC, pBar, bActive, text, rect);
        return;
    }
    pDC->DrawText(text, rect, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    CRect gripRect = rect;
    if (!text.IsEmpty())
    {
        // The grip starts half a text height after the text. In a caption 200 wide, text of 80 by
        // 16 puts it at 88 and leaves 112 pixels. Text too long for the caption makes the width
        // negative, which the next test rejects. The measurement relies on the DC still having the
        // font the text was drawn with.
        const CSize textSize = pDC->GetTextExtent(text);
        gripRect.left += textSize.cx + textSize.cy / 2;
    }
    if (gripRect.Width() < kMinCaptionGrip || IsBluePalette())
        return;
    DrawCaptionGrip(pDC, gripRect, pBar, bActive);
}

// An active caption paints its dots over the accent band; the gripper colours are put back after.
void CZUVIVisualManagerVS2012::DrawCaptionGrip(CDC* pDC, CRect gripRect, CZUVIBaseControlBar* pBar, BOOL bActive)
{
    // OnDrawBarGripper takes no colours as arguments, so they are handed over through these
    // members. Nothing may return between here and the restore, or later grippers would keep the
    // accent colours.
    const COLORREF savedGripper = m_clrGripper;
    const COLORREF savedBarGripper = m_clrBarGripper;
    if (bActive)
    {
        m_clrGripper = IsDarkTheme() || m_bIsAccentLight ? m_clrAccentText : m_clrAccentHilite;
        m_clrBarGripper = m_clrAccent;
    }
    OnDrawBarGripper(pDC, gripRect, TRUE, pBar);
    m_clrGripper = savedGripper;
    m_clrBarGripper = savedBarGripper;
}

// Fills the button according to its state, then centres the glyph on it. Plain and blue palettes,
// and a null button, go straight to the 2005 manager.
void CZUVIVisualManagerVS2012::OnDrawCaptionButton(CDC* pDC, CZUVICaptionButton* pCaptionButton, BOOL bActive,
                                                   BOOL bHorizontal, BOOL bMaximised, BOOL bDisabled, int nGlyphId)
{
    if (!IsRichColor() || IsBluePalette() || pCaptionButton == nullptr)
    {
        CZUVIVisualManagerVS2005::OnDrawCaptionButton(pDC, pCaptionButton, bActive, bHorizontal, bMaximised, bDisabled,
                                                      nGlyphId);
        return;
    }
    const CZUVICaptionButton& button = *pCaptionButton;
    const CRect rect = button.GetRect();
    // A disabled button does not count as lit, so it can reach at most the weaker of the two
    // fills, and only while pushed.
    const BOOL lit = button.m_bFocused && !bDisabled;
    const BOOL pushed = button.m_bPushed;
    const BOOL dark = IsDarkPalette();
    // Pushed and lit together give the strong fill, one of them alone the weak fill. With neither,
    // nothing is filled and the caption shows through.
    if (pushed && lit)
    {
        // An active caption is itself painted in the accent colour, so an accent fill would not be
        // visible on it. The two replacement colours swap roles between dark and light palettes.
        if (bActive)
            pDC->FillSolidRect(rect, dark ? m_clrAccentHilite : m_clrAccentText);
        else
            pDC->FillRect(rect, &m_brAccent);
    }
    else if (pushed || lit)
    {
        if (bActive)
            pDC->FillSolidRect(rect, dark ? m_clrAccentText : m_clrAccentHilite);
        else
            pDC->FillRect(rect, &m_brHighlight);
    }
    // -1 means that the caller names no glyph and the button picks its own. If that is -1 too, the
    // button keeps its fill and shows no glyph.
    const int glyph = nGlyphId == -1 ? button.GetGlyphIndex(bActive, bMaximised) : nGlyphId;
    if (glyph == -1)
        return;
    CSize size;
    CZUVIMenuGlyphSet::GetSize(&size);
    const CPoint at(rect.left + (rect.Width() - size.cx) / 2, rect.top + (rect.Height() - size.cy) / 2);
    OnDrawCaptionButtonIcon(pDC, pCaptionButton, glyph, bActive, bDisabled, at);
}

// Makes the palette test again for itself, and its fallback is the XP manager rather than the 2005
// one used for the whole button. The point is the glyph's top left corner, already centred by the
// caller.
void CZUVIVisualManagerVS2012::OnDrawCaptionButtonIcon(CDC* pDC, CZUVICaptionButton* pButton, int nGlyphId,
                                                       BOOL bActive, BOOL bDisabled, CPoint point)
{
    if (!IsRichColor() || IsBluePalette())
    {
        CZUVIVisualManagerXP::OnDrawCaptionButtonIcon(pDC, pButton, nGlyphId, bActive, bDisabled, point);
        return;
    }
    CZUVIMenuGlyphSet::DrawAt(pDC, nGlyphId, point, CaptionButtonGlyphVariant(pButton, bActive, bDisabled));
}

// Picks the glyph tint that matches the fills of OnDrawCaptionButton; a change to one needs a look
// at the other. A null button counts as neither hot nor pushed.
int CZUVIVisualManagerVS2012::CaptionButtonGlyphVariant(const CZUVICaptionButton* pButton, BOOL bActive,
                                                        BOOL bDisabled) const
{
    const BOOL hot = pButton != nullptr && pButton->m_bFocused;
    const BOOL pushed = pButton != nullptr && pButton->m_bPushed;
    const BOOL dark = IsDarkPalette();
    // Stands before the disabled test, so on a dark palette with a light accent even a disabled
    // button in an active caption gets the normal glyph. Only a hot button that is not pushed goes
    // on to the tests below.
    if (dark && m_bIsAccentLight && bActive && (!hot || pushed))
        return GlyphNormal;
    if (bDisabled)
        return GlyphGray;
    // Dark palettes use one tint for each enabled button of an inactive caption. On light ones,
    // the white glyph goes with the accent fill of a button that is both hot and pushed.
    if (!bActive)
    {
        if (dark)
            return GlyphDisabledOnLight;
        return hot && pushed ? GlyphWhite : GlyphNormal;
    }
    // Reached only for an enabled button in an active caption. With a light accent the glyph takes
    // the accent tint until the button is pushed.
    return m_bIsAccentLight && !pushed ? GlyphAccent : GlyphWhite;
}

// Works like the pane caption, except that a floating toolbar keeps the neutral face colour even
// while active.
COLORREF CZUVIVisualManagerVS2012::OnFillMiniFrameCaption(CDC* pDC, CRect rect, CZUVIMiniFrameWnd* pMiniFrame,
                                                          BOOL bActive)
{
    if (!IsRichColor() || IsBluePalette())
        return CZUVIVisualManagerVS2010::OnFillMiniFrameCaption(pDC, rect, pMiniFrame, bActive);
    // DYNAMIC_DOWNCAST gives null both for a missing bar and for one of another class, so either
    // counts as no toolbar.
    const BOOL holdsToolbar =
        pMiniFrame != nullptr && DYNAMIC_DOWNCAST(CZUVIBaseToolBar, pMiniFrame->GetBar()) != nullptr;
    if (holdsToolbar || !bActive)
    {
        pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
        return ZUVIGlobalData.barTextColor;
    }
    pDC->FillRect(rect, &m_brAccent);
    return GetAccentTextColor();
}

// The whole rectangle is filled; the mini-frame's non-client painting clips it to the border.
void CZUVIVisualManagerVS2012::OnDrawMiniFrameBorder(CDC* pDC, CZUVIMiniFrameWnd* pMiniFrame, CRect borderRect,
                                                     CSize borderSizes)
{
    if (!IsRichColor() || IsBluePalette())
    {
        CZUVIVisualManagerVS2010::OnDrawMiniFrameBorder(pDC, pMiniFrame, borderRect, borderSizes);
        return;
    }
    // No active flag is passed in, so the state is read from the keyboard focus at the moment of
    // painting.
    if (HoldsFocus(pMiniFrame))
    {
        if (m_bIsAccentLight)
            pDC->FillSolidRect(borderRect, m_clrAccentHilite);
        else
            pDC->FillRect(borderRect, &m_brAccent);
    }
    else
    {
        pDC->FillRect(borderRect, &ZUVIGlobalData.barFaceBrush);
        pDC->Draw3dRect(borderRect, ZUVIGlobalData.barDarkShadowColor, ZUVIGlobalData.barDarkShadowColor);
    }
    // Removes the clip region from the DC, so whatever is drawn after this call is no longer
    // confined to the border.
    pDC->SelectClipRgn(nullptr);
}

void CZUVIVisualManagerVS2012::OnFillFrameBackground(CDC* pDC, CRect rect, CWnd*)
{
    pDC->FillRect(rect, &m_brFrameBack);
}

// The border is only a strip, painted by the same method as the button's fill so that both change
// colour together when highlighted.
void CZUVIVisualManagerVS2012::OnDrawAutoHideButtonBorder(CDC* pDC, CRect boundsRect, CRect,
                                                          CZUVIAutoHideButton* pButton)
{
    if (pButton == nullptr)
        return;
    OnFillAutoHideButton(pDC, AutoHideStripRect(boundsRect, pButton->GetSide()), pButton);
}

// Accepts a null button and paints it as not highlighted.
void CZUVIVisualManagerVS2012::OnFillAutoHideButton(CDC* pDC, CRect rect, CZUVIAutoHideButton* pButton)
{
    const BOOL hot = pButton != nullptr && pButton->IsHighlighted();
    pDC->FillSolidRect(rect, hot ? m_clrAutoHideButtonHot : m_clrAutoHideButton);
}

// Unlike the fill, the text colour depends on the palette: plain and blue ones take it from the
// 2010 manager.
COLORREF CZUVIVisualManagerVS2012::GetAutoHideButtonTextColor(CZUVIAutoHideButton* pButton)
{
    if (!IsRichColor() || IsBluePalette())
        return CZUVIVisualManagerVS2010::GetAutoHideButtonTextColor(pButton);
    const BOOL hot = pButton != nullptr && pButton->IsHighlighted();
    return hot ? m_clrAccentText : ZUVIGlobalData.barTextColor;
}

// The styles chosen here are used only if the layered window function was found; otherwise the
// 2010 manager decides.
int CZUVIVisualManagerVS2012::GetSmartDockingStyle()
{
    if (ZUVIGlobalData.pfnSetLayeredWindowAttributes == nullptr)
        return CZUVIVisualManagerVS2010::GetSmartDockingStyle();
    return IsBluePalette() ? 3 : 4;
}

// Chooses between three looks: the flat one for both directions if m_bFlatSliders is set, else a
// plain fill for horizontal and a shaded band for vertical sliders. bAutoHide matters only to the
// 2010 fallback.
void CZUVIVisualManagerVS2012::OnDrawSlider(CDC* pDC, CZUVISlider* pSlider, CRect rect, BOOL bAutoHide)
{
    if (!IsRichColor() || IsBluePalette() || pSlider == nullptr)
    {
        CZUVIVisualManagerVS2010::OnDrawSlider(pDC, pSlider, rect, bAutoHide);
        return;
    }
    if (m_bFlatSliders)
        DrawFlatSlider(pDC, *pSlider, rect);
    else if (pSlider->IsHorizontal())
        pDC->FillSolidRect(rect, ZUVIGlobalData.barShadowColor);
    else
        DrawVerticalSlider(pDC, *pSlider, rect);
}

// Paints the face colour and a line one pixel wide along one edge, which for top and left
// alignment is the edge facing away from that side.
void CZUVIVisualManagerVS2012::DrawFlatSlider(CDC* pDC, CZUVISlider& slider, const CRect& rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    const DWORD alignment = slider.GetCurrentAlignment();
    // For a vertical slider from x = 0 to 4, left alignment puts the line at 3 to 4 and any other
    // alignment at 0 to 1.
    CRect line = rect;
    if (slider.IsHorizontal())
    {
        if (alignment & CZUVIBaseControlBar::AlignTop)
            line.top = line.bottom - 1;
        else
            line.bottom = line.top + 1;
    }
    else if (alignment & CZUVIBaseControlBar::AlignLeft)
        line.left = line.right - 1;
    else
        line.right = line.left + 1;
    pDC->FillSolidRect(line, m_clrControlBorder);
}

// The gradient's extent follows the frame rather than the slider, so that side-by-side sliders
// show one continuous shading.
void CZUVIVisualManagerVS2012::DrawVerticalSlider(CDC* pDC, CZUVISlider& slider, const CRect& rect)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    const int center = rect.CenterPoint().x;
    // Only a narrow band near the centre is shaded. A slider from 0 to 8 has its centre at 4, so
    // the band runs from 3 to (4 + 8) / 2 + 1 = 7.
    CRect band(center - 1, rect.top, (center + rect.right) / 2 + 1, rect.bottom);
    CRect extent = band;
    CFrameWnd* pFrame = ZUVIGetTopLevelFrameOrInPlaceFrame(&slider);
    // Without a frame window the gradient simply spans the band itself.
    if (pFrame != nullptr && pFrame->GetSafeHwnd() != nullptr)
    {
        CRect frameClient;
        pFrame->GetClientRect(frameClient);
        // The frame's client area is converted to the slider's coordinates, in which the band is
        // given. A slider lying 50 pixels below the frame's top gets extent.top = -50.
        pFrame->MapWindowPoints(&slider, frameClient);
        extent.top = frameClient.top;
        // The height comes from the work area and not from the frame, so resizing the frame does
        // not stretch the shading. With a work area 1040 high and a top of -50, the bottom is at
        // 1000.
        extent.bottom = extent.top + 10 + (g.workArea.bottom - g.workArea.top);
    }
    // The extent can be far taller than the slider, so drawing has to be limited to the band
    // before the gradient is painted.
    CZUVIClipSelector clip(*pDC);
    clip.SelectRect(band);
    CZUVIDrawManager(*pDC).FillGradient2(extent, g.barShadowColor, g.barFaceColor, g.barFaceColor, g.barShadowColor,
                                         TRUE, 50);
}

// A splitter inside a control bar blends in with the frame background; elsewhere, or with a null
// splitter, it shows the shadow colour. The rectangle comes by reference but is not changed.
void CZUVIVisualManagerVS2012::OnDrawSplitterBar(CDC* pDC, CZUVISplitterWnd* pSplitter, CRect& rect)
{
    CZUVIControlBar* pBar = pSplitter != nullptr ? DYNAMIC_DOWNCAST(CZUVIControlBar, pSplitter->GetParent()) : nullptr;
    if (pBar != nullptr)
        OnFillFrameBackground(pDC, rect, pBar);
    else
        pDC->FillSolidRect(rect, ZUVIGlobalData.barShadowColor);
}

// --- Visual Studio 2019: its blue palette paints pane and mini-frame captions in its own two colours ---

COLORREF CZUVIVisualManagerVS2019::OnFillPaneCaption(CDC* pDC, CZUVIBaseControlBar* pBar, BOOL bActive,
                                                     CRect captionRect)
{
    // The active colour doubles as the switch for the blue palette: kNoColor sends the work to the
    // 2013 manager. The inactive colour is not tested, so the two must be set together.
    if (m_clrActivePaneCaption == kNoColor)
        return CZUVIVisualManagerVS2013::OnFillPaneCaption(pDC, pBar, bActive, captionRect);
    pDC->FillSolidRect(captionRect, bActive ? m_clrActivePaneCaption : m_clrInactivePaneCaption);
    // The text colour goes with the fill above: the normal bar text on the active colour, white on
    // the inactive one.
    return bActive ? ZUVIGlobalData.barTextColor : RGB(255, 255, 255);
}

// Keeps the rule that a floating toolbar's caption looks inactive even while its frame is active,
// here with the inactive pane colour and white text.
COLORREF CZUVIVisualManagerVS2019::OnFillMiniFrameCaption(CDC* pDC, CRect rect, CZUVIMiniFrameWnd* pMiniFrame,
                                                          BOOL bActive)
{
    if (m_clrActivePaneCaption == kNoColor)
        return CZUVIVisualManagerVS2013::OnFillMiniFrameCaption(pDC, rect, pMiniFrame, bActive);
    const BOOL holdsToolbar =
        pMiniFrame != nullptr && DYNAMIC_DOWNCAST(CZUVIBaseToolBar, pMiniFrame->GetBar()) != nullptr;
    if (holdsToolbar || !bActive)
    {
        pDC->FillSolidRect(rect, m_clrInactivePaneCaption);
        return RGB(255, 255, 255);
    }
    pDC->FillSolidRect(rect, m_clrActivePaneCaption);
    return ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManagerVS2019::OnDrawMiniFrameBorder(CDC* pDC, CZUVIMiniFrameWnd* pMiniFrame, CRect borderRect,
                                                     CSize borderSizes)
{
    if (m_clrActivePaneCaption == kNoColor)
    {
        CZUVIVisualManagerVS2013::OnDrawMiniFrameBorder(pDC, pMiniFrame, borderRect, borderSizes);
        return;
    }
    // The border takes the inactive colour whether or not the mini-frame has the focus, unlike the
    // 2012 border.
    pDC->FillSolidRect(borderRect, m_clrInactivePaneCaption);
    pDC->Draw3dRect(borderRect, ZUVIGlobalData.barDarkShadowColor, ZUVIGlobalData.barDarkShadowColor);
    // Leaves the DC without a clip region, as the 2012 version does.
    pDC->SelectClipRgn(nullptr);
}

// Caption buttons of the blue palette have no fill: only their glyph shows the state.
void CZUVIVisualManagerVS2019::OnDrawCaptionButton(CDC* pDC, CZUVICaptionButton* pCaptionButton, BOOL bActive,
                                                   BOOL bHorizontal, BOOL bMaximised, BOOL bDisabled, int nGlyphId)
{
    // A null button also goes to the 2013 manager, since the code below reads its rectangle and
    // glyph.
    if (m_clrActivePaneCaption == kNoColor || pCaptionButton == nullptr)
    {
        CZUVIVisualManagerVS2013::OnDrawCaptionButton(pDC, pCaptionButton, bActive, bHorizontal, bMaximised, bDisabled,
                                                      nGlyphId);
        return;
    }
    const CRect rect = pCaptionButton->GetRect();
    // A glyph given by the caller wins over the button's own choice; if both are -1, nothing at
    // all is drawn.
    const int glyph = nGlyphId == -1 ? pCaptionButton->GetGlyphIndex(bActive, bMaximised) : nGlyphId;
    if (glyph == -1)
        return;
    CSize size;
    CZUVIMenuGlyphSet::GetSize(&size);
    const CPoint at(rect.left + (rect.Width() - size.cx) / 2, rect.top + (rect.Height() - size.cy) / 2);
    OnDrawCaptionButtonIcon(pDC, pCaptionButton, glyph, bActive, bDisabled, at);
}

// With no fill behind it, the glyph tint has to carry the whole state: active or inactive caption,
// hot, pushed and disabled.
void CZUVIVisualManagerVS2019::OnDrawCaptionButtonIcon(CDC* pDC, CZUVICaptionButton* pButton, int nGlyphId,
                                                       BOOL bActive, BOOL bDisabled, CPoint point)
{
    if (m_clrActivePaneCaption == kNoColor)
    {
        CZUVIVisualManagerVS2013::OnDrawCaptionButtonIcon(pDC, pButton, nGlyphId, bActive, bDisabled, point);
        return;
    }
    const BOOL hot = pButton != nullptr && pButton->m_bFocused;
    const BOOL pushed = pButton != nullptr && pButton->m_bPushed;
    // Stays in force for a disabled button, since both branches below ask for an enabled one.
    int variant = GlyphGray;
    // In an active caption, hot and pushed together give the accent tint, one of them alone the
    // normal tint, and neither the resting tint. In an inactive caption only hot counts, and a
    // push changes nothing.
    if (!bDisabled && bActive)
        variant = hot && pushed ? GlyphAccent : hot || pushed ? GlyphNormal : GlyphDisabledOnDark;
    else if (!bDisabled)
        variant = hot ? GlyphWhite : GlyphDisabledOnLight;
    CZUVIMenuGlyphSet::DrawAt(pDC, nGlyphId, point, variant);
}
