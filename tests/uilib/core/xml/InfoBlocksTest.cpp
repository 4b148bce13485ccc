// The shapes the descriptions share: a record nested under its tag and a list block of records,
// written and read back.
#include "uilib/core/xml/ZUVIInfoBlocks.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace
{
// A record whose text is its whole tag text.
struct WordRecord
{
    CString text;
    // Accepts whatever text it gets, an empty one included, so the tests see exactly what the
    // block helpers pass in.
    BOOL FromTag(const CString& strTag)
    {
        text = strTag;
        return TRUE;
    }
    // Assigns instead of appending, and an empty text gives an empty record, the case that
    // WriteList and WriteNested leave out unless they are forced.
    void ToTag(CString& strTag) const { strTag = text; }
};

std::vector<std::unique_ptr<WordRecord>> Records(std::initializer_list<LPCTSTR> texts)
{
    std::vector<std::unique_ptr<WordRecord>> records;
    for (LPCTSTR text : texts)
        records.push_back(std::make_unique<WordRecord>(WordRecord{text}));
    return records;
}

// Reads until Next reports the end, so the result shows the order of the items as well as their
// number.
std::vector<CString> ReadItems(info_blocks::ListItems& items)
{
    std::vector<CString> texts;
    CString strItem;
    while (items.Next(strItem))
        texts.push_back(strItem);
    return texts;
}

TEST(InfoBlocks, ListRoundTripKeepsTheOrderAndEmptyItemsOnlyWhenForced)
{
    struct Case
    {
        BOOL bForce;
        std::vector<CString> expected;
    };
    for (const Case& c : {Case{FALSE, {L"one", L"three"}}, Case{TRUE, {L"one", L"", L"three"}}})
    {
        // The text already holds a tag before the list is written and gets another after it, which
        // shows that WriteList appends and that reading the list disturbs neither neighbour.
        CString strTag = L"<NAME>n</NAME>";
        info_blocks::WriteList(strTag, L"WORDS", L"WORD", Records({L"one", L"", L"three"}), c.bForce);
        strTag += L"<AFTER>a</AFTER>";

        CZUVITagManager tm(strTag);
        info_blocks::ListItems items(tm, L"WORDS", L"WORD");
        EXPECT_TRUE(items.Found());
        EXPECT_EQ(ReadItems(items), c.expected) << "forced " << c.bForce;
        // The rest of the record is still there for its other readers.
        CString strValue;
        EXPECT_TRUE(tm.ReadString(L"NAME", strValue));
        EXPECT_STREQ(strValue, L"n");
        EXPECT_TRUE(tm.ReadString(L"AFTER", strValue));
        EXPECT_STREQ(strValue, L"a");
    }
}

TEST(InfoBlocks, ListWithoutItemsWritesNoBlockAndReadsNothing)
{
    // Forcing keeps empty items, but with no items at all it still writes no block.
    for (BOOL bForce : {FALSE, TRUE})
    {
        CString strTag;
        info_blocks::WriteList(strTag, L"WORDS", L"WORD", Records({}), bForce);
        EXPECT_TRUE(strTag.IsEmpty());
    }
    CString strTag;
    // Two empty items without force are both dropped, and then the surrounding block is dropped as
    // well.
    info_blocks::WriteList(strTag, L"WORDS", L"WORD", Records({L"", L""}));
    EXPECT_TRUE(strTag.IsEmpty());

    CZUVITagManager tm(L"<OTHER>x</OTHER>");
    info_blocks::ListItems missing(tm, L"WORDS", L"WORD");
    EXPECT_FALSE(missing.Found());
    EXPECT_TRUE(ReadItems(missing).empty());
    // Looking for a list that is not there leaves the manager's text unchanged for other readers.
    EXPECT_STREQ(tm.GetBuffer(), L"<OTHER>x</OTHER>");
}

TEST(InfoBlocks, ListItemsOfABlocksOwnTextSkipOtherTags)
{
    // This constructor takes the inside of a block directly, with no outer tag to look for.
    info_blocks::ListItems items(CString(L"<WORD>a</WORD><NOISE>z</NOISE><WORD>b</WORD>"), L"WORD");
    EXPECT_EQ(ReadItems(items), (std::vector<CString>{L"a", L"b"}));
}

TEST(InfoBlocks, NestedRecordRoundTripAndAMissingTagLeavesTheRecord)
{
    CString strTag;
    info_blocks::WriteNested(strTag, L"WORD", WordRecord{L"hello"});
    info_blocks::WriteNested(strTag, L"EMPTY", WordRecord{});
    EXPECT_EQ(strTag.Find(L"EMPTY"), -1);
    info_blocks::WriteNested(strTag, L"FORCED", WordRecord{}, TRUE);
    EXPECT_NE(strTag.Find(L"FORCED"), -1);

    CZUVITagManager tm(strTag);
    // The preset text tells a missing tag from an empty one: MISSING leaves "before" alone, while
    // FORCED is present but empty and so replaces "hello" with an empty text.
    WordRecord read{L"before"};
    info_blocks::ReadNested(tm, L"MISSING", read);
    EXPECT_STREQ(read.text, L"before");
    info_blocks::ReadNested(tm, L"WORD", read);
    EXPECT_STREQ(read.text, L"hello");
    info_blocks::ReadNested(tm, L"FORCED", read);
    EXPECT_STREQ(read.text, L"");
}
}  // namespace
