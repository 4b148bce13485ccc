/*
 * Runs a TCP and a UDP exchange with one host on two worker threads and shows the queued messages
 * as a growing transcript. OnStart queues the DNS servers, sets the atomic count of pending tests
 * and starts both threads. A one-second timer on the window's thread drains the message queue into
 * the log and gives the buttons back once the count is zero. A finished thread must still be
 * joined, so JoinTests runs before a restart, on closing and in the destructor.
 */
#include "app/ui/Dlg_NetworkTest.h"

#include "app/engine/DnsClient.h"
#include "app/services/TextConversions.h"
#include "app/services/Utilities.h"
#include "app/ui/NetworkTestClients.h"

#include <cstdio>
#include <ctime>

namespace
{
enum : int
{
    IDC_NET_PROMPT = 11012,
    IDC_NET_LOG = 11013,
    IDC_NET_GROUP = 11064,
};

constexpr UINT_PTR kLogTimer = 0;
// One transcript line including its time stamp, line break and terminating zero; snprintf cuts
// what does not fit.
constexpr int kLineSize = 10240;

std::string LocalTimeText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_s(&local, &now);
    char text[16] = {};
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}
}  // namespace

BEGIN_MESSAGE_MAP(CDlg_NetworkTest, CZUVIDialogEx)
ON_BN_CLICKED(IDOK, &CDlg_NetworkTest::OnStart)
ON_WM_SIZE()
ON_WM_TIMER()
END_MESSAGE_MAP()

CDlg_NetworkTest::CDlg_NetworkTest(std::string testHost, CWnd* pParent)
    : CZUVIDialogEx(IDD, pParent), m_testHost(std::move(testHost))
{
}

CDlg_NetworkTest::~CDlg_NetworkTest()
{
    // Destroying a std::thread that is still joinable ends the process, so both are joined before
    // the members go.
    JoinTests();
}

void CDlg_NetworkTest::DoDataExchange(CDataExchange* pDX)
{
    CZUVIDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NET_PROMPT, m_prompt);
    DDX_Control(pDX, IDC_NET_LOG, m_log);
    DDX_Control(pDX, IDOK, m_start);
    DDX_Control(pDX, IDCANCEL, m_cancel);
    // The log window mirrors m_logText: UpdateData(FALSE) writes the whole transcript into it.
    DDX_Text(pDX, IDC_NET_LOG, m_logText);
}

BOOL CDlg_NetworkTest::OnInitDialog()
{
    CZUVIDialogEx::OnInitDialog();
    m_log.SetLimitText(0);
    SetTimer(kLogTimer, 1000, nullptr);
    OnStart();
    return TRUE;
}

void CDlg_NetworkTest::JoinTests()
{
    // A thread that was never started or was already joined is not joinable and is skipped, so
    // repeated calls do no harm.
    for (std::thread* pTest : {&m_tcpTest, &m_udpTest})
        if (pTest->joinable())
            pTest->join();
}

void CDlg_NetworkTest::EnableButtons(BOOL bEnable)
{
    m_start.EnableWindow(bEnable);
    m_cancel.EnableWindow(bEnable);
}

void CDlg_NetworkTest::OnStart()
{
    if (IsTesting())
        return;
    // The last run's threads have counted down but are still joinable, and assigning a new thread
    // over a joinable one would end the process.
    JoinTests();
    std::string primary;
    std::string secondary;
    GetSystemDnsServers(primary, secondary);
    PushTestMessage(primary);
    PushTestMessage(secondary);
    // Set before either thread starts: a test that failed at once would otherwise count down first
    // and have its decrement overwritten, leaving the count above zero for good.
    m_pendingTests = 2;
    EnableButtons(FALSE);
    m_tcpTest = std::thread(
        [this]
        {
            TcpWebClient client;
            client.ConnectAndTest(m_testHost);
            // The last step of the thread: the count goes from 2 over 1 to 0, whichever test ends
            // first.
            --m_pendingTests;
        });
    m_udpTest = std::thread(
        [this]
        {
            UdpWebClient client;
            client.Exchange(m_testHost);
            --m_pendingTests;
        });
}

// Closing would end the object the test threads report to: refused while they run.
void CDlg_NetworkTest::OnCancel()
{
    if (IsTesting())
        return;
    // The count is already zero here, so this waits at most for the threads' last instructions.
    JoinTests();
    CZUVIDialogEx::OnCancel();
}

void CDlg_NetworkTest::AppendLog()
{
    std::string message;
    bool added = false;
    while (PopTestMessage(message))
    {
        char line[kLineSize] = {};
        std::snprintf(line, sizeof line, "[%s] %s\r\n", LocalTimeText().c_str(), message.c_str());
        m_logText += Utf8ToWideCopy(line);
        added = true;
    }
    // Without new messages the log is left alone; rewriting it each second would disturb the
    // user's scrolling and selection.
    if (added)
    {
        UpdateData(FALSE);
        // Setting the text puts the view back at the top, so it is scrolled to the newest line.
        m_log.LineScroll(m_log.GetLineCount());
    }
}

void CDlg_NetworkTest::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kLogTimer)
    {
        CZUVIDialogEx::OnTimer(nIDEvent);
        return;
    }
    AppendLog();
    // A message queued between the drain above and this check is not lost: the timer keeps running
    // and the next tick shows it.
    if (!IsTesting())
        EnableButtons(TRUE);
}

void CDlg_NetworkTest::OnSize(UINT nType, int cx, int cy)
{
    CZUVIDialogEx::OnSize(nType, cx, cy);
    // WM_SIZE can arrive before DoDataExchange has attached the controls; m_cancel is attached
    // last.
    if (m_cancel.GetSafeHwnd() == nullptr)
        return;
    int right = 0;
    int bottom = 0;
    MoveChildControl(m_hWnd, IDC_NET_PROMPT, 30, 45, 0, 0, right, bottom);
    int logRight = 0;
    MoveChildControl(m_hWnd, IDC_NET_LOG, 30, bottom + 15, 0, 0, logRight, bottom);
    int groupRight = 0;
    int groupBottom = 0;
    MoveChildControl(m_hWnd, IDC_NET_GROUP, 10, 10, logRight + 20, bottom + 20, groupRight, groupBottom);
    int startRight = 0;
    MoveChildControl(m_hWnd, IDOK, 30, groupBottom + 25, 0, 0, startRight, bottom);
    MoveChildControl(m_hWnd, IDCANCEL, startRight + 15, groupBottom + 25, 0, 0, right, bottom);
    // The size comes from the controls, not from cx and cy, so the WM_SIZE this raises asks for
    // the same size again and the nesting ends.
    SetWindowPos(nullptr, 0, 0, groupRight + 20, bottom + 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CenterWindow();
}
