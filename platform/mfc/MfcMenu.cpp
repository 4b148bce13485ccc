/*
 * Ties menu handles to CMenu objects through a handle map. Attach enters a wrapper as the
 * permanent one for its handle and Detach takes it out again, while the lambdas in MenuMap make
 * and discard wrappers that only borrow a handle. The destructor destroys whatever menu the
 * wrapper still holds, so a caller who wants the menu to live on must call Detach first.
 */
#include "platform/mfc/MfcMenu.h"

#include "platform/mfc/MfcHandleMap.h"
#include "platform/mfc/MfcResources.h"
#include "platform/mfc/MfcWnd.h"

IMPLEMENT_DYNCREATE(CMenu, CObject)

static CHandleMap<CMenu, HMENU>& MenuMap()
{
    return AfxThreadObject<CHandleMap<CMenu, HMENU>>(
        []
        {
            return new CHandleMap<CMenu, HMENU>(
                [](HMENU h)
                {
                    auto* menu = new CMenu;
                    // Set directly, not through Attach, which would enter this wrapper as a
                    // permanent one.
                    menu->m_hMenu = h;
                    return menu;
                },
                [](CMenu* menu)
                {
                    // Cleared before the delete because the destructor would otherwise destroy a
                    // menu this wrapper only borrowed.
                    menu->m_hMenu = nullptr;
                    delete menu;
                });
        });
}

CMenu::~CMenu()
{
    DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU hMenu)
{
    return MenuMap().FromHandle(hMenu);
}

CMenu* CMenu::FromHandlePermanent(HMENU hMenu)
{
    return hMenu == nullptr ? nullptr : MenuMap().LookupPermanent(hMenu);
}

void CMenu::DeleteTempMap()
{
    MenuMap().DeleteTemp();
}

BOOL CMenu::Attach(HMENU hMenu)
{
    if (hMenu == nullptr)
        return FALSE;
    m_hMenu = hMenu;
    MenuMap().SetPermanent(hMenu, this);
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU hMenu = m_hMenu;
    // The entry goes only if it names this object; another wrapper's permanent entry for the same
    // handle stays.
    if (hMenu != nullptr && MenuMap().LookupPermanent(hMenu) == this)
        MenuMap().RemoveHandle(hMenu);
    m_hMenu = nullptr;
    return hMenu;
}

BOOL CMenu::LoadMenu(LPCTSTR lpszResourceName)
{
    return Attach(::LoadMenu(AfxFindResourceHandle(lpszResourceName, RT_MENU), lpszResourceName));
}

BOOL CMenu::DestroyMenu()
{
    if (m_hMenu == nullptr)
        return FALSE;
    // Detach runs first, so the map entry and m_hMenu are gone before the handle dies, and a
    // second call finds null and returns FALSE.
    return ::DestroyMenu(Detach());
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    // With no buffer the call returns just the text length. For "Open" that is 4, and the second
    // call is given 5 to leave room for the terminator.
    const int length = ::GetMenuString(m_hMenu, nIDItem, nullptr, 0, nFlags);
    ::GetMenuString(m_hMenu, nIDItem, rString.GetBufferSetLength(length), length + 1, nFlags);
    rString.ReleaseBuffer();
    return rString.GetLength();
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect)
{
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd->GetSafeHwnd(), lpRect);
}

BOOL CMenu::TrackPopupMenuEx(UINT fuFlags, int x, int y, CWnd* pWnd, LPTPMPARAMS lptpm)
{
    return ::TrackPopupMenuEx(m_hMenu, fuFlags, x, y, pWnd->GetSafeHwnd(), lptpm);
}

void CMenu::DrawItem(LPDRAWITEMSTRUCT) {}

void CMenu::MeasureItem(LPMEASUREITEMSTRUCT) {}
