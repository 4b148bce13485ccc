#pragma once
// Sizes of texts GDI+ measured, each kept under everything its measuring was given: the text, the
// font's family, size, style and unit, the string format's flags and alignments, the layout's
// width, the world transform, the page's unit and scale, the resolution and the text hint. Wine's
// GDI+ lays a text out through GDI on every call, and a chart measures all its axis labels again
// each frame.

#include "uilib/graphics/types/ZUVISize.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>

class CZUVIGdiPlusMeasuredTexts
{
public:
    struct Key
    {
        std::wstring text;
        std::wstring family;
        // The numbers, bit for bit (floats as their bits).
        std::array<std::uint32_t, 18> values{};

        bool operator==(const Key& other) const
        {
            return values == other.values && text == other.text && family == other.family;
        }
    };

    // The key's numbers are set one after the other from the first.
    class Filler
    {
    public:
        explicit Filler(Key& key) : m_key(key) {}
        void Add(float value)
        {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &value, sizeof bits);
            Add(bits);
        }
        void Add(std::int32_t value) { Add(std::uint32_t(value)); }
        void Add(std::uint32_t value) { m_key.values.at(m_next++) = value; }
        // Every number was given.
        bool IsFull() const { return m_next == m_key.values.size(); }

    private:
        Key& m_key;
        size_t m_next = 0;
    };

    // Texts kept at most; a full store starts again.
    static constexpr size_t kRoom = 4096;
    // A longer text is measured each time, so that the store's memory stays bounded.
    static constexpr int kLongestText = 256;

    const CZUVISize* Find(const Key& key) const
    {
        const auto found = m_sizes.find(key);
        return found != m_sizes.end() ? &found->second : nullptr;
    }
    void Keep(Key key, const CZUVISize& size)
    {
        if (m_sizes.size() >= kRoom)
            m_sizes.clear();
        m_sizes.emplace(std::move(key), size);
    }

private:
    struct Hash
    {
        size_t operator()(const Key& key) const
        {
            size_t hash = std::hash<std::wstring>()(key.text) ^ (std::hash<std::wstring>()(key.family) << 1);
            for (const std::uint32_t value : key.values)
                hash = hash * 1000003u ^ value;
            return hash;
        }
    };

    std::unordered_map<Key, CZUVISize, Hash> m_sizes;
};
