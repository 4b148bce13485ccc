/*
 * Runs a drop-down window through its life. Create makes the frame, asks the derived class for the
 * content, fits the frame around it and gives it the focus; later focus and size changes are
 * passed on to the content. Losing activation to a foreign window notifies the edit and posts
 * WM_CLOSE, and destruction sends the edit a separate notice.
 */
#include "uilib/controls/ZUVIEditPopup.h"

#include "uilib/controls/ZUVIEdit.h"
#include "uilib/core/ZUVIGlobalData.h"

IMPLEMENT_DYNAMIC(CZUVIEditPopup, CZUVIPopupMenu)

BEGIN_MESSAGE_MAP(CZUVIEditPopup, CZUVIPopupMenu)
ON_WM_ACTIVATE()
ON_WM_SETFOCUS()
ON_WM_SIZE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CZUVIEditPopup::CZUVIEditPopup(CZUVIEdit* pEdit) : m_pEdit(pEdit) {}

BOOL CZUVIEditPopup::Create(CWnd* pParent, int x, int y, HMENU, BOOL bLocked, BOOL)
{
    const DWORD dwStyle = WS_POPUP | WS_BORDER | (m_bResizable && !bLocked ? WS_THICKFRAME : 0);
    const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIEditPopup");
    CWnd* pOwner = pParent != nullptr ? pParent->GetTopLevelParent() : nullptr;
    // The 10 by 10 size is provisional: the content that decides the real size needs this window
    // as its parent first.
    if (!CreateEx(WS_EX_TOOLWINDOW, strClass, L"", dwStyle, CRect(x, y, x + 10, y + 10), pOwner))
        return FALSE;
    m_pContent = CreateContent();
    if (m_pContent == nullptr)
    {
        DestroyWindow();
        return FALSE;
    }
    CRect rectContent;
    m_pContent->GetWindowRect(rectContent);
    // Content of 200 by 150 inside a one-pixel border gives 202 by 152; right-aligned at x = 500,
    // the left edge is then 298.
    CRect rectWindow(CPoint(0, 0), rectContent.Size());
    ::AdjustWindowRectEx(rectWindow, GetStyle(), FALSE, GetExStyle());
    const int left = m_bRightAligned ? x - rectWindow.Width() : x;
    SetWindowPos(&CWnd::wndTopMost, left, y, rectWindow.Width(), rectWindow.Height(), SWP_SHOWWINDOW);
    m_pContent->SetFocus();
    return TRUE;
}

void CZUVIEditPopup::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CZUVIPopupMenu::OnActivate(nState, pWndOther, bMinimized);
    if (nState != WA_INACTIVE)
        return;
    // A window of our own (a list dropped from the content) keeps the popup open.
    if (pWndOther != nullptr && (pWndOther->GetSafeHwnd() == m_hWnd || ::IsChild(m_hWnd, pWndOther->GetSafeHwnd()) ||
                                 ::GetWindow(pWndOther->GetSafeHwnd(), GW_OWNER) == m_hWnd))
        return;
    if (m_pEdit != nullptr && ::IsWindow(m_pEdit->GetSafeHwnd()))
        m_pEdit->OnPopupDeactivated();
    // Posted rather than sent, so the window does not close while it is still handling the
    // activation change.
    PostMessage(WM_CLOSE);
}

void CZUVIEditPopup::OnSetFocus(CWnd*)
{
    if (m_pContent != nullptr && ::IsWindow(m_pContent->GetSafeHwnd()))
        m_pContent->SetFocus();
}

void CZUVIEditPopup::OnSize(UINT nType, int cx, int cy)
{
    CZUVIPopupMenu::OnSize(nType, cx, cy);
    // Size messages sent during creation arrive before there is any content.
    if (m_pContent != nullptr && ::IsWindow(m_pContent->GetSafeHwnd()))
        m_pContent->SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CZUVIEditPopup::OnDestroy()
{
    if (m_pEdit != nullptr && ::IsWindow(m_pEdit->GetSafeHwnd()))
        m_pEdit->OnPopupClosed(this);
    CZUVIPopupMenu::OnDestroy();
}
