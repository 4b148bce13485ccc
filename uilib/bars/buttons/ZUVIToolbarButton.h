#pragma once
// One item of a command bar: a toolbar button, a menu-bar item, a popup menu item or an entry of the
// customization command list, and the base of every specialised button. A plain object (no window)
// that its bar owns; it measures and paints itself in the rectangle its bar gives it and archives
// itself (with its run-time class) for bar state, the menu hash and drag data between bars.

#include "platform/mfc/Mfc.h"
#include "uilib/core/accessibility/ZUVIAccessibilityRecord.h"

#include <vector>

class CZUVIToolBarImages;
class CZUVIToolbarMenuButton;
class CZUVIToolTipCtrl;
class CZUVIToolBar;
class CMenu;
class COleDataSource;
class COleDataObject;

class CZUVIToolbarButton : public CObject
{
    DECLARE_SERIAL(CZUVIToolbarButton)
public:
    // Bits of the style word.
    static constexpr UINT StyleSeparator = 0x1;
    static constexpr UINT StateChecked = 0x10000;
    static constexpr UINT StatePressed = 0x20000;
    static constexpr UINT StateDisabled = 0x40000;
    static constexpr UINT StateIndeterminate = 0x100000;
    static constexpr UINT StyleMenuBreak = 0x20000000;
    // Pressed or checked: drawn pressed.
    static constexpr UINT StatePressedLook = StatePressed | StateChecked;
    // Theme states of the button face.
    static constexpr int FaceNormal = 0;
    static constexpr int FacePressed = 1;
    static constexpr int FaceHighlighted = 2;

    CZUVIToolbarButton();
    // An id other than 0 on an unlocked button makes the command manager agree with the image.
    CZUVIToolbarButton(UINT uiID, int iImage, LPCTSTR lpszText = nullptr, BOOL bUserButton = FALSE,
                       BOOL bLocked = FALSE);
    ~CZUVIToolbarButton() override = default;

    // --- library-wide ---
    // "RUZToolbarButton%lx" with the module instance handle, registered once per process.
    static CLIPFORMAT GetClipboardFormat();
    // A button rebuilt from drag data, or null; a damaged or foreign record gives null.
    static CZUVIToolbarButton* CreateFromOleData(COleDataObject* pDataObject);
    // The upper-cased character after the first single "&", or 0.
    static UINT GetMnemonicKey(const CString& strText);

    // While one lives on this thread, the images that buttons being read would register with the
    // command manager are held back: Commit hands them on (to an enclosing hold, else to the
    // command manager) once the read was accepted; without it they are dropped, so that a refused
    // archive, or drag data that is only looked at, leaves the command manager as it was.
    class ImageRegistrationHold
    {
    public:
        ImageRegistrationHold();
        ~ImageRegistrationHold();
        ImageRegistrationHold(const ImageRegistrationHold&) = delete;
        ImageRegistrationHold& operator=(const ImageRegistrationHold&) = delete;
        void Commit();
        // Registers at once, or holds back while a hold lives.
        static void Register(UINT nID, int iImage, BOOL bUser);

    private:
        struct Registration
        {
            UINT nID;
            int iImage;
            BOOL bUser;
        };
        std::vector<Registration> m_held;
        ImageRegistrationHold* m_pOuter;
        static inline thread_local ImageRegistrationHold* s_pCurrent = nullptr;
    };
    // Labels under images are word-wrapped.
    static BOOL s_bWrapText;

    void Initialize();
    void FillAndFrame(CDC* pDC, const CRect& rect, BOOL bHighlight, BOOL bMenuImageArea);

    // --- the virtual interface; derived kinds append theirs after the last one ---
    void Serialize(CArchive& ar) override;
    virtual BOOL PrepareDrag(COleDataSource& srcItem);
    virtual BOOL CanBeDroppedOn(CWnd* pToolbar);
    virtual void CopyFrom(const CZUVIToolbarButton& src);
    virtual void OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bHorz = TRUE,
                        BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                        BOOL bGrayDisabledButtons = TRUE);
    virtual SIZE CalcSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz);
    virtual BOOL OnClick(CWnd* pWnd, BOOL bDelay = TRUE);
    virtual BOOL OnClickUp();
    virtual void OnPressCancelled();
    virtual void OnChangeParent(CWnd* pWndParent);
    virtual BOOL CopyToMenuButton(CZUVIToolbarMenuButton& menuButton) const;
    virtual void OnMove();
    virtual void OnResize(int iSize);
    virtual HWND GetHwnd();
    virtual BOOL IsResizable() const;
    virtual BOOL OnControlNotify(UINT nNotifyCode);
    virtual void SyncWithCommandButtons();
    virtual HBRUSH OnCtlColor(CDC* pDC, UINT nCtlColor);
    virtual void OnDblClk(CWnd* pWnd);
    virtual BOOL CanBeDragged() const;
    virtual BOOL DrawsThemeBorder() const;
    virtual void OnCancelMode();
    virtual void OnFontChanged();
    // Reserved framework commands and temporary buttons stay out of saved bars and cannot be
    // edited while the user customizes the bars.
    virtual BOOL CanBeStored() const;
    virtual BOOL DropDownNow(CWnd* pWnd);
    virtual BOOL OnCustomizeMenu(CMenu* pMenu);
    virtual int DrawInCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected);
    virtual BOOL IsMenuOpen() const;
    virtual BOOL OnBeforeDrag() const;
    virtual BOOL OnBeforeDrop(CWnd* pTarget);
    virtual BOOL OnToolHitTest(const CWnd* pWnd, TOOLINFO* pTI);
    virtual void OnInsertedByDrop();
    virtual void OnShow(BOOL bShow);
    virtual CRect GetInvalidateRect() const;
    virtual void SetStyle(UINT nStyle);
    virtual void RestoreDefaultImage();
    virtual BOOL IsEqualTo(const CZUVIToolbarButton& other) const;
    virtual void EnableWindow(BOOL bEnable = TRUE);
    virtual BOOL IsWindowVisible();
    virtual BOOL IsOwnerOf(HWND hWnd);
    virtual BOOL HasFocus() const;
    virtual BOOL DefaultFalseQuery(LPARAM lParam);
    virtual BOOL SetupToolTip(CWnd* pWndParent, int nIndex, CZUVIToolTipCtrl* pToolTip, CString& strTipText);
    virtual BOOL IsFirstInGroup() const;
    virtual BOOL IsLastInGroup() const;
    virtual BOOL KeepsTextColor() const;
    virtual BOOL IsExplorerNavigation() const;
    // An explorer navigation button drawn small and flat rather than large and round.
    virtual BOOL IsExplorerCompact() const;
    virtual BOOL LookupShortcut(CString& strShortcut);
    virtual BOOL FillAccessibleData(CWnd* pParent, CZUVIAccessibilityRecord& data);
    virtual BOOL IsVisibleButton() const;
    virtual int DrawButtonText(CDC* pDC, const CString& strText, CRect rect, BOOL bHorz, UINT uiFormat,
                               COLORREF clrText, int nState);
    virtual CString GetDisplayText() const;
    virtual BOOL HasOnlyListedItems() const;
    virtual BOOL HasCommandIcon() const;
    virtual CSize GetCommandIconSize() const;
    virtual CRect GetCommandIconRect() const;
    virtual void DrawCommandIcon(CDC* pDC);
    virtual void SetImage(int iImage);
    virtual void OnSetRadio();
    virtual void SetRect(const CRect& rect);
    virtual BOOL UsesExtraSize() const;
    virtual void SetOnGlass(BOOL bOnGlass);

    // --- accessors ---
    CWnd* GetParentWnd() const { return m_pWndParent; }
    CRect Rect() const { return m_rect; }
    BOOL IsSeparator() const { return (m_nStyle & StyleSeparator) != 0; }
    BOOL IsHiddenByLayout() const { return m_bHiddenByLayout; }
    void SetHiddenByLayout(BOOL bHidden) { m_bHiddenByLayout = bHidden; }
    // The index into the user image set for a user-image button, else into the standard set.
    int GetActiveImage() const { return m_bUserButton ? m_iUserImage : m_iImage; }
    int GetImage() const { return m_iImage; }
    int GetUserImage() const { return m_iUserImage; }
    BOOL IsLocked() const { return m_bLocked; }
    BOOL IsVisible() const { return m_bVisible; }
    void SetVisible(BOOL bVisible) { m_bVisible = bVisible; }
    BOOL IsHorizontal() const { return m_bHorz; }
    BOOL IsOnGlass() const { return m_bOnGlass; }
    BOOL IsTransferring() const { return m_bTransfer; }
    void SetTransferring(BOOL bTransfer) { m_bTransfer = bTransfer; }
    void SetNoFill(BOOL bNoFill) { m_bNoFill = bNoFill; }
    CSize GetTextSize() const { return m_sizeText; }
    // The part of a command's resource string after the first newline (its tooltip), or empty.
    static CString LoadCommandName(UINT uiID);
    // The text without its mnemonic markers ("&&" stays one "&").
    static CString StripMnemonics(const CString& strText);

    BOOL m_bUserButton = FALSE;
    UINT m_nID = 0;
    UINT m_nStyle = 0;
    CString m_strText;
    BOOL m_bText = FALSE;
    BOOL m_bImage = TRUE;
    BOOL m_bWrap = FALSE;
    BOOL m_bWholeText = TRUE;
    BOOL m_bTextBelow = FALSE;
    CString m_strTextCustom;
    BOOL m_bDragFromCollection = FALSE;
    DWORD_PTR m_dwdItemData = 0;
    int m_iImage = -1;
    int m_iUserImage = -1;
    BOOL m_bTemporary = FALSE;

protected:
    // Buttons that host a control take the state of another button of their command and kind.
    void CopyFromCommandButton(const CRuntimeClass* pKind);
    // A hosted control is disabled with its button, and while customizing when it cannot be stored.
    BOOL IsDisabledNow() const;
    // The frame that answers tooltips and owner-drawn images: for a button on a bar, the bar's
    // top-level frame, else the application's main window when it is a frame.
    CFrameWnd* GetAnsweringFrame(const CWnd* pBar = nullptr) const;
    CZUVIToolBar* GetParentToolBar() const;
    // The command manager's image of the command in the user or the standard set, -1 for none;
    // and the registration of an image for the command.
    int CommandImage(BOOL bUser) const;
    void RegisterCommandImage(int iImage, BOOL bUser) const;
    void TakeCommandImages();
    static BOOL IsVisibleFlagArchived();
    int FaceState(BOOL bHighlight) const;
    BOOL IsDrawnDisabled(BOOL bCustomizeMode) const;
    // Steps of OnDraw.
    CPoint PlaceImage(const CRect& rect, CSize sizeImage, int nTextRoom) const;
    void DrawImage(CDC* pDC, CZUVIToolBarImages* pImages, CPoint ptImage, BOOL bCustomizeMode, BOOL bHighlight,
                   BOOL bGrayDisabledButtons);
    void DrawLabel(CDC* pDC, const CRect& rect, CSize sizeImage, CPoint ptImage, BOOL bCustomizeMode, BOOL bHighlight,
                   BOOL bShift);
    void DrawVerticalLabel(CDC* pDC, const CString& strText, const CRect& rect, COLORREF clrText, BOOL bStripped);
    BOOL ShowsMnemonics(BOOL bCustomizeMode) const;
    CSize MeasureBelowText(CDC* pDC, int nBoxWidth, int nBoxHeight) const;

    CRect m_rect;
    BOOL m_bLocked = FALSE;
    BOOL m_bHiddenByLayout = FALSE;
    CSize m_sizeText;
    BOOL m_bNoFill = FALSE;
    BOOL m_bExtraSize = FALSE;
    BOOL m_bHorz = TRUE;
    BOOL m_bVisible = TRUE;
    CWnd* m_pWndParent = nullptr;
    BOOL m_bOnGlass = FALSE;
    // Kept for derived kinds; the first records that a frame drew the item's image.
    BOOL m_bImageDrawnByFrame = FALSE;
    DWORD m_dwDerivedValue = 0;
    BOOL m_bTransfer = FALSE;

private:
    static CLIPFORMAT s_cfButton;
};
