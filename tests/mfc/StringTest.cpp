/*
 * Checks the wide CString and the narrow CStringA by running one operation at a time and comparing
 * the resulting text, index, count or length with literals. The tests share nothing, but inside a
 * test the statements often build on each other: a string edited by one call is the input of the
 * next. Out-of-range arguments are covered in two ways: extraction and editing clamp them, while
 * element access, tokenizing and buffer requests throw.
 */
#include "platform/mfc/MfcString.h"
#include "platform/mfc/MfcExceptions.h"

#include <oleauto.h>

#include <functional>

#include <gtest/gtest.h>

TEST(String, FormatUsesTheFrameworkConventions)
{
    CString text;
    // In a wide format %s takes wide text and %S narrow text. 1LL << 40 is 1099511627776, which
    // needs the 64-bit %I64d, and %5.2f pads the four characters of 3.14 to five, hence the space
    // before it.
    text.Format(_T("%s|%S|%d|%I64d|%5.2f|%c|%04X"), _T("wide"), "narrow", -5, 1LL << 40, 3.14159, L'z', 0xBEEF);
    EXPECT_EQ(text, _T("wide|narrow|-5|1099511627776| 3.14|z|BEEF"));

    const CString name(_T("Box"));
    text.Format(_T("%s-%d"), name, 3);  // a string object passed for %s
    EXPECT_EQ(text, _T("Box-3"));
    text.AppendFormat(_T("/%s"), CString(_T("x")));
    EXPECT_EQ(text, _T("Box-3/x"));

    CStringA narrow;
    narrow.Format("%s=%u", CStringA("key"), 42u);
    EXPECT_EQ(narrow, "key=42");

    CString longText;
    // 3000 + 3000 characters: the result has to be sized from its arguments, not cut at some fixed
    // buffer length.
    longText.Format(_T("%s%s"), CString(_T('a'), 3000), CString(_T('b'), 3000));
    EXPECT_EQ(longText.GetLength(), 6000);
}

TEST(String, SearchingReturnsZeroBasedIndexesOrMinusOne)
{
    const CString text(_T("one,two;three,two"));
    EXPECT_EQ(text.Find(_T(',')), 3);
    // The start index is inclusive: from 4 the comma at 3 is already passed, so the next one, at
    // 13, is found.
    EXPECT_EQ(text.Find(_T(','), 4), 13);
    EXPECT_EQ(text.Find(_T("two")), 4);
    EXPECT_EQ(text.Find(_T("two"), 5), 14);
    EXPECT_EQ(text.Find(_T("four")), -1);
    // A start beyond the 17 characters is a plain miss, not an error.
    EXPECT_EQ(text.Find(_T('o'), 100), -1);
    EXPECT_EQ(text.ReverseFind(_T('o')), 16);
    EXPECT_EQ(text.ReverseFind(_T('#')), -1);
    // The argument is a set of characters: the comma at 3 comes before the semicolon at 7,
    // whatever their order in the set.
    EXPECT_EQ(text.FindOneOf(_T(";,")), 3);
    EXPECT_EQ(text.FindOneOf(_T("#")), -1);
}

TEST(String, ExtractionClampsOutOfRangeArguments)
{
    const CString text(_T("abcdef"));
    struct Case
    {
        CString actual;
        LPCTSTR expected;
    };
    // Counts below zero give empty text and counts past the end stop at the end. A negative start
    // becomes 0 without shortening the count, so Mid(-4, 2) is "ab". The two Span functions take
    // sets: SpanExcluding("dx") stops before the d.
    const Case cases[] = {
        {text.Left(2), _T("ab")},
        {text.Left(-1), _T("")},
        {text.Left(99), _T("abcdef")},
        {text.Right(2), _T("ef")},
        {text.Right(99), _T("abcdef")},
        {text.Right(-3), _T("")},
        {text.Mid(2), _T("cdef")},
        {text.Mid(2, 2), _T("cd")},
        {text.Mid(-4, 2), _T("ab")},
        {text.Mid(4, 99), _T("ef")},
        {text.Mid(99), _T("")},
        {text.Mid(1, -1), _T("")},
        {text.SpanIncluding(_T("cba")), _T("abc")},
        {text.SpanExcluding(_T("dx")), _T("abc")},
        {text.SpanIncluding(_T("x")), _T("")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(String, TokenizeSkipsDelimiterRunsAndEndsWithMinusOne)
{
    const CString text(_T("  alpha, beta,,gamma "));
    int nPos = 0;
    std::vector<std::wstring> tokens;
    // Each call moves nPos past the token it returns, and -1 means that no token was found. The
    // loop tests nPos after the call, so "gamma" must still come back with a position other than
    // -1 or it would be lost.
    for (CString token = text.Tokenize(_T(" ,"), nPos); nPos != -1; token = text.Tokenize(_T(" ,"), nPos))
        tokens.push_back(token.GetString());
    EXPECT_EQ(tokens, (std::vector<std::wstring>{L"alpha", L"beta", L"gamma"}));

    nPos = 0;
    EXPECT_EQ(CString(_T(",,,")).Tokenize(_T(","), nPos), _T(""));
    EXPECT_EQ(nPos, -1);
}

TEST(String, TrimmingAndCase)
{
    EXPECT_EQ(CString(_T(" \t x y \r\n")).Trim(), _T("x y"));
    EXPECT_EQ(CString(_T("  x ")).TrimLeft(), _T("x "));
    EXPECT_EQ(CString(_T("  x ")).TrimRight(), _T("  x"));
    EXPECT_EQ(CString(_T("xxaxx")).Trim(_T('x')), _T("a"));
    // The argument is a set of characters, not a prefix: both - and + go, in either order, until
    // the a stops it.
    EXPECT_EQ(CString(_T("-+a+-")).TrimLeft(_T("+-")), _T("a+-"));
    EXPECT_EQ(CString(_T("-+a+-")).TrimRight(_T("+-")), _T("-+a"));
    EXPECT_EQ(CString(_T("   ")).Trim(), _T(""));
    EXPECT_EQ(CString(_T("MiXed 1")).MakeUpper(), _T("MIXED 1"));
    EXPECT_EQ(CString(_T("MiXed 1")).MakeLower(), _T("mixed 1"));
    EXPECT_EQ(CString(_T("abc")).MakeReverse(), _T("cba"));
}

TEST(String, EditingReturnsCountsAndLengths)
{
    CString text(_T("a.b.c"));
    EXPECT_EQ(text.Replace(_T('.'), _T('/')), 2);
    EXPECT_EQ(text, _T("a/b/c"));
    EXPECT_EQ(text.Replace(_T("/"), _T("//")), 2);  // the replacement is not searched again
    EXPECT_EQ(text, _T("a//b//c"));
    EXPECT_EQ(text.Replace(_T("//"), _T("")), 2);
    EXPECT_EQ(text, _T("abc"));
    // Empty search text matches nowhere; the text stays "abc", which the insertion below starts
    // from.
    EXPECT_EQ(text.Replace(_T(""), _T("x")), 0);

    EXPECT_EQ(text.Insert(1, _T("XY")), 5);
    EXPECT_EQ(text, _T("aXYbc"));
    // An index past the end appends; the return value is the new length, 5 + 1.
    EXPECT_EQ(text.Insert(99, _T('!')), 6);
    EXPECT_EQ(text, _T("aXYbc!"));
    EXPECT_EQ(text.Delete(1, 2), 4);
    EXPECT_EQ(text, _T("abc!"));
    // The count is cut to what is left: "abc!" loses two characters and "ab" remains.
    EXPECT_EQ(text.Delete(2, 99), 2);
    // An index past the end deletes nothing and still returns the current length.
    EXPECT_EQ(text.Delete(5), 2);
    EXPECT_EQ(CString(_T("banana")).Remove(_T('a')), 3);
}

TEST(String, ComparingAndConcatenating)
{
    const CString apple(_T("apple"));
    EXPECT_LT(apple.Compare(_T("banana")), 0);
    // The case-sensitive order goes by character code: a is 97 and A is 65, so the lower-case word
    // is greater.
    EXPECT_GT(apple.Compare(_T("Apple")), 0);
    EXPECT_EQ(apple.CompareNoCase(_T("APPLE")), 0);
    EXPECT_TRUE(apple == _T("apple"));
    EXPECT_TRUE(_T("apple") == apple);
    EXPECT_TRUE(apple != _T("apples"));
    EXPECT_TRUE(apple < CString(_T("b")));
    EXPECT_TRUE(_T("b") > apple);
    EXPECT_EQ(apple + _T(" pie"), _T("apple pie"));
    EXPECT_EQ(_T("an ") + apple, _T("an apple"));
    EXPECT_EQ(apple + _T('s'), _T("apples"));
    CString grown(apple);
    grown += _T('!');
    grown += CString(_T("?"));
    EXPECT_EQ(grown, _T("apple!?"));
    EXPECT_EQ(apple, _T("apple"));  // copies are independent
    const LPCTSTR pointer = apple;
    EXPECT_STREQ(pointer, L"apple");
}

TEST(String, BuffersTakeTheWrittenLength)
{
    CString text;
    LPTSTR buffer = text.GetBuffer(16);
    wcscpy(buffer, L"written");
    // Without an argument the length is taken from the terminator that wcscpy wrote, so one must
    // be in the buffer by now.
    text.ReleaseBuffer();
    EXPECT_EQ(text.GetLength(), 7);
    EXPECT_EQ(text, _T("written"));

    // Cuts the seven characters to "wri" and keeps them, so changing the first one gives "Wri".
    buffer = text.GetBufferSetLength(3);
    buffer[0] = L'W';
    text.ReleaseBuffer();
    EXPECT_EQ(text, _T("Wri"));

    text.GetBuffer(10);
    // An explicit length wins over the terminator: of "Wri" one character stays.
    text.ReleaseBuffer(1);
    EXPECT_EQ(text, _T("W"));
}

TEST(String, NarrowAndWideConvertThroughTheCodePage)
{
    const CStringA narrow("caf\xE9");  // code page 1252
    const CString wide(narrow);
    EXPECT_EQ(wide, L"caf\u00E9");
    // Declared first and assigned afterwards, so that the converting assignment runs and not the
    // constructor.
    CStringA back;
    back = wide;
    EXPECT_EQ(back, narrow);
    CString assigned;
    assigned = "plain";
    EXPECT_EQ(assigned, _T("plain"));

    BSTR bstr = narrow.AllocSysString();
    // The length counts UTF-16 units after widening; the caller owns the BSTR and frees it.
    EXPECT_EQ(SysStringLen(bstr), 4u);
    EXPECT_EQ(CString(bstr), wide);
    SysFreeString(bstr);
}

TEST(String, InvalidArgumentsThrowTheFrameworkException)
{
    CString text(_T("abc"));
    EXPECT_EQ(text.GetAt(2), _T('c'));
    EXPECT_EQ(text[3], 0);  // the terminator may be read
    text.SetAt(0, _T('A'));
    EXPECT_EQ(text, _T("Abc"));
    // The highest index differs by function: for three characters GetAt ends at 2, while
    // operator[] also accepts 3, the terminator, and first fails at 4.
    const std::function<void()> invalid[] = {
        [&] { text.GetAt(3); },
        [&] { text.SetAt(-1, _T('x')); },
        [&] { static_cast<void>(text[4]); },
        [&]
        {
            int nPos = -2;
            text.Tokenize(_T(","), nPos);
        },
        [&] { text.GetBuffer(-1); },
    };
    for (const auto& action : invalid)
    {
        try
        {
            action();
            ADD_FAILURE() << "expected an exception";
        }
        catch (CInvalidArgException* pEx)
        {
            // The framework throws a pointer to its exception object, so the handler that ends it
            // must also delete it.
            pEx->Delete();
        }
    }
}
