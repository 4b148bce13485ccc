/*
 * Keeps the item tree and does the work of the control: layout, painting, hit testing, menus,
 * mouse polling and keys. HandleMessage is the entry; changes to items or selection mark the
 * layout stale, and EnsureLayout rebuilds it at the next paint, hit test or other use. Items live
 * in one flat list with parent pointers, and removal has two stages: a mark first, then Purge,
 * which tells the parent, repairs the selection and frees the records. Parts are named by one
 * index throughout: a position in the layout, -1 for the overflow arrow, -2 for none. Notices to
 * the parent are sent synchronously and may re-enter this code, hence the guard flags and the
 * window checks after them.
 */
#include "uilib/controls/shell/ZUVIBreadcrumbImpl.h"

#include "uilib/bars/managers/ZUVIContextMenuManager.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/controls/shell/ZUVIBreadcrumb.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

namespace
{
// The states handed to the theme's drawing calls; PartState picks among them.
constexpr int kStateNormal = 32;
constexpr int kStatePressed = 1;
constexpr int kStateHighlighted = 64;
// The item is highlighted, but through its other part: the text while the mouse is on the arrow,
// or the reverse.
constexpr int kStateOtherPart = 2048;
constexpr UINT_PTR kTrackTimerId = 1;
// In milliseconds, so the cursor is looked at up to twenty times a second.
constexpr UINT kTrackInterval = 50;
// Added to the measured text: at a scale of one, a text of 40 pixels takes 50.
constexpr int kTextPadding = 10;
constexpr int kArrowWidth = 13;
constexpr int kOverflowWidth = 15;
// The floor for a text squeezed at the right edge.
constexpr int kMinTextWidth = 12;
constexpr int kImageGap = 2;
// The width of the client area that a reserved right margin may not take.
constexpr int kEditSlack = 50;
constexpr int kMenuIndent = 18;
// How far up from the selection the overflow menu looks for hidden ancestors.
constexpr int kOverflowMenuDepth = 19;

// The library's open menu hands a click outside it on to the window underneath and stays open; the
// close waits until the menu's own handling of the click has returned.
void CloseLibraryMenuLater()
{
    // Without the library's manager the menu is a system menu, which a click outside closes by
    // itself.
    if (g_pContextMenuManager == nullptr)
        return;
    if (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu())
        pMenu->PostMessage(WM_CLOSE);
}

int Scaled(int nValue)
{
    return ZUVIGlobalUtils.ScaleForDpi(nValue);
}

// The theme's calls name the item as a grid item pointer. This is the record's address retyped
// without conversion, which the control accepts back as an item handle.
CZUVIGridItem* ThemeItem(const void* pItem)
{
    return static_cast<CZUVIGridItem*>(const_cast<void*>(pItem));
}

// Copies a text into an exchange buffer; a null buffer receives the length needed.
void CopyOut(const CString& strText, LPWSTR pszBuffer, int& cchMax)
{
    if (pszBuffer == nullptr)
    {
        // The terminator is counted: "docs" needs 5.
        cchMax = strText.GetLength() + 1;
        return;
    }
    // Too small a buffer gets a shortened, terminated text: a capacity of 3 takes "do".
    if (cchMax > 0)
        wcsncpy_s(pszBuffer, cchMax, strText, _TRUNCATE);
}
}  // namespace

CZUVIBreadcrumbImpl::CZUVIBreadcrumbImpl(CZUVIBreadcrumb& owner) : m_owner(owner)
{
    // The mouse is polled: a menu open below the control holds the capture and takes every move.
    ::SetTimer(m_owner.GetSafeHwnd(), kTrackTimerId, kTrackInterval, nullptr);
    // Root creates the root item here, so there is a selection before the first message is
    // handled.
    m_pSelected = Root();
}

CZUVIBreadcrumbImpl::~CZUVIBreadcrumbImpl()
{
    RemoveTooltips();
    // The control owns the font it was given through WM_SETFONT.
    if (m_hFont != nullptr)
        ::DeleteObject(m_hFont);
}

// The root is the first entry of the list. It is made on demand, with the text ".", also when the
// old one is marked deleted. The records are held by pointer, so inserting at the front moves none
// and handles stay valid.
CZUVIBreadcrumbImpl::Item* CZUVIBreadcrumbImpl::Root()
{
    if (m_items.empty() || m_items.front()->bDeleted)
    {
        auto pRoot = std::make_unique<Item>();
        pRoot->strText = L".";
        m_items.insert(m_items.begin(), std::move(pRoot));
    }
    return m_items.front().get();
}

// Looks the handle up by address and does not dereference it, so a stale handle is simply not
// found. Marked items count as gone.
CZUVIBreadcrumbImpl::Item* CZUVIBreadcrumbImpl::Valid(HBREADCRUMBITEM hItem) const
{
    for (const auto& pItem : m_items)
        if (pItem.get() == hItem && !pItem->bDeleted)
            return pItem.get();
    ::SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
}

// A copy in creation order, so callers can mark items while they go through it.
std::vector<CZUVIBreadcrumbImpl::Item*> CZUVIBreadcrumbImpl::Children(const Item* pParent) const
{
    std::vector<Item*> children;
    for (const auto& pItem : m_items)
        if (pItem->pParent == pParent && !pItem->bDeleted)
            children.push_back(pItem.get());
    return children;
}

// The path includes the selected item itself as well as its ancestors.
BOOL CZUVIBreadcrumbImpl::IsOnSelectedPath(const Item* pItem) const
{
    for (const Item* pStep = m_pSelected; pStep != nullptr; pStep = pStep->pParent)
        if (pStep == pItem)
            return TRUE;
    return FALSE;
}

// Asks the parent once for a dynamic item's children; DropRequestedChildren or a change of the
// dynamic flag makes it ask again.
void CZUVIBreadcrumbImpl::RequestChildren(Item* pItem)
{
    if (pItem == nullptr || !pItem->bDynamic || pItem->bChildrenRequested)
        return;
    // Set before the notice, because the handler calls back to insert or count items and would set
    // off the same request again.
    pItem->bChildrenRequested = TRUE;
    BREADCRUMBNMITEM request{{}, pItem};
    // Layout reads the children right after this call, so it needs no extra repaint.
    if (Notify(BCCN_DYNAMICGETSUBITEMS, &request.hdr, sizeof request) != 0 && IsOnSelectedPath(pItem) && !m_bInLayout)
        Invalidate();
}

// Forgets children that were fetched on request, at any depth, so that they are fetched anew when
// next needed. Children of static items stay. It only marks; the caller must purge.
void CZUVIBreadcrumbImpl::DropRequestedChildren(Item* pItem)
{
    for (Item* pChild : Children(pItem))
        DropRequestedChildren(pChild);
    if (pItem->bDynamic && pItem->bChildrenRequested)
    {
        for (Item* pChild : Children(pItem))
            MarkDeleted(pChild);
        pItem->bChildrenRequested = FALSE;
    }
}

void CZUVIBreadcrumbImpl::MarkDeleted(Item* pItem)
{
    // The record stays in the list, which keeps the loops over it and the parent pointers valid
    // until Purge.
    pItem->bDeleted = TRUE;
    for (const auto& pOther : m_items)
        if (pOther->pParent == pItem && !pOther->bDeleted)
            MarkDeleted(pOther.get());
}

// Frees the marked items. The pointers are repaired before the records go, because finding a new
// selection climbs through deleted parents.
void CZUVIBreadcrumbImpl::Purge()
{
    CWnd* pParent = m_owner.GetParent();
    // An item with data is announced by WM_DELETEITEM, so that the parent can release what the
    // data refers to.
    for (const auto& pItem : m_items)
        if (pItem->bDeleted && pItem->lParam != 0 && pParent != nullptr)
        {
            DELETEITEMSTRUCT deleted{0, UINT(m_owner.GetDlgCtrlID()), UINT(-1), m_owner.GetSafeHwnd(),
                                     ULONG_PTR(pItem->lParam)};
            pParent->SendMessage(WM_DELETEITEM, WPARAM(deleted.CtlID), LPARAM(&deleted));
            // Cleared, so that the same data is not announced twice.
            pItem->lParam = 0;
        }
    const BOOL bSelectedGone = m_pSelected != nullptr && m_pSelected->bDeleted;
    // The nearest ancestor that is still there takes over. With a\b\c selected and b deleted, this
    // gives a; if the root went too, it gives null and the caller makes a new root.
    Item* pReplacement = m_pSelected;
    while (pReplacement != nullptr && pReplacement->bDeleted)
        pReplacement = pReplacement->pParent;
    if (bSelectedGone)
        m_pSelected = pReplacement;
    if (m_pPressed != nullptr && m_pPressed->bDeleted)
        m_pPressed = nullptr;
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(), [](const auto& pItem) { return pItem->bDeleted; }),
                  m_items.end());
}

// Returns TRUE when the selection had to fall back to the root. It sends no notice itself, and a
// fallback to a lower ancestor returns FALSE.
BOOL CZUVIBreadcrumbImpl::CheckSelection()
{
    if (m_pSelected == nullptr || m_items.empty())
    {
        m_pSelected = Root();
        return TRUE;
    }
    Purge();
    if (m_pSelected == nullptr)
    {
        m_pSelected = Root();
        return TRUE;
    }
    return FALSE;
}

// The item must be live and not null. Selecting the current item again does nothing and sends no
// notice.
void CZUVIBreadcrumbImpl::Select(Item* pItem)
{
    if (pItem == m_pSelected)
        return;
    // Changed first, because the loop below tests the siblings against the new path.
    m_pSelected = pItem;
    // Siblings off the path lose their requested children and will ask for them afresh; the new
    // item's own subtree is kept.
    if (pItem->pParent != nullptr)
        for (Item* pSibling : Children(pItem->pParent))
            if (!IsOnSelectedPath(pSibling))
                DropRequestedChildren(pSibling);
    CheckSelection();
    Invalidate();
    // Comes last, so that the parent finds a purged tree and the new selection when it calls back.
    NotifySelectionChanged();
}

// The parent hears of a change once: a change made while it handles the notice is not announced again.
void CZUVIBreadcrumbImpl::NotifySelectionChanged()
{
    if (m_bInSelectionNotice)
        return;
    const CZUVIScopedValue inNotice(m_bInSelectionNotice, TRUE);
    Notify(BCCN_SELECTIONCHANGED);
}

// Copies the fields named in the mask. The parent field is not among them, so an item cannot be
// moved this way. A named field counts as changed even if its value is the same.
BOOL CZUVIBreadcrumbImpl::SetItem(Item* pItem, const BREADCRUMBITEMINFO& info, BOOL bInsert)
{
    // An insert takes all fields, whatever mask the caller passed.
    const UINT mask = bInsert ? 0x3F : info.mask;
    BOOL bChanged = FALSE;
    // A null text leaves the old one; an empty string clears it.
    if ((mask & BCCIF_TEXT) && info.pszText != nullptr)
    {
        pItem->strText = info.pszText;
        bChanged = TRUE;
    }
    if ((mask & BCCIF_TOOLTIP) && info.pszTooltip != nullptr)
    {
        pItem->strTooltip = info.pszTooltip;
        bChanged = TRUE;
    }
    if (mask & BCCIF_IMAGE)
    {
        pItem->nImage = info.iImage;
        bChanged = TRUE;
    }
    if (mask & BCCIF_PARAM)
    {
        pItem->lParam = info.lParam;
        bChanged = TRUE;
    }
    if (mask & BCCIF_DYNAMIC)
    {
        if (info.bDynamic && !pItem->bDynamic)
        {
            pItem->bDynamic = TRUE;
            // Children that were inserted before stay, and the first need for children sends a
            // request.
            pItem->bChildrenRequested = FALSE;
        }
        else if (!info.bDynamic && pItem->bDynamic)
        {
            // The children are asked for again when next needed; a selection below the item falls
            // back to it.
            const Item* pBefore = m_pSelected;
            for (Item* pChild : Children(pItem))
                MarkDeleted(pChild);
            pItem->bChildrenRequested = FALSE;
            Purge();
            if (m_pSelected != pBefore && !bInsert)
                NotifySelectionChanged();
        }
        bChanged = TRUE;
    }
    if (bChanged)
        Invalidate();
    return bChanged;
}

// Writes only the fields named in the mask; the rest of the structure keeps the caller's values.
BOOL CZUVIBreadcrumbImpl::GetItem(const Item* pItem, BREADCRUMBITEMINFO& info) const
{
    if (info.mask & BCCIF_PARENT)
        info.hParentItem = pItem->pParent;
    if (info.mask & BCCIF_TEXT)
        CopyOut(pItem->strText, info.pszText, info.cchTextMax);
    if (info.mask & BCCIF_TOOLTIP)
        CopyOut(pItem->strTooltip, info.pszTooltip, info.cchTooltipMax);
    if (info.mask & BCCIF_IMAGE)
        info.iImage = pItem->nImage;
    if (info.mask & BCCIF_DYNAMIC)
        info.bDynamic = pItem->bDynamic;
    if (info.mask & BCCIF_PARAM)
        info.lParam = pItem->lParam;
    return TRUE;
}

// Deletes the item with its subtree; deleting the root empties the tree and leaves a fresh root
// selected.
LRESULT CZUVIBreadcrumbImpl::DeleteItem(Item* pItem)
{
    // Found out before the purge, which frees the item.
    const BOOL bOnPath = IsOnSelectedPath(pItem);
    MarkDeleted(pItem);
    // Compared only as an address later, since the record may be gone by then.
    const Item* pBefore = m_pSelected;
    Purge();
    if (m_pSelected == nullptr)
        m_pSelected = Root();
    Invalidate();
    // The path test is needed besides the comparison: a new root may be allocated at the very
    // address of the old selection and would then look unchanged.
    if (bOnPath || pBefore != m_pSelected)
        NotifySelectionChanged();
    return TRUE;
}

// For changes that move or resize parts. Where only the look changes, such as a press or a
// highlight, the code calls the window's own Invalidate and keeps the layout.
void CZUVIBreadcrumbImpl::Invalidate()
{
    m_bLayoutNeeded = TRUE;
    if (m_owner.GetSafeHwnd() != nullptr)
        m_owner.Invalidate();
}

// The font set by message comes first, then the dialog's, then the stock font.
HFONT CZUVIBreadcrumbImpl::Font() const
{
    if (m_hFont != nullptr)
        return m_hFont;
    if (m_owner.m_hDialogFont != nullptr)
        return m_owner.m_hDialogFont;
    return static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

// Without bInEffect this is the margin as set; with it, the part that really applies. A margin of
// 200 in a client width of 220, at a scale of one, is cut to 170, and images 16 wide leave 170 -
// 16 - 2 = 152. It does not fall below 0.
int CZUVIBreadcrumbImpl::ReservedWidth(BOOL bInEffect)
{
    if (!bInEffect)
        return m_nReservedWidth;
    CRect rect;
    m_owner.GetClientRect(rect);
    int nWidth = std::min(m_nReservedWidth, rect.Width() - Scaled(kEditSlack));
    if (m_hImages != nullptr)
    {
        int cx = 0;
        int cy = 0;
        ::ImageList_GetIconSize(m_hImages, &cx, &cy);
        nWidth -= cx + kImageGap;
    }
    return std::max(nWidth, 0);
}

void CZUVIBreadcrumbImpl::EnsureLayout()
{
    // Layout sends notices whose handlers may hit-test or paint, and this flag keeps them from
    // starting a second layout inside the first.
    if (m_bLayoutNeeded && !m_bInLayout)
    {
        {
            const CZUVIScopedValue inLayout(m_bInLayout, TRUE);
            Layout();
        }
        // Cleared after Layout, so that items inserted by its own child requests do not call for
        // another round.
        m_bLayoutNeeded = FALSE;
    }
}

// Works in two passes: the first goes from the selection up and keeps what fits, the second gives
// the kept items their places from left to right.
void CZUVIBreadcrumbImpl::Layout()
{
    CancelPressAndForeignMenus();
    // Must precede the clearing of m_layout, because the tools are known by their index there.
    RemoveTooltips();
    // The indices are about to change meaning, so an old highlight would point to another item.
    m_nHighlighted = -2;
    m_nHighlightedPart = BCHT_NOWHERE;
    m_rectImage.SetRectEmpty();
    m_rectOverflow.SetRectEmpty();
    m_bOverflowPressed = FALSE;
    m_layout.clear();
    m_bRootShown = FALSE;

    CRect area;
    m_owner.GetClientRect(area);
    // Together with the margin this gives a left edge of 0: a client area of 200 by 24 becomes 0
    // to 199 across and 1 to 23 down.
    area.left--;
    if ((m_owner.GetStyle() & BCCS_NOINNERMARGIN) == 0)
        area.DeflateRect(1, 1);
    // Too small for any part; the layout stays empty.
    if (area.Width() < 2 || area.Height() < 2)
        return;
    // One image is shown, that of the selected item. Its place is kept even if that item has none,
    // so the texts do not shift with the selection.
    if (m_hImages != nullptr)
    {
        int cx = 0;
        int cy = 0;
        ::ImageList_GetIconSize(m_hImages, &cx, &cy);
        const int nTop = cy < area.Height() ? area.top + (area.Height() - cy) / 2 : area.top;
        m_rectImage = CRect(area.left + Scaled(kImageGap), nTop, area.left + Scaled(kImageGap) + cx, nTop + cy);
        area.left = m_rectImage.right + Scaled(kImageGap);
    }
    int nBudget = area.Width() - ReservedWidth(TRUE);
    // Has to run before the walk: it purges, and the walk must meet no marked items.
    if (CheckSelection())
        Notify(BCCN_SELECTIONCHANGED);
    Item* pRoot = Root();
    // A root whose text is not shown still gets its arrow, through which its children are reached.
    m_bRootShown = (m_pSelected == pRoot || (m_owner.GetStyle() & BCCS_SHOWROOTALWAYS)) && !pRoot->strText.IsEmpty();

    CClientDC dc(&m_owner);
    const HGDIOBJ hOldFont = dc.SelectObject(Font());
    std::vector<LayoutItem> kept;
    // Items nearest to the selection get the room first. With 200 to spend and widths of 80, 70
    // and 60 going up, the first two leave 50, the third does not fit, and the overflow arrow
    // stands for it.
    for (Item* pItem = m_pSelected; pItem != nullptr && nBudget > 0; pItem = pItem->pParent)
    {
        int nText = 0;
        if (pItem != pRoot || m_bRootShown)
            nText = dc.GetTextExtent(pItem->strText).cx + Scaled(kTextPadding);
        // The children must be known here, since an item without any gets no arrow.
        RequestChildren(pItem);
        const int nArrow = Children(pItem).empty() ? 0 : Scaled(kArrowWidth);
        nBudget -= nText + nArrow;
        // The selected item is kept even when it alone is too wide; the second pass then narrows
        // it.
        if (nBudget < 0 && !kept.empty())
            break;
        // Inserted in front, so the list runs from the root side down. The rectangles carry only
        // widths at this stage.
        kept.insert(kept.begin(), {pItem, CRect(0, 0, nText, 0), CRect(0, 0, nArrow, 0)});
    }
    dc.SelectObject(hOldFont);

    int x = area.left;
    // The first kept item is not the root, so ancestors are missing and the overflow arrow takes
    // the left end. Its width was not counted above, which is one reason why the last text may
    // have to shrink.
    if (!kept.empty() && kept.front().pItem != pRoot)
    {
        m_rectOverflow = CRect(area.left, area.top, area.left + Scaled(kOverflowWidth), area.bottom);
        x = m_rectOverflow.right;
    }
    for (LayoutItem& entry : kept)
    {
        if (x >= area.right)
            break;
        int nText = entry.rectText.Width();
        const int nArrow = entry.rectArrow.Width();
        // The text gives way so that the arrow still fits: at x = 60 with a right edge of 100 and
        // an arrow of 13, a text of 50 shrinks to 27.
        if (x + nText + nArrow > area.right)
            nText = std::max(int(area.right) - x - nArrow, Scaled(kMinTextWidth));
        // A part without width becomes an empty rectangle, which no point hits and the painting
        // skips.
        entry.rectText = nText >= 1 ? CRect(x, area.top, x + nText, area.bottom) : CRect();
        x += std::max(nText, 0);
        entry.rectArrow = nArrow > 0 ? CRect(x, area.top, x + nArrow, area.bottom) : CRect();
        x += nArrow;
        m_layout.push_back(entry);
    }
    AddTooltips();
}

// Parts move: a press or a library menu anchored to the old places ends. The control's own item menu
// stays open: it re-lays the control itself while it fills in a dynamic item's children.
void CZUVIBreadcrumbImpl::CancelPressAndForeignMenus()
{
    if (m_bMenuOpen)
        return;
    // The default handling of WM_CANCELMODE releases a mouse capture held for a press.
    m_owner.SendMessage(WM_CANCELMODE);
    m_pPressed = nullptr;
    if (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu())
        pMenu->SendMessage(WM_CLOSE);
}

// Each shown item with a tooltip text is a tool over its text part, known by its layout index.
void CZUVIBreadcrumbImpl::AddTooltips()
{
    // The tooltip window belongs to the caller and may be gone already.
    if (m_hwndToolTip == nullptr || !::IsWindow(m_hwndToolTip))
        return;
    for (size_t i = 0; i < m_layout.size(); ++i)
    {
        const LayoutItem& entry = m_layout[i];
        if (entry.rectText.IsRectEmpty() || entry.pItem->strTooltip.IsEmpty())
            continue;
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        // With TTF_SUBCLASS the tooltip watches the control's mouse messages by itself, so nothing
        // is relayed here.
        tool.uFlags = TTF_SUBCLASS | TTF_TRANSPARENT;
        tool.hwnd = m_owner.GetSafeHwnd();
        tool.uId = i;
        tool.rect = entry.rectText;
        tool.lpszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(entry.pItem->strTooltip));
        ::SendMessageW(m_hwndToolTip, TTM_ADDTOOLW, 0, LPARAM(&tool));
    }
}

void CZUVIBreadcrumbImpl::RemoveTooltips()
{
    if (m_hwndToolTip == nullptr || !::IsWindow(m_hwndToolTip))
        return;
    // Goes through the layout the tools were added for, also over items that got no tool; deleting
    // an unknown tool has no effect.
    for (size_t i = 0; i < m_layout.size(); ++i)
    {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = m_owner.GetSafeHwnd();
        tool.uId = i;
        ::SendMessageW(m_hwndToolTip, TTM_DELTOOLW, 0, LPARAM(&tool));
    }
}

// With a tooltip window in place, a call takes it away and ignores the new handle. Replacing one
// therefore takes two calls, the second of which installs the new window. Returns the previous
// handle.
HWND CZUVIBreadcrumbImpl::ToggleTooltips(HWND hwndToolTip)
{
    const HWND hwndPrevious = m_hwndToolTip;
    if (m_hwndToolTip != nullptr)
    {
        if (::IsWindow(m_hwndToolTip))
            ::ShowWindow(m_hwndToolTip, SW_HIDE);
        RemoveTooltips();
        m_hwndToolTip = nullptr;
    }
    else
    {
        m_hwndToolTip = hwndToolTip;
        // The next layout adds the tools.
        Invalidate();
    }
    return hwndPrevious;
}

void CZUVIBreadcrumbImpl::Paint(CDC& dc)
{
    EnsureLayout();
    CRect rectClient;
    m_owner.GetClientRect(rectClient);
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    // The theme's fill also returns the text colour that goes with its background; it is used
    // unless a colour was set.
    m_clrDefaultText = pTheme->OnFillBreadcrumbArea(&dc, &m_owner, rectClient);
    if (m_nProgress > 0)
    {
        CRect rectProgress = rectClient;
        // A progress of 30 in a width of 200 fills 60; values above 100 count as 100.
        rectProgress.right = rectClient.left + rectClient.Width() * std::min(m_nProgress, 100) / 100;
        pTheme->OnDrawBreadcrumbProgress(&dc, &m_owner, rectClient, rectProgress, std::min(m_nProgress, 100));
    }
    if (m_hImages != nullptr && m_pSelected != nullptr && m_pSelected->nImage >= 0)
        ::ImageList_Draw(m_hImages, m_pSelected->nImage, dc.GetSafeHdc(), m_rectImage.left, m_rectImage.top,
                         ILD_TRANSPARENT);
    // The value -1 means that no colour was set.
    const COLORREF clrText = m_clrText != COLORREF(-1) ? m_clrText : m_clrDefaultText;
    auto inkFor = [&](int nState) { return nState == kStateNormal ? clrText : m_clrHighlightText; };
    // An open menu holds its part pressed wherever the mouse goes.
    const int nHot = m_bMenuOpen ? -2 : HotIndex();
    if (!m_rectOverflow.IsRectEmpty())
    {
        // The overflow arrow goes by index -1 and is drawn as one part, so it has no second part
        // to tell apart.
        const int nState = PartState(-1, BCHT_LEFTARROW, nHot);
        pTheme->OnFillBreadcrumbLeftArrow(&dc, &m_owner, m_rectOverflow, nState, m_clrHighlight);
        pTheme->OnDrawBreadcrumbLeftArrow(&dc, &m_owner, m_rectOverflow, nState, inkFor(nState));
    }
    const HGDIOBJ hOldFont = dc.SelectObject(Font());
    const int nOldMode = dc.SetBkMode(TRANSPARENT);
    for (int i = 0; i < int(m_layout.size()); ++i)
    {
        const LayoutItem& entry = m_layout[size_t(i)];
        if (!entry.rectText.IsRectEmpty())
        {
            const int nState = PartState(i, BCHT_ITEMTEXT, nHot);
            pTheme->OnFillBreadcrumbItem(&dc, &m_owner, ThemeItem(entry.pItem), entry.rectText, nState, m_clrHighlight);
            pTheme->OnDrawBreadcrumbItemText(&dc, &m_owner, ThemeItem(entry.pItem), entry.rectText, nState,
                                             inkFor(nState));
        }
        if (!entry.rectArrow.IsRectEmpty())
        {
            const int nState = PartState(i, BCHT_ITEMARROW, nHot);
            CRect rectArrow = entry.rectArrow;
            // Beside a text, the arrow's rectangle starts one pixel earlier and overlaps the text
            // part, which is drawn before it.
            if (!entry.rectText.IsRectEmpty())
                rectArrow.left--;
            const COLORREF clrArrow = m_owner.IsWindowEnabled() ? inkFor(nState) : ::GetSysColor(COLOR_GRAYTEXT);
            pTheme->OnFillBreadcrumbArrow(&dc, &m_owner, ThemeItem(entry.pItem), rectArrow, nState, m_clrHighlight);
            pTheme->OnDrawBreadcrumbArrow(&dc, &m_owner, ThemeItem(entry.pItem), rectArrow, nState, clrArrow);
        }
    }
    dc.SetBkMode(nOldMode);
    dc.SelectObject(hOldFont);
}

// Takes client coordinates in x and y and fills in the rest. The tests run in a fixed order and
// the first match wins.
void CZUVIBreadcrumbImpl::HitTest(BREADCRUMBHITTEST& hit)
{
    EnsureLayout();
    hit.hdr.hwndFrom = m_owner.GetSafeHwnd();
    hit.hdr.idFrom = UINT_PTR(m_owner.GetDlgCtrlID());
    hit.hdr.code = UINT(-2);
    hit.hItem = nullptr;
    hit.lParam = 0;
    const CPoint point(hit.x, hit.y);
    CRect rectClient;
    m_owner.GetClientRect(rectClient);
    if (!rectClient.PtInRect(point))
    {
        hit.nPart = BCHT_OUTSIDE;
        return;
    }
    // The edit covers the parts while a path is typed, so none of them can be hit.
    if (m_owner.IsEditing())
    {
        hit.nPart = BCHT_NOWHERE;
        return;
    }
    if (m_rectImage.PtInRect(point))
    {
        hit.nPart = BCHT_IMAGE;
        return;
    }
    if (m_rectOverflow.PtInRect(point))
    {
        hit.nPart = BCHT_LEFTARROW;
        return;
    }
    for (const LayoutItem& entry : m_layout)
        if (entry.rectText.PtInRect(point) || entry.rectArrow.PtInRect(point))
        {
            hit.nPart = entry.rectText.PtInRect(point) ? BCHT_ITEMTEXT : BCHT_ITEMARROW;
            hit.hItem = entry.pItem;
            hit.lParam = entry.pItem->lParam;
            return;
        }
    // The right end of the last part. With an empty layout it is 0, and the whole client area
    // counts as free.
    const int nRight = m_layout.empty()                          ? 0
                       : m_layout.back().rectArrow.IsRectEmpty() ? m_layout.back().rectText.right
                                                                 : m_layout.back().rectArrow.right;
    // The free space right of the items is where a click starts the editing.
    hit.nPart = point.x >= nRight ? BCHT_EDIT : BCHT_NOWHERE;
}

// Sends the notice and returns the parent's answer. Callers with more to say pass a larger
// structure that begins with the header. Sending is synchronous, so a header on the stack is
// enough.
LRESULT CZUVIBreadcrumbImpl::Notify(UINT nCode, NMHDR* pHeader, size_t)
{
    NMHDR header{};
    if (pHeader == nullptr)
        pHeader = &header;
    pHeader->hwndFrom = m_owner.GetSafeHwnd();
    pHeader->idFrom = UINT_PTR(m_owner.GetDlgCtrlID());
    pHeader->code = nCode;
    CWnd* pParent = m_owner.GetParent();
    if (pParent == nullptr)
    {
        // Without a parent the control answers its own notices.
        LRESULT lResult = 0;
        m_owner.OnChildNotify(WM_NOTIFY, pHeader->idFrom, LPARAM(pHeader), &lResult);
        return lResult;
    }
    return pParent->SendMessage(WM_NOTIFY, pHeader->idFrom, LPARAM(pHeader));
}

LRESULT CZUVIBreadcrumbImpl::NotifyMouse(UINT nCode, CPoint point)
{
    BREADCRUMBHITTEST hit{};
    hit.x = point.x;
    hit.y = point.y;
    // The hit test needs client coordinates; only afterwards are they replaced by the screen
    // coordinates that the notice carries.
    HitTest(hit);
    CPoint ptScreen = point;
    m_owner.ClientToScreen(&ptScreen);
    hit.x = ptScreen.x;
    hit.y = ptScreen.y;
    return Notify(nCode, &hit.hdr, sizeof hit);
}

void CZUVIBreadcrumbImpl::OnLButtonDown(CPoint point)
{
    // Remembers that this press ended a menu, so that a press on an arrow does not open the menu
    // again. The flag serves for one press only.
    const BOOL bMenuWasOpen = m_bMenuOpen || m_bPressClosedMenu;
    m_bPressClosedMenu = FALSE;
    if (m_bMenuOpen)
        CloseLibraryMenuLater();
    NotifyMouse(UINT(NM_LDOWN), point);
    BREADCRUMBHITTEST hit{};
    hit.x = point.x;
    hit.y = point.y;
    // Tested again after the notice, because the parent may have changed items and so the layout.
    HitTest(hit);
    if (hit.nPart == BCHT_ITEMTEXT)
    {
        // The capture brings the release here even if the mouse has left the control by then.
        m_owner.SetCapture();
        m_pPressed = static_cast<Item*>(hit.hItem);
        m_owner.Invalidate();
    }
    else if (hit.nPart == BCHT_ITEMARROW && !bMenuWasOpen)
        m_pPressed = static_cast<Item*>(hit.hItem);
    else if (hit.nPart == BCHT_LEFTARROW && !bMenuWasOpen)
    {
        m_bOverflowPressed = TRUE;
        m_owner.Invalidate();
    }
}

// Acts on the release, and for items and arrows only if it falls on the part that was pressed.
void CZUVIBreadcrumbImpl::OnLButtonUp(CPoint point)
{
    if (::GetCapture() == m_owner.GetSafeHwnd())
        ::ReleaseCapture();
    // A click on the control while its menu is open ends the menu and does nothing else: the part
    // shown pressed for the menu must not open it a second time.
    if (m_bMenuOpen)
    {
        CloseLibraryMenuLater();
        return;
    }
    BREADCRUMBHITTEST hit{};
    hit.x = point.x;
    hit.y = point.y;
    HitTest(hit);
    // The press is taken out of the members before the parent hears of the click, so that its
    // handler and any menu start with none.
    Item* pPressed = m_pPressed;
    const BOOL bOverflowPressed = m_bOverflowPressed;
    m_pPressed = nullptr;
    m_bOverflowPressed = FALSE;
    m_owner.Invalidate();
    // A nonzero answer means that the parent has dealt with the click.
    if (NotifyMouse(UINT(NM_CLICK), point) != 0)
        return;
    if (hit.nPart == BCHT_ITEMTEXT && hit.hItem == pPressed && pPressed != nullptr)
        Select(pPressed);
    else if (hit.nPart == BCHT_LEFTARROW && bOverflowPressed)
        ShowOverflowMenu();
    else if (hit.nPart == BCHT_ITEMARROW && hit.hItem == pPressed && pPressed != nullptr)
        OpenMenuOf(LayoutIndexOf(pPressed));
    else if (hit.nPart == BCHT_EDIT)
    {
        // A press that began on an item and ended in the free space only takes the focus; a click
        // wholly in the free space asks for editing.
        if (pPressed != nullptr)
            m_owner.SetFocus();
        else
        {
            m_nHighlighted = -2;
            Notify(BCCN_BEGININPLACEEDITING);
        }
    }
}

void CZUVIBreadcrumbImpl::ShowChildrenMenu(int nIndex)
{
    // Item and position are read before the children are requested, because the request may run
    // handlers that rebuild the layout.
    Item* pItem = m_layout[size_t(nIndex)].pItem;
    const int x = m_layout[size_t(nIndex)].rectArrow.left - Scaled(kMenuIndent);
    RequestChildren(pItem);
    const std::vector<Item*> children = Children(pItem);
    // The child on the way to the selection becomes the menu's default entry.
    const auto onPath = std::find_if(children.begin(), children.end(), [this](Item* p) { return IsOnSelectedPath(p); });
    // A root whose text is not shown can still be chosen from its own menu.
    std::vector<Item*> items;
    const BOOL bRootListed = (m_owner.GetStyle() & BCCS_SHOWROOTALWAYS) || !pItem->strText.IsEmpty();
    if (pItem == Root() && !IsTextShown(pItem) && bRootListed)
        items.push_back(pItem);
    // A null entry stands for a separator, here between the root and its children.
    if (!items.empty() && !children.empty())
        items.push_back(nullptr);
    items.insert(items.end(), children.begin(), children.end());
    // Set here as well as by a press, so that a menu opened from the keyboard also shows its arrow
    // pressed.
    m_pPressed = pItem;
    TrackItemMenu(items, onPath != children.end() ? *onPath : nullptr, x, nIndex);
}

// The ancestors that found no room, nearest first, then the root's children.
void CZUVIBreadcrumbImpl::ShowOverflowMenu()
{
    Item* pRoot = Root();
    std::vector<Item*> items;
    Item* pStep = m_pSelected;
    // With root\a\b\c selected and only c shown, the list is b, a and the root, then a separator
    // and the root's children, with a as the default.
    for (int nSteps = 0; pStep != nullptr && nSteps < kOverflowMenuDepth; pStep = pStep->pParent, ++nSteps)
    {
        const BOOL bListed = pStep != pRoot || (m_owner.GetStyle() & BCCS_SHOWROOTALWAYS) || !pStep->strText.IsEmpty();
        if (!IsTextShown(pStep) && bListed)
            items.push_back(pStep);
    }
    RequestChildren(pRoot);
    const std::vector<Item*> children = Children(pRoot);
    if (!items.empty() && !children.empty())
        items.push_back(nullptr);
    const Item* pDefault = nullptr;
    for (Item* pChild : children)
    {
        items.push_back(pChild);
        if (IsOnSelectedPath(pChild))
            pDefault = pChild;
    }
    m_bOverflowPressed = TRUE;
    TrackItemMenu(items, pDefault, m_rectOverflow.left, -1);
}

BOOL CZUVIBreadcrumbImpl::IsRtl() const
{
    return (m_owner.GetExStyle() & WS_EX_LAYOUTRTL) != 0;
}

// An item laid out with its arrow alone does not count as shown.
BOOL CZUVIBreadcrumbImpl::IsTextShown(const Item* pItem) const
{
    const int nIndex = LayoutIndexOf(pItem);
    return nIndex >= 0 && !m_layout[size_t(nIndex)].rectText.IsRectEmpty();
}

// Gives -2 for an item outside the layout, the value that means no part elsewhere.
int CZUVIBreadcrumbImpl::LayoutIndexOf(const Item* pItem) const
{
    const auto found = std::find_if(m_layout.begin(), m_layout.end(),
                                    [pItem](const LayoutItem& entry) { return entry.pItem == pItem; });
    return found != m_layout.end() ? int(found - m_layout.begin()) : -2;
}

// Says whose menu a part opens when the mouse moves onto it while another is open. The image leads
// to the overflow menu, and an item counts only if it has an arrow.
int CZUVIBreadcrumbImpl::MenuTarget(int nIndex, int nPart) const
{
    if (nPart == BCHT_IMAGE || nPart == BCHT_LEFTARROW)
        return -1;
    const BOOL bItemPart = nPart == BCHT_ITEMTEXT || nPart == BCHT_ITEMARROW;
    if (bItemPart && nIndex >= 0 && !m_layout[size_t(nIndex)].rectArrow.IsRectEmpty())
        return nIndex;
    return -2;
}

// Indices that name no part, such as -2 or one past the end, are ignored, so the current highlight
// can be passed unchecked.
void CZUVIBreadcrumbImpl::OpenMenuOf(int nTarget)
{
    if (nTarget == -1)
        ShowOverflowMenu();
    else if (nTarget >= 0 && nTarget < int(m_layout.size()))
        ShowChildrenMenu(nTarget);
}

// The part pressed for the menu shows pressed while it is open. The parent hears of the menu before
// it opens (and may keep it shut) and after it closed; the choice comes back as a menu command.
void CZUVIBreadcrumbImpl::TrackItemMenu(const std::vector<Item*>& items, const Item* pDefault, int x, int nTarget)
{
    UINT nCommand = 0;
    if (!items.empty())
    {
        CMenu menu;
        menu.CreatePopupMenu();
        for (size_t i = 0; i < items.size(); ++i)
        {
            if (items[i] == nullptr)
            {
                menu.AppendMenu(MF_SEPARATOR);
                continue;
            }
            // The id is the position plus one, and separators use up a number too: in b,
            // separator, a the ids are 1 and 3. OnMenuCommand counts back the same way.
            menu.AppendMenu(MF_STRING, UINT_PTR(i + 1), items[i]->strText);
            if (items[i] == pDefault)
                ::SetMenuDefaultItem(menu.GetSafeHmenu(), UINT(i + 1), FALSE);
        }
        CRect rectWindow;
        m_owner.GetWindowRect(rectWindow);
        // In a right-to-left window x counts from the right edge, and the menu hangs to the left.
        const CPoint ptMenu(IsRtl() ? rectWindow.right - x : rectWindow.left + x, rectWindow.bottom + 1);
        // Kept before the menu opens, because its entries ask for their images by position while
        // it is open.
        m_menuItems = items;
        m_bMenuOpen = TRUE;
        m_nMenuTarget = nTarget;
        m_nHighlighted = nTarget;
        m_owner.Invalidate();
        // Held in a local: after the calls below the control may no longer exist, and then no
        // member may be touched.
        const HWND hwnd = m_owner.GetSafeHwnd();
        BREADCRUMBNMMENU notice{{}, menu.GetSafeHmenu(), 0, ptMenu.x, ptMenu.y};
        // A nonzero answer keeps the menu shut, and then no closing notice is sent either.
        if (Notify(BCCN_MENUSHOWING, &notice.hdr, sizeof notice) == 0 && ::IsWindow(hwnd))
        {
            nCommand = TrackMenu(menu, ptMenu);
            // A choice made in the menu, or the parent hearing of it, may have closed the control.
            if (!::IsWindow(hwnd))
                return;
            MSG press;
            // A left press still waiting for this window is the one that dismissed the menu. It is
            // left in the queue and only noted, for OnLButtonDown to see.
            m_bPressClosedMenu = ::PeekMessageW(&press, hwnd, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_NOREMOVE);
            notice = {{}, menu.GetSafeHmenu(), 0, ptMenu.x, ptMenu.y};
            Notify(BCCN_MENUCLOSED, &notice.hdr, sizeof notice);
        }
        if (!::IsWindow(hwnd))
            return;
        m_bMenuOpen = FALSE;
        m_nMenuTarget = -2;
        // The next tick highlights what the cursor is on now.
        m_ptLastCursor = CPoint(INT_MIN, INT_MIN);
    }
    m_pPressed = nullptr;
    m_bOverflowPressed = FALSE;
    m_owner.Invalidate();
    // The list must outlive this call for the command to be resolved; OnMenuCommand clears it.
    // Without a choice it is dropped here.
    if (nCommand != 0)
        m_owner.SendMessage(WM_COMMAND, nCommand);
    else
        m_menuItems.clear();
}

UINT CZUVIBreadcrumbImpl::TrackMenu(CMenu& menu, CPoint ptScreen)
{
    const BOOL bRtl = IsRtl();
    if (g_pContextMenuManager != nullptr)
        return g_pContextMenuManager->TrackPopupMenu(menu.GetSafeHmenu(), ptScreen.x, ptScreen.y, &m_owner, bRtl);
    // The menu keeps clear of the control's band across the screen.
    CRect rectWindow;
    m_owner.GetWindowRect(rectWindow);
    TPMPARAMS params{};
    params.cbSize = sizeof params;
    const int nLeft = ::GetSystemMetrics(SM_XVIRTUALSCREEN);
    params.rcExclude =
        CRect(nLeft, rectWindow.top - 1, nLeft + ::GetSystemMetrics(SM_CXVIRTUALSCREEN), rectWindow.bottom + 1);
    // A right-to-left menu aligns its right edge with x by itself.
    const UINT nFlags = TPM_LEFTBUTTON | TPM_RETURNCMD | (bRtl ? TPM_LAYOUTRTL : 0);
    // TPM_RETURNCMD makes the call return the chosen id, or 0 when the menu is dismissed, instead
    // of sending a command; the caller sends that itself.
    return UINT(
        ::TrackPopupMenuEx(menu.GetSafeHmenu(), nFlags, ptScreen.x, ptScreen.y, m_owner.GetSafeHwnd(), &params));
}

// Ends the open menu of either kind. Unlike CloseLibraryMenuLater it sends the close at once, as
// it runs from the timer and not inside the menu's handling of a click.
void CZUVIBreadcrumbImpl::CancelMenu()
{
    if (g_pContextMenuManager == nullptr)
    {
        ::EndMenu();
        return;
    }
    if (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu())
        pMenu->SendMessage(WM_CLOSE);
}

BOOL CZUVIBreadcrumbImpl::OnMenuCommand(UINT nCommand)
{
    if (nCommand < 1 || nCommand > m_menuItems.size())
        return FALSE;
    // Looked up again, because the item may have been deleted while the menu was open.
    Item* pItem = m_menuItems[nCommand - 1] != nullptr ? Valid(m_menuItems[nCommand - 1]) : nullptr;
    // Cleared before the selection, whose notice may lead to another menu. The command counts as
    // handled even if the item is gone.
    m_menuItems.clear();
    if (pItem != nullptr)
        Select(pItem);
    return TRUE;
}

BOOL CZUVIBreadcrumbImpl::DrawMenuImage(const BREADCRUMBMENUIMAGE& image) const
{
    if (m_hImages == nullptr || image.nIndex < 0 || image.nIndex >= int(m_menuItems.size()))
        return FALSE;
    const Item* pItem = m_menuItems[size_t(image.nIndex)];
    if (pItem == nullptr || pItem->bDeleted || pItem->nImage < 0)
        return FALSE;
    int cx = 0;
    int cy = 0;
    ::ImageList_GetIconSize(m_hImages, &cx, &cy);
    const CRect rect(image.rect);
    // Centred: an image 16 wide in a rectangle of 24 starts 4 from the left.
    return ::ImageList_Draw(m_hImages, pItem->nImage, image.hdc, rect.left + (rect.Width() - cx) / 2,
                            rect.top + (rect.Height() - cy) / 2, ILD_TRANSPARENT);
}

// --- hot tracking ------------------------------------------------------------------------------------

int CZUVIBreadcrumbImpl::IndexOfHit(const BREADCRUMBHITTEST& hit) const
{
    if (hit.nPart == BCHT_LEFTARROW)
        return -1;
    if (hit.nPart == BCHT_ITEMTEXT || hit.nPart == BCHT_ITEMARROW)
        return LayoutIndexOf(static_cast<const Item*>(hit.hItem));
    return -2;
}

// Reads the cursor's real position rather than that of the last mouse message, which may be old
// while a menu takes the moves.
int CZUVIBreadcrumbImpl::HotIndex()
{
    CPoint point;
    ::GetCursorPos(&point);
    m_owner.ScreenToClient(&point);
    BREADCRUMBHITTEST hit{};
    hit.x = point.x;
    hit.y = point.y;
    HitTest(hit);
    return IndexOfHit(hit);
}

int CZUVIBreadcrumbImpl::PartState(int nIndex, int nPart, int nHot) const
{
    const BOOL bPressed = nIndex < 0 ? m_bOverflowPressed : m_layout[size_t(nIndex)].pItem == m_pPressed;
    // A press shows while the mouse stays on its part, or while its menu is open.
    if (bPressed && (m_bMenuOpen || nHot == nIndex))
        return kStatePressed;
    if (nIndex != m_nHighlighted)
        return kStateNormal;
    // With the mouse on an item's arrow, the arrow is highlighted and the text gets the weaker
    // state. The overflow arrow has a single part and needs no comparison.
    return nPart == m_nHighlightedPart || nIndex < 0 ? kStateHighlighted : kStateOtherPart;
}

void CZUVIBreadcrumbImpl::OnTrackTimer()
{
    // The switch waits until the former menu has closed completely. The highlight set by
    // TrackCursor names the next one.
    if (m_bMenuSwitchPending && !m_bMenuOpen)
    {
        m_bMenuSwitchPending = FALSE;
        OpenMenuOf(m_nHighlighted);
        return;
    }
    CPoint point;
    ::GetCursorPos(&point);
    // A resting mouse changes nothing; otherwise each tick would pull back a highlight moved with
    // the arrow keys.
    if (point == m_ptLastCursor)
        return;
    m_ptLastCursor = point;
    if (m_owner.IsWindowEnabled())
        TrackCursor(point);
}

void CZUVIBreadcrumbImpl::TrackCursor(CPoint ptScreen)
{
    CPoint point = ptScreen;
    m_owner.ScreenToClient(&point);
    BREADCRUMBHITTEST hit{};
    hit.x = point.x;
    hit.y = point.y;
    HitTest(hit);
    int nIndex = IndexOfHit(hit);
    if (m_bMenuOpen)
    {
        // Moving onto another part with a menu swaps the open menu for that one; the open menu ends
        // first, and the next tick opens the new one.
        const int nTarget = MenuTarget(nIndex, hit.nPart);
        if (nTarget == -2 || nTarget == m_nMenuTarget || m_bMenuSwitchPending)
            return;
        // Stores the target in the highlight, where the timer finds it after the menu has closed.
        SetHighlight(nTarget, hit.nPart);
        m_bMenuSwitchPending = TRUE;
        CancelMenu();
        return;
    }
    const BOOL bFocused = ::GetFocus() == m_owner.GetSafeHwnd();
    // With the focus here, a mouse beside the parts leaves the keyboard's highlight standing.
    if (bFocused && (hit.nPart == BCHT_NOWHERE || hit.nPart == BCHT_IMAGE || hit.nPart == BCHT_EDIT))
        return;
    // While a part is held pressed, no other part lights up.
    const BOOL bPressedElsewhere =
        (m_pPressed != nullptr && (nIndex < 0 || m_layout[size_t(nIndex)].pItem != m_pPressed)) ||
        (m_bOverflowPressed && nIndex != -1);
    if (bPressedElsewhere)
        nIndex = -2;
    SetHighlight(nIndex, hit.nPart);
}

void CZUVIBreadcrumbImpl::SetHighlight(int nIndex, int nPart)
{
    if (nIndex == m_nHighlighted && nPart == m_nHighlightedPart)
        return;
    m_nHighlighted = nIndex;
    m_nHighlightedPart = nPart;
    m_owner.Invalidate();
}

// --- keyboard ----------------------------------------------------------------------------------------

void CZUVIBreadcrumbImpl::OnKeyDown(UINT nKey)
{
    // OnChildNotify reads this as an NMKEY, so the members must keep that order and those types.
    struct
    {
        NMHDR hdr;
        WORD wVKey;
        UINT flags;
    } key{{}, WORD(nKey), 0};
    // A nonzero answer from the parent or the hook replaces the built-in handling of the key.
    if (Notify(UINT(NM_KEYDOWN), &key.hdr, sizeof key) != 0)
        return;
    switch (nKey)
    {
    case VK_RETURN:
    {
        const HWND hwnd = m_owner.GetSafeHwnd();
        Notify(UINT(NM_RETURN));
        // The handler of the notice may have closed the control.
        if (!::IsWindow(hwnd))
            return;
        EnsureLayout();
        // Enter selects the highlighted item. With no highlight, or on the overflow arrow, it
        // selects the root.
        Select(m_nHighlighted >= 0 && m_nHighlighted < int(m_layout.size()) ? m_layout[size_t(m_nHighlighted)].pItem
                                                                            : Root());
        break;
    }
    case VK_SPACE:
    case VK_F2:
        if ((m_owner.GetStyle() & BCCS_INPLACEEDIT) && !m_bMenuOpen)
            Notify(BCCN_BEGININPLACEEDITING);
        break;
    case VK_LEFT:
    case VK_RIGHT:
        MoveHighlight(nKey == VK_RIGHT);
        break;
    case VK_UP:
    case VK_DOWN:
        OpenMenuOf(m_nHighlighted);
        break;
    default:
        break;
    }
}

// Moves around in a ring that includes the overflow arrow when there is one. With it and three
// items, right goes -1, 0, 1, 2 and back to -1, and left from -1 goes to 2. With no highlight,
// right starts at the first part and left at the last item.
void CZUVIBreadcrumbImpl::MoveHighlight(BOOL bForward)
{
    EnsureLayout();
    if (m_layout.empty())
        return;
    const int nLast = int(m_layout.size()) - 1;
    const int nFirst = m_rectOverflow.IsRectEmpty() ? 0 : -1;
    int nIndex = m_nHighlighted;
    if (bForward)
        nIndex = nIndex < nFirst || nIndex >= nLast ? nFirst : nIndex + 1;
    else if (nIndex > 0)
        --nIndex;
    else
        nIndex = nIndex == 0 && nFirst < 0 ? -1 : nLast;
    SetHighlight(nIndex, nIndex < 0 ? BCHT_LEFTARROW : BCHT_ITEMTEXT);
}

void CZUVIBreadcrumbImpl::HighlightFirstPart()
{
    EnsureLayout();
    // A highlight that the mouse has already set is kept.
    if (m_nHighlighted != -2)
        return;
    if (!m_rectOverflow.IsRectEmpty())
        SetHighlight(-1, BCHT_LEFTARROW);
    else if (!m_layout.empty())
        SetHighlight(0, BCHT_ITEMTEXT);
}

// TRUE means that the result is final, FALSE that the default handling goes on. The result starts
// at 0, so an invalid handle is answered with 0 or null.
BOOL CZUVIBreadcrumbImpl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT& result = *pResult;
    result = 0;
    switch (message)
    {
    case BCCM_SETITEM:
    case BCCM_GETITEM:
    {
        // These two messages carry the item in wParam; the other item messages carry it in lParam.
        Item* pItem = Valid(HBREADCRUMBITEM(wParam));
        auto pInfo = reinterpret_cast<BREADCRUMBITEMINFO*>(lParam);
        if (pItem != nullptr && pInfo != nullptr)
            result = message == BCCM_SETITEM ? SetItem(pItem, *pInfo, FALSE) : GetItem(pItem, *pInfo);
        return TRUE;
    }
    case BCCM_INSERTITEM:
    {
        auto pInfo = reinterpret_cast<BREADCRUMBITEMINFO*>(lParam);
        if (pInfo == nullptr)
            return TRUE;
        // A null parent stands for the root, while a handle that is not valid makes the insert
        // fail.
        Item* pParent = pInfo->hParentItem != nullptr ? Valid(pInfo->hParentItem) : Root();
        if (pParent == nullptr)
            return TRUE;
        auto pItem = std::make_unique<Item>();
        pItem->pParent = pParent;
        SetItem(pItem.get(), *pInfo, TRUE);
        // Taken before the move, which leaves pItem empty.
        result = LRESULT(pItem.get());
        m_items.push_back(std::move(pItem));
        return TRUE;
    }
    case BCCM_DELETEITEM:
        if (Item* pItem = Valid(HBREADCRUMBITEM(lParam)))
            result = DeleteItem(pItem);
        return TRUE;
    case BCCM_GETSUBITEMSCOUNT:
        if (Item* pItem = Valid(HBREADCRUMBITEM(lParam)))
        {
            // A count or an index is only right once a dynamic item has its children.
            RequestChildren(pItem);
            result = LRESULT(Children(pItem).size());
        }
        return TRUE;
    case BCCM_GETSUBITEM:
        if (Item* pItem = Valid(HBREADCRUMBITEM(lParam)))
        {
            RequestChildren(pItem);
            const std::vector<Item*> children = Children(pItem);
            // The index is unsigned here, so a negative one becomes very large and is refused as
            // well.
            if (wParam < children.size())
                result = LRESULT(children[wParam]);
            else
                ::SetLastError(ERROR_INVALID_INDEX);
        }
        return TRUE;
    case BCCM_GETROOTITEM:
        result = LRESULT(Root());
        return TRUE;
    // Empties the tree and starts with a new root. The parent hears of the items' data through
    // Purge, but no change of selection is announced.
    case BCCM_RESETCONTENT:
        for (const auto& pItem : m_items)
            pItem->bDeleted = TRUE;
        Purge();
        m_pSelected = Root();
        Invalidate();
        result = TRUE;
        return TRUE;
    case BCCM_SELECTITEM:
        // The answer is the former selection, so it is read before the change.
        result = LRESULT(m_pSelected);
        if (Item* pItem = Valid(HBREADCRUMBITEM(lParam)))
            Select(pItem);
        return TRUE;
    case BCCM_GETSELECTEDITEM:
        CheckSelection();
        result = LRESULT(m_pSelected);
        return TRUE;
    case BCCM_SETTEXTCOLOR:
    case BCCM_SETBKCOLOR:
    {
        COLORREF& clr = message == BCCM_SETTEXTCOLOR ? m_clrText : m_clrBackground;
        result = LRESULT(clr);
        clr = COLORREF(lParam);
        Invalidate();
        return TRUE;
    }
    case BCCM_GETTEXTCOLOR:
        result = LRESULT(m_clrText);
        return TRUE;
    case BCCM_GETBKCOLOR:
        result = LRESULT(m_clrBackground);
        return TRUE;
    case BCCM_SETIMAGELIST:
        result = LRESULT(m_hImages);
        m_hImages = HIMAGELIST(lParam);
        Invalidate();
        return TRUE;
    case BCCM_GETIMAGELIST:
        result = LRESULT(m_hImages);
        return TRUE;
    case BCCM_SETRIGHTMARGIN:
        // Returns the former margin as it was set, not the part in effect.
        result = m_nReservedWidth;
        m_nReservedWidth = int(wParam);
        Invalidate();
        return TRUE;
    case BCCM_GETRIGHTMARGIN:
        result = ReservedWidth(BOOL(wParam));
        return TRUE;
    case BCCM_SETTOOLTIPS:
        result = LRESULT(ToggleTooltips(HWND(wParam)));
        return TRUE;
    case BCCM_GETTOOLTIPS:
        result = LRESULT(m_hwndToolTip);
        return TRUE;
    case BCCM_SETHILITECOLOR:
    case BCCM_SETHILITETEXTCOLOR:
    {
        COLORREF& clr = message == BCCM_SETHILITECOLOR ? m_clrHighlight : m_clrHighlightText;
        result = LRESULT(clr);
        clr = COLORREF(lParam);
        Invalidate();
        return TRUE;
    }
    case BCCM_GETHILITECOLOR:
        result = LRESULT(m_clrHighlight);
        return TRUE;
    case BCCM_GETHILITETEXTCOLOR:
        result = LRESULT(m_clrHighlightText);
        return TRUE;
    case BCCM_DRAWMENUIMAGE:
        // FALSE leaves the message to the default handling, and the caller gets 0 for no image
        // drawn.
        if (lParam == 0 || m_hImages == nullptr)
            return FALSE;
        if (const auto* pImage = reinterpret_cast<const BREADCRUMBMENUIMAGE*>(lParam);
            pImage->nIndex >= 0 && pImage->nIndex < int(m_menuItems.size()))
        {
            result = DrawMenuImage(*pImage);
            return TRUE;
        }
        return FALSE;
    case WM_COMMAND:
        // Only commands from a menu have a zero lParam and high word; notices from child controls
        // pass on to the window class.
        return lParam == 0 && HIWORD(wParam) == 0 && OnMenuCommand(LOWORD(wParam));
    case WM_STYLECHANGED:
        if (wParam == WPARAM(GWL_STYLE) && lParam != 0)
        {
            const auto* pStyles = reinterpret_cast<const STYLESTRUCT*>(lParam);
            const DWORD dwChanged = pStyles->styleOld ^ pStyles->styleNew;
            // Showing the root's text changes the widths and needs a new layout; enabling or
            // disabling changes only colours.
            if (dwChanged & BCCS_SHOWROOTALWAYS)
                Invalidate();
            else if (dwChanged & WS_DISABLED)
                m_owner.Invalidate();
        }
        return FALSE;
    case BCCM_HITTEST:
        if (lParam != 0)
        {
            HitTest(*reinterpret_cast<BREADCRUMBHITTEST*>(lParam));
            result = TRUE;
        }
        return TRUE;
    case BCCM_GETEDITRECT:
        if (lParam != 0)
        {
            // The image's place comes from the layout, so that must be current.
            EnsureLayout();
            auto pRect = reinterpret_cast<RECT*>(lParam);
            m_owner.GetClientRect(pRect);
            if (m_hImages != nullptr)
                pRect->left = m_rectImage.right + kImageGap;
            result = TRUE;
        }
        return TRUE;
    case BCCM_SETPROGRESS:
        // Only the lower end is limited here; Paint limits the upper one.
        m_nProgress = std::max(int(wParam), 0);
        m_owner.Invalidate();
        return TRUE;
    case BCCM_GETPROGRESS:
        result = m_nProgress;
        return TRUE;
    case WM_SIZE:
        // Only marks the layout; the next paint or hit test rebuilds it.
        m_bLayoutNeeded = TRUE;
        return FALSE;
    case WM_PAINT:
    {
        CPaintDC dc(&m_owner);
        Paint(dc);
        return TRUE;
    }
    case WM_PRINTCLIENT:
        if (lParam & PRF_CLIENT)
        {
            CDC* pDC = CDC::FromHandle(HDC(wParam));
            Paint(*pDC);
        }
        return TRUE;
    case WM_ERASEBKGND:
        // Reported as done, because Paint fills the whole client area, and erasing first would
        // flicker.
        result = TRUE;
        return TRUE;
    case WM_NCPAINT:
        // A one-pixel border is the theme's; other frames stay the system's.
        if ((m_owner.GetStyle() & WS_BORDER) == 0 || (m_owner.GetExStyle() & WS_EX_CLIENTEDGE) != 0)
            return FALSE;
        if (m_owner.IsVisualManagerStyle())
            CZUVIVisualManager::GetCurrentManager()->OnDrawControlBorderWnd(&m_owner);
        else
            CZUVIVisualManager::GetCurrentManager()->OnDrawBoxBorderWnd(&m_owner);
        return TRUE;
    case WM_SETFONT:
        // The control takes over the font: a former one is deleted here and the last by the
        // destructor. Setting the same handle again must not delete it.
        if (m_hFont != nullptr && m_hFont != HFONT(wParam))
            ::DeleteObject(m_hFont);
        m_hFont = HFONT(wParam);
        Notify(UINT(NM_FONTCHANGED));
        Invalidate();
        if (lParam)
            m_owner.UpdateWindow();
        return TRUE;
    case WM_GETFONT:
        result = LRESULT(m_hFont);
        return TRUE;
    case WM_GETDLGCODE:
        // Tab is not claimed, so that a dialog can still move the focus out of the control.
        if (lParam != 0 && reinterpret_cast<MSG*>(lParam)->message == WM_KEYDOWN &&
            reinterpret_cast<MSG*>(lParam)->wParam == VK_TAB)
            result = DLGC_WANTARROWS;
        else
            result = (m_owner.GetStyle() & BCCS_WANTRETURN) ? DLGC_WANTALLKEYS : DLGC_WANTARROWS | DLGC_WANTCHARS;
        return TRUE;
    case WM_SETFOCUS:
        Notify(UINT(NM_SETFOCUS));
        // The parent may have destroyed the control while handling the notice.
        if (::IsWindow(m_owner.GetSafeHwnd()))
            HighlightFirstPart();
        return TRUE;
    case WM_KILLFOCUS:
        Notify(UINT(NM_KILLFOCUS));
        if (::IsWindow(m_owner.GetSafeHwnd()))
            SetHighlight(-2, BCHT_NOWHERE);
        return TRUE;
    case WM_KEYDOWN:
        OnKeyDown(UINT(wParam));
        return TRUE;
    case WM_TIMER:
        if (wParam != kTrackTimerId)
            return FALSE;
        OnTrackTimer();
        return TRUE;
    case WM_LBUTTONDOWN:
        // The halves are read as signed, since a captured mouse can lie left of or above the
        // window.
        OnLButtonDown(CPoint(short(LOWORD(lParam)), short(HIWORD(lParam))));
        return TRUE;
    case WM_LBUTTONUP:
        OnLButtonUp(CPoint(short(LOWORD(lParam)), short(HIWORD(lParam))));
        return TRUE;
    case WM_RBUTTONDOWN:
        NotifyMouse(UINT(NM_RDOWN), CPoint(short(LOWORD(lParam)), short(HIWORD(lParam))));
        return TRUE;
    case WM_RBUTTONUP:
        NotifyMouse(UINT(NM_RCLICK), CPoint(short(LOWORD(lParam)), short(HIWORD(lParam))));
        return TRUE;
    case WM_SETTEXT:
        // The window's text is the selected path, so setting the text selects by path; the result
        // is 0 when nothing matches.
        result = m_owner.SelectPathItem(lParam != 0 ? reinterpret_cast<LPCWSTR>(lParam) : L"", L'\\');
        return TRUE;
    case WM_GETTEXT:
    {
        const CString strPath = m_owner.GetSelectedPath(L'\\');
        if (wParam > 0 && lParam != 0)
        {
            wcsncpy_s(reinterpret_cast<LPWSTR>(lParam), wParam, strPath, _TRUNCATE);
            // Counts what was really copied, without the terminator, which is less than the path's
            // length when the buffer is small.
            result = LRESULT(wcslen(reinterpret_cast<LPWSTR>(lParam)));
        }
        return TRUE;
    }
    case WM_GETTEXTLENGTH:
        result = m_owner.GetSelectedPath(L'\\').GetLength();
        return TRUE;
    case WM_DESTROY:
        ::KillTimer(m_owner.GetSafeHwnd(), kTrackTimerId);
        // Done while the window still exists, since Purge needs its parent and id to announce the
        // items' data.
        for (const auto& pItem : m_items)
            pItem->bDeleted = TRUE;
        Purge();
        m_pSelected = nullptr;
        // Passed on, because the default handling must see the message too.
        return FALSE;
    default:
        return FALSE;
    }
}
