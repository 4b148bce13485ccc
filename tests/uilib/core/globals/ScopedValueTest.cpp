// The scoped value: a variable set for a scope gets the value it had back however the scope ends.
#include "uilib/core/globals/ZUVIScopedValue.h"

#include "platform/mfc/MfcString.h"

#include <stdexcept>
#include <type_traits>

#include <gtest/gtest.h>

namespace
{
static_assert(!std::is_copy_constructible_v<CZUVIScopedValue<int>> &&
              !std::is_move_constructible_v<CZUVIScopedValue<int>>);
static_assert(!std::is_copy_assignable_v<CZUVIScopedValue<int>> && !std::is_move_assignable_v<CZUVIScopedValue<int>>);

TEST(ScopedValue, SetInsideAndBackAfterANormalEndAndAThrow)
{
    CString strText = L"before";
    {
        const CZUVIScopedValue text(strText, CString(L"inside"));
        EXPECT_EQ(strText, L"inside");
    }
    EXPECT_EQ(strText, L"before");

    BOOL bFlag = FALSE;
    EXPECT_THROW(
        {
            const CZUVIScopedValue flag(bFlag, TRUE);
            EXPECT_TRUE(bFlag);
            throw std::runtime_error("out");
        },
        std::runtime_error);
    EXPECT_FALSE(bFlag);
}

// The inner scope leaves the outer one's value, not a fixed one: a re-entered guard stays set.
TEST(ScopedValue, NestedScopesPutBackTheValueEachFound)
{
    BOOL bGuard = FALSE;
    {
        const CZUVIScopedValue outer(bGuard, TRUE);
        {
            const CZUVIScopedValue inner(bGuard, TRUE);
        }
        EXPECT_TRUE(bGuard);
        {
            const CZUVIScopedValue off(bGuard, FALSE);
            EXPECT_FALSE(bGuard);
        }
        EXPECT_TRUE(bGuard);
    }
    EXPECT_FALSE(bGuard);
}

// Kept without being set: whatever the scope assigns meanwhile goes, on a throw too.
TEST(ScopedValue, AKeptValueComesBackWhateverTheScopeAssigned)
{
    int nValue = 7;
    {
        const CZUVIScopedValue kept(nValue);
        EXPECT_EQ(nValue, 7);
        nValue = 9;
    }
    EXPECT_EQ(nValue, 7);
    try
    {
        const CZUVIScopedValue kept(nValue);
        nValue = -1;
        throw 1;
    }
    catch (int)
    {
        EXPECT_EQ(nValue, 7);
    }
}
}  // namespace
