#pragma once
// The planner's selected appointments in the order they were selected, with an index of where each
// one is in that order: selecting, deselecting and asking whether one is selected take the same
// time however many are selected (a rubber band or a select-all over a large view selects
// thousands one by one). Every change goes through here, so the index is never stale.

#include "platform/mfc/Mfc.h"

#include <unordered_map>

class CZUVIAppointment;

class CZUVIAppointmentSelection
{
public:
    using CAppointmentList = CList<CZUVIAppointment*, CZUVIAppointment*>;

    const CAppointmentList& GetList() const { return m_list; }
    INT_PTR GetCount() const { return m_list.GetCount(); }
    BOOL IsEmpty() const { return m_list.IsEmpty(); }
    CZUVIAppointment* GetHead() const { return m_list.GetHead(); }
    CZUVIAppointment* GetTail() const { return m_list.GetTail(); }
    POSITION GetHeadPosition() const { return m_list.GetHeadPosition(); }
    CZUVIAppointment* GetNext(POSITION& rPosition) const { return m_list.GetNext(rPosition); }
    BOOL Contains(const CZUVIAppointment* pApp) const { return m_positions.count(pApp) != 0; }

    // Adds at the end; one already selected keeps its place.
    void Add(CZUVIAppointment* pApp);
    // FALSE when it was not selected.
    BOOL Remove(const CZUVIAppointment* pApp);
    void RemoveAt(POSITION position);
    CZUVIAppointment* RemoveTail();
    void RemoveAll();

private:
    CAppointmentList m_list;
    std::unordered_map<const CZUVIAppointment*, POSITION> m_positions;
};
