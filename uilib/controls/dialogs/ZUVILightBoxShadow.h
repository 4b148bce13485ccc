#pragma once
// The translucent window of a light box: it covers the main frame's client area, disables the
// frame's other windows and hides its floating ones while the light box is open, paints the soft
// shadow around the dialog, and cancels the dialog on a click outside it. It deletes itself when its
// window goes, giving the frame back its windows.

#include "uilib/core/windows/ZUVIWnd.h"

#include <vector>

class CZUVILightBoxDialog;

class CZUVILightBoxShadow : public CZUVIWnd
{
    DECLARE_DYNAMIC(CZUVILightBoxShadow)

public:
    CZUVILightBoxShadow() = default;

    // On failure the caller destroys the window when there is one (which deletes the object), else
    // deletes the object.
    BOOL CreateShadow(CZUVILightBoxDialog* pDialog);
    void RepositionShadow();
    void SetDialogRect(const CRect& rect) { m_rectDialog = rect; }
    CRect GetDialogRect() const { return m_rectDialog; }
    CFrameWnd* GetFrame() const { return m_pFrame; }
    void SetOpacity(BYTE alpha);

protected:
    void DisableChildren(HWND hWndParent);
    void HideFloatingWindows();
    void RestoreFrame();
    void PostNcDestroy() override;

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnNcDestroy();

    DECLARE_MESSAGE_MAP()

    CZUVILightBoxDialog* m_pDialog = nullptr;
    CFrameWnd* m_pFrame = nullptr;
    std::vector<HWND> m_disabledWindows;
    std::vector<HWND> m_hiddenFloatingWindows;
    CRect m_rectDialog;
};
