#pragma once
// One SVG document as an image: read from memory, a file or an "SVG" resource, rendered through a
// graphics manager into 32-bit bitmaps with alpha (premultiplied) or onto a background colour,
// drawn through a cache of its grey and coloured pictures, and recoloured as image strips are.

#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/graphics/svg/ZUVISVGGroup.h"

#include <functional>
#include <memory>

class CDC;
class CZUVIGraphicsManager;

// What one image's render costs its back-end at least, and at most when all it draws is plain.
struct ZUVISVGSheetImageWork
{
    double least = 0.;
    double plain = 0.;
};

class CZUVISVGImage
{
public:
    CZUVISVGImage() = default;
    // The document and the monochrome flag; the manager and the cache start empty.
    CZUVISVGImage(const CZUVISVGImage& source);
    CZUVISVGImage& operator=(const CZUVISVGImage&) = delete;
    virtual ~CZUVISVGImage() = default;

    // True for a path whose extension is ".svg" in any case: the back-ends render such files.
    static BOOL IsSvgFilePath(const CString& path)
    {
        return path.GetLength() >= 4 && path.Right(4).CompareNoCase(L".svg") == 0;
    }

    // The bytes of a document in any encoding the XML DOM recognises.
    BOOL LoadFromString(const BYTE* pData, UINT nLength);
    BOOL LoadFromFile(LPCTSTR lpszPath);
    // A null module means the one the framework finds for the name and type "SVG".
    BOOL LoadFromResource(LPCTSTR lpszName, HINSTANCE hModule = nullptr);
    BOOL LoadFromResourceID(UINT nID, HINSTANCE hModule = nullptr)
    {
        return LoadFromResource(MAKEINTRESOURCE(nID), hModule);
    }
    // Resets the document and reads it from an "svg" element of a loaded DOM, from the budget of
    // the sheet it belongs to when one is given.
    BOOL ReadDocument(CZUVIXmlElement& element, ZUVISVGLimits* pSheetLimits = nullptr);

    // The largest bitmap a render makes: a document's own size must not ask for gigabytes.
    static constexpr long long kMaxRenderPixels = 4096ll * 4096ll;
    static BOOL IsRenderSizeAllowed(SIZE size)
    {
        return size.cx > 0 && size.cy > 0 && static_cast<long long>(size.cx) * size.cy <= kMaxRenderPixels;
    }

    // Background -1 gives a transparent 32-bit result, else a 24-bit one on that colour. A vertical
    // scale of 0 follows the horizontal one. The caller owns the bitmap.
    HBITMAP RenderToBitmap(SIZE size, const CZUVIPoint& offset, double scaleX, COLORREF background = COLORREF(-1),
                           double scaleY = 0.);
    HBITMAP ExportToBitmap(SIZE size, COLORREF background = COLORREF(-1), BOOL bKeepAspectRatio = TRUE,
                           BOOL bUseViewBoxScale = FALSE);
    HBITMAP ExportToBitmap(double scale, COLORREF background = COLORREF(-1), double scaleY = 0.,
                           BOOL bUseViewBoxScale = FALSE);
    // What a render of this size would cost its back-end (or GDI+, where it is cheaper than
    // Direct2D): the least, and the most an image of plain shapes draws, which a sheet keeps for it.
    ZUVISVGSheetImageWork GetSheetImageWork(SIZE size);
    // Reports, once as a render does, that the drawing was cut for its work: for an image that an
    // image sheet does not render, its share of the sheet's work being less than its least.
    void ReportDrawWorkSpent();
    // The caller destroys the icon.
    HICON ExtractIcon(SIZE size);
    HICON ExportToIcon(SIZE size) { return ExtractIcon(size); }
    // Renders only when the size changes; without bKeepCache the pictures are dropped afterwards.
    void DrawCached(CDC* pDC, const CRect& rect, BOOL bGrey = FALSE, BYTE alpha = 255, BOOL bKeepCache = TRUE,
                    BOOL bKeepAspectRatio = TRUE, BOOL bUseViewBoxScale = FALSE);

    // Each changes the document and empties the cache.
    void MapColor(COLORREF from, COLORREF to, BOOL bKeepLightness = FALSE);
    void ReplaceColor(COLORREF from, COLORREF to);
    void InvertColors();
    void GrayScale(double factor = 1.);
    void MakeLighter(double ratio = .1);
    void MakeDarker(double ratio = .1);
    // Dark paints white, light ones black, and the alpha made from the brightness: a white silhouette.
    void MakeMonochrome();
    void Mirror();
    // The names the image strips use for the same changes.
    void GrayImage(double factor = 1.) { GrayScale(factor); }
    void MakeWhiteSilhouette() { MakeMonochrome(); }
    // Above 1 lighter by the excess, below 1 darker, as a strip adjusts its pixels.
    void AdjustLightness(double factor);

    // Empties the cache and resets the document.
    void Clear();

    CZUVISVG& GetDocument() { return m_document; }
    const CZUVISVG& GetDocument() const { return m_document; }
    double GetWidth() const { return m_document.m_dblWidth; }
    double GetHeight() const { return m_document.m_dblHeight; }
    CZUVISize GetDocumentSize() const { return CZUVISize(GetWidth(), GetHeight()); }
    const CStringArray& GetMessages() const { return m_document.m_arMessages; }
    // Whether small transparent GDI+ renders are drawn by the image's own rasteriser (on at
    // start): off, every render is drawn by its manager, as the comparisons of the two need.
    static void UseOwnRaster(BOOL bUse);
    // Not owned; without one every render makes a manager of its own.
    void SetGraphicsManager(CZUVIGraphicsManager* pGM) { m_pGM = pGM; }

    int m_bClearOnLoad = 1;

private:
    // w and h of the document, in viewBox scale when asked and the document has one.
    CZUVISize GetExportSize(BOOL bUseViewBoxScale) const;
    void ReportNoSize();
    // The image's own manager, or a new default one (owned by pCreated); for a render that
    // Direct2D would have to refuse or cut and GDI+ may draw whole, a new GDI+ manager instead.
    CZUVIGraphicsManager* ChooseManager(SIZE size, double scaleX, double scaleY,
                                        std::unique_ptr<CZUVIGraphicsManager>& pCreated);
    // The colour pass of a render that draws an alpha pass after it; FALSE when it could not draw.
    BOOL DrawColourPassOfTwo(const std::function<BOOL()>& drawPass);
    // Whether a transparent render of the size is drawn by the image's own rasteriser in the
    // manager's stead: a small one for GDI+, of a document it has not found it cannot draw.
    BOOL IsOwnRasterRender(const CZUVIGraphicsManager& gm, SIZE size) const;
    // The document drawn by the own rasteriser, charged to a sheet as the two passes would be;
    // null, with nothing charged, when the document asks for what it cannot draw as asked.
    HBITMAP RenderOwnRaster(int kind, SIZE size, double scaleX, double scaleY);
    // The document drawn through the manager at the scale.
    void DrawDocument(CZUVIGraphicsManager& gm, double scaleX, double scaleY);
    // FALSE when the manager could not draw.
    BOOL DrawPass(CZUVIGraphicsManager& gm, CDC& dc, HBITMAP bitmap, const CZUVIRect& target, COLORREF background,
                  double scaleX, double scaleY);
    // The pixels of the colour and alpha passes (24 or 32 bits) joined into premultiplied 32-bit
    // pixels, which may be the colour pass's own.
    void JoinAlpha(const BYTE* pColor, const BYTE* pAlpha, BYTE* pJoined, SIZE size, int bytesPerPixel) const;

    CZUVIGraphicsManager* m_pGM = nullptr;
    CZUVISVG m_document;
    CZUVIToolBarImages m_cache;
    int m_bMonochrome = 0;
    // Set once a render found the document draws what the own rasteriser cannot.
    BOOL m_bOwnRasterRefused = FALSE;
};
