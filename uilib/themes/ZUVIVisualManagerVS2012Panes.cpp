// How the Visual Studio 2012 family paints the Outlook-style bar, the tasks pane, the caption bar
// (message bar) and popup notification windows: flat faces, accent borders and accent links.

#include "uilib/themes/ZUVIVisualManagerVS2012.h"

#include "uilib/controls/ZUVIButton.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/docking/ZUVITasksPane.h"
#include "uilib/drawing/ZUVIDrawManager.h"
#include "uilib/drawing/ZUVIGdiSelectors.h"
#include "uilib/frames/ZUVICaptionBar.h"
#include "uilib/frames/ZUVIPopupWindow.h"

#include <algorithm>

namespace
{
// Black text on a highlight whose every channel is above this, white otherwise.
constexpr int kLightChannel = 100;
// Caption grip dots of a popup window, on each side of the centre.
constexpr int kGripCellsEachSide = 3;

// A null bar counts as an ordinary caption bar, so the painters below can pass their pointer on
// without a test of their own.
BOOL IsMessageBar(const CZUVICaptionBar* pCaptionBar)
{
    return pCaptionBar != nullptr && pCaptionBar->IsMessageBarMode();
}

// White text needs just one channel at 100 or below, because black requires all three to be above
// it. RGB(0, 122, 204) fails on red and gets white; RGB(201, 222, 245) passes on each channel and
// gets black.
COLORREF TextOnFill(COLORREF fill)
{
    const BOOL light =
        GetRValue(fill) > kLightChannel && GetGValue(fill) > kLightChannel && GetBValue(fill) > kLightChannel;
    return light ? RGB(0, 0, 0) : RGB(255, 255, 255);
}

// The caption reaches over the strip the popup's tail takes.
void ExtendOverTail(CRect& rect, const CZUVIPopupWindow* pPopupWnd)
{
    // Without a popup there is no tail to measure, and the caller's rectangle stays as it was.
    if (pPopupWnd == nullptr)
        return;
    // A caption lies at the top of the window, so a tail on the left widens it and the three top
    // tails raise it. With a tail size of 10, a top tail turns a top of 10 into 0. Other positions
    // leave the rectangle alone.
    switch (pPopupWnd->GetTailPosition())
    {
    case CZUVIPopupWindow::TailLeft:
        rect.left -= pPopupWnd->GetTailSize();
        break;
    case CZUVIPopupWindow::TailTopLeft:
    case CZUVIPopupWindow::TailTopCenter:
    case CZUVIPopupWindow::TailTopRight:
        rect.top -= pPopupWnd->GetTailSize();
        break;
    default:
        break;
    }
}
}  // namespace

// --- Outlook-style bar ---

void CZUVIVisualManagerVS2012::OnFillOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText)
{
    if (!IsRichColor() || IsBluePalette())
    {
        CZUVIVisualManagerVS2010::OnFillOutlookBarCaption(pDC, rect, clrText);
        return;
    }
    // The fill reaches one pixel above and one to the right of the given area. The rectangle is a
    // copy, so the caller's layout does not change.
    rect.top--;
    rect.right++;
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    clrText = ZUVIGlobalData.barTextColor;
}

// Hands the text colour back twice, through clrText and as the result, and the two are equal on
// the path painted here. The blue palette goes to the 2010 painter with its rectangle one pixel
// narrower.
COLORREF CZUVIVisualManagerVS2012::OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                           COLORREF& clrText)
{
    if (!IsRichColor() || IsBluePalette())
    {
        if (IsBluePalette())
            rect.right--;
        return CZUVIVisualManagerVS2010::OnFillOutlookPageButton(pDC, rect, bHighlighted, bPressed, clrText);
    }
    rect.right--;
    clrText = ZUVIGlobalData.barTextColor;
    // Pressed is tested before highlighted, so a button that is both gets the accent fill, and its
    // text colour changes with it to stay readable on the accent.
    if (bPressed)
    {
        pDC->FillRect(rect, &m_brAccent);
        clrText = GetAccentTextColor();
    }
    else if (bHighlighted)
        pDC->FillRect(rect, &m_brMenuBkgnd);
    else
        pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    return clrText;
}

void CZUVIVisualManagerVS2012::OnDrawOutlookPageButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed)
{
    if (!IsRichColor())
    {
        CZUVIVisualManager2003::OnDrawOutlookPageButtonBorder(pDC, rect, bHighlighted, bPressed);
        return;
    }
    // The frame is drawn on a copy, since rect is a reference to the caller's own rectangle.
    // Outside the blue palette it gives up the last column, just as OnFillOutlookPageButton does,
    // so that fill and frame cover the same area.
    CRect border = rect;
    if (!IsBluePalette())
        border.right--;
    // The highlight colour needs both states together; a button that is just hot or just pressed
    // keeps the shadow colour.
    const COLORREF color = bHighlighted && bPressed ? ZUVIGlobalData.barHighlightColor : ZUVIGlobalData.barShadowColor;
    pDC->Draw3dRect(border, color, color);
}

// With a rich palette the bar gets no frame at all; the base frame is drawn for poorer palettes.
void CZUVIVisualManagerVS2012::OnDrawOutlookBarFrame(CDC* pDC, CRect rect)
{
    if (!IsRichColor())
        CZUVIVisualManagerVS2010::OnDrawOutlookBarFrame(pDC, rect);
}

COLORREF CZUVIVisualManagerVS2012::OnDrawOutlookBarButton(CDC* pDC, CRect rect, CZUVIBaseControlBar* pBar,
                                                          BOOL bPressed)
{
    // The base paints the button in every case, and its text colour is replaced afterwards for the
    // light style of a rich palette. Leaving out this call would leave the button unpainted, not
    // just its text colour unset.
    const COLORREF clrText = CZUVIVisualManagerVS2010::OnDrawOutlookBarButton(pDC, rect, pBar, bPressed);
    if (!IsRichColor() || m_Style != Light)
        return clrText;
    return bPressed ? ZUVIGlobalData.barHighlightColor : ZUVIGlobalData.barTextColor;
}

int CZUVIVisualManagerVS2012::GetOutlookScrollButtonImageState(BOOL bDisabled)
{
    // An enabled button keeps the base image state. Just the disabled one is chosen here, to suit
    // a dark or a light background.
    if (!IsRichColor() || !bDisabled)
        return CZUVIVisualManagerVS2010::GetOutlookScrollButtonImageState(bDisabled);
    return IsDarkTheme() ? GlyphDisabledOnDark : GlyphDisabledOnLight;
}

// --- tasks pane ---

void CZUVIVisualManagerVS2012::OnFillTasksPaneBackground(CDC* pDC, CRect rect)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2010::OnFillTasksPaneBackground(pDC, rect);
        return;
    }
    pDC->FillRect(rect, &m_brDialogBack);
}

// The empty body is what removes the border around a task group; there is no call to the base, so
// this holds for every palette.
void CZUVIVisualManagerVS2012::OnDrawTasksGroupAreaBorder(CDC*, CRect, BOOL, BOOL) {}

COLORREF CZUVIVisualManagerVS2012::OnFillTasksGroupCaption(CDC* pDC, CRect rect, CZUVITasksPaneGroup* pGroup,
                                                           BOOL bHighlighted, BOOL bSpecial, BOOL bFocused)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // The order of the tests decides which state wins. A special group with the focus comes first,
    // even if it is also highlighted; then a special group at rest; then any highlighted group.
    // Each painted branch returns a text colour that belongs to its own fill.
    if (bSpecial && bFocused)
    {
        if (IsBluePalette())
        {
            OnFillHighlightedArea(pDC, rect, &m_brHighlightChecked, nullptr);
            pDC->Draw3dRect(rect, m_clrHighlightBorder, m_clrHighlightBorder);
            return g.barTextColor;
        }
        pDC->FillRect(rect, &m_brAccentHilite);
        return CZUVIDrawManager::GetContrastColor(m_clrAccentHilite);
    }
    if (bSpecial && !bHighlighted)
    {
        // The fill is kept in a local so that the text contrast is worked out from the very colour
        // that was painted.
        const COLORREF fill = IsDarkTheme() ? g.barLightColor : g.barShadowColor;
        pDC->FillSolidRect(rect, fill);
        return CZUVIDrawManager::GetContrastColor(fill);
    }
    if (bHighlighted)
    {
        pDC->FillRect(rect, &m_brHighlight);
        return CZUVIDrawManager::GetContrastColor(m_clrHighlight);
    }
    // An ordinary group at rest paints nothing, so the pane's background shows behind its caption.
    return g.barTextColor;
}

// --- caption bar ---

COLORREF CZUVIVisualManagerVS2012::GetCaptionBarTextColor(CZUVICaptionBar* pCaptionBar)
{
    if (!IsRichColor() || IsBluePalette())
        return CZUVIVisualManagerVS2010::GetCaptionBarTextColor(pCaptionBar);
    return ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManagerVS2012::OnDrawCaptionBarBorder(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect,
                                                      COLORREF clrBorder, BOOL bFlat)
{
    // A border colour set by the caller, or a bar in an unthemed dialog, takes precedence over the
    // flat look and goes to the base painter.
    const BOOL unthemed = pCaptionBar != nullptr && pCaptionBar->IsUnthemedDialogBar();
    if (!IsRichColor() || IsBluePalette() || clrBorder != kNoColor || unthemed)
    {
        CZUVIVisualManagerVS2010::OnDrawCaptionBarBorder(pDC, pCaptionBar, rect, clrBorder, bFlat);
        return;
    }
    // A message bar gets neither fill nor border here, so whatever was painted beneath it stays
    // visible.
    if (!IsMessageBar(pCaptionBar))
        pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
}

void CZUVIVisualManagerVS2012::OnDrawCaptionBarInfoArea(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect)
{
    // A message area colour set on the bar itself must not be covered by the palette's fill, so
    // the base paints that case.
    const BOOL ownColor = pCaptionBar != nullptr && pCaptionBar->GetMessageAreaColor() != kNoColor;
    if (!IsRichColor() || IsBluePalette() || ownColor)
    {
        CZUVIVisualManagerVS2010::OnDrawCaptionBarInfoArea(pDC, pCaptionBar, rect);
        return;
    }
    pDC->FillRect(rect, &m_brMenuBkgnd);
    pDC->Draw3dRect(rect, m_clrMenuBorder, m_clrMenuBorder);
}

COLORREF CZUVIVisualManagerVS2012::OnFillCaptionBarButton(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect,
                                                          BOOL bPressed, BOOL bHighlighted, BOOL bDisabled)
{
    if (!IsRichColor() || IsBluePalette())
        return CZUVIVisualManagerVS2010::OnFillCaptionBarButton(pDC, pCaptionBar, rect, bPressed, bHighlighted,
                                                                bDisabled);
    // A disabled button is left unpainted, and kNoColor tells the caller that no text colour was
    // chosen here.
    if (bDisabled)
        return kNoColor;
    if (bPressed)
    {
        OnFillHighlightedArea(pDC, rect, &m_brHighlightDn, nullptr);
        // The text colour comes from the same colour as the fill, so a palette with a pale
        // highlight gets black text and a deep one white.
        return TextOnFill(m_clrHighlightDn);
    }
    if (bHighlighted)
    {
        OnFillHighlightedArea(pDC, rect, &m_brHighlight, nullptr);
        return TextOnFill(m_clrHighlight);
    }
    // On a message bar a button at rest has no face of its own; on other caption bars it gets the
    // menu background.
    if (!IsMessageBar(pCaptionBar))
        pDC->FillRect(rect, &m_brMenuBkgnd);
    return ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManagerVS2012::OnDrawCaptionBarButtonBorder(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect,
                                                            BOOL bPressed, BOOL bHighlighted)
{
    if (!IsRichColor() || IsBluePalette())
        return;
    const BOOL messageBar = IsMessageBar(pCaptionBar);
    COLORREF border = ZUVIGlobalData.barDarkShadowColor;
    // A message bar button at rest has no border, matching the missing face in
    // OnFillCaptionBarButton. On other caption bars a button is outlined in the dark shadow colour
    // in all its states.
    if (!bHighlighted && messageBar)
        return;
    // The pressed border colour is optional: while it is kNoColor the dark shadow colour chosen
    // above stays in use.
    if (bHighlighted && messageBar && bPressed && m_clrPressedButtonBorder != kNoColor)
        border = m_clrPressedButtonBorder;
    pDC->Draw3dRect(rect, border, border);
}

// --- popup windows ---

void CZUVIVisualManagerVS2012::OnFillPopupWindowBackground(CDC* pDC, CRect rect)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2010::OnFillPopupWindowBackground(pDC, rect);
        return;
    }
    pDC->FillRect(rect, &m_brDialogBack);
}

void CZUVIVisualManagerVS2012::OnDrawPopupWindowBorder(CDC* pDC, CRect rect)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2010::OnDrawPopupWindowBorder(pDC, rect);
        return;
    }
    pDC->Draw3dRect(rect, m_clrAccent, m_clrAccent);
}

void CZUVIVisualManagerVS2012::OnDrawPopupWindowRoundedBorder(CDC* pDC, CRect rect, CZUVIPopupWindow* pPopupWnd,
                                                              int nCornerSize)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2010::OnDrawPopupWindowRoundedBorder(pDC, rect, pPopupWnd, nCornerSize);
        return;
    }
    CZUVIPenSelector pen(*pDC, m_clrAccent);
    // RoundRect fills its inside with the current brush. The null brush keeps the background that
    // has already been painted, so just the outline is added.
    CZUVIBrushSelector brush(*pDC, ::GetStockObject(NULL_BRUSH));
    pDC->RoundRect(rect, CPoint(nCornerSize + 1, nCornerSize + 1));
}

COLORREF CZUVIVisualManagerVS2012::GetPopupWindowBorderColor()
{
    return IsRichColor() ? m_clrAccent : CZUVIVisualManagerVS2010::GetPopupWindowBorderColor();
}

COLORREF CZUVIVisualManagerVS2012::GetPopupWindowLinkTextColor(CZUVIPopupWindow* pPopupWnd, BOOL bHover)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2010::GetPopupWindowLinkTextColor(pPopupWnd, bHover);
    return bHover ? m_clrAccentText : m_clrAccent;
}

void CZUVIVisualManagerVS2012::OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CZUVIPopupWndButton* pPopupButton)
{
    // The state of the button is read below, so a null button has to leave through the base here.
    if (!IsRichColor() || pPopupButton == nullptr)
    {
        CZUVIVisualManagerVS2010::OnDrawPopupWindowButtonBorder(pDC, rect, pPopupButton);
        return;
    }
    // Either state is enough for the accent border, and a button at rest gets none.
    // OnErasePopupWindowButton is stricter and needs the highlight before it shows a pushed fill.
    if (pPopupButton->IsHighlighted() || pPopupButton->IsPushed())
        pDC->Draw3dRect(rect, m_clrAccent, m_clrAccent);
}

BOOL CZUVIVisualManagerVS2012::OnErasePopupWindowButton(CDC* pDC, CRect rect, CZUVIPopupWndButton* pPopupButton)
{
    if (!IsRichColor() || pPopupButton == nullptr)
        return CZUVIVisualManagerVS2010::OnErasePopupWindowButton(pDC, rect, pPopupButton);
    const BOOL hot = pPopupButton->IsHighlighted();
    // Pushed counts only together with the highlight. A button that is pushed but no longer
    // highlighted shows the popup's background, although its border is still drawn.
    if (hot && pPopupButton->IsPushed())
        OnFillHighlightedArea(pDC, rect, m_Style == Light ? &m_brHighlightChecked : &m_brHighlightDn, nullptr);
    else if (hot)
        OnFillHighlightedArea(pDC, rect, &m_brHighlight, nullptr);
    else
        FillPopupBehindButton(pDC, *pPopupButton);
    return TRUE;
}

// A button without a highlight shows the popup's background as it lies behind the button.
void CZUVIVisualManagerVS2012::FillPopupBehindButton(CDC* pDC, CZUVIPopupWndButton& button)
{
    CWnd* pParent = button.GetParent();
    if (pParent == nullptr)
        return;
    CRect parentRect;
    pParent->GetClientRect(parentRect);
    // The parent's client area is turned into the button's coordinates, because pDC draws relative
    // to the button. For a button at (20, 30) in its parent the area starts at (-20, -30), and the
    // part that falls on the button matches its surroundings.
    pParent->MapWindowPoints(&button, parentRect);
    OnFillPopupWindowBackground(pDC, parentRect);
}

COLORREF CZUVIVisualManagerVS2012::OnDrawPopupWindowCaption(CDC* pDC, CRect captionRect, CZUVIPopupWindow* pPopupWnd)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2010::OnDrawPopupWindowCaption(pDC, captionRect, pPopupWnd);
    // The caption must be extended before it is filled, or the strip by the tail would keep its
    // old background. The grip follows the fill, which would otherwise paint over it.
    ExtendOverTail(captionRect, pPopupWnd);
    pDC->FillRect(captionRect, &m_brDialogBack);
    if (pPopupWnd != nullptr && pPopupWnd->HasSmallCaptionGripper())
        DrawPopupCaptionGrip(pDC, captionRect);
    return ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManagerVS2012::DrawPopupCaptionGrip(CDC* pDC, const CRect& captionRect)
{
    // The grip is a row of square cells as high as the caption, with one dot in the middle of
    // each. The dot is three pixels times the UI scale, cut to a whole number and held to the cell
    // size: a scale of 1.5 gives 4.
    const int cell = captionRect.Height();
    const int dot = std::min(int(3 * ZUVIGlobalData.GetUiScale()), cell);
    // A cell of zero would keep the loop below from ever advancing, so an empty caption has to end
    // here.
    if (cell <= 0 || dot <= 0)
        return;
    const COLORREF color = IsDarkTheme() ? m_clrAccentHilite : m_clrAccent;
    CZUVIPenSelector pen(*pDC, color);
    CZUVIBrushSelector brush(*pDC, color);
    const int center = captionRect.CenterPoint().x;
    // Three cells on each side make six dots. With a cell of 8 and the centre at 100, x runs 76,
    // 84, 92, 100, 108, 116 and the dots sit around 80 to 120.
    for (int x = center - kGripCellsEachSide * cell; x < center + kGripCellsEachSide * cell; x += cell)
    {
        const CPoint middle(x + cell / 2, captionRect.top + cell / 2);
        // The far edges are the near edges plus the dot size, not plus half of it, so an odd size
        // survives the integer division: a dot of 3 around 80 spans 79 to 82.
        pDC->Ellipse(middle.x - dot / 2, middle.y - dot / 2, middle.x - dot / 2 + dot, middle.y - dot / 2 + dot);
    }
}

COLORREF CZUVIVisualManagerVS2019::OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                           COLORREF& clrText)
{
    // The reverse of the 2012 test: the blue palette is painted here and the others go to the 2013
    // version. The full width is filled, and the text keeps the bar colour in all three states.
    if (!IsRichColor() || !IsBluePalette())
        return CZUVIVisualManagerVS2013::OnFillOutlookPageButton(pDC, rect, bHighlighted, bPressed, clrText);
    if (bPressed)
        pDC->FillRect(rect, &m_brHighlightChecked);
    else if (bHighlighted)
        pDC->FillRect(rect, &m_brHighlight);
    else
        pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    clrText = ZUVIGlobalData.barTextColor;
    return clrText;
}
