#pragma once
// Stretched copies of a skin renderer's state images, one item per target size, so that often
// drawn skins (ribbon backgrounds, buttons) are stretched once and then copied. The cache keeps a
// bounded number of sizes: a window being resized asks for a new size on every step, and the
// oldest sizes are the ones it will not ask for again.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcArray.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

class CZUVIControlRenderer;

class CZUVIBitmapCache
{
public:
    class CBitmapCacheItem
    {
    public:
        CBitmapCacheItem() = default;
        virtual ~CBitmapCacheItem() = default;
        CBitmapCacheItem(const CBitmapCacheItem&) = delete;
        CBitmapCacheItem& operator=(const CBitmapCacheItem&) = delete;

        // One image per state row of the renderer, each stretched to the size.
        void Cache(const CSize& size, CZUVIControlRenderer& rnd);
        // The image unscaled at the rectangle's top-left corner.
        void Draw(CDC* pDC, CRect rect, int nImage, BYTE alpha = 255);
        // Fixed left and right ends and the rest stretched between them; the middle piece's drawing
        // result, or nLeft when nothing is left for it.
        int DrawY(CDC* pDC, CRect rect, int nLeft, int nRight, int nImage, BYTE alpha = 255);

        int GetCount() const { return m_Images.GetCount(); }

    private:
        BOOL HasImage(int nImage) const { return nImage >= 0 && nImage < m_Images.GetCount(); }

        CZUVIToolBarImages m_Images;
        BOOL m_bMirrored = FALSE;
    };

    // Sizes kept at once; the oldest goes when another one is cached.
    static constexpr int kMaxItems = 16;

    CZUVIBitmapCache() = default;
    virtual ~CZUVIBitmapCache();
    CZUVIBitmapCache(const CZUVIBitmapCache&) = delete;
    CZUVIBitmapCache& operator=(const CZUVIBitmapCache&) = delete;

    // The new item's index; -1 when an item of that size exists already.
    int Cache(const CSize& size, CZUVIControlRenderer& rnd);
    // Cache at the width of the renderer's image rectangle.
    int CacheY(int cy, CZUVIControlRenderer& rnd);
    int FindIndex(const CSize& size) const;
    // Null for an index out of range.
    CBitmapCacheItem* Get(int nIndex) const;
    int GetCount() const { return int(m_arItems.GetSize()); }
    void Clear();

private:
    void RemoveOldest();

    CArray<CBitmapCacheItem*, CBitmapCacheItem*> m_arItems;
    CArray<CSize, const CSize&> m_arSizes;
};
