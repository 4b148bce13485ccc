#pragma once
// The ribbon: a bar docked at the top of a frame with the application button, the tab row and the
// panels of the active category; it can draw the frame's caption too. The bar owns its categories,
// routes the mouse to its elements, runs their commands through its owner window and paints
// everything through the current theme.

#include "uilib/docking/panes/ZUVIControlBar.h"
#include "uilib/ribbon/backstage/ZUVIRibbonBackstageCloseButton.h"
#include "uilib/ribbon/customization/ZUVIRibbonCustomizationData.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButtonsGroup.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionButton.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonQuickAccessToolbar.h"
#include "uilib/ribbon/categories/ZUVIRibbonTabsGroup.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <vector>

class CZUVIBaseRibbonElement;
class CZUVIPopupMenu;
class CZUVIRegistry;
class CZUVIRibbonKeyTip;
class CZUVIRibbonPanelMenuBar;
class CZUVIRibbonMainButton;
class CZUVIRibbonMainPanel;
class CZUVIRibbonBackstageView;
class CZUVIRibbonBackstageViewPanel;

// What the customization offers besides the bar's own: image resources (small 16 x 16, large
// 32 x 32) of symbols the user may give the commands of the user's own groups.
struct CZUVIRibbonCustomizationOptions
{
    UINT uiSmallImagesResID = 0;
    UINT uiLargeImagesResID = 0;
};
class CZUVIRibbonCaptionMDITabs;
struct CZUVIRibbonCaptionMDITabsOptions;
class CZUVIRibbonMinimizeButton;
class CZUVIRibbonCategory;
class CZUVIRibbonCommandsComboBox;
class CZUVIRibbonContextCaption;
class CZUVIRibbonPanel;
class CZUVIRibbonInfo;
class CZUVIRibbonCustomizationInfo;
class CZUVIToolTipCtrl;
class CZUVIToolbarButton;
class CZUVIVisualManager;

class CZUVIRibbonBar : public CZUVIControlBar
{
    DECLARE_DYNAMIC(CZUVIRibbonBar)
public:
    static constexpr DWORD StateMinimized = 0x1;
    // The frame is too small: only the caption and nothing of the ribbon body shows.
    static constexpr DWORD StateBodyHidden = 0x2;
    // The ribbon's tooltip kind for the library's tooltip manager.
    static constexpr UINT ToolTipType = 0x200;

    // A bar that replaces the caption draws the frame's title, icon and caption buttons itself.
    explicit CZUVIRibbonBar(BOOL bReplaceFrameCaption = TRUE);
    ~CZUVIRibbonBar() override;

    BOOL IsReplaceFrameCaption() const { return m_bReplaceFrameCaption; }
    // Hosted in a library dialog or property page rather than a frame.
    BOOL IsInDialog() const { return m_bInDialog; }
    // Auto-hide mode with the ribbon hidden and no backstage: only the auto-hide strip shows.
    BOOL IsAutoHideCollapsed() const;
    // A frame takes a bar that answers TRUE as its ribbon.
    virtual BOOL IsMainRibbon() const { return TRUE; }

    BOOL IsScenicLook() const;
    // Marks the look as chosen explicitly; a change lays the bar out again when asked.
    void SetScenicLook(BOOL bSet, BOOL bRecalc = TRUE);
    BOOL IsScenicLookSet() const { return m_bScenicLookSet; }
    // The tab row's minimize button; nothing changes outside a frame (a ribbon in a dialog).
    virtual void EnableMinimizeButton(BOOL bEnable, BOOL bRecalc = TRUE);
    BOOL HasMinimizeButton() const { return m_pMinimizeButton != nullptr; }
    // FALSE inside a dialog or property page.
    virtual BOOL IsInFrame() const;
    // The application button; not owned.
    CZUVIRibbonMainButton* GetMainButton() const { return m_pMainButton; }
    void SetMainButton(CZUVIRibbonMainButton* pButton) { m_pMainButton = pButton; }
    // Places everything inside the client area (the frame lays the bar out first when asked for it).
    void RecalcLayout() override;
    // Mirrored images are mirrored back or forth, and the bar is laid out again.
    void OnToggleCustomizeMode(BOOL bRTL) override;
    DWORD GetRibbonState() const { return m_dwState; }
    void SetRibbonState(DWORD dwState) { m_dwState = dwState; }
    BOOL IsMinimized() const { return (m_dwState & StateMinimized) != 0; }
    // How strongly the tab row separates its tabs; 0 draws no separators.
    int GetTabSeparatorValue() const { return m_nTabSeparator; }
    void SetTabSeparatorValue(int nValue) { m_nTabSeparator = nValue; }
    // The caption is drawn by the bar on the frame's glass.
    BOOL IsCaptionOnGlass() const { return m_bCaptionOnGlass; }
    void SetCaptionOnGlass(BOOL bSet) { m_bCaptionOnGlass = bSet; }
    // The frame caption the bar draws: its icon, MDI document tabs, text placement and font.
    HICON GetCaptionIcon() const { return m_hCaptionIcon; }
    CRect GetCaptionIconRect() const { return m_rectCaptionIcon; }
    void SetCaptionIcon(HICON hIcon, const CRect& rect)
    {
        m_hCaptionIcon = hIcon;
        m_rectCaptionIcon = rect;
    }
    // The caption shows the MDI documents as tabs in place of the title.
    BOOL IsCaptionMDITabsShown() const;
    // In an MDI frame only: the documents show as tabs in the caption instead of the client area's
    // own tabs; new options apply to tabs shown already.
    void EnableCaptionMDITabs(BOOL bEnable = TRUE, const CZUVIRibbonCaptionMDITabsOptions* pOptions = nullptr);
    int GetCaptionMDITabsCount() const;
    // Null without caption tabs.
    const CZUVIRibbonCaptionMDITabsOptions* GetCaptionMDITabsSettings() const;
    // The bar's own caption drawing leaves no room for the caption text.
    BOOL IsCaptionHidden() const { return m_bCaptionHidden; }
    void SetCaptionHidden(BOOL bSet) { m_bCaptionHidden = bSet; }
    BOOL IsCaptionCentered() const { return m_bCaptionCentered; }
    void SetCaptionCentered(BOOL bSet) { m_bCaptionCentered = bSet; }
    BOOL UsesSystemCaptionFont() const { return m_bSystemCaptionFont; }
    void SetSystemCaptionFont(BOOL bSet) { m_bSystemCaptionFont = bSet; }
    // Where the active category's panels are shown.
    CRect GetActiveCategoryRect() const { return m_rectActiveCategory; }
    void SetActiveCategoryRect(const CRect& rect) { m_rectActiveCategory = rect; }

    // A help line under the tips of buttons, for the listed commands (none listed: every command).
    void EnableToolTipHelpLine(BOOL bEnable, const CString& strText, const std::vector<UINT>& commands = {});
    const CString& GetToolTipHelpLine() const { return m_strToolTipHelpLine; }
    // Remembers the command whose tip shows the help line; null (no element shows a tip) forgets it.
    void UpdateToolTipHelpLineCommand(const CZUVIBaseRibbonElement* pElement);
    UINT GetToolTipHelpLineCommand() const { return m_nToolTipHelpLineCommand; }

    // --- creation and the category model ---
    // Creates the bar's window as a child of a library frame, MDI frame, ribbon dialog bar or dialog.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | AlignTop | 0x0800, UINT nID = 0xE806);
    // Adds a category named as given, at the position or at the end (-1); the bar owns it. Its
    // image lists come from the two bitmap resources at the given image sizes. Null when the runtime
    // class makes no category.
    CZUVIRibbonCategory* AddCategory(LPCTSTR lpszName, UINT uiSmallImagesResID, UINT uiLargeImagesResID,
                                     CSize sizeSmallImage = CSize(16, 16), CSize sizeLargeImage = CSize(32, 32),
                                     int nInsertAt = -1, CRuntimeClass* pRTI = nullptr);
    // A category of a context: hidden until its context is shown; the context's caption takes the
    // text and colour (an existing caption of the id is updated).
    CZUVIRibbonCategory* AddContextCategory(LPCTSTR lpszName, LPCTSTR lpszContextName, UINT uiContextID, int nColor,
                                            UINT uiSmallImagesResID, UINT uiLargeImagesResID,
                                            CSize sizeSmallImage = CSize(16, 16), CSize sizeLargeImage = CSize(32, 32),
                                            CRuntimeClass* pRTI = nullptr);
    BOOL RemoveCategory(int nIndex);
    int GetCategoryCount() const { return int(m_categories.size()); }
    CZUVIRibbonCategory* GetCategory(int nIndex) const;
    // Application button and backstage
    // Whether the frame lets the backstage view or the application menu open.
    BOOL CanShowBackstageView();
    BOOL CanShowMainPanel();
    // Opens the document later, from the bar's own message (the recent files' pinned entries).
    void OpenPinnedFile(LPCTSTR lpszPath);
    const CString& GetPinnedFilePath() const { return m_strPinnedFilePath; }
    // The category behind the application menu, replacing an earlier one; answers its one panel.
    CZUVIRibbonMainPanel* AddMainCategory(LPCTSTR lpszName, UINT uiSmallImagesResID, UINT uiLargeImagesResID,
                                          CSize sizeSmallImage = CSize(16, 16), CSize sizeLargeImage = CSize(32, 32),
                                          CRuntimeClass* pRTI = nullptr);
    // The category behind the backstage view, replacing an earlier one; answers its one panel.
    CZUVIRibbonBackstageViewPanel* AddBackstageCategory(LPCTSTR lpszName, UINT uiSmallImagesResID,
                                                        CSize sizeSmallImage = CSize(16, 16),
                                                        CRuntimeClass* pRTI = nullptr);
    // The category of a backstage that the application opens as a window of its own over the whole
    // frame below the caption (`ShowBackstageWindow`), replacing an earlier one; answers its panel.
    CZUVIRibbonBackstageViewPanel* AddBackstageWindowCategory(LPCTSTR lpszName, UINT uiSmallImagesResID,
                                                              CSize sizeSmallImage = CSize(16, 16),
                                                              CRuntimeClass* pRTI = nullptr);
    CZUVIRibbonCategory* GetMainCategory() const { return m_pMainCategory.get(); }
    CZUVIRibbonCategory* GetBackstageCategory() const { return m_pBackstageCategory.get(); }
    CZUVIRibbonCategory* GetBackstageWindowCategory() const { return m_pBackstageWindowCategory.get(); }
    // Opens the backstage window (leaving full-screen mode first); FALSE without its category or when
    // the window could not be made.
    BOOL ShowBackstageWindow();
    BOOL IsBackstageWindowShown() const { return m_bBackstageWindowShown; }
    // With both categories, the application button opens the backstage view when this is set.
    void SetUseBackstage(BOOL bSet) { m_bUseBackstage = bSet; }
    BOOL IsUseBackstage() const { return m_bUseBackstage; }
    // Opens the backstage view on the page (-1: the default page); FALSE without one to open.
    BOOL ShowBackstageView(int nPage = -1);
    int GetBackstagePageToOpen() const { return m_nBackstagePageToOpen; }
    void SetBackstageDefaultPage(int nPage) { m_nBackstageDefaultPage = nPage; }
    // The width of the backstage view's command column; 0 without a backstage panel.
    int GetBackstagePanelWidth() const;
    // The backstage view replaces the ribbon body: the bar shows only its band with the close
    // button, and the quick access toolbar and the tab row are disabled.
    virtual void SetBackstageMode(BOOL bOn = TRUE);
    BOOL IsBackstageMode() const { return m_bBackstageMode; }
    // The backstage pages show a caption band with their command's name.
    void SetBackstagePageCaptions(BOOL bSet) { m_bBackstagePageCaptions = bSet; }
    BOOL IsBackstagePageCaptions() const { return m_bBackstagePageCaptions; }
    // How the backstage view's pages change when a command is clicked: a page transition effect
    // (none by default) and its duration in milliseconds.
    void SetBackstageTransition(int nEffect, int nTime = 300)
    {
        m_nBackstageTransitionEffect = nEffect;
        m_nBackstageTransitionTime = nTime;
    }
    int GetBackstageTransitionEffect() const { return m_nBackstageTransitionEffect; }
    int GetBackstageTransitionTime() const { return m_nBackstageTransitionTime; }
    // How far the backstage view is scrolled sideways; the band above it is redrawn on a change.
    void SetBackstageBandOffset(int nOffset);
    int GetBackstageBandOffset() const { return m_nBackstageBandOffset; }
    // Whether the backstage view shows its horizontal scroll bar; the frame is redrawn on a change,
    // as themes paint the frame by it.
    void SetBackstageFrameValue(int nValue);
    int GetBackstageFrameValue() const { return m_nBackstageFrameValue; }
    // Two presentation values of the backstage; the second also goes to every element of the
    // backstage view panel as its layout option.
    void SetBackstageOptions(int nValue, int nValue2);
    int GetBackstageOption() const { return m_nBackstageOption; }
    int GetBackstageOption2() const { return m_nBackstageOption2; }
    CZUVIRibbonBackstageCloseButton& GetBackstageCloseButton() { return m_backstageCloseButton; }
    CRect GetBackstageBandRect() const { return m_rectBackstageBand; }
    // Closes an open backstage view; FALSE when none was open.
    BOOL CloseBackstageView();
    // Every element with the command id takes the key-tip keys; FALSE when none has the id.
    BOOL SetElementKeys(UINT uiCmdID, LPCTSTR lpszKeys, LPCTSTR lpszMenuKeys = nullptr);
    // The elements whose text or tooltip contains the text, in the menu's, the backstage's, the
    // categories' and the tab row's order.
    void GetElementsByName(LPCTSTR lpszName, std::vector<CZUVIBaseRibbonElement*>& elements, DWORD dwFlags = 0) const;

    // Command search
    // Adds (or removes) the command search box at the right end of the tab row; adding keeps an
    // existing box, removing a missing one does nothing.
    void EnableCommandSearch(BOOL bEnable, LPCTSTR lpszPrompt, int nWidth = -1, LPCTSTR lpszKeys = nullptr,
                             LPCTSTR lpszToolTip = nullptr, LPCTSTR lpszDescription = nullptr, BOOL bRecalc = TRUE);
    CZUVIRibbonCommandsComboBox* GetCommandSearchBox() const { return m_pCommandSearch.get(); }
    int GetSearchMaxResults() const { return m_nSearchMaxResults; }
    // Collects the elements matching the words into the results; TRUE once the list is full.
    virtual BOOL FindSearchMatches(const std::vector<CString>& words, std::vector<CZUVIBaseRibbonElement*>& results,
                                   int nMaxResults, BOOL bLastPass, BOOL bFirstPass);
    // Whether a search may list the element.
    virtual BOOL AcceptSearchResult(CZUVIBaseRibbonElement* pElement) { return TRUE; }
    int GetCategoryIndex(const CZUVIRibbonCategory* pCategory) const;
    int GetVisibleCategoryCount() const;
    CZUVIRibbonCategory* GetActiveCategory() const { return m_pActiveCategory; }
    // TRUE when the category is (or stays) the active one.
    virtual BOOL SetActiveCategory(CZUVIRibbonCategory* pCategory, BOOL bForceRestore = FALSE);
    BOOL HasPanel(const CZUVIRibbonPanel* pPanel) const;

    // --- context categories ---
    void ShowContextCategories(UINT uiContextID, BOOL bShow = TRUE);
    CZUVIRibbonContextCaption* GetContextCaption(UINT uiContextID) const;
    int GetContextColor(UINT uiContextID) const;
    BOOL GetContextName(UINT uiContextID, CString& strName) const;
    int GetContextCategoryCount() const;
    int GetVisibleContextCount() const;
    void GetVisibleContextIds(std::vector<UINT>& ids) const;
    void GetVisibleContextCaptions(std::vector<CZUVIRibbonContextCaption*>& captions) const;
    BOOL IsNoCategoryVisible() const { return m_bNoCategoryVisible; }

    // --- the tab row, the caption and the application button ---
    // Puts an element at the right end of the tab row; the bar owns it.
    void AddToTabs(CZUVIBaseRibbonElement* pElement);
    CZUVIRibbonButtonsGroup& GetTabRowElements() { return m_tabRowElements; }
    // The tabs of the shown categories as one accessible group.
    CZUVIRibbonTabsGroup& GetTabs() { return m_tabs; }
    void SetApplicationButton(CZUVIRibbonMainButton* pButton, CSize sizeButton);
    void SetQuickAccessToolbarOnTop(BOOL bOnTop) { m_bQATOnTop = bOnTop; }
    // Gives the Quick Access Toolbar its commands; the whole bar is laid out again when asked.
    void SetQuickAccessCommands(const std::vector<UINT>& commands, BOOL bRecalcLayout = TRUE);
    // The same, applied later from the bar's own message queue (safe while a menu of the toolbar
    // itself is running); the toolbar's place is set at once.
    void PostQuickAccessCommands(const std::vector<UINT>& commands, BOOL bOnTop);
    void GetQuickAccessCommands(std::vector<UINT>& commands) const { m_QAT.GetCommands(commands); }
    CZUVIRibbonQuickAccessToolbar& GetQuickAccessToolbar() { return m_QAT; }
    BOOL IsQuickAccessToolbarOnTop() const { return m_bQATOnTop && m_bReplaceFrameCaption; }

    // --- element look-ups ---
    // The first element with the command id: caption elements, then categories, then the tab row.
    CZUVIBaseRibbonElement* FindByID(UINT uiCmdID, BOOL bVisibleOnly = TRUE, BOOL bExcludeQAT = FALSE,
                                     BOOL bNonCustomOnly = FALSE) const;
    void GetElementsByID(UINT uiCmdID, std::vector<CZUVIBaseRibbonElement*>& elements) const;
    // Every command id of the ribbon once. Hidden only: of the categories only the elements they
    // keep hidden, and nothing of the QAT and the tab row; the print-preview category only when all
    // categories are asked for.
    void GetItemIDsList(std::vector<UINT>& ids, BOOL bHiddenOnly = FALSE, BOOL bAllCategories = FALSE) const;

    // --- images lent to classic menus ---
    // Draws the image of the ribbon element with the menu button's command into the rectangle, in
    // the button's enabled or disabled look; the element, or null when the ribbon has none.
    CZUVIBaseRibbonElement* DrawMenuImage(CDC* pDC, const CZUVIToolbarButton* pButton, int nImageType,
                                          const CRect& rectImage) const;
    // The size of that image; (0, 0) for a button with an image of its own or without an element.
    CSize GetMenuImageSize(const CZUVIToolbarButton* pButton) const;
    // The visible elements in keyboard and accessibility order.
    virtual void GetVisibleElements(std::vector<CZUVIBaseRibbonElement*>& elements) const;

    // --- fonts ---
    CFont* GetFont() const;
    // Forgets measured sizes and lays out everything again (after font, theme and metric changes).
    void RecalcAll(BOOL bRedrawFrame);
    // Closes every transient state: pressed and hot elements, auto-repeat, the tooltip.
    void Deactivate();

    // --- layout ---
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    int GetCaptionHeight() const override { return m_nCaptionHeight; }
    int GetTabRowHeight() const { return m_nTabRowHeight; }
    int GetCategoryHeight() const { return m_nCategoryHeight; }
    CRect GetCaptionRect() const { return m_rectCaption; }
    CRect GetCaptionTextRect() const { return m_rectCaptionText; }
    // The row of category tabs in client coordinates; empty without one.
    CRect GetTabRowRect() const;
    // The largest percentage by which a tab was narrowed in the last layout.
    int GetTabSqueezePercent() const { return m_nTabSqueezePercent; }
    int GetCategoryTop() const { return m_nCategoryTop; }
    CRect GetSystemButtonsRect() const { return m_rectSystemButtons; }
    CZUVIRibbonCaptionButton& GetCaptionButton(int nIndex) { return m_captionButtons[size_t(nIndex)]; }
    BOOL IsGlassActive() const { return m_bGlassActive; }
    BOOL IsTabRowOnGlass() const { return m_bTabRowOnGlass; }

    // --- mouse input, hit testing and tooltips ---
    // The element under a client point, or null.
    virtual CZUVIBaseRibbonElement* HitTest(CPoint point, BOOL bCheckActiveCategory = FALSE,
                                            BOOL bCheckPanelCaption = FALSE);
    CZUVIBaseRibbonElement* GetHotElement() const { return m_pHotElement; }
    CZUVIBaseRibbonElement* GetPressedElement() const { return m_pPressedElement; }
    // Set by an element whose click rebuilt the bar's elements: the bar drops that click.
    void SetElementsInvalidated() { m_bElementsInvalidated = TRUE; }
    void EnableToolTips(BOOL bEnable = TRUE, BOOL bEnableDescription = TRUE);
    BOOL IsToolTipEnabled() const { return m_bToolTipsEnabled; }
    // Gives the tip the element's description and help line; a location places it there.
    void PrepareToolTip(CZUVIToolTipCtrl* pToolTip, CZUVIBaseRibbonElement* pElement, CPoint* pLocation);
    BOOL IsToolTipDescrEnabled() const { return m_bToolTipDescriptions; }
    CToolTipCtrl* GetToolTip() const { return m_pToolTip; }
    void HideToolTip();
    void UpdateToolTipRects();
    // Asked before an element's own tooltip text is taken; TRUE when it supplied one.
    virtual BOOL GetElementToolTipText(CZUVIBaseRibbonElement* pElement, CString& strText);
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Set while the bar looks for the element whose tooltip to show.
    BOOL IsHitTestingForToolTip() const { return m_bHitTestForToolTip; }

    // --- command update, command execution and accessibility ---
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    // Sends the element's command to the bar's owner as WM_COMMAND.
    virtual void ExecuteElementCommand(CZUVIBaseRibbonElement* pElement);
    // TRUE for a bar that exposes its elements as one flat list (a ribbon status bar).
    virtual BOOL IsFlatAccessibility() const { return FALSE; }
    // Whether the theme may frame the buttons of a group; the plain ribbon bar does not ask for it.
    virtual BOOL IsButtonsGroupFramed(const CZUVIRibbonButtonsGroup*) const { return FALSE; }
    int GetVisibleElementCount() const;
    // The structured model's child (an element, or the active category), or null.
    virtual CZUVIBaseAccessibleObject* GetAccChild(int nIndex);
    virtual CZUVIBaseAccessibleObject* AccHitTest(CPoint point);
    BOOL HasCaptionButtons() const;
    // Reports the element as focused to accessibility clients; the child id reported, or -1.
    int NotifyAccFocus(CZUVIBaseRibbonElement* pElement);
    BOOL PrepareAccChildData(int nChildId) override;
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
    HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    HRESULT accDoDefaultAction(VARIANT varChild) override;

    // --- painting and the caption style ---
    virtual void OnDraw(CDC* pDC);
    virtual void OnFillBackground(CDC* pDC, CRect rectClient);
    virtual BOOL IsTransparentCaption() const;
    virtual CSize GetCaptionIconSize() const;
    virtual void DrawIcon(CDC* pDC, HICON hIcon, CRect rect, BOOL bOnGlass);
    CRect DrawCaptionIcon(CDC* pDC, BOOL bOnGlass);
    virtual int GetFrameBorderHeight() const;
    // A caption bar of its own drawn above the frame (not the main ribbon).
    virtual BOOL IsFrameCaptionBar() const { return FALSE; }
    virtual void ApplyFrameCaptionStyle();
    virtual void OnThemeChanged();
    // The frame's size changed: below 300 x 250 the ribbon body is hidden.
    virtual void OnFrameSizeChanged(int cx, int cy);
    virtual void EnableWideSpacing(BOOL bEnable = TRUE);
    CSize GetSpacing() const { return m_sizeSpacing; }
    BOOL IsFrameTooSmall() const { return (m_dwState & StateBodyHidden) != 0; }

    // Key tips
    static constexpr UINT_PTR KeyTipTimer = 2;
    // The frame's Alt and F10 presses and releases; TRUE when the bar handled them.
    BOOL OnSysKeyDown(CFrameWnd* pFrameWnd, WPARAM wParam, LPARAM lParam);
    BOOL OnSysKeyUp(CFrameWnd* pFrameWnd, WPARAM wParam, LPARAM lParam);
    // A key typed while Alt is held; TRUE when it ran or narrowed a key tip.
    virtual BOOL ProcessKeyTipKey(UINT nChar);
    // The key tips of the top level (no scope) or of a category, panel or element.
    void ShowKeyTips(CObject* pScope = nullptr, BOOL bTakeFocus = FALSE);
    void LeaveKeyTipMode(BOOL bFocusFrame = TRUE);
    BOOL ProcessKeyTipChar(UINT nChar);
    // Shows the key tips that the typed keys lead to and hides the others.
    void UpdateKeyTipsVisibility(BOOL bRecreate);
    void DestroyKeyTips();
    // The key tips go and the keys typed so far are forgotten; the key-tip level stays.
    void RemoveKeyTips();
    void HideKeyTips();
    // The upper-case character a virtual key types; FALSE when it types none.
    static BOOL TranslateKeyTipKey(UINT& nKey);
    // Arrows, Tab, Enter and Space while the bar has the focus.
    BOOL OnKeyboardNavigation(UINT nKey);
    // The element a navigation key moves to from the current one, or null. A non-zero scroll
    // request asks the category to scroll one step (-1 left, 1 right) or to its last (2) or first
    // (-2) element instead.
    static CZUVIBaseRibbonElement* FindNextElement(UINT nKey, const std::vector<CZUVIBaseRibbonElement*>& elements,
                                                   CRect rectArea, CZUVIBaseRibbonElement* pCurrent, BOOL bLeftScroll,
                                                   BOOL bRightScroll, int& nScroll, BOOL bWrap = TRUE);
    static CZUVIBaseRibbonElement* ElementAtPoint(int x, int y, const std::vector<CZUVIBaseRibbonElement*>& elements);
    virtual CZUVIBaseRibbonElement* GetFocused();
    // The focused element's help id: its command, whose help the platform finds by the command id;
    // 0 when no element with a command has the focus.
    UINT GetFocusedHelpId();
    virtual CZUVIBaseRibbonElement* GetDroppedDown();
    // Keys for numbered items: the prefix and 1 to 9, then A, B...
    static CString MakeKeyTipKeys(LPCTSTR lpszPrefix, int nNumber);
    void EnableKeyTips(BOOL bEnable = TRUE, int nDelay = 200);
    BOOL IsKeyTipEnabled() const { return m_bKeyTipsEnabled; }
    int GetKeyTipLevel() const { return m_nKeyTipLevel; }
    const CString& GetTypedKeys() const { return m_strTypedKeys; }
    const std::vector<CZUVIRibbonKeyTip*>& GetKeyTips() const { return m_keyTips; }
    // Set while the visible elements are collected for the keyboard.
    BOOL IsCollectingForKeyboard() const { return m_bCollectingForKeyboard; }
    // The next full relayout shows the key tips of the open application menu or backstage view: set
    // when the menu opens from the auto-hide popup, whose closing relayouts the bar.
    void SetKeyTipsAfterPopup(BOOL bSet) { m_bKeyTipsAfterPopup = bSet; }

    // Settings and display modes
    // Disabling removes the print-preview category.
    void EnablePrintPreview(BOOL bEnable = TRUE);
    BOOL IsPrintPreviewEnabled() const { return m_bPrintPreviewEnabled; }
    // With options, the images of the options become the symbols the user may give commands of
    // the user's own groups.
    void EnableCustomization(BOOL bEnable = TRUE, const CZUVIRibbonCustomizationOptions* pOptions = nullptr);
    // The symbols for the user's commands (16 x 16); empty unless the options named some.
    CZUVIToolBarImages& GetCustomizationImages() { return m_imagesCustomization; }
    CZUVIToolBarImages& GetCustomizationImagesLarge() { return m_imagesCustomizationLarge; }
    BOOL IsCustomizationEnabled() const { return m_bCustomizationEnabled; }
    // 0 asks the theme, 1 not on a dark background, 2 on a dark background.
    void SetTabRowOnDark(int nOnDark);
    int GetTabRowOnDark() const { return m_nTabRowOnDark; }
    void SetQATOnDark(int nOnDark);
    int GetQATOnDark() const { return m_nQATOnDark; }
    void SetCaptionTabsColorMode(int nMode);
    int GetCaptionTabsColorMode() const { return m_nCaptionTabsColorMode; }
    // Shows only the tab row, or the whole ribbon again; refused in auto-hide and backstage modes and
    // while the frame is too small.
    void ToggleMinimize();
    // Only a one-line caption; the ribbon opens in a popup. Refused while the caption is on glass.
    void SetAutoHideMode(BOOL bOn);
    BOOL IsAutoHideMode() const { return m_bAutoHideMode; }
    // The popup that shows the whole ribbon in auto-hide mode starts or stops hosting it.
    void SetPopupHost(CZUVIRibbonPanelMenuBar* pHost);
    CZUVIRibbonPanelMenuBar* GetPopupHost() const { return m_pPopupHost; }
    // Opens the whole ribbon as a popup over the bar (auto-hide mode), or closes it.
    BOOL ShowAutoHidePopup(BOOL bShow);
    CZUVIRibbonAutoHideButton& GetAutoHideButton() { return m_autoHideButton; }

    // State
    BOOL LoadState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = UINT(-1)) override;
    BOOL SaveState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = UINT(-1)) override;
    virtual void ApplyCustomizationData(const CZUVIRibbonCustomizationData& data);
    // Asked before a read customization is taken; the bar takes every one.
    virtual BOOL AcceptCustomizationData(const CZUVIRibbonCustomizationInfo& info) { return TRUE; }
    const CZUVIRibbonCustomizationData& GetCustomizationData() const { return m_customizationData; }
    // The version of the ribbon's description; customization saved for another version is dropped.
    int GetVersionStamp() const { return m_nVersionStamp; }
    void SetVersionStamp(int nStamp) { m_nVersionStamp = nStamp; }
    // The toolbar's default command set; the toolbar then shows the visible defaults (no relayout).
    void SetQuickAccessDefaults(const CZUVIRibbonQATDefaults& defaults);

    // Context menus
    // The ids of the ribbon's own menu items.
    enum MenuCommand
    {
        MenuQATLabel = -2,
        MenuCustomizeQAT = -102,
        MenuQATBelow = -103,
        MenuQATAbove = -104,
        MenuAddToQAT = -105,
        MenuRemoveFromQAT = -106,
        MenuMinimize = -107,
        MenuRestore = -108,
        MenuCustomizeRibbon = -109,
        MenuEditCut = -10002,
        MenuEditCopy = -10003,
        MenuEditPaste = -10004,
        MenuEditSelectAll = -10005,
    };
    // The right-click menu for the element hit (or none); TRUE when a command of it was handled.
    virtual BOOL ShowContextMenu(CWnd* pWnd, int x, int y, CZUVIBaseRibbonElement* pHit);
    // Lets an application add items just before the menu shows.
    virtual void OnBeforeShowContextMenu(CMenu* pMenu);
    void ShowEditContextMenu(CEdit* pEdit, int x, int y);
    // FALSE when the frame refuses a gallery item's context menu.
    virtual BOOL OnBeforeShowPaletteContextMenu(CZUVIBaseRibbonElement* pPalette, CMenu* pMenu);
    // The right click on the bar (-1, -1 for the menu key).
    void OnShowContextMenu(CWnd* pFrame, int x, int y) override;
    // The menu of the toolbar's customize button: its default commands to check on or off.
    virtual BOOL ShowQATCustomizeMenu(CWnd* pWnd, int x, int y, CZUVIBaseRibbonElement* pHit);

    // Print preview
    // The hidden category of the preview commands; null while print preview is disabled.
    virtual CZUVIRibbonCategory* AddPrintPreviewCategory();
    // Shows only the print-preview category while on, and the categories it hid when off again.
    void SetPrintPreviewMode(BOOL bOn = TRUE);
    BOOL IsPrintPreviewMode() const { return m_bPrintPreviewMode; }
    CZUVIRibbonCategory* GetPrintPreviewCategory() const { return m_pPrintPreviewCategory; }
    virtual void SetPrintPreviewKeyTips(CZUVIRibbonPanel* pPrint, CZUVIRibbonPanel* pZoom, CZUVIRibbonPanel* pPreview);

    // System buttons and the system menu
    // The frame calls it when an MDI child is maximized (shown) or restored: the child's system
    // buttons come and go at the right end of the tab row.
    void UpdateSystemButtons(BOOL bShow, CWnd* pMDIChild);
    // Every system button of the tab row acts for this child from now on.
    void SetMDIChildForTabRowButtons(CWnd* pMDIChild);
    // The frame's system menu at a screen point; through the library's context menus unless the
    // plain system menu is asked for. The popup, or the answer to the chosen command, or 0.
    LRESULT ShowSysMenu(const CPoint& point);
    BOOL IsUsingSystemMenu() const { return m_bUseSystemMenu; }
    void SetUseSystemMenu(BOOL bSet) { m_bUseSystemMenu = bSet; }
    // Floaty
    // With bIncludeFloaty, the copies that the open floaty shows are found too.
    void GetElementsByID(UINT uiCmdID, std::vector<CZUVIBaseRibbonElement*>& elements, BOOL bIncludeFloaty) const;
    // Description loading
    // Builds the ribbon a description resource (of type "ZUVI_RIBBON_XML" unless given) describes
    // into this bar; FALSE when the description cannot be read.
    BOOL LoadFromResource(LPCTSTR lpszResID, LPCTSTR lpszResType = nullptr, HINSTANCE hInstance = nullptr);
    BOOL LoadFromResourceID(UINT uiResID, LPCTSTR lpszResType = nullptr, HINSTANCE hInstance = nullptr);
    // The same from a resource of type 28, laying the bar out again afterwards.
    BOOL LoadFromResourceType28(LPCTSTR lpszResID, HINSTANCE hInstance = nullptr);
    BOOL LoadFromResourceType28ID(UINT uiResID, HINSTANCE hInstance = nullptr);
    BOOL LoadFromBuffer(LPCTSTR lpszBuffer);
    // The images of the description shared by panels and tab-row elements.
    CZUVIToolBarImages& GetDescriptionImages() { return m_imagesDescription; }
    // The picture behind the caption (image 0), drawn while the theme shows header pictures.
    CZUVIToolBarImages& GetBackgroundImages() { return m_imagesBackground; }
    // An application button the bar deletes with itself (or when it gets another one this way).
    void SetOwnedApplicationButton(CZUVIRibbonMainButton* pButton, CSize sizeButton);
    // Customization
    // The panel's key in the customization data (its own key joined with its category's); panels
    // without an own key get theirs first, in the order of the bar. -1 when it cannot be customized.
    int GetPanelKey(CZUVIRibbonPanel* pPanel);
    CZUVIRibbonPanel* FindPanelByKey(int nPanelKey) const;
    // The first panel with the key in the category with that key (-1: in any category), or null.
    CZUVIRibbonPanel* FindPanel(int nCategoryKey, int nPanelKey) const;
    // Takes a category made elsewhere (a custom one) at the end of the list; the bar owns it.
    void AppendCategory(CZUVIRibbonCategory* pCategory);
    // Own keys of new panels start at least here.
    void RaiseNextPanelKey(int nKey) { m_nNextPanelKey = std::max(m_nNextPanelKey, nKey); }
    // Keys of custom categories that were deleted are given out again, never below 1.
    void LowerNextCategoryKey(int nBy) { m_nNextCategoryId = std::max(1, m_nNextCategoryId - nBy); }
    int GetNextCategoryKey() const { return m_nNextCategoryId; }
    // Customization dialog
    // Runs the customization sheet modally, on the ribbon page or on the Quick Access Toolbar page.
    virtual void OnCustomize(BOOL bRibbonPage);

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL QueryPaneTrait() const override;
    BOOL CanBeShown() const override { return FALSE; }
    BOOL AllowsDragging() const override { return FALSE; }

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnCancelMode();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPostRecalcLayout(WPARAM wParam, LPARAM lParam);
    void ShowKeyTipsAfterPopup();
    afx_msg BOOL OnNeedTipText(UINT id, NMHDR* pNMH, LRESULT* pResult);
    // Key tips
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    // Settings and display modes
    afx_msg void OnSizing(UINT nSide, LPRECT lpRect);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg void OnSysColorChange();
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnOpenPinnedFile(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateQATItems(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    // System buttons and the system menu
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    // Ribbon status bar
    void SetRemoveFrameMenu(BOOL bSet) { m_bRemoveFrameMenu = bSet; }
    DECLARE_MESSAGE_MAP()

private:
    static CZUVIVisualManager* Theme();
    // The frame's caption is drawn without glass from now on.
    void ClearFrameGlass();
    BOOL HasToolTipHelpLine(UINT nCommand) const;
    // Creation
    BOOL RegisterWithParent(CWnd* pParentWnd);
    void CreateToolTip();
    CZUVIRibbonCategory* FirstShownCategory() const;
    BOOL IsCategoryShown(const CZUVIRibbonCategory* pCategory) const;
    void NotifyCategoryChanged();
    void ActivateAfterRemoval(int nIndex);
    // Layout
    BOOL IsBodyHidden() const;
    CSize MeasureCaptionButton() const;
    int PlaceCaptionButtons(const CRect& rectClient);
    void PlaceApplicationButton(const CRect& rectClient, int nAppButtonWidth);
    void PlaceQuickAccessToolbar(CDC* pDC, const CRect& rectClient);
    int MeasureTab(CDC* pDC, CZUVIRibbonCategory* pCategory, int nShare) const;
    void PlaceTabs(CDC* pDC, const CRect& rectTabRow, int nLeft, int nRight);
    void PlaceContextCaptions();
    void PlaceTabRowElements(CDC* pDC, const CRect& rectTabRow);
    BOOL AreCaptionElementsSuppressed();
    void PlaceCaptionMDITabs(CDC* pDC, BOOL bBodyHidden);
    void RebuildTabs();
    void LayoutActiveCategory(CDC* pDC, const CRect& rectCategory);
    // Input
    void OnMouseMoveAt(UINT nFlags, CPoint point);
    void RedrawElement(const CZUVIBaseRibbonElement* pElement, int nInflate = 0);
    CRect ClickableCaptionRect() const;
    CZUVIRibbonCaptionButton* CaptionButtonAt(CPoint point);
    void StopAutoRepeat();
    // Accessibility
    BOOL IsBodyAreaShown() const;
    CZUVIBaseAccessibleObject* AccessibleChild(int nChildId);
    // Painting
    void DrawCaption(CDC* pDC, const CRect& rectTabRow);
    void DrawCaptionPicture(CDC* pDC);
    void DrawCaptionButtons(CDC* pDC);
    void DrawTabs(CDC* pDC, const CRect& rectTabRow);
    void DrawCaptionMDITabs(CDC* pDC);
    // Where the theme writes the title: beside the caption tabs, not under them.
    CRect GetCaptionTitleRect() const;
    // A right press on a caption tab activates its document, a middle press closes it.
    void OnCaptionMDITabPress(const MSG& msg);

    BOOL m_bReplaceFrameCaption;
    BOOL m_bToolTipHelpLineEnabled = FALSE;
    CString m_strToolTipHelpLine;
    std::vector<UINT> m_toolTipHelpLineCommands;
    UINT m_nToolTipHelpLineCommand = 0;
    BOOL m_bScenicLook = FALSE;
    BOOL m_bScenicLookSet = FALSE;
    std::unique_ptr<CZUVIRibbonMinimizeButton> m_pMinimizeButton;
    CZUVIRibbonMainButton* m_pMainButton = nullptr;
    DWORD m_dwState = 0;
    int m_nTabSeparator = 0;
    BOOL m_bCaptionOnGlass = FALSE;
    CRect m_rectActiveCategory;
    HICON m_hCaptionIcon = nullptr;  // not owned
    CRect m_rectCaptionIcon;
    std::unique_ptr<CZUVIRibbonCaptionMDITabs> m_pCaptionMDITabs;
    // Where the line under the caption tabs was drawn last; it stays while the tabs have no room.
    int m_nMDITabLineY = -1;
    BOOL m_bCaptionHidden = FALSE;
    BOOL m_bCaptionCentered = FALSE;
    BOOL m_bSystemCaptionFont = TRUE;

    // Model
    BOOL m_bInDialogBar = FALSE;
    BOOL m_bInDialog = FALSE;
    int m_nBarHeight = 0;
    int m_nTabRowHeight = 0;
    int m_nCategoryHeight = 0;
    BOOL m_bRecalcCategoryHeight = TRUE;
    CFont m_fontBold;
    CFont m_fontUnderline;
    CZUVIRibbonCategory* m_pActiveCategory = nullptr;
    std::vector<std::unique_ptr<CZUVIRibbonCategory>> m_categories;
    // Application button and backstage
    CString m_strPinnedFilePath;
    CZUVIRibbonCategory* CreateCategoryObject(LPCTSTR lpszName, UINT uiSmallImagesResID, UINT uiLargeImagesResID,
                                              CSize sizeSmallImage, CSize sizeLargeImage, CRuntimeClass* pRTI);
    CZUVIRibbonPanel* ReplaceSpecialCategory(std::unique_ptr<CZUVIRibbonCategory>& pSlot,
                                             CZUVIRibbonCategory* pCategory, LPCTSTR lpszName,
                                             CRuntimeClass* pPanelClass);
    CZUVIRibbonBackstageView* FindBackstageView() const;
    std::vector<CZUVIRibbonCategory*> GetSpecialCategories() const;
    void LoadBackstageCloseImage();
    void PlaceBackstageBand();
    // Paints the band of the backstage view with its close button; FALSE when the bar paints on.
    BOOL DrawBackstageBand(CDC* pDC);
    std::unique_ptr<CZUVIRibbonCategory> m_pMainCategory;
    std::unique_ptr<CZUVIRibbonCategory> m_pBackstageCategory;
    std::unique_ptr<CZUVIRibbonCategory> m_pBackstageWindowCategory;
    BOOL m_bBackstageWindowShown = FALSE;
    // The backstage panel shown now: the window's while it is open, else the view's.
    CZUVIRibbonBackstageViewPanel* GetShownBackstagePanel() const;
    BOOL m_bUseBackstage = FALSE;
    int m_nBackstagePageToOpen = -1;
    int m_nBackstageDefaultPage = 0;
    BOOL m_bBackstageMode = FALSE;
    BOOL m_bBackstagePageCaptions = FALSE;
    int m_nBackstageBandOffset = 0;
    int m_nBackstageFrameValue = 0;
    int m_nBackstageOption = 0;
    int m_nBackstageOption2 = 0;
    int m_nBackstageTransitionEffect = 0;
    int m_nBackstageTransitionTime = 300;
    CRect m_rectBackstageBand;
    CZUVIToolBarImages m_imagesBackstageClose;
    CZUVIRibbonBackstageCloseButton m_backstageCloseButton;
    // Command search
    std::unique_ptr<CZUVIRibbonCommandsComboBox> m_pCommandSearch;
    BOOL m_bSearchSkipDisabled = FALSE;
    int m_nSearchMaxResults = 5;
    BOOL m_bSearchHiddenCategories = TRUE;
    int m_nNextCategoryId = 1;
    int m_nCaptionHeight = 0;
    CRect m_rectCaption;
    CRect m_rectCaptionText;
    CSize m_sizeApplicationButton;
    CZUVIBaseRibbonElement* m_pHotElement = nullptr;
    CZUVIBaseRibbonElement* m_pPressedElement = nullptr;
    BOOL m_bTrackingMouseLeave = FALSE;
    BOOL m_bElementsInvalidated = FALSE;
    BOOL m_bQATOnTop = TRUE;
    int m_nTabSqueezePercent = 0;
    std::vector<CZUVIRibbonCategory*> m_cutTabs;  // categories whose tabs were narrowed in the last layout
    CZUVIRibbonButtonsGroup m_tabRowElements;
    int m_nTabRowSystemCount = 0;
    int m_nCategoryTop = 0;
    CToolTipCtrl* m_pToolTip = nullptr;  // owned
    BOOL m_bFullRedrawPending = FALSE;
    BOOL m_bWasMaximized = FALSE;
    BOOL m_bAutoRepeatRunning = FALSE;
    int m_nAutoRepeatDelay = 100;
    BOOL m_bGlassActive = FALSE;
    BOOL m_bTabRowOnGlass = FALSE;
    CRect m_rectSystemButtons;
    BOOL m_bToolTipsEnabled = TRUE;
    BOOL m_bToolTipDescriptions = TRUE;
    int m_nToolTipWidth = 210;
    int m_nToolTipWidthLarge = 318;
    BOOL m_bNoCategoryVisible = FALSE;
    UINT m_nLastShownContextId = 0;
    std::array<CZUVIRibbonCaptionButton, 3> m_captionButtons;
    std::vector<std::unique_ptr<CZUVIRibbonContextCaption>> m_contextCaptions;
    int m_nLastAccessibleChild = -1;
    CZUVIRibbonTabsGroup m_tabs;
    CZUVIRibbonQuickAccessToolbar m_QAT;
    std::vector<UINT> m_pendingQATCommands;
    int m_nQATBelowHeight = 0;
    CSize m_sizeSpacing = CSize(0, 0);
    BOOL m_bHitTestForToolTip = FALSE;
    BOOL m_bRemoveFrameMenu = TRUE;
    // Key tips
    void OnKeyTipTimer();
    BOOL PreTranslateKeyDown(UINT nKey);
    BOOL HasFocusInBar(BOOL bChildren) const;
    CWnd* KeyTipOwner() const;
    void AddScopeKeyTips(CObject* pScope);
    void AddTopLevelKeyTips();
    void RedrawKeyTipHost();
    void MoveFocusMark(CZUVIBaseRibbonElement* pFrom, CZUVIBaseRibbonElement* pTo);
    BOOL m_bKeyTipsEnabled = TRUE;
    int m_nKeyTipDelay = 200;
    BOOL m_bKeyTipTimerPending = FALSE;
    BOOL m_bTrackingEditMenu = FALSE;
    int m_nKeyTipLevel = -1;
    CObject* m_pKeyTipParent = nullptr;
    CObject* m_pKeyTipScope = nullptr;
    CString m_strTypedKeys;
    BOOL m_bSuppressFocusKeyTips = FALSE;
    BOOL m_bKeyTipsAfterPopup = FALSE;
    std::vector<CZUVIRibbonKeyTip*> m_keyTips;  // owned
    BOOL m_bCollectingForKeyboard = FALSE;
    // Settings and display modes
    BOOL m_bPrintPreviewEnabled = TRUE;
    BOOL m_bCustomizationEnabled = FALSE;
    CZUVIToolBarImages m_imagesCustomization;
    CZUVIToolBarImages m_imagesCustomizationLarge;
    int m_nTabRowOnDark = 0;
    int m_nQATOnDark = 0;
    int m_nCaptionTabsColorMode = 1;
    BOOL m_bAutoHideMode = FALSE;
    CZUVIRibbonPanelMenuBar* m_pPopupHost = nullptr;
    // A press that switches a category popup or opens the auto-hide popup; TRUE when it is used up.
    BOOL OnDisplayModePress(CPoint point);
    void CloseCategoryPopupForTab(CPoint point);
    CSize CalcAutoHideCollapsedSize();
    // The client rectangle of the window that shows the bar: the popup host's while there is one.
    CRect GetHostClientRect() const;
    CZUVIRibbonAutoHideButton m_autoHideButton;
    // Auto-hide mode lasts only while the frame is maximized (or minimized).
    void LeaveAutoHideWhenRestored();
    // State
    void ApplySavedPlace(int nQATOnTop);
    void ApplySavedModes(BOOL bAutoHide, BOOL bMinimized);
    void ApplySavedCustomization(const CString& text);
    BOOL WriteSavedState(CZUVIRegistry& registry);
    CZUVIRibbonCustomizationData m_customizationData;
    int m_nVersionStamp = 0;
    // Context menus
    void FillRibbonItems(CMenu& menu);
    BOOL RunContextMenuCommand(int nChoice, CZUVIBaseRibbonElement* pHit, CZUVIPopupMenu* pPopupParent);
    void FillQATDefaultItems(CMenu& menu);
    BOOL FillElementItems(CMenu& menu, CZUVIBaseRibbonElement* pHit, BOOL& bComplete);
    CZUVIBaseRibbonElement* ElementToAdd(CZUVIBaseRibbonElement* pHit) const;
    BOOL RunQATCommand(int nChoice, CZUVIBaseRibbonElement*& pHit);
    void ForgetElement(const CZUVIBaseRibbonElement* pElement);
    void RelayoutAfterQATChange(BOOL bQATMoved, int nQATHeightBefore);
    BOOL m_bQATCustomizeForm = FALSE;
    // Print preview
    void EnterPrintPreview();
    void LeavePrintPreview();
    BOOL m_bPrintPreviewMode = FALSE;
    CZUVIRibbonCategory* m_pPrintPreviewCategory = nullptr;  // owned by the category list
    std::vector<int> m_hiddenForPrintPreview;
    CZUVIRibbonCategory* m_pSavedActiveCategory = nullptr;
    // System buttons and the system menu
    // Forgets the tab-row element as hot or pressed and deletes it.
    void RemoveCaptionElement(int nIndex);
    void AppendSystemButtons(HWND hChild, HMENU hMenu);
    BOOL m_bMDIChildMaximized = FALSE;
    BOOL m_bUseSystemMenu = FALSE;
    // Description loading
    void BuildFromDescription(const CZUVIRibbonInfo& info);
    CZUVIToolBarImages m_imagesDescription;
    CZUVIToolBarImages m_imagesBackground;
    // The theme's recoloured copy of the caption picture; empty when the theme keeps it as it is.
    CZUVIToolBarImages m_imagesBackgroundRecolored;
    std::unique_ptr<CZUVIRibbonMainButton> m_pOwnedMainButton;
    // Customization
    void AssignPanelKeys();
    void RemoveCustomItems();
    void CreateRecordedCustomItems();
    void ApplyCustomNames();
    void ApplyCustomOrder();
    void GiveCustomKeyTips();
    void ActivateFirstShownInOrder();
    int m_nNextPanelKey = 1;
    // The names (and tab keys) of standard categories and the names of panels the user renamed, by key.
    std::map<int, std::pair<CString, CString>> m_standardCategoryNames;
    std::map<int, CString> m_standardPanelNames;
};
