/*
 * Swaps the listed colours in one call and swaps the saved ones back on destruction; the change is
 * desktop-wide, so other programs see it meanwhile.
 */
#pragma once
// Changes system colours for one test, refreshes the library's global data with them, and puts
// them back afterwards.

#include "uilib/core/globals/ZUVIGlobalData.h"

#include <windows.h>

#include <initializer_list>
#include <utility>
#include <vector>

class SystemColors
{
public:
    SystemColors(std::initializer_list<std::pair<int, COLORREF>> colors)
    {
        for (const auto& [index, color] : colors)
        {
            m_indexes.push_back(index);
            // Read before any colour is set, so an index listed twice saves its original value
            // both times.
            m_saved.push_back(::GetSysColor(index));
            m_new.push_back(color);
        }
        ::SetSysColors(int(m_indexes.size()), m_indexes.data(), m_new.data());
        ZUVIGlobalData.RefreshSystemColors();
    }
    ~SystemColors()
    {
        ::SetSysColors(int(m_indexes.size()), m_indexes.data(), m_saved.data());
        ZUVIGlobalData.RefreshSystemColors();
    }
    SystemColors(const SystemColors&) = delete;
    SystemColors& operator=(const SystemColors&) = delete;

private:
    // Entry i of all three vectors belongs to one colour.
    std::vector<int> m_indexes;
    std::vector<COLORREF> m_saved, m_new;
};
