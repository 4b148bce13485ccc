#pragma once
// Sends, while it lives, one function the test program imports from a system DLL to a stand-in, by
// rewriting the program's import address table. The library is linked into the program, so its
// calls through that import (MessageBeep, for one) reach the stand-in, which can count them.

#include <windows.h>

#include <cstring>

class CImportPatch
{
public:
    CImportPatch(const char* pszDll, const char* pszFunction, void* pStandIn) : m_ppSlot(FindSlot(pszDll, pszFunction))
    {
        if (m_ppSlot == nullptr)
            return;
        m_pOriginal = *m_ppSlot;
        Write(pStandIn);
    }
    ~CImportPatch()
    {
        if (m_ppSlot != nullptr)
            Write(m_pOriginal);
    }
    CImportPatch(const CImportPatch&) = delete;
    CImportPatch& operator=(const CImportPatch&) = delete;

    bool IsPatched() const { return m_ppSlot != nullptr; }

private:
    // The program's slot for the function, or null when it does not import it by name.
    static void** FindSlot(const char* pszDll, const char* pszFunction)
    {
        auto* pBase = reinterpret_cast<BYTE*>(::GetModuleHandleW(nullptr));
        const auto* pDos = reinterpret_cast<const IMAGE_DOS_HEADER*>(pBase);
        const auto* pNt = reinterpret_cast<const IMAGE_NT_HEADERS*>(pBase + pDos->e_lfanew);
        const IMAGE_DATA_DIRECTORY& imports = pNt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        if (imports.VirtualAddress == 0)
            return nullptr;
        for (auto* pImport = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(pBase + imports.VirtualAddress);
             pImport->Name != 0; ++pImport)
        {
            if (::lstrcmpiA(reinterpret_cast<const char*>(pBase + pImport->Name), pszDll) != 0 ||
                pImport->OriginalFirstThunk == 0)
                continue;
            auto* pName = reinterpret_cast<IMAGE_THUNK_DATA*>(pBase + pImport->OriginalFirstThunk);
            auto* pSlot = reinterpret_cast<IMAGE_THUNK_DATA*>(pBase + pImport->FirstThunk);
            for (; pName->u1.AddressOfData != 0; ++pName, ++pSlot)
            {
                if (IMAGE_SNAP_BY_ORDINAL(pName->u1.Ordinal))
                    continue;
                const auto* pByName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(pBase + pName->u1.AddressOfData);
                if (std::strcmp(reinterpret_cast<const char*>(pByName->Name), pszFunction) == 0)
                    return reinterpret_cast<void**>(&pSlot->u1.Function);
            }
        }
        return nullptr;
    }

    void Write(void* pTarget)
    {
        DWORD dwProtection = 0;
        ::VirtualProtect(m_ppSlot, sizeof(void*), PAGE_READWRITE, &dwProtection);
        *m_ppSlot = pTarget;
        ::VirtualProtect(m_ppSlot, sizeof(void*), dwProtection, &dwProtection);
    }

    void** m_ppSlot;
    void* m_pOriginal = nullptr;
};
