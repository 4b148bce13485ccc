/*
 * Draws and runs a list box with separators, disabled items, check boxes and hot tracking. In
 * owner-draw lists the platform's item data holds a heap record with the application's value and
 * the item's state; the message handlers hide that record by translating values on the way in and
 * out. Separators are kept apart, as item indexes in m_separators that have to shift whenever
 * items are added or deleted. Painting goes through DrawList, and HitTest supplies the item for
 * mouse presses and hot tracking. Lists without owner draw mostly fall through to the platform.
 */
#include "uilib/controls/ZUVIListBox.h"

#include "uilib/controls/ZUVIDrawOnGlass.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/core/ZUVIMemDC.h"
#include "uilib/core/ZUVIRegisteredMessages.h"
#include "uilib/drawing/ZUVIGdiSelectors.h"
#include "uilib/drawing/ZUVITrackMouse.h"
#include "uilib/drawing/ZUVIVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CZUVIListBox, CListBox)

BEGIN_MESSAGE_MAP(CZUVIListBox, CListBox)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_CANCELMODE()
ON_WM_KEYDOWN()
ON_MESSAGE(WM_VSCROLL, &CZUVIListBox::OnScrolled)
ON_MESSAGE(WM_HSCROLL, &CZUVIListBox::OnScrolled)
ON_MESSAGE(WM_MOUSEWHEEL, &CZUVIListBox::OnScrolled)
ON_MESSAGE(WM_SETFONT, &CZUVIListBox::OnSetFont)
ON_MESSAGE(WM_PRINTCLIENT, &CZUVIListBox::OnPrintClient)
ON_MESSAGE(LB_ADDSTRING, &CZUVIListBox::OnAddString)
ON_MESSAGE(LB_INSERTSTRING, &CZUVIListBox::OnInsertString)
ON_MESSAGE(LB_GETITEMDATA, &CZUVIListBox::OnGetItemData)
ON_MESSAGE(LB_SETITEMDATA, &CZUVIListBox::OnSetItemData)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLAERO, &CZUVIListBox::OnSetControlAero)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLVMMODE, &CZUVIListBox::OnSetControlVMMode)
END_MESSAGE_MAP()

namespace
{
// kItemInset is used as plain pixels; the other three go through Scaled where they are used.
constexpr int kItemInset = 2;
constexpr int kContentInset = 4;
constexpr int kCheckPadding = 4;
constexpr int kSeparatorHeight = 8;

CZUVIVisualManager* ListTheme()
{
    return CZUVIVisualManager::GetCurrentManager();
}

int Scaled(int nPixels)
{
    return ZUVIGlobalUtils.ScaleForDpi(nPixels);
}
}  // namespace

CZUVIListBox::CZUVIListBox() : m_bVisualManagerStyle(ZUVIGlobalData.controlsFollowTheme) {}

BOOL CZUVIListBox::IsThemedScrollBarsEnabled()
{
    // Both the library-wide bit and this list's own theme flag are needed.
    return (ZUVIGlobalData.themedScrollBarMask & 0x08) != 0 && m_bVisualManagerStyle;
}

// --- records ----------------------------------------------------------------------------------------

CZUVIListBoxItemData* CZUVIListBox::LookupItemRecord(int nIndex) const
{
    // Without owner draw the item data belongs to the application and must not be read as a record
    // pointer.
    if (!IsOwnerDraw() || nIndex < 0 || nIndex >= GetCount())
        return nullptr;
    // The platform's own item data is the record; LB_GETITEMDATA itself answers the application's value.
    const LRESULT lData = const_cast<CZUVIListBox*>(this)->CListBox::DefWindowProc(LB_GETITEMDATA, WPARAM(nIndex), 0);
    return lData == LB_ERR ? nullptr : reinterpret_cast<CZUVIListBoxItemData*>(lData);
}

CZUVIListBoxItemData* CZUVIListBox::GetItemRecord(int nIndex)
{
    // The range is checked before allocating, because a null from LookupItemRecord also means a
    // bad index, and a record made for one would have no item to own it.
    if (!IsOwnerDraw() || nIndex < 0 || nIndex >= GetCount())
        return nullptr;
    CZUVIListBoxItemData* pRecord = LookupItemRecord(nIndex);
    if (pRecord == nullptr)
    {
        pRecord = new CZUVIListBoxItemData;
        CListBox::DefWindowProc(LB_SETITEMDATA, WPARAM(nIndex), LPARAM(pRecord));
    }
    return pRecord;
}

LRESULT CZUVIListBox::AddWithRecord(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Default passes on the message being handled, so it is only right here while nothing has been
    // changed; below, the altered lParam needs an explicit DefWindowProc.
    if (!IsOwnerDraw())
        return Default();
    auto* pRecord = new CZUVIListBoxItemData;
    // In a list without strings lParam is the item data itself, so the record takes its place
    // before the item is added. A sorted list compares items during the insertion, and
    // OnChildNotify then already expects a record.
    if (!HasStrings())
    {
        pRecord->dwUserData = DWORD_PTR(lParam);
        lParam = LPARAM(pRecord);
    }
    const LRESULT lIndex = CListBox::DefWindowProc(message, wParam, lParam);
    // Covers both LB_ERR and LB_ERRSPACE. No item took the record, so DeleteItem will not free it
    // and it has to be freed here.
    if (lIndex < 0)
    {
        delete pRecord;
        return lIndex;
    }
    // With strings lParam had to carry the text, so the record can only be attached once the index
    // is known.
    if (HasStrings())
        CListBox::DefWindowProc(LB_SETITEMDATA, WPARAM(lIndex), LPARAM(pRecord));
    // Separators after the new item move down with it.
    for (int& nSeparator : m_separators)
        nSeparator += nSeparator >= int(lIndex) ? 1 : 0;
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
    // A valid item without a record answers 0, as if its data had never been set; only a bad index
    // answers LB_ERR.
    if (pRecord == nullptr)
        return int(wParam) >= 0 && int(wParam) < GetCount() ? 0 : LB_ERR;
    return LRESULT(pRecord->dwUserData);
}

LRESULT CZUVIListBox::OnSetItemData(WPARAM wParam, LPARAM lParam)
{
    if (!IsOwnerDraw())
        return Default();
    // Creates a missing record, so a value can be stored for any valid index of an owner-draw
    // list.
    CZUVIListBoxItemData* pRecord = GetItemRecord(int(wParam));
    if (pRecord == nullptr)
        return LB_ERR;
    pRecord->dwUserData = DWORD_PTR(lParam);
    return 0;
}

void CZUVIListBox::DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct)
{
    auto* pRecord = reinterpret_cast<CZUVIListBoxItemData*>(lpDeleteItemStruct->itemData);
    const int nIndex = int(lpDeleteItemStruct->itemID);
    // The index list is updated before the null check, so it stays in step even for an item
    // without a record. With separators at 3 and 7, deleting item 5 leaves 3 and 6; deleting item
    // 3 leaves only 6.
    const auto found = std::find(m_separators.begin(), m_separators.end(), nIndex);
    if (found != m_separators.end())
        m_separators.erase(found);
    for (int& nSeparator : m_separators)
        nSeparator -= nSeparator > nIndex ? 1 : 0;
    if (pRecord == nullptr)
        return;
    // The application's handler gets a copy of the structure with its own value in it. The record
    // is freed after that call and must not be used again.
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
        // Works on the local copy, leaving the platform's structure unchanged. An item whose data
        // is still null compares as 0.
        for (ULONG_PTR* pData : {&compare.itemData1, &compare.itemData2})
        {
            const auto* pRecord = reinterpret_cast<const CZUVIListBoxItemData*>(*pData);
            *pData = pRecord != nullptr ? pRecord->dwUserData : 0;
        }
        if (pResult != nullptr)
            *pResult = CompareItem(&compare);
        // TRUE marks the message as handled, so the base class does not compare the raw record
        // pointers as well.
        return TRUE;
    }
    return CListBox::OnChildNotify(message, wParam, lParam, pResult);
}

// --- separators and item state ----------------------------------------------------------------------

int CZUVIListBox::AddSeparator(LPCTSTR lpszCaption)
{
    if (m_bMultiColumn)
        return -1;
    // AddString measures the new item before it returns, and CalcItemHeight and MeasureItem read
    // this flag to give it a separator's height. It is cleared straight after so that ordinary
    // items are not affected.
    m_bAddingSeparator = TRUE;
    const int nIndex = AddString(lpszCaption != nullptr ? lpszCaption : L"");
    m_bAddingSeparator = FALSE;
    // Recorded only after the add: AddWithRecord moves up every listed index at or after the new
    // item, and would have moved this one too.
    if (nIndex >= 0)
        m_separators.push_back(nIndex);
    return nIndex;
}

BOOL CZUVIListBox::IsSeparator(int nIndex) const
{
    return std::find(m_separators.begin(), m_separators.end(), nIndex) != m_separators.end();
}

BOOL CZUVIListBox::IsPlainSeparator(int nIndex) const
{
    // A separator with a caption is not plain; a failed text length, being negative, counts as no
    // text.
    return IsSeparator(nIndex) && GetTextLen(nIndex) <= 0;
}

void CZUVIListBox::EnableItem(int nIndex, BOOL bEnable, BOOL bRedraw)
{
    // An index out of range, or a list without owner draw, yields no record and the call does
    // nothing.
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
    // An item without a record counts as enabled, so only an explicit EnableItem call can disable
    // it.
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
    if (CZUVIListBoxItemData* pRecord = GetItemRecord(nIndex))
        pRecord->bRadio = bRadio;
}

void CZUVIListBox::EnableCheckBoxes(BOOL bEnable)
{
    m_bCheckBoxes = bEnable;
    // Check boxes can make the rows taller, so the height is worked out again. Before the window
    // exists only the flag is kept, and the setup at creation or subclassing applies it.
    if (GetSafeHwnd() != nullptr)
        ApplyItemHeight();
}

void CZUVIListBox::RedrawItem(int nIndex)
{
    CRect rect;
    // An index for which the platform reports no rectangle is ignored, so callers may pass the -1
    // that stands for no hot item.
    if (GetSafeHwnd() != nullptr && GetItemRect(nIndex, rect) != LB_ERR)
        RedrawWindow(rect, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// --- sizes ------------------------------------------------------------------------------------------

HFONT CZUVIListBox::ListFont() const
{
    return m_hFont != nullptr ? m_hFont : static_cast<HFONT>(ZUVIGlobalData.regularFont.GetSafeHandle());
}

int CZUVIListBox::TextHeight()
{
    // A negative value means not yet measured. OnSetFont puts it back to -1, so the font is
    // measured again at the next use.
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

int CZUVIListBox::CalcItemHeight()
{
    // The taller of text and check box decides the height. At a scale of 1, text 13 high gives 14
    // in a fixed-height list with strings, and a 13-pixel check box gives 13 + 4 = 17, so the row
    // is 17 plus the theme's extra.
    const int nCheck = m_bCheckBoxes ? ListTheme()->GetCheckRadioDefaultSize().cy + Scaled(kCheckPadding) : 0;
    int nText = TextHeight() + Scaled(1);
    const DWORD dwStyle = GetStyle();
    if (m_bAddingSeparator || (dwStyle & LBS_OWNERDRAWFIXED) == 0 || (dwStyle & LBS_HASSTRINGS) == 0)
        nText += Scaled(2);
    const int nExtra = m_bVisualManagerStyle ? ListTheme()->GetListBoxItemExtraHeight(this) : 0;
    return std::max(nText, nCheck) + nExtra;
}

void CZUVIListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    const int nIndex = int(lpMeasureItemStruct->itemID);
    const BOOL bVariableWithStrings = (GetStyle() & LBS_OWNERDRAWVARIABLE) != 0 && HasStrings();
    // Only a variable-height list with strings can give a separator its own height. At a scale of
    // 1 with text 13 high, a plain one takes 8 pixels and a captioned one 13 + 8 = 21.
    if (bVariableWithStrings && m_bAddingSeparator)
    {
        const BOOL bPlain = nIndex < 0 || GetTextLen(nIndex) <= 0;
        lpMeasureItemStruct->itemHeight =
            UINT(bPlain ? Scaled(kSeparatorHeight) : TextHeight() + Scaled(kSeparatorHeight));
        return;
    }
    lpMeasureItemStruct->itemHeight = UINT(CalcItemHeight());
}

void CZUVIListBox::ApplyItemHeight()
{
    const DWORD dwStyle = GetStyle();
    // In a fixed-height list, index 0 sets the height of all items. Other lists are left alone and
    // get their height through MeasureItem.
    if ((dwStyle & LBS_OWNERDRAWFIXED) != 0 && (dwStyle & LBS_HASSTRINGS) != 0)
        SetItemHeight(0, UINT(CalcItemHeight()));
}

void CZUVIListBox::ReadCreationStyle()
{
    // Several columns rule out separators, which AddSeparator refuses, and also hot highlighting.
    m_bMultiColumn = (GetStyle() & LBS_MULTICOLUMN) != 0;
    if (m_bMultiColumn)
        m_bHighlighting = FALSE;
}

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
    // A control attached to an existing window, such as one from a dialog template, gets no
    // WM_CREATE through this class, so the setup in OnCreate is repeated here. The font is taken
    // first because the item height depends on it.
    CListBox::PreSubclassWindow();
    ReadCreationStyle();
    m_hFont = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    ZUVIGlobalUtils.TakeParentDialogFont(this, m_hFont);
    ApplyItemHeight();
}

LRESULT CZUVIListBox::OnSetFont(WPARAM wParam, LPARAM)
{
    m_hFont = reinterpret_cast<HFONT>(wParam);
    // The cached height belongs to the old font and must go before ApplyItemHeight measures again.
    m_nTextHeight = -1;
    const LRESULT lResult = Default();
    ApplyItemHeight();
    return lResult;
}

// --- hit testing ------------------------------------------------------------------------------------

CRect CZUVIListBox::GetCheckBoxRect(const CRect& rectItem)
{
    const CSize size = ListTheme()->GetCheckRadioDefaultSize();
    CRect rect = rectItem;
    // The box is centred in a strip at the item's left end. At a scale of 1, an item at (2, 0)
    // that is 20 high, with a 13-pixel box, has a 17-pixel strip and offsets of 2 and 3, so the
    // box covers (4, 3) to (17, 16). The offsets do not go below zero when the item is lower than
    // the box.
    rect.right = rect.left + size.cx + Scaled(kCheckPadding);
    const int dx = std::max(0, int(rect.Width() - size.cx) / 2);
    const int dy = std::max(0, int(rect.Height() - size.cy) / 2);
    return CRect(CPoint(rect.left + dx, rect.top + dy), size);
}

int CZUVIListBox::HitTest(CPoint point, BOOL* pbCheckBoxHot)
{
    if (pbCheckBoxHot != nullptr)
        *pbCheckBoxHot = FALSE;
    // A list without selection has no item to hit, which also keeps it free of hot tracking.
    if ((GetStyle() & LBS_NOSEL) != 0)
        return -1;
    CRect rectClient;
    GetClientRect(rectClient);
    for (int i = std::max(0, GetTopIndex() - 1); i < GetCount(); ++i)
    {
        CRect rectItem;
        GetItemRect(i, rectItem);
        if (rectItem.top > rectClient.bottom)
            return -1;
        if (!rectItem.PtInRect(point))
            continue;
        // A separator answers -1, the same as empty space. A disabled item is still returned, so
        // callers that care must ask IsItemEnabled themselves.
        if (IsSeparator(i))
            return -1;
        if (m_bCheckBoxes && IsItemEnabled(i) && IsCheckEnabled(i) && pbCheckBoxHot != nullptr)
        {
            CRect rectCheck = GetCheckBoxRect(rectItem);
            rectCheck.DeflateRect(1, 1);
            *pbCheckBoxHot = rectCheck.PtInRect(point);
        }
        return i;
    }
    return -1;
}

// --- painting ---------------------------------------------------------------------------------------

BOOL CZUVIListBox::IsItemSelected(int nIndex) const
{
    // GetSel can return the negative LB_ERR, which must not count as selected.
    return IsMultiSelect() ? GetSel(nIndex) > 0 : GetCurSel() == nIndex;
}

void CZUVIListBox::OnPaint()
{
    if (!IsOwnerDraw())
    {
        Default();
        return;
    }
    CPaintDC dc(this);
    // Painting goes through a memory DC, so the background and items appear in one step without
    // flicker.
    CZUVIMemDC memDC(dc, this);
    DrawList(&memDC.GetDC());
}

LRESULT CZUVIListBox::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    if (!IsOwnerDraw())
        return Default();
    // Draws straight into the caller's DC with the same routine as OnPaint, so a printed copy
    // matches the screen.
    CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
    if ((lParam & PRF_CLIENT) != 0 && pDC != nullptr)
        DrawList(pDC);
    return 0;
}

BOOL CZUVIListBox::OnEraseBkgnd(CDC*)
{
    // DrawList fills the whole client area itself, so an owner-draw list claims the erase as done;
    // erasing here as well would flicker.
    return IsOwnerDraw() ? TRUE : BOOL(Default());
}

void CZUVIListBox::DrawList(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    CZUVIClipSelector clip(*pDC);
    clip.SelectRect(rectClient);
    CZUVIDrawOnGlass onGlass(m_bOnGlass);
    CZUVIObjectSelector font(*pDC, ListFont());
    CZUVIBkModeSelector bkMode(*pDC, TRANSPARENT);
    // The fill also answers the default text colour, so it has to come before the items and the
    // prompt.
    const COLORREF clrDefault = OnFillBackground(pDC, rectClient);
    if (GetCount() == 0)
    {
        DrawPrompt(pDC, rectClient, clrDefault);
        return;
    }
    const BOOL bFocused = CWnd::GetFocus() == this;
    BOOL bFocusDrawn = FALSE;
    for (int i = GetTopIndex(); i < GetCount(); ++i)
    {
        CRect rectItem;
        GetItemRect(i, rectItem);
        if (rectItem.top >= rectClient.bottom)
            break;
        rectItem.DeflateRect(kItemInset, 0);
        const BOOL bSelected = IsItemSelected(i);
        // A hot item counts as highlighted, and so does a selected one while the list has the
        // focus. Without the theme look, though, only selected items are filled.
        const BOOL bHighlighted = i == m_nHotItem || (bSelected && bFocused);
        // The value -1 means no item colour was chosen, and the selector below falls back to the
        // background's default.
        COLORREF clrText = COLORREF(-1);
        BOOL bItemFocus = FALSE;
        if (!IsSeparator(i) && (GetStyle() & LBS_NOSEL) == 0 &&
            (bSelected || (bHighlighted && m_bHighlighting && m_bVisualManagerStyle)))
            clrText = OnFillItem(pDC, i, rectItem, bHighlighted, bSelected, bItemFocus);
        bFocusDrawn |= bItemFocus;
        // Comes after the fill so that the disabled colour replaces the one chosen for a selected
        // item.
        if (!IsWindowEnabled() || !IsItemEnabled(i))
            clrText = ListTheme()->GetDisabledTextColor();
        CZUVITextColorSelector color(*pDC, clrText != COLORREF(-1) ? clrText : clrDefault);
        OnDrawItem(pDC, rectItem, i);
        // DrawFocusRect works by XOR, so a second call on the same rectangle would erase the
        // first; the flag guards against that when OnFillItem has already drawn it.
        if (bFocused && !bFocusDrawn && !IsSeparator(i) && i == GetCaretIndex() && IsMultiSelect())
        {
            pDC->DrawFocusRect(rectItem);
            bFocusDrawn = TRUE;
        }
    }
}

void CZUVIListBox::DrawPrompt(CDC* pDC, const CRect& rectClient, COLORREF clrText)
{
    if (m_strPrompt.IsEmpty())
        return;
    CRect rect = rectClient;
    rect.DeflateRect(Scaled(10), Scaled(10));
    // Places the text in the upper part of the list. At a scale of 1, with a client area 300 high
    // and items 20 high, the top is 10 + min(100, 60) = 70.
    rect.top += std::min(rectClient.Height() / 3, 3 * CalcItemHeight());
    CZUVITextColorSelector color(*pDC, clrText);
    pDC->DrawText(m_strPrompt, rect, DT_CENTER | DT_WORDBREAK);
}

COLORREF CZUVIListBox::OnFillBackground(CDC* pDC, CRect rect)
{
    if (m_bVisualManagerStyle)
        return ListTheme()->OnFillListBox(pDC, this, rect);
    pDC->FillRect(rect, CBrush::FromHandle(::GetSysColorBrush(COLOR_WINDOW)));
    return ::GetSysColor(COLOR_WINDOWTEXT);
}

COLORREF CZUVIListBox::OnFillItem(CDC* pDC, int, CRect rect, BOOL bHighlighted, BOOL bSelected, BOOL& bFocusDrawn)
{
    bFocusDrawn = FALSE;
    if (m_bVisualManagerStyle)
        return ListTheme()->OnFillListBoxItem(pDC, this, nullptr, rect, bHighlighted, bSelected);
    pDC->FillRect(rect, CBrush::FromHandle(::GetSysColorBrush(COLOR_HIGHLIGHT)));
    // The caller has to learn that the focus rectangle is already drawn, hence the flag.
    if (bHighlighted)
    {
        pDC->DrawFocusRect(rect);
        bFocusDrawn = TRUE;
    }
    return ::GetSysColor(COLOR_HIGHLIGHTTEXT);
}

void CZUVIListBox::DrawCheck(CDC* pDC, const CRect& rectItem, int nIndex)
{
    const CRect rectCheck = GetCheckBoxRect(rectItem);
    const BOOL bHot = nIndex == m_nHotItem && m_bCheckBoxHot && m_bHighlighting;
    const BOOL bEnabled = IsWindowEnabled() && IsItemEnabled(nIndex) && IsCheckEnabled(nIndex);
    // A radio button only knows on and off, while the check box receives the full check value,
    // including an undetermined state.
    if (IsRadioItem(nIndex))
        ListTheme()->OnDrawRadioButton(pDC, rectCheck, GetCheck(nIndex) != 0, bHot, FALSE, bEnabled);
    else
        ListTheme()->OnDrawCheckBoxEx(pDC, rectCheck, GetCheck(nIndex), bHot, FALSE, bEnabled);
}

void CZUVIListBox::DrawSeparatorLine(CDC* pDC, const CRect& rect)
{
    const int y = rect.CenterPoint().y;
    // At a scale of 1, a rectangle from x = 2 to 202 and y = 40 to 48 gives a one-pixel line at y
    // = 44 from 2 to 197.
    const CRect rectLine(rect.left, y, rect.right - Scaled(4) - 1, y + 1);
    if (ListTheme()->IsControlSeparatorDrawnByTheme() && !ZUVIGlobalData.IsHighContrastMode())
        ListTheme()->OnDrawControlSeparator(pDC, rectLine, TRUE);
    else
        pDC->FillSolidRect(rectLine, ZUVIGlobalData.barShadowColor);
}

void CZUVIListBox::OnDrawItem(CDC* pDC, CRect rect, int nIndex)
{
    CString strText;
    if (HasStrings())
        GetText(nIndex, strText);
    if (IsSeparator(nIndex))
    {
        // Separators are finished here, before the check box and content inset; a captioned one is
        // drawn as bold text without a line.
        if (strText.IsEmpty())
        {
            DrawSeparatorLine(pDC, rect);
            return;
        }
        CZUVIObjectSelector bold(*pDC, ZUVIGlobalData.boldFont.GetSafeHandle());
        OnDrawItemText(pDC, rect, nIndex, strText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
        return;
    }
    if (m_bCheckBoxes)
    {
        DrawCheck(pDC, rect, nIndex);
        // The text starts at the right edge of the check box, and the inset below adds the space
        // between them.
        rect.left = GetCheckBoxRect(rect).right;
    }
    rect.DeflateRect(Scaled(kContentInset), 0);
    OnDrawItemText(pDC, rect, nIndex, strText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
}

int CZUVIListBox::OnDrawItemText(CDC* pDC, CRect rect, int, const CString& strText, UINT nFormat)
{
    if (strText.IsEmpty())
        return 0;
    if ((GetExStyle() & WS_EX_RIGHT) != 0)
        nFormat |= DT_RIGHT;
    return pDC->DrawText(strText, rect, nFormat);
}

// --- mouse ------------------------------------------------------------------------------------------

void CZUVIListBox::OnLButtonDown(UINT, CPoint point)
{
    if ((GetStyle() & LBS_NOSEL) != 0)
    {
        Default();
        return;
    }
    // With separators present, a click on one or on empty space takes the focus but is kept from
    // the platform, which could otherwise select the separator.
    if (!m_separators.empty() && HitTest(point) < 0)
    {
        SetFocus();
        return;
    }
    const int nHit = HitTest(point);
    // The press on a disabled item stops here too, so the platform does not select it.
    if (nHit >= 0 && !IsItemEnabled(nHit))
    {
        SetFocus();
        return;
    }
    Default();
    // Remembered so that OnLButtonUp reports a click only when the button is released over the
    // same item.
    m_nPressedItem = HitTest(point);
    if (!(m_bHighlighting && m_bVisualManagerStyle))
        Invalidate();
}

void CZUVIListBox::OnLButtonUp(UINT, CPoint point)
{
    if ((GetStyle() & LBS_NOSEL) != 0)
    {
        Default();
        return;
    }
    // The platform may notify the parent during Default, and the parent may destroy the list; the
    // handle is kept in a local so that the check does not touch members.
    const HWND hWnd = GetSafeHwnd();
    Default();
    if (!::IsWindow(hWnd))
        return;
    const int nPressed = m_nPressedItem;
    // Cleared before OnClickItem runs, so one press cannot report a second click.
    m_nPressedItem = -1;
    if (nPressed < 0)
        return;
    Invalidate();
    if (HitTest(point) == nPressed)
        OnClickItem(nPressed);
}

void CZUVIListBox::OnCancelMode()
{
    Default();
    // A cancelled press must not turn into a click at the next button release.
    m_nPressedItem = -1;
}

void CZUVIListBox::OnMouseMove(UINT nFlags, CPoint point)
{
    Default();
    if ((GetStyle() & LBS_NOSEL) != 0)
        return;
    // A leave request lasts for one WM_MOUSELEAVE, which clears the flag. If the request fails the
    // flag stays off and the next move tries again.
    if (!m_bTracking)
    {
        TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, GetSafeHwnd(), HOVER_DEFAULT};
        m_bTracking = ZUVITrackMouse(&request);
    }
    BOOL bCheckHot = FALSE;
    const int nHot = HitTest(point, &bCheckHot);
    // Moving within an item still matters when the pointer enters or leaves its check box, so both
    // values are compared.
    if (nHot == m_nHotItem && bCheckHot == m_bCheckBoxHot)
        return;
    const int nOld = m_nHotItem;
    m_nHotItem = nHot;
    m_bCheckBoxHot = bCheckHot;
    // With the button down a redraw is needed even without highlighting, as dragging can move the
    // platform's selection.
    if ((m_bHighlighting && m_bVisualManagerStyle) || (nFlags & MK_LBUTTON) != 0)
    {
        RedrawItem(nOld);
        RedrawItem(nHot);
    }
}

void CZUVIListBox::OnMouseLeave()
{
    m_bTracking = FALSE;
    m_bCheckBoxHot = FALSE;
    const int nOld = m_nHotItem;
    m_nHotItem = -1;
    if (m_bHighlighting && m_bVisualManagerStyle)
        RedrawItem(nOld);
}

LRESULT CZUVIListBox::OnScrolled(WPARAM, LPARAM)
{
    const LRESULT lResult = Default();
    // The platform may scroll by copying pixels already on screen; a full repaint replaces them
    // with the list's own drawing.
    Invalidate();
    return lResult;
}

// --- keyboard ---------------------------------------------------------------------------------------

void CZUVIListBox::OnKeyDown(UINT nChar, UINT, UINT)
{
    // The selection is compared before and after the platform handles the key, so no key needs to
    // be interpreted unless it lands on a separator.
    const int nPrevious = GetCurSel();
    Default();
    if (!IsMultiSelect() && GetCurSel() != nPrevious && IsSeparator(GetCurSel()))
        SkipSeparator(nChar, nPrevious);
}

void CZUVIListBox::SkipSeparator(UINT nChar, int nPrevious)
{
    // Home goes on downwards from the top and End upwards from the bottom; any key not listed also
    // steps up.
    const int nStep = nChar == VK_DOWN || nChar == VK_NEXT || nChar == VK_HOME ? 1 : -1;
    int nNext = GetCurSel();
    while (nNext >= 0 && nNext < GetCount() && IsSeparator(nNext))
        nNext += nStep;
    // With a separator at 0, moving up from item 1 runs past the start, so the selection returns
    // to 1. With one at 3, moving down from 2 ends on 4.
    if (nNext < 0 || nNext >= GetCount())
        nNext = nPrevious;
    SetCurSel(nNext);
    // SetCurSel does not notify the parent, so the change is reported by hand.
    if (nNext != nPrevious && GetParent() != nullptr)
        GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), LBN_SELCHANGE), LPARAM(GetSafeHwnd()));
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
    m_bVisualManagerStyle = BOOL(wParam);
    // The theme's extra item height applies only in theme mode, so the rows are measured again
    // before the repaint.
    ApplyItemHeight();
    Invalidate();
    return 0;
}
