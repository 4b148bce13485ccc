// The visual-styles theme's tasks pane groups and tasks: the explorer bar's group heads before
// Windows 8, flat captions with a rule after the text from Windows 8 on.

#include "uilib/themes/winxp/ZUVIWinXPVisualManager.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/docking/taskspane/ZUVITasksPane.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/painting/ZUVITextLetters.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/frames/toolbox/ZUVIToolBoxEx.h"

#include <algorithm>
#include <vssym32.h>

namespace
{
// A pane's own metric, or the theme's while the pane leaves it at -1.
int WinXPPaneMetric(const CZUVITasksPane* pPane, int (CZUVITasksPane::*getter)() const, int nThemeValue)
{
    // A null pane counts as one that sets nothing. Since -1 means unset, it cannot serve as a real
    // offset. The member pointer lets one helper serve the caption offsets and the task icon
    // offset.
    const int value = pPane != nullptr ? (pPane->*getter)() : -1;
    return value == -1 ? nThemeValue : value;
}

// Only kNoColor means unset, so any other colour, black included, wins over the fallback.
COLORREF OwnOr(COLORREF own, COLORREF fallback)
{
    return own != kNoColor ? own : fallback;
}

// The group's icon, when it has one that fits the caption's height.
BOOL HasFittingIcon(const CZUVITasksPaneGroup& group)
{
    // An icon exactly as tall as the caption still fits. A taller one is left out entirely, and
    // the text then starts where the icon would have been.
    return group.m_hIcon != nullptr && group.m_sizeIcon.cy <= group.m_rect.Height();
}
}  // namespace

// Chooses between the inherited drawing, the flat caption and the themed head. Both painters below
// receive the hot flag only for collapsible groups, so a caption that cannot be folded never
// changes under the mouse.
void CZUVIWinXPVisualManager::OnDrawTasksGroupCaption(CDC* pDC, CZUVITasksPaneGroup* pGroup, BOOL bHighlighted,
                                                      BOOL bWindowCaption, BOOL bCollapsible)
{
    // The null test has to stay ahead of the m_pPane read, which relies on short-circuit
    // evaluation. Groups in a toolbox keep the inherited look even when the explorer bar theme is
    // available.
    if (!HasStyle(ThemeExplorerBar) || pGroup == nullptr || pGroup->m_pPane->IsKindOf(RUNTIME_CLASS(CZUVIToolBoxEx)))
    {
        CZUVIVisualManagerXP::OnDrawTasksGroupCaption(pDC, pGroup, bHighlighted, bWindowCaption, bCollapsible);
        return;
    }
    // A group without a name gets no head at all, not even a background.
    if (pGroup->m_strName.IsEmpty())
        return;
    if (ZUVIGlobalData.isWin8OrLater)
        DrawFlatGroupCaption(pDC, *pGroup, bHighlighted && bCollapsible, bCollapsible);
    else
        DrawExplorerGroupCaption(pDC, *pGroup, bHighlighted && bCollapsible, bCollapsible);
}

// Paints from left to right with x as the running edge: each part that is present moves x on, and
// the text and the rule start from what is left. With unscaled sizes, a caption at 0, an offset of
// 10, a 9 wide arrow and a 16 wide icon, the arrow box spans 10 to 27 and the text starts at 27 +
// 16 + 5 = 48.
void CZUVIWinXPVisualManager::DrawFlatGroupCaption(CDC* pDC, const CZUVITasksPaneGroup& group, BOOL bHot,
                                                   BOOL bCollapsible)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const CRect& caption = group.m_rect;
    const int gap = ZUVIGlobalUtils.ScaleForDpi(4);
    int x = caption.left +
            WinXPPaneMetric(group.m_pPane, &CZUVITasksPane::GetGroupCaptionHorzOffset, m_nGroupCaptionHorzOffset);
    if (bCollapsible)
    {
        CSize glyph;
        CZUVIMenuGlyphSet::GetSize(&glyph);
        // The box is the arrow's width plus one gap on either side, over the caption's full
        // height, so the next part needs no gap of its own.
        const CRect box(x, caption.top, x + glyph.cx + 2 * gap, caption.bottom);
        CZUVIMenuGlyphSet::Draw(
            pDC, group.m_bIsCollapsed ? CZUVIMenuGlyphSet::ArrowRightLarge : CZUVIMenuGlyphSet::ArrowDownLarge, box,
            CZUVIMenuGlyphSet::DarkGray);
        x = box.right;
    }
    if (HasFittingIcon(group))
    {
        const CSize icon = group.m_sizeIcon;
        ::DrawIconEx(pDC->GetSafeHdc(), x, caption.top + (caption.Height() - icon.cy) / 2, group.m_hIcon, icon.cx,
                     icon.cy, 0, nullptr, DI_NORMAL);
        x += icon.cx + ZUVIGlobalUtils.ScaleForDpi(5);
    }
    // A colour set on the group wins in either state; the theme's hot task colour and the system's
    // button text colour only fill in.
    const COLORREF text =
        bHot ? OwnOr(group.m_clrTextHot, m_clrTaskHotText) : OwnOr(group.m_clrText, g.buttonTextColor);
    // The font is chosen ahead of both DrawText and GetTextExtent, so the rule is placed by the
    // width of the font the text was drawn in.
    CZUVIFontSelector font(*pDC, group.m_bIsSpecial ? &ZUVIGlobalData.boldFont : &ZUVIGlobalData.regularFont, text,
                           TRUE);
    CRect textRect(x, caption.top, caption.right, caption.bottom);
    pDC->DrawText(group.m_strName, textRect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    // A rule runs from after the text to the caption's end where there is room for it.
    const int ruleLeft = x + pDC->GetTextExtent(group.m_strName).cx + 2 * gap;
    // The extent is that of the whole name, so a name cut with an ellipsis pushes ruleLeft past
    // this edge and no rule is drawn. With x at 48, a 60 wide name, a gap of 4 and the caption
    // ending at 200, the rule runs from 116 to 196.
    const int ruleRight = caption.right - gap;
    if (ruleLeft < ruleRight)
        pDC->FillSolidRect(ruleLeft, caption.CenterPoint().y + 1, ruleRight - ruleLeft, 1, m_clrSeparator);
}

// Paints the themed head first and then the icon, the text and the fold button over it, so the
// head must stay the first drawing step.
void CZUVIWinXPVisualManager::DrawExplorerGroupCaption(CDC* pDC, const CZUVITasksPaneGroup& group, BOOL bHot,
                                                       BOOL bCollapsible)
{
    const CRect& caption = group.m_rect;
    const BOOL special = group.m_bIsSpecial;
    const int nHeadPart = special ? EBP_SPECIALGROUPHEAD : EBP_NORMALGROUPHEAD;
    DrawThemePart(ThemeExplorerBar, pDC, nHeadPart, 0, caption);

    const COLORREF fallback = special ? ZUVIGlobalData.barWindowColor : m_clrTaskHotText;
    COLORREF text = group.m_clrText;
    // The order is the group's own colour, then the theme's, then the fallback. The theme is asked
    // only while the colour is still unset.
    if (text == kNoColor && !ReadStyleColor(ThemeExplorerBar, nHeadPart, 0, TMT_TEXTCOLOR, text))
        text = fallback;
    COLORREF hot = group.m_clrTextHot;
    // State 2 is the hot state here, as it is for the fold button below.
    if (hot == kNoColor && !ReadStyleColor(ThemeExplorerBar, nHeadPart, 2, TMT_TEXTCOLOR, hot))
        hot = fallback;

    const CZUVITasksPane* pPane = group.m_pPane;
    const int horzOffset =
        WinXPPaneMetric(pPane, &CZUVITasksPane::GetGroupCaptionHorzOffset, m_nGroupCaptionHorzOffset);
    CRect textRect = caption;
    if (HasFittingIcon(group))
    {
        OnDrawTasksGroupIcon(pDC, const_cast<CZUVITasksPaneGroup*>(&group), horzOffset, bHot);
        textRect.left += horzOffset + group.m_sizeIcon.cx + ZUVIGlobalUtils.ScaleForDpi(5);
    }
    else
        textRect.left += horzOffset;
    // The text is drawn without DT_VCENTER, so this offset alone sets its height within the
    // caption.
    textRect.top += WinXPPaneMetric(pPane, &CZUVITasksPane::GetGroupCaptionVertOffset, m_nGroupCaptionVertOffset);
    // A collapsible caption keeps a square at its right end for the button; others repeat the left
    // offset. For a caption ending at 200 and 25 high, the text stops at 175 with a button, or at
    // 190 without one and with an offset of 10.
    const int right = caption.right - (bCollapsible ? caption.Height() : horzOffset);
    // In a caption too narrow for that, the right edge stays at the caption's end, which avoids an
    // inverted rectangle.
    if (right >= textRect.left)
        textRect.right = right;
    {
        // The selector lives only in this block, so it is gone before the button is painted.
        CZUVIFontSelector font(*pDC, &ZUVIGlobalData.boldFont, bHot ? hot : text, TRUE);
        pDC->DrawText(group.m_strName, textRect, DT_SINGLELINE | DT_END_ELLIPSIS);
    }
    if (!bCollapsible)
        return;
    int nButtonPart = group.m_bIsCollapsed ? EBP_NORMALGROUPEXPAND : EBP_NORMALGROUPCOLLAPSE;
    if (special)
        nButtonPart = group.m_bIsCollapsed ? EBP_SPECIALGROUPEXPAND : EBP_SPECIALGROUPCOLLAPSE;
    const CRect button(caption.right - caption.Height(), caption.top, caption.right, caption.bottom);
    DrawThemePart(ThemeExplorerBar, pDC, nButtonPart, bHot ? 2 : 1, button);
}

// Draws a separator, or an optional icon followed by text. Each icon narrows textRect from the
// left, and the font and colour are settled before the choice between wrapped and single-line
// text.
void CZUVIWinXPVisualManager::OnDrawTask(CDC* pDC, CZUVITasksPaneTask* pTask, CImageList* pImageList, BOOL bHighlighted,
                                         BOOL bSelected)
{
    if (!HasStyle(ThemeExplorerBar) || pTask == nullptr)
    {
        CZUVIVisualManagerXP::OnDrawTask(pDC, pTask, pImageList, bHighlighted, bSelected);
        return;
    }
    const CZUVITasksPaneTask& task = *pTask;
    const CRect& rect = task.m_rect;
    if (task.m_bIsSeparator)
    {
        const int y = rect.CenterPoint().y;
        // The separator is the normal group head part squeezed into a strip one pixel high, so its
        // colour follows the theme.
        DrawThemePart(ThemeExplorerBar, pDC, EBP_NORMALGROUPHEAD, 0, CRect(rect.left, y, rect.right, y + 1));
        return;
    }
    const CZUVITasksPane* pPane = task.m_pGroup != nullptr ? task.m_pGroup->m_pPane : nullptr;
    CRect textRect = rect;
    int cx = 0, cy = 0;
    // A negative index means no icon. The width is used only when the image list could report it.
    if (pImageList != nullptr && task.m_nIcon >= 0 && pImageList->GetIconSize(&cx, &cy) && cx > 0)
    {
        const BOOL atTop = pPane != nullptr && pPane->IsWrapTasksEnabled();
        // With wrapping on, the icon sits at the top beside the first line; otherwise it is
        // centred. The floor of 0 keeps a tall icon from starting above the task: 32 in a 16 high
        // row would give -8.
        const int y = atTop ? rect.top : rect.top + std::max(0, (rect.Height() - cy) / 2);
        pImageList->Draw(pDC, task.m_nIcon, CPoint(rect.left, y), ILD_TRANSPARENT);
        textRect.left += cx + WinXPPaneMetric(pPane, &CZUVITasksPane::GetTasksIconHorzOffset, m_nTaskIconHorzOffset);
    }

    const CZUVIGlobalData& g = ZUVIGlobalData;
    CFont* pFont = &ZUVIGlobalData.regularFont;
    // Grey is the starting colour and survives only for a disabled task that is not a label.
    // Labels ignore both the enabled and the highlighted state.
    COLORREF color = g.grayTextColor;
    if (task.IsLabel())
    {
        pFont = task.m_bIsBold ? &ZUVIGlobalData.boldFont : &ZUVIGlobalData.regularFont;
        color = OwnOr(task.m_clrText, g.windowTextColor);
    }
    else if (task.m_bEnabled)
    {
        if (bHighlighted)
            pFont = &ZUVIGlobalData.underlineFont;
        // Both states share one fallback, so without colours of its own a highlighted task differs
        // only by its underline.
        color = OwnOr(bHighlighted ? task.m_clrTextHot : task.m_clrText, m_clrTaskHotText);
    }
    CZUVIFontSelector font(*pDC, pFont, color, TRUE);
    const BOOL wrap = pPane != nullptr && (task.IsLabel() ? pPane->IsWrapLabelsEnabled() : pPane->IsWrapTasksEnabled());
    if (wrap)
    {
        pDC->DrawText(task.m_strName, textRect, DT_WORDBREAK);
        return;
    }
    CString text = task.m_strName;
    // Line breaks matter only to the wrapped form above. Here they are dropped without a space in
    // their place, so words parted only by a break run together.
    text.Remove(L'\r');
    text.Remove(L'\n');
    const UINT format = DT_SINGLELINE | DT_VCENTER;
    TextLetters::DrawLine(*pDC, text, textRect, format,
                          pFont == &ZUVIGlobalData.underlineFont ? &ZUVIGlobalData.regularFont : nullptr);
}
