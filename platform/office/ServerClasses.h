#pragma once
// The two classes the server makes, under the programmatic ids the applications are created by.
#include "platform/office/AutomationObject.h"

#include <span>

namespace office
{

struct ServerClass
{
    CLSID classId;
    const wchar_t* progId;
    const wchar_t* description;
    AutomationObject* (*create)();
};

std::span<const ServerClass> ServerClasses();

}  // namespace office
