// Appointments through the real clipboard: what a copy puts there (the planner's archive and the
// descriptions as text, nothing announced without data), where a paste lands them in day and month
// kinds with the host refusing one, and damaged or overlong records refused whole.

#include "tests/uilib/planner/PlannerCtrlTestSupport.h"

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace clipboard_test
{
using namespace plannerctrltest;

// The clipboard's bytes under a format, empty when it holds none.
std::vector<BYTE> ClipboardBytes(UINT nFormat)
{
    std::vector<BYTE> bytes;
    if (!::OpenClipboard(nullptr))
        return bytes;
    HGLOBAL hData = ::GetClipboardData(nFormat);
    if (const auto* pData = hData != nullptr ? static_cast<const BYTE*>(::GlobalLock(hData)) : nullptr)
    {
        bytes.assign(pData, pData + ::GlobalSize(hData));
        ::GlobalUnlock(hData);
    }
    ::CloseClipboard();
    return bytes;
}

CString ClipboardText()
{
    const std::vector<BYTE> bytes = ClipboardBytes(CF_UNICODETEXT);
    return bytes.empty() ? CString() : CString(reinterpret_cast<const wchar_t*>(bytes.data()));
}

void PutPlannerBytes(const std::vector<BYTE>& bytes)
{
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    HGLOBAL hData = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::memcpy(::GlobalLock(hData), bytes.data(), bytes.size());
    ::GlobalUnlock(hData);
    ::SetClipboardData(CZUVIPlannerManagerCtrl::GetClipboardFormat(), hData);
    ::CloseClipboard();
}

// Holds the clipboard open from a thread of its own, as another program would, until destroyed.
class CClipboardHolder
{
public:
    CClipboardHolder()
        : m_thread(
              [this]
              {
                  m_bOpen = ::OpenClipboard(nullptr) != FALSE;
                  m_bReady = true;
                  while (!m_bRelease)
                      ::Sleep(10);
                  if (m_bOpen)
                      ::CloseClipboard();
              })
    {
        while (!m_bReady)
            ::Sleep(10);
    }
    ~CClipboardHolder()
    {
        m_bRelease = true;
        m_thread.join();
    }
    bool IsOpen() const { return m_bOpen; }

private:
    std::atomic<bool> m_bReady{false};
    std::atomic<bool> m_bRelease{false};
    std::atomic<bool> m_bOpen{false};
    std::thread m_thread;
};

// The text of a message box this thread shows, answered with OK by a thread timer.
struct XSeenBox
{
    bool bSeen = false;
    CString strText;
};
XSeenBox g_seenBox;

BOOL CALLBACK ReadBoxText(HWND hwnd, LPARAM)
{
    wchar_t szText[256] = {};
    ::GetWindowTextW(hwnd, szText, int(std::size(szText)));
    g_seenBox.strText += szText;
    return TRUE;
}

BOOL CALLBACK AnswerMessageBox(HWND hwnd, LPARAM)
{
    wchar_t szClass[16] = {};
    ::GetClassNameW(hwnd, szClass, 16);
    if (::lstrcmpW(szClass, L"#32770") != 0 || !::IsWindowVisible(hwnd))
        return TRUE;
    g_seenBox.bSeen = true;
    ::EnumChildWindows(hwnd, ReadBoxText, 0);
    ::PostMessageW(hwnd, WM_COMMAND, IDOK, 0);
    return FALSE;
}

void CALLBACK LookForMessageBox(HWND, UINT, UINT_PTR, DWORD)
{
    if (!g_seenBox.bSeen)
        ::EnumThreadWindows(::GetCurrentThreadId(), AnswerMessageBox, 0);
}

// An appointment its owner does not let be copied.
class CPinnedAppointment : public CZUVIAppointment
{
public:
    BOOL CanBeCopied() const override { return FALSE; }
};

class ClipboardTest : public PlannerWindowTest
{
protected:
    // The stored appointments of a day, by start.
    std::vector<std::pair<COleDateTime, COleDateTime>> Day(int nDay) const
    {
        CZUVIAppointmentArray apps;
        planner->GetStorage()->Query(apps, Date(2024, 4, nDay), Date(2024, 4, nDay));
        std::vector<std::pair<COleDateTime, COleDateTime>> times;
        for (INT_PTR i = 0; i < apps.GetSize(); ++i)
            times.emplace_back(apps[i]->GetStart(), apps[i]->GetFinish());
        return times;
    }

    void CopyMondayPair()
    {
        CZUVIAppointment* pFirst = Add(1, 10, 20, 11, 0, L"Review");
        CZUVIAppointment* pSecond = Add(1, 14, 0, 15, 0, L"");
        CZUVIAppointment* pThird = Add(2, 8, 0, 8, 30, L"Call");
        ASSERT_TRUE(pFirst && pSecond && pThird);
        planner->SelectAppointment(pFirst, TRUE, FALSE);
        planner->SelectAppointment(pSecond, TRUE, FALSE);
        planner->SelectAppointment(pThird, TRUE, FALSE);
        ASSERT_TRUE(planner->Copy(FALSE));
    }
};

TEST_F(ClipboardTest, CopyWritesTheArchiveAndTheDescriptionsOnly)
{
    CopyMondayPair();
    EXPECT_EQ(CString(L"Review\r\nCall"), ClipboardText());
    EXPECT_FALSE(::IsClipboardFormatAvailable(CF_OWNERDISPLAY));
    std::vector<BYTE> bytes = ClipboardBytes(CZUVIPlannerManagerCtrl::GetClipboardFormat());
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CZUVIAppointmentArray read;
    ASSERT_TRUE(CZUVIPlannerManagerCtrl::ReadAppointments(&file, read, ZUVI_PLANNER_TYPE_DAY, COleDateTime(0.0), 0));
    ASSERT_EQ(3, read.GetSize());
    EXPECT_EQ(Date(2024, 4, 1, 10, 20), read[0]->GetStart());
    for (INT_PTR i = 0; i < read.GetSize(); ++i)
        delete read[i];
    EXPECT_TRUE(planner->CanPaste());
    planner->SetReadOnly(TRUE);
    EXPECT_FALSE(planner->CanPaste());
}

// The earliest copy starts at the target (day kinds: plus its minutes below the time row; week and
// month: at its own time of day), the others keep their distance to it; a copy the host refuses
// is left out.
TEST_F(ClipboardTest, PasteLandsTheEarliestOnTheTargetAndKeepsTheDistances)
{
    CopyMondayPair();
    planner->SetTimeDelta(ZUVI_PLANNER_TIME_DELTA_15, FALSE);
    ASSERT_TRUE(planner->Paste(Date(2024, 4, 3, 9, 0), FALSE));
    using Span = std::pair<COleDateTime, COleDateTime>;
    EXPECT_EQ((std::vector<Span>{{Date(2024, 4, 3, 9, 5), Date(2024, 4, 3, 9, 45)},
                                 {Date(2024, 4, 3, 12, 45), Date(2024, 4, 3, 13, 45)}}),
              Day(3));
    EXPECT_EQ((std::vector<Span>{{Date(2024, 4, 4, 6, 45), Date(2024, 4, 4, 7, 15)}}), Day(4));
    EXPECT_EQ(0u, planner->GetSelectedAppointmentsCount());

    planner->SetType(ZUVI_PLANNER_TYPE_MONTH, FALSE);
    host.received.clear();
    host.onMessage = [this](const Notification& n)
    {
        if (n.nMessage == ZUVI_PLANNER_ADD_APPOINTMENT)
            host.answers[ZUVI_PLANNER_ADD_APPOINTMENT] = -1;
    };
    ASSERT_TRUE(planner->Paste(Date(2024, 4, 11), FALSE));
    EXPECT_EQ((std::vector<Span>{{Date(2024, 4, 11, 10, 20), Date(2024, 4, 11, 11, 0)}}), Day(11));
    EXPECT_EQ(3u, host.Count(ZUVI_PLANNER_ADD_APPOINTMENT));
    EXPECT_TRUE(Day(12).empty());
}

// The planner's bytes of the appointments, as a copy would put them on the clipboard.
std::vector<BYTE> PlannerBytes(const std::vector<CZUVIAppointment*>& apps)
{
    CZUVIAppointmentArray written;
    for (CZUVIAppointment* pApp : apps)
        written.Add(pApp);
    CMemFile file;
    EXPECT_TRUE(CZUVIPlannerManagerCtrl::WriteAppointments(&file, written));
    std::vector<BYTE> bytes(size_t(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

// Every shortened copy of a valid record, a count larger than the records that follow and a paste
// that would carry an appointment past the calendar's end are refused: nothing is added, the paste
// answers FALSE and says so in the box a failed read gives, only when the caller asks for one.
TEST_F(ClipboardTest, ADamagedRecordIsRefusedWhole)
{
    CopyMondayPair();
    const std::vector<BYTE> bytes = ClipboardBytes(CZUVIPlannerManagerCtrl::GetClipboardFormat());
    ASSERT_GT(bytes.size(), 8u);
    std::vector<std::vector<BYTE>> damaged = {{bytes.begin(), bytes.begin() + bytes.size() / 2},
                                              {bytes.begin(), bytes.begin() + 3}};
    std::vector<BYTE> overlong = bytes;
    overlong[0] = 0x40;  // the count's low byte: 64 records announced, three follow
    damaged.push_back(overlong);
    const auto pEarly = plannertest::MakeAppointment(Date(2024, 4, 1, 8, 0), Date(2024, 4, 1, 9, 0), L"early");
    const auto pLate = plannertest::MakeAppointment(Date(9999, 12, 30, 8, 0), Date(9999, 12, 30, 9, 0), L"late");
    damaged.push_back(PlannerBytes({pEarly.get(), pLate.get()}));
    const UINT_PTR nTimer = ::SetTimer(nullptr, 0, 50, LookForMessageBox);
    for (const std::vector<BYTE>& record : damaged)
    {
        SCOPED_TRACE(testing::Message() << record.size() << " bytes");
        PutPlannerBytes(record);
        for (const BOOL bShowError : {FALSE, TRUE})
        {
            g_seenBox = XSeenBox{};
            EXPECT_FALSE(planner->Paste(Date(2024, 4, 10, 9, 0), bShowError));
            editstest::PumpFor(bShowError ? 0 : 200);
            EXPECT_EQ(bool(bShowError), g_seenBox.bSeen);
            if (bShowError)
            {
                EXPECT_NE(-1, g_seenBox.strText.Find(L"internal error")) << plannertest::Narrow(g_seenBox.strText);
            }
            EXPECT_TRUE(Day(10).empty());
            EXPECT_TRUE(Day(11).empty());
        }
    }
    ::KillTimer(nullptr, nTimer);
}

// A copy that cannot open the clipboard fails without an exception: it says so in a box only
// when the caller asks for one.
TEST_F(ClipboardTest, ACopyTheClipboardRefusesReportsOnlyWhenAsked)
{
    CZUVIAppointment* pApp = Add(1, 10, 0, 11, 0, L"Review");
    ASSERT_NE(nullptr, pApp);
    planner->SelectAppointment(pApp, TRUE, FALSE);
    const CClipboardHolder holder;
    ASSERT_TRUE(holder.IsOpen());
    g_seenBox = XSeenBox{};
    const UINT_PTR nTimer = ::SetTimer(nullptr, 0, 50, LookForMessageBox);
    EXPECT_FALSE(planner->Copy(FALSE));
    editstest::PumpFor(200);
    EXPECT_FALSE(g_seenBox.bSeen);
    EXPECT_FALSE(planner->Copy(TRUE));
    ::KillTimer(nullptr, nTimer);
    EXPECT_TRUE(g_seenBox.bSeen);
    EXPECT_NE(-1, g_seenBox.strText.Find(L"internal error")) << plannertest::Narrow(g_seenBox.strText);
}

// Nothing copiable is a refusal: Copy and Cut give FALSE without a box and leave everything as it was.
TEST_F(ClipboardTest, ASelectionThatMayNotBeCopiedIsRefusedSilently)
{
    auto pPinned = std::make_unique<CPinnedAppointment>();
    pPinned->SetInterval(Date(2024, 4, 1, 10, 0), Date(2024, 4, 1, 11, 0));
    CZUVIAppointment* pApp = pPinned.get();
    ASSERT_TRUE(planner->AddAppointment(pPinned.release()));
    planner->SelectAppointment(pApp, TRUE, FALSE);
    ASSERT_TRUE(planner->CanCut());
    const std::vector<BYTE> before = {1, 2, 3};
    PutPlannerBytes(before);
    const UINT_PTR nTimer = ::SetTimer(nullptr, 0, 50, LookForMessageBox);
    for (const bool cut : {false, true})
    {
        g_seenBox = XSeenBox{};
        EXPECT_FALSE(cut ? planner->Cut(TRUE) : planner->Copy(TRUE));
        editstest::PumpFor(200);
        EXPECT_FALSE(g_seenBox.bSeen) << (cut ? "cut: " : "copy: ") << plannertest::Narrow(g_seenBox.strText);
    }
    ::KillTimer(nullptr, nTimer);
    EXPECT_EQ(1u, Day(1).size()) << "the cut removed nothing";
    EXPECT_EQ(before, ClipboardBytes(CZUVIPlannerManagerCtrl::GetClipboardFormat()));
}
}  // namespace clipboard_test
