/*
 * Fills an owner-drawn combo box with fonts and paints each name beside a type glyph, in its own
 * typeface when the shared ribbon setting asks for it. OnCreate and PreSubclassWindow both go
 * through Init, which either marks the box as hosted by a toolbar or has Setup copy descriptions
 * from a temporary font list into the item data. Drawing, measuring and GetSelFont read those
 * descriptions back, so item data must stay null or point to a CZUVIFontDesc. Outside a toolbar
 * ClearItems frees them, which works only while the window exists.
 */
#include "uilib/controls/edits/ZUVIFontComboBox.h"

#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/controls/edits/ZUVIToolbarFontCombo.h"
#include "uilib/ribbon/edits/ZUVIRibbonFontComboBox.h"
#include "resources/uilib/uilib_res.h"

IMPLEMENT_DYNAMIC(CZUVIFontComboBox, CZUVIComboBox)

namespace font_combo_box
{
constexpr int kGlyphWidth = 16;
constexpr int kGlyphHeight = 15;
constexpr int kGlyphGap = 4;
constexpr int kOwnFaceExtraHeight = 4;
}  // namespace font_combo_box

using namespace font_combo_box;

BEGIN_MESSAGE_MAP(CZUVIFontComboBox, CZUVIComboBox)
ON_WM_CREATE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CZUVIFontComboBox::~CZUVIFontComboBox()
{
    ClearItems();
}

int CZUVIFontComboBox::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIComboBox::OnCreate(lpCreateStruct) == -1)
        return -1;
    Init();
    return 0;
}

void CZUVIFontComboBox::PreSubclassWindow()
{
    CZUVIComboBox::PreSubclassWindow();
    Init();
}

// May run twice for one window; Setup empties the box first, so a second pass rebuilds the list
// instead of doubling it.
void CZUVIFontComboBox::Init()
{
    if (DYNAMIC_DOWNCAST(CZUVIToolBar, GetParent()) != nullptr)
    {
        m_bToolBarMode = TRUE;
        return;
    }
    Setup();
}

void CZUVIFontComboBox::OnDestroy()
{
    // Must precede the base handler: the descriptions are reachable only through the item data of
    // a live window.
    ClearItems();
    CZUVIComboBox::OnDestroy();
}

void CZUVIFontComboBox::ClearItems()
{
    // In toolbar mode the items were put in by the toolbar's button, so they are left untouched
    // here.
    if (GetSafeHwnd() == nullptr || m_bToolBarMode)
        return;
    for (int i = 0; i < GetCount(); ++i)
        delete reinterpret_cast<CZUVIFontDesc*>(GetItemData(i));
    ResetContent();
}

BOOL CZUVIFontComboBox::Setup(int nFontType, BYTE nCharSet, BYTE nPitchAndFamily)
{
    if (m_bToolBarMode)
        return FALSE;
    ClearItems();
    // A button of the shared font list does the reading and the naming of the items.
    const CZUVIToolbarFontCombo fonts(0, -1, nFontType, nCharSet, CBS_DROPDOWN, 0, nPitchAndFamily);
    for (int i = 0; i < int(fonts.GetCount()); ++i)
    {
        const CString strText = fonts.GetItemText(i);
        const CZUVIFontDesc* pDesc = fonts.GetFontDesc(i);
        // The first entry with a given name wins; later ones with the same text are dropped.
        if (pDesc == nullptr || FindStringExact(-1, strText) != CB_ERR)
            continue;
        const int nIndex = AddString(strText);
        // The item gets its own copy, because fonts and its descriptions are local to this call
        // while ClearItems later deletes what the item holds. The index comes from AddString since
        // a sorted box may insert anywhere. If the add fails, nothing is allocated.
        if (nIndex >= 0)
            SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(
                                    new CZUVIFontDesc(pDesc->m_strName, pDesc->m_strScript, pDesc->m_nCharSet,
                                                      pDesc->m_nPitchAndFamily, pDesc->m_nType, pDesc->m_nFlags)));
    }
    return TRUE;
}

// The result still belongs to the item: it dangles after the next Setup or once the window is
// destroyed. Null means no selection.
const CZUVIFontDesc* CZUVIFontComboBox::GetSelFont() const
{
    const int nSelection = GetCurSel();
    if (nSelection < 0)
        return nullptr;
    return reinterpret_cast<const CZUVIFontDesc*>(GetItemData(nSelection));
}

BOOL CZUVIFontComboBox::PreTranslateMessage(MSG* pMsg)
{
    // Calls CComboBox directly, so any handling in CZUVIComboBox is bypassed.
    return CComboBox::PreTranslateMessage(pMsg);
}

int CZUVIFontComboBox::CompareItem(LPCOMPAREITEMSTRUCT lpCIS)
{
    CString strFirst;
    CString strSecond;
    GetLBText(int(lpCIS->itemID1), strFirst);
    GetLBText(int(lpCIS->itemID2), strSecond);
    // Compare is case-sensitive, so names differing only in case do not count as equal.
    return strFirst.Compare(strSecond);
}

// --- drawing -----------------------------------------------------------------------------------------

void CZUVIFontComboBox::LoadGlyphs()
{
    CZUVILocalResource localResource;
    m_Images.SetImageSize(SIZE{kGlyphWidth, kGlyphHeight});
    // The rich set needs alpha images allowed, at least 16 bits per pixel and a successful load;
    // failing any of these, the plain set is used with white as its transparent colour.
    if (ZUVIGlobalData.allowAlphaImageSets && ZUVIGlobalData.bitsPerPixel >= 16 &&
        m_Images.Load(IDB_ZUVI_RIBBON_FONT_TYPES_RICH))
    {
        ZUVIGlobalUtils.ScaleToolBarImagesForDpi(m_Images);
        return;
    }
    m_Images.SetTransparentColor(RGB(255, 255, 255));
    m_Images.Load(IDB_ZUVI_RIBBON_FONT_TYPES);
}

void CZUVIFontComboBox::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    if (!HasGlyphs())
        LoadGlyphs();
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    CZUVIDCStateSaver saved(*pDC);
    const BOOL bSelected = IsItemDrawnSelected(*lpDIS);
    const int nItem = int(lpDIS->itemID);
    const COLORREF clrText = OnFillItem(pDC, nItem, lpDIS->rcItem, FALSE, bSelected);
    if (clrText != COLORREF(-1))
        pDC->SetTextColor(clrText);
    pDC->SetBkMode(TRANSPARENT);
    // An empty box can ask for item -1; its background is already filled and there is no text to
    // fetch.
    if (nItem < 0)
        return;

    CRect rectText = lpDIS->rcItem;
    const auto* pDesc = reinterpret_cast<const CZUVIFontDesc*>(lpDIS->itemData);
    if (pDesc != nullptr)
    {
        const CSize sizeGlyph = m_Images.GetImageSize();
        const int nImage = pDesc->GetImageIndex();
        // Fonts with neither bit, such as raster fonts, get no glyph but keep the indent below.
        const BOOL bHasGlyph = (pDesc->m_nType & (DEVICE_FONTTYPE | TRUETYPE_FONTTYPE)) != 0;
        if (bHasGlyph && nImage >= 0 && nImage < m_Images.GetCount())
        {
            const BYTE alpha = (lpDIS->itemState & ODS_DISABLED) != 0 ? 127 : 255;
            // Centres the glyph vertically: a 15-pixel glyph in a 23-pixel row starts 4 pixels
            // down.
            const CRect rectGlyph(CPoint(rectText.left, rectText.top + (rectText.Height() - sizeGlyph.cy) / 2),
                                  sizeGlyph);
            m_Images.Draw(pDC, rectGlyph, nImage, 0, 0, RECT{0, 0, 0, 0}, alpha);
        }
        // Names line up in one column, whether their font has a type glyph or not.
        rectText.left += ZUVIGlobalUtils.ScaleForDpi(kGlyphWidth + kGlyphGap);
    }
    CString strText;
    GetLBText(nItem, strText);
    // Declared before the selector so that it is destroyed after it; the font must outlive its
    // selection into the DC.
    CFont fontItem;
    CZUVIObjectSelector font(*pDC);
    if (pDesc != nullptr && CreateItemFont(fontItem, *pDesc))
        font.Select(&fontItem);
    else
        font.Select(GetFont());
    pDC->DrawText(strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    DrawMarkedSeparator(pDC, *lpDIS);
}

// On FALSE the font is not usable and the callers do without it. The base LOGFONT comes from the
// box's font, or from the library's regular font if the box has none or it cannot be read.
BOOL CZUVIFontComboBox::CreateItemFont(CFont& font, const CZUVIFontDesc& desc)
{
    if (!CZUVIRibbonFontComboBox::m_bDrawUsingFont)
        return FALSE;
    CFont* pBoxFont = GetFont();
    LOGFONT lfBase{};
    if (pBoxFont == nullptr || pBoxFont->GetLogFont(&lfBase) == 0)
        ZUVIGlobalData.regularFont.GetLogFont(&lfBase);
    return desc.CreateFaceFont(font, lfBase);
}

CSize CZUVIFontComboBox::GetItemExtent(CDC* pDC, int nIndex)
{
    CString strText;
    GetLBText(nIndex, strText);
    // Measured in the face it is drawn in.
    CFont fontItem;
    CZUVIObjectSelector font(*pDC);
    const auto* pDesc = reinterpret_cast<const CZUVIFontDesc*>(GetItemData(nIndex));
    if (pDesc != nullptr && CreateItemFont(fontItem, *pDesc))
        font.Select(&fontItem);
    const CSize sizeText = pDC->GetTextExtent(strText);
    TEXTMETRICW tm{};
    pDC->GetTextMetrics(&tm);
    // Text 100 wide, an average character of 7 and a border of 1 give 109; loaded 16-pixel glyphs
    // and a gap of 4 raise that to 129.
    int cx = sizeText.cx + tm.tmAveCharWidth + 2 * ::GetSystemMetrics(SM_CXBORDER);
    if (HasGlyphs())
        cx += m_Images.GetImageSize().cx + ZUVIGlobalUtils.ScaleForDpi(kGlyphGap);
    return CSize(cx, std::max<int>(kGlyphHeight, sizeText.cy));
}

int CZUVIFontComboBox::GetItemHeight()
{
    // With a base height of 13 and a scaled glyph height of 15 the result is 15, or 19 when names
    // use their own faces.
    const int nHeight = std::max(CZUVIComboBox::GetItemHeight(), ZUVIGlobalUtils.ScaleForDpi(kGlyphHeight));
    return CZUVIRibbonFontComboBox::m_bDrawUsingFont ? nHeight + kOwnFaceExtraHeight : nHeight;
}
