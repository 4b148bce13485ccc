// Edit markers: range tests, how deletions of lines and text move them, copies and archives.

#include "uilib/controls/edits/ZUVIEditMarker.h"

#include <gtest/gtest.h>

#include <memory>

namespace EditMarkerTest
{
// A line colour marker over lines 10 to 15.
struct LinesTenToFifteen : CZUVILineColorMarker
{
    LinesTenToFifteen()
    {
        m_nLine = 10;
        m_nLineCount = 5;
    }
};
}  // namespace EditMarkerTest

TEST(EditMarker, RangeTestsAnswerOutsideInsideOrPartly)
{
    const EditMarkerTest::LinesTenToFifteen lines;
    EXPECT_EQ(lines.IsInLineRange(0, 9), 0);
    EXPECT_EQ(lines.IsInLineRange(10, 15), 1);
    EXPECT_EQ(lines.IsInLineRange(12, 20), 2);
    EXPECT_EQ(lines.IsInOffsetRange(0, 100), 0);

    CZUVIEditMarker single;
    single.m_nLine = 10;
    EXPECT_EQ(single.IsInLineRange(12, 20), 0);
    EXPECT_EQ(single.IsInLineRange(5, 10), 1);

    CZUVIHiliteMarker hilite;
    hilite.m_nLine = 10;
    hilite.m_nStart = 10;
    hilite.m_nEnd = 20;
    EXPECT_EQ(hilite.IsInLineRange(0, 100), 0);
    EXPECT_EQ(hilite.IsInOffsetRange(21, 30), 0);
    EXPECT_EQ(hilite.IsInOffsetRange(10, 20), 1);
    EXPECT_EQ(hilite.IsInOffsetRange(15, 30), 2);
}

TEST(EditMarker, LineColorMarkerFollowsDeletedLines)
{
    struct Case
    {
        int first, last;
        int line, count;
    };
    const Case cases[] = {
        {20, 22, 10, 5},  // below the marker
        {8, 20, 10, 5},   // over all of it: the editor removes it
        {13, 18, 10, 2},  // the tail
        {8, 11, 8, 3},    // the head: the rest moves up to the deletion
        {12, 13, 10, 3},  // inside
    };
    for (const Case& c : cases)
    {
        EditMarkerTest::LinesTenToFifteen marker;
        marker.OnLinesDeleted(c.first, c.last);
        EXPECT_EQ(marker.m_nLine, c.line) << c.first << ".." << c.last;
        EXPECT_EQ(marker.m_nLineCount, c.count) << c.first << ".." << c.last;
    }
}

TEST(EditMarker, HiliteMarkerFollowsDeletedText)
{
    struct Case
    {
        int start, end;
        int newStart, newEnd;
    };
    const Case cases[] = {
        {30, 35, 10, 20},  // after the marker
        {5, 25, 10, 20},   // over all of it
        {15, 25, 10, 14},  // from inside past the end: the last character left is the one before
        {15, 21, 10, 14},  // the same, ending just past the last highlighted character
        {15, 20, 10, 15},  // up to the last, which stays
        {12, 14, 10, 18},  // inside
        {5, 12, 5, 13},    // over the start
    };
    for (const Case& c : cases)
    {
        CZUVIHiliteMarker marker;
        marker.m_nStart = 10;
        marker.m_nEnd = 20;
        marker.OnTextDeleted(c.start, c.end);
        EXPECT_EQ(marker.m_nStart, c.newStart) << c.start << ".." << c.end;
        EXPECT_EQ(marker.m_nEnd, c.newEnd) << c.start << ".." << c.end;
    }
}

TEST(EditMarker, CopiesTakeTheirKindsFieldsButNotTheCallersData)
{
    EditMarkerTest::LinesTenToFifteen source;
    source.m_nAttribute = 7;
    source.m_dwData = 99;
    source.m_clrBackground = RGB(1, 2, 3);
    CZUVILineColorMarker copy;
    static_cast<CZUVIEditMarker&>(copy) = source;
    EXPECT_EQ(copy.m_nLine, 10);
    EXPECT_EQ(copy.m_nLineCount, 5);
    EXPECT_EQ(copy.m_nAttribute, 7);
    EXPECT_EQ(copy.m_clrBackground, RGB(1, 2, 3));
    EXPECT_FALSE(copy.IsData(99));
    EXPECT_TRUE(source.IsData(99));
}

TEST(EditMarker, ArchivesKeepTheKindPositionsAndDataButNotColours)
{
    CMemFile file;
    {
        CZUVIHiliteMarker hilite;
        hilite.m_nLine = 3;
        hilite.m_nAttribute = 4;
        hilite.m_dwData = 0xCAFE;
        hilite.m_nStart = 40;
        hilite.m_nEnd = 45;
        hilite.m_clrForeground = RGB(9, 9, 9);
        EditMarkerTest::LinesTenToFifteen lines;
        CArchive store(&file, CArchive::store);
        store << &hilite << &lines;
        store.Close();
    }
    file.SeekToBegin();
    CArchive load(&file, CArchive::load);
    CObject* pFirst = nullptr;
    CObject* pSecond = nullptr;
    load >> pFirst >> pSecond;
    std::unique_ptr<CObject> first(pFirst), second(pSecond);
    auto* pHilite = DYNAMIC_DOWNCAST(CZUVIHiliteMarker, pFirst);
    ASSERT_NE(pHilite, nullptr);
    EXPECT_EQ(pHilite->m_nLine, 3);
    EXPECT_EQ(pHilite->m_nType, CZUVIEditMarker::TypeHilite);
    EXPECT_EQ(pHilite->m_nAttribute, 4);
    EXPECT_TRUE(pHilite->IsData(0xCAFE));
    EXPECT_EQ(pHilite->m_nStart, 40);
    EXPECT_EQ(pHilite->m_nEnd, 45);
    EXPECT_EQ(pHilite->m_clrForeground, static_cast<COLORREF>(-1));
    auto* pLines = DYNAMIC_DOWNCAST(CZUVILineColorMarker, pSecond);
    ASSERT_NE(pLines, nullptr);
    EXPECT_EQ(pLines->m_nLine, 10);
    EXPECT_EQ(pLines->m_nLineCount, 0);
}
