// The MDI documents as tabs in the ribbon's caption: switching them on and off for the MDI frame,
// their place in the caption, their painting and the presses the bar routes to them.

#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionMDITabs.h"

BOOL CZUVIRibbonBar::IsCaptionMDITabsShown() const
{
    return m_pCaptionMDITabs != nullptr && !m_pCaptionMDITabs->GetRect().IsRectEmpty();
}

void CZUVIRibbonBar::EnableCaptionMDITabs(BOOL bEnable, const CZUVIRibbonCaptionMDITabsOptions* pOptions)
{
    m_nMDITabLineY = -1;
    auto* pFrame = GetSafeHwnd() != nullptr ? DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, GetParentFrame()) : nullptr;
    if (pFrame == nullptr)
        return;
    if (bEnable)
    {
        if (m_pCaptionMDITabs == nullptr)
        {
            m_pCaptionMDITabs = std::make_unique<CZUVIRibbonCaptionMDITabs>(pOptions);
            m_pCaptionMDITabs->SetParentRibbonBar(this);
            m_pCaptionMDITabs->SetCaptionElement(TRUE);
        }
        else if (pOptions != nullptr)
        {
            m_pCaptionMDITabs->SetOptions(*pOptions);
        }
        pFrame->GetClientArea().AttachRibbonCaptionTabs(m_pCaptionMDITabs.get());
        if (!pFrame->IsClosing())
            pFrame->OnRibbonCaptionTabsChanged(TRUE);
    }
    else if (m_pCaptionMDITabs != nullptr)
    {
        // Documents move between frames only while the tabs exist: they come back first. The row
        // lets go of the client area as it goes.
        pFrame->ReattachAllDetachedChildren();
        m_pCaptionMDITabs.reset();
        pFrame->OnRibbonCaptionTabsChanged(FALSE);
    }
    // A caption bar grows to the tabs' height, and the caption shows the tabs or the title again.
    pFrame->RecalcLayout();
    RecalcLayout();
}

int CZUVIRibbonBar::GetCaptionMDITabsCount() const
{
    return m_pCaptionMDITabs != nullptr ? m_pCaptionMDITabs->GetTabsNum() : 0;
}

const CZUVIRibbonCaptionMDITabsOptions* CZUVIRibbonBar::GetCaptionMDITabsSettings() const
{
    return m_pCaptionMDITabs != nullptr ? &m_pCaptionMDITabs->GetOptions() : nullptr;
}

// The frame's print preview keeps its caption free of the bar's caption elements.
BOOL CZUVIRibbonBar::AreCaptionElementsSuppressed()
{
    const CZUVIDockManager* pDockManager = ZUVIGlobalUtils.FindDockManager(GetParentFrame());
    return pDockManager != nullptr && pDockManager->IsPreviewMode();
}

// The tabs take the caption's text area right of the quick access toolbar; in backstage mode, in
// print preview, without the ribbon body or in too little room they show nothing and the title
// comes back.
void CZUVIRibbonBar::PlaceCaptionMDITabs(CDC* pDC, BOOL bBodyHidden)
{
    if (m_pCaptionMDITabs == nullptr)
        return;
    CRect rect;
    if (m_bReplaceFrameCaption && !m_bBackstageMode && !bBodyHidden && !AreCaptionElementsSuppressed() &&
        m_rectCaptionText.Width() >= ZUVIGlobalUtils.ScaleForDpi(16))
        rect = m_rectCaptionText;
    m_pCaptionMDITabs->OnCalcTextSize(pDC);
    m_pCaptionMDITabs->SetRect(rect);
    m_pCaptionMDITabs->OnAfterChangeRect(pDC);
}

// A line runs under the tabs across the whole caption; it stays where it was while the tabs have
// no room.
void CZUVIRibbonBar::DrawCaptionMDITabs(CDC* pDC)
{
    const BOOL bShown = IsCaptionMDITabsShown();
    if (!bShown && m_nMDITabLineY <= 0)
        return;
    if (bShown)
        m_nMDITabLineY = m_pCaptionMDITabs->GetRect().bottom - 1;
    const COLORREF clrLine = Theme()->GetRibbonCaptionMDITabBorderColor(nullptr);
    if (clrLine != kNoColor)
    {
        const CPoint from(m_rectCaption.left, m_nMDITabLineY);
        const CPoint to(m_rectCaption.right, m_nMDITabLineY);
        // On glass only the alpha-aware line shows.
        if (m_bGlassActive)
        {
            CZUVIDrawManager draw(*pDC);
            draw.DrawLine(from.x, from.y, to.x, to.y, clrLine);
        }
        else
        {
            CZUVIPenSelector pen(*pDC, clrLine);
            const POINT line[2] = {from, to};
            pDC->Polyline(line, 2);
        }
    }
    if (bShown)
        m_pCaptionMDITabs->OnDraw(pDC);
}

CRect CZUVIRibbonBar::GetCaptionTitleRect() const
{
    CRect rect = m_rectCaptionText;
    if (!IsCaptionMDITabsShown())
        return rect;
    for (const CZUVIBaseRibbonElement* pItem : m_pCaptionMDITabs->GetButtons())
        if (!pItem->GetRect().IsRectEmpty())
            rect.left = std::max(rect.left, pItem->GetRect().right + ZUVIGlobalUtils.ScaleForDpi(4));
    rect.left = std::min(rect.left, rect.right);
    return rect;
}

void CZUVIRibbonBar::OnCaptionMDITabPress(const MSG& msg)
{
    if (m_pCaptionMDITabs == nullptr || msg.hwnd != GetSafeHwnd())
        return;
    const CPoint point(int(short(LOWORD(msg.lParam))), int(short(HIWORD(msg.lParam))));
    auto* pTab = DYNAMIC_DOWNCAST(CZUVIRibbonCaptionMDITab, m_pCaptionMDITabs->HitTest(point));
    if (pTab == nullptr)
        return;
    if (msg.message == WM_RBUTTONDOWN)
        pTab->ActivateTab();
    else
        pTab->CloseTab(TRUE);
}
