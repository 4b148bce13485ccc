/*
 * Sizes, places and paints the system tooltip's window in place of the control, except for balloon
 * tips, which are left to the system. The caller sets the description, ribbon element and location
 * for one tip; OnShowTip then reads the theme's parameters, finds the image, measures the parts
 * and places the window. OnPaint later draws from the image size, margins and corner radius stored
 * there, so it relies on OnShowTip having run. The label, description and help line are measured
 * and drawn by the same methods, switched by bMeasureOnly, which keeps the two passes in step.
 * OnPopTip clears what belonged to that one tip.
 */
#include "uilib/core/tooltips/ZUVIToolTipCtrl.h"

#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/frames/outlook/ZUVIOutlookBarPane.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

IMPLEMENT_DYNCREATE(CZUVIToolTipCtrl, CToolTipCtrl)

BEGIN_MESSAGE_MAP(CZUVIToolTipCtrl, CToolTipCtrl)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_NOTIFY_REFLECT(TTN_SHOW, &CZUVIToolTipCtrl::OnShowTip)
ON_NOTIFY_REFLECT(TTN_POP, &CZUVIToolTipCtrl::OnPopTip)
END_MESSAGE_MAP()

namespace
{
// Marks a colour as not set, so that the theme or a system colour takes its place.
constexpr COLORREF kTipNoColor = COLORREF(-1);
// A theme that answers with this value leaves the text colour alone. Its high byte is set, so it
// differs from real black and from other RGB colours.
constexpr COLORREF kTipThemeDefaultColor = 0xFF000000;

// Each tab becomes four spaces because the text is measured and drawn without tab expansion.
CString ExpandTipTabs(CString strText)
{
    strText.Replace(L"\t", L"    ");
    return strText;
}

void UnescapeMnemonics(CString& strText)
{
    // "Save && Close" becomes "Save & Close"; a single ampersand is left as it is.
    if (ZUVIGlobalUtils.stripMnemonics)
        strText.Replace(L"&&", L"&");
}

COLORREF InfoTextUnless(COLORREF clr)
{
    return clr == kTipNoColor ? ::GetSysColor(COLOR_INFOTEXT) : clr;
}

CZUVIToolBarImages* TipStripWithImages(CZUVIToolBarImages* pFirst, CZUVIToolBarImages* pSecond)
{
    // The order of the arguments is the order of preference, and a null or empty strip is passed
    // over.
    for (CZUVIToolBarImages* pImages : {pFirst, pSecond})
        if (pImages != nullptr && pImages->GetCount() > 0)
            return pImages;
    return nullptr;
}

// Outlook-style panes paint their own buttons; their tips show no button image.
CZUVIToolBar* TipOwnerToolBar(HWND hwndParent)
{
    // FromHandlePermanent finds only windows that already have a lasting object, so a parent
    // without one gives null; so does a parent that is not a toolbar.
    CWnd* pParent = CWnd::FromHandlePermanent(hwndParent);
    if (pParent == nullptr || pParent->IsKindOf(RUNTIME_CLASS(CZUVIOutlookBarPane)))
        return nullptr;
    return DYNAMIC_DOWNCAST(CZUVIToolBar, pParent);
}

CRect TipWorkArea(CPoint point)
{
    // The monitor nearest the point decides, so that a tip on a second monitor is kept on that
    // one.
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (::GetMonitorInfoW(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &info))
        return CRect(info.rcWork);
    CRect rect;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rect, 0);
    return rect;
}
}  // namespace

CZUVIToolTipCtrl::CZUVIToolTipCtrl(const CZUVIToolTipParams* pParams)
{
    if (pParams != nullptr)
        m_params = *pParams;
}

void CZUVIToolTipCtrl::SetParams(const CZUVIToolTipParams* pParams)
{
    // The old values are read before they are overwritten. If the old parameters set a delay and
    // the new ones set none, the control still holds the old delay, so a reset is requested.
    // Without a window the request waits until OnCreate calls ApplyDelayTimes.
    const BOOL bHadDelays = m_params.HasDelays();
    const BOOL bWasBalloon = m_params.m_bBalloonTooltip;
    m_params = pParams != nullptr ? *pParams : CZUVIToolTipParams();
    m_bResetDelayTime = bHadDelays && !m_params.HasDelays();
    if (bWasBalloon != m_params.m_bBalloonTooltip && GetSafeHwnd() != nullptr)
        ModifyStyle(m_params.m_bBalloonTooltip ? 0 : TTS_BALLOON, m_params.m_bBalloonTooltip ? TTS_BALLOON : 0);
    ApplyDelayTimes();
}

void CZUVIToolTipCtrl::ApplyDelayTimes()
{
    if (GetSafeHwnd() == nullptr)
        return;
    if (m_bResetDelayTime)
    {
        // The system delays all derive from the double-click time; -1 would say the same, but
        // Wine's control reads it as 65535 ms.
        SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, LPARAM(::GetDoubleClickTime()));
        m_bResetDelayTime = FALSE;
        return;
    }
    // A delay of 0 means not set. The automatic delay covers the other three and wins over them;
    // otherwise only those that are set are sent, so an initial delay of 300 alone leaves the
    // auto-pop and reshow times unchanged.
    if (m_params.m_nDelayAutomatic != 0)
    {
        SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, LOWORD(m_params.m_nDelayAutomatic));
        return;
    }
    const std::pair<int, WPARAM> delays[] = {{m_params.m_nDelayAutoPop, TTDT_AUTOPOP},
                                             {m_params.m_nDelayInitial, TTDT_INITIAL},
                                             {m_params.m_nDelayReshow, TTDT_RESHOW}};
    for (const auto& [nDelay, nKind] : delays)
        if (nDelay != 0)
            SendMessage(TTM_SETDELAYTIME, nKind, nDelay);
}

int CZUVIToolTipCtrl::GetFixedWidth() const
{
    // Depends on m_sizeImage, so the result holds only after OnShowTip has measured the image. A
    // width of 0 means no fixed width.
    return m_sizeImage.cx > ZUVIGlobalUtils.ScaleForDpi(32) ? m_nFixedWidthWithImage : m_nFixedWidthRegular;
}

void CZUVIToolTipCtrl::SetRibbonElement(CZUVIBaseRibbonElement* pElement, const CString& strHelpLine)
{
    // The element is not owned and stays in use until OnPopTip, so it has to live that long. It is
    // kept even when its help line is dropped, since it also supplies the image.
    m_pRibbonElement = pElement;
    m_strHelpLine.Empty();
    if (pElement != nullptr && pElement->GetID() != 0 && pElement->GetID() != UINT(-1))
        m_strHelpLine = strHelpLine;
}

void CZUVIToolTipCtrl::FindHotToolbarButton()
{
    // Both results are cleared first, so no button from an earlier tip remains when there is a
    // ribbon element, no toolbar or nothing under the cursor.
    m_pHotButton = nullptr;
    m_pToolBarImages = nullptr;
    if (m_pRibbonElement != nullptr || m_pToolBar == nullptr || m_pToolBar->GetSafeHwnd() == nullptr)
        return;
    CPoint point;
    ::GetCursorPos(&point);
    m_pToolBar->ScreenToClient(&point);
    m_pHotButton = m_pToolBar->GetButton(m_pToolBar->HitTestButton(point));
    if (m_pHotButton != nullptr)
        m_pToolBarImages = FindHotButtonImages();
}

CZUVIToolBarImages* CZUVIToolTipCtrl::FindHotButtonImages() const
{
    // Needs both the toolbar and the hot button, which FindHotToolbarButton has checked. A locked
    // toolbar has its own strips, a user button uses the user's set, and the rest share the common
    // strips; large images are preferred where there is a choice.
    if (m_pToolBar->IsLocked())
        return TipStripWithImages(&m_pToolBar->GetLockedLargeImages(), &m_pToolBar->GetLockedImages());
    if (m_pHotButton->m_bUserButton)
        return TipStripWithImages(CZUVIToolBar::GetUserImageSet(), nullptr);
    return TipStripWithImages(&CZUVIToolBar::GetLargeImages(), &CZUVIToolBar::GetImages());
}

void CZUVIToolTipCtrl::SetDescriptionText(const CString& strDescription)
{
    // The button is looked up now, from the present cursor position; OnShowTip looks again when
    // the tip appears.
    FindHotToolbarButton();
    m_strDescription = ExpandTipTabs(strDescription);
}

CSize CZUVIToolTipCtrl::MeasureImage()
{
    CSize size(0, 0);
    CWnd* pParent = GetParent();
    // The parent is asked first: a nonzero answer means it has filled in the size and will draw
    // the image itself. After it come the ribbon element and then the toolbar button, the order
    // PaintImage follows too, so the room reserved matches the image drawn.
    if (pParent != nullptr && pParent->SendMessage(RUVO_GET_TOOLTIP_IMAGE_SIZE, 0, LPARAM(&size)) != 0)
    {
        m_bParentDrawsImage = TRUE;
        return size;
    }
    if (m_pRibbonElement != nullptr)
        return m_pRibbonElement->GetImageSize(m_nRibbonImageType);
    if (m_pHotButton == nullptr || m_pToolBarImages == nullptr || m_pToolBarImages->GetCount() == 0 ||
        m_pHotButton->GetActiveImage() < 0)
        return CSize(0, 0);
    return ZUVIGlobalUtils.ScaleForDpi(CSize(m_pToolBarImages->GetImageSize()));
}

CString CZUVIToolTipCtrl::GetLabelText()
{
    // An override changes the label for measuring and painting alike, since PaintLabel asks here
    // in both passes.
    CString strText;
    GetWindowText(strText);
    return strText;
}

int CZUVIToolTipCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CToolTipCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_pToolBar = TipOwnerToolBar(lpCreateStruct->hwndParent);
    // The system border goes because PaintBorder draws one. Parameters set before the window
    // existed, the balloon style and the delays, take effect here.
    ModifyStyle(WS_BORDER, m_params.m_bBalloonTooltip ? TTS_BALLOON : 0);
    ApplyDelayTimes();
    return 0;
}

BOOL CZUVIToolTipCtrl::OnEraseBkgnd(CDC* pDC)
{
    CRect rect;
    GetClientRect(rect);
    // Only the fill matters here; the colours PaintBackground may hand back are dropped, and
    // OnPaint asks for them again.
    COLORREF clrText = kTipNoColor;
    COLORREF clrBorder = kTipNoColor;
    PaintBackground(pDC, rect, clrText, clrBorder);
    return TRUE;
}

void CZUVIToolTipCtrl::ApplyThemeParams()
{
    if (!m_params.m_bVislManagerTheme)
        return;
    // The theme writes over the whole parameter set, so the flag is put back; without that, a
    // later tip might no longer follow the theme.
    CZUVIVisualManager::GetCurrentManager()->GetToolTipParams(m_params, this);
    m_params.m_bVislManagerTheme = TRUE;
}

CSize CZUVIToolTipCtrl::MeasureTip(CSize sizeImage)
{
    CClientDC dc(this);
    CRect rectClient;
    GetClientRect(rectClient);
    const CSize sizeLabel = PaintLabel(&dc, rectClient, TRUE);
    CSize size(sizeLabel.cx, std::max(sizeImage.cy, sizeLabel.cy));
    BOOL bDescriptionMeasured = FALSE;
    if (ShowsDescription())
    {
        const CSize sizeDescription = PaintDescription(&dc, rectClient, TRUE);
        size.cx = std::max(size.cx, sizeDescription.cx);
        size.cy = std::max(sizeImage.cy, sizeLabel.cy + sizeDescription.cy + 2 * m_nVertMargin);
        bDescriptionMeasured = TRUE;
    }
    const CSize sizeHelp = PaintTitleLine(&dc, rectClient, TRUE);
    if (sizeHelp != CSize(0, 0))
    {
        size.cx = std::max(size.cx, sizeHelp.cx);
        size.cy += sizeHelp.cy + m_nVertMargin;
    }
    if (sizeImage.cx > 0 && m_params.m_bDrawIcon)
        size.cx += sizeImage.cx + m_nHorzMargin;
    CSize sizeWindow(size.cx + 2 * m_nHorzMargin, size.cy + 2 * m_nVertMargin);
    // The fixed width is a minimum, and it applies only to tips with a description; a bare label
    // stays as narrow as its text.
    if (GetFixedWidth() > 0 && bDescriptionMeasured)
        sizeWindow.cx = std::max<LONG>(sizeWindow.cx, GetFixedWidth());
    return sizeWindow;
}

// Keeps the tip on the work area below the cursor or, when that is too low, above it. TRUE when
// the library moved the window itself.
BOOL CZUVIToolTipCtrl::PlaceTip(CSize sizeWindow, CPoint ptCursor)
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    BOOL bPlaced = FALSE;
    CPoint ptTopLeft = rectWindow.TopLeft();
    // (-1, -1) means that no location was set, and the control's own position is the starting
    // point.
    if (m_ptLocation != CPoint(-1, -1))
    {
        ptTopLeft = m_ptLocation;
        bPlaced = TRUE;
    }
    const CRect rectWork = TipWorkArea(ptTopLeft);
    // The tip has to fit both where it starts and below the cursor image. With the cursor at y
    // 1000, a cursor height of 32 and a tip 80 high, the bottom would be at least 1112; on a work
    // area ending at 1040 the tip moves up to 1000 - 80 - 1 = 919.
    const int nBottom =
        std::max<int>(ptTopLeft.y + sizeWindow.cy + 2, ptCursor.y + ::GetSystemMetrics(SM_CYCURSOR) + sizeWindow.cy);
    if (nBottom > rectWork.bottom)
    {
        ptTopLeft.y = TopAboveCursorOrElement(sizeWindow.cy, ptCursor);
        bPlaced = TRUE;
    }
    if (rectWork.right < ptTopLeft.x + sizeWindow.cx + 2)
    {
        // A tip already moved goes to the left of the cursor, where it does not cover it;
        // otherwise it is only pushed in from the edge. For a work area ending at 1920 and a width
        // of 250, the second case gives 1669.
        ptTopLeft.x = bPlaced ? ptCursor.x - sizeWindow.cx - 1 : rectWork.right - sizeWindow.cx - 1;
        bPlaced = TRUE;
    }
    // Without a place of its own the window is only resized, and the FALSE returned lets the
    // control position it.
    SetWindowPos(nullptr, ptTopLeft.x, ptTopLeft.y, sizeWindow.cx, sizeWindow.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE | (bPlaced ? 0 : SWP_NOMOVE));
    return bPlaced;
}

// A ribbon element's tip that was given a place goes right above the ribbon instead of the cursor.
int CZUVIToolTipCtrl::TopAboveCursorOrElement(int nHeight, CPoint ptCursor) const
{
    CWnd* pElementWnd =
        m_pRibbonElement != nullptr && m_ptLocation != CPoint(-1, -1) ? m_pRibbonElement->GetParentWnd() : nullptr;
    if (pElementWnd == nullptr || pElementWnd->GetSafeHwnd() == nullptr)
        return ptCursor.y - nHeight - 1;
    CRect rectElementWnd;
    pElementWnd->GetWindowRect(rectElementWnd);
    return rectElementWnd.top - nHeight;
}

void CZUVIToolTipCtrl::OnShowTip(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // MeasureImage only ever turns this on, so an earlier tip's answer has to be cleared here.
    m_bParentDrawsImage = FALSE;
    ApplyThemeParams();
    if (m_params.m_bBalloonTooltip)
        return;
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    FindHotToolbarButton();
    // The image size and the margins come before MeasureTip, because the fixed width, the wrapping
    // of the description and the final size are all worked out from them.
    m_sizeImage = m_params.m_bDrawIcon ? MeasureImage() : CSize(0, 0);
    m_nHorzMargin = ZUVIGlobalUtils.ScaleForDpi(6) + m_params.m_nPaddingX;
    m_nVertMargin = ZUVIGlobalUtils.ScaleForDpi(4) + m_params.m_nPaddingY;
    const CSize sizeWindow = MeasureTip(m_sizeImage);

    CRect rectWindow;
    GetWindowRect(rectWindow);
    // A region a pixel larger than the window keeps the system from clipping the new size.
    SetPlacementRegion(::CreateRectRgn(0, 0, std::max<int>(rectWindow.Width(), sizeWindow.cx) + 1,
                                       std::max<int>(rectWindow.Height(), sizeWindow.cy) + 1));
    *pResult = PlaceTip(sizeWindow, ptCursor);
    // Stored for PaintBorder, which cuts the corners by half of this size.
    CZUVIVisualManager::GetCurrentManager()->GetToolTipExtraMargins(m_sizeCornerRadius, this);
    SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    // The larger region was needed only during placement; null removes it, so the window shows in
    // full.
    SetWindowRgn(nullptr, FALSE);
}

BOOL CZUVIToolTipCtrl::SetPlacementRegion(HRGN hRgn)
{
    if (SetWindowRgn(hRgn, FALSE))
        return TRUE;
    ::DeleteObject(hRgn);
    return FALSE;
}

void CZUVIToolTipCtrl::OnPopTip(NMHDR*, LRESULT* pResult)
{
    // The ribbon bar is told before the element is forgotten, since the element leads to it.
    if (m_pRibbonElement != nullptr)
        if (auto* pRibbonBar = DYNAMIC_DOWNCAST(CZUVIRibbonBar, m_pRibbonElement->GetParentWnd()))
            pRibbonBar->UpdateToolTipHelpLineCommand(nullptr);
    m_strHelpLine.Empty();
    // Everything set for one tip goes, so the description, location and ribbon element must be
    // given again for the next. The image size and margins stay, because OnShowTip works them out
    // anew.
    m_strDescription.Empty();
    m_pHotButton = nullptr;
    m_pToolBarImages = nullptr;
    m_pRibbonElement = nullptr;
    m_nRibbonImageType = CZUVIBaseRibbonElement::RibbonImageLarge;
    m_ptLocation = CPoint(-1, -1);
    *pResult = 0;
}

void CZUVIToolTipCtrl::OnPaint()
{
    if (m_params.m_bBalloonTooltip)
    {
        Default();
        return;
    }
    CPaintDC paintDC(this);
    CRect rectClient;
    GetClientRect(rectClient);
    CZUVIMemDC memDC(paintDC, this);
    CDC& dc = memDC.GetDC();

    CRect rectMargin;
    // Margins set on the control itself count in addition to the library's own.
    SendMessage(TTM_GETMARGIN, 0, LPARAM(&rectMargin));
    CRect rectText = rectClient;
    rectText.DeflateRect(rectMargin.left, rectMargin.top, rectMargin.right, rectMargin.bottom);
    rectText.DeflateRect(m_nHorzMargin, m_nVertMargin);

    COLORREF clrText = InfoTextUnless(m_params.m_clrText);
    COLORREF clrBorder = InfoTextUnless(m_params.m_clrBorder);
    // The background comes before the pen and the text colour are selected, because it takes both
    // colours by reference and may change them.
    PaintBackground(&dc, rectClient, clrText, clrBorder);
    // Stays selected to the end of the method: the polyline border and the separator line are
    // drawn with whatever pen the DC holds.
    CZUVIPenSelector pen(dc, clrBorder);
    PaintBorder(&dc, rectClient, clrBorder);

    int nImageBottom = rectText.top;
    if (m_sizeImage != CSize(0, 0) && m_params.m_bDrawIcon)
    {
        PaintImage(&dc, CRect(rectText.TopLeft(), m_sizeImage));
        nImageBottom = rectText.top + m_sizeImage.cy;
        rectText.left += m_sizeImage.cx + m_nHorzMargin;
    }
    CZUVIBkModeSelector bkMode(dc, TRANSPARENT);
    CZUVITextColorSelector textColor(dc, clrText);
    const CSize sizeLabel = PaintLabel(&dc, rectText, FALSE);
    // Leaves one and a half margins below the label. With a margin of 4 and a label 16 high, the
    // description starts 22 below the top and the separator lies at 20, one margin under the
    // label.
    int y = rectText.top + sizeLabel.cy + m_nVertMargin * 3 / 2;
    if (ShowsDescription())
    {
        if (m_params.m_bDrawSeparator)
            PaintSeparatorLine(&dc, rectText.left, rectText.right, y - m_nVertMargin / 2);
        const CSize sizeDescription =
            PaintDescription(&dc, CRect(rectText.left, y, rectText.right, rectText.bottom), FALSE);
        y += sizeDescription.cy + m_nVertMargin;
    }
    // The help line goes below the text or the image, whichever reaches lower. The unresolved
    // border colour is passed, so that PaintHelpLine can tell that none was set and use the
    // theme's separator colour.
    if (!m_strHelpLine.IsEmpty())
        PaintHelpLine(dc, rectClient, std::max(y, nImageBottom + m_nVertMargin), m_params.m_clrBorder);
}

void CZUVIToolTipCtrl::PaintHelpLine(CDC& dc, const CRect& rectClient, int y, COLORREF clrBorder)
{
    const COLORREF clrLine =
        clrBorder == kTipNoColor ? CZUVIVisualManager::GetCurrentManager()->GetSeparatorColor() : clrBorder;
    const int nInset = ZUVIGlobalUtils.ScaleForDpi(5);
    CZUVIDrawManager(dc).DrawLine(rectClient.left + nInset, y, rectClient.right - nInset, y, clrLine);
    // The rectangle runs to the bottom of the window, and the line's text and icon are centred
    // vertically in it.
    PaintTitleLine(&dc, CRect(rectClient.left + m_nHorzMargin, y, rectClient.right - m_nHorzMargin, rectClient.bottom),
                   FALSE);
}

void CZUVIToolTipCtrl::PaintBackground(CDC* pDC, CRect rect, COLORREF& clrText, COLORREF& clrBorder)
{
    // A missing fill colour leaves everything to the theme, a fill without a second colour is
    // solid, and both together make a gradient, at 90 degrees when the angle is -1. Only the
    // theme's fill is given the text and border colours.
    if (m_params.m_clrFill == kTipNoColor)
        CZUVIVisualManager::GetCurrentManager()->OnFillToolTip(pDC, this, rect, clrText, clrBorder);
    else if (m_params.m_clrFillGradient == kTipNoColor)
        pDC->FillSolidRect(rect, m_params.m_clrFill);
    else
        CZUVIDrawManager(*pDC).FillGradientAngle(rect, m_params.m_clrFillGradient, m_params.m_clrFill,
                                                 m_params.m_nGradientAngle == -1 ? 90 : m_params.m_nGradientAngle);
}

void CZUVIToolTipCtrl::PaintBorder(CDC* pDC, CRect rect, COLORREF clrBorder)
{
    const int cx = m_sizeCornerRadius.cx / 2;
    const int cy = m_sizeCornerRadius.cy / 2;
    // A radius of 0 or 1 halves to 0 and gives a plain rectangle.
    if (ZUVIGlobalData.isWin8OrLater || cx == 0 || cy == 0)
    {
        pDC->Draw3dRect(rect, clrBorder, clrBorder);
        return;
    }
    // The right and bottom edges are exclusive, hence the -1: for a width of 100 and a cut of 3
    // the top edge runs from 3 to 96. The first point is repeated to close the outline.
    const POINT outline[] = {{rect.left + cx, rect.top},
                             {rect.right - cx - 1, rect.top},
                             {rect.right - 1, rect.top + cy},
                             {rect.right - 1, rect.bottom - cy - 1},
                             {rect.right - cx - 1, rect.bottom - 1},
                             {rect.left + cx, rect.bottom - 1},
                             {rect.left, rect.bottom - cy - 1},
                             {rect.left, rect.top + cy},
                             {rect.left + cx, rect.top}};
    pDC->Polyline(outline, int(std::size(outline)));
}

BOOL CZUVIToolTipCtrl::PaintImage(CDC* pDC, CRect rect)
{
    if (m_bParentDrawsImage)
        return BOOL(GetParent()->SendMessage(RUVO_ON_DRAW_TOOLTIP_IMAGE, WPARAM(pDC->GetSafeHdc()), LPARAM(&rect)));
    if (m_pRibbonElement != nullptr)
    {
        m_pRibbonElement->DrawImage(pDC, m_nRibbonImageType, rect);
        return TRUE;
    }
    if (m_pHotButton == nullptr)
        return FALSE;
    // Works on a copy, so a strip the toolbar selects for this drawing does not replace the stored
    // one.
    CZUVIToolBarImages* pImages = m_pToolBarImages;
    if (m_pToolBar != nullptr)
        m_pToolBar->OnSelectButtonImages(m_pHotButton, pImages);
    if (pImages == nullptr)
        return FALSE;
    PaintHotButtonImage(pDC, rect, *pImages);
    return TRUE;
}

// The button draws itself as a plain, unhighlighted image only: no pressed or checked look, no text.
void CZUVIToolTipCtrl::PaintHotButtonImage(CDC* pDC, const CRect& rect, CZUVIToolBarImages& images)
{
    CZUVIImageDrawState state;
    state.createDisabledImage = CZUVIVisualManager::GetCurrentManager()->IsImageAutoRecolor();
    if (!images.PrepareDrawImage(state, m_sizeImage))
        return;
    // This is the toolbar's live button, not a copy, so its fields and the shared hot button are
    // saved, changed for OnDraw and put back. The early return above comes before any change; a
    // new way out below would have to restore them and end the image drawing.
    CZUVIToolbarButton& button = *m_pHotButton;
    const UINT nStyle = button.m_nStyle;
    const BOOL bText = button.m_bText;
    const BOOL bImage = button.m_bImage;
    CZUVIToolbarButton* pHotButton = CZUVIToolBar::s_pHotButton;
    button.m_nStyle = 0;
    button.m_bText = FALSE;
    button.m_bImage = TRUE;
    CZUVIToolBar::s_pHotButton = nullptr;

    button.OnDraw(pDC, rect, &images, TRUE, FALSE, FALSE, FALSE, FALSE);

    button.m_nStyle = nStyle;
    button.m_bText = bText;
    button.m_bImage = bImage;
    CZUVIToolBar::s_pHotButton = pHotButton;
    images.EndDrawImage(state);
}

CSize CZUVIToolTipCtrl::PaintLabel(CDC* pDC, CRect rect, BOOL bMeasureOnly)
{
    CString strLabel = ExpandTipTabs(GetLabelText());
    UnescapeMnemonics(strLabel);
    const BOOL bDescription = ShowsDescription();
    // Bold only sets the label off from a description; a label alone uses the regular font.
    CZUVIFontSelector font(*pDC, m_params.m_bBoldLabel && bDescription ? &ZUVIGlobalData.boldFont
                                                                       : &ZUVIGlobalData.tooltipFont);
    CSize size;
    // Measuring returns the width of the text, while painting returns that of the rectangle, of
    // which OnPaint uses only the height.
    if (strLabel.Find(L'\n') >= 0)
    {
        const int nHeight = pDC->DrawText(strLabel, rect, DT_NOPREFIX | (bMeasureOnly ? DT_CALCRECT : 0));
        size = CSize(rect.Width(), nHeight);
    }
    else if (bMeasureOnly)
    {
        size = pDC->GetTextExtent(strLabel);
    }
    else
    {
        // A label that is alone is centred vertically; with a description or help line it has to
        // stay at the top to leave room below.
        const BOOL bCentre = !bDescription && m_strHelpLine.IsEmpty();
        const UINT nFormat =
            DT_SINGLELINE | DT_NOCLIP | (bCentre ? DT_VCENTER : 0) | (m_pRibbonElement != nullptr ? DT_NOPREFIX : 0);
        const int nHeight = pDC->DrawText(strLabel, rect, nFormat);
        size = CSize(rect.Width(), nHeight);
    }
    return size;
}

CSize CZUVIToolTipCtrl::PaintDescription(CDC* pDC, CRect rect, BOOL bMeasureOnly)
{
    if (!m_params.m_bDrawDescription)
        return CSize(0, 0);
    int nWidth = m_params.m_nMaxDescrWidth;
    // The image takes its share of the fixed width: 300 with an image of 32 and a margin of 6
    // leaves 262 for the text.
    if (GetFixedWidth() > 0 && m_sizeImage.cx <= 32)
        nWidth = GetFixedWidth() - (m_sizeImage.cx > 0 ? m_sizeImage.cx + m_nHorzMargin : 0);
    // Painting may get a narrower rectangle than the wrapping width, for instance 250 when the
    // longest line measured 250 out of 262. Widening it again makes the lines break where they
    // were measured.
    rect.right = rect.left + std::max<int>(nWidth, rect.Width());

    CString strText = m_strDescription;
    UnescapeMnemonics(strText);
    CZUVIFontSelector font(*pDC, &ZUVIGlobalData.tooltipFont);
    CZUVITextColorSelector textColor(*pDC);
    if (m_params.m_bVislManagerTheme)
    {
        const COLORREF clrText = CZUVIVisualManager::GetCurrentManager()->GetControlTextColor(this);
        if (clrText != kTipThemeDefaultColor)
            textColor.Set(clrText);
    }
    const int nHeight =
        pDC->DrawText(strText, rect, DT_WORDBREAK | DT_NOCLIP | DT_NOPREFIX | (bMeasureOnly ? DT_CALCRECT : 0));
    return CSize(rect.Width(), nHeight);
}

void CZUVIToolTipCtrl::PaintSeparatorLine(CDC* pDC, int x1, int x2, int y)
{
    // Draws with the pen that OnPaint has selected.
    pDC->MoveTo(x1, y);
    pDC->LineTo(x2, y);
}

CSize CZUVIToolTipCtrl::PaintTitleLine(CDC* pDC, CRect rect, BOOL bMeasureOnly)
{
    // An empty size tells MeasureTip to add neither the line nor the margin above it.
    if (m_strHelpLine.IsEmpty())
        return CSize(0, 0);
    int nIconPart = 0;
    if (m_params.m_hIconHelp != nullptr)
    {
        const CSize sizeIcon(ZUVIGlobalData.smallIconSize[0], ZUVIGlobalData.smallIconSize[1]);
        // The icon has a margin on each side: 16 wide with margins of 6 takes 28, which is added
        // again to the width returned.
        nIconPart = sizeIcon.cx + 2 * m_nHorzMargin;
        if (!bMeasureOnly)
        {
            // Centres the icon, rounding halves up: a height of 21 and an icon of 16 give 3. A
            // line lower than the icon gives 0, so the icon does not start above it.
            const int nOffset = std::max(0, int((rect.Height() - sizeIcon.cy) * 0.5 + 0.5));
            ::DrawIconEx(pDC->GetSafeHdc(), rect.left + m_nHorzMargin, rect.top + nOffset, m_params.m_hIconHelp,
                         sizeIcon.cx, sizeIcon.cy, 0, nullptr, DI_NORMAL);
        }
        rect.left += nIconPart;
    }
    CZUVIFontSelector font(*pDC, &ZUVIGlobalData.tooltipFont);
    const int nHeight =
        pDC->DrawText(m_strHelpLine, rect, DT_SINGLELINE | DT_VCENTER | (bMeasureOnly ? DT_CALCRECT : 0));
    return CSize(rect.Width() + nIconPart, nHeight);
}
