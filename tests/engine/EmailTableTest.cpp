/*
 * Checks that an email table owns the bytes of its keys, whether it copies them on insert or is
 * handed them through Hold before InsertHeld. The first status of a key stays, and entries are
 * listed in key order, not in order of insertion.
 */
#include "app/engine/EmailTable.h"
#include "app/engine/VerifyRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using Entries = std::vector<std::pair<std::string, int>>;

Entries EntriesOf(const CEmailTable& table)
{
    Entries entries;
    table.ForEach([&](std::string_view key, int status) { entries.emplace_back(key, status); });
    return entries;
}
}  // namespace

// The caller's text is overwritten after each insert: the table must have kept its own bytes.
TEST(EmailTable, KeepsItsKeysBytesUntilCleared)
{
    CEmailTable table;
    std::string caller = "jo@example.com";
    EXPECT_TRUE(table.Insert(caller, kStatusValid));
    EXPECT_FALSE(table.Insert(caller, kStatusInvalidAddress));
    caller.assign(caller.size(), '#');

    CStringPool found;
    const std::string_view imported(found.Keep("al@example.com"), 14);
    table.Hold(std::move(found));
    EXPECT_TRUE(table.InsertHeld(imported, kStatusUnchecked));
    caller = "cy@example.com";
    EXPECT_TRUE(table.InsertHeld(table.Hold(caller), kStatusInvalidDomain));
    caller.assign(caller.size(), '#');
    // The same text held a second time, at another address, is still a duplicate: keys compare by
    // content.
    EXPECT_FALSE(table.InsertHeld(table.Hold("al@example.com"), kStatusValid));

    EXPECT_EQ(EntriesOf(table), (Entries{{"al@example.com", kStatusUnchecked},
                                         {"cy@example.com", kStatusInvalidDomain},
                                         {"jo@example.com", kStatusValid}}));
    int status = -1;
    EXPECT_TRUE(table.Find(std::string("jo@example.com"), status));
    EXPECT_TRUE(table.Erase("jo@example.com"));
    table.Clear();
    EXPECT_EQ(table.Size(), 0u);
    EXPECT_TRUE(table.Insert("jo@example.com", kStatusValid));
    EXPECT_EQ(EntriesOf(table), (Entries{{"jo@example.com", kStatusValid}}));
}
