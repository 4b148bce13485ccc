#pragma once
// The system's own cursors as the visual objects set them on every mouse move: each is loaded once,
// as a load looks the resource up again every time (a quarter of a millisecond under Wine), and the
// handle of a system cursor stays the same for the life of the process.

#include <windows.h>

#include <array>

namespace visualcursors
{
inline HCURSOR StandardCursor(LPCTSTR id)
{
    struct Loaded
    {
        LPCTSTR id = nullptr;
        HCURSOR cursor = nullptr;
    };
    static std::array<Loaded, 16> s_loaded;
    for (const Loaded& each : s_loaded)
    {
        if (each.id == id)
            return each.cursor;
    }
    HCURSOR cursor = ::LoadCursorW(nullptr, id);
    for (Loaded& each : s_loaded)
    {
        if (each.id == nullptr && cursor != nullptr)
        {
            each = Loaded{id, cursor};
            break;
        }
    }
    return cursor;
}

inline void SetStandardCursor(LPCTSTR id)
{
    ::SetCursor(StandardCursor(id));
}
}  // namespace visualcursors
