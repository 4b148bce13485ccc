// The planner's time area in every look that takes its planner colours from the Office 2007 style
// documents (the four Office 2007 schemes, Carbon over the black one, the three Office 2010
// schemes): the shipped work colour gives non-working time a pale tint of its own beside the white
// working time, and the hour and row lines stand apart from the cells they cross.

#include "tests/uilib/themes/ThemeLiveTestSupport.h"
#include "uilib/planner/views/ZUVIPlannerViewDay.h"
#include "uilib/themes/office2007/ZUVIVisualManager2007.h"
#include "uilib/themes/office2010/ZUVIVisualManager2010.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace
{
using App = CZUVIWinApp;

int Distance(COLORREF a, COLORREF b)
{
    return std::max({std::abs(GetRValue(a) - GetRValue(b)), std::abs(GetGValue(a) - GetGValue(b)),
                     std::abs(GetBValue(a) - GetBValue(b))});
}

int Darkest(COLORREF color)
{
    return std::min({GetRValue(color), GetGValue(color), GetBValue(color)});
}

class Office2007PlannerTintsTest : public themelive::ToolbarFrameTest
{
protected:
    Office2007PlannerTintsTest() : ToolbarFrameTest(L"Office2007PlannerTintsTest") {}
    void SetUp() override
    {
        ToolbarFrameTest::SetUp();
        app.AddVisualTheme(App::ThemeOfficeXP, 1001);
        for (int i = 0; i < 4; ++i)
            app.AddVisualTheme(App::ThemeOffice2007Blue + i, 1010 + i);
        app.AddVisualTheme(App::ThemeCarbon, 1030);
        for (int i = 0; i < 3; ++i)
            app.AddVisualTheme(App::ThemeOffice2010Blue + i, 1020 + i);
    }
    void TearDown() override
    {
        ToolbarFrameTest::TearDown();
        CZUVIVisualManager2007::SetStyle(CZUVIVisualManager2007::VS2007_LunaBlue);
        CZUVIVisualManager2010::SetStyle(CZUVIVisualManager2010::Office2010_Silver);
    }
};

TEST_F(Office2007PlannerTintsTest, NonWorkingTimeAndTheLinesStandApartFromTheWhiteWorkingTime)
{
    const int themes[] = {App::ThemeOffice2007Blue,  App::ThemeOffice2007Black, App::ThemeOffice2007Silver,
                          App::ThemeOffice2007Aqua,  App::ThemeCarbon,          App::ThemeOffice2010Blue,
                          App::ThemeOffice2010Black, App::ThemeOffice2010Silver};
    // A day view of a planner without a colour of its own takes the style's work colour.
    CZUVIPlannerViewDay day;
    for (const int nTheme : themes)
    {
        SCOPED_TRACE(nTheme);
        app.SetVisualTheme(nTheme);
        auto* pTheme = DYNAMIC_DOWNCAST(CZUVIVisualManager2007, CZUVIVisualManager::GetCurrentManager());
        ASSERT_NE(pTheme, nullptr);
        ASSERT_TRUE(pTheme->m_bStyleLoaded);
        const COLORREF clrWorking = pTheme->GetPlannerWorkingColor(&day);
        const COLORREF clrNonWorking = pTheme->GetPlannerNonWorkingColor(&day);
        EXPECT_EQ(clrWorking, RGB(255, 255, 255));
        // a pale tint, yet plainly another colour
        EXPECT_GE(Distance(clrNonWorking, clrWorking), 12);
        EXPECT_GE(Darkest(clrNonWorking), 200);
        // the planner asks with the working flag, then the hour (TRUE) or the row (FALSE) form
        for (const BOOL bWorking : {TRUE, FALSE})
        {
            const COLORREF clrCell = bWorking ? clrWorking : clrNonWorking;
            EXPECT_GE(Distance(pTheme->GetPlannerCellColor(&day, bWorking, TRUE), clrCell), 20) << bWorking;
            EXPECT_GE(Distance(pTheme->GetPlannerCellColor(&day, bWorking, FALSE), clrCell), 3) << bWorking;
        }
        EXPECT_GE(Distance(pTheme->GetPlannerHourLineColor(&day), clrWorking), 40);
    }
}
}  // namespace
