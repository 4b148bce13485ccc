/*
 * Backs a dialog button with an embedded palette button that holds the items, the images and the
 * selection. Items are pushed straight into the gallery's icon vector and its count is raised with
 * them. Painting looks up the selected item and lets the gallery draw it beside the arrow. A click
 * hands the control's id, window and parent to the gallery and then opens its popup, or closes the
 * one that is open.
 */
#include "uilib/ribbon/galleries/ZUVIRibbonComboGalleryCtrl.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonComboGalleryCtrl, CZUVIMenuButton)

namespace ribbon_combo_gallery
{
// Menu glyphs of the drop-down arrow.
constexpr int GlyphArrowDown = 13;
constexpr int GlyphArrowRight = 14;
}  // namespace ribbon_combo_gallery

CZUVIRibbonComboGalleryCtrl::CZUVIRibbonComboGalleryCtrl()
{
    m_bDrawFocus = FALSE;
    m_Gallery.SetMenuIconsInRow(1);
    m_Gallery.SetButtonMode(TRUE);
    // List mode is stored only while button mode is on, so this call has to come after
    // SetButtonMode.
    m_Gallery.SetListMode(TRUE);
}

int CZUVIRibbonComboGalleryCtrl::AddItem(LPCTSTR lpszText, int nImageIndex)
{
    CString title = lpszText != nullptr ? lpszText : _T("");
    CString description;
    // Only the first line break splits the text: "Red\nWarm\nDark" gives the title "Red" and the
    // description "Warm\nDark".
    const int nBreak = title.Find(_T('\n'));
    if (nBreak >= 0)
    {
        description = title.Mid(nBreak + 1);
        title = title.Left(nBreak);
    }
    // The old count is the new item's index. Count and vector must grow together: the gallery
    // rebuilds its icons from the count when the vector is empty, and the texts set here would not
    // come back.
    const int nItem = m_Gallery.m_nIcons++;
    auto* pIcon = new CZUVIRibbonPaletteIcon(&m_Gallery, nItem);
    pIcon->SetText(title);
    pIcon->SetImageIndex(nImageIndex);
    m_Gallery.m_arIcons.push_back(pIcon);
    // Either every item shows a second line or none does.
    if (!description.IsEmpty() && !m_bHasDescriptions)
    {
        m_bHasDescriptions = TRUE;
        for (CZUVIBaseRibbonElement* pElement : m_Gallery.m_arIcons)
            if (pElement != pIcon)
                pElement->SetDescription(_T(" "));
    }
    if (m_bHasDescriptions)
        pIcon->SetDescription(description.IsEmpty() ? _T(" ") : LPCTSTR(description));
    return nItem;
}

void CZUVIRibbonComboGalleryCtrl::AddSubItem(UINT nID, LPCTSTR lpszText, BOOL bOnTop)
{
    auto* pButton = new CZUVIRibbonButton(nID, lpszText);
    pButton->SetNotifyWnd(GetParent());
    m_Gallery.AddSubItem(pButton, -1, bOnTop);
}

void CZUVIRibbonComboGalleryCtrl::Clear()
{
    m_Gallery.Clear();
    m_Gallery.RemoveAllSubItems();
    // The gallery's Clear forgets the remembered selection and drops the images but keeps
    // m_nSelected, so the index is reset here. SetImages has to be called again for new images.
    m_Gallery.m_nSelected = -1;
    m_bHasDescriptions = FALSE;
    if (GetSafeHwnd() != nullptr)
        RedrawWindow();
}

void CZUVIRibbonComboGalleryCtrl::SetImages(UINT uiImagesPaletteResID, int cxPaletteImage)
{
    CZUVIToolBarImages& images = m_Gallery.m_imagesPalette;
    images.Clear();
    if (uiImagesPaletteResID == 0 || !images.Load(uiImagesPaletteResID))
        return;
    BITMAP bitmap{};
    const BOOL bHasBitmap =
        images.GetImageWell() != nullptr && ::GetObject(images.GetImageWell(), sizeof(bitmap), &bitmap) != 0;
    // The cells are as high as the bitmap, or square if its height cannot be read. The size is set
    // in unscaled pixels, before the resize below.
    images.SetImageSize(SIZE{cxPaletteImage, bHasBitmap ? bitmap.bmHeight : cxPaletteImage});
    if (ZUVIGlobalUtils.GetImageScale() != 1.0)
        images.SmoothResize(ZUVIGlobalUtils.GetImageScale());
}

int CZUVIRibbonComboGalleryCtrl::SelectItem(int nItem)
{
    const int nPrevious = m_Gallery.GetSelectedItem();
    // The gallery files its selection under its item id, so the control's id is set first when
    // there is none; OnShowMenu opens the popup under that same id.
    if (m_Gallery.GetItemID() == 0 && GetSafeHwnd() != nullptr)
        m_Gallery.SetItemID(GetDlgCtrlID());
    m_Gallery.SelectItem(nItem, FALSE, FALSE);
    if (GetSafeHwnd() != nullptr)
        RedrawWindow();
    return nPrevious;
}

CZUVIRibbonPaletteIcon* CZUVIRibbonComboGalleryCtrl::GetSelectedIcon() const
{
    std::vector<CZUVIRibbonPaletteIcon*> icons;
    m_Gallery.GetItemIcons(icons);
    const int nSelected = m_Gallery.GetSelectedItem();
    return nSelected >= 0 && nSelected < int(icons.size()) ? icons[nSelected] : nullptr;
}

void CZUVIRibbonComboGalleryCtrl::OnDraw(CDC* pDC, const CRect& rect, UINT uiState)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    CSize sizeGlyph;
    CZUVIMenuGlyphSet::GetSize(&sizeGlyph);
    CRect rectArrow = rect;
    rectArrow.left = rect.right - (sizeGlyph.cx + 2 * ZUVIGlobalUtils.ScaleForDpi(4));
    const BOOL bDisabled = (uiState & ODS_DISABLED) != 0 || !IsWindowEnabled();
    if (CZUVIRibbonPaletteIcon* pIcon = GetSelectedIcon())
    {
        CZUVIObjectSelector font(*pDC, &ZUVIGlobalData.regularFont);
        CZUVIBkModeSelector mode(*pDC, TRANSPARENT);
        const CSize sizeItem = pIcon->GetRegularSize(pDC);
        CRect rectItem(rect.left, rect.top + (rect.Height() - sizeItem.cy) / 2, rectArrow.left, 0);
        rectItem.bottom = rectItem.top + sizeItem.cy;
        COLORREF clrText = bDisabled ? pTheme->GetRibbonGalleryTextColor(TRUE) : GetTextColor();
        if (clrText == COLORREF(-1))
            clrText = IsHighlighted() ? pTheme->GetRibbonGalleryTextColor(FALSE) : ZUVIGlobalData.buttonTextColor;
        // The gallery takes on the control's disabled state just for this drawing and gets its own
        // back afterwards.
        const BOOL bGalleryDisabled = m_Gallery.IsDisabled();
        m_Gallery.SetDisabled(bDisabled);
        m_Gallery.OnDrawPaletteIcon(pDC, rectItem, pIcon->GetImageIndex(), pIcon, clrText);
        m_Gallery.SetDisabled(bGalleryDisabled);
    }
    CZUVIMenuGlyphSet::Draw(
        pDC, m_bRightArrow ? ribbon_combo_gallery::GlyphArrowRight : ribbon_combo_gallery::GlyphArrowDown, rectArrow,
        bDisabled ? CZUVIMenuGlyphSet::Gray : CZUVIMenuGlyphSet::Plain);
}

void CZUVIRibbonComboGalleryCtrl::OnShowMenu()
{
    if (m_Gallery.GetCount() == 0)
        return;
    if (m_Gallery.GetPopupMenu() != nullptr || m_Gallery.IsDroppedDown())
    {
        m_Gallery.ClosePopupMenu();
        return;
    }
    // The gallery needs these before it opens: the id finds the remembered selection and the host
    // gives the popup its place. SetUseItemId is repeated at each opening because GetID clears it
    // once it has answered.
    m_Gallery.SetItemID(GetDlgCtrlID());
    m_Gallery.SetUseItemId(TRUE);
    m_Gallery.SetHostWindow(this);
    m_Gallery.SetButtonMode(TRUE);
    m_Gallery.SetNotifyWnd(GetParent());
    m_Gallery.OnShowPopupMenu();
}
