/*
 * Sizes an off-screen device context and checks that its 32-bit bitmap is selected into it and
 * holds drawn pixels, then that asking for an equal size keeps the bitmap while another size
 * changes its width.
 */
#include "uilib/drawing/painting/ZUVIMemoryDC.h"

#include <gtest/gtest.h>

namespace
{

class CountingMemoryDC : public CMemoryDC
{
public:
    int changes = 0;

protected:
    void OnSizeChanged() override { ++changes; }
};

}  // namespace

TEST(MemoryDC, OwnsA32BitBitmapOfTheAskedSize)
{
    CountingMemoryDC memory;
    memory.SetSize(SIZE{5, 3});
    ASSERT_NE(memory.GetDC().GetSafeHdc(), nullptr);
    BITMAP description{};
    GetObjectW(memory.GetBitmap().GetSafeHandle(), sizeof(description), &description);
    EXPECT_EQ(description.bmWidth, 5);
    EXPECT_EQ(description.bmBitsPixel, 32);
    EXPECT_EQ(GetCurrentObject(memory.GetDC().GetSafeHdc(), OBJ_BITMAP), memory.GetBitmap().GetSafeHandle());
    SetPixel(memory.GetDC().GetSafeHdc(), 1, 1, RGB(10, 20, 30));
    EXPECT_EQ(GetPixel(memory.GetDC().GetSafeHdc(), 1, 1), RGB(10, 20, 30));

    HGDIOBJ first = memory.GetBitmap().GetSafeHandle();
    memory.SetSize(SIZE{5, 3});
    EXPECT_EQ(memory.GetBitmap().GetSafeHandle(), first);  // same size: kept
    memory.SetSize(SIZE{8, 8});
    GetObjectW(memory.GetBitmap().GetSafeHandle(), sizeof(description), &description);
    EXPECT_EQ(description.bmWidth, 8);
    // Three SetSize calls were made, 5x3, 5x3 and 8x8, so the hook runs even when the size is
    // unchanged and the bitmap is kept.
    EXPECT_EQ(memory.changes, 3);
}
