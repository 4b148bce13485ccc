/*
 * Stores the list in one vector, where an index is a row's grid position. Append numbers rows from
 * a rising counter, EraseAt closes gaps without reordering, and Clear leaves the counter alone;
 * Find's binary search rests on all three. LogText stands apart and flattens a message for one
 * cell.
 */
#include "app/ui/AddressRows.h"

#include <algorithm>

namespace
{
bool IsControl(wchar_t c)
{
    return c < L' ' || (c >= 0x7F && c < 0xA0);
}
}  // namespace

std::wstring LogText(std::wstring_view message)
{
    std::wstring text;
    text.reserve(message.size());
    bool broken = false;
    for (const wchar_t c : message)
    {
        if (IsControl(c))
        {
            // A run at the start meets an empty text and leaves no blank; one at the end finds no
            // later character to write it.
            broken = !text.empty();
            continue;
        }
        if (broken)
            text += L' ';
        broken = false;
        text += c;
    }
    return text;
}

void CAddressRows::Append(std::string_view address)
{
    SAddressRow& row = m_rows.emplace_back();
    row.address = address;
    row.id = m_nextId++;
}

// Rows are only appended or removed, never reordered, so the identities stay sorted.
int CAddressRows::Find(int rowId) const
{
    const auto it = std::lower_bound(m_rows.begin(), m_rows.end(), rowId,
                                     [](const SAddressRow& row, int id) { return row.id < id; });
    return it != m_rows.end() && it->id == rowId ? static_cast<int>(it - m_rows.begin()) : -1;
}

// Positions must also be in range and free of duplicates: a repeated one would leave next behind
// the loop, and the later rows would survive. Of five rows, {1, 3} moves rows 2 and 4 to 1 and 2
// and cuts the size to 3.
void CAddressRows::EraseAt(const std::vector<int>& positions)
{
    if (positions.empty())
        return;
    auto next = positions.begin();
    size_t kept = static_cast<size_t>(positions.front());
    for (size_t position = kept; position < m_rows.size(); ++position)
    {
        if (next != positions.end() && static_cast<size_t>(*next) == position)
        {
            ++next;
            continue;
        }
        if (kept != position)
            m_rows[kept] = std::move(m_rows[position]);
        ++kept;
    }
    m_rows.resize(kept);
}

void CAddressRows::Clear()
{
    // clear() would keep the capacity; swapping with a temporary frees the buffer.
    std::vector<SAddressRow>().swap(m_rows);
}
