// How the Office 2007 theme paints tab windows from its TAB_3D and TAB_FLAT skins (bottom tabs use
// the flipped copies), their frame and text colours, page indicator marks, tab buttons, and the
// tabs of the themed tab control.

#include "uilib/themes/office2007/ZUVIVisualManager2007.h"

#include "platform/mfc/MfcDialog.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/frames/tabs/ZUVIBaseTabWnd.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"

namespace
{
// Rows of the 3-D skin as Draw3DTab picks them: 0 quiet, 1 hot, 3 active, 4 active and hot. The
// hot state adds one to either base, so a hot active tab is 3 + 1 = 4.
constexpr int kTab3DRowActive = 3;
// The flat skin holds the strip behind the tabs in row 0 and the tabs themselves in rows 1 and 2.
// Hot and active tabs share the marked row and differ only in pens and text colour.
constexpr int kTabFlatRowArea = 0;
constexpr int kTabFlatRowNormal = 1;
constexpr int kTabFlatRowMarked = 2;

// A tab window on a dialog page that is not themed itself keeps the plain look.
BOOL Office2007PlainDialogTabs(const CZUVIBaseTabWnd& tabs)
{
    return tabs.IsDialogControl() && !tabs.IsVisualManagerStyle();
}

// Looks the skins do not cover: the one-note, Visual Studio and rounded tab styles, and tabs in
// colours of their own, which a skin would hide.
BOOL Office2007TabsOwnLook(const CZUVIBaseTabWnd& tabs)
{
    return tabs.IsStyle4() || tabs.IsStyle5() || tabs.IsStyle6or7() || tabs.HasColoredTabs();
}

// Index of the renderer pair: top tabs draw the skin as it is, bottom tabs its flipped copy.
int Office2007TabSide(const CZUVIBaseTabWnd& tabs)
{
    // Any location other than top counts as bottom, and the result indexes both m_rndTab3D and
    // m_rndTabFlat.
    return tabs.GetLocation() == CZUVIBaseTabWnd::LOCATION_TOP ? 0 : 1;
}

BOOL Office2007TabHot(const CZUVIBaseTabWnd& tabs, int nTab)
{
    return nTab == tabs.GetHighlightedTab();
}

// Keeps the value already in target when the skin leaves a colour unset, so target must hold a
// usable colour beforehand.
void Office2007ReplaceIfSet(COLORREF& target, COLORREF value, COLORREF notSet)
{
    if (value != notSet)
        target = value;
}

// The content of a 3-D tab lies between the skin's sides; a plain label is centred there, as the tab
// window gives each tab room for its label plus padding on both sides. The rectangle starts the label
// gap before the label, where the base content drawing sets it.
CRect Office2007Tab3DContentRect(CDC* pDC, CRect rect, const CRect& sides, const CZUVIBaseTabWnd& tabs, int nTab)
{
    // Sides of 5 and 5 on a tab 100 wide leave 90 for the content.
    rect.DeflateRect(sides.left, 0, sides.right, 0);
    // Tabs with an image or close buttons keep the whole width between the sides, because the
    // centring below measures the label alone.
    if (tabs.HasTabImage(nTab) || tabs.HasTabCloseButtons())
        return rect;
    CString label;
    tabs.GetTabLabel(nTab, label);
    // The label has to be measured in the case it is shown in, as capitals are usually wider.
    if (tabs.IsLabelsUpperCase())
        label.MakeUpper();
    // GetTextExtent measures with the font selected in pDC, so the tab font must already be
    // selected there. With 90 available and a label of 61, spare is 29, split into 14 on the left
    // and 15 on the right, which leaves exactly 61.
    const int spare = rect.Width() - pDC->GetTextExtent(label).cx;
    if (spare > 0)
        rect.DeflateRect(spare / 2, 0, spare - spare / 2, 0);
    // This also happens when the label is too wide to centre, so the result can begin left of the
    // skin's inner edge by the gap.
    rect.left -= CZUVIVisualManager::GetTabLabelGap();
    return rect;
}

void Office2007DrawLine(CDC* pDC, CPen& pen, int x1, int y1, int x2, int y2)
{
    // A pen that was never created draws nothing, which lets a skin go without either edge line.
    if (pen.GetSafeHandle() == nullptr)
        return;
    CZUVIPenSelector selected(*pDC, &pen);
    pDC->MoveTo(x1, y1);
    // LineTo leaves out its end point, so the pixel at (x2, y2) stays unpainted.
    pDC->LineTo(x2, y2);
}
}  // namespace

BOOL CZUVIVisualManager2007::TabsSkinned(CZUVIBaseTabWnd* pTabWnd) const
{
    // A TRUE result also guarantees a non-null window. Callers rely on that and dereference the
    // pointer right after this test, so the null check has to stay ahead of the style tests.
    return IsStyleInForce() && pTabWnd != nullptr && !Office2007TabsOwnLook(*pTabWnd) && !pTabWnd->HasSpecialTabShape();
}

void CZUVIVisualManager2007::OnEraseTabsArea(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd)
{
    // Tabs on a dialog get the base background here even when their tabs are drawn with the skin.
    if (!TabsSkinned(pTabWnd) || pTabWnd->IsDialogControl())
    {
        CZUVIVisualManager2003::OnEraseTabsArea(pDC, rect, pTabWnd);
        return;
    }
    const int side = Office2007TabSide(*pTabWnd);
    if (pTabWnd->IsStyleFlat())
    {
        m_rndTabFlat[side].Draw(pDC, rect, kTabFlatRowArea);
        return;
    }
    CZUVIDrawManager dm(*pDC);
    // Bottom tabs run the same two colours in reverse, mirroring the strip of top tabs.
    if (side == 0)
        dm.FillGradient(rect, m_clrBarGradientLight, m_clrBarGradientDark, TRUE);
    else
        dm.FillGradient(rect, m_clrBarGradientDark, m_clrBarGradientLight, TRUE);
}

void CZUVIVisualManager2007::OnDrawTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd)
{
    if (!TabsSkinned(pTabWnd))
    {
        CZUVIVisualManager2003::OnDrawTab(pDC, tabRect, nTabIndex, bActive, pTabWnd);
        return;
    }
    if (pTabWnd->IsStyleFlat())
        DrawFlatTab(pDC, tabRect, nTabIndex, bActive, *pTabWnd);
    else
        Draw3DTab(pDC, tabRect, nTabIndex, bActive, *pTabWnd);
}

void CZUVIVisualManager2007::Draw3DTab(CDC* pDC, const CRect& rect, int nTab, BOOL bActive, CZUVIBaseTabWnd& tabs)
{
    const BOOL hot = Office2007TabHot(tabs, nTab);
    CZUVIControlRenderer& skin = m_rndTab3D[Office2007TabSide(tabs)];
    skin.Draw(pDC, rect, (bActive ? kTab3DRowActive : 0) + (hot ? 1 : 0));
    // A colour set on the tab itself wins over the skin's, and among the skin's colours active
    // comes before hot.
    COLORREF text = tabs.GetTabTextColor(nTab);
    if (text == kNoColor)
        text = bActive ? m_clrTab3DTextActive : hot ? m_clrTab3DTextHighlighted : m_clrTab3DTextInactive;
    // On a dialog this replaces whatever was chosen above, including the tab's own colour.
    // DYNAMIC_DOWNCAST gives null when the parent is not a CDialog, so GetDialogTextColor can
    // receive null.
    if (tabs.IsDialogControl())
        text = tabs.IsVisualManagerStyle() ? GetDialogTextColor(DYNAMIC_DOWNCAST(CDialog, tabs.GetParent()))
                                           : ZUVIGlobalData.buttonTextColor;
    // The sides come from the same renderer that painted the tab, so a bottom tab is measured by
    // its flipped copy.
    OnDrawTabContent(pDC, Office2007Tab3DContentRect(pDC, rect, skin.GetParams().m_rectSides, tabs, nTab), nTab,
                     bActive, &tabs, text);
}

void CZUVIVisualManager2007::DrawFlatTab(CDC* pDC, CRect rect, int nTab, BOOL bActive, CZUVIBaseTabWnd& tabs)
{
    const BOOL hot = Office2007TabHot(tabs, nTab);
    const int side = Office2007TabSide(tabs);
    // These are taken before rect is shifted for bottom tabs, so the outline and the edge lines
    // below keep to the unshifted position.
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom, h = b - t;
    // The tab's right edge slants at 45 degrees; the skin is clipped to that outline.
    CPoint outline[4];
    // For a tab of (0, 0, 100, 20), h is 20 and the top outline is (0, 21), (0, 0), (81, 0), (101,
    // 21). The bottom one is (0, 22), (0, 0), (101, 0), (80, 22), wide at the top and narrowing
    // downwards.
    if (side == 0)
    {
        outline[0] = CPoint(l, b + 1), outline[1] = CPoint(l, t), outline[2] = CPoint(r - h + 1, t);
        outline[3] = CPoint(r + 1, b + 1);
    }
    else
    {
        outline[0] = CPoint(l, b + 2), outline[1] = CPoint(l, t), outline[2] = CPoint(r + 1, t);
        outline[3] = CPoint(r - h, b + 2);
        // Moves only the skin and the content of a bottom tab down by one pixel.
        rect.OffsetRect(0, 1);
    }
    CRgn region;
    region.CreatePolygonRgn(outline, 4, WINDING);
    {
        // RGN_AND intersects the slanted outline with the clipping already in force, so nothing is
        // painted outside the caller's area. The inner block ends the selector's life before the
        // label is drawn, and before region is destroyed.
        CZUVIClipSelector clip(*pDC, &region, RGN_AND);
        m_rndTabFlat[side].Draw(pDC, rect, bActive || hot ? kTabFlatRowMarked : kTabFlatRowNormal);
        // The pens depend on the active state alone, so a hot inactive tab has the marked skin
        // with the quiet edge lines.
        const int pen = bActive ? 1 : 0;
        if (side == 0)
        {
            // With the same 100 by 20 tab the outer line runs from (80, 0) towards (100, 20), and
            // the inner one from (80, 1) towards (99, 20), just inside it.
            Office2007DrawLine(pDC, m_penTabFlatOuter[pen], r - h, t, r, b);
            Office2007DrawLine(pDC, m_penTabFlatInner[pen], r - h, t + 1, r - 1, b);
        }
        else
        {
            Office2007DrawLine(pDC, m_penTabFlatOuter[pen], r + 1, t, r - h, b + 1);
            Office2007DrawLine(pDC, m_penTabFlatInner[pen], r - 1, t + 1, r - h, b);
        }
    }
    COLORREF text = tabs.GetTabTextColor(nTab);
    if (text == kNoColor)
        text = bActive ? m_clrTabFlatTextActive : hot ? m_clrTabFlatTextHighlighted : m_clrTabFlatTextInactive;
    // The skin's flat text colours may themselves be unset, hence this second fallback to the bar
    // text colour.
    if (text == kNoColor)
        text = ZUVIGlobalData.barTextColor;
    // The content of a top tab gives up half of the slant, 10 pixels for a tab 20 high, while a
    // bottom tab keeps its full width.
    if (side == 0)
        rect.right -= h / 2;
    CZUVITextColorSelector textColor(*pDC);
    textColor.Set(text);
    OnDrawTabContent(pDC, rect, nTab, bActive, &tabs, text);
}

void CZUVIVisualManager2007::OnFillTab(CDC* pDC, CRect fillRect, CBrush* pBrush, int nTabIndex, BOOL bActive,
                                       CZUVIBaseTabWnd* pTabWnd)
{
    // The order matters: TabsSkinned rejects a null window before the dialog test dereferences it.
    if (!TabsSkinned(pTabWnd) || Office2007PlainDialogTabs(*pTabWnd))
    {
        CZUVIVisualManager2003::OnFillTab(pDC, fillRect, pBrush, nTabIndex, bActive, pTabWnd);
        return;
    }
    const BOOL hot = Office2007TabHot(*pTabWnd, nTabIndex);
    int row = (bActive ? kTab3DRowActive : 0) + (hot ? 1 : 0);
    // The older Aqua skin has no row for a quiet tab and starts its active rows one higher.
    if (m_nType < 20)
        row = bActive ? 2 + (hot ? 1 : 0) : hot ? 0 : -1;
    // A row of -1 paints nothing and leaves the existing background visible. The brush passed in
    // is used only by the base class.
    if (row >= 0)
        m_rndTab3D[Office2007TabSide(*pTabWnd)].Draw(pDC, fillRect, UINT(row));
}

void CZUVIVisualManager2007::OnFillTabButton(CDC* pDC, CRect rect, CZUVIButton* pButton)
{
    // A null button, or one whose parent is not a CZUVITabWnd, gives a null window. TabsSkinned
    // then fails and the base class draws, so pButton is dereferenced below only when it is valid.
    auto* pTabWnd = pButton != nullptr ? DYNAMIC_DOWNCAST(CZUVITabWnd, pButton->GetParent()) : nullptr;
    if (!TabsSkinned(pTabWnd) || Office2007PlainDialogTabs(*pTabWnd) || pTabWnd->IsStyleFlat() ||
        !(pButton->IsPushed() || pButton->IsHighlighted()))
    {
        CZUVIVisualManager2003::OnFillTabButton(pDC, rect, pButton);
        return;
    }
    // The button shows the tabs' own background under its hot or pushed skin.
    EraseTabsAreaBehind(pDC, rect, *pButton, *pTabWnd);
    // Pushed wins over highlighted. The background has to be painted before this, or it would
    // cover the skin.
    m_rndToolBarBtn.Draw(pDC, rect, pButton->IsPushed() ? 2 : 1);
}

// A quiet glyph takes the light variant where its tab's text is light, so that it shows on dark tabs.
void CZUVIVisualManager2007::OnDrawTabButtonGlyph(CDC* pDC, CRect rect, int nGlyph, BOOL bHot, BOOL bPressed)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManagerXP::OnDrawTabButtonGlyph(pDC, rect, nGlyph, bHot, bPressed);
        return;
    }
    // The window comes from the member rather than a parameter and may be null, so each use below
    // tests it.
    CZUVIBaseTabWnd* pTabWnd = m_pDrawnTabWnd;
    // an unthemed dialog's tabs keep black glyphs, also in high contrast
    const int variant =
        pTabWnd != nullptr && Office2007PlainDialogTabs(*pTabWnd) ? CZUVIMenuGlyphSet::Black : CZUVIMenuGlyphSet::Plain;
    // The pressed state counts only while the button is hot. Fill, glyph and frame go in this
    // order, since the fill would cover the other two.
    if (bHot)
    {
        OnFillHighlightedArea(pDC, rect, bPressed ? &m_brHighlightDn : &m_brHighlight, nullptr);
        CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect, variant);
        DrawFrame(pDC, rect, m_clrHighlightBorder);
        return;
    }
    if (pTabWnd != nullptr && pTabWnd->HasSpecialTabShape())
    {
        // These tabs get the close glyph whichever glyph was asked for, in a variant chosen
        // against the bar face colour.
        CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::Close, rect,
                                CZUVIMenuGlyphSet::GetVariantForColor(ZUVIGlobalData.barFaceColor, TRUE));
        return;
    }
    const COLORREF text = TabButtonGlyphTextColor(pTabWnd);
    // All three channels must exceed 100: a grey of (120, 120, 120) counts as light, pure blue (0,
    // 0, 255) does not.
    const BOOL light = GetRValue(text) > 100 && GetGValue(text) > 100 && GetBValue(text) > 100;
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect, light ? CZUVIMenuGlyphSet::Silver : variant);
}

// The text colour of the tab whose content is being drawn, which its buttons match.
COLORREF CZUVIVisualManager2007::TabButtonGlyphTextColor(CZUVIBaseTabWnd* pTabWnd)
{
    COLORREF text = kNoColor;
    if (pTabWnd != nullptr)
    {
        const BOOL active = m_nCurrDrawedTab == pTabWnd->GetActiveTab();
        // Flat tabs use the skin's colours directly, while other tabs go through GetTabTextColor,
        // which puts the tab's own colour first.
        if (pTabWnd->IsStyleFlat())
            text = active ? m_clrTabFlatTextActive : m_clrTabFlatTextInactive;
        else
            text = GetTabTextColor(pTabWnd, m_nCurrDrawedTab, active);
    }
    return text != kNoColor ? text : ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManager2007::OnDrawTabButtonBorder(CDC* pDC, CRect& rect, CZUVIButton* pButton, int nState)
{
    if (!IsStyleInForce())
        CZUVIVisualManager2003::OnDrawTabButtonBorder(pDC, rect, pButton, nState);
    if (pButton != nullptr && (pButton->IsPushed() || pButton->IsHighlighted()))
        pDC->Draw3dRect(rect, ZUVIGlobalData.barDarkShadowColor, ZUVIGlobalData.barDarkShadowColor);
}

int CZUVIVisualManager2007::OnDrawTabIndicator(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, int nShape, CRect rect,
                                               int nTabIndex, BOOL bActive, BOOL bHighlighted)
{
    if (!IsStyleInForce() || pTabWnd == nullptr || Office2007PlainDialogTabs(*pTabWnd) ||
        pTabWnd->HasTabImage(nTabIndex))
        return CZUVIVisualManager2003::OnDrawTabIndicator(pDC, pTabWnd, nShape, rect, nTabIndex, bActive, bHighlighted);
    // Highlighted wins over active here, so a hot active tab shows row 1, not row 2.
    const UINT row = bHighlighted ? 1 : bActive ? 2 : 0;
    if (nShape == 0)
        m_rndTabDotEllipse.FillInteriorEx(pDC, rect, 1, 1, row);
    else if (nShape == 1)
        m_rndTabDotRect.Draw(pDC, rect, row);
    // Shapes other than 0 and 1 draw nothing in this branch, yet their number is still returned.
    return nShape;
}

void CZUVIVisualManager2007::GetTabFrameColors(CZUVIBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                               COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                               COLORREF& clrLight, CBrush*& pFaceBrush, CBrush*& pBlackBrush)
{
    // The base class runs first to fill every output, so colours the skin leaves unset keep its
    // values. Both brushes stay as the base class set them.
    CZUVIVisualManager2003::GetTabFrameColors(pTabWnd, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow,
                                              clrLight, pFaceBrush, pBlackBrush);
    if (!IsStyleInForce() || pTabWnd == nullptr || Office2007PlainDialogTabs(*pTabWnd))
        return;
    const BOOL flat = pTabWnd->IsStyleFlat();
    Office2007ReplaceIfSet(clrFace, flat ? m_clrTabFlatFace : m_clrTab3DFace, kColorNotSet);
    Office2007ReplaceIfSet(clrBlack, flat ? m_clrTabFlatBlack : m_clrTab3DBlack, kColorNotSet);
    Office2007ReplaceIfSet(clrDark, flat ? m_clrTabFlatDark : m_clrTab3DDark, kColorNotSet);
    Office2007ReplaceIfSet(clrDarkShadow, flat ? m_clrTabFlatDarkShadow : m_clrTab3DDarkShadow, kColorNotSet);
    Office2007ReplaceIfSet(clrLight, flat ? m_clrTabFlatLight : m_clrTab3DLight, kColorNotSet);
    Office2007ReplaceIfSet(clrHighlight, flat ? m_clrTabFlatHighlight : m_clrTab3DHighlight, kColorNotSet);
}

BOOL CZUVIVisualManager2007::OnFillTabStripWithTabColor(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd)
{
    if (!IsStyleInForce() || pTabWnd == nullptr || pTabWnd->IsDialogControl() || Office2007TabsOwnLook(*pTabWnd))
        return CZUVIVisualManager2003::OnFillTabStripWithTabColor(pDC, rect, pTabWnd);
    // Returns FALSE without painting for tabs that are not flat; flat tabs are painted below and
    // return TRUE.
    if (!pTabWnd->IsStyleFlat())
        return FALSE;
    pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
    if (pTabWnd->GetLocation() == CZUVIBaseTabWnd::LOCATION_TOP && m_clrTabFlatBlack != kColorNotSet)
    {
        // With rect.top at 0 and tabs 20 high, the line lies at y = 21.
        const int y = rect.top + pTabWnd->GetTabsHeight() + 1;
        CZUVIDrawManager(*pDC).DrawLine(rect.left, y, rect.right, y, m_clrTabFlatBlack);
    }
    return TRUE;
}

COLORREF CZUVIVisualManager2007::GetTabTextColor(CZUVIBaseTabWnd* pTabWnd, int nTabIndex, BOOL bActive)
{
    // kNoColor means that no colour is supplied here; TabButtonGlyphTextColor, for one, then falls
    // back to the bar text colour.
    if (!IsStyleInForce() || pTabWnd == nullptr || Office2007PlainDialogTabs(*pTabWnd) || pTabWnd->HasSpecialTabShape())
        return kNoColor;
    // Asked before the style and image test, so a tab's own colour applies even to tabs that would
    // otherwise get none.
    const COLORREF own = pTabWnd->GetTabTextColor(nTabIndex);
    if (own != kNoColor)
        return own;
    if (pTabWnd->IsStyle4() || pTabWnd->HasTabImage(nTabIndex))
        return kNoColor;
    return bActive ? m_clrTabTextActive : m_clrTabTextInactive;
}

int CZUVIVisualManager2007::GetTabExtraWidth(CZUVIBaseTabWnd* pTabWnd)
{
    if (!IsStyleInForce() || pTabWnd == nullptr || Office2007TabsOwnLook(*pTabWnd))
        return 0;
    // Makes room for the slanted edge: a height of 22 gives 22 / 2 - 2 = 9 extra pixels. A skin
    // without images adds nothing.
    if (pTabWnd->IsStyleFlat())
        return m_rndTabFlat[0].GetImageCount() > 0 ? pTabWnd->GetTabsHeight() / 2 - 2 : 0;
    // Half the skin's right side, rounded down, so 9 gives 4. The top renderer is measured for
    // bottom tabs too, which gives both locations the same width.
    return m_rndTab3D[0].GetImageCount() > 0 ? m_rndTab3D[0].GetParams().m_rectSides.right / 2 : 0;
}

COLORREF CZUVIVisualManager2007::GetTabCtrlBackgroundColor(CZUVITabCtrl* pTabCtrl)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::GetTabCtrlBackgroundColor(pTabCtrl);
    switch (m_nStyleScheme)
    {
    case VS2007_LunaBlue:
        return ZUVIGlobalData.barLightColor;
    case VS2007_Aqua:
        return m_clrComboBtnStart;
    default:
        return ZUVIGlobalData.barHighlightColor;
    }
}

void CZUVIVisualManager2007::OnDrawTabCtrlTab(CDC* pDC, CZUVITabCtrl* pTabCtrl, CRect rect, int nTabIndex,
                                              BOOL bSelected, BOOL bHot, BOOL bPressed, BOOL bSeparator)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManagerXP::OnDrawTabCtrlTab(pDC, pTabCtrl, rect, nTabIndex, bSelected, bHot, bPressed, bSeparator);
        return;
    }
    // A separator call draws only a strip two pixels wide at the right edge, one pixel short at
    // top and bottom: (0, 0, 80, 24) gives (78, 1, 80, 23). The tab itself needs a call with
    // bSeparator off, where selected wins over pressed and pressed over hot.
    if (bSeparator)
        OnDrawSeparatorLines(pDC, CRect(rect.right - 2, rect.top + 1, rect.right, rect.bottom - 1),
                             &m_penBottomLineLight, &m_penSeparatorLight, FALSE);
    else
        m_rndRibbonBtnPush.Draw(pDC, rect, bSelected ? 3 : bPressed ? 2 : bHot ? 1 : 0);
}
