// The engine's process-wide containers.
#pragma once

#include "app/engine/EmailTable.h"
#include "app/engine/VerifyRecords.h"
#include "app/services/SyncContainers.h"

#include <string>

class CLogic_Verify_Email;

// Holds a container's own lock for a scope.
template <typename Container>
class CContainerLock
{
public:
    explicit CContainerLock(Container& container) : m_container(container) { m_container.Lock(); }
    ~CContainerLock() { m_container.Unlock(); }
    CContainerLock(const CContainerLock&) = delete;
    CContainerLock& operator=(const CContainerLock&) = delete;

private:
    Container& m_container;
};

// Pending grid updates by row identity: a member of the main list dialog, handed to the pool at each start.
using CUpdateMap = CSyncMap<int, STRUCT_EMAIL_UPDATE_UI>;

// Address to its status; the main list's rows show its keys.
extern CEmailTable g_EmailTable;
// Requests for the workers, topped up by the main list dialog's feeder.
extern CSyncList<STRUCT_MAIL_VERIFY> g_RequestQueue;
// Addresses from the importers, on their way into the grid.
extern CSyncList<STRUCT_MAIL_ADD> g_AddList;
// DNS query id to the worker that sent it.
extern CSyncMap<unsigned short, CLogic_Verify_Email*> g_DnsIdMap;
// Domain to its mail exchanger; the first host found for a domain stays.
extern CSyncMap<std::string, std::string> g_MxCache;
