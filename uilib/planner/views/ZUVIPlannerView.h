#pragma once
// The base of the planner's views. A view is not a window: the planner control owns one object
// per view kind, binds the current one to itself and hands it its window messages. The view keeps
// the range of dates it shows, the current date, the selected time span, one rectangle per shown
// day, the scroll state of the control's bars, its fonts and the state of a mouse capture (a
// selection drag or an appointment resize). The control queries the appointments of the range;
// the view places, draws and hit-tests them.

#include "platform/mfc/Mfc.h"

#include <memory>
#include <vector>
#include "uilib/planner/model/ZUVIAppointment.h"
#include "uilib/planner/model/ZUVIAppointmentProperty.h"
#include "uilib/planner/model/ZUVIAppointmentStorage.h"
#include "uilib/planner/views/ZUVIMeasuredText.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"

class COleDataObject;
class CZUVIPlannerManagerCtrl;

enum ZUVI_PLANNER_HITTEST
{
    HITTEST_NOWHERE = 0,
    HITTEST_TIMEBAR = 1,
    HITTEST_WEEKBAR_EMPTY = 2,
    HITTEST_HEADER = 3,
    HITTEST_HEADER_ALLDAY = 4,
    HITTEST_HEADER_RESOURCE = 5,
    HITTEST_CLIENT = 6,
    HITTEST_DAY_CAPTION = 7,
    HITTEST_WEEKBAR = 8,
    HITTEST_UPICON = 9,
    HITTEST_DOWNICON = 10,
    HITTEST_APPOINTMENT = 11,
    HITTEST_APPOINTMENT_MOVE = 12,
    HITTEST_APPOINTMENT_TOP = 13,
    HITTEST_APPOINTMENT_BOTTOM = 14,
    HITTEST_APPOINTMENT_LEFT = 15,
    HITTEST_APPOINTMENT_RIGHT = 16
};

// Drawing flags of the control (GetDrawFlags).
enum : DWORD
{
    ZUVI_PLANNER_DRAW_APP_GRADIENT_FILL = 0x00000001,
    ZUVI_PLANNER_DRAW_APP_ROUNDED_CORNERS = 0x00000002,
    ZUVI_PLANNER_DRAW_APP_SELECTION_FRAME = 0x00000004,
    ZUVI_PLANNER_DRAW_APP_MULTIDAY_TIME_TEXT = 0x00000008,
    ZUVI_PLANNER_DRAW_APP_DURATION_PLAIN = 0x00000010,
    ZUVI_PLANNER_DRAW_APP_NO_DURATION = 0x00000020,
    ZUVI_PLANNER_DRAW_APP_NO_IMAGES = 0x00000040,
    ZUVI_PLANNER_DRAW_APP_NO_RECURRENCE_IMAGE = 0x00000080,
    ZUVI_PLANNER_DRAW_VIEW_NO_DURATION = 0x00000100,
    ZUVI_PLANNER_DRAW_VIEW_WEEK_BAR = 0x00000200,
    ZUVI_PLANNER_DRAW_VIEW_CAPTION_BOLD = 0x00000400,
    ZUVI_PLANNER_DRAW_VIEW_CAPTION_SPLIT = 0x00000800,
    ZUVI_PLANNER_DRAW_VIEW_NO_UPDOWN = 0x00001000,
    ZUVI_PLANNER_DRAW_VIEW_UPDOWN_IN_CELL = 0x00002000,
    ZUVI_PLANNER_DRAW_VIEW_UPDOWN_VCENTER = 0x00004000,
    ZUVI_PLANNER_DRAW_APP_NO_SHADOW = 0x00008000,
    ZUVI_PLANNER_DRAW_APP_NO_FRAME = 0x00010000,
    ZUVI_PLANNER_DRAW_APP_DURATION_ALLDAY = 0x00040000,
    ZUVI_PLANNER_DRAW_APP_DURATION = 0x00080000,
    ZUVI_PLANNER_DRAW_VIEW_CAPTION_BOLD_TODAY = 0x00100000,
    ZUVI_PLANNER_DRAW_VIEW_CAPTION_LARGE = 0x00200000,
    ZUVI_PLANNER_DRAW_VIEW_CAPTION_UPPER = 0x00400000,
    ZUVI_PLANNER_DRAW_VIEW_CAPTION_TWO_PARTS = 0x00800000,
    ZUVI_PLANNER_DRAW_VIEW_CAPTION_SECOND_BOLD = 0x01000000,
    ZUVI_PLANNER_DRAW_VIEW_CAPTION_SECOND_BOLD_TODAY = 0x02000000,
    ZUVI_PLANNER_DRAW_VIEW_CAPTION_SECOND_LARGE = 0x04000000,
    ZUVI_PLANNER_DRAW_VIEW_CAPTION_SECOND_UPPER = 0x08000000,
    ZUVI_PLANNER_DRAW_VIEW_WEEK_BAR_COMPACT = 0x10000000,
    ZUVI_PLANNER_DRAW_VIEW_WEEK_BAR_FULL_HEIGHT = 0x20000000,
    ZUVI_PLANNER_DRAW_VIEW_TIME_BAR_NARROW = 0x40000000,
    ZUVI_PLANNER_DRAW_VIEW_TIME_LINE_FULL_WIDTH = 0x80000000
};

// What a host's custom-colour hook fills for a range of time cells.
struct ZUVI_PLANNER_CUSTOM_COLORS
{
    class CZUVIPlannerView* pView = nullptr;
    COLORREF clrWorking = 0xFF000000;
    COLORREF clrNonWorking = 0xFF000000;
    CRect rectMargins = CRect(4, 4, 4, 4);
    CString strText;
    COLORREF clrText = 0xFF000000;
};

class CZUVIPlannerView : public CObject
{
    DECLARE_DYNAMIC(CZUVIPlannerView)

public:
    struct XScroll
    {
        int nPos = 0;
        int nMax = 0;
        int nPage = 0;
    };

    // One resource of the views that show several side by side.
    struct XResource
    {
        UINT m_nResourceID = 0;
        CString m_strDescription;
        COleDateTime m_dtWorkStart;
        COleDateTime m_dtWorkEnd;
        // The description does not fit its caption: a tool tip shows it.
        BOOL m_bToolTip = FALSE;
        // The resource's sub-column in each day of the range.
        std::vector<CRect> m_arRects;
    };

    static constexpr UINT_PTR kEditTimerId = 2005;

    CZUVIPlannerView();
    ~CZUVIPlannerView() override;

    // --- resources ---
    virtual UINT GetCurrentResourceID() const { return 0; }
    virtual BOOL SetCurrentResourceID(UINT nResourceID, BOOL bRedraw, BOOL bNotify);
    virtual BOOL UpdateResources() { return FALSE; }

    // --- dates and selection ---
    virtual COleDateTime CalculateDateStart(const COleDateTime& date) const = 0;
    virtual BOOL IsDateInSelection(const COleDateTime& date) const;
    virtual void SetSelection(const COleDateTime& start, const COleDateTime& end, BOOL bRedraw);
    virtual COleDateTime GetDateFromPoint(const CPoint& point) const;
    virtual int GetWeekBarFromPoint(const CPoint&) const { return -1; }
    virtual UINT GetResourceFromPoint(const CPoint& point) const;
    virtual CZUVIAppointment* GetAppointmentFromPoint(const CPoint& point) const;
    virtual CRect GetRectFromDate(const COleDateTime& date) const;
    virtual void SetDate(const COleDateTime& date);
    virtual void SetDateInterval(const COleDateTime&, const COleDateTime&) {}
    // Options of the kinds that have them; the other kinds ignore them.
    virtual void SetCompressWeekend(BOOL) {}
    virtual BOOL IsCompressWeekend() const { return FALSE; }
    virtual void SetDrawTimeFinish(BOOL) {}
    virtual BOOL IsDrawTimeFinish() const { return FALSE; }
    virtual void SetDrawTimeAsIcons(BOOL) {}
    virtual BOOL IsDrawTimeAsIcons() const { return FALSE; }
    virtual void SetWeekBarMode(int) {}
    virtual int GetWeekBarMode() const { return 0; }
    // The week bar's own text for a week; the control's hook gives it.
    virtual void OnGetWeekNumberText(const COleDateTime& dtStart, const COleDateTime& dtEnd, CString& strText) const;
    virtual BOOL CanDrawShadow() const { return FALSE; }
    virtual void QueryAppointments();
    virtual int OnGetCustomColors(UINT nResourceID, const COleDateTime& dtStart, const COleDateTime& dtEnd,
                                  ZUVI_PLANNER_CUSTOM_COLORS& colors);

    // --- layout ---
    virtual void GetCaptionFormats(CStringArray& arFormats) const = 0;
    virtual void AdjustLayout(BOOL bRedraw);
    virtual void AdjustLayout(CDC* pDC, const CRect& rectClient) = 0;
    virtual void AdjustRects() = 0;
    virtual void AdjustAppointments() = 0;
    virtual void AdjustCaptionFormat(CDC* pDC);
    virtual void AdjustScrollSizes();
    virtual void CheckVisibleAppointments(const COleDateTime& date, const CRect& rect, BOOL bFull);
    virtual void ClearUpDownRects();
    // Answers the number of days searched.
    virtual int AdjustUpDownIcons(BOOL bFull);
    virtual void AddUpDownIcon(int, const CRect&) {}

    // --- hit testing ---
    virtual int HitTest(const CPoint& point) const;
    virtual int HitTestArea(const CPoint& point) const;
    virtual int HitTestAppointment(const CPoint& point) const;

    // --- painting ---
    virtual void OnPaint(CDC* pDC, const CRect& rectClient) = 0;
    virtual void OnDrawClient(CDC* pDC, const CRect& rect) = 0;
    virtual BYTE OnDrawAppointments(CDC* pDC, const CRect& rect, const COleDateTime& date);
    virtual void OnDrawUpDownIcons(CDC* pDC);
    virtual int OnDrawHeader(CDC* pDC, const CRect& rect, int nStep);
    virtual int OnDrawCaptionText(CDC* pDC, CRect rect, const CString& strText, COLORREF clrText, int nAlign,
                                  BOOL bHighlight);
    virtual int OnDrawCaptionDate(CDC* pDC, CRect rect, const COleDateTime& date, COLORREF clrText, int nAlign,
                                  BOOL bHighlight);
    virtual void OnDrawAppointment(CDC* pDC, CZUVIAppointment* pApp, CZUVIAppointmentDrawStructEx* pDS);
    virtual COLORREF GetCellColor(BOOL bWorking, BOOL bDark);
    virtual void OnFillBackground(CDC* pDC, CRect rect, BOOL bWorking);
    virtual COLORREF OnFillCaption(CDC* pDC, CRect rect, BOOL bToday, BOOL bSelected, BOOL bNoBottomLine = FALSE);

    // --- input ---
    virtual BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    virtual BOOL OnMouseMove(UINT nFlags, CPoint point);
    virtual BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    virtual BOOL OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    virtual BOOL OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    virtual BOOL OnLButtonDown(UINT nFlags, CPoint point);
    virtual BOOL OnLButtonUp(UINT nFlags, CPoint point);
    virtual BOOL OnRButtonDown(UINT nFlags, CPoint point);
    virtual BOOL OnLButtonDblClk(UINT nFlags, CPoint point);
    virtual BOOL OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) = 0;
    virtual BOOL OnTimer(UINT_PTR nIDEvent);
    virtual BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll);
    virtual void GetDragScrollRect(CRect& rect) const { rect = m_rectApps; }
    virtual DROPEFFECT OnDragScroll(DWORD, CPoint) { return DROPEFFECT_NONE; }
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT GetDropEffect(DWORD dwKeyState, const CPoint& point) const;
    virtual DROPEFFECT GetDragEffect(DWORD dwKeyState, const CPoint& point) const;
    virtual BOOL OnGesturePan(const CPoint& ptFrom, const CPoint& ptTo, CSize& sizeOverPan);
    virtual BOOL IsScrollBarVisible(BOOL bVert) const { return bVert; }
    // The view draws with its own copy of the font; the sender keeps and deletes its own.
    virtual void SetFont(HFONT hFont);
    virtual void OnActivate(CZUVIPlannerManagerCtrl* pPlanner, const CZUVIPlannerView* pOldView);
    virtual void OnDeactivate(CZUVIPlannerManagerCtrl* pPlanner);

    // --- capture and resizing ---
    virtual BOOL CanStartDragDrop() const;
    virtual BOOL CanStartResize(int nHit) const;
    virtual COleDateTimeSpan GetMinimumSpan() const { return COleDateTimeSpan(1, 0, 0, 0); }
    virtual void StartCapture();
    virtual void StopCapture();
    virtual void RestoreAppointment();
    virtual BOOL IsCaptureUnchanged() const;
    // Forgets the appointments shown where a drag would drop them.
    void ClearDragPreview();
    // 0 nothing changed, 1 the preview moved, 2 the whole layout must be redone.
    int GetDragPreviewChanged() const { return m_nDragPreviewChanged; }
    BOOL IsDragDataRefused() const { return m_bDragDataRefused; }
    const CZUVIAppointmentArray& GetDragPreview() const { return m_arDragApps; }
    virtual void StartEditing(CZUVIAppointment* pApp);
    virtual void EndEditing();

    // --- tool tips, visibility, accessibility ---
    virtual void UpdateToolTips() {}
    virtual CString GetToolTipText(const CPoint& point) const;
    virtual BOOL EnsureVisible(CZUVIAppointment*, BOOL) { return FALSE; }
    virtual BOOL EnsureVisiblePosition(int, BOOL) { return FALSE; }
    virtual BOOL EnsureVisibleTime(const COleDateTime&, BOOL) { return FALSE; }
    virtual BOOL HasHeaderScrollBar() const { return FALSE; }
    virtual int GetSortMode() const { return 1; }
    virtual CString GetAccName() const { return CString(); }
    virtual CString GetAccValue() const;
    virtual CString GetAccDescription() const { return CString(); }

    // --- state the control and the themes read ---
    // Null while the view is not active.
    CZUVIPlannerManagerCtrl* GetPlanner() const { return m_pPlanner; }
    // Binds the view without activating it: the themes' tests paint through a bare view.
    void SetPlanner(CZUVIPlannerManagerCtrl* pPlanner) { m_pPlanner = pPlanner; }
    // The planner's back buffer pixels while it paints into them through pDC, else none.
    CZUVIDrawManager::XPixels GetPaintPixels(const CDC* pDC) const;
    // Where the view's cells start; the themes draw a cell at this edge without its left gap.
    int GetLeftEdge() const { return m_nLeftEdge; }
    void SetLeftEdge(int nLeft) { m_nLeftEdge = nLeft; }
    BOOL IsActive() const { return m_bActive; }
    const COleDateTime& GetDate() const { return m_Date; }
    void SetCurrentDate(const COleDateTime& date) { m_Date = date; }
    const COleDateTime& GetDateStart() const { return m_DateStart; }
    const COleDateTime& GetDateEnd() const { return m_DateEnd; }
    void SetRange(const COleDateTime& start, const COleDateTime& end);
    const COleDateTime& GetSelectionStart() const { return m_SelStart; }
    const COleDateTime& GetSelectionEnd() const { return m_SelEnd; }
    const CRect& GetAppsRect() const { return m_rectApps; }
    int GetRowHeight() const { return m_nRowHeight; }
    const CArray<CRect, CRect&>& GetViewRects() const { return m_ViewRects; }
    const COleDateTime& GetCaptureStartDate() const { return m_dtCaptureStart; }
    const COleDateTime& GetCaptureCurrentDate() const { return m_dtCaptureCurrent; }
    const XScroll& GetScrollVert() const { return m_ScrollVert; }
    const XScroll& GetScrollHeader() const { return m_ScrollHeader; }
    HFONT GetFont(BOOL bBold = FALSE, BOOL bLarge = FALSE) const;
    HFONT GetFontVert() const;
    HFONT SelectFont(CDC* pDC, BOOL bBold, BOOL bLarge) const;

    DWORD GetDrawFlags() const;
    // The drag started in this control, and the effect it answered last.
    BOOL IsDragDrop() const;
    DROPEFFECT GetCurrentDropEffect() const;
    // The preview takes part in placing and drawing unless it is empty or lies exactly on the
    // appointments a move has not moved yet.
    BOOL IsDragPreviewShown() const;
    // A selected appointment of the control that a move drag has carried away from its place.
    BOOL IsHiddenByMove(const CZUVIAppointment* pApp) const;
    // The lists that take part in placing and drawing: the drag preview first when it is shown,
    // then the control's queried appointments. Answers how many.
    int GetPlacedLists(const CZUVIAppointmentArray* lists[2]) const;
    BOOL IsInDragPreview(const CZUVIAppointment* pApp) const;
    int GetViewDuration() const;
    int GetCaptionHeight() const;
    CZUVIAppointmentArray& GetQueriedAppointments() const;
    const CList<CZUVIAppointment*, CZUVIAppointment*>& GetSelectedAppointments() const;
    void ClearAppointmentSelection(BOOL bRedraw) const;
    void SelectAppointment(CZUVIAppointment* pApp, BOOL bSelect, BOOL bRedraw) const;
    void ScreenToClient(CPoint& point) const;
    void AddToolTip(const CRect& rect) const;
    BOOL IsCaptured() const;
    BOOL IsReadOnly() const;
    CSize GetClockIconSize() const;
    void DrawClockIcon(CDC* pDC, const CPoint& point, const COleDateTime& time) const;
    void GetCaptionText(const COleDateTime& date, CString& strOut, const CString& strFormat) const;
    void StartEditTimer();
    void StopEditTimer();
    void CheckLayoutChanged();

    static CString FormatDate(const COleDateTime& date, const CString& strFormat, LCID lcid);
    static CString GetDateRangeText(const COleDateTime& dtFrom, const COleDateTime& dtTo);
    static BOOL IsAppointmentInDate(const CZUVIAppointment* pApp, const COleDateTime& date);
    // The day numbers of an appointment's start and finish, taken once to test it against many days.
    struct XAppointmentDays
    {
        LONGLONG nStart = 0;
        LONGLONG nFinish = 0;
    };
    static XAppointmentDays GetAppointmentDays(const CZUVIAppointment* pApp);
    // IsAppointmentInDate for the day of the number, whose midnight is given.
    static BOOL IsAppointmentInDay(const CZUVIAppointment* pApp, const XAppointmentDays& days, LONGLONG nDay,
                                   const COleDateTime& midnight);
    static BOOL IsOneDay(const COleDateTime& a, const COleDateTime& b);
    static COleDateTime GetWeekStart(const COleDateTime& date, int nFirstDayOfWeek);
    // TRUE when both ends of a range are dates a planner can hold (1 Jan 100 to 31 Dec 9999).
    static BOOL IsRangeInCalendar(const COleDateTime& start, const COleDateTime& end);
    // The range start, moved back by whole weeks where the range would end beyond the last day a
    // date can hold.
    static COleDateTime KeepInCalendar(const COleDateTime& start, const COleDateTimeSpan& length);
    static int GetTimeDeltaMinutes(int nTimeDelta);
    // The images an appointment shows from xFrom on: its recurrence image, then its own while they
    // fit before xTo. TRUE when some of its own did not fit.
    static BOOL CollectAppointmentImages(const CZUVIAppointment* pApp, DWORD dwFlags, int xFrom, int xTo,
                                         CArray<int, int>& images);
    static BOOL IsLocale24Hour();
    static BOOL IsLocaleDayFirst();
    static BOOL IsLocaleDayLeadingZero();
    static CString GetLocaleDateSeparator();
    static CString GetLocaleTimeSeparator();
    // The width of the locale's longest time text, 23:59 with its day-half marker.
    static int GetWidestTimeWidth(CDC* pDC);
    static CString GetLocaleAMPM(BOOL bAM);
    static int RoundHalfUp(double x);
    // A locale text of any length; empty when the locale has none.
    static CString GetLocaleText(LCTYPE type);

protected:
    BOOL HasWindow() const;
    CWnd* GetPlannerWnd() const;
    void RedrawPlanner() const;
    CPoint CursorPoint() const;
    // Where the mouse was when the message being handled was queued: a press or a move taken late
    // on a loaded machine is measured there, not where the mouse went on to.
    CPoint MessagePoint() const;
    COleDateTime CursorDate() const { return GetDateFromPoint(CursorPoint()); }
    // A selected appointment of the control while its own drag has an effect: drawn unselected
    // where a copy or an unmoved move leaves it, not at all where a move carried it off. FALSE
    // for any other appointment, which the caller draws.
    BOOL DrawDragSource(CDC* pDC, CZUVIAppointment* pApp, const COleDateTime& date);
    void DrawUpDownIcons(CDC* pDC, const CArray<CRect, CRect&>& upRects, const CArray<CRect, CRect&>& downRects) const;
    void MakeFonts(const LOGFONT& lf);
    // Shows, hides and places the control's three bars and narrows the view rectangle for them.
    void PlaceScrollBars(const CRect& rectClient);
    void ResizeCapturedAppointment(const CPoint& point);
    // Hands a finished resize to the control, which may refuse it.
    void CommitResize();
    // The dragged appointments with the times they were dragged with: read from the data object
    // once per drag, then only reset, so a step over the view does not parse the data again.
    BOOL ResetDragData(COleDataObject* pDataObject);
    // The preview becomes the dragged appointments of the range, selected.
    void FillDragPreview();
    void EmptyDragPreview();
    // A scroll under a hovering drag moves the preview with the date under the cursor.
    virtual void FollowCursorWithPreview();
    // Moves the dragged appointments to the date under the mouse: by the way the mouse went for a
    // drag from this control, else their earliest one to that date.
    void MoveDragData();

    CRect m_rectApps;
    int m_nRowHeight = 0;
    XScroll m_ScrollHeader;
    XScroll m_ScrollVert;
    XScroll m_ScrollHorz;
    COleDateTime m_Date;
    COleDateTime m_DateStart;
    COleDateTime m_DateEnd;
    COleDateTime m_SelStart;
    COleDateTime m_SelEnd;
    CArray<CRect, CRect&> m_ViewRects;
    CArray<CRect, CRect&> m_UpRects;
    CArray<CRect, CRect&> m_DownRects;
    COleDateTime m_dtCaptureStart;
    COleDateTime m_dtCaptureCurrent;
    CZUVIPlannerManagerCtrl* m_pPlanner = nullptr;
    CString m_strCaptionFormat;
    CFont m_Font;
    CFont m_FontBold;
    CFont m_FontVert;
    CFont m_FontLarge;
    CFont m_FontLargeBold;
    bool m_bActive = false;
    UINT_PTR m_nEditTimer = 0;
    HCURSOR m_hCursorSizeWE = nullptr;
    HCURSOR m_hCursorSizeNS = nullptr;
    CZUVIAppointment* m_pCaptureApp = nullptr;
    int m_nCaptureHit = 0;
    COleDateTime m_dtCaptureAppStart;
    BOOL m_bCaptureChanged = FALSE;
    CZUVIAppointmentPropertyList m_CaptureProperties;
    int m_nDragPreviewChanged = 0;
    // What the drag carries, owned, with each one's times and resource as read.
    struct XDragOriginal
    {
        COleDateTime start;
        COleDateTime finish;
        BOOL bAllDay = FALSE;
        UINT nResourceID = 0;
    };
    CZUVIAppointmentArray m_arDragData;
    // Data that could not be read is refused until the drag leaves: it is not read at every step.
    BOOL m_bDragDataRefused = FALSE;
    CArray<XDragOriginal, const XDragOriginal&> m_arDragOriginals;
    // Holds the moved drag data without owning it, so that a query gives the preview of the shown
    // range as the control's own query would: a series with its occurrences, whole days only.
    std::unique_ptr<CZUVIAppointmentBaseStorage> m_pDragStorage;
    // The query's answer: drag data, and occurrences that the preview owns.
    CZUVIAppointmentArray m_arDragApps;
    int m_nCaptureAreaStart = 0;
    int m_nCaptureAreaCurrent = 0;
    UINT m_nCaptureResourceStart = 0;
    UINT m_nCaptureResourceCurrent = 0;
    BOOL m_bLayoutChanged = FALSE;
    DWORD m_dwAppDrawOptions = 7;
    // The font's widths the appointments' texts need, measured once per paint of the appointments.
    CZUVIFontWidths m_fontWidths;
    CSize m_sizeScrollStep;
    int m_nLeftEdge = 0;
};
