#pragma once
// The planner window: a calendar control that shows the appointments of its storage in one of
// seven view kinds. It owns the storage, one view object per kind, the appointments queried for
// the current view's range, the selected appointments, three scroll bars and a tooltip. Every
// operation changes the model (storage, kind, dates, selection) and asks the current view to lay
// out and paint again; every change a host may want to see or refuse goes to the notify window
// (the parent when none is set) as a registered ZUVI_PLANNER_ message.

#include "uilib/controls/basic/ZUVIScrollBar.h"
#include "uilib/core/windows/ZUVIWnd.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/planner/model/ZUVIAppointmentStorage.h"
#include "uilib/planner/control/ZUVIAppointmentSelection.h"
#include "uilib/planner/control/ZUVIPlannerDropTarget.h"
#include "uilib/planner/views/ZUVIPlannerView.h"

#include <functional>

class COleDataObject;
class CZUVICalendar;
class CZUVIPlannerClockIcons;
class CZUVIPlannerPrint;

enum ZUVI_PLANNER_TYPE
{
    ZUVI_PLANNER_TYPE_DAY = 0,
    ZUVI_PLANNER_TYPE_WORK_WEEK = 1,
    ZUVI_PLANNER_TYPE_WEEK = 2,
    ZUVI_PLANNER_TYPE_MONTH = 3,
    ZUVI_PLANNER_TYPE_MULTI = 4,
    ZUVI_PLANNER_TYPE_SCHEDULE = 5,
    ZUVI_PLANNER_TYPE_FULL_WEEK = 6
};

enum ZUVI_PLANNER_CHANGE_OPERATION
{
    ZUVI_PLANNER_CHANGE_OPERATION_NONE = 0,
    ZUVI_PLANNER_CHANGE_OPERATION_CUT = 1,
    ZUVI_PLANNER_CHANGE_OPERATION_PASTE = 2,
    ZUVI_PLANNER_CHANGE_OPERATION_DRAG = 3,
    ZUVI_PLANNER_CHANGE_OPERATION_DROP = 4
};

enum ZUVI_PLANNER_TIME_DELTA
{
    ZUVI_PLANNER_TIME_DELTA_60 = 0,
    ZUVI_PLANNER_TIME_DELTA_30 = 1,
    ZUVI_PLANNER_TIME_DELTA_20 = 2,
    ZUVI_PLANNER_TIME_DELTA_15 = 3,
    ZUVI_PLANNER_TIME_DELTA_10 = 4,
    ZUVI_PLANNER_TIME_DELTA_6 = 5,
    ZUVI_PLANNER_TIME_DELTA_5 = 6,
    ZUVI_PLANNER_TIME_DELTA_4 = 7,
    ZUVI_PLANNER_TIME_DELTA_3 = 8,
    ZUVI_PLANNER_TIME_DELTA_2 = 9,
    ZUVI_PLANNER_TIME_DELTA_1 = 10
};

class CZUVIPlannerManagerCtrl : public CZUVIWnd
{
    DECLARE_DYNCREATE(CZUVIPlannerManagerCtrl)

public:
    // The background colour that means "none": the theme then chooses.
    static constexpr COLORREF kNoBackground = 0xFF000000;
    static constexpr int kViewCount = 7;
    static constexpr UINT kVertScrollId = 1;
    static constexpr UINT kInPlaceEditId = 2;
    static constexpr UINT kHeaderScrollId = 3;
    static constexpr UINT kHorzScrollId = 4;
    static constexpr UINT kToolTipType = 0x100;

    explicit CZUVIPlannerManagerCtrl(CRuntimeClass* pStorageClass = nullptr, CRuntimeClass* pClockIconsClass = nullptr);
    ~CZUVIPlannerManagerCtrl() override;

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual void OnGetWeekNumberText(const COleDateTime&, const COleDateTime&, CString&) {}
    virtual CScrollBar* GetHeaderScrollBarCtrl(int nBar) const;
    CScrollBar* GetScrollBarCtrl(int nBar) const override;
    virtual CZUVIPlannerView* OnCreateView(int nType);
    // Both ask the host view when the parent is one.
    virtual int OnGetCustomColors(UINT nResourceID, const COleDateTime& dtStart, const COleDateTime& dtEnd,
                                  ZUVI_PLANNER_CUSTOM_COLORS& colors);
    virtual void AdjustLayout(BOOL bRedraw);
    virtual void QueryAppointments(CZUVIAppointmentArray& ar, const COleDateTime& dtFrom, const COleDateTime& dtTo);
    virtual void QueryAppointments();
    virtual void ClearQuery();
    virtual int HitTest(const CPoint& point) const;
    virtual int HitTestArea(const CPoint& point) const;
    virtual int HitTestAppointment(const CPoint& point) const;
    virtual void OnDraw(CDC* pDC);
    // The back buffer's pixels while the planner paints into it through pDC, for drawing that
    // reads the pixels it changes (the pieces' shadows); none for any other context.
    CZUVIDrawManager::XPixels GetPaintPixels(const CDC* pDC) const;
    // Printing, driven by the host view: the print object follows the view kind unless a print
    // class is given, serves one job and is deleted when the job ends.
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPreparePrinting(CPrintInfo* pInfo, CRuntimeClass* pPrintClass = nullptr);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo, CRuntimeClass* pPrintClass = nullptr);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnSelectTimeInterval(COleDateTime dtStart, COleDateTime dtFinish);
    virtual void OnDateChanged();
    virtual BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll);
    virtual void OnDrawPlanner(CDC* pDC);
    virtual void UpdateToolTips();
    virtual void AddAppointmentToolTips(CZUVIAppointment* pApp);
    virtual void AddToolTip(const CRect& rect);
    virtual void ClearToolTips();
    virtual LRESULT NotifyParent(UINT nMessage, WPARAM wParam, LPARAM lParam, BOOL bPost = FALSE);

    // --- views and kinds ---
    void SetType(int nType, BOOL bRedraw = TRUE);
    int GetType() const { return m_Type; }
    CZUVIPlannerView* GetView(int nType) const;
    CZUVIPlannerView* GetCurrentView() const { return m_pCurrentView; }

    // --- storage and resources ---
    CZUVIAppointmentBaseStorage* GetStorage() const { return m_pAppsStorage; }
    BOOL IsMultiResourceStorage() const { return m_bIsMultiResourceStorage; }
    UINT GetCurrentResourceID() const;
    BOOL SetCurrentResourceID(UINT nResourceID, BOOL bRedraw = TRUE);
    CZUVIAppointment* GetRecurrence(DWORD dwRecurrenceID) const;
    CZUVIPlannerPrint* GetPrint() const { return m_pPrint; }

    // --- appointments and their selection ---
    // The control owns the appointment from the call on: one the host or the storage refuses is
    // deleted, so the caller never touches it afterwards.
    BOOL AddAppointment(CZUVIAppointment* pApp, BOOL bQuery = TRUE, BOOL bRedraw = TRUE);
    BOOL UpdateAppointment(CZUVIAppointment* pApp, const COleDateTime& dtOld, BOOL bQuery = TRUE, BOOL bRedraw = TRUE);
    void RemoveSelectedAppointments(BOOL bQuery = TRUE, BOOL bRedraw = TRUE);
    BOOL RemoveAllAppointments(BOOL bRedraw = TRUE);
    INT_PTR GetQueriedAppointmentsCount() const { return m_arQueryApps.GetSize(); }
    CZUVIAppointment* GetQueriedAppointment(INT_PTR nIndex) const { return m_arQueryApps[nIndex]; }
    CZUVIAppointmentArray& GetQueriedAppointments() { return m_arQueryApps; }
    void SelectAppointment(CZUVIAppointment* pApp, BOOL bSelect, BOOL bRedraw = TRUE);
    void ClearAppointmentSelection(BOOL bRedraw = TRUE);
    void RestoreAppointmentSelection(const CList<CZUVIAppointment*, CZUVIAppointment*>& list, BOOL bRedraw);
    INT_PTR GetSelectedAppointmentsCount() const { return m_lsSelectedApps.GetCount(); }
    POSITION GetFirstSelectedAppointment() const { return m_lsSelectedApps.GetHeadPosition(); }
    CZUVIAppointment* GetNextSelectedAppointment(POSITION& pos) const { return m_lsSelectedApps.GetNext(pos); }
    CZUVIAppointment* GetSelectedAppointment() const;
    const CList<CZUVIAppointment*, CZUVIAppointment*>& GetSelectedAppointments() const
    {
        return m_lsSelectedApps.GetList();
    }
    BOOL EnsureVisible(CZUVIAppointment* pApp, BOOL bPartialOK);
    BOOL IsNotifyParent() const { return m_bNotifyParent; }
    void SetNotifyParent(BOOL bNotify) { m_bNotifyParent = bNotify; }
    void SetNotifyWnd(CWnd* pWnd) { m_pWndNotify = pWnd; }
    BOOL ChangeOperation(int nOperation, BOOL bResult = TRUE);

    // --- clipboard ---
    virtual BOOL CanCopy() const;
    virtual BOOL CanCut() const;
    virtual BOOL CanPaste() const;
    // A failure other than a refusal shows the library's error box unless bShowError is FALSE.
    virtual BOOL Copy(BOOL bShowError = TRUE);
    virtual BOOL Cut(BOOL bShowError = TRUE);
    // The zero date pastes at the selection's start.
    virtual BOOL Paste(const COleDateTime& dtTo, BOOL bShowError = TRUE);
    BOOL SerializeSelectedAppointments(CFile* pFile);
    // Reads the appointments of the planner format and adds them, moved to the date.
    BOOL PasteAppointments(CFile* pFile, const COleDateTime& dtTo);
    static BOOL WriteAppointments(CFile* pFile, const CZUVIAppointmentArray& apps);
    static BOOL WriteAppointments(CArchive& ar, const CZUVIAppointmentArray& apps);
    // The appointments read belong to the caller. With a date that is not zero the earliest one
    // moves there (day kinds keep its minutes below the time row, week and month kinds its time of
    // day) and the others keep their distance to it. A damaged stream gives FALSE and nothing.
    static BOOL ReadAppointments(CFile* pFile, CZUVIAppointmentArray& apps, int nType, const COleDateTime& dtTo,
                                 int nTimeDelta);
    static BOOL ReadAppointments(CArchive& ar, CZUVIAppointmentArray& apps, int nType, const COleDateTime& dtTo,
                                 int nTimeDelta);
    static void ShiftAppointments(CZUVIAppointmentArray& apps, const COleDateTimeSpan& span, BOOL bForward);
    // Moves the earliest appointment to the date as the readers do, the others keeping their distance.
    static void MoveAppointmentsTo(CZUVIAppointmentArray& apps, int nType, const COleDateTime& dtTo, int nTimeDelta);
    static BOOL IsPlannerDataAvailable(COleDataObject* pDataObject);
    // 0 until the first planner is made.
    static CLIPFORMAT GetClipboardFormat();
    static const CString& GetClipboardFormatName();
    // Adds a rule class to the process-wide recurrence rule registrator.
    static int RegisterRule(CRuntimeClass* pClass);

    // --- dates and hours ---
    const COleDateTime& GetDate() const;
    const COleDateTime& GetDateStart() const;
    const COleDateTime& GetDateEnd() const;
    const COleDateTime& GetSelectionStart() const;
    const COleDateTime& GetSelectionEnd() const;
    int GetViewDuration() const;
    void SetDate(const COleDateTime& date, BOOL bRedraw = TRUE);
    void SetDateInterval(const COleDateTime& date1, const COleDateTime& date2, BOOL bRedraw = TRUE);
    int GetFirstWorkingHour(BOOL bDefault = FALSE) const;
    int GetFirstWorkingMinute(BOOL bDefault = FALSE) const;
    int GetLastWorkingHour(BOOL bDefault = FALSE) const;
    int GetLastWorkingMinute(BOOL bDefault = FALSE) const;
    int GetFirstSelectionHour() const;
    int GetFirstSelectionMinute() const;
    int GetLastSelectionHour() const;
    int GetLastSelectionMinute() const;
    // Hours as h.mm: 9.30 is 9:30. Out-of-range values are clamped to 0 <= first <= last <= 23.
    void SetWorkingHours(double dFirst, double dLast, BOOL bRedraw = TRUE);
    void SetViewHours(double dFirst, double dLast, BOOL bRedraw = TRUE);
    void SetPrintHours(double dFirst, double dLast);
    double GetFirstViewHour() const { return m_nFirstViewHour; }
    double GetLastViewHour() const { return m_nLastViewHour; }
    double GetFirstPrintHour() const { return m_nFirstPrintHour; }
    double GetLastPrintHour() const { return m_nLastPrintHour; }
    static CString GetMonthName(int nMonth, BOOL bShort, LCID lcid = LOCALE_USER_DEFAULT);
    static CString GetDayName(int nDay, BOOL bShort, LCID lcid = LOCALE_USER_DEFAULT);

    // --- calendar link ---
    // Links both sides; null unlinks.
    void SetLinkedCalendar(CZUVICalendar* pCalendar);
    CZUVICalendar* GetLinkedCalendar() const { return m_pWndCalendar; }
    void SyncCalendar(CZUVICalendar* pCalendar = nullptr);
    void UpdateCalendarsSelection(CZUVICalendar* pCalendar = nullptr);
    void UpdateCalendarsState(CZUVICalendar* pCalendar = nullptr);
    // The weekday (0 Sunday .. 6 Saturday) the current kind starts its weeks on: the work week's
    // Monday, else the locale's first day, which the week kind and a month with its weekend in
    // one column move from Sunday to Monday.
    int GetShownWeekStart() const;

    // --- services of the views ---
    DWORD GetDrawFlags() const;
    void SetDrawFlags(DWORD dwFlags, BOOL bRedraw = TRUE);
    void SetUseThemeDrawFlags(BOOL bUse, BOOL bRedraw = TRUE);
    int GetTimeDelta() const;
    void SetTimeDelta(int nDelta, BOOL bRedraw = TRUE);
    // The schedule view then works in one-hour steps whatever the time delta.
    BOOL IsScheduleTimeDeltaOff() const { return m_bScheduleTimeDeltaOff; }
    void SetScheduleTimeDeltaOff(BOOL bOff, BOOL bRedraw = TRUE);
    int GetWorkWeekLength() const { return m_nWorkWeekLength; }
    BOOL IsScrollBarsShown() const { return m_bScrollBars; }
    BOOL IsAllDayScrollBarEnabled() const { return m_bHeaderScrollingEnabled; }
    COLORREF GetBackgroundColor() const { return m_clrBackground; }
    void SetBackgroundColor(COLORREF clr) { m_clrBackground = clr; }
    BOOL IsReadOnly() const { return m_bReadOnly; }
    void SetReadOnly(BOOL bReadOnly) { m_bReadOnly = bReadOnly; }
    BOOL IsCaptured() const { return m_bCaptured; }
    void EnableToolTips(BOOL bEnable, BOOL bAll = FALSE, BOOL bWholeRect = FALSE);
    int GetToolCount() const { return m_nToolCount; }
    void UpdateToolTipsOnDemand() { m_bToolTipsStale = TRUE; }
    CToolTipCtrl* GetToolTip() const { return m_pToolTip; }
    BOOL SetImages(UINT nResID, COLORREF clrTransparent, BOOL bScale);
    HICON GetImageIcon(int nIndex) const;
    CSize GetImageSize() const { return m_sizeUpDown; }
    CSize GetClockIconSize() const;
    void DrawClockIcon(CDC* pDC, const CPoint& point, const COleDateTime& time) const;
    static void InitDefaultImages();
    static BOOL SetDefaultImages(UINT nResID, int cx, COLORREF clrTransparent, BOOL bScale);
    static void DrawDefaultImage(CDC* pDC, const CPoint& pt, int nIndex);
    static CSize GetDefaultImageSize() { return s_sizeDefaultImages; }
    // 0 Sunday .. 6 Saturday, from the user's locale.
    static int GetFirstDayOfWeek() { return s_nFirstDayOfWeek - 1; }
    // Takes the locale's LOCALE_IFIRSTDAYOFWEEK digit (0 Monday .. 6 Sunday); any other text falls
    // back to the locale default.
    static void SetFirstDayOfWeekFromLocale();

    // --- capture of the mouse before a drag, and drag and drop ---
    void StartCapture();
    void StopCapture();
    BOOL CanStartDragDrop() const;
    void StartDragDrop();
    void StopDragDrop();
    BOOL IsDragDrop() const { return m_bDragDrop; }
    DROPEFFECT GetCurrentDropEffect() const { return m_dragEffect; }
    virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave();
    virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    virtual DROPEFFECT OnDragScroll(DWORD dwKeyState, CPoint point);
    virtual void GetDragScrollRect(CRect& rect) const;
    // Appointments dropped on the linked calendar move to its date keeping their times of day.
    virtual BOOL OnDropToCalendar(COleDataObject* pDataObject, DROPEFFECT dropEffect, const COleDateTime& date);

    // Accessibility: the window answers as one object; appointments through the selection.
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT get_accDescription(VARIANT varChild, BSTR* pszDescription) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    HRESULT get_accFocus(VARIANT* pvarChild) override;
    HRESULT get_accSelection(VARIANT* pvarChildren) override;
    HRESULT accSelect(long flagsSelect, VARIANT varChild) override;
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL HandlePanGesture(const CPoint& ptFrom, const CPoint& ptTo, CSize& sizeOverPan) override;

    BOOL HasInPlaceEdit() const;
    BOOL CopySelection();
    static void RegisterClipboardFormat();

    void SetStorageClass(CRuntimeClass* pClass, BOOL bDeleteOld);
    void SetClockIconsClass(CRuntimeClass* pClass, BOOL bDeleteOld);
    void DeleteViews();
    void DeletePrint();
    // The print class the current view kind prints with; null for a kind that prints nothing.
    CRuntimeClass* GetDefaultPrintClass() const;
    BOOL HasVisibleWindow() const;
    void RedrawNow();
    // The layout an appointment change needs: the whole view when the all-day band may change.
    BOOL NeedsFullLayout(const CZUVIAppointment* pApp) const;
    void LayoutAfterChange(BOOL bFullLayout);
    COleDateTime DefaultSelectionStart(const COleDateTime& day) const;
    // Moves the selection S..E onto the view's current date, or to the first selection row when
    // it would leave the range.
    void CarrySelection(CZUVIPlannerView* pView, const COleDateTime& dtStart, const COleDateTime& dtEnd) const;
    BOOL IsDayKind(int nType) const;
    // The current resource's own working time, when it has a valid one.
    BOOL GetResourceWorkTime(BOOL bDefault, COleDateTime& start, COleDateTime& end) const;
    HRESULT AnswerText(const VARIANT& varChild, BSTR* pszText, const CString& strSelf,
                       CString (CZUVIAppointment::*pfnApp)() const);

    // The first step of a drop: the host agrees to a drop from elsewhere; a drop of this control's
    // own drag asks it directly. FALSE refuses.
    BOOL BeginDrop();
    void EndDrop(BOOL bResult);
    // Reads and places a drop; whatever that throws, the appointments read are deleted, the host's
    // notifications come back on and the drop ends. Exceptions other than the library's go on.
    BOOL RunDrop(const std::function<BOOL(CZUVIAppointmentArray&)>& readAndPlace);
    // Reads the dropped appointments; the zero date keeps their times.
    BOOL ReadDropped(COleDataObject* pDataObject, int nType, const COleDateTime& dtTo, CZUVIAppointmentArray& apps);
    struct XDroppedTimes
    {
        COleDateTime start;
        COleDateTime finish;
        BOOL bAllDay = FALSE;
        UINT nResourceID = 0;
    };
    using XDroppedTimesArray = CArray<XDroppedTimes, const XDroppedTimes&>;
    static void KeepDroppedTimes(const CZUVIAppointmentArray& apps, XDroppedTimesArray& originals);
    // Places the appointments dropped on the view: resource, band or time rows, the selection.
    void PlaceDropped(CZUVIAppointmentArray& apps, DROPEFFECT dropEffect, const CPoint& point, UINT nDropResource,
                      UINT nOldResource);
    // Adds the dropped appointments (all of them leave the array): a move of this control's own
    // drag takes the dragged ones away first and reports each addition as an update; one the host
    // refuses goes back to its original times. Null pResource keeps the resources.
    void AddDropped(CZUVIAppointmentArray& apps, const XDroppedTimesArray& originals, BOOL bMove, const UINT* pResource,
                    BOOL bVertical, BOOL bToBand);
    // Selected occurrences of the resource (of any with null) leave the selection list.
    void DropOccurrencesFromSelection(const UINT* pResource);
    // Clears the preview; the view is placed again when it showed something.
    void ForgetDragPreview();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnTimeChange();
    afx_msg void OnCancelMode();
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnNeedToolTipText(UINT id, NMHDR* pNMH, LRESULT* pResult);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetGestureConfig(WPARAM wParam, LPARAM lParam);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    // Where a context menu asked with the keyboard opens, in screen coordinates; (-1, -1) for nowhere.
    CPoint KeyboardMenuPoint();
    void FillScrollCorner(CDC* pDC, const CRect& rectCorner);
    // The paint's back buffer, kept between paints while the size and depth stay; null when none
    // can be made.
    CBitmap* GetBackBuffer(CDC* pDC, const CSize& size);
    DECLARE_MESSAGE_MAP()

    BOOL m_bReadOnly = FALSE;
    CZUVIScrollBar m_wndScrollVertHeader;
    CZUVIScrollBar m_wndScrollVert;
    CZUVIScrollBar m_wndScrollHorz;
    // A scroll step paints a few bands: making a client-sized bitmap for each costs more than they do.
    CBitmap m_bmpBack;
    CSize m_sizeBack;
    int m_nBackBitsPixel = 0;
    BYTE* m_pBackBits = nullptr;  // of a back buffer that is a DIB section
    HDC m_hPaintDC = nullptr;     // the context painting into the back buffer now
    BOOL m_bScrollBars = TRUE;
    BOOL m_bHeaderScrollingEnabled = TRUE;
    COLORREF m_clrBackground = kNoBackground;
    double m_nFirstWorkingHour = 9.0;
    double m_nLastWorkingHour = 18.0;
    double m_nFirstViewHour = 0.0;
    double m_nLastViewHour = 23.0;
    double m_nFirstPrintHour = 0.0;
    double m_nLastPrintHour = 23.0;
    int m_nWorkWeekLength = 5;
    int m_Type = ZUVI_PLANNER_TYPE_DAY;
    int m_ChangeOperation = ZUVI_PLANNER_CHANGE_OPERATION_NONE;
    CZUVIAppointmentArray m_arQueryApps;
    CZUVIAppointmentSelection m_lsSelectedApps;
    int m_TimeDelta = ZUVI_PLANNER_TIME_DELTA_60;
    BOOL m_bScheduleTimeDeltaOff = FALSE;
    CImageList m_ilUpDown;
    CSize m_sizeUpDown;
    CZUVIPlannerView* m_pViews[kViewCount] = {};
    CZUVIPlannerView* m_pCurrentView = nullptr;
    BOOL m_bCaptured = FALSE;
    CWnd* m_pWndLastCapture = nullptr;
    CPoint m_ptCaptureStart;
    CPoint m_ptCaptureCurrent;
    BOOL m_bNotifyParent = TRUE;
    CWnd* m_pWndNotify = nullptr;
    COleDateTime m_dateFirst;
    COleDateTime m_dateLast;
    CZUVIAppointmentBaseStorage* m_pAppsStorage = nullptr;
    BOOL m_bIsMultiResourceStorage = FALSE;
    CZUVIPlannerClockIcons* m_pClockIcons = nullptr;
    CZUVIPlannerPrint* m_pPrint = nullptr;
    CZUVICalendar* m_pWndCalendar = nullptr;
    CToolTipCtrl* m_pToolTip = nullptr;
    int m_nToolCount = 0;
    BOOL m_bToolTipsStale = FALSE;
    BOOL m_bToolTipsEnabled = TRUE;
    BOOL m_bToolTipsAll = FALSE;
    BOOL m_bToolTipsWholeRect = FALSE;
    BOOL m_bUseThemeDrawFlags = TRUE;
    DWORD m_dwDrawFlags = 0;
    BOOL m_bFullWeekForWeekRanges = FALSE;
    BOOL m_bDefaultMultiStorage = FALSE;
    CZUVIPlannerDropTarget m_DropTarget;
    CZUVIPlannerDropSource m_DropSource;
    BOOL m_bDragDrop = FALSE;
    DROPEFFECT m_dragEffect = DROPEFFECT_NONE;
    COleDateTime m_dtDrop;
    BOOL m_bLayoutChangedByDrag = FALSE;

    static CLIPFORMAT s_cfPlanner;
    static int s_nFirstDayOfWeek;
    static CImageList s_ilDefaultImages;
    static CSize s_sizeDefaultImages;
};
