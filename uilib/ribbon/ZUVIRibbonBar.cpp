#include "uilib/ribbon/ZUVIRibbonBar.h"

#include "uilib/ribbon/ZUVIRibbonButton.h"
#include "uilib/ribbon/ZUVIRibbonMinimizeButton.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CZUVIRibbonBar, CZUVIControlBar)

CZUVIRibbonBar::CZUVIRibbonBar(BOOL bReplaceFrameCaption) : m_bReplaceFrameCaption(bReplaceFrameCaption) {}

CZUVIRibbonBar::~CZUVIRibbonBar() = default;

void CZUVIRibbonBar::SetScenicLook(BOOL bSet, BOOL bRecalc)
{
    m_bScenicLookSet = TRUE;
    if (bSet == m_bScenicLook)
        return;
    m_bScenicLook = bSet;
    if (bRecalc && GetSafeHwnd() != nullptr)
        RecalcLayout();
}

BOOL CZUVIRibbonBar::IsInFrame() const
{
    CWnd* pParent = GetSafeHwnd() != nullptr ? GetParent() : nullptr;
    return pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CFrameWnd));
}

void CZUVIRibbonBar::EnableMinimizeButton(BOOL bEnable, BOOL bRecalc)
{
    if (bEnable == HasMinimizeButton() || !IsInFrame())
        return;
    if (bEnable)
    {
        m_pMinimizeButton = std::make_unique<CZUVIRibbonMinimizeButton>();
        m_pMinimizeButton->SetParentRibbonBar(this);
    }
    else
        m_pMinimizeButton.reset();
    if (bRecalc)
        RecalcLayout();
}

void CZUVIRibbonBar::RecalcLayout()
{
    if (GetSafeHwnd() == nullptr)
        return;
    if (auto* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, GetParent()))
        pFrame->RecalcLayout();
    else
        Invalidate();
}

void CZUVIRibbonBar::EnableToolTipHelpLine(BOOL bEnable, const CString& strText, const std::vector<UINT>& commands)
{
    m_bToolTipHelpLineEnabled = bEnable;
    m_strToolTipHelpLine = strText;
    m_toolTipHelpLineCommands = commands;
}

BOOL CZUVIRibbonBar::HasToolTipHelpLine(UINT nCommand) const
{
    if (!m_bToolTipHelpLineEnabled || nCommand == 0 || nCommand == UINT(-1))
        return FALSE;
    return m_toolTipHelpLineCommands.empty() ||
           std::find(m_toolTipHelpLineCommands.begin(), m_toolTipHelpLineCommands.end(), nCommand) !=
               m_toolTipHelpLineCommands.end();
}

void CZUVIRibbonBar::UpdateToolTipHelpLineCommand(const CZUVIBaseRibbonElement* pElement)
{
    const BOOL bQualifies = pElement != nullptr && pElement->IsKindOf(RUNTIME_CLASS(CZUVIRibbonButton)) &&
                            HasToolTipHelpLine(pElement->GetID()) && !pElement->GetToolTipText().IsEmpty();
    m_nToolTipHelpLineCommand = bQualifies ? pElement->GetID() : 0;
}
