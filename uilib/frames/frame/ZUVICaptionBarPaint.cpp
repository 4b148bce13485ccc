/*
 * Paints a caption bar: its background, button, text with links, picture, close button and
 * non-client border. PaintBar draws the client area into a memory DC, background first, and sets
 * the font, text colour and transparent mode that the later steps rely on. Colours and fills come
 * from the current visual manager, where a colour of -1 means that none was chosen. OnDrawText
 * also rebuilds m_arLinkRects, so the link rectangles are those of the latest paint. DrawNonClient
 * works apart from this, in window coordinates.
 */
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVITextLetters.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/frame/ZUVICaptionBar.h"

namespace caption_bar_paint
{
constexpr int kArrowStrip = 10;
constexpr UINT kTextFlags = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;

// The drop-down arrow: a filled downward triangle in the strip at the button's right.
void DrawDropDownArrow(CDC* pDC, const CRect& rectButton, COLORREF clrArrow)
{
    // For a button with its right edge at 100 and its centre at y 20, the strip is
    // (90,15)-(100,25). Removing a third of the height above and below gives (90,18)-(100,22), and
    // the inset of 1 gives (91,19)-(99,21). The triangle then has its corners at (92,19), (98,19)
    // and (95,22).
    CRect rectArrow(rectButton.right - kArrowStrip, rectButton.CenterPoint().y - kArrowStrip / 2, rectButton.right,
                    rectButton.CenterPoint().y + kArrowStrip / 2);
    rectArrow.DeflateRect(0, rectArrow.Height() / 3);
    const int nInset = rectArrow.Height() / 3;
    rectArrow.DeflateRect(nInset, nInset);
    const int nHalf = rectArrow.Height() + 1;
    const int nCenterX = rectArrow.CenterPoint().x;
    POINT triangle[3] = {
        {nCenterX - nHalf, rectArrow.top}, {nCenterX + nHalf, rectArrow.top}, {nCenterX, rectArrow.bottom + 1}};
    CBrush brush(clrArrow);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    // Polygon outlines with the selected pen, so the null pen leaves just the fill.
    CPen* pOldPen = static_cast<CPen*>(pDC->SelectStockObject(NULL_PEN));
    pDC->Polygon(triangle, 3);
    // The brush is a local object and must be out of the DC before it is destroyed at the end of
    // this function.
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
}
}  // namespace caption_bar_paint

void CZUVICaptionBar::PaintBar(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    CZUVIMemDC memDC(*pDC, this);
    CDC* pDrawDC = &memDC.GetDC();

    OnDrawBackground(pDrawDC, rectClient);
    const int nOldBkMode = pDrawDC->SetBkMode(TRANSPARENT);
    // A bar text colour of -1 means none was set, and the theme decides.
    const COLORREF clrText = m_clrBarText != COLORREF(-1)
                                 ? m_clrBarText
                                 : CZUVIVisualManager::GetCurrentManager()->GetCaptionBarTextColor(this);
    const COLORREF clrOldText = pDrawDC->SetTextColor(clrText);
    CFont* pOldFont = SelectFont(pDrawDC);

    CRect rectButton = m_rectButton;
    // At least one pixel of background stays visible above and below the button: in a client area
    // 30 high, a button from 0 to 30 is drawn from 1 to 29.
    rectButton.top = std::max(rectButton.top, rectClient.top + 1);
    rectButton.bottom = std::min(rectButton.bottom, rectClient.bottom - 1);
    OnDrawButton(pDrawDC, rectButton, m_strBtnText, m_bBtnEnabled);
    OnDrawText(pDrawDC, m_rectDrawText, m_strText);
    if (!m_rectImage.IsRectEmpty())
        OnDrawImage(pDrawDC, m_rectImage);
    if (!m_rectClose.IsRectEmpty())
        DrawCloseButton(pDrawDC);

    pDrawDC->SelectObject(pOldFont);
    pDrawDC->SetTextColor(clrOldText);
    pDrawDC->SetBkMode(nOldBkMode);
}

void CZUVICaptionBar::OnDrawBackground(CDC* pDC, CRect rect)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    pTheme->OnFillBarBackground(pDC, this, rect, rect, FALSE);
    if (!m_bIsMessageBarMode)
        return;
    // In message bar mode a second, inner area is drawn over the fill. It stops 4 pixels before
    // the close button when the theme keeps that button apart.
    CRect rectInfo = rect;
    const int nMessageMargin = pTheme->GetMessageBarMargin();
    rectInfo.DeflateRect(nMessageMargin, nMessageMargin);
    if (pTheme->IsCaptionBarCloseButtonSeparated() && !m_rectClose.IsRectEmpty())
        rectInfo.right = m_rectClose.left - 4;
    pTheme->OnDrawCaptionBarInfoArea(pDC, this, rectInfo);
}

void CZUVICaptionBar::OnDrawBorder(CDC* pDC, CRect rectBorder)
{
    // The strip is widened by 2 pixels on each side, so 0 to 200 becomes -2 to 202 and the left
    // and right edges of the border fall outside the bar.
    rectBorder.InflateRect(2, 0);
    CZUVIVisualManager::GetCurrentManager()->OnDrawCaptionBarBorder(pDC, this, rectBorder, m_clrBarBorder,
                                                                    m_bFlatBorder);
}

// The fill comes first because it also returns the text colour; the border comes last, over text
// and arrow. An empty rectangle draws nothing.
void CZUVICaptionBar::OnDrawButton(CDC* pDC, CRect rect, const CString& strButton, BOOL bEnabled)
{
    using namespace caption_bar_paint;
    if (rect.IsRectEmpty())
        return;
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const BOOL bPressed = m_bIsBtnPressed || m_bIsBtnForcePressed;
    const COLORREF clrButtonText = pTheme->OnFillCaptionBarButton(pDC, this, rect, bPressed, m_bIsBtnHighlighted,
                                                                  !m_bBtnEnabled, m_bBtnHasDropDownArrow, FALSE);
    const BOOL bArrow = HasCommandButton() && bEnabled && m_bBtnHasDropDownArrow;
    CRect rectText = rect;
    // Space is taken from both sides, then the arrow strip from the right. With an offset of 5, a
    // message bar button from 0 to 100 with an arrow has its text between 15 and 75.
    rectText.DeflateRect(m_nHorzElementOffset, 0);
    if (m_bIsMessageBarMode)
        rectText.DeflateRect(10, 0);
    if (bArrow)
        rectText.right -= kArrowStrip;
    // With -1 the DC keeps its colour, and the current colour is stored instead, so the restoring
    // call below is right in both cases.
    const COLORREF clrOld = clrButtonText != COLORREF(-1) ? pDC->SetTextColor(clrButtonText) : pDC->GetTextColor();
    pDC->DrawText(strButton, rectText, kTextFlags);
    if (bArrow)
    {
        COLORREF clrArrow = clrButtonText != COLORREF(-1) ? clrButtonText : pDC->GetTextColor();
        if (ZUVIGlobalData.IsHighContrastMode())
            clrArrow = ZUVIGlobalData.windowTextColor;
        DrawDropDownArrow(pDC, rect, clrArrow);
    }
    pDC->SetTextColor(clrOld);
    pTheme->OnDrawCaptionBarButtonBorder(pDC, this, rect, bPressed, m_bIsBtnHighlighted);
}

void CZUVICaptionBar::OnDrawText(CDC* pDC, CRect rect, const CString& strText)
{
    using namespace caption_bar_paint;
    // The rectangles are collected anew on each paint. Text of a single part returns early and
    // leaves the list empty.
    m_arLinkRects.clear();
    if (m_arTextParts.size() == 1)
    {
        pDC->DrawText(strText.IsEmpty() ? CString() : m_arTextParts[0], rect, kTextFlags);
        return;
    }
    int x = rect.left;
    int nLink = 0;
    for (size_t i = 0; i < m_arTextParts.size(); i++)
    {
        const CString& strRun = m_arTextParts[i];
        // Empty runs are skipped before links are counted, so nLink matches the index of the
        // link's rectangle in m_arLinkRects.
        if (strRun.IsEmpty())
            continue;
        CFont* pOldFont = nullptr;
        COLORREF clrOld = pDC->GetTextColor();
        const BOOL bLink = m_arPartKinds[i] == SegmentHyperlink;
        // The hot link loses its underline while the other links keep theirs.
        const BOOL bUnderlined = bLink && nLink != m_nHotHyperlink;
        if (bLink)
        {
            if (bUnderlined)
                pOldFont = pDC->SelectObject(&ZUVIGlobalData.underlineFont);
            COLORREF clrLink = m_clrHyperlink;
            if (clrLink == ButtonTextHyperlinkColor)
            {
                // This button gets no window; it exists so that the theme can be asked for its
                // button text colour.
                CZUVIButton button;
                clrLink =
                    CZUVIVisualManager::GetCurrentManager()->GetButtonTextColor(&button, nLink == m_nHotHyperlink);
                // Very light bar text calls for a light link as well, so the lightness is raised
                // to 0.85.
                if (CZUVIDrawManager::IsVeryLightColor(pDC->GetTextColor()))
                    clrLink = CZUVIDrawManager::SetColorLightness(clrLink, .85);
            }
            if (clrLink != COLORREF(-1))
                pDC->SetTextColor(clrLink);
        }
        else if (m_arPartKinds[i] == SegmentBold)
            pOldFont = pDC->SelectObject(&ZUVIGlobalData.boldFont);

        // An underline ends with the link's last letter.
        TextLetters::DrawLine(*pDC, strRun, CRect(x, rect.top, rect.right, rect.bottom), kTextFlags,
                              bUnderlined ? &ZUVIGlobalData.regularFont : nullptr);
        // The width must be measured while the run's own font is still selected. A run that starts
        // at 10 and is 40 wide puts the next one at 50.
        const int nExtent = pDC->GetTextExtent(strRun).cx;
        if (bLink)
        {
            m_arLinkRects.push_back(CRect(x, rect.top, x + nExtent, rect.bottom));
            nLink++;
        }
        if (pOldFont != nullptr)
            pDC->SelectObject(pOldFont);
        pDC->SetTextColor(clrOld);
        x += nExtent;
    }
}

void CZUVICaptionBar::OnDrawImage(CDC* pDC, CRect rect)
{
    // An icon takes precedence over the bitmap.
    if (m_hIcon != nullptr)
    {
        ::DrawIconEx(pDC->GetSafeHdc(), rect.left, rect.top, m_hIcon, rect.Width(), rect.Height(), 0, nullptr,
                     DI_NORMAL);
        return;
    }
    const CSize sizeDest = m_bStretchImage ? rect.Size() : m_rectImage.Size();
    CZUVIImageDrawState state;
    // EndDrawImage is paired with a successful PrepareDrawImage and is not called after a failed
    // one.
    if (m_Bitmap.PrepareDrawImage(state, sizeDest))
    {
        m_Bitmap.DrawInternal(pDC, rect.left, rect.top, 0, FALSE, FALSE, FALSE, FALSE, TRUE, 255);
        m_Bitmap.EndDrawImage(state);
    }
}

void CZUVICaptionBar::DrawCloseButton(CDC* pDC)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    COLORREF clrGlyph = pTheme->OnFillCaptionBarButton(pDC, this, m_rectClose, m_bIsCloseBtnPressed,
                                                       m_bIsCloseBtnHighlighted, FALSE, FALSE, TRUE);
    // An idle close button that is part of the message area takes the DC's text colour, which
    // PaintBar has set to the bar's own; otherwise the colour returned by the fill is used.
    if (m_bIsMessageBarMode && !pTheme->IsCaptionBarCloseButtonSeparated() && !m_bIsCloseBtnPressed &&
        !m_bIsCloseBtnHighlighted)
        clrGlyph = pDC->GetTextColor();
    pTheme->OnDrawCaptionBarCloseGlyph(pDC, this, m_rectClose, clrGlyph);
    pTheme->OnDrawCaptionBarButtonBorder(pDC, this, m_rectClose, m_bIsCloseBtnPressed, m_bIsCloseBtnHighlighted);
}

void CZUVICaptionBar::DrawNonClient(CDC* pDC)
{
    CRect rectWindow;
    GetWindowRect(rectWindow);
    CRect rectClient;
    GetClientRect(rectClient);
    ClientToScreen(rectClient);
    // This must precede the next line, which moves the window's corner to zero. A window at
    // (100,200) whose client area starts at (100,202) on the screen gives a client top of 2.
    rectClient.OffsetRect(-rectWindow.TopLeft());
    rectWindow.OffsetRect(-rectWindow.TopLeft());
    pDC->ExcludeClipRect(rectClient);
    // The border is two horizontal strips, below and above the client area. A message bar has
    // none: its strips get zero height.
    const int nBorder = m_bIsMessageBarMode ? 0 : m_nBorderSize;
    OnDrawBorder(pDC, CRect(0, rectWindow.bottom - nBorder, rectWindow.right, rectWindow.bottom));
    OnDrawBorder(pDC, CRect(0, 0, rectWindow.right, nBorder));
    pDC->SelectClipRgn(nullptr);
}
