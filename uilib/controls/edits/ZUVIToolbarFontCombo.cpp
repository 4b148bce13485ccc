/*
 * Lists the fonts of the screen and the default printer and offers them as the items of a toolbar
 * combo box. RebuildFontList runs the enumerations, whose callbacks pass each face to AddFont,
 * which filters and sorts it into the list; FillItems then makes items from the entries of the
 * wanted type. The list is either one shared by the combos and counted in s_nCount, or one the
 * caller supplies. Items hold plain pointers to the list's descriptors, so the list must be built
 * before the items and outlive them.
 */
#include "uilib/controls/edits/ZUVIToolbarFontCombo.h"

#include "platform/border/CallBorder.h"
#include "uilib/controls/edits/ZUVIFontComboBox.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/ribbon/edits/ZUVIRibbonFontComboBox.h"

#include <algorithm>
#include <iterator>

#include <winspool.h>

IMPLEMENT_SERIAL(CZUVIToolbarFontCombo, CZUVIToolbarComboBoxButton, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CZUVIToolbarFontSizeCombo, CZUVIToolbarComboBoxButton, VERSIONABLE_SCHEMA | 1)

CZUVIToolbarFontCombo::FontList CZUVIToolbarFontCombo::s_lstFonts;
// Counts the combos that use the shared list; the last one to go empties it.
int CZUVIToolbarFontCombo::s_nCount = 0;

CZUVIToolbarFontCombo::CZUVIToolbarFontCombo()
{
    // Only the count is raised here; for an object loaded from an archive, Serialize builds the
    // list if it is empty and fills the items.
    s_nCount++;
}

CZUVIToolbarFontCombo::CZUVIToolbarFontCombo(UINT uiID, int iImage, int nFontType, BYTE nCharSet, DWORD dwStyle,
                                             int iWidth, BYTE nPitchAndFamily)
    : CZUVIToolbarComboBoxButton(uiID, iImage, dwStyle, iWidth), m_nFontType(nFontType), m_nCharSet(nCharSet),
      m_nPitchAndFamily(nPitchAndFamily)
{
    // The count is tested before it is raised, so only the combo that takes it from 0 to 1
    // enumerates the fonts here.
    if (s_nCount++ == 0)
        RebuildFontList();
    FillItems();
}

CZUVIToolbarFontCombo::CZUVIToolbarFontCombo(FontList* pLstFontsExternal, int nFontType, BYTE nCharSet,
                                             BYTE nPitchAndFamily)
    : m_nFontType(nFontType), m_nCharSet(nCharSet), m_nPitchAndFamily(nPitchAndFamily),
      m_pLstFontsExternal(pLstFontsExternal)
{
    // A caller's list is cleared and enumerated anew for each such combo, and s_nCount stays
    // untouched. The caller keeps ownership and must keep the list alive as long as the combo.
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

namespace toolbar_font_combo
{
// The screen callback packs the font type and the outline kind into one int, and AddFont takes
// them apart again with these two masks.
constexpr int kFontTypeMask = RASTER_FONTTYPE | DEVICE_FONTTYPE | TRUETYPE_FONTTYPE;
constexpr int kOutlineMask = CZUVIFontDesc::PostScriptOpenType | CZUVIFontDesc::TrueTypeOpenType | CZUVIFontDesc::Type1;

// A field of a record from outside is read only up to its own end.
CString FaceText(const WCHAR (&field)[LF_FACESIZE])
{
    // A field filled to its last character has no terminator; wcsnlen then stops at LF_FACESIZE.
    return CString(field, int(::wcsnlen(field, LF_FACESIZE)));
}

// Every face is offered to the list; the enumeration goes on whether the list took it or not.
int EnumeratedFont(const LOGFONT* pLogFont, int nType, LPARAM lParam)
{
    return CallBorder(0,
                      [&]
                      {
                          const auto* pFont = reinterpret_cast<const ENUMLOGFONTEX*>(pLogFont);
                          reinterpret_cast<CZUVIToolbarFontCombo*>(lParam)->AddFont(pLogFont, nType,
                                                                                    FaceText(pFont->elfScript));
                          return 1;
                      });
}

void EnumerateFamilies(HDC hDC, BYTE nCharSet, FONTENUMPROC pfnReport, CZUVIToolbarFontCombo* pCombo)
{
    // The zeroed record leaves the face name empty, which makes the enumeration cover every family
    // of the character set. DEFAULT_CHARSET reports a family once for each character set it has.
    LOGFONT lf{};
    lf.lfCharSet = nCharSet;
    ::EnumFontFamiliesEx(hDC, &lf, pfnReport, LPARAM(pCombo), 0);
}

HDC CreateDefaultPrinterDC()
{
    TCHAR szPrinter[512] = {};
    DWORD nSize = DWORD(std::size(szPrinter));
    // Fails when there is no default printer or its name does not fit; the null result makes
    // RebuildFontList go on with the screen fonts alone.
    if (!::GetDefaultPrinter(szPrinter, &nSize))
        return nullptr;
    return ::CreateDC(nullptr, szPrinter, nullptr, nullptr);
}
}  // namespace toolbar_font_combo

int CALLBACK CZUVIToolbarFontCombo::OnEnumScreenFont(const LOGFONT* pLogFont, const TEXTMETRIC* pMetric, DWORD dwType,
                                                     LPARAM lParam)
{
    // The screen's family enumeration reports every face with the extended metrics.
    const DWORD ntmFlags = reinterpret_cast<const NEWTEXTMETRICEX*>(pMetric)->ntmTm.ntmFlags;
    int nType = int(dwType);
    if ((dwType & TRUETYPE_FONTTYPE) != 0 || (ntmFlags & (NTM_PS_OPENTYPE | NTM_TT_OPENTYPE | NTM_TYPE1)) != 0)
    {
        // The raster and device bits are dropped here, so that an OpenType or Type 1 face reported
        // as a device font still passes a filter for TRUETYPE_FONTTYPE.
        nType = TRUETYPE_FONTTYPE;
        if ((ntmFlags & NTM_PS_OPENTYPE) != 0)
            nType |= CZUVIFontDesc::PostScriptOpenType;
        if ((ntmFlags & NTM_TT_OPENTYPE) != 0)
            nType |= CZUVIFontDesc::TrueTypeOpenType;
        if ((ntmFlags & NTM_TYPE1) != 0)
            nType |= CZUVIFontDesc::Type1;
    }
    return toolbar_font_combo::EnumeratedFont(pLogFont, nType, lParam);
}

int CALLBACK CZUVIToolbarFontCombo::OnEnumPrinterFont(const LOGFONT* pLogFont, const TEXTMETRIC*, DWORD dwType,
                                                      LPARAM lParam)
{
    return toolbar_font_combo::EnumeratedFont(pLogFont, int(dwType), lParam);
}

// Returns 1 when the face was inserted and 0 when it was refused.
int CZUVIToolbarFontCombo::AddFont(const LOGFONT* pLogFont, int nType, const CString& strScript)
{
    if (pLogFont->lfCharSet == MAC_CHARSET)
        return 0;
    // A filter of 0 takes every face; otherwise one common bit is enough. With FIXED_PITCH (0x01),
    // a face of 0x31 passes and one of 0x22 is refused.
    if (m_nPitchAndFamily != 0 && (pLogFont->lfPitchAndFamily & m_nPitchAndFamily) == 0)
        return 0;
    const CString strName = toolbar_font_combo::FaceText(pLogFont->lfFaceName);
    FontList& fonts = Fonts();
    // A face is reported once for every script it covers, and the printer reports the screen's faces
    // again: each face is listed once per script, so that the user can pick the script with it.
    if (strName.IsEmpty() ||
        std::any_of(fonts.begin(), fonts.end(),
                    [&](const auto& pDesc) { return pDesc->m_strName == strName && pDesc->m_strScript == strScript; }))
        return 0;
    // Vertical fonts of double-byte systems are the same faces turned on their side.
    if (::GetSystemMetrics(SM_DBCSENABLED) && strName[0] == L'@')
        return 0;
    // Finds the first entry that sorts after the new one, by name and then by script, which keeps
    // the list in order. With Arial in Greek and Western present, Arial in Turkish goes between
    // them.
    const auto itBefore =
        std::find_if(fonts.begin(), fonts.end(),
                     [&](const auto& pDesc)
                     {
                         const int nByName = pDesc->m_strName.Compare(strName);
                         return nByName > 0 || (nByName == 0 && pDesc->m_strScript.Compare(strScript) > 0);
                     });
    fonts.insert(itBefore, std::make_unique<CZUVIFontDesc>(
                               strName, strScript, pLogFont->lfCharSet, pLogFont->lfPitchAndFamily,
                               nType & toolbar_font_combo::kFontTypeMask, nType & toolbar_font_combo::kOutlineMask));
    return 1;
}

void CZUVIToolbarFontCombo::RebuildFontList()
{
    Fonts().clear();
    HDC hScreen = ::GetDC(nullptr);
    if (hScreen != nullptr)
    {
        // The screen goes first: when the printer reports the same name and script again, AddFont
        // refuses it and the entry keeps the type bits found for the screen.
        toolbar_font_combo::EnumerateFamilies(hScreen, m_nCharSet, FONTENUMPROC(OnEnumScreenFont), this);
        ::ReleaseDC(nullptr, hScreen);
    }
    if (HDC hPrinter = toolbar_font_combo::CreateDefaultPrinterDC())
    {
        toolbar_font_combo::EnumerateFamilies(hPrinter, m_nCharSet, FONTENUMPROC(OnEnumPrinterFont), this);
        ::DeleteDC(hPrinter);
    }
}

void CZUVIToolbarFontCombo::ReleaseFontList()
{
    // A combo with a list of its own stops at the first test and leaves the count alone.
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
        // One common type bit is enough for a font to be offered.
        if ((pDesc->m_nType & m_nFontType) == 0)
            continue;
        // The count covers the whole list, including entries the type filter skips. A name listed
        // for three scripts therefore appears three times under its full name, and one listed once
        // appears plain.
        AddItem(CountFontsNamed(pDesc->m_strName) > 1 ? pDesc->GetFullName() : pDesc->m_strName,
                reinterpret_cast<DWORD_PTR>(pDesc.get()));
    }
}

CZUVIComboBox* CZUVIToolbarFontCombo::CreateCombo(CWnd* pWndParent, const CRect& rect)
{
    auto* pCombo = new CZUVIFontComboBox;
    // The strings style keeps the item texts in the list box although the items are owner-drawn.
    if (!pCombo->Create(m_dwStyle | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, rect, pWndParent, m_nID))
    {
        delete pCombo;
        return nullptr;
    }
    // The message needs a window, so it can be sent only after Create has succeeded.
    pCombo->SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    return pCombo;
}

void CZUVIToolbarFontCombo::CopyFrom(const CZUVIToolbarButton& src)
{
    CZUVIToolbarComboBoxButton::CopyFrom(src);
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVIToolbarFontCombo, const_cast<CZUVIToolbarButton*>(&src));
    // A source of another class supplies only what the base copies; the three filters here keep
    // their values.
    if (pSrc == nullptr)
        return;
    m_nFontType = pSrc->m_nFontType;
    m_nCharSet = pSrc->m_nCharSet;
    m_nPitchAndFamily = pSrc->m_nPitchAndFamily;
}

// The items are not archived: the fonts of the machine that loads the toolbar are listed.
void CZUVIToolbarFontCombo::Serialize(CArchive& ar)
{
    CZUVIToolbarButton::Serialize(ar);
    if (ar.IsStoring())
    {
        if (m_pWndCombo != nullptr)
            TakeListsFromCombo();
        // The reading branch below must take the same fields in the same order and widths.
        ar << m_iWidth << UINT(m_dwStyle) << m_iSelIndex << m_strEdit << m_nDropDownHeight << m_nFontType << m_nCharSet;
        return;
    }
    UINT uiStyle = 0;
    // The index waits in a local until FillItems has made the items it selects from.
    int iSelIndex = -1;
    ar >> m_iWidth >> uiStyle >> iSelIndex >> m_strEdit >> m_nDropDownHeight >> m_nFontType >> m_nCharSet;
    m_dwStyle = uiStyle;
    m_rect.right = m_rect.left + m_iWidth;
    // A shared list that already has entries is kept, because other combos' items may point into
    // it.
    if (m_pLstFontsExternal == nullptr && s_lstFonts.empty())
        RebuildFontList();
    RemoveAllItemLists();
    FillItems();
    SelectItem(iSelIndex, FALSE);
}
