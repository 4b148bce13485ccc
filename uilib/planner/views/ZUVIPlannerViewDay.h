#pragma once
// The planner view that shows one day or a run of days as columns of time rows: a time bar at the
// left, a caption row, an all-day band for appointments that last a day or more, and the time
// rows in which timed appointments stand side by side where they overlap. The base of the work
// week, full week, multi-resource and schedule views.

#include "uilib/planner/views/ZUVIPlannerView.h"

#include <climits>
#include <vector>

enum ZUVI_PLANNER_VISIBLE_POSITION
{
    VISIBLE_FIRST_VIEW_HOUR = 0,
    VISIBLE_LAST_VIEW_HOUR = 1,
    VISIBLE_FIRST_WORKING_TIME = 2,
    VISIBLE_LAST_WORKING_TIME = 3,
    VISIBLE_FIRST_APPOINTMENT = 4,
    VISIBLE_LAST_APPOINTMENT = 5,
    VISIBLE_EARLIEST_START = 6,
    VISIBLE_LATEST_FINISH = 7,
    VISIBLE_CURRENT_TIME = 8
};

class CZUVIPlannerViewDay : public CZUVIPlannerView
{
    DECLARE_DYNCREATE(CZUVIPlannerViewDay)

public:
    static constexpr UINT_PTR kCurrentTimeTimerId = 1974;
    static constexpr UINT kCurrentTimePeriod = 60000;

    CZUVIPlannerViewDay();
    ~CZUVIPlannerViewDay() override;

    // Lane of each timed appointment of one day, in list order: the first lane whose last
    // appointment does not overlap it (rectangles that only touch do not overlap). The
    // rectangles of a day share their left and right edges, so only their heights are compared.
    static void AssignLanes(const CArray<CRect, CRect&>& rects, CArray<int, int>& lanes);
    // For each rectangle, the lowest lane above its own that holds a rectangle overlapping it, or
    // INT_MAX. The rectangles share their right edges and start further right in higher lanes,
    // so one that is empty in a lane is empty in every higher lane too.
    static void FindNextOverlaps(const CArray<CRect, CRect&>& rects, const CArray<int, int>& lanes, int nLanes,
                                 CArray<int, int>& next);
    // Lane of each horizontal bar, the bars taken by left edge (stable, so equal lefts keep their
    // order): the lowest lane that no earlier bar it overlaps holds. An empty bar overlaps nothing
    // and keeps the first lane.
    static void StackBars(const CArray<CRect, CRect&>& bars, CArray<int, int>& lanes);

    // --- the view base's operations ---
    COleDateTime CalculateDateStart(const COleDateTime& date) const override;
    void SetDate(const COleDateTime& date) override;
    void SetDateInterval(const COleDateTime& start, const COleDateTime& end) override;
    COleDateTimeSpan GetMinimumSpan() const override;
    void OnActivate(CZUVIPlannerManagerCtrl* pPlanner, const CZUVIPlannerView* pOldView) override;
    void OnDeactivate(CZUVIPlannerManagerCtrl* pPlanner) override;
    BOOL OnTimer(UINT_PTR nIDEvent) override;
    BOOL OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point) override;
    BOOL OnGesturePan(const CPoint& ptFrom, const CPoint& ptTo, CSize& sizeOverPan) override;
    BOOL EnsureVisible(CZUVIAppointment* pApp, BOOL bPartialOK) override;
    BOOL EnsureVisiblePosition(int nPosition, BOOL bPartialOK) override;
    BOOL EnsureVisibleTime(const COleDateTime& date, BOOL bPartialOK) override;
    CString GetAccName() const override { return L"Day View"; }
    void GetCaptionFormats(CStringArray& arFormats) const override;
    void OnPaint(CDC* pDC, const CRect& rectClient) override;
    void OnDrawClient(CDC* pDC, const CRect& rect) override;
    BYTE OnDrawAppointments(CDC* pDC, const CRect& rect, const COleDateTime& date) override;
    void OnDrawUpDownIcons(CDC* pDC) override;
    void OnDrawAppointment(CDC* pDC, CZUVIAppointment* pApp, CZUVIAppointmentDrawStructEx* pDS) override;
    BOOL IsDateInSelection(const COleDateTime& date) const override;
    void SetSelection(const COleDateTime& start, const COleDateTime& end, BOOL bRedraw) override;
    COleDateTime GetDateFromPoint(const CPoint& point) const override;
    CRect GetRectFromDate(const COleDateTime& date) const override;
    int HitTest(const CPoint& point) const override;
    int HitTestArea(const CPoint& point) const override;
    BOOL OnMouseMove(UINT nFlags, CPoint point) override;
    BOOL OnLButtonDown(UINT nFlags, CPoint point) override;
    BOOL OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void GetDragScrollRect(CRect& rect) const override;
    DROPEFFECT OnDragScroll(DWORD, CPoint) override { return DROPEFFECT_SCROLL; }
    DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    void StartEditing(CZUVIAppointment* pApp) override;
    using CZUVIPlannerView::AdjustLayout;
    void AdjustLayout(CDC* pDC, const CRect& rectClient) override;
    void AdjustRects() override;
    void AdjustAppointments() override;
    void AdjustScrollSizes() override;
    void CheckVisibleAppointments(const COleDateTime& date, const CRect& rect, BOOL bFull) override;
    void ClearUpDownRects() override;
    int AdjustUpDownIcons(BOOL bFull) override;
    void AddUpDownIcon(int nWhich, const CRect& rect) override;
    BOOL CanDrawShadow() const override { return TRUE; }
    BOOL HasHeaderScrollBar() const override { return TRUE; }

    // --- its own ---
    virtual int GetFirstViewRow() const;
    virtual BOOL IsCurrentTimeVisible() const;
    virtual void OnDrawHeader(CDC* pDC, const CRect& rectHeader);
    virtual void OnDrawHeaderAllDay(CDC* pDC, const CRect& rectAllDay);
    virtual void OnDrawTimeLine(CDC* pDC, const CRect& rect);
    virtual void OnDrawTimeBar(CDC* pDC, const CRect& rectTimeBar, BOOL bDrawCurrentTime);
    virtual void OnDrawMultiDayBars(CDC* pDC);
    // Answers how many icons it added.
    virtual int AddAllDayUpDownIcon(int nWhich, const CRect& rect);
    virtual COleDateTime GetNextDate() const;
    virtual COleDateTime GetPrevDate() const;
    // The most all-day-like appointments on one day of the range, at least one.
    virtual int CountAllDayRows() const;
    // Caption rows below the day captions (the multi-resource view names its resources there).
    virtual int GetExtraCaptionRows() const { return 0; }

    int GetTimeDelta() const;
    int GetMinutesPerRow() const;
    // The control's working hours (bDefault: its default ones) and selection hours.
    int GetFirstWorkingHour(BOOL bDefault = FALSE) const;
    int GetFirstWorkingMinute(BOOL bDefault = FALSE) const;
    int GetLastWorkingHour(BOOL bDefault = FALSE) const;
    int GetLastWorkingMinute(BOOL bDefault = FALSE) const;
    int GetFirstSelectionHour() const;
    int GetFirstSelectionMinute() const;
    int GetLastSelectionHour() const;
    int GetLastSelectionMinute() const;
    int GetFirstViewHour() const;
    int GetLastViewHour() const;
    int GetViewHoursCount() const { return GetLastViewHour() - GetFirstViewHour() + 1; }
    // Time rows of one day (at least one).
    int GetRowsPerDay() const;
    void StartTimer(BOOL bRedraw);
    void StopTimer(BOOL bRedraw);
    const CRect& GetTimeBarRect() const { return m_rectTimeBar; }
    int GetHeaderHeight() const { return m_nHeaderHeight; }
    int GetAllDayHeight() const { return m_nHeaderAllDayHeight; }
    BOOL IsDaySelected(int nDay) const { return nDay < m_arDaySelected.GetSize() && m_arDaySelected[nDay] != 0; }
    const COleDateTime& GetCurrentTime() const { return m_dtCurrentTime; }

protected:
    using CZUVIPlannerView::OnDrawHeader;

    static BOOL IsAllDayLike(const CZUVIAppointment* pApp) { return pApp->IsAllDay() || pApp->IsMultiDay(); }
    void CountAllDay(const CZUVIAppointmentArray& apps, CArray<int, int>& counters) const;
    // An appointment of a placed list with the days of the range it is in, worked out once: the
    // passes of a placement then test days without loading the appointment again.
    struct XPlaced
    {
        // In this order an entry takes 48 bytes on 32-bit: ten thousand of them, read once a day of
        // the range by several passes, then stay in a 512 KB cache.
        CZUVIAppointment* pApp = nullptr;
        int nFirst = 0;  // the range's first and last day that it is in
        int nLast = -1;
        UINT nResourceID = 0;
        XAppointmentDays days;
        // the minutes of the day of its start and finish, for a timed one (-61 without parts)
        short nStartMinute = 0;
        short nFinishMinute = 0;
        BOOL bAllDayLike = FALSE;
        // the top and bottom this placement gave a one-day timed appointment or a bar of the all-day
        // band, written as it places it
        mutable int nPlacedTop = 0;
        mutable int nPlacedBottom = INT_MIN;

        BOOL IsIn(int nDay) const { return nFirst <= nDay && nDay <= nLast; }
        BOOL IsPlaced() const { return nPlacedBottom != INT_MIN; }
    };
    using CPlacedList = std::vector<XPlaced>;
    // How many appointments ahead a pass asks for the next one's members, then for its pieces'
    // list once the members are in, then for its first piece once the list is (inlined always, as
    // the appointment's own request is).
    static constexpr size_t kPrefetchAhead = 8;
    static constexpr size_t kPrefetchListAhead = 4;
    static constexpr size_t kPrefetchPieceAhead = 2;
    __attribute__((always_inline)) static void PrefetchAhead(const CZUVIAppointmentArray& apps, INT_PTR i)
    {
        const INT_PTR n = apps.GetSize();
        if (i + INT_PTR(kPrefetchAhead) < n && apps[i + INT_PTR(kPrefetchAhead)] != nullptr)
            apps[i + INT_PTR(kPrefetchAhead)]->PrefetchLayout();
        if (i + INT_PTR(kPrefetchListAhead) < n && apps[i + INT_PTR(kPrefetchListAhead)] != nullptr)
            apps[i + INT_PTR(kPrefetchListAhead)]->GetDrawParts().PrefetchList();
        if (i + INT_PTR(kPrefetchPieceAhead) < n && apps[i + INT_PTR(kPrefetchPieceAhead)] != nullptr)
            apps[i + INT_PTR(kPrefetchPieceAhead)]->GetDrawParts().PrefetchFirst();
    }
    template <class List>
    __attribute__((always_inline)) static void PrefetchAhead(const List& list, size_t i)
    {
        if (i + kPrefetchAhead < list.size())
            AppOf(list[i + kPrefetchAhead])->PrefetchLayout();
        if (i + kPrefetchListAhead < list.size())
            AppOf(list[i + kPrefetchListAhead])->GetDrawParts().PrefetchList();
        if (i + kPrefetchPieceAhead < list.size())
            AppOf(list[i + kPrefetchPieceAhead])->GetDrawParts().PrefetchFirst();
    }
    static const CZUVIAppointment* AppOf(const XPlaced& entry) { return entry.pApp; }
    static const CZUVIAppointment* AppOf(const XPlaced* pEntry) { return pEntry->pApp; }
    // The list's appointments with their days, and with bMinutes the timed ones' minutes; bReset
    // first forgets each one's drawn pieces.
    void IndexPlaced(const CZUVIAppointmentArray& apps, BOOL bReset, BOOL bMinutes, CPlacedList& placed) const;
    // Holds the placed lists' index for the calls made while it lives: however they end, the index
    // is let go with it, so that no later call reads entries of appointments since gone.
    class CPlacedIndexHold
    {
    public:
        CPlacedIndexHold(CZUVIPlannerViewDay& view, BOOL bReset, BOOL bMinutes);
        ~CPlacedIndexHold() { m_view.ForgetPlacedIndex(); }
        CPlacedIndexHold(const CPlacedIndexHold&) = delete;
        CPlacedIndexHold& operator=(const CPlacedIndexHold&) = delete;

    private:
        CZUVIPlannerViewDay& m_view;
    };
    void IndexPlacedLists(BOOL bReset, BOOL bMinutes);
    void ForgetPlacedIndex();
    // The index of a list: the one made by IndexPlacedLists, else one made now in `own`.
    const CPlacedList& PlacedOf(const CZUVIAppointmentArray& apps, CPlacedList& own) const;
    // The day of the range a date is in, or -1.
    int RangeDayOf(const COleDateTime& date) const;
    // Whether it is in the date: the index tells for a day of the range (nDay), the dates for any other.
    static BOOL IsPlacedInDate(const XPlaced& placed, int nDay, const COleDateTime& date)
    {
        return nDay >= 0 ? placed.IsIn(nDay) : IsAppointmentInDate(placed.pApp, date);
    }
    // The day's timed appointments go to dayList and its all-day-like ones to allDay: with
    // bEachDay on every day they are in, else only on the first day of the range they are in.
    using CDayList = std::vector<const XPlaced*>;
    static void CollectDay(const CPlacedList& placed, int nDay, BOOL bEachDay, CDayList& dayList, CDayList& allDay);
    void CheckVisibleOnDay(const XPlaced& placed, const COleDateTime& date, const CRect& rect, BOOL bFull) const;
    void PlaceTimed(const COleDateTime& date, const CRect& rectDay, int nLeft, const CDayList& dayList);
    // Narrows the rectangles of a day's timed appointments where they overlap; FALSE when none do.
    BOOL SpreadOverlaps(const CRect& rectDay, int nLeft, CArray<CRect, CRect&>& rects) const;
    void StackAllDay(const CDayList& allDay);
    // The all-day band's piece of day nDay of the range on the row at y.
    CRect DayBar(int nDay, int y) const
    {
        return CRect(m_ViewRects[nDay].left, y, m_ViewRects[nDay].right, y + m_nRowHeight);
    }
    int PlaceIcons(int nWhich, const CRect& rect, CArray<CRect, CRect&>& upRects, CArray<CRect, CRect&>& downRects,
                   int yUp, int yDown) const;
    // What a hidden timed piece from top to bottom tells of its day's rows: 1 when it ends above
    // them, 2 when it starts below them, else 0.
    static int TimedIconBits(int top, int bottom, const CRect& rectRows)
    {
        return bottom <= rectRows.top ? 1 : (top + 1 >= rectRows.bottom ? 2 : 0);
    }
    // What a hidden bar from top to bottom tells of its day's part of the all-day band: 1 when it
    // starts above it, 2 when it ends below it, else 0.
    static int BandIconBits(int top, int bottom, const CRect& rectBand)
    {
        return top < rectBand.top ? 1 : (bottom > rectBand.bottom ? 2 : 0);
    }
    // Whether an appointment's pieces can add nothing to the bits their days have gathered.
    static BOOL AddsNoBit(const XPlaced& entry, const std::vector<CRect>& rects, const std::vector<int>& bits);
    BOOL ScrollTo(XScroll& state, int nPos, CScrollBar* pScrollBar);
    // A scroll of the time rows by dy pixels without a new layout: the laid-out pieces move, the
    // window's pixels move with them and only what they uncover or cannot carry is painted.
    // FALSE (and nothing done) when the move cannot stand in for a layout.
    BOOL ScrollRows(int dy);
    // Where the in-place editor goes for each shown timed piece, as a paint would place it.
    void PlaceTimedEditRects();
    // Calls visit(rectangle, shown) for every laid-out piece of the timed appointments.
    template <typename Visit>
    void ForEachTimedPiece(Visit visit) const;
    int ClampScroll(const XScroll& state, int nPos) const;
    void KeySelectionEnds(COleDateTime& anchor, COleDateTime& active) const;
    // The arrow keys: a day or a row, paging the range at its edges.
    BOOL MoveSelectionByKey(UINT nChar, BOOL bShift, COleDateTime anchor, COleDateTime active);
    // The distance to the next or previous range; zero where that range would leave the calendar.
    COleDateTimeSpan PageStep(BOOL bNext) const;
    COleDateTime AtTime(const COleDateTime& day, int nHour, int nMinute, int nSecond = 0) const;
    // The time row of a time, counted from the first view hour.
    int RowOf(const COleDateTime& time) const;
    // What painting the time cells of the columns shares.
    struct XCellPaint
    {
        CPen penHour[2];
        CPen penRow[2];
        CBrush brSelection;
        COLORREF clrWork = 0;
        int nRowsPerHour = 1;
        int nFirst = 0;
        int nLast = 0;
        BOOL bWholeDays = FALSE;
        BOOL bStrip = FALSE;
        int nStrip = 0;
    };
    void PrepareCellPaint(XCellPaint& paint, const CRect& rect);
    // The row of the day a working time starts or ends in.
    int WorkRow(int nHour, int nMinute) const;
    // The time cells of one column: working rows from nWorkFirst up to nWorkLast, the selection
    // only where bSelectable, the custom-colour hook's text only with bCustomText.
    void PaintColumnCells(CDC* pDC, XCellPaint& paint, const CRect& rectDay, const COleDateTime& date, UINT nResource,
                          int nWorkFirst, int nWorkLast, BOOL bSelectable, BOOL bCustomText);
    // The duration strip of a column and, with bLeftLine, its left line.
    void PaintColumnEdge(CDC* pDC, const XCellPaint& paint, const CRect& rectDay, BOOL bLeftLine);
    void DrawHourTexts(CDC* pDC, const CRect& rectTimeBar, int y0, int nClear);
    void DrawCaptionCell(CDC* pDC, int nDay, const CRect& rectCell, const COleDateTime& today);

    CRect m_rectTimeBar;
    int m_nHeaderHeight = 0;
    int m_nHeaderAllDayHeight = 0;
    CArray<CRect, CRect&> m_arUpRectsAllDay;
    CArray<CRect, CRect&> m_arDownRectsAllDay;
    COleDateTime m_dtCurrentTime;
    UINT_PTR m_nTimerID = 0;
    CArray<int, int> m_arDaySelected;
    // The placed lists' index while a CPlacedIndexHold holds it; its room is kept between placements.
    const CZUVIAppointmentArray* m_pIndexedLists[2] = {nullptr, nullptr};
    CPlacedList m_indexed[2];
};
