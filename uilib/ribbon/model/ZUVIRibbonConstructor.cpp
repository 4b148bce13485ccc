/*
 * Walks a ribbon description from the top down and turns it into live objects on a bar. For
 * categories and panels, a Create method adds the object to its holder and returns it, and a
 * Construct method then fills it; a null result skips that object and the walk goes on. Elements
 * come from CreateElement, which calls back into ConstructElement or ConstructSpecialElement, so
 * nested items are built by recursion. Image stores are copied into the live objects, while
 * tab-row and status-bar buttons get their icons extracted one at a time.
 */
#include "uilib/ribbon/model/ZUVIRibbonConstructor.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/ribbon/backstage/ZUVIRibbonBackstageViewPanel.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButtonsGroup.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/buttons/ZUVIRibbonCheckBox.h"
#include "uilib/ribbon/edits/ZUVIRibbonComboBox.h"
#include "uilib/ribbon/edits/ZUVIRibbonEdit.h"
#include "uilib/ribbon/edits/ZUVIRibbonFontComboBox.h"
#include "uilib/ribbon/buttons/ZUVIRibbonHyperlink.h"
#include "uilib/ribbon/elements/ZUVIRibbonLabel.h"
#include "uilib/ribbon/panels/ZUVIRibbonLaunchButton.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"
#include "uilib/ribbon/backstage/ZUVIRibbonMainPanel.h"
#include "uilib/ribbon/galleries/ZUVIRibbonPaletteButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/elements/ZUVIRibbonProgressBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonRadioButton.h"
#include "uilib/ribbon/elements/ZUVIRibbonSeparator.h"
#include "uilib/ribbon/elements/ZUVIRibbonSlider.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonStatusBar.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonStatusBarPane.h"
#include "uilib/ribbon/buttons/ZUVIRibbonUndoButton.h"

namespace ribbon_constructor
{
using Info = CZUVIBaseRibbonInfo;

// The framework's window-menu commands: a button holding one lists the open windows.
constexpr UINT kFirstWindowCommand = 0xE130;
// Both ends belong to the range, which makes 16 commands: 0xE130 and 0xE13F match, 0xE140 does
// not.
constexpr UINT kLastWindowCommand = 0xE13F;

// A store of the description is only read; the copy needs the source's drawing state.
void CopyImages(const CZUVIBaseInfo::XImage& image, CZUVIToolBarImages& target)
{
    const_cast<CZUVIToolBarImages&>(image.m_Image).CopyTo(target);
}

// Gives null instead of throwing when the description node is of another type, so callers must
// test the result before they use it.
template <class TTarget>
const TTarget* As(const Info::XElement& info)
{
    return dynamic_cast<const TTarget*>(&info);
}
}  // namespace ribbon_constructor

using namespace ribbon_constructor;

// The order matters in places: the bar's description images must be filled before any category is
// built, because CreatePanel hands out that store together with an index into it.
void CZUVIRibbonConstructor::ConstructRibbonBar(CZUVIRibbonBar& bar) const
{
    // This state belongs to the panel class and not to one bar, so it is reset once, before the
    // first panel of the new ribbon is created.
    CZUVIRibbonPanel::ResetCollapsedButtonIds();
    const Info::XRibbonBar& info = m_Info.GetRibbonBar();
    bar.SetVersionStamp(int(m_Info.GetVersionStamp()));
    bar.EnableToolTips(info.m_bToolTip, info.m_bToolTipDescr);
    bar.EnableKeyTips(info.m_bKeyTips, 200);
    bar.EnablePrintPreview(info.m_bPrintPreview);
    bar.SetUseBackstage(info.m_bBackstageMode);
    bar.SetBackstagePageCaptions(info.m_bBackstagePageCaptions);
    // A static flag: it applies to every font box in the process, and the ribbon built last
    // decides its value.
    CZUVIRibbonFontComboBox::m_bDrawUsingFont = info.m_bDrawUsingFont;
    CopyImages(info.m_Images, bar.GetDescriptionImages());

    if (info.m_btnMain != nullptr)
    {
        // A button the bar already has is reused and only filled in again. A new one is made only
        // when there is none, and if that also yields null the description of the button is
        // skipped.
        CZUVIRibbonMainButton* pButton = bar.GetMainButton();
        if (pButton == nullptr)
            pButton = CreateMainButton(bar);
        if (pButton != nullptr)
            ConstructSpecialElement(*pButton, *info.m_btnMain);
    }
    if (info.m_MainCategory != nullptr)
        ConstructMainCategory(bar, *info.m_MainCategory);
    if (info.m_BackstageCategory != nullptr)
        ConstructBackstageCategory(bar, *info.m_BackstageCategory);
    ConstructTabElements(bar, info);

    for (INT_PTR i = 0; i < info.m_arCategories.GetSize(); i++)
    {
        if (CZUVIRibbonCategory* pCategory = CreateCategory(bar, *info.m_arCategories[i]))
            ConstructCategory(*pCategory, *info.m_arCategories[i]);
    }
    for (INT_PTR i = 0; i < info.m_arContexts.GetSize(); i++)
    {
        // A context is not an object of its own here. Its text, ID and colour are passed along
        // with each of its categories, so a context with three categories makes three calls with
        // the same values, and a context without categories leaves nothing on the bar.
        const Info::XContext& context = *info.m_arContexts[i];
        for (INT_PTR j = 0; j < context.m_arCategories.GetSize(); j++)
        {
            if (CZUVIRibbonCategory* pCategory = CreateContextCategory(bar, context, *context.m_arCategories[j]))
                ConstructCategory(*pCategory, *context.m_arCategories[j]);
        }
    }
    ConstructQAT(bar, info);
    bar.EnableToolTipHelpLine(info.m_bHelpEnable, info.m_strHelpToolTipPrompt);
    bar.EnableCommandSearch(info.m_bCommandSearchEnable, info.m_strCommandSearchToolTipPrompt,
                            info.m_nCommandSearchWidth, info.m_strCommandSearchKeys, info.m_strCommandSearchToolTip,
                            info.m_strCommandSearchDescription, TRUE);
}

// Elements, labels and visibility flags are parallel arrays: entry i of each describes the same
// pane, so they must have equal lengths. An element of unknown kind is skipped together with its
// label and flag, and the later entries keep their own.
void CZUVIRibbonConstructor::ConstructStatusBar(CZUVIRibbonStatusBar& bar) const
{
    const Info::XStatusBar& info = m_Info.GetStatusBar();
    for (int i = 0; i < info.m_Elements.GetSize(); i++)
    {
        CZUVIBaseRibbonElement* pElement = CreateElement(*info.m_Elements.m_arElements[i]);
        if (pElement == nullptr)
            continue;
        // A separator has no icon to take, and it is added with an empty label and as visible,
        // whatever the arrays hold at its position.
        if (pElement->IsKindOf(RUNTIME_CLASS(CZUVIRibbonSeparator)))
        {
            bar.AddElement(pElement, L"", TRUE);
            continue;
        }
        // The icon is taken before the bar receives the element, while the index set by
        // ConstructElement still refers to the status bar's own store.
        TakeSmallIcon(*pElement, info.m_Images.m_Image);
        bar.AddElement(pElement, info.m_Elements.m_arLabels[i], info.m_Elements.m_arVisible[i]);
    }
    for (int i = 0; i < info.m_ExElements.GetSize(); i++)
    {
        CZUVIBaseRibbonElement* pElement = CreateElement(*info.m_ExElements.m_arElements[i]);
        if (pElement == nullptr)
            continue;
        TakeSmallIcon(*pElement, info.m_Images.m_Image);
        bar.AddExtendedElement(pElement, info.m_ExElements.m_arLabels[i], info.m_ExElements.m_arVisible[i]);
    }
}

// Does nothing for elements that are not buttons or that have no small image. With small index 3,
// image 3 of the store becomes the button's small icon and the index turns into -1, so a second
// call would find nothing left to do.
void CZUVIRibbonConstructor::TakeSmallIcon(CZUVIBaseRibbonElement& element, const CZUVIToolBarImages& images) const
{
    auto* pButton = DYNAMIC_DOWNCAST(CZUVIRibbonButton, &element);
    if (pButton != nullptr && pButton->GetImageIndex(FALSE) != -1)
        SetButtonIcon(*pButton, FALSE, images, FALSE);
}

CZUVIRibbonPanel* CZUVIRibbonConstructor::CreatePanel(CZUVIRibbonCategory& category, const Info::XPanel& info) const
{
    // The panel's image index counts within the bar's copy of the images, not within the
    // category's stores. A category that is not yet on a ribbon bar has no such store, so its
    // panel is created without an icon and the index is not used.
    if (CZUVIRibbonBar* pBar = category.GetParentRibbonBar())
        return category.AddPanel(info.m_strName, &pBar->GetDescriptionImages(), info.m_nImageIndex, nullptr, -1);
    return category.AddPanel(info.m_strName, static_cast<HICON>(nullptr), nullptr, TRUE, -1);
}

CZUVIRibbonCategory* CZUVIRibbonConstructor::CreateCategory(CZUVIRibbonBar& bar, const Info::XCategory& info) const
{
    return bar.AddCategory(info.m_strName, 0, 0, m_Info.GetImageSize(FALSE), m_Info.GetImageSize(TRUE), -1, nullptr);
}

CZUVIRibbonCategory* CZUVIRibbonConstructor::CreateContextCategory(CZUVIRibbonBar& bar, const Info::XContext& context,
                                                                   const Info::XCategory& info) const
{
    return bar.AddContextCategory(info.m_strName, context.m_strText, context.m_ID.m_Value, context.m_Color, 0, 0,
                                  m_Info.GetImageSize(FALSE), m_Info.GetImageSize(TRUE), nullptr);
}

CZUVIRibbonCategory* CZUVIRibbonConstructor::CreateMainCategory(CZUVIRibbonBar& bar,
                                                                const Info::XCategoryMain& info) const
{
    // The new category is read back from the bar, which holds it; the caller gets a borrowed
    // pointer and must not delete it.
    bar.AddMainCategory(info.m_strName, 0, 0, m_Info.GetImageSize(FALSE), m_Info.GetImageSize(TRUE), nullptr);
    return bar.GetMainCategory();
}

CZUVIRibbonCategory* CZUVIRibbonConstructor::CreateBackstageCategory(CZUVIRibbonBar& bar,
                                                                     const Info::XCategoryBackstage& info) const
{
    bar.AddBackstageCategory(info.m_strName, 0, m_Info.GetImageSize(FALSE), nullptr);
    return bar.GetBackstageCategory();
}

CZUVIRibbonMainButton* CZUVIRibbonConstructor::CreateMainButton(CZUVIRibbonBar& bar) const
{
    // The new button passes to the bar at once. Reading it back from the bar means the caller
    // works with the button the bar really holds, and has to allow for null.
    bar.SetOwnedApplicationButton(new CZUVIRibbonMainButton, CSize(45, 45));
    return bar.GetMainButton();
}

// The factory already passes the plain ID to most constructors, but ConstructElement calls this
// afterwards. An override therefore decides the final ID of each element that goes through
// ConstructElement.
void CZUVIRibbonConstructor::SetElementID(CZUVIBaseRibbonElement& element, const CZUVIBaseInfo::XID& id) const
{
    element.SetID(id.m_Value);
}

void CZUVIRibbonConstructor::SetButtonIcon(CZUVIRibbonButton& button, BOOL bLarge, const CZUVIToolBarImages& images,
                                           BOOL bFromLargeIndex) const
{
    // The index has to be read before it is cleared below. The two flags are independent:
    // bFromLargeIndex picks which index is read and cleared, bLarge picks which icon slot is
    // filled.
    const int nIndex = button.GetImageIndex(bFromLargeIndex);
    button.SetOwnedIcon(images.ExtractIcon(nIndex), bLarge);
    button.SetImageIndex(-1, bFromLargeIndex);
}

// Applies the settings shared by all elements, then those that only buttons have. The second part
// needs both a live button and a button description; if either is missing, the element keeps just
// the common settings. Pass FALSE for bSubItems when the described sub-items must not be added.
void CZUVIRibbonConstructor::ConstructElement(CZUVIBaseRibbonElement& element, const XElement& info,
                                              BOOL bSubItems) const
{
    element.SetText(info.m_strText);
    element.SetToolTipText(info.m_strToolTip);
    element.SetDescription(info.m_strDescription);
    element.SetKeys(info.m_strKeys, info.m_strMenuKeys);
    element.SetApplicationModes(info.m_dwApplicationModes, TRUE);
    SetElementID(element, info.m_ID);

    auto* pButton = DYNAMIC_DOWNCAST(CZUVIRibbonButton, &element);
    const auto* pInfo = As<Info::XElementButton>(info);
    if (pButton == nullptr || pInfo == nullptr)
        return;
    // A button that already owns an icon in either size keeps its present indexes. New elements
    // normally have no icon yet, so they get the indexes here, and TakeSmallIcon may later swap
    // the small one for an owned icon.
    if (pButton->GetIcon(FALSE) == nullptr && pButton->GetIcon(TRUE) == nullptr)
    {
        pButton->SetImageIndex(pInfo->m_nSmallImageIndex, FALSE);
        pButton->SetImageIndex(pInfo->m_nLargeImageIndex, TRUE);
    }
    pButton->SetAlwaysLarge(info.m_bIsAlwaysLarge);
    pButton->SetDefaultCommand(pInfo->m_bIsDefaultCommand);
    // Without a default command both rectangles are emptied, so none from an earlier setup stays
    // behind.
    if (!pInfo->m_bIsDefaultCommand)
    {
        pButton->SetCommandRect(CRect());
        pButton->SetMenuRect(CRect());
    }
    pButton->SetQATType(pInfo->m_QATType);
    pButton->SetDontCloseParentPopup(pInfo->m_bDontCloseParentPopupOnClick, TRUE);
    if (bSubItems)
        ConstructSubItems(*pButton, *pInfo);
}

// Creates the sub-items in the order of the description and appends them. Each goes through
// CreateElement, so an item with its own sub-items is complete before it is added here.
void CZUVIRibbonConstructor::ConstructSubItems(CZUVIRibbonButton& button, const Info::XElementButton& info) const
{
    auto* pGallery = DYNAMIC_DOWNCAST(CZUVIRibbonPaletteButton, &button);
    for (INT_PTR i = 0; i < info.m_arSubItems.GetSize(); i++)
    {
        CZUVIBaseRibbonElement* pItem = CreateElement(*info.m_arSubItems[i]);
        if (pItem == nullptr)
            continue;
        // A gallery also needs to know whether the item goes above its icons, which only its own
        // AddSubItem accepts. The window-list test below is not reached for galleries.
        if (pGallery != nullptr)
        {
            pGallery->AddSubItem(pItem, -1, info.m_arSubItems[i]->m_bIsOnPaletteTop);
            continue;
        }
        button.AddSubItem(pItem, -1);
        // The ID is read from the finished element rather than the description, so a value changed
        // by an override of SetElementID is the one tested. One match is enough to switch the
        // whole button to a window list.
        const UINT uiID = pItem->GetID();
        if (uiID >= kFirstWindowCommand && uiID <= kLastWindowCommand)
            button.SetWindowList(TRUE);
    }
}

// Chooses by the kind name in the description and then checks that the live object and the node
// have the matching types. A mismatch or any other name leaves the element untouched.
void CZUVIRibbonConstructor::ConstructSpecialElement(CZUVIBaseRibbonElement& element, const XElement& info) const
{
    const CString& kind = info.GetElementName();
    if (kind == L"Button_Main")
    {
        auto* pButton = DYNAMIC_DOWNCAST(CZUVIRibbonMainButton, &element);
        const auto* pInfo = As<Info::XElementButtonMain>(info);
        if (pButton == nullptr || pInfo == nullptr)
            return;
        // The common settings come first; the scenic text and the two image stores exist only for
        // the application button and are added on top.
        ConstructElement(*pButton, info, TRUE);
        pButton->SetScenicText(pInfo->m_strTextScenic);
        CopyImages(pInfo->m_Image, pButton->GetMainImages());
        CopyImages(pInfo->m_ImageScenic, pButton->GetScenicImages());
    }
    else if (kind == L"Button_Launch")
    {
        if (DYNAMIC_DOWNCAST(CZUVIRibbonLaunchButton, &element) != nullptr)
            ConstructElement(element, info, TRUE);
    }
    else if (kind == L"Group")
    {
        auto* pGroup = DYNAMIC_DOWNCAST(CZUVIRibbonButtonsGroup, &element);
        const auto* pInfo = As<Info::XElementGroup>(info);
        if (pGroup == nullptr || pInfo == nullptr)
            return;
        // For a group, the images and the member buttons are taken here. Each member comes from
        // CreateElement already set up, and a member of unknown kind is left out without stopping
        // the others.
        CopyImages(pInfo->m_Images, pGroup->GetImages());
        for (INT_PTR i = 0; i < pInfo->m_arButtons.GetSize(); i++)
        {
            if (CZUVIBaseRibbonElement* pItem = CreateElement(*pInfo->m_arButtons[i]))
                pGroup->AddButton(pItem, -1);
        }
    }
}

void CZUVIRibbonConstructor::ConstructQAT(CZUVIRibbonBar& bar, const Info::XRibbonBar& info) const
{
    const Info::XQAT& qat = info.m_QAT;
    // An empty list means the description has no say about the toolbar: the bar keeps its present
    // defaults, and its position is not changed either.
    if (qat.m_arItems.GetSize() == 0)
        return;
    CZUVIRibbonQATDefaults defaults;
    for (INT_PTR i = 0; i < qat.m_arItems.GetSize(); i++)
        defaults.Add(qat.m_arItems[i].m_ID.m_Value, qat.m_arItems[i].m_bVisible);
    bar.SetQuickAccessDefaults(defaults);
    bar.SetQuickAccessToolbarOnTop(qat.m_bOnTop);
}

// Icons come from the bar's store and must be taken before the element joins the tab row, as for
// status-bar elements.
void CZUVIRibbonConstructor::ConstructTabElements(CZUVIRibbonBar& bar, const Info::XRibbonBar& info) const
{
    const Info::XArrayElement& elements = info.m_TabElements.m_arButtons;
    for (INT_PTR i = 0; i < elements.GetSize(); i++)
    {
        CZUVIBaseRibbonElement* pElement = CreateElement(*elements[i]);
        if (pElement == nullptr)
            continue;
        TakeSmallIcon(*pElement, info.m_Images.m_Image);
        bar.AddToTabs(pElement);
    }
}

void CZUVIRibbonConstructor::ConstructPanel(CZUVIRibbonPanel& panel, const Info::XPanel& info) const
{
    panel.SetKeys(info.m_strKeys);
    panel.SetJustifyColumns(info.m_bJustifyColumns);
    panel.SetCenterColumnVert(info.m_bCenterColumnVert);
    panel.SetAlwaysAlignByColumn(info.m_bAlwaysAlignByColumn);
    panel.SetApplicationModes(info.m_dwApplicationModes);
    // Mode 1 keeps the panel from collapsing and mode 2 keeps it collapsed; any other value leaves
    // the panel's own behaviour in place.
    if (info.m_nCollapseMode == 1)
        panel.SetNeverCollapse(TRUE);
    else if (info.m_nCollapseMode == 2)
        panel.SetAlwaysCollapse(TRUE);
    // The launch button is part of the panel and is filled in place, so nothing is created or
    // added for it. It is filled only if the node's kind name is Button_Launch.
    ConstructSpecialElement(panel.GetLaunchButton(), info.m_btnLaunch);
    for (INT_PTR i = 0; i < info.m_arElements.GetSize(); i++)
    {
        if (CZUVIBaseRibbonElement* pElement = CreateElement(*info.m_arElements[i]))
            panel.Add(pElement);
    }
}

// Copies the image stores first, since the image indexes of the elements created below refer to
// them.
void CZUVIRibbonConstructor::ConstructCategory(CZUVIRibbonCategory& category, const Info::XCategory& info) const
{
    CopyImages(info.m_SmallImages, category.GetSmallImages());
    CopyImages(info.m_LargeImages, category.GetLargeImages());
    category.SetKeys(info.m_strKeys);
    category.SetApplicationModes(info.m_dwApplicationModes);
    for (INT_PTR i = 0; i < info.m_arPanels.GetSize(); i++)
    {
        if (CZUVIRibbonPanel* pPanel = CreatePanel(category, *info.m_arPanels[i]))
            ConstructPanel(*pPanel, *info.m_arPanels[i]);
    }
    // These elements belong to the category but to none of its panels. The parent is set by hand
    // because no panel does it for them.
    for (INT_PTR i = 0; i < info.m_arElements.GetSize(); i++)
    {
        if (CZUVIBaseRibbonElement* pElement = CreateElement(*info.m_arElements[i]))
        {
            pElement->SetParentCategory(&category);
            category.AddHidden(pElement);
        }
    }
    // The order is handed over after all panels have been added. An empty list is passed on as
    // well.
    std::vector<int> order;
    for (INT_PTR i = 0; i < info.m_arCollapseOrder.GetSize(); i++)
        order.push_back(info.m_arCollapseOrder[i]);
    category.SetCollapseOrder(order);
}

void CZUVIRibbonConstructor::ConstructMainCategory(CZUVIRibbonBar& bar, const Info::XCategoryMain& info) const
{
    CZUVIRibbonCategory* pCategory = CreateMainCategory(bar, info);
    if (pCategory == nullptr)
        return;
    CopyImages(info.m_SmallImages, pCategory->GetSmallImages());
    CopyImages(info.m_LargeImages, pCategory->GetLargeImages());
    // The elements go to the first panel, which has to be a main panel. If it is missing or of
    // another type, the category keeps its images and gets no elements.
    auto* pPanel = DYNAMIC_DOWNCAST(CZUVIRibbonMainPanel, pCategory->GetPanel(0));
    if (pPanel == nullptr)
        return;
    if (info.m_bSearchEnable)
        pPanel->SetSearchBox(TRUE, info.m_strSearchLabel, info.m_strSearchKeys, info.m_nSearchWidth);
    for (INT_PTR i = 0; i < info.m_arElements.GetSize(); i++)
    {
        CZUVIBaseRibbonElement* pElement = CreateElement(*info.m_arElements[i]);
        if (pElement == nullptr)
            continue;
        // The kind name in the description decides the place: Button_Main_Panel entries go to the
        // bottom row, all others to the main part in their listed order.
        if (info.m_arElements[i]->GetElementName() == L"Button_Main_Panel")
            pPanel->AddToBottom(pElement);
        else
            pPanel->Add(pElement);
    }
    // Added after the elements, so the recent files follow them in the panel.
    if (info.m_bRecentListEnable)
        pPanel->AddRecentFilesList(info.m_strRecentListLabel, info.m_nRecentListWidth, info.m_bRecentListShowPins);
}

void CZUVIRibbonConstructor::ConstructBackstageCategory(CZUVIRibbonBar& bar, const Info::XCategoryBackstage& info) const
{
    CZUVIRibbonCategory* pCategory = CreateBackstageCategory(bar, info);
    if (pCategory == nullptr)
        return;
    CopyImages(info.m_SmallImages, pCategory->GetSmallImages());
    auto* pPanel = DYNAMIC_DOWNCAST(CZUVIRibbonBackstageViewPanel, pCategory->GetPanel(0));
    if (pPanel == nullptr)
        return;
    // Shared by the upper and the bottom list, which differ only in the method that takes the
    // element.
    auto addAll = [&](const Info::XArrayElement& elements, BOOL bBottom)
    {
        for (INT_PTR i = 0; i < elements.GetSize(); i++)
        {
            const CString& kind = elements[i]->GetElementName();
            // Tested before CreateElement, because an element made and then refused would have no
            // owner to delete it.
            if (kind != L"Button_Command" && kind != L"Separator")
                continue;
            CZUVIBaseRibbonElement* pElement = CreateElement(*elements[i]);
            if (pElement == nullptr)
                continue;
            // The element is marked before the panel receives it, for both lists alike.
            pElement->SetInMainPanel(TRUE);
            if (bBottom)
                pPanel->AddToBottom(pElement);
            else
                pPanel->Add(pElement);
        }
    };
    addAll(info.m_arElements, FALSE);
    addAll(info.m_arElementsBottom, TRUE);
}
