#pragma once
// The library's owner-drawn button: push button, check box, radio button and command link in one
// class. It decodes the platform kind from the window style, keeps the mouse and check state itself
// and asks the current theme to paint every part, through virtual steps that derived buttons override.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcControls.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

class CToolTipCtrl;

class CZUVIButton : public CButton
{
    DECLARE_DYNCREATE(CZUVIButton)
public:
    explicit CZUVIButton(BOOL bAccessibility = TRUE);
    ~CZUVIButton() override;

    enum FlatStyle
    {
        BUTTONSTYLE_3D = 0,
        BUTTONSTYLE_FLAT = 1,
        BUTTONSTYLE_SEMIFLAT = 2,
        BUTTONSTYLE_NOBORDERS = 3,
    };
    enum AlignStyle
    {
        ALIGN_LEFT = 0,
        ALIGN_RIGHT = 1,
        ALIGN_CENTER = 2,
    };

    // With bConsiderFocus, a default button gives way while another push button has the focus.
    virtual BOOL IsDefaultButton(BOOL bConsiderFocus = TRUE);
    virtual BOOL IsClearButton() { return FALSE; }
    // Forgets the standard glyph and the image size and empties every image set.
    virtual void CleanUp();
    virtual CSize SizeToContent(BOOL bCalcOnly = FALSE);
    virtual void DrawParentBackground(CDC* pDC, CRect rect);
    virtual void DoDrawItem(CDC* pDCPaint, CRect rectClient, UINT itemState);
    // Fills the face in the button's own colour, or in the button face without one.
    virtual void OnFillBackground(CDC* pDC, const CRect& rect);
    virtual void OnDrawBorder(CDC* pDC, CRect& rectClient, UINT uiState);
    virtual void OnDrawFocusRect(CDC* pDC, const CRect& rectClient);
    virtual void OnDraw(CDC* pDC, const CRect& rect, UINT uiState);
    virtual void OnDrawText(CDC* pDC, const CRect& rect, const CString& strText, UINT uiDTFlags, UINT uiState);
    virtual void OnDrawImage(CDC* pDC, CRect rectImage, UINT uiState);
    // The glyph set by SetStdImage, in the variant of the state.
    virtual void DrawStdImage(CDC* pDC, const CRect& rectImage, UINT uiState);
    virtual void OnDrawBadge(CDC* pDC, CRect rect, int nNumber, COLORREF clrBadge);
    virtual CFont* SelectFont(CDC* pDC);
    virtual void UpdateFont() {}
    virtual int GetVertMargin();
    virtual int GetImageHorzMargin();
    // Whether an image larger than its band keeps its top (left) edge instead of being centred.
    virtual BOOL IsVertOverflowClamped() { return TRUE; }
    virtual BOOL IsHorzOverflowClamped() { return FALSE; }
    // Whether buttons draw through the platform's themed controls; unless set first, decided once
    // from whether the application carries a manifest.
    static void SetThemedControlsFlag(BOOL bOn)
    {
        s_bThemedControls = bOn;
        s_bThemedControlsDecided = TRUE;
    }

    // --- images: four unchecked sets (normal, hot, disabled, pressed) and four checked ones ---
    // Unchecked images from resources (SVG, PNG or bitmap); 0 means none.
    void SetImage(UINT nNormalId, UINT nHotId = 0, UINT nDisabledId = 0, UINT nPressedId = 0);
    void SetImageIds(UINT nNormalId, UINT nHotId, BOOL bChecked, UINT nDisabledId = 0, UINT nPressedId = 0);
    // With bGrayTransparency light grey is transparent whatever the depth; 32-bit bitmaps otherwise
    // keep their alpha.
    void SetImageBitmaps(HBITMAP hNormal, BOOL bDeleteAfterUse = TRUE, HBITMAP hHot = nullptr,
                         BOOL bGrayTransparency = FALSE, BOOL bChecked = FALSE, HBITMAP hDisabled = nullptr,
                         HBITMAP hPressed = nullptr);
    void SetImageIcons(HICON hNormal, BOOL bDestroyAfterUse = TRUE, HICON hHot = nullptr, BOOL bChecked = FALSE,
                       HICON hDisabled = nullptr, BOOL bAlpha = FALSE, HICON hPressed = nullptr);
    // A glyph of the menu glyph set in place of images; variants -1 fall back to the normal one.
    void SetStdImage(int nGlyph, int nVariant = 0, int nDisabledGlyph = -1, int nDisabledVariant = 0,
                     int nHotVariant = -1, int nPressedVariant = -1);
    // The glyph set by SetStdImage (-1 for none) and its normal variant, for a theme that draws it.
    int GetStdImage() const { return m_nStdImageId; }
    int GetStdImageVariant() const { return m_nStdVariant; }
    // Once per button: the image sets follow the screen's DPI, and images added later are scaled too.
    void ScaleImages();
    // An SVG (rendered at its size, or scaled for DPI with bScale), else PNG, else bitmap resource;
    // null when none exists. The caller owns the bitmap.
    static HBITMAP LoadButtonImageResource(UINT nId, BOOL bScale, BOOL* pbScaled = nullptr);
    CSize GetImageSize() const { return m_sizeImage; }

    // --- tooltip, badge ---
    // No text removes the tooltip.
    void SetTooltip(LPCTSTR lpszToolTipText, LPCTSTR lpszDescription = nullptr);
    CToolTipCtrl* GetToolTipCtrl() const { return m_pToolTip; }
    const CString& GetTooltip() const { return m_strToolTip; }
    // A number above 0 in a badge at the top-right corner of push buttons; 0xFF000000 is the theme's colour.
    void SetBadgeNumber(int nNumber, COLORREF clrBadge = 0xFF000000, BOOL bRedraw = TRUE);
    int GetBadgeNumber() const { return m_nBadgeNumber; }
    // A single-line text that does not fit becomes the tooltip.
    void EnableAutoTooltip(BOOL bEnable = TRUE) { m_bAutoTooltip = bEnable; }

    // --- command links ---
    BOOL IsCommandLink() const { return m_bCommandLink; }
    const CString& GetNote() const { return m_strNote; }

    // Pushed with the cursor over the button.
    BOOL IsPressed() const { return m_bPushed && m_bHighlighted; }
    BOOL IsPushed() const { return m_bPushed; }
    BOOL IsHighlighted() const { return m_bHighlighted; }
    BOOL IsHovered() const { return m_bHover; }
    BOOL IsChecked() const { return m_bChecked; }
    BOOL IsIndeterminate() const { return m_bIndeterminate; }
    BOOL IsCheckBox() const { return m_bCheckButton; }
    BOOL IsRadioButton() const { return m_bRadioButton; }
    BOOL IsAutoButton() const { return m_bAutoCheck; }
    BOOL IsThreeState() const { return m_b3State; }
    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    BOOL IsOnGlass() const { return m_bOnGlass; }
    // Set by the backstage-mode message while the button sits on a backstage page.
    BOOL IsBackstageMode() const { return m_bBackstageMode; }
    COLORREF GetFaceColor() const { return m_clrFace; }

    void SetPushed(BOOL bPushed) { m_bPushed = bPushed; }
    void SetHighlighted(BOOL bHighlighted) { m_bHighlighted = bHighlighted; }
    void SetChecked(BOOL bChecked) { m_bChecked = bChecked; }
    void SetDefaultButton(BOOL bDefault) { m_bDefaultButton = bDefault; }
    void SetFaceColor(COLORREF clrFace, BOOL bRedraw = FALSE, BOOL bHighlightMode = TRUE);
    void SetTextColor(COLORREF clrText) { m_clrRegular = clrText; }
    void SetTextHotColor(COLORREF clrTextHot) { m_clrHover = clrTextHot; }
    void SetDrawText(BOOL bDraw = TRUE, BOOL bRedraw = TRUE);
    void SetMouseCursor(HCURSOR hCursor) { m_hCursor = hCursor; }
    void SetMouseCursorHand();
    void SetAutoRepeatDelay(int nDelay) { m_nAutoRepeatTimeDelay = nDelay; }
    // A double click is two clicks, never a second command.
    void DisableDoubleClickCommand() { m_bDblClkAsClick = FALSE; }

    int m_nFlatStyle = BUTTONSTYLE_3D;
    int m_nAlignStyle = ALIGN_CENTER;
    BOOL m_bTransparent = FALSE;
    BOOL m_bDrawFocus = TRUE;
    BOOL m_bHighlightChecked = TRUE;
    BOOL m_bGrayDisabled = TRUE;
    BOOL m_bResponseOnButtonDown = FALSE;
    BOOL m_bDontUseWinXPTheme = FALSE;
    BOOL m_bDontSkin = FALSE;
    BOOL m_bRightImage = FALSE;
    BOOL m_bTopImage = FALSE;
    // Unchecked images are drawn as they are, without the theme's recolouring.
    BOOL m_bDontRecolorImages = FALSE;
    // A check box drawn as the theme's more/less chevron.
    BOOL m_bExpandButton = FALSE;

    void PreSubclassWindow() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnCancelMode();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnSetImage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetImage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetNote(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetNote(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetNoteLength(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetShield(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetCheck(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetCheck(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlBackstageMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeUnderline(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    void ApplyButtonStyle(DWORD dwStyle);
    // A check box or radio that is not drawn as a push button.
    BOOL IsCheckOrRadio() const;
    BOOL IsMultiLine() const { return (GetStyle() & BS_MULTILINE) != 0; }
    BOOL UsesPlatformTheme() const;
    void RepaintNow();
    void PaintInto(CDC& dc);
    // FALSE when the parent's handler destroyed the button: its owner may have deleted this object
    // with it, so nothing of it may be touched then.
    BOOL NotifyParentClick();
    // The next state of an auto button that is clicked or gets Space.
    void ToggleByUser();
    // A library popup menu is open that this button does not sit in.
    BOOL IsForeignPopupMenuOpen();
    void MoveToNextRadio(BOOL bForward);
    void UncheckRadioGroup();
    void RedrawDefaultSibling();
    void EndPress();
    CSize CheckGlyphSize(int& nGap);
    CRect DrawCheckGlyph(CDC* pDC, CRect rect);
    BOOL DrawThemedPushFace(CDC* pDC, CRect& rect);
    CString DisplayText();
    UINT TextFormat(const CString& strText, CRect& rectText);
    COLORREF TextColor(UINT uiState);
    void LoadCommandLinkImages();
    void ReadNoteFromWindow();
    // Empties the normal or the checked sets and answers the first; a command link shows its own
    // images only while it has a normal one.
    int ClearImageSets(BOOL bChecked, BOOL bHasNormal);
    // Sizes a set for its next image and takes the image's transparent colour.
    CZUVIToolBarImages& PrepareImageSet(int nSet, SIZE size, COLORREF clrTransparent);
    void ScaleImageSet(int nSet);
    void AddImageToSet(int nSet, HBITMAP hBitmap, BOOL bGrayTransparency);
    void AddIconToSet(int nSet, HICON hIcon, BOOL bAlpha);
    CZUVIToolBarImages* ChooseImageSet(UINT uiState, BOOL& bGreyed);
    void PlaceImageAndText(const CRect& rect, const CString& strText, CRect& rectImage, CRect& rectText);
    // The caption and note heights of a command link or a button with a note.
    CSize MeasureNoteText(CDC* pDC, const CString& strText, int nWidth);
    void UpdateAutoTooltip(CDC* pDC, const CString& strText, const CRect& rectText, UINT uiFormat);
    void RefreshTooltip();
    void SetTooltipWindowText();

    static BOOL s_bThemedControls;
    static BOOL s_bThemedControlsDecided;

    BOOL m_bVisualManagerStyle;
    BOOL m_bOnGlass = FALSE;
    BOOL m_bBackstageMode = FALSE;
    BOOL m_bWasDblClk = FALSE;
    BOOL m_bDblClkAsClick = TRUE;
    BOOL m_bPushed = FALSE;
    BOOL m_bPressTracking = FALSE;
    BOOL m_bHighlighted = FALSE;
    BOOL m_bCaptured = FALSE;
    BOOL m_bHover = FALSE;
    BOOL m_bChecked = FALSE;
    BOOL m_bIndeterminate = FALSE;
    BOOL m_bCheckButton = FALSE;
    BOOL m_b3State = FALSE;
    BOOL m_bRadioButton = FALSE;
    BOOL m_bCommandLink = FALSE;
    BOOL m_bShield = FALSE;
    BOOL m_bHasCustomImages = FALSE;
    BOOL m_bAutoCheck = FALSE;
    BOOL m_bDefaultButton = FALSE;
    BOOL m_bCheckOnRight = FALSE;
    BOOL m_bDrawText = TRUE;
    BOOL m_bShowUnderlines;
    BOOL m_bCreatedThroughClass = FALSE;
    CSize m_sizePushOffset = CSize(2, 2);
    COLORREF m_clrRegular = COLORREF(-1);
    COLORREF m_clrHover = COLORREF(-1);
    COLORREF m_clrFace = COLORREF(-1);
    BOOL m_bFaceHighlightMode = TRUE;
    COLORREF m_clrText = COLORREF(-1);
    HFONT m_hFont = nullptr;
    HCURSOR m_hCursor = nullptr;
    int m_nAutoRepeatTimeDelay = 0;

    enum
    {
        ImageNormal = 0,
        ImageHot = 1,
        ImageDisabled = 2,
        ImagePressed = 3,
        ImageChecked = 4,
        ImageSetCount = 8
    };
    CZUVIToolBarImages m_Images[ImageSetCount];
    CSize m_sizeImage{0, 0};
    BOOL m_bImagesScaled = FALSE;
    int m_nStdImageId = -1;
    int m_nStdImageDisabledId = -1;
    int m_nStdVariant = 0;
    int m_nStdDisabledVariant = 0;
    int m_nStdHotVariant = -1;
    int m_nStdPressedVariant = -1;
    CString m_strNote;
    CToolTipCtrl* m_pToolTip = nullptr;
    CString m_strToolTip;
    CString m_strDescription;
    int m_nBadgeNumber = 0;
    COLORREF m_clrBadge = 0xFF000000;
    BOOL m_bAutoTooltip = FALSE;
    BOOL m_bRecheckAutoTooltip = FALSE;
};
