/*
 * These tests pin down the two halves of image resampling: a kernel that lists, for each
 * destination index, the source indices and weights to blend, and a row walker that steps through
 * pixel memory in either storage order. A kernel is filled by Create and then read by index, with
 * weights summing to 1 and source indices inside the image. A walker has to attach successfully
 * before its row pointers mean anything. The last test joins them, passing a source walker, a
 * target walker and one kernel per axis to ZUVIResampleBlock.
 */
#include "uilib/drawing/images/ZUVIRowWalker.h"
#include "uilib/drawing/images/ZUVIZoomKernel.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <vector>

namespace
{

// The start value must be 0.0 and not 0: accumulate takes its running type from it, and an int
// would cut each partial sum to a whole number.
double WeightSum(const CZUVIZoomKernel::ContributionList& list)
{
    return std::accumulate(list.begin(), list.end(), 0.0, [](double sum, const auto& e) { return sum + e.weight; });
}

}  // namespace

// At scale 1 each destination centre falls exactly on a source index, and the triangle has dropped
// to zero at the neighbours one step away. Such zero-weight neighbours must not be listed, hence
// exactly one entry of weight 1.
TEST(ZoomKernel, EqualLengthsWithTriangleGiveOneEntryPerIndex)
{
    CZUVIZoomKernel kernel;
    kernel.Create(8, 8, 0, 8, CZUVIZoomKernel::Triangle);
    ASSERT_EQ(kernel.GetCount(), 8u);
    for (unsigned int i = 0; i < 8; ++i)
    {
        // This has to be an ASSERT because the next lines read element 0, which an empty list does
        // not have.
        ASSERT_EQ(kernel[i].size(), 1u) << i;
        EXPECT_EQ(kernel[i][0].sourceIndex, int(i));
        EXPECT_DOUBLE_EQ(kernel[i][0].weight, 1.0);
    }
}

TEST(ZoomKernel, BoxFilterIsOpenBelowAndClosedAbove)
{
    // 2 to 3: destination 1 sits exactly half-way between sources 0 (+0.5, inside) and 1 (-0.5,
    // outside).
    CZUVIZoomKernel kernel;
    kernel.Create(2, 3, 0, 2, CZUVIZoomKernel::Box);
    ASSERT_EQ(kernel.GetCount(), 3u);
    // Destination i has its centre at (i + 0.5) * 2 / 3 - 0.5, which gives about -0.17, 0.5 and
    // 1.17. The outer two have a clear nearest source, 0 and 1; only the middle one is a tie, and
    // it goes to source 0.
    const int expected[3] = {0, 0, 1};
    for (unsigned int i = 0; i < 3; ++i)
    {
        ASSERT_EQ(kernel[i].size(), 1u) << i;
        EXPECT_EQ(kernel[i][0].sourceIndex, expected[i]) << i;
    }
}

TEST(ZoomKernel, ShrinkingWithLanczosMirrorsTheLeftEdgeAndMerges)
{
    CZUVIZoomKernel kernel;
    // Halving the length doubles the reach of the filter: Lanczos3 spans 3 source pixels at scale
    // 1 and 6 here. The centre of destination 0 is 0.5 * 2 - 0.5 = 0.5.
    kernel.Create(10, 5, 0, 10, CZUVIZoomKernel::Lanczos3);
    ASSERT_EQ(kernel.GetCount(), 5u);
    const auto& first = kernel[0];
    std::map<int, int> seen;
    for (const auto& entry : first)
    {
        EXPECT_GE(entry.sourceIndex, 0);
        EXPECT_LT(entry.sourceIndex, 10);
        // Positions -5 to -1 land on sources 1 to 5, which are also reached directly. Their
        // weights must be added to one entry, so a count of 2 here would mean that the merge did
        // not happen.
        ++seen[entry.sourceIndex];
    }
    for (const auto& [index, times] : seen)
        EXPECT_EQ(times, 1) << "source " << index << " listed twice";
    // centre 0.5, support 6: positions -5..6 reach the sources 0..6 once each after mirroring
    EXPECT_EQ(first.size(), 7u);
    // Entries keep the order in which positions are first met, so the list is not sorted by source
    // index.
    EXPECT_EQ(first[0].sourceIndex, 5);  // the first position met is -5, mirrored onto 5
    EXPECT_NEAR(WeightSum(first), 1.0, 1e-12);
    for (unsigned int i = 0; i < kernel.GetCount(); ++i)
        EXPECT_NEAR(WeightSum(kernel[i]), 1.0, 1e-12) << i;
}

TEST(ZoomKernel, RightEdgeMirrorsRepeatingTheEdgePixel)
{
    // Enlarging 4 to 8 with Mitchell: the last destination has centre 3.25 and reaches positions
    // 4 and 5, which fold onto 3 and 2.
    CZUVIZoomKernel kernel;
    // The two edges fold differently. On the right, position 4 repeats the edge pixel 3; on the
    // left, position -1 skips the edge pixel 0 and lands on 1.
    kernel.Create(4, 8, 0, 4, CZUVIZoomKernel::Mitchell);
    for (const auto& entry : kernel[7])
    {
        EXPECT_GE(entry.sourceIndex, 0);
        EXPECT_LT(entry.sourceIndex, 4);
    }
    EXPECT_NEAR(WeightSum(kernel[7]), 1.0, 1e-12);
    // Left edge: destination 0 (centre -0.25) folds position -1 onto 1, -2 onto 2.
    std::map<int, double> weights;
    for (const auto& entry : kernel[0])
        weights[entry.sourceIndex] += entry.weight;
    EXPECT_TRUE(weights.count(1));
    EXPECT_FALSE(weights.count(-1));
}

TEST(ZoomKernel, NonPositiveLengthsKeepThePreviousWeights)
{
    CZUVIZoomKernel kernel;
    // This is the only valid call, and it sets the count of 6 that the refused calls below must
    // leave alone.
    kernel.Create(3, 6, 0, 3, CZUVIZoomKernel::Hermite);
    kernel.Create(0, 4, 0, 3, CZUVIZoomKernel::Hermite);
    kernel.Create(3, -1, 0, 3, CZUVIZoomKernel::Hermite);
    // Both lengths are valid here, so it is the filter number 7 that gets the call refused; had it
    // been accepted, the count would now be 4.
    kernel.Create(3, 4, 0, 3, 7);
    EXPECT_EQ(kernel.GetCount(), 6u);
    kernel.Free();
    EXPECT_EQ(kernel.GetCount(), 0u);
}

TEST(ZoomKernel, EveryFilterNormalisesItsWeights)
{
    for (int filter = 0; filter < CZUVIZoomKernel::FilterCount; ++filter)
    {
        // The pairs cover shrinking, enlarging and equal lengths, since the scale changes how many
        // source positions a filter reaches and so what the weights must be divided by.
        for (auto [from, to] : {std::pair{7, 3}, std::pair{3, 7}, std::pair{5, 5}})
        {
            CZUVIZoomKernel kernel;
            kernel.Create(from, to, 0, from, filter);
            ASSERT_EQ(kernel.GetCount(), unsigned(to));
            for (unsigned int i = 0; i < kernel.GetCount(); ++i)
            {
                ASSERT_FALSE(kernel[i].empty()) << filter << " " << from << "->" << to;
                EXPECT_NEAR(WeightSum(kernel[i]), 1.0, 1e-9) << filter << " " << from << "->" << to;
            }
        }
    }
}

TEST(RowWalker, BottomUpImageWalksFromTheLastStoredRow)
{
    std::vector<BYTE> bits(40 * 10);
    CZUVIRowWalker walker;
    // The rectangle's top row is the last one in memory for a bottom-up image: row 0 starts at
    // byte 9 * 40 = 360, and NextRow moves down the picture by going back 40 bytes, to 320.
    ASSERT_TRUE(walker.AttachSize(bits.data(), SIZE{10, 10}, 10, 40, 4, TRUE));
    EXPECT_EQ(walker.firstRow, bits.data() + 9 * 40);
    EXPECT_EQ(walker.lastRow, bits.data());
    EXPECT_EQ(walker.step, -40);
    EXPECT_EQ(walker.rowBytes, 40);
    EXPECT_EQ(walker.currentRow, walker.firstRow);
    walker.NextRow();
    EXPECT_EQ(walker.currentRow, bits.data() + 8 * 40);
}

TEST(RowWalker, SubRectangleOfATopDownImage)
{
    std::vector<BYTE> bits(12 * 6);
    CZUVIRowWalker walker;
    // Right and bottom are exclusive, so the rectangle covers columns 1 and 2 and rows 2 to 4.
    // Each row pointer already includes the left offset of 1 pixel * 3 bytes.
    ASSERT_TRUE(walker.Attach(bits.data(), RECT{1, 2, 3, 5}, 6, 12, 3, FALSE));
    EXPECT_EQ(walker.firstRow, bits.data() + 2 * 12 + 3);
    EXPECT_EQ(walker.lastRow, bits.data() + 4 * 12 + 3);
    EXPECT_EQ(walker.rows, 3);
    EXPECT_EQ(walker.step, 12);

    // With the rows stored bottom-up, picture row y is stored row 6 - 1 - y: row 2 is found at 3
    // and row 4 at 1.
    ASSERT_TRUE(walker.Attach(bits.data(), RECT{1, 2, 3, 5}, 6, 12, 3, TRUE));
    EXPECT_EQ(walker.firstRow, bits.data() + 3 * 12 + 3);
    EXPECT_EQ(walker.lastRow, bits.data() + 1 * 12 + 3);
}

TEST(RowWalker, RefusesWhatItCannotWalk)
{
    std::vector<BYTE> bits(64);
    CZUVIRowWalker walker;
    EXPECT_FALSE(walker.Attach(nullptr, RECT{0, 0, 2, 2}, 0, 0, 4, FALSE));
    // Four pixels of one byte need 4 bytes a row, one more than the stride of 3.
    EXPECT_FALSE(walker.Attach(bits.data(), RECT{0, 0, 4, 2}, 0, 3, 1, FALSE));  // stride below width
    EXPECT_FALSE(walker.Attach(bits.data(), RECT{0, 1, 2, 4}, 3, 8, 4, FALSE));  // image too low
    EXPECT_EQ(walker.firstRow, nullptr);
    // Zero for height and stride asks for values derived from the rectangle: the height becomes
    // its bottom edge, 3, not its two rows, and the stride is 2 pixels * 1 byte.
    EXPECT_TRUE(walker.Attach(bits.data(), RECT{0, 1, 2, 3}, 0, 0, 1, FALSE));  // defaults
    EXPECT_EQ(walker.stride, 2u);
    EXPECT_EQ(walker.height, 3);
    walker.Detach();
    EXPECT_EQ(walker.stride, 0u);
    EXPECT_EQ(walker.currentRow, nullptr);
}

TEST(RowWalker, AttachesToDibSectionsOnly)
{
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 3, 5, 1, 24, BI_RGB};
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(dib, nullptr);
    CZUVIRowWalker walker;
    ASSERT_TRUE(walker.AttachBitmap(dib));
    // Three 24-bit pixels take 9 bytes, and DIB rows are padded to a multiple of 4, giving 12. The
    // positive height in the header makes the section bottom-up, hence the negative step.
    EXPECT_EQ(walker.stride, 12u);
    EXPECT_EQ(walker.bytesPerPixel, 3);
    EXPECT_EQ(walker.step, -12);
    EXPECT_EQ(walker.firstRow, static_cast<BYTE*>(bits) + 4 * 12);
    DeleteObject(dib);

    info.bmiHeader.biBitCount = 4;
    info.bmiHeader.biClrUsed = 0;
    // BITMAPINFO has room for a single colour, but a 4-bit DIB with biClrUsed at 0 uses a table of
    // 16, so the header needs a larger block behind it.
    struct
    {
        BITMAPINFOHEADER header;
        RGBQUAD colours[16];
    } paletted{info.bmiHeader, {}};
    dib = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&paletted), DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(dib, nullptr);
    EXPECT_FALSE(walker.AttachBitmap(dib));
    DeleteObject(dib);

    HDC screen = GetDC(nullptr);
    // A compatible bitmap is device-dependent and offers no pointer to its pixels, so there is
    // nothing to walk.
    HBITMAP deviceBitmap = CreateCompatibleBitmap(screen, 4, 4);
    ReleaseDC(nullptr, screen);
    EXPECT_FALSE(walker.AttachBitmap(deviceBitmap));
    DeleteObject(deviceBitmap);
    EXPECT_FALSE(walker.AttachBitmap(nullptr));
}

TEST(ZoomKernel, ResamplingAFlatImageKeepsItFlatAndLimitsColoursToAlpha)
{
    // A 6 x 4 image of one premultiplied colour resampled to 3 x 2 and to 9 x 7 stays that colour.
    std::vector<BYTE> source(6 * 4 * 4);
    for (size_t i = 0; i < source.size(); i += 4)
    {
        source[i] = 40;
        source[i + 1] = 80;
        source[i + 2] = 120;
        source[i + 3] = 160;
    }
    CZUVIRowWalker from;
    ASSERT_TRUE(from.AttachSize(source.data(), SIZE{6, 4}, 4, 24, 4, TRUE));
    for (auto [w, h] : {std::pair{3, 2}, std::pair{9, 7}})
    {
        // The 0xEE fill makes a pixel that the resampler skipped show up, as 238 is far from each
        // expected channel value.
        std::vector<BYTE> target(w * h * 4, 0xEE);
        CZUVIRowWalker to;
        // Source and target use opposite row orders, so the block routine has to follow each
        // walker's own step.
        ASSERT_TRUE(to.AttachSize(target.data(), SIZE{w, h}, h, w * 4, 4, FALSE));
        const int filter = w < 6 ? CZUVIZoomKernel::Lanczos3 : CZUVIZoomKernel::Mitchell;
        CZUVIZoomKernel widthKernel;
        CZUVIZoomKernel heightKernel;
        widthKernel.Create(6, w, 0, 6, filter);
        heightKernel.Create(4, h, 0, 4, filter);
        ZUVIResampleBlock(from, POINT{}, to, POINT{}, widthKernel, heightKernel);
        for (size_t i = 0; i < target.size(); i += 4)
        {
            // sums of doubles may land a hair below the integer and truncate
            EXPECT_NEAR(target[i], 40, 1) << w;
            EXPECT_NEAR(target[i + 1], 80, 1);
            EXPECT_NEAR(target[i + 2], 120, 1);
            EXPECT_NEAR(target[i + 3], 160, 1);
        }
    }
}
