// An SVG document or image sheet whose reading runs out of memory at any one allocation: the reader
// refuses it with its message instead of letting the failure out, keeps none of it, and the next
// one reads. A render that runs out of memory leaves the image to render whole the next time.
#include "tests/uilib/graphics/FailingAllocator.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/svg/ZUVISVGImage.h"
#include "uilib/graphics/svg/ZUVISVGImageList.h"
#include "uilib/graphics/svg/ZUVISVGShapes.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace
{
const std::string kDocument =
    "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='20' height='20'>"
    "<style>.a{fill:#00FF00}</style><defs><linearGradient id='g'><stop offset='0' stop-color='red'/>"
    "<stop offset='1' stop-color='blue'/></linearGradient><path id='p' d='M0 0 L10 0 L10 10 Z'/></defs>"
    "<rect class='a' width='10' height='10'/><use xlink:href='#p' x='5'/><circle cx='10' cy='10' r='4' "
    "fill='url(#g)'/><text x='2' y='18'>ab</text></svg>";
// Three images, the second placed first by its position.
const std::string kSheet = "<svg xmlns='http://www.w3.org/2000/svg' width='60' height='20'>"
                           "<svg x='20' width='20' height='20'><rect width='10' height='10' fill='red'/></svg>"
                           "<svg x='0' width='20' height='20'><circle cx='5' cy='5' r='4'/></svg>"
                           "<svg x='40' width='20' height='20'><path d='M0 0 L9 0 L9 9 Z'/></svg></svg>";

BOOL Load(CZUVISVGImage& image)
{
    return image.LoadFromString(reinterpret_cast<const BYTE*>(kDocument.data()), UINT(kDocument.size()));
}

BOOL Load(CZUVISVGImageList& list)
{
    return list.LoadFromString(reinterpret_cast<const BYTE*>(kSheet.data()), UINT(kSheet.size()));
}

bool Refused(const CStringArray& messages, const wchar_t* refusal)
{
    for (int i = 0; i < messages.GetSize(); i++)
        if (messages[i] == refusal)
            return true;
    return false;
}

bool Refused(const CZUVISVGImage& image)
{
    return Refused(image.GetMessages(), L"CZUVISVGImage: document refused: not enough memory");
}

bool Refused(const CZUVISVGImageList& list)
{
    return Refused(list.GetMessages(), L"CZUVISVGImageList: sheet refused: not enough memory");
}

bool ListIntact(const CZUVISVGImage&, BOOL)
{
    return true;
}

// The list held one image before the load: a refused sheet leaves just that one, a read sheet adds
// all three of its own after it (an image dropped alone would move the later ones).
bool ListIntact(const CZUVISVGImageList& list, BOOL bRead)
{
    return list.GetSize() == (bRead ? 4 : 1) && list[0] != nullptr && list[0]->GetWidth() == 20.;
}

void Prepare(CZUVISVGImage&) {}

void Prepare(CZUVISVGImageList& list)
{
    const std::string one = "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'><rect width='2' "
                            "height='2'/></svg>";
    ASSERT_TRUE(list.LoadFromString(reinterpret_cast<const BYTE*>(one.data()), UINT(one.size())));
}

// A red and a green square on a clear ground.
const std::string kSquares = "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'>"
                             "<rect width='8' height='8' fill='#FF0000'/>"
                             "<rect x='10' y='10' width='8' height='8' fill='#00FF00'/></svg>";

// A rectangle whose next alpha pass, when asked, runs out of memory at the first allocation of its
// drawing: the white copy of its paint.
class RectOutOfMemoryInAlphaPass : public CZUVISVGRect
{
public:
    int Draw(CZUVIGraphicsManager* pGM) override
    {
        if (m_bFailNext && IsAlphaPass())
        {
            m_bFailNext = false;
            failing_allocator::FailAllocation(1);
        }
        return CZUVISVGRect::Draw(pGM);
    }

    bool m_bFailNext = false;
};

// A copy of the image's first rectangle drawn last, which fails when asked.
RectOutOfMemoryInAlphaPass* AddRectOutOfMemoryInAlphaPass(CZUVISVGImage& image)
{
    CZUVISVG& document = image.GetDocument();
    auto* pFailing = new RectOutOfMemoryInAlphaPass;
    document.AddChild(pFailing);
    pFailing->CopyFrom(*document.GetChild(0));
    pFailing->SetParent(&document);
    return pFailing;
}

// The image rendered transparent through a new GDI manager; null when the render failed or let a
// failed allocation out. Whether an allocation was refused.
HBITMAP RenderThroughGdi(CZUVISVGImage& image, bool& bRefused)
{
    const std::unique_ptr<CZUVIGraphicsManager> manager(
        CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI, FALSE));
    image.SetGraphicsManager(manager.get());
    HBITMAP bitmap = nullptr;
    // Nothing is refused until the rectangle asks.
    failing_allocator::FailAllocation(0);
    try
    {
        bitmap = image.ExportToBitmap(1.);
    }
    catch (const std::bad_alloc&)
    {
    }
    bRefused = failing_allocator::Disarm();
    image.SetGraphicsManager(nullptr);
    return bitmap;
}

// Whether the bitmap (deleted here) shows both squares opaque in their colours and the ground clear.
bool DrawsTheSquares(HBITMAP bitmap)
{
    if (bitmap == nullptr)
        return false;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 20, -20, 1, 32, BI_RGB};
    std::vector<DWORD> pixels(20 * 20);
    HDC screen = ::GetDC(nullptr);
    const int nRows = ::GetDIBits(screen, bitmap, 0, 20, pixels.data(), &info, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    ::DeleteObject(bitmap);
    // Premultiplied ARGB.
    return nRows == 20 && pixels[2 * 20 + 2] == 0xFFFF0000 && pixels[12 * 20 + 12] == 0xFF00FF00 &&
           pixels[2 * 20 + 12] == 0 && pixels[12 * 20 + 2] == 0;
}

// Refuses each allocation of a load in turn; the first of each kind of fault is reported.
template <class Subject>
void ExpectEveryFailedAllocationRefused()
{
    ::CoInitialize(nullptr);
    long nAllocations = 0;
    {
        // The first read fills what the process keeps for later ones; the second is counted.
        Subject warmUp;
        Prepare(warmUp);
        ASSERT_TRUE(Load(warmUp));
        Subject counted;
        Prepare(counted);
        failing_allocator::FailAllocation(LONG_MAX);
        ASSERT_TRUE(Load(counted));
        nAllocations = failing_allocator::AllocationsSinceArmed();
        failing_allocator::Disarm();
    }
    ASSERT_GT(nAllocations, 20);
    long nEscaped = 0, nUnreported = 0, nLeaking = 0, nBroken = 0;
    long nFirstEscaped = 0, nFirstUnreported = 0, nFirstLeaking = 0, nFirstBroken = 0;
    const auto note = [](long nth, long& nCount, long& nFirst)
    {
        if (nCount++ == 0)
            nFirst = nth;
    };
    for (long nth = 1; nth <= nAllocations; nth++)
    {
        const long long nLiveBefore = failing_allocator::LiveBytes();
        {
            Subject subject;
            Prepare(subject);
            BOOL bRead = FALSE;
            bool bEscaped = false;
            failing_allocator::FailAllocation(nth);
            try
            {
                bRead = Load(subject);
            }
            catch (...)
            {
                bEscaped = true;
            }
            const bool bRefusedOne = failing_allocator::Disarm();
            if (bEscaped)
                note(nth, nEscaped, nFirstEscaped);
            else if (bRefusedOne && !bRead && !Refused(subject))
                note(nth, nUnreported, nFirstUnreported);
            if (!bEscaped && !ListIntact(subject, bRead))
                note(nth, nBroken, nFirstBroken);
        }
        if (failing_allocator::LiveBytes() != nLiveBefore)
            note(nth, nLeaking, nFirstLeaking);
    }
    EXPECT_EQ(nEscaped, 0) << "first at allocation " << nFirstEscaped << " of " << nAllocations;
    EXPECT_EQ(nUnreported, 0) << "first at allocation " << nFirstUnreported << " of " << nAllocations;
    EXPECT_EQ(nLeaking, 0) << "first at allocation " << nFirstLeaking << " of " << nAllocations;
    EXPECT_EQ(nBroken, 0) << "first at allocation " << nFirstBroken << " of " << nAllocations;

    Subject next;
    EXPECT_TRUE(Load(next));
    EXPECT_EQ(next.GetMessages().GetSize(), 0);
    ::CoUninitialize();
}
}  // namespace

TEST(SvgMemory, ADocumentThatRunsOutOfMemoryAnywhereIsRefusedAndLeavesNothing)
{
    ExpectEveryFailedAllocationRefused<CZUVISVGImage>();
}

TEST(SvgMemory, AnImageSheetThatRunsOutOfMemoryAnywhereIsRefusedAndLeavesTheListWhole)
{
    ExpectEveryFailedAllocationRefused<CZUVISVGImageList>();
}

// A render that runs out of memory in its alpha pass must not leave the pass switched on: every
// later render of the image would paint white. GDI draws through our own code only, so the failure
// never unwinds through a system library's drawing.
TEST(SvgMemory, ARenderThatRunsOutOfMemoryInItsAlphaPassLeavesTheNextRenderWhole)
{
    ::CoInitialize(nullptr);
    CZUVISVGImage image;
    ASSERT_TRUE(image.LoadFromString(reinterpret_cast<const BYTE*>(kSquares.data()), UINT(kSquares.size())));
    auto* pFailing = AddRectOutOfMemoryInAlphaPass(image);
    bool bRefused = false;
    ASSERT_TRUE(DrawsTheSquares(RenderThroughGdi(image, bRefused)));
    ASSERT_FALSE(bRefused);

    pFailing->m_bFailNext = true;
    const HBITMAP failed = RenderThroughGdi(image, bRefused);
    EXPECT_EQ(failed, nullptr);
    ::DeleteObject(failed);
    EXPECT_TRUE(bRefused);
    EXPECT_TRUE(DrawsTheSquares(RenderThroughGdi(image, bRefused)));
    ::CoUninitialize();
}

// The same failure in an image sheet's export: the image then renders alone with its own budget,
// not from the export's work, which is gone.
TEST(SvgMemory, ASheetExportThatRunsOutOfMemoryLeavesItsImagesWhole)
{
    ::CoInitialize(nullptr);
    CZUVISVGImageList list;
    ASSERT_TRUE(list.LoadFromString(reinterpret_cast<const BYTE*>(kSquares.data()), UINT(kSquares.size())));
    ASSERT_EQ(list.GetSize(), 1);
    CZUVISVGImage& image = *list[0];
    auto* pFailing = AddRectOutOfMemoryInAlphaPass(image);
    {
        // Gone before the next render: what a manager realised of the document it alone draws.
        const std::unique_ptr<CZUVIGraphicsManager> manager(
            CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI, FALSE));
        image.SetGraphicsManager(manager.get());
        pFailing->m_bFailNext = true;
        failing_allocator::FailAllocation(0);
        EXPECT_THROW(list.ExportToBitmap(1.), std::bad_alloc);
        EXPECT_TRUE(failing_allocator::Disarm());
        image.SetGraphicsManager(nullptr);
    }
    bool bRefused = false;
    EXPECT_TRUE(DrawsTheSquares(RenderThroughGdi(image, bRefused)));
    ::CoUninitialize();
}
