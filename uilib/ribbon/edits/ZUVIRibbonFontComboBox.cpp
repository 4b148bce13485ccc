/*
 * Fills one combo box with the installed fonts and another with standard point sizes. A font
 * filter change runs the enumeration and turns matching descriptions into items, with the raw
 * description pointer as item data; drawing and measuring the drop-down read it back through that
 * pointer. The combo box owns those descriptions and deletes them in ClearData, while a copy
 * leaves them to its source. Opening the drop-down goes through the filter too, so a list that is
 * still empty is filled at that moment.
 */
#include "uilib/ribbon/edits/ZUVIRibbonFontComboBox.h"

#include "uilib/controls/edits/ZUVIToolbarFontCombo.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "resources/uilib/uilib_res.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

IMPLEMENT_DYNCREATE(CZUVIRibbonFontComboBox, CZUVIRibbonComboBox)
IMPLEMENT_DYNCREATE(CZUVIRibbonFontSizeComboBox, CZUVIRibbonComboBox)

namespace ribbon_font_combo_box
{
// Applied in the constructor of the description too, so m_nType holds none but these three bits;
// the outline kinds travel separately in m_nFlags.
constexpr int kFontTypeMask = RASTER_FONTTYPE | DEVICE_FONTTYPE | TRUETYPE_FONTTYPE;

// Rounds to the nearest pixel: 400 at a scale of 1.25 gives 500.
int ScaledListHeight(int nHeight)
{
    return int(std::lround(nHeight * ZUVIGlobalData.GetUiScale()));
}

}  // namespace ribbon_font_combo_box

using namespace ribbon_font_combo_box;

// ---- font description ----

CZUVIFontDesc::CZUVIFontDesc(LPCTSTR lpszName, LPCTSTR lpszScript, BYTE nCharSet, BYTE nPitchAndFamily, int nType,
                             int nFlags)
    : m_strName(lpszName), m_strScript(lpszScript != nullptr ? lpszScript : _T("")), m_nCharSet(nCharSet),
      m_nPitchAndFamily(nPitchAndFamily), m_nType(nType & kFontTypeMask), m_nFlags(nFlags)
{
}

CString CZUVIFontDesc::GetFullName() const
{
    // "Arial" with the script "Greek" reads "Arial (Greek)"; without a script the plain name comes
    // back, with no empty brackets.
    return m_strScript.IsEmpty() ? m_strName : m_strName + _T(" (") + m_strScript + _T(")");
}

int CZUVIFontDesc::GetImageIndex() const
{
    // The order of the tests decides. A font with both the device and the TrueType bit gets 0, and
    // the outline flags count just for TrueType fonts that are not device fonts, PostScript
    // OpenType first.
    if ((m_nType & DEVICE_FONTTYPE) != 0)
        return 0;
    if ((m_nType & TRUETYPE_FONTTYPE) == 0)
        return -1;
    if ((m_nFlags & PostScriptOpenType) != 0)
        return 2;
    if ((m_nFlags & TrueTypeOpenType) != 0)
        return 3;
    if ((m_nFlags & Type1) != 0)
        return 4;
    return 1;
}

BOOL CZUVIFontDesc::CreateFaceFont(CFont& font, const LOGFONT& lfBase) const
{
    if (m_nCharSet == SYMBOL_CHARSET)
        return FALSE;
    // The size change works on the magnitude: a height of -12 becomes -16 and 12 becomes 16.
    // Weight, slant and the other attributes stay those of the base font.
    LOGFONT lf = lfBase;
    // Four units larger, whichever sign the height has.
    lf.lfHeight = lfBase.lfHeight < 0 ? lfBase.lfHeight - 4 : lfBase.lfHeight + 4;
    if (m_nCharSet != DEFAULT_CHARSET)
        lf.lfCharSet = m_nCharSet;
    // A longer name is cut, so the field always keeps its terminating zero.
    const int nCopy = std::min(m_strName.GetLength(), LF_FACESIZE - 1);
    ::wmemcpy(lf.lfFaceName, m_strName.GetString(), size_t(nCopy));
    // With LF_FACESIZE at 32, at most 31 characters are copied and the zero lands at index 31 or
    // before. It also cuts off what is left of a longer base face name.
    lf.lfFaceName[nCopy] = 0;
    return font.CreateFontIndirect(&lf);
}

// ---- font combo box ----

CZUVIRibbonFontComboBox::CZUVIRibbonFontComboBox()
{
    m_bAutoComplete = TRUE;
    m_bHasEditBox = TRUE;
    m_nDropDownHeight = ScaledListHeight(400);
}

CZUVIRibbonFontComboBox::CZUVIRibbonFontComboBox(UINT nID, int nFontType, BYTE nCharSet, BYTE nPitchAndFamily,
                                                 int nWidth)
    : CZUVIRibbonComboBox(nID, TRUE, nWidth)
{
    m_bAutoComplete = TRUE;
    m_nDropDownHeight = ScaledListHeight(400);
    SetFontFilter(nFontType, nCharSet, nPitchAndFamily);
}

CZUVIRibbonFontComboBox::~CZUVIRibbonFontComboBox()
{
    // Must happen here: once this destructor has ended, a virtual call from the base class no
    // longer reaches this override, and the descriptions would leak.
    ClearData();
}

void CZUVIRibbonFontComboBox::SetFontFilter(int nFontType, BYTE nCharSet, BYTE nPitchAndFamily)
{
    // An unchanged filter is skipped only while the list has items. An empty list is read again
    // even for the same filter, which DropDownList relies on.
    if (GetCount() > 0 && nFontType == m_nFontType && nCharSet == m_nCharSet && nPitchAndFamily == m_nPitchAndFamily)
        return;
    m_nFontType = nFontType;
    m_nCharSet = nCharSet;
    m_nPitchAndFamily = nPitchAndFamily;
    BuildFonts();
}

std::vector<std::unique_ptr<CZUVIFontDesc>> CZUVIRibbonFontComboBox::EnumerateFonts(BYTE nCharSet, BYTE nPitchAndFamily)
{
    CZUVIToolbarFontCombo::FontList fonts;
    // The reader gets the address of the list and fills it while it is being constructed; nothing
    // else is asked of it.
    const CZUVIToolbarFontCombo reader(&fonts, kFontTypeMask, nCharSet, nPitchAndFamily);
    return fonts;
}

void CZUVIRibbonFontComboBox::BuildFonts()
{
    RemoveAllItems();
    std::vector<std::unique_ptr<CZUVIFontDesc>> fonts = EnumerateFonts(m_nCharSet, m_nPitchAndFamily);
    std::map<CString, int> nameCount;
    // Names are counted over the whole enumeration, before the type filter. A face found under two
    // scripts therefore shows its script even if just one of the two passes the filter.
    for (const auto& pDesc : fonts)
        nameCount[pDesc->m_strName]++;
    for (auto& pDesc : fonts)
    {
        // A description with none of the three type bits fails this test for whatever filter is
        // set.
        if ((pDesc->m_nType & m_nFontType) == 0)
            continue;
        const CString strText = nameCount[pDesc->m_strName] > 1 ? pDesc->GetFullName() : pDesc->m_strName;
        const int nCountBefore = GetCount();
        // The item receives the raw pointer while the vector still owns the description. If no
        // item was added, the description stays in the vector and is deleted with it at the end.
        AddItem(strText, DWORD_PTR(pDesc.get()));
        // Only a description that became an item is owned by the combo box.
        if (GetCount() > nCountBefore)
            pDesc.release();
    }
}

void CZUVIRibbonFontComboBox::ClearData()
{
    // A copy shares its source's descriptions.
    if (GetOriginal() != nullptr || IsCustom())
        return;
    for (DWORD_PTR dwData : m_data)
        delete reinterpret_cast<CZUVIFontDesc*>(dwData);
    // The items stay, but their data is zeroed, so a second call deletes null pointers and
    // GetFontDesc returns null instead of a dangling address.
    std::fill(m_data.begin(), m_data.end(), DWORD_PTR(0));
}

void CZUVIRibbonFontComboBox::DropDownList()
{
    // Passing the current filter back changes nothing for a filled list and builds an empty one.
    SetFontFilter(m_nFontType, m_nCharSet, m_nPitchAndFamily);
    CZUVIRibbonComboBox::DropDownList();
}

void CZUVIRibbonFontComboBox::CopyFrom(const CZUVIBaseRibbonElement& s)
{
    CZUVIRibbonComboBox::CopyFrom(s);
    if (const auto* pSrc = DYNAMIC_DOWNCAST(CZUVIRibbonFontComboBox, const_cast<CZUVIBaseRibbonElement*>(&s)))
    {
        // The filter is taken over by plain assignment; SetFontFilter could start an enumeration
        // and replace the items.
        m_nFontType = pSrc->m_nFontType;
        m_nCharSet = pSrc->m_nCharSet;
        m_nPitchAndFamily = pSrc->m_nPitchAndFamily;
    }
}

BOOL CZUVIRibbonFontComboBox::m_bDrawUsingFont = FALSE;

BOOL CZUVIRibbonFontComboBox::OnDrawDropListItem(CDC* pDC, int nIndex, CRect rect, BOOL)
{
    const CZUVIFontDesc* pDesc = GetFontDesc(nIndex);
    LPCTSTR lpszText = GetItem(nIndex);
    // An item without a description is left to the caller, told by FALSE.
    if (pDesc == nullptr || lpszText == nullptr)
        return FALSE;
    if (m_imagesGlyphs.GetCount() == 0)
        LoadGlyphs();
    const int nGap = ZUVIGlobalUtils.ScaleForDpi(6);
    rect.left += nGap;
    const int nImage = pDesc->GetImageIndex();
    const CSize sizeGlyph = m_imagesGlyphs.GetImageSize();
    if (nImage >= 0 && nImage < m_imagesGlyphs.GetCount())
        m_imagesGlyphs.Draw(pDC, CRect(rect.left, rect.top, rect.left + sizeGlyph.cx, rect.bottom), nImage, 0, 1);
    // The text moves past the glyph column even when no glyph was drawn, so names stay aligned. At
    // 100% scale and a 16 pixel glyph it starts 6 + 16 + 6 = 28 pixels in.
    rect.left += sizeGlyph.cx + nGap;
    CFont font;
    if (m_bDrawUsingFont)
    {
        LOGFONT lfDefault{};
        ZUVIGlobalData.regularFont.GetLogFont(&lfDefault);
        // The result may be ignored: for a symbol face the font stays empty, and the selector
        // below is given a null handle.
        pDesc->CreateFaceFont(font, lfDefault);
    }
    CZUVIObjectSelector selectFont(*pDC, font.GetSafeHandle());
    pDC->DrawText(lpszText, -1, rect, DT_SINGLELINE | DT_VCENTER);
    return TRUE;
}

CSize CZUVIRibbonFontComboBox::GetDropListItemSize(CDC*, int, CSize sizeDefault)
{
    if (m_imagesGlyphs.GetCount() == 0)
        LoadGlyphs();
    // Names in their own typeface get half as much width again: 200 becomes 300, plus the glyph
    // and the two gaps that OnDrawDropListItem uses.
    const int nWidth = m_bDrawUsingFont ? sizeDefault.cx * 3 / 2 : int(sizeDefault.cx);
    return CSize(nWidth + m_imagesGlyphs.GetImageSize().cx + 2 * ZUVIGlobalUtils.ScaleForDpi(6), sizeDefault.cy);
}

void CZUVIRibbonFontComboBox::LoadGlyphs()
{
    CZUVILocalResource localResource;
    m_imagesGlyphs.SetImageSize(SIZE{16, 15});
    // The rich glyphs need at least 16 bits per pixel. If the display has fewer or the load fails,
    // the plain set follows, with white as its transparent colour and no scaling.
    if (ZUVIGlobalData.bitsPerPixel >= 16 && m_imagesGlyphs.Load(IDB_ZUVI_RIBBON_FONT_TYPES_RICH))
    {
        ZUVIGlobalUtils.ScaleToolBarImagesForDpi(m_imagesGlyphs);
        return;
    }
    m_imagesGlyphs.SetTransparentColor(RGB(255, 255, 255));
    m_imagesGlyphs.Load(IDB_ZUVI_RIBBON_FONT_TYPES);
}

// ---- font size combo box ----

CZUVIRibbonFontSizeComboBox::CZUVIRibbonFontSizeComboBox()
{
    m_bHasEditBox = TRUE;
    m_nSortOrder = SortAscending;
    BuildStandardSizes();
}

CZUVIRibbonFontSizeComboBox::CZUVIRibbonFontSizeComboBox(UINT nID, BOOL bHasEditBox, int nWidth)
    : CZUVIRibbonComboBox(nID, bHasEditBox, nWidth, nullptr, -1, SortAscending)
{
    BuildStandardSizes();
}

void CZUVIRibbonFontSizeComboBox::BuildStandardSizes()
{
    static const int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
    for (int nSize : kSizes)
    {
        CString strSize;
        strSize.Format(_T("%d"), nSize);
        AddItem(strSize);
    }
    m_bStandardSizesFilled = TRUE;
}

int CZUVIRibbonFontSizeComboBox::CompareItems(const CString& strItem1, const CString& strItem2) const
{
    if (strItem1.IsEmpty() || strItem2.IsEmpty())
        return 0;
    // Compares values, not characters: "8" comes before "10", which a text comparison would
    // reverse. Fractions such as "10.5" work, and text that is not a number counts as 0.
    const double d1 = ::wcstod(strItem1.GetString(), nullptr);
    const double d2 = ::wcstod(strItem2.GetString(), nullptr);
    return d2 > d1 ? -1 : d2 < d1 ? 1 : 0;
}

void CZUVIRibbonFontSizeComboBox::CopyFrom(const CZUVIBaseRibbonElement& s)
{
    CZUVIRibbonComboBox::CopyFrom(s);
    if (const auto* pSrc = DYNAMIC_DOWNCAST(CZUVIRibbonFontSizeComboBox, const_cast<CZUVIBaseRibbonElement*>(&s)))
        m_bStandardSizesFilled = pSrc->m_bStandardSizesFilled;
}
