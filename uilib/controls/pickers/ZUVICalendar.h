#pragma once
// The library's month calendar window: as many whole months as its client area holds, each a block
// of day cells under a caption with the month's name (arrows to the neighbouring months in the
// first row), optionally with a column of week numbers, and an optional Today button below. It
// serves as a child control, inside the calendar bar (one month filling the bar) and as the
// drop-down of the date-time control, a popup that deletes itself once its window is gone and
// hands the chosen day (or none) back to its owner.

#include "platform/mfc/MfcTime.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/pickers/ZUVICalendarColors.h"
#include "uilib/core/windows/ZUVIWnd.h"
#include "uilib/planner/control/ZUVIPlannerDropTarget.h"

#include <climits>
#include <map>
#include <memory>
#include <vector>

class CZUVIDateTimeCtrl;
class CZUVIPlannerManagerCtrl;
class CZUVIShadowWnd;

// One field of a date in a run-time library format ("%B", "%a", "%p", "%d", ...): names in the
// user's language, or in the run-time library's current locale when bRuntimeLocale is set. The
// process-wide locale is never switched for this: other threads format under it meanwhile.
CString FormatDateField(const COleDateTime& date, LPCTSTR lpszFormat, BOOL bRuntimeLocale);

class CZUVICalendar : public CZUVIWnd
{
    DECLARE_DYNCREATE(CZUVICalendar)

public:
    static constexpr UINT kTodayButtonId = 101;

    CZUVICalendar();
    ~CZUVICalendar() override;

    // 1 January 100 and 31 December 9998 23:59:59: the range of dates the library's pickers take.
    static COleDateTime LowestDate();
    static COleDateTime HighestDate();
    // The valid date 0.0 stands for no date at all.
    static BOOL IsZeroDate(const COleDateTime& date);
    static int DaysInMonth(int nMonth, int nYear);
    static COleDateTime TruncateToDay(const COleDateTime& date);
    // The theme's border over the frame of a calendar or date-time control: the control border in
    // the library's style, else a plain box; FALSE when the window has no border.
    static BOOL DrawFrameBorder(CWnd* pWnd, BOOL bVisualManagerStyle);

    // With WS_POPUP the calendar drops down below its owner; the parent is then its owner.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Tells an owning date-time control the chosen day; the zero date means none was chosen.
    virtual void NotifySelectionChanged(const COleDateTime& date);
    virtual void OnToday();
    // Tells a calendar bar, or else the owner (the parent when there is none) with
    // RUVO_CALENDAR_ON_SELCHANGED, that the selection changed.
    virtual void NotifyCalendarBar();
    // Marked days are drawn bold; a day's own colour (-1: none) replaces its text colour.
    virtual BOOL IsDateMarked(const COleDateTime& date) const;
    virtual BOOL IsDayMarked(int nYear, int nMonth, int nDay) const;
    virtual COLORREF GetDateColor(const COleDateTime& date) const;

    void SetDate(const COleDateTime& date);
    BOOL SelectDate(const COleDateTime& date, BOOL bAdd, BOOL bNotify, BOOL bRedraw);
    // Every day from the earlier to the later date; only with multiple selection.
    BOOL SelectRange(const COleDateTime& date1, const COleDateTime& date2, BOOL bNotify, BOOL bRedraw);
    // Every day of the list; only with multiple selection and within the maximum count.
    BOOL SetSelectedDates(const std::vector<COleDateTime>& days, BOOL bNotify, BOOL bRedraw);
    BOOL UnselectDate(const COleDateTime& date, BOOL bNotify, BOOL bInvalidate);
    void ClearSelection(BOOL bNotify, BOOL bRedraw);
    // Marks the days of the list that the calendar shows; the marks of other months are dropped.
    void MarkDates(const std::vector<COleDateTime>& dates, BOOL bRedraw);
    // Ascending.
    std::vector<COleDateTime> GetSelectedDates() const { return m_selectedDays; }
    COleDateTime GetFirstSelectedDate() const;
    BOOL IsDateSelected(const COleDateTime& date) const;
    BOOL EnsureVisible(const COleDateTime& date, BOOL bRelayout);
    void SetMinDate(const COleDateTime& date);
    void SetMaxDate(const COleDateTime& date);
    // 0 Sunday .. 6 Saturday; a negative day takes the user locale's.
    void SetFirstDayOfWeek(int nDay);
    int GetFirstDayOfWeek() const { return m_nFirstDayOfWeek; }
    // With bSnapWeeks, mouse ranges of more than six days widen to whole weeks.
    void SetMultiSelect(BOOL bMultiSelect, int nMaxSelectedDays, BOOL bSnapWeeks = FALSE);
    // 0: week 1 holds 1 January; 1: week 1 is the first full week; 2: the first week of four days
    // or more. A negative rule takes the user locale's.
    void SetFirstWeekOfYear(int nRule);
    void ShowWeekNumbers(BOOL bShow);
    // Exactly one month, grown to fill the client area, with centred day numbers.
    void SetSingleMonthMode(BOOL bSingle) { m_bSingleMonth = bSingle; }
    void ShowTodayButton(BOOL bShow);
    void SetThemeLook(BOOL bThemeLook);
    BOOL IsThemeLook() const { return m_bVisualManagerStyle; }
    void SetKeepRuntimeLocale(BOOL bKeep) { m_bKeepRuntimeLocale = bKeep; }
    // Month captions with a colour are filled with a horizontal gradient of it.
    void SetGradientCaptions(BOOL bGradient) { m_bGradientCaptions = bGradient; }
    // The calendar paints with these colours from now on instead of asking the theme at every paint.
    void SetColors(const CZUVICalendarColors& colors);
    // The planner that the calendar navigates: keys the calendar does not take go on to it.
    void SetPlanner(CZUVIPlannerManagerCtrl* pPlanner) { m_pPlanner = pPlanner; }
    CZUVIPlannerManagerCtrl* GetPlanner() const { return m_pPlanner; }
    // Appointments dragged from the linked planner: the day cell under the mouse is framed, and a
    // drop there moves (or with Ctrl copies) them to that day.
    DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    void OnDragLeave();
    BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    // The day framed under a drag; the zero date for none.
    COleDateTime GetDropDate() const { return m_dateDrop; }
    // Places the month blocks, the arrows and the Today button in the client area.
    void RecalcLayout(BOOL bRedraw);
    void NextMonth();
    void PrevMonth();
    // Makes the month the first one shown; a selection out of view follows.
    void ShowMonth(int nYear, int nMonth);
    // Positive counts go back, negative ones forward.
    BOOL ScrollMonths(int nMonths);

    COleDateTime GetFocusedDate() const { return m_dateFocused; }
    // The first and last day of the months shown (a linked planner marks the days in between).
    COleDateTime GetFirstVisibleDate() const { return FirstVisibleDate(); }
    COleDateTime GetLastVisibleDate() const { return LastVisibleDate(); }
    BOOL IsLastRangeInWeeks() const { return m_bLastRangeInWeeks; }
    // The first day of the week that holds the date.
    COleDateTime StartOfWeek(const COleDateTime& date) const;
    // Month and day names as the calendar shows them.
    CString GetMonthTitle(int nMonthIndex = 0) const;
    const CString& GetDayName(int nColumn) const { return m_dayNames[nColumn % 7]; }
    int GetFirstMonth() const { return m_nFirstMonth; }
    int GetFirstYear() const { return m_nFirstYear; }
    COleDateTime GetMinDate() const { return m_dateMin; }
    COleDateTime GetMaxDate() const { return m_dateMax; }
    BOOL IsTodayButtonShown() const { return m_bShowTodayButton; }
    BOOL IsKeepRuntimeLocale() const { return m_bKeepRuntimeLocale; }
    const CZUVICalendarColors& GetColors() const { return m_colors; }
    // Size of one month block (zero before the first layout) and the margins around a single month.
    CSize GetMonthSize() const { return CSize(m_nMonthWidth, m_nMonthHeight); }
    int GetMargin() const { return m_nMargin; }
    int GetMonthsShown() const { return m_nMonthsShown; }
    HWND GetMonthPicker() const { return m_hMonthPicker; }
    void SetMonthPicker(HWND hPicker) { m_hMonthPicker = hPicker; }
    CZUVIButton& GetTodayButton() { return m_btnToday; }
    CRect GetPrevButtonRect() const { return m_rectPrev; }
    CRect GetNextButtonRect() const { return m_rectNext; }
    // --- geometry of the month blocks ---
    // An empty rectangle for a month that begins after the maximum date.
    BOOL GetMonthRect(int nIndex, CRect& rect) const;
    COleDateTime GetMonthStartDate(int nIndex) const;
    // -1 when the month is not shown.
    int FindMonthIndex(int nYear, int nMonth) const;
    // The 42 cells of a month; cells of neighbouring months exist only before the first month
    // shown and after the last one, the others are empty.
    void BuildMonthCells(int nIndex, CRect cells[42], int& nFirstColumn, int& nPrevMonthLength) const;
    // The cell of a day of a month shown (or of its neighbours' days it shows); FALSE for others.
    BOOL GetDayCellRect(const COleDateTime& date, CRect& rect) const;
    // The day of the cell under a point, or the zero date; days outside the bounds are not hit.
    // The direction is -1 for a day of the month before the first shown, 1 after the last.
    COleDateTime HitTestDate(CPoint point, int& nDirection, CRect* pCell = nullptr) const;
    // Days of the months shown only.
    COleDateTime HitTestDay(CPoint point) const;
    // The month whose title (the caption without its arrow cells) holds the point, else -1.
    int HitTestCaption(CPoint point, CRect& rectTitle) const;
    // The first day of the week of the row under the point, in the week column or anywhere along
    // the row; the zero date when there is none.
    COleDateTime HitTestWeekRow(CPoint point, BOOL bWeekColumnOnly) const;
    // The week number shown in a row of a month block, by the first-week rule.
    int GetWeekNumber(int nMonthIndex, int nRow) const;
    BOOL IsCreatedByOwnCreate() const { return m_bCreatedByOwnCreate; }

    // Characters kept of each week-day name.
    int m_nDayNameLength = 2;

    // Answers for the calendar itself: its title (a fixed name when it has none), the first selected
    // day, a client role and the class name as help.
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accHelp(VARIANT varChild, BSTR* pszHelp) override;

protected:
    void PostNcDestroy() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void LayoutTodayButton(CDC& dc, CRect& rectClient);
    void ReadDayNames();
    void MeasureCells(CDC& dc);
    void FitDayNames(CDC& dc);
    void PlaceArrows();
    // Lays out again for a month change: a selection out of view follows.
    void Navigate();
    void PlacePopup();
    void MoveFocusTo(const COleDateTime& date);
    // Shift with a navigation key: grows or shrinks the selection from the focused day by n days,
    // or to the start (kExtendToMonthStart) or end (kExtendToMonthEnd) of its month.
    static constexpr int kExtendToMonthStart = INT_MIN;
    static constexpr int kExtendToMonthEnd = INT_MAX;
    void ExtendSelectionByKey(int nDays);
    void InvalidateDate(const COleDateTime& date);
    void InvalidateMonthsArea();
    // The area to repaint when a drag moves its end from one day to another.
    CRect DragRepaintArea(const COleDateTime& oldEnd, const COleDateTime& newEnd) const;
    void OpenMonthPicker(int nMonthIndex, const CRect& rectTitle);
    COleDateTime FirstVisibleDate() const;
    COleDateTime LastVisibleDate() const;
    // Moves the selection along with a month change when it has left the view.
    void FollowSelection();
    void ShiftSelection(int nDays);
    void NotifyMonthChanged();
    BOOL IsInDragRange(const COleDateTime& day) const;
    // The font given with WM_SETFONT, else the library's; bold: the same face in weight 700.
    HFONT GetCalendarFont(BOOL bBold = FALSE) const;
    // The week number of the week that begins on the day, by the first-week rule.
    int WeekOfYear(const COleDateTime& weekStart) const;
    COleDateTime FirstWeekOfYear(int nYear) const;

    // --- painting (ZUVICalendarPaint.cpp) ---
    virtual void OnDraw(CDC& dc);
    virtual void OnDrawMonth(CDC& dc, const CRect& rectMonth, int nIndex);
    UINT DayTextFormat() const;
    void FillCaption(CDC& dc, const CRect& rectCaption, COLORREF clrCaption) const;
    void DrawCaption(CDC& dc, const CRect& rectMonth, int nIndex);
    void DrawDayNames(CDC& dc, const CRect& rectMonth);
    // Answers the bottom of the last cell painted.
    int DrawDays(CDC& dc, int nIndex);
    void DrawWeekNumbers(CDC& dc, const CRect& rectMonth, int nIndex, int nCellsBottom);
    void DrawFocus(CDC& dc);
    void DrawDropFrame(CDC& dc);
    // Frames another day under a drag (the zero date frames none).
    void SetDropDate(const COleDateTime& date);
    void DrawArrows(CDC& dc);
    void RepositionShadow();
    BOOL IsTodayInRange() const;
    void UnlinkPlanner();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnNcPaint();
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnNcDestroy();
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnCancelMode();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnTodayClicked();
    afx_msg LRESULT OnChooseToday(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetThemeLook(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    BOOL m_bCreatedByOwnCreate = FALSE;
    std::vector<COleDateTime> m_selectedDays;
    COleDateTime m_dateFocused;
    BOOL m_bFocusFollowsSelection = TRUE;
    int m_nTextInset = 5;
    int m_nCaptionGap = 2;
    int m_nFirstMonth;
    int m_nFirstYear;
    int m_nFirstDayOfWeek = 0;
    CString m_dayNames[7];
    CRect m_rectMonthsArea;
    int m_nMonthColumns = 1;
    int m_nMonthsShown = 0;
    int m_nWeekColumnWidth = 0;
    int m_nRightMargin = 0;
    BOOL m_bSingleMonth = FALSE;
    BOOL m_bWeekNumbers = FALSE;
    int m_nFirstWeekRule = 0;
    BOOL m_bNavigating = FALSE;
    BOOL m_bWeekDrag = FALSE;
    HWND m_hMonthPicker = nullptr;
    CRect m_rectPrev;
    CRect m_rectNext;
    int m_nCellWidth = 0;
    int m_nRowHeight = 0;
    int m_nMonthWidth = 0;
    int m_nMonthHeight = 0;
    BOOL m_bShowTodayButton = FALSE;
    CZUVIButton m_btnToday;
    COleDateTime m_dateMin;
    COleDateTime m_dateMax;
    BOOL m_bMultiSelect = FALSE;
    int m_nMaxSelectedDays = -1;
    BOOL m_bSnapWeeks = FALSE;
    COleDateTime m_dateAnchor;
    COleDateTime m_dateDragEnd;
    BOOL m_bLastRangeInWeeks = FALSE;
    BOOL m_bSelectionChanged = FALSE;
    CRect m_rectPressedArrow;
    BOOL m_bRepeatForward = FALSE;
    BOOL m_bRepeatAccelerating = FALSE;
    int m_nRepeatTicks = 0;
    int m_nMargin = 2;
    CZUVIDateTimeCtrl* m_pOwnerDateTime = nullptr;
    BOOL m_bSelfDeleting = FALSE;
    BOOL m_bKeepRuntimeLocale = FALSE;
    BOOL m_bGradientCaptions = FALSE;
    BOOL m_bColorsFixed = FALSE;
    CZUVICalendarColors m_colors;
    std::unique_ptr<CZUVIShadowWnd> m_pShadow;
    CZUVIPlannerManagerCtrl* m_pPlanner = nullptr;
    CZUVIPlannerDropTarget m_DropTarget;
    COleDateTime m_dateDrop;
    std::vector<COleDateTime> m_markedDays;
    std::map<DATE, COLORREF> m_dayColors;
    // Marked days in the weight of the given font; made when first drawn.
    mutable CFont m_fontBold;
};
