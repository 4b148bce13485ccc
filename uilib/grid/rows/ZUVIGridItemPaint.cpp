// One cell's drawing: its background by state, colour scale, data bar, image, text, borders and
// button, and the colours an in-place editor of the cell takes.

#include "uilib/grid/rows/ZUVIGridItem.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/grid/rows/ZUVIGridRow.h"

namespace grid_item_paint
{
// Column alignment flags.
// Item flags that place and wrap the text.
constexpr DWORD kFlagTop = 0x10;
// kFlagTop wins when both it and this flag are set; with neither, GetTextFormat centres the text
// vertically.
constexpr DWORD kFlagBottom = 0x40;
constexpr DWORD kFlagLines = 0x200;
// Read only together with kFlagLines: a cell without that flag stays on one line whatever this bit
// says.
constexpr DWORD kFlagWordWrap = 0x400;

// The three scale colours stand in together when the theme lacks a low or a high colour and the
// grid has no visual manager style. A theme that sets just one of the two ends loses that one as
// well.
constexpr COLORREF kScaleLow = RGB(250, 149, 150);
constexpr COLORREF kScaleMiddle = RGB(255, 235, 132);
constexpr COLORREF kScaleHigh = RGB(99, 190, 123);
// Last choice for the data bar, reached when neither the column, the theme nor a visual manager
// style supplies its look.
constexpr COLORREF kDataBarFill = RGB(205, 221, 249);
constexpr COLORREF kDataBarFrame = RGB(156, 187, 243);

// Tells numbers, strings and booleans from the other variant types. The switch names the scattered
// ones and the default takes the unbroken run from VT_I1 to VT_UINT, so VT_EMPTY and VT_DATE fail,
// as does a type carrying the VT_ARRAY or VT_BYREF bit, which lifts it above the run.
BOOL IsPlainValueType(VARTYPE vt)
{
    switch (vt)
    {
    case VT_I2:
    case VT_I4:
    case VT_R4:
    case VT_R8:
    case VT_BSTR:
    case VT_BOOL:
        return TRUE;
    default:
        return vt >= VT_I1 && vt <= VT_UINT;
    }
}
}  // namespace grid_item_paint

// A read-only grid has no current cell for drawing purposes. In a merged block each cell answers
// TRUE as soon as one of them is the grid's current item, so the whole block gets the same
// background.
BOOL CZUVIGridItem::IsCurrent() const
{
    const CZUVIGridCtrl* pGrid = GetOwnerList();
    if (pGrid == nullptr || pGrid->IsReadOnly())
        return FALSE;
    const CZUVIGridItem* pCurrent = pGrid->GetCurSelItem();
    if (pCurrent == this)
        return TRUE;
    return pCurrent != nullptr && m_pMerged != nullptr && pCurrent->m_pMerged == m_pMerged;
}

// Paints from the back to the front: background, colour scale, data bar, icons, text, custom part.
// The order matters, because the scale fills the whole cell and would wipe out anything drawn
// before it, and because the icons narrow the rectangle that the text then gets.
void CZUVIGridItem::OnDrawValue(CDC* pDC, CRect rect)
{
    CZUVIGridCtrl* pGrid = GetOwnerList();
    if (pGrid == nullptr)
        return;
    // kNoColor means that the background has no opinion, and the text colour already in the device
    // context stays.
    const COLORREF clrText = OnFillBackground(pDC, rect);
    CZUVITextColorSelector textColor(*pDC);
    if (clrText != kNoColor)
        textColor.Set(clrText);

    // The editor covers the cell: its colour scale and data bar would only show around it.
    if (!IsInPlaceEditing())
    {
        // The scale reports its colour through the grid's colour scale background, which is read
        // just below to choose a text colour that contrasts with it.
        OnDrawColorScale(pDC, rect);
        if (pGrid->GetColorScaleBackground() != kNoColor)
        {
            const COLORREF clrContrast =
                CZUVIDrawManager::GetContrastColor(pGrid->GetColorScaleBackground(), pDC->GetTextColor());
            if (clrContrast != kNoColor)
                textColor.Set(clrContrast);
            // The value belongs to this cell alone. Left set, it would make the next cell without
            // a scale pick its text colour against a background it does not have.
            pGrid->SetColorScaleBackground(kNoColor);
        }
        OnDrawDataBar(pDC, rect);
    }
    // Passed by reference: each icon drawn takes its room off the rectangle, so the text starts
    // beside it.
    OnDrawIcon(pDC, rect);

    rect.DeflateRect(pGrid->Zoomed(ZUVIGlobalUtils.ScaleForDpi(pGrid->GetTextHorzMargin())),
                     pGrid->Zoomed(ZUVIGlobalUtils.ScaleForDpi(pGrid->GetTextVertMargin())));
    // Every cell of a merged block shows the main item's text and text flags, while the alignment
    // still comes from this cell's own column.
    CZUVIGridItem* pSource = m_pMerged != nullptr ? GetMergedMainItem() : this;
    if (pSource == nullptr)
        pSource = this;
    const CString strText = pSource->GetLabel();
    const UINT nFormat = GetTextFormat(pSource->GetFlags());
    // Right-aligned text would otherwise run under the button, which sits at the right end of the
    // cell.
    if ((GetColumnAlign() & CZUVIGridColumnsInfo::kAlignRight) != 0 && !ReadExtras().rectButton.IsRectEmpty())
        rect.right = std::min(rect.right, ReadExtras().rectButton.left);
    // Kept before the text gives up room to the custom part, since the part is placed against the
    // whole width.
    const CRect rectFull = rect;
    const CSize sizePart =
        m_pCustomPart != nullptr && !IsInPlaceEditing() ? m_pCustomPart->GetSize(pDC, *this) : CSize();
    if (sizePart.cx > 0 || sizePart.cy > 0)
        OnAdjustTextRect(pDC, rect);
    // The text has to be drawn before the custom part, whose place depends on the width of the
    // text drawn last.
    m_bValueTruncated = pGrid->OnDrawItemExtra(pDC, this, strText, rect, nFormat);
    if (sizePart.cx > 0 || sizePart.cy > 0)
        OnDrawCustomPart(pDC, CustomPartMargin(), rectFull, sizePart.cx, sizePart.cy, GetColumnAlign(), 0);
}

// Three pixels, scaled for the screen's DPI and the grid's zoom, but at least one, so that text
// and part do not touch when zoomed far out.
int CZUVIGridItem::CustomPartMargin() const
{
    const CZUVIGridCtrl* pGrid = GetOwnerList();
    return pGrid != nullptr ? std::max(1, pGrid->Zoomed(ZUVIGlobalUtils.ScaleForDpi(3))) : 1;
}

// Takes the part's width and the gap off the right end. The clamp to rect.left gives a zero width,
// not a negative one, in a cell narrower than the part.
void CZUVIGridItem::OnAdjustTextRect(CDC* pDC, CRect& rect)
{
    if (m_pCustomPart == nullptr || IsInPlaceEditing())
        return;
    const CSize size = m_pCustomPart->GetSize(pDC, *this);
    rect.right = std::max(rect.left, rect.right - size.cx - CustomPartMargin());
}

// Puts the part at the right edge for right-aligned or multi-line cells and otherwise just behind
// the text. With no nTextWidth given it relies on the grid's last text width, so it must follow
// the drawing of this very cell. Centred example: x 3, a rectangle from 0 to 100, text 40 wide and
// a part 10 wide give 3 + 50 + 20 - 5 = 68. The part hangs from the top of the rectangle.
void CZUVIGridItem::OnDrawCustomPart(CDC* pDC, int x, CRect rectText, int nPartWidth, int nPartHeight, int nAlign,
                                     int nTextWidth)
{
    CZUVIGridCtrl* pGrid = GetOwnerList();
    if (m_pCustomPart == nullptr || pGrid == nullptr || (nPartWidth == 0 && nPartHeight == 0))
        return;
    int nLeft = 0;
    if ((nAlign & CZUVIGridColumnsInfo::kAlignRight) != 0 || (m_dwFlags & grid_item_paint::kFlagLines) != 0)
        nLeft = rectText.right - nPartWidth;
    else if (nTextWidth > 0)
        nLeft = x + nTextWidth;
    else if ((nAlign & CZUVIGridColumnsInfo::kAlignCenter) != 0)
        nLeft = x + rectText.CenterPoint().x + pGrid->GetLastTextWidth() / 2 - nPartWidth / 2;
    else
        nLeft = x + rectText.left + pGrid->GetLastTextWidth();
    const CRect rectPart(nLeft, rectText.top, nLeft + nPartWidth, rectText.top + nPartHeight);
    m_pCustomPart->Draw(pDC, rectPart, *this);
}

// Turns column alignment and item flags into DrawText flags, for the screen and for printing
// alike. Centre beats right when both alignment bits are set. Flags of 0x10 in a centred column
// give DT_CENTER, DT_TOP and DT_SINGLELINE, besides the two fixed ones. DT_NOPREFIX keeps an
// ampersand in the data from turning into an underline.
UINT CZUVIGridItem::GetTextFormat(DWORD dwFlags)
{
    const int nAlign = GetColumnAlign();
    UINT nFormat = DT_NOPREFIX | DT_END_ELLIPSIS;
    nFormat |= (nAlign & CZUVIGridColumnsInfo::kAlignCenter) != 0  ? DT_CENTER
               : (nAlign & CZUVIGridColumnsInfo::kAlignRight) != 0 ? DT_RIGHT
                                                                   : DT_LEFT;
    nFormat |= (dwFlags & grid_item_paint::kFlagTop) != 0      ? DT_TOP
               : (dwFlags & grid_item_paint::kFlagBottom) != 0 ? DT_BOTTOM
                                                               : DT_VCENTER;
    if ((dwFlags & grid_item_paint::kFlagLines) == 0)
        nFormat |= DT_SINGLELINE;
    else if ((dwFlags & grid_item_paint::kFlagWordWrap) != 0)
        nFormat |= DT_WORDBREAK;
    return nFormat;
}

// Chooses one of three looks: current cell first, then selected, then normal. The result is the
// text colour that suits the background, or kNoColor.
COLORREF CZUVIGridItem::OnFillBackground(CDC* pDC, CRect rect)
{
    CZUVIGridCtrl* pGrid = GetOwnerList();
    if (pGrid == nullptr)
        return kNoColor;
    // Leaves the topmost pixel row to the grid line.
    rect.top++;
    if (IsCurrent())
        return FillCurrent(pDC, rect, *pGrid);
    if (IsSelected())
    {
        COLORREF clrText = pGrid->OnFillSelItem(pDC, rect, this);
        // The colour scale will cover the selection colour, and light text meant for a dark
        // selection could vanish on it, so such text turns black.
        if (GetColorScaleValue() >= 0 && clrText != kNoColor && CZUVIDrawManager::IsLightColor(clrText))
            clrText = RGB(0, 0, 0);
        return clrText;
    }
    return FillNormal(pDC, rect, *pGrid);
}

// Draws a dark frame and fills only its inside. A background brush of the grid settles both fill
// and text colour at once; without one, the text colour is the cell's own, then the theme's, then
// the one the visual manager returned.
COLORREF CZUVIGridItem::FillCurrent(CDC* pDC, CRect rect, CZUVIGridCtrl& grid)
{
    // The frame ends where the button begins, so the button does not cover its right side.
    if (!ReadExtras().rectButton.IsRectEmpty())
        rect.right = std::min(rect.right, ReadExtras().rectButton.left);
    pDC->FrameRect(rect, &ZUVIGlobalData.darkShadowBrush);
    rect.DeflateRect(1, 1);
    const CZUVIGridColors& colors = grid.GetColorTheme();
    if (CBrush* pBrush = grid.GetBackgroundBrush())
    {
        pDC->FillRect(rect, pBrush);
        return colors.m_clrText;
    }
    const COLORREF clrTheme =
        CZUVIVisualManager::GetCurrentManager()->OnFillGridItem(&grid, pDC, rect, FALSE, TRUE, FALSE);
    if (GetTextColor() != kNoColor)
        return GetTextColor();
    return colors.m_clrText != kNoColor ? colors.m_clrText : clrTheme;
}

// Looks for a background in the order cell colour, alternating row colours, visual manager. The
// last is asked only when the theme has no background colour of its own; if it has one, nothing is
// filled here. The text colour is chosen separately, so a cell may take its background from one
// source and its text from another.
COLORREF CZUVIGridItem::FillNormal(CDC* pDC, const CRect& rect, CZUVIGridCtrl& grid)
{
    const CZUVIGridColors& colors = grid.GetColorTheme();
    COLORREF clrEntryText = kNoColor;
    BOOL bFilled = FALSE;
    if (GetBackgroundColor() != kNoColor)
    {
        pDC->FillSolidRect(rect, GetBackgroundColor());
        bFilled = TRUE;
    }
    else if (grid.IsAlternateRows() && m_pGridRow != nullptr && m_pGridRow->GetRowId() >= 0)
    {
        // Rows without a number, whose id is negative, were kept out above, as they are neither
        // even nor odd.
        const ZUVI_GRID_COLOR_DATA::ColorData& entry =
            grid.OnAlternateRow(m_pGridRow) ? colors.m_EvenColors : colors.m_OddColors;
        // An entry may draw nothing. Its text colour then does not count either, and the search
        // for a background goes on.
        bFilled = entry.Draw(pDC, rect);
        if (bFilled)
            clrEntryText = entry.m_clrText;
    }

    COLORREF clrTheme = kNoColor;
    if (!bFilled && colors.m_clrBackground == kNoColor)
    {
        const BOOL bSortedHighlight =
            grid.IsSortedColumnHighlighted() && grid.GetColumnsInfo().GetColumnState(m_nIdColumn) != 0;
        clrTheme =
            CZUVIVisualManager::GetCurrentManager()->OnFillGridItem(&grid, pDC, rect, FALSE, FALSE, bSortedHighlight);
    }
    if (GetTextColor() != kNoColor)
        return GetTextColor();
    if (clrEntryText != kNoColor)
        return clrEntryText;
    return colors.m_clrText != kNoColor ? colors.m_clrText : clrTheme;
}

// --- colour scale and data bar -------------------------------------------------------------------

BOOL CZUVIGridItem::GetColorScaleColor(COLORREF& clr, BOOL bDimSelected)
{
    // A negative value means that the cell has no scale; clr is then left untouched.
    CZUVIGridCtrl* pGrid = GetOwnerList();
    if (GetColorScaleValue() < 0 || pGrid == nullptr)
        return FALSE;
    const CZUVIGridColors& colors = pGrid->GetColorTheme();
    COLORREF clrLow = colors.m_clrColorScaleLow;
    COLORREF clrMiddle = colors.m_clrColorScaleMiddle;
    COLORREF clrHigh = colors.m_clrColorScaleHigh;
    if (clrLow == kNoColor || clrHigh == kNoColor)
    {
        if (pGrid->IsVisualManagerStyle())
        {
            CZUVIVisualManager::GetCurrentManager()->GetGridColorScaleColors(pGrid, clrLow, clrMiddle, clrHigh);
        }
        else
        {
            clrLow = grid_item_paint::kScaleLow;
            clrMiddle = grid_item_paint::kScaleMiddle;
            clrHigh = grid_item_paint::kScaleHigh;
        }
    }
    // A straight blend, so that 0, 50 and 100 give the three colours themselves.
    if (clrMiddle == kNoColor)
        clrMiddle = CZUVIDrawManager::BlendColors(clrLow, clrHigh, 50);
    // Values above 100 count as 100. The percentage is the weight of the first colour: 75 mixes
    // half high with half middle, and 20 mixes 60 percent low with 40 percent middle.
    const int v = std::min(GetColorScaleValue(), 100);
    clr = v >= 50 ? CZUVIDrawManager::BlendColors(clrHigh, clrMiddle, (v - 50) * 2)
                  : CZUVIDrawManager::BlendColors(clrLow, clrMiddle, (50 - v) * 2);
    if (ZUVIGlobalData.isHighContrastBlack && !pGrid->IsVisualManagerStyle())
        clr = CZUVIDrawManager::ColorMakeDarker(clr, .5);
    // Lets a selected cell still stand out a little, although the scale has covered its selection
    // colour.
    if (bDimSelected && IsSelected())
        clr = CZUVIDrawManager::ColorMakeDarker(clr, .1);
    return TRUE;
}

void CZUVIGridItem::OnDrawColorScale(CDC* pDC, CRect rect)
{
    COLORREF clr = kNoColor;
    if (!GetColorScaleColor(clr, TRUE))
        return;
    // The scale takes the whole rectangle, including the top pixel row that the background left
    // out.
    pDC->FillSolidRect(rect, clr);
    // GetColorScaleColor succeeds only with an owner list, so the pointer needs no test here.
    GetOwnerList()->SetColorScaleBackground(clr);
}

void CZUVIGridItem::OnDrawDataBar(CDC* pDC, CRect rect)
{
    CZUVIGridCtrl* pGrid = GetOwnerList();
    // Anything outside 0 to 100 means no bar, unlike the colour scale, where values above 100 are
    // cut down to it.
    if (pGrid == nullptr || GetDataBarValue() < 0 || GetDataBarValue() > 100)
        return;
    rect.top++;
    rect.DeflateRect(1, 1);
    // In a cell 80 wide the deflated room is 78, and a value of 50 gives a bar of 39. A value of 0
    // still shows one pixel, which sets it apart from a cell without a bar.
    rect.right = rect.left + std::max(1, rect.Width() * GetDataBarValue() / 100);
    const ZUVI_GRID_COLOR_DATA::ColorData* pColumnEntry = pGrid->GetColumnDataBarColors(m_nIdColumn);
    // Each source of colours may decline by drawing nothing, and the next one is then tried.
    if (pColumnEntry != nullptr && pColumnEntry->Draw(pDC, rect))
        return;
    const ZUVI_GRID_COLOR_DATA::ColorData& entry = pGrid->GetColorTheme().m_DataBarColors;
    if (entry.Draw(pDC, rect))
        return;
    if (pGrid->IsVisualManagerStyle())
    {
        CZUVIVisualManager::GetCurrentManager()->OnDrawGridDataBar(pGrid, pDC, rect);
        return;
    }
    pDC->FillSolidRect(rect, grid_item_paint::kDataBarFill);
    pDC->Draw3dRect(rect, grid_item_paint::kDataBarFrame, grid_item_paint::kDataBarFrame);
}

// --- image, borders and button -------------------------------------------------------------------

void CZUVIGridItem::OnDrawIcon(CDC* pDC, CRect& rect)
{
    CZUVIGridCtrl* pGrid = GetOwnerList();
    if (pGrid == nullptr)
        return;
    // The state icon goes first and takes the outer place; the image is then fitted into what is
    // left.
    if (GetStateIconValue() >= 0 && GetStateIconValue() <= 100 && !IsInPlaceEditing())
        OnDrawStateIcon(pDC, rect);
    if (GetImage() < 0 || !pGrid->HasItemImage(GetImage()))
        return;
    const int nWidth = pGrid->GetImageSize().cx;
    const int nHeight = pGrid->GetImageSize().cy;
    const int nSpacing = ZUVIGlobalUtils.ScaleForDpi(pGrid->GetImageSpacing());
    // An image that does not fit is left out altogether, and the rectangle stays as it is, so the
    // text gets the full room.
    if (nWidth + nSpacing > rect.Width())
        return;
    rect.DeflateRect(nSpacing, 0);
    // The image has its own alignment, held one byte above that of the text: bit 0x1000 of the
    // column's value puts it on the right.
    const BOOL bRight = ((GetColumnAlign() >> 8) & 0x10) != 0;
    const int x = bRight ? rect.right - nWidth : rect.left;
    // Adding one rounds the odd pixel downwards: an image 15 high in a cell from 0 to 20 starts at
    // 3, not 2.
    const int y = (rect.top + rect.bottom - nHeight + 1) / 2;
    pGrid->DrawItemImage(pDC, GetImage(), CPoint(x, y));
    if (bRight)
        rect.right -= nWidth + nSpacing;
    else
        rect.left += nWidth + nSpacing;
}

void CZUVIGridItem::OnDrawStateIcon(CDC* pDC, CRect& rect)
{
    CZUVIGridCtrl* pGrid = GetOwnerList();
    if (pGrid == nullptr)
        return;
    // A column without an icon set of its own uses the grid's default icons, which are neither
    // reversed nor placed on the right.
    CZUVIGridDataStateIconSet* pSet = pGrid->GetColumnStateIconSet(m_nIdColumn);
    CZUVIToolBarImages* pIcons = pSet != nullptr ? &pSet->GetImages() : pGrid->GetDefaultStateIcons();
    if (pIcons == nullptr || pIcons->GetCount() == 0)
        return;
    const int nCount = pIcons->GetCount();
    // Splits 0 to 100 evenly over the icons. With five of them, 50 gives index 2, and 100 would
    // give 5, which the clamp brings back to the last one, 4.
    int nIndex = std::clamp(nCount * GetStateIconValue() / 100, 0, nCount - 1);
    if (pSet != nullptr && pSet->IsReversed())
        nIndex = nCount - 1 - nIndex;
    const BOOL bRight = pSet != nullptr && pSet->IsIconRight();
    const int nMargin = pGrid->Zoomed(ZUVIGlobalUtils.ScaleForDpi(pGrid->GetTextHorzMargin()));
    const CSize size(pGrid->Zoomed(pIcons->GetImageSize().cx), pGrid->Zoomed(pIcons->GetImageSize().cy));
    CRect rectIcon = rect;
    rectIcon.left = bRight ? rect.right - nMargin - size.cx : rect.left + nMargin;
    rectIcon.top++;
    rectIcon.right = rectIcon.left + size.cx;
    // Centres the icon only when the cell is taller; in a lower cell it starts at the top and runs
    // over the bottom.
    if (rectIcon.Height() > size.cy)
        rectIcon.top += (rectIcon.Height() - size.cy) / 2;
    rectIcon.bottom = rectIcon.top + size.cy;
    // Zoomed, the icon is stretched to its zoomed size.
    const int nAlign = pGrid->GetZoomScale() == 1.0 ? 0 : 3;
    pIcons->Draw(pDC, rectIcon, nIndex, nAlign, nAlign);
    // Only the margin before the icon is taken off here. The gap behind it comes from the text
    // margin or the image spacing applied later.
    if (bRight)
        rect.right -= nMargin + size.cx;
    else
        rect.left += nMargin + size.cx;
}

// Right and bottom are enough by default, because the neighbours above and to the left supply the
// other two sides.
DWORD CZUVIGridItem::OnGetBorderFlags()
{
    return kBorderBottom | kBorderRight;
}

// The rectangle holds thicknesses, not coordinates: 1 for a side with a border and 0 for one
// without. The default flags give 0, 0, 1, 1.
void CZUVIGridItem::OnGetBorders(CRect& rect)
{
    const DWORD dwFlags = OnGetBorderFlags();
    rect.SetRect((dwFlags & kBorderLeft) != 0, (dwFlags & kBorderTop) != 0, (dwFlags & kBorderRight) != 0,
                 (dwFlags & kBorderBottom) != 0);
}

void CZUVIGridItem::OnDrawBorders(CDC* pDC, CRect rect)
{
    CZUVIGridCtrl* pGrid = GetOwnerList();
    if (pGrid == nullptr || !pGrid->IsGridLinesEnabled())
        return;
    const DWORD dwFlags = OnGetBorderFlags();
    if ((dwFlags & kBorderBottom) != 0)
    {
        CZUVIPenSelector pen(*pDC, &pGrid->GetHorzLinePen());
        pDC->MoveTo(rect.left, rect.bottom);
        // LineTo leaves out its end point, so the extra pixel is what closes the corner at
        // rect.right.
        pDC->LineTo(rect.right + 1, rect.bottom);
        if ((dwFlags & kBorderTop) == 0)
        {
            pDC->MoveTo(rect.left, rect.top);
            pDC->LineTo(rect.right + 1, rect.top);
        }
    }
    if ((dwFlags & kBorderRight) != 0)
    {
        CZUVIPenSelector pen(*pDC, &pGrid->GetVertLinePen());
        pDC->MoveTo(rect.right, rect.top);
        pDC->LineTo(rect.right, rect.bottom);
    }
}

void CZUVIGridItem::OnDrawButton(CDC* pDC, CRect rect)
{
    CZUVIGridCtrl* pGrid = GetOwnerList();
    if (pGrid == nullptr)
        return;
    const BOOL bFollow = pGrid->IsVisualManagerStyle();
    pDC->FillRect(rect, bFollow ? &ZUVIGlobalData.barFaceBrush : &ZUVIGlobalData.buttonFaceBrush);
    // The drop-down flag wins over the ellipsis when both are set; with neither, only the plain
    // face remains.
    if ((m_dwFlags & kFlagDropDown) != 0)
    {
        DrawDropDownButton(pDC, rect, bFollow);
        return;
    }
    if ((m_dwFlags & kFlagEllipsis) == 0)
        return;
    // Keeps the dots from painting a box of background colour over the button face.
    CZUVIBkModeSelector mode(*pDC, TRANSPARENT);
    CZUVITextColorSelector text(*pDC, bFollow ? ZUVIGlobalData.barTextColor : ZUVIGlobalData.buttonTextColor);
    pDC->DrawText(L"...", rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->Draw3dRect(rect, ZUVIGlobalData.buttonDarkShadowColor, ZUVIGlobalData.buttonDarkShadowColor);
}

void CZUVIGridItem::DrawDropDownButton(CDC* pDC, CRect rect, BOOL bFollow)
{
    if (bFollow)
    {
        CZUVIVisualManager::GetCurrentManager()->OnDrawComboDropButton(pDC, rect, !m_bEnabled, FALSE, FALSE, nullptr);
        return;
    }
    // Tries the system's themed look first and draws the button by hand only when that reports
    // failure.
    if (CZUVIVisualManager::GetCurrentManager()->DrawComboDropButtonThemed(pDC, rect))
        return;
    rect.DeflateRect(1, 1);
    pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDownLarge, rect,
                            m_bEnabled ? CZUVIMenuGlyphSet::Plain : CZUVIMenuGlyphSet::Gray);
    // Two nested edges, the second one pixel further in, give the raised look of a classic button.
    pDC->Draw3dRect(rect, ZUVIGlobalData.buttonLightColor, ZUVIGlobalData.buttonDarkShadowColor);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, ZUVIGlobalData.buttonHighlightColor, ZUVIGlobalData.buttonShadowColor);
}

// --- in-place editor colours ---------------------------------------------------------------------

HBRUSH CZUVIGridItem::OnCtlColor(CDC* pDC, UINT)
{
    // Supplies the colours for the in-place editor. A null result means that this cell has no
    // brush to offer.
    CZUVIGridCtrl* pGrid = GetOwnerList();
    if (pGrid == nullptr)
        return nullptr;
    const CZUVIGridColors& colors = pGrid->GetColorTheme();
    if (colors.m_clrText != kNoColor)
        pDC->SetTextColor(colors.m_clrText);
    if (CBrush* pBrush = pGrid->GetBackgroundBrush())
    {
        pDC->SetBkColor(colors.m_clrBackground);
        // The brush stays the grid's property: Windows does not delete a brush returned for a
        // control colour message.
        return HBRUSH(pBrush->GetSafeHandle());
    }
    // An editor that only shows a plain value gets the normal window background; other cells fall
    // through to the null result.
    if (grid_item_paint::IsPlainValueType(m_varValue.vt) && (!m_bEnabled || !m_bAllowEdit))
    {
        pDC->SetBkColor(ZUVIGlobalData.windowColor);
        return HBRUSH(ZUVIGlobalData.windowBrush.GetSafeHandle());
    }
    return nullptr;
}

// --- text measuring ------------------------------------------------------------------------------

BOOL CZUVIGridItem::GetTextExtent(CDC* pDC, CRect& rect, BOOL bExtendRightOnly)
{
    CZUVIGridCtrl* pGrid = GetOwnerList();
    // Measures only left-aligned single-line text. In the other cases it returns FALSE and leaves
    // rect as it came.
    if (pGrid == nullptr ||
        (GetColumnAlign() & (CZUVIGridColumnsInfo::kAlignRight | CZUVIGridColumnsInfo::kAlignCenter)) != 0 ||
        (m_dwFlags & grid_item_paint::kFlagLines) != 0)
        return FALSE;
    // A line break would not be drawn as one in a single-line cell, so it is measured as a space.
    // The device context must already hold the cell's font.
    CString strText = GetLabel();
    strText.TrimLeft();
    strText.Replace(L'\n', L' ');
    const int nTextWidth = pDC->GetTextExtent(strText).cx;

    CRect rectText = rect;
    if (GetImage() >= 0 && pGrid->HasItemImage(GetImage()))
    {
        const int nImageRoom = pGrid->GetImageSize().cx + ZUVIGlobalUtils.ScaleForDpi(pGrid->GetImageSpacing());
        // Mirrors OnDrawIcon: an image too wide for the cell is not drawn and so takes no room
        // from the text.
        if (nImageRoom <= rectText.Width())
            rectText.left += nImageRoom;
    }
    const int nHorzMargin = pGrid->Zoomed(ZUVIGlobalUtils.ScaleForDpi(pGrid->GetTextHorzMargin()));
    const int nVertMargin = pGrid->Zoomed(ZUVIGlobalUtils.ScaleForDpi(pGrid->GetTextVertMargin()));
    rectText.DeflateRect(nHorzMargin, nVertMargin);
    rectText.right = std::min(rectText.left + LONG(nTextWidth), rectText.right);
    // No visible text: still a success, but the caller's rectangle remains the whole cell.
    if (rectText.IsRectEmpty())
        return TRUE;
    if (bExtendRightOnly)
    {
        rect.right = std::min(rectText.right + LONG(nVertMargin), rect.right);
        return TRUE;
    }
    // Gives back the vertical margin, so the result is as high as the cell. Unscaled, a cell of
    // 100 by 20 with margins 4 and 2 and text 30 wide yields 2 to 36 across and 0 to 20 down.
    rectText.InflateRect(ZUVIGlobalUtils.ScaleForDpi(2), nVertMargin);
    rect = rectText;
    return TRUE;
}
