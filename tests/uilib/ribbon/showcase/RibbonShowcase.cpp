// A frame with a ribbon for a person to look at: the Home category with clipboard, checking and
// result-style panels (a gallery of row styles), a View category with a zoom slider, and the
// contextual "List Tools" category shown, and an application menu behind the application button.
// "--gallery" drops the gallery down, "--keytips" shows the key tips, "--appmenu" opens the
// application menu. A ribbon status bar at the bottom shows two panes, a progress bar and a zoom
// slider. "--minimized" minimizes the ribbon and pops the Home category under its tab. Run it with
// scripts/screenshot.sh. "--backstage" puts a backstage behind the application button and opens it
// on its recent page. "--customize" opens the customization sheet on its ribbon page and makes a new
// tab there.
#include "tests/uilib/ribbon/showcase/RibbonShowcaseResources.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/ribbon/backstage/ZUVIRibbonBackstagePageRecent.h"
#include "uilib/ribbon/backstage/ZUVIRibbonBackstageViewPanel.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/buttons/ZUVIRibbonCheckBox.h"
#include "uilib/ribbon/customization/ZUVIRibbonCustomize.h"
#include "uilib/ribbon/customization/ZUVIRibbonCustomizeRibbonPage.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"
#include "uilib/ribbon/backstage/ZUVIRibbonMainPanel.h"
#include "uilib/ribbon/galleries/ZUVIRibbonPaletteButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/elements/ZUVIRibbonSlider.h"
#include "uilib/ribbon/elements/ZUVIRibbonProgressBar.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonStatusBar.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonStatusBarPane.h"

namespace
{
// Joins the two halves of the contextual category: BuildListTools registers it under this id and
// CreateFrame shows it by the same id.
constexpr UINT kListTools = 1;

// OnCmdMsg treats everything from CmdPaste (32800) to CmdExit (32820) as a showcase command. A new
// command belongs between these two, so that it falls in the range and the ends stay the ends.
enum Command : UINT
{
    CmdPaste = 32800,
    CmdPasteSpecial,
    CmdCut,
    CmdCopy,
    CmdCheckAll,
    CmdStop,
    CmdSyntaxOnly,
    CmdFind,
    CmdFilter,
    CmdSort,
    CmdRowStyle,
    CmdImport,
    CmdExport,
    CmdZoom,
    CmdDelete,
    CmdNewList,
    CmdOpenList,
    CmdSaveResults,
    CmdPrint,
    CmdOptions,
    CmdExit,
};

class CShowcaseView : public CWnd
{
public:
    BOOL CreateView(CWnd& frame)
    {
        // AFX_IDW_PANE_FIRST marks the window as the frame's main pane, which the frame's layout
        // stretches over the space its bars leave. The 10 by 10 size is therefore just a start
        // value.
        return CreateEx(WS_EX_CLIENTEDGE, AfxRegisterWndClass(0, nullptr, ::GetSysColorBrush(COLOR_WINDOW)), L"",
                        WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &frame, AFX_IDW_PANE_FIRST);
    }
};

// CreateFrame must succeed before ShowSceneLater or BuildBackstage is called, as both work on the
// ribbon it builds. A scene is not shown at once: it is stored in m_scene and carried out by
// WindowProc when the timer fires.
class CShowcaseFrame : public CZUVIFrameWnd
{
public:
    BOOL CreateFrame()
    {
        if (!Create(nullptr, L"Dapplin - ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
                    CRect(10, 10, 1010, 610)))
            return FALSE;
        // The checks run in order and stop at the first failure. FALSE travels up through
        // InitInstance, which ends the program.
        if (!m_wndRibbon.Create(this) || !m_view.CreateView(*this))
            return FALSE;
        BuildApplicationMenu();
        // Sets m_pHome and m_pGallery, so it has to come before SetActiveCategory below and before
        // a scene that uses either.
        BuildHome();
        BuildView();
        BuildListTools();
        if (!BuildStatusBar())
            return FALSE;
        // A contextual category stays out of sight until its id is shown. Home is made active
        // afterwards, so the window starts on it with the List Tools tab beside it.
        m_wndRibbon.ShowContextCategories(kListTools);
        m_wndRibbon.SetActiveCategory(m_pHome);
        // Comes last, when the ribbon, the status bar and the view all exist and can share out the
        // client area.
        RecalcLayout();
        return TRUE;
    }

    // What to show once the frame has settled on the screen.
    enum class Scene
    {
        // The starting value of m_scene. WindowProc has no branch for it, and without a switch on
        // the command line the timer is not even started.
        Plain,
        Gallery,
        KeyTips,
        AppMenu,
        Minimized,
        Backstage,
        Customize,
    };
    void ShowSceneLater(Scene scene)
    {
        m_scene = scene;
        // Returns at once, so InitInstance can finish and the message loop can start; that loop is
        // what delivers the WM_TIMER half a second later.
        SetTimer(kSceneTimer, 500, nullptr);
    }

private:
    static constexpr UINT_PTR kSceneTimer = 1;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Timers with other ids belong to the base class and must still reach it.
        if (message != WM_TIMER || wParam != kSceneTimer)
            return CZUVIFrameWnd::WindowProc(message, wParam, lParam);
        // Stopped before the scene starts, because the Customize scene runs a modal loop. A timer
        // left running would tick inside that loop and open a second sheet.
        KillTimer(kSceneTimer);
        if (m_scene == Scene::Gallery)
            m_pGallery->OnShowPopupMenu();
        else if (m_scene == Scene::KeyTips)
            m_wndRibbon.ShowKeyTips();
        else if (m_scene == Scene::AppMenu)
            m_appButton.ShowMainPanel();
        else if (m_scene == Scene::Backstage)
            m_wndRibbon.ShowBackstageView(1);
        else if (m_scene == Scene::Customize)
            CustomizeWithNewTab();
        else if (m_scene == Scene::Minimized)
        {
            // The call toggles, so it relies on the ribbon still being expanded, as CreateFrame
            // leaves it. Choosing Home after that pops the category up under its tab; in the other
            // order it would just be selected on a full ribbon.
            m_wndRibbon.ToggleMinimize();
            m_wndRibbon.SetActiveCategory(m_pHome);
        }
        return 0;
    }

    // Static because a timer callback gets no object to work on. It is set just for the time the
    // sheet is open, and null otherwise.
    static inline CZUVIRibbonCustomizeRibbonPage* s_pRibbonPage = nullptr;

    // Works once: the timer would repeat every 400 ms, and each tick would make another tab, so it
    // is stopped before the click is sent.
    static void CALLBACK ClickNewTab(HWND, UINT, UINT_PTR idEvent, DWORD)
    {
        ::KillTimer(nullptr, idEvent);
        // The pointer is null once the sheet has closed, and a property page has no window until
        // it is first shown. In both cases the click is dropped and not tried again.
        if (s_pRibbonPage != nullptr && s_pRibbonPage->GetSafeHwnd() != nullptr)
            s_pRibbonPage->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ZUVI_RIBBON_NEW_TAB, BN_CLICKED));
    }

    // DoModal does not return until the sheet is closed, so the click on the new tab button has to
    // come from a timer that the sheet's own message loop dispatches.
    void CustomizeWithNewTab()
    {
        m_wndRibbon.EnableCustomization(TRUE);
        CZUVIRibbonCustomize sheet(this, &m_wndRibbon);
        // Stored before the timer starts, so the callback finds the page when it fires.
        s_pRibbonPage = sheet.GetRibbonPage();
        ::SetTimer(nullptr, 0, 400, ClickNewTab);
        sheet.DoModal();
        // The page was obtained from the sheet, a local object that ends with this method; a late
        // timer tick must not find the old pointer.
        s_pRibbonPage = nullptr;
    }

    // Commands of the showcase run nothing; the frame only keeps them enabled.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (nID >= CmdPaste && nID <= CmdExit)
        {
            // MFC sends the update request through the same route as the command itself, with the
            // CCmdUI object in pExtra. A click arrives with another code and skips this block.
            if (nCode == int(CN_UPDATE_COMMAND_UI) && pExtra != nullptr)
            {
                auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
                // Stop is the exception and is shown greyed, as if no check were running.
                pCmdUI->Enable(nID != CmdStop);
                // The check mark is set again at each update, so clicking the box does not clear
                // it for good.
                if (nID == CmdSyntaxOnly)
                    pCmdUI->SetCheck(1);
            }
            // TRUE ends the search for a handler. Without it MFC would find none for these ids and
            // grey the buttons out.
            return TRUE;
        }
        return CZUVIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }

    void BuildApplicationMenu()
    {
        m_appButton.SetText(L"File");
        m_appButton.SetKeys(L"F");
        // The button draws only its picture; without one its corner stays empty.
        if (const auto hPicture = HBITMAP(::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDB_SHOWCASE_APP),
                                                       IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)))
        {
            // LoadImage without LR_SHARED leaves the bitmap to the caller, so it is deleted as
            // soon as the button has been given it.
            m_appButton.SetImage(hPicture);
            ::DeleteObject(hPicture);
        }
        m_wndRibbon.SetApplicationButton(&m_appButton, CSize(45, 45));
        CZUVIRibbonMainPanel* pMenu = m_wndRibbon.AddMainCategory(L"File", IDB_SHOWCASE_SMALL, IDB_SHOWCASE_LARGE);
        pMenu->Add(new CZUVIRibbonButton(CmdNewList, L"&New List", -1, 3));
        pMenu->Add(new CZUVIRibbonButton(CmdOpenList, L"&Open List...", -1, 1));
        pMenu->Add(new CZUVIRibbonButton(CmdSaveResults, L"&Save Results", -1, 4));
        pMenu->AddSeparator();
        pMenu->Add(new CZUVIRibbonButton(CmdPrint, L"&Print", -1, 5));
        pMenu->AddToBottom(new CZUVIRibbonMainPanelButton(CmdOptions, L"Opt&ions", 5));
        pMenu->AddToBottom(new CZUVIRibbonMainPanelButton(CmdExit, L"E&xit", 6));
    }

    void BuildHome()
    {
        m_pHome = m_wndRibbon.AddCategory(L"&Home", IDB_SHOWCASE_SMALL, IDB_SHOWCASE_LARGE);
        CZUVIRibbonPanel* pClipboard = m_pHome->AddPanel(L"Clipboard");
        auto* pPaste = new CZUVIRibbonButton(CmdPaste, L"Paste", -1, 0);
        // The first entry of the drop-down carries the same command as the button itself, so Paste
        // can be had from either.
        pPaste->AddSubItem(new CZUVIRibbonButton(CmdPaste, L"&Paste"));
        pPaste->AddSubItem(new CZUVIRibbonButton(CmdPasteSpecial, L"Paste &Addresses Only"));
        pPaste->SetDefaultCommand();
        pClipboard->Add(pPaste);
        pClipboard->Add(new CZUVIRibbonButton(CmdCut, L"Cut", 0));
        pClipboard->Add(new CZUVIRibbonButton(CmdCopy, L"Copy", 1));

        CZUVIRibbonPanel* pCheck = m_pHome->AddPanel(L"Check");
        pCheck->Add(new CZUVIRibbonButton(CmdCheckAll, L"Check All", -1, 1));
        pCheck->Add(new CZUVIRibbonButton(CmdStop, L"Stop", -1, 2));
        pCheck->Add(new CZUVIRibbonCheckBox(CmdSyntaxOnly, L"Syntax only"));

        CZUVIRibbonPanel* pStyles = m_pHome->AddPanel(L"Result Styles");
        // The pointer is kept in a member because the Gallery scene drops this very button down
        // later.
        m_pGallery = new CZUVIRibbonPaletteButton(CmdRowStyle, L"Row Styles", -1, -1, IDB_SHOWCASE_GALLERY, 32);
        m_pGallery->SetIconsInRow(4);
        // Gives the gallery a chosen item from the start, so the picture also shows how a selected
        // style is drawn.
        m_pGallery->SelectItem(0);
        pStyles->Add(m_pGallery);

        CZUVIRibbonPanel* pFind = m_pHome->AddPanel(L"Find");
        pFind->Add(new CZUVIRibbonButton(CmdFind, L"Find", 2));
        pFind->Add(new CZUVIRibbonButton(CmdFilter, L"Filter", 3));
        pFind->Add(new CZUVIRibbonButton(CmdSort, L"Sort", 4));
    }

    void BuildView()
    {
        CZUVIRibbonCategory* pView = m_wndRibbon.AddCategory(L"&View", IDB_SHOWCASE_SMALL, IDB_SHOWCASE_LARGE);
        CZUVIRibbonPanel* pZoom = pView->AddPanel(L"Zoom");
        pZoom->Add(new CZUVIRibbonButton(CmdZoom, L"Zoom", -1, 5));
        // Shares CmdZoom with the button before it and with the slider in the status bar. Nothing
        // here ties their positions together; both sliders are simply set to 100 in a range of 10
        // to 200.
        auto* pSlider = new CZUVIRibbonSlider(CmdZoom, 140);
        pSlider->SetRange(10, 200);
        pSlider->SetPos(100, FALSE);
        pSlider->SetZoomButtons(TRUE, L"Zoom In", L"Zoom Out");
        pZoom->Add(pSlider);
    }

    void BuildListTools()
    {
        CZUVIRibbonCategory* pResults = m_wndRibbon.AddContextCategory(L"&Results", L"List Tools", kListTools, 2,
                                                                       IDB_SHOWCASE_SMALL, IDB_SHOWCASE_LARGE);
        CZUVIRibbonPanel* pTransfer = pResults->AddPanel(L"Transfer");
        pTransfer->Add(new CZUVIRibbonButton(CmdImport, L"Import List", -1, 3));
        pTransfer->Add(new CZUVIRibbonButton(CmdExport, L"Export Results", -1, 4));
        pTransfer->Add(new CZUVIRibbonButton(CmdDelete, L"Delete Invalid", 6));
    }

    // Declared before m_wndRibbon, so it is destroyed after it; the ribbon holds the address of
    // this button from SetApplicationButton on.
    CZUVIRibbonMainButton m_appButton;

public:
    // The backstage takes the application button's place of the menu: Info, Recent and Print.
    void BuildBackstage()
    {
        // Called from InitInstance just for the backstage switch, after CreateFrame has already
        // given the application button its menu.
        CZUVIRibbonBackstageViewPanel* pPanel = m_wndRibbon.AddBackstageCategory(L"File", IDB_SHOWCASE_SMALL);
        // A row with a runtime class gets a page made from its dialog template; a row with a null
        // class stays a plain command.
        const struct
        {
            UINT nID;
            LPCTSTR lpszName;
            UINT nTemplate;
            CRuntimeClass* pClass;
        } commands[] = {
            {CmdSaveResults, L"&Save Results", 0, nullptr},
            {CmdOpenList, L"&Recent", IDD_ZUVI_BACKSTAGE_PAGE_RECENT, RUNTIME_CLASS(CZUVIRibbonBackstagePageRecent)},
            {CmdExit, L"E&xit", 0, nullptr},
        };
        for (const auto& command : commands)
        {
            auto* pCommand = new CZUVIRibbonButton(command.nID, command.lpszName);
            pCommand->SetInMainPanel(TRUE);
            if (command.pClass != nullptr)
                pCommand->AddSubItem(
                    new CZUVIRibbonBackstageViewItemForm(command.nTemplate, L"Recent", command.pClass));
            // Inserting at the current count appends, so the panel keeps the order of the table.
            // Recent is the row at index 1, the number WindowProc passes to ShowBackstageView, so
            // moving rows affects that scene.
            pPanel->Insert(pCommand, pPanel->GetCount());
        }
        m_wndRibbon.SetUseBackstage(TRUE);
        m_wndRibbon.SetBackstagePageCaptions(TRUE);
        // CreateFrame has laid the ribbon out already, so the backstage settings need another
        // pass.
        m_wndRibbon.RecalcLayout();
    }

private:
    BOOL BuildStatusBar()
    {
        if (!m_wndStatusBar.Create(this))
            return FALSE;
        m_wndStatusBar.AddElement(new CZUVIRibbonStatusBarPane(0, L"Checked 1,204 of 2,000", TRUE), L"Progress");
        m_wndStatusBar.AddElement(new CZUVIRibbonStatusBarPane(0, L"Invalid: 37", TRUE), L"Invalid");
        auto* pProgress = new CZUVIRibbonProgressBar(0, 160);
        // Goes with the text of the first pane: 1,204 of 2,000 is about 60 percent. Both are fixed
        // values, so change them together.
        pProgress->SetPos(60, FALSE);
        m_wndStatusBar.AddElement(pProgress, L"Progress bar");
        m_wndStatusBar.AddExtendedElement(new CZUVIRibbonStatusBarPane(0, L"100%", TRUE, nullptr, L"1000%"), L"Zoom");
        auto* pZoom = new CZUVIRibbonSlider(CmdZoom, 120);
        pZoom->SetRange(10, 200);
        pZoom->SetPos(100, FALSE);
        pZoom->SetZoomButtons(TRUE, L"Zoom In", L"Zoom Out");
        m_wndStatusBar.AddExtendedElement(pZoom, L"Zoom slider");
        return TRUE;
    }

    CZUVIRibbonBar m_wndRibbon;
    CZUVIRibbonStatusBar m_wndStatusBar;
    CShowcaseView m_view;
    // Null until BuildHome has run. CreateFrame and the Minimized scene both activate the category
    // through it.
    CZUVIRibbonCategory* m_pHome = nullptr;
    CZUVIRibbonPaletteButton* m_pGallery = nullptr;
    Scene m_scene = Scene::Plain;
};

class CShowcaseApp : public CWinApp
{
public:
    BOOL InitInstance() override
    {
        auto* pFrame = new CShowcaseFrame;
        // MFC ends the message loop when the window in m_pMainWnd is destroyed, so closing the
        // frame ends the program.
        m_pMainWnd = pFrame;
        if (!pFrame->CreateFrame())
            return FALSE;
        pFrame->ShowWindow(SW_SHOW);
        pFrame->UpdateWindow();
        // The whole command line is searched, program path included, and the first switch found in
        // the order below wins: with both --gallery and --backstage just the gallery is shown.
        const CString strCommandLine = ::GetCommandLineW();
        if (strCommandLine.Find(L"--gallery") >= 0)
            pFrame->ShowSceneLater(CShowcaseFrame::Scene::Gallery);
        else if (strCommandLine.Find(L"--keytips") >= 0)
            pFrame->ShowSceneLater(CShowcaseFrame::Scene::KeyTips);
        else if (strCommandLine.Find(L"--appmenu") >= 0)
            pFrame->ShowSceneLater(CShowcaseFrame::Scene::AppMenu);
        else if (strCommandLine.Find(L"--customize") >= 0)
            pFrame->ShowSceneLater(CShowcaseFrame::Scene::Customize);
        else if (strCommandLine.Find(L"--minimized") >= 0)
            pFrame->ShowSceneLater(CShowcaseFrame::Scene::Minimized);
        else if (strCommandLine.Find(L"--backstage") >= 0)
        {
            // CWinApp owns this list and deletes it at exit. It is filled by hand, with four names
            // for its four places, and before BuildBackstage, so that the Recent page has
            // something to list.
            m_pRecentFileList = new CRecentFileList(0, L"Recent File List", L"File%d", 4, 0);
            m_pRecentFileList->m_arrNames = {L"C:\\Lists\\customers-2026.csv", L"C:\\Lists\\newsletter.csv",
                                             L"D:\\Exports\\suppliers.txt", L"C:\\Lists\\archive\\old-leads.csv"};
            pFrame->BuildBackstage();
            pFrame->ShowSceneLater(CShowcaseFrame::Scene::Backstage);
        }
        return TRUE;
    }
};

// MFC needs one global application object; its start-up code finds it and calls InitInstance.
CShowcaseApp theApp;
}  // namespace
