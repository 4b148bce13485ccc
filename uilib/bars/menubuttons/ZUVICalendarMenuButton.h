#pragma once
// A menu button whose popup is a calendar: the chosen day becomes the button's date, shared by
// every calendar button and calendar bar of the same command, and the command is sent.

#include "platform/mfc/MfcTime.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"

#include <map>

class CZUVICalendarMenuButton : public CZUVIToolbarMenuButton
{
    DECLARE_SERIAL(CZUVICalendarMenuButton)

public:
    CZUVICalendarMenuButton();

    void Serialize(CArchive& ar) override;
    void CopyFrom(const CZUVIToolbarButton& src) override;
    CZUVIPopupMenu* CreatePopupMenuObject() override;
    BOOL CanOpenWithoutMenu() const override { return TRUE; }
    BOOL HasCommandIcon() const override { return FALSE; }
    void OnChangeParent(CWnd* pWndParent) override;
    BOOL OnClick(CWnd* pWnd, BOOL bDelay = TRUE) override;
    int DrawInCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected) override;

    // Stores the date for the button's command; with bNotify every other calendar button and
    // calendar bar of the command moves to it too.
    virtual void SetDate(const COleDateTime& date, BOOL bNotify = TRUE);

    COleDateTime GetDate() const { return m_Calendar; }
    // The last date set for a command; FALSE when none was.
    static BOOL GetCommandDate(UINT uiCmdId, COleDateTime& date);
    static void SetCommandDate(UINT uiCmdId, const COleDateTime& date) { s_commandDates[uiCmdId] = date; }

protected:
    void TakeDateOfCommandButtons();

    COleDateTime m_Calendar;
    int m_anValues[3] = {-1, -1, -1};
    int m_nValue = 0;

    static std::map<UINT, COleDateTime> s_commandDates;
};
