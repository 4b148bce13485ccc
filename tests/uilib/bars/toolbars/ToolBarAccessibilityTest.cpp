// Accessibility children of a toolbar are its visible buttons, numbered from 1: separators and
// hidden buttons get no child id, so ids differ from positions.
#include "tests/uilib/bars/BarsTestSupport.h"
#include "tests/support/AccessibleArguments.h"

#include <oleacc.h>

namespace tool_bar_accessibility_test
{
using barstest::CBarsTestFrame;
using barstest::CreateTextToolBar;

using acctest::Child;

// Positions on the bar are 0 for 101, 1 for the separator, 2 for the hidden 102 and 3 for 103.
// That leaves child 1 for 101 and child 2 for 103.
TEST(ToolBarAccessibility, ChildrenAreTheVisibleButtonsAndNavigationStaysInsideThem)
{
    CBarsTestFrame frame;
    ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 560, 300)));
    CZUVIToolBar bar;
    ASSERT_TRUE(CreateTextToolBar(bar, frame, CRect(0, 0, 400, 30), {101, 0, 102, 103}));
    bar.GetButton(2)->SetVisible(FALSE);
    // Hiding a button changes the room the others need, so the layout is redone before any
    // rectangle is read.
    bar.AdjustLayout();
    bar.RepositionButtons();

    long nCount = 0;
    ASSERT_EQ(bar.get_accChildCount(&nCount), S_OK);
    EXPECT_EQ(nCount, 2);

    // One navigation step: direction, child to start from (0 is the bar itself) and child
    // expected.
    struct Case
    {
        long navDir;
        LONG nStart;
        LONG nExpected;  // 0: nothing there
    };
    // Next and right agree, the ends do not wrap round, up and down lead nowhere in a single row,
    // and a button has no first child because it has no children.
    const Case cases[] = {{NAVDIR_NEXT, 1, 2},      {NAVDIR_RIGHT, 1, 2},      {NAVDIR_NEXT, 2, 0},
                          {NAVDIR_PREVIOUS, 2, 1},  {NAVDIR_LEFT, 1, 0},       {NAVDIR_FIRSTCHILD, 0, 1},
                          {NAVDIR_LASTCHILD, 0, 2}, {NAVDIR_FIRSTCHILD, 1, 0}, {NAVDIR_UP, 1, 0},
                          {NAVDIR_DOWN, 1, 0}};
    for (const Case& c : cases)
    {
        VARIANT result;
        const HRESULT hr = bar.accNavigate(c.navDir, Child(c.nStart), &result);
        // Running off the end is no error: the answer is S_FALSE with an empty variant, so lVal
        // means nothing there and is not read.
        if (c.nExpected == 0)
        {
            EXPECT_EQ(hr, S_FALSE) << c.navDir << " from " << c.nStart;
            EXPECT_EQ(result.vt, VT_EMPTY);
        }
        else
        {
            EXPECT_EQ(hr, S_OK) << c.navDir << " from " << c.nStart;
            EXPECT_EQ(result.lVal, c.nExpected) << c.navDir << " from " << c.nStart;
        }
    }

    // Child 2 is the last button (position 3): the hidden one and the separator are skipped.
    CPoint point = bar.GetButton(3)->Rect().CenterPoint();
    // accHitTest takes screen coordinates, while button rectangles are relative to the bar.
    bar.ClientToScreen(&point);
    VARIANT hit;
    ASSERT_EQ(bar.accHitTest(point.x, point.y, &hit), S_OK);
    EXPECT_EQ(hit.lVal, 2);
    BSTR name = nullptr;
    // The caller owns the returned string and has to free it.
    ASSERT_EQ(bar.get_accName(Child(2), &name), S_OK);
    EXPECT_STREQ(name, L"B103");
    ::SysFreeString(name);

    VARIANT role;
    ASSERT_EQ(bar.get_accRole(Child(0), &role), S_OK);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_CLIENT);

    // The frame runs a command only when its table lists it as enabled; without this entry the
    // default action would leave no trace in frame.commands.
    frame.states[103] = {TRUE, 0};
    EXPECT_EQ(bar.accDoDefaultAction(Child(2)), S_OK);
    EXPECT_EQ(frame.commands, std::vector<UINT>{103});
    frame.DestroyWindow();
}
}  // namespace tool_bar_accessibility_test
