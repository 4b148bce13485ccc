// The frame's command-update answers reach ribbon elements on idle: disabled elements run no command,
// checked ones show checked, and only changes redraw.

#include "tests/uilib/ribbon/RibbonTestSupport.h"
#include "uilib/ribbon/bar/ZUVIRibbonCmdUI.h"

namespace ribbon_cmd_ui_test
{
using namespace ribbontest;

class RibbonCmdUITest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateRibbonFrame());
        frame.handled = {kCmdPaste, kCmdCut, kCmdCopy, kCmdBold, kCmdItalic};
    }
    void TearDown() override
    {
        if (frame.GetSafeHwnd() != nullptr)
            frame.DestroyWindow();
    }

    CZUVIRibbonBar& Bar() { return frame.Ribbon(); }
    CZUVIBaseRibbonElement* Element(UINT nID) { return Bar().FindByID(nID); }
    // What the frame does on idle.
    void IdleUpdate()
    {
        frame.SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        PumpFor(50);
    }

    CRibbonTestFrame frame;
};

TEST_F(RibbonCmdUITest, IdleUpdateAppliesTheFramesAnswers)
{
    frame.states[kCmdCut] = {FALSE, 0};
    frame.states[kCmdBold] = {TRUE, 1};
    IdleUpdate();
    EXPECT_TRUE(Element(kCmdCut)->IsDisabled());
    EXPECT_TRUE(Element(kCmdBold)->IsChecked());
    EXPECT_FALSE(Element(kCmdCopy)->IsDisabled());
    // Only the shown category's elements were asked.
    EXPECT_NE(std::find(frame.updated.begin(), frame.updated.end(), kCmdPaste), frame.updated.end());
    EXPECT_EQ(std::find(frame.updated.begin(), frame.updated.end(), kCmdZoom), frame.updated.end());

    // A disabled element's click reaches nobody.
    ClickElement(Bar(), Element(kCmdCut)->GetRect());
    PumpFor(150);
    EXPECT_EQ(CountCommand(frame, kCmdCut), 0);

    frame.states[kCmdCut] = {TRUE, 0};
    frame.states[kCmdBold] = {TRUE, 0};
    IdleUpdate();
    EXPECT_FALSE(Element(kCmdCut)->IsDisabled());
    EXPECT_FALSE(Element(kCmdBold)->IsChecked());
    ClickElement(Bar(), Element(kCmdCut)->GetRect());
    EXPECT_TRUE(PumpUntil([&] { return CountCommand(frame, kCmdCut) == 1; }));
}

// A button that counts how often it is drawn.
class CCountingButton : public CZUVIRibbonButton
{
public:
    CCountingButton() : CZUVIRibbonButton(kCmdTabRow, L"Counted") {}
    void OnDraw(CDC* pDC) override
    {
        ++draws;
        CZUVIRibbonButton::OnDraw(pDC);
    }
    int draws = 0;
};

// A command-UI object over one element: what changes its state, and that only changes redraw it.
TEST_F(RibbonCmdUITest, OnlyChangesRedrawTheElement)
{
    auto* pButton = new CCountingButton;
    Bar().AddToTabs(pButton);
    Bar().RecalcLayout();
    framestest::Settle(frame);
    ASSERT_FALSE(pButton->GetRect().IsRectEmpty());
    CZUVIRibbonCmdUI state;
    state.m_pOther = &Bar();
    state.m_pElement = pButton;
    state.m_nID = kCmdTabRow;
    const auto drawsAfter = [&](const std::function<void()>& change)
    {
        PumpFor(30);
        pButton->draws = 0;
        change();
        PumpFor(30);
        return pButton->draws;
    };

    // Enabling an enabled element changes nothing, yet the command counts as answered.
    EXPECT_EQ(drawsAfter([&] { state.Enable(TRUE); }), 0);
    EXPECT_TRUE(state.m_bEnableChanged);
    EXPECT_GT(drawsAfter([&] { state.Enable(FALSE); }), 0);
    EXPECT_TRUE(pButton->IsDisabled());

    EXPECT_GT(drawsAfter([&] { state.SetRadio(TRUE); }), 0);
    EXPECT_TRUE(pButton->IsChecked());
    EXPECT_EQ(drawsAfter([&] { state.SetCheck(1); }), 0);

    EXPECT_GT(drawsAfter([&] { state.SetText(L"Duplicate"); }), 0);
    EXPECT_EQ(pButton->GetText(), CString(L"Duplicate"));
    EXPECT_EQ(drawsAfter([&] { state.SetText(L"Duplicate"); }), 0);
    // The text comparison minds case.
    EXPECT_GT(drawsAfter([&] { state.SetText(L"duplicate"); }), 0);
}
}  // namespace ribbon_cmd_ui_test
