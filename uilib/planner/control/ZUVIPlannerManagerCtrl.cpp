/*
 * Runs the planner window: it owns one view for each kind, the appointment storage and the clock
 * icons, and passes layout, hit tests and scrolling to the current view. The views are made in
 * PreCreateWindow; until then there is no current view, and setters just store their values for
 * later. SetType switches views and carries the resource, the time selection and the selected
 * appointments across. Views come back here for settings such as draw flags, time step and working
 * hours, where a resource's own hours may replace those of the control. Hours are kept as
 * hour.minutes, so 8.30 means half past eight.
 */
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"
#include "uilib/planner/control/ZUVIPlannerManagerView.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/planner/model/ZUVIAppointmentMultiStorage.h"
#include "uilib/planner/control/ZUVIPlannerClockIcons.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/views/ZUVIPlannerViewDay.h"
#include "uilib/planner/views/ZUVIPlannerViewMonth.h"
#include "uilib/planner/views/ZUVIPlannerViewWeek.h"
#include "uilib/planner/views/ZUVIPlannerViewMulti.h"
#include "uilib/planner/views/ZUVIPlannerViewSchedule.h"
#include "uilib/planner/views/ZUVIPlannerViewWorkWeek.h"
#include "uilib/planner/model/ZUVIRecurrenceRule.h"
#include "uilib/planner/model/ZUVIRecurrenceRuleMonthly.h"

#include <memory>

IMPLEMENT_DYNCREATE(CZUVIPlannerManagerCtrl, CZUVIWnd)

int CZUVIPlannerManagerCtrl::s_nFirstDayOfWeek = 1;
// Shared by all planners and loaded when a default image is first drawn, unless SetDefaultImages
// came earlier.
CImageList CZUVIPlannerManagerCtrl::s_ilDefaultImages;
CSize CZUVIPlannerManagerCtrl::s_sizeDefaultImages;

namespace
{
CRuntimeClass* ViewClassOf(int nType)
{
    // Indexed by the view kind, so the order must follow the numbering of the kinds.
    static CRuntimeClass* const classes[CZUVIPlannerManagerCtrl::kViewCount] = {
        RUNTIME_CLASS(CZUVIPlannerViewDay),     RUNTIME_CLASS(CZUVIPlannerViewWorkWeek),
        RUNTIME_CLASS(CZUVIPlannerViewWeek),    RUNTIME_CLASS(CZUVIPlannerViewMonth),
        RUNTIME_CLASS(CZUVIPlannerViewMulti),   RUNTIME_CLASS(CZUVIPlannerViewSchedule),
        RUNTIME_CLASS(CZUVIPlannerViewWeekDays)};
    return nType >= 0 && nType < CZUVIPlannerManagerCtrl::kViewCount ? classes[nType] : nullptr;
}

// Loads a strip of equal images; bScale follows the screen's DPI.
BOOL LoadImageStrip(UINT nResID, int cx, COLORREF clrTransparent, BOOL bScale, CImageList& list, CSize& size)
{
    CZUVIToolBarImages images;
    images.SetTransparentColor(clrTransparent);
    if (!images.LoadEx(MAKEINTRESOURCE(nResID)))
        return FALSE;
    // As a single image, the size reported next is that of the whole strip, from which the width
    // of one image is worked out.
    images.SetSingleImage();
    const CSize sizeBitmap = images.GetImageSize();
    // Without a given width the strip is taken as two images side by side: 32 pixels make two of
    // 16.
    const int nWidth = cx > 0 ? cx : sizeBitmap.cx / 2;
    if (nWidth <= 1)
        return FALSE;  // a strip narrower than two pixels holds no images
    images.SetImageSize(CSize(nWidth, sizeBitmap.cy));
    if (bScale && ZUVIGlobalData.GetUiScale() != 1.0)
    {
        if (images.GetBitsPerPixel() < 32)
            images.ConvertTo32Bits(clrTransparent);
        ZUVIGlobalUtils.ScaleToolBarImagesForDpi(images);
    }
    list.DeleteImageList();
    if (!images.ExportToImageList(list))
        return FALSE;
    // Read after scaling, so callers get the size actually drawn. On failure their size stays as
    // it was.
    size = images.GetImageSize();
    return TRUE;
}

double ClampHour(double dHour)
{
    // 23.59 is the last minute of the day in the hour.minutes notation.
    return dHour < 0.0 ? 0.0 : (dHour > 23.59 ? 23.59 : dHour);
}

int MinutesOf(double dHour)
{
    // The small addition makes up for binary fractions: 9.20 - 9 comes out just under 0.20, and
    // cutting that off would give 19 minutes instead of 20.
    return int((dHour - int(dHour)) * 100 + 0.05);
}
}  // namespace

CZUVIPlannerManagerCtrl::CZUVIPlannerManagerCtrl(CRuntimeClass* pStorageClass, CRuntimeClass* pClockIconsClass)
{
    SetStorageClass(pStorageClass, TRUE);
    SetClockIconsClass(pClockIconsClass, TRUE);
    RegisterRule(RUNTIME_CLASS(CZUVIRecurrenceRuleDaily));
    RegisterRule(RUNTIME_CLASS(CZUVIRecurrenceRuleWeekly));
    RegisterRule(RUNTIME_CLASS(CZUVIRecurrenceRuleMonthly));
    RegisterRule(RUNTIME_CLASS(CZUVIRecurrenceRuleYearly));
    SetImages(0, RGB(255, 0, 255), TRUE);
    // The first day of the week is static, so constructing a further planner sets it again for
    // those that already exist.
    SetFirstDayOfWeekFromLocale();
    RegisterClipboardFormat();
    for (CZUVIScrollBar* pBar : {&m_wndScrollVertHeader, &m_wndScrollVert, &m_wndScrollHorz})
        pBar->m_nVisualStyle = CZUVIScrollBar::StyleNative;
}

int CZUVIPlannerManagerCtrl::RegisterRule(CRuntimeClass* pClass)
{
    return CZUVIRecurrenceRuleRegistrator::GetInstance().RegisterRule(pClass);
}

CZUVIPlannerManagerCtrl::~CZUVIPlannerManagerCtrl()
{
    SetLinkedCalendar(nullptr);
    DeletePrint();
    ClearQuery();
    // The views go before the storage, because DeleteViews still calls into the current view with
    // this control.
    DeleteViews();
    delete m_pAppsStorage;
    delete m_pClockIcons;
}

void CZUVIPlannerManagerCtrl::SetStorageClass(CRuntimeClass* pClass, BOOL bDeleteOld)
{
    // With FALSE the old storage is not deleted here and belongs to the caller from then on.
    if (bDeleteOld)
        delete m_pAppsStorage;
    m_pAppsStorage = nullptr;
    // A missing or unrelated class falls back to a standard storage, so the cast after
    // CreateObject holds.
    if (pClass == nullptr || !pClass->IsDerivedFrom(RUNTIME_CLASS(CZUVIAppointmentBaseStorage)))
        pClass = m_bDefaultMultiStorage ? RUNTIME_CLASS(CZUVIAppointmentMultiStorage)
                                        : RUNTIME_CLASS(CZUVIAppointmentStorage);
    m_pAppsStorage = static_cast<CZUVIAppointmentBaseStorage*>(pClass->CreateObject());
    // Other methods cast the storage to the multi-resource type on the strength of this flag, so
    // it must be set anew whenever the storage is replaced.
    m_bIsMultiResourceStorage =
        m_pAppsStorage != nullptr && m_pAppsStorage->IsKindOf(RUNTIME_CLASS(CZUVIAppointmentBaseMultiStorage));
}

void CZUVIPlannerManagerCtrl::SetClockIconsClass(CRuntimeClass* pClass, BOOL bDeleteOld)
{
    if (bDeleteOld)
        delete m_pClockIcons;
    m_pClockIcons = nullptr;
    if (pClass == nullptr || !pClass->IsDerivedFrom(RUNTIME_CLASS(CZUVIPlannerClockIcons)))
        pClass = RUNTIME_CLASS(CZUVIPlannerClockIcons);
    m_pClockIcons = static_cast<CZUVIPlannerClockIcons*>(pClass->CreateObject());
}

namespace
{
// The locale's weekday digit (0 Monday .. 6 Sunday), or -1 when the text is anything else.
int ReadWeekdayDigit(LCTYPE type)
{
    const CString strDigit = CZUVIPlannerView::GetLocaleText(type);
    if (strDigit.GetLength() != 1 || strDigit[0] < L'0' || strDigit[0] > L'6')
        return -1;
    return strDigit[0] - L'0';
}
}  // namespace

void CZUVIPlannerManagerCtrl::SetFirstDayOfWeekFromLocale()
{
    // A user setting that is no weekday digit gives way to the locale's own value, then to Sunday.
    int nDigit = ReadWeekdayDigit(LOCALE_IFIRSTDAYOFWEEK);
    if (nDigit < 0)
        nDigit = ReadWeekdayDigit(LOCALE_IFIRSTDAYOFWEEK | LOCALE_NOUSEROVERRIDE);
    if (nDigit < 0)
        nDigit = 6;
    // Turns the locale's count from Monday = 0 into COleDateTime's count from Sunday = 1: Monday 0
    // gives 8 % 7 + 1 = 2, Saturday 5 gives 7, and Sunday 6 gives 14 % 7 + 1 = 1.
    s_nFirstDayOfWeek = ((nDigit + 8) % 7) + 1;
}

BOOL CZUVIPlannerManagerCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIPlannerManagerCtrl");
    return CWnd::Create(strClass, L"", dwStyle, rect, pParentWnd, nID);
}

CZUVIPlannerView* CZUVIPlannerManagerCtrl::OnCreateView(int nType)
{
    CRuntimeClass* pClass = ViewClassOf(nType);
    return pClass == nullptr ? nullptr : static_cast<CZUVIPlannerView*>(pClass->CreateObject());
}

BOOL CZUVIPlannerManagerCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    for (int nType = 0; nType < kViewCount; ++nType)
    {
        // Views left from an earlier attempt are used again.
        if (m_pViews[nType] == nullptr)
            m_pViews[nType] = OnCreateView(nType);
        // A view must be of its slot's class or derived from it. Otherwise FALSE stops the
        // creation of the window, and the views made so far stay in the array for DeleteViews.
        if (m_pViews[nType] == nullptr || !m_pViews[nType]->IsKindOf(ViewClassOf(nType)))
            return FALSE;
    }
    // SetType may have changed the kind before the window existed; it accepts only valid indexes,
    // so the kind can be used as one here.
    m_pCurrentView = m_pViews[m_Type];
    m_pCurrentView->OnActivate(this, nullptr);
    const COleDateTime today = planner_dates::CutToDay(COleDateTime::GetCurrentTime());
    m_pCurrentView->SetDate(today);
    // Based on the date the view settled on, which need not be today. Equal ends mark a point in
    // time, not a span.
    const COleDateTime instant = DefaultSelectionStart(m_pCurrentView->GetDate());
    m_pCurrentView->SetSelection(instant, instant, TRUE);
    return CZUVIWnd::PreCreateWindow(cs);
}

void CZUVIPlannerManagerCtrl::DeleteViews()
{
    // Deactivation needs the view alive. The pointer is then cleared before the views are deleted,
    // so methods that test it find no view meanwhile.
    if (m_pCurrentView != nullptr)
        m_pCurrentView->OnDeactivate(this);
    m_pCurrentView = nullptr;
    for (CZUVIPlannerView*& pView : m_pViews)
    {
        delete pView;
        pView = nullptr;
    }
}

CZUVIPlannerView* CZUVIPlannerManagerCtrl::GetView(int nType) const
{
    return nType >= 0 && nType < kViewCount ? m_pViews[nType] : nullptr;
}

BOOL CZUVIPlannerManagerCtrl::IsDayKind(int nType) const
{
    // Week and month are the kinds left out. For the kinds listed, SetType sets the time selection
    // itself.
    return nType == ZUVI_PLANNER_TYPE_DAY || nType == ZUVI_PLANNER_TYPE_WORK_WEEK || nType == ZUVI_PLANNER_TYPE_MULTI ||
           nType == ZUVI_PLANNER_TYPE_SCHEDULE || nType == ZUVI_PLANNER_TYPE_FULL_WEEK;
}

BOOL CZUVIPlannerManagerCtrl::HasVisibleWindow() const
{
    return GetSafeHwnd() != nullptr && IsWindowVisible();
}

void CZUVIPlannerManagerCtrl::RedrawNow()
{
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

COleDateTime CZUVIPlannerManagerCtrl::DefaultSelectionStart(const COleDateTime& day) const
{
    // The minute is rounded down to the start of a time row: a day that begins at 8:45 with
    // 30-minute rows gives 45 / 30 * 30 = 30, so 8:30. The row length is a divisor and must not be
    // 0.
    const int nRow = CZUVIPlannerView::GetTimeDeltaMinutes(GetTimeDelta());
    const int nMinute = GetFirstSelectionMinute() / nRow * nRow;
    return planner_dates::CutToDay(day) + COleDateTimeSpan(0, GetFirstSelectionHour(), nMinute, 0);
}

void CZUVIPlannerManagerCtrl::SetType(int nType, BOOL bRedraw)
{
    // The multi view needs a storage with several resources; without one the request is ignored,
    // as it is for an unknown kind or the current one.
    if (nType == m_Type || nType < 0 || nType >= kViewCount ||
        (nType == ZUVI_PLANNER_TYPE_MULTI && !m_bIsMultiResourceStorage))
        return;
    const int nOldType = m_Type;
    CZUVIPlannerView* pOldView = m_pCurrentView;
    if (pOldView == nullptr || m_pViews[nType] == nullptr)
    {
        // No window yet: only the kind changes.
        m_Type = nType;
        return;
    }
    // Turning redraw back on gives a hidden window the visible style, so it is switched only for a
    // window that is already showing.
    const BOOL bRedrawOff = HasVisibleWindow();
    if (bRedrawOff)
        SetRedraw(FALSE);
    // A copy, because the live selection may change while the views are swapped; it is put back at
    // the end.
    CList<CZUVIAppointment*, CZUVIAppointment*> selected;
    selected.AddTail(&m_lsSelectedApps.GetList());
    const COleDateTime dtSelStart = pOldView->GetSelectionStart();
    const COleDateTime dtSelEnd = pOldView->GetSelectionEnd();
    const COleDateTime dtOldStart = pOldView->GetDateStart();
    const COleDateTime dtOldEnd = pOldView->GetDateEnd();
    // Read while the old view is still current, since GetCurrentResourceID asks the current view
    // first.
    const UINT nResource = GetCurrentResourceID();

    pOldView->OnDeactivate(this);
    m_Type = nType;
    m_pCurrentView = m_pViews[nType];
    // The new view needs its planner before the resource is set, because that call may already lay
    // the view out.
    m_pCurrentView->SetPlanner(this);
    SetCurrentResourceID(nResource, FALSE);
    m_pCurrentView->OnActivate(this, pOldView);

    if (IsDayKind(nType))
    {
        COleDateTime start = dtSelStart;
        COleDateTime end = dtSelEnd;
        const COleDateTime& rangeStart = m_pCurrentView->GetDateStart();
        const COleDateTime& rangeEnd = m_pCurrentView->GetDateEnd();
        // The old selection is kept only if both ends lie in the new view's range and it does not
        // come from the week view. Otherwise the default start on the first day shown takes its
        // place.
        if (nOldType == ZUVI_PLANNER_TYPE_WEEK || start < rangeStart || start > rangeEnd || end < rangeStart ||
            end > rangeEnd)
            start = end = DefaultSelectionStart(rangeStart);
        const bool bToSingle = nType == ZUVI_PLANNER_TYPE_DAY || nType == ZUVI_PLANNER_TYPE_SCHEDULE;
        const bool bFromSingle = nOldType == ZUVI_PLANNER_TYPE_DAY || nOldType == ZUVI_PLANNER_TYPE_SCHEDULE;
        // Between the multi view and a day or schedule view the exact interval shown before is
        // carried over, so a run of several days stays the same run.
        if ((bToSingle && nOldType == ZUVI_PLANNER_TYPE_MULTI) || (nType == ZUVI_PLANNER_TYPE_MULTI && bFromSingle))
            m_pCurrentView->SetDateInterval(dtOldStart, dtOldEnd);
        m_pCurrentView->SetSelection(start, end, FALSE);
    }
    RestoreAppointmentSelection(selected, FALSE);
    if (bRedrawOff)
    {
        SetRedraw(TRUE);
        if (bRedraw)
            RedrawNow();
    }
    UpdateCalendarsSelection(nullptr);
    UpdateCalendarsState(nullptr);
    // The parent gets the old kind in wParam and the new one in lParam.
    if (m_bNotifyParent)
        NotifyParent(ZUVI_PLANNER_TYPE_CHANGED, WPARAM(nOldType), LPARAM(nType));
}

UINT CZUVIPlannerManagerCtrl::GetCurrentResourceID() const
{
    // 0 stands for no particular resource. The view's answer comes before the storage's, because
    // the storage may have been set back to 0 after the view took the resource.
    if (!m_bIsMultiResourceStorage)
        return 0;
    if (m_pCurrentView != nullptr && m_pCurrentView->GetCurrentResourceID() != 0)
        return m_pCurrentView->GetCurrentResourceID();
    return static_cast<CZUVIAppointmentBaseMultiStorage*>(m_pAppsStorage)->GetCurrentResourceID();
}

BOOL CZUVIPlannerManagerCtrl::SetCurrentResourceID(UINT nResourceID, BOOL bRedraw)
{
    if (!m_bIsMultiResourceStorage || nResourceID == 0)
        return FALSE;
    auto* pStorage = static_cast<CZUVIAppointmentBaseMultiStorage*>(m_pAppsStorage);
    const UINT nOld = pStorage->GetCurrentResourceID();
    // The storage goes first, as its refusal ends the call before the view is touched.
    if (!pStorage->SetCurrentResourceID(nResourceID))
        return FALSE;
    if (m_pCurrentView == nullptr)
        return TRUE;
    // If the view takes the resource itself, the storage returns to 0 and serves all resources
    // again.
    if (m_pCurrentView->SetCurrentResourceID(nResourceID, FALSE, FALSE))
        pStorage->SetCurrentResourceID(0);
    // A new query is needed if the storage's resource changed or the view reports changed
    // resources. If the storage stood at 0 and the view took resource 3, it stands at 0 again, and
    // the view's answer decides. The view is not asked when the storage already differs.
    if (pStorage->GetCurrentResourceID() != nOld || m_pCurrentView->UpdateResources())
    {
        QueryAppointments();
        AdjustLayout(bRedraw);
        UpdateCalendarsState(nullptr);
    }
    else if (bRedraw)
        RedrawNow();
    return TRUE;
}

CZUVIAppointment* CZUVIPlannerManagerCtrl::GetRecurrence(DWORD dwRecurrenceID) const
{
    if (!m_bIsMultiResourceStorage)
        return m_pAppsStorage->GetRecurrence(dwRecurrenceID);
    auto* pStorage = static_cast<CZUVIAppointmentBaseMultiStorage*>(m_pAppsStorage);
    const BOOL bAll = pStorage->GetCurrentResourceID() == 0;
    // A storage set to all resources is narrowed to the current one for the lookup and then set
    // back to 0. Leaving it narrowed would limit later queries to that one resource.
    if (bAll)
        pStorage->SetCurrentResourceID(GetCurrentResourceID());
    CZUVIAppointment* pMaster = pStorage->GetRecurrence(dwRecurrenceID);
    if (bAll)
        pStorage->SetCurrentResourceID(0);
    return pMaster;
}

void CZUVIPlannerManagerCtrl::AdjustLayout(BOOL bRedraw)
{
    // Without a view there is nothing to lay out, which lets the setters run before the window is
    // created.
    if (m_pCurrentView != nullptr)
        m_pCurrentView->AdjustLayout(bRedraw);
}

int CZUVIPlannerManagerCtrl::HitTest(const CPoint& point) const
{
    return m_pCurrentView == nullptr ? HITTEST_NOWHERE : m_pCurrentView->HitTest(point);
}

int CZUVIPlannerManagerCtrl::HitTestArea(const CPoint& point) const
{
    return m_pCurrentView == nullptr ? HITTEST_NOWHERE : m_pCurrentView->HitTestArea(point);
}

int CZUVIPlannerManagerCtrl::HitTestAppointment(const CPoint& point) const
{
    return m_pCurrentView == nullptr ? HITTEST_NOWHERE : m_pCurrentView->HitTestAppointment(point);
}

BOOL CZUVIPlannerManagerCtrl::OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll)
{
    // With bDoScroll FALSE the call asks whether scrolling is possible; the drop target uses this
    // before it scrolls during a drag.
    return m_pCurrentView != nullptr && m_pCurrentView->OnScroll(nScrollCode, nPos, bDoScroll);
}

CScrollBar* CZUVIPlannerManagerCtrl::GetScrollBarCtrl(int nBar) const
{
    // Other values than the two bars give null, as does a bar whose window has not been created.
    const CZUVIScrollBar* pBar = nBar == SB_VERT ? &m_wndScrollVert : (nBar == SB_HORZ ? &m_wndScrollHorz : nullptr);
    return pBar != nullptr && pBar->GetSafeHwnd() != nullptr ? const_cast<CZUVIScrollBar*>(pBar) : nullptr;
}

CScrollBar* CZUVIPlannerManagerCtrl::GetHeaderScrollBarCtrl(int nBar) const
{
    // SB_HORZ is 0, so that value gives null: the header has a vertical bar only.
    return nBar != 0 && m_wndScrollVertHeader.GetSafeHwnd() != nullptr
               ? const_cast<CZUVIScrollBar*>(&m_wndScrollVertHeader)
               : nullptr;
}

// --- services of the views ---

DWORD CZUVIPlannerManagerCtrl::GetDrawFlags() const
{
    return m_bUseThemeDrawFlags ? CZUVIVisualManager::GetCurrentManager()->GetPlannerDrawFlags() : m_dwDrawFlags;
}

void CZUVIPlannerManagerCtrl::SetDrawFlags(DWORD dwFlags, BOOL bRedraw)
{
    m_dwDrawFlags = dwFlags;
    // Flags set by hand end the use of the theme's flags. SetUseThemeDrawFlags can switch back,
    // and the flags stored here are kept meanwhile.
    m_bUseThemeDrawFlags = FALSE;
    AdjustLayout(bRedraw);
}

void CZUVIPlannerManagerCtrl::SetUseThemeDrawFlags(BOOL bUse, BOOL bRedraw)
{
    m_bUseThemeDrawFlags = bUse;
    AdjustLayout(bRedraw);
}

int CZUVIPlannerManagerCtrl::GetTimeDelta() const
{
    // The schedule can be held to hourly steps while the chosen step stays stored for the other
    // kinds.
    return m_Type == ZUVI_PLANNER_TYPE_SCHEDULE && m_bScheduleTimeDeltaOff ? ZUVI_PLANNER_TIME_DELTA_60 : m_TimeDelta;
}

void CZUVIPlannerManagerCtrl::SetScheduleTimeDeltaOff(BOOL bOff, BOOL bRedraw)
{
    m_bScheduleTimeDeltaOff = bOff;
    if (m_Type == ZUVI_PLANNER_TYPE_SCHEDULE)
        AdjustLayout(bRedraw);
}

void CZUVIPlannerManagerCtrl::SetTimeDelta(int nDelta, BOOL bRedraw)
{
    m_TimeDelta = nDelta;
    // The selection is set again after the new step is stored, so the view handles it with
    // GetTimeDelta already giving the new value.
    if (m_pCurrentView != nullptr)
        m_pCurrentView->SetSelection(m_pCurrentView->GetSelectionStart(), m_pCurrentView->GetSelectionEnd(), FALSE);
    AdjustLayout(bRedraw);
}

void CZUVIPlannerManagerCtrl::SetWorkingHours(double dFirst, double dLast, BOOL bRedraw)
{
    m_nFirstWorkingHour = ClampHour(dFirst);
    // The last hour is raised to the first if it lies before it: 18 and 9 give 18 to 18, an empty
    // span rather than a reversed one.
    m_nLastWorkingHour = std::max(m_nFirstWorkingHour, ClampHour(dLast));
    AdjustLayout(bRedraw);
}

void CZUVIPlannerManagerCtrl::SetViewHours(double dFirst, double dLast, BOOL bRedraw)
{
    m_nFirstViewHour = ClampHour(dFirst);
    m_nLastViewHour = std::max(m_nFirstViewHour, ClampHour(dLast));
    AdjustLayout(bRedraw);
}

void CZUVIPlannerManagerCtrl::SetPrintHours(double dFirst, double dLast)
{
    // Clamped like the view hours, but no layout follows, as these are the hours for printing.
    m_nFirstPrintHour = ClampHour(dFirst);
    m_nLastPrintHour = std::max(m_nFirstPrintHour, ClampHour(dLast));
}

void CZUVIPlannerManagerCtrl::EnableToolTips(BOOL bEnable, BOOL bAll, BOOL bWholeRect)
{
    m_bToolTipsEnabled = bEnable;
    m_bToolTipsAll = bAll;
    m_bToolTipsWholeRect = bWholeRect;
    UpdateToolTips();
}

BOOL CZUVIPlannerManagerCtrl::SetImages(UINT nResID, COLORREF clrTransparent, BOOL bScale)
{
    CZUVILocalResource scope;
    // ID 0 chooses the built-in arrows along with their own mask colour, whatever colour was
    // passed.
    if (nResID == 0)
    {
        nResID = IDB_ZUVI_PLANNER_UPDOWN;
        clrTransparent = RGB(255, 0, 255);
    }
    // Loaded into a local list first, so a failure leaves the current images in place. Detach then
    // hands the handle over, and the local list no longer frees it.
    CImageList list;
    CSize size;
    if (!LoadImageStrip(nResID, 0, clrTransparent, bScale, list, size))
        return FALSE;
    m_ilUpDown.DeleteImageList();
    m_ilUpDown.Attach(list.Detach());
    m_sizeUpDown = size;
    return TRUE;
}

HICON CZUVIPlannerManagerCtrl::GetImageIcon(int nIndex) const
{
    // ImageList_GetIcon makes a new icon on each call, which the caller must destroy.
    return m_ilUpDown.GetSafeHandle() == nullptr ? nullptr : ImageList_GetIcon(m_ilUpDown.GetSafeHandle(), nIndex, 0);
}

CSize CZUVIPlannerManagerCtrl::GetClockIconSize() const
{
    // A zero size tells the caller that there are no faces to make room for.
    if (m_pClockIcons == nullptr || !m_pClockIcons->Initialize())
        return CSize(0, 0);
    return m_pClockIcons->GetIconSize();
}

void CZUVIPlannerManagerCtrl::DrawClockIcon(CDC* pDC, const CPoint& point, const COleDateTime& time) const
{
    if (m_pClockIcons != nullptr)
        m_pClockIcons->DrawIcon(pDC, point, time);
}

void CZUVIPlannerManagerCtrl::InitDefaultImages()
{
    // The size also serves as the mark that images are loaded. It stays zero after a failed load,
    // so the next drawing tries again, and images set by the program beforehand are not replaced.
    if (s_sizeDefaultImages != CSize(0, 0))
        return;
    CZUVILocalResource scope;
    SetDefaultImages(IDB_ZUVI_PLANNER_APPOINTMENT_IMAGES, 16, RGB(255, 0, 255), TRUE);
}

BOOL CZUVIPlannerManagerCtrl::SetDefaultImages(UINT nResID, int cx, COLORREF clrTransparent, BOOL bScale)
{
    // The old images go before the arguments are checked, so ID 0 clears them and returns FALSE.
    // The next drawing then brings back the built-in ones.
    s_ilDefaultImages.DeleteImageList();
    s_sizeDefaultImages = CSize(0, 0);
    if (nResID == 0 || cx <= 0)
        return FALSE;
    return LoadImageStrip(nResID, cx, clrTransparent, bScale, s_ilDefaultImages, s_sizeDefaultImages);
}

void CZUVIPlannerManagerCtrl::DrawDefaultImage(CDC* pDC, const CPoint& pt, int nIndex)
{
    InitDefaultImages();
    // After a failed load the handle is null and nothing is drawn; an index past the end is
    // ignored too.
    if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || s_ilDefaultImages.GetSafeHandle() == nullptr || nIndex < 0 ||
        nIndex >= s_ilDefaultImages.GetImageCount())
        return;
    ImageList_Draw(s_ilDefaultImages.GetSafeHandle(), nIndex, pDC->GetSafeHdc(), pt.x, pt.y, ILD_NORMAL);
}

CString CZUVIPlannerManagerCtrl::GetMonthName(int nMonth, BOOL bShort, LCID lcid)
{
    if (nMonth < 0 || nMonth > 11)
        return CString();
    // The twelve month constants follow one another, so 0 is January and 11 December.
    const LCTYPE type = (bShort ? LOCALE_SABBREVMONTHNAME1 : LOCALE_SMONTHNAME1) + nMonth;
    // Zeroed, so a failed call yields an empty name.
    wchar_t buffer[101] = {};
    ::GetLocaleInfoW(lcid, type, buffer, 100);
    return buffer;
}

CString CZUVIPlannerManagerCtrl::GetDayName(int nDay, BOOL bShort, LCID lcid)
{
    if (nDay < 0 || nDay > 6)
        return CString();
    // LOCALE_SDAYNAME1 is Monday, so here 0 is Monday and 6 Sunday, unlike the first day of the
    // week above, where 1 is Sunday.
    const LCTYPE type = (bShort ? LOCALE_SABBREVDAYNAME1 : LOCALE_SDAYNAME1) + nDay;
    wchar_t buffer[101] = {};
    ::GetLocaleInfoW(lcid, type, buffer, 100);
    return buffer;
}

// --- working and selection hours ---

BOOL CZUVIPlannerManagerCtrl::GetResourceWorkTime(BOOL bDefault, COleDateTime& start, COleDateTime& end) const
{
    // FALSE sends the callers back to the control's own hours: when the defaults are asked for,
    // when the storage has no resources, or when the resource has no usable hours.
    if (bDefault || !m_bIsMultiResourceStorage)
        return FALSE;
    auto* pInfo = dynamic_cast<CZUVIAppointmentResourceInfo*>(
        static_cast<CZUVIAppointmentBaseMultiStorage*>(m_pAppsStorage)->GetResourceInfo(GetCurrentResourceID()));
    if (pInfo == nullptr)
        return FALSE;
    start = pInfo->GetWorkStart();
    end = pInfo->GetWorkEnd();
    // Both times must be set and in order; one alone does not count.
    return !planner_dates::IsZeroDate(start) && !planner_dates::IsZeroDate(end) && start < end;
}

int CZUVIPlannerManagerCtrl::GetFirstWorkingHour(BOOL bDefault) const
{
    COleDateTime start, end;
    // The cut to a whole number drops the minutes: 8.30 gives 8, and GetFirstWorkingMinute
    // supplies the 30.
    return GetResourceWorkTime(bDefault, start, end) ? start.GetHour() : int(m_nFirstWorkingHour);
}

int CZUVIPlannerManagerCtrl::GetFirstWorkingMinute(BOOL bDefault) const
{
    COleDateTime start, end;
    return GetResourceWorkTime(bDefault, start, end) ? start.GetMinute() : MinutesOf(m_nFirstWorkingHour);
}

int CZUVIPlannerManagerCtrl::GetLastWorkingHour(BOOL bDefault) const
{
    COleDateTime start, end;
    return GetResourceWorkTime(bDefault, start, end) ? end.GetHour() : int(m_nLastWorkingHour);
}

int CZUVIPlannerManagerCtrl::GetLastWorkingMinute(BOOL bDefault) const
{
    COleDateTime start, end;
    return GetResourceWorkTime(bDefault, start, end) ? end.GetMinute() : MinutesOf(m_nLastWorkingHour);
}

int CZUVIPlannerManagerCtrl::GetFirstSelectionHour() const
{
    // The later of the two starts wins, so the selection does not begin above the hours shown:
    // view hours from 10.15 and work from 9 give 10.
    return int(std::max(m_nFirstViewHour, double(GetFirstWorkingHour(FALSE))));
}

int CZUVIPlannerManagerCtrl::GetFirstSelectionMinute() const
{
    // Must pick the same source as the hour: in that example the view hours win and give 15, so
    // 10:15.
    return m_nFirstViewHour > GetFirstWorkingHour(FALSE) ? MinutesOf(m_nFirstViewHour) : GetFirstWorkingMinute(FALSE);
}

int CZUVIPlannerManagerCtrl::GetLastSelectionHour() const
{
    // View hours that end earlier than work set the limit, and the hour after them is returned:
    // 16.00 with work until 18 gives 17.
    return m_nLastViewHour < GetLastWorkingHour(FALSE) ? int(m_nLastViewHour) + 1 : GetLastWorkingHour(FALSE);
}

int CZUVIPlannerManagerCtrl::GetLastSelectionMinute() const
{
    return m_nLastViewHour < GetLastWorkingHour(FALSE) ? MinutesOf(m_nLastViewHour) : GetLastWorkingMinute(FALSE);
}

int CZUVIPlannerManagerCtrl::OnGetCustomColors(UINT nResourceID, const COleDateTime& dtStart, const COleDateTime& dtEnd,
                                               ZUVI_PLANNER_CUSTOM_COLORS& colors)
{
    // Only a planner view as parent can supply colours. With another parent or none the cast gives
    // null, the answer is 0 and the colours stay untouched.
    auto* pHost = dynamic_cast<CZUVIPlannerManagerView*>(GetParent());
    return pHost != nullptr ? pHost->OnGetCustomColors(nResourceID, dtStart, dtEnd, colors) : 0;
}

void CZUVIPlannerManagerCtrl::OnSelectTimeInterval(COleDateTime dtStart, COleDateTime dtFinish)
{
    // Under another kind of parent the selection is not reported here.
    if (auto* pHost = dynamic_cast<CZUVIPlannerManagerView*>(GetParent()))
        pHost->OnSelectTimeInterval(dtStart, dtFinish);
}
