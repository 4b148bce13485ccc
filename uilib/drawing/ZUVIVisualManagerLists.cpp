// The base look of command lists, menu arrows, mini-frames, headers, list boxes, combo items, list and tree controls, tasks pane, property sheets, sliders and expanding boxes.

#include "uilib/drawing/ZUVIVisualManager.h"

#include "uilib/controls/ZUVIEdit.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/docking/ZUVITasksPane.h"
#include "uilib/drawing/ZUVIMenuGlyphSet.h"

#include <algorithm>

namespace
{
// The pane's own offset; without a pane, or with -1, the theme's.
int ListsPaneMetric(const CZUVITasksPane* pPane, int (CZUVITasksPane::*getter)() const, int nThemeValue)
{
    // The getter is a member function pointer, so one helper serves the caption and icon offsets
    // alike. A missing pane yields the same -1 as a pane that sets no offset.
    const int value = pPane != nullptr ? (pPane->*getter)() : -1;
    // Zero is a genuine offset and is kept. With a theme value of 7, a pane value of 0 gives 0,
    // while -1 gives 7.
    return value == -1 ? nThemeValue : value;
}

const CZUVITasksPane* ListsPaneOf(const CZUVITasksGroup* pGroup)
{
    return pGroup != nullptr ? pGroup->m_pPane : nullptr;
}

// Where the collapse glyph goes: at the caption's right, vertically centred; empty when it does not fit.
CRect ListsCollapseGlyphRect(const CRect& caption)
{
    CSize glyph;
    CZUVIMenuGlyphSet::GetSize(&glyph);
    // Too large in either direction is enough to drop the glyph. Callers detect this with
    // IsRectEmpty and then give the text the full width.
    if (glyph.cx > caption.Width() || glyph.cy > caption.Height())
        return CRect();
    // Integer division rounds the upper gap down: a caption 20 high with a glyph 9 high puts the
    // glyph 5 below the top and leaves 6 under it.
    const int top = caption.top + (caption.Height() - glyph.cy) / 2;
    return CRect(caption.right - glyph.cx, top, caption.right, top + glyph.cy);
}

// The group's caption text colour; -1 means the default for its kind.
COLORREF ListsGroupTextColor(const CZUVITasksGroup& group, BOOL bHot)
{
    // The two colours are independent: a highlighted group without a hot colour drops to the
    // default for its kind, not to its own normal colour.
    const COLORREF own = bHot ? group.m_clrTextHot : group.m_clrText;
    if (own != kNoColor)
        return own;
    return group.m_bIsSpecial ? ZUVIGlobalData.barWindowColor : ZUVIGlobalData.windowTextColor;
}

BOOL ListsWrapsText(const CZUVITask& task)
{
    const CZUVITasksPane* pPane = ListsPaneOf(task.m_pGroup);
    // A task without a group, or whose group has no pane, has nowhere to read the setting from and
    // is drawn on one line.
    if (pPane == nullptr)
        return FALSE;
    // Labels and ordinary tasks are governed by separate switches of the pane.
    return task.IsLabel() ? pPane->IsWrapLabelsEnabled() : pPane->IsWrapTasksEnabled();
}
}  // namespace

COLORREF CZUVIVisualManager::OnFillCommandsListBackground(CDC* pDC, CRect rect, BOOL bSelected)
{
    if (!bSelected)
    {
        // Each branch returns the text colour that goes with its fill, so the caller should draw
        // the text with the returned value.
        pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
        return ZUVIGlobalData.barTextColor;
    }
    pDC->FillRect(rect, &ZUVIGlobalData.highlightBrush);
    // After this and the next two steps the right and bottom values are the positions of the last
    // bars, not exclusive limits. A 20 by 10 item at 0,0 becomes 1,1,18,8, which leaves a
    // one-pixel margin all round.
    rect.DeflateRect(1, 1);
    rect.right -= 1;
    rect.bottom -= 1;
    // PATINVERT combines the brush selected in the DC with the pixels by XOR, so a pixel hit twice
    // would return to its old colour. The bars are staggered to avoid that: with 1,1,18,8 the left
    // one covers y 2 to 7, the top x 1 to 17, the right y 1 to 7 and the bottom x 2 to 17.
    pDC->PatBlt(rect.left, rect.top + 1, 1, rect.Height() - 1, PATINVERT);
    pDC->PatBlt(rect.left, rect.top, rect.Width(), 1, PATINVERT);
    pDC->PatBlt(rect.right, rect.top, 1, rect.Height(), PATINVERT);
    pDC->PatBlt(rect.left + 1, rect.bottom, rect.Width() - 1, 1, PATINVERT);
    return ZUVIGlobalData.highlightTextColor;
}

void CZUVIVisualManager::OnDrawMenuArrow(CDC* pDC, CRect rect, BOOL bFlag)
{
    CSize glyph;
    CZUVIMenuGlyphSet::GetSize(&glyph);
    CRect arrow = rect;
    // The glyph cell is pinned to the right edge and takes the glyph's width but the full height
    // of the item.
    arrow.left = arrow.right - glyph.cx;
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowRightLarge, arrow,
                            bFlag ? CZUVIMenuGlyphSet::White : CZUVIMenuGlyphSet::Plain);
    // Two pixels wide, so Draw3dRect yields one shadow column beside one highlight column, an
    // etched groove. With the arrow starting at 90 it occupies columns 87 and 88, and column 89
    // stays free.
    const CRect line(arrow.left - 3, rect.top + 2, arrow.left - 1, rect.bottom - 2);
    pDC->Draw3dRect(line, ZUVIGlobalData.buttonShadowColor, ZUVIGlobalData.buttonHighlightColor);
}

CSize CZUVIVisualManager::GetButtonExtraSize()
{
    return CSize(0, 0);
}

CSize CZUVIVisualManager::GetCaptionButtonExtraSize()
{
    return CSize(0, 0);
}

COLORREF CZUVIVisualManager::OnFillMiniFrameCaption(CDC* pDC, CRect rect, CZUVIMiniFrameWnd*, BOOL bActive)
{
    // The same flag picks the fill here and the text colour below; the two must change together to
    // stay readable.
    pDC->FillSolidRect(rect, bActive ? ZUVIGlobalData.activeCaptionColor : ZUVIGlobalData.inactiveCaptionColor);
    return bActive ? ZUVIGlobalData.captionTextColor : ZUVIGlobalData.inactiveCaptionTextColor;
}

void CZUVIVisualManager::OnDrawMiniFrameBorder(CDC* pDC, CZUVIMiniFrameWnd*, CRect borderRect, CSize borderSize)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    pDC->Draw3dRect(borderRect, g.barFaceColor, g.barDarkShadowColor);
    borderRect.DeflateRect(1, 1);
    pDC->Draw3dRect(borderRect, g.barHighlightColor, g.barShadowColor);
    // For borders wider than 2 the arguments are negative and shrink the rectangle. With a size of
    // 4 it goes from 1 pixel in to 3, the innermost border pixel, and the next step back out
    // reaches 2, so the four rings cover insets 0 to 3. Wider borders keep an unpainted band in
    // between.
    borderRect.InflateRect(2 - borderSize.cx, 2 - borderSize.cy);
    pDC->Draw3dRect(borderRect, g.barFaceColor, g.barFaceColor);
    borderRect.InflateRect(1, 1);
    pDC->Draw3dRect(borderRect, g.barFaceColor, g.barFaceColor);
}

void CZUVIVisualManager::OnDrawFloatingToolbarBorder(CDC* pDC, CZUVIBaseControlBar*, CRect borderRect, CSize)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // Three rings at insets 0, 1 and 2, whatever border size is passed; that argument is ignored.
    pDC->Draw3dRect(borderRect, g.barFaceColor, g.barDarkShadowColor);
    borderRect.DeflateRect(1, 1);
    pDC->Draw3dRect(borderRect, g.barHighlightColor, g.barShadowColor);
    borderRect.DeflateRect(1, 1);
    pDC->Draw3dRect(borderRect, g.barFaceColor, g.barFaceColor);
}

COLORREF CZUVIVisualManager::GetHeaderCtrlTextColor(CZUVIHeaderCtrl*, BOOL bPressed, BOOL bHighlighted)
{
    // Outside high contrast, or for a header at rest, kNoColor leaves the choice of text colour to
    // the caller.
    return ZUVIGlobalData.IsHighContrastMode() && (bPressed || bHighlighted) ? ZUVIGlobalData.highlightTextColor
                                                                             : kNoColor;
}

void CZUVIVisualManager::OnFillHeaderCtrlBackground(CZUVIHeaderCtrl*, CDC* pDC, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
}

void CZUVIVisualManager::OnDrawHeaderCtrlBorder(CZUVIHeaderCtrl*, CDC* pDC, CRect& rect, BOOL bPressed, BOOL)
{
    if (bPressed)
    {
        pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barShadowColor);
        // The rectangle is the caller's own, so moving its left and top edges pushes content laid
        // out in it towards the lower right, as for a pressed button. The border above has to be
        // drawn before this shift. The unpressed branch leaves the rectangle alone.
        rect.left++;
        rect.top++;
    }
    else
        pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barShadowColor);
}

void CZUVIVisualManager::OnDrawHeaderCtrlSortArrow(CZUVIHeaderCtrl* pHeader, CDC* pDC, CRect rect, BOOL bAscending)
{
    DrawHeaderSortArrow(pDC, rect, bAscending);
}

void CZUVIVisualManager::DrawHeaderSortArrow(CDC* pDC, CRect rect, BOOL bUp)
{
    // Grid and header control both arrive here, so a change affects the sort arrows of each.
    const HTHEME hHeader = GetThemeHandle(ThemeHeader);
    // The themed arrow needs an open header theme and Windows 7 or later; missing either one
    // selects the library's own glyph.
    if (hHeader == nullptr || !ZUVIGlobalData.isWin7OrLater)
    {
        CZUVIMenuGlyphSet::Draw(pDC, bUp ? CZUVIMenuGlyphSet::ArrowUpLarge : CZUVIMenuGlyphSet::ArrowDownLarge, rect);
        return;
    }
    // The themed arrow is wider than high; a square cell would squeeze it.
    const int minWidth = rect.Height() * 3 / 2;
    // Half the shortfall goes to each side, rounded down: a 10 by 10 cell needs 15, grows by 2
    // left and right and ends at 14. The copy is widened, so the arrow can reach beyond the cell
    // passed in.
    if (rect.Width() < minWidth)
        rect.InflateRect((minWidth - rect.Width()) / 2, 0);
    DrawThemePart(ThemeHeader, pDC, 4, bUp ? 1 : 2, rect);
}

int CZUVIVisualManager::GetListBoxItemExtraHeight(CZUVIListBox*)
{
    return 0;
}

BOOL CZUVIVisualManager::IsListBoxSeparatorLine(CZUVIListBox*)
{
    return TRUE;
}

COLORREF CZUVIVisualManager::GetListBoxItemTextColor(CZUVIListBox*, CZUVIGridItem*)
{
    return kNoColor;
}

COLORREF CZUVIVisualManager::OnFillListBox(CDC* pDC, CZUVIListBox*, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
    return ZUVIGlobalData.windowTextColor;
}

COLORREF CZUVIVisualManager::OnFillListBoxItem(CDC* pDC, CZUVIListBox*, CZUVIGridItem*, CRect rect, BOOL bFocused,
                                               BOOL bSelected)
{
    // An unselected item is not filled and returns kNoColor, so it relies on the list background
    // already being painted and on the caller's text colour.
    COLORREF text = kNoColor;
    if (bSelected)
    {
        pDC->FillRect(rect, &ZUVIGlobalData.highlightBrush);
        text = ZUVIGlobalData.highlightTextColor;
    }
    // DrawFocusRect works by XOR. It must come after the fill, which would cover it, and a second
    // call on the same rectangle would erase it.
    if (bFocused)
        pDC->DrawFocusRect(rect);
    return text;
}

COLORREF CZUVIVisualManager::OnDrawEditListCaption(CDC* pDC, CZUVIEdit* pEdit, CRect rect)
{
    // Stays null when the edit has no live window or its parent is not a CDialog, so
    // GetDialogBackgroundBrush must accept null.
    CDialog* pDialog = nullptr;
    if (pEdit != nullptr && ::IsWindow(pEdit->GetSafeHwnd()))
        pDialog = DYNAMIC_DOWNCAST(CDialog, pEdit->GetParent());
    ::FillRect(pDC->GetSafeHdc(), rect, GetDialogBackgroundBrush(pDialog));
    // Shadow on the top left and highlight on the bottom right make the caption look sunken, the
    // reverse of a raised button.
    pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManager::OnFillComboBoxItem(CDC* pDC, CZUVIComboBox*, CZUVIGridItem*, CRect rect, BOOL bFocused,
                                                BOOL bSelected)
{
    // Unlike the list box item, this one fills in both states and returns a real text colour each
    // time.
    pDC->FillRect(rect, bSelected ? &ZUVIGlobalData.highlightBrush : &ZUVIGlobalData.windowBrush);
    if (bFocused)
        pDC->DrawFocusRect(rect);
    return bSelected ? ZUVIGlobalData.highlightTextColor : ZUVIGlobalData.windowTextColor;
}

BOOL CZUVIVisualManager::OnDrawComboBoxText(CDC*, CZUVIComboBox*)
{
    return FALSE;
}

HBRUSH CZUVIVisualManager::GetListControlBkBrush(CZUVIListCtrl*)
{
    return static_cast<HBRUSH>(ZUVIGlobalData.windowBrush.GetSafeHandle());
}

COLORREF CZUVIVisualManager::GetListControlTextColor(CZUVIListCtrl*)
{
    return ZUVIGlobalData.windowTextColor;
}

COLORREF CZUVIVisualManager::GetListControlBkColor(CZUVIListCtrl* pListCtrl)
{
    // The colour is read back from the brush, so it follows whatever GetListControlBkBrush
    // returns. That holds for a solid brush; a pattern brush carries no usable colour there.
    // Zeroing keeps the value defined if GetObjectW fails.
    LOGBRUSH brush{};
    ::GetObjectW(GetListControlBkBrush(pListCtrl), sizeof(brush), &brush);
    return CZUVIDrawManager::ScaleColorChannels(brush.lbColor, .97, .97, .97);
}

COLORREF CZUVIVisualManager::GetListControlItemBkColor(CZUVIListCtrl*, BOOL, BOOL)
{
    return kNoColor;
}

COLORREF CZUVIVisualManager::GetListControlItemTextColor(CZUVIListCtrl*, BOOL, BOOL)
{
    return kNoColor;
}

COLORREF CZUVIVisualManager::GetTreeControlBkColor(CZUVITreeCtrl*)
{
    return kNoColor;
}

COLORREF CZUVIVisualManager::GetTreeControlLineColor(CZUVITreeCtrl*)
{
    return 0xFF000000;
}

COLORREF CZUVIVisualManager::GetTreeControlTextColor(CZUVITreeCtrl*)
{
    return kNoColor;
}

COLORREF CZUVIVisualManager::GetSelectionBkColor(CWnd*, BOOL bSelected)
{
    return ::GetSysColor(bSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
}

COLORREF CZUVIVisualManager::GetSelectionTextColor(CWnd*, BOOL bSelected)
{
    return ::GetSysColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
}

BOOL CZUVIVisualManager::OnDrawOptionalElement(CDC*, CZUVIBaseRibbonElement*)
{
    return FALSE;
}

void CZUVIVisualManager::OnFillTasksPaneBackground(CDC* pDC, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
}

void CZUVIVisualManager::OnDrawTasksGroupCaption(CDC* pDC, CZUVITasksGroup* pGroup, BOOL bHighlighted,
                                                 const CString&, BOOL bCollapsible)
{
    // A group that has not been laid out has no caption to paint.
    if (pGroup == nullptr)
        return;
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const CZUVITasksGroup& group = *pGroup;
    const CZUVITasksPane* pPane = group.m_pPane;
    const CRect caption = group.m_rect;

    // Kept so that the caption fill does not alter the background colour the caller drew with.
    const COLORREF clrOldBk = pDC->GetBkColor();
    pDC->FillSolidRect(caption, group.m_bIsSpecial ? g.highlightColor : g.barFaceColor);
    pDC->SetBkColor(clrOldBk);

    constexpr int kIconOffset = 5;
    CRect textRect = caption;
    // An icon as wide as the caption or wider is left out altogether, and the text then starts at
    // the normal caption offset.
    if (group.m_hIcon != nullptr && group.m_sizeIcon.cx < caption.Width())
    {
        OnDrawTasksGroupIcon(pDC, pGroup, kIconOffset, bHighlighted);
        // The icon offset is applied on both sides of the icon: 16 pixels of icon move the text 5
        // + 16 + 5 = 26 to the right.
        textRect.left += kIconOffset + group.m_sizeIcon.cx + kIconOffset;
    }
    else
        textRect.left += ListsPaneMetric(pPane, &CZUVITasksPane::GetGroupCaptionHorzOffset, m_nGroupCaptionHorzOffset);
    // The text is centred in what remains, so it moves down by half the offset: in a caption 24
    // high, an offset of 4 shifts the centre from 12 to 14.
    textRect.top += ListsPaneMetric(pPane, &CZUVITasksPane::GetGroupCaptionVertOffset, m_nGroupCaptionVertOffset);
    const CRect glyphRect = ListsCollapseGlyphRect(caption);
    // Ends the text where the glyph begins, so a long name is clipped instead of running under the
    // arrow.
    if (bCollapsible && !glyphRect.IsRectEmpty())
        textRect.right = glyphRect.left;

    CFont* pOldFont = pDC->SelectObject(&ZUVIGlobalData.boldFont);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    // The hot colour needs both flags: a group that cannot collapse does not react to the
    // highlight in its text.
    const COLORREF clrOldText = pDC->SetTextColor(ListsGroupTextColor(group, bCollapsible && bHighlighted));
    pDC->DrawText(group.m_strName, textRect, DT_SINGLELINE | DT_VCENTER);
    pDC->SetTextColor(clrOldText);
    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOldFont);

    // A group without a name gets no arrow even when it can collapse.
    if (!bCollapsible || group.m_strName.IsEmpty() || glyphRect.IsRectEmpty())
        return;
    if (bHighlighted)
    {
        // The box has to be painted before the glyph, which is drawn on top of it.
        pDC->FillRect(glyphRect, &ZUVIGlobalData.barFaceBrush);
        pDC->Draw3dRect(glyphRect, g.barWindowColor, g.barShadowColor);
    }
    // The arrow shows what a click would do: down to open a collapsed group, up to close an open
    // one.
    CZUVIMenuGlyphSet::Draw(pDC, group.m_bIsCollapsed ? CZUVIMenuGlyphSet::ArrowDown : CZUVIMenuGlyphSet::ArrowUp,
                            glyphRect);
}

void CZUVIVisualManager::OnDrawTasksGroupIcon(CDC* pDC, CZUVITasksGroup* pGroup, int nIconHorzOffset, BOOL)
{
    if (pGroup == nullptr || pGroup->m_hIcon == nullptr)
        return;
    const CZUVITasksPane* pPane = pGroup->m_pPane;
    const int v = ListsPaneMetric(pPane, &CZUVITasksPane::GetGroupCaptionVertOffset, m_nGroupCaptionVertOffset);
    const CRect& caption = pGroup->m_rect;
    const CSize icon = pGroup->m_sizeIcon;
    // The distance from the bottom edge, not the top. Height 24, icon 16 and offset 4 give 2, so
    // the icon starts 6 below the top. An icon 32 high would give -6; the clamp makes it 0, so it
    // rests on the bottom edge and sticks out above.
    const int d = std::max(0, int(caption.Height() - icon.cy - v) / 2);
    ::DrawIconEx(pDC->GetSafeHdc(), caption.left + nIconHorzOffset, caption.bottom - icon.cy - d, pGroup->m_hIcon,
                 icon.cx, icon.cy, 0, nullptr, DI_NORMAL);
}

void CZUVIVisualManager::OnDrawTasksSeparator(CDC*, CZUVITask*, CRect)
{
}

void CZUVIVisualManager::OnDrawTasksGroupAreaBorder(CDC* pDC, CRect rect, BOOL bSpecial, BOOL bNoTitle)
{
    CPen* pOldPen = pDC->SelectObject(bSpecial ? &ZUVIGlobalData.highlightPen : &ZUVIGlobalData.barFacePen);
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.left, rect.bottom - 1);
    pDC->LineTo(rect.right - 1, rect.bottom - 1);
    pDC->LineTo(rect.right - 1, rect.top);
    // LineTo leaves out its end point. Without a title the top edge closes on a corner the first
    // line already drew; with one, the line runs one pixel past the corner so that the top right
    // pixel is drawn too.
    if (bNoTitle)
        pDC->LineTo(rect.left, rect.top);
    else
        pDC->LineTo(rect.right - 1, rect.top - 1);
    pDC->SelectObject(pOldPen);
}

void CZUVIVisualManager::OnDrawTask(CDC* pDC, CZUVITask* pTask, CImageList* pImageList, BOOL bHighlighted, BOOL)
{
    if (pTask == nullptr)
        return;
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const CZUVITask& task = *pTask;
    const CRect& rect = task.m_rect;
    // A separator is just a line at half height; icon, text and state are ignored.
    if (task.m_bIsSeparator)
    {
        CPen* pOldPen = pDC->SelectObject(&ZUVIGlobalData.barFacePen);
        const int y = rect.CenterPoint().y;
        pDC->MoveTo(rect.left, y);
        pDC->LineTo(rect.right, y);
        pDC->SelectObject(pOldPen);
        return;
    }

    const BOOL wrap = ListsWrapsText(task);
    CRect textRect = rect;
    int cx = 0, cy = 0;
    // Each condition guards the next step: no list, a negative index or an unreadable size means
    // no icon, and the text then starts at the left edge without the icon offset.
    if (pImageList != nullptr && task.m_nIcon >= 0 && pImageList->GetIconSize(&cx, &cy) && cx > 0)
    {
        // Wrapped text starts at the top, so the icon stays beside its first line. Otherwise it is
        // centred: 16 pixels in a row of 20 start 2 below the top.
        const int y = wrap ? rect.top : rect.top + (rect.Height() - cy) / 2;
        pImageList->Draw(pDC, task.m_nIcon, CPoint(rect.left, y), ILD_TRANSPARENT);
        const CZUVITasksPane* pPane = ListsPaneOf(task.m_pGroup);
        textRect.left += cx + ListsPaneMetric(pPane, &CZUVITasksPane::GetTasksIconHorzOffset, m_nTaskIconHorzOffset);
    }

    // These defaults are what a disabled task keeps: regular font and grey, whatever its bold
    // flag, own colours or highlight.
    CFont* pFont = &ZUVIGlobalData.regularFont;
    COLORREF color = g.grayTextColor;
    if (task.m_bEnabled)
    {
        // Highlight outranks bold, so a bold task switches to the underline font while
        // highlighted.
        pFont = bHighlighted ? &ZUVIGlobalData.underlineFont
                             : task.m_bIsBold ? &ZUVIGlobalData.boldFont : &ZUVIGlobalData.regularFont;
        const COLORREF own = bHighlighted ? task.m_clrTextHot : task.m_clrText;
        // A highlighted task without a hot colour goes straight to the window text colour, not to
        // its own normal colour.
        color = own != kNoColor ? own : g.windowTextColor;
    }
    CFont* pOldFont = pDC->SelectObject(pFont);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrOldText = pDC->SetTextColor(color);
    if (wrap)
        pDC->DrawText(task.m_strName, textRect, DT_WORDBREAK);
    else
    {
        // Works on a copy because the task is const. Line breaks are deleted, not replaced by a
        // space, so "Save" and "All" on two lines become "SaveAll".
        CString text = task.m_strName;
        text.Remove(L'\r');
        text.Remove(L'\n');
        pDC->DrawText(text, textRect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    }
    pDC->SetTextColor(clrOldText);
    pDC->SetBkMode(nOldMode);
    // The old font goes back last, so the shared font is not left selected in the caller's DC.
    pDC->SelectObject(pOldFont);
}

void CZUVIVisualManager::OnDrawTasksScrollButton(CDC* pDC, CRect rect, BOOL, int nGlyph, BOOL bHighlighted)
{
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    if (bHighlighted)
    {
        CZUVIDrawManager dm(*pDC);
        // Acts on the pixels already there, so it must follow the fill; the edge and the glyph
        // come later to stay unaffected.
        dm.HighlightRect(rect);
        pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barDarkShadowColor);
    }
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect);
}

void CZUVIVisualManager::OnDrawTasksPaneFrame(CDC* pDC, CRect rect)
{
    pDC->Draw3dRect(rect, ZUVIGlobalData.barFaceColor, ZUVIGlobalData.barFaceColor);
}

void CZUVIVisualManager::OnDrawFocusRect(CDC* pDC, CRect rect)
{
    pDC->DrawFocusRect(rect);
}

void CZUVIVisualManager::OnFillPropSheetHeaderArea(CDC* pDC, CZUVIPropertySheet*, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
}

BOOL CZUVIVisualManager::IsPropSheetHeaderFlat(CZUVIPropertySheet*)
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsPropSheetNavigationThemed()
{
    return FALSE;
}

void CZUVIVisualManager::OnDrawSlider(CDC* pDC, CZUVISliderCtrl*, CRect rect, BOOL)
{
    // No bar belongs to a slider, so OnFillBarBackground receives null and must cope with it; the
    // same rectangle serves as both of its areas.
    OnFillBarBackground(pDC, nullptr, rect, rect, FALSE);
}

void CZUVIVisualManager::OnDrawExpandingBox(CDC* pDC, CRect rect, BOOL bOpened, COLORREF clrValue)
{
    pDC->Draw3dRect(rect, clrValue, clrValue);
    // Keeps one free pixel between frame and sign. A 9 by 9 box leaves 2 to 7 with its centre at
    // 4, so the stroke covers columns 2 to 6 evenly.
    rect.DeflateRect(2, 2);
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, clrValue);
    CPen* pOldPen = pDC->SelectObject(&pen);
    const CPoint middle = rect.CenterPoint();
    pDC->MoveTo(rect.left, middle.y);
    pDC->LineTo(rect.right, middle.y);
    // The horizontal stroke alone is the minus of an open box; a closed one gets the vertical
    // stroke as well and becomes a plus.
    if (!bOpened)
    {
        pDC->MoveTo(middle.x, rect.top);
        pDC->LineTo(middle.x, rect.bottom);
    }
    // The local pen must leave the DC before its destructor runs, as GDI does not delete a pen
    // that is still selected.
    pDC->SelectObject(pOldPen);
}
