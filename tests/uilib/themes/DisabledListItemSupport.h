#pragma once
// A list box whose second item is switched off, for the themes' disabled-item drawing.

#include "uilib/controls/lists/ZUVIListBox.h"

#include <gtest/gtest.h>

// Two items, "On" and "Off", the second disabled, in a hidden host window.
struct ListWithADisabledItem
{
    void Create()
    {
        ASSERT_TRUE(host.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
        ASSERT_TRUE(list.Create(WS_CHILD | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(0, 0, 200, 100), &host, 1));
        list.AddString(L"On");
        list.AddString(L"Off");
        list.EnableItem(1, FALSE, FALSE);
    }

    ~ListWithADisabledItem()
    {
        if (list.GetSafeHwnd() != nullptr)
            list.DestroyWindow();
        if (host.GetSafeHwnd() != nullptr)
            host.DestroyWindow();
    }

    CWnd host;
    CZUVIListBox list;
};
