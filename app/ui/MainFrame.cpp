/*
 * Builds the main window with its ribbon and docked monitor pane and routes the commands to the
 * address list, the engine and the dialogs. OnCreate makes only the windows; a one-shot timer then
 * offers the style chooser, starts the engine's services and begins with a waiting hand-off or the
 * start wizard. The ways to begin a run meet in StartRun, and both the Stop command and the end of
 * a run go through OnStop. These set three flags, which the ribbon reads through the update
 * handlers. OnClose takes the parts down in a fixed order before the window goes.
 */
#include "app/ui/MainFrame.h"

#include "app/engine/EngineServices.h"
#include "app/services/AppConfig.h"
#include "app/services/ProductInfo.h"
#include "app/services/ServerParams.h"
#include "app/services/SmallServices.h"
#include "app/services/TextConversions.h"
#include "app/services/Utilities.h"
#include "app/ui/AddressImport.h"
#include "app/ui/Dlg_About.h"
#include "app/ui/Dlg_Export.h"
#include "app/ui/Dlg_MailList_Local.h"
#include "app/ui/Dlg_NetworkTest.h"
#include "app/ui/Dlg_Over.h"
#include "app/ui/Dlg_Start.h"
#include "app/ui/EmailTableExport.h"
#include "app/ui/SiblingHandoff.h"
#include "app/ui/UiStyles.h"
#include "resources/Dapplin_res.h"
#include "uilib/controls/dialogs/ZUVIMessageBox.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/buttons/ZUVIRibbonCheckBox.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"

#include <shellapi.h>

// Points to the frame from its constructor to its destructor and is null otherwise; the completion
// dialog checks it before sending a command.
CMainFrame* g_pMainFrame = nullptr;

namespace
{

constexpr UINT_PTR kStartupTimer = 0;
constexpr UINT kRibbonBarId = 59398;
constexpr DWORD kRibbonBarStyle = 0x50002800;
constexpr DWORD kMonitorPaneStyle = 0x56004140;
constexpr DWORD kMonitorTabbedStyle = 0x20;
constexpr DWORD kMonitorPaneBehaviour = 0x0F;

// A large button that keeps its large form when the panel shrinks.
CZUVIRibbonButton* AlwaysLargeButton(UINT nID, LPCTSTR text, int smallImage, int largeImage)
{
    auto* pButton = new CZUVIRibbonButton(nID, text, smallImage, largeImage);
    pButton->SetAlwaysLarge(TRUE);
    return pButton;
}

}  // namespace

IMPLEMENT_DYNCREATE(CMainFrame, CZUVIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CZUVIFrameWnd)
ON_WM_CREATE()
ON_WM_TIMER()
ON_WM_CLOSE()
ON_COMMAND(ID_IMPORT_FILE, &CMainFrame::OnImportFile)
ON_COMMAND(ID_CLEAR_LIST, &CMainFrame::OnClearList)
ON_COMMAND(ID_START_WIZARD, &CMainFrame::OnStartWizard)
ON_COMMAND(ID_STOP, &CMainFrame::OnStop)
ON_UPDATE_COMMAND_UI(ID_START_WIZARD, &CMainFrame::OnUpdateStartWizard)
ON_UPDATE_COMMAND_UI(ID_STOP, &CMainFrame::OnUpdateStop)
ON_UPDATE_COMMAND_UI(ID_CLEAR_LIST, &CMainFrame::OnUpdateClear)
ON_COMMAND(ID_MONITOR_PANEL, &CMainFrame::OnMonitorPanel)
ON_UPDATE_COMMAND_UI(ID_MONITOR_PANEL, &CMainFrame::OnUpdateMonitorPanel)
ON_COMMAND(ID_NOTHING, &CMainFrame::OnNothing)
ON_COMMAND(ID_HOME_PAGE, &CMainFrame::OnHomePage)
ON_COMMAND(ID_FAQ_PAGE, &CMainFrame::OnFaqPage)
ON_COMMAND(ID_EXPORT_TXT, &CMainFrame::OnExportTxt)
ON_COMMAND(ID_EXPORT_CSV, &CMainFrame::OnExportCsv)
ON_COMMAND(ID_EXPORT_TO_SORTER, &CMainFrame::OnExportToSorter)
ON_COMMAND(ID_EXPORT_TO_SENDER, &CMainFrame::OnExportToSender)
ON_COMMAND(ID_ABOUT, &CMainFrame::OnAbout)
ON_COMMAND(ID_NETWORK_TEST, &CMainFrame::OnNetworkTest)
ON_MESSAGE(WM_VERIFY_FINISHED, &CMainFrame::OnVerifyFinished)
END_MESSAGE_MAP()

CMainFrame::CMainFrame()
{
    g_pMainFrame = this;
}

CMainFrame::~CMainFrame()
{
    g_pMainFrame = nullptr;
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CZUVIFrameWnd::PreCreateWindow(cs))
        return FALSE;
    // With this style MFC would put a document title into the caption, over the one OnCreate sets.
    cs.style &= ~FWS_ADDTOTITLE;
    // The window takes 85 percent of the primary screen each way: 1632 by 918 on a screen of 1920
    // by 1080.
    cs.cx = static_cast<int>(::GetSystemMetrics(SM_CXSCREEN) * 0.85);
    cs.cy = static_cast<int>(::GetSystemMetrics(SM_CYSCREEN) * 0.85);
    return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    ::CreateDirectoryW(L"log", nullptr);
    CenterWindow(GetDesktopWindow());
    ShowWindow(SW_SHOWNORMAL);
    CString title;
    title.Format(L"%s %s%s", g_ProductInfo.productName.GetString(),
                 Utf8ToWideCopy(g_AppConfig.version.c_str()).GetString(), L"");
    SetWindowText(title);
    // Returning -1 makes Windows destroy the frame, so the program does not go on with half a
    // window.
    if (!CreateRibbon() || !CreateMonitorPane())
        return -1;
    // The rest of the start opens modal dialogs, which must not run inside window creation; the
    // timer puts it off until messages are pumped.
    SetTimer(kStartupTimer, 1, nullptr);
    // At first there is nothing to stop or clear, so only the start command is enabled.
    SetCommandStates(TRUE, FALSE, FALSE);
    return 0;
}

BOOL CMainFrame::CreateRibbon()
{
    if (!m_wndRibbonBar.Create(this, kRibbonBarStyle, kRibbonBarId))
        return FALSE;
    // Kept in a member because the methods that add the panels use it; it must be set before they
    // run.
    m_pCategory =
        m_wndRibbonBar.AddCategory(L"&File", IDB_RIBBON_SMALL, IDB_RIBBON_LARGE, CSize(16, 16), CSize(32, 32));
    if (m_pCategory == nullptr)
        return FALSE;
    AddImportPanel();
    AddExportPanels();
    AddHomePanel();
    AddStyleMenu();
    // The layout is computed once, after the last element has been added.
    m_wndRibbonBar.RecalcLayout();
    return TRUE;
}

void CMainFrame::AddImportPanel()
{
    CZUVIRibbonPanel* pPanel = m_pCategory->AddPanel(L"Email Import");
    pPanel->Add(AlwaysLargeButton(ID_START_WIZARD, L"Start Wizard", 0, 4));
    pPanel->Add(AlwaysLargeButton(ID_STOP, L"Stop", 0, 6));
    pPanel->Add(AlwaysLargeButton(ID_CLEAR_LIST, L"Clear", 0, 8));
}

void CMainFrame::AddExportPanels()
{
    CZUVIRibbonPanel* pSiblings = m_pCategory->AddPanel(L"Email Export");
    pSiblings->Add(new CZUVIRibbonButton(ID_EXPORT_TO_SORTER, L"Export emails to Wendlow", 5));
    pSiblings->Add(new CZUVIRibbonButton(ID_EXPORT_TO_SENDER, L"Export emails to Corbish", 5));
    // Its description and tooltip come from the command's string.
    pSiblings->Add(new CZUVIRibbonCheckBox(ID_MONITOR_PANEL, L"Monitor panel"));
    CZUVIRibbonPanel* pFiles = m_pCategory->AddPanel(L"Email Export");
    pFiles->Add(new CZUVIRibbonButton(ID_EXPORT_TXT, L"Export emails to txt", 0));
    pFiles->Add(new CZUVIRibbonButton(ID_EXPORT_CSV, L"Export emails to csv", 1));
}

void CMainFrame::AddHomePanel()
{
    CZUVIRibbonPanel* pPanel = m_pCategory->AddPanel(L"Home");
    pPanel->Add(AlwaysLargeButton(ID_HOME_PAGE, L"Home", 0, 0));
    pPanel->Add(AlwaysLargeButton(ID_ABOUT, L"About", 0, 14));
}

void CMainFrame::AddStyleMenu()
{
    // The id -1 stands for no command of its own: the button is there to open the style menu.
    auto* pStyle = new CZUVIRibbonButton(UINT(-1), L"    UI Style\ns");
    pStyle->SetMenu(IDR_UI_STYLE_MENU);
    m_wndRibbonBar.AddToTabs(pStyle);
}

BOOL CMainFrame::CreateMonitorPane()
{
    // The pane shares its id with the ribbon's check box command. The rectangle asks for a width
    // of 250 and leaves the height at zero, since docking at a side sets it.
    if (!m_wndMonitor.CreateWithRect(L"Monitor panel", this, CRect(0, 0, 250, 0), TRUE, ID_MONITOR_PANEL,
                                     kMonitorPaneStyle, kMonitorTabbedStyle, kMonitorPaneBehaviour))
        return FALSE;
    // The pane accepts the left and right sides only, although the frame below allows docking at
    // any side.
    m_wndMonitor.EnableDocking(CZUVIBaseControlBar::AlignLeft | CZUVIBaseControlBar::AlignRight);
    AddControlBar(&m_wndMonitor);
    EnableDocking(CZUVIBaseControlBar::AlignAny);
    EnableAutoHideBars(CZUVIBaseControlBar::AlignAny);
    // Comes last: the pane and the frame must both have docking enabled before the pane can be
    // docked.
    DockControlBar(&m_wndMonitor);
    return TRUE;
}

void CMainFrame::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kStartupTimer)
    {
        // Stopped first: the dialogs below pump messages, and another tick would enter this branch
        // again while they are open.
        KillTimer(kStartupTimer);
        // Due before the message loop ever went idle, and the dialogs below run loops of their
        // own: without this pass the ribbon would show its initial states behind them.
        SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        ShowStyleChooserIfNeeded(*this);
        // The services start before either path below can begin a run.
        StartEngineServices();
        // The wizard opens only when no hand-off file was waiting.
        if (!StartWaitingHandoff())
            OnStartWizard();
    }
    CZUVIFrameWnd::OnTimer(nIDEvent);
}

void CMainFrame::StartEngineServices()
{
    EngineSettings& settings = Engine().settings;
    // The callbacks are stored before StartServiceThreads, so the threads find them in place from
    // the start.
    settings.fetchServerParams = FetchServerParams;
    // The callback captures this frame and must not be called after it is gone; OnClose shuts the
    // engine down before the window is destroyed.
    settings.startupRefresh = [this]
    {
        m_wndRibbonBar.RecalcLayout();
        if (g_pMonitorDialog != nullptr)
            g_pMonitorDialog->FillInfo();
    };
    StartServiceThreads();
}

BOOL CMainFrame::StartWaitingHandoff()
{
    // A fixed file name in the data folder: its presence alone is the signal that a list is
    // waiting.
    const CString path = g_AppConfig.dataDir + L"/wait.data";
    if (!FileExists(path))
        return FALSE;
    CFoundAddresses addresses;
    ImportTextFile(path, false, addresses);
    ::DeleteFileW(path);
    // The file has already been deleted at this point, so the next start does not import the same
    // list again.
    g_pMainList->ReplaceList(std::move(addresses));
    StartRun();
    // TRUE means that a file was found, even one without addresses; the wizard does not open in
    // that case either.
    return TRUE;
}

void CMainFrame::StartRun()
{
    // The buttons change only when the list reports that the run has begun; otherwise Start stays
    // available.
    if (g_pMainList->StartRun())
        SetRunStarted();
}

void CMainFrame::OnImportFile()
{
    // A cancelled or failed import leaves the current list and the command states as they are.
    if (ImportListFile(*g_pMainList))
        StartRun();
}

void CMainFrame::OnClearList()
{
    if (ZUVIMessageBox(L"Are you sure to clear email list ?", MB_YESNO) == IDYES)
        g_pMainList->ClearAll();
}

void CMainFrame::OnStartWizard()
{
    // Addresses still on their way into the grid belong to an import: that list is run.
    if (g_AddList.Size() > 0)
        StartRun();
    else if (CDlg_Start(*g_pMainList, this).DoModal() == IDOK)
        StartRun();
}

// The three combinations in use are start only before the first run, stop only during a run, and
// start with clear after one.
void CMainFrame::SetCommandStates(BOOL bStart, BOOL bStop, BOOL bClear)
{
    m_bStartEnabled = bStart;
    m_bStopEnabled = bStop;
    m_bClearEnabled = bClear;
}

// The ribbon takes new states in the idle pass, which a modal dialog that follows (the
// completion dialog, a message box) holds back: they are pushed to it now.
void CMainFrame::ShowCommandStates()
{
    SendMessage(WM_IDLEUPDATECMDUI, TRUE);
}

void CMainFrame::SetRunStarted()
{
    SetCommandStates(FALSE, TRUE, FALSE);
    ShowCommandStates();
}

void CMainFrame::OnStop()
{
    // The ribbon is updated before the list is told to stop, so the click shows its effect even if
    // stopping takes time. OnVerifyFinished comes through here as well, which gives a finished run
    // the same states as a stopped one.
    SetCommandStates(TRUE, FALSE, TRUE);
    ShowCommandStates();
    g_pMainList->OnStop();
}

// The framework calls the update handlers in its idle pass and on WM_IDLEUPDATECMDUI; they only
// pass on the flags, so a changed flag shows at the next such pass.
void CMainFrame::OnUpdateStartWizard(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bStartEnabled);
}

void CMainFrame::OnUpdateStop(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bStopEnabled);
}

void CMainFrame::OnUpdateClear(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bClearEnabled);
}

void CMainFrame::OnMonitorPanel()
{
    m_wndMonitor.ShowBar(!m_wndMonitor.IsBarVisible(), FALSE, TRUE);
    // Showing or hiding the pane changes the room left for the frame's other windows, so they are
    // laid out again.
    RecalcLayout();
}

void CMainFrame::OnUpdateMonitorPanel(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_wndMonitor.IsBarVisible());
}

void CMainFrame::OnHomePage()
{
    ::ShellExecuteW(nullptr, L"open", g_AppConfig.siblingPages[1], nullptr, nullptr, SW_SHOWNORMAL);
}

void CMainFrame::OnFaqPage()
{
    OpenFaqPage();
}

LRESULT CMainFrame::OnVerifyFinished(WPARAM, LPARAM)
{
    // Brings the list and the buttons into the stopped state before the completion dialog offers
    // the exports.
    OnStop();
    // The monitor takes the final figures now, not at its next tick: a short run ends before
    // that tick, and the completion dialog would come up beside figures of before the run.
    if (g_pMonitorDialog != nullptr)
        g_pMonitorDialog->RefreshCounters(g_pMainList->Pool());
    FlashWindow(TRUE);
    // Brings a minimized window back, since the completion dialog is owned by it and would stay
    // hidden with it.
    ShowWindow(SW_SHOWNORMAL);
    BringWindowToTop();
    // The count is read when the dialog is constructed and does not change while it is open.
    // DoModal returns when the user closes it, so this message is answered only then.
    CDlg_Over(g_pMainList->Pool().Counters().valid, this).DoModal();
    return 0;
}

void CMainFrame::OnExportTxt()
{
    // Started from the completion dialog, the export is owned by it: the main window, activated
    // when the export closes, would otherwise cover that dialog.
    CDlg_Export(kExportText, int(g_EmailTable.Size()), GetLastActivePopup()).DoModal();
}

void CMainFrame::OnExportCsv()
{
    // Owned by the last active popup for the same reason as the text export. The table's size is
    // taken now and serves as the total.
    CDlg_Export(kExportCsv, int(g_EmailTable.Size()), GetLastActivePopup()).DoModal();
}

void CMainFrame::OnExportToSorter()
{
    // Reached from the ribbon and, through WM_COMMAND, from the completion dialog.
    ExportToSibling(kSiblingSorter, g_AppConfig.exeDir, g_AppConfig.documentsDir);
}

void CMainFrame::OnExportToSender()
{
    ExportToSibling(kSiblingSender, g_AppConfig.exeDir, g_AppConfig.documentsDir);
}

void CMainFrame::OnAbout()
{
    CDlg_About(this).DoModal();
}

void CMainFrame::OnNetworkTest()
{
    CDlg_NetworkTest(g_AppConfig.netTestHost, this).DoModal();
}

void CMainFrame::OnClose()
{
    // Hidden first, so that the window is gone from the screen while the steps below wait for
    // threads to end.
    ShowWindow(SW_HIDE);
    // The workers and the engine's threads end here, before the windows and containers they use go;
    // the list's rows go before the email table whose keys they show.
    g_pMainList->Pool().Stop();
    // Must follow Stop, so that no worker is still busy with rows that are being removed.
    g_pMainList->ClearAll();
    ShutdownEngine();
    // The base class destroys the window, so it comes after the last use of the list and the
    // engine.
    CZUVIFrameWnd::OnClose();
}
