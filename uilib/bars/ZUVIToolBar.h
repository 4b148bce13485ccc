#pragma once
// The library's command bar: a dockable control bar holding a list of buttons. Every toolbar
// window is listed while it lives; the bars keep their buttons under "%sRUZToolBar-%d" and the
// application-wide toolbar options under "%sRUZToolbarParameters".

#include "platform/mfc/MfcGdi.h"
#include "platform/mfc/MfcList.h"
#include "uilib/bars/ZUVICommandManager.h"
#include "uilib/docking/ZUVIBaseToolBar.h"
#include "uilib/drawing/ZUVIToolBarImages.h"

#include <array>
#include <vector>

class CZUVIToolbarButton;

class CZUVIToolBar : public CZUVIBaseToolBar
{
    DECLARE_SERIAL(CZUVIToolBar)

public:
    static constexpr DWORD DefaultBarStyle = 0x50402808;  // child, visible, top with a bottom border, gripper

    CZUVIToolBar() = default;
    ~CZUVIToolBar() override;

    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = DefaultBarStyle, UINT nID = 0xE800);

    // Every toolbar window, in creation order. UI thread only.
    static const std::vector<CZUVIToolBar*>& GetToolbarList() { return s_toolbars; }

    // --- state ---
    // The bar's archive: side bits and visibility, the buttons, the text-labels flag, the window
    // caption and the most-recently-used width.
    void Serialize(CArchive& ar) override;
    BOOL LoadState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = UINT(-1)) override;
    BOOL SaveState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = UINT(-1)) override;
    // The defaults-changed flag: the bar's default buttons differ from the saved ones.
    virtual BOOL GetStateFlag() const { return m_bResourceWasChanged; }
    // A bar whose state is kept elsewhere (the menu bar) is left out of the workspace's toolbar walk.
    virtual BOOL IsExcludedFromStateLoading() const { return FALSE; }

    static BOOL LoadParameters(LPCTSTR lpszProfileName = nullptr);
    static BOOL SaveParameters(LPCTSTR lpszProfileName = nullptr);
    static BOOL LoadLargeIconsParameter(LPCTSTR lpszProfileName = nullptr);
    static CCmdUsageCount& GetCommandsUsage() { return s_usageCount; }
    // At exit: the usage counters and the image strips' shared drawing resources go.
    static void CleanUpImages();

    // --- buttons ---
    // Takes ownership of the button on success; -1 (the caller keeps it) for a position outside
    // 0..count. -1 appends.
    virtual int InsertButton(CZUVIToolbarButton* pButton, int nPos = -1);
    int GetButtonCount() const { return int(m_Buttons.GetCount()); }
    CZUVIToolbarButton* GetButton(int nIndex) const;
    // The button under a client point that the layout shows; -1 for none or a separator.
    virtual int HitTestButton(CPoint point);
    // Lets a bar draw a button from another strip, or from none (null).
    virtual void OnSelectButtonImages(CZUVIToolbarButton* pButton, CZUVIToolBarImages*& pImages);
    // The button drawn highlighted on any bar; null when none.
    static CZUVIToolbarButton* s_pHotButton;

    // --- images ---
    // A locked bar draws its buttons from its own strips, the large one when it holds images.
    CZUVIToolBarImages& GetLockedImages() { return m_ImagesLocked; }
    CZUVIToolBarImages& GetLockedLargeImages() { return m_LargeImagesLocked; }
    // The strips every other bar shares; the large one is taken when it holds images.
    static CZUVIToolBarImages& GetImages();
    static CZUVIToolBarImages& GetLargeImages();

    // --- layout and theme ---
    virtual void AdjustLayout();
    virtual void UpdateButtonFonts();
    // After a theme change: the rounded shape, the layout and the insert-marker pen follow the theme.
    virtual void UpdateThemeHelper();
    BOOL IsRoundShape() const { return m_bRoundShape; }
    BOOL IsLocked() const { return m_bLocked; }
    void SetLocked(BOOL bLocked) { m_bLocked = bLocked; }
    BOOL IsTextLabels() const { return m_bTextLabels; }
    void EnableTextLabels(BOOL bEnable) { m_bTextLabels = bEnable; }
    COLORREF GetMarkerColor() const { return m_clrMarker; }

    // --- application-wide switches ---
    static void SetLargeIcons(BOOL bLargeIcons);
    static BOOL IsLargeIcons() { return s_bLargeIcons; }
    static CSize GetButtonSize() { return s_sizeCurButton; }
    static CSize GetImageSize() { return s_sizeCurImage; }
    // The images the user drew or imported; refused (FALSE) without a bitmap, or with another image
    // size unless the size may be adjusted to the default one.
    static BOOL SetUserImageSet(CZUVIToolBarImages* pUserImages, BOOL bAdjustSize = FALSE);
    static CZUVIToolBarImages* GetUserImageSet() { return s_pUserImages; }
    // The owner of the set lets it go before it deletes it.
    static void ReleaseUserImageSet() { s_pUserImages = nullptr; }
    // Writes the user images back to their file when their count changed since the last time.
    static BOOL SaveChangedUserImages();
    // The application's customization option that lets the theme draw the toolbars.
    static void SetDrawingMode(BOOL bDrawing) { s_bDrawingMode = bDrawing; }
    static BOOL IsDrawingMode() { return s_bDrawingMode; }
    // Set while the user customizes the bars: buttons are then selected instead of run.
    static BOOL IsCustomizeMode() { return s_bCustomizeMode; }
    static void SetCustomizeMode(BOOL bCustomize) { s_bCustomizeMode = bCustomize; }
    // The text colour of hot buttons; -1 takes the button text colour.
    static COLORREF GetHotTextColor() { return s_clrTextHot; }
    static void SetHotTextColor(COLORREF clrText) { s_clrTextHot = clrText; }
    // When off, buttons do not register their images with the command manager.
    static BOOL s_bImageRegistration;
    static BOOL s_bShowTooltips;
    static BOOL s_bShowShortcutKeys;
    // Kept for the popup menus, which read them while they open.
    static int s_nMenuAnimation;
    static BOOL s_bRecentlyUsedMenus;
    static BOOL s_bMenuShadows;
    static BOOL s_bShowAllMenusAfterDelay;

protected:
    CString StateKey(LPCTSTR lpszProfileName, int nIndex, UINT uiID) const;
    void RecreateMarkerPen();
    void RemoveAllButtons();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CObList m_Buttons;
    CZUVIToolBarImages m_ImagesLocked;
    CZUVIToolBarImages m_LargeImagesLocked;
    BOOL m_bLocked = FALSE;
    BOOL m_bTextLabels = FALSE;
    BOOL m_bResourceWasChanged = FALSE;
    BOOL m_bRoundShape = FALSE;
    CPen m_penMarker;
    COLORREF m_clrMarker = 0;

private:
    // The DWORD parameters in their stored order, each bound to the value it reads or writes.
    struct Parameter
    {
        LPCTSTR name;
        int* value;
    };
    static std::array<Parameter, 8> ParameterTable(int& nMenuAnimation, int& nLook2000);

    static std::vector<CZUVIToolBar*> s_toolbars;
    static CCmdUsageCount s_usageCount;
    static BOOL s_bLargeIcons;
    static CSize s_sizeCurButton;
    static CSize s_sizeCurImage;
    static BOOL s_bDrawingMode;
    static BOOL s_bCustomizeMode;
    static COLORREF s_clrTextHot;
    static CZUVIToolBarImages* s_pUserImages;
    static int s_nUserImagesSavedCount;
};
