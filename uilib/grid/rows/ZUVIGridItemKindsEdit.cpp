/*
 * Turns clicks, keys and editor contents into new values for the check, colour and date-time
 * kinds, and formats colours and dates back into text. A check item changes without an editor: a
 * press or a space goes to Toggle, which stores the next state at once. The other two open a child
 * window over the cell, and OnUpdateValue later reads it back, reporting a change only when the
 * value really differs. SetColor writes both m_color and m_varValue, so a new colour has to go
 * through it. While a colour popup is open, m_pPopup keeps the edit alive and blocks a second
 * popup.
 */
#include "uilib/controls/pickers/ZUVIColorBar.h"
#include "uilib/controls/pickers/ZUVIDateTimeCtrl.h"
#include "uilib/controls/edits/ZUVIMaskEdit.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/grid/rows/ZUVIGridItemKinds.h"
#include "uilib/grid/rows/ZUVIGridRow.h"

#include <cmath>
#include <cstdio>

namespace grid_item_kinds_edit
{
constexpr int kThreeStates = 3;
constexpr int kCheckSwitchStyle = 1;
// Column alignments.
// Two dates closer than half a second are the same date.
constexpr double kHalfSecond = 5.787037037037037e-6;
constexpr UINT kDateTimeStateMask = 0x1BF;
constexpr UINT kDatePart = CZUVIDateTimeCtrl::StateDate | CZUVIDateTimeCtrl::StateDropDown;
constexpr UINT kTimePart = CZUVIDateTimeCtrl::StateTime | CZUVIDateTimeCtrl::State24HourFromLocale;
constexpr int kLocaleBufferSize = 260;
const wchar_t* const kColorMask = L"AAAAAA";
const wchar_t* const kColorTemplate = L"______";
const wchar_t* const kColorValidChars = L"01234567890ABCDEFabcdef";

// The date part (short date) or time part of a point in time, in the user's formats.
CString FormatDatePart(const SYSTEMTIME& st)
{
    wchar_t buffer[kLocaleBufferSize] = {};
    if (::GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, nullptr, buffer, kLocaleBufferSize) == 0)
        return CString();
    return CString(buffer);
}

CString FormatTimePart(const SYSTEMTIME& st, BOOL bSeconds)
{
    wchar_t buffer[kLocaleBufferSize] = {};
    const DWORD dwFlags = bSeconds ? 0 : TIME_NOSECONDS;
    if (::GetTimeFormatW(LOCALE_USER_DEFAULT, dwFlags, &st, nullptr, buffer, kLocaleBufferSize) == 0)
        return CString();
    return CString(buffer);
}

// The date of a value; FALSE when it holds none.
BOOL ReadDate(const VARIANT& value, DATE& date)
{
    if (value.vt == VT_DATE)
    {
        date = value.date;
        return TRUE;
    }
    // A failed conversion leaves the caller's date untouched, and CreateInPlaceEdit counts on that
    // for its default of 0. A converted date owns no memory, so the variant needs no clearing.
    VARIANT converted;
    ::VariantInit(&converted);
    if (FAILED(::VariantChangeType(&converted, const_cast<VARIANT*>(&value), 0, VT_DATE)))
        return FALSE;
    date = converted.date;
    return TRUE;
}
}  // namespace grid_item_kinds_edit

using namespace grid_item_kinds_edit;

// --- check item --------------------------------------------------------------------------------------

int CZUVIGridCheckItem::GetCheck() const
{
    // A three-state item may still hold the boolean it was built with, so the type is tested as
    // well as the mode. Built with TRUE it reads 1 here; Toggle then stores 2 as VT_I4, and
    // further toggles give 0, 1 and 2 again.
    if (IsThreeStateValue() && m_varValue.vt == VT_I4)
        return int(m_varValue.lVal);
    if (m_varValue.vt == VT_BOOL)
        return m_varValue.boolVal != VARIANT_FALSE ? 1 : 0;
    return m_varValue.vt == VT_I4 ? int(m_varValue.lVal) : 0;
}

BOOL CZUVIGridCheckItem::Toggle()
{
    if (!m_bEnabled || m_bReadOnly)
        return FALSE;
    COleVariant value;
    if (IsThreeStateValue())
    {
        const int nState = GetCheck();
        // A number outside 0 to 2, which a stored value may hold, restarts the cycle at 0.
        const int nNext = nState >= 0 && nState < kThreeStates ? (nState + 1) % kThreeStates : 0;
        value = COleVariant(long(nNext), VT_I4);
    }
    else
    {
        const BOOL bChecked = m_varValue.vt == VT_BOOL && m_varValue.boolVal != VARIANT_FALSE;
        value = COleVariant(short(bChecked ? VARIANT_FALSE : VARIANT_TRUE), VT_BOOL);
    }
    // A three-state item moves from its first boolean value to a state number.
    StoreValue(value);
    Redraw();
    SetItemChanged();
    return TRUE;
}

BOOL CZUVIGridCheckItem::OnClickValue(UINT uiMsg, CPoint point)
{
    CZUVIGridCtrl* pGrid = GetOwnerList();
    const BOOL bPress = uiMsg == WM_LBUTTONDOWN || uiMsg == WM_RBUTTONDOWN;
    if (bPress && GetInPlaceWnd() == nullptr && pGrid != nullptr && pGrid->IsEditable() && !m_bReadOnly)
    {
        // Without a label a press anywhere in the value toggles; with one, only a press on the box
        // does, and the label's part falls through to the base. The grid is known to exist here,
        // which GetCheckBoxHitRect needs because it does not test for it.
        if (GetKeptLabel().IsEmpty() || GetCheckBoxHitRect().PtInRect(point))
        {
            Toggle();
            return TRUE;
        }
    }
    return CZUVIGridItem::OnClickValue(uiMsg, point);
}

int CZUVIGridCheckItem::GetButtonWidth()
{
    if (m_nStyle != kCheckSwitchStyle)
        return CZUVIGridItem::GetButtonWidth();
    const int nSwitch = CZUVIVisualManager::GetCurrentManager()->GetSwitchSize().cx;
    CZUVIGridCtrl* pGrid = GetOwnerList();
    if (pGrid == nullptr)
        return nSwitch + ZUVIGlobalUtils.ScaleForDpi(2);
    const int nWidth = nSwitch + ZUVIGlobalUtils.ScaleForDpi(pGrid->GetImageSpacing());
    const double dblScale = pGrid->GetZoomScale();
    return dblScale != 1.0 ? int(std::lround(nWidth * dblScale)) : nWidth;
}

CRect CZUVIGridCheckItem::GetCheckBoxHitRect()
{
    CZUVIGridCtrl* pGrid = GetOwnerList();
    const int nButton = GetButtonWidth();
    const int nMargin = ZUVIGlobalUtils.ScaleForDpi(pGrid->GetTextHorzMargin());
    CRect rect = GetRect();
    rect.right = rect.left + nButton;
    const int nAlign = GetColumnAlign();
    if (nAlign == CZUVIGridColumnsInfo::kAlignRight || nAlign == CZUVIGridColumnsInfo::kAlignCenter)
    {
        // The room left over once box, label and margins are placed. In a cell 200 wide with a
        // scaled gap of 4, a button of 20, a label of 60 and a margin of 6, 110 is left: the box
        // moves 110 when right-aligned and 55 when centred. With no room left it stays at the
        // left.
        const int nFree = GetRect().Width() - ZUVIGlobalUtils.ScaleForDpi(4) - nButton - LabelWidth() - nMargin;
        if (nFree > 0)
            rect.OffsetRect(nAlign == CZUVIGridColumnsInfo::kAlignRight ? nFree : nFree / 2, 0);
    }
    rect.InflateRect(nMargin, pGrid->GetEditTopMargin());
    return rect;
}

int CZUVIGridCheckItem::LabelWidth()
{
    CZUVIGridCtrl* pGrid = GetOwnerList();
    CClientDC dc(pGrid);
    // A new client DC starts with the system font. Measuring with that would give a wrong label
    // width and shift the hit rectangle away from the box in right-aligned and centred columns.
    CZUVIFontSelector font(dc, CFont::FromHandle(HFONT(pGrid->SendMessage(WM_GETFONT))));
    return dc.GetTextExtent(GetKeptLabel()).cx;
}

BOOL CZUVIGridCheckItem::PushChar(UINT nChar)
{
    if (nChar != VK_SPACE)
        return FALSE;
    Toggle();
    return TRUE;
}

// --- colour item -------------------------------------------------------------------------------------

CZUVIGridColorItem::~CZUVIGridColorItem()
{
    // The member is cleared before the window goes, so a call that comes back during DestroyWindow
    // finds no popup. The bar loses its owner grid first as well, since destroying the popup must
    // not report to it.
    auto* pPopup = DYNAMIC_DOWNCAST(CColorPopup, m_pPopup);
    m_pPopup = nullptr;
    if (pPopup == nullptr || pPopup->GetSafeHwnd() == nullptr)
        return;
    pPopup->GetMenuBar()->SetOwnerGrid(nullptr);
    pPopup->DestroyWindow();
}

CString CZUVIGridColorItem::FormatItem()
{
    CString text;
    // The text is red, green, blue, while a COLORREF keeps red in its lowest byte, so the parts
    // are printed one by one: RGB(255, 128, 0) gives "ff8000". The automatic colour gives an empty
    // text outside painting, which lets the editor open empty and show its prompt.
    if (m_color != kAutomatic)
        text.Format(L"%02x%02x%02x", GetRValue(m_color), GetGValue(m_color), GetBValue(m_color));
    else if (m_bDrawing)
        text = m_strAutoColor;
    return text;
}

void CZUVIGridColorItem::SetColor(COLORREF color)
{
    m_color = color;
    // The value keeps its type where it can. A boolean records only whether the colour is
    // non-zero, so m_color alone holds the full colour then; VT_ERROR shares its 32 bits with
    // VT_I4. Other types are cleared first, to release what they own, and become VT_I4.
    switch (m_varValue.vt)
    {
    case VT_BOOL:
        m_varValue.boolVal = color != 0 ? VARIANT_TRUE : VARIANT_FALSE;
        break;
    case VT_I4:
    case VT_ERROR:
        m_varValue.lVal = long(color);
        break;
    default:
        m_varValue.Clear();
        m_varValue.vt = VT_I4;
        m_varValue.lVal = long(color);
        break;
    }
    CZUVIGridCtrl* pGrid = GetOwnerList();
    if (pGrid != nullptr && pGrid->GetSafeHwnd() != nullptr && !GetRect().IsRectEmpty())
    {
        CRect rect = GetRect();
        rect.DeflateRect(0, 1);
        pGrid->InvalidateRect(rect);
        pGrid->UpdateWindow();
    }
    m_bLabelStale = TRUE;
    if (GetInPlaceWnd() != nullptr)
        GetInPlaceWnd()->SetWindowText(FormatItem());
}

void CZUVIGridColorItem::RefreshLabel()
{
    Label() = FormatItem();
    m_bLabelStale = FALSE;
}

BOOL CZUVIGridColorItem::OnUpdateValue()
{
    if (GetInPlaceWnd() == nullptr)
        return TRUE;
    const CString strText = GetEditedText();
    unsigned int nRed = 0;
    unsigned int nGreen = 0;
    unsigned int nBlue = 0;
    // All three parts must be read: "ff8000" gives 255, 128 and 0, while "ff80" yields only two
    // and, like an empty text, means the automatic colour.
    const BOOL bFull = ::swscanf(strText, L"%2x%2x%2x", &nRed, &nGreen, &nBlue) == 3;
    const COLORREF color = bFull ? RGB(nRed, nGreen, nBlue) : kAutomatic;
    if (CanUpdateData() && color != m_color)
    {
        SetColor(color);
        SetItemChanged();
    }
    return TRUE;
}

BOOL CZUVIGridColorItem::OnEdit(LPPOINT)
{
    CZUVIGridCtrl* pGrid = GetOwnerList();
    if (pGrid == nullptr || pGrid->GetSafeHwnd() == nullptr)
        return FALSE;
    // The editor ends left of the popup's button.
    AdjustButtonRect();
    CRect rectEdit;
    CRect rectSpin;
    AdjustInPlaceEditRect(rectEdit, rectSpin);

    auto* pEdit = new CZUVIMaskEdit;
    pEdit->SetMask(kColorMask, kColorTemplate, L' ');
    pEdit->SetValidChars(kColorValidChars);
    pEdit->SetPrompt(m_strAutoColor, COLORREF(-1), FALSE);
    DWORD dwStyle = WS_CHILD | WS_VISIBLE;
    if (!m_bEnabled)
        dwStyle |= ES_READONLY;
    if (!pEdit->Create(dwStyle, rectEdit, pGrid, CZUVIGridCtrl::kInplaceEditId))
    {
        delete pEdit;
        return FALSE;
    }
    // Until Create succeeds the editor belongs to this function, which deletes it on failure; only
    // a live window is handed to the in-place state.
    InPlace().pWndInPlace.Take(pEdit);
    pEdit->SetWindowText(FormatItem());
    SetEditFont();
    pEdit->SetFocus();
    InPlace().bInPlaceEdit = TRUE;
    return TRUE;
}

void CZUVIGridColorItem::OnClickButton(CPoint)
{
    CZUVIGridCtrl* pGrid = GetOwnerList();
    if (pGrid == nullptr || pGrid->GetSafeHwnd() == nullptr || m_pPopup != nullptr)
        return;
    SetButtonDroppedDown(TRUE);
    CArray<COLORREF, COLORREF> colors;
    for (COLORREF color : m_colors)
        colors.Add(color);
    auto* pPopup = new CColorPopup(colors, m_color, nullptr, nullptr, m_nColumnsNumber, m_colorAutomatic, 0);
    CZUVIColorBar* pBar = pPopup->GetMenuBar();
    pBar->SetOwnerGrid(pGrid->GetColorPopupOwner());
    pBar->SetFont(pGrid->GetFont());
    if (!m_strOtherColor.IsEmpty())
        pBar->EnableOtherButton(m_strOtherColor, !m_bStdColorDlg);
    if (!m_strAutoColor.IsEmpty())
        pBar->EnableAutomaticButton(m_strAutoColor, m_colorAutomatic);

    CRect rectCell = GetRect();
    CRect rectButton = GetButtonRect();
    pGrid->ClientToScreen(rectCell);
    pGrid->ClientToScreen(rectButton);
    // Known before it opens: taking the focus from the editor must not end the edit.
    m_pPopup = pPopup;
    // A popup that fails to open has deleted itself.
    if (!pPopup->Create(pGrid, rectCell.left + 1, rectButton.bottom + 1))
    {
        // The button was shown pressed before the popup was built, so this path has to release it,
        // as OnClosePopup does after a normal close.
        m_pPopup = nullptr;
        SetButtonDroppedDown(FALSE);
        return;
    }
    pBar->SetFocus();
}

BOOL CZUVIGridColorItem::OnKillFocus(CWnd* pNewWnd)
{
    // FALSE keeps the edit open, and is returned only when the focus moves to the popup or one of
    // its children. Focus going elsewhere, or to no known window, lets the edit end.
    if (m_pPopup == nullptr || m_pPopup->GetSafeHwnd() == nullptr || pNewWnd == nullptr)
        return TRUE;
    const HWND hWndNew = pNewWnd->GetSafeHwnd();
    return hWndNew != m_pPopup->GetSafeHwnd() && !::IsChild(m_pPopup->GetSafeHwnd(), hWndNew);
}

void CZUVIGridColorItem::OnClosePopup()
{
    // Forgotten before the focus moves, so that OnKillFocus no longer sees a popup and
    // OnClickButton can open a new one.
    m_pPopup = nullptr;
    SetButtonDroppedDown(FALSE);
    Redraw();
    if (GetInPlaceWnd() != nullptr && GetInPlaceWnd()->GetSafeHwnd() != nullptr)
        GetInPlaceWnd()->SetFocus();
}

// --- date-time item ----------------------------------------------------------------------------------

CString CZUVIGridDateTimeItem::FormatItem()
{
    DATE date = 0;
    SYSTEMTIME st = {};
    // A value that is no date, or one outside the range of the system call, shows as empty text.
    // With neither or both part flags set, 45000.75 gives the short date of 15 March 2023, a space
    // and the time 18:00 in the user's format.
    if (!ReadDate(GetShownValue(), date) || !::VariantTimeToSystemTime(date, &st))
        return CString();
    const BOOL bSeconds = (m_dwDateTimeFlags & kShowSeconds) != 0;
    switch (m_dwDateTimeFlags & (kShowDate | kShowTime))
    {
    case kShowDate:
        return FormatDatePart(st);
    case kShowTime:
        return FormatTimePart(st, bSeconds);
    default:
        break;
    }
    CString text = FormatDatePart(st);
    const CString strTime = FormatTimePart(st, bSeconds);
    if (!text.IsEmpty() && !strTime.IsEmpty())
        text += L' ';
    return text + strTime;
}

BOOL CZUVIGridDateTimeItem::OnUpdateValue()
{
    auto* pEditor = DYNAMIC_DOWNCAST(CZUVIDateTimeCtrl, GetInPlaceWnd());
    if (pEditor == nullptr || !CanUpdateData())
        return TRUE;
    DATE dateOld = 0;
    const BOOL bHadDate = ReadDate(m_varValue, dateOld);
    COleVariant value;
    value.vt = VT_DATE;
    value.date = bHadDate ? MergeEditedParts(pEditor->GetDate(), dateOld) : DATE(pEditor->GetDate());
    StoreValue(value);
    // Dates count days, so half a second is 0.5 / 86400, about 0.0000058. Rounding below that is
    // no change; a cell that held no date before always counts as changed.
    if (!bHadDate || std::fabs(value.date - dateOld) >= kHalfSecond)
        SetItemChanged();
    return TRUE;
}

// The editor answers only the parts it shows (today's date without a date part, zero for hidden time
// fields): the hidden parts come from the old value, which stays as it was when no shown part changed.
DATE CZUVIGridDateTimeItem::MergeEditedParts(const COleDateTime& edited, DATE dateOld) const
{
    const COleDateTime old(dateOld);
    const DWORD dwParts = m_dwDateTimeFlags & (kShowDate | kShowTime);
    const BOOL bDate = dwParts != kShowTime;
    const BOOL bTime = dwParts != kShowDate;
    const BOOL bSeconds = bTime && (m_dwDateTimeFlags & kShowSeconds) != 0;
    // Each part comes from the editor only if it is shown. With kShowTime alone, an old value of
    // 15 March 2023 18:00:20 and an editor reading 09:30 merge to 15 March 2023 09:30:20: the day
    // and the hidden seconds are the old ones.
    const COleDateTime& day = bDate ? edited : old;
    const COleDateTime& time = bTime ? edited : old;
    const COleDateTime merged(day.GetYear(), day.GetMonth(), day.GetDay(), time.GetHour(), time.GetMinute(),
                              bSeconds ? edited.GetSecond() : old.GetSecond());
    // The old date is rebuilt from its whole fields too, so that both sides of the comparison lack
    // fractions of a second. If they match, dateOld is returned exactly, fraction included.
    const COleDateTime oldWhole(old.GetYear(), old.GetMonth(), old.GetDay(), old.GetHour(), old.GetMinute(),
                                old.GetSecond());
    return DATE(merged) == DATE(oldWhole) ? dateOld : DATE(merged);
}

int CZUVIGridDateTimeItem::MonthFormatFor(const CString& strShortDate)
{
    // The longer pattern is tested first because "MMMM" also contains "MMM". "dd-MMM-yy" gives the
    // abbreviated month and "M/d/yyyy" the number.
    if (strShortDate.Find(L"MMMM") >= 0)
        return CZUVIDateTimeCtrl::MonthFull;
    if (strShortDate.Find(L"MMM") >= 0)
        return CZUVIDateTimeCtrl::MonthAbbreviated;
    return CZUVIDateTimeCtrl::MonthNumber;
}

UINT CZUVIGridDateTimeItem::GetEditorState() const
{
    UINT nState = 0;
    const DWORD dwParts = m_dwDateTimeFlags & (kShowDate | kShowTime);
    if (dwParts != kShowTime)
        nState |= kDatePart;
    if (dwParts != kShowDate)
        nState |= kTimePart;
    if ((nState & CZUVIDateTimeCtrl::StateTime) != 0 && (m_dwDateTimeFlags & kShowSeconds) != 0)
        nState |= CZUVIDateTimeCtrl::StateSeconds;
    return nState;
}

CWnd* CZUVIGridDateTimeItem::CreateInPlaceEdit(CRect rectEdit, BOOL& bDefaultFormat)
{
    CZUVIGridCtrl* pGrid = GetOwnerList();
    if (pGrid == nullptr)
        return nullptr;
    CRect rectSpin;
    AdjustInPlaceEditRect(rectEdit, rectSpin);

    auto* pEditor = new CZUVIDateTimeCtrl;
    pEditor->SetAutoResize(FALSE);
    if (!pEditor->Create(L"", WS_CHILD | BS_NOTIFY, rectEdit, pGrid, CZUVIGridCtrl::kInplaceEditId))
    {
        delete pEditor;
        return nullptr;
    }
    pEditor->SendMessage(WM_SETFONT, pGrid->SendMessage(WM_GETFONT));
    wchar_t shortDate[kLocaleBufferSize] = {};
    ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, shortDate, kLocaleBufferSize);
    pEditor->SetMonthFormat(MonthFormatFor(shortDate));
    pEditor->SetState(GetEditorState(), kDateTimeStateMask);
    // Stays 0, which is 30 December 1899, when the cell holds no date; OnUpdateValue then takes
    // the editor's date whole instead of merging it.
    DATE date = 0;
    ReadDate(m_varValue, date);
    pEditor->SetDate(COleDateTime(date));
    if (pGrid->IsVisualManagerStyle())
        pEditor->SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    const CZUVIGridColors& colors = pGrid->GetColorTheme();
    pEditor->SetTextColor(colors.m_clrText != kNoColor ? colors.m_clrText : ZUVIGlobalData.windowTextColor, FALSE);
    pEditor->SetBackgroundColor(
        colors.m_clrBackground != kNoColor ? colors.m_clrBackground : ZUVIGlobalData.windowColor, FALSE);
    // Created without WS_VISIBLE and shown only now, so it never appears with a half-set date,
    // font or colours.
    pEditor->ShowWindow(SW_SHOW);
    // The control shows the value itself.
    bDefaultFormat = FALSE;
    return pEditor;
}

BOOL CZUVIGridDateTimeItem::PushChar(UINT nChar)
{
    if (m_bEnabled && m_bAllowEdit && !m_bReadOnly && GetInPlaceWnd() != nullptr)
    {
        // WM_KEYDOWN takes a virtual-key code, and letter keys have the codes of their capitals.
        // Sent as it is, "p" (0x70) would arrive as F1; as "P" (0x50) it is the letter key. Digits
        // pass unchanged.
        GetInPlaceWnd()->SendMessage(WM_KEYDOWN, WPARAM(::towupper(wint_t(nChar))));
        return TRUE;
    }
    EndEditAndReleaseCapture();
    return FALSE;
}
