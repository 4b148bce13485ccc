// The visual-styles theme's tasks pane. Its parts come from the style's explorer bar, which Wine's
// light style does not have; without it tasks and group captions draw as the Office XP theme's.

#include "tests/uilib/themes/WinXPTestSupport.h"
#include "uilib/docking/taskspane/ZUVITasksPane.h"

#include <gtest/gtest.h>

namespace
{
using winxptest::Theme;
using winxptest::WinXPPaperTest;

class WinXPTasksTest : public WinXPPaperTest
{
protected:
    WinXPTasksTest()
    {
        pGroup = pane.AddGroup(L"Ab");
        pGroup->m_rect = CRect(0, 4, kWidth, 28);
        pTask = pGroup->AddTask(L"Ab", -1, 1);
        pTask->m_rect = CRect(2, 10, 58, 30);
    }
    Theme theme{TRUE};
    CZUVITasksPane pane;
    CZUVITasksPaneGroup* pGroup = nullptr;
    CZUVITasksPaneTask* pTask = nullptr;
};

TEST_F(WinXPTasksTest, WithoutTheExplorerBarTasksAndGroupCaptionsDrawAsTheOfficeXPTheme)
{
    theme.CloseThemeHandles();
    CZUVIVisualManagerXP xp(TRUE);
    // The two themes lay captions out differently; the pane's own offsets put them in one place.
    pane.SetGroupCaptionHorzOffset(4);
    pane.SetGroupCaptionVertOffset(4);
    pane.SetTasksIconHorzOffset(4);
    const auto compare = [&](const char* what, auto draw)
    {
        SCOPED_TRACE(what);
        xpSheet.Fill(kThemePaper);
        sheet.Fill(kThemePaper);
        draw(static_cast<CZUVIVisualManager&>(xp), xpSheet.Cdc());
        draw(static_cast<CZUVIVisualManager&>(theme), sheet.Cdc());
        EXPECT_EQ(Differences(), 0);
        EXPECT_LT(CountColor(sheet, kThemePaperColor), kWidth * kHeight) << "something is drawn";
    };
    compare("hot task", [&](CZUVIVisualManager& t, CDC& dc) { t.OnDrawTask(&dc, pTask, nullptr, TRUE, FALSE); });
    // at rest: a hot caption's glyph takes each theme's own tint
    compare("group caption",
            [&](CZUVIVisualManager& t, CDC& dc) { t.OnDrawTasksGroupCaption(&dc, pGroup, FALSE, FALSE, TRUE); });
    pTask->m_bIsSeparator = TRUE;
    compare("separator", [&](CZUVIVisualManager& t, CDC& dc) { t.OnDrawTask(&dc, pTask, nullptr, FALSE, FALSE); });
}
}  // namespace
