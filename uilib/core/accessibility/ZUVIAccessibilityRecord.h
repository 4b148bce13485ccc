#pragma once

#include "platform/mfc/Mfc.h"

// What an accessibility client may ask about one element.
struct CZUVIAccessibilityRecord
{
    CString name;
    CString value;
    int filled = 0;
    CString description;
    int role = 0;
    UINT state = 0;
    CString keyboardShortcut;
    CString help;
    CString defaultAction;
    CRect location;

    // Empties the record before a filler writes another element's data.
    void ClearAccessibilityData() { *this = CZUVIAccessibilityRecord(); }
};
