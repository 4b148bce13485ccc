#pragma once
// The breadcrumb's engine, driven by window messages as a common control is: it owns the item tree,
// lays the path from the root to the selected item out as a row of items with drop-down arrows,
// paints through the theme, handles the mouse and the keyboard and notifies the parent.

#include "platform/mfc/Mfc.h"

#include <climits>
#include <memory>
#include <vector>

class CZUVIBreadcrumb;

// Control messages.
constexpr UINT BCCM_SETITEM = 0x2400;
constexpr UINT BCCM_GETITEM = 0x2401;
constexpr UINT BCCM_INSERTITEM = 0x2402;
constexpr UINT BCCM_DELETEITEM = 0x2403;
constexpr UINT BCCM_GETSUBITEMSCOUNT = 0x2406;
constexpr UINT BCCM_GETSUBITEM = 0x2407;
constexpr UINT BCCM_GETROOTITEM = 0x2408;
constexpr UINT BCCM_RESETCONTENT = 0x2409;
constexpr UINT BCCM_SELECTITEM = 0x240A;
constexpr UINT BCCM_GETSELECTEDITEM = 0x240B;
constexpr UINT BCCM_SETTEXTCOLOR = 0x240C;
constexpr UINT BCCM_GETTEXTCOLOR = 0x240D;
constexpr UINT BCCM_SETBKCOLOR = 0x240E;
constexpr UINT BCCM_GETBKCOLOR = 0x240F;
constexpr UINT BCCM_SETIMAGELIST = 0x2410;
constexpr UINT BCCM_GETIMAGELIST = 0x2411;
// A window given with no tooltip window present becomes the tooltip window; with one present the
// tooltips are switched off and the window forgotten.
constexpr UINT BCCM_SETTOOLTIPS = 0x2412;
constexpr UINT BCCM_GETTOOLTIPS = 0x2413;
constexpr UINT BCCM_SETRIGHTMARGIN = 0x2414;
constexpr UINT BCCM_GETRIGHTMARGIN = 0x2415;
constexpr UINT BCCM_SETHILITECOLOR = 0x2416;
constexpr UINT BCCM_GETHILITECOLOR = 0x2417;
constexpr UINT BCCM_SETHILITETEXTCOLOR = 0x2418;
constexpr UINT BCCM_GETHILITETEXTCOLOR = 0x2419;
constexpr UINT BCCM_HITTEST = 0x241A;
constexpr UINT BCCM_GETEDITRECT = 0x241B;
// Draws the image of an item of the open menu (BREADCRUMBMENUIMAGE) centred in its rectangle.
constexpr UINT BCCM_DRAWMENUIMAGE = 0x241C;
constexpr UINT BCCM_SETPROGRESS = 0x241D;
constexpr UINT BCCM_GETPROGRESS = 0x241E;

// Notification codes.
constexpr UINT BCCN_SELECTIONCHANGED = 0;
// A menu is about to show (a non-zero answer keeps it shut) and has closed; BREADCRUMBNMMENU.
constexpr UINT BCCN_MENUSHOWING = 2;
constexpr UINT BCCN_MENUCLOSED = 3;
constexpr UINT BCCN_DYNAMICGETSUBITEMS = 4;
constexpr UINT BCCN_BEGININPLACEEDITING = 5;

// Fields of the item exchange record.
constexpr UINT BCCIF_PARENT = 0x01;
constexpr UINT BCCIF_TEXT = 0x02;
constexpr UINT BCCIF_TOOLTIP = 0x04;
constexpr UINT BCCIF_IMAGE = 0x08;
constexpr UINT BCCIF_DYNAMIC = 0x10;
constexpr UINT BCCIF_PARAM = 0x20;

// Control styles.
constexpr DWORD BCCS_SHOWROOTALWAYS = 0x0800;
constexpr DWORD BCCS_WANTRETURN = 0x1000;
constexpr DWORD BCCS_NOINNERMARGIN = 0x2000;
constexpr DWORD BCCS_INPLACEEDIT = 0x4000;

// Hit-test parts.
constexpr int BCHT_OUTSIDE = 0;
constexpr int BCHT_NOWHERE = 1;
constexpr int BCHT_IMAGE = 2;
constexpr int BCHT_LEFTARROW = 3;
constexpr int BCHT_ITEMTEXT = 4;
constexpr int BCHT_ITEMARROW = 5;
constexpr int BCHT_EDIT = 6;

using HBREADCRUMBITEM = void*;

struct BREADCRUMBITEMINFO
{
    UINT mask;
    HBREADCRUMBITEM hParentItem;
    LPWSTR pszText;
    int cchTextMax;
    LPWSTR pszTooltip;
    int cchTooltipMax;
    int iImage;
    BOOL bDynamic;
    LPARAM lParam;
};

// The payload of the on-demand children request.
struct BREADCRUMBNMITEM
{
    NMHDR hdr;
    HBREADCRUMBITEM hItem;
};

struct BREADCRUMBNMMENU
{
    NMHDR hdr;
    HMENU hMenu;
    LPARAM lReserved;
    // Where the menu opens, on the screen.
    int x;
    int y;
};

struct BREADCRUMBMENUIMAGE
{
    HDC hdc;
    // Position in the open menu: its command id less one.
    int nIndex;
    RECT rect;
};

struct BREADCRUMBHITTEST
{
    NMHDR hdr;
    HBREADCRUMBITEM hItem;
    LPARAM lParam;
    int x;
    int y;
    int nPart;
};

class CZUVIBreadcrumbImpl
{
public:
    explicit CZUVIBreadcrumbImpl(CZUVIBreadcrumb& owner);
    ~CZUVIBreadcrumbImpl();
    CZUVIBreadcrumbImpl(const CZUVIBreadcrumbImpl&) = delete;
    CZUVIBreadcrumbImpl& operator=(const CZUVIBreadcrumbImpl&) = delete;

    // TRUE when the engine handled the message; its answer goes to *pResult.
    BOOL HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

private:
    struct Item
    {
        CString strText;
        CString strTooltip;
        Item* pParent = nullptr;
        int nImage = -1;
        LPARAM lParam = 0;
        BOOL bDeleted = FALSE;
        BOOL bDynamic = FALSE;
        BOOL bChildrenRequested = FALSE;
    };
    struct LayoutItem
    {
        Item* pItem;
        CRect rectText;
        CRect rectArrow;
    };

    Item* Root();
    Item* Valid(HBREADCRUMBITEM hItem) const;
    std::vector<Item*> Children(const Item* pParent) const;
    BOOL IsOnSelectedPath(const Item* pItem) const;
    void RequestChildren(Item* pItem);
    void DropRequestedChildren(Item* pItem);
    void MarkDeleted(Item* pItem);
    void Purge();
    BOOL CheckSelection();
    void Select(Item* pItem);
    void NotifySelectionChanged();
    BOOL SetItem(Item* pItem, const BREADCRUMBITEMINFO& info, BOOL bInsert);
    BOOL GetItem(const Item* pItem, BREADCRUMBITEMINFO& info) const;
    LRESULT DeleteItem(Item* pItem);
    void Invalidate();
    void EnsureLayout();
    void Layout();
    void CancelPressAndForeignMenus();
    BOOL IsRtl() const;
    int ReservedWidth(BOOL bInEffect);
    HFONT Font() const;
    void Paint(CDC& dc);
    void HitTest(BREADCRUMBHITTEST& hit);
    LRESULT Notify(UINT nCode, NMHDR* pHeader = nullptr, size_t nSize = sizeof(NMHDR));
    LRESULT NotifyMouse(UINT nCode, CPoint point);
    void OnLButtonDown(CPoint point);
    void OnLButtonUp(CPoint point);
    void OnKeyDown(UINT nKey);
    // Left and Right move the highlight through the parts; the text part of an item.
    void MoveHighlight(BOOL bForward);
    void HighlightFirstPart();
    void AddTooltips();
    void RemoveTooltips();
    HWND ToggleTooltips(HWND hwndToolTip);
    BOOL DrawMenuImage(const BREADCRUMBMENUIMAGE& image) const;
    BOOL OnMenuCommand(UINT nCommand);
    // Tracks the menu through the library's menus when the application has their manager, else
    // through the system's; the command chosen, 0 for none.
    UINT TrackMenu(CMenu& menu, CPoint ptScreen);
    static void CancelMenu();
    void ShowChildrenMenu(int nIndex);
    void ShowOverflowMenu();
    // The menu behind a highlight: the layout index of the item whose children it lists, -1 for the
    // overflow menu, -2 for none.
    int MenuTarget(int nIndex, int nPart) const;
    void OpenMenuOf(int nTarget);
    void OnTrackTimer();
    void TrackCursor(CPoint ptScreen);
    void SetHighlight(int nIndex, int nPart);
    // The layout index of the item hit (-1 the overflow button, -2 none), and of the one under the
    // cursor.
    int IndexOfHit(const BREADCRUMBHITTEST& hit) const;
    int HotIndex();
    // The state a part of a layout entry (or, for -1, the overflow button) is drawn in.
    int PartState(int nIndex, int nPart, int nHot) const;
    // Tracks a menu of the items (null: a separator) below the control, x pixels into the window;
    // the chosen item becomes the selection. The target is the menu's, as MenuTarget answers.
    void TrackItemMenu(const std::vector<Item*>& items, const Item* pDefault, int x, int nTarget);
    BOOL IsTextShown(const Item* pItem) const;
    int LayoutIndexOf(const Item* pItem) const;

    CZUVIBreadcrumb& m_owner;
    HIMAGELIST m_hImages = nullptr;
    HFONT m_hFont = nullptr;
    int m_nReservedWidth = 48;
    COLORREF m_clrDefaultText = COLORREF(-1);
    COLORREF m_clrText = COLORREF(-1);
    COLORREF m_clrBackground = COLORREF(-1);
    COLORREF m_clrHighlight = COLORREF(-1);
    COLORREF m_clrHighlightText = COLORREF(-1);
    std::vector<std::unique_ptr<Item>> m_items;
    Item* m_pSelected = nullptr;
    CRect m_rectImage;
    std::vector<LayoutItem> m_layout;
    CRect m_rectOverflow;
    BOOL m_bRootShown = FALSE;
    BOOL m_bLayoutNeeded = TRUE;
    BOOL m_bInLayout = FALSE;
    BOOL m_bInSelectionNotice = FALSE;
    Item* m_pPressed = nullptr;
    BOOL m_bOverflowPressed = FALSE;
    BOOL m_bMenuOpen = FALSE;
    // A press that closed the menu is still on its way to the control (the library's menu hands it on
    // after closing): it must not open the menu again.
    BOOL m_bPressClosedMenu = FALSE;
    // Target of the open menu (as MenuTarget answers).
    int m_nMenuTarget = -2;
    BOOL m_bMenuSwitchPending = FALSE;
    // Layout index of the highlighted item (-1 the overflow button, -2 none) and its part under the
    // cursor.
    int m_nHighlighted = -2;
    int m_nHighlightedPart = BCHT_NOWHERE;
    // Screen position of the cursor at the last tracking tick.
    CPoint m_ptLastCursor{INT_MIN, INT_MIN};
    int m_nProgress = 0;
    HWND m_hwndToolTip = nullptr;
    // The items behind the commands of the open menu (command id = position + 1; null for a
    // separator).
    std::vector<Item*> m_menuItems;
};
