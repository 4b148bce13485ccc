/*
 * Announces an item's changes, reaches its numbered attributes and archives it. The setters only
 * store a value, so nothing is announced until Update passes the item to its storage. Both
 * attribute accessors share one lookup, which alone checks the range.
 */
#include "uilib/planner/model/ZUVIGanttItem.h"

#include "uilib/planner/model/ZUVIGanttItemStorageBase.h"
#include "uilib/planner/model/ZUVIPlannerArchive.h"

IMPLEMENT_SERIAL(CZUVIGanttItem, CObject, 1)

CZUVIGanttItem::CZUVIGanttItem()
    : m_dtStart(COleDateTime::GetCurrentTime()), m_dtFinish(m_dtStart + COleDateTimeSpan(1.0))
{
}

void CZUVIGanttItem::Update(DWORD dwFlags)
{
    if (m_pStorage != nullptr)
        m_pStorage->OnItemChanged(this, dwFlags);
}

int* CZUVIGanttItem::Attribute(int nIndex)
{
    int* const attributes[] = {&m_nAttr1, &m_nAttr2, &m_nAttr3, &m_nAttr4, &m_nAttr5, &m_nAttr6};
    return nIndex >= 1 && nIndex <= 6 ? attributes[nIndex - 1] : nullptr;
}

int CZUVIGanttItem::GetAttribute(int nIndex) const
{
    const int* pValue = const_cast<CZUVIGanttItem*>(this)->Attribute(nIndex);
    return pValue != nullptr ? *pValue : 0;
}

void CZUVIGanttItem::SetAttribute(int nIndex, int nValue)
{
    if (int* pValue = Attribute(nIndex))
        *pValue = nValue;
}

void CZUVIGanttItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // The loading branch reads the fields in exactly this order, with attribute 5 ahead of 1
        // and 4 after the colours. The state and the storage pointer are not archived.
        ar << m_strText1 << m_dtStart << m_dtFinish << m_dblValue << m_nAttr5 << m_nAttr1 << m_nAttr2 << m_nAttr3
           << m_strText2 << DWORD(m_clrColor1) << DWORD(m_clrColor2) << m_nAttr4 << m_nAttr6 << ULONGLONG(m_dwData);
        return;
    }
    DWORD dwColor1 = 0;
    DWORD dwColor2 = 0;
    ULONGLONG nData = 0;
    ar >> m_strText1 >> m_dtStart >> m_dtFinish >> m_dblValue >> m_nAttr5 >> m_nAttr1 >> m_nAttr2 >> m_nAttr3 >>
        m_strText2 >> dwColor1 >> dwColor2 >> m_nAttr4 >> m_nAttr6 >> nData;
    // A refused date throws here, when the texts and dates are already overwritten but the colours
    // and data value are not.
    ZUVICheckCalendarDates({m_dtStart, m_dtFinish});
    m_clrColor1 = dwColor1;
    m_clrColor2 = dwColor2;
    m_dwData = DWORD_PTR(nData);
}
