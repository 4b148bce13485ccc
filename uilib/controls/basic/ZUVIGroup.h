#pragma once
// The library's group box: draws its frame and caption through the current theme. The caption may
// carry a check box or a radio button that toggles the group, can enable or disable the controls
// inside it, and makes radio groups of the same number exclusive.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcControls.h"

class CZUVIVisualManager;

class CZUVIGroup : public CButton
{
    DECLARE_DYNCREATE(CZUVIGroup)
public:
    enum CaptionKind
    {
        CaptionPlain,
        CaptionCheckBox,
        CaptionRadio
    };

    virtual void OnDraw(CDC* pDC, CRect rect);
    // The theme's check box or radio button size; nothing for a plain caption.
    virtual CSize GetCheckSize(CZUVIVisualManager* pTheme);
    // The caption's extent without its mnemonic marks.
    virtual CSize GetCaptionTextSize(CDC* pDC, const CString& text);
    // Called back by the theme's group drawing: remembers where the caption goes and draws its check
    // mark and text; answers the height of the text drawn.
    virtual int OnDrawCaption(CDC* pDC, CRect rect, CSize sizeCheck, int nGap);
    virtual void OnPaintGroup(CDC* pDC);
    // Enables or disables every sibling whose window touches the group's rectangle.
    virtual void EnableGroupControls(BOOL bEnable);
    virtual void OnDrawCheck(CDC* pDC, CRect rect, BOOL bHot, BOOL bPressed);
    virtual int OnDrawCaptionText(CDC* pDC, CRect rect, const CString& text, BOOL bFocus);

    void SetCheck(int nCheck, BOOL bRedraw = TRUE);
    int GetCheck() const { return m_nChecked; }

    // Drawn in the current theme's look rather than the system's.
    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    void SetVisualManagerStyle(BOOL bThemed) { m_bVisualManagerStyle = bThemed; }
    BOOL IsOnGlass() const { return m_bOnGlass; }
    void SetOnGlass(BOOL bOnGlass) { m_bOnGlass = bOnGlass; }
    int GetCaptionKind() const { return m_nCaptionKind; }
    void SetCaptionKind(int nKind) { m_nCaptionKind = nKind; }
    CRect GetCaptionRect() const { return m_rectCaption; }

    // Set by the owner: -1 is the theme's dialog text colour.
    COLORREF m_clrText = COLORREF(-1);
    BOOL m_bDrawByParent = FALSE;
    BOOL m_bEnablesControls = FALSE;
    int m_nRadioGroup = 0;

protected:
    void PreSubclassWindow() override;

    BOOL HasCheckCaption() const { return m_nCaptionKind != CaptionPlain; }
    COLORREF CaptionTextColor();
    void RepaintCaption();
    void RepaintOnParent();
    void UncheckRadioSiblings();
    void Toggle();
    void EndTracking();

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnCancelMode();
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateUIState(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRepaintCaption(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeUnderline(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    BOOL m_bOnGlass = FALSE;
    BOOL m_bVisualManagerStyle = FALSE;
    HFONT m_hFont = nullptr;
    int m_nCaptionKind = CaptionPlain;
    CRect m_rectCaption;
    BOOL m_bHot = FALSE;
    BOOL m_bPressed = FALSE;
    BOOL m_bCaptured = FALSE;
    int m_nChecked = 0;
    BOOL m_bShowUnderlines = FALSE;
};
