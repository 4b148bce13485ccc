#include "uilib/frames/ZUVIOutlookBarPane.h"

#include "uilib/bars/ZUVIOutlookButton.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/core/ZUVIMemDC.h"
#include "uilib/drawing/ZUVIGdiSelectors.h"
#include "uilib/drawing/ZUVIVisualManager.h"

#include <commctrl.h>

IMPLEMENT_SERIAL(CZUVIOutlookBarPane, CZUVIToolBar, 1)

BEGIN_MESSAGE_MAP(CZUVIOutlookBarPane, CZUVIToolBar)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_CANCELMODE()
END_MESSAGE_MAP()

namespace
{
constexpr int kImageSize = 32;
}  // namespace

CZUVIOutlookButton* CZUVIOutlookBarPane::OutlookButton(int nButton) const
{
    return DYNAMIC_DOWNCAST(CZUVIOutlookButton, GetButton(nButton));
}

BOOL CZUVIOutlookBarPane::AddButton(HICON hIcon, LPCTSTR lpszLabel, UINT iIdCommand, int iInsertAt, BOOL bAlphaBlend)
{
    auto* pButton = new CZUVIOutlookButton(iIdCommand, 0);
    pButton->m_strText = lpszLabel;
    if (hIcon != nullptr)
    {
        if (m_images.GetSafeHandle() == nullptr)
            m_images.Create(kImageSize, kImageSize, (bAlphaBlend ? ILC_COLOR32 : ILC_COLOR24) | ILC_MASK, 0, 1);
        pButton->m_iImage = m_images.Add(hIcon);
    }
    if (InsertButton(pButton, iInsertAt) < 0)
    {
        delete pButton;
        return FALSE;
    }
    AdjustLayout();
    return TRUE;
}

void CZUVIOutlookBarPane::AdjustLayout()
{
    if (GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(client);
    const int textHeight = ZUVIGlobalData.textHeight > 0 ? ZUVIGlobalData.textHeight : 16;
    const int height = ZUVIGlobalUtils.ScaleForDpi(kImageSize) + textHeight + ZUVIGlobalUtils.ScaleForDpi(12);
    int y = client.top - m_nFirstShown * height;
    for (int i = 0; i < GetButtonCount(); ++i)
    {
        GetButton(i)->SetRect(CRect(client.left, y, client.right, y + height));
        y += height;
    }
    Invalidate();
}

int CZUVIOutlookBarPane::HitTestButton(CPoint point)
{
    for (int i = 0; i < GetButtonCount(); ++i)
    {
        if (GetButton(i)->Rect().PtInRect(point))
            return i;
    }
    return -1;
}

BOOL CZUVIOutlookBarPane::ScrollUp()
{
    if (m_nFirstShown <= 0)
        return FALSE;
    --m_nFirstShown;
    AdjustLayout();
    return TRUE;
}

BOOL CZUVIOutlookBarPane::ScrollDown()
{
    CRect client;
    GetClientRect(client);
    if (GetButtonCount() == 0 || GetButton(GetButtonCount() - 1)->Rect().bottom <= client.bottom)
        return FALSE;
    ++m_nFirstShown;
    AdjustLayout();
    return TRUE;
}

BOOL CZUVIOutlookBarPane::OnSendCommand(const CZUVIToolbarButton* pButton)
{
    if (CWnd* pOwner = GetOwner())
        pOwner->PostMessage(WM_COMMAND, pButton->m_nID);
    return TRUE;
}

void CZUVIOutlookBarPane::OnSize(UINT nType, int cx, int cy)
{
    CZUVIToolBar::OnSize(nType, cx, cy);
    AdjustLayout();
}

BOOL CZUVIOutlookBarPane::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CZUVIOutlookBarPane::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(client);
    CZUVIMemDC memDC(dc, client);
    CDC& paint = memDC.GetDC();
    CZUVIVisualManager::GetCurrentManager()->OnFillBarBackground(&paint, this, client, client, FALSE);
    CZUVIFontSelector font(paint, &ZUVIGlobalData.regularFont, ZUVIGlobalData.barHighlightColor, TRUE);
    for (int i = 0; i < GetButtonCount(); ++i)
    {
        if (CZUVIOutlookButton* pButton = OutlookButton(i))
            DrawButton(&paint, pButton, i);
    }
}

void CZUVIOutlookBarPane::DrawButton(CDC* pDC, CZUVIOutlookButton* pButton, int nButton)
{
    CRect rect = pButton->Rect();
    const BOOL bChecked = (pButton->m_nStyle & CZUVIToolbarButton::StateChecked) != 0;
    const BOOL bPressed = nButton == m_nPressed;
    const int margin = ZUVIGlobalUtils.ScaleForDpi(4);
    const int imageSize = ZUVIGlobalUtils.ScaleForDpi(kImageSize);
    CRect rectImage(CPoint(rect.CenterPoint().x - imageSize / 2, rect.top + margin), CSize(imageSize, imageSize));
    if (bChecked || bPressed)
    {
        CRect frame = rectImage;
        frame.InflateRect(2, 2);
        CZUVIVisualManager::GetCurrentManager()->OnDrawOutlookPageButtonBorder(pDC, frame, TRUE, bChecked || bPressed);
    }
    if (pButton->m_iImage >= 0 && m_images.GetSafeHandle() != nullptr)
        m_images.Draw(pDC, pButton->m_iImage, rectImage.TopLeft(), ILD_TRANSPARENT);
    CRect rectText(rect.left, rectImage.bottom + margin / 2, rect.right, rect.bottom);
    pDC->DrawText(pButton->m_strText, rectText, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_END_ELLIPSIS);
    OnDrawButtonBadge(pDC, nButton, rect);
}

void CZUVIOutlookBarPane::OnLButtonDown(UINT, CPoint point)
{
    m_nPressed = HitTestButton(point);
    if (m_nPressed >= 0)
    {
        SetCapture();
        Invalidate();
    }
}

void CZUVIOutlookBarPane::OnLButtonUp(UINT, CPoint point)
{
    const int nPressed = m_nPressed;
    m_nPressed = -1;
    if (GetCapture() == this)
        ReleaseCapture();
    Invalidate();
    if (nPressed >= 0 && HitTestButton(point) == nPressed)
        OnSendCommand(GetButton(nPressed));
}

void CZUVIOutlookBarPane::OnCancelMode()
{
    CZUVIToolBar::OnCancelMode();
    m_nPressed = -1;
    if (GetCapture() == this)
        ReleaseCapture();
    Invalidate();
}
