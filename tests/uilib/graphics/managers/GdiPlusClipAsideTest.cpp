// A run drawn with the clip set aside changes the canvas exactly as the same run under the clip:
// smoothed and plain lines, polygons, rectangles of a plain colour and of a gradient, ellipses and a
// translucent fill, under a clip of a turned ellipse and a fractional rectangle, with a clip opened
// and closed inside the run, on a 32-bit section (where the pass draws on a canvas).
#include "tests/uilib/drawing/TestDib.h"
#include "uilib/graphics/geometry/ZUVIGeometry.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGdiPlus.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr int kAsideSide = 200;

// The run: shapes across the clip's edges, many of them partly outside it.
void DrawRun(CZUVIGraphicsManager& manager)
{
    CZUVIBrush ink{CZUVIColor(RGB(20, 60, 160))};
    CZUVIBrush red{CZUVIColor(RGB(200, 30, 20))};
    CZUVIBrush glass{CZUVIColor(RGB(10, 150, 40)), .5};
    CZUVIBrush gradient(CZUVIColor(RGB(250, 200, 0)), CZUVIColor(RGB(0, 90, 200)), CZUVIBrush::kGradientHorizontal);
    for (int i = 0; i < 12; ++i)
    {
        manager.EnableAntialiasing(i % 2 == 0);
        CZUVIPointsArray corners;
        corners.Add(CZUVIPoint(3.5 + i * 16.25, 5.25 + i * 3.5));
        corners.Add(CZUVIPoint(40.75 + i * 13.5, 20.5 + i * 11.25));
        corners.Add(CZUVIPoint(20.25 + i * 14.75, 190.5 - i * 6.5));
        CZUVIPolygonGeometry polygon(corners, 1);
        manager.FillGeometry(polygon, i % 3 == 0 ? gradient : red);
        manager.DrawLine(CZUVIPoint(0.5, i * 17.3), CZUVIPoint(199.5, 200. - i * 15.1), ink, 1. + i % 3);
        manager.FillRectangle(CZUVIRect(i * 15.5, i * 14.25, i * 15.5 + 30.75, i * 14.25 + 12.5), i % 2 ? ink : glass);
        manager.FillEllipse(CZUVIEllipse(CZUVIPoint(i * 17., 100. + i * 4.), 14.5, 9.25), glass);
    }
    // A clip of the run's own, opened and closed inside it.
    manager.SetClipRect(CZUVIRect(60.5, 60.5, 120.25, 150.75));
    manager.FillRectangle(CZUVIRect(0., 0., 200., 200.), glass);
    manager.ReleaseClipArea();
    manager.DrawLine(CZUVIPoint(0., 199.), CZUVIPoint(199., 0.), red, 3.);
}

// The pixels of the run drawn over an opaque white section under the clip, set aside or not; whether it
// was set aside.
std::vector<DWORD> Drawn(BOOL setAside, BOOL& wasSetAside)
{
    TestDib dib(kAsideSide, -kAsideSide);
    // Opaque white, as a buffered paint's background: premultiplied, so the pass takes a canvas.
    dib.Fill(0xFFFFFFFF);
    {
        CZUVIGraphicsManagerGdiPlus manager;
        manager.BindDCEx(CDC::FromHandle(dib.Dc()), FALSE);
        EXPECT_TRUE(manager.BeginDraw());
        manager.SetClipRect(CZUVIRect(10.25, 15.5, 185.75, 170.5));
        manager.GetTransform();
        manager.SetRotateTransform(25., CZUVIPoint(100., 100.));
        CZUVIEllipseGeometry ellipse(CZUVIEllipse(CZUVIPoint(100., 100.), 95.5, 60.25));
        manager.SetClipArea(ellipse, 1);
        manager.SetTransform();
        {
            const CZUVIGraphicsManagerGdiPlus::ClipAside aside(setAside ? &manager : nullptr);
            wasSetAside = aside.IsSetAside();
            DrawRun(manager);
        }
        // The clip is back for what follows the run.
        CZUVIBrush after{CZUVIColor(RGB(90, 0, 90))};
        manager.FillRectangle(CZUVIRect(0., 0., 200., 30.), after);
        manager.EndDraw();
    }
    ::GdiFlush();
    std::vector<DWORD> pixels;
    for (int y = 0; y < kAsideSide; ++y)
    {
        for (int x = 0; x < kAsideSide; ++x)
            pixels.push_back(dib.Pixel(x, y));
    }
    return pixels;
}
}  // namespace

TEST(GdiPlusClipAside, RunDrawsExactlyWhatItDrawsUnderTheClip)
{
    BOOL clipped = FALSE;
    BOOL setAside = FALSE;
    const std::vector<DWORD> underClip = Drawn(FALSE, clipped);
    const std::vector<DWORD> aside = Drawn(TRUE, setAside);
    EXPECT_FALSE(clipped);
    ASSERT_TRUE(setAside);
    int differing = 0;
    for (size_t i = 0; i < underClip.size(); ++i)
        differing += underClip[i] != aside[i] ? 1 : 0;
    EXPECT_EQ(0, differing);
    // The run drew inside the clip and nothing outside: the corner stays white.
    EXPECT_EQ(underClip.front(), aside.front());
    EXPECT_NE(underClip[size_t(100 * kAsideSide + 100)], underClip.front());
}

TEST(GdiPlusClipAside, NothingIsSetAsideWithoutAClipOrOnAnotherBackEnd)
{
    TestDib dib(64, -64);
    CZUVIGraphicsManagerGdiPlus manager;
    manager.BindDCEx(CDC::FromHandle(dib.Dc()), FALSE);
    ASSERT_TRUE(manager.BeginDraw());
    EXPECT_FALSE(CZUVIGraphicsManagerGdiPlus::ClipAside(&manager).IsSetAside());
    manager.SetClipRect(CZUVIRect(4., 4., 40., 40.));
    {
        const CZUVIGraphicsManagerGdiPlus::ClipAside outer(&manager);
        EXPECT_TRUE(outer.IsSetAside());
        EXPECT_FALSE(CZUVIGraphicsManagerGdiPlus::ClipAside(&manager).IsSetAside());
    }
    std::unique_ptr<CZUVIGraphicsManager> pGdi(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI, TRUE));
    EXPECT_FALSE(CZUVIGraphicsManagerGdiPlus::ClipAside(pGdi.get()).IsSetAside());
    manager.EndDraw();
}
