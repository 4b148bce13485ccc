/*
 * Draws a recent file as a ribbon entry, opens it on a click and lets the pin in its right part be
 * switched. The path lives in the tooltip, where GetPath reads it for opening and for pinning.
 * With pins shown, the background fill stores the pin's shade in m_bDarkPin and OnDrawMenuArrow
 * reads it, so the fill has to come before the arrow.
 */
#include "uilib/ribbon/backstage/ZUVIRecentFileButton.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

IMPLEMENT_DYNCREATE(CZUVIRecentFileButton, CZUVIRibbonButton)

// --- an entry ---------------------------------------------------------------------------------------

CString CZUVIRecentFileButton::GetToolTipText() const
{
    if (m_bShowPin && IsMenuPartHighlighted())
    {
        CString tip;
        tip.LoadString(m_bPinned ? IDS_ZUVI_RECENT_UNPIN : IDS_ZUVI_RECENT_PIN);
        return tip;
    }
    return CZUVIRibbonButton::GetToolTipText();
}

CSize CZUVIRecentFileButton::GetRegularSize(CDC* pDC)
{
    const int nHeight = IsInMainPanel() ? 100 : ZUVIGlobalData.textHeight + 7;
    return CSize(CZUVIRibbonButton::GetRegularSize(pDC).cx, nHeight);
}

void CZUVIRecentFileButton::CopyFrom(const CZUVIBaseRibbonElement& src)
{
    CZUVIRibbonButton::CopyFrom(src);
    // A source of another class leaves the pin state as it was; the const_cast only satisfies the
    // macro, and the source is not changed.
    if (const auto* pSource = DYNAMIC_DOWNCAST(CZUVIRecentFileButton, const_cast<CZUVIBaseRibbonElement*>(&src)))
    {
        m_bShowPin = pSource->m_bShowPin;
        m_bPinned = pSource->m_bPinned;
    }
}

void CZUVIRecentFileButton::OnDraw(CDC* pDC)
{
    const CRect rect = GetRect();
    CRect rectInner = rect;
    rectInner.DeflateRect(1, 1);
    // The base class draws with the smaller rectangle in place; without the restore below, the
    // entry would lose another pixel on each side at every paint.
    SetRect(rectInner);
    CZUVIRibbonButton::OnDraw(pDC);
    SetRect(rect);
}

int CZUVIRecentFileButton::DrawMenuItemText(CDC* pDC, const CString& text, CRect rect, UINT nFormat,
                                            COLORREF clrText) const
{
    rect.DeflateRect(7, 0);
    rect.right -= GetMenuRect().Width();
    return CZUVIRibbonButton::DrawMenuItemText(pDC, text, rect, nFormat, clrText);
}

BOOL CZUVIRecentFileButton::IsOnPin(CPoint point) const
{
    return m_bShowPin && GetMenuRect().PtInRect(point);
}

void CZUVIRecentFileButton::OnLButtonDown(CPoint point)
{
    // A press on the pin stops here, so the base class does not take it as a press on the entry.
    if (IsOnPin(point))
        return;
    CZUVIRibbonButton::OnLButtonDown(point);
}

void CZUVIRecentFileButton::OnLButtonUp(CPoint point)
{
    if (!IsOnPin(point))
    {
        CZUVIRibbonButton::OnLButtonUp(point);
        return;
    }
    // The flag flips before the redraw, so the pin is painted in its new state; without a
    // workspace the change stays in this button.
    m_bPinned = !m_bPinned;
    Redraw();
    if (CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace())
        pWorkspace->PinPath(TRUE, GetPath(), m_bPinned);
}

int CZUVIRecentFileButton::GetDropDownWidth() const
{
    // The pinned size counts in both states, so toggling the pin does not change the width.
    return CZUVIVisualManager::GetCurrentManager()->GetPinSize(TRUE).cx + 8;
}

BOOL CZUVIRecentFileButton::NotifyCommand(BOOL bWithDelay)
{
    CWinApp* pApp = AfxGetApp();
    // Entries that share PinnedCommand are told apart by their path and opened by it; other IDs
    // take the base class's way.
    if (GetID() != PinnedCommand || pApp == nullptr)
        return CZUVIRibbonButton::NotifyCommand(bWithDelay);
    const CString path = GetPath();
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    if (bWithDelay && pBar != nullptr && pBar->GetSafeHwnd() != nullptr)
        pBar->OpenPinnedFile(path);
    else
        pApp->OpenDocumentFile(path);
    return TRUE;
}

COLORREF CZUVIRecentFileButton::OnFillBackground(CDC* pDC)
{
    if (!m_bShowPin)
        return CZUVIRibbonButton::OnFillBackground(pDC);
    // TRUE holds if the theme leaves the flag alone.
    BOOL bDark = TRUE;
    const COLORREF clrText = CZUVIVisualManager::GetCurrentManager()->OnFillRibbonRecentFileButton(pDC, this, &bDark);
    m_bDarkPin = bDark;
    return clrText;
}

void CZUVIRecentFileButton::OnDrawBorder(CDC* pDC)
{
    if (!m_bShowPin)
    {
        CZUVIRibbonButton::OnDrawBorder(pDC);
        return;
    }
    CZUVIVisualManager::GetCurrentManager()->OnDrawRibbonRecentFileButtonBorder(pDC, this);
}

void CZUVIRecentFileButton::OnDrawMenuArrow(CDC* pDC, const CRect& rectMenuArrow)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const CSize sizePin = pTheme->GetPinSize(m_bPinned);
    const CRect rectPin(
        CPoint(rectMenuArrow.CenterPoint().x - sizePin.cx / 2, rectMenuArrow.CenterPoint().y - sizePin.cy / 2),
        sizePin);
    pTheme->OnDrawPin(pDC, rectPin, m_bPinned, m_bDarkPin, IsHighlighted(), IsPressed(), IsDisabled());
}
