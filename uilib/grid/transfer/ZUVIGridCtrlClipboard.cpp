// Copy, cut, paste and clear: the newest selected range goes to the clipboard as HTML and text for
// other programs, and the whole selection as the grid's own data, which a paste reads back.

#include "platform/mfc/MfcFile.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/controls/dialogs/ZUVIMessageBox.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/grid/transfer/ZUVIGridSerializeManager.h"
#include "uilib/grid/transfer/ZUVIGridTextBlock.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace grid_ctrl_clipboard
{
const char kHTMLPrefix[] = "<HTML>\r\n<BODY>\r\n<!--StartFragment -->\r\n";
const char kHTMLSuffix[] = "<!--EndFragment -->\r\n</BODY>\r\n</HTML>\r\n";
const wchar_t kHTMLFormatName[] = L"HTML Format";

// The length of the text in UTF-8, in bytes.
size_t UTF8Length(const CString& strText)
{
    if (strText.IsEmpty())
        return 0;
    return size_t(
        std::max(::WideCharToMultiByte(CP_UTF8, 0, strText, strText.GetLength(), nullptr, 0, nullptr, nullptr), 0));
}

std::string FormatHTMLHeader(size_t nHeader, size_t nPrefix, size_t nFragment, size_t nSuffix)
{
    const size_t nStartFragment = nHeader + nPrefix;
    const size_t nEndFragment = nStartFragment + nFragment;
    char header[160];
    std::snprintf(header, sizeof(header),
                  "Version:0.9\r\nStartHTML:%zu\r\nEndHTML:%zu\r\nStartFragment:%zu\r\nEndFragment:%zu\r\n", nHeader,
                  nEndFragment + nSuffix, nStartFragment, nEndFragment);
    return header;
}

// The header's offsets count the header itself; its length is settled once writing it with that
// length gives the same length (an offset crossing a power of ten lengthens it by a digit).
std::string MakeHTMLHeader(size_t nPrefix, size_t nFragment, size_t nSuffix)
{
    size_t nHeader = FormatHTMLHeader(0, nPrefix, nFragment, nSuffix).size();
    std::string header = FormatHTMLHeader(nHeader, nPrefix, nFragment, nSuffix);
    while (header.size() != nHeader)
    {
        nHeader = header.size();
        header = FormatHTMLHeader(nHeader, nPrefix, nFragment, nSuffix);
    }
    return header;
}

// A shared global block of the given size that the filler writes, for the clipboard; null when it
// could not be made.
template <typename Fill>
HGLOBAL MakeSharedBlock(SIZE_T nBytes, Fill fill)
{
    HGLOBAL hGlobal = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, nBytes);
    if (hGlobal == nullptr)
        return nullptr;
    auto* pTarget = static_cast<char*>(::GlobalLock(hGlobal));
    if (pTarget == nullptr)
    {
        ::GlobalFree(hGlobal);
        return nullptr;
    }
    fill(pTarget);
    ::GlobalUnlock(hGlobal);
    return hGlobal;
}

HGLOBAL MakeSharedBlock(const void* pData, SIZE_T nBytes)
{
    return MakeSharedBlock(nBytes, [&](char* pTarget) { std::memcpy(pTarget, pData, nBytes); });
}

// Hands the block to the open clipboard, which then owns it; the block is freed when refused.
BOOL PutBlock(UINT nFormat, HGLOBAL hGlobal)
{
    if (hGlobal == nullptr)
        return FALSE;
    if (::SetClipboardData(nFormat, hGlobal) == nullptr)
    {
        ::GlobalFree(hGlobal);
        return FALSE;
    }
    return TRUE;
}

LONGLONG CellCount(const CZUVIGridRange& range)
{
    return (LONGLONG(range.m_nBottom) - range.m_nTop + 1) * (LONGLONG(range.m_nRight) - range.m_nLeft + 1);
}

void TellTooLarge(UINT nFormatID, int nLimit)
{
    CZUVILocalResource localResource;
    CString strFormat;
    strFormat.LoadString(nFormatID);
    CString strText;
    strText.Format(strFormat, nLimit);
    ZUVIMessageBox(strText, MB_OK | MB_ICONINFORMATION);
}

BOOL HasTextFlags(DWORD dwFlags)
{
    return (dwFlags & (CZUVIGridCtrl::kExportQuoted | CZUVIGridCtrl::kExportTabs)) != 0;
}
}  // namespace grid_ctrl_clipboard

using namespace grid_ctrl_clipboard;

// --- enable tests ------------------------------------------------------------------------------------

BOOL CZUVIGridCtrl::IsCopyEnabled()
{
    return m_pSerializeManager != nullptr && m_posCurrent.IsValid();
}

BOOL CZUVIGridCtrl::IsCutEnabled()
{
    return IsCopyEnabled() && !m_bReadOnly;
}

BOOL CZUVIGridCtrl::IsClearEnabled()
{
    return !m_bReadOnly && m_posCurrent.IsValid();
}

BOOL CZUVIGridCtrl::IsDeleteEnabled()
{
    return IsClearEnabled();
}

BOOL CZUVIGridCtrl::IsPasteEnabled()
{
    return m_pSerializeManager != nullptr && !m_bReadOnly &&
           ::IsClipboardFormatAvailable(m_pSerializeManager->GetClipboardFormat());
}

// --- copy --------------------------------------------------------------------------------------------

CZUVIGridRange CZUVIGridCtrl::GetCopyRange() const
{
    if (!m_lstSel.empty())
        return m_lstSel.back();
    const SelectionLimits limits = GetSelectionLimits();
    return CZUVIGridRange(limits.nFirstColumn, 0, limits.nLastColumn, limits.nLastRow);
}

BOOL CZUVIGridCtrl::FitsCopyCells(const std::list<CZUVIGridRange>& ranges)
{
    LONGLONG nCells = 0;
    for (const CZUVIGridRange& range : ranges)
        nCells += CellCount(range);
    return nCells <= kMaxCopyCells;
}

BOOL CZUVIGridCtrl::CheckCopySize(const std::list<CZUVIGridRange>& ranges) const
{
    if (FitsCopyCells(ranges))
        return TRUE;
    TellTooLarge(IDS_ZUVI_GRID_COPY_TOO_LARGE, int(kMaxCopyCells));
    return FALSE;
}

BOOL CZUVIGridCtrl::Copy(DWORD dwFlags)
{
    if (!IsCopyEnabled() || m_lstSel.empty())
        return FALSE;
    if (dwFlags == DWORD(-1))
        dwFlags = GetDefaultCopyFlags();
    // The grid's own data holds the whole selection; one too large for it and for HTML goes as text.
    if (!FitsCopyCells(m_lstSel))
        return PutTextBlockOnClipboard(MakeOversizedSelectionText(dwFlags));
    const CZUVIGridRange range = GetCopyRange();
    CString strHTML;
    CString strText;
    if ((dwFlags & kExportHTML) != 0)
    {
        ExportRangeToHTML(strHTML, range, dwFlags);
        if (strHTML.IsEmpty())
            return FALSE;
    }
    if (HasTextFlags(dwFlags))
    {
        ExportRangeToText(strText, range, dwFlags);
        if (strText.IsEmpty())
            return FALSE;
    }
    if (!::OpenClipboard(GetSafeHwnd()))
        return FALSE;
    BOOL bDone = ::EmptyClipboard();
    if (bDone && !strHTML.IsEmpty())
        bDone = CopyHTMLToClipboard(strHTML);
    if (bDone)
    {
        // Text for programs that take no HTML: the separated text, else the HTML itself.
        if (HasTextFlags(dwFlags))
            PutUnicodeTextOnClipboard(strText);
        else if (!strHTML.IsEmpty())
            PutUnicodeTextOnClipboard(strHTML);
        bDone = CopySerializedToClipboard(FALSE);
    }
    ::CloseClipboard();
    return bDone;
}

BOOL CZUVIGridCtrl::Cut(DWORD dwFlags)
{
    // A cut must be pasted back whole: only what the grid's own data holds can go.
    if (m_bReadOnly || !CheckCopySize(m_lstSel) || !Copy(dwFlags))
        return FALSE;
    if (m_pSerializeManager->GetFormatType() == CZUVIGridSerializeManager::kFormatRows)
        return DeleteSelectedRows();
    // The user asked for the cells to go: no question about clearing them.
    return Clear(FALSE);
}

BOOL CZUVIGridCtrl::CopyTextToClipboard()
{
    return CopyRangeTextOnly(GetCopyRange(), m_dwTextCopyFlags | kExportQuoted);
}

BOOL CZUVIGridCtrl::CopyRangeTextOnly(const CZUVIGridRange& range, DWORD dwFlags)
{
    return PutTextBlockOnClipboard(MakeTextBlock(range, dwFlags));
}

HGLOBAL CZUVIGridCtrl::MakeOversizedSelectionText(DWORD dwFlags)
{
    return MakeTextBlock(GetCopyRange(), HasTextFlags(dwFlags) ? dwFlags : dwFlags | kExportTabs);
}

BOOL CZUVIGridCtrl::PutTextBlockOnClipboard(HGLOBAL hText)
{
    if (hText == nullptr)
        return FALSE;
    if (!::OpenClipboard(GetSafeHwnd()))
    {
        ::GlobalFree(hText);
        return FALSE;
    }
    const BOOL bEmptied = ::EmptyClipboard();
    if (!bEmptied)
        ::GlobalFree(hText);
    const BOOL bDone = bEmptied && PutBlock(CF_UNICODETEXT, hText);
    ::CloseClipboard();
    return bDone;
}

// The text is written in one walk straight into its block, grown as the rows begun promise: a
// million rows need the block alone, not the block beside a copy of the text, and a virtual grid,
// whose cache keeps a few pages, asks its owner for each row once.
HGLOBAL CZUVIGridCtrl::MakeTextBlock(const CZUVIGridRange& range, DWORD dwFlags)
{
    const SIZE_T nLimit = GetMaxCopyTextBytes();
    const int nTop = std::min(range.m_nTop, range.m_nBottom);
    CZUVIGridTextBlock block(nLimit / sizeof(wchar_t), std::max(range.m_nTop, range.m_nBottom) - nTop + 1);
    WriteRangeText(
        range, dwFlags, FALSE,
        [&block](LPCTSTR lpszPiece, int nLength)
        {
            block.Append(lpszPiece, SIZE_T(nLength));
            return !block.IsRefused();
        },
        [&block, nTop](CZUVIGridRow* pRow) { block.SetRowsBegun(pRow->GetRowId() - nTop + 1); });
    HGLOBAL hText = block.Detach();
    if (hText == nullptr)
        TellTooLarge(IDS_ZUVI_GRID_COPY_TEXT_TOO_LARGE, int(nLimit / (1024 * 1024)));
    return hText;
}

BOOL CZUVIGridCtrl::CopyToClipboardAsHTML()
{
    if (!CheckCopySize({GetCopyRange()}))
        return FALSE;
    CString strHTML;
    ExportRangeToHTML(strHTML, GetCopyRange(), m_dwCopyFlags);
    if (!::OpenClipboard(GetSafeHwnd()))
        return FALSE;
    const BOOL bDone = ::EmptyClipboard() && CopyHTMLToClipboard(strHTML) && PutUnicodeTextOnClipboard(strHTML);
    ::CloseClipboard();
    return bDone;
}

BOOL CZUVIGridCtrl::CopyHTMLToClipboard(const CString& strHTML)
{
    static const UINT s_cfHTML = ::RegisterClipboardFormatW(kHTMLFormatName);
    const size_t nFragment = UTF8Length(strHTML);
    const size_t nPrefix = std::strlen(kHTMLPrefix);
    const size_t nSuffix = std::strlen(kHTMLSuffix);
    const std::string header = MakeHTMLHeader(nPrefix, nFragment, nSuffix);
    // The fragment is converted straight into the block: megabytes of HTML are not copied on the way.
    const auto Fill = [&](char* pBlock)
    {
        std::memcpy(pBlock, header.data(), header.size());
        pBlock += header.size();
        std::memcpy(pBlock, kHTMLPrefix, nPrefix);
        pBlock += nPrefix;
        if (nFragment > 0)
            ::WideCharToMultiByte(CP_UTF8, 0, strHTML, strHTML.GetLength(), pBlock, int(nFragment), nullptr, nullptr);
        pBlock += nFragment;
        std::memcpy(pBlock, kHTMLSuffix, nSuffix + 1);
    };
    return PutBlock(s_cfHTML, MakeSharedBlock(header.size() + nPrefix + nFragment + nSuffix + 1, Fill));
}

BOOL CZUVIGridCtrl::PutUnicodeTextOnClipboard(const CString& strText)
{
    const SIZE_T nBytes = (SIZE_T(strText.GetLength()) + 1) * sizeof(wchar_t);
    return PutBlock(CF_UNICODETEXT, MakeSharedBlock(strText.GetString(), nBytes));
}

HGLOBAL CZUVIGridCtrl::WriteSerializedData()
{
    CSharedFile file(GMEM_MOVEABLE | GMEM_DDESHARE, 64 * 1024);
    if (!m_pSerializeManager->PrepareDataFromSelection() || !m_pSerializeManager->WriteToFile(file))
        return nullptr;
    return file.Detach();
}

BOOL CZUVIGridCtrl::CopySerializedToClipboard(BOOL bMove)
{
    m_bClipboardMove = bMove;
    if (m_pSerializeManager == nullptr)
        return FALSE;
    HGLOBAL hData = WriteSerializedData();
    const BOOL bDone = PutBlock(m_pSerializeManager->GetClipboardFormat(), hData);
    m_pSerializeManager->CleanUp();
    return bDone;
}

// --- paste -------------------------------------------------------------------------------------------

BOOL CZUVIGridCtrl::Paste()
{
    if (m_bReadOnly)
        return FALSE;
    const CZUVIGridRow* pRow = GetCurSelRow();
    if (pRow != nullptr && pRow->m_bInPlaceEdit)
        return FALSE;
    COleDataObject data;
    if (!data.AttachClipboard())
        return FALSE;
    const CZUVIGridItemPos pos = GetCurSelItemID();
    const int nRow = std::max(pos.m_nRow, 0);
    const int nColumn = pos.m_nColumn == -1 || m_bWholeRowSel ? 0 : pos.m_nColumn;
    return PasteFromDataObject(&data, nRow, nColumn, TRUE);
}

BOOL CZUVIGridCtrl::ReadSerializedData(COleDataObject* pDataObject)
{
    HGLOBAL hData = pDataObject->GetGlobalData(m_pSerializeManager->GetClipboardFormat());
    if (hData == nullptr)
        return FALSE;
    // The file owns the copy and frees it; the manager bounds every count by the file's length.
    CSharedFile file;
    file.SetHandle(hData, FALSE);
    return m_pSerializeManager->ReadFromFile(file);
}

BOOL CZUVIGridCtrl::PasteFromDataObject(COleDataObject* pDataObject, int nRow, int nColumn, BOOL bRedraw)
{
    if (m_pSerializeManager == nullptr || m_bReadOnly || pDataObject == nullptr ||
        !pDataObject->IsDataAvailable(m_pSerializeManager->GetClipboardFormat()))
        return FALSE;
    const CRect rectOldSelection = m_rectSelection;
    const std::list<CZUVIGridRange> oldRanges = m_lstSel;
    const BOOL bFits =
        ReadSerializedData(pDataObject) && m_pSerializeManager->CanPaste(nRow, nColumn, m_bClipboardMove);
    if (!bFits)
    {
        m_pSerializeManager->CleanUp();
        return FALSE;
    }
    const BOOL bPasted = m_pSerializeManager->Paste(nRow, nColumn, m_bClipboardMove);
    m_pSerializeManager->CleanUp();
    if (GetSafeHwnd() == nullptr)
        return bPasted;
    InvalidateRect(rectOldSelection);
    for (const CZUVIGridRange& range : oldRanges)
    {
        if (range.IsValid())
            InvalidateRect(GetRangeRect(range));
    }
    if (bRedraw)
        UpdateWindow();
    return bPasted;
}

// --- replace and clear -------------------------------------------------------------------------------

BOOL CZUVIGridCtrl::ReplaceOrClearItems(const CZUVIGridRange& range, BOOL bClear, BOOL bAsk, BOOL& bAsked,
                                        BOOL bReplaceQuestion)
{
    if (m_bReadOnly)
        return FALSE;
    std::vector<CZUVIGridRange> mergedBlocks;
    CollectMergedRanges(range, mergedBlocks);
    if (!mergedBlocks.empty())
        return FALSE;
    // Once an item fails, the rest of the walk fails too.
    BOOL bOk = TRUE;
    ForEachItemInRange(
        range, nullptr,
        [&](CZUVIGridItem* pItem) { bOk = bOk && ReplaceOrClearItem(pItem, bClear, bAsk, bAsked, bReplaceQuestion); },
        nullptr);
    return bOk;
}

BOOL CZUVIGridCtrl::ReplaceOrClearItem(CZUVIGridItem* pItem, BOOL bClear, BOOL bAsk, BOOL& bAsked,
                                       BOOL bReplaceQuestion)
{
    if (!pItem->IsEnabled() || !pItem->IsAllowEdit())
        return FALSE;
    // The question is asked once, for the first cell that holds a value.
    if (bAsk && !bAsked && pItem->GetValue().vt != VT_EMPTY)
    {
        bAsked = TRUE;
        if (!(bReplaceQuestion ? OnQueryReplaceCells() : OnQueryClearCells()))
            return FALSE;
    }
    if (bClear)
    {
        if (GetSafeHwnd() != nullptr)
            InvalidateRect(pItem->GetRect());
        pItem->Clear(FALSE);
    }
    return TRUE;
}

BOOL CZUVIGridCtrl::CanReplaceRange(const CZUVIGridRange& range, BOOL bAsk, BOOL& bAsked, BOOL bReplaceQuestion)
{
    return ReplaceOrClearItems(range, FALSE, bAsk, bAsked, bReplaceQuestion);
}

BOOL CZUVIGridCtrl::ClearRange(const CZUVIGridRange& range, BOOL bRedraw, BOOL bAsk, BOOL& bAsked)
{
    // Every cell is checked (and the question answered) before the first one is emptied, so that a
    // locked cell further on does not leave the range half cleared.
    if (!ReplaceOrClearItems(range, FALSE, bAsk, bAsked, FALSE))
        return FALSE;
    ReplaceOrClearItems(range, TRUE, FALSE, bAsked, FALSE);
    if (bRedraw && GetSafeHwnd() != nullptr)
        UpdateWindow();
    return TRUE;
}

BOOL CZUVIGridCtrl::Clear(BOOL bAsk)
{
    const CZUVIGridRow* pRow = GetCurSelRow();
    if (m_bReadOnly || (pRow != nullptr && pRow->m_bInPlaceEdit))
        return FALSE;
    BOOL bAsked = FALSE;
    BOOL bCleared = TRUE;
    for (const CZUVIGridRange& range : m_lstSel)
    {
        if (!ClearRange(range, FALSE, bAsk, bAsked))
        {
            bCleared = FALSE;
            break;
        }
    }
    if (GetSafeHwnd() != nullptr)
        UpdateWindow();
    return bCleared;
}

BOOL CZUVIGridCtrl::DeleteSelectedRows()
{
    const CZUVIGridRow* pRow = GetCurSelRow();
    if (m_pSerializeManager == nullptr || m_bReadOnly || (pRow != nullptr && pRow->m_bInPlaceEdit))
        return FALSE;
    return MergeSelectedRowRanges() && RemoveSelectedRows(TRUE) > 0;
}

BOOL CZUVIGridCtrl::OnQueryReplaceCells()
{
    CZUVILocalResource localResource;
    CString strText;
    strText.LoadString(IDS_ZUVI_GRID_QUERY_REPLACE_CELLS);
    return ZUVIMessageBox(strText, MB_OKCANCEL) == IDOK;
}

BOOL CZUVIGridCtrl::OnQueryClearCells()
{
    CZUVILocalResource localResource;
    CString strText;
    strText.LoadString(IDS_ZUVI_GRID_QUERY_CLEAR_CELLS);
    return ZUVIMessageBox(strText, MB_OKCANCEL) == IDOK;
}

// --- rows and rectangles of ranges -------------------------------------------------------------------

int CZUVIGridCtrl::GetNextShownRow(int nIndex, int nCount, BOOL bForward) const
{
    if (nCount < 1 || nIndex < 0)
        return nIndex;
    if (m_bVirtualMode)
    {
        const LONGLONG nTarget = LONGLONG(nIndex) + (bForward ? nCount : -nCount);
        return int(std::clamp<LONGLONG>(nTarget, 0, std::max(GetRowCount(FALSE), 0)));
    }
    const CZUVIGridFilterPass filterPass(m_pFilter.get());
    const std::vector<CZUVIGridRow*>& rows = GetLaidOutList();
    int nFound = nIndex;
    int nLeft = nCount;
    for (int i = nIndex; i >= 0 && i < int(rows.size()) && nLeft > 0; i += bForward ? 1 : -1)
    {
        if (!rows[size_t(i)]->IsShownByFilter())
            continue;
        nFound = i;
        --nLeft;
    }
    return nFound;
}

void CZUVIGridCtrl::AddRowRangeRect(CZUVIGridRow* pRow, const CZUVIGridRange& range, CRect& rect)
{
    CRect rectPart;
    CZUVIGridItem* pLeft = pRow->GetItem(range.m_nLeft);
    CZUVIGridItem* pRight = pRow->GetItem(range.m_nRight);
    if (pRow->IsGroup() || pLeft == nullptr || pRight == nullptr)
        rectPart = pRow->GetRect();
    else
        rectPart.UnionRect(pLeft->GetRect(), pRight->GetRect());
    rectPart.NormalizeRect();
    if (!rectPart.IsRectEmpty())
        rect.UnionRect(rect.IsRectEmpty() ? rectPart : rect, rectPart);
}

CRect CZUVIGridCtrl::GetRangeRect(const CZUVIGridRange& range)
{
    CRect rect;
    const int nTop = std::min(range.m_nTop, range.m_nBottom);
    const int nBottom = std::max(range.m_nTop, range.m_nBottom);
    if (nTop < 0)
        return rect;
    // Rows between the ends only matter where they are in view: the rest lie outside the list.
    const int nFirstInView = std::max(nTop + 1, FindLaidOutRowAt(m_rectList.top));
    const int nLastInView = std::min(nBottom - 1, FindLaidOutRowAt(m_rectList.bottom));
    std::vector<int> rows = {nTop, nBottom};
    for (int nRow = nFirstInView; nRow <= nLastInView; ++nRow)
        rows.push_back(nRow);
    for (int nRow : rows)
    {
        if (CZUVIGridRow* pRow = GetRow(nRow))
        {
            if (pRow->IsShownByFilter())
                AddRowRangeRect(pRow, range, rect);
        }
    }
    return rect;
}
