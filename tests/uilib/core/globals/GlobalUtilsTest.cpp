// The library's stateless helpers: geometry, DPI scaling, cursors and icons, text and input.
#include "uilib/core/globals/ZUVIGlobalUtils.h"

#include "platform/mfc/MfcDocView.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIMemoryDC.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace
{
// Hands every test the same global object, so anything it keeps between calls, such as the
// splitter cursor, carries over from one test to the next.
CZUVIGlobalUtils& Utils()
{
    return ZUVIGlobalUtils;
}

TEST(GlobalUtils, ScalesForDpiWithRounding)
{
    EXPECT_EQ(Utils().ScaleForDpi(17), 17);
    const CZUVIScopedValue scale(ZUVIGlobalData.dpiScale, 1.25);
    EXPECT_EQ(Utils().ScaleForDpi(16), 20);
    // Half is added before the fraction is cut off: 1 becomes 1.25 + 0.5 = 1.75 and ends as 1,
    // while 3 becomes 4.25 and ends as 4.
    EXPECT_EQ(Utils().ScaleForDpi(1), 1);
    EXPECT_EQ(Utils().ScaleForDpi(3), 4);
    EXPECT_EQ(Utils().ScaleForDpi(-2), -2);  // -2.5 + 0.5 truncates to -2
    EXPECT_EQ(Utils().ScaleForDpi(CSize(16, 32)), CSize(20, 40));
    // The edges are scaled one by one: 1 stays 1, 2 becomes 2.5 + 0.5 = 3 and 3 becomes 4, so a
    // box of 2 by 2 comes out as 3 by 3.
    EXPECT_EQ(Utils().ScaleForDpi(CRect(0, 1, 2, 3)), CRect(0, 1, 3, 4));
    EXPECT_DOUBLE_EQ(Utils().ScaleForDpi(2.0), 2.5);
    // The flag makes the helper ignore the 1.25 still in force. It is global and set by hand, so
    // it must be put back before the test ends or later tests would run unscaled.
    ZUVIGlobalData.dpiScalingEnabled = 0;
    EXPECT_EQ(Utils().ScaleForDpi(16), 16);
    ZUVIGlobalData.dpiScalingEnabled = 1;
}

TEST(GlobalUtils, RectanglesAreKeptOnTheWorkArea)
{
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    CRect left(work.left - 500, 100, work.left - 300, 200);
    const CRect margins(20, 10, 20, 10);
    Utils().AdjustRectToWorkArea(left, &margins);
    // The rectangle slides right until a strip as wide as the 20-pixel margin shows. It is moved
    // and not squeezed, so its width stays 200 and its left edge ends at work.left - 180.
    EXPECT_EQ(left.right, work.left + 20);
    EXPECT_EQ(left.Width(), 200);
    CRect below(100, work.bottom + 50, 200, work.bottom + 150);
    Utils().AdjustRectToWorkArea(below, &margins);
    EXPECT_EQ(below.top, work.bottom - 10);
    CRect inside(100, 100, 200, 200);
    Utils().AdjustRectToWorkArea(inside);
    EXPECT_EQ(inside, CRect(100, 100, 200, 200));
}

TEST(GlobalUtils, AlignRotateAndProgressRectangles)
{
    CRect rect;
    // Centred across and resting on the bottom: (100 - 21) / 2 is cut from 39.5 to 39, the right
    // edge is 39 + 21 = 60 and the top 50 - 10 = 40.
    Utils().AlignSizeInRect(rect, CRect(0, 0, 100, 50), CSize(21, 10), 6, 8);
    EXPECT_EQ(rect, CRect(39, 40, 60, 50));
    Utils().AlignSizeInRect(rect, CRect(0, 0, 100, 50), CSize(20, 10), 2, 0);
    EXPECT_EQ(rect, CRect(80, 0, 100, 10));

    rect = CRect(1, 2, 3, 4);
    // A quarter turn passes the edges round: left takes the old bottom 4, top the old left 1,
    // right the old top 2 and bottom the old right 3. Left can end up greater than right, so a
    // caller that needs an ordered rectangle has to normalize it.
    Utils().RotateRect(rect, 90);
    EXPECT_EQ(rect, CRect(4, 1, 2, 3));
    rect = CRect(1, 2, 3, 4);
    Utils().RotateRect(rect, 270);
    EXPECT_EQ(rect, CRect(2, 3, 4, 1));
    rect = CRect(1, 2, 3, 4);
    Utils().RotateRect(rect, 45);
    EXPECT_EQ(rect, CRect(1, 2, 3, 4));

    const CRect bounds(0, 0, 100, 20);
    Utils().CalcProgressBarRect(rect, bounds, 10, 20, 15, FALSE, FALSE);
    EXPECT_EQ(rect, CRect(0, 0, 50, 20));
    Utils().CalcProgressBarRect(rect, bounds, 10, 20, 10, FALSE, FALSE);
    EXPECT_EQ(rect.Width(), 0);
    // A vertical bar fills from the bottom, so 25 of 100 puts the top edge at 100 - 25 = 75.
    Utils().CalcProgressBarRect(rect, CRect(0, 0, 20, 100), 0, 100, 25, TRUE, FALSE);
    EXPECT_EQ(rect, CRect(0, 75, 20, 100));
    // A range from 5 to 5 has no share to compute and gives a null rectangle.
    Utils().CalcProgressBarRect(rect, bounds, 5, 5, 5, FALSE, FALSE);
    EXPECT_TRUE(rect.IsRectNull());
    Utils().CalcProgressBarRect(rect, bounds, 0, 100, 0, FALSE, TRUE);
    EXPECT_EQ(rect, CRect(0, 0, 0, 20));  // the marquee chunk starts left of the bar
}

TEST(GlobalUtils, DragThresholdAndFrameBorders)
{
    // The threshold is the system's drag width but at least 2 pixels; moving exactly that far is
    // not yet a drag.
    const int dragX = std::max(::GetSystemMetrics(SM_CXDRAG), 2);
    EXPECT_FALSE(Utils().IsBeyondDragThreshold(CPoint(0, 0), CPoint(dragX, 0)));
    EXPECT_TRUE(Utils().IsBeyondDragThreshold(CPoint(0, 0), CPoint(dragX + 1, 0)));
    EXPECT_EQ(Utils().CalcFrameBorderSize(WS_POPUP), CSize(0, 0));
    EXPECT_EQ(Utils().CalcFrameBorderSize(WS_CAPTION),
              CSize(::GetSystemMetrics(SM_CXDLGFRAME), ::GetSystemMetrics(SM_CYDLGFRAME)));
    EXPECT_EQ(Utils().CalcFrameBorderSize(WS_THICKFRAME | WS_CHILD),
              CSize(::GetSystemMetrics(SM_CXDLGFRAME), ::GetSystemMetrics(SM_CYDLGFRAME)));
}

TEST(GlobalUtils, SplitterCursorsComeFromTheLibrary)
{
    const HCURSOR horizontal = Utils().LoadSplitterCursor(TRUE);
    ASSERT_NE(horizontal, nullptr);
    EXPECT_NE(horizontal, ::LoadCursorW(nullptr, IDC_SIZEWE));
    // The same handle comes back, so callers share one cursor and must not destroy it.
    EXPECT_EQ(Utils().LoadSplitterCursor(TRUE), horizontal);
    EXPECT_EQ(Utils().MeasureIcon(horizontal), CSize(32, 32));
    EXPECT_NE(Utils().LoadSplitterCursor(FALSE), horizontal);
    EXPECT_EQ(Utils().MeasureIcon(nullptr), CSize(0, 0));
}

TEST(GlobalUtils, WindowIconsFallBackToTheApplicationIcon)
{
    HWND window = ::CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    BOOL destroy = TRUE;
    EXPECT_EQ(Utils().GetWindowIconHandle(CWnd::FromHandle(window), destroy), ZUVIGlobalData.applicationIcon);
    EXPECT_FALSE(destroy);
    EXPECT_EQ(Utils().GetWindowIconHandle(CWnd::FromHandle(window), destroy, TRUE), nullptr);
    ::SendMessageW(window, WM_SETICON, ICON_BIG, LPARAM(ZUVIGlobalData.GetFallbackIcon(TRUE)));
    // With just a big icon set, the helper makes a small one of the size in the global data. The
    // flag turns TRUE to tell the caller that it owns the handle and must destroy it.
    HICON small = Utils().GetWindowIconHandle(CWnd::FromHandle(window), destroy);
    ASSERT_NE(small, nullptr);
    EXPECT_TRUE(destroy);
    EXPECT_EQ(Utils().MeasureIcon(small), CSize(ZUVIGlobalData.smallIconSize[0], ZUVIGlobalData.smallIconSize[1]));
    ::DestroyIcon(small);
    ::DestroyWindow(window);
    EXPECT_EQ(Utils().GetWindowIconHandle(nullptr, destroy), nullptr);
}

TEST(GlobalUtils, MnemonicMarksAndColorNames)
{
    // A single ampersand marks the mnemonic letter and a doubled one stands for a printed
    // ampersand. The default call drops the first kind and folds the second into one character;
    // FALSE keeps the doubled one.
    CString label = L"Save && &Exit";
    Utils().StripMnemonicMarks(label);
    EXPECT_STREQ(label, L"Save & Exit");
    label = L"Save && &Exit";
    Utils().StripMnemonicMarks(label, FALSE);
    EXPECT_STREQ(label, L"Save && Exit");
}

TEST(GlobalUtils, ColorTextIsTheSpacedColourNameOrTheBytes)
{
    EXPECT_STREQ(Utils().ColorToText(RGB(25, 25, 112)), L"Midnight Blue");
    EXPECT_STREQ(Utils().ColorToText(RGB(250, 250, 210)), L"Light Goldenrod Yellow");
    EXPECT_STREQ(Utils().ColorToText(RGB(254, 0, 254)), L"Fuchsia");
    EXPECT_STREQ(Utils().ColorToText(RGB(255, 0, 255)), L"Magenta");
    EXPECT_STREQ(Utils().ColorToText(RGB(255, 0, 128)), L"Hex={FF,00,80}");
}

TEST(GlobalUtils, CalendarsReportANullDateByDefault)
{
    // The status must be checked too, because 0.0 is also the number of a valid day.
    EXPECT_EQ(Utils().calendarDefaultDate.GetStatus(), COleDateTime::null);
    EXPECT_EQ(DATE(Utils().calendarDefaultDate), 0.0);
}

TEST(GlobalUtils, QuotedItemsRoundTrip)
{
    CString list;
    // An item is quoted when it holds the separator or a quote or is empty, and quotes inside it
    // are doubled. TRUE puts the item at the front of the list.
    Utils().AppendQuotedItem(list, L"plain", FALSE, L',', L'"');
    Utils().AppendQuotedItem(list, L"a,b", FALSE, L',', L'"');
    Utils().AppendQuotedItem(list, L"", FALSE, L',', L'"');
    Utils().AppendQuotedItem(list, L"say \"hi\"", FALSE, L',', L'"');
    Utils().AppendQuotedItem(list, L"first", TRUE, L',', L'"');
    EXPECT_STREQ(list, L"first,plain,\"a,b\",\"\",\"say \"\"hi\"\"\"");

    int position = 0;
    std::vector<CString> items;
    // Each call moves position past an item and its separator until the text is used up. An empty
    // result is no end mark, since the fourth item is itself empty.
    while (position < list.GetLength())
        items.push_back(Utils().GetNextQuotedItem(list, L",", position, L'"'));
    ASSERT_EQ(items.size(), 5u);
    EXPECT_STREQ(items[0], L"first");
    EXPECT_STREQ(items[2], L"a,b");
    EXPECT_STREQ(items[3], L"");
    EXPECT_STREQ(items[4], L"say \"hi\"");
    position = 3;
    // Without separators the rest of the text comes back raw and position stays put, so a loop
    // like the one above would not end.
    EXPECT_STREQ(Utils().GetNextQuotedItem(list, L"", position, L'"'), list.Mid(3));
    EXPECT_EQ(position, 3);

    // A stray quote inside a quoted item is kept with the character after it.
    const CString stray = L"\"a\"b\",x";
    position = 0;
    EXPECT_STREQ(Utils().GetNextQuotedItem(stray, L",", position, L'"'), L"a\"b");
    EXPECT_STREQ(Utils().GetNextQuotedItem(stray, L",", position, L'"'), L"x");
}

TEST(GlobalUtils, CurrencyAndDecimalText)
{
    CY currency{};
    EXPECT_TRUE(Utils().TextToCurrency(currency, L""));
    EXPECT_EQ(currency.int64, 0);
    EXPECT_TRUE(Utils().TextToCurrency(currency, L"12.5"));
    // A CY counts ten-thousandths, so 12.5 is stored as 125000.
    EXPECT_EQ(currency.int64, 125000);
    EXPECT_FALSE(Utils().TextToCurrency(currency, L"twelve"));
    CString text;
    // The failed conversion left the earlier amount in place.
    EXPECT_TRUE(Utils().CurrencyToText(currency, text));
    EXPECT_STREQ(text, L"12.5");
    DECIMAL decimal{};
    EXPECT_TRUE(Utils().TextToDecimal(decimal, L"-0.25"));
    EXPECT_TRUE(Utils().DecimalToText(decimal, text));
    EXPECT_STREQ(text, L"-0.25");
}

TEST(GlobalUtils, WheelDeltasAreAtLeastOneNotch)
{
    // TRUE asks for notches of 120 units. 30 / 120 would be cut to 0, so a small movement is
    // raised to one notch in its own direction.
    EXPECT_EQ(Utils().ClampWheelDelta(30, TRUE), 1);
    EXPECT_EQ(Utils().ClampWheelDelta(-30, TRUE), -1);
    EXPECT_EQ(Utils().ClampWheelDelta(240, FALSE), 240);
    EXPECT_EQ(Utils().ClampWheelDelta(360, TRUE), 3);
    EXPECT_FLOAT_EQ(Utils().ClampWheelDelta(180.0f, TRUE), 1.5f);
}

// A white single-line strip with "Hello world" drawn in black and its highlight in red.
class HighlightFixture : public testing::Test
{
protected:
    // Also called from inside a test to wipe the canvas between cases.
    void SetUp() override
    {
        m_canvas.SetSize(CSize(300, 20));
        Dc().FillSolidRect(CRect(0, 0, 300, 20), RGB(255, 255, 255));
        Dc().SetBkMode(TRANSPARENT);
        Dc().SetTextColor(RGB(0, 0, 0));
    }
    CDC& Dc() { return m_canvas.GetDC(); }
    bool IsHighlight(int x) { return Dc().GetPixel(x, 19) == RGB(255, 0, 0); }  // below the glyphs
    int Extent(LPCTSTR text) { return Dc().GetTextExtent(CString(text)).cx; }

    CMemoryDC m_canvas;
    const CString m_text = L"Hello world";
    // The 10 free pixels on both sides let a test look just outside the text and still hit the
    // canvas.
    const CRect m_rect = CRect(10, 0, 290, 20);
};

TEST_F(HighlightFixture, HighlightFollowsTheAlignment)
{
    struct Case
    {
        UINT format;
        int start;
        int length;
        LPCTSTR before;  // the text left of the highlight
        LPCTSTR part;
    };
    const int full = Extent(m_text);
    // The last case starts at 40 in a text of 11 characters: the start is pulled back to the last
    // character and the length cut to one.
    for (const Case& c : {Case{DT_LEFT, 6, 5, L"Hello ", L"world"}, Case{DT_RIGHT, 0, 5, L"", L"Hello"},
                          Case{DT_CENTER, 6, 5, L"Hello ", L"world"}, Case{DT_LEFT, 40, 9, L"Hello worl", L"d"}})
    {
        SetUp();
        const int height = Utils().DrawTextWithHighlight(&Dc(), m_text, m_rect, c.format | DT_SINGLELINE, c.start,
                                                         c.length, RGB(255, 0, 0), RGB(255, 255, 255));
        EXPECT_GT(height, 0);
        int left = m_rect.left;
        if (c.format == DT_RIGHT)
            left = m_rect.right - full;
        else if (c.format == DT_CENTER)
            left = m_rect.left + (m_rect.Width() - full) / 2;
        left += Extent(c.before);
        const int right = left + Extent(c.part);
        EXPECT_TRUE(IsHighlight(left + 1)) << c.format << " " << c.start;
        EXPECT_TRUE(IsHighlight(right - 1)) << c.format << " " << c.start;
        EXPECT_FALSE(IsHighlight(left - 1)) << c.format << " " << c.start;
        EXPECT_FALSE(IsHighlight(right + 1)) << c.format << " " << c.start;
        // The highlighted part is drawn in white, so the helper has to restore the black.
        EXPECT_EQ(Dc().GetTextColor(), RGB(0, 0, 0));
    }
}

TEST_F(HighlightFixture, OnlySingleLineTextWithAColourIsHighlighted)
{
    // None of the three calls may paint this point, so the canvas need not be wiped between them.
    const int start = m_rect.left + Extent(L"Hello ") + 1;
    Utils().DrawTextWithHighlight(&Dc(), m_text, m_rect, DT_LEFT, 6, 5, RGB(255, 0, 0));
    EXPECT_FALSE(IsHighlight(start));
    Utils().DrawTextWithHighlight(&Dc(), m_text, m_rect, DT_SINGLELINE, 6, 5, COLORREF(-1));
    EXPECT_FALSE(IsHighlight(start));
    Utils().DrawTextWithHighlight(&Dc(), m_text, m_rect, DT_SINGLELINE, 6, 0, RGB(255, 0, 0));
    EXPECT_FALSE(IsHighlight(start));
}

TEST(GlobalUtils, FileDialogFilters)
{
    CString filter;
    Utils().AppendAllFilesFilter(filter);
    // The text holds embedded zeros, so both sides get explicit lengths, here 15 + 1 + 3 + 1 = 20;
    // a plain string comparison would stop at the first zero.
    EXPECT_EQ(std::wstring(filter, filter.GetLength()), std::wstring(L"All Files (*.*)\0*.*\0", 20));

    CSingleDocTemplate text(0, nullptr, nullptr, nullptr);
    // Fields are split by line breaks; the fourth is the filter name and the fifth its extensions.
    text.m_strDocStrings = L"\nText\nText\nText files\n.txt;.log";
    CSingleDocTemplate data(0, nullptr, nullptr, nullptr);
    data.m_strDocStrings = L"\nData\nData\nData files\n.dat";
    CSingleDocTemplate unnamed(0, nullptr, nullptr, nullptr);
    unnamed.m_strDocStrings = L"\nNone\nNone\n\n.none";

    OPENFILENAME ofn{};
    CString defaultExt;
    filter.Empty();
    // A star goes before each extension, the unnamed template adds nothing, and the first filter
    // sets the default extension, which the later one does not replace.
    Utils().AppendFilterSuffix(filter, ofn, &text, &defaultExt);
    Utils().AppendFilterSuffix(filter, ofn, &unnamed, &defaultExt);
    Utils().AppendFilterSuffix(filter, ofn, &data, &defaultExt);
    EXPECT_EQ(std::wstring(filter, filter.GetLength()),
              std::wstring(L"Text files\0*.txt;*.log\0Data files\0*.dat\0", 40));
    EXPECT_STREQ(defaultExt, L"txt");
    EXPECT_EQ(ofn.nFilterIndex, 1u);
    EXPECT_EQ(ofn.nMaxCustFilter, 2u);
}

// A 16 x 16 icon: opaque red inside, transparent at the border.
HICON MakeRedIcon()
{
    void* bits = nullptr;
    HBITMAP color = CZUVIDrawManager::CreateBitmap32(CSize(16, -16), &bits);
    auto* pixels = static_cast<DWORD*>(bits);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            pixels[y * 16 + x] = x >= 2 && x < 14 && y >= 2 && y < 14 ? 0xFFFF0000 : 0;
    HBITMAP mask = ::CreateBitmap(16, 16, 1, 1, nullptr);
    ICONINFO info{TRUE, 0, 0, mask, color};
    // The system copies both bitmaps into the icon, so they can go right away; the icon itself
    // belongs to the caller.
    HICON icon = ::CreateIconIndirect(&info);
    ::DeleteObject(color);
    ::DeleteObject(mask);
    return icon;
}

TEST(GlobalUtils, GrayIconsKeepShapeAndLoseColour)
{
    EXPECT_EQ(Utils().CreateGrayIcon(nullptr), nullptr);
    HICON red = MakeRedIcon();
    HICON gray = Utils().CreateGrayIcon(red);
    ASSERT_NE(gray, nullptr);
    EXPECT_NE(gray, red);
    EXPECT_EQ(Utils().MeasureIcon(gray), CSize(16, 16));

    // Drawing over blue tests both properties: the centre must be a grey above black, and the
    // corner must let the blue through.
    CMemoryDC canvas;
    canvas.SetSize(CSize(16, 16));
    canvas.GetDC().FillSolidRect(CRect(0, 0, 16, 16), RGB(0, 0, 255));
    ::DrawIconEx(canvas.GetDC().GetSafeHdc(), 0, 0, gray, 16, 16, 0, nullptr, DI_NORMAL);
    const COLORREF inside = canvas.GetDC().GetPixel(8, 8);
    EXPECT_EQ(GetRValue(inside), GetGValue(inside));
    EXPECT_EQ(GetGValue(inside), GetBValue(inside));
    EXPECT_GT(GetRValue(inside), 0);
    EXPECT_EQ(canvas.GetDC().GetPixel(0, 0), RGB(0, 0, 255));
    ::DestroyIcon(gray);
    ::DestroyIcon(red);
}

TEST(GlobalUtils, ImageStripsAreScaledOnceForDpi)
{
    CZUVIToolBarImages images;
    images.SetImageSize(CSize(16, 16));
    void* bits = nullptr;
    HBITMAP image = CZUVIDrawManager::CreateBitmap32(CSize(16, 16), &bits);
    ASSERT_GE(images.AddImage(image, TRUE), 0);
    ::DeleteObject(image);
    EXPECT_EQ(CSize(Utils().ScaleToolBarImagesForDpi(images)), CSize(16, 16));
    const CZUVIScopedValue scale(ZUVIGlobalData.dpiScale, 1.5);
    EXPECT_EQ(CSize(Utils().ScaleToolBarImagesForDpi(images)), CSize(24, 24));
    // A repeated call must not scale again to 36; the images remember the factor they were scaled
    // by.
    EXPECT_EQ(CSize(Utils().ScaleToolBarImagesForDpi(images)), CSize(24, 24));
    EXPECT_DOUBLE_EQ(images.GetScale(), 1.5);
}
}  // namespace
