// What an appointment does for the view that shows it: handing its drawn pieces to the view, the
// in-place editor of its description and its text for accessibility clients.

#include "uilib/planner/model/ZUVIAppointment.h"
#include "uilib/planner/control/ZUVIAppointmentEdit.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"
#include "uilib/planner/printing/ZUVIPlannerPrint.h"
#include "uilib/planner/views/ZUVIPlannerView.h"

void CZUVIAppointment::OnDraw(CDC* pDC, CZUVIPlannerView* pView)
{
    if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || pView == nullptr)
        return;
    // Without pieces the appointment has one rectangle of its own. It goes to the view as a
    // temporary piece holding both edges, and what the view records in that piece is copied back
    // before it goes out of scope, since hit testing and the editor need it later.
    if (m_DSDraw.GetCount() == 0)
    {
        if (m_rectDraw.IsRectEmpty() || !m_bVisibleDraw)
            return;
        CZUVIAppointmentDrawStructEx ds;
        ds.SetRect(m_rectDraw);
        ds.SetBorder(CZUVIAppointmentDrawStruct::BORDER_START | CZUVIAppointmentDrawStruct::BORDER_FINISH);
        ds.SetFlags(m_dwDrawFlags);
        pView->OnDrawAppointment(pDC, this, &ds);
        m_rectEdit = ds.GetEditRect();
        m_dwDrawFlags = ds.GetFlags();
        m_rectEditHit = ds.GetEditHitRect();
        return;
    }
    for (int i = 0; i < m_DSDraw.GetCount(); ++i)
    {
        // The cast is unchecked: it holds only while the map creates Ex pieces, as
        // CZUVIAppointmentDSExMap does.
        auto* pDS = static_cast<CZUVIAppointmentDrawStructEx*>(m_DSDraw.GetAt(i));
        if (pDS->IsVisible())
            pView->OnDrawAppointment(pDC, this, pDS);
    }
}

void CZUVIAppointment::OnDrawPart(CDC* pDC, CZUVIPlannerView* pView, const COleDateTime& date)
{
    // A zero date stands for the whole appointment, and one without pieces cannot be split by day;
    // both go through OnDraw.
    if (m_DSDraw.GetCount() == 0 || planner_dates::IsZeroDate(date))
    {
        OnDraw(pDC, pView);
        return;
    }
    if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || pView == nullptr)
        return;
    auto* pDS = static_cast<CZUVIAppointmentDrawStructEx*>(m_DSDraw.Find(date));
    if (pDS != nullptr && pDS->IsVisible())
        pView->OnDrawAppointment(pDC, this, pDS);
}

void CZUVIAppointment::OnPrint(CDC* pDC)
{
    if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || m_pPrint == nullptr)
        return;
    if (m_DSPrint.GetCount() == 0)
    {
        if (m_rectPrint.IsRectEmpty() || !m_bVisiblePrint)
            return;
        // The plain piece is enough on paper, where nothing is copied back for editing.
        CZUVIAppointmentDrawStruct ds;
        ds.SetRect(m_rectPrint);
        ds.SetBorder(CZUVIAppointmentDrawStruct::BORDER_START | CZUVIAppointmentDrawStruct::BORDER_FINISH);
        m_pPrint->OnDrawAppointment(pDC, this, &ds);
        return;
    }
    for (int i = 0; i < m_DSPrint.GetCount(); ++i)
        if (m_DSPrint.GetAt(i)->IsVisible())
            m_pPrint->OnDrawAppointment(pDC, this, m_DSPrint.GetAt(i));
}

CString CZUVIAppointment::GetAccessibleValue() const
{
    CString strValue = CZUVIPlannerView::GetDateRangeText(m_dtStart, m_dtFinish) + L".";
    if (!m_strDescription.IsEmpty())
        strValue += L" Subject " + m_strDescription + L".";
    if (m_bRecurrenceClone)
    {
        strValue += L" Recurring appointment.";
        if (m_bRecurrenceException)
            strValue += L" Exception to recurring event.";
    }
    return strValue;
}

CWnd* CZUVIAppointment::GetInPlaceEdit() const
{
    return m_pWndInPlace;
}

BOOL CZUVIAppointment::StartEditing(CWnd* pWndParent)
{
    // Editing needs a selected appointment and no editor open yet, so a second call while one is
    // open returns FALSE and leaves its text alone.
    if (pWndParent == nullptr || !m_bSelected || m_pWndInPlace != nullptr)
        return FALSE;
    m_pWndInPlace = CreateEditControl(pWndParent);
    if (m_pWndInPlace == nullptr)
        return FALSE;
    m_pWndInPlace->SetWindowText(m_strDescription);
    return TRUE;
}

CZUVIAppointmentEdit* CZUVIAppointment::CreateEditControl(CWnd* pWndParent)
{
    if (m_pWndInPlace != nullptr || pWndParent == nullptr)
        return nullptr;
    DWORD dwStyle = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
    const auto* pPlanner = dynamic_cast<CZUVIPlannerManagerCtrl*>(pWndParent);
    // An edit rectangle taller than one row of the view gets an editor that wraps over several
    // lines; otherwise the text stays on one line and scrolls sideways. With rows of 20 pixels, a
    // height of 20 still gives one line and 21 gives several.
    if (pPlanner != nullptr && pPlanner->GetCurrentView() != nullptr &&
        pPlanner->GetCurrentView()->GetRowHeight() < m_rectEdit.Height())
        dwStyle = WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL;
    auto* pEdit = new CZUVIAppointmentEdit(this);
    if (!pEdit->Create(dwStyle, m_rectEdit, pWndParent, CZUVIPlannerManagerCtrl::kInPlaceEditId))
    {
        pEdit->Release();
        return nullptr;
    }
    pEdit->SetFont(CFont::FromHandle(reinterpret_cast<HFONT>(pWndParent->SendMessage(WM_GETFONT))), TRUE);
    pEdit->SetFocus();
    return pEdit;
}

void CZUVIAppointment::DestroyEditControl()
{
    CZUVIAppointmentEdit* pEdit = m_pWndInPlace;
    // The member is cleared before the release, so that an OnEndEdit reached from within it finds
    // no editor and returns FALSE.
    m_pWndInPlace = nullptr;
    if (pEdit != nullptr)
        pEdit->Release();
}

BOOL CZUVIAppointment::OnEndEdit(BOOL bCancel)
{
    if (m_pWndInPlace == nullptr)
        return FALSE;
    CString strText;
    // Text and parent are read first, while the editor still exists. The parent is kept as a
    // window handle because the update below can destroy the window: a handle can be asked with
    // IsWindow afterwards, a CWnd pointer cannot.
    m_pWndInPlace->GetWindowText(strText);
    CWnd* pParent = m_pWndInPlace->GetParent();
    const HWND hParent = pParent != nullptr ? pParent->GetSafeHwnd() : nullptr;
    // Let go of the editor first: the update below may lead the host to end the editing again.
    DestroyEditControl();
    if (!bCancel && strText != m_strDescription)
    {
        const CString strOld = m_strDescription;
        const BOOL bOldException = m_bRecurrenceException;
        SetDescription(strText);
        // A changed occurrence of a series becomes an exception to it. The flag is set before the
        // update, so the host sees it together with the new text.
        if (m_bRecurrenceClone)
            m_bRecurrenceException = TRUE;
        auto* pPlanner = dynamic_cast<CZUVIPlannerManagerCtrl*>(CWnd::FromHandlePermanent(hParent));
        // When the host refuses the update, text and exception flag both go back to what they
        // were; restoring just the text would leave an unchanged occurrence marked as an
        // exception.
        if (pPlanner != nullptr && !pPlanner->UpdateAppointment(this, m_dtStart, FALSE, FALSE))
        {
            SetDescription(strOld);
            m_bRecurrenceException = bOldException;
        }
    }
    // This also runs after a cancel or unchanged text: the area under the editor has to be painted
    // and the focus has to return to the control.
    if (hParent != nullptr && ::IsWindow(hParent))
    {
        ::RedrawWindow(hParent, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        ::SetFocus(hParent);
    }
    return TRUE;
}
