// The archive records of the grid's rows. A row's items follow it in the data as objects of their
// own; the row record holds only the row's settings.

#include "platform/mfc/MfcArchive.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/grid/rows/ZUVIGridRow.h"

namespace grid_row_archive
{
constexpr UINT kRowRecordSchema = 1;
// Workspace data up to this version predates multi-line rows.
constexpr int kLineCountVersion = 0x18000;
// More lines than this mark a damaged record: no row is that tall.
constexpr int kMaxLines = 0xFFFF;
}  // namespace grid_row_archive

using namespace grid_row_archive;

BOOL CZUVIGridRow::IsLineCountArchived()
{
    const CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    return pWorkspace != nullptr && pWorkspace->GetDataVersion() > kLineCountVersion;
}

void CZUVIGridRow::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        WriteToArchive(ar);
        return;
    }
    const UINT nSchema = ar.GetObjectSchema();
    if (nSchema != UINT(-1) && nSchema != kRowRecordSchema)
        AfxThrowArchiveException(CArchiveException::badSchema);
    ReadFromArchive(ar, FALSE);
}

void CZUVIGridRow::WriteToArchive(CArchive& ar)
{
    ar << DWORD(m_dwData) << int(m_bGroup) << int(m_bEnabledLook) << int(m_bDirectInput) << m_dwRowFlags;
    if (IsLineCountArchived())
        ar << m_nLines;
}

void CZUVIGridRow::ReadArchiveRecord(CArchive& ar, ArchiveRecord& record)
{
    int nGroup = 0;
    int nEnabledLook = 0;
    int nDirectInput = 0;
    ar >> record.dwData >> nGroup >> nEnabledLook >> nDirectInput >> record.dwFlags;
    record.bGroup = nGroup != 0;
    record.bEnabledLook = nEnabledLook != 0;
    record.bDirectInput = nDirectInput != 0;
    // Only grouping makes group rows, and nothing but grouping could remove a row read as one.
    record.dwFlags &= ~kFlagGroupByRow;
    record.nLines = 1;
    if (IsLineCountArchived())
    {
        ar >> record.nLines;
        if (record.nLines < 1 || record.nLines > kMaxLines)
            AfxThrowArchiveException(CArchiveException::genericException);
    }
}

void CZUVIGridRow::ApplyArchiveRecord(const ArchiveRecord& record)
{
    m_dwData = record.dwData;
    m_bGroup = record.bGroup != FALSE;
    m_bEnabledLook = record.bEnabledLook != FALSE;
    m_bDirectInput = record.bDirectInput != FALSE;
    m_dwRowFlags = record.dwFlags;
    // An attached row keeps the grid's and the parent's line bookkeeping right.
    const int nOldExtraLines = GetExtraLines();
    m_nLines = record.nLines;
    if (m_pWndList != nullptr)
        m_pWndList->AddExtraLines(GetExtraLines() - nOldExtraLines);
    if (m_pParent != nullptr && (nOldExtraLines > 0) != (GetExtraLines() > 0))
        m_pParent->m_nMultiLineChildren += GetExtraLines() > 0 ? 1 : -1;
}

void CZUVIGridRow::ReadFromArchive(CArchive& ar, BOOL bTestOnly)
{
    ArchiveRecord record;
    ReadArchiveRecord(ar, record);
    if (!bTestOnly)
        ApplyArchiveRecord(record);
}

// --- caption row -------------------------------------------------------------------------------------

void CZUVIGridCaptionRow::WriteToArchive(CArchive& ar)
{
    CZUVIGridRow::WriteToArchive(ar);
    ar << m_strCaption;
}

void CZUVIGridCaptionRow::ReadFromArchive(CArchive& ar, BOOL bTestOnly)
{
    ArchiveRecord record;
    ReadArchiveRecord(ar, record);
    CString strCaption;
    ar >> strCaption;
    if (bTestOnly)
        return;
    ApplyArchiveRecord(record);
    m_strCaption = strCaption;
}
