/*
 * Places a month calendar inside a command bar and turns a chosen day into a command. A day
 * reaches OnSelectDate from the calendar's notification or straight from its mouse release. From
 * there it goes to the calendar menu button that opened the popup or, when there is none, to the
 * toolbar buttons of the command, followed by WM_COMMAND to the owner or parent. The style bits
 * live in the bar and are passed to the calendar in OnCreate and in SetCalendarStyle. The popup
 * embeds such a bar and can build a separate, docking one from it.
 */
#include "uilib/controls/pickers/ZUVICalendarBar.h"

#include "platform/mfc/MfcArchive.h"
#include "uilib/bars/menubuttons/ZUVICalendarMenuButton.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"

#include <memory>

IMPLEMENT_SERIAL(CZUVICalendarBar, CZUVIPopupMenuBar, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_DYNAMIC(CCalendarPopup, CZUVIPopupMenu)

BEGIN_MESSAGE_MAP(CZUVICalendarBar, CZUVIPopupMenuBar)
ON_WM_CREATE()
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace calendar_bar
{
constexpr UINT CalendarId = 1;
// Without the gripper and the border bits, for a bar that fills part of a dialog.
constexpr DWORD kNoGripperOrBorder = 0xFFBFF0FF;
constexpr DWORD kTearOffStyle = 0x50402808;
constexpr DWORD kPopupStyleBits = 8 | 16;
// Tooltips, with their texts shown in the status bar as the mouse passes.
constexpr DWORD kTooltipsAndFlyBy = 0x30;

// With kDefaultStyle, which is 27, setting kMultipleSelection (4) gives 31, and clearing it from
// 31 gives 27 again.
DWORD WithBit(DWORD dwStyle, DWORD dwBit, BOOL bSet)
{
    return bSet ? dwStyle | dwBit : dwStyle & ~dwBit;
}
}  // namespace calendar_bar

using namespace calendar_bar;

void CZUVICalendarBarCalendar::NotifySelectionChanged(const COleDateTime& date)
{
    CZUVICalendar::NotifySelectionChanged(date);
    // An empty date means that no day was chosen, as when the calendar loses the focus. Passing it
    // on would overwrite the bar's date and run the command.
    if (!CZUVICalendar::IsZeroDate(date))
        m_bar.OnSelectDate(date);
}

// --- the bar ---------------------------------------------------------------------------------------------------

CZUVICalendarBar::CZUVICalendarBar()
{
    SetLocked(TRUE);
}

CZUVICalendarBar::CZUVICalendarBar(const COleDateTime& date, UINT uiCommandId)
    : m_date(date), m_uiCommandId(uiCommandId), m_bNotifyOwner(FALSE)
{
    SetLocked(TRUE);
    m_wndCalendar.SetDate(date);
}

// The date comes from the source calendar's selection, not from its m_date. m_bNotifyOwner keeps
// its default TRUE here, unlike in the popup's constructor, so this bar does report selection
// changes to its owner.
CZUVICalendarBar::CZUVICalendarBar(CZUVICalendarBar& source, UINT uiCommandId, BOOL bMultiple)
    : m_date(source.GetCalendar().GetFirstSelectedDate()), m_uiCommandId(uiCommandId),
      m_dwCalendarStyle(WithBit(kDefaultStyle, kMultipleSelection, bMultiple))
{
    SetLocked(TRUE);
    m_wndCalendar.SetDate(m_date);
}

BOOL CZUVICalendarBar::CreateControl(CWnd* pParent, DWORD dwStyle, UINT nID, BOOL bMultiple)
{
    // The bit has to be stored before Create, because OnCreate runs inside that call and reads it.
    m_dwCalendarStyle = WithBit(m_dwCalendarStyle, kMultipleSelection, bMultiple);
    return Create(pParent, dwStyle, nID);
}

BOOL CZUVICalendarBar::CreateControlPopup(CWnd* pParent, const CRect& rect, UINT nID, BOOL bMultiple, DWORD dwStyle)
{
    // Both settings precede the creation: OnCreate reads m_bPopupMode to give the calendar its
    // border.
    m_wndCalendar.SetSingleMonthMode(TRUE);
    m_bPopupMode = TRUE;
    if (!CreateControl(pParent, dwStyle | AlignTop, nID, bMultiple))
        return FALSE;
    SetBarStyle(GetBarStyle() & kNoGripperOrBorder);
    MoveWindow(rect);
    SetOwner(pParent);
    // The control id doubles as the command id, so a chosen day sends the dialog WM_COMMAND with
    // the id of this control.
    m_uiCommandId = nID;
    InheritDialogOption(pParent);
    return TRUE;
}

int CZUVICalendarBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIPopupMenuBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_wndCalendar.SetMultiSelect((m_dwCalendarStyle & kMultipleSelection) != 0, -1, FALSE);
    m_wndCalendar.ShowWeekNumbers((m_dwCalendarStyle & kWeekNumbers) != 0);
    const DWORD dwCalendarStyle = WS_CHILD | WS_VISIBLE | (m_bPopupMode ? WS_BORDER : 0);
    // The calendar starts with an empty rectangle and gets its real size from OnSize. Returning -1
    // makes the creation of the whole bar fail.
    if (!m_wndCalendar.Create(dwCalendarStyle, CRect(0, 0, 0, 0), this, CalendarId))
        return -1;
    // Neither size nor position changes. Without SWP_NOZORDER the null argument means the top, so
    // the bar is raised among its siblings without being activated.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    return 0;
}

void CZUVICalendarBar::SetCalendarStyle(DWORD dwBits, DWORD dwMask)
{
    // Turning multiple selection off drops a range; a single day chosen stays.
    const BOOL bWasMultiple = (m_dwCalendarStyle & kMultipleSelection) != 0;
    // Only bits inside the mask change. On the default 27, bits 4 with mask 4 give 31, while bits
    // 0 with mask 2 give 25 and hide the week numbers.
    m_dwCalendarStyle = (dwBits & dwMask) | (m_dwCalendarStyle & ~dwMask);
    if (bWasMultiple && (m_dwCalendarStyle & kMultipleSelection) == 0)
        m_wndCalendar.ClearSelection(TRUE, TRUE);
    m_wndCalendar.SetMultiSelect((m_dwCalendarStyle & kMultipleSelection) != 0, -1, FALSE);
    m_wndCalendar.ShowWeekNumbers((m_dwCalendarStyle & kWeekNumbers) != 0);
}

CSize CZUVICalendarBar::CalcContentSize(BOOL)
{
    // A width of zero means the calendar has not been laid out yet, so it is measured first.
    if (m_wndCalendar.GetMonthSize().cx == 0)
        m_wndCalendar.RecalcLayout(FALSE);
    const CSize sizeMonth = m_wndCalendar.GetMonthSize();
    const int nMargin = m_wndCalendar.GetMargin();
    CSize size(sizeMonth.cx + 2 * nMargin, sizeMonth.cy + 2 * nMargin);
    if (m_wndCalendar.IsTodayButtonShown())
    {
        CRect rectButton;
        m_wndCalendar.GetTodayButton().GetClientRect(rectButton);
        // For a month of 150 by 140 with a margin of 4 the size is 158 by 148; a Today button 20
        // high makes the height 178.
        size.cy += rectButton.Height() + 10;
    }
    return size;
}

void CZUVICalendarBar::OnSize(UINT nType, int cx, int cy)
{
    CZUVIPopupMenuBar::OnSize(nType, cx, cy);
    // WM_SIZE can arrive before OnCreate has made the calendar's window.
    if (::IsWindow(m_wndCalendar.GetSafeHwnd()))
        m_wndCalendar.SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CZUVICalendarBar::SetDate(const COleDateTime& date)
{
    m_date = date;
    m_wndCalendar.SetDate(date);
}

CWnd* CZUVICalendarBar::GetNotifyTarget() const
{
    return GetOwner() != nullptr ? GetOwner() : GetParent();
}

// Stores the date first, then takes one of two routes. The popup route ends at the parent button;
// the other updates the buttons of the command before sending it, so that its handler finds them
// already holding the new day.
void CZUVICalendarBar::OnSelectDate(const COleDateTime& date)
{
    m_date = date;
    auto* pPopup = DYNAMIC_DOWNCAST(CZUVIPopupMenu, GetParent());
    auto* pButton = pPopup != nullptr ? DYNAMIC_DOWNCAST(CZUVICalendarMenuButton, pPopup->GetParentButton()) : nullptr;
    if (pButton != nullptr)
    {
        pButton->SetDate(date, TRUE);
        InvokeMenuCommand(pButton->m_nID, pButton);
        return;
    }
    CObList buttons;
    CZUVIToolBar::FindCommandButtons(m_uiCommandId, buttons);
    for (POSITION pos = buttons.GetHeadPosition(); pos != nullptr;)
    {
        // The list may hold other kinds of button with the same command; the cast skips them.
        if (auto* pCalendarButton = DYNAMIC_DOWNCAST(CZUVICalendarMenuButton, buttons.GetNext(pos)))
            pCalendarButton->SetDate(date, FALSE);
    }
    CZUVICalendarMenuButton::SetCommandDate(m_uiCommandId, date);
    if (CWnd* pTarget = GetNotifyTarget())
        pTarget->SendMessage(WM_COMMAND, m_uiCommandId, 0);
}

void CZUVICalendarBar::NotifyOwner()
{
    if (!m_bNotifyOwner || GetSafeHwnd() == nullptr)
        return;
    // The control id and the window handle tell the receiver which bar is reporting.
    if (CWnd* pTarget = GetNotifyTarget())
        pTarget->SendMessage(RUVO_CALENDAR_ON_SELCHANGED, GetDlgCtrlID(), reinterpret_cast<LPARAM>(m_hWnd));
}

void CZUVICalendarBar::ShowCommandMessage(UINT nID)
{
    // An id of -1 stands for no command and brings back the idle text.
    if (CWnd* pTarget = GetNotifyTarget())
        pTarget->SendMessage(WM_SETMESSAGESTRING, nID == UINT(-1) ? AFX_IDS_IDLEMESSAGE : nID);
}

void CZUVICalendarBar::Serialize(CArchive& ar)
{
    CZUVIPopupMenuBar::Serialize(ar);
    if (ar.IsStoring())
    {
        // Both values travel as int, and loading reads them in this order. Changing the order or
        // the width would make stored states unreadable.
        ar << int(m_bNotifyOwner) << int(m_uiCommandId);
        return;
    }
    int nNotifyOwner = 0;
    int nCommandId = 0;
    ar >> nNotifyOwner >> nCommandId;
    m_bNotifyOwner = nNotifyOwner != 0;
    m_uiCommandId = UINT(nCommandId);
    m_wndCalendar.RecalcLayout(TRUE);
}

// --- the popup -------------------------------------------------------------------------------------------------

CCalendarPopup::CCalendarPopup(const COleDateTime& date, UINT uiCommandId) : m_wndCalendarBar(date, uiCommandId)
{
    // The full mask replaces every style bit: the default 27 becomes 24, which drops week numbers
    // (2) and leaves multiple selection (4) off.
    m_wndCalendarBar.SetCalendarStyle(kPopupStyleBits, DWORD(-1));
}

BOOL CCalendarPopup::Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL, BOOL bOwnMessage)
{
    return CZUVIPopupMenu::Create(pWndParent, x, y, hMenu, TRUE, bOwnMessage);
}

// The new bar takes the button's command but uses uiBarId as its own control id. It starts from
// the default style, so it shows week numbers although the popup does not. Until release() the
// unique_ptr owns the bar, so a failed creation deletes it.
CZUVIToolBar* CCalendarPopup::CreateTearOffBar(CFrameWnd* pFrame, UINT uiBarId, LPCTSTR lpszName)
{
    auto* pButton = DYNAMIC_DOWNCAST(CZUVICalendarMenuButton, GetParentButton());
    if (pButton == nullptr)
        return nullptr;
    // The caller owns the bar (a frame keeps it in its list of torn-off bars).
    auto pBar = std::make_unique<CZUVICalendarBar>(m_wndCalendarBar, pButton->m_nID, FALSE);
    if (!pBar->CreateControl(pFrame, kTearOffStyle, uiBarId, FALSE))
        return nullptr;
    pBar->SetWindowText(lpszName);
    pBar->SetBarStyle(pBar->GetBarStyle() | kTooltipsAndFlyBy);
    pBar->EnableDocking(CZUVIBaseControlBar::AlignAny);
    return pBar.release();
}
