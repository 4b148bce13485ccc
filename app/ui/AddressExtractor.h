// Finds e-mail addresses in imported text: a single forward scan that yields exactly the matches
// of the address pattern "[A-Za-z0-9][A-Za-z0-9._-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,4}" searched
// leftmost-first without overlap, in time linear in the text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct AddressMatch
{
    size_t offset = 0;
    size_t length = 0;
};

// Every match of the pattern, in text order.
std::vector<AddressMatch> FindAddressMatches(std::string_view text);

// The matches that survive the filters (at most 100 bytes, no file-name suffix), lower-cased,
// appended to addresses in text order. Duplicates stay: the main list removes them.
void ExtractEmails(std::string_view text, std::vector<std::string>& addresses);
