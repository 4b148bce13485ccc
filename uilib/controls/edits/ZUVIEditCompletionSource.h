#pragma once
// What completes a themed edit's text in place as the user types: a window that knows the strings
// (a list, a history) and finds the one that the typed text begins.

#include "platform/mfc/Mfc.h"

class CZUVIEditCompletionSource : public CWnd
{
public:
    // 0 or more with strCompleted set when a completion was found, else -1.
    virtual int CompleteText(const CString& strTyped, CString& strCompleted) = 0;
};
