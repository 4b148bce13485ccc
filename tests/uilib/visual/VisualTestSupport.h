#pragma once
// What the visual tests share: a box object that fills its rectangle with one colour, a visible
// top-level window that hosts a container window and records the container's notifications, and
// real mouse and keyboard input.

#include "platform/mfc/Mfc.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/visual/hosts/ZUVIVisualContainerCtrl.h"
#include "uilib/visual/objects/ZUVIVisualContainer.h"

#include <vector>

#include <gtest/gtest.h>

namespace visualtest
{
// A plain object: a filled rectangle on the static layer, a minimum size when asked.
class CBoxObject : public CZUVIBaseVisualObject
{
    DECLARE_DYNCREATE(CBoxObject)

public:
    CBoxObject() = default;
    CBoxObject(const CZUVIRect& rect, COLORREF color, CZUVIVisualContainer* pContainer = nullptr)
        : CZUVIBaseVisualObject(pContainer), m_brFill(CZUVIColor(color), 1.)
    {
        m_rect = rect;
    }

    void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect&, DWORD drawFlags) override
    {
        if (drawFlags & VISUAL_DRAW_STATIC)
        {
            // The container has moved the rectangle to where it is drawn for the length of the call.
            ++staticDraws;
            if (IsDirty())
                ++changedDraws;
            pGM->FillRectangle(m_rect, m_brFill);
        }
        if (drawFlags & VISUAL_DRAW_DYNAMIC)
            ++dynamicDraws;
    }
    CZUVISize GetMinSize() const override { return minSize; }
    double GetValueRange(int) const override { return valueRange; }
    void CopyFrom(const CZUVIBaseVisualObject& src) override
    {
        CZUVIBaseVisualObject::CopyFrom(src);
        if (const auto* pBox = DYNAMIC_DOWNCAST(CBoxObject, const_cast<CZUVIBaseVisualObject*>(&src)))
            m_brFill = pBox->m_brFill;
    }

    CZUVIBrush m_brFill;
    CZUVISize minSize;
    double valueRange = 0.;
    int staticDraws = 0;
    // Static draws made while the box was marked changed (it would rebuild what it caches).
    int changedDraws = 0;
    int dynamicDraws = 0;
};

// The container window's parent: records the container's notifications.
class CVisualHostWnd : public CWnd
{
public:
    BOOL CreateHost(const CRect& rect)
    {
        return editstest::CreateFrontPopup(*this, L"ZUVIVisualTestHost", L"Visual host", rect);
    }

    int Count(UINT message) const
    {
        int n = 0;
        for (const auto& record : received)
            n += record.first == message;
        return n;
    }

    std::vector<std::pair<UINT, WPARAM>> received;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        for (UINT notification : {RUVO_CONTAINER_SELCHANGED, RUVO_CONTAINER_BEFORE_OBJECT_MOVE,
                                  RUVO_CONTAINER_OBJECT_MOVED, RUVO_CONTAINER_SCALE_CHANGED})
        {
            if (message == notification)
            {
                received.emplace_back(message, wParam);
                *pResult = 0;
                return TRUE;
            }
        }
        return CWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
};

// A pixel of a picture made by an object's or a container's GetBitmap.
inline COLORREF PixelOf(HBITMAP hBitmap, int x, int y)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc.GetSafeHdc(), hBitmap);
    const COLORREF pixel = ::GetPixel(dc.GetSafeHdc(), x, y);
    ::SelectObject(dc.GetSafeHdc(), old);
    return pixel;
}

// A host window of the given kind with a container window filling it; the container of the given
// class, or the library's own.
template <class Host>
class HostedContainerFixture : public testing::Test
{
protected:
    explicit HostedContainerFixture(CRuntimeClass* pContainerClass = nullptr) : m_ctrl(pContainerClass) {}

    void TearDown() override
    {
        if (m_ctrl.GetSafeHwnd() != nullptr)
            m_ctrl.DestroyWindow();
        if (m_host.GetSafeHwnd() != nullptr)
            m_host.DestroyWindow();
        editstest::PumpFor(20);
    }

    void CreateCtrl(const CRect& rect = CRect(100, 100, 500, 400))
    {
        ASSERT_TRUE(m_host.CreateHost(rect));
        ASSERT_TRUE(m_ctrl.CreateCustomControl(CRect(0, 0, rect.Width(), rect.Height()), &m_host, 1));
        editstest::PumpFor(50);
    }

    CZUVIVisualContainer& Container() { return *m_ctrl.GetVisualContainer(); }

    // A client point of the container window on the screen.
    CPoint Screen(double x, double y)
    {
        CPoint point{int(x), int(y)};
        m_ctrl.ClientToScreen(&point);
        return point;
    }

    void Click(double x, double y) { editstest::Click(Screen(x, y)); }

    // A real drag with the left button through a few points on the way.
    void Drag(CPoint from, CPoint to)
    {
        editstest::Press(from);
        constexpr int kSteps = 4;
        for (int step = 1; step <= kSteps; ++step)
            editstest::MoveMouse(from + CSize((to.x - from.x) * step / kSteps, (to.y - from.y) * step / kSteps));
        editstest::Release(to);
    }

    Host m_host;
    CZUVIVisualContainerCtrl m_ctrl;
};

using ContainerFixture = HostedContainerFixture<CVisualHostWnd>;
}  // namespace visualtest
