#pragma once
// A message-box-like panel inside a dialog: a static control whose window text, caption, icon and
// link the info box renderer lays out and draws. A click on the link (or Enter or Space on the
// focused box) is only reported to the owner with "RUVO_INFOBOX_LINK_CLICKED": the box opens nothing.

#include "uilib/controls/dialogs/ZUVIInfoBoxRenderer.h"
#include "uilib/controls/basic/ZUVIStatic.h"

class CToolTipCtrl;

class CZUVIInfoBoxCtrl : public CZUVIStatic, public CZUVIInfoBoxRenderer
{
    DECLARE_DYNCREATE(CZUVIInfoBoxCtrl)
public:
    CZUVIInfoBoxCtrl();
    ~CZUVIInfoBoxCtrl() override = default;

    // The window's font; the renderer takes it at every draw.
    using CZUVIStatic::SetFont;

    void SetCaption(const CString& strCaption) { m_strCaption = strCaption; }
    const CString& GetCaption() const { return m_strCaption; }
    // Not owned: the caller keeps the icon alive while the box shows it.
    void SetIcon(HICON hIcon) { m_hIcon = hIcon; }

    void DoDraw(CRect& rectResult, CDC* pDC, BOOL bCalcOnly);

    void SizeToContent(int nMode = SizeToContentAuto) override;
    void OnDraw(CDC* pDC) override;
    BOOL HasCustomLook() override { return TRUE; }
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg void OnDestroy();
    afx_msg BOOL OnNeedTipText(UINT id, NMHDR* pNMH, LRESULT* pResult);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    void UpdateExpandToolTip(BOOL bRecreate);
    void SetLinkFocused(BOOL bFocused);

    CString m_strCaption;
    HICON m_hIcon = nullptr;
    CToolTipCtrl* m_pToolTip = nullptr;
};
