// SVG documents rendered through the graphics factory into bitmaps: pixels sampled in the colour
// and alpha channels (premultiplied), the export sizes and offsets, the cached drawing, the colour
// operations, copies, and documents built to make rendering recurse or grow.
#include "tests/uilib/drawing/DcStateCheck.h"
#include "tests/uilib/drawing/TestDib.h"
#include "tests/uilib/graphics/GraphicsTestResources.h"
#include "tests/uilib/graphics/HostileSvgDocuments.h"
#include "tests/uilib/graphics/TransformRecorder.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/resources/ZUVIImage.h"
#include "uilib/graphics/svg/ZUVISVGDeviceShapes.h"
#include "uilib/graphics/svg/ZUVISVGImage.h"
#include "uilib/graphics/svg/ZUVISVGImageList.h"
#include "uilib/graphics/svg/ZUVISVGShapes.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"
#include "uilib/graphics/resources/ZUVITextFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The pixels of a rendered bitmap, read once; the bitmap is deleted.
struct Pixels
{
    explicit Pixels(HBITMAP bitmap)
    {
        BITMAP description{};
        if (bitmap == nullptr || ::GetObjectW(bitmap, sizeof(description), &description) == 0)
            return;
        width = description.bmWidth;
        height = description.bmHeight;
        bitsPerPixel = description.bmBitsPixel;
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
        data.resize(size_t(width) * size_t(height));
        HDC dc = ::GetDC(nullptr);
        ::GetDIBits(dc, bitmap, 0, UINT(height), data.data(), &info, DIB_RGB_COLORS);
        ::ReleaseDC(nullptr, dc);
        ::DeleteObject(bitmap);
    }
    bool Valid() const { return width > 0; }
    COLORREF Color(int x, int y) const
    {
        const DWORD p = data[size_t(y) * size_t(width) + size_t(x)];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    int Alpha(int x, int y) const { return int(data[size_t(y) * size_t(width) + size_t(x)] >> 24); }

    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    std::vector<DWORD> data;
};

bool ColorNear(COLORREF actual, COLORREF expected, int tolerance = 3)
{
    return std::abs(GetRValue(actual) - GetRValue(expected)) <= tolerance &&
           std::abs(GetGValue(actual) - GetGValue(expected)) <= tolerance &&
           std::abs(GetBValue(actual) - GetBValue(expected)) <= tolerance;
}

// The GDI back-end blends translucent and multi-stop fills only with its transparency switch on.
struct GdiTransparency
{
    GdiTransparency() { CZUVIGraphicsManagerGDI::EnableTransparency(TRUE); }
    ~GdiTransparency() { CZUVIGraphicsManagerGDI::EnableTransparency(FALSE); }
};

bool HasMessage(const CZUVISVGImage& image, const CString& start)
{
    for (int i = 0; i < image.GetMessages().GetSize(); i++)
        if (image.GetMessages()[i].Find(start) == 0)
            return true;
    return false;
}

std::string Document(const std::string& body, int size = 20)
{
    const std::string n = std::to_string(size);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + n + "\" height=\"" + n + "\">" + body + "</svg>";
}
}  // namespace

class SvgRender : public ::testing::Test
{
protected:
    void SetUp() override { ::CoInitialize(nullptr); }
    void TearDown() override { ::CoUninitialize(); }

    BOOL Load(const std::string& text)
    {
        return m_image.LoadFromString(reinterpret_cast<const BYTE*>(text.data()), UINT(text.size()));
    }
    // The document at its own size, transparent.
    Pixels Render(const std::string& text, double scale = 1.)
    {
        EXPECT_TRUE(Load(text));
        return Pixels(m_image.ExportToBitmap(scale));
    }

    CZUVISVGImage m_image;
};

TEST_F(SvgRender, RectanglePaintsInsideAndLeavesTheRestTransparent)
{
    const Pixels pixels = Render(Document("<rect x='5' y='5' width='10' height='10' fill='#FF0000'/>"));
    ASSERT_TRUE(pixels.Valid());
    EXPECT_EQ(pixels.width, 20);
    EXPECT_EQ(pixels.bitsPerPixel, 32);
    EXPECT_TRUE(ColorNear(pixels.Color(10, 10), RGB(255, 0, 0))) << std::hex << pixels.Color(10, 10);
    EXPECT_EQ(pixels.Alpha(10, 10), 255);
    EXPECT_EQ(pixels.Alpha(2, 2), 0);
    EXPECT_EQ(pixels.Color(2, 2), RGB(0, 0, 0));
}

// Each shape and path command paints its inside and not what lies outside (GDI, no transforms).
TEST_F(SvgRender, ShapesAndEveryPathCommandPaintTheirArea)
{
    const struct
    {
        const char* body;
        POINT inside;
        POINT outside;
    } cases[] = {
        {"<circle cx='10' cy='10' r='6' fill='red'/>", {10, 10}, {2, 2}},
        {"<ellipse cx='10' cy='10' rx='8' ry='3' fill='red'/>", {16, 10}, {10, 15}},
        {"<rect x='2' y='2' width='16' height='16' rx='5' fill='red'/>", {10, 10}, {2, 2}},
        {"<polygon points='2,2 18,2 18,18' fill='red'/>", {15, 5}, {5, 15}},
        {"<line x1='2' y1='10' x2='18' y2='10' stroke='red' stroke-width='3'/>", {10, 10}, {10, 4}},
        {"<path d='M2 2 L18 2 L18 18 Z' fill='red'/>", {15, 5}, {5, 15}},
        {"<path d='m2 2 l16 0 l0 16 z' fill='red'/>", {15, 5}, {5, 15}},
        {"<path d='M2 2 H18 V18 H2 Z' fill='red'/>", {10, 10}, {1, 19}},
        {"<path d='M2 2 h16 v16 h-16 z' fill='red'/>", {10, 10}, {1, 19}},
        {"<path d='M2 18 C2 2 18 2 18 18 Z' fill='red'/>", {10, 12}, {2, 3}},
        {"<path d='M2 18 c0 -16 16 -16 16 0 z' fill='red'/>", {10, 12}, {2, 3}},
        {"<path d='M2 18 C2 10 6 2 10 2 S18 10 18 18 Z' fill='red'/>", {10, 10}, {2, 3}},
        {"<path d='M2 18 c0 -8 4 -16 8 -16 s8 8 8 16 z' fill='red'/>", {10, 10}, {2, 3}},
        {"<path d='M2 18 Q10 -6 18 18 Z' fill='red'/>", {10, 12}, {2, 3}},
        {"<path d='M2 18 q8 -24 16 0 z' fill='red'/>", {10, 12}, {2, 3}},
        {"<path d='M2 10 Q6 2 10 10 T18 10 Z' fill='red'/>", {6, 8}, {14, 4}},
        {"<path d='M2 10 q4 -8 8 0 t8 0 z' fill='red'/>", {6, 8}, {14, 4}},
        {"<path d='M2 10 A8 8 0 0 1 18 10 Z' fill='red'/>", {10, 6}, {10, 15}},
        {"<path d='M2 10 a8 8 0 0 1 16 0 z' fill='red'/>", {10, 6}, {10, 15}},
    };
    for (const auto& c : cases)
    {
        const Pixels pixels = Render(Document(c.body));
        ASSERT_TRUE(pixels.Valid()) << c.body;
        EXPECT_TRUE(ColorNear(pixels.Color(c.inside.x, c.inside.y), RGB(255, 0, 0), 40)) << c.body;
        EXPECT_GT(pixels.Alpha(c.inside.x, c.inside.y), 200) << c.body;
        EXPECT_EQ(pixels.Alpha(c.outside.x, c.outside.y), 0) << c.body;
    }
}

// What paints an element: its own value, style, CSS rule, the inherited value, the current colour,
// the default black, or nothing.
TEST_F(SvgRender, PaintsComeFromStylesClassesInheritanceAndDefaults)
{
    const struct
    {
        const char* body;
        COLORREF color;
        int alpha;
    } cases[] = {
        {"<rect width='20' height='20'/>", RGB(0, 0, 0), 255},
        {"<rect width='20' height='20' fill='none'/>", RGB(0, 0, 0), 0},
        {"<rect width='20' height='20' style='fill:#0000FF'/>", RGB(0, 0, 255), 255},
        {"<style>.a{fill:#00FF00}</style><rect class='a' width='20' height='20'/>", RGB(0, 255, 0), 255},
        {"<style>rect{fill:#0000FF}</style><rect width='20' height='20'/>", RGB(0, 0, 255), 255},
        {"<style>/* .a{fill:#FF0000} */ .a{fill:/* red */#00FF00}</style><rect class='a' width='20' height='20'/>",
         RGB(0, 255, 0), 255},
        {"<g fill='#0000FF'><g><rect width='20' height='20'/></g></g>", RGB(0, 0, 255), 255},
        {"<g color='#FF0000'><rect width='20' height='20' fill='currentColor'/></g>", RGB(255, 0, 0), 255},
        {"<g fill='none'><rect width='20' height='20'/></g>", RGB(0, 0, 0), 0},
    };
    for (const auto& c : cases)
    {
        const Pixels pixels = Render(Document(c.body));
        ASSERT_TRUE(pixels.Valid()) << c.body;
        EXPECT_TRUE(ColorNear(pixels.Color(10, 10), c.color)) << c.body << " " << std::hex << pixels.Color(10, 10);
        EXPECT_EQ(pixels.Alpha(10, 10), c.alpha) << c.body;
    }
}

// The alpha pass paints each element white at its own effective opacity; colours are premultiplied.
// Every back-end draws a group's opacity as one layer over its children, as SVG has it.
TEST_F(SvgRender, OpacitiesGiveAlphaAndPremultipliedColours)
{
    const GdiTransparency transparency;
    const struct
    {
        const char* body;
        int alpha;
    } cases[] = {
        {"<rect width='20' height='20' fill='#FF0000' fill-opacity='0.5'/>", 128},
        {"<rect width='20' height='20' fill='#FF0000' opacity='0.5'/>", 128},
        {"<rect width='20' height='20' fill='rgba(255,0,0,0.5)'/>", 128},
        {"<g opacity='0.5'><rect width='20' height='20' fill='#FF0000' fill-opacity='0.5'/></g>", 64},
        {"<g opacity='0.5' fill-opacity='0.5'><rect width='20' height='20' fill='#FF0000'/></g>", 64},
    };
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus, CZUVIGraphicsManager::kD2D})
    {
        const std::unique_ptr<CZUVIGraphicsManager> manager(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
        if (manager == nullptr || !manager->IsValid())
            continue;
        m_image.SetGraphicsManager(manager.get());
        for (const auto& c : cases)
        {
            const int alpha = c.alpha;
            const Pixels pixels = Render(Document(c.body));
            ASSERT_TRUE(pixels.Valid()) << c.body;
            EXPECT_NEAR(pixels.Alpha(10, 10), alpha, 3) << kind << " " << c.body;
            EXPECT_NEAR(GetRValue(pixels.Color(10, 10)), alpha, 3) << kind << " " << c.body;
            EXPECT_EQ(GetGValue(pixels.Color(10, 10)), 0) << kind << " " << c.body;
        }
        m_image.SetGraphicsManager(nullptr);
    }
}

TEST_F(SvgRender, GradientsRunBetweenTheirStops)
{
    const GdiTransparency transparency;
    // The first stop's colour lies where the gradient starts, whichever way its points run.
    struct Direction
    {
        const char* attributes;
        COLORREF left;
        COLORREF right;
    };
    for (const Direction& direction :
         {Direction{"", RGB(255, 0, 0), RGB(0, 0, 255)}, Direction{" x1='1' x2='0'", RGB(0, 0, 255), RGB(255, 0, 0)}})
    {
        SCOPED_TRACE(direction.attributes);
        const Pixels linear = Render(Document(std::string("<defs><linearGradient id='g'") + direction.attributes +
                                              "><stop offset='0' stop-color='#FF0000'/>"
                                              "<stop offset='1' stop-color='#0000FF'/></linearGradient></defs>"
                                              "<rect width='20' height='20' fill='url(#g)'/>"));
        ASSERT_TRUE(linear.Valid());
        EXPECT_TRUE(ColorNear(linear.Color(0, 10), direction.left, 30)) << std::hex << linear.Color(0, 10);
        EXPECT_TRUE(ColorNear(linear.Color(19, 10), direction.right, 30)) << std::hex << linear.Color(19, 10);
        EXPECT_EQ(linear.Alpha(10, 10), 255);
    }

    const Pixels radial = Render(Document("<defs><radialGradient id='g'><stop offset='0' stop-color='#FFFFFF'/>"
                                          "<stop offset='1' stop-color='#000000'/></radialGradient></defs>"
                                          "<rect width='20' height='20' fill='url(#g)'/>"));
    ASSERT_TRUE(radial.Valid());
    EXPECT_GT(GetGValue(radial.Color(10, 10)), GetGValue(radial.Color(10, 1)) + 100);
    EXPECT_EQ(radial.Alpha(10, 1), 255);
}

// A "use" draws its copy of a definition, which itself is not drawn, in the use's paint.
TEST_F(SvgRender, UseDrawsACopyOfItsDefinition)
{
    const Pixels pixels =
        Render(Document("<defs><rect id='r' width='10' height='20'/></defs>"
                        "<use xlink:href='#r' fill='#0000FF' xmlns:xlink='http://www.w3.org/1999/xlink'/>"));
    ASSERT_TRUE(pixels.Valid());
    EXPECT_TRUE(ColorNear(pixels.Color(5, 10), RGB(0, 0, 255)));
    EXPECT_EQ(pixels.Alpha(15, 10), 0);
}

TEST_F(SvgRender, ExportsTheDocumentSizeOrReportsItsLack)
{
    ASSERT_TRUE(Load("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 12'><rect width='4' height='4'/></svg>"));
    EXPECT_EQ(m_image.GetDocumentSize(), CZUVISize(24., 12.));
    const Pixels scaled = Pixels(m_image.ExportToBitmap(2.));
    EXPECT_EQ(scaled.width, 48);
    EXPECT_EQ(scaled.height, 24);
    const Pixels sized = Pixels(m_image.ExportToBitmap(SIZE{30, 10}, RGB(0, 255, 0), FALSE));
    EXPECT_EQ(sized.width, 30);
    EXPECT_EQ(sized.bitsPerPixel, 24);
    EXPECT_TRUE(ColorNear(sized.Color(20, 8), RGB(0, 255, 0)));

    ASSERT_TRUE(Load("<svg xmlns='http://www.w3.org/2000/svg'><rect width='4' height='4'/></svg>"));
    EXPECT_EQ(m_image.ExportToBitmap(SIZE{16, 16}), nullptr);
    EXPECT_EQ(m_image.ExportToBitmap(1.), nullptr);
    EXPECT_TRUE(HasMessage(m_image, L"CZUVISVGImage::ExportToBitmap: SVG size is not specified."));
}

// The picture is drawn premultiplied; an icon holds straight colours beside its alpha.
TEST_F(SvgRender, IconsCarryTheirAlphaAndStraightColours)
{
    const auto iconOf = [this](const char* body)
    {
        EXPECT_TRUE(Load(Document(body)));
        const HICON icon = m_image.ExtractIcon(SIZE{20, 20});
        ICONINFO info{};
        if (icon == nullptr || !::GetIconInfo(icon, &info))
            return Pixels(nullptr);
        ::DeleteObject(info.hbmMask);
        ::DestroyIcon(icon);
        return Pixels(info.hbmColor);
    };
    const Pixels solid = iconOf("<rect x='4' y='4' width='12' height='12' fill='#FF0000'/>");
    ASSERT_TRUE(solid.Valid());
    EXPECT_EQ(solid.width, 20);
    EXPECT_EQ(solid.Alpha(10, 10), 255);
    EXPECT_EQ(solid.Alpha(1, 1), 0);

    const Pixels half = iconOf("<rect width='20' height='20' fill='#FF8000' fill-opacity='0.5'/>");
    ASSERT_TRUE(half.Valid());
    EXPECT_NEAR(half.Alpha(10, 10), 128, 2);
    EXPECT_NEAR(GetRValue(half.Color(10, 10)), 255, 2);
    EXPECT_NEAR(GetGValue(half.Color(10, 10)), 128, 3);
}

// Each colour operation changes the paints; an unset fill is drawn black first where the change
// must see that black.
TEST_F(SvgRender, ColourOperationsChangeThePaints)
{
    const struct
    {
        const char* name;
        const char* body;
        void (*operation)(CZUVISVGImage&);
        COLORREF expected;
    } cases[] = {
        {"invert", "<rect width='20' height='20' fill='#FF0000'/>", [](CZUVISVGImage& i) { i.InvertColors(); },
         RGB(0, 255, 255)},
        {"invert unset", "<rect width='20' height='20'/>", [](CZUVISVGImage& i) { i.InvertColors(); },
         RGB(255, 255, 255)},
        {"replace", "<rect width='20' height='20' fill='#FF0000'/>",
         [](CZUVISVGImage& i) { i.ReplaceColor(RGB(255, 0, 0), RGB(0, 0, 255)); }, RGB(0, 0, 255)},
        {"replace unset", "<rect width='20' height='20'/>",
         [](CZUVISVGImage& i) { i.ReplaceColor(RGB(0, 0, 0), RGB(0, 255, 0)); }, RGB(0, 255, 0)},
        {"gray", "<rect width='20' height='20' fill='#FF0000'/>", [](CZUVISVGImage& i) { i.GrayImage(1.); },
         RGB(76, 76, 76)},
        {"lighter", "<rect width='20' height='20' fill='#800000'/>", [](CZUVISVGImage& i) { i.AdjustLightness(1.5); },
         RGB(191, 0, 0)},
        {"inherited invert", "<g fill='#FF0000'><rect width='20' height='20'/></g>",
         [](CZUVISVGImage& i) { i.InvertColors(); }, RGB(0, 255, 255)},
        {"gradient stops",
         "<defs><linearGradient id='g'><stop offset='0' stop-color='#FF0000'/>"
         "<stop offset='1' stop-color='#FF0000'/></linearGradient></defs>"
         "<rect width='20' height='20' fill='url(#g)'/>",
         [](CZUVISVGImage& i) { i.InvertColors(); }, RGB(0, 255, 255)},
    };
    const GdiTransparency transparency;
    for (const auto& c : cases)
    {
        ASSERT_TRUE(Load(Document(c.body))) << c.name;
        c.operation(m_image);
        const Pixels pixels(m_image.ExportToBitmap(1.));
        ASSERT_TRUE(pixels.Valid()) << c.name;
        EXPECT_TRUE(ColorNear(pixels.Color(10, 10), c.expected, 12))
            << c.name << " " << std::hex << pixels.Color(10, 10);
        EXPECT_EQ(pixels.Alpha(10, 10), 255) << c.name;
    }
}

// A stroke in the current colour with no "color" anywhere is drawn black, so a colour change made
// before the first render acts on that black, as one made after it does.
TEST_F(SvgRender, ColourOperationsBeforeTheFirstRenderChangeAnUnsetCurrentColour)
{
    const std::string icon = "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20' stroke='currentColor' "
                             "fill='none'><rect x='4' y='4' width='12' height='12' stroke-width='4'/></svg>";
    const struct
    {
        const char* name;
        void (*operation)(CZUVISVGImage&);
    } cases[] = {
        {"monochrome", [](CZUVISVGImage& i) { i.MakeMonochrome(); }},
        {"invert", [](CZUVISVGImage& i) { i.InvertColors(); }},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(Load(icon)) << c.name;
        c.operation(m_image);
        const Pixels overNothing(m_image.ExportToBitmap(1.));
        ASSERT_TRUE(overNothing.Valid()) << c.name;
        EXPECT_TRUE(ColorNear(overNothing.Color(4, 10), RGB(255, 255, 255)))
            << c.name << " " << std::hex << overNothing.Color(4, 10);
        EXPECT_EQ(overNothing.Alpha(4, 10), 255) << c.name;
        const Pixels overBlack(m_image.ExportToBitmap(1., RGB(0, 0, 0)));
        ASSERT_TRUE(overBlack.Valid()) << c.name;
        EXPECT_TRUE(ColorNear(overBlack.Color(4, 10), RGB(255, 255, 255)))
            << c.name << " " << std::hex << overBlack.Color(4, 10);
    }
}

// The white silhouette: dark paints become opaque white and empty pixels nearly transparent.
TEST_F(SvgRender, MonochromeMakesAWhiteSilhouette)
{
    ASSERT_TRUE(Load(Document("<rect x='5' y='5' width='10' height='10'/>")));
    const Pixels before(m_image.ExportToBitmap(1.));
    EXPECT_EQ(before.Alpha(10, 10), 255);
    EXPECT_EQ(before.Color(10, 10), RGB(0, 0, 0));
    m_image.MakeWhiteSilhouette();
    const Pixels after(m_image.ExportToBitmap(1.));
    EXPECT_EQ(after.Color(10, 10), RGB(255, 255, 255));
    EXPECT_EQ(after.Alpha(10, 10), 255);
    EXPECT_EQ(after.Alpha(1, 1), 1);
}

// A copy draws the same picture and changes apart from its source.
TEST_F(SvgRender, CopiesAreIndependentDocuments)
{
    ASSERT_TRUE(Load(Document("<g fill='#FF0000'><rect id='r' width='10' height='20'/></g>")));
    CZUVISVGImage copy(m_image);
    EXPECT_EQ(copy.GetDocumentSize(), m_image.GetDocumentSize());
    copy.InvertColors();
    const Pixels original(m_image.ExportToBitmap(1.));
    const Pixels changed(copy.ExportToBitmap(1.));
    EXPECT_TRUE(ColorNear(original.Color(5, 5), RGB(255, 0, 0)));
    EXPECT_TRUE(ColorNear(changed.Color(5, 5), RGB(0, 255, 255)));
    EXPECT_EQ(changed.Alpha(15, 5), 0);
}

// The cached pictures are made once per size: a change that bypasses the image does not show until
// the size changes; the grey picture is grey.
TEST_F(SvgRender, CachedDrawingRendersOncePerSize)
{
    ASSERT_TRUE(Load(Document("<rect width='20' height='20' fill='#FF0000'/>")));
    void* pBits = nullptr;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 40, -20, 1, 32, BI_RGB};
    HBITMAP target = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    HGDIOBJ previous = ::SelectObject(dc.GetSafeHdc(), target);
    m_image.DrawCached(&dc, CRect(0, 0, 20, 20), FALSE, 255, TRUE);
    static_cast<CZUVISVGRect*>(m_image.GetDocument().GetChild(0))->m_brFill.SetColor(CZUVIColor(RGB(0, 0, 255)));
    m_image.DrawCached(&dc, CRect(20, 0, 40, 20), TRUE, 255, TRUE);
    ::SelectObject(dc.GetSafeHdc(), previous);
    const Pixels pixels(target);
    EXPECT_TRUE(ColorNear(pixels.Color(10, 10), RGB(255, 0, 0))) << std::hex << pixels.Color(10, 10);
    const COLORREF grey = pixels.Color(30, 10);
    EXPECT_TRUE(GetRValue(grey) == GetGValue(grey) && GetGValue(grey) == GetBValue(grey)) << std::hex << grey;
    EXPECT_GT(GetRValue(grey), 40);
}

namespace
{
bool RectNear(const CZUVIRect& actual, const CZUVIRect& expected)
{
    return std::abs(actual.left - expected.left) < 1e-6 && std::abs(actual.top - expected.top) < 1e-6 &&
           std::abs(actual.right - expected.right) < 1e-6 && std::abs(actual.bottom - expected.bottom) < 1e-6;
}

std::string Rect(const CZUVIRect& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

}  // namespace

// Draws the document's root into a recorder, as a back-end with transforms would get it.
class SvgTransforms : public SvgRender
{
protected:
    std::vector<TransformRecorder::Call> Fills(const std::string& text)
    {
        EXPECT_TRUE(Load(text));
        m_recorder.Reset();
        m_image.GetDocument().Draw(&m_recorder);
        return m_recorder.Calls("fill rect");
    }

    TransformRecorder m_recorder;
};

// Viewports, transform lists, "use" positions and nested documents place their content.
TEST_F(SvgTransforms, ViewportsTransformsAndUsePlaceTheContent)
{
    const struct
    {
        const char* document;
        CZUVIRect expected;
    } cases[] = {
        // Uniform scaling centres the content, or aligns it as asked; "none" stretches it.
        {"<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16' width='32' height='16'>"
         "<rect width='16' height='16'/></svg>",
         CZUVIRect(8., 0., 24., 16.)},
        {"<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16' width='32' height='16' "
         "preserveAspectRatio='xMaxYMin'><rect width='16' height='16'/></svg>",
         CZUVIRect(16., 0., 32., 16.)},
        {"<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16' width='32' height='16' "
         "preserveAspectRatio='xMinYMid slice'><rect width='16' height='16'/></svg>",
         CZUVIRect(0., -8., 32., 24.)},
        {"<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16' width='32' height='16' "
         "preserveAspectRatio='none'><rect width='16' height='16'/></svg>",
         CZUVIRect(0., 0., 32., 16.)},
        {"<svg xmlns='http://www.w3.org/2000/svg' viewBox='10 10 20 20' width='20' height='20'>"
         "<rect x='10' y='10' width='5' height='5'/></svg>",
         CZUVIRect(0., 0., 5., 5.)},
        {"<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'>"
         "<rect width='4' height='2' transform='translate(10,5) scale(2)'/></svg>",
         CZUVIRect(10., 5., 18., 9.)},
        {"<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'>"
         "<g transform='translate(3)'><rect width='4' height='2' transform='rotate(90)'/></g></svg>",
         CZUVIRect(1., 0., 3., 4.)},
        {"<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'>"
         "<rect x='4' y='4' width='4' height='2' transform='rotate(180, 6, 5)'/></svg>",
         CZUVIRect(4., 4., 8., 6.)},
        {"<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='20' "
         "height='20'><defs><rect id='r' width='2' height='2'/></defs><use xlink:href='#r' x='7' y='3'/></svg>",
         CZUVIRect(7., 3., 9., 5.)},
        {"<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'><svg x='10' y='20' width='8' "
         "height='8' viewBox='0 0 4 4'><rect width='1' height='1'/></svg></svg>",
         CZUVIRect(10., 20., 12., 22.)},
    };
    for (const auto& c : cases)
    {
        const auto fills = Fills(c.document);
        ASSERT_EQ(fills.size(), 1u) << c.document;
        EXPECT_TRUE(RectNear(fills[0].rect, c.expected)) << c.document << " -> " << Rect(fills[0].rect);
    }
}

// A child's clip is set under its transforms, narrowing the clip it is drawn in, and released
// before they are restored; masks clip to their region, then pass their first child's geometry and
// paint.
TEST_F(SvgTransforms, ClipsAndMasksNestInsideTheTransforms)
{
    Fills("<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'><defs>"
          "<clipPath id='c'><rect width='5' height='5'/></clipPath>"
          "<mask id='m'><rect width='5' height='5' fill='#00FF00'/></mask></defs>"
          "<rect width='9' height='9' transform='translate(1)' clip-path='url(#c)' mask='url(#m)'/></svg>");
    const std::vector<std::string> expected = {"push",      "clip 1", "clip 1", "mask", "fill rect",
                                               "end layer", "unclip", "unclip", "pop"};
    EXPECT_EQ(m_recorder.Ops(), expected);
    EXPECT_EQ(m_recorder.Calls("mask")[0].color, RGB(0, 255, 0));
}

// Markers put their reference point on the ends, turned by the line's direction when their
// orientation is automatic, scaled by the stroke width and by their viewBox; mirroring flips
// about the viewBox centre.
TEST_F(SvgTransforms, MarkersAndMirroringPlaceTheirDrawings)
{
    const std::string markers =
        "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'><defs>"
        "<marker id='m' refX='0' refY='0'><rect width='2' height='1'/></marker>"
        "<marker id='a' orient='auto'><rect width='2' height='1'/></marker>"
        "<marker id='v' refX='5' refY='5' viewBox='0 0 10 10' markerWidth='4' markerHeight='4'>"
        "<rect width='10' height='10'/></marker></defs>"
        "<line x1='10' y1='5' x2='30' y2='5' stroke='black' marker-start='url(#m)' marker-end='url(#m)'/>"
        "<line x1='30' y1='15' x2='10' y2='15' stroke='black' marker-start='url(#m)' marker-end='url(#a)'/>"
        "<line x1='2' y1='2' x2='4' y2='2' stroke='black' stroke-width='2' marker-end='url(#v)'/></svg>";
    const auto fills = Fills(markers);
    ASSERT_EQ(fills.size(), 5u);
    EXPECT_TRUE(RectNear(fills[0].rect, CZUVIRect(10., 5., 12., 6.))) << Rect(fills[0].rect);
    EXPECT_TRUE(RectNear(fills[1].rect, CZUVIRect(30., 5., 32., 6.))) << Rect(fills[1].rect);
    // Not turned: the orientation is 0 unless it is automatic.
    EXPECT_TRUE(RectNear(fills[2].rect, CZUVIRect(30., 15., 32., 16.))) << Rect(fills[2].rect);
    // Turned by -180 degrees about the end point.
    EXPECT_TRUE(RectNear(fills[3].rect, CZUVIRect(8., 14., 10., 15.))) << Rect(fills[3].rect);
    // 4 x 4 user units times the stroke width of 2, centred on the end by its reference point.
    EXPECT_TRUE(RectNear(fills[4].rect, CZUVIRect(0., -2., 8., 6.))) << Rect(fills[4].rect);
    // Each marker is cut to its viewport: 3 x 3 by default, else its viewBox.
    const auto clips = m_recorder.Calls("clip 1");
    ASSERT_EQ(clips.size(), 5u);
    EXPECT_TRUE(RectNear(clips[0].rect, CZUVIRect(10., 5., 13., 8.))) << Rect(clips[0].rect);
    EXPECT_TRUE(RectNear(clips[4].rect, fills[4].rect)) << Rect(clips[4].rect);
    EXPECT_EQ(m_recorder.Calls("unclip").size(), 5u);

    const std::string mirrored = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16' width='16' "
                                 "height='16'><rect x='2' width='4' height='4'/></svg>";
    ASSERT_TRUE(Load(mirrored));
    m_image.Mirror();
    m_image.GetDocument().Draw(&m_recorder);
    EXPECT_TRUE(RectNear(m_recorder.Calls("fill rect").back().rect, CZUVIRect(10., 0., 14., 4.)));
    m_image.Mirror();
    m_recorder.Reset();
    m_image.GetDocument().Draw(&m_recorder);
    EXPECT_TRUE(RectNear(m_recorder.Calls("fill rect").back().rect, CZUVIRect(2., 0., 6., 4.)));
    m_image.Mirror();
    ASSERT_TRUE(Load(mirrored));
    EXPECT_EQ(m_image.GetDocument().m_bMirror, 0);
}

// A 16 x 16 document exported into 32 x 16 keeping its aspect is drawn at scale 1, centred.
TEST_F(SvgTransforms, ExportsCentreTheDocumentWhenKeepingItsAspect)
{
    ASSERT_TRUE(Load("<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'><rect width='16' "
                     "height='16'/></svg>"));
    m_image.SetGraphicsManager(&m_recorder);
    const Pixels kept(m_image.ExportToBitmap(SIZE{32, 16}, COLORREF(-1), TRUE));
    EXPECT_EQ(kept.width, 32);
    ASSERT_FALSE(m_recorder.m_bound.empty());
    EXPECT_EQ(m_recorder.m_bound[0], CRect(8, 0, 40, 16));
    EXPECT_TRUE(RectNear(m_recorder.Calls("fill rect")[0].rect, CZUVIRect(0., 0., 16., 16.)));
    m_recorder.Reset();
    const Pixels stretched(m_image.ExportToBitmap(SIZE{32, 16}, COLORREF(-1), FALSE));
    EXPECT_TRUE(RectNear(m_recorder.Calls("fill rect")[0].rect, CZUVIRect(0., 0., 32., 16.)));
    m_image.SetGraphicsManager(nullptr);
}

namespace
{
COLORREF FirstFill(CZUVISVGImage* pImage)
{
    const auto* pGroup = static_cast<CZUVISVGGroup*>(&pImage->GetDocument());
    while (pGroup->GetChildCount() > 0 && pGroup->GetChild(0)->IsKindOf(RUNTIME_CLASS(CZUVISVGGroup)))
        pGroup = static_cast<CZUVISVGGroup*>(pGroup->GetChild(0));
    return pGroup->GetChildCount() > 0 ? COLORREF(pGroup->GetChild(0)->m_brFill.GetColor()) : COLORREF(-1);
}
}  // namespace

// An image sheet is read row by row by the nested documents' positions, which are then cleared.
TEST_F(SvgRender, ImageSheetsAreReadRowByRow)
{
    CZUVISVGImageList list(IDR_TEST_SVG_SHEET, ::GetModuleHandleW(nullptr));
    ASSERT_EQ(list.GetSize(), 3);
    EXPECT_EQ(FirstFill(list[0]), RGB(255, 0, 0));
    EXPECT_EQ(FirstFill(list[1]), RGB(0, 255, 0));
    EXPECT_EQ(FirstFill(list[2]), RGB(0, 0, 255));
    for (INT_PTR i = 0; i < list.GetSize(); i++)
        EXPECT_EQ(list[i]->GetDocument().m_ptPosition, CZUVIPoint());

    const Pixels strip(list.ExportToBitmap(1.));
    EXPECT_EQ(strip.width, 24);
    EXPECT_EQ(strip.height, 8);
    EXPECT_TRUE(ColorNear(strip.Color(4, 4), RGB(255, 0, 0)));
    EXPECT_TRUE(ColorNear(strip.Color(12, 4), RGB(0, 255, 0)));
    EXPECT_TRUE(ColorNear(strip.Color(20, 4), RGB(0, 0, 255)));
    EXPECT_EQ(strip.Alpha(20, 4), 255);
}

// Images of equal places keep the order they were read in, and a sheet added to a list takes its
// rows among the images already there (whose places were cleared).
TEST_F(SvgRender, SheetImagesAreMergedIntoTheListByTheirPlaces)
{
    const auto image = [](const char* x, const char* y, const char* fill)
    {
        return std::string("<svg x='") + x + "' y='" + y + "' width='4' height='4'><rect width='4' height='4' fill='" +
               fill + "'/></svg>";
    };
    const auto load = [](CZUVISVGImageList& list, const std::string& images)
    {
        const std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\">" + images + "</svg>";
        return list.LoadFromString(reinterpret_cast<const BYTE*>(text.data()), UINT(text.size()));
    };
    CZUVISVGImageList list;
    ASSERT_TRUE(load(list, image("10", "0", "#FF0000") + image("0", "5", "#00FF00") + image("0", "0", "#0000FF") +
                               image("10", "0", "#FFFF00")));
    ASSERT_TRUE(load(list, image("0", "1", "#000000") + image("0", "0", "#00FFFF") + image("5", "-1", "#FFFFFF")));
    const COLORREF expected[] = {RGB(255, 255, 255), RGB(0, 0, 255),   RGB(255, 0, 0), RGB(255, 255, 0),
                                 RGB(0, 255, 0),     RGB(0, 255, 255), RGB(0, 0, 0)};
    ASSERT_EQ(list.GetSize(), INT_PTR(std::size(expected)));
    for (INT_PTR i = 0; i < list.GetSize(); i++)
        EXPECT_EQ(FirstFill(list[i]), expected[i]) << "image " << i;
}

// A list resource names documents by id or name; one that is missing keeps its place as a null.
TEST_F(SvgRender, ListResourcesKeepThePlacesOfMissingNames)
{
    CZUVISVGImageList list;
    ASSERT_TRUE(list.Load(IDR_TEST_SVG_LIST));
    ASSERT_EQ(list.GetSize(), 3);
    ASSERT_NE(list[0], nullptr);
    EXPECT_EQ(list[1], nullptr);
    ASSERT_NE(list[2], nullptr);
    EXPECT_EQ(list[0]->GetDocumentSize(), CZUVISize(6., 4.));
    EXPECT_EQ(FirstFill(list[2]), RGB(0, 0, 255));
    EXPECT_EQ(list.ExportToBitmap(1.), nullptr);

    // A single document from a resource is a list of one; a DOCTYPE does not stop it.
    ASSERT_TRUE(list.Load(IDR_TEST_SVG_RED));
    ASSERT_EQ(list.GetSize(), 1);
    const Pixels red(list.ExportToBitmap(2.));
    EXPECT_EQ(red.width, 12);
    EXPECT_TRUE(ColorNear(red.Color(2, 2), RGB(255, 0, 0)));
    EXPECT_FALSE(list.Load(999));
    EXPECT_EQ(list.GetSize(), 0);

    CZUVISVGImage image;
    EXPECT_TRUE(image.LoadFromResource(L"BLUE"));
    EXPECT_FALSE(image.LoadFromResourceID(202));
}

// Each back-end realises an image id through the SVG list before looking for bitmaps, and draws it.
TEST_F(SvgRender, BackEndsRealiseSvgResources)
{
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus, CZUVIGraphicsManager::kD2D})
    {
        std::unique_ptr<CZUVIGraphicsManager> gm(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
        if (gm == nullptr && kind == CZUVIGraphicsManager::kD2D)
            continue;  // no Direct2D rendering on this machine (32-bit Wine without OpenGL)
        ASSERT_NE(gm, nullptr) << kind;
        CZUVIImage sheet(IDR_TEST_SVG_SHEET);
        EXPECT_EQ(gm->GetImageSize(sheet), CZUVISize(24., 8.)) << kind;
        CZUVIImage missing(999);
        EXPECT_EQ(gm->GetImageSize(missing), CZUVISize()) << kind;

        TestDib dib(10, 10);
        dib.Fill(0x00FFFFFF);
        CZUVIImage red(IDR_TEST_SVG_RED);
        gm->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, 10, 10));
        ASSERT_TRUE(gm->BeginDraw()) << kind;
        // Direct2D's DC target hands its whole surface over at the end: start it white.
        gm->Clear(CZUVIColor(RGB(255, 255, 255)));
        gm->DrawImage(red, CZUVIPoint(2., 2.));
        gm->EndDraw();
        EXPECT_EQ(dib.Pixel(4, 3) & 0xFFFFFF, 0xFF0000u) << kind << " inside the 6 x 4 red document";
        EXPECT_EQ(dib.Pixel(9, 9) & 0xFFFFFF, 0xFFFFFFu) << kind << " outside it";
    }
}

TEST_F(SvgRender, FilesLoadOrSayWhyNot)
{
    wchar_t folder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, folder);
    const CString path = CString(folder) + L"svg-render-test.svg";
    const std::string text = Document("<rect width='20' height='20' fill='#00FF00'/>");
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
    file.Write(text.data(), UINT(text.size()));
    file.Close();
    EXPECT_TRUE(m_image.LoadFromFile(path));
    EXPECT_EQ(m_image.GetDocumentSize(), CZUVISize(20., 20.));
    CZUVISVGImageList list;
    EXPECT_TRUE(list.LoadFromFile(path));
    EXPECT_EQ(list.GetSize(), 1);
    ::DeleteFileW(path);

    EXPECT_FALSE(m_image.LoadFromFile(path));
    ASSERT_EQ(m_image.GetMessages().GetSize(), 1);
    EXPECT_EQ(m_image.GetMessages()[0].Find(L"CZUVISVGImage: Cannot open " + path + L" file."), 0);
    EXPECT_FALSE(list.LoadFromFile(path));

    // A sheet that is no document says why.
    const std::string unreadable = "<svg><rect";
    EXPECT_FALSE(list.LoadFromString(reinterpret_cast<const BYTE*>(unreadable.data()), UINT(unreadable.size())));
    ASSERT_EQ(list.GetMessages().GetSize(), 1);
    EXPECT_EQ(list.GetMessages()[0].Find(L"CZUVISVGImage: cannot read document"), 0);
}

namespace
{
// Loads and renders the document at its size; the seconds both took.
// The thread's own processor time, so that other processes on the machine do not count.
double ThreadSeconds()
{
    FILETIME created{}, exited{}, kernel{}, user{};
    ::GetThreadTimes(::GetCurrentThread(), &created, &exited, &kernel, &user);
    const auto toTicks = [](const FILETIME& time)
    { return (ULONGLONG(time.dwHighDateTime) << 32) | time.dwLowDateTime; };
    return double(toTicks(kernel) + toTicks(user)) / 1e7;
}

// The processor time a load and a render take.
double TimedRender(CZUVISVGImage& image, const std::string& text, BOOL& bLoaded, HBITMAP& bitmap)
{
    const double start = ThreadSeconds();
    bLoaded = image.LoadFromString(reinterpret_cast<const BYTE*>(text.data()), UINT(text.size()));
    bitmap = image.ExportToBitmap(1.);
    return ThreadSeconds() - start;
}

}  // namespace

// Documents built to make rendering recurse, grow or fail end quickly with their messages and draw
// what they can, through every back-end that runs.
TEST_F(SvgRender, HostileDocumentsEndQuicklyWithTheirMessages)
{
    const std::vector<HostileSvgDocument> cases = HostileRenderDocuments();
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus, CZUVIGraphicsManager::kD2D})
    {
        const std::unique_ptr<CZUVIGraphicsManager> manager(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
        if (manager == nullptr || !manager->IsValid())
            continue;
        for (const auto& c : cases)
        {
            CZUVISVGImage image;
            image.SetGraphicsManager(manager.get());
            BOOL bLoaded = FALSE;
            HBITMAP bitmap = nullptr;
            const double seconds = TimedRender(image, c.text, bLoaded, bitmap);
            std::printf("  kind %d, %s: %.3f s (limit 30 s)\n", kind, c.name, seconds);
            // A hang guard, not a speed target: unbounded, these run for hours; bounded, well under
            // a second, with room for a machine under load (SvgBench --hostile times them).
            EXPECT_LT(seconds, 30.) << kind << " " << c.name;
            EXPECT_EQ(bLoaded, BOOL(c.bLoads)) << kind << " " << c.name;
            EXPECT_TRUE(HasMessage(image, c.message)) << kind << " " << c.name;
            const Pixels pixels(bitmap);
            EXPECT_EQ(pixels.Valid(), bool(c.bLoads)) << kind << " " << c.name;
            if (pixels.Valid())
            {
                EXPECT_TRUE(ColorNear(pixels.Color(2, 2), RGB(255, 0, 0))) << kind << " " << c.name;
            }
        }
    }
}

// Forty clipped and forty marked squares, and a polyline with a marker at each of its 200 points,
// draw whole on every back-end; Direct2D, which makes a render target of its own for each layer
// and marker, hands such a render to GDI+.
TEST_F(SvgRender, ClippedAndMarkedShapesDrawWholeOnEveryBackEnd)
{
    std::string points;
    for (int i = 0; i < 200; i++)
        points += std::to_string(10 + 20 * (i % 20)) + "," + std::to_string(30 + 20 * (i / 20)) + " ";
    const std::string pointMarkers = "<marker id='p' markerWidth='4' markerHeight='4' refX='2' refY='2'><rect "
                                     "width='4' height='4' fill='#FF0000'/></marker><polyline points='" +
                                     points + "' fill='none' stroke='none' marker-mid='url(#p)'/>";
    std::string clipped = "<defs><clipPath id='c'><rect width='400' height='20'/></clipPath>"
                          "<marker id='m' markerWidth='4' markerHeight='4'><rect width='4' height='4' "
                          "fill='#FF0000'/></marker></defs>";
    std::string marked;
    for (int i = 0; i < 40; i++)
    {
        const std::string x = std::to_string(10 * i);
        clipped += "<rect x='" + x + "' y='2' width='6' height='6' fill='#FF0000' clip-path='url(#c)'/>";
        marked += "<path d='M " + x + " 12 h 1' stroke='none' marker-start='url(#m)'/>";
    }
    const std::string document = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"230\">" + clipped +
                                 marked + pointMarkers + "</svg>";
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus, CZUVIGraphicsManager::kD2D})
    {
        const std::unique_ptr<CZUVIGraphicsManager> manager(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
        if (manager == nullptr || !manager->IsValid())
            continue;
        CZUVISVGImage image;
        image.SetGraphicsManager(manager.get());
        ASSERT_TRUE(image.LoadFromString(reinterpret_cast<const BYTE*>(document.data()), UINT(document.size())));
        const Pixels pixels(image.ExportToBitmap(1.));
        ASSERT_TRUE(pixels.Valid()) << kind;
        int nClipped = 0;
        int nMarked = 0;
        for (int i = 0; i < 40; i++)
        {
            nClipped += ColorNear(pixels.Color(10 * i + 3, 5), RGB(255, 0, 0), 8);
            nMarked += ColorNear(pixels.Color(10 * i + 2, 14), RGB(255, 0, 0), 8);
        }
        EXPECT_FALSE(HasMessage(image, L"CZUVISVGImage: too much drawing work")) << kind;
        // The polyline's ends carry no marker between them.
        int nPointMarkers = 0;
        for (int i = 1; i < 199; i++)
            nPointMarkers += ColorNear(pixels.Color(11 + 20 * (i % 20), 31 + 20 * (i / 20)), RGB(255, 0, 0), 8);
        EXPECT_EQ(nClipped, 40) << kind;
        EXPECT_EQ(nMarked, 40) << kind;
        EXPECT_EQ(nPointMarkers, 198) << kind;
        EXPECT_EQ(pixels.Alpha(10, 30), 0) << kind << " no marker at the start";
    }
}

// A radial background filling a large render draws on every back-end, and what follows it too.
TEST_F(SvgRender, ARadialBackgroundOfALargeRenderDrawsOnEveryBackEnd)
{
    const std::string document =
        Document("<defs><radialGradient id='r'><stop offset='0' stop-color='#FF0000'/><stop offset='1' "
                 "stop-color='#0000FF'/></radialGradient></defs><rect width='1024' height='1024' fill='url(#r)'/>"
                 "<rect x='1000' y='1000' width='10' height='10' fill='#00FF00'/>",
                 1024);
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus, CZUVIGraphicsManager::kD2D})
    {
        const std::unique_ptr<CZUVIGraphicsManager> manager(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
        if (manager == nullptr || !manager->IsValid())
            continue;
        m_image.SetGraphicsManager(manager.get());
        const Pixels pixels = Render(document);
        const bool bCut = HasMessage(m_image, L"CZUVISVGImage: too much drawing work");
        m_image.SetGraphicsManager(nullptr);
        ASSERT_TRUE(pixels.Valid()) << kind;
        EXPECT_FALSE(bCut) << kind;
        EXPECT_TRUE(ColorNear(pixels.Color(512, 512), RGB(255, 0, 0), 16)) << kind << " centre";
        EXPECT_TRUE(ColorNear(pixels.Color(512, 2), RGB(0, 0, 255), 16)) << kind << " edge";
        EXPECT_TRUE(ColorNear(pixels.Color(1005, 1005), RGB(0, 255, 0), 8)) << kind << " the square after it";
    }
}

// A marker's clip is charged over its own viewport and a group's opacity layer over what the group
// paints, so a large diagram with arrowheads and translucent groups draws whole on every back-end
// (Direct2D, which pays much more for each layer, hands it to GDI+).
TEST_F(SvgRender, ArrowheadsAndTranslucentGroupsOfALargeDrawingCostTheirOwnBounds)
{
    const GdiTransparency transparency;
    std::string body = "<defs><marker id='arrow' viewBox='0 0 10 10' refX='0' refY='5' markerWidth='6' "
                       "markerHeight='6' orient='auto'><path d='M0 0 L10 5 L0 10 z' fill='#FF0000'/></marker></defs>";
    for (int i = 0; i < 20; i++)
        body += "<path d='M 20 " + std::to_string(40 + 45 * i) +
                " H 400' stroke='#0000FF' stroke-width='4' marker-end='url(#arrow)'/>";
    for (int i = 0; i < 3; i++)
        body += "<g opacity='0.5'><rect x='600' y='" + std::to_string(100 + 300 * i) +
                "' width='200' height='200' fill='#00FF00' stroke='#00FF00' stroke-width='8'/></g>";
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus, CZUVIGraphicsManager::kD2D})
    {
        const std::unique_ptr<CZUVIGraphicsManager> manager(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
        if (manager == nullptr || !manager->IsValid())
            continue;
        m_image.SetGraphicsManager(manager.get());
        const Pixels pixels = Render(Document(body, 1024));
        ASSERT_TRUE(pixels.Valid()) << kind;
        int nArrowheads = 0;
        for (int i = 0; i < 20; i++)
            nArrowheads += ColorNear(pixels.Color(405, 40 + 45 * i), RGB(255, 0, 0), 8);
        int nGroups = 0;
        for (int i = 0; i < 3; i++)
        {
            // The layer reaches the outline's outer half too.
            const int top = 100 + 300 * i;
            nGroups +=
                std::abs(pixels.Alpha(700, top + 100) - 128) <= 4 && std::abs(pixels.Alpha(700, top - 3) - 128) <= 4;
        }
        EXPECT_FALSE(HasMessage(m_image, L"CZUVISVGImage: too much drawing work")) << kind;
        m_image.SetGraphicsManager(nullptr);
        EXPECT_EQ(nArrowheads, 20) << kind;
        EXPECT_EQ(nGroups, 3) << kind;
        EXPECT_EQ(pixels.Alpha(700, 90), 0) << kind;
    }
}

// Translucent groups of labels, of a nested document, of a symbol's copy and of an arrow are clipped to and charged over
// what they paint, so a large drawing with several draws whole on GDI and GDI+; the clip loses no
// pixel of a glyph or an arrowhead's tip.
TEST_F(SvgRender, TranslucentGroupsOfTextViewportsAndMarkersCostWhatTheyPaint)
{
    const GdiTransparency transparency;
    const auto drawing = [](const std::string& opacity)
    {
        std::string body = "<defs><marker id='arrow' viewBox='0 0 10 10' refX='0' refY='5' markerWidth='6' "
                           "markerHeight='6' orient='auto'><path d='M0 0 L10 5 L0 10 z' fill='#FF0000'/></marker>"
                           "<symbol id='s' viewBox='10 10 10 10'><circle cx='15' cy='15' r='5' fill='#00FFFF'/>"
                           "</symbol></defs>";
        for (int i = 0; i < 3; i++)
            body += "<g opacity='" + opacity + "'><text x='100' y='" + std::to_string(150 + 300 * i) +
                    "' font-family='Tahoma' font-size='60' font-style='italic' fill='#0000FF'>Wjgf label</text></g>";
        body += "<g opacity='" + opacity +
                "'><svg x='600' y='100' width='200' height='200'><rect width='400' height='400' fill='#00FF00'/>"
                "</svg></g>";
        body += "<g opacity='" + opacity +
                "'><path d='M 600 500 H 800' stroke='#FF0000' stroke-width='4' marker-end='url(#arrow)'/></g>";
        body += "<g opacity='" + opacity + "'><use href='#s' x='600' y='700' width='200' height='200'/></g>";
        return Document(body, 1024);
    };
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus})
    {
        const std::unique_ptr<CZUVIGraphicsManager> manager(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
        if (manager == nullptr || !manager->IsValid())
            continue;
        m_image.SetGraphicsManager(manager.get());
        const Pixels opaque = Render(drawing("1"));
        const Pixels translucent = Render(drawing("0.5"));
        const bool bCut = HasMessage(m_image, L"CZUVISVGImage: too much drawing work");
        m_image.SetGraphicsManager(nullptr);
        ASSERT_TRUE(opaque.Valid() && translucent.Valid()) << kind;
        EXPECT_FALSE(bCut) << kind;
        // Every label and the arrow's tip, 24 px past the line's end, are there at half alpha.
        const auto strongestAlpha = [&translucent](int left, int top, int right, int bottom)
        {
            int strongest = 0;
            for (int y = top; y < bottom; y++)
                for (int x = left; x < right; x++)
                    strongest = std::max(strongest, translucent.Alpha(x, y));
            return strongest;
        };
        for (int i = 0; i < 3; i++)
            EXPECT_NEAR(strongestAlpha(90, 80 + 300 * i, 500, 180 + 300 * i), 128, 6) << kind << " label " << i;
        EXPECT_NEAR(translucent.Alpha(700, 200), 128, 4) << kind << " nested document";
        EXPECT_EQ(translucent.Alpha(850, 200), 0) << kind << " outside the nested document's viewport";
        EXPECT_NEAR(strongestAlpha(815, 496, 821, 504), 128, 6) << kind << " arrowhead";
        EXPECT_NEAR(translucent.Alpha(700, 800), 128, 4) << kind << " symbol's copy";
        EXPECT_NEAR(translucent.Alpha(700, 703), 128, 6) << kind << " top of the symbol's circle";
        // Whatever the opaque drawing paints, the translucent one paints too.
        int nLost = 0;
        for (int y = 0; y < opaque.height; y++)
            for (int x = 0; x < opaque.width; x++)
                nLost += opaque.Alpha(x, y) >= 64 && translucent.Alpha(x, y) == 0;
        EXPECT_EQ(nLost, 0) << kind;
    }
}

// A translucent group is clipped to what its shapes paint: a line drawn right to left, with or
// without a marker, and a sharp corner whose miter spike the limit of 10 lets reach four widths out
// lose no pixel to that clip on any back-end.
TEST_F(SvgRender, TranslucentGroupsKeepReversedLinesAndLongMiters)
{
    const GdiTransparency transparency;
    const auto drawing = [](const std::string& opacity)
    {
        const std::string group =
            "<g opacity='" + opacity + "'><rect x='10' y='10' width='20' height='20' fill='#0000FF'/>";
        return Document("<defs><marker id='m' viewBox='0 0 10 10' refX='0' refY='5' markerWidth='6' markerHeight='6' "
                        "orient='auto'><path d='M0 0 L10 5 L0 10 z' fill='#FF0000'/></marker></defs>" +
                            group +
                            "<line x1='180' y1='60' x2='40' y2='60' stroke='#000000' stroke-width='4' "
                            "marker-end='url(#m)'/></g>" +
                            group + "<line x1='180' y1='100' x2='40' y2='90' stroke='#000000' stroke-width='4'/></g>" +
                            "<g opacity='" + opacity +
                            "'><path d='M 60 150 L 140 160 L 60 170' fill='none' stroke='#000000' stroke-width='8' "
                            "stroke-miterlimit='10'/></g>",
                        200);
    };
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus, CZUVIGraphicsManager::kD2D})
    {
        const std::unique_ptr<CZUVIGraphicsManager> manager(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
        if (manager == nullptr || !manager->IsValid())
            continue;
        m_image.SetGraphicsManager(manager.get());
        const Pixels opaque = Render(drawing("1"));
        const Pixels translucent = Render(drawing("0.5"));
        m_image.SetGraphicsManager(nullptr);
        ASSERT_TRUE(opaque.Valid() && translucent.Valid()) << kind;
        EXPECT_NEAR(translucent.Alpha(100, 60), 128, 6) << kind << " marked line";
        EXPECT_NEAR(translucent.Alpha(110, 95), 128, 6) << kind << " plain line";
        if (kind == CZUVIGraphicsManager::kGdiPlus)
        {
            EXPECT_GE(opaque.Alpha(165, 160), 192) << "the miter spike is drawn";
        }
        // Whatever the opaque drawing paints solidly, the translucent one paints there too, give
        // or take the pixel a layer's edges may be rounded to.
        const auto paintsNear = [&translucent](int x, int y)
        {
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, translucent.height - 1); ny++)
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, translucent.width - 1); nx++)
                    if (translucent.Alpha(nx, ny) > 0)
                        return true;
            return false;
        };
        int nLost = 0;
        for (int y = 0; y < opaque.height; y++)
            for (int x = 0; x < opaque.width; x++)
                nLost += opaque.Alpha(x, y) >= 192 && !paintsNear(x, y);
        EXPECT_EQ(nLost, 0) << kind;
    }
}

// A text's runs are counted before a render and charged while its translucent group measures them,
// each as an element, however short.
TEST_F(SvgRender, TextRunsAreCountedAndChargedAsElements)
{
    constexpr int kRuns = 3000;
    std::string runs;
    for (int i = 0; i < kRuns; i++)
        runs += "<tspan>a</tspan>";
    const std::unique_ptr<CZUVIGraphicsManager> manager(
        CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI, FALSE));
    ASSERT_TRUE(manager != nullptr && manager->IsValid());
    m_image.SetGraphicsManager(manager.get());
    ASSERT_TRUE(Load(Document("<g opacity='0.5'><text x='0' y='20' font-size='10'>" + runs + "</text></g>", 60)));
    CZUVISVG& document = m_image.GetDocument();
    EXPECT_GE(document.CountDrawing().nSteps, kRuns + 2);
    ::DeleteObject(m_image.ExportToBitmap(1.));
    m_image.SetGraphicsManager(nullptr);
    const ZUVISVGLimits& spent = *document.GetLimits();
    // Measured for the group's bounds, then drawn.
    EXPECT_GE(ZUVISVGLimits::kMaxDrawWork - spent.dblDrawWorkLeft, 2. * kRuns * spent.pWeights->element);
}

// A dashed outline pays for the dashes it draws and only a little for copying its list: 4,500 short
// dashed ticks, about one period each, draw whole.
TEST_F(SvgRender, ManyShortDashedTicksDrawWhole)
{
    std::string body;
    for (int row = 0; row < 90; row++)
        for (int column = 0; column < 50; column++)
            body += "<line x1='" + std::to_string(10 * column) + "' y1='" + std::to_string(5 + 5 * row) + "' x2='" +
                    std::to_string(10 * column + 8) + "' y2='" + std::to_string(5 + 5 * row) +
                    "' stroke='#000000' stroke-width='2' stroke-dasharray='5,3'/>";
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus})
    {
        const std::unique_ptr<CZUVIGraphicsManager> manager(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
        if (manager == nullptr || !manager->IsValid())
            continue;
        m_image.SetGraphicsManager(manager.get());
        const Pixels pixels = Render(Document(body, 500));
        const bool bCut = HasMessage(m_image, L"CZUVISVGImage: too much drawing work");
        m_image.SetGraphicsManager(nullptr);
        ASSERT_TRUE(pixels.Valid()) << kind;
        EXPECT_FALSE(bCut) << kind;
        // The last tick's dash is drawn, its gap is not.
        EXPECT_GE(pixels.Alpha(492, 450), 128) << kind;
        EXPECT_LT(pixels.Alpha(497, 450), 64) << kind;
    }
}

// Many elements, empty ones too, draw whole on every back-end; Direct2D, which makes a geometry of
// its own for any element (unbounded, seconds a pass), hands such a render to GDI+.
TEST_F(SvgRender, ManyElementsDrawWholeOnEveryBackEnd)
{
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus, CZUVIGraphicsManager::kD2D})
    {
        const std::unique_ptr<CZUVIGraphicsManager> manager(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
        if (manager == nullptr || !manager->IsValid())
            continue;
        m_image.SetGraphicsManager(manager.get());
        const Pixels pixels = Render(EmptyElementsDocument());
        ASSERT_TRUE(pixels.Valid()) << kind;
        EXPECT_TRUE(ColorNear(pixels.Color(1, 1), RGB(255, 0, 0))) << kind;
        EXPECT_FALSE(HasMessage(m_image, L"CZUVISVGImage: too much drawing work")) << kind;
        EXPECT_EQ(pixels.Alpha(12, 12), 255) << kind;

        const Pixels drawing =
            Render(Document(RepeatedText("<rect x='0' y='0' width='2' height='2' fill='#FF0000'/>", 3000) +
                            "<rect x='10' y='10' width='4' height='4' fill='#00FF00'/>"));
        ASSERT_TRUE(drawing.Valid()) << kind;
        EXPECT_FALSE(HasMessage(m_image, L"CZUVISVGImage: too much drawing work")) << kind;
        EXPECT_TRUE(ColorNear(drawing.Color(12, 12), RGB(0, 255, 0))) << kind;
        m_image.SetGraphicsManager(nullptr);
    }
}

// Direct2D pays most for ellipses: a thousand small circles are handed to GDI+ and drawn whole,
// three hundred it draws itself.
TEST_F(SvgRender, ManySmallEllipsesAreHandedFromDirect2DToGdiPlus)
{
    const std::unique_ptr<CZUVIGraphicsManager> direct2D(
        CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kD2D, FALSE));
    if (direct2D == nullptr || !direct2D->IsValid())
        GTEST_SKIP() << "Direct2D does not start here";
    m_image.SetGraphicsManager(direct2D.get());
    const struct
    {
        int nCircles;
        int drawnBy;
    } cases[] = {{1000, CZUVIGraphicsManager::kGdiPlus}, {300, CZUVIGraphicsManager::kD2D}};
    for (const auto& c : cases)
    {
        const Pixels pixels = Render(SmallCirclesDocument(c.nCircles));
        ASSERT_TRUE(pixels.Valid()) << c.nCircles;
        EXPECT_TRUE(ColorNear(pixels.Color(1, 1), RGB(255, 0, 0))) << c.nCircles;
        EXPECT_TRUE(ColorNear(pixels.Color(10, 10), RGB(0, 0, 255), 8)) << c.nCircles;
        EXPECT_FALSE(HasMessage(m_image, L"CZUVISVGImage: too much drawing work")) << c.nCircles;
        EXPECT_EQ(m_image.GetDocument().GetLimits()->pWeights, &ZUVISVGDrawWeights::ForBackEnd(c.drawnBy))
            << c.nCircles;
    }
    m_image.SetGraphicsManager(nullptr);
}

namespace
{
// A pixel a render must show: transparent where alpha is 0, else of the colour.
struct RenderProbe
{
    int x;
    int y;
    COLORREF color;
    int alpha;
};

struct AffordableRender
{
    const char* name;
    int side;
    std::string body;
    std::vector<RenderProbe> probes;
};

std::vector<AffordableRender> RendersBeyondDirect2D()
{
    const std::string clipAndMask =
        "<defs><clipPath id='c'><rect x='100' y='100' width='50' height='50'/></clipPath>"
        "<mask id='m'><rect x='300' y='300' width='50' height='50' fill='white'/></mask></defs>"
        "<rect x='100' y='100' width='100' height='100' fill='#FF0000' clip-path='url(#c)'/>"
        "<rect x='300' y='300' width='100' height='100' fill='#0000FF' mask='url(#m)'/>";
    const auto lastSquare = [](int at)
    {
        const std::string position = std::to_string(at);
        return "<rect x='" + position + "' y='" + position + "' width='10' height='10' fill='#00FF00'/>";
    };
    const RenderProbe red{1, 1, RGB(255, 0, 0), 255};
    return {
        {"2,400 px render",
         2400,
         "<rect width='4' height='4' fill='#FF0000'/>" + lastSquare(2380),
         {red, {2385, 2385, RGB(0, 255, 0), 255}, {2375, 2375, 0, 0}}},
        {"12,000 small elements",
         64,
         RepeatedText("<rect width='4' height='4' fill='#FF0000'/>", 12000) + lastSquare(50),
         {red, {55, 55, RGB(0, 255, 0), 255}, {45, 45, 0, 0}}},
        {"2,048 px render with a clip and a mask",
         2048,
         clipAndMask + lastSquare(2030),
         {{120, 120, RGB(255, 0, 0), 255},
          {175, 175, 0, 0},
          {320, 320, RGB(0, 0, 255), 255},
          {375, 375, 0, 0},
          {2035, 2035, RGB(0, 255, 0), 255}}},
    };
}
}  // namespace

// Direct2D under Wine pays per element, layer and surface pixel many times what GDI+ does: a
// render it would refuse or cut, which GDI+ affords, is drawn whole when Direct2D is asked for,
// as the image's own manager or as the default one.
TEST_F(SvgRender, RendersDirect2DCannotAffordAreDrawnWhole)
{
    const std::unique_ptr<CZUVIGraphicsManager> direct2D(
        CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kD2D, FALSE));
    if (direct2D == nullptr || !direct2D->IsValid())
        GTEST_SKIP() << "Direct2D does not start here";
    for (CZUVIGraphicsManager* pAsked : {direct2D.get(), static_cast<CZUVIGraphicsManager*>(nullptr)})
    {
        m_image.SetGraphicsManager(pAsked);
        const char* const asked = pAsked != nullptr ? "Direct2D" : "default";
        for (const AffordableRender& c : RendersBeyondDirect2D())
        {
            const Pixels pixels = Render(Document(c.body, c.side));
            EXPECT_TRUE(pixels.Valid()) << asked << ", " << c.name;
            if (!pixels.Valid())
                continue;
            EXPECT_EQ(pixels.width, c.side) << asked << ", " << c.name;
            EXPECT_FALSE(HasMessage(m_image, L"CZUVISVGImage: too much drawing work")) << asked << ", " << c.name;
            for (const RenderProbe& probe : c.probes)
            {
                EXPECT_EQ(pixels.Alpha(probe.x, probe.y), probe.alpha)
                    << asked << ", " << c.name << " at " << probe.x << ", " << probe.y;
                if (probe.alpha != 0)
                {
                    EXPECT_TRUE(ColorNear(pixels.Color(probe.x, probe.y), probe.color, 8))
                        << asked << ", " << c.name << " at " << probe.x << ", " << probe.y;
                }
            }
        }
    }
    m_image.SetGraphicsManager(nullptr);
}

namespace
{
struct TranslucentRender
{
    const char* name;
    int side;
    int nGroups;
    int nArrowheads;
    bool bText;
    // Whether Direct2D draws it itself rather than handing it to GDI+.
    bool bDirect2DDraws;
};
}  // namespace

// Translucent groups cost Direct2D a layer over what they paint, or over the whole surface where
// that is not known, and the count before drawing knows which: a large drawing of a few groups,
// with arrowheads or text too, draws whole when Direct2D is asked for, by Direct2D where it
// affords it and else by GDI+.
TEST_F(SvgRender, TranslucentGroupsOfALargeDrawingDrawWholeWhenDirect2DIsAsked)
{
    const std::unique_ptr<CZUVIGraphicsManager> direct2D(
        CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kD2D, FALSE));
    if (direct2D == nullptr || !direct2D->IsValid())
        GTEST_SKIP() << "Direct2D does not start here";
    m_image.SetGraphicsManager(direct2D.get());
    const TranslucentRender cases[] = {{"1,024 px, four groups", 1024, 4, 0, false, true},
                                       {"1,024 px, three groups with text", 1024, 3, 0, true, true},
                                       {"2,048 px, four groups", 2048, 4, 0, false, false},
                                       {"2,048 px, three groups and 20 arrowheads", 2048, 3, 20, false, false}};
    for (const TranslucentRender& c : cases)
    {
        const Pixels pixels = Render(TranslucentGroupsDocument(c.side, c.nGroups, c.nArrowheads, c.bText));
        ASSERT_TRUE(pixels.Valid()) << c.name;
        EXPECT_FALSE(HasMessage(m_image, L"CZUVISVGImage: too much drawing work")) << c.name;
        const bool bDirect2DDrew =
            m_image.GetDocument().GetLimits()->pWeights == &ZUVISVGDrawWeights::ForBackEnd(CZUVIGraphicsManager::kD2D);
        EXPECT_EQ(bDirect2DDrew, c.bDirect2DDraws) << c.name;
        for (int i = 0; i < c.nGroups; i++)
        {
            const int x = 120 + 220 * i;
            EXPECT_NEAR(pixels.Alpha(x, 120), 128, 4) << c.name << ", group " << i;
            EXPECT_TRUE(ColorNear(pixels.Color(x, 120), RGB(0, 128, 0), 8)) << c.name << ", group " << i;
            EXPECT_EQ(pixels.Alpha(x, 10), 0) << c.name << ", above group " << i;
        }
        int nArrowheads = 0;
        for (int i = 0; i < c.nArrowheads; i++)
            nArrowheads += ColorNear(pixels.Color(405, 300 + 30 * i), RGB(255, 0, 0), 8);
        EXPECT_EQ(nArrowheads, c.nArrowheads) << c.name;
        EXPECT_EQ(pixels.Alpha(c.side - 15, c.side - 15), 255) << c.name;
        EXPECT_TRUE(ColorNear(pixels.Color(c.side - 15, c.side - 15), RGB(0, 0, 255), 8)) << c.name;
    }
    m_image.SetGraphicsManager(nullptr);
}

// What the image's own Direct2D manager realised of a document stays bound to it: a render of the
// same document then handed to GDI+ draws it whole all the same, and Direct2D draws it after.
TEST_F(SvgRender, ADocumentDrawnByDirect2DIsDrawnWholeByGdiPlusAndBack)
{
    const std::unique_ptr<CZUVIGraphicsManager> direct2D(
        CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kD2D, FALSE));
    if (direct2D == nullptr || !direct2D->IsValid())
        GTEST_SKIP() << "Direct2D does not start here";
    m_image.SetGraphicsManager(direct2D.get());
    ASSERT_TRUE(Load(Document("<rect width='4' height='4' fill='#FF0000'/><path d='M16 16 H20 V20 H16 Z' "
                              "fill='#0000FF'/>")));
    struct Pass
    {
        const char* name;
        double scale;
        int blueAt;
    };
    const Pass passes[] = {{"Direct2D at 20 px", 1., 18}, {"GDI+ at 2,400 px", 120., 2390}, {"Direct2D again", 1., 18}};
    for (const Pass& pass : passes)
    {
        const Pixels pixels(m_image.ExportToBitmap(pass.scale, RGB(255, 255, 255)));
        ASSERT_TRUE(pixels.Valid()) << pass.name;
        EXPECT_TRUE(ColorNear(pixels.Color(1, 1), RGB(255, 0, 0), 8)) << pass.name;
        EXPECT_TRUE(ColorNear(pixels.Color(pass.blueAt, pass.blueAt), RGB(0, 0, 255), 8)) << pass.name;
        EXPECT_TRUE(ColorNear(pixels.Color(pass.blueAt / 2, pass.blueAt / 2), RGB(255, 255, 255), 8)) << pass.name;
    }
    m_image.SetGraphicsManager(nullptr);
}

namespace
{
// Forty red squares, each the start marker of a path that draws nothing else.
std::string MarkersOnlyDocument()
{
    std::string marked = "<defs><marker id='m' markerWidth='4' markerHeight='4'><rect width='4' height='4' "
                         "fill='#FF0000'/></marker></defs>";
    for (int i = 0; i < 40; i++)
        marked += "<path d='M " + std::to_string(10 * i) + " 12 h 1' stroke='none' marker-start='url(#m)'/>";
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"20\">" + marked + "</svg>";
}

// Six markers along one polyline, each drawing a shape of its own: what their content costs is more
// than Direct2D may draw.
std::string MarkedVerticesDocument()
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60\" height=\"8\"><defs><marker id='m' "
           "markerWidth='4' markerHeight='4' refX='2' refY='2' markerUnits='userSpaceOnUse'><rect width='4' "
           "height='4' fill='#FF0000'/></marker></defs><polyline points='2 4 12 4 22 4 32 4 42 4 52 4' fill='none' "
           "stroke='#000000' marker-start='url(#m)' marker-mid='url(#m)' marker-end='url(#m)'/></svg>";
}

int RedMarkers(const Pixels& pixels)
{
    int nMarked = 0;
    for (int i = 0; i < 40; i++)
        nMarked += ColorNear(pixels.Color(10 * i + 2, 14), RGB(255, 0, 0), 8);
    return nMarked;
}
}  // namespace

// What the count made before a render says the render costs at least, the render does cost,
// charged by the back-end that drew it: on GDI and on Direct2D (where it starts), for a document
// with every kind of element counted and for one of markers alone (which Direct2D hands to GDI+),
// also where the markers' content is most of the cost.
TEST_F(SvgRender, TheDrawingCountIsALowerBoundOfWhatARenderCharges)
{
    const GdiTransparency transparency;
    const std::string everyKind =
        Document("<defs><clipPath id='c'><rect width='30' height='30'/></clipPath>"
                 "<mask id='k'><rect width='60' height='60' fill='white'/></mask>"
                 "<marker id='m' markerWidth='4' markerHeight='4'><rect width='4' height='4' fill='#FF0000'/></marker>"
                 "<symbol id='s'><rect width='5' height='5'/></symbol></defs>"
                 "<rect width='40' height='40' fill='#00FF00' clip-path='url(#c)'/>"
                 "<rect y='40' width='10' height='10' fill='#0000FF' mask='url(#k)'/>"
                 "<g opacity='0.5'><rect x='40' width='10' height='10' fill='#FF0000'/></g>"
                 "<g opacity='0.5'><text x='40' y='30' font-size='8'>t</text></g>"
                 "<g opacity='0.5'><marker id='n' markerWidth='2' markerHeight='2'/><rect x='50' width='5' "
                 "height='5'/></g>"
                 "<svg x='40' y='40' width='20' height='20' viewBox='0 0 10 10'><rect width='20' height='20'/></svg>"
                 "<path d='M10 50 L20 50 L30 55 L40 50' stroke='#000000' marker-mid='url(#m)'/>"
                 "<rect width='5' height='5' display='none'/>",
                 60);
    struct CountCase
    {
        const char* name;
        std::string document;
        long long nLeastLayers;
        long long nLeastCuts;
        long long nLeastSurfaceLayers;
        long long nLeastMarkers;
        // Whether the back-end asked for draws it itself.
        bool bKeepsBackEnd;
    };
    const CountCase cases[] = {{"every kind counted", everyKind, 7, 2, 1, 2, true},
                               {"markers alone", MarkersOnlyDocument(), 40, 0, 0, 40, false},
                               {"markers with content", MarkedVerticesDocument(), 6, 0, 0, 12, false}};
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kD2D})
    {
        const std::unique_ptr<CZUVIGraphicsManager> manager(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
        if (manager == nullptr || !manager->IsValid())
            continue;
        m_image.SetGraphicsManager(manager.get());
        for (const CountCase& c : cases)
        {
            ASSERT_TRUE(Load(c.document)) << kind << ", " << c.name;
            CZUVISVG& document = m_image.GetDocument();
            const ZUVISVGDrawTally tally = document.CountDrawing();
            EXPECT_GE(tally.nLayers, c.nLeastLayers) << kind << ", " << c.name;
            EXPECT_GE(tally.nCuts, c.nLeastCuts) << kind << ", " << c.name;
            EXPECT_GE(tally.nSurfaceLayers, c.nLeastSurfaceLayers) << kind << ", " << c.name;
            EXPECT_GE(tally.nMarkers, c.nLeastMarkers) << kind << ", " << c.name;
            ::DeleteObject(m_image.ExportToBitmap(1., RGB(255, 255, 255)));
            EXPECT_FALSE(HasMessage(m_image, L"CZUVISVGImage: too much drawing work")) << kind << ", " << c.name;
            const ZUVISVGLimits& spent = *document.GetLimits();
            if (kind == CZUVIGraphicsManager::kGDI || c.bKeepsBackEnd)
            {
                EXPECT_EQ(spent.pWeights, &ZUVISVGDrawWeights::ForBackEnd(kind)) << kind << ", " << c.name;
            }
            const double leastWork = tally.LeastWork(*spent.pWeights, document.SurfacePixelsAt(1., 1.));
            EXPECT_GE(ZUVISVGLimits::kMaxDrawSteps - spent.nDrawStepsLeft, tally.nSteps) << kind << ", " << c.name;
            EXPECT_GE(ZUVISVGLimits::kMaxDrawWork - spent.dblDrawWorkLeft, leastWork) << kind << ", " << c.name;
        }
        m_image.SetGraphicsManager(nullptr);
    }
}

// Markers alone, which the count prices beyond what Direct2D may draw and within what GDI+ may,
// are handed to GDI+ and drawn whole.
TEST_F(SvgRender, MarkersAloneAreHandedFromDirect2DAndDrawnWhole)
{
    const std::unique_ptr<CZUVIGraphicsManager> direct2D(
        CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kD2D, FALSE));
    if (direct2D == nullptr || !direct2D->IsValid())
        GTEST_SKIP() << "Direct2D does not start here";
    m_image.SetGraphicsManager(direct2D.get());
    ASSERT_TRUE(Load(MarkersOnlyDocument()));
    const ZUVISVGDrawTally tally = m_image.GetDocument().CountDrawing();
    const double surfacePixels = m_image.GetDocument().SurfacePixelsAt(1., 1.);
    EXPECT_GT(tally.LeastWork(ZUVISVGDrawWeights::ForBackEnd(CZUVIGraphicsManager::kD2D), surfacePixels),
              ZUVISVGLimits::kMaxDrawWork);
    EXPECT_LE(tally.LeastWork(ZUVISVGDrawWeights::ForBackEnd(CZUVIGraphicsManager::kGdiPlus), surfacePixels),
              ZUVISVGLimits::kMaxDrawWork);
    const Pixels pixels(m_image.ExportToBitmap(1.));
    ASSERT_TRUE(pixels.Valid());
    EXPECT_FALSE(HasMessage(m_image, L"CZUVISVGImage: too much drawing work"));
    EXPECT_EQ(RedMarkers(pixels), 40);
    m_image.SetGraphicsManager(nullptr);
}

// A GDI+ transparent render whose rows are padded on 24 bits (21 px, 63 bytes a row) keeps every
// pixel in its place with its alpha, and no colour above its alpha.
TEST_F(SvgRender, GdiPlusTransparentRendersOfPaddedRowsKeepPlacesAndAlpha)
{
    const std::unique_ptr<CZUVIGraphicsManager> gdiPlus(
        CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGdiPlus, FALSE));
    ASSERT_NE(gdiPlus, nullptr);
    m_image.SetGraphicsManager(gdiPlus.get());
    const Pixels pixels = Render("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"21\" height=\"13\">"
                                 "<rect width='3' height='3' fill='#0000FF' fill-opacity='0.5'/>"
                                 "<rect x='17' y='9' width='4' height='4' fill='#FF0000'/></svg>");
    m_image.SetGraphicsManager(nullptr);
    ASSERT_TRUE(pixels.Valid());
    ASSERT_EQ(pixels.width, 21);
    ASSERT_EQ(pixels.height, 13);
    const CRect red(17, 9, 21, 13);
    const CRect halfBlue(0, 0, 3, 3);
    int wrong = 0;
    for (int y = 0; y < 13; y++)
        for (int x = 0; x < 21; x++)
        {
            const COLORREF color = pixels.Color(x, y);
            const int alpha = pixels.Alpha(x, y);
            const bool bOverAlpha = GetRValue(color) > alpha || GetGValue(color) > alpha || GetBValue(color) > alpha;
            const bool bRight = red.PtInRect(CPoint(x, y)) ? alpha == 255 && ColorNear(color, RGB(255, 0, 0))
                                : halfBlue.PtInRect(CPoint(x, y))
                                    ? std::abs(alpha - 128) <= 2 && ColorNear(color, RGB(0, 0, alpha))
                                    : alpha == 0;
            if (bOverAlpha || !bRight)
            {
                ADD_FAILURE() << "at " << x << ", " << y << ": colour " << std::hex << color << ", alpha " << alpha;
                if (++wrong == 5)
                    return;
            }
        }
}

// A clip or a mask is charged by its own bounds, not by the whole surface: a 1024 px export with a
// clipped and a masked square draws both, and the rest of the document, on every back-end.
TEST_F(SvgRender, ClipsAndMasksOfALargeRenderCostTheirOwnBounds)
{
    const std::string document =
        "<defs><clipPath id='c'><rect x='100' y='100' width='50' height='50'/></clipPath>"
        "<mask id='m'><rect x='300' y='300' width='50' height='50' fill='white'/></mask></defs>"
        "<rect x='100' y='100' width='100' height='100' fill='#FF0000' clip-path='url(#c)'/>"
        "<rect x='300' y='300' width='100' height='100' fill='#0000FF' mask='url(#m)'/>"
        "<rect x='900' y='900' width='50' height='50' fill='#00FF00'/>";
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus, CZUVIGraphicsManager::kD2D})
    {
        const std::unique_ptr<CZUVIGraphicsManager> manager(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
        if (manager == nullptr || !manager->IsValid())
            continue;
        m_image.SetGraphicsManager(manager.get());
        const Pixels pixels = Render(Document(document, 1024));
        ASSERT_TRUE(pixels.Valid()) << kind;
        EXPECT_FALSE(HasMessage(m_image, L"CZUVISVGImage: too much drawing work")) << kind;
        EXPECT_TRUE(ColorNear(pixels.Color(120, 120), RGB(255, 0, 0), 8)) << kind;
        EXPECT_EQ(pixels.Alpha(175, 175), 0) << kind;
        EXPECT_TRUE(ColorNear(pixels.Color(320, 320), RGB(0, 0, 255), 8)) << kind;
        EXPECT_EQ(pixels.Alpha(375, 375), 0) << kind;
        EXPECT_TRUE(ColorNear(pixels.Color(920, 920), RGB(0, 255, 0), 8)) << kind;
        m_image.SetGraphicsManager(nullptr);
    }
}

// A clip that unites outlines, each by its own rule, costs more than one of one outline: a second
// layer over the clipped element's bounds (Direct2D unites them on a mask of its own) and a fill
// of each outline.
TEST_F(SvgRender, AClipUnitingOutlinesCostsALayerMore)
{
    const auto spentOn = [this](CZUVIGraphicsManager& manager, const std::string& outlines)
    {
        m_image.SetGraphicsManager(&manager);
        EXPECT_TRUE(Load(Document("<defs><clipPath id='c'>" + outlines +
                                      "</clipPath></defs><rect width='100' height='100' fill='#FF0000' "
                                      "clip-path='url(#c)'/>",
                                  100)));
        ::DeleteObject(m_image.ExportToBitmap(1., RGB(255, 255, 255)));
        const double spent = ZUVISVGLimits::kMaxDrawWork - m_image.GetDocument().GetLimits()->dblDrawWorkLeft;
        m_image.SetGraphicsManager(nullptr);
        return spent;
    };
    const std::string left = "<rect width='50' height='100'/>";
    const std::string right = "<rect x='50' width='50' height='100'/>";
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kD2D})
    {
        const std::unique_ptr<CZUVIGraphicsManager> manager(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
        if (manager == nullptr || !manager->IsValid())
            continue;
        const double one = spentOn(*manager, left);
        const double two = spentOn(*manager, left + right);
        const ZUVISVGDrawWeights& weights = ZUVISVGDrawWeights::ForBackEnd(kind);
        const double elementPixels = 100. * 100.;
        EXPECT_GE(two - one, weights.layer + elementPixels * weights.layerPixel + 2. * weights.element) << kind;
    }
}

// A clip uniting outlines that have no area keeps nothing on every back-end, and its release ends
// only itself: the clip round it still holds for what is drawn after it.
TEST_F(SvgRender, AUnitingClipOfOutlinesWithoutAreaKeepsNothingInsideAnOuterClip)
{
    const std::string document =
        Document("<defs><clipPath id='outer'><path d='M0 0 H10 V20 H0 Z'/></clipPath>"
                 "<clipPath id='empty'><polygon points=''/><polyline points=''/></clipPath></defs>"
                 "<g clip-path='url(#outer)'><rect width='20' height='20' fill='#FF0000' clip-path='url(#empty)'/>"
                 "<rect y='10' width='20' height='10' fill='#00FF00'/></g>"
                 "<rect x='15' width='5' height='5' fill='#0000FF'/>");
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus, CZUVIGraphicsManager::kD2D})
    {
        const std::unique_ptr<CZUVIGraphicsManager> manager(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
        if (manager == nullptr || !manager->IsValid())
            continue;
        m_image.SetGraphicsManager(manager.get());
        const Pixels pixels = Render(document);
        m_image.SetGraphicsManager(nullptr);
        ASSERT_TRUE(pixels.Valid()) << kind;
        EXPECT_EQ(pixels.Alpha(5, 5), 0) << kind << ": inside both clips";
        EXPECT_EQ(pixels.Alpha(15, 8), 0) << kind << ": outside the outer clip";
        EXPECT_TRUE(ColorNear(pixels.Color(5, 15), RGB(0, 255, 0), 8)) << kind << ": after the empty clip";
        EXPECT_EQ(pixels.Alpha(15, 15), 0) << kind << ": after the empty clip, outside the outer one";
        EXPECT_TRUE(ColorNear(pixels.Color(17, 2), RGB(0, 0, 255), 8)) << kind << ": after both clips";
    }
}

// A sheet's documents take from one budget and their number is bounded; a render's size, which a
// file gives, is bounded too.
TEST_F(SvgRender, SheetsAndRenderSizesAreBounded)
{
    const auto loadSheet = [](CZUVISVGImageList& list, const std::string& text)
    { return list.LoadFromString(reinterpret_cast<const BYTE*>(text.data()), UINT(text.size())); };
    // Three budgets' worth in all, each document within one: beyond what a document may give the
    // parser, a sheet would be refused unread.
    std::string sheet;
    for (int i = 0; i < 100; i++)
        sheet += "<svg x='" + std::to_string(i) + "' width='1' height='1'>" + RepeatedText("<rect/>", 450) + "</svg>";
    CZUVISVGImageList rich;
    ASSERT_TRUE(loadSheet(rich, "<svg xmlns=\"http://www.w3.org/2000/svg\">" + sheet + "</svg>"));
    int nElements = 0;
    for (INT_PTR i = 0; i < rich.GetSize(); i++)
        nElements += rich[i]->GetDocument().GetChildCount();
    EXPECT_LE(nElements, ZUVISVGLimits::kMaxElements);

    CZUVISVGImageList many;
    ASSERT_TRUE(loadSheet(many, Document(RepeatedText("<svg width='1' height='1'/>", 3000))));
    EXPECT_EQ(many.GetSize(), CZUVISVGImageList::kMaxSheetImages);

    const double start = ThreadSeconds();
    const std::string& huge = HostileReadDocument("20,000 px render");
    ASSERT_TRUE(Load(huge));
    EXPECT_EQ(m_image.ExportToBitmap(1.), nullptr);
    EXPECT_TRUE(HasMessage(m_image, L"CZUVISVGImage: render size refused"));
    CZUVISVGImageList hugeList;
    ASSERT_TRUE(loadSheet(hugeList, huge));
    EXPECT_EQ(hugeList.ExportToBitmap(1.), nullptr);
    EXPECT_LT(ThreadSeconds() - start, 1.);
}

// A sheet's images share one render's draw work beyond their plain drawing: 2,048 images of 16,000
// dashes each, each just within a render's budget, would draw for many minutes; the first draws,
// the rest draw their squares and their dashes are cut.
TEST_F(SvgRender, ASheetsImagesShareTheDrawWorkOfOneRender)
{
    CZUVISVGImageList list;
    const std::string text = HeavyImageSheetDocument();
    ASSERT_TRUE(list.LoadFromString(reinterpret_cast<const BYTE*>(text.data()), UINT(text.size())));
    ASSERT_EQ(list.GetSize(), CZUVISVGImageList::kMaxSheetImages);
    const int lastCell = 20 * (CZUVISVGImageList::kMaxSheetImages - 1);
    // The process's first render starts its back-end (seconds under Wine), not the sheet's cost.
    ASSERT_TRUE(Render(OneSquareDocument(20)).Valid());
    const double start = ThreadSeconds();
    const Pixels pixels(list.ExportToBitmap(1.));
    const double seconds = ThreadSeconds() - start;
    std::printf("  export of %d heavy images: %.3f s\n", CZUVISVGImageList::kMaxSheetImages, seconds);
    ASSERT_TRUE(pixels.Valid());
    EXPECT_GT(pixels.Alpha(2, 2), 200);
    // The last image still draws its square; its dashes are cut.
    EXPECT_GT(pixels.Alpha(lastCell + 2, 2), 200);
    EXPECT_EQ(pixels.Alpha(lastCell + 10, 10), 0);
    EXPECT_FALSE(HasMessage(*list[0], L"CZUVISVGImage: too much drawing work"));
    EXPECT_TRUE(HasMessage(*list[1], L"CZUVISVGImage: too much drawing work"));
    EXPECT_TRUE(HasMessage(*list[CZUVISVGImageList::kMaxSheetImages - 1], L"CZUVISVGImage: too much drawing work"));
    // A hang guard: with a budget each, the export takes many minutes.
    EXPECT_LT(seconds, 30.);

    // On a background the cut images keep their cells' background, and each is reported once.
    const Pixels opaque(list.ExportToBitmap(1., RGB(0, 255, 0)));
    ASSERT_TRUE(opaque.Valid());
    EXPECT_TRUE(ColorNear(opaque.Color(2, 2), RGB(255, 0, 0)));
    EXPECT_TRUE(ColorNear(opaque.Color(lastCell + 2, 2), RGB(255, 0, 0)));
    EXPECT_TRUE(ColorNear(opaque.Color(lastCell + 10, 10), RGB(0, 255, 0)));
    EXPECT_EQ(list[CZUVISVGImageList::kMaxSheetImages - 1]->GetMessages().GetSize(), 1);
}

// A sheet keeps plain work for a few renders only: 2,048 images each plainly as dear as a render
// draw the first few, and the rest are reported cut without a render of their own.
TEST_F(SvgRender, ASheetOfImagesEachAsDearAsARenderEndsWithTheRestCut)
{
    CZUVISVGImageList list;
    const std::string text = FullViewMarkersImageSheetDocument();
    ASSERT_TRUE(list.LoadFromString(reinterpret_cast<const BYTE*>(text.data()), UINT(text.size())));
    ASSERT_EQ(list.GetSize(), CZUVISVGImageList::kMaxSheetImages);
    ASSERT_TRUE(Render(OneSquareDocument(20)).Valid());
    const double start = ThreadSeconds();
    const Pixels pixels(list.ExportToBitmap(1.));
    const double seconds = ThreadSeconds() - start;
    std::printf("  export of %d full-view marker images: %.3f s\n", CZUVISVGImageList::kMaxSheetImages, seconds);
    ASSERT_TRUE(pixels.Valid());
    EXPECT_GT(pixels.Alpha(32, 32), 200);
    const int lastCell = 64 * (CZUVISVGImageList::kMaxSheetImages - 1);
    EXPECT_EQ(pixels.Alpha(lastCell + 32, 32), 0);
    EXPECT_TRUE(HasMessage(*list[CZUVISVGImageList::kMaxSheetImages - 1], L"CZUVISVGImage: too much drawing work"));
    // A hang guard: the figure is SvgBench's.
    EXPECT_LT(seconds, 30.);

    // On a background the cells of images cut before their render show it, and each is reported once.
    const Pixels opaque(list.ExportToBitmap(1., RGB(0, 255, 0)));
    ASSERT_TRUE(opaque.Valid());
    EXPECT_TRUE(ColorNear(opaque.Color(32, 32), RGB(0, 0, 255)));
    EXPECT_TRUE(ColorNear(opaque.Color(lastCell + 32, 32), RGB(0, 255, 0)));
    EXPECT_EQ(list[CZUVISVGImageList::kMaxSheetImages - 1]->GetMessages().GetSize(), 1);
}

// Design tools wrap every icon in a clipped group, which costs Direct2D a layer a pass and GDI and
// GDI+ a clip over the icon: a sheet of 200 such icons draws every one whole on each back-end
// (Direct2D handing to GDI+ what the sheet cannot afford it).
TEST_F(SvgRender, ASheetOfOrdinaryClippedIconsDrawsEveryCell)
{
    constexpr int kCells = 200;
    std::string sheet;
    for (int i = 0; i < kCells; i++)
    {
        const std::string id = "clip" + std::to_string(i);
        sheet += "<svg x='" + std::to_string(20 * i) + "' width='20' height='20'><defs><clipPath id='" + id +
                 "'><rect width='20' height='20'/></clipPath></defs><g clip-path='url(#" + id +
                 ")'><rect width='20' height='20' fill='#FF0000'/></g></svg>";
    }
    const std::string text = Document(sheet, 20);
    const struct
    {
        int kind;
        double scale;
    } exports[] = {
        {CZUVIGraphicsManager::kD2D, 1.}, {CZUVIGraphicsManager::kGdiPlus, 4.}, {CZUVIGraphicsManager::kGDI, 4.}};
    for (const auto& sheetExport : exports)
    {
        const std::unique_ptr<CZUVIGraphicsManager> manager(
            CZUVIGraphicsManager::CreateInstance(sheetExport.kind, FALSE));
        if (manager == nullptr || !manager->IsValid())
            continue;
        CZUVISVGImageList list;
        ASSERT_TRUE(list.LoadFromString(reinterpret_cast<const BYTE*>(text.data()), UINT(text.size())));
        ASSERT_EQ(list.GetSize(), kCells);
        for (INT_PTR i = 0; i < list.GetSize(); i++)
            list[i]->SetGraphicsManager(manager.get());
        const Pixels pixels(list.ExportToBitmap(sheetExport.scale));
        ASSERT_TRUE(pixels.Valid()) << sheetExport.kind;
        const int cell = int(20 * sheetExport.scale);
        int blankCells = 0;
        for (int i = 0; i < kCells; i++)
        {
            const int x = i * cell + cell / 2;
            if (pixels.Alpha(x, cell / 2) != 255 || !ColorNear(pixels.Color(x, cell / 2), RGB(255, 0, 0)))
                blankCells++;
            EXPECT_FALSE(HasMessage(*list[i], L"CZUVISVGImage: too much drawing work")) << sheetExport.kind << " " << i;
        }
        EXPECT_EQ(blankCells, 0) << sheetExport.kind;
    }
}

// The render surface itself costs a back-end per pixel, so each allows a render only as large as
// its surface fits the draw budget (Direct2D under Wine takes seconds over a 4096 px render of one
// small square): the largest allowed draws its square, a pixel more is refused at once.
TEST_F(SvgRender, TheLargestRenderIsRefusedWhereItsSurfaceAloneOutweighsTheBudget)
{
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus, CZUVIGraphicsManager::kD2D})
    {
        const std::unique_ptr<CZUVIGraphicsManager> manager(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
        if (manager == nullptr || !manager->IsValid())
            continue;
        m_image.SetGraphicsManager(manager.get());
        // A render Direct2D cannot afford is drawn by GDI+.
        const int side = LargestAllowedSide(kind == CZUVIGraphicsManager::kD2D ? CZUVIGraphicsManager::kGdiPlus : kind);
        EXPECT_GE(side, 2048) << kind;
        const Pixels largest = Render(OneSquareDocument(side));
        ASSERT_TRUE(largest.Valid()) << kind;
        EXPECT_EQ(largest.width, side) << kind;
        EXPECT_TRUE(ColorNear(largest.Color(1, 1), RGB(255, 0, 0))) << kind;
        EXPECT_EQ(largest.Alpha(8, 8), 0) << kind;
        EXPECT_FALSE(HasMessage(m_image, L"CZUVISVGImage: too much drawing work")) << kind;

        const double start = ThreadSeconds();
        const Pixels beyond = Render(OneSquareDocument(side + 1));
        EXPECT_FALSE(beyond.Valid()) << kind;
        EXPECT_TRUE(HasMessage(m_image, L"CZUVISVGImage: render size refused")) << kind;
        EXPECT_LT(ThreadSeconds() - start, 0.1) << kind;
        m_image.SetGraphicsManager(nullptr);
    }
}

// Text runs flow after each other in the fill colour; the anchor moves a run back by its width.
TEST_F(SvgRender, TextDrawsItsRunsAtTheBaseline)
{
    const auto inkIn = [](const Pixels& pixels, const CRect& area)
    {
        int n = 0;
        for (int y = area.top; y < area.bottom; y++)
            for (int x = area.left; x < area.right; x++)
                n += GetRValue(pixels.Color(x, y)) > 128 && pixels.Alpha(x, y) > 128;
        return n;
    };
    const Pixels start = Render(Document("<text x='2' y='30' font-family='Tahoma' font-size='20' fill='#FF0000'>"
                                         "WW<tspan>WW</tspan></text>",
                                         80));
    ASSERT_TRUE(start.Valid());
    EXPECT_GT(inkIn(start, CRect(0, 10, 30, 31)), 10);
    EXPECT_GT(inkIn(start, CRect(35, 10, 80, 31)), 10);
    EXPECT_EQ(inkIn(start, CRect(0, 32, 80, 80)), 0);

    const Pixels end = Render(Document("<text x='78' y='30' font-family='Tahoma' font-size='20' fill='#FF0000' "
                                       "text-anchor='end'>WW</text>",
                                       80));
    // The back-ends measure text a few pixels apart.
    EXPECT_EQ(inkIn(end, CRect(0, 0, 34, 80)), 0);
    EXPECT_GT(inkIn(end, CRect(40, 10, 80, 31)), 10);

    // Percentages are of the viewport, without the viewBox's left or top: (40, 70) in user space,
    // on every back-end that lays out text here (Wine's DirectWrite finds no fonts in the test prefix).
    CZUVITextFormat tahoma(L"Tahoma", 20.f);
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus, CZUVIGraphicsManager::kD2D})
    {
        const std::unique_ptr<CZUVIGraphicsManager> manager(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
        if (manager == nullptr || !manager->IsValid() || manager->GetTextSize(L"WW", tahoma) == CZUVISize())
            continue;
        m_image.SetGraphicsManager(manager.get());
        const Pixels percent = Render(Document("<svg width='80' height='80' viewBox='40 40 80 80'><text x='50%' "
                                               "y='87.5%' font-family='Tahoma' font-size='20' fill='#FF0000'>WW"
                                               "</text></svg>",
                                               80));
        m_image.SetGraphicsManager(nullptr);
        ASSERT_TRUE(percent.Valid()) << kind;
        EXPECT_GT(inkIn(percent, CRect(0, 10, 30, 31)), 10) << kind;
        EXPECT_EQ(inkIn(percent, CRect(0, 32, 80, 80)), 0) << kind;
    }
}

// Dashes are passed in units of the line width; a width of 1 passes the element's own style, unless
// it joins in miters without a limit of its own: SVG's default limit is 4, the library's 10.
TEST_F(SvgRender, DashesFollowTheStrokeWidth)
{
    ASSERT_TRUE(Load(Document("<g stroke-dasharray='8,4'><rect id='wide' stroke-width='4'/><rect id='thin' "
                              "stroke-width='1' stroke-miterlimit='10'/><rect id='plain' stroke-width='1'/></g>")));
    CZUVISVGBase* pWide = m_image.GetDocument().FindElementByID(L"wide");
    BOOL bCreated = FALSE;
    std::unique_ptr<const CZUVIStrokeStyle> pStyle(pWide->GetStrokeStyle(pWide->GetStrokeWidth(TRUE), bCreated));
    ASSERT_TRUE(bCreated);
    ASSERT_EQ(pStyle->GetDashes().GetSize(), 2);
    EXPECT_FLOAT_EQ(pStyle->GetDashes()[0], 2.f);
    EXPECT_FLOAT_EQ(pStyle->GetDashes()[1], 1.f);
    CZUVISVGBase* pThin = m_image.GetDocument().FindElementByID(L"thin");
    EXPECT_EQ(pThin->GetStrokeStyle(1., bCreated), &pThin->GetParent()->m_strokeStyle);
    EXPECT_FALSE(bCreated);
    EXPECT_FLOAT_EQ(pStyle->GetMiterLimit(), 4.f);
    CZUVISVGBase* pPlain = m_image.GetDocument().FindElementByID(L"plain");
    std::unique_ptr<const CZUVIStrokeStyle> pLimited(pPlain->GetStrokeStyle(1., bCreated));
    ASSERT_TRUE(bCreated);
    EXPECT_FLOAT_EQ(pLimited->GetMiterLimit(), 4.f);
    ASSERT_EQ(pLimited->GetDashes().GetSize(), 2);
    EXPECT_FLOAT_EQ(pLimited->GetDashes()[0], 8.f);
}

// A group's bounds join its children's; a viewport with a viewBox answers the viewBox.
TEST_F(SvgRender, BoundsJoinTheChildren)
{
    ASSERT_TRUE(Load("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'><g id='g'>"
                     "<rect x='2' y='3' width='4' height='4'/><circle cx='20' cy='20' r='5'/>"
                     "<path d='M30 1 L35 9'/><text>t</text></g>"
                     "<svg id='v' viewBox='1 2 3 4'><rect width='99' height='99'/></svg></svg>"));
    CZUVIRect bounds;
    m_image.GetDocument().FindElementByID(L"g")->GetBoundingRect(bounds);
    EXPECT_TRUE(RectNear(bounds, CZUVIRect(2., 1., 35., 25.))) << Rect(bounds);
    m_image.GetDocument().FindElementByID(L"v")->GetBoundingRect(bounds);
    EXPECT_TRUE(RectNear(bounds, CZUVIRect(1., 2., 4., 6.))) << Rect(bounds);
}

// Rendering, exports, icons and cached drawing leave no GDI objects behind and the caller's
// device context as it was.
TEST_F(SvgRender, RenderingLeaksNoGdiObjects)
{
    ASSERT_TRUE(Load(Document("<defs><linearGradient id='g'><stop offset='0' stop-color='#FF0000'/>"
                              "<stop offset='1' stop-color='#0000FF'/></linearGradient></defs>"
                              "<rect width='10' height='20' fill='url(#g)' stroke='#00FF00'/>"
                              "<circle cx='14' cy='10' r='4' fill='#0000FF' opacity='0.5'/>"
                              "<text x='1' y='18' font-family='Tahoma' font-size='8'>t</text>")));
    CZUVISVGImageList list(IDR_TEST_SVG_SHEET, ::GetModuleHandleW(nullptr));
    void* pBits = nullptr;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 20, -20, 1, 32, BI_RGB};
    HBITMAP target = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    HGDIOBJ previous = ::SelectObject(dc.GetSafeHdc(), target);
    const auto renderAll = [&]
    {
        const DcStateCheckAtEnd unchanged(dc.GetSafeHdc());
        ::DeleteObject(m_image.ExportToBitmap(1.));
        ::DeleteObject(m_image.ExportToBitmap(SIZE{16, 16}, RGB(255, 255, 255)));
        ::DestroyIcon(m_image.ExtractIcon(SIZE{16, 16}));
        m_image.DrawCached(&dc, CRect(0, 0, 20, 20), FALSE, 255, FALSE);
        ::DeleteObject(list.ExportToBitmap(1.));
    };
    renderAll();
    const DWORD objects = GdiObjectCount();
    for (int i = 0; i < 5; i++)
        renderAll();
    EXPECT_LE(GdiObjectCount(), objects);
    ::SelectObject(dc.GetSafeHdc(), previous);
    ::DeleteObject(target);
}

// GDI places each shape once for all the paints of a render: a shape drawn again under another
// transform (a marker at each vertex) lands at each place, the shapes past those the render keeps
// placed still draw, and what was kept is released when the render ends.
TEST_F(SvgRender, GdiShapesKeptPlacedForARenderLandWhereEachPaintPutsThem)
{
    const std::unique_ptr<CZUVIGraphicsManager> manager(
        CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI, FALSE));
    ASSERT_TRUE(manager != nullptr && manager->IsValid());
    m_image.SetGraphicsManager(manager.get());
    const std::string marked =
        Document("<defs><marker id='m' refX='1' refY='1' markerWidth='2' markerHeight='2' markerUnits='userSpaceOnUse'>"
                 "<path d='M0 0H2V2H0Z' fill='#FF0000' stroke='#0000FF' stroke-width='0.5'/></marker></defs>"
                 "<polyline points='3,3 10,3 17,3 17,10 17,17' fill='none' stroke='#00FF00' stroke-width='0.2' "
                 "marker-mid='url(#m)'/>");
    // The paints keep what they realised from the first render on.
    const auto renderTwice = [&](const std::string& text)
    {
        EXPECT_TRUE(Load(text));
        ::DeleteObject(m_image.ExportToBitmap(2.));
        const DWORD objects = GdiObjectCount();
        Pixels pixels(m_image.ExportToBitmap(2.));
        EXPECT_LE(GdiObjectCount(), objects);
        return pixels;
    };
    const Pixels pixels = renderTwice(marked);
    ASSERT_TRUE(pixels.Valid());
    for (const POINT at : {POINT{20, 6}, POINT{34, 6}, POINT{34, 20}})
    {
        EXPECT_EQ(pixels.Alpha(at.x, at.y), 255) << at.x << "," << at.y;
        EXPECT_TRUE(ColorNear(pixels.Color(at.x, at.y), RGB(255, 0, 0), 8)) << at.x << "," << at.y;
    }
    EXPECT_EQ(pixels.Alpha(27, 20), 0);

    // One square more than a render keeps placed, each in a cell of its own.
    const int side = int(std::ceil(std::sqrt(double(CZUVISVGDeviceShapes::kMaxShapes + 1))));
    std::string squares;
    for (int i = 0; i <= int(CZUVISVGDeviceShapes::kMaxShapes); i++)
        squares += "<path d='M" + std::to_string(i % side * 2) + " " + std::to_string(i / side * 2) +
                   "h1v1h-1Z' fill='#0000FF'/>";
    const Pixels grid = renderTwice(Document(squares, 2 * side));
    ASSERT_TRUE(grid.Valid());
    const int last = int(CZUVISVGDeviceShapes::kMaxShapes);
    for (const int i : {0, last - 1, last})
    {
        const int x = i % side * 4 + 1;
        const int y = i / side * 4 + 1;
        EXPECT_EQ(grid.Alpha(x, y), 255) << i;
        EXPECT_TRUE(ColorNear(grid.Color(x, y), RGB(0, 0, 255))) << i;
        EXPECT_EQ(grid.Alpha(x + 2, y), 0) << i;
    }
    m_image.SetGraphicsManager(nullptr);
}

// What icon sets draw, sampled in pixels through every back-end the factory gives, over white.
// The expected colours are the reference renderer's (rsvg-convert) at the same points.
namespace
{
struct IconSample
{
    POINT at;
    COLORREF color;
    int tolerance;
};

struct IconCase
{
    const char* name;
    std::string body;
    std::vector<IconSample> samples;
    // Why Direct2D under Wine, GDI or GDI+ under Wine cannot draw it; the case is then not checked
    // on it.
    const char* d2dGap = nullptr;
    const char* gdiGap = nullptr;
    const char* gdiPlusGap = nullptr;
};

// An arrowhead at the end of a line to (10, 10), turned by its orient from pointing right.
std::string TurnedMarker(const char* orient)
{
    return "<defs><marker id='a' markerWidth='4' markerHeight='4' refY='2' markerUnits='userSpaceOnUse' orient='" +
           std::string(orient) +
           "'><path d='M0 0 L4 2 L0 4 Z' fill='#FF0000'/></marker></defs><path d='M2 10 L10 10' "
           "marker-end='url(#a)'/>";
}
const std::vector<IconSample> kMarkerPointingDown = {
    {{10, 11}, RGB(255, 0, 0), 60}, {{13, 10}, RGB(255, 255, 255), 8}, {{10, 7}, RGB(255, 255, 255), 8}};

std::string RedToBlue(const std::string& attributes, const char* firstOffset = "0", const char* lastOffset = "1")
{
    return "<defs><linearGradient id='g' " + attributes + "><stop offset='" + firstOffset +
           "' stop-color='#FF0000'/><stop offset='" + lastOffset + "' stop-color='#0000FF'/></linearGradient></defs>";
}

const COLORREF kIconRed = RGB(255, 0, 0);
const COLORREF kIconBlue = RGB(0, 0, 255);
const COLORREF kIconWhite = RGB(255, 255, 255);
const char* const kNoStrokeStyles = "Wine's Direct2D ignores stroke styles";

std::vector<IconCase> IconCases()
{
    return {
        {"currentColor without a colour is black",
         "<rect x='2' y='2' width='16' height='16' fill='none' stroke='currentColor' stroke-width='4'/>",
         {{{3, 10}, RGB(0, 0, 0), 8}, {{10, 10}, kIconWhite, 8}}},
        {"colour from the style attribute",
         "<rect width='20' height='20' style='color:#0000FF' fill='currentColor'/>",
         {{{10, 10}, kIconBlue, 8}}},
        {"gradient runs from its first stop to its last",
         RedToBlue("") + "<rect width='20' height='20' fill='url(#g)'/>",
         {{{1, 10}, RGB(236, 0, 19), 30}, {{18, 10}, RGB(19, 0, 236), 30}}},
        {"vertical gradient",
         RedToBlue("x2='0' y2='1'") + "<rect width='20' height='20' fill='url(#g)'/>",
         {{{10, 1}, RGB(236, 0, 19), 30}, {{10, 18}, RGB(19, 0, 236), 30}}},
        {"pad spread keeps the end colours",
         RedToBlue("x1='.25' x2='.75'") + "<rect width='20' height='20' fill='url(#g)'/>",
         {{{1, 10}, kIconRed, 8}, {{18, 10}, kIconBlue, 8}, {{10, 10}, RGB(115, 0, 140), 30}}},
        {"stops inside 0 to 1",
         RedToBlue("", ".25", ".75") + "<rect width='20' height='20' fill='url(#g)'/>",
         {{{1, 10}, kIconRed, 8}, {{18, 10}, kIconBlue, 8}, {{10, 10}, RGB(115, 0, 140), 30}}},
        {"gradient transform in bounding-box units",
         RedToBlue("gradientTransform='rotate(90)'") + "<rect x='4' y='4' width='12' height='12' fill='url(#g)'/>",
         {{{10, 5}, RGB(223, 0, 32), 30}, {{10, 14}, RGB(32, 0, 223), 30}},
         nullptr},
        {"user-space gradient from the origin",
         RedToBlue("gradientUnits='userSpaceOnUse' x1='0' x2='20'") +
             "<rect x='10' width='10' height='20' fill='url(#g)'/>",
         {{{11, 10}, RGB(108, 0, 147), 30}, {{18, 10}, RGB(19, 0, 236), 30}},
         nullptr},
        {"view box scales and places the drawing",
         "<svg width='20' height='20' viewBox='0 0 10 10'><rect x='5' width='5' height='5' fill='#FF0000'/></svg>",
         {{{15, 5}, kIconRed, 8}, {{5, 5}, kIconWhite, 8}, {{15, 15}, kIconWhite, 8}},
         nullptr},
        {"transform list turns a square",
         "<rect x='-4' y='-4' width='8' height='8' fill='#0000FF' transform='translate(10 10) rotate(45)'/>",
         {{{10, 10}, kIconBlue, 8}, {{10, 5}, kIconBlue, 60}, {{6, 6}, kIconWhite, 8}},
         nullptr},
        {"arc flags written together",
         "<path d='M18 10a8 8 0 11-16 0z' fill='#FF0000'/>",
         {{{10, 15}, kIconRed, 8}, {{10, 5}, kIconWhite, 8}},
         nullptr},
        {"arc without a radius is a line",
         "<path d='M2 2 L18 2 A0 0 0 0 1 18 18 L2 18 Z' fill='#FF0000'/>",
         {{{16, 10}, kIconRed, 8}, {{4, 16}, kIconRed, 8}},
         nullptr},
        {"S after a line starts at the current point",
         "<path d='M18 18 L2 18 L2 10 S10 2 18 10 Z' fill='#FF0000'/>",
         {{{3, 6}, kIconWhite, 8}, {{10, 14}, kIconRed, 8}, {{10, 8}, kIconRed, 8}},
         nullptr},
        {"T after a line is straight",
         "<path d='M18 18 L2 18 L2 10 T18 10 Z' fill='#FF0000'/>",
         {{{4, 8}, kIconWhite, 8}, {{10, 14}, kIconRed, 8}},
         nullptr},
        {"group opacity fades the group as one",
         "<g opacity='0.5'><rect width='14' height='20' fill='#FF0000'/><rect x='6' width='14' height='20' "
         "fill='#0000FF'/></g>",
         {{{3, 10}, RGB(255, 128, 128), 12}, {{10, 10}, RGB(128, 128, 255), 12}},
         nullptr,
         nullptr},
        {"nested clip paths cut by both",
         "<defs><clipPath id='l'><rect width='10' height='20'/></clipPath><clipPath id='t'><rect width='20' "
         "height='10'/></clipPath></defs><g clip-path='url(#l)'><rect width='20' height='20' fill='#FF0000' "
         "clip-path='url(#t)'/></g><rect y='16' width='20' height='4' fill='#0000FF'/>",
         {{{5, 5}, kIconRed, 8}, {{15, 5}, kIconWhite, 8}, {{5, 12}, kIconWhite, 8}, {{15, 18}, kIconBlue, 8}},
         nullptr,
         nullptr},
        {"a clip path's child clips where its transform puts it",
         "<defs><clipPath id='c'><rect width='10' height='20' transform='translate(10 0)'/></clipPath></defs>"
         "<rect width='20' height='20' fill='#FF0000' clip-path='url(#c)'/>",
         {{{15, 10}, kIconRed, 8}, {{5, 10}, kIconWhite, 8}}},
        // Both squares run the same way round, so only the even-odd rule leaves the inner one out.
        {"a clip path's even-odd rule cuts the inner square out",
         "<defs><clipPath id='c'><path d='M2 2 H18 V18 H2 Z M6 6 H14 V14 H6 Z' clip-rule='evenodd'/></clipPath>"
         "</defs><rect width='20' height='20' fill='#FF0000' clip-path='url(#c)'/>",
         {{{4, 10}, kIconRed, 8}, {{10, 10}, kIconWhite, 8}, {{1, 1}, kIconWhite, 8}}},
        {"a clip path's even-odd rule reaches the children that set none",
         "<defs><clipPath id='c' clip-rule='evenodd'><path d='M2 2 H18 V18 H2 Z M6 6 H14 V14 H6 Z'/></clipPath>"
         "</defs><rect width='20' height='20' fill='#FF0000' clip-path='url(#c)'/>",
         {{{4, 10}, kIconRed, 8}, {{10, 10}, kIconWhite, 8}, {{1, 1}, kIconWhite, 8}}},
        // Outlines unite, each filled by its own rule: the rectangle is whole where it overlaps the
        // ring, and the ring keeps its hole beside it. The reference renderer fills all the
        // outlines by the last one's rule and paints the hole at (12, 10).
        {"clip path outlines unite, each by its own rule",
         "<defs><clipPath id='c'><path d='M2 2 H18 V18 H2 Z M6 6 H14 V14 H6 Z' clip-rule='evenodd'/><rect x='4' "
         "y='4' width='6' height='12'/></clipPath></defs><rect width='20' height='20' fill='#FF0000' "
         "clip-path='url(#c)'/>",
         {{{3, 10}, kIconRed, 8},
          {{5, 10}, kIconRed, 8},
          {{8, 10}, kIconRed, 8},
          {{12, 10}, kIconWhite, 8},
          {{1, 1}, kIconWhite, 8}}},
        {"a non-zero clip outline after an even-odd one keeps its rule",
         "<defs><clipPath id='c'><rect width='4' height='20' clip-rule='evenodd'/><path d='M6 2 H18 V18 H6 Z M10 6 "
         "H14 V14 H10 Z'/></clipPath></defs><rect width='20' height='20' fill='#FF0000' clip-path='url(#c)'/>",
         {{{2, 10}, kIconRed, 8}, {{5, 10}, kIconWhite, 8}, {{8, 10}, kIconRed, 8}, {{12, 10}, kIconRed, 8}}},
        {"hidden clip path children do not clip",
         "<defs><clipPath id='c'><rect width='10' height='20'/><rect x='10' width='10' height='10' display='none'/>"
         "<rect x='10' y='10' width='10' height='10' style='visibility:hidden'/></clipPath></defs><rect width='20' "
         "height='20' fill='#FF0000' clip-path='url(#c)'/>",
         {{{5, 5}, kIconRed, 8}, {{5, 15}, kIconRed, 8}, {{15, 5}, kIconWhite, 8}, {{15, 15}, kIconWhite, 8}}},
        {"a clip path whose children are all hidden clips everything away",
         "<defs><clipPath id='c'><rect width='20' height='20' display='none'/></clipPath></defs><rect width='20' "
         "height='20' fill='#FF0000' clip-path='url(#c)'/><rect y='16' width='20' height='4' fill='#0000FF'/>",
         {{{5, 5}, kIconWhite, 8}, {{15, 10}, kIconWhite, 8}, {{10, 18}, kIconBlue, 8}}},
        {"a marker turned a quarter turn points down", TurnedMarker("0.25turn"), kMarkerPointingDown},
        {"a marker turned 100 grads points down", TurnedMarker("100grad"), kMarkerPointingDown},
        {"a marker turned pi/2 radians points down", TurnedMarker("1.5707963rad"), kMarkerPointingDown},
        {"a marker turned 90 degrees points down", TurnedMarker("90deg"), kMarkerPointingDown},
        {"radial gradient repeats past its circle",
         "<defs><radialGradient id='g' r='.25' spreadMethod='repeat'><stop offset='0' stop-color='#FF0000'/>"
         "<stop offset='1' stop-color='#0000FF'/></radialGradient></defs><rect width='20' height='20' fill='url(#g)'/>",
         {{{10, 10}, kIconRed, 40}, {{17, 10}, RGB(128, 0, 128), 40}}},
        // Laid out at the band's own size: rows at an eighth, three eighths, five and seven.
        {"vertical gradient over a thin band",
         "<defs><linearGradient id='g' x2='0' y2='1'><stop offset='0' stop-color='#000000'/><stop offset='1' "
         "stop-color='#FFFFFF'/></linearGradient></defs><rect y='8' width='20' height='4' fill='url(#g)'/>",
         {{{10, 8}, RGB(32, 32, 32), 8},
          {{10, 9}, RGB(96, 96, 96), 8},
          {{10, 10}, RGB(159, 159, 159), 8},
          {{10, 11}, RGB(223, 223, 223), 8}},
         nullptr,
         nullptr,
         "Wine's GDI+ takes a line gradient's colour at a pixel's corner, half a pixel before its centre"},
        {"stop opacity inherited from the gradient",
         "<defs><linearGradient id='g' stop-opacity='.5'><stop offset='0' stop-color='#0000FF' "
         "stop-opacity='inherit'/><stop offset='1' stop-color='#0000FF' style='stop-opacity:inherit'/>"
         "</linearGradient><linearGradient id='h'><stop offset='0' stop-color='#FF0000' stop-opacity='inherit'/>"
         "<stop offset='1' stop-color='#FF0000'/></linearGradient></defs><rect width='20' height='10' "
         "fill='url(#g)'/><rect y='10' width='20' height='10' fill='url(#h)'/>",
         {{{10, 4}, RGB(128, 128, 255), 12}, {{10, 15}, kIconRed, 8}}},
        {"a start marker reversed by its orientation points back",
         "<defs><marker id='a' markerWidth='4' markerHeight='4' refY='2' markerUnits='userSpaceOnUse' "
         "orient='auto-start-reverse'><path d='M0 0 L4 2 L0 4 Z' fill='#FF0000'/></marker></defs><path d='M4 10 "
         "L16 10' stroke='#000000' stroke-width='2' marker-start='url(#a)' marker-end='url(#a)'/>",
         {{{2, 10}, kIconRed, 40}, {{6, 10}, RGB(0, 0, 0), 40}, {{18, 10}, kIconRed, 40}}},
        // The outline closes where it starts: that corner joins as the others do.
        {"a wide closed outline joins at its first corner",
         "<rect x='6' y='6' width='8' height='8' fill='none' stroke='#0000FF' stroke-width='6'/>",
         {{{4, 4}, kIconBlue, 8}, {{15, 4}, kIconBlue, 8}, {{10, 10}, kIconWhite, 8}}},
        // SVG lays a rounded rectangle's outline out clockwise from the top side's left end.
        {"rounded rectangle dashes start after the top left corner",
         "<rect x='2' y='2' width='16' height='16' rx='4' fill='none' stroke='#0000FF' stroke-width='2' "
         "stroke-dasharray='4 4'/>",
         {{{7, 2}, kIconBlue, 40}, {{11, 2}, kIconWhite, 40}, {{14, 2}, kIconBlue, 40}},
         kNoStrokeStyles},
        {"dash offset starts the pattern",
         "<line x1='0' y1='10' x2='20' y2='10' stroke='#0000FF' stroke-width='4' stroke-dasharray='4 4' "
         "stroke-dashoffset='2'/>",
         {{{3, 10}, kIconWhite, 40}, {{7, 10}, kIconBlue, 40}, {{11, 10}, kIconWhite, 40}},
         kNoStrokeStyles,
         nullptr},
        // A turned shape's bounding-box gradient turns with it and spans the shape's own box: red
        // and blue at its two sides (the reference renderer spans the wider box of the turned box).
        {"gradient fill of a turned shape",
         RedToBlue("") + "<rect x='4' y='4' width='12' height='12' fill='url(#g)' transform='rotate(30 10 10)'/>",
         {{{5, 7}, RGB(237, 0, 18), 24}, {{14, 12}, RGB(18, 0, 237), 24}}},
        {"gradient stroke of a turned shape",
         RedToBlue("") + "<rect x='4' y='4' width='12' height='12' fill='none' stroke='url(#g)' stroke-width='4' "
                         "transform='rotate(30 10 10)'/>",
         {{{5, 7}, RGB(237, 0, 18), 24}, {{14, 12}, RGB(18, 0, 237), 24}, {{10, 10}, kIconWhite, 8}}},
        // A 1-unit outline on whole coordinates straddles them. Drawn twice the size, its edges fall
        // on pixel borders, so renderers that do not smooth (Wine's) show it too: an outline half a
        // unit off leaves a white column inside and a black one outside.
        {"rectangle outline straddles its edges",
         "<svg width='20' height='20' viewBox='0 0 10 10'><rect x='2' y='2' width='6' height='6' fill='none' "
         "stroke='#000000' stroke-width='1'/></svg>",
         {{{2, 10}, kIconWhite, 40},
          {{3, 10}, RGB(0, 0, 0), 40},
          {{4, 10}, RGB(0, 0, 0), 40},
          {{5, 10}, kIconWhite, 40},
          {{14, 10}, kIconWhite, 40},
          {{15, 10}, RGB(0, 0, 0), 40},
          {{16, 10}, RGB(0, 0, 0), 40},
          {{17, 10}, kIconWhite, 40},
          {{10, 2}, kIconWhite, 40},
          {{10, 3}, RGB(0, 0, 0), 40},
          {{10, 16}, RGB(0, 0, 0), 40},
          {{10, 17}, kIconWhite, 40}}},
        {"a segment after Z starts at the closed start",
         "<path d='M2 2 L10 2 L10 10 Z L2 18 L10 18 Z' fill='#FF0000'/>",
         {{{4, 15}, kIconRed, 8}, {{8, 4}, kIconRed, 8}},
         nullptr},
    };
}
}  // namespace

class SvgIconPixels : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ::CoInitialize(nullptr);
        CZUVIGraphicsManagerGDI::EnableTransparency(TRUE);
        m_manager.reset(CZUVIGraphicsManager::CreateInstance(GetParam(), FALSE));
        if (m_manager == nullptr || !m_manager->IsValid())
            GTEST_SKIP() << "the factory gives no back-end of kind " << GetParam() << " without falling back";
    }
    void TearDown() override
    {
        m_manager.reset();
        CZUVIGraphicsManagerGDI::EnableTransparency(FALSE);
        ::CoUninitialize();
    }

    std::unique_ptr<CZUVIGraphicsManager> m_manager;
};

TEST_P(SvgIconPixels, DrawAsTheReferenceDoes)
{
    for (const IconCase& c : IconCases())
    {
        if ((GetParam() == CZUVIGraphicsManager::kD2D && c.d2dGap != nullptr) ||
            (GetParam() == CZUVIGraphicsManager::kGDI && c.gdiGap != nullptr) ||
            (GetParam() == CZUVIGraphicsManager::kGdiPlus && c.gdiPlusGap != nullptr))
            continue;
        CZUVISVGImage image;
        image.SetGraphicsManager(m_manager.get());
        const std::string text = Document(c.body);
        ASSERT_TRUE(image.LoadFromString(reinterpret_cast<const BYTE*>(text.data()), UINT(text.size()))) << c.name;
        const Pixels pixels(image.ExportToBitmap(1., kIconWhite));
        ASSERT_TRUE(pixels.Valid()) << c.name;
        for (const IconSample& sample : c.samples)
        {
            const COLORREF actual = pixels.Color(sample.at.x, sample.at.y);
            EXPECT_TRUE(ColorNear(actual, sample.color, sample.tolerance))
                << c.name << " at " << sample.at.x << "," << sample.at.y << ": " << std::hex << actual << " instead of "
                << sample.color;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BackEnds, SvgIconPixels,
                         ::testing::Values(CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus,
                                           CZUVIGraphicsManager::kD2D),
                         [](const ::testing::TestParamInfo<int>& info)
                         {
                             return info.param == CZUVIGraphicsManager::kD2D       ? std::string("Direct2D")
                                    : info.param == CZUVIGraphicsManager::kGdiPlus ? std::string("GdiPlus")
                                                                                   : std::string("GDI");
                         });

// A manager that cannot draw gives no bitmap rather than a blank one.
TEST_F(SvgTransforms, FailedDrawingGivesNoBitmap)
{
    ASSERT_TRUE(Load(Document("<rect width='20' height='20' fill='red'/>")));
    m_image.SetGraphicsManager(&m_recorder);
    m_recorder.m_bRefuseDraw = TRUE;
    EXPECT_EQ(m_image.ExportToBitmap(1.), nullptr);
    EXPECT_EQ(m_image.ExportToBitmap(1., RGB(255, 255, 255)), nullptr);
}

// A pass the device loses at its end gives no bitmap, and none is cached: the next draw renders
// again once the device is back.
TEST_F(SvgTransforms, LostDrawingGivesNoBitmap)
{
    ASSERT_TRUE(Load(Document("<rect width='20' height='20' fill='red'/>")));
    m_image.SetGraphicsManager(&m_recorder);
    m_recorder.m_bLoseEnd = TRUE;
    EXPECT_EQ(m_image.ExportToBitmap(1.), nullptr);
    EXPECT_EQ(m_image.ExportToBitmap(1., RGB(255, 255, 255)), nullptr);

    CDC screen;
    ASSERT_TRUE(screen.CreateCompatibleDC(nullptr));
    const CRect rect(0, 0, 20, 20);
    m_image.DrawCached(&screen, rect, FALSE, 255, TRUE);
    m_recorder.m_bLoseEnd = FALSE;
    m_recorder.Reset();
    m_image.DrawCached(&screen, rect, FALSE, 255, TRUE);
    EXPECT_FALSE(m_recorder.Calls("fill rect").empty()) << "drawn from a blank cached bitmap";
    EXPECT_TRUE(Pixels(m_image.ExportToBitmap(1.)).Valid());
}
