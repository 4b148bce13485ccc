// The Visual Studio 2010 theme's palette, its dotted frame background and the answers that are only
// colours or sizes.

#include "uilib/themes/vs2010/ZUVIVisualManagerVS2010.h"

#include "uilib/bars/buttons/ZUVIOutlookButton.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/autohide/ZUVIAutoHideButton.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/frames/tabs/ZUVIBaseTabWnd.h"
#include "uilib/frames/frame/ZUVIOleIPFrameWndCore.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/ribbon/elements/ZUVIBaseRibbonElement.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionMDITab.h"
#include "uilib/ribbon/buttons/ZUVIRibbonHyperlink.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonStatusBar.h"

// Fills the theme's palette and answers queries for colours, brushes and sizes from it.
// OnUpdateSystemColors lets the 2008 theme set its members first; on a rich display BuildOwnColors
// and BuildInheritedColors then write this theme's values over them, and OnUpdateBarColors puts
// the bar colours into the shared ZUVIGlobalData. The getters read what those passes left behind.
// Many of them ask IsRichColor at the time of the call and hand over to a base theme when it says
// no. OnFillFrameBackground paints the gradient with the one-bit brush made by
// VS2010CreateDottedBrush.
IMPLEMENT_DYNCREATE(CZUVIVisualManagerVS2010, CZUVIVisualManagerVS2008)

namespace
{
constexpr COLORREF kVS2010White = RGB(255, 255, 255);
constexpr COLORREF kVS2010Black = RGB(0, 0, 0);
// The frame background: a blue gradient from the bottom up, dotted in the darker blue.
constexpr COLORREF kVS2010FrameBottom = RGB(73, 100, 143);
constexpr COLORREF kVS2010FrameTop = RGB(32, 44, 65);
constexpr COLORREF kVS2010FrameDots = RGB(54, 73, 105);
// Band edges are worked out with a shift by 6, which divides by 64, so this count and the shifts
// in OnFillFrameBackground must change together.
constexpr int kVS2010FrameBands = 64;

// Makes a brush that may already hold a handle hold a new solid one. An HBRUSH taken from it
// earlier is dead afterwards, so callers should ask the theme again after a colour change.
void VS2010ResetBrush(CBrush& brush, COLORREF color)
{
    // CreateSolidBrush attaches to an empty object, so the old handle has to go first or it would
    // leak. On a brush that was never created this does nothing.
    brush.DeleteObject();
    brush.CreateSolidBrush(color);
}

// The pen counterpart of VS2010ResetBrush: the palette is rebuilt on every colour change, so the
// previous handle is released before a one-pixel solid pen is made.
void VS2010ResetPen(CPen& pen, COLORREF color)
{
    pen.DeleteObject();
    pen.CreatePen(PS_SOLID, 1, color);
}

// Builds a one-bit pattern brush, which carries no colours of its own. GDI paints its 0 bits in
// the DC's text colour and its 1 bits in the DC's background colour, so one brush serves all the
// gradient bands.
void VS2010CreateDottedBrush(CBrush& brush)
{
    // 8x8 one-bit rows, each in a word
    static const BYTE kRows[16] = {0xDD, 0, 0xDD, 0, 0x77, 0, 0x77, 0, 0xDD, 0, 0xDD, 0, 0x77, 0, 0x77, 0};
    CBitmap pattern;
    // The CBitmap owns the bitmap from here and deletes it on return. The brush keeps its own copy
    // of the pattern, so it outlives the bitmap.
    pattern.Attach(::CreateBitmap(8, 8, 1, 1, kRows));
    brush.DeleteObject();
    brush.CreatePatternBrush(&pattern);
}

// Band i of 64, counted from the bottom, on the way from the bottom colour to the top one.
COLORREF VS2010FrameBandColor(int i)
{
    // Multiplies before dividing, to keep the fraction until the end. Band 32 gives red (64*73 -
    // 32*41) / 64 = 52, and the whole colour is RGB(52, 72, 104). Band 0 is exactly the bottom
    // colour, while band 63 gives RGB(32, 44, 66), one step of blue short of the top colour.
    const auto channel = [i](int from, int to)
    { return (kVS2010FrameBands * from - i * (from - to)) / kVS2010FrameBands; };
    return RGB(channel(GetRValue(kVS2010FrameBottom), GetRValue(kVS2010FrameTop)),
               channel(GetGValue(kVS2010FrameBottom), GetGValue(kVS2010FrameTop)),
               channel(GetBValue(kVS2010FrameBottom), GetBValue(kVS2010FrameTop)));
}

// The frame the background bands are laid against: the active library frame, else the main window.
CWnd* VS2010FrameBackgroundReference()
{
    // IsWindow rejects both a null handle and one whose window is already gone. FromHandle may
    // return a temporary object, so the result is for use within the current call and must not be
    // stored.
    if (const HWND hFrame = CZUVIOleIPFrameWndCore::GetActiveLibraryFrame(); ::IsWindow(hFrame))
        return CWnd::FromHandle(hFrame);
    CWnd* pMainWnd = AfxGetMainWnd();
    return pMainWnd != nullptr && ::IsWindow(pMainWnd->GetSafeHwnd()) ? pMainWnd : nullptr;
}

}  // namespace

CZUVIVisualManagerVS2010::CZUVIVisualManagerVS2010(BOOL bTemporary) : CZUVIVisualManagerVS2008(bTemporary)
{
    m_bGripperHighlight = FALSE;
    m_bConnectMenuToParent = TRUE;
    // The base constructor cannot reach this class's override, because the object is still a base
    // object at that time. The palette is therefore built here, and the qualified name shows that
    // no further override is called.
    CZUVIVisualManagerVS2010::OnUpdateSystemColors();
}

CZUVIVisualManagerVS2010::~CZUVIVisualManagerVS2010()
{
    // The glyph colour is set through a static call and is not part of this object, so the tint
    // from BuildInheritedColors would outlive the theme unless it were put back to kNoColor.
    CZUVIMenuGlyphSet::Recolor(CZUVIMenuGlyphSet::White, kNoColor);
}

// Can run many times in the life of one theme, as the display or the colour scheme changes, so
// each step replaces what an earlier run left.
void CZUVIVisualManagerVS2010::OnUpdateSystemColors()
{
    // The base goes first because it sets the inherited members; called later, it would overwrite
    // the values that BuildInheritedColors puts there.
    CZUVIVisualManagerVS2008::OnUpdateSystemColors();
    if (!IsRichColor())
    {
        // An empty dialog brush is the signal by which GetDialogBackgroundBrush falls back to the
        // 2008 theme. Without this, the blue brush from an earlier rich display would stay in use.
        m_brDialogBack.DeleteObject();
        return;
    }
    // This order matters: BuildInheritedColors copies m_clrCaptionActive3, m_clrControlBorder,
    // m_clrHeader and both inactive caption colours, which are 0 until BuildOwnColors has set
    // them.
    BuildOwnColors();
    BuildInheritedColors();
}

// Sets the members this class adds, and the inherited editor selection colours, which the two grid
// selection brushes are made from. Where a colour has a brush, the colour is assigned first and
// the brush is made from it, so that the two agree.
void CZUVIVisualManagerVS2010::BuildOwnColors()
{
    VS2010CreateDottedBrush(m_brFrameBack);
    m_clrCaptionActive1 = RGB(255, 243, 207);
    m_clrCaptionActive2 = RGB(255, 251, 240);
    m_clrCaptionActive3 = RGB(255, 236, 181);
    m_clrHeader = RGB(233, 236, 238);
    VS2010ResetBrush(m_brHeader, m_clrHeader);
    VS2010ResetBrush(m_brRibbonStatusBar, RGB(41, 57, 85));
    m_clrMenuBarGradientStart = RGB(174, 185, 205);
    m_clrMenuBarGradientEnd = RGB(202, 211, 226);
    m_clrHotTabDark = RGB(76, 92, 116);
    m_clrHotTab = RGB(107, 117, 121);
    m_clrControlBorder = RGB(133, 145, 162);
    m_clrControlBorderDisabled = RGB(164, 173, 186);
    m_clrComboItemArea = RGB(241, 243, 248);
    m_clrEditBackDisabled = RGB(213, 220, 232);
    VS2010ResetBrush(m_brEditBackDisabled, m_clrEditBackDisabled);
    VS2010ResetBrush(m_brEditBack, kVS2010White);
    m_clrCaptionInactive1 = RGB(62, 83, 120);
    m_clrCaptionInactive2 = RGB(77, 96, 130);
    m_clrMenuGradientEnd = RGB(233, 236, 238);
    VS2010ResetBrush(m_brAutoHideButton, RGB(75, 94, 129));
    m_clrEditorSelectionFocusedBk = RGB(173, 195, 232);
    m_clrEditorSelectionBk = RGB(202, 213, 242);
    // Black serves for both states, since both selection backgrounds set above are light.
    m_clrEditorSelectionFocusedText = m_clrEditorSelectionText = kVS2010Black;
    VS2010ResetBrush(m_brGridSelection.brush, m_clrEditorSelectionFocusedBk);
    VS2010ResetBrush(m_brGridSelectionLight.brush, m_clrEditorSelectionBk);
}

// Replaces the 2008 theme's colours along with the brushes and pens made from them. Changing a
// colour here without resetting its brush or pen would leave inherited drawing code with two
// different shades.
void CZUVIVisualManagerVS2010::BuildInheritedColors()
{
    m_clrHighlight = RGB(255, 239, 187);
    m_clrHighlightDn = m_clrHighlightChecked = m_clrHighlightMenuItem = RGB(255, 232, 166);
    VS2010ResetBrush(m_brHighlight, m_clrHighlight);
    VS2010ResetBrush(m_brHighlightDn, m_clrHighlightDn);
    VS2010ResetBrush(m_brHighlightChecked, m_clrHighlightChecked);
    m_clrHighlightGradientLight = m_clrHighlightDnGradientLight = m_clrHighlightDnGradientDark = RGB(255, 250, 235);
    // The same RGB(255, 236, 181) that ends the active caption gradient. The list and tree getters
    // also return it for a focused selection.
    m_clrHighlightGradientDark = m_clrCaptionActive3;
    m_clrMenuBkgnd = RGB(208, 215, 236);
    VS2010ResetBrush(m_brMenuBkgnd, m_clrMenuBkgnd);
    m_clrHighlightBorder = m_clrPressedButtonBorder = RGB(229, 195, 101);
    VS2010ResetPen(m_penHighlightBorder, m_clrHighlightBorder);

    // Light and dark ends are set equal, so the toolbar gradients come out as flat colour. The
    // vertical pair below copies the same value.
    m_clrToolBarGradientLight = m_clrToolBarGradientDark = RGB(188, 199, 216);
    m_clrToolBarGradientVertLight = m_clrToolBarGradientVertDark = m_clrToolBarGradientDark;
    m_clrBarGradientLight = m_clrBarGradientDark = RGB(156, 170, 193);
    m_clrCustomizeButtonGradientLight = m_clrCustomizeButtonGradientDark = m_clrToolBarBottomLine = RGB(213, 220, 232);
    VS2010ResetBrush(m_brTabBack, m_clrToolBarGradientDark);
    VS2010ResetBrush(m_brToolBarGradientLight, m_clrToolBarGradientDark);
    // Recreates the brush that OnUpdateSystemColors removes on a plain display, which switches
    // GetDialogBackgroundBrush back to this theme.
    VS2010ResetBrush(m_brDialogBack, m_clrToolBarGradientDark);
    m_clrToolBarDisabled =
        CZUVIDrawManager::MixColorsWeighted(m_clrToolBarGradientLight, m_clrToolBarGradientDark, 0.92, 1, 1);
    VS2010ResetPen(m_penToolBarBottomLine, m_clrToolBarBottomLine);

    m_clrSeparator = m_clrControlBorder;
    VS2010ResetPen(m_penSeparator, m_clrSeparator);
    m_clrMenuBorder = RGB(149, 149, 149);
    m_clrMenuSeparator = RGB(190, 195, 203);
    m_clrCaptionBarGradientDark = m_clrCaptionInactive1;
    m_clrCaptionBarGradientLight = m_clrCaptionInactive2;
    m_clrToolBarGripper = RGB(96, 114, 140);
    m_clrMenuImageMargin = m_clrHeader;
    VS2010ResetBrush(m_brMenuImageMargin, m_clrMenuImageMargin);
    // Declared in this class, unlike most members set here, but it copies a caption colour and so
    // has to wait for BuildOwnColors.
    m_clrHighlightBase = m_clrCaptionInactive1;
    m_clrBackstageItem = m_clrCaptionInactive2;
    VS2010ResetBrush(m_brBarShadow, kVS2010FrameDots);
    // Changes state shared by everything that draws the white glyphs; the destructor undoes it.
    CZUVIMenuGlyphSet::Recolor(CZUVIMenuGlyphSet::White, RGB(206, 212, 221));
}

// Writes the bar colours into ZUVIGlobalData, where code outside the theme can read them too. On a
// rich display the base is not called, so a field not assigned here, such as barTextColor, keeps
// the value it had.
void CZUVIVisualManagerVS2010::OnUpdateBarColors()
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2008::OnUpdateBarColors();
        return;
    }
    CZUVIGlobalData& g = ZUVIGlobalData;
    g.barFaceColor = RGB(240, 240, 240);
    g.barShadowColor = RGB(160, 160, 160);
    g.barHighlightColor = kVS2010White;
    g.barDarkShadowColor = RGB(120, 120, 120);
    g.barLightColor = RGB(245, 245, 245);
    // Built from the colour set above so that face colour and face brush agree. This ends the life
    // of any handle GetGridCaptionBrush returned before.
    VS2010ResetBrush(g.barFaceBrush, g.barFaceColor);
}

// Splits a tall virtual area into 64 bands and paints those that touch rect. The area is placed by
// the frame's position, not by rect, so a partial repaint lands on the same colours as a full one.
void CZUVIVisualManagerVS2010::OnFillFrameBackground(CDC* pDC, CRect rect, CWnd* pWnd)
{
    CZUVIClipSelector clip(*pDC);
    // The bands are not trimmed to the top and bottom of rect, so the clip is what stops the first
    // and last of them from painting outside it.
    clip.SelectRect(rect);

    int top = rect.top;
    int bottom = rect.bottom;
    // Without a window there are no coordinates to map the frame into, so top and bottom stay at
    // the edges of rect.
    CWnd* pReference = pWnd != nullptr ? VS2010FrameBackgroundReference() : nullptr;
    if (pReference != nullptr && ::IsWindow(pWnd->GetSafeHwnd()))
    {
        CRect frameRect;
        pReference->GetClientRect(frameRect);
        // Converts the frame's client area into pWnd's coordinates, which are those of rect. For a
        // window lying 120 pixels below the top of the frame's client area, frameRect.top becomes
        // -120.
        pReference->MapWindowPoints(pWnd, frameRect);
        const CRect& work = ZUVIGlobalData.workArea;
        top = frameRect.top;
        // The height comes from the work area and not from the frame, so resizing the frame does
        // not shift the colours. With top at -120 and a work area 1040 high, bottom is 930 and the
        // height 1050.
        bottom = top + 10 + (work.bottom - work.top);
    }

    // The one-bit brush takes its dots from the text colour, which stays fixed, and the rest from
    // the background colour, which changes with each band.
    CZUVITextColorSelector dots(*pDC, kVS2010FrameDots);
    CZUVIBkColorSelector back(*pDC, kVS2010FrameBottom);
    const int height = bottom - top;
    for (int i = 0; i < kVS2010FrameBands; ++i)
    {
        // Each band's top is worked out by the same expression as the next band's bottom, so
        // rounding leaves neither gap nor overlap. With height 1050 and bottom 930, band 0 covers
        // 914 to 930 and band 1 covers 898 to 914; band 63 ends exactly at top.
        const CRect band(rect.left, bottom - ((height * (i + 1)) >> 6), rect.right, bottom - ((height * i) >> 6));
        // Bands can be empty when the area is less than 64 pixels high: at height 20, bands 0 to 2
        // have no rows and band 3 has the first one. Bands wholly above or below rect are skipped
        // to save drawing.
        if (band.IsRectEmpty() || band.bottom <= rect.top || band.top >= rect.bottom)
            continue;
        back.Set(VS2010FrameBandColor(i));
        pDC->FillRect(band, &m_brFrameBack);
    }
}

// White suits the dark status bar, but a pane with a colour of its own for its current state is
// left to the base theme. A disabled pane is judged by clrTextDisabled alone, even if clrText is
// set.
COLORREF CZUVIVisualManagerVS2010::GetStatusBarPaneTextColor(CZUVIStatusBar* pStatusBar, CZUVIStatusBarPaneInfo* pPane)
{
    if (!IsRichColor() || pPane == nullptr)
        return CZUVIVisualManagerVS2008::GetStatusBarPaneTextColor(pStatusBar, pPane);
    const BOOL bDisabled = (pPane->nStyle & CZUVIStatusBarPaneInfo::StyleDisabled) != 0;
    if ((bDisabled ? pPane->clrTextDisabled : pPane->clrText) != kNoColor)
        return CZUVIVisualManagerVS2008::GetStatusBarPaneTextColor(pStatusBar, pPane);
    return bDisabled ? ZUVIGlobalData.grayTextColor : kVS2010White;
}

// Gives text colour, background colour and a brush of that same background. The brush stays the
// property of the theme or of ZUVIGlobalData, so the caller must not delete it.
HBRUSH CZUVIVisualManagerVS2010::GetToolbarEditColors(CZUVIToolbarButton* pButton, COLORREF& clrText,
                                                      COLORREF& clrBackground)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // The theme's edit brushes may never have been created on a plain display, so the system
    // window colours and brush are used instead.
    if (!IsRichColor())
    {
        clrText = g.windowTextColor;
        clrBackground = g.windowColor;
        return static_cast<HBRUSH>(g.windowBrush.GetSafeHandle());
    }
    // While toolbars are being customized a disabled button keeps its enabled look; a null button
    // counts as enabled.
    const BOOL bDisabled = pButton != nullptr && (pButton->m_nStyle & CZUVIToolbarButton::StateDisabled) != 0 &&
                           !CZUVIToolBar::IsCustomizeMode();
    clrText = bDisabled ? g.buttonDarkShadowColor : kVS2010Black;
    clrBackground = bDisabled ? m_clrEditBackDisabled : kVS2010White;
    return static_cast<HBRUSH>((bDisabled ? m_brEditBackDisabled : m_brEditBack).GetSafeHandle());
}

BOOL CZUVIVisualManagerVS2010::IsToolbarCtlColorThemed()
{
    return TRUE;
}

COLORREF CZUVIVisualManagerVS2010::GetToolbarButtonTextColor(CZUVIToolbarButton* pButton, int nState)
{
    // Goes straight to the XP theme, passing over the 2008 one. A null button has to leave here,
    // since the code below reads its style.
    if (!IsRichColor() || pButton == nullptr || pButton->IsKindOf(RUNTIME_CLASS(CZUVIOutlookButton)))
        return CZUVIVisualManagerXP::GetToolbarButtonTextColor(pButton, nState);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // In customize mode grey means that the button cannot be stored, not that it is disabled: a
    // disabled button that can be stored is shown in the normal colour.
    const BOOL bGray = CZUVIToolBar::IsCustomizeMode() ? !pButton->CanBeStored()
                                                       : (pButton->m_nStyle & CZUVIToolbarButton::StateDisabled) != 0;
    return bGray ? g.grayTextColor : g.buttonTextColor;
}

COLORREF CZUVIVisualManagerVS2010::GetDisabledTextColor()
{
    return IsRichColor() ? RGB(140, 140, 140) : ZUVIGlobalData.grayTextColor;
}

int CZUVIVisualManagerVS2010::GetDockingPaneCaptionExtraHeight()
{
    return 3;
}

void CZUVIVisualManagerVS2010::GetTabFrameColors(CZUVIBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                                 COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                                 COLORREF& clrLight, CBrush*& pFaceBrush, CBrush*& pBlackBrush)
{
    // Has to come first, because it fills every reference argument and clrFace below is taken from
    // the clrBlack it returns.
    CZUVIVisualManagerVS2008::GetTabFrameColors(pTabWnd, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow,
                                                clrLight, pFaceBrush, pBlackBrush);
    if (!IsRichColor() || pTabWnd == nullptr || pTabWnd->IsDialogControl() || pTabWnd->IsStyleFlat())
        return;
    clrFace = clrBlack;
    // Points at a member of the theme, so the caller must not delete it. It is a one-bit brush:
    // whoever paints with it decides its colours by the DC's text and background colours.
    pFaceBrush = &m_brFrameBack;
}

BOOL CZUVIVisualManagerVS2010::IsDocumentTabLook(CZUVIBaseTabWnd* pTabWnd)
{
    // pTabWnd is dereferenced as soon as IsTabStripOnFrame answers TRUE, so that test has to
    // reject null. The size getters below rely on the same rule.
    return IsTabStripOnFrame(pTabWnd) && !pTabWnd->IsDialogControl();
}

int CZUVIVisualManagerVS2010::GetTabHorzPadding(CZUVIBaseTabWnd* pTabWnd)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2008::GetTabHorzPadding(pTabWnd);
    // With a tab border of 1 a document tab gets 2; other tabs get no padding.
    return IsDocumentTabLook(pTabWnd) ? pTabWnd->GetTabBorderSize() + 1 : 0;
}

int CZUVIVisualManagerVS2010::GetDockingTabsBordersSize()
{
    return IsRichColor() ? 0 : CZUVIVisualManagerVS2008::GetDockingTabsBordersSize();
}

int CZUVIVisualManagerVS2010::GetTabActiveExtraHeight(CZUVIBaseTabWnd* pTabWnd)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2008::GetTabActiveExtraHeight(pTabWnd);
    // With a text margin of 5 a document tab gets 2 * 5 - 2 = 8; other tabs get 0.
    return IsDocumentTabLook(pTabWnd) ? 2 * ZUVIGlobalData.textMargin - 2 : 0;
}

int CZUVIVisualManagerVS2010::GetTabCloseButtonMargin(CZUVIBaseTabWnd* pTabWnd, int nTabIndex)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2008::GetTabCloseButtonMargin(pTabWnd, nTabIndex);
    // A tab control in a dialog that does not follow the visual manager is treated like a missing
    // window or a special tab shape: all three give -1 and not the margin of 3.
    const BOOL bPlainDialog = pTabWnd != nullptr && pTabWnd->IsDialogControl() && !pTabWnd->IsVisualManagerStyle();
    return pTabWnd != nullptr && !bPlainDialog && !pTabWnd->HasSpecialTabShape() ? 3 : -1;
}

CSize CZUVIVisualManagerVS2010::GetButtonExtraSize()
{
    return CSize(0, 2);
}

COLORREF CZUVIVisualManagerVS2010::GetListControlItemBkColor(CZUVIListCtrl*, BOOL bFocused, BOOL)
{
    if (!IsRichColor())
        return kNoColor;
    // The warm highlight shows focus and the bar shadow grey its absence.
    // GetListControlItemTextColor gives the bar text colour for both.
    return bFocused ? m_clrHighlightGradientDark : ZUVIGlobalData.barShadowColor;
}

COLORREF CZUVIVisualManagerVS2010::GetListControlItemTextColor(CZUVIListCtrl*, BOOL, BOOL)
{
    return IsRichColor() ? ZUVIGlobalData.barTextColor : kNoColor;
}

COLORREF CZUVIVisualManagerVS2010::GetTreeControlBkColor(CZUVITreeCtrl*, BOOL bSelected, BOOL bFocused, BOOL)
{
    // This condition and the one in GetTreeControlTextColor must stay the same, so that a tree
    // item takes both colours from the theme or neither.
    if (!IsRichColor() || !bSelected)
        return kNoColor;
    return bFocused ? m_clrHighlightGradientDark : ZUVIGlobalData.barShadowColor;
}

COLORREF CZUVIVisualManagerVS2010::GetTreeControlTextColor(CZUVITreeCtrl*, BOOL bSelected, BOOL, BOOL)
{
    return IsRichColor() && bSelected ? ZUVIGlobalData.barTextColor : kNoColor;
}

int CZUVIVisualManagerVS2010::GetOptionalMetric()
{
    return 1;
}

COLORREF CZUVIVisualManagerVS2010::GetAutoHideButtonTextColor(CZUVIAutoHideButton* pButton)
{
    return IsRichColor() ? kVS2010White : CZUVIVisualManagerXP::GetAutoHideButtonTextColor(pButton);
}

COLORREF CZUVIVisualManagerVS2010::GetAutoHideButtonBorderColor(CZUVIAutoHideButton* pButton)
{
    if (!IsRichColor())
        return CZUVIVisualManager::GetAutoHideButtonBorderColor(pButton);
    return IsAutoHidePaneShown(pButton) ? RGB(209, 209, 209) : RGB(54, 78, 111);
}

BOOL CZUVIVisualManagerVS2010::IsAutoHidePaneShown(CZUVIAutoHideButton* pButton)
{
    CZUVIDockingControlBar* pPane = pButton != nullptr ? pButton->GetPane() : nullptr;
    // IsWindowVisible also needs the parent windows to be visible, so a pane inside a hidden frame
    // counts as not shown. No button or no pane gives FALSE.
    return pPane != nullptr && ::IsWindowVisible(pPane->GetSafeHwnd());
}

int CZUVIVisualManagerVS2010::GetSmartDockingStyle()
{
    // Style 3 is chosen only when the pointer to the layered window function is set; otherwise the
    // 2008 theme decides.
    if (IsRichColor() && ZUVIGlobalData.pfnSetLayeredWindowAttributes != nullptr)
        return 3;
    return CZUVIVisualManagerVS2008::GetSmartDockingStyle();
}

BOOL CZUVIVisualManagerVS2010::IsTextEditorDefaultLook()
{
    return FALSE;
}

// A theme made at 8 bits or in high contrast has no header colour until a rich display comes.
COLORREF CZUVIVisualManagerVS2010::GetGridHeaderBackgroundColor(CZUVIGridCtrl* pGrid)
{
    // Tests the brush because the colour cannot tell whether it was set: it starts at 0, which is
    // plain black. BuildOwnColors sets the two together.
    if (m_brHeader.GetSafeHandle() == nullptr)
        return CZUVIVisualManagerVS2008::GetGridHeaderBackgroundColor(pGrid);
    return m_clrHeader;
}

// A grid with caption line colours of its own keeps the inherited caption.
BOOL CZUVIVisualManagerVS2010::HasOwnCaptionColors(CZUVIGridCtrl* pGrid)
{
    // One line colour of its own, vertical or horizontal, is enough; a null grid has none.
    return pGrid != nullptr &&
           (pGrid->GetCaptionRowVertLineColor() != kNoColor || pGrid->GetCaptionRowHorzLineColor() != kNoColor);
}

HBRUSH CZUVIVisualManagerVS2010::GetGridCaptionBrush(CZUVIGridCtrl* pGrid)
{
    // The brush belongs to ZUVIGlobalData and is replaced by OnUpdateBarColors, so the handle must
    // be neither deleted nor kept.
    if (IsRichColor() && !HasOwnCaptionColors(pGrid))
        return static_cast<HBRUSH>(ZUVIGlobalData.barFaceBrush.GetSafeHandle());
    return CZUVIVisualManagerVS2008::GetGridCaptionBrush(pGrid);
}

HBRUSH CZUVIVisualManagerVS2010::GetDialogBackgroundBrush(CDialog* pDialog)
{
    // The handle is empty whenever OnUpdateSystemColors last ran on a plain display, so no
    // separate IsRichColor test is needed.
    if (m_brDialogBack.GetSafeHandle() == nullptr)
        return CZUVIVisualManagerVS2008::GetDialogBackgroundBrush(pDialog);
    return static_cast<HBRUSH>(m_brDialogBack.GetSafeHandle());
}

BOOL CZUVIVisualManagerVS2010::IsRibbonBackstageOnDark(CZUVIBaseRibbonElement* pElement)
{
    if (!IsRichColor())
        return FALSE;
    if (pElement == nullptr)
        return TRUE;
    if (pElement->IsChecked() || pElement->IsDroppedDown())
        return FALSE;
    // An enabled element under the highlight is on a light fill and gives FALSE. A disabled one
    // gives TRUE even when highlighted, and so does a null element above.
    return !pElement->IsHighlighted() || pElement->IsDisabled();
}

void CZUVIVisualManagerVS2010::GetRibbonSliderColors(CZUVISliderCtrl* pSlider, BOOL bHighlighted, BOOL bPressed,
                                                     BOOL bDisabled, COLORREF& clrPen, COLORREF& clrBrush)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2008::GetRibbonSliderColors(pSlider, bHighlighted, bPressed, bDisabled, clrPen, clrBrush);
        return;
    }
    const CZUVIGlobalData& g = ZUVIGlobalData;
    if (bDisabled)
    {
        // Only the pen is set for a disabled slider. clrBrush keeps whatever the caller passed in,
        // so the caller has to initialise it.
        clrPen = g.barShadowColor;
        return;
    }
    clrPen = g.barDarkShadowColor;
    // bPressed counts only together with bHighlighted; a slider pressed but not highlighted gets
    // the ordinary face colour.
    if (bHighlighted)
        clrBrush = bPressed ? m_clrHighlightDn : m_clrHighlight;
    else
        clrBrush = g.barFaceColor;
}

COLORREF CZUVIVisualManagerVS2010::GetRibbonHyperlinkTextColor(CZUVIRibbonHyperlink* pLink)
{
    // Light blue is kept for enabled links on a ribbon status bar, whose background is dark. The
    // order of the tests matters, as each one protects the pointer used by the next.
    if (!IsRichColor() || pLink == nullptr || pLink->IsDisabled() || pLink->GetParentRibbonBar() == nullptr ||
        !pLink->GetParentRibbonBar()->IsKindOf(RUNTIME_CLASS(CZUVIRibbonStatusBar)))
        return CZUVIVisualManagerVS2008::GetRibbonHyperlinkTextColor(pLink);
    return pLink->IsHighlighted() ? RGB(174, 222, 241) : RGB(135, 206, 235);
}

COLORREF CZUVIVisualManagerVS2010::GetRibbonEditLabelColor(CZUVIBaseRibbonElement* pElement)
{
    return IsRichColor() ? kVS2010White : CZUVIVisualManagerVS2008::GetRibbonEditLabelColor(pElement);
}

COLORREF CZUVIVisualManagerVS2010::GetRibbonCaptionMDITabColor(CZUVIRibbonCaptionMDITab* pCaptionTab)
{
    if (IsRichColor() && pCaptionTab != nullptr && pCaptionTab->IsChecked())
        return m_clrMenuBarGradientEnd;
    return CZUVIVisualManagerVS2008::GetRibbonCaptionMDITabColor(pCaptionTab);
}

COLORREF CZUVIVisualManagerVS2010::GetMDIClientBackgroundColor(CWnd* pMDIClient)
{
    // The solid colour equals band 0 of the frame gradient, its lowest band.
    return IsRichColor() ? kVS2010FrameBottom : CZUVIVisualManagerVS2008::GetMDIClientBackgroundColor(pMDIClient);
}

BOOL CZUVIVisualManagerVS2010::IsControlSeparatorDrawnByTheme()
{
    return IsRichColor();
}

COLORREF CZUVIVisualManagerVS2010::GetTabCtrlBackgroundColor(CZUVITabCtrl* pTabCtrl)
{
    return IsRichColor() ? ZUVIGlobalData.barLightColor : CZUVIVisualManagerVS2008::GetTabCtrlBackgroundColor(pTabCtrl);
}

CRect CZUVIVisualManagerVS2010::GetMenuItemPadding(CRect& padding)
{
    // The incoming value is ignored and replaced, at any colour depth: left 4, top 2, right 0,
    // bottom 3. The result goes back both through the reference and as the return value.
    padding = CRect(4, 2, 0, 3);
    return padding;
}
