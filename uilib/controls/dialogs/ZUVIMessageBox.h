#pragma once
// The library's themed message box: the platform's message-box styles and command ids, plus a check
// box, a header line, custom buttons and fonts and a text copy on Ctrl+C, in a themed dialog or in a
// light box over the main frame. The entry functions answer the id of the command that closed it.

#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/dialogs/ZUVILightBoxDialog.h"
#include "uilib/controls/dialogs/ZUVIMessageBoxImpl.h"

#include <utility>

// A dialog class hosting the box: the messages every box answers the same way, whichever dialog
// it lives in.
template <class TDialog>
class TZUVIMessageBoxDialog : public TDialog, public CZUVIMessageBoxImpl
{
public:
    template <typename... Args>
    explicit TZUVIMessageBoxDialog(const CZUVIMessageBoxParams* pParams, Args&&... dialogArgs)
        : TDialog(std::forward<Args>(dialogArgs)...), CZUVIMessageBoxImpl(*this, pParams)
    {
    }

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        CopyToClipboard(pMsg);
        return TDialog::PreTranslateMessage(pMsg);
    }

protected:
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        PaintBox(&dc);
    }

    afx_msg BOOL OnEraseBkgnd(CDC* pDC)
    {
        if (this->IsVisualManagerStyle())
            TDialog::OnEraseBkgnd(pDC);
        EraseBoxBackground(pDC);
        return TRUE;
    }

    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo)
    {
        OnBoxHelp(pHelpInfo);
        return TRUE;
    }

    afx_msg LRESULT OnGetDefID(WPARAM, LPARAM) { return GetDefaultButtonId(); }

    afx_msg LRESULT OnSetDefID(WPARAM wParam, LPARAM)
    {
        SetDefaultButtonId(UINT(wParam));
        return TRUE;
    }

    afx_msg void OnButton(UINT nID) { OnBoxCommand(nID); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_TEMPLATE_MESSAGE_MAP(TZUVIMessageBoxDialog, TDialog, TDialog)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_HELPINFO()
ON_MESSAGE(DM_GETDEFID, &ThisClass::OnGetDefID)
ON_MESSAGE(DM_SETDEFID, &ThisClass::OnSetDefID)
ON_COMMAND_RANGE(1, 0xFFFE, &ThisClass::OnButton)
END_MESSAGE_MAP()

class CZUVIMessageBox : public TZUVIMessageBoxDialog<CZUVIDialog>
{
    DECLARE_DYNCREATE(CZUVIMessageBox)

public:
    CZUVIMessageBox() : CZUVIMessageBox(nullptr) {}
    explicit CZUVIMessageBox(const CZUVIMessageBoxParams* pParams);
    ~CZUVIMessageBox() override = default;

    // A box whose window went away ends its loop.
    BOOL ContinueModal() override;
    BOOL OnInitDialog() override;

    // What ZUVIMessageBoxEx asks of the box's theming, for every box it shows.
    static BOOL s_bNoDialogTheme;
    static BOOL s_bNoNonClientTheme;
};

// The same box in a light box over the application's main frame.
class CZUVIMessageLightBox : public TZUVIMessageBoxDialog<CZUVILightBoxDialog>
{
    DECLARE_DYNCREATE(CZUVIMessageLightBox)

public:
    CZUVIMessageLightBox() : CZUVIMessageLightBox(nullptr) {}
    explicit CZUVIMessageLightBox(const CZUVIMessageBoxParams* pParams);
    ~CZUVIMessageLightBox() override = default;

    BOOL OnInitDialog() override;
    void OnBeforeClose() override;
};

// Owned by the active window, captioned with the application's name.
int ZUVIMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, LPCTSTR lpszCheckBoxText = nullptr, int* pCheckState = nullptr,
                   LPCTSTR lpszHeader = nullptr);
int ZUVIMessageBoxOwned(HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption = nullptr, UINT nType = MB_OK,
                        LPCTSTR lpszCheckBoxText = nullptr, int* pCheckState = nullptr, LPCTSTR lpszHeader = nullptr);
// The texts from the application's string resources; the check box only with a state to keep.
int ZUVIMessageBoxFromResource(UINT nTextID, UINT nType = MB_OK, UINT nCheckBoxTextID = 0, int* pCheckState = nullptr,
                               LPCTSTR lpszHeader = nullptr);
// With a check-box text and a state, the box starts checked as the state says and writes the
// closing command id back when checked, else 0.
int ZUVIMessageBoxEx(HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType, WORD wLanguageId,
                     LPCTSTR lpszCheckBoxText, int* pCheckState, LPCTSTR lpszHeader);
int ZUVIMessageBoxIndirect(const CZUVIMessageBoxParams* pParams);
