/*
 * Wraps a ribbon panel-menu bar in a popup menu window and answers the base menu's questions on
 * border, scrolling, focus and animation, mostly by asking that bar. The constructors that take a
 * source hand it to the bar, whose resulting mode then decides the answers. Keys go to the bar
 * first and reach the base menu when the bar declines them and the window still exists. Wheel
 * turns move the bar's offset step by step, or go to its scroll bar when the offset cannot move.
 */
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenu.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/elements/ZUVIBaseRibbonElement.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/galleries/ZUVIRibbonPaletteButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonPanelMenu, CZUVIPopupMenu)

BEGIN_MESSAGE_MAP(CZUVIRibbonPanelMenu, CZUVIPopupMenu)
ON_WM_KEYDOWN()
ON_WM_MOUSEWHEEL()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CZUVIRibbonPanelMenu::CZUVIRibbonPanelMenu() = default;

CZUVIRibbonPanelMenu::CZUVIRibbonPanelMenu(CZUVIRibbonBar* pRibbonBar) : m_wndRibbonBar(pRibbonBar)
{
    // The opener gives the exact place and size.
    SetClipToMonitor(FALSE);
}

CZUVIRibbonPanelMenu::CZUVIRibbonPanelMenu(CZUVIRibbonBar* pRibbonBar,
                                           const std::vector<CZUVIBaseRibbonElement*>& elements, BOOL bIsToolbarRow)
    : m_wndRibbonBar(pRibbonBar, elements, bIsToolbarRow)
{
}

CZUVIRibbonPanelMenu::CZUVIRibbonPanelMenu(CZUVIRibbonCategory* pCategory, int nWidth, int nHeight)
    : m_wndRibbonBar(pCategory, nWidth, nHeight)
{
    SetClipToMonitor(FALSE);
}

CZUVIRibbonPanelMenu::CZUVIRibbonPanelMenu(CZUVIRibbonPaletteButton* pPaletteButton) : m_wndRibbonBar(pPaletteButton)
{
    m_bScrollable = TRUE;
    SetupGalleryResize(pPaletteButton);
}

CZUVIRibbonPanelMenu::CZUVIRibbonPanelMenu(CZUVIRibbonPanel* pPanel) : m_wndRibbonBar(pPanel) {}

CZUVIRibbonPanelMenu::~CZUVIRibbonPanelMenu() = default;

void CZUVIRibbonPanelMenu::SetupGalleryResize(CZUVIRibbonPaletteButton* pPaletteButton)
{
    CZUVIRibbonPanel* pPanel = m_wndRibbonBar.GetPanel();
    if (!pPaletteButton->IsMenuResizeEnabled() || pPanel == nullptr)
        return;
    CSize sizeMin = pPanel->GetGalleryPopupMinSize();
    // The panel's minimum leaves out the window border, so it is added on both sides: a minimum of
    // 120 by 80 with a border of 3 becomes 126 by 86.
    sizeMin.cx += 2 * GetBorderSize();
    sizeMin.cy += 2 * GetBorderSize();
    if (sizeMin.cx <= 0 || sizeMin.cy <= 0)
        return;
    if (pPaletteButton->IsMenuResizeVertical())
        AllowHeightResize(sizeMin.cy);
    else
        AllowResize(sizeMin.cx, sizeMin.cy);
}

void CZUVIRibbonPanelMenu::SetParentRibbonElement(CZUVIBaseRibbonElement* pElement)
{
    SetRibbonElement(pElement);
    if (pElement != nullptr)
        pElement->SetDroppedDown(this);
}

BOOL CZUVIRibbonPanelMenu::IsRibbonKind() const
{
    // The bar's OnClickElement sets the flag on the topmost menu of the chain once a command has
    // run, before the popup is destroyed.
    return m_bCommandRun || m_wndRibbonBar.IsMainPanelMenu();
}

BOOL CZUVIRibbonPanelMenu::AllowsAnimation() const
{
    return m_wndRibbonBar.IsFloatyBar() && !m_wndRibbonBar.IsOverflowRow();
}

BOOL CZUVIRibbonPanelMenu::GetBarOption() const
{
    CZUVIPopupMenu* pParent = GetParentMenu();
    return pParent != nullptr ? pParent->GetBarOption() : CZUVIPopupMenu::GetBarOption();
}

BOOL CZUVIRibbonPanelMenu::HasEditFocus() const
{
    CZUVIPopupMenu* pParent = GetParentMenu();
    return pParent != nullptr ? pParent->HasEditFocus() : FALSE;
}

BOOL CZUVIRibbonPanelMenu::IsScrollUpAvailable()
{
    return m_wndRibbonBar.GetOffset() > 0;
}

BOOL CZUVIRibbonPanelMenu::IsScrollDownAvailable()
{
    CZUVIRibbonPanel* pPanel = m_wndRibbonBar.GetPanel();
    // Without a panel there is no content end to compare with, so the answer is TRUE and
    // OnMouseWheel keeps using the offset.
    return pPanel == nullptr || pPanel->IsMoreBelow();
}

void CZUVIRibbonPanelMenu::DrawMenuFrame(CDC* pDC)
{
    CZUVIPopupMenu::DrawMenuFrame(pDC);
    m_wndRibbonBar.OnDrawMenuBorder(pDC);
}

void CZUVIRibbonPanelMenu::UpdateCommandStates()
{
    CFrameWnd* pTarget = DYNAMIC_DOWNCAST(CFrameWnd, m_wndRibbonBar.GetOwner());
    if (pTarget == nullptr)
        pTarget = ZUVIFindParentFrameWnd(this, TRUE);
    m_wndRibbonBar.OnUpdateCmdUI(pTarget, TRUE);
}

int CZUVIRibbonPanelMenu::GetBorderSize() const
{
    if (m_wndRibbonBar.IsWholeRibbonPopup())
        return 0;
    if (m_wndRibbonBar.IsMenuMode())
        return CZUVIPopupMenu::GetBorderSize();
    return CZUVIVisualManager::GetCurrentManager()->GetRibbonPanelMenuBorderSize(
        const_cast<CZUVIRibbonPanelMenuBar*>(&m_wndRibbonBar));
}

void CZUVIRibbonPanelMenu::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // OnKey may run a command that destroys this menu and the object with it, so the handle is
    // kept on the stack and tested before the base class is called.
    const HWND hWnd = GetSafeHwnd();
    if (m_wndRibbonBar.OnKey(nChar))
        return;
    if (::IsWindow(hWnd))
        CZUVIPopupMenu::OnKeyDown(nChar, nRepCnt, nFlags);
}

BOOL CZUVIRibbonPanelMenu::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // The steps below send messages and lay out buttons, so a wheel message that arrives while
    // they run is swallowed instead of starting a second scroll.
    if (m_bWheelBusy)
        return TRUE;
    m_bWheelBusy = TRUE;
    // WHEEL_DELTA is 120: a delta of 240 gives 2 steps, while 40 divides to 0 and is raised to 1
    // so that a small turn still scrolls.
    const int nSteps = std::max(1, abs(int(zDelta)) / WHEEL_DELTA);
    const int nFirstLine = m_wndRibbonBar.GetOffset();
    for (int i = 0; i < nSteps; i++)
    {
        const BOOL bUp = zDelta > 0;
        // When the offset can move neither way, the step becomes a line scroll of the bar. The
        // scroll bar's handle must go along, because the bar's OnVScroll compares it with its own
        // vertical bar before it scrolls the panel.
        if (!IsScrollUpAvailable() && !IsScrollDownAvailable())
        {
            CZUVIScrollBar* pScrollBar = m_wndRibbonBar.GetVertScrollBar();
            m_wndRibbonBar.SendMessage(WM_VSCROLL, bUp ? SB_LINEUP : SB_LINEDOWN,
                                       reinterpret_cast<LPARAM>(pScrollBar->GetSafeHwnd()));
            continue;
        }
        if (bUp ? IsScrollUpAvailable() : IsScrollDownAvailable())
        {
            m_wndRibbonBar.SetOffset(m_wndRibbonBar.GetOffset() + (bUp ? -1 : 1));
            m_wndRibbonBar.RepositionButtons();
            UpdateItemArea();
        }
    }
    // One repaint serves all the steps, and none is made when the offset ends where it began.
    if (m_wndRibbonBar.GetOffset() != nFirstLine)
        m_wndRibbonBar.RedrawWindow();
    m_bWheelBusy = FALSE;
    return TRUE;
}

void CZUVIRibbonPanelMenu::OnDestroy()
{
    if (IsClosedByEscape() && m_wndRibbonBar.GetCategory() != nullptr)
    {
        if (CWnd* pTopFrame = GetTopLevelFrame())
            pTopFrame->SetFocus();
    }
    CZUVIPopupMenu::OnDestroy();
}

BOOL CZUVIRibbonPanelMenu::DrawMenuItemImage(CDC* pDC, const CZUVIToolbarButton* pItem, const CRect& rectImage)
{
    CZUVIRibbonBar* pRibbonBar = m_wndRibbonBar.GetRibbonBar();
    return pRibbonBar != nullptr &&
           pRibbonBar->DrawMenuImage(pDC, pItem, CZUVIBaseRibbonElement::RibbonImageSmall, rectImage) != nullptr;
}
