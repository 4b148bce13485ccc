// The archive records of the grid's items: the base item's fields, then each kind's own. Records
// come from the clipboard and from drag data of any program, so a reader checks every type and
// count before it allocates or changes anything.

#include "platform/mfc/MfcArchive.h"
#include "uilib/grid/rows/ZUVIGridItem.h"
#include "uilib/grid/rows/ZUVIGridItemKinds.h"

namespace grid_item_archive
{
// More choices than any drop-down list could offer mark a damaged record.
constexpr int kMaxOptions = 0x10000;
// The schema every grid record class is written with.
constexpr UINT kItemRecordSchema = 1;
// A colour bar needs at least one column; more than this is no palette anyone laid out.
constexpr int kMaxPaletteColumns = 256;

[[noreturn]] void RefuseRecord()
{
    AfxThrowArchiveException(CArchiveException::genericException);
}

int ReadCountOfAtMost(CArchive& ar, int nMax)
{
    int nCount = 0;
    ar >> nCount;
    if (nCount < 0 || nCount > nMax)
        RefuseRecord();
    return nCount;
}
}  // namespace grid_item_archive

using namespace grid_item_archive;

// --- base item ---------------------------------------------------------------------------------------

void CZUVIGridItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        WriteToArchive(ar);
        return;
    }
    // Read through ReadObject the stored schema is known; a record of another version is not ours.
    const UINT nSchema = ar.GetObjectSchema();
    if (nSchema != UINT(-1) && nSchema != kItemRecordSchema)
        AfxThrowArchiveException(CArchiveException::badSchema);
    ReadFromArchive(ar, FALSE);
}

void CZUVIGridItem::WriteToArchive(CArchive& ar)
{
    ar << m_varValue;
    ar << DWORD(m_dwData);
    ar << GetEditMask() << GetEditTemplate() << GetValidChars();
    const int nOptions = GetOptionCount();
    ar << nOptions;
    for (int i = 0; i < nOptions; ++i)
        ar << GetOption(i);
    const int nOptionData = m_pSettings != nullptr ? int(m_pSettings->lstOptionData.GetCount()) : 0;
    ar << nOptionData;
    for (int i = 0; i < nOptionData; ++i)
        ar << DWORD(GetOptionData(i));
    ar << GetDropDownWidth() << GetDropDownListHeight();
    // The spin range is not kept by the item yet: it travels as none.
    ar << int(m_bEnabled) << int(m_bAllowEdit) << m_dwFlags << 0 << 0;
    ar << DWORD(GetBackgroundColor()) << DWORD(GetTextColor()) << GetImage();
}

void CZUVIGridItem::ReadArchiveRecord(CArchive& ar, ArchiveRecord& record)
{
    ar >> record.value;
    if (!CZUVIGridItem::IsExchangedValueType(record.value.vt))
        RefuseRecord();
    ar >> record.dwData;
    ar >> record.strMask >> record.strTemplate >> record.strValidChars;
    for (int i = ReadCountOfAtMost(ar, kMaxOptions); i > 0; --i)
    {
        CString strOption;
        ar >> strOption;
        record.options.push_back(strOption);
    }
    for (int i = ReadCountOfAtMost(ar, kMaxOptions); i > 0; --i)
    {
        DWORD dwOptionData = 0;
        ar >> dwOptionData;
        record.optionData.push_back(dwOptionData);
    }
    int nEnabled = 0;
    int nAllowEdit = 0;
    DWORD clrBackground = 0;
    DWORD clrText = 0;
    ar >> record.nDropDownWidth >> record.nListHeight >> nEnabled >> nAllowEdit >> record.dwFlags >> record.nSpinMin >>
        record.nSpinMax >> clrBackground >> clrText >> record.iImage;
    record.bEnabled = nEnabled != 0;
    record.bAllowEdit = nAllowEdit != 0;
    record.clrBackground = COLORREF(clrBackground);
    record.clrText = COLORREF(clrText);
}

void CZUVIGridItem::ApplyArchiveRecord(const ArchiveRecord& record)
{
    StoreValue(record.value);
    m_dwData = record.dwData;
    // Most cells carry no edit settings: they keep none rather than a record of defaults.
    const bool bDefaultSettings = record.strMask.IsEmpty() && record.strTemplate.IsEmpty() &&
                                  record.strValidChars.IsEmpty() && record.options.empty() &&
                                  record.optionData.empty() && record.nDropDownWidth == kDefaultDropDownWidth &&
                                  record.nListHeight == kDefaultListHeight;
    if (bDefaultSettings)
        m_pSettings.reset();
    else
        ApplyEditSettings(record);
    m_bEnabled = record.bEnabled;
    m_bAllowEdit = record.bAllowEdit;
    m_dwFlags = record.dwFlags;
    SetBackgroundColor(record.clrBackground);
    SetTextColor(record.clrText, FALSE);
    SetImage(record.iImage, FALSE);
}

void CZUVIGridItem::ApplyEditSettings(const ArchiveRecord& record)
{
    SetEditMask(record.strMask, record.strTemplate, record.strValidChars);
    EditSettings& settings = Settings();
    settings.lstOptions.RemoveAll();
    for (const CString& strOption : record.options)
        settings.lstOptions.AddTail(strOption);
    settings.lstOptionData.RemoveAll();
    for (DWORD dwOptionData : record.optionData)
        settings.lstOptionData.AddTail(dwOptionData);
    settings.nDropDownWidth = record.nDropDownWidth;
    settings.nListHeight = record.nListHeight;
}

void CZUVIGridItem::ReadFromArchive(CArchive& ar, BOOL bTestOnly)
{
    ArchiveRecord record;
    ReadArchiveRecord(ar, record);
    if (!bTestOnly)
        ApplyArchiveRecord(record);
}

// --- check item --------------------------------------------------------------------------------------

void CZUVIGridCheckItem::WriteToArchive(CArchive& ar)
{
    CZUVIGridItem::WriteToArchive(ar);
    ar << GetKeptLabel() << int(m_bThreeState);
}

void CZUVIGridCheckItem::ReadFromArchive(CArchive& ar, BOOL bTestOnly)
{
    ArchiveRecord record;
    ReadArchiveRecord(ar, record);
    CString strLabel;
    int nThreeState = 0;
    ar >> strLabel >> nThreeState;
    if (bTestOnly)
        return;
    ApplyArchiveRecord(record);
    // The check item's label is its own text, not a cache of the value's.
    Label() = strLabel;
    m_bLabelStale = FALSE;
    m_bThreeState = nThreeState != 0;
}

// --- colour item -------------------------------------------------------------------------------------

void CZUVIGridColorItem::WriteToArchive(CArchive& ar)
{
    CZUVIGridItem::WriteToArchive(ar);
    ar << DWORD(m_color) << DWORD(m_colorAutomatic) << m_strAutoColor << int(m_bStdColorDlg) << m_strOtherColor
       << m_nColumnsNumber;
}

void CZUVIGridColorItem::ReadFromArchive(CArchive& ar, BOOL bTestOnly)
{
    ArchiveRecord record;
    ReadArchiveRecord(ar, record);
    DWORD color = 0;
    DWORD colorAutomatic = 0;
    CString strAutoColor;
    int nStdColorDlg = 0;
    CString strOtherColor;
    ar >> color >> colorAutomatic >> strAutoColor >> nStdColorDlg >> strOtherColor;
    const int nColumns = ReadCountOfAtMost(ar, kMaxPaletteColumns);
    if (nColumns < 1)
        RefuseRecord();
    if (bTestOnly)
        return;
    ApplyArchiveRecord(record);
    m_color = COLORREF(color);
    m_colorAutomatic = COLORREF(colorAutomatic);
    m_strAutoColor = strAutoColor;
    m_bStdColorDlg = nStdColorDlg != 0;
    m_strOtherColor = strOtherColor;
    m_nColumnsNumber = nColumns;
}

// --- date-time item ----------------------------------------------------------------------------------

void CZUVIGridDateTimeItem::WriteToArchive(CArchive& ar)
{
    CZUVIGridItem::WriteToArchive(ar);
    ar << m_dwDateTimeFlags;
}

void CZUVIGridDateTimeItem::ReadFromArchive(CArchive& ar, BOOL bTestOnly)
{
    ArchiveRecord record;
    ReadArchiveRecord(ar, record);
    DWORD dwFlags = 0;
    ar >> dwFlags;
    if (bTestOnly)
        return;
    ApplyArchiveRecord(record);
    m_dwDateTimeFlags = dwFlags;
}
