#include "app/services/AppGlobals.h"

#include "app/services/AppConfig.h"
#include "app/services/ProductInfo.h"

// Defined in one unit so that they are built in this order and destroyed in the reverse one:
// the product identity reads the configuration while it is built.
CSyncList<std::string> g_NetTestLog;
CSyncList<std::string> g_ErrorLogQueue;
CSyncMap<int, int> g_ServerParams;
CSyncList<CString> g_HandoffList;
CAppConfig g_AppConfig;
CProductInfo g_ProductInfo;
