/*
 * Lets the user choose one of many small items, either from a scrollable grid drawn inline or from
 * a drop-down. m_arIcons owns the group captions, the item icons and, outside list mode, the up,
 * down and more icons at the end; an item's index is its place among the item icons alone. Layout
 * runs from GetRegularSize, which picks the columns, through OnAfterChangeRect, which works out
 * rows and scroll range, to RepositionIcons. Clicks and SelectItem store the chosen index per
 * command id, and OnShowPopupMenu takes it from there before it opens the popup.
 */
#include "uilib/ribbon/galleries/ZUVIRibbonPaletteButton.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/elements/ZUVIRibbonLabel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenu.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"

#include <algorithm>
#include <map>

IMPLEMENT_DYNCREATE(CZUVIRibbonPaletteButton, CZUVIRibbonButton)

namespace ribbon_palette_button
{
// The last chosen item per command id, kept between popups for the whole process.
std::map<UINT, int>& SelectionMap()
{
    // Entries are keyed by m_nPaletteID, or by m_nID when that is 0, so galleries with the same id
    // share one remembered choice. As a local static the map is built at its first use.
    static std::map<UINT, int> selections;
    return selections;
}

int Margin()
{
    return ZUVIGlobalUtils.ScaleForDpi(4);
}

constexpr int DefaultColumns = 6;
constexpr int PopupColumns = 3;
constexpr int MinMenuColumns = 4;
constexpr int SmallIconMenuColumns = 10;
}  // namespace ribbon_palette_button

using namespace ribbon_palette_button;

CZUVIRibbonPaletteButton::CZUVIRibbonPaletteButton()
{
    CommonInit();
}

CZUVIRibbonPaletteButton::CZUVIRibbonPaletteButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex,
                                                   int nLargeImageIndex, UINT uiImagesPaletteResID, int cxPaletteImage)
    : CZUVIRibbonButton(nID, lpszText, nSmallImageIndex, nLargeImageIndex)
{
    CommonInit();
    // Without a resource, or when it fails to load, the gallery keeps 0 items; IsButtonMode then
    // treats it as a plain button and OnShowPopupMenu opens nothing.
    if (uiImagesPaletteResID == 0 || !m_imagesPalette.Load(uiImagesPaletteResID))
        return;
    BITMAP bitmap{};
    if (m_imagesPalette.GetImageWell() != nullptr &&
        ::GetObject(m_imagesPalette.GetImageWell(), sizeof(bitmap), &bitmap) != 0)
        m_imagesPalette.SetImageSize(SIZE{cxPaletteImage, bitmap.bmHeight});
    if (ZUVIGlobalUtils.GetImageScale() != 1.0)
        m_imagesPalette.SmoothResize(ZUVIGlobalUtils.GetImageScale());
    m_nIcons = m_imagesPalette.GetCount();
    CreateIcons();
}

CZUVIRibbonPaletteButton::CZUVIRibbonPaletteButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex,
                                                   int nLargeImageIndex, CSize sizeIcon, int nIconsNum,
                                                   BOOL bDefaultButtonStyle)
    : CZUVIRibbonButton(nID, lpszText, nSmallImageIndex, nLargeImageIndex)
{
    CommonInit();
    m_bIsOwnerDraw = TRUE;
    m_bDefaultButtonStyle = bDefaultButtonStyle;
    m_sizeOwnerIcon = sizeIcon;
    m_nIcons = nIconsNum;
    CreateIcons();
}

CZUVIRibbonPaletteButton::~CZUVIRibbonPaletteButton()
{
    RemoveIcons();
}

void CZUVIRibbonPaletteButton::CommonInit()
{
    // Shown as a button, a gallery is a pure drop-down.
    m_bIsDefaultCommand = FALSE;
}

// ---------------------------------------------------------------------------------------------
// Items, groups and icons

void CZUVIRibbonPaletteButton::AddGroup(LPCTSTR lpszGroupName, int nIconsNum)
{
    if (!m_bIsOwnerDraw)
        return;
    m_arGroupNames.push_back(lpszGroupName != nullptr ? lpszGroupName : _T(""));
    // m_arGroupLen holds the index of the group's first item, not its length: with 4 items already
    // there, a group of 3 records 4 and raises the count to 7.
    m_arGroupLen.push_back(m_nIcons);
    m_nIcons += std::max(0, nIconsNum);
    // The icons no longer match the count, so they are dropped; GetRegularSize and OnShowPopupMenu
    // build them again when they find the vector empty.
    RemoveIcons();
}

// The gallery owns its icons, so icon pointers handed out by GetItemIcons, GetScrollIcon or
// GetMenuElements are dead after this call.
void CZUVIRibbonPaletteButton::RemoveIcons()
{
    for (CZUVIBaseRibbonElement* pIcon : m_arIcons)
        delete pIcon;
    m_arIcons.clear();
}

void CZUVIRibbonPaletteButton::CreateIcons()
{
    RemoveIcons();
    size_t nGroup = 0;
    for (int i = 0; i < m_nIcons; i++)
    {
        // One cursor walks the group starts in step with the items: starts 0 and 4 put captions in
        // front of items 0 and 4. A caption takes a place in m_arIcons but no item index.
        if (nGroup < m_arGroupLen.size() && m_arGroupLen[nGroup] == i)
        {
            const CString& name = m_arGroupNames[nGroup++];
            auto* pCaption = new CZUVIRibbonLabel(name.IsEmpty() ? _T("   ") : LPCTSTR(name));
            pCaption->SetMenuLabel(TRUE);
            pCaption->SetParentCategory(GetParentCategory());
            pCaption->SetParentMenu(GetParentMenuBar());
            m_arIcons.push_back(pCaption);
        }
        auto* pIcon = new CZUVIRibbonPaletteIcon(this, i);
        pIcon->SetChecked(i == m_nSelected);
        if (i < int(m_arKeys.size()) && !m_arKeys[i].IsEmpty())
            pIcon->SetKeys(m_arKeys[i]);
        m_arIcons.push_back(pIcon);
    }
    // The scroll icons belong to the inline grid, which a list does not have. They are added last,
    // after the items.
    if (m_bIsListMode)
        return;
    for (int nIndex :
         {CZUVIRibbonPaletteIcon::RowUpIndex, CZUVIRibbonPaletteIcon::RowDownIndex, CZUVIRibbonPaletteIcon::MoreIndex})
        m_arIcons.push_back(new CZUVIRibbonPaletteIcon(this, nIndex));
}

void CZUVIRibbonPaletteButton::GetItemIcons(std::vector<CZUVIRibbonPaletteIcon*>& icons) const
{
    for (CZUVIBaseRibbonElement* pElement : m_arIcons)
    {
        // Captions fail the cast and scroll icons are filtered out, so a position in the result is
        // the item index. Results are appended, so callers pass an empty vector.
        auto* pIcon = DYNAMIC_DOWNCAST(CZUVIRibbonPaletteIcon, pElement);
        if (pIcon != nullptr && !pIcon->IsScrollIcon())
            icons.push_back(pIcon);
    }
}

CZUVIRibbonPaletteIcon* CZUVIRibbonPaletteButton::GetScrollIcon(int nIndex) const
{
    for (CZUVIBaseRibbonElement* pElement : m_arIcons)
    {
        auto* pIcon = DYNAMIC_DOWNCAST(CZUVIRibbonPaletteIcon, pElement);
        if (pIcon != nullptr && pIcon->GetIndex() == nIndex)
            return pIcon;
    }
    return nullptr;
}

void CZUVIRibbonPaletteButton::SetItemToolTip(int nItem, LPCTSTR lpszText)
{
    if (nItem < 0)
        return;
    // The array grows with empty strings up to the item, so texts may be set in any order and
    // before the items exist.
    if (int(m_arToolTips.size()) <= nItem)
        m_arToolTips.resize(nItem + 1);
    m_arToolTips[nItem] = lpszText;
}

void CZUVIRibbonPaletteButton::SetItemKeys(int nItem, LPCTSTR lpszKeys)
{
    if (nItem < 0)
        return;
    if (int(m_arKeys.size()) <= nItem)
        m_arKeys.resize(nItem + 1);
    m_arKeys[nItem] = lpszKeys;
}

void CZUVIRibbonPaletteButton::Clear()
{
    // The remembered choice has to go with the items, or the next popup would select an old index
    // among new ones. m_nSelected itself is left alone.
    SelectionMap().erase(m_nPaletteID != 0 ? m_nPaletteID : m_nID);
    RemoveIcons();
    m_arGroupNames.clear();
    m_arGroupLen.clear();
    m_arToolTips.clear();
    m_arKeys.clear();
    m_imagesPalette.Clear();
    m_nScrollOffset = 0;
    m_nScrollTotal = 0;
    m_nIcons = 0;
}

void CZUVIRibbonPaletteButton::SetListMode(BOOL bListMode, int)
{
    // Only a gallery shown as a plain drop-down lists its items.
    m_bIsListMode = bListMode && m_bIsButtonMode;
    if (!m_bIsListMode)
        return;
    // Scroll icons already created are deleted and the rest keep their order. Turning list mode
    // off does not bring them back; the next CreateIcons does.
    std::vector<CZUVIBaseRibbonElement*> kept;
    for (CZUVIBaseRibbonElement* pElement : m_arIcons)
    {
        auto* pIcon = DYNAMIC_DOWNCAST(CZUVIRibbonPaletteIcon, pElement);
        if (pIcon != nullptr && pIcon->IsScrollIcon())
            delete pIcon;
        else
            kept.push_back(pElement);
    }
    m_arIcons = kept;
}

void CZUVIRibbonPaletteButton::EnableMenuResize(BOOL bEnable, BOOL bVertcalOnly)
{
    m_bEnableMenuResize = bEnable;
    m_bMenuResizeVertical = bVertcalOnly;
}

void CZUVIRibbonPaletteButton::GetMenuElements(std::vector<CZUVIBaseRibbonElement*>& elements) const
{
    for (CZUVIBaseRibbonElement* pSubItem : m_subItems)
        elements.push_back(pSubItem);
    for (CZUVIBaseRibbonElement* pElement : m_arIcons)
    {
        auto* pIcon = DYNAMIC_DOWNCAST(CZUVIRibbonPaletteIcon, pElement);
        if (pIcon == nullptr || !pIcon->IsScrollIcon())
            elements.push_back(pElement);
    }
}

// ---------------------------------------------------------------------------------------------
// Selection

int CZUVIRibbonPaletteButton::GetLastSelectedItem(UINT uiCmdID)
{
    // The lookup uses find because operator[] would insert 0 for an unknown id, which reads as the
    // first item being selected.
    const auto it = SelectionMap().find(uiCmdID);
    return it == SelectionMap().end() ? -1 : it->second;
}

void CZUVIRibbonPaletteButton::RememberSelection()
{
    SelectionMap()[m_nPaletteID != 0 ? m_nPaletteID : m_nID] = m_nSelected;
}

void CZUVIRibbonPaletteButton::SelectItem(int nItem, BOOL bMakeVisible, BOOL)
{
    // The index is not checked against the count: -1, or one past the last item, simply leaves
    // every item unchecked.
    m_nSelected = nItem;
    std::vector<CZUVIRibbonPaletteIcon*> icons;
    GetItemIcons(icons);
    for (int i = 0; i < int(icons.size()); i++)
        icons[i]->SetChecked(i == nItem);
    if (bMakeVisible)
        EnsureVisible(nItem, FALSE);
    RememberSelection();
    RedrawWithHost();
}

void CZUVIRibbonPaletteButton::SetUseItemId(BOOL bSet)
{
    m_bUseItemId = bSet;
    // On a copy the flag is set or cleared on the original as well, so an id answered by the copy
    // is not answered again by the original.
    if (auto* pOriginal = DYNAMIC_DOWNCAST(CZUVIRibbonPaletteButton, GetOriginal()))
        pOriginal->m_bUseItemId = bSet;
}

UINT CZUVIRibbonPaletteButton::GetID() const
{
    // Asking has a side effect although the method is const: with m_nID 100 and m_nPaletteID 200,
    // the first call after SetUseItemId(TRUE) gives 200 and the next gives 100. Code that only
    // needs a key reads the two fields directly.
    if (!m_bUseItemId)
        return m_nID;
    // The item id is reported once, for the choice just made.
    auto* pThis = const_cast<CZUVIRibbonPaletteButton*>(this);
    pThis->SetUseItemId(FALSE);
    return m_nPaletteID;
}

void CZUVIRibbonPaletteButton::SetFirstVisibleRow(int nRow)
{
    // std::clamp needs an upper bound that is not below the lower one, hence the inner max; with
    // nothing to scroll the first row stays 0.
    m_nScrollOffset = std::clamp(nRow, 0, std::max(0, m_nScrollTotal));
}

void CZUVIRibbonPaletteButton::EnsureVisible(int nItem, BOOL bRedraw)
{
    std::vector<CZUVIRibbonPaletteIcon*> icons;
    GetItemIcons(icons);
    // An item with a rectangle is already in view, and without columns there is no grid to scroll.
    // In both cases, as for a bad index, nothing moves.
    if (nItem < 0 || nItem >= int(icons.size()) || m_nPanelColumns <= 0 || !icons[nItem]->GetRect().IsRectEmpty())
        return;
    const int nOld = m_nScrollOffset;
    // The item's row becomes the first one shown: item 13 in 5 columns is in row 2. If only 1 row
    // can be scrolled, row 1 comes first and the item shows further down.
    SetFirstVisibleRow(std::min(m_nScrollTotal, nItem / m_nPanelColumns));
    if (m_nScrollOffset == nOld)
        return;
    RepositionIcons();
    if (bRedraw)
        RedrawWithHost();
}

void CZUVIRibbonPaletteButton::RedrawWithHost()
{
    Redraw();
    if (m_pHostWnd != nullptr && m_pHostWnd->GetSafeHwnd() != nullptr)
        m_pHostWnd->RedrawWindow();
}

// ---------------------------------------------------------------------------------------------
// Clicks

void CZUVIRibbonPaletteButton::ScrollRows(int nDelta)
{
    const int nOld = m_nScrollOffset;
    SetFirstVisibleRow(m_nScrollOffset + nDelta);
    if (m_nScrollOffset == nOld)
        return;
    RepositionIcons();
    Redraw();
}

void CZUVIRibbonPaletteButton::OnClickIcon(CZUVIRibbonPaletteIcon* pIcon)
{
    if (pIcon == nullptr)
        return;
    if (pIcon->IsScrollDownIcon())
    {
        ScrollRows(1);
        return;
    }
    if (pIcon->IsScrollUpIcon())
    {
        ScrollRows(-1);
        return;
    }
    if (pIcon->IsMoreIcon())
        return;
    std::vector<CZUVIRibbonPaletteIcon*> icons;
    GetItemIcons(icons);
    int nItem = -1;
    for (int i = 0; i < int(icons.size()); i++)
    {
        // The clicked icon is matched by address, so it must be one of this gallery's own; an icon
        // from elsewhere leaves m_nSelected and the remembered choice unchanged.
        icons[i]->SetChecked(icons[i] == pIcon);
        if (icons[i] == pIcon)
            nItem = i;
    }
    if (nItem < 0)
        return;
    m_nSelected = nItem;
    // An empty rectangle means the item lies outside the rows shown, so the inline grid is
    // scrolled to it before it is painted again.
    if (pIcon->GetRect().IsRectEmpty() && m_nPanelColumns > 0)
    {
        SetFirstVisibleRow(std::min(m_nScrollTotal, nItem / m_nPanelColumns));
        RepositionIcons();
    }
    RememberSelection();
    RedrawWithHost();
}

// ---------------------------------------------------------------------------------------------
// Tooltips

CString CZUVIRibbonPaletteButton::GetToolTipPart(int nItem, int nPart) const
{
    // An item's text holds up to three lines: tooltip, description and label, as parts 0, 1 and 2.
    // From "Red\nWarm colour", part 1 is "Warm colour" and part 2 is empty.
    if (nItem < 0 || nItem >= int(m_arToolTips.size()))
        return CString();
    CString text = m_arToolTips[nItem];
    for (int i = 0; i < nPart; i++)
    {
        const int nBreak = text.Find(_T('\n'));
        if (nBreak < 0)
            return CString();
        text = text.Mid(nBreak + 1);
    }
    const int nEnd = text.Find(_T('\n'));
    return nEnd < 0 ? text : text.Left(nEnd);
}

CString CZUVIRibbonPaletteButton::GetIconToolTip(const CZUVIRibbonPaletteIcon* pIcon) const
{
    if (pIcon == nullptr)
        return CString();
    CString text;
    if (pIcon->IsMoreIcon())
    {
        text.LoadString(IDS_ZUVI_RIBBON_GALLERY_MORE);
        return text;
    }
    if (pIcon->IsScrollIcon())
    {
        CString format;
        if (m_nRows == 1)
        {
            format.LoadString(IDS_ZUVI_RIBBON_GALLERY_ROW);
            text.Format(format, m_nScrollOffset + 1, m_nScrollTotal + 1);
        }
        else
        {
            // m_nScrollTotal counts the rows out of view, so all rows are that plus the rows
            // shown: an offset of 1 with 3 rows shown and 4 hidden gives 2, 4 and 7.
            format.LoadString(IDS_ZUVI_RIBBON_GALLERY_ROWS);
            text.Format(format, m_nScrollOffset + 1, m_nScrollOffset + m_nRows, m_nRows + m_nScrollTotal);
        }
        return text;
    }
    return GetToolTipPart(pIcon->GetIndex(), 0);
}

CString CZUVIRibbonPaletteButton::GetIconDescription(const CZUVIRibbonPaletteIcon* pIcon) const
{
    if (pIcon == nullptr)
        return CString();
    return pIcon->IsScrollIcon() ? GetDescription() : GetToolTipPart(pIcon->GetIndex(), 1);
}

CString CZUVIRibbonPaletteButton::GetIconLabel(const CZUVIRibbonPaletteIcon* pIcon) const
{
    if (pIcon == nullptr)
        return CString();
    const CString label = pIcon->IsScrollIcon() ? CString() : GetToolTipPart(pIcon->GetIndex(), 2);
    return label.IsEmpty() ? GetIconToolTip(pIcon) : label;
}

// ---------------------------------------------------------------------------------------------
// Sizes and modes

CSize CZUVIRibbonPaletteButton::GetIconSize() const
{
    if (m_bIsOwnerDraw)
        return m_sizeOwnerIcon;
    if (m_imagesPalette.GetCount() > 0)
        return m_imagesPalette.GetImageSize();
    // With no images the zero size makes OnAfterChangeRect give up the grid instead of dividing by
    // it.
    return CSize(0, 0);
}

CSize CZUVIRibbonPaletteButton::GetItemSize() const
{
    CSize size = GetIconSize();
    if (m_bEnableCheckBoxes && !m_bCheckBoxOverlap)
        size.cx += CZUVIVisualManager::GetCurrentManager()->GetCheckRadioDefaultSize().cx;
    return size;
}

void CZUVIRibbonPaletteButton::EnableCheckBoxes(BOOL bEnable, int nLocation, BOOL bOverlap)
{
    m_bEnableCheckBoxes = bEnable;
    // 0 is top left, 1 bottom left, 2 top right and 3 bottom right, as GetCheckBoxRect reads them.
    m_nCheckBoxLocation = std::clamp(nLocation, 0, 3);
    m_bCheckBoxOverlap = bOverlap;
}

// The check box in the chosen corner of an item, shifted 2 pixels outwards; empty when the item is
// too small for it.
CRect CZUVIRibbonPaletteButton::GetCheckBoxRect(const CRect& rectIcon) const
{
    if (!m_bEnableCheckBoxes || rectIcon.IsRectEmpty())
        return CRect();
    const CSize sizeBox = CZUVIVisualManager::GetCurrentManager()->GetCheckRadioDefaultSize();
    const int nInset = Margin() + 1;
    if (rectIcon.Width() < Margin() + 2 * sizeBox.cx || rectIcon.Height() < Margin() + 2 * sizeBox.cy)
        return CRect();
    CRect rectInner = rectIcon;
    rectInner.DeflateRect(nInset, nInset);
    const BOOL bRight = m_nCheckBoxLocation >= 2;
    const BOOL bBottom = m_nCheckBoxLocation == 1 || m_nCheckBoxLocation == 3;
    // In an item 48 wide, with a 13 pixel box and a margin of 4, the inner rectangle runs from 5
    // to 43, so the box starts at 3 on the left or at 32 on the right.
    const int x = bRight ? rectInner.right - sizeBox.cx + 2 : rectInner.left - 2;
    const int y = bBottom ? rectInner.bottom - sizeBox.cy : rectInner.top;
    return CRect(CPoint(x, y), sizeBox);
}

int CZUVIRibbonPaletteButton::GetMenuRowHeight() const
{
    return GetItemSize().cy + (m_bSmallIcons ? 0 : 2 * Margin());
}

BOOL CZUVIRibbonPaletteButton::IsButtonMode() const
{
    // This one test decides how the gallery is measured, hit and opened. An empty gallery counts
    // as a button, and so does one that ReduceSize has collapsed.
    return IsQATCopy() || IsToolbarMode() || GetParentGroup() != nullptr || m_bIsButtonMode || m_bIsCollapsed ||
           m_nIcons == 0 || IsCommandListItem();
}

CSize CZUVIRibbonPaletteButton::GetLargeImageSizeOfCategory() const
{
    CZUVIRibbonCategory* pCategory = GetParentCategory();
    return pCategory != nullptr ? pCategory->GetImageSize(TRUE) : CSize(32, 32);
}

void CZUVIRibbonPaletteButton::UpdateSmallIconMode()
{
    CZUVIRibbonCategory* pCategory = GetParentCategory();
    const int nSmallImageHeight = pCategory != nullptr ? pCategory->GetImageSize(FALSE).cy : 16;
    // Items up to one and a half small images high count as small: for 16 pixel images that is 24.
    // Small items get no margins and fill several rows.
    m_bSmallIcons = 3 * nSmallImageHeight / 2 >= GetItemSize().cy || IsSmallIconLook();
}

BOOL CZUVIRibbonPaletteButton::IsInPopupHost() const
{
    CZUVIRibbonPanelMenuBar* pMenuBar = GetParentMenuBar();
    return pMenuBar != nullptr && pMenuBar->GetCategory() == nullptr && !pMenuBar->IsWholeRibbonPopup();
}

CSize CZUVIRibbonPaletteButton::GetRegularSize(CDC* pDC)
{
    const CSize sizeItem = GetItemSize();
    // The small-icon state must be fresh here, since the column count and both size formulas below
    // depend on it.
    UpdateSmallIconMode();
    // Columns start anew only when ResetMode has asked for it; until then the count that
    // ReduceSize has lowered is kept.
    if (m_bResetColumns && !m_bSmallIcons)
    {
        m_nIconsInRow = m_nInitialColumns > 0 ? m_nInitialColumns : DefaultColumns;
        if (IsInPopupHost())
            m_nIconsInRow = PopupColumns;
    }
    m_bResetColumns = FALSE;
    if (IsButtonMode())
        return CZUVIRibbonButton::GetRegularSize(pDC);
    if (m_arIcons.empty())
        CreateIcons();
    const int s = Margin();
    const CSize sizeLarge = GetLargeImageSizeOfCategory();
    CSize size;
    if (m_bSmallIcons)
    {
        // Small items fill the height of two large images, in at least 3 rows: 32 pixel images and
        // 16 pixel items give 4 rows. A zero height falls back to 3 and avoids the division.
        const int nRows =
            (sizeLarge.cy == 0 || sizeItem.cy == 0) ? 3 : std::max(3, int(2 * sizeLarge.cy / sizeItem.cy));
        size = CSize(m_nIconsInRow * sizeItem.cx, sizeItem.cy * nRows + 6);
    }
    else
    {
        // For 48 pixel square items, a margin of 4 and 6 columns this is 336 by 66, before the
        // scroll column is added.
        size = CSize(m_nIconsInRow * (sizeItem.cx + 2 * s), sizeItem.cy + 3 * s + 6);
    }
    size.cx += GetDropDownWidth() + 3 * s;
    return size;
}

CSize CZUVIRibbonPaletteButton::GetCompactSize(CDC* pDC)
{
    if (IsButtonMode())
        return CZUVIRibbonButton::GetCompactSize(pDC);
    return CZUVIRibbonButton::GetRegularSize(pDC);
}

BOOL CZUVIRibbonPaletteButton::HasLargeMode() const
{
    if (m_bIsButtonMode)
        return HasImage(RibbonImageLarge);
    return TRUE;
}

void CZUVIRibbonPaletteButton::ResetMode(BOOL bInMenu)
{
    CZUVIRibbonButton::ResetMode(bInMenu);
    m_bResetColumns = TRUE;
    m_bIsCollapsed = FALSE;
}

BOOL CZUVIRibbonPaletteButton::CanReduceSize() const
{
    return !m_bIsButtonMode && !m_bIsCollapsed;
}

void CZUVIRibbonPaletteButton::ReduceSize()
{
    // Each call gives up one column, from 6 to 5, 4 and 3, and the call after that collapses the
    // gallery to a button. Small-icon galleries collapse at once.
    if (!m_bSmallIcons && m_nIconsInRow > 3)
        m_nIconsInRow--;
    else
        m_bIsCollapsed = TRUE;
}

// ---------------------------------------------------------------------------------------------
// Inline layout

void CZUVIRibbonPaletteButton::ResetImages()
{
    m_imagesPalette.Mirror();
}

void CZUVIRibbonPaletteButton::OnAfterChangeRect(CDC* pDC)
{
    CZUVIRibbonButton::OnAfterChangeRect(pDC);
    m_nScrollOffset = 0;
    m_nScrollTotal = 0;
    const CSize sizeItem = GetItemSize();
    // Without an item size or a grid, zero columns make RepositionIcons hand the items empty
    // rectangles, so none can be hit.
    if (sizeItem.cx <= 0 || sizeItem.cy <= 0 || IsButtonMode())
    {
        m_nPanelColumns = 0;
        m_nRows = 0;
        RepositionIcons();
        return;
    }
    const int e = m_bSmallIcons ? 0 : Margin();
    const CRect rectGrid = GetGridRect();
    // Only whole cells count: a grid 300 by 120 with 48 pixel items and a margin of 4 has 56 pixel
    // cells, so 5 columns and 2 rows.
    m_nPanelColumns = std::max(0, int(rectGrid.Width() / (sizeItem.cx + 2 * e)));
    m_nRows = std::max(0, int(rectGrid.Height() / (sizeItem.cy + 2 * e)));
    if (m_nPanelColumns > 0)
    {
        m_nRows = std::max(1, m_nRows);
        // Fewer items than the grid holds leave nothing to scroll: the first row stays 0.
        const int nItemRows = m_nIcons / m_nPanelColumns + (m_nIcons % m_nPanelColumns != 0 ? 1 : 0);
        // 23 items in 5 columns make 5 rows; with 2 of them shown, 3 remain to scroll.
        m_nScrollTotal = std::max(0, nItemRows - m_nRows);
    }
    RepositionIcons();
}

CRect CZUVIRibbonPaletteButton::GetGridRect() const
{
    const int e = m_bSmallIcons ? 0 : Margin();
    CRect rectGrid = m_rect;
    // The strip on the right is left free for the scroll icons; RepositionScrollIcons uses the
    // same width.
    rectGrid.right -= GetDropDownWidth() + ZUVIGlobalUtils.ScaleForDpi(6);
    rectGrid.DeflateRect(0, e);
    return rectGrid;
}

void CZUVIRibbonPaletteButton::RepositionIcons()
{
    const CSize sizeItem = GetItemSize();
    const int e = m_bSmallIcons ? 0 : Margin();
    const CSize sizeCell(sizeItem.cx + 2 * e, sizeItem.cy + 2 * e);
    const CRect rectGrid = GetGridRect();
    // Spare height is split above and below: 120 pixels with two 56 pixel rows leave 8, so the
    // grid starts 4 lower.
    const int nOffset = std::max(0, int((rectGrid.Height() - m_nRows * sizeCell.cy) / 2));
    int nItem = 0;
    for (CZUVIBaseRibbonElement* pElement : m_arIcons)
    {
        pElement->SetParentMenu(GetParentMenuBar());
        auto* pIcon = DYNAMIC_DOWNCAST(CZUVIRibbonPaletteIcon, pElement);
        if (pIcon == nullptr)
        {
            // Group captions show only in the popup.
            pElement->SetRect(CRect());
            continue;
        }
        if (pIcon->IsScrollIcon())
            continue;
        // The rectangle stays empty for items outside the shown rows; EnsureVisible, OnClickIcon
        // and HitTest rely on that.
        CRect rectIcon;
        if (m_nPanelColumns > 0)
        {
            const int nRow = nItem / m_nPanelColumns;
            const int nColumn = nItem % m_nPanelColumns;
            if (nRow >= m_nScrollOffset && nRow < m_nScrollOffset + m_nRows)
            {
                // Item 13 in 5 columns is row 2, column 3; with the first shown row at 1 and 56
                // pixel cells it lands one cell down and 168 pixels right of the first column.
                const CPoint ptCell(rectGrid.left + Margin() / 2 + nColumn * sizeCell.cx,
                                    rectGrid.top + nOffset + (nRow - m_nScrollOffset) * sizeCell.cy);
                rectIcon = CRect(ptCell, sizeCell);
            }
            pIcon->m_bIsFirstInRow = nColumn == 0;
            pIcon->m_bIsLastInRow = nColumn == m_nPanelColumns - 1;
            pIcon->m_bIsFirstInColumn = nRow == m_nScrollOffset;
            pIcon->m_bIsLastInColumn = nRow == m_nScrollOffset + m_nRows - 1;
        }
        pIcon->SetRect(rectIcon);
        nItem++;
    }
    RepositionScrollIcons();
}

void CZUVIRibbonPaletteButton::RepositionScrollIcons()
{
    CZUVIRibbonPaletteIcon* pUp = GetScrollIcon(CZUVIRibbonPaletteIcon::RowUpIndex);
    CZUVIRibbonPaletteIcon* pDown = GetScrollIcon(CZUVIRibbonPaletteIcon::RowDownIndex);
    CZUVIRibbonPaletteIcon* pMore = GetScrollIcon(CZUVIRibbonPaletteIcon::MoreIndex);
    if (pUp == nullptr || pDown == nullptr || pMore == nullptr)
        return;
    if (m_nPanelColumns <= 0 || m_rect.IsRectEmpty())
    {
        for (CZUVIRibbonPaletteIcon* pIcon : {pUp, pDown, pMore})
            pIcon->SetRect(CRect());
        return;
    }
    CRect rectColumn = m_rect;
    rectColumn.DeflateRect(1, 3);
    rectColumn.right -= 2;
    rectColumn.left = rectColumn.right - (GetDropDownWidth() + ZUVIGlobalUtils.ScaleForDpi(6));
    // The more icon takes the rest of the division: a column 62 high gives 20, 20 and 22.
    const int nPart = rectColumn.Height() / 3;
    pUp->SetRect(CRect(rectColumn.left, rectColumn.top, rectColumn.right, rectColumn.top + nPart));
    pDown->SetRect(CRect(rectColumn.left, rectColumn.top + nPart, rectColumn.right, rectColumn.top + 2 * nPart));
    pMore->SetRect(CRect(rectColumn.left, rectColumn.top + 2 * nPart, rectColumn.right, rectColumn.bottom));
    pUp->SetDisabled(m_nScrollOffset <= 0);
    pDown->SetDisabled(m_nScrollOffset >= m_nScrollTotal);
}

// ---------------------------------------------------------------------------------------------
// Hit testing and states

CZUVIBaseRibbonElement* CZUVIRibbonPaletteButton::HitTest(CPoint point)
{
    // As a button the gallery is hit as a whole; as a grid only its icons are, and a gap between
    // them gives null.
    if (IsButtonMode())
        return this;
    if (IsDisabled())
        return nullptr;
    for (CZUVIBaseRibbonElement* pIcon : m_arIcons)
    {
        if (pIcon->GetRect().PtInRect(point))
            return pIcon;
    }
    return nullptr;
}

BOOL CZUVIRibbonPaletteButton::HasMenu() const
{
    return m_nIcons > 0 && !IsInMainPanel();
}

CZUVIBaseRibbonElement* CZUVIRibbonPaletteButton::GetPressed()
{
    for (CZUVIBaseRibbonElement* pIcon : m_arIcons)
    {
        if (CZUVIBaseRibbonElement* pPressed = pIcon->GetPressed())
            return pPressed;
    }
    return CZUVIRibbonButton::GetPressed();
}

CZUVIBaseRibbonElement* CZUVIRibbonPaletteButton::GetHighlighted()
{
    if (IsButtonMode())
        return CZUVIRibbonButton::GetHighlighted();
    for (CZUVIBaseRibbonElement* pIcon : m_arIcons)
    {
        if (CZUVIBaseRibbonElement* pHot = pIcon->GetHighlighted())
            return pHot;
    }
    return nullptr;
}

CZUVIBaseRibbonElement* CZUVIRibbonPaletteButton::GetDroppedDown()
{
    CZUVIRibbonPaletteIcon* pMore = GetScrollIcon(CZUVIRibbonPaletteIcon::MoreIndex);
    // OnShowPopupMenu records an inline gallery's popup on its more icon, so that icon is asked
    // first.
    if (pMore != nullptr && pMore->GetPopupMenu() != nullptr)
        return pMore;
    return CZUVIRibbonButton::GetDroppedDown();
}

void CZUVIRibbonPaletteButton::GetVisibleElements(std::vector<CZUVIBaseRibbonElement*>& elements)
{
    if (IsButtonMode())
    {
        elements.push_back(this);
        return;
    }
    for (CZUVIBaseRibbonElement* pIcon : m_arIcons)
        pIcon->GetVisibleElements(elements);
}

void CZUVIRibbonPaletteButton::SetParentCategory(CZUVIRibbonCategory* pCategory)
{
    CZUVIRibbonButton::SetParentCategory(pCategory);
    // The icons hold their own links to category and menu, so both setters pass a change on to
    // them.
    for (CZUVIBaseRibbonElement* pIcon : m_arIcons)
        pIcon->SetParentCategory(pCategory);
}

void CZUVIRibbonPaletteButton::SetParentMenu(CZUVIRibbonPanelMenuBar* pMenuBar)
{
    CZUVIRibbonButton::SetParentMenu(pMenuBar);
    for (CZUVIBaseRibbonElement* pIcon : m_arIcons)
        pIcon->SetParentMenu(pMenuBar);
}

void CZUVIRibbonPaletteButton::OnThemeChanged()
{
    CZUVIRibbonButton::OnThemeChanged();
    for (CZUVIBaseRibbonElement* pIcon : m_arIcons)
        pIcon->OnThemeChanged();
}

void CZUVIRibbonPaletteButton::OnEnable(BOOL bEnable)
{
    for (CZUVIBaseRibbonElement* pIcon : m_arIcons)
        pIcon->SetDisabled(!bEnable);
}

void CZUVIRibbonPaletteButton::OnSetFocus(BOOL bSet)
{
    if (CZUVIRibbonPaletteIcon* pMore = GetScrollIcon(CZUVIRibbonPaletteIcon::MoreIndex))
    {
        pMore->SetFocused(bSet);
        pMore->Redraw();
    }
}

BOOL CZUVIRibbonPaletteButton::FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data)
{
    if (!CZUVIRibbonButton::FillAccData(pHost, data))
        return FALSE;
    data.role = ROLE_SYSTEM_BUTTONDROPDOWNGRID;
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Copies

void CZUVIRibbonPaletteButton::CopyFrom(const CZUVIBaseRibbonElement& src)
{
    CZUVIRibbonButton::CopyFrom(src);
    auto* pSrc = DYNAMIC_DOWNCAST(CZUVIRibbonPaletteButton, const_cast<CZUVIBaseRibbonElement*>(&src));
    if (pSrc == nullptr)
        return;
    RemoveIcons();
    m_imagesPalette.Clear();
    pSrc->m_imagesPalette.CopyTo(m_imagesPalette);
    m_nPaletteID = pSrc->m_nPaletteID;
    m_bIsButtonMode = pSrc->m_bIsButtonMode;
    m_nIconsInRow = pSrc->m_nIconsInRow;
    m_nInitialColumns = pSrc->m_nInitialColumns;
    m_nSelected = pSrc->m_nSelected;
    m_bEnableMenuResize = pSrc->m_bEnableMenuResize;
    m_bMenuResizeVertical = pSrc->m_bMenuResizeVertical;
    m_nIconsInMenuRow = pSrc->m_nIconsInMenuRow;
    m_arToolTips = pSrc->m_arToolTips;
    m_arKeys = pSrc->m_arKeys;
    m_bIsOwnerDraw = pSrc->m_bIsOwnerDraw;
    m_bDefaultButtonStyle = pSrc->m_bDefaultButtonStyle;
    m_nIcons = pSrc->m_nIcons;
    m_bIsListMode = pSrc->m_bIsListMode;
    m_sizeOwnerIcon = pSrc->m_sizeOwnerIcon;
    m_arGroupNames = pSrc->m_arGroupNames;
    m_arGroupLen = pSrc->m_arGroupLen;
    m_bEnableCheckBoxes = pSrc->m_bEnableCheckBoxes;
    m_bCheckBoxOverlap = pSrc->m_bCheckBoxOverlap;
    m_nCheckBoxLocation = pSrc->m_nCheckBoxLocation;
    // This must follow the copies above: CreateIcons reads the count, groups, keys, selection and
    // list mode to build icons that belong to this button.
    CreateIcons();
    // Check states go with the items when both have the same count.
    std::vector<CZUVIRibbonPaletteIcon*> icons;
    std::vector<CZUVIRibbonPaletteIcon*> sourceIcons;
    GetItemIcons(icons);
    pSrc->GetItemIcons(sourceIcons);
    if (m_bEnableCheckBoxes && icons.size() == sourceIcons.size())
        for (size_t i = 0; i < icons.size(); i++)
            icons[i]->m_bCheckState = sourceIcons[i]->m_bCheckState;
}

// ---------------------------------------------------------------------------------------------
// The popup

CPoint CZUVIRibbonPaletteButton::GetPopupPoint() const
{
    CWnd* pWnd = m_pHostWnd != nullptr ? m_pHostWnd : GetParentWnd();
    CRect rect = m_rect;
    if (m_pHostWnd != nullptr)
        m_pHostWnd->GetClientRect(rect);
    pWnd->ClientToScreen(rect);
    const BOOL bRTL = (pWnd->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    // An item in a menu panel opens its popup at its side, an inline grid opens it over itself, 3
    // pixels below its top, and a button or host control right underneath. Right-to-left layouts
    // swap the edge.
    if (m_pHostWnd == nullptr && IsInMenuModePanel())
        return CPoint(bRTL ? rect.left : rect.right, rect.top);
    if (m_pHostWnd == nullptr && !IsButtonMode())
        return CPoint(bRTL ? rect.right : rect.left, rect.top + 3);
    return CPoint(bRTL ? rect.right : rect.left, rect.bottom);
}

int CZUVIRibbonPaletteButton::GetPopupWidth() const
{
    if (m_bIsListMode)
    {
        // With a host there is no font window: the texts are measured on the screen's device
        // context in the regular font, the one the combo gallery control draws with.
        CWnd* pFontWnd = m_pHostWnd == nullptr ? GetParentWnd() : nullptr;
        CClientDC dc(pFontWnd);
        HFONT hFont = pFontWnd != nullptr ? reinterpret_cast<HFONT>(pFontWnd->SendMessage(WM_GETFONT)) : nullptr;
        CZUVIObjectSelector font(dc, hFont != nullptr ? static_cast<HGDIOBJ>(hFont)
                                                      : ZUVIGlobalData.regularFont.GetSafeHandle());
        int nWidest = 0;
        for (CZUVIBaseRibbonElement* pIcon : m_arIcons)
            nWidest = std::max(nWidest, int(pIcon->GetRegularSize(&dc).cx));
        // Room is left for a scroll bar, and the popup is at least as wide as its host: 180 of
        // text and a 17 pixel bar make 197, but a host 240 wide gives 240.
        int nWidth = nWidest + ::GetSystemMetrics(SM_CXVSCROLL);
        if (m_pHostWnd != nullptr)
        {
            CRect rectHost;
            m_pHostWnd->GetClientRect(rectHost);
            nWidth = std::max(nWidth, int(rectHost.Width()));
        }
        return nWidth;
    }
    // A column count set for the menu wins. Otherwise an inline gallery with normal icons opens at
    // least as wide as its grid: 6 inline columns give 6, but 3 give the minimum of 4.
    int nPerRow = m_nIconsInMenuRow;
    if (nPerRow <= 0)
    {
        if (m_bSmallIcons)
            nPerRow = m_nInitialColumns > 0 ? m_nInitialColumns : SmallIconMenuColumns;
        else
            nPerRow = std::max(MinMenuColumns, IsButtonMode() ? MinMenuColumns : m_nIconsInRow);
    }
    const CSize sizeItem = GetItemSize();
    return nPerRow * (sizeItem.cx + (m_bSmallIcons ? 0 : 2 * Margin()));
}

// A gallery in a dialog control borrows the ribbon of the application's main frame.
BOOL CZUVIRibbonPaletteButton::AttachHostRibbon()
{
    if (m_pHostWnd == nullptr || GetParentWnd() != nullptr)
        return GetParentWnd() != nullptr;
    CWnd* pMain = AfxGetMainWnd();
    CZUVIRibbonBar* pRibbonBar = nullptr;
    if (auto* pFrame = DYNAMIC_DOWNCAST(CZUVIFrameWnd, pMain))
        pRibbonBar = pFrame->GetRibbonBar();
    else if (auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pMain))
        pRibbonBar = pMDIFrame->GetRibbonBar();
    // No main window, a frame of another kind or one without a ribbon all end here, and the popup
    // is not opened.
    if (pRibbonBar == nullptr)
        return FALSE;
    SetParentRibbonBar(pRibbonBar);
    return TRUE;
}

void CZUVIRibbonPaletteButton::OnShowPopupMenu()
{
    if (m_nIcons == 0 || (m_pHostWnd != nullptr && !AttachHostRibbon()))
        return;
    // This is asked after AttachHostRibbon, since a hosted gallery may have no parent window
    // before that.
    CWnd* pParent = GetParentWnd();
    CWnd* pWnd = m_pHostWnd != nullptr ? m_pHostWnd : GetAccHostWnd();
    if (pParent == nullptr || pParent->GetSafeHwnd() == nullptr || pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr)
        return;
    CWnd* pOwner = GetPopupOwner();
    if (pOwner == nullptr)
        return;
    CZUVIBaseRibbonElement::OnShowPopupMenu();
    if (m_arIcons.empty())
        CreateIcons();
    // RememberSelection uses the same key, so a choice made at another button of the command shows
    // up here. With nothing remembered the current selection stays.
    const UINT nKey = m_nPaletteID != 0 ? m_nPaletteID : m_nID;
    const int nRemembered = GetLastSelectedItem(nKey);
    if (nRemembered >= 0)
        SelectItem(nRemembered, FALSE, FALSE);

    // The popup belongs to the more icon of an inline grid, and to the gallery itself when it is a
    // button.
    CZUVIBaseRibbonElement* pMenuOwner = this;
    if (!IsButtonMode())
    {
        if (CZUVIRibbonPaletteIcon* pMore = GetScrollIcon(CZUVIRibbonPaletteIcon::MoreIndex))
            pMenuOwner = pMore;
    }
    const CPoint point = GetPopupPoint();
    auto* pMenu = new CZUVIRibbonPanelMenu(this);
    pMenu->GetRibbonMenuBar().SetMenuMode(TRUE);
    pMenu->GetRibbonMenuBar().SetMenuSize(GetPopupWidth(), 0);
    pMenu->SetParentRibbonElement(pMenuOwner);
    if (!pMenu->Create(pOwner, point.x, point.y, nullptr))
    {
        // A popup that could not be created must not leave the owner marked as dropped down.
        pMenuOwner->SetDroppedDown(static_cast<CZUVIPopupMenu*>(nullptr));
        return;
    }
    // The popup is recorded only once it has been created; the combo gallery control checks for an
    // open one to close it at the second click.
    pMenuOwner->SetDroppedDown(pMenu);
}
