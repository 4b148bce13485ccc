#include "uilib/planner/views/ZUVIMeasuredText.h"

#include "uilib/planner/views/ZUVIPlannerView.h"

#include <algorithm>
#include <cstring>

namespace
{
const wchar_t kEllipsis[] = L"...";
constexpr int kEllipsisLength = 3;
// DrawText works on lines of a bounded buffer; texts near that bound are left to it.
constexpr int kLongestPlainLine = 512;
}  // namespace

BOOL CZUVIMeasuredFont::Take(CDC& dc)
{
    const HGDIOBJ hFont = ::GetCurrentObject(dc.m_hAttribDC, OBJ_FONT);
    if (m_nPixelsPerInch != 0 && hFont == m_hFont && dc.m_hAttribDC == m_hDC)
        return FALSE;
    LOGFONTW font = {};
    const int nPixelsPerInch = ::GetDeviceCaps(dc.m_hAttribDC, LOGPIXELSY);
    // A font that cannot be described is taken anew each time.
    if (hFont == nullptr || ::GetObjectW(hFont, sizeof(font), &font) == 0)
    {
        m_nPixelsPerInch = 0;
        return TRUE;
    }
    CZUVIMeasuredFont held;
    held.m_font = font;
    held.m_nPixelsPerInch = nPixelsPerInch;
    held.m_hFont = hFont;
    held.m_hDC = dc.m_hAttribDC;
    const BOOL bSame = IsSame(held);
    *this = held;
    return !bSame;
}

BOOL CZUVIMeasuredFont::IsSame(const CZUVIMeasuredFont& other) const
{
    return m_nPixelsPerInch != 0 && m_nPixelsPerInch == other.m_nPixelsPerInch &&
           std::memcmp(&m_font, &other.m_font, sizeof(m_font)) == 0;
}

void CZUVIFontWidths::Update(CDC& dc)
{
    const HDC hDC = dc.GetSafeHdc();
    m_bPlainTarget = ::GetTextAlign(hDC) == (TA_LEFT | TA_TOP | TA_NOUPDATECP) && ::GetMapMode(hDC) == MM_TEXT &&
                     ::GetLayout(hDC) == 0;
    if (!m_font.Take(dc))
        return;
    m_nSpace = dc.GetTextExtent(L" ", 1).cx;
    m_nEllipsis = dc.GetTextExtent(kEllipsis, kEllipsisLength).cx;
    m_nWidestTime = CZUVIPlannerView::GetWidestTimeWidth(&dc);
}

void CZUVIMeasuredText::Measure(CDC& dc, const CZUVIFontWidths& widths, const CString& strText)
{
    if (m_font.IsSame(widths.GetFont()) && strText == m_strText)
        return;
    m_font = widths.GetFont();
    m_strText = strText;
    m_ends.assign(size_t(strText.GetLength()), 0);
    SIZE size = {};
    // Without a fit count the widths come for every character.
    if (strText.IsEmpty() ||
        !::GetTextExtentExPointW(dc.m_hAttribDC, strText, strText.GetLength(), 0, nullptr, m_ends.data(), &size))
        size = dc.GetTextExtent(strText);
    m_size = size;
    m_bPlainLine = strText.GetLength() <= kLongestPlainLine && strText.FindOneOf(L"\r\n\t") < 0;
}

int CZUVIMeasuredText::CountBeforeEllipsis(int nWidth, int nEllipsis) const
{
    // The widths only grow: the first start that is too wide with "..." after it ends the search.
    const auto tooWide = std::upper_bound(m_ends.begin(), m_ends.end(), nWidth - nEllipsis);
    return int(tooWide - m_ends.begin());
}

void CZUVIMeasuredText::DrawEndEllipsis(CDC& dc, const CRect& rect, const CZUVIFontWidths& widths) const
{
    if (!m_bPlainLine || !widths.IsPlainTarget())
    {
        CRect rectText = rect;
        dc.DrawText(m_strText, rectText, DT_NOPREFIX | DT_END_ELLIPSIS);
        return;
    }
    // Clipped to a rectangle without area, DrawText shows nothing.
    if (m_strText.IsEmpty() || rect.IsRectEmpty())
        return;
    if (m_size.cx <= rect.Width())
    {
        dc.ExtTextOut(rect.left, rect.top, ETO_CLIPPED, rect, m_strText, UINT(m_strText.GetLength()), nullptr);
        return;
    }
    const int nKept = CountBeforeEllipsis(rect.Width(), widths.GetEllipsis());
    CString strCut = m_strText.Left(nKept) + kEllipsis;
    dc.ExtTextOut(rect.left, rect.top, ETO_CLIPPED, rect, strCut, UINT(strCut.GetLength()), nullptr);
}
