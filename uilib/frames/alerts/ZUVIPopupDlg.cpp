/*
 * Runs the content of an alert: an icon, a text and a link built from parameters, or the controls
 * of a dialog template. RecalcLayout shortens and measures the strings, creates or moves the
 * controls and leaves the needed size in m_sizeDlg; it does not resize the dialog. OnCreate looks
 * up the parent popup, which then gets the first say on the background and on commands from its
 * own buttons and the link. That pointer is null under a parent of another class, so each use that
 * calls through it tests it first.
 */
#include "uilib/frames/alerts/ZUVIPopupDlg.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/alerts/ZUVIPopupWindow.h"

IMPLEMENT_DYNCREATE(CZUVIPopupDlg, CZUVIDialog)

BEGIN_MESSAGE_MAP(CZUVIPopupDlg, CZUVIDialog)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR()
ON_WM_SETFOCUS()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace popup_dlg
{
constexpr int kIconTextGap = 10;

CString Shortened(const CString& strText)
{
    // A longer string keeps MaxTextLength - 1 characters and gains three dots, which makes it two
    // longer than the limit. RecalcLayout therefore shortens it again each time, but cuts at the
    // same place and gets the same string.
    if (strText.GetLength() <= CZUVIPopupDlg::MaxTextLength)
        return strText;
    return strText.Left(CZUVIPopupDlg::MaxTextLength - 1) + L"...";
}

CSize IconSize(HICON hIcon)
{
    // GetIconInfo hands out new bitmaps that the caller must delete, so both are released once the
    // size is read.
    ICONINFO info{};
    if (!::GetIconInfo(hIcon, &info))
        return CSize(0, 0);
    BITMAP bitmap{};
    ::GetObject(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
    // An icon without a colour bitmap keeps two masks stacked in one bitmap, so half the height
    // counts: a mask of 32 x 64 means an icon of 32 x 32.
    const CSize size(bitmap.bmWidth, info.hbmColor != nullptr ? bitmap.bmHeight : bitmap.bmHeight / 2);
    if (info.hbmColor != nullptr)
        ::DeleteObject(info.hbmColor);
    if (info.hbmMask != nullptr)
        ::DeleteObject(info.hbmMask);
    return size;
}

BOOL IsIconStatic(HWND hWnd)
{
    TCHAR szClass[16] = {};
    ::GetClassName(hWnd, szClass, 15);
    // The static types are numbers within SS_TYPEMASK and not separate bits, so the masked value
    // is compared as a whole.
    return _tcsicmp(szClass, L"Static") == 0 && (::GetWindowLong(hWnd, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
}
}  // namespace popup_dlg

CZUVIPopupDlg::CZUVIPopupDlg() = default;

BOOL CZUVIPopupDlg::CreateFromParams(const CZUVIPopupWndParams& params, CWnd* pParent)
{
    {
        // The block limits libraryResources to the creation of the dialog; it is gone before the
        // layout runs.
        CZUVILocalResource libraryResources;
        if (!Create(IDD_ZUVI_POPUP_DIALOG, pParent))
            return FALSE;
    }
    // Stored after Create, so OnCreate and OnInitDialog, which run inside it, do not see these
    // parameters yet.
    m_Params = params;
    m_bHasParams = TRUE;
    RecalcLayout();
    return TRUE;
}

BOOL CZUVIPopupDlg::CreateFromTemplate(UINT uiDlgResID, CZUVIPopupWindow* pParent)
{
    // No parameters are stored and no layout is run, so the controls stay where the template puts
    // them.
    return Create(uiDlgResID, pParent);
}

int CZUVIPopupDlg::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIDialog::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_pParentPopup = DYNAMIC_DOWNCAST(CZUVIPopupWindow, GetParent());
    return 0;
}

BOOL CZUVIPopupDlg::OnInitDialog()
{
    CZUVIDialog::OnInitDialog();
    for (CWnd* pChild = GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetWindow(GW_HWNDNEXT))
    {
        // Looks only at permanent objects: a button without a C++ object of its own would come
        // back as a plain temporary CWnd, which has no m_bDrawFocus.
        if (auto* pButton = DYNAMIC_DOWNCAST(CZUVIButton, CWnd::FromHandlePermanent(pChild->GetSafeHwnd())))
            pButton->m_bDrawFocus = FALSE;
        // The dialog draws the icons itself, on its own background.
        if (popup_dlg::IsIconStatic(pChild->GetSafeHwnd()))
            pChild->ShowWindow(SW_HIDE);
    }
    return TRUE;
}

CSize CZUVIPopupDlg::SetText(const CString& strText)
{
    // Works only on a dialog that already has its text control; otherwise the text is not stored
    // and the size is zero.
    if (GetSafeHwnd() == nullptr || m_wndText.GetSafeHwnd() == nullptr)
        return CSize(0, 0);
    m_Params.strText = strText;
    RecalcLayout();
    return m_sizeDlg;
}

CSize CZUVIPopupDlg::GetTextSize(const CString& strText) const
{
    if (strText.IsEmpty())
        return CSize(0, 0);
    CClientDC dc(nullptr);
    CZUVIFontSelector font(dc, &ZUVIGlobalData.regularFont);
    // At least 1, so that each round enlarges the rectangle and the loop must end.
    const int nLine = std::max(1, ZUVIGlobalData.textHeight);
    MONITORINFO monitor{sizeof(monitor)};
    ::GetMonitorInfo(::MonitorFromWindow(GetSafeHwnd(), MONITOR_DEFAULTTONEAREST), &monitor);
    const CRect rectWork(monitor.rcWork);

    // Grows three lines wide and one line high at a time until the text fits or the work area ends.
    CRect rectText(0, 0, 3 * nLine, nLine);
    CRect rectCalc;
    for (;;)
    {
        // DT_CALCRECT overwrites the rectangle it is given, so a copy is measured and compared
        // with the candidate. With a line height of 16 the candidates are 48 x 16, 96 x 32, 144 x
        // 48 and so on.
        rectCalc = rectText;
        dc.DrawText(strText, rectCalc, DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
        const CRect rectNext(0, 0, rectText.right + 3 * nLine, rectText.bottom + nLine);
        // Stops before a candidate would exceed the work area; the last measured size is then used
        // even if it is higher than its candidate.
        if (rectCalc.Height() <= rectText.Height() || rectNext.Width() > rectWork.Width() ||
            rectNext.Height() > rectWork.Height())
            break;
        rectText = rectNext;
    }
    return CSize(rectCalc.Width() + ZUVIGlobalUtils.ScaleForDpi(m_Params.nHorzMargin) / 2,
                 rectCalc.Height() + ZUVIGlobalUtils.ScaleForDpi(m_Params.nVertMargin) / 2);
}

void CZUVIPopupDlg::PlaceIcon(int& nContentLeft, int& nIconBlockHeight)
{
    const int nHorzMargin = ZUVIGlobalUtils.ScaleForDpi(m_Params.nHorzMargin);
    const int nVertMargin = ZUVIGlobalUtils.ScaleForDpi(m_Params.nVertMargin);
    const CSize sizeIcon = popup_dlg::IconSize(m_Params.hIcon);
    const CRect rectIcon(CPoint(nHorzMargin, nVertMargin), sizeIcon);
    // Created without WS_VISIBLE: the control only holds the icon and its position, and
    // OnDrawContent paints it from there.
    if (m_wndIcon.GetSafeHwnd() == nullptr)
        m_wndIcon.Create(L"", WS_CHILD | SS_ICON, rectIcon, this);
    else
        m_wndIcon.MoveWindow(rectIcon);
    m_wndIcon.SetIcon(m_Params.hIcon);
    nContentLeft = rectIcon.right + ZUVIGlobalUtils.ScaleForDpi(popup_dlg::kIconTextGap);
    // The icon with a margin above and below: 32 high with margins of 10 makes 52.
    nIconBlockHeight = sizeIcon.cy + 2 * nVertMargin;
}

void CZUVIPopupDlg::PlaceText(int nContentLeft, int nContentWidth, int& y)
{
    const CSize sizeText = GetTextSize(m_Params.strText);
    // The width is shared with the link, the wider of the two deciding, while the height is the
    // text's own. The bottom edge goes back through y, so that the link starts right below.
    const CRect rectText(CPoint(nContentLeft, y), CSize(nContentWidth, sizeText.cy));
    if (m_wndText.GetSafeHwnd() == nullptr)
        m_wndText.Create(m_Params.strText, WS_CHILD | WS_VISIBLE | SS_NOPREFIX, rectText, this);
    else
    {
        m_wndText.SetWindowText(m_Params.strText);
        m_wndText.MoveWindow(rectText);
    }
    m_wndText.SetFont(&ZUVIGlobalData.regularFont);
    y = rectText.bottom;
}

void CZUVIPopupDlg::PlaceLink(int nContentLeft, int& y)
{
    const CSize sizeLink = GetTextSize(m_Params.strURL);
    const CRect rectLink(CPoint(nContentLeft, y), sizeLink);
    if (m_btnURL.GetSafeHwnd() == nullptr)
        m_btnURL.Create(m_Params.strURL, WS_CHILD | WS_VISIBLE | WS_TABSTOP, rectLink, this, m_Params.nURLCmdID);
    else
    {
        m_btnURL.SetWindowText(m_Params.strURL);
        m_btnURL.MoveWindow(rectLink);
    }
    m_btnURL.m_bDrawFocus = FALSE;
    m_btnURL.m_bAlwaysUnderlineText = !m_Params.bUrlLinkStyle;
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    // Colours are fetched at each layout, so a changed theme reaches the link only with the next
    // RecalcLayout.
    m_btnURL.SetColors(pTheme->GetPopupWindowLinkTextColor(m_pParentPopup, FALSE),
                       pTheme->GetPopupWindowLinkTextColor(m_pParentPopup, TRUE));
    y = rectLink.bottom + ZUVIGlobalUtils.ScaleForDpi(m_Params.nVertMargin);
}

void CZUVIPopupDlg::RecalcLayout()
{
    // Shortened before measuring, so that the sizes belong to the strings shown.
    m_Params.strText = popup_dlg::Shortened(m_Params.strText);
    m_Params.strURL = popup_dlg::Shortened(m_Params.strURL);
    const int nHorzMargin = ZUVIGlobalUtils.ScaleForDpi(m_Params.nHorzMargin);
    const int nContentWidth = std::max(GetTextSize(m_Params.strText).cx, GetTextSize(m_Params.strURL).cx);

    int nContentLeft = nHorzMargin;
    int nIconBlockHeight = 0;
    if (m_Params.hIcon != nullptr)
        PlaceIcon(nContentLeft, nIconBlockHeight);
    int y = ZUVIGlobalUtils.ScaleForDpi(m_Params.nVertMargin);
    if (!m_Params.strText.IsEmpty())
        PlaceText(nContentLeft, nContentWidth, y);
    if (!m_Params.strURL.IsEmpty())
        PlaceLink(nContentLeft, y);
    // At a scale of 1, with margins of 10, an icon of 32 x 32 and content 200 wide, the content
    // starts at 10 + 32 + 10 = 52 and the width is 200 + 52 + 10 = 262. The height is the larger
    // of the icon block, here 52, and the bottom of the text and link.
    m_sizeDlg = CSize(nContentWidth + nContentLeft + nHorzMargin, std::max(nIconBlockHeight, y));
}

BOOL CZUVIPopupDlg::HasFocus() const
{
    // An active dialog or open menu counts as focus at once. Otherwise the main window must be
    // visible, not minimized and in the foreground, and the focus must be on this dialog or a
    // window inside it.
    if (m_bIsActive || m_bMenuIsActive)
        return TRUE;
    CWnd* pMainWnd = AfxGetMainWnd();
    if (pMainWnd == nullptr || !pMainWnd->IsWindowVisible() || pMainWnd->IsIconic() ||
        ::GetForegroundWindow() != pMainWnd->GetSafeHwnd())
        return FALSE;
    const HWND hwndFocus = ::GetFocus();
    return hwndFocus != nullptr && (hwndFocus == GetSafeHwnd() || ::IsChild(GetSafeHwnd(), hwndFocus));
}

void CZUVIPopupDlg::ClosePopupWindow()
{
    // Posted and not sent, so the handler that asked for the close returns before the popup
    // handles it.
    if (CWnd* pParent = GetParent())
        pParent->PostMessage(WM_CLOSE);
}

BOOL CZUVIPopupDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    const HWND hwndControl = reinterpret_cast<HWND>(lParam);
    // A zero lParam means that no control sent the command, so the whole popup is closed. OK or
    // Cancel from a real button carries its handle and goes on to the checks below.
    if ((nID == IDOK || nID == IDCANCEL) && lParam == 0)
    {
        ClosePopupWindow();
        return TRUE;
    }
    if (m_pParentPopup != nullptr && m_pParentPopup->IsOwnButton(hwndControl))
    {
        m_pParentPopup->SendMessage(WM_COMMAND, wParam, lParam);
        return TRUE;
    }
    // A link click ends here only if the popup reports it as processed; otherwise the base class
    // gets it.
    if (m_pParentPopup != nullptr && m_bHasParams && nID == m_Params.nURLCmdID &&
        hwndControl == m_btnURL.GetSafeHwnd() && m_pParentPopup->ProcessCommand(hwndControl))
        return TRUE;
    return CZUVIDialog::OnCommand(wParam, lParam);
}

void CZUVIPopupDlg::OnDrawContent(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    // The popup may fill the background itself; the theme does it when there is no popup or the
    // popup declines.
    if (m_pParentPopup == nullptr || !m_pParentPopup->OnFillDialog(pDC, this, rectClient))
        CZUVIVisualManager::GetCurrentManager()->OnFillPopupWindowBackground(pDC, rectClient);
    for (CWnd* pChild = GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetWindow(GW_HWNDNEXT))
    {
        if (!popup_dlg::IsIconStatic(pChild->GetSafeHwnd()))
            continue;
        // The icon is read from the control, so icons from a template and the one from the
        // parameters are drawn alike.
        const HICON hIcon = reinterpret_cast<HICON>(pChild->SendMessage(STM_GETICON));
        CRect rectIcon;
        pChild->GetWindowRect(rectIcon);
        ScreenToClient(rectIcon);
        // Zero width and height without DI_DEFAULTSIZE draw the icon at its own size.
        if (hIcon != nullptr)
            ::DrawIconEx(pDC->GetSafeHdc(), rectIcon.left, rectIcon.top, hIcon, 0, 0, 0, nullptr, DI_NORMAL);
    }
}

void CZUVIPopupDlg::OnPaint()
{
    CPaintDC dc(this);
    // Declared after dc and so destroyed before it, while the paint DC is still valid.
    CZUVIMemDC memDC(dc, this);
    OnDrawContent(&memDC.GetDC());
}

BOOL CZUVIPopupDlg::OnEraseBkgnd(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    CZUVIVisualManager::GetCurrentManager()->OnFillPopupWindowBackground(pDC, rectClient);
    return TRUE;
}

HBRUSH CZUVIPopupDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (nCtlColor != CTLCOLOR_STATIC)
        return CZUVIDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    pDC->SetBkMode(TRANSPARENT);
    if (ZUVIGlobalData.IsHighContrastMode())
        pDC->SetTextColor(ZUVIGlobalData.windowTextColor);
    else
        pDC->SetTextColor(CZUVIVisualManager::GetCurrentManager()->GetPopupWindowTextColor(m_pParentPopup));
    // Static controls paint no background of their own, so what OnDrawContent drew shows through
    // behind their text.
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}

void CZUVIPopupDlg::OnSetFocus(CWnd* pOldWnd)
{
    // Hands the focus straight back to the window that had it. When that window is unknown or
    // gone, the dialog takes the focus as usual.
    if (m_bDontSetFocus && pOldWnd != nullptr && ::IsWindow(pOldWnd->GetSafeHwnd()))
    {
        pOldWnd->SetFocus();
        return;
    }
    CZUVIDialog::OnSetFocus(pOldWnd);
}

// A press on the dialog's own surface moves the alert, as one on the alert does.
void CZUVIPopupDlg::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_pParentPopup != nullptr)
        m_pParentPopup->StartWindowMove();
    // With m_bDontSetFocus set, OnSetFocus returns this focus to its previous holder, so a press
    // does not take it away.
    SetFocus();
    CZUVIDialog::OnLButtonDown(nFlags, point);
}
