// Information icons beside a dialog's controls: registered by control id before the window exists
// or by control window afterwards, drawn with the background, hit-tested for the tooltip, the hand
// cursor and clicks.

#include "uilib/controls/dialogs/ZUVIDlgImpl.h"

#include "resources/uilib/uilib_res.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/tooltips/ZUVIToolTipCtrl.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/graphics/svg/ZUVISVGImageList.h"

namespace
{
// Keeps one record per control, keyed by window handle, and derives each icon's rectangle from the
// control's current position. Tips set before the window exists wait in a second map keyed by
// control id, and InitInfoTips moves them over. DrawInfoTips recalculates and stores the icon
// rectangles, so the tooltip, cursor and click handlers, which share one hit test, depend on a
// draw or an immediate redraw having happened. One tooltip tool spans the whole client area, and
// its text is looked up under the cursor on request.
constexpr COLORREF kInfoTipTransparent = RGB(255, 0, 255);

// Cuts at the first line feed only: "Name\nFirst\nSecond" gives the text "Name" and the
// description "First\nSecond". Without a line feed the description is empty.
void InfoTipSplitText(LPCTSTR lpszText, CString& text, CString& description)
{
    const CString full = lpszText;
    const int lineFeed = full.Find(L'\n');
    text = lineFeed < 0 ? full : full.Left(lineFeed);
    description = lineFeed < 0 ? CString() : full.Mid(lineFeed + 1);
}

// The tooltip text lives until the next request; all dialogs share it.
CString& InfoTipRequestText()
{
    static CString text;
    return text;
}
}  // namespace

// Puts a square icon to the right of the control with a gap of a third of its side. With s = 16,
// no offset and a control at (10,20)-(110,60), left is 110 + 5 = 115. DT_VCENTER gives top 20 +
// (40 - 16) / 2 = 32 and DT_BOTTOM gives 44. Other values align with the control's top. A control
// lower than the icon makes the correction negative, so the icon starts above it.
CRect CZUVIDlgImpl::CalcInfoTipRect(const CRect& rectControl, int nVertAlign, const POINT& offset)
{
    const int s = ZUVIGlobalUtils.ScaleForDpi(16);
    const int left = rectControl.right + s / 3 + offset.x;
    int top = rectControl.top + offset.y;
    if (nVertAlign == DT_VCENTER)
        top += (rectControl.Height() - s) / 2;
    else if (nVertAlign == DT_BOTTOM)
        top += rectControl.Height() - s;
    return CRect(left, top, left + s, top + s);
}

void CZUVIDlgImpl::SetControlInfoTip(UINT nID, LPCTSTR lpszText, int nVertAlign, BOOL bRedraw, int nImage,
                                     BOOL bClickable, const POINT& offset)
{
    // UINT(-1) is the id that static controls commonly share, so it can't single out one control.
    if (nID == 0 || nID == UINT(-1))
        return;
    if (HasOwnerWindow())
    {
        // An id that matches no control gives a null window here, which the other overload turns
        // away.
        SetControlInfoTip(m_owner.GetDlgItem(int(nID)), lpszText, nVertAlign, bRedraw, nImage, bClickable, offset);
        return;
    }
    if (lpszText == nullptr || *lpszText == 0)
    {
        // Null or empty text is the way to remove a tip, here and in the overload for windows.
        m_pendingInfoTips.erase(nID);
        return;
    }
    CZUVIControlInfoTip tip;
    InfoTipSplitText(lpszText, tip.text, tip.description);
    tip.verticalAlignment = nVertAlign;
    tip.image = nImage;
    tip.clickable = bClickable;
    tip.offset = offset;
    // A second registration for the same id replaces the first. Nothing can be repainted yet, so
    // bRedraw has no effect on this path.
    m_pendingInfoTips[nID] = tip;
}

void CZUVIDlgImpl::SetControlInfoTip(CWnd* pWndControl, LPCTSTR lpszText, int nVertAlign, BOOL bRedraw, int nImage,
                                     BOOL bClickable, const POINT& offset)
{
    const HWND hwndControl = pWndControl->GetSafeHwnd();
    if (!::IsWindow(hwndControl))
        return;
    if (lpszText == nullptr || *lpszText == 0)
    {
        m_infoTips.erase(hwndControl);
        return;
    }
    CZUVIControlInfoTip& tip = m_infoTips[hwndControl];
    // An existing record is reset as a whole, so nothing from the earlier tip survives, its icon
    // rectangle included.
    tip = CZUVIControlInfoTip();
    tip.hwndControl = hwndControl;
    InfoTipSplitText(lpszText, tip.text, tip.description);
    tip.verticalAlignment = nVertAlign;
    tip.image = nImage;
    tip.clickable = bClickable;
    tip.offset = offset;
    // Without a redraw the icon rectangle stays at its default until DrawInfoTips next runs, and
    // the icon can't be hit before that.
    if (!bRedraw || !HasOwnerWindow())
        return;
    CRect rectControl;
    ::GetWindowRect(hwndControl, rectControl);
    m_owner.ScreenToClient(rectControl);
    tip.rectIcon = CalcInfoTipRect(rectControl, nVertAlign, offset);
    // The icon is part of the background, so the area has to be erased as well as invalidated for
    // it to appear.
    m_owner.RedrawWindow(tip.rectIcon, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

const CZUVIControlInfoTip* CZUVIDlgImpl::FindInfoTip(HWND hwndControl) const
{
    auto it = m_infoTips.find(hwndControl);
    return it != m_infoTips.end() ? &it->second : nullptr;
}

// Needs the owner window and its controls to exist. The old tooltip is deleted first, so a
// repeated call doesn't leave two behind.
void CZUVIDlgImpl::InitInfoTips()
{
    if (!HasOwnerWindow())
        return;
    CZUVITooltipManager::DeleteToolTip(m_pInfoToolTip);
    CZUVITooltipManager::CreateToolTip(m_pInfoToolTip, &m_owner, 1);
    if (m_pInfoToolTip != nullptr && ::IsWindow(m_pInfoToolTip->GetSafeHwnd()))
    {
        // Setting a maximum width also lets the tooltip break its text over several lines.
        m_pInfoToolTip->SendMessage(TTM_SETMAXTIPWIDTH, 0, 640);
        TOOLINFOW tool{sizeof tool};
        // With no flags set, uId is a plain number and the tool is a rectangle of the owner. The
        // tooltip doesn't subclass the owner either, so mouse messages have to be relayed to it.
        tool.uFlags = 0;
        tool.hwnd = m_owner.GetSafeHwnd();
        tool.uId = kInfoTipToolId;
        // The text is asked for each time the tip is about to show, which lets one tool serve all
        // icons. OnNeedToolTipText answers.
        tool.lpszText = LPSTR_TEXTCALLBACKW;
        m_pInfoToolTip->SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        UpdateToolRect();
    }
    for (const auto& [nID, pending] : m_pendingInfoTips)
    {
        const HWND hwndControl = ::GetDlgItem(m_owner.GetSafeHwnd(), int(nID));
        // A tip whose control isn't found is dropped, because the pending map is cleared after the
        // loop.
        if (hwndControl == nullptr)
            continue;
        CZUVIControlInfoTip tip = pending;
        tip.hwndControl = hwndControl;
        m_infoTips[hwndControl] = tip;
    }
    m_pendingInfoTips.clear();
}

// The tool is found again by the same window and id it was added with. Its rectangle is a copy of
// the client area, so this must run again after the owner changes size.
void CZUVIDlgImpl::UpdateToolRect()
{
    if (!HasOwnerWindow() || m_pInfoToolTip == nullptr || !::IsWindow(m_pInfoToolTip->GetSafeHwnd()))
        return;
    TOOLINFOW tool{sizeof tool};
    tool.hwnd = m_owner.GetSafeHwnd();
    tool.uId = kInfoTipToolId;
    m_owner.GetClientRect(&tool.rect);
    m_pInfoToolTip->SendMessage(TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void CZUVIDlgImpl::PopInfoTip()
{
    if (m_pInfoToolTip != nullptr && ::IsWindow(m_pInfoToolTip->GetSafeHwnd()))
        m_pInfoToolTip->SendMessage(TTM_POP);
}

void CZUVIDlgImpl::DrawInfoTips(CDC* pDC)
{
    if (!HasOwnerWindow())
        return;
    for (auto& [hwndControl, tip] : m_infoTips)
    {
        // Tests the control's own visible style, not whether its parents are shown, so icons can
        // be drawn while the dialog itself is still hidden.
        if (!::IsWindow(hwndControl) || (::GetWindowLongW(hwndControl, GWL_STYLE) & WS_VISIBLE) == 0)
            continue;
        CRect rectControl;
        ::GetWindowRect(hwndControl, rectControl);
        m_owner.ScreenToClient(rectControl);
        // Recalculated on every draw, so the icon and its hit area follow a control that has
        // moved.
        tip.rectIcon = CalcInfoTipRect(rectControl, tip.verticalAlignment, tip.offset);
        if (tip.image == CZUVIControlInfoTip::kCustomImage)
        {
            // The owner gets the first chance to draw a custom icon, and a zero result hands it to
            // the visual manager. The handler runs inside the loop over m_infoTips, so it must not
            // remove the tip being drawn.
            if (m_owner.SendMessage(RUVO_ONDRAWCUSTOMINFOTIP, reinterpret_cast<WPARAM>(pDC->GetSafeHdc()),
                                    reinterpret_cast<LPARAM>(&tip)) == 0)
                CZUVIVisualManager::GetCurrentManager()->OnDrawInfoTipGlyph(pDC, tip.rectIcon,
                                                                            CWnd::FromHandle(hwndControl));
            continue;
        }
        if (m_infoTipImages.GetCount() == 0)
            LoadInfoTipImages(m_infoTipImages);
        const CSize size = m_infoTipImages.GetImageSize();
        if (size.cx <= 0 || size.cy <= 0)
            continue;
        CZUVIImageDrawState state;
        if (m_infoTipImages.PrepareDrawImage(state, tip.rectIcon.Size()))
        {
            m_infoTipImages.DrawInternal(pDC, tip.rectIcon.left, tip.rectIcon.top, tip.image);
            m_infoTipImages.EndDrawImage(state);
        }
    }
}

// Picks the bitmap size by thresholds set just off the usual scales: 1.25 gives 20, 1.5 gives 24
// and 1.75 gives 32. With low colours the size stays 16 whatever the scale.
UINT CZUVIDlgImpl::InfoTipFallbackImage(double scale, BOOL bRichColors, int& nSize)
{
    nSize = 16;
    if (!bRichColors)
        return IDB_ZUVI_INFOTIP_LOWCOLOR;
    if (scale > 1.51)
        nSize = 32;
    else if (scale > 1.26)
        nSize = 24;
    else if (scale > 1.1)
        nSize = 20;
    switch (nSize)
    {
    case 32:
        return IDB_ZUVI_INFOTIP_32;
    case 24:
        return IDB_ZUVI_INFOTIP_24;
    case 20:
        return IDB_ZUVI_INFOTIP_20;
    default:
        return IDB_ZUVI_INFOTIP_16;
    }
}

// Fills the list once and returns at once on later calls. The vector icons are tried first, and
// bitmaps are loaded only if those left the list empty.
CSize CZUVIDlgImpl::LoadInfoTipImages(CZUVIToolBarImages& images)
{
    if (images.GetCount() > 0)
        return images.GetImageSize();
    CZUVILocalResource localResource;
    CZUVISVGImageList list;
    if (list.Load(IDR_ZUVI_ICON_LIST))
    {
        images.SetImageSize(ZUVIGlobalUtils.ScaleForDpi(CSize(16, 16)));
        images.AddFromSVGList(list);
    }
    if (images.GetCount() > 0)
        return images.GetImageSize();
    int nSize = 16;
    const BOOL bRichColors = ZUVIGlobalData.bitsPerPixel >= 16 && ZUVIGlobalData.allowAlphaImageSets;
    const UINT nId = InfoTipFallbackImage(ZUVIGlobalData.GetUiScale(), bRichColors, nSize);
    images.SetImageSize(CSize(nSize, nSize));
    if (images.GetTransparentColor() != kInfoTipTransparent)
    {
        images.SetTransparentColor(kInfoTipTransparent);
        images.CreateDerivedImages(0);
        images.CreateDerivedImages(1);
    }
    if (!images.Load(nId))
        return CSize(0, 0);
    return images.GetImageSize();
}

// Compares against the rectangles stored by the last draw or redraw. If icons overlap, the first
// match in map order wins.
CZUVIControlInfoTip* CZUVIDlgImpl::InfoTipUnder(POINT ptClient)
{
    for (auto& [hwndControl, tip] : m_infoTips)
    {
        // A hidden control's icon is not drawn, so nothing of it is there to point at.
        if (tip.rectIcon.PtInRect(ptClient) && ::IsWindowVisible(hwndControl))
            return &tip;
    }
    return nullptr;
}

// Returns the control's handle, or null with the output arguments left unchanged.
HWND CZUVIDlgImpl::HitTestInfoTip(POINT ptClient, CString& text, CString& description, BOOL& bClickable)
{
    const CZUVIControlInfoTip* pTip = InfoTipUnder(ptClient);
    if (pTip == nullptr)
        return nullptr;
    text = pTip->text;
    description = pTip->description;
    bClickable = pTip->clickable;
    return pTip->hwndControl;
}

BOOL CZUVIDlgImpl::OnNeedToolTipText(NMHDR* pNMH, LRESULT*)
{
    // Requests from other tooltips are left to their own handlers, and no tip is shown while a
    // popup menu is open.
    if (m_infoTips.empty() || pNMH == nullptr || m_pInfoToolTip == nullptr ||
        !::IsWindow(m_pInfoToolTip->GetSafeHwnd()) || pNMH->hwndFrom != m_pInfoToolTip->GetSafeHwnd() ||
        CZUVIPopupMenu::GetCurrentMenu() != nullptr)
        return FALSE;
    CPoint point;
    ::GetCursorPos(&point);
    m_owner.ScreenToClient(&point);
    CString text, description;
    BOOL bClickable = FALSE;
    if (HitTestInfoTip(point, text, description, bClickable) == nullptr)
        return FALSE;
    // Text that began with a line feed has an empty first part. The request then counts as handled
    // but supplies no text.
    if (!text.IsEmpty())
    {
        if (auto* pToolTip = DYNAMIC_DOWNCAST(CZUVIToolTipCtrl, m_pInfoToolTip))
            pToolTip->SetDescriptionText(description);
        // The tooltip reads the pointer after this method has returned, so it can't point into the
        // local string.
        InfoTipRequestText() = text;
        reinterpret_cast<NMTTDISPINFOW*>(pNMH)->lpszText = const_cast<LPWSTR>(LPCTSTR(InfoTipRequestText()));
    }
    return TRUE;
}

// TRUE means the hand cursor is set and must not be replaced. Over a tip that isn't clickable the
// result is FALSE, as it is away from the icons.
BOOL CZUVIDlgImpl::OnSetCursor()
{
    if (!HasOwnerWindow() || m_infoTips.empty())
        return FALSE;
    CPoint point;
    ::GetCursorPos(&point);
    m_owner.ScreenToClient(&point);
    const CZUVIControlInfoTip* pTip = InfoTipUnder(point);
    if (pTip == nullptr || !pTip->clickable)
        return FALSE;
    ::SetCursor(ZUVIGlobalData.LoadHandCursor());
    return TRUE;
}

BOOL CZUVIDlgImpl::OnInfoTipClick(POINT ptClient)
{
    const CZUVIControlInfoTip* pTip = InfoTipUnder(ptClient);
    if (pTip == nullptr || !pTip->clickable)
        return FALSE;
    // The record isn't touched after the send, so the handler may change or remove tips.
    m_owner.SendMessage(RUVO_ONCLICKINFOTIP, 0, reinterpret_cast<LPARAM>(pTip->hwndControl));
    return TRUE;
}
