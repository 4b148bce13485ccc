/*
 * Fills one ribbon combo box with the fonts of the screen and the default printer, and a second
 * one with a fixed row of font sizes. SetFontFilter stores the filter and has BuildFonts rebuild
 * the list; EnumerateFonts runs the GDI enumeration, whose callback gathers one description per
 * face name in a map. Each accepted description travels as the item's data, a plain number to the
 * base class, so this class has to delete it in ClearData. Drawing and measuring read the
 * description back and load the glyph images on first use.
 */
#include "uilib/ribbon/ZUVIRibbonFontComboBox.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/core/ZUVILocalResource.h"
#include "uilib/drawing/ZUVIGdiSelectors.h"
#include "resources/uilib/uilib_res.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include <winspool.h>

IMPLEMENT_DYNCREATE(CZUVIRibbonFontComboBox, CZUVIRibbonComboBox)
IMPLEMENT_DYNCREATE(CZUVIRibbonFontSizeComboBox, CZUVIRibbonComboBox)

namespace ribbon_font_combo_box
{
// A font reported with none of these three bits gets type 0, so it passes no filter in BuildFonts.
constexpr int kFontTypeMask = RASTER_FONTTYPE | DEVICE_FONTTYPE | TRUETYPE_FONTTYPE;

// Rounds to the nearest pixel: a height of 400 at a scale of 1.25 gives 500.
int ScaledListHeight(int nHeight)
{
    return int(std::lround(nHeight * ZUVIGlobalData.GetUiScale()));
}

// Handed to the GDI callback through its LPARAM. The same state serves the screen and the printer,
// so a face name found on both is kept once.
struct FontEnumState
{
    // Zero accepts every pitch and family; any other value asks for at least one common bit.
    BYTE nPitchAndFamily = 0;
    BOOL bDoubleByte = FALSE;
    std::map<CString, std::unique_ptr<CZUVIFontDesc>> byName;
};

// Several bits may be set together; GetImageIndex decides which of them wins.
int OutlineFlags(DWORD ntmFlags)
{
    return ((ntmFlags & NTM_PS_OPENTYPE) != 0 ? CZUVIFontDesc::PostScriptOpenType : 0) |
           ((ntmFlags & NTM_TT_OPENTYPE) != 0 ? CZUVIFontDesc::TrueTypeOpenType : 0) |
           ((ntmFlags & NTM_TYPE1) != 0 ? CZUVIFontDesc::Type1 : 0);
}

// Returns 1 even for a rejected font, because 0 would end the enumeration. It is noexcept so that
// no exception can unwind through the GDI frames that called it.
int CALLBACK CollectFont(const LOGFONT* pLogFont, const TEXTMETRIC* pMetric, DWORD dwType, LPARAM lParam) noexcept
{
    auto& state = *reinterpret_cast<FontEnumState*>(lParam);
    // EnumFontFamiliesEx passes the address of the larger structure, whose first member is the
    // LOGFONT; that is how the script name can be reached.
    const auto* pEx = reinterpret_cast<const ENUMLOGFONTEX*>(pLogFont);
    if (pLogFont->lfCharSet == MAC_CHARSET)
        return 1;
    if (state.nPitchAndFamily != 0 && (pLogFont->lfPitchAndFamily & state.nPitchAndFamily) == 0)
        return 1;
    // The face field of a record from outside is read only up to its own end.
    const CString strName(pLogFont->lfFaceName, int(::wcsnlen(pLogFont->lfFaceName, LF_FACESIZE)));
    // The first record of a name wins. GDI reports a face once per character set it supports, so
    // the script and character set kept are those of the first report. On double-byte systems the
    // faces starting with '@', meant for vertical text, are left out.
    if (strName.IsEmpty() || (state.bDoubleByte && strName[0] == _T('@')) || state.byName.count(strName) != 0)
        return 1;
    const CString strScript(pEx->elfScript, int(::wcsnlen(pEx->elfScript, LF_FACESIZE)));
    // GDI passes the extended metrics for TrueType fonts alone; for other types the flags would be
    // read past the end of a smaller structure.
    const DWORD ntmFlags =
        (dwType & TRUETYPE_FONTTYPE) != 0 ? reinterpret_cast<const NEWTEXTMETRICEX*>(pMetric)->ntmTm.ntmFlags : 0;
    state.byName.emplace(strName, std::make_unique<CZUVIFontDesc>(strName, strScript, pLogFont->lfCharSet,
                                                                  pLogFont->lfPitchAndFamily,
                                                                  int(dwType & kFontTypeMask), OutlineFlags(ntmFlags)));
    return 1;
}

// Adds the device's fonts to what the state already holds. The face name left empty in the LOGFONT
// asks for all faces, and DEFAULT_CHARSET for all character sets. A null device context adds
// nothing.
void EnumerateInto(HDC hDC, BYTE nCharSet, FontEnumState& state)
{
    if (hDC == nullptr)
        return;
    LOGFONT lf{};
    lf.lfCharSet = nCharSet;
    ::EnumFontFamiliesEx(hDC, &lf, FONTENUMPROC(CollectFont), LPARAM(&state), 0);
}

// The caller must release the result with DeleteDC. Null comes back when there is no default
// printer, when its name does not fit the buffer or when the context cannot be created.
HDC CreateDefaultPrinterDC()
{
    TCHAR szPrinter[512] = {};
    DWORD nSize = DWORD(std::size(szPrinter));
    if (!::GetDefaultPrinter(szPrinter, &nSize))
        return nullptr;
    return ::CreateDC(nullptr, szPrinter, nullptr, nullptr);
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

// A name "Arial" with the script "Greek" becomes "Arial (Greek)"; without a script the name stands
// alone.
CString CZUVIFontDesc::GetFullName() const
{
    return m_strScript.IsEmpty() ? m_strName : m_strName + _T(" (") + m_strScript + _T(")");
}

// Picks the glyph by the first test that matches, so the order of the tests is the priority: a
// device font gets 0 even if it is TrueType too, and a TrueType font with both the
// PostScriptOpenType and Type1 flags gets 2. A font that is neither device nor TrueType gets -1,
// for which no glyph is drawn.
int CZUVIFontDesc::GetImageIndex() const
{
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

// Sets the face, height and character set; weight, width and the rest stay zero, which leaves them
// to GDI's defaults.
LOGFONT CZUVIFontDesc::MakeLogFont(LONG nHeight) const
{
    LOGFONT lf{};
    lf.lfHeight = nHeight;
    // With DEFAULT_CHARSET the field stays zero, and OnDrawDropListItem then puts in the character
    // set of the regular font.
    if (m_nCharSet != DEFAULT_CHARSET)
        lf.lfCharSet = m_nCharSet;
    // A longer name is cut, so the field always keeps its terminating zero.
    const int nCopy = std::min(m_strName.GetLength(), LF_FACESIZE - 1);
    ::wmemcpy(lf.lfFaceName, m_strName.GetString(), size_t(nCopy));
    lf.lfFaceName[nCopy] = 0;
    return lf;
}

// ---- font combo box ----

CZUVIRibbonFontComboBox::CZUVIRibbonFontComboBox()
{
    // No fonts are enumerated here; an empty list is filled by the next SetFontFilter call, at the
    // latest when the list drops down.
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
    // Enumerates the fonts at once, so this constructor costs a pass over the screen's and the
    // printer's fonts.
    SetFontFilter(nFontType, nCharSet, nPitchAndFamily);
}

CZUVIRibbonFontComboBox::~CZUVIRibbonFontComboBox()
{
    ClearData();
}

// Asking again for the filter in force costs nothing as long as the list has items. An empty list
// is rebuilt even for the same filter, which DropDownList relies on.
void CZUVIRibbonFontComboBox::SetFontFilter(int nFontType, BYTE nCharSet, BYTE nPitchAndFamily)
{
    if (GetCount() > 0 && nFontType == m_nFontType && nCharSet == m_nCharSet && nPitchAndFamily == m_nPitchAndFamily)
        return;
    // The three fields must be set before BuildFonts, which takes its filter from them.
    m_nFontType = nFontType;
    m_nCharSet = nCharSet;
    m_nPitchAndFamily = nPitchAndFamily;
    BuildFonts();
}

// Returns descriptions owned by the caller, one per face name. The type filter is not applied here
// but in BuildFonts.
std::vector<std::unique_ptr<CZUVIFontDesc>> CZUVIRibbonFontComboBox::EnumerateFonts(BYTE nCharSet, BYTE nPitchAndFamily)
{
    FontEnumState state;
    state.nPitchAndFamily = nPitchAndFamily;
    state.bDoubleByte = ::GetSystemMetrics(SM_DBCSENABLED);
    // The screen goes first, so for a font known to both devices the screen's record is the one
    // kept.
    HDC hScreen = ::GetDC(nullptr);
    EnumerateInto(hScreen, nCharSet, state);
    ::ReleaseDC(nullptr, hScreen);
    if (HDC hPrinter = CreateDefaultPrinterDC())
    {
        EnumerateInto(hPrinter, nCharSet, state);
        ::DeleteDC(hPrinter);
    }
    std::vector<std::unique_ptr<CZUVIFontDesc>> fonts;
    for (auto& entry : state.byName)
        fonts.push_back(std::move(entry.second));
    // Compares by character code, so capitals come before small letters: "Zebra" stands ahead of
    // "apple".
    std::sort(fonts.begin(), fonts.end(),
              [](const auto& a, const auto& b)
              {
                  const int nByName = a->m_strName.Compare(b->m_strName);
                  return nByName != 0 ? nByName < 0 : a->m_strScript.Compare(b->m_strScript) < 0;
              });
    return fonts;
}

void CZUVIRibbonFontComboBox::BuildFonts()
{
    RemoveAllItems();
    std::vector<std::unique_ptr<CZUVIFontDesc>> fonts = EnumerateFonts(m_nCharSet, m_nPitchAndFamily);
    std::map<CString, int> nameCount;
    for (const auto& pDesc : fonts)
        nameCount[pDesc->m_strName]++;
    for (auto& pDesc : fonts)
    {
        // One common bit is enough: a TrueType font (4) passes a filter of raster plus TrueType
        // (5) but not one of device fonts (2).
        if ((pDesc->m_nType & m_nFontType) == 0)
            continue;
        const CString strText = nameCount[pDesc->m_strName] > 1 ? pDesc->GetFullName() : pDesc->m_strName;
        // The count shows whether AddItem made a new item. If it did not, the unique_ptr keeps the
        // description and deletes it at the end.
        const int nCountBefore = GetCount();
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
    // The data must be cast back to its real type for the destructor to run; a zero entry is
    // harmless, as deleting null does nothing.
    for (DWORD_PTR dwData : m_data)
        delete reinterpret_cast<CZUVIFontDesc*>(dwData);
    // Zeroing the entries keeps a second call from deleting the same descriptions again, while the
    // number of entries stays in step with the items.
    std::fill(m_data.begin(), m_data.end(), DWORD_PTR(0));
}

// Passing the current filter back changes nothing unless the list is empty; then the fonts are
// loaded before the base opens the list.
void CZUVIRibbonFontComboBox::DropDownList()
{
    SetFontFilter(m_nFontType, m_nCharSet, m_nPitchAndFamily);
    CZUVIRibbonComboBox::DropDownList();
}

void CZUVIRibbonFontComboBox::CopyFrom(const CZUVIBaseRibbonElement& s)
{
    CZUVIRibbonComboBox::CopyFrom(s);
    if (const auto* pSrc = DYNAMIC_DOWNCAST(CZUVIRibbonFontComboBox, const_cast<CZUVIBaseRibbonElement*>(&s)))
    {
        // The fields are copied directly, since SetFontFilter could start an enumeration. The
        // const_cast above serves the macro's signature; the source is not changed.
        m_nFontType = pSrc->m_nFontType;
        m_nCharSet = pSrc->m_nCharSet;
        m_nPitchAndFamily = pSrc->m_nPitchAndFamily;
    }
}

// Shared by all font combo boxes. It affects both the drawing and the width of the items, so it
// should change before the list is measured.
BOOL CZUVIRibbonFontComboBox::m_bDrawUsingFont = FALSE;

// Returns FALSE, with nothing drawn, for an item that has no description or no text.
BOOL CZUVIRibbonFontComboBox::OnDrawDropListItem(CDC* pDC, int nIndex, CRect rect, BOOL)
{
    const CZUVIFontDesc* pDesc = GetFontDesc(nIndex);
    LPCTSTR lpszText = GetItem(nIndex);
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
    // The glyph's width is skipped even when no glyph was drawn, so that all names line up. With a
    // gap of 6 and a glyph 16 wide, the text starts at 6 + 16 + 6 = 28.
    rect.left += sizeGlyph.cx + nGap;
    CFont font;
    // A symbol font would show its own name as pictures, so its name is drawn without it.
    if (m_bDrawUsingFont && pDesc->m_nCharSet != SYMBOL_CHARSET)
    {
        LOGFONT lfDefault{};
        ZUVIGlobalData.regularFont.GetLogFont(&lfDefault);
        // Four units larger, whichever sign the height has.
        const LONG nHeight = lfDefault.lfHeight < 0 ? lfDefault.lfHeight - 4 : lfDefault.lfHeight + 4;
        LOGFONT lf = pDesc->MakeLogFont(nHeight);
        if (pDesc->m_nCharSet == DEFAULT_CHARSET)
            lf.lfCharSet = lfDefault.lfCharSet;
        font.CreateFontIndirect(&lf);
    }
    // Declared after the font and so destroyed before it: a font must not be deleted while it is
    // selected in a device context.
    CZUVIObjectSelector selectFont(*pDC, font.GetSafeHandle());
    pDC->DrawText(lpszText, -1, rect, DT_SINGLELINE | DT_VCENTER);
    return TRUE;
}

// Adds the same glyph width and two gaps that drawing takes off. With a glyph 16 wide and gaps of
// 6, a default width of 100 becomes 128, or 150 + 28 = 178 when names are drawn in their own,
// larger font.
CSize CZUVIRibbonFontComboBox::GetDropListItemSize(CDC*, int, CSize sizeDefault)
{
    if (m_imagesGlyphs.GetCount() == 0)
        LoadGlyphs();
    const int nWidth = m_bDrawUsingFont ? sizeDefault.cx * 3 / 2 : int(sizeDefault.cx);
    return CSize(nWidth + m_imagesGlyphs.GetImageSize().cx + 2 * ZUVIGlobalUtils.ScaleForDpi(6), sizeDefault.cy);
}

void CZUVIRibbonFontComboBox::LoadGlyphs()
{
    CZUVILocalResource localResource;
    // The cell size is set before loading because the bitmap is a strip of images to be divided by
    // it.
    m_imagesGlyphs.SetImageSize(SIZE{16, 15});
    // The plain bitmap, with white as its transparent colour, serves displays below 16 bits per
    // pixel and also steps in when the rich one fails to load.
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

// Sizes are added as text, which is why CompareItems has to turn them back into numbers.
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

// Compares by value, as text order would put "10" before "9"; here "9" against "10" gives -1.
// Fractions such as "10.5" work too, text that does not start with a number counts as 0, and an
// empty string equals anything.
int CZUVIRibbonFontSizeComboBox::CompareItems(const CString& strItem1, const CString& strItem2) const
{
    if (strItem1.IsEmpty() || strItem2.IsEmpty())
        return 0;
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
