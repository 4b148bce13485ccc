// Containers that carry their own recursive lock: every shared value that crosses threads on
// the verification side moves through one of these. Elements are copied in and out, so no
// caller keeps a reference into a container once the lock is released.
#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <utility>

// The lock and the operations both containers share.
template <typename Items>
class CSyncContainer
{
public:
    CSyncContainer() = default;
    CSyncContainer(const CSyncContainer&) = delete;
    CSyncContainer& operator=(const CSyncContainer&) = delete;
    virtual ~CSyncContainer() = default;

    // For compound steps; the single operations may be called while the lock is held.
    void Lock() { m_lock.lock(); }
    void Unlock() { m_lock.unlock(); }

    void Clear()
    {
        std::lock_guard guard(m_lock);
        m_items.clear();
    }

    size_t Size() const
    {
        std::lock_guard guard(m_lock);
        return m_items.size();
    }

protected:
    mutable std::recursive_mutex m_lock;
    Items m_items;
};

template <typename K, typename V>
class CSyncMap : public CSyncContainer<std::map<K, V>>
{
protected:
    using CSyncContainer<std::map<K, V>>::m_lock;
    using CSyncContainer<std::map<K, V>>::m_items;

public:
    // The first value for a key wins: an existing entry stays unchanged.
    bool Insert(const K& key, const V& value)
    {
        std::lock_guard guard(m_lock);
        return m_items.try_emplace(key, value).second;
    }

    bool Find(const K& key, V& value) const
    {
        std::lock_guard guard(m_lock);
        const auto it = m_items.find(key);
        if (it == m_items.end())
            return false;
        value = it->second;
        return true;
    }

    bool Erase(const K& key)
    {
        std::lock_guard guard(m_lock);
        return m_items.erase(key) != 0;
    }

    // Removes the entry with the smallest key.
    bool PopFirst(K& key, V& value)
    {
        std::lock_guard guard(m_lock);
        if (m_items.empty())
            return false;
        auto node = m_items.extract(m_items.begin());
        key = std::move(node.key());
        value = std::move(node.mapped());
        return true;
    }

    // Visits every entry in key order under the lock; the visitor must not keep references.
    template <typename Visitor>
    void ForEach(Visitor visit) const
    {
        std::lock_guard guard(m_lock);
        for (const auto& [key, value] : m_items)
            visit(key, value);
    }

    // In-place access for callers inside a Lock/Unlock bracket; the pointer is valid only
    // while the lock is held and the entry is not erased.
    V* FindLocked(const K& key)
    {
        const auto it = m_items.find(key);
        return it == m_items.end() ? nullptr : &it->second;
    }
};

// A queue at both ends. Its elements sit in blocks rather than one allocation each, so that the
// add list carries a million imported addresses without a million nodes.
template <typename T>
class CSyncList : public CSyncContainer<std::deque<T>>
{
    using CSyncContainer<std::deque<T>>::m_lock;
    using CSyncContainer<std::deque<T>>::m_items;

public:
    void Push(T item, bool atBack = true)
    {
        std::lock_guard guard(m_lock);
        if (atBack)
            m_items.push_back(std::move(item));
        else
            m_items.push_front(std::move(item));
    }

    bool PopFront(T& item)
    {
        std::lock_guard guard(m_lock);
        if (m_items.empty())
            return false;
        item = std::move(m_items.front());
        m_items.pop_front();
        return true;
    }

    bool PopBack(T& item)
    {
        std::lock_guard guard(m_lock);
        if (m_items.empty())
            return false;
        item = std::move(m_items.back());
        m_items.pop_back();
        return true;
    }
};
