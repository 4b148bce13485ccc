#include "uilib/ribbon/ZUVIRibbonBar.h"

#include "uilib/ribbon/ZUVIRibbonMinimizeButton.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonBar, CZUVIControlBar)

CZUVIRibbonBar::CZUVIRibbonBar(BOOL bReplaceFrameCaption) : m_bReplaceFrameCaption(bReplaceFrameCaption)
{
}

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
