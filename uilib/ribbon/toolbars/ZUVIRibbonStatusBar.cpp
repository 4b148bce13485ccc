/*
 * Lays out, paints and hit-tests one row of panes kept in two owned lists, main and extended, each
 * paired by index with a list of labels. RecalcLayout is the centre: it measures the panes, gives
 * each a rectangle and records those of the separator and size grip. Painting, hit testing and the
 * mouse handlers then read the stored rectangles, where an empty one means not shown. Adding a
 * pane does no layout by itself, so a layout pass must follow before the pane has its place.
 */
#include "uilib/ribbon/toolbars/ZUVIRibbonStatusBar.h"

#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonCmdUI.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonStatusBarPane.h"

#include <algorithm>
#include <numeric>

IMPLEMENT_DYNCREATE(CZUVIRibbonStatusBar, CZUVIRibbonBar)

BEGIN_MESSAGE_MAP(CZUVIRibbonStatusBar, CZUVIRibbonBar)
ON_WM_LBUTTONDOWN()
ON_WM_SETCURSOR()
END_MESSAGE_MAP()

namespace ribbon_status_bar
{
// Room above and below the text of a pane.
constexpr int kTextPadding = 5;
constexpr int kSeparatorWidth = 8;

CZUVIBaseRibbonElement* ElementAt(const std::vector<std::unique_ptr<CZUVIBaseRibbonElement>>& elements, int nIndex)
{
    return nIndex >= 0 && nIndex < int(elements.size()) ? elements[size_t(nIndex)].get() : nullptr;
}

// Finds the label by the element's position. Null means the element is not in this list, unlike a
// pointer to an empty label. The pointer refers into the vector, so it must not be kept across an
// add.
const CString* LabelOf(const std::vector<std::unique_ptr<CZUVIBaseRibbonElement>>& elements,
                       const std::vector<CString>& labels, const CZUVIBaseRibbonElement* pElement)
{
    for (size_t i = 0; i < elements.size(); ++i)
        if (elements[i].get() == pElement)
            return &labels[i];
    return nullptr;
}
}  // namespace ribbon_status_bar

using namespace ribbon_status_bar;

CZUVIRibbonStatusBar::CZUVIRibbonStatusBar() : CZUVIRibbonBar(FALSE)
{
    // The frame's menu belongs to the frame, not to a bar at its bottom.
    SetRemoveFrameMenu(FALSE);
}

BOOL CZUVIRibbonStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CZUVIRibbonBar::Create(pParentWnd, dwStyle, nID);
}

// --- panes ---

void CZUVIRibbonStatusBar::Bind(CZUVIBaseRibbonElement* pElement, BOOL bIsVisible)
{
    pElement->SetParentRibbonBar(this);
    pElement->SetVisible(bIsVisible);
    m_cachedObjects.clear();
}

void CZUVIRibbonStatusBar::AddElement(CZUVIBaseRibbonElement* pElement, LPCTSTR lpszLabel, BOOL bIsVisible)
{
    if (pElement == nullptr)
        return;
    Bind(pElement, bIsVisible);
    // Element and label are appended as a pair; LabelOf would read a wrong label, or past the end,
    // if one came without the other.
    m_elements.emplace_back(pElement);
    m_labels.emplace_back(lpszLabel != nullptr ? lpszLabel : L"");
}

void CZUVIRibbonStatusBar::AddExtendedElement(CZUVIBaseRibbonElement* pElement, LPCTSTR lpszLabel, BOOL bIsVisible)
{
    if (pElement == nullptr)
        return;
    Bind(pElement, bIsVisible);
    // Other kinds of element have no such flag but still join the extended list, from which
    // IsExtendedElement answers.
    if (auto* pPane = DYNAMIC_DOWNCAST(CZUVIRibbonStatusBarPane, pElement))
        pPane->SetExtended(TRUE);
    m_elementsExtended.emplace_back(pElement);
    m_labelsExtended.emplace_back(lpszLabel != nullptr ? lpszLabel : L"");
}

BOOL CZUVIRibbonStatusBar::IsExtendedElement(const CZUVIBaseRibbonElement* pElement) const
{
    return LabelOf(m_elementsExtended, m_labelsExtended, pElement) != nullptr;
}

CZUVIBaseRibbonElement* CZUVIRibbonStatusBar::GetElement(int nIndex) const
{
    return ElementAt(m_elements, nIndex);
}

CZUVIBaseRibbonElement* CZUVIRibbonStatusBar::GetExElement(int nIndex) const
{
    return ElementAt(m_elementsExtended, nIndex);
}

CString CZUVIRibbonStatusBar::GetLabel(const CZUVIBaseRibbonElement* pElement) const
{
    if (const CString* pLabel = LabelOf(m_elements, m_labels, pElement))
        return *pLabel;
    const CString* pLabel = LabelOf(m_elementsExtended, m_labelsExtended, pElement);
    return pLabel != nullptr ? *pLabel : CString();
}

// --- layout ---

BOOL CZUVIRibbonStatusBar::GetExtendedArea(CRect& rect) const
{
    rect = m_rectExtended;
    return !rect.IsRectEmpty();
}

BOOL CZUVIRibbonStatusBar::GetSizeGripRect(CRect& rect) const
{
    rect = m_rectSizeGrip;
    return !rect.IsRectEmpty();
}

void CZUVIRibbonStatusBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd* pFrame = GetParent();
    if (pFrame == nullptr || !m_rectSizeGrip.PtInRect(point))
    {
        CZUVIRibbonBar::OnLButtonDown(nFlags, point);
        return;
    }
    // The platform's own sizing follows the mouse until the button goes up.
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    // In a mirrored window the client's right edge lies at the left on screen, so the grip drags
    // the bottom-left corner. The direction goes in the low four bits of the command: SC_SIZE,
    // 0xF000, with WMSZ_BOTTOMRIGHT, 8, gives 0xF008.
    const WPARAM corner = (GetExStyle() & WS_EX_LAYOUTRTL) != 0 ? WMSZ_BOTTOMLEFT : WMSZ_BOTTOMRIGHT;
    pFrame->SendMessage(WM_SYSCOMMAND, SC_SIZE | corner, MAKELPARAM(ptScreen.x, ptScreen.y));
}

BOOL CZUVIRibbonStatusBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if (nHitTest == HTCLIENT && m_rectSizeGrip.PtInRect(point))
    {
        const BOOL bRightToLeft = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
        ::SetCursor(::LoadCursor(nullptr, bRightToLeft ? IDC_SIZENESW : IDC_SIZENWSE));
        return TRUE;
    }
    return CZUVIRibbonBar::OnSetCursor(pWnd, nHitTest, message);
}

BOOL CZUVIRibbonStatusBar::IsSizeGripShown() const
{
    CWnd* pFrame = GetParent();
    // Only a frame with a sizing border that is not maximized gets a grip. RecalcLayout asks this,
    // so a change of the frame's state shows after the next layout.
    return pFrame != nullptr && (pFrame->GetStyle() & WS_THICKFRAME) != 0 && !pFrame->IsZoomed();
}

// Starts from one line of text and grows to the tallest visible pane of either list. A text height
// of 16 gives 16 + 2 * 5 = 26, and a pane 30 tall raises that to 30. The caller must select the
// bar's font into the DC first, as the text metrics come from it.
int CZUVIRibbonStatusBar::ClientHeight(CDC* pDC)
{
    TEXTMETRIC tm{};
    pDC->GetTextMetrics(&tm);
    int nHeight = tm.tmHeight + 2 * kTextPadding;
    for (const ElementList* pList : {&m_elements, &m_elementsExtended})
        for (const auto& pElement : *pList)
            if (pElement->IsVisible())
            {
                // Text extents and mode are set before GetSize, in the same order as in
                // MeasureWidths, so that height and width describe the same form of the pane.
                pElement->OnCalcTextSize(pDC);
                pElement->SetIntermediateMode(TRUE);
                nHeight = std::max(nHeight, int(pElement->GetSize(pDC).cy));
            }
    return nHeight;
}

CSize CZUVIRibbonStatusBar::CalcFixedLayout(BOOL, BOOL)
{
    if (GetSafeHwnd() == nullptr)
        return CSize(32767, 0);
    CClientDC dc(this);
    CZUVIFontSelector font(dc, GetFont());
    CRect rectWindow;
    CRect rectClient;
    GetWindowRect(rectWindow);
    GetClientRect(rectClient);
    // The large width lets the bar stretch across the frame; the height adds the borders, window
    // height less client height, to what the panes need.
    return CSize(32767, ClientHeight(&dc) + rectWindow.Height() - rectClient.Height());
}

std::vector<int> CZUVIRibbonStatusBar::MeasureWidths(CDC* pDC, const ElementList& elements) const
{
    std::vector<int> widths;
    for (const auto& pElement : elements)
    {
        if (!pElement->IsVisible())
        {
            // A zero keeps the widths in step with the element list, which PlaceRow walks by
            // index.
            widths.push_back(0);
            continue;
        }
        pElement->OnCalcTextSize(pDC);
        pElement->SetIntermediateMode(TRUE);
        widths.push_back(pElement->GetSize(pDC).cx);
    }
    return widths;
}

// Once a pane does not fit, later ones stay out too, even narrower ones. For widths 40, 0, 70, 20
// between 0 and 100, the first takes 0 to 40, the 70 would end at 110 and closes the row, and the
// 20 is left out as well. The result is the right edge of the last pane placed, here 40, or nLeft
// when there is none.
int CZUVIRibbonStatusBar::PlaceRow(CDC* pDC, const ElementList& elements, const std::vector<int>& widths, int nLeft,
                                   int nRight, const CRect& rectClient)
{
    int x = nLeft;
    BOOL bFull = FALSE;
    for (size_t i = 0; i < elements.size(); ++i)
    {
        CRect rect;
        if (widths[i] > 0 && !bFull && x + widths[i] <= nRight)
        {
            rect = CRect(x, rectClient.top, x + widths[i], rectClient.bottom);
            x = rect.right;
        }
        else if (widths[i] > 0)
            bFull = TRUE;
        // Panes left out get an empty rectangle in place of their old one, which keeps OnDraw and
        // HitTest from using a stale position.
        elements[i]->SetRect(rect);
        elements[i]->OnAfterChangeRect(pDC);
    }
    return x;
}

// Main panes from the left, extended panes flush against the size grip with a separator before
// them; what does not fit disappears from the right.
void CZUVIRibbonStatusBar::RecalcLayout()
{
    if (GetSafeHwnd() == nullptr)
        return;
    CZUVIControlBar::RecalcLayout();
    CRect rectClient;
    GetClientRect(rectClient);
    CClientDC dc(this);
    CZUVIFontSelector font(dc, GetFont());

    m_rectSizeGrip.SetRectEmpty();
    int nRight = rectClient.right;
    if (IsSizeGripShown())
    {
        const CSize sizeGrip(::GetSystemMetrics(SM_CXVSCROLL), ::GetSystemMetrics(SM_CYHSCROLL));
        m_rectSizeGrip =
            CRect(rectClient.right - sizeGrip.cx, std::max(rectClient.top, rectClient.bottom - sizeGrip.cy),
                  rectClient.right, rectClient.bottom);
        nRight = m_rectSizeGrip.left;
    }

    const std::vector<int> widthsExtended = MeasureWidths(&dc, m_elementsExtended);
    const int nExtendedWidth = std::accumulate(widthsExtended.begin(), widthsExtended.end(), 0);
    // Extended panes go first because they decide the room left for the main ones. With a right
    // limit of 783 and an extended width of 200 they start at 583, the separator covers 575 to 583
    // and the main panes must end by 575. When no extended pane is placed, the main panes keep the
    // whole room up to 783.
    const int nExtendedLeft = std::max(int(rectClient.left), nRight - nExtendedWidth);
    const int nExtendedRight = PlaceRow(&dc, m_elementsExtended, widthsExtended, nExtendedLeft, nRight, rectClient);
    m_rectExtended.SetRectEmpty();
    m_rectSeparator.SetRectEmpty();
    int nMainRight = nRight;
    if (nExtendedRight > nExtendedLeft)
    {
        m_rectExtended = CRect(nExtendedLeft, rectClient.top, rectClient.right, rectClient.bottom);
        m_rectSeparator = CRect(nExtendedLeft - kSeparatorWidth, rectClient.top, nExtendedLeft, rectClient.bottom);
        nMainRight = m_rectSeparator.left;
    }
    PlaceRow(&dc, m_elements, MeasureWidths(&dc, m_elements), rectClient.left, nMainRight, rectClient);
    UpdateToolTipRects();
    Invalidate();
}

// --- painting, input, commands ---

void CZUVIRibbonStatusBar::OnDraw(CDC* pDC)
{
    CZUVIBkModeSelector bkMode(*pDC, TRANSPARENT);
    CRect rectClient;
    GetClientRect(rectClient);
    OnFillBackground(pDC, rectClient);
    CZUVIFontSelector font(*pDC, GetFont());
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    if (!m_rectSeparator.IsRectEmpty())
        pTheme->OnDrawSeparator(pDC, this, m_rectSeparator, TRUE);
    for (const ElementList* pList : {&m_elements, &m_elementsExtended})
        for (const auto& pElement : *pList)
            if (!pElement->GetRect().IsRectEmpty())
                pElement->OnDraw(pDC);
    if (!m_rectSizeGrip.IsRectEmpty())
        pTheme->OnDrawStatusBarSizeBox(pDC, nullptr, m_rectSizeGrip);
}

// Separators are passed over, and panes without room have empty rectangles that contain no point.
// The final answer is that of the pane's own HitTest.
CZUVIBaseRibbonElement* CZUVIRibbonStatusBar::HitTest(CPoint point, BOOL, BOOL)
{
    for (const ElementList* pList : {&m_elements, &m_elementsExtended})
        for (const auto& pElement : *pList)
            if (!pElement->IsSeparator() && pElement->GetRect().PtInRect(point))
                return pElement->HitTest(point);
    return nullptr;
}

void CZUVIRibbonStatusBar::GetVisibleElements(std::vector<CZUVIBaseRibbonElement*>& elements) const
{
    elements.clear();
    for (const ElementList* pList : {&m_elements, &m_elementsExtended})
        for (const auto& pElement : *pList)
            pElement->GetVisibleElements(elements);
}

void CZUVIRibbonStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CZUVIRibbonCmdUI state;
    state.m_pOther = this;
    // Panes without a rectangle are updated too, so their state does not depend on whether they
    // currently fit.
    for (const ElementList* pList : {&m_elements, &m_elementsExtended})
        for (const auto& pElement : *pList)
            pElement->OnUpdateCmdUI(&state, pTarget, bDisableIfNoHndler);
}
