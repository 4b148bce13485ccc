// Window classes, cursor and icon caches, parent backgrounds and command-id ranges, with real
// windows on the test run's display.
#include "uilib/core/ZUVIGlobalData.h"

#include "uilib/core/ZUVIRegisteredMessages.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

namespace
{
TEST(LibraryWindows, OneClassPerPrefixRegisteredOnce)
{
    const CString first = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIGridCtrl");
    const CString second = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIGridCtrl");
    EXPECT_STREQ(first, second);
    EXPECT_EQ(first.Find(L"ZUVIGridCtrl:"), 0);
    EXPECT_EQ(first.Right(3), CString(L":10"));  // COLOR_BTNFACE + 1
    WNDCLASSW info{};
    ASSERT_TRUE(::GetClassInfoW(::GetModuleHandleW(nullptr), first, &info));
    EXPECT_EQ(info.style, UINT(CS_DBLCLKS));
    EXPECT_STRNE(ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIToolBar"), first);
}

TEST(LibraryWindows, ClassNamesHoldWholeHandles)
{
    wchar_t expected[128];
    swprintf(expected, 128, L"ZUVIGridCtrl:%llx:8:%llx:10", static_cast<unsigned long long>(UINT_PTR(AfxGetInstanceHandle())),
        static_cast<unsigned long long>(UINT_PTR(::LoadCursorW(nullptr, IDC_ARROW))));
    EXPECT_STREQ(ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIGridCtrl"), expected);
}

TEST(LibraryWindows, CursorAndIconsLoadOnceFromTheirSources)
{
    EXPECT_EQ(ZUVIGlobalData.LoadHandCursor(), ::LoadCursorW(nullptr, IDC_HAND));
    for (BOOL large : {FALSE, TRUE})
    {
        HICON icon = ZUVIGlobalData.GetFallbackIcon(large);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(ZUVIGlobalData.GetFallbackIcon(large), icon);
        ICONINFO info{};
        ASSERT_TRUE(::GetIconInfo(icon, &info));
        BITMAP bitmap{};
        ::GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
        EXPECT_EQ(bitmap.bmWidth, large ? ZUVIGlobalData.largeIconSize[0] : ZUVIGlobalData.smallIconSize[0]);
        ::DeleteObject(info.hbmColor);
        ::DeleteObject(info.hbmMask);
        EXPECT_NE(ZUVIGlobalData.GetAlternateFallbackIcon(large), nullptr);
        EXPECT_NE(ZUVIGlobalData.GetAlternateFallbackIcon(large), icon);
    }
}

TEST(LibraryWindows, StandardCommandIdRanges)
{
    const std::pair<UINT, BOOL> cases[] = {{0xE110, TRUE}, {0xE11F, TRUE}, {0xE120, FALSE}, {0xE210, TRUE},
        {0xE21F, TRUE}, {0xE220, FALSE}, {0xF000, TRUE}, {0xF1EF, TRUE}, {0xF1F0, FALSE}, {0xFEFF, FALSE},
        {0xFF00, TRUE}, {100, FALSE}};
    for (const auto& [id, standard] : cases)
        EXPECT_EQ(ZUVIIsStandardCommandId(id), standard) << std::hex << id;
}

// A parent that records the messages its child's background painting sends it.
struct ParentLog
{
    LRESULT answerToLibraryMessage = 0;
    std::vector<UINT> messages;
};

LRESULT CALLBACK ParentProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto log = reinterpret_cast<ParentLog*>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    if (log != nullptr && (message == RUVO_ONERASECHILDCONTROLBACKGROUND || message == WM_ERASEBKGND))
    {
        log->messages.push_back(message);
        return message == WM_ERASEBKGND ? 1 : log->answerToLibraryMessage;
    }
    return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

class ParentBackgroundTest : public testing::Test
{
protected:
    void SetUp() override
    {
        WNDCLASSW windowClass{0, ParentProc, 0, 0, ::GetModuleHandleW(nullptr), nullptr, nullptr, nullptr, nullptr,
                              L"ZUVITestParent"};
        ::RegisterClassW(&windowClass);
        m_parent = ::CreateWindowW(L"ZUVITestParent", L"", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                                   nullptr, nullptr);
        ::SetWindowLongPtrW(m_parent, GWLP_USERDATA, LONG_PTR(&m_log));
        m_child = ::CreateWindowW(L"STATIC", L"", WS_CHILD | WS_VISIBLE, 10, 20, 50, 20, m_parent, nullptr, nullptr,
                                  nullptr);
    }
    void TearDown() override { ::DestroyWindow(m_parent); }

    BOOL Paint()
    {
        CDC dc;
        dc.Attach(::GetDC(m_child));
        const BOOL painted = ZUVIGlobalData.PaintParentBackground(CWnd::FromHandle(m_child), &dc);
        ::ReleaseDC(m_child, dc.Detach());
        return painted;
    }

    ParentLog m_log;
    HWND m_parent = nullptr;
    HWND m_child = nullptr;
};

TEST_F(ParentBackgroundTest, AParentThatPaintsIsNotAskedToErase)
{
    m_log.answerToLibraryMessage = 1;
    EXPECT_TRUE(Paint());
    EXPECT_EQ(m_log.messages, std::vector<UINT>{RUVO_ONERASECHILDCONTROLBACKGROUND});
}

TEST_F(ParentBackgroundTest, OtherwiseTheParentErasesUnderTheChild)
{
    EXPECT_TRUE(Paint());
    ASSERT_GE(m_log.messages.size(), 2u);
    EXPECT_EQ(m_log.messages.front(), RUVO_ONERASECHILDCONTROLBACKGROUND);
    EXPECT_EQ(m_log.messages.back(), UINT(WM_ERASEBKGND));
}

TEST(LibraryWindows, AChildWithoutAWindowPaintsNothing)
{
    CWnd nothing;
    CDC dc;
    EXPECT_FALSE(ZUVIGlobalData.PaintParentBackground(&nothing, &dc));
}
}  // namespace
