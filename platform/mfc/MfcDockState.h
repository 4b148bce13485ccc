#pragma once
// The platform's record of a frame's bars, kept in the application's profile: which bars the frame
// had, and whether each was shown, floating and laid out horizontally. A frame compares it with
// the bars it has before it takes a saved layout, and shows or hides its bars by it afterwards.

#include <windows.h>

#include <vector>

struct CControlBarInfo
{
    UINT m_nBarID = 0;
    BOOL m_bVisible = FALSE;
    BOOL m_bFloating = FALSE;
    BOOL m_bHorz = FALSE;

    bool operator==(const CControlBarInfo&) const = default;
};

class CDockState
{
public:
    // More bars than any frame holds: a record beyond it is not the frame's.
    static constexpr size_t kMaxBars = 1024;

    std::vector<CControlBarInfo> m_arrBarInfo;

    // Reads the record from the profile section; FALSE, with the record empty, when there is none
    // or it cannot be read whole.
    BOOL LoadState(LPCTSTR lpszProfileName);
    BOOL SaveState(LPCTSTR lpszProfileName) const;
    void Clear() { m_arrBarInfo.clear(); }
};
