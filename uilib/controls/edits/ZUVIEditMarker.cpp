/*
 * Keeps coloured line spans and character highlights in step with the text they belong to. The
 * range tests of both kinds go through RangeRelation, and the deletion handlers shrink or move a
 * span that is partly hit. Copying and storing run through virtual methods in which a derived
 * class first lets the base handle the common fields. Spans include both their ends.
 */
#include "uilib/controls/edits/ZUVIEditMarker.h"

IMPLEMENT_SERIAL(CZUVIEditMarker, CObject, 1)
IMPLEMENT_SERIAL(CZUVILineColorMarker, CZUVIEditMarker, 1)
IMPLEMENT_SERIAL(CZUVIHiliteMarker, CZUVIEditMarker, 1)

int CZUVIEditMarker::RangeRelation(int nFirst, int nLast, int nRangeFirst, int nRangeLast)
{
    // Against the range 4 to 9, a span 5 to 6 gives 1, while 3 to 5 gives 2, and so does 1 to 20,
    // which covers the range and reaches beyond it.
    if (nLast < nRangeFirst || nFirst > nRangeLast)
        return 0;
    return nFirst >= nRangeFirst && nLast <= nRangeLast ? 1 : 2;
}

CZUVIEditMarker& CZUVIEditMarker::operator=(const CZUVIEditMarker& src)
{
    // CopyFrom is virtual, so assigning through base references also copies the fields of the
    // derived class.
    CopyFrom(src);
    return *this;
}

void CZUVIEditMarker::CopyFrom(const CZUVIEditMarker& src)
{
    m_nLine = src.m_nLine;
    m_nType = src.m_nType;
    m_nAttribute = src.m_nAttribute;
    CopyData(src.m_dwData);
}

int CZUVIEditMarker::IsInLineRange(int nFirstLine, int nLastLine) const
{
    return m_nLine >= nFirstLine && m_nLine <= nLastLine ? 1 : 0;
}

int CZUVIEditMarker::IsInOffsetRange(int, int) const
{
    return 0;
}

void CZUVIEditMarker::OnLinesDeleted(int, int) {}

void CZUVIEditMarker::OnTextDeleted(int, int) {}

void CZUVIEditMarker::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    SerializeData(ar);
}

void CZUVIEditMarker::SerializeData(CArchive& ar)
{
    // Loading must read the fields in the order in which storing writes them.
    if (ar.IsStoring())
        ar << m_nLine << m_nType << m_nAttribute << m_dwData;
    else
        ar >> m_nLine >> m_nType >> m_nAttribute >> m_dwData;
}

void CZUVILineColorMarker::CopyFrom(const CZUVIEditMarker& src)
{
    CZUVIEditMarker::CopyFrom(src);
    // A marker of another kind gives only the common fields; the colours and the span length here
    // stay unchanged.
    if (src.IsKindOf(RUNTIME_CLASS(CZUVILineColorMarker)))
    {
        const auto* pLineMarker = static_cast<const CZUVILineColorMarker*>(&src);
        m_clrForeground = pLineMarker->m_clrForeground;
        m_clrBackground = pLineMarker->m_clrBackground;
        m_nLineCount = pLineMarker->m_nLineCount;
        m_nFlags = pLineMarker->m_nFlags;
    }
}

int CZUVILineColorMarker::IsInLineRange(int nFirstLine, int nLastLine) const
{
    return RangeRelation(m_nLine, LastLine(), nFirstLine, nLastLine);
}

void CZUVILineColorMarker::OnLinesDeleted(int nFirstLine, int nLastLine)
{
    const int nOldLast = LastLine();
    // Untouched, or gone as a whole: the editor removes such a marker itself.
    if (RangeRelation(m_nLine, nOldLast, nFirstLine, nLastLine) == 0)
        return;
    if (nFirstLine <= m_nLine && nLastLine >= nOldLast)
        return;
    if (nFirstLine > m_nLine && nLastLine >= nOldLast)
        m_nLineCount = nFirstLine - m_nLine - 1;
    else if (nFirstLine <= m_nLine)
    {
        m_nLine = nFirstLine;
        m_nLineCount = nOldLast - nLastLine - 1;
    }
    else
        m_nLineCount = nFirstLine + m_nLineCount - nLastLine - 1;
}

void CZUVIHiliteMarker::CopyFrom(const CZUVIEditMarker& src)
{
    CZUVIEditMarker::CopyFrom(src);
    if (src.IsKindOf(RUNTIME_CLASS(CZUVIHiliteMarker)))
    {
        const auto* pHilite = static_cast<const CZUVIHiliteMarker*>(&src);
        m_nStart = pHilite->m_nStart;
        m_nEnd = pHilite->m_nEnd;
        m_clrForeground = pHilite->m_clrForeground;
        m_clrBackground = pHilite->m_clrBackground;
    }
}

int CZUVIHiliteMarker::IsInOffsetRange(int nStart, int nEnd) const
{
    return RangeRelation(m_nStart, m_nEnd, nStart, nEnd);
}

void CZUVIHiliteMarker::OnTextDeleted(int nStart, int nEnd)
{
    if (nEnd < m_nStart || nStart > m_nEnd || (nStart <= m_nStart && nEnd >= m_nEnd))
        return;
    // For a highlight from 10 to 19, deleting 15 to 17 moves the end to 19 + 15 - 17 = 17, so the
    // shift takes nEnd as the offset after the deleted text. Deleting 15 to 25 ends it at 14.
    // Deleting 5 to 12 starts it at 5 and ends it at 19 + 5 - 12 = 12.
    if (nStart > m_nStart)
        m_nEnd = nEnd > m_nEnd ? nStart - 1 : m_nEnd + nStart - nEnd;
    else
    {
        m_nStart = nStart;
        m_nEnd += nStart - nEnd;
    }
}

void CZUVIHiliteMarker::SerializeData(CArchive& ar)
{
    // The common fields come first in the archive, in both directions; the colours are not stored.
    CZUVIEditMarker::SerializeData(ar);
    if (ar.IsStoring())
        ar << m_nStart << m_nEnd;
    else
        ar >> m_nStart >> m_nEnd;
}
