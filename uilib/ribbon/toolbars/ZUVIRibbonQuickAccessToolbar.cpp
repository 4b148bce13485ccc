#include "uilib/ribbon/toolbars/ZUVIRibbonQuickAccessToolbar.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/caption/ZUVIRibbonContextCaption.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenu.h"
#include "uilib/ribbon/elements/ZUVIRibbonSeparator.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVIRibbonQuickAccessCustomizeButton, CZUVIRibbonButton)
IMPLEMENT_DYNCREATE(CZUVIRibbonQuickAccessToolbar, CZUVIRibbonButtonsGroup)

namespace
{
// Glyphs of the menu glyph set: the customize arrow, and the "more" arrows (left-to-right, right-to-left).
constexpr int kGlyphCustomize = 29;
constexpr int kGlyphMore = 31;
constexpr int kGlyphMoreRtl = 25;
constexpr int kVariantShadow = 2;
constexpr int kVariantOnDark = 3;
constexpr int kVariantHot = 5;
constexpr int kVariantNormal = 0;

// The key-tip keys of the item at a position: 1-9, then 09 down to 01, then 0a to 0z, then none.
CString KeysForPosition(int nIndex)
{
    CString strKeys;
    if (nIndex < 9)
        strKeys.Format(L"%d", nIndex + 1);
    else if (nIndex < 18)
        strKeys.Format(L"0%d", 18 - nIndex);
    else if (nIndex < 44)
        strKeys.Format(L"0%c", wchar_t(L'a' + nIndex - 18));
    return strKeys;
}

void SetChild(VARIANT* pvar, long nChild)
{
    pvar->vt = VT_I4;
    pvar->lVal = nChild;
}

void SetDispatch(VARIANT* pvar, IDispatch* pDispatch)
{
    pvar->vt = VT_DISPATCH;
    pvar->pdispVal = pDispatch;
    pDispatch->AddRef();
}

}  // namespace

// --- Defaults ---

void CZUVIRibbonQATDefaults::Add(UINT uiCmd, BOOL bIsVisible)
{
    m_arCommands.push_back(uiCmd);
    m_arVisibleState.push_back(bIsVisible);
}

void CZUVIRibbonQATDefaults::RemoveAll()
{
    m_arCommands.clear();
    m_arVisibleState.clear();
}

void CZUVIRibbonQATDefaults::CopyFrom(const CZUVIRibbonQATDefaults& src)
{
    m_arCommands = src.m_arCommands;
    m_arVisibleState = src.m_arVisibleState;
}

// --- Customize button ---

CZUVIRibbonQuickAccessCustomizeButton::CZUVIRibbonQuickAccessCustomizeButton()
{
    CZUVILocalResource localResource;
    m_strMoreButtons.LoadString(IDS_ZUVI_RIBBON_QAT_MORE_BUTTONS);
    SetQATCopy(TRUE);
}

CString CZUVIRibbonQuickAccessCustomizeButton::GetToolTipText() const
{
    if (IsDroppedDown())
        return CString();
    return HasHiddenItems() ? m_strMoreButtons : CZUVIRibbonButton::GetToolTipText();
}

CSize CZUVIRibbonQuickAccessCustomizeButton::GetImageSize(RibbonImageType) const
{
    CSize size;
    CZUVIMenuGlyphSet::GetSize(&size);
    return size;
}

CSize CZUVIRibbonQuickAccessCustomizeButton::GetCompactSize(CDC*)
{
    const CSize sizeGlyph = GetImageSize(RibbonImageSmall);
    const CSize sizeExtra = GetPreferredSize();
    return CSize(sizeGlyph.cx + sizeExtra.cx + 4, 2 * sizeGlyph.cy + sizeExtra.cy);
}

void CZUVIRibbonQuickAccessCustomizeButton::CopyFrom(const CZUVIBaseRibbonElement& src)
{
    CZUVIRibbonButton::CopyFrom(src);
    SetParentRibbonBar(src.GetParentRibbonBar());
    if (const auto* pButton =
            DYNAMIC_DOWNCAST(CZUVIRibbonQuickAccessCustomizeButton, const_cast<CZUVIBaseRibbonElement*>(&src)))
        m_strMoreButtons = pButton->m_strMoreButtons;
}

void CZUVIRibbonQuickAccessCustomizeButton::OnDraw(CDC* pDC)
{
    if (GetRect().IsRectEmpty())
        return;
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    pTheme->OnFillRibbonButton(pDC, this);
    SetKeys(HasHiddenItems() ? L"00" : L"");

    int nGlyph = kGlyphCustomize;
    if (HasHiddenItems())
        nGlyph = ZUVIGlobalData.isRtlLayout ? kGlyphMoreRtl : kGlyphMore;
    const CRect rect = GetRect();
    if (IsOnDarkBackground())
        CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect, kVariantOnDark);
    else
    {
        CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect + CPoint(0, 1), kVariantShadow);
        CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect, IsHighlighted() && !IsDroppedDown() ? kVariantHot : kVariantNormal);
    }
    pTheme->OnDrawRibbonButtonBorder(pDC, this);
}

CRect CZUVIRibbonQuickAccessCustomizeButton::GetKeyTipRect(CDC* pDC, BOOL)
{
    const CSize sizeKeyTip = GetKeyTipSize(pDC);
    const CRect rect = GetRect();
    if (sizeKeyTip == CSize(0, 0) || rect.IsRectEmpty() || GetParentMenuBar() != nullptr)
        return CRect();
    return CRect(CPoint(rect.left, rect.CenterPoint().y), sizeKeyTip);
}

BOOL CZUVIRibbonQuickAccessCustomizeButton::OnKey(BOOL)
{
    OnLButtonDown(GetRect().TopLeft());
    return FALSE;
}

void CZUVIRibbonQuickAccessCustomizeButton::OnShowPopupMenu()
{
    OnLButtonDown(GetRect().TopLeft());
}

void CZUVIRibbonQuickAccessCustomizeButton::OnLButtonDown(CPoint)
{
    if (IsDroppedDown())
    {
        SetHighlighted(TRUE);
        Redraw();
        return;
    }
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    CWnd* pHost = GetParentWnd();
    if (pBar == nullptr || pHost == nullptr || pHost->GetSafeHwnd() == nullptr)
        return;
    CRect rect = GetRect();
    pHost->ClientToScreen(rect);
    const BOOL bRtl = (pBar->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    const CPoint anchor(bRtl ? rect.right : rect.left, rect.bottom);
    if (HasHiddenItems())
        ShowOverflowPopup(pBar, anchor);
    else
        ShowCustomizeMenu(pBar, pHost, anchor);
}

// The items that did not fit, in a popup row of their own.
void CZUVIRibbonQuickAccessCustomizeButton::ShowOverflowPopup(CZUVIRibbonBar* pBar, CPoint anchor)
{
    CWnd* pOwner = GetPopupOwner();
    if (pOwner == nullptr)
        return;
    auto* pPopup = new CZUVIRibbonPanelMenu(pBar, m_arHidden);
    pPopup->GetRibbonMenuBar().SetOverflowRow(TRUE);
    pPopup->SetParentRibbonElement(this);
    if (!pPopup->Create(pOwner, anchor.x, anchor.y, nullptr))
        return;
    SetDroppedDown(pPopup);
    if (pBar->GetKeyTipLevel() >= 0)
        pBar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CZUVIRibbonQuickAccessCustomizeButton::ShowCustomizeMenu(CZUVIRibbonBar* pBar, CWnd* pHost, CPoint anchor)
{
    SetDroppedDown(TRUE);
    SetHighlighted(TRUE);
    Redraw();
    const HWND hHost = pHost->GetSafeHwnd();
    // A command chosen in the menu closes the overflow popup this button may stand in, and the
    // button with it; only an unanswered menu leaves the button to restore.
    if (!pBar->ShowQATCustomizeMenu(pHost, anchor.x, anchor.y, this) && ::IsWindow(hHost))
        SetDroppedDown(FALSE);
}

// --- Setting the commands ---

void CZUVIRibbonQuickAccessToolbar::SetCommands(CZUVIRibbonBar* pRibbonBar, const std::vector<UINT>& commands,
                                                LPCTSTR lpszToolTip)
{
    auto* pButton = new CZUVIRibbonQuickAccessCustomizeButton;
    pButton->SetToolTipText(lpszToolTip);
    ReplaceCommands(pRibbonBar, commands, pButton);
}

void CZUVIRibbonQuickAccessToolbar::ReplaceCommands(CZUVIRibbonBar* pRibbonBar, const std::vector<UINT>& commands,
                                                    CZUVIRibbonQuickAccessCustomizeButton* pCustButton)
{
    const BOOL bNewButton = pCustButton != nullptr;
    if (!bNewButton)
    {
        // The customize button closes the items and is kept; a toolbar without one is not set up
        // and stays as it is.
        pCustButton =
            m_items.empty() ? nullptr : DYNAMIC_DOWNCAST(CZUVIRibbonQuickAccessCustomizeButton, m_items.back());
        if (pCustButton == nullptr)
            return;
        m_items.pop_back();
    }
    RemoveAll();
    SetParentRibbonBar(pRibbonBar);
    const BOOL bFillDefaults = bNewButton && m_DefaultState.GetCount() == 0;

    for (const UINT uiCmd : commands)
    {
        if (uiCmd == 0)
        {
            auto* pSeparator = new CZUVIRibbonSeparator(TRUE, TRUE);
            pSeparator->SetParentRibbonBar(pRibbonBar);
            pSeparator->SetQATCopy(TRUE);
            pSeparator->SetParentGroup(this);
            m_items.push_back(pSeparator);
            continue;
        }
        CZUVIBaseRibbonElement* pSource = pRibbonBar != nullptr ? pRibbonBar->FindByID(uiCmd) : nullptr;
        if (pSource == nullptr)
            continue;
        if (CZUVIBaseRibbonElement* pCopy = MakeCopy(pSource))
            m_items.push_back(pCopy);
        if (bFillDefaults)
            m_DefaultState.Add(uiCmd, TRUE);
    }
    pCustButton->SetParentRibbonBar(pRibbonBar);
    pCustButton->SetParentGroup(this);
    m_items.push_back(pCustButton);
    AssignKeyTips();
}

void CZUVIRibbonQuickAccessToolbar::ReplaceCommandList(const std::vector<UINT>& commands)
{
    ReplaceCommands(GetParentRibbonBar(), commands);
}

CZUVIBaseRibbonElement* CZUVIRibbonQuickAccessToolbar::MakeCopy(CZUVIBaseRibbonElement* pSource) const
{
    CZUVIBaseRibbonElement* pCopy = pSource->CreateQATCopy();
    if (pCopy == nullptr)
        return nullptr;
    pCopy->SetParentRibbonBar(GetParentRibbonBar());
    pCopy->SetParentGroup(const_cast<CZUVIRibbonQuickAccessToolbar*>(this));
    return pCopy;
}

void CZUVIRibbonQuickAccessToolbar::AssignKeyTips()
{
    const int nCount = GetCount();
    if (nCount < 2)
        return;
    for (int i = 0; i < nCount - 1; i++)
        m_items[size_t(i)]->SetKeys(KeysForPosition(i));
}

// --- Reading the commands ---

void CZUVIRibbonQuickAccessToolbar::GetCommands(std::vector<UINT>& commands) const
{
    commands.clear();
    for (CZUVIBaseRibbonElement* pItem : m_items)
    {
        if (pItem->IsSeparator())
            commands.push_back(0);
        else if (pItem->GetID() != 0 && !IsCustomizeButton(pItem))
            commands.push_back(pItem->GetID());
    }
}

void CZUVIRibbonQuickAccessToolbar::GetDefaultCommands(std::vector<UINT>& commands) const
{
    commands.clear();
    for (int i = 0; i < m_DefaultState.GetCount(); i++)
        if (m_DefaultState.IsVisible(i))
            commands.push_back(m_DefaultState.GetCommand(i));
}

BOOL CZUVIRibbonQuickAccessToolbar::IsCustomizeButton(const CZUVIBaseRibbonElement* pElement)
{
    return pElement != nullptr && const_cast<CZUVIBaseRibbonElement*>(pElement)->IsKindOf(
                                      RUNTIME_CLASS(CZUVIRibbonQuickAccessCustomizeButton));
}

BOOL CZUVIRibbonQuickAccessToolbar::HasCommand(UINT uiCmd) const
{
    return std::any_of(m_items.begin(), m_items.end(),
                       [uiCmd](const CZUVIBaseRibbonElement* pItem)
                       { return !IsCustomizeButton(pItem) && !pItem->IsSeparator() && pItem->GetID() == uiCmd; });
}

CZUVIRibbonQuickAccessCustomizeButton* CZUVIRibbonQuickAccessToolbar::GetCustomizeButton() const
{
    return m_items.empty() ? nullptr : DYNAMIC_DOWNCAST(CZUVIRibbonQuickAccessCustomizeButton, m_items.back());
}

int CZUVIRibbonQuickAccessToolbar::GetCommandsWidth() const
{
    return m_items.empty() ? 0 : m_items.back()->GetRect().right - m_rect.left;
}

// --- Changing the commands ---

void CZUVIRibbonQuickAccessToolbar::Add(CZUVIBaseRibbonElement* pElem, int nIndex)
{
    if (pElem == nullptr)
        return;
    if (GetCustomizeButton() == nullptr)
    {
        CString strToolTip;
        {
            CZUVILocalResource localResource;
            strToolTip.LoadString(IDS_ZUVI_RIBBON_QAT_CUSTOMIZE);
        }
        SetCommands(GetParentRibbonBar() != nullptr ? GetParentRibbonBar() : pElem->GetParentRibbonBar(), {},
                    strToolTip);
    }
    CZUVIBaseRibbonElement* pCopy = MakeCopy(pElem);
    if (pCopy == nullptr)
        return;
    if (pElem->IsOnQAT())
    {
        pCopy->OnAddToQAT();
        pCopy->SetOnQAT(TRUE);
        pCopy->SetParentMenu(GetParentMenuBar());
    }
    else if (CWnd* pHost = pElem->GetParentWnd(); pHost != nullptr && pHost->IsKindOf(RUNTIME_CLASS(CZUVIPopupMenuBar)))
        pCopy->SetOriginal(nullptr);  // popup items die with their popup

    const int nLast = GetCount() - 1;
    const int nAt = nIndex < 0 || nIndex >= GetCount() ? nLast : nIndex;
    m_items.insert(m_items.begin() + nAt, pCopy);
    AssignKeyTips();
}

void CZUVIRibbonQuickAccessToolbar::Remove(CZUVIBaseRibbonElement* pElem)
{
    if (pElem == nullptr)
        return;
    for (size_t i = 0; i < m_items.size(); i++)
    {
        CZUVIBaseRibbonElement* pItem = m_items[i];
        if (IsCustomizeButton(pItem) || pItem->GetID() != pElem->GetID())
            continue;
        m_items.erase(m_items.begin() + std::ptrdiff_t(i));
        delete pItem;
        RebuildHiddenItems();
        AssignKeyTips();
        return;
    }
}

int CZUVIRibbonQuickAccessToolbar::RemoveCategoryItems(const CZUVIRibbonCategory* pCategory)
{
    int nRemoved = 0;
    for (size_t i = 0; i < m_items.size();)
    {
        CZUVIBaseRibbonElement* pItem = m_items[i];
        const CZUVIBaseRibbonElement* pSource = pItem->GetOriginal();
        if (IsCustomizeButton(pItem) || pSource == nullptr || pSource->GetParentCategory() != pCategory)
        {
            i++;
            continue;
        }
        m_items.erase(m_items.begin() + std::ptrdiff_t(i));
        delete pItem;
        nRemoved++;
    }
    if (nRemoved > 0)
    {
        RebuildHiddenItems();
        AssignKeyTips();
    }
    return nRemoved;
}

// A copy that lost its source (the element was deleted when the ribbon changed) still points at the
// source's category and parents; it must not be drawn or clicked.
BOOL CZUVIRibbonQuickAccessToolbar::IsSourceAlive(const CZUVIBaseRibbonElement* pItem) const
{
    return pItem->IsSeparator() || IsCustomizeButton(pItem) || pItem->GetOriginal() != nullptr;
}

CZUVIBaseRibbonElement* CZUVIRibbonQuickAccessToolbar::FindSource(UINT uiCmd) const
{
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    return pBar != nullptr && uiCmd != 0 ? pBar->FindByID(uiCmd, FALSE, TRUE) : nullptr;
}

int CZUVIRibbonQuickAccessToolbar::RepairCopies()
{
    int nDropped = 0;
    BOOL bChanged = FALSE;
    for (size_t i = 0; i < m_items.size(); i++)
    {
        CZUVIBaseRibbonElement* pItem = m_items[i];
        if (IsSourceAlive(pItem))
            continue;
        CZUVIBaseRibbonElement* pSource = FindSource(pItem->GetID());
        CZUVIBaseRibbonElement* pCopy = pSource != nullptr ? MakeCopy(pSource) : nullptr;
        if (pCopy != nullptr)
            m_items[i] = pCopy;
        else
        {
            m_items.erase(m_items.begin() + std::ptrdiff_t(i--));
            nDropped++;
        }
        delete pItem;
        bChanged = TRUE;
    }
    if (bChanged)
    {
        RebuildHiddenItems();
        AssignKeyTips();
    }
    return nDropped;
}

// --- Layout ---

BOOL CZUVIRibbonQuickAccessToolbar::IsInCaption() const
{
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    return pBar != nullptr && pBar->IsQuickAccessToolbarOnTop();
}

CSize CZUVIRibbonQuickAccessToolbar::GetRegularSize(CDC* pDC)
{
    RepairCopies();
    CSize size = CZUVIRibbonButtonsGroup::GetRegularSize(pDC);
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const BOOL bInCaption = IsInCaption();
    if (bInCaption && GetCount() > 1)
    {
        const int nOffset = pTheme->GetRibbonQuickAccessToolBarOffset();
        size.cx += nOffset > 5 ? nOffset : 6;
    }
    if (size.cy > 0)
        size.cy += pTheme->GetRibbonQuickAccessToolBarSpacing(bInCaption);
    return size;
}

void CZUVIRibbonQuickAccessToolbar::RebuildHiddenItems()
{
    CZUVIRibbonQuickAccessCustomizeButton* pButton = GetCustomizeButton();
    if (pButton == nullptr)
        return;
    std::vector<CZUVIBaseRibbonElement*>& hidden = pButton->HiddenItems();
    hidden.clear();
    for (CZUVIBaseRibbonElement* pItem : m_items)
        if (pItem != pButton && pItem->GetRect().IsRectEmpty() && !pItem->IsHidden())
            hidden.push_back(pItem);
    if (!hidden.empty() && GetParentMenuBar() == nullptr)
        hidden.push_back(pButton);
}

void CZUVIRibbonQuickAccessToolbar::OnAfterChangeRect(CDC* pDC)
{
    RepairCopies();
    CZUVIRibbonButtonsGroup::OnAfterChangeRect(pDC);
    RebuildHiddenItems();
    CZUVIRibbonQuickAccessCustomizeButton* pButton = GetCustomizeButton();
    m_rectCommands = m_rect;
    if (pButton != nullptr)
        m_rectCommands.right = pButton->GetRect().left;
    AdjustCustomizeButton(pDC);
}

void CZUVIRibbonQuickAccessToolbar::AdjustCustomizeButton(CDC* pDC)
{
    CZUVIRibbonQuickAccessCustomizeButton* pButton = GetCustomizeButton();
    if (pButton == nullptr || GetCount() < 2)
        return;
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    CRect rect = pButton->GetRect();
    if (IsInCaption())
    {
        CZUVIRibbonBar* pBar = GetParentRibbonBar();
        if (!pBar->IsScenicLook())
            rect.OffsetRect(pTheme->GetRibbonQuickAccessToolBarOffset(), 0);
        if (pTheme->GetRibbonQuickAccessToolBarRightMargin() > 0)
        {
            rect.top -= 2;
            rect.bottom -= 1;
        }
    }
    else
    {
        if (rect.right < m_rect.right - 6)
            rect.OffsetRect(6, 0);
        rect.bottom += 1;
    }
    pButton->SetRect(rect);
    pButton->OnAfterChangeRect(pDC);
}

CZUVIBaseRibbonElement* CZUVIRibbonQuickAccessToolbar::HitTest(CPoint point)
{
    RepairCopies();
    return CZUVIRibbonButtonsGroup::HitTest(point);
}

// --- Accessibility ---

BOOL CZUVIRibbonQuickAccessToolbar::FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data)
{
    CZUVIRibbonButtonsGroup::FillAccData(pHost, data);
    data.name = GetText().IsEmpty() ? CString(L"Quick Access Toolbar") : GetText();
    data.value = data.name;
    data.role = ROLE_SYSTEM_TOOLBAR;
    data.state = m_rect.IsRectEmpty() ? STATE_SYSTEM_INVISIBLE : 0;
    return TRUE;
}

HRESULT CZUVIRibbonQuickAccessToolbar::get_accParent(IDispatch** ppdispParent)
{
    if (ppdispParent == nullptr)
        return E_INVALIDARG;
    *ppdispParent = nullptr;
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return S_FALSE;
    *ppdispParent = pBar->GetIDispatch(TRUE);
    return S_OK;
}

HRESULT CZUVIRibbonQuickAccessToolbar::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == nullptr)
        return E_INVALIDARG;
    std::vector<CZUVIBaseRibbonElement*> elements;
    GetVisibleElements(elements);
    *pcountChildren = long(elements.size());
    return S_OK;
}

BOOL CZUVIRibbonQuickAccessToolbar::PrepareAccChildData(int nChildId)
{
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return FALSE;
    std::vector<CZUVIBaseRibbonElement*> elements;
    GetVisibleElements(elements);
    if (nChildId < 1 || nChildId > int(elements.size()))
        return FALSE;
    AccData().ClearAccessibilityData();
    return elements[size_t(nChildId - 1)]->FillAccData(pBar, AccData());
}

HRESULT CZUVIRibbonQuickAccessToolbar::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                                                   VARIANT varChild)
{
    if (pxLeft == nullptr || pyTop == nullptr || pcxWidth == nullptr || pcyHeight == nullptr)
        return E_INVALIDARG;
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return S_FALSE;
    CRect rect = m_rect;
    if (varChild.vt == VT_I4 && varChild.lVal > 0)
    {
        PrepareAccChildData(varChild.lVal);
        rect = AccData().location;
    }
    else
        pBar->ClientToScreen(&rect);
    *pxLeft = rect.left;
    *pyTop = rect.top;
    *pcxWidth = rect.Width();
    *pcyHeight = rect.Height();
    return S_OK;
}

HRESULT CZUVIRibbonQuickAccessToolbar::accDoDefaultAction(VARIANT varChild)
{
    if (varChild.vt != VT_I4)
        return E_INVALIDARG;
    if (varChild.lVal == CHILDID_SELF)
        return S_FALSE;
    std::vector<CZUVIBaseRibbonElement*> elements;
    GetVisibleElements(elements);
    if (varChild.lVal < 1 || varChild.lVal > long(elements.size()))
        return E_INVALIDARG;
    elements[size_t(varChild.lVal - 1)]->OnAccDefaultAction();
    return S_OK;
}

HRESULT CZUVIRibbonQuickAccessToolbar::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (pvarChild == nullptr)
        return E_INVALIDARG;
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return S_FALSE;
    CPoint point(xLeft, yTop);
    pBar->ScreenToClient(&point);
    std::vector<CZUVIBaseRibbonElement*> elements;
    GetVisibleElements(elements);
    SetChild(pvarChild, CHILDID_SELF);
    for (size_t i = 0; i < elements.size(); i++)
        if (elements[i]->GetRect().PtInRect(point))
        {
            PrepareAccChildData(int(i) + 1);
            SetChild(pvarChild, long(i) + 1);
            break;
        }
    return S_OK;
}

HRESULT CZUVIRibbonQuickAccessToolbar::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt)
{
    if (pvarEndUpAt == nullptr)
        return E_INVALIDARG;
    pvarEndUpAt->vt = VT_EMPTY;
    if (varStart.vt != VT_I4)
        return E_INVALIDARG;
    std::vector<CZUVIBaseRibbonElement*> elements;
    GetVisibleElements(elements);
    const long nCount = long(elements.size());
    const long nStart = varStart.lVal;
    const BOOL bBack = navDir == NAVDIR_LEFT || navDir == NAVDIR_PREVIOUS;
    const BOOL bForward = navDir == NAVDIR_RIGHT || navDir == NAVDIR_NEXT;

    if (nStart != CHILDID_SELF)
    {
        if (bBack && nStart > 1)
            SetChild(pvarEndUpAt, nStart - 1);
        else if (bForward && nStart < nCount)
            SetChild(pvarEndUpAt, nStart + 1);
        else
            return S_FALSE;
        return S_OK;
    }
    if (navDir == NAVDIR_FIRSTCHILD)
        SetChild(pvarEndUpAt, 1);
    else if (navDir == NAVDIR_LASTCHILD)
        SetChild(pvarEndUpAt, nCount);
    else if (CZUVIRibbonBar* pBar = GetParentRibbonBar(); pBar != nullptr && bBack)
    {
        if (pBar->GetMainButton() == nullptr)
            return S_FALSE;
        SetDispatch(pvarEndUpAt, pBar->GetMainButton()->GetAccessible());
    }
    else if (pBar != nullptr && bForward)
    {
        std::vector<CZUVIRibbonContextCaption*> captions;
        pBar->GetVisibleContextCaptions(captions);
        CZUVIBaseAccessibleObject* pNext =
            captions.empty() ? static_cast<CZUVIBaseAccessibleObject*>(&pBar->GetTabs()) : captions.front();
        SetDispatch(pvarEndUpAt, pNext->GetAccessible());
    }
    else
        return S_FALSE;
    return S_OK;
}
