#pragma once
// Every control bar registers here while it lives, so that library-wide changes (a theme switch)
// can reach all of them. UI thread only.

#include "platform/mfc/MfcWnd.h"

#include <vector>

inline std::vector<CWnd*>& ZUVIControlBarList()
{
    static std::vector<CWnd*> bars;
    return bars;
}
