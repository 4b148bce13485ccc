// The ribbon part of the Office 2007 style: its defaults, its reset and the RIBBON section reader.

#include "uilib/themes/office2007/ZUVIVisualManager2007.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/xml/ZUVITagManager.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"

namespace
{
// Image name prefixes of the context colours, in the order red, orange, yellow, green, blue, indigo, violet.
constexpr LPCTSTR kContextColorPrefixes[] = {L"RB_CTX_R_", L"RB_CTX_O_", L"RB_CTX_Y_", L"RB_CTX_G_",
                                             L"RB_CTX_B_", L"RB_CTX_I_", L"RB_CTX_V_"};

// The factor is asked for on every call and not stored, so each resize uses the scale in force at
// the moment the style is read.
double RibbonDpiScale()
{
    return ZUVIGlobalData.GetUiScale();
}

// A vertical progress part the style does not give is the horizontal one turned a quarter turn.
void DeriveVerticalRenderer(CZUVIControlRenderer& horizontal, CZUVIControlRenderer& vertical)
{
    // Two cases need no work: the vertical part already has images from its own tag, or the
    // horizontal part has none to turn. The first test only means something if the vertical tag
    // has been read before this call and no images of an earlier style are left in the renderer.
    if (vertical.GetImages().GetCount() > 0 || horizontal.GetImages().GetCount() == 0)
        return;
    // The vertical renderer is built anew from the horizontal one's parameters and turned only if
    // that succeeded. The rotation is applied to the new renderer, so the horizontal one keeps its
    // direction.
    if (vertical.Create(horizontal.GetParams()))
        vertical.Rotate(FALSE);
}
}  // namespace

// Brings the ribbon part back to an empty state before another style is read. The colours that
// SetRibbonStyleDefaults assigns are not touched here; the ones cleared below are those for which
// that method has no value.
void CZUVIVisualManager2007::ResetRibbonStyle()
{
    // Empty renderers are more than tidiness: DeriveVerticalRenderer and the quick-access check in
    // ParseRibbonPanelButtons decide by image count, so a renderer left filled by the previous
    // style would make them skip work the new style needs.
    for (CZUVIControlRenderer* renderer : RibbonRenderers())
        renderer->CleanUp();
    m_imgRibbonPanelSeparator.Clear();
    m_imgRibbonBtnLaunchIcon.Clear();
    m_imgRibbonBtnDefaultImage.Clear();
    // The caches are emptied along with the renderers so that no bitmap kept for the old style can
    // outlive it.
    for (CZUVIBitmapCache* cache : RibbonCaches())
        cache->Clear();
    // Each context colour carries its own four renderers and two caches. They are in neither
    // RibbonRenderers nor RibbonCaches, so a renderer or cache added to ContextCategoryStyle has
    // to be added to this loop.
    for (ContextCategoryStyle& category : m_ctxCategory)
    {
        for (CZUVIControlRenderer* renderer :
             {&category.rndCaption, &category.rndBack, &category.rndTab, &category.rndBtnDefault})
            renderer->CleanUp();
        category.cacheBack.Clear();
        category.cacheBtnDefault.Clear();
    }
    // kNoColor marks a colour as not given. For the key tip colours below, ParseRibbonKeyTip tests
    // for exactly this value to decide whether a fallback is needed, so another marker there would
    // switch the fallback off.
    m_clrRibbonCategoryTextActive = kNoColor;
    // The main panel background uses a different marker from the text colours around it, so code
    // that tests it must compare with kColorNotSet and not with kNoColor.
    m_clrRibbonMainPanelBkgnd = kColorNotSet;
    // The brush is released together with the background colour above, so the two cannot end up
    // belonging to different styles.
    m_brRibbonMainPanelBkgnd.DeleteObject();
    m_clrRibbonKeyTipText = kNoColor;
    m_clrRibbonKeyTipTextDisabled = kNoColor;
}

// Collects pointers to the renderer members so that ResetRibbonStyle can treat them alike. The
// pointers refer into this object: the caller must not delete them or keep them longer than the
// manager lives. A new ribbon renderer member has to be entered here, or it will survive a reset
// with its old images.
std::vector<CZUVIControlRenderer*> CZUVIVisualManager2007::RibbonRenderers()
{
    std::vector<CZUVIControlRenderer*> renderers = {&m_rndRibbonCaptionQA,
                                                    &m_rndRibbonCaptionQAGlass,
                                                    &m_rndRibbonCategoryBack,
                                                    &m_rndRibbonCategoryTab,
                                                    &m_rndRibbonCategoryTabSep,
                                                    &m_rndRibbonPanelBack_T,
                                                    &m_rndRibbonPanelBack_B,
                                                    &m_rndRibbonPanelQAT,
                                                    &m_rndRibbonMainPanel,
                                                    &m_rndRibbonMainPanelBorder,
                                                    &m_rndRibbonBtnMainPanel,
                                                    &m_rndRibbonBtnGroup_S,
                                                    &m_rndRibbonBtnGroup_F,
                                                    &m_rndRibbonBtnGroup_M,
                                                    &m_rndRibbonBtnGroup_L,
                                                    &m_rndRibbonBtnNormal_S,
                                                    &m_rndRibbonBtnNormal_B,
                                                    &m_rndRibbonBtnLaunch,
                                                    &m_rndRibbonBtnMain,
                                                    &m_rndRibbonBtnDefault,
                                                    &m_rndRibbonBtnDefaultIcon,
                                                    &m_rndRibbonBtnDefaultQATIcon,
                                                    &m_rndRibbonBtnDefaultQAT,
                                                    &m_rndRibbonBtnCheck,
                                                    &m_rndRibbonBtnRadio,
                                                    &m_rndRibbonBtnPush,
                                                    &m_rndRibbonBtnGroup,
                                                    &m_rndRibbonBtnStatusPane,
                                                    &m_rndRibbonSliderThumb,
                                                    &m_rndRibbonSliderBtnPlus,
                                                    &m_rndRibbonSliderBtnMinus,
                                                    &m_rndRibbonProgressBack,
                                                    &m_rndRibbonProgressNormal,
                                                    &m_rndRibbonProgressNormalExt,
                                                    &m_rndRibbonProgressInfinity,
                                                    &m_rndRibbonProgressBackV,
                                                    &m_rndRibbonProgressNormalV,
                                                    &m_rndRibbonProgressNormalExtV,
                                                    &m_rndRibbonProgressInfinityV,
                                                    &m_rndRibbonBorder_QAT,
                                                    &m_rndRibbonBorder_Floaty,
                                                    &m_rndRibbonBorder_Panel,
                                                    &m_rndRibbonKeyTip,
                                                    &m_rndRibbonComboBoxBtn,
                                                    &m_rndRibbonContextPanelBack_T,
                                                    &m_rndRibbonContextPanelBack_B,
                                                    &m_rndRibbonContextSeparator};
    // These members are arrays of two, filled from paired tags, such as BUTTON_PAGE_L for index 0
    // and BUTTON_PAGE_R for index 1. The loop adds six pointers per index, twelve in all.
    for (int i = 0; i < 2; ++i)
        for (CZUVIControlRenderer* renderer :
             {&m_rndRibbonBtnPage[i], &m_rndRibbonBtnGroupMenu_F[i], &m_rndRibbonBtnGroupMenu_M[i],
              &m_rndRibbonBtnGroupMenu_L[i], &m_rndRibbonBtnMenu_H[i], &m_rndRibbonBtnMenu_V[i]})
            renderers.push_back(renderer);
    // The loop variable must be a reference: its address is then that of the array element. A copy
    // would put a pointer to a dead local into the list.
    for (CZUVIControlRenderer& renderer : m_rndRibbonBtnPalette)
        renderers.push_back(&renderer);
    for (CZUVIControlRenderer& renderer : m_rndRibbonSliderThumbA)
        renderers.push_back(&renderer);
    return renderers;
}

// The counterpart of RibbonRenderers for the bitmap caches, with the same rule that the pointers
// stay owned by this object. The caches of the context colours are left to the loop in
// ResetRibbonStyle.
std::vector<CZUVIBitmapCache*> CZUVIVisualManager2007::RibbonCaches()
{
    std::vector<CZUVIBitmapCache*> caches = {&m_cacheRibbonContextPanelBack_T, &m_cacheRibbonContextPanelBack_B,
                                             &m_cacheRibbonCategoryBack,       &m_cacheRibbonPanelBack_T,
                                             &m_cacheRibbonPanelBack_B,        &m_cacheRibbonBtnDefault,
                                             &m_cacheRibbonBtnGroup_S,         &m_cacheRibbonBtnGroup_F,
                                             &m_cacheRibbonBtnGroup_M,         &m_cacheRibbonBtnGroup_L};
    // Three caches for each of the two indexes add six to the ten above, which gives sixteen.
    for (int i = 0; i < 2; ++i)
        for (CZUVIBitmapCache* cache :
             {&m_cacheRibbonBtnGroupMenu_F[i], &m_cacheRibbonBtnGroupMenu_M[i], &m_cacheRibbonBtnGroupMenu_L[i]})
            caches.push_back(cache);
    return caches;
}

// Gives the ribbon colours a starting value taken from the plain toolbar, edit, combo box and menu
// bar colours. The values are copied, not linked, so this has to run after those colours are
// final, and before ParseStyleRibbon, whose results it would otherwise overwrite.
void CZUVIVisualManager2007::SetRibbonStyleDefaults()
{
    m_clrRibbonPanelBtnText = m_clrToolBarBtnText;
    m_clrRibbonPanelBtnTextHighlighted = m_clrToolBarBtnTextHighlighted;
    m_clrRibbonPanelBtnTextDisabled = m_clrToolBarBtnTextDisabled;

    // The fill colours of the edit field come from the global colours, while the borders and the
    // selection follow the plain edit control.
    m_clrRibbonEdit = ZUVIGlobalData.barLightColor;
    m_clrRibbonEditHighlighted = ZUVIGlobalData.windowColor;
    m_clrRibbonEditPressed = ZUVIGlobalData.windowColor;
    m_clrRibbonEditDisabled = ZUVIGlobalData.buttonFaceColor;
    m_clrRibbonEditBorder = m_clrEditBorder;
    m_clrRibbonEditBorderDisabled = m_clrEditBorderDisabled;
    m_clrRibbonEditBorderHighlighted = m_clrEditBorderHighlighted;
    // The pressed border starts out the same as the highlighted one; both are copied from the
    // plain edit's highlighted border.
    m_clrRibbonEditBorderPressed = m_clrEditBorderHighlighted;
    m_clrRibbonEditSelection = m_clrEditSelection;

    // The disabled border has no default of its own, as for the plain combo box.
    m_clrRibbonComboBtnStart = m_clrComboBtnStart;
    m_clrRibbonComboBtnFinish = m_clrComboBtnFinish;
    m_clrRibbonComboBtnBorder = m_clrComboBtnBorder;
    m_clrRibbonComboBtnDisabledStart = m_clrComboBtnDisabledStart;
    m_clrRibbonComboBtnDisabledFinish = m_clrComboBtnDisabledFinish;
    m_clrRibbonComboBtnPressedStart = m_clrComboBtnPressedStart;
    m_clrRibbonComboBtnPressedFinish = m_clrComboBtnPressedFinish;
    m_clrRibbonComboBtnBorderPressed = m_clrComboBtnBorderPressed;
    m_clrRibbonComboBtnHighlightedStart = m_clrComboBtnHighlightedStart;
    m_clrRibbonComboBtnHighlightedFinish = m_clrComboBtnHighlightedFinish;
    m_clrRibbonComboBtnBorderHighlighted = m_clrComboBtnBorderHighlighted;

    // Category tabs start from the menu bar text and not from the toolbar text used for the
    // panels. The active tab text gets no value here, so after a reset it stays kNoColor unless
    // the style names one.
    m_clrRibbonCategoryText = m_clrMenuBarBtnText;
    m_clrRibbonCategoryTextHighlighted = m_clrMenuBarBtnTextHighlighted;
    m_clrRibbonCategoryTextDisabled = m_clrMenuBarBtnTextDisabled;

    // Panel text and panel caption text begin equal and part only when the style gives them
    // separate colours. ParseStyleRibbon later hands all four values on to the context panels.
    m_clrRibbonPanelText = m_clrToolBarBtnText;
    m_clrRibbonPanelCaptionText = m_clrToolBarBtnText;
    m_clrRibbonPanelTextHighlighted = m_clrToolBarBtnTextHighlighted;
    m_clrRibbonPanelCaptionTextHighlighted = m_clrToolBarBtnTextHighlighted;
}

// Reads the whole RIBBON section, one subsection at a time, and every subsection is optional. The
// order matters in one place: CATEGORY and PANEL must come before CONTEXT, because the context
// parts start from the colours those two leave behind.
BOOL CZUVIVisualManager2007::ParseStyleRibbon(const CString& strItem)
{
    // An empty section changes nothing at all, so the key tip fallback and the copy to the context
    // panel colours do not take place either.
    if (strItem.IsEmpty())
        return FALSE;
    CZUVITagManager tags(strItem);
    CString section;
    // Read ahead of CONTEXT because ParseRibbonContextCategories takes the category text colours
    // as its starting values.
    if (tags.CutTag(L"CATEGORY", section))
        ParseRibbonCategory(section);
    if (tags.CutTag(L"PANEL", section))
        ParseRibbonPanel(section);
    // The copy is made even when there is no PANEL section, so context panels then get the
    // defaults. It has to stand between PANEL and CONTEXT: if PANEL sets TextNormal and CONTEXT
    // does not, context panels show the panel's colour; placed after CONTEXT, it would wipe out
    // the context's own colours.
    m_clrRibbonContextPanelText = m_clrRibbonPanelText;
    m_clrRibbonContextPanelTextHighlighted = m_clrRibbonPanelTextHighlighted;
    m_clrRibbonContextPanelCaptionText = m_clrRibbonPanelCaptionText;
    m_clrRibbonContextPanelCaptionTextHighlighted = m_clrRibbonPanelCaptionTextHighlighted;
    if (tags.CutTag(L"CONTEXT", section))
        ParseRibbonContext(section);
    // The main button is scaled only when its tag was read successfully.
    if (ReadStyleRenderer(tags, L"MAIN_BUTTON", m_rndRibbonBtnMain, L"RB_BTN_MAIN"))
        m_rndRibbonBtnMain.SmoothResize(RibbonDpiScale());
    if (tags.CutTag(L"MAIN", section))
    {
        CZUVITagManager main(section);
        // Without a Bkgnd entry the colour remains at the marker set by ResetRibbonStyle.
        ReadStyleColor(main, L"Bkgnd", m_clrRibbonMainPanelBkgnd);
        ReadStyleRenderer(main, L"BACK", m_rndRibbonMainPanel, L"RB_PNL_MAIN");
        ReadStyleRenderer(main, L"BORDER", m_rndRibbonMainPanelBorder, L"RB_PNL_MAIN_BRD");
        ReadStyleRenderer(main, L"BUTTON", m_rndRibbonBtnMainPanel, L"RB_BTN_PNL_MAIN");
    }
    if (tags.CutTag(L"CAPTION", section))
    {
        CZUVITagManager caption(section);
        ReadStyleRenderer(caption, L"QA", m_rndRibbonCaptionQA, L"RB_CAPTION_QA");
        ReadStyleRenderer(caption, L"QA_GLASS", m_rndRibbonCaptionQAGlass, L"RB_CAPTION_QA_GLASS");
    }
    if (tags.CutTag(L"STATUS", section))
        ParseRibbonStatus(section);
    if (tags.CutTag(L"BORDERS", section))
    {
        CZUVITagManager borders(section);
        ReadStyleRenderer(borders, L"QAT", m_rndRibbonBorder_QAT, L"RB_BRD_QAT");
        ReadStyleRenderer(borders, L"FLOATY", m_rndRibbonBorder_Floaty, L"RB_BRD_FLOATY");
        ReadStyleRenderer(borders, L"PANEL", m_rndRibbonBorder_Panel, L"RB_BRD_PNL");
    }
    // Called without first looking for a KEYTIP tag, and given the whole tag manager, because the
    // fallback colours must be worked out even when the style has no such section.
    ParseRibbonKeyTip(tags);
    if (tags.CutTag(L"HYPERLINK", section))
    {
        CZUVITagManager links(section);
        ReadStyleColor(links, L"Inactive", m_clrRibbonHyperlinkInactive);
        ReadStyleColor(links, L"Active", m_clrRibbonHyperlinkActive);
        ReadStyleColor(links, L"StatusbarInactive", m_clrRibbonStatusbarHyperlinkInactive);
        ReadStyleColor(links, L"StatusbarActive", m_clrRibbonStatusbarHyperlinkActive);
    }
    // TRUE says only that the section was not empty. It does not tell whether any known tag was
    // found or any image loaded.
    return TRUE;
}

// Reads the look of the ordinary category and its tabs. The text colours stored here serve twice:
// for these tabs, and as the starting point for the context categories.
void CZUVIVisualManager2007::ParseRibbonCategory(const CString& strSection)
{
    CZUVITagManager tags(strSection);
    ReadStyleRenderer(tags, L"BACK", m_rndRibbonCategoryBack, L"RB_CAT_BACK");
    CString tab;
    // The text colours belong to the TAB subsection and are looked up only there; a style without
    // TAB keeps the menu bar colours from SetRibbonStyleDefaults.
    if (tags.CutTag(L"TAB", tab))
    {
        CZUVITagManager tabTags(tab);
        ReadStyleRenderer(tabTags, L"BUTTON", m_rndRibbonCategoryTab, L"RB_CAT_TAB");
        ReadStyleColor(tabTags, L"TextNormal", m_clrRibbonCategoryText);
        ReadStyleColor(tabTags, L"TextHighlighted", m_clrRibbonCategoryTextHighlighted);
        ReadStyleColor(tabTags, L"TextActive", m_clrRibbonCategoryTextActive);
        ReadStyleColor(tabTags, L"TextDisabled", m_clrRibbonCategoryTextDisabled);
    }
    ReadStyleRenderer(tags, L"TAB_SEPARATOR", m_rndRibbonCategoryTabSep, L"RB_CAT_TAB_SEP");
    // The tag ending in L fills index 0 and the one ending in R index 1; code that uses the array
    // must keep to this order.
    ReadStyleRenderer(tags, L"BUTTON_PAGE_L", m_rndRibbonBtnPage[0], L"RB_BTN_PAGE_L");
    ReadStyleRenderer(tags, L"BUTTON_PAGE_R", m_rndRibbonBtnPage[1], L"RB_BTN_PAGE_R");
}

// Reads the panel background, caption, buttons and edit field. TextNormal and TextHighlighted
// occur at three levels, in CAPTION, in BUTTONS and directly in the panel, and each level writes
// to its own colour members.
void CZUVIVisualManager2007::ParseRibbonPanel(const CString& strSection)
{
    CZUVITagManager tags(strSection);
    CString group;
    if (tags.CutTag(L"BACK", group))
    {
        CZUVITagManager back(group);
        ReadStyleRenderer(back, L"TOP", m_rndRibbonPanelBack_T, L"RB_PNL_BACK_T");
        ReadStyleRenderer(back, L"BOTTOM", m_rndRibbonPanelBack_B, L"RB_PNL_BACK_B");
    }
    if (tags.CutTag(L"CAPTION", group))
    {
        CZUVITagManager caption(group);
        ReadStyleRenderer(caption, L"LAUNCH_BTN", m_rndRibbonBtnLaunch, L"RB_BTN_LAUNCH");
        // The launch icon goes through the scaled reader, unlike the separator below, which is
        // read by the plain one.
        ReadScaledStyleImages(caption, L"LAUNCH_ICON", m_imgRibbonBtnLaunchIcon, L"RB_BTN_LAUNCH_ICON");
        ReadStyleColor(caption, L"TextNormal", m_clrRibbonPanelCaptionText);
        ReadStyleColor(caption, L"TextHighlighted", m_clrRibbonPanelCaptionTextHighlighted);
    }
    ReadStyleImages(tags, L"SEPARATOR", m_imgRibbonPanelSeparator, L"RB_PNL_SEPARATOR");
    ReadStyleRenderer(tags, L"QAT", m_rndRibbonPanelQAT, L"RB_PNL_QAT");
    if (tags.CutTag(L"BUTTONS", group))
        ParseRibbonPanelButtons(group);
    if (tags.CutTag(L"EDIT", group))
        ParseRibbonEdit(group);
    // Read after the CAPTION and BUTTONS subsections, which use the same tag names for their own
    // colours.
    ReadStyleColor(tags, L"TextNormal", m_clrRibbonPanelText);
    ReadStyleColor(tags, L"TextHighlighted", m_clrRibbonPanelTextHighlighted);
}

// Fills the button renderers from the BUTTONS subsection, with one fixed image name for each tag.
// The order of the calls is free except where a later step looks at what an earlier one loaded:
// the quick-access icon and the two resizes.
void CZUVIVisualManager2007::ParseRibbonPanelButtons(const CString& strSection)
{
    CZUVITagManager tags(strSection);
    ReadStyleRenderer(tags, L"BUTTON_GROUP_F", m_rndRibbonBtnGroup_F, L"RB_BTN_GRP_F");
    ReadStyleRenderer(tags, L"BUTTON_GROUP_M", m_rndRibbonBtnGroup_M, L"RB_BTN_GRP_M");
    ReadStyleRenderer(tags, L"BUTTON_GROUP_L", m_rndRibbonBtnGroup_L, L"RB_BTN_GRP_L");
    ReadStyleRenderer(tags, L"BUTTON_GROUP_S", m_rndRibbonBtnGroup_S, L"RB_BTN_GRP_S");
    // For the group menu parts the tag ending in C goes to index 0 and the one ending in M to
    // index 1. The BUTTON_MENU pairs further down follow the same rule.
    ReadStyleRenderer(tags, L"BUTTON_GROUPMENU_F_C", m_rndRibbonBtnGroupMenu_F[0], L"RB_BTN_GRPMENU_F_C");
    ReadStyleRenderer(tags, L"BUTTON_GROUPMENU_F_M", m_rndRibbonBtnGroupMenu_F[1], L"RB_BTN_GRPMENU_F_M");
    ReadStyleRenderer(tags, L"BUTTON_GROUPMENU_M_C", m_rndRibbonBtnGroupMenu_M[0], L"RB_BTN_GRPMENU_M_C");
    ReadStyleRenderer(tags, L"BUTTON_GROUPMENU_M_M", m_rndRibbonBtnGroupMenu_M[1], L"RB_BTN_GRPMENU_M_M");
    ReadStyleRenderer(tags, L"BUTTON_GROUPMENU_L_C", m_rndRibbonBtnGroupMenu_L[0], L"RB_BTN_GRPMENU_L_C");
    ReadStyleRenderer(tags, L"BUTTON_GROUPMENU_L_M", m_rndRibbonBtnGroupMenu_L[1], L"RB_BTN_GRPMENU_L_M");
    ReadStyleRenderer(tags, L"BUTTON_NORMAL_S", m_rndRibbonBtnNormal_S, L"RB_BTN_NORMAL_S");
    ReadStyleRenderer(tags, L"BUTTON_NORMAL_B", m_rndRibbonBtnNormal_B, L"RB_BTN_NORMAL_B");
    ReadStyleRenderer(tags, L"BUTTON_DEFAULT", m_rndRibbonBtnDefault, L"RB_BTN_DEF");
    ReadStyleRenderer(tags, L"BUTTON_DEFAULT_ICON", m_rndRibbonBtnDefaultIcon, L"RB_BTN_DEF_ICON");
    ReadStyleImages(tags, L"BUTTON_DEFAULT_IMAGE", m_imgRibbonBtnDefaultImage, L"RB_BTN_DEF_IMAGE");
    // This must come before the check below, which counts the images loaded here. Images left over
    // from another style would also count, and the icon tag would then be passed over, so the
    // renderer has to be clean beforehand.
    ReadStyleRenderer(tags, L"BUTTON_DEFAULT_QAT", m_rndRibbonBtnDefaultQAT, L"RB_BTN_DEF_QAT");
    // The icon frame is only needed when the whole quick-access look is not one image.
    if (m_rndRibbonBtnDefaultQAT.GetImages().GetCount() == 0)
        ReadStyleRenderer(tags, L"BUTTON_DEFAULT_QAT_ICON", m_rndRibbonBtnDefaultQATIcon, L"RB_BTN_DEF_QAT_ICON");
    ReadStyleRenderer(tags, L"BUTTON_MENU_H_C", m_rndRibbonBtnMenu_H[0], L"RB_BTN_MENU_H_C");
    ReadStyleRenderer(tags, L"BUTTON_MENU_H_M", m_rndRibbonBtnMenu_H[1], L"RB_BTN_MENU_H_M");
    ReadStyleRenderer(tags, L"BUTTON_MENU_V_C", m_rndRibbonBtnMenu_V[0], L"RB_BTN_MENU_V_C");
    ReadStyleRenderer(tags, L"BUTTON_MENU_V_M", m_rndRibbonBtnMenu_V[1], L"RB_BTN_MENU_V_M");
    ReadStyleRenderer(tags, L"BUTTON_CHECK", m_rndRibbonBtnCheck, L"RB_BTN_CHECK");
    ReadStyleRenderer(tags, L"BUTTON_RADIO", m_rndRibbonBtnRadio, L"RB_BTN_RADIO");
    ReadStyleRenderer(tags, L"BUTTON_PUSH", m_rndRibbonBtnPush, L"RB_BTN_PUSH");
    ReadStyleRenderer(tags, L"BUTTON_GROUP", m_rndRibbonBtnGroup, L"RB_BTN_GRP");
    // Check and radio marks are the only buttons of this subsection resized to the UI scale. The
    // resize has to follow the reads above, since it works on what they loaded.
    m_rndRibbonBtnCheck.SmoothResize(RibbonDpiScale());
    m_rndRibbonBtnRadio.SmoothResize(RibbonDpiScale());
    // The palette button is split into three parts, with T, M and B at indexes 0, 1 and 2.
    ReadStyleRenderer(tags, L"BUTTON_PNL_T", m_rndRibbonBtnPalette[0], L"RB_BTN_PALETTE_T");
    ReadStyleRenderer(tags, L"BUTTON_PNL_M", m_rndRibbonBtnPalette[1], L"RB_BTN_PALETTE_M");
    ReadStyleRenderer(tags, L"BUTTON_PNL_B", m_rndRibbonBtnPalette[2], L"RB_BTN_PALETTE_B");
    // These replace the toolbar button colours that SetRibbonStyleDefaults put in.
    ReadStyleColor(tags, L"TextNormal", m_clrRibbonPanelBtnText);
    ReadStyleColor(tags, L"TextHighlighted", m_clrRibbonPanelBtnTextHighlighted);
    ReadStyleColor(tags, L"TextDisabled", m_clrRibbonPanelBtnTextDisabled);
}

// Overrides the edit field and combo button colours one by one. An entry the style leaves out
// keeps the value from SetRibbonStyleDefaults.
void CZUVIVisualManager2007::ParseRibbonEdit(const CString& strSection)
{
    CZUVITagManager tags(strSection);
    ReadStyleColor(tags, L"Normal", m_clrRibbonEdit);
    ReadStyleColor(tags, L"Highlighted", m_clrRibbonEditHighlighted);
    ReadStyleColor(tags, L"Disabled", m_clrRibbonEditDisabled);
    ReadStyleColor(tags, L"Pressed", m_clrRibbonEditPressed);
    ReadStyleColor(tags, L"BorderNormal", m_clrRibbonEditBorder);
    ReadStyleColor(tags, L"BorderHighlighted", m_clrRibbonEditBorderHighlighted);
    ReadStyleColor(tags, L"BorderDisabled", m_clrRibbonEditBorderDisabled);
    // The pressed border does not follow a BorderHighlighted given above. If a style sets only
    // that one, the pressed border still has the plain edit's highlighted colour copied in as the
    // default.
    ReadStyleColor(tags, L"BorderPressed", m_clrRibbonEditBorderPressed);
    ReadStyleColor(tags, L"Selection", m_clrRibbonEditSelection);
    CString button;
    // The targets are passed by position: start, finish and border for normal, then highlighted,
    // disabled and pressed, and the renderer last. The twelve colours are alike in kind, so two
    // that are swapped would still compile and only show up as wrong colours on screen.
    if (tags.CutTag(L"BUTTON", button))
        ReadComboButton(button, {m_clrRibbonComboBtnStart, m_clrRibbonComboBtnFinish, m_clrRibbonComboBtnBorder,
                                 m_clrRibbonComboBtnHighlightedStart, m_clrRibbonComboBtnHighlightedFinish,
                                 m_clrRibbonComboBtnBorderHighlighted, m_clrRibbonComboBtnDisabledStart,
                                 m_clrRibbonComboBtnDisabledFinish, m_clrRibbonComboBtnBorderDisabled,
                                 m_clrRibbonComboBtnPressedStart, m_clrRibbonComboBtnPressedFinish,
                                 m_clrRibbonComboBtnBorderPressed, m_rndRibbonComboBoxBtn});
}

// Reads the look of context tabs and their panels. The panel colours already hold the ordinary
// panel's values when this is called, so only differences need to be given.
void CZUVIVisualManager2007::ParseRibbonContext(const CString& strSection)
{
    CZUVITagManager tags(strSection);
    CString group;
    if (tags.CutTag(L"CATEGORY", group))
        ParseRibbonContextCategories(group);
    if (tags.CutTag(L"PANEL", group))
    {
        CZUVITagManager panel(group);
        CString back;
        if (panel.CutTag(L"BACK", back))
        {
            CZUVITagManager backTags(back);
            ReadStyleRenderer(backTags, L"TOP", m_rndRibbonContextPanelBack_T, L"RB_CTX_PNL_BACK_T");
            ReadStyleRenderer(backTags, L"BOTTOM", m_rndRibbonContextPanelBack_B, L"RB_CTX_PNL_BACK_B");
        }
        CString caption;
        if (panel.CutTag(L"CAPTION", caption))
        {
            CZUVITagManager captionTags(caption);
            // The caption colours have their own subsection; the two reads after it, made on the
            // panel itself, set the panel text and leave the caption alone.
            ReadStyleColor(captionTags, L"TextNormal", m_clrRibbonContextPanelCaptionText);
            ReadStyleColor(captionTags, L"TextHighlighted", m_clrRibbonContextPanelCaptionTextHighlighted);
        }
        ReadStyleColor(panel, L"TextNormal", m_clrRibbonContextPanelText);
        ReadStyleColor(panel, L"TextHighlighted", m_clrRibbonContextPanelTextHighlighted);
    }
    ReadStyleRenderer(tags, L"SEPARATOR", m_rndRibbonContextSeparator, L"RB_CTX_SEPARATOR");
}

// The seven colours share the geometry read once here; each takes its own images.
void CZUVIVisualManager2007::ParseRibbonContextCategories(const CString& strSection)
{
    CZUVITagManager tags(strSection);
    // One set of parameters per part is read here and used again for every colour; only the image
    // resource in it changes from colour to colour.
    CZUVIControlRendererParams back, tab, caption, buttonDefault;
    // The has flags record which parts the style describes. Where a flag is FALSE, no renderer is
    // created for any colour, and it stays as ResetRibbonStyle left it.
    const BOOL hasBack = tags.ReadControlRendererParams(L"BACK", back);
    // Local copies are used so that context colours start from the ordinary tab colours without
    // changing them.
    COLORREF clrText = m_clrRibbonCategoryText;
    COLORREF clrTextHighlighted = m_clrRibbonCategoryTextHighlighted;
    COLORREF clrTextActive = m_clrRibbonCategoryTextActive;
    // The caption starts from the ordinary category text, not from the context tab's. A style that
    // sets TextNormal only under TAB therefore changes the tabs and leaves the captions as they
    // were.
    COLORREF clrCaptionText = m_clrRibbonCategoryText;
    BOOL hasTab = FALSE, hasCaption = FALSE;
    CString group;
    if (tags.CutTag(L"TAB", group))
    {
        CZUVITagManager tabTags(group);
        hasTab = tabTags.ReadControlRendererParams(L"BUTTON", tab);
        ReadStyleColor(tabTags, L"TextNormal", clrText);
        ReadStyleColor(tabTags, L"TextHighlighted", clrTextHighlighted);
        ReadStyleColor(tabTags, L"TextActive", clrTextActive);
    }
    if (tags.CutTag(L"CAPTION", group))
    {
        CZUVITagManager captionTags(group);
        hasCaption = captionTags.ReadControlRendererParams(L"BACK", caption);
        ReadStyleColor(captionTags, L"TextNormal", clrCaptionText);
    }
    const BOOL hasButtonDefault = tags.ReadControlRendererParams(L"BUTTON_DEFAULT", buttonDefault);

    // Takes the parameters by reference and overwrites their image resource on each call. That is
    // why a renderer must be created at once, before the next colour puts its own image name into
    // the same parameters.
    const auto create = [this](BOOL hasParams, CZUVIControlRendererParams& params, CZUVIControlRenderer& renderer,
                               const CString& imageName)
    {
        if (!hasParams)
            return;
        params.SetResource(GetImageResourceName(imageName));
        renderer.Create(params);
    };
    // The index picks both the image prefix and the category, so the order of
    // kContextColorPrefixes is also the order of m_ctxCategory. The prefix table has seven
    // entries, and kContextCategoryColors must not be larger.
    for (int i = 0; i < kContextCategoryColors; ++i)
    {
        ContextCategoryStyle& category = m_ctxCategory[i];
        const CString prefix = kContextColorPrefixes[i];
        // The image name is the prefix plus a fixed ending: for i = 2 the prefix is RB_CTX_Y_, and
        // the default button is loaded from RB_CTX_Y_BTN_DEF.
        create(hasButtonDefault, buttonDefault, category.rndBtnDefault, prefix + L"BTN_DEF");
        create(hasCaption, caption, category.rndCaption, prefix + L"CAT_CAPTION");
        create(hasTab, tab, category.rndTab, prefix + L"CAT_TAB");
        create(hasBack, back, category.rndBack, prefix + L"CAT_BACK");
        // The text colours are set for every category, whether or not its renderers were created,
        // and they are the same for all; the categories differ only in their images.
        category.clrText = clrText;
        category.clrTextHighlighted = clrTextHighlighted;
        category.clrTextActive = clrTextActive;
        category.clrCaptionText = clrCaptionText;
    }
}

// Reads the status bar pane button, the slider and the progress bar. The slider images are scaled
// to the UI, while the progress images are not.
void CZUVIVisualManager2007::ParseRibbonStatus(const CString& strSection)
{
    CZUVITagManager tags(strSection);
    ReadStyleRenderer(tags, L"PANE_BUTTON", m_rndRibbonBtnStatusPane, L"RB_BTN_STATUS_PANE");
    CString group;
    if (tags.CutTag(L"SLIDER", group))
    {
        CZUVITagManager slider(group);
        ReadStyleRenderer(slider, L"THUMB", m_rndRibbonSliderThumb, L"RB_SLIDER_THUMB");
        // Each row pairs a tag with its image name, and the row number is the index in
        // m_rndRibbonSliderThumbA. THUMB_R in row 2, for example, fills element 2. Reordering the
        // rows would give the thumbs each other's images.
        constexpr LPCTSTR kThumbs[][2] = {{L"THUMB_H", L"RB_SLIDER_THUMB_H"},
                                          {L"THUMB_T", L"RB_SLIDER_THUMB_T"},
                                          {L"THUMB_R", L"RB_SLIDER_THUMB_R"},
                                          {L"THUMB_V", L"RB_SLIDER_THUMB_V"},
                                          {L"THUMB_L", L"RB_SLIDER_THUMB_L"}};
        // The bound has to match the number of rows in kThumbs.
        for (int i = 0; i < 5; ++i)
            ReadStyleRenderer(slider, kThumbs[i][0], m_rndRibbonSliderThumbA[i], kThumbs[i][1]);
        ReadStyleRenderer(slider, L"PLUS", m_rndRibbonSliderBtnPlus, L"RB_SLIDER_BTN_PLUS");
        ReadStyleRenderer(slider, L"MINUS", m_rndRibbonSliderBtnMinus, L"RB_SLIDER_BTN_MINUS");
        // Scaling comes after all slider parts are read and sits inside the SLIDER branch, so a
        // style without that subsection triggers no resize here.
        m_rndRibbonSliderThumb.SmoothResize(RibbonDpiScale());
        for (CZUVIControlRenderer& thumb : m_rndRibbonSliderThumbA)
            thumb.SmoothResize(RibbonDpiScale());
        m_rndRibbonSliderBtnPlus.SmoothResize(RibbonDpiScale());
        m_rndRibbonSliderBtnMinus.SmoothResize(RibbonDpiScale());
    }
    if (tags.CutTag(L"PROGRESS", group))
    {
        CZUVITagManager progress(group);
        ReadStyleRenderer(progress, L"BACK", m_rndRibbonProgressBack, L"RB_PROGRESS_BACK");
        ReadStyleRenderer(progress, L"NORMAL", m_rndRibbonProgressNormal, L"RB_PROGRESS_NORMAL");
        ReadStyleRenderer(progress, L"NORMAL_EXT", m_rndRibbonProgressNormalExt, L"RB_PROGRESS_NORMAL_EXT");
        ReadStyleRenderer(progress, L"INFINITY", m_rndRibbonProgressInfinity, L"RB_PROGRESS_INFINITY");
        // The upright versions are optional; where one is missing, the calls at the end of this
        // block make it from its horizontal partner.
        ReadStyleRenderer(progress, L"BACK_V", m_rndRibbonProgressBackV, L"RB_PROGRESS_BACK_V");
        ReadStyleRenderer(progress, L"NORMAL_V", m_rndRibbonProgressNormalV, L"RB_PROGRESS_NORMAL_V");
        ReadStyleRenderer(progress, L"NORMAL_EXT_V", m_rndRibbonProgressNormalExtV, L"RB_PROGRESS_NORMAL_EXT_V");
        ReadStyleRenderer(progress, L"INFINITY_V", m_rndRibbonProgressInfinityV, L"RB_PROGRESS_INFINITY_V");
        // This has to follow all eight reads, since it looks at both partners. With BACK given and
        // BACK_V missing, the vertical back is made by turning BACK; with both given, BACK_V is
        // kept; with neither, both stay empty.
        DeriveVerticalRenderer(m_rndRibbonProgressBack, m_rndRibbonProgressBackV);
        DeriveVerticalRenderer(m_rndRibbonProgressNormal, m_rndRibbonProgressNormalV);
        DeriveVerticalRenderer(m_rndRibbonProgressNormalExt, m_rndRibbonProgressNormalExtV);
        DeriveVerticalRenderer(m_rndRibbonProgressInfinity, m_rndRibbonProgressInfinityV);
    }
}

// Key tips without colours of their own follow the tooltip text, or the system's info text.
void CZUVIVisualManager2007::ParseRibbonKeyTip(CZUVITagManager& tags)
{
    CString section;
    if (tags.CutTag(L"KEYTIP", section))
    {
        CZUVITagManager keyTip(section);
        ReadStyleRenderer(keyTip, L"BACK", m_rndRibbonKeyTip, L"RB_KEYTIP_BACK");
        ReadStyleColor(keyTip, L"TextNormal", m_clrRibbonKeyTipText);
        ReadStyleColor(keyTip, L"TextDisabled", m_clrRibbonKeyTipTextDisabled);
    }
    // Remembers where the normal text colour came from, because the disabled colour below is
    // chosen to go with that source.
    BOOL systemInfoText = FALSE;
    if (m_clrRibbonKeyTipText == kNoColor)
    {
        // The tooltip colour is used only if a tooltip style is in effect and it names a text
        // colour. The tooltip style therefore has to be loaded before the ribbon section is read.
        if (m_bToolTipStyle && m_tooltipStyle.m_clrText != kNoColor)
            m_clrRibbonKeyTipText = m_tooltipStyle.m_clrText;
        else
        {
            // GetSysColor returns the value of the moment; if the user changes the system colours,
            // the style has to be read again for key tips to follow.
            m_clrRibbonKeyTipText = ::GetSysColor(COLOR_INFOTEXT);
            systemInfoText = TRUE;
        }
    }
    // A TextDisabled given by the style is kept. Otherwise system info text is paired with the
    // global gray text, and any other text colour is blended with the window colour. If a style
    // gives only TextNormal, the flag is still FALSE, so its disabled text is a blend of that very
    // colour.
    if (m_clrRibbonKeyTipTextDisabled == kNoColor)
        m_clrRibbonKeyTipTextDisabled =
            systemInfoText ? ZUVIGlobalData.grayTextColor
                           : CZUVIDrawManager::BlendColors(m_clrRibbonKeyTipText, ZUVIGlobalData.windowColor, 50);
}
