// The Office 2007 theme's class: the process-wide scheme and style module, loading the style on
// every colour refresh, resetting what a load fills, and the planner colours of the skinned looks.

#include "uilib/themes/office2007/ZUVIVisualManager2007.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIResourceModuleScope.h"
#include "uilib/core/xml/ZUVITagManager.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"

#include <algorithm>
#include <initializer_list>

// Gives the class the run-time information that DYNAMIC_DOWNCAST needs in CurrentTheme2007, and
// lets MFC create it by its class.
IMPLEMENT_DYNCREATE(CZUVIVisualManager2007, CZUVIVisualManager2003)

int CZUVIVisualManager2007::m_nStyleScheme = CZUVIVisualManager2007::VS2007_LunaBlue;
// Null means that no module has been found yet; OnUpdateSystemColors then starts the search.
HINSTANCE CZUVIVisualManager2007::m_hStyleModule = nullptr;
// Tells ReleaseStyleModule whether to call FreeLibrary. A module found through the resource search
// is borrowed, so it must stay FALSE for that one.
BOOL CZUVIVisualManager2007::m_bStyleModuleOwned = FALSE;
// Put in front of image names by GetImageResourceName and emptied whenever the style module is
// released.
CString CZUVIVisualManager2007::m_strImagePrefix;
// LoadStyle hands this pair to the tag reader for the length of one load; kNoColor in both leaves
// the document's colours as they are.
COLORREF CZUVIVisualManager2007::m_clrTintFrom = kNoColor;
COLORREF CZUVIVisualManager2007::m_clrTintTo = kNoColor;

namespace
{
constexpr LPCTSTR kStyleResourceType = L"STYLE_XML";
// The image size of a new image store.
constexpr SIZE kDefaultImageSize{16, 15};

// Module handles at or below 32 are the error codes of the old loader, not modules.
BOOL IsModuleHandle(HINSTANCE hinst)
{
    // Null is refused by the same test, since 0 is not above 32.
    return reinterpret_cast<ULONG_PTR>(hinst) > 32;
}

// Answers null while a theme of another family is current. Classes derived from this one pass the
// cast too, so callers reach whichever member of the family is in use.
CZUVIVisualManager2007* CurrentTheme2007()
{
    return DYNAMIC_DOWNCAST(CZUVIVisualManager2007, CZUVIVisualManager::GetCurrentManager());
}

// The tag reader's recolouring pair for one load, switched off again on every way out.
class CColorShiftScope
{
public:
    CColorShiftScope(COLORREF clrFrom, COLORREF clrTo) { CZUVITagManager::SetColorShift(clrFrom, clrTo); }
    // Switches recolouring off instead of restoring an earlier pair, so two of these scopes must
    // not be nested: the inner one would end the shift for the outer one too.
    ~CColorShiftScope() { CZUVITagManager::SetColorShift(kNoColor, kNoColor); }
    // A copy would run the destructor a second time and end the recolouring early.
    CColorShiftScope(const CColorShiftScope&) = delete;
    CColorShiftScope& operator=(const CColorShiftScope&) = delete;
};

}  // namespace

// Leaves the hue alone and multiplies the other two parts, which lets the planner derive a family
// of shades from one colour.
COLORREF CZUVIVisualManager2007::ScaleHsv(COLORREF color, double saturationFactor, double valueFactor)
{
    double hue = 0, saturation = 0, value = 0;
    CZUVIDrawManager::RGBToHSV(color, &hue, &saturation, &value);
    // Both parts are capped at 1.0, the top of their range. A saturation of 0.6 with factor 1.88
    // would be 1.128 and becomes 1.0. There is no lower limit, so factors must not be negative.
    return CZUVIDrawManager::HSVToRGB(hue, std::min(saturation * saturationFactor, 1.0),
                                      std::min(value * valueFactor, 1.0));
}

CZUVIVisualManager2007::CZUVIVisualManager2007(BOOL bTemporary) : CZUVIVisualManager2003(bTemporary)
{
    m_ptRibbonButtonOffset = CPoint(0, -1);
}

// The scheme outlives the theme object; the module handle, the image prefix and the style's menu
// glyph colours do not.
CZUVIVisualManager2007::~CZUVIVisualManager2007()
{
    // Saved because ReleaseStyleModule puts the scheme back to VS2007_LunaBlue. Without this,
    // replacing the theme object would lose the scheme chosen through SetStyle.
    const int nScheme = m_nStyleScheme;
    ReleaseStyleModule();
    m_nStyleScheme = nScheme;
    CZUVIMenuGlyphSet::CleanUp(FALSE);
}

// The loaded flag dates from the last colour refresh, while the colour mode is asked for on each
// call; both must hold before style colours may be used.
BOOL CZUVIVisualManager2007::IsStyleInForce() const
{
    return m_bStyleLoaded && IsRichColor();
}

BOOL CZUVIVisualManager2007::IsNewLook()
{
    return FALSE;
}

// --- scheme and style module ---------------------------------------------------------------------

CString CZUVIVisualManager2007::GetStyleResourceName(int nScheme)
{
    // The scheme number is the index into this table, so the order of the prefixes must follow the
    // scheme values. Scheme 1 gives BLACK_IDX_RUZ_OFFICE2007_STYLE.
    static const LPCTSTR kPrefixes[] = {L"BLUE_", L"BLACK_", L"AQUA_", L"SILVER_"};
    // Both bounds are checked, so a negative or too large number cannot read outside the table.
    // The size is cast to int to compare it with a signed number.
    CString strName = nScheme >= 0 && nScheme < int(std::size(kPrefixes)) ? kPrefixes[nScheme] : L"";
    return strName + L"IDX_RUZ_OFFICE2007_STYLE";
}

CString CZUVIVisualManager2007::GetImageResourceName(LPCTSTR lpszName)
{
    return m_strImagePrefix.IsEmpty() ? CString(lpszName) : m_strImagePrefix + lpszName;
}

// Passes this class's own scheme variable by reference and asks whether a theme of the class is
// current; SwitchScheme does the rest.
BOOL CZUVIVisualManager2007::SetStyle(int nScheme)
{
    return SwitchScheme(m_nStyleScheme, nScheme, GetStyleResourceName(nScheme), CurrentTheme2007() != nullptr);
}

// Changes the scheme in one of three ways: it only notes the number, does nothing, or finds the
// resource and loads it. FALSE means that the resource was not found, and then the old scheme and
// module stay as they were.
BOOL CZUVIVisualManager2007::SwitchScheme(int& nClassScheme, int nScheme, const CString& strResource,
                                          BOOL bClassCurrent)
{
    if (!bClassCurrent)
    {
        // Another theme is current: the scheme waits for the next theme of the class.
        nClassScheme = nScheme;
        // TRUE here means noted, not loaded: whether the resource exists is found out only when a
        // theme of the class loads it.
        return TRUE;
    }
    // The same scheme with a module in place needs no reload. Without a module the search goes on
    // even for the same number, which is how the first load from OnUpdateSystemColors gets
    // through.
    if (nScheme == nClassScheme && IsModuleHandle(m_hStyleModule))
        return TRUE;

    const HINSTANCE hinst = AfxFindResourceHandle(strResource, kStyleResourceType);
    // AfxFindResourceHandle falls back to the default resource module when it finds nothing, so a
    // handle alone proves little. FindResourceW confirms that the style really is in that module.
    if (hinst == nullptr || ::FindResourceW(hinst, strResource, kStyleResourceType) == nullptr)
        return FALSE;
    // Has to come before the next two lines. It sets the scheme to VS2007_LunaBlue, which would
    // wipe out the new number if it were stored earlier. It also clears the handle, so
    // SetStyleModule sees a change even when both schemes live in the same module.
    ReleaseStyleModule();
    nClassScheme = nScheme;
    // Reloads the current theme before it returns, so the new scheme number must already be
    // stored.
    SetStyleModule(hinst);
    return TRUE;
}

// Stores a borrowed module and makes the current theme load from it. The same handle again causes
// no reload, so a caller that wants one must clear the handle first.
void CZUVIVisualManager2007::SetStyleModule(HINSTANCE hinst)
{
    m_bStyleModuleOwned = FALSE;
    if (hinst == m_hStyleModule)
        return;
    m_hStyleModule = hinst;
    // With another theme current the handle is only kept, and a later 2007 theme picks it up in
    // its own colour refresh.
    if (CZUVIVisualManager2007* pTheme = CurrentTheme2007())
        pTheme->OnUpdateSystemColors();
}

// Returns all module state to its starting values and frees the library only if it is owned. It
// reloads nothing, and a caller that wants to keep the scheme must save it first, as the
// destructor does.
void CZUVIVisualManager2007::ReleaseStyleModule()
{
    // Must run before the two assignments below, which clear the flag and the handle it depends
    // on.
    if (m_bStyleModuleOwned && IsModuleHandle(m_hStyleModule))
        ::FreeLibrary(m_hStyleModule);
    m_bStyleModuleOwned = FALSE;
    m_hStyleModule = nullptr;
    m_nStyleScheme = VS2007_LunaBlue;
    m_strImagePrefix.Empty();
}

// --- loading --------------------------------------------------------------------------------------

void CZUVIVisualManager2007::OnUpdateSystemColors()
{
    // Runs before the base class, which then works with the system's own colours back in place and
    // not with those of the previous style.
    ResetStyleResources();
    CZUVIVisualManager2003::OnUpdateSystemColors();
    // On these systems and colour depths the refresh ends here with m_bStyleLoaded still FALSE
    // from the reset, so IsStyleInForce answers no.
    if (ZUVIGlobalData.isWin9x || !ZUVIGlobalData.isWin2000OrLater || !IsRichColor())
        return;
    m_nPopupMenuBorderSize = 1;
    // A first load passes through SetStyle, SwitchScheme and SetStyleModule back into this method.
    // The handle is stored before that inner call, so the inner call skips this block and the
    // recursion stops after one level.
    if (m_hStyleModule == nullptr)
    {
        // Finding the module stores it and reloads through this same operation.
        SetStyle(m_nStyleScheme);
        // The inner refresh has already done the work, and going on would parse the same document
        // twice. The flag is still FALSE if no module was found, or if this object is not the
        // current theme yet.
        if (m_bStyleLoaded)
            return;
    }
    LoadStyle(GetStyleResourceName(m_nStyleScheme), 20);
}

// Answers whether the document could be read, not whether a style is in force: a document without
// a STYLE tag, or one that fails to parse, still gives TRUE. Ask m_bStyleLoaded for the real
// outcome.
BOOL CZUVIVisualManager2007::LoadStyle(const CString& strResource, int nType)
{
    CZUVIResourceModuleScope module(m_hStyleModule);
    // Lives to the end of the method, so the shift covers both reading the document and parsing
    // the style, and it is switched off on the early returns too.
    CColorShiftScope shift(m_clrTintFrom, m_clrTintTo);
    CZUVITagManager document;
    // On failure m_nType and m_bStyleLoaded keep the values from the reset.
    if (!document.LoadFromResource(strResource, kStyleResourceType))
        return FALSE;
    m_nType = nType;
    CString strStyle;
    if (!document.CutTag(L"STYLE", strStyle))
        return TRUE;
    // The content of the STYLE tag gets a reader of its own, so the parser sees only that part of
    // the document.
    CZUVITagManager style(strStyle);
    m_bStyleLoaded = ParseStyleXml(style);
    return TRUE;
}

// --- reset ----------------------------------------------------------------------------------------

void CZUVIVisualManager2007::ResetStyleResources()
{
    // Everything a style can fill is emptied before each load, because a document may leave
    // entries out and these would otherwise keep the previous scheme's values. A new styled member
    // needs a matching line in one of these resets.
    ResetCoreStyleMembers();
    ResetRibbonStyle();
    RestoreStyledSystemColors();
    // The style's menu glyph colours; the set loads in its own colours when next drawn.
    CZUVIMenuGlyphSet::CleanUp(FALSE);
    m_fntCaption.DeleteObject();
    m_brDlgButtonsArea.DeleteObject();
    m_penGridSeparator.DeleteObject();
    // The old pen has to be deleted first, since an MFC pen object must not hold a handle when a
    // new one is created in it. This pen gets a usable default at once, while the font and brush
    // above stay empty until a style fills them.
    m_penGridSeparator.CreatePen(PS_SOLID, 1, ZUVIGlobalData.barShadowColor);
    m_tooltipStyle = CZUVIToolTipParams();
    m_gridColors = CZUVIGridColors();
    m_pNcPaintWnd = nullptr;
    // Keeps IsStyleInForce at no until LoadStyle has parsed a document with success.
    m_bStyleLoaded = FALSE;
}

// Reads back from Windows the global colours that a style may replace. They are shared by the
// whole library, so without this a scheme's caption and highlight colours would stay behind after
// a change of theme or scheme.
void CZUVIVisualManager2007::RestoreStyledSystemColors()
{
    CZUVIGlobalData& global = ZUVIGlobalData;
    global.barTextColor = ::GetSysColor(COLOR_BTNTEXT);
    global.activeCaptionColor = ::GetSysColor(COLOR_ACTIVECAPTION);
    global.inactiveCaptionColor = ::GetSysColor(COLOR_INACTIVECAPTION);
    global.captionTextColor = ::GetSysColor(COLOR_CAPTIONTEXT);
    global.inactiveCaptionTextColor = ::GetSysColor(COLOR_INACTIVECAPTIONTEXT);
    global.highlightColor = ::GetSysColor(COLOR_HIGHLIGHT);
    global.highlightTextColor = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    // The brushes are made from the colours just read, so they must be rebuilt after them or fills
    // and text would disagree.
    RebuildBrush(global.activeCaptionBrush, global.activeCaptionColor);
    RebuildBrush(global.inactiveCaptionBrush, global.inactiveCaptionColor);
    RebuildBrush(global.highlightBrush, global.highlightColor);
}

void CZUVIVisualManager2007::ResetCoreStyleMembers()
{
    for (CZUVIToolBarImages* pImages :
         {&m_imgToolBarGripper,    &m_imgToolBarTear,       &m_imgStatusBarPaneBorder, &m_imgStatusBarSizeBox,
          &m_imgSysBtnClose[0],    &m_imgSysBtnClose[1],    &m_imgSysBtnRestore[0],    &m_imgSysBtnRestore[1],
          &m_imgSysBtnMaximize[0], &m_imgSysBtnMaximize[1], &m_imgSysBtnMinimize[0],   &m_imgSysBtnMinimize[1],
          &m_imgSysBtnHelp[0],     &m_imgSysBtnHelp[1],     &m_imgPopupResizeBar_HV,   &m_imgPopupResizeBar_HVT,
          &m_imgPopupResizeBar_V,  &m_imgMenuItemMarkerC,   &m_imgMenuItemMarkerR,     &m_imgMenuItemPin})
    {
        // A document without an image size reads the default, not the previous scheme's size.
        pImages->Clear();
        pImages->SetImageSize(kDefaultImageSize);
    }

    // Lists the single renderers one by one; one missing from here would go on drawing the
    // previous scheme's images when the new document does not mention it.
    for (CZUVIControlRenderer* pRenderer :
         {&m_rndStatusBarBack,      &m_rndStatusBarBackExt,   &m_rndSysBtnBack[0],      &m_rndSysBtnBack[1],
          &m_rndSysBtnBackClose[0], &m_rndSysBtnBackClose[1], &m_rndComboBoxBtn,        &m_rndMainBorder,
          &m_rndMDIChildBorder,     &m_rndDialogBorder,       &m_rndMainBorderCaption,  &m_rndMainBorderAppCaption,
          &m_rndPopupBorder,        &m_rndPopupResizeBar,     &m_rndMenuBarBtn,         &m_rndMenuItemBack,
          &m_rndMenuItemShowAll,    &m_rndMenuHighlighted[0], &m_rndMenuHighlighted[1], &m_rndMenuButtonBorder,
          &m_rndMenuScrollBtn[0],   &m_rndMenuScrollBtn[1],   &m_rndToolBarBtn,         &m_rndTaskScrollBtn,
          &m_rndTab3D[0],           &m_rndTab3D[1],           &m_rndTabFlat[0],         &m_rndTabFlat[1],
          &m_rndTabDotEllipse,      &m_rndTabDotRect,         &m_rndOutlookBarBack,     &m_rndOutlookPageButton,
          &m_rndOutlookSplitter,    &m_rndCalculatorBtn})
        pRenderer->CleanUp();
    // The scroll bar renderers are two by two arrays, so every combination of both indexes is
    // cleaned.
    for (int d = 0; d < 2; ++d)
    {
        for (int i = 0; i < 2; ++i)
        {
            for (CZUVIControlRenderer* pRenderer : {&m_rndScrollBarBack[d][i], &m_rndScrollBarItem[d][i],
                                                    &m_rndScrollBarThumbBack[d][i], &m_rndScrollBarThumbIcon[d][i]})
                pRenderer->CleanUp();
        }
    }
    // Goes over the array itself, so it needs no change if the array grows.
    for (CZUVIControlRenderer& renderer : m_rndSliderThumb)
        renderer.CleanUp();

    // Brushes and pens have different pointer types, and a plain braced list could not settle on
    // one. Naming CGdiObject* turns them all into the common base. DeleteObject does nothing for
    // an object without a handle, so the first reset needs no special case.
    for (CGdiObject* pObject : std::initializer_list<CGdiObject*>{
             &m_brMainClientArea, &m_penMenuSeparator2, &m_penBottomLineLight, &m_brMenuGroupBackground,
             &m_penTabFlatInner[0], &m_penTabFlatInner[1], &m_penTabFlatOuter[0], &m_penTabFlatOuter[1],
             &m_brDlgBackground, &m_brBarLight})
        pObject->DeleteObject();

    // Colours a document may leave out start from none, whatever the scheme before gave them.
    for (COLORREF* pColor : {&m_clrCaptionActiveStart,
                             &m_clrCaptionActiveFinish,
                             &m_clrCaptionInactiveStart,
                             &m_clrCaptionInactiveFinish,
                             &m_clrCaptionActiveText,
                             &m_clrCaptionInactiveText,
                             &m_clrCaptionActiveTitleText,
                             &m_clrCaptionInactiveTitleText,
                             &m_clrMainClientArea,
                             &m_clrMenuBarGradientLight,
                             &m_clrMenuBarGradientDark,
                             &m_clrMenuBarGradientVertLight,
                             &m_clrMenuBarGradientVertDark,
                             &m_clrMenuBarBtnText,
                             &m_clrMenuBarBtnTextHighlighted,
                             &m_clrMenuBarBtnTextDisabled,
                             &m_clrToolBarBtnText,
                             &m_clrToolBarBtnTextHighlighted,
                             &m_clrToolBarBtnTextDisabled,
                             &m_clrMenuText,
                             &m_clrMenuTextHighlighted,
                             &m_clrMenuTextDisabled,
                             &m_clrStatusBarText,
                             &m_clrStatusBarTextDisabled,
                             &m_clrStatusBarTextExtendedDisabled,
                             &m_clrEditBorder,
                             &m_clrEditBorderDisabled,
                             &m_clrEditBorderHighlighted,
                             &m_clrEditSelection,
                             &m_clrComboBorder,
                             &m_clrComboBorderDisabled,
                             &m_clrComboBorderPressed,
                             &m_clrComboBorderHighlighted,
                             &m_clrComboBtnStart,
                             &m_clrComboBtnFinish,
                             &m_clrComboBtnBorder,
                             &m_clrComboBtnDisabledStart,
                             &m_clrComboBtnDisabledFinish,
                             &m_clrComboBtnBorderDisabled,
                             &m_clrComboBtnPressedStart,
                             &m_clrComboBtnPressedFinish,
                             &m_clrComboBtnBorderPressed,
                             &m_clrComboBtnHighlightedStart,
                             &m_clrComboBtnHighlightedFinish,
                             &m_clrComboBtnBorderHighlighted,
                             &m_clrComboSelection,
                             &m_clrHeaderNormalStart,
                             &m_clrHeaderNormalFinish,
                             &m_clrHeaderNormalBorder,
                             &m_clrHeaderNormalText,
                             &m_clrHeaderHighlightedStart,
                             &m_clrHeaderHighlightedFinish,
                             &m_clrHeaderHighlightedBorder,
                             &m_clrHeaderHighlightedText,
                             &m_clrHeaderPressedStart,
                             &m_clrHeaderPressedFinish,
                             &m_clrHeaderPressedBorder,
                             &m_clrHeaderPressedText,
                             &m_clrMenuSeparator1,
                             &m_clrMenuSeparator2,
                             &m_clrMenuGroupText,
                             &m_clrTaskGroupCaptionHighDark,
                             &m_clrTaskGroupCaptionHighLight,
                             &m_clrTaskGroupCaptionHighSpecDark,
                             &m_clrTaskGroupCaptionHighSpecLight,
                             &m_clrTaskGroupCaptionTextSpec,
                             &m_clrTaskGroupCaptionTextHighSpec,
                             &m_clrTaskGroupCaptionText,
                             &m_clrTaskGroupCaptionTextHigh,
                             &m_clrTabTextActive,
                             &m_clrTabTextInactive,
                             &m_clrTabTextHighlighted,
                             &m_clrTab3DTextActive,
                             &m_clrTab3DTextInactive,
                             &m_clrTab3DTextHighlighted,
                             &m_clrTabFlatTextActive,
                             &m_clrTabFlatTextInactive,
                             &m_clrTabFlatTextHighlighted,
                             &m_clrOutlookPageText,
                             &m_clrOutlookPageTextHighlighted,
                             &m_clrOutlookPageTextPressed,
                             &m_clrOutlookCaptionText,
                             &m_clrGridHeaderNormalStart,
                             &m_clrGridHeaderNormalFinish,
                             &m_clrGridHeaderNormalBorder,
                             &m_clrGridHeaderPressedStart,
                             &m_clrGridHeaderPressedFinish,
                             &m_clrGridHeaderPressedBorder,
                             &m_clrGridHeaderAllNormalBackStart,
                             &m_clrGridHeaderAllNormalBackFinish,
                             &m_clrGridHeaderAllPressedBackStart,
                             &m_clrGridHeaderAllPressedBackFinish,
                             &m_clrGridHeaderAllNormalBorderHighlighted,
                             &m_clrGridHeaderAllNormalBorderShadow,
                             &m_clrGridHeaderAllPressedBorderHighlighted,
                             &m_clrGridHeaderAllPressedBorderShadow,
                             &m_clrGridHeaderAllNormalSignStart,
                             &m_clrGridHeaderAllNormalSignFinish,
                             &m_clrGridHeaderAllPressedSignStart,
                             &m_clrGridHeaderAllPressedSignFinish,
                             &m_clrGridGroupLine,
                             &m_clrGridGroupSubLine,
                             &m_clrPopupGradientLight,
                             &m_clrPopupGradientDark,
                             &m_clrRibbonHyperlinkInactive,
                             &m_clrRibbonHyperlinkActive,
                             &m_clrRibbonStatusbarHyperlinkInactive,
                             &m_clrRibbonStatusbarHyperlinkActive,
                             &m_clrDlgBackground,
                             &m_clrDlgButtonsArea,
                             &m_clrMenuShadowTint})
        *pColor = kNoColor;
    // The 3D and flat tab colours use the marker kColorNotSet instead of kNoColor, so code that
    // checks whether a style supplied them must compare with that one.
    for (COLORREF* pColor : {&m_clrTab3DFace, &m_clrTab3DBlack, &m_clrTab3DDark, &m_clrTab3DDarkShadow,
                             &m_clrTab3DLight, &m_clrTab3DHighlight, &m_clrTabFlatFace, &m_clrTabFlatBlack,
                             &m_clrTabFlatDark, &m_clrTabFlatDarkShadow, &m_clrTabFlatLight, &m_clrTabFlatHighlight})
        *pColor = kColorNotSet;

    // From here on the members get working values instead of a marker, so painting has something
    // to use even if the document is silent about them.
    m_clrCaptionBarText = m_clrCaptionBarTextMessage = ZUVIGlobalData.windowColor;
    m_clrPlannerTodayCaption1Start = RGB(247, 208, 112);
    m_clrPlannerTodayCaption1Finish = RGB(251, 230, 148);
    m_clrPlannerTodayCaption2Start = RGB(239, 155, 30);
    m_clrPlannerTodayCaption2Finish = RGB(250, 224, 139);
    m_clrPlannerTodayCaptionBorder = RGB(238, 147, 17);
    // Taken from the current system button colours, so these defaults follow a change of the
    // Windows colours at the next refresh.
    m_clrPlannerNcArea = ZUVIGlobalData.buttonFaceColor;
    m_clrPlannerNcLine = ZUVIGlobalData.buttonShadowColor;
    m_clrPlannerNcText = ZUVIGlobalData.buttonTextColor;
    m_clrGridLeftOffset = ZUVIGlobalData.barFaceColor;
    m_clrCalculatorBtnText = m_clrCalculatorBtnTextExt = m_clrCalculatorBtnTextUser = ZUVIGlobalData.buttonFaceColor;
    m_bToolTipStyle = FALSE;
    m_bCaptionTextCenter = FALSE;
    m_szSysBtnConst[0] = m_szSysBtnConst[1] = CSize(0, 0);
    // The same value that OnUpdateSystemColors passes to LoadStyle, so a failed load leaves the
    // usual type in place.
    m_nType = 20;
}

// --- planner colours ------------------------------------------------------------------------------

COLORREF CZUVIVisualManager2007::CalcPlannerTint(COLORREF color, BOOL bStrong, BOOL bSoft)
{
    // Soft is tested first and wins if both flags are set. For a saturation of 0.5 and a value of
    // 0.8, soft gives 0.385 and 0.824, strong gives 0.1 and 0.912, and neither gives 0.17 and
    // 0.896.
    if (bSoft)
        return ScaleHsv(color, 0.77, 1.03);
    return bStrong ? ScaleHsv(color, 0.2, 1.14) : ScaleHsv(color, 0.34, 1.12);
}

// Working hours take the strong tint, which is nearly white, and other hours the soft one, which
// keeps more of the colour. A saturation of 0.5 becomes 0.1 for working cells and 0.385 for the
// rest, so the two stay easy to tell apart.
COLORREF CZUVIVisualManager2007::CalcPlannerCellColor(COLORREF color, BOOL bWorking)
{
    return bWorking ? CalcPlannerTint(color, TRUE, FALSE) : CalcPlannerTint(color, FALSE, TRUE);
}

// Goes the other way from the cell tints, to a deeper and darker shade that stands out against
// them: saturation 0.5 and value 0.8 become 0.94 and 0.448. Above a saturation of about 0.53 the
// cap in ScaleHsv takes effect.
COLORREF CZUVIVisualManager2007::CalcPlannerSelectionColor(COLORREF color)
{
    return ScaleHsv(color, 1.88, 0.56);
}

COLORREF CZUVIVisualManager2007::CalcPlannerLineColor(COLORREF color)
{
    return ScaleHsv(color, 1.6, 0.85);
}
