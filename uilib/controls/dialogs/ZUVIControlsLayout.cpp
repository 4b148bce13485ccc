#include "uilib/controls/dialogs/ZUVIControlsLayout.h"

#include "uilib/controls/propsheets/ZUVIPropertyPage.h"
#include "uilib/controls/propsheets/ZUVIPropertySheet.h"
#include "uilib/docking/panes/ZUVIDialogBar.h"
#include "uilib/frames/frame/ZUVIFormView.h"

#include <cmath>

IMPLEMENT_DYNAMIC(CZUVIControlsLayout, CObject)
IMPLEMENT_DYNCREATE(CZUVIStaticLayout, CZUVIControlsLayout)

namespace
{
bool HasHorz(int nType)
{
    return (nType & CZUVIControlsLayout::Horz) != 0;
}

bool HasVert(int nType)
{
    return (nType & CZUVIControlsLayout::Vert) != 0;
}

// How far a host that scrolls its controls has scrolled them.
CSize LayoutHostScrollOffset(CWnd* pHostWnd)
{
    if (const auto* pBar = DYNAMIC_DOWNCAST(CZUVIDialogBar, pHostWnd))
        return pBar->GetScrollOffset();
    if (const auto* pView = DYNAMIC_DOWNCAST(CZUVIFormView, pHostWnd))
    {
        const CPoint pos = pView->GetScrollPosition();
        return CSize(pos.x, pos.y);
    }
    return CSize(0, 0);
}

// A page of a library sheet lays its controls out below the sheet's page header (and, outside the
// tab look, above a strip of the same height at the bottom), as its minimum size counts them. The
// navigation stands beside the page, outside its client area, so there is no width to take off.
void TakeOffSheetHeader(CWnd* pHostWnd, CRect& rect)
{
    const auto* pPage = DYNAMIC_DOWNCAST(CZUVIPropertyPage, pHostWnd);
    const auto* pSheet = pPage != nullptr ? DYNAMIC_DOWNCAST(CZUVIPropertySheet, pPage->GetParent()) : nullptr;
    if (pSheet == nullptr)
        return;
    const int nHeader = pSheet->GetHeaderHeight();
    if (nHeader > 0 && !pSheet->IsHeaderInBand())
    {
        rect.top += nHeader;
        if (pSheet->GetLook() != CZUVIPropertySheet::LookTabs)
            rect.bottom -= nHeader;
    }
    rect.OffsetRect(-rect.left, -rect.top);
}

// Whole pixels toward zero. Anchors are hundredths of the host's size, so a value is either whole
// or at least a hundredth away from one: the nudge only undoes the rounding of the double sums,
// which would otherwise put a control that follows an edge one pixel short of it.
int TruncateLayoutValue(double value)
{
    constexpr double kRoundingNoise = 1e-6;
    return int(std::trunc(value + (value < 0 ? -kRoundingNoise : kRoundingNoise)));
}

// A type keeps only the directions whose percentage can move anything.
void NormaliseAnchor(int& nType, int& nPercentX, int& nPercentY)
{
    if (nType == CZUVIControlsLayout::Horz)
        nPercentY = 0;
    else if (nType == CZUVIControlsLayout::Vert)
        nPercentX = 0;
    if (nPercentX == 0)
        nType &= ~CZUVIControlsLayout::Horz;
    if (nPercentY == 0)
        nType &= ~CZUVIControlsLayout::Vert;
}
}  // namespace

// --- CZUVIControlsLayout ------------------------------------------------------------------------

void CZUVIControlsLayout::GetLayoutArea(CRect& rect)
{
    rect.SetRectEmpty();
    if (m_pHostWnd == nullptr || !::IsWindow(m_pHostWnd->GetSafeHwnd()))
        return;
    m_pHostWnd->GetClientRect(rect);
    TakeOffSheetHeader(m_pHostWnd, rect);
    // A scrolled host lays its controls out over the whole scrolled area, from where it starts.
    const CSize scrolled = LayoutHostScrollOffset(m_pHostWnd);
    rect.right += scrolled.cx;
    rect.bottom += scrolled.cy;
    rect.OffsetRect(-scrolled.cx, -scrolled.cy);
    rect.right = rect.left + std::max(rect.Width(), m_nMinWidth);
    rect.bottom = rect.top + std::max(rect.Height(), m_nMinHeight);
}

void CZUVIControlsLayout::SetMinSize(const CSize& size)
{
    m_nMinWidth = size.cx;
    m_nMinHeight = size.cy;
}

BOOL CZUVIControlsLayout::AddAnchor(UINT nID, int nMoveType, int nSizeType, const CSize& movePercent,
                                    const CSize& sizePercent)
{
    if (m_pHostWnd == nullptr || !::IsWindow(m_pHostWnd->GetSafeHwnd()))
        return FALSE;
    const HWND hWnd = ::GetDlgItem(m_pHostWnd->GetSafeHwnd(), int(nID));
    if (hWnd == nullptr)
        return FALSE;
    return AddAnchor(hWnd, nMoveType, nSizeType, movePercent, sizePercent);
}

BOOL CZUVIControlsLayout::AddAnchor(HWND hWnd, int nMoveType, int nSizeType, const CSize& movePercent,
                                    const CSize& sizePercent)
{
    if (m_pHostWnd == nullptr || !::IsWindow(hWnd) || !::IsChild(m_pHostWnd->GetSafeHwnd(), hWnd))
        return FALSE;
    return AddAnchorItem(hWnd, nMoveType, nSizeType, movePercent, sizePercent);
}

// --- CZUVIStaticLayout --------------------------------------------------------------------------

BOOL CZUVIStaticLayout::Create(CWnd* pHostWnd)
{
    if (pHostWnd == nullptr || !::IsWindow(pHostWnd->GetSafeHwnd()))
        return FALSE;
    m_pHostWnd = pHostWnd;
    return TRUE;
}

BOOL CZUVIStaticLayout::IsAnchored(HWND hWnd) const
{
    for (POSITION pos = m_listWnd.GetHeadPosition(); pos != nullptr;)
    {
        if (m_listWnd.GetNext(pos).m_hWnd == hWnd)
            return TRUE;
    }
    return FALSE;
}

BOOL CZUVIStaticLayout::AddAnchorItem(HWND hWnd, int nMoveType, int nSizeType, const CSize& movePercent,
                                      const CSize& sizePercent)
{
    if (IsAnchored(hWnd))
        return FALSE;
    XWndItem item;
    item.m_hWnd = hWnd;
    item.m_nMoveType = nMoveType;
    item.m_nSizeType = nSizeType;
    item.m_nMovePercentX = movePercent.cx;
    item.m_nMovePercentY = movePercent.cy;
    item.m_nSizePercentX = sizePercent.cx;
    item.m_nSizePercentY = sizePercent.cy;
    AdjustComboAnchor(item);
    NormaliseAnchor(item.m_nMoveType, item.m_nMovePercentX, item.m_nMovePercentY);
    NormaliseAnchor(item.m_nSizeType, item.m_nSizePercentX, item.m_nSizePercentY);
    // An empty host cannot give base geometry; the anchor is dropped but the call still succeeds.
    if (RecordItemBase(item))
        m_listWnd.AddTail(item);
    return TRUE;
}

void CZUVIStaticLayout::AdjustComboAnchor(XWndItem& item)
{
    wchar_t className[64] = {};
    ::GetClassNameW(item.m_hWnd, className, 64);
    if (::lstrcmpiW(className, L"COMBOBOX") != 0 && ::lstrcmpiW(className, L"ComboBoxEx32") != 0)
        return;
    if ((::GetWindowLongW(item.m_hWnd, GWL_STYLE) & 0x1) != 0)
        return;
    item.m_nSizeType &= ~Vert;
}

BOOL CZUVIStaticLayout::RecordItemBase(XWndItem& item)
{
    CRect host;
    GetLayoutArea(host);
    if (host.IsRectEmpty())
        return FALSE;
    CRect rect;
    GetControlRect(rect, item);
    const double w = host.Width() / 100.0;
    const double h = host.Height() / 100.0;
    item.m_x = rect.left - (HasHorz(item.m_nMoveType) ? item.m_nMovePercentX * w : 0.0);
    item.m_y = rect.top - (HasVert(item.m_nMoveType) ? item.m_nMovePercentY * h : 0.0);
    item.m_cx = rect.Width() - (HasHorz(item.m_nSizeType) ? item.m_nSizePercentX * w : 0.0);
    item.m_cy = rect.Height() - (HasVert(item.m_nSizeType) ? item.m_nSizePercentY * h : 0.0);
    return TRUE;
}

void CZUVIStaticLayout::GetControlRect(CRect& rect, const XWndItem& item)
{
    ::GetWindowRect(item.m_hWnd, rect);
    ::MapWindowPoints(nullptr, m_pHostWnd->GetSafeHwnd(), reinterpret_cast<POINT*>(&rect), 2);
    // Mapping into a right-to-left host swaps the horizontal edges.
    rect.NormalizeRect();
}

UINT CZUVIStaticLayout::ComputeItemRect(const XWndItem& item, CRect& rect)
{
    CRect host;
    GetLayoutArea(host);
    if (host.left == 0 && host.top == 0 && host.right == 0 && host.bottom == 0)
        return SWP_NOSIZE | SWP_NOMOVE;
    const double w = host.Width() / 100.0;
    const double h = host.Height() / 100.0;
    const double x = item.m_x + (HasHorz(item.m_nMoveType) ? item.m_nMovePercentX * w : 0.0);
    const double y = item.m_y + (HasVert(item.m_nMoveType) ? item.m_nMovePercentY * h : 0.0);
    const double cx = item.m_cx + (HasHorz(item.m_nSizeType) ? item.m_nSizePercentX * w : 0.0);
    const double cy = item.m_cy + (HasVert(item.m_nSizeType) ? item.m_nSizePercentY * h : 0.0);
    rect.left = TruncateLayoutValue(host.left + x);
    rect.top = TruncateLayoutValue(host.top + y);
    rect.right = rect.left + TruncateLayoutValue(cx);
    rect.bottom = rect.top + TruncateLayoutValue(cy);
    UINT flags = 0;
    if (rect.left == host.left + item.m_x && rect.top == host.top + item.m_y)
        flags |= SWP_NOMOVE;
    if (rect.Width() == item.m_cx && rect.Height() == item.m_cy)
        flags |= SWP_NOSIZE;
    return flags;
}

void CZUVIStaticLayout::AdjustLayout()
{
    if (m_listWnd.GetCount() == 0)
        return;
    HDWP hdwp = ::BeginDeferWindowPos(int(m_listWnd.GetCount()));
    for (POSITION pos = m_listWnd.GetHeadPosition(); pos != nullptr && hdwp != nullptr;)
    {
        const XWndItem& item = m_listWnd.GetNext(pos);
        if (!::IsWindow(item.m_hWnd))
            continue;
        CRect rect;
        const UINT flags = ComputeItemRect(item, rect);
        if ((flags & (SWP_NOSIZE | SWP_NOMOVE)) == (SWP_NOSIZE | SWP_NOMOVE))
            continue;
        hdwp = ::DeferWindowPos(hdwp, item.m_hWnd, nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                                flags | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS | SWP_NOOWNERZORDER);
    }
    if (hdwp != nullptr)
        ::EndDeferWindowPos(hdwp);
}
