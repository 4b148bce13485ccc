/*
 * Stores grid rows by index in pages and bounds how many pages stay in memory. Storing a row finds
 * its page or makes one in a gap between the others, and a new page triggers an eviction pass. The
 * list order gives a page's age, while the used mark set by reads and stores earns it one more
 * round. Rows are freed through the grid learnt from the first stored row, or deleted directly
 * while none is known.
 */
#include "uilib/grid/control/ZUVIGridCache.h"

#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/grid/rows/ZUVIGridRow.h"

#include <algorithm>

CZUVIGridRow* CZUVIGridCache::GetCachedRow(int nIndex)
{
    for (CZUVIGridCachePageInfo& page : m_lstPages)
    {
        if (!page.Holds(nIndex))
            continue;
        // Asking for a row counts as use even when its slot is still null.
        page.bUsed = TRUE;
        return page.rows[size_t(nIndex - page.nFirst)];
    }
    return nullptr;
}

BOOL CZUVIGridCache::SetCachedRow(int nIndex, CZUVIGridRow* pRow)
{
    if (nIndex < 0)
        return FALSE;
    if (m_pGrid == nullptr && pRow != nullptr)
        m_pGrid = pRow->GetOwnerList();
    const auto it = std::find_if(m_lstPages.begin(), m_lstPages.end(),
                                 [nIndex](const CZUVIGridCachePageInfo& page) { return page.Holds(nIndex); });
    CZUVIGridCachePageInfo& page = it != m_lstPages.end() ? *it : AddPageAround(nIndex);
    CZUVIGridRow*& slot = page.rows[size_t(nIndex - page.nFirst)];
    // The cache owns what it stores: a row it replaces goes.
    if (slot != nullptr && slot != pRow)
    {
        if (m_pGrid != nullptr)
            m_pGrid->DestroyRow(slot);
        else
            delete slot;
    }
    slot = pRow;
    // Marked before the eviction pass: were the older pages all marked and this one not, it would
    // reach the back first and be freed with the row just stored.
    page.bUsed = TRUE;
    if (it == m_lstPages.end())
        EvictPages();
    return TRUE;
}

// With a page size of 150, index 200 and neighbours ending at 150 and starting at 300, the length
// is first cut to 100, then the page grows back by 50 and covers 150 to 299.
CZUVIGridCachePageInfo& CZUVIGridCache::AddPageAround(int nIndex)
{
    const int nPageSize = std::max(m_nPageSize, 1);
    int nLength = nPageSize;
    int nLowest = std::max(0, nIndex - nPageSize);
    for (const CZUVIGridCachePageInfo& page : m_lstPages)
    {
        if (page.nFirst > nIndex)
            nLength = std::min(nLength, page.nFirst - nIndex);
        else if (page.GetEnd() <= nIndex)
            nLowest = std::max(nLowest, page.GetEnd());
    }
    int nFirst = nIndex;
    if (nLength < nPageSize && nLowest < nIndex)
    {
        // Squeezed by the page that follows: grow towards the rows before instead.
        const int nMove = std::min(nPageSize - nLength, nIndex - nLowest);
        nFirst -= nMove;
        nLength += nMove;
    }
    CZUVIGridCachePageInfo page;
    page.nFirst = nFirst;
    page.rows.assign(size_t(nLength), nullptr);
    m_lstPages.push_front(std::move(page));
    return m_lstPages.front();
}

void CZUVIGridCache::EvictPages()
{
    while (int(m_lstPages.size()) > std::max(m_nMaxPages, 1))
    {
        // A page loses its mark as it moves to the front, so the loop ends: if all are marked, one
        // full turn brings the oldest back unmarked and it is freed.
        if (m_lstPages.back().bUsed)
        {
            m_lstPages.back().bUsed = FALSE;
            m_lstPages.splice(m_lstPages.begin(), m_lstPages, std::prev(m_lstPages.end()));
            continue;
        }
        FreePage(m_lstPages.back());
        m_lstPages.pop_back();
    }
}

void CZUVIGridCache::FreePage(CZUVIGridCachePageInfo& page)
{
    for (auto it = page.rows.rbegin(); it != page.rows.rend(); ++it)
    {
        if (*it == nullptr)
            continue;
        if (m_pGrid != nullptr)
            m_pGrid->DestroyRow(*it);
        else
            delete *it;
    }
    page.rows.clear();
}

void CZUVIGridCache::CleanUp()
{
    while (!m_lstPages.empty())
    {
        FreePage(m_lstPages.back());
        m_lstPages.pop_back();
    }
    // Forgotten last, since FreePage needs the grid to release the rows.
    m_pGrid = nullptr;
}
