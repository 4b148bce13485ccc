// Readers of the Office 2007 style sections EDIT to HEADER and PLANNER to CALCULATOR, and the combo
// drop button reader the ribbon's edit section shares.

#include "uilib/themes/office2007/ZUVIVisualManager2007.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/xml/ZUVITagManager.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"

// A pen rebuilt only when the document gives its colour; otherwise it stays as it was.
BOOL CZUVIVisualManager2007::ReadStylePen(CZUVITagManager& tags, LPCTSTR lpszTag, CPen& pen)
{
    COLORREF color = 0;
    if (!ReadStyleColor(tags, lpszTag, color))
        return FALSE;
    RebuildPen(pen, color);
    return TRUE;
}

// DeriveEditDefaults has filled these four colours just before ParseStyleXml calls this, so a
// colour the section leaves out keeps that default.
BOOL CZUVIVisualManager2007::ParseStyleEdit(const CString& strItem)
{
    // An empty section returns before anything is changed. ParseStyleXml drops the result, so the
    // defaults stand and the next section is still read.
    if (strItem.IsEmpty())
        return FALSE;
    CZUVITagManager tags(strItem);
    ReadStyleColor(tags, L"BorderNormal", m_clrEditBorder);
    ReadStyleColor(tags, L"BorderHighlighted", m_clrEditBorderHighlighted);
    ReadStyleColor(tags, L"BorderDisabled", m_clrEditBorderDisabled);
    ReadStyleColor(tags, L"Selection", m_clrEditSelection);
    return TRUE;
}

// Works on top of DeriveComboDefaults, which resets the border, selection and most button colours
// just before. The EDIT section's colours are not passed on to the combo.
BOOL CZUVIVisualManager2007::ParseStyleCombo(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    CZUVITagManager tags(strItem);
    ReadStyleColor(tags, L"BorderNormal", m_clrComboBorder);
    // A highlighted border given by the document also becomes the pressed one. This must come
    // before BorderPressed is read, so that an explicit pressed colour still wins.
    if (ReadStyleColor(tags, L"BorderHighlighted", m_clrComboBorderHighlighted))
        m_clrComboBorderPressed = m_clrComboBorderHighlighted;
    ReadStyleColor(tags, L"BorderDisabled", m_clrComboBorderDisabled);
    ReadStyleColor(tags, L"BorderPressed", m_clrComboBorderPressed);
    ReadStyleColor(tags, L"Selection", m_clrComboSelection);
    CString button;
    // The braces bind members to the fields of XComboButtonStyle by position, so their order must
    // match its declaration: start, finish and border for the normal, highlighted, disabled and
    // pressed states, then the image. The fields refer to the members, which is how the reader can
    // write through a const target.
    if (tags.CutTag(L"BUTTON", button))
        ReadComboButton(button,
                        {m_clrComboBtnStart, m_clrComboBtnFinish, m_clrComboBtnBorder, m_clrComboBtnHighlightedStart,
                         m_clrComboBtnHighlightedFinish, m_clrComboBtnBorderHighlighted, m_clrComboBtnDisabledStart,
                         m_clrComboBtnDisabledFinish, m_clrComboBtnBorderDisabled, m_clrComboBtnPressedStart,
                         m_clrComboBtnPressedFinish, m_clrComboBtnBorderPressed, m_rndComboBoxBtn});
    return TRUE;
}

// A drop button drawn from an image needs none of the state gradients.
void CZUVIVisualManager2007::ReadComboButton(const CString& strSection, const XComboButtonStyle& target)
{
    CZUVITagManager tags(strSection);
    // The normal colours are read before the image is tried, so they are taken even when the
    // button is drawn from an image.
    ReadStyleColor(tags, L"GradientStartNormal", target.clrStart);
    ReadStyleColor(tags, L"GradientFinishNormal", target.clrFinish);
    ReadStyleColor(tags, L"BtnBorderNormal", target.clrBorder);
    if (ReadStyleRenderer(tags, L"IMAGE", target.rndImage, L"COMBOBOX_BTN"))
        return;
    ReadStyleColor(tags, L"GradientStartHighlighted", target.clrHighlightedStart);
    ReadStyleColor(tags, L"GradientFinishHighlighted", target.clrHighlightedFinish);
    ReadStyleColor(tags, L"GradientStartDisabled", target.clrDisabledStart);
    ReadStyleColor(tags, L"GradientFinishDisabled", target.clrDisabledFinish);
    ReadStyleColor(tags, L"GradientStartPressed", target.clrPressedStart);
    ReadStyleColor(tags, L"GradientFinishPressed", target.clrPressedFinish);
    ReadStyleColor(tags, L"BtnBorderHighlighted", target.clrHighlightedBorder);
    ReadStyleColor(tags, L"BtnBorderDisabled", target.clrDisabledBorder);
    // The pressed border always restarts from the highlighted one here, replacing the value the
    // caller had put there. With BtnBorderHighlighted blue and no BtnBorderPressed, the pressed
    // border is blue too.
    target.clrPressedBorder = target.clrHighlightedBorder;
    ReadStyleColor(tags, L"BtnBorderPressed", target.clrPressedBorder);
}

// Only the two pane gradients are set afresh by ParseStyleXml before this call. A group colour the
// document leaves out keeps whatever value the member already held.
BOOL CZUVIVisualManager2007::ParseStyleTask(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    CZUVITagManager tags(strItem);
    ReadStyleColor(tags, L"GradientDark", m_clrTaskPaneGradientDark);
    ReadStyleColor(tags, L"GradientLight", m_clrTaskPaneGradientLight);
    CString group;
    if (tags.CutTag(L"GROUP", group))
    {
        CZUVITagManager groupTags(group);
        CString kind;
        // NORMAL and SPECIAL fill two parallel sets of members through the same reader. Both lists
        // are matched to XTaskGroupStyle by position, so a new field has to be added to both at
        // the same place.
        if (groupTags.CutTag(L"NORMAL", kind))
            ReadTaskGroup(kind,
                          {m_clrTaskPaneGroupCaptionDark, m_clrTaskPaneGroupCaptionLight, m_clrTaskGroupCaptionHighDark,
                           m_clrTaskGroupCaptionHighLight, m_clrTaskGroupCaptionText, m_clrTaskGroupCaptionTextHigh,
                           m_clrTaskPaneGroupAreaDark, m_clrTaskPaneGroupAreaLight});
        if (groupTags.CutTag(L"SPECIAL", kind))
            ReadTaskGroup(kind, {m_clrTaskPaneGroupCaptionSpecDark, m_clrTaskPaneGroupCaptionSpecLight,
                                 m_clrTaskGroupCaptionHighSpecDark, m_clrTaskGroupCaptionHighSpecLight,
                                 m_clrTaskGroupCaptionTextSpec, m_clrTaskGroupCaptionTextHighSpec,
                                 m_clrTaskPaneGroupAreaSpecDark, m_clrTaskPaneGroupAreaSpecLight});
        // The pen is rebuilt only together with its colour, which keeps the two in step.
        if (ReadStyleColor(groupTags, L"BORDER", m_clrTaskPaneGroupBorder))
            RebuildPen(m_penTaskPaneGroupBorder, m_clrTaskPaneGroupBorder);
    }
    // Read from the section itself and not from GROUP, so the scroll button does not depend on a
    // group being described.
    ReadStyleRenderer(tags, L"SCROLL_BUTTON", m_rndTaskScrollBtn, L"TASKPANE_SCROLL_BTN");
    return TRUE;
}

// The target's fields refer to the manager's members, so each colour found is stored at once and
// each one left out stays unchanged. CAPTION and AREA are independent: either may be absent.
void CZUVIVisualManager2007::ReadTaskGroup(const CString& strSection, const XTaskGroupStyle& target)
{
    CZUVITagManager tags(strSection);
    CString part;
    if (tags.CutTag(L"CAPTION", part))
    {
        CZUVITagManager caption(part);
        ReadStyleColor(caption, L"DarkNormal", target.clrCaptionDark);
        ReadStyleColor(caption, L"LightNormal", target.clrCaptionLight);
        ReadStyleColor(caption, L"DarkHighlighted", target.clrCaptionHotDark);
        ReadStyleColor(caption, L"LightHighlighted", target.clrCaptionHotLight);
        ReadStyleColor(caption, L"TextNormal", target.clrText);
        ReadStyleColor(caption, L"TextHighlighted", target.clrTextHot);
    }
    if (tags.CutTag(L"AREA", part))
    {
        CZUVITagManager area(part);
        ReadStyleColor(area, L"DarkNormal", target.clrAreaDark);
        ReadStyleColor(area, L"LightNormal", target.clrAreaLight);
    }
}

// The text colours need a second step: ParseStyleXml calls DeriveTabTextDefaults right after this,
// which fills any 3D or flat text colour still equal to kNoColor from the menu bar's text colours.
BOOL CZUVIVisualManager2007::ParseStyleTabs(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    CZUVITagManager tags(strItem);
    ReadStyleColor(tags, L"TextColorActive", m_clrTabTextActive);
    ReadStyleColor(tags, L"TextColorInactive", m_clrTabTextInactive);
    ReadStyleColor(tags, L"TextColorHighlighted", m_clrTabTextHighlighted);
    CString group;
    if (tags.CutTag(L"3D", group))
    {
        CZUVITagManager tab3D(group);
        ReadTabStyle(tab3D, L"TAB_3D",
                     {m_rndTab3D, m_clrTab3DFace, m_clrTab3DBlack, m_clrTab3DDark, m_clrTab3DDarkShadow,
                      m_clrTab3DLight, m_clrTab3DHighlight, m_clrTab3DTextActive, m_clrTab3DTextInactive,
                      m_clrTab3DTextHighlighted});
    }
    // The string is reused from the 3D element; its content is looked at only after CutTag reports
    // success.
    if (tags.CutTag(L"FLAT", group))
    {
        CZUVITagManager flat(group);
        ReadTabStyle(flat, L"TAB_FLAT",
                     {m_rndTabFlat, m_clrTabFlatFace, m_clrTabFlatBlack, m_clrTabFlatDark, m_clrTabFlatDarkShadow,
                      m_clrTabFlatLight, m_clrTabFlatHighlight, m_clrTabFlatTextActive, m_clrTabFlatTextInactive,
                      m_clrTabFlatTextHighlighted});
        // In both pen arrays index 0 is the normal tab and index 1 the active one. ReadStylePen
        // replaces each pen on its own, so a document may give just some of the four.
        ReadStylePen(flat, L"BorderInnerNormal", m_penTabFlatInner[0]);
        ReadStylePen(flat, L"BorderInnerActive", m_penTabFlatInner[1]);
        ReadStylePen(flat, L"BorderOuterNormal", m_penTabFlatOuter[0]);
        ReadStylePen(flat, L"BorderOuterActive", m_penTabFlatOuter[1]);
    }
    if (tags.CutTag(L"DOT", group))
    {
        CZUVITagManager dot(group);
        ReadStyleRenderer(dot, L"ELLIPSE", m_rndTabDotEllipse, L"TAB_DOT_E");
        ReadStyleRenderer(dot, L"RECTANGLE", m_rndTabDotRect, L"TAB_DOT_R");
        // Only the ellipse is resized to the UI scale; the rectangle renderer stays as it was
        // read.
        m_rndTabDotEllipse.SmoothResize(ZUVIGlobalData.GetUiScale());
    }
    return TRUE;
}

// One element gives both renderers: the second, flipped, serves tabs at the bottom.
void CZUVIVisualManager2007::ReadTabStyle(CZUVITagManager& tags, LPCTSTR lpszImage, const XTabStyle& target)
{
    CZUVIControlRendererParams params;
    // Both renderers are emptied before the element is looked for, so a document without BUTTON
    // ends up with no tab image instead of keeping those of an earlier style.
    for (int i = 0; i < 2; ++i)
        target.rnd[i].CleanUp();
    if (tags.ReadControlRendererParams(L"BUTTON", params))
    {
        // The layout comes from the document, but the image name comes from the caller, TAB_3D or
        // TAB_FLAT, and is put in after the parameters are read.
        params.SetResource(GetImageResourceName(lpszImage));
        // The flipped renderer is built from the same parameters and only when the upright one
        // succeeded, so the second is not created without the first.
        if (target.rnd[0].Create(params))
            target.rnd[1].Create(params, TRUE);
    }
    ReadStyleColor(tags, L"Face", target.clrFace);
    ReadStyleColor(tags, L"Black", target.clrBlack);
    ReadStyleColor(tags, L"Dark", target.clrDark);
    ReadStyleColor(tags, L"DarkShadow", target.clrDarkShadow);
    ReadStyleColor(tags, L"Light", target.clrLight);
    ReadStyleColor(tags, L"Highlight", target.clrHighlight);
    ReadStyleColor(tags, L"TextActive", target.clrTextActive);
    ReadStyleColor(tags, L"TextInactive", target.clrTextInactive);
    ReadStyleColor(tags, L"TextHighlighted", target.clrTextHighlighted);
}

// This has to run before the grid is prepared: DeriveGridDefaults copies the normal and pressed
// colours read here into the grid's own header. ParseStyleXml sets no defaults for this section,
// so a colour left out keeps its earlier value.
BOOL CZUVIVisualManager2007::ParseStyleHeader(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    CZUVITagManager tags(strItem);
    // The table holds addresses, so the loop writes straight into the members. A further header
    // colour needs only one more row.
    const std::pair<LPCTSTR, COLORREF*> colors[] = {{L"NormalStart", &m_clrHeaderNormalStart},
                                                    {L"NormalFinish", &m_clrHeaderNormalFinish},
                                                    {L"NormalBorder", &m_clrHeaderNormalBorder},
                                                    {L"TextNormal", &m_clrHeaderNormalText},
                                                    {L"HighlightedStart", &m_clrHeaderHighlightedStart},
                                                    {L"HighlightedFinish", &m_clrHeaderHighlightedFinish},
                                                    {L"HighlightedBorder", &m_clrHeaderHighlightedBorder},
                                                    {L"TextHighlighted", &m_clrHeaderHighlightedText},
                                                    {L"PressedStart", &m_clrHeaderPressedStart},
                                                    {L"PressedFinish", &m_clrHeaderPressedFinish},
                                                    {L"PressedBorder", &m_clrHeaderPressedBorder},
                                                    {L"TextPressed", &m_clrHeaderPressedText}};
    for (const auto& [tag, color] : colors)
        ReadStyleColor(tags, tag, *color);
    return TRUE;
}

BOOL CZUVIVisualManager2007::ParseStylePlanner(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    CZUVITagManager tags(strItem);
    // The brush is made from the colour, so it is rebuilt whenever the document changes that
    // colour and left alone otherwise.
    if (ReadStyleColor(tags, L"WorkColor", m_clrPlannerWorkingDefault))
        RebuildBrush(m_brPlannerWorkingDefault, m_clrPlannerWorkingDefault);
    ReadStyleColor(tags, L"NcAreaColor", m_clrPlannerNcArea);
    ReadStyleColor(tags, L"NcLineColor", m_clrPlannerNcLine);
    ReadStyleColor(tags, L"NcTextColor", m_clrPlannerNcText);
    CString today;
    // The caption colours for today stand in a nested element; without it all five keep their
    // values.
    if (tags.CutTag(L"TODAY", today))
    {
        CZUVITagManager todayTags(today);
        ReadStyleColor(todayTags, L"Caption1Start", m_clrPlannerTodayCaption1Start);
        ReadStyleColor(todayTags, L"Caption1Finish", m_clrPlannerTodayCaption1Finish);
        ReadStyleColor(todayTags, L"Caption2Start", m_clrPlannerTodayCaption2Start);
        ReadStyleColor(todayTags, L"Caption2Finish", m_clrPlannerTodayCaption2Finish);
        ReadStyleColor(todayTags, L"BorderColor", m_clrPlannerTodayCaptionBorder);
    }
    return TRUE;
}

// DeriveGridDefaults and SetGridSelectAllDefaults have already run, so each part of this section
// only overrides. A document with no GRID section at all keeps those defaults and does not reach
// the colour fallback at the end.
BOOL CZUVIVisualManager2007::ParseStyleGrid(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    CZUVITagManager tags(strItem);
    CString header;
    if (tags.CutTag(L"HEADER", header))
        ReadGridHeader(header);
    ReadStylePen(tags, L"ExpandBoxLight", m_penGridExpandBoxLight);
    ReadStylePen(tags, L"ExpandBoxDark", m_penGridExpandBoxDark);
    ReadStyleColor(tags, L"LeftOffset", m_clrGridLeftOffset);
    // A given group line also sets the sub line, and GroupSubLine is read afterwards so that it
    // can still differ. With GroupLine grey and no GroupSubLine both are grey; without GroupLine
    // the sub line keeps its own value.
    if (ReadStyleColor(tags, L"GroupLine", m_clrGridGroupLine))
        m_clrGridGroupSubLine = m_clrGridGroupLine;
    ReadStyleColor(tags, L"GroupSubLine", m_clrGridGroupSubLine);
    // ParseStyleXml reads BARS and RIBBON before GRID, so the toolbar and ribbon combo colours
    // used by the fallback already hold this document's values.
    if (!tags.ReadGridColors(L"COLORS", m_gridColors))
        SetGridColorsFromBars();
    return TRUE;
}

// The order matters throughout: the normal colours are read first, the pressed ones are derived
// from them and then read, and only then are the select-all colours derived and read.
void CZUVIVisualManager2007::ReadGridHeader(const CString& strSection)
{
    CZUVITagManager tags(strSection);
    ReadStyleColor(tags, L"NormalStart", m_clrGridHeaderNormalStart);
    ReadStyleColor(tags, L"NormalFinish", m_clrGridHeaderNormalFinish);
    ReadStyleColor(tags, L"NormalBorder", m_clrGridHeaderNormalBorder);
    // The pressed look mirrors the normal gradient unless the document says otherwise.
    m_clrGridHeaderPressedStart = m_clrGridHeaderNormalFinish;
    // With NormalStart white and NormalFinish grey, the pressed header runs from grey to white.
    // These assignments also replace the pressed colours that DeriveGridDefaults had copied from
    // the general header.
    m_clrGridHeaderPressedFinish = m_clrGridHeaderNormalStart;
    m_clrGridHeaderPressedBorder = m_clrGridHeaderNormalBorder;
    ReadStyleColor(tags, L"PressedStart", m_clrGridHeaderPressedStart);
    ReadStyleColor(tags, L"PressedFinish", m_clrGridHeaderPressedFinish);
    ReadStyleColor(tags, L"PressedBorder", m_clrGridHeaderPressedBorder);
    // ParseStyleXml has already called this once, but the normal colours may have changed since,
    // so the select-all colours are worked out again before ALL_AREA overrides them.
    SetGridSelectAllDefaults();
    CString allArea;
    if (tags.CutTag(L"ALL_AREA", allArea))
        ReadGridSelectAll(allArea);
    ReadStylePen(tags, L"Separator", m_penGridSeparator);
}

// Derives every select-all colour from the header colours. It runs once before the GRID section,
// for documents that give no grid header, and again from ReadGridHeader once the normal colours
// are known.
void CZUVIVisualManager2007::SetGridSelectAllDefaults()
{
    // The factor 0.5 gives the midpoint: a channel of 200 in the start colour and 100 in the
    // border gives about 150. Start and finish are equal, so the default back is flat.
    m_clrGridHeaderAllNormalBackStart =
        CZUVIDrawManager::InterpolateColor(m_clrGridHeaderNormalStart, m_clrGridHeaderNormalBorder, 0.5);
    m_clrGridHeaderAllNormalBackFinish = m_clrGridHeaderAllNormalBackStart;
    m_clrGridHeaderAllPressedBackStart = m_clrHeaderPressedBorder;
    m_clrGridHeaderAllPressedBackFinish = m_clrHeaderPressedBorder;
    // Lit borders and sign starts take the header's start colour, while shadows and sign finishes
    // below take its finish. The normal and pressed states therefore look alike here except for
    // their backs.
    for (COLORREF* light : {&m_clrGridHeaderAllNormalBorderHighlighted, &m_clrGridHeaderAllPressedBorderHighlighted,
                            &m_clrGridHeaderAllNormalSignStart, &m_clrGridHeaderAllPressedSignStart})
        *light = m_clrGridHeaderNormalStart;
    for (COLORREF* dark : {&m_clrGridHeaderAllNormalBorderShadow, &m_clrGridHeaderAllPressedBorderShadow,
                           &m_clrGridHeaderAllNormalSignFinish, &m_clrGridHeaderAllPressedSignFinish})
        *dark = m_clrGridHeaderNormalFinish;
}

// Within a section each finish or shadow colour the document leaves out follows its partner read
// just before; a sign's finish follows only a start the document gives.
void CZUVIVisualManager2007::ReadGridSelectAll(const CString& strSection)
{
    CZUVITagManager tags(strSection);
    ReadStyleColor(tags, L"NormalBackStart", m_clrGridHeaderAllNormalBackStart);
    // Done whether or not NormalBackStart was given, so the back is flat unless NormalBackFinish
    // follows. This is why the finish is assigned between the two reads.
    m_clrGridHeaderAllNormalBackFinish = m_clrGridHeaderAllNormalBackStart;
    ReadStyleColor(tags, L"NormalBackFinish", m_clrGridHeaderAllNormalBackFinish);
    m_clrGridHeaderAllPressedBackStart = m_clrGridHeaderAllNormalBackStart;
    m_clrGridHeaderAllPressedBackFinish = m_clrGridHeaderAllNormalBackFinish;
    ReadStyleColor(tags, L"PressedBackStart", m_clrGridHeaderAllPressedBackStart);
    // The pressed finish follows the pressed start, not the normal finish. With a normal back from
    // A to B and no pressed colours in the document, the pressed back is A throughout.
    m_clrGridHeaderAllPressedBackFinish = m_clrGridHeaderAllPressedBackStart;
    ReadStyleColor(tags, L"PressedBackFinish", m_clrGridHeaderAllPressedBackFinish);

    ReadStyleColor(tags, L"NormalBorderHighlighted", m_clrGridHeaderAllNormalBorderHighlighted);
    // The border works as the back does: the shadow falls back to the highlight just read, so a
    // document giving only NormalBorderHighlighted gets a border of one colour.
    m_clrGridHeaderAllNormalBorderShadow = m_clrGridHeaderAllNormalBorderHighlighted;
    ReadStyleColor(tags, L"NormalBorderShadow", m_clrGridHeaderAllNormalBorderShadow);
    m_clrGridHeaderAllPressedBorderHighlighted = m_clrGridHeaderAllNormalBorderHighlighted;
    m_clrGridHeaderAllPressedBorderShadow = m_clrGridHeaderAllNormalBorderShadow;
    ReadStyleColor(tags, L"PressedBorderHighlighted", m_clrGridHeaderAllPressedBorderHighlighted);
    // As with the back, the pressed shadow ends up equal to the pressed highlight unless
    // PressedBorderShadow is given.
    m_clrGridHeaderAllPressedBorderShadow = m_clrGridHeaderAllPressedBorderHighlighted;
    ReadStyleColor(tags, L"PressedBorderShadow", m_clrGridHeaderAllPressedBorderShadow);

    // The sign differs from the back and border: when NormalSignStart is absent, the finish keeps
    // the colour from SetGridSelectAllDefaults, so the sign's default gradient survives.
    if (ReadStyleColor(tags, L"NormalSignStart", m_clrGridHeaderAllNormalSignStart))
        m_clrGridHeaderAllNormalSignFinish = m_clrGridHeaderAllNormalSignStart;
    ReadStyleColor(tags, L"NormalSignFinish", m_clrGridHeaderAllNormalSignFinish);
    // The pressed sign begins as a copy of the whole normal gradient. A PressedSignStart then
    // makes it one flat colour, until PressedSignFinish gives it a second one.
    m_clrGridHeaderAllPressedSignStart = m_clrGridHeaderAllNormalSignStart;
    m_clrGridHeaderAllPressedSignFinish = m_clrGridHeaderAllNormalSignFinish;
    if (ReadStyleColor(tags, L"PressedSignStart", m_clrGridHeaderAllPressedSignStart))
        m_clrGridHeaderAllPressedSignFinish = m_clrGridHeaderAllPressedSignStart;
    ReadStyleColor(tags, L"PressedSignFinish", m_clrGridHeaderAllPressedSignFinish);
}

// Without a colour set of its own the grid takes the toolbar and ribbon combo colours.
void CZUVIVisualManager2007::SetGridColorsFromBars()
{
    // Even rows take the light end of the toolbar gradient and odd rows the dark end, which gives
    // the banding; group rows run from dark to light.
    m_gridColors.m_EvenColors.m_clrBackground = m_clrToolBarGradientLight;
    m_gridColors.m_OddColors.m_clrBackground = m_clrToolBarGradientDark;
    m_gridColors.m_GroupColors.m_clrBackground = m_clrToolBarGradientDark;
    m_gridColors.m_GroupColors.m_clrGradient = m_clrToolBarGradientLight;
    m_gridColors.m_EvenColors.m_clrText = m_clrToolBarBtnText;
    m_gridColors.m_OddColors.m_clrText = m_clrToolBarBtnText;
    m_gridColors.m_GroupColors.m_clrText = m_clrToolBarBtnText;
    // Selected groups and headers run through the ribbon combo button's highlighted gradient,
    // while a plain selected row takes only its finish colour.
    m_gridColors.m_GroupSelColors.m_clrBackground = m_clrRibbonComboBtnHighlightedStart;
    m_gridColors.m_HeaderSelColors.m_clrBackground = m_clrRibbonComboBtnHighlightedStart;
    m_gridColors.m_GroupSelColors.m_clrGradient = m_clrRibbonComboBtnHighlightedFinish;
    m_gridColors.m_SelColors.m_clrBackground = m_clrRibbonComboBtnHighlightedFinish;
    m_gridColors.m_HeaderSelColors.m_clrGradient = m_clrRibbonComboBtnHighlightedFinish;
    m_gridColors.m_HeaderSelColors.m_clrBorder = m_clrRibbonComboBtnBorderHighlighted;
    m_gridColors.m_LeftOffsetColors.m_clrBackground = m_clrToolBarGradientDark;
    m_gridColors.m_LeftOffsetColors.m_clrBorder = m_clrToolBarGradientDark;
    // Horizontal lines have the same colour as the odd rows and the left offset, while vertical
    // lines use the toolbar's bottom line.
    m_gridColors.m_clrHorzLine = m_clrToolBarGradientDark;
    m_gridColors.m_clrVertLine = m_clrToolBarBottomLine;
}

// DeriveOutlookDefaults has set the text colours from the caption bar beforehand. Each element
// read here is optional, and its absence leaves the matching renderer or colours untouched.
BOOL CZUVIVisualManager2007::ParseStyleOutlook(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    CZUVITagManager tags(strItem);
    CString group;
    if (tags.CutTag(L"CAPTION", group))
    {
        CZUVITagManager caption(group);
        ReadStyleColor(caption, L"TextNormal", m_clrOutlookCaptionText);
    }
    if (tags.CutTag(L"PAGEBUTTON", group))
    {
        CZUVITagManager page(group);
        ReadStyleRenderer(page, L"BACK", m_rndOutlookPageButton, L"OUTLOOK_BTN_PAGE");
        // The three page text colours do not follow one another here. With only TextNormal given,
        // the highlighted and pressed texts keep the caption bar's text colour.
        ReadStyleColor(page, L"TextNormal", m_clrOutlookPageText);
        ReadStyleColor(page, L"TextHighlighted", m_clrOutlookPageTextHighlighted);
        ReadStyleColor(page, L"TextPressed", m_clrOutlookPageTextPressed);
    }
    if (tags.CutTag(L"SPLITTER", group))
    {
        CZUVITagManager splitter(group);
        ReadStyleRenderer(splitter, L"BACK", m_rndOutlookSplitter, L"OUTLOOK_SPLITTER");
    }
    if (tags.CutTag(L"BAR", group))
    {
        CZUVITagManager bar(group);
        ReadStyleRenderer(bar, L"BACK", m_rndOutlookBarBack, L"OUTLOOK_BAR_BACK");
    }
    return TRUE;
}

// ParseStyleXml copies the bar gradient into both colours just before, so a popup with no colours
// of its own matches the bars.
BOOL CZUVIVisualManager2007::ParseStylePopup(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    CZUVITagManager tags(strItem);
    ReadStyleColor(tags, L"GradientFillLight", m_clrPopupGradientLight);
    ReadStyleColor(tags, L"GradientFillDark", m_clrPopupGradientDark);
    return TRUE;
}

BOOL CZUVIVisualManager2007::ParseStyleSlider(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    CZUVITagManager tags(strItem);
    // A row's position is its index in m_rndSliderThumb: THUMB_B fills entry 0 and THUMB_L entry
    // 5. Reordering the rows changes which image each index holds.
    constexpr LPCTSTR kThumbs[][2] = {{L"THUMB_B", L"SLIDER_THUMB_B"}, {L"THUMB_H", L"SLIDER_THUMB_H"},
                                      {L"THUMB_T", L"SLIDER_THUMB_T"}, {L"THUMB_R", L"SLIDER_THUMB_R"},
                                      {L"THUMB_V", L"SLIDER_THUMB_V"}, {L"THUMB_L", L"SLIDER_THUMB_L"}};
    // The bound must stay equal to the number of rows in the table.
    for (int i = 0; i < 6; ++i)
        ReadStyleRenderer(tags, kThumbs[i][0], m_rndSliderThumb[i], kThumbs[i][1]);
    return TRUE;
}

BOOL CZUVIVisualManager2007::ParseStyleCalculator(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    CZUVITagManager tags(strItem);
    ReadStyleRenderer(tags, L"BUTTON", m_rndCalculatorBtn, L"CALC_BTN");
    // The text colours cascade from number to extended to user, each read overriding what the one
    // before passed on. With TextNumber black, TextExtended blue and no TextUser, user keys are
    // blue. With none given, all three keep the ribbon panel's text colour set by ParseStyleXml.
    if (ReadStyleColor(tags, L"TextNumber", m_clrCalculatorBtnText))
        m_clrCalculatorBtnTextExt = m_clrCalculatorBtnTextUser = m_clrCalculatorBtnText;
    if (ReadStyleColor(tags, L"TextExtended", m_clrCalculatorBtnTextExt))
        m_clrCalculatorBtnTextUser = m_clrCalculatorBtnTextExt;
    ReadStyleColor(tags, L"TextUser", m_clrCalculatorBtnTextUser);
    return TRUE;
}
