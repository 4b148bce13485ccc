#pragma once
// The library's static control: drawn by the library when it follows the theme, sits on glass, has
// its own text colour or shows an image of its own; etched lines go through the theme, and mnemonic
// underlines follow the keyboard-cue state its dialog tells it.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcControls.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

class CZUVIStatic : public CStatic
{
    DECLARE_DYNCREATE(CZUVIStatic)
public:
    CZUVIStatic();
    ~CZUVIStatic() override = default;

    enum SizeMode
    {
        SizeToContentAuto = 0,
        SizeToContentSingleLine = 1,
        SizeToContentWrap = 2,
    };

    virtual void SizeToContent(int nMode = SizeToContentAuto);
    virtual void OnDraw(CDC* pDC);
    virtual BOOL HasCustomLook();

    COLORREF GetTextColor();
    BOOL IsThemedSeparator(BOOL& bHorizontal);

    // -1 takes the theme's or the system's colour.
    void SetTextColor(COLORREF clrText) { m_clrText = clrText; }
    // When it holds an image, image 0 is shown instead of the text.
    CZUVIToolBarImages& GetImages() { return m_Images; }
    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    BOOL IsOnGlass() const { return m_bOnGlass; }
    BOOL IsBackstageMode() const { return m_bBackstageMode; }

    void PreSubclassWindow() override;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnNcPaint();
    afx_msg void OnDestroy();
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlBackstageMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeUnderline(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    UINT Kind() const { return UINT(GetStyle() & SS_TYPEMASK); }
    BOOL IsTextKind() const { return Kind() <= SS_RIGHT; }
    // The stored font while it is still a font, else the stock GUI font.
    HFONT ValidFont();
    CString DisplayText(UINT& nFormat);
    void DrawImage(CDC* pDC, const CRect& rectClient);
    void DrawIcon(CDC* pDC, const CRect& rectClient);
    void DrawLabel(CDC* pDC, const CRect& rectClient);
    LRESULT PrintEtchedLine(CDC* pDC);
    void RedrawParentUnder();

    BOOL m_bOnGlass = FALSE;
    BOOL m_bVisualManagerStyle;
    BOOL m_bBackstageMode = FALSE;
    COLORREF m_clrText = COLORREF(-1);
    HFONT m_hFont = nullptr;
    BOOL m_bShowUnderlines;
    BOOL m_bPrinting = FALSE;
    CZUVIToolBarImages m_Images;
};
