#pragma once
// A text editor's outline (folding): nested, non-overlapping ranges of the text that can be shown as a
// short replacement text. Offsets are character positions; the editor calls the update operations
// whenever it inserts or deletes text.

#include "platform/mfc/Mfc.h"

#include <unordered_map>
#include <vector>

class CZUVIOutlineNode;

// What an editor that owns an outline shares with its nodes: the flag that tells it the outline
// changed since it last looked.
class CZUVIOutlineEditor
{
public:
    BOOL m_bOutlineChanged = FALSE;
};

class CZUVIOutlineBaseNode : public CObject
{
    DECLARE_SERIAL(CZUVIOutlineBaseNode)

public:
    enum Flags
    {
        FlagStateChangeable = 0x01,
    };

    CZUVIOutlineBaseNode() = default;
    CZUVIOutlineBaseNode(const CZUVIOutlineBaseNode& src) : CObject() { CopyFrom(src); }
    ~CZUVIOutlineBaseNode() override { DestroyData(); }

    virtual CZUVIOutlineBaseNode& operator=(const CZUVIOutlineBaseNode& src);
    virtual void CopyFrom(const CZUVIOutlineBaseNode& src);
    // The caller's data is its own: a copy does not take it over.
    virtual void CopyData(DWORD) {}
    virtual void DestroyData() { m_dwData = 0; }
    virtual void SerializeData(CArchive& ar);
    virtual int Offset(int nDelta);
    // 0 outside [nStart, nEnd], 1 wholly inside, 2 overlapping partly.
    virtual int IsInRange(int nStart, int nEnd) const;
    // The deleted characters run from nStart up to, not including, nEnd.
    virtual void OnTextDeleted(int nStart, int nEnd);
    virtual void OnTextInserted(int nPos, int nLength);
    virtual void SetState(int nState);

    void Serialize(CArchive& ar) override;

    BOOL IsPlaced() const { return m_nStart != -1 || m_nEnd != -1; }

    // The expand/collapse button: plain, a small round rectangle in cyan outlined with the DC's
    // current pen; themed, a bevelled blue gradient.
    static void DrawOutlineButton(CDC* pDC, const CRect& rect, BOOL bThemed = FALSE);

    int m_nStart = -1;
    int m_nEnd = -1;
    // Characters before the start that belong to the node's header.
    int m_nHeaderLength = 0;
    int m_nState = 0;
    CString m_strReplace = L"...";
    CRect m_rectDisplay;
    int m_nAttribute = -2;
    int m_nFlags = FlagStateChangeable;
    DWORD m_dwData = 0;

private:
    void DeleteBeforeStart(int nStart, int nEnd);
    static void DrawThemedOutlineButton(CDC* pDC, CRect rect);
};

// The nodes one outline operation added and removed, and those it removed and added again elsewhere.
struct ZUVI_EDIT_OUTLINE_CHANGES
{
    explicit ZUVI_EDIT_OUTLINE_CHANGES(BOOL bDeleteRemoved = TRUE, BOOL bDeleteAdded = FALSE)
        : m_bDeleteRemoved(bDeleteRemoved), m_bDeleteAdded(bDeleteAdded)
    {
    }
    ~ZUVI_EDIT_OUTLINE_CHANGES();
    ZUVI_EDIT_OUTLINE_CHANGES(const ZUVI_EDIT_OUTLINE_CHANGES&) = delete;
    ZUVI_EDIT_OUTLINE_CHANGES& operator=(const ZUVI_EDIT_OUTLINE_CHANGES&) = delete;

    // Takes over the other record's removed and moved nodes, leaving its lists empty.
    void TakeRemovedFrom(ZUVI_EDIT_OUTLINE_CHANGES& other);
    void NoteAdded(CObject* pNode);
    // Takes the node's first entry out of the added list; FALSE when it has none.
    BOOL TakeBackAdded(CObject* pNode);

    CObList m_lstRemoved;
    CObList m_lstAdded;
    BOOL m_bDeleteRemoved;
    BOOL m_bDeleteAdded;
    CObList m_lstMoved;

private:
    struct AddedEntries
    {
        POSITION first;
        INT_PTR count;
    };
    void IndexAdded();
    void DeleteRemoved();

    // Where each node's first entry in the added list stands, so that a node adopted by a later one
    // leaves the list without a search. Built at the first take-back; a list changed from outside
    // (its count no longer the one indexed) is indexed again.
    std::unordered_map<CObject*, AddedEntries> m_addedAt;
    INT_PTR m_nIndexedAdded = -1;
};

// The positions of a node's children in the children list's order, for a search that halves them.
// They lie in an array with a gap where the last change was, so that a run of changes at one place
// (blocks added in order or in reverse, a run of children adopted or rehomed) moves nothing.
class CZUVIOutlineChildIndex
{
public:
    INT_PTR GetCount() const { return INT_PTR(m_slots.size() - GapSize()); }
    POSITION GetAt(INT_PTR nIndex) const
    {
        const size_t slot = size_t(nIndex);
        return m_slots[slot < m_gapStart ? slot : slot + GapSize()];
    }
    INT_PTR Find(POSITION pos) const;
    void InsertAt(INT_PTR nIndex, POSITION pos);
    void RemoveAt(INT_PTR nIndex);
    void RemoveAll();

private:
    size_t GapSize() const { return m_gapEnd - m_gapStart; }
    void MoveGapTo(size_t slot);
    void Grow();

    std::vector<POSITION> m_slots;
    size_t m_gapStart = 0;
    size_t m_gapEnd = 0;
};

class CZUVIOutlineNode : public CZUVIOutlineBaseNode
{
    DECLARE_SERIAL(CZUVIOutlineNode)

public:
    CZUVIOutlineNode() = default;
    ~CZUVIOutlineNode() override;
    CZUVIOutlineNode(const CZUVIOutlineNode&) = delete;
    using CZUVIOutlineBaseNode::operator=;

    void OnTextDeleted(int nStart, int nEnd) override;
    void OnTextInserted(int nPos, int nLength) override;
    void SetState(int nState) override;

    virtual CZUVIOutlineNode* AddNodeCopy(const CZUVIOutlineBaseNode* pNode, ZUVI_EDIT_OUTLINE_CHANGES& changes);
    virtual void SerializeChildren(CArchive& ar);
    // Places the node among the descendants, keeping children sorted and non-overlapping; a child
    // the new node encloses becomes its child, one it overlaps partly is removed. The place is found
    // by halving the children, which relies on their being sorted and apart.
    virtual CZUVIOutlineNode* AddNode(CZUVIOutlineNode* pNewNode, ZUVI_EDIT_OUTLINE_CHANGES& changes);
    virtual CZUVIOutlineNode* RemoveNode(POSITION pos, ZUVI_EDIT_OUTLINE_CHANGES& changes, BOOL bKeepChildren);

    void Serialize(CArchive& ar) override;

    const CObList& GetChildren() const { return m_lstChildren; }
    CZUVIOutlineNode* GetParent() const { return m_pParent; }
    CZUVIOutlineEditor* GetEditor() const { return m_pEditor; }
    void SetEditor(CZUVIOutlineEditor* pEditor) { m_pEditor = pEditor; }

private:
    static CZUVIOutlineNode* NodeAt(const CObList& list, POSITION pos)
    {
        return static_cast<CZUVIOutlineNode*>(list.GetAt(pos));
    }
    CZUVIOutlineNode* ChildAt(INT_PTR nIndex) const { return NodeAt(m_lstChildren, m_childIndex.GetAt(nIndex)); }
    // The first child that a walk from the head would not pass by as lying wholly before the node.
    INT_PTR FirstChildReaching(const CZUVIOutlineNode& node) const;
    INT_PTR IndexOfChild(POSITION pos) const;
    void InsertChild(INT_PTR nIndex, CZUVIOutlineNode* pChild);
    CZUVIOutlineNode* TakeChild(INT_PTR nIndex);
    void MarkChanged();
    void AdoptEnclosedChild(INT_PTR nIndex, CZUVIOutlineNode* pNewNode, ZUVI_EDIT_OUTLINE_CHANGES& changes);
    void DeleteChildren();

    CObList m_lstChildren{10};
    CZUVIOutlineChildIndex m_childIndex;
    CZUVIOutlineNode* m_pParent = nullptr;
    CZUVIOutlineEditor* m_pEditor = nullptr;
};
