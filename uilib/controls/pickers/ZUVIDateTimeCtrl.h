#pragma once
// The library's date and time picker: an owner-drawn button that shows its value as a row of
// editable parts (day, month, year, hour, minute, second, AM/PM), optionally after a check box and
// before a drop-down button that opens a month calendar and an embedded spin. Formats, the order of
// the parts and the separators come from the user's locale; every change the user makes is kept
// within a minimum and a maximum and reported to the parent by WM_COMMAND.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcControls.h"
#include "platform/mfc/MfcTime.h"
#include "uilib/controls/edits/ZUVISpinButtonCtrl.h"

class CZUVICalendar;

class CZUVIDateTimeCtrl : public CButton
{
    DECLARE_DYNAMIC(CZUVIDateTimeCtrl)
public:
    enum PartType
    {
        PartNone = 0,
        PartCheckBox = 1,
        PartDay = 2,
        PartMonth = 3,
        PartYear = 4,
        PartHour = 5,
        PartMinute = 6,
        PartAmPm = 7,
        PartSecond = 8,
    };

    // The option bits of SetState.
    enum StateFlags : UINT
    {
        StateSpin = 0x001,
        StateDate = 0x002,
        StateTime = 0x004,
        StateCheckBox = 0x008,
        StateDropDown = 0x010,
        State24Hour = 0x020,
        StateChecked = 0x040,
        State24HourFromLocale = 0x080,
        StateSeconds = 0x100,
    };

    enum MonthFormat
    {
        MonthFromLocale = -1,
        MonthAbbreviated = 0,
        MonthFull = 1,
        MonthNumber = 2,
    };

    static constexpr int kMaxParts = 8;
    static constexpr UINT kSpinId = 1;

    CZUVIDateTimeCtrl();
    ~CZUVIDateTimeCtrl() override;

    virtual CString GetText() const;
    virtual void ReleaseDropButton();
    virtual void ToggleCalendar();
    virtual void OnDateChanged();
    // The zero date closes the calendar without a choice.
    virtual void CloseCalendar(const COleDateTime& date);
    virtual void BuildParts();

    void SetDate(const COleDateTime& date);
    COleDateTime GetDate() const;
    void SetState(UINT nFlags, UINT nMask);
    void SetAutoResize(BOOL bAutoResize);
    void SetTextColor(COLORREF clr, BOOL bRedraw = TRUE);
    void SetBackgroundColor(COLORREF clr, BOOL bRedraw = TRUE);

    void SetMonthFormat(int nFormat);
    // 0 day-month-year, 1 ... as the locale's date order digit; -1 takes the locale's.
    void SetDateOrder(int nOrder);
    void SetTwoDigitYearEntry(BOOL bTwoDigits, int nLimitYear = 2090);
    void SetNoValueText(const CString& text);
    // The zero date leaves that side unbounded.
    void SetMinDate(const COleDateTime& date);
    void SetMaxDate(const COleDateTime& date);
    COleDateTime GetMinDate() const { return m_dateMin; }
    COleDateTime GetMaxDate() const { return m_dateMax; }
    // Another date-time control that holds the other end of a date range.
    void SetLinkedControl(HWND hWndLinked, BOOL bRangeStart);
    // 0 the locale's, else the day (0 Sunday .. 6 Saturday) plus 1.
    void SetFirstDayOfWeek(int nFirstDay);
    void SetCalendarOptions(int nWeekDayNameLength, BOOL bTodayButton);
    void SetTextOnly(BOOL bTextOnly);
    void SetReadOnly(BOOL bReadOnly);
    void SetKeepFocusAway(BOOL bKeepAway) { m_bKeepFocusAway = bKeepAway; }
    // Flat: the drop button shows only its arrow until the cursor is over it or it is pushed.
    void SetFlatMode(BOOL bFlat) { m_bFlatMode = bFlat; }
    BOOL IsFlatMode() const { return m_bFlatMode; }

    BOOL IsChecked() const { return m_bChecked; }
    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    int GetPartCount() const { return m_nPartCount; }
    int GetPartType(int nIndex) const { return m_partTypes[nIndex]; }
    CRect GetPartRect(int nIndex) const { return m_partRects[nIndex]; }
    int GetCurrentPartType() const { return m_nCurrentPartType; }
    int GetCurrentPartIndex() const { return m_nCurrentPartIndex; }
    CRect GetCheckBoxRect() const { return m_rectCheckBox; }
    CRect GetDropButtonRect() const { return m_rectDropButton; }
    CRect GetPartsAreaRect() const { return m_rectPartsArea; }
    CZUVICalendar* GetCalendar() const { return m_pCalendar; }
    CZUVISpinButtonCtrl& GetSpin() { return m_spin; }
    // The text of one part for a date, as the control shows it.
    CString FormatPart(int nType, const COleDateTime& date) const;

    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;

protected:
    void PreSubclassWindow() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    // --- layout (ZUVIDateTimeCtrlLayout.cpp) ---
    void RecalcLayout(CRect rect);
    void RecalcLayoutInClient();
    void ReadMonthFormatFromLocale();
    void ComputeSizingDate(CDC& dc);
    int PlaceCheckBox(const CRect& rect);
    void PlaceParts(CDC& dc, int nLeft);
    int PlaceDropButton(const CRect& rect, int nWidth, int nButtonWidth, int nSpinWidth);
    BOOL CreateSpin();
    void PlaceSpin(const CRect& rect, int nWidth, int nHeight, int nSpinWidth);
    void LimitRange();
    CString SeparatorAfter(int nIndex) const;
    int FirstPartAfterCheckBox() const { return m_bHasCheckBox ? 1 : 0; }
    BOOL IsSpinShown() const { return m_bShowSpin && !m_bReadOnly; }
    BOOL IsDropButtonShown() const { return m_bShowDropButton && m_bShowDate && !m_bReadOnly; }
    HFONT GetDrawFont() const;

    // --- input (ZUVIDateTimeCtrlInput.cpp) ---
    void OnDigitKey(int nDigit);
    void StepPart(int nDelta);
    void SetPartToLimit(BOOL bHigh);
    void SelectMonthByLetter(wchar_t chLetter);
    void SelectAmPmByLetter(wchar_t chLetter);
    void SelectNextPart(int nDelta);
    void SelectPartAt(CPoint point);
    void ToggleCheckBox();
    // Stores a valid date between the bounds, repaints and reports a change; FALSE when refused.
    BOOL StoreValue(const COleDateTime& date);
    BOOL IsWithinBounds(const COleDateTime& date) const;
    void SetCurrentPart(int nIndex);
    void RepaintPart(int nIndex);
    void UpdateHotState(CPoint point);
    void EnableSpin();
    BOOL IsInputAllowed() const { return IsWindowEnabled() && !m_bReadOnly; }

    // --- painting (ZUVIDateTimeCtrlPaint.cpp) ---
    void FillBackground(CDC& dc, const CRect& rect, BOOL bEnabled, COLORREF& clrText);
    void DrawCheckBox(CDC& dc, BOOL bEnabled);
    void DrawNoValueText(CDC& dc);
    void DrawParts(CDC& dc, BOOL bEnabled, COLORREF clrText);
    void DrawHighlightedPart(CDC& dc, const CRect& rectPart, const CString& text);
    void DrawDropButton(CDC& dc, BOOL bEnabled);
    void DrawBorder(CDC* pDC, const CRect& rect);

    // --- calendar (ZUVIDateTimeCtrl.cpp) ---
    CZUVIDateTimeCtrl* GetLinkedControl();
    void ConfigureCalendar(CZUVICalendar& calendar);
    COleDateTime ChosenDateFromRange(const COleDateTime& date);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnCancelMode();
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    BOOL m_bTextOnly = FALSE;
    int m_nMonthFormat = MonthAbbreviated;
    int m_nDateOrder = -1;
    BOOL m_bTwoDigitYear = TRUE;
    int m_nTwoDigitYearLimit = 2090;
    BOOL m_bShowCheckBox = TRUE;
    BOOL m_bShowDropButton = TRUE;
    BOOL m_bShowDate = TRUE;
    BOOL m_bShowTime = TRUE;
    BOOL m_bShowSpin = TRUE;
    BOOL m_bAutoResize = TRUE;
    BOOL m_bVisualManagerStyle;
    HFONT m_hFont = nullptr;
    CRect m_rectCheckBox;
    CRect m_rectDropButton;
    CRect m_rectPartsArea;
    COleDateTime m_date;
    COleDateTime m_dateMin;
    COleDateTime m_dateMax;
    int m_nCurrentPartType = PartNone;
    int m_nCurrentPartIndex = -1;
    BOOL m_bHasCheckBox = FALSE;
    BOOL m_bChecked = TRUE;
    int m_partTypes[kMaxParts] = {};
    CRect m_partRects[kMaxParts];
    int m_nPartCount = 0;
    BOOL m_b24Hour = FALSE;
    BOOL m_b24HourFromLocale = TRUE;
    BOOL m_bShowSeconds = FALSE;
    BOOL m_bFocused = FALSE;
    CString m_strDateSeparator;
    CString m_strTimeSeparator;
    int m_nPendingDigit = -1;
    CZUVISpinButtonCtrl m_spin;
    CRect m_rectSpin;
    CZUVICalendar* m_pCalendar = nullptr;
    BOOL m_bRangeShown = FALSE;
    BOOL m_bDropButtonPressed = FALSE;
    BOOL m_bDropButtonHot = FALSE;
    BOOL m_bCheckBoxHot = FALSE;
    int m_nContentWidth = 0;
    int m_nContentHeight = 0;
    CString m_strAM;
    CString m_strPM;
    COleDateTime m_dateSizing;
    int m_nYearDigitsTyped = 0;
    int m_nFirstDayOfWeek = 0;
    BOOL m_bCreatedInCode = FALSE;
    COLORREF m_clrText = COLORREF(-1);
    COLORREF m_clrBackground = COLORREF(-1);
    BOOL m_bLeaveTracking = FALSE;
    BOOL m_bKeepFocusAway = FALSE;
    BOOL m_bFlatMode = FALSE;
    BOOL m_bNoLocaleSwitch = FALSE;
    CString m_strNoValueText;
    int m_nWeekDayNameLength = 2;
    BOOL m_bCalendarTodayButton = TRUE;
    BOOL m_bReadOnly = FALSE;
    HWND m_hWndLinked = nullptr;
    BOOL m_bRangeStart = FALSE;
};
