/*
 * Fills toolbar combo boxes with the machine's fonts. Buttons work from one static font list,
 * counted by s_nCount, unless they were given an external list; Fonts() picks between the two.
 * RebuildFontList fills that list and FillItems turns the matching entries into combo items, both
 * at construction and after loading. The items hold raw pointers into the list, so the list must
 * outlive them.
 */
#include "uilib/controls/ZUVIToolbarFontCombo.h"

#include "uilib/controls/ZUVIFontComboBox.h"
#include "uilib/core/ZUVIRegisteredMessages.h"
#include "uilib/ribbon/ZUVIRibbonFontComboBox.h"

IMPLEMENT_SERIAL(CZUVIToolbarFontCombo, CZUVIToolbarComboBoxButton, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CZUVIToolbarFontSizeCombo, CZUVIToolbarComboBoxButton, VERSIONABLE_SCHEMA | 1)

CZUVIToolbarFontCombo::FontList CZUVIToolbarFontCombo::s_lstFonts;
int CZUVIToolbarFontCombo::s_nCount = 0;

CZUVIToolbarFontCombo::CZUVIToolbarFontCombo()
{
    s_nCount++;
}

CZUVIToolbarFontCombo::CZUVIToolbarFontCombo(UINT uiID, int iImage, int nFontType, BYTE nCharSet, DWORD dwStyle,
                                             int iWidth, BYTE nPitchAndFamily)
    : CZUVIToolbarComboBoxButton(uiID, iImage, dwStyle, iWidth), m_nFontType(nFontType), m_nCharSet(nCharSet),
      m_nPitchAndFamily(nPitchAndFamily)
{
    // The first counted button enumerates the fonts; later ones reuse the shared list.
    if (s_nCount++ == 0)
        RebuildFontList();
    FillItems();
}

CZUVIToolbarFontCombo::CZUVIToolbarFontCombo(FontList* pLstFontsExternal, int nFontType, BYTE nCharSet,
                                             BYTE nPitchAndFamily)
    : m_nFontType(nFontType), m_nCharSet(nCharSet), m_nPitchAndFamily(nPitchAndFamily),
      m_pLstFontsExternal(pLstFontsExternal)
{
    // An external list is refreshed each time and takes no part in s_nCount, which is why
    // ReleaseFontList tests for it before counting down.
    RebuildFontList();
    FillItems();
}

CZUVIToolbarFontCombo::~CZUVIToolbarFontCombo()
{
    ReleaseFontList();
}

CZUVIToolbarFontCombo::FontList& CZUVIToolbarFontCombo::Fonts() const
{
    return m_pLstFontsExternal != nullptr ? *m_pLstFontsExternal : s_lstFonts;
}

void CZUVIToolbarFontCombo::RebuildFontList()
{
    Fonts() = CZUVIRibbonFontComboBox::EnumerateFonts(m_nCharSet, m_nPitchAndFamily);
}

void CZUVIToolbarFontCombo::ReleaseFontList()
{
    // The last button on the shared list empties it; an external list is left to its owner.
    if (m_pLstFontsExternal == nullptr && --s_nCount == 0)
        s_lstFonts.clear();
}

int CZUVIToolbarFontCombo::CountFontsNamed(const CString& strName) const
{
    int nCount = 0;
    for (const auto& pDesc : Fonts())
        nCount += pDesc->m_strName == strName ? 1 : 0;
    return nCount;
}

// Items point into the list; a name shared by several scripts is told apart by its script.
void CZUVIToolbarFontCombo::FillItems()
{
    for (const auto& pDesc : Fonts())
    {
        // The types are bit masks, and one common bit is enough: a mask of 6 lets types 2 and 4
        // through but not 1.
        if ((pDesc->m_nType & m_nFontType) == 0)
            continue;
        // The count covers the whole list, including types filtered out above. A name found twice
        // is shown with its full name in both entries; a name found once stays short.
        AddItem(CountFontsNamed(pDesc->m_strName) > 1 ? pDesc->GetFullName() : pDesc->m_strName,
                reinterpret_cast<DWORD_PTR>(pDesc.get()));
    }
}

CZUVIComboBox* CZUVIToolbarFontCombo::CreateCombo(CWnd* pWndParent, const CRect& rect)
{
    auto* pCombo = new CZUVIFontComboBox;
    if (!pCombo->Create(m_dwStyle | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, rect, pWndParent, m_nID))
    {
        delete pCombo;
        return nullptr;
    }
    // Sent only after Create has succeeded, because the message needs a window.
    pCombo->SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    return pCombo;
}

void CZUVIToolbarFontCombo::CopyFrom(const CZUVIToolbarButton& src)
{
    CZUVIToolbarComboBoxButton::CopyFrom(src);
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVIToolbarFontCombo, const_cast<CZUVIToolbarButton*>(&src));
    if (pSrc == nullptr)
        return;
    m_nFontType = pSrc->m_nFontType;
    m_nCharSet = pSrc->m_nCharSet;
    m_nPitchAndFamily = pSrc->m_nPitchAndFamily;
}

// The items are not archived: the fonts of the machine that loads the toolbar are listed.
void CZUVIToolbarFontCombo::Serialize(CArchive& ar)
{
    // The direct base's Serialize is passed over; the fields below form the record instead. They
    // must be read in the order in which they are written.
    CZUVIToolbarButton::Serialize(ar);
    if (ar.IsStoring())
    {
        if (m_pWndCombo != nullptr)
            TakeListsFromCombo();
        ar << m_iWidth << UINT(m_dwStyle) << m_iSelIndex << m_strEdit << m_nDropDownHeight << m_nFontType << m_nCharSet;
        return;
    }
    UINT uiStyle = 0;
    int iSelIndex = -1;
    ar >> m_iWidth >> uiStyle >> iSelIndex >> m_strEdit >> m_nDropDownHeight >> m_nFontType >> m_nCharSet;
    m_dwStyle = uiStyle;
    // Only the width is archived, so the right edge follows from it: left 10 and width 150 give
    // 160.
    m_rect.right = m_rect.left + m_iWidth;
    // A shared list that is already filled is kept, as the items of other buttons may point into
    // it.
    if (m_pLstFontsExternal == nullptr && s_lstFonts.empty())
        RebuildFontList();
    m_lstItems.RemoveAll();
    m_lstItemData.RemoveAll();
    FillItems();
    // Comes last, since the index refers to the refilled items.
    SelectItem(iSelIndex, FALSE);
}
