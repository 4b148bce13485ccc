// The main list's rows in grid order, kept compact for lists of a million addresses: the grid
// shows them in virtual mode and builds only the rows it draws. The address text is the email
// table's key, held once there.
#pragma once

#include "app/engine/VerifyRecords.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct SAddressRow
{
    // The email table's key, whose bytes the table holds until it is cleared; a NUL follows them.
    std::string_view address;
    // The engine's text of the last update, converted once when it arrives.
    std::wstring log;
    // Identities grow down the list and are never reused.
    int id = -1;
    uint8_t status = kStatusUnchecked;
    // Pushed onto the request queue in this run.
    bool queued = false;
};

// The Log text of an engine message as the server sent its words: each run of control characters
// (a reply's line ends, the breaks of a reply of several lines) becomes one blank between words and
// goes at either end, so that no cell or copy shows a box for a character that has no glyph.
std::wstring LogText(std::wstring_view message);

class CAddressRows
{
public:
    int Count() const { return static_cast<int>(m_rows.size()); }
    SAddressRow& operator[](int position) { return m_rows[static_cast<size_t>(position)]; }
    const SAddressRow& operator[](int position) const { return m_rows[static_cast<size_t>(position)]; }

    // Room for rows about to come, so that appending them moves nothing.
    void Reserve(size_t extra) { m_rows.reserve(m_rows.size() + extra); }
    void Append(std::string_view address);
    // The position of a row identity, -1 once the row is gone.
    int Find(int rowId) const;
    // Removes the rows at the given ascending positions in one pass.
    void EraseAt(const std::vector<int>& positions);
    // Forgets every row and gives their memory back; identities go on growing.
    void Clear();

private:
    std::vector<SAddressRow> m_rows;
    int m_nextId = 0;
};
