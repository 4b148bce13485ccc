/*
 * Checks the conversions between UTF-8, UTF-16 and the system code page, the encoder for single
 * code points and the text file reader. Invalid input must turn into replacement characters and
 * not into an exception, and empty or null input must follow the rule of each function's form. The
 * TextFile fixture writes raw bytes to a temporary file and reads them back as UTF-8, so each case
 * states the bytes on disk and the text expected from them.
 */
#include "app/services/TextConversions.h"
#include "app/services/UserMessages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{

class TextFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        m_path = CString(temp) + L"services-text-\u00e9.txt";
    }
    void TearDown() override { DeleteFileW(m_path); }

    void Write(const std::string& bytes)
    {
        std::ofstream(std::filesystem::path(m_path.GetString()), std::ios::binary) << bytes;
    }
    std::string Read()
    {
        // Starts with a text that must disappear, so a file without readable text has to clear the
        // output, not just leave it alone.
        std::string text = "not emptied";
        EXPECT_TRUE(ReadTextFile(m_path, text, false));
        return text;
    }

    CString m_path;
};

}  // namespace

TEST(TextConversions, RoundTripsKeepCharactersOutsideTheBasicPlane)
{
    // One character each of one, two, three and four bytes between plain letters. The last needs
    // two UTF-16 units, so handling units singly would break it.
    const char* utf8 = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z";  // a é € 😀 z
    const CString wide = Utf8ToWideCopy(utf8);
    EXPECT_EQ(wide, CString(L"a\u00e9\u20ac\U0001F600z"));
    EXPECT_EQ(WideToUtf8String(wide), utf8);
    EXPECT_EQ(Utf8StringToWide(utf8), std::wstring(L"a\u00e9\u20ac\U0001F600z"));
    // The string holds five bytes, but the conversion stops at the embedded NUL.
    EXPECT_EQ(Utf8StringToWide(std::string("ab\0cd", 5)), L"ab");
}

TEST(TextConversions, InvalidInputConvertsLossilyInsteadOfThrowing)
{
    // The literal is split because the compiler would otherwise read the b as another hex digit of
    // the escape.
    EXPECT_EQ(Utf8ToWideCopy("a\xFF"
                             "b"),
              CString(L"a\uFFFDb"));
    // C3 announces a second byte that never comes, and the cut sequence becomes one replacement
    // character.
    EXPECT_EQ(Utf8StringToWide("a\xC3"), std::wstring(L"a\uFFFD"));
    const wchar_t loneSurrogate[] = {L'a', 0xD800, L'b', 0};
    EXPECT_EQ(WideToUtf8String(loneSurrogate), "a\xEF\xBF\xBD"
                                               "b");
}

TEST(TextConversions, EmptyInputLeavesInPlaceOutputsAlone)
{
    CString wide = L"kept";
    // Functions that write into an argument leave it as it was on empty or null input, so a caller
    // must clear it first if old text matters. Those that return a value give an empty string.
    Utf8ToWide("", wide);
    Utf8ToWide(nullptr, wide);
    EXPECT_EQ(wide, CString(L"kept"));
    CStringA narrow = "kept";
    WideToUtf8(L"", narrow);
    WideToAnsi(nullptr, narrow);
    EXPECT_EQ(narrow, CStringA("kept"));
    EXPECT_TRUE(Utf8ToWideCopy("").IsEmpty());
    EXPECT_TRUE(WideToUtf8String(L"").empty());
    EXPECT_TRUE(Utf8ToAnsiString("").empty());
}

TEST(TextConversions, AnsiToUtf8ReadsTheSystemCodePage)
{
    std::string utf8 = "untouched";
    // A null pointer or a length of zero returns false and leaves the output untouched.
    EXPECT_FALSE(AnsiToUtf8String(nullptr, 3, utf8));
    EXPECT_FALSE(AnsiToUtf8String("abc", 0, utf8));
    EXPECT_EQ(utf8, "untouched");
    ASSERT_TRUE(AnsiToUtf8String("abc\0def", 1, utf8));  // the length only gates; the text ends at NUL
    EXPECT_EQ(utf8, "abc");
    CStringA ansi;
    // Plain ASCII is used because the system code page differs between machines, while these
    // letters are the same in the usual Windows ones.
    WideToAnsi(L"plain", ansi);
    EXPECT_EQ(ansi, CStringA("plain"));
    EXPECT_EQ(Utf8ToAnsiString("plain"), "plain");
}

TEST(TextConversions, EncodeUtf8UsesTheSixByteForm)
{
    struct Case
    {
        unsigned long codePoint;
        std::string bytes;
    };
    // The cases sit on the limits of each length. Below 0x80 and above 0x7FFFFFFF the encoder
    // writes nothing and returns 0, so callers have to handle ASCII themselves. For example, 0x80
    // splits into 00010 and 000000, which gives C2 80.
    const Case cases[] = {
        {0x41, ""},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x1FFFFF, "\xF7\xBF\xBF\xBF"},
        {0x200000, "\xF8\x88\x80\x80\x80"},
        {0x4000000, "\xFC\x84\x80\x80\x80\x80"},
        {0x7FFFFFFF, "\xFD\xBF\xBF\xBF\xBF\xBF"},
        {0x80000000, ""},
    };
    for (const Case& c : cases)
    {
        unsigned char buffer[6] = {};
        const int count = EncodeUtf8(c.codePoint, buffer);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), count), c.bytes) << std::hex << c.codePoint;
    }
}

TEST_F(TextFile, ReadsEachByteOrderMark)
{
    struct Case
    {
        const char* what;
        std::string bytes;
        std::string utf8;
    };
    // Strings with embedded NULs carry an explicit length, or they would end at the first one. In
    // the pair case D83D and DE00 combine to 0x10000 + 0xF400 + 0x200 = 0x1F600. The big-endian
    // case has seven bytes: two for the mark, four for the letters and one left over. Three bytes
    // without a mark read as empty.
    const Case cases[] = {
        {"bare UTF-8 mark", "\xEF\xBB\xBF", ""},
        {"UTF-8 with any third byte",
         "\xEF\xBB"
         "Xabc",
         "abc"},
        {"UTF-8 up to a NUL",
         std::string("\xEF\xBB\xBF"
                     "ab\0cd",
                     8),
         "ab"},
        {"UTF-16 little-endian",
         std::string("\xFF\xFE"
                     "a\0\xE9\0\xAC\x20",
                     8),
         "a\xC3\xA9\xE2\x82\xAC"},
        {"UTF-16 big-endian, odd byte dropped", std::string("\xFE\xFF\0a\0bX", 7), "ab"},
        {"UTF-16 pair combined", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "\xF0\x9F\x98\x80"},
        {"UTF-16 lone surrogate",
         std::string("\xFF\xFE\x3D\xD8"
                     "a\0",
                     6),
         "\xEF\xBF\xBD"
         "a"},
        {"code page up to a NUL", std::string("abcd\0ef", 7), "abcd"},
        {"three bytes", "abc", ""},
    };
    for (const Case& c : cases)
    {
        // Opening the stream truncates the file, so nothing of a longer earlier case remains
        // behind a shorter one.
        Write(c.bytes);
        EXPECT_EQ(Read(), c.utf8) << c.what;
    }
}

TEST_F(TextFile, MissingFileFailsWithTheMessageOnlyWhenAsked)
{
    std::vector<CString> shown;
    SetUserMessageSink([&](const CString& text, bool) { shown.push_back(text); });
    std::string text;
    // The test has not written the file, so opening it fails; the last argument alone decides
    // whether the user is told.
    EXPECT_FALSE(ReadTextFile(m_path, text, false));
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(ReadTextFile(m_path, text, true));
    // The sink refers to the local vector, so it is removed before the ASSERT below, which may
    // leave the function early.
    SetUserMessageSink(nullptr);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], CString(L"Can't open selected file!"));
}
