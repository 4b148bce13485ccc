/*
 * Draws the application button and turns a press, a key tip or an accessibility action into an
 * open application menu or backstage view. Those three paths meet in ShowMainPanel, which asks the
 * ribbon bar for a category, readies the category's first panel and passes it to one of two
 * openers. Drawing depends on the bar's scenic look: scenic text goes to the visual manager as a
 * label, anything else comes from one of two single-picture image lists. OnCalcTextSize has to run
 * before GetImageSize can report the extent of the scenic text, as the two share it through a
 * member.
 */
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"

#include "uilib/core/accessibility/ZUVIAccessibilityRecord.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/backstage/ZUVIRibbonBackstageView.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/elements/ZUVIRibbonLabel.h"
#include "uilib/ribbon/backstage/ZUVIRibbonMainPanel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenu.h"

#include <oleacc.h>

IMPLEMENT_DYNCREATE(CZUVIRibbonMainButton, CZUVIRibbonButton)

namespace ribbon_main_button
{
// Alignment codes handed to the image list when the picture is drawn; the stretch code is the one
// chosen when the picture has to change size to fill its rectangle.
constexpr int kAlignNear = 0;
constexpr int kAlignCentre = 1;
constexpr int kAlignStretch = 3;
constexpr int kBackstageTopOffset = 6;
}  // namespace ribbon_main_button

using namespace ribbon_main_button;

CZUVIRibbonMainButton::CZUVIRibbonMainButton() = default;

// --- images -----------------------------------------------------------------------------------------

void CZUVIRibbonMainButton::LoadSingleImage(CZUVIToolBarImages& images, HBITMAP hBitmap)
{
    // The old picture goes before the null test, so a null bitmap leaves the list empty instead of
    // keeping the previous picture.
    if (images.GetCount() > 0)
        images.Clear();
    if (hBitmap == nullptr)
        return;
    images.AddImage(hBitmap, TRUE);
    images.SetSingleImage(FALSE);
    // Only a picture of fewer than 32 bits is converted. The count is tested again because a
    // bitmap that could not be added leaves nothing to convert.
    if (images.GetCount() > 0 && images.GetBitsPerPixel() < 32 && CZUVIToolBarImages::IsAlphaSupported())
        images.ConvertTo32Bits(::GetSysColor(COLOR_BTNFACE));
}

void CZUVIRibbonMainButton::SetImage(HBITMAP hBitmap)
{
    LoadSingleImage(m_images, hBitmap);
}

void CZUVIRibbonMainButton::SetScenicImage(HBITMAP hBitmap)
{
    LoadSingleImage(m_imagesScenic, hBitmap);
}

BOOL CZUVIRibbonMainButton::IsScenic() const
{
    const CZUVIRibbonBar* pBar = GetParentRibbonBar();
    return pBar != nullptr && pBar->IsScenicLook();
}

// The measured scenic text wins over both pictures. Its width is above zero only after
// OnCalcTextSize ran in the scenic look with some text set; until then the size of a picture is
// reported.
CSize CZUVIRibbonMainButton::GetImageSize(RibbonImageType) const
{
    if (m_sizeScenicText.cx > 0)
        return m_sizeScenicText;
    if (IsScenic() && m_imagesScenic.GetCount() > 0)
        return m_imagesScenic.GetImageSize();
    return m_images.GetImageSize();
}

void CZUVIRibbonMainButton::OnCalcTextSize(CDC* pDC)
{
    // Reset on each call, so that leaving the scenic look or emptying the text makes GetImageSize
    // fall back to a picture.
    m_sizeScenicText = CSize(0, 0);
    if (IsScenic() && !m_strScenicText.IsEmpty())
        m_sizeScenicText = pDC->GetTextExtent(m_strScenicText);
}

// --- painting ---------------------------------------------------------------------------------------

BOOL CZUVIRibbonMainButton::DrawImage(CDC* pDC, RibbonImageType, CRect rectImage)
{
    if (IsScenic() && !m_strScenicText.IsEmpty())
        DrawScenicText(pDC, rectImage);
    else
        DrawPicture(pDC, rectImage);
    return TRUE;
}

void CZUVIRibbonMainButton::DrawScenicText(CDC* pDC, CRect rect)
{
    // The label spans the whole button less one pixel at each side, whatever width the caller's
    // image rectangle had; only the vertical extent is kept, moved down by one pixel.
    const CRect rectButton = GetRect();
    rect.left = rectButton.left + 1;
    rect.right = rectButton.right - 1;
    rect.OffsetRect(0, 1);
    const BOOL bWasOnGlass = CZUVIToolBarImages::IsDrawOnGlass();
    const CZUVIRibbonBar* pBar = GetParentRibbonBar();
    // The glass setting is shared by all image lists, so it is saved above and put back below. It
    // can only be narrowed here: it stays on if it was on already and the bar's caption is on
    // glass.
    CZUVIToolBarImages::SetDrawOnGlass(bWasOnGlass && pBar != nullptr && pBar->IsCaptionOnGlass());
    CZUVIRibbonLabel label;
    label.SetText(m_strScenicText);
    {
        CZUVIBkModeSelector transparent(*pDC, TRANSPARENT);
        CZUVIVisualManager::GetCurrentManager()->OnDrawRibbonApplicationButton(pDC, this, rect, &label);
    }
    CZUVIToolBarImages::SetDrawOnGlass(bWasOnGlass);
}

// Returns where the picture goes and sets both alignments, but also draws the down arrow beside
// it. The picture is brought to 16 pixels times the scale on each side: at 1.5 the target is 24,
// so a 16 by 16 picture is stretched, while a 24 by 24 one is just centred.
CRect CZUVIRibbonMainButton::PlaceScenicPicture(CDC* pDC, const CZUVIToolBarImages& images, const CRect& rect,
                                                double dScale, int& nHorzAlign, int& nVertAlign)
{
    const int nTarget = int(dScale * 16.0);
    CSize sizeImage = images.GetImageSize();
    nHorzAlign = nVertAlign = kAlignCentre;
    if (sizeImage.cx != nTarget)
    {
        nHorzAlign = kAlignStretch;
        sizeImage.cx = nTarget;
    }
    if (sizeImage.cy != nTarget)
    {
        nVertAlign = kAlignStretch;
        sizeImage.cy = nTarget;
    }
    CRect rectPicture(
        CPoint(rect.left + (rect.Width() - sizeImage.cx) / 2, rect.top + (rect.Height() - sizeImage.cy) / 2),
        sizeImage);

    CSize sizeGlyph;
    CZUVIMenuGlyphSet::GetSize(&sizeGlyph);
    const int g = sizeGlyph.cx;
    // The arrow is placed before the picture is shifted. With a picture ending at 60 and a glyph 9
    // wide, the arrow starts at 60 - 4 + 2 = 58; the picture then moves left by 4 and ends at 56,
    // which leaves a gap of two pixels.
    CRect rectGlyph(rectPicture.right - g / 2 + 2, rectPicture.top + (rectPicture.Height() - rectPicture.Width()) / 2,
                    0, 0);
    rectGlyph.right = rectGlyph.left + g;
    rectGlyph.bottom = rectGlyph.top + rectPicture.Width();
    CRect rectShadow = rectGlyph;
    rectShadow.OffsetRect(0, 1);
    // The plain arrow one pixel lower is the shadow, so it has to be drawn first for the white or
    // gray arrow to lie over it.
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, rectShadow, CZUVIMenuGlyphSet::Plain);
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, rectGlyph,
                            IsDisabled() ? CZUVIMenuGlyphSet::Gray : CZUVIMenuGlyphSet::White);
    rectPicture.OffsetRect(-g / 2, 0);
    return rectPicture;
}

void CZUVIRibbonMainButton::DrawPicture(CDC* pDC, CRect rect)
{
    CZUVIToolBarImages* pImages = &m_images;
    const double dScale = ZUVIGlobalData.dpiScalingEnabled ? ZUVIGlobalData.dpiScale : 1.0;
    int nHorzAlign = kAlignNear;
    int nVertAlign = kAlignNear;
    CRect rectPicture = rect;
    if (IsScenic())
    {
        // Without a scenic picture the ordinary one is used in the scenic look too, scaled to the
        // same target size.
        if (m_imagesScenic.GetCount() > 0)
            pImages = &m_imagesScenic;
        // Called before the test for an empty list, so a scenic button without a picture still
        // shows its arrow.
        rectPicture = PlaceScenicPicture(pDC, *pImages, rect, dScale, nHorzAlign, nVertAlign);
    }
    else if (dScale != 1.0)
    {
        const CSize sizeImage = m_images.GetImageSize();
        // On a scaled screen a picture of at least 32 by 32 keeps its size and is centred; one of
        // 32 by 24 fails the test and is stretched.
        const BOOL bLarge = sizeImage.cx >= 32 && sizeImage.cy >= 32;
        nHorzAlign = nVertAlign = bLarge ? kAlignCentre : kAlignStretch;
    }
    if (pImages->GetCount() == 0)
        return;
    const COLORREF clrFace = ::GetSysColor(COLOR_BTNFACE);
    // The derived (faded and shadow) images are built over the face colour they were made for.
    if (m_clrImagesFace != clrFace)
    {
        m_clrImagesFace = clrFace;
        pImages->CreateDerivedImages(0);
        pImages->CreateDerivedImages(1);
    }
    pImages->Draw(pDC, rectPicture, 0, nHorzAlign, nVertAlign, RECT{0, 0, 0, 0}, IsDisabled() ? 100 : 255);
}

// --- opening the application menu or the backstage view ---------------------------------------------

BOOL CZUVIRibbonMainButton::HasMenuCategory() const
{
    const CZUVIRibbonBar* pBar = GetParentRibbonBar();
    return pBar != nullptr && (pBar->GetMainCategory() != nullptr || pBar->GetBackstageCategory() != nullptr);
}

CZUVIRibbonCategory* CZUVIRibbonMainButton::CategoryToShow() const
{
    const CZUVIRibbonBar* pBar = GetParentRibbonBar();
    if (pBar == nullptr)
        return nullptr;
    CZUVIRibbonCategory* pMain = pBar->GetMainCategory();
    CZUVIRibbonCategory* pBackstage = pBar->GetBackstageCategory();
    // The backstage option matters only when the bar has both categories; with just one, that one
    // is shown whatever the option says.
    if (pMain != nullptr && pBackstage != nullptr)
        return pBar->IsUseBackstage() ? pBackstage : pMain;
    return pMain != nullptr ? pMain : pBackstage;
}

// Every refusal returns FALSE before anything has changed, up to the call of OnShowPopupMenu. The
// openers can still refuse after that through the bar's own checks.
BOOL CZUVIRibbonMainButton::ShowMainPanel()
{
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    if (pBar == nullptr || IsDisabled() || pBar->IsBackstageMode())
        return FALSE;
    CZUVIRibbonCategory* pCategory = CategoryToShow();
    if (pCategory == nullptr || pCategory->GetPanelCount() == 0)
        return FALSE;
    if (pCategory == pBar->GetBackstageCategory() && pBar->IsPrintPreviewMode())
        return FALSE;
    auto* pPanel = DYNAMIC_DOWNCAST(CZUVIRibbonMainPanel, pCategory->GetPanel(0));
    if (pPanel == nullptr)
        return FALSE;
    // From here the panel's own kind, not the category it came from, decides the top offset and
    // which opener runs.
    const BOOL bBackstage = pPanel->IsBackstage();

    OnShowPopupMenu();
    CRect rectScreen = GetRect();
    pBar->ClientToScreen(&rectScreen);
    PrepareMainPanel(pPanel, bBackstage);
    return bBackstage ? OpenBackstageView(pPanel) : OpenApplicationMenu(pPanel, rectScreen);
}

// Needs a non-null parent bar, which ShowMainPanel has checked. Outside the backstage view and the
// scenic look, a button 40 high gives an offset of 40 / 2 - 2 = 18, which goes with a menu that
// OpenApplicationMenu places at the button's centre.
void CZUVIRibbonMainButton::PrepareMainPanel(CZUVIRibbonMainPanel* pPanel, BOOL bBackstage)
{
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    const int nTopOffset = bBackstage   ? kBackstageTopOffset
                           : IsScenic() ? pBar->GetTabRowHeight() - 1
                                        : GetRect().Height() / 2 - 2;
    pPanel->SetTopOffset(nTopOffset);
    pPanel->SetXMargin(CZUVIVisualManager::GetCurrentManager()->GetRibbonPanelMarginTop(pPanel->GetParentCategory()));
    pPanel->SetMainButton(this);

    CClientDC dc(pBar);
    // The widths depend on the font, so the bar's font is selected before measuring. The selector
    // is declared after the device context and is therefore undone before the context is released.
    CZUVIObjectSelector font(dc, HFONT(pBar->SendMessage(WM_GETFONT)));
    pPanel->RecalcWidths(&dc, 0x7FFF);
}

BOOL CZUVIRibbonMainButton::OpenBackstageView(CZUVIRibbonMainPanel* pPanel)
{
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    if (!pBar->CanShowBackstageView())
        return FALSE;
    pBar->ShowAutoHidePopup(FALSE);
    // A view whose window cannot be made has deleted itself; the button stays up.
    if (!(new CZUVIRibbonBackstageView(pBar, pPanel))->Create())
        return FALSE;
    SetDroppedDown(TRUE);
    return TRUE;
}

BOOL CZUVIRibbonMainButton::OpenApplicationMenu(CZUVIRibbonMainPanel* pPanel, const CRect& rectScreen)
{
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    if (!pBar->CanShowMainPanel())
        return FALSE;
    pBar->ShowAutoHidePopup(FALSE);
    // In a mirrored layout the menu is anchored at the button's right edge instead of its left.
    const BOOL bRightToLeft = (pBar->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    const int x = bRightToLeft ? rectScreen.right : rectScreen.left;
    const int y = IsScenic() ? rectScreen.bottom - pBar->GetTabRowHeight() - 1 : rectScreen.CenterPoint().y;
    auto* pMenu = new CZUVIRibbonPanelMenu(pPanel);
    pMenu->SetParentRibbonElement(this);
    if (!pMenu->Create(pBar, x, y, nullptr))
        return FALSE;
    SetDroppedDown(pMenu);
    return TRUE;
}

// --- input ------------------------------------------------------------------------------------------

void CZUVIRibbonMainButton::OnLButtonDown(CPoint point)
{
    if (HasMenuCategory())
    {
        // Calls the base element directly, passing over the ribbon button's own press handling,
        // which runs below only if no menu or view opened.
        CZUVIBaseRibbonElement::OnLButtonDown(point);
        if (ShowMainPanel())
            return;
    }
    CZUVIRibbonButton::OnLButtonDown(point);
}

void CZUVIRibbonMainButton::OnLButtonDblClk(CPoint)
{
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    if (pBar == nullptr || IsScenic() || IsDisabled())
        return;
    // Posted, not sent, so this handler has returned before the frame starts to close and takes
    // the button with it.
    if (CWnd* pFrame = pBar->GetParent())
        pFrame->PostMessage(WM_SYSCOMMAND, SC_CLOSE);
}

BOOL CZUVIRibbonMainButton::OnKey(BOOL bIsMenuKey)
{
    if (IsDisabled())
        return FALSE;
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    if (pBar != nullptr && pBar->GetKeyTipLevel() == 0)
        pBar->RemoveKeyTips();
    // A bar without either category leaves the button an ordinary one, with the key handling of
    // its base class.
    if (!HasMenuCategory())
        return CZUVIRibbonButton::OnKey(bIsMenuKey);
    // The auto-hide popup closes under the menu; the menu's key tips come once it has gone.
    if (pBar != nullptr && pBar->GetPopupHost() != nullptr)
        pBar->SetKeyTipsAfterPopup(TRUE);
    ShowMainPanel();
    // The menu opens with its first item selected.
    if (CZUVIPopupMenu* pPopup = GetPopupMenu())
        pPopup->SendMessage(WM_KEYDOWN, VK_HOME);
    return FALSE;
}

void CZUVIRibbonMainButton::OnAccDefaultAction()
{
    ShowMainPanel();
}

// --- accessibility ----------------------------------------------------------------------------------

BOOL CZUVIRibbonMainButton::FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data)
{
    CZUVIRibbonButton::FillAccData(pHost, data);
    // A button without text still needs a name for screen readers, so a fixed one is supplied.
    data.name = GetText().IsEmpty() ? CString(L"Application menu") : GetText();
    data.role = ROLE_SYSTEM_BUTTONDROPDOWNGRID;
    data.state = STATE_SYSTEM_HASPOPUP | STATE_SYSTEM_FOCUSABLE;
    // Highlighting by the mouse is reported as focus as well.
    if (IsHighlighted() || IsFocused())
        data.state |= STATE_SYSTEM_FOCUSED;
    return TRUE;
}
