// The grid's colour theme with the brushes and pens made from it, following the visual manager,
// the scroll bars' colours, and the fonts derived from the host font.

#include "uilib/grid/control/ZUVIGridCtrl.h"

#include "uilib/controls/basic/ZUVIScrollBar.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

namespace grid_ctrl_colors
{
// Turns the grid's colour theme into brushes, pens and scroll bar styles, and the host font into
// bold, underlined and zoomed fonts. A theme enters through SetColorTheme, which stores the
// record, rebuilds the GDI objects and then informs the scroll bars and items.
// SetVisualManagerColorTheme fills such a record from the current visual manager and ends in the
// same call, and a theme change repeats that. UpdateFonts makes the unzoomed fonts and
// UpdateGridFonts the zoomed ones; it reads the underline font of the first, so it runs second.
constexpr int kBoldWeight = FW_BOLD;
constexpr int kFilterIconSize = 12;
// The grey the filter icons are drawn in, replaced by the text colour of the moment.
constexpr COLORREF kFilterIconInk = RGB(92, 92, 92);
// Below this colour depth the 16-colour strip stands in for the PNG one.
constexpr int kRichImageBits = 16;

// A copy of a font's description; FALSE when the handle is not a font.
BOOL ReadLogFont(HGDIOBJ hFont, LOGFONT& lf)
{
    // GetObject returns the number of bytes stored: 0 for a dead handle and a smaller record for a
    // pen or brush, so neither passes as a font.
    return hFont != nullptr && ::GetObjectW(hFont, sizeof lf, &lf) == int(sizeof lf);
}

void MakeFont(CFont& font, LOGFONT lf, LONG nWeight, BOOL bUnderline)
{
    // A weight of 0 keeps the font's own, and bUnderline FALSE leaves an existing underline alone.
    // The record comes by value, so callers can reuse theirs for the next font.
    if (nWeight != 0)
        lf.lfWeight = nWeight;
    if (bUnderline)
        lf.lfUnderline = TRUE;
    font.CreateFontIndirect(&lf);
}

void DeleteFonts(std::initializer_list<CFont*> fonts)
{
    for (CFont* pFont : fonts)
        pFont->DeleteObject();
}

// A line pen in the theme's colour, else the library's line colour for the display.
COLORREF LineColor(COLORREF clrTheme)
{
    if (clrTheme != kNoColor)
        return clrTheme;
    return ZUVIGlobalData.IsHighContrastMode() ? ZUVIGlobalData.barShadowColor : ZUVIGlobalData.buttonFaceColor;
}

void RedrawBar(CZUVIScrollBar* pBar)
{
    if (pBar != nullptr && pBar->GetSafeHwnd() != nullptr)
        pBar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}
}  // namespace grid_ctrl_colors

// --- colour theme --------------------------------------------------------------------------------

void CZUVIGridCtrl::CleanUpColors()
{
    for (CGdiObject* pObject :
         std::initializer_list<CGdiObject*>{&m_brBackground, &m_brGroupBackground, &m_brSelBackground, &m_penHLine,
                                            &m_penVLine, &m_penTreeLine, &m_penDrag})
        pObject->DeleteObject();
}

void CZUVIGridCtrl::InitColors()
{
    // The Create calls below need objects without a handle, so the old ones go first.
    CleanUpColors();
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    // The theme reads the record's background through the grid's view of it and fills sorted
    // columns with what it answers here.
    SetCustomAlternateColor(m_ColorData.m_clrBackground);
    m_clrSortedColumn = pTheme->GetGridSortedColumnColor(this);
    SetAlternateRowColor(m_clrSortedColumn);

    // A brush is made only for a set colour; otherwise it stays without a handle after the
    // clean-up. The pens are made in every case, as each has a fallback colour.
    if (m_ColorData.m_clrBackground != kNoColor)
        m_brBackground.CreateSolidBrush(m_ColorData.m_clrBackground);
    if (m_ColorData.m_GroupColors.m_clrBackground != kNoColor)
        m_brGroupBackground.CreateSolidBrush(m_ColorData.m_GroupColors.m_clrBackground);
    if (m_ColorData.m_SelColors.m_clrBackground != kNoColor)
        m_brSelBackground.CreateSolidBrush(m_ColorData.m_SelColors.m_clrBackground);

    m_penHLine.CreatePen(PS_SOLID, 1, grid_ctrl_colors::LineColor(m_ColorData.m_clrHorzLine));
    m_penVLine.CreatePen(PS_SOLID, 1, grid_ctrl_colors::LineColor(m_ColorData.m_clrVertLine));
    m_penTreeLine.CreatePen(PS_SOLID, 1,
                            m_ColorData.m_clrTreeLine != kNoColor ? m_ColorData.m_clrTreeLine
                                                                  : pTheme->GetGridHorzLineColor(this));
    m_penDrag.CreatePen(PS_SOLID, 1, ZUVIGlobalData.buttonTextColor);
}

void CZUVIGridCtrl::SetColorTheme(const CZUVIGridColors& theme, BOOL bRedraw, BOOL)
{
    // Stored first, because the steps below read m_ColorData and not the parameter.
    m_ColorData = theme;
    InitColors();
    // Replaces the flag that came with the theme: the visual manager decides it, and without its
    // style it is FALSE.
    m_ColorData.m_bScrollBarsThemed =
        m_bVisualManagerStyle ? CZUVIVisualManager::GetCurrentManager()->IsGridScrollBarThemed() : FALSE;
    ApplyScrollBarColors();
    OnColorThemeChanged();
    if (bRedraw && GetSafeHwnd() != nullptr)
        RedrawWindow();
}

void CZUVIGridCtrl::ApplyScrollBarColors()
{
    // The background colour alone decides whether the flat colours apply.
    const BOOL bFlat = m_ColorData.m_ScrollBarColors.clrBackground != kNoColor;
    for (CZUVIScrollBar* pBar : {m_pVertScrollBar.get(), m_pHorzScrollBar.get()})
    {
        if (pBar == nullptr)
            continue;
        if (bFlat)
        {
            pBar->m_nVisualStyle = CZUVIScrollBar::StyleFlat;
            pBar->m_flatColors = m_ColorData.m_ScrollBarColors;
            pBar->UpdateFlatColors();
        }
        else
        {
            // Goes back to the style SetScrollBarsVisualStyle stored, which undoes the flat look
            // of an earlier theme.
            pBar->m_nVisualStyle = m_nScrollBarStyle;
        }
        grid_ctrl_colors::RedrawBar(pBar);
    }
}

void CZUVIGridCtrl::SetVisualManagerColorTheme(BOOL bFollow, BOOL bRedraw, BOOL bRefreshOnThemeChange,
                                               BOOL bRestyleScrollBars)
{
    // When the grid does not follow the visual manager this record goes on with its defaults, so
    // its unset colours take their fallbacks.
    CZUVIGridColors theme;
    if (bFollow)
    {
        CZUVIVisualManager::GetCurrentManager()->OnSetGridColorTheme(this, theme);
        m_bRefreshOnThemeChange = bRefreshOnThemeChange;
    }
    // Comes before SetColorTheme, where ApplyScrollBarColors may fall back to the style stored
    // here.
    if (bRestyleScrollBars)
        SetScrollBarsVisualStyle(bFollow);
    // Set before the icons and the theme are handled: LoadFilterIcons picks its text colour by it
    // and SetColorTheme its scroll bar flag.
    m_bVisualManagerStyle = bFollow;
    if (m_pFilterIcons != nullptr)
        LoadFilterIcons();
    SetColorTheme(theme, bRedraw, FALSE);
}

BOOL CZUVIGridCtrl::LoadFilterIcons()
{
    if (m_pFilterIcons == nullptr)
        m_pFilterIcons = std::make_unique<CZUVIToolBarImages>();
    // The pictures are loaded anew on each call, since MapColor replaces their ink and a second
    // mapping needs the original grey. If loading fails, the old pictures are gone too.
    m_pFilterIcons->Clear();
    m_pFilterIcons->SetImageSize(CSize(grid_ctrl_colors::kFilterIconSize, grid_ctrl_colors::kFilterIconSize));
    CZUVILocalResource localResource;
    if (ZUVIGlobalData.bitsPerPixel >= grid_ctrl_colors::kRichImageBits)
    {
        if (!m_pFilterIcons->Load(IDB_ZUVI_GRID_FILTER_ICONS))
            return FALSE;
        m_pFilterIcons->MapColor(grid_ctrl_colors::kFilterIconInk,
                                 m_bVisualManagerStyle ? ZUVIGlobalData.barTextColor : ZUVIGlobalData.buttonTextColor);
        ZUVIGlobalUtils.ScaleToolBarImagesForDpi(*m_pFilterIcons);
    }
    else if (!m_pFilterIcons->Load(IDB_ZUVI_GRID_FILTER_ICONS_LOWCOLOR))
    {
        return FALSE;
    }
    // The redraw is limited to the header.
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(m_rectHeader);
    return TRUE;
}

void CZUVIGridCtrl::SetScrollBarsVisualStyle(BOOL bThemed)
{
    // Remembered as well as applied, so that ApplyScrollBarColors can return to it.
    m_nScrollBarStyle = bThemed ? CZUVIScrollBar::StyleThemed : CZUVIScrollBar::StyleNative;
    for (CZUVIScrollBar* pBar : {m_pVertScrollBar.get(), m_pHorzScrollBar.get()})
    {
        if (pBar == nullptr)
            continue;
        pBar->m_nVisualStyle = m_nScrollBarStyle;
        grid_ctrl_colors::RedrawBar(pBar);
    }
    if (GetSafeHwnd() != nullptr)
        RedrawWindow();
}

void CZUVIGridCtrl::OnColorThemeChanged()
{
    for (CZUVIGridRow* pRow : m_lstRows)
    {
        for (int nColumn = 0; nColumn < pRow->GetItemCount(); ++nColumn)
        {
            // A row may have no item in a column.
            if (CZUVIGridItem* pItem = pRow->GetItem(nColumn))
                pItem->OnColorThemeChanged();
        }
    }
}

BOOL CZUVIGridCtrl::OnAlternateRow(CZUVIGridRow* pRow)
{
    // Rows with the ids 0, 2 and 4 are alternate, 1 and 3 are not; a null row is not either.
    return pRow != nullptr && pRow->GetRowId() % 2 == 0;
}

// --- theme and system changes --------------------------------------------------------------------

LRESULT CZUVIGridCtrl::OnChangeVisualManager(WPARAM, LPARAM)
{
    if (m_bVisualManagerStyle && m_bRefreshOnThemeChange)
    {
        InitColors();
        SetVisualManagerColorTheme(TRUE, TRUE, TRUE, TRUE);
    }
    else if (m_pFilterIcons != nullptr)
    {
        // The grid keeps its colours here, but icons already loaded are mapped again to the
        // current text colour.
        LoadFilterIcons();
    }
    return 0;
}

void CZUVIGridCtrl::OnSysColorChange()
{
    CZUVIWnd::OnSysColorChange();
    if (m_bVisualManagerStyle)
    {
        // The refresh is left to the posted message, so it happens after this handler has
        // returned.
        PostMessage(RUVO_CHANGEVISUALMANAGER);
        return;
    }
    InitColors();
    RedrawWindow();
}

LRESULT CZUVIGridCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    // Only the flag changes; the colours and pens stay until the next theme call.
    m_bVisualManagerStyle = wParam != 0;
    return 0;
}

// --- fonts ---------------------------------------------------------------------------------------

CFont* CZUVIGridCtrl::GetDefaultFont() const
{
    return &ZUVIGlobalData.regularFont;
}

void CZUVIGridCtrl::CleanUpFonts()
{
    grid_ctrl_colors::DeleteFonts({&m_fontBold, &m_fontUnderline, &m_fontBoldUnderline, &m_fontScaled,
                                   &m_fontScaledBold, &m_fontScaledUnderline, &m_fontScaledBoldUnderline});
}

void CZUVIGridCtrl::UpdateFonts()
{
    // This deletes the zoomed fonts too. Unless UpdateGridFonts follows, a zoomed grid falls back
    // to the unzoomed ones.
    CleanUpFonts();
    LOGFONT lf{};
    // The host font comes first; the default font steps in when there is none or its handle can no
    // longer be read.
    if (grid_ctrl_colors::ReadLogFont(m_hFont, lf) ||
        grid_ctrl_colors::ReadLogFont(GetDefaultFont()->GetSafeHandle(), lf))
        grid_ctrl_colors::MakeFont(m_fontBold, lf, grid_ctrl_colors::kBoldWeight, FALSE);

    LOGFONT lfUnderline{};
    if (grid_ctrl_colors::ReadLogFont(m_hFont, lfUnderline) ||
        grid_ctrl_colors::ReadLogFont(ZUVIGlobalData.underlineFont.GetSafeHandle(), lfUnderline))
    {
        grid_ctrl_colors::MakeFont(m_fontUnderline, lfUnderline, 0, TRUE);
        grid_ctrl_colors::MakeFont(m_fontBoldUnderline, lfUnderline, grid_ctrl_colors::kBoldWeight, TRUE);
    }
}

void CZUVIGridCtrl::UpdateGridFonts()
{
    grid_ctrl_colors::DeleteFonts(
        {&m_fontScaled, &m_fontScaledBold, &m_fontScaledUnderline, &m_fontScaledBoldUnderline});
    const double dScale = GetZoomScale();
    // At a scale of exactly 1 the zoomed fonts stay empty, which is how the getters below know to
    // return the plain ones.
    if (dScale == 1.0)
        return;

    LOGFONT lf{};
    if (grid_ctrl_colors::ReadLogFont(m_hFont, lf) ||
        grid_ctrl_colors::ReadLogFont(GetDefaultFont()->GetSafeHandle(), lf))
    {
        // The height keeps its sign, which tells character height from cell height, and is cut
        // towards zero: -13 at a scale of 1.5 gives -19.5 and so -19.
        lf.lfHeight = LONG(lf.lfHeight * dScale);
        grid_ctrl_colors::MakeFont(m_fontScaled, lf, 0, FALSE);
        grid_ctrl_colors::MakeFont(m_fontScaledBold, lf, grid_ctrl_colors::kBoldWeight, FALSE);
    }
    LOGFONT lfUnderline{};
    // Starts from the font UpdateFonts made, not from the host font. If that has no handle, no
    // zoomed underline fonts are made and the getters return the unzoomed ones.
    if (grid_ctrl_colors::ReadLogFont(m_fontUnderline.GetSafeHandle(), lfUnderline))
    {
        lfUnderline.lfHeight = LONG(lfUnderline.lfHeight * dScale);
        grid_ctrl_colors::MakeFont(m_fontScaledUnderline, lfUnderline, 0, TRUE);
        grid_ctrl_colors::MakeFont(m_fontScaledBoldUnderline, lfUnderline, grid_ctrl_colors::kBoldWeight, TRUE);
    }
}

// Prefers the zoomed font, then the host's, then the default. Returns the font selected before,
// which the caller needs to restore the device context.
CFont* CZUVIGridCtrl::SetDCFont(CDC* pDC)
{
    if (m_fontScaled.GetSafeHandle() != nullptr)
        return pDC->SelectObject(&m_fontScaled);
    if (m_hFont != nullptr)
        return pDC->SelectObject(CFont::FromHandle(m_hFont));
    return pDC->SelectObject(GetDefaultFont());
}

CFont* CZUVIGridCtrl::SelectBoldFont(CDC* pDC)
{
    return pDC->SelectObject(GetBoldFont(TRUE));
}

CFont* CZUVIGridCtrl::GetBoldFont(BOOL bAllowZoomed)
{
    // The pointer is to a member whose handle is replaced when the fonts are rebuilt, so ask again
    // after a change of font or zoom.
    return bAllowZoomed && m_fontScaledBold.GetSafeHandle() != nullptr ? &m_fontScaledBold : &m_fontBold;
}

CFont* CZUVIGridCtrl::GetUnderlineFont(BOOL bAllowZoomed)
{
    return bAllowZoomed && m_fontScaledUnderline.GetSafeHandle() != nullptr ? &m_fontScaledUnderline : &m_fontUnderline;
}

CFont* CZUVIGridCtrl::GetBoldUnderlineFont(BOOL bAllowZoomed)
{
    return bAllowZoomed && m_fontScaledBoldUnderline.GetSafeHandle() != nullptr ? &m_fontScaledBoldUnderline
                                                                                : &m_fontBoldUnderline;
}

// Chooses in the same order as SetDCFont, so that text measured with this handle agrees with the
// text drawn; change both together.
HFONT CZUVIGridCtrl::GetGridFont() const
{
    if (m_fontScaled.GetSafeHandle() != nullptr)
        return HFONT(m_fontScaled.GetSafeHandle());
    if (m_hFont != nullptr)
        return m_hFont;
    return HFONT(GetDefaultFont()->GetSafeHandle());
}

LRESULT CZUVIGridCtrl::OnGetFont(WPARAM, LPARAM)
{
    // The answer can be the zoomed font, not the handle that was set.
    return LRESULT(GetGridFont());
}

LRESULT CZUVIGridCtrl::OnSetFont(WPARAM wParam, LPARAM)
{
    // The handle is kept, not copied, so the host must keep the font alive while the grid uses it.
    // A null handle brings back the default font.
    m_hFont = HFONT(wParam);
    UpdateFonts();
    UpdateGridFonts();
    // The row height and layout come last because they depend on the new fonts.
    AdjustRowHeight();
    AdjustLayout();
    return 0;
}
