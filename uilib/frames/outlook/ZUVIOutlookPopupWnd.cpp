/*
 * Draws the caption buttons of the collapsed strip and runs the popup that borrows a page window.
 * OnCreate notes the page's old parent and takes the page over; ClosePopup hides it, hands it back
 * and posts the close. Escape, cancel mode and loss of activation all lead to ClosePopup. The
 * popup deletes itself in PostNcDestroy, so it has to be allocated with new and must not be
 * touched once destroyed. The caption buttons are plain objects without a window, placed and
 * redrawn by their owner.
 */
#include "uilib/frames/outlook/ZUVIOutlookPopupWnd.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIShadowWnd.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/outlook/ZUVIOutlookBar.h"
#include "uilib/frames/outlook/ZUVIOutlookWnd.h"

IMPLEMENT_DYNAMIC(CZUVIOutlookPopupWnd, CWnd)

BEGIN_MESSAGE_MAP(CZUVIOutlookPopupWnd, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_NCPAINT()
ON_WM_ERASEBKGND()
ON_WM_CANCELMODE()
ON_WM_NCDESTROY()
ON_WM_ACTIVATE()
ON_WM_ACTIVATEAPP()
END_MESSAGE_MAP()

namespace outlook_popup_wnd
{
constexpr int kShadowDepth = 5;
}

// --- caption buttons ---

void CZUVIOutlookPopupButton::GetAccessibleInfo(CString& strName, CString& strAction, DWORD& dwState,
                                                CRect& rectScreen) const
{
    const BOOL bCollapse = m_nKind == KindCollapse;
    strName = bCollapse ? CString(_T("Collapse Button")) : m_strText;
    strAction = !bCollapse ? _T("Press") : m_bExpanded ? _T("Collapse") : _T("Expand");
    // An empty rectangle means that the layout gave the button no place, the same test by which
    // Draw skips it.
    dwState = m_rect.IsRectEmpty() ? STATE_SYSTEM_INVISIBLE : STATE_SYSTEM_FOCUSABLE;
    if (m_bHot || m_bPressed)
        dwState |= STATE_SYSTEM_PRESSED;
    rectScreen = m_rect;
    // The rectangle is kept in client coordinates of the owner, while accessibility clients expect
    // screen coordinates.
    if (m_pOwner != nullptr && m_pOwner->GetSafeHwnd() != nullptr)
        m_pOwner->ClientToScreen(&rectScreen);
}

void CZUVIOutlookPopupButton::Draw(CDC* pDC, CFont* pVerticalFont)
{
    if (m_rect.IsRectEmpty())
        return;
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    // The pressed look needs the mouse over the button too, so dragging off it shows it released.
    const COLORREF clrText =
        pTheme->OnDrawOutlookBarButton(pDC, m_rect, nullptr, m_bHot, m_bPressed && m_bHot, m_bExpanded);
    if (m_nGlyph >= 0)
    {
        CZUVIMenuGlyphSet::Draw(pDC, m_nGlyph, m_rect, CZUVIMenuGlyphSet::GetVariantForColor(clrText, FALSE));
        return;
    }
    if (m_strText.IsEmpty())
        return;
    CZUVIFontSelector font(*pDC, pVerticalFont, clrText, TRUE);
    CRect rect = m_rect;
    const int nInset = ZUVIGlobalUtils.ScaleForDpi(2);
    rect.DeflateRect(0, nInset);
    TEXTMETRIC tm{};
    pDC->GetTextMetrics(&tm);
    const int nLength = pDC->GetTextExtent(m_strText).cx;
    int y = rect.bottom;
    // The text starts at the lower edge and runs upward. A shorter text is centred by raising its
    // start: length 60 in height 100 moves y up by (100 - 60 + 1) / 2 = 20. A longer one starts at
    // the edge itself.
    if (nLength < rect.Height())
        y -= (rect.Height() - nLength + 1) / 2;
    const int x = rect.left + (rect.Width() - tm.tmHeight + 1) / 2;
    pDC->ExtTextOut(x, y, 0, nullptr, m_strText, nullptr);
}

// --- popup ---

CZUVIOutlookPopupWnd::CZUVIOutlookPopupWnd(CWnd* pPageWnd) : m_pPageWnd(pPageWnd) {}

CZUVIOutlookPopupWnd::~CZUVIOutlookPopupWnd() = default;

BOOL CZUVIOutlookPopupWnd::Create(const CRect& rectScreen)
{
    static LPCTSTR s_lpszClass =
        AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE));
    CWnd* pMain = AfxGetMainWnd();
    return CreateEx(WS_EX_DLGMODALFRAME, s_lpszClass, _T(""), WS_POPUP | WS_VISIBLE | WS_BORDER, rectScreen, pMain, 0);
}

// Returning -1 makes creation fail. MFC then destroys the window, which ends in PostNcDestroy and
// deletes this object, so a caller must drop its pointer after a failed Create.
int CZUVIOutlookPopupWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1 || m_pPageWnd == nullptr || m_pPageWnd->GetSafeHwnd() == nullptr)
        return -1;
    // Has to be read before SetParent replaces it, as it is the only record of where the page
    // belongs.
    m_hPreviousParent = ::GetParent(m_pPageWnd->GetSafeHwnd());
    m_pPageWnd->SetParent(this);
    m_pPageWnd->ShowWindow(SW_SHOWNOACTIVATE);
    m_pShadow = std::make_unique<CZUVIShadowWnd>(this, outlook_popup_wnd::kShadowDepth);
    // The popup works without a shadow, so a failure here only drops the object.
    if (!m_pShadow->Create())
        m_pShadow.reset();
    CRect rectClient;
    GetClientRect(rectClient);
    m_pPageWnd->SetWindowPos(nullptr, 0, 0, rectClient.Width(), rectClient.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    m_pPageWnd->SetFocus();
    return 0;
}

void CZUVIOutlookPopupWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // Once the page has gone back to its old parent, a late resize of the popup must not move it
    // there.
    if (m_pPageWnd != nullptr && m_pPageWnd->GetSafeHwnd() != nullptr && m_pPageWnd->GetParent() == this)
        m_pPageWnd->SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    if (m_pShadow != nullptr && m_pShadow->GetSafeHwnd() != nullptr)
        m_pShadow->UpdatePosition();
}

void CZUVIOutlookPopupWnd::OnNcPaint()
{
    CWindowDC dc(this);
    CRect rectWindow, rectClient;
    GetWindowRect(rectWindow);
    GetClientRect(rectClient);
    ClientToScreen(rectClient);
    // A window DC has its origin at the window's corner, so both rectangles are shifted to it.
    // Excluding the client area leaves only the frame to be filled.
    rectClient.OffsetRect(-rectWindow.TopLeft());
    rectWindow.OffsetRect(-rectWindow.TopLeft());
    dc.ExcludeClipRect(rectClient);
    CBrush brush(ZUVIGlobalData.barShadowColor);
    dc.FillRect(rectWindow, &brush);
}

BOOL CZUVIOutlookPopupWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

BOOL CZUVIOutlookPopupWnd::PreTranslateMessage(MSG* pMsg)
{
    // MFC offers a message to the parents of its target window as well, so Escape closes the popup
    // even while the focus is inside the page.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE)
    {
        ClosePopup();
        return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

void CZUVIOutlookPopupWnd::ClosePopup()
{
    // An open popup menu may belong to the page and takes activation away for a moment, so the
    // popup stays until the menu is gone.
    if (m_bClosing || CZUVIPopupMenu::m_pActivePopupMenu != nullptr)
        return;
    // Set before the page is moved, because hiding and reparenting can change activation and bring
    // control back here.
    m_bClosing = TRUE;
    if (m_pPageWnd != nullptr && m_pPageWnd->GetSafeHwnd() != nullptr && ::IsWindow(m_hPreviousParent))
    {
        m_pPageWnd->ShowWindow(SW_HIDE);
        ::SetParent(m_pPageWnd->GetSafeHwnd(), m_hPreviousParent);
    }
    // Posted rather than destroyed at once, since the caller is usually a message handler of this
    // very object, which is deleted on destruction.
    PostMessage(WM_CLOSE);
}

void CZUVIOutlookPopupWnd::OnCancelMode()
{
    CWnd::OnCancelMode();
    ClosePopup();
}

void CZUVIOutlookPopupWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CWnd::OnActivate(nState, pWndOther, bMinimized);
    // Activation that goes to a child of the popup does not count as leaving it.
    if (nState == WA_INACTIVE && (pWndOther == nullptr || !IsChild(pWndOther)))
        ClosePopup();
}

void CZUVIOutlookPopupWnd::OnActivateApp(BOOL bActive, DWORD dwThreadID)
{
    CWnd::OnActivateApp(bActive, dwThreadID);
    if (!bActive)
        ClosePopup();
}

void CZUVIOutlookPopupWnd::OnNcDestroy()
{
    if (m_pShadow != nullptr && m_pShadow->GetSafeHwnd() != nullptr)
    {
        m_pShadow->ShowWindow(SW_HIDE);
        m_pShadow->DestroyWindow();
    }
    m_pShadow.reset();
    // The page goes back on every way out, so that it never dies with the popup.
    if (!m_bClosing && m_pPageWnd != nullptr && m_pPageWnd->GetSafeHwnd() != nullptr && ::IsWindow(m_hPreviousParent))
    {
        m_pPageWnd->ShowWindow(SW_HIDE);
        ::SetParent(m_pPageWnd->GetSafeHwnd(), m_hPreviousParent);
    }
    // The old parent may be the navigation window itself or the bar around it. The permanent
    // lookup yields null for a handle without a lasting MFC object, and then nobody is notified.
    CWnd* pPrevious = CWnd::FromHandlePermanent(m_hPreviousParent);
    auto* pOutlookWnd = DYNAMIC_DOWNCAST(CZUVIOutlookWnd, pPrevious);
    if (pOutlookWnd == nullptr)
    {
        if (auto* pBar = DYNAMIC_DOWNCAST(CZUVIOutlookBar, pPrevious))
            pOutlookWnd = pBar->GetNavigationWnd();
    }
    if (pOutlookWnd != nullptr)
        pOutlookWnd->OnPopupClosed();
    // Comes last because the base handler calls PostNcDestroy, after which no member may be used.
    CWnd::OnNcDestroy();
}

void CZUVIOutlookPopupWnd::PostNcDestroy()
{
    delete this;
}
