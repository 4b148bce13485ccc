#pragma once
// The caption bar: a thin bar docked along a frame's edge that shows a one-line message - an image, a
// text with hyperlink and bold runs, a push or drop-down button and, as a message bar, a close button.
// It lays its elements out in one row, paints them through the theme and tells its owner of clicks.

#include "uilib/docking/panes/ZUVIControlBar.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

#include <vector>

class CToolTipCtrl;

class CZUVICaptionBar : public CZUVIControlBar
{
    DECLARE_DYNCREATE(CZUVICaptionBar)
public:
    // Where an element sits in the row.
    enum Alignment
    {
        AlignLeft = 1,
        AlignRight = 2,
        AlignCenter = 3
    };
    // Kinds of the text's runs.
    enum SegmentKind
    {
        SegmentPlain,
        SegmentHyperlink,
        SegmentBold
    };
    // In the text, code 7 opens and closes a hyperlink run, code 8 a bold run.
    static constexpr TCHAR HyperlinkMarker = 7;
    static constexpr TCHAR BoldMarker = 8;
    // The hyperlink colour that asks the theme for a button's text colour.
    static constexpr COLORREF ButtonTextHyperlinkColor = 0xFF000000;
    // Tooltip type of caption bars.
    static constexpr UINT TooltipType = 0x400;

    CZUVICaptionBar();
    ~CZUVICaptionBar() override;

    using CZUVIControlBar::Create;
    BOOL Create(DWORD dwStyle, CWnd* pParentWnd, UINT uID, int nHeight = -1, BOOL bIsMessageBarMode = FALSE);

    // Content and options; the layout follows at the next AdjustLayout, size or font change.
    void SetText(const CString& strText, int nAlignment = AlignLeft);
    void RemoveText();
    const CString& GetText() const { return m_strText; }
    void SetButton(LPCTSTR lpszLabel, UINT uiCmdUI, int nAlignment = AlignLeft, BOOL bIsDropDown = FALSE);
    void SetButtonToolTip(LPCTSTR lpszToolTip, LPCTSTR lpszDescription = nullptr);
    void EnableButton(BOOL bEnable = TRUE) { m_bBtnEnabled = bEnable; }
    void RemoveButton();
    void SetIcon(HICON hIcon, int nAlignment = AlignLeft);
    void SetBitmap(HBITMAP hBitmap, COLORREF clrTransparent, BOOL bStretch = FALSE, int nAlignment = AlignLeft);
    void SetImageToolTip(LPCTSTR lpszToolTip, LPCTSTR lpszDescription = nullptr);
    void RemoveIcon();
    void RemoveBitmap();
    void SetBorderSize(int nSize) { m_nBorderSize = nSize; }
    void SetMargin(int nMargin) { m_nMargin = nMargin; }
    void SetSpacing(int nSpacing) { m_nHorzElementOffset = nSpacing; }
    void SetFlatBorder(BOOL bFlat = TRUE) { m_bFlatBorder = bFlat; }
    void SetLargeFont(BOOL bLarge = TRUE) { m_bIsLargeFont = bLarge; }
    // -1: the theme's.
    COLORREF GetTextColor() const { return m_clrBarText; }
    void SetTextColor(COLORREF color) { m_clrBarText = color; }
    void SetHyperlinkColor(COLORREF color) { m_clrHyperlink = color; }
    void SetBorderColor(COLORREF color) { m_clrBarBorder = color; }

    // A message bar has no border strips, an inset message area and a close button.
    BOOL IsMessageBarMode() const { return m_bIsMessageBarMode; }
    void SetMessageBarMode(BOOL bMessageBar) { m_bIsMessageBarMode = bMessageBar; }
    // -1: the information-tip look.
    COLORREF GetMessageAreaColor() const { return m_clrBarMessage; }
    void SetMessageAreaColor(COLORREF color) { m_clrBarMessage = color; }

    int GetHeight() const { return m_nCurrentHeight; }
    BOOL IsTextTruncated() const { return m_bTextIsTruncated; }
    CRect GetImageRect() const { return m_rectImage; }
    CRect GetButtonRect() const { return m_rectButton; }
    CRect GetTextRect() const { return m_rectDrawText; }
    CRect GetCloseButtonRect() const { return m_rectClose; }
    int GetHyperlinkCount() const;
    // The hyperlinks' rectangles of the last paint.
    const std::vector<CRect>& GetHyperlinkRects() const { return m_arLinkRects; }

    void AdjustLayout() override;
    void RecalcLayout() override;
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    HRESULT accDoDefaultAction(VARIANT varChild) override;

protected:
    virtual void OnDrawBackground(CDC* pDC, CRect rect);
    virtual void OnDrawBorder(CDC* pDC, CRect rectBorder);
    virtual void OnDrawText(CDC* pDC, CRect rect, const CString& strText);
    virtual void OnDrawImage(CDC* pDC, CRect rect);
    virtual void OnDrawButton(CDC* pDC, CRect rect, const CString& strButton, BOOL bEnabled);
    virtual CSize GetTextSize(CDC* pDC, const CString& strText);
    virtual BOOL CanHideOnClose() { return TRUE; }

    void PaintBar(CDC* pDC) override;
    void DrawNonClient(CDC* pDC) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSysColorChange();
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg void OnMouseLeave();
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnNeedTipText(UINT id, NMHDR* pNMH, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    // Layout steps.
    int CalcHeight(int nTextHeight, CSize sizeImage) const;
    void PlaceCloseButton(CRect& rectWork);
    void UpdateTooltipRects();
    CFont* SelectFont(CDC* pDC);
    CSize GetImageSize() const;
    BOOL HasImage() const { return m_hIcon != nullptr || m_Bitmap.GetCount() > 0; }
    BOOL HasCommandButton() const { return m_uiBtnID != 0; }
    void CutTextIntoSegments();
    CString GetPlainText() const;
    int HitTestHyperlink(CPoint point) const;
    void RepaintRect(const CRect& rect);
    void HideOnClose();
    void NotifyOwner(UINT nMessage, WPARAM wParam, LPARAM lParam);
    void DrawCloseButton(CDC* pDC);
    void CreateToolTip();
    CString GetHyperlinkText(int nIndex) const;

    // Accessibility.
    BOOL PrepareAccChildData(int nChildId) override;
    int AccChildAt(CPoint ptScreen);
    void RebuildAccMap();
    // Accessible element kinds: 1 = button, 2 = close button, 3 + i = hyperlink i.
    int AccKindOfChild(int nChildId) const;

    COLORREF m_clrBarText = COLORREF(-1);
    COLORREF m_clrHyperlink = COLORREF(-1);
    COLORREF m_clrBarMessage = COLORREF(-1);
    COLORREF m_clrBarBorder = COLORREF(-1);
    CMap<int, int, int, int> m_AccMap;
    BOOL m_bIsMessageBarMode = FALSE;
    CToolTipCtrl* m_pToolTip = nullptr;

    HICON m_hIcon = nullptr;
    CZUVIToolBarImages m_Bitmap;
    BOOL m_bStretchImage = FALSE;
    int m_nBmpAlignment = AlignLeft;
    CRect m_rectImage;
    CString m_strImageToolTip;
    CString m_strImageDescription;

    BOOL m_bIsLargeFont = FALSE;
    HFONT m_hCaptionFont = nullptr;
    CString m_strText;
    std::vector<CString> m_arTextParts;
    std::vector<int> m_arPartKinds;
    std::vector<CRect> m_arLinkRects;
    int m_nTextAlignment = AlignLeft;
    CRect m_rectText;
    CRect m_rectDrawText;
    BOOL m_bTextIsTruncated = FALSE;
    int m_nHotHyperlink = -1;
    int m_nPressedHyperlink = -1;

    CString m_strBtnText;
    CString m_strButtonToolTip;
    CString m_strButtonDescription;
    UINT m_uiBtnID = 0;
    int m_nBtnAlignment = AlignLeft;
    CRect m_rectButton;
    BOOL m_bIsBtnPressed = FALSE;
    BOOL m_bIsBtnHighlighted = FALSE;
    BOOL m_bIsBtnForcePressed = FALSE;
    BOOL m_bTracked = FALSE;
    BOOL m_bBtnEnabled = TRUE;
    BOOL m_bBtnHasDropDownArrow = TRUE;

    int m_nBorderSize;
    int m_nMargin;
    int m_nHorzElementOffset;
    int m_nDefaultHeight = -1;
    int m_nCurrentHeight = 0;
    BOOL m_bFlatBorder = FALSE;

    BOOL m_bIsCloseBtnPressed = FALSE;
    BOOL m_bIsCloseBtnHighlighted = FALSE;
    BOOL m_bCloseTracked = FALSE;
    CRect m_rectClose;
};
