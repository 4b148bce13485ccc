// The main window as a new user meets it, on the live program: the style chooser readable in every
// style, the monitor's run time after a short run, the ribbon behind the completion dialog, the
// About text, the wizard's messages, the message boxes' button strip and the import's file kinds.

#include "app/engine/VerifyPool.h"
#include "app/services/Utilities.h"
#include "app/ui/AddressImport.h"
#include "app/ui/Dlg_MailList_Local.h"
#include "app/ui/Dlg_Monitor.h"
#include "app/ui/Dlg_SelectUI.h"
#include "app/ui/Dlg_Start.h"
#include "app/ui/SiblingHandoff.h"
#include "app/ui/UiStyles.h"
#include "resources/Dapplin_res.h"
#include "tests/app/AppDialogDriver.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/StartedApp.h"
#include "tests/office/PackageWriter.h"
#include "tests/support/ScreenContrast.h"
#include "uilib/controls/dialogs/ZUVIMessageBox.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/panes/ZUVICaptionButton.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/ribbon/elements/ZUVIBaseRibbonElement.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionButton.h"
#include "uilib/ribbon/bar/ZUVIRibbonKeyTip.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenu.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace main_window_polish
{

constexpr int kOverInfoItem = 11011;
constexpr int kWizardPathItem = 1007;
constexpr int kWizardFileSourceItem = 1044;

struct StyleCase
{
    UINT command;
    int radio;
    const char* name;
};

constexpr StyleCase kStyles[] = {{ID_STYLE_BLUE, IDC_STYLE_BLUE, "Blue"},
                                 {ID_STYLE_GRAY, IDC_STYLE_GRAY, "Gray"},
                                 {ID_STYLE_WHITE, IDC_STYLE_WHITE, "White"},
                                 {ID_STYLE_BLACK, IDC_STYLE_BLACK, "Black"}};

CString ItemText(HWND dialog, int id)
{
    wchar_t text[256] = {};
    ::GetDlgItemTextW(dialog, id, text, int(std::size(text)));
    return text;
}

CRect ScreenRectOf(HWND window)
{
    CRect rect;
    ::GetWindowRect(window, &rect);
    return rect;
}

CRect ScreenRectOf(CZUVIRibbonBar& ribbon, UINT id)
{
    CRect rect = ribbon.FindByID(id)->GetRect();
    ribbon.ClientToScreen(&rect);
    return rect;
}

// The pixels of a screen rectangle that stand out from its most frequent colour (its background),
// by column.
std::vector<int> InkByColumn(const CRect& rect)
{
    const std::vector<COLORREF> pixels = screencontrast::ScreenRectPixels(rect);
    std::map<COLORREF, int> counts;
    for (COLORREF pixel : pixels)
        ++counts[pixel];
    const COLORREF background =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    std::vector<int> columns(rect.Width());
    for (size_t i = 0; i < pixels.size(); ++i)
        columns[i % rect.Width()] += screencontrast::ContrastRatio(pixels[i], background) >= 1.5 ? 1 : 0;
    return columns;
}

// The ink of a text drawn whole in the menus' font, black on white.
int InkOfWholeText(const CString& text)
{
    const CRect rect(0, 0, 200, 40);
    HDC screen = ::GetDC(nullptr);
    CDC dc;
    dc.Attach(::CreateCompatibleDC(screen));
    CBitmap bitmap;
    bitmap.Attach(::CreateCompatibleBitmap(screen, rect.Width(), rect.Height()));
    ::ReleaseDC(nullptr, screen);
    CBitmap* pOldBitmap = dc.SelectObject(&bitmap);
    CFont* pOldFont = dc.SelectObject(&ZUVIGlobalData.regularFont);
    dc.FillSolidRect(rect, RGB(255, 255, 255));
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkMode(TRANSPARENT);
    CRect textRect = rect;
    dc.DrawText(text, textRect, DT_SINGLELINE | DT_LEFT | DT_TOP | DT_NOPREFIX);
    int ink = 0;
    for (int y = 0; y < rect.Height(); ++y)
        for (int x = 0; x < rect.Width(); ++x)
            ink += screencontrast::ContrastRatio(dc.GetPixel(x, y), RGB(255, 255, 255)) >= 1.5 ? 1 : 0;
    dc.SelectObject(pOldFont);
    dc.SelectObject(pOldBitmap);
    return ink;
}

CRect ScreenRectOf(CWnd& host, const CRect& rect)
{
    CRect screen = rect;
    host.ClientToScreen(&screen);
    return screen;
}

CZUVIRibbonButton& StyleButton()
{
    return *DYNAMIC_DOWNCAST(CZUVIRibbonButton, MainFrame().GetRibbonBar()->FindByID(UINT(-1), FALSE));
}

std::vector<CZUVIRibbonKeyTip*> ShownKeyTips()
{
    std::vector<CZUVIRibbonKeyTip*> shown;
    for (CZUVIRibbonKeyTip* pKeyTip : MainFrame().GetRibbonBar()->GetKeyTips())
        if (pKeyTip->GetSafeHwnd() != nullptr && pKeyTip->IsWindowVisible())
            shown.push_back(pKeyTip);
    return shown;
}

// The whole screen as a 32-bit bottom-up BMP file.
void SaveScreen(const std::string& path)
{
    const CRect screen(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    const std::vector<COLORREF> pixels = screencontrast::ScreenRectPixels(screen);
    BITMAPINFOHEADER info{sizeof info, screen.Width(), -screen.Height(), 1, 32, BI_RGB};
    const DWORD bytes = DWORD(pixels.size() * 4);
    BITMAPFILEHEADER header{0x4D42, DWORD(sizeof(BITMAPFILEHEADER) + sizeof info + bytes), 0, 0,
                            DWORD(sizeof(BITMAPFILEHEADER) + sizeof info)};
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(&info), sizeof info);
    for (COLORREF pixel : pixels)
    {
        const RGBQUAD quad{GetBValue(pixel), GetGValue(pixel), GetRValue(pixel), 0};
        file.write(reinterpret_cast<const char*>(&quad), sizeof quad);
    }
}

std::wstring TempFolder()
{
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    return temp;
}

// The chooser is the first window a new user sees: its prompt and its four labels must be read on
// the background of whichever style was just chosen.
TEST(StyleChooser, ThePromptAndTheStyleLabelsStandOutFromTheBackgroundInEveryStyle)
{
    CMainFrame& frame = MainFrame();
    constexpr double kReadable = 4.5;  // what ordinary text needs (WCAG AA)
    const int labels[] = {IDC_SELECT_UI_PROMPT, IDC_STYLE_BLUE, IDC_STYLE_BLACK, IDC_STYLE_GRAY, IDC_STYLE_WHITE};
    const int theme = TheApp().GetVisualTheme();
    for (const StyleCase& style : kStyles)
    {
        SCOPED_TRACE(style.name);
        std::vector<std::pair<int, screencontrast::TextLook>> looks;
        WhenWindowWithItemShows(IDC_STYLE_BLUE,
                                [&](HWND chooser)
                                {
                                    BringToFront(chooser);
                                    ClickWindow(::GetDlgItem(chooser, style.radio));
                                    // The focus rectangle would be taken for text.
                                    ::SetFocus(::GetDlgItem(chooser, IDCANCEL));
                                    ::RedrawWindow(chooser, nullptr, nullptr,
                                                   RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                                    PumpFor(300);
                                    for (int id : labels)
                                    {
                                        CRect text = ScreenRectOf(::GetDlgItem(chooser, id));
                                        // A radio button's mark is left out: it is not the label.
                                        if (id != IDC_SELECT_UI_PROMPT)
                                            text.left += ::GetSystemMetrics(SM_CXMENUCHECK) + 4;
                                        looks.emplace_back(id, screencontrast::LookOfText(text));
                                    }
                                    // Closed by command: a click that went astray would leave it open.
                                    ::PostMessageW(chooser, WM_COMMAND, IDCANCEL, 0);
                                });
        CDlg_SelectUI(&frame).DoModal();
        ASSERT_EQ(looks.size(), std::size(labels));
        for (const auto& [id, look] : looks)
        {
            EXPECT_GE(look.contrast, kReadable)
                << "item " << id << ": text " << std::hex << look.text << " on " << look.background;
        }
    }
    TheApp().SetVisualTheme(theme);
}

// The "UI Style" menu in every style: each name shows whole, clear of the menu's right border, and
// the key tips that the keyboard brings up stand at the left of their names, not over them.
TEST(StyleMenu, EveryNameShowsWholeWithItsKeyTipLeftOfIt)
{
    CMainFrame& frame = MainFrame();
    CZUVIRibbonBar& ribbon = *frame.GetRibbonBar();
    CZUVIRibbonButton& style = StyleButton();
    const int theme = TheApp().GetVisualTheme();
    for (const StyleCase& current : kStyles)
    {
        SCOPED_TRACE(current.name);
        frame.SendMessage(WM_COMMAND, current.command);
        BringToFront(frame.GetSafeHwnd());
        ClickAt(ScreenRectOf(ribbon, style.GetRect()).CenterPoint());
        ASSERT_TRUE(PumpUntil([&] { return style.GetPopupMenu() != nullptr; }));
        PumpFor(300);
        auto* pMenu = DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenu, style.GetPopupMenu());
        ASSERT_NE(pMenu, nullptr);
        CZUVIRibbonPanelMenuBar& bar = pMenu->GetRibbonMenuBar();
        CZUVIRibbonPanel& items = *bar.GetPanel();
        ASSERT_EQ(items.GetCount(), 4);
        // Where each name's ink starts: the current style's check mark lies left of its name.
        std::map<CZUVIBaseRibbonElement*, int> nameLeft;
        for (int i = 0; i < items.GetCount(); ++i)
        {
            CZUVIBaseRibbonElement* pItem = items.GetElement(i);
            CString name = pItem->GetText();
            name.Remove(L'&');
            SCOPED_TRACE(CStringA(name).GetString());
            const CRect rect = ScreenRectOf(bar, pItem->GetRect());
            const std::vector<int> columns = InkByColumn(rect);
            const auto first = std::find_if(columns.begin(), columns.end(), [](int ink) { return ink > 0; });
            const auto last = std::find_if(columns.rbegin(), columns.rend(), [](int ink) { return ink > 0; });
            ASSERT_NE(first, columns.end()) << "the name is drawn";
            EXPECT_LT(rect.left + int(columns.rend() - last), rect.right - 3) << "clear of the right border";
            EXPECT_GE(std::accumulate(columns.begin(), columns.end(), 0), InkOfWholeText(name) * 9 / 10)
                << "every letter drawn";
            if (pItem->GetID() != current.command)
                nameLeft[pItem] = rect.left + int(first - columns.begin());
        }
        SendKeys({VK_ESCAPE});
        ASSERT_TRUE(PumpUntil([&] { return style.GetPopupMenu() == nullptr; }));

        BringToFront(frame.GetSafeHwnd());
        SendKeys({VK_MENU});
        ASSERT_TRUE(PumpUntil([&] { return ribbon.GetKeyTipLevel() == 0; }));
        SendKeys({'S'});
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                TheApp().OnIdle(0);
                return ribbon.GetKeyTipLevel() == 1 && ShownKeyTips().size() == 4;
            }))
            << "the styles' key tips";
        for (CZUVIRibbonKeyTip* pKeyTip : ShownKeyTips())
        {
            const auto name = nameLeft.find(pKeyTip->GetElement());
            if (name == nameLeft.end())
                continue;
            SCOPED_TRACE(CStringA(pKeyTip->GetKeys()).GetString());
            const CRect tip = ScreenRectOf(pKeyTip->GetSafeHwnd());
            EXPECT_LE(tip.right, name->second) << "the key tip lies over the name";
        }
        SendKeys({VK_ESCAPE, VK_ESCAPE});
        ASSERT_TRUE(PumpUntil([&] { return style.GetPopupMenu() == nullptr && ribbon.GetKeyTipLevel() < 0; }));
    }
    TheApp().SetVisualTheme(theme);
}

// The arrow beside "UI Style" says that it drops a menu down: it stands out from the tab row.
TEST(StyleMenu, TheDropDownArrowStandsOutFromTheTabRowInEveryStyle)
{
    CMainFrame& frame = MainFrame();
    CZUVIRibbonBar& ribbon = *frame.GetRibbonBar();
    const int theme = TheApp().GetVisualTheme();
    for (const StyleCase& current : kStyles)
    {
        SCOPED_TRACE(current.name);
        frame.SendMessage(WM_COMMAND, current.command);
        BringToFront(frame.GetSafeHwnd());
        ::SetCursorPos(0, 0);
        PumpFor(300);
        CRect arrow = ScreenRectOf(ribbon, StyleButton().GetRect());
        arrow.left = arrow.right - 14;
        const std::vector<COLORREF> pixels = screencontrast::ScreenRectPixels(arrow);
        const COLORREF background = screencontrast::LookOfText(arrow).background;
        double strongest = 1;
        for (COLORREF pixel : pixels)
            strongest = std::max(strongest, screencontrast::ContrastRatio(pixel, background));
        EXPECT_GE(strongest, 3.0) << "on " << std::hex << background;
    }
    TheApp().SetVisualTheme(theme);
}

// The strongest contrast between a pixel of the rectangle and its most frequent colour.
double StrongestContrast(const CRect& rect)
{
    const COLORREF background = screencontrast::LookOfText(rect).background;
    double strongest = 1;
    for (COLORREF pixel : screencontrast::ScreenRectPixels(rect))
        strongest = std::max(strongest, screencontrast::ContrastRatio(pixel, background));
    return strongest;
}

// The frame's minimise, maximise and close buttons are read on its caption in every style, whether
// the frame is active or another window is.
TEST(FrameCaption, TheCaptionButtonsStandOutFromTheCaptionInEveryStyleActiveOrNot)
{
    CMainFrame& frame = MainFrame();
    CZUVIRibbonBar& ribbon = *frame.GetRibbonBar();
    const int theme = TheApp().GetVisualTheme();
    const HWND other = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_BORDER, 0, 0, 60, 40, nullptr, nullptr,
                                         ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(other, nullptr);
    for (const StyleCase& style : kStyles)
    {
        SCOPED_TRACE(style.name);
        frame.SendMessage(WM_COMMAND, style.command);
        for (const bool active : {true, false})
        {
            SCOPED_TRACE(active ? "active" : "inactive");
            BringToFront(frame.GetSafeHwnd());
            if (!active)
            {
                ::ShowWindow(other, SW_SHOW);
                BringToFront(other);
            }
            ::SetCursorPos(200, 600);
            PumpFor(300);
            for (int i = 0; i < 3; ++i)
            {
                const CRect button = ScreenRectOf(ribbon, ribbon.GetCaptionButton(i).GetRect());
                EXPECT_GE(StrongestContrast(button), 3.0) << "caption button " << i;
            }
            ::ShowWindow(other, SW_HIDE);
        }
    }
    ::DestroyWindow(other);
    TheApp().SetVisualTheme(theme);
}

// The monitor pane's window-position button opens a menu: it shows a whole down arrow, a row of ink
// that narrows downwards, in every style.
TEST(MonitorPanel, TheWindowPositionButtonShowsADownArrowInEveryStyle)
{
    CMainFrame& frame = MainFrame();
    auto& pane = *DYNAMIC_DOWNCAST(CZUVIDockingControlBar, g_pMonitorDialog->GetParent());
    const int theme = TheApp().GetVisualTheme();
    for (const StyleCase& style : kStyles)
    {
        SCOPED_TRACE(style.name);
        frame.SendMessage(WM_COMMAND, style.command);
        BringToFront(frame.GetSafeHwnd());
        ::SetCursorPos(200, 600);
        PumpFor(300);
        const CZUVICaptionButton* pButton = pane.FindCaptionButton(CZUVICaptionButton::HitMaximize);
        ASSERT_NE(pButton, nullptr);
        ASSERT_FALSE(pButton->m_bHidden);
        const CRect rect = pButton->GetRect() + ScreenRectOf(pane.GetSafeHwnd()).TopLeft();
        const std::vector<COLORREF> pixels = screencontrast::ScreenRectPixels(rect);
        const COLORREF background = screencontrast::LookOfText(rect).background;
        std::vector<int> inkByRow;
        for (int y = 0; y < rect.Height(); ++y)
        {
            int ink = 0;
            for (int x = 0; x < rect.Width(); ++x)
                ink += screencontrast::ContrastRatio(pixels[y * rect.Width() + x], background) >= 1.5 ? 1 : 0;
            if (ink > 0)
                inkByRow.push_back(ink);
        }
        ASSERT_GE(inkByRow.size(), 3u) << "an arrow, not a dash";
        EXPECT_GT(inkByRow.front(), inkByRow.back()) << "pointing down";
        EXPECT_GE(std::accumulate(inkByRow.begin(), inkByRow.end(), 0), 9);
    }
    TheApp().SetVisualTheme(theme);
}

// The group boxes of the monitor pane keep as far from its right edge as from its left.
TEST(MonitorPanel, TheGroupBoxesHaveTheSameMarginLeftAndRight)
{
    MainFrame();
    CRect client;
    g_pMonitorDialog->GetClientRect(&client);
    for (int id : {IDC_MONITOR_RUN_GROUP, IDC_MONITOR_PRODUCT_GROUP})
    {
        SCOPED_TRACE(id);
        CRect group = ScreenRectOf(::GetDlgItem(g_pMonitorDialog->GetSafeHwnd(), id));
        g_pMonitorDialog->ScreenToClient(&group);
        EXPECT_GT(group.left - client.left, 0);
        EXPECT_EQ(client.right - group.right, group.left - client.left);
    }
}

// The monitor's product links: each underline ends with its name's last letter, with no blank after.
TEST(ProductLinks, TheUnderlineEndsWithTheLastLetter)
{
    MainFrame();
    BringToFront(g_pMainFrame->GetSafeHwnd());
    PumpFor(300);
    for (int id : {IDC_LINK_HALVOSS, IDC_LINK_DAPPLIN, IDC_LINK_CORBISH, IDC_LINK_WENDLOW, IDC_LINK_THRENODY})
    {
        const CRect rect = ScreenRectOf(::GetDlgItem(g_pMonitorDialog->GetSafeHwnd(), id));
        SCOPED_TRACE(CStringA(ItemText(g_pMonitorDialog->GetSafeHwnd(), id)).GetString());
        const std::vector<COLORREF> pixels = screencontrast::ScreenRectPixels(rect);
        const COLORREF background = screencontrast::LookOfText(rect).background;
        // Per row, the rightmost ink and the ink count: the underline is the row with the most ink.
        std::vector<int> rightmost(rect.Height(), -1);
        std::vector<int> inkCount(rect.Height());
        for (int y = 0; y < rect.Height(); ++y)
            for (int x = 0; x < rect.Width(); ++x)
                if (screencontrast::ContrastRatio(pixels[y * rect.Width() + x], background) >= 1.5)
                {
                    rightmost[y] = x;
                    ++inkCount[y];
                }
        const int underline = int(std::max_element(inkCount.begin(), inkCount.end()) - inkCount.begin());
        ASSERT_GT(inkCount[underline], 10) << "the name is underlined";
        const int letters = *std::max_element(rightmost.begin(), rightmost.begin() + underline);
        EXPECT_LE(rightmost[underline], letters + 1) << "the underline runs on past the last letter";
    }
}

// Not a check: with DAPPLIN_SHOTS naming a folder, the main window with a list of results is saved
// there in every style, restored and maximised, for a person to look at.
TEST(MainWindowShots, EveryStyleRestoredAndMaximised)
{
    const char* folder = std::getenv("DAPPLIN_SHOTS");
    if (folder == nullptr)
        GTEST_SKIP() << "DAPPLIN_SHOTS names no folder";
    CMainFrame& frame = MainFrame();
    // More rows than the grid shows, so that its scroll bar is in the pictures too.
    CFoundAddresses list = apptest::Found({"alice@good.example", "bob@good.example", "carol@nomx.example",
                                           "dave@good.example", "erin@slow.example", "frank@good.example"});
    for (int i = 0; i < 60; ++i)
        list.Add("reader" + std::to_string(i) + "@news.example");
    g_pMainList->ReplaceList(std::move(list));
    while (g_AddList.Size() > 0)
        g_pMainList->DrainAddList();
    // A run started and stopped at once leaves the results' map to the rows; Stop is carried out
    // only while the frame shows a run.
    ASSERT_TRUE(g_pMainList->StartRun());
    frame.SetRunStarted();
    frame.SendMessage(WM_COMMAND, ID_STOP);
    ASSERT_FALSE(g_pMainList->Pool().IsArmed()) << "the run stopped";
    const std::pair<int, const char*> results[] = {
        {kStatusValid, "250 2.1.5 Ok"},
        {kStatusInvalidAddress, "550 5.1.1 <bob@good.example>: Recipient address rejected"},
        {kStatusInvalidDomain, "Get smtp server error!"},
        {kStatusValid, "250 2.1.5 Ok"},
        {kStatusInvalidAddress, "Recv time out"}};
    // Given again before each picture: the stopped run's workers may still report a step.
    const auto showResults = [&]
    {
        for (int row = 0; row < int(std::size(results)); ++row)
            g_pMainList->Pool().Updates()->Insert(int(g_pMainList->Grid().GetRow(row)->GetData()),
                                                  {results[row].first, results[row].second});
        g_pMainList->ApplyStatusUpdates();
        PumpFor(300);
    };
    const int theme = TheApp().GetVisualTheme();
    for (const StyleCase& current : kStyles)
    {
        frame.SendMessage(WM_COMMAND, current.command);
        for (const char* state : {"restored", "maximised"})
        {
            frame.SendMessage(WM_SYSCOMMAND, state[0] == 'r' ? SC_RESTORE : SC_MAXIMIZE);
            BringToFront(frame.GetSafeHwnd());
            ::SetCursorPos(0, 0);
            PumpFor(800);
            showResults();
            SaveScreen(std::string(folder) + "/" + current.name + "-" + state + ".bmp");
        }
    }
    frame.SendMessage(WM_SYSCOMMAND, SC_RESTORE);
    TheApp().SetVisualTheme(theme);
    g_pMainList->ClearAll();
}

// A run stopped before the monitor's next tick still shows its own run time, not the one before it.
TEST(MonitorPanel, ARunShorterThanASecondShowsItsOwnRunTimeAfterStop)
{
    CMainFrame& frame = MainFrame();
    CZUVIRibbonBar& ribbon = *frame.GetRibbonBar();
    CVerifyPool& pool = g_pMainList->Pool();
    const HWND monitor = g_pMonitorDialog->GetSafeHwnd();
    const auto runTime = [&] { return std::wstring(ItemText(monitor, IDC_MONITOR_RUN_TIME).GetString()); };
    const auto startRun = [&]
    {
        g_pMainList->ReplaceList(apptest::Found({"one@monitor-run.invalid", "two@monitor-run.invalid"}));
        ASSERT_TRUE(g_pMainList->StartRun());
        frame.SetRunStarted();
        frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    };
    const auto clickStop = [&]
    {
        BringToFront(frame.GetSafeHwnd());
        ClickAt(ScreenRectOf(ribbon, ID_STOP).CenterPoint());
        ASSERT_FALSE(pool.IsArmed()) << "the click on Stop stopped the run";
    };

    startRun();
    ASSERT_TRUE(PumpUntil([&] { return runTime() == L"00:02"; }, 5000));
    clickStop();
    PumpFor(1100);
    const std::wstring longRun = runTime();
    EXPECT_TRUE(longRun == L"00:02" || longRun == L"00:03");

    // Right after a tick, so that the whole short run falls between two of them.
    pool.SetCounters(5, 0);
    ASSERT_TRUE(PumpUntil([&] { return ItemText(monitor, IDC_MONITOR_VALID) == L"5"; }, 3000));
    startRun();
    clickStop();
    PumpFor(1300);
    EXPECT_EQ(runTime(), FormatTimeSpan(pool.StartTime(), pool.StopTime()).GetString());
    EXPECT_NE(runTime(), longRun);

    pool.SetCounters(0, 0);
    g_pMainList->ClearAll();
}

// The completion dialog is modal: the ribbon behind it shows the stopped run's states at once.
TEST(MainFrameCommands, BehindTheCompletionDialogTheRibbonAlreadyShowsStopOffAndStartWizardOn)
{
    CMainFrame& frame = MainFrame();
    CZUVIRibbonBar& ribbon = *frame.GetRibbonBar();
    frame.SetRunStarted();
    frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    BringToFront(frame.GetSafeHwnd());
    PumpFor(200);
    ASSERT_FALSE(ribbon.FindByID(ID_STOP)->IsDisabled());

    bool shown = false;
    bool stopDisabled = false;
    bool startDisabled = true;
    std::vector<COLORREF> stopBehind;
    std::vector<COLORREF> startBehind;
    WhenWindowWithItemShows(kOverInfoItem,
                            [&](HWND over)
                            {
                                shown = true;
                                PumpFor(300);
                                stopDisabled = ribbon.FindByID(ID_STOP)->IsDisabled() != FALSE;
                                startDisabled = ribbon.FindByID(ID_START_WIZARD)->IsDisabled() != FALSE;
                                stopBehind = screencontrast::ScreenRectPixels(ScreenRectOf(ribbon, ID_STOP));
                                startBehind = screencontrast::ScreenRectPixels(ScreenRectOf(ribbon, ID_START_WIZARD));
                                ::PostMessageW(over, WM_COMMAND, IDCANCEL, 0);
                            });
    frame.SendMessage(WM_VERIFY_FINISHED);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(stopDisabled);
    EXPECT_FALSE(startDisabled);

    // What the buttons showed is what they show once the dialog is gone and the ribbon is idle.
    BringToFront(frame.GetSafeHwnd());
    TheApp().OnIdle(0);
    PumpFor(300);
    EXPECT_EQ(stopBehind, screencontrast::ScreenRectPixels(ScreenRectOf(ribbon, ID_STOP))) << "Stop";
    EXPECT_EQ(startBehind, screencontrast::ScreenRectPixels(ScreenRectOf(ribbon, ID_START_WIZARD))) << "Start Wizard";
}

// The maker's line wraps in its column: the control holds all its lines, and "Home page" comes
// below them.
TEST(MainFrameCommands, AboutShowsEveryLineOfTheDescriptionAboveTheHomePageLink)
{
    constexpr int kAboutVersion = 11003;
    constexpr int kAboutMaker = 11004;
    constexpr int kAboutHome = 11084;
    CMainFrame& frame = MainFrame();
    bool shown = false;
    int needed = 0;
    CRect maker;
    CRect home;
    WhenWindowWithItemShows(kAboutVersion,
                            [&](HWND about)
                            {
                                shown = true;
                                PumpFor(200);
                                const HWND makerLine = ::GetDlgItem(about, kAboutMaker);
                                CRect text;
                                ::GetClientRect(makerLine, &text);
                                HDC dc = ::GetDC(makerLine);
                                const HGDIOBJ old = ::SelectObject(
                                    dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(makerLine, WM_GETFONT, 0, 0)));
                                const CString line = ItemText(about, kAboutMaker);
                                needed = ::DrawTextW(dc, line, -1, &text, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
                                ::SelectObject(dc, old);
                                ::ReleaseDC(makerLine, dc);
                                maker = ScreenRectOf(makerLine);
                                home = ScreenRectOf(::GetDlgItem(about, kAboutHome));
                                ::PostMessageW(about, WM_COMMAND, IDOK, 0);
                            });
    frame.SendMessage(WM_COMMAND, ID_ABOUT);
    ASSERT_TRUE(shown);
    EXPECT_GT(needed, 0);
    EXPECT_GE(maker.Height(), needed) << "the description's lines fit its control";
    EXPECT_GE(home.top, maker.bottom) << "Home page below the description";
}

// Every refusal of "Start Verification" but an empty path (the path box takes the focus) is said,
// in the themed box every other message uses; a missing workbook is told as missing before any
// office program starts.
TEST(StartWizardFeedback, EveryRefusedPathIsToldInAThemedMessageAndTheWizardStaysOpen)
{
    CMainFrame& frame = MainFrame();
    const std::wstring folder = TempFolder() + L"wizard-folder";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring locked = TempFolder() + L"wizard-locked.txt";
    const HANDLE lockedFile =
        ::CreateFileW(locked.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(lockedFile, INVALID_HANDLE_VALUE);
    const std::wstring missingText = TempFolder() + L"no-such-list.txt";
    const std::wstring missingBook = TempFolder() + L"no-such-book.xlsx";
    const struct
    {
        const char* name;
        std::wstring path;
        std::wstring message;
    } cases[] = {
        {"empty path", L"  ", L""},
        {"missing text file", missingText, L"Can't open selected file!"},
        {"missing workbook", missingBook, L"The selected file was not found:\r\n" + missingBook},
        {"folder", folder, L"Can't open selected file!"},
        {"file that cannot be read", locked, L"Can't open selected file!"},
    };
    std::vector<std::pair<std::vector<std::wstring>, std::vector<bool>>> shown;
    bool stayedOpen = true;
    WhenWindowWithItemShows(kWizardFileSourceItem,
                            [&](HWND wizard)
                            {
                                BringToFront(wizard);
                                for (const auto& c : cases)
                                {
                                    apptest::CBoxAnswerer recorder(IDOK);
                                    ::SetDlgItemTextW(wizard, kWizardPathItem, c.path.c_str());
                                    ClickWindow(::GetDlgItem(wizard, IDOK));
                                    PumpUntil([&] { return !recorder.texts.empty(); }, 3000);
                                    PumpFor(100);
                                    shown.emplace_back(recorder.texts, recorder.themed);
                                    stayedOpen = stayedOpen && ::IsWindowVisible(wizard);
                                }
                                ::PostMessageW(wizard, WM_COMMAND, IDCANCEL, 0);
                            });
    CDlg_Start(*g_pMainList, &frame).DoModal();
    ::CloseHandle(lockedFile);
    ::DeleteFileW(locked.c_str());
    ::RemoveDirectoryW(folder.c_str());

    ASSERT_EQ(shown.size(), std::size(cases));
    EXPECT_TRUE(stayedOpen);
    for (size_t i = 0; i < shown.size(); ++i)
    {
        SCOPED_TRACE(cases[i].name);
        if (cases[i].message.empty())
        {
            EXPECT_TRUE(shown[i].first.empty()) << "an empty path only gives the path box the focus";
            continue;
        }
        ASSERT_EQ(shown[i].first.size(), 1u);
        EXPECT_EQ(shown[i].first[0], cases[i].message);
        EXPECT_TRUE(shown[i].second[0]);
    }
}

TEST(StartWizardFeedback, AMissingSiblingProgramIsToldInAThemedMessage)
{
    MainFrame();
    g_pMainList->ReplaceList(apptest::Found({"one@example.com"}));
    apptest::CBoxAnswerer recorder(IDOK);
    ExportToSibling(kSiblingSorter, L"C:/no-such-install/Dapplin", L"C:/no-such-documents");
    g_pMainList->ClearAll();
    ASSERT_EQ(recorder.texts.size(), 1u);
    EXPECT_EQ(recorder.texts[0], L"Please install <Wendlow> at first!");
    EXPECT_TRUE(recorder.themed[0]);
}

// Below the message sits a strip with the buttons; in every style it is a shade of the box's
// background (the dark styles lighten it a little), not a band of another colour.
TEST(MessageBoxes, TheButtonStripMatchesTheBoxBackgroundInEveryStyle)
{
    CMainFrame& frame = MainFrame();
    constexpr double kSameShade = 2.0;
    const int theme = TheApp().GetVisualTheme();
    for (const StyleCase& style : kStyles)
    {
        SCOPED_TRACE(style.name);
        frame.SendMessage(WM_COMMAND, style.command);
        COLORREF background = 0;
        COLORREF strip = 0;
        apptest::CBoxAnswerer recorder(IDOK,
                                       [&](HWND box)
                                       {
                                           BringToFront(box);
                                           PumpFor(300);
                                           CRect client;
                                           ::GetClientRect(box, &client);
                                           ::MapWindowPoints(box, nullptr, reinterpret_cast<POINT*>(&client), 2);
                                           background = ReadScreenPixel({client.left + 4, client.top + 4});
                                           strip = ReadScreenPixel({client.left + 4, client.bottom - 4});
                                       });
        ZUVIMessageBox(L"Email list is empty!");
        ASSERT_EQ(recorder.texts.size(), 1u);
        EXPECT_LE(screencontrast::ContrastRatio(background, strip), kSameShade)
            << "strip " << std::hex << strip << " under a background of " << background;
    }
    TheApp().SetVisualTheme(theme);
}

// The open dialogs offer every kind of file the import reads, under one well-formed description.
TEST(ImportFileKinds, TheFilterListsEveryKindTheImportReadsAndMacroBooksAndDocumentsAreRead)
{
    const std::wstring filter = kImportFileFilter;
    const size_t bar = filter.find(L'|');
    ASSERT_NE(bar, std::wstring::npos);
    const std::wstring description = filter.substr(0, bar);
    const std::wstring patterns = filter.substr(bar + 1, filter.size() - bar - 2);
    EXPECT_EQ(filter.back(), L'|');
    EXPECT_EQ(std::count(description.begin(), description.end(), L'('), 1);
    EXPECT_EQ(std::count(description.begin(), description.end(), L')'), 1);
    EXPECT_EQ(description.back(), L')');
    EXPECT_EQ(description.substr(description.find(L'(') + 1, patterns.size()), patterns)
        << "the description names the patterns";
    for (const wchar_t* extension : {L".txt", L".csv", L".xls", L".xlsx", L".xlsm", L".doc", L".docx", L".docm"})
        EXPECT_NE((patterns + L";").find(std::wstring(L"*") + extension + L";"), std::wstring::npos) << extension;

    const TestFile book(L"polish-book.xlsm",
                        WriteZip(WorkbookEntries({"<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>macro@book.com</t>"
                                                  "</is></c></row>"})));
    const TestFile document(L"polish-letter.docm",
                            WriteZip(DocumentEntries("<w:p><w:r><w:t>write to macro@letter.org</w:t></w:r></w:p>")));
    const std::pair<const TestFile*, const char*> files[] = {{&book, "macro@book.com"},
                                                             {&document, "macro@letter.org"}};
    for (const auto& [file, address] : files)
    {
        CFoundAddresses addresses;
        apptest::CBoxAnswerer recorder(IDOK);
        EXPECT_TRUE(ImportFile(file->Path().c_str(), addresses));
        EXPECT_EQ(apptest::Texts(addresses), std::vector<std::string>{address});
        EXPECT_TRUE(recorder.texts.empty());
    }
}
}  // namespace main_window_polish
