// Animated page changes of the library's property sheet: which pages take part, one change at a
// time, and every transition ends: by itself, on a resize, and when the window goes.

#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/controls/PropertySheetTestSupport.h"

#include <gtest/gtest.h>

namespace property_sheet_transition_test
{
using namespace property_sheet_test;

// Each test shows the sheet with an effect set, starts a page change and then watches
// IsTransitionRunning and the visible page. Waits go through PumpUntil with a limit, so a
// transition that never ends fails the test instead of hanging it.
class SheetTransitions : public SheetFixture
{
protected:
    // Look, style and effect are all set before Show, so the sheet is created with them. The
    // result is that of Show, which callers assert before touching any page.
    BOOL ShowAnimated(int nEffect, int nLook = CZUVIPropertySheet::LookList)
    {
        m_sheet.SetLook(nLook, 110);
        m_sheet.EnableVisualManagerStyle();
        m_sheet.SetPageTransitionEffect(nEffect, 250);
        return Show();
    }
};

struct EffectCase
{
    int effect;
    // Whether pages 1 and 2, which lie between start page 0 and target 3, have a window once the
    // change has begun.
    bool middlePagesCreated;
};

class SheetTransitionEffects : public SheetTransitions, public ::testing::WithParamInterface<EffectCase>
{
};

TEST_P(SheetTransitionEffects, OneChangeAtATimeEndingOnTheTargetPage)
{
    ASSERT_TRUE(ShowAnimated(GetParam().effect));
    ASSERT_TRUE(m_sheet.SetActivePageWithTransition(3));
    EXPECT_TRUE(m_sheet.IsTransitionRunning());
    // Scrolling through takes every page in between along; the other effects only the two.
    EXPECT_EQ(m_pages[1]->GetSafeHwnd() != nullptr, GetParam().middlePagesCreated);
    EXPECT_EQ(m_pages[2]->GetSafeHwnd() != nullptr, GetParam().middlePagesCreated);

    // A second change during a running one is refused, not queued: the sheet still ends on page 3,
    // not 1.
    EXPECT_FALSE(m_sheet.SetActivePageWithTransition(1));
    EXPECT_TRUE(PumpUntil([&] { return !m_sheet.IsTransitionRunning(); }, 3000));
    EXPECT_TRUE(PageShown(3));
    EXPECT_FALSE(m_pages[0]->IsWindowVisible());
    EXPECT_EQ(m_sheet.GetNavigationList().GetCurSel(), 3);
}

INSTANTIATE_TEST_SUITE_P(Effects, SheetTransitionEffects, ::testing::Values(EffectCase{1, true}, EffectCase{2, false}));

TEST_F(SheetTransitions, AClickInTheNavigationAnimatesToThePage)
{
    ASSERT_TRUE(ShowAnimated(2));
    CZUVIListBox& list = m_sheet.GetNavigationList();
    CRect rect;
    list.GetItemRect(2, rect);
    CPoint point = rect.CenterPoint();
    // GetItemRect answers in the list's client coordinates, while the click needs screen ones.
    list.ClientToScreen(&point);
    ClickAt(point);
    // Both halves are needed: before the click is handled no transition runs either, so the first
    // alone could hold too early.
    EXPECT_TRUE(PumpUntil([&] { return !m_sheet.IsTransitionRunning() && PageShown(2); }, 3000));
}

TEST_F(SheetTransitions, AResizeEndsTheTransitionOnItsPage)
{
    ASSERT_TRUE(ShowAnimated(2));
    ASSERT_TRUE(m_sheet.SetActivePageWithTransition(2));
    CRect rect;
    m_sheet.GetWindowRect(rect);
    // SetWindowPos delivers the size change before it returns, so the checks below need no
    // pumping.
    m_sheet.SetWindowPos(nullptr, 0, 0, rect.Width() + 20, rect.Height(), SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_FALSE(m_sheet.IsTransitionRunning());
    EXPECT_TRUE(PageShown(2));
}

TEST_F(SheetTransitions, ATransitionEndsWhenTheWindowGoes)
{
    ASSERT_TRUE(ShowAnimated(1));
    ASSERT_TRUE(m_sheet.SetActivePageWithTransition(3));
    m_sheet.DestroyWindow();
    EXPECT_FALSE(m_sheet.IsTransitionRunning());
    // Messages still due after the destruction get their chance here and must not revive the
    // transition.
    PumpFor(400);
    EXPECT_FALSE(m_sheet.IsTransitionRunning());
}

TEST_F(SheetTransitions, WizardNextAsksThePageWhereToGo)
{
    m_sheet.SetLook(CZUVIPropertySheet::LookWizard);
    m_sheet.EnableVisualManagerStyle();
    m_sheet.SetPageTransitionEffect(2, 150);
    ASSERT_TRUE(Show());
    // -1 stays, an id no page has changes nothing, 0 goes to the next page.
    for (LRESULT answer : {LRESULT(-1), LRESULT(4711)})
    {
        m_pages[0]->m_wizardNext = answer;
        // A zero high word in wParam is BN_CLICKED, so this equals a press of the Next button.
        m_sheet.SendMessage(WM_COMMAND, ID_WIZNEXT, LPARAM(::GetDlgItem(m_sheet.GetSafeHwnd(), ID_WIZNEXT)));
        EXPECT_TRUE(PumpUntil([&] { return !m_sheet.IsTransitionRunning(); }, 3000));
        EXPECT_TRUE(PageShown(0)) << answer;
    }
    // Both refused answers left page 0 active, so the next page is 1.
    m_pages[0]->m_wizardNext = 0;
    m_sheet.SendMessage(WM_COMMAND, ID_WIZNEXT, LPARAM(::GetDlgItem(m_sheet.GetSafeHwnd(), ID_WIZNEXT)));
    EXPECT_TRUE(PumpUntil([&] { return !m_sheet.IsTransitionRunning() && PageShown(1); }, 3000));
}
}  // namespace property_sheet_transition_test
