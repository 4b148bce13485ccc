#include "app/services/Base64.h"

#include <algorithm>
#include <array>

namespace
{

const wchar_t kAlphabet[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr signed char kInvalid = -1;
constexpr signed char kSkipped = -2;

const std::array<signed char, 256>& DecodingTable()
{
    static const std::array<signed char, 256> table = []
    {
        std::array<signed char, 256> values;
        values.fill(kInvalid);
        for (int i = 0; i < 64; ++i)
            values[kAlphabet[i]] = static_cast<signed char>(i);
        for (char skipped : {'=', '\r', '\n', ' ', '\t'})
            values[static_cast<unsigned char>(skipped)] = kSkipped;
        return values;
    }();
    return table;
}

}  // namespace

int CBase64::Decode(const wchar_t* text, unsigned short* output, size_t capacity)
{
    if (text == nullptr || output == nullptr || *text == L'\0')
        return 0;
    std::fill(output, output + capacity, 0);
    const auto& table = DecodingTable();
    unsigned bits = 0;
    int pending = 0;
    size_t count = 0;
    for (const wchar_t* c = text; *c; ++c)
    {
        const signed char value = table[*c % 128];
        if (value == kSkipped)
            continue;
        if (value == kInvalid)
            return 0;
        bits = (bits << 6 | static_cast<unsigned>(value)) & 0xFFFF;
        pending += 6;
        if (pending >= 8)
        {
            pending -= 8;
            if (count == capacity)
                break;
            output[count++] = static_cast<unsigned short>((bits >> pending) & 0xFF);
        }
    }
    return static_cast<int>(count);
}

CString& CBase64::Encode(CString& output, const unsigned short* input, int count)
{
    output.Empty();
    if (input == nullptr)
        return output;
    unsigned bits = 0;
    int pending = 0;
    for (int i = 0; i < count; ++i)
    {
        bits = (bits << 8 | (input[i] & 0xFF)) & 0xFFFF;
        pending += 8;
        while (pending >= 6)
        {
            pending -= 6;
            output.AppendChar(kAlphabet[(bits >> pending) & 0x3F]);
        }
    }
    if (pending > 0)
        output.AppendChar(kAlphabet[(bits << (6 - pending)) & 0x3F]);
    while (output.GetLength() % 4 != 0)
        output.AppendChar(L'=');
    return output;
}
