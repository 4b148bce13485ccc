// A measured line drawn with an end ellipsis gives DrawText's very pixels (DT_NOPREFIX |
// DT_END_ELLIPSIS), byte for byte on a 32-bit DIB, for texts that fit, that are cut in a word,
// that hold one character or none, in rectangles narrower than "..." or without area, and where
// the context aligns or mirrors text otherwise; and
// a word-wrapped DrawText shows nothing in a rectangle without area, which lets the planner skip it.

#include "tests/uilib/drawing/TestDib.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/planner/views/ZUVIMeasuredText.h"

#include <gtest/gtest.h>

#include <cstring>

namespace measuredtext_test
{
constexpr int kWidth = 160;
constexpr int kHeight = 60;
constexpr DWORD kPaper = 0x00FFFFFF;

// A DIB prepared as the planner paints its appointments: a font, a text colour, no background.
class TextDib : public DibDC
{
public:
    explicit TextDib(CFont& font) : DibDC(kWidth, -kHeight), m_font(Cdc(), &font)
    {
        Fill(kPaper);
        Cdc().SetTextColor(RGB(20, 40, 160));
        Cdc().SetBkMode(TRANSPARENT);
    }
    bool SameBytes(const TextDib& other) const
    {
        ::GdiFlush();
        return std::memcmp(At(0, 0), other.At(0, 0), size_t(kWidth) * kHeight * 4) == 0;
    }
    bool IsBlank() const
    {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (Pixel(x, y) != kPaper)
                    return false;
        return true;
    }

private:
    CZUVIObjectSelector m_font;
};

int WidthOf(CFont& font, const CString& text)
{
    TextDib dib(font);
    return text.IsEmpty() ? 0 : dib.Cdc().GetTextExtent(text).cx;
}

// The rectangle widths that matter for a text: the whole, a pixel short, the cut points around
// "..." and a word, a width narrower than "...", none and less than none.
std::vector<int> WidthsFor(CFont& font, const CString& text)
{
    const int whole = WidthOf(font, text);
    const int ellipsis = WidthOf(font, L"...");
    std::vector<int> widths = {whole + 5, whole, whole - 1, ellipsis, ellipsis - 1, 1, 0, -3};
    for (int n = 1; n < text.GetLength(); n += 3)
    {
        const int cut = WidthOf(font, text.Left(n)) + ellipsis;
        widths.insert(widths.end(), {cut - 1, cut, cut + 1});
    }
    return widths;
}

TEST(MeasuredText, EndEllipsisDrawsWhatDrawTextDraws)
{
    CFont bold;
    LOGFONT lf = {};
    ZUVIGlobalData.regularFont.GetLogFont(&lf);
    lf.lfWeight = FW_BOLD;
    lf.lfHeight = -17;
    bold.CreateFontIndirect(&lf);
    CFont* fonts[] = {&ZUVIGlobalData.regularFont, &bold};
    const CString texts[] = {L"Benchmark appointment with a longer subject",
                             L"10:30-11:45",
                             L"W",
                             L"",
                             L"a&b && c",  // no prefix: the ampersands are letters
                             L"Lunch\twith tab",
                             L"Two\nlines"};
    // One line high, shorter than a line, several lines, none, less than none.
    const int heights[] = {18, 7, 50, 0, -5};
    int nCompared = 0;
    for (CFont* pFont : fonts)
        for (const CString& text : texts)
            for (const int w : WidthsFor(*pFont, text))
                for (const int h : heights)
                {
                    const CRect rect(20, 4, 20 + w, 4 + h);
                    TextDib own(*pFont);
                    CZUVIFontWidths widths;
                    widths.Update(own.Cdc());
                    CZUVIMeasuredText measured;
                    measured.Measure(own.Cdc(), widths, text);
                    measured.DrawEndEllipsis(own.Cdc(), rect, widths);
                    TextDib reference(*pFont);
                    RECT r = rect;
                    ::DrawTextW(reference.Dc(), text, text.GetLength(), &r, DT_NOPREFIX | DT_END_ELLIPSIS);
                    EXPECT_TRUE(own.SameBytes(reference))
                        << "text \"" << CStringA(text).GetString() << "\" in " << w << " x " << h;
                    ++nCompared;
                }
    EXPECT_GT(nCompared, 400);
}

// Where text is not drawn left to right from the top-left corner in pixels, the own drawing is
// left to DrawText: the widths updated in the context tell it so.
TEST(MeasuredText, EndEllipsisOnOtherTargetsIsDrawTextsOwn)
{
    const CString text = L"Benchmark appointment with a longer subject";
    const auto prepare = [](CDC& dc, int nKind)
    {
        if (nKind == 0)
        {
            // two units a pixel: the text measured in pixels is cut elsewhere in units
            dc.SetMapMode(MM_ANISOTROPIC);
            dc.SetWindowExt(2, 2);
            dc.SetViewportExt(1, 1);
        }
        else if (nKind == 1)
            dc.SetTextAlign(TA_CENTER);
        else
            ::SetLayout(dc.GetSafeHdc(), LAYOUT_RTL);
    };
    for (int nKind = 0; nKind < 3; ++nKind)
        for (const int w : {WidthOf(ZUVIGlobalData.regularFont, text), 90})
        {
            const CRect rect(20, 4, 20 + w, 22);
            TextDib own(ZUVIGlobalData.regularFont);
            CZUVIFontWidths widths;
            CZUVIMeasuredText measured;
            widths.Update(own.Cdc());
            measured.Measure(own.Cdc(), widths, text);
            prepare(own.Cdc(), nKind);
            widths.Update(own.Cdc());
            measured.DrawEndEllipsis(own.Cdc(), rect, widths);
            TextDib reference(ZUVIGlobalData.regularFont);
            prepare(reference.Cdc(), nKind);
            RECT r = rect;
            ::DrawTextW(reference.Dc(), text, text.GetLength(), &r, DT_NOPREFIX | DT_END_ELLIPSIS);
            EXPECT_FALSE(reference.IsBlank()) << "target " << nKind << ", width " << w;
            EXPECT_TRUE(own.SameBytes(reference)) << "target " << nKind << ", width " << w;
        }
}

TEST(MeasuredText, MeasureKeepsTheExtentUntilTextOrFontChange)
{
    TextDib dib(ZUVIGlobalData.regularFont);
    CZUVIFontWidths widths;
    widths.Update(dib.Cdc());
    CZUVIMeasuredText measured;
    measured.Measure(dib.Cdc(), widths, L"Meeting");
    EXPECT_EQ(measured.GetExtent(), dib.Cdc().GetTextExtent(L"Meeting"));
    measured.Measure(dib.Cdc(), widths, L"Meeting room");
    EXPECT_EQ(measured.GetExtent(), dib.Cdc().GetTextExtent(L"Meeting room"));
    {
        CZUVIObjectSelector large(dib.Cdc(), &ZUVIGlobalData.largeFont);
        widths.Update(dib.Cdc());
        measured.Measure(dib.Cdc(), widths, L"Meeting room");
        EXPECT_EQ(measured.GetExtent(), dib.Cdc().GetTextExtent(L"Meeting room"));
    }
    widths.Update(dib.Cdc());
    measured.Measure(dib.Cdc(), widths, L"Meeting room");
    EXPECT_EQ(measured.GetExtent(), dib.Cdc().GetTextExtent(L"Meeting room"));
    EXPECT_EQ(widths.GetSpace(), dib.Cdc().GetTextExtent(L" ").cx);
    CZUVIObjectSelector large(dib.Cdc(), &ZUVIGlobalData.largeFont);
    widths.Update(dib.Cdc());
    EXPECT_EQ(widths.GetEllipsis(), dib.Cdc().GetTextExtent(L"...").cx);
}

// (A single line centred upright is drawn even in a rectangle upside down: that one is not skipped.)
TEST(MeasuredText, WrappedDrawTextShowsNothingInARectangleWithoutArea)
{
    const CRect rects[] = {{20, 4, 20, 40}, {20, 4, 14, 40}, {20, 4, 120, 4}, {20, 40, 120, 4}};
    for (CRect rect : rects)
    {
        TextDib dib(ZUVIGlobalData.regularFont);
        dib.Cdc().DrawText(L"Benchmark appointment with a longer subject", rect, DT_NOPREFIX | DT_WORDBREAK);
        EXPECT_TRUE(dib.IsBlank()) << "rect " << rect.left << "," << rect.top << " - " << rect.right << ","
                                   << rect.bottom;
    }
}
}  // namespace measuredtext_test
