#pragma once
// Image strips: a row of equally sized images in one bitmap (toolbar and menu images, the themes'
// images). Strips are converted to 32-bit premultiplied alpha where they carry alpha, scaled for
// the screen and recoloured for the theme. A cell may instead hold an SVG document (its cell in the
// strip stays blank): the document draws itself at whatever size is asked for and takes every
// recolouring as a change of its paints.
//
// The class also holds the process-wide state that every strip and the draw manager share: the
// blend functions bound from msimg32, the shared memory device contexts, the draw-on-glass and
// right-to-left switches, and the dithered fill.

#include "platform/mfc/Mfc.h"

#include <memory>
#include <mutex>
#include <vector>

class CZUVISVGImage;
class CZUVISVGImageList;

// What a drawing sequence of a strip displaces from the shared device contexts; owned by the caller
// between PrepareDrawImage and EndDrawImage.
struct CZUVIImageDrawState
{
    HBITMAP maskBitmap = nullptr;
    HGDIOBJ previousMaskBitmap = nullptr;
    HGDIOBJ previousImageBitmap = nullptr;
    BOOL createDisabledImage = FALSE;
};

class CZUVIToolBarImages : public CObject
{
public:
    CZUVIToolBarImages();
    ~CZUVIToolBarImages() override;

    // --- loading and adding ---
    BOOL Load(UINT resourceId, HINSTANCE instance = nullptr, BOOL add = FALSE);
    // An SVG image list resource, else a "PNG" resource, else a bitmap resource. With add, an id
    // already loaded is not added again.
    BOOL LoadEx(LPCTSTR resourceName, HINSTANCE instance = nullptr, BOOL add = FALSE);
    // ".png" files through the PNG reader, ".svg" files as SVG image lists, anything else as a
    // bitmap file. A bare file name is taken from the executable's folder.
    BOOL LoadFromFile(LPCTSTR path);
    // Appends the bitmap's images; the index of the last image, or -1.
    int AddImage(HBITMAP bitmap, BOOL takeDepth = FALSE, BOOL centre = FALSE, BOOL premultiply = TRUE);
    // Copies one image of another store; an unscaled store first takes that store's image size,
    // colours and depth.
    int AddImageFromStrip(const CZUVIToolBarImages& source, int index);
    // Copies of the list's documents in new cells; the index of the last image, or -1.
    int AddFromSVGList(const CZUVISVGImageList& list);
    // Adopts a strip into an empty store (a size of 0 keeps the image size).
    BOOL AttachBitmap(HBITMAP bitmap, SIZE imageSize = SIZE{0, 0});
    // Hands the strip to the caller, who owns it; the store is empty afterwards.
    HBITMAP DetachBitmap();
    // The whole strip becomes one image, or, when the store holds exactly one SVG document, that
    // document alone at its own size; with rebuildDerived the faded and shadow strips are built
    // again and the disabled one dropped.
    void SetSingleImage(BOOL rebuildDerived = TRUE);
    // Replaces one image of a store loaded from a file that may be written (optionally centred in
    // its cell).
    BOOL UpdateImage(int index, HBITMAP bitmap, BOOL centre = FALSE, BOOL premultiply = TRUE);
    // Clears the store and adds every image of the list as an icon (with alpha for 32-bit lists).
    BOOL CreateFromImageList(const CImageList& imageList);
    void UpdateCount();
    // The icon drawn at the image size: with alpha into a 32-bit premultiplied cell, else on the
    // button face. The new index, or -1.
    int AddIcon(HICON icon, BOOL alpha = FALSE);
    void Clear();
    // The SVG documents are deleted; their cells stay, blank.
    void ClearSVGImages();
    void ResetDerivedImages();
    // A full copy into another store (refused for a read-only one), SVG documents copied.
    BOOL CopyTo(CZUVIToolBarImages& target);
    // The other store shows this store's strip and SVG documents, and becomes read-only.
    void ShareInto(CZUVIToolBarImages& target);
    BOOL IsReadOnly() const { return m_readOnly; }
    // After a change of system colours or DPI: back to scale 1, the images loaded again from their
    // file or resources, and the remembered grey request applied again.
    void ReloadImages();

    // --- conversions ---
    BOOL ConvertTo32Bits(COLORREF transparentColor = COLORREF(-1));
    // Brings the strip up to the bitmap's depth before the bitmap joins it.
    BOOL UpgradeColorDepth(HBITMAP bitmap);
    // Premultiplies a 32-bit bitmap, leaving it alone when it already looks premultiplied and the
    // store was told to check first.
    BOOL Premultiply(HBITMAP bitmap) const { return PremultiplyBitmap(bitmap, m_checkBeforePremultiply); }
    void SetCheckBeforePremultiply(BOOL check) { m_checkBeforePremultiply = check; }
    static BOOL PremultiplyBitmap(HBITMAP bitmap, BOOL checkFirst = FALSE);
    static BOOL UnpremultiplyBitmap(HBITMAP bitmap);
    BOOL SmoothResize(double factor);
    void GrayImages(double factor = 1.0, int mode = 0);
    static BOOL GrayBitmap(HBITMAP bitmap, COLORREF transparentColor, double factor);
    void InvertImages();
    void AdjustLightness(double factor);
    void MakeLighter(double ratio = .1) { AdjustLightness(ratio + 1); }
    void MapColor(COLORREF baseColor, COLORREF toneColor, BOOL keepLightness = FALSE);
    // Every image grey by its lightness at the percentage (below 1: 130).
    void ConvertToLightGray(int percentage = 130);
    // Light pixels vanish, the others become white at their own opacity (32-bit strips).
    void MakeWhiteSilhouette();
    void Mirror();
    void MirrorVert();
    static BOOL MirrorBitmap(HBITMAP bitmap, int cellWidth);
    static BOOL MirrorBitmapVert(HBITMAP bitmap, int cellHeight);
    static HBITMAP CopyBitmap(HBITMAP bitmap);
    // Black, grey, silver and white pixels take the system's 3-D colours; with a source colour,
    // pixels of that colour take the target colour instead. Bitmaps without reachable 24-bit bits
    // are replaced by a rewritten copy (the handle is updated).
    static BOOL MapTo3DColors(HBITMAP& bitmap, COLORREF sourceColor = COLORREF(-1),
                              COLORREF targetColor = COLORREF(-1));

    // The standard 3-D colour's system colour and back; other colours stay. rgbQuadOrder: the colour
    // is a colour-table entry (blue in the low byte).
    static COLORREF MapToSysColor(COLORREF color, BOOL rgbQuadOrder = FALSE);
    static COLORREF MapFromSysColor(COLORREF color, BOOL rgbQuadOrder = FALSE);

    // Recolours the strip as a 3-D bitmap; with a source colour only that colour changes.
    BOOL MapStripTo3DColors(COLORREF sourceColor = COLORREF(-1), COLORREF targetColor = COLORREF(-1));

    // --- drawing (ZUVIToolBarImagesDraw.cpp) ---
    // A sequence: PrepareDrawImage, any number of DrawInternal, EndDrawImage. A destination size
    // below 1 means the image size.
    BOOL PrepareDrawImage(CZUVIImageDrawState& state, SIZE destinationSize = SIZE{0, 0}, BOOL fadeInactive = FALSE);
    BOOL DrawInternal(CDC* dc, int x, int y, int index, BOOL hot = FALSE, BOOL disabled = FALSE,
                      BOOL indeterminate = FALSE, BOOL shadow = FALSE, BOOL inactive = FALSE, BYTE alpha = 255,
                      BOOL ignoreAlpha = FALSE);
    void EndDrawImage(CZUVIImageDrawState& state);
    // One image into a rectangle: alignments 0 near, 1 centre, 2 far, others stretch; an empty
    // source rectangle means the whole cell.
    BOOL Draw(CDC* dc, RECT rect, int index, int horizontalAlign = 0, int verticalAlign = 0,
              RECT sourceRect = RECT{0, 0, 0, 0}, BYTE alpha = 255, BOOL ignoreAlpha = FALSE);
    // kind 0 faded, 1 shadow, 2 disabled.
    BOOL CreateDerivedImages(int kind);
    void CreateMask(int index, BOOL highlight, BOOL shadow);
    static void DrawTransparent(CDC* dc, int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                                COLORREF transparentColor, int destinationWidth = -1, int destinationHeight = -1);
    void SetFadeEveryDepth(BOOL fade) { m_fadeEveryDepth = fade; }
    // Whether bitmaps loaded later map the standard 3-D colours to the system's.
    void SetMapTo3DColors(BOOL map) { m_mapTo3DColors = map; }
    void SetBuildMask(BOOL build) { m_buildMask = build; }
    // Drawing sequences of other threads wait for each other while this is on.
    static void SetMultiThreaded(BOOL multiThreaded) { s_multiThreaded = multiThreaded; }

    // --- export ---
    // ".png" (24 bits and more) through the PNG writer, anything else as a BMP file; null saves to
    // the file the strip came from.
    BOOL Save(LPCTSTR path = nullptr);
    // A palette bitmap's colour table takes the standard 3-D colours back in place of the system's.
    static HGLOBAL BitmapToDIB(HBITMAP bitmap, DWORD compression = BI_RGB);
    static BOOL WriteDIBFile(LPCTSTR path, HGLOBAL dib);
    // The whole bitmap minus every pixel of the colour.
    static HRGN CreateRegionFromImage(HBITMAP bitmap, COLORREF color);
    // Recreates the list with the strip's images: straight alpha at 32 bits, else masked by the
    // transparent colour.
    BOOL ExportToImageList(CImageList& imageList) const;
    // Icons the caller destroys, an SVG document's rendered at the image size; null for an invalid
    // index.
    HICON ExtractIcon(int index) const;
    // Null below 32 bits.
    HICON ExtractWhiteIcon(int index) const;
    // The icon's dark pixels turned white, at 16 x 16 scaled for the DPI or at the icon's own size.
    static HICON CreateWhiteIcon(HICON icon, BOOL scaled16 = FALSE);
    // The image over the button face, as a bitmap on the clipboard; failures are told to the user.
    BOOL CopyImageToClipboard(int index);
    static BOOL IsAlphaSupported();
    BOOL IsSVGImage(int index) const;

    // --- state ---
    int GetCount() const { return m_count; }
    int GetSVGCount() const;
    SIZE GetImageSize() const { return m_imageSize; }
    // The images held are counted again at the new width.
    void SetImageSize(SIZE size);
    HBITMAP GetImageWell() const { return m_strip; }
    int GetBitsPerPixel() const { return m_bitsPerPixel; }
    COLORREF GetTransparentColor() const { return m_transparentColor; }
    void SetTransparentColor(COLORREF color) { m_transparentColor = color; }
    double GetScale() const { return m_scale; }
    BOOL IsModified() const { return m_modified; }
    // Where the images of a loaded resource begin in the strip; -1 when it was not loaded.
    int GetResourceOffset(UINT resourceId) const
    {
        int index = -1;
        return m_firstIndexById.Lookup(resourceId, index) ? index : -1;
    }

    // --- process-wide state ---
    // Binds AlphaBlend (and, but on Windows 9x, TransparentBlt) from msimg32 once per process;
    // the first strip made does it.
    static void BindBlendFunctions();
    // Deletes the shared device contexts, frees msimg32 and forgets both functions.
    static void CleanUp();
    static BOOL HasAlphaBlend();
    // FALSE when AlphaBlend is not bound or fails.
    static BOOL AlphaBlend(HDC destination, const RECT& destinationRect, HDC source, const RECT& sourceRect,
                           BLENDFUNCTION blend);

    // Set for the duration of a paint on glass: drawing goes through 32-bit bitmaps with alpha 255.
    static BOOL IsDrawOnGlass() { return s_drawOnGlass; }
    static void SetDrawOnGlass(BOOL onGlass) { s_drawOnGlass = onGlass; }
    static BOOL IsRTL() { return s_mirrorOnLoad; }
    static void SetMirrorOnLoad(BOOL mirror) { s_mirrorOnLoad = mirror; }

    // Fills with the light (checked-button) brush, a dither pattern on displays of 8 bits or fewer.
    static void FillDitheredRect(CDC* dc, const RECT& rect);

private:
    // Every image is an SVG document: the strip is blank and no pixel operation touches it.
    BOOL IsAllSVG() const { return m_count > 0 && GetSVGCount() == m_count; }
    template <class Change>
    void ChangeSVGImages(Change change);
    // Null slots up to the count, so that slots and cells stay aligned.
    void PadSVGSlots();
    // Moves the list's documents into the slots after the last image; the list keeps nulls.
    void TakeSVGImages(CZUVISVGImageList& list);
    // A transparent 32-bit strip of that many cells.
    HBITMAP CreateBlankCells(int cells) const;
    // A copy of the strip with every SVG document rendered into its cell.
    HBITMAP CopyWithSVGCells() const;
    BOOL ResampleCells(HBITMAP resized, SIZE newSize, int cells, bool column, double factor) const;
    void ReplaceStrip(HBITMAP strip);
    void DeleteStrip();
    BOOL AppendBitmap(HBITMAP bitmap, BOOL centre);
    // Copies an image into the cell that starts at left; centred, a smaller image sits on a cleared
    // cell (button face below 32 bits, transparent black at 32).
    void PlaceInCell(HDC strip, int left, HDC image, SIZE imageSize, BOOL centre) const;
    BOOL PutImageOnClipboard(int index);
    static void InitializeSharedState();
    BOOL BlendCell(HDC target, const RECT& targetRect, const RECT& sourceRect, BYTE alpha, BOOL ignoreAlpha);
    BOOL BlendOpaqueCell(HDC target, const RECT& targetRect, const RECT& sourceRect, BLENDFUNCTION blend);
    void PaintThroughMask(CDC& target, POINT at, int index, BOOL indeterminate, BOOL shadow, BOOL hot,
                          BOOL maskDisabled);
    HBITMAP CopyTo32BitSection() const;
    void DeleteWorkContext();
    static void LockDrawing();
    static void UnlockDrawing();

    SIZE m_imageSize{16, 15};
    SIZE m_unscaledSize{0, 0};
    HBITMAP m_strip = nullptr;
    HBITMAP m_fadedStrip = nullptr;
    HBITMAP m_shadowStrip = nullptr;
    HBITMAP m_disabledStrip = nullptr;
    BOOL m_loadedFromFile = FALSE;
    CString m_filePath;
    BOOL m_readOnlyFile = FALSE;
    BOOL m_modified = FALSE;
    int m_count = 0;
    std::vector<UINT> m_resourceIds;
    std::vector<HINSTANCE> m_resourceInstances;
    CMap<UINT, UINT, int, int> m_firstIndexById;
    // One slot per image, null for a bitmap image; a sharing store holds the same documents.
    std::vector<std::shared_ptr<CZUVISVGImage>> m_svgImages;
    COLORREF m_transparentColor = COLORREF(-1);
    COLORREF m_savedTransparentColor = COLORREF(-1);
    COLORREF m_shadowColor = 0;
    int m_bitsPerPixel = 0;
    BOOL m_mapTo3DColors = TRUE;
    BOOL m_keepColors = FALSE;
    double m_scale = 1.0;
    BOOL m_readOnly = FALSE;
    BOOL m_lightGray = FALSE;
    int m_lightGrayPercentage = 0;
    BOOL m_grayRequested = FALSE;
    int m_grayMode = 0;
    double m_grayFactor = 1.0;
    SIZE m_destinationSize{0, 0};
    BOOL m_stretch = FALSE;
    HDC m_workDc = nullptr;
    HBITMAP m_workBitmap = nullptr;
    HGDIOBJ m_workPreviousBitmap = nullptr;
    HBITMAP m_sequenceStrip = nullptr;
    BOOL m_fadeInSequence = FALSE;
    int m_fadedBrightness = 130;
    BOOL m_fadeEveryDepth = FALSE;
    RECT m_drawnRect{};
    RECT m_sourceRect{};
    BOOL m_buildMask = TRUE;
    BOOL m_checkBeforePremultiply = FALSE;

    using AlphaBlendFunction = BOOL(WINAPI*)(HDC, int, int, int, int, HDC, int, int, int, int, BLENDFUNCTION);
    using TransparentBltFunction = BOOL(WINAPI*)(HDC, int, int, int, int, HDC, int, int, int, int, UINT);

    static inline HMODULE s_msimg32 = nullptr;
    static inline AlphaBlendFunction s_alphaBlend = nullptr;
    static inline TransparentBltFunction s_transparentBlt = nullptr;
    static inline HDC s_imageDc = nullptr;
    static inline HDC s_maskDc = nullptr;
    static inline BOOL s_initialized = FALSE;
    static inline BOOL s_drawOnGlass = FALSE;
    static inline BOOL s_mirrorOnLoad = FALSE;
    static inline BOOL s_multiThreaded = FALSE;
    static inline std::recursive_mutex s_drawLock;
};
