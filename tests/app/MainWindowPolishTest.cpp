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
#include "uilib/controls/ZUVIMessageBox.h"
#include "uilib/ribbon/ZUVIBaseRibbonElement.h"
#include "uilib/ribbon/ZUVIRibbonBar.h"

#include <gtest/gtest.h>

#include <functional>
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
                                    ClickWindow(::GetDlgItem(chooser, IDCANCEL));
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
