#pragma once
// The one exception border. Every entry point that C or COM code calls (window procedures, COM
// interface methods, library callbacks, timer and thread procedures) runs its body through
// CallBorder: no C++ exception may unwind through a C frame, and the caller gets the entry's
// failure value instead. Header-only and free of the framework layer, so that every layer can use it.
#include <atomic>
#include <utility>

#include <windows.h>

namespace border
{

// Releases and reports the exception in flight. A layer whose exceptions need releasing (the
// framework's heap exception objects) installs its own; it may rethrow with `throw;` and catch.
using ExceptionHandler = void (*)() noexcept;

inline void ReportUnknownException() noexcept
{
    ::OutputDebugStringA("unexpected exception at a C entry point\n");
}

inline std::atomic<ExceptionHandler>& CurrentHandler() noexcept
{
    static std::atomic<ExceptionHandler> handler{&ReportUnknownException};
    return handler;
}

inline void SetExceptionHandler(ExceptionHandler handler) noexcept
{
    CurrentHandler().store(handler != nullptr ? handler : &ReportUnknownException);
}

}  // namespace border

// Runs body() and returns what it returns; returns failure when it throws.
template <class Result, class Body>
Result CallBorder(Result failure, Body&& body) noexcept
{
    try
    {
        return std::forward<Body>(body)();
    }
    catch (...)
    {
        border::CurrentHandler().load()();
        return failure;
    }
}

// For entries that return nothing (void callbacks, thread bodies).
template <class Body>
void CallBorder(Body&& body) noexcept
{
    try
    {
        std::forward<Body>(body)();
    }
    catch (...)
    {
        border::CurrentHandler().load()();
    }
}
