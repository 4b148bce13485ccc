/*
 * Replaces the global operator new and delete so that each block passes through one pair of
 * counting functions. Live bytes are counted for all threads, while refusals and the other counts
 * concern only the one armed thread. The state is atomic because any thread may allocate while
 * another arms or disarms.
 */
#include "tests/uilib/graphics/FailingAllocator.h"

#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
// Each block carries its size in front, so that the bytes alive can be counted at deletion.
constexpr size_t kHeader = 16;

std::atomic<DWORD> g_armedThread{0};
std::atomic<long> g_nCountdown{0};
std::atomic<long> g_nSinceArmed{0};
std::atomic<size_t> g_nLargestSinceArmed{0};
std::atomic<bool> g_bRefused{false};
std::atomic<long long> g_nLiveBytes{0};

bool RefuseThisAllocation(size_t nBytes)
{
    if (g_armedThread.load() != ::GetCurrentThreadId())
        return false;
    ++g_nSinceArmed;
    if (nBytes > g_nLargestSinceArmed.load())
        g_nLargestSinceArmed = nBytes;
    // Only the step from 1 to 0 refuses: with 3 armed, two allocations pass and the third throws.
    // The count then rests at 0, which lets later ones through.
    if (g_nCountdown.load() <= 0 || --g_nCountdown != 0)
        return false;
    g_bRefused = true;
    return true;
}

void* AllocateCounted(size_t nBytes)
{
    if (RefuseThisAllocation(nBytes))
        throw std::bad_alloc();
    // The caller gets the address just past the header, and ReleaseCounted steps back by the same
    // amount.
    auto* pBlock = static_cast<char*>(std::malloc(nBytes + kHeader));
    if (pBlock == nullptr)
        throw std::bad_alloc();
    *reinterpret_cast<size_t*>(pBlock) = nBytes;
    g_nLiveBytes += static_cast<long long>(nBytes);
    return pBlock + kHeader;
}

void ReleaseCounted(void* pMemory) noexcept
{
    if (pMemory == nullptr)
        return;
    char* pBlock = static_cast<char*>(pMemory) - kHeader;
    g_nLiveBytes -= static_cast<long long>(*reinterpret_cast<size_t*>(pBlock));
    std::free(pBlock);
}
}  // namespace

namespace failing_allocator
{
void FailAllocation(long nth)
{
    g_nSinceArmed = 0;
    g_nLargestSinceArmed = 0;
    g_bRefused = false;
    g_nCountdown = nth;
    // The thread is set last, so counting starts only after the counters have been reset. Thread
    // id 0 matches no running thread.
    g_armedThread = nth > 0 ? ::GetCurrentThreadId() : 0;
}

bool Disarm()
{
    // The counts and the largest size are left alone, so they can still be read after disarming.
    g_armedThread = 0;
    g_nCountdown = 0;
    return g_bRefused.load();
}

long AllocationsSinceArmed()
{
    return g_nSinceArmed.load();
}

size_t LargestAllocationSinceArmed()
{
    return g_nLargestSinceArmed.load();
}

long long LiveBytes()
{
    return g_nLiveBytes.load();
}
}  // namespace failing_allocator

void* operator new(size_t nBytes)
{
    return AllocateCounted(nBytes);
}

void* operator new[](size_t nBytes)
{
    return AllocateCounted(nBytes);
}

void operator delete(void* pMemory) noexcept
{
    ReleaseCounted(pMemory);
}

void operator delete[](void* pMemory) noexcept
{
    ReleaseCounted(pMemory);
}

void operator delete(void* pMemory, size_t) noexcept
{
    ReleaseCounted(pMemory);
}

void operator delete[](void* pMemory, size_t) noexcept
{
    ReleaseCounted(pMemory);
}
