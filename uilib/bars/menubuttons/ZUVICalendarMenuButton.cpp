/*
 * Keeps one date per command id and shows it in a button that opens a calendar. SetDate writes the
 * date into the button and into a static map, and on request passes it to the other calendar
 * buttons and calendar bars of the same id. Copying a button carries its date along and records it
 * in the map as well. Loading takes the date from a button found for the command, and
 * CreatePopupMenuObject hands the current date and id to a new popup.
 */
#include "uilib/bars/menubuttons/ZUVICalendarMenuButton.h"

#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/controls/pickers/ZUVICalendarBar.h"

IMPLEMENT_SERIAL(CZUVICalendarMenuButton, CZUVIToolbarMenuButton, VERSIONABLE_SCHEMA | 1)

std::map<UINT, COleDateTime> CZUVICalendarMenuButton::s_commandDates;

CZUVICalendarMenuButton::CZUVICalendarMenuButton() : m_Calendar(COleDateTime::GetCurrentTime()) {}

BOOL CZUVICalendarMenuButton::GetCommandDate(UINT uiCmdId, COleDateTime& date)
{
    // Uses find because operator[] would insert a default date for an unknown command, and later
    // calls would then report it as set.
    const auto found = s_commandDates.find(uiCmdId);
    if (found == s_commandDates.end())
        return FALSE;
    date = found->second;
    return TRUE;
}

void CZUVICalendarMenuButton::Serialize(CArchive& ar)
{
    CZUVIToolbarMenuButton::Serialize(ar);
    if (ar.IsStoring())
    {
        // These four integers follow the base record in the order the load below reads them; a
        // change on one side has to be made on the other.
        ar << m_anValues[0] << m_anValues[1] << m_anValues[2] << m_nValue;
        return;
    }
    ar >> m_anValues[0] >> m_anValues[1] >> m_anValues[2] >> m_nValue;
    TakeDateOfCommandButtons();
}

// The date is not archived: a loaded button shows the date of a button of its command.
void CZUVICalendarMenuButton::TakeDateOfCommandButtons()
{
    CObList buttons;
    // With no button to ask, the date stays as it was, which for a new button is its construction
    // time.
    if (CZUVIToolBar::FindCommandButtons(m_nID, buttons) <= 0)
        return;
    for (POSITION pos = buttons.GetHeadPosition(); pos != nullptr;)
    {
        auto* pOther = DYNAMIC_DOWNCAST(CZUVICalendarMenuButton, buttons.GetNext(pos));
        if (pOther != nullptr && pOther != this)
        {
            m_Calendar = pOther->m_Calendar;
            return;
        }
    }
}

void CZUVICalendarMenuButton::CopyFrom(const CZUVIToolbarButton& src)
{
    CZUVIToolbarMenuButton::CopyFrom(src);
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVICalendarMenuButton, const_cast<CZUVIToolbarButton*>(&src));
    if (pSrc == nullptr)
        return;
    m_Calendar = pSrc->m_Calendar;
    // GetCommandDate therefore succeeds for this command after a copy, even if SetDate was not
    // called for it.
    s_commandDates[m_nID] = m_Calendar;
    for (int i = 0; i < 3; i++)
        m_anValues[i] = pSrc->m_anValues[i];
    m_nValue = pSrc->m_nValue;
}

CZUVIPopupMenu* CZUVICalendarMenuButton::CreatePopupMenuObject()
{
    return new CCalendarPopup(m_Calendar, m_nID);
}

void CZUVICalendarMenuButton::OnChangeParent(CWnd* pWndParent)
{
    // Goes straight to CZUVIToolbarButton, past the direct base class; the arrow, menu and text
    // flags are decided below.
    CZUVIToolbarButton::OnChangeParent(pWndParent);
    m_bDrawDownArrow = TRUE;
    m_bMenuMode = FALSE;
    if (pWndParent == nullptr)
        return;
    if (pWndParent->IsKindOf(RUNTIME_CLASS(CZUVIPopupMenuBar)))
    {
        m_bMenuMode = TRUE;
        m_bText = TRUE;
    }
    else if (IsOnMenuBar())
        m_bText = TRUE;
}

// A click while the popup is open closes it. In a popup menu a delayed click just starts the open
// timer, except in customize mode; otherwise the other menus are closed and this one opens at
// once. FALSE means that OpenMenu failed.
BOOL CZUVICalendarMenuButton::OnClick(CWnd* pWnd, BOOL bDelay)
{
    m_bClickedOnMenu = FALSE;
    if (m_pPopupMenu != nullptr)
        CloseOpenPopup();
    else if (auto* pPopupBar = DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, m_pWndParent);
             pPopupBar != nullptr && bDelay && !CZUVIToolBar::IsCustomizeMode())
        pPopupBar->StartOpenTimer(this, 1);
    else
    {
        CloseOtherMenusOfMenuBar();
        if (!OpenMenu(pWnd))
            return FALSE;
    }
    if (m_pWndParent != nullptr && ::IsWindow(m_pWndParent->GetSafeHwnd()))
    {
        CRect rect = m_rect;
        rect.InflateRect(4, 4);
        m_pWndParent->InvalidateRect(&rect);
    }
    return TRUE;
}

int CZUVICalendarMenuButton::DrawInCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected)
{
    // Drawn as a command-less menu button so that the row shows the drop-down arrow.
    const UINT uiID = m_nID;
    m_nID = 0;
    const int nWidth = CZUVIToolbarMenuButton::DrawInCustomizeList(pDC, rect, bSelected);
    m_nID = uiID;
    return nWidth;
}

void CZUVICalendarMenuButton::SetDate(const COleDateTime& date, BOOL bNotify)
{
    m_Calendar = date;
    s_commandDates[m_nID] = date;
    if (m_pWndParent != nullptr && ::IsWindow(m_pWndParent->GetSafeHwnd()))
        m_pWndParent->InvalidateRect(&m_rect);
    if (!bNotify)
        return;
    // The others are called with bNotify FALSE; with TRUE, two buttons of one command would keep
    // calling each other without end.
    CObList buttons;
    CZUVIToolBar::FindCommandButtons(m_nID, buttons);
    for (POSITION pos = buttons.GetHeadPosition(); pos != nullptr;)
    {
        auto* pOther = DYNAMIC_DOWNCAST(CZUVICalendarMenuButton, buttons.GetNext(pos));
        if (pOther != nullptr && pOther != this)
            pOther->SetDate(date, FALSE);
    }
    for (CZUVIToolBar* pBar : CZUVIToolBar::GetToolbarList())
    {
        auto* pCalendarBar = DYNAMIC_DOWNCAST(CZUVICalendarBar, pBar);
        if (pCalendarBar != nullptr && pCalendarBar->GetCommandId() == m_nID)
            pCalendarBar->SetDate(date);
    }
}
