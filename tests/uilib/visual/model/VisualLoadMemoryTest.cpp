// A visual description whose load runs out of memory at any one allocation, in the read or in the
// build: the load is refused with its message instead of letting the failure out, keeps nothing
// built of it, leaves no memory behind and the container the user had as it was, and the next load
// reads.
#include "tests/uilib/graphics/FailingAllocator.h"
#include "tests/uilib/visual/HostileVisualDocuments.h"
#include "tests/uilib/visual/VisualTestSupport.h"
#include "uilib/visual/diagram/ZUVIDiagramShape.h"
#include "uilib/visual/diagram/ZUVIDiagramVisualContainer.h"
#include "uilib/visual/objects/ZUVITagCloud.h"

#include <climits>
#include <functional>
#include <memory>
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

// A description that changes every setting of the container it loads into: its rectangle (which
// moves the objects already there), fill, outline, scroll bars and themes, beside the elements.
CString Rearrangement(const CString& elements)
{
    return VisualDescription(L"<SCROLLBARS><ENABLE>TRUE</ENABLE><STYLE>3</STYLE></SCROLLBARS><ELEMENTS>" + elements +
                             L"</ELEMENTS><VISUAL_THEMES><SELECTED>2</SELECTED><VISUAL_THEME></VISUAL_THEME>"
                             L"<VISUAL_THEME></VISUAL_THEME><VISUAL_THEME></VISUAL_THEME></VISUAL_THEMES>"
                             L"<RECT>50, 60, 500, 400</RECT><FILL_BRUSH><COLOR>1, 2, 3</COLOR></FILL_BRUSH>"
                             L"<FILL_OUTLINE><COLOR>4, 5, 6</COLOR></FILL_OUTLINE>");
}

// A container the user filled: an object of their own (a tag cloud, or a shape in a diagram), two
// themes (the second current), brushes, a rectangle and scroll bars of a style.
void FillAsUser(CZUVIVisualContainer& container)
{
    container.SetRect(CZUVIRect(0., 0., 300., 200.), FALSE);
    auto* pDiagram = DYNAMIC_DOWNCAST(CZUVIDiagramVisualContainer, &container);
    CZUVIBaseVisualObject* pObject =
        pDiagram != nullptr ? static_cast<CZUVIBaseVisualObject*>(new CZUVIDiagramShape) : new CZUVITagCloud;
    pObject->SetRect(CZUVIRect(10., 20., 110., 80.));
    if (pDiagram != nullptr)
        pDiagram->AddItem(pObject);
    else
        container.Add(pObject);
    container.AddColorTheme(0, L"Night");
    container.SetColorTheme(1);
    container.SetFillBrush(CZUVIBrush(CZUVIColor(RGB(9, 8, 7))));
    container.SetOutlineBrush(CZUVIBrush(CZUVIColor(RGB(7, 8, 9))));
    container.EnableScrollBars(TRUE, nullptr, 2);
}

// What a load may change in the container, written out to compare.
CString StateOf(CZUVIVisualContainer& container)
{
    CString objects;
    for (int i = 0; i < container.GetCount(); ++i)
    {
        const CZUVIRect rect = container.GetAt(i)->GetRect();
        objects.AppendFormat(L" %p at %g,%g,%g,%g;", container.GetAt(i), rect.left, rect.top, rect.right, rect.bottom);
    }
    const CZUVIRect rect = container.GetRect();
    CString state;
    state.Format(L"objects:%s themes %d, current %d, second %s; fill %06x, outline %06x; rect %g,%g,%g,%g; "
                 L"bars %d, styles %d %d",
                 LPCTSTR(objects), container.GetColorThemeCount(), container.GetColorTheme(),
                 LPCTSTR(container.GetColorThemeName(1)), COLORREF(container.GetFillBrush().GetColor()),
                 COLORREF(container.GetOutlineBrush().GetColor()), rect.left, rect.top, rect.right, rect.bottom,
                 container.IsScrollBarsEnabled(), container.GetScrollBarVert().GetStyle(),
                 container.GetScrollBarHorz().GetStyle());
    if (const auto* pDiagram = DYNAMIC_DOWNCAST(CZUVIDiagramVisualContainer, &container))
    {
        state.AppendFormat(L"; items %d, connectors %d", pDiagram->GetItemCount(), pDiagram->GetConnectorCount());
        for (int i = 0; i < container.GetCount(); ++i)
        {
            if (const auto* pItem = DYNAMIC_DOWNCAST(CZUVIDiagramVisualObject, container.GetAt(i)))
                state.AppendFormat(L"; item %d linked %d", i, pItem->HasIncidentEdge(HTLEFT));
        }
    }
    return state;
}

// Two shapes and connectors between them and to the user's shape (the diagram's first item), listed
// before the shapes they bind.
CString DiagramElements()
{
    const auto connector = [](int id, int from, int to)
    {
        CString text;
        text.Format(L"<ELEMENT><ELEMENT_NAME>DiagramConnector</ELEMENT_NAME><ITEM_ID><VALUE>%d</VALUE><CONNECTOR>"
                    L"TRUE</CONNECTOR></ITEM_ID><ANCHORS><ANCHOR><OBJECT_ID><VALUE>%d</VALUE></OBJECT_ID>"
                    L"<CONNECTION_ID>%d</CONNECTION_ID></ANCHOR><ANCHOR><OBJECT_ID><VALUE>%d</VALUE></OBJECT_ID>"
                    L"<CONNECTION_ID>%d</CONNECTION_ID></ANCHOR></ANCHORS></ELEMENT>",
                    id, from, HTRIGHT, to, HTLEFT);
        return text;
    };
    CString shapes;
    for (int id : {11, 12})
        shapes.AppendFormat(L"<ELEMENT><ELEMENT_NAME>DiagramShape</ELEMENT_NAME><RECT>%d, 0, %d, 20</RECT><ITEM_ID>"
                            L"<VALUE>%d</VALUE></ITEM_ID></ELEMENT>",
                            id * 30, id * 30 + 20, id);
    CZUVIDiagramVisualContainer probe;
    FillAsUser(probe);
    const int userShape = static_cast<CZUVIDiagramVisualObject*>(probe.GetAt(0))->GetItemID().m_nId;
    return connector(13, 11, 12) + connector(14, 12, userShape) + shapes;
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

// Plain and diagram containers: the diagram's maps of items and connectors, and the links of its
// own items to connectors the load made, go back too.
TEST(VisualLoadMemory, ALoadThatRunsOutOfMemoryLeavesTheUsersContainerAsItWas)
{
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<CZUVIVisualContainer>()> make;
        CString text;
        int nLoadedObjects;
    };
    const Case cases[] = {
        {"plain", [] { return std::make_unique<CZUVIVisualContainer>(); },
         Rearrangement(VisualElements(L"CircularGauge", 2) + VisualElements(L"TagCloud", 1)), 4},
        {"diagram", [] { return std::make_unique<CZUVIDiagramVisualContainer>(); }, Rearrangement(DiagramElements()),
         5},
    };
    for (const Case& c : cases)
    {
        long nAllocations = 0;
        {
            const auto pCounted = c.make();
            FillAsUser(*pCounted);
            const CString before = StateOf(*pCounted);
            failing_allocator::FailAllocation(LONG_MAX);
            ASSERT_TRUE(pCounted->LoadFromBuffer(c.text)) << c.name;
            nAllocations = failing_allocator::AllocationsSinceArmed();
            failing_allocator::Disarm();
            // The load changes every setting compared, else keeping them would prove nothing.
            ASSERT_EQ(pCounted->GetCount(), c.nLoadedObjects) << c.name;
            ASSERT_NE(StateOf(*pCounted), before) << c.name;
            ASSERT_EQ(pCounted->GetColorThemeCount(), 3) << c.name;
        }
        long nChanged = 0, nFirstChanged = 0;
        CString firstChange;
        for (long nth = 1; nth <= nAllocations; nth++)
        {
            const auto pContainer = c.make();
            FillAsUser(*pContainer);
            const CZUVIBaseVisualObject* pObject = pContainer->GetAt(0);
            const CString before = StateOf(*pContainer);
            failing_allocator::FailAllocation(nth);
            const BOOL bLoaded = pContainer->LoadFromBuffer(c.text);
            if (!failing_allocator::Disarm() || bLoaded)
                continue;
            const CString after = StateOf(*pContainer);
            if (after != before && nChanged++ == 0)
            {
                nFirstChanged = nth;
                firstChange = L"before " + before + L"\nafter  " + after;
            }
            // The object is still the container's, whole.
            EXPECT_EQ(pContainer->FindIndex(pObject), 0) << c.name;
        }
        EXPECT_EQ(nChanged, 0) << c.name << ", first at allocation " << nFirstChanged << " of " << nAllocations << ":\n"
                               << CStringA(firstChange).GetString();
    }
}
