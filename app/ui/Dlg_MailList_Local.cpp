#include "app/ui/Dlg_MailList_Local.h"

#include "app/services/TextConversions.h"
#include "app/services/Utilities.h"
#include "app/ui/UiStyles.h"
#include "uilib/controls/ZUVIMessageBox.h"

#include <algorithm>
#include <chrono>

CDlg_MailList_Local* g_pMainList = nullptr;

namespace
{
constexpr int kVerifyButtonId = 1006;
constexpr int kStopButtonId = 1008;
constexpr int kThreadsComboId = 1012;
constexpr int kClearButtonId = 1039;
constexpr int kAutoScrollCheckId = 1041;

enum Timer : UINT_PTR
{
    kDrainTimer = 0,
    kUpdateTimer = 1,
    kFeedTimer = 2,
};

enum Column : int
{
    kEmailColumn = 0,
    kStatusColumn = 1,
    kLogColumn = 2,
};

constexpr size_t kMaxQueuedRequests = 100;
constexpr UINT kDrainIntervalMs = 1000;
constexpr UINT kNextSliceDelayMs = 10;
constexpr auto kDrainSlice = std::chrono::milliseconds(50);
constexpr int kRowsPerDrainSlice = 110;
constexpr COLORREF kValidTextColor = RGB(34, 177, 76);
constexpr int kMainListRowHeaderWidth = 80;
// The status images in status-code order: Unchecked, Valid, Invalid, Invalid, Verifying.
constexpr UINT kStatusBitmaps[] = {346, 348, 347, 347, 345};

bool IsQueued(CZUVIGridRow* row)
{
    return row->GetItem(kEmailColumn)->GetData() != 0;
}

void SetQueued(CZUVIGridRow* row, bool queued)
{
    row->GetItem(kEmailColumn)->SetData(queued ? 1 : 0);
}

int RowStatus(CZUVIGridRow* row)
{
    return static_cast<int>(row->GetItem(kStatusColumn)->GetData());
}

std::string RowAddress(CZUVIGridRow* row)
{
    return WideToUtf8String(row->GetItem(kEmailColumn)->GetLabel());
}

int RowId(CZUVIGridRow* row)
{
    return static_cast<int>(row->GetData());
}
}  // namespace

BEGIN_MESSAGE_MAP(CDlg_MailList_Local, CZUVIDialogEx)
ON_WM_SIZE()
ON_BN_CLICKED(kVerifyButtonId, &CDlg_MailList_Local::OnStart)
ON_WM_TIMER()
ON_BN_CLICKED(kStopButtonId, &CDlg_MailList_Local::OnStop)
ON_BN_CLICKED(kClearButtonId, &CDlg_MailList_Local::OnClear)
END_MESSAGE_MAP()

CDlg_MailList_Local::CDlg_MailList_Local(CEngineServices& engine, CWnd* pParent)
    : CZUVIDialogEx(IDD, pParent), m_pool(engine)
{
    g_pMainList = this;
}

CDlg_MailList_Local::~CDlg_MailList_Local()
{
    m_pool.Stop();
    if (g_pMainList == this)
        g_pMainList = nullptr;
}

void CDlg_MailList_Local::DoDataExchange(CDataExchange* pDX)
{
    CZUVIDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, kVerifyButtonId, m_btnVerify);
    DDX_Control(pDX, kStopButtonId, m_btnStop);
    DDX_Control(pDX, kClearButtonId, m_btnClear);
    DDX_Control(pDX, kAutoScrollCheckId, m_chkAutoScroll);
    DDX_Control(pDX, kThreadsComboId, m_cmbThreads);
    DDX_Check(pDX, kAutoScrollCheckId, m_bAutoScroll);
}

BOOL CDlg_MailList_Local::OnInitDialog()
{
    CZUVIDialogEx::OnInitDialog();
    SetupButtons();
    SetupGridColumns();
    SetTimer(kDrainTimer, kDrainIntervalMs, nullptr);
    SetTimer(kUpdateTimer, 1000, nullptr);
    SetTimer(kFeedTimer, 3000, nullptr);
    PostMessage(WM_SIZE);
    return TRUE;
}

void CDlg_MailList_Local::SetupButtons()
{
    m_btnVerify.SetTooltip(L"Click here to verify email list !");
    m_btnVerify.SetImage(342);
    m_btnVerify.SizeToContent();
    m_btnVerify.EnableWindow(TRUE);
    m_btnStop.SetTooltip(L"Click here to stop verification !");
    m_btnStop.SetImage(343);
    m_btnStop.SizeToContent();
    m_btnStop.EnableWindow(FALSE);
    m_btnClear.SetTooltip(L"Click here to clear email list !");
    m_btnClear.SetImage(344);
    m_btnClear.SizeToContent();
    m_chkAutoScroll.SizeToContent();
    for (const wchar_t* threads : {L"20 threads", L"50 threads", L"100 threads", L"200 threads"})
        m_cmbThreads.AddString(threads);
    m_cmbThreads.SetCurSel(1);
}

void CDlg_MailList_Local::SetupGridColumns()
{
    if (!m_statusImages.Create(16, 15, ILC_COLOR24 | ILC_MASK, 0, 1))
        return;
    for (UINT bitmapId : kStatusBitmaps)
    {
        CBitmap bitmap;
        if (bitmap.LoadBitmap(bitmapId))
            m_statusImages.Add(&bitmap, RGB(255, 255, 255));
    }
    if (!m_grid.Create(WS_CHILD, CRect(), this, kGridId))
        return;
    m_grid.SetImageList(&m_statusImages);
    m_grid.InsertColumn(kEmailColumn, L"Email", 200);
    m_grid.InsertColumn(kStatusColumn, L"Status", 100);
    m_grid.InsertColumn(kLogColumn, L"Log", 250);
    m_grid.EnableColumnAutoSize(TRUE);
    m_grid.EnableRowHeader(TRUE, CZUVIGridCtrl::kRowHeaderSelectRow, kMainListRowHeaderWidth);
    RegisterStyledGrid(&m_grid);
    m_grid.ShowWindow(SW_SHOW);
}

void CDlg_MailList_Local::OnSize(UINT nType, int cx, int cy)
{
    CZUVIDialogEx::OnSize(nType, cx, cy);
    if (m_chkAutoScroll.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(client);
    int right = 0;
    int bottom = 0;
    MoveChildControl(GetSafeHwnd(), kAutoScrollCheckId, 1, 2, 0, 0, right, bottom);
    MoveChildControl(GetSafeHwnd(), kGridId, 1, bottom + 2, client.right, client.bottom, right, bottom);
}

void CDlg_MailList_Local::OnTimer(UINT_PTR nIDEvent)
{
    switch (nIDEvent)
    {
    case kDrainTimer:
        DrainAddList();
        break;
    case kUpdateTimer:
        ApplyStatusUpdates();
        break;
    case kFeedTimer:
        FeedRequestQueue();
        break;
    default:
        break;
    }
    CZUVIDialogEx::OnTimer(nIDEvent);
}

// A large import goes in slices of a bounded time, each tick soon followed by the next, so that
// the window keeps answering while the rows arrive.
void CDlg_MailList_Local::DrainAddList()
{
    const auto sliceEnd = std::chrono::steady_clock::now() + kDrainSlice;
    STRUCT_MAIL_ADD entry;
    while (std::chrono::steady_clock::now() < sliceEnd && g_AddList.PopFront(entry))
        AddAddressRow(std::move(entry.address));
    UpdatePoolTotal();
    if (GetSafeHwnd() != nullptr)
        SetTimer(kDrainTimer, g_AddList.Size() > 0 ? kNextSliceDelayMs : kDrainIntervalMs, nullptr);
}

void CDlg_MailList_Local::DrainAddListLimited()
{
    STRUCT_MAIL_ADD entry;
    for (int count = 0; count < kRowsPerDrainSlice && g_AddList.PopFront(entry); ++count)
        AddAddressRow(std::move(entry.address));
    UpdatePoolTotal();
}

// Addresses still waiting in the add list count too: a run whose first rows are done must not
// be declared finished while the rest are on their way into the grid.
void CDlg_MailList_Local::UpdatePoolTotal()
{
    CContainerLock table(g_EmailTable);
    m_pool.SetTotal(static_cast<int>(g_EmailTable.Size() + g_AddList.Size()));
}

void CDlg_MailList_Local::AddAddressRow(std::string address)
{
    TrimRightSpaces(address);
    TrimLeftSpaces(address);
    LowerCaseAscii(address);
    if (!g_EmailTable.Insert(address, {kStatusUnchecked, address}))
        return;
    CZUVIGridRow* row = m_grid.CreateRow(m_grid.GetColumnCount());
    const int rowId = m_nextRowId++;
    row->SetData(static_cast<DWORD_PTR>(rowId));
    row->GetItem(kEmailColumn)->SetValue(COleVariant(Utf8ToWideCopy(address.c_str())), FALSE);
    row->GetItem(kEmailColumn)->SetData(0);
    CZUVIGridItem* status = row->GetItem(kStatusColumn);
    status->SetValue(COleVariant(StatusText(kStatusUnchecked)), FALSE);
    status->SetData(kStatusUnchecked);
    status->SetReadOnly(TRUE);
    status->SetImage(kStatusUnchecked, TRUE);
    row->GetItem(kEmailColumn)->SetReadOnly(TRUE);
    row->GetItem(kLogColumn)->SetReadOnly(TRUE);
    m_grid.AddRow(row, TRUE);
}

// Identities grow down the grid: rows are only appended or removed, and the grid never reorders
// them, so a binary search finds a row without an index of its own per address.
CZUVIGridRow* CDlg_MailList_Local::FindRow(int rowId) const
{
    int low = 0;
    int high = m_grid.GetRowCount();
    while (low < high)
    {
        const int middle = low + (high - low) / 2;
        if (RowId(m_grid.GetRow(middle)) < rowId)
            low = middle + 1;
        else
            high = middle;
    }
    CZUVIGridRow* row = low < m_grid.GetRowCount() ? m_grid.GetRow(low) : nullptr;
    return row != nullptr && RowId(row) == rowId ? row : nullptr;
}

void CDlg_MailList_Local::ApplyStatusUpdates()
{
    int rowId = -1;
    STRUCT_EMAIL_UPDATE_UI update;
    while (m_updates.PopFirst(rowId, update))
        ApplyStatusUpdate(rowId, update);
    // One paint for all the rows touched.
    m_grid.UpdateWindow();
    AutoScroll();
}

void CDlg_MailList_Local::ApplyStatusUpdate(int rowId, const STRUCT_EMAIL_UPDATE_UI& update)
{
    CZUVIGridRow* row = FindRow(rowId);
    if (row == nullptr)
        return;
    CZUVIGridItem* status = row->GetItem(kStatusColumn);
    status->SetValue(COleVariant(StatusText(update.status)), FALSE);
    status->SetData(static_cast<DWORD_PTR>(update.status));
    status->SetImage(update.status, FALSE);
    if (update.status == kStatusValid)
        status->SetTextColor(kValidTextColor, FALSE);
    if (!update.message.empty())
        row->GetItem(kLogColumn)->SetValue(COleVariant(Utf8ToWideCopy(update.message.c_str())), FALSE);
    const CRect rect = row->GetRect();
    if (!rect.IsRectEmpty())
        m_grid.InvalidateRect(CRect(m_grid.GetRowHeaderRect().left, rect.top, rect.right, rect.bottom), FALSE);
}

void CDlg_MailList_Local::AutoScroll()
{
    if (!m_bAutoScroll || !m_bRunning)
        return;
    if (CZUVIGridRow* row = FindRow(m_nCurrentRow))
        m_grid.EnsureVisible(row, FALSE);
}

void CDlg_MailList_Local::EmptyRequestQueue()
{
    CContainerLock queue(g_RequestQueue);
    STRUCT_MAIL_VERIFY request;
    while (g_RequestQueue.PopFront(request))
        if (CZUVIGridRow* row = FindRow(request.rowId))
            SetQueued(row, false);
}

void CDlg_MailList_Local::FeedRequestQueue()
{
    if (!m_bRunning)
    {
        EmptyRequestQueue();
        m_nFeedCursor = 0;
        return;
    }
    if (g_RequestQueue.Size() > kMaxQueuedRequests)
        return;
    CContainerLock table(g_EmailTable);
    const int rowCount = m_grid.GetRowCount();
    int index = m_nFeedCursor;
    for (; index < rowCount; ++index)
    {
        if (g_RequestQueue.Size() > kMaxQueuedRequests)
            break;
        CZUVIGridRow* row = m_grid.GetRow(index);
        if (IsQueued(row))
            continue;
        g_RequestQueue.Push({RowId(row), RowAddress(row)}, true);
        SetQueued(row, true);
    }
    m_nFeedCursor = index;
}

bool CDlg_MailList_Local::StartRun()
{
    UpdateData(TRUE);
    if (g_EmailTable.Size() == 0)
    {
        ZUVIMessageBox(L"Please import email list at first!", MB_OK);
        return false;
    }
    m_btnVerify.EnableWindow(FALSE);
    m_btnStop.EnableWindow(TRUE);
    RecountForResume();
    m_bRunning = true;
    FeedRequestQueue();
    m_pool.Arm(&m_updates, &m_nCurrentRow);
    UpdatePoolTotal();
    return true;
}

// Every start recounts from the grid, so that a run stopped before its first result still has
// its unverified rows queued again.
void CDlg_MailList_Local::RecountForResume()
{
    EmptyRequestQueue();
    int valid = 0;
    int invalid = 0;
    {
        CContainerLock table(g_EmailTable);
        for (int index = 0; index < m_grid.GetRowCount(); ++index)
        {
            CZUVIGridRow* row = m_grid.GetRow(index);
            const int status = RowStatus(row);
            if (status == kStatusUnchecked || status == kStatusVerifying)
                SetQueued(row, false);
            else if (IsValidStatus(status))
                ++valid;
            else if (IsInvalidStatus(status))
                ++invalid;
        }
    }
    m_pool.SetCounters(valid, invalid);
    m_nFeedCursor = 0;
}

void CDlg_MailList_Local::OnStop()
{
    m_btnVerify.EnableWindow(TRUE);
    m_btnStop.EnableWindow(FALSE);
    m_pool.Stop();
    m_bRunning = false;
}

void CDlg_MailList_Local::OnClear()
{
    if (ZUVIMessageBox(L"Are you sure to clear email list ?", MB_YESNO) == IDYES)
        ClearAll();
}

// The add list goes too: addresses of the old list still on their way must not join the next.
void CDlg_MailList_Local::ClearAll()
{
    g_DnsIdMap.Clear();
    g_EmailTable.Clear();
    g_AddList.Clear();
    g_RequestQueue.Clear();
    m_updates.Clear();
    if (m_grid.GetSafeHwnd() != nullptr)
        m_grid.RemoveAll();
    m_nFeedCursor = 0;
}

bool CDlg_MailList_Local::ReplaceList(std::vector<std::string> addresses)
{
    if (addresses.empty())
        return false;
    ClearAll();
    for (std::string& address : addresses)
        g_AddList.Push({kStatusUnchecked, std::move(address)}, true);
    DrainAddListLimited();
    return true;
}

void CDlg_MailList_Local::DeleteUncheckedRows(const std::vector<int>& positions)
{
    CContainerLock table(g_EmailTable);
    std::vector<int> removed;
    for (auto it = positions.rbegin(); it != positions.rend(); ++it)
    {
        CZUVIGridRow* row = m_grid.GetRow(*it);
        if (row == nullptr || RowStatus(row) != kStatusUnchecked)
            continue;
        g_EmailTable.Erase(RowAddress(row));
        removed.push_back(*it);
    }
    EmptyRequestQueue();
    if (!removed.empty())
    {
        m_grid.RemoveRowList(removed, {});
        m_grid.AdjustLayout();
        m_nFeedCursor = removed.back();
    }
    UpdatePoolTotal();
}
