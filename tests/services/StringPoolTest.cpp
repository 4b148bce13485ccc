#include "app/services/StringPool.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// Views of the copies are kept by their users, so a copy must stay where it is, with its NUL,
// however many follow and wherever the pool is moved or adopted.
TEST(StringPool, CopiesStayInPlaceThroughGrowthMovesAndAdoption)
{
    CStringPool pool;
    std::vector<std::pair<const char*, std::string>> kept;
    const std::string overABlock(100000, 'x');
    for (int i = 0; i < 20000; ++i)
    {
        const std::string text = i % 5000 == 1 ? overABlock + std::to_string(i) : "user" + std::to_string(i) + "@a.org";
        kept.emplace_back(pool.Keep(text), text);
    }
    kept.emplace_back(pool.Keep(""), "");

    CStringPool moved(std::move(pool));
    CStringPool other;
    kept.emplace_back(other.Keep("adopted@b.org"), "adopted@b.org");
    moved.Adopt(std::move(other));
    kept.emplace_back(moved.Keep("after@c.org"), "after@c.org");
    for (const auto& [copy, text] : kept)
        ASSERT_STREQ(copy, text.c_str());

    EXPECT_STREQ(pool.Keep("again@d.org"), "again@d.org") << "a pool moved from starts over";
    EXPECT_STREQ(other.Keep("again@e.org"), "again@e.org");
}
