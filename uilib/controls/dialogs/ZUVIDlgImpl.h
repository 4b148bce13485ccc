#pragma once
// The companion object of every themed dialog-like window: it subclasses the window's standard
// controls into the library's themed classes, answers their colour requests, paints pieces of the
// background, pre-processes input for the library's popup menus and tooltips, keeps the window's
// placement in the registry, draws the owner-drawn caption and frame, and shows the information
// tips next to controls. The owner forwards its messages here; this object never outlives it.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcArray.h"
#include "platform/mfc/MfcList.h"
#include "platform/mfc/MfcMap.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

#include <uxtheme.h>

#include <map>
#include <memory>
#include <vector>

class CToolTipCtrl;
class CZUVIControlsLayout;
class CZUVIFrameCaptionButton;
class CZUVIPopupMenu;
class CZUVIShadowManager;

// One information icon beside a control.
struct CZUVIControlInfoTip
{
    HWND hwndControl = nullptr;
    CString text;
    CString description;
    int verticalAlignment = 0;  // DT_VCENTER centred, DT_BOTTOM bottom, else top
    CRect rectIcon;             // dialog client coordinates; empty until drawn
    int image = 0;              // kCustomImage: drawn by the dialog
    BOOL clickable = FALSE;
    CPoint offset;

    static constexpr int kCustomImage = 999;
};

class CZUVIDlgImpl
{
public:
    explicit CZUVIDlgImpl(CWnd& owner);
    virtual ~CZUVIDlgImpl();
    CZUVIDlgImpl(const CZUVIDlgImpl&) = delete;
    CZUVIDlgImpl& operator=(const CZUVIDlgImpl&) = delete;

    // The kinds of standard control that theming replaces, by window class.
    enum ControlKind
    {
        KindButton,
        KindGroupBox,
        KindProgress,
        KindSlider,
        KindEdit,
        KindComboBox,
        KindScrollBar,
        KindSpin,
        KindStatic,
        KindIPAddress,
        KindNone = -1
    };
    // Replaces the class that theming creates for a kind (null restores the built-in one).
    static void RegisterControlClass(ControlKind kind, CRuntimeClass* pClass);
    static ControlKind ControlKindOf(LPCTSTR lpszClassName, DWORD style);

    // --- configuration ---
    void EnableVisualManagerStyle(BOOL bEnable, BOOL bNonClientArea = FALSE,
                                  const CList<UINT, UINT>* pExcludedIDs = nullptr);
    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    BOOL IsVisualManagerNCArea() const { return m_bVisualManagerNCArea; }
    BOOL EnableAero(const MARGINS& margins);
    BOOL HasAeroMargins() const;
    const MARGINS& GetAeroMargins() const { return m_aeroMargins; }
    void EnableBackstageMode();
    BOOL IsBackstageMode() const { return m_bBackstageMode; }
    void EnableGestures(BOOL bEnable);
    void EnableClientAreaDragging(BOOL bEnable) { m_bClientAreaDragging = bEnable; }
    BOOL IsClientAreaDragging() const { return m_bClientAreaDragging; }
    void BroadcastUnderlineChange(BOOL bShow, BOOL bRedraw);
    void SetActiveMenu(CZUVIPopupMenu* pMenu);
    void EnableStateSaving(BOOL bEnable, LPCTSTR lpszProfile = nullptr);
    void ExcludeWindowClass(LPCTSTR lpszClassName) { m_excludedClasses.push_back(lpszClassName); }
    BOOL IsWhiteBackground() const { return m_bWhiteBackground; }
    // Static controls (and the other controls answered like them) get a white background.
    void SetWhiteBackground(BOOL bWhite) { m_bWhiteBackground = bWhite; }
    // The background image (kept by the caller) and where it goes: 0 tiled, 1-4 a corner.
    void SetBackgroundImage(CZUVIToolBarImages* pImages, int nLocation);
    BOOL HasBackgroundImage() const;
    int GetBackgroundLocation() const { return m_nBackgroundLocation; }
    void SetNoDropShadow(BOOL bNoShadow) { m_bNoDropShadow = bNoShadow; }
    // Group boxes that theming creates leave their drawing to the owner's background (see
    // DrawGroupBoxes), so that the controls inside them are never painted over.
    void SetGroupBoxesOnBackground(BOOL bOnBackground) { m_bGroupBoxesOnBackground = bOnBackground; }
    BOOL IsGroupBoxesOnBackground() const { return m_bGroupBoxesOnBackground; }
    void SetHadBorderAndCaption(BOOL bHadBorder, BOOL bHadCaption);
    BOOL HadCaption() const { return m_bHadCaption; }
    void SetLastFocusedChild(HWND hWnd) { m_hwndLastFocused = hWnd; }
    // Given to every themed edit child once the window exists; -1 gives nothing.
    void SetEditsVerticalAlignment(int nAlignment);
    void EnableEditsThemedGlyphs(int nEnable);
    // At dialog initialisation check boxes, radio buttons and labels take the size of their content,
    // except the controls of the excluded ids.
    void EnableAutoSizeControls(BOOL bEnable, const CList<UINT, UINT>* pExcludedIDs = nullptr);
    // Replaces the anchor layout; null means CZUVIStaticLayout. A class that is not a layout is
    // refused and changes nothing.
    void EnableLayout(BOOL bEnable, CRuntimeClass* pLayoutClass = nullptr, BOOL bSizeGrip = TRUE);
    CZUVIControlsLayout* GetLayout() const { return m_pLayout.get(); }
    BOOL HasSizeGrip() const { return m_bSizeGrip; }
    CRect GetSizeGripRect() const { return m_rectSizeGrip; }
    // The smallest window size the user may size to; a sheet sets it once it has grown its window.
    void SetMinTrackSize(CSize size) { m_sizeMinTrack = size; }

    // --- message entry points ---
    int OnCreate();
    void OnInitDialog();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnActivate(UINT nState, CWnd* pWndOther);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    BOOL PreTranslateMessage(MSG* pMsg);
    void OnDestroy();
    void OnGetMinMaxInfo(MINMAXINFO* pMMI);
    CSize GetScrollToFocusDelta();
    // The layout pass; the owner calls it on every size change.
    void AdjustControlsLayout();
    void DrawSizeGrip(CDC* pDC);
    BOOL ProcessMouseClick(POINT ptScreen);
    BOOL ProcessMouseMove(POINT ptScreen);

    // --- placement in the registry ---
    BOOL LoadState(LPCTSTR lpszProfile = nullptr);
    BOOL SaveState(LPCTSTR lpszProfile = nullptr);
    BOOL ApplyWindowPlacement(const WINDOWPLACEMENT& placement);
    BOOL GetRegistrySection(LPCTSTR lpszProfile, CString& section);
    BOOL IsPlacementRestored() const { return m_bPlacementRestored; }

    // --- background painting ---
    // Without an image: the fallback brush fills the rectangle, when one is set.
    void DrawBackgroundImage(CDC* pDC, CRect rect);
    // The brush the dialog lends for one painting of its frame, so that its own colour continues
    // there; null returns it.
    void SetFallbackBackgroundBrush(CBrush* pBrush) { m_pFallbackBrush = pBrush; }
    void DrawGroupBoxes(CDC* pDC);
    void ClearAeroAreas(CDC* pDC);

    // --- owner-drawn caption and frame ---
    BOOL IsOwnerDrawCaption();
    BOOL IsLibraryDialogSwitchOn();
    void OnChangeVisualManager();
    int GetCaptionHeight();
    CRect GetCaptionRect();
    void UpdateCaptionButtons(BOOL bRedraw = TRUE, BOOL bRecreate = TRUE);
    void UpdateCaptionButtonsState(BOOL bRedraw = TRUE);
    const std::vector<std::unique_ptr<CZUVIFrameCaptionButton>>& GetCaptionButtons() const { return m_captionButtons; }
    BOOL OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    UINT OnNcHitTest(CPoint ptScreen);
    BOOL OnNcPaint();
    // Bands of the client area that continue into the owner-drawn frame.
    enum NcAreaKind
    {
        NcAreaCustom,
        NcAreaHeader,
        NcAreaFooter,
        NcAreaBackground
    };
    // Draws the part of a band (client coordinates) at the client's top or bottom that lies in the
    // owner-drawn frame, as the kind asks; FALSE when nothing was drawn.
    BOOL DrawNcArea(CRect rectBand, int nKind);
    void OnNcActivate(BOOL& bActive);
    void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    void OnNcMouseMove(UINT nHitTest, CPoint ptScreen);
    void OnMouseMove(CPoint ptClient);
    void OnLButtonDown(CPoint ptClient);
    void OnLButtonUp(CPoint ptClient);
    void OnSysCommand(UINT nID);
    void UpdateShadow(BOOL bActive);
    CZUVIShadowManager* GetShadowManager() const { return m_pShadowManager.get(); }

    // --- whole handlers of the owner's frame and system messages ---
    // The library's dialog and property sheet answer these alike: the machinery's part above, then
    // the owner's default handling of the message being handled.
    void HandleActivate(UINT nState, CWnd* pWndOther);
    void HandleEnable(BOOL bEnable);
    LRESULT HandleNcHitTest(CPoint ptScreen);
    void HandleNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    void HandleNcMouseMove(UINT nHitTest, CPoint ptScreen);
    void HandleMouseMove(CPoint ptClient);
    void HandleLButtonUp(CPoint ptClient);
    void HandleSysCommand(UINT nID);
    void HandleWindowPosChanged(WINDOWPOS* lpwndpos);
    void HandleGetMinMaxInfo(MINMAXINFO* pMMI);
    void HandleSysColorChange();
    void HandleSettingChange(LPCTSTR lpszSection);
    LRESULT HandleUndocumentedNcDraw();
    // A size change: the owner-drawn frame follows the new size and the caption is updated later.
    void FollowSizeWithFrame();

    // --- information tips ---
    void SetControlInfoTip(UINT nID, LPCTSTR lpszText, int nVertAlign = DT_TOP, BOOL bRedraw = FALSE, int nImage = 0,
                           BOOL bClickable = FALSE, const POINT& offset = CPoint(0, 0));
    void SetControlInfoTip(CWnd* pWndControl, LPCTSTR lpszText, int nVertAlign = DT_TOP, BOOL bRedraw = FALSE,
                           int nImage = 0, BOOL bClickable = FALSE, const POINT& offset = CPoint(0, 0));
    void InitInfoTips();
    void DrawInfoTips(CDC* pDC);
    HWND HitTestInfoTip(POINT ptClient, CString& text, CString& description, BOOL& bClickable);
    BOOL OnNeedToolTipText(NMHDR* pNMH, LRESULT* pResult);
    BOOL OnSetCursor();
    BOOL OnInfoTipClick(POINT ptClient);
    void UpdateToolRect();
    void PopInfoTip();
    BOOL HasInfoTips() const { return !m_infoTips.empty(); }
    const CZUVIControlInfoTip* FindInfoTip(HWND hwndControl) const;
    // The bitmap for when the SVG icon list gives no images, by the screen's scale, and its size.
    static UINT InfoTipFallbackImage(double scale, BOOL bRichColors, int& nSize);
    // The information-tip images; answers their size, (0, 0) when none could be loaded.
    static CSize LoadInfoTipImages(CZUVIToolBarImages& images);
    static CRect CalcInfoTipRect(const CRect& rectControl, int nVertAlign, const POINT& offset);

    static constexpr UINT kInfoTipToolId = 101;

protected:
    BOOL HasOwnerWindow() const { return ::IsWindow(m_owner.GetSafeHwnd()); }
    BOOL IsExcludedId(UINT nID, const CList<UINT, UINT>* pGivenIDs) const;
    BOOL IsExcludedClass(const CString& className) const;
    void ThemeChild(CWnd* pChild, const CList<UINT, UINT>* pGivenIDs);
    void AutoSizeControls();
    // Hands the pending edit settings to the edit children and forgets them.
    void ApplyEditSettings();
    CWnd* CreateControlObject(ControlKind kind);
    void RedrawOwnerWithChildren();
    CRect MarginBand(const CRect& client, int nSide) const;
    HBRUSH StaticColor(CDC* pDC, CWnd* pWnd);
    HBRUSH ButtonColor(CDC* pDC, CWnd* pWnd);
    BOOL UsesWhiteBrush();
    CWnd* CurrentMenuWindow() const;
    BOOL PreTranslateKeyDown(MSG* pMsg);
    BOOL PreTranslateMouseWheel(MSG* pMsg);
    int AttachLayout();
    void MakeOwnerResizable();
    void UpdateSizeGrip(BOOL& bInvalidated);

    CRect SavedRectFromPlacement(const WINDOWPLACEMENT& placement) const;
    BOOL IsAcceptablePlacementRect(const CRect& rect) const;

    void ApplyDropShadow();
    void ApplyOwnerDrawnFrame();
    void RestoreSystemFrame();
    void RedrawFrame();
    CPoint ScreenToWindowPoint(CPoint ptScreen);
    CRect ClientRectInWindow() const;
    BOOL CanDrawNcArea(const CRect& rectBand, int nKind);
    void DrawNcBand(CDC& dc, const CRect& rect, const CRect& rectClient, int nKind);
    void TrackCaptionButtons(CPoint ptScreen);
    void RepaintCaptionButton(CZUVIFrameCaptionButton* pButton);
    void StopCaptionButtonsTracking();
    CZUVIFrameCaptionButton* FindCaptionButton(UINT nHit) const;

    CZUVIControlInfoTip* InfoTipUnder(POINT ptClient);

    CWnd& m_owner;
    BOOL m_bNoDropShadow = FALSE;
    BOOL m_bGroupBoxesOnBackground = TRUE;
    BOOL m_bVisualManagerStyle = FALSE;
    BOOL m_bVisualManagerNCArea = FALSE;
    std::vector<std::unique_ptr<CWnd>> m_subclassedControls;
    MARGINS m_aeroMargins{};
    BOOL m_bTransparentStatics = TRUE;

    std::vector<std::unique_ptr<CZUVIFrameCaptionButton>> m_captionButtons;
    UINT m_nHotCaptionButton = 0;
    UINT m_nPressedCaptionButton = 0;
    CRect m_rectRedraw;
    BOOL m_bStyleChanging = FALSE;
    BOOL m_bWindowRgn = FALSE;
    BOOL m_bHadBorder = FALSE;
    BOOL m_bHadCaption = TRUE;

    BOOL m_bWhiteBackground = FALSE;
    BOOL m_bClientAreaDragging = FALSE;

    CToolTipCtrl* m_pInfoToolTip = nullptr;
    std::map<UINT, CZUVIControlInfoTip> m_pendingInfoTips;
    std::map<HWND, CZUVIControlInfoTip> m_infoTips;
    HWND m_hwndHotInfoTip = nullptr;
    CZUVIToolBarImages m_infoTipImages;

    CList<UINT, UINT> m_excludedIDs;
    BOOL m_bAutoSizeControls = FALSE;
    CList<UINT, UINT> m_autoSizeExcludedIDs;
    int m_nPendingEditAlignment = -1;
    int m_nPendingEditThemedGlyphs = -1;
    std::vector<CString> m_excludedClasses;

    BOOL m_bBackstageMode = FALSE;
    BOOL m_bSaveState = FALSE;
    BOOL m_bPlacementRestored = FALSE;
    CString m_strProfile;

    CZUVIToolBarImages* m_pBackgroundImage = nullptr;
    int m_nBackgroundLocation = 0;
    CPoint m_ptBackgroundOffset;
    CBrush* m_pFallbackBrush = nullptr;

    std::unique_ptr<CZUVIShadowManager> m_pShadowManager;
    HWND m_hwndLastFocused = nullptr;

    std::unique_ptr<CZUVIControlsLayout> m_pLayout;
    BOOL m_bSizeGrip = FALSE;
    CRect m_rectSizeGrip;
    CSize m_sizeMinTrack;

private:
    friend LRESULT CALLBACK ZUVIDialogMenuHookProc(int nCode, WPARAM wParam, LPARAM lParam);
    static HHOOK s_hookMouse;
    static CZUVIDlgImpl* s_pMenuTarget;
};
