// The bar's application-menu and backstage categories: adding them, opening the backstage view,
// the backstage mode with its band and close button, and the key-tip keys and names of commands.
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

#include "uilib/ribbon/bar/ZUVIRibbonFloaty.h"

#include "resources/uilib/uilib_res.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/ribbon/backstage/ZUVIRibbonBackstageView.h"
#include "uilib/ribbon/backstage/ZUVIRibbonBackstageViewPanel.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/customization/ZUVIRibbonCommandsComboBox.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"

// A category made from the runtime class when one is given (null when that makes no category),
// else a plain one; the bar is its owner.
CZUVIRibbonCategory* CZUVIRibbonBar::CreateCategoryObject(LPCTSTR lpszName, UINT uiSmallImagesResID,
                                                          UINT uiLargeImagesResID, CSize sizeSmallImage,
                                                          CSize sizeLargeImage, CRuntimeClass* pRTI)
{
    // The returned object is not yet owned by anyone; ReplaceSpecialCategory puts it into a slot.
    // Image resources and sizes reach only the plain category: with a runtime class they are
    // ignored, and just the owner and the name are set.
    if (pRTI == nullptr)
        return new CZUVIRibbonCategory(this, lpszName, uiSmallImagesResID, uiLargeImagesResID, sizeSmallImage,
                                       sizeLargeImage);
    auto* pCategory = CREATE_OBJECT_OF_KIND(CZUVIRibbonCategory, pRTI);
    if (pCategory == nullptr)
        return nullptr;
    pCategory->SetParentRibbonBar(this);
    pCategory->SetName(lpszName);
    return pCategory;
}

// Shared by the application menu and both backstage categories: it stores the new category in the
// given slot and adds one panel of the wanted class, with the category's name as its title.
CZUVIRibbonPanel* CZUVIRibbonBar::ReplaceSpecialCategory(std::unique_ptr<CZUVIRibbonCategory>& pSlot,
                                                         CZUVIRibbonCategory* pCategory, LPCTSTR lpszName,
                                                         CRuntimeClass* pPanelClass)
{
    // When no category could be made, the slot keeps the one it had.
    if (pCategory == nullptr)
        return nullptr;
    // The slot takes ownership and deletes the category it held, so pointers to the old one must
    // not be used after this. Storing comes before AddPanel, so the category already has an owner
    // while the panel is made.
    pSlot.reset(pCategory);
    return pCategory->AddPanel(lpszName, nullptr, pPanelClass);
}

CZUVIRibbonMainPanel* CZUVIRibbonBar::AddMainCategory(LPCTSTR lpszName, UINT uiSmallImagesResID,
                                                      UINT uiLargeImagesResID, CSize sizeSmallImage,
                                                      CSize sizeLargeImage, CRuntimeClass* pRTI)
{
    CZUVIRibbonCategory* pCategory =
        CreateCategoryObject(lpszName, uiSmallImagesResID, uiLargeImagesResID, sizeSmallImage, sizeLargeImage, pRTI);
    // The static cast relies on the runtime class passed in the same call; the two must be changed
    // together.
    return static_cast<CZUVIRibbonMainPanel*>(
        ReplaceSpecialCategory(m_pMainCategory, pCategory, lpszName, RUNTIME_CLASS(CZUVIRibbonMainPanel)));
}

CZUVIRibbonBackstageViewPanel* CZUVIRibbonBar::AddBackstageCategory(LPCTSTR lpszName, UINT uiSmallImagesResID,
                                                                    CSize sizeSmallImage, CRuntimeClass* pRTI)
{
    // A backstage category has no large images, hence the resource id 0; the large size is only
    // there to complete the arguments.
    CZUVIRibbonCategory* pCategory =
        CreateCategoryObject(lpszName, uiSmallImagesResID, 0, sizeSmallImage, CSize(32, 32), pRTI);
    return static_cast<CZUVIRibbonBackstageViewPanel*>(ReplaceSpecialCategory(
        m_pBackstageCategory, pCategory, lpszName, RUNTIME_CLASS(CZUVIRibbonBackstageViewPanel)));
}

// Differs from AddBackstageCategory only in the slot it fills. Both categories can exist side by
// side, and m_bBackstageWindowShown decides which of them GetShownBackstagePanel uses.
CZUVIRibbonBackstageViewPanel* CZUVIRibbonBar::AddBackstageWindowCategory(LPCTSTR lpszName, UINT uiSmallImagesResID,
                                                                          CSize sizeSmallImage, CRuntimeClass* pRTI)
{
    CZUVIRibbonCategory* pCategory =
        CreateCategoryObject(lpszName, uiSmallImagesResID, 0, sizeSmallImage, CSize(32, 32), pRTI);
    return static_cast<CZUVIRibbonBackstageViewPanel*>(ReplaceSpecialCategory(
        m_pBackstageWindowCategory, pCategory, lpszName, RUNTIME_CLASS(CZUVIRibbonBackstageViewPanel)));
}

// Returns the application menu first, then the backstage category, leaving out those not created.
// The pointers stay owned by the bar's slots and become invalid when a slot is replaced.
std::vector<CZUVIRibbonCategory*> CZUVIRibbonBar::GetSpecialCategories() const
{
    std::vector<CZUVIRibbonCategory*> categories;
    for (CZUVIRibbonCategory* pCategory : {m_pMainCategory.get(), m_pBackstageCategory.get()})
        if (pCategory != nullptr)
            categories.push_back(pCategory);
    return categories;
}

// --- the backstage view ---

BOOL CZUVIRibbonBar::ShowBackstageView(int nPage)
{
    // Both the button and the category must exist, as the view is opened through the application
    // button.
    if (m_pMainButton == nullptr || m_pBackstageCategory == nullptr)
        return FALSE;
    // The page is passed through a member that is set only for the duration of the ShowMainPanel
    // call. With a default page of 2, nPage -1 stores 2, while nPage 0 stores 0. Resetting it to
    // -1 afterwards keeps the request from carrying over to a later opening.
    m_nBackstagePageToOpen = nPage == -1 ? m_nBackstageDefaultPage : nPage;
    m_pMainButton->ShowMainPanel();
    m_nBackstagePageToOpen = -1;
    // TRUE says that the request was made, not that a view appeared; the outcome of ShowMainPanel
    // is not looked at.
    return TRUE;
}

// Picks the category by m_bBackstageWindowShown and takes its first panel. It does not check the
// backstage mode, so a panel can be returned while no view is open; null means no category, no
// panel or a panel of another class.
CZUVIRibbonBackstageViewPanel* CZUVIRibbonBar::GetShownBackstagePanel() const
{
    const CZUVIRibbonCategory* pCategory =
        m_bBackstageWindowShown ? m_pBackstageWindowCategory.get() : m_pBackstageCategory.get();
    if (pCategory == nullptr || pCategory->GetPanelCount() == 0)
        return nullptr;
    return DYNAMIC_DOWNCAST(CZUVIRibbonBackstageViewPanel, pCategory->GetPanel(0));
}

// Gives the width of the command column, or 0 without a panel; PlaceBackstageBand then falls back
// on the width of the close image.
int CZUVIRibbonBar::GetBackstagePanelWidth() const
{
    const CZUVIRibbonBackstageViewPanel* pPanel = GetShownBackstagePanel();
    return pPanel != nullptr ? pPanel->GetCommandsFrame().Width() : 0;
}

BOOL CZUVIRibbonBar::ShowBackstageWindow()
{
    if (m_pBackstageWindowCategory == nullptr || m_pBackstageWindowCategory->GetPanelCount() == 0)
        return FALSE;
    auto* pPanel = DYNAMIC_DOWNCAST(CZUVIRibbonBackstageViewPanel, m_pBackstageWindowCategory->GetPanel(0));
    if (pPanel == nullptr)
        return FALSE;
    // A full-screen frame is switched back to its normal state before the view is created over it.
    if (auto* pFrame = DYNAMIC_DOWNCAST(CZUVIFrameWnd, GetParent()); pFrame != nullptr && pFrame->IsFullScreen())
        pFrame->ShowFullScreen();
    // The flag is set before the view is created because GetShownBackstagePanel and
    // PlaceBackstageBand read it: a layout during creation must already work with the window's
    // panel. If creation fails it is taken back below.
    m_bBackstageWindowShown = TRUE;
    pPanel->SetMainButton(m_pMainButton);
    // A view whose window cannot be made has deleted itself.
    if ((new CZUVIRibbonBackstageView(this, pPanel))->Create())
        return TRUE;
    m_bBackstageWindowShown = FALSE;
    return FALSE;
}

// The bar keeps no pointer to the view, so it is searched for among the parent's child windows
// each time, and no stale pointer can remain once the view is gone.
CZUVIRibbonBackstageView* CZUVIRibbonBar::FindBackstageView() const
{
    CWnd* pFrame = GetParent();
    if (GetSafeHwnd() == nullptr || pFrame == nullptr)
        return nullptr;
    for (CWnd* pChild = pFrame->GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetWindow(GW_HWNDNEXT))
    {
        // FromHandlePermanent finds only windows that already have a lasting CWnd object and makes
        // no temporary ones; other children give null and are passed over.
        auto* pView = DYNAMIC_DOWNCAST(CZUVIRibbonBackstageView, CWnd::FromHandlePermanent(pChild->GetSafeHwnd()));
        // The parent may hold a view that belongs to another ribbon bar, so the owner is compared
        // as well.
        if (pView != nullptr && pView->GetRibbonBar() == this)
            return pView;
    }
    return nullptr;
}

BOOL CZUVIRibbonBar::CloseBackstageView()
{
    CZUVIRibbonBackstageView* pView = FindBackstageView();
    if (pView == nullptr)
        return FALSE;
    // The message is handled before SendMessage returns, and the view may be destroyed by it, so
    // pView is not used afterwards.
    pView->SendMessage(WM_CLOSE);
    return TRUE;
}

void CZUVIRibbonBar::SetBackstageMode(BOOL bOn)
{
    // An open floaty is closed before the mode changes, in both directions.
    if (CZUVIRibbonFloaty* pFloaty = CZUVIRibbonFloaty::GetCurrent(); pFloaty != nullptr && pFloaty->GetSafeHwnd())
        pFloaty->SendMessage(WM_CLOSE);
    // The mode is stored before the layout at the end, as PlaceBackstageBand and DrawBackstageBand
    // both go by it.
    m_bBackstageMode = bOn;
    if (!bOn)
    {
        // On leaving, the band and its button lose their rectangles at once, even for a bar
        // without a window, which returns before the layout. Clearing the window flag makes the
        // ordinary backstage category the current one again.
        m_rectBackstageBand.SetRectEmpty();
        m_backstageCloseButton.SetRect(CRect());
        m_bBackstageWindowShown = FALSE;
    }
    // The commands outside the backstage view do not apply to it.
    for (CZUVIBaseRibbonElement* pElement : m_QAT.GetButtons())
        pElement->OnEnable(!bOn);
    for (CZUVIBaseRibbonElement* pElement : m_tabRowElements.GetButtons())
        pElement->OnEnable(!bOn);
    if (m_pCommandSearch != nullptr)
        m_pCommandSearch->OnEnable(!bOn);
    // Without a window the new state is only recorded; there is nothing to lay out or redraw.
    if (GetSafeHwnd() == nullptr)
        return;
    Deactivate();
    // Set ahead of RecalcLayout, so the request is already pending when the layout runs.
    m_bFullRedrawPending = TRUE;
    RecalcLayout();
}

void CZUVIRibbonBar::LoadBackstageCloseImage()
{
    CZUVILocalResource localResource;
    // Dropping the old image first means that a failed load leaves none behind, and that scaling
    // below starts from the resource's own size instead of from an image already enlarged.
    m_imagesBackstageClose.Clear();
    if (!m_imagesBackstageClose.Load(IDB_ZUVI_RIBBON_BACKSTAGE_CLOSE))
        return;
    m_imagesBackstageClose.SetSingleImage();
    // At a scale of 1.5 the picture grows by half. PlaceBackstageBand reads this resized width, so
    // the band's minimum width follows the scale.
    if (ZUVIGlobalData.dpiScale != 1.0)
        m_imagesBackstageClose.SmoothResize(ZUVIGlobalData.dpiScale);
    m_backstageCloseButton.SetImages(&m_imagesBackstageClose);
}

// The band over the backstage view's command column: the caption and the tab row at the left, as
// wide as that column; the close button takes the whole band.
void CZUVIRibbonBar::PlaceBackstageBand()
{
    // Both rectangles are emptied first, so outside the backstage mode the method leaves neither a
    // band nor a clickable button.
    m_rectBackstageBand.SetRectEmpty();
    m_backstageCloseButton.SetRect(CRect());
    if (!m_bBackstageMode)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    const int nTop = m_rectCaption.IsRectEmpty() ? rectClient.top : m_rectCaption.top;
    // The backstage window takes the tab row's place as well.
    const int nTabRowHeight = m_bBackstageWindowShown ? 0 : m_nTabRowHeight;
    // With a caption from 0 to 30 and a tab row of 24 the band ends at 30 + 24 + 2 = 56, or at 32
    // for the backstage window. Without a caption it starts at the client top and ends at 0 + 24 +
    // 2 = 26.
    const int nBottom = (m_rectCaption.IsRectEmpty() ? rectClient.top : m_rectCaption.bottom) + nTabRowHeight + 2;
    // The image and 8 more pixels are the least width: a column of 130 with an image of 32 gives
    // 130, and with no panel the width is 40.
    const int nWidth = std::max(GetBackstagePanelWidth(), int(m_imagesBackstageClose.GetImageSize().cx) + 8);
    // The bottom is cut to the client area, so in a bar 50 high a computed bottom of 56 becomes
    // 50.
    m_rectBackstageBand =
        CRect(rectClient.left, nTop, rectClient.left + nWidth, std::min(nBottom, int(rectClient.bottom)));
    m_backstageCloseButton.SetRect(m_rectBackstageBand);
    // The band covers the application button; the close button answers there instead.
    if (m_pMainButton != nullptr)
        m_pMainButton->SetRect(CRect());
}

// The result tells whether the bar is in backstage mode, not whether something was painted: it is
// TRUE even when the band is empty.
BOOL CZUVIRibbonBar::DrawBackstageBand(CDC* pDC)
{
    if (!m_bBackstageMode)
        return FALSE;
    if (!m_rectBackstageBand.IsRectEmpty())
    {
        // The background goes first, since the button is drawn over the same rectangle.
        Theme()->OnFillRibbonBarArea(pDC, this, m_rectBackstageBand);
        m_backstageCloseButton.SetSplitRect(CRect());
        m_backstageCloseButton.OnDraw(pDC);
    }
    return TRUE;
}

// --- key tips of commands ---

BOOL CZUVIRibbonBar::SetElementKeys(UINT uiCmdID, LPCTSTR lpszKeys, LPCTSTR lpszMenuKeys)
{
    // A command can appear in several places, and every element found gets the same keys. FALSE
    // means that no element has this command.
    std::vector<CZUVIBaseRibbonElement*> elements;
    GetElementsByID(uiCmdID, elements);
    for (CZUVIBaseRibbonElement* pElement : elements)
        pElement->SetKeys(lpszKeys, lpszMenuKeys);
    return !elements.empty();
}

void CZUVIRibbonBar::GetElementsByName(LPCTSTR lpszName, std::vector<CZUVIBaseRibbonElement*>& elements,
                                       DWORD dwFlags) const
{
    // Emptied once here, so nothing from an earlier search remains. The same list then goes
    // through the special categories, the ordinary ones and the tab row, which sets the order of
    // the results.
    elements.clear();
    for (CZUVIRibbonCategory* pCategory : GetSpecialCategories())
        pCategory->GetElementsByName(lpszName, elements, dwFlags);
    for (const auto& pCategory : m_categories)
        pCategory->GetElementsByName(lpszName, elements, dwFlags);
    // The group is const inside this const method while its search is not, hence the cast.
    const_cast<CZUVIRibbonButtonsGroup&>(m_tabRowElements).GetElementsByName(lpszName, elements, dwFlags);
}
