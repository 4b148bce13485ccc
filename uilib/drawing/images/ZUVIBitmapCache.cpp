/*
 * Draws the image rows of a renderer at a requested size and answers later drawing calls from
 * those 32-bit copies. Cache or CacheY adds an item, FindIndex finds it by size, and Get returns
 * the item whose Draw or DrawY puts it on a device context. Sizes and items sit in two arrays that
 * share one index, so both must change together. An index or item pointer holds only until a Cache
 * call that evicts, or Clear.
 */
#include "uilib/drawing/images/ZUVIBitmapCache.h"

#include "uilib/drawing/theme/ZUVIControlRenderer.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"

#include <algorithm>

namespace
{
constexpr int kCachedNear = 0;
constexpr int kCachedStretched = 3;

// Both sides must be positive, which the check in CBitmapCacheItem::Cache ensures; a single
// negative one would turn into a huge count.
void MakeOpaque(DWORD* pPixels, const CSize& size)
{
    for (std::size_t i = 0, n = std::size_t(size.cx) * std::size_t(size.cy); i < n; ++i)
        pPixels[i] |= 0xFF000000;
}
}  // namespace

// --- items ----------------------------------------------------------------------------------------

void CZUVIBitmapCache::CBitmapCacheItem::Cache(const CSize& size, CZUVIControlRenderer& rnd)
{
    m_Images.Clear();
    const int nRows = rnd.GetImageCount();
    if (nRows <= 0 || size.cx <= 0 || size.cy <= 0)
        return;
    m_Images.SetImageSize(size);
    if (m_Images.GetTransparentColor() != kNoColor)
    {
        m_Images.SetTransparentColor(kNoColor);
        m_Images.ResetDerivedImages();
    }

    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr))
        return;
    const BOOL bSourceHasAlpha = rnd.GetImages().GetBitsPerPixel() == 32;
    m_bMirrored = rnd.IsMirror();
    // Rows are cached as drawn left to right; DrawY takes the ends from the other side instead.
    if (m_bMirrored)
        rnd.Mirror();
    for (int nRow = 0; nRow < nRows; ++nRow)
    {
        void* bits = nullptr;
        HBITMAP bitmap = CZUVIDrawManager::CreateBitmap32(size, &bits);
        // Leaves by break, not return, so that the second Mirror call still gives the caller's
        // renderer back its orientation. The item then has fewer images than rows, and HasImage
        // turns the others down.
        if (bitmap == nullptr)
            break;
        {
            // The inner block ends the selection before the bitmap is handed on, as GDI lets a
            // bitmap be selected into one device context at a time.
            CZUVIObjectSelector selected(dc, bitmap);
            rnd.Draw(&dc, CRect(CPoint(0, 0), size), UINT(nRow), 255);
        }
        // A skin without alpha is copied, not blended, and leaves the alpha bytes at 0.
        if (!bSourceHasAlpha)
            MakeOpaque(static_cast<DWORD*>(bits), size);
        m_Images.AddImage(bitmap, TRUE, FALSE, FALSE);
        ::DeleteObject(bitmap);
    }
    if (m_bMirrored)
        rnd.Mirror();
}

void CZUVIBitmapCache::CBitmapCacheItem::Draw(CDC* pDC, CRect rect, int nImage, BYTE alpha)
{
    if (pDC == nullptr || !HasImage(nImage))
        return;
    const CSize size = m_Images.GetImageSize();
    m_Images.Draw(pDC, CRect(rect.TopLeft(), size), nImage, kCachedNear, kCachedNear, CRect(), alpha);
}

int CZUVIBitmapCache::CBitmapCacheItem::DrawY(CDC* pDC, CRect rect, int nLeft, int nRight, int nImage, BYTE alpha)
{
    if (pDC == nullptr || !HasImage(nImage))
        return 0;
    const CSize size = m_Images.GetImageSize();
    nLeft = std::clamp(nLeft, 0, int(size.cx));
    // The left end has priority: with an image width of 10, ends of 8 and 5 become 8 and 2, which
    // leaves no middle.
    nRight = std::clamp(nRight, 0, int(size.cx) - nLeft);
    // From a mirrored renderer the image runs right to left: its ends swap places.
    const int nLeftSource = m_bMirrored ? size.cx - nLeft : 0;
    const int nRightSource = m_bMirrored ? 0 : size.cx - nRight;
    if (nLeft > 0)
        m_Images.Draw(pDC, CRect(rect.left, rect.top, rect.left + nLeft, rect.bottom), nImage, kCachedNear,
                      kCachedStretched, CRect(nLeftSource, 0, nLeftSource + nLeft, size.cy), alpha);
    if (nRight > 0)
        m_Images.Draw(pDC, CRect(rect.right - nRight, rect.top, rect.right, rect.bottom), nImage, kCachedNear,
                      kCachedStretched, CRect(nRightSource, 0, nRightSource + nRight, size.cy), alpha);

    const int nMiddle = size.cx - nLeft - nRight;
    if (nMiddle <= 0)
        return nLeft;
    // With a width of 100, ends of 10 and 20 and a mirrored renderer, the left end comes from
    // columns 90 to 100, the right from 0 to 20 and the middle from 20 to 90.
    const int nMiddleSource = m_bMirrored ? nRight : nLeft;
    return m_Images.Draw(pDC, CRect(rect.left + nLeft, rect.top, rect.right - nRight, rect.bottom), nImage,
                         kCachedStretched, kCachedStretched, CRect(nMiddleSource, 0, nMiddleSource + nMiddle, size.cy),
                         alpha);
}

// --- the cache ------------------------------------------------------------------------------------

CZUVIBitmapCache::~CZUVIBitmapCache()
{
    Clear();
}

int CZUVIBitmapCache::Cache(const CSize& size, CZUVIControlRenderer& rnd)
{
    if (FindIndex(size) != -1)
        return -1;
    // Making room first keeps the count within kMaxItems; the eviction moves the remaining indexes
    // down by one.
    if (GetCount() >= kMaxItems)
        RemoveOldest();
    auto* pItem = new CBitmapCacheItem;
    pItem->Cache(size, rnd);
    m_arSizes.Add(size);
    return int(m_arItems.Add(pItem));
}

int CZUVIBitmapCache::CacheY(int cy, CZUVIControlRenderer& rnd)
{
    // Keeps the width unstretched, so that DrawY can later cut ends of their true width from the
    // copy.
    return Cache(CSize(rnd.GetParams().m_rectImage.Width(), cy), rnd);
}

int CZUVIBitmapCache::FindIndex(const CSize& size) const
{
    for (int i = 0; i < GetCount(); ++i)
    {
        if (m_arSizes[i] == size)
            return i;
    }
    return -1;
}

CZUVIBitmapCache::CBitmapCacheItem* CZUVIBitmapCache::Get(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_arItems[nIndex] : nullptr;
}

void CZUVIBitmapCache::Clear()
{
    for (int i = 0; i < GetCount(); ++i)
        delete m_arItems[i];
    m_arItems.RemoveAll();
    m_arSizes.RemoveAll();
}

void CZUVIBitmapCache::RemoveOldest()
{
    delete m_arItems[0];
    m_arItems.RemoveAt(0);
    m_arSizes.RemoveAt(0);
}
