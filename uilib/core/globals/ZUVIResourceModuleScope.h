#pragma once
// The framework's current resource module for a scope, such as while a style's document and
// images load from the module that holds them; the module found is put back however the scope
// ends. A null module leaves the current one in place.

#include "platform/mfc/MfcResources.h"

class CZUVIResourceModuleScope
{
public:
    explicit CZUVIResourceModuleScope(HINSTANCE hinst) : m_previous(AfxGetResourceHandle())
    {
        if (hinst != nullptr)
            AfxSetResourceHandle(hinst);
    }
    ~CZUVIResourceModuleScope() { AfxSetResourceHandle(m_previous); }
    CZUVIResourceModuleScope(const CZUVIResourceModuleScope&) = delete;
    CZUVIResourceModuleScope& operator=(const CZUVIResourceModuleScope&) = delete;

private:
    HINSTANCE m_previous;
};
