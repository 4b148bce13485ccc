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
const std::string kFileSuffixes = ".js .ace .ani .arc .arj .avi .bh .bmp .cab .cla .class .csv .css .exe .gif .gz "
                                  ".ico .jar .jpeg \t\t\t\t\t.jpg .lha .mid .mov .mp2 .mp3 .mpeg .mpg .pdf .png .rar "
                                  ".riff .rmi .tar .tif .tiff .wav .xbm \t\t\t\t\t.z .zip .7z .doc .docx .xls .xlsx "
                                  ".msi .swf .x .xx .xxx .xxxx .xxxxx .xxxxxx .xxxxxxx \t\t\t\t\t.xxxxxxxx";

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

bool HasFileSuffix(const std::string& address)
{
    const size_t dot = address.rfind('.');
    if (dot == std::string::npos)
        return false;
    return kFileSuffixes.find(address.substr(dot) + ' ') != std::string::npos;
}

}  // namespace

std::vector<AddressMatch> FindAddressMatches(std::string_view text)
{
    std::vector<AddressMatch> matches;
    size_t from = 0;
    while (from < text.size())
    {
        const void* at = std::memchr(text.data() + from, '@', text.size() - from);
        if (at == nullptr)
            break;
        const size_t atPos = static_cast<const char*>(at) - text.data();
        const size_t start = FindLocalPartStart(text, from, atPos);
        const size_t end = start == std::string_view::npos ? 0 : FindDomainEnd(text, atPos + 1);
        if (end == 0)
        {
            from = atPos + 1;
            continue;
        }
        matches.push_back({start, end - start});
        from = end;
    }
    return matches;
}

void ExtractEmails(std::string_view text, std::vector<std::string>& addresses)
{
    for (const AddressMatch& match : FindAddressMatches(text))
    {
        if (match.length > kMaxAddressLength)
            continue;
        std::string address(text.substr(match.offset, match.length));
        LowerCaseAscii(address);
        if (!HasFileSuffix(address))
            addresses.push_back(std::move(address));
    }
}
