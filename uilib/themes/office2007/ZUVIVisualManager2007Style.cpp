// The Office 2007 style document: the top-level reader with the defaults it derives between
// sections, the VERSION, GLOBALS, MAINWND, MENU and BARS readers, and the checks that keep values
// from a damaged document away from GDI and from outside the images they describe.

#include "uilib/themes/office2007/ZUVIVisualManager2007.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/xml/ZUVITagManager.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/themes/skins/ZUVIStyleValues.h"

#include <algorithm>

namespace
{
// The style document's version that these readers understand.
constexpr int kStyleVersion = 2007;

// The element's content read as a renderer element of its own.
BOOL ReadRendererContent(const CString& strContent, CZUVIControlRenderer& renderer, LPCTSTR lpszImage,
                         BOOL (*read)(CZUVITagManager&, LPCTSTR, CZUVIControlRenderer&, LPCTSTR))
{
    // The readers look an element up by its tag, but the content passed in has already lost its
    // own. Wrapping it in a temporary R element lets the ordinary reader take it.
    CZUVITagManager wrapped(L"<R>" + strContent + L"</R>");
    return read(wrapped, L"R", renderer, lpszImage);
}

// The frame caption font of the system.
void RecreateCaptionFont(CFont& font)
{
    // When the system gives no metrics, the function returns before touching the font, so the
    // previous caption font stays usable.
    NONCLIENTMETRICSW metrics{};
    if (!ZUVIGlobalData.QueryNonClientMetrics(metrics))
        return;
    // An MFC font object must be empty before a new handle is attached to it, so the old font is
    // deleted first.
    font.DeleteObject();
    font.CreateFontIndirect(&metrics.lfCaptionFont);
}
}  // namespace

// --- value helpers --------------------------------------------------------------------------------

COLORREF CZUVIVisualManager2007::DrawableColor(COLORREF color)
{
    return CZUVIStyleValues::DrawableColor(color);
}

// The result says whether the document supplied the colour. Callers use it to rebuild a brush or
// pen, or to pass the colour on to related members, only in that case.
BOOL CZUVIVisualManager2007::ReadStyleColor(CZUVITagManager& tags, LPCTSTR lpszTag, COLORREF& color)
{
    return CZUVIStyleValues::ReadColor(tags, lpszTag, color);
}

void CZUVIVisualManager2007::RebuildBrush(CBrush& brush, COLORREF color)
{
    CZUVIStyleValues::RebuildBrush(brush, color);
}

void CZUVIVisualManager2007::RebuildPen(CPen& pen, COLORREF color)
{
    CZUVIStyleValues::RebuildPen(pen, color);
}

// Callers pass the short image name; GetImageResourceName turns it into the resource name. The
// method is static, which lets ReadSysButtons hand it to ReadRendererContent as a plain function
// pointer.
BOOL CZUVIVisualManager2007::ReadStyleRenderer(CZUVITagManager& tags, LPCTSTR lpszTag, CZUVIControlRenderer& renderer,
                                               LPCTSTR lpszImage)
{
    return CZUVIStyleValues::ReadRenderer(tags, lpszTag, renderer, GetImageResourceName(lpszImage));
}

BOOL CZUVIVisualManager2007::ReadStyleImages(CZUVITagManager& tags, LPCTSTR lpszTag, CZUVIToolBarImages& images,
                                             LPCTSTR lpszImage)
{
    return CZUVIStyleValues::ReadImages(tags, lpszTag, images, GetImageResourceName(lpszImage));
}

// Differs from ReadStyleImages only in passing the UI scale, for images that must be enlarged
// while the document is read.
BOOL CZUVIVisualManager2007::ReadScaledStyleImages(CZUVITagManager& tags, LPCTSTR lpszTag, CZUVIToolBarImages& images,
                                                   LPCTSTR lpszImage)
{
    return CZUVIStyleValues::ReadScaledImages(tags, lpszTag, images, GetImageResourceName(lpszImage),
                                              ZUVIGlobalData.GetUiScale());
}

// --- the document ---------------------------------------------------------------------------------

BOOL CZUVIVisualManager2007::ParseStyleXml(CZUVITagManager& tags)
{
    CString strSection;
    // A document without a VERSION element is accepted. One whose version fails the check is
    // refused here, before any other section is applied.
    if (tags.CutTag(L"VERSION", strSection) && !ParseStyleVersion(strSection))
        return FALSE;

    // The shared string receives each section in turn. The reader's result is dropped, so an empty
    // section does not stop the ones after it.
    const auto readSection =
        [this, &tags, &strSection](LPCTSTR lpszTag, BOOL (CZUVIVisualManager2007::*read)(const CString&))
    {
        if (tags.CutTag(lpszTag, strSection))
            (this->*read)(strSection);
    };
    readSection(L"GLOBALS", &CZUVIVisualManager2007::ParseStyleGlobals);
    readSection(L"MAINWND", &CZUVIVisualManager2007::ParseStyleMainWnd);
    readSection(L"MENU", &CZUVIVisualManager2007::ParseStyleMenu);
    readSection(L"BARS", &CZUVIVisualManager2007::ParseStyleBars);

    // The margin falls back to the bar background, so this waits until both MENU and BARS have
    // been read.
    DeriveMenuDefaults();
    // Uses the highlight colour from GLOBALS and the item border from MENU, so it has to follow
    // both sections.
    DeriveEditDefaults();
    readSection(L"EDIT", &CZUVIVisualManager2007::ParseStyleEdit);
    // Takes the toolbar gradients from BARS and the highlight gradients from GLOBALS, all of them
    // settled by now.
    DeriveComboDefaults();
    readSection(L"COMBO", &CZUVIVisualManager2007::ParseStyleCombo);
    m_clrTaskPaneGradientDark = m_clrTaskPaneGradientLight = m_clrBarGradientLight;
    readSection(L"TASK", &CZUVIVisualManager2007::ParseStyleTask);
    readSection(L"TABS", &CZUVIVisualManager2007::ParseStyleTabs);
    // Runs after TABS because it must see which text colours the document left at kNoColor.
    DeriveTabTextDefaults();
    readSection(L"HEADER", &CZUVIVisualManager2007::ParseStyleHeader);
    SetRibbonStyleDefaults();
    readSection(L"RIBBON", &CZUVIVisualManager2007::ParseStyleRibbon);
    // kColorNotSet still standing here means that no panel background was given. It is replaced
    // before the brush below is made, so the marker is not used as a colour.
    if (m_clrRibbonMainPanelBkgnd == kColorNotSet)
        m_clrRibbonMainPanelBkgnd = m_clrBarBkgnd;
    RebuildBrush(m_brRibbonMainPanelBkgnd, m_clrRibbonMainPanelBkgnd);
    readSection(L"PLANNER", &CZUVIVisualManager2007::ParseStylePlanner);
    // The order of these two calls matters: the select-all defaults are computed from the grid
    // header colours that the first call copies from HEADER.
    DeriveGridDefaults();
    SetGridSelectAllDefaults();
    readSection(L"GRID", &CZUVIVisualManager2007::ParseStyleGrid);
    DeriveOutlookDefaults();
    readSection(L"OUTLOOK", &CZUVIVisualManager2007::ParseStyleOutlook);
    m_clrPopupGradientLight = m_clrBarGradientLight;
    m_clrPopupGradientDark = m_clrBarGradientDark;
    readSection(L"POPUP", &CZUVIVisualManager2007::ParseStylePopup);
    readSection(L"SLIDER", &CZUVIVisualManager2007::ParseStyleSlider);
    // All three start from the ribbon panel's text colour, so this must stay after the RIBBON
    // section and before CALCULATOR.
    m_clrCalculatorBtnText = m_clrCalculatorBtnTextExt = m_clrCalculatorBtnTextUser = m_clrRibbonPanelText;
    // No reader shown in this order overrides these two directly; they follow the inactive caption
    // from GLOBALS and the bottom line from the toolbar.
    m_clrDockingBarScrollButton = ZUVIGlobalData.inactiveCaptionColor;
    m_clrDockingBarScrollButtonBorder = m_clrToolBarBottomLine;
    readSection(L"CALCULATOR", &CZUVIVisualManager2007::ParseStyleCalculator);
    return TRUE;
}

void CZUVIVisualManager2007::DeriveMenuDefaults()
{
    // ParseStyleMenu sets the margin to kColorNotSet before looking for Rarely, so the marker is
    // still here when a menu section gives no such colour.
    if (m_clrMenuImageMargin == kColorNotSet)
        m_clrMenuImageMargin = m_clrBarBkgnd;
    // ParseStyleMenu does not build this brush itself, so it is made here for a given margin as
    // well as for the fallback.
    RebuildBrush(m_brMenuImageMargin, m_clrMenuImageMargin);
}

// The normal border takes the window colour, so on a window background it does not stand out,
// while the highlighted border uses the menu's item border colour.
void CZUVIVisualManager2007::DeriveEditDefaults()
{
    m_clrEditBorder = ZUVIGlobalData.windowColor;
    m_clrEditBorderDisabled = ZUVIGlobalData.buttonShadowColor;
    m_clrEditBorderHighlighted = m_clrHighlightBorder;
    m_clrEditSelection = ZUVIGlobalData.highlightColor;
}

// Resets the colours on every document, so that those of an earlier style do not remain when COMBO
// leaves them out. Pressed and highlighted borders start out equal.
void CZUVIVisualManager2007::DeriveComboDefaults()
{
    m_clrComboBorder = m_clrComboBtnBorder = ZUVIGlobalData.windowColor;
    m_clrComboBorderDisabled = ZUVIGlobalData.buttonShadowColor;
    m_clrComboBorderPressed = m_clrComboBorderHighlighted = m_clrHighlightBorder;
    m_clrComboBtnBorderPressed = m_clrComboBtnBorderHighlighted = m_clrHighlightBorder;
    m_clrComboSelection = ZUVIGlobalData.highlightColor;
    m_clrComboBtnStart = m_clrToolBarGradientDark;
    m_clrComboBtnFinish = m_clrToolBarGradientLight;
    // Both ends are the button face colour, so a disabled button is flat by default.
    m_clrComboBtnDisabledStart = m_clrComboBtnDisabledFinish = ZUVIGlobalData.buttonFaceColor;
    m_clrComboBtnHighlightedStart = m_clrHighlightGradientDark;
    m_clrComboBtnHighlightedFinish = m_clrHighlightGradientLight;
    m_clrComboBtnPressedStart = m_clrHighlightDnGradientDark;
    m_clrComboBtnPressedFinish = m_clrHighlightDnGradientLight;
}

void CZUVIVisualManager2007::DeriveTabTextDefaults()
{
    // Fills a colour only while it is still kNoColor, so values read from TABS are kept.
    const auto fill = [](COLORREF& target, COLORREF value)
    {
        if (target == kNoColor)
            target = value;
    };
    fill(m_clrTab3DTextInactive, m_clrMenuBarBtnText);
    fill(m_clrTab3DTextActive, m_clrMenuBarBtnTextHighlighted);
    // This copies a colour that the first call may just have filled, so it has to come after it;
    // otherwise kNoColor could be copied. If the document gives only TextInactive for 3D tabs,
    // highlighted tabs use that colour too.
    fill(m_clrTab3DTextHighlighted, m_clrTab3DTextInactive);
    // Flat tabs take the menu bar's highlighted text colour for inactive tabs as well, unlike 3D
    // tabs, whose inactive text is the normal menu bar colour.
    fill(m_clrTabFlatTextInactive, m_clrMenuBarBtnTextHighlighted);
    fill(m_clrTabFlatTextActive, m_clrMenuBarBtnTextHighlighted);
    fill(m_clrTabFlatTextHighlighted, m_clrTabFlatTextActive);
}

// These are copies of values, not links: the HEADER section must be finished first, and later
// changes to the general header do not reach the grid.
void CZUVIVisualManager2007::DeriveGridDefaults()
{
    m_clrGridLeftOffset = ZUVIGlobalData.barFaceColor;
    m_clrGridGroupLine = ZUVIGlobalData.barShadowColor;
    m_clrGridHeaderNormalStart = m_clrHeaderNormalStart;
    m_clrGridHeaderNormalFinish = m_clrHeaderNormalFinish;
    m_clrGridHeaderNormalBorder = m_clrHeaderNormalBorder;
    m_clrGridHeaderPressedStart = m_clrHeaderPressedStart;
    m_clrGridHeaderPressedFinish = m_clrHeaderPressedFinish;
    m_clrGridHeaderPressedBorder = m_clrHeaderPressedBorder;
}

// All four texts end up with the caption bar's text colour, which BARS has supplied by then.
void CZUVIVisualManager2007::DeriveOutlookDefaults()
{
    m_clrOutlookCaptionText = m_clrOutlookPageText = m_clrOutlookPageTextHighlighted = m_clrCaptionBarText;
    m_clrOutlookPageTextPressed = m_clrOutlookPageText;
}

// --- VERSION --------------------------------------------------------------------------------------

BOOL CZUVIVisualManager2007::ParseStyleVersion(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    CZUVITagManager tags(strItem);
    // Starting from 0 makes a document without NUMBER fail the version check below.
    int nVersion = 0;
    tags.ReadInt(L"NUMBER", nVersion);
    if (nVersion != kStyleVersion)
        return FALSE;
    // One-digit types are brought to the two-digit scale that the drawing code compares with: 2
    // becomes 20, while 21 stays 21. Only a type read just now is scaled.
    if (tags.ReadInt(L"TYPE", m_nType) && m_nType < 10)
        m_nType *= 10;
    // Without this element the prefix already in the member stays in use.
    CString strPrefix;
    if (tags.CutTag(L"ID_PREFIX", strPrefix))
        m_strImagePrefix = strPrefix;
    return TRUE;
}

// --- GLOBALS --------------------------------------------------------------------------------------

BOOL CZUVIVisualManager2007::ParseStyleGlobals(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    CZUVITagManager tags(strItem);
    // These colours and brushes go into the library's global data, not into this manager, so code
    // that paints from the globals sees them as well. Each brush has to be rebuilt with its colour
    // or the two drift apart.
    CZUVIGlobalData& global = ZUVIGlobalData;

    ReadStyleColor(tags, L"BarText", global.barTextColor);
    const BOOL bBarFace = ReadStyleColor(tags, L"BarFace", global.barFaceColor);
    if (bBarFace)
    {
        RebuildBrush(global.barFaceBrush, global.barFaceColor);
        // Only a starting value: MenuShadowColor is read further down and replaces it when given.
        m_clrMenuShadowTint = global.barFaceColor;
    }
    // The active colour is first copied to the inactive caption, and InactiveCaption is read
    // afterwards. A document with only ActiveCaption thus gets the same colour for both; the
    // caption texts work the same way.
    if (ReadStyleColor(tags, L"ActiveCaption", global.activeCaptionColor))
    {
        global.inactiveCaptionColor = global.activeCaptionColor;
        RebuildBrush(global.activeCaptionBrush, global.activeCaptionColor);
    }
    if (ReadStyleColor(tags, L"CaptionText", global.captionTextColor))
        global.inactiveCaptionTextColor = global.captionTextColor;
    ReadStyleColor(tags, L"InactiveCaption", global.inactiveCaptionColor);
    // Rebuilt without a condition, because the inactive colour may have come from either of the
    // two tags above.
    RebuildBrush(global.inactiveCaptionBrush, global.inactiveCaptionColor);
    ReadStyleColor(tags, L"InactiveCaptionText", global.inactiveCaptionTextColor);
    ReadStyleColor(tags, L"BarShadow", global.barShadowColor);
    ReadStyleColor(tags, L"BarDkShadow", global.barDarkShadowColor);
    ReadStyleColor(tags, L"BarLight", global.barLightColor);
    ReadStyleColor(tags, L"BarHilite", global.barHighlightColor);

    // Every style gives this border; without it the border takes the bar's dark shadow.
    COLORREF clrFloatBorder = global.barDarkShadowColor;
    ReadStyleColor(tags, L"FloatToolBarBorder", clrFloatBorder);
    RebuildBrush(m_brFloatToolBarBorder, clrFloatBorder);

    ReadGlobalHighlights(tags);

    ReadStyleColor(tags, L"MenuShadowColor", m_clrMenuShadowTint);
    // The dialog colours fall back to the bar's light and shadow colours, so they are set after
    // those have been read. Their brushes are rebuilt each time, as the colour may be either the
    // fallback or the document's.
    m_clrDlgBackground = global.barLightColor;
    ReadStyleColor(tags, L"DlgBackColor", m_clrDlgBackground);
    RebuildBrush(m_brDlgBackground, m_clrDlgBackground);
    m_clrDlgButtonsArea = global.barShadowColor;
    ReadStyleColor(tags, L"DlgButtonsAreaColor", m_clrDlgButtonsArea);
    RebuildBrush(m_brDlgButtonsArea, m_clrDlgButtonsArea);

    m_bToolTipStyle = tags.ReadToolTipParams(L"TOOLTIP", m_tooltipStyle);
    // ReadToolTipParams fills these colours without going through ReadStyleColor, so each is
    // passed through DrawableColor here before it can reach painting code.
    for (COLORREF* pColor : {&m_tooltipStyle.m_clrFill, &m_tooltipStyle.m_clrFillGradient, &m_tooltipStyle.m_clrText,
                             &m_tooltipStyle.m_clrBorder})
        *pColor = DrawableColor(*pColor);

    RebuildBrush(m_brBarLight, global.barLightColor);
    return TRUE;
}

// Each gradient pair defaults to the one before it turned around: pressed is hot reversed, checked
// is pressed reversed.
void CZUVIVisualManager2007::ReadGlobalHighlights(CZUVITagManager& tags)
{
    ReadStyleColor(tags, L"HighlightGradientDark", m_clrHighlightGradientDark);
    ReadStyleColor(tags, L"HighlightGradientLight", m_clrHighlightGradientLight);
    // Take a hot gradient with dark end D and light end L. Pressed defaults to L and D, and
    // checked, being pressed turned round again, returns to D and L. If the document gives P and Q
    // for pressed, checked becomes Q and P.
    m_clrHighlightDnGradientDark = m_clrHighlightGradientLight;
    m_clrHighlightDnGradientLight = m_clrHighlightGradientDark;
    ReadStyleColor(tags, L"HighlightDnGradientDark", m_clrHighlightDnGradientDark);
    ReadStyleColor(tags, L"HighlightDnGradientLight", m_clrHighlightDnGradientLight);
    // Must stay below the two pressed reads, or the checked pair would follow the derived pressed
    // colours and not those of the document.
    m_clrHighlightCheckedGradientDark = m_clrHighlightDnGradientLight;
    m_clrHighlightCheckedGradientLight = m_clrHighlightDnGradientDark;
    ReadStyleColor(tags, L"HighlightCheckedGradientDark", m_clrHighlightCheckedGradientDark);
    ReadStyleColor(tags, L"HighlightCheckedGradientLight", m_clrHighlightCheckedGradientLight);
    ReadStyleColor(tags, L"PressedButtonBorder", m_clrPressedButtonBorder);

    // The pair only makes sense together: one alone would leave unreadable selected text.
    COLORREF clrHighlight = kNoColor, clrHighlightText = kNoColor;
    // Both colours go into locals first, so the globals and the brush change only once the
    // document is known to give both.
    const BOOL bHighlight = ReadStyleColor(tags, L"Highlight", clrHighlight);
    if (ReadStyleColor(tags, L"HighlightText", clrHighlightText) && bHighlight)
    {
        ZUVIGlobalData.highlightColor = clrHighlight;
        ZUVIGlobalData.highlightTextColor = clrHighlightText;
        RebuildBrush(ZUVIGlobalData.highlightBrush, clrHighlight);
    }
}

// --- MAINWND --------------------------------------------------------------------------------------

BOOL CZUVIVisualManager2007::ParseStyleMainWnd(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    CZUVITagManager tags(strItem);
    // The caption is a nested element with its own BORDER, read separately from the window's
    // BORDER below.
    ReadCaptionSection(tags);
    ReadStyleRenderer(tags, L"BORDER", m_rndMainBorder, L"MAINBRD");
    ReadStyleRenderer(tags, L"BORDER_MDICHILD", m_rndMDIChildBorder, L"MDICHILDBRD");
    ReadStyleRenderer(tags, L"BORDER_DIALOG", m_rndDialogBorder, L"DIALOGBRD");
    if (ReadStyleColor(tags, L"MainClientArea", m_clrMainClientArea))
        RebuildBrush(m_brMainClientArea, m_clrMainClientArea);
    return TRUE;
}

void CZUVIVisualManager2007::ReadCaptionSection(CZUVITagManager& mainWnd)
{
    CString strCaption;
    // Without a caption section the font, the caption renderers and the system button sizes all
    // stay as they were.
    if (!mainWnd.CutTag(L"CAPTION", strCaption))
        return;
    // The font comes from the system's current settings, not from the document, and is made anew
    // each time a caption section is read.
    RecreateCaptionFont(m_fntCaption);
    CZUVITagManager tags(strCaption);
    ReadStyleColor(tags, L"ActiveStart", m_clrCaptionActiveStart);
    ReadStyleColor(tags, L"ActiveFinish", m_clrCaptionActiveFinish);
    ReadStyleColor(tags, L"InactiveStart", m_clrCaptionInactiveStart);
    ReadStyleColor(tags, L"InactiveFinish", m_clrCaptionInactiveFinish);
    ReadStyleColor(tags, L"ActiveText", m_clrCaptionActiveText);
    ReadStyleColor(tags, L"InactiveText", m_clrCaptionInactiveText);
    ReadStyleColor(tags, L"ActiveTitleText", m_clrCaptionActiveTitleText);
    ReadStyleColor(tags, L"InactiveTitleText", m_clrCaptionInactiveTitleText);
    tags.ReadBool(L"TextCenter", m_bCaptionTextCenter);

    ReadStyleRenderer(tags, L"BORDER", m_rndMainBorderCaption, L"MAINBRD_CAPTION");
    // The application caption border is optional. Its fallback is a copy of the ordinary caption
    // border, which must therefore be read first.
    if (!ReadStyleRenderer(tags, L"APP_BORDER", m_rndMainBorderAppCaption, L"MAINBRD_APPCAPTION"))
        m_rndMainBorderCaption.CopyTo(m_rndMainBorderAppCaption);

    // The system's sizes are stored before BUTTONS is looked for, so they hold when the document
    // has no button section or gives no ConstSize. Index 0 is the normal button and index 1 the
    // small one.
    m_szSysBtnConst[0] = CSize(::GetSystemMetrics(SM_CXSIZE), ::GetSystemMetrics(SM_CYSIZE));
    m_szSysBtnConst[1] = CSize(::GetSystemMetrics(SM_CXSMSIZE), ::GetSystemMetrics(SM_CYSMSIZE));
    CString strButtons;
    if (!tags.CutTag(L"BUTTONS", strButtons))
        return;
    CZUVITagManager buttons(strButtons);
    ReadSysButtons(buttons, L"NORMAL", 0);
    ReadSysButtons(buttons, L"SMALL", 1);
}

// The size index picks the entry in all the button arrays. When the element is absent, the glyphs
// and backs of that size are left alone, and the button size stays at the system's value.
void CZUVIVisualManager2007::ReadSysButtons(CZUVITagManager& buttons, LPCTSTR lpszTag, int nSize)
{
    CString strButton;
    if (!buttons.CutTag(lpszTag, strButton))
        return;
    CZUVITagManager tags(strButton);
    tags.ReadSize(L"ConstSize", m_szSysBtnConst[nSize]);
    CSize sizeIcon;
    // A size that is absent, zero or negative loads no glyphs, so no image is cut into cells of
    // that size.
    if (tags.ReadSize(L"IconSize", sizeIcon) && sizeIcon.cx > 0 && sizeIcon.cy > 0)
    {
        // The small set uses names of its own: for index 1, SYS_BTN_CLOSE becomes SYS_BTN_CLOSE_S.
        const CString strSuffix = nSize == 0 ? L"" : L"_S";
        const struct
        {
            CZUVIToolBarImages* pImages;
            LPCTSTR lpszImage;
        } kGlyphs[] = {{&m_imgSysBtnClose[nSize], L"SYS_BTN_CLOSE"},
                       {&m_imgSysBtnRestore[nSize], L"SYS_BTN_RESTORE"},
                       {&m_imgSysBtnMaximize[nSize], L"SYS_BTN_MAXIMIZE"},
                       {&m_imgSysBtnMinimize[nSize], L"SYS_BTN_MINIMIZE"},
                       {&m_imgSysBtnHelp[nSize], L"SYS_BTN_HELP"}};
        for (const auto& glyph : kGlyphs)
            CZUVIStyleValues::LoadScaledGlyphs(*glyph.pImages, sizeIcon,
                                               GetImageResourceName(CString(glyph.lpszImage) + strSuffix),
                                               ZUVIGlobalData.GetUiScale());
    }
    // The element's own content describes the button back, so it is read as a renderer directly.
    // The ordinary and the close button share that one description and differ only in their image.
    ReadRendererContent(strButton, m_rndSysBtnBack[nSize], L"SYS_BTN_BACK", &ReadStyleRenderer);
    ReadRendererContent(strButton, m_rndSysBtnBackClose[nSize], L"SYS_BTN_CLOSE_BACK", &ReadStyleRenderer);
}

// --- MENU -----------------------------------------------------------------------------------------

BOOL CZUVIVisualManager2007::ParseStyleMenu(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    CZUVITagManager tags(strItem);
    if (ReadStyleColor(tags, L"Light", m_clrMenuBkgnd))
        RebuildBrush(m_brMenuBkgnd, m_clrMenuBkgnd);
    // The marker is set first so that a margin from an earlier style is not mistaken for this
    // document's; DeriveMenuDefaults later replaces it if it is still there.
    m_clrMenuImageMargin = kColorNotSet;
    ReadStyleColor(tags, L"Rarely", m_clrMenuImageMargin);
    ReadStyleColor(tags, L"Border", m_clrMenuBorder);
    if (ReadStyleColor(tags, L"Separator1", m_clrMenuSeparator1))
        RebuildPen(m_penSeparator, m_clrMenuSeparator1);
    if (ReadStyleColor(tags, L"Separator2", m_clrMenuSeparator2))
        RebuildPen(m_penMenuSeparator2, m_clrMenuSeparator2);
    // This colour is kept only as a brush, so a local is enough, and the brush changes only when
    // the document gives a value.
    COLORREF clrGroupBackground = kNoColor;
    if (ReadStyleColor(tags, L"GroupBackground", clrGroupBackground))
        RebuildBrush(m_brMenuGroupBackground, clrGroupBackground);
    ReadStyleColor(tags, L"GroupText", m_clrMenuGroupText);
    // The highlight border matters beyond menus: the edit and combo defaults copy it later in
    // ParseStyleXml.
    if (ReadStyleColor(tags, L"ItemBorder", m_clrHighlightBorder))
        RebuildPen(m_penHighlightBorder, m_clrHighlightBorder);
    // The number is limited right after it is read: 40 becomes 16 and -3 becomes 0.
    tags.ReadInt(L"BorderSize", m_nPopupMenuBorderSize);
    // A border wider than any menu draws over its items.
    m_nPopupMenuBorderSize = std::clamp(m_nPopupMenuBorderSize, 0, 16);

    ReadStyleRenderer(tags, L"ItemBack", m_rndMenuItemBack, L"MENU_ITEM_BACK");
    // Enlarged here rather than on first use: the copy drawn for the scale takes the colour shift
    // only while the document is read.
    ReadScaledStyleImages(tags, L"ItemCheck", m_imgMenuItemMarkerC, L"MENU_ITEM_MARKER_C");
    ReadScaledStyleImages(tags, L"ItemRadio", m_imgMenuItemMarkerR, L"MENU_ITEM_MARKER_R");
    ReadScaledStyleImages(tags, L"ItemPin", m_imgMenuItemPin, L"MENU_ITEM_PIN");
    ReadStyleRenderer(tags, L"ItemShowAll", m_rndMenuItemShowAll, L"MENU_ITEM_SHOWALL");
    // Index 0 is the highlight of an enabled item and index 1 that of a disabled one. The scroll
    // buttons below use 0 for top and 1 for bottom.
    ReadStyleRenderer(tags, L"Highlighted", m_rndMenuHighlighted[0], L"MENU_BTN");
    ReadStyleRenderer(tags, L"HighlightedDisabled", m_rndMenuHighlighted[1], L"MENU_BTN_DISABLED");
    ReadStyleRenderer(tags, L"ButtonBorder", m_rndMenuButtonBorder, L"MENU_BTN_V_SEPARATOR");
    ReadStyleRenderer(tags, L"ScrollBtn_T", m_rndMenuScrollBtn[0], L"MENU_BTN_SCROLL_T");
    ReadStyleRenderer(tags, L"ScrollBtn_B", m_rndMenuScrollBtn[1], L"MENU_BTN_SCROLL_B");
    ReadStyleColor(tags, L"TextNormal", m_clrMenuText);
    ReadStyleColor(tags, L"TextHighlighted", m_clrMenuTextHighlighted);
    ReadStyleColor(tags, L"TextDisabled", m_clrMenuTextDisabled);
    // Called after TextNormal has been read, because the glyph colours are worked out with the
    // menu text colour as an input.
    ReadMenuGlyphColors(tags);
    return TRUE;
}

// Glyph variants: 0 black, 1 grey, 2 light grey, 3 white, 4 dark grey, 5 a second black.
void CZUVIVisualManager2007::ReadMenuGlyphColors(CZUVITagManager& menu)
{
    CZUVIStyleValues::ReadMenuGlyphColors(menu, m_clrMenuText);
}

// --- BARS -----------------------------------------------------------------------------------------

BOOL CZUVIVisualManager2007::ParseStyleBars(const CString& strItem)
{
    if (strItem.IsEmpty())
        return FALSE;
    CZUVITagManager tags(strItem);
    CString strDefault;
    if (tags.CutTag(L"DEFAULT", strDefault))
    {
        CZUVITagManager bar(strDefault);
        if (ReadStyleColor(bar, L"Bkgnd", m_clrBarBkgnd))
        {
            // The bar background also fills the menu joint, so both brushes are rebuilt from the
            // one colour.
            RebuildBrush(m_brBarBkgnd, m_clrBarBkgnd);
            RebuildBrush(m_brMenuJoint, m_clrBarBkgnd);
        }
        ReadStyleColor(bar, L"GradientLight", m_clrBarGradientLight);
        // The dark end first follows the light one, so a document that gives only GradientLight
        // gets a flat bar.
        m_clrBarGradientDark = m_clrBarGradientLight;
        ReadStyleColor(bar, L"GradientDark", m_clrBarGradientDark);
    }
    // The next four calls depend on their order: the menu bar takes text colours from the toolbar,
    // and the status bar takes them from the menu bar.
    ReadToolBarSection(tags);
    ReadMenuBarSection(tags);
    ReadPopupBarSection(tags);
    ReadStatusBarSection(tags);

    CString strCaptionBar;
    if (tags.CutTag(L"CAPTIONBAR", strCaptionBar))
    {
        CZUVITagManager bar(strCaptionBar);
        ReadStyleColor(bar, L"GradientLight", m_clrCaptionBarGradientLight);
        ReadStyleColor(bar, L"GradientDark", m_clrCaptionBarGradientDark);
        ReadStyleColor(bar, L"TextNormal", m_clrCaptionBarText);
        // The message text follows the caption bar's normal text unless TextMessage is given.
        m_clrCaptionBarTextMessage = m_clrCaptionBarText;
        ReadStyleColor(bar, L"TextMessage", m_clrCaptionBarTextMessage);
    }

    CString strScrollBar;
    if (tags.CutTag(L"SCROLLBAR", strScrollBar))
    {
        CZUVITagManager bar(strScrollBar);
        // Direction 0 is horizontal and 1 vertical, the same first index that ScrollBarSkin uses
        // when painting.
        ReadScrollBarSection(bar, L"HORZ", 0);
        ReadScrollBarSection(bar, L"VERT", 1);
    }
    return TRUE;
}

void CZUVIVisualManager2007::ReadToolBarSection(CZUVITagManager& bars)
{
    // Set before the section is looked for, so the menu bar has text colours to inherit even when
    // the document has no TOOLBAR element.
    m_clrToolBarBtnText = m_clrToolBarBtnTextHighlighted = ZUVIGlobalData.barTextColor;
    CString strToolBar;
    if (bars.CutTag(L"TOOLBAR", strToolBar))
    {
        CZUVITagManager tags(strToolBar);
        m_clrToolBarGradientLight = m_clrBarGradientLight;
        m_clrToolBarGradientDark = m_clrBarGradientDark;
        // Mixed from the gradients of the DEFAULT bar before the toolbar's own gradient is read,
        // so a toolbar GradientLight or GradientDark does not affect the disabled colour.
        m_clrToolBarDisabled =
            CZUVIDrawManager::MixColorsWeighted(m_clrBarGradientDark, m_clrBarGradientLight, 1.0, 1, 1);
        ReadStyleColor(tags, L"GradientLight", m_clrToolBarGradientLight);
        ReadStyleColor(tags, L"GradientDark", m_clrToolBarGradientDark);
        // The gradient for vertical bars follows the horizontal one after its colours are read, so
        // a document need give the vertical pair only when it differs.
        m_clrToolBarGradientVertLight = m_clrToolBarGradientLight;
        m_clrToolBarGradientVertDark = m_clrToolBarGradientDark;
        ReadStyleColor(tags, L"GradientVertLight", m_clrToolBarGradientVertLight);
        ReadStyleColor(tags, L"GradientVertDark", m_clrToolBarGradientVertDark);
        ReadStyleColor(tags, L"CustomizeButtonGradientLight", m_clrCustomizeButtonGradientLight);
        ReadStyleColor(tags, L"CustomizeButtonGradientDark", m_clrCustomizeButtonGradientDark);
        ReadStyleImages(tags, L"GRIPPER", m_imgToolBarGripper, L"GRIPPER");
        ReadStyleImages(tags, L"TEAR", m_imgToolBarTear, L"TEAR");
        ReadStyleRenderer(tags, L"BUTTON", m_rndToolBarBtn, L"TB_BTN");
        ReadStyleColor(tags, L"TextNormal", m_clrToolBarBtnText);
        ReadStyleColor(tags, L"TextHighlighted", m_clrToolBarBtnTextHighlighted);
        ReadStyleColor(tags, L"TextDisabled", m_clrToolBarBtnTextDisabled);
        if (ReadStyleColor(tags, L"BottomLineColor", m_clrToolBarBottomLine))
            RebuildPen(m_penToolBarBottomLine, m_clrToolBarBottomLine);
    }
    // Both light pens are rebuilt even without a TOOLBAR element. This one is a blend of the
    // bottom line colour with white, so it has to follow the reading of BottomLineColor.
    RebuildPen(m_penBottomLineLight, CZUVIDrawManager::BlendColors(m_clrToolBarBottomLine, RGB(255, 255, 255), 95));
    RebuildPen(m_penSeparatorLight, RGB(255, 255, 255));
}

void CZUVIVisualManager2007::ReadMenuBarSection(CZUVITagManager& bars)
{
    // Copied before the early return because the status bar and the tab defaults read these
    // members even when the document has no MENUBAR element.
    m_clrMenuBarBtnText = m_clrToolBarBtnText;
    m_clrMenuBarBtnTextHighlighted = m_clrToolBarBtnTextHighlighted;
    m_clrMenuBarBtnTextDisabled = m_clrToolBarBtnTextDisabled;
    CString strMenuBar;
    if (!bars.CutTag(L"MENUBAR", strMenuBar))
        return;
    CZUVITagManager tags(strMenuBar);
    // The gradients, unlike the texts, are inherited from the toolbar only when a MENUBAR element
    // exists; otherwise they keep their earlier values.
    m_clrMenuBarGradientLight = m_clrToolBarGradientLight;
    m_clrMenuBarGradientDark = m_clrToolBarGradientDark;
    ReadStyleColor(tags, L"GradientLight", m_clrMenuBarGradientLight);
    ReadStyleColor(tags, L"GradientDark", m_clrMenuBarGradientDark);
    m_clrMenuBarGradientVertLight = m_clrMenuBarGradientLight;
    m_clrMenuBarGradientVertDark = m_clrMenuBarGradientDark;
    ReadStyleColor(tags, L"GradientVertLight", m_clrMenuBarGradientVertLight);
    ReadStyleColor(tags, L"GradientVertDark", m_clrMenuBarGradientVertDark);
    ReadStyleColor(tags, L"TextNormal", m_clrMenuBarBtnText);
    ReadStyleColor(tags, L"TextHighlighted", m_clrMenuBarBtnTextHighlighted);
    ReadStyleColor(tags, L"TextDisabled", m_clrMenuBarBtnTextDisabled);
    ReadStyleRenderer(tags, L"BUTTON", m_rndMenuBarBtn, L"MB_BTN");
}

void CZUVIVisualManager2007::ReadPopupBarSection(CZUVITagManager& bars)
{
    CString strPopupBar;
    if (!bars.CutTag(L"POPUPBAR", strPopupBar))
        return;
    CZUVITagManager tags(strPopupBar);
    // Read before the resize bar is looked for, so a popup border is taken even when the document
    // has no RESIZEBAR.
    ReadStyleRenderer(tags, L"BORDER", m_rndPopupBorder, L"POPMENU_BRD");
    CString strResizeBar;
    if (!tags.CutTag(L"RESIZEBAR", strResizeBar))
        return;
    CZUVITagManager resizeBar(strResizeBar);
    ReadStyleRenderer(resizeBar, L"BACK", m_rndPopupResizeBar, L"POPMENU_RSB");
    ReadStyleImages(resizeBar, L"ICON_HV", m_imgPopupResizeBar_HV, L"POPMENU_RSB_ICON_HV");
    ReadStyleImages(resizeBar, L"ICON_HVT", m_imgPopupResizeBar_HVT, L"POPMENU_RSB_ICON_HVT");
    ReadStyleImages(resizeBar, L"ICON_V", m_imgPopupResizeBar_V, L"POPMENU_RSB_ICON_V");
}

void CZUVIVisualManager2007::ReadStatusBarSection(CZUVITagManager& bars)
{
    // Set before the early return, so a document without STATUSBAR still gets the menu bar's text
    // colours here.
    m_clrStatusBarText = m_clrMenuBarBtnText;
    m_clrStatusBarTextDisabled = m_clrStatusBarTextExtendedDisabled = m_clrMenuBarBtnTextDisabled;
    CString strStatusBar;
    if (!bars.CutTag(L"STATUSBAR", strStatusBar))
        return;
    CZUVITagManager tags(strStatusBar);
    ReadStyleRenderer(tags, L"BACK", m_rndStatusBarBack, L"SB_BACK");
    ReadStyleRenderer(tags, L"BACK_EXT", m_rndStatusBarBackExt, L"SB_BACK_EXT");
    ReadStyleImages(tags, L"PANEBORDER", m_imgStatusBarPaneBorder, L"SB_PANEBRD");
    ReadStyleImages(tags, L"SIZEBOX", m_imgStatusBarSizeBox, L"SB_SIZEBOX");
    ReadStyleColor(tags, L"TextNormal", m_clrStatusBarText);
    ReadStyleColor(tags, L"TextDisabled", m_clrStatusBarTextDisabled);
    // Starts from the menu bar's disabled text and does not follow TextDisabled: a document that
    // changes only that one leaves this colour as inherited.
    ReadStyleColor(tags, L"TextExtendedDisabled", m_clrStatusBarTextExtendedDisabled);
}

// Loads the eight renderers of one direction, four parts with two image sets each. Without the
// element for this direction, its renderers stay as they were.
void CZUVIVisualManager2007::ReadScrollBarSection(CZUVITagManager& scrollBar, LPCTSTR lpszTag, int nDirection)
{
    CString strDirection;
    if (!scrollBar.CutTag(lpszTag, strDirection))
        return;
    CZUVITagManager tags(strDirection);
    const CString strPrefix = CString(L"SB_") + (nDirection == 0 ? L"H" : L"V");
    const struct
    {
        LPCTSTR lpszPart;
        // Each array is indexed by direction and then by image set, so it passes here as a pointer
        // to rows of two renderers, and the loop writes into the members themselves.
        CZUVIControlRenderer (*pRenderers)[2];
    } kParts[] = {{L"BACK", m_rndScrollBarBack},
                  {L"ITEM", m_rndScrollBarItem},
                  {L"THUMB_BACK", m_rndScrollBarThumbBack},
                  {L"THUMB_ICON", m_rndScrollBarThumbIcon}};
    for (const auto& part : kParts)
    {
        for (int i = 0; i < 2; ++i)
        {
            CString strTag;
            // Tags count from 1 and slots from 0. For VERT, part THUMB_BACK and i = 0, the tag is
            // THUMB_BACK_1, the image name SB_V_THUMB_BACK_1 and the slot [1][0], which
            // ScrollBarSkin picks for a vertical bar in the alternate style.
            strTag.Format(L"%s_%d", part.lpszPart, i + 1);
            ReadStyleRenderer(tags, strTag, part.pRenderers[nDirection][i], strPrefix + L"_" + strTag);
        }
    }
}
