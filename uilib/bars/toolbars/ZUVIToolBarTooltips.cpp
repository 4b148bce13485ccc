// The toolbar's tooltips: one tool per button (id = position + 1) whose text the bar answers on
// request, from the frame, the command's string resource or the button's own text.
#include "uilib/bars/toolbars/ZUVIToolBar.h"

#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/bars/managers/ZUVIUserToolsManager.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/tooltips/ZUVIToolTipCtrl.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"

namespace toolbar_tooltips
{
// Passed both when the control is created and when a text is set, so the two calls name the same
// kind.
constexpr UINT kToolbarTooltipKind = 2;
constexpr DWORD kToolbarTooltipBit = 0x2;

// Zero and -1 both mean that no command stands behind the button, so neither can have a shortcut.
BOOL IsRealCommand(UINT nID)
{
    return nID != 0 && nID != UINT(-1);
}

// The text of the last tooltip answered: the tooltip control reads it after the notification returns.
CString& LastTooltipText()
{
    // Each answer overwrites the previous one, so a pointer into this string holds only until the
    // next tooltip request.
    static CString s_strText;
    return s_strText;
}
}  // namespace toolbar_tooltips

namespace tooltips = toolbar_tooltips;

// With bRecreate the tools are deleted and added again; without it existing tools only get new
// rectangles. Tool ids follow button positions, so inserting, removing or reordering buttons calls
// for a recreate.
void CZUVIToolBar::RebuildTooltips(BOOL bRecreate)
{
    CToolTipCtrl* pToolTip = m_pToolTip;
    if (pToolTip == nullptr || pToolTip->GetSafeHwnd() == nullptr)
        return;
    if (bRecreate)
    {
        // Deleting a tool moves later ones down, so the loop runs from the end: three tools go as
        // 2, 1, 0.
        for (int nTool = pToolTip->GetToolCount() - 1; nTool >= 0; --nTool)
        {
            TOOLINFO info{};
            info.cbSize = sizeof(TOOLINFO);
            if (pToolTip->SendMessage(TTM_ENUMTOOLS, WPARAM(nTool), LPARAM(&info)))
                pToolTip->SendMessage(TTM_DELTOOL, 0, LPARAM(&info));
        }
        m_nTooltipsCount = 0;
    }

    int nIndex = 0;
    // The index advances in the loop header, so a skipped separator still uses up a position:
    // button, separator, button gives ids 1 and 3.
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr; ++nIndex)
    {
        auto* pButton = static_cast<CZUVIToolbarButton*>(m_Buttons.GetNext(pos));
        if (pButton->m_nStyle == CZUVIToolbarButton::StyleSeparator)
            continue;
        CString strTipText;
        {
            // The inner scope ends the resource object's life before the button's own SetupToolTip
            // runs.
            CZUVILocalResource localResource;
            strTipText = CZUVIToolbarButton::LoadCommandName(pButton->m_nID);
        }
        // A button that returns TRUE has dealt with its tool itself; the bar then only counts it
        // and neither adds nor moves one.
        if (pButton->SetupToolTip(this, nIndex, static_cast<CZUVIToolTipCtrl*>(pToolTip), strTipText))
        {
            if (bRecreate)
                ++m_nTooltipsCount;
        }
        else if (bRecreate)
        {
            // The callback value makes the control ask for the text when it is needed. The id
            // starts at 1 because MFC takes id 0 to mean the whole window rather than a rectangle
            // in it.
            pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, pButton->Rect(), UINT_PTR(nIndex + 1));
            ++m_nTooltipsCount;
        }
        else
        {
            pToolTip->SetToolRect(this, UINT_PTR(nIndex + 1), pButton->Rect());
        }
    }
}

// The control sees only what is relayed here: moves let it find the tool under the pointer, while
// clicks make it hide the tip.
void CZUVIToolBar::RelayToToolTip(MSG* pMsg)
{
    switch (pMsg->message)
    {
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        if (CToolTipCtrl* pToolTip = m_pToolTip; pToolTip != nullptr && pToolTip->GetSafeHwnd() != nullptr)
            pToolTip->RelayEvent(pMsg);
        break;
    default:
        break;
    }
}

// The first source that applies wins: the owner frame, then a user tool's button text or the
// command's resource, then the button's own text. The result may be empty, which OnToolHitTest
// treats as no tooltip.
CString CZUVIToolBar::GetButtonTooltipText(CZUVIToolbarButton* pButton)
{
    CString strText;
    // The frame's text is final and also skips the ampersand removal below.
    if (QueryOwnerFrame(pButton, strText))
        return strText;
    const UINT nID = pButton->m_nID;
    const BOOL bUserImage = pButton->m_bUserButton && pButton->GetUserImage() >= 0;
    // A user button with its own image keeps its own text even for a real command. An empty own
    // text leads into this branch whatever the id.
    if ((tooltips::IsRealCommand(nID) && !bUserImage) || pButton->m_strText.IsEmpty())
    {
        if (g_pUserToolsManager != nullptr && g_pUserToolsManager->FindTool(nID) != nullptr)
        {
            strText = pButton->m_strText;
        }
        else
        {
            CZUVILocalResource localResource;
            strText = CZUVIToolbarButton::LoadCommandName(nID);
        }
    }
    else
    {
        strText = pButton->m_strText;
    }
    // Drops the mnemonic marks, so "&Open" shows as "Open".
    strText.Remove(L'&');
    return strText;
}

// Returns the command id as the tool id, or -1 for no hit. When pTI is given, its text becomes the
// caller's to free, as OnNeedToolTipText does.
INT_PTR CZUVIToolBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    if (!s_bShowTooltips)
        return -1;
    const INT_PTR nBarHit = CZUVIBaseToolBar::OnToolHitTest(point, pTI);
    if (nBarHit != -1)
        return nBarHit;

    auto* pThis = const_cast<CZUVIToolBar*>(this);
    CZUVIToolbarButton* pButton = GetButton(pThis->HitTestButton(point));
    if (pButton == nullptr || pButton->IsMenuOpen())
        return -1;
    CString strText = pThis->GetButtonTooltipText(pButton);
    if (strText.IsEmpty())
        return -1;
    const UINT nID = pButton->m_nID;
    CString strShortcut;
    // Gives, for example, "Save (Ctrl+S)".
    if (s_bShowShortcutKeys && tooltips::IsRealCommand(nID) && pThis->LookupButtonShortcut(pButton, strShortcut))
        strText += L" (" + strShortcut + L")";
    CString strDescription;
    GetCommandMessage(nID, strDescription);

    // An id of -1 would read as a miss to the caller, so it is reported as 0.
    const INT_PTR nToolId = nID == UINT(-1) ? 0 : INT_PTR(nID);
    if (pTI != nullptr)
    {
        CZUVITooltipManager::SetTooltipText(pTI, m_pToolTip, tooltips::kToolbarTooltipKind, strText, strDescription);
        pTI->rect = pButton->Rect();
        pTI->uId = UINT_PTR(nToolId);
        pTI->hwnd = m_hWnd;
    }
    return nToolId;
}

// Finds the button from the current pointer position, not from the tool id in the notification.
// FALSE leaves the notification unanswered.
BOOL CZUVIToolBar::OnNeedToolTipText(UINT, NMHDR* pNMH, LRESULT* pResult)
{
    CToolTipCtrl* pToolTip = m_pToolTip;
    if (pToolTip == nullptr || pNMH->hwndFrom != pToolTip->GetSafeHwnd())
        return FALSE;
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    TOOLINFO info{};
    info.cbSize = sizeof(TOOLINFO);
    // A hit may carry no text or the callback marker; neither is a heap string, so both must be
    // turned away before the free below.
    if (OnToolHitTest(point, &info) == -1 || info.lpszText == nullptr || info.lpszText == LPSTR_TEXTCALLBACK)
        return FALSE;

    CString& strBuffer = tooltips::LastTooltipText();
    // The copy has to come before the free, and it gives the control a buffer that outlives this
    // call.
    strBuffer = info.lpszText;
    ::free(info.lpszText);
    reinterpret_cast<NMTTDISPINFOW*>(pNMH)->lpszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(strBuffer));
    // Setting a maximum width also lets the control break long text over several lines.
    pToolTip->SetMaxTipWidth(ZUVIGlobalData.tooltipMaxWidth);
    *pResult = 0;
    return TRUE;
}

LRESULT CZUVIToolBar::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    if ((wParam & tooltips::kToolbarTooltipBit) == 0)
        return 0;
    // Reset before creation, so the count stays 0 if no control can be made.
    m_nTooltipsCount = 0;
    if (CZUVITooltipManager::CreateToolTip(m_pToolTip, this, tooltips::kToolbarTooltipKind))
        RebuildTooltips(TRUE);
    return 0;
}

LRESULT CZUVIToolBar::OnSetControlAeroForButtons(WPARAM wParam, LPARAM lParam)
{
    CZUVIBaseToolBar::OnSetControlAero(wParam, lParam);
    // The buttons take the bar's glass state as it stands after the base handling.
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr;)
        static_cast<CZUVIToolbarButton*>(m_Buttons.GetNext(pos))->SetOnGlass(IsOnGlass());
    return 0;
}
