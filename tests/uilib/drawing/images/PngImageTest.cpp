/*
 * Loads and saves PNG images through CZUVIPngImage from resources, files and memory buffers. A
 * load that fails returns FALSE and leaves the object without a bitmap, so callers can rely on the
 * return value and need not catch the codec's exceptions. The last part checks how a
 * CZUVIPngException copies its message into a small buffer.
 */
#include "tests/uilib/drawing/PngSamples.h"
#include "tests/uilib/drawing/TestDib.h"

#include "uilib/drawing/images/ZUVIPngCodec.h"
#include "uilib/drawing/images/ZUVIPngImage.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

CString TempPath(LPCTSTR name)
{
    // GetTempPath ends its result with a backslash, so the name can be appended directly.
    TCHAR folder[MAX_PATH];
    GetTempPath(MAX_PATH, folder);
    return CString(folder) + name;
}

}  // namespace

TEST(PngImage, LoadsTheLibrarysPngResources)
{
    CZUVIPngImage image;
    ASSERT_TRUE(image.LoadFromResource(1, GetModuleHandle(nullptr)));
    const DIBSECTION section = DescribeBitmap<DIBSECTION>(HBITMAP(image.GetSafeHandle()));
    EXPECT_EQ(section.dsBm.bmWidth, 16);
    EXPECT_EQ(section.dsBm.bmHeight, 12);
    ASSERT_EQ(section.dsBm.bmBitsPixel, 32);
    const auto* rows = static_cast<const BYTE*>(section.dsBm.bmBits);
    // A row takes 16 * 4 = 64 bytes and the rows run bottom-up, so screen row 6 is memory row 5;
    // the column is 8.
    const BYTE* centre = rows + (12 - 1 - 6) * 64 + 8 * 4;
    EXPECT_EQ(centre[2], 255);
    EXPECT_EQ(centre[3], 255);
    EXPECT_EQ(rows[3], 0);  // a corner is transparent

    CZUVIPngImage missing;
    EXPECT_FALSE(missing.LoadFromResource(77, GetModuleHandle(nullptr)));
    EXPECT_EQ(missing.GetSafeHandle(), nullptr);
}

TEST(PngImage, FileRoundTripAndRefusals)
{
    CZUVIPngImage image;
    ASSERT_TRUE(image.LoadFromBuffer(kPalette, sizeof(kPalette)));
    const CString path = TempPath(_T("png-image-test.png"));
    ASSERT_TRUE(image.SaveToFile(path));

    CZUVIPngImage reloaded;
    ASSERT_TRUE(reloaded.LoadFromFile(path));
    const DIBSECTION section = DescribeBitmap<DIBSECTION>(HBITMAP(reloaded.GetSafeHandle()));
    EXPECT_EQ(section.dsBm.bmWidth, 3);
    EXPECT_EQ(static_cast<const BYTE*>(section.dsBm.bmBits)[2], 255);  // red first
    DeleteFile(path);

    CZUVIPngImage broken;
    // Half a file passes the signature check and fails later, yet no partly decoded bitmap may
    // remain attached.
    EXPECT_FALSE(broken.LoadFromBuffer(kPalette, sizeof(kPalette) / 2));
    EXPECT_EQ(broken.GetSafeHandle(), nullptr);
    EXPECT_FALSE(broken.LoadFromFile(TempPath(_T("no-such-image.png"))));
    EXPECT_FALSE(broken.LoadFromBuffer(nullptr, 10));

    // a bitmap PNG cannot hold is not saved, and saying so is not success
    TestDib sixteen(2, 2, 16);
    CZUVIPngImage shallow;
    // Release gives up the TestDib's ownership and Attach takes it over, so the bitmap is deleted
    // only once.
    shallow.Attach(sixteen.Release());
    CMemFile memory;
    EXPECT_FALSE(shallow.Save(memory));
    EXPECT_EQ(memory.GetLength(), 0u);

    CZUVIPngException error("Read Error");
    // Room for five characters holds four and the terminator, so the message is cut to "Read". A
    // size of 0 leaves no room even for the terminator and is refused.
    TCHAR text[5];
    EXPECT_TRUE(error.GetErrorMessage(text, 5));
    EXPECT_STREQ(text, _T("Read"));
    EXPECT_FALSE(error.GetErrorMessage(text, 0));
}
