#include "uilib/controls/dialogs/ZUVIDlgPopupMenu.h"

#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/controls/dialogs/ZUVIClosePopupDialogImpl.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/core/globals/ZUVIGlobalData.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CZUVIDlgPopupMenu, CZUVIPopupMenu)

BEGIN_MESSAGE_MAP(CZUVIDlgPopupMenu, CZUVIPopupMenu)
ON_WM_CREATE()
ON_WM_ACTIVATE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
constexpr DWORD kPopupDialogFrameStyles = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME;

// The template's bytes with a child's style in place of its frame: DIALOGEX templates keep the style
// after their version, signature, help id and extended style.
std::vector<BYTE> DlgPopupChildTemplate(UINT nTemplateId)
{
    const HINSTANCE hModule = AfxFindResourceHandle(MAKEINTRESOURCE(nTemplateId), RT_DIALOG);
    HRSRC hResource = ::FindResourceW(hModule, MAKEINTRESOURCEW(nTemplateId), RT_DIALOG);
    HGLOBAL hData = hResource != nullptr ? ::LoadResource(hModule, hResource) : nullptr;
    const BYTE* pBytes = hData != nullptr ? static_cast<const BYTE*>(::LockResource(hData)) : nullptr;
    const DWORD nSize = hResource != nullptr ? ::SizeofResource(hModule, hResource) : 0;
    if (pBytes == nullptr || nSize < sizeof(DLGTEMPLATE))
        return {};
    std::vector<BYTE> bytes(pBytes, pBytes + nSize);
    const bool extended = reinterpret_cast<const WORD*>(bytes.data())[1] == 0xFFFF;
    const size_t offset = extended ? 12 : 0;
    if (bytes.size() < offset + sizeof(DWORD))
        return {};
    DWORD style;
    memcpy(&style, bytes.data() + offset, sizeof style);
    style = (style & ~kPopupDialogFrameStyles) | WS_CHILD;
    memcpy(bytes.data() + offset, &style, sizeof style);
    return bytes;
}
}  // namespace

CSize CZUVIDlgPopupMenuBar::CalcContentSize(BOOL bVertical)
{
    CSize size = CZUVIPopupMenuBar::CalcContentSize(bVertical);
    size.cx = std::max(int(size.cx), m_nDialogWidth);
    return size;
}

CZUVIDlgPopupMenu::CZUVIDlgPopupMenu(CZUVIEdit* pEdit, CRuntimeClass* pDialogClass, UINT nTemplateId)
    : CZUVIDlgPopupMenu(pEdit, std::make_unique<CZUVIParentEditPtr>(pEdit), pDialogClass, nTemplateId)
{
}

CZUVIDlgPopupMenu::CZUVIDlgPopupMenu(CZUVIMenuButton* pButton, CRuntimeClass* pDialogClass, UINT nTemplateId)
    : CZUVIDlgPopupMenu(nullptr, std::make_unique<CZUVIParentMenuButtonPtr>(pButton), pDialogClass, nTemplateId)
{
}

CZUVIDlgPopupMenu::CZUVIDlgPopupMenu(CZUVIRibbonButton* pButton, CRuntimeClass* pDialogClass, UINT nTemplateId)
    : CZUVIDlgPopupMenu(nullptr, std::make_unique<CZUVIParentRibbonButtonPtr>(pButton), pDialogClass, nTemplateId)
{
}

CZUVIDlgPopupMenu::CZUVIDlgPopupMenu(CZUVIEdit* pEdit, std::unique_ptr<CZUVIClosePopupDialogImpl> pBackPointer,
                                     CRuntimeClass* pDialogClass, UINT nTemplateId)
    : m_pEdit(pEdit), m_nTemplateId(nTemplateId)
{
    // The unfolding pictures would show the empty bar; the dialog stands there whole at once.
    m_bAnimationDisabled = TRUE;
    if (pDialogClass == nullptr || !pDialogClass->IsDerivedFrom(RUNTIME_CLASS(CZUVIDialog)))
        return;
    m_pDialog.Take(static_cast<CZUVIDialog*>(pDialogClass->CreateObject()));
    if (m_pDialog != nullptr)
        m_pDialog->SetParentPopup(pBackPointer.release());
}

CZUVIDlgPopupMenu::~CZUVIDlgPopupMenu() = default;

BOOL CZUVIDlgPopupMenu::CloseCurrentMenuFor(CWnd* pOpener)
{
    CZUVIPopupMenu* pMenu = GetCurrentMenu();
    if (pMenu == nullptr)
        return TRUE;
    // Only the handle and the address are kept: the opener's object may be freed by the close.
    const HWND hOpener = pOpener->GetSafeHwnd();
    pMenu->SendMessage(WM_CLOSE);
    return ::IsWindow(hOpener) && CWnd::FromHandlePermanent(hOpener) == pOpener;
}

BOOL CZUVIDlgPopupMenu::Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked, BOOL bOwnMessage)
{
    if (!CZUVIPopupMenu::Create(pWndParent, x, y, hMenu, bLocked, bOwnMessage))
        return FALSE;
    m_pDialog->SetFocus();
    return TRUE;
}

int CZUVIDlgPopupMenu::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (m_pDialog == nullptr || CZUVIPopupMenu::OnCreate(lpCreateStruct) == -1 || !CreateDialogWindow())
        return -1;
    FitToDialog();
    return 0;
}

BOOL CZUVIDlgPopupMenu::CreateDialogWindow()
{
    const std::vector<BYTE> bytes = DlgPopupChildTemplate(m_nTemplateId);
    if (bytes.empty())
        return FALSE;
    // The dialog's class, chosen by the application, may delete it with a window that cannot be made.
    if (!m_pDialog->CreateIndirect(reinterpret_cast<LPCDLGTEMPLATE>(bytes.data()), this))
    {
        m_pDialog.End();
        return FALSE;
    }
    m_pDialog->SetWindowPos(nullptr, 0, 0, 0, 0,
                            SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    m_pDialog->SetFont(&ZUVIGlobalData.regularFont);
    if (CFrameWnd* pFrame = GetTopLevelFrame())
        m_pDialog->SetOwner(pFrame);
    return TRUE;
}

// The empty menu as it opened, grown by the dialog: the bar is as wide as the dialog and the band
// below it, above the gripper, as high. A resizable menu never gets narrower than either, nor lower
// than the dialog less the gripper's room.
void CZUVIDlgPopupMenu::FitToDialog()
{
    CRect rectDialog;
    m_pDialog->GetWindowRect(rectDialog);
    const CSize sizeMenu = m_FinalSize;
    const int nGripper = m_rectGripper.Height();
    m_wndDlgMenuBar.SetDialogWidth(rectDialog.Width());
    m_wndDlgMenuBar.SetMinWidth(0);
    SetExtraArea(rectDialog.Size());
    if (m_bResizable)
        AllowResize(std::max(int(sizeMenu.cx), rectDialog.Width()),
                    sizeMenu.cy + rectDialog.Height() - 2 * nGripper - nGripper);
    RecalcLayout();
}

// The layout of a menu ends here, wherever it started (a resize drag among them).
void CZUVIDlgPopupMenu::UpdateItemArea()
{
    CZUVIPopupMenu::UpdateItemArea();
    if (m_wndDlgMenuBar.GetSafeHwnd() != nullptr)
        m_wndDlgMenuBar.ShowWindow(SW_HIDE);
    if (m_pDialog == nullptr || m_pDialog->GetSafeHwnd() == nullptr)
        return;
    CRect rect;
    GetClientRect(rect);
    if (!CZUVIToolBar::IsCustomizeMode())
    {
        rect.right -= m_nShadowDepth;
        rect.bottom -= m_nShadowDepth;
    }
    rect.DeflateRect(GetBorderSize(), GetBorderSize());
    if (!m_rectGripper.IsRectEmpty())
    {
        if (m_bGripperAtTop)
            rect.top = m_rectGripper.bottom;
        else
            rect.bottom = m_rectGripper.top;
    }
    m_pDialog->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), std::max(0, rect.Height()),
                            SWP_NOZORDER | SWP_NOACTIVATE);
}

CZUVIClosePopupDialogImpl* CZUVIDlgPopupMenu::GetBackPointer() const
{
    return m_pDialog != nullptr ? m_pDialog->GetParentPopup() : nullptr;
}

CWnd* CZUVIDlgPopupMenu::GetParentButtonRect(CRect& rect) const
{
    CZUVIClosePopupDialogImpl* pBackPointer = GetBackPointer();
    if (pBackPointer == nullptr)
        return CZUVIPopupMenu::GetParentButtonRect(rect);
    return pBackPointer->GetParentRect(&rect);
}

// A list dropped from a combo box of the dialog lies outside the menu: clicks there are the
// dialog's. The focus of a drop-down combo box is its edit.
BOOL CZUVIDlgPopupMenu::IsFocusInside() const
{
    if (m_pDialog == nullptr || m_pDialog->GetSafeHwnd() == nullptr)
        return FALSE;
    const HWND hFocus = ::GetFocus();
    if (hFocus == nullptr || !::IsChild(m_pDialog->GetSafeHwnd(), hFocus))
        return FALSE;
    if (::SendMessageW(hFocus, CB_GETDROPPEDSTATE, 0, 0) != 0)
        return TRUE;
    const HWND hParent = ::GetParent(hFocus);
    return hParent != m_pDialog->GetSafeHwnd() && ::SendMessageW(hParent, CB_GETDROPPEDSTATE, 0, 0) != 0;
}

void CZUVIDlgPopupMenu::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CZUVIPopupMenu::OnActivate(nState, pWndOther, bMinimized);
    if (nState != WA_INACTIVE)
        return;
    // A window of our own (a list dropped from the dialog) keeps the menu open.
    const HWND hOther = pWndOther != nullptr ? pWndOther->GetSafeHwnd() : nullptr;
    if (hOther != nullptr && (hOther == m_hWnd || ::IsChild(m_hWnd, hOther) || ::GetWindow(hOther, GW_OWNER) == m_hWnd))
        return;
    if (m_pEdit != nullptr && ::IsWindow(m_pEdit->GetSafeHwnd()))
        m_pEdit->OnPopupDeactivated();
    PostMessage(WM_CLOSE);
}

void CZUVIDlgPopupMenu::OnDestroy()
{
    if (CZUVIClosePopupDialogImpl* pBackPointer = GetBackPointer())
        pBackPointer->OnPopupDestroyed();
    m_pDialog.End();
    CZUVIPopupMenu::OnDestroy();
}
