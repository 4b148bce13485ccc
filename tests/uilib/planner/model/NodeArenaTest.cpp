// The node arena behind the appointment storage's trees: nodes of every size apart and aligned
// across several blocks, a freed node handed out again for its own size only, and requests larger
// than a node left to the heap.

#include "uilib/planner/model/ZUVIPlannerNodeArena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

TEST(PlannerNodeArena, NodesStayApartAlignedAndAreReusedBySize)
{
    CZUVIPlannerNodeArena arena;
    struct Node
    {
        std::byte* p;
        std::size_t size;
    };
    std::vector<Node> nodes;
    // enough of each size (8 to 128 bytes) to fill several blocks, the larger later ones too
    for (int i = 0; i < 6000; ++i)
    {
        const std::size_t size = 8 + std::size_t(i % 16) * 8;
        auto* p = static_cast<std::byte*>(arena.Allocate(size));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 16, 0u) << i;
        std::memset(p, i & 0xFF, size);
        nodes.push_back({p, size});
    }
    for (std::size_t i = 0; i < nodes.size(); ++i)
        for (std::size_t b = 0; b < nodes[i].size; ++b)
            if (nodes[i].p[b] != std::byte(i & 0xFF))
            {
                ADD_FAILURE() << "node " << i << " overwritten";
                break;
            }

    // node 5 takes 48 bytes: freed, it serves a request of 41 but not one of 16
    void* pFreed = nodes[5].p;
    arena.Release(pFreed, nodes[5].size);
    EXPECT_NE(arena.Allocate(16), pFreed);
    EXPECT_EQ(arena.Allocate(41), pFreed);

    void* pLarge = arena.Allocate(200);
    ASSERT_NE(pLarge, nullptr);
    std::memset(pLarge, 1, 200);
    arena.Release(pLarge, 200);
}
