/*
 * Keeps elements in separately linked nodes whose storage comes from a pool, and hands out the
 * address of a node as its POSITION. Additions go through InsertBefore or InsertAfter, which get a
 * built node from NewNode and then link it in; removals of single elements go through RemoveAt,
 * which unlinks the node before FreeNode destroys it. When the last element goes, the pool is
 * emptied too. Nodes do not move, so inserting or removing one element leaves the positions of the
 * others usable.
 */
#pragma once
// Doubly linked lists walked by POSITION: the CList template and the framework's typed lists
// (CObList, CPtrList, CStringList). A POSITION stays valid until its element is removed.

#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcExceptions.h"
#include "platform/mfc/MfcNodePool.h"
#include "platform/mfc/MfcObject.h"
#include "platform/mfc/MfcString.h"

#include <new>

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject
{
    // NewNode fills this by brace initialisation, so the order of the members matters there.
    struct CNode
    {
        CNode* pNext;
        CNode* pPrev;
        TYPE data;
    };

public:
    // Nodes are taken from the heap nBlockSize at a time.
    explicit CList(INT_PTR nBlockSize = 10) : m_pool(nBlockSize) {}
    // The pool deals in raw storage, so the elements' destructors have to be run here, before the
    // pool itself goes.
    ~CList() override { RemoveAll(); }

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    // The head and tail of an empty list are an error (CInvalidArgException).
    TYPE& GetHead() { return NonEmpty(m_pNodeHead)->data; }
    const TYPE& GetHead() const { return NonEmpty(m_pNodeHead)->data; }
    TYPE& GetTail() { return NonEmpty(m_pNodeTail)->data; }
    const TYPE& GetTail() const { return NonEmpty(m_pNodeTail)->data; }
    TYPE RemoveHead();
    TYPE RemoveTail();

    POSITION AddHead(ARG_TYPE newElement) { return InsertBefore(ToPosition(m_pNodeHead), newElement); }
    POSITION AddTail(ARG_TYPE newElement) { return InsertAfter(ToPosition(m_pNodeTail), newElement); }
    void AddHead(const CList* pNewList);
    void AddTail(const CList* pNewList);
    void RemoveAll();

    POSITION GetHeadPosition() const { return ToPosition(m_pNodeHead); }
    POSITION GetTailPosition() const { return ToPosition(m_pNodeTail); }
    // The element at rPosition; rPosition moves on (null after the last).
    TYPE& GetNext(POSITION& rPosition) { return Step(rPosition, &CNode::pNext)->data; }
    const TYPE& GetNext(POSITION& rPosition) const { return Step(rPosition, &CNode::pNext)->data; }
    TYPE& GetPrev(POSITION& rPosition) { return Step(rPosition, &CNode::pPrev)->data; }
    const TYPE& GetPrev(POSITION& rPosition) const { return Step(rPosition, &CNode::pPrev)->data; }

    TYPE& GetAt(POSITION position) { return ToNode(position)->data; }
    const TYPE& GetAt(POSITION position) const { return ToNode(position)->data; }
    void SetAt(POSITION position, ARG_TYPE newElement) { ToNode(position)->data = newElement; }
    void RemoveAt(POSITION position);
    // A null position inserts at the head (InsertBefore) or the tail (InsertAfter).
    POSITION InsertBefore(POSITION position, ARG_TYPE newElement);
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement);

    // The first element equal to the value after startAfter (from the head when null); null if none.
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = nullptr) const;
    // The position of the nIndex-th element from the head (0-based); null when out of range.
    POSITION FindIndex(INT_PTR nIndex) const;

    // The element count (a WORD, or 0xFFFF and a DWORD), then each element (SerializeElements).
    void Serialize(CArchive& ar) override;

private:
    // A POSITION is simply the node's address. Nothing checks that it belongs to this list or that
    // its node still exists; only null is caught, in ToNode.
    static POSITION ToPosition(CNode* pNode) { return reinterpret_cast<POSITION>(pNode); }
    static CNode* ToNode(POSITION position)
    {
        if (position == nullptr)
            AfxThrowInvalidArgException();
        return reinterpret_cast<CNode*>(position);
    }
    static CNode* NonEmpty(CNode* pNode)
    {
        if (pNode == nullptr)
            AfxThrowInvalidArgException();
        return pNode;
    }
    // pLink chooses the direction. The position moves on before the node is returned, so a caller
    // that kept the old position may remove that element and carry on walking. In a list A, B the
    // calls yield A (position now B), then B (position now null); a third call throws.
    static CNode* Step(POSITION& rPosition, CNode* CNode::*pLink)
    {
        CNode* pNode = ToNode(rPosition);
        rPosition = ToPosition(pNode->*pLink);
        return pNode;
    }
    CNode* NewNode(CNode* pPrev, CNode* pNext, ARG_TYPE newElement);
    void FreeNode(CNode* pNode);

    // Head and tail are both null exactly when the list is empty, and m_nCount is then 0.
    CNode* m_pNodeHead = nullptr;
    CNode* m_pNodeTail = nullptr;
    INT_PTR m_nCount = 0;
    MfcCollectionsDetail::NodePool<CNode> m_pool;
};

template <class TYPE, class ARG_TYPE>
typename CList<TYPE, ARG_TYPE>::CNode* CList<TYPE, ARG_TYPE>::NewNode(CNode* pPrev, CNode* pNext, ARG_TYPE newElement)
{
    // Allocation stays outside the try block: if it throws, there is no storage to give back.
    void* pStorage = m_pool.Allocate();
    try
    {
        // Copying the element may throw. The count is raised only afterwards and the callers link
        // the node only once it is returned, so a failure leaves the list as it was.
        CNode* pNode = ::new (pStorage) CNode{pNext, pPrev, TYPE(newElement)};
        ++m_nCount;
        return pNode;
    }
    catch (...)
    {
        m_pool.Release(pStorage);
        throw;
    }
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::FreeNode(CNode* pNode)
{
    // The node must already be unlinked. For the last one, RemoveAll then finds a null head,
    // destroys nothing more and just empties the pool; a node still linked would be destroyed
    // twice.
    pNode->~CNode();
    m_pool.Release(pNode);
    if (--m_nCount == 0)
        RemoveAll();
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::RemoveAll()
{
    for (CNode* pNode = m_pNodeHead; pNode != nullptr;)
    {
        // The link is read first because the node is gone after its destructor.
        CNode* pNext = pNode->pNext;
        pNode->~CNode();
        pNode = pNext;
    }
    m_pNodeHead = m_pNodeTail = nullptr;
    m_nCount = 0;
    m_pool.FreeAll();
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertBefore(POSITION position, ARG_TYPE newElement)
{
    // Null has a meaning here, so the position is not passed through ToNode, which would throw. In
    // an empty list it stays null and the new node becomes both head and tail.
    if (position == nullptr && m_pNodeHead != nullptr)
        position = ToPosition(m_pNodeHead);
    CNode* pOld = reinterpret_cast<CNode*>(position);
    // The new node gets its own links first, then its neighbours, or the head and tail, are
    // pointed at it. Inserting X before B in A, B gives X the links A and B, then sets A's next
    // and B's previous to X: A, X, B.
    CNode* pNew = NewNode(pOld != nullptr ? pOld->pPrev : nullptr, pOld, newElement);
    (pNew->pPrev != nullptr ? pNew->pPrev->pNext : m_pNodeHead) = pNew;
    (pOld != nullptr ? pOld->pPrev : m_pNodeTail) = pNew;
    return ToPosition(pNew);
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertAfter(POSITION position, ARG_TYPE newElement)
{
    if (position == nullptr && m_pNodeTail != nullptr)
        position = ToPosition(m_pNodeTail);
    CNode* pOld = reinterpret_cast<CNode*>(position);
    // The mirror image of InsertBefore: with X inserted after the tail B, X has no next node, so
    // m_pNodeTail becomes X and B's next link points to it.
    CNode* pNew = NewNode(pOld, pOld != nullptr ? pOld->pNext : nullptr, newElement);
    (pNew->pNext != nullptr ? pNew->pNext->pPrev : m_pNodeTail) = pNew;
    (pOld != nullptr ? pOld->pNext : m_pNodeHead) = pNew;
    return ToPosition(pNew);
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::RemoveAt(POSITION position)
{
    // A null position throws before anything changes. Removing the only element sets both head and
    // tail to null, as it has no neighbours.
    CNode* pOld = ToNode(position);
    (pOld->pPrev != nullptr ? pOld->pPrev->pNext : m_pNodeHead) = pOld->pNext;
    (pOld->pNext != nullptr ? pOld->pNext->pPrev : m_pNodeTail) = pOld->pPrev;
    FreeNode(pOld);
}

template <class TYPE, class ARG_TYPE>
TYPE CList<TYPE, ARG_TYPE>::RemoveHead()
{
    // The value is copied out before its node is destroyed. On an empty list GetHead throws, so
    // RemoveAt is not reached.
    TYPE value = GetHead();
    RemoveAt(ToPosition(m_pNodeHead));
    return value;
}

template <class TYPE, class ARG_TYPE>
TYPE CList<TYPE, ARG_TYPE>::RemoveTail()
{
    TYPE value = GetTail();
    RemoveAt(ToPosition(m_pNodeTail));
    return value;
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::AddHead(const CList* pNewList)
{
    if (pNewList == nullptr)
        AfxThrowInvalidArgException();
    // Walking the source backwards keeps its order, also when it is this list.
    POSITION position = pNewList->GetTailPosition();
    // Adding 1, 2 to itself inserts 2 and then 1 at the head, giving 1, 2, 1, 2.
    for (INT_PTR n = pNewList->GetCount(); n > 0; --n)
        AddHead(pNewList->GetPrev(position));
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::AddTail(const CList* pNewList)
{
    if (pNewList == nullptr)
        AfxThrowInvalidArgException();
    POSITION position = pNewList->GetHeadPosition();
    // The count is taken once, before anything is added. When the source is this list, the walk
    // reaches the nodes just appended, so a loop that waited for a null position would not end;
    // with 1, 2 it stops after two steps at 1, 2, 1, 2.
    for (INT_PTR n = pNewList->GetCount(); n > 0; --n)
        AddTail(pNewList->GetNext(position));
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::Find(ARG_TYPE searchValue, POSITION startAfter) const
{
    // The search begins one past startAfter, so passing back the last result finds the next match.
    // In 5, 7, 5 a search for 5 gives the first element, then the third, then null.
    CNode* pNode = startAfter == nullptr ? m_pNodeHead : ToNode(startAfter)->pNext;
    for (; pNode != nullptr; pNode = pNode->pNext)
        if (pNode->data == searchValue)
            return ToPosition(pNode);
    return nullptr;
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::FindIndex(INT_PTR nIndex) const
{
    // This check lets the loop below follow links without testing for null; the cost grows with
    // the index.
    if (nIndex < 0 || nIndex >= m_nCount)
        return nullptr;
    CNode* pNode = m_pNodeHead;
    for (; nIndex > 0; --nIndex)
        pNode = pNode->pNext;
    return ToPosition(pNode);
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar.WriteCount(DWORD_PTR(m_nCount));
        // Nodes are not adjacent in memory, so the elements are written one at a time.
        for (CNode* pNode = m_pNodeHead; pNode != nullptr; pNode = pNode->pNext)
            SerializeElements<TYPE>(ar, &pNode->data, 1);
        return;
    }
    // Loaded elements are appended in archive order to whatever the list already holds; it is not
    // emptied first.
    for (DWORD_PTR nCount = ar.ReadCount(); nCount > 0; --nCount)
    {
        // Value-initialised, so a number or pointer starts as zero or null before it is read.
        TYPE newData{};
        SerializeElements<TYPE>(ar, &newData, 1);
        AddTail(newData);
    }
}

// --- the framework's typed lists -----------------------------------------------------------------

// The list does not own the objects; whoever fills it deletes them.
class CObList : public CList<CObject*, CObject*>
{
    DECLARE_SERIAL(CObList)
public:
    using CList::CList;
};

class CStringList : public CList<CString, const CString&>
{
    DECLARE_SERIAL(CStringList)
public:
    using CList::CList;
};

// Pointers cannot be archived in the framework; Serialize throws CNotSupportedException.
class CPtrList : public CList<void*, void*>
{
    // Gives run-time type information only, without the creation from an archive that
    // DECLARE_SERIAL adds to the other two lists.
    DECLARE_DYNAMIC(CPtrList)
public:
    using CList::CList;
    void Serialize(CArchive& ar) override;
};
