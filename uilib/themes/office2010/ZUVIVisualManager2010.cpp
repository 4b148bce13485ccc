// The Office 2010 theme's class: its own scheme number beside the shared style module, loading its
// documents on every colour refresh, the additions of its RIBBON section and the accent-coloured
// copies of the application and backstage buttons.

#include "uilib/themes/office2010/ZUVIVisualManager2010.h"

#include "platform/mfc/MfcResources.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/core/xml/ZUVITagManager.h"

// Loads the Office 2010 style document and keeps the images and colours that this look adds to the
// 2007 theme. A colour refresh empties the old resources, takes the 2003 colours, finds the style
// module if there is none yet, and then loads the document of the current scheme; the parsers here
// check its version and read the extra ribbon and backstage entries. The scheme number is static
// and outlives any one theme object. Accent-coloured renderers are made on first use and have to
// be dropped whenever their source images or the accent change.
IMPLEMENT_DYNCREATE(CZUVIVisualManager2010, CZUVIVisualManager2007)

int CZUVIVisualManager2010::m_nStyleScheme = CZUVIVisualManager2010::Office2010_Silver;

namespace
{
// A document that states another version is refused by ParseStyleVersion.
constexpr int kStyleVersion2010 = 2010;
constexpr int kStyleType2010 = 30;
// The image colour the accent replaces.
constexpr COLORREF kAccentSource = RGB(0, 0, 192);

// The position in this list is the index into m_ctxCategoryExtra, so the order fixes which images
// each context colour gets, and the list needs at least kContextCategoryColors entries.
constexpr LPCTSTR kContextImagePrefixes2010[] = {L"RB_CTX_R_", L"RB_CTX_O_", L"RB_CTX_Y_", L"RB_CTX_G_",
                                                 L"RB_CTX_B_", L"RB_CTX_I_", L"RB_CTX_V_"};

// Null when there is no current manager or when it is a different theme.
CZUVIVisualManager2010* CurrentTheme2010()
{
    return DYNAMIC_DOWNCAST(CZUVIVisualManager2010, CZUVIVisualManager::GetCurrentManager());
}
}  // namespace

CZUVIVisualManager2010::CZUVIVisualManager2010(BOOL bTemporary) : CZUVIVisualManager2007(bTemporary)
{
    m_bRibbonPanelCaptionPanelText = FALSE;
}

// Both scheme numbers outlive the theme object.
CZUVIVisualManager2010::~CZUVIVisualManager2010()
{
    // Releasing the module sets this class's scheme back to silver. Both guards are created before
    // that call, so they put the numbers back after it and the next theme object starts with the
    // scheme last chosen.
    const CZUVIScopedValue scheme2007(CZUVIVisualManager2007::m_nStyleScheme);
    const CZUVIScopedValue scheme(m_nStyleScheme);
    ReleaseStyleModule();
}

BOOL CZUVIVisualManager2010::IsNewLook()
{
    return TRUE;
}

// --- scheme and style module ---------------------------------------------------------------------

CString CZUVIVisualManager2010::GetStyleResourceName(int nScheme)
{
    // Indexed by the Style values, so the order must match that enum: 2 gives
    // BLACK_IDX_RUZ_OFFICE2010_STYLE. A number outside 0 to 2 gives the name without a prefix.
    static const LPCTSTR kPrefixes[] = {L"BLUE_", L"SILVER_", L"BLACK_"};
    CString strName = nScheme >= 0 && nScheme < int(std::size(kPrefixes)) ? kPrefixes[nScheme] : L"";
    return strName + L"IDX_RUZ_OFFICE2010_STYLE";
}

BOOL CZUVIVisualManager2010::SetStyle(int nScheme)
{
    // The switching itself is shared with the 2007 theme. This class supplies its own scheme
    // number and document name, and says whether a 2010 theme is the one in use now.
    return SwitchScheme(m_nStyleScheme, nScheme, GetStyleResourceName(nScheme), CurrentTheme2010() != nullptr);
}

void CZUVIVisualManager2010::ReleaseStyleModule()
{
    // The module is held in the base's statics, so the base releases it; only the scheme number
    // belongs to this class and is reset here.
    CZUVIVisualManager2007::ReleaseStyleModule();
    m_nStyleScheme = Office2010_Silver;
}

// --- loading --------------------------------------------------------------------------------------

void CZUVIVisualManager2010::OnUpdateSystemColors()
{
    // Emptying comes first, so that a refresh which stops early leaves no images of the previous
    // style behind.
    ResetStyleResources();
    // Goes straight to the 2003 step, past the 2007 one, because this class loads its own document
    // further down.
    CZUVIVisualManager2003::OnUpdateSystemColors();
    // From here on the look depends on the style; on these systems, or without rich colour, the
    // 2003 colours just taken remain in use.
    if (ZUVIGlobalData.isWin9x || !ZUVIGlobalData.isWin2000OrLater || !IsRichColor())
        return;
    m_nPopupMenuBorderSize = 1;
    if (m_hStyleModule == nullptr)
    {
        // Finding the module stores it and reloads through this same operation.
        SetStyle(m_nStyleScheme);
        // The nested call has already run this whole method, including the adjustments at its end,
        // so loading again would only repeat the work. If it did not load a style, the code goes
        // on and tries by itself.
        if (m_bStyleLoaded)
            return;
    }
    // The adjustments below use colours that the load has just set, so they must follow it and are
    // skipped when it fails.
    if (!LoadStyle(GetStyleResourceName(m_nStyleScheme), kStyleType2010))
        return;
    // The Office 2007 reader leaves this brush in the global bar light colour; slider ticks take the
    // style's bar shadow rather than the older theme's darker one.
    RebuildBrush(m_brBarLight, m_clrToolBarGradientLight);
    m_clrSliderTick = ZUVIGlobalData.barShadowColor;
}

BOOL CZUVIVisualManager2010::ParseStyleVersion(const CString& strItem)
{
    CZUVITagManager tags(strItem);
    int nVersion = 0;
    // A missing number is refused just like a wrong one.
    if (!tags.ReadInt(L"NUMBER", nVersion) || nVersion != kStyleVersion2010)
        return FALSE;
    // Single-digit types are brought to the scale the painters compare against: 3 becomes 30,
    // while 30 stays as it is.
    if (tags.ReadInt(L"TYPE", m_nType) && m_nType < 10)
        m_nType *= 10;
    CString strPrefix;
    // The prefix is optional; without the tag the shared one keeps its present value.
    if (tags.CutTag(L"ID_PREFIX", strPrefix))
        m_strImagePrefix = strPrefix;
    return TRUE;
}

// --- reset ----------------------------------------------------------------------------------------

void CZUVIVisualManager2010::ResetStyleResources()
{
    for (CZUVIControlRenderer* pRenderer :
         {&m_rndRibbonCategoryTabFrame, &m_rndRibbonPanelBack, &m_rndRibbonBtnGroupSeparator, &m_rndBackstagePanelBack,
          &m_rndBackstageBtnNormal, &m_rndBackstageBtnView, &m_rndBackstageBtnPush, &m_rndOutlookSplitter})
        pRenderer->CleanUp();
    for (CZUVIToolBarImages* pImages : {&m_imgRibbonMinimizeIcon, &m_imgBackstageViewIcon, &m_imgBackstageListIcon,
                                        &m_imgBackstageSepHorz, &m_imgBackstageSepVert})
        pImages->Clear();
    for (ContextCategoryExtra& extra : m_ctxCategoryExtra)
    {
        for (CZUVIControlRenderer* pRenderer : {&extra.rndSeparator, &extra.rndPanel, &extra.rndTabGlow})
            pRenderer->CleanUp();
        // The cache holds pictures painted with the old panel images, so it is emptied along with
        // them.
        extra.cachePanel.Clear();
    }
    m_cacheRibbonPanelBack.Clear();
    // Tinted copies are rebuilt only when empty; left alone here, they would go on showing the
    // previous style's buttons.
    CleanTintedRenderers();
    m_clrBackstageText = m_clrBackstageTextHighlighted = kNoColor;
    m_clrBackstageTextActive = m_clrBackstageTextDisabled = kNoColor;
    // The base clears its own members last, after everything this class adds.
    CZUVIVisualManager2007::ResetStyleResources();
}

// --- accent colour --------------------------------------------------------------------------------

void CZUVIVisualManager2010::SetThemeOption(int nValue)
{
    CZUVIVisualManager2007::SetThemeOption(nValue);
    // The existing copies carry the old accent. Emptying them makes TintedRenderer build new ones
    // the next time a button is painted.
    CleanTintedRenderers();
}

void CZUVIVisualManager2010::CleanTintedRenderers()
{
    for (CZUVIControlRenderer* pRenderer :
         {&m_rndRibbonBtnMainTinted, &m_rndBackstageBtnNormalTinted, &m_rndBackstageBtnViewTinted})
        pRenderer->CleanUp();
}

CZUVIControlRenderer& CZUVIVisualManager2010::TintedRenderer(CZUVIControlRenderer& source, CZUVIControlRenderer& tinted)
{
    // An option of -1 means no accent, and a style that lacks the image has nothing to tint; both
    // return the source unchanged.
    if (m_nThemeOption == -1 || source.GetImages().GetCount() == 0)
        return source;
    // The copy is made once and reused while it holds images. The mask drops the top byte, leaving
    // a plain RGB value: 0x010000FF becomes 0x000000FF, pure red.
    if (tinted.GetImages().GetCount() == 0 && source.CopyTo(tinted))
        tinted.GetImages().MapColor(kAccentSource, COLORREF(m_nThemeOption) & 0x00FFFFFF);
    // If copying failed, the untinted source is drawn rather than nothing.
    return tinted.GetImages().GetCount() > 0 ? tinted : source;
}

// --- RIBBON ---------------------------------------------------------------------------------------

// The Office 2007 reader runs first; what this look reads differently is put right after it.
BOOL CZUVIVisualManager2010::ParseStyleRibbon(const CString& strItem)
{
    if (!CZUVIVisualManager2007::ParseStyleRibbon(strItem))
        return FALSE;
    // One-piece panels; panel buttons keep the toolbar button texts.
    m_rndRibbonPanelBack_T.CleanUp();
    m_rndRibbonPanelBack_B.CleanUp();
    // These replace whatever the 2007 reader has just set. They take the toolbar colours as they
    // stand at this moment, so a document has to give those before its RIBBON section for them to
    // count here.
    m_clrRibbonPanelBtnText = m_clrToolBarBtnText;
    m_clrRibbonPanelBtnTextHighlighted = m_clrToolBarBtnTextHighlighted;
    m_clrRibbonPanelBtnTextDisabled = m_clrToolBarBtnTextDisabled;
    ParseRibbonAdditions(strItem);
    return TRUE;
}

void CZUVIVisualManager2010::ParseRibbonAdditions(const CString& strItem)
{
    // The base read the same constant text through a manager of its own, so tags it has cut out
    // are still present here.
    CZUVITagManager tags(strItem);
    CString section;
    if (tags.CutTag(L"CATEGORY", section))
    {
        CZUVITagManager category(section);
        ReadStyleRenderer(category, L"TAB_FRAME", m_rndRibbonCategoryTabFrame, L"RB_CAT_TAB_FRAME");
    }
    if (tags.CutTag(L"PANEL", section))
    {
        CZUVITagManager panel(section);
        CString group;
        if (panel.CutTag(L"BACK", group))
        {
            CZUVITagManager back(group);
            ReadStyleRenderer(back, L"FULL", m_rndRibbonPanelBack, L"RB_PNL_BACK");
        }
        if (panel.CutTag(L"BUTTONS", group))
        {
            CZUVITagManager buttons(group);
            ReadStyleImages(buttons, L"BUTTON_MINIMIZE_ICON", m_imgRibbonMinimizeIcon, L"RB_BTN_MINIMIZE_ICON");
            ReadStyleRenderer(buttons, L"BUTTON_GROUP_SEPARATOR", m_rndRibbonBtnGroupSeparator,
                              L"RB_BTN_GRP_SEPARATOR");
        }
    }
    if (tags.CutTag(L"CONTEXT", section))
        ParseRibbonContextAdditions(section);
    // Gets the whole remaining section rather than a cut-out part, because the backstage text
    // colours must be set even when there is no BACKSTAGE tag.
    ParseBackstage(tags);
}

// The three images each context colour adds share the geometry read once, like the Office 2007 four.
void CZUVIVisualManager2010::ParseRibbonContextAdditions(const CString& strContext)
{
    CZUVITagManager context(strContext);
    CString strCategory;
    if (!context.CutTag(L"CATEGORY", strCategory))
        return;
    CZUVITagManager category(strCategory);
    // Read once from the document and then used for every colour; only the image name changes
    // inside the loop.
    CZUVIControlRendererParams glow, separator, panel;
    BOOL hasGlow = FALSE;
    CString tab;
    if (category.CutTag(L"TAB", tab))
    {
        CZUVITagManager tabTags(tab);
        hasGlow = tabTags.ReadControlRendererParams(L"GLOW", glow);
    }
    const BOOL hasSeparator = category.ReadControlRendererParams(L"SEPARATOR", separator);
    const BOOL hasPanel = category.ReadControlRendererParams(L"PANEL", panel);

    const auto create =
        [](BOOL hasParams, CZUVIControlRendererParams& params, CZUVIControlRenderer& renderer, const CString& imageName)
    {
        // An entry the document does not give leaves its renderer empty for all colours.
        if (!hasParams)
            return;
        // The shared parameters still name the previous colour's image, so the new name must be
        // set before each Create.
        params.SetResource(GetImageResourceName(imageName));
        renderer.Create(params);
    };
    for (int i = 0; i < kContextCategoryColors; ++i)
    {
        ContextCategoryExtra& extra = m_ctxCategoryExtra[i];
        // For index 0 the glow image is looked up as RB_CTX_R_CAT_TAB_GLOW.
        const CString prefix = kContextImagePrefixes2010[i];
        create(hasGlow, glow, extra.rndTabGlow, prefix + L"CAT_TAB_GLOW");
        create(hasSeparator, separator, extra.rndSeparator, prefix + L"CAT_SEPARATOR");
        create(hasPanel, panel, extra.rndPanel, prefix + L"CAT_PANEL");
    }
}

void CZUVIVisualManager2010::ParseBackstage(CZUVITagManager& tags)
{
    // Defaults from the toolbar come first, so a style without a BACKSTAGE section still has
    // usable text colours instead of kNoColor.
    m_clrBackstageText = m_clrToolBarBtnText;
    m_clrBackstageTextHighlighted = m_clrBackstageTextActive = m_clrToolBarBtnTextHighlighted;
    m_clrBackstageTextDisabled = m_clrToolBarBtnTextDisabled;
    CString section;
    if (!tags.CutTag(L"BACKSTAGE", section))
        return;
    CZUVITagManager backstage(section);
    ReadStyleRenderer(backstage, L"PANEL_BACK", m_rndBackstagePanelBack, L"RB_BS_PNL_BACK");
    ReadStyleRenderer(backstage, L"BUTTON_NORMAL", m_rndBackstageBtnNormal, L"RB_BS_BTN_NORMAL");
    ReadStyleRenderer(backstage, L"BUTTON_VIEW", m_rndBackstageBtnView, L"RB_BS_BTN_VIEW");
    ReadStyleImages(backstage, L"BUTTON_VIEW_ICON", m_imgBackstageViewIcon, L"RB_BS_BTN_VIEW_ICON");
    ReadStyleImages(backstage, L"BUTTON_LIST_ICON", m_imgBackstageListIcon, L"RB_BS_BTN_LIST_ICON");
    ReadStyleImages(backstage, L"SEPARATOR_HORZ", m_imgBackstageSepHorz, L"RB_BS_SEP_H");
    ReadStyleImages(backstage, L"SEPARATOR_VERT", m_imgBackstageSepVert, L"RB_BS_SEP_V");
    ReadStyleRenderer(backstage, L"BUTTON_PUSH", m_rndBackstageBtnPush, L"RB_BS_BTN_PUSH");
    // Highlighted text follows a given normal colour unless the style names one itself, so this
    // must stay ahead of the TextHighlighted line. The active colour does not follow; it keeps the
    // toolbar default until TextActive is read.
    if (ReadStyleColor(backstage, L"TextNormal", m_clrBackstageText))
        m_clrBackstageTextHighlighted = m_clrBackstageText;
    ReadStyleColor(backstage, L"TextHighlighted", m_clrBackstageTextHighlighted);
    ReadStyleColor(backstage, L"TextActive", m_clrBackstageTextActive);
    ReadStyleColor(backstage, L"TextDisabled", m_clrBackstageTextDisabled);
}
