#include "app/engine/EngineGlobals.h"

// One unit, so that they are built in this order and destroyed in the reverse one.
CEmailTable g_EmailTable;
CSyncList<STRUCT_MAIL_VERIFY> g_RequestQueue;
CSyncList<STRUCT_MAIL_ADD> g_AddList;
CSyncMap<unsigned short, CLogic_Verify_Email*> g_DnsIdMap;
CSyncMap<std::string, std::string> g_MxCache;
