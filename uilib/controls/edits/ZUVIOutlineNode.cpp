#include "uilib/controls/edits/ZUVIOutlineNode.h"

#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"

#include <algorithm>

IMPLEMENT_SERIAL(CZUVIOutlineBaseNode, CObject, 1)
IMPLEMENT_SERIAL(CZUVIOutlineNode, CZUVIOutlineBaseNode, 1)

namespace
{
int RangeRelation(int nFirst, int nLast, int nRangeFirst, int nRangeLast)
{
    if (nLast < nRangeFirst || nFirst > nRangeLast)
        return 0;
    return nFirst >= nRangeFirst && nLast <= nRangeLast ? 1 : 2;
}

bool RemoveFromList(CObList& list, CObject* pObject)
{
    POSITION pos = list.Find(pObject);
    if (pos == nullptr)
        return false;
    list.RemoveAt(pos);
    return true;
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

void CZUVIOutlineBaseNode::OnTextInserted(int nPos, int nLength)
{
    if (!IsPlaced() || m_nEnd < nPos)
        return;
    if (m_nStart >= nPos)
    {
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
        m_nEnd = nEnd > m_nEnd ? nStart - 1 : m_nEnd + nStart - nEnd;
        return;
    }
    m_nStart = nStart;
    m_nEnd += nStart - nEnd;
}

void CZUVIOutlineBaseNode::DeleteBeforeStart(int nStart, int nEnd)
{
    const int nHeaderStart = m_nStart - m_nHeaderLength;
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
    for (POSITION pos = m_lstRemoved.GetHeadPosition(); m_bDeleteRemoved && pos != nullptr;)
    {
        CObject* pNode = m_lstRemoved.GetNext(pos);
        // A node that went back into the tree, or that the added list deletes, is not this list's.
        if (m_lstMoved.Find(pNode) == nullptr && !(m_bDeleteAdded && m_lstAdded.Find(pNode) != nullptr))
            delete pNode;
    }
    for (POSITION pos = m_lstAdded.GetHeadPosition(); m_bDeleteAdded && pos != nullptr;)
        delete m_lstAdded.GetNext(pos);
    m_lstRemoved.RemoveAll();
    m_lstAdded.RemoveAll();
    m_lstMoved.RemoveAll();
}

void ZUVI_EDIT_OUTLINE_CHANGES::TakeRemovedFrom(ZUVI_EDIT_OUTLINE_CHANGES& other)
{
    m_lstRemoved.AddTail(&other.m_lstRemoved);
    m_lstMoved.AddTail(&other.m_lstMoved);
    other.m_lstRemoved.RemoveAll();
    other.m_lstMoved.RemoveAll();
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
}

void CZUVIOutlineNode::MarkChanged()
{
    if (m_pEditor != nullptr)
        m_pEditor->m_bOutlineChanged = TRUE;
}

void CZUVIOutlineNode::OnTextDeleted(int nStart, int nEnd)
{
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
    for (POSITION pos = m_lstChildren.GetHeadPosition(); pos != nullptr;)
    {
        const POSITION posChild = pos;
        CZUVIOutlineNode* pChild = NodeAt(m_lstChildren, pos);
        m_lstChildren.GetNext(pos);
        if (pNewNode->m_nEnd < pChild->m_nStart)
        {
            m_lstChildren.InsertBefore(posChild, pNewNode);
            pNewNode->m_pParent = this;
            changes.m_lstAdded.AddTail(pNewNode);
            MarkChanged();
            return pNewNode;
        }
        if (pChild->IsInRange(pNewNode->m_nStart, pNewNode->m_nEnd) == 1)
            AdoptEnclosedChild(posChild, pNewNode, changes);
        else if (pNewNode->IsInRange(pChild->m_nStart, pChild->m_nEnd) == 1)
        {
            pChild->AddNode(pNewNode, changes);
            MarkChanged();
            return pNewNode;
        }
        else if (pNewNode->IsInRange(pChild->m_nStart, pChild->m_nEnd) == 2)
        {
            RemoveNode(posChild, changes, FALSE);
            pos = m_lstChildren.GetHeadPosition();
        }
    }
    m_lstChildren.AddTail(pNewNode);
    pNewNode->m_pParent = this;
    changes.m_lstAdded.AddTail(pNewNode);
    MarkChanged();
    return pNewNode;
}

void CZUVIOutlineNode::AdoptEnclosedChild(POSITION pos, CZUVIOutlineNode* pNewNode, ZUVI_EDIT_OUTLINE_CHANGES& changes)
{
    CZUVIOutlineNode* pChild = NodeAt(m_lstChildren, pos);
    m_lstChildren.RemoveAt(pos);
    pChild->m_pParent = nullptr;
    if (!RemoveFromList(changes.m_lstAdded, pChild))
    {
        changes.m_lstRemoved.AddTail(pChild);
        changes.m_lstMoved.AddTail(pChild);
    }
    ZUVI_EDIT_OUTLINE_CHANGES local(TRUE, FALSE);
    pNewNode->AddNode(pChild, local);
    // The nodes the local record saw removed now belong to the caller's record, once.
    changes.TakeRemovedFrom(local);
}

CZUVIOutlineNode* CZUVIOutlineNode::RemoveNode(POSITION pos, ZUVI_EDIT_OUTLINE_CHANGES& changes, BOOL bKeepChildren)
{
    CZUVIOutlineNode* pRemoved = NodeAt(m_lstChildren, pos);
    m_lstChildren.RemoveAt(pos);
    changes.m_lstRemoved.AddTail(pRemoved);
    if (!bKeepChildren)
    {
        while (!pRemoved->m_lstChildren.IsEmpty())
        {
            auto* pChild = static_cast<CZUVIOutlineNode*>(pRemoved->m_lstChildren.RemoveHead());
            pChild->m_pParent = nullptr;
            AddNode(pChild, changes);
        }
    }
    pRemoved->m_pParent = nullptr;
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
    DeleteChildren();
    // One object per stored entry, each checked to be a node before it joins the tree.
    for (DWORD_PTR nCount = ar.ReadCount(); nCount > 0; --nCount)
    {
        auto* pChild = static_cast<CZUVIOutlineNode*>(ar.ReadObject(RUNTIME_CLASS(CZUVIOutlineNode)));
        if (pChild == nullptr)
            continue;
        pChild->m_pParent = this;
        m_lstChildren.AddTail(pChild);
    }
}
