/*
 * Turns a spin step into a new value and a command of the owning ribbon edit. The step goes to the
 * element first; a message posted to itself then reads the buddy's text, stores it in the element
 * and sends the command.
 */
#include "uilib/ribbon/edits/ZUVIRibbonSpinButtonCtrl.h"

#include "uilib/controls/dialogs/ZUVIDrawOnGlass.h"
#include "uilib/ribbon/edits/ZUVIRibbonEdit.h"
#include "uilib/ribbon/edits/ZUVIRibbonEditCtrl.h"

#include <optional>

BEGIN_MESSAGE_MAP(CZUVIRibbonSpinButtonCtrl, CZUVISpinButtonCtrl)
ON_NOTIFY_REFLECT_EX(UDN_DELTAPOS, &CZUVIRibbonSpinButtonCtrl::OnDeltaPos)
ON_MESSAGE(CZUVIRibbonSpinButtonCtrl::WM_APPLY_SPIN, &CZUVIRibbonSpinButtonCtrl::OnApplySpin)
END_MESSAGE_MAP()

BOOL CZUVIRibbonSpinButtonCtrl::PreTranslateMessage(MSG* pMsg)
{
    // A value typed into the box is committed before the spin changes it.
    if (pMsg->message == WM_LBUTTONDOWN)
    {
        auto* pEdit = DYNAMIC_DOWNCAST(CZUVIRibbonEditCtrl, GetFocus());
        if (pEdit != nullptr)
            pEdit->OnKillFocus(GetBuddy());
    }
    return CZUVISpinButtonCtrl::PreTranslateMessage(pMsg);
}

void CZUVIRibbonSpinButtonCtrl::OnDraw(CDC* pDC)
{
    // Declared outside the condition so that the glass object lives until the base drawing is
    // done.
    std::optional<CZUVIDrawOnGlass> glass;
    if (m_bQATOnGlass)
        glass.emplace();
    CZUVISpinButtonCtrl::OnDraw(pDC);
}

BOOL CZUVIRibbonSpinButtonCtrl::OnDeltaPos(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (GetBuddy() == nullptr)
        return FALSE;
    m_edit.OnSpinDelta(reinterpret_cast<NMUPDOWN*>(pNMHDR));
    // Posted because this notification arrives before the control changes its position; the
    // buddy's text is read afterwards.
    PostMessage(WM_APPLY_SPIN);
    return FALSE;
}

LRESULT CZUVIRibbonSpinButtonCtrl::OnApplySpin(WPARAM, LPARAM)
{
    // The buddy may have gone between posting and handling.
    CWnd* pBuddy = GetBuddy();
    if (pBuddy == nullptr)
        return 0;
    CString strText;
    pBuddy->GetWindowText(strText);
    m_edit.SetEditText(strText);
    m_edit.NotifyCommand(FALSE);
    return 0;
}
