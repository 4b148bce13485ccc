// Where the tile surface places its caption bar, buttons, group captions and tiles, and how it
// scrolls them.
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/visual/tiles/ZUVIWinUITiles.h"

#include <algorithm>

namespace winuitileslayout
{
// Turns the surface's rectangle into rectangles for the caption bar, its buttons, the group
// captions, the tiles and the scroll bar. RecalcLayout drives it: it clears the old state, lays
// out the caption bar, derives the tile area below it, places the tiles, then sets up the scroll
// bar and the accessible list. The steps share m_dblContentExtent, which is the far coordinate
// reached by the tiles, not a length. OnScroll shifts finished rectangles in place, so a new
// layout starts with the bar back at zero.
constexpr double kNoRightButtons = -2147483648.;

bool HasSize(const CZUVISize& size)
{
    return size.cx != 0. && size.cy != 0.;
}
}  // namespace winuitileslayout

// A null surface is accepted and gives the unscaled size. Scaling only enlarges: at a factor of
// 1.5 a 32 by 32 image becomes 48 by 48, while factors of 1 or less leave bScaled FALSE.
CZUVISize CZUVIWinUITiles::GetScaledImageSize(const CZUVIWinUITiles* pSurface, CZUVIGraphicsManager* pGM,
                                              CZUVIImage& image, BOOL& bScaled)
{
    bScaled = FALSE;
    CZUVISize size = pGM->GetImageSize(image);
    const double factor = ZUVIGlobalData.GetUiScale();
    if (size.cx != 0. && size.cy != 0. && pSurface != nullptr && pSurface->m_bScaleImages && factor > 1.)
    {
        size = CZUVISize(size.cx * factor, size.cy * factor);
        bScaled = TRUE;
    }
    return size;
}

// Takes the larger of text and buttons, not their sum. With a margin of 5, text 20 high plus 3
// extra needs 28 and a button 30 high needs 35, so the bar is 35. Without text or buttons the
// result is 0, which LayOutCaptionBar treats as no bar.
double CZUVIWinUITiles::GetCaptionHeight(CZUVIGraphicsManager* pGM)
{
    double height = 0.;
    if (!m_strCaption.IsEmpty())
        height = m_dblMarginVert + pGM->GetTextSize(m_strCaption, m_CaptionFormat).cy + m_dblCaptionExtraHeight;
    for (CZUVIWinUITilesCaptionButton* pButton : m_arCaptionButtons)
        height = std::max(height, pButton->GetSize(pGM).cy + m_dblMarginVert);
    return height;
}

CZUVISize CZUVIWinUITiles::GetGroupCaptionSize(CZUVIGraphicsManager* pGM, int group)
{
    const CZUVIWinUITilesGroupCaption* pCaption = GetGroupCaption(group);
    if (pCaption == nullptr || pCaption->GetName().IsEmpty())
        return CZUVISize();
    return pGM->GetTextSize(pCaption->GetName(), m_GroupCaptionFormat);
}

void CZUVIWinUITiles::LayOutCaptionBar(CZUVIGraphicsManager* pGM, double height)
{
    // This value stays in place when no right-aligned button gets a rectangle.
    m_dblRightButtonsEdge = winuitileslayout::kNoRightButtons;
    m_dblLeftButtonsEdge = 0.;
    if (height <= 0.)
    {
        m_rectCaption = CZUVIRect();
        for (CZUVIWinUITilesCaptionButton* pButton : m_arCaptionButtons)
            pButton->SetRect(CZUVIRect());
        return;
    }
    m_rectCaption = CZUVIRect(m_rect.left, m_rect.top, m_rect.right, m_rect.top + height);
    const double middle = (m_rectCaption.top + m_rectCaption.bottom) / 2.;
    double leftPen = m_rect.left + 2. * m_dblMarginHorz;
    double rightPen = m_rect.right - 1.;
    for (CZUVIWinUITilesCaptionButton* pButton : m_arCaptionButtons)
    {
        const CZUVISize size = pButton->GetSize(pGM);
        if (!winuitileslayout::HasSize(size))
        {
            pButton->SetRect(CZUVIRect());
            continue;
        }
        const double top = middle - size.cy / 2.;
        if (!pButton->IsRightAligned())
        {
            pButton->SetRect(CZUVIRect(leftPen, top, leftPen + size.cx, top + size.cy));
            leftPen += size.cx + 1.;
            m_dblLeftButtonsEdge = leftPen;
            continue;
        }
        // A right-aligned button that would run into the left ones gets an empty rectangle. The
        // pen stays put, so a narrower one later can still fit: with the left edge at 100 and the
        // pen at 130, width 40 is dropped but width 25 is placed.
        if (rightPen - size.cx < m_dblLeftButtonsEdge)
        {
            pButton->SetRect(CZUVIRect());
            continue;
        }
        pButton->SetRect(CZUVIRect(rightPen - size.cx, top, rightPen, top + size.cy));
        rightPen -= size.cx + 1.;
        m_dblRightButtonsEdge = rightPen;
    }
}

void CZUVIWinUITiles::RecalcLayout(CZUVIGraphicsManager* pGM)
{
    m_ScrollBar.SetOwnerObject(this);
    m_arAccessible.clear();
    // LayOutTiles touches only group 0 and groups with visible tiles, so other captions would
    // otherwise keep stale rectangles.
    for (CZUVIWinUITilesGroupCaption* pCaption : m_arGroupCaptions)
    {
        pCaption->SetRect(CZUVIRect());
        pCaption->SetGroupArea(CZUVIRect());
    }
    // Must be zero before LayOutTiles, which reads zero as "no tile placed yet".
    m_dblContentExtent = 0.;
    // The content is laid out unscrolled: the bar starts again from the beginning.
    m_ScrollBar.Reset();
    m_ScrollBar.SetPos(0.);
    m_ScrollBar.SetTotal(0.);
    const double captionHeight = GetCaptionHeight(pGM);
    LayOutCaptionBar(pGM, captionHeight);
    m_rectTiles = CZUVIRect(m_rect.left + 2. * m_dblMarginHorz, m_rect.top + captionHeight + m_dblMarginVert,
                            m_rect.right - 2. * m_dblMarginHorz, m_rect.bottom - m_dblMarginVert);
    if (!m_arTiles.empty())
    {
        LayOutTiles(pGM);
        if (m_dblContentExtent != 0.)
        {
            m_ScrollBar.SetTotal(m_dblContentExtent);
            m_ScrollBar.SetStep(m_bHorizontal ? m_dblSquareWidth : m_dblSquareHeight);
            UpdateScrollBar(pGM);
        }
    }
    if (IsViewOpen())
    {
        // Each edge is truncated before subtracting, so the window ends on the truncated edge:
        // 10.6 to 20.4 gives a width of 10, not 9.
        m_pViewWnd->SetWindowPos(nullptr, int(m_rectTiles.left), int(m_rectTiles.top),
                                 int(m_rectTiles.right) - int(m_rectTiles.left),
                                 int(m_rectTiles.bottom) - int(m_rectTiles.top), SWP_NOZORDER | SWP_NOACTIVATE);
        m_pViewWnd->UpdateWindow();
    }
    // Comes last because elements are picked by their final, non-empty rectangles.
    CollectAccessibleElements();
}

void CZUVIWinUITiles::LayOutTiles(CZUVIGraphicsManager* pGM)
{
    const CZUVIRect& area = m_rectTiles;
    const double hm = m_dblMarginHorz;
    const double vm = m_dblMarginVert;
    // The caption of a group and the pen's start below it.
    const auto captionOf = [this, pGM](int group, CZUVISize& size)
    {
        size = GetGroupCaptionSize(pGM, group);
        return GetGroupCaption(group);
    };
    const auto belowCaption = [vm](double top, const CZUVISize& size)
    { return top + size.cy + (winuitileslayout::HasSize(size) ? vm : 0.); };

    CZUVISize captionSize;
    CZUVIWinUITilesGroupCaption* pCaption = captionOf(0, captionSize);
    double penX = area.left;
    double penY = belowCaption(area.top, captionSize);
    const double startY = penY;
    double columnX = penX;
    if (pCaption != nullptr)
        pCaption->SetRect(CZUVIRect(penX, area.top, penX, area.top + captionSize.cy));
    int group = 0;
    CZUVIRect groupArea(area.left, area.top, area.left, area.top);
    bool bGroupZeroShown = false;
    // True when two rows of squares don't fit below the caption of group 0; tiles then run in a
    // single row. With squares 100 high, an area of 220, a caption of 20 and a margin of 4, 200
    // exceeds 196, so the layout is compact.
    const bool bCompact = m_bHorizontal && 2. * m_dblSquareHeight > area.Height() - captionSize.cy - vm;

    for (CZUVIWinUITile* pTile : GetDisplayOrder())
    {
        if (!pTile->IsVisible())
        {
            pTile->SetRect(CZUVIRect());
            continue;
        }
        const CZUVISize cell = pTile->GetCellSize();
        // The comparison is with the previous visible tile only, so the display order has to keep
        // a group together; a split group would start a second block and take its caption there.
        if (pTile->GetGroup() != group)
        {
            if (pCaption != nullptr)
                pCaption->SetGroupArea(groupArea);
            group = pTile->GetGroup();
            pCaption = captionOf(group, captionSize);
            double x = area.left;
            double y = area.top;
            if (m_bHorizontal)
                x = m_dblContentExtent != 0. ? m_dblContentExtent + 4. * hm : columnX;
            else
                y = m_dblContentExtent != 0. ? m_dblContentExtent + 2. * vm : startY;
            groupArea = CZUVIRect(x, y, x, y);
            if (pCaption != nullptr)
                pCaption->SetRect(CZUVIRect(x, y, m_bHorizontal ? x : x + captionSize.cx, y + captionSize.cy));
            penX = x;
            penY = belowCaption(y, captionSize);
            if (m_bHorizontal)
                columnX = x;
        }
        if (m_bHorizontal && !bCompact)
        {
            // A wide tile needs the whole column, so a half-filled row is left as it is and the
            // tile starts the next one.
            if (pTile->IsWide() && penX > columnX)
            {
                penX = columnX;
                penY += m_dblSquareHeight;
            }
            if (penY + cell.cy > area.bottom)
            {
                penX += 2. * m_dblSquareWidth;
                columnX = penX;
                penY = belowCaption(area.top, captionSize);
            }
        }
        else if (!m_bHorizontal && penX + cell.cx > area.right && penX > area.left)
        {
            // The wrap requires a tile already in the row; one wider than the area would otherwise
            // leave an empty row above it.
            penX = area.left;
            penY += cell.cy;
        }
        // The cell includes the gap after the tile. A 100 by 100 cell at 12, 44 with margins 6 and
        // 4 gives a tile ending at 106, 140, while the horizontal extent becomes 112.
        const CZUVIRect cellRect(penX, penY, penX + cell.cx, penY + cell.cy);
        m_dblContentExtent = std::max(m_dblContentExtent, m_bHorizontal ? cellRect.right : cellRect.bottom);
        const CZUVIRect old = pTile->GetRect();
        const CZUVIRect rect(cellRect.left, cellRect.top, cellRect.right - hm, cellRect.bottom - vm);
        pTile->SetRect(rect);
        if (pCaption != nullptr)
        {
            CZUVIRect captionRect = pCaption->GetRect();
            captionRect.right = std::max(captionRect.right, rect.right);
            pCaption->SetRect(captionRect);
        }
        // Columns are two squares wide. With columnX 12 and squares of 100, the first small tile
        // moves the pen to 112; the second, or a wide tile, returns it to 12 one row down.
        if (m_bHorizontal && !bCompact && (pTile->IsWide() || penX > columnX))
        {
            penX = columnX;
            penY = cellRect.bottom;
        }
        else
        {
            penX = cellRect.right;
        }
        if (!(old == rect))
            pTile->OnRectChanged(old);
        groupArea = CZUVIRect(std::min(groupArea.left, rect.left), std::min(groupArea.top, rect.top),
                              std::max(groupArea.right, rect.right), std::max(groupArea.bottom, rect.bottom));
        bGroupZeroShown = bGroupZeroShown || group == 0;
    }
    // Its caption was placed before the loop, ahead of knowing whether group 0 has a visible tile.
    if (CZUVIWinUITilesGroupCaption* pZero = GetGroupCaption(0); pZero != nullptr && !bGroupZeroShown)
        pZero->SetRect(CZUVIRect());
    if (pCaption != nullptr)
        pCaption->SetGroupArea(groupArea);
}

// Appends and then reverses the whole list, so the caller must empty it first, as RecalcLayout
// does.
void CZUVIWinUITiles::CollectAccessibleElements()
{
    // As if each went to the head: the list ends with the first caption button.
    const auto addShown = [this](CZUVIWinUIBaseObject* pElement)
    {
        if (pElement->IsVisible() && !pElement->GetRect().IsRectEmpty())
            m_arAccessible.push_back(pElement);
    };
    for (CZUVIWinUITilesCaptionButton* pButton : m_arCaptionButtons)
        addShown(pButton);
    for (CZUVIWinUITilesGroupCaption* pCaption : m_arGroupCaptions)
        addShown(pCaption);
    for (CZUVIWinUITile* pTile : GetDisplayOrder())
        addShown(pTile);
    std::reverse(m_arAccessible.begin(), m_arAccessible.end());
}

void CZUVIWinUITiles::UpdateScrollBar(CZUVIGraphicsManager*)
{
    m_ScrollBar.SetOrientation(m_bHorizontal);
    const double captionHeight = m_rectCaption.IsRectEmpty() ? 0. : m_rectCaption.Height();
    // The extent is compared with the surface's edge, not the tile area's, so content reaching
    // only into the outer margin brings no bar.
    if (m_bHorizontal && m_dblContentExtent > m_rect.right)
    {
        const double height = ::GetSystemMetrics(SM_CYHSCROLL);
        m_ScrollBar.SetRect(CZUVIRect(m_rect.left, m_rect.bottom - height, m_rect.right, m_rect.bottom));
    }
    else if (!m_bHorizontal && m_dblContentExtent > m_rect.bottom)
    {
        const double width = ::GetSystemMetrics(SM_CXVSCROLL);
        m_ScrollBar.SetRect(CZUVIRect(m_rect.right - width, m_rect.top + captionHeight, m_rect.right, m_rect.bottom));
    }
    else
    {
        m_ScrollBar.SetRect(CZUVIRect());
    }
}

// The delta is relative to the present position, and a positive one moves content towards the
// start. The caption bar, m_rectTiles and m_dblContentExtent stay unscrolled.
void CZUVIWinUITiles::OnScroll(CZUVIVisualScrollBar*, double delta)
{
    if (delta == 0.)
        return;
    const double dx = m_bHorizontal ? -delta : 0.;
    const double dy = m_bHorizontal ? 0. : -delta;
    const auto moved = [dx, dy](const CZUVIRect& r)
    { return CZUVIRect(r.left + dx, r.top + dy, r.right + dx, r.bottom + dy); };
    for (CZUVIWinUITile* pTile : m_arTiles)
    {
        if (pTile->IsVisible() && !pTile->GetRect().IsRectEmpty())
            pTile->SetRect(moved(pTile->GetRect()));
    }
    for (CZUVIWinUITilesGroupCaption* pCaption : m_arGroupCaptions)
    {
        pCaption->SetRect(moved(pCaption->GetRect()));
        pCaption->SetGroupArea(moved(pCaption->GetGroupArea()));
    }
    Redraw();
}
