// The library's stateless helpers: geometry, DPI scaling, cursors and icons, text and input.
#include "uilib/core/ZUVIGlobalUtils.h"

#include "uilib/core/ZUVIGlobalData.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace
{
// Feeds literal inputs to the library's stateless helper object, reached through one accessor, and
// compares the results with worked values or with what Windows reports at run time. Most helpers
// return a value or fill an output argument, so those tests stand alone. The exception is DPI
// scaling, which reads the scale and an on/off flag from the global data. A test that changes
// either must put it back, because later tests in the same process read the same object.
CZUVIGlobalUtils& Utils()
{
    return ZUVIGlobalUtils;
}

// Runs a test body at another DPI scale and puts the measured one back.
class ScaleOverride
{
public:
    // The measured scale is copied in the initializer list, before the body overwrites it. The
    // destructor puts it back even when an ASSERT leaves the test early.
    explicit ScaleOverride(double scale) : m_saved(ZUVIGlobalData.dpiScale) { ZUVIGlobalData.dpiScale = scale; }
    ~ScaleOverride() { ZUVIGlobalData.dpiScale = m_saved; }

private:
    double m_saved;
};

TEST(GlobalUtils, ScalesForDpiWithRounding)
{
    // Runs before the override, so it holds only where the machine's own scale leaves 17
    // unchanged, as 1.0 does.
    EXPECT_EQ(Utils().ScaleForDpi(17), 17);
    ScaleOverride scale(1.25);
    EXPECT_EQ(Utils().ScaleForDpi(16), 20);
    // 1 * 1.25 + 0.5 = 1.75, cut to 1, while 3 * 1.25 + 0.5 = 4.25 gives 4.
    EXPECT_EQ(Utils().ScaleForDpi(1), 1);
    EXPECT_EQ(Utils().ScaleForDpi(3), 4);
    EXPECT_EQ(Utils().ScaleForDpi(-2), -2);  // -2.5 + 0.5 truncates to -2
    EXPECT_EQ(Utils().ScaleForDpi(CSize(16, 32)), CSize(20, 40));
    // Each edge is scaled by itself: 1.25 becomes 1, 2.5 becomes 3 and 3.75 becomes 4. The width
    // therefore grows from 2 to 3 by rounding, not by scaling the width.
    EXPECT_EQ(Utils().ScaleForDpi(CRect(0, 1, 2, 3)), CRect(0, 1, 3, 4));
    // The floating-point overload does not round.
    EXPECT_DOUBLE_EQ(Utils().ScaleForDpi(2.0), 2.5);
    // The scale is still 1.25 here, so 16 staying 16 shows that the flag alone turns scaling off.
    ZUVIGlobalData.dpiScalingEnabled = 0;
    EXPECT_EQ(Utils().ScaleForDpi(16), 16);
    ZUVIGlobalData.dpiScalingEnabled = 1;
}

TEST(GlobalUtils, RectanglesAreKeptOnTheWorkArea)
{
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // Lies wholly left of the work area. The margins say how much must stay in view, so the right
    // edge lands 20 pixels inside, and the rectangle is moved rather than cut.
    CRect left(work.left - 500, 100, work.left - 300, 200);
    const CRect margins(20, 10, 20, 10);
    Utils().AdjustRectToWorkArea(left, &margins);
    EXPECT_EQ(left.right, work.left + 20);
    EXPECT_EQ(left.Width(), 200);
    CRect below(100, work.bottom + 50, 200, work.bottom + 150);
    Utils().AdjustRectToWorkArea(below, &margins);
    // Here the bottom margin of 10 decides: only the top 10 pixels remain above the lower edge.
    EXPECT_EQ(below.top, work.bottom - 10);
    CRect inside(100, 100, 200, 200);
    Utils().AdjustRectToWorkArea(inside);
    EXPECT_EQ(inside, CRect(100, 100, 200, 200));
}

TEST(GlobalUtils, AlignRotateAndProgressRectangles)
{
    CRect rect;
    // Centred across and set at the bottom: (100 - 21) / 2 is 39 after truncation, and 50 - 10
    // puts the top at 40.
    Utils().AlignSizeInRect(rect, CRect(0, 0, 100, 50), CSize(21, 10), 6, 8);
    EXPECT_EQ(rect, CRect(39, 40, 60, 50));
    Utils().AlignSizeInRect(rect, CRect(0, 0, 100, 50), CSize(20, 10), 2, 0);
    EXPECT_EQ(rect, CRect(80, 0, 100, 10));

    rect = CRect(1, 2, 3, 4);
    // The edges change places without being sorted: left takes the old bottom, top the old left,
    // right the old top and bottom the old right. The result can have left greater than right.
    Utils().RotateRect(rect, 90);
    EXPECT_EQ(rect, CRect(4, 1, 2, 3));
    rect = CRect(1, 2, 3, 4);
    Utils().RotateRect(rect, 270);
    EXPECT_EQ(rect, CRect(2, 3, 4, 1));
    rect = CRect(1, 2, 3, 4);
    // An angle that is neither 90 nor 270 here leaves the rectangle as it was.
    Utils().RotateRect(rect, 45);
    EXPECT_EQ(rect, CRect(1, 2, 3, 4));

    const CRect bounds(0, 0, 100, 20);
    // The share is taken from the start of the range: (15 - 10) / (20 - 10) is one half, so 50 of
    // 100 pixels.
    Utils().CalcProgressBarRect(rect, bounds, 10, 20, 15, FALSE, FALSE);
    EXPECT_EQ(rect, CRect(0, 0, 50, 20));
    Utils().CalcProgressBarRect(rect, bounds, 10, 20, 10, FALSE, FALSE);
    EXPECT_EQ(rect.Width(), 0);
    // A vertical bar fills from the bottom: 25 of 100 pixels puts the top edge at 75.
    Utils().CalcProgressBarRect(rect, CRect(0, 0, 20, 100), 0, 100, 25, TRUE, FALSE);
    EXPECT_EQ(rect, CRect(0, 75, 20, 100));
    // An empty range would divide by zero, so the helper must answer with a null rectangle.
    Utils().CalcProgressBarRect(rect, bounds, 5, 5, 5, FALSE, FALSE);
    EXPECT_TRUE(rect.IsRectNull());
    Utils().CalcProgressBarRect(rect, bounds, 0, 100, 0, FALSE, TRUE);
    EXPECT_EQ(rect, CRect(0, 0, 0, 20));  // the marquee chunk starts left of the bar
}

TEST(GlobalUtils, DragThresholdAndFrameBorders)
{
    // The system's drag distance is used but never less than 2, and moving exactly that far is not
    // yet a drag.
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
    // The same handle comes back on a second call, so the cursor is shared and a caller must not
    // destroy it.
    EXPECT_EQ(Utils().LoadSplitterCursor(TRUE), horizontal);
    EXPECT_EQ(Utils().MeasureIcon(horizontal), CSize(32, 32));
    EXPECT_NE(Utils().LoadSplitterCursor(FALSE), horizontal);
    EXPECT_EQ(Utils().MeasureIcon(nullptr), CSize(0, 0));
}

TEST(GlobalUtils, WindowIconsFallBackToTheApplicationIcon)
{
    HWND window = ::CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    // Starts as TRUE so that the FALSE below proves the call wrote it. FALSE means the returned
    // icon is shared and must be left alone.
    BOOL destroy = TRUE;
    EXPECT_EQ(Utils().GetWindowIconHandle(CWnd::FromHandle(window), destroy), ZUVIGlobalData.applicationIcon);
    EXPECT_FALSE(destroy);
    // The last argument turns the fallback off, so a window without an icon yields null.
    EXPECT_EQ(Utils().GetWindowIconHandle(CWnd::FromHandle(window), destroy, TRUE), nullptr);
    ::SendMessageW(window, WM_SETICON, ICON_BIG, LPARAM(ZUVIGlobalData.GetFallbackIcon(TRUE)));
    // The window has only a big icon, so a small one is made from it. The flag comes back TRUE and
    // the caller must destroy the new handle.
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
    CString label = L"Save && &Exit";
    Utils().StripMnemonicMarks(label);
    EXPECT_STREQ(label, L"Save & Exit");
    label = L"Save && &Exit";
    // With FALSE the single mark still goes, but the doubled one is kept for text that will be
    // parsed for marks again.
    Utils().StripMnemonicMarks(label, FALSE);
    EXPECT_STREQ(label, L"Save && Exit");
    EXPECT_STREQ(Utils().ColorToText(RGB(255, 0, 128)), L"Hex={FF,00,80}");
}

TEST(GlobalUtils, QuotedItemsRoundTrip)
{
    CString list;
    // Quotes are added only where reading back needs them: around an item with the separator, an
    // empty item, or one with quotes, which are doubled inside. TRUE puts the item at the front.
    Utils().AppendQuotedItem(list, L"plain", FALSE, L',', L'"');
    Utils().AppendQuotedItem(list, L"a,b", FALSE, L',', L'"');
    Utils().AppendQuotedItem(list, L"", FALSE, L',', L'"');
    Utils().AppendQuotedItem(list, L"say \"hi\"", FALSE, L',', L'"');
    Utils().AppendQuotedItem(list, L"first", TRUE, L',', L'"');
    EXPECT_STREQ(list, L"first,plain,\"a,b\",\"\",\"say \"\"hi\"\"\"");

    int position = 0;
    std::vector<CString> items;
    // The loop ends only because each call moves the position past the item it returns.
    while (position < list.GetLength())
        items.push_back(Utils().GetNextQuotedItem(list, L",", position, L'"'));
    ASSERT_EQ(items.size(), 5u);
    EXPECT_STREQ(items[0], L"first");
    EXPECT_STREQ(items[2], L"a,b");
    EXPECT_STREQ(items[3], L"");
    EXPECT_STREQ(items[4], L"say \"hi\"");
    // With no separators the rest of the text comes back and the position stays put, so a loop
    // like the one above would never end.
    position = 3;
    EXPECT_STREQ(Utils().GetNextQuotedItem(list, L"", position, L'"'), list.Mid(3));
    EXPECT_EQ(position, 3);
}

TEST(GlobalUtils, CurrencyAndDecimalText)
{
    CY currency{};
    EXPECT_TRUE(Utils().TextToCurrency(currency, L""));
    EXPECT_EQ(currency.int64, 0);
    EXPECT_TRUE(Utils().TextToCurrency(currency, L"12.5"));
    // CY holds ten-thousandths: 12.5 * 10000 = 125000.
    EXPECT_EQ(currency.int64, 125000);
    EXPECT_FALSE(Utils().TextToCurrency(currency, L"twelve"));
    CString text;
    // Still 12.5, because the failed conversion of "twelve" left the earlier value in place.
    EXPECT_TRUE(Utils().CurrencyToText(currency, text));
    EXPECT_STREQ(text, L"12.5");
    DECIMAL decimal{};
    EXPECT_TRUE(Utils().TextToDecimal(decimal, L"-0.25"));
    EXPECT_TRUE(Utils().DecimalToText(decimal, text));
    EXPECT_STREQ(text, L"-0.25");
}

TEST(GlobalUtils, WheelDeltasAreAtLeastOneNotch)
{
    // A delta smaller than one notch of 120 is raised to a full notch with its sign kept. TRUE
    // asks for notches, FALSE for the raw delta.
    EXPECT_EQ(Utils().ClampWheelDelta(30, TRUE), 1);
    EXPECT_EQ(Utils().ClampWheelDelta(-30, TRUE), -1);
    EXPECT_EQ(Utils().ClampWheelDelta(240, FALSE), 240);
    EXPECT_EQ(Utils().ClampWheelDelta(360, TRUE), 3);
    // The float overload keeps parts of a notch: 180 / 120 = 1.5.
    EXPECT_FLOAT_EQ(Utils().ClampWheelDelta(180.0f, TRUE), 1.5f);
}
}  // namespace
