/*
 * Runs the framework's print preview with a library toolbar and status text. ZUVIPrintPreview
 * starts it; as the view is created it looks up the frame's status bar and, if the framework
 * supplied a preview bar, builds the toolbar inside that bar and registers it with the frame's
 * dock manager. Later size changes place both bars again, and page changes send text to the status
 * bar or the frame. Destruction undoes this in order: toolbar first, then the status text and the
 * current-view pointer, and the base class last.
 */
#include "uilib/frames/printpreview/ZUVIPrintPreviewView.h"

#include "uilib/bars/status/ZUVIStatusBar.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

namespace print_preview_view
{
// The preview toolbar's window style: a visible child bar along the top with tooltips and flyby
// prompts.
constexpr DWORD kToolBarStyle = 0x50402808;
}  // namespace print_preview_view

// --- toolbar ---------------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CZUVIPrintPreviewToolBar, CZUVIToolBar)

BEGIN_MESSAGE_MAP(CZUVIPrintPreviewToolBar, CZUVIToolBar)
ON_WM_CONTEXTMENU()
ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CZUVIPrintPreviewToolBar::LoadToolBarSet(UINT uiResID, UINT uiColdResID, UINT uiMenuResID, BOOL bLocked,
                                              UINT uiDisabledResID, UINT uiMenuDisabledResID, UINT uiHotResID)
{
    // This object must live until the base call returns, so that the whole load runs within its
    // scope.
    CZUVILocalResource localResource;
    return CZUVIToolBar::LoadToolBarSet(uiResID, uiColdResID, uiMenuResID, bLocked, uiDisabledResID,
                                        uiMenuDisabledResID, uiHotResID);
}

// The message ends here, so neither the base toolbar nor default processing answers a right click.
void CZUVIPrintPreviewToolBar::OnContextMenu(CWnd*, CPoint) {}

void CZUVIPrintPreviewToolBar::OnDestroy()
{
    // Undoes the registration made in DockToolBar while the window still exists; without a dock
    // manager there is nothing to undo.
    if (CZUVIDockManager* pDockManager = GetDockSiteDockManager())
        pDockManager->RemoveControlBar(this);
    CZUVIToolBar::OnDestroy();
}

// --- view ------------------------------------------------------------------------------------------

CZUVIPrintPreviewView* CZUVIPrintPreviewView::s_pCurrentView = nullptr;

// DoPrintPreview receives only the runtime class, so the view must be creatable from it.
IMPLEMENT_DYNCREATE(CZUVIPrintPreviewView, CPreviewView)

BEGIN_MESSAGE_MAP(CZUVIPrintPreviewView, CPreviewView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NUMPAGE, &CZUVIPrintPreviewView::OnUpdateNumPageChange)
END_MESSAGE_MAP()

CZUVIPrintPreviewView::CZUVIPrintPreviewView() = default;

CZUVIPrintPreviewView::~CZUVIPrintPreviewView() = default;

CFrameWnd* CZUVIPrintPreviewView::GetPreviewFrame() const
{
    CFrameWnd* pFrame = GetParentFrame();
    // The cast yields null for a frame that is not an MDI child, and that frame is then used
    // itself.
    if (auto* pChild = DYNAMIC_DOWNCAST(CMDIChildWnd, pFrame))
        return pChild->GetMDIFrame();
    return pFrame;
}

int CZUVIPrintPreviewView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CPreviewView::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Set only once the base class has been created; OnDestroy clears it again.
    s_pCurrentView = this;
    CFrameWnd* pFrame = GetPreviewFrame();
    if (pFrame == nullptr)
        return 0;
    // A status bar of another class gives null, and the page text then goes to the frame's message
    // line.
    auto* pStatusBar = DYNAMIC_DOWNCAST(CZUVIStatusBar, pFrame->GetDlgItem(AFX_IDW_STATUS_BAR));
    m_hStatusBar = pStatusBar != nullptr ? pStatusBar->GetSafeHwnd() : nullptr;
    if (pStatusBar != nullptr)
        pStatusBar->SetPaneText(PagePane, nullptr);
    // Without the framework's bar the toolbar never gets a window, which is why later uses test
    // its handle. A failed toolbar does not stop the preview either, as the result is not used.
    if (m_pToolBar != nullptr)
        CreateToolBar(pFrame);
    return 0;
}

BOOL CZUVIPrintPreviewView::CreateToolBar(CFrameWnd* pFrame)
{
    // The image set is used only above 15 bits per pixel; at 8 bits the identifier is 0. It is
    // passed on as the hot image set.
    const UINT uiHighColorImages =
        ZUVIGlobalData.allowAlphaImageSets && ZUVIGlobalData.bitsPerPixel > 15 ? IDB_ZUVI_PRINTPREVIEW_32 : 0;
    if (!m_wndToolBar.Create(m_pToolBar, print_preview_view::kToolBarStyle, AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadToolBarSet(IDR_ZUVI_PRINT_PREVIEW, 0, 0, TRUE, 0, 0, uiHighColorImages))
        return FALSE;
    // The toolbar's parent is the preview bar, so the view is made owner to receive the button
    // commands.
    m_wndToolBar.SetOwner(this);

    m_iPagesBtnIndex = m_wndToolBar.FindCommandIndex(AFX_ID_PREVIEW_NUMPAGE);
    if (CZUVIToolbarButton* pPagesButton = m_wndToolBar.GetButton(m_iPagesBtnIndex))
        m_iOnePageImageIndex = pPagesButton->GetImage();
    // The two-page button only lends its image to the pages button and is then removed. Removal
    // shifts the buttons behind it, so the pages button is looked up again: with the two at 3 and
    // 4, it moves from 4 to 3.
    const int iTwoPageButton = m_wndToolBar.FindCommandIndex(ID_ZUVI_PREVIEW_TWO_PAGES);
    if (CZUVIToolbarButton* pTwoPageButton = m_wndToolBar.GetButton(iTwoPageButton))
    {
        m_iTwoPageImageIndex = pTwoPageButton->GetImage();
        m_wndToolBar.RemoveButton(iTwoPageButton);
        m_iPagesBtnIndex = m_wndToolBar.FindCommandIndex(AFX_ID_PREVIEW_NUMPAGE);
    }
    ShowButtonText(AFX_ID_PREVIEW_PRINT, TRUE);
    ShowButtonText(AFX_ID_PREVIEW_CLOSE, FALSE);

    // Placement comes last because the toolbar's height is computed from its buttons, whose text
    // has just been changed.
    DockToolBar(pFrame);
    PlaceToolBar();
    return TRUE;
}

// The button shows its command's name, with or without its image.
void CZUVIPrintPreviewView::ShowButtonText(UINT nCommand, BOOL bShowImage)
{
    CZUVILocalResource localResource;
    m_wndToolBar.SetButtonDisplay(m_wndToolBar.FindCommandIndex(nCommand), nullptr, TRUE, bShowImage);
}

void CZUVIPrintPreviewView::DockToolBar(CFrameWnd* pFrame)
{
    // A frame without a dock manager still shows the toolbar, as its window belongs to the preview
    // bar.
    if (CZUVIDockManager* pDockManager = ZUVIGlobalUtils.FindDockManager(pFrame))
        pDockManager->AddControlBar(&m_wndToolBar, FALSE);
}

// The preview bar follows the toolbar: as wide as the frame's client and as high as the toolbar.
void CZUVIPrintPreviewView::PlaceToolBar()
{
    if (m_wndToolBar.GetSafeHwnd() == nullptr || m_pToolBar == nullptr || m_pToolBar->GetSafeHwnd() == nullptr)
        return;
    CFrameWnd* pFrame = GetPreviewFrame();
    if (pFrame == nullptr)
        return;
    CRect rectFrameClient;
    pFrame->GetClientRect(rectFrameClient);
    const CSize sizeBar(rectFrameClient.Width(), m_wndToolBar.CalcFixedLayout(TRUE, TRUE).cy);

    CRect rectToolBar;
    // The toolbar sits at the preview bar's corner, so its position in frame coordinates tells
    // where the preview bar belongs.
    m_wndToolBar.GetWindowRect(rectToolBar);
    pFrame->ScreenToClient(rectToolBar);
    m_pToolBar->SetWindowPos(nullptr, rectToolBar.left, rectToolBar.top, sizeBar.cx, sizeBar.cy,
                             SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    m_wndToolBar.SetWindowPos(nullptr, 0, 0, sizeBar.cx, sizeBar.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    // The framework's dialog bar reports this height when the frame lays out its bars; without it
    // the next layout would bring back the old one.
    m_pToolBar->m_sizeDefault.cy = sizeBar.cy;

    // Laying out the frame can resize this view and so call this method again. The size is stored
    // first, so the nested call finds it unchanged and stops. The initial (-1, -1) makes the first
    // placement lay out the frame.
    if (sizeBar != m_sizeLastToolbar)
    {
        m_sizeLastToolbar = sizeBar;
        pFrame->RecalcLayout();
        pFrame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
}

void CZUVIPrintPreviewView::OnDisplayPageNumber(UINT nPage, UINT nPagesDisplayed)
{
    // Part 0 takes one number and part 1 a range: page 3 with two pages displayed gives 3 and 4.
    const CString strFormat = GetPageDescriptionPart(nPagesDisplayed == 1 ? 0 : 1);
    CString strText;
    if (nPagesDisplayed == 1)
        strText.Format(strFormat, nPage);
    else
        strText.Format(strFormat, nPage, nPage + nPagesDisplayed - 1);
    if (CZUVIStatusBar* pStatusBar = StatusBar())
        pStatusBar->SetPaneText(PagePane, strText);
    else if (CFrameWnd* pFrame = GetPreviewFrame())
        pFrame->SendMessage(WM_SETMESSAGESTRING, 0, LPARAM(LPCTSTR(strText)));
}

// Asked by handle each time: the bar may have gone while the preview ran.
CZUVIStatusBar* CZUVIPrintPreviewView::StatusBar() const
{
    // FromHandlePermanent finds only existing window objects and makes no temporary one. The cast
    // also turns away a window of another class.
    return m_hStatusBar != nullptr ? DYNAMIC_DOWNCAST(CZUVIStatusBar, CWnd::FromHandlePermanent(m_hStatusBar))
                                   : nullptr;
}

void CZUVIPrintPreviewView::OnUpdateNumPageChange(CCmdUI* pCmdUI)
{
    CPreviewView::OnUpdateNumPageChange(pCmdUI);
    CZUVIToolbarButton* pButton =
        m_wndToolBar.GetSafeHwnd() != nullptr ? m_wndToolBar.GetButton(m_iPagesBtnIndex) : nullptr;
    if (pButton == nullptr)
        return;
    // one page shown offers two, two shown offer one
    const int iImage = GetPagesDisplayed() == 1 ? m_iTwoPageImageIndex : m_iOnePageImageIndex;
    // Update handlers run again and again in idle time, so an unchanged image must not cause a
    // repaint. When it does change, only the button's rectangle is invalidated.
    if (pButton->GetImage() == iImage)
        return;
    pButton->SetImage(iImage);
    CRect rectButton;
    m_wndToolBar.GetButtonInvalidateRect(m_iPagesBtnIndex, rectButton);
    m_wndToolBar.InvalidateRect(rectButton);
}

BOOL CZUVIPrintPreviewView::OnEraseBkgnd(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    pDC->FillSolidRect(rectClient, CZUVIVisualManager::GetCurrentManager()->GetMDIClientBackgroundColor(this));
    // TRUE says the background is done, so no default erasing follows.
    return TRUE;
}

void CZUVIPrintPreviewView::OnSize(UINT nType, int cx, int cy)
{
    CPreviewView::OnSize(nType, cx, cy);
    PlaceToolBar();
}

void CZUVIPrintPreviewView::OnDestroy()
{
    // the toolbar goes while it is whole, so that it leaves the frame's bars and the toolbar list
    if (m_wndToolBar.GetSafeHwnd() != nullptr)
        m_wndToolBar.DestroyWindow();
    if (CZUVIStatusBar* pStatusBar = StatusBar())
        pStatusBar->SetPaneText(PagePane, nullptr);
    // A newer preview may have taken the pointer, and then it must be left alone.
    if (s_pCurrentView == this)
        s_pCurrentView = nullptr;
    CPreviewView::OnDestroy();
}

BOOL ZUVIPrintPreview(CView* pView)
{
    if (pView == nullptr || pView->GetSafeHwnd() == nullptr)
        return FALSE;
    // The state must outlive this call, because the preview keeps running after DoPrintPreview
    // returns. On success the framework takes it over; on failure it is still owned here and
    // deleted.
    auto* pState = new CPrintPreviewState;
    if (pView->DoPrintPreview(pView, RUNTIME_CLASS(CZUVIPrintPreviewView), pState))
        return TRUE;
    delete pState;
    return FALSE;
}
