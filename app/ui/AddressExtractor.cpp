#include "app/ui/AddressExtractor.h"

#include "app/services/Utilities.h"

#include <algorithm>
#include <array>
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
// A match ends in a dot and at most four letters, so the key fits a small buffer.
bool HasFileSuffix(std::string_view address)
{
    const size_t dot = address.rfind('.');
    if (dot == std::string_view::npos || address.size() - dot > 7)
        return false;
    char key[8] = {};
    const size_t length = address.size() - dot;
    std::memcpy(key, address.data() + dot, length);
    key[length] = ' ';
    return kFileSuffixes.find(std::string_view(key, length + 1)) != std::string_view::npos;
}
}  // namespace

std::vector<AddressMatch> FindAddressMatches(std::string_view text)
{
    std::vector<AddressMatch> matches;
    ForEachAddressMatch(text, [&](const AddressMatch& match) { matches.push_back(match); });
    return matches;
}

void ExtractEmails(std::string_view text, std::vector<std::string>& addresses)
{
    ForEachAddressMatch(text,
                        [&](const AddressMatch& match)
                        {
                            if (match.length > kMaxAddressLength)
                                return;
                            std::string address(text.substr(match.offset, match.length));
                            LowerCaseAscii(address);
                            if (!HasFileSuffix(address))
                                addresses.push_back(std::move(address));
                        });
}
