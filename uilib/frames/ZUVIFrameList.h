#pragma once
// Every library frame window registers here while it lives, so that library-wide changes (a theme
// switch) can reach all of them. UI thread only.

#include "platform/mfc/MfcWnd.h"

#include <vector>

inline std::vector<CWnd*>& ZUVIFrameList()
{
    static std::vector<CWnd*> frames;
    return frames;
}
