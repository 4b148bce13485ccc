#include "app/ui/AddressExtractor.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace
{
enum CharClass : unsigned char
{
    kLetter = 1,
    kDigit = 2,
    kLocalPunct = 4,   // '.', '_', '-' after the first character of the local part
    kDomainPunct = 8,  // '.', '-' in the domain
};

constexpr std::array<unsigned char, 256> MakeClassTable()
{
    std::array<unsigned char, 256> table{};
    for (int c = 'a'; c <= 'z'; ++c)
        table[c] = kLetter;
    for (int c = 'A'; c <= 'Z'; ++c)
        table[c] = kLetter;
    for (int c = '0'; c <= '9'; ++c)
        table[c] = kDigit;
    table['.'] = kLocalPunct | kDomainPunct;
    table['-'] = kLocalPunct | kDomainPunct;
    table['_'] = kLocalPunct;
    return table;
}
constexpr std::array<unsigned char, 256> kClasses = MakeClassTable();

bool Is(char c, unsigned mask)
{
    return (kClasses[static_cast<unsigned char>(c)] & mask) != 0;
}
constexpr unsigned kAlnum = kLetter | kDigit;
constexpr unsigned kLocalChar = kAlnum | kLocalPunct;
constexpr unsigned kDomainChar = kAlnum | kDomainPunct;

constexpr size_t kMaxAddressLength = 100;
constexpr size_t kMinSuffixLetters = 2;
constexpr size_t kMaxSuffixLetters = 4;

// Names of files that look like addresses ("logo@2x.png"); each entry is followed by a blank, so
// a suffix searched with a blank after it only matches a whole entry.
constexpr std::string_view kFileSuffixes =
    ".js .ace .ani .arc .arj .avi .bh .bmp .cab .cla .class .csv .css .exe .gif .gz "
    ".ico .jar .jpeg \t\t\t\t\t.jpg .lha .mid .mov .mp2 .mp3 .mpeg .mpg .pdf .png .rar "
    ".riff .rmi .tar .tif .tiff .wav .xbm \t\t\t\t\t.z .zip .7z .doc .docx .xls .xlsx "
    ".msi .swf .x .xx .xxx .xxxx .xxxxx .xxxxxx .xxxxxxx \t\t\t\t\t.xxxxxxxx";

}  // namespace

namespace address_scan
{
// The leftmost start of a local part that ends at the '@' at atPos, not before from: the first
// letter or digit of the run of local-part characters before the '@' that leaves at least one
// more character before it. npos when there is none.
size_t FindLocalPartStart(std::string_view text, size_t from, size_t atPos)
{
    size_t runStart = atPos;
    while (runStart > from && Is(text[runStart - 1], kLocalChar))
        --runStart;
    for (size_t start = runStart; start + 2 <= atPos; ++start)
        if (Is(text[start], kAlnum))
            return start;
    return std::string_view::npos;
}

// The end of the address whose domain starts at domainStart: the domain takes the longest run of
// domain characters whose last dot (not the run's first character) has at least two letters
// after it, and the suffix keeps at most four of them. 0 when no dot qualifies.
size_t FindDomainEnd(std::string_view text, size_t domainStart)
{
    size_t end = 0;
    size_t pos = domainStart;
    while (pos < text.size() && Is(text[pos], kDomainChar))
    {
        if (text[pos] == '.' && pos > domainStart)
        {
            size_t letters = 0;
            while (pos + 1 + letters < text.size() && Is(text[pos + 1 + letters], kLetter))
                ++letters;
            if (letters >= kMinSuffixLetters)
                end = pos + 1 + std::min(letters, kMaxSuffixLetters);
            pos += 1 + letters;
            continue;
        }
        ++pos;
    }
    return end;
}

}  // namespace address_scan

namespace
{
// A match ends in a dot and two to four letters, so only entries of that form can be its suffix;
// they are packed into numbers, letters lower-cased, once.
uint32_t PackSuffix(std::string_view letters)
{
    uint32_t packed = 0;
    for (char c : letters)
        packed = (packed << 8) | static_cast<unsigned char>(c | 0x20);
    return packed;
}

std::vector<uint32_t> PackedFileSuffixes()
{
    std::vector<uint32_t> packed;
    size_t pos = 0;
    while ((pos = kFileSuffixes.find('.', pos)) != std::string_view::npos)
    {
        size_t end = pos + 1;
        while (end < kFileSuffixes.size() && Is(kFileSuffixes[end], kLetter))
            ++end;
        const size_t letters = end - pos - 1;
        const bool wholeEntry = end < kFileSuffixes.size() && kFileSuffixes[end] == ' ';
        if (wholeEntry && letters >= kMinSuffixLetters && letters <= kMaxSuffixLetters)
            packed.push_back(PackSuffix(kFileSuffixes.substr(pos + 1, letters)));
        pos = end;
    }
    std::sort(packed.begin(), packed.end());
    return packed;
}

// The suffix searched with a blank after it in the list matches a whole entry only.
bool HasFileSuffix(std::string_view match)
{
    static const std::vector<uint32_t> suffixes = PackedFileSuffixes();
    const size_t dot = match.rfind('.');
    return std::binary_search(suffixes.begin(), suffixes.end(), PackSuffix(match.substr(dot + 1)));
}

// Every match holds one '@' and at least seven bytes ("ab@c.de").
size_t MostMatches(std::string_view text)
{
    constexpr size_t kShortestMatch = 7;
    size_t ats = 0;
    for (size_t at = text.find('@'); at != std::string_view::npos; at = text.find('@', at + 1))
        ++ats;
    return std::min(ats, text.size() / kShortestMatch);
}
}  // namespace

std::vector<AddressMatch> FindAddressMatches(std::string_view text)
{
    std::vector<AddressMatch> matches;
    ForEachAddressMatch(text, [&](const AddressMatch& match) { matches.push_back(match); });
    return matches;
}

void CFoundAddresses::Add(std::string_view address)
{
    char* copy = m_copies.Keep(address);
    std::transform(copy, copy + address.size(), copy,
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    m_addresses.emplace_back(copy, address.size());
}

void CFoundAddresses::Reserve(size_t more)
{
    const size_t needed = m_addresses.size() + more;
    if (needed > m_addresses.capacity())
        m_addresses.reserve(std::max(needed, 2 * m_addresses.capacity()));
}

void ExtractEmails(std::string_view text, CFoundAddresses& found)
{
    found.Reserve(MostMatches(text));
    ForEachAddressMatch(text,
                        [&](const AddressMatch& match)
                        {
                            const std::string_view address = text.substr(match.offset, match.length);
                            if (address.size() <= kMaxAddressLength && !HasFileSuffix(address))
                                found.Add(address);
                        });
}
