#pragma once
// The calendar as a command bar: the popup of a calendar menu button, a bar inside a dialog, or a
// bar of its own torn off such a popup. Its calendar shows the date of its command; choosing a day
// hands the date to the calendar buttons of the command and, on a bar of its own, sends the
// command to the owner.

#include "platform/mfc/MfcTime.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/controls/pickers/ZUVICalendar.h"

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
    DECLARE_SERIAL(CZUVICalendarBar)

public:
    // Calendar style bits: week numbers and multiple selection. The bits 8 and 16 are kept as given.
    static constexpr DWORD kWeekNumbers = 2;
    static constexpr DWORD kMultipleSelection = 4;
    static constexpr DWORD kDefaultStyle = 1 | kWeekNumbers | 8 | 16;

    CZUVICalendarBar();
    // The popup of a calendar menu button: the button's date and command.
    CZUVICalendarBar(const COleDateTime& date, UINT uiCommandId);
    // A bar torn off another: its first selected day, the command, and the selection kind.
    CZUVICalendarBar(CZUVICalendarBar& source, UINT uiCommandId, BOOL bMultiple);

    virtual BOOL CreateControl(CWnd* pParent, DWORD dwStyle, UINT nID, BOOL bMultiple);
    // A borderless bar filling a rectangle of a dialog, its one month grown to fill it.
    virtual BOOL CreateControlPopup(CWnd* pParent, const CRect& rect, UINT nID, BOOL bMultiple, DWORD dwStyle);
    // Tells the owner (the parent when there is none) with RUVO_CALENDAR_ON_SELCHANGED that the
    // calendar's selection changed, unless the bar serves a popup.
    virtual void NotifyOwner();
    // In a popup: the parent calendar button takes the date (telling the others) and its command
    // runs; a bar of its own gives the date to every calendar button of its command.
    virtual void OnSelectDate(const COleDateTime& date);

    void SetCalendarStyle(DWORD dwBits, DWORD dwMask);
    DWORD GetCalendarStyle() const { return m_dwCalendarStyle; }
    void SetDate(const COleDateTime& date);
    COleDateTime GetDate() const { return m_date; }
    UINT GetCommandId() const { return m_uiCommandId; }
    BOOL IsNotifyOwner() const { return m_bNotifyOwner; }
    CZUVICalendar& GetCalendar() { return m_wndCalendar; }
    // One month block with its margins, and the Today button's strip when shown.
    CSize CalcContentSize(BOOL bVertical = FALSE) override;
    // The toolbar's state, then the notify-owner flag and the command id; the date is not kept.
    void Serialize(CArchive& ar) override;

protected:
    void ShowCommandMessage(UINT nID) override;
    CWnd* GetNotifyTarget() const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    COleDateTime m_date;
    UINT m_uiCommandId = 0;
    BOOL m_bNotifyOwner = TRUE;
    DWORD m_dwCalendarStyle = kDefaultStyle;
    BOOL m_bPopupMode = FALSE;
    CZUVICalendarBarCalendar m_wndCalendar{*this};
};

// The popup of a calendar menu button: a popup menu whose bar is a calendar without week numbers
// and with a single day to choose.
class CCalendarPopup : public CZUVIPopupMenu
{
    DECLARE_DYNAMIC(CCalendarPopup)

public:
    CCalendarPopup(const COleDateTime& date, UINT uiCommandId);

    CZUVIPopupMenuBar* GetMenuBar() override { return &m_wndCalendarBar; }
    // Always locked: a calendar has no items to customize.
    BOOL Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked = FALSE, BOOL bOwnMessage = FALSE) override;

protected:
    // A bar of its own showing this popup's day, for a popup opened by a calendar menu button.
    CZUVIToolBar* CreateTearOffBar(CFrameWnd* pFrame, UINT uiBarId, LPCTSTR lpszName) override;

    CZUVICalendarBar m_wndCalendarBar;
};
