/*
 * Extends the platform list box with a record for each item of an owner-drawn list, which holds
 * check, pin, badge, icon, tooltip and other settings. The record takes the place of the
 * platform's item data, and the message handlers translate so that the application still sees its
 * own value. Setters create a missing record, while getters fall back to a default. Separators and
 * the bold item are kept by index outside the records and are shifted on every insertion and
 * deletion. Item height follows from font, images, check boxes, pins, description rows and theme,
 * so changes to several of these end in ApplyItemHeight.
 */
#include "uilib/controls/lists/ZUVIListBox.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CZUVIListBox, CListBox)

BEGIN_MESSAGE_MAP(CZUVIListBox, CListBox)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_NCPAINT()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_CANCELMODE()
ON_WM_KEYDOWN()
ON_MESSAGE(WM_PRINT, &CZUVIListBox::OnPrint)
ON_MESSAGE(WM_VSCROLL, &CZUVIListBox::OnScrolled)
ON_MESSAGE(WM_HSCROLL, &CZUVIListBox::OnScrolled)
ON_MESSAGE(WM_MOUSEWHEEL, &CZUVIListBox::OnScrolled)
ON_MESSAGE(WM_SETFONT, &CZUVIListBox::OnSetFont)
ON_MESSAGE(WM_PRINTCLIENT, &CZUVIListBox::OnPrintClient)
ON_MESSAGE(LB_ADDSTRING, &CZUVIListBox::OnAddString)
ON_MESSAGE(LB_INSERTSTRING, &CZUVIListBox::OnInsertString)
ON_MESSAGE(LB_GETITEMDATA, &CZUVIListBox::OnGetItemData)
ON_MESSAGE(LB_SETITEMDATA, &CZUVIListBox::OnSetItemData)
ON_MESSAGE(LB_SETTABSTOPS, &CZUVIListBox::OnSetTabStops)
ON_MESSAGE(LB_SETCURSEL, &CZUVIListBox::OnSetCurSel)
ON_MESSAGE(LB_SELECTSTRING, &CZUVIListBox::OnSelectString)
ON_CONTROL_REFLECT_EX(LBN_SELCHANGE, &CZUVIListBox::OnSelChange)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CZUVIListBox::OnNeedTipText)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLAERO, &CZUVIListBox::OnSetControlAero)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLVMMODE, &CZUVIListBox::OnSetControlVMMode)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROBACKSTAGEMMODE, &CZUVIListBox::OnSetControlBackstageMode)
ON_REGISTERED_MESSAGE(RUVO_UPDATETOOLTIPS, &CZUVIListBox::OnUpdateToolTips)
ON_REGISTERED_MESSAGE(RUVO_CHANGEVISUALMANAGER, &CZUVIListBox::OnChangeVisualManager)
END_MESSAGE_MAP()

CZUVIListBoxItemData::~CZUVIListBoxItemData()
{
    // The record owns its icon, a copy made by SetItemIcon.
    if (hIcon != nullptr)
        ::DestroyIcon(hIcon);
}

CZUVIListBox::CZUVIListBox() : m_bVisualManagerStyle(ZUVIGlobalData.controlsFollowTheme)
{
    // Lets the window answer accessibility clients through the get_acc overrides of its class.
    EnableActiveAccessibility();
}

CZUVIListBox::~CZUVIListBox()
{
    CZUVITooltipManager::DeleteToolTip(m_pToolTip);
}

CZUVIVisualManager* CZUVIListBox::Theme()
{
    return CZUVIVisualManager::GetCurrentManager();
}

int CZUVIListBox::Scaled(int nPixels)
{
    return ZUVIGlobalUtils.ScaleForDpi(nPixels);
}

BOOL CZUVIListBox::IsThemedScrollBarsEnabled()
{
    // Both the process-wide mask bit and this control's own theme flag must be set.
    return (ZUVIGlobalData.themedScrollBarMask & 0x08) != 0 && m_bVisualManagerStyle;
}

// --- records ----------------------------------------------------------------------------------------

CZUVIListBoxItemData* CZUVIListBox::LookupItemRecord(int nIndex) const
{
    // A plain list keeps the application's values in its item data, which must never be read as
    // records; hence the null result.
    if (!IsOwnerDraw() || nIndex < 0 || nIndex >= GetCount())
        return nullptr;
    // The platform's own item data is the record; LB_GETITEMDATA itself answers the application's value.
    const LRESULT lData = const_cast<CZUVIListBox*>(this)->CListBox::DefWindowProc(LB_GETITEMDATA, WPARAM(nIndex), 0);
    return lData == LB_ERR ? nullptr : reinterpret_cast<CZUVIListBoxItemData*>(lData);
}

CZUVIListBoxItemData* CZUVIListBox::GetItemRecord(int nIndex)
{
    // Unlike LookupItemRecord this creates what is missing, for instance for items that were in
    // the list before the wrapper was attached. Null still comes back for a plain list or an index
    // out of range, so callers must check.
    if (!IsOwnerDraw() || nIndex < 0 || nIndex >= GetCount())
        return nullptr;
    CZUVIListBoxItemData* pRecord = LookupItemRecord(nIndex);
    if (pRecord == nullptr)
    {
        pRecord = new CZUVIListBoxItemData;
        // Goes straight to the platform; sending the message normally would reach OnSetItemData,
        // which calls this method again.
        CListBox::DefWindowProc(LB_SETITEMDATA, WPARAM(nIndex), LPARAM(pRecord));
    }
    return pRecord;
}

LRESULT CZUVIListBox::AddWithRecord(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsOwnerDraw())
        return Default();
    auto* pRecord = new CZUVIListBoxItemData;
    // Without strings, lParam is the item data itself, so the record has to go in with the
    // insertion: a sorted list compares items while it inserts. With strings, lParam is the text,
    // and the record is attached afterwards.
    if (!HasStrings())
    {
        pRecord->dwUserData = DWORD_PTR(lParam);
        lParam = LPARAM(pRecord);
    }
    const LRESULT lIndex = CListBox::DefWindowProc(message, wParam, lParam);
    // Both platform error codes are negative. The record was not taken over, so it is freed here.
    if (lIndex < 0)
    {
        delete pRecord;
        return lIndex;
    }
    if (HasStrings())
        CListBox::DefWindowProc(LB_SETITEMDATA, WPARAM(lIndex), LPARAM(pRecord));
    // Separators and the bold item after the new item move down with it.
    for (auto it = std::lower_bound(m_separators.begin(), m_separators.end(), int(lIndex)); it != m_separators.end();
         ++it)
        ++*it;
    // An insertion at 3 turns separators 2 and 5 into 2 and 6, and bold item 3 into 4. With no
    // bold item the value is -1 and stays so.
    if (m_nBoldItem >= int(lIndex))
        ++m_nBoldItem;
    m_bRebuildToolTips = TRUE;
    return lIndex;
}

LRESULT CZUVIListBox::OnAddString(WPARAM wParam, LPARAM lParam)
{
    return AddWithRecord(LB_ADDSTRING, wParam, lParam);
}

LRESULT CZUVIListBox::OnInsertString(WPARAM wParam, LPARAM lParam)
{
    return AddWithRecord(LB_INSERTSTRING, wParam, lParam);
}

LRESULT CZUVIListBox::OnGetItemData(WPARAM wParam, LPARAM)
{
    if (!IsOwnerDraw())
        return Default();
    const CZUVIListBoxItemData* pRecord = LookupItemRecord(int(wParam));
    // A valid item without a record answers 0, as a platform item without data does; only a bad
    // index is an error.
    if (pRecord == nullptr)
        return int(wParam) >= 0 && int(wParam) < GetCount() ? 0 : LB_ERR;
    return LRESULT(pRecord->dwUserData);
}

LRESULT CZUVIListBox::OnSetItemData(WPARAM wParam, LPARAM lParam)
{
    if (!IsOwnerDraw())
        return Default();
    CZUVIListBoxItemData* pRecord = GetItemRecord(int(wParam));
    if (pRecord == nullptr)
        return LB_ERR;
    // Only the application's value changes; the record and its other settings stay in place.
    pRecord->dwUserData = DWORD_PTR(lParam);
    return 0;
}

void CZUVIListBox::DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct)
{
    // Only owner-drawn lists hold records; a plain list is told about every item with data too.
    if (!IsOwnerDraw())
    {
        CListBox::DeleteItem(lpDeleteItemStruct);
        return;
    }
    auto* pRecord = reinterpret_cast<CZUVIListBoxItemData*>(lpDeleteItemStruct->itemData);
    const int nIndex = int(lpDeleteItemStruct->itemID);
    // Deleting item 5 from separators 2, 5 and 7 first erases 5, then lowers 7 to 6; a bold item 7
    // becomes 6 as well. This comes before the null check because an item without a record still
    // shifts the ones after it.
    auto found = std::lower_bound(m_separators.begin(), m_separators.end(), nIndex);
    if (found != m_separators.end() && *found == nIndex)
        found = m_separators.erase(found);
    for (; found != m_separators.end(); ++found)
        --*found;
    if (nIndex == m_nBoldItem)
        m_nBoldItem = -1;
    else if (m_nBoldItem > nIndex)
        --m_nBoldItem;
    m_bRebuildToolTips = TRUE;
    if (pRecord == nullptr)
        return;
    // The record's destructor destroys the icon but knows nothing of this count, so it is lowered
    // here.
    if (pRecord->hIcon != nullptr)
        --m_nIconCount;
    // The base handler gets a copy holding the application's value in place of the record, which
    // is freed only after the call.
    DELETEITEMSTRUCT forApplication = *lpDeleteItemStruct;
    forApplication.itemData = pRecord->dwUserData;
    CListBox::DeleteItem(&forApplication);
    delete pRecord;
}

BOOL CZUVIListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMPAREITEM && IsOwnerDraw())
    {
        // The application compares its own values, never the records.
        COMPAREITEMSTRUCT compare = *reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam);
        // Both values are swapped in place in the local copy; an item without a record compares as
        // 0.
        for (ULONG_PTR* pData : {&compare.itemData1, &compare.itemData2})
        {
            const auto* pRecord = reinterpret_cast<const CZUVIListBoxItemData*>(*pData);
            *pData = pRecord != nullptr ? pRecord->dwUserData : 0;
        }
        if (pResult != nullptr)
            *pResult = CompareItem(&compare);
        return TRUE;
    }
    return CListBox::OnChildNotify(message, wParam, lParam, pResult);
}

// --- separators and item state ----------------------------------------------------------------------

int CZUVIListBox::AddSeparator(LPCTSTR lpszCaption)
{
    // Refused with -1 in a multi-column list or when OnEmptyHook115 returns nonzero.
    if (m_bMultiColumn || OnEmptyHook115() != 0)
        return -1;
    // The platform may ask for the item's height during AddString, and MeasureItem and
    // CalcItemHeight read this flag to size a separator. It must be cleared straight afterwards,
    // or ordinary items would be measured as separators.
    m_bAddingSeparator = TRUE;
    const int nIndex = AddString(lpszCaption != nullptr ? lpszCaption : L"");
    m_bAddingSeparator = FALSE;
    // A sorted list may place it before others.
    if (nIndex >= 0)
        m_separators.insert(std::lower_bound(m_separators.begin(), m_separators.end(), nIndex), nIndex);
    return nIndex;
}

BOOL CZUVIListBox::IsSeparator(int nIndex) const
{
    // The binary search relies on the index list being sorted, which insertion and deletion both
    // preserve.
    return std::binary_search(m_separators.begin(), m_separators.end(), nIndex);
}

BOOL CZUVIListBox::IsPlainSeparator(int nIndex) const
{
    // A separator without a caption; the comparison also covers the negative error result.
    return IsSeparator(nIndex) && GetTextLen(nIndex) <= 0;
}

void CZUVIListBox::EnableItem(int nIndex, BOOL bEnable, BOOL bRedraw)
{
    if (CZUVIListBoxItemData* pRecord = GetItemRecord(nIndex))
    {
        pRecord->bEnabled = bEnable;
        if (bRedraw)
            RedrawItem(nIndex);
    }
}

BOOL CZUVIListBox::IsItemEnabled(int nIndex) const
{
    const CZUVIListBoxItemData* pRecord = LookupItemRecord(nIndex);
    // An item without a record counts as enabled.
    return pRecord == nullptr || pRecord->bEnabled;
}

void CZUVIListBox::EnableItemCheck(int nIndex, BOOL bEnable, BOOL bRedraw)
{
    if (CZUVIListBoxItemData* pRecord = GetItemRecord(nIndex))
    {
        pRecord->bCheckEnabled = bEnable;
        if (bRedraw)
            RedrawItem(nIndex);
    }
}

void CZUVIListBox::SetItemRadio(int nIndex, BOOL bRadio)
{
    // Neither repaints nor touches the check. Neighbouring radio items form one group, so this
    // flag also sets where groups begin and end.
    if (CZUVIListBoxItemData* pRecord = GetItemRecord(nIndex))
        pRecord->bRadio = bRadio;
}

void CZUVIListBox::EnableCheckBoxes(BOOL bEnable)
{
    m_bCheckBoxes = bEnable;
    // Before the window exists there is no height to set; creation and subclassing apply it later.
    if (GetSafeHwnd() != nullptr)
        ApplyItemHeight();
}

void CZUVIListBox::SetItemPinned(int nIndex, BOOL bPinned, BOOL bRedraw)
{
    if (CZUVIListBoxItemData* pRecord = GetItemRecord(nIndex))
    {
        pRecord->bPinned = bPinned;
        if (bRedraw)
            RedrawItem(nIndex);
    }
}

void CZUVIListBox::SetItemBadge(int nIndex, int nNumber, COLORREF clrBadge, BOOL bRedraw)
{
    // Negative numbers and separators are ignored without any report.
    if (nNumber < 0 || IsSeparator(nIndex))
        return;
    if (CZUVIListBoxItemData* pRecord = GetItemRecord(nIndex))
    {
        pRecord->nBadge = nNumber;
        pRecord->clrBadge = clrBadge;
        if (bRedraw)
            RedrawItem(nIndex);
    }
}

void CZUVIListBox::SetItemImage(int nIndex, int nImage)
{
    if (CZUVIListBoxItemData* pRecord = GetItemRecord(nIndex))
        pRecord->nImage = nImage;
}

void CZUVIListBox::SetItemIcon(int nIndex, HICON hIcon)
{
    CZUVIListBoxItemData* pRecord = GetItemRecord(nIndex);
    if (pRecord == nullptr)
        return;
    // The old icon goes first and the count falls with it, so replacing an icon leaves the count
    // unchanged, and a null handle simply removes the icon.
    if (pRecord->hIcon != nullptr)
    {
        ::DestroyIcon(pRecord->hIcon);
        pRecord->hIcon = nullptr;
        --m_nIconCount;
    }
    if (hIcon == nullptr)
        return;
    // The record keeps its own copy, so the caller still owns the icon passed in.
    pRecord->hIcon = ::CopyIcon(hIcon);
    if (pRecord->hIcon != nullptr)
        ++m_nIconCount;
}

void CZUVIListBox::SetItemToolTip(int nIndex, LPCTSTR lpszText, LPCTSTR lpszDescription)
{
    CZUVIListBoxItemData* pRecord = GetItemRecord(nIndex);
    if (pRecord == nullptr)
        return;
    // Null texts are stored as empty strings, which the getters turn back into null.
    pRecord->strToolTip = lpszText != nullptr ? lpszText : L"";
    pRecord->strToolTipDescription = lpszDescription != nullptr ? lpszDescription : L"";
    UpdateToolTips();
}

void CZUVIListBox::SetItemDescription(int nIndex, LPCTSTR lpszDescription)
{
    if (CZUVIListBoxItemData* pRecord = GetItemRecord(nIndex))
        pRecord->strDescription = lpszDescription != nullptr ? lpszDescription : L"";
}

void CZUVIListBox::SetItemColorMarker(int nIndex, COLORREF clrMarker)
{
    if (CZUVIListBoxItemData* pRecord = GetItemRecord(nIndex))
        pRecord->clrMarker = clrMarker;
}

void CZUVIListBox::SetItemIndent(int nIndex, int nIndent)
{
    if (CZUVIListBoxItemData* pRecord = GetItemRecord(nIndex))
        pRecord->nIndent = nIndent;
}

BOOL CZUVIListBox::IsItemPinned(int nIndex) const
{
    const CZUVIListBoxItemData* pRecord = LookupItemRecord(nIndex);
    return pRecord != nullptr && pRecord->bPinned;
}

int CZUVIListBox::GetItemImage(int nIndex) const
{
    const CZUVIListBoxItemData* pRecord = LookupItemRecord(nIndex);
    return pRecord != nullptr ? pRecord->nImage : -1;
}

HICON CZUVIListBox::GetItemIcon(int nIndex) const
{
    const CZUVIListBoxItemData* pRecord = LookupItemRecord(nIndex);
    return pRecord != nullptr ? pRecord->hIcon : nullptr;
}

int CZUVIListBox::GetItemIndent(int nIndex) const
{
    const CZUVIListBoxItemData* pRecord = LookupItemRecord(nIndex);
    return pRecord != nullptr ? pRecord->nIndent : 0;
}

COLORREF CZUVIListBox::GetItemColorMarker(int nIndex) const
{
    const CZUVIListBoxItemData* pRecord = LookupItemRecord(nIndex);
    return pRecord != nullptr ? pRecord->clrMarker : COLORREF(-1);
}

LPCTSTR CZUVIListBox::GetItemDescription(int nIndex) const
{
    const CZUVIListBoxItemData* pRecord = LookupItemRecord(nIndex);
    // The pointer leads into the record's own string, so it holds only until the description
    // changes or the item is deleted.
    return pRecord != nullptr && !pRecord->strDescription.IsEmpty() ? pRecord->strDescription.GetString() : nullptr;
}

int CZUVIListBox::GetItemBadge(int nIndex) const
{
    const CZUVIListBoxItemData* pRecord = LookupItemRecord(nIndex);
    return pRecord != nullptr ? pRecord->nBadge : 0;
}

COLORREF CZUVIListBox::GetItemBadgeColor(int nIndex) const
{
    const CZUVIListBoxItemData* pRecord = LookupItemRecord(nIndex);
    return pRecord != nullptr ? pRecord->clrBadge : 0xFF000000;
}

LPCTSTR CZUVIListBox::GetItemToolTip(int nIndex) const
{
    const CZUVIListBoxItemData* pRecord = LookupItemRecord(nIndex);
    return pRecord != nullptr && !pRecord->strToolTip.IsEmpty() ? pRecord->strToolTip.GetString() : nullptr;
}

LPCTSTR CZUVIListBox::GetItemToolTipDescription(int nIndex) const
{
    const CZUVIListBoxItemData* pRecord = LookupItemRecord(nIndex);
    return pRecord != nullptr && !pRecord->strToolTipDescription.IsEmpty() ? pRecord->strToolTipDescription.GetString()
                                                                           : nullptr;
}

CString CZUVIListBox::GetItemString(int nIndex) const
{
    CString strText;
    // A list without LBS_HASSTRINGS holds no text, so the result stays empty, as it does for an
    // index out of range.
    if (HasStrings() && nIndex >= 0 && nIndex < GetCount())
        GetText(nIndex, strText);
    return strText;
}

// --- list settings ----------------------------------------------------------------------------------

BOOL CZUVIListBox::SetImageList(HIMAGELIST hImageList, int nVertMargin)
{
    // Gray copies and size belong to the old list and are cleared first, so a null list leaves
    // nothing stale behind.
    m_disabledImages.Clear();
    m_sizeImage = CSize();
    m_hImageList = hImageList;
    if (hImageList == nullptr)
        return FALSE;
    IMAGEINFO info{};
    // The first image gives the size for all; an empty list leaves it at zero.
    if (ImageList_GetImageInfo(hImageList, 0, &info))
        m_sizeImage = CRect(info.rcImage).Size();
    if (m_disabledImages.CreateFromImageList(*CImageList::FromHandle(hImageList)))
        m_disabledImages.GrayImages();
    const DWORD dwStyle = GetSafeHwnd() != nullptr ? GetStyle() : 0;
    if ((dwStyle & LBS_OWNERDRAWFIXED) != 0 && (dwStyle & LBS_HASSTRINGS) != 0)
    {
        // The height is only raised: 32 pixel images with a margin of 3 need 38, so items of 20
        // grow while items of 40 stay. A later ApplyItemHeight works the height out afresh and
        // does not know this margin.
        const int nHeight = m_sizeImage.cy + 2 * nVertMargin;
        if (nHeight > GetItemHeight(0))
            SetItemHeight(0, UINT(nHeight));
    }
    return TRUE;
}

void CZUVIListBox::EnablePins(BOOL bEnable)
{
    m_bPins = bEnable;
    if (GetSafeHwnd() != nullptr)
    {
        ApplyItemHeight();
        RedrawWindow();
    }
}

void CZUVIListBox::ResetPins()
{
    // Looks records up without creating them, since an item without one is not pinned anyway. The
    // list is not repainted.
    for (int i = 0; i < GetCount(); ++i)
        if (CZUVIListBoxItemData* pRecord = LookupItemRecord(i))
            pRecord->bPinned = FALSE;
}

void CZUVIListBox::SetDescriptionRows(int nRows)
{
    m_nDescriptionRows = std::max(0, nRows);
    if (GetSafeHwnd() != nullptr)
        ApplyItemHeight();
}

void CZUVIListBox::EnableColorMarkers(BOOL bEnable, int nWidth)
{
    m_bColorMarkers = bEnable;
    m_nMarkerWidth = nWidth;
}

int CZUVIListBox::GetColorMarkerWidth() const
{
    if (!m_bColorMarkers)
        return 0;
    // A width of zero or less selects the default of 6 pixels, scaled for the display.
    return m_nMarkerWidth > 0 ? m_nMarkerWidth : Scaled(6);
}

void CZUVIListBox::OnClickPin(int nIndex)
{
    CWnd* pTarget = GetOwner() != nullptr ? GetOwner() : GetParent();
    // The receiver gets the control ID in WPARAM and the item index in LPARAM.
    if (pTarget != nullptr)
        pTarget->SendMessage(RUVO_ON_CLICK_LISTBOX_PIN, WPARAM(GetDlgCtrlID()), LPARAM(nIndex));
}

COLORREF CZUVIListBox::GetItemTextColor(int)
{
    // The index is ignored here; a derived class can override this to colour single items.
    return Theme()->GetListBoxItemTextColor(this, nullptr);
}

// --- sizes ------------------------------------------------------------------------------------------

HFONT CZUVIListBox::ListFont() const
{
    return m_hFont != nullptr ? m_hFont : static_cast<HFONT>(ZUVIGlobalData.regularFont.GetSafeHandle());
}

CFont& CZUVIListBox::BoldFont()
{
    // Built on first use from the list's font and kept until DropFonts, so each change of m_hFont
    // has to call that.
    if (m_fontBold.GetSafeHandle() == nullptr)
    {
        LOGFONT lf{};
        ::GetObject(ListFont(), sizeof lf, &lf);
        lf.lfWeight = FW_BOLD;
        m_fontBold.CreateFontIndirect(&lf);
    }
    return m_fontBold;
}

CFont& CZUVIListBox::CaptionFont()
{
    if (m_fontCaption.GetSafeHandle() == nullptr)
    {
        if (m_hFont == nullptr)
            return ZUVIGlobalData.largeFont;
        LOGFONT lf{};
        ::GetObject(m_hFont, sizeof lf, &lf);
        // About one and a half times the original: a height of -12 gives (12 + 2) * 3 / 2 = 21 and
        // is stored as -21. The sign is kept because Windows reads negative heights as character
        // height and positive ones as cell height.
        const int nHeight = (std::abs(int(lf.lfHeight)) + 2) * 3 / 2;
        lf.lfHeight = lf.lfHeight < 0 ? -nHeight : nHeight;
        m_fontCaption.CreateFontIndirect(&lf);
    }
    return m_fontCaption;
}

void CZUVIListBox::DropFonts()
{
    m_fontBold.DeleteObject();
    m_fontCaption.DeleteObject();
    // -1 marks the height as not measured, so TextHeight reads it again with the new font.
    m_nTextHeight = -1;
}

int CZUVIListBox::TextHeight()
{
    if (m_nTextHeight < 0)
    {
        CClientDC dc(this);
        CZUVIObjectSelector font(dc, ListFont());
        TEXTMETRIC tm{};
        dc.GetTextMetrics(&tm);
        m_nTextHeight = tm.tmHeight;
    }
    return m_nTextHeight;
}

int CZUVIListBox::PinAreaWidth()
{
    return Theme()->GetPinSize(TRUE).cx + Scaled(kPinGap);
}

int CZUVIListBox::CalcItemHeight()
{
    // With scaling at 100% and text 16 pixels high, two description rows give (16 + 4) * 3 = 60;
    // without any, a fixed list with strings gets 16 + 1 = 17, and other styles 2 more. Page list
    // mode ignores the rows and takes 16 * 9 / 5 = 28.
    const int a = Scaled(m_nDescriptionRows > 0 ? 4 : 1);
    const int nCheck = m_bCheckBoxes ? Theme()->GetCheckRadioDefaultSize().cy + Scaled(kCheckPadding) : 0;
    int nImage = m_sizeImage.cy > 0 ? m_sizeImage.cy + Scaled(4) : 0;
    if (m_bPins)
        nImage = std::max({nImage, int(Theme()->GetPinSize(FALSE).cy), int(Theme()->GetPinSize(TRUE).cy)});
    int nText = 0;
    const DWORD dwStyle = GetStyle();
    if (m_bPageListMode)
        nText = TextHeight() * 9 / 5;
    else if (m_nDescriptionRows == 0 || m_bAddingSeparator)
    {
        nText = TextHeight() + a;
        if ((dwStyle & LBS_OWNERDRAWFIXED) == 0 || (dwStyle & LBS_HASSTRINGS) == 0)
            nText += Scaled(2);
    }
    else
        nText = (TextHeight() + a) * (m_nDescriptionRows + 1);
    // The theme's share is remembered so that OnChangeVisualManager can later replace just this
    // part.
    if (m_bVisualManagerStyle)
        m_nThemeExtraHeight = Theme()->GetListBoxItemExtraHeight(this);
    const int nExtra = m_bVisualManagerStyle ? m_nThemeExtraHeight : 0;
    // Text, image and check box sit side by side, so the tallest one counts and they are not added
    // up.
    return 2 * m_nItemMargin + std::max({nText, nImage, nCheck}) + nExtra;
}

void CZUVIListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    const int nIndex = int(lpMeasureItemStruct->itemID);
    // Only a variable-height list with strings can give separators a height of their own;
    // otherwise they are as tall as ordinary items.
    const BOOL bVariableWithStrings = (GetStyle() & LBS_OWNERDRAWVARIABLE) != 0 && HasStrings();
    if (bVariableWithStrings && m_bAddingSeparator)
    {
        // A plain separator gets the bare separator height, one with a caption adds the height of
        // its text to that.
        const BOOL bPlain = nIndex < 0 || GetTextLen(nIndex) <= 0;
        const int nTextHeight = m_bLargeCaptions ? ZUVIGlobalData.largeTextHeight : ZUVIGlobalData.textHeight;
        lpMeasureItemStruct->itemHeight =
            UINT(bPlain ? Scaled(kSeparatorHeight) : nTextHeight + Scaled(kSeparatorHeight));
        return;
    }
    lpMeasureItemStruct->itemHeight = UINT(CalcItemHeight());
}

void CZUVIListBox::ApplyItemHeight()
{
    const DWORD dwStyle = GetStyle();
    // The platform asks for a fixed height only once, at creation, so later changes must be pushed
    // with SetItemHeight. Variable lists are left alone, as each of their items has its own
    // height.
    if ((dwStyle & LBS_OWNERDRAWFIXED) != 0 && (dwStyle & LBS_HASSTRINGS) != 0)
        SetItemHeight(0, UINT(CalcItemHeight()));
}

void CZUVIListBox::ReadCreationStyle()
{
    m_bMultiColumn = (GetStyle() & LBS_MULTICOLUMN) != 0;
    // Highlighting is switched off for multi-column lists and is not switched on again here.
    if (m_bMultiColumn)
        m_bHighlighting = FALSE;
}

// --- window -----------------------------------------------------------------------------------------

int CZUVIListBox::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CListBox::OnCreate(lpCreateStruct) == -1)
        return -1;
    ReadCreationStyle();
    ApplyItemHeight();
    return 0;
}

void CZUVIListBox::PreSubclassWindow()
{
    CListBox::PreSubclassWindow();
    ReadCreationStyle();
    // A control that already exists may have been given its font before the wrapper came. The font
    // has to be known before ApplyItemHeight measures text with it.
    m_hFont = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    ZUVIGlobalUtils.TakeParentDialogFont(this, m_hFont);
    ApplyItemHeight();
    // The frame was laid out before the wrapper could reserve room for themed bars.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CZUVIListBox::OnDestroy()
{
    CZUVITooltipManager::DeleteToolTip(m_pToolTip);
    CListBox::OnDestroy();
}

void CZUVIListBox::OnSize(UINT nType, int cx, int cy)
{
    CListBox::OnSize(nType, cx, cy);
    // Item positions may have moved, so the tooltips are marked for rebuilding rather than rebuilt
    // during the resize.
    m_bRebuildToolTips = TRUE;
}

LRESULT CZUVIListBox::OnSetFont(WPARAM wParam, LPARAM)
{
    m_hFont = reinterpret_cast<HFONT>(wParam);
    // The bold and caption fonts and the text height derive from the old font and must go before
    // the new height is worked out. ApplyItemHeight follows Default so that its height has the
    // last word.
    DropFonts();
    const LRESULT lResult = Default();
    ApplyItemHeight();
    return lResult;
}

LRESULT CZUVIListBox::OnSetTabStops(WPARAM wParam, LPARAM lParam)
{
    if (!m_bMultiColumn)
    {
        // The stops are copied, since the caller's array need only last for the message. A count
        // of zero or a null array gives a single stop at 32.
        const int* pStops = reinterpret_cast<const int*>(lParam);
        if (wParam == 0 || pStops == nullptr)
            m_tabStops.assign(1, 32);
        else
            m_tabStops.assign(pStops, pStops + wParam);
    }
    return Default();
}

LRESULT CZUVIListBox::OnSetCurSel(WPARAM, LPARAM)
{
    // A selection set by the program ends keyboard movement on the pins.
    m_bKeyboardPinMode = FALSE;
    const LRESULT lResult = Default();
    Invalidate();
    return lResult;
}

LRESULT CZUVIListBox::OnSelectString(WPARAM, LPARAM)
{
    // Read before the platform changes the selection; afterwards the old item could no longer be
    // found for repainting.
    const int nOld = GetCurSel();
    const LRESULT lResult = Default();
    if (IsMultiSelect())
    {
        Invalidate();
        return lResult;
    }
    CRect rect;
    // With no selection the index is -1, GetItemRect fails and nothing is invalidated for it.
    for (const int nIndex : {nOld, GetCurSel()})
        if (GetItemRect(nIndex, rect) != LB_ERR)
            InvalidateRect(rect);
    UpdateWindow();
    return lResult;
}

BOOL CZUVIListBox::OnSelChange()
{
    Invalidate();
    // FALSE lets the notification travel on to the parent, which would otherwise never hear of the
    // change.
    return FALSE;
}

// --- theme mode -------------------------------------------------------------------------------------

LRESULT CZUVIListBox::OnSetControlAero(WPARAM wParam, LPARAM)
{
    m_bOnGlass = BOOL(wParam);
    Invalidate();
    return 0;
}

LRESULT CZUVIListBox::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    // Set before ApplyItemHeight, because the theme's extra height counts only while the flag is
    // on.
    m_bVisualManagerStyle = BOOL(wParam);
    ApplyItemHeight();
    // The themed scroll bars follow the flag: the frame is laid out again.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    Invalidate();
    return 0;
}

LRESULT CZUVIListBox::OnSetControlBackstageMode(WPARAM wParam, LPARAM)
{
    m_bBackstageMode = BOOL(wParam);
    Invalidate();
    return 0;
}

LRESULT CZUVIListBox::OnChangeVisualManager(WPARAM, LPARAM)
{
    const LRESULT lResult = Default();
    if (m_bVisualManagerStyle && (GetStyle() & LBS_OWNERDRAWFIXED) != 0 && (GetStyle() & LBS_HASSTRINGS) != 0)
    {
        // Only the difference is applied, so a height raised by SetImageList survives: at 24
        // pixels with an old extra of 2, a new extra of 5 gives 27.
        const int nOldExtra = m_nThemeExtraHeight;
        const int nNewExtra = Theme()->GetListBoxItemExtraHeight(this);
        m_nThemeExtraHeight = nNewExtra;
        if (nNewExtra != nOldExtra)
            SetItemHeight(0, UINT(GetItemHeight(0) + nNewExtra - nOldExtra));
    }
    Invalidate();
    return lResult;
}
