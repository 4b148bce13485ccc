#pragma once
// The base of the planner's print objects: one printed page of what the planner shows, with a page
// header, a body each kind lays out itself and a page footer with the time of printing and the
// page number. Paper has fixed colours (black lines and text, light greys, white boxes) apart from
// each appointment's own; every gap on paper is a whole multiple of the printer-to-screen scale.

#include "uilib/planner/model/ZUVIAppointment.h"

class CZUVIPlannerManagerCtrl;

class CZUVIPlannerPrint : public CObject
{
    DECLARE_DYNCREATE(CZUVIPlannerPrint)

public:
    CZUVIPlannerPrint();
    ~CZUVIPlannerPrint() override;

    virtual void SetCompressWeekend(BOOL) {}
    virtual BOOL IsCompressWeekend() const { return FALSE; }
    virtual void SetDrawTimeFinish(BOOL) {}
    virtual BOOL IsDrawTimeFinish() const { return TRUE; }

    // A job is one page: no page range and no selection are offered.
    virtual void OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo, CZUVIPlannerManagerCtrl* pPlanner);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void SetDrawPageHeader(BOOL bDraw) { m_bDrawPageHeader = bDraw; }
    virtual void SetDrawPageFooter(BOOL bDraw) { m_bDrawPageFooter = bDraw; }

    // Calendar days from the first to the last moment printed, both counted.
    int GetViewDuration() const;

    const CRect& GetAppsRect() const { return m_rectApps; }
    const CRect& GetPageHeaderRect() const { return m_rectPageHeader; }
    const CRect& GetPageFooterRect() const { return m_rectPageFooter; }
    const CArray<CRect, CRect&>& GetViewRects() const { return m_ViewRects; }
    const CZUVIAppointmentArray& GetAppointments() const { return m_arApps; }
    const COleDateTime& GetDateStart() const { return m_DateStart; }
    const COleDateTime& GetDateEnd() const { return m_DateEnd; }
    CSize GetScale() const { return m_sizeScale; }
    int GetRowHeight() const { return m_nRowHeight; }
    const CString& GetCaptionFormat() const { return m_strCaptionFormat; }

    // Draws one appointment box or the piece of one on paper.
    virtual void OnDrawAppointment(CDC* pDC, CZUVIAppointment* pApp, CZUVIAppointmentDrawStruct* pDS);
    virtual CString GetPageHeaderText() const { return CString(); }

protected:
    virtual void CalculateDates(const COleDateTime&) {}
    virtual void GetCaptionFormats(CStringArray&) const {}
    virtual void AdjustLayout(CDC* pDC, CPrintInfo* pInfo);
    virtual void AdjustLayout(CDC*, const CRect&) {}
    virtual void AdjustRects() {}
    virtual void AdjustAppointments() {}
    virtual void AdjustPageHeader(CDC* pDC);
    virtual void AdjustPageFooter(CDC* pDC);
    virtual void AdjustCaptionFormat(CDC* pDC);
    virtual void CheckVisibleAppointments(const COleDateTime& date, const CRect& rect, BOOL bFullVisible);
    virtual void OnDrawPageHeader(CDC* pDC);
    virtual void OnDrawPageFooter(CDC* pDC);
    virtual void OnDrawClient(CDC*) {}
    // Bit 0: an appointment of the date left out above the rectangle; bit 1: below it.
    virtual BYTE OnDrawAppointments(CDC* pDC, const CRect& rect, const COleDateTime& date);
    virtual void OnDrawHeader(CDC* pDC, const CRect& rect, int nStep);
    virtual void OnDrawCaptionDate(CDC* pDC, const CRect& rect, const COleDateTime& date, BOOL bCenter, BOOL bDrawLine,
                                   CBrush* pBrush);
    virtual void OnDrawCaptionText(CDC* pDC, const CRect& rect, const CString& strText, BOOL bCenter, BOOL bDrawLine,
                                   CBrush* pBrush);

    // Empties the appointment list: occurrences are deleted, the others lose their places on paper.
    void ReleaseAppointments();
    // The control's font scaled to the printer, and the printer-to-screen scale.
    void MakeFonts(CDC* pDC, CZUVIPlannerManagerCtrl* pPlanner);
    void DrawLongFrame(CDC* pDC, const CRect& rect, DWORD dwBorder);
    void DrawTimeCells(CDC* pDC, CRect& rect, const CString& strStart, const CString& strFinish);
    // Whether an appointment's rectangle shows in the area: wholly and above its bottom, or at
    // least two units high.
    static BOOL IsPrintable(const CRect& rectApp, const CRect& rectArea, BOOL bFullVisible);
    // Lower-cased time text of midnight of the date's day.
    static CString MidnightText(const COleDateTime& date);
    // A vertical or horizontal line in the selected pen.
    static void DrawLine(CDC* pDC, int x1, int y1, int x2, int y2);
    // An outline of the rectangle in the black pen with no fill.
    void FrameRect(CDC* pDC, const CRect& rect);
    // The date as a caption in the current caption format.
    CString FormatCaption(const COleDateTime& date) const;
    // Text height of the font in the DC's attribute DC.
    static int TextHeight(CDC* pDC, CFont* pFont);

    CZUVIAppointmentArray m_arApps;
    CRect m_rectApps;
    int m_nRowHeight = 0;
    COleDateTime m_Date;
    COleDateTime m_DateStart;
    COleDateTime m_DateEnd;
    CArray<CRect, CRect&> m_ViewRects;
    CBrush m_brWhite;
    CBrush m_brGray;
    CBrush m_brDarkGray;
    CPen m_penBlack;
    COLORREF m_clrPen = RGB(0, 0, 0);
    COLORREF m_clrText = RGB(0, 0, 0);
    CSize m_sizeScale;
    CRect m_rectPageHeader;
    CRect m_rectPageFooter;
    BOOL m_bDrawPageHeader = TRUE;
    BOOL m_bDrawPageFooter = TRUE;
    CFont m_Font;
    CFont m_FontBold;
    CFont m_FontVert;
    CFont m_FontHeader;
    CFont m_FontFooter;
    COleDateTime m_DatePrint;
    int m_nCurrentPage = 0;
    CString m_strCaptionFormat;
    BOOL m_bAdjustLayout = TRUE;
    DWORD m_dwDrawFlags = 0;
    double m_dFirstHour = 0.0;
    double m_dLastHour = 23.0;
};
