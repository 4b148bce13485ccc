/*
 * Lays out, paints and handles mouse presses for the panel behind the ribbon's main button, either
 * as a menu with a command column, an optional right pane and a bottom row, or as the command
 * column of a backstage. The elements share one array, and their place in it decides their part.
 * Reposition lays out the commands, then the right pane, then the bottom row; the order matters
 * because each step builds on the column rectangle and full width left by the one before.
 * RecalcWidths runs the same pass just to measure. Painting then works from the stored rectangles.
 */
#include "uilib/ribbon/backstage/ZUVIRibbonMainPanel.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"
#include "uilib/ribbon/backstage/ZUVIRibbonRecentFilesList.h"
#include "uilib/ribbon/edits/ZUVIRibbonSearchBox.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVIRibbonMainPanel, CZUVIRibbonPanel)
IMPLEMENT_DYNCREATE(CZUVIRibbonMainPanelButton, CZUVIRibbonButton)

namespace ribbon_main_panel
{
// A flagged command without sub-items is this much wider, and inset by half of it at each side.
constexpr int kFlaggedExtra = 12;
// Half of kFlaggedExtra, and the two must change together: LayoutCommands moves the left edge in
// by this half, and AlignCommands then takes the whole extra off the width.
constexpr int kFlaggedMenuMargin = 6;
constexpr int kMeasureExtent = 32767;
}  // namespace ribbon_main_panel

using namespace ribbon_main_panel;

CZUVIRibbonMainPanel::CZUVIRibbonMainPanel()
{
    SetMenuMode(TRUE);
}

BOOL CZUVIRibbonMainPanel::IsFlagged(const CZUVIBaseRibbonElement* pElement)
{
    return pElement->IsInMainPanel();
}

BOOL CZUVIRibbonMainPanel::IsFlaggedPlain(const CZUVIBaseRibbonElement* pElement)
{
    return pElement->IsInMainPanel() && !pElement->HasSubItems();
}

// --- the element array: commands, right pane, bottom row ---------------------------------------------

int CZUVIRibbonMainPanel::GetCommandsCount() const
{
    // Search results sit at the very end of the array, after the bottom row. With 12 elements, a
    // right pane, 2 bottom elements and 3 results, 6 commands remain: indices 0 to 5 are commands,
    // 6 is the pane, 7 and 8 the bottom row, 9 to 11 the results.
    return GetCount() - m_nSearchResultCount - m_nBottomCount - (m_pRightPane != nullptr ? 1 : 0);
}

BOOL CZUVIRibbonMainPanel::Add(CZUVIBaseRibbonElement* pElement)
{
    if (pElement == nullptr)
        return FALSE;
    pElement->SetParentCategory(GetParentCategory());
    // In a menu the new command goes in front of the right pane and the bottom row, which keeps
    // the array order that the index arithmetic relies on.
    return Insert(pElement, IsBackstage() ? GetCount() : GetCommandsCount());
}

void CZUVIRibbonMainPanel::AddToBottom(CZUVIBaseRibbonElement* pElement)
{
    if (pElement == nullptr)
        return;
    pElement->SetParentCategory(GetParentCategory());
    // Counted only after a successful insertion, because the positions of commands and bottom
    // elements are worked out from this count.
    if (Insert(pElement, GetCount()))
        ++m_nBottomCount;
}

void CZUVIRibbonMainPanel::AddRecentFilesList(LPCTSTR lpszLabel, int nWidth, BOOL bShowPins)
{
    if (IsBackstage())
        return;
    AddToRight(new CZUVIRibbonRecentFilesList(lpszLabel != nullptr ? lpszLabel : L"", bShowPins), nWidth);
}

void CZUVIRibbonMainPanel::AddToRight(CZUVIBaseRibbonElement* pElement, int nWidth)
{
    if (IsBackstage() || pElement == nullptr)
        return;
    if (m_pRightPane != nullptr)
    {
        // The index has to be read while the pointer is still set. The pointer is cleared before
        // the removal so that the panel never holds a pane that has left the array.
        const int nOld = GetIndex(m_pRightPane);
        m_pRightPane = nullptr;
        Remove(nOld, TRUE);
    }
    pElement->SetParentCategory(GetParentCategory());
    if (!Insert(pElement, GetCommandsCount()))
        return;
    // Set only after the insertion: GetCommandsCount takes one off for a pane, so setting it
    // earlier would put the new pane in front of the last command. If the insertion fails, the
    // panel simply has no right pane.
    m_pRightPane = pElement;
    m_nRightPaneWidth = nWidth;
}

CRect CZUVIRibbonMainPanel::GetCommandsFrame() const
{
    CRect rect = m_rectCommands;
    if (m_pRightPane != nullptr && !m_pRightPane->GetRect().IsRectEmpty())
        rect.right = m_pRightPane->GetRect().right;
    return rect;
}

BOOL CZUVIRibbonMainPanel::GetSideRect(CRect& rect) const
{
    if (m_pRightPane == nullptr)
        return FALSE;
    rect = m_pRightPane->GetRect();
    rect.DeflateRect(1, 1);
    const BOOL bShadows =
        CZUVIPopupMenu::s_bMenuShadows && !CZUVIToolBar::IsCustomizeMode() && ZUVIGlobalData.bitsPerPixel > 8;
    // Only the right and bottom edges give way to the shadow. With a shadow depth of 4 they end 1
    // + 3 + 4 = 8 pixels inside the pane, while the left and top edges are 1 pixel inside.
    const int nExtra = 3 + (bShadows ? CZUVIVisualManager::GetCurrentManager()->m_nMenuShadowDepth : 0);
    rect.right -= nExtra;
    rect.bottom -= nExtra;
    return TRUE;
}

void CZUVIRibbonMainPanel::CopyFrom(const CZUVIRibbonPanel& src)
{
    CZUVIRibbonPanel::CopyFrom(src);
    const auto* pSource = DYNAMIC_DOWNCAST(CZUVIRibbonMainPanel, const_cast<CZUVIRibbonPanel*>(&src));
    if (pSource == nullptr)
        return;
    m_nBottomCount = pSource->m_nBottomCount;
    m_nTopOffset = pSource->m_nTopOffset;
    m_pMainButton = pSource->m_pMainButton;
    m_nRightPaneWidth = pSource->m_nRightPaneWidth;
    m_nMinCommandWidth = pSource->m_nMinCommandWidth;
    m_bCheckCommandState = pSource->m_bCheckCommandState;
    // The source's pointers refer to its own elements, so the pane and the search box are looked
    // up here by their index in the source. This needs the base class copy to have run first and
    // to have kept the element order.
    m_pRightPane = nullptr;
    if (pSource->m_pRightPane != nullptr)
        m_pRightPane = GetElement(pSource->GetIndex(pSource->m_pRightPane));
    m_pSearchBox = nullptr;
    if (pSource->m_pSearchBox != nullptr)
        m_pSearchBox = DYNAMIC_DOWNCAST(CZUVIRibbonSearchBox, GetElement(pSource->GetIndex(pSource->m_pSearchBox)));
    // A copied recent-files list fills itself again when it is first laid out.
    if (auto* pList = DYNAMIC_DOWNCAST(CZUVIRibbonRecentFilesList, m_pRightPane))
        pList->RemoveAll();
}

// --- layout -----------------------------------------------------------------------------------------

void CZUVIRibbonMainPanel::RecalcWidths(CDC* pDC, int)
{
    if (m_pSearchBox != nullptr)
        m_pSearchBox->SetEditText(L"");
    SetLevelWidths({});
    SetCurrentLevel(0);
    // While measuring, Reposition does not call OnAfterChangeRect, so the elements are not
    // notified of rectangles that belong only to this oversized trial area.
    SetMeasuring(TRUE);
    Reposition(pDC, CRect(0, 0, kMeasureExtent, kMeasureExtent));
    SetLevelWidths({GetFullWidth()});
    SetMeasuring(FALSE);
    m_bSearchLayout = FALSE;
}

void CZUVIRibbonMainPanel::Reposition(CDC* pDC, const CRect& rect)
{
    m_nContentHeight = 0;
    const int xm = GetXMargin();
    const int ym = GetYMargin();
    // An offset from the top of the area plus the vertical margin, not a coordinate;
    // LayoutCommands adds both. Only the backstage moves its commands up by the scroll position.
    int y = IsBackstage() ? m_nTopOffset - GetScrollPos() : m_nTopOffset;
    if (m_bSearchResultsShown)
        y = m_rectCommands.top;
    if (!m_bSearchLayout)
    {
        m_rectCommands = rect;
        m_rectCommands.OffsetRect(-GetScrollPosH(), 0);
        if (!IsBackstage())
        {
            m_rectCommands.DeflateRect(xm, ym);
            m_rectCommands.top += m_nTopOffset;
        }
    }
    LayoutCommands(pDC, rect, GetScrollPosH(), y);
    if (!m_bSearchResultsShown)
        LayoutRightPane(pDC);
    const int nBottom = LayoutBottomRow(pDC, rect, y);
    if (!IsMeasuring())
        for (int i = 0; i < GetCount(); ++i)
            GetElement(i)->OnAfterChangeRect(pDC);
    // Adding the scroll position back makes the height independent of scrolling. In a backstage
    // with a top offset of 10, scrolled by 40, y starts at -30; 200 pixels of commands end at 170,
    // and 170 + 40 gives the same 210 as when unscrolled.
    m_nContentHeight = nBottom + GetScrollPos();
    // A search layout leaves the panel's rectangle and full width as they were, so the menu keeps
    // its size while the results change.
    if (m_bSearchLayout)
        return;
    if (IsBackstage())
    {
        SetRect(rect);
        SetFullWidth(rect.Width());
        m_rectCommands.bottom = rect.bottom + 3;
        return;
    }
    SetRect(CRect(rect.left, rect.top, rect.left + GetFullWidth() + xm, rect.top + ym + nBottom));
}

// Stacks the elements downwards from y, and leaves y below the last one for the caller. The widths
// are evened out in a second pass, since the widest element is known only after all have been
// measured.
void CZUVIRibbonMainPanel::LayoutCommands(CDC* pDC, const CRect& rect, int nScrollX, int& y)
{
    const int xm = GetXMargin();
    const int ym = GetYMargin();
    int nFirst = 0;
    int n = GetCommandsCount();
    // Results take the column's place: the commands are hidden and only the results are laid out.
    if (m_bSearchResultsShown)
    {
        for (int i = 0; i < n; ++i)
            GetElement(i)->SetRect(CRect());
        nFirst = GetCount() - m_nSearchResultCount;
        n = GetCount();
    }

    const int nFirstBottom = GetCount() - m_nBottomCount;
    // Matters where GetCommandsCount includes the bottom elements, as in the backstage view panel,
    // so that the loop below reaches them. With an area 600 high, a margin of 2, y at 200 and a
    // block of 80, 282 is less than 600, so y jumps to 518 and the block starts 520 below the top.
    // Once scrolled, these commands just follow the others.
    const int nBottomBlock = IsBackstage() && m_nBottomCount > 0 ? MeasureBottomBlock(pDC) : 0;

    int nWidest = m_nMinCommandWidth;
    for (int i = nFirst; i < n; ++i)
    {
        CZUVIBaseRibbonElement* pElement = GetElement(i);
        if (IsFlagged(pElement) && pElement->HasSubItems())
            pElement->SetApplicationMenuExtraMargin(kFlaggedMenuMargin);
        pElement->OnCalcTextSize(pDC);
        pElement->SetLayoutOption(TRUE);
        CSize size = pElement->GetSize(pDC);
        // An element of zero size takes no room in the column. Its empty rectangle makes
        // AlignCommands and OnDraw pass over it.
        if (size == CSize(0, 0))
        {
            pElement->SetRect(CRect());
            continue;
        }
        if (IsFlaggedPlain(pElement))
            size.cx += kFlaggedExtra;
        // The backstage's bottom commands sit at the foot of the column when they fit there.
        if (nBottomBlock > 0 && i == nFirstBottom && GetScrollPos() == 0 && ym + y + nBottomBlock < rect.Height())
            y = rect.Height() - nBottomBlock - ym;
        CRect rectElement(CPoint(rect.left + xm - nScrollX, rect.top + ym + y), size);
        // A result that would reach below the column is hidden instead of enlarging the menu. As y
        // still advances, the results after it are hidden too.
        if (m_bSearchResultsShown && rectElement.bottom > m_rectCommands.bottom)
            rectElement.SetRectEmpty();
        else if (IsFlaggedPlain(pElement))
            rectElement.DeflateRect(kFlaggedMenuMargin, 0);
        pElement->SetRect(rectElement);
        nWidest = std::max(nWidest, int(size.cx));
        y += size.cy + (IsBackstage() ? 2 : 0);
    }

    const int nColumnWidth = nWidest + 2 * xm;
    if (!m_bSearchLayout)
    {
        // In a menu the rectangle was already moved in by the margins. In the backstage it starts
        // at the edge of the area, so the column needs the two margins on top.
        m_rectCommands.right = m_rectCommands.left + nColumnWidth + (IsBackstage() ? 2 * xm : 0);
        if (!IsBackstage())
        {
            m_rectCommands.bottom = ym + y;
            m_rectCommands.InflateRect(1, 1);
        }
        SetFullWidth(nColumnWidth + 2 * xm);
    }
    AlignCommands(nFirst, n, nColumnWidth);
}

// Starts with the height of a horizontal scroll bar, so commands placed at the foot of the column
// stay clear of one. The 2 pixels per element match the gap LayoutCommands leaves in the
// backstage.
int CZUVIRibbonMainPanel::MeasureBottomBlock(CDC* pDC)
{
    int nHeight = ::GetSystemMetrics(SM_CYHSCROLL);
    for (int i = GetCount() - m_nBottomCount; i < GetCount(); ++i)
    {
        CZUVIBaseRibbonElement* pElement = GetElement(i);
        pElement->OnCalcTextSize(pDC);
        pElement->SetLayoutOption(TRUE);
        nHeight += pElement->GetSize(pDC).cy + 2;
    }
    return nHeight;
}

void CZUVIRibbonMainPanel::AlignCommands(int nFirst, int nEnd, int nColumnWidth)
{
    for (int i = nFirst; i < nEnd; ++i)
    {
        CZUVIBaseRibbonElement* pElement = GetElement(i);
        CRect rectElement = pElement->GetRect();
        if (rectElement.IsRectEmpty())
            continue;
        if (m_bSearchResultsShown)
            rectElement.right = m_rectCommands.right;
        else
            rectElement.right = rectElement.left + nColumnWidth - (IsFlaggedPlain(pElement) ? kFlaggedExtra : 0);
        pElement->SetRect(rectElement);
    }
}

void CZUVIRibbonMainPanel::LayoutRightPane(CDC* pDC)
{
    if (m_pRightPane == nullptr)
        return;
    auto* pList = DYNAMIC_DOWNCAST(CZUVIRibbonRecentFilesList, m_pRightPane);
    // The recent files are filled in on the first layout, before the pane is measured, so that its
    // size takes them into account.
    if (pList != nullptr && pList->GetCount() == 0)
        pList->FillList();
    m_pRightPane->ResetMode(FALSE);
    m_pRightPane->OnCalcTextSize(pDC);
    const CSize size = m_pRightPane->GetSize(pDC);
    const int nWidth = std::max(int(size.cx), ZUVIGlobalUtils.ScaleForDpi(m_nRightPaneWidth));
    // In a menu the column grows to the height of a taller pane: a column of 200 beside a pane of
    // 300 becomes 300 high. The bottom row, laid out next, starts below this common edge.
    if (!IsBackstage() && m_rectCommands.Height() < size.cy)
        m_rectCommands.bottom = m_rectCommands.top + size.cy;
    m_rectCommands.bottom += GetSidePaneExtraHeight();
    CRect rectPane(m_rectCommands.right, m_rectCommands.top, m_rectCommands.right + nWidth, m_rectCommands.bottom);
    if (pList == nullptr)
        rectPane.DeflateRect(0, 1);
    m_pRightPane->SetRect(rectPane);
    if (!m_bSearchLayout)
        SetFullWidth(GetFullWidth() + nWidth);
}

int CZUVIRibbonMainPanel::LayoutBottomRow(CDC* pDC, const CRect& rect, int y)
{
    if (m_nBottomCount == 0)
        return y + ZUVIGlobalData.textHeight;
    // In the backstage the bottom commands were already placed with the column, and while results
    // are shown the row keeps its earlier rectangles.
    if (IsBackstage() || m_bSearchResultsShown)
        return y;
    const int ym = GetYMargin();
    const int nEdge = std::max(GetXMargin(), 2);
    int x = rect.left + GetFullWidth() - nEdge;
    int nLeftLimit = rect.left + nEdge;
    int nBottom = m_rectCommands.bottom + ym;
    int nRowHeight = 0;
    if (m_pSearchBox != nullptr)
        PlaceSearchBox(pDC, nBottom, nRowHeight, nLeftLimit);
    // Runs backwards from the right edge, so the element added last is the rightmost. With a left
    // edge of 0, a full width of 300 and an edge of 4, a last button 100 wide spans 193 to 296,
    // and the next one ends at 189.
    for (int i = GetCount() - 1; i >= GetCount() - m_nBottomCount; --i)
    {
        CZUVIBaseRibbonElement* pElement = GetElement(i);
        if (pElement == m_pSearchBox)
            continue;
        pElement->OnCalcTextSize(pDC);
        const CSize size = pElement->GetSize(pDC);
        if (size == CSize(0, 0))
        {
            pElement->SetRect(CRect());
            continue;
        }
        const int nWidth = size.cx + 3;
        // An element that would cross the left limit starts a new row below the tallest element of
        // the current one. The limit returns to the plain edge there, as the search box takes room
        // only in the first row.
        if (x - nWidth < nLeftLimit)
        {
            x = rect.left + GetFullWidth() - nEdge;
            nLeftLimit = rect.left + nEdge;
            nBottom += nRowHeight;
            nRowHeight = 0;
        }
        pElement->SetRect(CRect(x - nWidth, nBottom, x, nBottom + size.cy));
        nRowHeight = std::max(nRowHeight, int(size.cy));
        x -= nWidth + 4;
    }
    return nBottom + nRowHeight;
}

// --- painting ---------------------------------------------------------------------------------------

void CZUVIRibbonMainPanel::OnDraw(CDC* pDC)
{
    CRect rectClip;
    pDC->GetClipBox(rectClip);
    CRect rectVisible;
    const CRect rectPanel = GetRect();
    if (rectPanel.IsRectEmpty() || !rectVisible.IntersectRect(rectPanel, rectClip))
        return;
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    COLORREF clrText = pTheme->OnDrawRibbonPanel(pDC, this, rectPanel, CRect());
    if (CZUVIRibbonPanelMenuBar* pMenuBar = GetParentMenuBar())
        DrawMainButton(pDC, pMenuBar);
    if (IsBackstage())
        FillBackstagePage(pDC);
    else
        FillMenuAreas(pDC);

    // This value means the theme named no text colour; the device context's current one is then
    // used.
    if (clrText == COLORREF(-1))
        clrText = pDC->GetTextColor();
    CZUVITextColorSelector textColor(*pDC, clrText);
    for (int i = 0; i < GetCount(); ++i)
    {
        CZUVIBaseRibbonElement* pElement = GetElement(i);
        CRect rectElement;
        if (!rectElement.IntersectRect(pElement->GetRect(), rectClip))
            continue;
        // Set again for each element, because the one drawn before may have changed the text
        // colour.
        pDC->SetTextColor(clrText);
        pElement->OnDraw(pDC);
        CZUVIBaseRibbonElement* pDefault = pElement->GetDefaultSubItem();
        if (pDefault != nullptr && !pDefault->GetRect().IsRectEmpty())
            pDefault->OnDraw(pDC);
    }
}

void CZUVIRibbonMainPanel::FillBackstagePage(CDC* pDC)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const CRect rectPage(m_rectCommands.right, GetRect().top, GetRect().right, GetRect().bottom);
    CWnd* pHost = GetParentMenuBar();
    if (pHost != nullptr && pHost->GetSafeHwnd() != nullptr)
        pTheme->OnFillPanelBackground(pDC, pHost, rectPage);
    else
        pTheme->OnFillRibbonMainPanelCommands(pDC, this, rectPage);
}

void CZUVIRibbonMainPanel::FillMenuAreas(CDC* pDC)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    if (m_pRightPane != nullptr)
        pTheme->OnFillRibbonMainPanelBottom(pDC, this, m_pRightPane->GetRect());
    pTheme->OnFillRibbonMainPanelCommands(pDC, this, m_rectCommands);
    CRect rectBorder = m_rectCommands;
    if (m_pRightPane != nullptr)
        rectBorder.right = m_pRightPane->GetRect().right;
    pTheme->OnDrawRibbonMainPanelBorder(pDC, this, rectBorder);
}

// Converts the main button's rectangle from the ribbon bar's client coordinates to those of the
// given window, by way of the screen. It is empty when there is no button, either window does not
// exist or the button has no area, and callers take a non-empty result as proof that the button
// exists.
CRect CZUVIRibbonMainPanel::MainButtonRectIn(CWnd* pMenuWnd) const
{
    if (m_pMainButton == nullptr || pMenuWnd == nullptr || pMenuWnd->GetSafeHwnd() == nullptr)
        return CRect();
    CZUVIRibbonBar* pBar = m_pMainButton->GetParentRibbonBar();
    CRect rect = m_pMainButton->GetRect();
    if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr || rect.IsRectEmpty())
        return CRect();
    pBar->ClientToScreen(&rect);
    pMenuWnd->ScreenToClient(&rect);
    return rect;
}

void CZUVIRibbonMainPanel::DrawMainButton(CDC* pDC, CWnd* pMenuWnd)
{
    const CRect rect = MainButtonRectIn(pMenuWnd);
    if (rect.IsRectEmpty() || m_rectCommands.bottom < rect.top)
        return;
    // The button draws itself at its own rectangle, so it is moved into the menu's coordinates for
    // the drawing only. Without putting the saved one back, the ribbon bar would find its button
    // in the wrong place.
    const CRect rectSaved = m_pMainButton->GetRect();
    m_pMainButton->SetRect(rect);
    CZUVIVisualManager::GetCurrentManager()->OnDrawRibbonMainButtonOnPanel(pDC, m_pMainButton);
    m_pMainButton->OnDraw(pDC);
    m_pMainButton->SetRect(rectSaved);
}

void CZUVIRibbonMainPanel::OnDrawMenuBorder(CDC* pDC, CZUVIRibbonPanelMenuBar* pMenuBar)
{
    if (m_pMainButton == nullptr || pMenuBar == nullptr)
        return;
    CZUVIRibbonBar* pBar = m_pMainButton->GetParentRibbonBar();
    if (pBar == nullptr || pBar->IsScenicLook())
        return;
    DrawMainButton(pDC, pMenuBar->GetParent());
}

// --- input ------------------------------------------------------------------------------------------

CZUVIBaseRibbonElement* CZUVIRibbonMainPanel::MouseButtonDown(CPoint point)
{
    CZUVIBaseRibbonElement* pPressed = CZUVIRibbonPanel::MouseButtonDown(point);
    // An empty rectangle contains no point, so past this test the main button is known to exist. A
    // press on its image in the menu closes the popup, as a press on the button itself would, and
    // no pressed element is reported.
    if (!MainButtonRectIn(GetParentMenuBar()).PtInRect(point))
        return pPressed;
    m_pMainButton->ClosePopupMenu();
    return nullptr;
}

// --- bottom-row buttons -----------------------------------------------------------------------------

CZUVIRibbonMainPanelButton::CZUVIRibbonMainPanelButton(UINT nID, LPCTSTR lpszText, int nImageIndex)
    : CZUVIRibbonButton(nID, lpszText, nImageIndex)
{
}

BOOL CZUVIRibbonMainPanelButton::IsInMainPanelMenu() const
{
    const CZUVIRibbonPanel* pPanel = GetParentPanel();
    // IsKindOf also accepts derived panels, so the buttons get the main-panel look in a backstage
    // too. In other panels, or without one, they are drawn as ordinary ribbon buttons.
    return pPanel != nullptr && pPanel->IsKindOf(RUNTIME_CLASS(CZUVIRibbonMainPanel));
}

COLORREF CZUVIRibbonMainPanelButton::OnFillBackground(CDC* pDC)
{
    if (!IsInMainPanelMenu())
        return CZUVIRibbonButton::OnFillBackground(pDC);
    return CZUVIVisualManager::GetCurrentManager()->OnFillRibbonMainPanelButton(pDC, this);
}

void CZUVIRibbonMainPanelButton::OnDrawBorder(CDC* pDC)
{
    if (!IsInMainPanelMenu())
    {
        CZUVIRibbonButton::OnDrawBorder(pDC);
        return;
    }
    CZUVIVisualManager::GetCurrentManager()->OnDrawRibbonMainPanelButtonBorder(pDC, this);
}
