#pragma once
// What the docking tests share: a visible library frame that records the commands and registered
// messages it receives (the bar tests' frame), and helpers that put a control bar or a docking pane
// into it.

#include "platform/mfc/Mfc.h"
#include "tests/uilib/bars/BarsTestSupport.h"
#include "uilib/docking/panes/ZUVICaptionButton.h"
#include "uilib/docking/panes/ZUVIControlBar.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"

#include <gtest/gtest.h>

#include <ostream>

namespace dockingtest
{
using CDockingTestFrame = barstest::CBarsTestFrame;

// A registry profile path of its own for each test file; tests delete it before and after use.
constexpr LPCTSTR kTestsKey = L"Software\\DapplinTests";

// A control bar child of the frame at a client rectangle, listed with the frame's dock manager.
inline BOOL CreateControlBar(CZUVIControlBar& bar, CZUVIFrameWnd& frame, const CRect& rect, UINT nID,
                             DWORD dwBarStyle = CZUVIBaseControlBar::AlignTop,
                             DWORD dwBehaviour = CZUVIBaseControlBar::CanFloatBit | CZUVIBaseControlBar::CanCloseBit)
{
    if (!bar.Create(nullptr, WS_CHILD | WS_VISIBLE | dwBarStyle, rect, &frame, nID, dwBehaviour))
        return FALSE;
    bar.EnableDocking(CZUVIBaseControlBar::AlignAny);
    frame.AddControlBar(&bar);
    bar.UpdateWindow();
    return TRUE;
}

// A docking pane child of the frame at a client rectangle, listed with the frame's dock manager.
inline BOOL CreateDockingPane(CZUVIDockingControlBar& pane, CZUVIFrameWnd& frame, const CRect& rect, UINT nID,
                              LPCTSTR lpszCaption = L"Pane")
{
    if (!pane.Create(nullptr, WS_CHILD | WS_VISIBLE | CZUVIBaseControlBar::AlignLeft, rect, &frame, nID))
        return FALSE;
    pane.SetWindowText(lpszCaption);
    pane.EnableDocking(CZUVIBaseControlBar::AlignAny);
    frame.AddControlBar(&pane);
    return TRUE;
}

// A pane with a caption in the frame at a client rectangle of the frame, with the behaviour bits and
// any further bar style bits given.
inline BOOL CreateCaptionedPane(CZUVIDockingControlBar& pane, CWnd& frame, const CRect& rect, UINT nID,
                                DWORD dwBehaviour = 0xF, LPCTSTR lpszCaption = L"Pane", DWORD dwMoreStyle = 0)
{
    if (!pane.CreateEx(0, lpszCaption, &frame, rect, TRUE, nID,
                       WS_CHILD | WS_VISIBLE | CZUVIBaseControlBar::AlignLeft | dwMoreStyle, 0x20, dwBehaviour))
        return FALSE;
    pane.EnableDocking(CZUVIBaseControlBar::AlignAny);
    pane.UpdateWindow();
    return TRUE;
}

// A caption button's rectangle on the screen.
inline CRect ScreenRectOf(const CZUVIDockingControlBar& pane, UINT nHit)
{
    CRect rectWindow;
    pane.GetWindowRect(&rectWindow);
    const CZUVICaptionButton* pButton = pane.FindCaptionButton(nHit);
    return pButton != nullptr ? pButton->GetRect() + rectWindow.TopLeft() : CRect();
}

// The mouse moves in small steps, each one handled before the next, as a hand moves it.
inline void MoveInSteps(CPoint ptFrom, CPoint ptTo, int nSteps = 10)
{
    for (int i = 1; i <= nSteps; ++i)
    {
        editstest::SendMouse(
            MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE,
            CPoint(ptFrom.x + (ptTo.x - ptFrom.x) * i / nSteps, ptFrom.y + (ptTo.y - ptFrom.y) * i / nSteps));
        PumpFor(30);
    }
}

// A point in the middle of a docked pane's caption, on the screen.
inline CPoint PaneCaptionPoint(const CZUVIDockingControlBar& pane)
{
    CRect rect;
    pane.GetWindowRect(&rect);
    return CPoint(rect.left + 40, rect.top + pane.GetCaptionHeight() / 2 + 1);
}

// A point on a floating frame's caption, clear of its buttons, on the screen.
inline CPoint FloatingCaptionPoint(const CZUVIMiniFrameWnd& floating)
{
    CRect rect;
    floating.GetWindowRect(&rect);
    CRect rectCaption;
    floating.GetCaptionRect(rectCaption);
    return rect.TopLeft() + CSize(rectCaption.left + 30, rectCaption.CenterPoint().y);
}

// A registry value as raw bytes; empty when missing.
inline std::vector<BYTE> ReadRegistryBytes(const CString& key, LPCTSTR lpszValue)
{
    DWORD nBytes = 0;
    if (::RegGetValueW(HKEY_CURRENT_USER, key, lpszValue, RRF_RT_ANY, nullptr, nullptr, &nBytes) != ERROR_SUCCESS)
        return {};
    std::vector<BYTE> bytes(nBytes);
    ::RegGetValueW(HKEY_CURRENT_USER, key, lpszValue, RRF_RT_ANY, nullptr, bytes.data(), &nBytes);
    bytes.resize(nBytes);
    return bytes;
}
// A frame with docking on every side and two captioned panes that may float together in one
// frame; the docking mode in force before is given back at the end.
class TwoPanesTest : public testing::Test
{
protected:
    using Pane = CZUVIDockingControlBar;

    void SetUp() override
    {
        m_nPreviousMode = CZUVIDockManager::GetDockingMode();
        ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 840, 640)));
        ASSERT_TRUE(m_frame.EnableDocking(CZUVIBaseControlBar::AlignAny));
    }

    void TearDown() override
    {
        CZUVIDockManager::SetDockingMode(m_nPreviousMode);
        editstest::SendMouse(MOUSEEVENTF_LEFTUP);
        PumpFor(20);
        for (Pane* pPane : {&m_first, &m_second})
        {
            if (pPane->GetSafeHwnd() != nullptr)
                pPane->DestroyWindow();
        }
        m_frame.DestroyWindow();
        PumpFor(50);
    }

    BOOL CreatePane(Pane& pane, UINT nID, LPCTSTR lpszCaption)
    {
        return CreateCaptionedPane(pane, m_frame, CRect(0, 0, 200, 300), nID, 0xF, lpszCaption,
                                   CZUVIBaseControlBar::StyleFloatMulti);
    }

    void ShowFrame()
    {
        m_frame.RecalcLayout();
        BringToFront(m_frame.GetSafeHwnd());
        PumpFor(50);
    }

    // Presses on the pane's caption and drags it to the frame's middle moved by the offset: the
    // pane floats on the way. The button stays down.
    CPoint DragCaptionToMiddle(Pane& pane, CSize offset = CSize(0, 0))
    {
        const CPoint ptFrom = PaneCaptionPoint(pane);
        editstest::Press(ptFrom);
        CRect rectClient;
        m_frame.GetClientRect(&rectClient);
        m_frame.ClientToScreen(&rectClient);
        const CPoint ptTo = rectClient.CenterPoint() + offset;
        MoveInSteps(ptFrom, ptTo);
        return ptTo;
    }

    CDockingTestFrame m_frame;
    Pane m_first;
    Pane m_second;
    int m_nPreviousMode = 0;
};
}  // namespace dockingtest

// Rectangles in test messages as their four edges.
inline void PrintTo(const CRect& rect, std::ostream* pStream)
{
    *pStream << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}
