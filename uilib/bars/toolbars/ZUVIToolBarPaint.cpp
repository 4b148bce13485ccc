// The toolbar's painting: the background through the theme, then every button with the image set
// its state asks for, the separators and the customization frame of the selected button.

#include "uilib/bars/toolbars/ZUVIToolBar.h"

#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/controls/dialogs/ZUVIDrawOnGlass.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

namespace toolbar_paint
{
// Paints the bar through a memory context and keeps the window's region and floating frame menu in
// step with its size. PaintBar has the theme fill the background, then for each button picks an
// image set by state, lets a hook replace it, prepares it and draws. ImageSequence holds at most
// one prepared set and ends it before the next. Painting relies on rectangles, wrap marks and
// hidden flags already left by the layout, and changes none of them.
constexpr DWORD kTransparentStyle = 0x8000;

// The images a paint draws from: one set prepared at a time, at the size the bar asks for.
class ImageSequence
{
public:
    ImageSequence(CSize sizeImage, double dblScale) : m_sizeImage(sizeImage), m_dblScale(dblScale) {}
    // Ends the set still open when painting is over. Copying is barred because a copy would end
    // the same set a second time.
    ~ImageSequence() { End(); }
    ImageSequence(const ImageSequence&) = delete;
    ImageSequence& operator=(const ImageSequence&) = delete;

    BOOL Use(CZUVIToolBarImages* pImages)
    {
        // Neighbouring buttons mostly share a set, so asking for the current one again just
        // repeats the earlier answer, a failure included. A null set ends the current one and
        // answers FALSE.
        if (pImages == m_pCurrent)
            return m_bPrepared;
        End();
        m_pCurrent = pImages;
        if (pImages == nullptr)
            return FALSE;
        // A set whose scale is no longer 1.0 is left alone, so later paints do not scale it again;
        // read-only sets are not resized at all.
        if (m_dblScale != 1.0 && pImages->GetScale() == 1.0 && !pImages->IsReadOnly())
            pImages->SmoothResize(m_dblScale);
        m_bPrepared = pImages->PrepareDrawImage(m_state, m_sizeImage);
        return m_bPrepared;
    }

private:
    void End()
    {
        if (m_pCurrent != nullptr && m_bPrepared)
            m_pCurrent->EndDrawImage(m_state);
        m_pCurrent = nullptr;
        m_bPrepared = FALSE;
        // A fresh state, so nothing from the ended set reaches the next PrepareDrawImage.
        m_state = CZUVIImageDrawState();
    }

    CSize m_sizeImage;
    double m_dblScale;
    CZUVIToolBarImages* m_pCurrent = nullptr;
    BOOL m_bPrepared = FALSE;
    CZUVIImageDrawState m_state;
};

BOOL HasImages(const CZUVIToolBarImages* pImages)
{
    return pImages != nullptr && pImages->GetCount() > 0;
}

}  // namespace toolbar_paint

void CZUVIToolBar::OnPaint()
{
    CPaintDC dc(this);
    PaintBar(&dc);
}

BOOL CZUVIToolBar::OnEraseBkgnd(CDC*)
{
    // TRUE tells Windows the background is dealt with. PaintBar fills it itself, and erasing first
    // would flicker.
    return TRUE;
}

namespace toolbar_paint_local
{
// A floating bar's frame is no window to restore or size from its menu, and offers Close only when
// the bar may be closed.
void TrimFloatingFrameMenu(const CZUVIToolBar& bar)
{
    CZUVIMiniFrameWnd* pFrame = bar.GetParentMiniFrame();
    CMenu* pMenu = pFrame != nullptr ? pFrame->GetSystemMenu(FALSE) : nullptr;
    if (pMenu == nullptr)
        return;
    // This runs on every resize; once a command is gone, deleting it again simply fails without
    // effect.
    for (UINT nCommand : {UINT(SC_RESTORE), UINT(SC_MINIMIZE), UINT(SC_MAXIMIZE)})
        pMenu->DeleteMenu(nCommand, MF_BYCOMMAND);
    if (!bar.CanBeClosed())
        pMenu->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
}
}  // namespace toolbar_paint_local
using toolbar_paint_local::TrimFloatingFrameMenu;

void CZUVIToolBar::OnSize(UINT nType, int cx, int cy)
{
    CZUVIBaseToolBar::OnSize(nType, cx, cy);
    if (!m_bNoRepositionOnSize)
        RepositionButtons();
    TrimFloatingFrameMenu(*this);
}

void CZUVIToolBar::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CZUVIBaseToolBar::OnWindowPosChanged(lpwndpos);
    CRect rect;
    GetWindowRect(rect);
    // The new size is remembered first: setting the window region recomputes the frame, which
    // comes back here and must not find the size changed again.
    const CSize sizeBefore = m_sizeLast;
    m_sizeLast = rect.Size();
    if (rect.Width() > sizeBefore.cx || rect.Height() > sizeBefore.cy)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    if (rect.Size() != sizeBefore)
        UpdateWindowRegion();
    RedrawChevron();
}

CSize CZUVIToolBar::GetImageSizeToDraw(double dblScale) const
{
    CSize size = GetCurrentImageSize();
    if (m_bMenuMode && !m_bMenuDefaultSizes)
    {
        // A menu image width of -1 means that no separate menu size is set.
        if (s_sizeMenuImage.cx != -1)
            size = s_sizeMenuImage;
        else if (dblScale > 1.0 && m_bLargeIconsAreEnbaled)
            size = s_sizeImage;
    }
    // Rounds to the nearest pixel: 15 at scale 1.5 is 22.5, plus 0.5 gives 23. The cap is applied
    // while the value is still a double, before it is narrowed to LONG.
    auto side = [dblScale](LONG value) { return LONG(std::min(value * dblScale + 0.5, double(UnlimitedLength))); };
    return CSize(side(size.cx), side(size.cy));
}

void CZUVIToolBar::PaintBar(CDC* pDC)
{
    const CZUVIDrawOnGlass onGlass(m_bOnGlass);
    CRect rectClip;
    pDC->GetClipBox(rectClip);
    CRect rectClient;
    GetClientRect(rectClient);

    CZUVIMemDC memDC(*pDC, this);
    CDC& dc = memDC.GetDC();
    // Paired with RestoreDC at the end, so the text colour, background mode and whatever the
    // buttons select do not outlast this paint.
    const int nSavedDC = dc.SaveDC();

    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    if ((GetStyle() & toolbar_paint::kTransparentStyle) && IsDocked())
        pTheme->OnFillParentBarBackground(this, &dc, rectClip);
    else
        pTheme->OnFillBarBackground(&dc, this, rectClient, rectClip, FALSE);
    OnAfterFillBackground(&dc);
    dc.SetTextColor(GetDefaultTextColor());
    dc.SetBkMode(TRANSPARENT);

    const double dblScale = m_bLocked && m_bDontScaleLocked ? 1.0 : ZUVIGlobalData.GetUiScale();
    CZUVIToolBarImages* pNormal = SelectImageSet(ImagesNormal, ImagesLarge);
    CZUVIToolBarImages* pCold = SelectImageSet(ImagesCold, ImagesLargeCold);
    CZUVIToolBarImages* pDisabled = SelectImageSet(ImagesDisabled, ImagesLargeDisabled);
    CZUVIToolBarImages* pMenu = m_bLocked ? &m_ownImages[ImagesMenu] : &GetSharedImages(ImagesMenu);
    CZUVIToolBarImages* pMenuDisabled =
        m_bLocked ? &m_ownImages[ImagesMenuDisabled] : &GetSharedImages(ImagesMenuDisabled);
    // With a cold set present the highlighted button already differs by its images, so the theme's
    // shadow flag is 0 here; otherwise it keeps its value.
    const CZUVIScopedValue shadow(pTheme->m_bShadowHighlightedImage,
                                  toolbar_paint::HasImages(pCold) ? 0 : pTheme->m_bShadowHighlightedImage);

    toolbar_paint::ImageSequence images(GetImageSizeToDraw(dblScale), dblScale);
    // A bar without normal images still paints its buttons, for their texts. If the images exist
    // but cannot be prepared, no button is drawn and only the background shows.
    const BOOL bCanPaintButtons = !toolbar_paint::HasImages(pNormal) || images.Use(pNormal);
    const BOOL bHorz = IsHorizontal();
    int nIndex = 0;
    // nIndex advances in the loop header so that it also counts buttons skipped by continue;
    // IsButtonHighlighted compares it with real button indices.
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr && bCanPaintButtons; ++nIndex)
    {
        auto* pButton = static_cast<CZUVIToolbarButton*>(m_Buttons.GetNext(pos));
        CRect rectInter;
        if (pButton->IsSeparator())
        {
            const BOOL bEndsRow = bHorz && pButton->m_bWrap;
            CRect rect;
            GetSeparatorRect(pButton, rect, bHorz);
            // A separator ending a row has the strip between two rows as its rectangle, so it is
            // drawn with the other orientation.
            if (!pButton->IsHiddenByLayout() && rectInter.IntersectRect(rect, rectClip))
                DrawSeparator(&dc, rect, bEndsRow ? FALSE : bHorz);
            continue;
        }
        // The first test uses the bounding box of the clip, the second its exact region, which can
        // leave holes in that box.
        if (!rectInter.IntersectRect(pButton->Rect(), rectClip) || !dc.RectVisible(pButton->Rect()))
            continue;
        CZUVIToolBarImages* pImages =
            ChooseButtonImages(pButton, nIndex, pNormal, pCold, pDisabled, pMenu, pMenuDisabled);
        OnSelectButtonImages(pButton, pImages);
        images.Use(pImages);
        // Worked out after the hook, which may have replaced pImages. An automatically made
        // disabled set does not count as real, so DrawButton may still gray the image.
        const BOOL bRealDisabledImages =
            pImages == pDisabled && toolbar_paint::HasImages(pDisabled) && !IsAutoMadeDisabledSet(pDisabled);
        DrawButton(&dc, pButton, pImages, IsButtonHighlighted(nIndex), bRealDisabledImages);
    }

    // Buttons may have been removed since the selection was made, so an index past the end is
    // dropped before the frame is drawn.
    if (m_iSelected >= GetButtonCount())
        m_iSelected = -1;
    if (IsCustomizeMode() && !m_bLocked && s_pSelToolbar == this)
        DrawSelectedButtonFrame(&dc);
    if (IsCustomizeMode())
        DrawInsertMarker(&dc);
    dc.RestoreDC(nSavedDC);
}

// The first match wins: a user image, then in menu mode the disabled menu set, the menu set, the
// disabled set and the normal one. Outside menu mode a disabled button takes the disabled set
// except while customizing, and the cold set serves buttons that are not highlighted, pressed or
// showing a menu. Empty sets are passed over, and the normal set is the last resort even if it has
// no images.
CZUVIToolBarImages* CZUVIToolBar::ChooseButtonImages(CZUVIToolbarButton* pButton, int nIndex,
                                                     CZUVIToolBarImages* pNormal, CZUVIToolBarImages* pCold,
                                                     CZUVIToolBarImages* pDisabled, CZUVIToolBarImages* pMenu,
                                                     CZUVIToolBarImages* pMenuDisabled)
{
    using toolbar_paint::HasImages;
    if (pButton->m_bUserButton && pButton->GetActiveImage() >= 0)
        return GetUserImagesToDraw();
    const BOOL bDisabled = (pButton->m_nStyle & CZUVIToolbarButton::StateDisabled) != 0;
    if (m_bMenuMode)
    {
        if (bDisabled && HasImages(pMenuDisabled))
            return pMenuDisabled;
        if (HasImages(pMenu))
            return pMenu;
        if (bDisabled && HasImages(pDisabled))
            return pDisabled;
        return pNormal;
    }
    if (bDisabled && !IsCustomizeMode() && HasImages(pDisabled))
        return pDisabled;
    const BOOL bCold = !IsButtonHighlighted(nIndex) && !(pButton->m_nStyle & CZUVIToolbarButton::StatePressed) &&
                       !pButton->IsMenuOpen();
    return bCold && HasImages(pCold) ? pCold : pNormal;
}

// Answers TRUE for a skipped button too, so the result does not tell whether anything was drawn.
// Graying is asked for only when no real disabled images are in use, otherwise they would be
// dimmed twice.
BOOL CZUVIToolBar::DrawButton(CDC* pDC, CZUVIToolbarButton* pButton, CZUVIToolBarImages* pImages, BOOL bHighlighted,
                              BOOL bDrawDisabledImages)
{
    if (!pButton->IsVisible() || pButton->IsHiddenByLayout() || !pDC->RectVisible(pButton->Rect()))
        return TRUE;
    const BOOL bCustomizeFrame = IsCustomizeMode() && !m_bLocked;
    pButton->OnDraw(pDC, pButton->Rect(), pImages, IsHorizontal(), bCustomizeFrame, bHighlighted, m_bDrawBorders,
                    m_bGrayDisabledButtons && !bDrawDisabledImages);
    if (!bCustomizeFrame && pButton->HasCommandIcon())
        pButton->DrawCommandIcon(pDC);
    return TRUE;
}

void CZUVIToolBar::OnSelectButtonImages(CZUVIToolbarButton*, CZUVIToolBarImages*&) {}

void CZUVIToolBar::DrawSeparator(CDC* pDC, const CRect& rect, BOOL bHorz)
{
    CZUVIVisualManager::GetCurrentManager()->OnDrawSeparator(pDC, this, rect, bHorz);
}

void CZUVIToolBar::DrawSelectedButtonFrame(CDC* pDC)
{
    CZUVIToolbarButton* pSelected = GetButton(m_iSelected);
    if (pSelected == nullptr || !pSelected->CanBeDragged())
        return;
    CRect rect = pSelected->Rect();
    CBrush brush(GetDefaultTextColor());
    pDC->FrameRect(rect, &brush);
    // The second frame one pixel further in makes the border two pixels thick.
    rect.DeflateRect(1, 1);
    pDC->FrameRect(rect, &brush);
}

BOOL CZUVIToolBar::IsButtonHighlighted(int nIndex) const
{
    if (IsCustomizeMode() && !m_bLocked)
        return FALSE;
    if (m_bMenuMode)
        return nIndex == m_iHot;
    // While a button holds the capture it alone is highlighted: with capture on 2 and the cursor
    // over 4, only 2 answers TRUE. Menu mode looks at the hot button alone.
    if (m_iButtonCapture >= 0)
        return nIndex == m_iButtonCapture;
    return nIndex == m_iHot;
}
