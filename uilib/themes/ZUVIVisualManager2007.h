/*
 * Holds what a style document says in colours, pens, brushes, images and renderers, and paints
 * bars, buttons, progress bars, menus and popup windows from them. ParseStyleXml deals the section
 * texts out to the virtual ParseStyle readers, and the Derive methods fill gaps between sections.
 * The drawing overrides depend on IsStyleInForce to choose between the skin and the base theme.
 * Scheme, module and image prefix are static and shared by all instances, while the values read
 * belong to one object. Toolbar, menu bar, edit and combo colours must be read before RIBBON,
 * whose defaults come from them.
 */
#pragma once
// The skinned "Office 2007" look: the Office 2003 palette overlaid by a style, a tag-text document
// (resource type "STYLE_XML") read section by section into colours, pens, brushes, image stores and
// nine-part skin renderers, plus PNG images named by the style's ID prefix. Four colour schemes,
// chosen process-wide. Below 9 bits per pixel, in a high-contrast scheme or when the style did not
// load, every operation falls back to the Office 2003 look.

#include "uilib/core/ZUVIToolTipParams.h"
#include "uilib/drawing/ZUVIBitmapCache.h"
#include "uilib/drawing/ZUVIControlRenderer.h"
#include "uilib/drawing/ZUVIToolBarImages.h"
#include "uilib/grid/ZUVIGridColors.h"
#include "uilib/themes/ZUVIStyleValues.h"
#include "uilib/themes/ZUVIVisualManager2003.h"

#include <vector>

class CZUVIPopupMenuBar;
class CZUVITagManager;
class CZUVIToolBar;
class CZUVIToolbarMenuButton;

class CZUVIVisualManager2007 : public CZUVIVisualManager2003
{
    // Run-time creation through CRuntimeClass needs a constructor callable without arguments. The
    // default value of bTemporary provides it, so an object made that way is not temporary;
    // dropping the default would break the macro's CreateObject.
    DECLARE_DYNCREATE(CZUVIVisualManager2007)

public:
    // The colour schemes; the value is the scheme number the statics keep.
    enum Style
    {
        // The numbers are written out because SetStyle, GetStyle and GetStyleResourceName pass the
        // scheme as a plain int. Reordering the names with their values kept changes nothing, but
        // renumbering them changes what a stored scheme number means.
        VS2007_LunaBlue = 0,
        VS2007_ObsidianBlack = 1,
        VS2007_Aqua = 2,
        VS2007_Silver = 3
    };

    // A temporary theme draws for its owner without becoming the current one.
    explicit CZUVIVisualManager2007(BOOL bTemporary = FALSE);
    ~CZUVIVisualManager2007() override;

    void OnUpdateSystemColors() override;

    // --- scheme and style module (process-wide) ---
    static BOOL SetStyle(int nScheme);
    // Reports the process-wide number, which is not necessarily the scheme this or another theme
    // object was filled from: the colours and renderers are per object and keep what they last
    // read until they are loaded again.
    static int GetStyle() { return m_nStyleScheme; }
    // A HINSTANCE carries no sign of who has to free it, so the handle and m_bStyleModuleOwned
    // belong together and must change in the same step.
    static void SetStyleModule(HINSTANCE hinst);
    static void ReleaseStyleModule();
    static CString GetStyleResourceName(int nScheme);
    static CString GetImageResourceName(LPCTSTR lpszName);

    // --- planner colours, in HSV with the value never above 1 ---
    static COLORREF CalcPlannerTint(COLORREF color, BOOL bStrong, BOOL bSoft);
    static COLORREF CalcPlannerCellColor(COLORREF color, BOOL bWorking);
    static COLORREF CalcPlannerSelectionColor(COLORREF color);
    static COLORREF CalcPlannerLineColor(COLORREF color);
    // The one planner colour that is a constant; it takes no input colour and does not depend on
    // the scheme.
    static COLORREF GetPlannerBaseWhite() { return RGB(255, 255, 255); }

    // --- operations this theme adds ---
    virtual void ResetStyleResources();
    virtual BOOL IsNewLook();

    // --- the style document's core readers ---
    // The content of STYLE; FALSE only when a VERSION section is present and rejected.
    virtual BOOL ParseStyleXml(CZUVITagManager& tags);
    // Its refusal is the one result that makes ParseStyleXml answer FALSE. A document with no
    // VERSION section is still accepted, and a FALSE from another section reader does not turn the
    // whole load into a failure.
    virtual BOOL ParseStyleVersion(const CString& strItem);
    virtual BOOL ParseStyleGlobals(const CString& strItem);
    virtual BOOL ParseStyleMainWnd(const CString& strItem);
    virtual BOOL ParseStyleMenu(const CString& strItem);
    virtual BOOL ParseStyleBars(const CString& strItem);

    // --- statics (shared with the themes built on this one) ---
    static int m_nStyleScheme;
    // Shared by every theme object, temporary ones included, so replacing the module affects where
    // the next load of any of them looks. Members already filled are not touched by the change.
    static HINSTANCE m_hStyleModule;
    static BOOL m_bStyleModuleOwned;
    static CString m_strImagePrefix;
    // Being static, the two tint colours are not covered by the member initialisers below; a value
    // left by one load is still there for the next object until something assigns them again.
    static COLORREF m_clrTintFrom;
    static COLORREF m_clrTintTo;

    // --- style members, in the order the drawing code knows them ---
    BOOL m_bStyleLoaded = FALSE;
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
    // The initialisers on these members run once, when the object is constructed. Loading a second
    // scheme into the same object therefore needs ResetCoreStyleMembers first, or a colour that
    // the new document omits would keep the value of the old scheme.
    COLORREF m_clrCaptionActiveStart = kNoColor;
    COLORREF m_clrCaptionActiveFinish = kNoColor;
    COLORREF m_clrCaptionInactiveStart = kNoColor;
    COLORREF m_clrCaptionInactiveFinish = kNoColor;
    COLORREF m_clrCaptionActiveText = kNoColor;
    COLORREF m_clrCaptionInactiveText = kNoColor;
    COLORREF m_clrCaptionActiveTitleText = kNoColor;
    COLORREF m_clrCaptionInactiveTitleText = kNoColor;
    COLORREF m_clrMainClientArea = kNoColor;
    // The brush does not follow m_clrMainClientArea by itself. Whoever changes the colour has to
    // rebuild the brush as well, otherwise fills done with the brush and fills done with the
    // colour disagree.
    CBrush m_brMainClientArea;
    COLORREF m_clrMenuBarGradientLight = kNoColor;
    COLORREF m_clrMenuBarGradientDark = kNoColor;
    COLORREF m_clrMenuBarGradientVertLight = kNoColor;
    COLORREF m_clrMenuBarGradientVertDark = kNoColor;
    COLORREF m_clrMenuBarBtnText = kNoColor;
    COLORREF m_clrMenuBarBtnTextHighlighted = kNoColor;
    COLORREF m_clrMenuBarBtnTextDisabled = kNoColor;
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
    // The twelve button colours from here to m_clrComboBtnBorderHighlighted, with
    // m_rndComboBoxBtn, are the plain combo box's counterpart of the m_clrRibbonComboBtn group.
    // Both groups have the shape XComboButtonStyle describes, so one reader can fill either; a
    // state added to one needs its partner in the other and in the struct.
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
    // Pen for m_clrMenuSeparator2, to be rebuilt whenever that colour changes. The first separator
    // colour has no pen declared in this class.
    CPen m_penMenuSeparator2;
    CPen m_penBottomLineLight;
    COLORREF m_clrMenuGroupText = kNoColor;
    // No colour member is kept beside this brush, so the brush itself is the only record of the
    // menu group background in this class.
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
    // XTabStyle binds to this array as a reference to exactly two renderers. Changing the extent
    // here, or in m_rndTabFlat, without changing the struct stops the code from compiling.
    CZUVIControlRenderer m_rndTab3D[2];
    // The six shades start as kColorNotSet while the text colours after them start as kNoColor, so
    // a test for a missing value must use the sentinel of the right group. The constant is
    // declared further down; that works because member initialisers are looked up in the complete
    // class.
    COLORREF m_clrTab3DFace = kColorNotSet;
    COLORREF m_clrTab3DBlack = kColorNotSet;
    COLORREF m_clrTab3DDark = kColorNotSet;
    COLORREF m_clrTab3DDarkShadow = kColorNotSet;
    COLORREF m_clrTab3DLight = kColorNotSet;
    COLORREF m_clrTab3DHighlight = kColorNotSet;
    COLORREF m_clrTab3DTextActive = kNoColor;
    COLORREF m_clrTab3DTextInactive = kNoColor;
    COLORREF m_clrTab3DTextHighlighted = kNoColor;
    CZUVIControlRenderer m_rndTabFlat[2];
    COLORREF m_clrTabFlatFace = kColorNotSet;
    COLORREF m_clrTabFlatBlack = kColorNotSet;
    COLORREF m_clrTabFlatDark = kColorNotSet;
    COLORREF m_clrTabFlatDarkShadow = kColorNotSet;
    COLORREF m_clrTabFlatLight = kColorNotSet;
    COLORREF m_clrTabFlatHighlight = kColorNotSet;
    // These pens have no colour members of their own and no place in XTabStyle, so the flat tab
    // windows need them read separately from the look they share with the 3-D ones.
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
    // Indexed like m_rndScrollBarBack: direction first, image second. Element [1][0] is thus the
    // vertical bar's "_1" image and [0][1] the horizontal bar's "_2" image; swapping the indices
    // still compiles and shows the wrong skin.
    CZUVIControlRenderer m_rndScrollBarItem[2][2];
    CZUVIControlRenderer m_rndScrollBarThumbBack[2][2];
    CZUVIControlRenderer m_rndScrollBarThumbIcon[2][2];
    // bottom, horizontal, top, right, vertical, left
    CZUVIControlRenderer m_rndSliderThumb[6];

    // --- ribbon style members ---
    // One context-category colour: the same geometry for all seven, only the images differ.
    struct ContextCategoryStyle
    {
        // Each category owns its renderers although the geometry is the same, because a renderer
        // is tied to its image. With seven categories, the four renderers here make 28 objects to
        // load and to empty.
        CZUVIControlRenderer rndCaption;
        CZUVIControlRenderer rndBack;
        CZUVIControlRenderer rndTab;
        CZUVIControlRenderer rndBtnDefault;
        // Zero is black, a real colour and not a sentinel. A text colour that nobody assigns is
        // therefore drawn as black instead of being recognised as missing.
        COLORREF clrCaptionText = 0;
        COLORREF clrText = 0;
        COLORREF clrTextHighlighted = 0;
        COLORREF clrTextActive = 0;
        // The caches sit beside the renderers because they go stale together: a bitmap kept after
        // the renderer has taken another scheme's image would still show the old scheme.
        CZUVIBitmapCache cacheBack;
        CZUVIBitmapCache cacheBtnDefault;
    };
    // Sizes m_ctxCategory, so the valid indices are 0 to 6. It is a compile-time constant because
    // an array member needs its extent fixed.
    static constexpr int kContextCategoryColors = 7;

    // Most ribbon colours start at 0, which is black, unlike the core colours that start at a
    // sentinel. They become meaningful only after ResetRibbonStyle and SetRibbonStyleDefaults have
    // given them values, so code must not test them against kNoColor to learn whether the style
    // has set them.
    COLORREF m_clrRibbonPanelBtnText = 0;
    COLORREF m_clrRibbonPanelBtnTextHighlighted = 0;
    COLORREF m_clrRibbonPanelBtnTextDisabled = 0;
    CZUVIControlRenderer m_rndRibbonCaptionQA;
    CZUVIControlRenderer m_rndRibbonCaptionQAGlass;
    COLORREF m_clrRibbonCategoryText = 0;
    COLORREF m_clrRibbonCategoryTextHighlighted = 0;
    // An exception among the ribbon's category text colours: this one starts at kNoColor, so a
    // missing value can be told from black.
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
    // Follows m_clrRibbonMainPanelBkgnd, which starts as kColorNotSet. RebuildBrush leaves a brush
    // empty for a sentinel, so drawing code has to allow for a brush without a handle.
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
    // Sentinels again, unlike the edit and combo colours that follow, which start at 0.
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
    // Same twelve roles as the plain combo box's button colours, kept apart so that the ribbon may
    // differ. Until RIBBON is read they follow the combo colours, which is why the COMBO values
    // have to be in place earlier.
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
    // Emptied by ResetRibbonStyle along with the renderers and images, so that nothing rendered
    // for the previous scheme outlives it.
    CZUVIBitmapCache m_cacheRibbonContextPanelBack_T;
    CZUVIBitmapCache m_cacheRibbonContextPanelBack_B;
    CZUVIControlRenderer m_rndRibbonContextSeparator;
    // Embedded by value, so the seven styles live and die with the theme object and an entry
    // always exists even if the document describes none. Reading an entry before the ribbon has
    // loaded yields empty renderers and black text.
    ContextCategoryStyle m_ctxCategory[kContextCategoryColors];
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
    // These five today colours begin as real colours, so the planner can mark the current day even
    // when the style gives none. The planner colours after them begin as kNoColor and need a
    // default at the point of use.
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
    // Only the pen is kept, with no separator colour next to it. ReadStylePen leaves a pen alone
    // when its tag is missing, so the pen has to hold a usable default, or be known to be empty,
    // before the GRID section is read.
    CPen m_penGridSeparator;
    COLORREF m_clrGridLeftOffset = kNoColor;
    COLORREF m_clrGridGroupLine = kNoColor;
    COLORREF m_clrGridGroupSubLine = kNoColor;
    COLORREF m_clrPopupGradientLight = kNoColor;
    COLORREF m_clrPopupGradientDark = kNoColor;
    CZUVIToolTipParams m_tooltipStyle;
    BOOL m_bToolTipStyle = FALSE;
    COLORREF m_clrRibbonHyperlinkInactive = kNoColor;
    COLORREF m_clrRibbonHyperlinkActive = kNoColor;
    COLORREF m_clrRibbonStatusbarHyperlinkInactive = kNoColor;
    COLORREF m_clrRibbonStatusbarHyperlinkActive = kNoColor;
    COLORREF m_clrDlgBackground = kNoColor;
    // Paired with m_clrDlgBackground and subject to the same rule as the other brushes: rebuild it
    // after each change of the colour. While the colour is a sentinel the brush stays empty.
    CBrush m_brDlgBackground;
    COLORREF m_clrDlgButtonsArea = kNoColor;
    CZUVIControlRenderer m_rndCalculatorBtn;
    COLORREF m_clrCalculatorBtnText = kNoColor;
    COLORREF m_clrCalculatorBtnTextExt = kNoColor;
    COLORREF m_clrCalculatorBtnTextUser = kNoColor;
    CBrush m_brBarLight;
    CZUVIGridColors m_gridColors;
    BOOL m_bRibbonPanelCaptionPanelText = TRUE;
    // A bare pointer that starts null and does not keep the window alive. It must be tested before
    // use and cleared before the window it names goes away.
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
    // The pen comes by reference because MFC drawing objects cannot be copied. It must not be
    // selected into a device context at that moment, since GDI does not delete a selected pen.
    static void RebuildPen(CPen& pen, COLORREF color);
    // A skin renderer from its element and the prefixed image; left empty when the element is
    // missing, malformed or its geometry does not fit the image.
    static BOOL ReadStyleRenderer(CZUVITagManager& tags, LPCTSTR lpszTag, CZUVIControlRenderer& renderer,
                                  LPCTSTR lpszImage);
    // An image list from its element and the prefixed image; left empty when the image size does
    // not fit the image.
    static BOOL ReadStyleImages(CZUVITagManager& tags, LPCTSTR lpszTag, CZUVIToolBarImages& images, LPCTSTR lpszImage);

private:
    void LoadStyle();
    // Does for the core members what ResetRibbonStyle does for the ribbon's. A new style member
    // needs a line in one of the two as well as its initialiser, because the initialiser does not
    // run again on a reload.
    void ResetCoreStyleMembers();
    // The system colours a style's GLOBALS may overwrite and the palette of the base theme does not
    // rebuild, back from the system, so that the next scheme starts from them.
    static void RestoreStyledSystemColors();
    // The defaults that ParseStyleXml derives between sections.
    void DeriveMenuDefaults();
    // Position matters for all these derivations. One that runs before its source section copies a
    // sentinel or an old value, and one that runs after a section it should precede would
    // overwrite what the document said.
    void DeriveEditDefaults();
    void DeriveComboDefaults();
    void DeriveTabTextDefaults();
    void DeriveGridDefaults();
    void DeriveOutlookDefaults();
    // The parts of the readers that stand on their own.
    void ReadGlobalHighlights(CZUVITagManager& tags);
    // The Read helpers that take a tag manager work on the document their caller has already
    // opened, while those taking a CString receive the text of a section of their own. Passing the
    // outer manager where a section is expected would look for the tags at the wrong level.
    void ReadCaptionSection(CZUVITagManager& tags);
    void ReadSysButtons(CZUVITagManager& tags, LPCTSTR lpszTag, int nSize);
    void ReadMenuGlyphColors(CZUVITagManager& tags);
    void ReadToolBarSection(CZUVITagManager& tags);
    void ReadMenuBarSection(CZUVITagManager& tags);
    void ReadPopupBarSection(CZUVITagManager& tags);
    void ReadStatusBarSection(CZUVITagManager& tags);
    void ReadScrollBarSection(CZUVITagManager& tags, LPCTSTR lpszTag, int nDirection);

    // --- section readers from EDIT to CALCULATOR and the ribbon's ---
public:
    // The section readers are virtual so that a theme built on this one can replace a single
    // section. A call made while this class's constructor is running still reaches the version in
    // this class, not the derived one.
    virtual BOOL ParseStyleEdit(const CString& strItem);
    virtual BOOL ParseStyleCombo(const CString& strItem);
    virtual BOOL ParseStyleTask(const CString& strItem);
    virtual BOOL ParseStyleTabs(const CString& strItem);
    virtual BOOL ParseStyleHeader(const CString& strItem);
    // Depends on the sections before it: SetRibbonStyleDefaults copies from the toolbar, menu bar,
    // edit and combo colours, so reading RIBBON earlier would give the ribbon sentinels or
    // leftovers for whatever its own section omits.
    virtual BOOL ParseStyleRibbon(const CString& strItem);
    virtual BOOL ParseStylePlanner(const CString& strItem);
    virtual BOOL ParseStyleGrid(const CString& strItem);
    virtual BOOL ParseStyleOutlook(const CString& strItem);
    virtual BOOL ParseStylePopup(const CString& strItem);
    virtual BOOL ParseStyleSlider(const CString& strItem);
    virtual BOOL ParseStyleCalculator(const CString& strItem);

protected:
    // Where a combo drop button's look goes: the plain combo box's or the ribbon's.
    struct XComboButtonStyle
    {
        // All members are references, so a write here lands directly in the theme's own colour and
        // the struct must not outlive the theme. The order is normal, highlighted, disabled,
        // pressed, whereas the theme declares disabled and pressed before highlighted. A
        // positional initialiser copied from the declaration order would compile and mix up the
        // states.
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
        // Of the eight references, this class declares members for only the hot caption and the
        // text colours, each in a normal and a "Spec" version. The plain caption and area colours
        // must be bound to colours that live elsewhere, so resetting this class's members does not
        // restore them.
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
        // A reference to an array, not a pointer, so the length of two is checked at compile time.
        // Nothing is copied: reading into rnd[1] fills the second renderer of the bound tab style.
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
    // The vector is returned by value but its elements are pointers, so changes made through it
    // reach the renderers themselves. A renderer missing from the list is missed by every loop
    // over it.
    std::vector<CZUVIControlRenderer*> RibbonRenderers();
    // The class declares ten single caches, three pairs and two caches in each of seven
    // categories: 10 + 6 + 14 = 30. A cache added to the class has to be added to this list too,
    // or it is not reached through it.
    std::vector<CZUVIBitmapCache*> RibbonCaches();
    void ParseRibbonCategory(const CString& strSection);
    void ParseRibbonPanel(const CString& strSection);
    void ParseRibbonPanelButtons(const CString& strSection);
    void ParseRibbonEdit(const CString& strSection);
    void ParseRibbonContext(const CString& strSection);
    void ParseRibbonContextCategories(const CString& strSection);
    void ParseRibbonStatus(const CString& strSection);
    // Takes the tag manager and not a section text, unlike the other ribbon parts, so it reads its
    // tags from the level its caller is at.
    void ParseRibbonKeyTip(CZUVITagManager& tags);
    void ReadComboButton(const CString& strSection, const XComboButtonStyle& target);
    void ReadTaskGroup(const CString& strSection, const XTaskGroupStyle& target);
    void ReadTabStyle(CZUVITagManager& tags, LPCTSTR lpszImage, const XTabStyle& target);
    void ReadGridHeader(const CString& strSection);
    // Has to run before ReadGridSelectAll. The other way round, the defaults would replace colours
    // the document has just supplied.
    void SetGridSelectAllDefaults();
    void ReadGridSelectAll(const CString& strSection);
    void SetGridColorsFromBars();

    // --- bars, toolbar buttons, status bar and progress bar ---
public:
    void OnFillBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, CRect clientRect, CRect clipRect,
                             BOOL bNonClient) override;
    void OnDrawBarGripper(CDC* pDC, CRect rect, BOOL bHorizontal, CZUVIBaseControlBar* pBar) override;
    void OnDrawSeparator(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rect, BOOL bHorizontal) override;
    void OnDrawStatusBarPaneBorder(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rect, int nPaneId,
                                   UINT nPaneStyle) override;
    COLORREF GetStatusBarPaneTextColor(CZUVIStatusBar* pStatusBar, CZUVIStatusBarPaneInfo* pPane) override;
    void OnDrawStatusBarSizeBox(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rect) override;
    BOOL IsRibbonCaptionOnGlass() override;
    void OnDrawProgressBarBorder(CDC* pDC, CZUVIProgressCtrl* pProgress, CRect rect, CRect innerRect,
                                 BOOL bVertical) override;
    void OnFillButtonInterior(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    void OnDrawButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    void OnDrawMenuButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState) override;
    COLORREF GetToolbarButtonTextColor(CZUVIToolbarButton* pButton, int nState) override;
    int GetSmartDockingStyle() override;
    void OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CZUVIToolbarButton* pButton) override;
    // Two parallel lines, dark then light, across the middle of the rectangle.
    virtual void OnDrawSeparatorLines(CDC* pDC, CRect rect, CPen* pPenDark, CPen* pPenLight, BOOL bHorizontal);
    // The separator lines in the menu separator pens.
    virtual void OnDrawDefaultSeparator(CDC* pDC, CRect rect, BOOL bHorizontal);

protected:
    // The values of a progress control the skinned bar needs.
    struct XProgressState
    {
        // There are no initialisers, so all five fields must be given when the struct is made; a
        // field left out of a plain local holds an indeterminate value.
        BOOL bInfinite;
        BOOL bVertical;
        int nPos;
        int nMin;
        int nMax;
    };
    // The chunk is a copy that can be trimmed without the caller noticing. An infinite bar has no
    // chunk to show, which is why DrawInfiniteProgress receives the state instead, while the
    // horizontal and vertical painters receive the chunk and no state.
    void DrawStyledProgress(CDC* pDC, const CRect& rect, CRect chunk, const XProgressState& state);

private:
    BOOL FillStyledBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, const CRect& clientRect);
    void FillMenuBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, const CRect& clientRect);
    void FillPopupMenuBarBackground(CDC* pDC, CZUVIPopupMenuBar* pMenuBar, const CRect& clientRect);
    // The extended area is passed by pointer so that a bar without one can be expressed as null;
    // it has to be tested before it is read. The client rectangle is a copy and may be adjusted.
    void FillStatusBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, CRect clientRect, const CRect* pExtended,
                                 BOOL bIntoBottomBorder);
    // Changes the caller's rectangle in place, so it must run before the gripper is drawn from
    // that rectangle. Being static, it uses nothing from the loaded style.
    static void CentreGripperAcrossBar(CZUVIToolBar* pToolBar, CRect& rect, BOOL bHorizontal);
    void DrawPopupMenuSeparator(CDC* pDC, CZUVIPopupMenuBar* pMenuBar, CRect rect);
    void FillPopupMenuButton(CDC* pDC, UINT nStyle, CRect rect, int nState);
    void DrawOpenMenuButtonShadow(CDC* pDC, CZUVIToolbarMenuButton* pButton, CRect rect);
    void DrawInfiniteProgress(CDC* pDC, const CRect& inner, const XProgressState& state);
    void DrawHorizontalProgressChunk(CDC* pDC, const CRect& inner, const CRect& chunk);
    void DrawVerticalProgressChunk(CDC* pDC, const CRect& inner, const CRect& chunk);

    // --- menus and popup windows ---
public:
    void OnDrawMenuBorder(CDC* pDC, CZUVIPopupMenu* pMenu, CRect rect) override;
    // Without the skin the call goes to the 2003 version, which has a fallback of its own: at low
    // colour depth or high contrast it may pass on to the XP theme, so two steps can lie between
    // this method and the one that paints.
    void OnFillMenuImageMargin(CDC* pDC, CRect rect) override;
    COLORREF OnDrawMenuLabel(CDC* pDC, CRect rect) override;
    // The text colour is passed by reference because the highlight decides which text stays
    // readable on it. The caller has to use the value after the call, not the one it passed in.
    void OnHighlightMenuItem(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, COLORREF& clrText) override;
    COLORREF GetHighlightedMenuItemTextColor(CZUVIToolbarButton* pButton) override;
    COLORREF GetMenuItemTextColor(CZUVIToolbarButton* pButton, BOOL bHighlighted, BOOL bDisabled) override;
    void OnDrawMenuCheck(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, BOOL bHighlighted, BOOL bRadio) override;
    void OnDrawMenuItemSplitLine(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, BOOL bHighlighted) override;
    void OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bActive) override;
    void OnDrawMenuResizeBar(CDC* pDC, CRect rect, UINT nResize) override;
    void OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bScrollDown, BOOL bHighlighted, BOOL bPressed,
                                BOOL bDisabled) override;
    // Falling back through the 2003 theme includes that theme's 4 extra pixels: an XP height of 18
    // comes back as 22. Adding them again here would make the item too tall.
    int GetShowAllMenuItemsHeight(CDC* pDC, CSize size) override;
    CSize GetPinSize(BOOL bPinned) override;
    BOOL OnDrawPin(CDC* pDC, CRect rect, BOOL bPinned, BOOL bHighlighted, BOOL bThirdFlag, BOOL bFourthFlag,
                   BOOL bAlternateColor) override;
    BOOL OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT nSystemCommand, UINT nStyle, BOOL bHighlight) override;
    void OnFillPopupWindowBackground(CDC* pDC, CRect rect) override;
    COLORREF OnDrawPopupWindowCaption(CDC* pDC, CRect captionRect, CZUVIPopupWindow* pPopupWnd) override;
    COLORREF GetPopupWindowCaptionTextColor(CZUVIPopupWindow* pPopupWnd, BOOL bActive) override;

private:
    // Answers through a reference to a pointer, which is meant for one of the theme's own
    // renderers. The caller must not delete it, nor keep it beyond a reload of the style, and has
    // to consider both the BOOL and the pointer before drawing.
    BOOL ChooseMenuBorder(CZUVIPopupMenu* pMenu, CZUVIControlRenderer*& pBorder);
    BOOL ChoosePlainMenuBorder(CZUVIPopupMenu* pMenu, CZUVIControlRenderer*& pBorder);
    // Hands out a pointer and not a copy, so the image list stays with its owner and the caller
    // must not delete it.
    CZUVIToolBarImages* ScaledPinImages();
};
