// The value readers the style documents share, with the checks that keep values from a damaged
// document away from GDI and from outside the images they describe.

#include "uilib/themes/skins/ZUVIStyleValues.h"

#include "uilib/core/xml/ZUVITagManager.h"
#include "uilib/drawing/theme/ZUVIControlRenderer.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"

#include <cmath>
#include <cstdlib>

namespace
{
// The size of a strip's bitmap; empty when there is none.
CSize BitmapSize(HBITMAP hBitmap)
{
    BITMAP bitmap{};
    if (hBitmap == nullptr || ::GetObjectW(hBitmap, sizeof(bitmap), &bitmap) == 0)
        return CSize(0, 0);
    return CSize(bitmap.bmWidth, std::abs(bitmap.bmHeight));
}

BOOL IsInside(const CRect& inner, const CRect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// Fixed borders fit when none is negative and opposite ones do not overlap.
BOOL BordersFit(const CRect& borders, const CSize& size)
{
    return borders.left >= 0 && borders.top >= 0 && borders.right >= 0 && borders.bottom >= 0 &&
           borders.left + borders.right <= size.cx && borders.top + borders.bottom <= size.cy;
}

// The whole nine-part geometry lies in the image's first state and the bitmap holds that state.
BOOL RendererFitsImage(CZUVIControlRenderer& renderer)
{
    const CZUVIControlRendererParams& params = renderer.GetParams();
    const CRect& image = params.m_rectImage;
    const CSize bitmap = BitmapSize(renderer.GetImages().GetImageWell());
    const CSize size = image.Size();
    const CRect interior = params.m_rectInter;
    return !image.IsRectEmpty() && IsInside(image, CRect(CPoint(0, 0), bitmap)) &&
           BordersFit(params.m_rectCorners, size) && BordersFit(params.m_rectSides, size) &&
           interior.left <= interior.right && interior.top <= interior.bottom &&
           IsInside(interior, CRect(CPoint(0, 0), size)) && renderer.GetImageCount() > 0;
}

CString Element(LPCTSTR lpszTag, const CString& strContent)
{
    CString element;
    element.Format(L"<%s>%s</%s>", lpszTag, LPCTSTR(strContent), lpszTag);
    return element;
}

// The name of an image's copy drawn at the scale ("NAME_150"); empty for a scale that is no whole
// per cent.
CString NameForScale(LPCTSTR lpszImage, double scale)
{
    const long percent = std::lround(scale * 100);
    if (std::fabs(scale * 100 - percent) > 1e-6)
        return CString();
    CString name(lpszImage);
    name.AppendFormat(L"_%ld", percent);
    return name;
}

CSize ScaledCell(CSize cell, double scale)
{
    return CSize(int(cell.cx * scale + 0.5), int(cell.cy * scale + 0.5));
}

// The copy of the list drawn at the scale, read with the element's flags (the colour shift and the
// mirroring act on it as on the list) and the cell size the scale gives, which goes first so that
// it is the size read; FALSE when the scale has no such copy or it holds other images.
BOOL ReadDrawnForScale(LPCTSTR lpszTag, const CString& strContent, LPCTSTR lpszImage, double scale,
                       const CZUVIToolBarImages& images, CZUVIToolBarImages& drawn)
{
    const CString name = NameForScale(lpszImage, scale);
    if (name.IsEmpty())
        return FALSE;
    const CSize cell = ScaledCell(images.GetImageSize(), scale);
    CString sized;
    sized.Format(L"<SIZE>%d, %d</SIZE>%s", cell.cx, cell.cy, LPCTSTR(strContent));
    CZUVITagManager reader(Element(lpszTag, sized));
    return CZUVIStyleValues::ReadImages(reader, lpszTag, drawn, name) && drawn.GetCount() == images.GetCount();
}

// A list of glyphs in cells of the size, the whole image; left empty when it does not load or fit.
BOOL LoadGlyphs(CZUVIToolBarImages& images, CSize cell, LPCTSTR lpszImage)
{
    images.Clear();
    images.SetImageSize(cell);
    if (images.LoadEx(lpszImage) && CZUVIStyleValues::ImagesFit(images))
        return TRUE;
    images.Clear();
    return FALSE;
}

// The list resampled for the scale, which records the unscaled size and the factor in it, then given
// the pixels of the copy drawn at that scale when there is one of the same size.
BOOL EnlargeForScale(CZUVIToolBarImages& images, CZUVIToolBarImages& drawn, BOOL bDrawn, double scale)
{
    if (!images.SmoothResize(scale) || !bDrawn || CSize(images.GetImageSize()) != CSize(drawn.GetImageSize()))
        return TRUE;
    ::DeleteObject(images.DetachBitmap());
    return images.AttachBitmap(drawn.DetachBitmap());
}
}  // namespace

COLORREF CZUVIStyleValues::DrawableColor(COLORREF color)
{
    // A high byte would make GDI read the value as a palette index or a system colour.
    if (color == kNoColor || color == kColorNotSet)
        return color;
    return color & 0x00FFFFFF;
}

BOOL CZUVIStyleValues::ReadColor(CZUVITagManager& tags, LPCTSTR lpszTag, COLORREF& color)
{
    COLORREF value = color;
    if (!tags.ReadColor(lpszTag, value))
        return FALSE;
    color = DrawableColor(value);
    return TRUE;
}

void CZUVIStyleValues::RebuildBrush(CBrush& brush, COLORREF color)
{
    brush.DeleteObject();
    if (color != kNoColor && color != kColorNotSet)
        brush.CreateSolidBrush(DrawableColor(color));
}

void CZUVIStyleValues::RebuildPen(CPen& pen, COLORREF color)
{
    pen.DeleteObject();
    if (color != kNoColor && color != kColorNotSet)
        pen.CreatePen(PS_SOLID, 1, DrawableColor(color));
}

BOOL CZUVIStyleValues::ReadRenderer(CZUVITagManager& tags, LPCTSTR lpszTag, CZUVIControlRenderer& renderer,
                                    LPCTSTR lpszImage)
{
    renderer.CleanUp();
    if (!tags.ReadControlRenderer(lpszTag, renderer, lpszImage) || !RendererFitsImage(renderer))
    {
        renderer.CleanUp();
        return FALSE;
    }
    return TRUE;
}

BOOL CZUVIStyleValues::CreateRenderer(const CZUVIControlRendererParams& params, CZUVIControlRenderer& renderer)
{
    renderer.CleanUp();
    if (!renderer.Create(params) || !RendererFitsImage(renderer))
    {
        renderer.CleanUp();
        return FALSE;
    }
    return TRUE;
}

BOOL CZUVIStyleValues::ReadImages(CZUVITagManager& tags, LPCTSTR lpszTag, CZUVIToolBarImages& images, LPCTSTR lpszImage)
{
    if (!tags.ReadToolBarImages(lpszTag, images, lpszImage))
        return FALSE;
    if (!ImagesFit(images))
    {
        images.Clear();
        return FALSE;
    }
    return TRUE;
}

BOOL CZUVIStyleValues::ReadScaledImages(CZUVITagManager& tags, LPCTSTR lpszTag, CZUVIToolBarImages& images,
                                        LPCTSTR lpszImage, double scale)
{
    CString content;
    if (!tags.CutTag(lpszTag, content))
        return FALSE;
    CZUVITagManager element(Element(lpszTag, content));
    if (!ReadImages(element, lpszTag, images, lpszImage))
        return FALSE;
    if (scale == 1.0)
        return TRUE;
    CZUVIToolBarImages drawn;
    const BOOL bDrawn = scale > 1.0 && ReadDrawnForScale(lpszTag, content, lpszImage, scale, images, drawn);
    return EnlargeForScale(images, drawn, bDrawn, scale);
}

BOOL CZUVIStyleValues::LoadScaledGlyphs(CZUVIToolBarImages& images, CSize cell, LPCTSTR lpszImage, double scale)
{
    if (!LoadGlyphs(images, cell, lpszImage))
        return FALSE;
    if (scale == 1.0)
        return TRUE;
    CZUVIToolBarImages drawn;
    const CString name = NameForScale(lpszImage, scale);
    const BOOL bDrawn = scale > 1.0 && !name.IsEmpty() && LoadGlyphs(drawn, ScaledCell(cell, scale), name) &&
                        drawn.GetCount() == images.GetCount();
    return EnlargeForScale(images, drawn, bDrawn, scale);
}

BOOL CZUVIStyleValues::ImagesFit(const CZUVIToolBarImages& images)
{
    const CSize cell = images.GetImageSize();
    const CSize bitmap = BitmapSize(images.GetImageWell());
    return cell.cx > 0 && cell.cy > 0 && cell.cx <= bitmap.cx && cell.cy <= bitmap.cy && images.GetCount() > 0;
}

void CZUVIStyleValues::ReadMenuGlyphColors(CZUVITagManager& menu, COLORREF clrMenuText)
{
    COLORREF clrGlyph = clrMenuText;
    CString strColors;
    if (!menu.CutTag(L"COLORS", strColors))
    {
        ReadColor(menu, L"ImagesColor", clrGlyph);
        CZUVIMenuGlyphSet::Recolor(0, clrGlyph);
        CZUVIMenuGlyphSet::Recolor(5, clrGlyph);
        return;
    }
    CZUVITagManager tags(strColors);
    ReadColor(tags, L"Black", clrGlyph);
    CZUVIMenuGlyphSet::Recolor(0, clrGlyph);
    ReadColor(tags, L"Black2", clrGlyph);
    CZUVIMenuGlyphSet::Recolor(5, clrGlyph);
    const struct
    {
        LPCTSTR lpszTag;
        int nVariant;
    } kVariants[] = {{L"Gray", 1}, {L"LtGray", 2}, {L"White", 3}, {L"DkGray", 4}};
    for (const auto& variant : kVariants)
    {
        if (ReadColor(tags, variant.lpszTag, clrGlyph))
            CZUVIMenuGlyphSet::Recolor(variant.nVariant, clrGlyph);
    }
}
