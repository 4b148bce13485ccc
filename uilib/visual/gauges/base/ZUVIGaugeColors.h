#pragma once
// The colour records of gauge parts and elements, one per colour theme, and the list of themes
// that a part or element keeps beside its present colours.

#include "uilib/graphics/resources/ZUVIBrush.h"

#include <vector>

// Fill and outline: pointers and static elements.
class CZUVIGaugeColors
{
public:
    bool operator==(const CZUVIGaugeColors&) const = default;

    CZUVIBrush m_brFill;
    CZUVIBrush m_brOutline;
};

class CZUVIGaugeScaleColors
{
public:
    bool operator==(const CZUVIGaugeScaleColors&) const = default;

    CZUVIBrush m_brFill;
    CZUVIBrush m_brOutline;
    CZUVIBrush m_brText;
    CZUVIBrush m_brTickMarkMajor;
    CZUVIBrush m_brTickMarkMinor;
    CZUVIBrush m_brTickMarkOutlineMajor;
    CZUVIBrush m_brTickMarkOutlineMinor;
};

class CZUVIGaugeRangeColors
{
public:
    bool operator==(const CZUVIGaugeRangeColors&) const = default;

    CZUVIBrush m_brFill;
    CZUVIBrush m_brOutline;
    CZUVIBrush m_brTickMark;
    CZUVIBrush m_brTickMarkOutline;
    CZUVIBrush m_brText;
};

class CZUVIGaugeLevelBarColors
{
public:
    bool operator==(const CZUVIGaugeLevelBarColors&) const = default;

    CZUVIBrush m_brFill;
    CZUVIBrush m_brValue;
    CZUVIBrush m_brOutline;
};

// The themes of one part: the caller keeps the present colours and the current index, so that an
// element can use the visual object's own index.
template <class TColors>
class CZUVIGaugeThemeList
{
public:
    int GetCount() const { return int(m_entries.size()); }
    BOOL IsValid(int index) const { return index >= 0 && index < GetCount(); }
    const TColors& GetAt(int index) const { return m_entries[size_t(index)]; }
    const std::vector<TColors>& GetEntries() const { return m_entries; }
    // Every theme replaced, as a description gives them.
    void Assign(const std::vector<TColors>& entries) { m_entries = entries; }

    // Design-mode edits of the present colours survive a switch when storeFirst is set.
    BOOL Select(int index, int& current, TColors& present, BOOL storeFirst)
    {
        if (!IsValid(index))
            return FALSE;
        if (index == current)
            return TRUE;
        if (storeFirst && IsValid(current))
            m_entries[size_t(current)] = present;
        present = m_entries[size_t(index)];
        current = index;
        return TRUE;
    }

    int Add(int source, const TColors& present)
    {
        if (m_entries.empty())
            m_entries.push_back(present);
        if (!IsValid(source))
            source = 0;
        const TColors copy = m_entries[size_t(source)];
        m_entries.push_back(copy);
        return GetCount() - 1;
    }

    BOOL Remove(int index, int& current)
    {
        if (!IsValid(index) || index == current)
            return FALSE;
        if (index < current)
            --current;
        m_entries.erase(m_entries.begin() + index);
        return TRUE;
    }

    void Update(int current, const TColors& present)
    {
        if (IsValid(current))
            m_entries[size_t(current)] = present;
    }

    // New entries take the present colours; FALSE when nothing changed.
    BOOL Resize(int count, const TColors& present)
    {
        if (count <= 0 || count == GetCount())
            return FALSE;
        m_entries.resize(size_t(count), present);
        return TRUE;
    }

private:
    std::vector<TColors> m_entries;
};
