// The ports an element keeps are walked as the framework's map of 17 buckets walks them, which a
// hit on overlapping port markers and the drawing of the markers follow: the same ports set in the
// same order, moved, and past the count at which the map's table grows.
#include "platform/mfc/Mfc.h"
#include "uilib/visual/diagram/ZUVIDiagramConnectionPorts.h"

#include <vector>

#include <gtest/gtest.h>

namespace
{
using PortMap = CMap<UINT, UINT, CZUVIPoint, const CZUVIPoint&>;

struct Walked
{
    UINT port;
    CZUVIPoint pt;
    bool operator==(const Walked&) const = default;
};

std::vector<Walked> WalkOf(const PortMap& map)
{
    std::vector<Walked> walked;
    for (POSITION pos = map.GetStartPosition(); pos != nullptr;)
    {
        UINT port = 0;
        CZUVIPoint pt;
        map.GetNextAssoc(pos, port, pt);
        walked.push_back({port, pt});
    }
    return walked;
}

std::vector<Walked> WalkOf(const CZUVIDiagramConnectionPorts& ports)
{
    std::vector<Walked> walked;
    for (const CZUVIDiagramConnectionPorts::Port& port : ports)
        walked.push_back({port.m_nPort, port.m_pt});
    return walked;
}

// Port numbers as the elements set them: a box's nine, a diamond's five, a line's ends, and a
// table's caption, centre and two for each of 40 rows (past 34 and 70 ports the map's table grows).
std::vector<UINT> TablePorts()
{
    std::vector<UINT> ports{2, 1};
    for (UINT row = 0; row < 40; ++row)
        ports.insert(ports.end(), {32 + 2 * row, 33 + 2 * row});
    return ports;
}

const std::vector<std::vector<UINT>> kPortSets{
    {1, HTTOPLEFT, HTBOTTOMRIGHT, HTTOPRIGHT, HTBOTTOMLEFT, HTLEFT, HTRIGHT, HTTOP, HTBOTTOM},
    {1, HTLEFT, HTRIGHT, HTTOP, HTBOTTOM},
    {HTTOPLEFT, HTBOTTOMRIGHT},
    {HTBOTTOMRIGHT, HTTOPLEFT},
    TablePorts(),
};
}  // namespace

TEST(DiagramConnectionPortsTest, WalkAndFindAsTheFrameworkMapWhileSetAndMoved)
{
    for (size_t set = 0; set < kPortSets.size(); ++set)
    {
        PortMap map(9);
        CZUVIDiagramConnectionPorts ports(9);
        // Set, then every port moved, then every second port moved again and a new one added.
        for (int pass = 0; pass < 3; ++pass)
        {
            const std::vector<UINT>& numbers = kPortSets[set];
            for (size_t i = 0; i < numbers.size(); ++i)
            {
                if (pass == 2 && i % 2 != 0)
                    continue;
                const CZUVIPoint pt(double(i) + pass, double(numbers[i]) * 2. - pass);
                map.SetAt(numbers[i], pt);
                ports.SetAt(numbers[i], pt);
            }
            if (pass == 2)
            {
                map.SetAt(500, CZUVIPoint(5., 5.));
                ports.SetAt(500, CZUVIPoint(5., 5.));
            }
            ASSERT_EQ(WalkOf(ports), WalkOf(map)) << "set " << set << ", pass " << pass;
            ASSERT_EQ(ports.GetCount(), int(map.GetCount()));
        }
        for (const Walked& each : WalkOf(map))
        {
            const CZUVIPoint* pFound = ports.Find(each.port);
            ASSERT_NE(pFound, nullptr) << "port " << each.port;
            EXPECT_EQ(*pFound, each.pt) << "port " << each.port;
        }
        EXPECT_EQ(ports.Find(499), nullptr);
        EXPECT_EQ(ports.Find(0), nullptr);
    }
}
