/*
 * Runs a hand-off job on a writer thread while the UI thread polls for its text and its end.
 * OnInitDialog starts two timers and then the thread, which sets m_written as its last step. Each
 * status tick drains g_HandoffStatus into the info box and, once a close was asked for, tries to
 * complete it. Ok, Cancel and the close timer all pass through OnOK, so the dialog ends by a
 * single path.
 */
#include "app/ui/Dlg_Export_Pimbrel.h"

#include "app/services/Utilities.h"

namespace
{
constexpr int IDC_HANDOFF_INFO = 11011;
constexpr UINT_PTR kStatusTimer = 0;
constexpr UINT_PTR kCloseTimer = 1;
}  // namespace

BEGIN_MESSAGE_MAP(CDlg_Export_Pimbrel, CZUVIDialogEx)
ON_WM_SIZE()
ON_WM_TIMER()
END_MESSAGE_MAP()

CDlg_Export_Pimbrel::CDlg_Export_Pimbrel(SHandoffJob job, CWnd* pParent)
    : CZUVIDialogEx(IDD, pParent), m_job(std::move(job))
{
}

CDlg_Export_Pimbrel::~CDlg_Export_Pimbrel()
{
    // Destroying a std::thread that is still joinable terminates the program. After a normal close
    // the thread is already joined and this does nothing.
    if (m_writer.joinable())
        m_writer.join();
}

void CDlg_Export_Pimbrel::DoDataExchange(CDataExchange* pDX)
{
    CZUVIDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HANDOFF_INFO, m_infoBox);
}

BOOL CDlg_Export_Pimbrel::OnInitDialog()
{
    CZUVIDialogEx::OnInitDialog();
    m_infoBox.SetWindowText(L"");
    m_infoBox.m_clrBorder = RGB(255, 140, 0);
    m_infoBox.m_nImageIndex = 0;
    SetTimer(kStatusTimer, 100, nullptr);
    SetTimer(kCloseTimer, 5000, nullptr);
    m_writer = std::thread(
        [this]
        {
            WriteHandoffFile(m_job);
            // Set last, so that a UI thread that reads true knows the job is no longer in use and
            // join() returns almost at once.
            m_written = true;
        });
    return TRUE;
}

void CDlg_Export_Pimbrel::OnSize(UINT nType, int cx, int cy)
{
    CZUVIDialogEx::OnSize(nType, cx, cy);
    // WM_SIZE can arrive before DoDataExchange has attached the box.
    if (m_infoBox.GetSafeHwnd() == nullptr)
        return;
    int infoRight = 0;
    int bottom = 0;
    int right = 0;
    MoveChildControl(m_hWnd, IDC_HANDOFF_INFO, 30, 45, 0, 0, infoRight, bottom);
    MoveChildControl(m_hWnd, IDOK, 30, bottom + 1, 0, 0, right, bottom);
    // A changed size sends WM_SIZE again from inside this handler. The layout starts from fixed
    // numbers, not from cx or cy, so the nested pass asks for the same size and the nesting ends.
    SetWindowPos(nullptr, 0, 0, infoRight + 30, bottom + ::GetSystemMetrics(SM_CYSIZE) + 40,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CenterWindow();
}

void CDlg_Export_Pimbrel::ShowStatusLines()
{
    std::wstring line;
    bool changed = false;
    // The whole queue is drained, so of several waiting lines only the last stays visible.
    while (g_HandoffStatus.PopFront(line))
    {
        m_infoBox.SetWindowText(line.c_str());
        changed = true;
    }
    if (changed)
        Invalidate();
}

void CDlg_Export_Pimbrel::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kStatusTimer)
    {
        ShowStatusLines();
        if (m_closeAsked)
            CloseOnceWritten();
    }
    else if (nIDEvent == kCloseTimer)
    {
        // A window timer repeats until killed. From here on the status timer retries the close if
        // the writer is still busy.
        KillTimer(kCloseTimer);
        OnOK();
    }
    else
        CZUVIDialogEx::OnTimer(nIDEvent);
}

// The writer uses this dialog's job: a close asked for while it writes waits for its end.
void CDlg_Export_Pimbrel::OnOK()
{
    m_closeAsked = true;
    CloseOnceWritten();
}

void CDlg_Export_Pimbrel::CloseOnceWritten()
{
    if (!m_written)
        return;
    m_writer.join();
    // Lines queued since the last tick are shown now; after the join this writer can add no more.
    ShowStatusLines();
    CZUVIDialogEx::OnOK();
}
