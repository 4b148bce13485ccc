/*
 * Checks the value types of the framework layer against fixed results: string resources, rectangle
 * arithmetic, dates and time spans, the rounding behind them, their archived bytes, and variants.
 * A date is a count of days in a double with a status beside it, so many cases sit where that form
 * is awkward: before the epoch, near a half second, or with a status other than valid. The archive
 * test stores values, compares the bytes and loads them back in the same order. The resource test
 * changes the module that resources are loaded from, which is shared state, and resets it before
 * it ends.
 */
#include "platform/mfc/MfcGeometry.h"
#include "platform/mfc/MfcResources.h"
#include "platform/mfc/MfcRounding.h"
#include "platform/mfc/MfcString.h"
#include "platform/mfc/MfcTime.h"
#include "platform/mfc/MfcVariant.h"
#include "tests/mfc/ArchiveTestSupport.h"
#include "tests/mfc/MfcTestsResources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Resources, StringsLoadFromTheStringTableBlocks)
{
    CString text;
    EXPECT_TRUE(text.LoadString(IDS_FIRST));
    EXPECT_EQ(text, _T("First string"));
    EXPECT_TRUE(text.LoadString(IDS_SECOND_BLOCK));
    EXPECT_EQ(text, _T("In the second block"));
    EXPECT_FALSE(text.LoadString(IDS_MISSING));
    // A resource id packed into a pointer is recognised by the constructor, which loads the string
    // and does not read the pointer as text.
    EXPECT_EQ(CString(MAKEINTRESOURCE(IDS_HIGH)), _T("High id"));
    CStringA narrow;
    EXPECT_TRUE(narrow.LoadString(IDS_FIRST));
    EXPECT_EQ(narrow, "First string");
    // Here the format text itself comes from the string table, chosen by its id.
    text.Format(IDS_FORMAT, _T("List"), 3);
    EXPECT_EQ(text, _T("List has 3 items"));

    // a resource module without the string falls back to the program's own resources
    AfxSetResourceHandle(GetModuleHandle(_T("ntdll.dll")));
    // String resources are stored in blocks of 16 and numbered from 1, so the string with id n is
    // in block n / 16 + 1; id 35, for example, is in block 3.
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCE(IDS_HIGH / 16 + 1), RT_STRING), AfxGetInstanceHandle());
    EXPECT_TRUE(text.LoadString(IDS_HIGH));
    // Null restores the default, the program's own module; without this, later resource lookups
    // would still start in ntdll.
    AfxSetResourceHandle(nullptr);
    EXPECT_EQ(AfxGetResourceHandle(), GetModuleHandle(nullptr));
}

TEST(Geometry, RectanglesPointsAndSizes)
{
    CRect rect(10, 20, 110, 70);
    EXPECT_EQ(rect.Width(), 100);
    EXPECT_EQ(rect.Height(), 50);
    // The centre is the mean of opposite edges: (10 + 110) / 2 = 60 and (20 + 70) / 2 = 45.
    EXPECT_TRUE(rect.CenterPoint() == CPoint(60, 45));
    EXPECT_TRUE(rect.PtInRect(CPoint(10, 20)));
    EXPECT_FALSE(rect.PtInRect(CPoint(110, 70)));  // right and bottom are outside
    // Each side moves inwards by 5, so the size falls by 10 in both directions, to 90 by 40.
    rect.DeflateRect(5, 5);
    EXPECT_TRUE(rect == CRect(15, 25, 105, 65));
    rect.OffsetRect(CSize(-15, -25));
    EXPECT_TRUE(rect.TopLeft() == CPoint(0, 0));
    // Moves without resizing: 100 + 90 and 100 + 40 give the bottom right corner.
    rect.MoveToXY(100, 100);
    EXPECT_TRUE(rect.BottomRight() == CPoint(190, 140));
    EXPECT_TRUE((CRect(0, 0, 10, 10) & CRect(5, 5, 20, 20)) == CRect(5, 5, 10, 10));
    EXPECT_TRUE((CRect(0, 0, 10, 10) | CRect(5, 5, 20, 20)) == CRect(0, 0, 20, 20));
    // Empty means that the width or height is not positive; null means that all four edges are
    // zero. This one is empty but not null, and normalizing swaps its edges.
    CRect inverted(10, 10, 0, 0);
    EXPECT_TRUE(inverted.IsRectEmpty());
    EXPECT_FALSE(inverted.IsRectNull());
    inverted.NormalizeRect();
    EXPECT_TRUE(inverted == CRect(0, 0, 10, 10));
    EXPECT_TRUE(CRect().IsRectNull());
    EXPECT_TRUE(CPoint(5, 5) - CPoint(2, 1) == CSize(3, 4));
    // Both coordinates are 16-bit halves of one value; the low half must be sign-extended, or -3
    // would read as 65533.
    EXPECT_TRUE(CPoint(MAKELPARAM(-3, 7)) == CPoint(-3, 7));
    EXPECT_TRUE(CRect(CPoint(1, 2), CSize(3, 4)) == CRect(1, 2, 4, 6));
}

TEST(OleDateTime, BuildsAndTakesApartDates)
{
    const COleDateTime date(2026, 12, 12, 13, 45, 30);
    ASSERT_EQ(date.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(date.GetYear(), 2026);
    EXPECT_EQ(date.GetMonth(), 12);
    EXPECT_EQ(date.GetDay(), 12);
    EXPECT_EQ(date.GetHour(), 13);
    EXPECT_EQ(date.GetMinute(), 45);
    EXPECT_EQ(date.GetSecond(), 30);
    EXPECT_EQ(date.GetDayOfWeek(), 7);  // a Saturday
    // The first eleven months of 2026 have 334 days, and 334 + 12 = 346.
    EXPECT_EQ(date.GetDayOfYear(), 346);
    EXPECT_EQ(date.Format(_T("%Y-%m-%d %H:%M:%S")), _T("2026-12-12 13:45:30"));
    // The cast selects the overload that takes the id of a format string.
    EXPECT_EQ(date.Format(UINT(IDS_DATE_FORMAT)), _T("2026/12/12"));

    // the OLE epoch, and a date before it: negative day, positive time of day
    EXPECT_EQ(COleDateTime(1899, 12, 30, 0, 0, 0).m_dt, 0.0);
    const COleDateTime before(1899, 12, 29, 6, 0, 0);
    // The whole part is the day, -1, and the fraction is the time of day without a sign: 6 hours
    // are 0.25, stored as -1.25. Plain addition would give -0.75.
    EXPECT_DOUBLE_EQ(before.m_dt, -1.25);
    EXPECT_EQ(before.GetHour(), 6);
    EXPECT_EQ(before.GetDayOfWeek(), 6);

    struct Invalid
    {
        int y, m, d, h, mi, s;
    };
    // One field is wrong in each: 29 February in a common year, a year below 100, a year above
    // 9999, month 13, hour 24 and minute 60.
    const Invalid invalid[] = {{2025, 2, 29, 0, 0, 0}, {99, 1, 1, 0, 0, 0},    {10000, 1, 1, 0, 0, 0},
                               {2024, 13, 1, 0, 0, 0}, {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0}};
    for (const Invalid& c : invalid)
    {
        COleDateTime value;
        // The setters return 0 for success, so a failure is any other value.
        EXPECT_NE(value.SetDateTime(c.y, c.m, c.d, c.h, c.mi, c.s), 0);
        EXPECT_EQ(value.GetStatus(), COleDateTime::invalid);
        EXPECT_EQ(value.GetYear(), -1);
        EXPECT_EQ(value.Format(_T("%Y")), _T("Invalid DateTime"));
    }
    COleDateTime leap;
    EXPECT_EQ(leap.SetDate(2024, 2, 29), 0);
}

TEST(OleDateTime, ArithmeticAndComparisonsFollowTheFramework)
{
    const COleDateTime start(2026, 3, 1, 22, 0, 0);
    const COleDateTime end = start + COleDateTimeSpan(1, 3, 0, 0);
    // 22:00 on the 1st plus one day and three hours passes midnight twice and ends at 01:00 on the
    // 3rd.
    EXPECT_EQ(end.GetDay(), 3);
    EXPECT_EQ(end.GetHour(), 1);
    const COleDateTimeSpan span = end - start;
    EXPECT_EQ(span.GetDays(), 1);
    EXPECT_EQ(span.GetHours(), 3);
    EXPECT_EQ(span.Format(_T("%D days %H:%M:%S")), _T("1 days 03:00:00"));
    // A span is a fraction of days that cannot hold every second exactly; cutting off the fraction
    // instead of rounding could show 58.
    EXPECT_EQ(COleDateTimeSpan(34, 23, 59, 59).GetSeconds(), 59);

    // across the epoch the linear value counts, not the stored one
    const COleDateTime earlier = COleDateTime(1899, 12, 30, 3, 0, 0) - COleDateTimeSpan(0, 6, 0, 0);
    // 0.125 days less 0.25 is -0.125 on the linear scale, which is 21:00 on the 29th and is stored
    // as -1.875.
    EXPECT_EQ(earlier.GetDay(), 29);
    EXPECT_EQ(earlier.GetHour(), 21);
    // Comparing the stored numbers would turn the order round: 21:00 is -1.875 and 22:00 is about
    // -1.917, the smaller number for the later time.
    EXPECT_TRUE(earlier < COleDateTime(1899, 12, 29, 22, 0, 0));

    // equal within half a second; ordering only between valid dates
    EXPECT_TRUE(start == COleDateTime(start.m_dt + 0.4 / 86400));
    // A second is 1 / 86400 of a day, so this date is 0.6 seconds away, past the tolerance.
    EXPECT_FALSE(start == COleDateTime(start.m_dt + 0.6 / 86400));
    // Two null dates count as equal, but two invalid ones do not, and an invalid date is neither
    // before nor after a valid one.
    COleDateTime invalidA, invalidB, nullA, nullB;
    invalidA.SetStatus(COleDateTime::invalid);
    invalidB.SetStatus(COleDateTime::invalid);
    nullA.SetStatus(COleDateTime::null);
    nullB.SetStatus(COleDateTime::null);
    EXPECT_TRUE(nullA == nullB);
    EXPECT_FALSE(invalidA == invalidB);
    EXPECT_FALSE(invalidA < start);
    EXPECT_FALSE(invalidA > start);
    EXPECT_EQ((start + COleDateTimeSpan(1.0)).GetStatus(), COleDateTime::valid);
    // Arithmetic carries the status on: null stays null, and an invalid operand makes the
    // difference invalid.
    EXPECT_EQ((nullA + COleDateTimeSpan(1.0)).GetStatus(), COleDateTime::null);
    EXPECT_EQ((invalidA - start).GetStatus(), COleDateTimeSpan::invalid);
    EXPECT_EQ(nullA.Format(_T("%Y")), _T(""));

    SYSTEMTIME st;
    ASSERT_TRUE(COleDateTime(2000, 1, 2, 3, 4, 59).GetAsSystemTime(st));
    EXPECT_EQ(st.wYear, 2000);
    EXPECT_EQ(st.wSecond, 59);
    // a value just short of the next second rounds up
    EXPECT_EQ(COleDateTime(COleDateTime(2000, 1, 1, 0, 0, 1).m_dt - 0.1 / 86400).GetSecond(), 1);
}

// The dates' own rounding gives what the C library's llround gives: halves away from zero, on
// both sides of every half, up to the largest numbers it works itself out and beyond. The table
// states each result: the 64-bit library's llround takes the largest number below a half to 1.
TEST(Rounding, HalvesGoAwayFromZeroAsTheLibrarySays)
{
    const double kBig = 1125899906842624.0;  // 2^50, where the rounding leaves it to the library
    // The value just below 0.5 catches the shortcut of adding a half and cutting:
    // 0.49999999999999994 + 0.5 already rounds to 1.0 in a double. The nextafter entries are
    // direct neighbours of a half, and those around kBig check both sides of the switch to the
    // library.
    const struct
    {
        double value;
        LONGLONG nearest;
    } cases[] = {{0.0, 0},
                 {-0.0, 0},
                 {0.5, 1},
                 {-0.5, -1},
                 {1.5, 2},
                 {2.5, 3},
                 {-2.5, -3},
                 {-3.5, -4},
                 {0.49999999999999994, 0},
                 {-0.49999999999999994, 0},
                 {std::nextafter(0.5, 1.0), 1},
                 {std::nextafter(2.5, 0.0), 2},
                 {std::nextafter(-2.5, 0.0), -2},
                 {3898944000.5, 3898944001LL},
                 {3898944000.4999995, 3898944000LL},
                 {-56802297600.5, -56802297601LL},
                 {255611376000.0 - 0.5, 255611376000LL},
                 {kBig - 0.5, 1125899906842624LL},
                 {-kBig + 0.5, -1125899906842624LL},
                 {kBig - 1.5, 1125899906842623LL},
                 {kBig, 1125899906842624LL},
                 {kBig * 2 - 0.5, 2251799813685248LL},
                 {-kBig, -1125899906842624LL},
                 {kBig * 2 + 1, 2251799813685249LL},
                 {1e18, 1000000000000000000LL},
                 {-1e18, -1000000000000000000LL}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(mfc_rounding::RoundHalfAway(c.value), c.nearest);
    }
    // Seconds of dates in steps that fall on every fraction of a second, halves among them.
    for (double seconds = -3e4; seconds < 3e4; seconds += 0.25 + 1.0 / 1024)
    {
        SCOPED_TRACE(seconds);
        // The step is 257 / 1024, exact in binary, so no error builds up and the values pass
        // through every multiple of 1/1024 within a second. The assertion stops at the first
        // difference, as there are some 239,000 steps.
        ASSERT_EQ(mfc_rounding::RoundHalfAway(seconds), std::llround(seconds));
    }
    // Neither has an integer result, so the expected value is whatever llround returns here, not a
    // literal.
    for (const double odd : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(mfc_rounding::RoundHalfAway(odd), std::llround(odd));
}

TEST(OleDateTime, ParsesAndConvertsFromOtherTimes)
{
    COleDateTime parsed;
    // The language is given explicitly, so the result does not depend on the user's regional
    // settings.
    EXPECT_TRUE(parsed.ParseDateTime(_T("2024-05-06 07:08:09"), 0,
                                     MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT)));
    EXPECT_EQ(parsed, COleDateTime(2024, 5, 6, 7, 8, 9));
    EXPECT_FALSE(parsed.ParseDateTime(_T("not a date")));
    EXPECT_EQ(parsed.GetStatus(), COleDateTime::invalid);

    // The third field is the day of the week. It says Sunday for a Thursday, and the conversion
    // must go by the date alone.
    SYSTEMTIME st = {2024, 2, 0, 29, 12, 30, 0, 0};
    EXPECT_EQ(COleDateTime(st), COleDateTime(2024, 2, 29, 12, 30, 0));
    EXPECT_EQ(COleDateTime::GetCurrentTime().GetStatus(), COleDateTime::valid);
    const CTime time(2024, 2, 29, 12, 30, 15);
    // Goes through a time_t, which is in UTC, and must come back to the same local time.
    EXPECT_EQ(COleDateTime(time.GetTime()), COleDateTime(2024, 2, 29, 12, 30, 15));
    EXPECT_EQ(time.GetDayOfWeek(), 5);  // a Thursday
    EXPECT_EQ(time.Format(_T("%H:%M")), _T("12:30"));
    EXPECT_EQ((time + CTimeSpan(1, 0, 0, 0)).GetDay(), 1);
}

TEST(ValueArchives, DatesAndVariantsInTheFrameworksForm)
{
    COleDateTime date(1900, 1, 1, 12, 0, 0);  // 2.5
    COleDateTimeSpan span(0.25);
    // Four different bytes make the stored order visible: lowest first, 04 03 02 01.
    const COleVariant number(long(0x01020304));
    const COleVariant text(_T("hi"));
    // Any nonzero short becomes VARIANT_TRUE, which is -1 and is stored as FF FF.
    const COleVariant flag(short(1), VT_BOOL);
    const COleVariant empty;
    const auto bytes = StoreBytes([&](CArchive& ar) { ar << date << span << number << text << flag << empty; });
    // Dates and spans are a four-byte status and an eight-byte double. A variant is a two-byte
    // type followed by its value: text has a four-byte length in bytes, 4 for two characters, and
    // an empty variant has nothing after the type.
    const std::vector<BYTE> expected = {
        0,       0, 0,    0,    0,        0,    0,       0, 0,    0, 0x04, 0x40,  // valid, 2.5
        0,       0, 0,    0,    0,        0,    0,       0, 0,    0, 0xD0, 0x3F,  // valid, 0.25
        VT_I4,   0, 0x04, 0x03, 0x02,     0x01, VT_BSTR, 0, 0x04, 0, 0,    0,
        'h',     0, 'i',  0,  // byte length, then the UTF-16 bytes
        VT_BOOL, 0, 0xFF, 0xFF, VT_EMPTY, 0,
    };
    EXPECT_EQ(bytes, expected);

    LoadBytes(bytes,
              [&](CArchive& ar)
              {
                  COleDateTime dateBack;
                  COleDateTimeSpan spanBack;
                  COleVariant numberBack, textBack, flagBack, emptyBack;
                  ar >> dateBack >> spanBack >> numberBack >> textBack >> flagBack >> emptyBack;
                  EXPECT_EQ(dateBack, date);
                  EXPECT_EQ(spanBack, span);
                  EXPECT_TRUE(numberBack == number);
                  EXPECT_TRUE(textBack == text);
                  EXPECT_TRUE(flagBack == flag);
                  EXPECT_EQ(emptyBack.vt, VT_EMPTY);
              });
    // The length claims 0x7FFFFFFF bytes and a single one follows; loading has to end with the
    // archive's end-of-file error.
    EXPECT_EQ(LoadFailure({VT_BSTR, 0, 0xFF, 0xFF, 0xFF, 0x7F, 'a'},
                          [](CArchive& ar)
                          {
                              COleVariant value;
                              ar >> value;
                          }),
              CArchiveException::endOfFile);
}

TEST(Variant, OwnsConvertsAndHandsOverItsValue)
{
    COleVariant value(_T("42"));
    value.ChangeType(VT_I4);
    EXPECT_EQ(value.vt, VT_I4);
    EXPECT_EQ(value.lVal, 42);
    COleVariant copy(value);
    EXPECT_TRUE(copy == value);
    copy = _T("text");
    EXPECT_FALSE(copy == value);
    // The plain VARIANT owns the text now, and the emptied object no longer frees it.
    VARIANT detached = copy.Detach();
    EXPECT_EQ(copy.vt, VT_EMPTY);
    EXPECT_EQ(CString(detached.bstrVal), _T("text"));
    COleVariant attached;
    // Ownership moves back into an object whose destructor frees the text; the source is blanked
    // so that there is one owner.
    attached.Attach(detached);
    EXPECT_EQ(detached.vt, VT_EMPTY);
    EXPECT_EQ(attached.vt, VT_BSTR);
    try
    {
        COleVariant(_T("not a number")).ChangeType(VT_I4);
        FAIL() << "expected COleException";
    }
    catch (COleException* pEx)
    {
        EXPECT_EQ(pEx->m_sc, DISP_E_TYPEMISMATCH);
        pEx->Delete();
    }
    EXPECT_EQ(COleDateTime(COleVariant(COleDateTime(2020, 1, 1, 0, 0, 0))), COleDateTime(2020, 1, 1, 0, 0, 0));
}
