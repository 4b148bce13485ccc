/*
 * Keeps the addresses' bytes in a pool and maps views of them to statuses; each method takes
 * m_lock, which must be recursive because Insert calls two of the others under it.
 */
#include "app/engine/EmailTable.h"

#include <mutex>
#include <utility>

bool CEmailTable::Insert(std::string_view key, int value)
{
    std::lock_guard guard(m_lock);
    // Tested first, so a duplicate adds no bytes to the pool.
    if (m_items.find(key) != m_items.end())
        return false;
    return InsertHeld(Hold(key), value);
}

std::string_view CEmailTable::Hold(std::string_view key)
{
    std::lock_guard guard(m_lock);
    return {m_keys.Keep(key), key.size()};
}

void CEmailTable::Hold(CStringPool&& keys)
{
    std::lock_guard guard(m_lock);
    m_keys.Adopt(std::move(keys));
}

bool CEmailTable::InsertHeld(std::string_view key, int value)
{
    std::lock_guard guard(m_lock);
    return m_items.try_emplace(key, value).second;
}

void CEmailTable::Clear()
{
    std::lock_guard guard(m_lock);
    // The entries go first, as their keys are views of the pool's bytes.
    m_items.clear();
    m_keys.Clear();
}
