// The container as a picture: the visible part or the whole content, written as PNG or BMP and put
// on the clipboard, checked by size and pixels.
#include "tests/uilib/visual/VisualTestSupport.h"
#include "uilib/drawing/images/ZUVIPngImage.h"

#include <memory>

using visualtest::CBoxObject;
using visualtest::PixelOf;

// Renders a container with a red box in view and a blue one beyond the right edge into a bitmap,
// an image file and the clipboard, then checks size and sample pixels. SetUp builds that scene
// before each test, and the tests change it through the container or the far box. The sizes follow
// from the control: 100..400 by 100..300 gives a visible part of 300 x 200. Bitmaps a test
// receives from GetBitmap are deleted by that test.
class ContainerExportTest : public visualtest::ContainerFixture
{
protected:
    void SetUp() override
    {
        CreateCtrl(CRect(100, 100, 400, 300));
        new CBoxObject(CZUVIRect(10., 10., 60., 60.), RGB(255, 0, 0), &Container());
        // Starts at x = 400, past the 300 pixel view, so only a picture of the whole content can
        // show it.
        m_far = new CBoxObject(CZUVIRect(400., 20., 500., 80.), RGB(0, 0, 255), &Container());
        editstest::PumpFor(30);
    }

    static CString TempPath(LPCTSTR name)
    {
        wchar_t folder[MAX_PATH] = {};
        ::GetTempPathW(MAX_PATH, folder);
        // GetTempPathW ends the folder with a backslash, so the name is appended directly.
        return CString(folder) + name;
    }

    static CSize BitmapSize(HBITMAP hBitmap)
    {
        BITMAP info{};
        ::GetObjectW(hBitmap, sizeof info, &info);
        // A height's sign can carry row order, so only its magnitude is compared.
        return CSize(info.bmWidth, std::abs(info.bmHeight));
    }

    CBoxObject* m_far = nullptr;
};

TEST_F(ContainerExportTest, VisiblePartAndWholeContentSizes)
{
    CZUVIGraphicsManager* pGM = m_ctrl.GetGraphicsManager();
    ASSERT_NE(pGM, nullptr);
    HBITMAP visible = Container().GetBitmap(pGM, FALSE);
    ASSERT_NE(visible, nullptr);
    EXPECT_EQ(BitmapSize(visible), CSize(300, 200));
    // Without a fill brush the picture is on white.
    EXPECT_EQ(PixelOf(visible, 150, 150), RGB(255, 255, 255));
    EXPECT_EQ(PixelOf(visible, 30, 30), RGB(255, 0, 0));
    ::DeleteObject(visible);

    // Content is measured only with scroll bars: then it reaches x = 500, and the picture 510.
    HBITMAP whole = Container().GetBitmap(pGM, TRUE);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(BitmapSize(whole), CSize(300, 200));
    ::DeleteObject(whole);
    Container().EnableScrollBars(TRUE);
    whole = Container().GetBitmap(pGM, TRUE);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(BitmapSize(whole).cx, 510);
    EXPECT_EQ(PixelOf(whole, 450, 50), RGB(0, 0, 255));
    ::DeleteObject(whole);
    // The container is back as it was.
    EXPECT_EQ(Container().GetRect().left, 0.);
    EXPECT_TRUE(Container().IsScrollBarsEnabled());
    EXPECT_TRUE(Container().IsDrawDecorations());
    EXPECT_EQ(m_far->GetRect(), CZUVIRect(400., 20., 500., 80.));
}

TEST_F(ContainerExportTest, HugeOrEmptyContentGivesNoPicture)
{
    CZUVIGraphicsManager* pGM = m_ctrl.GetGraphicsManager();
    Container().EnableScrollBars(TRUE);
    // The right edge at 40000 makes the box alone 39600 wide, so both the whole content and the
    // object's own picture are too large.
    m_far->SetRect(CZUVIRect(400., 20., 40000., 80.));
    Container().AdjustScrollBars(FALSE);
    EXPECT_EQ(Container().GetBitmap(pGM, TRUE), nullptr);
    // An object as wide is refused too (printing a host draws through its picture).
    EXPECT_EQ(m_far->GetBitmap(pGM), nullptr);
    CZUVIVisualContainer empty;
    EXPECT_EQ(empty.GetBitmap(pGM, FALSE), nullptr);
    EXPECT_FALSE(Container().ExportToFile(TempPath(L"visual-none.png"), nullptr));
}

TEST_F(ContainerExportTest, PngAndBmpFilesByExtension)
{
    for (LPCTSTR name : {L"visual-export.png", L"visual-export.PNG", L"visual-export.bmp"})
    {
        // Removed first, so that a file left by an earlier run cannot pass for this export.
        const CString path = TempPath(name);
        ::DeleteFileW(path);
        ASSERT_TRUE(m_ctrl.ExportToImage(path)) << CStringA(name).GetString();
        // Lower-cased so that "PNG" also takes the PNG branch below.
        const CString extension = CString(name).Right(3).MakeLower();
        HBITMAP loaded = nullptr;
        // Declared outside the branch because it owns the handle read from it, which must last
        // through the pixel checks.
        CZUVIPngImage png;
        if (extension == L"png")
        {
            ASSERT_TRUE(png.LoadFromFile(path));
            loaded = HBITMAP(png.GetSafeHandle());
            // A PNG file starts with its signature.
            CFile file(path, CFile::modeRead);
            BYTE signature[4] = {};
            file.Read(signature, 4);
            EXPECT_EQ(signature[1], 'P');
        }
        else
        {
            loaded = HBITMAP(::LoadImageW(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
            ASSERT_NE(loaded, nullptr);
        }
        EXPECT_EQ(BitmapSize(loaded), CSize(300, 200));
        EXPECT_EQ(PixelOf(loaded, 30, 30), RGB(255, 0, 0));
        // Only the LoadImageW bitmap belongs to the test; the PNG one goes with its image object.
        if (extension != L"png")
            ::DeleteObject(loaded);
        ::DeleteFileW(path);
    }
}

TEST_F(ContainerExportTest, ClipboardHoldsTheBitmap)
{
    ASSERT_TRUE(m_ctrl.CopyToClipboard());
    ASSERT_TRUE(::OpenClipboard(nullptr));
    // The clipboard keeps ownership of this handle: it is read before CloseClipboard and not
    // deleted.
    HBITMAP clip = HBITMAP(::GetClipboardData(CF_BITMAP));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(BitmapSize(clip), CSize(300, 200));
    ::CloseClipboard();
}
