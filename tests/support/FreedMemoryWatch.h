// Objects kept on pages of their own whose memory, once deleted, stays mapped but unreadable: a later
// touch of it is counted (and then let through, so that the test goes on to report it) instead of
// reading whatever the heap put there meanwhile.
#pragma once

#include <windows.h>

#include <cstddef>
#include <new>

class FreedMemoryWatch
{
public:
    FreedMemoryWatch() : m_hHandler(::AddVectoredExceptionHandler(1, OnException)) { s_pActive = this; }
    ~FreedMemoryWatch()
    {
        ::RemoveVectoredExceptionHandler(m_hHandler);
        s_pActive = nullptr;
        for (int i = 0; i < m_nBlocks; ++i)
            ::VirtualFree(m_blocks[i].pBase, 0, MEM_RELEASE);
    }
    FreedMemoryWatch(const FreedMemoryWatch&) = delete;
    FreedMemoryWatch& operator=(const FreedMemoryWatch&) = delete;

    // Reads and writes of deleted objects since the watch began.
    int Touches() const { return m_nTouches; }

    // For a class's own operator new and delete; they need a watch alive.
    static void* Allocate(std::size_t nBytes)
    {
        FreedMemoryWatch* pWatch = s_pActive;
        if (pWatch == nullptr || pWatch->m_nBlocks == kMaxBlocks)
            throw std::bad_alloc();
        void* pBase = ::VirtualAlloc(nullptr, nBytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
        if (pBase == nullptr)
            throw std::bad_alloc();
        pWatch->m_blocks[pWatch->m_nBlocks++] = Block{pBase, nBytes};
        return pBase;
    }
    static void Free(void* p)
    {
        if (FreedMemoryWatch* pWatch = s_pActive)
            for (int i = 0; i < pWatch->m_nBlocks; ++i)
                if (pWatch->m_blocks[i].pBase == p)
                {
                    DWORD dwOld = 0;
                    ::VirtualProtect(p, pWatch->m_blocks[i].nBytes, PAGE_NOACCESS, &dwOld);
                }
    }

private:
    struct Block
    {
        void* pBase;
        std::size_t nBytes;
    };
    static constexpr int kMaxBlocks = 32;

    static LONG CALLBACK OnException(EXCEPTION_POINTERS* pInfo)
    {
        const EXCEPTION_RECORD& record = *pInfo->ExceptionRecord;
        FreedMemoryWatch* pWatch = s_pActive;
        if (pWatch == nullptr || record.ExceptionCode != EXCEPTION_ACCESS_VIOLATION || record.NumberParameters < 2)
            return EXCEPTION_CONTINUE_SEARCH;
        const auto address = reinterpret_cast<const BYTE*>(record.ExceptionInformation[1]);
        for (int i = 0; i < pWatch->m_nBlocks; ++i)
        {
            const auto* pBase = static_cast<const BYTE*>(pWatch->m_blocks[i].pBase);
            if (address < pBase || address >= pBase + pWatch->m_blocks[i].nBytes)
                continue;
            DWORD dwOld = 0;
            ::VirtualProtect(pWatch->m_blocks[i].pBase, pWatch->m_blocks[i].nBytes, PAGE_READWRITE, &dwOld);
            ++pWatch->m_nTouches;
            return EXCEPTION_CONTINUE_EXECUTION;
        }
        return EXCEPTION_CONTINUE_SEARCH;
    }

    static inline FreedMemoryWatch* s_pActive = nullptr;
    PVOID m_hHandler;
    Block m_blocks[kMaxBlocks]{};
    int m_nBlocks = 0;
    int m_nTouches = 0;
};
