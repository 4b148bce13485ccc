// The panel as the body of a dropped gallery: rows of items and group captions that scroll between
// the sub-items standing above and below them.

#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/controls/basic/ZUVIScrollBar.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/elements/ZUVIRibbonLabel.h"
#include "uilib/ribbon/galleries/ZUVIRibbonPaletteButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonUndoButton.h"

#include <algorithm>

namespace ribbon_panel_gallery
{
constexpr UINT kRedrawNow = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;
// The bottom limit of a gallery whose height is left open.
constexpr int kUnboundedHeight = 32676;
// Bottom items stand this far below the items.
constexpr int kBottomItemsGap = 4;

// What the layout and the painting read of the gallery. The gallery keeps no image-column option
// of its own, so its items never leave room for a menu image column.
struct GalleryOptions
{
    BOOL bMenuResizable = FALSE;
    BOOL bListMode = FALSE;
    BOOL bImageColumn = FALSE;
    BOOL bUndo = FALSE;
    int nGroupCaptionExtra = 0;
    CSize sizeItem;
};

GalleryOptions OptionsOf(const CZUVIRibbonPaletteButton* pGallery)
{
    GalleryOptions options;
    if (pGallery == nullptr)
        return options;
    options.bMenuResizable = pGallery->IsMenuResizeEnabled();
    options.bListMode = pGallery->IsListMode();
    options.bUndo = pGallery->IsKindOf(RUNTIME_CLASS(CZUVIRibbonUndoButton));
    options.nGroupCaptionExtra = pGallery->GetGroupCaptionExtra();
    options.sizeItem = pGallery->GetItemSize();
    return options;
}

// Measures an element as the gallery popup shows it: its smallest mode with the text beside the image.
CSize MeasureForGallery(CDC* pDC, CZUVIBaseRibbonElement* pElem)
{
    pElem->OnCalcTextSize(pDC);
    // Compact mode is tried first and withdrawn if the element reports no large image in it. The
    // mode and the layout option stay set on the element, so the later plain GetSize calls in
    // PlaceTopSubItems and PlaceBottomSubItems measure the same shape.
    pElem->SetCompactMode(TRUE);
    if (pElem->GetImageSize(CZUVIBaseRibbonElement::RibbonImageLarge) == CSize(0, 0))
        pElem->SetCompactMode(FALSE);
    pElem->SetLayoutOption(TRUE);
    return pElem->GetSize(pDC);
}

BOOL IsGroupCaption(const CZUVIBaseRibbonElement* pElem)
{
    return pElem->IsKindOf(RUNTIME_CLASS(CZUVIRibbonLabel));
}

void OffsetElement(CZUVIBaseRibbonElement* pElem, int dy)
{
    CRect rect = pElem->GetRect();
    rect.OffsetRect(0, dy);
    pElem->SetRect(rect);
}
}  // namespace ribbon_panel_gallery

BOOL CZUVIRibbonPanel::IsGalleryItem(const CZUVIBaseRibbonElement* pElem) const
{
    return pElem->IsPaletteIcon();
}

// Sub-items are what remains: an element that is neither a palette icon nor a label counts as one,
// so a new element class lands here by default.
BOOL CZUVIRibbonPanel::IsGallerySubItem(const CZUVIBaseRibbonElement* pElem) const
{
    return !pElem->IsPaletteIcon() && !ribbon_panel_gallery::IsGroupCaption(pElem);
}

// Layout

void CZUVIRibbonPanel::RepositionGalleryPopup(CDC* pDC, const CRect& rect)
{
    using namespace ribbon_panel_gallery;
    if (rect == CRect(0, 0, 0, 0))
        return;
    const GalleryOptions options = OptionsOf(m_pPaletteButton);
    // Items are placed unscrolled below, so the position has to start from 0 again to agree with
    // their rectangles.
    m_nScrollPos = 0;
    // A bottom of 0 or less means the height is open: with a top of 0 the limit becomes 32676, and
    // a body that is not fixed shrinks to its content later.
    const BOOL bUnbounded = rect.bottom <= 0;
    const int nBottomLimit = bUnbounded ? rect.top + kUnboundedHeight : rect.bottom;
    m_nXMargin = 0;
    m_nYMargin = 0;
    const BOOL bNoScrollBar = bUnbounded && !options.bMenuResizable;
    const int nScrollWidth = bNoScrollBar ? 0 : ::GetSystemMetrics(SM_CXVSCROLL);

    m_rect.SetRect(rect.left, rect.top, rect.right, nBottomLimit);
    // A fixed body gives up part of its width to the scroll bar, any other body grows by it. With
    // a rectangle from 0 to 200 and a bar 17 wide, the items get 183 of 200 in the first case and
    // 200 of 217 in the second.
    int nContentRight = rect.right;
    if (m_bGalleryBodyFixed)
        nContentRight -= nScrollWidth;
    else
        m_rect.right += nScrollWidth;

    // Each branch below fills only what its own later steps use: the bottom height serves the page
    // size of a fixed body, the sub-item height and text offset serve PlaceBottomSubItems.
    int y = rect.top;
    int nBottomItemsHeight = 0;
    int nSubItemHeight = 0;
    int nTextOffset = 0;
    if (m_bGalleryBodyFixed)
        y = PlaceFixedSubItems(pDC, nBottomLimit, nBottomItemsHeight);
    else
        y = PlaceTopSubItems(pDC, options.bUndo, nSubItemHeight, nTextOffset);
    const int nItemsTop = y;

    const int nContentBottom =
        PlaceGalleryItems(pDC, options.bListMode, options.nGroupCaptionExtra, nItemsTop, nContentRight);
    // Has to precede PlaceBottomSubItems, which stacks downwards from m_rect.bottom. A fixed body
    // keeps the size it was given.
    if (!m_bGalleryBodyFixed)
        m_rect.bottom = std::min(nContentBottom, nBottomLimit);
    m_nFullWidth = m_rect.Width();

    BOOL bTopItems = FALSE;
    BOOL bBottomItems = FALSE;
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        if (IsGallerySubItem(pElem))
            (pElem->IsOnTop() ? bTopItems : bBottomItems) = TRUE;
    }
    if (!m_bGalleryBodyFixed && bBottomItems)
        PlaceBottomSubItems(pDC, nSubItemHeight, nTextOffset);
    // An empty rectangle is the sign for no sub-items on that side. One left from an earlier
    // layout would make painting, scrolling and GetGalleryVisibleRect reserve room for nothing.
    if (!bBottomItems)
        m_rectGalleryBottom.SetRectEmpty();
    if (!bTopItems)
        m_rectGalleryTop.SetRectEmpty();

    if (!bNoScrollBar)
        UpdateGalleryScrollBar(nBottomLimit, nBottomItemsHeight, nScrollWidth);
}

int CZUVIRibbonPanel::PlaceFixedSubItems(CDC* pDC, int nBottomLimit, int& nBottomItemsHeight)
{
    const int nWidth = m_rect.Width();
    nBottomItemsHeight = 0;
    // The bottom block is measured before anything is placed, since its height decides where it
    // starts: with a limit of 300 and two elements 22 high, it starts at 256 and they end at 278
    // and 300.
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        if (IsGallerySubItem(pElem) && !pElem->IsOnTop())
            nBottomItemsHeight += ribbon_panel_gallery::MeasureForGallery(pDC, pElem).cy;
    }
    m_rectGalleryTop = m_rect;
    m_rectGalleryBottom = m_rect;
    m_rectGalleryBottom.top = nBottomLimit - nBottomItemsHeight;

    // The user is resizing the popup: sub-items keep to the edges and the items scroll between them.
    int yTop = m_rect.top;
    int yBottom = nBottomLimit - nBottomItemsHeight;
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        if (!IsGallerySubItem(pElem))
            continue;
        const CSize size = ribbon_panel_gallery::MeasureForGallery(pDC, pElem);
        int& y = pElem->IsOnTop() ? yTop : yBottom;
        pElem->SetRect(CRect(m_rect.left, y, m_rect.left + nWidth, y + size.cy));
        y += size.cy;
    }
    m_rectGalleryTop.bottom = yTop;
    return yTop;
}

int CZUVIRibbonPanel::PlaceTopSubItems(CDC* pDC, BOOL bUndo, int& nSubItemHeight, int& nTextOffset)
{
    m_rectGalleryTop = m_rect;
    nSubItemHeight = 0;
    int nImageWidth = 0;
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        if (!IsGallerySubItem(pElem))
            continue;
        // Top and bottom sub-items are both measured here, so that PlaceBottomSubItems can use the
        // same row height and text offset.
        nSubItemHeight = std::max(nSubItemHeight, int(ribbon_panel_gallery::MeasureForGallery(pDC, pElem).cy));
        nImageWidth = std::max(nImageWidth, int(pElem->GetImageSize(CZUVIBaseRibbonElement::RibbonImageSmall).cx));
    }
    // Without any small image the text still gets the offset of an image column, except in an undo
    // gallery, where it stays 0. Outside a category the column is the menu image with a margin on
    // both sides: 16 wide and margins of 3 give 22.
    if (nImageWidth == 0 && !bUndo)
    {
        if (m_pParentCategory != nullptr)
            nImageWidth = m_pParentCategory->GetImageSize(FALSE).cx;
        else
            nImageWidth = 2 * CZUVIVisualManager::GetCurrentManager()->GetMenuImageMargin() +
                          CZUVIToolBar::GetScaledMenuImageSize().cx;
    }
    nTextOffset = nImageWidth;

    // Every top item is as tall as the tallest sub-item.
    const int nWidth = m_rect.Width();
    int y = m_rect.top;
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        if (!IsGallerySubItem(pElem) || !pElem->IsOnTop())
            continue;
        if (pElem->GetSize(pDC) == CSize(0, 0))
        {
            pElem->SetRect(CRect());
            continue;
        }
        pElem->SetTextOffset(nTextOffset);
        pElem->SetRect(CRect(m_rect.left, y, m_rect.left + nWidth, y + nSubItemHeight));
        y += nSubItemHeight;
    }
    m_rectGalleryTop.bottom = y;
    // Lets PlaceGalleryItems start its content bottom here, so a gallery without items or captions
    // ends right below its top sub-items.
    m_rect.bottom = y;
    return y;
}

// Items flow from left to right and wrap; x and y are the next free position, and nRowBottom is
// the end of the open row. Sub-items in between are passed over and do not break a row.
int CZUVIRibbonPanel::PlaceGalleryItems(CDC* pDC, BOOL bListMode, int nCaptionExtra, int y, int nContentRight)
{
    const int nLeft = m_rect.left;
    const int nWidth = m_rect.Width();
    int x = nLeft;
    int nRowBottom = y;
    int nContentBottom = m_rect.bottom;
    BOOL bPlacedBefore = FALSE;
    for (size_t i = 0; i < m_arElements.size(); i++)
    {
        CZUVIBaseRibbonElement* pElem = m_arElements[i];
        if (IsGallerySubItem(pElem))
            continue;
        if (ribbon_panel_gallery::IsGroupCaption(pElem))
        {
            // A caption starts a row of its own, one pixel below the row before it.
            if (x > nLeft)
                y = nRowBottom;
            // The index counts sub-items too, so only a caption that is the first element of the
            // whole list goes without the pixel.
            if (i > 0)
                y += 1;
            x = nLeft;
            // A caption without text still ends the row and, once something has been placed, adds
            // the caption extra, but its own rectangle is empty.
            if (pElem->GetText().IsEmpty())
            {
                pElem->SetRect(CRect());
                if (bPlacedBefore)
                    y += nCaptionExtra;
                continue;
            }
            pElem->OnCalcTextSize(pDC);
            const CSize size = pElem->GetSize(pDC);
            pElem->SetRect(CRect(nLeft, y, nContentRight, y + size.cy));
            nContentBottom = y + size.cy;
            y += size.cy + nCaptionExtra;
            bPlacedBefore = TRUE;
            continue;
        }

        pElem->SetCompactMode(FALSE);
        const CSize size = pElem->GetSize(pDC);
        // In list mode an item spans the panel's full width, including the strip under the scroll
        // bar; OnDrawGalleryPopup trims it there.
        const int w = bListMode ? nWidth : int(size.cx);
        // With a right edge of 100, items 40 wide stand at 0 and 40, and the third would reach
        // 120, so it opens the next row. The test of x keeps an item wider than the content from
        // leaving an empty row above itself.
        if (x + w > nContentRight && x != nLeft)
        {
            x = nLeft;
            y += size.cy;
        }
        pElem->SetRect(CRect(x, y, x + w, y + size.cy));
        nRowBottom = y + size.cy;
        nContentBottom = nRowBottom;
        x += w;
        bPlacedBefore = TRUE;
    }
    return nContentBottom;
}

void CZUVIRibbonPanel::PlaceBottomSubItems(CDC* pDC, int nSubItemHeight, int nTextOffset)
{
    // Items ending at 200 put the first bottom element at 204; two of them 24 high end at 228 and
    // 252, and m_rect.bottom grows along to 252. If they all measure 0 by 0, m_rect keeps its
    // height and the bottom rectangle is empty.
    int y = m_rect.bottom + ribbon_panel_gallery::kBottomItemsGap;
    m_rectGalleryBottom = m_rect;
    m_rectGalleryBottom.top = y;
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        if (!IsGallerySubItem(pElem) || pElem->IsOnTop())
            continue;
        if (pElem->GetSize(pDC) == CSize(0, 0))
        {
            pElem->SetRect(CRect());
            continue;
        }
        pElem->SetTextOffset(nTextOffset);
        pElem->SetRect(CRect(m_rect.left, y, m_rect.left + m_rect.Width(), y + nSubItemHeight));
        m_rect.bottom = y + nSubItemHeight;
        y += nSubItemHeight;
    }
    m_rectGalleryBottom.bottom = y;
}

void CZUVIRibbonPanel::UpdateGalleryScrollBar(int nBottomLimit, int nBottomItemsHeight, int nScrollWidth)
{
    if (m_pScrollBarV == nullptr || m_pScrollBarV->GetSafeHwnd() == nullptr)
        return;
    const BOOL bTopItems = !m_rectGalleryTop.IsRectEmpty();
    const BOOL bBottomItems = !m_rectGalleryBottom.IsRectEmpty();
    // The extra pixel on each side leaves the separator lines free, which OnDrawGalleryPopup draws
    // directly below the top block and above the bottom one.
    const int nTop = bTopItems ? m_rectGalleryTop.bottom + 1 : m_rect.top;
    const int nBottom = bBottomItems ? m_rectGalleryBottom.top - 1 : m_rect.bottom;
    m_pScrollBarV->SetWindowPos(nullptr, m_rect.right - nScrollWidth, nTop, nScrollWidth, nBottom - nTop - 1,
                                SWP_NOZORDER | SWP_NOACTIVATE);

    int nLastBottom = 0;
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        // Rows are laid out downwards in list order, so the last filled rectangle is taken as the
        // lowest. Empty captions are skipped because their bottom of 0 would replace it.
        if (!IsGallerySubItem(pElem) && !pElem->GetRect().IsRectEmpty())
            nLastBottom = pElem->GetRect().bottom;
    }
    const int nExtent = nLastBottom - (bTopItems ? m_rectGalleryTop.Height() : 0);
    const int nTopEdge =
        m_rect.top + (bTopItems ? m_rectGalleryTop.Height() + ribbon_panel_gallery::kBottomItemsGap : 0);
    // For a fixed body from 0 to 300 with 30 of top and 44 of bottom sub-items, the top edge is 34
    // and the page 300 - 44 - 4 - 34 = 218. A last item ending at 430 gives an extent of 400, so
    // the bar is enabled.
    const int nPage = m_bGalleryBodyFixed
                          ? (nBottomLimit - nBottomItemsHeight - ribbon_panel_gallery::kBottomItemsGap) - nTopEdge
                          : nBottomLimit - m_rect.top;
    if (nExtent > nPage)
    {
        SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, nExtent, UINT(nPage), 0, 0};
        m_pScrollBarV->SetScrollInfo(&info, TRUE);
        m_pScrollBarV->EnableScrollBar(ESB_ENABLE_BOTH);
        m_pScrollBarV->EnableWindow(TRUE);
    }
    else if (nBottomLimit != m_rect.top + ribbon_panel_gallery::kUnboundedHeight)
    {
        // Content that fits greys the arrows, but only under a real height limit; with an open
        // height the bar is left as it is.
        m_pScrollBarV->EnableScrollBar(ESB_DISABLE_BOTH);
    }
}

// Painting

void CZUVIRibbonPanel::OnDrawGalleryPopup(CDC* pDC)
{
    const ribbon_panel_gallery::GalleryOptions options = ribbon_panel_gallery::OptionsOf(m_pPaletteButton);
    const BOOL bColumn = !options.bUndo && options.bImageColumn;
    CRect rectBody = m_rect;
    CRect rectTopSeparator;
    CRect rectBottomSeparator;
    if (!m_rectGalleryBottom.IsRectEmpty())
    {
        if (!bColumn && !options.bUndo)
            FillGalleryArea(pDC, m_rectGalleryBottom);
        rectBottomSeparator.SetRect(m_rectGalleryBottom.left, m_rectGalleryBottom.top - 1, m_rectGalleryBottom.right,
                                    m_rectGalleryBottom.top);
        rectBody.bottom = m_rectGalleryBottom.top - 1;
    }
    if (!m_rectGalleryTop.IsRectEmpty())
    {
        if (!bColumn)
            FillGalleryArea(pDC, m_rectGalleryTop);
        rectTopSeparator.SetRect(m_rectGalleryTop.left, m_rectGalleryTop.bottom, m_rectGalleryTop.right,
                                 m_rectGalleryTop.bottom + 1);
        rectBody.top = m_rectGalleryTop.bottom + 1;
    }
    if (bColumn)
        FillGalleryArea(pDC, m_rect);

    CRect rectScroll;
    if (m_pParentMenuBar != nullptr && m_pParentMenuBar->GetSafeHwnd() != nullptr && m_pScrollBarV != nullptr &&
        m_pScrollBarV->GetSafeHwnd() != nullptr && m_pScrollBarV->IsWindowVisible())
    {
        m_pScrollBarV->GetWindowRect(rectScroll);
        m_pParentMenuBar->ScreenToClient(rectScroll);
    }
    {
        // The extra scope ends the clip selector before the sub-items are drawn, because they lie
        // outside rectBody.
        CZUVIClipSelector clip(*pDC);
        clip.SelectRect(rectBody);
        for (CZUVIBaseRibbonElement* pElem : m_arElements)
        {
            if (IsGallerySubItem(pElem))
                continue;
            // Items never draw under the scroll bar.
            const CRect rectSaved = pElem->GetRect();
            if (!rectScroll.IsRectEmpty() && rectSaved.right > rectScroll.left)
            {
                // Only the drawing uses the narrowed rectangle: an item from 0 to 200 with the bar
                // at 183 is drawn 183 wide. The saved one has to be put back, since scrolling, hit
                // testing and EnsureVisible work on it.
                CRect rectClipped = rectSaved;
                rectClipped.right = rectScroll.left;
                pElem->SetRect(rectClipped);
            }
            pElem->OnDraw(pDC);
            pElem->SetRect(rectSaved);
        }
    }
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        if (!IsGallerySubItem(pElem))
            continue;
        pElem->SetMenuItemLook(TRUE);
        pElem->OnDraw(pDC);
    }
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    if (!rectTopSeparator.IsRectEmpty())
        pTheme->OnDrawSeparator(pDC, m_pParentMenuBar, rectTopSeparator, FALSE);
    if (!rectBottomSeparator.IsRectEmpty())
        pTheme->OnDrawSeparator(pDC, m_pParentMenuBar, rectBottomSeparator, FALSE);
}

void CZUVIRibbonPanel::FillGalleryArea(CDC* pDC, const CRect& rect)
{
    if (m_pParentMenuBar == nullptr)
        return;
    const BOOL bNoImageColumn = m_pParentMenuBar->IsImageColumnDisabled();
    // The theme receives the menu bar itself, so the flag is changed on the bar for this one fill
    // and must be restored afterwards, or it would stay changed for later uses of the bar.
    m_pParentMenuBar->SetImageColumnDisabled(FALSE);
    CZUVIVisualManager::GetCurrentManager()->OnFillBarBackground(pDC, m_pParentMenuBar, rect, rect, FALSE);
    m_pParentMenuBar->SetImageColumnDisabled(bNoImageColumn);
}

// Size, scrolling and the item in view

CSize CZUVIRibbonPanel::GetGalleryPopupMinSize() const
{
    if (m_pPaletteButton == nullptr)
        return CSize(-1, -1);
    CWnd* pParent = m_pPaletteButton->GetParentWnd();
    if (pParent == nullptr || pParent->GetSafeHwnd() == nullptr)
        return CSize(-1, -1);

    const ribbon_panel_gallery::GalleryOptions options = ribbon_panel_gallery::OptionsOf(m_pPaletteButton);
    CClientDC dc(pParent);
    CFont* pFont = CFont::FromHandle(reinterpret_cast<HFONT>(pParent->SendMessage(WM_GETFONT)));
    CZUVIFontSelector font(dc, pFont);
    const int nScrollWidth = ::GetSystemMetrics(SM_CXVSCROLL);
    const CSize sizeItem = options.sizeItem;
    const int nMenuExtra =
        CZUVIToolBar::GetMenuImageSize().cx +
        2 * (CZUVIVisualManager::GetCurrentManager()->GetMenuImageMargin() + 2 * ZUVIGlobalUtils.ScaleForDpi(3));

    int nCaptionWidth = 0;
    int nCaptionHeight = 0;
    int nSubItemWidth = 0;
    int nSubItemsHeight = 0;
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        pElem->ResetMode(FALSE);
        pElem->OnCalcTextSize(&dc);
        CSize size = pElem->GetSize(&dc);
        if (IsGalleryItem(pElem))
            continue;
        if (ribbon_panel_gallery::IsGroupCaption(pElem))
        {
            nCaptionWidth = std::max(nCaptionWidth, int(size.cx));
            // Captions count by the tallest, sub-items below by their sum: the minimum has room
            // for every sub-item but just one caption and one row of items.
            nCaptionHeight = std::max(nCaptionHeight, int(size.cy) + options.nGroupCaptionExtra);
            continue;
        }
        if (!options.bUndo)
            size.cx += nMenuExtra;
        nSubItemWidth = std::max(nSubItemWidth, int(size.cx));
        nSubItemsHeight += size.cy;
    }
    return CSize(std::max(nSubItemWidth, nScrollWidth + std::max(int(sizeItem.cx), nCaptionWidth)),
                 nSubItemsHeight + sizeItem.cy + nCaptionHeight);
}

CRect CZUVIRibbonPanel::GetGalleryVisibleRect() const
{
    CRect rect = m_rect;
    if (!m_rectGalleryTop.IsRectEmpty())
        rect.top = m_rectGalleryTop.bottom;
    if (!m_rectGalleryBottom.IsRectEmpty())
        rect.bottom = m_rectGalleryBottom.top;
    return rect;
}

void CZUVIRibbonPanel::ScrollGallery(int nValue, BOOL bIsDelta)
{
    // A positive delta moves the items down and the position back: from 60, a delta of 20 gives
    // position 40 and shifts by 20; the absolute value 0 shifts by 60. Position and rectangles
    // have to change together. The range is not limited here, and redrawing and the scroll bar are
    // left to the caller.
    const int nNewPos = bIsDelta ? m_nScrollPos - nValue : nValue;
    const int nOffset = bIsDelta ? nValue : m_nScrollPos - nValue;
    if (nOffset == 0)
        return;
    m_nScrollPos = nNewPos;
    // Sub-items stay where they are; items and group captions move.
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        if (!IsGallerySubItem(pElem))
            ribbon_panel_gallery::OffsetElement(pElem, nOffset);
    }
}

void CZUVIRibbonPanel::EnsureVisible(CZUVIBaseRibbonElement* pElem, BOOL bUpdateScrollBar)
{
    if (pElem == nullptr || !IsGalleryItem(pElem))
        return;
    const CRect rectVisible = GetGalleryVisibleRect();
    const CRect rectElem = pElem->GetRect();
    // The first tab stop scrolls to the very top, which also shows a caption above it. Otherwise
    // the shift is the smallest that fits: with 30 to 230 visible, an item from 240 to 288 is
    // moved by -58 to end at 230.
    if (pElem == GetFirstTabStop())
        ScrollGallery(0, FALSE);
    else if (rectElem.top < rectVisible.top)
        ScrollGallery(rectVisible.top - rectElem.top, TRUE);
    else if (rectElem.bottom > rectVisible.bottom)
        ScrollGallery(rectVisible.bottom - rectElem.bottom, TRUE);
    else
        return;

    CWnd* pHost = GetAccHostWnd();
    if (pHost != nullptr && pHost->GetSafeHwnd() != nullptr)
        pHost->RedrawWindow(rectVisible, nullptr, ribbon_panel_gallery::kRedrawNow);
    if (bUpdateScrollBar && m_pScrollBarV != nullptr && m_pScrollBarV->GetSafeHwnd() != nullptr)
        m_pScrollBarV->SetScrollPos(m_nScrollPos, TRUE);
}

void CZUVIRibbonPanel::ScrollGalleryForKey(UINT nChar)
{
    if (m_pHighlighted == nullptr || !IsGalleryItem(m_pHighlighted) || m_pParentMenuBar == nullptr ||
        m_pParentMenuBar->GetSafeHwnd() == nullptr || m_pScrollBarV == nullptr ||
        m_pScrollBarV->GetSafeHwnd() == nullptr)
        return;
    const CRect rectItem = m_pHighlighted->GetRect();
    const int h = rectItem.Height();
    const CRect rectVisible = GetGalleryVisibleRect();
    const int nPos = m_pScrollBarV->GetScrollPos();
    // Scrolls one item height ahead, so that the row next to the highlighted item is in view: with
    // a visible bottom of 230, an item from 180 to 228 would need 276, so everything moves up by
    // 48. The position tests keep the result between 0 and the scroll limit; the highlight itself
    // is not moved here.
    if (nChar == VK_DOWN && rectItem.bottom + h > rectVisible.bottom && nPos <= m_pScrollBarV->GetScrollLimit() - h)
        ScrollGallery(-h, TRUE);
    else if (nChar == VK_UP && rectItem.top - h < rectVisible.top && nPos >= h)
        ScrollGallery(h, TRUE);
    else
        return;
    m_pParentMenuBar->RedrawWindow(rectVisible, nullptr, ribbon_panel_gallery::kRedrawNow);
    m_pScrollBarV->SetScrollPos(m_nScrollPos, TRUE);
}

// Tab stops: the top sub-items and the items first, the bottom sub-items and the items last.

CZUVIBaseRibbonElement* CZUVIRibbonPanel::GalleryFirstTabStop() const
{
    if (!IsGalleryPopup())
        return nullptr;
    // The first pass looks at top sub-items, the second at items, whatever their order in the
    // list. A popup with only bottom sub-items yields null here.
    for (const BOOL bItems : {FALSE, TRUE})
    {
        for (CZUVIBaseRibbonElement* pElem : m_arElements)
        {
            const BOOL bWanted = bItems ? IsGalleryItem(pElem) : IsGallerySubItem(pElem) && pElem->IsOnTop();
            if (!bWanted)
                continue;
            if (CZUVIBaseRibbonElement* pStop = pElem->GetFirstTabStop())
                return pStop;
        }
    }
    return nullptr;
}

CZUVIBaseRibbonElement* CZUVIRibbonPanel::GalleryLastTabStop() const
{
    if (!IsGalleryPopup())
        return nullptr;
    for (const BOOL bItems : {FALSE, TRUE})
    {
        // Walked backwards within each pass, so the last bottom sub-item that has a tab stop wins,
        // and an item is taken only if there is none.
        for (auto it = m_arElements.rbegin(); it != m_arElements.rend(); ++it)
        {
            const BOOL bWanted = bItems ? IsGalleryItem(*it) : IsGallerySubItem(*it) && !(*it)->IsOnTop();
            if (!bWanted)
                continue;
            if (CZUVIBaseRibbonElement* pStop = (*it)->GetFirstTabStop())
                return pStop;
        }
    }
    return nullptr;
}
