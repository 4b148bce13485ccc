#pragma once
// Where an appointment was laid out: one piece per run of days that share a row, on screen or on
// paper. A week view draws a multi-day appointment as one bar per row, a day view as one piece
// per day column.

#include "platform/mfc/Mfc.h"

class CZUVIAppointmentDrawStruct
{
public:
    enum : DWORD
    {
        BORDER_START = 0x01,   // the piece holds the appointment's start edge
        BORDER_FINISH = 0x02,  // the piece holds its finish edge
    };

    CZUVIAppointmentDrawStruct() { CZUVIAppointmentDrawStruct::Reset(); }
    virtual ~CZUVIAppointmentDrawStruct() = default;

    virtual void Reset();
    // Moves the piece by dy pixels down; what the view recorded of its place is forgotten.
    virtual void OffsetY(int dy) { m_rect.OffsetRect(0, dy); }

    const CRect& GetRect() const { return m_rect; }
    void SetRect(const CRect& rect) { m_rect = rect; }
    DWORD GetBorder() const { return m_dwBorder; }
    void SetBorder(DWORD dwBorder) { m_dwBorder = dwBorder; }
    BOOL IsVisible() const { return m_bVisible; }
    void SetVisible(BOOL bVisible) { m_bVisible = bVisible; }

protected:
    CRect m_rect;
    DWORD m_dwBorder = 0;
    BOOL m_bVisible = FALSE;
};

// A piece on screen: the view also records where editing happens and whether the text fitted.
class CZUVIAppointmentDrawStructEx : public CZUVIAppointmentDrawStruct
{
public:
    CZUVIAppointmentDrawStructEx() { CZUVIAppointmentDrawStructEx::Reset(); }

    void Reset() override;
    void OffsetY(int dy) override;

    DWORD GetFlags() const { return m_dwFlags; }
    void SetFlags(DWORD dwFlags) { m_dwFlags = dwFlags; }
    const CRect& GetEditRect() const { return m_rectEdit; }
    void SetEditRect(const CRect& rect) { m_rectEdit = rect; }
    const CRect& GetEditHitRect() const { return m_rectEditHit; }
    void SetEditHitRect(const CRect& rect) { m_rectEditHit = rect; }

protected:
    DWORD m_dwFlags = 0;
    CRect m_rectEdit;
    CRect m_rectEditHit;
};

// Pieces by date. Consecutive days on the same row merge into one piece unless concatenation is
// off (the multi-resource view turns it off).
class CZUVIAppointmentDSMap
{
public:
    struct XDateInterval
    {
        COleDateTime m_dtStart;
        COleDateTime m_dtFinish;
        CZUVIAppointmentDrawStruct* m_pDS = nullptr;
    };

    CZUVIAppointmentDSMap() = default;
    virtual ~CZUVIAppointmentDSMap() { RemoveAll(); }
    CZUVIAppointmentDSMap(const CZUVIAppointmentDSMap&) = delete;
    CZUVIAppointmentDSMap& operator=(const CZUVIAppointmentDSMap&) = delete;

    virtual void Add(const COleDateTime& date, const CRect& rect);

    CZUVIAppointmentDrawStruct* Find(const COleDateTime& date) const;
    CZUVIAppointmentDrawStruct* FindByPoint(CPoint point) const;
    BOOL PtInRect(CPoint point) const { return FindByPoint(point) != nullptr; }
    BOOL PtInEditHitRect(CPoint point) const;
    CRect GetVisibleRect(BOOL bFirst) const;
    void RemoveAll();
    void OffsetY(int dy);

    int GetCount() const { return int(m_arIntervals.GetSize()); }
    CZUVIAppointmentDrawStruct* GetAt(int nIndex) const { return m_arIntervals[nIndex].m_pDS; }
    // Makes the piece covering the date reach to `date` (used to extend a part to the finish day).
    void ExtendLast(const COleDateTime& date);
    void SetConcatenate(BOOL bConcatenate) { m_bConcatenate = bConcatenate; }
    // Asks the cache for the list of pieces, and for the first piece once the list is in it: a pass
    // over thousands of appointments calls them a few appointments apart, ahead of its reads.
    __attribute__((always_inline)) void PrefetchList() const
    {
        if (!m_arIntervals.IsEmpty())
            __builtin_prefetch(m_arIntervals.GetData(), 1);
    }
    __attribute__((always_inline)) void PrefetchFirst() const
    {
        if (!m_arIntervals.IsEmpty())
            __builtin_prefetch(m_arIntervals[0].m_pDS, 1);
    }
    BOOL IsConcatenate() const { return m_bConcatenate; }

protected:
    virtual CZUVIAppointmentDrawStruct* CreateDrawStruct() const { return new CZUVIAppointmentDrawStruct; }

    CArray<XDateInterval, XDateInterval&> m_arIntervals;
    BOOL m_bConcatenate = TRUE;
};

class CZUVIAppointmentDSExMap : public CZUVIAppointmentDSMap
{
protected:
    CZUVIAppointmentDrawStruct* CreateDrawStruct() const override { return new CZUVIAppointmentDrawStructEx; }
};
