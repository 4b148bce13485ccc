// Image strips whose cells hold SVG documents: the library's icon list drawn at its documents' own
// size (16 x 16), so that every back-end renders it one to one.

#include "tests/uilib/drawing/TestDib.h"

#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/graphics/svg/ZUVISVGImageList.h"
#include "resources/uilib/uilib_res.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <cstdlib>
#include <cstdio>
#include <string>

namespace
{
// White in the 0x00RRGGBB layout of a DIB pixel, the layout SvgColorOf takes apart. A spot that
// nothing covers therefore reads back as RGB(255, 255, 255).
constexpr DWORD kSvgPaper = 0x00FFFFFF;
// Cell index of the icon that the colour checks use. With 16-pixel cells it starts at x = 16 in
// the strip, hence the 16 + kSvgDisc.x where a test reads the strip itself.
constexpr int kSvgErrorIcon = 1;
constexpr POINT kSvgDisc{8, 2};   // inside the error icon's red disc
constexpr POINT kSvgCross{8, 8};  // on its white cross
constexpr COLORREF kSvgRed = RGB(0xD6, 0x45, 0x41);

// Swaps red and blue: a DIB pixel keeps red in bits 16 to 23, a COLORREF in bits 0 to 7.
// 0x00D64541 becomes RGB(0xD6, 0x45, 0x41), and the alpha byte is dropped.
COLORREF SvgColorOf(DWORD pixel)
{
    return RGB(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF);
}

// Compares channel by channel, so that small rounding differences in rendering still pass. With
// the default tolerance a red of 0xD6 (214) is accepted from 206 to 222.
bool SvgNear(COLORREF actual, COLORREF expected, int tolerance = 8)
{
    return std::abs(GetRValue(actual) - GetRValue(expected)) <= tolerance &&
           std::abs(GetGValue(actual) - GetGValue(expected)) <= tolerance &&
           std::abs(GetBValue(actual) - GetBValue(expected)) <= tolerance;
}

// Grey means neighbouring channels within 2 of each other, so red and blue may lie up to 4 apart:
// (100, 102, 104) passes, (100, 103, 103) does not.
bool SvgIsGrey(COLORREF color)
{
    return std::abs(GetRValue(color) - GetGValue(color)) <= 2 && std::abs(GetGValue(color) - GetBValue(color)) <= 2;
}

CString SvgTempPath(LPCTSTR name)
{
    TCHAR folder[MAX_PATH];
    GetTempPath(MAX_PATH, folder);
    return CString(folder) + name;
}

// gtest builds a new fixture object for each test, so a test may invert, grey or clear the store
// without affecting the next one.
class SvgStrip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        images.SetImageSize(SIZE{16, 16});
        ASSERT_TRUE(images.Load(IDR_ZUVI_ICON_LIST));
    }

    // One cell drawn on white paper with one-call drawing.
    static COLORREF Drawn(CZUVIToolBarImages& strip, int index, POINT at, BYTE alpha = 255)
    {
        DibDC paper(16, 16);
        paper.Fill(kSvgPaper);
        // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
        // A failed draw is reported and a pixel still comes back.
        EXPECT_TRUE(strip.Draw(&paper.Cdc(), CRect(0, 0, 16, 16), index, 0, 0, RECT{0, 0, 0, 0}, alpha));
        return SvgColorOf(paper.Pixel(at.x, at.y));
    }

    CZUVIToolBarImages images;
};
}  // namespace

TEST_F(SvgStrip, EveryDocumentTakesABlank32BitCell)
{
    EXPECT_EQ(images.GetCount(), 8);
    EXPECT_EQ(images.GetSVGCount(), 8);
    EXPECT_EQ(images.GetBitsPerPixel(), 32);
    EXPECT_TRUE(images.IsSVGImage(0) && images.IsSVGImage(7));
    EXPECT_FALSE(images.IsSVGImage(8));
    // x is 16 + 8 = 24, the disc's place in the second cell. A zero there shows that the well
    // holds no rendering, so the red checked next must come from the document at draw time.
    EXPECT_EQ(StripPixel(images.GetImageWell(), 16 + kSvgDisc.x, kSvgDisc.y), 0u) << "the document draws, not the cell";

    EXPECT_TRUE(SvgNear(Drawn(images, kSvgErrorIcon, kSvgDisc), kSvgRed))
        << std::hex << Drawn(images, kSvgErrorIcon, kSvgDisc);
    EXPECT_EQ(Drawn(images, kSvgErrorIcon, kSvgCross), RGB(255, 255, 255));
    EXPECT_EQ(Drawn(images, kSvgErrorIcon, POINT{0, 0}), RGB(255, 255, 255)) << "transparent outside the disc";
}

TEST_F(SvgStrip, AListJoinsBitmapCellsAsCopiesOfItsDocuments)
{
    CZUVIToolBarImages mixed;
    mixed.SetImageSize(SIZE{16, 16});
    ASSERT_TRUE(mixed.Load(IDB_ZUVI_CAPTION_GLYPHS));
    CZUVISVGImageList list(IDR_ZUVI_ICON_LIST);
    // The return value is the index of the last image added: 4 glyph cells plus 8 documents make
    // 12 images, the last at 11. The documents take indexes 4 to 11, so the error icon moves to 4
    // + 1 = 5.
    EXPECT_EQ(mixed.AddFromSVGList(list), 11);
    EXPECT_EQ(mixed.GetCount(), 12);
    EXPECT_EQ(mixed.GetSVGCount(), 8);
    EXPECT_FALSE(mixed.IsSVGImage(3));
    EXPECT_TRUE(mixed.IsSVGImage(4));
    EXPECT_EQ(list.GetSize(), 8) << "the list keeps its own documents";
    EXPECT_TRUE(SvgNear(Drawn(mixed, 4 + kSvgErrorIcon, kSvgDisc), kSvgRed));
    EXPECT_EQ(mixed.AddFromSVGList(CZUVISVGImageList()), -1);

    // In one drawing sequence a document draws through the shared contexts without taking the
    // strip away from the bitmap cells after it.
    DibDC paper(32, 16);
    paper.Fill(kSvgPaper);
    CZUVIImageDrawState state;
    ASSERT_TRUE(mixed.PrepareDrawImage(state));
    // The order matters: the document is drawn before bitmap cell 0, so a document that left
    // another bitmap selected in the shared contexts would spoil the second draw.
    EXPECT_TRUE(mixed.DrawInternal(&paper.Cdc(), 0, 0, 4 + kSvgErrorIcon));
    EXPECT_TRUE(mixed.DrawInternal(&paper.Cdc(), 16, 0, 0));
    mixed.EndDrawImage(state);
    EXPECT_TRUE(SvgNear(SvgColorOf(paper.Pixel(kSvgDisc.x, kSvgDisc.y)), kSvgRed));
    DibDC alone(16, 16);
    alone.Fill(kSvgPaper);
    ASSERT_TRUE(mixed.Draw(&alone.Cdc(), CRect(0, 0, 16, 16), 0));
    // Cell 0 from the sequence, at x = 16, must match the same cell drawn alone, pixel by pixel.
    // The mask leaves out the top byte, which carries no colour.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(paper.Pixel(16 + x, y) & 0xFFFFFF, alone.Pixel(x, y) & 0xFFFFFF) << x << "," << y;
}

// One-call drawing shows the disabled (grey, faint) picture below opacity 129; a drawing sequence
// shows it for a disabled image.
TEST_F(SvgStrip, DisabledLookBelowOpacity129)
{
    EXPECT_TRUE(SvgNear(Drawn(images, kSvgErrorIcon, kSvgDisc, 129), kSvgRed));
    const COLORREF disabled = Drawn(images, kSvgErrorIcon, kSvgDisc, 128);
    EXPECT_TRUE(SvgIsGrey(disabled)) << std::hex << disabled;
    EXPECT_GT(GetRValue(disabled), 160) << "faint over the paper";
    EXPECT_LT(GetRValue(disabled), 250);

    // A store of documents only builds no derived strip: the documents grey themselves.
    for (int kind = 0; kind < 3; ++kind)
        EXPECT_TRUE(images.CreateDerivedImages(kind));
    DibDC paper(16, 16);
    paper.Fill(kSvgPaper);
    CZUVIImageDrawState state;
    // The state asks for disabled images before it is handed to PrepareDrawImage; the last TRUE of
    // DrawInternal then picks that look for this one image.
    state.createDisabledImage = TRUE;
    ASSERT_TRUE(images.PrepareDrawImage(state));
    EXPECT_TRUE(images.DrawInternal(&paper.Cdc(), 0, 0, kSvgErrorIcon, FALSE, TRUE));
    images.EndDrawImage(state);
    EXPECT_EQ(SvgColorOf(paper.Pixel(kSvgDisc.x, kSvgDisc.y)), disabled);
}

TEST_F(SvgStrip, ConversionsChangeTheDocuments)
{
    images.InvertImages();
    // Each channel is 255 minus the old one: 0xD6 gives 0x29, 0x45 gives 0xBA and 0x41 gives 0xBE.
    EXPECT_TRUE(SvgNear(Drawn(images, kSvgErrorIcon, kSvgDisc), RGB(0x29, 0xBA, 0xBE)));
    images.GrayImages(1.0);
    const COLORREF grey = Drawn(images, kSvgErrorIcon, kSvgDisc);
    EXPECT_TRUE(SvgIsGrey(grey)) << std::hex << grey;
    EXPECT_EQ(StripPixel(images.GetImageWell(), 16 + kSvgDisc.x, kSvgDisc.y), 0u) << "the blank cells stay blank";
}

TEST_F(SvgStrip, CopiesOwnTheirDocumentsAndSharingStoresShowTheOriginals)
{
    CZUVIToolBarImages copy;
    ASSERT_TRUE(images.CopyTo(copy));
    EXPECT_EQ(copy.GetSVGCount(), 8);
    copy.InvertImages();
    EXPECT_TRUE(SvgNear(Drawn(images, kSvgErrorIcon, kSvgDisc), kSvgRed));
    EXPECT_FALSE(SvgNear(Drawn(copy, kSvgErrorIcon, kSvgDisc), kSvgRed));

    CZUVIToolBarImages shared;
    images.ShareInto(shared);
    EXPECT_TRUE(shared.IsReadOnly());
    EXPECT_EQ(shared.GetSVGCount(), 8);
    // Converted after sharing, so grey in the shared store shows that it draws the source's
    // documents and not a snapshot of them.
    images.GrayImages(1.0);
    EXPECT_TRUE(SvgIsGrey(Drawn(shared, kSvgErrorIcon, kSvgDisc)));
    shared.InvertImages();  // refused: the documents are not its own
    EXPECT_TRUE(SvgIsGrey(Drawn(images, kSvgErrorIcon, kSvgDisc)));
}

TEST_F(SvgStrip, SavedExportedAndExtractedImagesAreTheRenderedDocuments)
{
    const CString path = SvgTempPath(_T("svg-strip.png"));
    ASSERT_TRUE(images.Save(path));
    CZUVIToolBarImages saved;
    saved.SetImageSize(SIZE{16, 16});
    ASSERT_TRUE(saved.LoadFromFile(path));
    EXPECT_EQ(saved.GetCount(), 8);
    // A PNG holds pixels only, so the loaded strip has the same 8 cells but no documents.
    EXPECT_EQ(saved.GetSVGCount(), 0);
    const DWORD pixel = StripPixel(saved.GetImageWell(), 16 + kSvgDisc.x, kSvgDisc.y);
    EXPECT_EQ(pixel >> 24, 255u);
    EXPECT_TRUE(SvgNear(SvgColorOf(pixel), kSvgRed));
    DeleteFile(path);

    CImageList list;
    ASSERT_TRUE(images.ExportToImageList(list));
    EXPECT_EQ(list.GetImageCount(), 8);
    DibDC paper(16, 16);
    paper.Fill(kSvgPaper);
    ImageList_Draw(list.GetSafeHandle(), kSvgErrorIcon, paper.Dc(), 0, 0, ILD_NORMAL);
    EXPECT_TRUE(SvgNear(SvgColorOf(paper.Pixel(kSvgDisc.x, kSvgDisc.y)), kSvgRed));

    HICON icon = images.ExtractIcon(kSvgErrorIcon);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(ZUVIGlobalUtils.MeasureIcon(icon), CSize(16, 16));
    paper.Fill(kSvgPaper);
    DrawIconEx(paper.Dc(), 0, 0, icon, 16, 16, 0, nullptr, DI_NORMAL);
    EXPECT_TRUE(SvgNear(SvgColorOf(paper.Pixel(kSvgDisc.x, kSvgDisc.y)), kSvgRed));
    DestroyIcon(icon);
    EXPECT_EQ(images.ExtractIcon(8), nullptr);
}

// A strip of 200 icons each wrapped in a clipped group, as design tools export them, copies every
// cell drawn whole: the icons share their draw work without starving the last ones.
TEST(SvgIconStrip, EveryClippedIconOfALargeStripIsExported)
{
    constexpr int kIcons = 200;
    std::string sheet = "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'>";
    for (int i = 0; i < kIcons; ++i)
    {
        // Ids are shared by the whole sheet, so each clip path needs its own for its group to
        // reach the right one. Icon i sits at x = 20 * i, and the list takes each nested svg as a
        // document of its own.
        const std::string id = "clip" + std::to_string(i);
        sheet += "<svg x='" + std::to_string(20 * i) + "' width='20' height='20'><defs><clipPath id='" + id +
                 "'><rect width='20' height='20'/></clipPath></defs><g clip-path='url(#" + id +
                 ")'><rect width='20' height='20' fill='#FF0000'/></g></svg>";
    }
    sheet += "</svg>";
    CZUVISVGImageList list;
    ASSERT_TRUE(list.LoadFromString(reinterpret_cast<const BYTE*>(sheet.data()), UINT(sheet.size())));
    ASSERT_EQ(list.GetSize(), kIcons);
    CZUVIToolBarImages strip;
    strip.SetImageSize(SIZE{80, 80});
    ASSERT_EQ(strip.AddFromSVGList(list), kIcons - 1);

    CImageList exported;
    ASSERT_TRUE(strip.ExportToImageList(exported));
    ASSERT_EQ(exported.GetImageCount(), kIcons);
    // Blank icons are counted instead of asserted one by one, so a failure tells how many of the
    // 200 came out without red at their centre.
    int blankIcons = 0;
    for (int i = 0; i < kIcons; ++i)
    {
        DibDC paper(80, 80);
        paper.Fill(kSvgPaper);
        ImageList_Draw(exported.GetSafeHandle(), i, paper.Dc(), 0, 0, ILD_NORMAL);
        blankIcons += !SvgNear(SvgColorOf(paper.Pixel(40, 40)), RGB(255, 0, 0));
    }
    EXPECT_EQ(blankIcons, 0);
}

// A store of SVG documents only: resizing keeps the blank cells blank, reloading leaves it alone,
// and clearing deletes the documents.
TEST_F(SvgStrip, AllSvgStoreResizesWithoutPixelsAndClears)
{
    ASSERT_TRUE(images.SmoothResize(2.0));
    EXPECT_EQ(CSize(images.GetImageSize()), CSize(32, 32));
    EXPECT_EQ(images.GetSVGCount(), 8);
    // The disc's spot (8, 2) doubled is (16, 4), and the second cell now starts at 32. Zero there
    // means that resizing rendered nothing into the well.
    EXPECT_EQ(StripPixel(images.GetImageWell(), 32 + 16, 4), 0u);
    images.ReloadImages();
    EXPECT_EQ(CSize(images.GetImageSize()), CSize(32, 32));
    images.Clear();
    EXPECT_EQ(images.GetCount(), 0);
    EXPECT_EQ(images.GetSVGCount(), 0);
}

// An ".svg" file with one document: the strip becomes that document alone, at its own size.
TEST(SvgFileStrip, ASingleDocumentTakesItsOwnSize)
{
    const CString path = SvgTempPath(_T("svg-strip-single.svg"));
    FILE* file = _wfopen(path, L"wb");
    ASSERT_NE(file, nullptr);
    std::fputs("<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
               "<rect width='20' height='10' fill='#0000ff'/></svg>",
               file);
    std::fclose(file);

    CZUVIToolBarImages images;
    ASSERT_TRUE(images.LoadFromFile(path));
    EXPECT_EQ(images.GetSVGCount(), 1);
    images.SetSingleImage();
    EXPECT_EQ(CSize(images.GetImageSize()), CSize(20, 10));
    EXPECT_EQ(images.GetCount(), 1);
    DibDC paper(20, 10);
    paper.Fill(kSvgPaper);
    ASSERT_TRUE(images.Draw(&paper.Cdc(), CRect(0, 0, 20, 10), 0));
    // The bottom right pixel shows that the rectangle reaches the far corner of the cell.
    EXPECT_EQ(SvgColorOf(paper.Pixel(19, 9)), RGB(0, 0, 255));
    DeleteFile(path);

    // A failed load also empties a store that held an image.
    EXPECT_FALSE(images.LoadFromFile(SvgTempPath(_T("svg-strip-missing.svg"))));
    EXPECT_EQ(images.GetCount(), 0);
    EXPECT_EQ(images.GetSVGCount(), 0);
}
