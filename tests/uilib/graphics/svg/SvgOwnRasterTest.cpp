// The SVG image's own rasteriser for small transparent GDI+ renders, against GDI+ drawing the same
// documents: the same picture within a tolerance (Wine's GDI+ does not smooth edges, the rasteriser
// does), nothing moved, and renders it cannot take or that are too large drawn exactly as GDI+ does.
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/svg/ZUVISVGImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Premultiplied blue, green, red and alpha bytes of a render, top row first; the bitmap is deleted.
std::vector<BYTE> BytesOf(HBITMAP bitmap, SIZE size)
{
    std::vector<BYTE> bytes(size_t(size.cx) * size_t(size.cy) * 4);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB};
    HDC dc = ::GetDC(nullptr);
    const int rows =
        bitmap != nullptr ? ::GetDIBits(dc, bitmap, 0, UINT(size.cy), bytes.data(), &info, DIB_RGB_COLORS) : 0;
    ::ReleaseDC(nullptr, dc);
    ::DeleteObject(bitmap);
    if (rows != size.cy)
        bytes.clear();
    return bytes;
}

struct ByteDifference
{
    double mean = 0.;
    int most = 0;
    int nOverSixteen = 0;
};

ByteDifference CompareBytes(const std::vector<BYTE>& a, const std::vector<BYTE>& b)
{
    ByteDifference difference;
    for (size_t i = 0; i < a.size(); i++)
    {
        const int d = std::abs(int(a[i]) - int(b[i]));
        difference.mean += d;
        difference.most = std::max(difference.most, d);
    }
    for (size_t i = 0; i < a.size(); i += 4)
    {
        int most = 0;
        for (size_t c = 0; c < 4; c++)
            most = std::max(most, std::abs(int(a[i + c]) - int(b[i + c])));
        difference.nOverSixteen += most > 16 ? 1 : 0;
    }
    difference.mean /= double(a.size());
    return difference;
}

bool HasPartialAlpha(const std::vector<BYTE>& pixels)
{
    for (size_t i = 3; i < pixels.size(); i += 4)
    {
        if (pixels[i] > 0 && pixels[i] < 255)
            return true;
    }
    return false;
}

// Where the picture's alpha weighs, in pixels from the top left corner.
struct AlphaCentre
{
    double x = 0.;
    double y = 0.;
};

AlphaCentre AlphaCentreOf(const std::vector<BYTE>& pixels, int width)
{
    double sum = 0., x = 0., y = 0.;
    for (size_t i = 0; i < pixels.size(); i += 4)
    {
        const double alpha = pixels[i + 3];
        sum += alpha;
        x += alpha * double((i / 4) % size_t(width));
        y += alpha * double((i / 4) / size_t(width));
    }
    return sum > 0. ? AlphaCentre{x / sum, y / sum} : AlphaCentre{};
}

std::string SquareDocument(const std::string& body)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\" viewBox=\"0 0 20 20\">" + body +
           "</svg>";
}

struct OwnRasterSwitch
{
    explicit OwnRasterSwitch(BOOL bUse) { CZUVISVGImage::UseOwnRaster(bUse); }
    ~OwnRasterSwitch() { CZUVISVGImage::UseOwnRaster(TRUE); }
};
}  // namespace

class SvgOwnRaster : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::CoInitialize(nullptr);
        m_manager.reset(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGdiPlus, FALSE));
        if (m_manager == nullptr || !m_manager->IsValid())
            GTEST_SKIP() << "no GDI+ back-end";
    }
    void TearDown() override
    {
        m_manager.reset();
        ::CoUninitialize();
    }

    // The document rendered transparent at the size, by the own rasteriser or by GDI+ alone, or
    // by another manager.
    std::vector<BYTE> Render(const std::string& text, int side, BOOL bOwnRaster, CZUVIGraphicsManager* pOther = nullptr)
    {
        const OwnRasterSwitch use(bOwnRaster);
        CZUVISVGImage image;
        image.SetGraphicsManager(pOther != nullptr ? pOther : m_manager.get());
        EXPECT_TRUE(image.LoadFromString(reinterpret_cast<const BYTE*>(text.data()), UINT(text.size())));
        const SIZE size{side, side};
        return BytesOf(image.ExportToBitmap(size), size);
    }

    std::unique_ptr<CZUVIGraphicsManager> m_manager;
};

TEST_F(SvgOwnRaster, DrawsWhatGdiPlusDrawsWithinTheSmoothedEdges)
{
    const struct
    {
        const char* name;
        std::string body;
    } cases[] = {
        {"non-zero star", "<path d='M10 1 L15 19 L1 7 L19 7 L5 19 Z' fill='#3060C0'/>"},
        {"even-odd star", "<path d='M10 1 L15 19 L1 7 L19 7 L5 19 Z' fill='#3060C0' fill-rule='evenodd'/>"},
        {"mitred and bevelled joins",
         "<polyline points='3,16 10,4 17,16' fill='none' stroke='#C03020' stroke-width='3'/>"
         "<polyline points='3,19 10,12 17,19' fill='none' stroke='#20A040' stroke-width='2' stroke-linejoin='bevel'/>"},
        {"round joins and caps",
         "<path d='M3 4 L17 4 L10 16' fill='none' stroke='#202020' stroke-width='3' stroke-linejoin='round' "
         "stroke-linecap='round'/>"},
        {"square caps",
         "<line x1='4' y1='10' x2='16' y2='10' stroke='#8020A0' stroke-width='4' stroke-linecap='square'/>"},
        {"circle outline", "<circle cx='10' cy='10' r='7' fill='#F0C020' stroke='#604000' stroke-width='2'/>"},
        {"linear gradient",
         "<defs><linearGradient id='g'><stop offset='0' stop-color='#FF0000'/><stop offset='1' stop-color='#0000FF'/>"
         "</linearGradient></defs><rect x='2' y='2' width='16' height='16' rx='3' fill='url(#g)'/>"},
        {"radial gradient",
         "<defs><radialGradient id='g'><stop offset='0' stop-color='#FFFFFF'/><stop offset='1' stop-color='#008000'/>"
         "</radialGradient></defs><circle cx='10' cy='10' r='8' fill='url(#g)'/>"},
        // A clip does not smooth what it cuts: the circle's own edge shows the path was taken.
        {"clip path", "<defs><clipPath id='c'><rect x='3' y='1' width='9' height='18'/></clipPath></defs>"
                      "<circle cx='10' cy='10' r='7' fill='#0080FF' clip-path='url(#c)'/>"},
        {"opacities", "<rect x='2' y='2' width='12' height='12' fill='#FF0000' fill-opacity='.5'/>"
                      "<g opacity='.6'><rect x='6' y='6' width='12' height='12' fill='#0000FF'/>"
                      "<rect x='9' y='9' width='6' height='6' fill='#00FF00'/></g>"},
        {"dashes round a corner",
         "<polyline points='3,3 17,3 17,17' fill='none' stroke='#000080' stroke-width='2' stroke-dasharray='3 2' "
         "stroke-dashoffset='1'/><rect x='4.5' y='8.5' width='9' height='7' fill='none' stroke='#000000' "
         "stroke-dasharray='2 1'/>"},
        {"nested document and transforms",
         "<svg x='2' y='2' width='16' height='16' viewBox='0 0 8 8'><rect x='-2' y='1' width='12' height='6' "
         "fill='#A0A000' transform='rotate(20 4 4)'/></svg>"},
    };
    for (const auto& c : cases)
    {
        for (const int side : {16, 32})
        {
            const std::string text = SquareDocument(c.body);
            const std::vector<BYTE> own = Render(text, side, TRUE);
            const std::vector<BYTE> gdiPlus = Render(text, side, FALSE);
            ASSERT_FALSE(own.empty()) << c.name;
            ASSERT_EQ(own.size(), gdiPlus.size()) << c.name;
            // Wine's GDI+ does not smooth, and its fills take a pixel where its corner is inside:
            // edges differ, by half a pixel at most, the rest not.
            // Wine's GDI+ draws no partial alpha: a render that has some is the rasteriser's.
            EXPECT_TRUE(HasPartialAlpha(own) && own != gdiPlus) << c.name << " at " << side << " fell back";
            const ByteDifference difference = CompareBytes(own, gdiPlus);
            EXPECT_LT(difference.mean, 24.) << c.name << " at " << side;
            EXPECT_LT(difference.nOverSixteen, side * side / 2) << c.name << " at " << side;
            const AlphaCentre ownCentre = AlphaCentreOf(own, side);
            const AlphaCentre gdiPlusCentre = AlphaCentreOf(gdiPlus, side);
            EXPECT_NEAR(ownCentre.x, gdiPlusCentre.x, 1.5) << c.name << " at " << side;
            EXPECT_NEAR(ownCentre.y, gdiPlusCentre.y, 1.5) << c.name << " at " << side;
        }
    }
}

// A pixel is covered from its left and top edges to its right and bottom ones, its centre half a
// unit in, as GDI+ lays pixels out in the mode the manager draws in (Direct2D's fills under Wine
// do so too): shapes stay where the document puts them.
TEST_F(SvgOwnRaster, PlacesShapesWherePixelCentresLie)
{
    std::unique_ptr<CZUVIGraphicsManager> pD2D(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kD2D, FALSE));
    const struct
    {
        const char* name;
        std::string body;
        double x, y;
        bool bFill;
    } cases[] = {
        {"circle", "<circle cx='10' cy='10' r='6' fill='#000000'/>", 10., 10., true},
        {"turned square", "<rect x='3' y='5' width='8' height='8' fill='#000000' transform='rotate(30 7 9)'/>", 7., 9.,
         true},
        {"ring of an outline", "<circle cx='11' cy='8' r='5' fill='none' stroke='#000000' stroke-width='2'/>", 11., 8.,
         false},
    };
    for (const auto& c : cases)
    {
        const std::string text = SquareDocument(c.body);
        const int side = 32;
        const AlphaCentre own = AlphaCentreOf(Render(text, side, TRUE), side);
        // Pixel i holds the centre i + .5: the shape's centre in pixels, less half a pixel.
        EXPECT_NEAR(own.x, c.x * side / 20. - .5, .02) << c.name;
        EXPECT_NEAR(own.y, c.y * side / 20. - .5, .02) << c.name;
        // Direct2D's outlines under Wine are not a reference: their ends and joins are its own.
        if (c.bFill && pD2D != nullptr && pD2D->IsValid())
        {
            const AlphaCentre d2d = AlphaCentreOf(Render(text, side, FALSE, pD2D.get()), side);
            EXPECT_NEAR(own.x, d2d.x, .1) << c.name;
            EXPECT_NEAR(own.y, d2d.y, .1) << c.name;
        }
    }
}

// Edges are smoothed (the path was taken) and colours stay premultiplied.
TEST_F(SvgOwnRaster, SmoothsEdgesInPremultipliedColours)
{
    const std::vector<BYTE> own = Render(SquareDocument("<circle cx='10' cy='10' r='7' fill='#FF8000'/>"), 16, TRUE);
    ASSERT_FALSE(own.empty());
    int nPartial = 0;
    for (size_t i = 0; i < own.size(); i += 4)
    {
        const int alpha = own[i + 3];
        nPartial += alpha > 0 && alpha < 255 ? 1 : 0;
        EXPECT_LE(own[i + 2], alpha);
        EXPECT_NEAR(own[i + 1], alpha * 128 / 255, 1);
        EXPECT_EQ(own[i], 0);
    }
    EXPECT_GT(nPartial, 16);
    // The centre is solid.
    EXPECT_EQ(own[(8 * 16 + 8) * 4 + 3], 255);
    EXPECT_EQ(own[(8 * 16 + 8) * 4 + 2], 255);
}

// Text and masks are not drawn by the rasteriser, and a render larger than it draws is GDI+'s:
// those come out byte for byte as GDI+ alone draws them.
TEST_F(SvgOwnRaster, RendersItCannotOrDoesNotTakeAreGdiPlusAlone)
{
    const struct
    {
        const char* name;
        std::string body;
        int side;
    } cases[] = {
        {"mask",
         "<defs><mask id='m'><rect width='10' height='20' fill='#FFFFFF'/></mask></defs>"
         "<circle cx='10' cy='10' r='7' fill='#FF8000' mask='url(#m)'/>",
         16},
        {"text", "<rect width='20' height='20' fill='#C0C0FF'/><text x='2' y='15' font-size='12'>Ab</text>", 16},
        {"large circle", "<circle cx='10' cy='10' r='7' fill='#FF8000' stroke='#000000'/>", 65},
        // GDI+ clips to the union of the shapes' regions.
        {"clip of overlapping shapes",
         "<defs><clipPath id='c'><circle cx='7' cy='10' r='5'/><circle cx='13' cy='10' r='5'/></clipPath></defs>"
         "<rect width='20' height='20' fill='#0080FF' clip-path='url(#c)'/>",
         16},
    };
    for (const auto& c : cases)
    {
        const std::string text = SquareDocument(c.body);
        const std::vector<BYTE> own = Render(text, c.side, TRUE);
        ASSERT_FALSE(own.empty()) << c.name;
        EXPECT_EQ(own, Render(text, c.side, FALSE)) << c.name;
    }
}

// Inputs at the edges of what numbers hold: each render either falls back (byte for byte what GDI+
// alone draws) or is drawn within the smoothed edges; none crashes or leaves a ring open.
TEST_F(SvgOwnRaster, DegenerateInputsFallBackOrDrawWithinTheSmoothedEdges)
{
    const struct
    {
        const char* name;
        std::string body;
    } cases[] = {
        {"slope past doubles", "<path d='M-1e308 0 L1e308 1e-320 L10 15 Z' fill='#000000'/>"},
        {"huge coordinates", "<rect x='-1e300' y='4' width='2e300' height='8' fill='#000000'/>"},
        {"overflowing transform", "<rect x='1e300' y='1e300' width='5' height='5' transform='scale(1e10)'/>"},
        {"far but finite edge", "<path d='M-1e12 3 L1e12 5 L10 17 Z' fill='#008000'/>"},
        {"subnormal coordinates", "<path d='M1e-320 2 L1e-310 18 L15 1e-315 Z' fill='#800000'/>"},
        {"empty path", "<path d='' fill='#000000'/><rect x='4' y='4' width='8' height='8' fill='#0000FF'/>"},
        {"zero-size rectangle", "<rect x='5' y='5' width='0' height='0' fill='#000000' stroke='#000000'/>"},
        {"huge stroke width", "<circle cx='10' cy='10' r='5' fill='none' stroke='#000000' stroke-width='1e15' "
                              "stroke-linejoin='round' stroke-linecap='round'/>"},
        {"zero-length line with round caps",
         "<line x1='10' y1='10' x2='10' y2='10' stroke='#000000' stroke-width='6' stroke-linecap='round'/>"},
        {"repeated point with square caps",
         "<path d='M5 5 L5 5' stroke='#000000' stroke-width='6' stroke-linecap='square'/>"},
        {"dotted line", "<line x1='2' y1='10' x2='18' y2='10' stroke='#000000' stroke-width='3' "
                        "stroke-dasharray='0 4' stroke-linecap='round'/>"},
        {"zero-length first dash", "<line x1='2' y1='10' x2='18' y2='10' stroke='#000000' stroke-width='3' "
                                   "stroke-dasharray='0 3 5 3' stroke-linecap='square'/>"},
        {"dashes past the limit over figures",
         "<path d='M1 5 L19 5 M1 10 L19 10 M1 15 L19 15' stroke='#000000' stroke-dasharray='.005 .005'/>"},
        {"clip of two shapes", "<defs><clipPath id='c'><rect x='2' y='2' width='8' height='8'/>"
                               "<rect x='6' y='6' width='10' height='10'/></clipPath></defs>"
                               "<rect width='20' height='20' fill='#0080FF' clip-path='url(#c)'/>"},
    };
    for (const auto& c : cases)
    {
        const std::string text = SquareDocument(c.body);
        const std::vector<BYTE> own = Render(text, 16, TRUE);
        const std::vector<BYTE> gdiPlus = Render(text, 16, FALSE);
        ASSERT_FALSE(own.empty()) << c.name;
        ASSERT_EQ(own.size(), gdiPlus.size()) << c.name;
        if (own == gdiPlus)
            continue;
        const ByteDifference difference = CompareBytes(own, gdiPlus);
        EXPECT_LT(difference.mean, 24.) << c.name;
        EXPECT_LT(difference.nOverSixteen, 16 * 16 / 4) << c.name;
    }
}

// The largest render the rasteriser takes is its own.
TEST_F(SvgOwnRaster, TakesARenderOfItsLargestSide)
{
    const std::string text = SquareDocument("<circle cx='10' cy='10' r='7' fill='#FF8000'/>");
    const std::vector<BYTE> own = Render(text, 64, TRUE);
    EXPECT_TRUE(HasPartialAlpha(own));
    EXPECT_NE(own, Render(text, 64, FALSE));
}

// A stroke of no length is a dot GDI+ draws with its caps: such a stroke is GDI+'s.
TEST_F(SvgOwnRaster, DrawsDotsAsGdiPlusDoes)
{
    const char* const bodies[] = {
        "<line x1='10' y1='10' x2='10' y2='10' stroke='#000000' stroke-width='6' stroke-linecap='round'/>",
        "<path d='M5 5 L5 5' stroke='#000000' stroke-width='6' stroke-linecap='square'/>",
        "<line x1='2' y1='10' x2='18' y2='10' stroke='#000000' stroke-width='3' stroke-dasharray='0 4' "
        "stroke-linecap='round'/>",
        "<line x1='2' y1='10' x2='18' y2='10' stroke='#000000' stroke-width='3' stroke-dasharray='0 3 5 3' "
        "stroke-linecap='square'/>",
    };
    for (const char* body : bodies)
    {
        const std::string text = SquareDocument(body);
        EXPECT_EQ(Render(text, 16, TRUE), Render(text, 16, FALSE)) << body;
    }
}

// A clip takes whole pixels, as GDI+'s regions do: a shape clipped to its own outline keeps its
// smoothed edge where the clip holds the pixel and loses the pixel where it does not, and keeps
// about as many pixels as GDI+ draws.
TEST_F(SvgOwnRaster, ClipsToWholePixels)
{
    const std::string shape = "<circle cx='10' cy='10' r='6.3' fill='#000000'";
    const std::string clipped = SquareDocument("<defs><clipPath id='c'><circle cx='10' cy='10' r='6.3'/></clipPath>"
                                               "</defs>" +
                                               shape + " clip-path='url(#c)'/>");
    const std::vector<BYTE> own = Render(clipped, 16, TRUE);
    const std::vector<BYTE> whole = Render(SquareDocument(shape + "/>"), 16, TRUE);
    const std::vector<BYTE> gdiPlus = Render(clipped, 16, FALSE);
    ASSERT_EQ(own.size(), whole.size());
    ASSERT_EQ(own.size(), gdiPlus.size());
    int nOwn = 0, nGdiPlus = 0;
    for (size_t i = 3; i < own.size(); i += 4)
    {
        EXPECT_TRUE(own[i] == 0 || own[i] == whole[i]) << "pixel " << i / 4;
        nOwn += own[i] > 0 ? 1 : 0;
        nGdiPlus += gdiPlus[i] > 0 ? 1 : 0;
    }
    EXPECT_NEAR(nOwn, nGdiPlus, 8);
}

// Renders keep their lists of points for the next, whichever thread draws it: what a busy render
// leaves behind never shows in a later one, nor does a thread that rendered fail as it ends.
TEST_F(SvgOwnRaster, DrawsOnAnotherThreadAsOnThisOneAfterOtherRenders)
{
    const std::string busy = SquareDocument(
        "<path d='M2 2 h16 v16 h-16 z M5 5 h10 v10 h-10 z' fill='#208040' fill-rule='evenodd' stroke='#000080' "
        "stroke-width='2' stroke-dasharray='3 1'/><circle cx='10' cy='10' r='3' fill='none' stroke='#FF0000'/>");
    const std::string plain = SquareDocument("<rect x='3' y='4' width='9' height='7' fill='#FF8000' stroke='#000000'/>"
                                             "<ellipse cx='14' cy='14' rx='4' ry='2' fill='#0000FF'/>");
    CZUVISVGImage image;
    image.SetGraphicsManager(m_manager.get());
    ASSERT_TRUE(image.LoadFromString(reinterpret_cast<const BYTE*>(plain.data()), UINT(plain.size())));
    const SIZE size{20, 20};
    std::vector<BYTE> onThread;
    std::thread([&] { onThread = BytesOf(image.ExportToBitmap(size), size); }).join();
    EXPECT_TRUE(HasPartialAlpha(onThread));
    EXPECT_TRUE(HasPartialAlpha(Render(busy, 20, TRUE)));
    EXPECT_EQ(BytesOf(image.ExportToBitmap(size), size), onThread);
    EXPECT_EQ(Render(plain, 20, TRUE), onThread);
}

// The managers' passes draw on surfaces kept for the next render, whichever thread draws it: a
// thread that rendered through them ends without harm, and drew what this thread draws.
TEST_F(SvgOwnRaster, PassesDrawOnAnotherThreadAsOnThisOne)
{
    const std::string text = SquareDocument("<rect x='3' y='4' width='9' height='7' fill='#FF8000' stroke='#000000'/>");
    const OwnRasterSwitch managersAlone(FALSE);
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus})
    {
        const std::unique_ptr<CZUVIGraphicsManager> manager(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
        CZUVISVGImage image;
        image.SetGraphicsManager(manager.get());
        ASSERT_TRUE(image.LoadFromString(reinterpret_cast<const BYTE*>(text.data()), UINT(text.size())));
        std::vector<std::vector<BYTE>> onThread;
        std::thread(
            [&]
            {
                for (const int side : {16, 20})
                    onThread.push_back(BytesOf(image.ExportToBitmap(SIZE{side, side}), SIZE{side, side}));
            })
            .join();
        ASSERT_EQ(onThread.size(), 2u);
        EXPECT_NE(onThread[1], std::vector<BYTE>(onThread[1].size(), 0)) << kind;
        EXPECT_EQ(BytesOf(image.ExportToBitmap(SIZE{16, 16}), SIZE{16, 16}), onThread[0]) << kind;
        EXPECT_EQ(BytesOf(image.ExportToBitmap(SIZE{20, 20}), SIZE{20, 20}), onThread[1]) << kind;
    }
}
