// The bar style word and the inside rectangle of a control bar.
#include "tests/uilib/docking/DockingTestSupport.h"

namespace control_bar_style_test
{
using Bar = CZUVIBaseControlBar;

// The sides a bar may dock to are kept apart from the side it is on now. Moving from AlignTop to
// AlignLeft swaps that one bit in the style word, leaves borders and gripper alone, and turns the
// bar vertical.
TEST(ControlBarStyle, AlignmentChangesKeepTheOtherBits)
{
    CZUVIControlBar bar;
    bar.SetBarStyle(Bar::AlignTop | Bar::BorderAny | Bar::StyleGripper);
    bar.EnableDocking(Bar::AlignAny);
    EXPECT_TRUE(bar.IsHorizontal());
    EXPECT_EQ(bar.GetCurrentAlignment(), Bar::AlignTop);
    bar.SetCurrentAlignment(Bar::AlignLeft);
    EXPECT_FALSE(bar.IsHorizontal());
    EXPECT_EQ(bar.GetBarStyle(), Bar::AlignLeft | Bar::BorderAny | Bar::StyleGripper);
    EXPECT_EQ(bar.GetEnabledAlignment(), Bar::AlignAny);
}

// The gripper takes 7 pixels at the leading end: the left when horizontal, the top when vertical.
// The first case gives 14, 3, 93, 47. With StyleFloating the gripper bit is ignored and only the
// inner borders 6 and 2 remain.
TEST(ControlBarStyle, InsideRectTakesBordersInnerBordersAndGripper)
{
    struct Case
    {
        const char* name;
        DWORD dwStyle;
        BOOL bHorz;
        CRect expected;
    };
    // From a 0,0,100,50 rectangle with the default inner borders 6 along and 2 across.
    const Case cases[] = {
        {"horizontal, all borders, gripper", Bar::AlignTop | Bar::BorderAny | Bar::StyleGripper, TRUE,
         CRect(1 + 6 + 7, 1 + 2, 100 - 1 - 6, 50 - 1 - 2)},
        {"vertical, all borders, gripper", Bar::AlignLeft | Bar::BorderAny | Bar::StyleGripper, FALSE,
         CRect(1 + 2, 1 + 6 + 7, 100 - 1 - 2, 50 - 1 - 6)},
        {"floating style keeps no gripper", Bar::AlignTop | Bar::StyleGripper | Bar::StyleFloating, TRUE,
         CRect(6, 2, 94, 48)},
        {"only the left border", Bar::AlignTop | Bar::BorderLeft, TRUE, CRect(7, 2, 94, 48)},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        CZUVIControlBar bar;
        // No window is needed, as the result follows from the style word and the direction passed
        // in.
        bar.SetBarStyle(test.dwStyle);
        CRect rect(0, 0, 100, 50);
        bar.CalcInsideRect(rect, test.bHorz);
        EXPECT_EQ(rect, test.expected);
    }
}
}  // namespace control_bar_style_test
