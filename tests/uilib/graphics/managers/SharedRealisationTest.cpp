// One brush drawn in turn by managers of two back-ends (two windows sharing a theme's brush): each
// keeps its own realisation, so that drawing in turn realises nothing again, and whichever of the
// managers or the brush goes first, what it realised is released and nothing names it.
#include "tests/uilib/drawing/DcStateCheck.h"
#include "tests/uilib/drawing/TestDib.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerD2D.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGDI.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGdiPlus.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace
{
constexpr int kWindowSide = 8;

// A manager that counts the brush realisations it releases while it lives.
template <class Manager>
class CountingManager : public Manager
{
public:
    explicit CountingManager(int& released) : Manager(nullptr, FALSE), m_released(released) {}
    void DestroyBrush(CZUVIBrush& brush) override
    {
        if (brush.GetHandle() != nullptr)
            ++m_released;
        Manager::DestroyBrush(brush);
    }

private:
    int& m_released;
};

// A manager of one kind drawing into a DIB of its own.
struct BackEndWindow
{
    BackEndWindow(int kind, int& released)
    {
        if (kind == CZUVIGraphicsManager::kGDI)
            manager = std::make_unique<CountingManager<CZUVIGraphicsManagerGDI>>(released);
        else if (kind == CZUVIGraphicsManager::kGdiPlus)
            manager = std::make_unique<CountingManager<CZUVIGraphicsManagerGdiPlus>>(released);
        else
            manager = std::make_unique<CountingManager<CZUVIGraphicsManagerD2D>>(released);
        dib.Fill(0x00FFFFFF);
        manager->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, kWindowSide, kWindowSide));
    }
    // Paints the surface with the brush in one pass; the handle the brush then holds.
    LPVOID Paint(CZUVIBrush& brush)
    {
        dib.Fill(0x00FFFFFF);
        if (!manager->BeginDraw())
            return nullptr;
        manager->FillRectangle(CZUVIRect(0., 0., kWindowSide, kWindowSide), brush);
        const LPVOID handle = brush.GetHandle();
        manager->EndDraw();
        return handle;
    }
    bool ShowsRed() const
    {
        const DWORD pixel = dib.Pixel(kWindowSide / 2, kWindowSide / 2);
        return std::abs(int(pixel >> 16 & 0xFF) - 255) <= 2 && (pixel >> 8 & 0xFF) <= 2 && (pixel & 0xFF) <= 2;
    }

    TestDib dib{kWindowSide, kWindowSide};
    std::unique_ptr<CZUVIGraphicsManager> manager;
};

struct BackEndPair
{
    int first;
    int second;
};

bool CanDrawKind(int kind)
{
    return kind != CZUVIGraphicsManager::kD2D || CZUVIGraphicsManagerD2D::InitializeD2D();
}
}  // namespace

TEST(SharedRealisation, TwoBackEndsDrawingOneBrushInTurnKeepOneRealisationEach)
{
    const BackEndPair pairs[] = {{CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus},
                                 {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kD2D},
                                 {CZUVIGraphicsManager::kGdiPlus, CZUVIGraphicsManager::kD2D}};
    // What a back-end makes once per process is made before the GDI objects are counted.
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus, CZUVIGraphicsManager::kD2D})
    {
        int released = 0;
        CZUVIBrush warm(CZUVIColor(1., 0., 0., 1.));
        if (CanDrawKind(kind))
            BackEndWindow(kind, released).Paint(warm);
    }
    for (const BackEndPair& pair : pairs)
    {
        if (!CanDrawKind(pair.first) || !CanDrawKind(pair.second))
            continue;
        // Which goes first after the turns: the first manager, or the brush.
        for (const bool managerFirst : {true, false})
        {
            SCOPED_TRACE(testing::Message() << "kinds " << pair.first << " and " << pair.second
                                            << (managerFirst ? ", manager first" : ", brush first"));
            const DWORD gdiBefore = GdiObjectCount();
            int releasedFirst = 0;
            int releasedSecond = 0;
            auto first = std::make_unique<BackEndWindow>(pair.first, releasedFirst);
            auto second = std::make_unique<BackEndWindow>(pair.second, releasedSecond);
            auto brush = std::make_unique<CZUVIBrush>(CZUVIColor(1., 0., 0., 1.));
            const LPVOID firstHandle = first->Paint(*brush);
            const LPVOID secondHandle = second->Paint(*brush);
            ASSERT_NE(firstHandle, nullptr);
            ASSERT_NE(secondHandle, nullptr);
            for (int turn = 0; turn < 5; ++turn)
            {
                EXPECT_EQ(first->Paint(*brush), firstHandle);
                EXPECT_TRUE(first->ShowsRed());
                EXPECT_EQ(second->Paint(*brush), secondHandle);
                EXPECT_TRUE(second->ShowsRed());
            }
            EXPECT_EQ(releasedFirst, 0) << "nothing realised again";
            EXPECT_EQ(releasedSecond, 0);

            if (managerFirst)
            {
                first.reset();
                EXPECT_EQ(second->Paint(*brush), secondHandle) << "the other realisation outlives the manager";
                EXPECT_TRUE(second->ShowsRed());
                EXPECT_EQ(brush->GetGraphicsManager(), second->manager.get());
                brush.reset();
                EXPECT_EQ(releasedSecond, 1);
            }
            else
            {
                brush.reset();
                EXPECT_EQ(releasedFirst, 1);
                EXPECT_EQ(releasedSecond, 1);
                first.reset();
            }
            second.reset();
            EXPECT_EQ(releasedSecond, 1) << "released once, by its own manager";
            EXPECT_EQ(GdiObjectCount(), gdiBefore) << "every GDI realisation released";
        }
    }
}
