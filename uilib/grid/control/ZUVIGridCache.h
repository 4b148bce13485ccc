#pragma once
// The pages of rows a grid in virtual mode has built from its owner's answers. Pages never overlap;
// a page is made only when a row outside all pages is stored, and after each new page the oldest
// pages not read since the previous pass are freed.

#include "platform/mfc/Mfc.h"

#include <list>
#include <vector>

class CZUVIGridCtrl;
class CZUVIGridRow;

struct CZUVIGridCachePageInfo
{
    int nFirst = 0;
    // One slot per row of the page; a slot never stored is null.
    std::vector<CZUVIGridRow*> rows;
    // Read since the last eviction pass.
    BOOL bUsed = FALSE;

    BOOL Holds(int nIndex) const { return nIndex >= nFirst && nIndex - nFirst < int(rows.size()); }
    int GetEnd() const { return nFirst + int(rows.size()); }
};

class CZUVIGridCache : public CObject
{
public:
    CZUVIGridCache() = default;
    CZUVIGridCache(const CZUVIGridCache&) = delete;
    CZUVIGridCache& operator=(const CZUVIGridCache&) = delete;
    ~CZUVIGridCache() override { CleanUp(); }

    // The stored row of an index; null when no page holds it or it was never stored.
    CZUVIGridRow* GetCachedRow(int nIndex);
    // The cache takes the row over; FALSE for a negative index.
    BOOL SetCachedRow(int nIndex, CZUVIGridRow* pRow);
    // Frees every page with its rows and forgets the grid.
    void CleanUp();
    // The most recently added page first.
    const std::list<CZUVIGridCachePageInfo>& GetPages() const { return m_lstPages; }

    int m_nPageSize = 150;
    // Pages kept after an insertion.
    int m_nMaxPages = 5;

private:
    // Makes the page that holds the index, as large as its neighbours leave room for.
    CZUVIGridCachePageInfo& AddPageAround(int nIndex);
    // Second chance from the oldest page: pages read since the last pass go back to the front.
    void EvictPages();
    void FreePage(CZUVIGridCachePageInfo& page);

    std::list<CZUVIGridCachePageInfo> m_lstPages;
    CZUVIGridCtrl* m_pGrid = nullptr;
};
