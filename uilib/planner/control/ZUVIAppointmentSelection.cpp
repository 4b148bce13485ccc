/*
 * Each change goes to both the list and the index, so a lookup in the index replaces a walk along
 * the list.
 */
#include "uilib/planner/control/ZUVIAppointmentSelection.h"

void CZUVIAppointmentSelection::Add(CZUVIAppointment* pApp)
{
    if (Contains(pApp))
        return;
    const POSITION position = m_list.AddTail(pApp);
    try
    {
        m_positions.emplace(pApp, position);
    }
    catch (...)
    {
        // If the index cannot take the entry, the list gives it up again.
        m_list.RemoveAt(position);
        throw;
    }
}

BOOL CZUVIAppointmentSelection::Remove(const CZUVIAppointment* pApp)
{
    const auto found = m_positions.find(pApp);
    if (found == m_positions.end())
        return FALSE;
    m_list.RemoveAt(found->second);
    m_positions.erase(found);
    return TRUE;
}

void CZUVIAppointmentSelection::RemoveAt(POSITION position)
{
    // The element is read first, because RemoveAt makes the position invalid.
    m_positions.erase(m_list.GetAt(position));
    m_list.RemoveAt(position);
}

CZUVIAppointment* CZUVIAppointmentSelection::RemoveTail()
{
    CZUVIAppointment* pApp = m_list.RemoveTail();
    m_positions.erase(pApp);
    return pApp;
}

void CZUVIAppointmentSelection::RemoveAll()
{
    m_list.RemoveAll();
    m_positions.clear();
}
