/*
 * Holds one ribbon page: its tab, the panels shown under it and a list of hidden elements kept
 * outside the panels. Queries and broadcasts run down to the panels and, in many cases, to the
 * hidden elements as well; lookups for a single result stop at the first hit. The category owns
 * the contents of both lists. Adding or removing a panel ends in InvalidateLayoutCaches, so that
 * old widths and heights are not reused. Activation works through the parent bar: it restores the
 * bar's state, shows or hides the elements and has the frame lay itself out again.
 */
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/backstage/ZUVIRibbonMainPanel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVIRibbonCategory, CZUVIBaseAccessibleObject)

CZUVIRibbonCategory::CZUVIRibbonCategory()
{
    CommonInit();
}

CZUVIRibbonCategory::CZUVIRibbonCategory(CZUVIRibbonBar* pParentRibbonBar, LPCTSTR lpszName, UINT uiSmallImagesResID,
                                         UINT uiLargeImagesResID, CSize sizeSmallImage, CSize sizeLargeImage)
{
    CommonInit(pParentRibbonBar, lpszName, uiSmallImagesResID, uiLargeImagesResID, sizeSmallImage, sizeLargeImage);
}

CZUVIRibbonCategory::CZUVIRibbonCategory(CZUVIRibbonBar* pParentRibbonBar)
{
    CommonInit(pParentRibbonBar);
}

// Deleting here is what makes the category the owner: a panel taken out by RemovePanel without
// deletion belongs to the caller and is no longer in the list.
CZUVIRibbonCategory::~CZUVIRibbonCategory()
{
    for (CZUVIRibbonPanel* pPanel : m_arPanels)
        delete pPanel;
    for (CZUVIBaseRibbonElement* pElement : m_arHiddenElements)
        delete pElement;
}

void CZUVIRibbonCategory::CommonInit(CZUVIRibbonBar* pParentRibbonBar, LPCTSTR lpszName, UINT uiSmallImagesResID,
                                     UINT uiLargeImagesResID, CSize sizeSmallImage, CSize sizeLargeImage)
{
    m_pParentRibbonBar = pParentRibbonBar;
    m_tab.SetParentCategory(this);
    m_tab.SetParentRibbonBar(pParentRibbonBar);

    // A line break separates the name from the keys: "Home\nH" gives the name Home and the keys H.
    // Without a break the keys come from the ampersands that SetName reads.
    CString strName = lpszName != nullptr ? lpszName : L"";
    CString strKeys;
    if (const int nNewLine = strName.Find(L'\n'); nNewLine >= 0)
    {
        strKeys = strName.Mid(nNewLine + 1);
        strName = strName.Left(nNewLine);
    }
    // SetName sets the tab's keys from the ampersands, even to none, so the explicit keys must be
    // applied after it or they would be lost.
    SetName(strName);
    if (!strKeys.IsEmpty())
        m_tab.SetKeys(strKeys);

    LoadImageStrip(m_SmallImages, uiSmallImagesResID, sizeSmallImage, CSize(16, 16));
    LoadImageStrip(m_LargeImages, uiLargeImagesResID, sizeLargeImage, CSize(32, 32));

    for (CZUVIRibbonCategoryScroll* pButton : {&m_ScrollLeft, &m_ScrollRight})
    {
        pButton->SetLeftScroll(pButton == &m_ScrollLeft);
        pButton->SetVertical(m_bVertical);
        pButton->SetParentCategory(this);
        pButton->SetParentRibbonBar(pParentRibbonBar);
    }
}

// Only a strip in the standard size is scaled: at a UI scale of 1.5 a small strip of 16 by 16 is
// resized by 1.5, while one of 20 by 20 stays as loaded, and so does one given with a zero size.
// Without a resource the size alone is set.
void CZUVIRibbonCategory::LoadImageStrip(CZUVIToolBarImages& images, UINT uiResID, CSize size, CSize sizeScaledFrom)
{
    if (size != CSize(0, 0))
        images.SetImageSize(size);
    if (uiResID == 0)
        return;
    images.Load(uiResID);
    const double dblScale = ZUVIGlobalData.GetUiScale();
    if (dblScale == 1.0 || size != sizeScaledFrom)
        return;
    images.SmoothResize(dblScale);
}

// --- Names and keys ---

void CZUVIRibbonCategory::SetName(LPCTSTR lpszName)
{
    const CString strSource = lpszName != nullptr ? lpszName : L"";
    CString strName;
    CString strKeys;
    // An ampersand marks the next character as a key and disappears from the name: "Save &As"
    // gives Save As with the key A, and "F&i&le" gives File with the keys il. An ampersand at the
    // very end marks nothing and is dropped.
    for (int i = 0; i < strSource.GetLength(); i++)
    {
        if (strSource[i] == L'&' && i + 1 < strSource.GetLength())
        {
            strKeys += strSource[++i];
            strName += strSource[i] == L'&' ? L"&" : CString(strSource[i]);
            continue;
        }
        if (strSource[i] != L'&')
            strName += strSource[i];
    }
    m_strName = strName;
    m_tab.SetText(m_strName);
    m_tab.SetKeys(strKeys);
}

void CZUVIRibbonCategory::SetKeys(LPCTSTR lpszKeys)
{
    m_tab.SetKeys(lpszKeys);
}

CString CZUVIRibbonCategory::GetDisplayName(BOOL bUpper) const
{
    CString strName = m_strName;
    if (strName.IsEmpty())
        strName = L" ";
    if (bUpper && CZUVIVisualManager::GetCurrentManager()->IsRibbonButtonFlat())
        strName.MakeUpper();
    return strName;
}

// --- Panels ---

CZUVIRibbonPanel* CZUVIRibbonCategory::AddPanel(LPCTSTR lpszPanelName, HICON hIcon, CRuntimeClass* pRTI,
                                                BOOL bAutoDestroyIcon, int nInsertAt)
{
    CZUVIRibbonPanel* pPanel = nullptr;
    // A run-time class is created without arguments, so InitPanel has to supply what the
    // constructor takes in the other branch. If creation fails, nothing has been attached and the
    // caller gets null.
    if (pRTI != nullptr)
    {
        pPanel = CREATE_OBJECT_OF_KIND(CZUVIRibbonPanel, pRTI);
        if (pPanel == nullptr)
            return nullptr;
        pPanel->InitPanel(lpszPanelName, hIcon, bAutoDestroyIcon, nullptr, -1);
    }
    else
        pPanel = new CZUVIRibbonPanel(lpszPanelName, hIcon, bAutoDestroyIcon);
    AttachPanel(pPanel, nInsertAt);
    return pPanel;
}

CZUVIRibbonPanel* CZUVIRibbonCategory::AddPanel(LPCTSTR lpszPanelName, CZUVIToolBarImages* pImages, int nImageIndex,
                                                CRuntimeClass* pRTI, int nInsertAt)
{
    CZUVIRibbonPanel* pPanel = nullptr;
    if (pRTI != nullptr)
    {
        pPanel = CREATE_OBJECT_OF_KIND(CZUVIRibbonPanel, pRTI);
        if (pPanel == nullptr)
            return nullptr;
        pPanel->InitPanel(lpszPanelName, nullptr, FALSE, pImages, nImageIndex);
    }
    else
        pPanel = new CZUVIRibbonPanel(lpszPanelName, pImages, nImageIndex);
    AttachPanel(pPanel, nInsertAt);
    return pPanel;
}

void CZUVIRibbonCategory::AttachPanel(CZUVIRibbonPanel* pPanel, int nIndex)
{
    // An index out of range appends: with three panels, -1, 3 and 7 put the panel last, while 1
    // puts it before the second.
    const int nAt = nIndex < 0 || nIndex > GetPanelCount() ? GetPanelCount() : nIndex;
    m_arPanels.insert(m_arPanels.begin() + nAt, pPanel);
    pPanel->SetParentCategory(this);
    pPanel->GetDefaultButton().SetParentCategory(this);
    pPanel->GetLaunchButton().SetParentCategory(this);
    // In a custom category each panel added is marked custom too; InsertPanel leaves the mark
    // alone, which is the difference between the two.
    if (m_bIsCustom)
        pPanel->MarkCustom();
    InvalidateLayoutCaches();
}

// Takes over a finished panel, which the category's destructor will delete. The default and launch
// buttons keep their own link to the category and need it set along with the panel's.
void CZUVIRibbonCategory::InsertPanel(CZUVIRibbonPanel* pPanel, int nIndex)
{
    const int nAt = nIndex < 0 || nIndex > GetPanelCount() ? GetPanelCount() : nIndex;
    m_arPanels.insert(m_arPanels.begin() + nAt, pPanel);
    pPanel->SetParentCategory(this);
    pPanel->GetDefaultButton().SetParentCategory(this);
    pPanel->GetLaunchButton().SetParentCategory(this);
    InvalidateLayoutCaches();
}

BOOL CZUVIRibbonCategory::RemovePanel(int nIndex, BOOL bDelete)
{
    if (nIndex < 0 || nIndex >= GetPanelCount())
        return FALSE;
    CZUVIRibbonPanel* pPanel = m_arPanels[size_t(nIndex)];
    m_arPanels.erase(m_arPanels.begin() + nIndex);
    if (bDelete)
        delete pPanel;
    InvalidateLayoutCaches();
    return TRUE;
}

CZUVIRibbonPanel* CZUVIRibbonCategory::GetPanel(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetPanelCount())
        AfxThrowInvalidArgException();
    return m_arPanels[size_t(nIndex)];
}

int CZUVIRibbonCategory::GetPanelIndex(const CZUVIRibbonPanel* pPanel) const
{
    const auto it = std::find(m_arPanels.begin(), m_arPanels.end(), pPanel);
    return it == m_arPanels.end() ? -1 : int(it - m_arPanels.begin());
}

int CZUVIRibbonCategory::GetVisiblePanels(std::vector<CZUVIRibbonPanel*>& panels) const
{
    panels.clear();
    for (CZUVIRibbonPanel* pPanel : m_arPanels)
        if (!pPanel->IsHidden())
            panels.push_back(pPanel);
    return int(panels.size());
}

CZUVIRibbonPanel* CZUVIRibbonCategory::GetPanelFromPoint(CPoint point) const
{
    for (CZUVIRibbonPanel* pPanel : m_arPanels)
        if (pPanel->GetRect().PtInRect(point))
            return pPanel;
    return nullptr;
}

CZUVIRibbonPanel* CZUVIRibbonCategory::FindPanelWithElement(const CZUVIBaseRibbonElement* pElement) const
{
    for (CZUVIRibbonPanel* pPanel : m_arPanels)
        if (pPanel->HasElement(pElement))
            return pPanel;
    return nullptr;
}

CZUVIRibbonPanel* CZUVIRibbonCategory::FindPanelCopy(const CZUVIRibbonPanel* pPanel) const
{
    // A copy is known by its link to the original; one marked removed is passed over, so null can
    // also mean that it was taken out.
    for (CZUVIRibbonPanel* pCopy : m_arPanels)
        if (pCopy->GetOriginal() == pPanel && !pCopy->IsRemoved())
            return pCopy;
    return nullptr;
}

CZUVIRibbonMainPanel* CZUVIRibbonCategory::GetMainPanel() const
{
    // The main panel counts only when it is the sole panel; with a second one beside it the result
    // is null.
    return m_arPanels.size() == 1 ? DYNAMIC_DOWNCAST(CZUVIRibbonMainPanel, m_arPanels.front()) : nullptr;
}

void CZUVIRibbonCategory::SetCollapseOrder(const std::vector<int>& order)
{
    m_arCollapseOrder = order;
}

void CZUVIRibbonCategory::AddHidden(CZUVIBaseRibbonElement* pElement)
{
    // The element belongs to the category from here on. It takes part in ID and name lookups, but
    // not in GetVisibleElements.
    pElement->SetParentCategory(this);
    m_arHiddenElements.push_back(pElement);
}

void CZUVIRibbonCategory::SetVertical(BOOL bSet)
{
    m_bVertical = bSet;
    m_ScrollLeft.SetVertical(bSet);
    m_ScrollRight.SetVertical(bSet);
}

void CZUVIRibbonCategory::InvalidateLayoutCaches()
{
    // No real width or height is -1, so the value marks all three as unknown.
    m_nLastCategoryWidth = -1;
    m_nMinWidth = -1;
    m_nFullHeight = -1;
}

// --- Elements ---

CZUVIBaseRibbonElement* CZUVIRibbonCategory::FindByID(UINT uiCmdID, BOOL bVisibleOnly, BOOL bExcludeCustom) const
{
    // Hidden elements are asked first, so one of them wins over a panel element with the same ID.
    // bExcludeCustom is passed to the panels only.
    if (!bVisibleOnly)
        for (CZUVIBaseRibbonElement* pElement : m_arHiddenElements)
            if (CZUVIBaseRibbonElement* pFound = pElement->FindByID(uiCmdID))
                return pFound;
    for (CZUVIRibbonPanel* pPanel : m_arPanels)
        if (CZUVIBaseRibbonElement* pFound = pPanel->FindByID(uiCmdID, bExcludeCustom))
            return pFound;
    return nullptr;
}

void CZUVIRibbonCategory::GetElements(std::vector<CZUVIBaseRibbonElement*>& elements) const
{
    // Cleared once here; the panels must add to the list, not reset it, or only the last panel's
    // elements would remain.
    elements.clear();
    for (CZUVIRibbonPanel* pPanel : m_arPanels)
        pPanel->GetElements(elements);
    elements.insert(elements.end(), m_arHiddenElements.begin(), m_arHiddenElements.end());
}

void CZUVIRibbonCategory::GetVisibleElements(std::vector<CZUVIBaseRibbonElement*>& elements) const
{
    elements.clear();
    for (CZUVIRibbonPanel* pPanel : m_arPanels)
        pPanel->GetVisibleElements(elements);
}

void CZUVIRibbonCategory::GetElementsByID(UINT uiCmdID, std::vector<CZUVIBaseRibbonElement*>& elements) const
{
    // Unlike GetElements, this does not clear the list first, so results from several categories
    // can be gathered in one vector.
    for (CZUVIRibbonPanel* pPanel : m_arPanels)
        pPanel->GetElementsByID(uiCmdID, elements);
    for (CZUVIBaseRibbonElement* pElement : m_arHiddenElements)
        pElement->GetElementsByID(uiCmdID, elements);
}

void CZUVIRibbonCategory::GetElementsByName(LPCTSTR lpszName, std::vector<CZUVIBaseRibbonElement*>& elements,
                                            DWORD dwFlags) const
{
    for (CZUVIRibbonPanel* pPanel : m_arPanels)
        pPanel->GetElementsByName(lpszName, elements, dwFlags);
    for (CZUVIBaseRibbonElement* pElement : m_arHiddenElements)
        pElement->GetElementsByName(lpszName, elements, dwFlags);
}

void CZUVIRibbonCategory::CollectIDs(std::vector<UINT>& ids, BOOL bHiddenOnly) const
{
    if (!bHiddenOnly)
        for (CZUVIRibbonPanel* pPanel : m_arPanels)
            pPanel->CollectIDs(ids);
    for (CZUVIBaseRibbonElement* pElement : m_arHiddenElements)
        pElement->CollectIDs(ids);
}

BOOL CZUVIRibbonCategory::FindSearchMatches(CZUVIRibbonSearchRequest& request) const
{
    // The search ends with the first panel or element that reports TRUE, so the remaining ones
    // never see the request.
    for (CZUVIRibbonPanel* pPanel : m_arPanels)
        if (pPanel->MatchesSearch(request))
            return TRUE;
    for (CZUVIBaseRibbonElement* pElement : m_arHiddenElements)
        if (pElement->MatchesSearch(request))
            return TRUE;
    return FALSE;
}

CZUVIBaseRibbonElement* CZUVIRibbonCategory::GetDroppedDown() const
{
    for (CZUVIRibbonPanel* pPanel : m_arPanels)
        if (CZUVIBaseRibbonElement* pElement = pPanel->GetDroppedDown())
            return pElement;
    return nullptr;
}

CZUVIBaseRibbonElement* CZUVIRibbonCategory::GetFocused() const
{
    for (CZUVIRibbonPanel* pPanel : m_arPanels)
        if (CZUVIBaseRibbonElement* pElement = pPanel->GetFocused())
            return pElement;
    return nullptr;
}

void CZUVIRibbonCategory::OnUpdateCmdUI(CZUVIRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    for (CZUVIRibbonPanel* pPanel : m_arPanels)
        pPanel->OnUpdateCmdUI(pCmdUI, pTarget, bDisableIfNoHndler);
}

void CZUVIRibbonCategory::ShowElements(BOOL bShow)
{
    for (CZUVIRibbonPanel* pPanel : m_arPanels)
        pPanel->ShowElements(bShow);
}

void CZUVIRibbonCategory::OnFontChanged()
{
    for (CZUVIRibbonPanel* pPanel : m_arPanels)
        pPanel->OnFontChanged();
}

void CZUVIRibbonCategory::ResetImages()
{
    for (CZUVIRibbonPanel* pPanel : m_arPanels)
        pPanel->ResetImages();
    for (CZUVIBaseRibbonElement* pElement : m_arHiddenElements)
        pElement->ResetImages();
    // New images can change how wide the panels come out, so the last width is dropped; the
    // minimum width and full height stay.
    m_nLastCategoryWidth = -1;
}

void CZUVIRibbonCategory::UpdateChildCtrls()
{
    for (CZUVIRibbonPanel* pPanel : m_arPanels)
        pPanel->UpdateChildCtrls();
    for (CZUVIBaseRibbonElement* pElement : m_arHiddenElements)
        pElement->UpdateChildCtrl();
}

BOOL CZUVIRibbonCategory::QueryPanels(WPARAM wParam, LPARAM lParam)
{
    for (CZUVIRibbonPanel* pPanel : m_arPanels)
        if (pPanel->QueryElements(wParam, lParam))
            return TRUE;
    return FALSE;
}

void CZUVIRibbonCategory::OnChangeVisualManager()
{
    for (CZUVIRibbonPanel* pPanel : m_arPanels)
    {
        for (int i = 0; i < pPanel->GetCount(); i++)
            pPanel->GetElement(i)->OnChangeVisualManager();
        // These two buttons are not reached by the index loop and have to be told separately.
        pPanel->GetDefaultButton().OnChangeVisualManager();
        pPanel->GetLaunchButton().OnChangeVisualManager();
    }
    for (CZUVIBaseRibbonElement* pElement : m_arHiddenElements)
        pElement->OnChangeVisualManager();
}

void CZUVIRibbonCategory::SetElementSpacing(CSize size)
{
    m_tab.SetPreferredSize(size);
    for (CZUVIRibbonPanel* pPanel : m_arPanels)
        pPanel->SetPreferredElementSize(size);
    for (CZUVIBaseRibbonElement* pElement : m_arHiddenElements)
        pElement->SetPreferredSize(size);
}

// --- State ---

// The bar keeps no application mode yet, so only a category without any mode is hidden.
BOOL CZUVIRibbonCategory::IsHidden() const
{
    // A category without a bar counts as shown, and the null test must come first because the
    // customization data is read through the bar. Customization can also hide a category that does
    // have modes.
    return m_pParentRibbonBar != nullptr &&
           (m_dwApplicationModes == 0 || m_pParentRibbonBar->GetCustomizationData().IsCategoryHidden(this));
}

// The bar's option of grey images for disabled elements; the bar offers none yet.
BOOL CZUVIRibbonCategory::GetBarOption() const
{
    return FALSE;
}

void CZUVIRibbonCategory::SetActive(BOOL bIsActive)
{
    if (m_bIsActive == bIsActive || m_pParentRibbonBar == nullptr)
        return;
    // While the bar is minimized only the flag changes: no elements appear, no layout runs and the
    // activation time stays as it was.
    if (m_pParentRibbonBar->IsMinimized())
    {
        m_bIsActive = bIsActive;
        return;
    }
    // ShowRibbonBody shows this category's elements whatever bIsActive says, so ShowElements must
    // follow it to hide them again on deactivation.
    ShowRibbonBody(TRUE);
    m_bIsActive = bIsActive;
    ShowElements(bIsActive);
    m_ActiveTime = bIsActive ? clock() : clock_t(-1);
}

void CZUVIRibbonCategory::ShowRibbonBody(BOOL bShow)
{
    if (m_pParentRibbonBar == nullptr)
        return;
    m_pParentRibbonBar->SetRibbonState(bShow ? 0 : CZUVIRibbonBar::StateMinimized);
    ShowElements(bShow);
    CFrameWnd* pFrame = m_pParentRibbonBar->GetSafeHwnd() != nullptr ? m_pParentRibbonBar->GetParentFrame() : nullptr;
    // The room the bar takes can change, so the frame has to arrange its other parts too; a bar
    // without window or frame lays out only itself.
    if (pFrame != nullptr)
        pFrame->RecalcLayout();
    else
        m_pParentRibbonBar->RecalcLayout();
}

// Panels are appended and the target's own are not removed, so the target should start empty.
// Hidden elements are not copied.
void CZUVIRibbonCategory::CopyFrom(CZUVIRibbonCategory& src)
{
    m_strName = src.m_strName;
    m_bIsActive = src.m_bIsActive;
    m_bIsVisible = src.m_bIsVisible;
    m_dwData = src.m_dwData;
    m_nKey = src.m_nKey;
    m_dwApplicationModes = src.m_dwApplicationModes;
    m_bIsPrintPreview = src.m_bIsPrintPreview;
    m_bIsCustom = src.m_bIsCustom;
    for (CZUVIRibbonPanel* pSource : src.m_arPanels)
    {
        // Creating through the run-time class keeps the type of a derived panel, where a plain new
        // would make a base panel. The class must therefore support dynamic creation.
        auto* pPanel = static_cast<CZUVIRibbonPanel*>(pSource->GetRuntimeClass()->CreateObject());
        pPanel->CopyFrom(*pSource);
        pPanel->GetDefaultButton().CopyFrom(pSource->GetDefaultButton());
        pPanel->GetDefaultButton().SetOriginal(&pSource->GetDefaultButton());
        m_arPanels.push_back(pPanel);
    }
    m_pParentRibbonBar = src.m_pParentRibbonBar;
    m_rect = src.m_rect;
    m_tab.CopyFrom(src.m_tab);
    // Set after the copy, so that the tab points to this category whatever CopyFrom brought over;
    // the scroll buttons below follow the same order.
    m_tab.SetParentCategory(this);
    m_rectSourceTab = src.m_tab.GetRect();
    m_uiContextID = src.m_uiContextID;
    m_bScrollButtonsEnabled = src.m_bScrollButtonsEnabled;
    m_pParentMenuBar = src.m_pParentMenuBar;
    src.m_SmallImages.CopyTo(m_SmallImages);
    src.m_LargeImages.CopyTo(m_LargeImages);
    src.m_SmallImagesGrey.CopyTo(m_SmallImagesGrey);
    src.m_LargeImagesGrey.CopyTo(m_LargeImagesGrey);
    m_arCollapseOrder = src.m_arCollapseOrder;
    m_ScrollLeft.CopyFrom(src.m_ScrollLeft);
    m_ScrollLeft.SetParentCategory(this);
    m_ScrollRight.CopyFrom(src.m_ScrollRight);
    m_ScrollRight.SetParentCategory(this);
}
