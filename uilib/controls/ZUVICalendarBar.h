#pragma once
// The calendar as a command bar: the popup of a calendar menu button, or a bar of its own. Its
// calendar shows the date of its command; choosing a day hands the date to the calendar buttons
// of the command and, on a bar of its own, sends the command to the owner.

#include "platform/mfc/MfcTime.h"
#include "uilib/bars/ZUVIPopupMenu.h"
#include "uilib/bars/ZUVIPopupMenuBar.h"
#include "uilib/controls/ZUVICalendar.h"

class CZUVICalendarBar;

// The bar's calendar: a chosen day goes to the bar.
class CZUVICalendarBarCalendar : public CZUVICalendar
{
public:
    explicit CZUVICalendarBarCalendar(CZUVICalendarBar& bar) : m_bar(bar) {}
    void NotifySelectionChanged(const COleDateTime& date) override;

private:
    CZUVICalendarBar& m_bar;
};

class CZUVICalendarBar : public CZUVIPopupMenuBar
{
    DECLARE_DYNAMIC(CZUVICalendarBar)

public:
    CZUVICalendarBar(const COleDateTime& date, UINT uiCommandId);

    // In a popup: the parent calendar button takes the date (telling the others) and its command
    // runs; a bar of its own gives the date to every calendar button of its command.
    virtual void OnSelectDate(const COleDateTime& date);
    // Tells the owner (the parent when there is none) with RUVO_CALENDAR_ON_SELCHANGED that the
    // calendar's selection changed, unless the bar serves a popup.
    virtual void NotifyOwner();
    void SetDate(const COleDateTime& date);
    COleDateTime GetDate() const { return m_date; }
    UINT GetCommandId() const { return m_uiCommandId; }
    CZUVICalendar& GetCalendar() { return m_wndCalendar; }
    // One month with its caption, day names and six weeks of days, and the Today button.
    CSize CalcContentSize(BOOL bVertical = FALSE) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    COleDateTime m_date;
    UINT m_uiCommandId = 0;
    BOOL m_bNotifyOwner = TRUE;
    CZUVICalendarBarCalendar m_wndCalendar{*this};
};

// The popup of a calendar menu button: a popup menu whose bar is a calendar.
class CCalendarPopup : public CZUVIPopupMenu
{
    DECLARE_DYNAMIC(CCalendarPopup)

public:
    CCalendarPopup(const COleDateTime& date, UINT uiCommandId) : m_wndCalendarBar(date, uiCommandId) {}

    CZUVIPopupMenuBar* GetMenuBar() override { return &m_wndCalendarBar; }

protected:
    CZUVICalendarBar m_wndCalendarBar;
};
