// How the tile surface and its elements paint themselves.
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/visual/tiles/ZUVIWinUITiles.h"

#include <algorithm>

namespace winuitilesdraw
{
// Edges that only touch don't count as overlap, because both comparisons are strict: a rectangle
// ending at x = 100 and one starting there give 100 < 100, which is false.
bool Overlaps(const CZUVIRect& a, const CZUVIRect& b)
{
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

// Negative amounts grow the rectangle, which is how OnDraw widens a group area by the margins:
// left 10 and right 110 with dx = -5 give 5 and 115.
CZUVIRect Deflated(const CZUVIRect& r, double dx, double dy)
{
    return CZUVIRect(r.left + dx, r.top + dy, r.right - dx, r.bottom - dy);
}

// The radius serves both axes and is ignored for square shapes, so callers can pass the surface's
// corner radius either way.
void FillShape(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, CZUVIBrush& brush, BOOL bRounded, double radius)
{
    if (bRounded)
        pGM->FillRoundedRectangle(CZUVIRoundedRect(rect, radius, radius), brush);
    else
        pGM->FillRectangle(rect, brush);
}

void OutlineShape(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, CZUVIBrush& brush, double width, BOOL bRounded,
                  double radius)
{
    if (bRounded)
        pGM->DrawRoundedRectangle(CZUVIRoundedRect(rect, radius, radius), brush, width);
    else
        pGM->DrawRectangle(rect, brush, width);
}

// The dashed frame of a focused caption or button in the surface's contrast colour.
void DrawFocusFrame(CZUVIWinUITiles& surface, CZUVIGraphicsManager* pGM, const CZUVIRect& rect)
{
    // The brush is a local one built from the contrast brush, and the pen width stays at 1
    // whatever the UI scale is.
    CZUVIBrush brush(surface.GetContrastBrush());
    pGM->DrawRectangle(rect, brush, 1., &surface.GetFocusStrokeStyle());
}

// Caption texts: the element's colour, else the caption text colour, lighter when hot or pressed.
CZUVIColor CaptionColor(CZUVIWinUITiles& surface, const CZUVIColor& own, BOOL bLighter)
{
    // An empty own colour means that the theme decides. The lightening works on a local colour, so
    // the stored one keeps its value from draw to draw.
    CZUVIColor color = own.IsEmpty() ? surface.GetCaptionTextBrush().GetColor() : own;
    if (bLighter)
        color.MakeLighter(.1);
    return color;
}

double DpiFactor()
{
    return ZUVIGlobalData.GetUiScale();
}
}  // namespace winuitilesdraw

// --- the surface ---------------------------------------------------------------------------------

void CZUVIWinUITiles::OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags)
{
    // The layout runs before the flag test below, so a pass without the dynamic flag still leaves
    // valid rectangles behind. Everything painted afterwards relies on them.
    if (m_bIsDirty)
    {
        RecalcLayout(pGM);
        m_bIsDirty = FALSE;
    }
    if (!(drawFlags & VISUAL_DRAW_DYNAMIC))
        return;
    // The painting order decides what covers what: group backgrounds, tiles, group captions, the
    // caption bar with its buttons, the scroll bar, and last the dragged tile.
    pGM->FillRectangle(m_rect, m_brFill);
    for (CZUVIWinUITilesGroupCaption* pCaption : m_arGroupCaptions)
    {
        // The area is grown by the margins, so the background reaches beyond the tiles it
        // encloses. A group with an empty area gets no background.
        const CZUVIRect& area = pCaption->GetGroupArea();
        if (!area.IsRectEmpty())
            OnDrawGroupBackground(pGM, winuitilesdraw::Deflated(area, -m_dblMarginHorz, -m_dblMarginVert), pCaption);
    }
    const CZUVIWinUIBaseObject* pDragged = IsDragging() ? m_pPressed : nullptr;
    // The dragged tile is left out here and painted at the end, otherwise it would also show at
    // its home place. Tiles outside the clip rectangle cost only this test.
    for (CZUVIWinUITile* pTile : GetDisplayOrder())
    {
        if (pTile == pDragged || !pTile->IsVisible() || !winuitilesdraw::Overlaps(pTile->GetRect(), rectClip))
            continue;
        pGM->SetClipRect(pTile->GetRect(), 5);
        pTile->Draw(this, pGM, pTile == m_pFocused, pTile == m_pHot);
        pGM->ReleaseClipArea();
    }
    for (CZUVIWinUITilesGroupCaption* pCaption : m_arGroupCaptions)
    {
        if (pCaption->GetRect().IsRectEmpty() || !winuitilesdraw::Overlaps(pCaption->GetRect(), rectClip))
            continue;
        // Each clip set for an element has to be released before the next one, as every
        // SetClipRect here is paired with one ReleaseClipArea.
        pGM->SetClipRect(pCaption->GetRect(), 5);
        OnDrawGroupCaption(pGM, pCaption, pCaption == m_pHot, pCaption == m_pPressed);
        pGM->ReleaseClipArea();
    }
    if (!m_rectCaption.IsRectEmpty())
    {
        // Rows scrolled up under the caption bar are covered again.
        if (!m_bHorizontal && m_ScrollBar.GetPos() != 0.)
            pGM->FillRectangle(m_rectCaption, m_brFill);
        // The title starts with the whole bar and gives way to the buttons on either side. When
        // they leave no room the text is skipped, while the buttons are still drawn.
        CZUVIRect text = m_rectCaption;
        if (m_dblRightButtonsEdge > -2147483648.)
            text.right = m_dblRightButtonsEdge;
        if (m_dblLeftButtonsEdge > 0.)
            text.left = m_dblLeftButtonsEdge;
        if (!text.IsRectEmpty())
            DrawCaptionText(pGM, winuitilesdraw::Deflated(text, m_dblMarginHorz, 0.));
        for (CZUVIWinUITilesCaptionButton* pButton : m_arCaptionButtons)
        {
            if (!pButton->GetRect().IsRectEmpty() && winuitilesdraw::Overlaps(pButton->GetRect(), rectClip))
                OnDrawCaptionButton(pGM, pButton, pButton == m_pHot, pButton == m_pPressed);
        }
    }
    m_ScrollBar.Draw(pGM);
    // Drawn last so that it floats above captions, buttons and the scroll bar.
    if (pDragged != nullptr)
        DrawDraggedTile(pGM);
}

void CZUVIWinUITiles::DrawDraggedTile(CZUVIGraphicsManager* pGM)
{
    // Drawn where the mouse holds it, for the length of the draw only.
    auto* pTile = static_cast<CZUVIWinUITile*>(m_pPressed);
    // Draw paints at the tile's own rectangle, so that rectangle is swapped for a moment. A home
    // of 200 by 100 with m_ptDrag at (50, 30) gives a moved rectangle from (50, 30) to (250, 130).
    const CZUVIRect home = pTile->GetRect();
    const CZUVIRect moved(m_ptDrag.x, m_ptDrag.y, m_ptDrag.x + home.Width(), m_ptDrag.y + home.Height());
    pTile->SetRect(moved);
    pGM->SetClipRect(moved, 5);
    // Passing focused and hot as TRUE gives the dragged tile the highlighted fill and, if it has a
    // border, the focus frame too.
    pTile->Draw(this, pGM, TRUE, TRUE);
    pGM->ReleaseClipArea();
    // The home rectangle must come back: OnMouseMove tests against it to see whether the mouse has
    // left the tile, and EndDrag repaints it after a cancelled drag.
    pTile->SetRect(home);
}

void CZUVIWinUITiles::OnDrawGroupBackground(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                            CZUVIWinUITilesGroupCaption* pCaption)
{
    // Fill and outline are independent, and an empty brush leaves out its part. The outline is as
    // wide as the UI scale factor, so a scale of 1.5 gives a width of 1.5.
    CZUVIBrush fill(pCaption->GetFillBrush());
    CZUVIBrush outline(pCaption->GetOutlineBrush());
    if (!fill.IsEmpty())
        winuitilesdraw::FillShape(pGM, rect, fill, m_bRoundedShapes, m_dblCornerRadius);
    if (!outline.IsEmpty())
        winuitilesdraw::OutlineShape(pGM, rect, outline, winuitilesdraw::DpiFactor(), m_bRoundedShapes,
                                     m_dblCornerRadius);
}

void CZUVIWinUITiles::OnDrawFrame(CZUVIGraphicsManager* pGM, const CZUVIRect& rect)
{
    // The casts cut off fractions so that the frame lies on whole pixels: 10.7 becomes 10 and
    // 200.9 becomes 200. With a renderer other than GDI the right and bottom edges then move in by
    // one more, to 199 for that right edge. Fill and outline share the result.
    CZUVIRect frame(double(int(rect.left)), double(int(rect.top)), double(int(rect.right)), double(int(rect.bottom)));
    if (pGM->GetType() != CZUVIGraphicsManager::kGDI)
    {
        frame.right -= 1.;
        frame.bottom -= 1.;
    }
    pGM->FillRectangle(frame, m_brFill);
    if (!m_brFrame.IsEmpty())
        pGM->DrawRectangle(frame, m_brFrame, 1.);
}

void CZUVIWinUITiles::DrawCaptionText(CZUVIGraphicsManager* pGM, const CZUVIRect& rect)
{
    pGM->DrawText(m_strCaption, rect, m_CaptionFormat, m_brCaptionText);
}

void CZUVIWinUITiles::OnDrawGroupCaption(CZUVIGraphicsManager* pGM, CZUVIWinUIBaseObject* pCaption, BOOL bHot,
                                         BOOL bPressed)
{
    // The element's Draw takes pressed before hot, the reverse of this method's parameters.
    // Swapping them compiles silently, since both are BOOL.
    pCaption->Draw(this, pGM, bPressed, bHot);
}

void CZUVIWinUITiles::OnDrawCaptionButton(CZUVIGraphicsManager* pGM, CZUVIWinUIBaseObject* pButton, BOOL bHot,
                                          BOOL bPressed)
{
    pButton->Draw(this, pGM, bPressed, bHot);
}

// --- tiles ---------------------------------------------------------------------------------------

CZUVISize CZUVIWinUITile::GetNameSize(CZUVIGraphicsManager* pGM, CZUVITextFormat& format, double width)
{
    // An empty text yields a zero size without asking the graphics manager. Draw reads a zero size
    // as "not there", for the header and text in the same way. The width is the room in which the
    // text may wrap.
    return m_strName.IsEmpty() ? CZUVISize() : pGM->GetTextSize(m_strName, format, width);
}

CZUVISize CZUVIWinUITile::GetHeaderSize(CZUVIGraphicsManager* pGM, CZUVITextFormat& format, double width)
{
    return m_strHeader.IsEmpty() ? CZUVISize() : pGM->GetTextSize(m_strHeader, format, width);
}

CZUVISize CZUVIWinUITile::GetTextSize(CZUVIGraphicsManager* pGM, CZUVITextFormat& format, double width)
{
    return m_strText.IsEmpty() ? CZUVISize() : pGM->GetTextSize(m_strText, format, width);
}

CZUVISize CZUVIWinUITile::GetBadgeSize(CZUVIGraphicsManager* pGM, CZUVITextFormat& format)
{
    // A number wins over both kinds of glyph, and 0 is a number that is shown; only a negative
    // value means none. The formatting must stay the same as in DrawBadge, or the number won't fit
    // the measured room.
    if (m_nBadgeNumber >= 0)
    {
        CString number;
        number.Format(L"%d", m_nBadgeNumber);
        return pGM->GetTextSize(number, format);
    }
    if (m_nBadgeGlyph >= 0 || m_nCustomBadge >= 0)
    {
        const CSize size = ZUVIGlobalUtils.ScaleForDpi(CSize(15, 15));
        return CZUVISize(size.cx, size.cy);
    }
    return CZUVISize();
}

CZUVISize CZUVIWinUITile::GetImageSize(CZUVIGraphicsManager* pGM)
{
    if (m_pImage == nullptr || m_pImage->IsEmpty())
        return CZUVISize();
    // More than a query: a stretched image is resized to the cell here. DrawImage passes no size
    // for such an image, so Draw has to call this method first.
    if (m_bImageStretch)
    {
        const CZUVISize cell = GetCellSize();
        m_pImage->SetSize(cell);
        return cell;
    }
    BOOL bScaled = FALSE;
    return CZUVIWinUITiles::GetScaledImageSize(m_pOwner, pGM, *m_pImage, bScaled);
}

void CZUVIWinUITile::DrawName(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, CZUVITextFormat& format,
                              const CZUVIColor& color)
{
    CZUVIBrush brush(color);
    pGM->DrawText(m_strName, rect, format, brush);
}

void CZUVIWinUITile::DrawHeader(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, CZUVITextFormat& format,
                                const CZUVIColor& color)
{
    CZUVIBrush brush(color);
    pGM->DrawText(m_strHeader, rect, format, brush);
}

void CZUVIWinUITile::DrawText(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, CZUVITextFormat& format,
                              const CZUVIColor& color)
{
    CZUVIBrush brush(color);
    pGM->DrawText(m_strText, rect, format, brush);
}

void CZUVIWinUITile::DrawBadge(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, CZUVITextFormat& format,
                               const CZUVIColor& color)
{
    if (m_nBadgeNumber >= 0)
    {
        CString number;
        number.Format(L"%d", m_nBadgeNumber);
        CZUVIBrush brush(color);
        pGM->DrawText(number, rect, format, brush);
        return;
    }
    // Glyphs come from image strips held by the surface, so a tile without an owner can show only
    // a number.
    if (m_pOwner == nullptr)
        return;
    // A custom badge takes precedence over a built-in glyph when both are set.
    const bool bCustom = m_nCustomBadge >= 0;
    const int cell = bCustom ? m_nCustomBadge : m_nBadgeGlyph;
    if (cell < 0)
        return;
    CZUVIImage& strip = bCustom ? m_pOwner->GetCustomBadgeImages() : m_pOwner->GetBadgeGlyphs();
    const CSize size = ZUVIGlobalUtils.ScaleForDpi(CSize(15, 15));
    // The target size follows the DPI, while the source cell is given in the strip's unscaled
    // units. Cell 3 is cut from x = 45 to 60.
    pGM->DrawImage(strip, CZUVIPoint(rect.left, rect.top), CZUVISize(size.cx, size.cy), 1., 0,
                   CZUVIRect(15. * cell, 0., 15. * cell + 15., 15.));
}

void CZUVIWinUITile::DrawImage(CZUVIGraphicsManager* pGM, const CZUVIRect& box)
{
    if (m_pImage == nullptr)
        return;
    BOOL bScaled = FALSE;
    const CZUVISize size =
        m_bImageStretch ? GetCellSize() : CZUVIWinUITiles::GetScaledImageSize(m_pOwner, pGM, *m_pImage, bScaled);
    if (size.cx == 0. || size.cy == 0.)
        return;
    // The image is centred across the box, but never starts left of it: a box 200 wide and an
    // image 120 wide give an offset of 40, an image 300 wide gives 0.
    const double dx = std::max((box.Width() - size.cx) / 2., 0.);
    double dy = 0.;
    // Alignment 1 puts the image at the bottom and 2 in the middle; other values leave it at the
    // top. The clamp to 0 keeps the top of a too tall image in view.
    if (m_nImageAlignment == 1)
        dy = std::max(box.Height() - size.cy, 0.);
    else if (m_nImageAlignment == 2)
        dy = std::max((box.Height() - size.cy) / 2., 0.);
    // A target size is passed only if the image had to be scaled; otherwise the empty size leaves
    // the choice to the image.
    pGM->DrawImage(*m_pImage, CZUVIPoint(box.left + dx, box.top + dy), bScaled ? size : CZUVISize(), m_dblImageOpacity);
}

void CZUVIWinUITile::Draw(CZUVIWinUITiles* pSurface, CZUVIGraphicsManager* pGM, BOOL bFocused, BOOL bHot)
{
    if (m_rect.IsRectEmpty())
        return;
    const BOOL bRounded = pSurface->IsRoundedShapes();
    const double radius = pSurface->GetCornerRadius();
    CZUVIBrush& fill = m_pFill != nullptr ? *m_pFill : pSurface->GetTileBrush();
    // Hot and focused tiles share one highlighted fill. The plain fill is kept as well, because
    // the badge plate further down uses it.
    CZUVIBrush& back = bHot || bFocused ? GetHighlightedFill(*pSurface) : fill;
    winuitilesdraw::FillShape(pGM, m_rect, back, bRounded, radius);

    const CZUVIRect content(m_rect.left + m_dblPaddingX, m_rect.top + m_dblPaddingY, m_rect.right - m_dblPaddingX,
                            m_rect.bottom - m_dblPaddingY);
    const CZUVIColor color = m_clrText.IsEmpty() ? pSurface->GetTileTextColor() : m_clrText;
    const double width = content.Width();
    // All parts are measured before anything is placed, since the badge narrows the name and both
    // limit the header and text. Name, header and text are measured at the full content width, so
    // the name's height doesn't allow for the badge.
    const CZUVISize name = GetNameSize(pGM, pSurface->GetNameFormat(), width);
    const CZUVISize badge = GetBadgeSize(pGM, pSurface->GetBadgeFormat());
    const CZUVISize header = GetHeaderSize(pGM, pSurface->GetHeaderFormat(), width);
    const CZUVISize text = GetTextSize(pGM, pSurface->GetTextFormat(), width);

    const double b = ZUVIGlobalUtils.ScaleForDpi(m_dblBorderWidth);
    const double half = b / 2.;
    CZUVIRect rectName(content.left, content.bottom - name.cy, content.right, content.bottom);
    // The badge sits in the lower right corner, half a border inside the content. With a border of
    // 4 that is 2 units from the right and bottom padding edges.
    const CZUVIRect rectBadge(content.right - half - badge.cx, content.bottom - half - badge.cy, content.right - half,
                              content.bottom - half);
    const bool bBadge = badge.cx != 0. || badge.cy != 0.;
    if (bBadge)
        rectName.right = rectBadge.left - 5.;
    // Header and text must end above whichever of name and badge reaches higher. With the content
    // bottom at 190, half a border of 1, a name 20 high and a badge 30 high, the tops are 170 and
    // 159, so the limit is 159.
    const double lower = std::min(rectBadge.top, rectName.top);
    CZUVIRect rectHeader(content.left, content.top, content.right, content.top + header.cy);
    // Without a header the text starts two vertical paddings below the content's top instead of
    // directly at it.
    CZUVIRect rectText(content.left, header.cy != 0. ? content.top + header.cy : content.top + 2. * m_dblPaddingY,
                       content.right, lower);

    const CZUVISize image = GetImageSize(pGM);
    const bool bImage = image.cx != 0. && image.cy != 0.;
    bool bCovers = false;
    if (bImage)
    {
        CZUVIRect box;
        // An image smaller than the free area in both directions is laid out beside or above the
        // texts. One that equals or exceeds it in either direction becomes a background for the
        // whole tile.
        if (content.Width() > image.cx && lower - content.top > image.cy)
        {
            box = CZUVIRect(content.left, content.top, content.right, rectName.top);
            if (!m_strHeader.IsEmpty() || !m_strText.IsEmpty())
            {
                // Beside texts the box is cut to the image's width, so DrawImage has nothing to
                // centre and the image stays left. With padding 10 and an image 60 wide, header
                // and text start 70 from the content's left edge. Without texts the full-width box
                // centres the image.
                box.right = content.left + image.cx;
                rectHeader.left = rectText.left = content.left + image.cx + m_dblPaddingX;
            }
            DrawImage(pGM, box);
        }
        else
        {
            bCovers = true;
            // The image would otherwise paint over the rounded corners. The clip is set and
            // released under the same condition.
            if (bRounded)
                pGM->SetClipRoundedRect(CZUVIRoundedRect(m_rect, radius, radius), 5);
            DrawImage(pGM, m_rect);
            if (bRounded)
                pGM->ReleaseClipArea();
        }
    }
    // A header without text may use all the height down to the name or badge, unless an image
    // stands beside it and has already moved its left edge.
    if ((text.cx == 0. || text.cy == 0.) && (!bImage || bCovers))
        rectHeader = CZUVIRect(content.left, content.top, content.right, lower);

    DrawName(pGM, rectName, pSurface->GetNameFormat(), color);
    DrawHeader(pGM, rectHeader, pSurface->GetHeaderFormat(), color);
    DrawText(pGM, rectText, pSurface->GetTextFormat(), color);
    // Over a covering image the badge gets a plate in the tile's fill to stay readable. It has to
    // be painted after the image and before the badge.
    if (bCovers && bBadge)
        pGM->FillRectangle(
            CZUVIRect(rectBadge.left - 4., rectBadge.top - 3., rectBadge.right + 4., rectBadge.bottom + 3.), fill);
    DrawBadge(pGM, rectBadge, pSurface->GetBadgeFormat(), color);

    // The tile's own border colour comes first, then the hot one while the mouse is over the tile,
    // then the normal one. If none is set, or the width is zero, drawing ends here and the focus
    // frame is left out as well.
    CZUVIColor border = m_clrBorder;
    if (border.IsEmpty())
        border = bHot && !pSurface->GetHotBorderColor().IsEmpty() ? pSurface->GetHotBorderColor()
                                                                  : pSurface->GetBorderColor();
    if (border.IsEmpty() || b <= 0.)
        return;
    // A stroke is centred on its rectangle, so insetting by half the width keeps it inside the
    // tile: with b = 4 the line runs 2 units inside and covers 0 to 4.
    const CZUVIRect frame = winuitilesdraw::Deflated(m_rect, half, half);
    if (!bCovers)
    {
        CZUVIBrush brush(border);
        winuitilesdraw::OutlineShape(pGM, frame, brush, b, bRounded, radius);
    }
    if (bFocused)
    {
        // The focus frame lies another half width further in. With b = 4 it covers 2 to 6 and
        // overlaps the inner half of the normal border. A covering image suppresses the normal
        // border but not this frame.
        const CZUVIColor own = GetFocusBorderColor();
        CZUVIBrush focus(!own.IsEmpty() ? own : pSurface->GetFocusedBorderColor());
        winuitilesdraw::OutlineShape(pGM, winuitilesdraw::Deflated(frame, half, half), focus, b, bRounded, radius);
    }
}

// --- captions and buttons ------------------------------------------------------------------------

void CZUVIWinUITilesGroupCaption::Draw(CZUVIWinUITiles* pSurface, CZUVIGraphicsManager* pGM, BOOL bPressed, BOOL bHot)
{
    CZUVIBrush brush(winuitilesdraw::CaptionColor(*pSurface, m_clrText, bPressed || bHot));
    pGM->DrawText(m_strName, m_rect, pSurface->GetGroupCaptionFormat(), brush);
    if (pSurface->GetFocusedItem() == this)
        winuitilesdraw::DrawFocusFrame(*pSurface, pGM, winuitilesdraw::Deflated(m_rect, 1., 1.));
}

CZUVISize CZUVIWinUITilesCaptionButton::GetSize(CZUVIGraphicsManager* pGM)
{
    // Besides returning the size this stores the name and text heights that Draw uses to place the
    // lines, so it must run again after a text or format change. It needs an owner, whose formats
    // and margins it reads.
    BOOL bScaled = FALSE;
    const CZUVISize image = CZUVIWinUITiles::GetScaledImageSize(m_pOwner, pGM, m_Image, bScaled);
    CZUVITextFormat& nameFormat = m_pOwner->GetCaptionButtonFormat();
    CZUVITextFormat& lineFormat = m_pOwner->GetNameFormat();
    // A wrapping format gets a very large width, so that the text is measured as it would run
    // without being broken at the button's edge.
    CZUVISize name = m_strName.IsEmpty()
                         ? CZUVISize()
                         : pGM->GetTextSize(m_strName, nameFormat, nameFormat.IsWordWrap() ? 32676. : 0.);
    CZUVISize line = m_strDescriptionText.IsEmpty()
                         ? CZUVISize()
                         : pGM->GetTextSize(m_strDescriptionText, lineFormat, lineFormat.IsWordWrap() ? 32676. : 0.);
    const double hm = m_pOwner->GetHorzMargin();
    const double vm = m_pOwner->GetVertMargin();
    const bool bName = name.cx != 0. || name.cy != 0.;
    // The description counts only next to a name: it adds a quarter of the vertical margin to the
    // height, and the wider of the two lines sets the width.
    if (bName && (line.cx != 0. || line.cy != 0.))
    {
        line.cy += vm / 4.;
        name.cx = std::max(name.cx, line.cx);
    }
    m_dblNameHeight = name.cy;
    m_dblTextHeight = name.cy + line.cy;
    const bool bImage = image.cx != 0. && image.cy != 0.;
    // The margin factors match the offsets in Draw. With margins 10 and 8, an image of 32 by 32, a
    // name of 100 by 20 and a description of 140 by 16, the text block is 140 by 38 and the button
    // 197 by 54.
    if (bImage && bName)
        return CZUVISize(2.5 * hm + image.cx + name.cx, 2. * vm + std::max(m_dblTextHeight, image.cy));
    if (bImage)
        return CZUVISize(1.5 * hm + image.cx, 1.5 * vm + image.cy);
    if (bName)
        return CZUVISize(hm + name.cx, vm + m_dblTextHeight);
    // With neither name nor image the size is empty, even if there is a description.
    return CZUVISize();
}

void CZUVIWinUITilesCaptionButton::Draw(CZUVIWinUITiles* pSurface, CZUVIGraphicsManager* pGM, BOOL bPressed, BOOL bHot)
{
    if (m_rect.IsRectEmpty())
        return;
    const double hm = pSurface->GetHorzMargin();
    const double vm = pSurface->GetVertMargin();
    const CZUVIRect inner = winuitilesdraw::Deflated(m_rect, hm / 2., vm / 2.);
    double textLeft = inner.left;
    BOOL bScaled = FALSE;
    const CZUVISize image = CZUVIWinUITiles::GetScaledImageSize(pSurface, pGM, m_Image, bScaled);
    if (image.cx != 0. && image.cy != 0.)
    {
        pGM->DrawImage(m_Image, CZUVIPoint(inner.left + hm / 2., inner.top + vm / 2.), bScaled ? image : CZUVISize(),
                       1.);
        textLeft += hm + image.cx;
    }
    if (!m_strName.IsEmpty())
    {
        CZUVIBrush brush(winuitilesdraw::CaptionColor(*pSurface, m_clrText, bPressed || bHot));
        // The name and description are centred as one block, using the heights stored by GetSize.
        // For a button 54 high with vertical margin 8 the inner area runs from 4 to 50; a block of
        // 38 starts at 8, and a name 20 high ends at 29, where the description begins.
        const double blockTop = (inner.top + inner.bottom) / 2. - m_dblTextHeight / 2.;
        const double nameBottom = m_strDescriptionText.IsEmpty() ? inner.bottom : blockTop + m_dblNameHeight + 1.;
        pGM->DrawText(m_strName, CZUVIRect(textLeft, blockTop, inner.right, nameBottom),
                      pSurface->GetCaptionButtonFormat(), brush);
        if (!m_strDescriptionText.IsEmpty())
            pGM->DrawText(m_strDescriptionText, CZUVIRect(textLeft, nameBottom, inner.right, inner.bottom),
                          pSurface->GetNameFormat(), brush);
    }
    if (pSurface->GetFocusedItem() == this)
        winuitilesdraw::DrawFocusFrame(*pSurface, pGM, winuitilesdraw::Deflated(inner, 1., 1.));
}

void CZUVIWinUITilesNavigationButton::Draw(CZUVIWinUITiles* pSurface, CZUVIGraphicsManager* pGM, BOOL bPressed,
                                           BOOL bHot)
{
    if (m_rect.IsRectEmpty())
        return;
    // Pressed wins over hot, so a button held under the mouse shows the stronger fade.
    const double opacity = bPressed ? .5 : bHot ? .8 : 1.;
    CZUVIImage& arrows = pSurface->GetBackArrow();
    const double side = pGM->GetImageSize(arrows).cy;
    if (side > 0.)
    {
        const CZUVIPoint at((m_rect.left + m_rect.right) / 2. - side / 2.,
                            (m_rect.top + m_rect.bottom) / 2. - side / 2.);
        // The strip's height gives the side of its square cells, and the second cell is drawn:
        // with a height of 40 the source runs from x = 40 to 80. If the image has no height only
        // the focus frame can appear.
        pGM->DrawImage(arrows, at, CZUVISize(side, side), opacity, 0, CZUVIRect(side, 0., 2. * side, side));
    }
    if (pSurface->GetFocusedItem() == this)
        winuitilesdraw::DrawFocusFrame(*pSurface, pGM, winuitilesdraw::Deflated(m_rect, .5, .5));
}
