/*
 * Reads and writes values as named elements in one text. The readers go through CutTag, which
 * takes out the first element of a name and blanks its place, so a repeated read gets the next one
 * and sibling names may come in any order. Composite values are split by a second manager over the
 * cut text. The writers are static: they return an element, or an empty string for a default
 * value, and AppendTag and AppendNestedTag join these into the output. The formatting switch and
 * the colour shift are shared by every manager.
 */
#include "uilib/core/xml/ZUVITagManager.h"

#include "platform/mfc/MfcResources.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/graphics/types/ZUVIColor.h"
#include "uilib/graphics/types/ZUVISize.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <string_view>
#include <vector>

BOOL CZUVITagManager::s_formattedOutput = TRUE;
// COLORREF(-1) in either of these two colours turns the shift off.
COLORREF CZUVITagManager::s_baseColor = COLORREF(-1);
COLORREF CZUVITagManager::s_targetColor = COLORREF(-1);

namespace
{
// The buffer is filled from zero-terminated text, so a zero character inside it can only be a mark
// left by CutTag.
constexpr wchar_t kCutMark = L'\0';
constexpr LPCTSTR kLineBreak = L"\r\n";
constexpr LPCTSTR kNestedLineBreak = L"\r\n\t";

// Several escapes may stand for one character. Escape writes the first one listed, so a tab
// becomes "&#09;", while Unescape accepts the others as well; the order of the table therefore
// decides what is written.
struct EscapePair
{
    LPCTSTR escaped;
    wchar_t character;
};

// Carriage return and line feed are swapped against their numeric forms; stored documents rely on it.
const EscapePair kEscapes[] = {{L"&amp;", L'&'},   {L"&lt;", L'<'},   {L"&gt;", L'>'},    {L"&quot;", L'"'},
                               {L"&apos;", L'\''}, {L"&circ;", L'^'}, {L"&tilde;", L'~'}, {L"&#09;", L'\t'},
                               {L"&#x9;", L'\t'},  {L"&#10;", L'\r'}, {L"&#xA;", L'\r'},  {L"&#0A;", L'\r'},
                               {L"&#13;", L'\n'},  {L"&#xD;", L'\n'}, {L"&#0D;", L'\n'}};

using TextIterator = std::wstring::const_iterator;

// Copied in one block per run between cut elements rather than character by character: values
// cut from a description are as long as the description.
std::wstring WithoutCutMarks(TextIterator first, TextIterator last)
{
    std::wstring text;
    text.reserve(std::size_t(last - first));
    while (first != last)
    {
        const TextIterator run = std::find(first, last, kCutMark);
        text.append(first, run);
        // Skips the whole run of marks, so the next pass starts at text or at the end.
        first = std::find_if(run, last, [](wchar_t c) { return c != kCutMark; });
    }
    return text;
}

// Cut marks around a value count as the blanks they replaced.
std::wstring TrimmedWithoutCutMarks(TextIterator first, TextIterator last)
{
    const auto blank = [](wchar_t c) { return c == kCutMark || std::iswspace(c) != 0; };
    // The second loop stops where the first one did, so a value of nothing but blanks and marks
    // comes out empty.
    while (first != last && blank(*first))
        ++first;
    while (last != first && blank(*(last - 1)))
        --last;
    return WithoutCutMarks(first, last);
}

bool HasAt(const std::wstring& text, std::size_t pos, std::wstring_view part)
{
    // compare shortens the range at the end of the text, so a part that would run past it is
    // simply unequal; pos itself must not lie beyond the end.
    return text.compare(pos, part.size(), part.data(), part.size()) == 0;
}

// Whether the tag "<name>", or "</name>" when closing, begins at pos, where text has a '<'.
bool IsTagAt(const std::wstring& text, std::size_t pos, std::wstring_view name, bool closing)
{
    const std::size_t nameAt = pos + (closing ? 2 : 1);
    // The length test comes first and keeps the other accesses in range. The character after the
    // name must be the closing bracket, so ID does not match a tag named ID2, nor one with a blank
    // or attributes after the name.
    return nameAt + name.size() < text.size() && (!closing || text[pos + 1] == L'/') && HasAt(text, nameAt, name) &&
           text[nameAt + name.size()] == L'>';
}

// Where the first "<name>" at or after pos begins; npos when there is none.
std::size_t FindOpeningTag(const std::wstring& text, std::size_t pos, std::wstring_view name)
{
    for (pos = text.find(L'<', pos); pos != std::wstring::npos; pos = text.find(L'<', pos + 1))
        if (IsTagAt(text, pos, name, false))
            return pos;
    return std::wstring::npos;
}

// A comma list with its items trimmed and empty items dropped; text without a comma is one item.
std::vector<CString> SplitList(const CString& value)
{
    std::vector<CString> items;
    if (value.Find(L',') < 0)
    {
        // Taken as it stands, neither trimmed nor dropped, so an empty text gives one empty item.
        // With commas, "1, ,3" gives the two items "1" and "3".
        items.push_back(value);
        return items;
    }
    int start = 0;
    for (CString item = value.Tokenize(L",", start); start >= 0; item = value.Tokenize(L",", start))
        if (!item.Trim().IsEmpty())
            items.push_back(item);
    return items;
}

bool ParseNumber(const CString& text, int& value)
{
    // Never fails: text that does not start with a number gives 0, so an integer list is refused
    // only for its number of items.
    value = int(std::wcstol(text, nullptr, 10));
    return true;
}

// Through the ANSI code page, so that the decimal separator is a point whatever the locale.
// Infinities and NaNs are refused: documents come from files a user opens, and every reader
// clamps or converts the numbers it takes.
bool ParseNumber(const CString& text, double& value)
{
    const double parsed = std::atof(CStringA(text));
    // A number too large for a double, such as 1e999, arrives here as infinity and leaves the
    // caller's value unchanged.
    if (!std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

BOOL ReadNumber(CZUVITagManager& tags, LPCTSTR lpszName, int& value)
{
    return tags.ReadInt(lpszName, value);
}

BOOL ReadNumber(CZUVITagManager& tags, LPCTSTR lpszName, double& value)
{
    return tags.ReadDouble(lpszName, value);
}

template <typename T>
bool ParseNumbers(const CString& value, std::size_t count, T* out)
{
    const std::vector<CString> items = SplitList(value);
    if (items.size() != count)
        return false;
    // Parsed into a local array first, so out is written only when every item was accepted. The
    // array has four places, which is the largest count a caller may ask for.
    T parsed[4] = {};
    for (std::size_t i = 0; i < count; ++i)
    {
        if (!ParseNumber(items[i], parsed[i]))
            return false;
    }
    std::copy(parsed, parsed + count, out);
    return true;
}

// A colour's items: its "R", "G" and "B" children (then "A" when present) when all three are
// there, else its comma list.
std::vector<CString> ColorItems(const CString& value)
{
    CZUVITagManager channels(value);
    CString red, green, blue, alpha;
    // The cuts change only the manager's copy, so the comma list below is still split from the
    // complete value.
    if (!channels.CutTag(L"R", red) || !channels.CutTag(L"G", green) || !channels.CutTag(L"B", blue))
        return SplitList(value);
    std::vector<CString> items{red, green, blue};
    if (channels.CutTag(L"A", alpha))
        items.push_back(alpha);
    return items;
}

BYTE ColorItemByte(const CString& item)
{
    // Clamped before narrowing: 300 becomes 255 and -5 becomes 0. Text without a number gives 0.
    return BYTE(std::clamp(std::wcstol(item, nullptr, 10), 0L, 255L));
}

int ColorComponentText(double component)
{
    // Rounds to the nearest step, so .5 becomes 128, and a component read as 128 / 255. is written
    // as 128 again. The clamp comes before the cast to keep out-of-range components within a byte.
    return int(std::clamp(std::floor(component * 255. + .5), 0., 255.));
}

template <typename T>
CString FormatValue(LPCTSTR lpszName, const T& value, const T& defaultValue, LPCTSTR format)
{
    // A value equal to the default leaves no element, and a reader that finds none keeps the value
    // it had. Reader and writer must therefore start from the same default.
    if (value == defaultValue)
        return CString();
    CString text;
    // The format has to fit T, because the value is passed as a variable argument and is not
    // converted.
    text.Format(format, value);
    return CZUVITagManager::FormatTag(lpszName, text);
}

// The side an offset and a size reach, kept to an int: a document may hold any int in both.
int FarSide(int offset, int size)
{
    // The sum is formed in 64 bits: offset 2147483647 with size 10 stays at 2147483647 instead of
    // overflowing.
    return int(std::clamp<long long>(static_cast<long long>(offset) + size, INT_MIN, INT_MAX));
}
}  // namespace

CZUVITagManager::CZUVITagManager(LPCTSTR lpszBuffer)
{
    SetBuffer(lpszBuffer);
}

void CZUVITagManager::SetBuffer(LPCTSTR lpszBuffer)
{
    m_buffer = lpszBuffer != nullptr ? lpszBuffer : L"";
    // The remembered positions belong to the previous text and would skip elements of the new one.
    m_searchFrom.clear();
}

CString CZUVITagManager::GetBuffer() const
{
    // Gives what has not been cut yet, since the marks of cut elements are left out.
    return CString(WithoutCutMarks(m_buffer.begin(), m_buffer.end()));
}

BOOL CZUVITagManager::LoadFromResource(LPCTSTR lpszResourceName, LPCTSTR lpszResourceType)
{
    HINSTANCE module = AfxFindResourceHandle(lpszResourceName, lpszResourceType);
    HRSRC resource = ::FindResourceW(module, lpszResourceName, lpszResourceType);
    HGLOBAL loaded = resource != nullptr ? ::LoadResource(module, resource) : nullptr;
    auto text = static_cast<const char*>(loaded != nullptr ? ::LockResource(loaded) : nullptr);
    if (text == nullptr)
        return FALSE;
    // A resource need not end in a zero, so its size bounds the search for one.
    const std::size_t length = strnlen(text, ::SizeofResource(module, resource));
    SetBuffer(CString(text, int(length)));
    return TRUE;
}

// Searches the text and not a level of it, so an element nested in another one is found too. If A
// holds a NAME and a second NAME follows A, reading NAME first returns the inner one; a record
// with nested records of the same field names must cut those records first.
BOOL CZUVITagManager::CutTag(LPCTSTR lpszName, CString& strValue)
{
    if (lpszName == nullptr || *lpszName == 0)
        return FALSE;
    // The name and its tags are matched in place: a description reads tens of names an element,
    // and making the tags' strings for each read cost more than the search.
    const std::wstring_view name(lpszName);
    // Up to the hint no opening tag of this name is left, so reading a long list of equal items
    // does not start from the beginning for each item.
    const auto hint = m_searchFrom.find(name);
    const std::size_t start = FindOpeningTag(m_buffer, hint != m_searchFrom.end() ? hint->second : 0, name);
    if (start == std::wstring::npos)
        return FALSE;

    const std::size_t tagLength = name.size() + 2;
    const std::size_t valueStart = start + tagLength;
    std::size_t pos = valueStart;
    // Counts nested elements of the same name, so the value ends at the matching closing tag: for
    // an A inside an A, depth goes 1, 2, 1, 0 and the inner element stays whole in the value.
    for (int depth = 1;;)
    {
        pos = m_buffer.find(L'<', pos);
        // Without a matching closing tag nothing is cut, and both the buffer and strValue stay as
        // they were.
        if (pos == std::wstring::npos)
            return FALSE;
        if (IsTagAt(m_buffer, pos, name, true))
        {
            if (--depth == 0)
                break;
            pos += tagLength + 1;
        }
        else if (IsTagAt(m_buffer, pos, name, false))
        {
            ++depth;
            pos += tagLength;
        }
        else
            ++pos;
    }

    // Must be copied before the fill below overwrites it. Trimming removes the line breaks and
    // tabs that AppendNestedTag puts around nested content.
    strValue = CString(TrimmedWithoutCutMarks(m_buffer.begin() + valueStart, m_buffer.begin() + pos));

    // A closing tag is one character longer than the opening one. With ID holding 7 at position 0,
    // tagLength is 4, the value starts at 4, the closing tag at 5, and end is 10.
    const std::size_t end = pos + tagLength + 1;
    // Overwritten and not erased, so the text keeps its length and the positions remembered for
    // other names stay valid.
    std::fill(m_buffer.begin() + start, m_buffer.begin() + end, kCutMark);
    if (hint != m_searchFrom.end())
        hint->second = end;
    else
        m_searchFrom.emplace(name, end);
    return TRUE;
}

BOOL CZUVITagManager::ReadBool(LPCTSTR lpszName, BOOL& value)
{
    CString text;
    if (!CutTag(lpszName, text) || text.IsEmpty())
        return FALSE;
    // Any other text, even "1", reads as FALSE and still counts as read; only a missing or empty
    // element leaves the value alone.
    value = text.CompareNoCase(L"TRUE") == 0;
    return TRUE;
}

BOOL CZUVITagManager::ReadInt(LPCTSTR lpszName, int& value)
{
    CString text;
    // An empty element is reported like a missing one and leaves the value unchanged, although it
    // has been cut.
    if (!CutTag(lpszName, text) || text.IsEmpty())
        return FALSE;
    value = int(std::wcstol(text, nullptr, 10));
    return TRUE;
}

BOOL CZUVITagManager::ReadUInt(LPCTSTR lpszName, UINT& value)
{
    // Read in 64 bits so that the upper half of the range survives: 4294967295 comes through
    // whole, where a 32-bit parse would stop at 2147483647.
    LONGLONG wide = 0;
    if (!ReadInt64(lpszName, wide))
        return FALSE;
    value = UINT(wide);
    return TRUE;
}

BOOL CZUVITagManager::ReadInt64(LPCTSTR lpszName, LONGLONG& value)
{
    CString text;
    if (!CutTag(lpszName, text) || text.IsEmpty())
        return FALSE;
    value = std::wcstoll(text, nullptr, 10);
    return TRUE;
}

BOOL CZUVITagManager::ReadDouble(LPCTSTR lpszName, double& value)
{
    CString text;
    if (!CutTag(lpszName, text) || text.IsEmpty())
        return FALSE;
    return ParseNumber(text, value) ? TRUE : FALSE;
}

BOOL CZUVITagManager::ReadDoubleWithin(LPCTSTR lpszName, double& value, double bound)
{
    if (!ReadDouble(lpszName, value))
        return FALSE;
    // The bound must not be negative, since clamp needs its lower limit to be no greater than the
    // upper one.
    value = std::clamp(value, -bound, bound);
    return TRUE;
}

BOOL CZUVITagManager::ReadRawString(LPCTSTR lpszName, CString& value)
{
    // Escapes stay undecoded, and unlike with the number readers an empty element counts as read
    // and empties the value.
    return CutTag(lpszName, value);
}

BOOL CZUVITagManager::ReadString(LPCTSTR lpszName, CString& value)
{
    CString text;
    if (!CutTag(lpszName, text))
        return FALSE;
    value = Unescape(text);
    return TRUE;
}

BOOL CZUVITagManager::ReadColor(LPCTSTR lpszName, COLORREF& value)
{
    CString text;
    if (!CutTag(lpszName, text) || text.IsEmpty())
        return FALSE;

    const std::vector<CString> items = ColorItems(text);
    auto channel = [&items](std::size_t i) { return BYTE(std::wcstol(items[i], nullptr, 10)); };
    // The number of items selects the form: one is a packed COLORREF, three are channels that take
    // part in the hue shift, four carry a fourth byte in the top of the value and are not shifted.
    // So 10, 20, 30, 128 gives 0x801E140A.
    switch (items.size())
    {
    case 1:
        value = COLORREF(std::wcstol(items[0], nullptr, 10));
        return TRUE;
    case 3:
        value = ShiftHue(RGB(channel(0), channel(1), channel(2)));
        return TRUE;
    case 4:
        value = RGB(channel(0), channel(1), channel(2)) | (COLORREF(channel(3)) << 24);
        return TRUE;
    default:
        return FALSE;
    }
}

// No colour shift: drawing colours carry their own alpha and are not theme variants.
BOOL CZUVITagManager::ReadDrawColor(LPCTSTR lpszName, CZUVIColor& value)
{
    CString text;
    if (!CutTag(lpszName, text))
        return FALSE;
    const std::vector<CString> items = ColorItems(text);
    // A single packed number is not accepted here, unlike in ReadColor.
    if (items.size() < 3)
        return FALSE;
    // Without a fourth item the colour is opaque, which is why DrawColorText leaves an alpha of 1
    // out.
    const double alpha = items.size() == 4 ? ColorItemByte(items[3]) / 255. : 1.;
    value = CZUVIColor(RGB(ColorItemByte(items[0]), ColorItemByte(items[1]), ColorItemByte(items[2])), alpha);
    return TRUE;
}

template <typename T>
BOOL CZUVITagManager::ReadPair(LPCTSTR lpszName, LPCTSTR lpszFirst, LPCTSTR lpszSecond, T (&pair)[2])
{
    CString text;
    if (!CutTag(lpszName, text))
        return FALSE;
    CZUVITagManager parts(text);
    // Child elements are tried first, then a list such as "3, 4" from the uncut text. A failed
    // read may have filled pair[0] already, so the callers pass a local array and assign their
    // value only on success.
    return (ReadNumber(parts, lpszFirst, pair[0]) && ReadNumber(parts, lpszSecond, pair[1])) ||
           ParseNumbers(text, 2, pair);
}

BOOL CZUVITagManager::ReadPoint(LPCTSTR lpszName, CPoint& value)
{
    int xy[2] = {};
    if (!ReadPair(lpszName, L"X", L"Y", xy))
        return FALSE;
    value = CPoint(xy[0], xy[1]);
    return TRUE;
}

BOOL CZUVITagManager::ReadSize(LPCTSTR lpszName, CSize& value)
{
    int size[2] = {};
    if (!ReadPair(lpszName, L"WIDTH", L"HEIGHT", size))
        return FALSE;
    value = CSize(size[0], size[1]);
    return TRUE;
}

BOOL CZUVITagManager::ReadDoubleSize(LPCTSTR lpszName, CZUVISize& value)
{
    double size[2] = {};
    if (!ReadPair(lpszName, L"WIDTH", L"HEIGHT", size))
        return FALSE;
    value = CZUVISize(size[0], size[1]);
    return TRUE;
}

BOOL CZUVITagManager::ReadRect(LPCTSTR lpszName, CRect& value)
{
    CString text;
    if (!CutTag(lpszName, text))
        return FALSE;

    CPoint offset, leftTop, rightBottom;
    CSize size;
    // Each form gets a manager of its own over the full text, because a form that matches only in
    // part has already cut some of its elements.
    CZUVITagManager offsetForm(text);
    if (offsetForm.ReadPoint(L"OFFSET", offset) && offsetForm.ReadSize(L"SIZE", size))
    {
        // Offset 10, 20 with size 30, 40 gives the sides 10, 20, 40, 60.
        value = CRect(offset.x, offset.y, FarSide(offset.x, size.cx), FarSide(offset.y, size.cy));
        return TRUE;
    }
    CZUVITagManager cornerForm(text);
    if (cornerForm.ReadPoint(L"LEFTTOP", leftTop) && cornerForm.ReadPoint(L"RIGHTBOTTOM", rightBottom))
    {
        value = CRect(leftTop.x, leftTop.y, rightBottom.x, rightBottom.y);
        return TRUE;
    }
    CZUVITagManager sideForm(text);
    int sides[4] = {};
    if ((sideForm.ReadInt(L"LEFT", sides[0]) && sideForm.ReadInt(L"TOP", sides[1]) &&
         sideForm.ReadInt(L"RIGHT", sides[2]) && sideForm.ReadInt(L"BOTTOM", sides[3])) ||
        ParseNumbers(text, 4, sides))
    {
        value = CRect(sides[0], sides[1], sides[2], sides[3]);
        return TRUE;
    }
    return FALSE;
}

void CZUVITagManager::SetColorShift(COLORREF baseColor, COLORREF targetColor)
{
    // Applies to colours read from now on by any manager; colours read earlier keep the values
    // they got.
    s_baseColor = baseColor;
    s_targetColor = targetColor;
}

COLORREF CZUVITagManager::ShiftHue(COLORREF color)
{
    if (s_baseColor == COLORREF(-1) || s_targetColor == COLORREF(-1) || color == COLORREF(-1))
        return color;
    double baseHue, baseSaturation, baseLightness;
    double targetHue, targetSaturation, targetLightness;
    double hue, saturation, lightness;
    CZUVIDrawManager::RGBToHSL(s_baseColor, &baseHue, &baseSaturation, &baseLightness);
    CZUVIDrawManager::RGBToHSL(s_targetColor, &targetHue, &targetSaturation, &targetLightness);
    CZUVIDrawManager::RGBToHSL(color, &hue, &saturation, &lightness);
    // Only hues near the base colour follow the shift. With a base of 0.6 and a target of 0.1, a
    // hue of 0.65 moves to 0.15, while a hue of 0.3 is left as it is.
    if (std::fabs(hue - baseHue) >= 0.2)
        return color;
    hue = std::clamp(hue + targetHue - baseHue, 0.0, 1.0);
    saturation = std::clamp(saturation + targetSaturation - baseSaturation, 0.0, 1.0);
    // For a target hue above 0.5 the colour keeps its own lightness and only hue and saturation
    // move.
    if (targetHue <= 0.5)
        lightness = std::clamp(lightness + targetLightness - baseLightness, 0.0, 1.0);
    // Lightness is passed before saturation here, the reverse of the order in which RGBToHSL fills
    // them.
    return CZUVIDrawManager::HSLToRGB(hue, lightness, saturation);
}

CString CZUVITagManager::Escape(const CString& text)
{
    CString escaped;
    escaped.Preallocate(text.GetLength());
    for (int i = 0; i < text.GetLength(); ++i)
    {
        const wchar_t c = text[i];
        // Brackets and ampersands are among the characters replaced, so an escaped value can
        // neither look like a tag to CutTag nor be mistaken for an escape by Unescape.
        const auto pair = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                       [c](const EscapePair& p) { return p.character == c; });
        if (pair != std::end(kEscapes))
            escaped += pair->escaped;
        else
            escaped += c;
    }
    return escaped;
}

// One pass from left to right, so that text an escape produced is never decoded a second time
// ("&amp;lt;" is the text "&lt;", not "<").
CString CZUVITagManager::Unescape(const CString& text)
{
    const std::wstring& source = text.str();
    std::wstring plain;
    plain.reserve(source.size());
    for (std::size_t i = 0; i < source.size();)
    {
        const EscapePair* pair = nullptr;
        if (source[i] == L'&')
            pair = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                [&](const EscapePair& p) { return HasAt(source, i, p.escaped); });
        // An ampersand that begins no listed escape is copied as plain text. The comparison is
        // case-sensitive, so "&LT;" stays as written.
        if (pair != nullptr && pair != std::end(kEscapes))
        {
            plain += pair->character;
            i += wcslen(pair->escaped);
        }
        else
            plain += source[i++];
    }
    return CString(plain);
}

// An empty text is written only when forced or when it differs from a non-empty default.
CString CZUVITagManager::FormatTag(LPCTSTR lpszName, LPCTSTR lpszText, LPCTSTR lpszDefault, BOOL bForce)
{
    const bool emptyText = lpszText == nullptr || *lpszText == 0;
    const bool emptyDefault = lpszDefault == nullptr || *lpszDefault == 0;
    // The two texts are not compared: a non-empty text equal to the default is still written.
    // Callers that want defaults left out test for that themselves.
    if (emptyText && emptyDefault && !bForce)
        return CString();
    CString element;
    // The text goes in unescaped, which nested content needs; FormatStringTag escapes first, for
    // text that may hold markup characters.
    element.Format(L"<%s>%s</%s>", lpszName, emptyText ? L"" : lpszText, lpszName);
    return element;
}

CString CZUVITagManager::FormatStringTag(LPCTSTR lpszName, LPCTSTR lpszText, LPCTSTR lpszDefault)
{
    return FormatTag(lpszName, Escape(lpszText != nullptr ? lpszText : L""),
                     Escape(lpszDefault != nullptr ? lpszDefault : L""));
}

CString CZUVITagManager::FormatBool(LPCTSTR lpszName, BOOL value, BOOL defaultValue)
{
    // Compared as truth values, so any two non-zero BOOLs count as equal.
    if (!value == !defaultValue)
        return CString();
    return FormatTag(lpszName, value ? L"TRUE" : L"FALSE");
}

CString CZUVITagManager::FormatInt(LPCTSTR lpszName, int value, int defaultValue)
{
    return FormatValue(lpszName, value, defaultValue, L"%d");
}

CString CZUVITagManager::FormatUInt(LPCTSTR lpszName, UINT value, UINT defaultValue)
{
    return FormatValue(lpszName, value, defaultValue, L"%u");
}

CString CZUVITagManager::WriteUInt(LPCTSTR lpszName, UINT value, UINT defaultValue)
{
    return FormatUInt(lpszName, value, defaultValue);
}

CString CZUVITagManager::FormatDouble(LPCTSTR lpszName, double value, double defaultValue)
{
    // Six digits follow the decimal separator, so a third is written as 0.333333 and finer
    // differences are not kept.
    return FormatValue(lpszName, value, defaultValue, L"%f");
}

CString CZUVITagManager::WriteColor(LPCTSTR lpszName, COLORREF value, COLORREF defaultValue)
{
    if (value == defaultValue)
        return CString();
    CString text;
    // The top byte of the value is not written. ReadColor takes the three numbers as channels and
    // passes them through the current hue shift.
    text.Format(L"%d, %d, %d", GetRValue(value), GetGValue(value), GetBValue(value));
    return FormatTag(lpszName, text);
}

CString CZUVITagManager::DrawColorText(const CZUVIColor& color)
{
    CString text;
    text.Format(L"%d, %d, %d", ColorComponentText(color.r), ColorComponentText(color.g), ColorComponentText(color.b));
    if (color.a != 1.)
        text.AppendFormat(L", %d", ColorComponentText(color.a));
    return text;
}

CString CZUVITagManager::FormatDrawColor(LPCTSTR lpszName, const CZUVIColor& value, const CZUVIColor& defaultValue)
{
    return value == defaultValue ? CString() : FormatTag(lpszName, DrawColorText(value));
}

CString CZUVITagManager::WriteSize(LPCTSTR lpszName, const CSize& value, const CSize& defaultValue)
{
    if (value == defaultValue)
        return CString();
    CString text;
    // This is the list form that ReadPair accepts when there are no WIDTH and HEIGHT elements.
    text.Format(L"%d, %d", value.cx, value.cy);
    return FormatTag(lpszName, text);
}

CString CZUVITagManager::FormatRect(LPCTSTR lpszName, const CRect& value, const CRect& defaultValue)
{
    if (value == defaultValue)
        return CString();
    CString text;
    // Left, top, right, bottom is the order ReadRect expects of its four-number form, the last it
    // tries.
    text.Format(L"%d, %d, %d, %d", value.left, value.top, value.right, value.bottom);
    return FormatTag(lpszName, text);
}

CString CZUVITagManager::FormatDoublePair(LPCTSTR lpszName, const CZUVISize& value, const CZUVISize& defaultValue)
{
    if (value == defaultValue)
        return CString();
    CString text;
    text.Format(L"%f, %f", value.cx, value.cy);
    return FormatTag(lpszName, text);
}

void CZUVITagManager::AppendTag(CString& strOutput, const CString& strElement)
{
    // Lets callers pass the result of a Format or Write function unchecked, as a default value
    // adds neither an element nor a blank line.
    if (strElement.IsEmpty())
        return;
    if (s_formattedOutput && !strOutput.IsEmpty())
        strOutput += kLineBreak;
    strOutput += strElement;
}

// The content is indented while it is copied into the output, once per level: a description of
// many elements is as deep as its records, however long it is.
void CZUVITagManager::AppendNestedTag(CString& strOutput, LPCTSTR lpszName, const CString& strContent, BOOL bForce)
{
    if (strContent.IsEmpty() && !bForce)
        return;
    if (!s_formattedOutput)
    {
        // Forced, because empty content gets this far only when the caller asked for the element
        // anyway.
        strOutput += FormatTag(lpszName, strContent, nullptr, TRUE);
        return;
    }
    const std::wstring& content = strContent.str();
    const std::wstring lineBreak(kLineBreak);
    std::size_t lines = 0;
    for (auto pos = content.find(lineBreak); pos != content.npos; pos = content.find(lineBreak, pos + lineBreak.size()))
        ++lines;
    const int nameLength = int(wcslen(lpszName));
    // Each inner line break grows by one tab, hence the added lines. Besides the two names, up to
    // 12 characters are needed: 5 for the brackets and slash, 2 for the break before the element,
    // 3 for the first break and tab, and 2 for the last break; 16 covers them.
    strOutput.Preallocate(strOutput.GetLength() + int(content.size() + lines) + 2 * nameLength + 16);
    if (!strOutput.IsEmpty())
        strOutput += kLineBreak;
    strOutput.AppendFormat(L"<%s>", lpszName);
    // Forced empty content keeps both tags on one line.
    if (!content.empty())
    {
        std::size_t copied = 0;
        // Adds one tab to every line; deeper lines already carry the tabs of their own levels.
        // Content of lines A and B comes out as a break, tab, A, break, tab, B and a final break.
        // Line breaks inside values from FormatStringTag are escaped, so this indentation does not
        // reach into them.
        for (auto pos = content.find(lineBreak); pos != content.npos; pos = content.find(lineBreak, copied))
        {
            strOutput += kNestedLineBreak;
            strOutput.Append(content.data() + copied, int(pos - copied));
            copied = pos + lineBreak.size();
        }
        strOutput += kNestedLineBreak;
        strOutput.Append(content.data() + copied, int(content.size() - copied));
        strOutput += kLineBreak;
    }
    strOutput.AppendFormat(L"</%s>", lpszName);
}
