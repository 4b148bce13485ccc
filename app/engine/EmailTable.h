// The email table: address (trimmed, lower-case) to its status; its size is the run's total.
// The table holds the addresses' bytes itself, in one pool, so that a million keys are not a
// million allocations: the main list's rows and the add list hold views of them, valid until the
// table is cleared.
#pragma once

#include "app/services/StringPool.h"
#include "app/services/SyncContainers.h"

#include <string_view>

class CEmailTable : public CSyncMap<std::string_view, int>
{
public:
    // Copies a new key in; false when the key was there already.
    bool Insert(std::string_view key, int value);
    // A copy of key that the table holds, for InsertHeld.
    std::string_view Hold(std::string_view key);
    // Takes over the copies of keys to come, for InsertHeld.
    void Hold(CStringPool&& keys);
    // Inserts a key whose bytes the table holds; false when the key was there already.
    bool InsertHeld(std::string_view key, int value);
    // Forgets every entry and the bytes of their keys.
    void Clear();

private:
    CStringPool m_keys;
};
