// An SVG document whose reading runs out of memory at any one allocation: the reader refuses it with
// its message instead of letting the failure out, keeps none of it, and the next document reads.
#include "FailingAllocator.h"
#include "uilib/graphics/ZUVISVGImage.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace
{
const std::string kDocument =
    "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='20' height='20'>"
    "<style>.a{fill:#00FF00}</style><defs><linearGradient id='g'><stop offset='0' stop-color='red'/>"
    "<stop offset='1' stop-color='blue'/></linearGradient><path id='p' d='M0 0 L10 0 L10 10 Z'/></defs>"
    "<rect class='a' width='10' height='10'/><use xlink:href='#p' x='5'/><circle cx='10' cy='10' r='4' "
    "fill='url(#g)'/><text x='2' y='18'>ab</text></svg>";

BOOL Load(CZUVISVGImage& image)
{
    return image.LoadFromString(reinterpret_cast<const BYTE*>(kDocument.data()), UINT(kDocument.size()));
}

bool Refused(const CZUVISVGImage& image)
{
    const CStringArray& messages = image.GetMessages();
    for (int i = 0; i < messages.GetSize(); i++)
        if (messages[i] == L"CZUVISVGImage: document refused: not enough memory")
            return true;
    return false;
}
}  // namespace

TEST(SvgMemory, ADocumentThatRunsOutOfMemoryAnywhereIsRefusedAndLeavesNothing)
{
    ::CoInitialize(nullptr);
    long nAllocations = 0;
    {
        // The first read fills what the process keeps for later ones; the second is counted.
        CZUVISVGImage warmUp;
        ASSERT_TRUE(Load(warmUp));
        CZUVISVGImage counted;
        failing_allocator::FailAllocation(LONG_MAX);
        ASSERT_TRUE(Load(counted));
        nAllocations = failing_allocator::AllocationsSinceArmed();
        failing_allocator::Disarm();
    }
    ASSERT_GT(nAllocations, 20);
    // Each allocation of a read refused in turn; the first of each kind of fault is reported.
    long nEscaped = 0, nUnreported = 0, nLeaking = 0;
    long nFirstEscaped = 0, nFirstUnreported = 0, nFirstLeaking = 0;
    const auto note = [](long nth, long& nCount, long& nFirst)
    {
        if (nCount++ == 0)
            nFirst = nth;
    };
    for (long nth = 1; nth <= nAllocations; nth++)
    {
        const long long nLiveBefore = failing_allocator::LiveBytes();
        {
            CZUVISVGImage image;
            BOOL bRead = FALSE;
            bool bEscaped = false;
            failing_allocator::FailAllocation(nth);
            try
            {
                bRead = Load(image);
            }
            catch (...)
            {
                bEscaped = true;
            }
            const bool bRefusedOne = failing_allocator::Disarm();
            if (bEscaped)
                note(nth, nEscaped, nFirstEscaped);
            else if (bRefusedOne && !bRead && !Refused(image))
                note(nth, nUnreported, nFirstUnreported);
        }
        if (failing_allocator::LiveBytes() != nLiveBefore)
            note(nth, nLeaking, nFirstLeaking);
    }
    EXPECT_EQ(nEscaped, 0) << "first at allocation " << nFirstEscaped << " of " << nAllocations;
    EXPECT_EQ(nUnreported, 0) << "first at allocation " << nFirstUnreported << " of " << nAllocations;
    EXPECT_EQ(nLeaking, 0) << "first at allocation " << nFirstLeaking << " of " << nAllocations;

    CZUVISVGImage next;
    EXPECT_TRUE(Load(next));
    EXPECT_EQ(next.GetMessages().GetSize(), 0);
    ::CoUninitialize();
}
