// The element factory of the ribbon builder: one live element per element kind of the description.

#include "uilib/ribbon/buttons/ZUVIRibbonButtonsGroup.h"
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
#include "uilib/ribbon/elements/ZUVIRibbonProgressBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonRadioButton.h"
#include "uilib/ribbon/elements/ZUVIRibbonSeparator.h"
#include "uilib/ribbon/elements/ZUVIRibbonSlider.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonStatusBarPane.h"
#include "uilib/ribbon/buttons/ZUVIRibbonUndoButton.h"
#include "uilib/ribbon/model/ZUVIRibbonConstructor.h"

namespace ribbon_constructor_elements
{
using Info = CZUVIBaseRibbonInfo;

// Settings that every kind of edit and combo box shares. A floaty width of zero or less means none
// was given, so the box keeps its own; with 80 the width is set to 80 for that case only.
void ApplyEditSettings(CZUVIRibbonEdit& edit, const Info::XElementEdit& info)
{
    if (info.m_nWidthFloaty > 0)
        edit.SetWidth(info.m_nWidthFloaty, TRUE);
    edit.SetTextAlign(info.m_nTextAlign);
    edit.SetSearchPrompt(info.m_strSearchPrompt);
}

// Auto-completion is touched only when the user can type into the box; a pure drop-down list keeps
// its default.
void ApplyComboSettings(CZUVIRibbonComboBox& combo, const Info::XElementComboBox& info)
{
    combo.EnableDropDownListResize(info.m_bResizeDropDownList);
    if (info.m_bHasEditBox)
        combo.EnableAutoComplete(info.m_bAutoComplete);
}

// Kept apart from FillGallery because the undo button needs these settings but none of the
// described groups, images or tooltips.
void ApplyGallerySettings(CZUVIRibbonPaletteButton& gallery, const Info::XElementButtonPalette& info)
{
    gallery.SetButtonMode(info.m_bIsButtonMode);
    gallery.EnableMenuResize(info.m_bEnableMenuResize, info.m_bMenuResizeVertical);
}

// Loads the contents of a gallery. Clear has to come before the groups, images and item texts, or
// it would take away what was just added.
void FillGallery(CZUVIRibbonPaletteButton& gallery, const Info::XElementButtonPalette& info)
{
    gallery.SetInitialColumns(info.m_nInitialColumns);
    gallery.SetIconsInRow(info.m_nIconsInRow);
    gallery.Clear();
    for (INT_PTR i = 0; i < info.m_arGroups.GetSize(); i++)
    {
        // An empty slot in the array is passed over, and the groups after it keep their order.
        if (info.m_arGroups[i] != nullptr)
            gallery.AddGroup(info.m_arGroups[i]->m_strName, info.m_arGroups[i]->m_nItems);
    }
    const_cast<CZUVIToolBarImages&>(info.m_Images.m_Image).CopyTo(gallery.GetImages());
    // Position in the array is the item index: the third tooltip goes to item 2. Items beyond the
    // end of the array get none, and the keys below work the same way.
    for (INT_PTR i = 0; i < info.m_arToolTips.GetSize(); i++)
        gallery.SetItemToolTip(int(i), info.m_arToolTips[i]);
    for (INT_PTR i = 0; i < info.m_arIconKeys.GetSize(); i++)
        gallery.SetItemKeys(int(i), info.m_arIconKeys[i]);
    gallery.EnableCheckBoxes(info.m_bEnableCheckBoxes, info.m_nCheckBoxLocation, info.m_bCheckBoxOverlapsIcon);
}

// The text stays with this box: boxes of the same command keep theirs.
void SetOwnEditText(CZUVIRibbonEdit& edit, const CString& text)
{
    // The flag must be up before the text changes and down again right after it. If it stayed set,
    // later changes to this box would also be kept from the other boxes of the command.
    edit.SetSynchronising(TRUE);
    edit.SetEditText(text);
    edit.SetSynchronising(FALSE);
}

// Search mode and spin buttons exclude each other, and search mode wins when both are described.
// The text set here is the content of the box; its label is the text passed to the constructor.
CZUVIBaseRibbonElement* CreateEdit(const Info::XElementEdit& info)
{
    auto* pEdit = new CZUVIRibbonEdit(info.m_ID.m_Value, info.m_nWidth, info.m_strText, info.m_nSmallImageIndex);
    ApplyEditSettings(*pEdit, info);
    if (info.m_bSearchMode)
        pEdit->EnableSearchMode(TRUE, info.m_strSearchPrompt);
    else if (info.m_bHasSpinButtons)
    {
        pEdit->EnableSpinButtons(info.m_nMin, info.m_nMax);
        // A spin box without a value starts at its lower limit: with a range of 5 to 20 it shows
        // "5". A box without spin buttons may start empty.
        if (info.m_strValue.IsEmpty())
        {
            CString strMin;
            strMin.Format(L"%d", info.m_nMin);
            SetOwnEditText(*pEdit, strMin);
            return pEdit;
        }
    }
    SetOwnEditText(*pEdit, info.m_strValue);
    return pEdit;
}

// A calculator box can be typed into even if the description gives it no edit box. The sort order
// goes in through the constructor, so it is known before the first item is added.
CZUVIBaseRibbonElement* CreateComboBox(const Info::XElementComboBox& info)
{
    auto* pCombo = new CZUVIRibbonComboBox(info.m_ID.m_Value, info.m_bCalculatorMode || info.m_bHasEditBox,
                                           info.m_nWidth, info.m_strText, info.m_nSmallImageIndex, info.m_nSortOrder);
    ApplyEditSettings(*pCombo, info);
    // A calculator box takes nothing of the list settings.
    if (info.m_bCalculatorMode)
        return pCombo;
    ApplyComboSettings(*pCombo, info);
    if (info.m_bSearchMode)
        pCombo->EnableSearchMode(TRUE, info.m_strSearchPrompt);
    for (INT_PTR i = 0; i < info.m_arItems.GetSize(); i++)
        pCombo->AddItem(info.m_arItems[i]);
    return pCombo;
}

// No items are copied from the description for this kind. The constructor takes no label either;
// ConstructElement sets the text afterwards.
CZUVIBaseRibbonElement* CreateFontComboBox(const Info::XElementFontComboBox& info)
{
    auto* pCombo = new CZUVIRibbonFontComboBox(info.m_ID.m_Value, info.m_nFontType, info.m_nCharSet,
                                               info.m_nPitchAndFamily, info.m_nWidth);
    ApplyEditSettings(*pCombo, info);
    ApplyComboSettings(*pCombo, info);
    return pCombo;
}

// As with the font box, described items are not added and the label arrives later through
// ConstructElement.
CZUVIBaseRibbonElement* CreateFontSizeComboBox(const Info::XElementComboBox& info)
{
    auto* pCombo = new CZUVIRibbonFontSizeComboBox(info.m_ID.m_Value, info.m_bHasEditBox, info.m_nWidth);
    ApplyEditSettings(*pCombo, info);
    ApplyComboSettings(*pCombo, info);
    return pCombo;
}

// Only the gallery's own icons are loaded here. Its sub-items follow in ConstructSubItems, because
// this kind is set up as Common.
CZUVIBaseRibbonElement* CreateGallery(const Info::XElementButtonPalette& info)
{
    auto* pGallery = new CZUVIRibbonPaletteButton(info.m_ID.m_Value, info.m_strText, info.m_nSmallImageIndex,
                                                  info.m_nLargeImageIndex, 0, 0);
    ApplyGallerySettings(*pGallery, info);
    FillGallery(*pGallery, info);
    return pGallery;
}

// The range is set before the position, so that the position is applied to the described limits
// and not to the defaults.
CZUVIBaseRibbonElement* CreateSlider(const Info::XElementSlider& info)
{
    auto* pSlider = new CZUVIRibbonSlider(info.m_ID.m_Value, info.m_nWidth, info.m_dwStyle);
    pSlider->SetZoomButtons(info.m_bZoomButtons, info.m_strZoomInToolTip, info.m_strZoomOutToolTip);
    pSlider->SetRange(info.m_nMin, info.m_nMax);
    pSlider->SetPos(info.m_nPos, FALSE);
    return pSlider;
}

// As for the slider, the range goes in before the position.
CZUVIBaseRibbonElement* CreateProgressBar(const Info::XElementProgressBar& info)
{
    auto* pProgress = new CZUVIRibbonProgressBar(info.m_ID.m_Value, info.m_nWidth, info.m_nHeight, info.m_bVertical);
    pProgress->SetRange(info.m_nMin, info.m_nMax);
    pProgress->SetPos(info.m_nPos, FALSE);
    pProgress->SetInfiniteMode(info.m_bInfinite);
    return pProgress;
}

CZUVIBaseRibbonElement* CreateStatusPane(const Info::XElementStatusPane& info)
{
    auto* pPane = new CZUVIRibbonStatusBarPane(info.m_ID.m_Value, info.m_strText, info.m_bIsStatic, nullptr, nullptr);
    // An empty text leaves the pane without this setting instead of giving it an empty one.
    if (!info.m_strAlmostLargeText.IsEmpty())
        pPane->SetAlmostLargeText(info.m_strAlmostLargeText);
    pPane->SetTextAlign(info.m_nTextAlign);
    return pPane;
}

// Tells CreateElement what to run on the new object. None is for elements finished by the factory,
// Common runs ConstructElement with sub-items, CommonWithoutSubItems runs it without them, and
// Special hands over to ConstructSpecialElement.
enum class Setup
{
    None,
    Common,
    CommonWithoutSubItems,
    Special,
};

// The element of a kind and how it is set up afterwards; null for a kind not listed.
CZUVIBaseRibbonElement* MakeElement(const Info::XElement& info, Setup& setup)
{
    const CString& kind = info.GetElementName();
    // Common is the default for most kinds; the branches that need something else overwrite it
    // before they return. When no branch matches, the value means nothing, as the caller looks at
    // the null result first.
    setup = Setup::Common;
    if (kind == L"Button_Main")
    {
        setup = Setup::Special;
        return new CZUVIRibbonMainButton;
    }
    if (kind == L"Button_Launch")
    {
        setup = Setup::Special;
        return new CZUVIRibbonLaunchButton;
    }
    if (kind == L"Group")
    {
        setup = Setup::Special;
        return new CZUVIRibbonButtonsGroup;
    }
    if (kind == L"Separator")
    {
        // No further setup runs for a separator, so the application modes have to be set here. A
        // node that is not a separator description still gives a separator, but not a horizontal
        // one.
        setup = Setup::None;
        const auto* p = dynamic_cast<const Info::XElementSeparator*>(&info);
        auto* pSeparator = new CZUVIRibbonSeparator(p != nullptr && p->m_bIsHoriz, info.m_bIsVisible);
        pSeparator->SetApplicationModes(info.m_dwApplicationModes, TRUE);
        return pSeparator;
    }
    if (kind == L"Label")
        return new CZUVIRibbonLabel(info.m_strText, info.m_bIsAlwaysLarge);
    // From here on a branch needs both the exact kind name and the matching node type. A node
    // whose type does not fit its name matches no branch and ends in the null at the bottom,
    // before anything is allocated.
    if (const auto* p = dynamic_cast<const Info::XElementFontComboBox*>(&info);
        p != nullptr && kind == L"ComboBox_Font")
        return CreateFontComboBox(*p);
    if (const auto* p = dynamic_cast<const Info::XElementComboBox*>(&info);
        p != nullptr && kind == L"ComboBox_FontSize")
        return CreateFontSizeComboBox(*p);
    if (const auto* p = dynamic_cast<const Info::XElementComboBox*>(&info); p != nullptr && kind == L"ComboBox")
        return CreateComboBox(*p);
    if (const auto* p = dynamic_cast<const Info::XElementEdit*>(&info); p != nullptr && kind == L"Edit")
        return CreateEdit(*p);
    if (const auto* p = dynamic_cast<const Info::XElementButtonPalette*>(&info); p != nullptr && kind == L"Button_Undo")
    {
        // An undo button takes the gallery settings but not the gallery contents, and any
        // sub-items in the description are ignored.
        setup = Setup::CommonWithoutSubItems;
        auto* pUndo =
            new CZUVIRibbonUndoButton(info.m_ID.m_Value, info.m_strText, p->m_nSmallImageIndex, p->m_nLargeImageIndex);
        ApplyGallerySettings(*pUndo, *p);
        return pUndo;
    }
    if (const auto* p = dynamic_cast<const Info::XElementButtonPalette*>(&info);
        p != nullptr && kind == L"Button_Palette")
        return CreateGallery(*p);
    if (const auto* p = dynamic_cast<const Info::XElementButtonHyperlink*>(&info);
        p != nullptr && kind == L"Button_Hyperlink")
        return new CZUVIRibbonHyperlink(info.m_ID.m_Value, info.m_strText, p->m_strLink);
    if (const auto* p = dynamic_cast<const Info::XElementButtonCheck*>(&info); p != nullptr && kind == L"Button_Radio")
        return new CZUVIRibbonRadioButton(info.m_ID.m_Value, info.m_strText, p->m_bTextAlignRight);
    if (const auto* p = dynamic_cast<const Info::XElementButtonCheck*>(&info); p != nullptr && kind == L"Button_Check")
        return new CZUVIRibbonCheckBox(info.m_ID.m_Value, info.m_strText, p->m_CheckBoxMode, p->m_bTextAlignRight);
    if (const auto* p = dynamic_cast<const Info::XElementStatusPane*>(&info); p != nullptr && kind == L"StatusPane")
        return CreateStatusPane(*p);
    if (const auto* p = dynamic_cast<const Info::XElementButton*>(&info); p != nullptr && kind == L"Button_Main_Panel")
        return new CZUVIRibbonMainPanelButton(info.m_ID.m_Value, info.m_strText, p->m_nSmallImageIndex);
    if (const auto* p = dynamic_cast<const Info::XElementButtonCommand*>(&info);
        p != nullptr && kind == L"Button_Command")
    {
        // Described sub-items are not built for this kind. The common settings still apply.
        setup = Setup::CommonWithoutSubItems;
        return new CZUVIRibbonButton(info.m_ID.m_Value, info.m_strText, p->m_bMenuMode ? -1 : p->m_nSmallImageIndex,
                                     -1);
    }
    // Names are compared as a whole, so "Button" does not catch "Button_Check" or the other longer
    // names.
    if (const auto* p = dynamic_cast<const Info::XElementButton*>(&info); p != nullptr && kind == L"Button")
        return new CZUVIRibbonButton(info.m_ID.m_Value, info.m_strText, p->m_nSmallImageIndex, p->m_nLargeImageIndex,
                                     p->m_bIsAlwaysShowDescription);
    if (const auto* p = dynamic_cast<const Info::XElementSlider*>(&info); p != nullptr && kind == L"Slider")
        return CreateSlider(*p);
    if (const auto* p = dynamic_cast<const Info::XElementProgressBar*>(&info); p != nullptr && kind == L"Progress")
        return CreateProgressBar(*p);
    return nullptr;
}
}  // namespace ribbon_constructor_elements

// Works in two steps: MakeElement picks the class, then a virtual Construct method fills the
// object, so overrides of those methods also act on elements made here. The caller owns the result
// and must hand it to a holder. MakeElement itself is a free function; a new kind is added by
// overriding this method and passing the remaining kinds on.
CZUVIBaseRibbonElement* CZUVIRibbonConstructor::CreateElement(const XElement& info) const
{
    using namespace ribbon_constructor_elements;
    Setup setup = Setup::None;
    CZUVIBaseRibbonElement* pElement = MakeElement(info, setup);
    if (pElement == nullptr)
        return nullptr;
    switch (setup)
    {
    case Setup::Common:
        // This may come back to CreateElement for each sub-item, so the whole tree below the
        // element exists when the call returns.
        ConstructElement(*pElement, info, TRUE);
        break;
    case Setup::CommonWithoutSubItems:
        ConstructElement(*pElement, info, FALSE);
        break;
    case Setup::Special:
        // Covers the application button, launch button and group; for a group this creates its
        // member buttons through CreateElement too.
        ConstructSpecialElement(*pElement, info);
        break;
    case Setup::None:
        break;
    }
    return pElement;
}
