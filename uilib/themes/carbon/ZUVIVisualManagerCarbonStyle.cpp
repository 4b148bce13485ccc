// The Carbon style document: each value goes straight to its Office 2007 or global member, or into
// a Carbon source that the links later copy, recoloured, over the black Office 2007 look.

#include "uilib/themes/carbon/ZUVIVisualManagerCarbon.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/xml/ZUVITagManager.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/themes/skins/ZUVIStyleValues.h"

namespace
{
// The caption font of the system, as the Office 2007 caption reader makes it.
void RecreateCarbonCaptionFont(CFont& font)
{
    // The query runs before the old font is touched, so when it fails the caption keeps the font
    // it had.
    NONCLIENTMETRICSW metrics{};
    if (!ZUVIGlobalData.QueryNonClientMetrics(metrics))
        return;
    // An MFC font object must not hold a handle when a new one is created in it, so the old handle
    // is released first.
    font.DeleteObject();
    font.CreateFontIndirect(&metrics.lfCaptionFont);
}
}  // namespace

void CZUVIVisualManagerCarbon::ReadCarbonDocument(CZUVITagManager& tags)
{
    // The table, not the document, sets the reading order, and later sections rely on it: BARS
    // takes its default text from the bar text read in GLOBALS, and OUTLOOK takes its own from the
    // caption bar text read in BARS.
    const struct
    {
        LPCTSTR lpszTag;
        void (CZUVIVisualManagerCarbon::*read)(const CString&);
    } kSections[] = {{L"GLOBALS", &CZUVIVisualManagerCarbon::ReadCarbonGlobals},
                     {L"MAINWND", &CZUVIVisualManagerCarbon::ReadCarbonMainWnd},
                     {L"MINIWND", &CZUVIVisualManagerCarbon::ReadCarbonMiniWnd},
                     {L"MENU", &CZUVIVisualManagerCarbon::ReadCarbonMenu},
                     {L"BARS", &CZUVIVisualManagerCarbon::ReadCarbonBars},
                     {L"TABS", &CZUVIVisualManagerCarbon::ReadCarbonTabs},
                     {L"RIBBON", &CZUVIVisualManagerCarbon::ReadCarbonRibbon},
                     {L"OUTLOOK", &CZUVIVisualManagerCarbon::ReadCarbonOutlook},
                     {L"POPUP", &CZUVIVisualManagerCarbon::ReadCarbonPopup}};
    for (const auto& section : kSections)
    {
        CString strSection;
        // The Outlook defaults apply whether or not the section is there.
        const BOOL present = tags.CutTag(section.lpszTag, strSection);
        // The member pointer comparison singles out the Outlook reader, which is called with an
        // empty string when its section is missing. The other readers are skipped then, and their
        // members keep their values.
        if (present || section.read == &CZUVIVisualManagerCarbon::ReadCarbonOutlook)
            (this->*section.read)(present ? strSection : CString());
    }
}

void CZUVIVisualManagerCarbon::ReadSourceRenderer(CZUVITagManager& tags, LPCTSTR lpszTag, CZUVIControlRenderer& source,
                                                  CZUVIControlRenderer& linked, LPCTSTR lpszImage)
{
    // The linked renderer is replaced only after a successful read, so a missing tag leaves it
    // with the look it had. The source stays separate so that recolouring the copy never alters
    // what was read.
    if (ReadStyleRenderer(tags, lpszTag, source, lpszImage))
        source.CopyTo(linked);
}

void CZUVIVisualManagerCarbon::ReadSourceImages(CZUVITagManager& tags, LPCTSTR lpszTag, CZUVIToolBarImages& source,
                                                CZUVIToolBarImages& linked, LPCTSTR lpszImage, ImagesReader read)
{
    // Clearing first means that a missing tag leaves an empty source instead of images from an
    // earlier document. The linked list is not cleared and keeps its old images in that case.
    source.Clear();
    if (read(tags, lpszTag, source, lpszImage))
        source.CopyTo(linked);
}

// --- GLOBALS --------------------------------------------------------------------------------------

void CZUVIVisualManagerCarbon::ReadCarbonGlobals(const CString& strSection)
{
    CZUVITagManager tags(strSection);
    CZUVIGlobalData& global = ZUVIGlobalData;
    ReadStyleColor(tags, L"BarText", global.barTextColor);
    // The bar text went straight to the global data, but the bar face and the other m_clrSrc
    // values are only stored here. Code that needs the colour in use must not read these sources
    // in its place.
    ReadStyleColor(tags, L"BarFace", m_clrSrcBarFace);
    ReadStyleColor(tags, L"ActiveCaption", m_clrSrcActiveCaption);
    // The caption text doubles as the default for inactive captions. The read of
    // InactiveCaptionText further down must stay after this, or its value would be overwritten.
    if (ReadStyleColor(tags, L"CaptionText", global.captionTextColor))
        global.inactiveCaptionTextColor = global.captionTextColor;
    // Seeding a value and then reading its tag is how defaults work throughout these readers: it
    // counts on ReadStyleColor leaving the target alone when the tag is missing.
    m_clrSrcInactiveCaption = m_clrSrcActiveCaption;
    ReadStyleColor(tags, L"InactiveCaption", m_clrSrcInactiveCaption);
    ReadStyleColor(tags, L"InactiveCaptionText", global.inactiveCaptionTextColor);
    ReadStyleColor(tags, L"BarShadow", m_clrSrcBarShadow);
    ReadStyleColor(tags, L"BarDkShadow", m_clrSrcBarDkShadow);
    ReadStyleColor(tags, L"BarLight", m_clrSrcBarLight);
    ReadStyleColor(tags, L"FloatToolBarBorder", m_clrSrcFloatToolBarBorder);

    ReadStyleColor(tags, L"HighlightGradientDark", m_clrSrcHighlightGradientDark);
    ReadStyleColor(tags, L"HighlightGradientLight", m_clrSrcHighlightGradientLight);
    // Without tags of their own these two take the highlight gradient with its ends swapped. If
    // the document gives only dark A and light B, the Dn pair becomes dark B and light A.
    m_clrSrcHighlightDnGradientDark = m_clrSrcHighlightGradientLight;
    m_clrSrcHighlightDnGradientLight = m_clrSrcHighlightGradientDark;
    ReadStyleColor(tags, L"HighlightDnGradientDark", m_clrSrcHighlightDnGradientDark);
    ReadStyleColor(tags, L"HighlightDnGradientLight", m_clrSrcHighlightDnGradientLight);
    // The checked pair swaps the Dn pair once more, so in that example it returns to dark A and
    // light B. These seeds must follow the Dn reads, so that a Dn colour in the document carries
    // over.
    m_clrSrcHighlightCheckedGradientDark = m_clrSrcHighlightDnGradientLight;
    m_clrSrcHighlightCheckedGradientLight = m_clrSrcHighlightDnGradientDark;
    ReadStyleColor(tags, L"HighlightCheckedGradientDark", m_clrSrcHighlightCheckedGradientDark);
    ReadStyleColor(tags, L"HighlightCheckedGradientLight", m_clrSrcHighlightCheckedGradientLight);
    ReadStyleColor(tags, L"PressedButtonBorder", m_clrSrcPressedButtonBorder);

    COLORREF clrHighlight = kNoColor, clrHighlightText = kNoColor;
    const BOOL bHighlight = ReadStyleColor(tags, L"Highlight", clrHighlight);
    // Highlight and its text are accepted only as a pair; with one of them missing, both globals
    // stay as they were, which avoids a new background under an old text colour.
    if (ReadStyleColor(tags, L"HighlightText", clrHighlightText) && bHighlight)
    {
        global.highlightColor = clrHighlight;
        global.highlightTextColor = clrHighlightText;
        // The grid fills selections with this brush and not with the colour, so the two have to
        // change together.
        RebuildBrush(global.highlightBrush, clrHighlight);
    }
    ReadStyleColor(tags, L"LinkText", m_clrLinkText);
    ReadStyleColor(tags, L"LinkHotText", m_clrLinkHotText);
    ReadStyleColor(tags, L"ActionText", m_clrActionText);
    ReadStyleColor(tags, L"MenuShadowColor", m_clrMenuShadowTint);
    ReadStyleColor(tags, L"DlgBackColor", m_clrSrcDlgBackColor);
    ReadStyleColor(tags, L"DlgButtonsAreaColor", m_clrSrcDlgButtonsAreaColor);
    if (tags.ReadToolTipParams(L"TOOLTIP", m_ToolTipParamsSrc))
    {
        // The colours are converted in place before the copy below, so the source and the style in
        // use start out with the same drawable values.
        for (COLORREF* pColor : {&m_ToolTipParamsSrc.m_clrFill, &m_ToolTipParamsSrc.m_clrFillGradient,
                                 &m_ToolTipParamsSrc.m_clrText, &m_ToolTipParamsSrc.m_clrBorder})
            *pColor = DrawableColor(*pColor);
        m_tooltipStyle = m_ToolTipParamsSrc;
        // The flag is raised only when a TOOLTIP tag was read; nothing here lowers it again.
        m_bToolTipStyle = TRUE;
    }
}

// --- MAINWND and MINIWND --------------------------------------------------------------------------

void CZUVIVisualManagerCarbon::ReadCarbonMainWnd(const CString& strSection)
{
    CZUVITagManager tags(strSection);
    // The caption section has a BORDER of its own, so it is cut out of the text before the
    // window's own BORDER is looked up.
    ReadCarbonCaption(tags);
    ReadSourceRenderer(tags, L"BORDER", m_ctrlMainBorderSrc, m_rndMainBorder, L"MAINBRD");
    ReadSourceRenderer(tags, L"BORDER_L", m_ctrlMainBorderLSrc, m_ctrlMainBorderL, L"MAINBRD_L");
    ReadSourceRenderer(tags, L"BORDER_R", m_ctrlMainBorderRSrc, m_ctrlMainBorderR, L"MAINBRD_R");
    ReadSourceRenderer(tags, L"BORDER_TB", m_ctrlMainBorderTBSrc, m_ctrlMainBorderTB, L"MAINBRD_TB");
    ReadSourceRenderer(tags, L"BORDER_MDICHILD", m_ctrlMDIChildBorderSrc, m_rndMDIChildBorder, L"MDICHILDBRD");
    if (ReadStyleColor(tags, L"MainClientArea", m_clrSrcMainClientArea))
        RebuildBrush(m_brMainClientArea, m_clrMainClientArea);
}

void CZUVIVisualManagerCarbon::ReadCarbonCaption(CZUVITagManager& mainWnd)
{
    CString strCaption;
    if (!mainWnd.CutTag(L"CAPTION", strCaption))
        return;
    // The font is rebuilt only when the document has a CAPTION section; without one, neither font
    // nor caption colours change.
    RecreateCarbonCaptionFont(m_fntCaption);
    CZUVITagManager tags(strCaption);
    ReadStyleColor(tags, L"ActiveText", m_clrCaptionActiveText);
    ReadStyleColor(tags, L"InactiveText", m_clrCaptionInactiveText);
    ReadStyleColor(tags, L"ActiveTitleText", m_clrCaptionActiveTitleText);
    ReadStyleColor(tags, L"InactiveTitleText", m_clrCaptionInactiveTitleText);
    tags.ReadBool(L"TextCenter", m_bCaptionTextCenter);
    ReadSourceRenderer(tags, L"BORDER", m_ctrlMainBorderCaptionSrc, m_rndMainBorderCaption, L"MAINBRD_CAPTION");
    CString strButtons;
    if (!tags.CutTag(L"BUTTONS", strButtons))
        return;
    // Pass 0 reads the normal buttons and pass 1 the small ones. Each pass gets a fresh tag
    // manager over the same text, so what the first one cuts out is still there for the second.
    for (int nSize = 0; nSize < 2; ++nSize)
    {
        CZUVITagManager buttons(strButtons);
        ReadCarbonSysButtons(buttons, nSize);
    }
}

void CZUVIVisualManagerCarbon::ReadCarbonSysButtons(CZUVITagManager& buttons, int nSize)
{
    // nSize indexes arrays with two entries and must be 0 or 1. With 1, the section is CLOSE_SMALL
    // and the close glyph is looked up as SYS_BTN_CLOSE_S.
    const CString suffix = nSize == 0 ? L"" : L"_S";
    const auto readSection = [&](LPCTSTR lpszNormal, LPCTSTR lpszSmall, CString& strSection)
    { return buttons.CutTag(nSize == 0 ? lpszNormal : lpszSmall, strSection); };
    // The renderer parameters are the section's own content.
    const auto readRenderer = [&](const CString& strSection, CZUVIControlRenderer& renderer, const CString& image)
    {
        // ReadStyleRenderer looks for a named tag, so the bare content is wrapped in a temporary
        // one. The name here and in the call below must match.
        CZUVITagManager wrapped(L"<R>" + strSection + L"</R>");
        ReadStyleRenderer(wrapped, L"R", renderer, image);
    };
    const auto readGlyphs = [&](CZUVITagManager& tags, CZUVIToolBarImages& images, LPCTSTR lpszImage)
    {
        CSize size;
        // Without a positive icon size the image cannot be divided into glyphs, so the list is
        // left as it was.
        if (!tags.ReadSize(L"IconSize", size) || size.cx <= 0 || size.cy <= 0)
            return;
        CZUVIStyleValues::LoadScaledGlyphs(images, size, GetImageResourceName(CString(lpszImage) + suffix),
                                           ZUVIGlobalData.GetUiScale());
    };
    CString strSection;
    if (readSection(L"NORMAL", L"NORMAL_SMALL", strSection))
    {
        CZUVITagManager tags(strSection);
        // All four lists take the one IconSize of this section. The pairs turn the literals into
        // plain pointers, which gives them one type despite their different lengths, as the loop's
        // list requires.
        for (auto [pImages, lpszImage] : {std::pair{&m_imgSysBtnRestore[nSize], L"SYS_BTN_RESTORE"},
                                          std::pair{&m_imgSysBtnMaximize[nSize], L"SYS_BTN_MAXIMIZE"},
                                          std::pair{&m_imgSysBtnMinimize[nSize], L"SYS_BTN_MINIMIZE"},
                                          std::pair{&m_imgSysBtnHelp[nSize], L"SYS_BTN_HELP"}})
            readGlyphs(tags, *pImages, lpszImage);
        // The normal and the hot background are read from the same parameters and differ only in
        // the image. Only the normal one keeps a source and a copy; the hot one is read straight
        // into the member that is drawn.
        readRenderer(strSection, m_ctrlSysBtnBackSrc[nSize], L"SYS_BTN_BACK" + suffix);
        m_ctrlSysBtnBackSrc[nSize].CopyTo(m_rndSysBtnBack[nSize]);
        readRenderer(strSection, m_ctrlSysBtnBackHot[nSize], L"SYS_BTN_BACK_H" + suffix);
    }
    // The close button has a section of its own, so its icon size and background parameters can
    // differ from those of the other buttons.
    if (readSection(L"CLOSE", L"CLOSE_SMALL", strSection))
    {
        CZUVITagManager tags(strSection);
        readGlyphs(tags, m_imgSysBtnClose[nSize], L"SYS_BTN_CLOSE");
        readRenderer(strSection, m_ctrlSysBtnBackCloseSrc[nSize], L"SYS_BTN_BACK_C" + suffix);
        m_ctrlSysBtnBackCloseSrc[nSize].CopyTo(m_ctrlSysBtnBackClose[nSize]);
        readRenderer(strSection, m_ctrlSysBtnBackCloseHot[nSize], L"SYS_BTN_BACK_C_H" + suffix);
    }
}

void CZUVIVisualManagerCarbon::ReadCarbonMiniWnd(const CString& strSection)
{
    CZUVITagManager tags(strSection);
    CString strCaption;
    // As in the main window, the caption goes first because it also contains a BORDER. A missing
    // caption does not stop the window borders below from being read.
    if (tags.CutTag(L"CAPTION", strCaption))
    {
        CZUVITagManager caption(strCaption);
        ReadSourceRenderer(caption, L"BORDER", m_ctrlMiniBorderCaptionSrc, m_ctrlMiniBorderCaption, L"MINIBRD_CAPTION");
        // The buttons have no source, so this renderer keeps the look exactly as read.
        ReadStyleRenderer(caption, L"BUTTONS", m_ctrlMiniSysBtn, L"MINI_SYS_BTN");
    }
    ReadSourceRenderer(tags, L"BORDER", m_ctrlMiniBorderSrc, m_ctrlMiniBorder, L"MINIBRD");
    ReadSourceRenderer(tags, L"BORDER_TB", m_ctrlMiniBorderTBSrc, m_ctrlMiniBorderTB, L"MINIBRD_TB");
}

// --- MENU -----------------------------------------------------------------------------------------

void CZUVIVisualManagerCarbon::ReadCarbonMenu(const CString& strSection)
{
    CZUVITagManager tags(strSection);
    ReadStyleColor(tags, L"Light", m_clrSrcMenuLight);
    ReadStyleColor(tags, L"GutterLight", m_clrSrcMenuGutterLight);
    ReadStyleColor(tags, L"GutterDark", m_clrSrcMenuGutterDark);
    // No tag sets the image margin here; resetting it keeps a value from an earlier look from
    // surviving.
    m_clrMenuImageMargin = kColorNotSet;
    ReadStyleColor(tags, L"Rarely", m_clrSrcMenuRarely);
    ReadStyleColor(tags, L"Border", m_clrSrcMenuBorder);
    ReadStyleColor(tags, L"Separator1", m_clrSrcMenuSeparator1);
    ReadStyleColor(tags, L"Separator2", m_clrSrcMenuSeparator2);
    ReadStyleColor(tags, L"ItemBorder", m_clrSrcMenuItemBorder);
    COLORREF clrGroupBackground = kNoColor;
    // The group background is kept only as a brush, so a missing tag simply leaves the old brush
    // in place.
    if (ReadStyleColor(tags, L"GroupBackground", clrGroupBackground))
        RebuildBrush(m_brMenuGroupBackground, clrGroupBackground);
    ReadStyleColor(tags, L"GroupText", m_clrMenuGroupText);
    ReadSourceRenderer(tags, L"ItemBack", m_ctrlMenuItemBackSrc, m_rndMenuItemBack, L"MENU_ITEM_BACK");
    // The marks are enlarged as they are read, as Office 2007's are, so that the links recolour the
    // copies drawn for the screen's scale and the lists draw them without stretching.
    ReadSourceImages(tags, L"ItemCheck", m_MenuItemMarkerCSrc, m_imgMenuItemMarkerC, L"MENU_ITEM_MARKER_C",
                     &ReadScaledStyleImages);
    ReadSourceImages(tags, L"ItemRadio", m_MenuItemMarkerRSrc, m_imgMenuItemMarkerR, L"MENU_ITEM_MARKER_R",
                     &ReadScaledStyleImages);
    ReadStyleColor(tags, L"TextNormal", m_clrMenuText);
    ReadStyleColor(tags, L"TextHighlighted", m_clrMenuTextHighlighted);
    ReadStyleColor(tags, L"TextDisabled", m_clrMenuTextDisabled);
    // The glyph colours are tags of this same section, so the reader gets the tag manager itself
    // and not a text cut from it.
    ReadMenuGlyphColors(tags);
}

// --- BARS -----------------------------------------------------------------------------------------

void CZUVIVisualManagerCarbon::ReadCarbonBars(const CString& strSection)
{
    CZUVITagManager tags(strSection);
    CString strBar;
    // The DEFAULT gradient has to be read before the toolbar, which starts from it; the menu bar
    // in turn starts from the toolbar. Moving one of these three calls would make a bar inherit
    // stale colours.
    if (tags.CutTag(L"DEFAULT", strBar))
    {
        CZUVITagManager bar(strBar);
        ReadStyleColor(bar, L"Bkgnd", m_clrSrcBarsBkgnd);
        ReadStyleColor(bar, L"GradientLight", m_clrSrcBarsGradientLight);
        ReadStyleColor(bar, L"GradientDark", m_clrSrcBarsGradientDark);
    }
    ReadCarbonToolBar(tags);
    ReadCarbonMenuBar(tags);
    if (tags.CutTag(L"POPUPBAR", strBar))
    {
        CZUVITagManager bar(strBar);
        ReadSourceRenderer(bar, L"BORDER", m_ctrlPopupBorderSrc, m_rndPopupBorder, L"POPMENU_BRD");
    }
    ReadCarbonStatusBar(tags);
    if (tags.CutTag(L"CAPTIONBAR", strBar))
    {
        CZUVITagManager bar(strBar);
        ReadStyleColor(bar, L"GradientLight", m_clrSrcCaptionBarGradientLight);
        ReadStyleColor(bar, L"GradientDark", m_clrSrcCaptionBarGradientDark);
        // This text colour is also the default for the Outlook captions and page buttons, which
        // are read later.
        ReadStyleColor(bar, L"TextNormal", m_clrCaptionBarText);
        ReadStyleColor(bar, L"TextMessage", m_clrCaptionBarTextMessage);
    }
}

void CZUVIVisualManagerCarbon::ReadCarbonToolBar(CZUVITagManager& bars)
{
    // These defaults are set before the section is looked up, so the text follows the bar text
    // even without a TOOLBAR section. The disabled text is not reset and keeps its earlier value.
    m_clrToolBarBtnText = m_clrToolBarBtnTextHighlighted = ZUVIGlobalData.barTextColor;
    CString strToolBar;
    if (!bars.CutTag(L"TOOLBAR", strToolBar))
        return;
    CZUVITagManager tags(strToolBar);
    m_clrSrcToolBarGradientLight = m_clrSrcBarsGradientLight;
    m_clrSrcToolBarGradientDark = m_clrSrcBarsGradientDark;
    // The mix is made only when both ends are real colours, since kNoColor is a marker. It uses
    // the DEFAULT pair with equal weights, so the toolbar's own gradient tags read below do not
    // affect it.
    if (m_clrSrcBarsGradientLight != kNoColor && m_clrSrcBarsGradientDark != kNoColor)
        m_clrSrcToolBarGradientMix =
            CZUVIDrawManager::MixColorsWeighted(m_clrSrcBarsGradientDark, m_clrSrcBarsGradientLight, 1.0, 1, 1);
    ReadStyleColor(tags, L"GradientLight", m_clrSrcToolBarGradientLight);
    ReadStyleColor(tags, L"GradientDark", m_clrSrcToolBarGradientDark);
    // The vertical pair starts from the toolbar gradient after its tags were read, so a document
    // that gives only GradientLight and GradientDark colours both directions.
    m_clrSrcToolBarGradientVertLight = m_clrSrcToolBarGradientLight;
    m_clrSrcToolBarGradientVertDark = m_clrSrcToolBarGradientDark;
    ReadStyleColor(tags, L"GradientVertLight", m_clrSrcToolBarGradientVertLight);
    ReadStyleColor(tags, L"GradientVertDark", m_clrSrcToolBarGradientVertDark);
    ReadStyleColor(tags, L"CustomizeButtonGradientLight", m_clrSrcCustomizeButtonGradientLight);
    ReadStyleColor(tags, L"CustomizeButtonGradientDark", m_clrSrcCustomizeButtonGradientDark);
    ReadSourceImages(tags, L"GRIPPER", m_ToolBarGripperSrc, m_imgToolBarGripper, L"GRIPPER");
    ReadSourceImages(tags, L"TEAR", m_ToolBarTearSrc, m_imgToolBarTear, L"TEAR");
    ReadSourceRenderer(tags, L"BUTTON", m_ctrlToolBarBtnSrc, m_rndToolBarBtn, L"TB_BTN");
    ReadStyleColor(tags, L"TextNormal", m_clrToolBarBtnText);
    ReadStyleColor(tags, L"TextHighlighted", m_clrToolBarBtnTextHighlighted);
    ReadStyleColor(tags, L"TextDisabled", m_clrToolBarBtnTextDisabled);
    ReadStyleColor(tags, L"BottomLineColor", m_clrSrcToolBarBottomLine);
    // The dark separator is derived from the bottom line blended with white, unless the document
    // names one. The test is needed because blending the kNoColor marker would produce something
    // that looks like a real colour.
    m_clrSrcToolBarSeparatorDark =
        m_clrSrcToolBarBottomLine != kNoColor
            ? CZUVIDrawManager::BlendColors(m_clrSrcToolBarBottomLine, RGB(255, 255, 255), 95)
            : kNoColor;
    ReadStyleColor(tags, L"SeparatorDark", m_clrSrcToolBarSeparatorDark);
    // The light separator starts as white on each read, so a value from an earlier document does
    // not carry over.
    m_clrSrcToolBarSeparatorLight = RGB(255, 255, 255);
    ReadStyleColor(tags, L"SeparatorLight", m_clrSrcToolBarSeparatorLight);
}

void CZUVIVisualManagerCarbon::ReadCarbonMenuBar(CZUVITagManager& bars)
{
    // The menu bar inherits all three toolbar text colours before its section is looked up, so
    // they apply even without one. The gradients below are inherited only if MENUBAR exists.
    m_clrMenuBarBtnText = m_clrToolBarBtnText;
    m_clrMenuBarBtnTextHighlighted = m_clrToolBarBtnTextHighlighted;
    m_clrMenuBarBtnTextDisabled = m_clrToolBarBtnTextDisabled;
    CString strMenuBar;
    if (!bars.CutTag(L"MENUBAR", strMenuBar))
        return;
    CZUVITagManager tags(strMenuBar);
    m_clrSrcMenuBarGradientLight = m_clrSrcToolBarGradientLight;
    m_clrSrcMenuBarGradientDark = m_clrSrcToolBarGradientDark;
    ReadStyleColor(tags, L"GradientLight", m_clrSrcMenuBarGradientLight);
    ReadStyleColor(tags, L"GradientDark", m_clrSrcMenuBarGradientDark);
    // The vertical pair comes from the menu bar's own gradient and not from the toolbar's vertical
    // one, so a GradientVertLight given only under TOOLBAR has no effect here.
    m_clrSrcMenuBarGradientVertLight = m_clrSrcMenuBarGradientLight;
    m_clrSrcMenuBarGradientVertDark = m_clrSrcMenuBarGradientDark;
    ReadStyleColor(tags, L"GradientVertLight", m_clrSrcMenuBarGradientVertLight);
    ReadStyleColor(tags, L"GradientVertDark", m_clrSrcMenuBarGradientVertDark);
    ReadStyleColor(tags, L"TextNormal", m_clrMenuBarBtnText);
    ReadStyleColor(tags, L"TextHighlighted", m_clrMenuBarBtnTextHighlighted);
    ReadStyleColor(tags, L"TextDisabled", m_clrMenuBarBtnTextDisabled);
    ReadSourceRenderer(tags, L"BUTTON", m_ctrlMenuBarBtnSrc, m_rndMenuBarBtn, L"MB_BTN");
}

void CZUVIVisualManagerCarbon::ReadCarbonStatusBar(CZUVITagManager& bars)
{
    CString strStatusBar;
    // Nothing is reset first, so without a STATUSBAR section the status bar keeps all its former
    // images and colours.
    if (!bars.CutTag(L"STATUSBAR", strStatusBar))
        return;
    CZUVITagManager tags(strStatusBar);
    ReadSourceRenderer(tags, L"BACK", m_ctrlStatusBackSrc, m_rndStatusBarBack, L"SB_BACK");
    ReadSourceRenderer(tags, L"BACK_EXT", m_ctrlStatusBackExtSrc, m_rndStatusBarBackExt, L"SB_BACK_EXT");
    ReadSourceImages(tags, L"PANEBORDER", m_StatusPaneBorderSrc, m_imgStatusBarPaneBorder, L"SB_PANEBRD");
    ReadSourceImages(tags, L"SIZEBOX", m_StatusSizeBoxSrc, m_imgStatusBarSizeBox, L"SB_SIZEBOX");
    // The text colours have no source and go straight to the members in use, unlike the
    // backgrounds and images above.
    ReadStyleColor(tags, L"TextNormal", m_clrStatusBarText);
    ReadStyleColor(tags, L"TextDisabled", m_clrStatusBarTextDisabled);
    ReadStyleColor(tags, L"TextExtendedDisabled", m_clrStatusBarTextExtendedDisabled);
}

// --- TABS, RIBBON, OUTLOOK, POPUP -----------------------------------------------------------------

void CZUVIVisualManagerCarbon::ReadCarbonTabs(const CString& strSection)
{
    CZUVITagManager tags(strSection);
    // These two serve tabs in general; the 3D and flat kinds below have text colours of their own
    // and do not inherit these.
    ReadStyleColor(tags, L"TextColorActive", m_clrTabTextActive);
    ReadStyleColor(tags, L"TextColorInactive", m_clrTabTextInactive);
    const struct
    {
        LPCTSTR lpszTag;
        COLORREF* pSources;
        // The references bind to the manager's members, so a read through the table changes them
        // directly although the table itself is const.
        COLORREF& clrTextActive;
        COLORREF& clrTextInactive;
    } kKinds[] = {{L"3D", m_clrSrcTab3D, m_clrTab3DTextActive, m_clrTab3DTextInactive},
                  {L"FLAT", m_clrSrcTabFlat, m_clrTabFlatTextActive, m_clrTabFlatTextInactive}};
    // The position in this list is the index in the source arrays: Face goes to entry 0 and
    // Highlight to entry 5. Reordering the names would silently move colours to other roles, and a
    // new name needs larger arrays and a higher loop limit.
    constexpr LPCTSTR kColors[] = {L"Face", L"Black", L"Dark", L"DarkShadow", L"Light", L"Highlight"};
    for (const auto& kind : kKinds)
    {
        CString strKind;
        // A missing kind is skipped and keeps its colours, while the other one is still read.
        if (!tags.CutTag(kind.lpszTag, strKind))
            continue;
        CZUVITagManager kindTags(strKind);
        for (int i = 0; i < 6; ++i)
            ReadStyleColor(kindTags, kColors[i], kind.pSources[i]);
        ReadStyleColor(kindTags, L"TextActive", kind.clrTextActive);
        ReadStyleColor(kindTags, L"TextInactive", kind.clrTextInactive);
    }
}

void CZUVIVisualManagerCarbon::ReadCarbonRibbon(const CString& strSection)
{
    CZUVITagManager tags(strSection);
    CString strPanel, strButtons;
    // Only the buttons nested as PANEL and then BUTTONS are used, so if either level is missing
    // the ribbon stays unchanged.
    if (!tags.CutTag(L"PANEL", strPanel))
        return;
    CZUVITagManager panel(strPanel);
    if (!panel.CutTag(L"BUTTONS", strButtons))
        return;
    CZUVITagManager buttons(strButtons);
    ReadSourceRenderer(buttons, L"BUTTON_PUSH", m_ctrlRibbonBtnPushSrc, m_rndRibbonBtnPush, L"RB_BTN_PUSH");
    // The group button is read straight into the renderer in use, with no source kept, whereas the
    // push button above keeps one.
    ReadStyleRenderer(buttons, L"BUTTON_GROUP", m_rndRibbonBtnGroup, L"RB_BTN_GRP");
}

void CZUVIVisualManagerCarbon::ReadCarbonOutlook(const CString& strSection)
{
    // All four text colours fall back to the caption bar text. It must already have been read,
    // which the section order in ReadCarbonDocument ensures.
    m_clrOutlookCaptionText = m_clrOutlookPageText = m_clrCaptionBarText;
    m_clrOutlookPageTextHighlighted = m_clrOutlookPageTextPressed = m_clrCaptionBarText;
    // Both renderers are emptied on each read and no tag below fills them, so images from an
    // earlier look cannot remain.
    m_rndOutlookBarBack.CleanUp();
    m_rndOutlookPageButton.CleanUp();
    // ReadCarbonDocument passes an empty string when the section is missing; by this point the
    // defaults are in place and there is nothing more to read.
    if (strSection.IsEmpty())
        return;
    CZUVITagManager tags(strSection);
    CString strPart;
    if (tags.CutTag(L"CAPTION", strPart))
    {
        CZUVITagManager caption(strPart);
        ReadStyleColor(caption, L"TextNormal", m_clrOutlookCaptionText);
    }
    // The three page text colours are read independently, so a document that gives only TextNormal
    // leaves the highlighted and pressed text at the caption bar colour.
    if (tags.CutTag(L"PAGEBUTTON", strPart))
    {
        CZUVITagManager page(strPart);
        ReadStyleColor(page, L"TextNormal", m_clrOutlookPageText);
        ReadStyleColor(page, L"TextHighlighted", m_clrOutlookPageTextHighlighted);
        ReadStyleColor(page, L"TextPressed", m_clrOutlookPageTextPressed);
    }
}

void CZUVIVisualManagerCarbon::ReadCarbonPopup(const CString& strSection)
{
    CZUVITagManager tags(strSection);
    // Both ends of the popup gradient are stored only as sources, so reading them does not by
    // itself change a colour in use.
    ReadStyleColor(tags, L"GradientFillLight", m_clrSrcPopupGradientLight);
    ReadStyleColor(tags, L"GradientFillDark", m_clrSrcPopupGradientDark);
}
