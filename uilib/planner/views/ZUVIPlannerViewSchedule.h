#pragma once
// The planner view that lays the days of the range side by side along a horizontal timeline and
// gives every resource of the multi-resource storage a row across all of them. A column at the
// left names the resources; a caption row and a time bar run along the top. Appointments are
// horizontal bars in the row of their resource, stacked in lanes where they overlap.

#include "uilib/planner/views/ZUVIPlannerViewDay.h"

#include <unordered_map>
#include <utility>
#include <vector>

class CZUVIPlannerViewSchedule : public CZUVIPlannerViewDay
{
    DECLARE_DYNCREATE(CZUVIPlannerViewSchedule)

public:
    struct XResource
    {
        UINT m_nResourceID = 0;
        CString m_strDescription;
        COleDateTime m_dtWorkStart = COleDateTime(0.0);
        COleDateTime m_dtWorkEnd = COleDateTime(0.0);
        BOOL m_bToolTip = FALSE;
        CArray<CRect, CRect&> m_arRects;

        XResource() = default;
        XResource(const XResource& other) { *this = other; }
        XResource& operator=(const XResource& other);
    };

    CZUVIPlannerViewSchedule() = default;
    ~CZUVIPlannerViewSchedule() override;

    // --- resources ---
    UINT GetCurrentResourceID() const override;
    BOOL SetCurrentResourceID(UINT nResourceID, BOOL bRedraw, BOOL bNotify) override;
    BOOL UpdateResources() override;
    int FindResourceIndex(UINT nResourceID) const;
    const CArray<XResource, XResource&>& GetResources() const { return m_arResources; }
    const CRect& GetResourceHeaderRect() const { return m_rectResourceHeader; }
    int GetTimeStepWidth() const { return m_nTimeStepWidth; }
    const XScroll& GetScrollHorz() const { return m_ScrollHorz; }

    // --- layout ---
    using CZUVIPlannerViewDay::AdjustLayout;
    void AdjustLayout(CDC* pDC, const CRect& rectClient) override;
    void AdjustRects() override;
    void AdjustAppointments() override;
    void AdjustScrollSizes() override;
    void CheckVisibleAppointments(const COleDateTime& date, const CRect& rect, BOOL bFull) override;
    int AdjustUpDownIcons(BOOL bFull) override;
    void AddUpDownIcon(int nWhich, const CRect& rect) override;
    int GetFirstViewRow() const override;
    BOOL IsScrollBarVisible(BOOL) const override { return TRUE; }
    BOOL HasHeaderScrollBar() const override { return FALSE; }
    BOOL CanDrawShadow() const override { return FALSE; }
    int GetSortMode() const override { return 2; }
    CString GetAccName() const override;
    void GetCaptionFormats(CStringArray& arFormats) const override;

    // --- hit testing and input ---
    COleDateTime GetDateFromPoint(const CPoint& point) const override;
    UINT GetResourceFromPoint(const CPoint& point) const override;
    CRect GetRectFromDate(const COleDateTime& date) const override;
    int HitTest(const CPoint& point) const override;
    int HitTestArea(const CPoint& point) const override;
    int HitTestAppointment(const CPoint& point) const override;
    BOOL CanStartResize(int nHit) const override;
    BOOL OnMouseMove(UINT nFlags, CPoint point) override;
    BOOL OnLButtonDown(UINT nFlags, CPoint point) override;
    BOOL OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    BOOL OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    BOOL EnsureVisible(CZUVIAppointment* pApp, BOOL bPartialOK) override;
    void GetDragScrollRect(CRect& rect) const override;
    DROPEFFECT GetDropEffect(DWORD dwKeyState, const CPoint& pt) const override;
    DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint pt) override;

    // --- painting ---
    void OnPaint(CDC* pDC, const CRect& rectClient) override;
    void OnDrawClient(CDC* pDC, const CRect& rect) override;
    // The base's forms: the schedule has no all-day band.
    BYTE OnDrawAppointments(CDC* pDC, const CRect& rect, const COleDateTime& date) override;
    void OnDrawUpDownIcons(CDC* pDC) override;
    void OnDrawAppointment(CDC* pDC, CZUVIAppointment* pApp, CZUVIAppointmentDrawStructEx* pDS) override;
    int OnDrawHeader(CDC* pDC, const CRect& rect, int nStep) override;
    void OnDrawHeader(CDC* pDC, const CRect& rectHeader) override;
    void OnDrawTimeBar(CDC* pDC, const CRect& rectTimeBar, BOOL bDrawCurrentTime) override;
    void OnDrawMultiDayBars(CDC* pDC) override;
    BOOL IsCurrentTimeVisible() const override;
    BOOL OnTimer(UINT_PTR nIDEvent) override;
    virtual void OnDrawResourceHeader(CDC* pDC, const CRect& rectHeader);

    // Time steps of one day on the timeline and the width of a day.
    int GetStepsPerDay() const;
    int GetDayWidth() const { return GetStepsPerDay() * m_nTimeStepWidth; }

protected:
    // The rows' rectangles of a day: the resources' or, without resources, the day's own.
    CRect GetRowRect(int nRow, int nDay) const;
    int GetRowCount() const;
    // Where each resource's run of a list lies: the first index and one past the last. The ids
    // come from the list's index, so that the appointments themselves are not read for them.
    using CRuns = std::unordered_map<UINT, std::pair<INT_PTR, INT_PTR>>;
    static CRuns FindRuns(const CZUVIAppointmentArray& apps, const CPlacedList& placed);
    // Where the appointments of a list that belong to the row lie: its resource's run, or the
    // whole list.
    std::pair<INT_PTR, INT_PTR> RunOf(const CZUVIAppointmentArray& apps, const CRuns& runs, int nRow) const;
    // One bar through every day of the range the appointment covers; empty when it covers none.
    CRect PlaceBar(const CZUVIAppointment* pApp, int nRow) const;
    // A bar of a row as it is placed, before its rectangle is stored.
    struct XPlacedBar
    {
        CZUVIAppointment* pApp;
        CRect rect;
    };
    void StackLanes(std::vector<XPlacedBar>& bars) const;
    // Stores the bar's rectangle moved down by nLane lanes, clipped at the view's left.
    void StoreBar(const XPlacedBar& bar, int nLane) const;
    // Places the bars of one list in a row and stacks them in their own lanes.
    void PlaceRow(const CZUVIAppointmentArray& apps, const CRuns& runs, int nRow) const;
    // The row of each resource id: the first record holding it, as FindResourceIndex answers.
    using CRowIndex = std::unordered_map<UINT, int>;
    CRowIndex IndexRows() const;
    // Whether a bar in the date shows in its row's visible part.
    void CheckVisibleBar(CZUVIAppointment* pApp, const CRowIndex& rows, const COleDateTime& date, const CRect& rect,
                         BOOL bFull) const;
    // Where the bars of each row ask for their icons on day nDay of the range: the row's visible
    // part, empty for a row off screen; the one visible part of a view without resource rows.
    std::vector<CRect> IconAreasOf(int nDay, const CRect& rectVisible) const;
    // The area of the placed appointment's row among them (empty when it has no row).
    CRect IconAreaOf(const XPlaced& entry, const CRowIndex& rows, const std::vector<CRect>& areas) const;
    // The more-appointments icon a bar in the date and hidden there asks for in its row's area.
    void AddIconFor(const CZUVIAppointment* pApp, const CRect& area, const COleDateTime& date, BOOL bFull);
    // The extent of the lanes of a single row, in whole rows.
    int GetLanesExtent() const;
    BOOL ScrollToPosition(XScroll& state, int nPos, BOOL bVert);
    BOOL OnScrollCode(XScroll& state, UINT nSBCode, UINT nPos, CScrollBar* pScrollBar, int nLine, BOOL bVert);
    // The steps to the end of the selection the arrow keys move.
    BOOL MoveTimeByKey(UINT nChar, BOOL bShift);
    BOOL MoveResourceByKey(UINT nChar);
    void ResizeByTimeStep(const CPoint& pt);
    void FollowCursorWithPreview() override;
    void RedrawNow() const;
    void DrawCells(CDC* pDC, int nRow, int nDay, const CPen* pPens, CBrush& brSelection);
    void DrawTimeBarHours(CDC* pDC, const CRect& rectTimeBar);
    void DrawTimeBarMark(CDC* pDC, CZUVIAppointment* pApp, int nTop, int nBottom) const;

    // One bar while it is drawn: the drawing flags' switches and its rectangle as the steps narrow it.
    struct XScheduleBar
    {
        DWORD dwFlags = 0;
        BOOL bStripAllowed = FALSE;
        BOOL bSolidStrip = FALSE;
        BOOL bFrameLook = FALSE;
        BOOL bNoFrame = FALSE;
        BOOL bRounded = FALSE;
        BOOL bClipped = FALSE;
        BOOL bLong = FALSE;
        BOOL bZeroLength = FALSE;
        BOOL bSelected = FALSE;
        BOOL bStartEdge = FALSE;
        BOOL bFinishEdge = FALSE;
        BOOL bToolTip = FALSE;
        CRect R;
        CRect rectStrip;
    };
    struct XScheduleBarColors
    {
        COLORREF fill;
        COLORREF fill2;
        COLORREF frame;
        COLORREF outline;
        COLORREF text;
    };
    static XScheduleBar MakeScheduleBar(const CZUVIAppointment* pApp, const CZUVIAppointmentDrawStructEx* pDS,
                                        DWORD dwFlags);
    static void MakeScheduleBarRegion(XScheduleBar& bar, CRgn& region);
    static void FillScheduleBar(CDC* pDC, const XScheduleBar& bar, const XScheduleBarColors& c);
    static void DrawScheduleBarStrip(CDC* pDC, CZUVIAppointment* pApp, XScheduleBar& bar, const XScheduleBarColors& c,
                                     CRgn& region);
    static void FrameScheduleBar(CDC* pDC, XScheduleBar& bar, const XScheduleBarColors& c, CRgn& region);
    // An edge time of exactly midnight that the options leave out.
    BOOL IsScheduleEdgeTimeHidden(const COleDateTime& time) const;
    void DrawScheduleBarTexts(CDC* pDC, CZUVIAppointment* pApp, XScheduleBar& bar);
    void DrawScheduleBarIcons(CDC* pDC, const CZUVIAppointment* pApp, XScheduleBar& bar, const CSize& sizeClock);
    void SetScheduleBarEditRects(CZUVIAppointmentDrawStructEx* pDS, const XScheduleBar& bar) const;
    static void DrawScheduleBarContents(CDC* pDC, const CZUVIAppointment* pApp, XScheduleBar& bar);

    BOOL m_bShowTimeBarAppointments = TRUE;
    BOOL m_bResourcesFromStorage = TRUE;
    int m_nTimeStepWidth = 0;
    CRect m_rectResourceHeader;
    UINT m_nCurrentResourceID = 0;
    CArray<XResource, XResource&> m_arResources;
};
