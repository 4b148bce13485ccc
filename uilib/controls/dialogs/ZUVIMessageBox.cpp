/*
 * Shows message boxes, either as an ordinary dialog or inside a light box, and offers plain
 * functions to call them. The functions gather their arguments into one CZUVIMessageBoxParams and
 * end in ZUVIMessageBoxIndirect, which runs the box modally and returns its result. Both box
 * classes leave the common setup to InitMessageBox, handing it their own base class's
 * initialisation as a callback, and then adjust the resulting sizes.
 */
#include "uilib/controls/dialogs/ZUVIMessageBox.h"

#include "platform/mfc/MfcApp.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"

#include <memory>

// Dynamic creation is needed, not just runtime type information: ZUVIMessageBoxIndirect builds a
// box from its runtime class through CreateObject.
IMPLEMENT_DYNCREATE(CZUVIMessageBox, CZUVIDialog)
IMPLEMENT_DYNCREATE(CZUVIMessageLightBox, CZUVILightBoxDialog)

BOOL CZUVIMessageBox::s_bNoDialogTheme = FALSE;
// Like the flag above, this is read by ZUVIMessageBoxEx at each call. Callers of
// ZUVIMessageBoxIndirect set both choices in their own parameters instead.
BOOL CZUVIMessageBox::s_bNoNonClientTheme = FALSE;

// --- the dialog box ---------------------------------------------------------------------------------

CZUVIMessageBox::CZUVIMessageBox(const CZUVIMessageBoxParams* pParams)
    : TZUVIMessageBoxDialog(pParams, IDD_ZUVI_MESSAGE_BOX)
{
    m_bUseLibraryResources = TRUE;
}

BOOL CZUVIMessageBox::ContinueModal()
{
    // The modal loop also stops once the window is gone, even if the base class would let it go
    // on.
    return CZUVIDialog::ContinueModal() && ::IsWindow(GetSafeHwnd());
}

BOOL CZUVIMessageBox::OnInitDialog()
{
    const BOOL bResult = InitMessageBox([this] { return CZUVIDialog::OnInitDialog(); });
    // The band reaches the edges whatever the dialog's own initialisation did to the client area.
    if (!m_rectBand.IsRectEmpty())
    {
        // Only the right and bottom edges move: in a client area of 400 by 200, a band of (0, 150,
        // 380, 190) becomes (0, 150, 400, 200). An empty band is left empty.
        CRect client;
        GetClientRect(client);
        m_rectBand.right = client.right;
        m_rectBand.bottom = client.bottom;
    }
    return bResult;
}

// --- the light box ----------------------------------------------------------------------------------

CZUVIMessageLightBox::CZUVIMessageLightBox(const CZUVIMessageBoxParams* pParams)
    : TZUVIMessageBoxDialog(pParams, 0, nullptr, pParams != nullptr ? &pParams->appearance : nullptr)
{
}

BOOL CZUVIMessageLightBox::OnInitDialog()
{
    ModifyStyle(0, WS_CLIPCHILDREN | WS_CLIPSIBLINGS);
    const BOOL bResult = InitMessageBox([this] { return CZUVILightBoxDialog::OnInitDialog(); });
    const int border = ZUVIGlobalUtils.ScaleForDpi(6);
    // Set after InitMessageBox so that it replaces any size left by the base initialisation. With
    // an unscaled border of 6, a client size of 300 by 120 gives 306 by 126.
    m_sizeNatural = m_sizeClient + CSize(border, border);
    return bResult;
}

void CZUVIMessageLightBox::OnBeforeClose()
{
    // The closing animation has to run before the box is marked as closed.
    AnimateClose();
    m_bClosed = TRUE;
}

// --- entry functions --------------------------------------------------------------------------------

int ZUVIMessageBox(LPCTSTR lpszText, UINT nType, LPCTSTR lpszCheckBoxText, int* pCheckState, LPCTSTR lpszHeader)
{
    // The owner is the calling thread's active window, which can be null, and no caption is
    // passed.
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
    // The text is loaded only if there is also a variable for the state. If loading leaves it
    // empty, null is passed on and the box has no check box.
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
    // A check box needs both its text and a state variable. The variable supplies the initial
    // state and is also handed over as the place for the result, so it must stay valid until the
    // box closes.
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
        // The object was created without parameters, so they are set before DoModal. A class that
        // cannot be created dynamically yields null and falls through to the standard box.
        if (auto* pBox = DYNAMIC_DOWNCAST(CZUVIMessageBox, pObject.get()))
        {
            pBox->SetParams(*pParams);
            return int(pBox->DoModal());
        }
    }
    CZUVIMessageBox box(pParams);
    return int(box.DoModal());
}
