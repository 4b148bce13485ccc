// The base look of ribbon tab row, categories, panels, buttons, edits, application button, caption and palettes.

#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include "uilib/bars/buttons/ZUVIToolbarComboBoxButton.h"
#include "uilib/ribbon/edits/ZUVIRibbonEditCtrl.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionButton.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategoryScroll.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/edits/ZUVIRibbonEdit.h"
#include "uilib/ribbon/elements/ZUVIRibbonLabel.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"
#include "uilib/ribbon/backstage/ZUVIRibbonMainPanel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"
#include "uilib/ribbon/backstage/ZUVIRecentFileButton.h"

#include <algorithm>
#include <iterator>

namespace
{
// Centring only works together with DT_SINGLELINE, because DrawText ignores DT_VCENTER for
// multi-line text. The caption format below builds on this value and adds DT_NOPREFIX, so an
// ampersand in a panel name is shown as typed instead of underlining the next letter.
constexpr UINT kRibbonCentredLine = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kRibbonCaptionText = kRibbonCentredLine | DT_NOPREFIX | DT_END_ELLIPSIS;

// Old displays and high contrast get plain GDI shapes instead of blended ones.
BOOL RibbonPlainShapes()
{
    CZUVIGlobalData& g = ZUVIGlobalData;
    // One test covers the main button and the default image. On such displays both skip the draw
    // manager's shapes and use plain Rectangle or Ellipse calls.
    return g.bitsPerPixel <= 8 || g.IsHighContrastMode() || g.isWin9x;
}

// LineTo leaves the current position at the end point and does not paint that last pixel.
// OnDrawRibbonCategory depends on both: it continues its outline from where the second call
// stopped and counts on the missing pixel for the gap under the tab.
void RibbonLine(CDC* pDC, CPoint from, CPoint to)
{
    pDC->MoveTo(from);
    pDC->LineTo(to);
}

// The active tab's face, clipped to its rounded outline unless the look is flat.
void RibbonFillActiveTab(CDC* pDC, const CRect& rect, const POINT (&outline)[8], BOOL bClip, COLORREF clrFill,
                         BOOL bHot)
{
    CZUVIGlobalData& g = ZUVIGlobalData;
    CZUVIClipSelector clip(*pDC);
    CRgn tabOutline;
    if (bClip)
    {
        // The outline may be passed unclosed, since a polygon region joins its last point to the
        // first. The array size is part of the parameter type, so adding a point to the caller's
        // outline fails to compile until this count is changed too.
        tabOutline.CreatePolygonRgn(outline, 8, WINDING);
        clip.Select(&tabOutline);
    }
    // An explicit colour, from focus or context, wins over the hot state. With kNoColor the face
    // takes the window brush while hot and the bar face brush otherwise.
    if (clrFill != kNoColor)
        pDC->FillSolidRect(rect, clrFill);
    else
        pDC->FillRect(rect, bHot ? &g.windowBrush : &g.barFaceBrush);
}

// An element of the application menu: highlighted, or sunken when it is the checked holder of a default item.
COLORREF RibbonFillMainPanelElement(CDC* pDC, const CZUVIBaseRibbonElement& element)
{
    CZUVIGlobalData& g = ZUVIGlobalData;
    const CRect rect = element.GetRect();
    // Highlighting is tested before the disabled state, so a disabled element under the cursor is
    // still filled and gets the highlight text colour. The returned value is the text colour for
    // the caller, with kNoColor meaning no choice was made here.
    if (element.IsHighlighted())
    {
        pDC->FillRect(rect, &g.highlightBrush);
        return g.highlightTextColor;
    }
    if (element.IsDisabled())
        return g.grayTextColor;
    // An element needs both a default sub-item and the checked state to get the sunken face. With
    // either one lacking nothing is painted and only the plain text colour is returned.
    if (element.GetDefaultSubItem() == nullptr || !element.IsChecked())
        return g.barTextColor;
    pDC->FillRect(rect, &g.lightBrush);
    pDC->Draw3dRect(rect, g.barShadowColor, g.barHighlightColor);
    return kNoColor;
}

// The edit's box: window-coloured while in use, shaded otherwise.
COLORREF RibbonFillEditBox(CDC* pDC, const CZUVIRibbonEdit& edit)
{
    CZUVIGlobalData& g = ZUVIGlobalData;
    const CRect rect = edit.GetEditRect();
    CZUVIDrawManager dm(*pDC);
    // On glass the box and its frame go through the draw manager in one call, and the edit's state
    // makes no difference. Off glass, the state picks the fill and GDI draws the frame.
    if (ThemeDraw::OnGlass())
    {
        dm.DrawRect(rect, g.windowColor, g.barShadowColor);
        return kNoColor;
    }
    // A disabled edit keeps the shaded look even when highlighted or dropped down; the window
    // brush needs an enabled edit in one of those two states.
    if ((!edit.IsDroppedDown() && !edit.IsHighlighted()) || edit.IsDisabled())
        dm.HighlightRect(rect);
    else
        pDC->FillRect(rect, &g.windowBrush);
    pDC->Draw3dRect(rect, g.barShadowColor, g.barShadowColor);
    return kNoColor;
}

// The glyph of a caption button's system command; -1 for any other command.
int RibbonCaptionGlyph(UINT nCommand)
{
    switch (nCommand)
    {
    case SC_MINIMIZE:
        return CZUVIMenuGlyphSet::Minimize;
    case SC_MAXIMIZE:
        return CZUVIMenuGlyphSet::Maximize;
    case SC_CLOSE:
        return CZUVIMenuGlyphSet::Close;
    case SC_RESTORE:
        return CZUVIMenuGlyphSet::Restore;
    default:
        return -1;
    }
}

// Dark glyphs on light faces and silver or white ones on dark faces; the fill is the button's face.
int RibbonCaptionGlyphVariant(const CZUVIRibbonCaptionButton& button, COLORREF clrFill)
{
    // The disabled state is settled first, so the fill and the background play no part in the gray
    // variant.
    if (button.IsDisabled())
        return CZUVIMenuGlyphSet::Gray;
    const BOOL bLight = button.IsLightBackground() || ZUVIGlobalData.IsHighContrastMode();
    const BOOL bPaleFill =
        clrFill != kNoColor && GetRValue(clrFill) > 128 && GetGValue(clrFill) > 128 && GetBValue(clrFill) > 128;
    if (bPaleFill)
        return bLight ? CZUVIMenuGlyphSet::Silver : CZUVIMenuGlyphSet::White;
    if (button.IsHighlighted())
        return CZUVIMenuGlyphSet::Black;
    return bLight ? CZUVIMenuGlyphSet::Plain : CZUVIMenuGlyphSet::Silver;
}

// The system's caption font, made once into the theme's ribbon caption font.
CFont& RibbonCaptionFont(CFont& font)
{
    // The handle doubles as the "already made" flag. If the metrics query fails the font stays
    // empty, the next paint tries again, and the caller meanwhile gets a font with a null handle.
    // Once made, the font is reused without asking for the metrics again, so it must be deleted
    // before a new caption font can take effect.
    if (font.GetSafeHandle() == nullptr)
    {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof(metrics);
        if (ZUVIGlobalData.QueryNonClientMetrics(metrics))
            font.CreateFontIndirect(&metrics.lfCaptionFont);
    }
    return font;
}

void RibbonDrawIcon(CDC* pDC, HICON hIcon, CPoint topLeft, CSize size)
{
    // A null icon draws nothing, so callers can pass on whatever icon they got without testing it.
    // The icon is stretched to the given size, and its ownership stays with the caller.
    if (hIcon != nullptr)
        ::DrawIconEx(pDC->GetSafeHdc(), topLeft.x, topLeft.y, hIcon, size.cx, size.cy, 0, nullptr, DI_NORMAL);
}
}  // namespace

void CZUVIVisualManager::AdjustRibbonBarDrawRect(CZUVIRibbonBar*, CRect&) {}

void CZUVIVisualManager::OnRecolorRibbonImages(CZUVIRibbonBar*, CZUVIToolBarImages*) {}

COLORREF CZUVIVisualManager::OnDrawRibbonTabsArea(CDC* pDC, CZUVIRibbonBar*, CRect rect)
{
    // The base look paints no background here, just one line along the top edge. The returned
    // colour is set only for the black high contrast scheme; otherwise kNoColor leaves the choice
    // to the caller.
    CZUVIPenSelector line(*pDC, ZUVIGlobalData.barShadowColor);
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.right, rect.top);
    return ZUVIGlobalData.isHighContrastBlack ? ZUVIGlobalData.buttonTextColor : kNoColor;
}

void CZUVIVisualManager::OnDrawRibbonMainButtonOnPanel(CDC* pDC, CZUVIRibbonMainButton* pAppButton)
{
    CZUVIGlobalData& g = ZUVIGlobalData;
    const CZUVIRibbonMainButton& button = ThemeDraw::StateOf(pAppButton);
    const BOOL bHot = button.IsHighlighted() || button.IsFocused();
    const BOOL bDown = button.IsPressed() || button.IsDroppedDown();
    // The lighter pressed face is dropped in high contrast, where the button keeps the plain bar
    // face colour. This is a starting value that a custom application button colour may replace
    // further down.
    COLORREF clrFill = !bDown || g.IsHighContrastMode() ? g.barFaceColor : g.barLightColor;
    const COLORREF clrLine = bHot ? g.barDarkShadowColor : g.barShadowColor;

    const CZUVIRibbonBar* pBar = button.GetParentRibbonBar();
    const BOOL bSquare = pBar != nullptr && pBar->IsScenicLook();
    CRect rect = button.GetRect();
    // The round button is inset by two pixels on each side, while the scenic square one fills its
    // whole rectangle.
    if (!bSquare)
        rect.DeflateRect(2, 2);

    if (RibbonPlainShapes())
    {
        CZUVIBrushSelector brush(*pDC, clrFill);
        CZUVIPenSelector pen(*pDC, clrLine);
        if (bSquare)
            pDC->Rectangle(rect);
        else
            pDC->Ellipse(rect);
        return;
    }
    // The custom colour is applied after the plain-shape branch has returned, so old displays and
    // high contrast never show it. Hot and pressed share the same slightly lighter tone, which
    // means a pressed button differs from a hot one only by its line colour, and only when it is
    // not hot as well.
    if (m_clrRibbonAppButton != kNoColor)
        clrFill = bHot || bDown ? CZUVIDrawManager::ColorMakeLighter(m_clrRibbonAppButton, .1) : m_clrRibbonAppButton;
    CZUVIDrawManager dm(*pDC);
    if (bSquare)
        dm.DrawRect(rect, clrFill, clrLine);
    else
        dm.DrawEllipse(rect, clrFill, clrLine);
}

void CZUVIVisualManager::OnDrawRibbonApplicationButton(CDC* pDC, CZUVIRibbonMainButton* pAppButton, CRect rect,
                                                       CZUVIRibbonLabel* pLabel)
{
    CZUVIGlobalData& g = ZUVIGlobalData;
    const CZUVIRibbonMainButton& button = ThemeDraw::StateOf(pAppButton);
    CString text = ThemeDraw::StateOf(pLabel).GetText();
    if (IsRibbonButtonFlat())
        text.MakeUpper();

    CZUVITextColorSelector textColor(*pDC);
    // High contrast draws the label once in a system colour. The two-pass engraving below uses
    // fixed grays and white, which would ignore the user's scheme.
    if (g.IsHighContrastMode())
    {
        textColor.Set(button.IsDisabled() ? g.grayTextColor : g.windowTextColor);
        button.DrawMenuItemText(pDC, text, rect, kRibbonCentredLine);
    }
    else
    {
        // An engraved label: a dark copy one pixel down and right under the white one.
        CRect shadow = rect;
        shadow.OffsetRect(1, 1);
        // The disabled state changes just the shadow, from RGB 100 to the paler 128. The white
        // label on top is the same in both states, and it must be drawn second so that it covers
        // the shadow.
        textColor.Set(button.IsDisabled() ? RGB(128, 128, 128) : RGB(100, 100, 100));
        button.DrawMenuItemText(pDC, text, shadow, kRibbonCentredLine);
        textColor.Set(RGB(255, 255, 255));
        button.DrawMenuItemText(pDC, text, rect, kRibbonCentredLine);
    }
}

void CZUVIVisualManager::OnDrawRibbonCategory(CDC* pDC, CZUVIRibbonCategory* pCategory, CRect rect)
{
    CZUVIGlobalData& g = ZUVIGlobalData;
    CZUVIRibbonCategory& category = ThemeDraw::StateOf(pCategory);
    // The outline runs along rect.right and rect.bottom, which FillRect leaves out, so the
    // rectangle is shortened to keep those lines inside the area passed in. With a width of 200
    // the right edge becomes 198: the fill ends at column 197 and the line sits on 198.
    rect.right -= 2;
    rect.bottom -= 2;
    pDC->FillRect(rect, &g.barFaceBrush);

    // When tabs are filled with their context colour the category keeps its neutral outline.
    // Otherwise the context colour tints the top edge, matching the coloured tab outline drawn by
    // OnDrawRibbonCategoryTab.
    const COLORREF clrContext =
        m_bRibbonContextColorFill ? kNoColor : GetRibbonContextColor(category.GetContextColor());
    CPen contextPen;
    // The pen is declared before the selector, so it is destroyed after it. Swapping the two
    // declarations would delete the pen while the selector still exists.
    if (clrContext != kNoColor)
        contextPen.CreatePen(PS_SOLID, 1, clrContext);
    CZUVIPenSelector pen(*pDC, clrContext != kNoColor ? &contextPen : &g.barShadowPen);

    // The top edge stays open under the category's tab.
    const CRect tab = category.GetTabRect();
    // LineTo stops one pixel short, so for a tab from 50 to 120 this line ends on column 50 and
    // the next one starts at 118. Those are the columns where the tab's own outline meets the
    // category, which leaves 51 to 117 open. Changing these offsets means changing the tab outline
    // as well.
    RibbonLine(pDC, rect.TopLeft(), CPoint(tab.left + 1, rect.top));
    RibbonLine(pDC, CPoint(tab.right - 2, rect.top), CPoint(rect.right, rect.top));
    // Only the top edge carries the context colour. The remaining three sides go on from the end
    // of the top line at the right corner, so nothing may move the current position between these
    // calls.
    pen.Select(&g.barShadowPen);
    pDC->LineTo(rect.right, rect.bottom);
    pDC->LineTo(rect.left, rect.bottom);
    pDC->LineTo(rect.left, rect.top);

    if (!m_bRibbonFlatLook)
        CZUVIDrawManager(*pDC).DrawShadow(rect, 2, 100, 75, nullptr, nullptr, COLORREF(m_nRibbonShadowColor), TRUE);
}

void CZUVIVisualManager::OnDrawRibbonPanelMenuCategory(CDC* pDC, CZUVIRibbonPanelMenuBar* pMenuBar, CRect rect)
{
    CZUVIRibbonPanel* pPanel = pMenuBar != nullptr ? pMenuBar->GetPanel() : nullptr;
    CZUVIRibbonCategory* pCategory = pPanel != nullptr ? pPanel->GetParentCategory() : nullptr;
    if (pCategory == nullptr)
        return;
    // Themes draw a category inside a popup in their popup look; only for this drawing it counts as the popup's.
    CZUVIRibbonPanelMenuBar* pOwnMenuBar = pCategory->GetParentMenuBar();
    pCategory->SetParentMenuBar(pMenuBar);
    OnDrawRibbonCategory(pDC, pCategory, rect);
    // The swap changes the category itself, not a copy, so its former menu bar has to be put back
    // before anyone else asks for it. Any early return added between the two calls must restore it
    // too.
    pCategory->SetParentMenuBar(pOwnMenuBar);
}

void CZUVIVisualManager::OnDrawRibbonCategoryScroll(CDC* pDC, CZUVIRibbonCategoryScroll* pScrollButton)
{
    CZUVIGlobalData& g = ZUVIGlobalData;
    const CZUVIRibbonCategoryScroll& button = ThemeDraw::StateOf(pScrollButton);
    CRect rect = button.GetRect();
    // The last pixel row is left unpainted, and the fill, the highlight, the arrow and the border
    // all use this shortened rectangle.
    rect.bottom--;
    pDC->FillRect(rect, &g.barFaceBrush);
    if (button.IsHighlighted())
        CZUVIDrawManager(*pDC).HighlightRect(rect);

    // Right-to-left main windows mirror the scroll direction.
    const BOOL bLeft = g.isRtlLayout ? !button.IsLeftScroll() : button.IsLeftScroll();
    int nGlyph = button.IsVertical() ? CZUVIMenuGlyphSet::ArrowDownLarge : CZUVIMenuGlyphSet::ArrowRightLarge;
    if (bLeft)
        nGlyph = button.IsVertical() ? CZUVIMenuGlyphSet::ArrowUpLarge : CZUVIMenuGlyphSet::ArrowLeftLarge;
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect, CZUVIMenuGlyphSet::Plain);
    // The border comes last so that neither the fill nor the highlight can cover it.
    pDC->Draw3dRect(rect, g.barShadowColor, g.barShadowColor);
}

COLORREF CZUVIVisualManager::OnDrawRibbonCategoryTab(CDC* pDC, CZUVIRibbonTab* pTab, BOOL bActive)
{
    CZUVIGlobalData& g = ZUVIGlobalData;
    const CZUVIRibbonTab& tab = ThemeDraw::StateOf(pTab);
    const CZUVIRibbonCategory* pCategory = tab.GetParentCategory();
    const CZUVIRibbonBar* pBar = tab.GetParentRibbonBar();
    const COLORREF clrContext = GetRibbonContextColor(pCategory != nullptr ? pCategory->GetContextColor() : 0);
    const BOOL bMinimized = pBar != nullptr && pBar->IsMinimized();
    // While the ribbon is minimised only the tab whose panels are dropped down shows as active.
    const BOOL bIsActive = bActive && !(bMinimized && !tab.IsDroppedDown());
    const BOOL bFocusedMinimized = tab.IsFocused() && bMinimized;
    // A dropped-down tab does not count as hot. Keyboard focus counts as hot only while the ribbon
    // is minimised, when a focused tab may have no panels showing.
    const BOOL bHot = (tab.IsHighlighted() || bFocusedMinimized) && !tab.IsDroppedDown();
    CRect rect = tab.GetRect();

    if (g.IsHighContrastMode())
    {
        COLORREF clrText = g.barTextColor;
        // Focus on a minimised ribbon is listed separately because bHot is false for a
        // dropped-down tab, while a focused one should still be filled with the highlight colour.
        if (bIsActive || bHot || bFocusedMinimized)
        {
            pDC->FillRect(rect, &g.highlightBrush);
            clrText = g.highlightTextColor;
        }
        if (clrContext != kNoColor)
        {
            // Two nested one-pixel frames make a two-pixel border in the context colour. They go
            // on after the highlight fill so that they stay visible on it.
            pDC->Draw3dRect(rect, clrContext, clrContext);
            rect.DeflateRect(1, 1);
            pDC->Draw3dRect(rect, clrContext, clrContext);
        }
        return clrText;
    }

    // Three pixels stay free above the tab. The high contrast branch has already returned by now
    // and uses the full height.
    rect.top += 3;
    if (const int nSeparator = pBar != nullptr ? pBar->GetTabSeparatorValue() : 0; nSeparator > 0)
    {
        // The separator darkens the bar face, with 10 percent as the lower limit. A value of 60
        // gives 100 - 30 = 70 percent, 180 gives 100 - 90 = 10, and 200 has a half of 100, which
        // is over 90 and so also yields 10.
        const int nPercentage = nSeparator / 2 > 90 ? 10 : 100 - nSeparator / 2;
        ThemeDraw::DrawLine(pDC, CPoint(rect.right - 1, rect.top), CPoint(rect.right - 1, rect.bottom - 2),
                            CZUVIDrawManager::ScaleColor(g.barFaceColor, nPercentage));
    }
    // An ordinary tab ends here with at most its separator drawn. A hot but inactive tab goes on
    // to receive an outline without a fill.
    if (!bIsActive && !bHot)
        return g.barTextColor;

    // The outline ends two pixels short of the right edge, which leaves the column at rect.right -
    // 1 to the separator. For a tab from 50 to 120, r is 118: the feet stand at 50 and 118, the
    // sides at 51 and 117, and the top runs from 53 to 115. The list starts and ends at the
    // bottom, so the polyline stays open towards the category.
    const int r = rect.right - 2;
    const POINT outline[] = {{rect.left, rect.bottom},
                             {rect.left + 1, rect.bottom - 1},
                             {rect.left + 1, rect.top + 2},
                             {rect.left + 3, rect.top},
                             {r - 3, rect.top},
                             {r - 1, rect.top + 2},
                             {r - 1, rect.bottom - 1},
                             {r, rect.bottom}};
    // This pen must outlive the selector that may hold it, so it is declared first although it is
    // created only for an active tab with a context colour.
    CPen contextPen;
    CPen* pOutlinePen = &g.barShadowPen;
    if (bIsActive)
    {
        COLORREF clrFill = kNoColor;
        // Focus takes precedence over the context fill. If neither applies, or the tab has no
        // context colour, clrFill stays kNoColor and RibbonFillActiveTab picks a brush by the hot
        // state.
        if (tab.IsFocused())
            clrFill = g.barHighlightColor;
        else if (m_bRibbonContextColorFill)
            clrFill = clrContext;
        RibbonFillActiveTab(pDC, rect, outline, !m_bRibbonFlatLook, clrFill, bHot);
        // When the context colour is not used as a fill it shows as a two-pixel outline instead,
        // so the tab displays it in one way or the other. A focused tab in the fill mode shows
        // neither.
        if (!m_bRibbonContextColorFill && clrContext != kNoColor)
        {
            contextPen.CreatePen(PS_SOLID, 2, clrContext);
            pOutlinePen = &contextPen;
        }
    }

    CZUVIPenSelector pen(*pDC, pOutlinePen);
    if (m_bRibbonFlatLook)
    {
        // The flat outline is a plain open box whose top lies one pixel above the fill, so the
        // line does not cover the tab's face.
        pDC->MoveTo(rect.left, rect.bottom);
        pDC->LineTo(rect.left, rect.top - 1);
        pDC->LineTo(r, rect.top - 1);
        pDC->LineTo(r, rect.bottom);
    }
    else
    {
        pDC->Polyline(outline, int(std::size(outline)));
    }
    return g.barTextColor;
}

BOOL CZUVIVisualManager::IsRibbonTabDrawnByTheme(CZUVIRibbonTab*, BOOL)
{
    return FALSE;
}

COLORREF CZUVIVisualManager::OnFillRibbonArea(CDC* pDC, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    return GetRibbonAreaTextColor();
}

COLORREF CZUVIVisualManager::GetRibbonAreaTextColor()
{
    return ZUVIGlobalData.barTextColor;
}

BOOL CZUVIVisualManager::IsRibbonPanelLaunchButtonShown()
{
    return TRUE;
}

COLORREF CZUVIVisualManager::OnDrawRibbonPanel(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect rect, CRect)
{
    CZUVIGlobalData& g = ZUVIGlobalData;
    CZUVIRibbonPanel& panel = ThemeDraw::StateOf(pPanel);
    if (panel.IsMenuMode())
    {
        // For the application menu only the commands frame is filled, and no panel border follows.
        // Other panels in menu mode fall through to the usual drawing.
        if (const auto* pMainPanel = DYNAMIC_DOWNCAST(CZUVIRibbonMainPanel, &panel))
            return OnFillRibbonArea(pDC, pMainPanel->GetCommandsFrame());
    }

    COLORREF clrText = g.barTextColor;
    // A collapsed panel shows the highlight of its default button across its whole rectangle, and
    // the text colour has to change along with it. An open panel is only shaded, keeps its text
    // colour, and is not shaded at all in high contrast.
    if (panel.IsCollapsed() && panel.GetDefaultButton().IsHighlighted())
    {
        pDC->FillRect(rect, &g.highlightBrush);
        clrText = g.highlightTextColor;
    }
    else if (panel.IsHighlighted() && !g.IsHighContrastMode())
    {
        CZUVIDrawManager(*pDC).HighlightRect(rect);
    }
    // Two frames shifted by one pixel give an etched border. For a rectangle starting at 10,10 the
    // light frame starts there and the dark one at 9,9, drawn second so that it wins where they
    // cross. The border therefore reaches one pixel beyond the given rectangle at the top and
    // left.
    pDC->Draw3dRect(rect, g.barHighlightColor, g.barHighlightColor);
    rect.OffsetRect(-1, -1);
    pDC->Draw3dRect(rect, g.barShadowColor, g.barShadowColor);
    return clrText;
}

void CZUVIVisualManager::OnDrawRibbonPanelCaption(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect captionRect)
{
    CZUVIGlobalData& g = ZUVIGlobalData;
    CZUVIRibbonPanel& panel = ThemeDraw::StateOf(pPanel);
    CRect rect = captionRect;
    rect.DeflateRect(1, 1);
    rect.right -= 2;
    // The fill call also supplies the text colour that goes with its background. High contrast
    // skips it, so the text lies straight on the panel and takes the bar text colour.
    const COLORREF clrText =
        g.IsHighContrastMode() ? g.barTextColor : OnFillRibbonPanelCaptionBackground(pDC, pPanel, rect);

    const CRect launch = panel.GetLaunchButton().GetRect();
    // The text stops where the launch button begins, and a long name then ends in an ellipsis. An
    // empty rectangle means there is no button to avoid. The background was filled before this
    // cut, so it still runs on behind the button.
    if (!launch.IsRectEmpty())
        rect.right = launch.left;
    CZUVITextColorSelector textColor(*pDC, clrText);
    pDC->DrawText(panel.GetName(), rect, kRibbonCaptionText);
}

COLORREF CZUVIVisualManager::OnFillRibbonPanelCaptionBackground(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect rect)
{
    CZUVIGlobalData& g = ZUVIGlobalData;
    // The highlighted panel borrows the system's active caption colours and the others the
    // inactive ones. OnDrawRibbonLaunchButton repeats this choice for its arrow, so the two must
    // be changed together.
    const BOOL bActive = ThemeDraw::StateOf(pPanel).IsHighlighted();
    CBrush caption;
    caption.CreateSolidBrush(bActive ? g.activeCaptionColor : g.inactiveCaptionColor);
    pDC->FillRect(rect, &caption);
    return bActive ? g.captionTextColor : g.inactiveCaptionTextColor;
}

void CZUVIVisualManager::OnDrawRibbonLaunchButton(CDC* pDC, CZUVIRibbonLaunchButton* pLaunchButton,
                                                  CZUVIRibbonPanel* pPanel)
{
    CZUVIGlobalData& g = ZUVIGlobalData;
    const CZUVIRibbonLaunchButton& button = ThemeDraw::StateOf(pLaunchButton);
    OnFillRibbonButton(pDC, pLaunchButton);

    const BOOL bHighContrast = g.IsHighContrastMode();
    // Outside high contrast the arrow lies on the panel caption, so it follows the panel's
    // highlight and not the button's own. In high contrast that caption has no fill, and the
    // button's state decides instead.
    COLORREF clrText = ThemeDraw::StateOf(pPanel).IsHighlighted() ? g.captionTextColor : g.inactiveCaptionTextColor;
    if (bHighContrast)
        clrText = button.IsHighlighted() ? g.highlightTextColor : g.barTextColor;
    int nVariant = CZUVIMenuGlyphSet::Plain;
    if (button.IsDisabled())
        nVariant = CZUVIMenuGlyphSet::Gray;
    else if (!button.IsHighlighted() || bHighContrast)
        nVariant = CZUVIMenuGlyphSet::GetVariantForColor(clrText, FALSE);
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::LaunchArrow, button.GetRect(), nVariant);
    OnDrawRibbonButtonBorder(pDC, pLaunchButton);
}

void CZUVIVisualManager::OnDrawRibbonDefaultPaneButton(CDC* pDC, CZUVIRibbonButton* pPanelButton)
{
    const CZUVIRibbonButton& button = ThemeDraw::StateOf(pPanelButton);
    // The layout with the text below the icon gets neither fill nor border here. OnDrawRibbonPanel
    // already paints the highlight for a collapsed panel whose default button is highlighted.
    if (!button.IsTextRightOfImage() && !button.IsIntermediateMode())
    {
        OnDrawRibbonDefaultPaneButtonContext(pDC, pPanelButton);
        return;
    }
    OnFillRibbonButton(pDC, pPanelButton);
    OnDrawRibbonDefaultPaneButtonContext(pDC, pPanelButton);
    OnDrawRibbonButtonBorder(pDC, pPanelButton);
}

void CZUVIVisualManager::OnDrawRibbonDefaultPaneButtonContext(CDC* pDC, CZUVIRibbonButton* pPanelButton)
{
    const CZUVIRibbonButton& button = ThemeDraw::StateOf(pPanelButton);
    CRect rect = button.GetRect();
    const CSize image = ZUVIGlobalUtils.ScaleForDpi(CSize(16, 16));
    // The button hands out a copy of its icon.
    const HICON hIcon = button.GetIcon(FALSE);
    if (button.IsIntermediateMode())
    {
        const int nImageLeft = rect.left + 3;
        RibbonDrawIcon(pDC, hIcon, CPoint(nImageLeft, rect.CenterPoint().y - image.cy / 2), image);
        // The text starts three pixels after the icon, or at the icon's place if there is none.
        // With rect.left at 10 and a 16-pixel icon, the icon stands at 13 and the text at 32;
        // without an icon the text begins at 13.
        rect.left = nImageLeft + (hIcon != nullptr ? image.cx + 3 : 0);
        pDC->DrawText(button.GetText(), rect, DT_VCENTER | DT_SINGLELINE);
    }
    else if (button.IsTextRightOfImage())
    {
        RibbonDrawIcon(pDC, hIcon, rect.CenterPoint() - CSize(image.cx / 2, image.cy / 2), image);
    }
    else
    {
        const int nImageTop = rect.top + 10;
        RibbonDrawIcon(pDC, hIcon, CPoint(rect.CenterPoint().x - image.cx / 2, nImageTop), image);
        // The text begins directly under the icon area, whether or not there is an icon. With
        // rect.top at 20 and a 16-pixel image, the icon covers 30 to 45 and the text starts at 46.
        rect.top = nImageTop + image.cy;
        pDC->DrawText(button.GetText(), rect, DT_CENTER | DT_SINGLELINE);
    }
    // Since the icon is a copy, it has to be freed here after each layout has drawn it. A return
    // added above this point would leak one icon handle per paint.
    if (hIcon != nullptr)
        ::DestroyIcon(hIcon);
}

void CZUVIVisualManager::OnDrawRibbonDefaultPaneButtonIndicator(CDC* pDC, CZUVIToolbarButton*, CRect rect)
{
    CZUVIGlobalData& g = ZUVIGlobalData;
    // The indicator is a square at the right end, as wide as the row is high. A rectangle from 0
    // to 100 that is 20 high gives 80 to 100, and after the inset the box covers 81 to 99.
    rect.left = rect.right - rect.Height();
    rect.DeflateRect(1, 1);
    pDC->FillRect(rect, &g.barFaceBrush);
    pDC->Draw3dRect(rect, g.barShadowColor, g.barShadowColor);
    ThemeDraw::DrawGlyphWithShadow(pDC, CZUVIMenuGlyphSet::ArrowDown, rect, CZUVIMenuGlyphSet::Plain);
}

COLORREF CZUVIVisualManager::OnFillRibbonButton(CDC* pDC, CZUVIBaseRibbonElement* pElement)
{
    CZUVIGlobalData& g = ZUVIGlobalData;
    CZUVIBaseRibbonElement& element = ThemeDraw::StateOf(pElement);
    const CRect rect = element.GetRect();
    // The order of these tests matters: elements of the application menu are handled first, edits
    // next, and only then ordinary buttons. The result is a text colour, with kNoColor when the
    // fill does not call for a special one.
    if (element.IsInMainPanel() && !element.IsTextRightOfImage())
        return RibbonFillMainPanelElement(pDC, element);
    if (auto* pEdit = DYNAMIC_DOWNCAST(CZUVIRibbonEdit, &element))
        return RibbonFillEditBox(pDC, *pEdit);

    if (!element.IsInMenuModePanel() || element.IsPaletteIcon())
    {
        // Outside menus the highlight itself gets no fill and is shown by OnDrawRibbonButtonBorder
        // alone. A checked button gets the dithered face only until it is highlighted. Palette
        // icons follow this path even inside a menu panel.
        if (element.IsChecked() && !element.IsHighlighted())
        {
            if (ThemeDraw::OnGlass())
                CZUVIDrawManager(*pDC).DrawRect(rect, g.windowColor, kNoColor);
            else
                CZUVIToolBarImages::FillDitheredRect(pDC, rect);
        }
    }
    else if (element.IsHighlighted())
    {
        pDC->FillRect(rect, &g.highlightBrush);
        return g.highlightTextColor;
    }
    return g.IsHighContrastMode() && element.HasOwnTextColor() ? g.windowTextColor : kNoColor;
}

COLORREF CZUVIVisualManager::OnFillRibbonRecentFileButton(CDC* pDC, CZUVIRecentFileButton* pRecentItem, BOOL* pDarkText)
{
    CZUVIGlobalData& g = ZUVIGlobalData;
    const CZUVIRecentFileButton& item = ThemeDraw::StateOf(pRecentItem);
    if (pDarkText != nullptr)
    {
        // Light highlight text asks for light text on the item too.
        const COLORREF h = g.highlightTextColor;
        *pDarkText = !(GetRValue(h) > 192 && GetGValue(h) > 192 && GetBValue(h) > 192);
    }
    // Focus or a highlighted command part covers the whole item, including the menu part, and
    // changes the text colour. A highlighted menu part alone fills just its own rectangle and
    // leaves the text colour as it was. OnDrawRibbonRecentFileButtonBorder uses the same order, so
    // fill and border cover the same area.
    if (item.IsCommandPartHighlighted() || item.IsFocused())
    {
        pDC->FillRect(item.GetRect(), &g.highlightBrush);
        return g.highlightTextColor;
    }
    if (item.IsMenuPartHighlighted())
        pDC->FillRect(item.GetMenuRect(), &g.highlightBrush);
    return kNoColor;
}

void CZUVIVisualManager::OnDrawRibbonElementExtra() {}

COLORREF CZUVIVisualManager::GetRibbonEditBackgroundColor(CZUVIRibbonEditCtrl* pEdit, BOOL bHighlighted, BOOL,
                                                          BOOL bFocusedOrReadOnly)
{
    // The window handle is tested before the style is read, because GetStyle needs an existing
    // window. An edit without one counts as not read-only.
    const BOOL bReadOnly =
        pEdit != nullptr && pEdit->GetSafeHwnd() != nullptr && (pEdit->GetStyle() & ES_READONLY) != 0;
    // The window colour needs a highlighted edit that is neither read-only nor flagged by the
    // caller; every other combination gets the bar face.
    return !bHighlighted || bFocusedOrReadOnly || bReadOnly ? ZUVIGlobalData.barFaceColor : ZUVIGlobalData.windowColor;
}

COLORREF CZUVIVisualManager::GetRibbonEditTextColor(CZUVIRibbonEditCtrl*, BOOL, BOOL bDisabled)
{
    return bDisabled ? ZUVIGlobalData.grayTextColor : kNoColor;
}

COLORREF CZUVIVisualManager::GetRibbonEditBorderColor(CZUVIRibbonEditCtrl*)
{
    return GetLightGrayTextColor();
}

void CZUVIVisualManager::OnDrawRibbonButtonBorder(CDC* pDC, CZUVIBaseRibbonElement* pElement)
{
    CZUVIGlobalData& g = ZUVIGlobalData;
    CZUVIBaseRibbonElement& element = ThemeDraw::StateOf(pElement);
    if (const auto* pEdit = DYNAMIC_DOWNCAST(CZUVIRibbonEdit, &element))
    {
        // RibbonFillEditBox has already framed the edit, so the usual button border is skipped.
        // High contrast redraws the frame in the window text colour.
        if (g.IsHighContrastMode())
            pDC->Draw3dRect(pEdit->GetEditRect(), g.windowTextColor, g.windowTextColor);
        return;
    }
    const BOOL bHighlighted = element.IsHighlighted();
    // Inside a menu panel a checked element without a highlight gets no border, even when it is
    // also focused or dropped down, because this test comes before those states are looked at.
    if (element.IsInMenuModePanel() && element.IsChecked() && !bHighlighted)
        return;
    if (!bHighlighted && !element.IsChecked() && !element.IsDroppedDown() && !element.IsFocused())
        return;

    const CRect rect = element.GetRect();
    if (ThemeDraw::OnGlass())
        CZUVIDrawManager(*pDC).DrawRect(rect, kNoColor, g.barShadowColor);
    else if (element.IsPressed() || element.IsChecked() || element.IsDroppedDown())
        pDC->Draw3dRect(rect, g.barShadowColor, g.barHighlightColor);
    else
        pDC->Draw3dRect(rect, g.barHighlightColor, g.barShadowColor);

    const auto* pButton = DYNAMIC_DOWNCAST(CZUVIRibbonButton, &element);
    // Elements that are not ribbon buttons get an empty rectangle and so take the same exit as
    // buttons without a menu part.
    const CRect menu = pButton != nullptr ? pButton->GetMenuRect() : CRect();
    if (menu.IsRectEmpty())
        return;
    // A menu part below the command part splits the button across, otherwise down.
    if (menu.top > rect.top)
        ThemeDraw::DrawLine(pDC, menu.TopLeft(), CPoint(menu.right, menu.top), g.barShadowColor);
    else
        ThemeDraw::DrawLine(pDC, menu.TopLeft(), CPoint(menu.left, menu.bottom), g.barShadowColor);
}

void CZUVIVisualManager::OnDrawRibbonRecentFileButtonBorder(CDC* pDC, CZUVIRecentFileButton* pRecentItem)
{
    CZUVIGlobalData& g = ZUVIGlobalData;
    const CZUVIRecentFileButton& item = ThemeDraw::StateOf(pRecentItem);
    if (item.IsCommandPartHighlighted() || item.IsFocused())
        pDC->Draw3dRect(item.GetRect(), g.barHighlightColor, g.barShadowColor);
    else if (item.IsMenuPartHighlighted())
        pDC->Draw3dRect(item.GetMenuRect(), g.barHighlightColor, g.barShadowColor);
}

void CZUVIVisualManager::OnDrawRibbonCheckedImageFrame(CDC* pDC, CZUVIBaseRibbonElement*, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    pDC->Draw3dRect(rect, ZUVIGlobalData.buttonShadowColor, ZUVIGlobalData.buttonHighlightColor);
}

COLORREF CZUVIVisualManager::OnFillRibbonMainPanelButton(CDC* pDC, CZUVIRibbonButton* pButton)
{
    // Application menu buttons share the general fill, which recognises them through
    // IsInMainPanel. A change to that branch therefore shows up here too.
    return OnFillRibbonButton(pDC, pButton);
}

void CZUVIVisualManager::OnDrawRibbonMainPanelButtonBorder(CDC* pDC, CZUVIRibbonButton* pButton)
{
    OnDrawRibbonButtonBorder(pDC, pButton);
}

void CZUVIVisualManager::OnDrawRibbonComboDropButton(CDC* pDC, CZUVIBaseRibbonElement*, CRect rect, BOOL bDisabled,
                                                     BOOL bDropped, BOOL bHighlighted)
{
    // The toolbar combo drawing expects a button object, so a temporary one carries the dropped
    // state and the ribbon flag. It lives only for this call, and OnDrawComboDropButton must not
    // be given a reason to keep its address.
    CZUVIToolbarComboBoxButton button;
    button.SetDroppedDown(bDropped);
    button.SetRibbonCombo(TRUE);
    OnDrawComboDropButton(pDC, rect, bDisabled, bDropped, bHighlighted, &button);
}

COLORREF CZUVIVisualManager::GetRibbonComboDropButtonColor(CZUVIBaseRibbonElement*, BOOL bDisabled, BOOL bHighlighted)
{
    // The disabled state wins over the highlight, and only a button with neither of them depends
    // on whether it stands on glass.
    if (bDisabled)
        return ZUVIGlobalData.grayTextColor;
    if (bHighlighted)
        return GetLightGrayTextColor();
    return ThemeDraw::OnGlass() ? kNoColor : ZUVIGlobalData.windowTextColor;
}

CSize CZUVIVisualManager::GetRibbonCaptionQuickAccessOffset(CSize& size, CZUVIRibbonBar*)
{
    CSize group;
    const int h = ZUVIGlobalUtils.ScaleForDpi(int(GetRibbonButtonsGroupSize(group).cy));
    // The offset moves up by half the scaled group height. The group size in this class is zero,
    // so the result is (0, 0); a scaled height of 22 would give -11. The same value goes out
    // through the parameter and the return.
    size = CSize(0, -h / 2);
    return size;
}

void CZUVIVisualManager::OnDrawRibbonCaption(CDC* pDC, CZUVIRibbonBar* pRibbonBar, CRect, CRect textRect)
{
    if (pRibbonBar == nullptr)
        return;
    // The icon is drawn before the test for a hidden caption, so hiding the caption drops the text
    // but not the icon.
    if (pRibbonBar->IsCaptionMDITabsShown() || pRibbonBar->IsCaptionOnGlass())
    {
        const CRect icon = pRibbonBar->GetCaptionIconRect();
        RibbonDrawIcon(pDC, pRibbonBar->GetCaptionIcon(), icon.TopLeft(), icon.Size());
        // The text may only move to the right, leaving four pixels after the icon. A text
        // rectangle that already starts further along keeps its place.
        textRect.left = std::max(textRect.left, icon.right + 4);
    }
    if (pRibbonBar->IsCaptionHidden())
        return;

    // The font must be selected before the text is measured below, or the centring would be based
    // on another font's width.
    CZUVIObjectSelector font(
        *pDC, pRibbonBar->UsesSystemCaptionFont() ? RibbonCaptionFont(m_fontRibbonCaption).GetSafeHandle() : nullptr);
    CZUVIBkModeSelector bkMode(*pDC, TRANSPARENT);

    CWnd* pFrame = pRibbonBar->GetParentFrame();
    CString text;
    if (pFrame != nullptr)
        pFrame->GetWindowText(text);
    const BOOL bRtl = pFrame != nullptr && (pFrame->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    const UINT nFormat =
        DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER | (bRtl ? DT_RIGHT | DT_RTLREADING : 0);
    const BOOL bActive = GetFrameActiveState(pFrame);
    CZUVITextColorSelector textColor(*pDC, GetRibbonMDIButtonsMetric(pRibbonBar, bActive));

    const int nTextWidth = pDC->GetTextExtent(text).cx;
    // Centring applies only if the text fits: 100 pixels of text in a 300-pixel area moves the
    // left edge by 100. Wider text keeps the full area and is shortened by the ellipsis.
    if (pRibbonBar->IsCaptionCentered() && nTextWidth < textRect.Width())
        textRect.left += (textRect.Width() - nTextWidth) / 2;
    if (pRibbonBar->IsCaptionOnGlass())
    {
        int nGlowSize = 10;
        // This call is made for the glow size alone, and its returned colour is dropped. The text
        // colour was already selected through GetRibbonMDIButtonsMetric and is read back from the
        // device context.
        ZUVIGlobalData.GetCaptionTextColor(bActive, pFrame != nullptr && pFrame->IsZoomed(), &nGlowSize);
        OnDrawTextOnGlass(pDC, text, textRect, nFormat, nGlowSize, pDC->GetTextColor());
    }
    else
    {
        pDC->DrawText(text, textRect, nFormat);
    }
}

BOOL CZUVIVisualManager::IsRibbonCaptionPlain(CZUVIRibbonBar* pRibbonBar)
{
    return pRibbonBar == nullptr || !pRibbonBar->IsCaptionOnGlass();
}

COLORREF CZUVIVisualManager::GetRibbonMDIButtonsMetric(CZUVIRibbonBar* pRibbonBar, BOOL bActive)
{
    if (pRibbonBar == nullptr || !pRibbonBar->IsCaptionOnGlass())
        return GetCaptionTextColor(pRibbonBar, bActive);
    // On glass the colour comes from the global data and also depends on whether the frame is
    // maximised. A ribbon without a parent frame counts as not maximised.
    const CWnd* pFrame = pRibbonBar->GetParentFrame();
    return ZUVIGlobalData.GetCaptionTextColor(bActive, pFrame != nullptr && pFrame->IsZoomed());
}

int CZUVIVisualManager::GetRibbonQuickAccessToolBarOffset()
{
    return 0;
}

CSize CZUVIVisualManager::GetRibbonButtonsGroupSize(CSize& size)
{
    size = CSize(0, 0);
    return size;
}

int CZUVIVisualManager::GetRibbonQuickAccessToolBarRightMargin()
{
    return 0;
}

int CZUVIVisualManager::GetRibbonQuickAccessToolBarSpacing(BOOL bFlag)
{
    return bFlag ? 1 : 3;
}

CSize CZUVIVisualManager::GetRibbonContextCaptionMargins(CSize& size)
{
    size = ZUVIGlobalUtils.ScaleForDpi(CSize(14, 5));
    return size;
}

COLORREF CZUVIVisualManager::GetRibbonButtonTextColor(BOOL bFlag)
{
    return bFlag ? GetDisabledTextColor() : kNoColor;
}

BOOL CZUVIVisualManager::IsRibbonQuickAccessToolBarOnDark(CZUVIBaseRibbonElement*)
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsRibbonStatusBarOnDark(CZUVIBaseRibbonElement*)
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsRibbonTabsAreaOnDark(CZUVIBaseRibbonElement*)
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsRibbonPanelOnDark(CZUVIBaseRibbonElement*)
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsRibbonBackstageOnDark(CZUVIBaseRibbonElement*)
{
    return FALSE;
}

COLORREF CZUVIVisualManager::GetRibbonGalleryTextColor(BOOL bFlag)
{
    // Gallery text follows the button text colour, so both change together.
    return GetRibbonButtonTextColor(bFlag);
}

void CZUVIVisualManager::OnDrawRibbonCaptionButton(CDC* pDC, CZUVIRibbonCaptionButton* pCaptionButton)
{
    const CZUVIRibbonCaptionButton& button = ThemeDraw::StateOf(pCaptionButton);
    // The fill comes first, then the glyph, then the border, so each step paints over the one
    // before. A button whose command has no glyph still gets its fill and border.
    const COLORREF clrFill = OnFillRibbonButton(pDC, pCaptionButton);
    if (const int nGlyph = RibbonCaptionGlyph(button.GetID()); nGlyph >= 0)
        CZUVIMenuGlyphSet::Draw(pDC, nGlyph, button.GetRect(), RibbonCaptionGlyphVariant(button, clrFill));
    OnDrawRibbonButtonBorder(pDC, pCaptionButton);
}

COLORREF CZUVIVisualManager::OnDrawRibbonButtonsGroup(CDC*, CZUVIRibbonButtonsGroup*, CRect)
{
    return kNoColor;
}

void CZUVIVisualManager::OnDrawDefaultImage(CDC* pDC, CRect rect, BOOL bDisabled)
{
    CZUVIGlobalData& g = ZUVIGlobalData;
    const int nRadius = ZUVIGlobalUtils.ScaleForDpi(5);
    const CPoint centre = rect.CenterPoint();
    // The extra pixel at the right and bottom makes the rectangle's size odd, so the ball is even
    // around its centre. A radius of 5 around x = 20 gives 15 to 26, which is 11 pixels wide.
    const CRect ball(centre.x - nRadius, centre.y - nRadius, centre.x + nRadius + 1, centre.y + nRadius + 1);
    if (RibbonPlainShapes())
    {
        CZUVIBrushSelector brush(*pDC, bDisabled ? g.grayTextColor : RGB(0, 127, 0));
        // Without the null pen, Ellipse would draw an outline with whatever pen the device context
        // holds.
        CZUVIPenSelector pen(*pDC, ::GetStockObject(NULL_PEN));
        pDC->Ellipse(ball);
        return;
    }
    CZUVIDrawManager(*pDC).DrawEllipse(ball, bDisabled ? g.grayTextColor : RGB(160, 208, 128),
                                       bDisabled ? g.buttonShadowColor : RGB(71, 117, 44));
}

void CZUVIVisualManager::OnDrawRibbonMainPanelBorder(CDC* pDC, CZUVIRibbonMainPanel*, CRect rect)
{
    pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barShadowColor);
    // The light frame is drawn one pixel outside the given rectangle, so the caller's clipping
    // area must include that extra pixel for it to show.
    rect.InflateRect(1, 1);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barHighlightColor);
}

void CZUVIVisualManager::OnFillRibbonMainPanelCommands(CDC* pDC, CZUVIRibbonMainPanel*, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
}

void CZUVIVisualManager::OnFillRibbonMainPanelBottom(CDC* pDC, CZUVIRibbonMainPanel*, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    // A box two pixels wide has nothing but its two side lines: shadow on the left and highlight
    // on the right. Together they read as an engraved vertical line at the left edge.
    const CRect strip(rect.left, rect.top, rect.left + 2, rect.bottom);
    pDC->Draw3dRect(strip, ZUVIGlobalData.buttonShadowColor, ZUVIGlobalData.buttonHighlightColor);
}

void CZUVIVisualManager::OnDrawRibbonLabel(CDC*, CZUVIRibbonLabel*) {}

void CZUVIVisualManager::OnDrawRibbonPaletteIconButton(CDC* pDC, CZUVIRibbonButton* pButton)
{
    // The fill must come before the border. The icon itself is not drawn here but by
    // OnDrawRibbonPaletteIcon.
    OnFillRibbonButton(pDC, pButton);
    OnDrawRibbonButtonBorder(pDC, pButton);
}

void CZUVIVisualManager::OnDrawRibbonPaletteIcon(CDC* pDC, CZUVIRibbonButton* pButton, int nGlyphId, CRect rect)
{
    // A null button is accepted and counts as enabled, so the glyph is then drawn in its plain
    // variant.
    const BOOL bDisabled = pButton != nullptr && pButton->IsDisabled();
    ThemeDraw::DrawGlyphWithShadow(pDC, nGlyphId, rect, bDisabled ? CZUVIMenuGlyphSet::Gray : CZUVIMenuGlyphSet::Plain);
}

void CZUVIVisualManager::OnDrawRibbonPaletteBorder(CDC* pDC, CZUVIRibbonPaletteButton*, CRect rect)
{
    pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barShadowColor);
}

// --- Ribbon category tabs ---

BOOL CZUVIVisualManager::IsRibbonTabTextBold(CZUVIRibbonTab*, BOOL)
{
    return FALSE;
}

// --- ribbon bar caption ---

COLORREF CZUVIVisualManager::GetRibbonCaptionTextColor(CZUVIRibbonBar*, BOOL)
{
    return kNoColor;
}
