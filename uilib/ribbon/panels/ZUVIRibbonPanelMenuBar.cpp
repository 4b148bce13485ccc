/*
 * Shows ribbon content in a popup in one of three shapes: an owned panel, an owned copy of a
 * category, or the live ribbon itself. Which pointers are set tells them apart, and layout, hit
 * testing, painting and input branch on that. A press is remembered until its release, which may
 * run the command and close the popup. In menu mode, changes of highlight start timers that close
 * one sub-menu and open another. Handlers that can lose the window on the way keep its handle and
 * test it before they go on.
 */
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"

#include "uilib/ribbon/bar/ZUVIRibbonCmdUI.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/tooltips/ZUVIToolTipCtrl.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/painting/ZUVITrackMouse.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategoryScroll.h"
#include "uilib/ribbon/galleries/ZUVIRibbonPaletteButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenu.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CZUVIRibbonPanelMenuBar, CZUVIPopupMenuBar)

BEGIN_MESSAGE_MAP(CZUVIRibbonPanelMenuBar, CZUVIPopupMenuBar)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_TIMER()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSELEAVE()
ON_WM_VSCROLL()
ON_WM_HSCROLL()
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CZUVIRibbonPanelMenuBar::OnNeedRibbonToolTipText)
ON_REGISTERED_MESSAGE(RUVO_UPDATETOOLTIPS, &CZUVIRibbonPanelMenuBar::OnUpdateRibbonToolTips)
END_MESSAGE_MAP()

namespace ribbon_panel_menu_bar
{
// Layout rectangles of a panel that lays itself out without limits.
constexpr int UnlimitedSize = 0x7FFF;
// The two scroll bars are children of this window, and these are their control ids.
constexpr int VertScrollBarId = 1;
constexpr int HorzScrollBarId = 2;
constexpr int AutoRepeatPeriodMs = 100;
// The cursor has to rest on one element this long before OnTimer reports it to accessibility
// clients; moving to another element starts the wait again.
constexpr int AccFocusDelayMs = 500;
// The ribbon's tooltip type and the one tool over the whole client area.
constexpr UINT RibbonToolTipType = 0x200;
// CreateBarToolTip adds the tool under this id and OnSize uses the same id to resize it, so the
// two must agree.
constexpr UINT_PTR ToolId = 1;
constexpr int MaxTipWidth = 640;

// The notification's text must outlive the handler.
CString& ToolTipBuffer()
{
    static CString text;
    return text;
}
// The position a scroll request leads to, within 0 .. maximum - page; the thumb position comes
// from the caller because the two bars read it from different places.
int ScrolledPosition(UINT nSBCode, const SCROLLINFO& info, int nStep, int nThumbPos, int nTrackPos)
{
    int nNewPos = info.nPos;
    switch (nSBCode)
    {
    case SB_LINEUP:
        nNewPos -= nStep;
        break;
    case SB_LINEDOWN:
        nNewPos += nStep;
        break;
    case SB_PAGEUP:
        nNewPos -= int(info.nPage);
        break;
    case SB_PAGEDOWN:
        nNewPos += int(info.nPage);
        break;
    case SB_THUMBPOSITION:
        nNewPos = nThumbPos;
        break;
    case SB_THUMBTRACK:
        nNewPos = nTrackPos;
        break;
    case SB_TOP:
        nNewPos = 0;
        break;
    case SB_BOTTOM:
        nNewPos = info.nMax;
        break;
    default:
        break;
    }
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. With
    // nMax 500, nPage 200 and position 250, a page down asks for 450 and gets 300; SB_BOTTOM asks
    // for 500 and also gets 300.
    return std::clamp(nNewPos, 0, std::max(0, info.nMax - int(info.nPage)));
}
}  // namespace ribbon_panel_menu_bar

using namespace ribbon_panel_menu_bar;

CZUVIRibbonPanelMenuBar::CZUVIRibbonPanelMenuBar()
{
    CommonInit();
    SetPanel(new CZUVIRibbonPanel());
}

// Neither a panel nor a category is created here, and that absence is what makes
// IsWholeRibbonPopup true. The ribbon is borrowed, not owned: it learns this bar as its host now
// and is released from it in OnDestroy.
CZUVIRibbonPanelMenuBar::CZUVIRibbonPanelMenuBar(CZUVIRibbonBar* pRibbonBar)
{
    CommonInit();
    m_pRibbonBar = pRibbonBar;
    pRibbonBar->SetPopupHost(this);
}

CZUVIRibbonPanelMenuBar::CZUVIRibbonPanelMenuBar(CZUVIRibbonBar* pRibbonBar,
                                                 const std::vector<CZUVIBaseRibbonElement*>& elements,
                                                 BOOL bIsToolbarRow)
{
    CommonInit();
    SetPanel(new CZUVIRibbonPanel());
    InitFromElements(pRibbonBar, elements, bIsToolbarRow);
}

CZUVIRibbonPanelMenuBar::CZUVIRibbonPanelMenuBar(CZUVIRibbonCategory* pCategory, int nWidth, int nHeight)
{
    CommonInit();
    // The runtime class creates the copy, so a derived category keeps its own type. This bar owns
    // the copy and deletes it in the destructor, while the source category stays where it is.
    m_pCategory = static_cast<CZUVIRibbonCategory*>(pCategory->GetRuntimeClass()->CreateObject());
    m_pCategory->CopyFrom(*pCategory);
    m_pCategory->SetParentMenuBar(this);
    // Each copied panel needs this bar as its parent too, in addition to the category itself.
    for (int i = 0; i < m_pCategory->GetPanelCount(); i++)
        m_pCategory->GetPanel(i)->SetParentMenuBar(this);
    m_pRibbonBar = pCategory->GetParentRibbonBar();
    m_nCategoryWidth = nWidth;
    m_nCategoryHeight = nHeight;
}

CZUVIRibbonPanelMenuBar::CZUVIRibbonPanelMenuBar(CZUVIRibbonPaletteButton* pPaletteButton)
{
    CommonInit();
    // The panel has to exist before InitFromElements, which fills it without a null check.
    SetPanel(new CZUVIRibbonPanel(pPaletteButton));
    std::vector<CZUVIBaseRibbonElement*> elements;
    pPaletteButton->GetMenuElements(elements);
    // The downcast yields null when the gallery's parent window is not a ribbon bar.
    // InitFromElements accepts that and then leaves the copies without a parent ribbon.
    InitFromElements(DYNAMIC_DOWNCAST(CZUVIRibbonBar, pPaletteButton->GetParentWnd()), elements, FALSE);
}

CZUVIRibbonPanelMenuBar::CZUVIRibbonPanelMenuBar(CZUVIRibbonPanel* pPanel)
{
    CommonInit();
    // The popup works on its own copy of the panel, made through the runtime class so that a
    // derived panel keeps its type. SetPanel then takes ownership of it.
    auto* pCopy = static_cast<CZUVIRibbonPanel*>(pPanel->GetRuntimeClass()->CreateObject());
    pCopy->CopyFrom(*pPanel);
    SetPanel(pCopy);
    m_pPanelOrigin = pPanel;
    // Read now: the source panel is not touched again while the popup lives.
    if (CZUVIRibbonCategory* pCategory = pPanel->GetParentCategory())
        m_pRibbonBar = pCategory->GetParentRibbonBar();
}

CZUVIRibbonPanelMenuBar::~CZUVIRibbonPanelMenuBar()
{
    delete m_pPanel;
    delete m_pCategory;
}

void CZUVIRibbonPanelMenuBar::CommonInit()
{
    // Ribbon popups report no image column; a caller that needs its width clears this for the call.
    SetImageColumnDisabled(TRUE);
}

// Takes ownership of the new panel and deletes the old one. Setting the same panel again must
// return early, or the panel would be deleted while still in use.
void CZUVIRibbonPanelMenuBar::SetPanel(CZUVIRibbonPanel* pPanel)
{
    if (pPanel == m_pPanel)
        return;
    delete m_pPanel;
    m_pPanel = pPanel;
    if (m_pPanel != nullptr)
        m_pPanel->SetParentMenuBar(this);
}

void CZUVIRibbonPanelMenuBar::InitFromElements(CZUVIRibbonBar* pRibbonBar,
                                               const std::vector<CZUVIBaseRibbonElement*>& elements, BOOL bIsToolbarRow)
{
    m_pRibbonBar = pRibbonBar;
    m_bFilledFromList = TRUE;
    m_pPanel->SetParentMenuBar(this);
    m_pPanel->SetToolbarPopup(bIsToolbarRow);
    // A toolbar row gets a vertical margin of 4 scaled for the screen's DPI, while other lists get
    // a plain 2; the horizontal margin is 2 for both.
    m_pPanel->SetMargins(2, bIsToolbarRow ? ZUVIGlobalUtils.ScaleForDpi(4) : 2);
    // Filling starts from an empty panel, so elements the panel already holds do not mix with the
    // copies.
    m_pPanel->RemoveAll();
    for (CZUVIBaseRibbonElement* pSource : elements)
    {
        // Each element is copied by its runtime class and tied back to its source through
        // SetOriginal. The source elements stay with their owner; the popup changes and shows the
        // copies alone.
        auto* pCopy = static_cast<CZUVIBaseRibbonElement*>(pSource->GetRuntimeClass()->CreateObject());
        pCopy->CopyFrom(*pSource);
        pCopy->SetOriginal(pSource);
        pCopy->SetCompactMode(TRUE);
        pCopy->SetMenuStyle(pSource->GetMenuStyle());
        pCopy->SetParentMenu(this);
        // The copy opens its own drop-downs from this ribbon.
        if (pRibbonBar != nullptr)
            pCopy->SetParentRibbonBar(pRibbonBar);
        m_pPanel->Add(pCopy);
    }
}

CZUVIRibbonBar* CZUVIRibbonPanelMenuBar::GetRibbonBar() const
{
    return m_pRibbonBar;
}

BOOL CZUVIRibbonPanelMenuBar::IsWholeRibbonPopup() const
{
    // There is no separate mode flag: a ribbon without a panel or category means the popup shows
    // the ribbon itself. Creating either object later would silently change the mode, so the
    // constructors settle it.
    return m_pRibbonBar != nullptr && m_pPanel == nullptr && m_pCategory == nullptr;
}

CZUVIRibbonPanelMenu* CZUVIRibbonPanelMenuBar::GetRibbonPanelMenu() const
{
    return DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenu, GetParent());
}

BOOL CZUVIRibbonPanelMenuBar::IsMainPanelMenu() const
{
    return m_pPanel != nullptr && m_pPanel->IsMainPanel();
}

BOOL CZUVIRibbonPanelMenuBar::AllowsItemFocus() const
{
    return !m_bIsMenuMode && !IsMainPanelMenu();
}

CZUVIRibbonButton* CZUVIRibbonPanelMenuBar::GetDroppedDown() const
{
    CZUVIBaseRibbonElement* pElement = nullptr;
    if (m_pCategory != nullptr)
        pElement = m_pCategory->GetDroppedDown();
    else if (m_pPanel != nullptr)
        pElement = m_pPanel->GetDroppedDown();
    // The downcast gives null both when nothing is dropped down and when the dropped element is
    // not a ribbon button, so callers need just one test.
    return DYNAMIC_DOWNCAST(CZUVIRibbonButton, pElement);
}

CZUVIBaseRibbonElement* CZUVIRibbonPanelMenuBar::GetFocused() const
{
    if (m_pCategory != nullptr)
        return m_pCategory->GetFocused();
    return m_pPanel != nullptr ? m_pPanel->GetFocused() : nullptr;
}

CZUVIBaseRibbonElement* CZUVIRibbonPanelMenuBar::HitTest(CPoint point) const
{
    // The category is asked first, then the live ribbon, then the panel. A popup with none of them
    // hits nothing.
    if (m_pCategory != nullptr)
        return m_pCategory->HitTest(point);
    if (IsWholeRibbonPopup())
        return m_pRibbonBar->HitTest(point, TRUE);
    return m_pPanel != nullptr ? m_pPanel->HitTest(point) : nullptr;
}

CZUVIBaseRibbonElement* CZUVIRibbonPanelMenuBar::FindByOriginal(CZUVIBaseRibbonElement* pOriginal) const
{
    if (m_pPanel == nullptr)
        return nullptr;
    // The search asks each element of the panel in turn instead of comparing pointers here, so an
    // element can also answer with something it contains. Category and whole-ribbon popups always
    // give null.
    std::vector<CZUVIBaseRibbonElement*> elements;
    m_pPanel->GetElements(elements);
    for (CZUVIBaseRibbonElement* pElement : elements)
    {
        if (CZUVIBaseRibbonElement* pFound = pElement->FindByOriginal(pOriginal))
            return pFound;
    }
    return nullptr;
}

void CZUVIRibbonPanelMenuBar::SetMenuSize(int nWidth, int nHeight)
{
    m_nPreferredWidth = nWidth;
    m_nPreferredHeight = nHeight;
    if (m_pPanel != nullptr && m_pPanel->IsGalleryPopup())
        m_nPreferredWidth =
            std::max(m_nPreferredWidth, int(m_pPanel->GetGalleryPopupMinSize().cx) - ::GetSystemMetrics(SM_CXVSCROLL));
}

void CZUVIRibbonPanelMenuBar::HideToolTip()
{
    if (m_pRibbonToolTip != nullptr && m_pRibbonToolTip->GetSafeHwnd() != nullptr)
        m_pRibbonToolTip->SendMessage(TTM_POP);
}

void CZUVIRibbonPanelMenuBar::CreateBarToolTip()
{
    // A floating bar gets no tooltip of its own unless it is the QAT popup.
    if (m_bIsFloaty && !m_bIsQATPopup)
        return;
    if (!CZUVITooltipManager::CreateToolTip(m_pRibbonToolTip, this, RibbonToolTipType))
        return;
    m_pRibbonToolTip->SetMaxTipWidth(ZUVIGlobalUtils.ScaleForDpi(MaxTipWidth));
    CRect rectClient;
    GetClientRect(rectClient);
    // One tool covers the whole client area and asks for its text by callback, so the element is
    // looked up when the tip is about to show and layout changes need no new tools.
    m_pRibbonToolTip->AddTool(this, LPSTR_TEXTCALLBACK, rectClient, ToolId);
}

LRESULT CZUVIRibbonPanelMenuBar::OnUpdateRibbonToolTips(WPARAM wParam, LPARAM)
{
    // The message carries a mask of tooltip types; the tip is created again only when this bar's
    // type is in the mask.
    if ((wParam & RibbonToolTipType) != 0)
        CreateBarToolTip();
    return 0;
}

BOOL CZUVIRibbonPanelMenuBar::OnNeedRibbonToolTipText(UINT, NMHDR* pNMH, LRESULT* pResult)
{
    // FALSE lets a notification from some other tooltip travel on to its own handler. Below this
    // point the notification counts as handled, and leaving without setting the text means that no
    // tip appears.
    if (m_pRibbonToolTip == nullptr || pNMH->hwndFrom != m_pRibbonToolTip->GetSafeHwnd())
        return FALSE;
    auto* pInfo = reinterpret_cast<NMTTDISPINFOW*>(pNMH);
    *pResult = 0;
    // While a different menu is the current one, such as an open sub-menu, this bar stays silent
    // so that its tips do not cover that menu.
    CZUVIPopupMenu* pCurrent = CZUVIPopupMenu::GetCurrentMenu();
    if (pCurrent != nullptr && pCurrent != GetParentMenu())
        return TRUE;
    if (m_pRibbonBar != nullptr && !m_pRibbonBar->IsToolTipEnabled())
        return TRUE;
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    CZUVIBaseRibbonElement* pHit = HitTest(point);
    // OnMouseMove compares this with the element under the cursor and hides the tip as soon as the
    // two differ. It is stored even when it is null or no text follows.
    m_pToolTipElement = pHit;
    if (m_pRibbonBar != nullptr && m_pRibbonBar->GetSafeHwnd() != nullptr)
        m_pRibbonBar->UpdateToolTipHelpLineCommand(pHit);
    // In the main panel, elements that have a menu show no tip.
    if (pHit == nullptr || (IsMainPanelMenu() && pHit->HasMenu()))
        return TRUE;
    ToolTipBuffer() = pHit->GetToolTipText();
    if (ToolTipBuffer().IsEmpty())
        return TRUE;
    auto* pRibbonTip = DYNAMIC_DOWNCAST(CZUVIToolTipCtrl, m_pRibbonToolTip);
    if (pRibbonTip != nullptr && m_pRibbonBar != nullptr)
    {
        CPoint ptLocation;
        m_pRibbonBar->PrepareToolTip(pRibbonTip, pHit, TipLocation(pHit, ptLocation) ? &ptLocation : nullptr);
    }
    pInfo->lpszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(ToolTipBuffer()));
    return TRUE;
}

// Tips of panel elements sit below the popup at the element's left edge, as on the ribbon; menu
// items, toolbar copies and caption buttons leave the place to the tip.
BOOL CZUVIRibbonPanelMenuBar::TipLocation(const CZUVIBaseRibbonElement* pElement, CPoint& ptLocation) const
{
    if (m_bIsMenuMode || IsMainPanelMenu() || pElement->IsQATCopy() || pElement->IsTabRowElement() ||
        pElement->IsCaptionButton())
        return FALSE;
    CRect rectWindow;
    GetWindowRect(rectWindow);
    // Only the x of the element is used; the y comes from the window. An element at client x 30 in
    // a popup whose client area starts at screen x 500 and whose window ends at y 400 gives (530,
    // 400).
    CPoint ptLeft(pElement->GetRect().left, 0);
    ClientToScreen(&ptLeft);
    ptLocation = CPoint(ptLeft.x, rectWindow.bottom);
    return TRUE;
}

void CZUVIRibbonPanelMenuBar::StopOpenTimer()
{
    if (m_pDelayedButton != nullptr)
        KillTimer(OpenTimer);
}

void CZUVIRibbonPanelMenuBar::NotifyPanelHighlight(BOOL bHighlight)
{
    if (CZUVIRibbonPanelMenu* pMenu = GetRibbonPanelMenu())
        pMenu->OnHighlightPanel(bHighlight);
}

void CZUVIRibbonPanelMenuBar::SelectRibbonFont(CDC& dc, CZUVIObjectSelector& font) const
{
    HFONT hFont = nullptr;
    if (m_pRibbonBar != nullptr && m_pRibbonBar->GetSafeHwnd() != nullptr)
        hFont = reinterpret_cast<HFONT>(m_pRibbonBar->SendMessage(WM_GETFONT));
    // A missing ribbon, one without a window, or one that reports no font falls back to the
    // library's regular font. Measuring and painting both come through here, so the sizes match
    // what is drawn.
    font.Select(hFont != nullptr ? static_cast<HGDIOBJ>(hFont) : ZUVIGlobalData.regularFont.GetSafeHandle());
}

// ---------------------------------------------------------------------------------------------
// Size and layout

CSize CZUVIRibbonPanelMenuBar::CalcContentSize(BOOL)
{
    if (IsWholeRibbonPopup())
    {
        CRect rectRibbon;
        m_pRibbonBar->GetWindowRect(rectRibbon);
        // The width is that of the ribbon's present window and the height comes from a fresh
        // layout calculation. If either is zero or less, the popup gets an empty size rather than
        // a half valid one.
        const CSize sizeRibbon(rectRibbon.Width(), m_pRibbonBar->CalcFixedLayout(FALSE, TRUE).cy);
        return sizeRibbon.cx <= 0 || sizeRibbon.cy <= 0 ? CSize(0, 0) : sizeRibbon;
    }
    // The opener of a category popup has already chosen the size, so it is returned without
    // measuring.
    if (m_pCategory != nullptr)
        return CSize(m_nCategoryWidth, m_nCategoryHeight);
    if (m_pPanel == nullptr)
        return CSize(0, 0);

    m_pPanel->SetSingleWidth(m_bIsQATPopup);
    // A null window makes CClientDC cover the screen, so measuring works even before the ribbon
    // has a window.
    CClientDC dcScreen(m_pRibbonBar != nullptr && m_pRibbonBar->GetSafeHwnd() != nullptr ? m_pRibbonBar : nullptr);
    CZUVIObjectSelector font(dcScreen);
    SelectRibbonFont(dcScreen, font);

    if (m_bIsMenuMode)
    {
        m_pPanel->SetMenuMode(TRUE);
        m_pPanel->SetMenuLook(m_bMenuLook);
        // The panel is laid out within the preferred size first, because the choice between that
        // size and the content's size depends on the result.
        m_pPanel->Reposition(&dcScreen, CRect(0, 0, m_nPreferredWidth, m_nPreferredHeight));
        const CSize sizePanel = m_pPanel->GetRect().Size();
        if (m_nPreferredWidth <= 0 && m_nPreferredHeight <= 0)
            return sizePanel;
        // The width never falls below what the content needs. With a panel of 180 by 420 and a
        // preferred 200 by 300, a gallery popup becomes 200 by 420, while another menu becomes 200
        // by 300 and is made scrollable.
        CSize size(std::max(m_nPreferredWidth, int(sizePanel.cx)), sizePanel.cy);
        if (m_nPreferredHeight > 0)
        {
            if (m_pPanel->IsGalleryPopup())
            {
                size.cy = std::max(m_nPreferredHeight, int(sizePanel.cy));
            }
            else
            {
                // Menus other than galleries take the preferred height as it is, and content that
                // does not fit is reached by scrolling.
                size.cy = m_nPreferredHeight;
                if (size.cy < sizePanel.cy)
                {
                    if (CZUVIRibbonPanelMenu* pMenu = GetRibbonPanelMenu())
                        pMenu->SetScrollable(TRUE);
                }
            }
        }
        return size;
    }

    // A panel filled from a list starts without width levels, so they are worked out here with no
    // width limit. Later calls find them and skip the work.
    if (m_bFilledFromList && m_pPanel->GetLevelCount() == 0)
    {
        CWaitCursor wait;
        m_pPanel->RecalcWidths(&dcScreen, UnlimitedSize);
    }
    // GetLevelWidth(0) below needs at least one level. A panel still without one gets a small
    // fixed size instead.
    if (m_pPanel->GetLevelCount() == 0)
        return CSize(10, 10);

    const int nXMargin = m_pPanel->GetXMargin();
    const int nYMargin = m_pPanel->GetYMargin();
    const int nPanelHeight = m_pPanel->GetPanelHeight(&dcScreen) + m_pPanel->GetCaptionSize(&dcScreen).cy;
    CRect rectLayout;
    // The rectangle limits the direction in which the panel may not grow. Column layouts get a
    // fixed height and free width, while QAT and toolbar popups get a fixed width and free height,
    // so that they wrap downwards. A toolbar with three or more levels uses the second level's
    // width, otherwise the first.
    if (m_pPanel->IsColumnLayout() && !m_pPanel->IsToolbarPopup() && !m_pPanel->HasFixedWidth())
        rectLayout.SetRect(0, 0, UnlimitedSize, nPanelHeight - 2 * nYMargin);
    else if (m_bIsQATPopup)
        rectLayout.SetRect(0, 0, m_pPanel->GetLevelWidth(0) + 2 * nXMargin, UnlimitedSize);
    else if (m_pPanel->IsToolbarPopup())
        rectLayout.SetRect(0, 0, m_pPanel->GetLevelWidth(m_pPanel->GetLevelCount() >= 3 ? 1 : 0) + 4 * nXMargin,
                           UnlimitedSize);
    else
        rectLayout.SetRect(0, 0, m_pPanel->GetLevelWidth(0) + 4 * nXMargin, nPanelHeight - 2 * nYMargin);
    m_pPanel->Reposition(&dcScreen, rectLayout);

    // Panels copied whole, empty panels and the QAT popup use the size from the layout. The other
    // list panels are measured by their elements below, since the layout rectangle may have been
    // unlimited in one direction.
    if (!m_bFilledFromList || m_pPanel->GetCount() == 0 || m_bIsQATPopup)
        return m_pPanel->GetRect().Size();
    CRect rectBounds;
    for (int i = 0; i < m_pPanel->GetCount(); i++)
    {
        const CRect rectElement = m_pPanel->GetElement(i)->GetRect();
        // The first element sets the starting bounds. Growing from an empty rectangle would always
        // include the point (0, 0) and make the popup too large.
        if (i == 0)
        {
            rectBounds = rectElement;
            continue;
        }
        rectBounds.left = std::min(rectBounds.left, rectElement.left);
        rectBounds.top = std::min(rectBounds.top, rectElement.top);
        rectBounds.right = std::max(rectBounds.right, rectElement.right);
        rectBounds.bottom = std::max(rectBounds.bottom, rectElement.bottom);
    }
    // The bounds get the margin on both sides: elements from (2, 2) to (122, 46) span 120 by 44,
    // and margins of 2 make the popup 124 by 48.
    return CSize(rectBounds.Width() + 2 * nXMargin, rectBounds.Height() + 2 * nYMargin);
}

void CZUVIRibbonPanelMenuBar::RepositionButtons()
{
    // Without a window there is no client area to fill, and a frozen layout must not be disturbed.
    if (GetSafeHwnd() == nullptr || IsLayoutFrozen())
        return;
    if (IsWholeRibbonPopup())
    {
        m_pRibbonBar->RecalcLayout();
        return;
    }
    CRect rectClient;
    GetClientRect(rectClient);
    CClientDC dc(this);
    CZUVIObjectSelector font(dc);
    SelectRibbonFont(dc, font);
    if (m_pCategory != nullptr)
    {
        m_pCategory->SetRect(rectClient);
        m_pCategory->RecalcLayout(&dc);
        return;
    }
    if (m_pPanel == nullptr)
        return;
    CZUVIRibbonPanelMenu* pMenu = GetRibbonPanelMenu();
    // When the user has sized the popup, the gallery body is held fixed for this one layout. The
    // flag is cleared again below, so that CalcContentSize does not measure with it set.
    m_pPanel->SetGalleryBodyFixed(pMenu != nullptr && pMenu->IsUserSized());
    // The menu's line offset is passed on here, except in the backstage view, whose position comes
    // from OnVScroll; writing the offset there would undo that scrolling.
    if (!IsBackstageView())
        m_pPanel->SetScrollPos(GetOffset());
    m_pPanel->Reposition(&dc, rectClient);
    // Elements are told only after Reposition, when their rectangles are final.
    m_pPanel->NotifyElementsLaidOut(&dc);
    m_pPanel->SetGalleryBodyFixed(FALSE);
}

// ---------------------------------------------------------------------------------------------
// Painting

void CZUVIRibbonPanelMenuBar::PaintBar(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    CZUVIMemDC memDC(*pDC, this);
    CDC& dc = memDC.GetDC();
    CZUVIObjectSelector font(dc);
    SelectRibbonFont(dc, font);
    CZUVIBkModeSelector mode(dc, TRANSPARENT);
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    CRect rectInflated = rectClient;
    // The background rectangle reaches 3 pixels past each edge, so a client of 200 by 100 is
    // filled as 206 by 106 and the part outside is clipped.
    rectInflated.InflateRect(3, 3);
    if (IsWholeRibbonPopup())
    {
        m_pRibbonBar->OnDraw(&dc);
        return;
    }
    if (m_pCategory != nullptr)
    {
        pTheme->OnDrawRibbonCategory(&dc, m_pCategory, rectInflated);
        m_pCategory->OnDraw(&dc);
        return;
    }
    if (m_pPanel == nullptr)
        return;
    // A panel that belongs to a category takes that look first, even if the QAT flag is also set.
    // The background has to be drawn before the panel, which paints on top of it.
    if (m_pPanel->GetParentCategory() != nullptr)
        pTheme->OnDrawRibbonPanelMenuCategory(&dc, this, rectInflated);
    else if (m_bIsQATPopup)
        pTheme->OnFillRibbonPanelMenuBar(&dc, this, rectClient);
    else
        pTheme->OnFillBarBackground(&dc, this, rectClient, rectClient, FALSE);
    m_pPanel->OnDraw(&dc);
}

void CZUVIRibbonPanelMenuBar::OnDrawMenuBorder(CDC* pDC)
{
    if (m_pPanel != nullptr)
        m_pPanel->OnDrawMenuBorder(pDC, this);
}

// ---------------------------------------------------------------------------------------------
// Window life

int CZUVIRibbonPanelMenuBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIPopupMenuBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    CreateBarToolTip();
    // Galleries get a vertical scroll bar and the backstage view gets both. The panel receives
    // pointers to members of this bar, so it must not use them after the bar is gone; the bar
    // deletes the panel in its destructor.
    if (m_pPanel != nullptr && (m_pPanel->IsGalleryPopup() || IsBackstageView()))
    {
        m_wndScrollBarVert.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(), this, VertScrollBarId);
        if (IsBackstageView())
            m_wndScrollBarHorz.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(), this, HorzScrollBarId);
        m_pPanel->SetScrollBars(&m_wndScrollBarVert, IsBackstageView() ? &m_wndScrollBarHorz : nullptr);
    }
    // Key tips are not moved here, because the command states are not known yet; the first
    // OnUpdateCmdUI that disables unhandled commands does it. The cursor position read next is the
    // reference point for IsStartMoveIgnored.
    m_bShowKeyTipsOnUpdate = m_pRibbonBar != nullptr && m_pRibbonBar->GetKeyTipLevel() >= 0;
    ::GetCursorPos(&m_ptStartMenu);
    return 0;
}

void CZUVIRibbonPanelMenuBar::OnDestroy()
{
    KillTimer(AccFocusTimer);
    if (IsWholeRibbonPopup())
    {
        // The highlight is cleared while the ribbon still has this bar as host; otherwise the
        // element would stay hot in the live ribbon after the popup closes.
        HighlightRibbonElement(CPoint(-1, -1));
        m_pRibbonBar->SetPopupHost(nullptr);
    }
    StopAutoRepeat();
    KillTimer(OpenTimer);
    KillTimer(CloseTimer);
    // The list is collected from the owned category or panel. For a whole-ribbon popup it stays
    // empty, so the ribbon's live elements are not told that their menu is going away.
    std::vector<CZUVIBaseRibbonElement*> elements;
    if (m_pCategory != nullptr)
        m_pCategory->GetElements(elements);
    else if (m_pPanel != nullptr)
        m_pPanel->GetElements(elements);
    for (CZUVIBaseRibbonElement* pElement : elements)
        pElement->OnParentMenuDestroy();
    CZUVITooltipManager::DeleteToolTip(m_pRibbonToolTip);
    // This clears the help command that the last tooltip left in the ribbon.
    if (m_pRibbonBar != nullptr && m_pRibbonBar->GetSafeHwnd() != nullptr)
        m_pRibbonBar->UpdateToolTipHelpLineCommand(nullptr);
    CZUVIPopupMenuBar::OnDestroy();
}

void CZUVIRibbonPanelMenuBar::OnSize(UINT nType, int cx, int cy)
{
    CZUVIPopupMenuBar::OnSize(nType, cx, cy);
    // The tool was added with the client size of creation time, so it follows each resize;
    // otherwise the newly gained area would show no tips. An empty size is skipped.
    if (cx > 0 && cy > 0 && m_pRibbonToolTip != nullptr && m_pRibbonToolTip->GetSafeHwnd() != nullptr)
        m_pRibbonToolTip->SetToolRect(this, ToolId, CRect(0, 0, cx, cy));
}

// ---------------------------------------------------------------------------------------------
// Command states

void CZUVIRibbonPanelMenuBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CZUVIRibbonCmdUI state;
    state.m_pOther = this;
    if (m_pCategory != nullptr)
        m_pCategory->OnUpdateCmdUI(&state, pTarget, bDisableIfNoHndler);
    else if (m_pPanel != nullptr)
        m_pPanel->OnUpdateCmdUI(&state, pTarget, bDisableIfNoHndler);
    CZUVIPopupMenuBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
    // The flag set in OnCreate makes this happen once, on the first update that also disables
    // commands without a handler.
    if (bDisableIfNoHndler && m_bShowKeyTipsOnUpdate && m_pRibbonBar != nullptr)
        ShowContentKeyTips();
}

// Once the popup stands with its command states, the key tips move from its opener to its content.
void CZUVIRibbonPanelMenuBar::ShowContentKeyTips()
{
    // The flag is cleared first, so an update caused by showing the tips does not come back here.
    m_bShowKeyTipsOnUpdate = FALSE;
    if (m_pPanel != nullptr)
    {
        // With a sub-menu already open, the key tips are not pulled back to this panel.
        if (m_pPanel->GetDroppedDown() == nullptr)
            m_pRibbonBar->ShowKeyTips(m_pPanel);
    }
    else if (m_pCategory != nullptr)
        m_pRibbonBar->ShowKeyTips(m_pCategory);
    CZUVIPopupMenu::RefreshAllShadows();
}

// ---------------------------------------------------------------------------------------------
// Mouse

BOOL CZUVIRibbonPanelMenuBar::IsStartMoveIgnored(CPoint point)
{
    // The point (-1, -1) means the check is switched off. Windows also sends mouse moves when a
    // window appears under a resting cursor, and without this check the popup would highlight
    // whatever happens to lie there.
    if (m_ptStartMenu.x == -1 && m_ptStartMenu.y == -1)
        return FALSE;
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    // Both distances have to be below the threshold. Once the cursor passes it in one direction,
    // the check is off until the popup is opened anew, even if the cursor returns.
    if (abs(ptScreen.x - m_ptStartMenu.x) < StartMoveThreshold &&
        abs(ptScreen.y - m_ptStartMenu.y) < StartMoveThreshold)
        return TRUE;
    m_ptStartMenu = CPoint(-1, -1);
    return FALSE;
}

// Moves the highlight to a client point, with (-1, -1) standing for the mouse having left. The
// press, release, move and leave handlers all come through here.
void CZUVIRibbonPanelMenuBar::MoveAt(CPoint point)
{
    if (point == CPoint(-1, -1))
    {
        m_bTracked = FALSE;
    }
    else if (!m_bTracked)
    {
        m_bTracked = TRUE;
        // Windows reports a leave once for each request, so tracking is asked for again on the
        // first move after the mouse has been away.
        TRACKMOUSEEVENT request{sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), 0};
        ZUVITrackMouse(&request);
        // If the button was let go outside the window, no release arrived here. An element still
        // marked as pressed is reset when the mouse returns with the button up.
        if (m_pPanel != nullptr && (::GetKeyState(VK_LBUTTON) & 0x8000) == 0)
        {
            if (CZUVIBaseRibbonElement* pPressed = m_pPanel->GetPressed())
            {
                pPressed->SetPressed(FALSE);
                pPressed->Redraw();
            }
        }
    }
    if (m_pCategory != nullptr)
    {
        m_pCategory->OnMouseMove(point);
        return;
    }
    if (IsWholeRibbonPopup())
    {
        HighlightRibbonElement(point);
        return;
    }
    if (m_pPanel == nullptr)
        return;
    const BOOL bWasHot = m_pPanel->IsHighlighted();
    CZUVIBaseRibbonElement* pHotBefore = m_pPanel->GetHighlighted();
    m_pPanel->Highlight(point != CPoint(-1, -1), point);
    // When the panel itself turns hot, everything is redrawn; later moves inside it do not need
    // this.
    if (!bWasHot && m_pPanel->IsHighlighted())
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    FollowHotElement(pHotBefore);
}

void CZUVIRibbonPanelMenuBar::FollowHotElement(CZUVIBaseRibbonElement* pHotBefore)
{
    // The caller reads the highlighted element before its action and passes it in, so the sub-menu
    // timers are touched only on a real change. MoveAt and OnKey both use this.
    if (m_pPanel != nullptr && m_pPanel->GetHighlighted() != pHotBefore)
        OnChangeHighlight(m_pPanel->GetHighlighted());
}

void CZUVIRibbonPanelMenuBar::OnMouseMove(UINT nFlags, CPoint point)
{
    CZUVIPopupMenuBar::OnMouseMove(nFlags, point);
    if (m_pPanel != nullptr && ZUVIGlobalData.accessibilityEnabled)
    {
        const int nIndex = m_pPanel->HitTestIndex(point);
        // The timer restarts only when the element changes, so small moves inside one element do
        // not delay the report.
        if (nIndex != m_nLastAccIndex)
        {
            m_nLastAccIndex = nIndex;
            KillTimer(AccFocusTimer);
            if (nIndex >= 0)
                SetTimer(AccFocusTimer, AccFocusDelayMs, nullptr);
        }
    }
    // With a drop-down open, the highlight of an ordinary panel stays where it is. A panel in menu
    // mode goes on, because moving to another item is what switches sub-menus.
    if (m_pPanel != nullptr && !m_pPanel->IsMenuMode() && m_pPanel->GetDroppedDown() != nullptr)
        return;
    if (m_pCategory != nullptr && m_pCategory->GetDroppedDown() != nullptr)
        return;
    if (IsStartMoveIgnored(point))
        return;
    MoveAt(point);
    if (HitTest(point) != m_pToolTipElement)
        HideToolTip();
}

void CZUVIRibbonPanelMenuBar::OnMouseLeave()
{
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    ScreenToClient(&ptCursor);
    CRect rectClient;
    GetClientRect(rectClient);
    // The leave is believed only if the cursor really is outside the client area, so a leave
    // message with the cursor still inside does not clear the highlight.
    if (!rectClient.PtInRect(ptCursor))
    {
        MoveAt(CPoint(-1, -1));
        if (m_pPanel != nullptr)
        {
            m_pPanel->Highlight(FALSE, CPoint(-1, -1));
            RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        }
    }
    // This is reset in both cases, because the tracking request is used up and the next move has
    // to make a new one.
    m_bTracked = FALSE;
}

void CZUVIRibbonPanelMenuBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    CZUVIPopupMenuBar::OnLButtonDown(nFlags, point);
    // The elements' press handlers may close the popup, and the bar goes with its menu. The handle
    // on the stack can still be tested then, while members can not.
    const HWND hWnd = GetSafeHwnd();
    // A press on the element whose sub-menu is open keeps it (see the element's press).
    CZUVIRibbonButton* pOpen = GetDroppedDown();
    if (pOpen != nullptr && !pOpen->GetRect().PtInRect(point))
        pOpen->ClosePopupMenu();
    // A press is a clear user action, so moves close to the opening point count from now on.
    m_ptStartMenu = CPoint(-1, -1);
    MoveAt(point);
    StopAutoRepeat();
    m_pDownElement = nullptr;
    CZUVIBaseRibbonElement* pPressed = nullptr;
    if (m_pCategory != nullptr)
        pPressed = m_pCategory->OnLButtonDown(point);
    else if (IsWholeRibbonPopup())
        pPressed = PressRibbonElement(point);
    else if (m_pPanel != nullptr)
        pPressed = m_pPanel->MouseButtonDown(point);
    if (!::IsWindow(hWnd) || pPressed == nullptr)
        return;
    // The pressed element is kept for OnLButtonUp, which runs the click only if the release lands
    // on the same one.
    m_pDownElement = pPressed;
    m_pAutoRepeat = pPressed;
    int nPeriod = AutoRepeatPeriodMs;
    if (pPressed->IsAutoRepeatMode(nPeriod))
    {
        // The rectangle is stored as it is at the time of the press. OnAutoRepeatTimer checks the
        // cursor against it, so repeating content that moves the element does not end the repeat
        // by itself.
        m_rectAutoCommand = pPressed->GetRect();
        m_bAutoCommandTimer = TRUE;
        SetTimer(AutoRepeatTimer, nPeriod, nullptr);
    }
}

void CZUVIRibbonPanelMenuBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    // The pressed element is taken into a local and the member is cleared before anything else
    // runs, so a nested message cannot handle the same click twice.
    CZUVIBaseRibbonElement* pDown = m_pDownElement;
    m_pDownElement = nullptr;
    StopAutoRepeat();
    const HWND hWnd = GetSafeHwnd();
    CZUVIPopupMenuBar::OnLButtonUp(nFlags, point);
    if (!::IsWindow(hWnd))
        return;
    // A click that runs a command may close the popup: the window check ends the handling then.
    if (m_pCategory != nullptr)
        m_pCategory->OnLButtonUp(point);
    else if (IsWholeRibbonPopup())
        ReleaseRibbonElement(pDown, point);
    else if (m_pPanel != nullptr)
        m_pPanel->MouseButtonUp(point);
    if (!::IsWindow(hWnd))
        return;
    if (IsClickOnElement(pDown, point))
    {
        OnClickElement(pDown);
        if (!::IsWindow(hWnd))
            return;
    }
    // The command may have taken time or moved things, so the highlight follows the cursor's
    // present position and not the point in the message.
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    ScreenToClient(&ptCursor);
    MoveAt(ptCursor);
}

// The whole ribbon shown in the popup: its elements take the press and the release as in the bar.
CZUVIBaseRibbonElement* CZUVIRibbonPanelMenuBar::PressRibbonElement(CPoint point)
{
    CZUVIBaseRibbonElement* pElement = m_pRibbonBar->HitTest(point, TRUE);
    if (pElement == nullptr)
        return nullptr;
    const HWND hWnd = GetSafeHwnd();
    pElement->OnLButtonDown(point);
    // The press itself can close the popup. Null tells OnLButtonDown to stop, and neither the
    // element nor this bar is touched again.
    if (!::IsWindow(hWnd))
        return nullptr;
    pElement->SetPressed(TRUE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return pElement;
}

void CZUVIRibbonPanelMenuBar::HighlightRibbonElement(CPoint point)
{
    // The same point (-1, -1) that MoveAt uses for a leave means no element here, so the old one
    // is just switched off.
    CZUVIBaseRibbonElement* pHit = point == CPoint(-1, -1) ? nullptr : m_pRibbonBar->HitTest(point, TRUE);
    if (pHit != m_pRibbonHot)
    {
        if (m_pRibbonHot != nullptr)
        {
            m_pRibbonHot->SetHighlighted(FALSE);
            m_pRibbonHot->OnHighlight(FALSE);
            InvalidateRect(m_pRibbonHot->GetRect());
        }
        m_pRibbonHot = pHit;
        if (pHit != nullptr)
        {
            pHit->OnHighlight(TRUE);
            pHit->SetHighlighted(TRUE);
            InvalidateRect(pHit->GetRect());
        }
        // Both areas are painted at once, so the old and the new highlight change together.
        UpdateWindow();
    }
    if (pHit != nullptr)
        pHit->OnMouseMove(point);
}

void CZUVIRibbonPanelMenuBar::ReleaseRibbonElement(CZUVIBaseRibbonElement* pDown, CPoint point)
{
    if (pDown == nullptr)
        return;
    pDown->OnLButtonUp(point);
    pDown->SetPressed(FALSE);
}

// Buttons leave a click inside a popup to the bar; gallery icons handle their own.
BOOL CZUVIRibbonPanelMenuBar::IsClickOnElement(CZUVIBaseRibbonElement* pElement, CPoint point) const
{
    // The release must hit the very element that took the press, so dragging off a button cancels
    // the click.
    if (pElement == nullptr || HitTest(point) != pElement)
        return FALSE;
    // A category's scroll buttons scroll on the press and run nothing.
    auto* pButton = DYNAMIC_DOWNCAST(CZUVIRibbonButton, pElement);
    if (pButton == nullptr || pButton->IsDisabled() || pButton->IsPaletteIcon() ||
        pButton->IsKindOf(RUNTIME_CLASS(CZUVIRibbonCategoryScroll)))
        return FALSE;
    if (!pButton->HasMenu())
        return TRUE;
    // For a button with a menu, only its command part counts as a click. With a command part from
    // x 0 to 40, a release at 25 runs the command and one at 50 does not; an empty command part
    // never runs it.
    const CRect rectCommand = pButton->GetCommandRect();
    return !rectCommand.IsRectEmpty() && rectCommand.PtInRect(point);
}

void CZUVIRibbonPanelMenuBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CZUVIPopupMenuBar::OnLButtonDblClk(nFlags, point);
    if (AllowsItemFocus())
    {
        if (CZUVIRibbonButton* pOpen = GetDroppedDown())
            pOpen->ClosePopupMenu();
    }
    if (CZUVIBaseRibbonElement* pHit = HitTest(point))
        pHit->OnLButtonDblClk(point);
}

void CZUVIRibbonPanelMenuBar::StopAutoRepeat()
{
    // OnLButtonDown stores the element on each press but starts the timer only for repeating ones,
    // so the kill depends on the flag while the pointer is always cleared.
    if (m_bAutoCommandTimer)
        KillTimer(AutoRepeatTimer);
    m_bAutoCommandTimer = FALSE;
    m_pAutoRepeat = nullptr;
    m_rectAutoCommand.SetRectEmpty();
}

// ---------------------------------------------------------------------------------------------
// Commands

void CZUVIRibbonPanelMenuBar::OnClickElement(CZUVIBaseRibbonElement* pElement)
{
    if (pElement == nullptr)
        return;
    // The pressed and hot states are cleared before the command runs, because afterwards the
    // element may no longer exist.
    pElement->SetPressed(FALSE);
    pElement->SetHighlighted(FALSE);
    // A gallery clicked through its popup lies in the ribbon: the element redraws where it is shown.
    pElement->Redraw();
    if (m_pPanel != nullptr)
    {
        // The gallery that owns the popup gets the click first. If it takes it, no command is sent
        // from here and the popup is not closed from here.
        if (CZUVIRibbonPaletteButton* pGallery = m_pPanel->GetPaletteButton())
        {
            if (pGallery->OnClickPaletteSubItem(DYNAMIC_DOWNCAST(CZUVIRibbonButton, pElement), this))
                return;
        }
    }
    const HWND hWnd = GetSafeHwnd();
    const BOOL bCommandRun = pElement->NotifyCommand(TRUE);
    if (!::IsWindow(hWnd))
        return;
    // An element with a menu style does not close the popup from here: an auto-hidden ribbon is
    // folded away, and otherwise the focus goes back to the ribbon's top frame.
    if (pElement->GetMenuStyle() != 0)
    {
        if (m_pRibbonBar != nullptr && m_pRibbonBar->IsAutoHideMode())
        {
            m_pRibbonBar->ShowAutoHidePopup(FALSE);
            return;
        }
        if (CWnd* pTopFrame = m_pRibbonBar != nullptr ? m_pRibbonBar->GetTopLevelFrame() : nullptr)
            pTopFrame->SetFocus();
        return;
    }
    auto* pButton = DYNAMIC_DOWNCAST(CZUVIRibbonButton, pElement);
    if (pButton != nullptr && pButton->IsDontCloseParentPopup())
        return;
    if (bCommandRun)
    {
        // The mark goes to the outermost menu, found by climbing the parents, since the inner
        // menus are sub-menus of it. It has to be set before the window is destroyed below.
        CZUVIPopupMenu* pTop = GetParentMenu();
        while (pTop != nullptr && pTop->GetParentMenu() != nullptr)
            pTop = pTop->GetParentMenu();
        if (auto* pRibbonMenu = DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenu, pTop))
            pRibbonMenu->SetCommandRun(TRUE);
    }
    if (IsBackstageView())
    {
        // The close is posted, so this handler finishes before the view goes away. If no command
        // ran, the backstage view stays open.
        if (bCommandRun)
            PostMessage(WM_CLOSE);
        return;
    }
    // This destroys the popup that holds the bar, so nothing may touch members after it. It
    // happens whether or not a command ran.
    if (CFrameWnd* pMenuWnd = ZUVIFindParentFrameWnd(this))
        pMenuWnd->DestroyWindow();
}

// ---------------------------------------------------------------------------------------------
// Sub-menus opened and closed after a delay

BOOL CZUVIRibbonPanelMenuBar::IsCursorIn(const CZUVIBaseRibbonElement* pElement) const
{
    if (pElement == nullptr)
        return FALSE;
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    ScreenToClient(&ptCursor);
    return pElement->GetRect().PtInRect(ptCursor);
}

void CZUVIRibbonPanelMenuBar::CloseOpenSubMenuNow(CZUVIBaseRibbonElement* pOpen)
{
    // The pending close is cancelled first, as its work is done here. The current menu is then set
    // back to this bar's menu, since it may still be the sub-menu that closed.
    KillTimer(CloseTimer);
    m_pDelayedCloseButton = nullptr;
    pOpen->ClosePopupMenu();
    CZUVIPopupMenu::SetCurrentMenu(GetTopLevelFrame(), GetParentMenu());
}

// When the highlight changes inside a sub-menu, the parent bar may still be waiting to close it,
// because the cursor crossed other items on the way. This finds that parent and cancels the close
// if it concerns this very menu.
void CZUVIRibbonPanelMenuBar::KeepParentSubMenu()
{
    CZUVIPopupMenu* pMenu = GetParentMenu();
    CZUVIPopupMenu* pParentMenu = pMenu != nullptr ? pMenu->GetParentMenu() : nullptr;
    auto* pParentBar =
        pParentMenu != nullptr ? DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenuBar, pParentMenu->GetMenuBar()) : nullptr;
    auto* pRibbonMenu = DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenu, pMenu);
    if (pParentBar == nullptr || pRibbonMenu == nullptr || pParentBar->m_pDelayedCloseButton == nullptr)
        return;
    if (pParentBar->m_pDelayedCloseButton->GetPopupMenu() == pRibbonMenu)
        pParentBar->OpenDelayedSubMenu();
}

void CZUVIRibbonPanelMenuBar::OnChangeHighlight(CZUVIBaseRibbonElement* pHot)
{
    if (m_pPanel == nullptr || !m_pPanel->IsMenuMode())
        return;
    CZUVIRibbonButton* pOpen = GetDroppedDown();
    // With a sub-menu open, an empty highlight is ignored. The cursor is often just on its way
    // into the sub-menu.
    if (pOpen != nullptr && pHot == nullptr)
        return;
    BOOL bMustClose = FALSE;
    if (pOpen != nullptr)
    {
        auto* pHotButton = DYNAMIC_DOWNCAST(CZUVIRibbonButton, pHot);
        // The open sub-menu has to go when another element turns hot, or when the same button is
        // hot on its command part instead of its menu part.
        bMustClose = pHot != pOpen ||
                     (!pOpen->GetRect().IsRectEmpty() && pHotButton != nullptr && !pHotButton->IsMenuPartHighlighted());
    }
    if (bMustClose)
    {
        const MSG* pMsg = GetCurrentMessage();
        // Keyboard moves and customize mode switch at once; the mouse path waits, so that a quick
        // pass over other items does not close the sub-menu.
        if (CZUVIToolBar::IsCustomizeMode() || (pMsg != nullptr && pMsg->message == WM_KEYDOWN))
        {
            CloseOpenSubMenuNow(pOpen);
        }
        else
        {
            m_pDelayedCloseButton = pOpen;
            // Closing is set one millisecond ahead of opening: with a delay of 400 the old
            // sub-menu is due at 399 and the new one at 400. The max keeps a delay of 0 from going
            // negative.
            SetTimer(CloseTimer, std::max(0, GetShowDelay() - 1), nullptr);
            pOpen->Redraw();
        }
    }
    if (pHot != nullptr && pHot->HasMenu())
    {
        KillTimer(OpenTimer);
        m_pDelayedButton = pHot;
        // The cursor has come back to the item whose sub-menu is about to close, so that sub-menu
        // is kept instead of being opened again.
        if (pHot == m_pDelayedCloseButton)
        {
            if (pHot->GetRect().IsRectEmpty() || IsCursorIn(pHot))
            {
                OpenDelayedSubMenu();
                m_pDelayedButton = nullptr;
            }
        }
        else
        {
            SetTimer(OpenTimer, GetShowDelay(), nullptr);
        }
    }
    KeepParentSubMenu();
    CZUVIRibbonPanelMenu* pMenu = GetRibbonPanelMenu();
    CZUVIBaseRibbonElement* pOwner = pMenu != nullptr ? pMenu->GetOwnerElement() : nullptr;
    if (pOwner != nullptr)
        pOwner->OnMenuFocusChanged(pHot);
    // An item that is hot again without a need to close loses its pending close here.
    if (!bMustClose && pHot != nullptr && pHot == m_pDelayedCloseButton)
    {
        m_pDelayedCloseButton = nullptr;
        KillTimer(CloseTimer);
    }
}

void CZUVIRibbonPanelMenuBar::CloseDelayedSubMenu()
{
    if (m_pDelayedCloseButton == nullptr)
        return;
    KillTimer(CloseTimer);
    CZUVIBaseRibbonElement* pClosing = m_pDelayedCloseButton;
    // The member is cleared before the close, so a call that comes back during ClosePopupMenu
    // finds nothing left to do.
    m_pDelayedCloseButton = nullptr;
    pClosing->ClosePopupMenu();
}

// Despite its name, this opens no menu. It keeps a sub-menu that was waiting to close, by moving
// the highlight back to its item and cancelling the close timer.
void CZUVIRibbonPanelMenuBar::OpenDelayedSubMenu()
{
    if (m_pDelayedCloseButton == nullptr || m_pPanel == nullptr)
        return;
    CZUVIBaseRibbonElement* pKept = m_pDelayedCloseButton;
    CZUVIBaseRibbonElement* pPreviousHot = m_pPanel->GetHighlighted();
    // The panel highlights by position, so the top left corner of the kept item stands in for the
    // cursor.
    m_pPanel->Highlight(TRUE, pKept->GetRect().TopLeft());
    if (pPreviousHot != pKept)
    {
        if (pPreviousHot != nullptr)
            InvalidateRect(pPreviousHot->GetRect());
        InvalidateRect(pKept->GetRect());
        UpdateWindow();
    }
    m_pDelayedCloseButton = nullptr;
    KillTimer(CloseTimer);
}

void CZUVIRibbonPanelMenuBar::OnOpenTimer()
{
    // Windows timers repeat until they are killed, so each of these handlers stops its own timer
    // first.
    KillTimer(OpenTimer);
    HideToolTip();
    // The cursor is back on the item whose sub-menu is still open, so nothing new is opened over
    // it.
    if (m_pDelayedCloseButton != nullptr && IsCursorIn(m_pDelayedCloseButton))
        return;
    CloseDelayedSubMenu();
    CZUVIBaseRibbonElement* pOpening = m_pDelayedButton;
    m_pDelayedButton = nullptr;
    // The item may have lost the highlight during the delay, and then its menu is not opened.
    if (pOpening != nullptr && pOpening->IsHighlighted())
        pOpening->OnShowPopupMenu();
}

void CZUVIRibbonPanelMenuBar::OnCloseTimer()
{
    KillTimer(CloseTimer);
    // A cursor that is back on the item keeps its sub-menu open when the time is up.
    if (m_pDelayedCloseButton == nullptr || IsCursorIn(m_pDelayedCloseButton))
        return;
    CZUVIBaseRibbonElement* pClosing = m_pDelayedCloseButton;
    m_pDelayedCloseButton = nullptr;
    pClosing->ClosePopupMenu();
    CZUVIPopupMenu::SetCurrentMenu(GetTopLevelFrame(), GetParentMenu());
}

void CZUVIRibbonPanelMenuBar::OnAutoRepeatTimer()
{
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    ScreenToClient(&ptCursor);
    // Leaving the area where the press began ends the repeat for good; coming back does not resume
    // it.
    if (m_pAutoRepeat == nullptr || !m_rectAutoCommand.PtInRect(ptCursor))
    {
        StopAutoRepeat();
        return;
    }
    // If the element has moved from under the cursor while the cursor is still in the first area,
    // this tick is skipped and the timer goes on. An element that answers FALSE ends the repeat.
    if (m_pAutoRepeat->GetRect().PtInRect(ptCursor) && !m_pAutoRepeat->OnAutoRepeat())
        StopAutoRepeat();
}

void CZUVIRibbonPanelMenuBar::OnTimer(UINT_PTR nIDEvent)
{
    switch (nIDEvent)
    {
    case OpenTimer:
        OnOpenTimer();
        return;
    case CloseTimer:
        OnCloseTimer();
        return;
    case AutoRepeatTimer:
        OnAutoRepeatTimer();
        return;
    case AccFocusTimer:
    {
        KillTimer(AccFocusTimer);
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        ScreenToClient(&ptCursor);
        if (CZUVIBaseRibbonElement* pHit = HitTest(ptCursor))
        {
            const int nIndex = GetVisibleIndex(pHit);
            if (nIndex >= 0)
            {
                // Accessibility child ids start at 1, as 0 stands for the window itself, so index
                // 2 is reported as child 3. The data is filled before the event goes out, because
                // a client may ask for it while handling the event.
                PrepareAccChildData(nIndex + 1);
                ::NotifyWinEvent(EVENT_OBJECT_FOCUS, GetSafeHwnd(), OBJID_CLIENT, nIndex + 1);
            }
        }
        return;
    }
    default:
        CZUVIPopupMenuBar::OnTimer(nIDEvent);
    }
}

// ---------------------------------------------------------------------------------------------
// Keyboard

BOOL CZUVIRibbonPanelMenuBar::OnKey(UINT nChar)
{
    // Key tips come before the other keys, so a letter typed while they show picks a tip.
    if (m_pRibbonBar != nullptr && m_pRibbonBar->ProcessKeyTipChar(nChar))
        return TRUE;
    if (m_pPanel != nullptr)
    {
        // Buttons leave their click inside a popup to the bar, from the keyboard as from the mouse.
        auto* pHot = DYNAMIC_DOWNCAST(CZUVIRibbonButton, m_pPanel->GetHighlighted());
        // Enter on a plain button is handled here through OnClickElement. Disabled buttons, those
        // with a menu and gallery icons are left to the panel's own key handling.
        if (nChar == VK_RETURN && pHot != nullptr && !pHot->IsDisabled() && !pHot->HasMenu() && !pHot->IsPaletteIcon())
        {
            OnClickElement(pHot);
            return TRUE;
        }
        const HWND hWnd = GetSafeHwnd();
        CZUVIBaseRibbonElement* pHotBefore = m_pPanel->GetHighlighted();
        const BOOL bHandled = m_pPanel->OnKey(nChar);
        // The key may have closed the popup, so the highlight is followed only while the window
        // exists; the result is a local and can still be returned.
        if (::IsWindow(hWnd))
            FollowHotElement(pHotBefore);
        return bHandled;
    }
    if (m_pCategory == nullptr)
        return FALSE;
    // With a drop-down open in a category, Right is left unhandled. Tab closes the drop-down and
    // moves on only if the element has an edit part; otherwise it is left unhandled too.
    if (CZUVIBaseRibbonElement* pOpen = m_pCategory->GetDroppedDown())
    {
        if (nChar == VK_RIGHT)
            return FALSE;
        if (nChar == VK_TAB)
        {
            if (!pOpen->HasEditPart())
                return FALSE;
            pOpen->ClosePopupMenu();
        }
    }
    return m_pCategory->OnKey(nChar);
}

BOOL CZUVIRibbonPanelMenuBar::PreTranslateMessage(MSG* pMsg)
{
    // Tab is caught before the message is translated further; if OnKey declines it, the base class
    // still gets it.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB && OnKey(VK_TAB))
        return TRUE;
    return CZUVIPopupMenuBar::PreTranslateMessage(pMsg);
}

// ---------------------------------------------------------------------------------------------
// Gallery scrolling

int CZUVIRibbonPanelMenuBar::GetScrollLineStep() const
{
    if (IsBackstageView())
        return ZUVIGlobalData.textHeight;
    // A gallery scrolls by one of its rows for each line. Without a gallery the step is 1, so a
    // line scroll still moves.
    CZUVIRibbonPaletteButton* pGallery = m_pPanel != nullptr ? m_pPanel->GetPaletteButton() : nullptr;
    return pGallery != nullptr ? pGallery->GetMenuRowHeight() : 1;
}

void CZUVIRibbonPanelMenuBar::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // Messages from other scroll bars, or without one, belong to the base class.
    // CZUVIRibbonPanelMenu::OnMouseWheel sends the vertical bar's handle so that its request
    // passes this test.
    if (pScrollBar == nullptr || pScrollBar->GetSafeHwnd() != m_wndScrollBarVert.GetSafeHwnd() || m_pPanel == nullptr)
    {
        CZUVIPopupMenuBar::OnVScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL};
    m_wndScrollBarVert.GetScrollInfo(&info, SIF_ALL);
    // A range of 1 or less counts as nothing to scroll: nMax 300 with nPage 299 leaves 1 and is
    // ignored.
    if (info.nMax - int(info.nPage) <= 1)
        return;
    // The tracking position is read from the scroll info, because the one in the message is
    // limited to 16 bits. Letting go of the thumb asks for the current position, which tracking
    // has already set.
    const int nNewPos = ScrolledPosition(nSBCode, info, GetScrollLineStep(), info.nPos, info.nTrackPos);
    if (nNewPos == info.nPos)
        return;
    if (IsBackstageView())
    {
        // The backstage view takes the absolute position and is laid out again, while a gallery
        // takes the difference: from 40 to 100 it scrolls by 60.
        m_pPanel->SetScrollPos(nNewPos);
        RepositionButtons();
    }
    else
        m_pPanel->ScrollGallery(nNewPos - info.nPos, TRUE);
    m_wndScrollBarVert.SetScrollPos(nNewPos);
    HideToolTip();
    RedrawWindow();
}

void CZUVIRibbonPanelMenuBar::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar == nullptr || pScrollBar->GetSafeHwnd() != m_wndScrollBarHorz.GetSafeHwnd() || m_pPanel == nullptr)
    {
        CZUVIPopupMenuBar::OnHScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL};
    m_wndScrollBarHorz.GetScrollInfo(&info, SIF_ALL);
    if (info.nMax - int(info.nPage) <= 1)
        return;
    // Here both thumb positions come from the message, and a line is one text height.
    const int nNewPos = ScrolledPosition(nSBCode, info, ZUVIGlobalData.textHeight, int(nPos), int(nPos));
    if (nNewPos == info.nPos)
        return;
    m_pPanel->SetScrollPosH(nNewPos);
    RepositionButtons();
    m_wndScrollBarHorz.SetScrollPos(nNewPos);
    RedrawWindow();
    // The ribbon gets the same offset, so its backstage band moves along with the content.
    if (m_pRibbonBar != nullptr)
        m_pRibbonBar->SetBackstageBandOffset(nNewPos);
}

// ---------------------------------------------------------------------------------------------
// Accessibility

void CZUVIRibbonPanelMenuBar::GetVisibleContent(std::vector<CZUVIBaseRibbonElement*>& elements) const
{
    // The order of this list defines the accessibility child ids, so the count, the hit test and
    // the child data all have to use it. A whole-ribbon popup adds nothing.
    if (m_pCategory != nullptr)
        m_pCategory->GetVisibleElements(elements);
    else if (m_pPanel != nullptr)
        m_pPanel->GetVisibleElements(elements);
}

int CZUVIRibbonPanelMenuBar::GetVisibleIndex(CZUVIBaseRibbonElement* pElement) const
{
    std::vector<CZUVIBaseRibbonElement*> elements;
    GetVisibleContent(elements);
    const auto it = std::find(elements.begin(), elements.end(), pElement);
    return it == elements.end() ? -1 : int(it - elements.begin());
}

HRESULT CZUVIRibbonPanelMenuBar::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == nullptr)
        return E_INVALIDARG;
    std::vector<CZUVIBaseRibbonElement*> elements;
    GetVisibleContent(elements);
    *pcountChildren = long(elements.size());
    return S_OK;
}

HRESULT CZUVIRibbonPanelMenuBar::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (pvarChild == nullptr)
        return E_INVALIDARG;
    // The answer starts as the window itself and stays so when the point hits no element.
    pvarChild->vt = VT_I4;
    pvarChild->lVal = CHILDID_SELF;
    CPoint point(xLeft, yTop);
    // Accessibility clients pass screen coordinates, while HitTest expects client ones.
    ScreenToClient(&point);
    CZUVIBaseRibbonElement* pHit = HitTest(point);
    if (pHit == nullptr)
        return S_OK;
    const int nIndex = GetVisibleIndex(pHit);
    pvarChild->lVal = nIndex < 0 ? 1 : nIndex + 1;
    pHit->FillAccData(this, m_AccData);
    return S_OK;
}

BOOL CZUVIRibbonPanelMenuBar::PrepareAccChildData(int nChildId)
{
    // The old data is cleared before the id is checked, so a failed call does not leave another
    // element's data behind.
    m_AccData.ClearAccessibilityData();
    std::vector<CZUVIBaseRibbonElement*> elements;
    GetVisibleContent(elements);
    // Ids are valid from 1 to the number of visible elements: with 5 elements, 0 and 6 give FALSE,
    // and 5 reads index 4.
    if (nChildId < 1 || nChildId > int(elements.size()))
        return FALSE;
    return elements[nChildId - 1]->FillAccData(this, m_AccData);
}
