/*
 * Declares a theme object that holds one parsed style in its members and answers the library's
 * drawing calls from them. Loading goes through LoadStyle and ParseStyleXml, which passes sections
 * of the document to separate virtual readers and works out derived defaults in between, so the
 * order of the sections matters. The drawing overrides then take their renderers, images, colours
 * and caches from what the readers left behind. The scheme number, the style module and the image
 * prefix are static and so shared across the theme family, while the loaded members belong to one
 * object. Some readers keep their target when a tag is missing, so the members must be reset
 * before another document is read, or the old scheme would show through.
 */
#pragma once
// The skinned "Office 2007" look: the Office 2003 palette overlaid by a style, a tag-text document
// (resource type "STYLE_XML") read section by section into colours, pens, brushes, image stores and
// nine-part skin renderers, plus PNG images named by the style's ID prefix. Four colour schemes,
// chosen process-wide. Below 9 bits per pixel, in a high-contrast scheme or when the style did not
// load, every operation falls back to the Office 2003 look.

#include "uilib/core/tooltips/ZUVIToolTipParams.h"
#include "uilib/drawing/images/ZUVIBitmapCache.h"
#include "uilib/drawing/theme/ZUVIControlRenderer.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/grid/look/ZUVIGridColors.h"
#include "uilib/themes/skins/ZUVIStyleValues.h"
#include "uilib/themes/skins/ZUVIRibbonButtonSkin.h"
#include "uilib/themes/office2003/ZUVIVisualManager2003.h"

#include <memory>
#include <vector>

// The header names these types by pointer, reference or template argument at most, so declarations
// are enough. Source that creates or destroys a CaptionButtonList needs the full definition of
// CZUVIFrameCaptionButton, because std::unique_ptr deletes through the complete type.
class CZUVICaptionButton;
class CZUVIFrameCaptionButton;
class CZUVIPopupMenuBar;
class CZUVITagManager;
class CZUVIToolBar;
class CZUVIToolbarMenuButton;

// Since this class derives from the Office 2003 theme, an override that finds the skin not in
// force can pass the same arguments on to its base version. The pen and brush members cannot be
// copied, so neither can a theme object; hand it around by pointer or reference.
class CZUVIVisualManager2007 : public CZUVIVisualManager2003
{
    // MFC's dynamic creation calls a constructor without arguments. The constructor below serves
    // as one because bTemporary has a default, so an object made through the runtime class is an
    // ordinary theme and not a temporary one. Removing the default would break that creation.
    DECLARE_DYNCREATE(CZUVIVisualManager2007)

public:
    // The colour schemes; the value is the scheme number the statics keep.
    enum Style
    {
        // The numbers are fixed by hand because the scheme travels as a plain int: SetStyle and
        // GetStyleResourceName take an int and GetStyle returns one. Renumbering an entry would
        // therefore compile without complaint and silently select another document.
        VS2007_LunaBlue = 0,
        VS2007_ObsidianBlack = 1,
        VS2007_Aqua = 2,
        VS2007_Silver = 3
    };

    // A temporary theme draws for its owner without becoming the current one.
    explicit CZUVIVisualManager2007(BOOL bTemporary = FALSE);
    // The pens and brushes delete their GDI handles in their own destructors. The style module is
    // held by the class and not by an object, so its lifetime is governed by ReleaseStyleModule
    // and not by the end of one theme.
    ~CZUVIVisualManager2007() override;

    void OnUpdateSystemColors() override;

    // --- scheme and style module (process-wide) ---
    static BOOL SetStyle(int nScheme);
    // Returns the static number alone. It does not tell whether the scheme's document was loaded;
    // that is kept per object in m_bStyleLoaded, so code about to draw should ask IsStyleInForce
    // instead.
    static int GetStyle() { return m_nStyleScheme; }
    // Style documents and their images are looked up in this module, so it must be set before
    // LoadStyle runs and stay loaded while a theme may still read from it. The handle and
    // m_bStyleModuleOwned describe the same module and have to change together.
    static void SetStyleModule(HINSTANCE hinst);
    static void ReleaseStyleModule();
    // Gives the document name that LoadStyle expects. Since the parameter is an int and not the
    // enum, the compiler does not stop a number outside 0 to 3.
    static CString GetStyleResourceName(int nScheme);

protected:
    // A class of the family switches to a scheme of its own: the scheme is only noted while another
    // theme is current; else the module with the scheme's document becomes the style module.
    static BOOL SwitchScheme(int& nClassScheme, int nScheme, const CString& strResource, BOOL bClassCurrent);

public:
    // The answer depends on m_strImagePrefix at the moment of the call. The prefix must therefore
    // belong to the document being read before a section reader asks for an image, or the reader
    // would look for pictures of another scheme.
    static CString GetImageResourceName(LPCTSTR lpszName);

    // --- planner colours, in HSV with the value never above 1 ---
    static COLORREF CalcPlannerTint(COLORREF color, BOOL bStrong, BOOL bSoft);
    // The planner calculations are static and take their base colour as an argument, so they can
    // be used without a theme object and also on a colour that did not come from the style.
    static COLORREF CalcPlannerCellColor(COLORREF color, BOOL bWorking);
    // The cap on the value matters for light colours. RGB(200, 100, 100) has saturation 0.5 and
    // value 200/255, about 0.78. Multiplied by 1.5 the value would be about 1.18, and red would
    // need 300, which does not fit in a byte. Held at 1, the result is about RGB(255, 128, 128),
    // with the hue kept.
    static COLORREF CalcPlannerSelectionColor(COLORREF color);
    static COLORREF CalcPlannerLineColor(COLORREF color);
    // White has saturation 0 and value 1 in HSV, so a factor applied to its saturation changes
    // nothing and its value can only be lowered, not raised.
    static COLORREF GetPlannerBaseWhite() { return RGB(255, 255, 255); }

    // --- operations this theme adds ---
    virtual void ResetStyleResources();
    virtual BOOL IsNewLook();

    // --- the style document's core readers ---
    // The content of STYLE; FALSE only when a VERSION section is present and rejected.
    virtual BOOL ParseStyleXml(CZUVITagManager& tags);
    // This is the reader whose refusal makes ParseStyleXml fail. A document without a VERSION
    // section passes, so an absent version must not be treated like a rejected one.
    virtual BOOL ParseStyleVersion(const CString& strItem);
    // GLOBALS reaches beyond this object's own members, because it may overwrite system colours
    // that the library shares. RestoreStyledSystemColors has to undo that before another scheme is
    // read; otherwise the next document would start from the previous scheme's colours.
    virtual BOOL ParseStyleGlobals(const CString& strItem);
    virtual BOOL ParseStyleMainWnd(const CString& strItem);
    virtual BOOL ParseStyleMenu(const CString& strItem);
    // A bars section is split further: the toolbar, menu bar, popup bar, status bar and scroll bar
    // parts have helpers of their own below. The edit, combo and ribbon defaults build on bar
    // colours, so moving this reader behind theirs would leave them deriving from unset values.
    virtual BOOL ParseStyleBars(const CString& strItem);

    // --- statics (shared with the themes built on this one) ---
    static int m_nStyleScheme;
    // The statics are declared here and defined once in a source file. Two theme objects alive at
    // the same time, such as the current one and a temporary one, read the same values, so
    // changing them for one object changes them for the other as well.
    static HINSTANCE m_hStyleModule;
    // Tells whether the library has to free m_hStyleModule itself. A handle supplied from outside
    // belongs to its supplier, and freeing it here would pull the module away from code that still
    // uses it.
    static BOOL m_bStyleModuleOwned;
    static CString m_strImagePrefix;
    static COLORREF m_clrTintFrom;
    static COLORREF m_clrTintTo;

    // --- style members, in the order the drawing code knows them ---
    BOOL m_bStyleLoaded = FALSE;
    // The caption button members come in pairs because the buttons have two sizes. ReadSysButtons
    // fills one size per call through its nSize argument, and the same index must be used for the
    // size, the background and the glyphs, or a glyph would be drawn on a face of the other size.
    CSize m_szSysBtnConst[2];
    BOOL m_bCaptionTextCenter = FALSE;
    CZUVIToolBarImages m_imgToolBarGripper;
    CZUVIToolBarImages m_imgToolBarTear;
    CZUVIControlRenderer m_rndStatusBarBack;
    CZUVIControlRenderer m_rndStatusBarBackExt;
    CZUVIToolBarImages m_imgStatusBarPaneBorder;
    CZUVIToolBarImages m_imgStatusBarSizeBox;
    CZUVIControlRenderer m_rndSysBtnBack[2];
    CZUVIControlRenderer m_rndSysBtnBackClose[2];
    CZUVIToolBarImages m_imgSysBtnClose[2];
    CZUVIToolBarImages m_imgSysBtnRestore[2];
    CZUVIToolBarImages m_imgSysBtnMaximize[2];
    CZUVIToolBarImages m_imgSysBtnMinimize[2];
    CZUVIToolBarImages m_imgSysBtnHelp[2];
    // kNoColor marks a colour that has no value yet. ReadStyleColor keeps its target when the tag
    // is missing, so the marker survives a sparse document and must be tested for before the
    // member reaches GDI. Real colours have their top byte cleared, since GDI reads a nonzero top
    // byte of a COLORREF as a palette form and not as plain red, green and blue.
    COLORREF m_clrCaptionActiveStart = kNoColor;
    COLORREF m_clrCaptionActiveFinish = kNoColor;
    COLORREF m_clrCaptionInactiveStart = kNoColor;
    COLORREF m_clrCaptionInactiveFinish = kNoColor;
    // Caption text has two parts, and a frame is active or not, which gives the four colours from
    // here on. GetFrameCaptionTextColor takes exactly these two choices as bActive and bTitle.
    COLORREF m_clrCaptionActiveText = kNoColor;
    COLORREF m_clrCaptionInactiveText = kNoColor;
    COLORREF m_clrCaptionActiveTitleText = kNoColor;
    COLORREF m_clrCaptionInactiveTitleText = kNoColor;
    COLORREF m_clrMainClientArea = kNoColor;
    // Goes with the colour above it and has to be rebuilt when that colour changes. A CBrush that
    // still holds a handle must release it first: creating a new brush on top of it asserts in a
    // debug build and loses the old handle otherwise.
    CBrush m_brMainClientArea;
    COLORREF m_clrMenuBarGradientLight = kNoColor;
    COLORREF m_clrMenuBarGradientDark = kNoColor;
    // The gradient of a vertical menu bar is kept apart from that of a horizontal one, so a change
    // of one pair leaves the other orientation as it was.
    COLORREF m_clrMenuBarGradientVertLight = kNoColor;
    COLORREF m_clrMenuBarGradientVertDark = kNoColor;
    COLORREF m_clrMenuBarBtnText = kNoColor;
    COLORREF m_clrMenuBarBtnTextHighlighted = kNoColor;
    COLORREF m_clrMenuBarBtnTextDisabled = kNoColor;
    // The texts of the menu bar, the toolbar and the menus each have a normal, a highlighted and a
    // disabled colour. A reader that sets only the normal one leaves the other two at the marker,
    // so the missing ones must be derived before drawing.
    COLORREF m_clrToolBarBtnText = kNoColor;
    COLORREF m_clrToolBarBtnTextHighlighted = kNoColor;
    COLORREF m_clrToolBarBtnTextDisabled = kNoColor;
    COLORREF m_clrMenuText = kNoColor;
    COLORREF m_clrMenuTextHighlighted = kNoColor;
    COLORREF m_clrMenuTextDisabled = kNoColor;
    COLORREF m_clrStatusBarText = kNoColor;
    COLORREF m_clrStatusBarTextDisabled = kNoColor;
    COLORREF m_clrStatusBarTextExtendedDisabled = kNoColor;
    COLORREF m_clrEditBorder = kNoColor;
    COLORREF m_clrEditBorderDisabled = kNoColor;
    COLORREF m_clrEditBorderHighlighted = kNoColor;
    COLORREF m_clrEditSelection = kNoColor;
    COLORREF m_clrComboBorder = kNoColor;
    COLORREF m_clrComboBorderDisabled = kNoColor;
    COLORREF m_clrComboBorderPressed = kNoColor;
    COLORREF m_clrComboBorderHighlighted = kNoColor;
    // Four button states times start, finish and border make the twelve colours from here to
    // m_clrComboBtnBorderHighlighted. They are the same twelve that XComboButtonStyle refers to,
    // so a new state would have to be added in both places.
    COLORREF m_clrComboBtnStart = kNoColor;
    COLORREF m_clrComboBtnFinish = kNoColor;
    COLORREF m_clrComboBtnBorder = kNoColor;
    COLORREF m_clrComboBtnDisabledStart = kNoColor;
    COLORREF m_clrComboBtnDisabledFinish = kNoColor;
    COLORREF m_clrComboBtnBorderDisabled = kNoColor;
    COLORREF m_clrComboBtnPressedStart = kNoColor;
    COLORREF m_clrComboBtnPressedFinish = kNoColor;
    COLORREF m_clrComboBtnBorderPressed = kNoColor;
    COLORREF m_clrComboBtnHighlightedStart = kNoColor;
    COLORREF m_clrComboBtnHighlightedFinish = kNoColor;
    COLORREF m_clrComboBtnBorderHighlighted = kNoColor;
    COLORREF m_clrComboSelection = kNoColor;
    // Holds the drop button's image, one row for each state. The gradient colours above serve the
    // button that is drawn without an image, so both have to be filled sensibly for a style that
    // lacks the picture.
    CZUVIControlRenderer m_rndComboBoxBtn;
    COLORREF m_clrHeaderNormalStart = kNoColor;
    COLORREF m_clrHeaderNormalFinish = kNoColor;
    COLORREF m_clrHeaderNormalBorder = kNoColor;
    COLORREF m_clrHeaderNormalText = kNoColor;
    COLORREF m_clrHeaderHighlightedStart = kNoColor;
    COLORREF m_clrHeaderHighlightedFinish = kNoColor;
    COLORREF m_clrHeaderHighlightedBorder = kNoColor;
    COLORREF m_clrHeaderHighlightedText = kNoColor;
    COLORREF m_clrHeaderPressedStart = kNoColor;
    COLORREF m_clrHeaderPressedFinish = kNoColor;
    COLORREF m_clrHeaderPressedBorder = kNoColor;
    COLORREF m_clrHeaderPressedText = kNoColor;
    COLORREF m_clrMenuSeparator1 = kNoColor;
    COLORREF m_clrMenuSeparator2 = kNoColor;
    // OnDrawDefaultSeparator draws in pens and not in colours, so this pen must be rebuilt
    // whenever m_clrMenuSeparator2 changes. Changing the colour alone would leave the old line on
    // screen.
    CPen m_penMenuSeparator2;
    CPen m_penBottomLineLight;
    COLORREF m_clrMenuGroupText = kNoColor;
    CBrush m_brMenuGroupBackground;
    COLORREF m_clrCaptionBarText = kNoColor;
    COLORREF m_clrCaptionBarTextMessage = kNoColor;
    CZUVIControlRenderer m_rndMainBorder;
    CZUVIControlRenderer m_rndMDIChildBorder;
    CZUVIControlRenderer m_rndDialogBorder;
    CZUVIControlRenderer m_rndMainBorderCaption;
    CZUVIControlRenderer m_rndMainBorderAppCaption;
    CZUVIControlRenderer m_rndPopupBorder;
    CZUVIControlRenderer m_rndPopupResizeBar;
    CZUVIToolBarImages m_imgPopupResizeBar_HV;
    CZUVIToolBarImages m_imgPopupResizeBar_HVT;
    CZUVIToolBarImages m_imgPopupResizeBar_V;
    CZUVIControlRenderer m_rndMenuBarBtn;
    CZUVIControlRenderer m_rndMenuItemBack;
    CZUVIToolBarImages m_imgMenuItemMarkerC;
    CZUVIToolBarImages m_imgMenuItemMarkerR;
    CZUVIToolBarImages m_imgMenuItemPin;
    CZUVIControlRenderer m_rndMenuItemShowAll;
    CZUVIControlRenderer m_rndMenuHighlighted[2];
    CZUVIControlRenderer m_rndMenuButtonBorder;
    CZUVIControlRenderer m_rndMenuScrollBtn[2];
    CZUVIControlRenderer m_rndToolBarBtn;
    COLORREF m_clrTaskGroupCaptionHighDark = kNoColor;
    COLORREF m_clrTaskGroupCaptionHighLight = kNoColor;
    COLORREF m_clrTaskGroupCaptionHighSpecDark = kNoColor;
    COLORREF m_clrTaskGroupCaptionHighSpecLight = kNoColor;
    COLORREF m_clrTaskGroupCaptionTextSpec = kNoColor;
    COLORREF m_clrTaskGroupCaptionTextHighSpec = kNoColor;
    COLORREF m_clrTaskGroupCaptionText = kNoColor;
    COLORREF m_clrTaskGroupCaptionTextHigh = kNoColor;
    CZUVIControlRenderer m_rndTaskScrollBtn;
    COLORREF m_clrTabTextActive = kNoColor;
    COLORREF m_clrTabTextInactive = kNoColor;
    COLORREF m_clrTabTextHighlighted = kNoColor;
    CZUVIControlRenderer m_rndTab3D[2];
    // The tab frame colours start from kColorNotSet, while the tab text colours start from
    // kNoColor, so compare each member with the marker it was initialised with. kColorNotSet is
    // declared further down in the class; that is legal because default member initialisers are
    // compiled once the whole class is known.
    COLORREF m_clrTab3DFace = kColorNotSet;
    COLORREF m_clrTab3DBlack = kColorNotSet;
    COLORREF m_clrTab3DDark = kColorNotSet;
    COLORREF m_clrTab3DDarkShadow = kColorNotSet;
    COLORREF m_clrTab3DLight = kColorNotSet;
    COLORREF m_clrTab3DHighlight = kColorNotSet;
    COLORREF m_clrTab3DTextActive = kNoColor;
    COLORREF m_clrTab3DTextInactive = kNoColor;
    COLORREF m_clrTab3DTextHighlighted = kNoColor;
    // The flat tabs repeat the set of the 3-D tabs: two renderers, six frame colours and three
    // text colours. That sameness lets ReadTabStyle fill either set through one XTabStyle, so a
    // field added to one set belongs in the other too.
    CZUVIControlRenderer m_rndTabFlat[2];
    COLORREF m_clrTabFlatFace = kColorNotSet;
    COLORREF m_clrTabFlatBlack = kColorNotSet;
    COLORREF m_clrTabFlatDark = kColorNotSet;
    COLORREF m_clrTabFlatDarkShadow = kColorNotSet;
    COLORREF m_clrTabFlatLight = kColorNotSet;
    COLORREF m_clrTabFlatHighlight = kColorNotSet;
    // The flat tabs' pens are not part of XTabStyle, so the shared tab reader does not reach them.
    // They have to be created and reset separately from the colours next to them.
    CPen m_penTabFlatInner[2];
    CPen m_penTabFlatOuter[2];
    COLORREF m_clrTabFlatTextActive = kNoColor;
    COLORREF m_clrTabFlatTextInactive = kNoColor;
    COLORREF m_clrTabFlatTextHighlighted = kNoColor;
    CZUVIControlRenderer m_rndTabDotEllipse;
    CZUVIControlRenderer m_rndTabDotRect;
    CZUVIControlRenderer m_rndOutlookBarBack;
    CZUVIControlRenderer m_rndOutlookPageButton;
    COLORREF m_clrOutlookPageText = kNoColor;
    COLORREF m_clrOutlookPageTextHighlighted = kNoColor;
    COLORREF m_clrOutlookPageTextPressed = kNoColor;
    COLORREF m_clrOutlookCaptionText = kNoColor;
    CZUVIControlRenderer m_rndOutlookSplitter;
    // [0] horizontal, [1] vertical; then the "_1" and "_2" images
    CZUVIControlRenderer m_rndScrollBarBack[2][2];
    // The first index is the direction and the second the image set. m_rndScrollBarItem[1][0], for
    // example, is the button skin of a vertical bar from the "_1" images. Swapping the indices
    // still compiles, since both dimensions are 2, and would mix up directions and sets.
    CZUVIControlRenderer m_rndScrollBarItem[2][2];
    CZUVIControlRenderer m_rndScrollBarThumbBack[2][2];
    CZUVIControlRenderer m_rndScrollBarThumbIcon[2][2];
    // bottom, horizontal, top, right, vertical, left
    CZUVIControlRenderer m_rndSliderThumb[6];

    // --- ribbon style members ---
    // One context-category colour: the same geometry for all seven, only the images differ.
    struct ContextCategoryStyle
    {
        // The renderers, colours and caches of one category colour are kept in one element, so
        // that a single loop can read or reset a category as a whole and the parts cannot come
        // from different colours.
        CZUVIControlRenderer rndCaption;
        CZUVIControlRenderer rndBack;
        CZUVIControlRenderer rndTab;
        CZUVIControlRenderer rndBtnDefault;
        // Zero is a real colour, black, and not one of the unset markers. A text colour the
        // document leaves out is therefore drawn black and cannot be recognised afterwards as
        // missing.
        COLORREF clrCaptionText = 0;
        COLORREF clrText = 0;
        COLORREF clrTextHighlighted = 0;
        COLORREF clrTextActive = 0;
        // A cache holds results made from the renderer of the same name. When the renderer gets
        // another image or is emptied, the cache must be emptied with it, or the former scheme's
        // picture would still be painted.
        CZUVIBitmapCache cacheBack;
        CZUVIBitmapCache cacheBtnDefault;
    };
    // Has to stand before m_ctxCategory. Unlike a default member initialiser, an array bound is
    // evaluated where it appears, so a constant declared further down the class could not be used
    // for it.
    static constexpr int kContextCategoryColors = 7;

    // Most colours of the ribbon start at zero and not at a marker, so a test for an unset colour
    // finds nothing here. SetRibbonStyleDefaults gives the colours that follow the bars a sensible
    // value before the RIBBON section is read.
    COLORREF m_clrRibbonPanelBtnText = 0;
    COLORREF m_clrRibbonPanelBtnTextHighlighted = 0;
    COLORREF m_clrRibbonPanelBtnTextDisabled = 0;
    CZUVIControlRenderer m_rndRibbonCaptionQA;
    CZUVIControlRenderer m_rndRibbonCaptionQAGlass;
    COLORREF m_clrRibbonCategoryText = 0;
    COLORREF m_clrRibbonCategoryTextHighlighted = 0;
    // Unlike the category text colours around it, this one starts from the marker, so the drawing
    // code can tell a document that gives no active tab colour from one that asks for black.
    COLORREF m_clrRibbonCategoryTextActive = kNoColor;
    COLORREF m_clrRibbonCategoryTextDisabled = 0;
    CZUVIControlRenderer m_rndRibbonCategoryBack;
    CZUVIControlRenderer m_rndRibbonCategoryTab;
    CZUVIControlRenderer m_rndRibbonCategoryTabSep;
    CZUVIControlRenderer m_rndRibbonBtnPage[2];
    COLORREF m_clrRibbonPanelText = 0;
    COLORREF m_clrRibbonPanelTextHighlighted = 0;
    COLORREF m_clrRibbonPanelCaptionText = 0;
    COLORREF m_clrRibbonPanelCaptionTextHighlighted = 0;
    CZUVIControlRenderer m_rndRibbonPanelBack_T;
    CZUVIControlRenderer m_rndRibbonPanelBack_B;
    CZUVIToolBarImages m_imgRibbonPanelSeparator;
    CZUVIControlRenderer m_rndRibbonPanelQAT;
    CZUVIControlRenderer m_rndRibbonMainPanel;
    CZUVIControlRenderer m_rndRibbonMainPanelBorder;
    CZUVIControlRenderer m_rndRibbonBtnMainPanel;
    COLORREF m_clrRibbonMainPanelBkgnd = kColorNotSet;
    // Built from m_clrRibbonMainPanelBkgnd and therefore empty as long as that colour is the unset
    // marker. Code that fills with it must allow for an empty brush.
    CBrush m_brRibbonMainPanelBkgnd;
    CZUVIControlRenderer m_rndRibbonBtnGroup_S;
    CZUVIControlRenderer m_rndRibbonBtnGroup_F;
    CZUVIControlRenderer m_rndRibbonBtnGroup_M;
    CZUVIControlRenderer m_rndRibbonBtnGroup_L;
    CZUVIControlRenderer m_rndRibbonBtnGroupMenu_F[2];
    CZUVIControlRenderer m_rndRibbonBtnGroupMenu_M[2];
    CZUVIControlRenderer m_rndRibbonBtnGroupMenu_L[2];
    CZUVIControlRenderer m_rndRibbonBtnNormal_S;
    CZUVIControlRenderer m_rndRibbonBtnNormal_B;
    CZUVIControlRenderer m_rndRibbonBtnMenu_H[2];
    CZUVIControlRenderer m_rndRibbonBtnMenu_V[2];
    CZUVIControlRenderer m_rndRibbonBtnLaunch;
    CZUVIToolBarImages m_imgRibbonBtnLaunchIcon;
    CZUVIControlRenderer m_rndRibbonBtnMain;
    CZUVIControlRenderer m_rndRibbonBtnDefault;
    CZUVIControlRenderer m_rndRibbonBtnDefaultIcon;
    CZUVIToolBarImages m_imgRibbonBtnDefaultImage;
    CZUVIControlRenderer m_rndRibbonBtnDefaultQATIcon;
    CZUVIControlRenderer m_rndRibbonBtnDefaultQAT;
    CZUVIControlRenderer m_rndRibbonBtnCheck;
    CZUVIControlRenderer m_rndRibbonBtnRadio;
    CZUVIControlRenderer m_rndRibbonBtnPush;
    CZUVIControlRenderer m_rndRibbonBtnGroup;
    CZUVIControlRenderer m_rndRibbonBtnPalette[3];
    CZUVIControlRenderer m_rndRibbonBtnStatusPane;
    CZUVIControlRenderer m_rndRibbonSliderThumb;
    CZUVIControlRenderer m_rndRibbonSliderThumbA[5];
    CZUVIControlRenderer m_rndRibbonSliderBtnPlus;
    CZUVIControlRenderer m_rndRibbonSliderBtnMinus;
    CZUVIControlRenderer m_rndRibbonProgressBack;
    CZUVIControlRenderer m_rndRibbonProgressNormal;
    CZUVIControlRenderer m_rndRibbonProgressNormalExt;
    CZUVIControlRenderer m_rndRibbonProgressInfinity;
    CZUVIControlRenderer m_rndRibbonProgressBackV;
    CZUVIControlRenderer m_rndRibbonProgressNormalV;
    CZUVIControlRenderer m_rndRibbonProgressNormalExtV;
    CZUVIControlRenderer m_rndRibbonProgressInfinityV;
    CZUVIControlRenderer m_rndRibbonBorder_QAT;
    CZUVIControlRenderer m_rndRibbonBorder_Floaty;
    CZUVIControlRenderer m_rndRibbonBorder_Panel;
    CZUVIControlRenderer m_rndRibbonKeyTip;
    COLORREF m_clrRibbonKeyTipText = kNoColor;
    COLORREF m_clrRibbonKeyTipTextDisabled = kNoColor;
    COLORREF m_clrRibbonEdit = 0;
    COLORREF m_clrRibbonEditDisabled = 0;
    COLORREF m_clrRibbonEditHighlighted = 0;
    COLORREF m_clrRibbonEditPressed = 0;
    COLORREF m_clrRibbonEditBorder = 0;
    COLORREF m_clrRibbonEditBorderDisabled = 0;
    COLORREF m_clrRibbonEditBorderHighlighted = 0;
    COLORREF m_clrRibbonEditBorderPressed = 0;
    COLORREF m_clrRibbonEditSelection = 0;
    // The ribbon's drop button has the same twelve colours as the plain combo box, so one reader
    // and one fill routine can serve both. They start at black here and at kNoColor there, so an
    // unset test that works for the plain combo does not work for the ribbon.
    COLORREF m_clrRibbonComboBtnStart = 0;
    COLORREF m_clrRibbonComboBtnFinish = 0;
    COLORREF m_clrRibbonComboBtnBorder = 0;
    COLORREF m_clrRibbonComboBtnDisabledStart = 0;
    COLORREF m_clrRibbonComboBtnDisabledFinish = 0;
    COLORREF m_clrRibbonComboBtnBorderDisabled = 0;
    COLORREF m_clrRibbonComboBtnPressedStart = 0;
    COLORREF m_clrRibbonComboBtnPressedFinish = 0;
    COLORREF m_clrRibbonComboBtnBorderPressed = 0;
    COLORREF m_clrRibbonComboBtnHighlightedStart = 0;
    COLORREF m_clrRibbonComboBtnHighlightedFinish = 0;
    COLORREF m_clrRibbonComboBtnBorderHighlighted = 0;
    CZUVIControlRenderer m_rndRibbonComboBoxBtn;
    CZUVIControlRenderer m_rndRibbonContextPanelBack_T;
    CZUVIControlRenderer m_rndRibbonContextPanelBack_B;
    COLORREF m_clrRibbonContextPanelText = 0;
    COLORREF m_clrRibbonContextPanelTextHighlighted = 0;
    COLORREF m_clrRibbonContextPanelCaptionText = 0;
    COLORREF m_clrRibbonContextPanelCaptionTextHighlighted = 0;
    CZUVIBitmapCache m_cacheRibbonContextPanelBack_T;
    CZUVIBitmapCache m_cacheRibbonContextPanelBack_B;
    CZUVIControlRenderer m_rndRibbonContextSeparator;
    // Valid indices are 0 to 6. A category colour number taken from a ribbon element has to be
    // checked or shifted to that range before it is used here, since a plain array does not check
    // its bounds.
    ContextCategoryStyle m_ctxCategory[kContextCategoryColors];
    // The caches from here on belong to the ribbon renderers of the same name and follow the same
    // rule as those in ContextCategoryStyle: empty them whenever their renderer changes.
    // ResetRibbonStyle clears both kinds together.
    CZUVIBitmapCache m_cacheRibbonCategoryBack;
    CZUVIBitmapCache m_cacheRibbonPanelBack_T;
    CZUVIBitmapCache m_cacheRibbonPanelBack_B;
    CZUVIBitmapCache m_cacheRibbonBtnDefault;
    CZUVIBitmapCache m_cacheRibbonBtnGroup_S;
    CZUVIBitmapCache m_cacheRibbonBtnGroup_F;
    CZUVIBitmapCache m_cacheRibbonBtnGroup_M;
    CZUVIBitmapCache m_cacheRibbonBtnGroup_L;
    CZUVIBitmapCache m_cacheRibbonBtnGroupMenu_F[2];
    CZUVIBitmapCache m_cacheRibbonBtnGroupMenu_M[2];
    CZUVIBitmapCache m_cacheRibbonBtnGroupMenu_L[2];

    // --- core style members after the ribbon's ---
    int m_nType = 20;
    // The five colours of today's caption carry real values, so they are usable even if the
    // document says nothing about them. RGB(247, 208, 112) is stored as 0x0070D0F7, with red in
    // the lowest byte, which matters when comparing it with a colour written in hexadecimal.
    COLORREF m_clrPlannerTodayCaption1Start = RGB(247, 208, 112);
    COLORREF m_clrPlannerTodayCaption1Finish = RGB(251, 230, 148);
    COLORREF m_clrPlannerTodayCaption2Start = RGB(239, 155, 30);
    COLORREF m_clrPlannerTodayCaption2Finish = RGB(250, 224, 139);
    COLORREF m_clrPlannerTodayCaptionBorder = RGB(238, 147, 17);
    COLORREF m_clrPlannerNcArea = kNoColor;
    COLORREF m_clrPlannerNcLine = kNoColor;
    COLORREF m_clrPlannerNcText = kNoColor;
    COLORREF m_clrGridHeaderNormalStart = kNoColor;
    COLORREF m_clrGridHeaderNormalFinish = kNoColor;
    COLORREF m_clrGridHeaderNormalBorder = kNoColor;
    COLORREF m_clrGridHeaderPressedStart = kNoColor;
    COLORREF m_clrGridHeaderPressedFinish = kNoColor;
    COLORREF m_clrGridHeaderPressedBorder = kNoColor;
    COLORREF m_clrGridHeaderAllNormalBackStart = kNoColor;
    COLORREF m_clrGridHeaderAllNormalBackFinish = kNoColor;
    COLORREF m_clrGridHeaderAllPressedBackStart = kNoColor;
    COLORREF m_clrGridHeaderAllPressedBackFinish = kNoColor;
    COLORREF m_clrGridHeaderAllNormalBorderHighlighted = kNoColor;
    COLORREF m_clrGridHeaderAllNormalBorderShadow = kNoColor;
    COLORREF m_clrGridHeaderAllPressedBorderHighlighted = kNoColor;
    COLORREF m_clrGridHeaderAllPressedBorderShadow = kNoColor;
    COLORREF m_clrGridHeaderAllNormalSignStart = kNoColor;
    COLORREF m_clrGridHeaderAllNormalSignFinish = kNoColor;
    COLORREF m_clrGridHeaderAllPressedSignStart = kNoColor;
    COLORREF m_clrGridHeaderAllPressedSignFinish = kNoColor;
    // No colour member stands beside this pen, so it cannot be rebuilt from one. Once it has been
    // deleted, it has to be made again from the document or from a derived default.
    CPen m_penGridSeparator;
    COLORREF m_clrGridLeftOffset = kNoColor;
    COLORREF m_clrGridGroupLine = kNoColor;
    COLORREF m_clrGridGroupSubLine = kNoColor;
    COLORREF m_clrPopupGradientLight = kNoColor;
    COLORREF m_clrPopupGradientDark = kNoColor;
    CZUVIToolTipParams m_tooltipStyle;
    // m_tooltipStyle is a complete object from the start, so its mere existence says nothing about
    // the document. This flag carries that information and has to be cleared together with the
    // parameters.
    BOOL m_bToolTipStyle = FALSE;
    COLORREF m_clrRibbonHyperlinkInactive = kNoColor;
    COLORREF m_clrRibbonHyperlinkActive = kNoColor;
    COLORREF m_clrRibbonStatusbarHyperlinkInactive = kNoColor;
    COLORREF m_clrRibbonStatusbarHyperlinkActive = kNoColor;
    COLORREF m_clrDlgBackground = kNoColor;
    CBrush m_brDlgBackground;
    COLORREF m_clrDlgButtonsArea = kNoColor;
    CZUVIControlRenderer m_rndCalculatorBtn;
    COLORREF m_clrCalculatorBtnText = kNoColor;
    COLORREF m_clrCalculatorBtnTextExt = kNoColor;
    COLORREF m_clrCalculatorBtnTextUser = kNoColor;
    CBrush m_brBarLight;
    CZUVIGridColors m_gridColors;
    BOOL m_bRibbonPanelCaptionPanelText = TRUE;
    // A bare window pointer that is null until something sets it, so code that reads it has to
    // test it first. It does not keep the window alive and must not be left pointing at one that
    // may be destroyed.
    CWnd* m_pNcPaintWnd = nullptr;

    // The "not set by the style document" sentinel; the reader or the drawing code gives a default.
    static constexpr COLORREF kColorNotSet = CZUVIStyleValues::kColorNotSet;

protected:
    // More than 8 bits per pixel, no high-contrast scheme and the style loaded: the skin applies.
    BOOL IsStyleInForce() const;

    // --- helpers the section readers share ---
    // A colour as GDI may take it: sentinels as they are, any other value without its alpha byte.
    static COLORREF DrawableColor(COLORREF color);
    // Reads a colour through DrawableColor; FALSE, with the target kept, when it is missing.
    static BOOL ReadStyleColor(CZUVITagManager& tags, LPCTSTR lpszTag, COLORREF& color);
    // A solid brush or 1-pixel pen of the colour; left empty for a sentinel.
    static void RebuildBrush(CBrush& brush, COLORREF color);
    // An unset colour gives a pen without a handle. Selecting a null handle into a device context
    // fails and leaves the previous pen selected, so a line drawn regardless would appear in
    // whatever pen was there before.
    static void RebuildPen(CPen& pen, COLORREF color);
    // A skin renderer from its element and the prefixed image; left empty when the element is
    // missing, malformed or its geometry does not fit the image.
    static BOOL ReadStyleRenderer(CZUVITagManager& tags, LPCTSTR lpszTag, CZUVIControlRenderer& renderer,
                                  LPCTSTR lpszImage);
    // An image list from its element and the prefixed image; left empty when the image size does
    // not fit the image.
    static BOOL ReadStyleImages(CZUVITagManager& tags, LPCTSTR lpszTag, CZUVIToolBarImages& images, LPCTSTR lpszImage);
    // The same, enlarged by the screen's scale: from the copy drawn at that scale where the style
    // module holds one, else resampled.
    static BOOL ReadScaledStyleImages(CZUVITagManager& tags, LPCTSTR lpszTag, CZUVIToolBarImages& images,
                                      LPCTSTR lpszImage);
    // The menu glyph colours of a MENU section, recoloured process-wide until the next reset.
    void ReadMenuGlyphColors(CZUVITagManager& tags);

    // Reads the named document of the style module into the members, the style type starting at
    // nType; FALSE when the document is not there.
    BOOL LoadStyle(const CString& strResource, int nType);

private:
    // Handles the members that are not the ribbon's; ResetRibbonStyle handles those. A newly added
    // core member needs its start value here as well as in its initialiser, because the
    // initialiser takes effect once, at construction, and not when the scheme changes.
    void ResetCoreStyleMembers();
    // The system colours a style's GLOBALS may overwrite and the palette of the base theme does not
    // rebuild, back from the system, so that the next scheme starts from them.
    static void RestoreStyledSystemColors();
    // The defaults that ParseStyleXml derives between sections.
    void DeriveMenuDefaults();
    // The derive steps turn markers left by earlier sections into usable colours. Each has to run
    // after the section it takes its colours from and before the section that may replace its
    // results. Run later, it could cover a colour the document gave; run earlier, it would copy a
    // marker.
    void DeriveEditDefaults();
    // The ribbon's combo colours follow the plain combo's, so these defaults have to be settled
    // before SetRibbonStyleDefaults copies from them.
    void DeriveComboDefaults();
    void DeriveTabTextDefaults();
    // The grid header and the select-all area have colours for a normal and a pressed state. A
    // style written without a grid section still needs drawable values for both, which is why
    // these defaults do not depend on the section being there.
    void DeriveGridDefaults();
    void DeriveOutlookDefaults();
    // The parts of the readers that stand on their own.
    void ReadGlobalHighlights(CZUVITagManager& tags);
    void ReadCaptionSection(CZUVITagManager& tags);
    // nSize is the index into the two-element caption button members and must be 0 or 1. Calling
    // it twice with the same index would overwrite one size and leave the other without images.
    void ReadSysButtons(CZUVITagManager& tags, LPCTSTR lpszTag, int nSize);
    void ReadToolBarSection(CZUVITagManager& tags);
    void ReadMenuBarSection(CZUVITagManager& tags);
    void ReadPopupBarSection(CZUVITagManager& tags);
    void ReadStatusBarSection(CZUVITagManager& tags);
    // nDirection becomes the first index of the scroll bar arrays, 0 for horizontal and 1 for
    // vertical, matching the comment at those members. One call covers one direction, so both
    // directions need a call of their own.
    void ReadScrollBarSection(CZUVITagManager& tags, LPCTSTR lpszTag, int nDirection);

    // --- section readers from EDIT to CALCULATOR and the ribbon's ---
public:
    // The result of a section reader does not fail the whole document; the version check alone
    // does that. A reader that finds its section incomplete must therefore leave its members in a
    // state that can be drawn, since the style still counts as loaded.
    virtual BOOL ParseStyleEdit(const CString& strItem);
    virtual BOOL ParseStyleCombo(const CString& strItem);
    virtual BOOL ParseStyleTask(const CString& strItem);
    virtual BOOL ParseStyleTabs(const CString& strItem);
    virtual BOOL ParseStyleHeader(const CString& strItem);
    // Has to come after the toolbar, menu bar, edit and combo sections, because the ribbon takes
    // its defaults from their colours. It spreads the work over the private ParseRibbon helpers,
    // each of which gets the part of the document it needs.
    virtual BOOL ParseStyleRibbon(const CString& strItem);
    virtual BOOL ParseStylePlanner(const CString& strItem);
    virtual BOOL ParseStyleGrid(const CString& strItem);
    virtual BOOL ParseStyleOutlook(const CString& strItem);
    // Being virtual, a section reader can be replaced by a derived theme without touching the
    // others. Such an override should still call this version or set the same members, because the
    // drawing code reads them whoever filled them.
    virtual BOOL ParseStylePopup(const CString& strItem);
    virtual BOOL ParseStyleSlider(const CString& strItem);
    virtual BOOL ParseStyleCalculator(const CString& strItem);

protected:
    // Where a combo drop button's look goes: the plain combo box's or the ribbon's.
    struct XComboButtonStyle
    {
        // The fields are references, so the struct has to be filled completely when it is created
        // and cannot be pointed elsewhere later. With positional initialisers the order is
        // essential: twelve of the thirteen fields have the same type, and two swapped colours
        // would compile and just show the wrong state.
        COLORREF& clrStart;
        COLORREF& clrFinish;
        COLORREF& clrBorder;
        COLORREF& clrHighlightedStart;
        COLORREF& clrHighlightedFinish;
        COLORREF& clrHighlightedBorder;
        COLORREF& clrDisabledStart;
        COLORREF& clrDisabledFinish;
        COLORREF& clrDisabledBorder;
        COLORREF& clrPressedStart;
        COLORREF& clrPressedFinish;
        COLORREF& clrPressedBorder;
        CZUVIControlRenderer& rndImage;
    };
    // The colours of a normal or a special tasks pane group.
    struct XTaskGroupStyle
    {
        // The caption and text have a hot variant and the area has none, so highlighting a group
        // changes its caption and text but not the colours of the area below it.
        COLORREF& clrCaptionDark;
        COLORREF& clrCaptionLight;
        COLORREF& clrCaptionHotDark;
        COLORREF& clrCaptionHotLight;
        COLORREF& clrText;
        COLORREF& clrTextHot;
        COLORREF& clrAreaDark;
        COLORREF& clrAreaLight;
    };
    // The look of 3-D or of flat tab windows.
    struct XTabStyle
    {
        // A reference to an array of exactly two renderers. The parentheses are needed, since
        // without them the declaration would ask for an array of references, which the language
        // does not allow.
        CZUVIControlRenderer (&rnd)[2];
        COLORREF& clrFace;
        COLORREF& clrBlack;
        COLORREF& clrDark;
        COLORREF& clrDarkShadow;
        COLORREF& clrLight;
        COLORREF& clrHighlight;
        COLORREF& clrTextActive;
        COLORREF& clrTextInactive;
        COLORREF& clrTextHighlighted;
    };

    // A 1-pixel pen of the colour the document gives; the pen is kept when the tag is missing.
    static BOOL ReadStylePen(CZUVITagManager& tags, LPCTSTR lpszTag, CPen& pen);
    // Empties the ribbon renderers, images and caches and gives the ribbon colours their reset values.
    void ResetRibbonStyle();
    // The ribbon colours that follow the toolbar, menu bar, edit and combo colours read before RIBBON.
    void SetRibbonStyleDefaults();

private:
    // The pointers lead into this object, so the list must not outlive it. A ribbon renderer added
    // to the class belongs in this list too, or a step carried out over the list would pass it by
    // and leave the former scheme's skin in place.
    std::vector<CZUVIControlRenderer*> RibbonRenderers();
    // Lists the caches apart from the renderers because they are of another type and can be
    // emptied without touching the skins. A cache missing from the list could keep a bitmap made
    // from a skin that is gone.
    std::vector<CZUVIBitmapCache*> RibbonCaches();
    void ParseRibbonCategory(const CString& strSection);
    void ParseRibbonPanel(const CString& strSection);
    void ParseRibbonPanelButtons(const CString& strSection);
    void ParseRibbonEdit(const CString& strSection);
    void ParseRibbonContext(const CString& strSection);
    void ParseRibbonContextCategories(const CString& strSection);
    void ParseRibbonStatus(const CString& strSection);
    // Takes the caller's tag manager, while the other ribbon helpers take the text of a section. A
    // helper given text looks for tags inside that section alone, so equal tag names in two
    // sections do not collide; this one searches whatever the caller's manager holds.
    void ParseRibbonKeyTip(CZUVITagManager& tags);
    // The const applies to the struct and not to the colours behind its references, so writing
    // through target changes the theme's members although the parameter looks read-only. The same
    // holds for the next two readers.
    void ReadComboButton(const CString& strSection, const XComboButtonStyle& target);
    void ReadTaskGroup(const CString& strSection, const XTaskGroupStyle& target);
    // Called with the 3-D or the flat set. The image name is passed separately because it is not
    // part of the set, so the caller must take care that both belong to the same tab look.
    void ReadTabStyle(CZUVITagManager& tags, LPCTSTR lpszImage, const XTabStyle& target);
    void ReadGridHeader(const CString& strSection);
    // Sets the defaults for the select-all area as a separate step, so they are in place before
    // ReadGridSelectAll lets the document replace some of them. In the opposite order the
    // document's colours would be lost.
    void SetGridSelectAllDefaults();
    void ReadGridSelectAll(const CString& strSection);
    // Fills the grid's colour set from the colours of the bars, so the bars have to be read first.
    // Running it earlier would put unset markers into the grid.
    void SetGridColorsFromBars();

    // --- bars, toolbar buttons, status bar and progress bar ---
public:
    void OnFillBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, CRect clientRect, CRect clipRect,
                             BOOL bNonClient) override;
    // The gripper's rectangle arrives by value, so centring it across the bar changes a copy and
    // leaves the caller's layout as it was.
    void OnDrawBarGripper(CDC* pDC, CRect rect, BOOL bHorizontal, CZUVIBaseControlBar* pBar) override;
    void OnDrawSeparator(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rect, BOOL bHorizontal) override;
    void OnDrawStatusBarPaneBorder(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rect, int nPaneId,
                                   UINT nPaneStyle) override;
    COLORREF GetStatusBarPaneTextColor(CZUVIStatusBar* pStatusBar, CZUVIStatusBarPaneInfo* pPane) override;
    void OnDrawStatusBarSizeBox(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rect) override;
    BOOL IsRibbonCaptionOnGlass() override;
    void OnDrawProgressBarBorder(CDC* pDC, CZUVIProgressCtrl* pProgress, CRect rect, CRect innerRect,
                                 BOOL bVertical) override;
    // Paints the inside of a button, with the frame left to OnDrawButtonBorder and
    // OnDrawMenuButtonBorder. The fill has to come first, since painted afterwards it would cover
    // the frame.
    void OnFillButtonInterior(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    void OnDrawButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    void OnDrawMenuButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    // The colour has to fit what OnFillButtonInterior painted for the same nState. If the two
    // disagree, for example when just one of them falls back to the base look, text can end up on
    // a background of nearly the same colour.
    COLORREF GetToolbarButtonTextColor(CZUVIToolbarButton* pButton, int nState) override;
    int GetSmartDockingStyle() override;
    void OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CZUVIToolbarButton* pButton) override;
    void OnFillItemByState(CDC* pDC, CWnd* pWnd, CRect rect, int nState) override;
    // Two parallel lines, dark then light, across the middle of the rectangle.
    virtual void OnDrawSeparatorLines(CDC* pDC, CRect rect, CPen* pPenDark, CPen* pPenLight, BOOL bHorizontal);
    // The separator lines in the menu separator pens.
    virtual void OnDrawDefaultSeparator(CDC* pDC, CRect rect, BOOL bHorizontal);

protected:
    // The values of a progress control the skinned bar needs.
    struct XProgressState
    {
        BOOL bInfinite;
        BOOL bVertical;
        // The position makes sense only between nMin and nMax. In a range of 0 to 200, a position
        // of 50 is a quarter of the way; with equal limits there is no share to speak of, so code
        // that divides by the difference has to rule that case out first.
        int nPos;
        int nMin;
        int nMax;
    };
    // Takes the state as plain values and not a control pointer, so it can draw for something that
    // is not a CZUVIProgressCtrl. The chunk is a copy that may be trimmed, while rect, the whole
    // bar, stays untouched.
    void DrawStyledProgress(CDC* pDC, const CRect& rect, CRect chunk, const XProgressState& state);

private:
    BOOL FillStyledBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, const CRect& clientRect);
    void FillMenuBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, const CRect& clientRect);
    void FillPopupMenuBarBackground(CDC* pDC, CZUVIPopupMenuBar* pMenuBar, const CRect& clientRect);
    // pExtended is a pointer because there may be no extended area, so null has to be handled as
    // the ordinary case. The client rectangle comes by value, so widening it here does not affect
    // the caller.
    void FillStatusBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, CRect clientRect, const CRect* pExtended,
                                 BOOL bIntoBottomBorder);
    // Moves the caller's rectangle in place. In a bar 26 pixels thick a gripper of 20 pixels
    // leaves 6, that is 3 on either side. bHorizontal decides which axis is adjusted; the position
    // along the bar is not a matter of centring.
    static void CentreGripperAcrossBar(CZUVIToolBar* pToolBar, CRect& rect, BOOL bHorizontal);
    void FillPopupMenuButton(CDC* pDC, UINT nStyle, CRect rect, int nState);
    void DrawOpenMenuButtonShadow(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect);
    // An infinite bar has no filled part, which is why this routine gets no chunk as the next two
    // do. What it draws has to come from the state alone.
    void DrawInfiniteProgress(CDC* pDC, const CRect& inner, const XProgressState& state);
    // Receives the filled part and the whole inner area separately, so an effect that extends past
    // the filled part can still be held inside the bar. A horizontal and a vertical bar use
    // different renderers, hence the twin routine below.
    void DrawHorizontalProgressChunk(CDC* pDC, const CRect& inner, const CRect& chunk);
    void DrawVerticalProgressChunk(CDC* pDC, const CRect& inner, const CRect& chunk);

    // --- menus and popup windows ---
public:
    void OnDrawMenuBorder(CDC* pDC, CZUVIPopupMenu* pMenu, CRect rect) override;
    void OnFillMenuImageMargin(CDC* pDC, CRect rect) override;
    COLORREF OnDrawMenuLabel(CDC* pDC, CRect rect) override;
    // clrText is handed in by reference so that the label drawn next matches the highlight. When
    // this method falls back to the base look, the base version has to receive the same reference,
    // or the text would keep a colour meant for the skin.
    void OnHighlightMenuItem(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, COLORREF& clrText) override;
    COLORREF GetHighlightedMenuItemTextColor(CZUVIToolbarButton* pButton) override;
    COLORREF GetMenuItemTextColor(CZUVIToolbarButton* pButton, BOOL bHighlighted, BOOL bDisabled) override;
    void OnDrawMenuCheck(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, BOOL bHighlighted, BOOL bRadio) override;
    void OnDrawMenuItemSplitLine(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, BOOL bHighlighted) override;
    void OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bActive) override;
    void OnDrawMenuResizeBar(CDC* pDC, CRect rect, UINT nResize) override;
    void OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bScrollDown, BOOL bHighlighted, BOOL bPressed,
                                BOOL bDisabled) override;
    // The height reserved here must be enough for what OnDrawShowAllMenuItems paints with the same
    // skin. Changing the glyph or its margin in one of them without the other would clip the item
    // or leave a gap.
    int GetShowAllMenuItemsHeight(CDC* pDC, CSize size) override;
    int OnDrawShowAllMenuItems(CDC* pDC, CRect rect, int nState) override;
    // The answer is used for layout, so it has to agree with the image OnDrawPin draws. With
    // enlarged images the size must be that of the enlarged pin and not of the original.
    CSize GetPinSize(BOOL bPinned) override;
    BOOL OnDrawPin(CDC* pDC, CRect rect, BOOL bPinned, BOOL bHighlighted, BOOL bThirdFlag, BOOL bFourthFlag,
                   BOOL bAlternateColor) override;
    BOOL OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT nSystemCommand, UINT nStyle, BOOL bHighlight) override;
    void OnFillPopupWindowBackground(CDC* pDC, CRect rect) override;
    COLORREF OnDrawPopupWindowCaption(CDC* pDC, CRect captionRect, CZUVIPopupWindow* pPopupWnd) override;
    COLORREF GetPopupWindowCaptionTextColor(CZUVIPopupWindow* pPopupWnd, BOOL bActive) override;

private:
    // Answers through a reference to a pointer, so the caller can tell that a border applies and
    // which one. The renderer is a member of the theme and not a copy: it must not be deleted, and
    // the pointer is of no use after the theme is gone.
    BOOL ChooseMenuBorder(CZUVIPopupMenu* pMenu, CZUVIControlRenderer*& pBorder);
    BOOL ChoosePlainMenuBorder(CZUVIPopupMenu* pMenu, CZUVIControlRenderer*& pBorder);
    CZUVIToolBarImages* ScaledPinImages();

    // --- pane captions, caption bar, tabs, Outlook bar and mini frames ---
public:
    // Shares FillCaptionGradient with OnFillMiniFrameCaption, so a docked pane keeps the same
    // caption when it is torn off into a floating frame. A change made in one of the two overrides
    // alone would make the caption change at that moment.
    COLORREF OnFillPaneCaption(CDC* pDC, CZUVIBaseControlBar* pBar, BOOL bActive, CRect captionRect) override;
    COLORREF GetCaptionBarTextColor(CZUVICaptionBar* pCaptionBar) override;
    void OnDrawCaptionBarInfoArea(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect) override;
    COLORREF OnFillCaptionBarButton(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect, BOOL bPressed,
                                    BOOL bHighlighted, BOOL bDisabled, BOOL bHasDropDown, BOOL bCloseButton) override;
    // Gives back two colours, one as the result and one through clrText. They are separate
    // answers, and a caller that uses just one of them would draw the other part in a stale
    // colour.
    COLORREF OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                     COLORREF& clrText) override;
    // The rectangle comes by reference, so a border drawn here can shrink it to what is left
    // inside. Code added behind the drawing must not assume that it still has the outer size.
    void OnDrawOutlookPageButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed) override;
    void OnDrawOutlookBarSplitter(CDC* pDC, CRect rect) override;
    void OnFillOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText) override;
    COLORREF OnDrawOutlookBarButton(CDC* pDC, CRect rect, CZUVIBaseControlBar* pBar, BOOL bHighlighted, BOOL bPressed,
                                    BOOL bExpanded) override;
    COLORREF OnFillMiniFrameCaption(CDC* pDC, CRect rect, CZUVIMiniFrameWnd* pMiniFrame, BOOL bActive) override;
    void OnDrawMiniFrameBorder(CDC* pDC, CZUVIMiniFrameWnd* pMiniFrame, CRect borderRect, CSize borderSizes) override;
    void OnDrawFloatingToolbarBorder(CDC* pDC, CZUVIBaseControlBar* pBar, CRect borderRect, CSize borderSizes) override;
    void OnEraseTabsArea(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd) override;
    // Draws the tab as a whole and OnFillTab its inside. The index has to be valid for pTabWnd,
    // because the tab's own colour and text are looked up by it.
    void OnDrawTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd) override;
    void OnFillTab(CDC* pDC, CRect fillRect, CBrush* pBrush, int nTabIndex, BOOL bActive,
                   CZUVIBaseTabWnd* pTabWnd) override;
    void OnFillTabButton(CDC* pDC, CRect rect, CZUVIButton* pButton) override;
    void OnDrawTabButtonGlyph(CDC* pDC, CRect rect, int nGlyph, BOOL bHot, BOOL bPressed) override;
    void OnDrawTabButtonBorder(CDC* pDC, CRect& rect, CZUVIButton* pButton, int nState) override;
    int OnDrawTabIndicator(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, int nShape, CRect rect, int nTabIndex, BOOL bActive,
                           BOOL bHighlighted) override;
    // The two brushes are passed out as pointers to objects owned elsewhere. The caller must
    // neither delete them nor keep them, since a rebuild of the theme's colours can replace the
    // handles behind them.
    void GetTabFrameColors(CZUVIBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack, COLORREF& clrHighlight,
                           COLORREF& clrFace, COLORREF& clrDarkShadow, COLORREF& clrLight, CBrush*& pFaceBrush,
                           CBrush*& pBlackBrush) override;
    BOOL OnFillTabStripWithTabColor(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd) override;
    COLORREF GetTabTextColor(CZUVIBaseTabWnd* pTabWnd, int nTabIndex, BOOL bActive) override;
    int GetTabExtraWidth(CZUVIBaseTabWnd* pTabWnd) override;
    COLORREF GetTabCtrlBackgroundColor(CZUVITabCtrl* pTabCtrl) override;
    void OnDrawTabCtrlTab(CDC* pDC, CZUVITabCtrl* pTabCtrl, CRect rect, int nTabIndex, BOOL bSelected, BOOL bHot,
                          BOOL bPressed, BOOL bSeparator) override;

private:
    // The caption gradient of docking panes and mini frames.
    void FillCaptionGradient(CDC* pDC, const CRect& rect, BOOL bActive);
    // Skinned and in a tab look the skins cover.
    BOOL TabsSkinned(CZUVIBaseTabWnd* pTabWnd) const;
    // Takes the tab window by reference, so the caller must have ruled out a null pointer;
    // TabsSkinned, which takes a pointer, is the place for that test. DrawFlatTab gets its
    // rectangle by value and can adjust it freely, while this one has to leave it as it is.
    void Draw3DTab(CDC* pDC, const CRect& rect, int nTab, BOOL bActive, CZUVIBaseTabWnd& tabs);
    void DrawFlatTab(CDC* pDC, CRect rect, int nTab, BOOL bActive, CZUVIBaseTabWnd& tabs);
    COLORREF TabButtonGlyphTextColor(CZUVIBaseTabWnd* pTabWnd);

    // --- check boxes, combo borders, headers, list items and selection colours ---
public:
    // nState is a number and not a flag because a check box may have a third, indeterminate state.
    // In the Windows convention that is 2, so a mere test for nonzero would draw it as checked.
    BOOL DrawCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted, int nState, BOOL bEnabled, BOOL bPressed) override;
    BOOL DrawRadioButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bChecked, BOOL bEnabled, BOOL bPressed) override;
    // Mind the argument order, which differs from DrawCheckBox although the types convert
    // silently. The values TRUE, 0, TRUE, FALSE mean hot, unchecked, enabled and not pressed
    // there; here they would mean state 1, not hot, pressed and disabled.
    void OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) override;
    // Has the same trap as the check box pair: DrawRadioButton puts the highlight first and the
    // enabled flag before the pressed one, while this method starts with the on flag and ends with
    // the enabled one.
    void OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled) override;
    CSize GetCheckRadioDefaultSize() override;
    void OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                           CZUVIToolbarButton* pButton) override;
    COLORREF GetDisabledTextColor() override;
    COLORREF GetHeaderCtrlTextColor(CZUVIHeaderCtrl* pHeader, BOOL bPressed, BOOL bHighlighted) override;
    // rect is a reference, so the space taken by the border can be deducted for the caller.
    // Drawing the header text has to use the rectangle as it is after this call.
    void OnDrawHeaderCtrlBorder(CZUVIHeaderCtrl* pHeader, CDC* pDC, CRect& rect, BOOL bPressed,
                                BOOL bHighlighted) override;
    // The extra height makes room for the skinned selection. An item that is too low cannot take
    // the button skin, and FillListItem then uses flat colours, so reducing this value changes the
    // look and not just the spacing.
    int GetListBoxItemExtraHeight(CZUVIListBox* pListBox) override;
    COLORREF OnFillListBoxItem(CDC* pDC, CZUVIListBox* pListBox, int nIndex, CRect rect, BOOL bHighlighted,
                               BOOL bSelected) override;
    COLORREF OnFillComboBoxItem(CDC* pDC, CZUVIComboBox* pComboBox, int nItem, CRect rect, BOOL bHighlighted,
                                BOOL bSelected) override;
    // Returns a bare handle and not an object. A caller that keeps it would hold an invalid handle
    // after the brush has been rebuilt for another scheme, so it should be asked for again
    // whenever it is needed.
    HBRUSH GetListControlBkBrush(CZUVIListCtrl* pListCtrl) override;
    COLORREF GetListControlTextColor(CZUVIListCtrl* pListCtrl) override;
    COLORREF GetSelectionBkColor(CWnd* pControl, BOOL bSelected) override;
    COLORREF GetSelectionTextColor(CWnd* pControl, BOOL bSelected) override;
    COLORREF GetSpinButtonBorderColor(CZUVISpinButtonCtrl* pSpin) override;
    void OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bGlass) override;
    COLORREF GetListControlItemBkColor(CZUVIListCtrl* pListCtrl, BOOL bSelected, BOOL bDisabled) override;
    COLORREF GetListControlItemTextColor(CZUVIListCtrl* pListCtrl, BOOL bSelected, BOOL bDisabled) override;
    COLORREF GetTreeControlBkColor(CZUVITreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused, BOOL bDisabled) override;
    COLORREF GetTreeControlTextColor(CZUVITreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused, BOOL bDisabled) override;

    // --- edit-like controls: drop, date-time, spin, browse and clear buttons, edit borders ---
    void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                               CZUVIToolbarButton* pButton) override;
    void OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bHighlighted,
                          CZUVIToolbarEditBoxButton* pEditBox) override;
    void OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed, BOOL bHighlighted,
                                  CWnd* pControl) override;
    BOOL OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorizontal, CZUVISpinButtonCtrl* pSpin) override;
    void OnFillSpinButton(CDC* pDC, CZUVISpinButtonCtrl* pSpin, CRect rect, BOOL bDisabled) override;
    BOOL OnDrawBrowseButton(CDC* pDC, CRect rect, CZUVIEdit* pEdit, int nState, COLORREF& clrText) override;
    void OnDrawEditClearButton(CDC* pDC, CZUVIEdit* pEdit, CRect rect) override;
    void GetEditPromptColors(COLORREF& clrPrompt, COLORREF& clrLink, CZUVIEdit* pEdit) override;

protected:
    // Button states in the order of the combo button image's rows.
    static constexpr int kButtonNormal = 0;
    // The constants double as row numbers in the button image, so their order follows the picture:
    // normal, hot, pressed, disabled. Renumbering them shifts the rows of the images as well as
    // the colours chosen for a state.
    static constexpr int kButtonHot = 1;
    // Not interchangeable with the state of OnDrawFrameCaptionButton, where 1 means pressed and 2
    // highlighted. Passing a value from one scheme to the other without translating it would swap
    // the hot and the pressed look.
    static constexpr int kButtonPressed = 2;
    static constexpr int kButtonDisabled = 3;
    // One state's gradient and border of a button drawn without an image.
    struct XButtonColors
    {
        // The members hold one such triple for every one of the four states, once for the plain
        // combo box and once for the ribbon. For the pressed ribbon button it is
        // m_clrRibbonComboBtnPressedStart, m_clrRibbonComboBtnPressedFinish and
        // m_clrRibbonComboBtnBorderPressed.
        COLORREF start;
        COLORREF finish;
        COLORREF border;
    };
    // Three flags allow eight combinations but there are four states, so some combinations share
    // one and an order of precedence is needed. Keeping that order in one function makes all drop
    // buttons that use it react alike when, say, a disabled control still reports the mouse over
    // it.
    static int ButtonState(BOOL bDisabled, BOOL bPressed, BOOL bHot);
    // bRibbon selects between the two parallel colour sets and nState one of the four constants
    // above. The result is a copy, so a caller may replace a colour for a special case without
    // altering the theme.
    XButtonColors ComboButtonColors(BOOL bRibbon, int nState) const;
    // The border (unless none) framing the rectangle, the gradient filling what it encloses.
    static void FillButtonFace(CDC* pDC, CRect rect, const XButtonColors& colors);

private:
    // A hot or selected list item: the small button skin, or flat colours where the skin would not fit.
    void FillListItem(CDC* pDC, const CRect& rect, BOOL bHighlighted, BOOL bSelected, BOOL bTallEnough);
    // Receives both the colours and the state: the state picks the row when there is an image, and
    // the colours serve the gradient when there is none. The colours must therefore belong to the
    // same state, or a missing image would change how the button reacts.
    void FillComboDropButton(CDC* pDC, CRect rect, XButtonColors colors, int nState, BOOL bRibbon);

    // --- tasks pane, property sheet and calculator ---
public:
    void OnDrawTask(CDC* pDC, CZUVITasksPaneTask* pTask, CImageList* pImageList, BOOL bHighlighted,
                    BOOL bSelected) override;
    void OnDrawTasksScrollButton(CDC* pDC, CRect rect, BOOL bUp, int nGlyph, BOOL bHighlighted) override;
    void OnDrawTasksSeparator(CDC* pDC, CZUVITasksPaneTask* pTask, CRect rect, BOOL bSpecial) override;
    // nSeparator is passed by reference and may be altered for the caller, so the base version has
    // to be given the same variable when the skin does not apply.
    void OnFillPropSheetHeaderArea(CDC* pDC, CZUVIPropertySheet* pSheet, CRect rect, int& nSeparator) override;
    BOOL OnDrawCalculatorButton(CDC* pDC, CRect rect, CZUVIToolbarButton* pButton, int nState, int nCommandId) override;
    BOOL OnDrawCalculatorDisplay(CDC* pDC, CRect rect) override;
    COLORREF GetCalculatorButtonTextColor(BOOL bUserCommand, int nCommandId) override;
    void OnDrawTasksGroupCaption(CDC* pDC, CZUVITasksPaneGroup* pGroup, BOOL bHighlighted, BOOL bSelected,
                                 BOOL bCollapsible) override;
    void OnDrawPropListComboButton(CDC* pDC, CRect rect, CZUVIPropList* pPropList, BOOL bBarLook, BOOL bEnabled,
                                   BOOL bPressed, BOOL bHighlighted) override;
    COLORREF OnDrawPropListBrowseButton(CDC* pDC, CRect rect, CZUVIPropList* pPropList, BOOL bBarLook, BOOL bEnabled,
                                        BOOL bPressed, BOOL bHighlighted) override;
    // The colours handed to calendars, charts, gauges, switches and tile views.
    void GetCalendarColors(CZUVICalendar* pCalendar, CZUVICalendarColors& colors) override;
    // The methods of this group fill a structure owned by the caller and do not draw. Calling the
    // base version first and then overwriting single fields keeps the remaining ones valid; a
    // field left alone would hold whatever the caller had in it.
    void GetChartColors(CZUVIChartColors& colors) override;
    void GetCircularGaugeColors(CZUVICircularGaugeColors& colors) override;
    void GetLinearGaugeColors(CZUVILinearGaugeColors& colors) override;
    void GetSwitchColors(CZUVISwitchColors& colors, BOOL bHorizontalGradient) override;
    void GetWinUITilesColors(CZUVIWinUITilesColors& colors) override;

private:
    // The group caption is drawn in steps: first the fill, then the text, then the collapse glyph.
    // The order cannot be changed, since the fill would cover what was drawn before it.
    int FillToolBoxCaption(CDC* pDC, const CZUVITasksPaneGroup& group, BOOL bFocusedSelected, BOOL bCollapsible);
    void FillTasksGroupCaption(CDC* pDC, const CZUVITasksPaneGroup& group, BOOL bHot);
    // nTextStart is the offset where the text begins, and the glyph routine gets it too, so both
    // must be given the same value. The group is not const here, unlike in the other steps, so the
    // call may change the group's own data.
    void DrawTasksGroupCaptionText(CDC* pDC, CZUVITasksPaneGroup& group, int nTextStart, BOOL bHot, BOOL bCollapsible);
    void DrawTasksGroupCollapseGlyph(CDC* pDC, const CZUVITasksPaneGroup& group, int nTextStart, BOOL bHot);
    // Serves the combo and the browse button of a property list, which differ in their glyph and
    // not in their face. It takes bEnabled, whereas ButtonState takes bDisabled, so the flag has
    // to be inverted in between.
    void DrawPropListButton(CDC* pDC, CRect rect, BOOL bEnabled, BOOL bPressed, BOOL bHot);

    // --- scroll bars ---
public:
    // Decides whether the scroll bar is painted by the three methods below. It has to agree with
    // them: if it answers yes while their renderers are empty, parts of the bar would stay
    // unpainted.
    BOOL IsOwnerDrawnScrollBar() override;
    void OnScrollBarDrawThumb(CDC* pDC, CZUVIScrollBar* pScrollBar, CRect rect, BOOL bHorizontal, BOOL bHot,
                              BOOL bPressed, BOOL bDisabled) override;
    // The BOOL arguments are not in the same order as in the background routine below, where
    // bFirstPart replaces bFirst but keeps its place before bDisabled. The thumb has no such flag
    // at all, so arguments must not be copied from one call to the other unread.
    void OnScrollBarDrawButton(CDC* pDC, CZUVIScrollBar* pScrollBar, CRect rect, BOOL bHorizontal, BOOL bHot,
                               BOOL bPressed, BOOL bFirst, BOOL bDisabled) override;
    void OnScrollBarFillBackground(CDC* pDC, CZUVIScrollBar* pScrollBar, CRect rect, BOOL bHorizontal, BOOL bHot,
                                   BOOL bPressed, BOOL bFirstPart, BOOL bDisabled) override;

private:
    // The skin of a scroll bar part: by direction, then the alternate style's images or the usual ones.
    static CZUVIControlRenderer& ScrollBarSkin(CZUVIControlRenderer (&skins)[2][2], const CZUVIScrollBar* pScrollBar,
                                               BOOL bHorizontal);

    // --- push buttons, group boxes, separators, sliders and single answers of other controls ---
public:
    // Returns whether the theme drew the button, and gives the text colour through clrText. The
    // colour matters only for a drawn button; on FALSE the caller is left to its own drawing and
    // its own colour.
    BOOL OnDrawPushButton(CDC* pDC, CRect rect, CZUVIButton* pButton, COLORREF& clrText) override;
    int OnDrawGroup(CDC* pDC, CZUVIGroup* pGroup, CRect rect, const CString& text) override;
    BOOL IsControlSeparatorDrawnByTheme() override;
    void OnDrawControlSeparator(CDC* pDC, CWnd* pControl, CRect rect, BOOL bHorizontal) override;
    void OnDrawSliderTrack(CDC* pDC, CZUVISliderCtrl* pSlider, BOOL bVertical, CRect rect, BOOL bGlass) override;
    // Takes the tick side as well as the direction because a thumb can point to one side. The six
    // thumb renderers reflect that: three for a horizontal slider and three for a vertical one.
    void OnDrawSliderThumb(CDC* pDC, CZUVISliderCtrl* pSlider, CRect rect, BOOL bHighlighted, BOOL bPressed,
                           BOOL bDisabled, BOOL bVertical, UINT nFirstSecondTickSide, BOOL bGlass) override;
    COLORREF GetSliderCtrlSelectionColor(CZUVISliderCtrl* pSlider, BOOL bDisabled) override;
    // The fill and the border are asked for separately with the same flags. Both answers have to
    // treat the flags in the same order of precedence, or a thumb could get the fill of one state
    // with the border of another.
    COLORREF GetSliderCtrlThumbFillColor(CZUVISliderCtrl* pSlider, BOOL bHighlighted, BOOL bPressed,
                                         BOOL bDisabled) override;
    COLORREF GetSliderCtrlBorderColor(CZUVISliderCtrl* pSlider, BOOL bHighlighted, BOOL bPressed,
                                      BOOL bDisabled) override;
    // When the client area is painted from m_brMainClientArea, GetMDIClientBackgroundColor should
    // stay in line with it, because controls that blend in with the background ask for the colour
    // and do not see the brush.
    BOOL OnEraseMDIClientArea(CDC* pDC, CRect rect) override;
    COLORREF GetMDIClientBackgroundColor(CWnd* pMDIClient) override;
    // Fills the caller's parameters and answers whether they apply. A copy of the style's tooltip
    // data should go out here, so that a tooltip which adjusts its parameters does not alter the
    // theme.
    BOOL GetToolTipParams(CZUVIToolTipParams& params, CZUVIToolTipCtrl* pToolTip) override;
    void OnDrawDefaultImage(CDC* pDC, CRect rect, BOOL bDisabled) override;
    void OnDrawFramedBox(CWnd* pWnd, CDC* pDC, CRect rect) override;
    int GetNavigationButtonImageIndex(BOOL bHot, BOOL bDisabled) override;
    COLORREF GetItemTextColorByState(BOOL bState) override;
    void OnDrawBreadcrumbProgress(CDC* pDC, CZUVIBreadcrumb* pBreadcrumb, CRect rect, CRect progressRect,
                                  int nPercentage) override;

    // --- frame caption and non-client area ---
public:
    using CaptionButtonList = std::vector<std::unique_ptr<CZUVIFrameCaptionButton>>;

    BOOL IsFrameSkinned() override;
    // Once Windows has accepted a region through SetWindowRgn, the system owns it and the region
    // must not be deleted or used again. That is why the result matters: a region that was not
    // accepted still has to be released by the code that made it.
    BOOL OnSetWindowRegion(CWnd* pWnd, int nWidth, int nHeight) override;
    // Paints outside the client area, so coordinates are relative to the window and not to its
    // client area. The caption, the borders and the status bar part are drawn by the three DrawNc
    // and DrawAppCaption helpers, which share one border size so that their edges meet.
    BOOL OnNcPaint(CWnd* pWnd, CZUVICaptionButton* pCaptionButton, CRect redrawRect) override;
    // Uses the parameter and the result for the same size. An override or a fallback has to set
    // both, because a caller may read either of them.
    CSize GetNcSysButtonSize(CSize& size) override;
    BOOL OnFillDialog(CDC* pDC, CDialog* pDialog, CRect rect) override;
    HBRUSH GetDialogBackgroundBrush(CDialog* pDialog) override;
    void OnDrawDialogSizeGrip(CDC* pDC, CDialog* pDialog, CRect rect) override;
    HBRUSH GetDialogHeaderBrush(CDialog* pDialog, COLORREF* pclrLine) override;
    COLORREF GetDialogHighlightColor(CWnd* pWnd) override;
    // The font is lent and not given away. A caller selects it for drawing and selects the old
    // font back, but must not delete it or keep the pointer across a change of theme.
    CFont* GetCaptionFont() override;
    COLORREF GetCaptionTextColor(CWnd* pWnd, BOOL bActive) override;
    BOOL IsRibbonInFrameCaption(CWnd* pWnd) override;
    // The title (bTitle) or the document part of a caption text.
    virtual COLORREF GetFrameCaptionTextColor(BOOL bActive, BOOL bTitle);
    // A caption button: nState 0 normal, 1 pressed, 2 highlighted.
    virtual void OnDrawFrameCaptionButton(CDC* pDC, CRect rect, UINT nCommand, int nState, BOOL bSmall, BOOL bActive,
                                          BOOL bRibbonStyle, BOOL bEnabled);
    // The title and the document name of a caption, each in its own colour.
    virtual void OnDrawFrameCaptionText(CDC* pDC, CRect rect, const CString& strTitle, const CString& strDocument,
                                        BOOL bPrefix, BOOL bActive, BOOL bRTL, BOOL bCenter, BOOL bOnGlass,
                                        int nGlowSize, COLORREF clrGlow);
    virtual void OnDrawFrameCaption(CDC* pDC, CRect captionRect, DWORD dwStyle, DWORD dwExStyle,
                                    const CString& strTitle, const CString& strDocument, HICON hIcon, BOOL bPrefix,
                                    BOOL bActive, BOOL bCenter, const CaptionButtonList& captionButtons);
    // A frame's window text split at its frame title; answers the prefix flag.
    static BOOL SplitFrameCaptionText(CWnd* pWnd, CString& strTitle, CString& strDocument);

protected:
    // Saturation and value scaled in HSV, both capped at 1.
    static COLORREF ScaleHsv(COLORREF color, double saturationFactor, double valueFactor);
    // The caption's symmetric gradient of the gradient-caption scheme inside the renderer's sides.
    void FillGradientCaption(CDC* pDC, CRect rect, BOOL bActive);
    // A live dialog or property sheet of the library.
    static BOOL IsLibraryDialog(const CWnd* pWnd);
    // The system command a frame caption button stands for, given the frame's state.
    static UINT CaptionButtonCommand(const CZUVIFrameCaptionButton& button, BOOL bMaximized, DWORD dwStyle);
    // The glyph's size scaled for the DPI and shrunk to fit the rectangle, centred in it.
    static CRect ScaledGlyphRect(const CRect& rect, CSize glyph, double scale);
    // The skinned window's region with corners of the given size; FALSE when none was set.
    BOOL SetSkinnedWindowRegion(CWnd* pWnd, int nWidth, int nHeight, int nCorner);

private:
    // The rectangle comes by value and can be reduced step by step. A maximised frame hides part
    // of its border beyond the screen edge, so bMaximized and border have to be considered
    // together when placing the caption's contents.
    void DrawAppCaption(CDC& dc, CRect rect, BOOL bActive, BOOL bNoCaptionBar, BOOL bMaximized, CSize border);
    void DrawNcBorders(CDC& dc, CWnd* pWnd, CRect windowRect, BOOL bActive, BOOL bDialog, CSize border);
    // Continues the status bar's look into the frame's border. It has to be drawn after the
    // borders, which would otherwise cover it, and needs the same border size that they used.
    void DrawNcStatusBar(CDC& dc, CWnd* pWnd, const CRect& windowRect, BOOL bActive, CSize border);
    // Keeps the maximised state between calls, so a change can be noticed by comparing it with the
    // window's current state. It belongs to the theme and not to a frame, and with several skinned
    // frames it holds the value of the last one that set it.
    BOOL m_bNcMaximized = FALSE;
    // --- planner and grid ---
public:
    COLORREF GetPlannerViewBaseColor(CZUVIPlannerView* pView) override;
    // The working and the non-working colour should both come from the same base colour, so that
    // the two stay distinguishable whatever colour a planner view has been given.
    COLORREF GetPlannerWorkingColor(CZUVIPlannerView* pView) override;
    COLORREF GetPlannerNonWorkingColor(CZUVIPlannerView* pView) override;
    COLORREF OnFillPlannerCaption(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bToday, BOOL bSelected,
                                  BOOL bNoBorder, BOOL bHorizontal) override;
    int OnDrawPlannerCaptionText(CDC* pDC, CZUVIPlannerView* pView, CRect rect, const CString& text, COLORREF clrText,
                                 UINT nAlignment, BOOL bHighlight) override;
    void OnFillPlannerBackground(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bWorkingTime) override;
    COLORREF GetPlannerAppointmentDurationColor(CZUVIPlannerView* pView, CZUVIAppointment* pAppointment) override;
    // bWorkingTime corresponds to the bWorking argument of CalcPlannerCellColor, while bDarker has
    // no counterpart there and must be applied in a step of its own.
    COLORREF GetPlannerCellColor(CZUVIPlannerView* pView, BOOL bWorkingTime, BOOL bDarker) override;
    COLORREF OnFillPlannerTimeBar(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bCurrentTime,
                                  COLORREF& clrLine) override;
    void OnDrawPlannerTimeLine(CDC* pDC, CZUVIPlannerView* pView, CRect rect) override;
    void OnFillPlannerNcArea(CDC* pDC, CZUVIPlannerView* pView, CRect rect) override;
    COLORREF GetPlannerControlColor() override;
    int GetPlannerCaptionExtraHeight() override;
    void OnDrawPlannerHeader(CDC* pDC, CZUVIPlannerView* pView, CRect rect) override;
    void OnDrawPlannerHeaderPane(CDC* pDC, CZUVIPlannerView* pView, CRect rect) override;
    void OnFillPlannerHeaderAllDay(CDC* pDC, CZUVIPlannerView* pView, CRect rect) override;
    void OnDrawPlannerHeaderAllDayItem(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bToday,
                                       BOOL bSelected) override;
    // The selection colour is computed from a view's base colour and not stored, so it follows the
    // view when its colour changes. The hour line below works in the same way through
    // CalcPlannerLineColor.
    COLORREF GetPlannerSelectionColor(CZUVIPlannerView* pView) override;
    COLORREF GetPlannerHourLineColor(CZUVIPlannerView* pView) override;
    // Takes numbers, while the drawing methods take bToday and bSelected as flags. The values have
    // to be set again before another view is drawn, or the drawing would go by the previous view's
    // days.
    void SetPlannerViewDrawContext(int nToday, int nSelected) override;

    BOOL OnFillGridHeaderItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    // The border is separate from the fill, and its method takes the pressed flag, which
    // OnFillGridHeaderItem does not. Whatever the fill needs to know about a pressed header must
    // therefore come from the grid.
    BOOL OnDrawGridHeaderItemBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    BOOL OnFillGridRowHeaderBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    BOOL OnDrawGridRowHeaderItemBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    BOOL OnFillGridSelectAllAreaBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    void OnDrawGridSelectAllMarkerEx(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, int nMargin, BOOL bPressed) override;
    // Together with the fill and the marker above it this makes up the corner of the grid. All
    // three take bPressed and must interpret it alike, since the normal and the pressed look have
    // separate background, border and sign colours.
    BOOL OnDrawGridSelectAllAreaBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    COLORREF OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect) override;
    COLORREF OnFillGridGroupByBoxTitleBackground(CDC* pDC, CRect rect) override;
    void OnDrawGridColumnHeaderItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    COLORREF GetGridHeaderBackgroundColor(CZUVIGridCtrl* pGrid) override;
    COLORREF OnFillGridGroupRowBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected) override;
    HBRUSH GetGridCaptionBrush(CZUVIGridCtrl* pGrid) override;
    void OnDrawGridDataBar(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    COLORREF GetGridHorzLineColor(CZUVIGridCtrl* pGrid) override;
    // Copies colours into the caller's set, so the grid works with its own copy from then on.
    // After a change of scheme the grid has to ask again; changing m_gridColors alone does not
    // reach a grid that has been set up already.
    BOOL OnSetGridColorTheme(CZUVIGridCtrl* pGrid, CZUVIGridColors& colors) override;
    void OnFillGridColorSet(CZUVIGridCtrl* pGrid, CZUVIGridColorSet& colors, COLORREF clrBase) override;
    // --- ribbon drawing ---
public:
    COLORREF OnDrawRibbonTabsArea(CDC* pDC, CZUVIRibbonBar* pRibbonBar, CRect rect) override;
    void OnDrawRibbonMainButtonOnPanel(CDC* pDC, CZUVIRibbonMainButton* pAppButton) override;
    void OnDrawRibbonApplicationButton(CDC* pDC, CZUVIRibbonMainButton* pAppButton, CRect rect,
                                       CZUVIRibbonLabel* pLabel) override;
    void OnDrawRibbonCategory(CDC* pDC, CZUVIRibbonCategory* pCategory, CRect rect) override;
    void OnDrawRibbonPanelMenuCategory(CDC* pDC, CZUVIRibbonPanelMenuBar* pMenuBar, CRect rect) override;
    void OnDrawRibbonCategoryScroll(CDC* pDC, CZUVIRibbonCategoryScroll* pScrollButton) override;
    // bActive chooses the active tab look, and the result has to suit it, because the active tab's
    // text colour has an unset marker of its own and may need a replacement.
    COLORREF OnDrawRibbonCategoryTab(CDC* pDC, CZUVIRibbonTab* pTab, BOOL bActive) override;
    COLORREF OnFillRibbonArea(CDC* pDC, CRect rect) override;
    COLORREF GetRibbonAreaTextColor() override;
    // The panel and its caption are given as two rectangles because the panel is built from an
    // upper and a lower image, the _T and _B renderers. Both must use the same highlight state, or
    // a seam would show between them.
    COLORREF OnDrawRibbonPanel(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect rect, CRect captionRect) override;
    void OnDrawRibbonPanelCaption(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect captionRect) override;
    void OnDrawRibbonLaunchButton(CDC* pDC, CZUVIRibbonLaunchButton* pLaunchButton, CZUVIRibbonPanel* pPanel) override;
    void OnDrawRibbonDefaultPaneButton(CDC* pDC, CZUVIRibbonButton* pPanelButton) override;
    void OnDrawRibbonDefaultPaneButtonIndicator(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect) override;
    // pDarkText is a pointer, so a caller with no interest in it can pass null; test it before
    // writing. The method thus has two results, the colour and the hint about dark text.
    COLORREF OnFillRibbonRecentFileButton(CDC* pDC, CZUVIRecentFileButton* pRecentItem, BOOL* pDarkText) override;
    void OnDrawRibbonRecentFileButtonBorder(CDC* pDC, CZUVIRecentFileButton* pRecentItem) override;
    COLORREF OnFillRibbonMainPanelButton(CDC* pDC, CZUVIRibbonButton* pButton) override;
    void OnDrawRibbonMainPanelButtonBorder(CDC* pDC, CZUVIRibbonButton* pButton) override;
    // Like GetNcSysButtonSize it returns a size and also takes one by reference. Both have to be
    // kept equal, and the offset has to match what OnDrawRibbonCaption leaves free, or the toolbar
    // would overlap the caption.
    CSize GetRibbonCaptionQuickAccessOffset(CSize& size, CZUVIRibbonBar* pRibbonBar) override;
    void OnDrawRibbonCaption(CDC* pDC, CZUVIRibbonBar* pRibbonBar, CRect captionRect, CRect textRect) override;
    BOOL IsRibbonCaptionPlain(CZUVIRibbonBar* pRibbonBar) override;
    int GetRibbonQuickAccessToolBarOffset() override;
    int GetRibbonQuickAccessToolBarRightMargin() override;
    void OnDrawRibbonCaptionButton(CDC* pDC, CZUVIRibbonCaptionButton* pCaptionButton) override;
    // A group's parts have renderers for a single, a first, a middle and a last position. The
    // frame drawn here and the button fills inside must agree on the position, so that the rounded
    // ends fall on the outer edges.
    COLORREF OnDrawRibbonButtonsGroup(CDC* pDC, CZUVIRibbonButtonsGroup* pGroup, CRect rect) override;
    void OnDrawRibbonMainPanelBorder(CDC* pDC, CZUVIRibbonMainPanel* pMainPanel, CRect rect) override;
    void OnFillRibbonMainPanelCommands(CDC* pDC, CZUVIRibbonMainPanel* pMainPanel, CRect rect) override;
    void OnFillRibbonMainPanelBottom(CDC* pDC, CZUVIRibbonMainPanel* pMainPanel, CRect rect) override;
    COLORREF OnDrawRibbonContextCaption(CDC* pDC, CZUVIRibbonContextCaption* pContextCaption) override;
    void OnFillRibbonPanelMenuBar(CDC* pDC, CZUVIPopupMenuBar* pMenuBar, CRect rect) override;
    // The size is needed for the layout before anything is drawn, so it has to match the border
    // image that will be used. A larger image in the style would otherwise run into the panel's
    // contents.
    int GetRibbonPanelMenuBorderSize(CZUVIPopupMenuBar* pMenuBar) override;
    BOOL IsRibbonKeyTipLayered() override;
    void OnDrawRibbonKeyTip(CDC* pDC, CZUVIBaseRibbonElement* pElement, CRect rect, const CString& text) override;

    // --- ribbon buttons and small elements ---
    COLORREF OnFillRibbonButton(CDC* pDC, CZUVIBaseRibbonElement* pElement) override;
    // The flags arrive as highlighted, disabled, and focused or read-only. The third combines two
    // conditions, so this method cannot tell a focused field from a read-only one.
    COLORREF GetRibbonEditBackgroundColor(CZUVIRibbonEditCtrl* pEdit, BOOL bHighlighted, BOOL bDisabled,
                                          BOOL bFocusedOrReadOnly) override;
    void OnDrawRibbonButtonBorder(CDC* pDC, CZUVIBaseRibbonElement* pElement) override;
    void OnDrawRibbonCheckedImageFrame(CDC* pDC, CZUVIBaseRibbonElement* pElement, CRect rect) override;
    // Answers for a disabled or an enabled button without knowing the element.
    // RibbonButtonTextColor below takes the element and whether it was filled, so it can be more
    // exact; use it wherever the element is known.
    COLORREF GetRibbonButtonTextColor(BOOL bDisabled) override;
    BOOL IsRibbonBackstageOnDark(CZUVIBaseRibbonElement* pElement) override;
    COLORREF GetRibbonGalleryTextColor(BOOL bDisabled) override;
    void OnDrawRibbonPaletteIconButton(CDC* pDC, CZUVIRibbonButton* pButton) override;
    void OnDrawRibbonPaletteBorder(CDC* pDC, CZUVIRibbonPaletteButton* pPalette, CRect rect) override;
    COLORREF OnDrawRibbonStatusBarPane(CDC* pDC, CZUVIStatusBar* pStatusBar, CZUVIStatusBarPaneInfo* pPane) override;
    // bMinus selects between the minus and the plus renderer. The remaining flags pick the image
    // row, so both images must have their rows in the same order.
    void OnDrawSliderZoomButton(CDC* pDC, CZUVISliderCtrl* pSlider, CRect rect, BOOL bMinus, BOOL bHighlighted,
                                BOOL bPressed, BOOL bDisabled) override;
    void OnDrawRibbonSliderTrack(CDC* pDC, CZUVIRibbonSlider* pSlider, CRect rect) override;
    void OnDrawRibbonSliderThumb(CDC* pDC, CZUVIRibbonSlider* pSlider, CRect thumbRect, BOOL bHighlighted,
                                 BOOL bPressed, BOOL bDisabled) override;
    // The filled part is already worked out by the caller, which lets the ribbon's bar use
    // DrawStyledProgress like the plain control. With bInfinite set, the filled rectangle has no
    // meaning.
    void OnDrawRibbonProgressBar(CDC* pDC, CZUVIRibbonProgressBar* pProgress, CRect rect, CRect filledRect,
                                 BOOL bInfinite) override;
    void OnDrawRibbonCheckBoxOnList(CDC* pDC, CZUVIButton* pCheckBox, CRect rect) override;
    void OnDrawRibbonRadioButtonOnList(CDC* pDC, CZUVIButton* pRadio, CRect rect) override;
    COLORREF GetRibbonHyperlinkTextColor(CZUVIRibbonHyperlink* pLink) override;
    COLORREF GetRibbonEditLabelColor(CZUVIBaseRibbonElement* pElement) override;
    BOOL IsDarkColorScheme() override;

protected:
    // A renderer holds a bitmap.
    static BOOL IsRendererLoaded(CZUVIControlRenderer& renderer);

private:
    // The element's state as the button fill reads it.
    struct XRibbonButtonState
    {
        // A snapshot of the flags, taken once and passed down, so that the fill and the text
        // colour cannot see different states while one button is being drawn.
        BOOL bDisabled;
        // Kept apart from bDisabled because the element's own flag and the effective state can
        // differ. It is not passed on by Skin(), so the skin rows go by bDisabled alone, while
        // RibbonButtonTextColor is given this one.
        BOOL bOwnDisabled;
        BOOL bFocused;
        BOOL bPressed;
        BOOL bChecked;
        BOOL bHot;
        BOOL bOpen;
        // The shared skin rows read the state in their own terms.
        CZUVIRibbonButtonSkin::State Skin() const { return {bDisabled, bPressed, bChecked, bHot, bFocused, bOpen}; }
    };
    // The element comes by reference, so a null pointer has to be dealt with before. Skin() lists
    // its values in another order than the fields stand here: a hot and pressed button gives
    // FALSE, TRUE, FALSE, TRUE, FALSE, FALSE. Adding a field to the shared state therefore means
    // changing that list as well.
    static XRibbonButtonState RibbonButtonState(CZUVIBaseRibbonElement& element);
    // bFilled is needed because the text lies on the button's skin when it was filled and on the
    // panel behind it when not. The right colour can differ between the two even if the flags are
    // the same.
    COLORREF RibbonButtonTextColor(CZUVIBaseRibbonElement& element, BOOL bOwnDisabled, BOOL bFilled);
    // A split button in a group is divided twice: by its place in the group and into a main part
    // and a menu part. The _F, _M and _L menu renderers with two images each cover those parts, so
    // both halves must be drawn from the same position's set.
    COLORREF FillGroupedSplitButton(CDC* pDC, CZUVIRibbonButton& button, const XRibbonButtonState& state);
    COLORREF FillGroupedButton(CDC* pDC, CZUVIBaseRibbonElement& element, const XRibbonButtonState& state);
    // The fill routines return the text colour to go with what they painted, so OnFillRibbonButton
    // can hand the result straight on. A new variant has to do the same, or the label would be
    // drawn in a colour meant for another background.
    COLORREF FillDefaultPanelButton(CDC* pDC, CZUVIBaseRibbonElement& element, const XRibbonButtonState& state);
    COLORREF FillSplitButton(CDC* pDC, CZUVIRibbonButton& button, const XRibbonButtonState& state);
    // The case that remains when the button is neither in a group, split nor a default panel
    // button. The special cases must be tested before it, since a split button drawn here would
    // lose the division between its two parts.
    COLORREF FillPlainButton(CDC* pDC, CZUVIBaseRibbonElement& element, const XRibbonButtonState& state);
    // Shared by the check box and the radio button on a list, which differ in the image list
    // passed in. The rectangle is a copy, so centring the mark in it does not move anything for
    // the caller.
    void DrawListMark(CDC* pDC, CZUVIToolBarImages& marks, CRect rect);
};
