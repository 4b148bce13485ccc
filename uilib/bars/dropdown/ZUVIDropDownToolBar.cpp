/*
 * Tracks the mouse over a dropped-down palette and turns the release into a command. Mouse moves
 * keep m_iTracked on the enabled button under the cursor. The button-up then either closes the
 * popup or hands that button to OnMenuItemChosen, which sets the parent button's default command,
 * posts the command to the owner and destroys the frame. A copy filled by ShareButtonsOf lists the
 * same button objects as its source, so it has to drop them before it goes away.
 */
#include "uilib/bars/dropdown/ZUVIDropDownToolBar.h"

#include "uilib/bars/dropdown/ZUVIDropDownFrame.h"
#include "uilib/bars/dropdown/ZUVIDropDownToolbarButton.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"

IMPLEMENT_SERIAL(CZUVIDropDownToolBar, CZUVIToolBar, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(CZUVIDropDownToolBar, CZUVIToolBar)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CZUVIDropDownToolBar::CZUVIDropDownToolBar()
{
    m_bLocked = TRUE;
}

CZUVIDropDownToolBar::~CZUVIDropDownToolBar()
{
    ReleaseSharedButtons();
}

void CZUVIDropDownToolBar::ShareButtonsOf(CZUVIDropDownToolBar& source)
{
    for (POSITION pos = source.m_Buttons.GetHeadPosition(); pos != nullptr;)
        m_Buttons.AddTail(source.m_Buttons.GetNext(pos));
    m_bSharesButtons = TRUE;
}

void CZUVIDropDownToolBar::ReleaseSharedButtons()
{
    if (!m_bSharesButtons)
        return;
    // Only the list entries go; the button objects still belong to the source bar.
    m_Buttons.RemoveAll();
    m_bSharesButtons = FALSE;
}

void CZUVIDropDownToolBar::TrackButton(int nIndex)
{
    if (nIndex == m_iTracked)
        return;
    if (CZUVIToolbarButton* pOld = GetButton(m_iTracked))
    {
        pOld->m_nStyle &= ~CZUVIToolbarButton::StatePressed;
        const CRect rectOld = pOld->Rect();
        InvalidateRect(&rectOld);
    }
    m_iTracked = nIndex;
    if (CZUVIToolbarButton* pNew = GetButton(m_iTracked))
    {
        pNew->m_nStyle |= CZUVIToolbarButton::StatePressed;
        const CRect rectNew = pNew->Rect();
        InvalidateRect(&rectNew);
    }
    UpdateWindow();
}

void CZUVIDropDownToolBar::OnMouseMove(UINT, CPoint point)
{
    int nIndex = HitTestButton(point);
    const CZUVIToolbarButton* pButton = GetButton(nIndex);
    // Separators and disabled buttons count as no button, so releasing over one closes the popup
    // without a command.
    if (pButton == nullptr || pButton->IsSeparator() || (pButton->m_nStyle & CZUVIToolbarButton::StateDisabled) != 0)
        nIndex = -1;
    TrackButton(nIndex);
}

void CZUVIDropDownToolBar::OnLButtonUp(UINT, CPoint point)
{
    auto* pFrame = DYNAMIC_DOWNCAST(CZUVIDropDownFrame, GetParent());
    CRect rectClient;
    GetClientRect(&rectClient);
    if (!rectClient.PtInRect(point) || m_iTracked < 0)
    {
        ::ReleaseCapture();
        if (pFrame != nullptr)
            pFrame->DestroyWindow();
        return;
    }
    // The pressed look is cleared here because the source bar shares this button object and would
    // show it too.
    CZUVIToolbarButton* pButton = GetButton(m_iTracked);
    pButton->m_nStyle &= ~CZUVIToolbarButton::StatePressed;
    m_iTracked = -1;
    ::ReleaseCapture();
    OnMenuItemChosen(pButton);
}

BOOL CZUVIDropDownToolBar::OnMenuItemChosen(CZUVIToolbarButton* pButton)
{
    if (pButton == nullptr || (pButton->m_nStyle & CZUVIToolbarButton::StateDisabled) != 0 || pButton->m_nID == 0 ||
        pButton->m_nID == UINT(-1))
        return FALSE;
    auto* pFrame = DYNAMIC_DOWNCAST(CZUVIDropDownFrame, GetParent());
    if (pFrame == nullptr)
        return FALSE;
    const UINT uiCmd = pButton->m_nID;
    if (CZUVIDropDownToolbarButton* pParentButton = pFrame->GetParentButton())
        pParentButton->SetDefaultCommand(uiCmd);
    // Posted rather than sent, so the command is handled from the message queue and not in the
    // middle of closing the popup.
    if (CWnd* pOwner = GetOwner(); pOwner != nullptr && ::IsWindow(pOwner->GetSafeHwnd()))
        pOwner->PostMessage(WM_COMMAND, uiCmd);
    pFrame->DestroyWindow();
    return TRUE;
}
