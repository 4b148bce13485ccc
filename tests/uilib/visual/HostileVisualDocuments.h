#pragma once
// Small visual descriptions built to make a load ask for gigabytes or its objects run on without
// end, shared by the tests that check each is refused or cut and by the benchmark that times them.
// Each names what it is, whether the load goes through, how many objects it keeps and the message
// that tells what was refused or cut.

#include "platform/mfc/MfcString.h"

#include <vector>

struct HostileVisualDocument
{
    const char* name;
    CString text;
    // Whether the load succeeds (a refused one builds nothing).
    bool bLoads;
    int nObjects;
    const wchar_t* message;
};

// A description of the container's own tags.
CString VisualDescription(const CString& container);
// That many elements of the kind, each with the extra tags.
CString VisualElements(LPCTSTR lpszKind, int count, const CString& tags = CString());
// That many empty colour themes in a "VISUAL_THEMES" block.
CString VisualThemes(int count);
// A description of one tree map whose root holds that many groups of that many bare leaves.
CString VisualTreeMap(int groups, int leaves);

const std::vector<HostileVisualDocument>& HostileVisualDocuments();
