// The ribbon description's containers, its factories, its root and the list of its images.
#include "uilib/ribbon/model/ZUVIRibbonInfoTags.h"

#include <cwchar>

using namespace ribbon_info_tags;

namespace ribbon_info
{
using CInfo = CZUVIBaseRibbonInfo;

// The wrapper name varies by owner while each item is tagged ELEMENT, so one owner can hold two
// lists side by side, as the backstage category does with ELEMENTS and ELEMENTS_BOTTOM.
// WriteElements uses the same item tag, and the two must be changed together.
void ReadElements(CZUVITagManager& tm, LPCTSTR lpszWrapper, CInfo::XArrayElement& elements)
{
    ReadObjects<CInfo::XElement>(tm, lpszWrapper, L"ELEMENT", elements);
}

void WriteElements(CString& strTag, LPCTSTR lpszWrapper, const CInfo::XArrayElement& elements)
{
    WriteObjects(strTag, lpszWrapper, L"ELEMENT", elements);
}

// A nested part given by pointer: made when its tag is there, read from the tag's content.
template <class T>
void ReadPart(CZUVITagManager& tm, LPCTSTR lpszName, T*& pPart)
{
    // A missing tag leaves pPart as it was, so a part that the document does not have stays null.
    // WritePart, the bar's destructor and the image code all allow for that null.
    CString strPart;
    if (!tm.CutTag(lpszName, strPart))
        return;
    // An object left by an earlier read is read into again instead of being replaced, so a pointer
    // that still owns something is not overwritten.
    if (pPart == nullptr)
        pPart = new T;
    pPart->FromTag(strPart);
}

// A nested part given by pointer: nothing without one.
template <class T>
void WritePart(CString& strTag, LPCTSTR lpszName, const T* pPart)
{
    if (pPart != nullptr)
        info_blocks::WriteNested(strTag, lpszName, *pPart);
}

// The images of an element and of what it holds, for the image loader.
void CollectElementImages(CInfo::XElement* pElement, CArray<CZUVIBaseInfo::XImage*, CZUVIBaseInfo::XImage*>& images)
{
    // The type name, given to the element by its class's constructor, picks the branch, and the
    // unchecked casts below rest on it alone. A class that called itself Group or Button without
    // deriving from XElementGroup or XElementButton would be read as the wrong type here.
    const CString& strName = pElement->GetElementName();
    if (strName == L"Group")
    {
        auto* pGroup = static_cast<CInfo::XElementGroup*>(pElement);
        // The group's own list goes in ahead of those of its buttons, so the parent comes before
        // its children in the result.
        images.Add(&pGroup->m_Images);
        for (INT_PTR i = 0; i < pGroup->m_arButtons.GetSize(); i++)
            CollectElementImages(pGroup->m_arButtons[i], images);
        return;
    }
    // Any other name ends the search: such an element adds no record and its sub-items are not
    // looked at.
    if (strName != L"Button_Palette" && strName != L"Button" && strName != L"Button_Color")
        return;
    // Palette and colour buttons derive from XElementButton as well, so this one cast reaches the
    // sub-items of all three kinds.
    auto* pButton = static_cast<CInfo::XElementButton*>(pElement);
    if (strName == L"Button_Palette")
        images.Add(&static_cast<CInfo::XElementButtonPalette*>(pElement)->m_Images);
    // A sub-item can be a group or a button with sub-items of its own, so the recursion goes as
    // deep as the description is nested.
    for (INT_PTR i = 0; i < pButton->m_arSubItems.GetSize(); i++)
        CollectElementImages(pButton->m_arSubItems[i], images);
}

// Adds the small list, the large list and then what the panels' elements hold, in panel order. A
// category with one panel that holds one group without buttons adds three records: small, large
// and the group's.
void CollectCategoryImages(CInfo::XCategory* pCategory, CArray<CZUVIBaseInfo::XImage*, CZUVIBaseInfo::XImage*>& images)
{
    // The records are members of the category, so the stored addresses hold good just as long as
    // the category exists.
    images.Add(&pCategory->m_SmallImages);
    images.Add(&pCategory->m_LargeImages);
    for (INT_PTR i = 0; i < pCategory->m_arPanels.GetSize(); i++)
    {
        // The panel is const, but its array holds plain pointers, so the elements can still be
        // handed on as non-const.
        const CInfo::XPanel* pPanel = pCategory->m_arPanels[i];
        for (INT_PTR j = 0; j < pPanel->m_arElements.GetSize(); j++)
            CollectElementImages(pPanel->m_arElements[j], images);
    }
}

// Groups placed directly in a panel take the small size: with 16x16 and 32x32 the category's large
// list gets 32x32 and the groups get 16x16. The loops look at the panels' direct elements and do
// not go down into sub-items.
void SetCategoryImageSizes(CInfo::XCategory* pCategory, CSize sizeSmall, CSize sizeLarge)
{
    pCategory->m_SmallImages.m_Image.SetImageSize(sizeSmall);
    pCategory->m_LargeImages.m_Image.SetImageSize(sizeLarge);
    for (INT_PTR i = 0; i < pCategory->m_arPanels.GetSize(); i++)
    {
        const CInfo::XPanel* pPanel = pCategory->m_arPanels[i];
        for (INT_PTR j = 0; j < pPanel->m_arElements.GetSize(); j++)
            if (pPanel->m_arElements[j]->GetElementName() == L"Group")
                static_cast<CInfo::XElementGroup*>(pPanel->m_arElements[j])->m_Images.m_Image.SetImageSize(sizeSmall);
    }
}

// Status bar groups have a size of their own, 14x14 unless the document's header gives another, so
// they are handled apart from the groups in panels.
void SetStatusGroupImageSizes(CInfo::XStatusElements& elements, CSize size)
{
    for (INT_PTR i = 0; i < elements.m_arElements.GetSize(); i++)
        if (elements.m_arElements[i]->GetElementName() == L"Group")
            static_cast<CInfo::XElementGroup*>(elements.m_arElements[i])->m_Images.m_Image.SetImageSize(size);
}

// Takes the lists of the top-level groups and does not go down into their buttons, unlike
// CollectElementImages.
void CollectStatusGroupImages(CInfo::XStatusElements& elements,
                              CArray<CZUVIBaseInfo::XImage*, CZUVIBaseInfo::XImage*>& images)
{
    for (INT_PTR i = 0; i < elements.m_arElements.GetSize(); i++)
        if (elements.m_arElements[i]->GetElementName() == L"Group")
            images.Add(&static_cast<CInfo::XElementGroup*>(elements.m_arElements[i])->m_Images);
}

// Every status element with its label and visibility; the label and flag are the item's own,
// not those of elements nested in it.
void ReadStatusElements(CZUVITagManager& tm, LPCTSTR lpszWrapper, CInfo::XStatusElements& elements)
{
    // Each item's text is used twice. CreateNested builds the element from it, then the label and
    // the flag are read from the same text, because they are kept in the arrays of XStatusElements
    // and not in the element itself.
    ReadList(tm, lpszWrapper, L"ELEMENT",
             [&elements](const CString& strItem)
             {
                 CZUVIBaseInfo::XBase* pBase = CreateNested(strItem);
                 // The cast gives null both when nothing was made and when the object is not an
                 // element, such as a panel or a category.
                 auto* pElement = dynamic_cast<CInfo::XElement*>(pBase);
                 if (pElement == nullptr)
                 {
                     // Delete accepts null, so one branch serves both cases. An object of the
                     // wrong kind is in no list yet and would leak without this. The item is
                     // dropped before any array has grown, which keeps the three arrays equally
                     // long.
                     delete pBase;
                     return;
                 }
                 CZUVITagManager item(strItem);
                 CString strNested;
                 // The cut text is not used afterwards; what counts is that it is gone from the
                 // item before LABEL and VISIBLE are looked up.
                 item.CutTag(L"ELEMENTS", strNested);
                 CString strLabel;
                 // This starting value agrees with the TRUE passed to WriteBool in
                 // WriteStatusElements; change both or neither.
                 BOOL bVisible = TRUE;
                 item.ReadString(L"LABEL", strLabel);
                 item.ReadBool(L"VISIBLE", bVisible);
                 elements.Add(pElement, strLabel, bVisible);
             });
}

void WriteStatusElements(CString& strTag, LPCTSTR lpszWrapper, const CInfo::XStatusElements& elements)
{
    // The list is put together in a string of its own and added to strTag at the end under its
    // wrapper, so the items' tags do not mix with those of the bar.
    CString strList;
    for (INT_PTR i = 0; i < elements.m_arElements.GetSize(); i++)
    {
        CString strItem;
        elements.m_arElements[i]->ToTag(strItem);
        // One index serves all three arrays, which relies on their equal length. Elements must
        // therefore be added through XStatusElements::Add.
        WriteText(strItem, L"LABEL", elements.m_arLabels[i]);
        WriteBool(strItem, L"VISIBLE", elements.m_arVisible[i], TRUE);
        CZUVITagManager::AppendNestedTag(strList, L"ELEMENT", strItem);
    }
    CZUVITagManager::AppendNestedTag(strTag, lpszWrapper, strList);
}
}  // namespace ribbon_info

using namespace ribbon_info;

// --- Factories ---

CZUVIBaseRibbonInfo::XElement* CZUVIBaseRibbonInfo::CreateElementFromName(const CString& strName)
{
    // Names are compared whole and with case, so the order of the tests does not matter: Button
    // does not catch Button_Check. The new object belongs to the caller. A new element class needs
    // a test here, or its name yields null.
    if (strName == L"Button")
        return new XElementButton;
    if (strName == L"Button_Check")
        return new XElementButtonCheck;
    if (strName == L"Button_Radio")
        return new XElementButtonRadio;
    if (strName == L"Button_Color")
        return new XElementButtonColor;
    if (strName == L"Button_Undo")
        return new XElementButtonUndo;
    // Either name gives an object whose constructor sets Button_Palette as its type name, so code
    // that tests names, such as CollectElementImages, need not know Button_Gallery.
    if (strName == L"Button_Palette" || strName == L"Button_Gallery")
        return new XElementButtonPalette;
    // As with the palette, the second name is not kept: the object calls itself Button_Hyperlink.
    if (strName == L"Button_Hyperlink" || strName == L"Button_LinkCtrl")
        return new XElementButtonHyperlink;
    if (strName == L"Button_Main")
        return new XElementButtonMain;
    if (strName == L"Button_Main_Panel")
        return new XElementButtonMainPanel;
    if (strName == L"Button_Command")
        return new XElementButtonCommand;
    if (strName == L"Button_Launch")
        return new XElementButtonLaunch;
    if (strName == L"Label")
        return new XElementLabel;
    if (strName == L"Edit")
        return new XElementEdit;
    if (strName == L"ComboBox")
        return new XElementComboBox;
    if (strName == L"ComboBox_Font")
        return new XElementFontComboBox;
    if (strName == L"ComboBox_FontSize")
        return new XElementFontSizeComboBox;
    if (strName == L"Slider")
        return new XElementSlider;
    if (strName == L"Progress")
        return new XElementProgressBar;
    if (strName == L"Separator")
        return new XElementSeparator;
    if (strName == L"Group")
        return new XElementGroup;
    if (strName == L"StatusPane")
        return new XElementStatusPane;
    return nullptr;
}

CZUVIBaseInfo::XBase* CZUVIBaseRibbonInfo::CreateBaseFromName(const CString& strName)
{
    // Containers and elements share one set of names, and a container would win if a name stood in
    // both lists. The result is typed as XBase, so a caller that needs an element has to check
    // what it got.
    if (strName == L"Panel")
        return new XPanel;
    if (strName == L"Category_Main")
        return new XCategoryMain;
    if (strName == L"Category_Backstage")
        return new XCategoryBackstage;
    if (strName == L"Category")
        return new XCategory;
    if (strName == L"RibbonBar")
        return new XRibbonBar;
    if (strName == L"StatusBar")
        return new XStatusBar;
    if (strName == L"QAT")
        return new XQAT;
    if (strName == L"Context")
        return new XContext;
    return CreateElementFromName(strName);
}

CZUVIBaseInfo::XBase* CZUVIBaseRibbonInfo::CreateBaseFromTag(const CString& strTag)
{
    // CreateBaseFromName is static and can be passed as a plain function, so the choice of class
    // by name stays in one place.
    return CreateFromTag(strTag, &CreateBaseFromName);
}

// --- Panels, categories and contexts ---

CZUVIBaseRibbonInfo::XPanel::~XPanel()
{
    // The array holds plain pointers and frees nothing by itself. The launch button is a value
    // member and goes with the panel.
    DeleteObjects(m_arElements);
}

BOOL CZUVIBaseRibbonInfo::XPanel::FromTag(const CString& strTag)
{
    // The elements and the launch button are dealt with before the panel's own tags, so that a tag
    // inside them is not mistaken for the panel's. No tag is required: the result is TRUE even for
    // empty text.
    CZUVITagManager tm(strTag);
    ReadElements(tm, L"ELEMENTS", m_arElements);
    info_blocks::ReadNested(tm, L"BUTTON_LAUNCH", m_btnLaunch);
    tm.ReadString(L"NAME", m_strName);
    tm.ReadString(L"KEYS", m_strKeys);
    tm.ReadInt(L"INDEX", m_nImageIndex);
    tm.ReadBool(L"JUSTIFY_COLUMNS", m_bJustifyColumns);
    tm.ReadBool(L"CENTER_COLUMN_VERT", m_bCenterColumnVert);
    tm.ReadInt(L"COLLAPSE_MODE", m_nCollapseMode);
    ReadDWord(tm, L"APPLICATION_MODES", m_dwApplicationModes);
    tm.ReadBool(L"ALWAYS_ALIGN_BY_COLUMN", m_bAlwaysAlignByColumn);
    return TRUE;
}

void CZUVIBaseRibbonInfo::XPanel::ToTag(CString& strTag) const
{
    // The default passed with each value repeats the initializer in the class, for example -1 for
    // INDEX and 0 for COLLAPSE_MODE. Both places must change together, or a panel holding the
    // default may not read back the same.
    XBase::ToTag(strTag);
    WriteText(strTag, L"NAME", m_strName);
    WriteText(strTag, L"KEYS", m_strKeys);
    WriteInt(strTag, L"INDEX", m_nImageIndex, -1);
    WriteBool(strTag, L"JUSTIFY_COLUMNS", m_bJustifyColumns, FALSE);
    WriteBool(strTag, L"CENTER_COLUMN_VERT", m_bCenterColumnVert, FALSE);
    WriteInt(strTag, L"COLLAPSE_MODE", m_nCollapseMode, 0);
    // Written as unsigned because the default has all 32 bits set: 0xFFFFFFFF is 4294967295 here
    // but would be -1 as a signed int.
    WriteUInt(strTag, L"APPLICATION_MODES", m_dwApplicationModes, 0xFFFFFFFF);
    WriteBool(strTag, L"ALWAYS_ALIGN_BY_COLUMN", m_bAlwaysAlignByColumn, FALSE);
    // There is no test here for whether the panel has a launch button; the button's own ToTag
    // settles that by its command id.
    info_blocks::WriteNested(strTag, L"BUTTON_LAUNCH", m_btnLaunch);
    WriteElements(strTag, L"ELEMENTS", m_arElements);
}

CZUVIBaseRibbonInfo::XCategory::~XCategory()
{
    // Each panel deletes its own elements in turn, so nothing deeper has to be freed here.
    DeleteObjects(m_arPanels);
    DeleteObjects(m_arElements);
}

BOOL CZUVIBaseRibbonInfo::XCategory::FromTag(const CString& strTag)
{
    // A panel uses the tag names NAME, KEYS and APPLICATION_MODES just as a category does, so the
    // PANELS list has to be read before the category's own three.
    CZUVITagManager tm(strTag);
    ReadObjects<XPanel>(tm, L"PANELS", L"PANEL", m_arPanels);
    ReadElements(tm, L"ELEMENTS", m_arElements);
    ReadImage(tm, L"IMAGE_SMALL", m_SmallImages);
    ReadImage(tm, L"IMAGE_LARGE", m_LargeImages);
    tm.ReadString(L"NAME", m_strName);
    tm.ReadString(L"KEYS", m_strKeys);
    ReadDWord(tm, L"APPLICATION_MODES", m_dwApplicationModes);
    CString strOrder;
    // The order is plain text with semicolons: 2;0;1 adds 2, 0 and 1 in that sequence. wcstol
    // gives 0 for a piece that does not start with a number. The values are added to what the
    // array already holds.
    if (tm.ReadRawString(L"COLLAPSE_ORDER", strOrder))
        for (const CString& strIndex : SplitText(strOrder, L';', true, false))
            m_arCollapseOrder.Add(int(std::wcstol(strIndex, nullptr, 10)));
    return TRUE;
}

void CZUVIBaseRibbonInfo::XCategory::ToTag(CString& strTag) const
{
    XBase::ToTag(strTag);
    WriteText(strTag, L"NAME", m_strName);
    WriteText(strTag, L"KEYS", m_strKeys);
    WriteUInt(strTag, L"APPLICATION_MODES", m_dwApplicationModes, 0xFFFFFFFF);
    WriteImage(strTag, L"IMAGE_SMALL", m_SmallImages);
    WriteImage(strTag, L"IMAGE_LARGE", m_LargeImages);
    WriteObjects(strTag, L"PANELS", L"PANEL", m_arPanels);
    WriteElements(strTag, L"ELEMENTS", m_arElements);
    CString strOrder;
    // The separator goes in front of each number but the first, so 2, 0 and 1 become 2;0;1 with
    // nothing trailing, the form that FromTag splits. An empty array leaves the string empty.
    for (INT_PTR i = 0; i < m_arCollapseOrder.GetSize(); i++)
        strOrder.AppendFormat(i == 0 ? L"%d" : L";%d", m_arCollapseOrder[i]);
    Write(strTag, CZUVITagManager::FormatTag(L"COLLAPSE_ORDER", strOrder));
}

CZUVIBaseRibbonInfo::XContext::~XContext()
{
    // This starts a chain: the context deletes its categories, they delete their panels, and those
    // delete their elements.
    DeleteObjects(m_arCategories);
}

BOOL CZUVIBaseRibbonInfo::XContext::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    ReadObjects<XCategory>(tm, L"CATEGORIES", L"CATEGORY", m_arCategories);
    ReadID(tm, L"ID", m_ID);
    tm.ReadString(L"TEXT", m_strText);
    // Reset first, so that a colour from an earlier read into this object cannot remain when the
    // text has none.
    m_Color = 0;
    tm.ReadInt(L"COLOR", m_Color);
    return TRUE;
}

void CZUVIBaseRibbonInfo::XContext::ToTag(CString& strTag) const
{
    XBase::ToTag(strTag);
    WriteID(strTag, L"ID", m_ID);
    WriteText(strTag, L"TEXT", m_strText);
    WriteInt(strTag, L"COLOR", m_Color, 0);
    WriteObjects(strTag, L"CATEGORIES", L"CATEGORY", m_arCategories);
}

CZUVIBaseRibbonInfo::XCategoryMain::~XCategoryMain()
{
    DeleteObjects(m_arElements);
}

BOOL CZUVIBaseRibbonInfo::XCategoryMain::FromTag(const CString& strTag)
{
    // RECENT_FILE_LIST and SEARCH_COMMAND both use ENABLE, LABEL and WIDTH. Each lambda reads from
    // the manager it is handed and not from tm, which keeps the two sets apart.
    CZUVITagManager tm(strTag);
    ReadElements(tm, L"ELEMENTS", m_arElements);
    info_blocks::ReadFields(tm, L"RECENT_FILE_LIST",
                            [this](CZUVITagManager& recent)
                            {
                                recent.ReadBool(L"ENABLE", m_bRecentListEnable);
                                recent.ReadString(L"LABEL", m_strRecentListLabel);
                                recent.ReadInt(L"WIDTH", m_nRecentListWidth);
                                recent.ReadBool(L"SHOW_PINS", m_bRecentListShowPins);
                            });
    info_blocks::ReadFields(tm, L"SEARCH_COMMAND",
                            [this](CZUVITagManager& search)
                            {
                                search.ReadBool(L"ENABLE", m_bSearchEnable);
                                search.ReadString(L"LABEL", m_strSearchLabel);
                                search.ReadString(L"KEYS", m_strSearchKeys);
                                search.ReadInt(L"WIDTH", m_nSearchWidth);
                            });
    ReadImage(tm, L"IMAGE_SMALL", m_SmallImages);
    ReadImage(tm, L"IMAGE_LARGE", m_LargeImages);
    tm.ReadString(L"NAME", m_strName);
    return TRUE;
}

void CZUVIBaseRibbonInfo::XCategoryMain::ToTag(CString& strTag) const
{
    // The name, the images and the search settings do not count: a main category with nothing but
    // these leaves strTag untouched, without even its type name.
    if (m_arElements.GetSize() == 0 && !m_bRecentListEnable)
        return;
    XBase::ToTag(strTag);
    WriteText(strTag, L"NAME", m_strName);
    WriteImage(strTag, L"IMAGE_SMALL", m_SmallImages);
    WriteImage(strTag, L"IMAGE_LARGE", m_LargeImages);
    WriteElements(strTag, L"ELEMENTS", m_arElements);
    // Each group of settings is built in a string of its own, so its ENABLE, LABEL and WIDTH end
    // up inside its own wrapper.
    CString strRecent;
    WriteBool(strRecent, L"ENABLE", m_bRecentListEnable, FALSE);
    WriteText(strRecent, L"LABEL", m_strRecentListLabel);
    // 300 is also the initializer of m_nRecentListWidth, and the two must stay equal.
    WriteInt(strRecent, L"WIDTH", m_nRecentListWidth, 300);
    WriteBool(strRecent, L"SHOW_PINS", m_bRecentListShowPins, FALSE);
    CZUVITagManager::AppendNestedTag(strTag, L"RECENT_FILE_LIST", strRecent);
    CString strSearch;
    WriteBool(strSearch, L"ENABLE", m_bSearchEnable, FALSE);
    WriteText(strSearch, L"LABEL", m_strSearchLabel);
    WriteText(strSearch, L"KEYS", m_strSearchKeys);
    WriteInt(strSearch, L"WIDTH", m_nSearchWidth, 0);
    CZUVITagManager::AppendNestedTag(strTag, L"SEARCH_COMMAND", strSearch);
}

CZUVIBaseRibbonInfo::XCategoryBackstage::~XCategoryBackstage()
{
    DeleteObjects(m_arElements);
    DeleteObjects(m_arElementsBottom);
}

BOOL CZUVIBaseRibbonInfo::XCategoryBackstage::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    ReadElements(tm, L"ELEMENTS", m_arElements);
    ReadElements(tm, L"ELEMENTS_BOTTOM", m_arElementsBottom);
    ReadImage(tm, L"IMAGE_SMALL", m_SmallImages);
    tm.ReadString(L"NAME", m_strName);
    return TRUE;
}

void CZUVIBaseRibbonInfo::XCategoryBackstage::ToTag(CString& strTag) const
{
    // The upper list decides alone: with elements just in m_arElementsBottom, nothing is written.
    if (m_arElements.GetSize() == 0)
        return;
    XBase::ToTag(strTag);
    WriteText(strTag, L"NAME", m_strName);
    WriteImage(strTag, L"IMAGE_SMALL", m_SmallImages);
    WriteElements(strTag, L"ELEMENTS", m_arElements);
    WriteElements(strTag, L"ELEMENTS_BOTTOM", m_arElementsBottom);
}

// --- Quick access toolbar, ribbon bar, status bar, application modes ---

BOOL CZUVIBaseRibbonInfo::XQAT::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    // ReadItems is given the whole text and the item's name; the ITEMS wrapper that ToTag adds is
    // not named here.
    ReadItems(strTag, L"ITEM",
              [this](const CString& strItem)
              {
                  XQATItem item;
                  CZUVITagManager itemTags(strItem);
                  ReadID(itemTags, L"ID", item.m_ID);
                  // An item without an id keeps the default TRUE and is still added below, so the
                  // items after it do not move up.
                  if (!item.m_ID.IsEmpty())
                      itemTags.ReadBool(L"VISIBLE", item.m_bVisible);
                  m_arItems.Add(item);
              });
    tm.ReadBool(L"QAT_TOP", m_bOnTop);
    return TRUE;
}

void CZUVIBaseRibbonInfo::XQAT::ToTag(CString& strTag) const
{
    XBase::ToTag(strTag);
    WriteBool(strTag, L"QAT_TOP", m_bOnTop, TRUE);
    CString strItems;
    for (INT_PTR i = 0; i < m_arItems.GetSize(); i++)
    {
        CString strItem;
        WriteID(strItem, L"ID", m_arItems[i].m_ID);
        WriteBool(strItem, L"VISIBLE", m_arItems[i].m_bVisible, TRUE);
        CZUVITagManager::AppendNestedTag(strItems, L"ITEM", strItem);
    }
    CZUVITagManager::AppendNestedTag(strTag, L"ITEMS", strItems);
}

CZUVIBaseRibbonInfo::XRibbonBar::XRibbonBar() : XBase(L"RibbonBar")
{
    // A starting size equal to the default small size; SetRibbonImageSizes replaces it after a
    // read that takes in the ribbon.
    m_Images.m_Image.SetImageSize(CSize(16, 16));
}

CZUVIBaseRibbonInfo::XRibbonBar::~XRibbonBar()
{
    // Each of these three may be null, which delete accepts. The quick access toolbar and the tab
    // elements are value members and need nothing here.
    delete m_btnMain;
    delete m_MainCategory;
    delete m_BackstageCategory;
    DeleteObjects(m_arCategories);
    DeleteObjects(m_arContexts);
}

BOOL CZUVIBaseRibbonInfo::XRibbonBar::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    // The parts go first and the bar's own tags last, as in the other containers. CATEGORIES is
    // read before CONTEXTS, the sequence in which ToTag writes them; a context has a CATEGORIES
    // list of its own, so take care when moving either.
    ReadMainParts(tm);
    ReadObjects<XCategory>(tm, L"CATEGORIES", L"CATEGORY", m_arCategories);
    ReadObjects<XContext>(tm, L"CONTEXTS", L"CONTEXT", m_arContexts);
    ReadHelpAndSearch(tm);
    ReadImage(tm, L"IMAGE", m_Images);
    tm.ReadBool(L"ENABLE_TOOLTIPS", m_bToolTip);
    tm.ReadBool(L"ENABLE_TOOLTIPS_DESCRIPTION", m_bToolTipDescr);
    tm.ReadBool(L"ENABLE_KEYS", m_bKeyTips);
    tm.ReadBool(L"ENABLE_PRINTPREVIEW", m_bPrintPreview);
    tm.ReadBool(L"ENABLE_DRAWUSINGFONT", m_bDrawUsingFont);
    tm.ReadBool(L"ENABLE_BACKSTAGEMODE", m_bBackstageMode);
    tm.ReadBool(L"ENABLE_BACKSTAGEPAGECAPTIONS", m_bBackstagePageCaptions);
    return TRUE;
}

// A second main button or menu in the same bar is left unread.
void CZUVIBaseRibbonInfo::XRibbonBar::ReadMainParts(CZUVITagManager& tm)
{
    // The first three are pointers and stay null without their tag, which lets later code tell an
    // absent part from an empty one. The toolbar and the tab elements are values, so they exist in
    // any case.
    ReadPart(tm, L"BUTTON_MAIN", m_btnMain);
    ReadPart(tm, L"CATEGORY_MAIN", m_MainCategory);
    ReadPart(tm, L"CATEGORY_BACKSTAGE", m_BackstageCategory);
    info_blocks::ReadNested(tm, L"QAT_ELEMENTS", m_QAT);
    info_blocks::ReadNested(tm, L"TAB_ELEMENTS", m_TabElements);
}

void CZUVIBaseRibbonInfo::XRibbonBar::ReadHelpAndSearch(CZUVITagManager& tm)
{
    // Both blocks use ENABLE and TOOLTIP_PROMPT, so each is read through a manager of its own.
    info_blocks::ReadFields(tm, L"HELP_CONTEXT",
                            [this](CZUVITagManager& help)
                            {
                                help.ReadBool(L"ENABLE", m_bHelpEnable);
                                help.ReadString(L"TOOLTIP_PROMPT", m_strHelpToolTipPrompt);
                            });
    info_blocks::ReadFields(tm, L"COMMAND_SEARCH",
                            [this](CZUVITagManager& search)
                            {
                                search.ReadBool(L"ENABLE", m_bCommandSearchEnable);
                                search.ReadInt(L"WIDTH", m_nCommandSearchWidth);
                                search.ReadString(L"TOOLTIP_PROMPT", m_strCommandSearchToolTipPrompt);
                                search.ReadString(L"TOOLTIP", m_strCommandSearchToolTip);
                                search.ReadString(L"DESCRIPTION", m_strCommandSearchDescription);
                                search.ReadString(L"KEYS", m_strCommandSearchKeys);
                            });
}

void CZUVIBaseRibbonInfo::XRibbonBar::ToTag(CString& strTag) const
{
    XBase::ToTag(strTag);
    WriteBool(strTag, L"ENABLE_TOOLTIPS", m_bToolTip, TRUE);
    WriteBool(strTag, L"ENABLE_TOOLTIPS_DESCRIPTION", m_bToolTipDescr, TRUE);
    WriteBool(strTag, L"ENABLE_KEYS", m_bKeyTips, TRUE);
    WriteBool(strTag, L"ENABLE_PRINTPREVIEW", m_bPrintPreview, TRUE);
    WriteBool(strTag, L"ENABLE_DRAWUSINGFONT", m_bDrawUsingFont, FALSE);
    WriteBool(strTag, L"ENABLE_BACKSTAGEMODE", m_bBackstageMode, FALSE);
    WriteBool(strTag, L"ENABLE_BACKSTAGEPAGECAPTIONS", m_bBackstagePageCaptions, FALSE);
    WriteImage(strTag, L"IMAGE", m_Images);
    // A part that is null leaves no tag behind, and so it is null again when the text is read into
    // a new bar.
    WritePart(strTag, L"BUTTON_MAIN", m_btnMain);
    WritePart(strTag, L"CATEGORY_MAIN", m_MainCategory);
    WritePart(strTag, L"CATEGORY_BACKSTAGE", m_BackstageCategory);
    WriteHelpAndSearch(strTag);
    info_blocks::WriteNested(strTag, L"QAT_ELEMENTS", m_QAT);
    info_blocks::WriteNested(strTag, L"TAB_ELEMENTS", m_TabElements);
    WriteObjects(strTag, L"CATEGORIES", L"CATEGORY", m_arCategories);
    WriteObjects(strTag, L"CONTEXTS", L"CONTEXT", m_arContexts);
}

void CZUVIBaseRibbonInfo::XRibbonBar::WriteHelpAndSearch(CString& strTag) const
{
    CString strHelp;
    WriteBool(strHelp, L"ENABLE", m_bHelpEnable, FALSE);
    WriteForcedText(strHelp, L"TOOLTIP_PROMPT", m_strHelpToolTipPrompt);
    CZUVITagManager::AppendNestedTag(strTag, L"HELP_CONTEXT", strHelp);
    CString strSearch;
    WriteBool(strSearch, L"ENABLE", m_bCommandSearchEnable, FALSE);
    // Like the initializer of m_nCommandSearchWidth, the default is -1, so a width of 0 remains a
    // value of its own.
    WriteInt(strSearch, L"WIDTH", m_nCommandSearchWidth, -1);
    WriteForcedText(strSearch, L"TOOLTIP_PROMPT", m_strCommandSearchToolTipPrompt);
    WriteText(strSearch, L"TOOLTIP", m_strCommandSearchToolTip);
    WriteText(strSearch, L"DESCRIPTION", m_strCommandSearchDescription);
    WriteText(strSearch, L"KEYS", m_strCommandSearchKeys);
    CZUVITagManager::AppendNestedTag(strTag, L"COMMAND_SEARCH", strSearch);
}

CZUVIBaseRibbonInfo::XStatusElements::~XStatusElements()
{
    DeleteObjects(m_arElements);
}

void CZUVIBaseRibbonInfo::XStatusElements::Add(XElement* pElement, const CString& strLabel, BOOL bVisible)
{
    // The set takes over pElement, which its destructor deletes. The three arrays grow by one in
    // the same call, so that index i means the same element in each; adding to one of them
    // directly would break that pairing.
    m_arElements.Add(pElement);
    m_arLabels.Add(strLabel);
    m_arVisible.Add(bVisible);
}

CZUVIBaseRibbonInfo::XStatusBar::XStatusBar() : XBase(L"StatusBar")
{
    m_Images.m_Image.SetImageSize(CSize(16, 16));
}

BOOL CZUVIBaseRibbonInfo::XStatusBar::FromTag(const CString& strTag)
{
    CZUVITagManager tm(strTag);
    // Each list has its own wrapper and its own set. The sets delete their elements themselves,
    // which is why the status bar needs no destructor.
    ReadStatusElements(tm, L"ELEMENTS_EXTENDED", m_ExElements);
    ReadStatusElements(tm, L"ELEMENTS", m_Elements);
    ReadImage(tm, L"IMAGE", m_Images);
    return TRUE;
}

void CZUVIBaseRibbonInfo::XStatusBar::ToTag(CString& strTag) const
{
    XBase::ToTag(strTag);
    WriteImage(strTag, L"IMAGE", m_Images);
    WriteStatusElements(strTag, L"ELEMENTS", m_Elements);
    WriteStatusElements(strTag, L"ELEMENTS_EXTENDED", m_ExElements);
}

BOOL CZUVIBaseRibbonInfo::XApplicationModes::FromTag(const CString& strTag)
{
    // An item arrives here with its escapes still in it, so it is unescaped before it is kept.
    // AddTail preserves the document's order, and duplicates stay.
    ReadItems(strTag, L"MODE", [this](const CString& strMode) { m_Modes.AddTail(CZUVITagManager::Unescape(strMode)); });
    return TRUE;
}

void CZUVIBaseRibbonInfo::XApplicationModes::ToTag(CString& strTag) const
{
    // GetNext returns the current name and moves pos on, so the loop has no step of its own. Names
    // A and B give two MODE tags in that order.
    for (POSITION pos = m_Modes.GetHeadPosition(); pos != nullptr;)
        WriteForcedText(strTag, L"MODE", m_Modes.GetNext(pos));
}

// --- The ribbon root ---

CZUVIRibbonInfo::CZUVIRibbonInfo()
    : CZUVIBaseRibbonInfo(1, e_UseRibbon | e_UseStatus), m_sizeImage{CSize(16, 16), CSize(32, 32), CSize(14, 14),
                                                                     CSize(27, 27)}
{
}

BOOL CZUVIRibbonInfo::FromTag(const CString& strTag)
{
    // Both checks come before any member is touched. A text of exactly MaxDocumentLength
    // characters still passes; one more is refused.
    if ((m_dwFlags & (e_UseRibbon | e_UseStatus)) == 0 || strTag.GetLength() > MaxDocumentLength)
        return FALSE;
    // Set up before the first tag is cut and kept until the function returns, so that it is still
    // in force when Refused is asked below.
    DocumentScope scope;
    CString strRoot;
    CZUVITagManager document(strTag);
    // AFX_RIBBON is tried when ZUVI_RIBBON is missing. The name found is not remembered: ToTag
    // writes ZUVI_RIBBON in both cases.
    if (!document.CutTag(L"ZUVI_RIBBON", strRoot) && !document.CutTag(L"AFX_RIBBON", strRoot))
        return FALSE;
    CZUVITagManager tm(strRoot);
    // The header is the one part that must be there; without it nothing else is read.
    if (!ReadHeader(tm))
        return FALSE;

    // Both parts are cut whether they are wanted or not, so that nothing in them is taken for the
    // root's own tags.
    CString strRibbon, strStatus;
    // CutTag has to stay the left operand. With the flag test first, && would skip the cut for an
    // unwanted part and leave its text in tm. With just e_UseStatus set, strRibbon is filled here
    // but bRibbon is FALSE.
    const BOOL bRibbon = tm.CutTag(L"RIBBON_BAR", strRibbon) && (m_dwFlags & e_UseRibbon) != 0;
    const BOOL bStatus = tm.CutTag(L"STATUS_BAR", strStatus) && (m_dwFlags & e_UseStatus) != 0;
    if (bRibbon)
        m_RibbonBar.FromTag(strRibbon);
    if (bStatus)
        m_StatusBar.FromTag(strStatus);
    // The application modes belong to neither bar and are read whatever the flags are.
    info_blocks::ReadNested(tm, L"APPLICATION_MODES", m_ApplicationModes);
    // By now the header, the bars and the modes may already hold part of the document, so after
    // this FALSE the content of the object must not be relied on.
    if (DocumentScope::Refused())
        return FALSE;

    // The sizes came with the header, before there were any categories or groups to receive them,
    // so they are given out once the tree is complete.
    if (bRibbon)
        SetRibbonImageSizes();
    if (bStatus)
        SetStatusImageSizes();
    return TRUE;
}

BOOL CZUVIRibbonInfo::ReadHeader(CZUVITagManager& tm)
{
    CString strHeader;
    // The missing tag is the sole cause of failure, and it is found before any member has changed.
    if (!tm.CutTag(L"HEADER", strHeader))
        return FALSE;
    CZUVITagManager header(strHeader);
    ReadDWord(header, L"VERSION", m_dwVersion);
    ReadDWord(header, L"VERSION_STAMP", m_dwVersionStamp);
    // Three of the four sizes can come from the document. The fourth, for the main button, is
    // neither read here nor written by WriteHeader and keeps the constructor's 27x27.
    info_blocks::ReadFields(header, L"SIZES",
                            [this](CZUVITagManager& sizes)
                            {
                                sizes.ReadSize(L"IMAGE_SMALL", m_sizeImage[0]);
                                sizes.ReadSize(L"IMAGE_LARGE", m_sizeImage[1]);
                                sizes.ReadSize(L"IMAGE_SBGROUP", m_sizeImage[2]);
                            });
    return TRUE;
}

void CZUVIRibbonInfo::SetRibbonImageSizes()
{
    // Index 0 is the small size and index 1 the large one. The main and backstage parts are
    // optional and have to be tested for null before use.
    m_RibbonBar.m_Images.m_Image.SetImageSize(m_sizeImage[0]);
    if (m_RibbonBar.m_MainCategory != nullptr)
    {
        m_RibbonBar.m_MainCategory->m_SmallImages.m_Image.SetImageSize(m_sizeImage[0]);
        m_RibbonBar.m_MainCategory->m_LargeImages.m_Image.SetImageSize(m_sizeImage[1]);
    }
    if (m_RibbonBar.m_BackstageCategory != nullptr)
        m_RibbonBar.m_BackstageCategory->m_SmallImages.m_Image.SetImageSize(m_sizeImage[0]);
    for (INT_PTR i = 0; i < m_RibbonBar.m_arCategories.GetSize(); i++)
        SetCategoryImageSizes(m_RibbonBar.m_arCategories[i], m_sizeImage[0], m_sizeImage[1]);
    // Categories that belong to a context get the same two sizes as the bar's own.
    for (INT_PTR i = 0; i < m_RibbonBar.m_arContexts.GetSize(); i++)
    {
        const XContext* pContext = m_RibbonBar.m_arContexts[i];
        for (INT_PTR j = 0; j < pContext->m_arCategories.GetSize(); j++)
            SetCategoryImageSizes(pContext->m_arCategories[j], m_sizeImage[0], m_sizeImage[1]);
    }
}

void CZUVIRibbonInfo::SetStatusImageSizes()
{
    // The bar's own images use the small size and its groups the third: with the defaults 16x16
    // for the bar and 14x14 for groups in both element sets.
    m_StatusBar.m_Images.m_Image.SetImageSize(m_sizeImage[0]);
    SetStatusGroupImageSizes(m_StatusBar.m_Elements, m_sizeImage[2]);
    SetStatusGroupImageSizes(m_StatusBar.m_ExElements, m_sizeImage[2]);
}

void CZUVIRibbonInfo::ToTag(CString& strTag) const
{
    // With neither part in use strTag stays as it was, matching FromTag, which refuses to read in
    // that state.
    if ((m_dwFlags & (e_UseRibbon | e_UseStatus)) == 0)
        return;
    // The whole content is collected here first and put into strTag in one step at the end, under
    // the root tag.
    CString strRoot;
    WriteHeader(strRoot);
    info_blocks::WriteNested(strRoot, L"APPLICATION_MODES", m_ApplicationModes);
    // The same flags govern reading and writing, so a part that FromTag passed over is not written
    // either.
    if ((m_dwFlags & e_UseRibbon) != 0)
        info_blocks::WriteNested(strRoot, L"RIBBON_BAR", m_RibbonBar);
    if ((m_dwFlags & e_UseStatus) != 0)
        info_blocks::WriteNested(strRoot, L"STATUS_BAR", m_StatusBar);
    CZUVITagManager::AppendNestedTag(strTag, L"ZUVI_RIBBON", strRoot);
}

void CZUVIRibbonInfo::WriteHeader(CString& strTag) const
{
    CString strHeader;
    WriteUInt(strHeader, L"VERSION", m_dwVersion, 0);
    WriteUInt(strHeader, L"VERSION_STAMP", m_dwVersionStamp, 0);
    CString strSizes;
    // The size passed last is the constructor's default for that entry. The constructor and these
    // three lines must keep the same values.
    Write(strSizes, CZUVITagManager::WriteSize(L"IMAGE_SMALL", m_sizeImage[0], CSize(16, 16)));
    Write(strSizes, CZUVITagManager::WriteSize(L"IMAGE_LARGE", m_sizeImage[1], CSize(32, 32)));
    Write(strSizes, CZUVITagManager::WriteSize(L"IMAGE_SBGROUP", m_sizeImage[2], CSize(14, 14)));
    CZUVITagManager::AppendNestedTag(strHeader, L"SIZES", strSizes);
    CZUVITagManager::AppendNestedTag(strTag, L"HEADER", strHeader);
}

void CZUVIRibbonInfo::GetArrayImages(CArray<XImage*, XImage*>& images)
{
    // Starts from an empty array, so repeated calls do not pile up. The pointers lead into this
    // object and must not be used after it is gone or read anew. A newly constructed description
    // gives two records: the ribbon bar's and the status bar's.
    images.RemoveAll();
    images.Add(&m_RibbonBar.m_Images);
    if (m_RibbonBar.m_btnMain != nullptr)
    {
        images.Add(&m_RibbonBar.m_btnMain->m_Image);
        images.Add(&m_RibbonBar.m_btnMain->m_ImageScenic);
    }
    if (m_RibbonBar.m_MainCategory != nullptr)
    {
        images.Add(&m_RibbonBar.m_MainCategory->m_SmallImages);
        images.Add(&m_RibbonBar.m_MainCategory->m_LargeImages);
    }
    if (m_RibbonBar.m_BackstageCategory != nullptr)
        images.Add(&m_RibbonBar.m_BackstageCategory->m_SmallImages);
    // Tab elements are taken one by one, so that images nested in their sub-items are found as
    // well.
    for (INT_PTR i = 0; i < m_RibbonBar.m_TabElements.m_arButtons.GetSize(); i++)
        CollectElementImages(m_RibbonBar.m_TabElements.m_arButtons[i], images);
    for (INT_PTR i = 0; i < m_RibbonBar.m_arCategories.GetSize(); i++)
        CollectCategoryImages(m_RibbonBar.m_arCategories[i], images);
    for (INT_PTR i = 0; i < m_RibbonBar.m_arContexts.GetSize(); i++)
    {
        const XContext* pContext = m_RibbonBar.m_arContexts[i];
        for (INT_PTR j = 0; j < pContext->m_arCategories.GetSize(); j++)
            CollectCategoryImages(pContext->m_arCategories[j], images);
    }
    // The status bar's records come after all those of the ribbon, and they are added without
    // looking at the flags.
    images.Add(&m_StatusBar.m_Images);
    CollectStatusGroupImages(m_StatusBar.m_Elements, images);
    CollectStatusGroupImages(m_StatusBar.m_ExElements, images);
}
