// Theme switching by theme id: every id of the table installs a theme and is remembered in the
// real registry under the test application's key; options, names and theme commands.
#include "uilib/core/application/ZUVIWinApp.h"

#include "uilib/bars/managers/ZUVIContextMenuManager.h"
#include "uilib/bars/managers/ZUVIKeyboardManager.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/controls/shell/ZUVIShellManager.h"
#include "uilib/core/tooltips/ZUVIToolTipCtrl.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/docking/panes/ZUVITabbedControlBar.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"

#include "platform/mfc/MfcCommonControls.h"
#include "platform/mfc/MfcWnd.h"

#include <windows.h>

#include <utility>

#include <gtest/gtest.h>

namespace
{
using App = CZUVIWinApp;

// Company key and application name as CThemeTestApp sets them. If either changes, this path must
// follow, or the fixture would clear the wrong key and saved state would leak from one test to the
// next.
const wchar_t kThemeAppKey[] = L"SOFTWARE\\DapplinTests\\WinAppThemeTest";

// Adds nothing but a runtime class of its own, which is enough for IsKindOf to tell it from the
// library's themes.
class CTestTheme : public CZUVIVisualManager
{
    DECLARE_DYNCREATE(CTestTheme)
};
IMPLEMENT_DYNCREATE(CTestTheme, CZUVIVisualManager)

class CRoundToolbarsTheme : public CZUVIVisualManager
{
    DECLARE_DYNCREATE(CRoundToolbarsTheme)
public:
    // Answers TRUE for every bar, so a toolbar's shape shows that this theme was asked.
    BOOL IsToolbarShapeRounded(CZUVIBaseControlBar*) override { return TRUE; }
};
IMPLEMENT_DYNCREATE(CRoundToolbarsTheme, CZUVIVisualManager)

class CThemeTestApp : public CZUVIWinApp
{
public:
    // The registry key is set in the constructor, so it is in place before a test saves or loads
    // state.
    CThemeTestApp() : CZUVIWinApp(L"WinAppThemeTest") { SetRegistryKey(L"DapplinTests"); }
    // Called during a switch with the options built for the new theme. They are copied, because
    // the tests read them after the switch has returned.
    void OnBeforeThemeChange(CZUVIThemeOptions& options, CWnd*) override { lastOptions = options; }
    CZUVIThemeOptions lastOptions;
};

// The registry key and the installed theme both outlive a single application object, so the
// fixture resets them. The key is also cleared before each test, in case an earlier run stopped
// before its clean-up.
class WinAppThemeTest : public testing::Test
{
protected:
    void SetUp() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, kThemeAppKey); }
    void TearDown() override
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kThemeAppKey);
        // Puts the base theme back, so a test does not start with the theme class its predecessor
        // installed.
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager));
    }
};

TEST_F(WinAppThemeTest, EveryThemeIdIsInstalledAndRemembered)
{
    // Both ends are included, so an id added to the range is covered without a change here.
    for (int nTheme = App::ThemeWindowsNative; nTheme <= App::LastVisualTheme; ++nTheme)
    {
        SCOPED_TRACE(nTheme);
        {
            // This application is destroyed before the second one is made, so the id can reach the
            // second only through the registry.
            CThemeTestApp app;
            app.AddVisualTheme(nTheme, 1000);
            // A theme is remembered only when more than one is registered, so a second id is
            // needed, and it must differ from nTheme. For ThemeWindowsNative that is
            // ThemeOffice2000, for the rest ThemeWindowsNative.
            const int nOther = nTheme == App::ThemeWindowsNative ? App::ThemeOffice2000 : App::ThemeWindowsNative;
            app.AddVisualTheme(nOther, 1001);
            app.SetVisualTheme(nTheme);
            ASSERT_NE(CZUVIVisualManager::GetCurrentManager(), nullptr);
            EXPECT_TRUE(CZUVIVisualManager::GetCurrentManager()->IsKindOf(RUNTIME_CLASS(CZUVIVisualManager)));
            ASSERT_TRUE(app.SaveState());
        }
        CThemeTestApp restored;
        // Two registered themes let LoadState apply the stored id. The id itself need not be among
        // them: a stored ThemeOffice2003 comes back although only the native and 2000 themes are
        // added here.
        restored.AddVisualTheme(App::ThemeWindowsNative, 1000);
        restored.AddVisualTheme(App::ThemeOffice2000, 1001);
        ASSERT_TRUE(restored.LoadState());
        EXPECT_EQ(restored.GetVisualTheme(), nTheme);
    }
}

TEST_F(WinAppThemeTest, ASingleThemeCommandNeitherWritesNorAppliesTheTheme)
{
    {
        CThemeTestApp app;
        // The last argument makes the theme current at once, so there is a chosen theme that a
        // save could have written.
        app.AddVisualTheme(App::ThemeOffice2007Blue, 1000, nullptr, TRUE);
        ASSERT_TRUE(app.SaveState());
    }
    DWORD value = 0, size = sizeof value;
    // Must fail: the value is expected to be absent after the save.
    EXPECT_NE(::RegGetValueW(HKEY_CURRENT_USER, CString(kThemeAppKey) + L"\\RUZWorkspace", L"RecentVisualTheme",
                             RRF_RT_REG_DWORD, nullptr, &value, &size),
              ERROR_SUCCESS);

    CThemeTestApp writer;
    // Plants a stored theme by hand, since an application with a single theme would not write one.
    writer.WriteInt(L"RecentVisualTheme", App::ThemeOffice2007Silver);
    CThemeTestApp app;
    app.AddVisualTheme(App::ThemeOffice2003, 1000);
    ASSERT_TRUE(app.LoadState());
    // The stored silver theme is ignored, and so is the one registered: without the TRUE argument,
    // adding it does not select it.
    EXPECT_EQ(app.GetVisualTheme(), App::ThemeWindowsNative);
}

TEST_F(WinAppThemeTest, RegisteredThemeClassIsInstalledAndANonThemeClassFallsBack)
{
    CThemeTestApp app;
    app.AddVisualTheme(App::ThemeOffice2016Colorful, 1000, RUNTIME_CLASS(CTestTheme), TRUE);
    EXPECT_TRUE(CZUVIVisualManager::GetCurrentManager()->IsKindOf(RUNTIME_CLASS(CTestTheme)));

    // CObject is a valid runtime class but no theme. The library then installs a theme of its own
    // instead of keeping CTestTheme, and the id stays tied to its command.
    app.AddVisualTheme(App::ThemeOffice2016DarkGray, 1001, RUNTIME_CLASS(CObject), TRUE);
    EXPECT_FALSE(CZUVIVisualManager::GetCurrentManager()->IsKindOf(RUNTIME_CLASS(CTestTheme)));
    EXPECT_TRUE(CZUVIVisualManager::GetCurrentManager()->IsKindOf(RUNTIME_CLASS(CZUVIVisualManager)));
    EXPECT_EQ(app.GetVisualThemeByCommand(1001), App::ThemeOffice2016DarkGray);
    // -1 marks a command that no theme was added for; 0 would not do if it were a theme id.
    EXPECT_EQ(app.GetVisualThemeByCommand(1002), -1);
}

TEST_F(WinAppThemeTest, IdAboveTheTableInstallsNothingAndKeepsStartOptions)
{
    CThemeTestApp app;
    app.AddVisualTheme(App::ThemeOffice2000, 1000, RUNTIME_CLASS(CTestTheme), TRUE);
    // The number is stored as the current id although no theme belongs to it, so the id and the
    // installed theme part ways: CTestTheme from the line before stays in place.
    app.SetVisualTheme(App::LastVisualTheme + 5);
    EXPECT_EQ(app.GetVisualTheme(), App::LastVisualTheme + 5);
    EXPECT_TRUE(CZUVIVisualManager::GetCurrentManager()->IsKindOf(RUNTIME_CLASS(CTestTheme)));
    // Tab style 3 and no scenic ribbon are the values the options start with, before a theme
    // changes them.
    EXPECT_EQ(app.lastOptions.nMDITabStyle, 3);
    EXPECT_FALSE(app.lastOptions.bScenicRibbon);
}

TEST_F(WinAppThemeTest, EachSwitchRebuildsTheOptionsOfItsTheme)
{
    // The flags are held as int where the options are compared as numbers, and the last two fields
    // drive three checks, because the minimize button is expected to follow bScenic.
    struct Case
    {
        int nTheme, nStyle, nCloseButtonMode, bAutoColor, nSetting4, nSetting5;
        BOOL bScenic;
        const wchar_t* text;
    };
    const Case cases[] = {
        {App::ThemeWindowsNative, 3, 0, 0, 0, TRUE, FALSE, L""},
        {App::ThemeOffice2003, 4, 1, TRUE, 0, TRUE, FALSE, L""},
        {App::ThemeVS2005, 5, 0, 0, 0, TRUE, FALSE, L""},
        {App::ThemeVS2010, 3, 3, 0, 0, FALSE, FALSE, L""},
        {App::ThemeOffice2010Blue, 4, 1, TRUE, 0, TRUE, TRUE, L"File"},
        {App::ThemeOffice2010Black, 3, 1, 0, 0, TRUE, TRUE, L"File"},
        {App::ThemeVS2012Dark, 3, 3, 0, 0, FALSE, TRUE, L"File"},
        {App::ThemeOffice2016Colorful, 3, 1, 0, TRUE, FALSE, TRUE, L"File"},
        {App::ThemeOffice2019Black, 3, 1, 0, TRUE, FALSE, TRUE, L"File"},
    };
    // One application goes through all the cases, so a value left over from the theme before would
    // be caught. After ThemeOffice2003 sets style 4 and automatic colours, ThemeVS2005 must give
    // style 5 and colours off.
    CThemeTestApp app;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.nTheme);
        app.SetVisualTheme(c.nTheme);
        // Refers to the application's copy, which the hook refreshed during the SetVisualTheme
        // call just above.
        const CZUVIThemeOptions& options = app.lastOptions;
        EXPECT_EQ(options.nMDITabStyle, c.nStyle);
        EXPECT_EQ(options.nMDITabCloseButtonMode, c.nCloseButtonMode);
        EXPECT_EQ(options.bMDITabAutoColor, c.bAutoColor);
        EXPECT_EQ(options.nMDITabSetting4, c.nSetting4);
        EXPECT_EQ(options.nMDITabSetting5, c.nSetting5);
        EXPECT_EQ(options.bScenicRibbon, c.bScenic);
        EXPECT_EQ(options.bRibbonMinimizeButton, c.bScenic);
        EXPECT_STREQ(options.strAppButtonText, c.text);
    }
}

TEST_F(WinAppThemeTest, DefaultNamesSplitIntoDescriptionAndLabel)
{
    CThemeTestApp app;
    // Set before the defaults are loaded, to show that loading them fills in missing names and
    // does not replace one already given.
    app.SetVisualThemeName(App::ThemeOffice2003, L"Own name");
    app.LoadDefaultVisualThemeNames();
    EXPECT_STREQ(app.GetVisualThemeDescription(App::ThemeOffice2007Silver),
                 L"Activate Office 2007 application look (Silver)");
    // The ampersand marks the access key in a menu; it belongs to the label and does not appear in
    // the description.
    EXPECT_STREQ(app.GetVisualThemeLabel(App::ThemeOffice2007Silver), L"Off&ice 2007 &Silver");
    EXPECT_STREQ(app.GetVisualThemeLabel(App::ThemeOffice2019Black), L"Office 201&9 &Black");
    // Not every theme has a default name; such a theme yields an empty string.
    EXPECT_STREQ(app.GetVisualThemeName(App::ThemeVS2012Dark), L"");
    // A name that is not split into two parts counts wholly as label, so "Own name" leaves the
    // description empty.
    EXPECT_STREQ(app.GetVisualThemeDescription(App::ThemeOffice2003), L"");
    EXPECT_STREQ(app.GetVisualThemeLabel(App::ThemeOffice2003), L"Own name");
}

TEST_F(WinAppThemeTest, ThemeCommandUpdatesItsRadioAndSwitches)
{
    CThemeTestApp app;
    app.AddVisualTheme(App::ThemeOffice2007Blue, 1000);
    // Makes the black theme current, so the later command for the blue one has to bring about a
    // real change.
    app.AddVisualTheme(App::ThemeOffice2007Black, 1001, nullptr, TRUE);
    CCmdUI cmdUI;
    cmdUI.m_nID = 1000;
    // The command must be handled for its update first, then for the command itself; no handler
    // object is passed, since the application answers for its theme commands.
    ASSERT_TRUE(app.OnCmdMsg(1000, int(CN_UPDATE_COMMAND_UI), &cmdUI, nullptr));
    EXPECT_TRUE(app.OnCmdMsg(1000, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(app.GetVisualTheme(), App::ThemeOffice2007Blue);
}

TEST_F(WinAppThemeTest, TheClassicThemesDragOutlinesAndTheOthersDockSmartly)
{
    // Mode 2 is expected for three themes and 0x81 for the others, including an id past the table.
    // The order goes from 0x81 to 2 and back, so the mode has to be set by each switch and cannot
    // merely be left over.
    const std::pair<int, int> cases[] = {{App::ThemeWindowsNative, 0x81}, {App::ThemeOffice2000, 2},
                                         {App::ThemeOfficeXP, 2},         {App::ThemeOffice2003, 2},
                                         {App::ThemeVS2005, 0x81},        {App::ThemeOffice2016Colorful, 0x81},
                                         {App::LastVisualTheme + 5, 0x81}};
    CThemeTestApp app;
    for (const auto& [nTheme, nMode] : cases)
    {
        SCOPED_TRACE(nTheme);
        app.SetVisualTheme(nTheme);
        EXPECT_EQ(CZUVIDockManager::GetDockingMode(), nMode);
    }
    CZUVIVisualManager::SetDefaultManager(nullptr);  // installing a theme alone goes back to outlines
    EXPECT_EQ(CZUVIDockManager::GetDockingMode(), 2);
}

TEST_F(WinAppThemeTest, SwitchReachesTheMainFramesTabsToolbarsAndTabbedPanes)
{
    CThemeTestApp app;
    auto* pFrame = new CZUVIMDIFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(pFrame->Create(nullptr, L"Main", WS_OVERLAPPEDWINDOW));
    app.m_pMainWnd = pFrame;
    CZUVIToolBar toolBar;
    ASSERT_TRUE(toolBar.Create(pFrame));
    toolBar.SetWindowPos(nullptr, 0, 0, 100, 24, SWP_NOZORDER);
    CZUVITabbedControlBar tabbedPane;
    ASSERT_TRUE(tabbedPane.Create(nullptr, L"Tabs", WS_CHILD, CRect(0, 0, 50, 50), pFrame, 1234));
    // Only registers the class under this id. It is created when the theme is selected further
    // down.
    app.AddVisualTheme(App::ThemeOffice2016Colorful, 1000, RUNTIME_CLASS(CRoundToolbarsTheme));

    // Starts from default tab settings, so the style 5 read after the switch must come from the
    // theme.
    pFrame->EnableMDITabs(TRUE, MDITabSettings());
    app.SetVisualTheme(App::ThemeVS2005);
    EXPECT_EQ(pFrame->GetMDITabSettings().m_nTabStyle, 5);
    EXPECT_TRUE(pFrame->AreMDITabs());
    EXPECT_TRUE(toolBar.IsRoundShape()) << "the 2005 look keeps the rounded toolbars of Office 2003";
    EXPECT_EQ(tabbedPane.GetVisualTheme(), App::ThemeVS2005);

    // Changes from plain tabs to tabbed groups. A switch has to enable the same kind again with
    // new settings, otherwise the user's groups would turn into plain tabs.
    pFrame->EnableMDITabbedGroups(TRUE, MDITabSettings());
    app.SetVisualTheme(App::ThemeOffice2016Colorful);
    const MDITabSettings& params = pFrame->GetMDITabSettings();
    EXPECT_TRUE(pFrame->IsMDITabbedGroup());
    // Style 3 and close button mode 1 are the values the options test expects for this theme, here
    // seen after they have reached the frame.
    EXPECT_EQ(params.m_nTabStyle, 3);
    EXPECT_EQ(params.m_nCloseButtonMode, 1);
    EXPECT_EQ(params.m_bDocumentIcons, TRUE);
    EXPECT_EQ(params.m_bCreationFlag, FALSE);
    EXPECT_TRUE(toolBar.IsRoundShape());
    EXPECT_EQ(tabbedPane.GetVisualTheme(), App::ThemeOffice2016Colorful);

    // The order matters: first the application lets go of the frame, then the child bars on the
    // stack lose their windows, and the frame goes last. pFrame must not be used after that, as
    // the object deletes itself.
    app.m_pMainWnd = nullptr;
    tabbedPane.DestroyWindow();
    toolBar.DestroyWindow();
    pFrame->DestroyWindow();
}

// The themes with a "File" button give the frame's ribbon the scenic look, the minimize button and
// the application button's text; the classic ones take all three away again.
TEST_F(WinAppThemeTest, SwitchReachesTheFramesRibbon)
{
    CThemeTestApp app;
    auto* pFrame = new CZUVIFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(pFrame->Create(nullptr, L"Main", WS_OVERLAPPEDWINDOW));
    app.m_pMainWnd = pFrame;
    CZUVIRibbonBar ribbon;
    ASSERT_TRUE(ribbon.CreateEx(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), pFrame, 1));
    // Registers the ribbon with the frame; being its child window is a separate matter.
    pFrame->AddControlBar(&ribbon);
    CZUVIRibbonMainButton mainButton;
    ribbon.SetMainButton(&mainButton);

    app.SetVisualTheme(App::ThemeOffice2010Black);
    EXPECT_TRUE(ribbon.IsScenicLook());
    EXPECT_TRUE(ribbon.IsScenicLookSet());
    EXPECT_TRUE(ribbon.HasMinimizeButton());
    EXPECT_EQ(mainButton.GetScenicText(), CString(L"File"));

    // Uses the same ribbon again, to show that the look, the minimize button and the text are
    // withdrawn and not just left unset.
    app.SetVisualTheme(App::ThemeOffice2000);
    EXPECT_FALSE(ribbon.IsScenicLook());
    EXPECT_FALSE(ribbon.HasMinimizeButton());
    EXPECT_TRUE(mainButton.GetScenicText().IsEmpty());

    CZUVIRibbonBar dialogRibbon;  // a ribbon outside a frame never gets a minimize button
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, L"STATIC", L"Host", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0));
    ASSERT_TRUE(dialogRibbon.CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(0, 0, 200, 100), &host, 1));
    // The request is made explicitly and still has no effect, because the parent is a plain
    // window.
    dialogRibbon.EnableMinimizeButton(TRUE);
    EXPECT_FALSE(dialogRibbon.HasMinimizeButton());

    app.m_pMainWnd = nullptr;
    dialogRibbon.DestroyWindow();
    host.DestroyWindow();
    ribbon.DestroyWindow();
    pFrame->DestroyWindow();
}

TEST_F(WinAppThemeTest, StartUpRegistersThemedTooltipsForEveryType)
{
    {
        CThemeTestApp app;
        // InitInstance creates the four managers behind the global pointers. The inner block then
        // ends the application, so the pointers can be checked for null.
        ASSERT_TRUE(app.InitInstance());
        EXPECT_NE(g_pContextMenuManager, nullptr);
        EXPECT_NE(g_pKeyboardManager, nullptr);
        EXPECT_NE(g_pShellManager, nullptr);
        EXPECT_NE(g_pTooltipManager, nullptr);
    }
    EXPECT_EQ(g_pContextMenuManager, nullptr);  // the workspace deletes the managers it made
    EXPECT_EQ(g_pKeyboardManager, nullptr);
    EXPECT_EQ(g_pShellManager, nullptr);
    EXPECT_EQ(g_pTooltipManager, nullptr);

    // A second start in the same process has to create the managers afresh after the first set was
    // deleted.
    CThemeTestApp app;
    ASSERT_TRUE(app.InitInstance());
    ASSERT_NE(g_pTooltipManager, nullptr);
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(WS_EX_NOACTIVATE, L"STATIC", L"", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    CToolTipCtrl* pTip = nullptr;
    // CreateToolTip returns the control through pTip. The cast below then shows that the library's
    // themed class was made, not the plain CToolTipCtrl.
    ASSERT_TRUE(CZUVITooltipManager::CreateToolTip(pTip, &owner, 0x2000));
    auto* pThemed = DYNAMIC_DOWNCAST(CZUVIToolTipCtrl, pTip);
    ASSERT_NE(pThemed, nullptr);
    EXPECT_TRUE(pThemed->GetParams().m_bVislManagerTheme);
    // The tooltip is deleted while its owner window still exists.
    CZUVITooltipManager::DeleteToolTip(pTip);
    owner.DestroyWindow();
}

// The application's user images come from their file while the main frame's state loads, and a
// save writes them back once the user added images.
TEST_F(WinAppThemeTest, UserImagesLoadWithTheStateAndAreSavedWhenTheyGrew)
{
    wchar_t folder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, folder);
    const CString path = CString(folder) + L"WinAppThemeTestUserImages.bmp";
    {
        const HDC screen = ::GetDC(nullptr);
        CZUVIToolBarImages images;
        // The bitmap is 32 pixels wide and each image 16, so the file starts with two images.
        images.AttachBitmap(::CreateCompatibleBitmap(screen, 32, 15), SIZE{16, 15});
        ::ReleaseDC(nullptr, screen);
        ASSERT_TRUE(images.Save(path));
    }
    {
        CThemeTestApp app;
        // Has to be set before LoadState, which reads the images from this path.
        app.m_customizationOptions.strUserImagesPath = path;
        ASSERT_TRUE(app.LoadState());
        CZUVIToolBarImages* pUserImages = CZUVIToolBar::GetUserImageSet();
        ASSERT_NE(pUserImages, nullptr);
        EXPECT_EQ(pUserImages->GetCount(), 2);
        const HDC screen = ::GetDC(nullptr);
        const HBITMAP drawn = ::CreateCompatibleBitmap(screen, 16, 15);
        ::ReleaseDC(nullptr, screen);
        // Brings the count from two to three. The set has grown, so the save below writes the
        // file; the bitmap is deleted before that and is not needed for it.
        pUserImages->AddImage(drawn);
        ::DeleteObject(drawn);
        ASSERT_TRUE(app.SaveState());
    }
    EXPECT_EQ(CZUVIToolBar::GetUserImageSet(), nullptr);  // gone with the application
    CZUVIToolBarImages reloaded;
    // Read into a separate set, so the count of three comes from the file and not from images
    // still in memory.
    ASSERT_TRUE(reloaded.LoadFromFile(path));
    EXPECT_EQ(reloaded.GetCount(), 3);
    ::DeleteFileW(path);
}
}  // namespace
