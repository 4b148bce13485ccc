// Drawing of image strips: drawing sequences through the shared device contexts, one-call drawing
// into a rectangle, and the derived faded, shadow and disabled strips.

#include "uilib/drawing/images/ZUVIToolBarImages.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/graphics/svg/ZUVISVGImage.h"

#include <algorithm>

namespace
{

// The current theme's say in how images look.
struct ImageLook
{
    // Gates the shadow strip twice: PrepareDrawImage asks for it when this is set, and
    // CreateDerivedImages refuses kind 1 when it is not.
    BOOL shadowedImages;
    // Adds a highlight-coloured copy of the shape, one pixel right and down, under a disabled
    // image painted through the mask.
    BOOL embossedDisabledImages;
    // Without it CreateDerivedImages builds no faded strip, whatever the colour depth.
    BOOL fadedInactiveImages;
    COLORREF disabledImageColor;
    // Handed to GrayBitmap when the disabled strip is made, so a changed value shows up after that
    // strip is rebuilt.
    double grayLuminance;
    // Source of the shadow colour: ScaleColor derives it from this with the argument 67.
    COLORREF barFaceColor;
};

// Reads the theme afresh on each call, so a theme change reaches the next drawing without any
// notification.
ImageLook CurrentImageLook()
{
    CZUVIVisualManager* theme = CZUVIVisualManager::GetCurrentManager();
    // The values are matched to the fields by position. The first three are all BOOL, so swapping
    // two of them would still compile.
    return ImageLook{theme->m_bShadowHighlightedImage,      theme->m_bEmbossDisabledImage,  theme->m_bFadeInactiveImage,
                     theme->GetToolbarDisabledImageColor(), theme->GetGrayImageLuminance(), theme->GetBarFaceColor()};
}

// Paints the brush where the monochrome source is black, keeps the destination elsewhere.
constexpr DWORD kBrushWhereMaskBlack = 0xB8074A;
// Paints the brush where the monochrome source is white.
constexpr DWORD kBrushWhereMaskWhite = 0xE20746;

// Replaces the caller's alpha for a disabled image that is blended: 127 of 255 is about half
// strength.
constexpr BYTE kDisabledOpacity = 127;
// Replaces the caller's alpha for an inactive image of a fading sequence, which also gives 32-bit
// strips their faded look without a derived strip.
constexpr BYTE kInactiveOpacity = 150;
// An SVG document draws its grey picture at this opacity when disabled; one-call drawing asks for
// the disabled look below kSVGDisabledBelow.
constexpr BYTE kSVGDisabledOpacity = 100;
// The comparison is strict: an alpha of 128 selects the disabled picture, 129 the normal one.
// Alpha has no finer effect on an SVG image.
constexpr BYTE kSVGDisabledBelow = 129;

// Inverted rectangles count as empty too, which lets Draw catch the ones AlignAxis leaves when an
// image falls wholly outside.
bool IsEmptyRect(const RECT& rect)
{
    return rect.right <= rect.left || rect.bottom <= rect.top;
}
int RectWidth(const RECT& rect)
{
    return rect.right - rect.left;
}
int RectHeight(const RECT& rect)
{
    return rect.bottom - rect.top;
}

// Fills the work bitmap before a cell is copied in. The button face colour has a shared brush that
// must not be deleted here; other colours get a brush that lives for this call.
void FillWithColor(HDC dc, const RECT& rect, COLORREF color)
{
    if (color == ZUVIGlobalData.buttonFaceColor)
    {
        FillRect(dc, &rect, static_cast<HBRUSH>(ZUVIGlobalData.buttonFaceBrush.GetSafeHandle()));
        return;
    }
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

// Scales a colour channel to the premultiplied form AlphaBlend expects with AC_SRC_ALPHA. A
// channel of 200 at alpha 128 gives 25600 / 255 = 100; at alpha 255 it stays as it is.
BYTE ChannelTimesAlpha(BYTE channel, BYTE alpha)
{
    return BYTE(channel * alpha / 255);
}

}  // namespace

// --- locking --------------------------------------------------------------------------------------

void CZUVIToolBarImages::LockDrawing()
{
    // The flag is tested separately here and in UnlockDrawing, so it must not change while a
    // drawing sequence is open, or lock and unlock no longer pair up.
    if (s_multiThreaded)
        s_drawLock.lock();
}

void CZUVIToolBarImages::UnlockDrawing()
{
    if (s_multiThreaded)
        s_drawLock.unlock();
}

// --- drawing sequences ----------------------------------------------------------------------------

BOOL CZUVIToolBarImages::PrepareDrawImage(CZUVIImageDrawState& state, SIZE destinationSize, BOOL fadeInactive)
{
    // Leaves before the lock is taken. Each FALSE from this method means the lock is not held, so
    // a caller must not follow a failed call with EndDrawImage.
    if (m_strip == nullptr)
        return FALSE;
    // On success the lock stays held until EndDrawImage, since s_imageDc, s_maskDc and the
    // sequence members are in use for the whole sequence.
    LockDrawing();
    if (IsAllSVG())
    {
        // The documents draw themselves: no shared context or derived strip takes part.
        m_destinationSize = destinationSize.cx >= 1 && destinationSize.cy >= 1 ? destinationSize : m_imageSize;
        return TRUE;
    }

    // Derived strips are made on first need and kept. A 32-bit strip needs no faded copy because
    // DrawInternal fades it through the blend opacity.
    if (fadeInactive && m_fadedStrip == nullptr && m_bitsPerPixel < 32)
        CreateDerivedImages(0);
    if (state.createDisabledImage && m_disabledStrip == nullptr)
        CreateDerivedImages(2);
    if (CurrentImageLook().shadowedImages && !ZUVIGlobalData.IsHighContrastMode() && m_shadowStrip == nullptr)
        CreateDerivedImages(1);

    m_stretch = FALSE;
    // Strips of 1 to 4 bits fade if the faded strip could be made; deeper ones fade only with
    // m_fadeEveryDepth. A 24-bit strip without that flag is therefore drawn unfaded even when
    // inactive.
    m_fadeInSequence = fadeInactive && ((m_fadedStrip != nullptr && m_bitsPerPixel >= 1 && m_bitsPerPixel <= 4) ||
                                        (m_bitsPerPixel != 0 && m_fadeEveryDepth));
    HBITMAP strip = m_strip;
    // The disabled strip wins over the faded one. If its creation failed, the sequence goes on
    // with another strip and DrawInternal produces the disabled look.
    if (state.createDisabledImage && m_disabledStrip != nullptr)
        strip = m_disabledStrip;
    else if (m_fadeInSequence && m_bitsPerPixel < 32 && m_fadedStrip != nullptr)
        strip = m_fadedStrip;
    state.previousImageBitmap = SelectObject(s_imageDc, strip);
    // A null result means the strip could not be selected. Nothing else has been set up yet, so
    // releasing the lock is all the cleanup needed.
    if (state.previousImageBitmap == nullptr)
    {
        UnlockDrawing();
        return FALSE;
    }
    // DrawInternal swaps other strips into s_imageDc for single images and uses this handle to put
    // the sequence's own strip back.
    m_sequenceStrip = strip;

    if (m_buildMask)
    {
        // The mask is two pixels larger each way (18 x 18 for a 16 x 16 image), leaving a white
        // margin for the shape that CreateMask widens and for the larger copies in
        // PaintThroughMask.
        state.maskBitmap = CreateBitmap(m_imageSize.cx + 2, m_imageSize.cy + 2, 1, 1, nullptr);
        state.previousMaskBitmap = state.maskBitmap != nullptr ? SelectObject(s_maskDc, state.maskBitmap) : nullptr;
        if (state.previousMaskBitmap == nullptr)
        {
            // EndDrawImage copes with a half-prepared sequence and also releases the lock.
            EndDrawImage(state);
            return FALSE;
        }
    }

    // A destination without a positive width and height means drawing at the image's own size.
    m_destinationSize = destinationSize.cx >= 1 && destinationSize.cy >= 1 ? destinationSize : m_imageSize;
    const COLORREF transparent = m_bitsPerPixel == 32 && HasAlphaBlend() ? kNoColor : m_transparentColor;
    const bool sameSize = m_destinationSize.cx == m_imageSize.cx && m_destinationSize.cy == m_imageSize.cy;
    // At natural size with no colour to leave out, cells go straight to the target, and
    // DrawInternal does not touch the work context.
    if (sameSize && transparent == kNoColor)
        return TRUE;

    // Scaling or colour-keyed drawing composes each cell in a private bitmap first. DrawInternal
    // relies on m_workDc being valid whenever m_stretch is set or the transparent colour applies.
    m_stretch = !sameSize;
    HDC screen = GetDC(nullptr);
    m_workDc = CreateCompatibleDC(screen);
    m_workBitmap = CreateCompatibleBitmap(screen, m_imageSize.cx + 2, m_imageSize.cy + 2);
    ReleaseDC(nullptr, screen);
    m_workPreviousBitmap =
        m_workDc != nullptr && m_workBitmap != nullptr ? SelectObject(m_workDc, m_workBitmap) : nullptr;
    if (m_workPreviousBitmap == nullptr)
    {
        EndDrawImage(state);
        return FALSE;
    }
    return TRUE;
}

// Undoes whatever part of the work context exists. The old bitmap goes back first because GDI does
// not delete a bitmap that is still selected into a DC. Clearing the handles makes a second call
// harmless.
void CZUVIToolBarImages::DeleteWorkContext()
{
    if (m_workDc != nullptr)
    {
        if (m_workPreviousBitmap != nullptr)
            SelectObject(m_workDc, m_workPreviousBitmap);
        DeleteDC(m_workDc);
    }
    if (m_workBitmap != nullptr)
        DeleteObject(m_workBitmap);
    m_workDc = nullptr;
    m_workBitmap = nullptr;
    m_workPreviousBitmap = nullptr;
}

// Closes a sequence opened by PrepareDrawImage and doubles as its cleanup after a partial failure.
// The shared contexts get their former bitmaps back before the lock is released, since another
// thread may select its own right afterwards.
void CZUVIToolBarImages::EndDrawImage(CZUVIImageDrawState& state)
{
    if (state.maskBitmap != nullptr)
    {
        if (state.previousMaskBitmap != nullptr)
            SelectObject(s_maskDc, state.previousMaskBitmap);
        DeleteObject(state.maskBitmap);
    }
    state.maskBitmap = nullptr;
    state.previousMaskBitmap = nullptr;
    if (state.previousImageBitmap != nullptr)
        SelectObject(s_imageDc, state.previousImageBitmap);
    state.previousImageBitmap = nullptr;
    m_sequenceStrip = nullptr;
    m_destinationSize = SIZE{0, 0};
    m_drawnRect = RECT{};
    DeleteWorkContext();
    m_fadeInSequence = FALSE;
    m_stretch = FALSE;
    UnlockDrawing();
}

// --- one image of a sequence ----------------------------------------------------------------------

BOOL CZUVIToolBarImages::BlendOpaqueCell(HDC target, const RECT& targetRect, const RECT& sourceRect,
                                         BLENDFUNCTION blend)
{
    // Below 32 bits the cell gets alpha: none where it shows the transparent colour, full elsewhere.
    const SIZE size{RectWidth(sourceRect), RectHeight(sourceRect)};
    // Receives the address of the pixels, so that alpha can be written directly.
    void* bits = nullptr;
    HBITMAP cell = CZUVIDrawManager::CreateBitmap32(size, &bits);
    if (cell == nullptr)
        return FALSE;
    // The inner block ends cellDc before the bitmap is deleted below.
    BOOL blended = FALSE;
    {
        CZUVIBitmapDC cellDc(cell);
        if (cellDc.IsValid() && bits != nullptr)
        {
            BitBlt(cellDc.Dc(), 0, 0, size.cx, size.cy, s_imageDc, sourceRect.left, sourceRect.top, SRCCOPY);
            // GDI may batch drawing calls. The copy has to be finished before the pixels are read
            // through memory.
            GdiFlush();
            auto* pixel = static_cast<BYTE*>(bits);
            for (int i = 0; i < size.cx * size.cy; ++i, pixel += 4)
            {
                // Bytes lie in the order blue, green, red, alpha, hence the reversed indices for
                // RGB.
                const bool clear =
                    m_transparentColor != kNoColor && RGB(pixel[2], pixel[1], pixel[0]) == m_transparentColor;
                // The colour bytes are cleared along with alpha: in premultiplied form a pixel
                // with alpha 0 and a colour left over would still add that colour to the target.
                if (clear)
                    pixel[0] = pixel[1] = pixel[2] = pixel[3] = 0;
                else
                    pixel[3] = 255;
            }
            blended = AlphaBlend(target, targetRect, cellDc.Dc(), RECT{0, 0, size.cx, size.cy}, blend);
        }
    }
    DeleteObject(cell);
    return blended;
}

// Blends one cell from whichever strip s_imageDc currently holds. The constant alpha applies to
// the whole cell, on top of the per-pixel alpha unless ignoreAlpha is set. FALSE tells
// DrawInternal to fall back to a plain copy.
BOOL CZUVIToolBarImages::BlendCell(HDC target, const RECT& targetRect, const RECT& sourceRect, BYTE alpha,
                                   BOOL ignoreAlpha)
{
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, alpha, BYTE(ignoreAlpha ? 0 : AC_SRC_ALPHA)};
    if (m_bitsPerPixel < 32)
        return BlendOpaqueCell(target, targetRect, sourceRect, blend);
    if (AlphaBlend(target, targetRect, s_imageDc, sourceRect, blend))
        return TRUE;
    // A strip shorter than the cell (a cut source rectangle) blends with its real height.
    BITMAP strip{};
    if (GetObjectW(m_sequenceStrip, sizeof(strip), &strip) == 0)
        return FALSE;
    RECT clipped = sourceRect;
    clipped.bottom = clipped.top + std::abs(strip.bmHeight);
    return AlphaBlend(target, targetRect, s_imageDc, clipped, blend);
}

// Paints an image as a flat shape from its mask, using three inputs per pixel: mask, brush and
// target. It needs s_maskDc to hold the sequence's mask bitmap and s_imageDc the strip the mask is
// taken from, both arranged by the caller.
void CZUVIToolBarImages::PaintThroughMask(CDC& target, POINT at, int index, BOOL indeterminate, BOOL shadow, BOOL hot,
                                          BOOL maskDisabled)
{
    HDC dc = target.GetSafeHdc();
    const int width = m_imageSize.cx;
    const int height = m_imageSize.cy;
    if (maskDisabled || indeterminate || shadow)
    {
        // Highlight-coloured pixels count as background here, so the shape consists of the image's
        // darker parts.
        CreateMask(index, TRUE, FALSE);
        // Black where the mask is black, so that the raster operation paints the brush's own colour.
        CZUVITextColorSelector textColor(target, RGB(0, 0, 0));
        // Copying from a monochrome DC turns black bits into the text colour and white bits into
        // the background colour. Pure white keeps the target untouched under the raster operation.
        CZUVIBkColorSelector bkColor(target, RGB(255, 255, 255));
        const auto paintShape = [&](HBRUSH brush, int offset)
        {
            CZUVIBrushSelector selected(target, brush);
            BitBlt(dc, at.x + offset, at.y + offset, width + 2, height + 2, s_maskDc, 0, 0, kBrushWhereMaskBlack);
        };
        // The highlight goes down first, offset by one pixel. The shadow-coloured shape painted
        // next covers it except along the lower right edges, which gives the engraved look.
        if (maskDisabled && CurrentImageLook().embossedDisabledImages)
            paintShape(ZUVIGlobalData.buttonHighlightSysBrush, 1);
        if (shadow)
        {
            HBRUSH shadowBrush = CreateSolidBrush(m_shadowColor);
            paintShape(shadowBrush, 0);
            DeleteObject(shadowBrush);
        }
        else
        {
            paintShape(ZUVIGlobalData.buttonShadowSysBrush, 0);
        }
    }
    if (hot || indeterminate)
    {
        // The mask is built again because this step needs other settings: for an indeterminate
        // image highlight pixels stay part of the shape, and for a masked disabled one the shape
        // is widened to protect its embossed edge.
        CreateMask(index, !indeterminate, maskDisabled);
        CZUVITextColorSelector textColor(target, RGB(0, 0, 0));
        CZUVIBkColorSelector bkColor(target, RGB(255, 255, 255));
        CZUVIBrushSelector brush(target, &ZUVIGlobalData.lightBrush);
        // Covers the background around the shape with the light brush and leaves the shape itself
        // as drawn.
        BitBlt(dc, at.x, at.y, width, height, s_maskDc, 0, 0, kBrushWhereMaskWhite);
    }
}

// Draws one image inside a sequence, so it must run between PrepareDrawImage and EndDrawImage. The
// cell is copied or blended, mask effects are added, and the result goes to dc directly or by way
// of the work bitmap. The strip selection and m_stretch are put back at the end, so that the next
// image starts from the same state.
BOOL CZUVIToolBarImages::DrawInternal(CDC* dc, int x, int y, int index, BOOL hot, BOOL disabled, BOOL indeterminate,
                                      BOOL shadow, BOOL inactive, BYTE alpha, BOOL ignoreAlpha)
{
    if (dc == nullptr || index < 0 || index >= m_count)
        return FALSE;
    // Shadows are left out on displays of 8 bits or less. That counts as success.
    if (shadow && ZUVIGlobalData.bitsPerPixel <= 8)
        return TRUE;
    m_drawnRect = RECT{x, y, x + m_destinationSize.cx, y + m_destinationSize.cy};
    if (IsSVGImage(index))
    {
        // SVG images have no shadow form; the request is accepted and nothing is painted.
        if (!shadow)
            m_svgImages[index]->DrawCached(dc, m_drawnRect, disabled, disabled ? kSVGDisabledOpacity : 255);
        return TRUE;
    }
    // The hot and indeterminate effects are dropped for scaled images, as the mask has the
    // unscaled size.
    if (m_stretch)
    {
        hot = FALSE;
        indeterminate = FALSE;
    }

    // An active image of a fading sequence comes from the strip itself.
    if (m_fadeInSequence && !inactive && !disabled && m_bitsPerPixel < 32)
        SelectObject(s_imageDc, m_strip);

    // Cleared below for this image only. Later images need the value PrepareDrawImage set.
    const BOOL savedStretch = m_stretch;
    if (m_bitsPerPixel == 32 && m_stretch && HasAlphaBlend())
        m_stretch = FALSE;  // AlphaBlend scales by itself
    // True when AlphaBlend is to do the scaling: the target rectangle then takes the destination
    // size rather than the cell size.
    const bool blendScales = savedStretch && !m_stretch;
    // While drawing on glass, strips below 32 bits are blended too; BlendOpaqueCell gives them the
    // alpha they lack.
    const bool blends = (m_bitsPerPixel == 32 || s_drawOnGlass) && HasAlphaBlend();
    COLORREF transparent = blends ? kNoColor : m_transparentColor;
    const bool throughWork = m_stretch || transparent != kNoColor;
    CDC work;
    if (throughWork)
        work.Attach(m_workDc);
    CDC& target = throughWork ? work : *dc;
    HDC targetDc = target.GetSafeHdc();
    const POINT at = throughWork ? POINT{0, 0} : POINT{x, y};

    // Images lie side by side in the strip: with 16-pixel images, index 3 covers x from 48 to 64.
    // Draw narrows this through m_sourceRect, whose coordinates are relative to the image.
    RECT source{index * m_imageSize.cx, 0, (index + 1) * m_imageSize.cx, m_imageSize.cy};
    if (!IsEmptyRect(m_sourceRect))
        source = RECT{index * m_imageSize.cx + m_sourceRect.left, m_sourceRect.top,
                      index * m_imageSize.cx + m_sourceRect.right, m_sourceRect.bottom};
    const SIZE cell{RectWidth(source), RectHeight(source)};

    if (throughWork)
    {
        const RECT area{0, 0, cell.cx, cell.cy};
        // Pixels the cell does not cover then carry the colour that DrawTransparent leaves out at
        // the end.
        FillWithColor(targetDc, area, transparent != kNoColor ? transparent : ZUVIGlobalData.buttonFaceColor);
        if (disabled && ZUVIGlobalData.bitsPerPixel == 16)
            transparent = GetPixel(targetDc, 0, 0);  // the display may have rounded the colour
    }

    // Strips below 24 bits get their disabled look from the mask alone, so the normal copy is
    // skipped for them.
    const bool maskDisabled = disabled && m_bitsPerPixel < 24;
    if (!maskDisabled && !shadow)
    {
        BYTE opacity = alpha;
        if (disabled)
            opacity = kDisabledOpacity;
        else if (inactive && m_fadeInSequence)
            opacity = kInactiveOpacity;
        const SIZE size = blendScales ? m_destinationSize : cell;
        const RECT targetRect{at.x, at.y, at.x + size.cx, at.y + size.cy};
        // A failed blend falls through to an opaque copy. A disabled image is then greyed in
        // place, because no opacity was applied to it.
        if (!blends || !BlendCell(targetDc, targetRect, source, opacity, ignoreAlpha))
        {
            BitBlt(targetDc, at.x, at.y, cell.cx, cell.cy, s_imageDc, source.left, source.top, SRCCOPY);
            if (disabled)
                CZUVIDrawManager(target).GrayRect(RECT{at.x, at.y, at.x + cell.cx + 2, at.y + cell.cy + 2}, -1,
                                                  transparent != kNoColor ? transparent
                                                                          : ZUVIGlobalData.buttonFaceColor,
                                                  CurrentImageLook().disabledImageColor);
        }
    }
    else if (shadow && m_shadowStrip != nullptr)
    {
        // The shadow strip stays selected until the restore at the end of the method.
        SelectObject(s_imageDc, m_shadowStrip);
        const RECT targetRect{at.x, at.y, at.x + cell.cx, at.y + cell.cy};
        if (!(m_bitsPerPixel == 32 && HasAlphaBlend() && BlendCell(targetDc, targetRect, source, alpha, ignoreAlpha)))
            BitBlt(targetDc, at.x, at.y, cell.cx, cell.cy, s_imageDc, source.left, source.top, SRCCOPY);
    }

    // A shadow needs the mask only if no shadow strip could be made.
    const bool maskPath = hot || maskDisabled || indeterminate || (shadow && m_shadowStrip == nullptr);
    if (maskPath && !(shadow && m_shadowStrip != nullptr) && m_buildMask)
    {
        // The mask must come from the sequence's strip, not from one swapped in above.
        SelectObject(s_imageDc, m_sequenceStrip);
        PaintThroughMask(target, at, index, indeterminate, shadow, hot, maskDisabled);
    }

    // The second pair of sizes is -1 when no scaling is wanted, which DrawTransparent takes as the
    // size of the cell.
    if (throughWork)
        DrawTransparent(dc, x, y, cell.cx, cell.cy, &work, 0, 0,
                        transparent != kNoColor ? transparent : ZUVIGlobalData.buttonFaceColor,
                        m_stretch ? m_destinationSize.cx : -1, m_stretch ? m_destinationSize.cy : -1);
    // The work context belongs to the sequence and serves the next image. Left attached, it would
    // be deleted by the destructor of the local CDC.
    if (throughWork)
        work.Detach();

    SelectObject(s_imageDc, m_sequenceStrip);
    m_stretch = savedStretch;
    return TRUE;
}

// Makes a monochrome picture of one image: white for background, black for shape. The
// colour-to-monochrome copy does the comparison, as GDI turns pixels equal to the source DC's
// background colour white and others black.
void CZUVIToolBarImages::CreateMask(int index, BOOL highlight, BOOL shadow)
{
    const int width = m_imageSize.cx;
    const int height = m_imageSize.cy;
    // The margin beyond the image has to be white as well, or stale bits there would be painted as
    // shape.
    PatBlt(s_maskDc, 0, 0, width + 2, height + 2, WHITENESS);
    COLORREF background = ZUVIGlobalData.buttonFaceColor;
    if (!(m_bitsPerPixel == 32 && HasAlphaBlend()) && m_transparentColor != kNoColor)
        background = m_transparentColor;
    {
        CZUVIBkColorSelector imageBackground(*CDC::FromHandle(s_imageDc), background);
        BitBlt(s_maskDc, 0, 0, width, height, s_imageDc, index * width, 0, SRCCOPY);
        if (highlight)
        {
            imageBackground.Set(ZUVIGlobalData.buttonHighlightColor);
            // Combining with OR adds the highlight pixels to the white area already found.
            BitBlt(s_maskDc, 0, 0, width, height, s_imageDc, index * width, 0, SRCPAINT);
        }
    }
    // AND with a copy moved one pixel right and down keeps the old black pixels and adds the moved
    // ones, so the shape grows towards the lower right.
    if (shadow)
        BitBlt(s_maskDc, 1, 1, width + 1, height + 1, s_maskDc, 0, 0, SRCAND);
}

// Copies a rectangle, scaled if asked, leaving out pixels of transparentColor. It tries
// s_transparentBlt first and goes on to the mask method if that is not available, not suitable or
// fails.
void CZUVIToolBarImages::DrawTransparent(CDC* dc, int x, int y, int width, int height, CDC* source, int sourceX,
                                         int sourceY, COLORREF transparentColor, int destinationWidth,
                                         int destinationHeight)
{
    if (dc == nullptr || source == nullptr || width <= 0 || height <= 0)
        return;
    const int targetWidth = destinationWidth == -1 ? width : destinationWidth;
    const int targetHeight = destinationHeight == -1 ? height : destinationHeight;
    HDC target = dc->GetSafeHdc();
    HDC from = source->GetSafeHdc();
    if (s_transparentBlt != nullptr && !s_mirrorOnLoad && !ZUVIGlobalData.isWin9x &&
        s_transparentBlt(target, x, y, targetWidth, targetHeight, from, sourceX, sourceY, width, height,
                         transparentColor))
        return;

    // The mask method works at the target size, so scaling happens once and both bitmaps match
    // pixel for pixel.
    HBITMAP color = CreateCompatibleBitmap(target, targetWidth, targetHeight);
    HBITMAP mask = CreateBitmap(targetWidth, targetHeight, 1, 1, nullptr);
    {
        CZUVIBitmapDC colorDc(color);
        CZUVIBitmapDC maskDc(mask);
        if (colorDc.IsValid() && maskDc.IsValid())
        {
            // This mode drops or repeats pixels instead of mixing them. Mixed pixels would no
            // longer equal the transparent colour and would show as a fringe.
            SetStretchBltMode(colorDc.Dc(), COLORONCOLOR);
            StretchBlt(colorDc.Dc(), 0, 0, targetWidth, targetHeight, from, sourceX, sourceY, width, height, SRCCOPY);
            {
                CZUVITextColorSelector textColor(colorDc.Cdc(), RGB(0, 0, 0));
                // With this background colour the monochrome copy comes out white where the source
                // is transparent and black elsewhere.
                CZUVIBkColorSelector bkColor(colorDc.Cdc(), transparentColor);
                BitBlt(maskDc.Dc(), 0, 0, targetWidth, targetHeight, colorDc.Dc(), 0, 0, SRCCOPY);
            }
            {
                // transparent pixels go black in the colour copy
                CZUVITextColorSelector textColor(colorDc.Cdc(), RGB(255, 255, 255));
                // Text and background are reversed for this step, so transparent areas read as
                // black and opaque ones as white; the AND then blanks just the transparent pixels.
                CZUVIBkColorSelector bkColor(colorDc.Cdc(), RGB(0, 0, 0));
                BitBlt(colorDc.Dc(), 0, 0, targetWidth, targetHeight, maskDc.Dc(), 0, 0, SRCAND);
            }
            CZUVITextColorSelector textColor(*dc, RGB(0, 0, 0));
            CZUVIBkColorSelector bkColor(*dc, RGB(255, 255, 255));
            // Two steps merge the picture: AND punches a black hole where the image is opaque, and
            // OR fills it. An opaque pixel ends as (target & 0) | colour, a transparent one as
            // (target & white) | black, its old value.
            BitBlt(target, x, y, targetWidth, targetHeight, maskDc.Dc(), 0, 0, SRCAND);
            BitBlt(target, x, y, targetWidth, targetHeight, colorDc.Dc(), 0, 0, SRCPAINT);
        }
    }
    for (HBITMAP bitmap : {color, mask})
        if (bitmap != nullptr)
            DeleteObject(bitmap);
}

// --- one-call drawing -----------------------------------------------------------------------------

namespace
{

// Places the source extent on one axis of the destination and cuts both by what falls outside.
void AlignAxis(int alignment, LONG& destinationNear, LONG& destinationFar, LONG& sourceNear, LONG& sourceFar)
{
    // Cutting source and destination by equal amounts keeps the scale at 1:1. Centring a source of
    // 0 to 16 in a destination of 0 to 10 gives start -3 and end 13; both overhangs of 3 are cut,
    // leaving source 3 to 13 on destination 0 to 10.
    const int sourceLength = sourceFar - sourceNear;
    LONG start = destinationNear;
    switch (alignment)
    {
    case 0:
        break;
    case 1:
        start = destinationNear + (destinationFar - destinationNear - sourceLength) / 2;
        break;
    case 2:
        start = destinationFar - sourceLength;
        break;
    default:
        return;  // stretched across the destination
    }
    LONG end = start + sourceLength;
    if (start < destinationNear)
    {
        sourceNear += destinationNear - start;
        start = destinationNear;
    }
    if (end > destinationFar)
    {
        sourceFar -= end - destinationFar;
        end = destinationFar;
    }
    destinationNear = start;
    destinationFar = end;
}

}  // namespace

// Draws one image without the caller opening a sequence. A single blend or stretch is tried first;
// strips with a transparent colour, and failures of that attempt, go through a short sequence of
// their own.
BOOL CZUVIToolBarImages::Draw(CDC* dc, RECT rect, int index, int horizontalAlign, int verticalAlign, RECT sourceRect,
                              BYTE alpha, BOOL ignoreAlpha)
{
    if (dc == nullptr || index < 0 || index >= m_count)
        return FALSE;
    // An empty source means the whole image.
    if (IsEmptyRect(sourceRect))
        sourceRect = RECT{0, 0, m_imageSize.cx, m_imageSize.cy};
    if (IsEmptyRect(sourceRect))
        return FALSE;
    // Both rectangles may shrink here, so they are tested for emptiness afterwards.
    AlignAxis(horizontalAlign, rect.left, rect.right, sourceRect.left, sourceRect.right);
    AlignAxis(verticalAlign, rect.top, rect.bottom, sourceRect.top, sourceRect.bottom);
    if (IsEmptyRect(rect) || IsEmptyRect(sourceRect))
        return FALSE;
    if (IsSVGImage(index))
    {
        const BOOL disabled = alpha < kSVGDisabledBelow;
        m_svgImages[index]->DrawCached(dc, rect, disabled, disabled ? kSVGDisabledOpacity : 255);
        return TRUE;
    }

    if (!ZUVIGlobalData.isWin9x)
    {
        LockDrawing();
        CZUVIObjectSelector strip(*CDC::FromHandle(s_imageDc), m_strip);
        RECT cellSource = sourceRect;
        OffsetRect(&cellSource, index * m_imageSize.cx, 0);
        BOOL done = FALSE;
        // Any alpha below 255 is blended, even for a strip without alpha of its own. An opaque
        // strip with a transparent colour takes neither branch and leaves done at FALSE.
        const bool blend = HasAlphaBlend() && (alpha < 255 || m_bitsPerPixel == 32);
        if (blend)
        {
            const BYTE perPixel = !ignoreAlpha && m_bitsPerPixel == 32 ? AC_SRC_ALPHA : 0;
            done = AlphaBlend(dc->GetSafeHdc(), rect, s_imageDc, cellSource,
                              BLENDFUNCTION{AC_SRC_OVER, 0, alpha, perPixel});
        }
        else if (m_transparentColor == kNoColor)
        {
            done = StretchBlt(dc->GetSafeHdc(), rect.left, rect.top, RectWidth(rect), RectHeight(rect), s_imageDc,
                              cellSource.left, cellSource.top, RectWidth(cellSource), RectHeight(cellSource), SRCCOPY);
        }
        // The lock is released before the fallback, because PrepareDrawImage takes it again.
        UnlockDrawing();
        if (done)
            return TRUE;
    }

    CZUVIImageDrawState state;
    const BOOL buildMask = m_buildMask;
    // No mask effect is requested below, so building the mask is switched off and the caller's
    // setting put back right after preparation.
    m_buildMask = FALSE;
    const BOOL prepared = PrepareDrawImage(state, SIZE{RectWidth(rect), RectHeight(rect)});
    m_buildMask = buildMask;
    if (!prepared)
        return FALSE;
    // Read by DrawInternal, and cleared afterwards so that later sequences draw whole images.
    m_sourceRect = sourceRect;
    const BOOL drawn =
        DrawInternal(dc, rect.left, rect.top, index, FALSE, FALSE, FALSE, FALSE, FALSE, alpha, ignoreAlpha);
    m_sourceRect = RECT{};
    EndDrawImage(state);
    return drawn;
}

// --- derived strips -------------------------------------------------------------------------------

HBITMAP CZUVIToolBarImages::CopyTo32BitSection() const
{
    if (m_bitsPerPixel == 32)
        return CopyBitmap(m_strip);
    BITMAP strip{};
    if (GetObjectW(m_strip, sizeof(strip), &strip) == 0)
        return nullptr;
    // The pixel address is not asked for here; CreateDerivedImages gets it from the DIBSECTION.
    // The bitmap returned belongs to the caller.
    HBITMAP copy = CZUVIDrawManager::CreateBitmap32(SIZE{strip.bmWidth, std::abs(strip.bmHeight)}, nullptr);
    if (copy == nullptr)
        return nullptr;
    CZUVIBitmapDC from(m_strip);
    CZUVIBitmapDC to(copy);
    if (!from.IsValid() || !to.IsValid())
    {
        DeleteObject(copy);
        return nullptr;
    }
    BitBlt(to.Dc(), 0, 0, strip.bmWidth, std::abs(strip.bmHeight), from.Dc(), 0, 0, SRCCOPY);
    return copy;
}

// Rebuilds one strip derived from m_strip: kind 0 is the faded one, 1 the shadow, 2 the disabled
// one. TRUE does not promise that a strip exists, so callers test the handle.
BOOL CZUVIToolBarImages::CreateDerivedImages(int kind)
{
    if (IsAllSVG())
        return TRUE;
    const ImageLook look = CurrentImageLook();
    if (kind == 2)
    {
        if (m_disabledStrip != nullptr)
            DeleteObject(m_disabledStrip);
        m_disabledStrip = m_strip != nullptr ? CopyBitmap(m_strip) : nullptr;
        if (m_disabledStrip != nullptr)
            GrayBitmap(m_disabledStrip, m_transparentColor, look.grayLuminance);
        return TRUE;
    }
    if (kind == 1 && !look.shadowedImages)
        return FALSE;
    const bool fadingDepth = (m_bitsPerPixel >= 1 && m_bitsPerPixel <= 4) || (m_bitsPerPixel != 0 && m_fadeEveryDepth);
    if (kind == 0 && !(look.fadedInactiveImages && fadingDepth))
        return FALSE;

    // One reference lets both kinds share the code below. It is cleared after deletion, so a later
    // failure leaves no dead handle behind.
    HBITMAP& derived = kind == 0 ? m_fadedStrip : m_shadowStrip;
    if (derived != nullptr)
        DeleteObject(derived);
    derived = nullptr;
    if (m_strip == nullptr || ZUVIGlobalData.bitsPerPixel <= 8 || !ZUVIGlobalData.isWin2000OrLater)
        return TRUE;

    HBITMAP copy = CopyTo32BitSection();
    DIBSECTION section{};
    // GetObjectW fills the full structure just for a DIB section. The size check thus ensures that
    // bmBits can be used for direct pixel access.
    if (copy == nullptr || GetObjectW(copy, sizeof(section), &section) != sizeof(section))
    {
        if (copy != nullptr)
            DeleteObject(copy);
        return FALSE;
    }
    COLORREF transparent = m_bitsPerPixel == 32 && HasAlphaBlend() ? kNoColor : m_transparentColor;
    // The passes below need some colour to treat as background.
    if (transparent == kNoColor)
        transparent = ZUVIGlobalData.buttonFaceColor;
    const int width = section.dsBm.bmWidth;
    const int height = std::abs(section.dsBm.bmHeight);

    if (kind == 0)
    {
        CZUVIBitmapDC copyDc(copy);
        CZUVIDrawManager(copyDc.Cdc()).HighlightRect(RECT{0, 0, width, height}, m_fadedBrightness, transparent);
    }
    else
    {
        const COLORREF shadow = ZUVIGlobalData.bitsPerPixel > 8 ? CZUVIDrawManager::ScaleColor(look.barFaceColor, 67)
                                                                : ZUVIGlobalData.buttonShadowColor;
        // The copy into the section must be complete before its bytes are changed.
        GdiFlush();
        auto* pixel = static_cast<BYTE*>(section.dsBm.bmBits);
        for (int i = 0; i < width * height; ++i, pixel += 4)
        {
            if (m_bitsPerPixel == 32)
            {
                // Fully transparent pixels are kept as they are. Others take the shadow colour
                // scaled by their own alpha, so soft edges stay soft.
                if (pixel[3] == 0)
                    continue;
                pixel[0] = ChannelTimesAlpha(GetBValue(shadow), pixel[3]);
                pixel[1] = ChannelTimesAlpha(GetGValue(shadow), pixel[3]);
                pixel[2] = ChannelTimesAlpha(GetRValue(shadow), pixel[3]);
            }
            else if (RGB(pixel[2], pixel[1], pixel[0]) != transparent)
            {
                pixel[0] = GetBValue(shadow);
                pixel[1] = GetGValue(shadow);
                pixel[2] = GetRValue(shadow);
            }
        }
    }
    // Stored after the pixels are finished. From here on the strip belongs to this object.
    derived = copy;
    return TRUE;
}

// Recolours the strip itself and refuses a read-only one. The member is updated after success
// only, and the derived strips are reset because they were made from the old colours;
// PrepareDrawImage makes missing ones again on demand.
BOOL CZUVIToolBarImages::MapStripTo3DColors(COLORREF sourceColor, COLORREF targetColor)
{
    if (m_strip == nullptr || m_readOnly)
        return FALSE;
    HBITMAP strip = m_strip;
    if (!MapTo3DColors(strip, sourceColor, targetColor))
        return FALSE;
    m_strip = strip;
    ResetDerivedImages();
    return TRUE;
}
