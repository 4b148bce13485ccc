#pragma once
// The library's splitter window: the theme paints its bars, boxes and borders, the borders are 0 to
// 2 pixels wide, and in dialog mode it lives inside a dialog, passing commands and notifications
// to its parent and treating the focused pane as the active one.

#include "platform/mfc/Mfc.h"

class CZUVISplitterWnd : public CSplitterWnd
{
    DECLARE_DYNCREATE(CZUVISplitterWnd)

public:
    CZUVISplitterWnd();

    // 0 to 2 pixels.
    int GetBorderStyle() const { return m_nBorderStyle; }
    void SetBorderStyle(int nStyle);
    void SetDialogMode(BOOL bDialogMode = TRUE) { m_bDialogMode = bDialogMode; }
    BOOL IsDialogMode() const { return m_bDialogMode; }
    // With wrapping off, the next-pane command stops at the first and the last pane.
    void EnableWrapPanes(BOOL bWrap = TRUE) { m_bWrapPanes = bWrap; }

    BOOL ActivateFirstPane();
    BOOL ActivateLastPane();

    void RecalcLayout() override;
    void OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect) override;
    CWnd* GetActivePane(int* pRow = nullptr, int* pCol = nullptr) override;
    BOOL CanActivateNext(BOOL bPrev = FALSE) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    void ApplyBorderWidths();
    void DrawThemed(CDC* pDC, ESplitType nType, const CRect& rect);
    void DrawFlatBorder(CDC* pDC, const CRect& rect) const;

    BOOL m_bWrapPanes = TRUE;
    int m_nBorderStyle = 2;
    BOOL m_bDialogMode = FALSE;
    BOOL m_bVisualManagerStyle = TRUE;
};
