#pragma once
// The small tool window that holds a bar while the bar floats. So far it knows the bar it holds,
// the frame it was floated from, its dock manager, its caption band and the kind of frame it is,
// which picks the colours of its border.

#include "platform/mfc/Mfc.h"

#include <vector>

class CZUVIDockManager;

class CZUVIMiniFrameWnd : public CWnd
{
    DECLARE_SERIAL(CZUVIMiniFrameWnd)

public:
    CZUVIMiniFrameWnd() = default;

    // The bar object of the held bar window; null when none.
    virtual CWnd* GetBar() const;
    void SetBarWindow(HWND hBar) { m_hBar = hBar; }
    // How many bars the frame holds.
    virtual int HasBar() const;
    // The bar when the frame holds exactly one, else null.
    virtual CWnd* GetSingleBar() const;
    // The held bar is a docking pane kind.
    virtual BOOL HoldsPaneKind() const;

    // 0 for an ordinary frame; other kinds have a border colour of their own.
    int GetFrameKind() const { return m_nFrameKind; }
    void SetFrameKind(int nKind) { m_nFrameKind = nKind; }

    // The explicitly given dock manager; null when the dock site's is meant.
    CZUVIDockManager* GetDockManager() const { return m_pDockManager; }
    void SetDockManager(CZUVIDockManager* pDockManager) { m_pDockManager = pDockManager; }
    // The frame window the bar was floated from.
    CWnd* GetDockSite() const { return CWnd::FromHandle(m_hDockSite); }
    void SetDockSite(CWnd* pDockSite) { m_hDockSite = pDockSite->GetSafeHwnd(); }

    virtual int GetCaptionHeight() const { return m_nCaptionHeight; }
    // The caption band in window coordinates, inside the borders.
    virtual void GetCaptionRect(CRect& rectCaption) const;
    // The same border width on every side: narrower around a toolbar.
    virtual void CalcBorderSize(CRect& rectBorder) const;
    // The small-caption height, or the caption button height when that is taller.
    void UpdateCaptionMetrics();

    // Redraws every live floating frame, its frame and children included.
    static void RedrawAll();

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    HWND m_hBar = nullptr;
    int m_nFrameKind = 0;
    int m_nCaptionHeight = 0;
    BOOL m_bHoldsToolbar = TRUE;
    CZUVIDockManager* m_pDockManager = nullptr;
    HWND m_hDockSite = nullptr;

private:
    static std::vector<CZUVIMiniFrameWnd*> s_liveFrames;
};
