// Outlook navigation window: the tooltips of the page buttons and the collapse button, and what
// accessibility clients see of the navigation layout.

#include "uilib/core/tooltips/ZUVITooltipManager.h"
#include "uilib/frames/outlook/ZUVIOutlookBar.h"
#include "uilib/frames/outlook/ZUVIOutlookPopupWnd.h"
#include "uilib/frames/outlook/ZUVIOutlookWnd.h"

#include <oleacc.h>

namespace outlook_wnd_access
{
// The tooltip type and update bit the tooltip manager uses for tab windows.
constexpr UINT kTabToolTipType = 4;
constexpr WPARAM kTabToolTipBit = 0x4;

// Takes null as well as a CWnd whose window has been destroyed, so callers can pass a pointer
// without checking it first.
BOOL IsAlive(const CWnd* pWnd)
{
    return pWnd != nullptr && ::IsWindow(pWnd->GetSafeHwnd());
}

// Hands the window's own accessible object back as VT_DISPATCH. The reference obtained here passes
// to the caller, which must release it. On failure the result is S_FALSE and pvarChild is left as
// it was.
HRESULT AnswerDispatch(CWnd* pWnd, VARIANT* pvarChild)
{
    IDispatch* pDispatch = nullptr;
    if (FAILED(::AccessibleObjectFromWindow(pWnd->GetSafeHwnd(), DWORD(OBJID_CLIENT), IID_IDispatch,
                                            reinterpret_cast<void**>(&pDispatch))) ||
        pDispatch == nullptr)
        return S_FALSE;
    pvarChild->vt = VT_DISPATCH;
    pvarChild->pdispVal = pDispatch;
    return S_OK;
}
}  // namespace outlook_wnd_access

// --- tooltips ---

void CZUVIOutlookWnd::AddCollapseTool()
{
    // Needs a live tooltip control. The tool starts with an empty rectangle, so no point hits it
    // until SetCollapseTool gives it an area.
    if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == nullptr)
        return;
    const CRect rectEmpty;
    m_pToolTip->AddTool(this, m_strCollapseTip, &rectEmpty, CollapseToolId);
    m_pToolTip->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CZUVIOutlookWnd::SetCollapseTool(const CRect& rect, BOOL bCollapsed)
{
    if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == nullptr)
        return;
    // Area and text change together, so the tip names the action the button performs in its
    // current state.
    m_pToolTip->SetToolRect(this, CollapseToolId, rect);
    m_pToolTip->UpdateTipText(bCollapsed ? m_strExpandTip : m_strCollapseTip, this, CollapseToolId);
}

LRESULT CZUVIOutlookWnd::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    // wParam is a mask of tooltip types; an update without the tab bit does not concern this
    // window.
    if ((wParam & outlook_wnd_access::kTabToolTipBit) == 0)
        return 0;
    // The new control knows no tools, so every page and the collapse button must be registered
    // again. The layout runs last, when all tools exist.
    CZUVITooltipManager::DeleteToolTip(m_pToolTip);
    CZUVITooltipManager::CreateToolTip(m_pToolTip, this, outlook_wnd_access::kTabToolTipType);
    for (const auto& pTab : m_arTabs)
        RegisterTabTools(*pTab);
    AddCollapseTool();
    RecalcLayout();
    return 0;
}

BOOL CZUVIOutlookWnd::PreTranslateMessage(MSG* pMsg)
{
    const UINT message = pMsg->message;
    // Client mouse, non-client mouse and key-down messages are relayed. Relaying does not consume
    // the message; the base class still gets it.
    const BOOL bRelay = (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
                        (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK) || message == WM_KEYDOWN;
    if (bRelay && m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr)
        m_pToolTip->RelayEvent(pMsg);
    return CZUVIBaseTabWnd::PreTranslateMessage(pMsg);
}

// --- accessibility: large buttons, caption buttons, then the toolbar and the active page ---

int CZUVIOutlookWnd::GetTabIndexByNumber(int nNumber) const
{
    if (!IsNavigationLayout())
        return CZUVIBaseTabWnd::GetTabIndexByNumber(nNumber);
    // Numbers start at 1 and skip hidden pages and pages without a button. With pages 0 to 3, page
    // 1 hidden and page 3 without a button, number 2 gives index 2 and number 3 gives -1.
    int nFound = 0;
    for (int i = 0; i < GetTabsNum(); ++i)
    {
        if (IsTabVisible(i) && !PageButtonRect(i).IsRectEmpty() && ++nFound == nNumber)
            return i;
    }
    return -1;
}

int CZUVIOutlookWnd::AccCaptionButtonCount() const
{
    // The result also bounds the index into m_captionButtons, so that vector must hold at least
    // this many buttons.
    if (!m_bCaption || !m_bCollapseEnabled)
        return 0;
    return m_bCollapsed ? 2 : 1;
}

CWnd* CZUVIOutlookWnd::AccChildWnd(int nChildId)
{
    // Child ids run through large buttons, caption buttons, toolbar, then page. With 3 large
    // buttons and 1 caption button the toolbar is 5 and the page 6; a second caption button moves
    // them to 6 and 7.
    const int nFirstWindow = GetLargeButtonCount() + AccCaptionButtonCount() + 1;
    CWnd* pWnd = nChildId == nFirstWindow ? &m_wndToolBar : nChildId == nFirstWindow + 1 ? GetActiveWnd() : nullptr;
    return outlook_wnd_access::IsAlive(pWnd) ? pWnd : nullptr;
}

HRESULT CZUVIOutlookWnd::get_accChildCount(long* pcountChildren)
{
    if (!IsNavigationLayout())
        return CZUVIBaseTabWnd::get_accChildCount(pcountChildren);
    // The fixed 2 covers the toolbar and the active page, so the sum must stay in step with the
    // ids in AccChildWnd.
    if (pcountChildren == nullptr)
        return E_INVALIDARG;
    *pcountChildren = 2 + AccCaptionButtonCount() + GetLargeButtonCount();
    return S_OK;
}

HRESULT CZUVIOutlookWnd::get_accChild(VARIANT varChild, IDispatch** ppdispChild)
{
    if (!IsNavigationLayout())
        return CZUVIBaseTabWnd::get_accChild(varChild, ppdispChild);
    if (ppdispChild == nullptr)
        return E_INVALIDARG;
    *ppdispChild = nullptr;
    // Only the toolbar and the page have a window to answer for them; button ids and variants
    // other than VT_I4 go to the base class.
    CWnd* pWnd = varChild.vt == VT_I4 ? AccChildWnd(int(varChild.lVal)) : nullptr;
    if (pWnd == nullptr)
        return CZUVIBaseTabWnd::get_accChild(varChild, ppdispChild);
    return SUCCEEDED(::AccessibleObjectFromWindow(pWnd->GetSafeHwnd(), DWORD(OBJID_CLIENT), IID_IDispatch,
                                                  reinterpret_cast<void**>(ppdispChild)))
               ? S_OK
               : S_FALSE;
}

HRESULT CZUVIOutlookWnd::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    if (IsCompactLayout())
        return S_FALSE;
    return CZUVIBaseTabWnd::get_accValue(varChild, pszValue);
}

HRESULT CZUVIOutlookWnd::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt)
{
    if (IsNavigationLayout())
        return E_INVALIDARG;
    return CZUVIBaseTabWnd::accNavigate(navDir, varStart, pvarEndUpAt);
}

HRESULT CZUVIOutlookWnd::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (!IsNavigationLayout())
        return CZUVIBaseTabWnd::accHitTest(xLeft, yTop, pvarChild);
    if (pvarChild == nullptr)
        return E_INVALIDARG;
    const CPoint ptScreen{int(xLeft), int(yTop)};
    const int nLarge = GetLargeButtonCount();
    // The two windows are tested first, in screen coordinates, and answer with their own object so
    // that the client can continue the search inside them.
    for (CWnd* pWnd :
         {AccChildWnd(nLarge + AccCaptionButtonCount() + 1), AccChildWnd(nLarge + AccCaptionButtonCount() + 2)})
    {
        CRect rectWnd;
        if (pWnd == nullptr || !pWnd->IsWindowVisible())
            continue;
        pWnd->GetWindowRect(rectWnd);
        if (rectWnd.PtInRect(ptScreen))
            return outlook_wnd_access::AnswerDispatch(pWnd, pvarChild);
    }
    CPoint point = ptScreen;
    // Button rectangles are in client coordinates, unlike the window rectangles above.
    ScreenToClient(&point);
    int nChild = 0;
    for (int nNumber = 1; nNumber <= nLarge && nChild == 0; ++nNumber)
        nChild = PageButtonRect(GetTabIndexByNumber(nNumber)).PtInRect(point) ? nNumber : 0;
    // Caption ids follow the large buttons: with 3 of those, the first caption button is child 4.
    for (int i = 0; i < AccCaptionButtonCount() && nChild == 0; ++i)
        nChild = m_captionButtons[size_t(i)]->m_rect.PtInRect(point) ? nLarge + 1 + i : 0;
    // Loads m_AccData for the child that was hit; a miss reports the window itself.
    if (nChild != 0)
        PrepareAccChildData(nChild);
    pvarChild->vt = VT_I4;
    pvarChild->lVal = nChild != 0 ? nChild : CHILDID_SELF;
    return S_OK;
}

BOOL CZUVIOutlookWnd::PrepareAccChildData(int nChildId)
{
    if (!IsNavigationLayout())
        return CZUVIBaseTabWnd::PrepareAccChildData(nChildId);
    // Cleared first because the branches below fill different fields; the window branch sets
    // neither state nor default action, which would otherwise remain from the previous child.
    m_AccData.ClearAccessibilityData();
    const int nLarge = GetLargeButtonCount();
    if (nChildId >= 1 && nChildId <= nLarge)
        return GetAccTabInfo(GetTabIndexByNumber(nChildId));
    // Reverses the numbering of accHitTest: with 3 large buttons, id 4 becomes caption index 0.
    const int nCaption = nChildId - nLarge - 1;
    if (nCaption >= 0 && nCaption < AccCaptionButtonCount())
    {
        DWORD dwState = 0;
        CRect rectScreen;
        m_captionButtons[size_t(nCaption)]->GetAccessibleInfo(m_AccData.name, m_AccData.defaultAction, dwState,
                                                              rectScreen);
        m_AccData.role = ROLE_SYSTEM_PUSHBUTTON;
        m_AccData.state = dwState;
        m_AccData.location = rectScreen;
        return TRUE;
    }
    // Ids outside the range, including 0, end here with FALSE and cleared data.
    CWnd* pWnd = AccChildWnd(nChildId);
    if (pWnd == nullptr)
        return FALSE;
    pWnd->GetWindowText(m_AccData.name);
    m_AccData.role = pWnd == &m_wndToolBar ? ROLE_SYSTEM_TOOLBAR : ROLE_SYSTEM_PANE;
    CRect rect;
    pWnd->GetWindowRect(rect);
    m_AccData.location = rect;
    return TRUE;
}
