/*
 * Keeps the ribbon's categories, tab row, quick access toolbar and application button together and
 * connects them to the hosting window. Create makes the window and registers it with the parent,
 * which settles whether the bar works in a frame, a dialog bar or a dialog. The bar owns the
 * categories, while the active category is a plain pointer to one of them that adding, removing,
 * switching and context changes must keep valid. Changes lead to RecalcLayout, or to RecalcAll
 * when the stored panel widths have to go too. Deactivate lets go of the hot and pressed elements,
 * so it comes before elements are removed or replaced.
 */
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

#include "resources/uilib/uilib_res.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/tooltips/ZUVIToolTipCtrl.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"
#include "uilib/docking/panes/ZUVIRibbonDialogBar.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionMDITabs.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/customization/ZUVIRibbonCommandsComboBox.h"
#include "uilib/ribbon/caption/ZUVIRibbonContextCaption.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"
#include "uilib/ribbon/bar/ZUVIRibbonMinimizeButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"

#include <algorithm>

// This macro supports run-time type checks only; unlike a DYNCREATE class, the bar cannot be
// created from its run-time class.
IMPLEMENT_DYNAMIC(CZUVIRibbonBar, CZUVIControlBar)

BEGIN_MESSAGE_MAP(CZUVIRibbonBar, CZUVIControlBar)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
ON_MESSAGE(WM_MOUSELEAVE, &CZUVIRibbonBar::OnMouseLeave)
ON_WM_MOUSEWHEEL()
ON_WM_CANCELMODE()
ON_WM_TIMER()
ON_MESSAGE(WM_SETFONT, &CZUVIRibbonBar::OnSetFont)
ON_MESSAGE(WM_GETFONT, &CZUVIRibbonBar::OnGetFont)
ON_REGISTERED_MESSAGE(RUVO_POSTRECALCLAYOUT, &CZUVIRibbonBar::OnPostRecalcLayout)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CZUVIRibbonBar::OnNeedTipText)
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_SIZING()
ON_WM_SHOWWINDOW()
ON_WM_SETTINGCHANGE()
ON_WM_SYSCOLORCHANGE()
ON_MESSAGE(WM_PRINT, &CZUVIRibbonBar::OnPrint)
ON_REGISTERED_MESSAGE(RUVO_OPEN_PINNED_FILE, &CZUVIRibbonBar::OnOpenPinnedFile)
ON_REGISTERED_MESSAGE(RUVO_ON_UPDATE_QAT_ITEMS, &CZUVIRibbonBar::OnUpdateQATItems)
ON_REGISTERED_MESSAGE(RUVO_UPDATETOOLTIPS, &CZUVIRibbonBar::OnUpdateToolTips)
ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

namespace
{
// The three frame caption buttons, from left to right.
constexpr UINT kCaptionCommands[] = {SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE};
}  // namespace

CZUVIRibbonBar::CZUVIRibbonBar(BOOL bReplaceFrameCaption) : m_bReplaceFrameCaption(bReplaceFrameCaption)
{
    // These members draw on the bar they belong to, so they get it at once. The caption buttons
    // get theirs in OnCreate, together with their commands.
    m_tabRowElements.SetParentRibbonBar(this);
    m_tabs.SetParentRibbonBar(this);
    m_QAT.SetParentRibbonBar(this);
    m_backstageCloseButton.SetText(L"BackstageView Close Button");
    m_backstageCloseButton.SetParentRibbonBar(this);
}

CZUVIVisualManager* CZUVIRibbonBar::Theme()
{
    return CZUVIVisualManager::GetCurrentManager();
}

CZUVIRibbonBar::~CZUVIRibbonBar()
{
    CZUVITooltipManager::DeleteToolTip(m_pToolTip);
}

BOOL CZUVIRibbonBar::IsScenicLook() const
{
    // Until SetScenicLook has been called, the current theme decides, so a change of theme can
    // change the answer.
    return m_bScenicLookSet ? m_bScenicLook : Theme()->GetRibbonDefaultCaptionOption();
}

void CZUVIRibbonBar::SetScenicLook(BOOL bSet, BOOL bRecalc)
{
    // The first call counts as a change even when the value equals the member's, because until
    // then the theme's default was in force.
    const BOOL bChanged = !m_bScenicLookSet || bSet != m_bScenicLook;
    m_bScenicLookSet = TRUE;
    m_bScenicLook = bSet;
    if (bChanged && bRecalc && GetSafeHwnd() != nullptr)
        RecalcLayout();
}

BOOL CZUVIRibbonBar::IsInFrame() const
{
    if (m_bInDialog)
        return FALSE;
    // Without a window there is no parent to ask, so the answer is FALSE before creation.
    CWnd* pParent = GetSafeHwnd() != nullptr ? GetParent() : nullptr;
    return pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CFrameWnd));
}

void CZUVIRibbonBar::EnableMinimizeButton(BOOL bEnable, BOOL bRecalc)
{
    // IsInFrame needs an existing window, so a call before Create has no effect, and neither has
    // one in a dialog.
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
    // An empty command list means that every command passing the check above has the help line;
    // otherwise only the listed ones do.
    return m_toolTipHelpLineCommands.empty() ||
           std::find(m_toolTipHelpLineCommands.begin(), m_toolTipHelpLineCommands.end(), nCommand) !=
               m_toolTipHelpLineCommands.end();
}

void CZUVIRibbonBar::UpdateToolTipHelpLineCommand(const CZUVIBaseRibbonElement* pElement)
{
    const BOOL bQualifies = pElement != nullptr && pElement->IsKindOf(RUNTIME_CLASS(CZUVIRibbonButton)) &&
                            HasToolTipHelpLine(pElement->GetID()) && !pElement->GetToolTipText().IsEmpty();
    // 0 stands for no help line, which agrees with HasToolTipHelpLine refusing command 0. Only
    // buttons with a tooltip text of their own qualify.
    m_nToolTipHelpLineCommand = bQualifies ? pElement->GetID() : 0;
}

// --- creation ---

BOOL CZUVIRibbonBar::PreCreateWindow(CREATESTRUCT& cs)
{
    m_dwBarStyle &= ~DWORD(0xF80);
    return CZUVIControlBar::PreCreateWindow(cs);
}

BOOL CZUVIRibbonBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    if (pParentWnd == nullptr)
        return FALSE;
    if (m_bReplaceFrameCaption && Theme()->IsDwmCompositionUsed())
        dwStyle |= 0x10B0000;
    const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIRibbonBar");
    if (!CZUVIControlBar::CreateEx(0, strClass, nullptr, dwStyle | WS_CLIPSIBLINGS, CRect(0, 0, 0, 0), pParentWnd, nID,
                                   0))
        return FALSE;
    m_dwBarStyle |= 0x8;
    // Registration must come before the checks below, because it sets the two dialog flags they
    // read. A bar in a dialog or dialog bar stops there and leaves the parent's menu and caption
    // alone.
    if (!RegisterWithParent(pParentWnd))
        return FALSE;
    if (m_bInDialogBar || m_bInDialog)
        return TRUE;
    // SetMenu with null only detaches the menu and does not destroy it, so the handle is fetched
    // first and destroyed after it has been detached.
    if (m_bRemoveFrameMenu)
    {
        if (HMENU hMenu = ::GetMenu(pParentWnd->GetSafeHwnd()))
        {
            ::SetMenu(pParentWnd->GetSafeHwnd(), nullptr);
            ::DestroyMenu(hMenu);
        }
    }
    if (m_bReplaceFrameCaption)
        ApplyFrameCaptionStyle();
    return TRUE;
}

// A library frame takes the bar as its ribbon; a dialog hosts it without a caption of its own.
BOOL CZUVIRibbonBar::RegisterWithParent(CWnd* pParentWnd)
{
    // The comma expression registers the bar and then returns TRUE. Only the library's own frame
    // classes are accepted here; a plain CFrameWnd falls through to the refusal at the end.
    if (auto* pFrame = DYNAMIC_DOWNCAST(CZUVIFrameWnd, pParentWnd))
        return pFrame->AddControlBar(this), TRUE;
    if (auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pParentWnd))
        return pMDIFrame->AddControlBar(this), TRUE;
    if (pParentWnd->IsKindOf(RUNTIME_CLASS(CZUVIRibbonDialogBar)))
    {
        m_bInDialogBar = TRUE;
        return TRUE;
    }
    if (pParentWnd->IsKindOf(RUNTIME_CLASS(CDialog)))
    {
        // The caption replacement is switched off before the layout is calculated, so the layout
        // already works without a caption.
        m_bInDialog = TRUE;
        m_bReplaceFrameCaption = FALSE;
        CalcFixedLayout(FALSE, TRUE);
        return TRUE;
    }
    return FALSE;
}

int CZUVIRibbonBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    if ((GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        ZUVIGlobalData.isRtlLayout = TRUE;
    // Buttons and commands are paired by index, so kCaptionCommands must have an entry for each
    // caption button.
    for (size_t i = 0; i < m_captionButtons.size(); ++i)
    {
        m_captionButtons[i].SetID(kCaptionCommands[i]);
        m_captionButtons[i].SetParentRibbonBar(this);
    }
    // The bar takes over the parent's title as its own window text.
    if (CWnd* pParent = GetParent())
    {
        CString strTitle;
        pParent->GetWindowText(strTitle);
        SetWindowText(strTitle);
    }
    CreateToolTip();
    LoadBackstageCloseImage();
    return 0;
}

// The ribbon's tooltip: one tool over the client area and one over the caption beside the system's
// own caption buttons; both ask the bar for their text.
void CZUVIRibbonBar::CreateToolTip()
{
    if (!CZUVITooltipManager::CreateToolTip(m_pToolTip, this, ToolTipType))
        return;
    m_pToolTip->SetMaxTipWidth(ZUVIGlobalUtils.ScaleForDpi(640));
    // Both tools start with empty rectangles, so they cover nothing until they are given real
    // ones.
    for (UINT_PTR nTool = 1; nTool <= 2; ++nTool)
        m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, CRect(0, 0, 0, 0), nTool);
}

void CZUVIRibbonBar::OnDestroy()
{
    // The tooltip and the caption's tabs go first, while the bar's window still exists; the base
    // class handles the message last.
    CZUVITooltipManager::DeleteToolTip(m_pToolTip);
    m_pCaptionMDITabs.reset();
    CZUVIControlBar::OnDestroy();
}

// --- categories ---

CZUVIRibbonCategory* CZUVIRibbonBar::AddCategory(LPCTSTR lpszName, UINT uiSmallImagesResID, UINT uiLargeImagesResID,
                                                 CSize sizeSmallImage, CSize sizeLargeImage, int nInsertAt,
                                                 CRuntimeClass* pRTI)
{
    // The unique_ptr owns the new category until it moves into the array, so the early return
    // leaves nothing behind.
    std::unique_ptr<CZUVIRibbonCategory> pCategory(
        CreateCategoryObject(lpszName, uiSmallImagesResID, uiLargeImagesResID, sizeSmallImage, sizeLargeImage, pRTI));
    if (pCategory == nullptr)
        return nullptr;
    // The key is a running number that removal does not give back, so it stays distinct even when
    // the index of a category changes.
    pCategory->SetKey(m_nNextCategoryId++);
    const int nCount = int(m_categories.size());
    // With three categories, -1 and 7 both become 3 and append, while 3 itself is also a valid
    // position.
    const int nAt = nInsertAt < 0 || nInsertAt > nCount ? nCount : nInsertAt;
    CZUVIRibbonCategory* pAdded = m_categories.insert(m_categories.begin() + nAt, std::move(pCategory))->get();
    // The first category added to a bar without an active one becomes active, so that there is
    // something to show.
    if (m_pActiveCategory == nullptr)
    {
        m_pActiveCategory = pAdded;
        pAdded->SetActive(TRUE);
    }
    m_bRecalcCategoryHeight = TRUE;
    if (!IsFlatAccessibility())
        RebuildTabs();
    return pAdded;
}

CZUVIRibbonCategory* CZUVIRibbonBar::AddContextCategory(LPCTSTR lpszName, LPCTSTR lpszContextName, UINT uiContextID,
                                                        int nColor, UINT uiSmallImagesResID, UINT uiLargeImagesResID,
                                                        CSize sizeSmallImage, CSize sizeLargeImage, CRuntimeClass* pRTI)
{
    CZUVIRibbonCategory* pCategory =
        AddCategory(lpszName, uiSmallImagesResID, uiLargeImagesResID, sizeSmallImage, sizeLargeImage, -1, pRTI);
    if (pCategory == nullptr)
        return nullptr;
    // Context categories start hidden and appear through ShowContextCategories.
    pCategory->SetVisible(FALSE);
    // AddCategory has activated the category if there was no active one. A hidden category must
    // not stay active, so this is undone.
    if (m_pActiveCategory == pCategory)
    {
        pCategory->SetActive(FALSE);
        m_pActiveCategory = nullptr;
    }
    // Categories with the same context ID share one caption. The name and color of the latest call
    // replace those given earlier.
    if (CZUVIRibbonContextCaption* pCaption = GetContextCaption(uiContextID))
    {
        pCaption->SetText(lpszContextName);
        pCaption->SetContextColor(nColor);
    }
    else
    {
        auto pNew = std::make_unique<CZUVIRibbonContextCaption>();
        pNew->SetText(lpszContextName);
        pNew->SetID(uiContextID);
        pNew->SetContextColor(nColor);
        pNew->SetParentRibbonBar(this);
        m_contextCaptions.push_back(std::move(pNew));
    }
    pCategory->SetContextID(uiContextID);
    pCategory->SetContextColor(nColor);
    return pCategory;
}

BOOL CZUVIRibbonBar::IsCategoryShown(const CZUVIRibbonCategory* pCategory) const
{
    return pCategory->IsVisible() && !pCategory->IsHidden();
}

CZUVIRibbonCategory* CZUVIRibbonBar::FirstShownCategory() const
{
    for (const auto& pCategory : m_categories)
        if (IsCategoryShown(pCategory.get()))
            return pCategory.get();
    return nullptr;
}

BOOL CZUVIRibbonBar::RemoveCategory(int nIndex)
{
    if (nIndex < 0 || nIndex >= int(m_categories.size()))
        return FALSE;
    // Erasing destroys the category with its elements, so hot and pressed elements are let go
    // first.
    Deactivate();
    // The comparison must come before the erase, which makes the category's pointer invalid.
    const BOOL bWasActive = m_categories[size_t(nIndex)].get() == m_pActiveCategory;
    m_categories.erase(m_categories.begin() + nIndex);
    if (bWasActive)
        ActivateAfterRemoval(nIndex);
    if (!IsFlatAccessibility())
        RebuildTabs();
    return TRUE;
}

// The category that took the removed one's place takes over when it can be shown, else the first
// that can.
void CZUVIRibbonBar::ActivateAfterRemoval(int nIndex)
{
    // The pointer still refers to the destroyed category here. It stays null when no remaining
    // category can be shown.
    m_pActiveCategory = nullptr;
    if (m_categories.empty())
        return;
    // After the erase the same index holds the next category. Removing index 2 of three gives
    // min(2, 1) = 1, the new last one; removing index 0 gives the former second one.
    CZUVIRibbonCategory* pNext = m_categories[size_t(std::min(nIndex, int(m_categories.size()) - 1))].get();
    if (!IsCategoryShown(pNext))
        pNext = FirstShownCategory();
    if (pNext != nullptr)
    {
        m_pActiveCategory = pNext;
        pNext->SetActive(TRUE);
    }
}

CZUVIRibbonCategory* CZUVIRibbonBar::GetCategory(int nIndex) const
{
    return nIndex >= 0 && nIndex < int(m_categories.size()) ? m_categories[size_t(nIndex)].get() : nullptr;
}

// The main and backstage categories are held outside the array, so for them the answer is -1.
int CZUVIRibbonBar::GetCategoryIndex(const CZUVIRibbonCategory* pCategory) const
{
    for (size_t i = 0; i < m_categories.size(); ++i)
        if (m_categories[i].get() == pCategory)
            return int(i);
    return -1;
}

int CZUVIRibbonBar::GetVisibleCategoryCount() const
{
    return int(std::count_if(m_categories.begin(), m_categories.end(),
                             [this](const auto& pCategory) { return IsCategoryShown(pCategory.get()); }));
}

// There are three ways through: the backstage category opens its own view, an expanded ribbon
// switches and is laid out again, and a minimized one shows the category as a popup unless
// bForceRestore brings the body back. A category that is not shown is refused.
BOOL CZUVIRibbonBar::SetActiveCategory(CZUVIRibbonCategory* pCategory, BOOL bForceRestore)
{
    if (pCategory == nullptr || !IsCategoryShown(pCategory))
        return FALSE;
    if (pCategory == m_pBackstageCategory.get() && !m_bBackstageMode)
        return ShowBackstageView(-1);
    if (pCategory == m_pMainCategory.get())
        return FALSE;
    if (m_pActiveCategory != nullptr && m_pActiveCategory != pCategory)
    {
        m_pActiveCategory->SetActive(FALSE);
        m_pActiveCategory->GetTab().SetFocused(FALSE);
    }
    if (GetCategoryIndex(pCategory) < 0)
        return FALSE;
    if (!IsMinimized() || bForceRestore)
    {
        if (pCategory == m_pActiveCategory)
        {
            // The active category of an expanded ribbon needs no work and sends no notification;
            // on a minimized one its body is brought back.
            if (!IsMinimized())
                return TRUE;
            pCategory->ShowRibbonBody(TRUE);
        }
        else
        {
            // The new category is set before RecalcLayout, so the layout already works with it.
            m_pActiveCategory = pCategory;
            pCategory->SetActive(TRUE);
            // Before the window exists only the state changes; there is nothing to lay out or
            // redraw yet.
            if (GetSafeHwnd() != nullptr)
            {
                if (IsMinimized())
                    pCategory->ShowRibbonBody(TRUE);
                m_bFullRedrawPending = TRUE;
                RecalcLayout();
            }
            NotifyCategoryChanged();
        }
        if (GetSafeHwnd() != nullptr)
            RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return TRUE;
    }
    m_pActiveCategory = pCategory;
    pCategory->SetActive(TRUE);
    if (GetSafeHwnd() != nullptr)
    {
        // Both rectangles are converted to screen coordinates for the popup, which spans the bar's
        // width and hangs from the tab. A tab bottom at 150 and a category height of 95 give a
        // popup from 150 to 245.
        CRect rectClient;
        GetClientRect(rectClient);
        CRect rectTab = pCategory->GetTabRect();
        ClientToScreen(rectTab);
        ClientToScreen(rectClient);
        pCategory->ShowAsPopup(rectClient.left, rectTab.bottom, rectClient.right, rectTab.bottom + m_nCategoryHeight);
        RedrawElement(&pCategory->GetTab());
    }
    NotifyCategoryChanged();
    return TRUE;
}

// The frame (a dialog's owner inside a dialog) learns that another category is active.
void CZUVIRibbonBar::NotifyCategoryChanged()
{
    if (GetSafeHwnd() == nullptr)
        return;
    // SendMessage waits for the receiver, so its handler runs before SetActiveCategory returns and
    // already finds the new category active. If there is no owner or frame, the direct parent is
    // told.
    CWnd* pTarget = m_bInDialog ? GetOwner() : GetParentFrame();
    if (pTarget == nullptr)
        pTarget = GetParent();
    if (pTarget != nullptr)
        pTarget->SendMessage(RUVO_ON_CHANGE_RIBBON_CATEGORY, 0, LPARAM(this));
}

BOOL CZUVIRibbonBar::HasPanel(const CZUVIRibbonPanel* pPanel) const
{
    return std::any_of(m_categories.begin(), m_categories.end(),
                       [pPanel](const auto& pCategory) { return pCategory->GetPanelIndex(pPanel) >= 0; });
}

// --- context categories ---

void CZUVIRibbonBar::ShowContextCategories(UINT uiContextID, BOOL bShow)
{
    // 0 is the context ID of ordinary categories, so it must not match here, or they would be
    // shown and hidden as well.
    if (uiContextID == 0)
        return;
    BOOL bMatters = FALSE;
    for (const auto& pCategory : m_categories)
    {
        if (pCategory->GetContextID() != uiContextID)
            continue;
        pCategory->SetVisible(bShow);
        // The active category is affected in two cases only: something appears while none is
        // active, or the active one itself is hidden. Hiding a context in the background changes
        // just the visibility and the remembered ID.
        bMatters |= (bShow && m_pActiveCategory == nullptr) || (!bShow && pCategory.get() == m_pActiveCategory);
    }
    if (bMatters)
    {
        if (CZUVIRibbonCategory* pFirst = FirstShownCategory())
        {
            // The bar was laid out for having no category, so it is laid out anew before one is
            // activated.
            if (m_bNoCategoryVisible)
            {
                m_bNoCategoryVisible = FALSE;
                m_nLastShownContextId = uiContextID;
                RecalcLayout();
            }
            if (m_pActiveCategory != nullptr && m_pActiveCategory != pFirst)
                m_pActiveCategory->SetActive(FALSE);
            // SetActiveCategory then starts without an active category and makes the full switch,
            // notification included.
            m_pActiveCategory = nullptr;
            SetActiveCategory(pFirst, FALSE);
            return;
        }
        if (m_pActiveCategory != nullptr)
            m_pActiveCategory->SetActive(FALSE);
        m_pActiveCategory = nullptr;
        if (!bShow)
        {
            // Hiding the last category that could be shown leaves the bar without a body, and the
            // layout has to follow.
            m_bNoCategoryVisible = TRUE;
            RecalcLayout();
        }
    }
    m_nLastShownContextId = bShow ? uiContextID : 0;
}

CZUVIRibbonContextCaption* CZUVIRibbonBar::GetContextCaption(UINT uiContextID) const
{
    for (const auto& pCaption : m_contextCaptions)
        if (pCaption->GetID() == uiContextID)
            return pCaption.get();
    return nullptr;
}

int CZUVIRibbonBar::GetContextColor(UINT uiContextID) const
{
    const CZUVIRibbonContextCaption* pCaption = GetContextCaption(uiContextID);
    // A context without a caption has color 0.
    return pCaption != nullptr ? pCaption->GetContextColor() : 0;
}

BOOL CZUVIRibbonBar::GetContextName(UINT uiContextID, CString& strName) const
{
    const CZUVIRibbonContextCaption* pCaption = GetContextCaption(uiContextID);
    if (pCaption == nullptr)
        return FALSE;
    strName = pCaption->GetText();
    return TRUE;
}

int CZUVIRibbonBar::GetContextCategoryCount() const
{
    return int(std::count_if(m_categories.begin(), m_categories.end(),
                             [](const auto& pCategory) { return pCategory->GetContextID() != 0; }));
}

// Only repeats of the last ID added are left out, so a context's categories should stand next to
// each other. Contexts 5, 5, 0, 7 give 5, 7, but 5, 7, 5 gives 5 twice.
void CZUVIRibbonBar::GetVisibleContextIds(std::vector<UINT>& ids) const
{
    ids.clear();
    UINT uiLast = 0;
    for (const auto& pCategory : m_categories)
    {
        const UINT uiContext = pCategory->GetContextID();
        if (uiContext == 0 || uiContext == uiLast || !IsCategoryShown(pCategory.get()))
            continue;
        ids.push_back(uiContext);
        uiLast = uiContext;
    }
}

int CZUVIRibbonBar::GetVisibleContextCount() const
{
    std::vector<UINT> ids;
    GetVisibleContextIds(ids);
    return int(ids.size());
}

void CZUVIRibbonBar::GetVisibleContextCaptions(std::vector<CZUVIRibbonContextCaption*>& captions) const
{
    std::vector<UINT> ids;
    GetVisibleContextIds(ids);
    captions.clear();
    // An ID without a caption is passed over, so there can be fewer captions than IDs.
    for (UINT uiContext : ids)
        if (CZUVIRibbonContextCaption* pCaption = GetContextCaption(uiContext))
            captions.push_back(pCaption);
}

// --- the tab row and the application button ---

void CZUVIRibbonBar::AddToTabs(CZUVIBaseRibbonElement* pElement)
{
    if (pElement == nullptr)
        return;
    pElement->SetParentRibbonBar(this);
    pElement->SetTabRowElement(TRUE);
    const int nCount = m_tabRowElements.GetCount();
    // New elements go in front of the system elements at the end of the row. With 5 elements, 2 of
    // them system ones, the index is 3; the minimum keeps it from going negative when the row
    // holds fewer than the system count.
    m_tabRowElements.AddButton(pElement, nCount - std::min(m_nTabRowSystemCount, nCount));
}

void CZUVIRibbonBar::SetQuickAccessCommands(const std::vector<UINT>& commands, BOOL bRecalcLayout)
{
    // The hot or pressed element may be a toolbar button that is about to be replaced.
    Deactivate();
    CString strToolTip;
    {
        // The library's resources are selected only inside this block, just long enough to load
        // the text.
        CZUVILocalResource localResource;
        strToolTip.LoadString(IDS_ZUVI_RIBBON_QAT_CUSTOMIZE);
    }
    m_QAT.SetCommands(this, commands, strToolTip);
    if (bRecalcLayout)
        RecalcAll(TRUE);
}

void CZUVIRibbonBar::PostQuickAccessCommands(const std::vector<UINT>& commands, BOOL bOnTop)
{
    SetQuickAccessToolbarOnTop(bOnTop);
    // The list is kept in the bar because the posted message is handled after this call has
    // returned. Without a window nothing is posted and the list just stays stored.
    m_pendingQATCommands = commands;
    if (GetSafeHwnd() != nullptr)
        PostMessage(RUVO_ON_UPDATE_QAT_ITEMS);
}

LRESULT CZUVIRibbonBar::OnUpdateQATItems(WPARAM, LPARAM)
{
    // FALSE leaves out RecalcAll here; the layout of the bar and the frame follows below.
    SetQuickAccessCommands(m_pendingQATCommands, FALSE);
    m_pendingQATCommands.clear();
    RecalcLayout();
    if (CFrameWnd* pFrame = GetParentFrame())
    {
        pFrame->RecalcLayout();
        pFrame->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    return 0;
}

void CZUVIRibbonBar::SetApplicationButton(CZUVIRibbonMainButton* pButton, CSize sizeButton)
{
    m_pMainButton = pButton;
    // Without a button the size is zero, whatever the caller passed.
    m_sizeApplicationButton = pButton != nullptr ? sizeButton : CSize(0, 0);
    if (pButton != nullptr)
        pButton->SetParentRibbonBar(this);
}

// --- element look-ups ---

CZUVIBaseRibbonElement* CZUVIRibbonBar::FindByID(UINT uiCmdID, BOOL bVisibleOnly, BOOL, BOOL bNonCustomOnly) const
{
    // The first match wins: special categories, then the ordinary ones in order, then the tab row.
    // bVisibleOnly skips ordinary categories that are not shown, while special ones are searched
    // regardless. The quick access toolbar is not searched.
    for (CZUVIRibbonCategory* pCategory : GetSpecialCategories())
        if (CZUVIBaseRibbonElement* pElement = pCategory->FindByID(uiCmdID, bVisibleOnly, TRUE))
            return pElement;
    for (const auto& pCategory : m_categories)
    {
        if (bVisibleOnly && !IsCategoryShown(pCategory.get()))
            continue;
        if (CZUVIBaseRibbonElement* pElement = pCategory->FindByID(uiCmdID, bVisibleOnly, bNonCustomOnly))
            return pElement;
    }
    // The const_cast is needed because the group's look-up is not a const method.
    return const_cast<CZUVIRibbonButtonsGroup&>(m_tabRowElements).FindByID(uiCmdID);
}

void CZUVIRibbonBar::GetElementsByID(UINT uiCmdID, std::vector<CZUVIBaseRibbonElement*>& elements) const
{
    // The list is emptied once here, and the sources below then add to it in turn.
    elements.clear();
    for (CZUVIRibbonCategory* pCategory : GetSpecialCategories())
        pCategory->GetElementsByID(uiCmdID, elements);
    for (const auto& pCategory : m_categories)
        pCategory->GetElementsByID(uiCmdID, elements);
    const_cast<CZUVIRibbonButtonsGroup&>(m_tabRowElements).GetElementsByID(uiCmdID, elements);
}

void CZUVIRibbonBar::GetItemIDsList(std::vector<UINT>& ids, BOOL bHiddenOnly, BOOL bAllCategories) const
{
    ids.clear();
    for (CZUVIRibbonCategory* pCategory : GetSpecialCategories())
        pCategory->CollectIDs(ids);
    // Print preview categories are left out unless all categories are asked for.
    for (const auto& pCategory : m_categories)
        if (bAllCategories || !pCategory->IsPrintPreview())
            pCategory->CollectIDs(ids, bHiddenOnly);
    // A request for hidden commands ends with the categories; the toolbar and the tab row
    // contribute only to the full list.
    if (bHiddenOnly)
        return;
    const_cast<CZUVIRibbonQuickAccessToolbar&>(m_QAT).CollectIDs(ids);
    const_cast<CZUVIRibbonButtonsGroup&>(m_tabRowElements).CollectIDs(ids);
}

// --- fonts ---

LRESULT CZUVIRibbonBar::OnSetFont(WPARAM wParam, LPARAM)
{
    // The bar stores only the handle, so the font must outlive its use here. With a null handle,
    // GetFont falls back to the library's regular font.
    m_hFont = HFONT(wParam);
    // A CFont that still holds a font cannot take a new one, so the derived fonts are deleted
    // before they are created again.
    m_fontBold.DeleteObject();
    m_fontUnderline.DeleteObject();
    if (m_hFont != nullptr)
    {
        LOGFONT lf{};
        ::GetObjectW(m_hFont, sizeof(lf), &lf);
        lf.lfWeight = FW_BOLD;
        m_fontBold.CreateFontIndirect(&lf);
        // GetObjectW then fills the structure afresh, so the underlined font has the original
        // weight and not the bold one set above.
        lf.lfWeight = LOGFONT{}.lfWeight;
        ::GetObjectW(m_hFont, sizeof(lf), &lf);
        lf.lfUnderline = TRUE;
        m_fontUnderline.CreateFontIndirect(&lf);
    }
    for (const auto& pCategory : m_categories)
        pCategory->OnFontChanged();
    for (CZUVIRibbonCategory* pCategory : GetSpecialCategories())
        pCategory->OnFontChanged();
    if (m_pCaptionMDITabs != nullptr)
        m_pCaptionMDITabs->OnFontChanged();
    // The categories have been told about the font by now, so the new layout measures with it.
    RecalcAll(TRUE);
    return 0;
}

LRESULT CZUVIRibbonBar::OnGetFont(WPARAM, LPARAM)
{
    return LRESULT(m_hFont != nullptr ? m_hFont : HFONT(ZUVIGlobalData.regularFont.GetSafeHandle()));
}

CFont* CZUVIRibbonBar::GetFont() const
{
    // FromHandle may return a temporary object, so callers should use the pointer at once and not
    // store it.
    return CFont::FromHandle(m_hFont != nullptr ? m_hFont : HFONT(ZUVIGlobalData.regularFont.GetSafeHandle()));
}

void CZUVIRibbonBar::RecalcAll(BOOL bRedrawFrame)
{
    // The stored height and panel widths are dropped before RecalcLayout, which could otherwise
    // reuse the old measurements.
    m_bRecalcCategoryHeight = TRUE;
    for (const auto& pCategory : m_categories)
        pCategory->ResetPanelWidths();
    for (CZUVIRibbonCategory* pCategory : GetSpecialCategories())
        pCategory->ResetPanelWidths();
    m_bFullRedrawPending = TRUE;
    RecalcLayout();
    if (bRedrawFrame && GetSafeHwnd() != nullptr)
        if (CFrameWnd* pFrame = GetParentFrame())
        {
            pFrame->RecalcLayout();
            pFrame->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_INVALIDATE);
        }
}

void CZUVIRibbonBar::Deactivate()
{
    // Auto-repeat and the tooltip stop first, because both may refer to the element that is let go
    // below.
    StopAutoRepeat();
    m_bTrackingMouseLeave = FALSE;
    HideToolTip();
    if (m_pActiveCategory != nullptr)
        m_pActiveCategory->ResetPanelState();
    if (CZUVIBaseRibbonElement* pHot = m_pHotElement)
    {
        pHot->SetHighlighted(FALSE);
        pHot->SetPressed(FALSE);
        pHot->OnHighlight(FALSE);
        m_pHotElement = nullptr;
        // One element is often both hot and pressed. Clearing both pointers here keeps the second
        // block from handling it again.
        if (m_pPressedElement == pHot)
            m_pPressedElement = nullptr;
        RedrawElement(pHot);
    }
    // What is left is a pressed element that was not the hot one, for example after the mouse
    // moved away with the button down.
    if (CZUVIBaseRibbonElement* pPressed = m_pPressedElement)
    {
        pPressed->SetHighlighted(FALSE);
        pPressed->SetPressed(FALSE);
        m_pPressedElement = nullptr;
        RedrawElement(pPressed);
    }
}

BOOL CZUVIRibbonBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A cancel command without a control handle in lParam is swallowed here, and TRUE marks it as
    // handled. One sent by a control carries the handle and goes on to the base class.
    if (LOWORD(wParam) == IDCANCEL && lParam == 0)
        return TRUE;
    return CZUVIControlBar::OnCommand(wParam, lParam);
}

BOOL CZUVIRibbonBar::QueryPaneTrait() const
{
    return !IsFrameTooSmall();
}
