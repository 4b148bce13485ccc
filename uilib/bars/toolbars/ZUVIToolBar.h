#pragma once
// The library's command bar: a dockable control bar holding an ordered list of buttons that it
// measures, wraps into rows or columns, places and paints through the theme. Every toolbar window
// is listed while it lives; the bars keep their buttons under "%sRUZToolBar-%d" and the
// application-wide toolbar options under "%sRUZToolbarParameters".
//
// The class splits its code by concern: ZUVIToolBar.cpp (creation and the button list),
// ZUVIToolBarState.cpp (registry state), ZUVIToolBarImagesSizes.cpp (image sets and sizes),
// ZUVIToolBarLayout.cpp and ZUVIToolBarPaint.cpp.

#include "platform/mfc/MfcGdi.h"
#include "platform/mfc/MfcList.h"
#include "platform/mfc/MfcMap.h"
#include "uilib/bars/managers/ZUVICommandManager.h"
#include "uilib/docking/panes/ZUVIBaseToolBar.h"
#include "uilib/docking/panes/ZUVIControlBarImpl.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/bars/toolbars/ZUVIToolbarDropSource.h"
#include "uilib/bars/toolbars/ZUVIToolbarDropTarget.h"

#include <array>
#include <map>
#include <vector>

class CToolTipCtrl;
class CZUVIFrameImpl;
class CZUVIDockBar;
class CZUVIRegistry;
class CZUVIToolbarButton;
class CZUVIToolbarMenuButton;

// The bitmaps one image load takes; 0 leaves a role out. Bitmaps always come from the application's
// resource module (the module field is kept for the record's layout only).
struct CZUVIToolBarParams
{
    UINT m_uiColdResID = 0;
    UINT m_uiResID = 0;
    UINT m_uiDisabledResID = 0;
    UINT m_uiLargeColdResID = 0;
    UINT m_uiLargeResID = 0;
    UINT m_uiLargeDisabledResID = 0;
    UINT m_uiMenuResID = 0;
    UINT m_uiMenuDisabledResID = 0;
    UINT m_uiResourceModule = 0;
};

class CZUVIToolBar : public CZUVIBaseToolBar
{
    DECLARE_SERIAL(CZUVIToolBar)

public:
    static constexpr DWORD DefaultBarStyle = 0x50402808;  // child, visible, top with a bottom border, gripper
    // Bits of the dynamic layout mode.
    static constexpr DWORD LayoutStretch = 0x1;
    static constexpr DWORD LayoutHorizontal = 0x2;
    static constexpr DWORD LayoutMRUWidth = 0x4;
    static constexpr DWORD LayoutHorzDock = 0x8;
    static constexpr DWORD LayoutVertDock = 0x10;
    static constexpr DWORD LayoutLengthIsHeight = 0x20;
    static constexpr DWORD LayoutCommit = 0x40;
    // Bar style bits read by the layout.
    static constexpr DWORD BarStyleFixed = 0x2;
    static constexpr DWORD BarStyleDynamic = 0x4;
    static constexpr DWORD BarStyleStandardToolBar = 0x8;
    // An unbounded length.
    static constexpr int UnlimitedLength = 32767;

    CZUVIToolBar();
    ~CZUVIToolBar() override;

    // --- creation and the button list (ZUVIToolBar.cpp) ---
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = DefaultBarStyle, UINT nID = 0xE800);
    virtual BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = 0x800, DWORD dwStyle = DefaultBarStyle,
                          CRect rcBorders = CRect(1, 1, 1, 1), UINT nID = 0xE800);
    // Every toolbar window, in creation order. UI thread only.
    static const std::vector<CZUVIToolBar*>& GetToolbarList() { return s_toolbars; }
    // The frame whose list of torn-off bars holds this bar (set by that frame): a bar deleted by any
    // other hand, its own class with its window included, leaves the list as it goes.
    void SetTornOffKeeper(CZUVIFrameImpl* pKeeper) { m_pTornOffKeeper = pKeeper; }
    // The frame's context help holds the mouse meanwhile: entering drops every bar's pressed and
    // hot button, so that nothing is left half-clicked when the help cursor takes over.
    static void SetHelpMode(BOOL bOn);

    // Rebuilds the buttons (and the default buttons) from command ids, 0 for a separator; without
    // ids, that many separators. With remapping every button takes the next image of this bar's range.
    virtual BOOL SetButtons(const UINT* lpIDArray, int nIDCount, BOOL bRemapImages = TRUE);
    // Takes ownership of the button on success; -1 (the caller keeps it) for a refused command or a
    // position outside 0..count. -1 appends (before the chevron).
    virtual int InsertButton(CZUVIToolbarButton* pButton, int nPos = -1);
    virtual int InsertButtonCopy(const CZUVIToolbarButton& button, int nPos = -1);
    virtual int InsertSeparator(int nPos = -1);
    virtual BOOL RemoveButton(int nIndex);
    virtual void RemoveAllButtons();
    virtual void ResetAllImages();
    virtual void Deactivate();
    virtual void RestoreFocus();
    virtual void OnLargeIconsChanged() {}
    virtual void GetButtonRect(int nIndex, CRect& rect) const;
    virtual void GetButtonInvalidateRect(int nIndex, CRect& rect) const;
    virtual void SetButtonStyle(int nIndex, UINT nStyle);
    virtual BOOL AllowsTextLabels() const { return TRUE; }
    virtual BOOL DefaultTrueQuery(CZUVIToolbarButton*, DROPEFFECT) { return TRUE; }
    virtual BOOL HasDefaultButtons() const { return m_uiOriginalResID != 0; }
    virtual void OnAfterRestore() {}
    // The button under a client point that the layout shows; -1 for none or a separator.
    virtual int HitTestButton(CPoint point);
    virtual BOOL GetCommandMessage(UINT nID, CString& strMessage) const;
    virtual BOOL SetDefaultButtonText(CZUVIToolbarButton* pButton);
    virtual void UpdateButtonFonts();
    virtual BOOL GetMenuBarState() const { return FALSE; }
    // After a theme change: the rounded shape, the layout, the images and the insert-marker pen follow the theme.
    virtual void UpdateThemeHelper();
    virtual void RebuildCommandMap();
    virtual CWnd* GetCommandTarget() const;
    virtual BOOL LookupButtonShortcut(CZUVIToolbarButton* pButton, CString& strShortcut);
    virtual BOOL OnMenuItemChosen(CZUVIToolbarButton*) { return FALSE; }
    virtual BOOL IsPaletteMode() const { return FALSE; }
    virtual BOOL AllowsCustomizeMenu() const { return TRUE; }
    // FALSE keeps the bar off the customize sheet's list of toolbars the user shows or hides.
    virtual BOOL AllowsShowOnList() const { return TRUE; }
    virtual BOOL DefaultFalseQuery() const { return FALSE; }
    virtual BOOL OnMenuChar(UINT) { return FALSE; }
    virtual void OnCustomizeModeChanged(BOOL bCustomize);
    virtual BOOL IsMenuModeButton(CZUVIToolbarButton*) const { return m_bMenuMode; }
    virtual BOOL AllowsAltDrag() const { return TRUE; }
    virtual void RecalcAndRedraw();
    virtual int CountVisibleButtons() const;

    int GetButtonCount() const { return int(m_Buttons.GetCount()); }
    CZUVIToolbarButton* GetButton(int nIndex) const;
    const CObList& GetAllButtons() const { return m_Buttons; }
    const CObList& GetOrigButtons() const { return m_OrigButtons; }
    const CObList& GetOrigResetButtons() const { return m_OrigResetButtons; }
    int FindButtonIndex(const CZUVIToolbarButton* pButton) const;
    int FindCommandIndex(UINT nID, int nStart = 0) const;
    UINT GetButtonCommand(int nIndex) const;
    UINT GetButtonStyle(int nIndex) const;
    CString GetButtonText(int nIndex) const;
    BOOL SetButtonText(int nIndex, LPCTSTR lpszText);
    BOOL SetButtonDisplay(int nIndex, LPCTSTR lpszText, BOOL bShowText, BOOL bShowImage);
    int ReplaceButton(UINT nID, const CZUVIToolbarButton& button, BOOL bAll = FALSE);
    CZUVIToolbarButton* GetVisibleButton(int nOrdinal) const;
    int GetVisibleOrdinal(int nIndex) const;
    CZUVIToolbarButton* GetHotButtonObject() const { return GetButton(m_iHot); }
    int GetHotButtonIndex() const { return m_iHot; }
    int GetPressedButtonIndex() const { return m_iButtonCapture; }
    int GetSelectedButtonIndex() const { return m_iSelected; }
    int GetHighlightedButtonIndex() const { return m_iHighlighted; }
    // The chevron, the last button while it exists; null without one.
    CZUVIToolbarButton* GetChevronButton() const { return m_pCustomizeBtn; }
    void SetOriginalButtons(const CObList& buttons);
    BOOL IsCreatedByUser() const;
    BOOL IsLocked() const { return m_bLocked; }
    void SetLocked(BOOL bLocked) { m_bLocked = bLocked; }
    BOOL IsMenuMode() const { return m_bMenuMode; }
    void SetMenuMode(BOOL bMenuMode) { m_bMenuMode = bMenuMode; }
    BOOL IsTextLabels() const { return m_bTextLabels; }
    void EnableTextLabels(BOOL bEnable);
    void SetLargeIconsAllowed(BOOL bAllowed) { m_bLargeIconsAreEnbaled = bAllowed; }
    BOOL IsLargeIconsAllowed() const { return m_bLargeIconsAreEnbaled; }
    void SetMenuDefaultSizes(BOOL bDefault) { m_bMenuDefaultSizes = bDefault; }
    void SetHideFlaggedButtons(BOOL bHide) { m_bHideFlaggedButtons = bHide; }
    void SetFloatingLengthLimit(int nLimit) { m_nMaxFloatingLength = nLimit; }
    void SetDrawBorders(BOOL bDraw) { m_bDrawBorders = bDraw; }
    void SetGrayDisabledButtons(BOOL bGray) { m_bGrayDisabledButtons = bGray; }
    void SetNoDropTarget(BOOL bNoDropTarget) { m_bNoDropTarget = bNoDropTarget; }
    BOOL IsFloated() const { return m_bFloated; }
    BOOL IsRoundShape() const { return m_bRoundShape; }
    COLORREF GetMarkerColor() const { return m_clrMarker; }
    CZUVIToolbarButton* RedrawButton(int nIndex, BOOL bErase = TRUE);
    void RedrawChevron();
    void UpdateWindowRegion();

    static COLORREF GetDefaultTextColor();
    static int FindCommandButtons(UINT nID, CObList& buttons);
    static BOOL IsBasicCommand(UINT nID);
    static void AddBasicCommand(UINT nID);
    static const std::vector<UINT>& GetBasicCommands() { return s_basicCommands; }
    static void SetNonPermittedCommands(const std::vector<UINT>& commands) { s_nonPermittedCommands = commands; }
    static BOOL IsCommandPermitted(UINT nID);

    // --- state (ZUVIToolBarState.cpp) ---
    // The bar's archive: side bits and visibility, the buttons, the text-labels flag, the window
    // caption and the most-recently-used width. A damaged archive is refused whole.
    void Serialize(CArchive& ar) override;
    BOOL LoadState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = UINT(-1)) override;
    BOOL SaveState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = UINT(-1)) override;
    virtual BOOL DeleteSavedState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = UINT(-1));
    // The defaults-changed flag: the bar's default buttons differ from the saved ones.
    virtual BOOL GetStateFlag() const { return m_bResourceWasChanged; }
    virtual void RestoreOriginalButtons();
    virtual void SaveOriginalItems(CZUVIRegistry& registry);
    virtual BOOL LoadOriginalItems(CZUVIRegistry& registry);
    virtual BOOL RestoreButtonsFromList(const CObList& previousDefaults);
    void SaveResetItems(CZUVIRegistry& registry);
    BOOL LoadResetItems(CZUVIRegistry& registry);
    // A bar whose state is kept elsewhere (the menu bar) is left out of the workspace's toolbar walk.
    virtual BOOL IsExcludedFromStateLoading() const { return FALSE; }

    static BOOL LoadParameters(LPCTSTR lpszProfileName = nullptr);
    static BOOL SaveParameters(LPCTSTR lpszProfileName = nullptr);
    static BOOL LoadLargeIconsParameter(LPCTSTR lpszProfileName = nullptr);
    static CCmdUsageCount& GetCommandsUsage() { return s_usageCount; }

    // --- images and sizes (ZUVIToolBarImagesSizes.cpp) ---
    virtual BOOL LoadBitmapSet(UINT uiResID, UINT uiColdResID = 0, UINT uiMenuResID = 0, BOOL bLocked = FALSE,
                               UINT uiDisabledResID = 0, UINT uiMenuDisabledResID = 0);
    virtual BOOL LoadToolBarSet(UINT uiResID, UINT uiColdResID = 0, UINT uiMenuResID = 0, BOOL bLocked = FALSE,
                                UINT uiDisabledResID = 0, UINT uiMenuDisabledResID = 0, UINT uiHotResID = 0);
    virtual BOOL LoadImagesFromParams(const CZUVIToolBarParams& params, BOOL bLocked = FALSE);
    virtual BOOL LoadToolBarFromParams(UINT uiResID, const CZUVIToolBarParams& params, BOOL bLocked = FALSE);
    BOOL LoadToolBar(UINT uiResID, BOOL bLocked = FALSE) { return LoadToolBarSet(uiResID, 0, 0, bLocked); }
    CSize GetCurrentImageSize() const;
    void SetBarSizes(CSize sizeButton, CSize sizeImage, BOOL bDontScale = FALSE);
    void RefreshAllImages();
    int GetFirstImageIndex() const { return m_iImagesOffset; }
    UINT GetResourceID() const { return m_uiOriginalResID; }
    CSize GetLockedButtonSize() const { return m_sizeCurButtonLocked; }
    CSize GetLockedImageSize() const { return m_sizeCurImageLocked; }

    // The eight image roles of a bar and of the application.
    enum ImageRole
    {
        ImagesNormal,
        ImagesCold,
        ImagesDisabled,
        ImagesLarge,
        ImagesLargeCold,
        ImagesLargeDisabled,
        ImagesMenu,
        ImagesMenuDisabled,
        ImageRoleCount
    };
    // A locked bar's own set of a role.
    CZUVIToolBarImages& GetOwnImages(ImageRole role) { return m_ownImages[role]; }
    // The application's shared set of a role.
    static CZUVIToolBarImages& GetSharedImages(ImageRole role);
    // The set this bar draws a role from: its own (locked) or the shared one, the large variant with
    // large icons on (not in menu mode) when that set holds images.
    CZUVIToolBarImages* SelectImageSet(ImageRole normalRole, ImageRole largeRole);
    CZUVIToolBarImages& GetLockedImages() { return m_ownImages[ImagesNormal]; }
    CZUVIToolBarImages& GetLockedLargeImages() { return m_ownImages[ImagesLarge]; }
    static CZUVIToolBarImages& GetImages() { return GetSharedImages(ImagesNormal); }
    static CZUVIToolBarImages& GetLargeImages() { return GetSharedImages(ImagesLarge); }

    static void SetDefaultSizes(CSize sizeButton, CSize sizeImage);
    static void SwitchLargeIcons(BOOL bLargeIcons);
    static BOOL IsLargeIcons() { return s_bLargeIcons; }
    static CSize GetButtonSize() { return s_sizeCurButton; }
    static CSize GetImageSize() { return s_sizeCurImage; }
    static CSize GetDefaultButtonSize() { return s_sizeButton; }
    static CSize GetDefaultImageSize() { return s_sizeImage; }
    static CSize GetMenuButtonSize();
    static CSize GetScaledMenuImageSize();
    static CSize GetMenuImageSize() { return s_sizeMenuImage; }
    static double GetLargeIconsRatio() { return s_dblLargeImageRatio; }
    static void SetAutoDisabledImages(BOOL bAuto) { s_bAutoGrayInactiveImages = bAuto; }
    static BOOL IsAutoDisabledImages() { return s_bAutoGrayInactiveImages; }
    // Command id to image index in the shared normal set, filled from toolbar resources; -1 when absent.
    static int GetDefaultImage(UINT nID);
    static void ResetDefaultImages() { s_DefaultImages.clear(); }
    // The images the user drew or imported; refused (FALSE) without a bitmap, or with another image
    // size unless the size may be adjusted to the default one.
    static BOOL SetUserImageSet(CZUVIToolBarImages* pUserImages, BOOL bAdjustSize = FALSE);
    static CZUVIToolBarImages* GetUserImageSet() { return s_pUserImages; }
    // The user images scaled for the screen when the library scales for DPI, else the set itself.
    static CZUVIToolBarImages* GetUserImagesToDraw();
    // The owner of the set lets it go before it deletes it.
    static void ReleaseUserImageSet() { s_pUserImages = nullptr; }
    // Writes the user images back to their file when their count changed since the last time.
    static BOOL SaveChangedUserImages();
    // At exit: the shared sets, the default image map, the usage counters and the image strips'
    // shared drawing resources go.
    static void ReleaseSharedImages();
    // A disabled set made by greying the normal images rather than loaded from a bitmap.
    static BOOL IsAutoMadeDisabledSet(const CZUVIToolBarImages* pImages);

    // --- layout (ZUVIToolBarLayout.cpp) ---
    virtual int GetRowHeight() const;
    virtual int GetColumnWidth() const;
    virtual BOOL AllowsExtraButtonSize() const { return TRUE; }
    virtual void RepositionButtons();
    virtual CSize CalcBarLayout(int nLength, DWORD dwMode);
    virtual int CalcMaxButtonHeight();
    virtual void GetSeparatorRect(CZUVIToolbarButton* pButton, CRect& rect, BOOL bHorz) const;
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    virtual CSize CalcContentSize(BOOL bVertical);
    virtual void StretchToLength(CSize& size, int nLength, BOOL bVertical);
    virtual void AdjustLayout();
    void FitWindowToLayout();
    // The button size in effect: locked or application sizes, large when allowed, plus the theme's
    // extra size when the bar allows it.
    CSize GetButtonSizeInEffect() const;
    int WrapButtons(int nWidth, int nHeightLimit, CDC* pDC, int nColumnWidth = -1, int nRowHeight = -1);
    void FitButtonsToLength(int nLength, BOOL bLengthIsHeight);

    // --- painting (ZUVIToolBarPaint.cpp) ---
    virtual void PaintBar(CDC* pDC);
    virtual BOOL DrawButton(CDC* pDC, CZUVIToolbarButton* pButton, CZUVIToolBarImages* pImages, BOOL bHighlighted,
                            BOOL bDrawDisabledImages);
    // Lets a bar draw a button from another strip, or from none (null).
    virtual void OnSelectButtonImages(CZUVIToolbarButton* pButton, CZUVIToolBarImages*& pImages);
    virtual void OnAfterFillBackground(CDC*) {}
    virtual void DrawSeparator(CDC* pDC, const CRect& rect, BOOL bHorz);
    BOOL IsButtonHighlighted(int nIndex) const;

    // --- application-wide switches ---
    // The application's customization option that lets the theme draw the toolbars.
    static void SetDrawingMode(BOOL bDrawing) { s_bDrawingMode = bDrawing; }
    static BOOL IsDrawingMode() { return s_bDrawingMode; }
    // Set while the user customizes the bars: buttons are then selected instead of run.
    static BOOL IsCustomizeMode() { return s_bCustomizeMode; }
    static void SetCustomizeMode(BOOL bCustomize) { s_bCustomizeMode = bCustomize; }
    static CZUVIToolBar* GetSelectedToolbar() { return s_pSelToolbar; }
    // The text colour of hot buttons; -1 takes the button text colour.
    static COLORREF GetHotTextColor() { return s_clrTextHot; }
    static void SetHotTextColor(COLORREF clrText) { s_clrTextHot = clrText; }
    // The button drawn highlighted on any bar; null when none.
    static CZUVIToolbarButton* s_pHotButton;
    // When off, buttons do not register their images with the command manager.
    static BOOL s_bImageRegistration;
    static BOOL s_bShowTooltips;
    static BOOL s_bShowShortcutKeys;
    static BOOL s_bRecentlyUsedMenus;
    static BOOL s_bShowAllMenusAfterDelay;
    static UINT s_uiResetToolbarMessage;
    static UINT s_uiResetPromptMessage;

    // Input (ZUVIToolBarInput.cpp)
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    virtual void SetHotButton(int iButton);
    virtual BOOL ProcessMnemonic(UINT nChar);
    virtual BOOL DropPreviousMenu();
    virtual BOOL DropNextMenu();
    virtual BOOL OnSendCommand(const CZUVIToolbarButton* pButton, BOOL bControlNotify, UINT nCode, WPARAM wParam,
                               LPARAM lParam);
    virtual void ShowCommandMessage(UINT nID);
    BOOL SetHotButtonByPointer(CZUVIToolbarButton* pButton);
    BOOL DropDownButtonMenu(CZUVIToolbarButton* pButton);
    BOOL PostButtonCommand(CZUVIToolbarButton* pButton);
    // The first menu button whose menu is open, and its position; null and -1 when none.
    CZUVIToolbarMenuButton* FindOpenMenuButton(int* pIndex = nullptr) const;
    // When the keyboard cues change: buttons whose text has a mnemonic are repainted on every bar.
    static void RedrawMnemonicButtons();
    // Installed by the frames while a popup menu tracks the mouse, so that the bars still hot-track.
    static void SetMenuHotTrackingHook(BOOL bInstall);
    static BOOL IsMouseHookInstalled();
    // The usage counters behind menus that hide rarely used items.
    static void CountCommandUse(UINT nID) { s_usageCount.AddUse(nID); }
    static BOOL IsCommandRarelyUsed(UINT nID);

    // Tooltips (ZUVIToolBarTooltips.cpp)
    virtual BOOL QueryOwnerFrame(CZUVIToolbarButton*, CString&) { return FALSE; }
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    void RebuildTooltips(BOOL bRecreate = TRUE);

    // Command state (ZUVIToolBarCommandState.cpp)
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler);
    void UpdateButtonCmdUI(int nIndex);
    BOOL IsIgnoreSetText() const { return m_bIgnoreSetText; }

    // Accessibility (ZUVIToolBarAccessibility.cpp)
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    HRESULT accDoDefaultAction(VARIANT varChild) override;
    BOOL PrepareAccChildData(int nChildId) override;
    void NotifyAccFocus(int nIndex) override;

    // Customization (ZUVIToolBarCustomizeMode.cpp)
    // The commands of the button context menu, and of a new menu button.
    static constexpr UINT CmdResetToDefault = 16910;
    static constexpr UINT CmdCopyButtonImage = 16911;
    static constexpr UINT CmdDeleteButton = 16912;
    static constexpr UINT CmdButtonAppearance = 16913;
    static constexpr UINT CmdImage = 16914;
    static constexpr UINT CmdText = 16915;
    static constexpr UINT CmdImageAndText = 16916;
    static constexpr UINT CmdStartGroup = 16917;
    static constexpr UINT CmdNewMenuButton = 16918;
    // Every bar is told; FALSE when the mode already had that value.
    static BOOL SwitchCustomizeMode(BOOL bCustomize);
    virtual BOOL PrepareCustomizeMenu(CZUVIToolbarButton* pButton, CMenu* pMenu);
    virtual CZUVIToolbarButton* CreateDroppedButton(COleDataObject* pDataObject);
    virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave();
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    virtual int FindDropIndex(CPoint point, CRect& rectMarker);
    virtual void MoveButtonByDrag(CZUVIToolbarButton* pButton, CPoint ptStart, CPoint ptEnd);
    virtual void DrawInsertMarker(CDC* pDC);
    int GetDropIndex() const { return m_iDragIndex; }
    static CZUVIToolbarDropSource& GetDropSource() { return s_DropSource; }

    // Chevron (ZUVIToolBarCustomizeMode.cpp)
    void SetChevronEnabled(BOOL bEnable, UINT uiCustomizeCmd = 0, LPCTSTR lpszCustomizeText = nullptr,
                           BOOL bQuickCustomize = FALSE);
    BOOL IsQuickCustomize() const { return m_bQuickCustomize; }
    // The partner bar that the chevron puts on one row with this bar or on two rows; the pairing is
    // mutual. With bSiblingFirst this bar is the one that moves when the pair shares a row.
    void SetSiblingToolBar(CZUVIToolBar* pSibling, BOOL bSiblingFirst = FALSE);
    CZUVIToolBar* GetSiblingToolBar() const { return m_pSiblingToolBar; }
    // The partner is docked in the same dock bar as this bar.
    BOOL CanHandleSiblings() const;
    BOOL IsOneRowWithSibling() const;
    void ShowPartnerOnOneRow();
    void ShowPartnerOnTwoRows();

protected:
    CString StateKey(LPCTSTR lpszProfileName, int nIndex, UINT uiID) const;
    void RecreateMarkerPen();
    void DeleteButtonList(CObList& list);
    // Takes the bar off the list of all toolbars and the pointers that single it out.
    void ForgetToolbar();
    void CopyButtonsInto(CObList& target) const;
    void RebuildResetButtons();
    // Reads the archived button list into a fresh list; the archive's exception on damage.
    void ReadButtonList(CArchive& ar, CObList& buttons);
    BOOL ReadButtonsValue(CZUVIRegistry& registry, LPCTSTR lpszName, CObList& buttons);
    void ApplyLoadedButtons(CObList& buttons);
    void RemoveNonPermittedButtons();
    BOOL IsStretchedForLayout() const;
    BOOL IsDockedHorizontal() const;
    CSize MeasureButton(CZUVIToolbarButton* pButton, CDC* pDC, CSize sizeDefault, BOOL bHorz) const;
    BOOL IsHiddenFlagged(const CZUVIToolbarButton* pButton) const;
    CSize GetImageSizeToDraw(double dblScale) const;
    CZUVIToolBarImages* ChooseButtonImages(CZUVIToolbarButton* pButton, int nIndex, CZUVIToolBarImages* pNormal,
                                           CZUVIToolBarImages* pCold, CZUVIToolBarImages* pDisabled,
                                           CZUVIToolBarImages* pMenu, CZUVIToolBarImages* pMenuDisabled);
    void DrawSelectedButtonFrame(CDC* pDC);
    BOOL LoadImageInto(CZUVIToolBarImages& images, UINT uiResID);
    BOOL MakeDisabledCopy(CZUVIToolBarImages& source, CZUVIToolBarImages& target);
    void RecomputeLockedCurrentSizes();

    // Chevron hooks: the chevron (the last button while it exists) keeps the buttons the layout
    // hides, may offer a customize command and may be left out of the measure.
    BOOL ChevronHasContent() const;
    void ChevronClearHidden();
    void ChevronAddHidden(CZUVIToolbarButton* pButton);
    BOOL IsChevronHidden() const;
    void SetChevronHidden(BOOL bHidden);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg LRESULT OnResetPrompt(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    std::array<CZUVIToolBarImages, ImageRoleCount> m_ownImages;
    BOOL m_bLocked = FALSE;
    BOOL m_bLargeIconsAreEnbaled = TRUE;
    BOOL m_bTextLabels = FALSE;
    BOOL m_bDrawTextLabels = FALSE;
    int m_nMaxBtnHeight = 0;
    CSize m_sizeButtonLocked{23, 22};
    CSize m_sizeImageLocked{16, 15};
    CSize m_sizeCurButtonLocked{23, 22};
    CSize m_sizeCurImageLocked{16, 15};
    BOOL m_bDontScaleLocked = FALSE;
    int m_iButtonCapture = -1;
    int m_iHot = -1;
    int m_iSelected = -1;
    int m_iHighlighted = -1;
    CObList m_Buttons;
    CObList m_OrigButtons;
    CObList m_OrigResetButtons;
    BOOL m_bResourceWasChanged = FALSE;
    BOOL m_bRememberFocus = TRUE;
    BOOL m_bFloated = FALSE;
    BOOL m_bNoDropTarget = FALSE;
    CToolTipCtrl* m_pToolTip = nullptr;
    int m_nTooltipsCount = 0;
    int m_iDragIndex = -1;
    CRect m_rectDrag;
    CPen m_penDrag;
    COLORREF m_clrMarker = 0;
    CZUVIToolbarButton* m_pDragButton = nullptr;
    CPoint m_ptStartDrag{-1, -1};
    BOOL m_bIsDragCopy = FALSE;
    BOOL m_bStretchButton = FALSE;
    CRect m_rectTrack;
    int m_iImagesOffset = -1;
    UINT m_uiOriginalResID = 0;
    BOOL m_bTracked = FALSE;
    CPoint m_ptLastMouse{-1, -1};
    BOOL m_bMenuMode = FALSE;
    CWnd* m_pWndLastCapture = nullptr;
    HWND m_hwndLastFocus = nullptr;
    BOOL m_bDisableControlsIfNoHandler = TRUE;
    BOOL m_bRouteCommandsViaFrame = TRUE;
    BOOL m_bDisableCustomize = FALSE;
    CSize m_sizeLast{0, 0};
    std::map<UINT, CZUVIToolbarButton*> m_AcellKeys;
    BOOL m_bDrawBorders = TRUE;
    BOOL m_bGrayDisabledButtons = TRUE;
    BOOL m_bIgnoreSetText = FALSE;
    int m_nMaxFloatingLength = 0;
    CZUVIToolbarButton* m_pCustomizeBtn = nullptr;
    BOOL m_bQuickCustomize = FALSE;
    BOOL m_bSiblingFirst = FALSE;
    CZUVIToolBar* m_pSiblingToolBar = nullptr;
    int m_iAccHotItem = -10;
    BOOL m_bRoundShape = FALSE;
    BOOL m_bNoRepositionOnSize = FALSE;
    BOOL m_bLibraryStrings = FALSE;
    BOOL m_bMenuDefaultSizes = FALSE;
    BOOL m_bHideFlaggedButtons = FALSE;

    // Input
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    // Menu-mode bars announce the item the pointer has rested on to accessibility clients.
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnCancelMode();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpWndPos);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg void OnSysColorChange();
    CWnd* GetOwnerOrParent() const;
    BOOL OpenMenuBlocksNavigation() const;
    void RestoreIdlePrompt();
    void SendCommandToOwner(UINT nID, UINT nCode = 0, LPARAM lParam = 0);
    void AnnounceAccFocus(int nIndex, BOOL bStateChanged);
    void TakeCaptureFromOthers();
    void GiveCaptureBack();
    void SetPressedLook(int nIndex, BOOL bPressed);
    void TakeFocusForParentBar();
    void PressButtonAt(UINT nFlags, CPoint point);
    void ReleaseButtonAt(CPoint point);
    static UINT ToggledCheckStyle(UINT nStyle);
    BOOL IsMDISystemMenuButton(const CZUVIToolbarButton* pButton) const;
    void TrackHotButton(CPoint point);
    void RequestLeaveTracking();
    void OnHotButtonChanged(int nOldHot);
    BOOL IsActiveBar() const;
    void CancelPressAndTracking();
    void SwitchOpenMenu(CZUVIToolbarMenuButton* pOpen, CZUVIToolbarMenuButton* pNew);
    void SelectHighlightedButton();
    void MakeHighlightedHot();
    BOOL DropAdjacentMenu(int nStep);
    BOOL OwnsPopupBar(const CZUVIToolBar* pToolBar) const;
    void ForgetHotButton();
    static LRESULT CALLBACK ToolBarMouseProc(int nCode, WPARAM wParam, LPARAM lParam);
    static void OnHookedMouseMove(CPoint ptScreen);

    // Tooltips
    afx_msg BOOL OnNeedToolTipText(UINT nID, NMHDR* pNMH, LRESULT* pResult);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlAeroForButtons(WPARAM wParam, LPARAM lParam);
    void RelayToToolTip(MSG* pMsg);
    virtual CString GetButtonTooltipText(CZUVIToolbarButton* pButton);

    // Command state
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnToolbarGetButton(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnToolbarButtonCount(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnToolbarGetItemRect(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnToolbarGetButtonText(WPARAM wParam, LPARAM lParam);

    // Customization
    afx_msg void OnCustomizeResetToDefault();
    afx_msg void OnCustomizeCopyImage();
    afx_msg void OnCustomizeDelete();
    afx_msg void OnCustomizeDisplay(UINT nID);
    afx_msg void OnCustomizeStartGroup();
    static void TellBarsCustomizeModeChanged(BOOL bCustomize);
    static void RelayoutVisibleBars();
    static void RepaintWhole(CWnd* pWnd);
    void SelectAsCustomizedBar();
    void SetSelectedButton(int nIndex);
    BOOL OnCustomizePress(UINT nFlags, CPoint point);
    BOOL IsOverSelectedButtonEdge() const;
    void StartButtonResize(CZUVIToolbarButton* pButton);
    void OnCustomizeMouseMove(CPoint point);
    BOOL OnCustomizeRelease(CPoint point);
    void EndButtonResize();
    void DragButton(CZUVIToolbarButton* pButton, CPoint point);
    void FinishButtonDrag(CZUVIToolbarButton* pButton, DROPEFFECT effect);
    void RemoveDraggedAway(int nIndex);
    void RelayTabOwner();
    BOOL MovesByGroupDrag(int nOldIndex, int nDropIndex) const;
    void AfterButtonDropped();
    int FindDropIndexInColumn(CPoint point, CRect& rectMarker) const;
    int FindDropIndexInRows(CPoint point, CRect& rectMarker) const;
    static void ThickenMarker(CRect& rectMarker, const CRect& rectClient, BOOL bHorz);
    void OnCustomizeContextMenu(CPoint point);
    void TrackCustomizeMenu(CZUVIToolbarButton* pButton, int nIndex, CPoint ptScreen);
    void PrepareDisplayChoices(CZUVIToolbarButton* pButton, CMenu* pMenu);
    CZUVIToolbarDropTarget m_DropTarget;
    BOOL m_bResizeFeedbackShown = FALSE;

    // Chevron
    void RelayoutForChevron();
    void UnlinkSibling();
    // The dock bar that holds this bar and its partner; null when they are not docked in one.
    CZUVIDockBar* DockBarWithSibling() const;

    // Button appearance
    afx_msg void OnCustomizeAppearance();
    afx_msg void OnCustomizeNewMenuButton();
    // The appearance dialog for one button of this bar; TRUE when the user confirmed.
    BOOL ShowAppearanceDialog(CZUVIToolbarButton* pButton);

    // Non-client area
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    // The size-all cursor over the gripper of a docked bar.
    BOOL SetGripperCursor();
    CZUVIControlBarImpl m_Impl{this};

private:
    // The DWORD parameters in their stored order, each bound to the value it reads or writes.
    struct Parameter
    {
        LPCTSTR name;
        int* value;
    };
    static std::array<Parameter, 8> ParameterTable(int& nMenuAnimation, int& nLook2000);
    // Takes the button out of the list and deletes it, letting go of what still points at it.
    void DeleteButtonAt(POSITION pos);

    CZUVIFrameImpl* m_pTornOffKeeper = nullptr;

    static std::vector<CZUVIToolBar*> s_toolbars;
    static CCmdUsageCount s_usageCount;
    static BOOL s_bLargeIcons;
    static double s_dblLargeImageRatio;
    static CSize s_sizeButton;
    static CSize s_sizeImage;
    static CSize s_sizeMenuButton;
    static CSize s_sizeMenuImage;
    static CSize s_sizeCurButton;
    static CSize s_sizeCurImage;
    static BOOL s_bDrawingMode;
    static BOOL s_bCustomizeMode;
    static CZUVIToolBar* s_pSelToolbar;
    static COLORREF s_clrTextHot;
    static BOOL s_bAutoGrayInactiveImages;
    static CZUVIToolBarImages* s_pUserImages;
    static int s_nUserImagesSavedCount;
    static std::map<UINT, int> s_DefaultImages;
    static std::vector<UINT> s_nonPermittedCommands;
    static std::vector<UINT> s_basicCommands;

    // Input
    static HHOOK s_hookMouse;
    static CZUVIToolBar* s_pLastHookedToolbar;

    // Customization
    static CZUVIToolbarDropSource s_DropSource;
};
