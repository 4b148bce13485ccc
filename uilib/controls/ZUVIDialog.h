#pragma once
// The library's dialog. So far it remembers whether its window started with a full caption, so that
// frame metrics still count the caption after theming removed the style, and whether its controls
// take the theme's look.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcDialog.h"

class CZUVIDialog : public CDialog
{
    DECLARE_DYNCREATE(CZUVIDialog)

public:
    CZUVIDialog() = default;
    explicit CZUVIDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr) : CDialog(nIDTemplate, pParentWnd) {}
    explicit CZUVIDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr) : CDialog(lpszTemplateName, pParentWnd)
    {
    }

    BOOL OnInitDialog() override;

    BOOL HadCaption() const { return m_bHadCaption; }
    // Whether the dialog's controls take the theme's look.
    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    void EnableVisualManagerStyle(BOOL bEnable) { m_bVisualManagerStyle = bEnable; }

protected:
    BOOL m_bHadCaption = TRUE;
    BOOL m_bVisualManagerStyle = FALSE;
};
