#pragma once
// The value readers every style document shares: colours kept away from GDI's palette forms, brushes
// and pens of read colours, skin renderers and image lists whose geometry is checked against the
// bitmap they draw from, and the menu glyph colours. The image names passed in are complete
// (the caller's ID prefix already applied).

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcGdi.h"

class CZUVIControlRenderer;
class CZUVIControlRendererParams;
class CZUVITagManager;
class CZUVIToolBarImages;

class CZUVIStyleValues
{
public:
    // The "not set by the style document" sentinel; the reader or the drawing code gives a default.
    static constexpr COLORREF kColorNotSet = 0xFF000000;

    // A colour as GDI may take it: sentinels as they are, any other value without its alpha byte.
    static COLORREF DrawableColor(COLORREF color);
    // Reads a colour through DrawableColor; FALSE, with the target kept, when it is missing.
    static BOOL ReadColor(CZUVITagManager& tags, LPCTSTR lpszTag, COLORREF& color);
    // A solid brush or 1-pixel pen of the colour; left empty for a sentinel.
    static void RebuildBrush(CBrush& brush, COLORREF color);
    static void RebuildPen(CPen& pen, COLORREF color);
    // A skin renderer from its element and image; left empty when the element is missing,
    // malformed or its geometry does not fit the image.
    static BOOL ReadRenderer(CZUVITagManager& tags, LPCTSTR lpszTag, CZUVIControlRenderer& renderer, LPCTSTR lpszImage);
    // A skin renderer from parameters read before; left empty when the geometry does not fit.
    static BOOL CreateRenderer(const CZUVIControlRendererParams& params, CZUVIControlRenderer& renderer);
    // An image list from its element and image; left empty when the image size does not fit the image.
    static BOOL ReadImages(CZUVITagManager& tags, LPCTSTR lpszTag, CZUVIToolBarImages& images, LPCTSTR lpszImage);
    // ReadImages, then the list enlarged by the scale (nothing at 1). The style module holds some
    // lists drawn again at the common scales, under the image's name with the scale in per cent
    // ("MENU_ITEM_PIN_150" at 144 dpi): those pixels are taken where resampling would blur; other
    // scales, or a list without such a copy, are resampled. The list's scale is the factor either way.
    static BOOL ReadScaledImages(CZUVITagManager& tags, LPCTSTR lpszTag, CZUVIToolBarImages& images, LPCTSTR lpszImage,
                                 double scale);
    // A glyph list in cells of the size, the whole image, enlarged by the scale as ReadScaledImages
    // does; left empty when it does not load or a cell does not fit the image.
    static BOOL LoadScaledGlyphs(CZUVIToolBarImages& images, CSize cell, LPCTSTR lpszImage, double scale);
    // The list's cells hold a whole image each: not of zero width or height, nor larger than the bitmap.
    static BOOL ImagesFit(const CZUVIToolBarImages& images);
    // The menu glyph colours of a MENU section, starting from the menu text colour: the COLORS
    // sub-section, or ImagesColor without it.
    static void ReadMenuGlyphColors(CZUVITagManager& menu, COLORREF clrMenuText);
};
