/*
 * Stands in for a ribbon panel: it draws the panel's image, drops the panel as a popup and
 * describes itself to accessibility clients. Whether m_rect is empty decides its role: with a
 * rectangle it is a visible drop-down button, without one it speaks for the laid-out panel. Mouse,
 * click and key handlers all end in OnShowPopupMenu, which asks the panel to open. A copy made for
 * another place shares the panel and image list pointers and draws through its original.
 */
#include "uilib/ribbon/panels/ZUVIRibbonDefaultPanelButton.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"

IMPLEMENT_DYNCREATE(CZUVIRibbonDefaultPanelButton, CZUVIRibbonButton)

CZUVIRibbonDefaultPanelButton::CZUVIRibbonDefaultPanelButton(CZUVIRibbonPanel* pPanel) : m_pPanel(pPanel) {}

void CZUVIRibbonDefaultPanelButton::SetPanelImage(HICON hIcon, BOOL bAutoDestroyIcon, CZUVIToolBarImages* pImages,
                                                  int nImageIndex)
{
    m_hIconSmall = hIcon;
    // Ownership is taken only of an icon that was really passed, so an image from a list leaves
    // nothing to destroy.
    m_bDestroyIcons = bAutoDestroyIcon && hIcon != nullptr;
    m_pImages = pImages;
    m_nSmallImageIndex = nImageIndex;
}

CString CZUVIRibbonDefaultPanelButton::GetToolTipText() const
{
    if (m_rect.IsRectEmpty())
        return CString();
    return m_strText;
}

CSize CZUVIRibbonDefaultPanelButton::GetImageSize(RibbonImageType) const
{
    return ZUVIGlobalUtils.ScaleForDpi(CSize(16, 16));
}

void CZUVIRibbonDefaultPanelButton::OnShowPopupMenu()
{
    if (m_pPanel != nullptr && !m_pPanel->IsBackstage())
        m_pPanel->ShowPopup(this);
}

void CZUVIRibbonDefaultPanelButton::CopyFrom(const CZUVIBaseRibbonElement& src)
{
    CZUVIRibbonButton::CopyFrom(src);
    // DYNAMIC_DOWNCAST wants a non-const object; the source is only read. A source of another
    // class gives just the base part of the copy.
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVIRibbonDefaultPanelButton, const_cast<CZUVIBaseRibbonElement*>(&src));
    if (pSrc == nullptr)
        return;
    m_pPanel = pSrc->m_pPanel;
    SetParentCategory(pSrc->GetParentCategory());
    m_pImages = pSrc->m_pImages;
    // The text comes from the panel, so m_pPanel has to be set before this.
    if (m_pPanel != nullptr)
        SetToolTipText(m_pPanel->GetDisplayName());
}

int CZUVIRibbonDefaultPanelButton::AddToListBox(CListBox* pList, BOOL bDeep)
{
    // The main panel's button is kept out of command lists; -1 reports that nothing was added.
    if (m_pPanel != nullptr && m_pPanel->IsMainPanel())
        return -1;
    return CZUVIRibbonButton::AddToListBox(pList, bDeep);
}

void CZUVIRibbonDefaultPanelButton::OnDraw(CDC* pDC)
{
    CZUVIVisualManager::GetCurrentManager()->OnDrawRibbonDefaultPaneButton(pDC, this);
}

BOOL CZUVIRibbonDefaultPanelButton::OnKey(BOOL)
{
    if (IsDisabled())
        return FALSE;
    // A laid-out panel's button only stands for the panel; there is nothing to drop.
    if (m_pPanel != nullptr && !m_pPanel->GetRect().IsRectEmpty() && !m_pPanel->IsCollapsed() && !IsQATCopy())
        return FALSE;
    OnShowPopupMenu();
    if (CZUVIPopupMenu* pPopup = GetPopupMenu())
    {
        // The popup was opened from the keyboard, so it is sent a Down key at once, as if the user
        // had pressed it. The window handle is checked because the popup object may exist without
        // a window.
        if (pPopup->GetSafeHwnd() != nullptr)
            pPopup->SendMessage(WM_KEYDOWN, VK_DOWN);
    }
    return FALSE;
}

void CZUVIRibbonDefaultPanelButton::OnLButtonDown(CPoint point)
{
    // The base element's handler is called directly, passing over the one of CZUVIRibbonButton.
    CZUVIBaseRibbonElement::OnLButtonDown(point);
    OnShowPopupMenu();
}

void CZUVIRibbonDefaultPanelButton::OnClick(CPoint)
{
    OnShowPopupMenu();
}

HICON CZUVIRibbonDefaultPanelButton::GetLightImageIcon() const
{
    // A copy asks its original, which holds the image index and icon given to SetPanelImage.
    if (const auto* pSource = DYNAMIC_DOWNCAST(CZUVIRibbonDefaultPanelButton, GetOriginal()))
        return pSource->GetLightImageIcon();
    if (m_pImages != nullptr && m_nSmallImageIndex >= 0)
        return m_pImages->ExtractWhiteIcon(m_nSmallImageIndex);
    return CZUVIRibbonButton::GetLightImageIcon();
}

BOOL CZUVIRibbonDefaultPanelButton::DrawImage(CDC* pDC, RibbonImageType type, CRect rectImage)
{
    if (IsOnDarkBackground())
    {
        // The light icon is made on the first draw over a dark background and reused afterwards.
        if (m_hIconLight == nullptr)
            m_hIconLight = GetLightImageIcon();
        DrawPanelIcon(pDC, m_hIconLight, rectImage);
        return TRUE;
    }
    if (const auto* pSource = DYNAMIC_DOWNCAST(CZUVIRibbonDefaultPanelButton, GetOriginal()))
        return const_cast<CZUVIRibbonDefaultPanelButton*>(pSource)->DrawImage(pDC, type, rectImage);
    // The image list wins over the icon, and the visual manager's default image is used when there
    // is neither.
    if (m_pImages != nullptr && m_nSmallImageIndex >= 0)
        return m_pImages->Draw(pDC, rectImage, m_nSmallImageIndex, 1, 1);
    if (m_hIconSmall == nullptr)
    {
        CZUVIVisualManager::GetCurrentManager()->OnDrawDefaultImage(pDC, rectImage, FALSE);
        return TRUE;
    }
    DrawPanelIcon(pDC, m_hIconSmall, rectImage);
    return TRUE;
}

void CZUVIRibbonDefaultPanelButton::DrawPanelIcon(CDC* pDC, HICON hIcon, const CRect& rect) const
{
    if (hIcon == nullptr)
        return;
    const CSize size = ZUVIGlobalUtils.ScaleForDpi(CSize(16, 16));
    // Centres the icon: a rectangle from 10 to 50 with a 16 pixel icon puts its left edge at 30 -
    // 8 = 22.
    const CPoint topLeft((rect.left + rect.right) / 2 - size.cx / 2, (rect.top + rect.bottom) / 2 - size.cy / 2);
    CWnd* pHost = GetParentWnd();
    const BOOL bRightToLeft =
        pHost != nullptr && pHost->GetSafeHwnd() != nullptr && (pHost->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    // DrawIconEx stretches the icon to the scaled size, and DI_NOMIRROR keeps it from being
    // flipped in a right-to-left window.
    if (ZUVIGlobalUtils.GetDpiScale() != 1.0 || bRightToLeft)
    {
        const UINT nFlags = DI_NORMAL | (bRightToLeft ? DI_NOMIRROR : 0);
        ::DrawIconEx(pDC->GetSafeHdc(), topLeft.x, topLeft.y, hIcon, size.cx, size.cy, 0, nullptr, nFlags);
        return;
    }
    pDC->DrawState(topLeft, size, hIcon, DSS_NORMAL);
}

void CZUVIRibbonDefaultPanelButton::OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect,
                                                 BOOL bIsSelected, BOOL bHighlighted)
{
    // Listed as enabled whatever its state.
    const BOOL bDisabled = IsDisabled();
    SetDisabled(FALSE);
    CRect rectText = rect;
    rectText.left += nTextOffset;
    // The margin is added after the offset: a row from 0 to 200 with an offset of 20 leaves 23 to
    // 197 for the text.
    rectText.DeflateRect(3, 0);
    pDC->DrawText(strText, rectText, GetListTextFormat());
    // The real state has to come back, since the list only borrows this button for drawing.
    SetDisabled(bDisabled);
    CZUVIVisualManager::GetCurrentManager()->OnDrawRibbonDefaultPaneButtonIndicator(pDC, nullptr, rect);
}

BOOL CZUVIRibbonDefaultPanelButton::FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data)
{
    CZUVIRibbonButton::FillAccData(pHost, data);
    // The base record is filled first and then partly overwritten, so fields not set below keep
    // the base values.
    if (m_rect.IsRectEmpty())
    {
        // The panel is laid out: the button stands for it as a group.
        data.value = _T("group");
        data.role = ROLE_SYSTEM_TOOLBAR;
        data.state = 0;
        data.defaultAction.Empty();
        if (m_pPanel != nullptr)
        {
            CRect rectPanel = m_pPanel->GetRect();
            // The panel's rectangle is in the host's client coordinates, while the record wants
            // screen coordinates.
            if (pHost != nullptr && pHost->GetSafeHwnd() != nullptr)
                pHost->ClientToScreen(rectPanel);
            data.location = rectPanel;
        }
        return TRUE;
    }
    data.state |= STATE_SYSTEM_HASPOPUP;
    data.role = ROLE_SYSTEM_BUTTONDROPDOWNGRID;
    data.defaultAction = _T("Open");
    if (IsDroppedDown())
    {
        data.state |= STATE_SYSTEM_PRESSED;
        data.defaultAction = _T("Close");
    }
    return TRUE;
}
