/*
 * Lays out, paints and hit-tests the tools of one page and turns clicks into a selection and a
 * call to the host, which is m_pToolBox or m_pToolBoxEx. RecalcToolsLayout stores a client
 * rectangle in each tool, and painting, redrawing and hit-testing all work from it; an empty
 * rectangle means the tool is not on view. A change of mode, image size, search or scroll position
 * therefore shows properly only after a new layout. The selected and the hot tool are kept twice,
 * as an index in the page and as a flag in the tool, and have to change together.
 */
#include "uilib/frames/toolbox/ZUVIToolBoxPage.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/toolbox/ZUVIToolBox.h"
#include "uilib/frames/toolbox/ZUVIToolBoxEx.h"

IMPLEMENT_DYNCREATE(CZUVIToolBoxButton, CObject)
IMPLEMENT_DYNCREATE(CZUVIToolBoxPage, CZUVIControlBar)

BEGIN_MESSAGE_MAP(CZUVIToolBoxPage, CZUVIControlBar)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_SETFOCUS()
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

namespace toolbox_page
{
int Scaled(int nPixels)
{
    return ZUVIGlobalUtils.ScaleForDpi(nPixels);
}
}  // namespace toolbox_page

// --- a tool ---

void CZUVIToolBoxButton::OnDraw(CDC* pDC, CZUVIToolBoxPage& page)
{
    if (m_rect.IsRectEmpty())
        return;
    CRect rect = m_rect;
    rect.DeflateRect(1, 1);
    if (m_bSelected)
        pDC->FillRect(rect, &ZUVIGlobalData.highlightBrush);
    else if (m_bHot)
        pDC->FrameRect(rect, &ZUVIGlobalData.highlightBrush);
    const CSize sizeImage = page.GetImageSize();
    const int nMargin = toolbox_page::Scaled(4);
    // Image only, without a label, when the cell is narrower than two images. A 16-pixel image in
    // a 28-pixel grid cell leaves 26 after the deflation, below 32; a list row gets the same
    // treatment on a very narrow page.
    const BOOL bGrid = m_strLabel.IsEmpty() || rect.Width() < sizeImage.cx * 2;
    if (m_iImage >= 0 && page.GetImages().GetCount() > 0)
    {
        const CRect rectImage =
            bGrid ? rect : CRect(rect.left + nMargin, rect.top, rect.left + nMargin + sizeImage.cx, rect.bottom);
        page.GetImages().Draw(pDC, rectImage, m_iImage, 1, 1);
    }
    if (bGrid)
        return;
    CRect rectLabel = rect;
    // Margin, image, margin: with a margin of 4 and a 16-pixel image the label starts 24 pixels
    // in.
    rectLabel.left += 2 * nMargin + sizeImage.cx;
    // Disabled wins over selected, so a selected disabled tool has gray text on the highlight.
    const COLORREF clr = !m_bEnabled   ? ZUVIGlobalData.grayTextColor
                         : m_bSelected ? ZUVIGlobalData.highlightTextColor
                                       : ZUVIGlobalData.windowTextColor;
    const COLORREF clrOld = pDC->SetTextColor(clr);
    pDC->DrawText(m_strLabel, rectLabel, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    pDC->SetTextColor(clrOld);
}

// --- the page ---

CZUVIToolBoxPage::~CZUVIToolBoxPage() = default;

// The new tool has an empty rectangle and stays undrawn until the next layout. Its m_nID is the
// index plus one.
int CZUVIToolBoxPage::AddButton(int iImage, LPCTSTR lpszLabel, BOOL bEnabled)
{
    auto pTool = std::make_unique<CZUVIToolBoxButton>();
    pTool->m_iImage = iImage;
    pTool->m_strLabel = lpszLabel;
    pTool->m_bEnabled = bEnabled;
    pTool->m_nID = UINT(m_tools.size() + 1);
    m_tools.push_back(std::move(pTool));
    return int(m_tools.size()) - 1;
}

BOOL CZUVIToolBoxPage::LoadImages(UINT uiResID, CSize sizeImage)
{
    m_images.SetImageSize(sizeImage);
    if (!m_images.Load(uiResID))
        return FALSE;
    // Set only after a successful load, so a failure leaves the cell and row sizes as they were.
    m_sizeImage = sizeImage;
    m_uiImageResID = uiResID;
    if (GetSafeHwnd() != nullptr)
        Invalidate();
    return TRUE;
}

// Accepts any index and answers nullptr outside the range, so callers can pass m_nSelected or
// m_nHot while they are -1. The page keeps ownership.
CZUVIToolBoxButton* CZUVIToolBoxPage::GetButton(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetButtonCount() ? m_tools[size_t(nIndex)].get() : nullptr;
}

int CZUVIToolBoxPage::CellWidth() const
{
    return m_sizeImage.cx + toolbox_page::Scaled(12);
}

int CZUVIToolBoxPage::RowHeight() const
{
    if (m_nMode == ModeGrid)
        return m_sizeImage.cy + toolbox_page::Scaled(12);
    // The taller of image and text decides: image 16, text 13 and a gap of 4 give a row of 20.
    return toolbox_page::Scaled(4) + std::max(int(m_sizeImage.cy), ZUVIGlobalData.textHeight);
}

void CZUVIToolBoxPage::AdjustLayout()
{
    // Without a pixel offset, each new layout from here, a resize included, goes back to the first
    // row.
    if (m_nVertOffset <= 0)
        m_nScrollRows = 0;
    m_nRowsBelow = 0;
    RecalcToolsLayout();
    if (m_pToolBox != nullptr)
        m_pToolBox->OnActivatePage(m_pToolBox->GetActivePage());
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

// Visible tools in rows from the top, scrolled by whole rows; rows at or below the bottom are counted.
void CZUVIToolBoxPage::RecalcToolsLayout()
{
    // The layout needs a client area; once there is a window, OnSize brings the page back here.
    if (GetSafeHwnd() == nullptr)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    const BOOL bGrid = m_nMode == ModeGrid;
    const int nMargin = toolbox_page::Scaled(4);
    const int nRow = RowHeight();
    const int nCell = bGrid ? CellWidth() : rectClient.Width();
    const int xLeft = bGrid ? rectClient.left + nMargin : rectClient.left;
    int x = xLeft;
    // A positive pixel offset replaces the row scroll, they never add up. With rows of 20, a
    // margin of 4 and 2 scrolled rows, the rows start at -36, -16 and 4, so the third is the first
    // one shown.
    const int nOffset = m_nVertOffset > 0 ? m_nVertOffset : m_nScrollRows * nRow;
    int y = rectClient.top - nOffset + nMargin;
    m_nRowsBelow = 0;
    BOOL bFirst = TRUE;
    for (const auto& pTool : m_tools)
    {
        if (!pTool->IsVisible(m_bShowDisabled))
        {
            pTool->m_rect.SetRectEmpty();
            continue;
        }
        // A list breaks before every tool but the first, a grid when the next cell would cross the
        // right edge. bFirst keeps the first visible tool in the top row even if the page is
        // narrower than one cell.
        if (!bFirst && (!bGrid || x + nCell > rectClient.right))
        {
            x = xLeft;
            y += nRow;
            // Counted once per row, as the row is opened. With a client height of 60 and rows at
            // 4, 24, 44, 64 and 84 the count is 2; the row at 44 is cut off but not counted.
            if (y >= rectClient.bottom)
                ++m_nRowsBelow;
        }
        bFirst = FALSE;
        const CRect rect(x, y, x + nCell, y + nRow);
        // Only the top edge decides: a row cut off at the bottom keeps its rectangle, one that
        // starts above the client area loses it.
        pTool->m_rect = y < rectClient.bottom && y >= rectClient.top ? rect : CRect();
        x = rect.right;
    }
    Invalidate();
}

// Moves the selection flag from the old tool to the new one. Any negative index clears the
// selection and is stored as -1.
BOOL CZUVIToolBoxPage::SelectTool(int nIndex, BOOL bRepaint)
{
    if (nIndex >= GetButtonCount())
        return FALSE;
    // Nothing is redrawn and no caption is touched when the tool is already selected.
    if (nIndex == m_nSelected)
        return TRUE;
    if (CZUVIToolBoxButton* pOld = GetButton(m_nSelected))
    {
        pOld->m_bSelected = FALSE;
        if (bRepaint)
            RedrawTool(m_nSelected);
    }
    m_nSelected = nIndex < 0 ? -1 : nIndex;
    if (CZUVIToolBoxButton* pNew = GetButton(m_nSelected))
    {
        pNew->m_bSelected = TRUE;
        if (bRepaint)
            RedrawTool(m_nSelected);
        if (m_pToolBoxEx != nullptr)
            m_pToolBoxEx->ClearFocusedCaption();
    }
    return TRUE;
}

void CZUVIToolBoxPage::SetHotTool(int nIndex)
{
    if (nIndex == m_nHot)
        return;
    if (CZUVIToolBoxButton* pOld = GetButton(m_nHot))
    {
        pOld->m_bHot = FALSE;
        RedrawTool(m_nHot);
    }
    // An index without a tool is stored as -1, so m_nHot is -1 or valid when set.
    m_nHot = GetButton(nIndex) != nullptr ? nIndex : -1;
    if (CZUVIToolBoxButton* pNew = GetButton(m_nHot))
    {
        pNew->m_bHot = TRUE;
        RedrawTool(m_nHot);
    }
    // Paints at once, so the hot frame keeps up with the pointer.
    UpdateWindow();
}

int CZUVIToolBoxPage::HitTest(CPoint point)
{
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    // Under mouse capture, moves outside the page arrive here too, and another window may cover
    // it; neither may hit a tool.
    if (::WindowFromPoint(ptScreen) != GetSafeHwnd())
        return -1;
    for (int i = 0; i < GetButtonCount(); ++i)
    {
        if (m_tools[size_t(i)]->m_rect.PtInRect(point))
            return i;
    }
    return -1;
}

// A disabled tool can be selected as well, but only an enabled one is reported to a host.
BOOL CZUVIToolBoxPage::OnClickTool(int nIndex)
{
    CZUVIToolBoxButton* pTool = GetButton(nIndex);
    if (pTool == nullptr)
        return FALSE;
    SelectTool(nIndex, TRUE);
    pTool->m_bHot = FALSE;
    RedrawTool(nIndex);
    if (m_pToolBox != nullptr && pTool->m_bEnabled)
        m_pToolBox->OnClickTool(m_pToolBox->GetPageNumber(this), nIndex);
    if (m_pToolBoxEx != nullptr)
    {
        // Needed besides the call in SelectTool, which returns before it when the tool was already
        // selected.
        m_pToolBoxEx->ClearFocusedCaption();
        const int nPage = m_pToolBoxEx->GetPageNumber(this);
        if (pTool->m_bEnabled)
            m_pToolBoxEx->OnClickTool(nPage, nIndex);
        else
            m_pToolBoxEx->ClearOtherSelections(nPage);
    }
    return TRUE;
}

void CZUVIToolBoxPage::SetVerticalOffset(int nOffset)
{
    m_nVertOffset = nOffset;
    RecalcToolsLayout();
}

// Adds up rows for visible tools; with none visible, the height is 0 if a search or the visibility
// rules hid them, otherwise that of the empty text.
int CZUVIToolBoxPage::GetHeightNeeded() const
{
    const int nVisible = int(std::count_if(m_tools.begin(), m_tools.end(),
                                           [&](const auto& pTool) { return pTool->IsVisible(m_bShowDisabled); }));
    if (nVisible > 0)
    {
        int nRows = nVisible;
        if (m_nMode == ModeGrid)
        {
            CRect rectClient;
            if (GetSafeHwnd() != nullptr)
                GetClientRect(rectClient);
            const int nPerRow = rectClient.Width() / std::max(1, CellWidth());
            // Rounds up: 7 tools in a client width of 100 with cells of 28 make 3 per row and (7 +
            // 2) / 3 = 3 rows. Without a window, or on a page narrower than a cell, one row is
            // assumed.
            nRows = nPerRow > 0 ? (nVisible + nPerRow - 1) / nPerRow : 1;
        }
        return nRows * RowHeight() + toolbox_page::Scaled(8);
    }
    const BOOL bSearching = m_pToolBoxEx != nullptr && !m_pToolBoxEx->GetSearchText().IsEmpty();
    if (bSearching || !m_tools.empty())
        return 0;
    if (m_strEmptyText.IsEmpty() || GetSafeHwnd() == nullptr)
        return ZUVIGlobalData.textHeight + toolbox_page::Scaled(4);
    CClientDC dc(const_cast<CZUVIToolBoxPage*>(this));
    CZUVIFontSelector font(dc, &ZUVIGlobalData.regularFont);
    CRect rectText;
    GetClientRect(rectText);
    rectText.DeflateRect(toolbox_page::Scaled(16), toolbox_page::Scaled(4));
    // DT_CALCRECT draws nothing and only sets the rectangle to the wrapped text. The insets match
    // those in OnPaint, so the text wraps there as measured here.
    dc.DrawText(m_strEmptyText, rectText, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
    return rectText.Height() + toolbox_page::Scaled(8);
}

// Only sets m_bShown; the caller has to lay the page out again. Labels are lower-cased here,
// strLower is not, so upper-case letters in it would never match.
BOOL CZUVIToolBoxPage::ApplySearch(const CString& strLower)
{
    BOOL bAny = FALSE;
    for (const auto& pTool : m_tools)
    {
        CString strLabel = pTool->m_strLabel;
        strLabel.MakeLower();
        pTool->m_bShown = strLower.IsEmpty() || strLabel.Find(strLower) >= 0;
        bAny = bAny || pTool->m_bShown;
    }
    return bAny;
}

// nStep must not be 0, or a hidden tool at nStart would loop forever; -1 searches backwards.
int CZUVIToolBoxPage::FindVisibleTool(int nStart, int nStep) const
{
    for (int i = nStart; i >= 0 && i < GetButtonCount(); i += nStep)
        if (m_tools[size_t(i)]->IsVisible(m_bShowDisabled))
            return i;
    return -1;
}

BOOL CZUVIToolBoxPage::AreAllToolsDisabled() const
{
    // none_of is true for an empty list, hence the second test: a page without tools answers
    // FALSE.
    return std::none_of(m_tools.begin(), m_tools.end(), [](const auto& pTool) { return pTool->m_bEnabled; }) &&
           !m_tools.empty();
}

void CZUVIToolBoxPage::RedrawTool(int nIndex)
{
    CZUVIToolBoxButton* pTool = GetButton(nIndex);
    if (pTool != nullptr && GetSafeHwnd() != nullptr && !pTool->m_rect.IsRectEmpty())
        InvalidateRect(pTool->m_rect);
}

BOOL CZUVIToolBoxPage::OnEraseBkgnd(CDC*)
{
    // OnPaint fills the whole client area through a memory DC, so erasing first would only add
    // flicker.
    return TRUE;
}

void CZUVIToolBoxPage::OnPaint()
{
    CPaintDC dcPaint(this);
    CRect rectClient;
    GetClientRect(rectClient);
    CZUVIMemDC memDC(dcPaint, rectClient);
    CDC* pDC = &memDC.GetDC();
    CZUVIVisualManager::GetCurrentManager()->OnFillBarBackground(pDC, this, rectClient, rectClient, FALSE);
    CZUVIFontSelector font(*pDC, &ZUVIGlobalData.regularFont, ZUVIGlobalData.windowTextColor, TRUE);
    // The empty text belongs to a page without tools; one whose tools are all hidden shows just
    // the background.
    if (!m_tools.empty())
    {
        for (const auto& pTool : m_tools)
            pTool->OnDraw(pDC, *this);
        return;
    }
    if (m_strEmptyText.IsEmpty())
        return;
    CRect rectText = rectClient;
    rectText.DeflateRect(toolbox_page::Scaled(16), toolbox_page::Scaled(4));
    pDC->SetTextColor(ZUVIGlobalData.grayTextColor);
    pDC->DrawText(m_strEmptyText, rectText, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
}

void CZUVIToolBoxPage::OnSize(UINT nType, int cx, int cy)
{
    CZUVIControlBar::OnSize(nType, cx, cy);
    AdjustLayout();
}

void CZUVIToolBoxPage::OnMouseMove(UINT nFlags, CPoint point)
{
    CZUVIControlBar::OnMouseMove(nFlags, point);
    const int nOld = m_nHot;
    const int nHot = HitTest(point);
    if (nHot == nOld)
        return;
    SetHotTool(nHot);
    // Capture starts when the pointer enters a tool, so that the move leaving the page still
    // arrives and clears the hot tool.
    if (nOld < 0 && nHot >= 0)
        SetCapture();
    else if (nHot < 0 && GetCapture() == this)
        ReleaseCapture();
}

void CZUVIToolBoxPage::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDown(nFlags, point);
    SetFocus();
    if (GetCapture() == this)
        ReleaseCapture();
    SetHotTool(-1);
    // A press beside the tools gives -1, which OnClickTool refuses, so the selection stays.
    OnClickTool(HitTest(point));
}

// Swallows the second press of a double click, so the tool is not clicked twice.
void CZUVIToolBoxPage::OnLButtonDblClk(UINT, CPoint) {}

// The keyboard belongs to the pane that hosts the page.
void CZUVIToolBoxPage::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    if (CWnd* pParent = GetParent())
        pParent->SetFocus();
}

BOOL CZUVIToolBoxPage::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // FALSE leaves the message unhandled, and default processing passes it on to the parent.
    if (m_pToolBox == nullptr)
        return FALSE;
    // One notch of 120 with rows of 20 is 6 steps; the loop stops early at either end of the
    // tools.
    const int nSteps = std::abs(int(zDelta)) / std::max(1, RowHeight());
    for (int i = 0; i < nSteps; ++i)
    {
        const BOOL bDown = zDelta < 0;
        if (bDown ? m_nRowsBelow <= 0 : m_nScrollRows <= 0)
            break;
        m_pToolBox->OnScroll(bDown);
    }
    return TRUE;
}

void CZUVIToolBoxPage::PostNcDestroy()
{
    // Reached on every failed creation too: the page always ends with its window.
    CZUVIControlBar::PostNcDestroy();
    // The page must come from new, and nothing may touch it after this line.
    delete this;
}
