// Append-only storage for many short strings: they sit back to back in large blocks that never
// move, so a million imported addresses cost a few hundred allocations, and a copy stays where
// it is until the pool is cleared, even when the pool itself is moved.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

class CStringPool
{
public:
    CStringPool() = default;
    CStringPool(CStringPool&& other) noexcept;
    CStringPool& operator=(CStringPool&& other) noexcept;

    // A writable copy of text, followed by a NUL for the calls that take C strings.
    char* Keep(std::string_view text);
    // Takes over other's copies, which stay where they are.
    void Adopt(CStringPool&& other);
    void Clear();

private:
    static constexpr size_t kBlockSize = 64 * 1024;

    std::vector<std::unique_ptr<char[]>> m_blocks;
    // The last block's size and the bytes given out of it.
    size_t m_lastSize = 0;
    size_t m_lastUsed = 0;
};
