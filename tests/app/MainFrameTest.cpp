// The main frame on a live program: its size and title, the ribbon built in code, the command
// states, the monitor pane and its dialog, and the four UI styles.

#include "app/engine/VerifyPool.h"
#include "app/services/AppConfig.h"
#include "app/services/Utilities.h"
#include "app/ui/Dlg_MailList_Local.h"
#include "app/ui/Dlg_Monitor.h"
#include "app/ui/Dlg_SelectUI.h"
#include "app/ui/UiStyles.h"
#include "app/ui/ZUVIEditEx.h"
#include "resources/Dapplin_res.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/StartedApp.h"
#include "tests/support/ScreenContrast.h"
#include "tests/support/ScreenPixels.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/grid/look/ZUVIGridColors.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/buttons/ZUVIRibbonCheckBox.h"
#include "uilib/ribbon/bar/ZUVIRibbonKeyTip.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

namespace
{

// A missing control gives an empty text, not an error, so a wrong id shows up as a failed
// comparison. Texts are cut at 255 characters.
CString ItemText(HWND dialog, int id)
{
    wchar_t text[256] = {};
    ::GetDlgItemTextW(dialog, id, text, int(std::size(text)));
    return text;
}

// The window rectangle comes in screen coordinates. Mapping both corners into the dialog's client
// area gives the pixels the layout checks are written in, wherever the dialog stands.
CRect ChildRect(HWND dialog, int id)
{
    CRect rect;
    ::GetWindowRect(::GetDlgItem(dialog, id), &rect);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Records what a command's update handlers said.
class RecordingCmdUI : public CCmdUI
{
public:
    // Only the id is filled in. The overrides store what a handler says and do not call the base
    // class, which would try to change a menu item or control that is not there.
    explicit RecordingCmdUI(UINT id) { m_nID = id; }
    void Enable(BOOL bOn) override { enabled = bOn; }
    void SetCheck(int nCheck) override { checked = nCheck; }
    void SetRadio(BOOL bOn) override { radio = bOn; }
    BOOL enabled = FALSE;
    // Stays at -1 when no handler sets a check, which tells "not answered" apart from "unchecked"
    // (0).
    int checked = -1;
    BOOL radio = FALSE;
};

// Asks the handlers along the same route as the framework's own update pass, so the answer is the
// current state and not what the ribbon last drew. A command without a handler comes back as not
// enabled.
RecordingCmdUI UpdateOf(CCmdTarget& target, UINT id)
{
    RecordingCmdUI cmdUI(id);
    target.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &cmdUI, nullptr);
    return cmdUI;
}

// The whole chord goes out in one SendInput call, so that no other input can fall between its
// keys, and the keys are released in reverse order. The input reaches whichever window has the
// focus, so the caller must bring the right one to the front first. The pumping at the end lets
// the key messages arrive before the caller looks at the result.
void PressWithControl(WORD key, bool withShift)
{
    std::vector<INPUT> inputs;
    auto add = [&](WORD vk, DWORD flags)
    {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = vk;
        input.ki.dwFlags = flags;
        inputs.push_back(input);
    };
    add(VK_CONTROL, 0);
    if (withShift)
        add(VK_SHIFT, 0);
    add(key, 0);
    add(key, KEYEVENTF_KEYUP);
    if (withShift)
        add(VK_SHIFT, KEYEVENTF_KEYUP);
    add(VK_CONTROL, KEYEVENTF_KEYUP);
    ::SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
    PumpFor(150);
}

// A cell's text as the user sees it (text is drawn without smoothing here).
screencontrast::TextLook LookOf(CZUVIGridCtrl& grid, CZUVIGridItem& item, int imageWidth)
{
    // The cell is narrowed so that its edges, and an image of the given width at its left, do not
    // count as text. The result is measured on the screen, so the grid must be painted and
    // uncovered.
    CRect rect = item.GetRect();
    rect.DeflateRect(2 + imageWidth, 3, 2, 3);
    grid.ClientToScreen(&rect);
    return screencontrast::LookOfText(rect);
}

// Alt that reaches the frame's default handling starts the system menu's loop, which waits for a
// key: Escape ends it, so that a test fails where it would wait for ever.
void CALLBACK EscapeFromAMenuLoop(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    ::KillTimer(nullptr, idEvent);
    // The menu's loop still dispatches timer messages, which is how this gets to run inside it.
    // The timer was stopped first, so exactly one Escape is queued.
    QueueKeys({VK_ESCAPE});
}

// Used in failure messages. A COLORREF keeps red in its lowest byte, so the parts are taken out
// one by one: RGB(255, 0, 16) becomes "#FF0010".
std::string Hex(COLORREF colour)
{
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}
}  // namespace

TEST(MainFrame, OpensAtEightyFivePercentOfTheScreenCentredWithTheProductTitle)
{
    CMainFrame& frame = MainFrame();
    CRect rect;
    frame.GetWindowRect(&rect);
    const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    // The product is cut, not rounded: a screen 1366 wide gives 1161.1 and so a frame of 1161.
    EXPECT_EQ(rect.Width(), int(screenWidth * 0.85));
    EXPECT_EQ(rect.Height(), int(screenHeight * 0.85));
    // One pixel of play covers an odd remainder: 1366 - 1161 leaves 205, which halves to 102 or
    // 103.
    EXPECT_NEAR(rect.left, (screenWidth - rect.Width()) / 2, 1);
    EXPECT_NEAR(rect.top, (screenHeight - rect.Height()) / 2, 1);
    CString title;
    frame.GetWindowText(title);
    EXPECT_EQ(title, CString(L"Dapplin 6.0.1.1"));
}

TEST(MainFrame, RibbonHoldsTheFileCategoryWithItsPanelsAndTheStyleMenuOnTheTabRow)
{
    CZUVIRibbonBar* pRibbon = MainFrame().GetRibbonBar();
    ASSERT_NE(pRibbon, nullptr);
    EXPECT_EQ(pRibbon->GetDlgCtrlID(), 59398);
    ASSERT_EQ(pRibbon->GetCategoryCount(), 1);
    CZUVIRibbonCategory* pCategory = pRibbon->GetCategory(0);
    EXPECT_EQ(pCategory->GetName(), CString(L"File"));
    // Two panels share the name "Email Export", so panels are told apart by position: 1 holds the
    // hand-offs to the siblings, 2 the exports to files.
    const wchar_t* panelNames[] = {L"Email Import", L"Email Export", L"Email Export", L"Home"};
    ASSERT_EQ(pCategory->GetPanelCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pCategory->GetPanel(i)->GetName(), CString(panelNames[i]));

    // The always-large buttons expect small image 0, and the others expect -1 for the large image.
    const struct
    {
        int panel;
        UINT id;
        const wchar_t* text;
        int smallImage;
        int largeImage;
        bool alwaysLarge;
    } buttons[] = {
        {0, ID_START_WIZARD, L"Start Wizard", 0, 4, true},
        {0, ID_STOP, L"Stop", 0, 6, true},
        {0, ID_CLEAR_LIST, L"Clear", 0, 8, true},
        {1, ID_EXPORT_TO_SORTER, L"Export emails to Wendlow", 5, -1, false},
        {1, ID_EXPORT_TO_SENDER, L"Export emails to Corbish", 5, -1, false},
        {2, ID_EXPORT_TXT, L"Export emails to txt", 0, -1, false},
        {2, ID_EXPORT_CSV, L"Export emails to csv", 1, -1, false},
        {3, ID_HOME_PAGE, L"Home", 0, 0, true},
        {3, ID_ABOUT, L"About", 0, 14, true},
    };
    for (const auto& expected : buttons)
    {
        // The cast gives null both for a missing id and for an element of another class, so the
        // one assertion covers both.
        auto* pButton = DYNAMIC_DOWNCAST(CZUVIRibbonButton, pCategory->GetPanel(expected.panel)->FindByID(expected.id));
        ASSERT_NE(pButton, nullptr) << expected.id;
        EXPECT_EQ(pButton->GetText(), CString(expected.text));
        EXPECT_EQ(pButton->GetImageIndex(FALSE), expected.smallImage) << expected.id;
        EXPECT_EQ(pButton->GetImageIndex(TRUE), expected.largeImage) << expected.id;
        EXPECT_EQ(pButton->IsAlwaysLarge() != FALSE, expected.alwaysLarge) << expected.id;
    }
    auto* pMonitor = DYNAMIC_DOWNCAST(CZUVIRibbonCheckBox, pCategory->GetPanel(1)->FindByID(ID_MONITOR_PANEL));
    ASSERT_NE(pMonitor, nullptr);
    EXPECT_EQ(pMonitor->GetToolTipText(), CString(L"Monitor panel"));
    EXPECT_EQ(pMonitor->GetDescription(), CString(L"Show or hide the monitor panel"));

    // The style button has no command of its own and is looked up by the id -1; its text is
    // checked next to make sure that the right element was found.
    auto* pStyle = DYNAMIC_DOWNCAST(CZUVIRibbonButton, pRibbon->FindByID(UINT(-1), FALSE));
    ASSERT_NE(pStyle, nullptr);
    EXPECT_EQ(CString(pStyle->GetText()).Trim(), CString(L"UI Style"));
    EXPECT_TRUE(pStyle->HasMenu());
    // The ampersands also set the key tips. Black uses its "k" because Blue already has the "B";
    // the key tip test below expects B, G, K and W.
    const std::pair<UINT, const wchar_t*> styleItems[] = {
        {ID_STYLE_BLUE, L"&Blue"}, {ID_STYLE_BLACK, L"Blac&k"}, {ID_STYLE_GRAY, L"&Gray"}, {ID_STYLE_WHITE, L"&White"}};
    const auto& subItems = pStyle->GetSubItems();
    ASSERT_EQ(subItems.size(), std::size(styleItems)) << "the styles are the drop-down's own items";
    for (size_t i = 0; i < subItems.size(); ++i)
    {
        EXPECT_EQ(subItems[i]->GetID(), styleItems[i].first);
        EXPECT_EQ(subItems[i]->GetText(), CString(styleItems[i].second));
    }

    std::vector<UINT> quickAccess;
    pRibbon->GetQuickAccessCommands(quickAccess);
    EXPECT_TRUE(quickAccess.empty()) << "the quick access toolbar starts empty";
    EXPECT_TRUE(pRibbon->IsCustomizationEnabled());
}

// Alt with the focus in the address grid: the list dialog around the grid would take the key as
// its own, yet the ribbon's key tips come up, and the style menu's key drops its menu down.
TEST(MainFrame, AltWithTheFocusInTheAddressGridShowsTheRibbonsKeyTips)
{
    CMainFrame& frame = MainFrame();
    CZUVIRibbonBar& ribbon = *frame.GetRibbonBar();
    CZUVIGridCtrl& grid = g_pMainList->Grid();
    BringToFront(frame.GetSafeHwnd());
    ClickWindow(grid.GetSafeHwnd());
    ASSERT_TRUE(PumpUntil([&] { return ::GetFocus() == grid.GetSafeHwnd(); }));

    // A timer without a window gets its id from the system, so the returned value is needed to
    // stop it. It is stopped as soon as the wait ends, because a late Escape would close the key
    // tips that the rest of the test works with.
    const UINT_PTR guard = ::SetTimer(nullptr, 0, 4000, &EscapeFromAMenuLoop);
    SendKeys({VK_MENU});
    // Level 0 is the tab row, level 1 the open style menu, and a negative level means that no key
    // tips are up.
    const bool shown = PumpUntil([&] { return ribbon.GetKeyTipLevel() == 0; });
    ::KillTimer(nullptr, guard);
    ASSERT_TRUE(shown);
    std::vector<CString> keys;
    // The ribbon's list can also hold tips without a window or with a hidden one, so only those on
    // screen are collected.
    for (CZUVIRibbonKeyTip* pKeyTip : ribbon.GetKeyTips())
        if (pKeyTip->GetSafeHwnd() != nullptr && pKeyTip->IsWindowVisible())
            keys.push_back(pKeyTip->GetKeys());
    EXPECT_NE(std::find(keys.begin(), keys.end(), CString(L"F")), keys.end()) << "the File tab's tip";
    EXPECT_NE(std::find(keys.begin(), keys.end(), CString(L"S")), keys.end()) << "the UI Style menu's tip";

    auto* pStyle = DYNAMIC_DOWNCAST(CZUVIRibbonButton, ribbon.FindByID(UINT(-1), FALSE));
    ASSERT_NE(pStyle, nullptr);
    // Pressing K below really switches the program to Black, so the theme is kept here and put
    // back at the end.
    const int theme = TheApp().GetVisualTheme();
    SendKeys({'S'});
    EXPECT_TRUE(PumpUntil([&] { return pStyle->GetPopupMenu() != nullptr; })) << "the style menu dropped down";
    // The open menu shows the key tips of its styles in place of the tab row's, once the
    // application's idle pass has brought its command states.
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            TheApp().OnIdle(0);
            std::vector<CString> shown;
            for (CZUVIRibbonKeyTip* pKeyTip : ribbon.GetKeyTips())
                if (pKeyTip->GetSafeHwnd() != nullptr && pKeyTip->IsWindowVisible())
                    shown.push_back(pKeyTip->GetKeys());
            // Sorting makes the comparison independent of the order in which the ribbon keeps its
            // tips.
            std::sort(shown.begin(), shown.end());
            return ribbon.GetKeyTipLevel() == 1 && shown == std::vector<CString>{L"B", L"G", L"K", L"W"};
        }))
        << "the styles' key tips";
    SendKeys({'K'});
    EXPECT_TRUE(PumpUntil([&] { return TheApp().GetVisualTheme() == CZUVIWinApp::ThemeOffice2016Black; }));
    // Choosing a style has to end both the menu and the key tip mode; tips left on would catch the
    // keys of whatever comes next.
    EXPECT_TRUE(PumpUntil([&] { return pStyle->GetPopupMenu() == nullptr && ribbon.GetKeyTipLevel() < 0; }));
    TheApp().SetVisualTheme(theme);
}

TEST(MainFrame, StopTurnsStartAndClearOnAndAStartTurnsThemOff)
{
    CMainFrame& frame = MainFrame();
    EXPECT_TRUE(UpdateOf(frame, ID_START_WIZARD).enabled);
    EXPECT_FALSE(UpdateOf(frame, ID_STOP).enabled);
    // Clear starts off and is turned on by a stop, as the end of this test shows. The check
    // therefore needs a frame on which no run has been stopped yet.
    EXPECT_FALSE(UpdateOf(frame, ID_CLEAR_LIST).enabled);

    // The start is reported straight to the frame, so no list of addresses is needed here.
    frame.SetRunStarted();
    EXPECT_FALSE(UpdateOf(frame, ID_START_WIZARD).enabled);
    EXPECT_TRUE(UpdateOf(frame, ID_STOP).enabled);
    // UpdateOf asks the handlers, whereas IsDisabled reads what the ribbon's elements hold. This
    // message makes the ribbon fetch the states now; otherwise the elements would keep the old
    // ones until the next idle pass.
    frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_TRUE(frame.GetRibbonBar()->FindByID(ID_START_WIZARD)->IsDisabled());
    EXPECT_FALSE(frame.GetRibbonBar()->FindByID(ID_STOP)->IsDisabled());

    frame.SendMessage(WM_COMMAND, ID_STOP);
    EXPECT_TRUE(UpdateOf(frame, ID_START_WIZARD).enabled);
    EXPECT_FALSE(UpdateOf(frame, ID_STOP).enabled);
    EXPECT_TRUE(UpdateOf(frame, ID_CLEAR_LIST).enabled) << "after a stop the list can be cleared";
    frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_FALSE(frame.GetRibbonBar()->FindByID(ID_START_WIZARD)->IsDisabled());
    EXPECT_TRUE(frame.GetRibbonBar()->FindByID(ID_STOP)->IsDisabled());
}

TEST(MonitorPanel, DocksAtTheRightFollowsThePoolEachSecondAndTheCommandHidesAndShowsIt)
{
    CMainFrame& frame = MainFrame();
    ASSERT_NE(g_pMonitorDialog, nullptr);
    ASSERT_NE(g_pMainList, nullptr);
    const HWND dialog = g_pMonitorDialog->GetSafeHwnd();
    // The dialog sits inside a docking pane, so the position is taken from its parent window.
    CRect paneRect;
    ::GetWindowRect(::GetParent(dialog), &paneRect);
    CRect frameRect;
    frame.GetWindowRect(&frameRect);
    EXPECT_GT(paneRect.left, frameRect.CenterPoint().x) << "docked at the right";
    EXPECT_EQ(UpdateOf(frame, ID_MONITOR_PANEL).checked, 1);

    CVerifyPool& pool = g_pMainList->Pool();
    CFoundAddresses addresses;
    // The top-level name "invalid" is reserved and never resolves, so these addresses can belong
    // to nobody.
    for (int i = 0; i < 7; ++i)
        addresses.Add("user" + std::to_string(i) + "@example.invalid");
    g_pMainList->ReplaceList(std::move(addresses));
    pool.SetCounters(3, 2);
    // Taken from the pool, so that the test does not repeat how the pool counts finished
    // addresses.
    const CString verified = IntToWide(pool.Done());
    auto shows = [&](int id, const CString& text) { return ItemText(dialog, id) == text; };
    // Only the total is waited for, as the dialog follows the pool by a timer. The other figures
    // are read straight after it, which relies on one tick writing them all.
    EXPECT_TRUE(PumpUntil([&] { return shows(IDC_MONITOR_TOTAL, L"7"); }, 3000));
    EXPECT_TRUE(shows(IDC_MONITOR_VERIFIED, verified));
    EXPECT_TRUE(shows(IDC_MONITOR_VALID, L"3"));
    EXPECT_TRUE(shows(IDC_MONITOR_INVALID, L"2"));
    EXPECT_TRUE(shows(IDC_MONITOR_RUN_TIME, L"00:00")) << "no run armed: the run time stays";

    frame.SendMessage(WM_COMMAND, ID_MONITOR_PANEL);
    PumpFor(200);
    // IsWindowVisible also looks at the parents, so hiding the pane is enough to make the dialog
    // count as hidden.
    EXPECT_FALSE(::IsWindowVisible(dialog));
    EXPECT_EQ(UpdateOf(frame, ID_MONITOR_PANEL).checked, 0);
    frame.SendMessage(WM_COMMAND, ID_MONITOR_PANEL);
    PumpFor(200);
    EXPECT_TRUE(::IsWindowVisible(dialog));
    EXPECT_EQ(UpdateOf(frame, ID_MONITOR_PANEL).checked, 1);
    EXPECT_TRUE(shows(IDC_MONITOR_TOTAL, L"7")) << "hiding and showing keeps the values";
    // The list and the pool's counters are empty again for the tests that follow.
    g_pMainList->ClearAll();
    pool.SetCounters(0, 0);
}

TEST(MonitorPanel, StartsWithTheTimeOfNowZeroRunTimeAndItsRowsLaidOutInPixels)
{
    MainFrame();
    ASSERT_NE(g_pMonitorDialog, nullptr);
    // Fills the fields now, so that the checks below do not hang on what an earlier test left in
    // them.
    g_pMonitorDialog->FillInfo();
    const HWND dialog = g_pMonitorDialog->GetSafeHwnd();
    const std::wstring start = ItemText(dialog, IDC_MONITOR_START_TIME).GetString();
    // Only the shape is compared, for example "07-15 09:30:05", because the clock moves on between
    // filling and reading.
    EXPECT_TRUE(std::regex_match(start, std::wregex(L"\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d"))) << start;
    EXPECT_EQ(ItemText(dialog, IDC_MONITOR_RUN_TIME), CString(L"00:00"));
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(dialog, IDC_MONITOR_PRODUCT)));
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(dialog, IDC_MONITOR_VERSION_LABEL)));

    const int rows[][2] = {
        {IDC_MONITOR_START_TIME_LABEL, IDC_MONITOR_START_TIME}, {IDC_MONITOR_RUN_TIME_LABEL, IDC_MONITOR_RUN_TIME},
        {IDC_MONITOR_TOTAL_LABEL, IDC_MONITOR_TOTAL},           {IDC_MONITOR_VERIFIED_LABEL, IDC_MONITOR_VERIFIED},
        {IDC_MONITOR_VALID_LABEL, IDC_MONITOR_VALID},           {IDC_MONITOR_INVALID_LABEL, IDC_MONITOR_INVALID}};
    // The group boxes end at x = 250, or 2 pixels inside a narrower pane as they start 2 pixels in.
    CRect client;
    ::GetClientRect(dialog, &client);
    // A client area 300 wide gives 250, one 200 wide gives 198.
    const int groupRight = std::min(250, int(client.right) - 2);
    // The first row is at a fixed height, and each further one starts 8 pixels below the value
    // above it. With values 20 pixels high the tops would be 50, 78 and 106. Working from the
    // measured bottoms keeps the check independent of the font's height.
    int expectedTop = 50;
    for (const auto& row : rows)
    {
        const CRect label = ChildRect(dialog, row[0]);
        const CRect value = ChildRect(dialog, row[1]);
        EXPECT_EQ(label.left, 10);
        EXPECT_EQ(label.top, expectedTop);
        EXPECT_EQ(value.left, label.right + 2);
        EXPECT_EQ(value.right, groupRight - 5);
        expectedTop = value.bottom + 8;
    }
    const CRect runGroup = ChildRect(dialog, IDC_MONITOR_RUN_GROUP);
    EXPECT_EQ(runGroup, CRect(2, 20, groupRight, ChildRect(dialog, IDC_MONITOR_INVALID).bottom + 20));
    // The 58 is made of the 28 pixels between the two group boxes, checked below, and 30 from the
    // top of the second box to its first link. The first box has the same inset: it starts at 20
    // and its first row at 50.
    EXPECT_EQ(ChildRect(dialog, IDC_LINK_HALVOSS).top, runGroup.bottom + 58);
    EXPECT_EQ(ChildRect(dialog, IDC_LINK_DAPPLIN).top, ChildRect(dialog, IDC_LINK_HALVOSS).bottom + 8);
    EXPECT_EQ(ChildRect(dialog, IDC_MONITOR_PRODUCT_GROUP),
              CRect(2, runGroup.bottom + 28, groupRight, ChildRect(dialog, IDC_LINK_THRENODY).bottom + 20));
}

// A counter that shrinks from a wide figure to one digit: the old digits must not stay beside
// the new one (the labels have no background of their own).
TEST(MonitorPanel, ACounterThatShrinksLeavesNoTraceOfItsOldFigure)
{
    CMainFrame& frame = MainFrame();
    ASSERT_NE(g_pMonitorDialog, nullptr);
    ASSERT_NE(g_pMainList, nullptr);
    // The test reads pixels from the screen, so no other window may cover the frame.
    frame.SetForegroundWindow();
    const HWND dialog = g_pMonitorDialog->GetSafeHwnd();
    CVerifyPool& pool = g_pMainList->Pool();
    auto shows = [&](const wchar_t* text) { return ItemText(dialog, IDC_MONITOR_VALID) == text; };
    pool.SetCounters(8888888, 0);
    ASSERT_TRUE(PumpUntil([&] { return shows(L"8888888"); }, 3000));
    // The control's text changes before its painting is done. Without this pause the wide figure
    // might never have been on the screen, and the test would pass without proving a thing.
    PumpFor(300);
    pool.SetCounters(1, 0);
    ASSERT_TRUE(PumpUntil([&] { return shows(L"1"); }, 3000));
    PumpFor(300);

    CRect value;
    ::GetWindowRect(::GetDlgItem(dialog, IDC_MONITOR_VALID), &value);
    // Past the one digit, as far as the wide figure reached, only the background remains.
    const COLORREF background = ReadScreenPixel({value.right - 2, value.CenterPoint().y});
    HDC screen = ::GetDC(nullptr);
    int traces = 0;
    // The first 12 pixels are left to the new digit; the 58 columns after them are where the old
    // figure stood. A pixel counts as a trace when its three channel differences add up to more
    // than 60, so a shade off by 20 in each channel still passes and one off by 21 does not.
    for (int y = value.top; y < value.bottom; ++y)
        for (int x = value.left + 12; x < value.left + 70; ++x)
        {
            const COLORREF pixel = ::GetPixel(screen, x, y);
            if (std::abs(GetRValue(pixel) - GetRValue(background)) +
                    std::abs(GetGValue(pixel) - GetGValue(background)) +
                    std::abs(GetBValue(pixel) - GetBValue(background)) >
                60)
                ++traces;
        }
    ::ReleaseDC(nullptr, screen);
    EXPECT_EQ(traces, 0) << "pixels of the old figure";
    pool.SetCounters(0, 0);
}

TEST(UiStyles, MenuCommandsApplyTheFourSchemesRecordThemAndMarkTheCurrentOne)
{
    CMainFrame& frame = MainFrame();
    // Blue comes last, here and in the other tests that go through the styles, so each of them
    // leaves the program in the same style.
    const struct
    {
        UINT command;
        int theme;
        const char* name;
    } styles[] = {
        {ID_STYLE_BLACK, CZUVIWinApp::ThemeOffice2016Black, "Black"},
        {ID_STYLE_GRAY, CZUVIWinApp::ThemeOffice2016DarkGray, "Gray"},
        {ID_STYLE_WHITE, CZUVIWinApp::ThemeOffice2016White, "White"},
        {ID_STYLE_BLUE, CZUVIWinApp::ThemeOffice2016Colorful, "Blue"},
    };
    for (const auto& style : styles)
    {
        frame.SendMessage(WM_COMMAND, style.command);
        EXPECT_EQ(TheApp().GetVisualTheme(), style.theme);
        EXPECT_EQ(g_AppConfig.uiStyle, style.theme) << "recorded through the view's hook";
        EXPECT_EQ(g_AppConfig.uiStyleName, style.name);
        const std::string suffix = std::string("(") + style.name + ")";
        // Only the end of the text is compared, for instance "(Black)"; what stands before it is
        // not part of this check.
        EXPECT_EQ(g_AppConfig.osText.substr(g_AppConfig.osText.size() - suffix.size()), suffix);
        // All four commands are asked after each switch, so a mark left on the previous style
        // fails as well as one missing from the new style. The application is asked, not the
        // frame, as it answers for these commands.
        for (const auto& other : styles)
            EXPECT_EQ(UpdateOf(TheApp(), other.command).radio != FALSE, other.command == style.command);
        CZUVIGridColors colors;
        // The visual manager is asked afresh for the colours of the current style, and the grid
        // must already hold the same background. A grid that kept its old colours after the switch
        // would fail here.
        CZUVIVisualManager::GetCurrentManager()->OnSetGridColorTheme(&g_pMainList->Grid(), colors);
        EXPECT_EQ(g_pMainList->Grid().GetColorTheme().m_clrBackground, colors.m_clrBackground) << style.name;
    }
    // An id without a menu entry is named "Default", whether it is no theme at all or a real one
    // that the menu does not offer.
    EXPECT_STREQ(StyleName(0), "Default");
    EXPECT_STREQ(StyleName(CZUVIWinApp::ThemeOffice2019Black), "Default");
}

// Each style, chosen from the menu or in the chooser, applied to a grid that already shows its rows
// or to one whose list is replaced afterwards (as an import does), leaves every cell's text readable
// on its background.
TEST(UiStyles, EveryStyleGivesTheGridCellsTextThatStandsOutFromTheirBackground)
{
    CMainFrame& frame = MainFrame();
    CZUVIGridCtrl& grid = g_pMainList->Grid();
    const auto fillList = []
    {
        for (int i = 0; i < 40; ++i)
            g_pMainList->AddAddressRow("user" + std::to_string(i) + "@example.com");
    };
    const struct
    {
        UINT command;
        int radio;
        const char* name;
    } styles[] = {{ID_STYLE_BLACK, IDC_STYLE_BLACK, "Black"},
                  {ID_STYLE_GRAY, IDC_STYLE_GRAY, "Gray"},
                  {ID_STYLE_WHITE, IDC_STYLE_WHITE, "White"},
                  {ID_STYLE_BLUE, IDC_STYLE_BLUE, "Blue"}};
    // Two ways to choose, two orders of filling and four styles make 16 rounds. The order matters
    // because rows already shown must take new colours, while rows added later must start out with
    // them.
    for (const bool inChooser : {true, false})
        for (const bool rowsFirst : {true, false})
            for (const auto& style : styles)
            {
                SCOPED_TRACE(std::string(style.name) + (inChooser ? " in the chooser" : " from the menu") +
                             (rowsFirst ? ", rows shown before" : ", list replaced after"));
                if (rowsFirst)
                {
                    g_pMainList->ClearAll();
                    fillList();
                }
                if (inChooser)
                {
                    // The callback has to be set up before DoModal, which returns only once the
                    // chooser is closed. It must close the chooser itself, or the test would hang.
                    WhenWindowWithItemShows(IDC_STYLE_BLUE,
                                            [&](HWND chooser)
                                            {
                                                BringToFront(chooser);
                                                ClickWindow(::GetDlgItem(chooser, style.radio));
                                                ClickWindow(::GetDlgItem(chooser, IDCANCEL));
                                            });
                    CDlg_SelectUI(&frame).DoModal();
                }
                else
                {
                    frame.SendMessage(WM_COMMAND, style.command);
                }
                if (!rowsFirst)
                {
                    g_pMainList->ClearAll();
                    fillList();
                }
                BringToFront(frame.GetSafeHwnd());
                // The contrast is measured on screen pixels, so the grid is painted at once and
                // given time to appear.
                grid.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                PumpFor(300);
                // Also guards the GetRow calls below, which are dereferenced without a check, and
                // shows that no row of an earlier round is left.
                ASSERT_EQ(grid.GetVisibleRowCount(FALSE), 40);
                for (int row = 0; row < 2; ++row)
                    for (int column = 0; column < 2; ++column)
                    {
                        // The status image is left out: it is not the text.
                        const screencontrast::TextLook look =
                            LookOf(grid, *grid.GetRow(row)->GetItem(column), column == 1 ? 20 : 0);
                        EXPECT_GE(look.contrast, 4.5) << "row " << row << " column " << column << ": text "
                                                      << Hex(look.text) << " on " << Hex(look.background);
                    }
            }
    g_pMainList->ClearAll();
}

TEST(AppControls, DialogsTakeANinePointFontOfTheIconTitleFace)
{
    MainFrame();
    LOGFONTW iconTitle{};
    ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(iconTitle), &iconTitle, 0);
    const HFONT font = reinterpret_cast<HFONT>(
        ::SendDlgItemMessageW(g_pMonitorDialog->GetSafeHwnd(), IDC_MONITOR_TOTAL, WM_GETFONT, 0, 0));
    LOGFONTW used{};
    ASSERT_TRUE(::GetObjectW(font, sizeof(used), &used));
    // If the system names no face for icon titles, Arial is expected.
    EXPECT_STREQ(used.lfFaceName, iconTitle.lfFaceName[0] != 0 ? iconTitle.lfFaceName : L"Arial");
    HDC screen = ::GetDC(nullptr);
    // Nine points are 9/72 of an inch: 12 pixels at 96 dots per inch, 18 at 144. The absolute
    // value is taken because a negative lfHeight is how Windows marks a character height.
    EXPECT_EQ(std::abs(used.lfHeight), ::MulDiv(9, ::GetDeviceCaps(screen, LOGPIXELSY), 72));
    ::ReleaseDC(nullptr, screen);
}

TEST(AppControls, ControlASelectsTheWholeTextAndAWithoutControlTypes)
{
    CMainFrame& frame = MainFrame();
    // The read-only control goes through the same key checks; only the typing at the end is left
    // to the editable one.
    for (const DWORD readOnly : {DWORD(0), DWORD(ES_READONLY)})
    {
        CZUVIEditEx edit;
        ASSERT_TRUE(
            edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | readOnly, CRect(20, 200, 320, 260), &frame, 4321));
        edit.SetWindowText(L"first line\r\nsecond line");
        BringToFront(frame.GetSafeHwnd());
        edit.SetFocus();
        for (const bool withShift : {false, true})
        {
            // The caret is set down without a selection before each press, so a whole selection
            // can only come from the key and not from the round before.
            edit.SetSel(3, 3);
            PressWithControl('A', withShift);
            int start = -1;
            int end = -1;
            edit.GetSel(start, end);
            EXPECT_EQ(start, 0) << readOnly << withShift;
            EXPECT_EQ(end, edit.GetWindowTextLength()) << readOnly << withShift;
        }
        CString text;
        edit.GetWindowText(text);
        EXPECT_EQ(text, CString(L"first line\r\nsecond line")) << "no character typed";
        if (readOnly == 0)
        {
            // Drops the selection left by Control+A. Otherwise the typed letter would replace the
            // whole text and not be added at its end.
            edit.SetSel(-1, -1);
            SendKeys({'A'});
            edit.GetWindowText(text);
            EXPECT_EQ(text, CString(L"first line\r\nsecond linea"));
        }
        // The window is destroyed here so that the next round can create its own with the same id
        // on the same frame.
        edit.DestroyWindow();
    }
}

TEST(MainFrameCommands, ClearAsksFirstAndOnlyYesEmptiesTheList)
{
    CMainFrame& frame = MainFrame();
    g_pMainList->ReplaceList(apptest::Found({"one@example.com", "two@example.com"}));
    ASSERT_EQ(g_pMainList->Grid().GetVisibleRowCount(FALSE), 2);
    // Clear is offered once a run stopped; a disabled command is not carried out.
    frame.SetRunStarted();
    frame.SendMessage(WM_COMMAND, ID_STOP);
    ASSERT_TRUE(UpdateOf(frame, ID_CLEAR_LIST).enabled);
    // No has to come first: it must leave both rows in place, so that Yes still has something to
    // clear.
    for (const WPARAM answer : {WPARAM(IDNO), WPARAM(IDYES)})
    {
        // The question is modal and comes up inside SendMessage, so the answerer must exist before
        // the command is sent. A new one each round starts with no texts, which is why exactly one
        // is expected.
        apptest::CBoxAnswerer answerer(answer);
        frame.SendMessage(WM_COMMAND, ID_CLEAR_LIST);
        ASSERT_EQ(answerer.texts.size(), 1u);
        EXPECT_EQ(answerer.texts[0], L"Are you sure to clear email list ?");
        EXPECT_EQ(g_pMainList->Grid().GetVisibleRowCount(FALSE), answer == IDYES ? 0 : 2);
    }
    // The table behind the grid has to be emptied too, not only the rows the user sees.
    EXPECT_EQ(g_EmailTable.Size(), 0u);
}

TEST(MainFrameCommands, AWaitingHandoffListIsImportedDeletedAndRunAtOnceAndStopEndsTheRun)
{
    CMainFrame& frame = MainFrame();
    // The same file name that the hand-off tests expect a program to write into its sibling's data
    // folder.
    const CString waitData = g_AppConfig.dataDir + L"/wait.data";
    {
        std::ofstream file(std::filesystem::path(waitData.GetString()), std::ios::binary);
        for (int i = 0; i < 150; ++i)
            file << "user" << i << "@example.invalid\r\n";
    }
    // The frame looks for the file in its timer handler, so the message is sent directly and the
    // test need not wait for a tick.
    frame.SendMessage(WM_TIMER, 0);
    EXPECT_FALSE(std::filesystem::exists(waitData.GetString()));
    // Of the 150 addresses 110 are in the grid when the message returns, and the other 40 are
    // still to come.
    EXPECT_EQ(g_pMainList->Grid().GetVisibleRowCount(FALSE), 110) << "the rest follows with the list's timer";
    EXPECT_TRUE(g_pMainList->Pool().IsArmed());
    EXPECT_FALSE(UpdateOf(frame, ID_START_WIZARD).enabled);
    EXPECT_TRUE(UpdateOf(frame, ID_STOP).enabled);
    EXPECT_FALSE(UpdateOf(frame, ID_CLEAR_LIST).enabled);

    frame.SendMessage(WM_COMMAND, ID_STOP);
    EXPECT_FALSE(g_pMainList->Pool().IsArmed());
    EXPECT_FALSE(g_pMainList->IsRunning());
    EXPECT_TRUE(UpdateOf(frame, ID_START_WIZARD).enabled);
    EXPECT_TRUE(UpdateOf(frame, ID_CLEAR_LIST).enabled);

    // Start Wizard while an import is still on its way into the grid runs that list.
    if (g_AddList.Size() > 0)
    {
        // Reached only while addresses still wait in g_AddList; if the list's timer has already
        // moved them into the grid, there is nothing to try here.
        frame.SendMessage(WM_COMMAND, ID_START_WIZARD);
        EXPECT_TRUE(g_pMainList->Pool().IsArmed());
        EXPECT_TRUE(UpdateOf(frame, ID_STOP).enabled);
        frame.SendMessage(WM_COMMAND, ID_STOP);
    }
    // Clearing asks first, so a Yes is held ready. The stop above turned the command on, and the
    // next test finds an empty list.
    apptest::CBoxAnswerer answerer(IDYES);
    frame.SendMessage(WM_COMMAND, ID_CLEAR_LIST);
}

TEST(MainFrameCommands, AStartRefusedForAnEmptyListLeavesTheCommandStates)
{
    CMainFrame& frame = MainFrame();
    g_pMainList->ClearAll();
    // The waiting list is not empty, but its one entry has no address, so there is still nothing
    // to verify and the start must be refused.
    g_AddList.Push({kStatusUnchecked, ""}, true);
    apptest::CBoxAnswerer answerer(IDOK);
    frame.SendMessage(WM_COMMAND, ID_START_WIZARD);
    EXPECT_FALSE(g_pMainList->Pool().IsArmed());
    EXPECT_TRUE(UpdateOf(frame, ID_START_WIZARD).enabled) << "states change only when a start succeeds";
    EXPECT_FALSE(UpdateOf(frame, ID_STOP).enabled);
    // Takes the blank entry out again, or a later start would find it waiting.
    g_AddList.Clear();
}

// A run that ends between two ticks of the monitor: the completion dialog comes up with the
// monitor already showing the run's final figures.
TEST(MainFrameCommands, TheCompletionDialogComesUpWithTheMonitorShowingTheFinalFigures)
{
    constexpr int kOverInfoItem = 11011;
    CMainFrame& frame = MainFrame();
    ASSERT_NE(g_pMonitorDialog, nullptr);
    const HWND monitor = g_pMonitorDialog->GetSafeHwnd();
    CVerifyPool& pool = g_pMainList->Pool();
    // Just after a tick, so that the next one is a second away.
    pool.SetCounters(1, 1);
    // One valid and one invalid make the 2 that is waited for, and its arrival shows that a tick
    // has just passed.
    ASSERT_TRUE(PumpUntil([&] { return ItemText(monitor, IDC_MONITOR_VERIFIED) == L"2"; }, 3000));
    // From here until the next tick the monitor still shows the old 2. If the end of the run did
    // not refresh it, the callback would read that 2 and not 4 + 3 = 7.
    pool.SetCounters(4, 3);
    std::wstring verifiedWhenShown;
    std::wstring validWhenShown;
    WhenWindowWithItemShows(kOverInfoItem,
                            [&](HWND over)
                            {
                                // The figures are copied while the dialog is up. Read after it
                                // closed, they could have been put right by an ordinary tick, and
                                // the test would prove nothing.
                                verifiedWhenShown = ItemText(monitor, IDC_MONITOR_VERIFIED).GetString();
                                validWhenShown = ItemText(monitor, IDC_MONITOR_VALID).GetString();
                                ::PostMessageW(over, WM_COMMAND, IDCANCEL, 0);
                            });
    frame.SendMessage(WM_VERIFY_FINISHED);
    EXPECT_EQ(verifiedWhenShown, L"7");
    EXPECT_EQ(validWhenShown, L"4");
    pool.SetCounters(0, 0);
}

TEST(MainFrameCommands, AboutShowsTheIconNameAndStoredVersionLaidOutInAColumn)
{
    constexpr int kAboutVersion = 11003;
    constexpr int kAboutMaker = 11004;
    constexpr int kAboutGroup = 11064;
    constexpr int kAboutName = 11081;
    constexpr int kAboutHome = 11084;
    constexpr int kAboutMail = 11085;
    constexpr int kAboutIcon = 11086;
    CMainFrame& frame = MainFrame();
    // Without this flag a dialog that never came up would show only as a row of odd failures,
    // since looking up a missing id in the map makes an empty rectangle.
    bool shown = false;
    CString name;
    CString version;
    CString mail;
    HICON icon = nullptr;
    std::map<int, CRect> rects;
    WhenWindowWithItemShows(
        kAboutVersion,
        [&](HWND about)
        {
            shown = true;
            name = ItemText(about, kAboutName);
            version = ItemText(about, kAboutVersion);
            mail = ItemText(about, kAboutMail);
            icon = reinterpret_cast<HICON>(::SendDlgItemMessageW(about, kAboutIcon, STM_GETICON, 0, 0));
            // The rectangles must be taken here, as the controls are gone once the dialog closes.
            // The closing message is posted, not sent, so the callback ends before the dialog acts
            // on it.
            for (int id :
                 {kAboutIcon, kAboutName, kAboutVersion, kAboutMaker, kAboutHome, kAboutMail, kAboutGroup, IDOK})
                rects[id] = ChildRect(about, id);
            ::PostMessageW(about, WM_COMMAND, IDOK, 0);
        });
    frame.SendMessage(WM_COMMAND, ID_ABOUT);
    ASSERT_TRUE(shown);
    EXPECT_EQ(name, CString(L"Dapplin"));
    EXPECT_EQ(version, CString(L"6.0.1.1")) << "the version as stored";
    // Greater than 0 rules out both a missing sign, for which Find gives -1, and a text that
    // starts with one.
    EXPECT_TRUE(mail.Find(L'@') > 0) << "the support address";
    EXPECT_NE(icon, nullptr);

    EXPECT_EQ(rects[kAboutIcon].TopLeft(), CPoint(50, 40));
    EXPECT_EQ(rects[kAboutName].TopLeft(), CPoint(182, 45));
    // From here down each item starts 11 pixels below the measured bottom of the one above, so the
    // check holds for any font height. The texts stand at x = 182, the two links and the button at
    // 180.
    EXPECT_EQ(rects[kAboutVersion].TopLeft(), CPoint(182, rects[kAboutName].bottom + 11));
    EXPECT_EQ(rects[kAboutMaker].TopLeft(), CPoint(182, rects[kAboutVersion].bottom + 11));
    EXPECT_EQ(rects[kAboutHome].TopLeft(), CPoint(180, rects[kAboutMaker].bottom + 11));
    EXPECT_EQ(rects[kAboutMail].TopLeft(), CPoint(180, rects[kAboutHome].bottom + 11));
    EXPECT_EQ(rects[kAboutGroup].TopLeft(), CPoint(10, 10));
    EXPECT_EQ(rects[kAboutGroup].bottom, rects[kAboutMail].bottom + 20);
    EXPECT_EQ(rects[IDOK].TopLeft(), CPoint(180, rects[kAboutGroup].bottom + 25));
}

// The ribbon draws the frame's caption: below the frame's top border comes the ribbon's caption
// straight away, in every style, with no strip of the frame's own caption above it.
TEST(UiStyles, TheRibbonCaptionStartsRightBelowTheFrameBorderInEveryStyle)
{
    CMainFrame& frame = MainFrame();
    CZUVIRibbonBar& ribbon = *frame.GetRibbonBar();
    const std::pair<UINT, const char*> styles[] = {
        {ID_STYLE_BLACK, "Black"}, {ID_STYLE_GRAY, "Gray"}, {ID_STYLE_WHITE, "White"}, {ID_STYLE_BLUE, "Blue"}};
    for (const auto& [command, name] : styles)
    {
        SCOPED_TRACE(name);
        frame.SendMessage(WM_COMMAND, command);
        BringToFront(frame.GetSafeHwnd());
        PumpFor(300);
        CRect window;
        frame.GetWindowRect(&window);
        CRect client;
        frame.GetClientRect(&client);
        frame.ClientToScreen(&client);
        // The side border is measured from the live window, so the expected top border follows the
        // system's settings and is not a fixed number.
        const int border = client.left - window.left;
        EXPECT_EQ(client.top - window.top, border) << "the top border is as wide as the side ones";

        // A column clear of the title and the caption buttons: from the border down, the caption's colour.
        const CRect caption = ribbon.GetCaptionRect();
        ASSERT_GT(caption.Height(), 10);
        // A quarter of the way along: in a caption 1000 pixels wide that starts at 0, this is x =
        // 250.
        CPoint inCaption(caption.left + caption.Width() / 4, caption.CenterPoint().y);
        ribbon.ClientToScreen(&inCaption);
        const COLORREF captionColour = ReadScreenPixel(inCaption);
        // Checks each pixel row from just below the border to the caption's middle. The assertion
        // stops at the first wrong row, so its message tells where a strip begins.
        for (int y = window.top + border; y < inCaption.y; ++y)
        {
            const COLORREF pixel = WaitForScreenPixel({inCaption.x, y}, captionColour);
            ASSERT_EQ(pixel, captionColour) << y - window.top << " pixels below the frame's top: " << Hex(pixel)
                                            << " above a caption of " << Hex(captionColour);
        }
    }
}

// The user's way to a style: a click on "UI Style" on the tab row drops its four styles down, and a
// click on one switches to it and closes the menu.
TEST(UiStyles, AClickOnTheStyleDropDownShowsTheFourStylesAndAClickOnOneSwitchesToIt)
{
    CMainFrame& frame = MainFrame();
    CZUVIRibbonBar& ribbon = *frame.GetRibbonBar();
    auto* pStyle = DYNAMIC_DOWNCAST(CZUVIRibbonButton, ribbon.FindByID(UINT(-1), FALSE));
    ASSERT_NE(pStyle, nullptr);
    // An element's rectangle is relative to the window that draws it: the ribbon for the button,
    // the menu's own bar for its items. The host must match the element, or the click lands
    // elsewhere.
    const auto screenCentre = [](CWnd& host, const CRect& rect)
    {
        CPoint point = rect.CenterPoint();
        host.ClientToScreen(&point);
        return point;
    };
    // Each choice differs from the one before it, so from the second round on the wait for the
    // theme cannot be met by the style already set.
    const struct
    {
        UINT command;
        int theme;
    } choices[] = {{ID_STYLE_BLACK, CZUVIWinApp::ThemeOffice2016Black},
                   {ID_STYLE_WHITE, CZUVIWinApp::ThemeOffice2016White},
                   {ID_STYLE_BLUE, CZUVIWinApp::ThemeOffice2016Colorful}};
    for (const auto& choice : choices)
    {
        BringToFront(frame.GetSafeHwnd());
        ClickAt(screenCentre(ribbon, pStyle->GetRect()));
        ASSERT_TRUE(PumpUntil([&] { return pStyle->GetPopupMenu() != nullptr; }));
        auto* pMenu = DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenu, pStyle->GetPopupMenu());
        ASSERT_NE(pMenu, nullptr);
        EXPECT_TRUE(::IsWindowVisible(pMenu->GetSafeHwnd()));
        CZUVIRibbonPanel& items = *pMenu->GetRibbonMenuBar().GetPanel();
        ASSERT_EQ(items.GetCount(), 4);
        // The item is found by its command, so the test does not depend on the order of the menu.
        // The pointer belongs to the open menu and is used only before the click closes it.
        CZUVIBaseRibbonElement* pChoice = nullptr;
        for (int i = 0; i < items.GetCount(); ++i)
        {
            if (items.GetElement(i)->GetID() == choice.command)
                pChoice = items.GetElement(i);
        }
        ASSERT_NE(pChoice, nullptr);
        ClickAt(screenCentre(pMenu->GetRibbonMenuBar(), pChoice->GetRect()));
        EXPECT_TRUE(PumpUntil([&] { return TheApp().GetVisualTheme() == choice.theme; }));
        // The menu must be gone before the next round clicks the button, so that the click opens a
        // new menu and does not meet the old one.
        EXPECT_TRUE(PumpUntil([&] { return pStyle->GetPopupMenu() == nullptr; }));
        EXPECT_EQ(g_AppConfig.uiStyle, choice.theme);
    }
}
