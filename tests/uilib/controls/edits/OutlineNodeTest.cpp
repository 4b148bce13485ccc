// Outline nodes: how text edits move them, how the tree places new nodes, archives and the button.

#include "uilib/controls/edits/ZUVIOutlineNode.h"
#include "uilib/controls/edits/ZUVIEditMarker.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace OutlineNodeTest
{
CZUVIOutlineNode* NewNode(int nStart, int nEnd)
{
    auto* pNode = new CZUVIOutlineNode;
    pNode->m_nStart = nStart;
    pNode->m_nEnd = nEnd;
    return pNode;
}

std::vector<CZUVIOutlineNode*> Children(const CZUVIOutlineNode& node)
{
    std::vector<CZUVIOutlineNode*> children;
    for (POSITION pos = node.GetChildren().GetHeadPosition(); pos != nullptr;)
        children.push_back(static_cast<CZUVIOutlineNode*>(node.GetChildren().GetNext(pos)));
    return children;
}

bool Holds(const CObList& list, CObject* pObject)
{
    return list.Find(pObject) != nullptr;
}

// A root over the whole text, owned by an editor whose changed flag the tests read.
struct Tree
{
    Tree()
    {
        root.m_nStart = 0;
        root.m_nEnd = 1000;
        root.SetEditor(&editor);
    }
    CZUVIOutlineEditor editor;
    CZUVIOutlineNode root;
};

struct Span
{
    int start, end, header;
};

void ExpectSpan(const CZUVIOutlineBaseNode& node, const Span& expected, const char* what)
{
    EXPECT_EQ(node.m_nStart, expected.start) << what;
    EXPECT_EQ(node.m_nEnd, expected.end) << what;
    EXPECT_EQ(node.m_nHeaderLength, expected.header) << what;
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
        int a, b;
        Span expected;
    };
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
    tree.root.OnTextInserted(5, 3);
    OutlineNodeTest::ExpectSpan(*pChild, {13, 23, 0}, "after an insertion");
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
        ZUVI_EDIT_OUTLINE_CHANGES setup;
        pSecond = tree.root.AddNode(OutlineNodeTest::NewNode(30, 40), setup);
        pFirst = tree.root.AddNode(OutlineNodeTest::NewNode(10, 20), setup);
        pAfter = tree.root.AddNode(OutlineNodeTest::NewNode(60, 70), setup);
    }
    EXPECT_EQ(OutlineNodeTest::Children(tree.root), (std::vector{pFirst, pSecond, pAfter}));
    tree.editor.m_bOutlineChanged = FALSE;

    CZUVIOutlineNode* pOuter;
    {
        ZUVI_EDIT_OUTLINE_CHANGES changes;
        pOuter = tree.root.AddNode(OutlineNodeTest::NewNode(5, 50), changes);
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

    ZUVI_EDIT_OUTLINE_CHANGES changes(FALSE, FALSE);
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

TEST(OutlineNode, StateChangesOnlyWhileAllowedAndTellTheEditor)
{
    OutlineNodeTest::Tree tree;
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
        tree.root.AddNode(OutlineNodeTest::NewNode(10, 20), changes)->m_nHeaderLength = 2;
        tree.root.AddNode(OutlineNodeTest::NewNode(12, 14), changes);
        tree.root.AddNode(OutlineNodeTest::NewNode(30, 40), changes);
        CArchive store(&file, CArchive::store);
        store << &tree.root;
        store.Close();
    }
    file.SeekToBegin();
    CArchive load(&file, CArchive::load);
    CObject* pLoaded = nullptr;
    load >> pLoaded;
    std::unique_ptr<CObject> owner(pLoaded);
    auto* pRoot = DYNAMIC_DOWNCAST(CZUVIOutlineNode, pLoaded);
    ASSERT_NE(pRoot, nullptr);
    EXPECT_EQ(pRoot->m_strReplace, L"{...}");
    EXPECT_TRUE(pRoot->m_rectDisplay.IsRectEmpty());
    EXPECT_EQ(pRoot->m_dwData, 77u);
    const auto children = OutlineNodeTest::Children(*pRoot);
    ASSERT_EQ(children.size(), 2u);
    OutlineNodeTest::ExpectSpan(*children[0], {10, 20, 2}, "first child");
    OutlineNodeTest::ExpectSpan(*children[1], {30, 40, 0}, "second child");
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
        pEx->Delete();
        refused = true;
    }
    EXPECT_TRUE(refused);
    EXPECT_TRUE(node.GetChildren().IsEmpty());
}

TEST(OutlineNode, OutlineButtonPlainAndThemed)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 20, -20, 1, 32, BI_RGB};
    void* pBits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(dc.GetSafeHdc(), &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    ASSERT_NE(bitmap, nullptr);
    HGDIOBJ previous = ::SelectObject(dc.GetSafeHdc(), bitmap);
    const CRect all(0, 0, 20, 20);

    dc.FillSolidRect(all, RGB(255, 255, 255));
    CZUVIOutlineBaseNode::DrawOutlineButton(&dc, CRect(2, 2, 18, 18));
    EXPECT_EQ(dc.GetPixel(10, 10), RGB(0, 255, 255));

    dc.FillSolidRect(all, RGB(255, 255, 255));
    CZUVIOutlineBaseNode::DrawOutlineButton(&dc, CRect(2, 2, 18, 18), TRUE);
    // The drawn rectangle is 3..16 by 2..16: its corner pixels and the cut column and row stay blank.
    for (const POINT blank : {POINT{3, 2}, POINT{16, 16}, POINT{17, 10}, POINT{10, 17}, POINT{2, 10}})
        EXPECT_EQ(dc.GetPixel(blank), RGB(255, 255, 255)) << blank.x << "," << blank.y;
    EXPECT_NE(dc.GetPixel(16, 15), RGB(255, 255, 255));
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
