/*
 * Empties a ribbon edit when clicked and has the visual manager paint the button.
 */
#include "uilib/ribbon/buttons/ZUVIClearButton.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/controls/dialogs/ZUVIDrawOnGlass.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/edits/ZUVIRibbonEdit.h"
#include "uilib/ribbon/edits/ZUVIRibbonEditCtrl.h"

#include <optional>

IMPLEMENT_DYNAMIC(CZUVIClearButton, CZUVIButton)

BEGIN_MESSAGE_MAP(CZUVIClearButton, CZUVIButton)
ON_CONTROL_REFLECT_EX(BN_CLICKED, &CZUVIClearButton::OnClicked)
END_MESSAGE_MAP()

CZUVIClearButton::CZUVIClearButton(CZUVIRibbonEdit& edit) : m_edit(edit)
{
    const BOOL bRich = ZUVIGlobalData.bitsPerPixel >= 16;
    SetImage(bRich ? IDB_ZUVI_EDIT_CLEAR_RICH : IDB_ZUVI_EDIT_CLEAR);
}

void CZUVIClearButton::OnFillBackground(CDC* pDC, const CRect& rect)
{
    // The optional keeps the glass object alive through the draw call; off glass none is made.
    std::optional<CZUVIDrawOnGlass> glass;
    if (m_bOnGlass)
        glass.emplace();
    CZUVIVisualManager::GetCurrentManager()->OnDrawEditClearButton(pDC, nullptr, rect);
}

BOOL CZUVIClearButton::OnClicked()
{
    // An edit control without a window gets no focus, but the text is cleared all the same.
    if (CZUVIRibbonEditCtrl* pEdit = m_edit.GetEditCtrl(); pEdit != nullptr && pEdit->GetSafeHwnd() != nullptr)
        pEdit->SetFocus();
    m_edit.SetEditText(_T(""));
    // FALSE from a reflected handler lets the parent window handle the click too.
    return FALSE;
}
