// A visual description whose load runs out of memory at any one allocation, in the read or in the
// build: the load is refused with its message instead of letting the failure out, keeps nothing
// built of it, leaves no memory behind, and the next load reads.
#include "tests/uilib/graphics/FailingAllocator.h"
#include "tests/uilib/visual/HostileVisualDocuments.h"
#include "tests/uilib/visual/VisualTestSupport.h"

#include <climits>
#include <sstream>

namespace
{
// A gauge with its parts and a sub-gauge, a tile view with a caption button, a tag cloud with a
// word, a tree map with a group and two themes: the read and the build both allocate, and each
// part is handed to its owner.
CString Dashboard()
{
    return VisualDescription(
        L"<ELEMENTS>" +
        VisualElements(L"CircularGauge", 1, L"<ELEMENTS>" + VisualElements(L"NumericIndicator", 1) + L"</ELEMENTS>") +
        VisualElements(L"WinUITiles", 1,
                       L"<CAPTION_BUTTONS><CAPTION_BUTTON><TEXT_NAME>Back</TEXT_NAME></CAPTION_BUTTON>"
                       L"</CAPTION_BUTTONS>") +
        VisualElements(L"TagCloud", 1,
                       L"<DATA_OBJECTS><DATA_OBJECT><LABEL>mail</LABEL><VALUE>3</VALUE></DATA_OBJECT></DATA_OBJECTS>") +
        VisualElements(L"TreeMap", 1,
                       L"<ROOT><NODES><NODE><NAME>TreeMapGroup</NAME><NODES><NODE><NAME>TreeMapNode</NAME><VALUE>2"
                       L"</VALUE></NODE></NODES></NODE></NODES></ROOT>") +
        L"</ELEMENTS>" + VisualThemes(2));
}

bool SaysNoMemory(const CZUVIVisualContainer& container)
{
    const CStringArray& messages = container.GetLoadMessages();
    for (INT_PTR i = 0; i < messages.GetSize(); ++i)
        if (messages[i] == CZUVIVisualContainer::kNoMemoryRefusal)
            return true;
    return false;
}
}  // namespace

TEST(VisualLoadMemory, ALoadThatRunsOutOfMemoryAnywhereIsRefusedAndKeepsNothing)
{
    const CString text = Dashboard();
    long nAllocations = 0;
    {
        // The first load fills what the process keeps for later ones; the second is counted.
        CZUVIVisualContainer warmUp;
        ASSERT_TRUE(warmUp.LoadFromBuffer(text));
        CZUVIVisualContainer counted;
        failing_allocator::FailAllocation(LONG_MAX);
        ASSERT_TRUE(counted.LoadFromBuffer(text));
        nAllocations = failing_allocator::AllocationsSinceArmed();
        failing_allocator::Disarm();
        ASSERT_EQ(counted.GetCount(), 4);
    }
    ASSERT_GT(nAllocations, 100);
    long nEscaped = 0, nUnreported = 0, nHalfBuilt = 0;
    long nFirstEscaped = 0, nFirstUnreported = 0, nFirstHalfBuilt = 0;
    const auto note = [](long nth, long& nCount, long& nFirst)
    {
        if (nCount++ == 0)
            nFirst = nth;
    };
    // Each failure point that leaves memory behind, with the bytes it leaves.
    std::ostringstream leaks;
    for (long nth = 1; nth <= nAllocations; nth++)
    {
        const long long nLiveBefore = failing_allocator::LiveBytes();
        {
            CZUVIVisualContainer container;
            BOOL bLoaded = FALSE;
            failing_allocator::FailAllocation(nth);
            try
            {
                bLoaded = container.LoadFromBuffer(text);
            }
            catch (...)
            {
                note(nth, nEscaped, nFirstEscaped);
            }
            // A load that lost an allocation and went on would keep less than it was given.
            if (failing_allocator::Disarm() && (bLoaded || !SaysNoMemory(container)))
                note(nth, nUnreported, nFirstUnreported);
            if (!bLoaded && container.GetCount() != 0)
                note(nth, nHalfBuilt, nFirstHalfBuilt);
        }
        if (const long long nLeft = failing_allocator::LiveBytes() - nLiveBefore; nLeft != 0)
            leaks << " allocation " << nth << ": " << nLeft << " bytes;";
    }
    EXPECT_EQ(nEscaped, 0) << "first at allocation " << nFirstEscaped << " of " << nAllocations;
    EXPECT_EQ(nUnreported, 0) << "first at allocation " << nFirstUnreported << " of " << nAllocations;
    EXPECT_EQ(nHalfBuilt, 0) << "first at allocation " << nFirstHalfBuilt << " of " << nAllocations;
    EXPECT_EQ(leaks.str(), "") << "of " << nAllocations << " allocations";

    CZUVIVisualContainer next;
    EXPECT_TRUE(next.LoadFromBuffer(text));
    EXPECT_EQ(next.GetCount(), 4);
    EXPECT_EQ(next.GetLoadMessages().GetSize(), 0);
}
