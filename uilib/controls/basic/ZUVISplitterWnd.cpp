/*
 * Draws a splitter's bars, boxes and borders through the theme or in a flat style, and adapts pane
 * activation and message routing for use inside a dialog. The border style sets the widths that
 * the base class lays panes out with, and also decides which parts the theme draws. In dialog mode
 * the active pane is the one with the focus, and commands and notifications go to the direct
 * parent.
 */
#include "uilib/controls/basic/ZUVISplitterWnd.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVISplitterWnd, CSplitterWnd)

BEGIN_MESSAGE_MAP(CZUVISplitterWnd, CSplitterWnd)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLVMMODE, &CZUVISplitterWnd::OnSetControlVMMode)
END_MESSAGE_MAP()

CZUVISplitterWnd::CZUVISplitterWnd()
{
    // Replaces the widths set by the base constructor, so the first layout already uses these.
    ApplyBorderWidths();
}

void CZUVISplitterWnd::SetBorderStyle(int nStyle)
{
    // Out-of-range styles are pulled in, 5 to 2 and -1 to 0, because the value also serves as a
    // pixel width.
    nStyle = std::clamp(nStyle, 0, 2);
    if (nStyle == m_nBorderStyle)
        return;
    m_nBorderStyle = nStyle;
    ApplyBorderWidths();
    // Before the window exists the widths are only stored; the first layout picks them up.
    if (m_hWnd != nullptr)
        RecalcLayout();
}

// The bar is wide enough to grab even without borders.
void CZUVISplitterWnd::ApplyBorderWidths()
{
    m_cxBorder = m_cyBorder = m_nBorderStyle;
    // Where 3 scales to 3, styles 0 and 1 both give 5 and style 2 gives 7. Bar and gap share one
    // value, so a bar exactly fills the space between two panes.
    m_cxSplitter = m_cySplitter = m_cxSplitterGap = m_cySplitterGap =
        std::max(5, ZUVIGlobalUtils.ScaleForDpi(3) + 2 * m_nBorderStyle);
}

BOOL CZUVISplitterWnd::ActivateFirstPane()
{
    // The activation starts only if some pane is already active; in dialog mode that means a pane
    // has the focus.
    if (GetActivePane() == nullptr)
        return FALSE;
    SetActivePane(0, 0);
    return TRUE;
}

BOOL CZUVISplitterWnd::ActivateLastPane()
{
    if (GetActivePane() == nullptr)
        return FALSE;
    SetActivePane(GetRowCount() - 1, GetColumnCount() - 1);
    return TRUE;
}

// Laying out before every pane exists would size the panes that do against a grid with holes.
void CZUVISplitterWnd::RecalcLayout()
{
    // An early request is dropped, not remembered, so a layout must be asked for again once the
    // last pane exists.
    for (int nRow = 0; nRow < GetRowCount(); ++nRow)
        for (int nCol = 0; nCol < GetColumnCount(); ++nCol)
            if (GetPane(nRow, nCol) == nullptr)
                return;
    CSplitterWnd::RecalcLayout();
}

void CZUVISplitterWnd::OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect)
{
    // The base class passes no device context when it wants the area repainted later.
    // RDW_NOCHILDREN keeps the panes out of that repaint.
    if (pDC == nullptr)
    {
        RedrawWindow(rect, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
        return;
    }
    if (m_bVisualManagerStyle)
        DrawThemed(pDC, nType, rect);
    else if (nType == splitBorder)
        DrawFlatBorder(pDC, rect);
    else
        CSplitterWnd::OnDrawSplitter(pDC, nType, rect);
}

void CZUVISplitterWnd::DrawThemed(CDC* pDC, ESplitType nType, const CRect& rect)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    if (nType == splitBox)
    {
        pTheme->OnDrawSplitterBox(pDC, this, rect);
        return;
    }
    // Only a borderless bar outside a dialog gets the theme's bar. Bars with borders, bars in
    // dialogs and the intersections fall through to the plain background fill at the end.
    if (nType == splitBar && m_nBorderStyle == 0 && !m_bDialogMode)
    {
        CRect bar = rect;
        pTheme->OnDrawSplitterBar(pDC, this, bar);
        return;
    }
    if (nType == splitBorder)
    {
        // Style 0 still ends here without drawing, so that the border area is not filled as
        // background.
        if (m_nBorderStyle != 0)
            pTheme->OnDrawSplitterBorder(pDC, this, rect);
        return;
    }
    if (m_bDialogMode)
        pTheme->OnFillDialog(pDC, DYNAMIC_DOWNCAST(CDialog, GetParent()), rect);
    else
        pTheme->OnFillSplitterBackground(pDC, this, rect);
}

void CZUVISplitterWnd::DrawFlatBorder(CDC* pDC, const CRect& rect) const
{
    CRect frame = rect;
    // Equal colours for both edge pairs make a plain one-pixel frame; the second one, in the face
    // colour, lies directly inside it.
    pDC->Draw3dRect(frame, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barShadowColor);
    frame.DeflateRect(1, 1);
    pDC->Draw3dRect(frame, ZUVIGlobalData.barFaceColor, ZUVIGlobalData.barFaceColor);
}

CWnd* CZUVISplitterWnd::GetActivePane(int* pRow, int* pCol)
{
    if (!m_bDialogMode)
        return CSplitterWnd::GetActivePane(pRow, pCol);
    // The base class looks for the active view of a frame window, which a dialog does not have, so
    // the focus decides. Row and column are supplied by IsChildPane.
    CWnd* pFocus = GetFocus();
    return IsChildPane(pFocus, pRow, pCol) ? pFocus : nullptr;
}

BOOL CZUVISplitterWnd::CanActivateNext(BOOL bPrev)
{
    if (m_bWrapPanes)
        return CSplitterWnd::CanActivateNext(bPrev);
    int nRow = 0;
    int nCol = 0;
    if (GetActivePane(&nRow, &nCol) == nullptr)
        return FALSE;
    // Without wrapping, the first and last cells are dead ends. In a 2 by 2 grid, next is refused
    // at (1, 1), while at (0, 1) the base class decides.
    if (bPrev && nRow == 0 && nCol == 0)
        return FALSE;
    if (!bPrev && nRow == GetRowCount() - 1 && nCol == GetColumnCount() - 1)
        return FALSE;
    return CSplitterWnd::CanActivateNext(bPrev);
}

BOOL CZUVISplitterWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!m_bDialogMode)
        return CSplitterWnd::OnCommand(wParam, lParam);
    // Calls CWnd directly to skip the base splitter's handling, which sends commands to the parent
    // frame.
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    CWnd* pParent = GetParent();
    // A reply of 0 means that the parent processed the command, so it becomes TRUE here.
    return pParent != nullptr && pParent->SendMessage(WM_COMMAND, wParam, lParam) == 0;
}

BOOL CZUVISplitterWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (!m_bDialogMode)
        return CSplitterWnd::OnNotify(wParam, lParam, pResult);
    if (CWnd::OnNotify(wParam, lParam, pResult))
        return TRUE;
    // The parent's answer travels back through pResult, so the pane that sent the notification
    // receives it. Without a parent the answer is 0, and the message still counts as handled.
    CWnd* pParent = GetParent();
    *pResult = pParent != nullptr ? pParent->SendMessage(WM_NOTIFY, wParam, lParam) : 0;
    return TRUE;
}

LRESULT CZUVISplitterWnd::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    // Takes effect the next time a part is drawn; no repaint is requested here.
    m_bVisualManagerStyle = BOOL(wParam);
    return 0;
}
