#pragma once
// The connection ports of a diagram element: a port number with its point, for the few ports an
// element has (two on a line, nine on a box, two a row on a table). They are kept in one array,
// the first two inside the element, and walked in the order of the framework's hash map of 17
// buckets that they replace (bucket by bucket, the newest first within a bucket, the table
// growing past two ports a bucket), so that a hit on overlapping port markers still takes the
// port it took before. A large diagram pays no table and node block of its own for each element.

#include "uilib/graphics/types/ZUVIPoint.h"

#include <windows.h>

#include <memory>

class CZUVIDiagramConnectionPorts
{
public:
    struct Port
    {
        UINT m_nPort = 0;
        // How many ports came before it: the newest of a bucket is walked first.
        UINT m_nAge = 0;
        CZUVIPoint m_pt;
    };

    // The first port past the two held inside takes room for that many.
    explicit CZUVIDiagramConnectionPorts(UINT nRoom) : m_nRoom(nRoom) {}
    CZUVIDiagramConnectionPorts(const CZUVIDiagramConnectionPorts&) = delete;
    CZUVIDiagramConnectionPorts& operator=(const CZUVIDiagramConnectionPorts&) = delete;

    // Adds the port, or moves it, keeping its place in the walk.
    void SetAt(UINT port, const CZUVIPoint& pt);
    // Null when the element has no such port.
    const CZUVIPoint* Find(UINT port) const;
    int GetCount() const { return int(m_nCount); }
    const Port* begin() const { return Ports(); }
    const Port* end() const { return Ports() + m_nCount; }

private:
    static constexpr UINT kInside = 2;
    // The buckets of the framework's map before its table grows.
    static constexpr UINT kFirstBuckets = 17;

    UINT Bucket(UINT port) const;
    // The port's place in the walk; the count when there is no such port.
    UINT IndexOf(UINT port) const;
    // Where the walk puts a new port of that bucket: before the older ports of its bucket.
    UINT FirstOfBucket(UINT bucket) const;
    Port* Ports() { return m_pSpilled != nullptr ? m_pSpilled.get() : m_Inside; }
    const Port* Ports() const { return m_pSpilled != nullptr ? m_pSpilled.get() : m_Inside; }
    void MakeRoom();

    Port m_Inside[kInside];
    std::unique_ptr<Port[]> m_pSpilled;
    UINT m_nCount = 0;
    UINT m_nCapacity = kInside;
    UINT m_nBuckets = kFirstBuckets;
    UINT m_nRoom;
};
