// The combo box's sizes: item and field heights, item extents and the width of the dropped list.
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/controls/edits/ZUVIComboBox.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"

#include <algorithm>

namespace combo_box_metrics
{
constexpr int kComboBoxScrollBarBit = 0x80;
}  // namespace combo_box_metrics

BOOL CZUVIComboBox::HasThemedScrollBars()
{
    // Both conditions must hold: the library's switch has the combo box bit set, and this box is
    // in theme mode.
    return (ZUVIGlobalData.themedScrollBarMask & combo_box_metrics::kComboBoxScrollBarBit) != 0 &&
           m_bVisualManagerStyle;
}

BOOL CZUVIComboBox::IsParentToolBar() const
{
    // GetParent needs a window, so a box that is not created yet counts as not being on a toolbar.
    CWnd* pParent = GetSafeHwnd() != nullptr ? GetParent() : nullptr;
    return pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CZUVIToolBar));
}

BOOL CZUVIComboBox::IsMirrored() const
{
    return (GetExStyle() & (WS_EX_RIGHT | WS_EX_LEFTSCROLLBAR)) != 0;
}

BOOL CZUVIComboBox::IsOwnerDrawn() const
{
    // Either owner-draw style counts here, while ApplyItemHeight acts on the fixed one alone.
    return (GetStyle() & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
}

int CZUVIComboBox::GetItemHeight()
{
    // A toolbar's combo box sits one pixel lower in its button.
    return IsParentToolBar() ? m_nItemHeight - ZUVIGlobalUtils.ScaleForDpi(1) : m_nItemHeight;
}

void CZUVIComboBox::RecalcItemHeight()
{
    if (GetSafeHwnd() == nullptr)
        return;
    CFont* pFont = GetFont();
    int nTextHeight = ZUVIGlobalData.textHeight;
    // The cached text height fits only the library's regular font; with another font, or none, the
    // height is measured on this window's DC.
    if (pFont == nullptr || pFont->GetSafeHandle() != ZUVIGlobalData.regularFont.GetSafeHandle())
    {
        CClientDC dc(this);
        CZUVIObjectSelector font(dc);
        font.Select(pFont);
        TEXTMETRICW tm{};
        dc.GetTextMetrics(&tm);
        nTextHeight = tm.tmHeight;
    }
    // With text 16 high and ScaleForDpi(4) giving 4, the height is 20. An image 24 high with
    // margin 1 raises it to 26, and an item spacing of 2 makes it 30.
    m_nItemHeight = nTextHeight + ZUVIGlobalUtils.ScaleForDpi(4);
    if (m_sizeImage.cy > 0)
        m_nItemHeight = std::max(m_nItemHeight, int(m_sizeImage.cy) + 2 * m_nImageMargin);
    m_nItemHeight += 2 * m_nItemSpacing;
}

void CZUVIComboBox::ApplyItemHeight()
{
    if (GetSafeHwnd() == nullptr || (GetStyle() & CBS_OWNERDRAWFIXED) == 0)
        return;
    MEASUREITEMSTRUCT mis{};
    mis.CtlType = ODT_COMBOBOX;
    mis.CtlID = UINT(GetDlgCtrlID());
    // The height goes out as 0, so an answer can only raise the result above GetItemHeight, never
    // bring it below.
    SendMessage(WM_MEASUREITEM, mis.CtlID, LPARAM(&mis));
    const int nHeight = std::max(int(mis.itemHeight), GetItemHeight());
    SetItemHeight(0, UINT(nHeight));
    // Index -1 is the selection field. On a toolbar its height is left as it is.
    if (!IsParentToolBar())
        SetItemHeight(-1, UINT(nHeight));
}

CSize CZUVIComboBox::GetImageSize()
{
    const BOOL bHasImages = m_hImageList != nullptr || m_Images.GetCount() > 0;
    return bHasImages && (m_sizeImage.cx != 0 || m_sizeImage.cy != 0) ? m_sizeImage : CSize(0, 0);
}

void CZUVIComboBox::MeasureItem(LPMEASUREITEMSTRUCT lpMIS)
{
    CRect rect;
    GetWindowRect(rect);
    lpMIS->itemWidth = UINT(rect.Width());
    lpMIS->itemHeight = UINT(std::max(int(lpMIS->itemHeight), GetItemHeight()));
}

CSize CZUVIComboBox::GetItemExtent(CDC* pDC, int nIndex)
{
    CString strText;
    GetLBText(nIndex, strText);
    const CSize sizeText = pDC->GetTextExtent(strText);
    TEXTMETRICW tm{};
    pDC->GetTextMetrics(&tm);
    const CSize sizeImage = GetImageSize();
    // Text 60 wide, indent 10, average character 6 and margins of 3 give 82; an image 16 wide with
    // a gap of 2 makes it 100.
    int cx = sizeText.cx + GetItemRecordOrDefault(nIndex).m_nIndent + tm.tmAveCharWidth + 2 * m_nTextMargin;
    if (sizeImage != CSize(0, 0))
        cx += sizeImage.cx + ZUVIGlobalUtils.ScaleForDpi(2);
    return CSize(cx, std::max(sizeText.cy, sizeImage.cy));
}

void CZUVIComboBox::AdjustDroppedWidth()
{
    if (GetSafeHwnd() == nullptr)
        return;
    const int nMargin = 2 * ::GetSystemMetrics(SM_CXEDGE) + ::GetSystemMetrics(SM_CXVSCROLL);
    // The frame and scroll bar come off the limit first because they are added back at the end.
    // With a work area of 1920 and a margin of 21, items may take 1899, and the loop stops once
    // one reaches that.
    const int nLimit = ZUVIWorkAreaNearest(GetSafeHwnd()).Width() - nMargin;
    CClientDC dc(this);
    CZUVIObjectSelector font(dc);
    font.Select(GetFont());
    int nWidest = 0;
    for (int i = 0; i < GetCount() && nWidest < nLimit; ++i)
        nWidest = std::min(nLimit, std::max(nWidest, int(GetItemExtent(&dc, i).cx)));
    SetDroppedWidth(UINT(nMargin + nWidest));
}
