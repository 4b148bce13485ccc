#pragma once
// The in-process server's module-wide state: its own module handle, and the objects and locks that
// keep it loaded.
#include <windows.h>

namespace office
{

HMODULE ServerModule();
void ObjectCreated();
void ObjectDestroyed();
void LockServer(bool lock);
bool ServerInUse();

}  // namespace office
