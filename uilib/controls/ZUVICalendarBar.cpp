/*
 * Hosts a month calendar as a child window filling a menu bar, and turns a picked date into a
 * command. The bar keeps the date itself, so it can be set before the windows exist and is handed
 * to the calendar on creation. A pick travels from the calendar to the bar, then to the calendar
 * menu buttons, and last to the command's receiver.
 */
#include "uilib/controls/ZUVICalendarBar.h"

#include "uilib/bars/ZUVICalendarMenuButton.h"
#include "uilib/bars/ZUVIToolBar.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIRegisteredMessages.h"

IMPLEMENT_DYNAMIC(CZUVICalendarBar, CZUVIPopupMenuBar)
IMPLEMENT_DYNAMIC(CCalendarPopup, CZUVIPopupMenu)

BEGIN_MESSAGE_MAP(CZUVICalendarBar, CZUVIPopupMenuBar)
ON_WM_CREATE()
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace calendar_bar
{
constexpr UINT CalendarId = 1;
// Rows of a month: caption, day names, six weeks, the Today button.
constexpr int MonthRows = 9;
// Characters of one day cell, and of the month's side margins together.
constexpr int CellChars = 3;
constexpr int MarginChars = 4;
}  // namespace calendar_bar

void CZUVICalendarBarCalendar::NotifySelectionChanged(const COleDateTime& date)
{
    CZUVICalendar::NotifySelectionChanged(date);
    // A zero date stops here, so clearing the selection issues no command.
    if (!CZUVICalendar::IsZeroDate(date))
        m_bar.OnSelectDate(date);
}

CZUVICalendarBar::CZUVICalendarBar(const COleDateTime& date, UINT uiCommandId)
    : m_date(date), m_uiCommandId(uiCommandId), m_bNotifyOwner(FALSE)
{
}

int CZUVICalendarBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIPopupMenuBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The empty rectangle is temporary; OnSize stretches the calendar over the bar.
    if (!m_wndCalendar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, calendar_bar::CalendarId))
        return -1;
    m_wndCalendar.SetDate(m_date);
    return 0;
}

CSize CZUVICalendarBar::CalcContentSize(BOOL)
{
    CClientDC dc(nullptr);
    CFont* pOldFont = dc.SelectObject(&ZUVIGlobalData.regularFont);
    TEXTMETRICW tm = {};
    dc.GetTextMetrics(&tm);
    dc.SelectObject(pOldFont);
    // Seven 3-character cells plus 4 for margins make 25 average widths: at 6 pixels each, 150.
    // Nine rows of a 16-pixel font, each padded by 4, make 180.
    return CSize((7 * calendar_bar::CellChars + calendar_bar::MarginChars) * tm.tmAveCharWidth,
                 calendar_bar::MonthRows * (tm.tmHeight + 4));
}

void CZUVICalendarBar::OnSize(UINT nType, int cx, int cy)
{
    CZUVIPopupMenuBar::OnSize(nType, cx, cy);
    // Sizing can arrive before OnCreate has made the child, hence the window check.
    if (::IsWindow(m_wndCalendar.GetSafeHwnd()))
        m_wndCalendar.MoveWindow(0, 0, cx, cy);
}

void CZUVICalendarBar::SetDate(const COleDateTime& date)
{
    m_date = date;
    if (::IsWindow(m_wndCalendar.GetSafeHwnd()))
        m_wndCalendar.SetDate(date);
}

void CZUVICalendarBar::OnSelectDate(const COleDateTime& date)
{
    m_date = date;
    auto* pPopup = DYNAMIC_DOWNCAST(CCalendarPopup, GetParent());
    auto* pButton = pPopup != nullptr ? DYNAMIC_DOWNCAST(CZUVICalendarMenuButton, pPopup->GetParentButton()) : nullptr;
    // Without a parent calendar button, each calendar button found for the command gets the date
    // before WM_COMMAND is sent, so a handler reading it from them sees the new one.
    if (pButton == nullptr)
    {
        CObList buttons;
        CZUVIToolBar::FindCommandButtons(m_uiCommandId, buttons);
        for (POSITION pos = buttons.GetHeadPosition(); pos != nullptr;)
        {
            if (auto* pCalendarButton = DYNAMIC_DOWNCAST(CZUVICalendarMenuButton, buttons.GetNext(pos)))
                pCalendarButton->SetDate(date, FALSE);
        }
        CWnd* pTarget = GetOwner() != nullptr ? GetOwner() : GetParent();
        if (pTarget != nullptr)
            pTarget->SendMessage(WM_COMMAND, m_uiCommandId, 0);
        return;
    }
    pButton->SetDate(date, TRUE);
    InvokeMenuCommand(m_uiCommandId, pButton);
}

void CZUVICalendarBar::NotifyOwner()
{
    // Nothing is sent until m_bNotifyOwner is set, which the constructor leaves FALSE.
    if (!m_bNotifyOwner || GetSafeHwnd() == nullptr)
        return;
    CWnd* pTarget = GetOwner() != nullptr ? GetOwner() : GetParent();
    if (pTarget != nullptr)
        pTarget->SendMessage(RUVO_CALENDAR_ON_SELCHANGED, GetDlgCtrlID(), reinterpret_cast<LPARAM>(m_hWnd));
}
