// The Scenic theme's class: the requested look, the style module that holds the document and its
// images, the colour refresh that loads the style, the reset of what a load fills, and the flat look
// of Windows 8 and later.

#include "uilib/themes/scenic/ZUVIVisualManagerScenic.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIResourceModuleScope.h"
#include "uilib/core/xml/ZUVITagManager.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/themes/skins/ZUVIStyleValues.h"

#include <vssym32.h>

// Switches a ribbon and menu theme between a skin read from a resource document and a flat variant
// made by shifting colours. A refresh enters at OnUpdateSystemColors; with no module stored it
// goes to OnUpdateSchemeColors, which either finds a module or applies the flat look. Storing a
// module calls the refresh again, and that second pass resets the old skin and reads the document.
// The requested style is static and so shared by every instance, while the module handle, its
// ownership flag and the skin belong to one instance.
IMPLEMENT_DYNCREATE(CZUVIVisualManagerScenic, CZUVIWinXPVisualManager)

int CZUVIVisualManagerScenic::m_nStyle = CZUVIVisualManagerScenic::StyleAuto;

namespace
{
constexpr LPCTSTR kStyleResourceType = L"STYLE_XML";
// The visual-styles colour of a hot push button: the accent of Windows 10.
constexpr int kAccentColorProperty = 3805;

// Module handles at or below 32 are the error codes of the old loader, not modules.
BOOL IsModuleHandle(HINSTANCE hinst)
{
    return reinterpret_cast<ULONG_PTR>(hinst) > 32;
}

// A bare file name: no folder, drive or stream part and no climb, so it can only name a file of
// the folder it is joined to.
BOOL IsBareFileName(const CString& strName)
{
    return !strName.IsEmpty() && strName.FindOneOf(L"\\/:") < 0 && strName != L"." && strName != L"..";
}

CString ProgramFolder()
{
    // A result equal to MAX_PATH means the path was cut off, so it is refused like a failure and
    // the caller gets an empty string.
    wchar_t path[MAX_PATH] = {};
    const DWORD nLength = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (nLength == 0 || nLength >= MAX_PATH)
        return CString();
    CString strPath(path);
    // Keeps the trailing backslash, so a file name can be appended directly: "C:\App\tool.exe" has
    // its last backslash at index 6, and Left(7) gives "C:\App\".
    return strPath.Left(strPath.ReverseFind(L'\\') + 1);
}
}  // namespace

CZUVIVisualManagerScenic::CZUVIVisualManagerScenic(BOOL bTemporary) : CZUVIWinXPVisualManager(bTemporary)
{
    m_bRibbonFlatLook = TRUE;
    m_bRibbonContextColorFill = FALSE;
    // Virtual calls made during construction stop at this class, so the whole load started here
    // uses this class's versions of the module and resource-name methods, even when a derived
    // class overrides them.
    CZUVIVisualManagerScenic::OnUpdateSystemColors();
}

// The module stays: the next Scenic theme finds it again without a search.
CZUVIVisualManagerScenic::~CZUVIVisualManagerScenic()
{
    if (AfxGetResourceHandle() != nullptr)
        CZUVIMenuGlyphSet::Recolor(0, kNoColor);
    // Only a module opened by LoadStyleModuleFile is owned and freed. One found through the
    // resource search belongs to whoever loaded it.
    if (m_bStyleModuleOwned && IsModuleHandle(m_hStyleModule))
        ::FreeLibrary(m_hStyleModule);
}

// Resolves the automatic setting on each call and leaves m_nStyle unchanged: StyleAuto gives 2 on
// Windows 8 or later and 1 before that. An explicit value is returned as it is, without a range
// check.
int CZUVIVisualManagerScenic::GetEffectiveStyle()
{
    if (m_nStyle != StyleAuto)
        return m_nStyle;
    return ZUVIGlobalData.isWin8OrLater ? StyleWindows8 : StyleWindows7;
}

// Both conditions are needed: the colour mode can change after a style was loaded, and a rich
// colour mode says nothing about whether a document was read.
BOOL CZUVIVisualManagerScenic::IsStyleInForce() const
{
    return m_bStyleLoaded && IsRichColor();
}

// --- style module ---------------------------------------------------------------------------------

BOOL CZUVIVisualManagerScenic::LoadStyleModule(BOOL)
{
    // A module already stored counts as success, and nothing is reloaded. A fresh search needs
    // ReleaseStyleModule first.
    if (IsModuleHandle(m_hStyleModule))
        return TRUE;
    const CString strResource = GetStyleResourceName();
    const HINSTANCE hinst = AfxFindResourceHandle(strResource, kStyleResourceType);
    // AfxFindResourceHandle falls back to the default resource handle when nothing matches, so a
    // non-null result proves nothing until the resource is looked up in it.
    if (hinst == nullptr || ::FindResourceW(hinst, strResource, kStyleResourceType) == nullptr)
        return FALSE;
    ReleaseStyleModule();
    SetStyleModule(hinst);
    return TRUE;
}

// Opens and checks the new module before letting go of the current one, so every failure path
// leaves the present style untouched.
BOOL CZUVIVisualManagerScenic::LoadStyleModuleFile(LPCTSTR lpszFileName)
{
    const CString strName(lpszFileName);
    const CString strFolder = ProgramFolder();
    if (!IsBareFileName(strName) || strFolder.IsEmpty())
        return FALSE;
    // Mapped as data only: resources can be read, but no code of the module runs and its imports
    // are not resolved.
    const HINSTANCE hinst =
        ::LoadLibraryExW(strFolder + strName, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (hinst == nullptr)
        return FALSE;
    if (::FindResourceW(hinst, GetStyleResourceName(), kStyleResourceType) == nullptr)
    {
        // A module without the document leaves the built-in style in place.
        ::FreeLibrary(hinst);
        return FALSE;
    }
    // Clearing the old handle first also matters when the same file is loaded again. The loader
    // may return an equal handle, and SetStyleModule would then skip the reload.
    ReleaseStyleModule();
    SetStyleModule(hinst);
    // Must follow SetStyleModule, which clears the flag. Set earlier, it would be lost and the
    // module would never be freed.
    m_bStyleModuleOwned = TRUE;
    return TRUE;
}

// Stores the request, then acts on the effective style. Returns FALSE only when the Windows 7 look
// is wanted and its document cannot be found. A value outside the enum, such as 3, gets the plain
// visual-styles colours and TRUE.
BOOL CZUVIVisualManagerScenic::OnUpdateSchemeColors(int nStyle, BOOL bUnused)
{
    m_nStyle = nStyle;
    if (GetEffectiveStyle() == StyleWindows7)
    {
        if (LoadStyleModule(bUnused))
            return TRUE;
        // Without the document the theme draws as the visual-styles theme, with its colours.
        ResetStyleResources();
        CZUVIWinXPVisualManager::OnUpdateSystemColors();
        return FALSE;
    }
    // The flat look keeps no module, so the handle stays null and each later colour refresh in a
    // rich colour mode comes back through this method.
    ReleaseStyleModule();
    ResetStyleResources();
    // Has to run before ApplyFlatLook, which adjusts the colours it finds instead of setting fixed
    // ones.
    CZUVIWinXPVisualManager::OnUpdateSystemColors();
    if (GetEffectiveStyle() == StyleWindows8)
        ApplyFlatLook();
    return TRUE;
}

// Takes a module without owning it and reloads the skin from it. It does not free the previous
// handle, so both loaders call ReleaseStyleModule beforehand.
void CZUVIVisualManagerScenic::SetStyleModule(HINSTANCE hinst)
{
    m_bStyleModuleOwned = FALSE;
    if (hinst == m_hStyleModule)
        return;
    // Stored before the refresh: with a null handle OnUpdateSystemColors would search again, find
    // the module and return here without end.
    m_hStyleModule = hinst;
    // The module is this theme's own, so this theme reloads, current or not.
    OnUpdateSystemColors();
}

// Forgets the module and the image prefix that goes with it, but leaves the loaded images and
// colours alone. ResetStyleResources clears those.
void CZUVIVisualManagerScenic::ReleaseStyleModule()
{
    if (m_bStyleModuleOwned && IsModuleHandle(m_hStyleModule))
        ::FreeLibrary(m_hStyleModule);
    m_bStyleModuleOwned = FALSE;
    m_hStyleModule = nullptr;
    m_strImagePrefix.Empty();
}

// With the prefix "SCENIC_" a name "TAB" becomes "SCENIC_TAB"; with no prefix the name is used
// unchanged.
CString CZUVIVisualManagerScenic::MakeStyleResourceId(LPCWSTR lpszName)
{
    return m_strImagePrefix.IsEmpty() ? CString(lpszName) : m_strImagePrefix + lpszName;
}

// The two numbers are joined without a separator, which gives "ZUVIStyleScenic3051.dll".
CString CZUVIVisualManagerScenic::GetStyleDllName()
{
    CString strVersion;
    strVersion.Format(L"%d%d", 30, 51);
    return L"ZUVIStyleScenic" + strVersion + L".dll";
}

CString CZUVIVisualManagerScenic::GetStyleResourceName()
{
    return CString(L"SCENIC_") + L"IDX_RUZ_STYLE";
}

// --- colour refresh -------------------------------------------------------------------------------

void CZUVIVisualManagerScenic::OnUpdateSystemColors()
{
    if (!IsRichColor())
    {
        CZUVIWinXPVisualManager::OnUpdateSystemColors();
        return;
    }
    if (m_hStyleModule == nullptr)
    {
        // Finding the module stores it and comes back through this same operation.
        OnUpdateSchemeColors(m_nStyle, FALSE);
        return;
    }
    // Lives until the method returns, so it spans both the loading of the document and the reading
    // of its sections.
    CZUVIResourceModuleScope module(m_hStyleModule);
    // Clears m_bStyleLoaded along with the old skin, so if the document cannot be loaded below,
    // drawing falls back to the base theme.
    ResetStyleResources();
    CZUVIWinXPVisualManager::OnUpdateSystemColors();
    m_bFadeInactiveImage = FALSE;
    m_bShadowHighlightedImage = FALSE;
    CZUVITagManager document;
    if (!document.LoadFromResource(GetStyleResourceName(), kStyleResourceType))
        return;
    if (!LoadStyleDocument(document))
        return;
    NONCLIENTMETRICSW metrics{};
    // Relies on the reset above having deleted the old font, because a CFont must be empty before
    // a new one is created in it. If the query fails, the font stays empty.
    if (ZUVIGlobalData.QueryNonClientMetrics(metrics))
        m_fontCaption.CreateFontIndirect(&metrics.lfCaptionFont);
}

// Works relative to the current colours, so a second call without a base refresh in between would
// shift them again. Brushes and pens are rebuilt after their colours because a GDI object keeps
// the colour it was created with.
void CZUVIVisualManagerScenic::ApplyFlatLook()
{
    CZUVIGlobalData& global = ZUVIGlobalData;
    global.barFaceColor = CZUVIDrawManager::ColorMakeLighter(global.barFaceColor, 0.03);
    CZUVIStyleValues::RebuildBrush(global.barFaceBrush, global.barFaceColor);
    global.barShadowColor = CZUVIDrawManager::ColorMakeLighter(global.barShadowColor, 0.2);
    global.barDarkShadowColor = CZUVIDrawManager::ColorMakeLighter(global.barDarkShadowColor, 0.03);
    global.barLightColor = CZUVIDrawManager::ColorMakeLighter(global.barLightColor, 0.03);
    global.barHighlightColor = CZUVIDrawManager::ColorMakeLighter(global.barHighlightColor, 0.03);
    global.barTextColor = CZUVIDrawManager::ColorMakeLighter(global.barTextColor, 0.1);

    const HTHEME hButton = GetThemeHandle(ThemeButton);
    COLORREF clrAccent = 0;
    // The accent is used only if every step succeeds: Windows 10 or later, an open button theme,
    // the theme function present and the colour found. Otherwise the highlight colours already set
    // are adjusted.
    if (global.isWin10OrLater && hButton != nullptr && m_pfnGetThemeColor != nullptr &&
        m_pfnGetThemeColor(hButton, BP_PUSHBUTTON, PBS_HOT, kAccentColorProperty, &clrAccent) == S_OK)
    {
        m_clrHighlight = CZUVIDrawManager::ColorMakeDarker(clrAccent, 0.02);
        m_clrHighlightDn = m_clrHighlightChecked = CZUVIDrawManager::ColorMakeDarker(m_clrHighlight, 0.05);
        m_clrHighlightBorder = CZUVIDrawManager::ColorMakeDarker(m_clrHighlight, 0.2);
    }
    else
    {
        // Saves the original highlight for the pressed state before the next line lightens it. The
        // checked colour is then derived from the lightened value.
        m_clrHighlightDn = m_clrHighlight;
        m_clrHighlight = CZUVIDrawManager::ColorMakeLighter(m_clrHighlight, 0.09);
        m_clrHighlightChecked = CZUVIDrawManager::ColorMakeDarker(m_clrHighlight, 0.05);
        m_clrHighlightBorder = CZUVIDrawManager::ColorMakeLighter(m_clrHighlightBorder, 0.3);
    }
    // Needed because OnUpdateSchemeColors can be called directly, without the colour-mode check
    // that OnUpdateSystemColors makes.
    if (IsRichColor())
        m_clrMenuBkgnd = global.barHighlightColor;
    CZUVIStyleValues::RebuildBrush(m_brHighlight, m_clrHighlight);
    CZUVIStyleValues::RebuildBrush(m_brHighlightDn, m_clrHighlightDn);
    CZUVIStyleValues::RebuildBrush(m_brHighlightChecked, m_clrHighlightChecked);
    CZUVIStyleValues::RebuildBrush(m_brMenuBkgnd, m_clrMenuBkgnd);
    CZUVIStyleValues::RebuildPen(m_penHighlightBorder, m_clrHighlightBorder);
}

void CZUVIVisualManagerScenic::FillVertical(CDC* pDC, const CRect& rect, COLORREF clrTop, COLORREF clrBottom)
{
    CZUVIDrawManager dm(*pDC);
    // The bottom colour is passed first; exchanging the two arguments would turn the gradient
    // upside down.
    dm.FillGradient(rect, clrBottom, clrTop, TRUE);
}

// --- reset ----------------------------------------------------------------------------------------

void CZUVIVisualManagerScenic::RibbonContextCategoryStyle::CleanUp()
{
    for (CZUVIControlRenderer* pRenderer :
         {&m_rndBtnDefault, &m_rndCaption, &m_rndBack, &m_rndTab, &m_rndSeparator, &m_rndPanel})
        pRenderer->CleanUp();
    // The caches go together with the renderers, so that no bitmap made from the old images is
    // drawn after a new style is read.
    m_cacheBack.Clear();
    m_cacheBtnDefault.Clear();
    m_cachePanel.Clear();
}

// Returns the members a document fills to an empty state, so a new load never mixes with the old
// one. The lists are written by hand: a renderer or image member added to the class must be added
// here too.
void CZUVIVisualManagerScenic::ResetStyleResources()
{
    m_fontCaption.DeleteObject();
    m_penSeparator1.DeleteObject();
    m_penSeparator2.DeleteObject();
    for (CZUVIControlRenderer* pRenderer :
         {&m_rndPopupBorder,          &m_rndPopupResizeBar,         &m_rndRibbonComboBoxBtn,
          &m_rndMenuItemBack,         &m_rndMenuHighlighted[0],     &m_rndMenuHighlighted[1],
          &m_rndRibbonCaptionQA,      &m_rndRibbonCategoryBack,     &m_rndRibbonCategoryTab,
          &m_rndRibbonCategoryTabSep, &m_rndRibbonCategoryTabFrame, &m_rndRibbonBtnPage[0],
          &m_rndRibbonBtnPage[1],     &m_rndRibbonPanelBack,        &m_rndRibbonPanelBackSep,
          &m_rndRibbonPanelQAT,       &m_rndRibbonMainPanel,        &m_rndRibbonMainPanelBtn,
          &m_rndRibbonBtnNormal[0],   &m_rndRibbonBtnNormal[1],     &m_rndRibbonBtnLaunch,
          &m_rndRibbonBtnMain,        &m_rndRibbonBtnMainColored,   &m_rndRibbonSliderBtn[0],
          &m_rndRibbonSliderBtn[1],   &m_rndRibbonBtnDefault,       &m_rndRibbonBtnDefaultIcon,
          &m_rndRibbonBtnDefaultQAT,  &m_rndRibbonBtnCheck,         &m_rndRibbonBtnRadio,
          &m_rndRibbonBtnStatusPane,  &m_rndRibbonBtnPalette[0],    &m_rndRibbonBtnPalette[1],
          &m_rndRibbonBtnPalette[2],  &m_rndRibbonBorderQAT,        &m_rndRibbonBorderFloaty,
          &m_rndRibbonBorderPanel,    &m_rndRibbonKeyTip,           &m_rndRibbonContextSeparator})
        pRenderer->CleanUp();
    for (CZUVIControlRenderer& renderer : m_rndRibbonBtnGroup)
        renderer.CleanUp();
    for (auto& pair : m_rndRibbonBtnGroupMenu)
    {
        pair[0].CleanUp();
        pair[1].CleanUp();
    }
    for (auto& pair : m_rndRibbonBtnMenu)
    {
        pair[0].CleanUp();
        pair[1].CleanUp();
    }
    for (CZUVIToolBarImages* pImages :
         {&m_imgPopupResizeIconHV, &m_imgPopupResizeIconHVT, &m_imgPopupResizeIconV, &m_imgMenuItemCheck,
          &m_imgMenuItemRadio, &m_imgRibbonPanelSeparator, &m_imgRibbonBtnLaunchIcon, &m_imgRibbonBtnDefaultImage})
        pImages->Clear();
    m_clrRibbonKeyTipText[0] = m_clrRibbonKeyTipText[1] = kNoColor;
    for (RibbonContextCategoryStyle& context : m_RibbonContext)
        context.CleanUp();
    for (CZUVIBitmapCache& cache : m_cacheRibbon)
        cache.Clear();
    m_bToolTipParams = FALSE;
    m_ToolTipParams = CZUVIToolTipParams();
    // From here on IsStyleInForce is false until a document has been read successfully.
    m_bStyleLoaded = FALSE;
}
