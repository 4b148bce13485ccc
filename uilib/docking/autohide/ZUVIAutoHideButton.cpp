/*
 * Measures and paints the button that stands for one auto-hidden pane on a strip, and passes show
 * and restore requests to that pane. Create links button, strip and pane; CalcButtonSize then
 * derives the size from icon, caption and theme, and OnDraw repeats it before painting. Measuring
 * and painting have to agree on when icons and text appear, so both use AreIconsOn and the strip's
 * active-in-group option. Along a top or bottom strip the length is the width; along a side strip
 * it is the height.
 */
#include "uilib/docking/autohide/ZUVIAutoHideButton.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/docking/autohide/ZUVIAutoHideToolBar.h"
#include "uilib/docking/layout/ZUVIDockBarRow.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVIAutoHideButton, CObject)

int CZUVIAutoHideButton::s_nBorderSize = 1;
// Counted once in the button's base size, with two borders: 2 + 2 * 1 = 4 pixels in each
// direction.
int CZUVIAutoHideButton::s_nMarginSize = 2;
int CZUVIAutoHideButton::s_nTextGapNoIcons = 2;
// The text gaps count only when the caption takes up length.
int CZUVIAutoHideButton::s_nTextGapWithIcons = 10;
// When TRUE, a button that isn't the active one of its group shows no caption.
BOOL CZUVIAutoHideButton::s_bIconsOnEveryButton = TRUE;

BOOL CZUVIAutoHideButton::Create(CZUVIAutoHideToolBar* pStrip, CZUVIDockingControlBar* pPane, DWORD dwSide)
{
    // Strip, pane and side must be set before CalcButtonSize, which reads all three. A null pane
    // is allowed and gives the bare base size.
    m_pStrip = pStrip;
    m_pPane = pPane;
    m_dwSide = dwSide;
    if (m_pPane != nullptr)
        m_pPane->SetAutoHideParents(pStrip, this);
    CSize size;
    CalcButtonSize(size, FALSE);
    m_rect.SetRect(0, 0, size.cx, size.cy);
    m_bVisible = TRUE;
    return TRUE;
}

BOOL CZUVIAutoHideButton::IsHorizontal() const
{
    return (m_dwSide & (CZUVIBaseControlBar::AlignTop | CZUVIBaseControlBar::AlignBottom)) != 0;
}

BOOL CZUVIAutoHideButton::AreIconsOn()
{
    // A theme with a non-zero button style turns icons on even when the static flag is off.
    return CZUVIVisualManager::GetCurrentManager()->GetAutoHideButtonStyle() != 0 || s_bIconsOnEveryButton;
}

CString CZUVIAutoHideButton::CaptionText() const
{
    CString text;
    // A pane without a window yields an empty caption. Upper-casing below changes only this copy,
    // not the pane's window text.
    if (m_pPane != nullptr && m_pPane->GetSafeHwnd() != nullptr)
        m_pPane->GetWindowText(text);
    if (CZUVIVisualManager::GetCurrentManager()->IsUpperCaseCaptions())
        text.MakeUpper();
    return text;
}

// --- sizes ---

CSize CZUVIAutoHideButton::GetIconSize(HICON hIcon) const
{
    // With icons on, a pane without an icon still reserves the small icon size, because DrawIcon
    // paints a default image there. A larger icon enlarges the area.
    if (hIcon == nullptr && !AreIconsOn())
        return CSize(0, 0);
    CSize size(ZUVIGlobalData.smallIconSize[0], ZUVIGlobalData.smallIconSize[1]);
    if (hIcon != nullptr)
    {
        const CSize sizeIcon = ZUVIGlobalUtils.MeasureIcon(hIcon);
        size.cx = std::max(size.cx, sizeIcon.cx);
        size.cy = std::max(size.cy, sizeIcon.cy);
    }
    return size;
}

CSize CZUVIAutoHideButton::GetTextSize() const
{
    if (m_pPane == nullptr || m_pStrip == nullptr)
        return CSize(0, 0);
    const CString text = CaptionText();
    if (text.IsEmpty())
        return CSize(0, 0);
    CWindowDC dc(nullptr);
    CZUVIObjectSelector font(dc, IsHorizontal() ? &ZUVIGlobalData.regularFont : &ZUVIGlobalData.verticalFont);
    CSize size = dc.GetTextExtent(text);
    size.cx += s_nMarginSize;
    size.cy += s_nMarginSize;
    // The extent is measured along the text, so a side strip swaps it: 50 by 13 becomes 52 by 15
    // with the margin, then 15 wide and 52 high.
    if (!IsHorizontal())
        std::swap(size.cx, size.cy);
    // A hidden caption loses its length but keeps its thickness, so inactive buttons stay as thick
    // as the active one.
    if (!m_pStrip->GetBarOption(CZUVIAutoHideToolBar::OptionActiveInGroup) && s_bIconsOnEveryButton)
        (IsHorizontal() ? size.cx : size.cy) = 0;
    return size;
}

// Adds up length and thickness. With the default sizes, a top strip, icons on, a 16 by 16 icon, a
// measured text of 52 by 15 and no theme margin, the width is 4 + 16 + 52 + 26 = 98 and the height
// 4 + 16 = 20. Without the caption the width is 4 + 16 + 0 + 3 = 23.
void CZUVIAutoHideButton::CalcButtonSize(CSize& size, BOOL bUnclamped) const
{
    const BOOL bIcons = AreIconsOn();
    const int nGap = bIcons ? s_nTextGapWithIcons : s_nTextGapNoIcons;
    const BOOL bHorz = IsHorizontal();
    size.cx = size.cy = s_nMarginSize + 2 * s_nBorderSize;
    if (m_pPane == nullptr)
        return;
    const HICON hIcon = m_pPane->GetBarIcon(FALSE);
    const CSize sizeText = GetTextSize();
    const CSize sizeIcon = GetIconSize(hIcon);

    int nExtra = hIcon != nullptr ? s_nMarginSize + 1 : s_nMarginSize;
    // Visible text replaces the small allowance with icon length plus gap. With icons off this is
    // the only room an existing icon gets: 16 + 2 = 18.
    if ((bHorz ? sizeText.cx : sizeText.cy) > 0)
        nExtra = (bHorz ? sizeIcon.cx : sizeIcon.cy) + nGap;
    const int nTextMargin =
        ZUVIGlobalUtils.ScaleForDpi(CZUVIVisualManager::GetCurrentManager()->GetAutoHideButtonTextMargin());
    if (bHorz)
    {
        size.cx += (bIcons ? sizeIcon.cx : 0) + sizeText.cx + nExtra;
        size.cy += std::max(sizeIcon.cy, sizeText.cy) + nTextMargin;
    }
    else
    {
        size.cx += std::max(sizeIcon.cx, sizeText.cx) + nTextMargin;
        size.cy += (bIcons ? sizeIcon.cy : 0) + sizeText.cy + nExtra;
    }
    const CZUVIDockBarRow* pRow = m_pStrip != nullptr ? m_pStrip->GetDockBarRow() : nullptr;
    // With bUnclamped the button's own size is returned, free of the row's thickness.
    if (bUnclamped || pRow == nullptr)
        return;
    // Every strip of a side is as thick as the thickest one.
    const int nRowThickness = pRow->GetMaxThickness() - pRow->GetExtraThickness();
    LONG& nThickness = bHorz ? size.cy : size.cx;
    // The row can only thicken the button: with an own thickness of 20 and a row value of 26 the
    // result is 26.
    nThickness = std::max(nThickness, LONG(nRowThickness));
}

// --- painting ---

void CZUVIAutoHideButton::FillButtonBackground(CDC* pDC, CRect rect)
{
    CZUVIVisualManager::GetCurrentManager()->OnFillAutoHideButtonBackground(pDC, rect, this);
}

void CZUVIAutoHideButton::DrawButtonBorder(CDC* pDC, CRect rect, CRect rectBorderSize)
{
    CZUVIVisualManager::GetCurrentManager()->OnDrawAutoHideButtonBorder(pDC, rect, rectBorderSize, this);
}

// Returns side widths, not a position. The side that lies on the frame's edge gets no border, and
// a side value without a match counts as top.
CRect CZUVIAutoHideButton::BorderWidths() const
{
    CRect rect(1, 1, 1, 1);
    switch (m_dwSide & CZUVIBaseControlBar::AlignAny)
    {
    case CZUVIBaseControlBar::AlignLeft:
        rect.left = 0;
        break;
    case CZUVIBaseControlBar::AlignRight:
        rect.right = 0;
        break;
    case CZUVIBaseControlBar::AlignBottom:
        rect.bottom = 0;
        break;
    default:
        rect.top = 0;
        break;
    }
    return rect;
}

// Takes the margin off the side that BorderWidths leaves open. CalcButtonSize added the same
// scaled amount to the thickness, so the content keeps its room.
void CZUVIAutoHideButton::TakeTextMargin(CRect& rect) const
{
    const int nMargin =
        ZUVIGlobalUtils.ScaleForDpi(CZUVIVisualManager::GetCurrentManager()->GetAutoHideButtonTextMargin());
    if (nMargin <= 0)
        return;
    switch (m_dwSide & CZUVIBaseControlBar::AlignAny)
    {
    case CZUVIBaseControlBar::AlignLeft:
        rect.left += nMargin;
        break;
    case CZUVIBaseControlBar::AlignRight:
        rect.right -= nMargin;
        break;
    case CZUVIBaseControlBar::AlignBottom:
        rect.bottom -= nMargin;
        break;
    default:
        rect.top += nMargin;
        break;
    }
}

void CZUVIAutoHideButton::OnDraw(CDC* pDC)
{
    const BOOL bIcons = AreIconsOn();
    const BOOL bHorz = IsHorizontal();
    CSize size;
    // The size is worked out again on each draw, since caption, icon, theme or active state may
    // have changed since Create.
    CalcButtonSize(size, FALSE);
    m_rect.SetRect(0, 0, size.cx, size.cy);
    const CRect rectBorders = BorderWidths();

    if (bIcons && m_pStrip != nullptr && !m_pStrip->GetBarOption(CZUVIAutoHideToolBar::OptionGroupStart))
    {
        // The piece of the previous strip's button that this one overlaps.
        CRect rectOverlapped = m_rect;
        // The neighbour is taken to be as large as this button and is moved back until half a
        // thickness remains visible. At 98 by 20 the shift is 98 - 10 = 88, so its last 10 pixels
        // fall on this button's start.
        const int nShift = bHorz ? m_rect.Width() - m_rect.Height() / 2 : m_rect.Height() - m_rect.Width() / 2;
        rectOverlapped.OffsetRect(bHorz ? -nShift : 0, bHorz ? 0 : -nShift);
        FillButtonBackground(pDC, rectOverlapped);
        DrawButtonBorder(pDC, rectOverlapped, rectBorders);
    }
    // Painted after the neighbour's piece, so that this button lies on top.
    FillButtonBackground(pDC, m_rect);
    DrawButtonBorder(pDC, m_rect, rectBorders);
    if (m_pPane == nullptr)
        return;

    CRect rectContent = m_rect;
    if (!bIcons)
        rectContent.DeflateRect(rectBorders.left, rectBorders.top, rectBorders.right, rectBorders.bottom);
    rectContent.DeflateRect(s_nMarginSize, s_nMarginSize);
    TakeTextMargin(rectContent);

    const HICON hIcon = m_pPane->GetBarIcon(FALSE);
    // This start holds only when no icon is drawn; DrawIcon replaces it with the position behind
    // the icon.
    int nTextStart = (bHorz ? rectContent.left : rectContent.top) + s_nMarginSize;
    if (hIcon != nullptr || bIcons)
        DrawIcon(pDC, rectContent, hIcon, GetIconSize(hIcon), nTextStart);

    const BOOL bActive = m_pStrip != nullptr && m_pStrip->GetBarOption(CZUVIAutoHideToolBar::OptionActiveInGroup);
    // The exact opposite of the test by which GetTextSize sets the length to zero, so text is
    // drawn only where room was reserved. Change the two together.
    if (bActive || !s_bIconsOnEveryButton)
    {
        CRect rectText = rectContent;
        (bHorz ? rectText.left : rectText.top) = nTextStart;
        DrawCaption(pDC, rectText);
    }
}

void CZUVIAutoHideButton::DrawIcon(CDC* pDC, const CRect& rectContent, HICON hIcon, CSize sizeIcon,
                                   int& nTextStart) const
{
    const BOOL bHorz = IsHorizontal();
    // The icon starts at the beginning of the content and is centred across the strip's thickness.
    CPoint ptIcon = bHorz ? CPoint(rectContent.left, rectContent.top + (rectContent.Height() - sizeIcon.cy) / 2)
                          : CPoint(rectContent.left + (rectContent.Width() - sizeIcon.cx) / 2, rectContent.top);
    if (!s_bIconsOnEveryButton)
    {
        // Icons shown only for the theme's sake sit in the middle of the button.
        const int nShift = (bHorz ? rectContent.Width() : rectContent.Height()) / 2 + 1;
        (bHorz ? ptIcon.x : ptIcon.y) += nShift;
    }
    const CRect rectIcon(ptIcon, sizeIcon);
    if (hIcon == nullptr)
        CZUVIVisualManager::GetCurrentManager()->OnDrawDefaultImage(pDC, rectIcon, FALSE);
    else
        ::DrawIconEx(pDC->GetSafeHdc(), ptIcon.x, ptIcon.y, hIcon, sizeIcon.cx, sizeIcon.cy, 0, nullptr, DI_NORMAL);
    const int nIconGap = AreIconsOn() ? (bHorz ? 5 : 7) : 2;
    // Continuing the 98-pixel example, the content starts at 2, the icon ends at 18, and the text
    // may start at 18 + 5 = 23.
    nTextStart = (bHorz ? rectIcon.right : rectIcon.bottom) + nIconGap;
}

void CZUVIAutoHideButton::DrawCaption(CDC* pDC, CRect rectText) const
{
    const CString text = CaptionText();
    if (text.IsEmpty())
        return;
    const COLORREF color =
        CZUVIVisualManager::GetCurrentManager()->GetAutoHideButtonTextColor(const_cast<CZUVIAutoHideButton*>(this));
    CZUVIBkModeSelector bkMode(*pDC, TRANSPARENT);
    CZUVITextColorSelector textColor(*pDC, color);
    if (IsHorizontal())
    {
        CZUVIObjectSelector font(*pDC, &ZUVIGlobalData.regularFont);
        pDC->DrawText(text, rectText, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        return;
    }
    CZUVIObjectSelector font(*pDC, &ZUVIGlobalData.verticalFont);
    TEXTMETRIC metrics{};
    pDC->GetTextMetrics(&metrics);
    // The vertical font writes top to bottom from its baseline side: the right edge.
    const int nLeft = rectText.right - (rectText.Width() - metrics.tmHeight + 1) / 2;
    // Width and height are swapped because DrawText lays text out as if it were horizontal. The
    // turned glyphs fall outside that rectangle, so DT_NOCLIP is needed to keep them visible.
    CRect rectVertical(nLeft, rectText.top, nLeft + rectText.Height(), rectText.top + rectText.Width());
    pDC->DrawText(text, rectVertical, DT_SINGLELINE | DT_NOCLIP);
}

// --- the pane ---

void CZUVIAutoHideButton::RestorePane(CZUVIDockingControlBar* pTabWith)
{
    if (m_pPane != nullptr)
        m_pPane->RestoreFromAutoHide(pTabWith);
}

void CZUVIAutoHideButton::ShowPane(BOOL bShow)
{
    if (m_pPane == nullptr || m_pStrip == nullptr)
        return;
    // Pass exactly TRUE or FALSE: the values are compared as numbers, so another non-zero value
    // would start a slide for a pane already visible.
    if (BOOL(m_pPane->IsWindowVisible()) != bShow)
        m_pPane->SlideAutoHidden(bShow, TRUE);
    // The strip is flagged even when the pane was already in the wanted state.
    m_pStrip->SetRecentRowFlag(TRUE);
}
