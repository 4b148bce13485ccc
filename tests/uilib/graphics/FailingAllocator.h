#pragma once
#include <cstddef>
// The test program's own global operator new and delete: they count the bytes alive, and a thread can
// arm them to refuse one allocation with std::bad_alloc, as a system out of memory does.

namespace failing_allocator
{
// The calling thread's nth allocation from now (1 the next one) throws std::bad_alloc; later ones
// succeed again. 0 disarms.
void FailAllocation(long nth);
// Disarms; whether the armed allocation was refused.
bool Disarm();
// The allocations the calling thread has made since it armed, refused one included.
long AllocationsSinceArmed();
// The largest block the calling thread has asked for since it armed.
size_t LargestAllocationSinceArmed();
long long LiveBytes();
}  // namespace failing_allocator
