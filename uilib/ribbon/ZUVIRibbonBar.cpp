/*
 * Keeps the ribbon bar's settings and owns its categories and its optional minimize button.
 * Changes that affect the layout go through RecalcLayout, which leaves the work to the parent
 * frame, or merely repaints the bar when the parent is no frame. For tooltips, the bar stores a
 * help line with the commands it applies to, and notes which command currently qualifies.
 */
#include "uilib/ribbon/ZUVIRibbonBar.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/ribbon/ZUVIRibbonButton.h"
#include "uilib/ribbon/ZUVIRibbonCategory.h"
#include "uilib/ribbon/ZUVIRibbonMinimizeButton.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CZUVIRibbonBar, CZUVIControlBar)

CZUVIRibbonBar::CZUVIRibbonBar(BOOL bReplaceFrameCaption) : m_bReplaceFrameCaption(bReplaceFrameCaption) {}

CZUVIRibbonBar::~CZUVIRibbonBar() = default;

void CZUVIRibbonBar::SetScenicLook(BOOL bSet, BOOL bRecalc)
{
    // Set before the early return, so asking for the look already in use still counts as a choice.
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

// Works only once the bar has a window inside a CFrameWnd; before that, or in a dialog, the call
// has no effect.
void CZUVIRibbonBar::EnableMinimizeButton(BOOL bEnable, BOOL bRecalc)
{
    if (bEnable == HasMinimizeButton() || !IsInFrame())
        return;
    if (bEnable)
    {
        m_pMinimizeButton = std::make_unique<CZUVIRibbonMinimizeButton>();
        // The button finds its host window through this pointer.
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

// An empty list stands for every command. With the list {100, 200}, 100 qualifies and 300 doesn't;
// 0 and -1 are refused in either case.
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
    // The tip's text is empty while the element's popup is open, so an open button gets no help
    // line.
    const BOOL bQualifies = pElement != nullptr && pElement->IsKindOf(RUNTIME_CLASS(CZUVIRibbonButton)) &&
                            HasToolTipHelpLine(pElement->GetID()) && !pElement->GetToolTipText().IsEmpty();
    // 0 can stand for "none", because HasToolTipHelpLine never accepts it as a command.
    m_nToolTipHelpLineCommand = bQualifies ? pElement->GetID() : 0;
}

// --- Ribbon dialog bar ---

BOOL CZUVIRibbonBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIRibbonBar");
    return CZUVIControlBar::CreateEx(0, strClass, nullptr, dwStyle, CRect(0, 0, 0, 0), pParentWnd, nID, 0);
}

CZUVIRibbonCategory* CZUVIRibbonBar::AddCategory(LPCTSTR lpszName, UINT, UINT, CSize, CSize, int nInsertAt,
                                                 CRuntimeClass* pRTI)
{
    CObject* pObject = pRTI != nullptr ? pRTI->CreateObject() : nullptr;
    // A given class must make a category; any other object is deleted and the caller gets null.
    // Without a class, a plain category is made.
    if (pRTI != nullptr && !(pObject != nullptr && pObject->IsKindOf(RUNTIME_CLASS(CZUVIRibbonCategory))))
    {
        delete pObject;
        return nullptr;
    }
    std::unique_ptr<CZUVIRibbonCategory> pCategory(pObject != nullptr ? static_cast<CZUVIRibbonCategory*>(pObject)
                                                                      : new CZUVIRibbonCategory);
    pCategory->GetTab().SetText(lpszName);
    const int nCount = int(m_categories.size());
    // A negative or too large position appends: with three categories, -1 and 7 both become 3,
    // while 0 inserts before the first.
    const int nAt = nInsertAt < 0 || nInsertAt > nCount ? nCount : nInsertAt;
    // The bar owns the category and the caller only borrows the pointer. It stays good when later
    // insertions shift the list, since only the owning pointers move.
    return m_categories.insert(m_categories.begin() + nAt, std::move(pCategory))->get();
}

CZUVIRibbonCategory* CZUVIRibbonBar::GetCategory(int nIndex) const
{
    return nIndex >= 0 && nIndex < int(m_categories.size()) ? m_categories[size_t(nIndex)].get() : nullptr;
}
