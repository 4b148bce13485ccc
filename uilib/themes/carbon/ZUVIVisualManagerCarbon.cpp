// The Carbon theme's class: the two link tables, the load over the black Office 2007 scheme with
// the borrowed style statics put back on every way out, the reset, and the recolouring of linked
// colours and images by hue and saturation.

#include "uilib/themes/carbon/ZUVIVisualManagerCarbon.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIResourceModuleScope.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/core/xml/ZUVITagManager.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"

#include <algorithm>
#include <cmath>

// Lays the Carbon style over the black Office 2007 scheme by keeping the document's colours and
// images as sources and writing recoloured copies into the fields that the inherited theme uses.
// The constructor fills two tables of source and target pointers. OnUpdateSystemColors resets the
// sources, loads the black scheme and then the document, and finally applies the tables, after
// which the GDI objects and the edit and combo colours are derived from the targets. A change of
// hue or saturation repeats just that last stage, which works because it starts from the unshifted
// sources again. m_bLoading blocks nested updates, and m_bStyleLoaded reports whether the document
// was accepted.
IMPLEMENT_DYNCREATE(CZUVIVisualManagerCarbon, CZUVIVisualManager2007)

namespace
{
constexpr LPCTSTR kCarbonResourceType = L"STYLE_XML";
// A document whose VERSION block carries another NUMBER is refused, and m_bStyleLoaded then stays
// FALSE.
constexpr int kCarbonStyleVersion = 2007;

BOOL IsCarbonSentinel(COLORREF color)
{
    // Two values mean that a colour was not given, because ResetStyleResources uses kNoColor for
    // most sources and kColorNotSet for the menu gutter and tab colours.
    return color == kNoColor || color == CZUVIVisualManager2007::kColorNotSet;
}

// The pixel memory of a DIB section, or nothing.
BOOL GetCarbonDibSection(HBITMAP hBitmap, DIBSECTION& section)
{
    // GetObjectW fills a whole DIBSECTION only for a DIB section. For a device-dependent bitmap it
    // returns the smaller size of a BITMAP, so the size comparison rejects it.
    return hBitmap != nullptr && ::GetObjectW(hBitmap, sizeof(section), &section) == sizeof(DIBSECTION) &&
           section.dsBm.bmBits != nullptr;
}

// Colour bytes never above the alpha of a premultiplied pixel.
void ClampPremultipliedPixel(BYTE* pPixel)
{
    // Alpha blending of premultiplied pixels expects each colour byte to be at most the alpha in
    // byte 3; a larger one can overflow in the blend and show as a wrong colour.
    for (int i = 0; i < 3; ++i)
        pPixel[i] = std::min(pPixel[i], pPixel[3]);
}
}  // namespace

CZUVIVisualManagerCarbon::CZUVIVisualManagerCarbon(BOOL bTemporary) : CZUVIVisualManager2007(bTemporary)
{
    // The tables hold addresses of this object's members, so they stay valid as long as the object
    // does. They must exist before the first load, because ResetStyleResources finds the colour
    // sources through them.
    AddImageLinks();
    AddColorLinks();
}

CZUVIVisualManagerCarbon::~CZUVIVisualManagerCarbon() = default;

CString CZUVIVisualManagerCarbon::GetStyleResourceName()
{
    return CString(L"CARBON_") + L"IDX_RUZ_STYLE";
}

BOOL CZUVIVisualManagerCarbon::SelectStyleModule()
{
    const CString strResource = GetStyleResourceName();
    const HINSTANCE hinst = AfxFindResourceHandle(strResource, kCarbonResourceType);
    // AfxFindResourceHandle falls back to the application's resource module when no module has the
    // resource, so a handle that isn't null proves nothing until FindResourceW confirms it.
    if (hinst == nullptr || ::FindResourceW(hinst, strResource, kCarbonResourceType) == nullptr)
        return FALSE;
    // This changes a static of the Office 2007 theme, so the call belongs inside the scope in
    // OnUpdateSystemColors that puts the module handle back.
    CZUVIVisualManager2007::SetStyleModule(hinst);
    return TRUE;
}

// --- links ----------------------------------------------------------------------------------------

void CZUVIVisualManagerCarbon::AddImageLinks()
{
    const auto link = [this](CZUVIControlRenderer& source, CZUVIControlRenderer& target) {
        m_arLinkImages.push_back({&source.GetImages(), &target.GetImages()});
    };
    link(m_ctrlMainBorderCaptionSrc, m_rndMainBorderCaption);
    link(m_ctrlMainBorderLSrc, m_ctrlMainBorderL);
    link(m_ctrlMainBorderRSrc, m_ctrlMainBorderR);
    link(m_ctrlMainBorderTBSrc, m_ctrlMainBorderTB);
    link(m_ctrlMainBorderSrc, m_rndMainBorder);
    link(m_ctrlMDIChildBorderSrc, m_rndMDIChildBorder);
    link(m_ctrlMiniBorderCaptionSrc, m_ctrlMiniBorderCaption);
    link(m_ctrlMiniBorderTBSrc, m_ctrlMiniBorderTB);
    link(m_ctrlMiniBorderSrc, m_ctrlMiniBorder);
    link(m_ctrlDialogBorderSrc, m_rndDialogBorder);
    for (int i = 0; i < 2; ++i)
    {
        link(m_ctrlSysBtnBackSrc[i], m_rndSysBtnBack[i]);
        link(m_ctrlSysBtnBackCloseSrc[i], m_ctrlSysBtnBackClose[i]);
    }
    link(m_ctrlStatusBackSrc, m_rndStatusBarBack);
    link(m_ctrlStatusBackExtSrc, m_rndStatusBarBackExt);
    link(m_ctrlMenuBarBtnSrc, m_rndMenuBarBtn);
    link(m_ctrlPopupBorderSrc, m_rndPopupBorder);
    // These pictures are image lists of their own and not part of a renderer, so their addresses
    // go into the table directly.
    m_arLinkImages.push_back({&m_ToolBarGripperSrc, &m_imgToolBarGripper});
    m_arLinkImages.push_back({&m_ToolBarTearSrc, &m_imgToolBarTear});
    m_arLinkImages.push_back({&m_StatusPaneBorderSrc, &m_imgStatusBarPaneBorder});
    m_arLinkImages.push_back({&m_StatusSizeBoxSrc, &m_imgStatusBarSizeBox});
    link(m_ctrlToolBarBtnSrc, m_rndToolBarBtn);
    link(m_ctrlMenuItemBackSrc, m_rndMenuItemBack);
    m_arLinkImages.push_back({&m_MenuItemMarkerCSrc, &m_imgMenuItemMarkerC});
    m_arLinkImages.push_back({&m_MenuItemMarkerRSrc, &m_imgMenuItemMarkerR});
    link(m_ctrlRibbonBtnPushSrc, m_rndRibbonBtnPush);
}

void CZUVIVisualManagerCarbon::AddColorLinks()
{
    CZUVIGlobalData& global = ZUVIGlobalData;
    // The assignment replaces the whole table, so the tab colours have to be appended after it.
    // The targets in ZUVIGlobalData are shared with the rest of the library, so applying the links
    // also recolours controls that read them directly.
    m_arLinkColors = {
        {&m_clrSrcBarFace, &global.barFaceColor},
        {&m_clrSrcActiveCaption, &global.activeCaptionColor},
        {&m_clrSrcInactiveCaption, &global.inactiveCaptionColor},
        {&m_clrSrcBarShadow, &global.barShadowColor},
        {&m_clrSrcBarDkShadow, &global.barDarkShadowColor},
        {&m_clrSrcBarLight, &global.barLightColor},
        {&m_clrSrcFloatToolBarBorder, &m_clrFloatToolBarBorder},
        {&m_clrSrcHighlightGradientDark, &m_clrHighlightGradientDark},
        {&m_clrSrcHighlightGradientLight, &m_clrHighlightGradientLight},
        {&m_clrSrcHighlightDnGradientDark, &m_clrHighlightDnGradientDark},
        {&m_clrSrcHighlightDnGradientLight, &m_clrHighlightDnGradientLight},
        {&m_clrSrcHighlightCheckedGradientDark, &m_clrHighlightCheckedGradientDark},
        {&m_clrSrcHighlightCheckedGradientLight, &m_clrHighlightCheckedGradientLight},
        {&m_clrSrcPressedButtonBorder, &m_clrPressedButtonBorder},
        {&m_clrSrcDlgBackColor, &m_clrDlgBackground},
        {&m_clrSrcDlgButtonsAreaColor, &m_clrDlgButtonsArea},
        {&m_ToolTipParamsSrc.m_clrFill, &m_tooltipStyle.m_clrFill},
        {&m_ToolTipParamsSrc.m_clrFillGradient, &m_tooltipStyle.m_clrFillGradient},
        {&m_ToolTipParamsSrc.m_clrBorder, &m_tooltipStyle.m_clrBorder},
        {&m_clrSrcMainClientArea, &m_clrMainClientArea},
        {&m_clrSrcMenuLight, &m_clrMenuBkgnd},
        {&m_clrSrcMenuBorder, &m_clrMenuBorder},
        {&m_clrSrcMenuRarely, &m_clrMenuImageMargin},
        {&m_clrSrcMenuItemBorder, &m_clrHighlightBorder},
        {&m_clrSrcMenuGutterLight, &m_clrMenuGutterLight},
        {&m_clrSrcMenuGutterDark, &m_clrMenuGutterDark},
        {&m_clrSrcMenuSeparator1, &m_clrMenuSeparator1},
        {&m_clrSrcMenuSeparator2, &m_clrMenuSeparator2},
        {&m_clrSrcToolBarSeparatorLight, &m_clrToolBarSeparatorLight},
        {&m_clrSrcToolBarSeparatorDark, &m_clrToolBarSeparatorDark},
        {&m_clrSrcBarsBkgnd, &m_clrBarBkgnd},
        {&m_clrSrcBarsGradientLight, &m_clrBarGradientLight},
        {&m_clrSrcBarsGradientDark, &m_clrBarGradientDark},
        {&m_clrSrcToolBarGradientLight, &m_clrToolBarGradientLight},
        {&m_clrSrcToolBarGradientDark, &m_clrToolBarGradientDark},
        {&m_clrSrcToolBarGradientMix, &m_clrToolBarDisabled},
        {&m_clrSrcToolBarGradientVertLight, &m_clrToolBarGradientVertLight},
        {&m_clrSrcToolBarGradientVertDark, &m_clrToolBarGradientVertDark},
        {&m_clrSrcCustomizeButtonGradientLight, &m_clrCustomizeButtonGradientLight},
        {&m_clrSrcCustomizeButtonGradientDark, &m_clrCustomizeButtonGradientDark},
        {&m_clrSrcToolBarBottomLine, &m_clrToolBarBottomLine},
        {&m_clrSrcToolBarSeparatorLight, &m_clrToolBarSeparatorLight},
        {&m_clrSrcToolBarSeparatorDark, &m_clrToolBarSeparatorDark},
        {&m_clrSrcMenuBarGradientLight, &m_clrMenuBarGradientLight},
        {&m_clrSrcMenuBarGradientDark, &m_clrMenuBarGradientDark},
        {&m_clrSrcMenuBarGradientVertLight, &m_clrMenuBarGradientVertLight},
        {&m_clrSrcMenuBarGradientVertDark, &m_clrMenuBarGradientVertDark},
        {&m_clrSrcCaptionBarGradientLight, &m_clrCaptionBarGradientLight},
        {&m_clrSrcCaptionBarGradientDark, &m_clrCaptionBarGradientDark},
        {&m_clrSrcPopupGradientLight, &m_clrPopupGradientLight},
        {&m_clrSrcPopupGradientDark, &m_clrPopupGradientDark},
    };
    // Position is what pairs a tab source with its target, so the order of these arrays must be
    // kept: m_clrSrcTab3D[3] feeds m_clrTab3DDarkShadow and m_clrSrcTabFlat[0] feeds
    // m_clrTabFlatFace.
    COLORREF* const tab3D[] = {&m_clrTab3DFace,       &m_clrTab3DBlack, &m_clrTab3DDark,
                               &m_clrTab3DDarkShadow, &m_clrTab3DLight, &m_clrTab3DHighlight};
    COLORREF* const tabFlat[] = {&m_clrTabFlatFace,       &m_clrTabFlatBlack, &m_clrTabFlatDark,
                                 &m_clrTabFlatDarkShadow, &m_clrTabFlatLight, &m_clrTabFlatHighlight};
    for (int i = 0; i < 6; ++i)
        m_arLinkColors.push_back({&m_clrSrcTab3D[i], tab3D[i]});
    for (int i = 0; i < 6; ++i)
        m_arLinkColors.push_back({&m_clrSrcTabFlat[i], tabFlat[i]});
}

COLORREF CZUVIVisualManagerCarbon::ShiftColor(COLORREF color, double dblHue, double dblSaturation)
{
    double hue = 0, saturation = 0, lightness = 0;
    // The mask drops the top byte of the COLORREF, so only red, green and blue take part in the
    // conversion.
    CZUVIDrawManager::RGBToHSL(color & 0x00FFFFFF, &hue, &saturation, &lightness);
    // The hue wraps around the circle whichever way it turns.
    double degrees = std::fmod(hue * 360.0 + dblHue, 360.0);
    // fmod keeps the sign of its first argument, so a turn to the left can end below zero: a hue
    // of 30 degrees shifted by -50 gives -20, which becomes 340.
    if (degrees < 0)
        degrees += 360.0;
    // The offset is added, not multiplied, and the sum is held in range: 0.9 plus 0.3 gives 1.0.
    // Lightness is passed on unchanged.
    saturation = std::clamp(saturation + dblSaturation, 0.0, 1.0);
    // Lightness goes before saturation here, while RGBToHSL above hands them back the other way
    // round. Swapped arguments would still compile.
    return CZUVIDrawManager::HSLToRGBDegrees(float(degrees), float(lightness), float(saturation));
}

void CZUVIVisualManagerCarbon::SetHueSaturationOffsets(double dblHue, double dblSaturation)
{
    // Applying the links walks the pixels of the linked images, so a call that repeats the current
    // offsets ends here.
    if (dblHue == m_dblHueShift && dblSaturation == m_dblSaturationShift)
        return;
    m_dblHueShift = dblHue;
    m_dblSaturationShift = dblSaturation;
    ApplyStyleLinks();
}

void CZUVIVisualManagerCarbon::ApplyStyleLinks()
{
    if (m_arLinkImages.empty() && m_arLinkColors.empty())
        return;
    for (const XLinkImages& link : m_arLinkImages)
        ApplyImageLink(link);
    // A colour the document did not give leaves the black Office 2007 value in place.
    for (const XLinkColors& link : m_arLinkColors)
    {
        if (!IsCarbonSentinel(*link.pSrc))
            *link.pDst = ShiftColor(*link.pSrc, m_dblHueShift, m_dblSaturationShift);
    }
    // Both calls read the targets written above, so they must follow the two loops; run earlier,
    // they would build brushes and combo colours from the previous values.
    RebuildLinkedGdiObjects();
    DeriveEditAndComboColors();
}

// Grey pixels are copied as they are; the others are recoloured. The sources never change.
void CZUVIVisualManagerCarbon::ApplyImageLink(const XLinkImages& link)
{
    // Without a source image the target keeps what the black scheme gave it.
    if (link.pSrc->GetImageWell() == nullptr)
        return;
    // An empty target first gets a copy of the source, which provides pixel memory of the same
    // layout to write into. A target that already has images is not replaced; its pixels are
    // overwritten if the checks below pass.
    if (link.pDst->GetImageWell() == nullptr)
        link.pSrc->CopyTo(*link.pDst);
    DIBSECTION source{}, target{};
    if (!GetCarbonDibSection(link.pSrc->GetImageWell(), source) ||
        !GetCarbonDibSection(link.pDst->GetImageWell(), target))
        return;
    const BITMAP& from = source.dsBm;
    const BITMAP& to = target.dsBm;
    // The loop steps through both bitmaps with the source's width, row length and pixel size, so
    // any difference could send writes outside the target. Other depths are left out because the
    // loop needs whole blue, green and red bytes.
    if (from.bmWidth != to.bmWidth || from.bmHeight != to.bmHeight || from.bmBitsPixel != to.bmBitsPixel ||
        from.bmWidthBytes != to.bmWidthBytes || (from.bmBitsPixel != 24 && from.bmBitsPixel != 32))
        return;
    const int bytes = from.bmBitsPixel / 8;
    const int rows = std::abs(from.bmHeight);
    for (int y = 0; y < rows; ++y)
    {
        // Rows are found by their stored length, which includes padding: five 24-bit pixels take
        // 15 bytes, but the row takes 16.
        const BYTE* pFrom = static_cast<const BYTE*>(from.bmBits) + std::ptrdiff_t(y) * from.bmWidthBytes;
        BYTE* pTo = static_cast<BYTE*>(to.bmBits) + std::ptrdiff_t(y) * from.bmWidthBytes;
        for (int x = 0; x < from.bmWidth; ++x, pFrom += bytes, pTo += bytes)
        {
            // Grey has no hue, so a positive saturation offset would tint it. Copying all its
            // bytes keeps neutral edges and shadows neutral, and keeps the alpha of 32-bit pixels.
            if (pFrom[0] == pFrom[1] && pFrom[1] == pFrom[2])
            {
                std::copy(pFrom, pFrom + bytes, pTo);
                continue;
            }
            // The pixels are stored as blue, green, red, while RGB takes red first; hence the
            // reversed indexes here and in the three writes below.
            const COLORREF color = ShiftColor(RGB(pFrom[2], pFrom[1], pFrom[0]), m_dblHueShift, m_dblSaturationShift);
            pTo[0] = GetBValue(color);
            pTo[1] = GetGValue(color);
            pTo[2] = GetRValue(color);
            if (bytes == 4)
            {
                // The alpha comes from the source, but more saturation can lift a colour above it.
                // Red 100, green 60, blue 60 with alpha 100 has a saturation of 0.25; raised to
                // 1.0 at the same lightness, red becomes 160 and is cut back to 100.
                pTo[3] = pFrom[3];
                ClampPremultipliedPixel(pTo);
            }
        }
    }
}

void CZUVIVisualManagerCarbon::RebuildLinkedGdiObjects()
{
    CZUVIGlobalData& global = ZUVIGlobalData;
    const auto rebuildBrush = [](CBrush& brush, COLORREF color)
    {
        // A colour that is not set leaves the existing brush alone; the pens follow the same rule.
        if (color != kNoColor)
            RebuildBrush(brush, color);
    };
    const auto rebuildPen = [](CPen& pen, COLORREF color)
    {
        if (color != kNoColor)
            RebuildPen(pen, color);
    };
    // A GDI brush or pen keeps the colour it was created with, so a changed colour field has no
    // effect on drawing through these objects until they are rebuilt. A new link whose target also
    // has a brush or pen needs a line here.
    rebuildBrush(global.barFaceBrush, global.barFaceColor);
    rebuildBrush(global.activeCaptionBrush, global.activeCaptionColor);
    rebuildBrush(global.inactiveCaptionBrush, global.inactiveCaptionColor);
    rebuildBrush(m_brFloatToolBarBorder, m_clrFloatToolBarBorder);
    rebuildBrush(m_brDlgBackground, m_clrDlgBackground);
    rebuildBrush(m_brDlgButtonsArea, m_clrDlgButtonsArea);
    rebuildBrush(m_brMainClientArea, m_clrMainClientArea);
    rebuildBrush(m_brMenuBkgnd, m_clrMenuBkgnd);
    rebuildBrush(m_brMenuImageMargin, m_clrMenuImageMargin);
    rebuildPen(m_penSeparator, m_clrMenuSeparator1);
    rebuildPen(m_penMenuSeparator2, m_clrMenuSeparator2);
    rebuildPen(m_penHighlightBorder, m_clrHighlightBorder);
    rebuildBrush(m_brBarBkgnd, m_clrBarBkgnd);
    // The menu joint takes the bar background's colour, so an open menu and its bar meet without a
    // visible seam.
    rebuildBrush(m_brMenuJoint, m_clrBarBkgnd);
    rebuildPen(m_penToolBarBottomLine, m_clrToolBarBottomLine);
    rebuildPen(m_penBottomLineLight, m_clrToolBarSeparatorDark);
    rebuildPen(m_penSeparatorLight, m_clrToolBarSeparatorLight);
}

// The edit and combo colours follow the Carbon highlights whatever the documents say.
void CZUVIVisualManagerCarbon::DeriveEditAndComboColors()
{
    const CZUVIGlobalData& global = ZUVIGlobalData;
    // One border colour serves the normal and highlighted states of edits and combos, so in these
    // states it is the button's fill, not its border, that shows the difference.
    const COLORREF border = m_clrPressedButtonBorder;
    m_clrEditBorder = m_clrEditBorderHighlighted = border;
    m_clrEditBorderDisabled = global.buttonShadowColor;
    m_clrEditSelection = global.highlightColor;
    m_clrComboBorder = m_clrComboBorderHighlighted = border;
    m_clrComboBtnBorder = m_clrComboBtnBorderHighlighted = m_clrComboBtnBorderPressed = border;
    m_clrComboBorderDisabled = global.buttonShadowColor;
    m_clrComboBtnBorderDisabled = global.buttonHighlightColor;
    m_clrComboSelection = global.highlightColor;
    // The three button states borrow the toolbar highlights: normal takes the highlight gradient,
    // highlighted the checked one and pressed the pressed one. They are copied after the links are
    // applied, so they already carry the hue and saturation shift.
    m_clrComboBtnStart = m_clrHighlightGradientDark;
    m_clrComboBtnFinish = m_clrHighlightGradientLight;
    m_clrComboBtnDisabledStart = m_clrComboBtnDisabledFinish = global.buttonFaceColor;
    m_clrComboBtnHighlightedStart = m_clrHighlightCheckedGradientDark;
    m_clrComboBtnHighlightedFinish = m_clrHighlightCheckedGradientLight;
    m_clrComboBtnPressedStart = m_clrHighlightDnGradientDark;
    m_clrComboBtnPressedFinish = m_clrHighlightDnGradientLight;
    m_clrTaskPaneGroupBorder = m_clrToolBarBottomLine;
}

// --- loading --------------------------------------------------------------------------------------

void CZUVIVisualManagerCarbon::OnUpdateSystemColors()
{
    // The first test stops an update raised while a load is running from starting another. The
    // second keeps a theme that is not current from overwriting the global colours, which belong
    // to whichever theme is.
    if (m_bLoading || CZUVIVisualManager::GetCurrentManager() != this)
        return;
    if (ZUVIGlobalData.isWin9x || !ZUVIGlobalData.isWin2000OrLater || !IsRichColor())
    {
        CZUVIVisualManager2007::OnUpdateSystemColors();
        return;
    }
    // Sources the document leaves out start from their reset values, not the previous load's.
    ResetStyleResources();
    {
        // What the load borrows and gives back however it ends: the Office 2007 scheme, style module,
        // module ownership and image prefix.
        const CZUVIScopedValue loading(m_bLoading, TRUE);
        // Given one argument, the scope just remembers the present value, which LoadCarbonStyle is
        // then free to change; given two, it also sets a new value for the block.
        const CZUVIScopedValue scheme(CZUVIVisualManager2007::m_nStyleScheme);
        const CZUVIScopedValue styleModule(CZUVIVisualManager2007::m_hStyleModule);
        const CZUVIScopedValue owned(CZUVIVisualManager2007::m_bStyleModuleOwned, FALSE);
        const CZUVIScopedValue prefix(CZUVIVisualManager2007::m_strImagePrefix);
        LoadCarbonStyle();
        // LoadCarbonStyle returns nothing, so this flag is the one sign of success. On failure the
        // scopes still restore the statics, and the links are not applied.
        if (!m_bStyleLoaded)
            return;
    }
    RebuildBrush(m_brTabBack, ZUVIGlobalData.barFaceColor);
    m_clrInactiveTabText = m_clrTab3DTextInactive;
    CZUVITagManager::SetColorShift(kNoColor, kNoColor);
    m_clrRibbonMainPanelBkgnd = m_clrMainClientArea;
    RebuildBrush(m_brRibbonMainPanelBkgnd, m_clrRibbonMainPanelBkgnd);
    ApplyStyleLinks();
}

void CZUVIVisualManagerCarbon::LoadCarbonStyle()
{
    if (!CZUVIVisualManager2007::SetStyle(VS2007_ObsidianBlack))
        return;
    // The qualified call reaches the Office 2007 load directly; the override in this class would
    // return at once because m_bLoading is set. The black scheme loads first so that its values
    // stand wherever the document is silent.
    CZUVIVisualManager2007::OnUpdateSystemColors();
    if (!SelectStyleModule())
        return;
    // SelectStyleModule has just set this handle, so the document is looked up in the module that
    // was found to contain it.
    CZUVIResourceModuleScope module(m_hStyleModule);
    CZUVITagManager::SetColorShift(kNoColor, kNoColor);
    CZUVITagManager document;
    if (!document.LoadFromResource(GetStyleResourceName(), kCarbonResourceType))
        return;
    CString strStyle;
    document.CutTag(L"STYLE", strStyle);
    ReadCarbonStyle(strStyle);
}

BOOL CZUVIVisualManagerCarbon::ReadCarbonStyle(const CString& strStyle)
{
    CZUVITagManager tags(strStyle);
    m_nType = 20;
    CString strVersion;
    if (tags.CutTag(L"VERSION", strVersion))
    {
        CZUVITagManager version(strVersion);
        int nVersion = 0;
        if (version.ReadInt(L"NUMBER", nVersion) && nVersion == kCarbonStyleVersion)
        {
            // A one-digit TYPE is scaled to the two-digit form: 2 becomes 20, while 12 stays 12.
            if (version.ReadInt(L"TYPE", m_nType) && m_nType < 10)
                m_nType *= 10;
            m_bStyleLoaded = TRUE;
        }
        CString strPrefix;
        // The prefix is taken only from an accepted document, and before ReadCarbonDocument runs.
        // The scope in OnUpdateSystemColors later puts the previous prefix back.
        if (m_bStyleLoaded && version.CutTag(L"ID_PREFIX", strPrefix))
        {
            strPrefix.Trim();
            m_strImagePrefix = strPrefix;
        }
    }
    if (!m_bStyleLoaded)
        return FALSE;
    // Index 0 holds the button size of normal captions and index 1 that of small ones. Both are
    // read again on each load, so they follow the system's current metrics.
    m_szSysBtnConst[0] = CSize(::GetSystemMetrics(SM_CXSIZE), ::GetSystemMetrics(SM_CYSIZE));
    m_szSysBtnConst[1] = CSize(::GetSystemMetrics(SM_CXSMSIZE), ::GetSystemMetrics(SM_CYSMSIZE));
    ReadCarbonDocument(tags);
    // Both gutter colours fall back to the light toolbar colour, so a document that gives neither
    // gets a flat gutter. The fallback goes into the sources, so the links shift it like a colour
    // from the document.
    if (m_clrSrcMenuGutterLight == kColorNotSet)
        m_clrSrcMenuGutterLight = m_clrSrcToolBarGradientLight;
    if (m_clrSrcMenuGutterDark == kColorNotSet)
        m_clrSrcMenuGutterDark = m_clrSrcToolBarGradientLight;
    RebuildBrush(m_brBarLight, m_clrSrcToolBarGradientLight);
    return TRUE;
}

// --- reset ----------------------------------------------------------------------------------------

void CZUVIVisualManagerCarbon::ResetStyleResources()
{
    // During a load the black Office 2007 scheme reloads from a clean state; the sources stay.
    CZUVIVisualManager2007::ResetStyleResources();
    // Because of this return, the full reset in OnUpdateSystemColors has to come before m_bLoading
    // is set; inside the loading scope, the previous load's sources would survive.
    if (m_bLoading)
        return;
    // Besides the link sources, the list holds system button renderers that are link targets or
    // have no link, so that their images from an earlier load do not linger.
    for (CZUVIControlRenderer* pRenderer :
         {&m_ctrlMainBorderCaptionSrc,  &m_ctrlMainBorderLSrc,        &m_ctrlMainBorderRSrc,
          &m_ctrlMainBorderTBSrc,       &m_ctrlMainBorderSrc,         &m_ctrlMDIChildBorderSrc,
          &m_ctrlMiniBorderCaptionSrc,  &m_ctrlMiniBorderTBSrc,       &m_ctrlMiniBorderSrc,
          &m_ctrlDialogBorderSrc,       &m_ctrlSysBtnBackSrc[0],      &m_ctrlSysBtnBackSrc[1],
          &m_ctrlSysBtnBackCloseSrc[0], &m_ctrlSysBtnBackCloseSrc[1], &m_ctrlStatusBackSrc,
          &m_ctrlStatusBackExtSrc,      &m_ctrlMenuBarBtnSrc,         &m_ctrlPopupBorderSrc,
          &m_ctrlToolBarBtnSrc,         &m_ctrlMenuItemBackSrc,       &m_ctrlSysBtnBackClose[0],
          &m_ctrlSysBtnBackClose[1],    &m_ctrlSysBtnBackHot[0],      &m_ctrlSysBtnBackHot[1],
          &m_ctrlSysBtnBackCloseHot[0], &m_ctrlSysBtnBackCloseHot[1], &m_ctrlMiniSysBtn})
        pRenderer->CleanUp();
    for (CZUVIToolBarImages* pImages : {&m_ToolBarGripperSrc, &m_ToolBarTearSrc, &m_StatusPaneBorderSrc,
                                        &m_StatusSizeBoxSrc, &m_MenuItemMarkerCSrc, &m_MenuItemMarkerRSrc})
        pImages->Clear();
    for (const XLinkColors& link : m_arLinkColors)
        *link.pSrc = kNoColor;
    // This has to follow the loop above, which has just set the gutter sources to kNoColor.
    // ReadCarbonStyle compares them with kColorNotSet, so with the loop's value its fallback to
    // the toolbar colour would never apply.
    m_clrSrcMenuGutterLight = m_clrSrcMenuGutterDark = kColorNotSet;
    std::fill(std::begin(m_clrSrcTab3D), std::end(m_clrSrcTab3D), kColorNotSet);
    std::fill(std::begin(m_clrSrcTabFlat), std::end(m_clrSrcTabFlat), kColorNotSet);
    m_clrLinkText = m_clrLinkHotText = m_clrActionText = kColorNotSet;
    // Also placed after the loop, so the tooltip sources end with the defaults of
    // CZUVIToolTipParams and not with the loop's value.
    m_ToolTipParamsSrc = CZUVIToolTipParams();
    m_pNcPaintWnd = nullptr;
    // ReadCarbonStyle can only raise this flag, so clearing it here is what lets a failed reload
    // be told from the success before it.
    m_bStyleLoaded = FALSE;
}
