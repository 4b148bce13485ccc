/*
 * Wraps the Win32 menu calls around one handle, m_hMenu. The create and load methods pass their
 * new handle through Attach, which refuses null, so FALSE from them means that no menu was made.
 * The item methods hand m_hMenu straight to the system without testing it, and their results and
 * failure values are the system's own.
 */
#pragma once
// CMenu: a menu or popup menu handle with its wrapper calls; owner-drawn menus override DrawItem
// and MeasureItem.

#include <windows.h>

#include "platform/mfc/MfcObject.h"
#include "platform/mfc/MfcString.h"

class CWnd;

class CMenu : public CObject
{
    DECLARE_DYNCREATE(CMenu)
public:
    CMenu() = default;
    ~CMenu() override;

    // Null while no menu is attached. Assigning it directly bypasses the handle map; Attach and
    // Detach keep the two in step.
    HMENU m_hMenu = nullptr;

    operator HMENU() const { return GetSafeHmenu(); }
    HMENU GetSafeHmenu() const
    {
        const CMenu* self = this;
        // The empty asm makes the compiler assume self may have changed, so it cannot drop the
        // null test below on the ground that this is never null.
        __asm__("" : "+r"(self));
        return self == nullptr ? nullptr : self->m_hMenu;
    }
    // Compares handles, not objects: two wrappers of one menu are equal, and so are two empty
    // ones.
    BOOL operator==(const CMenu& other) const { return other.m_hMenu == m_hMenu; }
    BOOL operator!=(const CMenu& other) const { return other.m_hMenu != m_hMenu; }

    static CMenu* FromHandle(HMENU hMenu);
    static CMenu* FromHandlePermanent(HMENU hMenu);
    static void DeleteTempMap();
    BOOL Attach(HMENU hMenu);
    HMENU Detach();

    BOOL CreateMenu() { return Attach(::CreateMenu()); }
    BOOL CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
    BOOL LoadMenu(LPCTSTR lpszResourceName);
    BOOL LoadMenu(UINT nIDResource) { return LoadMenu(MAKEINTRESOURCE(nIDResource)); }
    BOOL LoadMenuIndirect(const void* lpMenuTemplate)
    {
        return Attach(::LoadMenuIndirect(static_cast<const MENUTEMPLATE*>(lpMenuTemplate)));
    }
    BOOL DestroyMenu();

    // With MF_POPUP in nFlags, nIDNewItem carries the submenu's HMENU instead of a command id,
    // hence its pointer-sized type. The submenu then belongs to this menu and is destroyed with
    // it, so a CMenu that created it must Detach.
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr)
    {
        return ::AppendMenu(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
    }
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr)
    {
        return ::InsertMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
    }
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr)
    {
        return ::ModifyMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
    }
    BOOL InsertMenuItem(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos = FALSE)
    {
        // The position flag comes before the item info here but last in the wrapper, where it can
        // have a default.
        return ::InsertMenuItem(m_hMenu, uItem, fByPos, lpMenuItemInfo);
    }
    // Also destroys the submenu the item opens, if it has one, whereas RemoveMenu only unhooks it
    // and leaves its handle for the caller to reuse or destroy.
    BOOL DeleteMenu(UINT nPosition, UINT nFlags) { return ::DeleteMenu(m_hMenu, nPosition, nFlags); }
    BOOL RemoveMenu(UINT nPosition, UINT nFlags) { return ::RemoveMenu(m_hMenu, nPosition, nFlags); }
    // Returns the item's previous state, not success. A missing item gives -1, seen here as
    // 0xFFFFFFFF.
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck) { return DWORD(::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck)); }
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
    {
        return UINT(::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable));
    }
    BOOL CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags)
    {
        return ::CheckMenuRadioItem(m_hMenu, nIDFirst, nIDLast, nIDItem, nFlags);
    }
    BOOL SetDefaultItem(UINT uItem, BOOL fByPos = FALSE) { return ::SetMenuDefaultItem(m_hMenu, uItem, fByPos); }
    UINT GetDefaultItem(UINT gmdiFlags, BOOL fByPos = FALSE) const
    {
        return ::GetMenuDefaultItem(m_hMenu, fByPos, gmdiFlags);
    }
    // The menu does not take over the bitmaps: the caller keeps them alive while the items use
    // them and deletes them afterwards.
    BOOL SetMenuItemBitmaps(UINT nPosition, UINT nFlags, HBITMAP hBitmapUnchecked, HBITMAP hBitmapChecked)
    {
        return ::SetMenuItemBitmaps(m_hMenu, nPosition, nFlags, hBitmapUnchecked, hBitmapChecked);
    }

    // The system's -1 for failure becomes 0xFFFFFFFF in the cast, so rule that value out before
    // using the count as a loop bound.
    UINT GetMenuItemCount() const { return UINT(::GetMenuItemCount(m_hMenu)); }
    UINT GetMenuItemID(int nPos) const { return ::GetMenuItemID(m_hMenu, nPos); }
    UINT GetMenuState(UINT nID, UINT nFlags) const { return ::GetMenuState(m_hMenu, nID, nFlags); }
    int GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const
    {
        return ::GetMenuString(m_hMenu, nIDItem, lpString, nMaxCount, nFlags);
    }
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
    BOOL GetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos = FALSE) const
    {
        return ::GetMenuItemInfo(m_hMenu, uItem, fByPos, lpMenuItemInfo);
    }
    BOOL SetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos = FALSE)
    {
        return ::SetMenuItemInfo(m_hMenu, uItem, fByPos, lpMenuItemInfo);
    }
    // The result may be a wrapper that the map made for this call and that DeleteTempMap discards.
    // Keep the HMENU rather than the pointer for later use.
    CMenu* GetSubMenu(int nPos) const { return FromHandle(::GetSubMenu(m_hMenu, nPos)); }

    // With TPM_RETURNCMD in nFlags the result is the chosen command's id, or 0 when nothing was
    // chosen, rather than a success flag.
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = nullptr);
    BOOL TrackPopupMenuEx(UINT fuFlags, int x, int y, CWnd* pWnd, LPTPMPARAMS lptpm);

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
};
