/*
 * Themes a dialog built from a template id, then, once the base OnInitDialog has run, gives its
 * direct child windows one font and queues the first layout.
 */
#include "app/ui/ZUVIDialogEx.h"

IMPLEMENT_DYNCREATE(CZUVIDialogEx, CZUVIDialog)

BEGIN_MESSAGE_MAP(CZUVIDialogEx, CZUVIDialog)
END_MESSAGE_MAP()

CZUVIDialogEx::CZUVIDialogEx(UINT nIDTemplate, CWnd* pParentWnd) : CZUVIDialog(nIDTemplate, pParentWnd)
{
    EnableVisualManagerStyle(TRUE, TRUE);
}

BOOL CZUVIDialogEx::OnInitDialog()
{
    CZUVIDialog::OnInitDialog();
    ApplyDialogFont();
    // Every dialog places its controls in its WM_SIZE handler: this first one comes once the
    // window is up.
    PostMessage(WM_SIZE, 0, 0);
    return TRUE;
}

void CZUVIDialogEx::ApplyDialogFont()
{
    LOGFONTW iconTitleFont{};
    ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(iconTitleFont), &iconTitleFont, 0);
    // The zeroed structure leaves the face name empty if the system call fails, which selects
    // Arial.
    const wchar_t* face = iconTitleFont.lfFaceName[0] != L'\0' ? iconTitleFont.lfFaceName : L"Arial";
    m_font.CreatePointFont(90, face);
    // WM_SETFONT passes just a handle, so m_font must outlive the controls.
    for (CWnd* pChild = GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetWindow(GW_HWNDNEXT))
        pChild->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_font.GetSafeHandle()), TRUE);
}
