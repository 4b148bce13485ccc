/*
 * Hit-tests and paints the owner-drawn list. OnPaint and OnPrintClient both lead to DrawList,
 * which fills the background, then runs DrawListItem for the visible rows and draws the insert
 * mark last. DrawListItem picks the fill, text colour and focus frame, and OnDrawItem cuts the row
 * into marker, indent, badge, check box, image and text. Colours travel as return values: a fill
 * returns the text colour to use on it. HitTest shares the pin and check box geometry with the
 * painting, and its results come back as the hot members that the drawing reads, so layout changes
 * must be made in both places.
 */
#include "uilib/controls/lists/ZUVIListBox.h"

#include "uilib/controls/dialogs/ZUVIDrawOnGlass.h"
#include "uilib/controls/propsheets/ZUVIPropertySheet.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

// --- hit testing ------------------------------------------------------------------------------------

CRect CZUVIListBox::GetCheckBoxRect(const CRect& rectItem)
{
    const CSize size = Theme()->GetCheckRadioDefaultSize();
    CRect rect = rectItem;
    rect.right = rect.left + size.cx + Scaled(kCheckPadding);
    if (m_nDescriptionRows > 0)
    {
        rect.top += TextHeight() / 2;
        rect.bottom = rect.top + size.cy;
    }
    // The max keeps the box from starting outside a row that is smaller than the box.
    const int dx = std::max(0, int(rect.Width() - size.cx) / 2);
    const int dy = std::max(0, int(rect.Height() - size.cy) / 2);
    return CRect(CPoint(rect.left + dx, rect.top + dy), size);
}

// Returns the index of the ordinary item under the point, or -1 for empty space, a separator or a
// list with LBS_NOSEL. Both out parameters are optional and are written on every path, so callers
// get FALSE on a miss. A disabled item is still returned, but never with a hot pin or check box.
int CZUVIListBox::HitTest(CPoint point, BOOL* pbPinHot, BOOL* pbCheckBoxHot)
{
    BOOL bPinHot = FALSE;
    BOOL bCheckBoxHot = FALSE;
    int nHit = -1;
    CRect rectClient;
    GetClientRect(rectClient);
    for (int i = std::max(0, GetTopIndex() - 1); (GetStyle() & LBS_NOSEL) == 0 && i < GetCount(); ++i)
    {
        CRect rectItem;
        GetItemRect(i, rectItem);
        if (rectItem.top > rectClient.bottom)
            break;
        if (!rectItem.PtInRect(point))
            continue;
        if (IsSeparator(i))
            break;
        if (m_bPins && IsItemEnabled(i))
        {
            const int x = point.x + (GetHorizontalExtent() > 0 ? GetScrollPos(SB_HORZ) : 0);
            bPinHot = x > rectItem.right - PinAreaWidth();
        }
        if (m_bCheckBoxes && IsItemEnabled(i) && IsCheckEnabled(i))
        {
            CRect rectCheck = rectItem;
            if (IsRightAligned())
                rectCheck.right -= GetItemIndent(i);
            else
                rectCheck.left += GetColorMarkerWidth() + GetItemIndent(i);
            if (point.x - rectCheck.left < rectItem.Height())
            {
                rectCheck = GetCheckBoxRect(rectCheck);
                // The outermost pixel of the box doesn't count as a hit.
                rectCheck.DeflateRect(1, 1);
                bCheckBoxHot = rectCheck.PtInRect(point);
            }
        }
        nHit = i;
        break;
    }
    if (pbPinHot != nullptr)
        *pbPinHot = bPinHot;
    if (pbCheckBoxHot != nullptr)
        *pbCheckBoxHot = bCheckBoxHot;
    return nHit;
}

// --- painting ---------------------------------------------------------------------------------------

BOOL CZUVIListBox::IsItemSelected(int nIndex) const
{
    // GetSel returns LB_ERR, which is -1, for a bad index, so the test is for greater than 0
    // rather than nonzero.
    return IsMultiSelect() ? GetSel(nIndex) > 0 : GetCurSel() == nIndex;
}

void CZUVIListBox::OnPaint()
{
    if (!IsOwnerDraw())
    {
        Default();
        return;
    }
    {
        // The inner block ends both device contexts, and with them the paint cycle, before the
        // scroll bars are redrawn.
        CPaintDC dc(this);
        CZUVIMemDC memDC(dc, this);
        DrawList(&memDC.GetDC());
    }
    // The list's own scrolling may have changed what the themed bars show.
    RedrawScrollBarsIfChanged();
}

LRESULT CZUVIListBox::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    if (!IsOwnerDraw())
        return Default();
    // Draws straight into the caller's DC through the same DrawList as OnPaint, so a printed or
    // captured list matches the screen.
    CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
    if ((lParam & PRF_CLIENT) != 0 && pDC != nullptr)
        DrawList(pDC);
    return 0;
}

BOOL CZUVIListBox::OnEraseBkgnd(CDC*)
{
    // DrawList fills the whole client area, so erasing first would only flicker. A horizontally
    // scrolled list still gets the default erase.
    if (IsOwnerDraw() && (GetHorizontalExtent() == 0 || GetScrollPos(SB_HORZ) == 0))
        return TRUE;
    return BOOL(Default());
}

void CZUVIListBox::DrawList(CDC* pDC)
{
    // OnDrawItemText may set the flag while painting; the tools are then rebuilt at the start of
    // the next paint. UpdateToolTips clears the flag and stores the scroll position, so this
    // doesn't repeat on each paint.
    if (m_bRebuildToolTips || m_nToolTipScrollPos != GetScrollPos(SB_HORZ))
        UpdateToolTips();
    // The font handle can be deleted by its owner while the list still holds it. GetObjectType
    // then no longer reports OBJ_FONT, and the handle and the fonts made from it are dropped
    // before ListFont() is selected.
    if (m_hFont != nullptr && ::GetObjectType(m_hFont) != OBJ_FONT)
    {
        m_hFont = nullptr;
        DropFonts();
    }
    CRect rectClient;
    GetClientRect(rectClient);
    CZUVIClipSelector clip(*pDC);
    clip.SelectRect(rectClient);
    CZUVIDrawOnGlass onGlass(m_bOnGlass);
    CZUVIObjectSelector font(*pDC, ListFont());
    CZUVIBkModeSelector bkMode(*pDC, TRANSPARENT);
    // This is the text colour for rows that have no fill of their own, and for the prompt.
    const COLORREF clrDefault = OnFillBackground(pDC, rectClient);
    DrawSheetNavigatorBackground(pDC, rectClient);
    if (GetCount() == 0)
    {
        DrawPrompt(pDC, rectClient, clrDefault);
        return;
    }
    // Carried from row to row: once a row has drawn the focus, later rows skip the plain focus
    // frame. With nothing selected in a single-selection list, WantsFocusRect is TRUE for each
    // row, so the first visible ordinary item gets the frame.
    BOOL bFocusDrawn = FALSE;
    for (int i = GetTopIndex(); i < GetCount(); ++i)
    {
        CRect rectItem;
        GetItemRect(i, rectItem);
        if (rectItem.top >= rectClient.bottom)
            break;
        DrawListItem(pDC, i, rectClient, clrDefault, bFocusDrawn);
    }
    const int nMark = GetInsertMarkIndex();
    CRect rectMark;
    // A strip two pixels high along the top edge of the marked item. Inverting keeps it visible on
    // any fill, and it has to come after the rows or they would paint over it.
    if (nMark >= 0 && GetItemRect(nMark, rectMark) != LB_ERR)
        pDC->InvertRect(CRect(rectMark.left, rectMark.top, rectMark.right, rectMark.top + 2));
}

// A multiple-selection list frames the caret item. An extended one frames the hot item while the
// left button is down and highlighting is off, or any item when nothing is selected. A
// single-selection list uses only that last rule.
BOOL CZUVIListBox::WantsFocusRect(int nIndex, BOOL bAnySelected) const
{
    const DWORD dwStyle = GetStyle();
    if ((dwStyle & LBS_MULTIPLESEL) != 0)
        return nIndex == GetCaretIndex();
    if ((dwStyle & LBS_EXTENDEDSEL) != 0)
    {
        const BOOL bLeftDown = (::GetKeyState(VK_LBUTTON) & 0x8000) != 0;
        return (nIndex == m_nHotItem && bLeftDown && !m_bHighlighting) || !bAnySelected;
    }
    return !bAnySelected;
}

void CZUVIListBox::DrawListItem(CDC* pDC, int nIndex, const CRect& rectClient, COLORREF clrDefault, BOOL& bFocusDrawn)
{
    CRect rectItem;
    GetItemRect(nIndex, rectItem);
    const int nExtent = GetHorizontalExtent();
    // A list with a horizontal extent draws rows at their full scrolled width. With a row from 0
    // to 200, an extent of 300 and a scroll position of 50, the row becomes 0 to 300 and then -50
    // to 250.
    if (nExtent > rectItem.Width())
        rectItem.right = rectItem.left + nExtent;
    rectItem.OffsetRect(-GetScrollPos(SB_HORZ), 0);
    rectItem.DeflateRect(kItemInset, 0);
    const BOOL bSeparator = IsSeparator(nIndex);
    CRect rectPin;
    if (m_bPins && !bSeparator)
    {
        rectPin = rectItem;
        // One edge serves both parts: with a right edge of 196 and a pin area of 20, the item ends
        // at 176 and the pin runs from 176 to 196. Separators leave rectPin empty, which later
        // skips DrawPin.
        rectPin.left = rectItem.right = rectItem.right - PinAreaWidth();
    }
    const BOOL bFocused = CWnd::GetFocus() == this;
    const BOOL bSelected = IsItemSelected(nIndex);
    const BOOL bHighlighted = nIndex == m_nHotItem || (bSelected && bFocused);
    // COLORREF(-1) means that no fill has chosen a colour, and the list's default is used.
    COLORREF clrText = COLORREF(-1);
    BOOL bItemFocus = FALSE;
    // A selected row is filled in any style. A row that is merely hot is filled only with
    // highlighting and the visual manager style on, and not while the pointer is on its pin, which
    // DrawPin then highlights instead.
    if (!bSeparator && (GetStyle() & LBS_NOSEL) == 0 &&
        (bSelected || (bHighlighted && m_bHighlighting && m_bVisualManagerStyle && !m_bPinHot)))
        clrText = OnFillItem(pDC, nIndex, rectItem, bHighlighted, bSelected, bItemFocus);
    bFocusDrawn |= bItemFocus;
    // Comes after the fill so that the disabled colour replaces whatever the fill returned.
    if (!IsWindowEnabled() || !IsItemEnabled(nIndex))
        clrText = Theme()->GetDisabledTextColor();
    const COLORREF clrItem = clrText != COLORREF(-1) ? clrText : clrDefault;
    {
        CZUVITextColorSelector color(*pDC, clrItem);
        OnDrawItem(pDC, rectItem, nIndex);
    }
    if (bFocused && !bFocusDrawn && !bSeparator)
    {
        const BOOL bAnySelected = IsMultiSelect() ? GetSelCount() > 0 : GetCurSel() >= 0;
        if (WantsFocusRect(nIndex, bAnySelected))
        {
            pDC->DrawFocusRect(rectItem);
            bFocusDrawn = TRUE;
        }
    }
    if (!rectPin.IsRectEmpty())
        DrawPin(pDC, nIndex, rectPin, clrItem);
}

void CZUVIListBox::DrawPin(CDC* pDC, int nIndex, CRect rectPin, COLORREF clrText)
{
    // The pin looks active under the mouse, or on the current item in keyboard pin mode, where
    // nothing else shows that space will click it.
    const BOOL bPressed = (nIndex == m_nHotItem && m_bPinHot) || (m_bKeyboardPinMode && nIndex == GetCurSel());
    if (bPressed)
    {
        // OnFillItem needs somewhere to report a drawn focus frame; for the pin that result is not
        // passed on.
        BOOL bFocus = FALSE;
        const COLORREF clrFill = OnFillItem(pDC, nIndex, rectPin, TRUE, FALSE, bFocus);
        if (clrFill != COLORREF(-1))
            clrText = clrFill;
    }
    const BOOL bPinned = IsItemPinned(nIndex);
    const CSize size = Theme()->GetPinSize(bPinned);
    const CRect rectGlyph(CPoint(rectPin.CenterPoint().x - size.cx / 2, rectPin.CenterPoint().y - size.cy / 2), size);
    // FALSE only for a near-white text colour, with all three channels above 192. White gives
    // FALSE, while black and pure yellow, whose blue is 0, give TRUE.
    const BOOL bDark = !(GetRValue(clrText) > 192 && GetGValue(clrText) > 192 && GetBValue(clrText) > 192);
    Theme()->OnDrawPin(pDC, rectGlyph, bPinned, bDark, bPressed, !IsItemEnabled(nIndex), FALSE);
}

void CZUVIListBox::DrawPrompt(CDC* pDC, const CRect& rectClient, COLORREF clrText)
{
    if (m_strPrompt.IsEmpty())
        return;
    CRect rect = rectClient;
    rect.DeflateRect(Scaled(kPromptInset), Scaled(kPromptInset));
    // Moves the prompt down by a third of the client height, but by no more than three rows. At a
    // height of 300 with rows of 20, that is min(100, 60) = 60.
    rect.top += std::min(rectClient.Height() / 3, 3 * CalcItemHeight());
    CZUVITextColorSelector color(*pDC, clrText);
    pDC->DrawText(m_strPrompt, rect, DT_CENTER | DT_WORDBREAK);
}

// Returns the text colour that goes with the background. The system brush belongs to Windows and
// must not be deleted.
COLORREF CZUVIListBox::OnFillBackground(CDC* pDC, CRect rect)
{
    if (m_bVisualManagerStyle)
        return Theme()->OnFillListBox(pDC, this, rect);
    pDC->FillRect(rect, CBrush::FromHandle(::GetSysColorBrush(COLOR_WINDOW)));
    return ::GetSysColor(COLOR_WINDOWTEXT);
}

COLORREF CZUVIListBox::OnFillItem(CDC* pDC, int nIndex, CRect rect, BOOL bHighlighted, BOOL bSelected,
                                  BOOL& bFocusDrawn)
{
    // The themed path leaves this FALSE, so DrawListItem may still add its own frame. The classic
    // path reports the frame it draws, which prevents a second one: DrawFocusRect inverts pixels,
    // so drawing it twice would erase it.
    bFocusDrawn = FALSE;
    if (m_bVisualManagerStyle)
        return Theme()->OnFillListBoxItem(pDC, this, nIndex, rect, bHighlighted, bSelected);
    pDC->FillRect(rect, CBrush::FromHandle(::GetSysColorBrush(COLOR_HIGHLIGHT)));
    if (bHighlighted)
    {
        pDC->DrawFocusRect(rect);
        bFocusDrawn = TRUE;
    }
    return ::GetSysColor(COLOR_HIGHLIGHTTEXT);
}

void CZUVIListBox::DrawCheck(CDC* pDC, const CRect& rectItem, int nIndex)
{
    const CRect rectCheck = GetCheckBoxRect(rectItem);
    const BOOL bHot = nIndex == m_nHotItem && m_bCheckBoxHot && m_bHighlighting;
    const BOOL bEnabled = IsWindowEnabled() && IsItemEnabled(nIndex) && IsCheckEnabled(nIndex);
    const int nCheck = GetCheck(nIndex);
    CZUVIVisualManager* pTheme = Theme();
    if (IsRadioItem(nIndex))
    {
        // With the visual manager style off, the Windows theme is tried first, and the manager's
        // own drawing is used only if that returns FALSE. The qualified call goes to the base
        // class and bypasses an override. The check box below follows the same pattern.
        if (m_bVisualManagerStyle ||
            !pTheme->CZUVIWinXPThemeManager::DrawRadioButton(pDC, rectCheck, bHot, nCheck != 0, bEnabled, FALSE))
            pTheme->OnDrawRadioButton(pDC, rectCheck, nCheck != 0, bHot, FALSE, bEnabled);
        return;
    }
    if (m_bVisualManagerStyle ||
        !pTheme->CZUVIWinXPThemeManager::DrawCheckBox(pDC, rectCheck, bHot, nCheck, bEnabled, FALSE))
        pTheme->OnDrawCheckBoxEx(pDC, rectCheck, nCheck, bHot, FALSE, bEnabled);
}

void CZUVIListBox::DrawSeparatorLine(CDC* pDC, const CRect& rect)
{
    // Places the line half a text height below the middle, so it runs under a centred caption
    // rather than through it. For a row from 0 to 24 with text 16 high, y is 12 + 8 = 20.
    const int y = rect.CenterPoint().y + TextHeight() / 2;
    const CRect rectLine(rect.left, y, rect.right - Scaled(4) - 1, y + 1);
    if (Theme()->IsControlSeparatorDrawnByTheme() && !ZUVIGlobalData.IsHighContrastMode())
        Theme()->OnDrawControlSeparator(pDC, this, rectLine, TRUE);
    else
        pDC->FillSolidRect(rectLine, ZUVIGlobalData.barShadowColor);
}

// Draws the item's icon or image, if it has one, and returns the space left for the text. The icon
// takes precedence over the image list.
CRect CZUVIListBox::DrawItemImage(CDC* pDC, CRect rect, int nIndex)
{
    const HICON hIcon = GetItemIcon(nIndex);
    const int nImage = GetItemImage(nIndex);
    // Without an image only a small inset is taken. But when ItemCountWithIcons() is nonzero and
    // there is an image list, an item lacking an image goes on and gives up the image's width, so
    // its text lines up with the others.
    if ((ItemCountWithIcons() == 0 && nImage < 0) || (hIcon == nullptr && m_hImageList == nullptr))
    {
        rect.DeflateRect(Scaled(kContentInset), 0);
        return rect;
    }
    CSize size = m_sizeImage;
    ICONINFO iconInfo{};
    if (hIcon != nullptr && ::GetIconInfo(hIcon, &iconInfo))
    {
        BITMAP bitmap{};
        ::GetObject(iconInfo.hbmColor != nullptr ? iconInfo.hbmColor : iconInfo.hbmMask, sizeof bitmap, &bitmap);
        // A monochrome icon has no colour bitmap, and its mask holds two images stacked on each
        // other, so a 32 by 64 mask means a 32 by 32 icon.
        size = CSize(bitmap.bmWidth, iconInfo.hbmColor != nullptr ? bitmap.bmHeight : bitmap.bmHeight / 2);
        // GetIconInfo creates copies of the bitmaps that the caller must delete, otherwise each
        // paint would leak GDI objects.
        if (iconInfo.hbmColor != nullptr)
            ::DeleteObject(iconInfo.hbmColor);
        ::DeleteObject(iconInfo.hbmMask);
    }
    if (size.cx <= 0 || size.cy <= 0)
        size = CSize(ZUVIGlobalData.smallIconSize[0], ZUVIGlobalData.smallIconSize[1]);
    int nTop = rect.top + (rect.Height() - size.cy) / 2;
    // A small image goes beside the title rather than in the middle of the whole row. With a
    // height of 60, two description rows and a 16-pixel image, the title row is 20 high and the
    // image starts 2 pixels down instead of 22.
    if (m_nDescriptionRows > 0 && size.cy < rect.Height() / 2)
        nTop = rect.top + (rect.Height() / (m_nDescriptionRows + 1) - size.cy) / 2;
    const CPoint ptImage(rect.left + Scaled(4), nTop);
    const BOOL bEnabled = IsItemEnabled(nIndex);
    if (hIcon != nullptr)
    {
        if (bEnabled)
            ::DrawIconEx(pDC->GetSafeHdc(), ptImage.x, ptImage.y, hIcon, size.cx, size.cy, 0, nullptr, DI_NORMAL);
        else
            pDC->DrawState(ptImage, size, hIcon, DSS_DISABLED);
    }
    else if (nImage >= 0)
    {
        if (bEnabled || m_disabledImages.GetCount() == 0)
            ImageList_Draw(m_hImageList, nImage, pDC->GetSafeHdc(), ptImage.x, ptImage.y, ILD_TRANSPARENT);
        else
            m_disabledImages.Draw(pDC, CRect(ptImage, size), nImage);
    }
    // The gap to the text grows with the image: at a scale of 1, a 16-pixel image gets max(5, 8) =
    // 8 and a 48-pixel one gets 16.
    rect.left = ptImage.x + size.cx + std::max(int(size.cx / 3), Scaled(8));
    rect.right -= Scaled(8);
    return rect;
}

// Each step takes its share from rect and leaves the rest to the next, so the order fixes the
// layout: marker, indent, badge, check box, image, then text. The text colour is already set in
// the DC by DrawListItem.
void CZUVIListBox::OnDrawItem(CDC* pDC, CRect rect, int nIndex)
{
    const BOOL bSeparator = IsSeparator(nIndex);
    const BOOL bRight = IsRightAligned();
    const int nMarker = GetColorMarkerWidth();
    if (nMarker > 0)
    {
        CRect rectMarker(rect.left, rect.top, rect.left + nMarker, rect.bottom);
        // The marker's width is taken even from items without a marker colour, which keeps all
        // rows aligned.
        rect.left += nMarker;
        const COLORREF clrMarker = GetItemColorMarker(nIndex);
        if (clrMarker != COLORREF(-1))
        {
            rectMarker.DeflateRect(1, 1);
            OnDrawColorMarker(pDC, rectMarker, nIndex, clrMarker);
        }
    }
    const int nIndent = GetItemIndent(nIndex);
    (bRight ? rect.right : rect.left) += bRight ? -nIndent : nIndent;
    CRect rectBadge;
    const int nBadge = GetItemBadge(nIndex);
    // The space is reserved before the text is laid out, so long text is cut off ahead of the
    // badge; the badge itself is drawn at the end.
    if (nBadge > 0)
    {
        const int nWidth = Scaled(8) + TextHeight();
        rectBadge = rect;
        if (bRight)
        {
            rectBadge.right = rect.left + nWidth;
            rect.left = rectBadge.right;
        }
        else
        {
            rectBadge.left = rect.right - nWidth;
            rect.right = rectBadge.left;
        }
    }
    const CString strText = GetItemString(nIndex);
    if (bSeparator)
    {
        CZUVIObjectSelector font(*pDC, m_bLargeCaptions ? CaptionFont().GetSafeHandle() : ListFont());
        const CRect rectText = DrawItemImage(pDC, rect, nIndex);
        if (!strText.IsEmpty())
        {
            const COLORREF clrCaption = GetItemTextColor(nIndex);
            CZUVITextColorSelector color(*pDC, clrCaption != COLORREF(-1) ? clrCaption : pDC->GetTextColor());
            OnDrawItemText(pDC, rectText, nIndex, strText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
        }
        // A separator without a caption gets its line regardless; with a caption, the theme
        // decides.
        if (strText.IsEmpty() || Theme()->IsListBoxSeparatorLine(this))
            DrawSeparatorLine(pDC, rect);
        return;
    }
    if (m_bCheckBoxes)
    {
        DrawCheck(pDC, rect, nIndex);
        rect.left = GetCheckBoxRect(rect).right;
    }
    rect = DrawItemImage(pDC, rect, nIndex);
    DrawItemTexts(pDC, rect, nIndex, strText);
    if (nBadge > 0)
        OnDrawItemBadge(pDC, rectBadge, nIndex, nBadge, GetItemBadgeColor(nIndex));
}

void CZUVIListBox::DrawItemTexts(CDC* pDC, CRect rect, int nIndex, const CString& strText)
{
    constexpr UINT kLine = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;
    if (m_nDescriptionRows <= 0)
    {
        CZUVIObjectSelector font(*pDC, nIndex == m_nBoldItem ? BoldFont().GetSafeHandle() : ListFont());
        OnDrawItemText(pDC, rect, nIndex, strText, kLine);
        return;
    }
    CRect rectTitle = rect;
    // The row is split evenly between the title and the description rows. With a height of 60 and
    // two description rows, the title gets 20 and the description the remaining 40.
    rectTitle.bottom = rect.top + rect.Height() / (m_nDescriptionRows + 1);
    int nTitle = 0;
    {
        CZUVIObjectSelector font(*pDC, BoldFont().GetSafeHandle());
        nTitle = OnDrawItemText(pDC, rectTitle, nIndex, strText, kLine);
    }
    const LPCTSTR lpszDescription = GetItemDescription(nIndex);
    if (lpszDescription == nullptr)
        return;
    CRect rectDescription = rect;
    // If no title was drawn, the description may use the whole row.
    rectDescription.top = nTitle > 0 ? rectTitle.bottom : rect.top;
    OnDrawItemDescription(pDC, rectDescription, nIndex, lpszDescription, DT_WORDBREAK | DT_END_ELLIPSIS | DT_NOPREFIX);
}

// Returns the height of the drawn text, and 0 for empty text, which DrawItemTexts uses to place
// the description.
int CZUVIListBox::OnDrawItemText(CDC* pDC, CRect rect, int nIndex, const CString& strText, UINT nFormat)
{
    if (strText.IsEmpty())
        return 0;
    if (HasTabStops())
    {
        const CSize size = pDC->GetTextExtent(strText);
        // TabbedTextOut neither centres vertically nor knows the DrawText flags, so y is worked
        // out here and nFormat has no effect. Passing rect.left as the tab origin makes the stops
        // relative to the row.
        const int y = rect.top + (rect.Height() - size.cy) / 2;
        ::TabbedTextOutW(pDC->GetSafeHdc(), rect.left, y, strText, strText.GetLength(), int(m_tabStops.size()),
                         m_tabStops.data(), rect.left);
        return TextHeight();
    }
    // A page title too wide for its row becomes its own tooltip, unless the item has one already.
    // The tools are only flagged for rebuilding here, because this runs in the middle of a paint.
    if (m_bPageListMode && GetItemToolTip(nIndex) == nullptr && pDC->GetTextExtent(strText).cx > rect.Width())
        if (CZUVIListBoxItemData* pRecord = GetItemRecord(nIndex))
        {
            pRecord->strToolTip = strText;
            m_bRebuildToolTips = TRUE;
        }
    if (IsRightAligned())
        nFormat |= DT_RIGHT;
    return pDC->DrawText(strText, rect, nFormat);
}

void CZUVIListBox::OnDrawItemDescription(CDC* pDC, CRect rect, int nIndex, const CString& strText, UINT nFormat)
{
    CZUVITextColorSelector color(*pDC, pDC->GetTextColor());
    // On a selected or disabled row the description keeps the colour the row was given, so that it
    // stays readable on the fill.
    if (m_bVisualManagerStyle && IsItemEnabled(nIndex) && !IsItemSelected(nIndex))
        color.Set(Theme()->GetControlTextColor(this));
    if (IsRightAligned() && !HasTabStops())
        nFormat |= DT_RIGHT;
    pDC->DrawText(strText, rect, nFormat);
}

void CZUVIListBox::OnDrawColorMarker(CDC* pDC, CRect rect, int, COLORREF clrMarker)
{
    pDC->FillSolidRect(rect, clrMarker);
}

// A sheet's page list lets the sheet draw the badges of its pages.
void CZUVIListBox::OnDrawItemBadge(CDC* pDC, CRect rect, int nIndex, int nNumber, COLORREF clrBadge)
{
    CZUVIPropertySheet* pSheet = m_bPageListMode ? DYNAMIC_DOWNCAST(CZUVIPropertySheet, GetParent()) : nullptr;
    if (pSheet == nullptr)
    {
        Theme()->OnDrawNumericBadge(pDC, rect, nNumber, clrBadge);
        return;
    }
    // In page list mode under such a sheet, the item data must hold the CPropertyPage pointer;
    // other data would make this cast invalid.
    auto* pPage = reinterpret_cast<CPropertyPage*>(GetItemData(nIndex));
    pSheet->OnDrawPageBadge(pDC, rect, pSheet->GetPageIndex(pPage), nNumber, clrBadge);
}

// The backstage navigator shows the active page's header image running on behind it and ends in a
// vertical separator.
void CZUVIListBox::DrawSheetNavigatorBackground(CDC* pDC, const CRect& rectClient)
{
    CZUVIPropertySheet* pSheet =
        IsPropertySheetNavigator() ? DYNAMIC_DOWNCAST(CZUVIPropertySheet, GetParent()) : nullptr;
    if (pSheet == nullptr)
        return;
    pSheet->DrawPageImage(pDC, this);
    const int x = rectClient.right - 2;
    Theme()->OnDrawControlSeparator(pDC, this, CRect(x, rectClient.top, x + 1, rectClient.bottom), FALSE);
}

// --- border -----------------------------------------------------------------------------------------

void CZUVIListBox::OnNcPaint()
{
    // The default border is painted first, so that the themed one covers it.
    Default();
    const BOOL bBorder = (GetStyle() & WS_BORDER) != 0 || (GetExStyle() & WS_EX_CLIENTEDGE) != 0;
    if (bBorder && (m_bVisualManagerStyle || m_bOnGlass))
    {
        CZUVIDrawOnGlass onGlass(m_bOnGlass);
        Theme()->OnDrawControlBorderWnd(this);
    }
}

LRESULT CZUVIListBox::OnPrint(WPARAM wParam, LPARAM lParam)
{
    const LRESULT lResult = Default();
    const BOOL bBorder = (GetStyle() & WS_BORDER) != 0 || (GetExStyle() & WS_EX_CLIENTEDGE) != 0;
    CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
    if (pDC != nullptr && (lParam & PRF_NONCLIENT) != 0 && bBorder && (m_bVisualManagerStyle || m_bOnGlass))
    {
        CZUVIDrawOnGlass onGlass(m_bOnGlass);
        CRect rect;
        GetWindowRect(rect);
        // The DC's origin is the window's corner, not the screen's. A window from (300, 200) to
        // (500, 400) becomes (0, 0) to (200, 200).
        rect.OffsetRect(-rect.TopLeft());
        Theme()->OnDrawControlBorder(pDC, rect, this, m_bOnGlass);
    }
    return lResult;
}

// Repaints the row at once instead of waiting for the next WM_PAINT. Accepts -1, which OnKeyDown
// can pass when nothing was selected before.
void CZUVIListBox::RedrawItem(int nIndex)
{
    CRect rect;
    if (GetSafeHwnd() != nullptr && nIndex >= 0 && GetItemRect(nIndex, rect) != LB_ERR)
        RedrawWindow(rect, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}
