// Outline nodes: how text edits move them, how the tree places new nodes, archives and the button.

#include "uilib/controls/edits/ZUVIOutlineNode.h"
#include "uilib/controls/edits/ZUVIEditMarker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace OutlineNodeTest
{
// The caller owns the node until AddNode takes it into a tree.
CZUVIOutlineNode* NewNode(int nStart, int nEnd)
{
    auto* pNode = new CZUVIOutlineNode;
    pNode->m_nStart = nStart;
    pNode->m_nEnd = nEnd;
    return pNode;
}

// Copies the child pointers into a vector, so that a test can compare order and identity at once.
// The cast relies on each child being a CZUVIOutlineNode.
std::vector<CZUVIOutlineNode*> Children(const CZUVIOutlineNode& node)
{
    std::vector<CZUVIOutlineNode*> children;
    for (POSITION pos = node.GetChildren().GetHeadPosition(); pos != nullptr;)
        children.push_back(static_cast<CZUVIOutlineNode*>(node.GetChildren().GetNext(pos)));
    return children;
}

// Find compares addresses and does not look into the objects.
bool Holds(const CObList& list, CObject* pObject)
{
    return list.Find(pObject) != nullptr;
}

// A root over the whole text, owned by an editor whose changed flag the tests read.
struct Tree
{
    Tree()
    {
        // The root covers every span the tests add, so each new node finds its place below it.
        root.m_nStart = 0;
        root.m_nEnd = 1000;
        root.SetEditor(&editor);
    }
    // Declared before the root, so it is destroyed after it: the root keeps a pointer to its
    // editor.
    CZUVIOutlineEditor editor;
    CZUVIOutlineNode root;
};

struct Span
{
    // Both ends belong to the node, so 31-31 is a node of one character. The header is the number
    // of characters just before start.
    int start, end, header;
};

void ExpectSpan(const CZUVIOutlineBaseNode& node, const Span& expected, const char* what)
{
    EXPECT_EQ(node.m_nStart, expected.start) << what;
    EXPECT_EQ(node.m_nEnd, expected.end) << what;
    EXPECT_EQ(node.m_nHeaderLength, expected.header) << what;
}

std::string SpanText(const CObject* pObject)
{
    // The header length is left out of the text. The object is read here, so a list must be
    // printed while its nodes are still alive.
    const auto* pNode = static_cast<const CZUVIOutlineBaseNode*>(pObject);
    return std::to_string(pNode->m_nStart) + "-" + std::to_string(pNode->m_nEnd);
}

// The tree as spans with the children in brackets, checking each child's parent on the way.
std::string TreeText(const CZUVIOutlineNode& node)
{
    std::string text = SpanText(&node);
    const auto children = Children(node);
    if (children.empty())
        return text;
    text += "(";
    for (const CZUVIOutlineNode* pChild : children)
    {
        text += (pChild == children.front() ? "" : " ") + TreeText(*pChild);
        // No expected text contains this mark, so a wrong parent pointer fails the comparison even
        // where the spans are right.
        if (pChild->GetParent() != &node)
            text += "!parent";
    }
    return text + ")";
}

std::string ListText(const CObList& list)
{
    std::string text;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        text += (text.empty() ? "" : " ") + SpanText(list.GetNext(pos));
    return text;
}

// Searches depth first and returns the first match, so of equal spans it finds the outermost. The
// node it starts from is not compared, and null means that no descendant has this span.
CZUVIOutlineNode* FindNode(CZUVIOutlineNode& node, int nStart, int nEnd)
{
    for (CZUVIOutlineNode* pChild : Children(node))
    {
        if (pChild->m_nStart == nStart && pChild->m_nEnd == nEnd)
            return pChild;
        if (CZUVIOutlineNode* pFound = FindNode(*pChild, nStart, nEnd))
            return pFound;
    }
    return nullptr;
}

// A node that counts the live ones, so that a test sees which ones a change record deleted.
class CountedNode : public CZUVIOutlineNode
{
public:
    CountedNode(int nStart, int nEnd)
    {
        m_nStart = nStart;
        m_nEnd = nEnd;
        ++live;
    }
    // Virtual through the base, so a delete by way of a base pointer is counted too.
    ~CountedNode() override { --live; }
    static inline int live = 0;
};

// The count includes the node itself, so a tree with a root alone has size 1.
int TreeSize(const CZUVIOutlineNode& node)
{
    int size = 1;
    for (const CZUVIOutlineNode* pChild : Children(node))
        size += TreeSize(*pChild);
    return size;
}
}  // namespace OutlineNodeTest

using OutlineNodeTest::Span;

// Each case starts from a node over 10..20 whose header is the 3 characters 7..9.
TEST(OutlineNode, TextEditsMoveGrowAndShrinkTheNode)
{
    struct Case
    {
        const char* what;
        bool insert;
        // For an insertion, the position and the length; for a deletion, the start and the end,
        // with the end not deleted.
        int a, b;
        Span expected;
    };
    // Deleting 15..17 takes two characters, so the end goes from 20 to 18. Deleting 15..20 spares
    // character 20, which moves to 15 and is still the node's last; 15..25 takes it as well, and
    // the node ends at 14. Deleting 5..8 takes two characters before the header and one of its
    // own, so the start moves by 3 and the header shrinks to 2. An insertion at 10 falls between
    // header and node and lengthens the header to 5. A deletion that covers the whole node leaves
    // its numbers as they were.
    const Case cases[] = {
        {"insert after the end", true, 25, 5, {10, 20, 3}},
        {"insert at the start, inside the header", true, 10, 2, {12, 22, 5}},
        {"insert before the header", true, 5, 2, {12, 22, 3}},
        {"insert inside", true, 15, 2, {10, 22, 3}},
        {"delete after the end", false, 25, 30, {10, 20, 3}},
        {"delete before the header", false, 2, 5, {7, 17, 3}},
        {"delete into the header", false, 5, 8, {7, 17, 2}},
        {"delete inside the header", false, 8, 9, {9, 19, 2}},
        {"delete all of it", false, 8, 25, {10, 20, 3}},
        {"delete from inside past the end", false, 15, 25, {10, 14, 3}},
        {"delete from inside up to the last character", false, 15, 20, {10, 15, 3}},
        {"delete from the start up to the last character", false, 10, 20, {10, 10, 3}},
        {"delete inside", false, 15, 17, {10, 18, 3}},
        {"delete over the start", false, 8, 12, {8, 16, 3}},
    };
    for (const Case& c : cases)
    {
        CZUVIOutlineBaseNode node;
        node.m_nStart = 10;
        node.m_nEnd = 20;
        node.m_nHeaderLength = 3;
        if (c.insert)
            node.OnTextInserted(c.a, c.b);
        else
            node.OnTextDeleted(c.a, c.b);
        OutlineNodeTest::ExpectSpan(node, c.expected, c.what);
    }

    // A new node stands at -1, -1, which means not placed. Edits must pass it by, even those at
    // negative positions, or it would drift into the text.
    CZUVIOutlineBaseNode bare;
    bare.OnTextInserted(10, 2);
    bare.OnTextInserted(-5, 2);
    bare.OnTextDeleted(-10, 5);
    OutlineNodeTest::ExpectSpan(bare, {-1, -1, 0}, "a node not placed");
}

TEST(OutlineNode, TextEditsReachTheChildren)
{
    OutlineNodeTest::Tree tree;
    ZUVI_EDIT_OUTLINE_CHANGES changes;
    CZUVIOutlineNode* pChild = tree.root.AddNode(OutlineNodeTest::NewNode(10, 20), changes);
    // The insertion lies before the child, which moves by 3, and inside the root, which only
    // grows, to 1003.
    tree.root.OnTextInserted(5, 3);
    OutlineNodeTest::ExpectSpan(*pChild, {13, 23, 0}, "after an insertion");
    // The two deleted characters are the root's own first ones: its start stays at 0 and its end
    // falls to 1001, while the child moves back by 2.
    tree.root.OnTextDeleted(0, 2);
    OutlineNodeTest::ExpectSpan(*pChild, {11, 21, 0}, "after a deletion");
    OutlineNodeTest::ExpectSpan(tree.root, {0, 1001, 0}, "the root");
}

TEST(OutlineNode, ANodeThatEnclosesSiblingsAdoptsThemAsMoved)
{
    OutlineNodeTest::Tree tree;
    CZUVIOutlineNode* pFirst;
    CZUVIOutlineNode* pSecond;
    CZUVIOutlineNode* pAfter;
    {
        // The setup has a record of its own, which ends with this block. For the next record these
        // nodes were therefore in the tree before it began, and that is what makes their adoption
        // a move.
        ZUVI_EDIT_OUTLINE_CHANGES setup;
        // Added out of order on purpose: the children must come out sorted by position.
        pSecond = tree.root.AddNode(OutlineNodeTest::NewNode(30, 40), setup);
        pFirst = tree.root.AddNode(OutlineNodeTest::NewNode(10, 20), setup);
        pAfter = tree.root.AddNode(OutlineNodeTest::NewNode(60, 70), setup);
    }
    EXPECT_EQ(OutlineNodeTest::Children(tree.root), (std::vector{pFirst, pSecond, pAfter}));
    // The setup raised the flag, so it is lowered to let the next AddNode show its own effect.
    tree.editor.m_bOutlineChanged = FALSE;

    CZUVIOutlineNode* pOuter;
    {
        ZUVI_EDIT_OUTLINE_CHANGES changes;
        pOuter = tree.root.AddNode(OutlineNodeTest::NewNode(5, 50), changes);
        // An adopted node is on the removed and on the moved list, for it leaves one parent and
        // joins another. Only the outer node counts as added.
        EXPECT_TRUE(OutlineNodeTest::Holds(changes.m_lstRemoved, pFirst));
        EXPECT_TRUE(OutlineNodeTest::Holds(changes.m_lstMoved, pSecond));
        EXPECT_EQ(changes.m_lstAdded.GetCount(), 1);
        EXPECT_TRUE(OutlineNodeTest::Holds(changes.m_lstAdded, pOuter));
    }
    // The record let the moved nodes live: they are in the tree again.
    EXPECT_EQ(OutlineNodeTest::Children(tree.root), (std::vector{pOuter, pAfter}));
    EXPECT_EQ(OutlineNodeTest::Children(*pOuter), (std::vector{pFirst, pSecond}));
    EXPECT_EQ(pFirst->GetParent(), pOuter);
    EXPECT_EQ(pOuter->GetParent(), &tree.root);
    EXPECT_EQ(pOuter->GetEditor(), &tree.editor);
    EXPECT_TRUE(tree.editor.m_bOutlineChanged);

    ZUVI_EDIT_OUTLINE_CHANGES changes;
    // The new node sinks to the innermost node that encloses it: from the root to 5-50 and on to
    // 10-20.
    CZUVIOutlineNode* pInner = tree.root.AddNode(OutlineNodeTest::NewNode(12, 14), changes);
    EXPECT_EQ(pInner->GetParent(), pFirst);
}

TEST(OutlineNode, ANodeThatOverlapsASiblingRemovesItAndRehomesItsChildren)
{
    OutlineNodeTest::Tree tree;
    CZUVIOutlineNode* pEarly;
    CZUVIOutlineNode* pLate;
    {
        ZUVI_EDIT_OUTLINE_CHANGES setup;
        tree.root.AddNode(OutlineNodeTest::NewNode(10, 30), setup);
        pEarly = tree.root.AddNode(OutlineNodeTest::NewNode(12, 14), setup);
        pLate = tree.root.AddNode(OutlineNodeTest::NewNode(25, 28), setup);
    }
    CZUVIOutlineNode* pOverlapped = OutlineNodeTest::Children(tree.root).front();
    ASSERT_EQ(OutlineNodeTest::Children(*pOverlapped), (std::vector{pEarly, pLate}));

    // With these arguments the record does not delete the removed node, so the test can look at it
    // afterwards and owns it through the unique_ptr below.
    ZUVI_EDIT_OUTLINE_CHANGES changes(FALSE, FALSE);
    // 20-40 cuts across 10-30, so the old node goes and its children find new homes: 12-14 lies
    // outside the new node and moves up to the root, 25-28 lies inside it and becomes its child.
    CZUVIOutlineNode* pNew = tree.root.AddNode(OutlineNodeTest::NewNode(20, 40), changes);
    std::unique_ptr<CZUVIOutlineNode> removed(pOverlapped);
    EXPECT_TRUE(OutlineNodeTest::Holds(changes.m_lstRemoved, pOverlapped));
    EXPECT_EQ(pOverlapped->GetParent(), nullptr);
    EXPECT_TRUE(OutlineNodeTest::Children(*pOverlapped).empty());
    EXPECT_EQ(OutlineNodeTest::Children(tree.root), (std::vector{pEarly, pNew}));
    EXPECT_EQ(OutlineNodeTest::Children(*pNew), (std::vector{pLate}));
    EXPECT_EQ(pLate->GetParent(), pNew);
    EXPECT_FALSE(OutlineNodeTest::Holds(changes.m_lstAdded, pLate));
}

// Each sequence after its setup runs under one change record: the tree, the record's lists and the nodes the record
// deletes are those of the walk that compared each new node with every sibling before it.
TEST(OutlineNode, AddAndRemoveSequencesGiveTheTreeAndTheRecord)
{
    struct Op
    {
        bool add;
        int start, end;
        // TRUE leaves the children with the removed node, so they go away with it; FALSE hands
        // them to its parent. In the case with both, 12-14 moves up to 0-100 and 32-33 disappears.
        BOOL keepChildren;
    };
    struct Case
    {
        const char* what;
        // The first ops build the tree the record starts from.
        size_t setup;
        std::vector<Op> ops;
        const char* tree;
        // Spans in the order they were recorded. A child that is rehomed is entered again. A node
        // added under this record and then adopted by a later one loses its earliest entry, so
        // "nested, inner first" ends with 0-100 alone.
        const char* added;
        // A removed node is entered by itself; children that went with it are not listed.
        const char* removed;
        // Holds only nodes that were in the tree before the record and were adopted during it, so
        // it stays empty in the cases without a setup.
        const char* moved;
    };
    const auto add = [](int nStart, int nEnd) { return Op{true, nStart, nEnd, FALSE}; };
    const auto remove = [](int nStart, int nEnd, BOOL keep) { return Op{false, nStart, nEnd, keep}; };
    // 7 and 30 have no common factor, so i * 7 % 30 visits each of the 30 blocks once, in the
    // order 0, 7, 14, 21, 28, 5 and so on. The spans are 0-5, 70-75, 140-145 and onward, which
    // makes insertions land all over the list.
    std::vector<Op> jumping;
    for (int i = 0; i < 30; ++i)
        jumping.push_back(add((i * 7) % 30 * 10, (i * 7) % 30 * 10 + 5));
    for (const int block : {13, 14, 2, 29, 0, 15})
        jumping.push_back(remove(block * 10, block * 10 + 5, FALSE));
    // Blocks 13, 14 and 15 are gone, so 132-158 fits between 120-125 and 160-165 without touching
    // either; 1-3 takes the place of block 0 in the same way. 30 - 6 + 2 = 26 children remain.
    jumping.push_back(add(132, 158));
    jumping.push_back(add(1, 3));
    // In "adjacent", 20-21 shares character 20 with one neighbour and 21 with the other, so it
    // removes both, while 31-31 touches nothing. In "equal spans" the newer node encloses the
    // older one, so the latest ends outermost and is the only one still listed as added. In
    // "moved, then removed", 10-20 is first adopted by 5-50 and then cut by 15-30, so it appears
    // twice as removed and once as moved.
    const Case cases[] = {
        {"in order",
         0,
         {add(10, 20), add(30, 40), add(50, 60)},
         "0-1000(10-20 30-40 50-60)",
         "10-20 30-40 50-60",
         "",
         ""},
        {"reversed",
         0,
         {add(50, 60), add(30, 40), add(10, 20)},
         "0-1000(10-20 30-40 50-60)",
         "50-60 30-40 10-20",
         "",
         ""},
        {"into the middle",
         0,
         {add(10, 20), add(50, 60), add(30, 40), add(25, 26), add(70, 80)},
         "0-1000(10-20 25-26 30-40 50-60 70-80)",
         "10-20 50-60 30-40 25-26 70-80",
         "",
         ""},
        {"nested, outer first",
         0,
         {add(0, 100), add(10, 20), add(12, 14), add(30, 40), add(32, 33)},
         "0-1000(0-100(10-20(12-14) 30-40(32-33)))",
         "0-100 10-20 12-14 30-40 32-33",
         "",
         ""},
        {"nested, inner first",
         0,
         {add(12, 14), add(10, 20), add(32, 33), add(30, 40), add(0, 100)},
         "0-1000(0-100(10-20(12-14) 30-40(32-33)))",
         "0-100",
         "",
         ""},
        {"adjacent",
         0,
         {add(10, 20), add(21, 30), add(20, 21), add(31, 31)},
         "0-1000(20-21 31-31)",
         "10-20 21-30 20-21 31-31",
         "10-20 21-30",
         ""},
        {"equal spans", 0, {add(10, 20), add(10, 20), add(10, 20)}, "0-1000(10-20(10-20(10-20)))", "10-20", "", ""},
        {"overlapping a node with children",
         0,
         {add(10, 30), add(12, 14), add(25, 28), add(20, 40), add(5, 45)},
         "0-1000(5-45(12-14 20-40(25-28)))",
         "10-30 12-14 25-28 5-45",
         "10-30",
         ""},
        {"overlapping several",
         0,
         {add(10, 20), add(30, 40), add(50, 60), add(15, 55)},
         "0-1000(15-55(30-40))",
         "10-20 50-60 15-55",
         "10-20 50-60",
         ""},
        {"rehomed child adopted again",
         0,
         {add(10, 30), add(12, 14), add(50, 60), add(20, 40), add(11, 15)},
         "0-1000(11-15(12-14) 20-40 50-60)",
         "10-30 50-60 12-14 20-40 11-15",
         "10-30",
         ""},
        {"removed with and without children",
         0,
         {add(0, 100), add(10, 20), add(12, 14), add(30, 40), add(32, 33), remove(10, 20, FALSE), remove(30, 40, TRUE)},
         "0-1000(0-100(12-14))",
         "0-100 10-20 12-14 30-40 32-33 12-14",
         "10-20 30-40",
         ""},
        {"removed one by one and added again",
         0,
         {add(10, 20), add(30, 40), add(50, 60), remove(10, 20, FALSE), remove(30, 40, FALSE), remove(50, 60, FALSE),
          add(30, 40), add(10, 20)},
         "0-1000(10-20 30-40)",
         "10-20 30-40 50-60 30-40 10-20",
         "10-20 30-40 50-60",
         ""},
        {"enclosing nodes from before",
         3,
         {add(10, 20), add(30, 40), add(32, 33), add(5, 50), add(31, 34)},
         "0-1000(5-50(10-20 30-40(31-34(32-33))))",
         "5-50 31-34",
         "10-20 30-40 32-33",
         "10-20 30-40 32-33"},
        {"moved, then removed",
         1,
         {add(10, 20), add(5, 50), add(15, 30)},
         "0-1000(5-50(15-30))",
         "5-50 15-30",
         "10-20 10-20",
         "10-20"},
        {"jumping about", 0, jumping,
         "0-1000(1-3 10-15 30-35 40-45 50-55 60-65 70-75 80-85 90-95 100-105 110-115 120-125 132-158 160-165 170-175 "
         "180-185 190-195 200-205 210-215 220-225 230-235 240-245 250-255 260-265 270-275 280-285)",
         "0-5 70-75 140-145 210-215 280-285 50-55 120-125 190-195 260-265 30-35 100-105 170-175 240-245 10-15 80-85 "
         "150-155 220-225 290-295 60-65 130-135 200-205 270-275 40-45 110-115 180-185 250-255 20-25 90-95 160-165 "
         "230-235 132-158 1-3",
         "130-135 140-145 20-25 290-295 0-5 150-155", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The counter is shared by all cases, so each one starts it from zero.
        OutlineNodeTest::CountedNode::live = 0;
        {
            OutlineNodeTest::Tree tree;
            {
                // Both records end before the tree does, and the deletions they make then are what
                // the count after this block checks.
                ZUVI_EDIT_OUTLINE_CHANGES setup;
                ZUVI_EDIT_OUTLINE_CHANGES changes;
                for (const Op& op : c.ops)
                {
                    // The index comes from the element's address, which works only because op is a
                    // reference into the vector and not a copy.
                    const size_t index = size_t(&op - c.ops.data());
                    if (op.add)
                    {
                        tree.root.AddNode(new OutlineNodeTest::CountedNode(op.start, op.end),
                                          index < c.setup ? setup : changes);
                        continue;
                    }
                    // Looked up anew for each removal, because earlier operations may have given
                    // the node another parent.
                    CZUVIOutlineNode* pNode = OutlineNodeTest::FindNode(tree.root, op.start, op.end);
                    ASSERT_NE(pNode, nullptr) << op.start << "-" << op.end;
                    CZUVIOutlineNode* pParent = pNode->GetParent();
                    // RemoveNode takes the position in the parent's own child list, so it must be
                    // called on that parent and not on the root.
                    pParent->RemoveNode(pParent->GetChildren().Find(pNode), changes, op.keepChildren);
                }
                // The lists are compared while the record is alive, since the nodes on the removed
                // list may be deleted with it.
                EXPECT_EQ(OutlineNodeTest::TreeText(tree.root), c.tree);
                EXPECT_EQ(OutlineNodeTest::ListText(changes.m_lstAdded), c.added);
                EXPECT_EQ(OutlineNodeTest::ListText(changes.m_lstRemoved), c.removed);
                EXPECT_EQ(OutlineNodeTest::ListText(changes.m_lstMoved), c.moved);
            }
            // The root is not a CountedNode, hence the - 1. The live nodes must be exactly those
            // in the tree: a removed node is deleted once even if listed twice or also listed as
            // moved, and a node that was only moved survives.
            EXPECT_EQ(OutlineNodeTest::CountedNode::live, OutlineNodeTest::TreeSize(tree.root) - 1);
        }
        // The tree has deleted its remaining nodes by now, so anything above zero has leaked and
        // anything below was deleted twice.
        EXPECT_EQ(OutlineNodeTest::CountedNode::live, 0);
    }
}

TEST(OutlineNode, StateChangesOnlyWhileAllowedAndTellTheEditor)
{
    OutlineNodeTest::Tree tree;
    // Without the flag the call is ignored: the state stays 0 and the editor is not told of a
    // change.
    tree.root.m_nFlags = 0;
    tree.root.SetState(1);
    EXPECT_EQ(tree.root.m_nState, 0);
    EXPECT_FALSE(tree.editor.m_bOutlineChanged);
    tree.root.m_nFlags = CZUVIOutlineBaseNode::FlagStateChangeable;
    tree.root.SetState(1);
    EXPECT_EQ(tree.root.m_nState, 1);
    EXPECT_TRUE(tree.editor.m_bOutlineChanged);
}

TEST(OutlineNode, ArchivesKeepTheTreeAndEmptyTheDisplayRectangle)
{
    CMemFile file;
    {
        OutlineNodeTest::Tree tree;
        tree.root.m_strReplace = L"{...}";
        tree.root.m_rectDisplay = CRect(1, 2, 3, 4);
        tree.root.m_dwData = 77;
        ZUVI_EDIT_OUTLINE_CHANGES changes;
        // Only this child gets a header length, so the 2 and the 0 expected after loading show
        // that the field is kept for each node.
        tree.root.AddNode(OutlineNodeTest::NewNode(10, 20), changes)->m_nHeaderLength = 2;
        tree.root.AddNode(OutlineNodeTest::NewNode(12, 14), changes);
        tree.root.AddNode(OutlineNodeTest::NewNode(30, 40), changes);
        CArchive store(&file, CArchive::store);
        store << &tree.root;
        // The archive buffers its output; closing it writes the rest to the file before it is read
        // again.
        store.Close();
    }
    // Storing left the file's position at its end, so loading must go back to the start.
    file.SeekToBegin();
    CArchive load(&file, CArchive::load);
    CObject* pLoaded = nullptr;
    load >> pLoaded;
    // Loading creates the object on the heap; the owner is set before the first ASSERT, which
    // could otherwise leave without deleting it.
    std::unique_ptr<CObject> owner(pLoaded);
    auto* pRoot = DYNAMIC_DOWNCAST(CZUVIOutlineNode, pLoaded);
    ASSERT_NE(pRoot, nullptr);
    EXPECT_EQ(pRoot->m_strReplace, L"{...}");
    // The display rectangle was 1, 2, 3, 4 when stored, yet it must come back empty, unlike the
    // text and the data.
    EXPECT_TRUE(pRoot->m_rectDisplay.IsRectEmpty());
    EXPECT_EQ(pRoot->m_dwData, 77u);
    const auto children = OutlineNodeTest::Children(*pRoot);
    ASSERT_EQ(children.size(), 2u);
    OutlineNodeTest::ExpectSpan(*children[0], {10, 20, 2}, "first child");
    OutlineNodeTest::ExpectSpan(*children[1], {30, 40, 0}, "second child");
    // Parent pointers must lead to the loaded objects, at this level and at the one below.
    EXPECT_EQ(children[0]->GetParent(), pRoot);
    const auto grandChildren = OutlineNodeTest::Children(*children[0]);
    ASSERT_EQ(grandChildren.size(), 1u);
    EXPECT_EQ(grandChildren[0]->GetParent(), children[0]);
}

TEST(OutlineNode, AnArchivedChildOfAnotherClassIsRefused)
{
    CMemFile file;
    {
        CZUVIOutlineBaseNode header;
        CZUVIEditMarker stranger;
        CArchive store(&file, CArchive::store);
        // Builds by hand what a node with one child would store: its own data, the number of
        // children, then the child. Only the child's class is wrong, so the refusal can come from
        // nothing else.
        header.SerializeData(store);
        store.WriteCount(1);
        store << &stranger;
        store.Close();
    }
    file.SeekToBegin();
    CArchive load(&file, CArchive::load);
    CZUVIOutlineNode node;
    bool refused = false;
    try
    {
        node.Serialize(load);
    }
    catch (CException* pEx)
    {
        // MFC throws its exceptions by pointer, and the handler that ends one releases it through
        // Delete.
        pEx->Delete();
        refused = true;
    }
    EXPECT_TRUE(refused);
    // The refused object must not be left in the child list, where casts to CZUVIOutlineNode would
    // take it for a node.
    EXPECT_TRUE(node.GetChildren().IsEmpty());
}

TEST(OutlineNode, OutlineButtonPlainAndThemed)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    BITMAPINFO info{};
    // The negative height makes the bitmap run from top to bottom, with 32 bits for each pixel.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 20, -20, 1, 32, BI_RGB};
    void* pBits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(dc.GetSafeHdc(), &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    ASSERT_NE(bitmap, nullptr);
    // The old bitmap is kept so that it can be selected back at the end; ours must be out of the
    // device context before it is deleted.
    HGDIOBJ previous = ::SelectObject(dc.GetSafeHdc(), bitmap);
    const CRect all(0, 0, 20, 20);

    dc.FillSolidRect(all, RGB(255, 255, 255));
    CZUVIOutlineBaseNode::DrawOutlineButton(&dc, CRect(2, 2, 18, 18));
    EXPECT_EQ(dc.GetPixel(10, 10), RGB(0, 255, 255));

    // White again, so that nothing of the plain button remains and an untouched pixel can be told
    // by its colour.
    dc.FillSolidRect(all, RGB(255, 255, 255));
    CZUVIOutlineBaseNode::DrawOutlineButton(&dc, CRect(2, 2, 18, 18), TRUE);
    // The drawn rectangle is 3..16 by 2..16: its corner pixels and the cut column and row stay blank.
    for (const POINT blank : {POINT{3, 2}, POINT{16, 16}, POINT{17, 10}, POINT{10, 17}, POINT{2, 10}})
        EXPECT_EQ(dc.GetPixel(blank), RGB(255, 255, 255)) << blank.x << "," << blank.y;
    // One pixel above the blank corner 16, 16 the right edge is painted, so only the corner itself
    // is cut.
    EXPECT_NE(dc.GetPixel(16, 15), RGB(255, 255, 255));
    // The edge and the middle are checked by bounds and not by exact colours: red is at most 133
    // on the left edge and at least 157 inside, so the border must be darker than the face.
    const COLORREF outer = dc.GetPixel(3, 9);
    EXPECT_LE(GetRValue(outer), 133);
    EXPECT_GE(GetBValue(outer), 144);
    const COLORREF inner = dc.GetPixel(9, 9);
    EXPECT_GE(GetRValue(inner), 157);
    EXPECT_GE(GetBValue(inner), 243);
    EXPECT_NE(inner, outer);

    ::SelectObject(dc.GetSafeHdc(), previous);
    ::DeleteObject(bitmap);
}
