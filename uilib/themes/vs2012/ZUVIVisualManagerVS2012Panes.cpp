// How the Visual Studio 2012 family paints the Outlook-style bar, the tasks pane, the caption bar
// (message bar) and popup notification windows: flat faces, accent borders and accent links.

#include "uilib/themes/vs2012/ZUVIVisualManagerVS2012.h"

#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/docking/taskspane/ZUVITasksPane.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/painting/ZUVITextLetters.h"
#include "uilib/frames/frame/ZUVICaptionBar.h"
#include "uilib/frames/alerts/ZUVIPopupWindow.h"
#include "uilib/frames/toolbox/ZUVIToolBoxEx.h"

#include <algorithm>

namespace
{
// Caption grip dots of a popup window, on each side of the centre.
constexpr int kGripCellsEachSide = 3;
// Space before a group's expanding box or icon and between it and the caption text.
constexpr int kCaptionGap = 6;
// Side of the square expanding box before scaling; DrawGroupExpandBox runs it through ScaleForDpi,
// while kCaptionGap is added as it stands.
constexpr int kExpandBox = 9;

// A null bar counts as no message bar, so the callers then take their plain caption bar branch.
BOOL IsMessageBar(const CZUVICaptionBar* pCaptionBar)
{
    return pCaptionBar != nullptr && pCaptionBar->IsMessageBarMode();
}

// The pane's own offset; without a pane, or with -1, the theme's.
int PaneMetric(const CZUVITasksPane* pPane, int (CZUVITasksPane::*getter)() const, int nThemeValue)
{
    // A missing pane is folded into the same -1 that a pane gives for an unset offset, so one test
    // below covers both. An offset of 0 is a real setting and is kept.
    const int value = pPane != nullptr ? (pPane->*getter)() : -1;
    return value == -1 ? nThemeValue : value;
}

// OnDrawTask and DrawTaskImage both ask this, so that text and image agree: wrapped text starts at
// the top of the task with the image beside its first line, while a single line and its image are
// both centred.
BOOL WrapsText(const CZUVITasksPaneTask& task)
{
    const CZUVITasksPane* pPane = task.m_pGroup != nullptr ? task.m_pGroup->m_pPane : nullptr;
    // A task without a group, or in a group without a pane, is drawn as a single line.
    if (pPane == nullptr)
        return FALSE;
    return task.IsLabel() ? pPane->IsWrapLabelsEnabled() : pPane->IsWrapTasksEnabled();
}

// The caption reaches over the strip the popup's tail takes.
void ExtendOverTail(CRect& rect, const CZUVIPopupWindow* pPopupWnd)
{
    if (pPopupWnd == nullptr)
        return;
    // Only the edge on the tail's side moves, and it moves outwards in the caller's rectangle.
    // With a tail size of 10, a caption whose top is 0 starts at -10 for the three top positions;
    // for TailLeft the left edge moves instead. Any other position leaves the caption as it is.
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
    // The blue palette keeps the VS2010 caption even in rich colour, so both conditions lead to
    // the base class.
    if (!IsRichColor() || IsBluePalette())
    {
        CZUVIVisualManagerVS2010::OnFillOutlookBarCaption(pDC, rect, clrText);
        return;
    }
    // The fill reaches one pixel further up and to the right than the rectangle passed in: (0, 0,
    // 100, 20) is painted as (0, -1, 101, 20).
    rect.top--;
    rect.right++;
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    clrText = ZUVIGlobalData.barTextColor;
}

// The text colour goes out twice, through clrText and as the return value, and the two must stay
// equal in the branch painted here.
COLORREF CZUVIVisualManagerVS2012::OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                           COLORREF& clrText)
{
    if (!IsRichColor() || IsBluePalette())
    {
        // In the blue palette the button gives up its last pixel column before the base class
        // paints it. Without rich colour and outside the blue palette the rectangle is passed on
        // unchanged.
        if (IsBluePalette())
            rect.right--;
        return CZUVIVisualManagerVS2010::OnFillOutlookPageButton(pDC, rect, bHighlighted, bPressed, clrText);
    }
    rect.right--;
    clrText = ZUVIGlobalData.barTextColor;
    // Pressed is tested before highlighted, so a button that is both gets the accent fill. It is
    // also the one state that replaces the bar text colour, because the text then lies on the
    // accent.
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
    // Without rich colour this goes to the 2003 manager directly, not to VS2010 as most methods
    // here do.
    if (!IsRichColor())
    {
        CZUVIVisualManager2003::OnDrawOutlookPageButtonBorder(pDC, rect, bHighlighted, bPressed);
        return;
    }
    // The rectangle comes by reference, so the narrowing is done on a copy and the caller's stays
    // as it was. Outside the blue palette the border gives up the same right-hand column as the
    // fill in OnFillOutlookPageButton, which keeps the two aligned.
    CRect border = rect;
    if (!IsBluePalette())
        border.right--;
    // Both flags are needed for the highlight colour; a button that is just pressed or just
    // highlighted keeps the shadow colour.
    const COLORREF color = bHighlighted && bPressed ? ZUVIGlobalData.barHighlightColor : ZUVIGlobalData.barShadowColor;
    pDC->Draw3dRect(border, color, color);
}

// In rich colour no frame is drawn at all.
void CZUVIVisualManagerVS2012::OnDrawOutlookBarFrame(CDC* pDC, CRect rect)
{
    if (!IsRichColor())
        CZUVIVisualManagerVS2010::OnDrawOutlookBarFrame(pDC, rect);
}

COLORREF CZUVIVisualManagerVS2012::OnDrawOutlookBarButton(CDC* pDC, CRect rect, CZUVIBaseControlBar* pBar,
                                                          BOOL bHighlighted, BOOL bPressed, BOOL bExpanded)
{
    // The base class paints the button in every case. What follows changes nothing but the text
    // colour handed back, and that for the Light style in rich colour alone.
    const COLORREF clrText =
        CZUVIVisualManagerVS2010::OnDrawOutlookBarButton(pDC, rect, pBar, bHighlighted, bPressed, bExpanded);
    if (!IsRichColor() || m_Style != Light)
        return clrText;
    return bPressed ? ZUVIGlobalData.barHighlightColor : ZUVIGlobalData.barTextColor;
}

int CZUVIVisualManagerVS2012::GetOutlookScrollButtonImageState(BOOL bDisabled)
{
    // Enabled buttons keep the base class's glyph; only a disabled one needs a glyph chosen for a
    // dark or a light background.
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

// Draws nothing in either colour mode and does not call the base class, so a group's tasks get no
// border from here.
void CZUVIVisualManagerVS2012::OnDrawTasksGroupAreaBorder(CDC*, CRect, BOOL, BOOL) {}

// A group's task area stays on the pane's own background: its tasks are written in the dialog text
// colour, which the older themes' light area would swallow under a dark palette.
void CZUVIVisualManagerVS2012::OnDrawTasksSeparator(CDC* pDC, CZUVITasksPaneTask* pTask, CRect rect, BOOL bSpecial)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2010::OnDrawTasksSeparator(pDC, pTask, rect, bSpecial);
        return;
    }
    // This is the brush OnFillTasksPaneBackground uses, so the separator strip blends into the
    // pane. Changing one without the other would make the strip visible.
    pDC->FillRect(rect, &m_brDialogBack);
}

// The steps depend on each other: the fill comes first because it covers the caption and answers
// with a text colour that suits it, then the box or icon is drawn on top and pushes the text to
// the right, and the text comes last.
void CZUVIVisualManagerVS2012::OnDrawTasksGroupCaption(CDC* pDC, CZUVITasksPaneGroup* pGroup, BOOL bHighlighted,
                                                       BOOL bWindowCaption, BOOL bCollapsible)
{
    if (!IsRichColor() || pGroup == nullptr)
    {
        CZUVIVisualManagerVS2010::OnDrawTasksGroupCaption(pDC, pGroup, bHighlighted, bWindowCaption, bCollapsible);
        return;
    }
    CZUVITasksPaneGroup& group = *pGroup;
    const COLORREF fillText = FillGroupCaption(pDC, group, bHighlighted, bWindowCaption);
    CRect textRect = group.m_rect;
    // The expanding box wins over the icon, so a collapsible group shows no icon here. With an
    // unscaled box of 9 and a caption starting at 10, the box runs from 16 to 25 and the text
    // starts at 31.
    if (bCollapsible)
        textRect.left = DrawGroupExpandBox(pDC, group) + kCaptionGap;
    else if (group.m_hIcon != nullptr && group.m_sizeIcon.cx < group.m_rect.Width())
    {
        // Reached when the icon is narrower than the caption; a wider one is skipped and the text
        // uses the plain offset. An icon 16 wide moves the text by 6 + 16 + 6 = 28.
        OnDrawTasksGroupIcon(pDC, pGroup, kCaptionGap, bHighlighted);
        textRect.left += kCaptionGap + group.m_sizeIcon.cx + kCaptionGap;
    }
    else
        textRect.left +=
            PaneMetric(group.m_pPane, &CZUVITasksPane::GetGroupCaptionHorzOffset, m_nGroupCaptionHorzOffset);
    // Only the top edge moves, and the text is centred vertically in what is left, so an offset of
    // 4 lowers the text by about 2.
    textRect.top += PaneMetric(group.m_pPane, &CZUVITasksPane::GetGroupCaptionVertOffset, m_nGroupCaptionVertOffset);
    COLORREF clrText = fillText;
    // Tool boxes keep the colour that came with their fill. A group without a pane fails the cast
    // as well and is coloured like a group of an ordinary pane.
    if (DYNAMIC_DOWNCAST(CZUVIToolBoxEx, group.m_pPane) == nullptr)
    {
        const COLORREF own = bHighlighted ? group.m_clrTextHot : group.m_clrText;
        // A colour set on the group comes first. Without one, a special group takes the colour
        // that matches the fill, and an ordinary group is written in the colour of a hot task.
        clrText = own != kNoColor ? own : group.m_bIsSpecial ? fillText : m_clrTaskHotText;
    }
    CZUVIFontSelector font(*pDC, &ZUVIGlobalData.boldFont, clrText, TRUE);
    pDC->DrawText(group.m_strName, textRect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
}

// Tool boxes fill their captions as the theme's group captions; other panes in the dialog colours.
COLORREF CZUVIVisualManagerVS2012::FillGroupCaption(CDC* pDC, CZUVITasksPaneGroup& group, BOOL bHighlighted,
                                                    BOOL bWindowCaption)
{
    if (auto* pToolBox = DYNAMIC_DOWNCAST(CZUVIToolBoxEx, group.m_pPane))
    {
        // Focus counts for a window caption alone; a group caption inside a focused tool box is
        // painted as unfocused.
        const BOOL focused = bWindowCaption && pToolBox->HasFocus();
        return OnFillTasksGroupCaption(pDC, group.m_rect, &group, bHighlighted, group.m_bIsSpecial, focused);
    }
    // The fill stays one pixel inside the caption, so its outermost pixels keep what was painted
    // before. The text colour returned is the same with or without a highlight.
    CRect caption = group.m_rect;
    caption.DeflateRect(1, 1);
    pDC->FillRect(caption, bHighlighted ? &m_brHighlight : &m_brDialogBack);
    return GetDialogTextColor(nullptr);
}

// Answers where the box ends.
int CZUVIVisualManagerVS2012::DrawGroupExpandBox(CDC* pDC, const CZUVITasksPaneGroup& group)
{
    const int side = ZUVIGlobalUtils.ScaleForDpi(kExpandBox);
    const CRect& caption = group.m_rect;
    // Centres the box by integer division: a caption 20 high and a box of 9 leave (20 - 9) / 2 = 5
    // pixels above and 6 below.
    const int top = caption.top + (caption.Height() - side) / 2;
    const CRect box(caption.left + kCaptionGap, top, caption.left + kCaptionGap + side, top + side);
    // The box is given the expanded state, the opposite of the flag the group stores.
    OnDrawExpandingBox(pDC, box, !group.m_bIsCollapsed, ZUVIGlobalData.barTextColor);
    return box.right;
}

void CZUVIVisualManagerVS2012::OnDrawTask(CDC* pDC, CZUVITasksPaneTask* pTask, CImageList* pImageList,
                                          BOOL bHighlighted, BOOL bSelected)
{
    if (!IsRichColor() || pTask == nullptr)
    {
        CZUVIVisualManagerVS2010::OnDrawTask(pDC, pTask, pImageList, bHighlighted, bSelected);
        return;
    }
    const CZUVITasksPaneTask& task = *pTask;
    const CRect& rect = task.m_rect;
    // A separator is a line at mid-height and nothing more, so it returns before any image, text
    // or selection frame is drawn.
    if (task.m_bIsSeparator)
    {
        CZUVIPenSelector pen(*pDC, &m_penSeparator);
        pDC->MoveTo(rect.left, rect.CenterPoint().y);
        pDC->LineTo(rect.right, rect.CenterPoint().y);
        return;
    }
    if (bSelected)
        pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barHighlightColor);
    CRect textRect = rect;
    // The image is drawn first because its width decides where the text begins; an answer of 0
    // leaves the text at the task's left edge.
    textRect.left += DrawTaskImage(pDC, task, pImageList);
    CFont* pFont = &ZUVIGlobalData.regularFont;
    // The bold test comes first, so a bold label stays bold and is not underlined under the
    // pointer. A label that is not bold is underlined like any other highlighted task.
    if (task.IsLabel() && task.m_bIsBold)
        pFont = &ZUVIGlobalData.boldFont;
    else if (bHighlighted)
        pFont = &ZUVIGlobalData.underlineFont;
    CZUVIFontSelector font(*pDC, pFont, TaskTextColor(task, bHighlighted), TRUE);
    if (WrapsText(task))
    {
        // Wrapped text keeps the line breaks in the name. The single-line path below removes them.
        pDC->DrawText(task.m_strName, textRect, DT_WORDBREAK | DT_NOPREFIX);
        return;
    }
    // The breaks are taken out of a copy, so the task's own name is untouched. Nothing is put in
    // their place: "Open", a break and "file" become "Openfile".
    CString text = task.m_strName;
    text.Remove(L'\r');
    text.Remove(L'\n');
    const UINT format = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;
    TextLetters::DrawLine(*pDC, text, textRect, format,
                          pFont == &ZUVIGlobalData.underlineFont ? &ZUVIGlobalData.regularFont : nullptr);
}

// Answers how far the text moves right: the image and the spacing after it.
int CZUVIVisualManagerVS2012::DrawTaskImage(CDC* pDC, const CZUVITasksPaneTask& task, CImageList* pImageList)
{
    int cx = 0, cy = 0;
    // The order matters: the list is checked before it is asked for its size, and GetIconSize
    // fills cx before cx is tested. Any failure means no image and no shift of the text.
    if (pImageList == nullptr || task.m_nIcon < 0 || !pImageList->GetIconSize(&cx, &cy) || cx <= 0)
        return 0;
    const CRect& rect = task.m_rect;
    // Wrapped text starts at the top, so the image does too. Otherwise it is centred: 24 high with
    // an image of 16 puts it 4 below the top.
    const int y = WrapsText(task) ? rect.top : rect.top + (rect.Height() - cy) / 2;
    pImageList->Draw(pDC, task.m_nIcon, CPoint(rect.left, y), ILD_TRANSPARENT);
    const CZUVITasksPane* pPane = task.m_pGroup != nullptr ? task.m_pGroup->m_pPane : nullptr;
    return cx + PaneMetric(pPane, &CZUVITasksPane::GetTasksIconHorzOffset, m_nTaskIconHorzOffset);
}

COLORREF CZUVIVisualManagerVS2012::TaskTextColor(const CZUVITasksPaneTask& task, BOOL bHighlighted)
{
    const COLORREF own = bHighlighted ? task.m_clrTextHot : task.m_clrText;
    // A colour set on the task wins over every state, so a disabled task with its own colour is
    // not greyed.
    if (own != kNoColor)
        return own;
    // Disabled is tested before hot, so a disabled task under the pointer stays grey. Labels skip
    // both tests and keep the dialog text colour.
    if (!task.IsLabel() && !task.m_bEnabled)
        return GetDisabledTextColor();
    if (!task.IsLabel() && bHighlighted)
        return m_clrTaskHotText;
    return GetDialogTextColor(nullptr);
}

// Paints the caption and answers with the text colour for it. The cases run from strongest to
// weakest: special with focus, special at rest, then highlighted, special or not.
COLORREF CZUVIVisualManagerVS2012::OnFillTasksGroupCaption(CDC* pDC, CRect rect, CZUVITasksPaneGroup* pGroup,
                                                           BOOL bHighlighted, BOOL bSpecial, BOOL bFocused)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    if (bSpecial && bFocused)
    {
        if (IsBluePalette())
        {
            OnFillHighlightedArea(pDC, rect, &m_brHighlightChecked, nullptr);
            pDC->Draw3dRect(rect, m_clrHighlightBorder, m_clrHighlightBorder);
            return g.barTextColor;
        }
        pDC->FillRect(rect, &m_brAccentHilite);
        // The text colour is derived from the colour just painted, so fill and text must be
        // changed together; the branches below do the same.
        return CZUVIDrawManager::GetContrastColor(m_clrAccentHilite);
    }
    if (bSpecial && !bHighlighted)
    {
        const COLORREF fill = IsDarkTheme() ? g.barLightColor : g.barShadowColor;
        pDC->FillSolidRect(rect, fill);
        return CZUVIDrawManager::GetContrastColor(fill);
    }
    if (bHighlighted)
    {
        pDC->FillRect(rect, &m_brHighlight);
        return CZUVIDrawManager::GetContrastColor(m_clrHighlight);
    }
    // Neither special nor highlighted: nothing is painted, and the text lies on whatever
    // background is already there.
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
    const BOOL unthemed = pCaptionBar != nullptr && pCaptionBar->IsUnthemedDialogBar();
    // A border colour given by the caller or an unthemed dialog bar sends the drawing to the base
    // class, so an explicit choice is not painted over here.
    if (!IsRichColor() || IsBluePalette() || clrBorder != kNoColor || unthemed)
    {
        CZUVIVisualManagerVS2010::OnDrawCaptionBarBorder(pDC, pCaptionBar, rect, clrBorder, bFlat);
        return;
    }
    // This fills the whole rectangle rather than tracing its edge. A message bar gets nothing,
    // which leaves its own background visible.
    if (!IsMessageBar(pCaptionBar))
        pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
}

void CZUVIVisualManagerVS2012::OnDrawCaptionBarInfoArea(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect)
{
    // A message area colour set on the bar takes precedence over the theme, so the base class
    // draws the area then.
    const BOOL ownColor = pCaptionBar != nullptr && pCaptionBar->GetMessageAreaColor() != kNoColor;
    if (!IsRichColor() || IsBluePalette() || ownColor)
    {
        CZUVIVisualManagerVS2010::OnDrawCaptionBarInfoArea(pDC, pCaptionBar, rect);
        return;
    }
    pDC->FillRect(rect, &m_brMenuBkgnd);
    // The frame lies on the edge pixels of the same rectangle, so it has to follow the fill or it
    // would be covered.
    pDC->Draw3dRect(rect, m_clrMenuBorder, m_clrMenuBorder);
}

COLORREF CZUVIVisualManagerVS2012::OnFillCaptionBarButton(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect,
                                                          BOOL bPressed, BOOL bHighlighted, BOOL bDisabled,
                                                          BOOL bHasDropDown, BOOL bCloseButton)
{
    if (!IsRichColor() || IsBluePalette())
        return CZUVIVisualManagerVS2010::OnFillCaptionBarButton(pDC, pCaptionBar, rect, bPressed, bHighlighted,
                                                                bDisabled, bHasDropDown, bCloseButton);
    // A disabled button gets no fill, and kNoColor goes back in place of a text colour.
    if (bDisabled)
        return kNoColor;
    if (bPressed)
    {
        OnFillHighlightedArea(pDC, rect, &m_brHighlightDn, nullptr);
        return TextOnFill(m_clrHighlightDn);
    }
    if (bHighlighted)
    {
        OnFillHighlightedArea(pDC, rect, &m_brHighlight, nullptr);
        return TextOnFill(m_clrHighlight);
    }
    // A button at rest on a message bar is left unpainted, so the bar shows through; elsewhere it
    // gets the menu background.
    if (!IsMessageBar(pCaptionBar))
        pDC->FillRect(rect, &m_brMenuBkgnd);
    return ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManagerVS2012::OnDrawCaptionBarButtonBorder(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect,
                                                            BOOL bPressed, BOOL bHighlighted)
{
    // Outside this look no border is drawn and the base class is not asked.
    if (!IsRichColor() || IsBluePalette())
        return;
    const BOOL messageBar = IsMessageBar(pCaptionBar);
    COLORREF border = ZUVIGlobalData.barDarkShadowColor;
    // On a message bar a border needs the highlight; a button that is pressed but not highlighted
    // has none.
    if (!bHighlighted && messageBar)
        return;
    // The special pressed colour applies on a message bar when the theme defines one. All other
    // borders use the dark shadow colour.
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
    // OnDrawPopupWindowCaption fills with the same brush, so the caption runs into the popup's
    // body without an edge.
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
    // RoundRect fills its inside with the current brush; the null brush leaves the popup's
    // contents alone and draws just the outline.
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
    if (!IsRichColor() || pPopupButton == nullptr)
    {
        CZUVIVisualManagerVS2010::OnDrawPopupWindowButtonBorder(pDC, rect, pPopupButton);
        return;
    }
    // Either state is enough for the border, whereas the fill in OnErasePopupWindowButton needs
    // the highlight. A button pushed without a highlight therefore shows a border over the popup's
    // background.
    if (pPopupButton->IsHighlighted() || pPopupButton->IsPushed())
        pDC->Draw3dRect(rect, m_clrAccent, m_clrAccent);
}

BOOL CZUVIVisualManagerVS2012::OnErasePopupWindowButton(CDC* pDC, CRect rect, CZUVIPopupWndButton* pPopupButton)
{
    if (!IsRichColor() || pPopupButton == nullptr)
        return CZUVIVisualManagerVS2010::OnErasePopupWindowButton(pDC, rect, pPopupButton);
    const BOOL hot = pPopupButton->IsHighlighted();
    // The pushed fill needs the highlight as well. The Light style uses the checked brush for it,
    // the other styles the pressed one.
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
    // The device context belongs to the button, so the popup's client area is moved into the
    // button's coordinates. For a button at (200, 80) in a popup of 300 by 120 it becomes (-200,
    // -80, 100, 40), and the background lines up with the popup around it.
    pParent->MapWindowPoints(&button, parentRect);
    OnFillPopupWindowBackground(pDC, parentRect);
}

COLORREF CZUVIVisualManagerVS2012::OnDrawPopupWindowCaption(CDC* pDC, CRect captionRect, CZUVIPopupWindow* pPopupWnd)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2010::OnDrawPopupWindowCaption(pDC, captionRect, pPopupWnd);
    // This comes before the fill and the grip, so both use the extended caption, and the grip is
    // centred in it, tail strip included.
    ExtendOverTail(captionRect, pPopupWnd);
    pDC->FillRect(captionRect, &m_brDialogBack);
    if (pPopupWnd != nullptr && pPopupWnd->HasSmallCaptionGripper())
        DrawPopupCaptionGrip(pDC, captionRect);
    return ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManagerVS2012::DrawPopupCaptionGrip(CDC* pDC, const CRect& captionRect)
{
    // Each dot sits in a square cell as wide as the caption is high. At height 8 and centre 100
    // the cells start at 76, 84, 92, 100, 108 and 116, three on each side.
    const int cell = captionRect.Height();
    const int dot = std::min(ZUVIGlobalUtils.ScaleForDpi(3), cell);
    // An empty or inverted caption gets no dots.
    if (cell <= 0 || dot <= 0)
        return;
    const COLORREF color = IsDarkTheme() ? m_clrAccentHilite : m_clrAccent;
    // Pen and brush share one colour, so a dot has no outline of its own.
    CZUVIPenSelector pen(*pDC, color);
    CZUVIBrushSelector brush(*pDC, color);
    const int center = captionRect.CenterPoint().x;
    for (int x = center - kGripCellsEachSide * cell; x < center + kGripCellsEachSide * cell; x += cell)
    {
        const CPoint middle(x + cell / 2, captionRect.top + cell / 2);
        // The far edges are counted from the near ones by the full size, which keeps odd sizes
        // exact: for a dot of 3, 3 / 2 is 1 and it spans -1 to +2. Adding half on both sides would
        // give 2.
        pDC->Ellipse(middle.x - dot / 2, middle.y - dot / 2, middle.x - dot / 2 + dot, middle.y - dot / 2 + dot);
    }
}

COLORREF CZUVIVisualManagerVS2019::OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                           COLORREF& clrText)
{
    // This turns the VS2012 rule round: the blue palette is painted here and all else goes to
    // VS2013.
    if (!IsRichColor() || !IsBluePalette())
        return CZUVIVisualManagerVS2013::OnFillOutlookPageButton(pDC, rect, bHighlighted, bPressed, clrText);
    if (bPressed)
        pDC->FillRect(rect, &m_brHighlightChecked);
    else if (bHighlighted)
        pDC->FillRect(rect, &m_brHighlight);
    else
        pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    // The text keeps the bar colour in every state, pressed included, and the fill uses the full
    // width of the rectangle.
    clrText = ZUVIGlobalData.barTextColor;
    return clrText;
}
