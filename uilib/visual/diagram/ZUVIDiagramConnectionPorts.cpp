/*
 * Keeps the ports in one array sorted by hash bucket and, within a bucket, newest first. A lookup
 * finds the start of the bucket by binary search and scans from there until the bucket changes.
 * SetAt moves a known port in place or puts a new one at the front of its bucket. When the number
 * of buckets grows, a port's bucket can change, so the whole array is sorted again.
 */
#include "uilib/visual/diagram/ZUVIDiagramConnectionPorts.h"

#include "platform/mfc/MfcMap.h"

#include <algorithm>

UINT CZUVIDiagramConnectionPorts::Bucket(UINT port) const
{
    return HashKey<UINT>(port) % m_nBuckets;
}

UINT CZUVIDiagramConnectionPorts::FirstOfBucket(UINT bucket) const
{
    const Port* pFirst =
        std::lower_bound(begin(), end(), bucket, [this](const Port& each, UINT b) { return Bucket(each.m_nPort) < b; });
    return UINT(pFirst - begin());
}

UINT CZUVIDiagramConnectionPorts::IndexOf(UINT port) const
{
    const UINT bucket = Bucket(port);
    const Port* pPorts = Ports();
    for (UINT i = FirstOfBucket(bucket); i < m_nCount && Bucket(pPorts[i].m_nPort) == bucket; ++i)
    {
        if (pPorts[i].m_nPort == port)
            return i;
    }
    return m_nCount;
}

const CZUVIPoint* CZUVIDiagramConnectionPorts::Find(UINT port) const
{
    const UINT index = IndexOf(port);
    return index < m_nCount ? &Ports()[index].m_pt : nullptr;
}

void CZUVIDiagramConnectionPorts::MakeRoom()
{
    const UINT capacity = std::max(m_nRoom, m_nCapacity * 2);
    std::unique_ptr<Port[]> pPorts(new Port[capacity]);
    std::copy(begin(), end(), pPorts.get());
    m_pSpilled = std::move(pPorts);
    m_nCapacity = capacity;
}

void CZUVIDiagramConnectionPorts::SetAt(UINT port, const CZUVIPoint& pt)
{
    if (const UINT index = IndexOf(port); index < m_nCount)
    {
        Ports()[index].m_pt = pt;
        return;
    }
    if (m_nCount == m_nCapacity)
        MakeRoom();
    // The map's table grows before it takes a key past two a bucket, and is walked anew.
    constexpr UINT kLargestTable = 0x3FFFFFFF;
    // With 17 buckets the 35th port finds m_nCount at 34, and the table goes to 35 buckets. The
    // old order no longer fits them, so FirstOfBucket cannot be used: the port is appended and the
    // sort below puts it in its place.
    const bool bGrow = m_nCount >= m_nBuckets * 2 && m_nBuckets < kLargestTable;
    if (bGrow)
        m_nBuckets = m_nBuckets * 2 + 1;
    Port* pPorts = Ports();
    const UINT at = bGrow ? m_nCount : FirstOfBucket(Bucket(port));
    std::copy_backward(pPorts + at, pPorts + m_nCount, pPorts + m_nCount + 1);
    pPorts[at] = Port{port, m_nCount, pt};
    ++m_nCount;
    if (bGrow)
        std::sort(pPorts, pPorts + m_nCount,
                  [this](const Port& a, const Port& b) {
                      return Bucket(a.m_nPort) != Bucket(b.m_nPort) ? Bucket(a.m_nPort) < Bucket(b.m_nPort)
                                                                    : a.m_nAge > b.m_nAge;
                  });
}
