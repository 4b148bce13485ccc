#pragma once
// A pop-up that shows the whole text of a cut-off item exactly over the item (a grid cell, a list
// row). It never takes the focus; mouse input over it goes on to its owner.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcWnd.h"

class CZUVIInplaceToolTipCtrl : public CWnd
{
    DECLARE_DYNAMIC(CZUVIInplaceToolTipCtrl)

public:
    CZUVIInplaceToolTipCtrl() = default;
    ~CZUVIInplaceToolTipCtrl() override = default;

    virtual BOOL CreateForOwner(CWnd* pOwner);

    // The item's rectangle in screen coordinates; TRUE when the tip is shown.
    BOOL Track(const CRect& rectItem, const CString& strText, BOOL bHideIfFits = TRUE);
    void Deactivate();
    void Hide();
    UINT GetDrawFormat(BOOL bMeasure) const;
    const CString& GetText() const { return m_strText; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

    BOOL m_bUseTheme = TRUE;
    int m_nTextMargin = 10;
    BOOL m_bMultiLine = FALSE;
    BOOL m_bCentered = FALSE;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg LRESULT OnMouseWheelMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsMultiLineText() const { return m_bMultiLine || m_strText.Find(L'\n') >= 0; }
    HFONT GetTipFont() const;
    CRect KeepOnWorkArea(CRect rect, const CRect& rectWork) const;

    CString m_strText;
    CRect m_rectItem;
    HFONT m_hFont = nullptr;
    CWnd* m_pOwner = nullptr;
};
