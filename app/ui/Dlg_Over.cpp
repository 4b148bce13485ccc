/*
 * Reports the result of a finished run and turns three links into commands for the main frame. The
 * constructor formats the text, since the controls do not exist yet, and OnInitDialog puts it into
 * the info box. A one-shot timer then brings the window to the front. OnSize stacks the controls
 * by their fitted sizes and sizes the window around them.
 */
#include "app/ui/Dlg_Over.h"

#include "app/services/Utilities.h"
#include "app/ui/MainFrame.h"
#include "app/ui/UiStyles.h"
#include "resources/Dapplin_res.h"

namespace
{
// The three link ids must stay consecutive, from 11084 to 11086: the message map sends them to
// OnShortcut as one range, and an id outside it would do nothing.
enum : int
{
    IDC_OVER_INFO = 11011,
    IDC_TO_SORTER = 11084,
    IDC_TO_SENDER = 11085,
    IDC_OVER_EXPORT_TEXT = 11086,
};

constexpr UINT_PTR kToFrontTimer = 0;

// Each shortcut runs the main frame's command of the same meaning.
constexpr struct
{
    UINT link;
    UINT command;
} kShortcuts[] = {
    {IDC_OVER_EXPORT_TEXT, ID_EXPORT_TXT},
    {IDC_TO_SORTER, ID_EXPORT_TO_SORTER},
    {IDC_TO_SENDER, ID_EXPORT_TO_SENDER},
};
}  // namespace

BEGIN_MESSAGE_MAP(CDlg_Over, CZUVIDialogEx)
ON_WM_SIZE()
ON_WM_TIMER()
ON_COMMAND_RANGE(IDC_TO_SORTER, IDC_OVER_EXPORT_TEXT, &CDlg_Over::OnShortcut)
END_MESSAGE_MAP()

CDlg_Over::CDlg_Over(int validCount, CWnd* pParent) : CZUVIDialogEx(IDD, pParent)
{
    m_text.Format(L"The email verification is completed.\r\n\r\n Valid Email: %d", validCount);
}

void CDlg_Over::DoDataExchange(CDataExchange* pDX)
{
    CZUVIDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OVER_EXPORT_TEXT, m_exportText);
    DDX_Control(pDX, IDC_TO_SORTER, m_toSorter);
    DDX_Control(pDX, IDC_TO_SENDER, m_toSender);
    DDX_Control(pDX, IDC_OVER_INFO, m_infoBox);
    DDX_Control(pDX, IDCANCEL, m_close);
}

BOOL CDlg_Over::OnInitDialog()
{
    CZUVIDialogEx::OnInitDialog();
    m_infoBox.m_nImageIndex = 0;
    m_infoBox.m_clrBorder = RGB(255, 140, 0);
    m_infoBox.m_bStretchWidth = TRUE;
    m_infoBox.m_bStretchHeight = TRUE;
    for (CZUVIURLLinkButton* pLink : {&m_exportText, &m_toSorter, &m_toSender})
        pLink->m_bDefaultClickProcess = TRUE;
    m_close.SetWindowText(L"  Close  ");
    m_infoBox.SetWindowText(m_text);
    m_infoBox.SizeToContent();
    m_close.SizeToContent();
    // WM_TIMER is delivered by the message loop, so the window is raised after this method has
    // returned.
    SetTimer(kToFrontTimer, 1, nullptr);
    return TRUE;
}

void CDlg_Over::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kToFrontTimer)
    {
        // Stopped at the first tick, or the dialog would keep forcing itself above the export
        // windows opened from it.
        KillTimer(kToFrontTimer);
        ForceWindowToFront(*this);
    }
    CZUVIDialogEx::OnTimer(nIDEvent);
}

// The dialog stays open: the export or hand-off opens above it.
void CDlg_Over::OnShortcut(UINT nID)
{
    // Id 11084, for example, matches the second row and sends ID_EXPORT_TO_SORTER. SendMessage
    // returns only after the frame's handler has, so a modal export has closed by then. Without a
    // main frame the click has no effect.
    for (const auto& shortcut : kShortcuts)
        if (shortcut.link == nID && g_pMainFrame != nullptr)
            g_pMainFrame->SendMessage(WM_COMMAND, shortcut.command);
}

void CDlg_Over::OnSize(UINT nType, int cx, int cy)
{
    CZUVIDialogEx::OnSize(nType, cx, cy);
    // The controls are attached in DoDataExchange, m_close last; an earlier WM_SIZE has nothing to
    // lay out.
    if (m_close.GetSafeHwnd() == nullptr)
        return;
    // Texts are fitted before anything is placed, because each control's position starts from the
    // bottom edge of the one above.
    for (CZUVIURLLinkButton* pLink : {&m_exportText, &m_toSorter, &m_toSender})
        pLink->SizeToContent(FALSE, FALSE);
    m_close.SizeToContent();
    m_infoBox.SizeToContent();
    int infoRight = 0;
    int bottom = 0;
    int right = 0;
    MoveChildControl(m_hWnd, IDC_OVER_INFO, 30, 45, 0, 0, infoRight, bottom);
    MoveChildControl(m_hWnd, IDC_OVER_EXPORT_TEXT, 30, bottom + 10, 0, 0, right, bottom);
    MoveChildControl(m_hWnd, IDC_TO_SORTER, 30, bottom + 8, 0, 0, right, bottom);
    MoveChildControl(m_hWnd, IDC_TO_SENDER, 30, bottom + 8, 0, 0, right, bottom);
    MoveChildControl(m_hWnd, IDCANCEL, 30, bottom + 25, 0, 0, right, bottom);
    // The info box alone sets the width, which is why its right edge has a variable of its own.
    // The height adds a caption button's height, since SetWindowPos takes the outer size with the
    // caption.
    SetWindowPos(nullptr, 0, 0, infoRight + 30, bottom + 40 + ::GetSystemMetrics(SM_CYSIZE),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CenterWindow();
}
