/*
 * Fills a pane with the product's name, version and links and with the figures of the verification
 * run. A one-second timer takes the pool from the main list and hands it to RefreshCounters, which
 * turns its times and counters into text. ShowValue writes a text only where it differs from the
 * one shown, so steady values are not repainted. OnSize stacks the controls from the constant
 * tables, each taking its top from the bottom of the one before. The constructor publishes the
 * dialog in g_pMonitorDialog and the destructor clears it.
 */
#include "app/ui/Dlg_Monitor.h"

#include "app/engine/VerifyPool.h"
#include "app/services/AppConfig.h"
#include "app/services/ProductInfo.h"
#include "app/services/TextConversions.h"
#include "app/services/Utilities.h"
#include "app/ui/Dlg_MailList_Local.h"
#include "resources/Dapplin_res.h"

#include <algorithm>
#include <ctime>

CDlg_Monitor* g_pMonitorDialog = nullptr;

namespace
{

constexpr UINT_PTR kRefreshTimer = 0;
constexpr int kGroupLeft = 2;
constexpr int kValueRight = 245;
constexpr int kGroupRight = 250;
// Between a value's right end and its group box's right edge.
constexpr int kValueInset = kGroupRight - kValueRight;

// The links in resource order of their members, with the index of their product's page.
constexpr struct
{
    UINT id;
    // Indexes g_AppConfig.siblingPages and need not match the entry's own position: the second
    // entry, IDC_LINK_CORBISH, takes page 2.
    size_t page;
} kLinks[] = {
    {IDC_LINK_HALVOSS, 0}, {IDC_LINK_CORBISH, 2}, {IDC_LINK_DAPPLIN, 1}, {IDC_LINK_WENDLOW, 3}, {IDC_LINK_THRENODY, 4}};

// Rows of label and value, top to bottom.
constexpr struct
{
    UINT label;
    UINT value;
} kRows[] = {{IDC_MONITOR_START_TIME_LABEL, IDC_MONITOR_START_TIME}, {IDC_MONITOR_RUN_TIME_LABEL, IDC_MONITOR_RUN_TIME},
             {IDC_MONITOR_TOTAL_LABEL, IDC_MONITOR_TOTAL},           {IDC_MONITOR_VERIFIED_LABEL, IDC_MONITOR_VERIFIED},
             {IDC_MONITOR_VALID_LABEL, IDC_MONITOR_VALID},           {IDC_MONITOR_INVALID_LABEL, IDC_MONITOR_INVALID}};

// Order on the screen, top to bottom, kept apart from kLinks: IDC_LINK_DAPPLIN stands above
// IDC_LINK_CORBISH here but follows it there.
constexpr UINT kLinkOrder[] = {IDC_LINK_HALVOSS, IDC_LINK_DAPPLIN, IDC_LINK_CORBISH, IDC_LINK_WENDLOW,
                               IDC_LINK_THRENODY};

}  // namespace

BEGIN_MESSAGE_MAP(CDlg_Monitor, CZUVIDialogEx)
ON_WM_SIZE()
ON_WM_TIMER()
END_MESSAGE_MAP()

CDlg_Monitor::CDlg_Monitor() : CZUVIDialogEx(IDD_MONITOR)
{
    g_pMonitorDialog = this;
}

CDlg_Monitor::~CDlg_Monitor()
{
    g_pMonitorDialog = nullptr;
}

void CDlg_Monitor::DoDataExchange(CDataExchange* pDX)
{
    CZUVIDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MONITOR_PRODUCT, m_product);
    DDX_Control(pDX, IDC_MONITOR_VERSION, m_version);
    DDX_Control(pDX, IDC_MONITOR_START_TIME, m_startTime);
    DDX_Control(pDX, IDC_MONITOR_RUN_TIME, m_runTime);
    // Entry i of kLinks belongs to m_links[i], here and in FillInfo. A link added to or moved in
    // one must be changed in the other too.
    for (size_t i = 0; i < m_links.size(); ++i)
        DDX_Control(pDX, kLinks[i].id, m_links[i]);
    DDX_Control(pDX, IDC_MONITOR_TOTAL, m_total);
    DDX_Control(pDX, IDC_MONITOR_VERIFIED, m_verified);
    DDX_Control(pDX, IDC_MONITOR_VALID, m_valid);
    DDX_Control(pDX, IDC_MONITOR_INVALID, m_invalid);
}

BOOL CDlg_Monitor::OnInitDialog()
{
    CZUVIDialogEx::OnInitDialog();
    // Writes to controls that DoDataExchange must have attached, so it follows the base class's
    // initialization.
    FillInfo();
    SetTimer(kRefreshTimer, 1000, nullptr);
    return TRUE;
}

void CDlg_Monitor::FillInfo()
{
    m_product.SetWindowText(g_ProductInfo.productName);
    m_version.SetWindowText(Utf8ToWideCopy(g_AppConfig.version.c_str()));
    // Taken once, when the dialog opens; the start of a run comes from the pool instead. The 9th
    // of March at five past two in the afternoon reads "03-09 14:05:00".
    const time_t now = time(nullptr);
    wchar_t startText[64] = {};
    wcsftime(startText, std::size(startText), L"%m-%d %H:%M:%S", localtime(&now));
    ShowValue(m_startTime, startText);
    ShowValue(m_runTime, L"00:00");
    for (size_t i = 0; i < m_links.size(); ++i)
    {
        m_links[i].SetURL(g_AppConfig.siblingPages[kLinks[i].page]);
        m_links[i].SizeToContent(FALSE, FALSE);
    }
}

void CDlg_Monitor::RefreshCounters(const CVerifyPool& pool)
{
    // A run that ended between two ticks still shows its own time, not the previous run's.
    if (pool.IsArmed())
        ShowValue(m_runTime, FormatTimeSpan(pool.StartTime(), time(nullptr)));
    else if (pool.StopTime() >= pool.StartTime())
        ShowValue(m_runTime, FormatTimeSpan(pool.StartTime(), pool.StopTime()));
    const UsageCounters counters = pool.Counters();
    ShowValue(m_total, IntToWide(counters.total));
    ShowValue(m_verified, IntToWide(pool.Done()));
    ShowValue(m_valid, IntToWide(counters.valid));
    ShowValue(m_invalid, IntToWide(counters.invalid));
}

void CDlg_Monitor::ShowValue(CStatic& label, const CString& text)
{
    CString shown;
    label.GetWindowText(shown);
    if (shown == text)
        return;
    label.SetWindowText(text);
    CRect area;
    label.GetWindowRect(&area);
    ScreenToClient(&area);
    // RDW_ERASE repaints the background under the label, so a shorter text leaves nothing of a
    // longer one behind. The area is in this dialog's client coordinates, hence the conversion
    // from screen coordinates before it.
    RedrawWindow(&area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CDlg_Monitor::OnTimer(UINT_PTR nIDEvent)
{
    // The list's pointer is null before the list is built and after it is destroyed; such ticks
    // leave the values as they are.
    if (nIDEvent == kRefreshTimer && g_pMainList != nullptr)
        RefreshCounters(g_pMainList->Pool());
    CZUVIDialogEx::OnTimer(nIDEvent);
}

void CDlg_Monitor::OnSize(UINT nType, int cx, int cy)
{
    CZUVIDialogEx::OnSize(nType, cx, cy);
    // m_invalid is the last control DoDataExchange attaches, so its handle shows that the others
    // are attached as well.
    if (m_invalid.GetSafeHwnd() == nullptr)
        return;
    // A pane narrower than the group boxes keeps them clear of its right edge by their left margin.
    const int groupRight = std::min(kGroupRight, cx - kGroupLeft);
    int right = 0;
    int bottom = 0;
    int top = 50;
    for (const auto& row : kRows)
    {
        int labelRight = 0;
        int labelBottom = 0;
        MoveChildControl(m_hWnd, row.label, 10, top, 0, 0, labelRight, labelBottom);
        // For a cx of 200, groupRight is min(250, 198) = 198 and the value's right limit 193; for
        // 400 they are 250 and 245.
        MoveChildControl(m_hWnd, row.value, labelRight + 2, top, groupRight - kValueInset, 0, right, bottom);
        top = bottom + 8;
    }
    int runGroupBottom = 0;
    // Placed after the rows because its lower edge depends on the last row's bottom, which the
    // loop leaves in that variable.
    MoveChildControl(m_hWnd, IDC_MONITOR_RUN_GROUP, kGroupLeft, 20, groupRight, bottom + 20, right, runGroupBottom);
    // The product group's box starts 28 below the run group, so its links begin 30 below that
    // box's top, as the rows do in theirs (50 against 20).
    top = runGroupBottom + 58;
    for (const UINT link : kLinkOrder)
    {
        MoveChildControl(m_hWnd, link, 10, top, 0, 0, right, bottom);
        top = bottom + 8;
    }
    int productGroupBottom = 0;
    MoveChildControl(m_hWnd, IDC_MONITOR_PRODUCT_GROUP, kGroupLeft, runGroupBottom + 28, groupRight, bottom + 20, right,
                     productGroupBottom);
}
