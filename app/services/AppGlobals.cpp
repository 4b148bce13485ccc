#include "app/services/AppGlobals.h"

// Defined in one unit so that they are built in this order and destroyed in the reverse one.
CSyncList<std::string> g_NetTestLog;
CSyncList<std::string> g_ErrorLogQueue;
CSyncMap<int, int> g_ServerParams;
