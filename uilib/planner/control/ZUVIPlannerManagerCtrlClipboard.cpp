// Appointments as data: copy, cut and paste through the clipboard in the planner's own format, an
// archive of appointments, with their descriptions as plain text beside it for other programs.
// What the clipboard holds comes from outside: it is read through the checked readers of the
// planner's objects, and a damaged record refuses the whole paste.

#include "uilib/core/globals/ZUVILibraryNames.h"
#include "uilib/planner/model/ZUVIPlannerArchive.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"
#include "uilib/planner/views/ZUVIPlannerViewDay.h"

#include "resources/uilib/uilib_res.h"

#include <cstring>
#include <memory>
#include <vector>

namespace
{
constexpr UINT kFileGrowBytes = 4096;

// The clipboard, open for the scope.
class CClipboardScope
{
public:
    explicit CClipboardScope(HWND hOwner) : m_bOpen(::OpenClipboard(hOwner) != FALSE) {}
    ~CClipboardScope()
    {
        if (m_bOpen)
            ::CloseClipboard();
    }
    CClipboardScope(const CClipboardScope&) = delete;
    CClipboardScope& operator=(const CClipboardScope&) = delete;

    bool IsOpen() const { return m_bOpen; }

private:
    bool m_bOpen;
};

HWND ClipboardOwner(const CWnd& planner)
{
    CWnd* pMain = AfxGetMainWnd();
    return pMain != nullptr && pMain->GetSafeHwnd() != nullptr ? pMain->GetSafeHwnd() : planner.GetSafeHwnd();
}

// Hands a global block to the clipboard, which owns it from then on; frees it when refused.
BOOL PutOnClipboard(UINT nFormat, HGLOBAL hData)
{
    if (hData == nullptr)
        return FALSE;
    if (::SetClipboardData(nFormat, hData) != nullptr)
        return TRUE;
    ::GlobalFree(hData);
    return FALSE;
}

HGLOBAL GlobalCopy(const void* pData, SIZE_T nSize)
{
    HGLOBAL hData = ::GlobalAlloc(GMEM_MOVEABLE, nSize);
    void* pTarget = hData != nullptr ? ::GlobalLock(hData) : nullptr;
    if (pTarget == nullptr)
    {
        if (hData != nullptr)
            ::GlobalFree(hData);
        return nullptr;
    }
    std::memcpy(pTarget, pData, nSize);
    ::GlobalUnlock(hData);
    return hData;
}

// The bytes of a clipboard block, copied so that the clipboard can close before they are read.
std::vector<BYTE> ClipboardBytes(UINT nFormat)
{
    std::vector<BYTE> bytes;
    HGLOBAL hData = ::GetClipboardData(nFormat);
    const BYTE* pData = hData != nullptr ? static_cast<const BYTE*>(::GlobalLock(hData)) : nullptr;
    if (pData == nullptr)
        return bytes;
    bytes.assign(pData, pData + ::GlobalSize(hData));
    ::GlobalUnlock(hData);
    return bytes;
}

void CollectCopiable(const CList<CZUVIAppointment*, CZUVIAppointment*>& list, CZUVIAppointmentArray& apps)
{
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
    {
        CZUVIAppointment* pApp = list.GetNext(pos);
        if (pApp != nullptr && pApp->CanBeCopied())
            apps.Add(pApp);
    }
}

// The descriptions that are not empty, one a line.
CString DescriptionsText(const CZUVIAppointmentArray& apps)
{
    CString strText;
    for (INT_PTR i = 0; i < apps.GetSize(); ++i)
    {
        const CString strDescription = apps[i]->GetDescription();
        if (strDescription.IsEmpty())
            continue;
        if (!strText.IsEmpty())
            strText += L"\r\n";
        strText += strDescription;
    }
    return strText;
}

bool AllInCalendar(const CZUVIAppointmentArray& apps)
{
    for (INT_PTR i = 0; i < apps.GetSize(); ++i)
        if (!planner_dates::IsCalendarDate(apps[i]->GetStart()) || !planner_dates::IsCalendarDate(apps[i]->GetFinish()))
            return false;
    return true;
}

void DeleteAll(CZUVIAppointmentArray& apps)
{
    for (INT_PTR i = 0; i < apps.GetSize(); ++i)
        delete apps[i];
    apps.RemoveAll();
}

// Where the earliest appointment lands: day kinds keep its hour and its minutes down to a time
// row, week and month kinds only its date.
COleDateTime ShiftOrigin(const COleDateTime& earliest, int nType, int nTimeDelta)
{
    if (nType == ZUVI_PLANNER_TYPE_WEEK || nType == ZUVI_PLANNER_TYPE_MONTH)
        return planner_dates::CutToDay(earliest);
    const int nMinute = nTimeDelta != 0 ? earliest.GetMinute() / nTimeDelta * nTimeDelta : 0;
    return COleDateTime(earliest.GetYear(), earliest.GetMonth(), earliest.GetDay(), earliest.GetHour(), nMinute, 0);
}
}  // namespace

CLIPFORMAT CZUVIPlannerManagerCtrl::s_cfPlanner = 0;

CLIPFORMAT CZUVIPlannerManagerCtrl::GetClipboardFormat()
{
    return s_cfPlanner;
}

const CString& CZUVIPlannerManagerCtrl::GetClipboardFormatName()
{
    return ZUVIPlannerClipboardFormat;
}

void CZUVIPlannerManagerCtrl::RegisterClipboardFormat()
{
    if (s_cfPlanner == 0)
        s_cfPlanner = CLIPFORMAT(::RegisterClipboardFormatW(ZUVIPlannerClipboardFormat));
}

BOOL CZUVIPlannerManagerCtrl::HasInPlaceEdit() const
{
    return GetSafeHwnd() != nullptr && GetDlgItem(kInPlaceEditId) != nullptr;
}

BOOL CZUVIPlannerManagerCtrl::CanCopy() const
{
    return HasInPlaceEdit() || (s_cfPlanner != 0 && !m_lsSelectedApps.IsEmpty());
}

BOOL CZUVIPlannerManagerCtrl::CanCut() const
{
    return CanCopy() && !m_bReadOnly;
}

BOOL CZUVIPlannerManagerCtrl::CanPaste() const
{
    if (m_bReadOnly)
        return FALSE;
    if (HasInPlaceEdit())
        return ::IsClipboardFormatAvailable(CF_TEXT);
    return s_cfPlanner != 0 && ::IsClipboardFormatAvailable(s_cfPlanner);
}

BOOL CZUVIPlannerManagerCtrl::Copy(BOOL bShowError)
{
    if (HasInPlaceEdit())
    {
        GetDlgItem(kInPlaceEditId)->SendMessage(WM_COPY);
        return FALSE;
    }
    if (!CanCopy())
        return FALSE;
    // A selection of which nothing may be copied is refused, which is no failure to report.
    CZUVIAppointmentArray copiable;
    CollectCopiable(m_lsSelectedApps.GetList(), copiable);
    if (copiable.IsEmpty())
        return FALSE;
    BOOL bCopied = FALSE;
    try
    {
        bCopied = CopySelection();
    }
    catch (CException* pEx)
    {
        pEx->Delete();
    }
    // a clipboard that another program holds fails as surely as an exception does
    if (!bCopied && bShowError)
        AfxMessageBox(IDS_ZUVI_INTERNAL_ERROR, MB_OK | MB_ICONSTOP);
    return bCopied;
}

// The data is made before the clipboard opens: nothing is emptied when there is nothing to copy,
// and an exception cannot leave the clipboard open. Only formats with data are announced.
BOOL CZUVIPlannerManagerCtrl::CopySelection()
{
    CMemFile file(kFileGrowBytes);
    if (!SerializeSelectedAppointments(&file))
        return FALSE;
    // A block of exactly the archive's length: nothing of the process's memory beyond it leaves.
    std::vector<BYTE> bytes(size_t(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    HGLOBAL hPlanner = GlobalCopy(bytes.data(), bytes.size());
    if (hPlanner == nullptr)
        return FALSE;
    CZUVIAppointmentArray copied;
    CollectCopiable(m_lsSelectedApps.GetList(), copied);
    const CString strText = DescriptionsText(copied);
    const CClipboardScope clipboard(ClipboardOwner(*this));
    if (!clipboard.IsOpen() || !::EmptyClipboard())
    {
        ::GlobalFree(hPlanner);
        return FALSE;
    }
    if (!PutOnClipboard(s_cfPlanner, hPlanner))
        return FALSE;
    if (!strText.IsEmpty())
        PutOnClipboard(CF_UNICODETEXT,
                       GlobalCopy(static_cast<LPCWSTR>(strText), SIZE_T(strText.GetLength() + 1) * sizeof(wchar_t)));
    return TRUE;
}

BOOL CZUVIPlannerManagerCtrl::Cut(BOOL bShowError)
{
    if (HasInPlaceEdit())
    {
        GetDlgItem(kInPlaceEditId)->SendMessage(WM_CUT);
        return FALSE;
    }
    if (!CanCut() || !ChangeOperation(ZUVI_PLANNER_CHANGE_OPERATION_CUT))
        return FALSE;
    const BOOL bResult = Copy(bShowError);
    if (bResult)
        RemoveSelectedAppointments(TRUE, TRUE);
    ChangeOperation(ZUVI_PLANNER_CHANGE_OPERATION_NONE, bResult);
    return bResult;
}

BOOL CZUVIPlannerManagerCtrl::Paste(const COleDateTime& dtTo, BOOL bShowError)
{
    if (HasInPlaceEdit())
    {
        GetDlgItem(kInPlaceEditId)->SendMessage(WM_PASTE);
        return FALSE;
    }
    if (!CanPaste() || !ChangeOperation(ZUVI_PLANNER_CHANGE_OPERATION_PASTE))
        return FALSE;
    BOOL bResult = FALSE;
    // Planner data that does not read (damaged, too many records, dates outside the calendar) is
    // told as an exception on the way is.
    BOOL bFailed = FALSE;
    try
    {
        std::vector<BYTE> bytes;
        {
            // Closed before the appointments are added: the host's handlers may use the clipboard.
            const CClipboardScope clipboard(ClipboardOwner(*this));
            if (clipboard.IsOpen())
                bytes = ClipboardBytes(s_cfPlanner);
        }
        if (!bytes.empty())
        {
            CMemFile file(bytes.data(), UINT(bytes.size()));
            const COleDateTime target = planner_dates::IsZeroDate(dtTo) && m_pCurrentView != nullptr
                                            ? m_pCurrentView->GetSelectionStart()
                                            : dtTo;
            bResult = PasteAppointments(&file, target);
            bFailed = !bResult;
            if (bResult)
                UpdateCalendarsState(nullptr);
        }
    }
    catch (CException* pEx)
    {
        pEx->Delete();
        bResult = FALSE;
        bFailed = TRUE;
    }
    if (bFailed && bShowError)
        AfxMessageBox(IDS_ZUVI_INTERNAL_ERROR, MB_OK | MB_ICONSTOP);
    ChangeOperation(ZUVI_PLANNER_CHANGE_OPERATION_NONE, bResult);
    return bResult;
}

BOOL CZUVIPlannerManagerCtrl::SerializeSelectedAppointments(CFile* pFile)
{
    if (pFile == nullptr || m_lsSelectedApps.IsEmpty())
        return FALSE;
    CZUVIAppointmentArray apps;
    for (POSITION pos = m_lsSelectedApps.GetHeadPosition(); pos != nullptr;)
        apps.Add(m_lsSelectedApps.GetNext(pos));
    return WriteAppointments(pFile, apps);
}

BOOL CZUVIPlannerManagerCtrl::WriteAppointments(CFile* pFile, const CZUVIAppointmentArray& apps)
{
    if (pFile == nullptr)
        return FALSE;
    CArchive ar(pFile, CArchive::store, kFileGrowBytes);
    const BOOL bWritten = WriteAppointments(ar, apps);
    ar.Close();
    return bWritten;
}

BOOL CZUVIPlannerManagerCtrl::WriteAppointments(CArchive& ar, const CZUVIAppointmentArray& apps)
{
    CZUVIAppointmentArray copiable;
    for (INT_PTR i = 0; i < apps.GetSize(); ++i)
        if (apps[i] != nullptr && apps[i]->CanBeCopied())
            copiable.Add(apps[i]);
    if (copiable.IsEmpty())
        return FALSE;
    try
    {
        ar.WriteCount(DWORD_PTR(copiable.GetSize()));
        for (INT_PTR i = 0; i < copiable.GetSize(); ++i)
            ar.WriteObject(copiable[i]);
    }
    catch (CArchiveException* pEx)
    {
        pEx->Delete();
        return FALSE;
    }
    return TRUE;
}

BOOL CZUVIPlannerManagerCtrl::ReadAppointments(CFile* pFile, CZUVIAppointmentArray& apps, int nType,
                                               const COleDateTime& dtTo, int nTimeDelta)
{
    if (pFile == nullptr)
        return FALSE;
    CArchive ar(pFile, CArchive::load, kFileGrowBytes);
    const BOOL bRead = ReadAppointments(ar, apps, nType, dtTo, nTimeDelta);
    ar.Close();
    return bRead;
}

BOOL CZUVIPlannerManagerCtrl::ReadAppointments(CArchive& ar, CZUVIAppointmentArray& apps, int nType,
                                               const COleDateTime& dtTo, int nTimeDelta)
{
    apps.RemoveAll();
    try
    {
        // The count comes from outside: it is never allocated ahead, and a stream shorter than it
        // ends the reading with an exception.
        const DWORD_PTR nCount = ar.ReadCount();
        if (nCount == 0)
            return FALSE;
        for (DWORD_PTR i = 0; i < nCount; ++i)
            if (CZUVIAppointment* pApp = ZUVI_READ_OWNED(ar, CZUVIAppointment))
                apps.Add(pApp);
    }
    catch (CException* pEx)
    {
        pEx->Delete();
        DeleteAll(apps);
        return FALSE;
    }
    if (apps.IsEmpty())
        return FALSE;
    MoveAppointmentsTo(apps, nType, dtTo, nTimeDelta);
    // A shift that carries one of them past the calendar's end refuses them all.
    if (!AllInCalendar(apps))
    {
        DeleteAll(apps);
        return FALSE;
    }
    return TRUE;
}

void CZUVIPlannerManagerCtrl::MoveAppointmentsTo(CZUVIAppointmentArray& apps, int nType, const COleDateTime& dtTo,
                                                 int nTimeDelta)
{
    if (apps.IsEmpty() || planner_dates::IsZeroDate(dtTo))
        return;
    COleDateTime earliest = apps[0]->GetStart();
    for (INT_PTR i = 1; i < apps.GetSize(); ++i)
        if (apps[i]->GetStart() < earliest)
            earliest = apps[i]->GetStart();
    const BOOL bForward = earliest < dtTo;
    const COleDateTime origin = ShiftOrigin(earliest, nType, nTimeDelta);
    ShiftAppointments(apps, bForward ? dtTo - origin : origin - dtTo, bForward);
}

void CZUVIPlannerManagerCtrl::ShiftAppointments(CZUVIAppointmentArray& apps, const COleDateTimeSpan& span,
                                                BOOL bForward)
{
    if (apps.IsEmpty() || span.GetStatus() != COleDateTimeSpan::valid)
        return;
    for (INT_PTR i = 0; i < apps.GetSize(); ++i)
    {
        CZUVIAppointment* pApp = apps[i];
        if (bForward)
            pApp->SetInterval(pApp->GetStart() + span, pApp->GetFinish() + span);
        else
            pApp->SetInterval(pApp->GetStart() - span, pApp->GetFinish() - span);
    }
}

BOOL CZUVIPlannerManagerCtrl::PasteAppointments(CFile* pFile, const COleDateTime& dtTo)
{
    if (m_pCurrentView == nullptr)
        return FALSE;
    const BOOL bDayKind = m_pCurrentView->IsKindOf(RUNTIME_CLASS(CZUVIPlannerViewDay));
    const int nTimeDelta = bDayKind ? CZUVIPlannerView::GetTimeDeltaMinutes(GetTimeDelta()) : 0;
    CZUVIAppointmentArray apps;
    if (!ReadAppointments(pFile, apps, m_Type, dtTo, nTimeDelta))
        return FALSE;
    BOOL bLong = FALSE;
    for (INT_PTR i = 0; i < apps.GetSize(); ++i)
    {
        CZUVIAppointment* pApp = apps[i];
        if (pApp->IsRecurrenceClone())
            pApp->RemoveRecurrence();
        pApp->SetResourceID(0);
        bLong = bLong || pApp->IsAllDay() || pApp->GetDuration() >= COleDateTimeSpan(1, 0, 0, 0);
        AddAppointment(pApp, FALSE, FALSE);
    }
    ClearAppointmentSelection(FALSE);
    QueryAppointments();
    if (bDayKind && bLong)
        m_pCurrentView->AdjustLayout(FALSE);
    else
        m_pCurrentView->AdjustAppointments();
    if (GetSafeHwnd() != nullptr)
    {
        Invalidate();
        UpdateWindow();
    }
    return TRUE;
}

BOOL CZUVIPlannerManagerCtrl::IsPlannerDataAvailable(COleDataObject* pDataObject)
{
    return pDataObject != nullptr && s_cfPlanner != 0 && pDataObject->IsDataAvailable(s_cfPlanner);
}
