#pragma once
// The floating frame of a tasks pane: a plain floating frame with a narrower border, whose caption
// offers back, forward and the pages menu so that a floating pane needs no navigation toolbar.

#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"

class CZUVITasksPane;

class CZUVITaskPaneMiniFrameWnd : public CZUVIMiniFrameWnd
{
    DECLARE_SERIAL(CZUVITaskPaneMiniFrameWnd)
public:
    // The caption buttons of the pages: back, forward and the pages menu.
    static constexpr UINT HitBack = 23;
    static constexpr UINT HitForward = 24;
    static constexpr UINT HitPages = 25;

    CZUVITaskPaneMiniFrameWnd() = default;

    void ReplaceCaptionButtons(DWORD dwFlags) override;
    void AddCaptionButton(UINT nHit) override;
    void CalcBorderSize(CRect& rectBorder) const override;
    void DrawCaptionButtons(CDC* pDC) override;
    void ShowCaptionMenu(UINT nHit) override;
    void OnPressCaptionButton(CPoint ptScreen) override;
    void OnReleaseCaptionButton() override;

    BOOL IsMenuOpen() const { return m_bMenuOpen; }
    // The tooltip of a caption button by its hit code; FALSE for codes the plain frame answers.
    static BOOL GetCaptionButtonTip(UINT nHit, CString& strText);

protected:
    CZUVITasksPane* GetTasksPane() const;
    // Back, forward and the pages menu show only for a pane of several pages that has no other
    // navigation; back and forward follow the history.
    void UpdatePageButtons();

    afx_msg void OnNcPaint();
    afx_msg BOOL OnNeedTipText(UINT id, NMHDR* pNMH, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    BOOL m_bMenuOpen = FALSE;
};
