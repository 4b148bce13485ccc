#include "app/services/StringPool.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

CStringPool::CStringPool(CStringPool&& other) noexcept
{
    Adopt(std::move(other));
}

CStringPool& CStringPool::operator=(CStringPool&& other) noexcept
{
    if (this != &other)
    {
        Clear();
        Adopt(std::move(other));
    }
    return *this;
}

// A string longer than a block gets a block of its own; the rest of the last block is given up
// then, which only texts far longer than an address cause.
char* CStringPool::Keep(std::string_view text)
{
    const size_t size = text.size() + 1;
    if (m_blocks.empty() || m_lastUsed + size > m_lastSize)
    {
        m_lastSize = std::max(size, kBlockSize);
        // Not zeroed: memory is touched only as copies fill it.
        m_blocks.push_back(std::make_unique_for_overwrite<char[]>(m_lastSize));
        m_lastUsed = 0;
    }
    char* copy = m_blocks.back().get() + m_lastUsed;
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    m_lastUsed += size;
    return copy;
}

// The other pool's last block becomes the one filled next: its free room is not lost.
void CStringPool::Adopt(CStringPool&& other)
{
    if (other.m_blocks.empty())
        return;
    m_blocks.insert(m_blocks.end(), std::make_move_iterator(other.m_blocks.begin()),
                    std::make_move_iterator(other.m_blocks.end()));
    m_lastSize = other.m_lastSize;
    m_lastUsed = other.m_lastUsed;
    other.Clear();
}

void CStringPool::Clear()
{
    std::vector<std::unique_ptr<char[]>>().swap(m_blocks);
    m_lastSize = 0;
    m_lastUsed = 0;
}
