// The ribbon's painting through the theme, the caption style it gives the frame, and the bar-wide
// changes that end in a repaint (theme, frame size, wide spacing).

#include "uilib/controls/dialogs/ZUVIDrawOnGlass.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionMDITabs.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/customization/ZUVIRibbonCommandsComboBox.h"
#include "uilib/ribbon/caption/ZUVIRibbonContextCaption.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"

namespace ribbon_bar_paint
{
// A frame of this size or smaller shows no ribbon body.
constexpr int kMinFrameWidth = 300;
// The test in OnFrameSizeChanged is a strict "less than" on either side, so a 300 by 250 frame
// keeps its ribbon body, while 299 by 600 or 800 by 249 loses it.
constexpr int kMinFrameHeight = 250;

// Style bits that ApplyFrameCaptionStyle adds to the bar's own window under desktop composition
// and removes from it otherwise. The frame's WS_CAPTION is handled separately.
constexpr DWORD kCaptionStyles = 0x10B0000;
}  // namespace ribbon_bar_paint

using namespace ribbon_bar_paint;

BOOL CZUVIRibbonBar::OnEraseBkgnd(CDC*)
{
    // Claims the erase as done, because OnDraw fills the background itself inside the memory DC.
    // Letting Windows erase first would flicker.
    return TRUE;
}

void CZUVIRibbonBar::OnPaint()
{
    CPaintDC dcPaint(this);
    // All drawing goes to this memory DC instead of the screen, so the many overlapping layers of
    // OnDraw don't show one by one.
    CZUVIMemDC memDC(dcPaint, this);
    CDC& dc = memDC.GetDC();
    CRect rectClip;
    dcPaint.GetClipBox(rectClip);
    CZUVIClipSelector clip(dc);
    CRgn rgnClip;
    // The clip box is taken from the paint DC and applied to the memory DC. With an empty box no
    // region is made and OnDraw runs without this extra clip.
    if (!rectClip.IsRectEmpty() && rgnClip.CreateRectRgnIndirect(rectClip))
        clip.Select(&rgnClip);
    OnDraw(&dc);
}

void CZUVIRibbonBar::OnFillBackground(CDC* pDC, CRect rectClient)
{
    // With glass, the fill starts below the caption. DrawCaption prepares the caption band itself,
    // and a theme fill there would cover the glass.
    if (m_bGlassActive)
        rectClient.top = m_rectCaption.bottom;
    Theme()->OnFillBarBackground(pDC, this, rectClient, rectClient, FALSE);
}

void CZUVIRibbonBar::OnDraw(CDC* pDC)
{
    CZUVIBkModeSelector bkMode(*pDC, TRANSPARENT);
    // Taken from the popup host when there is one, because the same drawing code serves the bar
    // and the auto-hide popup.
    const CRect rectClient = GetHostClientRect();
    OnFillBackground(pDC, rectClient);
    CZUVIFontSelector font(*pDC, GetFont());
    // Collapsed auto-hide ends the painting here: tabs, quick access toolbar and category are not
    // drawn.
    if (IsAutoHideCollapsed())
    {
        // The strip takes the caption's place; the frame's own buttons stay beside it.
        m_autoHideButton.OnDraw(pDC);
        DrawCaptionButtons(pDC);
        return;
    }
    const CRect rectTabRow = GetTabRowRect();

    // The caption comes before the backstage test, so its buttons are still painted when the
    // backstage band takes over the rest.
    if (!m_rectCaption.IsRectEmpty())
        DrawCaption(pDC, rectTabRow);
    if (DrawBackstageBand(pDC))
        return;

    // A bar that serves only as the frame's caption skips the quick access toolbar here, and the
    // tabs and main button further down.
    if (!IsFrameCaptionBar() && !m_QAT.GetRect().IsRectEmpty())
    {
        const CZUVIDrawOnGlass glass(m_bGlassActive && IsQuickAccessToolbarOnTop());
        CZUVITextColorSelector textColor(*pDC);
        // The theme carries this position as a flag, so it has to be set before the theme is asked
        // for the text colour and the fill below.
        Theme()->m_bQuickAccessToolbarOnTop = IsQuickAccessToolbarOnTop();
        const COLORREF clrText = Theme()->GetRibbonButtonTextColor(FALSE);
        // kNoColor means the theme has no opinion, and the DC keeps the text colour it already
        // has.
        if (clrText != kNoColor)
            textColor.Set(clrText);
        Theme()->OnFillRibbonBarExtra(pDC, m_QAT.GetRect());
        m_QAT.OnDraw(pDC);
    }
    // The category body is painted only when one is active, the ribbon is neither minimized nor in
    // a too small frame, and categories aren't switched off as a whole.
    if (m_pActiveCategory != nullptr && (m_dwState & (StateMinimized | StateBodyHidden)) == 0 && !m_bNoCategoryVisible)
        m_pActiveCategory->OnDraw(pDC);
    if (IsFrameCaptionBar())
        return;

    DrawTabs(pDC, rectTabRow);
    // The main button is drawn last so that it lies over the caption and tab row.
    // OnFrameSizeChanged empties its rectangle in a too small frame, which also skips it here.
    if (m_pMainButton != nullptr && !m_pMainButton->GetRect().IsRectEmpty())
    {
        const CZUVIDrawOnGlass glass(m_bGlassActive);
        m_pMainButton->OnDraw(pDC);
    }
}

// The caption band: the theme's caption with the title, the frame caption buttons, the context
// captions; with the backstage view open only the buttons.
void CZUVIRibbonBar::DrawCaption(CDC* pDC, const CRect& rectTabRow)
{
    {
        const CZUVIDrawOnGlass glass(m_bGlassActive);
        if (m_bGlassActive)
        {
            // Black painted by GDI has zero alpha, which the desktop compositor shows as glass.
            // The fill starts at 0, not at the caption's top, so no opaque strip stays above it.
            // With a caption bottom of 30 and a tab row 24 high on glass, it reaches down to 55.
            CRect rectGlass(m_rectCaption.left, 0, m_rectCaption.right, m_rectCaption.bottom);
            if (m_bTabRowOnGlass)
                rectGlass.bottom += m_nTabRowHeight + 1;
            pDC->FillSolidRect(rectGlass, RGB(0, 0, 0));
        }
        // The picture goes under the title, the buttons and the context captions, so it must be
        // drawn before them.
        DrawCaptionPicture(pDC);
        // The open backstage view keeps the caption free of the title and the context captions.
        if (!m_bBackstageMode)
            Theme()->OnDrawRibbonCaption(pDC, this, m_rectCaption, GetCaptionTitleRect());
        if (!rectTabRow.IsRectEmpty())
            Theme()->OnFillRibbonBarFrameBackground(pDC, this, rectTabRow);
        DrawCaptionButtons(pDC);
        {
            CZUVITextColorSelector textColor(*pDC);
            const COLORREF clrText =
                Theme()->GetRibbonCaptionTextColor(this, Theme()->GetFrameActiveState(GetParentFrame()));
            if (clrText != kNoColor)
                textColor.Set(clrText);
            DrawCaptionMDITabs(pDC);
        }
        for (const auto& pCaption : m_contextCaptions)
            if (!m_bBackstageMode && !pCaption->GetRect().IsRectEmpty())
                pCaption->OnDraw(pDC);
    }
}

// The picture behind the caption, in the theme's colours outside the backstage view, at the top right.
void CZUVIRibbonBar::DrawCaptionPicture(CDC* pDC)
{
    // High contrast suppresses the picture, as does a theme that doesn't show header images.
    if (ZUVIGlobalData.IsHighContrastMode() || !Theme()->IsDialogHeaderImageShown())
        return;
    // The recoloured copy is filled by OnThemeChanged and may be empty if the theme recolours
    // nothing. The plain images then serve, as they do in the backstage view.
    CZUVIToolBarImages& images = m_bBackstageMode || m_imagesBackgroundRecolored.GetCount() == 0
                                     ? m_imagesBackground
                                     : m_imagesBackgroundRecolored;
    if (images.GetCount() == 0)
        return;
    CRect rect = GetHostClientRect();
    Theme()->AdjustRibbonBarDrawRect(this, rect);
    images.Draw(pDC, rect, 0, 2, 0);
}

void CZUVIRibbonBar::DrawCaptionButtons(CDC* pDC)
{
    // An empty rectangle marks a button that the layout left out.
    for (CZUVIRibbonCaptionButton& button : m_captionButtons)
        if (!button.GetRect().IsRectEmpty())
            button.OnDraw(pDC);
}

// The tab-row band under the caption, then the tab of every shown category and the tab-row elements.
void CZUVIRibbonBar::DrawTabs(CDC* pDC, const CRect& rectTabRow)
{
    // Glass may cover the caption alone, so the tab row draws in glass mode only if it lies on
    // glass too.
    const CZUVIDrawOnGlass glass(m_bGlassActive && m_bTabRowOnGlass);
    const COLORREF clrTabText = Theme()->OnDrawRibbonTabsArea(pDC, this, rectTabRow);
    for (const auto& pCategory : m_categories)
        if (IsCategoryShown(pCategory.get()) && !pCategory->GetTabRect().IsRectEmpty())
            pCategory->GetTab().OnDraw(pDC);
    // Set up after the tabs are drawn, so the colour returned by the theme applies to the tab-row
    // elements and not to the tabs.
    CZUVITextColorSelector textColor(*pDC);
    if (clrTabText != kNoColor)
        textColor.Set(clrTabText);
    if (!m_tabRowElements.GetRect().IsRectEmpty())
        m_tabRowElements.OnDraw(pDC);
}

BOOL CZUVIRibbonBar::IsTransparentCaption() const
{
    return IsScenicLook() && Theme()->IsRibbonCaptionSupported();
}

CSize CZUVIRibbonBar::GetCaptionIconSize() const
{
    return CSize(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
}

void CZUVIRibbonBar::DrawIcon(CDC* pDC, HICON hIcon, CRect rect, BOOL bOnGlass)
{
    // DrawIconEx is used only off glass; on glass the theme draws the icon, since plain GDI output
    // doesn't keep correct alpha there.
    if (bOnGlass)
        Theme()->OnDrawIconOnGlass(pDC, hIcon, rect);
    else
        ::DrawIconEx(pDC->GetSafeHdc(), rect.left, rect.top, hIcon, rect.Width(), rect.Height(), 0, nullptr, DI_NORMAL);
}

CRect CZUVIRibbonBar::DrawCaptionIcon(CDC* pDC, BOOL bOnGlass)
{
    // The result is the rectangle the icon occupies. It is empty when there is no room, no frame
    // or no icon, so a caller can tell that nothing was drawn.
    if (m_rectCaptionIcon.IsRectEmpty() || GetParentFrame() == nullptr)
        return CRect();
    BOOL bDestroy = FALSE;
    HICON hIcon = ZUVIGlobalUtils.GetWindowIconHandle(GetParentFrame(), bDestroy);
    if (hIcon == nullptr)
        return CRect();
    DrawIcon(pDC, hIcon, m_rectCaptionIcon, bOnGlass);
    // The lookup reports through bDestroy whether the handle is ours to free. A shared icon must
    // not be destroyed, and an owned one would leak.
    if (bDestroy)
        ::DestroyIcon(hIcon);
    return m_rectCaptionIcon;
}

int CZUVIRibbonBar::GetFrameBorderHeight() const
{
    CFrameWnd* pFrame = GetSafeHwnd() != nullptr ? GetParentFrame() : nullptr;
    // Without a window or a frame there is nothing to measure, so the system's sizing border
    // height stands in.
    if (pFrame == nullptr)
        return ::GetSystemMetrics(SM_CYFRAME);
    // A maximized frame skips this branch even with composition and gets its calculated border.
    if (Theme()->IsDwmCompositionUsed() && !pFrame->IsZoomed())
        return ZUVIGlobalUtils.ScaleForDpi(IsFrameCaptionBar() ? 2 : 4);
    return ZUVIGlobalUtils.CalcFrameBorderSize(pFrame).cy;
}

// A ribbon that draws the caption takes the frame's caption away, or (with composition) keeps it for
// the system's buttons on glass.
void CZUVIRibbonBar::ApplyFrameCaptionStyle()
{
    // Does nothing unless the ribbon replaces the frame's caption and its window exists.
    if (!m_bReplaceFrameCaption || GetSafeHwnd() == nullptr)
        return;
    CWnd* pFrame = GetParent();
    if (pFrame == nullptr)
        return;
    // Stays FALSE for a parent of neither frame class, so such a frame has its WS_CAPTION changed.
    // A frame that leaves its drawing to the system keeps its style untouched.
    BOOL bSystemFrame = FALSE;
    if (auto* pSdi = DYNAMIC_DOWNCAST(CZUVIFrameWnd, pFrame))
        bSystemFrame = pSdi->IsSystemFrameDrawing();
    else if (auto* pMdi = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pFrame))
        bSystemFrame = pMdi->IsSystemFrameDrawing();
    if (Theme()->IsDwmCompositionUsed())
    {
        ModifyStyle(0, kCaptionStyles, SWP_FRAMECHANGED);
        if (!bSystemFrame)
            pFrame->ModifyStyle(0, WS_CAPTION);
        // Removes a window region left from drawing without composition, which would otherwise go
        // on cutting the frame's shape.
        pFrame->SetWindowRgn(nullptr, TRUE);
    }
    else
    {
        ModifyStyle(kCaptionStyles, 0);
        if (!bSystemFrame)
            pFrame->ModifyStyle(WS_CAPTION, 0);
    }
    // Windows caches the frame's non-client metrics, so a changed style takes effect only after
    // SetWindowPos with SWP_FRAMECHANGED. The layout is recalculated after that, against the new
    // client area.
    pFrame->SetWindowPos(nullptr, 0, 0, 0, 0,
                         SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    RecalcLayout();
}

void CZUVIRibbonBar::OnThemeChanged()
{
    // The popup is closed first, so it doesn't stay open with the old theme's look and sizes.
    ShowAutoHidePopup(FALSE);
    if (GetSafeHwnd() != nullptr && (GetStyle() & WS_VISIBLE) != 0)
        ApplyFrameCaptionStyle();
    for (CZUVIRibbonCategory* pCategory : GetSpecialCategories())
        pCategory->OnChangeVisualManager();
    for (const auto& pCategory : m_categories)
        pCategory->OnChangeVisualManager();
    m_QAT.OnChangeVisualManager();
    m_tabRowElements.OnChangeVisualManager();
    if (m_pCommandSearch != nullptr)
        m_pCommandSearch->OnChangeVisualManager();
    if (m_pCaptionMDITabs != nullptr)
        m_pCaptionMDITabs->OnChangeVisualManager();
    // The old theme's colours must go before the new theme fills the list; if it adds nothing,
    // DrawCaptionPicture falls back to the plain images.
    m_imagesBackgroundRecolored.Clear();
    Theme()->OnRecolorRibbonImages(this, &m_imagesBackgroundRecolored);
    RecalcAll(TRUE);
}

void CZUVIRibbonBar::OnFrameSizeChanged(int cx, int cy)
{
    if (IsFrameCaptionBar())
        return;
    const BOOL bTooSmall = cy < kMinFrameHeight || cx < kMinFrameWidth;
    // Acts only when the limit is crossed, so dragging within one range doesn't touch the state.
    if (bTooSmall != IsFrameTooSmall())
    {
        // Only the one bit changes. A minimized ribbon is therefore still minimized when the frame
        // grows again.
        m_dwState = bTooSmall ? (m_dwState | StateBodyHidden) : (m_dwState & ~StateBodyHidden);
        if (bTooSmall && m_pMainButton != nullptr)
            m_pMainButton->SetRect(CRect());
    }
    // Posted rather than called, so the layout runs after the frame has finished handling its own
    // size change.
    if (GetSafeHwnd() != nullptr)
        PostMessage(RUVO_POSTRECALCLAYOUT, 0, 0);
}

void CZUVIRibbonBar::EnableWideSpacing(BOOL bEnable)
{
    // Switching off passes a zero size to the same receivers, which takes back the 24 by 10 given
    // earlier.
    m_sizeSpacing = bEnable ? CSize(24, 10) : CSize(0, 0);
    for (const auto& pCategory : m_categories)
        pCategory->SetElementSpacing(m_sizeSpacing);
    for (CZUVIRibbonCategory* pCategory : GetSpecialCategories())
        pCategory->SetElementSpacing(m_sizeSpacing);
    if (m_pMainButton != nullptr)
        m_pMainButton->SetPreferredSize(m_sizeSpacing);
    m_QAT.SetPreferredSize(m_sizeSpacing);
    m_tabRowElements.SetPreferredSize(m_sizeSpacing);
    for (CZUVIRibbonCaptionButton& button : m_captionButtons)
        button.SetPreferredSize(m_sizeSpacing);
    // Closes the popup before everything is measured again, since its layout was made with the old
    // spacing.
    ShowAutoHidePopup(FALSE);
    RecalcAll(TRUE);
}
