// The process-wide containers of the application services. The engine's own containers,
// whose values are engine records, are declared in app/engine/EngineGlobals.h.
#pragma once

#include "app/services/SyncContainers.h"
#include "platform/mfc/MfcString.h"

#include <string>

// Lines of the network-test clients, shown by the network-test dialog.
extern CSyncList<std::string> g_NetTestLog;
// One "[statement][error]" text per failed SQL statement, drained by the error-log upload.
extern CSyncList<std::string> g_ErrorLogQueue;
// Server parameters by index, as fetched from the web service; the DNS query builder reads 0 to 3.
extern CSyncMap<int, int> g_ServerParams;
// UTF-16 texts from the sibling hand-off writer to the sibling export dialog.
extern CSyncList<CString> g_HandoffList;
