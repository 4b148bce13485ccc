/*
 * Sizes and paints a button made of an image and a wrapped label, with the label below the image
 * in a vertical bar and beside it in a horizontal one. If the parent is an outlook pane, it
 * supplies the image size, the kind of background and the text colour, and may draw the image
 * itself. CalcSize records whether the label fits, and the label drawing reads that later to
 * choose an ellipsis. OnDraw works out the rectangles, then paints the image area, the border and
 * the label, and finally lets the pane add to the result.
 */
#include "uilib/bars/buttons/ZUVIOutlookButton.h"

#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/outlook/ZUVIOutlookBarPane.h"

#include <algorithm>

IMPLEMENT_SERIAL(CZUVIOutlookButton, CZUVIToolbarButton, VERSIONABLE_SCHEMA | 1)

namespace outlook_button
{
// Space between the image and the button's edge, and between image and label.
constexpr int kImageMargin = 5;

CZUVIVisualManager* Theme()
{
    return CZUVIVisualManager::GetCurrentManager();
}
}  // namespace outlook_button

BOOL CZUVIOutlookButton::CanBeDroppedOn(CWnd* pToolbar)
{
    return pToolbar != nullptr && pToolbar->IsKindOf(RUNTIME_CLASS(CZUVIOutlookBarPane));
}

void CZUVIOutlookButton::OnChangeParent(CWnd* pWndParent)
{
    CZUVIToolbarButton::OnChangeParent(pWndParent);
    // Stays null for a parent that is not an outlook pane, so each use of the pane has to test it
    // first.
    m_pPane = pWndParent != nullptr ? DYNAMIC_DOWNCAST(CZUVIOutlookBarPane, pWndParent) : nullptr;
}

UINT CZUVIOutlookButton::LabelFormat() const
{
    return DT_WORDBREAK;
}

SIZE CZUVIOutlookButton::CalcSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz)
{
    if (m_pPane != nullptr)
        m_sizeImage = m_pPane->GetButtonImageSize();
    const BOOL bText = m_bText && !m_strText.IsEmpty();
    if (!bHorz)
    {
        // The width of three spaces is kept free at the sides: with a default width of 80 and
        // spaces measuring 12, the label wraps within 68.
        const int s = pDC->GetTextExtent(_T("   ")).cx;
        int t = sizeDefault.cx - s;
        int th = 0;
        if (bText)
        {
            CRect rectText(0, 0, sizeDefault.cx - s, 0);
            th = pDC->DrawText(m_strText, rectText, LabelFormat() | DT_CALCRECT);
            t = rectText.Width();
        }
        // DT_CALCRECT widens the rectangle for a word that cannot wrap. If such a word measures 90
        // against a default width of 80, the label counts as cut off and the button stays 80 wide,
        // unless the image plus 4 pixels needs more.
        m_bIsWholeText = t <= sizeDefault.cx;
        return CSize(std::max(int(m_sizeImage.cx) + 4, std::min(int(sizeDefault.cx), t)), th + sizeDefault.cy + 10);
    }
    // Beside the image: widen the label until it needs no more than one line or fits the height.
    TEXTMETRIC tm{};
    pDC->GetTextMetrics(&tm);
    CRect rectText(0, 0, 1, 0);
    if (bText)
    {
        for (;;)
        {
            // DT_CALCRECT changes the rectangle it is given, so each pass measures a copy and the
            // trial width grows by exactly one pixel.
            CRect rectMeasure = rectText;
            const int h = pDC->DrawText(m_strText, rectMeasure, LabelFormat() | DT_CALCRECT);
            rectText.bottom = h;
            if (h <= tm.tmHeight || h <= sizeDefault.cy)
                break;
            ++rectText.right;
        }
    }
    m_bIsWholeText = TRUE;
    return CSize(sizeDefault.cx + 10 + rectText.Width(),
                 std::max(int(m_sizeImage.cy), std::min(int(sizeDefault.cy), rectText.Height())));
}

void CZUVIOutlookButton::OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bHorz,
                                BOOL bCustomizeMode, BOOL bHighlight, BOOL, BOOL)
{
    using outlook_button::kImageMargin;
    const BOOL bPressed = (m_nStyle & StatePressed) != 0;
    const BOOL bChecked = (m_nStyle & StateChecked) != 0;
    CRect rectArea = rect;
    CRect rectText = rect;
    // Only the image and border area moves by a pixel; the label rectangle was copied beforehand
    // and keeps its place.
    if (!bCustomizeMode && bHighlight && bPressed)
        rectArea.OffsetRect(1, 1);
    const CZUVIToolBar* pBar = DYNAMIC_DOWNCAST(CZUVIToolBar, m_pWndParent);
    if (pBar != nullptr && pBar->AllowsExtraButtonSize())
    {
        const CSize sizeExtra = outlook_button::Theme()->GetButtonExtraSize();
        // An extra size of 6 by 6 takes 4 pixels off each side of the area.
        rectArea.DeflateRect(sizeExtra.cx / 2 + 1, sizeExtra.cy / 2 + 1);
        rectText.OffsetRect(bHorz ? sizeExtra.cx : 0, bHorz ? 0 : sizeExtra.cy);
    }
    const CSize sizeImage = pImages != nullptr ? CSize(pImages->GetImageSize()) : CSize(0, 0);
    if (pImages != nullptr && m_iImage >= 0)
    {
        CRect rectImage;
        if (bHorz)
        {
            rectImage =
                CRect(CPoint(rectArea.left + kImageMargin, rectArea.CenterPoint().y - sizeImage.cy / 2), sizeImage);
            // For a 32-pixel-wide image the label starts 42 pixels from the left edge, which
            // leaves the 5-pixel margin on both sides of the image.
            rectText.left = rect.left + sizeImage.cx + 2 * kImageMargin;
        }
        else
        {
            rectImage =
                CRect(CPoint(rectArea.CenterPoint().x - sizeImage.cx / 2, rectArea.top + kImageMargin), sizeImage);
            // In an area that was neither shrunk nor shifted, a 32-pixel-high image spans 5 to 37
            // and the label starts at 39.
            rectText.top = rect.top + sizeImage.cy + kImageMargin + 2;
        }
        DrawImageArea(pDC, rectImage, pImages, bCustomizeMode, bHighlight);
    }
    else
    {
        rectText.top = rect.top + kImageMargin;
        if (m_pPane != nullptr && m_pPane->HasHighColorBackground() && bHighlight && !bCustomizeMode)
            CZUVIDrawManager(*pDC).HighlightRect(rectArea, 85);
    }
    // A checked button has the pressed face wherever the cursor is. A pressed one has it only
    // while also highlighted, and otherwise falls back to the highlighted face.
    if (!bCustomizeMode && (bHighlight || bPressed || bChecked))
        outlook_button::Theme()->OnDrawButtonBorder(
            pDC, this, rectArea, bChecked || (bPressed && bHighlight) ? FacePressed : FaceHighlighted);
    if (m_bText && !m_strText.IsEmpty())
        DrawLabel(pDC, rectText, bHorz, bHighlight);
    // The pane is called once the button is painted; the command icon follows only if there is no
    // pane or the pane returns FALSE.
    if ((m_pPane == nullptr || !m_pPane->OnAfterDrawButton(pDC, rect, this, bHighlight)) && HasCommandIcon())
        DrawCommandIcon(pDC);
}

void CZUVIOutlookButton::DrawImageArea(CDC* pDC, CRect rectImage, CZUVIToolBarImages* pImages, BOOL bCustomizeMode,
                                       BOOL bHighlight)
{
    CRect rectBack = rectImage;
    rectBack.InflateRect(2, 2);
    const CZUVIToolBar* pBar = DYNAMIC_DOWNCAST(CZUVIToolBar, m_pWndParent);
    if (pBar != nullptr && pBar->AllowsExtraButtonSize())
    {
        const CSize sizeExtra = outlook_button::Theme()->GetButtonExtraSize();
        // Adds to the 2 pixels above: an extra width of 6 gives 2 more on each side, so the
        // backing reaches 4 pixels beyond the image.
        rectBack.InflateRect(sizeExtra.cx / 2 - 1, sizeExtra.cy / 2 - 1);
    }
    // The theme fills the backing unless the pane has a high-colour background. There, only a
    // highlighted button gets a tint and the pane's background otherwise shows through.
    if (m_pPane == nullptr || !m_pPane->HasHighColorBackground())
    {
        const int nState = bCustomizeMode ? FaceNormal : FaceState(bHighlight);
        outlook_button::Theme()->OnFillButtonInterior(pDC, this, rectBack, nState);
    }
    else if (bHighlight && !bCustomizeMode)
    {
        CZUVIDrawManager(*pDC).HighlightRect(rectBack, 85);
    }
    if (m_pPane != nullptr && m_pPane->OnDrawButtonImage(pDC, this, pImages, rectImage))
        return;
    CZUVIImageDrawState state;
    // DrawInternal has to run between PrepareDrawImage and EndDrawImage, which share this state.
    // If the preparation fails, the image is left out but the backing is already painted.
    if (!pImages->PrepareDrawImage(state))
        return;
    pImages->DrawInternal(pDC, rectImage.left, rectImage.top, m_iImage, FALSE, (m_nStyle & StateDisabled) != 0);
    pImages->EndDrawImage(state);
}

void CZUVIOutlookButton::DrawLabel(CDC* pDC, CRect rectText, BOOL bHorz, BOOL bHighlight)
{
    const BOOL bDisabled = (m_nStyle & StateDisabled) != 0;
    const BOOL bBackImage = m_pPane != nullptr && m_pPane->HasBackImage();
    COLORREF clrText;
    // A disabled label ignores the pane's text colour. An enabled one takes it unless it is -1,
    // which means none is set; the fallback is a global colour over a back image and the theme's
    // colour elsewhere.
    if (bDisabled)
        clrText = bBackImage ? ZUVIGlobalData.grayTextColor
                             : outlook_button::Theme()->GetToolbarButtonTextColor(this, FaceState(bHighlight));
    else if (m_pPane != nullptr && m_pPane->GetTextColor() != COLORREF(-1))
        clrText = m_pPane->GetTextColor();
    else
        clrText = bBackImage ? ZUVIGlobalData.windowTextColor
                             : outlook_button::Theme()->GetToolbarButtonTextColor(this, FaceState(bHighlight));
    const COLORREF clrOld = pDC->SetTextColor(clrText);
    UINT uFormat = LabelFormat() | DT_CENTER;
    if (!m_bIsWholeText)
        uFormat |= DT_END_ELLIPSIS;
    if (bHorz)
    {
        // The wrapped label is centred vertically as one block.
        CRect rectMeasure = rectText;
        const int h = pDC->DrawText(m_strText, rectMeasure, uFormat | DT_CALCRECT);
        // DT_VCENTER works for single lines only, so the top is moved by the measured height
        // instead: in a rectangle from 0 to 40, a 26-pixel-high label starts at 20 - 13 = 7.
        rectText.top = rectText.CenterPoint().y - h / 2;
    }
    pDC->DrawText(m_strText, rectText, uFormat);
    pDC->SetTextColor(clrOld);
}
