#pragma once
// The library's property sheet. So far it remembers whether its window started with a full caption,
// so that frame metrics still count the caption after theming removed the style.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcPropertySheet.h"

class CZUVIPropertySheet : public CPropertySheet
{
    DECLARE_DYNAMIC(CZUVIPropertySheet)

public:
    CZUVIPropertySheet() = default;
    explicit CZUVIPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0)
        : CPropertySheet(nIDCaption, pParentWnd, iSelectPage)
    {
    }
    explicit CZUVIPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0)
        : CPropertySheet(pszCaption, pParentWnd, iSelectPage)
    {
    }

    BOOL OnInitDialog() override;

    BOOL HadCaption() const { return m_bHadCaption; }

protected:
    BOOL m_bHadCaption = TRUE;
};
