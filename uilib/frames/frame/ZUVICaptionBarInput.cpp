/*
 * Turns mouse input, tooltip requests and accessibility queries into highlights, tips and messages
 * to the owner. OnMouseMove keeps the hot states, the button handlers build on them and
 * OnMouseLeave clears them, so a click depends on the moves before it. Positions are not worked
 * out here: they come from the last layout, and for links from the last paint. Accessibility
 * numbers the elements through RebuildAccMap and ends in the same NotifyOwner and HideOnClose as
 * the mouse.
 */
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/tooltips/ZUVIToolTipCtrl.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"
#include "uilib/frames/frame/ZUVICaptionBar.h"
#include "resources/uilib/uilib_res.h"

namespace caption_bar_input
{
// The IDs have to stay consecutive, because CreateToolTip loops from the first to the last.
enum Tool
{
    ToolClose = 1,
    ToolText,
    ToolImage,
    ToolButton
};

enum AccKind
{
    AccButton = 1,
    AccClose = 2,
    AccFirstHyperlink = 3
};

// One text buffer for every caption bar's tooltips.
CString& TipText()
{
    // Static because OnNeedTipText hands the tooltip a pointer into it that must outlive the call.
    // The next request overwrites it.
    static CString s_strTipText;
    return s_strTipText;
}
}  // namespace caption_bar_input

// --- mouse -----------------------------------------------------------------------------------------

int CZUVICaptionBar::HitTestHyperlink(CPoint point) const
{
    for (size_t i = 0; i < m_arLinkRects.size(); i++)
        if (m_arLinkRects[i].PtInRect(point))
            return int(i);
    return -1;
}

void CZUVICaptionBar::RepaintRect(const CRect& rect)
{
    InvalidateRect(rect, TRUE);
    // Paints at once, so a pressed or released look is on screen before a following SendMessage to
    // the owner, which may take long.
    UpdateWindow();
}

void CZUVICaptionBar::NotifyOwner(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    CWnd* pTarget = GetOwner() != nullptr ? GetOwner() : GetParent();
    if (pTarget != nullptr)
        pTarget->SendMessage(nMessage, wParam, lParam);
}

void CZUVICaptionBar::HideOnClose()
{
    if (CanHideOnClose())
        ShowBar(FALSE, FALSE, FALSE);
}

void CZUVICaptionBar::OnMouseMove(UINT nFlags, CPoint point)
{
    CZUVIControlBar::OnMouseMove(nFlags, point);
    BOOL bStartTracking = FALSE;
    if (HasCommandButton() && m_bBtnEnabled)
    {
        const BOOL bHot = m_rectButton.PtInRect(point);
        if (bHot != m_bIsBtnHighlighted)
        {
            m_bIsBtnHighlighted = bHot;
            // The pressed state follows the pointer while the mouse button is held: it goes when
            // the pointer leaves the rectangle, so a release outside is no click, and comes back
            // when the pointer returns.
            m_bIsBtnPressed = (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0 && bHot;
            RepaintRect(m_rectButton);
            bStartTracking |= bHot;
        }
    }
    if (!m_rectClose.IsRectEmpty())
    {
        const BOOL bHot = m_rectClose.PtInRect(point);
        if (bHot != m_bIsCloseBtnHighlighted)
        {
            m_bIsCloseBtnHighlighted = bHot;
            m_bIsCloseBtnPressed = (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0 && bHot;
            RepaintRect(m_rectClose);
            bStartTracking |= bHot;
        }
    }
    const int nHotLink = HitTestHyperlink(point);
    if (nHotLink != m_nHotHyperlink)
    {
        if (m_nHotHyperlink >= 0 && m_nHotHyperlink < int(m_arLinkRects.size()))
            RepaintRect(m_arLinkRects[size_t(m_nHotHyperlink)]);
        m_nHotHyperlink = nHotLink;
        if (nHotLink >= 0)
            RepaintRect(m_arLinkRects[size_t(nHotLink)]);
        bStartTracking = TRUE;
    }
    // WM_MOUSELEAVE comes once for each request, so tracking is asked for again only after
    // OnMouseLeave has cleared the flag. Without it a highlight would stay when the pointer leaves
    // the bar.
    if (bStartTracking && !m_bTracked)
    {
        m_bTracked = TRUE;
        TRACKMOUSEEVENT request{sizeof(request), TME_LEAVE, GetSafeHwnd(), 0};
        ::TrackMouseEvent(&request);
    }
}

void CZUVICaptionBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    CZUVIControlBar::OnLButtonDown(nFlags, point);
    if (m_bIsBtnHighlighted && m_bBtnEnabled && HasCommandButton() && m_rectButton.PtInRect(point))
    {
        m_bIsBtnPressed = TRUE;
        RepaintRect(m_rectButton);
        // A drop-down button sends its command on the press, a push button on the release in
        // OnLButtonUp.
        if (m_bBtnHasDropDownArrow)
            NotifyOwner(WM_COMMAND, m_uiBtnID, 0);
    }
    else if (m_bIsCloseBtnHighlighted && m_rectClose.PtInRect(point))
    {
        m_bIsCloseBtnPressed = TRUE;
        RepaintRect(m_rectClose);
    }
    m_nPressedHyperlink = HitTestHyperlink(point);
}

void CZUVICaptionBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    CZUVIControlBar::OnLButtonUp(nFlags, point);
    if (m_bIsBtnPressed)
    {
        // Cleared before the owner is told, as its handler runs inside SendMessage and may come
        // back to this bar.
        m_bIsBtnPressed = FALSE;
        RepaintRect(m_rectButton);
        if (!m_bBtnHasDropDownArrow && HasCommandButton())
            NotifyOwner(WM_COMMAND, m_uiBtnID, 0);
    }
    else if (m_bIsCloseBtnPressed)
    {
        m_bIsCloseBtnPressed = FALSE;
        RepaintRect(m_rectClose);
        HideOnClose();
    }
    else if (m_nPressedHyperlink >= 0 && m_nPressedHyperlink == m_nHotHyperlink)
        NotifyOwner(RUVO_ON_CLICK_CAPTIONBAR_HYPERLINK, WPARAM(m_nPressedHyperlink), reinterpret_cast<LPARAM>(this));
    // Press and release have to be on the same link: pressed on link 0 and released on link 1
    // sends nothing. The press is forgotten either way.
    m_nPressedHyperlink = -1;
}

void CZUVICaptionBar::OnMouseLeave()
{
    m_bTracked = FALSE;
    if (m_bIsBtnPressed || m_bIsBtnHighlighted)
    {
        m_bIsBtnPressed = m_bIsBtnHighlighted = FALSE;
        RepaintRect(m_rectButton);
    }
    if (m_bIsCloseBtnPressed || m_bIsCloseBtnHighlighted)
    {
        m_bIsCloseBtnPressed = m_bIsCloseBtnHighlighted = FALSE;
        RepaintRect(m_rectClose);
    }
    if (m_nHotHyperlink >= 0 && m_nHotHyperlink < int(m_arLinkRects.size()))
        RepaintRect(m_arLinkRects[size_t(m_nHotHyperlink)]);
    m_nHotHyperlink = -1;
}

BOOL CZUVICaptionBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // WM_SETCURSOR carries no position, so it is asked for. Returning TRUE for a link keeps the
    // base class from putting its own cursor back.
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if (HitTestHyperlink(point) >= 0)
    {
        ::SetCursor(ZUVIGlobalData.LoadHandCursor());
        return TRUE;
    }
    return CZUVIControlBar::OnSetCursor(pWnd, nHitTest, message);
}

void CZUVICaptionBar::OnRButtonUp(UINT nFlags, CPoint point)
{
    if (CZUVIToolBar::IsCustomizeMode())
    {
        CZUVIControlBar::OnRButtonUp(nFlags, point);
        return;
    }
    ClientToScreen(&point);
    OnShowContextMenu(GetOwner() != nullptr ? GetOwner() : GetParent(), point.x, point.y);
}

// --- tooltips --------------------------------------------------------------------------------------

void CZUVICaptionBar::CreateToolTip()
{
    if (!CZUVITooltipManager::CreateToolTip(m_pToolTip, this, TooltipType) || m_pToolTip == nullptr)
        return;
    m_pToolTip->SendMessage(TTM_SETMAXTIPWIDTH, 0, ZUVIGlobalUtils.ScaleForDpi(640));
    // The tools start with empty rectangles, which no point can hit, until UpdateTooltipRects
    // places them. Their texts are asked for through OnNeedTipText.
    for (UINT nTool = caption_bar_input::ToolClose; nTool <= caption_bar_input::ToolButton; nTool++)
        m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, CRect(0, 0, 0, 0), nTool);
}

void CZUVICaptionBar::UpdateTooltipRects()
{
    using namespace caption_bar_input;
    // A layout can run before OnCreate has made the tooltip.
    if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == nullptr)
        return;
    m_pToolTip->SetToolRect(this, ToolClose, m_rectClose);
    // An empty rectangle switches a tool off: the text has a tip only while it is cut short, image
    // and button only when a tip text is set.
    m_pToolTip->SetToolRect(this, ToolText, m_bTextIsTruncated ? m_rectDrawText : CRect());
    m_pToolTip->SetToolRect(this, ToolImage, m_strImageToolTip.IsEmpty() ? CRect() : m_rectImage);
    m_pToolTip->SetToolRect(this, ToolButton, m_strButtonToolTip.IsEmpty() ? CRect() : m_rectButton);
}

LRESULT CZUVICaptionBar::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    if ((UINT(wParam) & TooltipType) != 0)
    {
        // The new control has its tools at empty rectangles, so the ones from the last layout must
        // be set again.
        CZUVITooltipManager::DeleteToolTip(m_pToolTip);
        CreateToolTip();
        UpdateTooltipRects();
    }
    return 0;
}

BOOL CZUVICaptionBar::PreTranslateMessage(MSG* pMsg)
{
    switch (pMsg->message)
    {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        // The tools are added without subclassing the bar, so the control sees the mouse only
        // through this relay.
        if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr)
            m_pToolTip->RelayEvent(pMsg);
        break;
    }
    return CZUVIControlBar::PreTranslateMessage(pMsg);
}

BOOL CZUVICaptionBar::OnNeedTipText(UINT, NMHDR* pNMH, LRESULT*)
{
    using namespace caption_bar_input;
    // The message map takes tooltip requests for all IDs up to 0xFFFF, so those of other tooltips
    // can arrive here too and are passed on with FALSE. No tip is given while a popup menu is
    // active.
    if (m_pToolTip == nullptr || pNMH->hwndFrom != m_pToolTip->GetSafeHwnd() ||
        CZUVIPopupMenu::m_pActivePopupMenu != nullptr)
        return FALSE;
    CString strDescription;
    CString& strText = TipText();
    switch (pNMH->idFrom)
    {
    case ToolClose:
    {
        CZUVILocalResource localResource;
        strText.LoadString(IDS_ZUVI_PANE_TIP_CLOSE);
        break;
    }
    case ToolText:
        strText = GetPlainText();
        break;
    case ToolImage:
        strText = m_strImageToolTip;
        strDescription = m_strImageDescription;
        break;
    case ToolButton:
        strText = m_strButtonToolTip;
        strDescription = m_strButtonDescription;
        break;
    default:
        return FALSE;
    }
    if (strText.IsEmpty())
        return FALSE;
    // A description needs the library's own tooltip class; a plain CToolTipCtrl gets the text
    // alone.
    if (auto* pToolTip = DYNAMIC_DOWNCAST(CZUVIToolTipCtrl, m_pToolTip);
        pToolTip != nullptr && !strDescription.IsEmpty())
        pToolTip->SetDescriptionText(strDescription);
    reinterpret_cast<NMTTDISPINFOW*>(pNMH)->lpszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(strText));
    return TRUE;
}

void CZUVICaptionBar::OnDestroy()
{
    CZUVITooltipManager::DeleteToolTip(m_pToolTip);
    CZUVIControlBar::OnDestroy();
}

// --- accessibility ---------------------------------------------------------------------------------

void CZUVICaptionBar::RebuildAccMap()
{
    using namespace caption_bar_input;
    // Numbers the present elements from 1 without gaps, since 0 is CHILDID_SELF. A message bar
    // with two links and no button has the close button as 1 and the links as 2 and 3; with a
    // button in front these become 2, 3 and 4. An element's ID therefore changes with the content.
    m_AccMap.RemoveAll();
    int nId = 0;
    if (HasCommandButton() && !m_rectButton.IsRectEmpty())
        m_AccMap.SetAt(AccButton, ++nId);
    if (!m_rectClose.IsRectEmpty())
        m_AccMap.SetAt(AccClose, ++nId);
    // Links are counted from the text, so one that has not been painted yet is listed as well.
    for (int i = 0; i < GetHyperlinkCount(); i++)
        m_AccMap.SetAt(AccFirstHyperlink + i, ++nId);
}

int CZUVICaptionBar::AccKindOfChild(int nChildId) const
{
    // The map leads from kind to ID, so the way back is a search. 0 is no kind and means not
    // found, which is also the answer for CHILDID_SELF.
    POSITION pos = m_AccMap.GetStartPosition();
    while (pos != nullptr)
    {
        int nKind = 0;
        int nId = 0;
        m_AccMap.GetNextAssoc(pos, nKind, nId);
        if (nId == nChildId)
            return nKind;
    }
    return 0;
}

HRESULT CZUVICaptionBar::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == nullptr)
        return E_INVALIDARG;
    RebuildAccMap();
    *pcountChildren = long(m_AccMap.GetCount());
    return S_OK;
}

HRESULT CZUVICaptionBar::get_accChild(VARIANT, IDispatch** ppdispChild)
{
    if (ppdispChild == nullptr)
        return E_INVALIDARG;
    *ppdispChild = nullptr;
    // The elements have no objects of their own; the null pointer with S_FALSE tells the client to
    // ask this bar about them by child ID.
    return S_FALSE;
}

BOOL CZUVICaptionBar::PrepareAccChildData(int nChildId)
{
    using namespace caption_bar_input;
    // Cleared first so that no field of another child remains. The ID is then looked up in the map
    // as the last count, hit test or action left it, as it is not rebuilt here.
    m_AccData.ClearAccessibilityData();
    const int nKind = AccKindOfChild(nChildId);
    CRect rect;
    if (nKind == AccButton)
    {
        m_AccData.name = m_strBtnText;
        m_AccData.defaultAction = m_bBtnHasDropDownArrow ? L"Open" : L"Press";
        m_AccData.description = m_strButtonDescription;
        m_AccData.role = m_bBtnHasDropDownArrow ? ROLE_SYSTEM_BUTTONDROPDOWN : ROLE_SYSTEM_PUSHBUTTON;
        m_AccData.state = STATE_SYSTEM_FOCUSABLE;
        if (!m_bBtnEnabled)
            m_AccData.state |= STATE_SYSTEM_UNAVAILABLE;
        if (m_bIsBtnPressed || m_bIsBtnForcePressed)
            m_AccData.state |= STATE_SYSTEM_FOCUSED | STATE_SYSTEM_PRESSED;
        if (m_bIsBtnHighlighted)
            m_AccData.state |= STATE_SYSTEM_HOTTRACKED;
        rect = m_rectButton;
    }
    else if (nKind == AccClose)
    {
        m_AccData.name = L"Close";
        m_AccData.defaultAction = L"Press";
        m_AccData.description = L"Close CaptionBar button";
        m_AccData.role = ROLE_SYSTEM_PUSHBUTTON;
        m_AccData.state = STATE_SYSTEM_FOCUSABLE;
        if (m_bIsCloseBtnPressed)
            m_AccData.state |= STATE_SYSTEM_FOCUSED | STATE_SYSTEM_PRESSED;
        if (m_bIsCloseBtnHighlighted)
            m_AccData.state |= STATE_SYSTEM_HOTTRACKED;
        rect = m_rectClose;
    }
    else if (nKind >= AccFirstHyperlink)
    {
        const int nLink = nKind - AccFirstHyperlink;
        m_AccData.name = GetHyperlinkText(nLink);
        m_AccData.defaultAction = L"Jump";
        m_AccData.role = ROLE_SYSTEM_LINK;
        m_AccData.state = STATE_SYSTEM_FOCUSABLE;
        if (nLink == m_nPressedHyperlink)
            m_AccData.state |= STATE_SYSTEM_FOCUSED;
        if (nLink == m_nHotHyperlink)
            m_AccData.state |= STATE_SYSTEM_HOTTRACKED;
        // The rectangles come from the last paint and can be fewer than the links in the text;
        // such a link reports an empty location.
        if (nLink < int(m_arLinkRects.size()))
            rect = m_arLinkRects[size_t(nLink)];
    }
    else
        return FALSE;
    ClientToScreen(rect);
    m_AccData.location = rect;
    return TRUE;
}

HRESULT CZUVICaptionBar::get_accName(VARIANT varChild, BSTR* pszName)
{
    if (pszName == nullptr)
        return E_INVALIDARG;
    if (varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF)
    {
        *pszName = ::SysAllocString(L"Caption Bar");
        return S_OK;
    }
    return CZUVIControlBar::get_accName(varChild, pszName);
}

HRESULT CZUVICaptionBar::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    if (pszValue == nullptr)
        return E_INVALIDARG;
    // The bar's own value is its text without the markers; children go to the base class.
    if (varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF)
    {
        *pszValue = ::SysAllocString(GetPlainText());
        return S_OK;
    }
    return CZUVIControlBar::get_accValue(varChild, pszValue);
}

HRESULT CZUVICaptionBar::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    if (pvarState == nullptr)
        return E_INVALIDARG;
    if (varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF)
    {
        pvarState->vt = VT_I4;
        pvarState->lVal = 0;
        return S_OK;
    }
    return CZUVIControlBar::get_accState(varChild, pvarState);
}

int CZUVICaptionBar::AccChildAt(CPoint ptScreen)
{
    using namespace caption_bar_input;
    RebuildAccMap();
    CPoint point = ptScreen;
    ScreenToClient(&point);
    int nKind = 0;
    if (HasCommandButton() && m_rectButton.PtInRect(point))
        nKind = AccButton;
    else if (m_rectClose.PtInRect(point))
        nKind = AccClose;
    else if (const int nLink = HitTestHyperlink(point); nLink >= 0)
        nKind = AccFirstHyperlink + nLink;
    // Lookup leaves nId alone when it finds nothing, so a point on no element, or on the old
    // rectangle of a link that is gone from the text, yields the bar itself.
    int nId = CHILDID_SELF;
    m_AccMap.Lookup(nKind, nId);
    return nId;
}

HRESULT CZUVICaptionBar::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (pvarChild == nullptr)
        return E_INVALIDARG;
    pvarChild->vt = VT_I4;
    pvarChild->lVal = AccChildAt(CPoint(xLeft, yTop));
    return S_OK;
}

HRESULT CZUVICaptionBar::accDoDefaultAction(VARIANT varChild)
{
    using namespace caption_bar_input;
    if (varChild.vt != VT_I4)
        return E_INVALIDARG;
    // The ID is read against the elements as they are now. The bar's own ID, or one that matches
    // no element, does nothing and still returns S_OK.
    RebuildAccMap();
    const int nKind = AccKindOfChild(varChild.lVal);
    if (nKind == AccButton && HasCommandButton())
        NotifyOwner(WM_COMMAND, m_uiBtnID, 0);
    else if (nKind == AccClose)
        HideOnClose();
    else if (nKind >= AccFirstHyperlink)
        NotifyOwner(RUVO_ON_CLICK_CAPTIONBAR_HYPERLINK, WPARAM(nKind - AccFirstHyperlink),
                    reinterpret_cast<LPARAM>(this));
    return S_OK;
}
