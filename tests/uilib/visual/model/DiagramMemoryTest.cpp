// What a diagram's elements keep in memory and what emptying a selected diagram allocates: a large
// diagram's load, edits and removal touch every page its elements take, so that each byte an
// element keeps and each allocation made for it costs time at every size.
#include "tests/uilib/graphics/FailingAllocator.h"
#include "tests/uilib/visual/DiagramDescriptions.h"
#include "uilib/visual/constructor/ZUVIVisualConstructor.h"
#include "uilib/visual/diagram/ZUVIDiagramConnector.h"
#include "uilib/visual/diagram/ZUVIDiagramShape.h"
#include "uilib/visual/diagram/ZUVIDiagramVisualContainer.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace
{
constexpr int kShapes = 400;

// A row of shapes added to the diagram.
std::vector<CZUVIDiagramShape*> AddShapes(CZUVIDiagramVisualContainer& diagram)
{
    std::vector<CZUVIDiagramShape*> shapes;
    for (int i = 0; i < kShapes; ++i)
    {
        auto* pShape = new CZUVIDiagramShape;
        pShape->SetRect(CZUVIRect(i * 40., 0., i * 40. + 28., 16.));
        diagram.AddItem(pShape);
        shapes.push_back(pShape);
    }
    return shapes;
}

// Each shape joined to the next by an arrow.
void ConnectInTurn(CZUVIDiagramVisualContainer& diagram, const std::vector<CZUVIDiagramShape*>& shapes)
{
    for (size_t i = 0; i + 1 < shapes.size(); ++i)
    {
        auto* pConnector = new CZUVIDiagramConnector;
        pConnector->AddAnchor(CZUVIDiagramAnchorPoint(shapes[i]->GetItemID().m_nId, FALSE, HTRIGHT));
        pConnector->AddAnchor(CZUVIDiagramAnchorPoint(shapes[i + 1]->GetItemID().m_nId, FALSE, HTLEFT));
        pConnector->SetFinishArrow(4);
        diagram.AddItem(pConnector);
    }
}
}  // namespace

TEST(DiagramMemory, ShapesAndConnectorsKeepLittleMemoryEach)
{
    // The objects with their entries in the container and their ports and ends: each brush they
    // hold without a texture or a gradient layout keeps no room for them.
    constexpr long long kShapeBytes = sizeof(void*) == 4 ? 1800 : 2500;
    constexpr long long kConnectorBytes = sizeof(void*) == 4 ? 3000 : 4000;
    CZUVIDiagramVisualContainer diagram;
    long long before = failing_allocator::LiveBytes();
    const std::vector<CZUVIDiagramShape*> shapes = AddShapes(diagram);
    const long long shapeBytes = (failing_allocator::LiveBytes() - before) / kShapes;
    before = failing_allocator::LiveBytes();
    ConnectInTurn(diagram, shapes);
    const long long connectorBytes = (failing_allocator::LiveBytes() - before) / (kShapes - 1);
    ASSERT_EQ(diagram.GetConnectorCount(), kShapes - 1);
    EXPECT_LT(shapeBytes, kShapeBytes);
    EXPECT_LT(connectorBytes, kConnectorBytes);
}

// Each heap block an element takes is a call to the heap when it comes and when it goes, and
// fresh pages at a large size: a shape holds itself and its ports, a line itself, its anchors and
// its ends' map, and neither a node of the container's or its items' indexes of its own.
TEST(DiagramMemory, ShapesAndLinesTakeFewHeapBlocksEach)
{
    CZUVIDiagramVisualContainer diagram;
    failing_allocator::FailAllocation(LONG_MAX);
    const std::vector<CZUVIDiagramShape*> shapes = AddShapes(diagram);
    const double perShape = double(failing_allocator::AllocationsSinceArmed()) / kShapes;
    failing_allocator::Disarm();
    failing_allocator::FailAllocation(LONG_MAX);
    ConnectInTurn(diagram, shapes);
    const double perLine = double(failing_allocator::AllocationsSinceArmed()) / (kShapes - 1);
    failing_allocator::Disarm();
    ASSERT_EQ(diagram.GetConnectorCount(), kShapes - 1);
    EXPECT_LT(perShape, 2.5);
    EXPECT_LT(perLine, 2.5);
}

// A described diagram's build: each element itself and the array of its ports or its anchors, and a
// line's passing array of its described anchors; nothing more for setting a line's rectangle.
TEST(DiagramMemory, ALoadedDiagramTakesFewHeapBlocksPerElement)
{
    CZUVIVisualInfo info;
    DescribeDiagramChain(info, kShapes);
    CZUVIDiagramVisualContainer diagram;
    failing_allocator::FailAllocation(LONG_MAX);
    const BOOL bBuilt = CZUVIVisualConstructor(info).Build(diagram);
    const double perElement = double(failing_allocator::AllocationsSinceArmed()) / (2 * kShapes - 1);
    failing_allocator::Disarm();
    ASSERT_TRUE(bBuilt);
    ASSERT_EQ(diagram.GetConnectorCount(), kShapes - 1);
    EXPECT_LT(perElement, 2.75);
}

TEST(DiagramMemory, EmptyingAFullySelectedDiagramAllocatesNothingForEachElement)
{
    CZUVIDiagramVisualContainer diagram;
    ConnectInTurn(diagram, AddShapes(diagram));
    for (int i = 0; i < diagram.GetCount(); ++i)
        diagram.Select(diagram.GetAt(i), TRUE);
    ASSERT_EQ(diagram.GetSelectedCount(), 2 * kShapes - 1);
    failing_allocator::FailAllocation(LONG_MAX);
    diagram.RemoveAll();
    const long nAllocations = failing_allocator::AllocationsSinceArmed();
    failing_allocator::Disarm();
    EXPECT_EQ(diagram.GetCount(), 0);
    EXPECT_EQ(diagram.GetSelectedCount(), 0);
    // The list of the connectors taken out grows by doubling: a few allocations, not one each.
    EXPECT_LT(nAllocations, kShapes / 10);
}
