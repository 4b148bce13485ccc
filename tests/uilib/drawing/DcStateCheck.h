#pragma once
// What a drawing operation must leave as it found it: the device context's selected pen, brush and
// font, its text and background colours, background mode and clip region; and the process's count
// of GDI objects, which must not grow over repeated calls.

#include <gtest/gtest.h>
#include <windows.h>
#include <winternl.h>

#include <cstdint>
#include <string>

class DcState
{
public:
    explicit DcState(HDC dc)
        : m_pen(GetCurrentObject(dc, OBJ_PEN)), m_brush(GetCurrentObject(dc, OBJ_BRUSH)),
          m_font(GetCurrentObject(dc, OBJ_FONT)), m_text(GetTextColor(dc)), m_background(GetBkColor(dc)),
          m_bkMode(GetBkMode(dc)), m_clip(CreateRectRgn(0, 0, 0, 0))
    {
        m_hasClip = GetClipRgn(dc, m_clip) == 1;
    }
    ~DcState() { DeleteObject(m_clip); }
    DcState(const DcState&) = delete;
    DcState& operator=(const DcState&) = delete;

    // The names of what differs from the earlier state, empty when nothing does.
    std::string ChangesSince(const DcState& before) const
    {
        std::string changes;
        const auto note = [&changes](bool changed, const char* what)
        {
            if (changed)
                changes += changes.empty() ? what : std::string(", ") + what;
        };
        note(m_pen != before.m_pen, "pen");
        note(m_brush != before.m_brush, "brush");
        note(m_font != before.m_font, "font");
        note(m_text != before.m_text, "text colour");
        note(m_background != before.m_background, "background colour");
        note(m_bkMode != before.m_bkMode, "background mode");
        note(m_hasClip != before.m_hasClip || (m_hasClip && !EqualRgn(m_clip, before.m_clip)), "clip region");
        return changes;
    }

private:
    HGDIOBJ m_pen;
    HGDIOBJ m_brush;
    HGDIOBJ m_font;
    COLORREF m_text;
    COLORREF m_background;
    int m_bkMode;
    HRGN m_clip;
    bool m_hasClip = false;
};

// A fixture member that expects, when the test ends, the device context's state as it was when the
// member was made; declare it after the context so that it checks before the context goes.
class DcStateCheckAtEnd
{
public:
    explicit DcStateCheckAtEnd(HDC dc) : m_dc(dc), m_initial(dc) {}
    ~DcStateCheckAtEnd() { EXPECT_EQ(DcState(m_dc).ChangesSince(m_initial), "") << "device context left changed"; }
    DcStateCheckAtEnd(const DcStateCheckAtEnd&) = delete;
    DcStateCheckAtEnd& operator=(const DcStateCheckAtEnd&) = delete;

private:
    HDC m_dc;
    DcState m_initial;
};

// GetGuiResources where the system keeps the count. Wine only stubs it (answers 0); there the live
// entries of the process's GDI handle table (Wine's layout, 24 bytes an entry, 65536 entries, its
// address in the process block) are counted instead.
inline DWORD GdiObjectCount()
{
    const DWORD counted = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    if (counted != 0)
        return counted;
#pragma pack(push, 4)
    struct WineGdiHandleEntry
    {
        std::uint64_t object;
        std::uint32_t owner;
        std::uint16_t unique;
        std::uint8_t type;
        std::uint8_t flags;
        std::uint64_t user;
    };
#pragma pack(pop)
    static_assert(sizeof(WineGdiHandleEntry) == 24);
    // where the process environment block keeps the table's address
    constexpr size_t kHandleTableOffset = sizeof(void*) == 8 ? 0xF8 : 0x94;
    const auto* peb = reinterpret_cast<const BYTE*>(NtCurrentTeb()->ProcessEnvironmentBlock);
    const auto* table = *reinterpret_cast<const WineGdiHandleEntry* const*>(peb + kHandleTableOffset);
    if (table == nullptr)
        return 0;
    DWORD live = 0;
    for (int i = 0; i < 0x10000; ++i)
        live += table[i].type != 0;
    return live;
}

// How many GDI objects repeating a piece of work leaves behind. It runs once before counting, so
// that what the work creates once and keeps (caches, stock objects) does not count.
template <class Work>
long GdiObjectsLeftBehind(Work work)
{
    work();
    const DWORD nBefore = GdiObjectCount();
    for (int i = 0; i < 3; ++i)
        work();
    return long(GdiObjectCount()) - long(nBefore);
}
