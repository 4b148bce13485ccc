// Tooltip texts of toolbar buttons: the command string's tooltip part for a command button, the
// button's own text for a button without a command, none without either or with tooltips off.
#include "tests/uilib/bars/BarsTestSupport.h"
#include "uilib/core/globals/ZUVIScopedValue.h"

namespace tool_bar_tooltips_test
{
using barstest::CBarsTestFrame;
using barstest::CreateTextToolBar;

// A library string with a tooltip part: "Activate Windows Native application look\n&Windows Native".
constexpr UINT kCommandWithString = 17348;

struct ToolTip
{
    INT_PTR nHit = -1;
    CString strText;
};

ToolTip HitTest(const CZUVIToolBar& bar, int nIndex)
{
    TOOLINFO info{};
    info.cbSize = sizeof(TOOLINFO);
    ToolTip tip;
    tip.nHit = bar.OnToolHitTest(bar.GetButton(nIndex)->Rect().CenterPoint(), &info);
    if (info.lpszText != nullptr && info.lpszText != LPSTR_TEXTCALLBACK)
    {
        tip.strText = info.lpszText;
        ::free(info.lpszText);
    }
    return tip;
}

TEST(ToolBarTooltips, TextComesFromTheCommandStringOrTheButtonText)
{
    CBarsTestFrame frame;
    ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 560, 300)));
    CZUVIToolBar bar;
    ASSERT_TRUE(CreateTextToolBar(bar, frame, CRect(0, 0, 400, 30), {kCommandWithString, 105}));
    auto* pOwnText = new CZUVIToolbarButton(UINT(-1), -1, L"&Own text");
    pOwnText->m_bText = TRUE;
    ASSERT_EQ(bar.InsertButton(pOwnText), 2);
    bar.AdjustLayout();
    bar.RepositionButtons();

    const ToolTip command = HitTest(bar, 0);
    EXPECT_EQ(command.nHit, INT_PTR(kCommandWithString));
    EXPECT_EQ(command.strText, L"Windows Native");
    const ToolTip ownText = HitTest(bar, 2);
    EXPECT_EQ(ownText.nHit, 0);
    EXPECT_EQ(ownText.strText, L"Own text");
    // A command without a string has no tooltip, even with a text of its own.
    EXPECT_EQ(HitTest(bar, 1).nHit, -1);

    {
        const CZUVIScopedValue tooltipsOff(CZUVIToolBar::s_bShowTooltips, FALSE);
        EXPECT_EQ(HitTest(bar, 0).nHit, -1);
    }
    frame.DestroyWindow();
}
}  // namespace tool_bar_tooltips_test
