/*
 * Builds an Explorer-like navigation bar: Back, Forward, a history drop-down, further navigation
 * buttons, a spacer and a hosted address window. The setters store ids and widths; the buttons are
 * inserted when CalcMaxButtonHeight next runs, then RepositionButtons places them and collects the
 * rectangles that the frame drawing uses. The button classes ask the bar that holds them for image
 * sizes, mode and drawing. LoadImages depends on the theme, so it runs at creation and again when
 * the visual manager changes. While the history menu is open, the shared m_bHistoryMenuOpen holds
 * back clicks and tool hit tests.
 */
#include "uilib/controls/shell/ZUVIExplorerToolBar.h"

#include "uilib/bars/managers/ZUVIContextMenuManager.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "resources/uilib/uilib_res.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVIExplorerToolBar, CZUVIToolBar)

BEGIN_MESSAGE_MAP(CZUVIExplorerToolBar, CZUVIToolBar)
ON_WM_CREATE()
ON_WM_SHOWWINDOW()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_SETTINGCHANGE()
ON_WM_CONTEXTMENU()
ON_WM_WINDOWPOSCHANGED()
ON_REGISTERED_MESSAGE(RUVO_CHANGEVISUALMANAGER, &CZUVIExplorerToolBar::OnChangeVisualManager)
END_MESSAGE_MAP()

namespace
{
// Rows of the navigation images and glyphs; each row of the navigation images has four states.
enum NavigationRow
{
    RowBack,
    RowForward,
    RowHome,
    RowUp,
    RowRefresh,
    RowStop
};
// The values are columns of the navigation strip, so their order matters: OnDrawButton takes
// RowRefresh (4) highlighted (2) as image 4 * 4 + 2 = 18.
enum NavigationState
{
    StateDisabled,
    StateNormal,
    StateHighlighted,
    StatePressed
};
// State bits tested in a button's m_nStyle.
constexpr UINT kDisabledBit = 0x40000;
constexpr UINT kPressedBit = 0x20000;
constexpr UINT kCheckedBit = 0x10000;
constexpr int kNavigationStates = 4;

CZUVIExplorerToolBar* ExplorerBarOf(const CZUVIToolbarButton& button)
{
    // Gives null for a button that has no parent window yet or sits on another kind of toolbar, so
    // callers must check the result.
    return DYNAMIC_DOWNCAST(CZUVIExplorerToolBar, button.GetParentWnd());
}

int ButtonState(const CZUVIToolbarButton& button, BOOL bHighlighted)
{
    // Disabled wins over everything else, and pressed counts only together with the highlight: a
    // held button that the cursor has left is drawn as normal.
    if (button.m_nStyle & kDisabledBit)
        return StateDisabled;
    if (bHighlighted)
        return (button.m_nStyle & kPressedBit) ? StatePressed : StateHighlighted;
    return StateNormal;
}

// The theme's button states: 1 pressed, 2 highlighted, 0 otherwise.
int ThemeState(int nState)
{
    return nState == StatePressed ? 1 : nState == StateHighlighted ? 2 : 0;
}

BOOL LoadStrip(CZUVIToolBarImages& images, UINT nId, CSize size)
{
    CZUVILocalResource libraryResources;
    // Cleared before the load, so after a failure or an id of 0 the strip is empty instead of
    // holding the last theme's images; OnDrawNavigationFrame checks the count for this.
    images.Clear();
    images.SetImageSize(size);
    if (nId == 0 || !images.Load(nId))
        return FALSE;
    ZUVIGlobalUtils.ScaleToolBarImagesForDpi(images);
    return TRUE;
}
}  // namespace

// --- creation ---

// Commands go to the owner, else the parent, also when that is no frame (a dialog hosting the bar).
CZUVIExplorerToolBar::CZUVIExplorerToolBar()
{
    m_bRouteCommandsViaFrame = FALSE;
}

CString CZUVIExplorerToolBar::GetWindowClass()
{
    return ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIExplorerToolBar");
}

BOOL CZUVIExplorerToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    // The rectangle is a placeholder: CreateEx ignores it and creates the window empty, leaving
    // the size to the layout.
    return CreateEx(pParentWnd, 0, dwStyle, CRect(1, 1, 1, 1), nID);
}

// Only a library frame can lay the bar out; other hosts get the window but are told so.
BOOL CZUVIExplorerToolBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, CRect, UINT nID)
{
    SetControlBarStyle(GetControlBarStyle() | 0x8);
    // The low 16 bits of the style carry the bar's alignment, not window style bits, and are
    // masked out of the style that CWnd::CreateEx gets below.
    SetCurrentAlignment(dwStyle & 0xFFFF);
    dwStyle = (dwStyle & 0xFFBFFFFF) | WS_CLIPSIBLINGS;
    if (!CWnd::CreateEx(0, GetWindowClass(), nullptr, dwStyle & ~0xFFFFu, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;
    if (auto* pFrame = DYNAMIC_DOWNCAST(CZUVIFrameWnd, pParentWnd))
    {
        pFrame->AddControlBar(this);
        // Kept for ApplyGlass, which does not extend the glass when the frame has a ribbon.
        m_bFrameHasRibbon = pFrame->GetRibbonBar() != nullptr;
        return TRUE;
    }
    if (auto* pFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pParentWnd))
    {
        pFrame->AddControlBar(this);
        m_bFrameHasRibbon = pFrame->GetRibbonBar() != nullptr;
        return TRUE;
    }
    return FALSE;
}

int CZUVIExplorerToolBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIToolBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    LoadImages();
    return 0;
}

LRESULT CZUVIExplorerToolBar::OnChangeVisualManager(WPARAM, LPARAM)
{
    LoadImages();
    return 0;
}

// --- configuration ---

void CZUVIExplorerToolBar::SetNavigationButtons(UINT nBackID, UINT nForwardID, UINT nHistoryID, UINT nHistoryItemID,
                                                int nSpacerWidth, UINT nUpID, BOOL bCompact, UINT nHomeID,
                                                UINT nRefreshID, UINT nStopID)
{
    // The old buttons must go as well, because InsertNavigationButtons adds nothing while it finds
    // the Back id in the bar. The loop below removes from the front and stops at the first button
    // that is not a navigation button, so the application's own buttons stay.
    m_nBackID = nBackID;
    m_nForwardID = nForwardID;
    m_nHistoryID = nHistoryID;
    m_nHistoryItemID = nHistoryItemID;
    m_nSpacerWidth = nSpacerWidth;
    m_nUpID = nUpID;
    m_bCompact = bCompact;
    m_nHomeID = nHomeID;
    m_nRefreshID = nRefreshID;
    m_nStopID = nStopID;
    // The next layout inserts them afresh.
    while (GetButtonCount() > 0 && GetButton(0)->IsExplorerNavigation())
        RemoveButton(0);
}

void CZUVIExplorerToolBar::SetAddressCtrl(UINT nID, CWnd* pWnd, BOOL bStretch, int nMinWidth)
{
    m_nAddressMinWidth = nMinWidth;
    if (pWnd != nullptr)
    {
        // Only the handle is kept, so the caller's window must outlive its use here. With bStretch
        // the address button also receives the spare width in PlaceStretched.
        m_nAddressID = nID;
        m_hwndAddress = pWnd->GetSafeHwnd();
        m_nStretchID = bStretch ? nID : 0;
        return;
    }
    // A null window takes the address out. The button is looked up by the old id, so the ids are
    // cleared afterwards; the window is hidden, not destroyed.
    const int nIndex = m_nAddressID != 0 ? FindCommandIndex(m_nAddressID) : -1;
    if (nIndex >= 0)
        RemoveButton(nIndex);
    if (m_hwndAddress != nullptr)
        ::ShowWindow(m_hwndAddress, SW_HIDE);
    m_hwndAddress = nullptr;
    m_nAddressID = 0;
    m_nStretchID = 0;
}

// The explorer bar's images stay its own: they never join the application's image sets.
BOOL CZUVIExplorerToolBar::LoadBitmap(UINT uiResID, UINT uiColdResID, UINT uiMenuResID, UINT uiDisabledResID,
                                      UINT uiExtraResID, UINT uiMenuDisabledResID)
{
    CZUVIToolBarParams params;
    params.m_uiResID = uiResID;
    params.m_uiColdResID = uiColdResID;
    params.m_uiMenuResID = uiMenuResID;
    params.m_uiDisabledResID = uiDisabledResID;
    params.m_uiLargeResID = uiExtraResID;
    // Without disabled menu images of their own, menus use the toolbar's disabled ones.
    params.m_uiMenuDisabledResID = uiMenuDisabledResID != 0 ? uiMenuDisabledResID : uiDisabledResID;
    return LoadImagesFromParams(params, TRUE);
}

BOOL CZUVIExplorerToolBar::LoadToolBar(UINT uiResID, UINT uiColdResID, UINT uiMenuResID, UINT uiHotResID,
                                       UINT uiDisabledResID, UINT uiExtraResID, UINT uiMenuDisabledResID)
{
    CZUVIToolBarParams params;
    params.m_uiColdResID = uiColdResID;
    // The hot images serve as the main set, and the cold ones stand in when there is no hot id.
    params.m_uiResID = uiHotResID != 0 ? uiHotResID : uiColdResID;
    params.m_uiMenuResID = uiMenuResID;
    params.m_uiDisabledResID = uiDisabledResID;
    params.m_uiLargeResID = uiExtraResID;
    params.m_uiMenuDisabledResID = uiMenuDisabledResID != 0 ? uiMenuDisabledResID : uiDisabledResID;
    return LoadToolBarFromParams(uiResID, params, TRUE);
}

COLORREF CZUVIExplorerToolBar::GlyphColor() const
{
    // A transparent colour set on the bar takes the place of the theme's text colour; kNoColor
    // means that none is set.
    const COLORREF clr = GetTransparentColor();
    return clr != kNoColor ? clr : ZUVIGlobalData.barTextColor;
}

void CZUVIExplorerToolBar::LoadImages()
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    // Large images need both the setting shared by the toolbars and this bar's own permission.
    const BOOL bLarge = CZUVIToolBar::IsLargeIcons() && IsLargeIconsAllowed();
    LoadStrip(m_imagesNavigation, pTheme->GetNavigationButtonsImageId(bLarge), bLarge ? CSize(32, 32) : CSize(25, 25));
    LoadStrip(m_imagesFrame, pTheme->GetNavigationFrameImageId(bLarge), bLarge ? CSize(87, 36) : CSize(76, 29));
    pTheme->OnLoadNavigationImages(m_imagesNavigation, m_imagesFrame);

    const CSize sizeGlyph = bLarge ? CSize(24, 24) : CSize(16, 16);
    const COLORREF clrText = GlyphColor();
    const BOOL bDarkText = CZUVIDrawManager::IsDarkColor(clrText);
    // One glyph strip is loaded three times and its black recoloured: in the text colour, in
    // white, and in a grey for disabled buttons that is lighter (0xAA instead of 0x7F) when the
    // text is not dark. COLORREF(-1) leaves the black as it is.
    const struct
    {
        CZUVIToolBarImages* pImages;
        COLORREF clrBlack;
    } sets[] = {{&m_glyphsText, bDarkText ? clrText : COLORREF(-1)},
                {&m_glyphsWhite, RGB(255, 255, 255)},
                {&m_glyphsDisabled, bDarkText ? RGB(0x7F, 0x7F, 0x7F) : RGB(0xAA, 0xAA, 0xAA)}};
    for (const auto& set : sets)
    {
        CZUVILocalResource libraryResources;
        set.pImages->Clear();
        set.pImages->SetImageSize(sizeGlyph);
        if (!set.pImages->Load(IDB_ZUVI_NAVIGATION_GLYPHS))
            continue;
        // Recoloured before the scaling, while the glyph pixels are still exactly the black that
        // MapColor looks for.
        if (set.clrBlack != COLORREF(-1))
            set.pImages->MapColor(RGB(0, 0, 0), set.clrBlack);
        ZUVIGlobalUtils.ScaleToolBarImagesForDpi(*set.pImages);
    }
}

// --- layout ---

int CZUVIExplorerToolBar::CalcMaxButtonHeight()
{
    // The buttons are inserted here, in the middle of a layout pass that did not count them, so
    // the frame is asked to start over. The nested pass finds them in place and inserts nothing,
    // which ends the recursion.
    if (InsertNavigationButtons())
        if (CFrameWnd* pFrame = GetParentFrame())
            pFrame->RecalcLayout();
    return CZUVIToolBar::CalcMaxButtonHeight();
}

BOOL CZUVIExplorerToolBar::InsertNavigationButtons()
{
    BOOL bInserted = FALSE;
    int nPos = 0;
    // nPos moves on only after a successful insert, so the buttons stand side by side in the order
    // of the calls, even if one is refused.
    const auto insert = [&](const CZUVIToolbarButton& button)
    {
        if (InsertButtonCopy(button, nPos) >= 0)
        {
            ++nPos;
            bInserted = TRUE;
        }
    };
    // The Back button stands for the whole group: with no Back id no navigation buttons appear,
    // and once Back is found the group is taken as present.
    if (m_nBackID != 0 && FindCommandIndex(m_nBackID) < 0)
    {
        insert(CZUVIExplorerNavigationButton(m_nBackID));
        if (m_nForwardID != 0)
            insert(CZUVIExplorerNavigationButton(m_nForwardID));
        // The drop-down needs a Forward button beside it; without one, OnContextMenu offers the
        // history on a right click.
        if (m_nForwardID != 0 && m_nHistoryID != 0)
            insert(CZUVIExplorerNavigationHistoryButton(m_nHistoryID));
        for (UINT nID : {m_nUpID, m_nRefreshID})
            if (nID != 0)
                insert(CZUVIExplorerNavigationButton(nID));
        // Home may already be in the bar as a button of the application's, and is then not added
        // twice.
        if (m_nHomeID != 0 && FindCommandIndex(m_nHomeID) < 0)
            insert(CZUVIExplorerNavigationButton(m_nHomeID));
        // Id 0 marks the spacer: it has a width but is neither drawn nor counted in the navigation
        // rectangle.
        CZUVIExplorerNavigationButton spacer(0);
        spacer.m_nSpacerWidth = ZUVIGlobalUtils.ScaleForDpi(m_nSpacerWidth);
        insert(spacer);
    }
    if (m_nAddressID != 0 && m_hwndAddress != nullptr && FindCommandIndex(m_nAddressID) < 0)
    {
        ::ShowWindow(m_hwndAddress, SW_SHOWNOACTIVATE);
        insert(CZUVIExplorerAddressButton(m_nAddressID, m_hwndAddress, m_nAddressMinWidth));
    }
    return bInserted;
}

CSize CZUVIExplorerToolBar::CalcBarLayout(int nLength, DWORD dwMode)
{
    CSize size = CZUVIToolBar::CalcBarLayout(nLength, dwMode);
    // The frame image is taller than the buttons on it and needs a pixel of room above and below:
    // an image 29 high makes the bar at least 31 high.
    if (m_nBackID != 0 && !m_bCompact)
        size.cy = std::max(size.cy, LONG(m_imagesFrame.GetImageSize().cy + 2));
    return size;
}

void CZUVIExplorerToolBar::RepositionButtons()
{
    // Emptied first, so that a bar without buttons keeps no old rectangles; OnAfterFillBackground
    // draws nothing for an empty frame.
    m_rectFrame.SetRectEmpty();
    m_rectNavigation.SetRectEmpty();
    m_rectHistory.SetRectEmpty();
    if (GetButtonCount() == 0 || GetSafeHwnd() == nullptr)
        return;
    CClientDC dc(this);
    // CalcSize measures with this device context, so the font goes in before the layout and the
    // old one comes back before the context is released.
    CFont* pOldFont = dc.SelectObject(&ZUVIGlobalData.regularFont);
    if (m_nStretchID != 0)
        PlaceStretched(&dc);
    else
    {
        CZUVIToolBar::RepositionButtons();
        CRect client;
        GetClientRect(client);
        for (POSITION pos = GetAllButtons().GetHeadPosition(); pos != nullptr;)
        {
            auto* pButton = static_cast<CZUVIToolbarButton*>(GetAllButtons().GetNext(pos));
            CRect rect = pButton->Rect();
            // A button as tall as the client area or taller stays where the base class put it;
            // centring would push its top out of view.
            if (pButton == GetChevronButton() || !pButton->IsVisible() || rect.Height() >= client.Height())
                continue;
            // Centres the button in the height: with a client height of 40 and a button height of
            // 24 its top lands 8 pixels below the client top.
            rect.OffsetRect(0, client.top + (client.Height() - rect.Height()) / 2 - rect.top);
            pButton->SetRect(rect);
        }
    }
    dc.SelectObject(pOldFont);
    // Reads the rectangles of the placed buttons, so it must follow both ways of placing them.
    CollectNavigationRects();
    SetChevronHidden(TRUE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// The stretch button takes whatever width the others leave.
void CZUVIExplorerToolBar::PlaceStretched(CDC* pDC)
{
    CRect client;
    GetClientRect(client);
    const CSize sizeDefault(GetColumnWidth(), GetRowHeight());
    // The first pass adds up the widths the buttons ask for; the second places them. Both stop at
    // the chevron.
    int nSum = 0;
    for (POSITION pos = GetAllButtons().GetHeadPosition(); pos != nullptr;)
    {
        auto* pButton = static_cast<CZUVIToolbarButton*>(GetAllButtons().GetNext(pos));
        if (pButton == GetChevronButton())
            break;
        if (pButton->IsVisible())
            nSum += pButton->CalcSize(pDC, sizeDefault, TRUE).cx;
    }
    // In a client 600 wide, buttons that ask for 360 leave 240, so an address button with a
    // minimum of 150 becomes 390 wide. If there is too little room the extra is 0 and the buttons
    // keep their own widths.
    const int nExtra = std::max(0, client.Width() - nSum);
    int x = client.left;
    for (POSITION pos = GetAllButtons().GetHeadPosition(); pos != nullptr;)
    {
        auto* pButton = static_cast<CZUVIToolbarButton*>(GetAllButtons().GetNext(pos));
        if (pButton == GetChevronButton())
            break;
        if (!pButton->IsVisible())
        {
            // An empty rectangle keeps a hidden button from holding on to its former place; an
            // address button then leaves its window alone in OnMove.
            pButton->SetRect(CRect());
            continue;
        }
        const CSize size = pButton->CalcSize(pDC, sizeDefault, TRUE);
        const int nWidth = size.cx + (pButton->m_nID == m_nStretchID ? nExtra : 0);
        const int nTop = client.top + std::max(0, (client.Height() - int(size.cy)) / 2);
        pButton->SetRect(CRect(x, nTop, x + nWidth, nTop + size.cy));
        x += nWidth;
    }
}

void CZUVIExplorerToolBar::CollectNavigationRects()
{
    // Grows from the empty rectangle set in RepositionButtons, since UnionRect ignores an empty
    // operand. The spacer, with id 0, is left out.
    for (int i = 0; i < GetButtonCount(); ++i)
    {
        CZUVIToolbarButton* pButton = GetButton(i);
        if (pButton->IsVisible() && pButton->m_nID != 0 && pButton->IsExplorerNavigation())
            m_rectNavigation.UnionRect(m_rectNavigation, pButton->Rect());
    }
    if (m_nBackID == 0)
        return;
    const auto rectOf = [this](UINT nID)
    {
        const int nIndex = nID != 0 ? FindCommandIndex(nID) : -1;
        return nIndex >= 0 ? GetButton(nIndex)->Rect() : CRect();
    };
    // The frame runs from the left edge of Back to 2 pixels past the right edge of Forward.
    m_rectFrame = rectOf(m_nBackID);
    if (m_nForwardID != 0)
        m_rectFrame.right = rectOf(m_nForwardID).right + 2;
    if (m_nHistoryID != 0)
        m_rectHistory = rectOf(m_nHistoryID);
    RebuildTooltips(TRUE);
}

void CZUVIExplorerToolBar::AdjustLayout()
{
    // Without a parent frame there is no frame layout to size the bar, so it works out its own
    // layout before the base class adjusts the buttons.
    if (GetSafeHwnd() != nullptr && (GetParentFrame() == nullptr || GetParentFrame()->GetSafeHwnd() == nullptr))
        CalcFixedLayout(FALSE, TRUE);
    CZUVIToolBar::AdjustLayout();
    // Comes after the layout because the glass margin is the bar's window height.
    ApplyGlass();
}

void CZUVIExplorerToolBar::ApplyGlass()
{
    const BOOL bWasOnGlass = m_bOnGlass;
    // Starts from FALSE and turns TRUE again only if every condition below holds and the call
    // succeeds, so losing one of them takes the bar off the glass.
    m_bOnGlass = FALSE;
    CWnd* pParent = GetParent();
    if (GetSafeHwnd() != nullptr && pParent != nullptr && ZUVIGlobalData.DwmIsCompositionEnabled() && m_bGlassAllowed &&
        !m_bHidden && !m_bFrameHasRibbon)
    {
        CRect rectWindow;
        GetWindowRect(rectWindow);
        const BOOL bGlassTop = CZUVIVisualManager::GetCurrentManager()->IsDwmCompositionUsed() &&
                               !ZUVIGlobalData.IsAccentColorOnTitleBars();
        // The call is made with a top margin of 0 too, which takes back an earlier extension when
        // the theme does not use composition or the title bars carry the accent colour.
        MARGINS margins{0, 0, bGlassTop ? rectWindow.Height() : 0, 0};
        if (ZUVIExtendFrameIntoClientArea(pParent->GetSafeHwnd(), &margins))
            m_bOnGlass = margins.cyTopHeight > 0;
    }
    // Sent on a change only, so repeated layouts do not announce the same state again.
    if (m_bOnGlass != bWasOnGlass)
        SendMessage(RUVO_ONSETCONTROLAERO, WPARAM(m_bOnGlass), 0);
}

void CZUVIExplorerToolBar::DoAdjustLayout()
{
    if (!m_bGlassAllowed)
        return;
    AdjustLayout();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CZUVIExplorerToolBar::ShowBar(BOOL bShow, BOOL bDelay, BOOL bActivate)
{
    CZUVIToolBar::ShowBar(bShow, bDelay, bActivate);
    // The address window need not be a child of the bar, so hiding the bar would not hide it by
    // itself.
    if (m_hwndAddress != nullptr)
        ::ShowWindow(m_hwndAddress, bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
}

// --- messages ---

void CZUVIExplorerToolBar::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CZUVIToolBar::OnShowWindow(bShow, nStatus);
    // ApplyGlass reads this flag, so a layout made while the bar is hidden does not bring the
    // glass back.
    m_bHidden = !bShow;
    if (!bShow && m_bOnGlass && GetParent() != nullptr)
    {
        // Zero margins take the glass off the parent, which would otherwise keep the strip where
        // the bar was.
        const MARGINS none{};
        ZUVIExtendFrameIntoClientArea(GetParent()->GetSafeHwnd(), &none);
    }
}

void CZUVIExplorerToolBar::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CZUVIToolBar::OnWindowPosChanged(lpwndpos);
    // A change in the z-order could leave the bar above the address window, so the window is
    // raised again, without being moved, resized or activated.
    if ((lpwndpos->flags & SWP_NOZORDER) == 0 && m_hwndAddress != nullptr)
        ::SetWindowPos(m_hwndAddress, HWND_TOP, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
}

void CZUVIExplorerToolBar::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CZUVIToolBar::OnSettingChange(uFlags, lpszSection);
    AdjustLayout();
}

// Makes the empty part of the bar act as the title bar, on glass or when the theme asks for it:
// the parent receives the click as one on its caption. Dialogs and clicks on a button are left
// out. TRUE means that the click is used up and the caller must not pass it to the base class.
BOOL CZUVIExplorerToolBar::PassClickToCaption(UINT nHitMessage, CPoint point)
{
    CWnd* pParent = GetParent();
    if (!m_bOnGlass && !CZUVIVisualManager::GetCurrentManager()->IsBarEmptyAreaCaption())
        return FALSE;
    if (pParent == nullptr || pParent->IsKindOf(RUNTIME_CLASS(CDialog)) || HitTestButton(point) >= 0)
        return FALSE;
    // Non-client mouse messages carry screen coordinates.
    ClientToScreen(&point);
    pParent->SendMessage(nHitMessage, HTCAPTION, MAKELPARAM(point.x, point.y));
    return TRUE;
}

void CZUVIExplorerToolBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The menu flag is tested first, so a press during the history menu reaches neither a button
    // nor the caption.
    if (m_bHistoryMenuOpen || PassClickToCaption(WM_NCLBUTTONDOWN, point))
        return;
    CZUVIToolBar::OnLButtonDown(nFlags, point);
}

void CZUVIExplorerToolBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (m_bHistoryMenuOpen || PassClickToCaption(WM_NCLBUTTONDBLCLK, point))
        return;
    CZUVIToolBar::OnLButtonDblClk(nFlags, point);
}

INT_PTR CZUVIExplorerToolBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    return m_bHistoryMenuOpen ? -1 : CZUVIToolBar::OnToolHitTest(point, pTI);
}

// Right-clicking Back or Forward opens the history when the bar has no drop-down for it.
void CZUVIExplorerToolBar::OnContextMenu(CWnd*, CPoint point)
{
    if (m_nHistoryItemID == 0 || (m_nHistoryID != 0 && m_nForwardID != 0))
        return;
    // The message gives a screen position, which ShowHistoryMenu needs as it is; the hit test
    // works on a client copy.
    CPoint ptClient = point;
    ScreenToClient(&ptClient);
    const int nIndex = HitTestButton(ptClient);
    CZUVIToolbarButton* pButton = nIndex >= 0 ? GetButton(nIndex) : nullptr;
    if (pButton == nullptr || !pButton->IsKindOf(RUNTIME_CLASS(CZUVIExplorerNavigationButton)) ||
        (pButton->m_nStyle & kDisabledBit) != 0)
        return;
    if (pButton->m_nID != m_nBackID && pButton->m_nID != m_nForwardID)
        return;
    // 1 marks a menu opened from Back and 2 one opened from Forward; the history button's OnClick
    // sets 0.
    m_nHistorySource = pButton->m_nID == m_nBackID ? 1 : (m_nForwardID != 0 ? 2 : 0);
    {
        // The braces limit the flag to the time the menu is shown, so it is back before the button
        // is invalidated below.
        const CZUVIScopedValue menuOpen(m_bHistoryMenuOpen, TRUE);
        ShowHistoryMenu(this, point.x, point.y);
    }
    InvalidateRect(pButton->Rect());
}

BOOL CZUVIExplorerToolBar::ShowHistoryMenu(CWnd* pOwner, int x, int y)
{
    if (m_nHistoryItemID == 0)
        return FALSE;
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, m_nHistoryItemID, L"<HISTORY ITEM>");
    UINT nCommand = 0;
    // Both ways of tracking return the chosen command instead of sending it, the system's because
    // of TPM_RETURNCMD, so the code below can post it once for either.
    if (g_pContextMenuManager != nullptr)
        nCommand = g_pContextMenuManager->TrackPopupMenu(menu.GetSafeHmenu(), x, y, pOwner);
    else
        nCommand = UINT(::TrackPopupMenu(menu.GetSafeHmenu(), TPM_RETURNCMD | TPM_NONOTIFY, x, y, 0,
                                         pOwner->GetSafeHwnd(), nullptr));
    menu.DestroyMenu();
    // 0 means that nothing was chosen. The command is posted, not sent, so it runs after the menu
    // and the open flag have been dealt with.
    if (nCommand != 0)
        if (CWnd* pTarget = GetOwner() != nullptr ? GetOwner() : GetParent())
            pTarget->PostMessage(WM_COMMAND, nCommand, 0);
    return TRUE;
}

// --- drawing ---

void CZUVIExplorerToolBar::OnAfterFillBackground(CDC* pDC)
{
    if (m_rectFrame.IsRectEmpty())
        return;
    // The large form stands on the frame image. The compact form has none and needs a glow on
    // glass, so that its glyphs stand out.
    if (!m_bCompact)
        OnDrawNavigationFrame(pDC);
    else if (m_bOnGlass)
        CZUVIVisualManager::GetCurrentManager()->OnDrawTextGlow(pDC, m_rectNavigation);
}

void CZUVIExplorerToolBar::OnDrawNavigationFrame(CDC* pDC)
{
    // Without the frame in high contrast, the history button's OnDraw paints the arrow itself.
    if (ZUVIGlobalData.IsHighContrastMode() || m_imagesFrame.GetCount() == 0)
        return;
    // Image 0 is for a missing or disabled history button, 1 for its normal state, 2 for
    // highlighted and 3 for an open menu.
    int nImage = 0;
    const int nHistory = m_nHistoryID != 0 ? FindCommandIndex(m_nHistoryID) : -1;
    // Index 2 is the history button's place, since InsertNavigationButtons puts Back, Forward and
    // history first.
    if (nHistory >= 0 && (GetButton(nHistory)->m_nStyle & kDisabledBit) == 0)
        nImage = m_bHistoryMenuOpen ? 3 : GetHighlightedButtonIndex() == 2 ? 2 : 1;
    const CSize size = m_imagesFrame.GetImageSize();
    // The image is aligned to the right edge of the history button: with that edge at 78 and an
    // image 76 wide it covers 2 to 78. Its height is centred on the Back button.
    const int nRight = nHistory >= 0 ? m_rectHistory.right : m_rectFrame.right;
    const int nTop = m_rectFrame.CenterPoint().y - size.cy / 2;
    m_imagesFrame.Draw(pDC, CRect(nRight - size.cx, nTop, nRight, nTop + size.cy), nImage);
}

int CZUVIExplorerToolBar::NavigationRow(const CZUVIExplorerToolBar& bar, UINT nID)
{
    if (nID == bar.m_nBackID)
        return RowBack;
    if (nID == bar.m_nForwardID)
        return RowForward;
    if (nID == bar.m_nHomeID)
        return RowHome;
    if (nID == bar.m_nUpID)
        return RowUp;
    if (nID == bar.m_nRefreshID)
        return RowRefresh;
    // An id that matches none of the others falls through to here. The spacer's id 0, which could
    // match an id that is not set, does not come this far, as the button's OnDraw skips it.
    return RowStop;
}

void CZUVIExplorerToolBar::DrawCompactGlyph(CDC* pDC, int nRow, int nState, CRect rect)
{
    CZUVIToolBarImages* pGlyphs = &m_glyphsDisabled;
    if (nState != StateDisabled)
    {
        COLORREF clrText =
            CZUVIVisualManager::GetCurrentManager()->GetToolbarButtonTextColor(nullptr, ThemeState(nState));
        // The bar's transparent colour replaces the theme's in the normal state only; highlighted
        // and pressed glyphs follow the theme.
        if (nState == StateNormal && GetTransparentColor() != kNoColor)
            clrText = GetTransparentColor();
        // Light text takes the white glyphs, but on glass the text glyphs are used whatever the
        // colour.
        pGlyphs = !CZUVIDrawManager::IsLightColor(clrText) || m_bOnGlass ? &m_glyphsText : &m_glyphsWhite;
    }
    pGlyphs->Draw(pDC, rect, nRow, 1, 1);
}

void CZUVIExplorerToolBar::OnDrawButton(CDC* pDC, CZUVIToolbarButton* pButton, BOOL bForward, CRect rect,
                                        BOOL bHighlighted)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const int nState = ButtonState(*pButton, bHighlighted);
    // The caller has already compared the id with the Forward id, so the flag settles the row
    // without a lookup.
    const int nRow = bForward ? RowForward : NavigationRow(*this, pButton->m_nID);
    if (m_bCompact)
    {
        // Background, glyph, border: each step paints over the one before.
        pButton->FillAndFrame(pDC, rect, bHighlighted, FALSE);
        DrawCompactGlyph(pDC, nRow, nState, rect);
        pTheme->OnDrawButtonBorder(pDC, pButton, rect, ThemeState(nState));
        return;
    }
    const int nImage = nRow * kNavigationStates + nState;
    // Forward, and Back below, return before FillAndFrame: in the large form the frame image is
    // their background, and a fill would cover it.
    if (nRow == RowForward)
    {
        m_imagesNavigation.Draw(pDC, rect, nImage, 2, 1);
        return;
    }
    CRect rectImage = rect;
    rectImage.left += 2;
    if (nRow == RowBack)
    {
        m_imagesNavigation.Draw(pDC, rectImage, nImage, 1, 1);
        return;
    }
    pButton->FillAndFrame(pDC, rect, bHighlighted, FALSE);
    m_imagesNavigation.Draw(pDC, nRow == RowHome ? rect : rectImage, nImage, 1, 1);
    pTheme->OnDrawButtonBorder(pDC, pButton, rect, ThemeState(nState));
}

// --- navigation button ---

IMPLEMENT_DYNCREATE(CZUVIExplorerNavigationButton, CZUVIToolbarButton)

CZUVIExplorerToolBar* CZUVIExplorerNavigationButton::GetExplorerBar() const
{
    return ExplorerBarOf(*this);
}

void CZUVIExplorerNavigationButton::CopyFrom(const CZUVIToolbarButton& src)
{
    CZUVIToolbarButton::CopyFrom(src);
    // InsertNavigationButtons hands over temporary buttons and the bar keeps copies, so the
    // spacer's width would be lost if it were not copied here.
    if (const auto* pSource = dynamic_cast<const CZUVIExplorerNavigationButton*>(&src))
        m_nSpacerWidth = pSource->m_nSpacerWidth;
}

void CZUVIExplorerNavigationButton::OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages*, BOOL, BOOL,
                                           BOOL bHighlight, BOOL, BOOL)
{
    CZUVIExplorerToolBar* pBar = GetExplorerBar();
    if (m_nID != 0 && pBar != nullptr)
        pBar->OnDrawButton(pDC, this, m_nID == pBar->GetForwardID(), rect, bHighlight);
}

BOOL CZUVIExplorerNavigationButton::IsExplorerCompact() const
{
    const CZUVIExplorerToolBar* pBar = GetExplorerBar();
    return pBar != nullptr && pBar->IsCompact();
}

SIZE CZUVIExplorerNavigationButton::CalcSize(CDC*, const CSize& sizeDefault, BOOL)
{
    // The spacer's height is small so that it does not decide the height of the row.
    if (m_nID == 0)
        return CSize(m_nSpacerWidth, 4);
    CZUVIExplorerToolBar* pBar = GetExplorerBar();
    if (pBar == nullptr)
        return CSize(0, 0);
    if (pBar->IsCompact())
    {
        const CSize sizeGlyph = pBar->m_glyphsText.GetImageSize();
        const int nPadding = ZUVIGlobalUtils.ScaleForDpi(10);
        // A 16-pixel glyph with a padding of 10 asks for 28 by 26; the bar's default size wins
        // where it is larger.
        return CSize(std::max(int(sizeDefault.cx), int(sizeGlyph.cx) + nPadding + 2),
                     std::max(int(sizeDefault.cy), int(sizeGlyph.cy) + nPadding));
    }
    const CSize sizeImage = pBar->GetNavigationImages().GetImageSize();
    // Back is one pixel narrower than the others: a 25-pixel image gives 27 for Back and 28 for
    // the rest.
    return CSize(sizeImage.cx + 2 + (m_nID == pBar->GetBackID() ? 0 : 1), sizeImage.cy);
}

// --- history button ---

IMPLEMENT_DYNCREATE(CZUVIExplorerNavigationHistoryButton, CZUVIToolbarMenuButton)

CZUVIExplorerToolBar* CZUVIExplorerNavigationHistoryButton::GetExplorerBar() const
{
    return ExplorerBarOf(*this);
}

SIZE CZUVIExplorerNavigationHistoryButton::CalcSize(CDC*, const CSize& sizeDefault, BOOL)
{
    CZUVIExplorerToolBar* pBar = GetExplorerBar();
    if (pBar == nullptr || m_nID == 0)
        return CSize(0, 0);
    const int nCheck = ::GetSystemMetrics(SM_CYMENUCHECK);
    if (pBar->IsCompact())
        return CSize(nCheck + 4, std::max(nCheck, int(sizeDefault.cy)));
    const CSize sizeFrame = pBar->GetFrameImages().GetImageSize();
    const CSize sizeNavigation = pBar->GetNavigationImages().GetImageSize();
    // Takes the part of the frame image that the two round buttons leave: 76 - 2 * 25 - 3 = 23.
    // With Back at 27 and Forward at 28 the three make 78, which is 2 more than the frame and
    // matches the 2 pixels by which OnDrawButton moves the Back image in.
    return CSize(sizeFrame.cx - 2 * sizeNavigation.cx - 3, sizeNavigation.cy + 2);
}

// In the large form the frame image shows the arrow.
void CZUVIExplorerNavigationHistoryButton::OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages*, BOOL, BOOL,
                                                  BOOL bHighlight, BOOL, BOOL)
{
    CZUVIExplorerToolBar* pBar = GetExplorerBar();
    const BOOL bHighContrast = ZUVIGlobalData.IsHighContrastMode();
    // High contrast draws the arrow in the large form too, because OnDrawNavigationFrame leaves
    // the frame out then.
    if (pBar == nullptr || (!pBar->IsCompact() && !bHighContrast))
        return;
    // An open menu counts as a highlight, so the button stays lit when the cursor moves off into
    // the menu.
    const BOOL bOpen = bHighlight || pBar->IsHistoryMenuOpen();
    const int nState = !bOpen ? 0 : (m_nStyle & (kPressedBit | kCheckedBit)) ? 1 : 2;
    FillAndFrame(pDC, rect, bOpen, FALSE);
    const COLORREF clrText = CZUVIVisualManager::GetCurrentManager()->GetToolbarButtonTextColor(this, nState);
    const BOOL bDisabled = (m_nStyle & kDisabledBit) != 0;
    const int nVariant = bDisabled ? CZUVIMenuGlyphSet::Gray : CZUVIMenuGlyphSet::GetVariantForColor(clrText, FALSE);
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDownLarge, rect, nVariant);
    CZUVIVisualManager::GetCurrentManager()->OnDrawButtonBorder(pDC, this, rect, nState);
}

BOOL CZUVIExplorerNavigationHistoryButton::OnClick(CWnd*, BOOL)
{
    CZUVIExplorerToolBar* pBar = GetExplorerBar();
    if (pBar == nullptr)
        return FALSE;
    // Set before the menu opens, so it replaces a 1 or 2 left by an earlier right click.
    pBar->m_nHistorySource = 0;
    {
        const CZUVIScopedValue menuOpen(pBar->m_bHistoryMenuOpen, TRUE);
        // Opens the menu at the button's lower left corner, overlapping its last row of pixels.
        CPoint point(m_rect.left, m_rect.bottom - 1);
        pBar->ClientToScreen(&point);
        pBar->ShowHistoryMenu(pBar, point.x, point.y);
    }
    pBar->InvalidateRect(GetInvalidateRect());
    return TRUE;
}

BOOL CZUVIExplorerNavigationHistoryButton::IsMenuOpen() const
{
    CZUVIExplorerToolBar* pBar = GetExplorerBar();
    return pBar != nullptr && pBar->IsHistoryMenuOpen();
}

CRect CZUVIExplorerNavigationHistoryButton::GetInvalidateRect() const
{
    CRect rect = m_rect;
    rect.left -= 4;
    return rect;
}

// --- address button ---

IMPLEMENT_DYNCREATE(CZUVIExplorerAddressButton, CZUVIToolbarButton)

void CZUVIExplorerAddressButton::CopyFrom(const CZUVIToolbarButton& src)
{
    CZUVIToolbarButton::CopyFrom(src);
    if (const auto* pSource = dynamic_cast<const CZUVIExplorerAddressButton*>(&src))
    {
        // Both buttons then refer to the same window; the copy takes over the handle and creates
        // nothing.
        m_hwnd = pSource->m_hwnd;
        m_nMinWidth = pSource->m_nMinWidth;
    }
}

SIZE CZUVIExplorerAddressButton::CalcSize(CDC*, const CSize& sizeDefault, BOOL)
{
    // Measuring also shows or hides the window, so the layout pass keeps it in step with the
    // button's visibility. A hidden button takes no width.
    if (!IsVisible())
    {
        if (m_hwnd != nullptr)
            ::ShowWindow(m_hwnd, SW_HIDE);
        return CSize(0, 0);
    }
    if (m_hwnd != nullptr)
        ::ShowWindow(m_hwnd, SW_SHOWNOACTIVATE);
    // This is the least width; PlaceStretched adds the spare width if the button is the stretched
    // one.
    return CSize(m_nMinWidth, sizeDefault.cy);
}

void CZUVIExplorerAddressButton::OnMove()
{
    CWnd* pBar = GetParentWnd();
    // An empty rectangle means that the button is not placed yet or is hidden, and the window
    // stays where it is.
    if (m_hwnd == nullptr || m_rect.IsRectEmpty() || pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return;
    // Leaves a pixel free on either side and two at the top. The rectangle goes from bar to screen
    // and from there to the window's own parent, which may be another window than the bar.
    CRect rect(m_rect.left + 1, m_rect.top + 2, m_rect.right - 1, m_rect.bottom);
    pBar->ClientToScreen(rect);
    HWND hwndParent = ::GetParent(m_hwnd);
    ::MapWindowPoints(nullptr, hwndParent, reinterpret_cast<POINT*>(&rect), 2);
    ::SetWindowPos(m_hwnd, nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void CZUVIExplorerAddressButton::OnResize(int iSize)
{
    m_rect.right = m_rect.left + iSize;
    OnMove();
}

void CZUVIExplorerAddressButton::OnShow(BOOL bShow)
{
    if (m_hwnd == nullptr)
        return;
    ::ShowWindow(m_hwnd, bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
    // The window is put in place again on showing, from the button's current rectangle.
    if (bShow)
        OnMove();
}

void CZUVIExplorerAddressButton::SetStyle(UINT nStyle)
{
    // Compared before the base class stores the new style. The exclusive or leaves the disabled
    // bit set only if it differs, so the window is enabled or disabled on a real change alone.
    const BOOL bChanged = ((m_nStyle ^ nStyle) & kDisabledBit) != 0;
    CZUVIToolbarButton::SetStyle(nStyle);
    if (bChanged && m_hwnd != nullptr)
        ::EnableWindow(m_hwnd, (nStyle & kDisabledBit) == 0);
}

void CZUVIExplorerAddressButton::SetRect(const CRect& rect)
{
    // The base class goes first because OnMove works from the stored m_rect.
    CZUVIToolbarButton::SetRect(rect);
    OnMove();
}
