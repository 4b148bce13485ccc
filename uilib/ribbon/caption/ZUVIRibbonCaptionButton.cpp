/*
 * Draws the caption's system buttons and turns a click into a WM_SYSCOMMAND carrying the button's
 * command id. The target is the owner window if one was given, otherwise the parent frame of the
 * ribbon bar.
 */
#include "uilib/ribbon/caption/ZUVIRibbonCaptionButton.h"

#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonCaptionButton, CZUVIRibbonButton)
IMPLEMENT_DYNAMIC(CZUVIRibbonAutoHideButton, CZUVIRibbonCaptionButton)

CZUVIRibbonCaptionButton::CZUVIRibbonCaptionButton(UINT uiCmd, HWND hwndOwner) : m_hwndOwner(hwndOwner)
{
    SetID(uiCmd);
}

CSize CZUVIRibbonCaptionButton::GetRegularSize(CDC*)
{
    const CSize sizeSpacing = GetPreferredSize();
    return CSize(sizeSpacing.cx + ::GetSystemMetrics(SM_CXMENUSIZE),
                 sizeSpacing.cy + ::GetSystemMetrics(SM_CYMENUSIZE));
}

void CZUVIRibbonCaptionButton::OnDraw(CDC* pDC)
{
    // A button with its own owner window is drawn as active whether or not the frame is.
    m_nActive = m_hwndOwner != nullptr || IsFrameActive();
    CZUVIVisualManager::GetCurrentManager()->OnDrawRibbonCaptionButton(pDC, this);
}

void CZUVIRibbonCaptionButton::OnLButtonUp(CPoint)
{
    // A release counts only if the press began here and the mouse is still over the button.
    if (!IsPressed() || !IsHighlighted())
        return;
    HWND hwndTarget = m_hwndOwner;
    if (hwndTarget == nullptr)
    {
        CZUVIRibbonBar* pBar = GetParentRibbonBar();
        CWnd* pFrame = pBar != nullptr && pBar->GetSafeHwnd() != nullptr ? pBar->GetParentFrame() : nullptr;
        hwndTarget = pFrame != nullptr ? pFrame->GetSafeHwnd() : nullptr;
    }
    // Posted rather than sent, so the command runs after this handler has finished with the
    // button.
    if (hwndTarget != nullptr)
        ::PostMessage(hwndTarget, WM_SYSCOMMAND, GetID(), 0);
    SetHighlighted(FALSE);
}

void CZUVIRibbonAutoHideButton::OnDraw(CDC* pDC)
{
    CZUVIVisualManager::GetCurrentManager()->OnDrawRibbonAutoHideButton(pDC, GetRect(), IsHighlighted(), 0xFF000000,
                                                                        0xFF000000);
}
