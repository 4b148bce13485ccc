#pragma once
// A hash table of small keys and values held in one array of slots, found by linear probing and
// grown at half full: for tables of many entries that a heap node each would cost more than the
// entries themselves. Clearing keeps the slots: a slot holds an entry while it bears the table's
// stamp. Traits give Hash (well mixed in its low bits) and Equal.

#include <algorithm>
#include <cstddef>
#include <vector>

template <class Key, class Value, class Traits>
class CFlatTable
{
public:
    // The value stored under the key; nullptr when there is none.
    const Value* Find(const Key& key) const
    {
        if (m_slots.empty())
            return nullptr;
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t n = Traits::Hash(key) & mask;; n = (n + 1) & mask)
        {
            const Slot& slot = m_slots[n];
            if (slot.stamp != m_stamp)
                return nullptr;
            if (Traits::Equal(slot.key, key))
                return &slot.value;
        }
    }

    // Stores the value under the key unless the key is there already: whether it was stored.
    bool Insert(const Key& key, const Value& value)
    {
        if ((m_count + 1) * 2 > m_slots.size())
            Grow();
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t n = Traits::Hash(key) & mask;; n = (n + 1) & mask)
        {
            Slot& slot = m_slots[n];
            if (slot.stamp != m_stamp)
            {
                slot = Slot{key, value, m_stamp};
                ++m_count;
                return true;
            }
            if (Traits::Equal(slot.key, key))
                return false;
        }
    }

    void Clear()
    {
        m_count = 0;
        if (++m_stamp != 0)
            return;
        // Once in four billion clears the stamps start again.
        for (Slot& slot : m_slots)
            slot.stamp = 0;
        m_stamp = 1;
    }

private:
    struct Slot
    {
        Key key{};
        Value value{};
        unsigned stamp = 0;
    };

    void Grow()
    {
        const std::vector<Slot> previous = std::move(m_slots);
        m_slots.assign(std::max<std::size_t>(previous.size() * 2, 64), Slot());
        m_count = 0;
        for (const Slot& slot : previous)
        {
            if (slot.stamp == m_stamp)
                Insert(slot.key, slot.value);
        }
    }

    std::vector<Slot> m_slots;  // a power of two of them, at most half taken
    unsigned m_stamp = 1;
    std::size_t m_count = 0;
};
