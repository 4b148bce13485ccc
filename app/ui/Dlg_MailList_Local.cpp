#include "app/ui/Dlg_MailList_Local.h"

#include "app/services/TextConversions.h"
#include "app/services/Utilities.h"
#include "app/ui/UiStyles.h"
#include "uilib/controls/dialogs/ZUVIMessageBox.h"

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
// Rows added between two looks at the clock: far below a millisecond's work.
constexpr int kRowsBetweenClockReads = 256;
// Each time the grid takes new rows its scroll bar is repainted: a long fill shows them twice a
// second rather than after every slice.
constexpr auto kShowRowsInterval = std::chrono::milliseconds(500);
constexpr int kRowsPerDrainSlice = 110;
constexpr COLORREF kValidTextColor = RGB(34, 177, 76);
constexpr int kMainListRowHeaderWidth = 80;
// The status images in status-code order: Unchecked, Valid, Invalid, Invalid, Verifying.
constexpr UINT kStatusBitmaps[] = {346, 348, 347, 347, 345};

void SetText(VARIANT& value, const wchar_t* text)
{
    value.vt = VT_BSTR;
    value.bstrVal = ::SysAllocString(text);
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
    UnregisterStyledGrid(&m_grid);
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
    m_grid.EnableVirtualMode(TRUE, &CDlg_MailList_Local::AnswerRowRequest, reinterpret_cast<LPARAM>(this));
    m_grid.SetImageList(&m_statusImages);
    m_grid.InsertColumn(kEmailColumn, L"Email", 200);
    m_grid.InsertColumn(kStatusColumn, L"Status", 100);
    m_grid.InsertColumn(kLogColumn, L"Log", 250);
    m_grid.EnableColumnAutoSize(TRUE);
    m_grid.EnableRowHeader(TRUE, CZUVIGridCtrl::kRowHeaderSelectRow, kMainListRowHeaderWidth);
    RegisterStyledGrid(&m_grid);
    m_grid.ShowWindow(SW_SHOW);
}

// Row data is the row's identity; the Email cell's data is the queued mark, the Status cell's the
// status code, which also picks its image.
BOOL CDlg_MailList_Local::AnswerRowRequest(ZUVI_GRID_DISPINFO* pDispInfo, LPARAM listPointer)
{
    const CAddressRows& rows = reinterpret_cast<const CDlg_MailList_Local*>(listPointer)->m_rows;
    if (pDispInfo->nRow < 0 || pDispInfo->nRow >= rows.Count())
        return FALSE;
    const SAddressRow& row = rows[pDispInfo->nRow];
    switch (pDispInfo->nCol)
    {
    case -1:
        pDispInfo->dwData = static_cast<DWORD>(row.id);
        break;
    case kEmailColumn:
        SetText(pDispInfo->varValue, Utf8ToWideCopy(row.address.data()));
        pDispInfo->dwData = row.queued ? 1 : 0;
        break;
    case kStatusColumn:
        SetText(pDispInfo->varValue, StatusText(row.status));
        pDispInfo->dwData = row.status;
        pDispInfo->iImage = row.status;
        if (row.status == kStatusValid)
            pDispInfo->clrText = kValidTextColor;
        break;
    case kLogColumn:
        if (!row.log.empty())
            SetText(pDispInfo->varValue, row.log.c_str());
        break;
    default:
        break;
    }
    return TRUE;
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
    for (int count = 1; g_AddList.PopFront(entry); ++count)
    {
        AppendRow(entry.address);
        if (count % kRowsBetweenClockReads == 0 && std::chrono::steady_clock::now() >= sliceEnd)
            break;
    }
    if (g_AddList.Size() == 0 || std::chrono::steady_clock::now() - m_rowsShownAt >= kShowRowsInterval)
        ShowAppendedRows();
    UpdatePoolTotal();
    if (GetSafeHwnd() != nullptr)
        SetTimer(kDrainTimer, g_AddList.Size() > 0 ? kNextSliceDelayMs : kDrainIntervalMs, nullptr);
}

void CDlg_MailList_Local::DrainAddListLimited()
{
    STRUCT_MAIL_ADD entry;
    for (int count = 0; count < kRowsPerDrainSlice && g_AddList.PopFront(entry); ++count)
        AppendRow(entry.address);
    ShowAppendedRows();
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
    if (AppendRow(g_EmailTable.Hold(address)))
        ShowAppendedRows();
}

bool CDlg_MailList_Local::AppendRow(std::string_view address)
{
    if (!g_EmailTable.InsertHeld(address, kStatusUnchecked))
        return false;
    m_rows.Append(address);
    return true;
}

// Rows built before are asked for again, so a change to many rows at once shows everywhere.
void CDlg_MailList_Local::ShowRows()
{
    if (m_grid.GetSafeHwnd() != nullptr)
        m_grid.SetVirtualRows(m_rows.Count());
}

void CDlg_MailList_Local::ShowAppendedRows()
{
    if (m_grid.GetSafeHwnd() != nullptr)
        m_grid.AppendVirtualRows(m_rows.Count() - m_grid.GetVisibleRowCount(FALSE));
    m_rowsShownAt = std::chrono::steady_clock::now();
}

void CDlg_MailList_Local::SetQueued(int position, bool queued)
{
    m_rows[position].queued = queued;
    m_grid.UpdateVirtualRow(position);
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

// Only a row the grid has built is redrawn; the others take the result when they are next shown.
void CDlg_MailList_Local::ApplyStatusUpdate(int rowId, const STRUCT_EMAIL_UPDATE_UI& update)
{
    const int position = m_rows.Find(rowId);
    if (position < 0)
        return;
    SAddressRow& row = m_rows[position];
    row.status = static_cast<uint8_t>(update.status);
    if (!update.message.empty())
        row.log = LogText(Utf8ToWideCopy(update.message.c_str()).GetString());
    const CZUVIGridRow* shown = m_grid.UpdateVirtualRow(position);
    const CRect rect = shown != nullptr ? shown->GetRect() : CRect();
    if (!rect.IsRectEmpty())
        m_grid.InvalidateRect(CRect(m_grid.GetRowHeaderRect().left, rect.top, rect.right, rect.bottom), FALSE);
}

void CDlg_MailList_Local::AutoScroll()
{
    if (!m_bAutoScroll || !m_bRunning)
        return;
    const int position = m_rows.Find(m_nCurrentRow);
    if (CZUVIGridRow* row = position >= 0 ? m_grid.GetRow(position) : nullptr)
        m_grid.EnsureVisible(row, FALSE);
}

void CDlg_MailList_Local::EmptyRequestQueue()
{
    CContainerLock queue(g_RequestQueue);
    STRUCT_MAIL_VERIFY request;
    while (g_RequestQueue.PopFront(request))
    {
        const int position = m_rows.Find(request.rowId);
        if (position >= 0)
            SetQueued(position, false);
    }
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
    int index = m_nFeedCursor;
    for (; index < m_rows.Count(); ++index)
    {
        if (g_RequestQueue.Size() > kMaxQueuedRequests)
            break;
        const SAddressRow& row = m_rows[index];
        if (row.queued)
            continue;
        g_RequestQueue.Push({row.id, std::string(row.address)}, true);
        SetQueued(index, true);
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
        for (int index = 0; index < m_rows.Count(); ++index)
        {
            SAddressRow& row = m_rows[index];
            if (row.status == kStatusUnchecked || row.status == kStatusVerifying)
                row.queued = false;
            else if (IsValidStatus(row.status))
                ++valid;
            else if (IsInvalidStatus(row.status))
                ++invalid;
        }
    }
    ShowRows();
    m_pool.SetCounters(valid, invalid);
    m_nFeedCursor = 0;
}

void CDlg_MailList_Local::OnStop()
{
    m_btnVerify.EnableWindow(TRUE);
    m_btnStop.EnableWindow(FALSE);
    m_pool.Stop();
    m_bRunning = false;
    // No result of the run comes after the stop: the last ones are shown now, not at the next
    // tick, which may come after the completion dialog or an export has read the list.
    ApplyStatusUpdates();
}

void CDlg_MailList_Local::OnClear()
{
    if (ZUVIMessageBox(L"Are you sure to clear email list ?", MB_YESNO) == IDYES)
        ClearAll();
}

// The add list goes too: addresses of the old list still on their way must not join the next.
// The rows and the add list go before the email table, whose keys they show.
void CDlg_MailList_Local::ClearAll()
{
    g_DnsIdMap.Clear();
    if (m_grid.GetSafeHwnd() != nullptr)
        m_grid.RemoveAll();
    m_rows.Clear();
    ShowRows();
    g_AddList.Clear();
    g_EmailTable.Clear();
    g_RequestQueue.Clear();
    m_updates.Clear();
    m_nFeedCursor = 0;
}

bool CDlg_MailList_Local::ReplaceList(CFoundAddresses addresses)
{
    if (addresses.Empty())
        return false;
    ClearAll();
    g_EmailTable.Hold(std::move(addresses.Copies()));
    m_rows.Reserve(addresses.Count());
    for (std::string_view address : addresses.Addresses())
        g_AddList.Push({kStatusUnchecked, address}, true);
    DrainAddListLimited();
    return true;
}

// The queue is emptied first, while every row still has its address. The selection named rows by
// position, which the removal changes: it goes with them.
void CDlg_MailList_Local::DeleteUncheckedRows(const std::vector<int>& positions)
{
    CContainerLock table(g_EmailTable);
    EmptyRequestQueue();
    std::vector<int> removed;
    for (int position : positions)
    {
        if (position < 0 || position >= m_rows.Count() || m_rows[position].status != kStatusUnchecked)
            continue;
        g_EmailTable.Erase(m_rows[position].address);
        removed.push_back(position);
    }
    if (!removed.empty())
    {
        m_rows.EraseAt(removed);
        if (m_grid.GetSafeHwnd() != nullptr)
            m_grid.SetCurSel(CZUVIGridItemPos(), 0, FALSE);
        ShowRows();
        m_nFeedCursor = removed.front();
    }
    UpdatePoolTotal();
}
