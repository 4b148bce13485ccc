// Export of the grid's cells as an HTML table or as separated text, and the range walks they share
// with the clipboard: columns in display order, rows as shown.

#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <algorithm>
#include <bit>
#include <emmintrin.h>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <utility>

namespace grid_ctrl_export
{
const wchar_t kLineEnd[] = L"\r\n";
const wchar_t kIndent[] = L" ";

bool IsExcluded(const std::vector<int>& excluded, int nColumn)
{
    return std::find(excluded.begin(), excluded.end(), nColumn) != excluded.end();
}

// The characters that ask for quotes: a tab and the line ends always, a separator or a quote only
// in separated text.
constexpr std::wstring_view kAskingQuotes = L"\t\r\n;,\"";
constexpr size_t kAskingQuotesInTabs = 3;

// The characters as bits of a mask, each at its code: all of them lie below 64.
constexpr unsigned long long MaskOf(std::wstring_view chars)
{
    unsigned long long mask = 0;
    for (const wchar_t ch : chars)
        mask |= ch < 64 ? 1ULL << ch : 0;
    return mask;
}
// Worked out once, not for every value asked.
constexpr unsigned long long kAskingQuotesMask = MaskOf(kAskingQuotes);
constexpr unsigned long long kAskingQuotesInTabsMask = MaskOf(kAskingQuotes.substr(0, kAskingQuotesInTabs));
static_assert(std::popcount(kAskingQuotesMask) == int(kAskingQuotes.size()), "a character at 64 or above");

// Whether a value holds a character that asks for quotes. A copy asks this of millions of values,
// most of them made of digits, spaces and dots, which a test of a single bound does not pass over:
// eight characters are compared at once.
bool NeedsQuotes(const CString& strValue, BOOL bQuoted)
{
    const std::wstring_view asking = kAskingQuotes.substr(0, bQuoted ? kAskingQuotes.size() : kAskingQuotesInTabs);
    LPCTSTR pChar = strValue.GetString();
    const LPCTSTR pEnd = pChar + strValue.GetLength();
    for (; pEnd - pChar >= 8; pChar += 8)
    {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pChar));
        __m128i found = _mm_setzero_si128();
        for (const wchar_t ch : asking)
            found = _mm_or_si128(found, _mm_cmpeq_epi16(chars, _mm_set1_epi16(short(ch))));
        if (_mm_movemask_epi8(found) != 0)
            return true;
    }
    // The last few, mostly letters and digits, each with one test of the mask.
    const unsigned long long mask = bQuoted ? kAskingQuotesMask : kAskingQuotesInTabsMask;
    return std::any_of(pChar, pEnd, [mask](wchar_t ch) { return ch < 64 && ((mask >> ch) & 1) != 0; });
}

// The entity that stands for a character HTML gives a meaning; null for any other.
LPCTSTR HTMLEntityOf(wchar_t ch)
{
    switch (ch)
    {
    case L'&':
        return L"&amp;";
    case L'<':
        return L"&lt;";
    case L'>':
        return L"&gt;";
    case L'"':
        return L"&quot;";
    case L'\'':
        return L"&#39;";
    default:
        return nullptr;
    }
}

// "color:#rrggbb;" with the colour's channels in lower-case hexadecimal.
CString ColorStyle(LPCTSTR lpszProperty, COLORREF clr)
{
    CString style;
    style.Format(L"%s:#%02x%02x%02x;", lpszProperty, GetRValue(clr), GetGValue(clr), GetBValue(clr));
    return style;
}

// Pieces are appended one by one: a copy of hundreds of thousands of cells makes no temporary
// string per piece.
void AppendTableRow(CString& strHTML, const CString& strCells)
{
    for (LPCTSTR lpszPiece : {kIndent, L"<TR>", kLineEnd, strCells.GetString(), kIndent, L"</TR>", kLineEnd})
        strHTML += lpszPiece;
}
}  // namespace grid_ctrl_export

using namespace grid_ctrl_export;

// --- range walks -------------------------------------------------------------------------------------

void CZUVIGridCtrl::ForEachColumnInRange(const CZUVIGridRange& range, const std::function<void(int)>& onColumn) const
{
    const int nFirst = m_Columns.GetColumnDisplayPos(range.m_nLeft);
    const int nLast = m_Columns.GetColumnDisplayPos(range.m_nRight);
    if (nFirst < 0 || nLast < 0)
        return;
    std::vector<int> order(size_t(std::max(GetColumnCount(FALSE), 0)));
    order.resize(size_t(GetColumnOrderArray(order.data(), int(order.size()))));
    for (int nPos = std::min(nFirst, nLast); nPos <= std::max(nFirst, nLast); ++nPos)
        onColumn(order[size_t(nPos)]);
}

void CZUVIGridCtrl::ForEachItemInRange(const CZUVIGridRange& range,
                                       const std::function<void(CZUVIGridRow*)>& onRowStart,
                                       const std::function<void(CZUVIGridItem*)>& onItem,
                                       const std::function<void(CZUVIGridRow*)>& onRowEnd) const
{
    WalkItemsInRange(
        range, [this](int nRow) { return GetRow(nRow); }, onRowStart, onItem, onRowEnd);
}

void CZUVIGridCtrl::ReadItemsInRange(const CZUVIGridRange& range, const std::function<void(CZUVIGridRow*)>& onRowStart,
                                     const std::function<void(CZUVIGridItem*)>& onItem,
                                     const std::function<void(CZUVIGridRow*)>& onRowEnd,
                                     const std::function<BOOL()>& goOn)
{
    CReadRows rows(*this);
    // once the walk is not wanted any more, no row is asked of the owner
    WalkItemsInRange(
        range, [&rows, &goOn](int nRow) { return !goOn || goOn() ? rows.GetRow(nRow) : nullptr; }, onRowStart, onItem,
        onRowEnd);
}

void CZUVIGridCtrl::WalkItemsInRange(const CZUVIGridRange& range, const std::function<CZUVIGridRow*(int)>& rowAt,
                                     const std::function<void(CZUVIGridRow*)>& onRowStart,
                                     const std::function<void(CZUVIGridItem*)>& onItem,
                                     const std::function<void(CZUVIGridRow*)>& onRowEnd) const
{
    std::vector<int> columns;
    ForEachColumnInRange(range, [&columns](int nColumn) { columns.push_back(nColumn); });
    const CZUVIGridFilterPass filterPass(m_pFilter.get());
    for (int nRow = std::min(range.m_nTop, range.m_nBottom); nRow <= std::max(range.m_nTop, range.m_nBottom); ++nRow)
    {
        CZUVIGridRow* pRow = rowAt(nRow);
        if (pRow == nullptr || !pRow->IsShownByFilter())
            continue;
        if (onRowStart)
            onRowStart(pRow);
        for (int nColumn : columns)
        {
            if (CZUVIGridItem* pItem = pRow->GetItem(nColumn))
                onItem(pItem);
        }
        if (onRowEnd)
            onRowEnd(pRow);
    }
}

// --- settings ----------------------------------------------------------------------------------------

void CZUVIGridCtrl::ExcludeColumnFromExport(int nColumn, BOOL bExclude)
{
    m_lstExportExcluded.erase(std::remove(m_lstExportExcluded.begin(), m_lstExportExcluded.end(), nColumn),
                              m_lstExportExcluded.end());
    if (bExclude)
        m_lstExportExcluded.push_back(nColumn);
}

CString CZUVIGridCtrl::GetTextSeparator(DWORD dwFlags) const
{
    if (dwFlags & kExportQuoted)
        return m_strTextSeparator;
    if (dwFlags & kExportTabs)
        return L"\t";
    return CString();
}

// Cell texts and captions become markup: every character HTML gives a meaning is escaped, in one
// walk (a copy asks this of hundreds of thousands of texts, most of which need nothing).
void CZUVIGridCtrl::OnPrepareHTMLText(CString& strText)
{
    const LPCTSTR pText = strText.GetString();
    const LPCTSTR pEnd = pText + strText.GetLength();
    const LPCTSTR pFirst = std::find_if(pText, pEnd, [](wchar_t ch) { return HTMLEntityOf(ch) != nullptr; });
    if (pFirst == pEnd)
        return;
    CString strEscaped;
    strEscaped.Preallocate(int(pEnd - pText) + 16);
    strEscaped.Append(pText, int(pFirst - pText));
    for (LPCTSTR p = pFirst; p != pEnd; ++p)
    {
        if (const LPCTSTR lpszEntity = HTMLEntityOf(*p))
            strEscaped.Append(lpszEntity);
        else
            strEscaped.AppendChar(*p);
    }
    strText = std::move(strEscaped);
}

void CZUVIGridCtrl::OnPrepareTextValue(CString& strValue, DWORD dwFlags)
{
    // A value holding a tab or a line end would split its cell or its row: it is quoted in both
    // forms. Separated text also quotes the fixed separators and quotes, whatever the grid's
    // separator.
    const BOOL bQuoted = (dwFlags & kExportQuoted) != 0;
    if ((!bQuoted && (dwFlags & kExportTabs) == 0) || !NeedsQuotes(strValue, bQuoted))
        return;
    strValue.Replace(L"\"", L"\"\"");
    strValue = L"\"" + strValue + L"\"";
}

// --- HTML --------------------------------------------------------------------------------------------

void CZUVIGridCtrl::ExportToHTML(CString& strHTML, DWORD dwFlags)
{
    const CZUVIGridRange range(m_Columns.GetFirstVisibleColumn(), 0, m_Columns.GetLastVisibleColumn(),
                               int(GetLaidOutList().size()) - 1);
    ExportRangeToHTML(strHTML, range, dwFlags);
}

void CZUVIGridCtrl::ExportRowToHTML(CZUVIGridRow* pRow, CString& strHTML, DWORD dwFlags)
{
    if (pRow == nullptr)
        return;
    CString strCells;
    for (int nColumn = 0; nColumn < pRow->GetItemCount(); ++nColumn)
    {
        CString strCell;
        pRow->GetItem(nColumn)->ExportToHTML(strCell, dwFlags);
        strCells += CString(kIndent) + kIndent + L"<TD>" + strCell + L"</TD>" + kLineEnd;
    }
    if (!strCells.IsEmpty())
        AppendTableRow(strHTML, strCells);
}

void CZUVIGridCtrl::ExportRangeToHTML(CString& strHTML, const CZUVIGridRange& range, DWORD dwFlags)
{
    const std::vector<int> excluded = m_lstExportExcluded;
    strHTML += CString(L"<TABLE BORDER=1>") + kLineEnd;

    CString strHeader;
    ForEachColumnInRange(range,
                         [&](int nColumn)
                         {
                             if (IsExcluded(excluded, nColumn))
                                 return;
                             CString strCaption = m_Columns.GetColumnName(nColumn);
                             OnPrepareHTMLText(strCaption);
                             strHeader += CString(kIndent) + kIndent + L"<TH>" + strCaption + L"</TH>" + kLineEnd;
                         });
    strHTML += CString(kIndent) + L"<TR>" + kLineEnd + strHeader + L"</TR>" + kLineEnd;

    // The number of exported columns shown from one column to another, both included.
    const auto ExportedSpan = [&](int nFrom, int nTo)
    {
        int nCount = 0;
        ForEachColumnInRange(CZUVIGridRange(nFrom, 0, nTo, 0),
                             [&](int nColumn) { nCount += IsExcluded(excluded, nColumn) ? 0 : 1; });
        return nCount;
    };

    // The cell's strings keep their buffers from cell to cell.
    CString strCells;
    CString strText;
    CString strStyle;
    const auto ExportCell = [&](CZUVIGridItem* pItem)
    {
        if (IsExcluded(excluded, pItem->GetColumnId()))
            return;
        int nColSpan = 0;
        int nRowSpan = 0;
        CZUVIGridRange merged;
        if (pItem->GetMergedRange(merged))
        {
            // The block's main cell speaks for the whole block.
            if (pItem->GetMergedMainItem() != pItem)
                return;
            if (merged.m_nLeft != merged.m_nRight)
                nColSpan = ExportedSpan(merged.m_nLeft, merged.m_nRight);
            nRowSpan = merged.m_nBottom - merged.m_nTop + 1;
        }
        strText.Empty();
        pItem->ExportToHTML(strText, dwFlags);

        strStyle.Empty();
        COLORREF clrText = pItem->GetTextColor();
        COLORREF clrBackground = pItem->GetBackgroundColor();
        // A colour-scale cell is exported in the colours it shows.
        COLORREF clrScale = COLORREF(-1);
        if (pItem->GetColorScaleColor(clrScale, FALSE) && clrScale != COLORREF(-1))
        {
            clrBackground = clrScale;
            const COLORREF clrContrast = CZUVIDrawManager::GetContrastColor(clrScale, clrText);
            if (clrContrast != COLORREF(-1))
                clrText = clrContrast;
        }
        if ((dwFlags & kExportTextColors) && clrText != COLORREF(-1))
            strStyle += ColorStyle(L"color", clrText);
        if ((dwFlags & kExportBackColors) && clrBackground != COLORREF(-1))
            strStyle += ColorStyle(L"background-color", clrBackground);

        for (LPCTSTR lpszPiece : {kIndent, kIndent, L"<TD"})
            strCells += lpszPiece;
        if (nColSpan > 1)
            strCells.AppendFormat(L" colspan=\"%d\"", nColSpan);
        if (nRowSpan > 1)
            strCells.AppendFormat(L" rowspan=\"%d\"", nRowSpan);
        if (!strStyle.IsEmpty())
        {
            for (LPCTSTR lpszPiece : {L" style=\"", strStyle.GetString(), L"\""})
                strCells += lpszPiece;
        }
        for (LPCTSTR lpszPiece : {L">", strText.GetString(), L"</TD>", kLineEnd})
            strCells += lpszPiece;
    };
    const auto EndRow = [&](CZUVIGridRow*)
    {
        if (strCells.IsEmpty())
            return;
        AppendTableRow(strHTML, strCells);
        strCells.Empty();
    };
    ReadItemsInRange(range, nullptr, ExportCell, EndRow);

    strHTML += CString(L"</TABLE>") + kLineEnd;
}

// --- text --------------------------------------------------------------------------------------------

void CZUVIGridCtrl::ExportToText(CString& strText, DWORD dwFlags)
{
    const CZUVIGridRange range(m_Columns.GetFirstVisibleColumn(), 0, m_Columns.GetLastVisibleColumn(),
                               int(GetLaidOutList().size()) - 1);
    ExportRangeToText(strText, range, dwFlags);
}

void CZUVIGridCtrl::ExportRangeToText(CString& strText, const CZUVIGridRange& range, DWORD dwFlags)
{
    WriteRangeText(range, dwFlags, !strText.IsEmpty(),
                   [&strText](LPCTSTR lpszPiece, int nLength)
                   {
                       strText.Append(lpszPiece, nLength);
                       return TRUE;
                   });
}

void CZUVIGridCtrl::WriteRangeText(const CZUVIGridRange& range, DWORD dwFlags, BOOL bAfterText,
                                   const std::function<BOOL(LPCTSTR, int)>& write,
                                   const std::function<void(CZUVIGridRow*)>& onRow)
{
    BOOL bGoOn = TRUE;
    const std::vector<int> excluded = m_lstExportExcluded;
    const CString strSeparator = GetTextSeparator(dwFlags);
    const auto Write = [&](const CString& strPiece)
    { bGoOn = bGoOn && write(strPiece.GetString(), strPiece.GetLength()); };

    if (dwFlags & kExportHeaderLine)
    {
        CString strHeader;
        BOOL bFirstCaption = TRUE;
        ForEachColumnInRange(range,
                             [&](int nColumn)
                             {
                                 if (IsExcluded(excluded, nColumn))
                                     return;
                                 CString strCaption = m_Columns.GetColumnName(nColumn);
                                 OnPrepareTextValue(strCaption, dwFlags);
                                 if (!bFirstCaption)
                                     strHeader += strSeparator;
                                 strHeader += strCaption;
                                 bFirstCaption = FALSE;
                             });
        Write(strHeader);
    }

    // A line is written for every row with a value, empty or not; lines end where the next begins.
    // A row's line is gathered in a string whose buffer stays from row to row, and goes out whole:
    // a million rows make no string per line, nor per value, and one write each.
    BOOL bLineWritten = (dwFlags & kExportHeaderLine) != 0 || bAfterText;
    BOOL bFirstValue = TRUE;
    CString strLine;
    CString strValue;
    const auto StartRow = [&](CZUVIGridRow* pRow)
    {
        bFirstValue = TRUE;
        strLine.Empty();
        if (onRow)
            onRow(pRow);
    };
    const auto AddValue = [&](CZUVIGridItem* pItem)
    {
        if (IsExcluded(excluded, pItem->GetColumnId()))
            return;
        pItem->FormatItemInto(strValue);
        OnPrepareTextValue(strValue, dwFlags);
        if (!bFirstValue)
            strLine += strSeparator;
        else if (bLineWritten)
            strLine.Append(kLineEnd, int(std::size(kLineEnd)) - 1);
        strLine += strValue;
        bFirstValue = FALSE;
        bLineWritten = TRUE;
    };
    const auto EndRow = [&](CZUVIGridRow*)
    {
        if (!strLine.IsEmpty())
            Write(strLine);
    };
    ReadItemsInRange(range, StartRow, AddValue, EndRow, [&bGoOn] { return bGoOn; });
}
