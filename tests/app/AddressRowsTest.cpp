// The main list's compact rows: positions and identities after removals, and identities that are
// never handed out twice, so an update for a removed row finds nothing.

#include "app/ui/AddressRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace
{
// Walks the positions from 0 up, so the result shows the order the list would show.
std::vector<std::string> Addresses(const CAddressRows& rows)
{
    std::vector<std::string> addresses;
    for (int position = 0; position < rows.Count(); ++position)
        addresses.emplace_back(rows[position].address);
    return addresses;
}
}  // namespace

TEST(AddressRows, RemovalsKeepTheOrderAndPositionsFollowTheIdentities)
{
    const std::deque<std::string> table{"a@x.test", "b@x.test", "c@x.test", "d@x.test", "e@x.test"};
    const struct
    {
        std::vector<int> erased;
        std::vector<std::string> left;
    } cases[] = {
        {{}, {"a@x.test", "b@x.test", "c@x.test", "d@x.test", "e@x.test"}},
        {{0, 4}, {"b@x.test", "c@x.test", "d@x.test"}},
        {{1, 2, 3}, {"a@x.test", "e@x.test"}},
        {{0, 1, 2, 3, 4}, {}},
    };
    // Each case starts with new rows, whose identities begin at 0. Identity, first position and
    // index in the table are therefore the same number, and the erased positions can be looked up
    // as identities below.
    for (const auto& c : cases)
    {
        CAddressRows rows;
        for (const std::string& address : table)
            rows.Append(address);
        // Positions are given in ascending order and mean the rows as they stand before the call.
        // After {0, 4} identity 1 is found at position 0 and identity 3 at position 2.
        rows.EraseAt(c.erased);
        EXPECT_EQ(Addresses(rows), c.left);
        for (int id = 0; id < 5; ++id)
        {
            const int position = rows.Find(id);
            if (position < 0)
                EXPECT_TRUE(std::find(c.erased.begin(), c.erased.end(), id) != c.erased.end()) << id;
            else
                EXPECT_EQ(rows[position].address, table[id]);
        }
    }
}

TEST(AddressRows, IdentitiesGoOnGrowingAfterAClear)
{
    const std::string address = "a@x.test";
    CAddressRows rows;
    rows.Append(address);
    rows.Append(address);
    // The two rows took identities 0 and 1. Clearing does not start the count again, so the next
    // row gets 2 and a late update for 0 or 1 finds nothing.
    rows.Clear();
    EXPECT_EQ(rows.Count(), 0);
    EXPECT_EQ(rows.Find(0), -1);
    rows.Append(address);
    EXPECT_EQ(rows[0].id, 2);
    EXPECT_EQ(rows.Find(2), 0);
    EXPECT_EQ(rows.Find(1), -1);
}

// The server's words stay as they were sent; only the characters without a glyph go.
TEST(AddressRows, LogTextsKeepTheRepliesWordsWithoutControlCharacters)
{
    // A line break between words becomes one space, while control characters at either end vanish.
    // Real spaces stay, so "Second  line" keeps both of its own and " 421 busy " keeps one at each
    // end.
    const struct
    {
        const wchar_t* message;
        const wchar_t* shown;
    } cases[] = {
        {L"550 No such user here\r\n", L"550 No such user here"},
        {L"550-First line\r\n550 Second  line\r\n", L"550-First line 550 Second  line"},
        {L"\r\n\t 421 busy \x7F", L" 421 busy "},
        {L"Get smtp server error!", L"Get smtp server error!"},
        {L"\r\n", L""},
        {L"", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LogText(c.message), c.shown) << testing::PrintToString(std::wstring(c.message));
}
