#pragma once
// A running digest of brushes by value (colours to the bit, gradient kind, opacity): a test pins
// many brushes built from tables with one figure each, so that a rewrite of the tables is proven to
// give the same brushes.

#include "uilib/graphics/resources/ZUVIBrush.h"

#include <cstdint>
#include <cstring>

class CBrushDigest
{
public:
    void Add(const CZUVIBrush& brush)
    {
        AddColor(brush.GetColor());
        AddColor(brush.GetGradientColor());
        AddValue(brush.GetOpacity());
        AddValue(brush.GetGradientType());
    }

    void AddInt(int value) { AddValue(value); }
    uint64_t Value() const { return m_value; }

private:
    void AddColor(const CZUVIColor& color)
    {
        for (const double channel : {color.r, color.g, color.b, color.a})
            AddValue(channel);
    }

    // FNV-1a over the value's bytes.
    template <class T>
    void AddValue(T value)
    {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (const unsigned char byte : bytes)
            m_value = (m_value ^ byte) * 0x100000001B3ull;
    }

    uint64_t m_value = 0xCBF29CE484222325ull;
};
