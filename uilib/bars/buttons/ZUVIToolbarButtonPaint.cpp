// Measuring and painting a command bar button: its face through the theme, its image, its label
// beside or below the image, and its row in the customization command list.
#include "uilib/bars/managers/ZUVICommandManager.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/bars/managers/ZUVIUserToolsManager.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

namespace toolbar_button_paint
{
int S(int n)
{
    return ZUVIGlobalUtils.ScaleForDpi(n);
}

CZUVIVisualManager* Theme()
{
    return CZUVIVisualManager::GetCurrentManager();
}

CSize TextExtent(CDC* pDC, const CString& strText)
{
    return strText.IsEmpty() ? CSize(0, 0) : CSize(pDC->GetTextExtent(strText));
}
}  // namespace toolbar_button_paint

using toolbar_button_paint::S;
using toolbar_button_paint::Theme;

// Highlight wins over pressed: a pressed button under highlight gets FaceHighlighted for its fill
// and text colour. The border in OnDraw is chosen the other way round, pressed first.
int CZUVIToolbarButton::FaceState(BOOL bHighlight) const
{
    if (bHighlight)
        return FaceHighlighted;
    return (m_nStyle & StatePressedLook) != 0 ? FacePressed : FaceNormal;
}

void CZUVIToolbarButton::FillAndFrame(CDC* pDC, const CRect& rect, BOOL bHighlight, BOOL bMenuImageArea)
{
    if (m_bNoFill)
        return;
    // In customize mode an unlocked button is filled as if idle, whatever its state; a locked one
    // keeps its live face.
    const int nState = CZUVIToolBar::IsCustomizeMode() && !m_bLocked ? FaceNormal : FaceState(bHighlight);
    if (bMenuImageArea)
        Theme()->OnFillMenuImageRect(pDC, this, rect, nState);
    else
        Theme()->OnFillButtonInterior(pDC, this, rect, nState);
}

BOOL CZUVIToolbarButton::IsDrawnDisabled(BOOL bCustomizeMode) const
{
    return bCustomizeMode ? !CanBeStored() : (m_nStyle & StateDisabled) != 0;
}

BOOL CZUVIToolbarButton::ShowsMnemonics(BOOL bCustomizeMode) const
{
    return ZUVIGlobalData.showKeyboardCues || bCustomizeMode;
}

// --- measuring ------------------------------------------------------------------------------------

CSize CZUVIToolbarButton::MeasureBelowText(CDC* pDC, int nBoxWidth, int nBoxHeight) const
{
    // With DT_CALCRECT and DT_WORDBREAK the box width is the wrapping limit and the height grows
    // with the lines, so nBoxHeight does not cap the result. Mnemonic marks are stripped first, as
    // they take no room on screen.
    CRect rectText(0, 0, nBoxWidth, nBoxHeight);
    pDC->DrawText(StripMnemonics(GetDisplayText()), rectText, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
    return rectText.Size();
}

// Besides the size returned, this leaves the label's size in m_sizeText, from which DrawLabel
// places a label below the image. A change of text or font therefore needs a new CalcSize before
// painting.
SIZE CZUVIToolbarButton::CalcSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz)
{
    if (!m_bVisible)
        return CSize(0, 0);
    CSize size = sizeDefault;
    if (IsSeparator())
    {
        // A separator reuses m_iImage as its width on a horizontal bar: 12 gives 12 pixels,
        // unscaled, while 0 or -1 gives S(8).
        if (bHorz)
            size.cx = m_iImage >= 1 ? m_iImage : S(8);
        else
            size.cy = S(8);
        return size;
    }
    const BOOL bImageShown = m_bImage && GetActiveImage() >= 0;
    if (!bImageShown)
    {
        // Without an image the length along the bar starts from the theme's extra size, or from 0,
        // instead of the default, and the label's growth is added to that.
        const CSize sizeExtra = m_bExtraSize ? Theme()->GetButtonExtraSize() : CSize(0, 0);
        (bHorz ? size.cx : size.cy) = bHorz ? sizeExtra.cx : sizeExtra.cy;
    }
    m_sizeText = CSize(0, 0);
    if (m_strText.IsEmpty())
        return size;
    if (m_bTextBelow && bHorz)
    {
        // The label may wrap within three default widths. With a default of 23 by 22, S(3) = 3 and
        // a measured text of 50 by 13, m_sizeText is 56 by 13 and the button 68 by 36: max(23, 56)
        // + 12 wide, 22 + 13 + 1 high.
        const CSize sizeBelow = MeasureBelowText(pDC, sizeDefault.cx * 3, sizeDefault.cy);
        m_sizeText = CSize(sizeBelow.cx + 2 * S(3), sizeBelow.cy);
        size.cy += m_sizeText.cy + 1;
        size.cx = std::max<int>(size.cx, m_sizeText.cx) + 4 * S(3);
    }
    else if (m_bText)
    {
        const int nTextWidth = toolbar_button_paint::TextExtent(pDC, StripMnemonics(GetDisplayText())).cx;
        // On a vertical bar the text width goes into the height, since the label runs downwards.
        // With S(3) = 3 and a text of 40, a default length of 23 with an image becomes 69, and an
        // imageless button without extra size gets 49.
        const int nGrow = nTextWidth + S(3) * (bImageShown ? 2 : 3);
        (bHorz ? size.cx : size.cy) += nGrow;
    }
    return size;
}

// --- painting -------------------------------------------------------------------------------------

CPoint CZUVIToolbarButton::PlaceImage(const CRect& rect, CSize sizeImage, int nTextRoom) const
{
    if (m_bTextBelow && m_bHorz)
        return CPoint(rect.left + (rect.Width() - sizeImage.cx) / 2, rect.top + S(3));
    // The label's room is cut from the far end and the image centred in what is left, then moved
    // back by S(3) as a gap. In a width of 69 with an image of 16 and a text of 40, 29 remain, so
    // the image starts at 6 - 3 = 3 and the label at 3 + 16 + 3 = 22.
    CRect rectImage = rect;
    (m_bHorz ? rectImage.right : rectImage.bottom) -= nTextRoom;
    CPoint pt(rectImage.left + (rectImage.Width() - sizeImage.cx) / 2,
              rectImage.top + (rectImage.Height() - sizeImage.cy) / 2);
    if (nTextRoom > 0)
        (m_bHorz ? pt.x : pt.y) -= S(3);
    return pt;
}

void CZUVIToolbarButton::DrawImage(CDC* pDC, CZUVIToolBarImages* pImages, CPoint ptImage, BOOL bCustomizeMode,
                                   BOOL bHighlight, BOOL bGrayDisabledButtons)
{
    CZUVIVisualManager* pTheme = Theme();
    const int nImage = GetActiveImage();
    // The lifted look is for a live, enabled, unpressed button whose menu is closed; high contrast
    // drops it. In the other cases the image is drawn once, at ptImage itself.
    const BOOL bRaised = bHighlight && !bCustomizeMode && !IsMenuOpen() && pTheme->IsShadowHighlightedImage() &&
                         !ZUVIGlobalData.IsHighContrastMode() && (m_nStyle & (StatePressedLook | StateDisabled)) == 0;
    const BOOL bFaded = !bHighlight && pTheme->m_bFadeInactiveImage;
    // An enabled or pressed button is never drawn greyed.
    const BOOL bDisabled = IsDrawnDisabled(bCustomizeMode) && bGrayDisabledButtons;
    const BOOL bIndeterminate = (m_nStyle & StateIndeterminate) != 0;
    if (bRaised)
    {
        // The shadow pass goes down first, one pixel right and down, and the image follows one
        // pixel left and up, so it covers the shadow where they overlap.
        pImages->DrawInternal(pDC, ptImage.x + 1, ptImage.y + 1, nImage, FALSE, FALSE, FALSE, TRUE);
        pImages->DrawInternal(pDC, ptImage.x - 1, ptImage.y - 1, nImage, TRUE, FALSE, bIndeterminate);
        return;
    }
    pImages->DrawInternal(pDC, ptImage.x, ptImage.y, nImage, bHighlight && !bCustomizeMode, bDisabled, bIndeterminate,
                          FALSE, bFaded);
}

void CZUVIToolbarButton::DrawVerticalLabel(CDC* pDC, const CString& strText, const CRect& rect, COLORREF clrText,
                                           BOOL bShowMnemonic)
{
    CZUVIFontSelector font(*pDC, &ZUVIGlobalData.verticalFont, clrText, TRUE);
    const CString strShown = StripMnemonics(strText);
    // The extent is taken along the baseline: cx is the length down the bar and cy the thickness
    // across it. With a centre at 11 and cy = 13, x is 11 + 6 = 17 and the mnemonic's line falls
    // at 17 - 13 = 4.
    const CSize sizeText = pDC->GetTextExtent(strShown);
    // The vertical font runs top to bottom with its ascent towards the right edge.
    const int x = rect.CenterPoint().x + sizeText.cy / 2;
    const int y = rect.top;
    pDC->ExtTextOut(x, y, 0, nullptr, strShown, nullptr);
    if (!bShowMnemonic)
        return;
    // Vertical fonts do not underline: the mnemonic's place is measured and a line drawn under it.
    CString strBefore = strText;
    // Doubled ampersands become two placeholder characters, so the search finds just a real
    // mnemonic and its index still fits strText: in "A&&B &C" it is 5.
    strBefore.Replace(L"&&", CString(wchar_t(1), 2));
    const int nAmpersand = strBefore.Find(L'&');
    if (nAmpersand < 0 || nAmpersand == strBefore.GetLength() - 1)
        return;
    const CString strLead = StripMnemonics(strText.Left(nAmpersand));
    const int nStart = y + pDC->GetTextExtent(strLead).cx;
    const int nLength = pDC->GetTextExtent(strText.Mid(nAmpersand + 1, 1)).cx;
    CZUVIPenSelector pen(*pDC, clrText);
    pDC->MoveTo(x - sizeText.cy, nStart);
    pDC->LineTo(x - sizeText.cy, nStart + nLength);
}

void CZUVIToolbarButton::DrawLabel(CDC* pDC, const CRect& rect, CSize sizeImage, CPoint ptImage, BOOL bCustomizeMode,
                                   BOOL bHighlight, BOOL bShift)
{
    const BOOL bBelow = m_bTextBelow && m_bHorz;
    const CString strText = GetDisplayText();
    if (strText.IsEmpty() || (!bBelow && !m_bText))
        return;
    const COLORREF clrText = Theme()->GetToolbarButtonTextColor(this, FaceState(bHighlight));
    const BOOL bShowMnemonic = ShowsMnemonics(bCustomizeMode);
    const BOOL bImageShown = m_bImage && GetActiveImage() >= 0 && sizeImage.cx > 0;
    // If cues are shown the ampersands stay in for DrawText to underline; otherwise they are
    // stripped and DT_NOPREFIX keeps DrawText from reading any that remain.
    const CString strDrawn = bShowMnemonic ? strText : StripMnemonics(strText);
    CRect rectText = rect;
    if (bShift)
        rectText.OffsetRect(1, 1);
    if (bBelow)
    {
        rectText.top = ptImage.y + sizeImage.cy + S(3);
        // The width, side margins included, is the one CalcSize stored, centred under the image;
        // it does not depend on the rectangle's width.
        rectText.left = rect.CenterPoint().x - m_sizeText.cx / 2;
        rectText.right = rectText.left + m_sizeText.cx;
        if (m_bExtraSize)
            rectText.OffsetRect(0, Theme()->GetButtonExtraSize().cy / 2);
        const UINT uiWrap = s_bWrapText ? DT_WORDBREAK : DT_SINGLELINE;
        DrawButtonText(pDC, strDrawn, rectText, TRUE, uiWrap | DT_CENTER | (bShowMnemonic ? 0 : DT_NOPREFIX), clrText,
                       FaceState(bHighlight));
        return;
    }
    const int nLargeGap = CZUVIToolBar::IsLargeIcons() ? 2 * S(3) : 0;
    if (!m_bHorz)
    {
        rectText.top = bImageShown ? ptImage.y + sizeImage.cy + S(3) + nLargeGap : rect.top + S(3) + 1;
        // The raw text is passed, not strDrawn: DrawVerticalLabel strips it itself and needs the
        // ampersand to place its line.
        DrawVerticalLabel(pDC, strText, rectText, clrText, bShowMnemonic);
        return;
    }
    rectText.left = bImageShown ? ptImage.x + sizeImage.cx + S(3) + nLargeGap : rect.left + S(3) + 1;
    DrawButtonText(pDC, strDrawn, rectText, TRUE,
                   DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | (bShowMnemonic ? 0 : DT_NOPREFIX), clrText,
                   FaceState(bHighlight));
}

void CZUVIToolbarButton::OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bHorz,
                                BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons)
{
    // Stored first, since PlaceImage and DrawLabel read the orientation from the member.
    m_bHorz = bHorz;
    FillAndFrame(pDC, rect, bHighlight, FALSE);

    CZUVIVisualManager* pTheme = Theme();
    const CSize sizeImage = pImages != nullptr ? CSize(pImages->GetImageSize()) : CSize(0, 0);
    CRect rectWork = rect;
    if (m_bExtraSize)
    {
        const CSize sizeExtra = pTheme->GetButtonExtraSize();
        rectWork.DeflateRect(sizeExtra.cx / 2, sizeExtra.cy / 2);
    }
    // A user tool's icon replaces the command's image.
    CZUVIUserTool* pTool =
        g_pUserToolsManager != nullptr && !m_bUserButton ? g_pUserToolsManager->FindTool(m_nID) : nullptr;
    // A user tool counts as an image even if the button has no image index, but pImages is still
    // needed, as it gives the icon its size.
    const BOOL bImageShown = pImages != nullptr && m_bImage && (pTool != nullptr || GetActiveImage() >= 0);
    const BOOL bTextBeside = m_bText && !m_strText.IsEmpty() && !(m_bTextBelow && bHorz);
    int nTextRoom = 0;
    if (bTextBeside)
    {
        const CSize sizeText = toolbar_button_paint::TextExtent(pDC, StripMnemonics(GetDisplayText()));
        nTextRoom = sizeText.cx + (bImageShown ? 0 : S(3));
    }
    CPoint ptImage = PlaceImage(rectWork, sizeImage, nTextRoom);
    const BOOL bShift = !bCustomizeMode && (m_nStyle & StatePressedLook) != 0 && !pTheme->IsShadowHighlightedImage() &&
                        pTheme->IsPressedButtonContentShifted();
    if (bShift)
        ptImage.Offset(1, 1);
    if (bImageShown && pTool != nullptr)
        pTool->DrawIcon(pDC, CRect(ptImage, sizeImage));
    else if (bImageShown)
        DrawImage(pDC, pImages, ptImage, bCustomizeMode, bHighlight, bGrayDisabledButtons);
    DrawLabel(pDC, rectWork, bImageShown ? sizeImage : CSize(0, 0), ptImage, bCustomizeMode, bHighlight, bShift);
    DrawCommandIcon(pDC);

    if (bCustomizeMode || !DrawsThemeBorder() || !bDrawBorder)
        return;
    // Pressed is tested before highlight, and a checked, disabled or indeterminate button gets no
    // highlight border.
    if ((m_nStyle & StatePressedLook) != 0)
        pTheme->OnDrawButtonBorder(pDC, this, rect, FacePressed);
    else if (bHighlight && (m_nStyle & (StateChecked | StateDisabled | StateIndeterminate)) == 0)
        pTheme->OnDrawButtonBorder(pDC, this, rect, FaceHighlighted);
}

int CZUVIToolbarButton::DrawButtonText(CDC* pDC, const CString& strText, CRect rect, BOOL, UINT uiFormat,
                                       COLORREF clrText, int)
{
    if (!CZUVIToolBarImages::IsDrawOnGlass())
    {
        CZUVITextColorSelector color(*pDC, clrText);
        CZUVIBkModeSelector mode(*pDC, TRANSPARENT);
        return pDC->DrawText(strText, rect, uiFormat);
    }
    const BOOL bDisabled = (m_nStyle & StateDisabled) != 0;
    // On glass the caller's colour counts just when KeepsTextColor says so; otherwise the text is
    // black, or grey when disabled.
    COLORREF clrGlass = KeepsTextColor() ? clrText : (bDisabled ? RGB(128, 128, 128) : RGB(0, 0, 0));
    CWnd* pFrame = m_pWndParent != nullptr ? m_pWndParent->GetTopLevelFrame() : nullptr;
    // A zoomed frame before Windows 7 takes light text instead, which replaces a kept colour as
    // well.
    if (pFrame != nullptr && pFrame->IsZoomed() && !ZUVIGlobalData.isWin7OrLater &&
        Theme()->CanHighlightButtonImage(this))
        clrGlass = bDisabled ? RGB(192, 192, 192) : RGB(255, 255, 255);
    return Theme()->OnDrawTextOnGlass(pDC, strText, rect, uiFormat, 10, clrGlass);
}

// --- command images kept by the command manager ---------------------------------------------------

BOOL CZUVIToolbarButton::HasCommandIcon() const
{
    // Two cases count as an icon: a theme image number above 0, which DrawCommandIcon paints, and
    // an owner-drawn image, which gets a rectangle but is not painted here.
    const CZUVICommandManager* pManager = GetCommandManager();
    return pManager->GetThemeImage(m_nID) > 0 || pManager->IsOwnerDrawImage(m_nID);
}

// An owner-drawn image takes the theme's glyph size: the library's frames size no such image.
CSize CZUVIToolbarButton::GetCommandIconSize() const
{
    if (!HasCommandIcon())
        return CSize(0, 0);
    return Theme()->GetStdGlyphSizeForRect(m_rect.Size());
}

CRect CZUVIToolbarButton::GetCommandIconRect() const
{
    const CSize size = GetCommandIconSize();
    if (size.cx <= 0 || size.cy <= 0)
        return CRect();
    constexpr int kNear = 0, kFar = 2;
    // The icon sits on the far side across. Downwards it takes the near end if the label lies
    // below on a horizontal bar, which keeps it away from the label, and the far end otherwise.
    const int nVert = m_bTextBelow && m_bHorz ? kNear : kFar;
    CRect rect;
    ZUVIGlobalUtils.AlignSizeInRect(rect, m_rect, size, kFar, nVert);
    return rect;
}

// Owner-drawn images are left to the frame, whose default draws nothing.
void CZUVIToolbarButton::DrawCommandIcon(CDC* pDC)
{
    const CRect rect = GetCommandIconRect();
    const CZUVICommandManager* pManager = GetCommandManager();
    const int nThemeImage = pManager->GetThemeImage(m_nID);
    if (rect.IsRectEmpty() || nThemeImage < 1)
        return;
    Theme()->OnDrawNumericBadge(pDC, rect, nThemeImage, pManager->GetThemeImageColor(m_nID));
}

// --- customization list ---------------------------------------------------------------------------

int CZUVIToolbarButton::DrawInCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected)
{
    const BOOL bText = m_bText;
    // The theme calls below receive this button, so the bar label is switched off for their
    // duration and put back at the end; a return added in between would leave the button without
    // its text.
    m_bText = FALSE;
    CZUVIVisualManager* pTheme = Theme();
    CZUVIToolBarImages* pImages = m_bUserButton ? CZUVIToolBar::GetUserImageSet() : &CZUVIToolBar::GetImages();
    const CSize sizeMenuImage = CZUVIToolBar::GetScaledMenuImageSize();
    const int nImageColumn = sizeMenuImage.cx + 6;
    const BOOL bHasImage = pImages != nullptr && GetActiveImage() >= 0 && GetActiveImage() < pImages->GetCount();

    const CRect rectColumn(rect.left, rect.top, rect.left + nImageColumn, rect.bottom);
    if (bSelected && bHasImage && !pTheme->IsShadowHighlightedImage())
    {
        pTheme->OnFillButtonInterior(pDC, this, rectColumn, FaceHighlighted);
        pTheme->OnDrawButtonBorder(pDC, this, rectColumn, FaceHighlighted);
    }
    CRect rectRow = rect;
    // The highlighted column is already painted, so the row's background starts right of it
    // instead of covering it.
    if (bSelected && bHasImage && !pTheme->IsShadowHighlightedImage())
        rectRow.left = rectColumn.right;
    const COLORREF clrText = pTheme->OnFillCommandsListBackground(pDC, rectRow, bSelected);

    if (bHasImage)
    {
        CZUVIImageDrawState state;
        if (pImages->PrepareDrawImage(state, sizeMenuImage))
        {
            const CSize sizeSet = pImages->GetImageSize();
            CPoint pt(rect.left + 3, rect.top + 3);
            // A set that still has another size is centred on the menu image's place: 24 against
            // 16 moves it by (16 - 24) / 2 = -4.
            if (sizeSet != sizeMenuImage)
                pt.Offset((sizeMenuImage.cx - sizeSet.cx) / 2, (sizeMenuImage.cy - sizeSet.cy) / 2);
            const BOOL bRaised =
                bSelected && pTheme->IsShadowHighlightedImage() && !ZUVIGlobalData.IsHighContrastMode();
            if (bRaised)
            {
                pImages->DrawInternal(pDC, pt.x + 1, pt.y + 1, GetActiveImage(), FALSE, FALSE, FALSE, TRUE);
                pImages->DrawInternal(pDC, pt.x - 1, pt.y - 1, GetActiveImage(), TRUE);
            }
            else
                pImages->DrawInternal(pDC, pt.x, pt.y, GetActiveImage(), FALSE, FALSE, FALSE, FALSE,
                                      !bSelected && pTheme->m_bFadeInactiveImage);
            pImages->EndDrawImage(state);
        }
    }

    int nWidth = nImageColumn;
    const CString strText = StripMnemonics(GetDisplayText());
    if (!strText.IsEmpty())
    {
        CRect rectText = rect;
        rectText.left += sizeMenuImage.cx + 2 * S(4) + 2;
        CZUVITextColorSelector color(*pDC, clrText);
        CZUVIBkModeSelector mode(*pDC, TRANSPARENT);
        pDC->DrawText(strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        // The returned width is the image column plus the text, cut to the room the text had; a
        // combo box button uses it to place its box.
        nWidth += std::min<int>(pDC->GetTextExtent(strText).cx, std::max<int>(0, rectText.Width()));
    }
    m_bText = bText;
    return nWidth;
}
