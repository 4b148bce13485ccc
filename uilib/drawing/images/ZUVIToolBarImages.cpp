/*
 * Keeps toolbar pictures as equal cells side by side in one bitmap strip, with a parallel list of
 * SVG slots whose documents stand in for blank cells. Loaders bring a picture to a usable depth
 * and premultiplied alpha, and then AddImage appends it or ReplaceStrip installs it. ReplaceStrip
 * keeps the cell count, the slots and the derived strips in step with the new bitmap. Colour and
 * size changes act on documents and strip alike, and drop the derived strips. The memory contexts
 * and msimg32 functions are shared by the instances. A read-only instance borrows another's strip
 * and refuses most changes.
 */
#include "uilib/drawing/images/ZUVIToolBarImages.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/images/ZUVIBitmapPixels.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/images/ZUVIPngImage.h"
#include "uilib/drawing/images/ZUVIRowWalker.h"
#include "uilib/drawing/images/ZUVIZoomKernel.h"
#include "uilib/graphics/svg/ZUVISVGImage.h"
#include "uilib/graphics/svg/ZUVISVGImageList.h"
#include "resources/uilib/uilib_res.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>

namespace
{

struct BitmapInfo
{
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
};

// False for a null or invalid handle, with info left untouched. Loaders use it as their test of
// whether anything was loaded.
bool Describe(HBITMAP bitmap, BitmapInfo& info)
{
    BITMAP plain{};
    if (bitmap == nullptr || GetObjectW(bitmap, sizeof(plain), &plain) == 0)
        return false;
    info = {plain.bmWidth, std::abs(plain.bmHeight), plain.bmBitsPixel};
    return true;
}

// Visits every pixel of a 32-bit DIB section as blue, green, red, alpha bytes.
template <class Visit>
BOOL ForEach32BitPixel(HBITMAP bitmap, Visit visit)
{
    // Only a DIB section fills the whole structure, so device bitmaps and other depths are refused
    // and no pixel is visited.
    DIBSECTION section{};
    if (bitmap == nullptr || GetObjectW(bitmap, sizeof(section), &section) != sizeof(section) ||
        section.dsBm.bmBitsPixel != 32 || section.dsBm.bmBits == nullptr)
        return FALSE;
    auto* pixel = static_cast<BYTE*>(section.dsBm.bmBits);
    // 32-bit rows have no padding, so the pixels form one unbroken run. They are visited in stored
    // order, which suits changes that do not depend on position.
    const size_t count = size_t(section.dsBm.bmWidth) * size_t(std::abs(section.dsBm.bmHeight));
    for (size_t i = 0; i < count; ++i, pixel += 4)
        visit(pixel);
    return TRUE;
}

// The one colour a brush stands for. A pattern brush (the light brush is a dither pattern on 256
// colours and fewer) has no colour of its own: one tile of it is painted, at whatever depth its
// bitmap has, and its pixels are averaged.
COLORREF BrushColor(HBRUSH brush)
{
    LOGBRUSH logBrush{};
    if (GetObjectW(brush, sizeof(logBrush), &logBrush) == 0 || logBrush.lbStyle == BS_SOLID)
        return logBrush.lbColor;
    constexpr int kTile = 8;
    void* bits = nullptr;
    HBITMAP tile = CZUVIDrawManager::CreateBitmap32(SIZE{kTile, kTile}, &bits);
    if (tile == nullptr || bits == nullptr)
        return logBrush.lbColor;
    {
        CZUVIBitmapDC selected(tile);
        const RECT whole{0, 0, kTile, kTile};
        if (selected.IsValid())
            FillRect(selected.Dc(), &whole, brush);
        // GDI may batch the fill, and the bits are read directly below, so the batch has to be
        // carried out first.
        GdiFlush();
    }
    int sums[3] = {};
    const auto* pixel = static_cast<const BYTE*>(bits);
    for (int i = 0; i < kTile * kTile; ++i, pixel += 4)
        for (int channel = 0; channel < 3; ++channel)
            sums[channel] += pixel[channel];
    DeleteObject(tile);
    // Rounded mean over the 64 pixels: a tile half white and half black sums to 8160 for a
    // channel, and (8160 + 32) / 64 = 128.
    const auto mean = [](int sum) { return BYTE((sum + kTile * kTile / 2) / (kTile * kTile)); };
    return RGB(mean(sums[2]), mean(sums[1]), mean(sums[0]));
}

// A palette bitmap shows the standard 3-D colours through its colour table alone.
void MapColorTableToSysColors(HBITMAP bitmap)
{
    CZUVIBitmapDC selected(bitmap);
    if (!selected.IsValid())
        return;
    RGBQUAD table[256];
    const UINT count = GetDIBColorTable(selected.Dc(), 0, 256, table);
    for (UINT i = 0; i < count; ++i)
    {
        COLORREF entry = 0;
        // Both types are four bytes, but an RGBQUAD has blue in the low byte where a COLORREF has
        // red. TRUE in the call below tells the lookup about that order, and the mask drops the
        // reserved byte, which would spoil the comparison.
        std::memcpy(&entry, &table[i], sizeof(RGBQUAD));
        entry = CZUVIToolBarImages::MapToSysColor(entry & 0xFFFFFF, TRUE);
        std::memcpy(&table[i], &entry, sizeof(RGBQUAD));
    }
    SetDIBColorTable(selected.Dc(), 0, count, table);
}

// The bitmap that holds every resized cell, or 0 x 0 when its sides would pass an int or its bytes
// an int offset (the row walker addresses rows with int offsets).
SIZE ResizedStripSize(SIZE cell, int cells, bool column)
{
    const long long width = column ? cell.cx : static_cast<long long>(cell.cx) * cells;
    const long long height = column ? static_cast<long long>(cell.cy) * cells : cell.cy;
    // The sides are checked first, so their product fits a long long. At four bytes a pixel the
    // limit is 536,870,911 pixels: 20,000 cells of 48 x 48 make 46,080,000 and pass.
    if (width > INT_MAX || height > INT_MAX || width * height > INT_MAX / 4)
        return SIZE{0, 0};
    return SIZE{LONG(width), LONG(height)};
}

}  // namespace

CZUVIToolBarImages::CZUVIToolBarImages()
{
    InitializeSharedState();
    m_shadowColor = ZUVIGlobalData.buttonShadowColor;
}

// A read-only instance borrowed its strip from another, which is the one to delete it.
CZUVIToolBarImages::~CZUVIToolBarImages()
{
    if (!m_readOnly)
        Clear();
}

// Run by every constructor, but just the first one, or the first after CleanUp, does the work. The
// flag is set last, once both contexts exist.
void CZUVIToolBarImages::InitializeSharedState()
{
    if (s_initialized)
        return;
    HDC screen = GetDC(nullptr);
    s_imageDc = CreateCompatibleDC(screen);
    s_maskDc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    if (s_imageDc == nullptr || s_maskDc == nullptr)
        AfxThrowResourceException();
    BindBlendFunctions();
    s_initialized = TRUE;
}

void CZUVIToolBarImages::BindBlendFunctions()
{
    if (s_msimg32 != nullptr)
        return;
    s_msimg32 = LoadLibraryW(L"msimg32.dll");
    // The function pointers stay null without the library. AlphaBlend then returns FALSE, and
    // callers can ask HasAlphaBlend beforehand.
    if (s_msimg32 == nullptr)
        return;
    s_alphaBlend = reinterpret_cast<AlphaBlendFunction>(GetProcAddress(s_msimg32, "AlphaBlend"));
    if (!ZUVIGlobalData.isWin9x)
        s_transparentBlt = reinterpret_cast<TransparentBltFunction>(GetProcAddress(s_msimg32, "TransparentBlt"));
}

// The function pointers are cleared along with the library, as they point into it. Resetting
// s_initialized lets an instance constructed later build the shared state again.
void CZUVIToolBarImages::CleanUp()
{
    for (HDC* dc : {&s_imageDc, &s_maskDc})
    {
        if (*dc != nullptr)
            DeleteDC(*dc);
        *dc = nullptr;
    }
    if (s_msimg32 != nullptr)
        FreeLibrary(s_msimg32);
    s_msimg32 = nullptr;
    s_alphaBlend = nullptr;
    s_transparentBlt = nullptr;
    s_initialized = FALSE;
}

BOOL CZUVIToolBarImages::HasAlphaBlend()
{
    return s_alphaBlend != nullptr;
}

BOOL CZUVIToolBarImages::AlphaBlend(HDC destination, const RECT& destinationRect, HDC source, const RECT& sourceRect,
                                    BLENDFUNCTION blend)
{
    if (s_alphaBlend == nullptr)
        return FALSE;
    return s_alphaBlend(destination, destinationRect.left, destinationRect.top,
                        destinationRect.right - destinationRect.left, destinationRect.bottom - destinationRect.top,
                        source, sourceRect.left, sourceRect.top, sourceRect.right - sourceRect.left,
                        sourceRect.bottom - sourceRect.top, blend);
}

void CZUVIToolBarImages::FillDitheredRect(CDC* dc, const RECT& rect)
{
    if (IsDrawOnGlass())
    {
        // GDI brush fills do not set a usable alpha, which glass needs, so the dither is replaced
        // there by its average colour, painted through the draw manager.
        const COLORREF color = BrushColor(static_cast<HBRUSH>(ZUVIGlobalData.lightBrush.GetSafeHandle()));
        CZUVIDrawManager(*dc).DrawRect(rect, color, kNoColor);
        return;
    }
    FillRect(dc->GetSafeHdc(), &rect, static_cast<HBRUSH>(ZUVIGlobalData.lightBrush.GetSafeHandle()));
}

// --- strip bookkeeping ----------------------------------------------------------------------------

void CZUVIToolBarImages::UpdateCount()
{
    BitmapInfo info;
    // Whole cells only: a strip 170 wide with cells of 16 counts 10. The test of the cell width
    // also guards the division.
    m_count = (m_imageSize.cx > 0 && Describe(m_strip, info)) ? info.width / m_imageSize.cx : 0;
}

// The same strip is cut into different cells after this, so the count is taken anew and the slots
// follow it. The pixels are not touched; SmoothResize is the method that scales them.
void CZUVIToolBarImages::SetImageSize(SIZE size)
{
    m_imageSize = size;
    UpdateCount();
    PadSVGSlots();
}

// These strips are made from m_strip. A change to its pixels has to end here, or they would go on
// showing the old picture.
void CZUVIToolBarImages::ResetDerivedImages()
{
    for (HBITMAP* strip : {&m_fadedStrip, &m_shadowStrip, &m_disabledStrip})
    {
        if (*strip != nullptr)
            DeleteObject(*strip);
        *strip = nullptr;
    }
}

void CZUVIToolBarImages::DeleteStrip()
{
    if (m_strip != nullptr)
        DeleteObject(m_strip);
    m_strip = nullptr;
}

void CZUVIToolBarImages::ReplaceStrip(HBITMAP strip)
{
    // A shared strip belongs to the store that shared it.
    if (strip != m_strip && !m_readOnly)
        DeleteStrip();
    // The instance owns the new bitmap from here on. The count must be updated before the slots
    // are padded, as their number comes from it. Passing the current strip again is allowed and
    // keeps it.
    m_strip = strip;
    UpdateCount();
    PadSVGSlots();
    ResetDerivedImages();
}

// --- SVG slots ------------------------------------------------------------------------------------

int CZUVIToolBarImages::GetSVGCount() const
{
    return int(
        std::count_if(m_svgImages.begin(), m_svgImages.end(), [](const auto& image) { return image != nullptr; }));
}

BOOL CZUVIToolBarImages::IsSVGImage(int index) const
{
    // Both limits are needed: there can be fewer slots than cells before padding, and more while a
    // load has appended its documents but not yet its cells.
    return index >= 0 && index < m_count && size_t(index) < m_svgImages.size() && m_svgImages[index] != nullptr;
}

template <class Change>
void CZUVIToolBarImages::ChangeSVGImages(Change change)
{
    for (const std::shared_ptr<CZUVISVGImage>& image : m_svgImages)
        if (image != nullptr)
            change(*image);
}

void CZUVIToolBarImages::PadSVGSlots()
{
    // Grows only. Slots beyond the count are the documents of a load in progress, which cuts them
    // off itself if it fails.
    if (m_svgImages.size() < size_t(m_count))
        m_svgImages.resize(m_count);
}

void CZUVIToolBarImages::TakeSVGImages(CZUVISVGImageList& list)
{
    // Empty slots are added for the existing cells first, so the documents line up with the cells
    // about to be appended: with 5 cells and 3 documents they land in slots 5 to 7.
    PadSVGSlots();
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
    {
        // The slot takes the document over, and clearing the list entry makes the list let go of
        // it.
        m_svgImages.emplace_back(list[i]);
        list[i] = nullptr;
    }
}

HBITMAP CZUVIToolBarImages::CreateBlankCells(int cells) const
{
    // A new DIB section is all zero: transparent black.
    return CZUVIDrawManager::CreateBitmap32(SIZE{cells * m_imageSize.cx, m_imageSize.cy}, nullptr);
}

HBITMAP CZUVIToolBarImages::CopyWithSVGCells() const
{
    HBITMAP copy = CopyBitmap(m_strip);
    if (copy == nullptr)
        return nullptr;
    CZUVIBitmapDC cells(copy);
    // The cells share their draw work as an image sheet's do.
    CZUVISVGSheetWork drawWork;
    // A first pass registers the work of all the documents, so that the second pass can share it
    // between the cells while rendering.
    for (int index = 0; index < m_count; ++index)
        if (IsSVGImage(index))
            drawWork.Keep(m_svgImages[index]->GetSheetImageWork(m_imageSize));
    for (int index = 0; index < m_count; ++index)
    {
        if (!IsSVGImage(index))
            continue;
        CZUVISVGImage& image = *m_svgImages[index];
        HBITMAP picture =
            drawWork.Render(image, [&] { return image.ExportToBitmap(m_imageSize, kNoColor, TRUE, FALSE); });
        // A document that cannot be drawn leaves its cell as it is in the copied strip; the others
        // are still drawn.
        if (picture == nullptr)
            continue;
        {
            CZUVIBitmapDC rendered(picture);
            BitBlt(cells.Dc(), index * m_imageSize.cx, 0, m_imageSize.cx, m_imageSize.cy, rendered.Dc(), 0, 0, SRCCOPY);
        }
        // Deleted after the block above has ended, since GDI does not delete a bitmap that is
        // selected into a context.
        DeleteObject(picture);
    }
    // Callers go on to read or change the copy's bits directly, so pending blits must be finished.
    GdiFlush();
    return copy;
}

void CZUVIToolBarImages::ClearSVGImages()
{
    if (m_readOnly)
        return;
    // One empty slot stays for each cell, so slot numbers go on matching cell numbers.
    m_svgImages.assign(m_count, nullptr);
}

// Forgets the pictures and where they came from. Settings such as the transparent colour, the
// colour mapping and the requested greying are kept for the next load.
void CZUVIToolBarImages::Clear()
{
    if (m_readOnly)
        return;
    DeleteStrip();
    ResetDerivedImages();
    m_resourceIds.clear();
    m_resourceInstances.clear();
    m_firstIndexById.RemoveAll();
    m_filePath.Empty();
    m_count = 0;
    m_bitsPerPixel = 0;
    m_modified = FALSE;
    m_loadedFromFile = FALSE;
    m_lightGray = FALSE;
    m_lightGrayPercentage = 0;
    m_svgImages.clear();
    // The next pictures arrive at their own size, so the cell goes back to it: cells of 16 scaled
    // by 1.5 to 24 become 16 again. At scale 1 the cell size is kept.
    if (m_scale != 1.0)
    {
        m_imageSize = m_unscaledSize;
        m_unscaledSize = SIZE{0, 0};
        m_scale = 1.0;
    }
}

// --- loading --------------------------------------------------------------------------------------

BOOL CZUVIToolBarImages::Load(UINT resourceId, HINSTANCE instance, BOOL add)
{
    return LoadEx(MAKEINTRESOURCE(resourceId), instance, add);
}

// Tries the resource as SVG, then as PNG, then as an ordinary bitmap. Without add the old contents
// are cleared before anything is loaded, so a failure leaves the instance empty. With add the new
// cells go behind the existing ones.
BOOL CZUVIToolBarImages::LoadEx(LPCTSTR resourceName, HINSTANCE instance, BOOL add)
{
    if (resourceName == nullptr || m_readOnly)
        return FALSE;
    const bool numeric = IS_INTRESOURCE(resourceName);
    const UINT id = numeric ? UINT(reinterpret_cast<ULONG_PTR>(resourceName)) : 0;
    if (!add)
    {
        Clear();
    }
    else if (numeric && std::find(m_resourceIds.begin(), m_resourceIds.end(), id) != m_resourceIds.end())
    {
        // An id loaded earlier is not appended twice and counts as success, so its first index
        // stays valid.
        return TRUE;
    }

    const int firstIndex = add ? m_count : 0;
    HBITMAP loaded = nullptr;
    CZUVIPngImage png;
    CZUVISVGImageList svgImages;
    if (svgImages.LoadFromResource(resourceName, instance))
    {
        // The documents need cells to stand in, so a blank strip of the same number of cells goes
        // through the normal path. The documents are already in their slots when the strip is
        // installed or appended.
        loaded = CreateBlankCells(int(svgImages.GetSize()));
        if (loaded != nullptr)
            TakeSVGImages(svgImages);
    }
    else if (png.LoadFromResource(resourceName, instance))
    {
        loaded = static_cast<HBITMAP>(png.Detach());
    }
    else
    {
        HINSTANCE module = instance != nullptr ? instance : AfxFindResourceHandle(resourceName, RT_BITMAP);
        loaded = static_cast<HBITMAP>(LoadImageW(module, resourceName, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        if (m_mapTo3DColors && !ZUVIGlobalData.isHighContrastBlack)
            MapColorTableToSysColors(loaded);
    }
    BitmapInfo info;
    // A picture deeper than the existing strip raises the strip's depth first; otherwise appending
    // it would lose colours or alpha.
    if (!Describe(loaded, info) || (m_strip != nullptr && !UpgradeColorDepth(loaded)))
    {
        if (loaded != nullptr)
            DeleteObject(loaded);
        // Drops the documents that TakeSVGImages appended for cells that will not come.
        m_svgImages.resize(std::min(m_svgImages.size(), size_t(m_count)));
        return FALSE;
    }
    // 32-bit strips hold premultiplied alpha throughout. Shallower pictures may have their
    // standard 3-D colours replaced by the system's instead, unless the colours are to be kept.
    if (info.bitsPerPixel > 31)
        Premultiply(loaded);
    else if (!m_keepColors && ((info.bitsPerPixel > 8 && m_mapTo3DColors) || ZUVIGlobalData.isHighContrastBlack))
        MapTo3DColors(loaded);
    m_bitsPerPixel = std::max(m_bitsPerPixel, info.bitsPerPixel);

    if (add)
    {
        // The depth and the alpha have been dealt with above, so AddImage is told to leave both
        // alone.
        const int last = AddImage(loaded, FALSE, FALSE, FALSE);
        // AddImage copied the pixels, so the loaded bitmap is still ours to delete. In the other
        // branch ReplaceStrip takes the handle itself.
        DeleteObject(loaded);
        if (last < 0)
        {
            m_svgImages.resize(firstIndex);
            return FALSE;
        }
    }
    else
    {
        ReplaceStrip(loaded);
    }
    // Ids are recorded together with their module, in load order, so that ReloadImages can repeat
    // the loads. A resource given by a string name leaves no such record.
    if (numeric)
    {
        m_firstIndexById.SetAt(id, firstIndex);
        m_resourceIds.push_back(id);
        m_resourceInstances.push_back(instance);
    }
    return TRUE;
}

BOOL CZUVIToolBarImages::LoadFromFile(LPCTSTR path)
{
    if (m_readOnly)
        return FALSE;
    Clear();
    if (path == nullptr)
        return FALSE;
    CString fullPath(path);
    // A bare name is looked for beside the program: with C:\App\tool.exe running, bar.png becomes
    // C:\App\bar.png. A path with a separator or a drive is used as given.
    if (fullPath.FindOneOf(_T("\\/:")) < 0)
    {
        TCHAR module[MAX_PATH] = {};
        GetModuleFileName(nullptr, module, MAX_PATH);
        CString folder(module);
        fullPath = folder.Left(folder.ReverseFind(_T('\\')) + 1) + fullPath;
    }

    HBITMAP loaded = nullptr;
    if (fullPath.Right(4).CompareNoCase(_T(".png")) == 0)
    {
        CZUVIPngImage png;
        if (png.LoadFromFile(fullPath))
            loaded = static_cast<HBITMAP>(png.Detach());
    }
    else if (fullPath.Right(4).CompareNoCase(_T(".svg")) == 0)
    {
        CZUVISVGImageList svgImages;
        // The blank strip sets the number of cells. Its documents are taken over only if that
        // strip could be created.
        if (svgImages.LoadFromFile(fullPath))
            loaded = CreateBlankCells(int(svgImages.GetSize()));
        if (loaded != nullptr)
            TakeSVGImages(svgImages);
    }
    else
    {
        loaded = static_cast<HBITMAP>(
            LoadImageW(nullptr, fullPath, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
        if (m_mapTo3DColors)
            MapColorTableToSysColors(loaded);
    }
    BitmapInfo info;
    if (!Describe(loaded, info))
    {
        if (loaded != nullptr)
            DeleteObject(loaded);
        m_svgImages.clear();
        return FALSE;
    }
    m_loadedFromFile = TRUE;
    m_filePath = fullPath;
    const DWORD attributes = GetFileAttributes(fullPath);
    // Remembered so that UpdateImage refuses to edit pictures whose file cannot be written.
    m_readOnlyFile = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    m_bitsPerPixel = info.bitsPerPixel;
    if (info.bitsPerPixel == 32)
        Premultiply(loaded);
    else if (info.bitsPerPixel > 8 && m_mapTo3DColors)
        MapTo3DColors(loaded);
    ReplaceStrip(loaded);
    return TRUE;
}

// Appends a picture of one or more cells and returns the index of the last cell, or -1. The bitmap
// stays the caller's to delete: the steps below work on a copy where they must change its shape.
int CZUVIToolBarImages::AddImage(HBITMAP bitmap, BOOL takeDepth, BOOL centre, BOOL premultiply)
{
    BitmapInfo info;
    if (m_readOnly || !Describe(bitmap, info))
        return -1;
    HBITMAP source = bitmap;
    if (s_mirrorOnLoad)
    {
        // Mirrored on a copy, so that the caller's bitmap keeps its direction.
        source = CopyBitmap(bitmap);
        if (source == nullptr)
            return -1;
        MirrorBitmap(source, m_imageSize.cx);
    }
    // A strip scaled from 16 to 24 rows takes a 24-row picture as it is, while a 16-row one is
    // scaled by a temporary instance first.
    if (m_scale != 1.0 && info.height != m_imageSize.cy)
    {
        // Images of the unscaled size are brought to the strip's scale first.
        CZUVIToolBarImages scaler;
        scaler.SetImageSize(m_unscaledSize);
        HBITMAP copy = source != bitmap ? source : CopyBitmap(bitmap);
        if (copy == nullptr || !scaler.AttachBitmap(copy) || !scaler.SmoothResize(m_scale))
        {
            // Once attached, the copy belongs to the scaler, whose destructor deletes it. It is
            // deleted here only if attaching failed.
            if (copy != nullptr && scaler.GetImageWell() != copy)
                DeleteObject(copy);
            return -1;
        }
        // Detaching takes the scaled strip out before the scaler's destructor would delete it.
        source = scaler.DetachBitmap();
    }
    if (takeDepth)
    {
        m_bitsPerPixel = info.bitsPerPixel;
        // This changes the pixels in place, which are the caller's own if neither mirroring nor
        // scaling made a copy.
        if (info.bitsPerPixel >= 32 && premultiply)
            PremultiplyBitmap(source);
    }
    const BOOL appended = AppendBitmap(source, centre);
    if (source != bitmap)
        DeleteObject(source);
    if (!appended)
        return -1;
    m_modified = TRUE;
    return m_count - 1;
}

BOOL CZUVIToolBarImages::AppendBitmap(HBITMAP bitmap, BOOL centre)
{
    BitmapInfo added;
    BitmapInfo old;
    Describe(bitmap, added);
    const bool hasStrip = Describe(m_strip, old);
    // A centred picture gets exactly one cell, while an uncentred one adds its whole width and so
    // may bring several cells. An existing strip also keeps its height.
    const int addedWidth = centre ? m_imageSize.cx : added.width;
    const int height = hasStrip ? old.height : (centre ? m_imageSize.cy : added.height);

    // The new strip has the format of the old one (or of the first image): a DIB section selected
    // into a memory context gives a compatible DIB section.
    // A bitmap can be selected into one context at a time: the first image is its own model.
    CZUVIBitmapDC incoming(bitmap);
    CZUVIBitmapDC model(hasStrip ? m_strip : nullptr);
    HDC modelDc = hasStrip ? model.Dc() : incoming.Dc();
    if (!incoming.IsValid() || (hasStrip && !model.IsValid()))
        return FALSE;
    HBITMAP strip = CreateCompatibleBitmap(modelDc, (hasStrip ? old.width : 0) + addedWidth, height);
    if (strip == nullptr)
        return FALSE;
    {
        CZUVIBitmapDC target(strip);
        if (!target.IsValid())
        {
            DeleteObject(strip);
            return FALSE;
        }
        if (hasStrip)
            BitBlt(target.Dc(), 0, 0, old.width, old.height, model.Dc(), 0, 0, SRCCOPY);
        // The new cells start where the old strip ended. Without a strip they start at 0.
        PlaceInCell(target.Dc(), hasStrip ? old.width : 0, incoming.Dc(), SIZE{added.width, added.height}, centre);
    }
    ReplaceStrip(strip);
    return TRUE;
}

void CZUVIToolBarImages::PlaceInCell(HDC strip, int left, HDC image, SIZE imageSize, BOOL centre) const
{
    // Draws at the cell's top left corner, or in its middle when centring is asked for and the
    // picture is smaller than the cell in either direction.
    int x = left;
    int y = 0;
    if (centre && (imageSize.cx < m_imageSize.cx || imageSize.cy < m_imageSize.cy))
    {
        const RECT cell{left, 0, left + m_imageSize.cx, m_imageSize.cy};
        // The margin around a centred picture would otherwise keep whatever the bitmap held. It
        // becomes button face colour in an opaque strip and zero, which is transparent, in a
        // 32-bit one.
        if (m_bitsPerPixel < 32)
            FillRect(strip, &cell, static_cast<HBRUSH>(ZUVIGlobalData.buttonFaceBrush.GetSafeHandle()));
        else
            PatBlt(strip, cell.left, cell.top, m_imageSize.cx, m_imageSize.cy, BLACKNESS);
        // Half the spare space goes on either side: 16 in a cell of 24 starts at 4.
        x += (m_imageSize.cx - imageSize.cx) / 2;
        y = (m_imageSize.cy - imageSize.cy) / 2;
    }
    BitBlt(strip, x, y, imageSize.cx, imageSize.cy, image, 0, 0, SRCCOPY);
}

// Replaces one cell of a strip loaded from a writable file; other strips are refused.
// Premultiplying changes the caller's bitmap in place. The result stays in memory, marked as
// modified, until Save writes it.
BOOL CZUVIToolBarImages::UpdateImage(int index, HBITMAP bitmap, BOOL centre, BOOL premultiply)
{
    BitmapInfo info;
    if (!m_loadedFromFile || m_readOnlyFile || m_readOnly || index < 0 || index >= m_count || !Describe(bitmap, info))
        return FALSE;
    if (premultiply && info.bitsPerPixel >= 32)
        PremultiplyBitmap(bitmap);
    {
        CZUVIBitmapDC image(bitmap);
        CZUVIBitmapDC strip(m_strip);
        if (!image.IsValid() || !strip.IsValid())
            return FALSE;
        // The cell keeps its size: a larger image is cut at its right and bottom.
        const SIZE copied{std::min<LONG>(info.width, m_imageSize.cx), std::min<LONG>(info.height, m_imageSize.cy)};
        PlaceInCell(strip.Dc(), index * m_imageSize.cx, image.Dc(), copied, centre);
    }
    m_modified = TRUE;
    ResetDerivedImages();
    return TRUE;
}

BOOL CZUVIToolBarImages::CreateFromImageList(const CImageList& imageList)
{
    if (m_readOnly)
        return FALSE;
    Clear();
    HIMAGELIST list = imageList.GetSafeHandle();
    IMAGEINFO first{};
    if (list == nullptr || ImageList_GetImageCount(list) <= 0 || !ImageList_GetImageInfo(list, 0, &first))
        return FALSE;
    // The first image sets the cell size and its bitmap the depth. The images then travel one by
    // one as icons, which carry the transparency along.
    m_imageSize = SIZE{first.rcImage.right - first.rcImage.left, first.rcImage.bottom - first.rcImage.top};
    BitmapInfo listBitmap;
    Describe(first.hbmImage, listBitmap);
    m_bitsPerPixel = listBitmap.bitsPerPixel;
    const int count = ImageList_GetImageCount(list);
    for (int i = 0; i < count; ++i)
    {
        HICON icon = ImageList_GetIcon(list, i, ILD_NORMAL);
        const int added = AddIcon(icon, listBitmap.bitsPerPixel == 32);
        if (icon != nullptr)
            DestroyIcon(icon);
        // Stops at the first image that fails. The cells added so far remain, so a FALSE result
        // does not mean an empty instance.
        if (added < 0)
            return FALSE;
    }
    return TRUE;
}

int CZUVIToolBarImages::AddIcon(HICON icon, BOOL alpha)
{
    if (icon == nullptr || m_readOnly)
        return -1;
    // On a scaled strip the icon is drawn at the original size, and AddImage then scales it like
    // any other picture of that size.
    const SIZE size = m_scale != 1.0 ? m_unscaledSize : m_imageSize;
    HBITMAP bitmap = nullptr;
    if (alpha)
    {
        bitmap = CZUVIDrawManager::CreateBitmap32(size, nullptr);
    }
    else
    {
        HDC screen = GetDC(nullptr);
        bitmap = CreateCompatibleBitmap(screen, size.cx, size.cy);
        ReleaseDC(nullptr, screen);
    }
    if (bitmap == nullptr)
        return -1;
    {
        CZUVIBitmapDC cell(bitmap);
        if (!cell.IsValid())
        {
            DeleteObject(bitmap);
            return -1;
        }
        if (!alpha)
        {
            const RECT all{0, 0, size.cx, size.cy};
            // Without alpha the see-through parts of the icon show this background, so it must be
            // painted before the icon.
            FillRect(cell.Dc(), &all, static_cast<HBRUSH>(ZUVIGlobalData.buttonFaceBrush.GetSafeHandle()));
        }
        DrawStateW(cell.Dc(), nullptr, nullptr, LPARAM(icon), 0, 0, 0, size.cx, size.cy, DST_ICON);
    }
    if (alpha)
    {
        m_bitsPerPixel = 32;
        // Checked first, as drawing the icon may have left the colours multiplied by alpha
        // already; a second multiplication would darken them.
        PremultiplyBitmap(bitmap, TRUE);
    }
    // Depth and alpha are settled above, so the flags are off here.
    const int index = AddImage(bitmap, FALSE, FALSE, FALSE);
    DeleteObject(bitmap);
    return index;
}

int CZUVIToolBarImages::AddImageFromStrip(const CZUVIToolBarImages& source, int index)
{
    if (m_readOnly || index < 0 || index >= source.m_count || source.m_strip == nullptr)
        return -1;
    // An unscaled target takes over the source's cell size, colours and depth, which affects the
    // cells it already has. A scaled one keeps its own, and AddImage fits the new cell to them.
    if (m_scale == 1.0)
    {
        m_imageSize = source.m_imageSize;
        m_transparentColor = source.m_transparentColor;
        m_shadowColor = source.m_shadowColor;
        m_bitsPerPixel = source.m_bitsPerPixel;
    }
    const SIZE cell = source.m_imageSize;
    HBITMAP copy = nullptr;
    {
        CZUVIBitmapDC from(source.m_strip);
        if (!from.IsValid())
            return -1;
        // The cell copy has the source's depth, so that 32-bit pixels keep their alpha byte in the
        // blit.
        copy = source.m_bitsPerPixel >= 24
                   ? (source.m_bitsPerPixel == 32 ? CZUVIDrawManager::CreateBitmap32(cell, nullptr)
                                                  : CZUVIDrawManager::CreateBitmap24(cell, nullptr))
                   : CreateCompatibleBitmap(from.Dc(), cell.cx, cell.cy);
        if (copy == nullptr)
            return -1;
        CZUVIBitmapDC to(copy);
        BitBlt(to.Dc(), 0, 0, cell.cx, cell.cy, from.Dc(), index * cell.cx, 0, SRCCOPY);
    }
    const int added = AddImage(copy, FALSE, FALSE, FALSE);
    DeleteObject(copy);
    // The cell copied above is blank for a document, so the document is needed as well. It is a
    // copy of its own: recolouring it here leaves the source alone.
    if (added >= 0 && source.IsSVGImage(index))
        m_svgImages[added] = std::make_shared<CZUVISVGImage>(*source.m_svgImages[index]);
    return added;
}

int CZUVIToolBarImages::AddFromSVGList(const CZUVISVGImageList& list)
{
    if (m_readOnly || list.IsEmpty())
        return -1;
    HBITMAP blank = CreateBlankCells(int(list.GetSize()));
    if (blank == nullptr)
        return -1;
    const int first = m_count;
    // An empty strip takes the blank cells at once, while an existing one is first raised to 32
    // bits. Taking the depth over makes an empty instance a 32-bit one.
    const int last = m_strip == nullptr || UpgradeColorDepth(blank) ? AddImage(blank, TRUE, FALSE, FALSE) : -1;
    DeleteObject(blank);
    if (last < 0)
        return -1;
    // The slots exist by now, as appending the cells padded them. The list is const, so its
    // documents are copied and not taken over as TakeSVGImages does.
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (list[i] != nullptr)
            m_svgImages[first + i] = std::make_shared<CZUVISVGImage>(*list[i]);
    return last;
}

// Takes ownership of the bitmap on success. After FALSE it is still the caller's, which AddImage
// relies on. An instance that already has a strip refuses.
BOOL CZUVIToolBarImages::AttachBitmap(HBITMAP bitmap, SIZE imageSize)
{
    BitmapInfo info;
    if (m_readOnly || m_strip != nullptr || !Describe(bitmap, info))
        return FALSE;
    m_bitsPerPixel = info.bitsPerPixel;
    if (imageSize.cx > 0 && imageSize.cy > 0)
        m_imageSize = imageSize;
    ReplaceStrip(bitmap);
    return TRUE;
}

HBITMAP CZUVIToolBarImages::DetachBitmap()
{
    // The handle is passed to the caller and the member cleared without deletion. The cell size
    // stays as it was.
    HBITMAP strip = m_strip;
    m_strip = nullptr;
    m_count = 0;
    ResetDerivedImages();
    return strip;
}

void CZUVIToolBarImages::SetSingleImage(BOOL rebuildDerived)
{
    // Exactly one document: it becomes the whole contents at its own size, rounded to whole
    // pixels, so 15.6 becomes 16. Other contents are treated as one bitmap cell as large as the
    // strip.
    if (GetSVGCount() == 1)
    {
        // Held by its own pointer, because assigning the slots below releases the one it is found
        // in.
        const std::shared_ptr<CZUVISVGImage> document =
            *std::find_if(m_svgImages.begin(), m_svgImages.end(), [](const auto& image) { return image != nullptr; });
        const SIZE size{LONG(document->GetWidth() + .5), LONG(document->GetHeight() + .5)};
        HBITMAP blank = size.cx < 1 || size.cy < 1 ? nullptr : CZUVIDrawManager::CreateBitmap32(size, nullptr);
        if (blank == nullptr)
            return;
        // The size must be set before ReplaceStrip, which counts the cells from it: one cell as
        // wide as the strip gives a count of 1.
        m_imageSize = size;
        m_svgImages.assign(1, document);
        ReplaceStrip(blank);
        m_bitsPerPixel = 32;
    }
    else
    {
        BitmapInfo info;
        if (!Describe(m_strip, info))
            return;
        m_imageSize = SIZE{info.width, info.height};
        m_count = 1;
        m_svgImages.assign(1, nullptr);
    }
    if (!rebuildDerived)
        return;
    CreateDerivedImages(0);
    CreateDerivedImages(1);
    if (m_disabledStrip != nullptr)
        DeleteObject(m_disabledStrip);
    m_disabledStrip = nullptr;
}

// --- conversions ----------------------------------------------------------------------------------

BOOL CZUVIToolBarImages::PremultiplyBitmap(HBITMAP bitmap, BOOL checkFirst)
{
    if (checkFirst)
    {
        // Pixels count as premultiplied when no colour exceeds its alpha. A single pixel that
        // breaks this sends the whole bitmap through the multiplication.
        bool premultiplied = true;
        if (!ForEach32BitPixel(bitmap, [&](BYTE* p)
                               { premultiplied = premultiplied && p[3] >= p[0] && p[3] >= p[1] && p[3] >= p[2]; }))
            return FALSE;
        if (premultiplied)
            return TRUE;
    }
    return ForEach32BitPixel(bitmap,
                             [](BYTE* p)
                             {
                                 // Rounded product: 200 at alpha 128 gives (25600 + 127) / 255 =
                                 // 100. The result is kept at or below alpha, as premultiplied
                                 // pixels require.
                                 for (int c = 0; c < 3; ++c)
                                     p[c] = BYTE(std::min<int>(p[3], (p[c] * p[3] + 127) / 255));
                             });
}

BOOL CZUVIToolBarImages::UnpremultiplyBitmap(HBITMAP bitmap)
{
    return ForEach32BitPixel(bitmap,
                             [](BYTE* p)
                             {
                                 // At alpha 0 there is no colour to recover and the division would
                                 // fail; at 255 the value is already right.
                                 if (p[3] == 0 || p[3] == 255)
                                     return;
                                 // The way back is not exact: the 100 that 200 became at alpha 128
                                 // returns as (25500 + 64) / 128 = 199.
                                 for (int c = 0; c < 3; ++c)
                                     p[c] = BYTE(std::min(255, (p[c] * 255 + p[3] / 2) / p[3]));
                             });
}

BOOL CZUVIToolBarImages::ConvertTo32Bits(COLORREF transparentColor)
{
    if (m_bitsPerPixel == 32)
        return TRUE;
    // A colour passed in takes the place of the strip's own transparent colour for this
    // conversion.
    HBITMAP converted = CZUVIDrawManager::CreateBitmap32FromBitmap(
        m_strip, transparentColor == kNoColor ? m_transparentColor : transparentColor);
    if (converted == nullptr)
        return FALSE;
    ReplaceStrip(converted);
    // The alpha channel now says what is transparent, so no key colour is kept.
    m_transparentColor = kNoColor;
    m_bitsPerPixel = 32;
    return TRUE;
}

BOOL CZUVIToolBarImages::UpgradeColorDepth(HBITMAP bitmap)
{
    BitmapInfo added;
    BitmapInfo strip;
    if (!Describe(bitmap, added) || !Describe(m_strip, strip))
        return FALSE;
    // A shallower picture needs no change, since the blit that appends it converts it to the
    // strip's format.
    if (added.bitsPerPixel <= m_bitsPerPixel)
        return TRUE;
    if (added.bitsPerPixel == 32)
        return ConvertTo32Bits();
    // Anything between the strip's depth and 32 bits fits a 24-bit strip.
    HBITMAP upgraded = CZUVIDrawManager::CreateBitmap24(SIZE{strip.width, strip.height}, nullptr);
    if (upgraded == nullptr)
        return FALSE;
    {
        CZUVIBitmapDC from(m_strip);
        CZUVIBitmapDC to(upgraded);
        if (!from.IsValid() || !to.IsValid())
        {
            DeleteObject(upgraded);
            return FALSE;
        }
        BitBlt(to.Dc(), 0, 0, strip.width, strip.height, from.Dc(), 0, 0, SRCCOPY);
    }
    // Runs after the block above has released the old strip, because this deletes it.
    ReplaceStrip(upgraded);
    m_bitsPerPixel = 24;
    return TRUE;
}

HBITMAP CZUVIToolBarImages::CopyBitmap(HBITMAP bitmap)
{
    DIBSECTION section{};
    // Bitmaps without reachable bits are left to CopyImage. The rest of the method copies the bits
    // itself.
    if (bitmap == nullptr || GetObjectW(bitmap, sizeof(section), &section) != sizeof(section) ||
        section.dsBm.bmBits == nullptr)
        return static_cast<HBITMAP>(CopyImage(bitmap, IMAGE_BITMAP, 0, 0, 0));
    BITMAPINFO info{};
    // The header keeps the sign of the height, so both bitmaps store their rows in the same order
    // and one memcpy serves.
    info.bmiHeader = section.dsBmih;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP copy = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // Below 16 bits the pixels are indexes into a colour table, which this header does not carry,
    // so such a bitmap is copied by CopyImage as well.
    if (copy == nullptr || bits == nullptr || section.dsBm.bmBitsPixel < 16)
    {
        if (copy != nullptr)
            DeleteObject(copy);
        return static_cast<HBITMAP>(CopyImage(bitmap, IMAGE_BITMAP, 0, 0, 0));
    }
    std::memcpy(bits, section.dsBm.bmBits, size_t(section.dsBm.bmWidthBytes) * std::abs(section.dsBm.bmHeight));
    return copy;
}

// Scales the cells and leaves a 32-bit strip. FALSE means it could not be done and the instance is
// unchanged; TRUE also covers the cases with nothing to do, such as a factor of 1 or a size that
// rounds to the same cell.
BOOL CZUVIToolBarImages::SmoothResize(double factor)
{
    if (m_strip == nullptr || m_bitsPerPixel < 24 || factor == 0)
        return FALSE;
    // The added half rounds to the nearest pixel when the value is cut to an int: 16 at 1.3 is
    // 20.8, then 21.3, and ends as 21.
    const double width = m_imageSize.cx * factor + 0.5;
    const double height = m_imageSize.cy * factor + 0.5;
    // A side past an int is refused before it is converted (NaN with it).
    if (!(width <= INT_MAX && height <= INT_MAX))
        return FALSE;
    if (factor == 1 || width < 1 || height < 1 || m_count == 0)
        return TRUE;
    const SIZE newSize{int(width), int(height)};
    if (newSize.cx == m_imageSize.cx && newSize.cy == m_imageSize.cy)
        return TRUE;

    BitmapInfo info;
    Describe(m_strip, info);
    // A single image stored as a column is a vertical strip of cells.
    const bool column = m_count == 1 && info.height > m_imageSize.cy;
    // A column 160 high with cells of 16 holds 10 cells, though m_count says 1.
    const int cells = column ? info.height / m_imageSize.cy : m_count;
    const SIZE total = ResizedStripSize(newSize, cells, column);
    if (total.cx == 0)
        return FALSE;

    HBITMAP resized = CZUVIDrawManager::CreateBitmap32(total, nullptr);
    // SVG cells stay blank: the documents draw themselves at the new size.
    if (resized == nullptr || (!IsAllSVG() && !ResampleCells(resized, newSize, cells, column, factor)))
    {
        if (resized != nullptr)
            DeleteObject(resized);
        return FALSE;
    }

    // Scales multiply up: 1.5 followed by 2 gives 3. The unscaled size is recorded the first time
    // only, so it stays the size before any scaling.
    m_scale *= factor;
    if (m_unscaledSize.cx == 0)
        m_unscaledSize = m_imageSize;
    m_imageSize = newSize;
    m_savedTransparentColor = m_transparentColor;
    m_transparentColor = kNoColor;
    m_bitsPerPixel = 32;
    // Last, because it counts the cells with the new size: ten cells of 16 made into 24 give a
    // strip of 240, counted as 10 again. With the old size it would be 15.
    ReplaceStrip(resized);
    return TRUE;
}

BOOL CZUVIToolBarImages::ResampleCells(HBITMAP resized, SIZE newSize, int cells, bool column, double factor) const
{
    // The resampling works on a 32-bit copy in which the transparent colour has been passed to the
    // conversion, so the strip itself stays as it is.
    HBITMAP source = CZUVIDrawManager::CreateBitmap32FromBitmap(m_strip, m_transparentColor);
    CZUVIRowWalker from;
    CZUVIRowWalker to;
    if (source == nullptr || !from.AttachBitmap(source) || !to.AttachBitmap(resized))
    {
        if (source != nullptr)
            DeleteObject(source);
        return FALSE;
    }
    // Lanczos3 is used for shrinking and Mitchell for enlarging. Cells have the same size, so one
    // kernel for each direction serves them all.
    const int filter = factor < 1 ? CZUVIZoomKernel::Lanczos3 : CZUVIZoomKernel::Mitchell;
    CZUVIZoomKernel widthKernel;
    CZUVIZoomKernel heightKernel;
    widthKernel.Create(m_imageSize.cx, newSize.cx, 0, m_imageSize.cx, filter);
    heightKernel.Create(m_imageSize.cy, newSize.cy, 0, m_imageSize.cy, filter);
    // Cells are resampled one at a time with kernels limited to a cell's extent, so the edge of
    // one picture does not bleed into its neighbour.
    for (int cell = 0; cell < cells; ++cell)
    {
        const POINT sourceOffset = column ? POINT{0, cell * m_imageSize.cy} : POINT{cell * m_imageSize.cx, 0};
        const POINT targetOffset = column ? POINT{0, cell * newSize.cy} : POINT{cell * newSize.cx, 0};
        ZUVIResampleBlock(from, sourceOffset, to, targetOffset, widthKernel, heightKernel);
    }
    DeleteObject(source);
    return TRUE;
}

BOOL CZUVIToolBarImages::GrayBitmap(HBITMAP bitmap, COLORREF transparentColor, double factor)
{
    return GrayBitmapPixels(bitmap, transparentColor == kNoColor ? ZUVIGlobalData.buttonFaceColor : transparentColor,
                            FALSE, factor);
}

void CZUVIToolBarImages::GrayImages(double factor, int mode)
{
    if (m_readOnly)
        return;
    // The documents are changed in place. ShareInto hands out the same documents, so an instance
    // that shares them shows the change too.
    ChangeSVGImages([factor](CZUVISVGImage& image) { image.GrayImage(factor); });
    if (!IsAllSVG())
        GrayBitmap(m_strip, m_transparentColor, factor);
    ResetDerivedImages();
    // Recorded so that ReloadImages can grey the freshly loaded pictures again. The mode has no
    // effect on the pixels in this method.
    m_grayRequested = TRUE;
    m_grayMode = mode;
    m_grayFactor = factor;
}

void CZUVIToolBarImages::InvertImages()
{
    if (m_readOnly)
        return;
    ChangeSVGImages([](CZUVISVGImage& image) { image.InvertColors(); });
    if (!IsAllSVG())
        InvertBitmapColors(m_strip, m_transparentColor);
    ResetDerivedImages();
}

void CZUVIToolBarImages::AdjustLightness(double factor)
{
    if (m_readOnly)
        return;
    ChangeSVGImages([factor](CZUVISVGImage& image) { image.AdjustLightness(factor); });
    if (!IsAllSVG())
        AdjustBitmapLightness(m_strip, m_transparentColor, factor);
    ResetDerivedImages();
}

void CZUVIToolBarImages::MapColor(COLORREF baseColor, COLORREF toneColor, BOOL keepLightness)
{
    if (m_strip == nullptr || m_readOnly)
        return;
    ChangeSVGImages([=](CZUVISVGImage& image) { image.MapColor(baseColor, toneColor, keepLightness); });
    if (!IsAllSVG())
        CZUVIDrawManager::RetintBitmap(m_strip, baseColor, toneColor, keepLightness, m_transparentColor,
                                       m_bitsPerPixel);
    ResetDerivedImages();
}

// Turns each cell around within itself, so the order of the cells stays: with a width of 16, pixel
// 0 changes places with 15 and 1 with 14. The middle pixel of an odd width stays, and so does an
// incomplete cell at the end.
BOOL CZUVIToolBarImages::MirrorBitmap(HBITMAP bitmap, int cellWidth)
{
    if (cellWidth <= 0)
        return FALSE;
    CZUVIRowWalker walker;
    if (walker.AttachBitmap(bitmap) && walker.bytesPerPixel >= 3)
    {
        const int bytes = walker.bytesPerPixel;
        const int width = walker.rowBytes / bytes;
        for (int y = 0; y < walker.rows; ++y, walker.NextRow())
        {
            for (int cell = 0; cell + cellWidth <= width; cell += cellWidth)
            {
                for (int i = 0; i < cellWidth / 2; ++i)
                    std::swap_ranges(walker.currentRow + (cell + i) * bytes, walker.currentRow + (cell + i + 1) * bytes,
                                     walker.currentRow + (cell + cellWidth - 1 - i) * bytes);
            }
        }
        return TRUE;
    }
    // Bitmaps with fewer than three bytes a pixel or without reachable bits go through GDI pixel
    // by pixel, which is slower but independent of the format.
    BitmapInfo info;
    CZUVIBitmapDC selected(bitmap);
    if (!Describe(bitmap, info) || !selected.IsValid())
        return FALSE;
    for (int y = 0; y < info.height; ++y)
    {
        for (int cell = 0; cell + cellWidth <= info.width; cell += cellWidth)
        {
            for (int i = 0; i < cellWidth / 2; ++i)
            {
                const COLORREF left = GetPixel(selected.Dc(), cell + i, y);
                const COLORREF right = GetPixel(selected.Dc(), cell + cellWidth - 1 - i, y);
                SetPixel(selected.Dc(), cell + i, y, right);
                SetPixel(selected.Dc(), cell + cellWidth - 1 - i, y, left);
            }
        }
    }
    return TRUE;
}

void CZUVIToolBarImages::Mirror()
{
    if (m_readOnly)
        return;
    ChangeSVGImages([](CZUVISVGImage& image) { image.Mirror(); });
    if (IsAllSVG())
        return;
    // Strips derived earlier are turned along with the main one, so these need not be made again.
    for (HBITMAP strip : {m_strip, m_fadedStrip, m_shadowStrip})
        if (strip != nullptr)
            MirrorBitmap(strip, m_imageSize.cx);
}

namespace
{

struct ThreeDColor
{
    COLORREF standard;
    COLORREF system;
};

// The standard 3-D colours of bitmap resources and the system colours they stand for.
std::array<ThreeDColor, 4> ThreeDColorTable()
{
    return {{{RGB(0, 0, 0), ZUVIGlobalData.buttonTextColor},
             {RGB(0x80, 0x80, 0x80), ZUVIGlobalData.buttonShadowColor},
             {RGB(0xC0, 0xC0, 0xC0), ZUVIGlobalData.buttonFaceColor},
             {RGB(0xFF, 0xFF, 0xFF), ZUVIGlobalData.buttonHighlightColor}}};
}

// Its own inverse, so it serves for both directions. Pure red, 0x0000FF as a COLORREF, becomes
// 0xFF0000, which is how an RGBQUAD read as a number holds it.
COLORREF SwapRedAndBlue(COLORREF color)
{
    return RGB(GetBValue(color), GetGValue(color), GetRValue(color));
}

// The two functions choose the direction of the lookup. The first matching row wins, which matters
// when two system colours are equal. A colour not in the table comes back unchanged, and a match
// comes back in the byte order it was given in.
template <class From, class To>
COLORREF LookUpThreeDColor(COLORREF color, BOOL rgbQuadOrder, From from, To to)
{
    const COLORREF plain = rgbQuadOrder ? SwapRedAndBlue(color) : color;
    for (const ThreeDColor& entry : ThreeDColorTable())
    {
        if (from(entry) == plain)
            return rgbQuadOrder ? SwapRedAndBlue(to(entry)) : to(entry);
    }
    return color;
}

}  // namespace

COLORREF CZUVIToolBarImages::MapToSysColor(COLORREF color, BOOL rgbQuadOrder)
{
    return LookUpThreeDColor(
        color, rgbQuadOrder, [](const ThreeDColor& c) { return c.standard; },
        [](const ThreeDColor& c) { return c.system; });
}

// The reverse lookup, used when a bitmap is written out so that the file holds standard colours
// and not those of the current system.
COLORREF CZUVIToolBarImages::MapFromSysColor(COLORREF color, BOOL rgbQuadOrder)
{
    return LookUpThreeDColor(
        color, rgbQuadOrder, [](const ThreeDColor& c) { return c.system; },
        [](const ThreeDColor& c) { return c.standard; });
}

BOOL CZUVIToolBarImages::MapTo3DColors(HBITMAP& bitmap, COLORREF sourceColor, COLORREF targetColor)
{
    if (sourceColor != kNoColor && targetColor == kNoColor)
        return TRUE;
    // A given source colour takes precedence over the table. With no source colour the table alone
    // decides.
    const auto mapped = [&](COLORREF color, bool throughTable)
    {
        if (sourceColor != kNoColor && color == sourceColor)
            return targetColor;
        return throughTable ? MapToSysColor(color) : color;
    };

    CZUVIRowWalker walker;
    if (walker.AttachBitmap(bitmap) && walker.bytesPerPixel == 3)
    {
        const int width = walker.rowBytes / 3;
        for (int y = 0; y < walker.rows; ++y, walker.NextRow())
        {
            for (BYTE* p = walker.currentRow; p != walker.currentRow + width * 3; p += 3)
            {
                const COLORREF color = mapped(RGB(p[2], p[1], p[0]), true);
                p[0] = GetBValue(color);
                p[1] = GetGValue(color);
                p[2] = GetRValue(color);
            }
        }
        return TRUE;
    }
    // The byte count is 0 when attaching failed, so such bitmaps skip this branch and go on to the
    // GDI route.
    if (walker.bytesPerPixel == 4)
    {
        // Pixel by pixel through GDI would clear the alpha: the new colour keeps the pixel's alpha and
        // is premultiplied by it.
        const int width = walker.rowBytes / 4;
        for (int y = 0; y < walker.rows; ++y, walker.NextRow())
        {
            for (BYTE* p = walker.currentRow; p != walker.currentRow + width * 4; p += 4)
            {
                const COLORREF color = RGB(p[2], p[1], p[0]);
                const COLORREF changed = mapped(color, sourceColor == kNoColor);
                // Unchanged pixels are skipped, so they do not lose precision in the
                // multiplication below.
                if (changed == color)
                    continue;
                // A mapped channel of 192 at alpha 128 is stored as 192 * 128 / 255 = 96.
                p[0] = BYTE(GetBValue(changed) * p[3] / 255);
                p[1] = BYTE(GetGValue(changed) * p[3] / 255);
                p[2] = BYTE(GetRValue(changed) * p[3] / 255);
            }
        }
        return TRUE;
    }

    // Other formats are changed on a copy, and the caller's handle is exchanged only after
    // success. This is why the bitmap is passed by reference: the handle may differ afterwards.
    HBITMAP copy = CopyBitmap(bitmap);
    BitmapInfo info;
    if (copy == nullptr || !Describe(copy, info))
        return FALSE;
    {
        CZUVIBitmapDC selected(copy);
        if (!selected.IsValid())
        {
            DeleteObject(copy);
            return FALSE;
        }
        for (int y = 0; y < info.height; ++y)
        {
            for (int x = 0; x < info.width; ++x)
            {
                const COLORREF color = GetPixel(selected.Dc(), x, y);
                const COLORREF changed = mapped(color, sourceColor == kNoColor);
                if (changed != color)
                    SetPixel(selected.Dc(), x, y, changed);
            }
        }
    }
    DeleteObject(bitmap);
    bitmap = copy;
    return TRUE;
}

void CZUVIToolBarImages::ReloadImages()
{
    // The sharing store reloads what it shares; documents need no reloading.
    if (m_readOnly || IsAllSVG())
        return;
    // The pictures return at their original size, so the scaling is undone before loading. Scaling
    // them again is left to the caller.
    if (m_scale != 1.0)
    {
        m_imageSize = m_unscaledSize;
        m_unscaledSize = SIZE{0, 0};
        m_scale = 1.0;
        m_transparentColor = m_savedTransparentColor;
    }
    if (m_loadedFromFile)
    {
        // A copy, because LoadFromFile clears the instance, which empties m_filePath, before it
        // uses its argument.
        const CString path = m_filePath;
        LoadFromFile(path);
    }
    else if (!m_resourceIds.empty())
    {
        // Copied for the same reason: Clear empties both lists, and the loads below fill them
        // again.
        const std::vector<UINT> ids = m_resourceIds;
        const std::vector<HINSTANCE> instances = m_resourceInstances;
        const SIZE size = m_imageSize;
        Clear();
        m_imageSize = size;
        // Adding in the recorded order gives the pictures their former places, provided each load
        // succeeds.
        for (size_t i = 0; i < ids.size(); ++i)
            LoadEx(MAKEINTRESOURCE(ids[i]), instances[i], TRUE);
    }
    // The loaders deliver the original colours, so a greying asked for earlier is done again.
    if (m_grayRequested)
        GrayImages(m_grayFactor, m_grayMode);
    UpdateCount();
    if (s_mirrorOnLoad)
        Mirror();
    ResetDerivedImages();
    if (m_lightGray)
        ConvertToLightGray(m_lightGrayPercentage);
    m_shadowColor = ZUVIGlobalData.buttonShadowColor;
}

// Returns a movable memory block holding header, colour table and bits one after the other, or
// null. The caller frees it with GlobalFree.
HGLOBAL CZUVIToolBarImages::BitmapToDIB(HBITMAP bitmap, DWORD compression)
{
    BitmapInfo info;
    if (!Describe(bitmap, info))
        return nullptr;
    // Depths above 8 other than 32 are written as 24 bits, which need no colour table.
    const int bits = info.bitsPerPixel <= 8 ? info.bitsPerPixel : (info.bitsPerPixel == 32 ? 32 : 24);
    const int paletteEntries = bits <= 8 ? (1 << bits) : 0;
    const size_t headerSize = sizeof(BITMAPINFOHEADER) + paletteEntries * sizeof(RGBQUAD);
    // A first pass without bits tells the size of the (possibly compressed) image.
    std::vector<BYTE> header(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    auto* probe = reinterpret_cast<BITMAPINFO*>(header.data());
    probe->bmiHeader = {sizeof(BITMAPINFOHEADER), info.width, info.height, 1, WORD(bits), compression};
    HDC screen = GetDC(nullptr);
    HGLOBAL memory = nullptr;
    if (GetDIBits(screen, bitmap, 0, UINT(info.height), nullptr, probe, DIB_RGB_COLORS) != 0)
    {
        // Uncompressed size if none was reported, with rows padded to four bytes: 10 pixels of 24
        // bits give (240 + 31) / 32 * 4 = 32 bytes a row.
        if (probe->bmiHeader.biSizeImage == 0)
            probe->bmiHeader.biSizeImage = DWORD((size_t(info.width) * bits + 31) / 32 * 4 * info.height);
        memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, headerSize + probe->bmiHeader.biSizeImage);
    }
    if (memory != nullptr)
    {
        auto* dib = static_cast<BITMAPINFO*>(GlobalLock(memory));
        dib->bmiHeader = probe->bmiHeader;
        // The second pass fills in the bits and, for 8 bits or fewer, the colour table of the
        // block.
        const int rows = GetDIBits(screen, bitmap, 0, UINT(info.height), reinterpret_cast<BYTE*>(dib) + headerSize, dib,
                                   DIB_RGB_COLORS);
        // System colours in the table go back to the standard ones, so that a later load can map
        // them to whatever the system colours are then.
        for (int i = 0; i < paletteEntries; ++i)
        {
            COLORREF entry = 0;
            std::memcpy(&entry, &dib->bmiColors[i], sizeof(RGBQUAD));
            entry = MapFromSysColor(entry & 0xFFFFFF, TRUE);
            std::memcpy(&dib->bmiColors[i], &entry, sizeof(RGBQUAD));
        }
        GlobalUnlock(memory);
        if (rows == 0)
        {
            GlobalFree(memory);
            memory = nullptr;
        }
    }
    ReleaseDC(nullptr, screen);
    return memory;
}

BOOL CZUVIToolBarImages::WriteDIBFile(LPCTSTR path, HGLOBAL dib)
{
    if (path == nullptr || dib == nullptr)
        return FALSE;
    const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(dib));
    if (header == nullptr)
        return FALSE;
    const SIZE_T blockSize = GlobalSize(dib);
    // a bitmap file states its size in 32 bits
    if (blockSize > MAXDWORD - sizeof(BITMAPFILEHEADER))
    {
        GlobalUnlock(dib);
        return FALSE;
    }
    const DWORD dibSize = DWORD(blockSize);
    // A biClrUsed of 0 stands for the full table of the depth. For 8 bits the pixels then start at
    // 14 + 40 + 256 * 4 = 1078.
    const DWORD paletteEntries =
        header->biBitCount <= 8 ? (header->biClrUsed != 0 ? header->biClrUsed : 1u << header->biBitCount) : 0;
    BITMAPFILEHEADER fileHeader{};
    fileHeader.bfType = 0x4D42;
    fileHeader.bfSize = dibSize + sizeof(BITMAPFILEHEADER);
    fileHeader.bfOffBits = sizeof(BITMAPFILEHEADER) + header->biSize + paletteEntries * sizeof(RGBQUAD);
    BOOL written = FALSE;
    // The file errors are caught here, so the block is unlocked on failure as well.
    try
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::shareDenyNone);
        file.Write(&fileHeader, sizeof(fileHeader));
        file.Write(header, dibSize);
        written = TRUE;
    }
    catch (CException* pEx)
    {
        pEx->Delete();
    }
    GlobalUnlock(dib);
    return written;
}

BOOL CZUVIToolBarImages::Save(LPCTSTR path)
{
    const CString target = path != nullptr ? CString(path) : m_filePath;
    const BOOL hasSVG = GetSVGCount() > 0;
    // Nothing to do when the pictures are unmodified and go to their own file. With documents the
    // file is written regardless, as their changes do not set the modified flag.
    if (!m_modified && target == m_filePath && !hasSVG)
        return TRUE;
    if (m_strip == nullptr || target.IsEmpty())
        return FALSE;
    // The documents are written as the pictures they draw.
    HBITMAP rendered = hasSVG ? CopyWithSVGCells() : nullptr;
    if (hasSVG && rendered == nullptr)
        return FALSE;
    HBITMAP image = rendered != nullptr ? rendered : m_strip;
    BOOL saved = FALSE;
    if (target.Right(4).CompareNoCase(_T(".png")) == 0 && m_bitsPerPixel >= 24)
    {
        CZUVIPngImage png;
        // The wrapper borrows the handle. Without the Detach below its destructor would delete the
        // strip.
        png.Attach(image);
        saved = png.SaveToFile(target);
        png.Detach();
    }
    else
    {
        // The file keeps straight alpha, as loading premultiplies it again.
        HBITMAP straight = m_bitsPerPixel == 32 ? CopyBitmap(image) : nullptr;
        if (straight != nullptr)
            UnpremultiplyBitmap(straight);
        // Without a straight copy, as for opaque strips, the picture is written directly.
        HGLOBAL dib = BitmapToDIB(straight != nullptr ? straight : image);
        saved = WriteDIBFile(target, dib);
        if (dib != nullptr)
            GlobalFree(dib);
        if (straight != nullptr)
            DeleteObject(straight);
    }
    if (rendered != nullptr)
        DeleteObject(rendered);
    if (saved)
        m_modified = FALSE;
    return saved;
}

void CZUVIToolBarImages::ConvertToLightGray(int percentage)
{
    // Percentages below 1 select the default of 130.
    if (percentage < 1)
        percentage = 130;
    m_lightGray = TRUE;
    m_lightGrayPercentage = percentage;
    BitmapInfo info;
    if (ZUVIGlobalData.bitsPerPixel <= 8 || !ZUVIGlobalData.isWin2000OrLater || !Describe(m_strip, info))
        return;

    void* bits = nullptr;
    HBITMAP copy = CZUVIDrawManager::CreateBitmap32(SIZE{info.width, info.height}, &bits);
    if (copy == nullptr || bits == nullptr)
    {
        if (copy != nullptr)
            DeleteObject(copy);
        return;
    }
    {
        CZUVIBitmapDC from(m_strip);
        CZUVIBitmapDC to(copy);
        BitBlt(to.Dc(), 0, 0, info.width, info.height, from.Dc(), 0, 0, SRCCOPY);
        // 32-bit pixels are computed here one by one so that their alpha survives; other strips go
        // to the draw manager with the transparent colour left to it.
        if (m_bitsPerPixel == 32 && HasAlphaBlend())
        {
            // The blit must have reached the copy before its bits are read.
            GdiFlush();
            const double scale = percentage / 100.0;
            ForEach32BitPixel(copy,
                              [scale](BYTE* p)
                              {
                                  double hue, saturation, lightness;
                                  CZUVIDrawManager::RGBToHSL(RGB(p[2], p[1], p[0]), &hue, &saturation, &lightness);
                                  // A saturation of 0 leaves a pure grey of the same lightness,
                                  // which is then scaled, by 1.3 for 130 percent. The lines below
                                  // multiply it by the alpha that was kept.
                                  const COLORREF grey = CZUVIDrawManager::ScaleColorChannels(
                                      CZUVIDrawManager::HSLToRGB(0, lightness, 0), scale, scale, scale);
                                  p[0] = BYTE(GetBValue(grey) * p[3] / 255);
                                  p[1] = BYTE(GetGValue(grey) * p[3] / 255);
                                  p[2] = BYTE(GetRValue(grey) * p[3] / 255);
                              });
        }
        else
        {
            CDC dc;
            // The CDC borrows the context. It is detached again so that its destructor does not
            // delete it.
            dc.Attach(to.Dc());
            CZUVIDrawManager(dc).GrayRect(RECT{0, 0, info.width, info.height}, percentage, m_transparentColor);
            dc.Detach();
        }
    }
    // Placed after the block so that the contexts have released both bitmaps: this deletes the old
    // strip.
    ReplaceStrip(copy);
}

void CZUVIToolBarImages::MakeWhiteSilhouette()
{
    if (m_readOnly || m_bitsPerPixel != 32 || ZUVIGlobalData.bitsPerPixel <= 8 || !ZUVIGlobalData.isWin2000OrLater)
        return;
    ChangeSVGImages([](CZUVISVGImage& image) { image.MakeWhiteSilhouette(); });
    if (IsAllSVG())
        return;
    ForEach32BitPixel(m_strip,
                      [](BYTE* p)
                      {
                          double hue, saturation, lightness;
                          CZUVIDrawManager::RGBToHSL(RGB(p[2], p[1], p[0]), &hue, &saturation, &lightness);
                          // Very light pixels are taken out entirely. The rest become white at
                          // their own opacity, which premultiplied means colours equal to alpha:
                          // alpha 128 gives 128 in all four bytes. Transparent pixels are black,
                          // so they stay zero.
                          if (lightness >= 0.87)
                              p[0] = p[1] = p[2] = p[3] = 0;
                          else
                              p[0] = p[1] = p[2] = p[3];
                      });
    ResetDerivedImages();
}

BOOL CZUVIToolBarImages::MirrorBitmapVert(HBITMAP bitmap, int cellHeight)
{
    if (cellHeight <= 0)
        return FALSE;
    CZUVIRowWalker walker;
    // Whole rows are exchanged, so the pixel format does not matter to the swap itself.
    if (walker.AttachBitmap(bitmap) && walker.bytesPerPixel >= 2)
    {
        for (int cell = 0; cell + cellHeight <= walker.rows; cell += cellHeight)
        {
            // Within a cell of 16 rows, row 0 changes places with 15 and 1 with 14. An odd middle
            // row and an incomplete cell at the end stay.
            for (int i = 0; i < cellHeight / 2; ++i)
                std::swap_ranges(walker.Row(cell + i), walker.Row(cell + i) + walker.rowBytes,
                                 walker.Row(cell + cellHeight - 1 - i));
        }
        return TRUE;
    }
    BitmapInfo info;
    CZUVIBitmapDC selected(bitmap);
    if (!Describe(bitmap, info) || !selected.IsValid())
        return FALSE;
    for (int x = 0; x < info.width; ++x)
    {
        for (int cell = 0; cell + cellHeight <= info.height; cell += cellHeight)
        {
            for (int i = 0; i < cellHeight / 2; ++i)
            {
                const COLORREF upper = GetPixel(selected.Dc(), x, cell + i);
                const COLORREF lower = GetPixel(selected.Dc(), x, cell + cellHeight - 1 - i);
                SetPixel(selected.Dc(), x, cell + i, lower);
                SetPixel(selected.Dc(), x, cell + cellHeight - 1 - i, upper);
            }
        }
    }
    return TRUE;
}

void CZUVIToolBarImages::MirrorVert()
{
    if (m_readOnly)
        return;
    for (HBITMAP strip : {m_strip, m_fadedStrip, m_shadowStrip})
        if (strip != nullptr)
            MirrorBitmapVert(strip, m_imageSize.cy);
}

// Makes an independent copy: strip and documents are duplicated, so either instance can change or
// go without the other. The derived strips are not copied. If the strip cannot be copied, the
// target is left cleared.
BOOL CZUVIToolBarImages::CopyTo(CZUVIToolBarImages& target)
{
    if (target.m_readOnly || &target == this)
        return FALSE;
    target.Clear();
    if (m_strip != nullptr)
    {
        // Assigned directly, as Clear has removed the old strip and the count and slots are copied
        // below.
        target.m_strip = CopyBitmap(m_strip);
        if (target.m_strip == nullptr)
            return FALSE;
    }
    target.m_imageSize = m_imageSize;
    target.m_unscaledSize = m_unscaledSize;
    target.m_loadedFromFile = m_loadedFromFile;
    target.m_filePath = m_filePath;
    target.m_readOnlyFile = m_readOnlyFile;
    target.m_modified = m_modified;
    target.m_count = m_count;
    target.m_resourceIds = m_resourceIds;
    target.m_resourceInstances = m_resourceInstances;
    for (POSITION position = m_firstIndexById.GetStartPosition(); position != nullptr;)
    {
        UINT id = 0;
        int index = 0;
        m_firstIndexById.GetNextAssoc(position, id, index);
        target.m_firstIndexById.SetAt(id, index);
    }
    for (const std::shared_ptr<CZUVISVGImage>& image : m_svgImages)
        target.m_svgImages.push_back(image != nullptr ? std::make_shared<CZUVISVGImage>(*image) : nullptr);
    target.m_transparentColor = m_transparentColor;
    target.m_savedTransparentColor = m_savedTransparentColor;
    target.m_shadowColor = m_shadowColor;
    target.m_bitsPerPixel = m_bitsPerPixel;
    target.m_mapTo3DColors = m_mapTo3DColors;
    target.m_keepColors = m_keepColors;
    target.m_scale = m_scale;
    target.m_lightGray = m_lightGray;
    target.m_lightGrayPercentage = m_lightGrayPercentage;
    target.m_grayRequested = m_grayRequested;
    target.m_grayMode = m_grayMode;
    target.m_grayFactor = m_grayFactor;
    target.m_checkBeforePremultiply = m_checkBeforePremultiply;
    return TRUE;
}

// Lends the strip without copying it. The target holds the bare handle, so this instance must keep
// its strip alive while the target draws, and share it again after replacing it. The documents are
// held jointly.
void CZUVIToolBarImages::ShareInto(CZUVIToolBarImages& target)
{
    if (&target == this)
        return;
    // Must come before the read-only flag is set, because Clear does nothing on a read-only
    // instance.
    target.Clear();
    target.m_readOnly = TRUE;
    target.m_strip = m_strip;
    target.m_imageSize = m_imageSize;
    target.m_unscaledSize = m_unscaledSize;
    target.m_count = m_count;
    target.m_bitsPerPixel = m_bitsPerPixel;
    target.m_svgImages = m_svgImages;
}

HRGN CZUVIToolBarImages::CreateRegionFromImage(HBITMAP bitmap, COLORREF color)
{
    BitmapInfo info;
    CZUVIBitmapDC selected(bitmap);
    if (!Describe(bitmap, info) || !selected.IsValid())
        return nullptr;
    // Starts from the full rectangle and cuts the matching pixels out, so the region covers
    // everything that is not of the given colour. The caller owns the region.
    HRGN region = CreateRectRgn(0, 0, info.width, info.height);
    for (int y = 0; y < info.height; ++y)
    {
        for (int x = 0; x < info.width;)
        {
            if (GetPixel(selected.Dc(), x, y) != color)
            {
                ++x;
                continue;
            }
            // A run of equal pixels is cut out in one piece, which takes fewer region operations:
            // columns 3 to 7 of row y give the rectangle from 3 to 8, its right edge being
            // exclusive.
            const int start = x;
            while (x < info.width && GetPixel(selected.Dc(), x, y) == color)
                ++x;
            HRGN hole = CreateRectRgn(start, y, x, y + 1);
            CombineRgn(region, region, hole, RGN_DIFF);
            DeleteObject(hole);
        }
    }
    return region;
}

// --- image lists, icons and the clipboard ---------------------------------------------------------

namespace
{

UINT ImageListColorFlag(int bitsPerPixel)
{
    if (bitsPerPixel <= 4)
        return ILC_COLOR4;
    if (bitsPerPixel <= 8)
        return ILC_COLOR8;
    if (bitsPerPixel <= 16)
        return ILC_COLOR16;
    return bitsPerPixel <= 24 ? ILC_COLOR24 : ILC_COLOR32;
}

}  // namespace

BOOL CZUVIToolBarImages::ExportToImageList(CImageList& imageList) const
{
    if (m_strip == nullptr)
        return FALSE;
    const bool alpha = m_bitsPerPixel == 32;
    imageList.DeleteImageList();
    // An alpha channel makes a mask needless. Other depths get one, filled from the transparent
    // colour below.
    if (!imageList.Create(m_imageSize.cx, m_imageSize.cy, ImageListColorFlag(m_bitsPerPixel) | (alpha ? 0 : ILC_MASK),
                          0, 0))
        return FALSE;
    // A copy, since the conversion below changes pixels in place. Documents have blank cells in
    // the strip, so their pictures are drawn into the copy first.
    HBITMAP copy = GetSVGCount() > 0 ? CopyWithSVGCells() : CopyBitmap(m_strip);
    if (copy == nullptr)
        return FALSE;
    int added = -1;
    if (alpha)
    {
        // Image lists blend straight alpha.
        UnpremultiplyBitmap(copy);
        added = ImageList_Add(imageList.GetSafeHandle(), copy, nullptr);
    }
    else
    {
        const COLORREF mask = m_transparentColor != kNoColor ? m_transparentColor : ZUVIGlobalData.buttonFaceColor;
        // The button face colour serves as the mask when no transparent colour is set, the same
        // background AddIcon paints behind opaque icons.
        added = ImageList_AddMasked(imageList.GetSafeHandle(), copy, mask);
    }
    DeleteObject(copy);
    return added >= 0;
}

// A document draws its icon itself. For a bitmap cell the whole strip goes through a temporary
// image list, so each call costs the work for all cells. The caller destroys the icon.
HICON CZUVIToolBarImages::ExtractIcon(int index) const
{
    if (index < 0 || index >= m_count)
        return nullptr;
    if (IsSVGImage(index))
        return m_svgImages[index]->ExportToIcon(m_imageSize);
    CImageList list;
    if (!ExportToImageList(list))
        return nullptr;
    return ImageList_GetIcon(list.GetSafeHandle(), index, ILD_NORMAL);
}

HICON CZUVIToolBarImages::ExtractWhiteIcon(int index) const
{
    if (m_bitsPerPixel < 32)
        return nullptr;
    HICON icon = ExtractIcon(index);
    if (icon == nullptr)
        return nullptr;
    HICON white = CreateWhiteIcon(icon);
    // The coloured icon was just an intermediate step; the caller receives the white one and
    // destroys it.
    DestroyIcon(icon);
    return white;
}

HICON CZUVIToolBarImages::CreateWhiteIcon(HICON icon, BOOL scaled16)
{
    if (icon == nullptr)
        return nullptr;
    CZUVIToolBarImages silhouette;
    // A temporary instance with one cell does the work: the icon is added with alpha, whitened
    // there and extracted again. The source icon stays the caller's.
    silhouette.SetImageSize(scaled16 ? ZUVIGlobalUtils.ScaleForDpi(CSize(16, 16)) : ZUVIGlobalUtils.MeasureIcon(icon));
    if (silhouette.AddIcon(icon, TRUE) < 0)
        return nullptr;
    silhouette.MakeWhiteSilhouette();
    return silhouette.ExtractIcon(0);
}

BOOL CZUVIToolBarImages::PutImageOnClipboard(int index)
{
    if (index < 0 || index >= m_count)
        return FALSE;
    CClientDC screen(nullptr);
    CBitmap bitmap;
    if (!bitmap.CreateCompatibleBitmap(&screen, m_imageSize.cx, m_imageSize.cy))
        return FALSE;
    {
        CZUVIBitmapDC memory(static_cast<HBITMAP>(bitmap.GetSafeHandle()), screen.GetSafeHdc());
        if (!memory.IsValid())
            return FALSE;
        const RECT cell{0, 0, m_imageSize.cx, m_imageSize.cy};
        // The picture is drawn over the button face colour, so its transparent parts show that on
        // the clipboard.
        FillRect(memory.Dc(), &cell, static_cast<HBRUSH>(ZUVIGlobalData.buttonFaceBrush.GetSafeHandle()));
        Draw(&memory.Cdc(), cell, index);
    }

    // The bitmap has left its memory context by now, as the block above has ended. The clipboard
    // must not receive one that is still selected.
    if (!OpenClipboard(AfxGetMainWnd()->GetSafeHwnd()))
        return FALSE;
    EmptyClipboard();
    const bool placed = SetClipboardData(CF_BITMAP, bitmap.GetSafeHandle()) != nullptr;
    CloseClipboard();
    // After a failure the bitmap is still ours, and its destructor deletes it.
    if (placed)
        bitmap.Detach();  // the clipboard owns it now
    return placed;
}

BOOL CZUVIToolBarImages::CopyImageToClipboard(int index)
{
    try
    {
        if (PutImageOnClipboard(index))
            return TRUE;
        // An ordinary failure and an exception get different messages, and both return FALSE.
        AfxMessageBox(IDS_ZUVI_CANT_COPY_BITMAP);
    }
    catch (CException* pEx)
    {
        pEx->Delete();
        AfxMessageBox(IDS_ZUVI_INTERNAL_ERROR);
    }
    return FALSE;
}

BOOL CZUVIToolBarImages::IsAlphaSupported()
{
    return ZUVIGlobalData.isModernWindows;
}
