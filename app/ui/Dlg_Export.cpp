/*
 * Takes an export from the choice of rows and columns to the offer to open the written file. OnOK
 * asks for a path and StartExport hands the work to one writer thread; meanwhile a timer shows
 * what the writer leaves in m_progress. WM_EXPORT_DONE brings control back to the window's thread,
 * which joins the writer, reports m_result and closes. A joinable m_writer means that an export is
 * running, and OnOK, OnCancel and StartExport all test it.
 */
#include "app/ui/Dlg_Export.h"

#include "app/services/TextConversions.h"
#include "app/services/Utilities.h"
#include "uilib/controls/dialogs/ZUVIMessageBox.h"

#include <shellapi.h>

namespace
{
constexpr UINT_PTR kProgressTimer = 0;
// In milliseconds, so about three refreshes a second however fast rows pass.
constexpr UINT kProgressPeriod = 300;

enum : int
{
    IDC_EXPORT_TEXT = 1002,
    IDC_ROWS_ALL = 1014,
    IDC_ROWS_VALID = 1015,
    IDC_ROWS_INVALID = 1016,
    IDC_COLUMNS_ALL = 1017,
    IDC_COLUMN_EMAIL = 1018,
    IDC_EXPORT_PROGRESS = 1019,
    IDC_COLUMN_STATUS = 1020,
    IDC_ROWS_UNCHECKED = 1021,
    IDC_EXPORT_GROUP = 1022,
};

// Gives the right edge in the dialog's client coordinates. GetWindowRect answers in screen
// coordinates, and the mapping treats the rectangle as two points.
int RightOf(HWND dialog, int id)
{
    CRect rect;
    ::GetWindowRect(::GetDlgItem(dialog, id), &rect);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect.right;
}
}  // namespace

BEGIN_MESSAGE_MAP(CDlg_Export, CZUVIDialogEx)
ON_WM_TIMER()
ON_WM_SIZE()
ON_BN_CLICKED(IDC_ROWS_ALL, &CDlg_Export::OnRowsAll)
ON_BN_CLICKED(IDC_COLUMNS_ALL, &CDlg_Export::OnColumnsAll)
ON_MESSAGE(WM_EXPORT_DONE, &CDlg_Export::OnExportDone)
END_MESSAGE_MAP()

CDlg_Export::CDlg_Export(int fileType, int total, CWnd* pParent)
    : CZUVIDialogEx(IDD, pParent), m_fileType(fileType), m_total(total)
{
}

// Destroying a std::thread that is still joinable calls std::terminate, so the join is needed on a
// path that never reached FinishWriter too.
CDlg_Export::~CDlg_Export()
{
    // The writer uses this object: it never outlives it.
    if (m_writer.joinable())
        m_writer.join();
}

void CDlg_Export::DoDataExchange(CDataExchange* pDX)
{
    CZUVIDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EXPORT_PROGRESS, m_progressBar);
    DDX_Control(pDX, IDC_ROWS_ALL, m_rowsAll);
    DDX_Control(pDX, IDC_ROWS_VALID, m_valid);
    DDX_Control(pDX, IDC_ROWS_INVALID, m_invalid);
    DDX_Control(pDX, IDC_COLUMNS_ALL, m_columnsAll);
    DDX_Control(pDX, IDC_COLUMN_EMAIL, m_email);
    DDX_Control(pDX, IDC_COLUMN_STATUS, m_status);
    DDX_Control(pDX, IDC_ROWS_UNCHECKED, m_unchecked);
    DDX_Control(pDX, IDC_EXPORT_TEXT, m_text);
}

BOOL CDlg_Export::OnInitDialog()
{
    CZUVIDialogEx::OnInitDialog();
    m_valid.SetCheck(BST_CHECKED);
    m_email.SetCheck(BST_CHECKED);
    m_email.EnableWindow(FALSE);  // the address is always written
    // PBM_SETRANGE32 takes full 32-bit limits; the older PBM_SETRANGE packs them into 16 bits
    // each, too few for a long list.
    m_progressBar.SendMessage(PBM_SETRANGE32, 1, m_total);
    CString text;
    text.Format(L"Total number of email: %d", m_total);
    m_text.SetWindowText(text);
    return TRUE;
}

void CDlg_Export::OnSize(UINT nType, int cx, int cy)
{
    CZUVIDialogEx::OnSize(nType, cx, cy);
    // DoDataExchange attaches m_text last, so once it has a window the other controls have theirs.
    // Earlier size messages are passed over.
    if (m_text.GetSafeHwnd() == nullptr)
        return;
    // Must precede the placing, since each box in the first row starts 20 after the right edge of
    // its neighbour: one that ends at 90 puts the next at 110.
    for (CZUVIButton* pBox : {&m_rowsAll, &m_valid, &m_invalid, &m_unchecked, &m_columnsAll, &m_email, &m_status})
        pBox->SizeToContent();
    int right = 10;
    int row1Bottom = 0;
    for (int id : {IDC_ROWS_ALL, IDC_ROWS_VALID, IDC_ROWS_INVALID, IDC_ROWS_UNCHECKED})
        MoveChildControl(m_hWnd, id, id == IDC_ROWS_ALL ? 30 : right + 20, 40, 0, 0, right, row1Bottom);
    const int row2Top = row1Bottom + 15;
    int row2Bottom = 0;
    MoveChildControl(m_hWnd, IDC_COLUMNS_ALL, 30, row2Top, 0, 0, right, row2Bottom);
    CRect validRect;
    CRect invalidRect;
    // Read only after the first row has been placed: the address box goes under the valid box and
    // the status box under the invalid one, using these left edges.
    m_valid.GetWindowRect(&validRect);
    m_invalid.GetWindowRect(&invalidRect);
    ScreenToClient(&validRect);
    ScreenToClient(&invalidRect);
    MoveChildControl(m_hWnd, IDC_COLUMN_EMAIL, validRect.left, row2Top, 0, 0, right, row2Bottom);
    MoveChildControl(m_hWnd, IDC_COLUMN_STATUS, invalidRect.left, row2Top, 0, 0, right, row2Bottom);
    int barBottom = 0;
    MoveChildControl(m_hWnd, IDC_EXPORT_PROGRESS, 30, row2Bottom + 20, 0, 0, right, barBottom);
    int textRight = 0;
    int textBottom = 0;
    MoveChildControl(m_hWnd, IDC_EXPORT_TEXT, 30, barBottom + 20, 0, 0, textRight, textBottom);
    // By now right holds the edge of a later control, so the end of the first row is asked for
    // again. The group takes the wider of that row and the text.
    const int groupRight = std::max(textRight, RightOf(m_hWnd, IDC_ROWS_UNCHECKED)) + 30;
    int groupBottom = 0;
    MoveChildControl(m_hWnd, IDC_EXPORT_GROUP, 10, 10, groupRight, textBottom + 20, right, groupBottom);
    int okRight = 0;
    int buttonBottom = 0;
    MoveChildControl(m_hWnd, IDOK, 30, groupBottom + 25, 0, 0, okRight, buttonBottom);
    MoveChildControl(m_hWnd, IDCANCEL, okRight + 15, groupBottom + 25, 0, 0, right, buttonBottom);
    // Causes another WM_SIZE and a nested pass through here. The positions come from the controls
    // and not from cx and cy, so that pass arrives at the same size and stops.
    SetWindowPos(nullptr, 0, 0, groupRight + 30, buttonBottom + ::GetSystemMetrics(SM_CYSIZE) + 40,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CenterWindow();
}

// Copies the state both ways, so clearing this box clears the three others. ReadChoice never looks
// at it: it counts only through the boxes it sets, and changing one of those leaves it as it is.
void CDlg_Export::OnRowsAll()
{
    const int state = m_rowsAll.GetCheck();
    for (CZUVIButton* pBox : {&m_valid, &m_invalid, &m_unchecked})
        pBox->SetCheck(state);
}

void CDlg_Export::OnColumnsAll()
{
    // Only the status box follows, as the address box stays ticked and disabled.
    m_status.SetCheck(m_columnsAll.GetCheck());
}

// Does not call the base class, which would close the dialog; it has to stay open as the writer's
// owner and the target of its message.
void CDlg_Export::OnOK()
{
    if (m_writer.joinable())
        return;
    if (m_fileType != kExportText && m_fileType != kExportCsv)
    {
        ZUVIMessageBox(L"File type error!");
        return;
    }
    CString path;
    CString name;
    // When no file is chosen nothing has changed yet, and the dialog stays ready for another try.
    if (ChooseSaveFile(m_fileType == kExportText ? L"txt" : L"csv", path, name))
        StartExport(path);
}

// Closing the dialog while the writer runs would end the writer's object: ignored until it is done.
void CDlg_Export::OnCancel()
{
    if (!m_writer.joinable())
        CZUVIDialogEx::OnCancel();
}

SExportChoice CDlg_Export::ReadChoice() const
{
    SExportChoice choice;
    choice.fileType = m_fileType;
    choice.valid = m_valid.GetCheck() == BST_CHECKED;
    choice.invalid = m_invalid.GetCheck() == BST_CHECKED;
    choice.unchecked = m_unchecked.GetCheck() == BST_CHECKED;
    choice.status = m_status.GetCheck() == BST_CHECKED;
    return choice;
}

bool CDlg_Export::StartExport(const CString& path)
{
    // Assigning to a std::thread that is still joinable would terminate the program.
    if (m_writer.joinable())
        return false;
    m_targetPath = path;
    GetDlgItem(IDOK)->EnableWindow(FALSE);
    GetDlgItem(IDCANCEL)->EnableWindow(FALSE);
    SetTimer(kProgressTimer, kProgressPeriod, nullptr);
    // The captures are evaluated here, on the window's thread: ReadChoice reads the check boxes
    // before the writer starts, and the path is copied into a string of the writer's own. Through
    // this the writer uses m_total, m_progress and m_result.
    m_writer = std::thread(
        [this, choice = ReadChoice(), target = std::wstring(path.GetString())]
        {
            // m_result has no lock. It is written before the message is posted and read only after
            // the join, which orders the two.
            m_result = ExportEmailTable(target, choice, m_total, m_progress);
            // Posted, not sent: SendMessage would wait for the handler while the handler waits in
            // join for this thread, and neither would go on.
            PostMessage(WM_EXPORT_DONE);
        });
    return true;
}

void CDlg_Export::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kProgressTimer)
    {
        CZUVIDialogEx::OnTimer(nIDEvent);
        return;
    }
    ShowNewestProgress();
}

// Only the newest line is worth showing; the older ones are dropped.
void CDlg_Export::ShowNewestProgress()
{
    std::string newest;
    // When no line has come since the last look the label keeps its text, but the bar still moves,
    // as rowsPassed is read each time.
    if (m_progress.lines.PopBack(newest))
    {
        m_progress.lines.Clear();
        m_text.SetWindowText(Utf8ToWideCopy(newest.c_str()));
    }
    m_progressBar.SendMessage(PBM_SETPOS, m_progress.rowsPassed.load());
}

void CDlg_Export::FinishWriter()
{
    // The writer's last act was posting the message that brought us here.
    m_writer.join();
    KillTimer(kProgressTimer);
    // Shows what the writer left after the last tick; it comes after the join, so the counter is
    // final.
    ShowNewestProgress();
    GetDlgItem(IDCANCEL)->EnableWindow(TRUE);
}

LRESULT CDlg_Export::OnExportDone(WPARAM, LPARAM)
{
    // Comes before the message boxes, which handle messages while open: the timer is stopped by
    // then and m_result can be read.
    FinishWriter();
    if (!m_result.ok)
        ZUVIMessageBoxOwned(m_hWnd, L"Failed to create the selected file!");
    else if (ZUVIMessageBoxOwned(m_hWnd, L"Exporting is completed. Do you want to open the file now?", L"Message",
                                 MB_YESNO) != IDNO)
        ::ShellExecuteW(nullptr, nullptr, m_targetPath, nullptr, nullptr, SW_SHOWNORMAL);
    // Reached after a failure as well, so another try means opening the dialog again.
    CZUVIDialogEx::OnCancel();
    return 0;
}
