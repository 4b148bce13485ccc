/*
 * Holds a menu as a tree of buttons, each owning the children in its m_listCommands. The tree is
 * filled from a Windows menu by LoadFromMenu, from an archive by Serialize or from another button
 * by CopyFrom, and BuildMenu turns it back into a Windows menu. In these conversions id 0 stands
 * for a separator and UINT(-1) for a sub-menu. A tear-off id held by a button is reported to a
 * shared pool through SetTearOffId. The remaining methods compare trees, work out icon areas and
 * describe the button to accessibility clients.
 */
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"

#include "uilib/bars/menus/ZUVIDropDownList.h"
#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/menus/ZUVITearOffIdPool.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

IMPLEMENT_SERIAL(CZUVIToolbarMenuButton, CZUVIToolbarButton, VERSIONABLE_SCHEMA | 1)

namespace toolbar_menu_button
{
// More items than any menu has: a count beyond it comes from a damaged archive.
constexpr DWORD_PTR MaxArchivedChildren = 0x4000;
// Deeper than any menu is nested: a record nesting further is refused before the stack runs out.
constexpr int MaxArchivedNesting = 32;
// The same value GetMenuItemID returns for an item that opens a sub-menu, so it does not serve as
// a command id here.
constexpr UINT SubMenuId = UINT(-1);

// Counts the sub-menus being read inside one another on this thread.
class ArchivedNesting
{
public:
    // The limit is tested before the count goes up, because a constructor that throws gets no
    // destructor call to lower it again. Depths 0 to 31 pass, which allows 32 levels; the 33rd
    // throws.
    ArchivedNesting()
    {
        if (s_nDepth >= MaxArchivedNesting)
            AfxThrowArchiveException(CArchiveException::badIndex);
        ++s_nDepth;
    }
    ~ArchivedNesting() { --s_nDepth; }
    ArchivedNesting(const ArchivedNesting&) = delete;
    ArchivedNesting& operator=(const ArchivedNesting&) = delete;

private:
    static inline thread_local int s_nDepth = 0;
};

CString MenuItemText(HMENU hMenu, int nPos)
{
    CString strText;
    // The first call only measures. The length excludes the terminator, so a text of 4 characters
    // needs a buffer of 5.
    const int nLength = ::GetMenuStringW(hMenu, UINT(nPos), nullptr, 0, MF_BYPOSITION);
    if (nLength > 0)
    {
        ::GetMenuStringW(hMenu, UINT(nPos), strText.GetBuffer(nLength + 1), nLength + 1, MF_BYPOSITION);
        strText.ReleaseBuffer();
    }
    return strText;
}
}  // namespace toolbar_menu_button

CZUVIToolbarMenuButton::CZUVIToolbarMenuButton()
{
    Initialize();
}

CZUVIToolbarMenuButton::CZUVIToolbarMenuButton(UINT nID, UINT nStyle)
{
    Initialize();
    m_nID = nID;
    m_nStyle = nStyle;
}

CZUVIToolbarMenuButton::CZUVIToolbarMenuButton(UINT uiID, HMENU hMenu, int iImage, LPCTSTR lpszText, BOOL bUserButton)
{
    Initialize(uiID, hMenu, iImage, lpszText, bUserButton);
}

CZUVIToolbarMenuButton::~CZUVIToolbarMenuButton()
{
    // The popup is not deleted here; it is only told to drop its parent button, so that it does
    // not go on pointing at a destroyed one.
    if (m_pPopupMenu != nullptr)
        m_pPopupMenu->SetParentButton(nullptr);
    RemoveAllChildren();
    // Gives this button's id back to the pool. The children have done the same in their own
    // destructors during RemoveAllChildren.
    SetTearOffId(0);
}

void CZUVIToolbarMenuButton::Initialize()
{
    m_bDrawDownArrow = FALSE;
    m_bMenuMode = FALSE;
    m_pPopupMenu = nullptr;
    m_bDefault = FALSE;
    m_bClickedOnMenu = FALSE;
    m_bHorzAtCalc = TRUE;
    m_bOpenHighlight = FALSE;
    m_bMenuOnly = FALSE;
    // Written directly, without telling the pool, so this suits a button that holds no tear-off id
    // yet.
    m_uiTearOffId = 0;
    m_bIsRadio = FALSE;
    m_pWndMessage = nullptr;
    m_bMenuPaletteMode = FALSE;
    m_nPaletteRows = 1;
    m_bShowAtRightSide = FALSE;
    m_bOpenBeside = FALSE;
    m_rectArrow.SetRectEmpty();
    m_rectSplit.SetRectEmpty();
    m_nRightReserve = 0;
}

void CZUVIToolbarMenuButton::Initialize(UINT uiID, HMENU hMenu, int iImage, LPCTSTR lpszText, BOOL bUserButton)
{
    Initialize();
    m_nID = uiID;
    m_bUserButton = bUserButton;
    SetImage(iImage);
    m_strText = lpszText == nullptr ? L"" : lpszText;
    LoadFromMenu(hMenu);
}

// --- children ---

void CZUVIToolbarMenuButton::RemoveAllChildren()
{
    while (!m_listCommands.IsEmpty())
        delete m_listCommands.RemoveHead();
}

CZUVIToolbarMenuButton* CZUVIToolbarMenuButton::CreateChild(UINT uiID, const CString& strText) const
{
    // The child gets this button's runtime class, so a derived class fills its menus with its own
    // kind. That class has to support dynamic creation, and the caller takes ownership of the
    // child.
    auto* pChild = static_cast<CZUVIToolbarMenuButton*>(GetRuntimeClass()->CreateObject());
    pChild->m_nID = uiID;
    pChild->m_strText = strText;
    return pChild;
}

void CZUVIToolbarMenuButton::CopyChildrenFrom(const CZUVIToolbarMenuButton& src)
{
    // The list is emptied before src is read, so src must be a different button.
    RemoveAllChildren();
    for (POSITION pos = src.m_listCommands.GetHeadPosition(); pos != nullptr;)
    {
        const auto* pSrcChild = static_cast<const CZUVIToolbarButton*>(src.m_listCommands.GetNext(pos));
        // Each copy keeps the class of its source child, unlike CreateChild, and its virtual
        // CopyFrom copies deeper levels in turn.
        auto* pChild = static_cast<CZUVIToolbarButton*>(pSrcChild->GetRuntimeClass()->CreateObject());
        pChild->CopyFrom(*pSrcChild);
        m_listCommands.AddTail(pChild);
    }
}

void CZUVIToolbarMenuButton::LoadFromMenu(HMENU hMenu)
{
    RemoveAllChildren();
    // A null or invalid handle leaves the button without children.
    if (!::IsMenu(hMenu))
        return;
    // GMDI_USEDISABLED makes a disabled default item count too; the result is UINT(-1) when the
    // menu has none.
    const UINT uiDefault = ::GetMenuDefaultItem(hMenu, FALSE, GMDI_USEDISABLED);
    const int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; i++)
    {
        MENUITEMINFOW info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU;
        if (!::GetMenuItemInfoW(hMenu, UINT(i), TRUE, &info))
            continue;
        const BOOL bSeparator = (info.fType & MFT_SEPARATOR) != 0;
        // The sub-menu test comes first, and the item's own id is dropped for sub-menus and
        // separators. BuildMenu relies on these two marker values to tell the kinds apart.
        const UINT uiID = info.hSubMenu != nullptr ? toolbar_menu_button::SubMenuId : (bSeparator ? 0 : info.wID);
        CString strText = bSeparator ? CString() : toolbar_menu_button::MenuItemText(hMenu, i);
        // The tear-off id travels inside the sub-menu's text, where BuildMenu puts it with
        // EncodeMenuText.
        const UINT uiTearOffId =
            info.hSubMenu != nullptr && g_pTearOffIdPool != nullptr ? CZUVITearOffIdPool::DecodeMenuText(strText) : 0;
        CZUVIToolbarMenuButton* pChild = CreateChild(uiID, strText);
        if (bSeparator)
            pChild->m_nStyle |= StyleSeparator;
        pChild->SetTearOffId(uiTearOffId);
        if (info.hSubMenu != nullptr)
            pChild->LoadFromMenu(info.hSubMenu);
        else if (!bSeparator && uiDefault != UINT(-1) && info.wID == uiDefault)
            pChild->m_bDefault = TRUE;
        if ((info.fType & MFT_MENUBREAK) != 0)
            pChild->m_nStyle |= StyleMenuBreak;
        if ((info.fState & (MFS_GRAYED | MFS_DISABLED)) != 0)
            pChild->m_nStyle |= StateDisabled;
        if ((info.fState & MFS_CHECKED) != 0)
        {
            pChild->m_nStyle |= StateChecked;
            // The radio flag is taken from checked items only; an unchecked radio item loads as an
            // ordinary one.
            pChild->m_bIsRadio = (info.fType & MFT_RADIOCHECK) != 0;
        }
        m_listCommands.AddTail(pChild);
    }
}

// The caller owns the returned menu and has to destroy it. Null means either that the button is a
// plain command without children or that some part of the menu could not be built.
HMENU CZUVIToolbarMenuButton::BuildMenu() const
{
    if (m_listCommands.IsEmpty() && HasRealCommand() && !m_bMenuOnly)
        return nullptr;
    HMENU hMenu = ::CreatePopupMenu();
    if (hMenu == nullptr)
        return nullptr;
    UINT uiDefault = UINT(-1);
    for (POSITION pos = m_listCommands.GetHeadPosition(); pos != nullptr;)
    {
        const auto* pChild = static_cast<const CZUVIToolbarButton*>(m_listCommands.GetNext(pos));
        const auto* pMenuChild = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, const_cast<CZUVIToolbarButton*>(pChild));
        UINT uiFlags = MF_STRING;
        if ((pChild->m_nStyle & StyleMenuBreak) != 0)
            uiFlags |= MF_MENUBREAK;
        if ((pChild->m_nStyle & StateDisabled) != 0)
            uiFlags |= MF_GRAYED;
        if ((pChild->m_nStyle & StateChecked) != 0)
            uiFlags |= MF_CHECKED;
        if (pMenuChild != nullptr && pMenuChild->m_bIsRadio)
            uiFlags |= MFT_RADIOCHECK;
        // MF_MENUBARBREAK marks a sub-menu that has a tear-off id. It is a different bit from the
        // MFT_MENUBREAK that LoadFromMenu tests, so the mark does not come back as StyleMenuBreak.
        if (pMenuChild != nullptr && pMenuChild->HasTearOffId())
            uiFlags |= MF_MENUBARBREAK;

        BOOL bAppended = FALSE;
        if (pChild->m_nID == 0)
            bAppended = ::AppendMenuW(hMenu, MF_SEPARATOR, 0, nullptr);
        else if (pChild->m_nID == toolbar_menu_button::SubMenuId && pMenuChild != nullptr)
        {
            HMENU hSubMenu = pMenuChild->BuildMenu();
            // Works on a copy, so that the encoded id does not end up in the child's own label.
            CString strText = pChild->m_strText;
            if (pMenuChild->HasTearOffId() && g_pTearOffIdPool != nullptr)
                CZUVITearOffIdPool::EncodeMenuText(pMenuChild->GetTearOffId(), strText);
            bAppended =
                hSubMenu != nullptr && ::AppendMenuW(hMenu, uiFlags | MF_POPUP, UINT_PTR(hSubMenu), LPCTSTR(strText));
            // A sub-menu belongs to its parent menu only once it is appended; until then it has to
            // be destroyed separately.
            if (!bAppended && hSubMenu != nullptr)
                ::DestroyMenu(hSubMenu);
        }
        else
        {
            bAppended = ::AppendMenuW(hMenu, uiFlags, pChild->m_nID, LPCTSTR(pChild->m_strText));
            if (pMenuChild != nullptr && pMenuChild->m_bDefault)
                uiDefault = pChild->m_nID;
        }
        // One failed item gives up the whole menu instead of returning a partial one. DestroyMenu
        // also frees the sub-menus already attached.
        if (!bAppended)
        {
            ::DestroyMenu(hMenu);
            return nullptr;
        }
    }
    // Set after the loop because the item must already exist. If several children are marked as
    // default, the last one wins; a default inside a sub-menu is set by that sub-menu's own
    // BuildMenu call.
    if (uiDefault != UINT(-1))
        ::SetMenuDefaultItem(hMenu, uiDefault, FALSE);
    return hMenu;
}

// --- archive and copy ---

BOOL CZUVIToolbarMenuButton::ArchivesPaletteFields(const CArchive& ar) const
{
    const CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    const int nVersion = pWorkspace != nullptr ? pWorkspace->GetDataVersion() : 0;
    if (nVersion < PaletteDataVersion)
        return FALSE;
    return ar.IsStoring() || nVersion != PaletteSkippedDataVersion;
}

void CZUVIToolbarMenuButton::Serialize(CArchive& ar)
{
    CZUVIToolbarButton::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << DWORD(m_uiTearOffId);
        if (ArchivesPaletteFields(ar))
            ar << int(m_bMenuPaletteMode) << m_nPaletteRows;
        SerializeChildren(ar);
        return;
    }
    // SerializeChildren only appends, so a button that is loaded again must be emptied first.
    RemoveAllChildren();
    DWORD dwTearOffId = 0;
    ar >> dwTearOffId;
    // Loading goes through the setter so that the pool learns the id is taken.
    SetTearOffId(UINT(dwTearOffId));
    if (ArchivesPaletteFields(ar))
    {
        int nPaletteMode = 0;
        ar >> nPaletteMode >> m_nPaletteRows;
        m_bMenuPaletteMode = nPaletteMode != 0;
    }
    SerializeChildren(ar);
}

// Nested menus come back here through the Serialize of each child. The nesting guard is a local
// object, so the depth is also lowered when an exception unwinds the calls.
void CZUVIToolbarMenuButton::SerializeChildren(CArchive& ar)
{
    // A menu with more items or deeper nesting than a load takes fails its store as it would its
    // load: what is written can always be read back.
    const toolbar_menu_button::ArchivedNesting nesting;
    if (ar.IsStoring())
    {
        const DWORD_PTR nCount = DWORD_PTR(m_listCommands.GetCount());
        if (nCount > toolbar_menu_button::MaxArchivedChildren)
            AfxThrowArchiveException(CArchiveException::badIndex);
        ar.WriteCount(nCount);
        for (POSITION pos = m_listCommands.GetHeadPosition(); pos != nullptr;)
            ar.WriteObject(m_listCommands.GetNext(pos));
        return;
    }
    // The record may come from the registry, the clipboard or drag data: a count no menu has, an
    // object that is not a button, nesting deeper than any menu, and a null child or a reference
    // (to this button, an ancestor or a button read before, which would be owned twice) all fail
    // the whole load before anything is built from it.
    const DWORD_PTR nCount = ar.ReadCount();
    if (nCount > toolbar_menu_button::MaxArchivedChildren)
        AfxThrowArchiveException(CArchiveException::badIndex);
    // Each child joins the list as soon as it is read, so those read before a failure are freed
    // with this button.
    for (DWORD_PTR i = 0; i < nCount; i++)
        m_listCommands.AddTail(ar.ReadNewObject(RUNTIME_CLASS(CZUVIToolbarButton)));
}

void CZUVIToolbarMenuButton::CopyFrom(const CZUVIToolbarButton& src)
{
    CZUVIToolbarButton::CopyFrom(src);
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, const_cast<CZUVIToolbarButton*>(&src));
    // Copying from a button of another kind leaves the menu fields and the children as they were.
    if (pSrc == nullptr)
        return;
    m_bDefault = pSrc->m_bDefault;
    m_bMenuOnly = pSrc->m_bMenuOnly;
    m_bIsRadio = pSrc->m_bIsRadio;
    m_pWndMessage = pSrc->m_pWndMessage;
    m_bMenuPaletteMode = pSrc->m_bMenuPaletteMode;
    m_nPaletteRows = pSrc->m_nPaletteRows;
    m_bShowAtRightSide = pSrc->m_bShowAtRightSide;
    m_bOpenBeside = pSrc->m_bOpenBeside;
    m_nRightReserve = pSrc->m_nRightReserve;
    // m_pPopupMenu is left out of the copy, since an open popup belongs to the source button
    // alone.
    SetTearOffId(pSrc->m_uiTearOffId);
    CopyChildrenFrom(*pSrc);
}

void CZUVIToolbarMenuButton::SetTearOffId(UINT uiId)
{
    // 0 means no id. Going from 5 to 8 marks 5 as free and 8 as in use; going from 8 to 0 only
    // frees 8. Setting the same id again leaves the pool untouched.
    if (uiId == m_uiTearOffId)
        return;
    if (g_pTearOffIdPool != nullptr)
    {
        if (m_uiTearOffId != 0)
            g_pTearOffIdPool->SetInUse(m_uiTearOffId, FALSE);
        if (uiId != 0)
            g_pTearOffIdPool->SetInUse(uiId, TRUE);
    }
    m_uiTearOffId = uiId;
}

void CZUVIToolbarMenuButton::SetMenuPaletteMode(BOOL bMenuPaletteMode, int nPaletteRows)
{
    m_bMenuPaletteMode = bMenuPaletteMode;
    m_nPaletteRows = nPaletteRows;
}

// --- queries ---

BOOL CZUVIToolbarMenuButton::IsMenuOpen() const
{
    return m_pPopupMenu != nullptr;
}

// Compares ids and, level by level, the children in their order; texts, images and styles play no
// part. A button that is not a menu button can equal only one without children.
BOOL CZUVIToolbarMenuButton::IsEqualTo(const CZUVIToolbarButton& other) const
{
    if (m_nID != other.m_nID)
        return FALSE;
    const auto* pOther = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, const_cast<CZUVIToolbarButton*>(&other));
    if (pOther == nullptr)
        return m_listCommands.IsEmpty();
    if (pOther->m_listCommands.GetCount() != m_listCommands.GetCount())
        return FALSE;
    // The counts are equal at this point, so both positions reach the end together and posOther is
    // not null when it is read.
    POSITION posOther = pOther->m_listCommands.GetHeadPosition();
    for (POSITION pos = m_listCommands.GetHeadPosition(); pos != nullptr;)
    {
        const auto* pChild = static_cast<const CZUVIToolbarButton*>(m_listCommands.GetNext(pos));
        const auto* pOtherChild = static_cast<const CZUVIToolbarButton*>(pOther->m_listCommands.GetNext(posOther));
        if (!pChild->IsEqualTo(*pOtherChild))
            return FALSE;
    }
    return TRUE;
}

// TRUE when each command in the tree is a basic one; separators are ignored and sub-menus are
// asked in turn. A button with a command of its own gives FALSE, as does an empty one that can
// open without a menu.
BOOL CZUVIToolbarMenuButton::HasOnlyListedItems() const
{
    if ((m_listCommands.IsEmpty() && CanOpenWithoutMenu()) || HasRealCommand())
        return FALSE;
    for (POSITION pos = m_listCommands.GetHeadPosition(); pos != nullptr;)
    {
        const auto* pChild = static_cast<const CZUVIToolbarButton*>(m_listCommands.GetNext(pos));
        if (pChild->IsSeparator())
            continue;
        if (pChild->m_nID == toolbar_menu_button::SubMenuId)
        {
            if (!pChild->HasOnlyListedItems())
                return FALSE;
        }
        else if (!CZUVIToolBar::IsBasicCommand(pChild->m_nID))
            return FALSE;
    }
    return TRUE;
}

void CZUVIToolbarMenuButton::RestoreDefaultImage()
{
    CZUVIToolbarButton::RestoreDefaultImage();
    for (POSITION pos = m_listCommands.GetHeadPosition(); pos != nullptr;)
        static_cast<CZUVIToolbarButton*>(m_listCommands.GetNext(pos))->RestoreDefaultImage();
}

BOOL CZUVIToolbarMenuButton::HasCommandIcon() const
{
    return m_listCommands.IsEmpty() && CZUVIToolbarButton::HasCommandIcon();
}

CSize CZUVIToolbarMenuButton::GetCommandIconSize() const
{
    CSize size = CZUVIToolbarButton::GetCommandIconSize();
    // Makes the icon area at least as wide as the button is high: a 16 by 16 icon in a row 22 high
    // gets a width of 22.
    size.cx = std::max(size.cx, LONG(m_rect.Height()));
    return size;
}

CRect CZUVIToolbarMenuButton::GetCommandIconRect() const
{
    const CSize size = GetCommandIconSize();
    // The width has already been raised to the row height, so a missing icon shows up mainly as a
    // height of zero.
    if (size.cx <= 0 || size.cy <= 0)
        return CRect();
    CRect rect = m_rect;
    // The area sits at the right end and keeps the full row height: with a right edge of 200 and a
    // width of 22 it starts at 178.
    rect.left = rect.right - size.cx;
    return rect;
}

// The base class fills the record first and the role, state, help and default action are then
// replaced. An item inside a drop-down list is described as a list item and returns early, so its
// checked and disabled states are not reported.
BOOL CZUVIToolbarMenuButton::FillAccessibleData(CWnd* pParent, CZUVIAccessibilityRecord& data)
{
    CZUVIToolbarButton::FillAccessibleData(pParent, data);
    const BOOL bInList = IsOnPopupMenuBar() && ::IsWindow(m_pWndParent->GetSafeHwnd()) &&
                         m_pWndParent->GetParent()->IsKindOf(RUNTIME_CLASS(CZUVIDropDownList));
    if (bInList)
    {
        data.role = ROLE_SYSTEM_LISTITEM;
        data.state = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED;
        if (CZUVIToolBar::s_pHotButton == this)
            data.state |= STATE_SYSTEM_SELECTED;
        data.help = L"ZUVIToolbarMenuButton(list)";
        data.defaultAction = L"Press";
        return TRUE;
    }
    data.role = ROLE_SYSTEM_MENUITEM;
    data.state = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED;
    if ((m_nStyle & StateChecked) != 0)
        data.state |= STATE_SYSTEM_CHECKED;
    if ((m_nStyle & StateDisabled) != 0)
        data.state |= STATE_SYSTEM_UNAVAILABLE;
    data.help = L"ZUVIToolbarMenuButton";
    data.defaultAction = m_bMenuMode ? L"Execute" : L"Open";
    return TRUE;
}

void CZUVIToolbarMenuButton::OnSetRadio()
{
    m_bIsRadio = TRUE;
    if (m_pWndParent != nullptr && ::IsWindow(m_pWndParent->GetSafeHwnd()))
    {
        // Only the image area is repainted, not the whole button.
        const CRect rectImage = GetImageRect();
        m_pWndParent->InvalidateRect(&rectImage);
    }
}

BOOL CZUVIToolbarMenuButton::IsOnMenuBar() const
{
    return m_pWndParent != nullptr && m_pWndParent->IsKindOf(RUNTIME_CLASS(CZUVIMenuBar));
}

CRect CZUVIToolbarMenuButton::GetImageRect() const
{
    CRect rect = m_rect;
    rect.left += CZUVIVisualManager::GetCurrentManager()->GetMenuImageMargin();
    // The menu that shows the item may keep images of another size than the application's.
    CSize sizeImage = CZUVIToolBar::GetScaledMenuImageSize();
    if (const auto* pPopupBar = DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, m_pWndParent))
    {
        const CSize sizeBar = pPopupBar->GetCurrentMenuImageSize();
        // A bar that reports an empty size keeps the application's image size. With a left edge of
        // 10, a margin of 2 and images 16 wide, the result runs from 12 to 28.
        if (sizeBar.cx > 0 && sizeBar.cy > 0)
            sizeImage = sizeBar;
    }
    rect.right = rect.left + sizeImage.cx;
    return rect;
}

void CZUVIToolbarMenuButton::GetMenuMetrics(int& nImageCenter, int& nGlyphWidth)
{
    // The centre is the scaled inset of 3 plus half the image width: unscaled, with images 16
    // wide, 3 + 8 = 11.
    nImageCenter = ZUVIGlobalUtils.ScaleForDpi(3) + CZUVIToolBar::GetScaledMenuImageSize().cx / 2;
    CSize sizeGlyph;
    CZUVIMenuGlyphSet::GetSize(&sizeGlyph);
    nGlyphWidth = sizeGlyph.cx;
}
