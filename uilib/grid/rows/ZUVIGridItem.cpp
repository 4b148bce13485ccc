/*
 * Implements a grid cell: a typed variant value, the text made from it, and settings that are
 * allocated when first written. Values arrive through SetValue or, as edited text, through
 * TextToVar; both store them with StoreValue, which marks a kept label as stale. Text leaves
 * through GetLabel and FormatItem, and the variant's type selects how it is formatted or parsed. A
 * cell reaches its grid through its row, so code that needs the grid also handles a cell without
 * one. Merged cells share one reference-counted object and show the value of its main cell.
 */
#include "uilib/grid/rows/ZUVIGridItem.h"

#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/grid/rows/ZUVIGridRow.h"

#include <cstdio>
#include <cstdlib>
#include <typeinfo>

IMPLEMENT_SERIAL(CZUVIGridItem, CZUVIBaseAccessibleObject, VERSIONABLE_SCHEMA | 1)

namespace grid_item
{
// Number formats shared by every grid.
const wchar_t* const kFormatI2 = L"%d";
const wchar_t* const kFormatLong = L"%ld";
const wchar_t* const kFormatUnsigned = L"%u";
const wchar_t* const kFormatR4 = L"%.2f";
const wchar_t* const kFormatR8 = L"%.2lf";
// Scanning needs the exact size of the target: %f writes a float and %lf a double, so these two
// cannot be swapped.
const wchar_t* const kParseR4 = L"%f";
const wchar_t* const kParseR8 = L"%lf";

// The platform's conversion of a value to text; empty when it fails.
CString ConvertToText(const VARIANT& value)
{
    VARIANT text;
    ::VariantInit(&text);
    // Uses the user's locale, so the decimal separator in the text follows the system settings.
    if (FAILED(::VariantChangeType(&text, const_cast<VARIANT*>(&value), 0, VT_BSTR)))
        return CString();
    // Copied by the stored length, so an embedded null does not cut the text short; the copy is
    // made before the variant is cleared.
    CString result(text.bstrVal, int(::SysStringLen(text.bstrVal)));
    ::VariantClear(&text);
    return result;
}

// The platform's conversion of text into a value of the given type; FALSE when it fails.
BOOL ConvertFromText(const CString& strText, VARTYPE vartype, COleVariant& value)
{
    COleVariant text(strText);
    VARIANT converted;
    ::VariantInit(&converted);
    if (FAILED(::VariantChangeType(&converted, &text, 0, vartype)))
        return FALSE;
    // Attach takes over the converted value, so it must not be cleared here as well.
    value.Attach(converted);
    return TRUE;
}
}  // namespace grid_item

using namespace grid_item;

// --- merged cells ----------------------------------------------------------------------------------

CZUVIGridMergedCells::CZUVIGridMergedCells(const CZUVIGridRange& range, BOOL bAutoDelete)
    : m_range(range), m_nMainRow(range.m_nTop), m_nMainColumn(range.m_nLeft), m_bAutoDelete(bAutoDelete)
{
}

void CZUVIGridMergedCells::Release()
{
    // May delete this object, so a caller must not touch it after its own Release. Without the
    // auto-delete flag the object outlives its last reference.
    if (--m_nRefs <= 0 && m_bAutoDelete)
        delete this;
}

// --- construction ----------------------------------------------------------------------------------

CZUVIGridItem::CZUVIGridItem()
{
    Init();
    SetFlags();
}

CZUVIGridItem::CZUVIGridItem(const COleVariant& varValue, DWORD_PTR dwData, LPCTSTR lpszEditMask,
                             LPCTSTR lpszEditTemplate, LPCTSTR lpszValidChars)
    : m_varValue(varValue), m_dwData(dwData)
{
    // Runs before Init, which resets only the list sizes in existing settings and so keeps these
    // masks.
    if (lpszEditMask != nullptr || lpszEditTemplate != nullptr || lpszValidChars != nullptr)
        SetEditMask(lpszEditMask, lpszEditTemplate, lpszValidChars);
    Init();
    SetFlags();
    // Init has just cleared this flag, yet no text has been made from the given value.
    m_bLabelStale = TRUE;
    // Init allowed editing; a boolean cell takes that back, having received the drop-down flag
    // from SetFlags.
    if (IsBoolean())
        m_bAllowEdit = FALSE;
}

CZUVIGridItem::~CZUVIGridItem()
{
    if (m_pMerged != nullptr)
        m_pMerged->Release();
    OnDestroyWindow();
}

// Resets a cell to its unplaced state. It clears the merge pointer without releasing it, so it
// must run only on a cell that holds no merge reference.
void CZUVIGridItem::Init()
{
    m_pGridRow = nullptr;
    m_nIdColumn = -1;
    m_bEnabled = TRUE;
    m_bAllowEdit = TRUE;
    m_bReadOnly = FALSE;
    m_bSelected = FALSE;
    if (m_pSettings != nullptr)
    {
        m_pSettings->nDropDownWidth = kDefaultDropDownWidth;
        m_pSettings->nListHeight = kDefaultListHeight;
    }
    m_Rect.SetRectEmpty();
    m_rectClip.SetRectEmpty();
    m_pExtras.reset();
    m_pMerged = nullptr;
    m_bLabelStale = FALSE;
}

// Builds the flags from nothing, so an earlier multi-line setting is lost. It reads the value's
// type and therefore needs the value to be in place.
void CZUVIGridItem::SetFlags()
{
    m_dwFlags = kFlagSingleLine;
    if (IsBoolean())
        m_dwFlags |= kFlagDropDown;
}

void CZUVIGridItem::OnDestroyWindow()
{
    DestroyInPlaceWindows();
    // A boolean item's choices were filled by its editor.
    if (IsBoolean())
        RemoveAllOptions();
}

// --- place -----------------------------------------------------------------------------------------

void CZUVIGridItem::CatchUpShift() const
{
    if (m_pGridRow != nullptr)
        m_pGridRow->CatchUpShift();
}

CZUVIGridCtrl* CZUVIGridItem::GetOwnerList() const
{
    return m_pGridRow != nullptr ? m_pGridRow->GetOwnerList() : nullptr;
}

// Row and column together are the cell's place; a null row detaches it, and GetOwnerList then
// gives null.
void CZUVIGridItem::SetOwnerRow(CZUVIGridRow* pRow, int nColumn)
{
    m_pGridRow = pRow;
    m_nIdColumn = nColumn;
}

// Exactly one of the two line flags is set afterwards; the other flags are kept.
void CZUVIGridItem::SetMultiLine(BOOL bMultiLine)
{
    if (bMultiLine)
        m_dwFlags = (m_dwFlags & ~kFlagSingleLine) | kFlagMultiLine;
    else
        m_dwFlags = (m_dwFlags & ~kFlagMultiLine) | kFlagSingleLine;
}

int CZUVIGridItem::GetColumnAlign()
{
    CZUVIGridCtrl* pGrid = GetOwnerList();
    if (pGrid == nullptr || m_nIdColumn < 0)
        return 0;
    return pGrid->GetColumnsInfo().GetColumnAlign(m_nIdColumn);
}

void CZUVIGridItem::Redraw()
{
    CZUVIGridCtrl* pGrid = GetOwnerList();
    // A cell with an empty rectangle is not on show, so there is nothing to repaint.
    if (pGrid == nullptr || pGrid->GetSafeHwnd() == nullptr || GetRect().IsRectEmpty())
        return;
    pGrid->InvalidateRect(GetRect());
    // Paints at once instead of waiting for the next paint message.
    pGrid->UpdateWindow();
}

// --- value -----------------------------------------------------------------------------------------

void CZUVIGridItem::StoreValue(const VARIANT& varValue)
{
    m_varValue = varValue;
    m_bLabelStale = TRUE;
}

// Once a type is fixed, a value of another type is ignored without notice: a VT_I4 cell refuses
// VT_R8 and also VT_EMPTY. Use EmptyValue to clear the cell and ChangeType to convert it.
void CZUVIGridItem::SetValue(const VARIANT& varValue, BOOL bRedraw)
{
    // The first non-empty value fixes the item's type.
    if (m_varValue.vt != VT_EMPTY && varValue.vt != m_varValue.vt)
        return;
    // An open editor would go on showing the old value: it closes and opens again on the new one.
    CZUVIGridRow* pEditedRow = IsInPlaceEditing() ? m_pGridRow : nullptr;
    if (pEditedRow != nullptr)
        pEditedRow->OnEndEdit();
    StoreValue(varValue);
    if (bRedraw)
        Redraw();
    if (pEditedRow != nullptr && pEditedRow->GetOwnerList() != nullptr)
        pEditedRow->GetOwnerList()->ReopenEdit(this);
}

void CZUVIGridItem::EmptyValue(BOOL bRedraw)
{
    // Leaves the type VT_EMPTY, so the next SetValue may bring any type.
    m_varValue.Clear();
    m_bLabelStale = TRUE;
    if (bRedraw)
        Redraw();
}

// Converts into a separate variant, so a failed conversion leaves the value and its label as they
// were.
BOOL CZUVIGridItem::ChangeType(VARTYPE vartype)
{
    VARIANT converted;
    ::VariantInit(&converted);
    if (FAILED(::VariantChangeType(&converted, &m_varValue, 0, vartype)))
        return FALSE;
    m_varValue.Attach(converted);
    m_bLabelStale = TRUE;
    return TRUE;
}

// Without a kept label the text is made on each call. With one, it is remade only when stale and
// otherwise returned as it is.
CString CZUVIGridItem::GetLabel()
{
    // Reads (painting, sorting, finding) format the value afresh: a label kept for every row once
    // shown would cost a string per row.
    if (m_pLabel == nullptr)
        return FormatItem();
    if (m_bLabelStale)
    {
        *m_pLabel = FormatItem();
        m_bLabelStale = FALSE;
    }
    return *m_pLabel;
}

// A merged cell shows the main cell's value. If the main cell cannot be reached, for instance
// because its row is absent, the cell falls back to its own value.
const COleVariant& CZUVIGridItem::GetShownValue()
{
    CZUVIGridItem* pMain = IsMerged() ? GetMergedMainItem() : nullptr;
    return pMain != nullptr ? pMain->m_varValue : m_varValue;
}

// Turns the shown value into text by its type: VT_R8 3.14159 gives 3.14, and VT_UI1 7 gives 7. An
// empty value or a type without a case gives empty text.
CString CZUVIGridItem::FormatItem()
{
    const COleVariant& value = GetShownValue();
    CString text;
    switch (value.vt)
    {
    case VT_I2:
        text.Format(kFormatI2, int(value.iVal));
        break;
    case VT_I4:
    case VT_INT:
        text.Format(kFormatLong, long(value.lVal));
        break;
    case VT_UI1:
        text.Format(kFormatUnsigned, unsigned(value.bVal));
        break;
    case VT_UI2:
        text.Format(kFormatUnsigned, unsigned(value.uiVal));
        break;
    case VT_UI4:
    case VT_UINT:
        text.Format(kFormatUnsigned, unsigned(value.ulVal));
        break;
    case VT_R4:
        text.Format(kFormatR4, double(value.fltVal));
        break;
    case VT_R8:
        text.Format(kFormatR8, value.dblVal);
        break;
    case VT_I8:
        text.Format(L"%I64d", value.llVal);
        break;
    case VT_UI8:
        text.Format(L"%I64u", value.ullVal);
        break;
    case VT_CY:
    case VT_DECIMAL:
        text = ConvertToText(value);
        break;
    case VT_DATE:
        text = COleDateTime(value.date).Format();
        break;
    case VT_BSTR:
        text = CString(value.bstrVal, int(::SysStringLen(value.bstrVal)));
        break;
    case VT_BOOL:
    {
        CZUVIGridCtrl* pGrid = GetOwnerList();
        const BOOL bTrue = value.boolVal != VARIANT_FALSE;
        // TextToVar compares against the same true text, so a boolean survives being shown and
        // read back.
        if (pGrid != nullptr)
            text = bTrue ? pGrid->GetBooleanTrueText() : pGrid->GetBooleanFalseText();
        else
            text = bTrue ? L"True" : L"False";
        break;
    }
    default:
        break;
    }
    return text;
}

void CZUVIGridItem::FormatItemInto(CString& strText)
{
    // Only this class's own FormatItem gives a text value as it is: a kind of item derived from it
    // may format its own way.
    const COleVariant& value = GetShownValue();
    // Compares the dynamic type exactly, so even a derived class that adds no formatting takes the
    // FormatItem path.
    if (typeid(*this) != typeid(CZUVIGridItem) || value.vt != VT_BSTR)
    {
        strText = FormatItem();
        return;
    }
    strText.Empty();
    strText.Append(value.bstrVal, int(::SysStringLen(value.bstrVal)));
}

// Parses text into the type the cell already holds. On FALSE the stored value is untouched; a type
// without a case here, such as VT_EMPTY or VT_DATE, also gives FALSE.
BOOL CZUVIGridItem::TextToVar(const CString& strText)
{
    COleVariant value;
    switch (m_varValue.vt)
    {
    case VT_I2:
        value = COleVariant(short(::_wtoi(strText)), VT_I2);
        break;
    case VT_I4:
    case VT_INT:
        value = COleVariant(long(::_wtol(strText)), VT_I4);
        break;
    case VT_R4:
    {
        // Stays 0 when the text is empty or does not start with a number; 12abc gives 12.
        float number = 0.0f;
        if (!strText.IsEmpty())
            ::swscanf(strText, kParseR4, &number);
        value = COleVariant(number);
        break;
    }
    case VT_R8:
    {
        double number = 0.0;
        if (!strText.IsEmpty())
            ::swscanf(strText, kParseR8, &number);
        value = COleVariant(number);
        break;
    }
    case VT_CY:
    case VT_DECIMAL:
        // Unlike the scanned types, text that is not a number is refused here rather than read as
        // 0.
        if (!ConvertFromText(strText, m_varValue.vt, value))
            return FALSE;
        break;
    case VT_BSTR:
        value = COleVariant(strText);
        break;
    case VT_BOOL:
    {
        CZUVIGridCtrl* pGrid = GetOwnerList();
        const CString strTrue = pGrid != nullptr ? pGrid->GetBooleanTrueText() : CString(L"True");
        // The match is exact and case-sensitive; any other text, the empty one included, becomes
        // false.
        value = COleVariant(short(strText == strTrue ? VARIANT_TRUE : VARIANT_FALSE), VT_BOOL);
        break;
    }
    case VT_UI1:
    {
        const int number = ::_wtoi(strText);
        // Checked before the cast to BYTE, which would turn 300 into 44.
        if (number < 0 || number > 255)
            return FALSE;
        value = COleVariant(BYTE(number));
        break;
    }
    case VT_UI2:
        value.vt = VT_UI2;
        value.uiVal = USHORT(::_wtoi(strText));
        break;
    case VT_UI4:
    case VT_UINT:
        // The variant is filled by hand so that VT_UI4 and VT_UINT each keep their own type.
        value.vt = m_varValue.vt;
        value.ulVal = ULONG(::_wtol(strText));
        break;
    case VT_I8:
        value = COleVariant(LONGLONG(::_wtoi64(strText)));
        break;
    case VT_UI8:
        value = COleVariant(ULONGLONG(::_wtoi64(strText)));
        break;
    default:
        return FALSE;
    }
    // Reached only after a successful conversion.
    StoreValue(value);
    return TRUE;
}

// Reports the change to the row, which gets the cell, the row id and the column. A cell without a
// row only has its label marked stale.
void CZUVIGridItem::SetItemChanged()
{
    if (m_pGridRow != nullptr)
        m_pGridRow->OnItemChanged(this, m_pGridRow->GetRowId(), m_nIdColumn);
    m_bLabelStale = TRUE;
}

BOOL CZUVIGridItem::CanUpdateData()
{
    CZUVIGridCtrl* pGrid = GetOwnerList();
    // A cell outside a grid has nobody to refuse the edit, so it is accepted.
    return pGrid == nullptr || pGrid->IsEditAccepted();
}

// Resets content and appearance but not the place: the row, the column and any merge stay.
BOOL CZUVIGridItem::Clear(BOOL bRedraw)
{
    EmptyValue(bRedraw);
    m_dwData = 0;
    // Drops the options together with the masks and list sizes.
    m_pSettings.reset();
    m_bEnabled = TRUE;
    m_bAllowEdit = TRUE;
    m_dwFlags = 0;
    SetBackgroundColor(COLORREF(-1));
    SetTextColor(COLORREF(-1), FALSE);
    SetImage(-1, FALSE);
    SetItemChanged();
    return TRUE;
}

// Copies content, settings and appearance. The row, column, selection and merge are not copied, so
// the target keeps its own place.
void CZUVIGridItem::CopyFrom(const CZUVIGridItem& src)
{
    // Assigned directly, so the target takes the source's type too, which SetValue would refuse.
    m_varValue = src.m_varValue;
    m_dwData = src.m_dwData;
    // Each cell needs a string of its own, because GetLabel rewrites it in place.
    m_pLabel = src.m_pLabel != nullptr ? std::make_unique<CString>(*src.m_pLabel) : nullptr;
    m_bLabelStale = src.m_bLabelStale;
    CopySettings(src);
    m_bEnabled = src.m_bEnabled;
    m_bAllowEdit = src.m_bAllowEdit;
    m_bReadOnly = src.m_bReadOnly;
    m_dwFlags = src.m_dwFlags;
    SetBackgroundColor(src.GetBackgroundColor());
    SetTextColor(src.GetTextColor(), FALSE);
    SetImage(src.GetImage(), FALSE);
    SetVisualValues(src.GetStateIconValue(), src.GetColorScaleValue(), src.GetDataBarValue());
}

// --- settings --------------------------------------------------------------------------------------

const CZUVIGridItem::Extras CZUVIGridItem::kNoExtras;

// Creates the kept label on first use; from then on GetLabel works from it instead of formatting
// on every read.
CString& CZUVIGridItem::Label()
{
    if (m_pLabel == nullptr)
        m_pLabel = std::make_unique<CString>();
    return *m_pLabel;
}

// Creates the settings on first write. The getters test the pointer instead and answer with
// defaults, so reading never allocates.
CZUVIGridItem::EditSettings& CZUVIGridItem::Settings()
{
    if (m_pSettings == nullptr)
        m_pSettings = std::make_unique<EditSettings>();
    return *m_pSettings;
}

// The masks and list sizes travel with a copy; the options stay with their item.
void CZUVIGridItem::CopySettings(const CZUVIGridItem& src)
{
    if (src.m_pSettings == nullptr)
    {
        // The settings object is reset field by field rather than dropped, because it also holds
        // this cell's options.
        if (m_pSettings != nullptr)
        {
            SetEditMask(nullptr, nullptr, nullptr);
            m_pSettings->nDropDownWidth = kDefaultDropDownWidth;
            m_pSettings->nListHeight = kDefaultListHeight;
        }
        return;
    }
    EditSettings& settings = Settings();
    settings.strMask = src.m_pSettings->strMask;
    settings.strTemplate = src.m_pSettings->strTemplate;
    settings.strValidChars = src.m_pSettings->strValidChars;
    settings.nDropDownWidth = src.m_pSettings->nDropDownWidth;
    settings.nListHeight = src.m_pSettings->nListHeight;
}

CString CZUVIGridItem::GetEditMask() const
{
    return m_pSettings != nullptr ? m_pSettings->strMask : CString();
}

CString CZUVIGridItem::GetEditTemplate() const
{
    return m_pSettings != nullptr ? m_pSettings->strTemplate : CString();
}

CString CZUVIGridItem::GetValidChars() const
{
    return m_pSettings != nullptr ? m_pSettings->strValidChars : CString();
}

// Replaces all three strings at once; a null argument empties its string instead of keeping the
// old one.
void CZUVIGridItem::SetEditMask(LPCTSTR lpszMask, LPCTSTR lpszTemplate, LPCTSTR lpszValidChars)
{
    EditSettings& settings = Settings();
    settings.strMask = lpszMask != nullptr ? lpszMask : L"";
    settings.strTemplate = lpszTemplate != nullptr ? lpszTemplate : L"";
    settings.strValidChars = lpszValidChars != nullptr ? lpszValidChars : L"";
}

int CZUVIGridItem::GetOptionCount() const
{
    return m_pSettings != nullptr ? int(m_pSettings->lstOptions.GetCount()) : 0;
}

CString CZUVIGridItem::GetOption(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetOptionCount())
        return CString();
    // FindIndex walks the list from its head, so reading all options by index costs quadratic
    // time.
    return m_pSettings->lstOptions.GetAt(m_pSettings->lstOptions.FindIndex(nIndex));
}

DWORD_PTR CZUVIGridItem::GetOptionData(int nIndex) const
{
    if (m_pSettings == nullptr || nIndex < 0 || nIndex >= int(m_pSettings->lstOptionData.GetCount()))
        return 0;
    return m_pSettings->lstOptionData.GetAt(m_pSettings->lstOptionData.FindIndex(nIndex));
}

// The two lists run in parallel: option 2 has its data at position 2. Any change has to be made to
// both.
void CZUVIGridItem::AddOption(LPCTSTR lpszOption, DWORD_PTR dwData)
{
    EditSettings& settings = Settings();
    settings.lstOptions.AddTail(lpszOption);
    settings.lstOptionData.AddTail(dwData);
}

void CZUVIGridItem::RemoveAllOptions()
{
    if (m_pSettings == nullptr)
        return;
    m_pSettings->lstOptions.RemoveAll();
    m_pSettings->lstOptionData.RemoveAll();
}

int CZUVIGridItem::GetDropDownWidth() const
{
    return m_pSettings != nullptr ? m_pSettings->nDropDownWidth : kDefaultDropDownWidth;
}

int CZUVIGridItem::GetDropDownListHeight() const
{
    return m_pSettings != nullptr ? m_pSettings->nListHeight : kDefaultListHeight;
}

void CZUVIGridItem::SetDropDownWidth(int nWidth)
{
    Settings().nDropDownWidth = nWidth;
}

void CZUVIGridItem::SetDropDownListHeight(int nHeight)
{
    Settings().nListHeight = nHeight;
}

void CZUVIGridItem::SetTextColor(COLORREF clr, BOOL bRedraw)
{
    SetExtra(&Extras::clrText, clr);
    if (bRedraw)
        Redraw();
}

void CZUVIGridItem::SetImage(int iImage, BOOL bRedraw)
{
    SetExtra(&Extras::iImage, iImage);
    if (bRedraw)
        Redraw();
}

// --- merged cells ----------------------------------------------------------------------------------

void CZUVIGridItem::Merge(CZUVIGridMergedCells* pMergedCells)
{
    // The new reference is taken before the old one is released. If the cell is given the object
    // it already holds with a count of 1, releasing first would bring it to 0 and could delete it.
    if (pMergedCells != nullptr)
        pMergedCells->AddRef();
    if (m_pMerged != nullptr)
        m_pMerged->Release();
    m_pMerged = pMergedCells;
    // The shown value may now come from another cell, or, after a null argument, from this one
    // again.
    m_bLabelStale = TRUE;
}

// On FALSE the caller's range is left unchanged.
BOOL CZUVIGridItem::GetMergedRange(CZUVIGridRange& range)
{
    if (m_pMerged == nullptr)
        return FALSE;
    range = m_pMerged->GetRange();
    return TRUE;
}

CZUVIGridItem* CZUVIGridItem::GetMergedMainItem()
{
    if (m_pMerged == nullptr)
        return nullptr;
    const int nMainRow = m_pMerged->GetMainRow();
    const int nMainColumn = m_pMerged->GetMainColumn();
    // The main cell recognises itself by row id and column, with no lookup through the grid.
    if (m_pGridRow != nullptr && m_pGridRow->GetRowId() == nMainRow && m_nIdColumn == nMainColumn)
        return this;
    CZUVIGridCtrl* pGrid = GetOwnerList();
    CZUVIGridRow* pMainRow = pGrid != nullptr ? pGrid->GetRow(nMainRow) : nullptr;
    // Null when there is no grid or no such row; GetShownValue relies on this to fall back.
    return pMainRow != nullptr ? pMainRow->GetItem(nMainColumn) : nullptr;
}

// Lists the accepted types, VT_EMPTY among them. VT_DECIMAL is not one of them, although
// FormatItem and TextToVar handle it.
BOOL CZUVIGridItem::IsExchangedValueType(VARTYPE vt)
{
    switch (vt)
    {
    case VT_EMPTY:
    case VT_I2:
    case VT_I4:
    case VT_INT:
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
    case VT_BSTR:
    case VT_BOOL:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_UINT:
    case VT_I8:
    case VT_UI8:
        return TRUE;
    default:
        return FALSE;
    }
}
