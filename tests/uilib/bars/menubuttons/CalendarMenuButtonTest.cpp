// Calendar menu buttons share one date per command: a day chosen in the calendar that drops down
// from one button shows in every button of the command, and the command runs.

#include "tests/uilib/bars/BarsTestSupport.h"
#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcFile.h"
#include "uilib/bars/menubuttons/ZUVICalendarMenuButton.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/controls/pickers/ZUVICalendarBar.h"

#include <memory>

namespace calendar_menu_button_test
{
using barstest::CBarsTestFrame;

constexpr UINT DateCommand = 500;

// Two toolbars of one frame each carry a calendar button of the same command. The tests work the
// first button and read the second to see what the command shares.
class CalendarMenuButton : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateFrame(CRect(40, 40, 540, 400)));
        frame.states[DateCommand] = {};
        ASSERT_TRUE(first.Create(&frame, CZUVIToolBar::DefaultBarStyle, 0xE904));
        ASSERT_TRUE(second.Create(&frame, CZUVIToolBar::DefaultBarStyle, 0xE905));
        pFirst = AddCalendarButton(first);
        pSecond = AddCalendarButton(second);
        frame.RecalcLayout();
        // Lets the messages of the new windows be handled before a test drops a calendar down or
        // clicks.
        editstest::PumpFor(50);
    }

    void TearDown() override
    {
        // A test that stops at a failed assertion can leave the calendar open, so it is closed
        // before the frame's windows go.
        pFirst->OnCancelMode();
        frame.DestroyWindow();
    }

    static CZUVICalendarMenuButton* AddCalendarButton(CZUVIToolBar& bar)
    {
        // The bar owns the button once it is inserted, so the fixture keeps plain pointers and
        // deletes neither button.
        auto* pButton = new CZUVICalendarMenuButton;
        pButton->m_nID = DateCommand;
        pButton->m_strText = L"Date";
        pButton->m_bText = TRUE;
        bar.InsertButton(pButton);
        // Gives the new button its place on the bar, from which the calendar drops down.
        bar.AdjustLayout();
        return pButton;
    }

    // Declared before the toolbars so that it is destroyed after them, as members go in reverse
    // order.
    CBarsTestFrame frame;
    CZUVIToolBar first;
    CZUVIToolBar second;
    CZUVICalendarMenuButton* pFirst = nullptr;
    CZUVICalendarMenuButton* pSecond = nullptr;
};

TEST_F(CalendarMenuButton, ADayChosenInTheDroppedCalendarReachesEveryButtonAndRunsTheCommand)
{
    const COleDateTime day(2024, 3, 14, 0, 0, 0);
    // Starts on another day of the same month: the 14th then has a cell to click, and choosing it
    // is a real change.
    pFirst->SetDate(COleDateTime(2024, 3, 1, 0, 0, 0), FALSE);
    ASSERT_TRUE(pFirst->DropDownNow(&first));
    auto* pPopup = DYNAMIC_DOWNCAST(CCalendarPopup, pFirst->GetPopupMenu());
    ASSERT_NE(pPopup, nullptr);
    // The click below is real mouse input and goes to whatever window is at that point, so the
    // popup has to be on the screen first.
    ASSERT_TRUE(PumpUntil([&] { return ::IsWindowVisible(pPopup->GetSafeHwnd()) != FALSE; }));
    auto* pCalendarBar = DYNAMIC_DOWNCAST(CZUVICalendarBar, pPopup->GetMenuBar());
    ASSERT_NE(pCalendarBar, nullptr);
    EXPECT_EQ(pCalendarBar->GetCommandId(), DateCommand);
    CZUVICalendar& calendar = pCalendarBar->GetCalendar();
    CRect rectDay;
    ASSERT_TRUE(calendar.GetDayCellRect(day, rectDay));
    CPoint ptDay = rectDay.CenterPoint();
    // The cell's rectangle is in the calendar's client coordinates, while the click takes screen
    // coordinates.
    calendar.ClientToScreen(&ptDay);
    editstest::Click(ptDay);
    ASSERT_TRUE(PumpUntil([&] { return !frame.commands.empty(); }));

    // Comparing the whole list also shows that the command ran only once.
    EXPECT_EQ(frame.commands, std::vector<UINT>{DateCommand});
    // Compared by day, so a time of day carried by the chosen date does not matter.
    EXPECT_EQ(CZUVICalendar::TruncateToDay(pFirst->GetDate()), day);
    // Nothing set this button directly; its date came by way of the shared command.
    EXPECT_EQ(CZUVICalendar::TruncateToDay(pSecond->GetDate()), day);
    COleDateTime recorded;
    ASSERT_TRUE(CZUVICalendarMenuButton::GetCommandDate(DateCommand, recorded));
    EXPECT_EQ(CZUVICalendar::TruncateToDay(recorded), day);
    // Waited for, as the menu may still be closing when the command has already arrived.
    EXPECT_TRUE(PumpUntil([&] { return !pFirst->IsMenuOpen(); }));
}

TEST_F(CalendarMenuButton, ALoadedButtonShowsTheDateOfItsCommandsButtons)
{
    const COleDateTime day(2023, 11, 2, 0, 0, 0);
    pFirst->SetDate(day, TRUE);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(pFirst);
        // CArchive buffers what it writes, so it must be closed before the file is rewound and
        // read.
        ar.Close();
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    // The loaded button is on no toolbar, so the test owns it and has to delete it.
    std::unique_ptr<CObject> pLoaded(ar.ReadObject(RUNTIME_CLASS(CZUVICalendarMenuButton)));
    auto* pButton = DYNAMIC_DOWNCAST(CZUVICalendarMenuButton, pLoaded.get());
    ASSERT_NE(pButton, nullptr);
    EXPECT_EQ(pButton->GetDate(), day);
    EXPECT_EQ(pButton->m_nID, DateCommand);
}
// The dropped calendar shows the button's day, one day to choose and no week numbers; Escape and a
// click outside close it without running the command.
TEST_F(CalendarMenuButton, TheDroppedCalendarClosesOnEscapeAndOnAClickOutside)
{
    const COleDateTime day(2024, 3, 14, 0, 0, 0);
    pFirst->SetDate(day, FALSE);
    // Drops the calendar down and waits until it is visible, giving null when a step fails so that
    // both uses below can assert on the result.
    const auto dropDown = [&]() -> CZUVICalendar*
    {
        if (!pFirst->DropDownNow(&first))
            return nullptr;
        auto* pPopup = DYNAMIC_DOWNCAST(CCalendarPopup, pFirst->GetPopupMenu());
        if (pPopup == nullptr || !PumpUntil([&] { return ::IsWindowVisible(pPopup->GetSafeHwnd()) != FALSE; }))
            return nullptr;
        return &DYNAMIC_DOWNCAST(CZUVICalendarBar, pPopup->GetMenuBar())->GetCalendar();
    };
    CZUVICalendar* pCalendar = dropDown();
    ASSERT_NE(pCalendar, nullptr);
    auto* pBar = DYNAMIC_DOWNCAST(CZUVICalendarBar, pFirst->GetPopupMenu()->GetMenuBar());
    // Both style bits are masked out together, so the result is 0 only when neither is set.
    EXPECT_EQ(pBar->GetCalendarStyle() & (CZUVICalendarBar::kWeekNumbers | CZUVICalendarBar::kMultipleSelection), 0u);
    EXPECT_TRUE(pCalendar->IsDateSelected(day));
    EXPECT_EQ(pCalendar->GetMonthsShown(), 1);
    editstest::Key(VK_ESCAPE);
    EXPECT_TRUE(PumpUntil([&] { return !pFirst->IsMenuOpen(); }));

    // Dropping down again also shows that Escape left the button able to open its menu.
    ASSERT_NE(dropDown(), nullptr);
    CRect rectFrame;
    frame.GetWindowRect(rectFrame);
    // The frame was created from 40,40 to 540,400, which puts this point near 520,380: inside the
    // frame but away from the toolbars at its top. It must also lie clear of the dropped calendar.
    editstest::Click(CPoint(rectFrame.right - 20, rectFrame.bottom - 20));
    EXPECT_TRUE(PumpUntil([&] { return !pFirst->IsMenuOpen(); }));
    // Checked after both closings, so a command sent by either of them would show here.
    EXPECT_TRUE(frame.commands.empty());
    EXPECT_EQ(CZUVICalendar::TruncateToDay(pFirst->GetDate()), day);
}
}  // namespace calendar_menu_button_test
