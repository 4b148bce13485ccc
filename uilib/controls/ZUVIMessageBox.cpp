/*
 * Shows message boxes in two window classes, a dialog and a light box, which route their messages
 * into the box code both inherit from CZUVIMessageBoxImpl. The short entry functions lead to
 * ZUVIMessageBoxEx, which fills a parameter block, and ZUVIMessageBoxIndirect shows the box
 * modally and returns DoModal's result. The handlers of the two classes mirror each other, so a
 * change to one usually belongs in the other as well.
 */
#include "uilib/controls/ZUVIMessageBox.h"

#include "platform/mfc/MfcApp.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/core/ZUVIGlobalUtils.h"

#include <memory>

IMPLEMENT_DYNCREATE(CZUVIMessageBox, CZUVIDialog)
IMPLEMENT_DYNCREATE(CZUVIMessageLightBox, CZUVILightBoxDialog)

BOOL CZUVIMessageBox::s_bNoDialogTheme = FALSE;
// ZUVIMessageBoxEx copies both switches into the parameters it builds; direct callers of
// ZUVIMessageBoxIndirect set the matching fields themselves.
BOOL CZUVIMessageBox::s_bNoNonClientTheme = FALSE;

// --- the dialog box ---------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CZUVIMessageBox, CZUVIDialog)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_HELPINFO()
ON_MESSAGE(DM_GETDEFID, &CZUVIMessageBox::OnGetDefID)
ON_MESSAGE(DM_SETDEFID, &CZUVIMessageBox::OnSetDefID)
ON_COMMAND_RANGE(1, 0xFFFE, &CZUVIMessageBox::OnButton)
END_MESSAGE_MAP()

CZUVIMessageBox::CZUVIMessageBox(const CZUVIMessageBoxParams* pParams)
    : CZUVIDialog(IDD_ZUVI_MESSAGE_BOX), CZUVIMessageBoxImpl(*this, pParams)
{
    m_bUseLibraryResources = TRUE;
}

BOOL CZUVIMessageBox::ContinueModal()
{
    // The modal loop also ends when the window is gone, not only when the base says so.
    return CZUVIDialog::ContinueModal() && ::IsWindow(GetSafeHwnd());
}

BOOL CZUVIMessageBox::PreTranslateMessage(MSG* pMsg)
{
    CopyToClipboard(pMsg);
    return CZUVIDialog::PreTranslateMessage(pMsg);
}

BOOL CZUVIMessageBox::OnInitDialog()
{
    // The base initialisation goes in as a callback, so InitMessageBox decides at what point of
    // its own set-up it runs.
    const BOOL bResult = InitMessageBox([this] { return CZUVIDialog::OnInitDialog(); });
    // The band reaches the edges whatever the dialog's own initialisation did to the client area.
    if (!m_rectBand.IsRectEmpty())
    {
        CRect client;
        GetClientRect(client);
        m_rectBand.right = client.right;
        m_rectBand.bottom = client.bottom;
    }
    return bResult;
}

void CZUVIMessageBox::OnPaint()
{
    CPaintDC dc(this);
    PaintBox(&dc);
}

BOOL CZUVIMessageBox::OnEraseBkgnd(CDC* pDC)
{
    // The base's background has to come first because the box code paints over it; TRUE tells
    // Windows that erasing is done.
    if (IsVisualManagerStyle())
        CZUVIDialog::OnEraseBkgnd(pDC);
    EraseBoxBackground(pDC);
    return TRUE;
}

BOOL CZUVIMessageBox::OnHelpInfo(HELPINFO* pHelpInfo)
{
    OnBoxHelp(pHelpInfo);
    return TRUE;
}

LRESULT CZUVIMessageBox::OnGetDefID(WPARAM, LPARAM)
{
    // The dialog manager sends DM_GETDEFID to learn which button Enter presses; here the box code
    // answers, not the base dialog.
    return GetDefaultButtonId();
}

LRESULT CZUVIMessageBox::OnSetDefID(WPARAM wParam, LPARAM)
{
    SetDefaultButtonId(UINT(wParam));
    return TRUE;
}

void CZUVIMessageBox::OnButton(UINT nID)
{
    // The map sends ids 1 to 0xFFFE here, so IDOK (1) and IDCANCEL (2) also go to the box code
    // instead of the base class's handlers.
    OnBoxCommand(nID);
}

// --- the light box ----------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CZUVIMessageLightBox, CZUVILightBoxDialog)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_HELPINFO()
ON_MESSAGE(DM_GETDEFID, &CZUVIMessageLightBox::OnGetDefID)
ON_MESSAGE(DM_SETDEFID, &CZUVIMessageLightBox::OnSetDefID)
ON_COMMAND_RANGE(1, 0xFFFE, &CZUVIMessageLightBox::OnButton)
END_MESSAGE_MAP()

CZUVIMessageLightBox::CZUVIMessageLightBox(const CZUVIMessageBoxParams* pParams)
    : CZUVILightBoxDialog(0, nullptr, pParams != nullptr ? &pParams->appearance : nullptr),
      CZUVIMessageBoxImpl(*this, pParams)
{
}

BOOL CZUVIMessageLightBox::PreTranslateMessage(MSG* pMsg)
{
    CopyToClipboard(pMsg);
    return CZUVILightBoxDialog::PreTranslateMessage(pMsg);
}

BOOL CZUVIMessageLightBox::OnInitDialog()
{
    // With WS_CLIPCHILDREN, painting the box leaves out the areas of its child windows.
    ModifyStyle(0, WS_CLIPCHILDREN | WS_CLIPSIBLINGS);
    const BOOL bResult = InitMessageBox([this] { return CZUVILightBoxDialog::OnInitDialog(); });
    const int border = ZUVIGlobalUtils.ScaleForDpi(6);
    // With a scaled border of 6, a client size of 300 by 120 gives a natural size of 306 by 126.
    m_sizeNatural = m_sizeClient + CSize(border, border);
    return bResult;
}

void CZUVIMessageLightBox::OnBeforeClose()
{
    AnimateClose();
    m_bClosed = TRUE;
}

void CZUVIMessageLightBox::OnPaint()
{
    CPaintDC dc(this);
    PaintBox(&dc);
}

BOOL CZUVIMessageLightBox::OnEraseBkgnd(CDC* pDC)
{
    if (IsVisualManagerStyle())
        CZUVILightBoxDialog::OnEraseBkgnd(pDC);
    EraseBoxBackground(pDC);
    return TRUE;
}

BOOL CZUVIMessageLightBox::OnHelpInfo(HELPINFO* pHelpInfo)
{
    OnBoxHelp(pHelpInfo);
    return TRUE;
}

LRESULT CZUVIMessageLightBox::OnGetDefID(WPARAM, LPARAM)
{
    return GetDefaultButtonId();
}

LRESULT CZUVIMessageLightBox::OnSetDefID(WPARAM wParam, LPARAM)
{
    SetDefaultButtonId(UINT(wParam));
    return TRUE;
}

void CZUVIMessageLightBox::OnButton(UINT nID)
{
    OnBoxCommand(nID);
}

// --- entry functions --------------------------------------------------------------------------------

int ZUVIMessageBox(LPCTSTR lpszText, UINT nType, LPCTSTR lpszCheckBoxText, int* pCheckState, LPCTSTR lpszHeader)
{
    return ZUVIMessageBoxEx(::GetActiveWindow(), lpszText, nullptr, nType, 0, lpszCheckBoxText, pCheckState,
                            lpszHeader);
}

int ZUVIMessageBoxOwned(HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType, LPCTSTR lpszCheckBoxText,
                        int* pCheckState, LPCTSTR lpszHeader)
{
    return ZUVIMessageBoxEx(hOwner, lpszText, lpszCaption, nType, 0, lpszCheckBoxText, pCheckState, lpszHeader);
}

int ZUVIMessageBoxFromResource(UINT nTextID, UINT nType, UINT nCheckBoxTextID, int* pCheckState, LPCTSTR lpszHeader)
{
    CString text;
    text.LoadString(nTextID);
    CString checkBoxText;
    // The check box text is loaded only if there is also a place for the state. A failed load
    // leaves the text empty, which is passed on as null and so gives no check box.
    if (nCheckBoxTextID != 0 && pCheckState != nullptr)
        checkBoxText.LoadString(nCheckBoxTextID);
    return ZUVIMessageBox(text, nType, checkBoxText.IsEmpty() ? nullptr : LPCTSTR(checkBoxText), pCheckState,
                          lpszHeader);
}

int ZUVIMessageBoxEx(HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType, WORD wLanguageId,
                     LPCTSTR lpszCheckBoxText, int* pCheckState, LPCTSTR lpszHeader)
{
    CZUVIMessageBoxParams params;
    params.cbSize = sizeof(CZUVIMessageBoxParams);
    params.hwndOwner = hOwner;
    params.lpszText = lpszText;
    params.lpszCaption = lpszCaption;
    params.dwStyle = nType;
    params.dwLanguageId = wLanguageId;
    params.noDialogTheme = CZUVIMessageBox::s_bNoDialogTheme;
    params.noNonClientTheme = CZUVIMessageBox::s_bNoNonClientTheme;
    params.headerText = lpszHeader;
    // The check box needs both its text and a state variable. The variable supplies the starting
    // state and its address is kept for the result, so it must stay valid until the box has
    // closed.
    if (lpszCheckBoxText != nullptr && pCheckState != nullptr)
    {
        params.hasCheckBox = TRUE;
        params.checkState = *pCheckState;
        params.checkBoxText = lpszCheckBoxText;
        params.checkResult = pCheckState;
    }
    return ZUVIMessageBoxIndirect(&params);
}

int ZUVIMessageBoxIndirect(const CZUVIMessageBoxParams* pParams)
{
    if (pParams == nullptr)
        return 0;
    if (pParams->dialogClass != nullptr)
    {
        // An object of another class is not shown; the standard box stands in for it.
        std::unique_ptr<CObject> pObject(pParams->dialogClass->CreateObject());
        // The downcast also gives null when no object could be created, so that case falls through
        // to the standard box too.
        if (auto* pBox = DYNAMIC_DOWNCAST(CZUVIMessageBox, pObject.get()))
        {
            // CreateObject uses the default constructor, so the parameters have to be handed over
            // before DoModal.
            pBox->SetParams(*pParams);
            return int(pBox->DoModal());
        }
    }
    CZUVIMessageBox box(pParams);
    return int(box.DoModal());
}
