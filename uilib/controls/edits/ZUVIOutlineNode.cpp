/*
 * Keeps a tree of text ranges that nest without partly overlapping, and records how insertions and
 * removals change it. AddNode places a node among the children, descends into a child that
 * encloses it, moves children it encloses below it and removes those it crosses. The changes go to
 * a ZUVI_EDIT_OUTLINE_CHANGES record, which deletes nodes according to its flags when it is
 * destroyed. Children live in m_lstChildren in text order, and m_childIndex gives their list
 * positions by number for binary searches, so both must change together. Text edits shift the
 * stored ranges through OnTextInserted and OnTextDeleted.
 */
#include "uilib/controls/edits/ZUVIOutlineNode.h"

#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"

#include <algorithm>

IMPLEMENT_SERIAL(CZUVIOutlineBaseNode, CObject, 1)
IMPLEMENT_SERIAL(CZUVIOutlineNode, CZUVIOutlineBaseNode, 1)

namespace
{
// Both ranges include their last position. 0 means they are apart, 1 that the first lies within
// the second, 2 any other overlap: 2 to 5 against 0 to 9 gives 1, the other way round gives 2.
int RangeRelation(int nFirst, int nLast, int nRangeFirst, int nRangeLast)
{
    if (nLast < nRangeFirst || nFirst > nRangeLast)
        return 0;
    return nFirst >= nRangeFirst && nLast <= nRangeLast ? 1 : 2;
}

// What the walk over a node's children did with a child that lies wholly before the new node: nothing.
bool PassesBy(const CZUVIOutlineBaseNode& child, const CZUVIOutlineBaseNode& node)
{
    return node.m_nEnd >= child.m_nStart && child.IsInRange(node.m_nStart, node.m_nEnd) != 1 &&
           node.IsInRange(child.m_nStart, child.m_nEnd) == 0;
}
}  // namespace

// --- base node -------------------------------------------------------------------------------------

CZUVIOutlineBaseNode& CZUVIOutlineBaseNode::operator=(const CZUVIOutlineBaseNode& src)
{
    CopyFrom(src);
    return *this;
}

void CZUVIOutlineBaseNode::CopyFrom(const CZUVIOutlineBaseNode& src)
{
    m_nStart = src.m_nStart;
    m_nEnd = src.m_nEnd;
    m_nHeaderLength = src.m_nHeaderLength;
    m_nState = src.m_nState;
    m_strReplace = src.m_strReplace;
    m_nAttribute = src.m_nAttribute;
    m_nFlags = src.m_nFlags;
    m_rectDisplay.SetRectEmpty();
    CopyData(src.m_dwData);
}

void CZUVIOutlineBaseNode::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    SerializeData(ar);
}

void CZUVIOutlineBaseNode::SerializeData(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // The order of these fields is the stored format, so the loading line below has to read
        // them in the same order.
        ar << m_nStart << m_nEnd << m_nHeaderLength << m_nState << m_strReplace << m_nAttribute << m_nFlags << m_dwData;
        return;
    }
    ar >> m_nStart >> m_nEnd >> m_nHeaderLength >> m_nState >> m_strReplace >> m_nAttribute >> m_nFlags >> m_dwData;
    m_rectDisplay.SetRectEmpty();
}

int CZUVIOutlineBaseNode::Offset(int nDelta)
{
    m_nStart += nDelta;
    m_nEnd += nDelta;
    return nDelta;
}

int CZUVIOutlineBaseNode::IsInRange(int nStart, int nEnd) const
{
    return RangeRelation(m_nStart, m_nEnd, nStart, nEnd);
}

// m_nEnd is the node's last character, so text inserted right after it stays outside the node, and
// text inserted at m_nStart pushes the node along instead of growing it.
void CZUVIOutlineBaseNode::OnTextInserted(int nPos, int nLength)
{
    if (!IsPlaced() || m_nEnd < nPos)
        return;
    if (m_nStart >= nPos)
    {
        // The header is the m_nHeaderLength characters before m_nStart. With start 10 and length
        // 3, inserting 2 characters at position 8 gives length 5 and start 12, so the header still
        // begins at 7. The test needs the old start and therefore precedes Offset.
        if (nPos > m_nStart - m_nHeaderLength)
            m_nHeaderLength += nLength;
        Offset(nLength);
        return;
    }
    m_nEnd += nLength;
}

void CZUVIOutlineBaseNode::OnTextDeleted(int nStart, int nEnd)
{
    if (!IsPlaced() || m_nEnd < nStart)
        return;
    if (nEnd <= m_nStart)
    {
        DeleteBeforeStart(nStart, nEnd);
        return;
    }
    // Gone as a whole: the editor removes such a node itself. The range's end is exclusive, so a
    // deletion ending at the node's last character leaves that character.
    if (nStart <= m_nStart && nEnd > m_nEnd)
        return;
    if (m_nStart < nStart)
    {
        // For a node 5 to 10, deleting [8, 12) cuts the tail and gives an end of 7; deleting [6,
        // 8) inside it gives 8.
        m_nEnd = nEnd > m_nEnd ? nStart - 1 : m_nEnd + nStart - nEnd;
        return;
    }
    // The deletion took the node's first characters: for 5 to 10, deleting [3, 7) leaves four
    // characters, now at 3 to 6.
    m_nStart = nStart;
    m_nEnd += nStart - nEnd;
}

void CZUVIOutlineBaseNode::DeleteBeforeStart(int nStart, int nEnd)
{
    const int nHeaderStart = m_nStart - m_nHeaderLength;
    // A deletion from before the header leaves the part after nEnd; one that begins in it shortens
    // it by the deleted length. With start 10 and length 3, deleting [5, 8) leaves 2, and Offset
    // then moves the start to 7.
    if (nEnd >= nHeaderStart)
        m_nHeaderLength = nStart < nHeaderStart ? m_nStart - nEnd : std::max(0, m_nHeaderLength - (nEnd - nStart));
    Offset(nStart - nEnd);
}

void CZUVIOutlineBaseNode::SetState(int nState)
{
    if ((m_nFlags & FlagStateChangeable) != 0)
        m_nState = nState;
}

void CZUVIOutlineBaseNode::DrawOutlineButton(CDC* pDC, const CRect& rect, BOOL bThemed)
{
    if (bThemed)
    {
        DrawThemedOutlineButton(pDC, rect);
        return;
    }
    CZUVIBrushSelector brush(*pDC, RGB(0, 255, 255));
    ::RoundRect(pDC->GetSafeHdc(), rect.left, rect.top, rect.right, rect.bottom, 5, 5);
}

void CZUVIOutlineBaseNode::DrawThemedOutlineButton(CDC* pDC, CRect rect)
{
    rect.left++;
    rect.right--;
    rect.bottom--;
    CZUVIDrawManager drawManager(*pDC);
    {
        // The four corner pixels are kept out of the first fill, which rounds the outline; the
        // second fill, one pixel smaller on each side, leaves the first visible as a border.
        CZUVIClipSelector clip(*pDC);
        clip.SelectRect(rect);
        for (const POINT corner : {CPoint(rect.left, rect.top), CPoint(rect.right - 1, rect.top),
                                   CPoint(rect.left, rect.bottom - 1), CPoint(rect.right - 1, rect.bottom - 1)})
            clip.Exclude(CRect(corner, CSize(1, 1)));
        drawManager.FillGradientAngle(rect, RGB(133, 168, 236), RGB(53, 85, 144), 45);
    }
    rect.DeflateRect(1, 1);
    drawManager.FillGradientAngle(rect, RGB(255, 255, 255), RGB(157, 187, 243), 45);
}

// --- change record ---------------------------------------------------------------------------------

ZUVI_EDIT_OUTLINE_CHANGES::~ZUVI_EDIT_OUTLINE_CHANGES()
{
    // Removed nodes go first, because DeleteRemoved reads the added list to leave out the nodes
    // that the loop below deletes.
    if (m_bDeleteRemoved)
        DeleteRemoved();
    for (POSITION pos = m_lstAdded.GetHeadPosition(); m_bDeleteAdded && pos != nullptr;)
        delete m_lstAdded.GetNext(pos);
    m_lstRemoved.RemoveAll();
    m_lstAdded.RemoveAll();
    m_lstMoved.RemoveAll();
}

void ZUVI_EDIT_OUTLINE_CHANGES::DeleteRemoved()
{
    // A move takes a node out and puts it back, with an entry in both lists: a node is out of the
    // tree when it was removed more often than moved, and then deleted once. One the added list
    // deletes is not this list's.
    std::unordered_map<CObject*, INT_PTR> outstanding;
    for (POSITION pos = m_lstRemoved.GetHeadPosition(); pos != nullptr;)
        ++outstanding[m_lstRemoved.GetNext(pos)];
    for (POSITION pos = m_lstMoved.GetHeadPosition(); pos != nullptr;)
        --outstanding[m_lstMoved.GetNext(pos)];
    for (POSITION pos = m_lstAdded.GetHeadPosition(); m_bDeleteAdded && pos != nullptr;)
        outstanding.erase(m_lstAdded.GetNext(pos));
    for (POSITION pos = m_lstRemoved.GetHeadPosition(); pos != nullptr;)
    {
        CObject* pNode = m_lstRemoved.GetNext(pos);
        const auto found = outstanding.find(pNode);
        if (found == outstanding.end() || found->second <= 0)
            continue;
        outstanding.erase(found);
        delete pNode;
    }
}

void ZUVI_EDIT_OUTLINE_CHANGES::TakeRemovedFrom(ZUVI_EDIT_OUTLINE_CHANGES& other)
{
    // Emptying the other record's lists keeps its destructor from deleting nodes that this record
    // now answers for. Its added entries stay where they are.
    m_lstRemoved.AddTail(&other.m_lstRemoved);
    m_lstMoved.AddTail(&other.m_lstMoved);
    other.m_lstRemoved.RemoveAll();
    other.m_lstMoved.RemoveAll();
}

void ZUVI_EDIT_OUTLINE_CHANGES::NoteAdded(CObject* pNode)
{
    // Equal counts are taken as the sign that the index matches the list. If they differ, the
    // entry goes to the list alone, and TakeBackAdded rebuilds the index when it needs it.
    const BOOL indexed = m_nIndexedAdded == m_lstAdded.GetCount();
    const POSITION pos = m_lstAdded.AddTail(pNode);
    if (!indexed)
        return;
    ++m_addedAt.try_emplace(pNode, AddedEntries{pos, 0}).first->second.count;
    ++m_nIndexedAdded;
}

BOOL ZUVI_EDIT_OUTLINE_CHANGES::TakeBackAdded(CObject* pNode)
{
    if (m_nIndexedAdded != m_lstAdded.GetCount())
        IndexAdded();
    const auto found = m_addedAt.find(pNode);
    if (found == m_addedAt.end())
        return FALSE;
    // The following position has to be fetched before RemoveAt makes the current one invalid.
    POSITION next = found->second.first;
    m_lstAdded.GetNext(next);
    m_lstAdded.RemoveAt(found->second.first);
    --m_nIndexedAdded;
    // A node listed more than once needs its next entry as the new first one. Find starts after
    // the position it is given, so next itself is compared beforehand.
    if (--found->second.count == 0)
        m_addedAt.erase(found);
    else
        found->second.first = m_lstAdded.GetAt(next) == pNode ? next : m_lstAdded.Find(pNode, next);
    return TRUE;
}

void ZUVI_EDIT_OUTLINE_CHANGES::IndexAdded()
{
    m_addedAt.clear();
    for (POSITION pos = m_lstAdded.GetHeadPosition(); pos != nullptr;)
    {
        const POSITION at = pos;
        ++m_addedAt.try_emplace(m_lstAdded.GetNext(pos), AddedEntries{at, 0}).first->second.count;
    }
    m_nIndexedAdded = m_lstAdded.GetCount();
}

// --- child index -----------------------------------------------------------------------------------

INT_PTR CZUVIOutlineChildIndex::Find(POSITION pos) const
{
    for (INT_PTR nIndex = 0; nIndex < GetCount(); ++nIndex)
    {
        if (GetAt(nIndex) == pos)
            return nIndex;
    }
    return -1;
}

// m_slots keeps its free room as one gap, [m_gapStart, m_gapEnd). Moving the gap to the insertion
// place shifts just the entries between the old and the new place, so insertions side by side are
// cheap.
void CZUVIOutlineChildIndex::InsertAt(INT_PTR nIndex, POSITION pos)
{
    if (GapSize() == 0)
        Grow();
    MoveGapTo(size_t(nIndex));
    m_slots[m_gapStart++] = pos;
}

void CZUVIOutlineChildIndex::RemoveAt(INT_PTR nIndex)
{
    MoveGapTo(size_t(nIndex));
    // The entry now sits right behind the gap, and widening the gap by one drops it.
    ++m_gapEnd;
}

void CZUVIOutlineChildIndex::RemoveAll()
{
    m_slots.clear();
    m_gapStart = m_gapEnd = 0;
}

void CZUVIOutlineChildIndex::MoveGapTo(size_t slot)
{
    const size_t gap = GapSize();
    const auto slots = m_slots.begin();
    // Entries between the two places change sides of the gap. With dots for free slots, A B . . C
    // D becomes A . . B C D for slot 1 and A B C . . D for slot 3. Source and target can overlap,
    // so a move to the right has to run from the back.
    if (slot < m_gapStart)
        std::move_backward(slots + ptrdiff_t(slot), slots + ptrdiff_t(m_gapStart), slots + ptrdiff_t(m_gapEnd));
    else
        std::move(slots + ptrdiff_t(m_gapEnd), slots + ptrdiff_t(slot + gap), slots + ptrdiff_t(m_gapStart));
    m_gapStart = slot;
    m_gapEnd = slot + gap;
}

void CZUVIOutlineChildIndex::Grow()
{
    // The size goes from 0 to 8 and doubles from then on.
    const size_t room = std::max<size_t>(8, m_slots.size());
    m_slots.insert(m_slots.begin() + ptrdiff_t(m_gapEnd), room, nullptr);
    m_gapEnd += room;
}

// --- tree node -------------------------------------------------------------------------------------

CZUVIOutlineNode::~CZUVIOutlineNode()
{
    DeleteChildren();
}

void CZUVIOutlineNode::DeleteChildren()
{
    for (POSITION pos = m_lstChildren.GetHeadPosition(); pos != nullptr;)
        delete m_lstChildren.GetNext(pos);
    m_lstChildren.RemoveAll();
    m_childIndex.RemoveAll();
}

// Returns the index of the first child that does not lie wholly before the node, or the count if
// there is none: children 0-4, 10-14 and 20-24 with a node 12-13 give 1. The binary search needs
// the children in text order.
INT_PTR CZUVIOutlineNode::FirstChildReaching(const CZUVIOutlineNode& node) const
{
    // Blocks parsed in order, or in reverse, go after the last child or before the first.
    const INT_PTR count = m_childIndex.GetCount();
    if (count == 0 || PassesBy(*ChildAt(count - 1), node))
        return count;
    if (!PassesBy(*ChildAt(0), node))
        return 0;
    INT_PTR first = 1;
    for (INT_PTR last = count - 1; first < last;)
    {
        const INT_PTR middle = first + (last - first) / 2;
        if (PassesBy(*ChildAt(middle), node))
            first = middle + 1;
        else
            last = middle;
    }
    return first;
}

INT_PTR CZUVIOutlineNode::IndexOfChild(POSITION pos) const
{
    const int nStart = NodeAt(m_lstChildren, pos)->m_nStart;
    INT_PTR first = 0;
    for (INT_PTR last = m_childIndex.GetCount(); first < last;)
    {
        const INT_PTR middle = first + (last - first) / 2;
        if (ChildAt(middle)->m_nStart < nStart)
            first = middle + 1;
        else
            last = middle;
    }
    if (first < m_childIndex.GetCount() && m_childIndex.GetAt(first) == pos)
        return first;
    // Children out of order (text deleted around a node the editor has yet to remove) are walked.
    const INT_PTR nIndex = m_childIndex.Find(pos);
    if (nIndex < 0)
        AfxThrowInvalidArgException();
    return nIndex;
}

void CZUVIOutlineNode::InsertChild(INT_PTR nIndex, CZUVIOutlineNode* pChild)
{
    // The list comes first because the index stores the position it returns. If the index cannot
    // take it, the list entry is removed again so that both still agree, and the caller still owns
    // pChild.
    const POSITION pos = nIndex < m_childIndex.GetCount()
                             ? m_lstChildren.InsertBefore(m_childIndex.GetAt(nIndex), pChild)
                             : m_lstChildren.AddTail(pChild);
    try
    {
        m_childIndex.InsertAt(nIndex, pos);
    }
    catch (...)
    {
        m_lstChildren.RemoveAt(pos);
        throw;
    }
    pChild->m_pParent = this;
}

// Detaches the child without deleting it, so the caller has to place it in a tree or a change
// record.
CZUVIOutlineNode* CZUVIOutlineNode::TakeChild(INT_PTR nIndex)
{
    const POSITION pos = m_childIndex.GetAt(nIndex);
    CZUVIOutlineNode* pChild = NodeAt(m_lstChildren, pos);
    m_lstChildren.RemoveAt(pos);
    m_childIndex.RemoveAt(nIndex);
    pChild->m_pParent = nullptr;
    return pChild;
}

void CZUVIOutlineNode::MarkChanged()
{
    if (m_pEditor != nullptr)
        m_pEditor->m_bOutlineChanged = TRUE;
}

void CZUVIOutlineNode::OnTextDeleted(int nStart, int nEnd)
{
    // Positions are absolute, so the descendants adjust their own, even where this node does not
    // change.
    CZUVIOutlineBaseNode::OnTextDeleted(nStart, nEnd);
    for (POSITION pos = m_lstChildren.GetHeadPosition(); pos != nullptr;)
        static_cast<CZUVIOutlineNode*>(m_lstChildren.GetNext(pos))->OnTextDeleted(nStart, nEnd);
}

void CZUVIOutlineNode::OnTextInserted(int nPos, int nLength)
{
    CZUVIOutlineBaseNode::OnTextInserted(nPos, nLength);
    for (POSITION pos = m_lstChildren.GetHeadPosition(); pos != nullptr;)
        static_cast<CZUVIOutlineNode*>(m_lstChildren.GetNext(pos))->OnTextInserted(nPos, nLength);
}

void CZUVIOutlineNode::SetState(int nState)
{
    // Tested here as well, so that an ignored call does not mark the outline as changed.
    if ((m_nFlags & FlagStateChangeable) == 0)
        return;
    CZUVIOutlineBaseNode::SetState(nState);
    MarkChanged();
}

CZUVIOutlineNode* CZUVIOutlineNode::AddNodeCopy(const CZUVIOutlineBaseNode* pNode, ZUVI_EDIT_OUTLINE_CHANGES& changes)
{
    auto* pCopy = new CZUVIOutlineNode;
    pCopy->CopyFrom(*pNode);
    return AddNode(pCopy, changes);
}

CZUVIOutlineNode* CZUVIOutlineNode::AddNode(CZUVIOutlineNode* pNewNode, ZUVI_EDIT_OUTLINE_CHANGES& changes)
{
    pNewNode->m_pEditor = m_pEditor;
    INT_PTR nIndex = FirstChildReaching(*pNewNode);
    // Among children 0-4, 6-9 and 12-20, a node 5-10 starts at index 1, adopts 6-9, finds 12-20 at
    // the same index and stops there. Adoption takes the child out of the index, so nIndex is not
    // advanced. An equal range counts as enclosed, so the new node goes around the old one.
    while (nIndex < m_childIndex.GetCount())
    {
        CZUVIOutlineNode* pChild = ChildAt(nIndex);
        if (pNewNode->m_nEnd < pChild->m_nStart)
            break;
        if (pChild->IsInRange(pNewNode->m_nStart, pNewNode->m_nEnd) == 1)
            AdoptEnclosedChild(nIndex, pNewNode, changes);
        else if (pNewNode->IsInRange(pChild->m_nStart, pChild->m_nEnd) == 1)
        {
            pChild->AddNode(pNewNode, changes);
            MarkChanged();
            return pNewNode;
        }
        else if (pNewNode->IsInRange(pChild->m_nStart, pChild->m_nEnd) == 2)
        {
            // The removed child's children come back among these ones: the search starts again.
            RemoveNode(m_childIndex.GetAt(nIndex), changes, FALSE);
            nIndex = FirstChildReaching(*pNewNode);
        }
        else
            ++nIndex;
    }
    InsertChild(nIndex, pNewNode);
    changes.NoteAdded(pNewNode);
    MarkChanged();
    return pNewNode;
}

void CZUVIOutlineNode::AdoptEnclosedChild(INT_PTR nIndex, CZUVIOutlineNode* pNewNode,
                                          ZUVI_EDIT_OUTLINE_CHANGES& changes)
{
    CZUVIOutlineNode* pChild = TakeChild(nIndex);
    // A child this record had listed as added loses that entry, as it now belongs to pNewNode,
    // whose destructor deletes it. Another child is entered as both removed and moved, which
    // DeleteRemoved counts as still in the tree.
    if (!changes.TakeBackAdded(pChild))
    {
        changes.m_lstRemoved.AddTail(pChild);
        changes.m_lstMoved.AddTail(pChild);
    }
    // The nested insertion writes to its own record, so that the caller's added list does not name
    // the child as a new node.
    ZUVI_EDIT_OUTLINE_CHANGES local(TRUE, FALSE);
    pNewNode->AddNode(pChild, local);
    // The nodes the local record saw removed now belong to the caller's record, once.
    changes.TakeRemovedFrom(local);
}

CZUVIOutlineNode* CZUVIOutlineNode::RemoveNode(POSITION pos, ZUVI_EDIT_OUTLINE_CHANGES& changes, BOOL bKeepChildren)
{
    CZUVIOutlineNode* pRemoved = TakeChild(IndexOfChild(pos));
    changes.m_lstRemoved.AddTail(pRemoved);
    // The node has to be out of the tree before its children are added back, or AddNode would find
    // it enclosing them and put them into it again.
    while (!bKeepChildren && pRemoved->m_childIndex.GetCount() > 0)
        AddNode(pRemoved->TakeChild(0), changes);
    MarkChanged();
    return pRemoved;
}

void CZUVIOutlineNode::Serialize(CArchive& ar)
{
    CZUVIOutlineBaseNode::Serialize(ar);
    SerializeChildren(ar);
}

void CZUVIOutlineNode::SerializeChildren(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar.WriteCount(m_lstChildren.GetCount());
        for (POSITION pos = m_lstChildren.GetHeadPosition(); pos != nullptr;)
            ar.WriteObject(m_lstChildren.GetNext(pos));
        return;
    }
    // Loading replaces the children already here. Entries are then appended in stored order, which
    // is the order the searches rely on.
    DeleteChildren();
    // One object per stored entry, each checked to be a node before it joins the tree.
    for (DWORD_PTR nCount = ar.ReadCount(); nCount > 0; --nCount)
    {
        auto* pChild = static_cast<CZUVIOutlineNode*>(ar.ReadObject(RUNTIME_CLASS(CZUVIOutlineNode)));
        if (pChild == nullptr)
            continue;
        InsertChild(m_childIndex.GetCount(), pChild);
    }
}
