// Reading and writing the ribbon elements. Each class reads its own tags first and hands what is
// left to its base class, so that tags nested in its own parts are never taken for the base's.
#include "uilib/controls/pickers/ZUVICalculator.h"
#include "uilib/ribbon/model/ZUVIRibbonInfoTags.h"

#include <algorithm>

using namespace ribbon_info_tags;

namespace ribbon_info_elements
{
using CInfo = CZUVIBaseRibbonInfo;

// Fixes the child tag name to ELEMENT for lists of ribbon elements, so a caller supplies just the
// wrapper tag. The ToTag methods pass the same ELEMENT name to WriteObjects, and the two sides
// have to agree on it.
void ReadSubItems(CZUVITagManager& tm, LPCTSTR lpszWrapper, CInfo::XArrayElement& elements)
{
    ReadObjects<CInfo::XElement>(tm, lpszWrapper, L"ELEMENT", elements);
}

// A slider's or progress bar's position: never below the minimum, then never above the maximum.
void ReadPosition(CZUVITagManager& tm, int& nPos, int nMin, int nMax)
{
    // nPos goes in as the value already held, and the clamp below runs whether or not POS was
    // found. With limits 10 and 50, a held 0 becomes 10 even without a POS tag. If the limits are
    // crossed, the maximum wins: position 50 with minimum 80 and maximum 20 goes to 80 and then to
    // 20.
    tm.ReadInt(L"POS", nPos);
    nPos = std::min(std::max(nPos, nMin), nMax);
}

// Tab-separated texts, empty entries kept.
void ReadTabList(CZUVITagManager& tm, LPCTSTR lpszName, CStringArray& items)
{
    CString strText;
    // A missing tag leaves the list as it was, while a tag that is present replaces the whole
    // list.
    if (!tm.ReadString(lpszName, strText))
        return;
    items.RemoveAll();
    // Keeping empty entries preserves positions: "A", two tabs and "C" give three entries, with C
    // still at index 2. Dropping the blank would shift every later text by one.
    for (const CString& strItem : SplitText(strText, L'\t', false, true))
        items.Add(strItem);
}
}  // namespace ribbon_info_elements

using namespace ribbon_info_elements;

// Last stop for the buttons, sliders and progress bars, which pass on the text left after their
// own reads. The result is TRUE whatever tags were found, so it says nothing about whether the
// text was complete.
BOOL CZUVIBaseRibbonInfo::XElement::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    ReadID(tm, L"ID", m_ID);
    tm.ReadString(L"TEXT", m_strText);
    tm.ReadString(L"TOOLTIP", m_strToolTip);
    tm.ReadString(L"DESCRIPTION", m_strDescription);
    tm.ReadString(L"KEYS", m_strKeys);
    tm.ReadString(L"KEYS_MENU", m_strMenuKeys);
    tm.ReadBool(L"PALETTE_TOP", m_bIsOnPaletteTop);
    tm.ReadBool(L"ALWAYS_LARGE", m_bIsAlwaysLarge);
    ReadDWord(tm, L"APPLICATION_MODES", m_dwApplicationModes);
    return TRUE;
}

// Derived ToTag methods call this first and then append their own tags to the same string, the
// reverse of the reading order. The readers look tags up by name, so the order of the written tags
// is not what keeps the two sides in step; the names are.
void CZUVIBaseRibbonInfo::XElement::ToTag(CString& strTag) const
{
    XBase::ToTag(strTag);
    WriteID(strTag, L"ID", m_ID);
    WriteText(strTag, L"TEXT", m_strText);
    WriteText(strTag, L"TOOLTIP", m_strToolTip);
    WriteText(strTag, L"DESCRIPTION", m_strDescription);
    WriteText(strTag, L"KEYS", m_strKeys);
    WriteText(strTag, L"KEYS_MENU", m_strMenuKeys);
    WriteBool(strTag, L"PALETTE_TOP", m_bIsOnPaletteTop, FALSE);
    WriteBool(strTag, L"ALWAYS_LARGE", m_bIsAlwaysLarge, FALSE);
    // The last argument is the default for the field. All bits set is the default here, and the
    // separator's writer uses the same value, so a change has to be made in both places.
    WriteUInt(strTag, L"APPLICATION_MODES", m_dwApplicationModes, 0xFFFFFFFF);
}

CZUVIBaseRibbonInfo::XElementSeparator::XElementSeparator() : XElement(L"Separator") {}

// Does not go on to XElement::FromTag, so an id, text, tooltip or key tips in the tag are not
// picked up. APPLICATION_MODES is therefore read here directly.
BOOL CZUVIBaseRibbonInfo::XElementSeparator::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    tm.ReadBool(L"HORIZ", m_bIsHoriz);
    tm.ReadBool(L"VISIBLE", m_bIsVisible);
    ReadDWord(tm, L"APPLICATION_MODES", m_dwApplicationModes);
    return TRUE;
}

void CZUVIBaseRibbonInfo::XElementSeparator::ToTag(CString& strTag) const
{
    // Goes straight to XBase and skips XElement::ToTag, which matches the short set of tags that
    // FromTag reads.
    XBase::ToTag(strTag);
    WriteBool(strTag, L"HORIZ", m_bIsHoriz, FALSE);
    WriteBool(strTag, L"VISIBLE", m_bIsVisible, TRUE);
    WriteUInt(strTag, L"APPLICATION_MODES", m_dwApplicationModes, 0xFFFFFFFF);
}

CZUVIBaseRibbonInfo::XElementGroup::XElementGroup() : XElement(L"Group") {}

CZUVIBaseRibbonInfo::XElementGroup::~XElementGroup()
{
    // The group owns the elements in m_arButtons, so pointers to them taken elsewhere must not be
    // used once the group is gone.
    DeleteObjects(m_arButtons);
}

BOOL CZUVIBaseRibbonInfo::XElementGroup::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    // The children have to be taken out before IMAGE is looked up, because a main button or a
    // palette inside the group carries an IMAGE tag of its own.
    ReadSubItems(tm, L"ELEMENTS", m_arButtons);
    ReadImage(tm, L"IMAGE", m_Images);
    return TRUE;
}

void CZUVIBaseRibbonInfo::XElementGroup::ToTag(CString& strTag) const
{
    // As on reading, XElement's own step is skipped, so the id and texts a group inherits are not
    // saved.
    XBase::ToTag(strTag);
    WriteImage(strTag, L"IMAGE", m_Images);
    WriteObjects(strTag, L"ELEMENTS", L"ELEMENT", m_arButtons);
}

CZUVIBaseRibbonInfo::XElementButton::XElementButton() : XElement(L"Button") {}

CZUVIBaseRibbonInfo::XElementButton::~XElementButton()
{
    // Sub-items belong to the button and go with it. This also covers the derived button classes,
    // whose sub-items sit in the same array.
    DeleteObjects(m_arSubItems);
}

// End of the chain for the button classes: they cut ELEMENTS out, read their own tags and glue
// ELEMENTS back on, and the sub-items are turned into objects here. Reading them first keeps a
// child's INDEX_SMALL or TEXT from being taken for the parent's.
BOOL CZUVIBaseRibbonInfo::XElementButton::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    ReadSubItems(tm, L"ELEMENTS", m_arSubItems);
    tm.ReadInt(L"INDEX_SMALL", m_nSmallImageIndex);
    tm.ReadInt(L"INDEX_LARGE", m_nLargeImageIndex);
    tm.ReadBool(L"DEFAULT_COMMAND", m_bIsDefaultCommand);
    // Derived classes run through this code too, and the name test keeps the tag to plain buttons.
    // An element named "Button_Color", for example, skips it. ToTag makes the same test, so the
    // two conditions must change together.
    if (m_strElementName == L"Button")
        tm.ReadBool(L"ALWAYS_DESCRIPTION", m_bIsAlwaysShowDescription);
    ReadClamped(tm, L"QAT_TYPE", m_QATType, 0, 2, 0);
    tm.ReadBool(L"DONTCLOSEPARENTPOPUP", m_bDontCloseParentPopupOnClick);
    return XElement::FromTag(tm.GetBuffer());
}

// Takes the sub-items out of tm and returns them with their wrapper restored, so that a derived
// class can search the rest without meeting tags of nested elements. The caller must append the
// result to the text it passes to its base, or the sub-items are lost before
// XElementButton::FromTag can read them.
CString CZUVIBaseRibbonInfo::XElementButton::CutSubItems(CZUVITagManager& tm)
{
    CString strSubItems;
    // Without an ELEMENTS tag the result is empty, and appending it to the remaining text changes
    // nothing.
    if (!tm.CutTag(L"ELEMENTS", strSubItems))
        return CString();
    // CutTag hands back the inner text alone, so the wrapper is put back for the next class in the
    // chain, which looks for ELEMENTS again.
    return L"<ELEMENTS>" + strSubItems + L"</ELEMENTS>";
}

void CZUVIBaseRibbonInfo::XElementButton::ToTag(CString& strTag) const
{
    XElement::ToTag(strTag);
    WriteInt(strTag, L"INDEX_SMALL", m_nSmallImageIndex, -1);
    WriteInt(strTag, L"INDEX_LARGE", m_nLargeImageIndex, -1);
    WriteBool(strTag, L"DEFAULT_COMMAND", m_bIsDefaultCommand, TRUE);
    // Same name test as in FromTag, so the tag is written just for those elements that will read
    // it back.
    if (m_strElementName == L"Button")
        WriteBool(strTag, L"ALWAYS_DESCRIPTION", m_bIsAlwaysShowDescription, FALSE);
    WriteInt(strTag, L"QAT_TYPE", m_QATType, 0);
    WriteBool(strTag, L"DONTCLOSEPARENTPOPUP", m_bDontCloseParentPopupOnClick, FALSE);
    WriteObjects(strTag, L"ELEMENTS", L"ELEMENT", m_arSubItems);
}

BOOL CZUVIBaseRibbonInfo::XElementButtonCheck::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    const CString strSubItems = CutSubItems(tm);
    ReadClamped(tm, L"CHECKBOX_MODE", m_CheckBoxMode, 0, 1, 0);
    tm.ReadBool(L"TEXT_ALIGN_RIGHT", m_bTextAlignRight);
    // The sub-items go back at the end of what is left. XElementButton::FromTag takes them out
    // before its other reads, so their place in the text does not matter.
    return XElementButton::FromTag(tm.GetBuffer() + strSubItems);
}

void CZUVIBaseRibbonInfo::XElementButtonCheck::ToTag(CString& strTag) const
{
    XElementButton::ToTag(strTag);
    WriteInt(strTag, L"CHECKBOX_MODE", m_CheckBoxMode, 0);
    WriteBool(strTag, L"TEXT_ALIGN_RIGHT", m_bTextAlignRight, TRUE);
}

BOOL CZUVIBaseRibbonInfo::XElementButtonHyperlink::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    const CString strSubItems = CutSubItems(tm);
    // The link is read in raw form and written with WriteRawText, unlike the other texts here. The
    // two calls are a pair: switching one side to the ordinary text form would make saved links
    // read back differently.
    tm.ReadRawString(L"LINK", m_strLink);
    return XElementButton::FromTag(tm.GetBuffer() + strSubItems);
}

void CZUVIBaseRibbonInfo::XElementButtonHyperlink::ToTag(CString& strTag) const
{
    XElementButton::ToTag(strTag);
    WriteRawText(strTag, L"LINK", m_strLink);
}

BOOL CZUVIBaseRibbonInfo::XElementButtonCommand::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    const CString strSubItems = CutSubItems(tm);
    tm.ReadBool(L"MENU_MODE", m_bMenuMode);
    return XElementButton::FromTag(tm.GetBuffer() + strSubItems);
}

void CZUVIBaseRibbonInfo::XElementButtonCommand::ToTag(CString& strTag) const
{
    XElementButton::ToTag(strTag);
    WriteBool(strTag, L"MENU_MODE", m_bMenuMode, FALSE);
}

void CZUVIBaseRibbonInfo::XElementButtonLaunch::ToTag(CString& strTag) const
{
    // A launch button with id 0 writes nothing at all, not even the base tags, and strTag stays as
    // the caller passed it. Callers therefore have to cope with an empty result.
    if (m_ID.m_Value != 0)
        XElementButton::ToTag(strTag);
}

BOOL CZUVIBaseRibbonInfo::XElementButtonMain::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    const CString strSubItems = CutSubItems(tm);
    tm.ReadString(L"TEXT_SCENIC", m_strTextScenic);
    // Sub-items are already cut out at this point, so an IMAGE belonging to a nested palette
    // cannot be taken for the picture of the main button.
    ReadImage(tm, L"IMAGE", m_Image);
    ReadImage(tm, L"IMAGE_SCENIC", m_ImageScenic);
    return XElementButton::FromTag(tm.GetBuffer() + strSubItems);
}

void CZUVIBaseRibbonInfo::XElementButtonMain::ToTag(CString& strTag) const
{
    XElementButton::ToTag(strTag);
    WriteText(strTag, L"TEXT_SCENIC", m_strTextScenic);
    WriteImage(strTag, L"IMAGE", m_Image);
    WriteImage(strTag, L"IMAGE_SCENIC", m_ImageScenic);
}

BOOL CZUVIBaseRibbonInfo::XElementStatusPane::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    const CString strSubItems = CutSubItems(tm);
    tm.ReadString(L"ALMOST_LARGE_TEXT", m_strAlmostLargeText);
    tm.ReadBool(L"STATIC", m_bIsStatic);
    tm.ReadInt(L"TEXT_ALIGN", m_nTextAlign);
    return XElementButton::FromTag(tm.GetBuffer() + strSubItems);
}

void CZUVIBaseRibbonInfo::XElementStatusPane::ToTag(CString& strTag) const
{
    XElementButton::ToTag(strTag);
    WriteText(strTag, L"ALMOST_LARGE_TEXT", m_strAlmostLargeText);
    WriteBool(strTag, L"STATIC", m_bIsStatic, TRUE);
    WriteInt(strTag, L"TEXT_ALIGN", m_nTextAlign, 0);
}

// The id is cut first: its "VALUE" is not the edit's.
BOOL CZUVIBaseRibbonInfo::XElementEdit::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    const CString strSubItems = CutSubItems(tm);
    CString strID;
    // Cutting ID out also removes it from the text that goes to the base classes, so m_ID has to
    // be filled from strID further down. Dropping that later step would lose the id.
    const BOOL bHasID = tm.CutTag(L"ID", strID);
    tm.ReadInt(L"WIDTH", m_nWidth);
    tm.ReadInt(L"WIDTH_FLOATY", m_nWidthFloaty);
    tm.ReadInt(L"TEXT_ALIGN", m_nTextAlign);
    tm.ReadString(L"SEARCH_PROMPT", m_strSearchPrompt);
    tm.ReadBool(L"SEARCH_MODE", m_bSearchMode);
    // Search mode and spin buttons exclude each other, and the limits count only with spin
    // buttons. SEARCH_MODE must therefore be read before SPIN_BUTTONS, and SPIN_BUTTONS before MIN
    // and MAX.
    if (!m_bSearchMode)
    {
        tm.ReadBool(L"SPIN_BUTTONS", m_bHasSpinButtons);
        if (m_bHasSpinButtons)
        {
            tm.ReadInt(L"MIN", m_nMin);
            tm.ReadInt(L"MAX", m_nMax);
        }
    }
    tm.ReadString(L"VALUE", m_strValue);
    if (bHasID)
        m_ID.FromTag(strID);
    return XElementButton::FromTag(tm.GetBuffer() + strSubItems);
}

void CZUVIBaseRibbonInfo::XElementEdit::ToTag(CString& strTag) const
{
    XElementButton::ToTag(strTag);
    WriteInt(strTag, L"WIDTH", m_nWidth, 0);
    WriteInt(strTag, L"WIDTH_FLOATY", m_nWidthFloaty, 0);
    WriteInt(strTag, L"TEXT_ALIGN", m_nTextAlign, 0);
    WriteText(strTag, L"SEARCH_PROMPT", m_strSearchPrompt);
    // Mirrors the conditions in FromTag: search mode hides the spin settings, and MIN and MAX are
    // written for spin buttons alone.
    if (m_bSearchMode)
        WriteBool(strTag, L"SEARCH_MODE", TRUE, FALSE);
    else if (m_bHasSpinButtons)
    {
        WriteBool(strTag, L"SPIN_BUTTONS", TRUE, FALSE);
        // INT_MAX is the default for both limits, so a limit of 0 is an ordinary value and does
        // get written.
        WriteInt(strTag, L"MIN", m_nMin, INT_MAX);
        WriteInt(strTag, L"MAX", m_nMax, INT_MAX);
    }
    WriteText(strTag, L"VALUE", m_strValue);
}

CZUVIBaseRibbonInfo::XElementComboBox::XElementComboBox() : XElementComboBox(L"ComboBox") {}

// Lets derived combo boxes pass their own element name while sharing the width set here.
CZUVIBaseRibbonInfo::XElementComboBox::XElementComboBox(const CString& strElementName) : XElementEdit(strElementName)
{
    // Set before any tag is read, so a WIDTH tag handled later by XElementEdit::FromTag replaces
    // it. The edit's writer has 0 as its default, which means that 108 is written out explicitly.
    m_nWidth = 108;
}

// CALCULATOR_MODE decides which tags are read next: either the extra calculator commands or the
// item list with its drop-down settings. Entries are appended to m_lstCalculatorExt and m_arItems
// without clearing them, so this expects a newly built object.
BOOL CZUVIBaseRibbonInfo::XElementComboBox::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    const CString strSubItems = CutSubItems(tm);
    tm.ReadBool(L"CALCULATOR_MODE", m_bCalculatorMode);
    if (m_bCalculatorMode)
    {
        CString strCommands;
        tm.ReadString(L"CALCULATOR_CMD_EXT", strCommands);
        // Unlike the tab lists, blanks between semicolons carry no meaning and are dropped. A name
        // that GetCommandByName maps to 0 is skipped, so "X;;Y" with an unknown X adds just the
        // command for Y.
        for (const CString& strName : SplitText(strCommands, L';', true, false))
            if (const UINT nCommand = CZUVICalculator::GetCommandByName(strName))
                m_lstCalculatorExt.AddTail(int(nCommand));
    }
    else
    {
        // Item texts are decoded one at a time, after the list has been split. Decoding the whole
        // block first could turn escaped characters in a text into something that looks like a
        // tag.
        ReadList(tm, L"ITEMS", L"ITEM",
                 [this](const CString& strItem) { m_arItems.Add(CZUVITagManager::Unescape(strItem)); });
        tm.ReadBool(L"EDIT_BOX", m_bHasEditBox);
        tm.ReadBool(L"DROPDOWN_LIST", m_bHasDropDownList);
        tm.ReadBool(L"DROPDOWN_LIST_RESIZE", m_bResizeDropDownList);
        tm.ReadBool(L"AUTO_COMPLETE", m_bAutoComplete);
        ReadClamped(tm, L"SORT_ORDER", m_nSortOrder, 0, 2, 0);
    }
    return XElementEdit::FromTag(tm.GetBuffer() + strSubItems);
}

void CZUVIBaseRibbonInfo::XElementComboBox::ToTag(CString& strTag) const
{
    XElementEdit::ToTag(strTag);
    // The two modes are saved separately: in calculator mode the method returns early and writes
    // neither the items nor the drop-down settings, which FromTag would not read in that mode
    // anyway.
    if (m_bCalculatorMode)
    {
        WriteBool(strTag, L"CALCULATOR_MODE", TRUE, FALSE);
        CStringArray names;
        // GetNext returns the current entry and moves pos on, which is why the loop header has no
        // step. Commands are saved by name and turned back into numbers by FromTag.
        for (POSITION pos = m_lstCalculatorExt.GetHeadPosition(); pos != nullptr;)
            names.Add(CZUVICalculator::GetCommandName(UINT(m_lstCalculatorExt.GetNext(pos))));
        WriteText(strTag, L"CALCULATOR_CMD_EXT", JoinText(names, L";"));
        return;
    }
    WriteBool(strTag, L"EDIT_BOX", m_bHasEditBox, FALSE);
    WriteBool(strTag, L"DROPDOWN_LIST", m_bHasDropDownList, TRUE);
    WriteBool(strTag, L"DROPDOWN_LIST_RESIZE", m_bResizeDropDownList, TRUE);
    WriteBool(strTag, L"AUTO_COMPLETE", m_bAutoComplete, FALSE);
    WriteInt(strTag, L"SORT_ORDER", m_nSortOrder, 0);
    // Items are collected in a string of their own and then placed under ITEMS as one block, the
    // shape that ReadList takes apart.
    CString strItems;
    for (INT_PTR i = 0; i < m_arItems.GetSize(); i++)
        WriteText(strItems, L"ITEM", m_arItems[i]);
    CZUVITagManager::AppendNestedTag(strTag, L"ITEMS", strItems);
}

CZUVIBaseRibbonInfo::XElementFontComboBox::XElementFontComboBox() : XElementComboBox(L"ComboBox_Font")
{
    // Just a preset: an EDIT_BOX tag can still change it when XElementComboBox::FromTag runs.
    m_bHasEditBox = TRUE;
}

BOOL CZUVIBaseRibbonInfo::XElementFontComboBox::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    const CString strSubItems = CutSubItems(tm);
    int nValue = 0;
    tm.ReadInt(L"FONT_TYPE", m_nFontType);
    // CHAR_SET and PITCH_AND_FAMILY are held as bytes but read as int, so each goes through
    // nValue. Testing the result keeps the preset when the tag is missing, and stops the second
    // field from picking up the first one's number. The cast keeps the low eight bits, so 258
    // would become 2.
    if (tm.ReadInt(L"CHAR_SET", nValue))
        m_nCharSet = BYTE(nValue);
    if (tm.ReadInt(L"PITCH_AND_FAMILY", nValue))
        m_nPitchAndFamily = BYTE(nValue);
    return XElementComboBox::FromTag(tm.GetBuffer() + strSubItems);
}

void CZUVIBaseRibbonInfo::XElementFontComboBox::ToTag(CString& strTag) const
{
    XElementComboBox::ToTag(strTag);
    WriteInt(strTag, L"FONT_TYPE", m_nFontType, 7);
    WriteInt(strTag, L"CHAR_SET", m_nCharSet, 1);
    WriteInt(strTag, L"PITCH_AND_FAMILY", m_nPitchAndFamily, 0);
}

CZUVIBaseRibbonInfo::XElementFontSizeComboBox::XElementFontSizeComboBox() : XElementComboBox(L"ComboBox_FontSize")
{
    m_bHasEditBox = TRUE;
}

CZUVIBaseRibbonInfo::XElementButtonPalette::~XElementButtonPalette()
{
    // Frees the XPaletteGroup objects that FromTag allocates. The sub-items are released
    // separately by the XElementButton destructor.
    DeleteObjects(m_arGroups);
}

BOOL CZUVIBaseRibbonInfo::XElementButtonPalette::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    const CString strSubItems = CutSubItems(tm);
    // Each GROUP is parsed by its own tag manager, so its NAME and ITEMS are looked up inside that
    // group alone. The new object passes to m_arGroups, which owns it from then on.
    ReadList(tm, L"GROUPS", L"GROUP",
             [this](const CString& strItem)
             {
                 CZUVITagManager group(strItem);
                 auto* pGroup = new XPaletteGroup;
                 group.ReadString(L"NAME", pGroup->m_strName);
                 group.ReadInt(L"ITEMS", pGroup->m_nItems);
                 m_arGroups.Add(pGroup);
             });
    tm.ReadBool(L"BUTTON_MODE", m_bIsButtonMode);
    tm.ReadBool(L"MENU_RESIZE", m_bEnableMenuResize);
    tm.ReadBool(L"MENU_RESIZE_VERTICAL", m_bMenuResizeVertical);
    tm.ReadBool(L"DRAW_DISABLED_ITEMS", m_bDrawDisabledItems);
    tm.ReadInt(L"INITIAL_COLUMNS", m_nInitialColumns);
    tm.ReadInt(L"ICONS_IN_ROW", m_nIconsInRow);
    // SIZE_BOX takes precedence, and SIZE_ICON is tried only when it is absent. ToTag writes the
    // result as SIZE_ICON, so an element read with SIZE_BOX is saved under the other name. With
    // neither tag, the preset size stays, such as 22 by 22 for a color button.
    if (!tm.ReadSize(L"SIZE_BOX", m_sizeIcon))
        tm.ReadSize(L"SIZE_ICON", m_sizeIcon);
    tm.ReadBool(L"ENABLE_CHECKBOXES", m_bEnableCheckBoxes);
    ReadClamped(tm, L"CHECKBOX_LOCATION", m_nCheckBoxLocation, 0, 3, 3);
    tm.ReadBool(L"CHECKBOX_OVERLAPS", m_bCheckBoxOverlapsIcon);
    tm.ReadBool(L"ENABLE_LABELS", m_bEnableLabels);
    ReadClamped(tm, L"LABEL_LOCATION", m_nLabelLocation, 0, 2, 2);
    tm.ReadColor(L"LABEL_COLOR", m_clrLabel);
    ReadTabList(tm, L"TOOLTIPS", m_arToolTips);
    ReadTabList(tm, L"ICONKEYS", m_arIconKeys);
    ReadImage(tm, L"IMAGE", m_Images);
    // Has to follow both the size tags and ReadImage, since it applies the final m_sizeIcon to the
    // image information just read.
    m_Images.m_Image.SetImageSize(m_sizeIcon);
    return XElementButton::FromTag(tm.GetBuffer() + strSubItems);
}

void CZUVIBaseRibbonInfo::XElementButtonPalette::ToTag(CString& strTag) const
{
    XElementButton::ToTag(strTag);
    WriteBool(strTag, L"BUTTON_MODE", m_bIsButtonMode, TRUE);
    WriteBool(strTag, L"MENU_RESIZE", m_bEnableMenuResize, FALSE);
    WriteBool(strTag, L"MENU_RESIZE_VERTICAL", m_bMenuResizeVertical, FALSE);
    WriteBool(strTag, L"DRAW_DISABLED_ITEMS", m_bDrawDisabledItems, FALSE);
    WriteInt(strTag, L"INITIAL_COLUMNS", m_nInitialColumns, 0);
    WriteInt(strTag, L"ICONS_IN_ROW", m_nIconsInRow, -1);
    Write(strTag, CZUVITagManager::WriteSize(L"SIZE_ICON", m_sizeIcon, CSize(0, 0)));
    WriteBool(strTag, L"ENABLE_CHECKBOXES", m_bEnableCheckBoxes, FALSE);
    WriteInt(strTag, L"CHECKBOX_LOCATION", m_nCheckBoxLocation, 3);
    WriteBool(strTag, L"CHECKBOX_OVERLAPS", m_bCheckBoxOverlapsIcon, TRUE);
    WriteBool(strTag, L"ENABLE_LABELS", m_bEnableLabels, FALSE);
    WriteInt(strTag, L"LABEL_LOCATION", m_nLabelLocation, 2);
    Write(strTag, CZUVITagManager::WriteColor(L"LABEL_COLOR", m_clrLabel, 0xFFFFFFFF));
    // The tab is the separator, so a tooltip or icon key must not contain one: it would come back
    // as two entries and shift those after it.
    WriteText(strTag, L"TOOLTIPS", JoinText(m_arToolTips, L"\t"));
    WriteText(strTag, L"ICONKEYS", JoinText(m_arIconKeys, L"\t"));
    CString strGroups;
    for (INT_PTR i = 0; i < m_arGroups.GetSize(); i++)
    {
        // Declared inside the loop so that every group starts from an empty string and does not
        // repeat the tags of the group before it.
        CString strGroup;
        WriteText(strGroup, L"NAME", m_arGroups[i]->m_strName);
        WriteInt(strGroup, L"ITEMS", m_arGroups[i]->m_nItems, 0);
        CZUVITagManager::AppendNestedTag(strGroups, L"GROUP", strGroup);
    }
    CZUVITagManager::AppendNestedTag(strTag, L"GROUPS", strGroups);
    // A palette without an image id gets no IMAGE tag at all.
    if (!m_Images.m_ID.IsEmpty())
        WriteImage(strTag, L"IMAGE", m_Images);
}

CZUVIBaseRibbonInfo::XElementButtonColor::XElementButtonColor() : XElementButtonPalette(L"Button_Color")
{
    // Presets for the palette's fields, made before reading. SIZE_BOX, SIZE_ICON and ICONS_IN_ROW
    // tags can replace them in XElementButtonPalette::FromTag.
    m_sizeIcon = CSize(22, 22);
    m_nIconsInRow = 5;
}

BOOL CZUVIBaseRibbonInfo::XElementButtonColor::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    const CString strSubItems = CutSubItems(tm);
    // Both nested blocks must be taken out before anything else is read. AUTOMATIC_BTN holds its
    // own COLOR, TOOLTIP and PALETTE_TOP, names that this class or XElement also looks up. Reading
    // COLOR first could give the button the color of its automatic entry.
    info_blocks::ReadFields(tm, L"AUTOMATIC_BTN",
                            [this](CZUVITagManager& automatic)
                            {
                                automatic.ReadString(L"LABEL", m_strAutomaticBtnLabel);
                                automatic.ReadString(L"TOOLTIP", m_strAutomaticBtnToolTip);
                                automatic.ReadColor(L"COLOR", m_clrAutomaticBtnColor);
                                automatic.ReadBool(L"PALETTE_TOP", m_bAutomaticBtnOnTop);
                                automatic.ReadBool(L"BORDER", m_bAutomaticBtnBorder);
                            });
    info_blocks::ReadFields(tm, L"OTHER_BTN",
                            [this](CZUVITagManager& other)
                            {
                                other.ReadString(L"LABEL", m_strOtherBtnLabel);
                                other.ReadString(L"TOOLTIP", m_strOtherBtnToolTip);
                            });
    tm.ReadColor(L"COLOR", m_clrColor);
    tm.ReadBool(L"SIMPLE_LOOK", m_bSimpleButtonLook);
    return XElementButtonPalette::FromTag(tm.GetBuffer() + strSubItems);
}

void CZUVIBaseRibbonInfo::XElementButtonColor::ToTag(CString& strTag) const
{
    XElementButtonPalette::ToTag(strTag);
    Write(strTag, CZUVITagManager::WriteColor(L"COLOR", m_clrColor, 0));
    WriteBool(strTag, L"SIMPLE_LOOK", m_bSimpleButtonLook, FALSE);
    // The automatic and the other button each get a separate string, so their LABEL and TOOLTIP
    // tags end up inside their own block and not beside the element's.
    CString strAutomatic;
    WriteText(strAutomatic, L"LABEL", m_strAutomaticBtnLabel);
    WriteText(strAutomatic, L"TOOLTIP", m_strAutomaticBtnToolTip);
    Write(strAutomatic, CZUVITagManager::WriteColor(L"COLOR", m_clrAutomaticBtnColor, 0));
    WriteBool(strAutomatic, L"PALETTE_TOP", m_bAutomaticBtnOnTop, TRUE);
    WriteBool(strAutomatic, L"BORDER", m_bAutomaticBtnBorder, FALSE);
    CZUVITagManager::AppendNestedTag(strTag, L"AUTOMATIC_BTN", strAutomatic);
    CString strOther;
    WriteText(strOther, L"LABEL", m_strOtherBtnLabel);
    WriteText(strOther, L"TOOLTIP", m_strOtherBtnToolTip);
    CZUVITagManager::AppendNestedTag(strTag, L"OTHER_BTN", strOther);
}

BOOL CZUVIBaseRibbonInfo::XElementSlider::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    ReadDWord(tm, L"STYLE", m_dwStyle);
    tm.ReadInt(L"WIDTH", m_nWidth);
    tm.ReadInt(L"MIN", m_nMin);
    tm.ReadInt(L"MAX", m_nMax);
    // The limits must be read before this call, because the position is clamped against them. With
    // MIN 0, MAX 100 and POS 150, the slider ends at 100.
    ReadPosition(tm, m_nPos, m_nMin, m_nMax);
    tm.ReadBool(L"ZOOM_BUTTONS", m_bZoomButtons);
    tm.ReadString(L"TOOLTIP_ZOOMIN", m_strZoomInToolTip);
    tm.ReadString(L"TOOLTIP_ZOOMOUT", m_strZoomOutToolTip);
    // A slider derives from XElement directly and has no sub-items, so there is nothing to cut out
    // and put back.
    return XElement::FromTag(tm.GetBuffer());
}

void CZUVIBaseRibbonInfo::XElementSlider::ToTag(CString& strTag) const
{
    XElement::ToTag(strTag);
    WriteUInt(strTag, L"STYLE", m_dwStyle, 0);
    WriteInt(strTag, L"WIDTH", m_nWidth, 100);
    WriteInt(strTag, L"MIN", m_nMin, 0);
    WriteInt(strTag, L"MAX", m_nMax, 100);
    WriteInt(strTag, L"POS", m_nPos, m_nMin);
    WriteBool(strTag, L"ZOOM_BUTTONS", m_bZoomButtons, FALSE);
    WriteText(strTag, L"TOOLTIP_ZOOMIN", m_strZoomInToolTip);
    WriteText(strTag, L"TOOLTIP_ZOOMOUT", m_strZoomOutToolTip);
}

BOOL CZUVIBaseRibbonInfo::XElementProgressBar::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    tm.ReadInt(L"WIDTH", m_nWidth);
    tm.ReadInt(L"HEIGHT", m_nHeight);
    tm.ReadInt(L"MIN", m_nMin);
    tm.ReadInt(L"MAX", m_nMax);
    // Depends on MIN and MAX having been read above. Moved ahead of them, it would clamp against
    // the preset limits and could cut off a position that the tag's own range allows.
    ReadPosition(tm, m_nPos, m_nMin, m_nMax);
    tm.ReadBool(L"INFINITE", m_bInfinite);
    tm.ReadBool(L"VERTICAL", m_bVertical);
    return XElement::FromTag(tm.GetBuffer());
}

void CZUVIBaseRibbonInfo::XElementProgressBar::ToTag(CString& strTag) const
{
    XElement::ToTag(strTag);
    WriteInt(strTag, L"WIDTH", m_nWidth, 100);
    WriteInt(strTag, L"HEIGHT", m_nHeight, 22);
    WriteInt(strTag, L"MIN", m_nMin, 0);
    WriteInt(strTag, L"MAX", m_nMax, 100);
    WriteInt(strTag, L"POS", m_nPos, m_nMin);
    WriteBool(strTag, L"INFINITE", m_bInfinite, FALSE);
    WriteBool(strTag, L"VERTICAL", m_bVertical, FALSE);
}
