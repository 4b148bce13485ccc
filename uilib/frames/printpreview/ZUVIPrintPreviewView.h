#pragma once
// The library's print preview view: the framework's preview with the library's look. Without a
// visible ribbon the view shows the library's preview toolbar in the framework's preview bar; it
// puts the page description on the frame's message line and fills its background in the theme's
// colour.

#include "platform/mfc/Mfc.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/controls/basic/ZUVIInternalScrollBarWrapper.h"

// The preview's toolbar: an ordinary library toolbar that loads the library's own preview buttons.
class CZUVIPrintPreviewToolBar : public CZUVIToolBar
{
    DECLARE_DYNCREATE(CZUVIPrintPreviewToolBar)
public:
    CZUVIPrintPreviewToolBar() = default;

    BOOL LoadToolBarSet(UINT uiResID, UINT uiColdResID = 0, UINT uiMenuResID = 0, BOOL bLocked = FALSE,
                        UINT uiDisabledResID = 0, UINT uiMenuDisabledResID = 0, UINT uiHotResID = 0) override;

protected:
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};

class CZUVIStatusBar;

class CZUVIPrintPreviewView : public TZUVIInternalScrollBarWrapperWnd<CPreviewView>
{
    DECLARE_DYNCREATE(CZUVIPrintPreviewView)
public:
    CZUVIPrintPreviewView();
    ~CZUVIPrintPreviewView() override;

    // The preview view on show, null while there is none.
    static CZUVIPrintPreviewView* GetCurrentView() { return s_pCurrentView; }

    CZUVIPrintPreviewToolBar& GetToolBar() { return m_wndToolBar; }

protected:
    void OnDisplayPageNumber(UINT nPage, UINT nPagesDisplayed) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnUpdateNumPageChange(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    // The frame whose bars the preview shares: the parent frame, or the MDI frame of an MDI child.
    CFrameWnd* GetPreviewFrame() const;
    BOOL CreateToolBar(CFrameWnd* pFrame);
    void ShowButtonText(UINT nCommand, BOOL bShowImage);
    void DockToolBar(CFrameWnd* pFrame);
    void PlaceToolBar();

    CZUVIPrintPreviewToolBar m_wndToolBar;
    int m_iOnePageImageIndex = -1;
    int m_iTwoPageImageIndex = -1;
    int m_iPagesBtnIndex = -1;
    CSize m_sizeLastToolbar{-1, -1};
    // The frame's library status bar, whose page pane shows the page text.
    static constexpr int PagePane = 255;
    HWND m_hStatusBar = nullptr;
    CZUVIStatusBar* StatusBar() const;

private:
    static CZUVIPrintPreviewView* s_pCurrentView;
};

// Shows the print preview of a view with the library's preview view; FALSE when it cannot be shown.
BOOL ZUVIPrintPreview(CView* pView);
