// Finds e-mail addresses in imported text: a single forward scan that yields exactly the matches
// of the address pattern "[A-Za-z0-9][A-Za-z0-9._-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,4}" searched
// leftmost-first without overlap, in time linear in the text.
#pragma once

#include "app/services/StringPool.h"

#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

struct AddressMatch
{
    size_t offset = 0;
    size_t length = 0;
};

// Calls found(match) for every match of the pattern, in text order.
template <typename Found>
void ForEachAddressMatch(std::string_view text, Found&& found);
// Every match of the pattern, in text order.
std::vector<AddressMatch> FindAddressMatches(std::string_view text);

// Addresses in the order found, as views of lower-case copies held together in one pool, which the
// email table takes over as the storage of its keys: a million addresses are not a million
// allocations, neither here nor there.
class CFoundAddresses
{
public:
    // Keeps a lower-case copy of address.
    void Add(std::string_view address);
    // Room for more addresses at once, so that growing moves none; the room at least doubles.
    void Reserve(size_t more);
    bool Empty() const { return m_addresses.empty(); }
    size_t Count() const { return m_addresses.size(); }
    const std::vector<std::string_view>& Addresses() const { return m_addresses; }
    // The copies the views point into; they stay where they are when the pool moves.
    CStringPool& Copies() { return m_copies; }

private:
    CStringPool m_copies;
    std::vector<std::string_view> m_addresses;
};

// The matches that survive the filters (at most 100 bytes, no file-name suffix), added to found
// in text order. Duplicates stay: the main list removes them.
void ExtractEmails(std::string_view text, CFoundAddresses& found);

namespace address_scan
{
size_t FindLocalPartStart(std::string_view text, size_t from, size_t atPos);
size_t FindDomainEnd(std::string_view text, size_t domainStart);
}  // namespace address_scan

template <typename Found>
void ForEachAddressMatch(std::string_view text, Found&& found)
{
    size_t from = 0;
    while (from < text.size())
    {
        const void* at = std::memchr(text.data() + from, '@', text.size() - from);
        if (at == nullptr)
            return;
        const size_t atPos = static_cast<size_t>(static_cast<const char*>(at) - text.data());
        const size_t start = address_scan::FindLocalPartStart(text, from, atPos);
        const size_t end = start == std::string_view::npos ? 0 : address_scan::FindDomainEnd(text, atPos + 1);
        if (end == 0)
        {
            from = atPos + 1;
            continue;
        }
        found(AddressMatch{start, end - start});
        from = end;
    }
}
