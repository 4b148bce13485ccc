/*
 * Pins the DES, MD5 and Base64 services to published test vectors and to the special behaviour
 * their callers meet. The DES tests pass binary keys and blocks through FromHex and compare
 * hexadecimal text. The Base64 tests work on 16-bit units that hold one byte each. Besides the
 * standard answers they fix how zero bytes, odd digits, short buffers and null input are treated.
 */
#include "app/services/Base64.h"
#include "app/services/DesCipher.h"
#include "app/services/Md5.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Turns two digits at a time into a byte, so "4E6F" becomes "No". Zero bytes are kept, an odd last
// digit is dropped, and a pair that does not start with a hexadecimal digit makes stoi throw.
std::string FromHex(const std::string& hex)
{
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

}  // namespace

TEST(DesCipher, KnownAnswersOfFips81AndTheNbsTables)
{
    struct Vector
    {
        const char* key;
        const char* plain;
        const char* cipher;
    };
    const Vector vectors[] = {
        {"0123456789ABCDEF", "4E6F772069732074", "3FA40E8A984D4815"},  // FIPS 81, "Now is t"
        {"0101010101010101", "8000000000000000", "95F8A5E5DD31D900"},  // variable plaintext
        {"0101010101010101", "4000000000000000", "DD7F121CA5015619"},
        {"8001010101010101", "0000000000000000", "95A8D72813DAA94D"},  // variable key
        {"4001010101010101", "0000000000000000", "0EEC1487DD8C26D5"},
        {"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"},
        {"7CA110454A1A6E57", "01A1D6D039776742", "690F5B0D9A26939B"},  // NBS substitution table
        {"0131D9619DC1376E", "5CD54CA83DEF57DA", "7A389D10354BD271"},
    };
    for (const Vector& v : vectors)
    {
        EXPECT_EQ(EncipherToHex(FromHex(v.key), FromHex(v.plain)), v.cipher) << v.key;
        // Deciphering cuts a block at its first zero byte, so plaintexts such as 8000000000000000
        // cannot come back whole and are checked in one direction only.
        if (FromHex(v.plain).find('\0') == std::string::npos)
        {
            EXPECT_EQ(DecipherFromHex(FromHex(v.key), v.cipher), FromHex(v.plain)) << v.key;
        }
    }
    // FIPS 81's three-block message: no chaining between blocks.
    EXPECT_EQ(EncipherToHex(FromHex("0123456789ABCDEF"), "Now is the time for all "),
              "3FA40E8A984D48156A271787AB8883F9893D51EC4B563B53");
}

TEST(DesCipher, RoundTripsAndPadsToWholeBlocks)
{
    const std::string key = "Rb7!xN2p";
    for (size_t length : {0u, 1u, 7u, 8u, 9u, 16u})
    {
        std::string text;
        for (size_t i = 0; i < length; ++i)
            text += static_cast<char>('a' + i);
        const std::string hex = EncipherToHex(key, text);
        // Integer division rounds up to whole blocks of 16 digits: length 0 gives 0, lengths 1 and
        // 8 give 16, length 9 gives 32.
        EXPECT_EQ(hex.size(), (length + 7) / 8 * 16) << length;
        // The text must return at its own length, so the padding may not show.
        EXPECT_EQ(DecipherFromHex(key, hex), text) << length;
    }
    // Two equal blocks must give equal halves, which would differ if a block depended on the one
    // before it.
    const std::string twice = EncipherToHex(key, "sameblk!sameblk!");
    EXPECT_EQ(twice.substr(0, 16), twice.substr(16, 16));
}

TEST(DesCipher, DecipheringCutsEachBlockAtItsFirstZeroAndIgnoresAnOddDigit)
{
    const std::string key = "Tm4$vQ8w";
    // The explicit length of 16 carries the literal past its embedded zero. The first block then
    // deciphers to "ab" and the second stays whole.
    const std::string hex = EncipherToHex(key, std::string("ab\0cdefgWHOLEBLK", 16));
    EXPECT_EQ(DecipherFromHex(key, hex), "abWHOLEBLK");
    // The 33rd digit has no partner and must not change the result.
    EXPECT_EQ(DecipherFromHex(key, hex + "7"), "abWHOLEBLK");
    // Lower-case digits are read by their character code, so they do not decode as usual.
    EXPECT_EQ(DecipherFromHex(FromHex("0123456789ABCDEF"), "3FA40E8A984D4815"), "Now is t");
    EXPECT_NE(DecipherFromHex(FromHex("0123456789ABCDEF"), "3fa40e8a984d4815"), "Now is t");
}

TEST(Md5, Rfc1321TestSuiteInUpperCase)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    for (const auto& [text, digest] : cases)
    {
        EXPECT_EQ(Md5Hex(text), digest) << text;
    }
    // The digest covers the text only up to its first zero.
    EXPECT_EQ(Md5Hex("abc\0def"), Md5Hex("abc"));
}

TEST(Base64, EncodesRfc4648VectorsWithPadding)
{
    const std::pair<std::string, const wchar_t*> cases[] = {
        {"", L""},
        {"f", L"Zg=="},
        {"fo", L"Zm8="},
        {"foo", L"Zm9v"},
        {"foob", L"Zm9vYg=="},
        {"fooba", L"Zm9vYmE="},
        {"foobar", L"Zm9vYmFy"},
        {"\xFF\xFE\xFD", L"//79"},
    };
    CBase64 codec;
    for (const auto& [bytes, text] : cases)
    {
        std::vector<unsigned short> units(bytes.begin(), bytes.end());
        // Where char is signed, 0xFF widens to 0xFFFF; the mask brings it back to 0x00FF. The
        // bytes FF FE FD then split into the six-bit values 63, 63, 59 and 61, which are "//79".
        for (auto& unit : units)
            unit &= 0xFF;
        CString encoded;
        EXPECT_EQ(codec.Encode(encoded, units.data(), static_cast<int>(units.size())), CString(text)) << bytes;
        // The buffer is larger than the longest case and filled with a value no byte can have, so
        // a unit left unwritten would show in the comparison.
        std::vector<unsigned short> decoded(16, 0xAAAA);
        ASSERT_EQ(codec.Decode(text, decoded.data(), decoded.size()), static_cast<int>(units.size())) << bytes;
        EXPECT_EQ(std::vector<unsigned short>(decoded.begin(), decoded.begin() + units.size()), units);
    }
    CString encoded = L"stale";
    // A null source gives an empty result even with a count of 3 and old text in the output
    // string.
    EXPECT_TRUE(codec.Encode(encoded, nullptr, 3).IsEmpty());
}

TEST(Base64, DecodingStaysWithinTheOutputAndRefusesForeignCharacters)
{
    CBase64 codec;
    unsigned short output[4] = {};
    // The last argument is the room in units, and the return value is the number written: "foobar"
    // stops after "fo".
    EXPECT_EQ(codec.Decode(L"Zm9vYmFy", output, 2), 2);  // room for two units only
    EXPECT_EQ(output[0], 'f');
    EXPECT_EQ(output[1], 'o');
    // Line breaks inside the text are skipped: "foo" and "b" make four units.
    EXPECT_EQ(codec.Decode(L"Zm9v\r\nYg==", output, 4), 4);
    // A foreign character voids the whole text, so the result is 0 and not the three units before
    // it.
    EXPECT_EQ(codec.Decode(L"Zm9v!", output, 4), 0);
    EXPECT_EQ(codec.Decode(L"", output, 4), 0);
    EXPECT_EQ(codec.Decode(nullptr, output, 4), 0);
}
