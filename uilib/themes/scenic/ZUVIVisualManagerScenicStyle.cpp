// The Scenic style document: VERSION, GLOBALS, MENU, BARS and RIBBON read into the theme's members,
// with the defaults set between sections. Every value passes the shared checks of the style readers.

#include "uilib/themes/scenic/ZUVIVisualManagerScenic.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/xml/ZUVITagManager.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/themes/skins/ZUVIStyleValues.h"

#include <algorithm>
#include <iterator>

namespace
{
// The style document's version that these readers understand.
constexpr int kStyleVersion = 2007;
constexpr int kDefaultStyleType = 20;

using Values = CZUVIStyleValues;

// The image prefixes of the seven context colours: red, orange, yellow, green, blue, indigo, violet.
constexpr LPCTSTR kContextPrefixes[] = {L"RB_CTX_R_", L"RB_CTX_O_", L"RB_CTX_Y_", L"RB_CTX_G_",
                                        L"RB_CTX_B_", L"RB_CTX_I_", L"RB_CTX_V_"};

// Cuts the element and runs the reader over its content; nothing when the element is missing.
template <typename Read>
void ReadChild(CZUVITagManager& tags, LPCTSTR lpszTag, Read read)
{
    CString strContent;
    if (tags.CutTag(lpszTag, strContent))
    {
        // The element gets a manager of its own, so names that recur across sections, such as BACK
        // or TextNormal, are looked up within this element.
        CZUVITagManager child(strContent);
        read(child);
    }
}
}  // namespace

// Lets the section readers pass a bare image name; it is turned into the style's resource id here,
// in one place.
BOOL CZUVIVisualManagerScenic::ReadRenderer(CZUVITagManager& tags, LPCTSTR lpszTag, CZUVIControlRenderer& renderer,
                                            LPCTSTR lpszImage)
{
    return Values::ReadRenderer(tags, lpszTag, renderer, MakeStyleResourceId(lpszImage));
}

// The counterpart of ReadRenderer for image lists, with the same mapping of the name to a resource
// id.
BOOL CZUVIVisualManagerScenic::ReadImages(CZUVITagManager& tags, LPCTSTR lpszTag, CZUVIToolBarImages& images,
                                          LPCTSTR lpszImage)
{
    return Values::ReadImages(tags, lpszTag, images, MakeStyleResourceId(lpszImage));
}

// Reads the sections in an order that the defaults depend on: each group of defaults is built from
// colours that earlier sections may have changed, and is set just before the section that may
// override it. Returns FALSE, with no colour or image section read, when the STYLE element or a
// matching version is missing.
BOOL CZUVIVisualManagerScenic::LoadStyleDocument(CZUVITagManager& document)
{
    CString strStyle;
    // An empty STYLE element is treated like a missing one.
    if (!document.CutTag(L"STYLE", strStyle) || strStyle.IsEmpty())
        return FALSE;
    CZUVITagManager tags(strStyle);
    ReadChild(tags, L"VERSION",
              [this](CZUVITagManager& version)
              {
                  int nVersion = 0;
                  // The version must match exactly. A missing NUMBER leaves the check to fail as
                  // well, and the return leaves only this lambda; the outer method learns of it
                  // through m_bStyleLoaded.
                  if (!version.ReadInt(L"NUMBER", nVersion) || nVersion != kStyleVersion)
                      return;
                  int nType = kDefaultStyleType;
                  version.ReadInt(L"TYPE", nType);
                  // This flag is how the lambda reports success, so the check after the section
                  // relies on it being FALSE when the load begins.
                  m_bStyleLoaded = TRUE;
                  CString strPrefix;
                  // Spaces around the prefix are cut off. Without the tag the present prefix
                  // stays. This happens before any section that names images is read.
                  if (version.ReadString(L"ID_PREFIX", strPrefix))
                  {
                      strPrefix.Trim();
                      m_strImagePrefix = strPrefix;
                  }
              });
    if (!m_bStyleLoaded)
        return FALSE;

    ReadChild(tags, L"GLOBALS", [this](CZUVITagManager& globals) { ReadGlobals(globals); });
    // These defaults must come after GLOBALS, which can change the bar text and grayed text
    // colours, and before MENU, whose own text tags override them.
    m_clrMenuText = m_clrMenuTextHighlighted = ZUVIGlobalData.barTextColor;
    m_clrMenuTextDisabled = ZUVIGlobalData.grayTextColor;
    ReadChild(tags, L"MENU", [this](CZUVITagManager& menu) { ReadMenu(menu); });
    // This stands between MENU and RIBBON because it uses the menu's separator, margin and item
    // border colours and prepares the edit, panel and button colours that RIBBON may replace.
    SetDefaultsAfterMenu();
    ReadChild(tags, L"BARS", [this](CZUVITagManager& bars) { ReadBars(bars); });
    // All the tab text colours start as the bar text, so a style that names only TextNormal still
    // has usable highlighted and disabled colours.
    for (COLORREF& color : m_clrRibbonCategoryText)
        color = ZUVIGlobalData.barTextColor;
    ReadChild(tags, L"RIBBON", [this](CZUVITagManager& ribbon) { ReadRibbon(ribbon); });
    return TRUE;
}

// --- GLOBALS --------------------------------------------------------------------------------------

void CZUVIVisualManagerScenic::ReadGlobals(CZUVITagManager& tags)
{
    // The bar text is taken from the style whether or not visual styles are on, unlike the colours
    // in ReadUnthemedGlobals.
    Values::ReadColor(tags, L"BarText", ZUVIGlobalData.barTextColor);
    m_bToolTipParams = tags.ReadToolTipParams(L"TOOLTIP", m_ToolTipParams);
    // The loop takes addresses so that it can write each colour back. It runs even when no tooltip
    // element was read, so the four fields have passed DrawableColor in either case.
    for (COLORREF* pColor : {&m_ToolTipParams.m_clrFill, &m_ToolTipParams.m_clrFillGradient, &m_ToolTipParams.m_clrText,
                             &m_ToolTipParams.m_clrBorder})
        *pColor = Values::DrawableColor(*pColor);
    // With visual styles on, the system's own colours stay.
    if (GetThemeHandle(ThemeWindow) == nullptr)
        ReadUnthemedGlobals(tags);
}

// Replaces the global system colours with the style's own and then rebuilds what is derived from
// them. A GDI brush keeps the colour it was created with, so a changed colour needs its brush
// rebuilt too.
void CZUVIVisualManagerScenic::ReadUnthemedGlobals(CZUVITagManager& tags)
{
    CZUVIGlobalData& global = ZUVIGlobalData;
    Values::ReadColor(tags, L"GrayedText", global.grayTextColor);
    if (Values::ReadColor(tags, L"BarFace", global.barFaceColor))
    {
        Values::RebuildBrush(global.barFaceBrush, global.barFaceColor);
        // The shadow tint follows the bar face for now; a MenuShadowColor tag further down
        // overrides it.
        m_clrMenuShadowTint = global.barFaceColor;
    }
    // The active colour is copied to the inactive caption first, so a style with only
    // ActiveCaption gets the same colour for both. An InactiveCaption tag, read later, replaces
    // the copy, which is why the order of these reads matters.
    if (Values::ReadColor(tags, L"ActiveCaption", global.activeCaptionColor))
    {
        global.inactiveCaptionColor = global.activeCaptionColor;
        Values::RebuildBrush(global.activeCaptionBrush, global.activeCaptionColor);
    }
    // The caption text works the same way: the inactive text follows the active one unless it has
    // a tag of its own.
    if (Values::ReadColor(tags, L"CaptionText", global.captionTextColor))
        global.inactiveCaptionTextColor = global.captionTextColor;
    Values::ReadColor(tags, L"InactiveCaption", global.inactiveCaptionColor);
    // Rebuilt without a condition, because the inactive colour may have come from either of two
    // tags.
    Values::RebuildBrush(global.inactiveCaptionBrush, global.inactiveCaptionColor);
    Values::ReadColor(tags, L"InactiveCaptionText", global.inactiveCaptionTextColor);
    Values::ReadColor(tags, L"BarShadow", global.barShadowColor);
    Values::ReadColor(tags, L"BarDkShadow", global.barDarkShadowColor);
    Values::ReadColor(tags, L"BarLight", global.barLightColor);
    Values::ReadColor(tags, L"BarHilite", global.barHighlightColor);

    // Without the tag the border keeps the visual-styles theme's colour, the bar shadow.
    COLORREF clrFloatBorder = global.barShadowColor;
    Values::ReadColor(tags, L"FloatToolBarBorder", clrFloatBorder);
    // The brush is rebuilt with or without the tag, since the bar shadow it falls back on may
    // itself have just changed.
    Values::RebuildBrush(m_brFloatToolBarBorder, clrFloatBorder);

    // Each highlight colour and its brush change together; when the tag is missing both keep their
    // former value.
    if (Values::ReadColor(tags, L"HighlightNormal", m_clrHighlight))
        Values::RebuildBrush(m_brHighlight, m_clrHighlight);
    if (Values::ReadColor(tags, L"HighlightDown", m_clrHighlightDn))
        Values::RebuildBrush(m_brHighlightDn, m_clrHighlightDn);
    if (Values::ReadColor(tags, L"HighlightChecked", m_clrHighlightChecked))
        Values::RebuildBrush(m_brHighlightChecked, m_clrHighlightChecked);
    Values::ReadColor(tags, L"PressedButtonBorder", m_clrPressedButtonBorder);

    // The highlight and its text are read into locals and applied only as a pair. If a style gives
    // Highlight without HighlightText, the new background is dropped, so it cannot end up under
    // text chosen for another colour.
    COLORREF clrHighlight = global.highlightColor, clrHighlightText = global.highlightTextColor;
    if (Values::ReadColor(tags, L"Highlight", clrHighlight) &&
        Values::ReadColor(tags, L"HighlightText", clrHighlightText))
    {
        global.highlightColor = clrHighlight;
        global.highlightTextColor = clrHighlightText;
        Values::RebuildBrush(global.highlightBrush, global.highlightColor);
    }
    Values::ReadColor(tags, L"MenuShadowColor", m_clrMenuShadowTint);

    // From here on the values are derived from the global colours, so this block must stay after
    // the reads above. It runs even if no tag was found, which keeps the theme in line with the
    // current globals.
    Values::RebuildBrush(m_brTabBack, global.barFaceColor);
    Values::RebuildBrush(m_brBarFace, global.barFaceColor);
    m_clrInactiveTabText = global.buttonDarkShadowColor;
    Values::RebuildBrush(m_brGripperHorz, global.barShadowColor);
    Values::RebuildBrush(m_brGripperVert, global.barShadowColor);
    m_clrPaneBorder = global.barDarkShadowColor;
    m_clrDockingBarScrollButton = CZUVIDrawManager::ScaleColor(global.barFaceColor, 91);
    m_clrDockingBarScrollButtonBorder = global.barShadowColor;
    m_clrGripper = CZUVIDrawManager::ScaleColor(global.barShadowColor, 110);
}

// --- MENU and BARS --------------------------------------------------------------------------------

void CZUVIVisualManagerScenic::ReadMenu(CZUVITagManager& tags)
{
    // The menu background brush is rebuilt only when the colour was read, so that the two stay
    // matched.
    if (Values::ReadColor(tags, L"Light", m_clrMenuBkgnd))
        Values::RebuildBrush(m_brMenuBkgnd, m_clrMenuBkgnd);
    // The marker is set before the read so that SetDefaultsAfterMenu can tell a style without the
    // Rarely tag from one that gives a colour.
    m_clrMenuImageMargin = Values::kColorNotSet;
    Values::ReadColor(tags, L"Rarely", m_clrMenuImageMargin);
    Values::ReadColor(tags, L"Border", m_clrMenuBorder);
    // Separator1 sets the general separator colour and the menu's own. The pens for it are made
    // later, in SetDefaultsAfterMenu.
    if (Values::ReadColor(tags, L"Separator1", m_clrSeparator))
        m_clrMenuSeparator = m_clrSeparator;
    // Only the pen needs this colour, so it is not kept; without the tag the pen stays as it was.
    COLORREF clrSeparator2 = 0;
    if (Values::ReadColor(tags, L"Separator2", clrSeparator2))
        Values::RebuildPen(m_penSeparator2, clrSeparator2);
    if (Values::ReadColor(tags, L"ItemBorder", m_clrHighlightBorder))
        Values::RebuildPen(m_penHighlightBorder, m_clrHighlightBorder);
    // Sizes from 0 to 16 are accepted. A value such as 17 or -1 is ignored and the present size
    // stays, because the number is read into a local first.
    int nBorderSize = m_nPopupMenuBorderSize;
    if (tags.ReadInt(L"BorderSize", nBorderSize) && nBorderSize >= 0 && nBorderSize <= 16)
        m_nPopupMenuBorderSize = nBorderSize;
    ReadRenderer(tags, L"ItemBack", m_rndMenuItemBack, L"MENU_ITEM_BACK");
    ReadImages(tags, L"ItemCheck", m_imgMenuItemCheck, L"MENU_ITEM_MARKER_C");
    ReadImages(tags, L"ItemRadio", m_imgMenuItemRadio, L"MENU_ITEM_MARKER_R");
    // Index 0 is the strip for enabled items and index 1 the one for disabled items.
    ReadRenderer(tags, L"Highlighted", m_rndMenuHighlighted[0], L"MENU_BTN");
    ReadRenderer(tags, L"HighlightedDisabled", m_rndMenuHighlighted[1], L"MENU_BTN_DISABLED");
    // Tags that are missing leave the defaults that LoadStyleDocument set just before this
    // section.
    Values::ReadColor(tags, L"TextNormal", m_clrMenuText);
    Values::ReadColor(tags, L"TextHighlighted", m_clrMenuTextHighlighted);
    Values::ReadColor(tags, L"TextDisabled", m_clrMenuTextDisabled);
    // The glyph colours are read last because they are given m_clrMenuText, which must already
    // hold the style's TextNormal.
    Values::ReadMenuGlyphColors(tags, m_clrMenuText);
}

// Fills in whatever the later sections may leave out, from the globals and the menu colours. It
// overwrites its targets without looking at them, so calling it after RIBBON would undo the
// style's own values.
void CZUVIVisualManagerScenic::SetDefaultsAfterMenu()
{
    const CZUVIGlobalData& global = ZUVIGlobalData;
    // Both pens are made here, whether or not Separator1 was present, so they match the final
    // separator colour.
    Values::RebuildPen(m_penSeparator, m_clrSeparator);
    Values::RebuildPen(m_penSeparator1, m_clrSeparator);
    // A style without the image-margin colour gives the margin the bar background.
    Values::RebuildBrush(m_brMenuImageMargin,
                         m_clrMenuImageMargin == Values::kColorNotSet ? m_clrBarBkgnd : m_clrMenuImageMargin);
    // The order is that of the EDIT tags: four fills, four borders, then the selection. Index 1,
    // the disabled fill, gets the button face and index 8, the selection, the highlight colour.
    // Entries 6 and 7 use the item border, which is why MENU must have been read.
    const COLORREF kEditDefaults[] = {global.windowColor,   global.buttonFaceColor, global.windowColor,
                                      global.windowColor,   global.windowColor,     global.buttonShadowColor,
                                      m_clrHighlightBorder, m_clrHighlightBorder,   global.highlightColor};
    // The copy has no bounds check of its own, so m_clrRibbonEdit must have room for the nine
    // entries.
    std::copy(std::begin(kEditDefaults), std::end(kEditDefaults), std::begin(m_clrRibbonEdit));
    m_clrRibbonPanelText = m_clrRibbonPanelTextHighlighted = global.barTextColor;
    // The panel caption colours have no default of their own; they follow the panel text.
    m_clrRibbonPanelCaptionText = m_clrRibbonPanelCaptionTextHighlighted = global.barTextColor;
    // Normal and highlighted text start out equal, so hovering does not change the text colour
    // unless the style asks for it.
    m_clrRibbonBtnText[0] = m_clrRibbonBtnText[1] = global.barTextColor;
    m_clrRibbonBtnText[2] = global.grayTextColor;
}

void CZUVIVisualManagerScenic::ReadBars(CZUVITagManager& tags)
{
    ReadChild(tags, L"DEFAULT",
              [this](CZUVITagManager& bar)
              {
                  // One background colour feeds two brushes, the bar's and the menu joint's, so
                  // they are rebuilt together.
                  if (Values::ReadColor(bar, L"Bkgnd", m_clrBarBkgnd))
                  {
                      Values::RebuildBrush(m_brBarBkgnd, m_clrBarBkgnd);
                      Values::RebuildBrush(m_brMenuJoint, m_clrBarBkgnd);
                  }
                  // The dark end starts as a copy of the light end. A style with only
                  // GradientLight therefore gets a flat fill of that colour, and GradientDark must
                  // be read after the copy.
                  Values::ReadColor(bar, L"GradientLight", m_clrBarGradientLight);
                  m_clrBarGradientDark = m_clrBarGradientLight;
                  Values::ReadColor(bar, L"GradientDark", m_clrBarGradientDark);
              });
    ReadChild(tags, L"POPUPBAR",
              [this](CZUVITagManager& popup)
              {
                  ReadRenderer(popup, L"BORDER", m_rndPopupBorder, L"POPMENU_BRD");
                  // The resize bar sits inside POPUPBAR, so it is read from the popup's manager
                  // and not from the outer one.
                  ReadChild(popup, L"RESIZEBAR",
                            [this](CZUVITagManager& resize)
                            {
                                ReadRenderer(resize, L"BACK", m_rndPopupResizeBar, L"POPMENU_RSB");
                                ReadImages(resize, L"ICON_HV", m_imgPopupResizeIconHV, L"POPMENU_RSB_ICON_HV");
                                ReadImages(resize, L"ICON_HVT", m_imgPopupResizeIconHVT, L"POPMENU_RSB_ICON_HVT");
                                ReadImages(resize, L"ICON_V", m_imgPopupResizeIconV, L"POPMENU_RSB_ICON_V");
                            });
              });
}

// --- RIBBON ---------------------------------------------------------------------------------------

void CZUVIVisualManagerScenic::ReadRibbon(CZUVITagManager& tags)
{
    // CATEGORY has to come before CONTEXT, because the context colours start from the tab text
    // colours read here.
    ReadChild(tags, L"CATEGORY", [this](CZUVITagManager& category) { ReadRibbonCategory(category); });
    ReadChild(tags, L"PANEL", [this](CZUVITagManager& panel) { ReadRibbonPanel(panel); });
    ReadChild(tags, L"CONTEXT", [this](CZUVITagManager& context) { ReadRibbonContext(context); });
    // This reader gets the ribbon's own manager instead of a child, since its elements lie
    // directly under RIBBON.
    ReadRibbonMisc(tags);
    ReadChild(tags, L"KEYTIP", [this](CZUVITagManager& keyTip) { ReadRibbonKeyTip(keyTip); });
}

void CZUVIVisualManagerScenic::ReadRibbonCategory(CZUVITagManager& tags)
{
    ReadRenderer(tags, L"BACK", m_rndRibbonCategoryBack, L"RB_CAT_BACK");
    ReadChild(tags, L"TAB",
              [this](CZUVITagManager& tab)
              {
                  ReadRenderer(tab, L"BUTTON", m_rndRibbonCategoryTab, L"RB_CAT_TAB");
                  // The text indices are 0 normal, 1 highlighted and 2 disabled, the same as for
                  // the button text; the drawing code and the context defaults depend on them.
                  Values::ReadColor(tab, L"TextNormal", m_clrRibbonCategoryText[0]);
                  Values::ReadColor(tab, L"TextHighlighted", m_clrRibbonCategoryText[1]);
                  Values::ReadColor(tab, L"TextDisabled", m_clrRibbonCategoryText[2]);
              });
    ReadRenderer(tags, L"TAB_SEPARATOR", m_rndRibbonCategoryTabSep, L"RB_CAT_TAB_SEP");
    ReadRenderer(tags, L"TAB_FRAME", m_rndRibbonCategoryTabFrame, L"RB_CAT_TAB_FRAME");
    ReadRenderer(tags, L"BUTTON_PAGE_L", m_rndRibbonBtnPage[0], L"RB_BTN_PAGE_L");
    ReadRenderer(tags, L"BUTTON_PAGE_R", m_rndRibbonBtnPage[1], L"RB_BTN_PAGE_R");
}

void CZUVIVisualManagerScenic::ReadRibbonPanel(CZUVITagManager& tags)
{
    ReadChild(tags, L"BACK",
              [this](CZUVITagManager& back)
              {
                  ReadRenderer(back, L"FULL", m_rndRibbonPanelBack, L"RB_PNL_BACK");
                  ReadRenderer(back, L"SEPARATOR", m_rndRibbonPanelBackSep, L"RB_PNL_BACK_SEP");
              });
    ReadChild(tags, L"CAPTION",
              [this](CZUVITagManager& caption)
              {
                  ReadRenderer(caption, L"LAUNCH_BTN", m_rndRibbonBtnLaunch, L"RB_BTN_LAUNCH");
                  // The launcher glyph is read for the current UI scale. The drawing code compares
                  // the scale of the images with the screen's and stretches the glyph only when
                  // they differ.
                  Values::ReadScaledImages(caption, L"LAUNCH_ICON", m_imgRibbonBtnLaunchIcon,
                                           MakeStyleResourceId(L"RB_BTN_LAUNCH_ICON"), ZUVIGlobalData.GetUiScale());
                  Values::ReadColor(caption, L"TextNormal", m_clrRibbonPanelCaptionText);
                  Values::ReadColor(caption, L"TextHighlighted", m_clrRibbonPanelCaptionTextHighlighted);
              });
    ReadImages(tags, L"SEPARATOR", m_imgRibbonPanelSeparator, L"RB_PNL_SEPARATOR");
    ReadRenderer(tags, L"QAT", m_rndRibbonPanelQAT, L"RB_PNL_QAT");
    ReadChild(tags, L"BUTTONS", [this](CZUVITagManager& buttons) { ReadRibbonPanelButtons(buttons); });
    ReadChild(tags, L"EDIT",
              [this](CZUVITagManager& edit)
              {
                  // A tag's place in this list is its index in m_clrRibbonEdit. The drawing code
                  // uses fixed indices, 0 to 2 for fills and 4 to 7 for borders, so the list must
                  // not be reordered without changing that code and the defaults.
                  static const LPCTSTR kEditTags[] = {
                      L"Normal",         L"Disabled",          L"Highlighted",   L"Pressed",  L"BorderNormal",
                      L"BorderDisabled", L"BorderHighlighted", L"BorderPressed", L"Selection"};
                  // A missing tag leaves the default already stored at that index.
                  for (int i = 0; i < int(std::size(kEditTags)); ++i)
                      Values::ReadColor(edit, kEditTags[i], m_clrRibbonEdit[i]);
                  ReadChild(edit, L"BUTTON",
                            [this](CZUVITagManager& button)
                            { ReadRenderer(button, L"IMAGE", m_rndRibbonComboBoxBtn, L"COMBOBOX_BTN"); });
              });
    // These are the panel's own text colours, apart from the tags of the same names inside CAPTION
    // and BUTTONS.
    Values::ReadColor(tags, L"TextNormal", m_clrRibbonPanelText);
    Values::ReadColor(tags, L"TextHighlighted", m_clrRibbonPanelTextHighlighted);
}

void CZUVIVisualManagerScenic::ReadRibbonPanelButtons(CZUVITagManager& tags)
{
    // The table holds references, so the loop below loads straight into the members. In the group
    // array the S strip is index 0, followed by F, M and L; the group menu array starts with F at
    // 0 and has the C half at 0 and the M half at 1.
    const struct
    {
        LPCTSTR lpszTag;
        CZUVIControlRenderer& renderer;
        LPCTSTR lpszImage;
    } kRenderers[] = {
        {L"BUTTON_GROUP_F", m_rndRibbonBtnGroup[1], L"RB_BTN_GRP_F"},
        {L"BUTTON_GROUP_M", m_rndRibbonBtnGroup[2], L"RB_BTN_GRP_M"},
        {L"BUTTON_GROUP_L", m_rndRibbonBtnGroup[3], L"RB_BTN_GRP_L"},
        {L"BUTTON_GROUP_S", m_rndRibbonBtnGroup[0], L"RB_BTN_GRP_S"},
        {L"BUTTON_GROUPMENU_F_C", m_rndRibbonBtnGroupMenu[0][0], L"RB_BTN_GRPMENU_F_C"},
        {L"BUTTON_GROUPMENU_F_M", m_rndRibbonBtnGroupMenu[0][1], L"RB_BTN_GRPMENU_F_M"},
        {L"BUTTON_GROUPMENU_M_C", m_rndRibbonBtnGroupMenu[1][0], L"RB_BTN_GRPMENU_M_C"},
        {L"BUTTON_GROUPMENU_M_M", m_rndRibbonBtnGroupMenu[1][1], L"RB_BTN_GRPMENU_M_M"},
        {L"BUTTON_GROUPMENU_L_C", m_rndRibbonBtnGroupMenu[2][0], L"RB_BTN_GRPMENU_L_C"},
        {L"BUTTON_GROUPMENU_L_M", m_rndRibbonBtnGroupMenu[2][1], L"RB_BTN_GRPMENU_L_M"},
        {L"BUTTON_NORMAL_S", m_rndRibbonBtnNormal[0], L"RB_BTN_NORMAL_S"},
        {L"BUTTON_NORMAL_B", m_rndRibbonBtnNormal[1], L"RB_BTN_NORMAL_B"},
        {L"BUTTON_DEFAULT", m_rndRibbonBtnDefault, L"RB_BTN_DEF"},
        {L"BUTTON_DEFAULT_ICON", m_rndRibbonBtnDefaultIcon, L"RB_BTN_DEF_ICON"},
    };
    // A missing element does not stop the loop; the result of each read is ignored and the
    // remaining strips are still tried.
    for (const auto& entry : kRenderers)
        ReadRenderer(tags, entry.lpszTag, entry.renderer, entry.lpszImage);
    ReadImages(tags, L"BUTTON_DEFAULT_IMAGE", m_imgRibbonBtnDefaultImage, L"RB_BTN_DEF_IMAGE");
    ReadRenderer(tags, L"BUTTON_DEFAULT_QAT", m_rndRibbonBtnDefaultQAT, L"RB_BTN_DEF_QAT");
    // The first index is 0 for parts side by side and 1 for stacked parts, which is how
    // FillSplitButton picks a pair; the second is 0 for the command and 1 for the menu.
    ReadRenderer(tags, L"BUTTON_MENU_H_C", m_rndRibbonBtnMenu[0][0], L"RB_BTN_MENU_H_C");
    ReadRenderer(tags, L"BUTTON_MENU_H_M", m_rndRibbonBtnMenu[0][1], L"RB_BTN_MENU_H_M");
    ReadRenderer(tags, L"BUTTON_MENU_V_C", m_rndRibbonBtnMenu[1][0], L"RB_BTN_MENU_V_C");
    ReadRenderer(tags, L"BUTTON_MENU_V_M", m_rndRibbonBtnMenu[1][1], L"RB_BTN_MENU_V_M");
    ReadRenderer(tags, L"BUTTON_CHECK", m_rndRibbonBtnCheck, L"RB_BTN_CHECK");
    ReadRenderer(tags, L"BUTTON_RADIO", m_rndRibbonBtnRadio, L"RB_BTN_RADIO");
    // The check and radio marks are resized to the UI scale, which has to wait until both strips
    // have been read.
    m_rndRibbonBtnCheck.SmoothResize(ZUVIGlobalData.GetUiScale());
    m_rndRibbonBtnRadio.SmoothResize(ZUVIGlobalData.GetUiScale());
    // The three palette strips are handed to the icon painter as one array, so their order here is
    // part of what it expects.
    ReadRenderer(tags, L"BUTTON_PNL_T", m_rndRibbonBtnPalette[0], L"RB_BTN_PALETTE_T");
    ReadRenderer(tags, L"BUTTON_PNL_M", m_rndRibbonBtnPalette[1], L"RB_BTN_PALETTE_M");
    ReadRenderer(tags, L"BUTTON_PNL_B", m_rndRibbonBtnPalette[2], L"RB_BTN_PALETTE_B");
    Values::ReadColor(tags, L"TextNormal", m_clrRibbonBtnText[0]);
    Values::ReadColor(tags, L"TextHighlighted", m_clrRibbonBtnText[1]);
    Values::ReadColor(tags, L"TextDisabled", m_clrRibbonBtnText[2]);
}

// The seven colours share the geometry read once here; each takes the images of its own prefix.
void CZUVIVisualManagerScenic::ReadRibbonContext(CZUVITagManager& tags)
{
    // Reads the shared parameters into locals first and only then builds the renderers, because
    // one set of parameters serves all the colours.
    ReadChild(tags, L"CATEGORY",
              [this](CZUVITagManager& category)
              {
                  CZUVIControlRendererParams back, tab, caption, buttonDefault, separator, panel;
                  const BOOL hasBack = category.ReadControlRendererParams(L"BACK", back);
                  // Both flags start as FALSE because their elements lie inside TAB and CAPTION:
                  // if the parent is missing, the lambda that would set them never runs.
                  BOOL hasTab = FALSE, hasCaption = FALSE;
                  // Context text starts from the ordinary tab colours, and the caption uses the
                  // normal one. A style that names no context text thus keeps the look of the
                  // plain tabs.
                  COLORREF clrCaptionText = m_clrRibbonCategoryText[0];
                  COLORREF clrText = m_clrRibbonCategoryText[0];
                  COLORREF clrTextHighlighted = m_clrRibbonCategoryText[1];
                  ReadChild(category, L"TAB",
                            [&](CZUVITagManager& tabTags)
                            {
                                hasTab = tabTags.ReadControlRendererParams(L"BUTTON", tab);
                                Values::ReadColor(tabTags, L"TextNormal", clrText);
                                Values::ReadColor(tabTags, L"TextHighlighted", clrTextHighlighted);
                            });
                  ReadChild(category, L"CAPTION",
                            [&](CZUVITagManager& captionTags)
                            {
                                hasCaption = captionTags.ReadControlRendererParams(L"BACK", caption);
                                Values::ReadColor(captionTags, L"TextNormal", clrCaptionText);
                            });
                  const BOOL hasButtonDefault = category.ReadControlRendererParams(L"BUTTON_DEFAULT", buttonDefault);
                  const BOOL hasSeparator = category.ReadControlRendererParams(L"SEPARATOR", separator);
                  const BOOL hasPanel = category.ReadControlRendererParams(L"PANEL", panel);
                  // Builds one renderer from the shared parameters. They are passed by reference
                  // and only the resource is replaced on each call, so the geometry carries over
                  // from colour to colour. Without the element the renderer is left alone.
                  const auto create = [this](BOOL hasParams, CZUVIControlRendererParams& params,
                                             CZUVIControlRenderer& renderer, const CString& strImage)
                  {
                      if (!hasParams)
                          return;
                      params.SetResource(MakeStyleResourceId(strImage));
                      Values::CreateRenderer(params, renderer);
                  };
                  // Needs one prefix for each context colour, so kContextColors must not exceed
                  // the length of kContextPrefixes. For i = 0 the button image name is RB_CTX_R_
                  // followed by BTN_DEF, which MakeStyleResourceId then turns into an id.
                  for (int i = 0; i < kContextColors; ++i)
                  {
                      RibbonContextCategoryStyle& context = m_RibbonContext[i];
                      const CString strPrefix = kContextPrefixes[i];
                      // Buttons of collapsed panels in a context category use this strip when it
                      // has an image, and the common BUTTON_DEFAULT strip otherwise.
                      create(hasButtonDefault, buttonDefault, context.m_rndBtnDefault, strPrefix + L"BTN_DEF");
                      create(hasTab, tab, context.m_rndTab, strPrefix + L"CAT_TAB");
                      create(hasCaption, caption, context.m_rndCaption, strPrefix + L"CAT_CAPTION");
                      create(hasBack, back, context.m_rndBack, strPrefix + L"CAT_BACK");
                      create(hasSeparator, separator, context.m_rndSeparator, strPrefix + L"CAT_SEPARATOR");
                      create(hasPanel, panel, context.m_rndPanel, strPrefix + L"CAT_PANEL");
                      // The text colours are the same for every context colour; only the images
                      // differ.
                      context.m_clrCaptionText = clrCaptionText;
                      context.m_clrText = clrText;
                      context.m_clrTextHighlighted = clrTextHighlighted;
                  }
              });
    // The separator belongs to CONTEXT itself, not to CATEGORY, and is common to all the colours.
    ReadRenderer(tags, L"SEPARATOR", m_rndRibbonContextSeparator, L"RB_CTX_SEPARATOR");
}

void CZUVIVisualManagerScenic::ReadRibbonMisc(CZUVITagManager& tags)
{
    // This strip is also the source of the tinted copy, which is made only when the application
    // button is drawn with a theme option set.
    ReadRenderer(tags, L"MAIN_BUTTON", m_rndRibbonBtnMain, L"RB_BTN_MAIN");
    ReadChild(tags, L"MAIN",
              [this](CZUVITagManager& main)
              {
                  ReadRenderer(main, L"BACK", m_rndRibbonMainPanel, L"RB_PNL_MAIN");
                  ReadRenderer(main, L"BUTTON", m_rndRibbonMainPanelBtn, L"RB_BTN_PNL_MAIN");
              });
    // This is the CAPTION of the ribbon itself; the panels have another element of the same name,
    // read in ReadRibbonPanel.
    ReadChild(tags, L"CAPTION",
              [this](CZUVITagManager& caption)
              { ReadRenderer(caption, L"QA", m_rndRibbonCaptionQA, L"RB_CAPTION_QA"); });
    ReadChild(tags, L"STATUS",
              [this](CZUVITagManager& status)
              {
                  ReadRenderer(status, L"PANE_BUTTON", m_rndRibbonBtnStatusPane, L"RB_BTN_STATUS_PANE");
                  ReadChild(status, L"SLIDER",
                            [this](CZUVITagManager& slider)
                            {
                                // Plus goes to index 0 and minus to index 1, matching the choice
                                // by bMinus in OnDrawSliderZoomButton.
                                ReadRenderer(slider, L"PLUS", m_rndRibbonSliderBtn[0], L"RB_SLIDER_BTN_PLUS");
                                ReadRenderer(slider, L"MINUS", m_rndRibbonSliderBtn[1], L"RB_SLIDER_BTN_MINUS");
                                // Resizing works on the loaded strips, so it must follow both
                                // reads.
                                m_rndRibbonSliderBtn[0].SmoothResize(ZUVIGlobalData.GetUiScale());
                                m_rndRibbonSliderBtn[1].SmoothResize(ZUVIGlobalData.GetUiScale());
                            });
              });
    ReadChild(tags, L"BORDERS",
              [this](CZUVITagManager& borders)
              {
                  ReadRenderer(borders, L"QAT", m_rndRibbonBorderQAT, L"RB_BRD_QAT");
                  ReadRenderer(borders, L"FLOATY", m_rndRibbonBorderFloaty, L"RB_BRD_FLOATY");
                  ReadRenderer(borders, L"PANEL", m_rndRibbonBorderPanel, L"RB_BRD_PANEL");
              });
}

// Finds the key tip text colours by falling back step by step: the style's own tag, then the
// tooltip text, then the system's tooltip text colour. GLOBALS must have been read before, because
// the tooltip parameters come from there.
void CZUVIVisualManagerScenic::ReadRibbonKeyTip(CZUVITagManager& tags)
{
    ReadRenderer(tags, L"BACK", m_rndRibbonKeyTip, L"RB_KEYTIP_BACK");
    BOOL bSystemColor = FALSE;
    Values::ReadColor(tags, L"TextNormal", m_clrRibbonKeyTipText[0]);
    // kNoColor marks a colour that is still unset after the read, so the fallbacks run only in
    // that case.
    if (m_clrRibbonKeyTipText[0] == kNoColor)
    {
        // The tooltip colour is used only if the style has a tooltip element and that element
        // gives a text colour.
        if (m_bToolTipParams && m_ToolTipParams.m_clrText != kNoColor)
            m_clrRibbonKeyTipText[0] = m_ToolTipParams.m_clrText;
        else
        {
            // The flag records that the normal colour came from the system, because the disabled
            // colour is then chosen differently.
            m_clrRibbonKeyTipText[0] = ::GetSysColor(COLOR_INFOTEXT);
            bSystemColor = TRUE;
        }
    }
    Values::ReadColor(tags, L"TextDisabled", m_clrRibbonKeyTipText[1]);
    // The disabled colour is worked out last since it depends on the normal one. Beside a system
    // colour it is the global gray text; otherwise the key tip's own text is blended with the
    // window colour, so it keeps a trace of the style's hue.
    if (m_clrRibbonKeyTipText[1] == kNoColor)
        m_clrRibbonKeyTipText[1] =
            bSystemColor ? ZUVIGlobalData.grayTextColor
                         : CZUVIDrawManager::BlendColors(m_clrRibbonKeyTipText[0], ZUVIGlobalData.windowColor, 50);
}
