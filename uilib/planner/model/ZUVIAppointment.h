#pragma once
// One entry of the planner: a start and a finish, a subject, an all-day flag, colours, image
// indexes and a resource. It may be the master of a recurring series (it then owns its
// CZUVIRecurrence) or an occurrence made from one for a date. Besides its data it keeps where the
// views laid it out, so that they can hit-test and draw it.

#include "platform/mfc/Mfc.h"
#include "uilib/planner/views/ZUVIAppointmentDrawStruct.h"
#include "uilib/planner/views/ZUVIMeasuredText.h"

#include <cstdint>

class CZUVIAppointmentEdit;
class CZUVIAppointmentPropertyList;
class CZUVIPlannerPrint;
class CZUVIPlannerView;
class CZUVIRecurrence;

enum
{
    ZUVI_APPOINTMENT_PROPERTY_START = 0,
    ZUVI_APPOINTMENT_PROPERTY_FINISH = 1,
    ZUVI_APPOINTMENT_PROPERTY_DESCRIPTION = 2,
    ZUVI_APPOINTMENT_PROPERTY_BACKGROUND = 3,
    ZUVI_APPOINTMENT_PROPERTY_DURATION = 4,
    ZUVI_APPOINTMENT_PROPERTY_FOREGROUND = 5,
    ZUVI_APPOINTMENT_PROPERTY_IMAGES = 6,
    ZUVI_APPOINTMENT_PROPERTY_ALLDAY = 7,
};

// What HitTestEx answers; the views add 10.
enum
{
    ZUVI_APPOINTMENT_HITTEST_NOWHERE = 0,
    ZUVI_APPOINTMENT_HITTEST_INSIDE = 1,
    ZUVI_APPOINTMENT_HITTEST_MOVE = 2,
    ZUVI_APPOINTMENT_HITTEST_TOP = 3,
    ZUVI_APPOINTMENT_HITTEST_BOTTOM = 4,
    ZUVI_APPOINTMENT_HITTEST_LEFT = 5,
    ZUVI_APPOINTMENT_HITTEST_RIGHT = 6,
};

using CZUVIAppointmentArray = CArray<class CZUVIAppointment*, class CZUVIAppointment*>;

class CZUVIAppointment : public CObject
{
    DECLARE_SERIAL(CZUVIAppointment)

public:
    // The colour that means "none": the theme then chooses.
    static constexpr COLORREF kNoDurationColor = 0xFF000000;
    static constexpr COLORREF kNoColor = 0xFF000000;

    CZUVIAppointment();
    ~CZUVIAppointment() override;

    void Serialize(CArchive& ar) override;

    virtual CString GetDescription() const { return m_strDescription; }
    virtual CString GetToolTipText() const;
    virtual BOOL CanBeCopied() const { return TRUE; }
    virtual void GetProperties(CZUVIAppointmentPropertyList& props) const;
    virtual void SetProperties(const CZUVIAppointmentPropertyList& props);
    virtual int HitTest(CPoint point) const;
    virtual int HitTestEx(CPoint point, UINT nMode) const;
    virtual CString GetAccessibleName() const { return _T("Appointment"); }
    virtual CString GetAccessibleValue() const;
    virtual CString GetAccessibleDescription() const { return CString(); }
    // Draws every visible piece through the view; OnDrawPart only the piece of the date (all
    // pieces for the zero date).
    virtual void OnDraw(CDC* pDC, CZUVIPlannerView* pView);
    virtual void OnDrawPart(CDC* pDC, CZUVIPlannerView* pView, const COleDateTime& date);
    // Hands every printable piece to the print object set for the call.
    virtual void OnPrint(CDC* pDC);
    void SetPrint(CZUVIPlannerPrint* pPrint) { m_pPrint = pPrint; }

    // --- in-place editing of the description ---
    // Only for a selected appointment without an open editor.
    virtual BOOL StartEditing(CWnd* pWndParent);
    // Takes the typed text unless cancelled; the planner may refuse it, which puts the old text
    // back. FALSE when no editor is open.
    virtual BOOL OnEndEdit(BOOL bCancel);
    CWnd* GetInPlaceEdit() const;

    // --- times and text ---
    void SetInterval(const COleDateTime& start, const COleDateTime& finish);
    const COleDateTime& GetStart() const { return m_dtStart; }
    const COleDateTime& GetFinish() const { return m_dtFinish; }
    void SetAllDay(BOOL bAllDay);
    BOOL IsAllDay() const { return m_bAllDay; }
    void SetDescription(const CString& strDescription);
    COleDateTimeSpan GetDuration() const;
    BOOL IsMultiDay() const;
    // All-day or multi-day: drawn as a bar across days.
    BOOL IsLong() const { return m_bAllDay || IsMultiDay(); }
    void UpdateTimeText();
    const CString& GetStartTimeText() const { return m_strStart; }
    const CString& GetFinishTimeText() const { return m_strFinish; }
    static CString FormatTime(const COleDateTime& date, DWORD dwFlags, BOOL bNoFormat, LCID lcid);

    COLORREF GetBackgroundColor() const { return m_clrBackground; }
    void SetBackgroundColor(COLORREF clr) { m_clrBackground = clr; }
    COLORREF GetDurationColor() const { return m_clrDuration; }
    void SetDurationColor(COLORREF clr) { m_clrDuration = clr; }
    COLORREF GetForegroundColor() const { return m_clrForeground; }
    void SetForegroundColor(COLORREF clr) { m_clrForeground = clr; }
    const CList<int, int>& GetImages() const { return m_lstImages; }
    void SetImages(const CList<int, int>& lstImages);
    BOOL IsSelected() const { return m_bSelected; }
    void SetSelected(BOOL bSelected) { m_bSelected = bSelected; }
    UINT GetResourceID() const { return m_nResourceID; }
    void SetResourceID(UINT nResourceID) { m_nResourceID = nResourceID; }

    // --- recurrence ---
    DWORD GetRecurrenceID() const { return m_dwRecurrenceID; }
    void SetRecurrenceID(DWORD dwID) { m_dwRecurrenceID = dwID; }
    BOOL IsRecurrence() const { return m_bRecurrence; }
    BOOL IsRecurrenceClone() const { return m_bRecurrenceClone; }
    BOOL IsRecurrenceException() const { return m_bRecurrenceException; }
    void SetRecurrenceException(BOOL bException) { m_bRecurrenceException = bException; }
    const COleDateTime& GetRecurrenceDate() const { return m_dtRecurrenceDate; }
    CZUVIRecurrence* GetRecurrence() const { return m_pRecurrence; }
    // Takes the recurrence (null removes it) and derives start and finish from its rule.
    void SetRecurrence(CZUVIRecurrence* pRecurrence);
    void RemoveRecurrence();
    void UpdateFromRecurrence();
    // The occurrence of the master on the date; null for a missing master, an occurrence given
    // as master, a master without recurrence id or a failed creation. The caller owns it.
    static CZUVIAppointment* CreateRecurrenceClone(const CZUVIAppointment* pMaster, const COleDateTime& date);

    // --- layout and hit testing; a zero date addresses the one-piece members ---
    void ResetDraw();
    // Moves the pieces laid out on screen by dy pixels down (a scroll by whole rows); where the
    // editor goes is forgotten until the view places it again.
    void OffsetDrawY(int dy);
    void ResetPrint();
    void SetDrawRect(const CRect& rect, const COleDateTime& date);
    void SetPrintRect(const CRect& rect, const COleDateTime& date);
    CRect GetDrawRect(const COleDateTime& date) const;
    CRect GetEditRect(const COleDateTime& date) const;
    CRect GetEditHitRect(const COleDateTime& date) const;
    CRect GetPrintRect(const COleDateTime& date) const;
    DWORD GetDrawFlags(const COleDateTime& date) const;
    BOOL IsVisibleDraw(const COleDateTime& date) const;
    BOOL IsVisiblePrint(const COleDateTime& date) const;
    void SetVisibleDraw(BOOL bVisible, const COleDateTime& date);
    void SetVisiblePrint(BOOL bVisible, const COleDateTime& date);
    CRect GetVisibleDrawRect(BOOL bFirst) const;
    BOOL PtInDrawRect(CPoint point) const;
    BOOL PtInEditHitRect(CPoint point) const;
    void DeflateDrawRect(CRect& rect, BOOL bVertical) const;
    void AdjustEditRect(CPoint point);
    const CZUVIAppointmentDSExMap& GetDrawParts() const { return m_DSDraw; }
    // Whether pieces of consecutive days merge into one (until the next ResetDraw).
    void SetConcatenateDraw(BOOL bConcatenate) { m_DSDraw.SetConcatenate(bConcatenate); }
    const CZUVIAppointmentDSMap& GetPrintParts() const { return m_DSPrint; }
    // Asks the cache for the members a placement reads and writes: a pass over thousands of
    // appointments in a scattered order calls it a few appointments ahead, so their misses overlap.
    // It stops at the drawn pieces' list: the edit rectangles after it only a reset writes, which
    // need not wait for them, and more lines per appointment crowd out those the next ones need.
    // Inlined always: the compiler finds a call to it free of effects and would drop it whole.
    __attribute__((always_inline)) void PrefetchLayout() const
    {
        const uintptr_t nFirst = reinterpret_cast<uintptr_t>(this);
        const uintptr_t nLast = reinterpret_cast<uintptr_t>(&m_DSDraw + 1) - 1;
        for (uintptr_t n = nFirst; n < nLast; n += 64)
            __builtin_prefetch(reinterpret_cast<const void*>(n), 1);
        __builtin_prefetch(reinterpret_cast<const void*>(nLast), 1);
    }
    // Its texts as the views last measured them, kept until the text or the font changes.
    CZUVIMeasuredText& GetMeasuredDescription() { return m_measuredDescription; }
    CZUVIMeasuredText& GetMeasuredTimes() { return m_measuredTimes; }

    // --- ordering ---
    // Negative when a comes first: by resource, with mode 1 long before short on the same start
    // day, start, longer first, description. A strict weak ordering.
    static int CompareAppointments(const CZUVIAppointment* a, const CZUVIAppointment* b, int nMode);
    // The date in whole seconds on one line, for ordering; dates that are not valid come last.
    static LONGLONG GetOrderSeconds(const COleDateTime& date);
    // Minutes since midnight of the date's hour and minute; -1 for a date that is not valid.
    static int GetMinuteOfDay(const COleDateTime& date);
    // Sorts elements 0 .. nCount - 1, those the ordering finds equal kept in their order; nothing for 0
    // or a count beyond the array.
    static void SortAppointments(CZUVIAppointmentArray& ar, INT_PTR nCount, int nMode);

protected:
    void Init();
    // Reads and writes the members in the archive's field order.
    void Load(CArchive& ar);
    void Store(CArchive& ar) const;
    BOOL IsResourceIDStored() const;
    static void PlacePart(CZUVIAppointmentDSMap& map, const CZUVIAppointment& app, const CRect& rect,
                          const COleDateTime& date);
    BOOL IsOneDay() const;
    virtual CZUVIAppointmentEdit* CreateEditControl(CWnd* pWndParent);
    // The editor's window goes later, outside its own message handling.
    virtual void DestroyEditControl();

    // What every placement reads and writes comes first, together: a view places thousands of
    // appointments in a few passes, and each pass then loads one or two cache lines of each. A
    // query's results are each asked whether they are occurrence copies, to be deleted before the
    // next query, right before that query sorts them by these members: the mark lies beside them.
    BOOL m_bRecurrenceClone = FALSE;
    COleDateTime m_dtStart;
    COleDateTime m_dtFinish;
    BOOL m_bAllDay = FALSE;
    BOOL m_bVisibleDraw = TRUE;
    DWORD m_dwDrawFlags = 0;
    UINT m_nResourceID = 0;
    CRect m_rectDraw;
    CZUVIAppointmentDSExMap m_DSDraw;
    CRect m_rectEdit;
    CRect m_rectEditHit;
    CString m_strDescription;
    CList<int, int> m_lstImages;
    COLORREF m_clrBackground = kNoColor;
    COLORREF m_clrDuration = kNoColor;
    COLORREF m_clrForeground = kNoColor;
    BOOL m_bSelected = FALSE;
    CRect m_rectPrint;
    BOOL m_bVisiblePrint = TRUE;
    CZUVIAppointmentDSMap m_DSPrint;
    CZUVIMeasuredText m_measuredDescription;
    CZUVIMeasuredText m_measuredTimes;
    BOOL m_bRecurrence = FALSE;
    DWORD m_dwRecurrenceID = 0;
    COleDateTime m_dtRecurrenceDate;
    BOOL m_bRecurrenceException = FALSE;
    CZUVIRecurrence* m_pRecurrence = nullptr;
    CString m_strStart;
    CString m_strFinish;
    CZUVIAppointmentEdit* m_pWndInPlace = nullptr;
    CZUVIPlannerPrint* m_pPrint = nullptr;
};
