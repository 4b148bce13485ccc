// The library's group box: painted through the theme, and a caption check box or radio button that
// the user toggles by click or Space, which enables the controls inside and reports to the dialog.
#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/support/ScreenPixels.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/basic/ZUVIGroup.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <gtest/gtest.h>

namespace GroupTest
{
// Builds a dialog from a template in memory, attaches group objects to its group boxes and then
// works them with real clicks, keys and direct calls. One group has a check box caption that
// governs the controls it touches; three others are radio captions in two numbered sets. The theme
// counts the group drawings and fills them with a known colour, and the dialog logs the id of each
// command it receives, so painting and reporting can both be checked from outside the control.
constexpr COLORREF kGroupFill = RGB(0, 120, 240);
constexpr WORD kCheckGroupId = 400, kInsideId = 401, kEdgeId = 402, kOutsideId = 403, kRadioA = 410, kRadioB = 411,
               kRadioOther = 412;

// Fills the group's rectangle with a colour no system scheme uses, then draws as the base theme.
class GroupFillingTheme : public CZUVIVisualManager
{
    DECLARE_DYNCREATE(GroupFillingTheme)
public:
    int OnDrawGroup(CDC* pDC, CZUVIGroup* pGroup, CRect rect, const CString& text) override
    {
        ++s_groupDrawings;
        // Filled before the base class draws, so the frame and caption land on top of the colour.
        pDC->FillSolidRect(rect, kGroupFill);
        return CZUVIVisualManager::OnDrawGroup(pDC, pGroup, rect, text);
    }
    // Static because the manager is named only by its runtime class, which leaves the test without
    // a pointer to the instance.
    static int s_groupDrawings;
};
IMPLEMENT_DYNCREATE(GroupFillingTheme, CZUVIVisualManager)
int GroupFillingTheme::s_groupDrawings = 0;

class CommandRecordingDialog : public CZUVIDialog
{
public:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // Only the control's id is kept, not the notification code, so any command from a control
        // counts.
        commands.push_back(LOWORD(wParam));
        return CZUVIDialog::OnCommand(wParam, lParam);
    }
    std::vector<UINT> commands;
};

class Group : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(GroupFillingTheme));
        // The counter outlives a test, so it starts again from zero here.
        GroupFillingTheme::s_groupDrawings = 0;
        DialogTemplateBuilder builder(WS_POPUP | WS_CAPTION | WS_SYSMENU, 260, 160);
        // In template units the check group covers x 5 to 125 and y 5 to 85. The button "in" (x 20
        // to 60) lies wholly within, "edge" (x 110 to 150) crosses the right side, and "out"
        // starts at y 120, below it.
        builder.Item(L"BUTTON", L"&Options", kCheckGroupId, BS_GROUPBOX | WS_TABSTOP, 5, 5, 120, 80)
            .Item(L"BUTTON", L"in", kInsideId, BS_PUSHBUTTON, 20, 30, 40, 14)
            .Item(L"BUTTON", L"edge", kEdgeId, BS_PUSHBUTTON, 110, 70, 40, 14)
            .Item(L"BUTTON", L"out", kOutsideId, BS_PUSHBUTTON, 20, 120, 40, 14)
            .Item(L"BUTTON", L"A", kRadioA, BS_GROUPBOX, 140, 5, 50, 30)
            .Item(L"BUTTON", L"B", kRadioB, BS_GROUPBOX, 140, 40, 50, 30)
            .Item(L"BUTTON", L"C", kRadioOther, BS_GROUPBOX, 200, 5, 50, 30);
        ASSERT_TRUE(m_dialog.CreateIndirect(builder.Get()));
        m_dialog.SetWindowPos(nullptr, 60, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);

        m_checkGroup.SetCaptionKind(CZUVIGroup::CaptionCheckBox);
        // Set before the window is attached, so the controls inside are already disabled when the
        // first check looks at them.
        m_checkGroup.m_bEnablesControls = TRUE;
        m_checkGroup.SetVisualManagerStyle(TRUE);
        ASSERT_TRUE(m_checkGroup.SubclassDlgItem(kCheckGroupId, &m_dialog));
        const std::pair<CZUVIGroup*, WORD> radios[] = {
            {&m_radioA, kRadioA}, {&m_radioB, kRadioB}, {&m_radioOther, kRadioOther}};
        for (auto [pGroup, id] : radios)
        {
            pGroup->SetCaptionKind(CZUVIGroup::CaptionRadio);
            // A and B share number 5 and exclude each other; C has 6 and stands alone.
            pGroup->m_nRadioGroup = id == kRadioOther ? 6 : 5;
            ASSERT_TRUE(pGroup->SubclassDlgItem(id, &m_dialog));
        }
        m_dialog.ShowWindow(SW_SHOW);
        BringToFront(m_dialog.GetSafeHwnd());
        m_dialog.UpdateWindow();
        PumpFor(100);
    }
    void TearDown() override
    {
        // The dialog goes first, so the theme stays installed as long as there is a window to
        // paint.
        m_dialog.DestroyWindow();
        CZUVIVisualManager::SetDefaultManager(nullptr);
    }
    BOOL IsEnabled(UINT id) { return m_dialog.GetDlgItem(id)->IsWindowEnabled(); }
    POINT CaptionCentre(CZUVIGroup& group)
    {
        CRect caption = group.GetCaptionRect();
        group.ClientToScreen(caption);
        return caption.CenterPoint();
    }

    CommandRecordingDialog m_dialog;
    CZUVIGroup m_checkGroup, m_radioA, m_radioB, m_radioOther;
};

TEST_F(Group, AThemedGroupPaintsThroughTheTheme)
{
    ASSERT_GT(GroupFillingTheme::s_groupDrawings, 0);
    CRect rect;
    m_checkGroup.GetWindowRect(rect);
    // Inside the frame, away from the caption and the buttons.
    const POINT inside{rect.left + 6, rect.bottom - 6};
    EXPECT_EQ(WaitForScreenPixel(inside, kGroupFill), kGroupFill);
    EXPECT_FALSE(m_checkGroup.GetCaptionRect().IsRectEmpty());
}

TEST_F(Group, ClickingTheCaptionCheckBoxTogglesTheControlsInsideAndTellsTheDialog)
{
    // Created unchecked: every control touching the group is disabled at once.
    EXPECT_FALSE(IsEnabled(kInsideId));
    EXPECT_FALSE(IsEnabled(kEdgeId));
    EXPECT_TRUE(IsEnabled(kOutsideId));

    ::SetCursorPos(CaptionCentre(m_checkGroup).x, CaptionCentre(m_checkGroup).y);
    // Lets the pointer's arrival be handled before the press.
    PumpFor(50);
    ClickAt(CaptionCentre(m_checkGroup));
    EXPECT_EQ(m_checkGroup.GetCheck(), 1);
    EXPECT_TRUE(IsEnabled(kInsideId));
    EXPECT_TRUE(IsEnabled(kEdgeId));
    // Comparing the whole list proves that there was one command and none from the other controls.
    EXPECT_EQ(m_dialog.commands, std::vector<UINT>{kCheckGroupId});

    // Space goes to the window with the focus, so the group must have it first.
    m_checkGroup.SetFocus();
    SendKeys({VK_SPACE});
    EXPECT_EQ(m_checkGroup.GetCheck(), 0);
    EXPECT_FALSE(IsEnabled(kInsideId));
    EXPECT_EQ(m_dialog.commands.size(), 2u);
}

TEST_F(Group, RadioGroupsOfOneNumberAreExclusive)
{
    m_radioA.SetCheck(1);
    // Checked before B, so that B's turn shows the other set left untouched.
    m_radioOther.SetCheck(1);
    m_radioB.SetCheck(1);
    EXPECT_EQ(m_radioA.GetCheck(), 0);
    EXPECT_EQ(m_radioB.GetCheck(), 1);
    EXPECT_EQ(m_radioOther.GetCheck(), 1) << "another number is left alone";

    // Clicking a radio that is already checked changes nothing and reports nothing.
    ClickAt(CaptionCentre(m_radioB));
    EXPECT_EQ(m_radioB.GetCheck(), 1);
    // The empty log also shows that the SetCheck calls above sent no command.
    EXPECT_TRUE(m_dialog.commands.empty());

    ClickAt(CaptionCentre(m_radioA));
    EXPECT_EQ(m_radioA.GetCheck(), 1);
    EXPECT_EQ(m_radioB.GetCheck(), 0);
    EXPECT_EQ(m_dialog.commands, std::vector<UINT>{kRadioA});
}
}  // namespace GroupTest
