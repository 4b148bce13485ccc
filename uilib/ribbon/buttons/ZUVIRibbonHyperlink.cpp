/*
 * Shows a ribbon element as underlined text and opens its target through the shell. OpenLink first
 * asks IsOpenableLink, so a target with another scheme never reaches the shell from here. On the
 * QAT the element is drawn by the base button instead and needs an icon, which EnsureIcon supplies
 * before measuring and drawing. Elsewhere the text itself is measured and drawn, and both steps
 * must use the same margins.
 */
#include "uilib/ribbon/buttons/ZUVIRibbonHyperlink.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <shellapi.h>

IMPLEMENT_DYNCREATE(CZUVIRibbonHyperlink, CZUVIRibbonButton)

namespace
{
constexpr UINT FormatLink = DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER;
}  // namespace

CZUVIRibbonHyperlink::CZUVIRibbonHyperlink(UINT nID, LPCTSTR lpszText, LPCTSTR lpszLink)
    : CZUVIRibbonButton(nID, lpszText), m_strLink(lpszLink)
{
}

BOOL CZUVIRibbonHyperlink::IsOpenableLink(const CString& link)
{
    static const LPCTSTR kSchemes[] = {_T("http://"), _T("https://"), _T("mailto:")};
    CString lower = link;
    lower.MakeLower();
    for (LPCTSTR scheme : kSchemes)
    {
        const int nLength = lstrlen(scheme);
        if (lower.GetLength() > nLength && lower.Left(nLength) == scheme)
            return TRUE;
    }
    return FALSE;
}

BOOL CZUVIRibbonHyperlink::OpenLink()
{
    if (!IsOpenableLink(m_strLink))
        return FALSE;
    SHELLEXECUTEINFO info{};
    info.cbSize = sizeof(info);
    info.lpFile = m_strLink;
    info.nShow = SW_SHOWNORMAL;
    return ::ShellExecuteEx(&info);
}

void CZUVIRibbonHyperlink::EnsureIcon()
{
    // Filled only when both handles are null, so an icon that is already set stays.
    if (m_hIconSmall == nullptr && m_hIconLarge == nullptr)
        m_hIconSmall = ZUVIGlobalData.GetFallbackIcon(FALSE);
}

CSize CZUVIRibbonHyperlink::GetRegularSize(CDC* pDC)
{
    EnsureIcon();
    CSize size;
    if (IsShownOnQAT())
        size = GetImageSize(RibbonImageSmall);
    else
        size = pDC->GetTextExtent(m_strText);
    return CSize(size.cx + 2 * m_nHorzMargin + m_sizeExtra.cx, size.cy + 2 * m_nVertMargin + m_sizeExtra.cy);
}

void CZUVIRibbonHyperlink::CopyFrom(const CZUVIBaseRibbonElement& src)
{
    CZUVIRibbonButton::CopyFrom(src);
    // The cast drops const only because DYNAMIC_DOWNCAST takes a non-const pointer. A source of
    // another class leaves the link as it was.
    const CZUVIRibbonHyperlink* pSrc =
        DYNAMIC_DOWNCAST(CZUVIRibbonHyperlink, const_cast<CZUVIBaseRibbonElement*>(&src));
    if (pSrc != nullptr)
        m_strLink = pSrc->m_strLink;
}

void CZUVIRibbonHyperlink::OnDraw(CDC* pDC)
{
    if (m_rect.IsRectEmpty())
        return;
    if (IsShownOnQAT())
    {
        EnsureIcon();
        CZUVIRibbonButton::OnDraw(pDC);
        return;
    }
    CZUVIObjectSelector font(*pDC, &ZUVIGlobalData.underlineFont);
    CZUVITextColorSelector color(*pDC, CZUVIVisualManager::GetCurrentManager()->GetRibbonHyperlinkTextColor(this));
    CRect rectText = m_rect;
    // Undoes the padding of GetRegularSize: with margin 3 and extra 4 that adds 10 to the width,
    // and this takes 5 off each side.
    rectText.DeflateRect(m_sizeExtra.cx / 2 + m_nHorzMargin, m_sizeExtra.cy / 2 + m_nVertMargin);
    DrawMenuItemText(pDC, m_strText, rectText, FormatLink);
    if (HasUserImage())
    {
        const CSize sizeImage = GetUserImageSize(m_rect);
        if (sizeImage.cx > 0 && sizeImage.cy > 0)
        {
            // The user image sits in the bottom right corner and is painted over the text.
            const CRect rectImage(m_rect.right - sizeImage.cx, m_rect.bottom - sizeImage.cy, m_rect.right,
                                  m_rect.bottom);
            DrawUserImage(pDC, rectImage);
        }
    }
    if (IsFocused())
    {
        rectText.InflateRect(1, 1);
        pDC->DrawFocusRect(rectText);
    }
}

HCURSOR CZUVIRibbonHyperlink::GetHoverCursor() const
{
    if (IsShownOnQAT() || IsDisabled())
        return nullptr;
    return ZUVIGlobalData.LoadHandCursor();
}

BOOL CZUVIRibbonHyperlink::FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data)
{
    if (!CZUVIRibbonButton::FillAccData(pHost, data))
        return FALSE;
    data.role = ROLE_SYSTEM_LINK;
    data.defaultAction = _T("Jump");
    data.state = STATE_SYSTEM_LINKED;
    if (m_rect.IsRectEmpty())
        data.state |= STATE_SYSTEM_INVISIBLE;
    return TRUE;
}
