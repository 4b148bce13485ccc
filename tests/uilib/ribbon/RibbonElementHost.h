#pragma once
// A ribbon bar window that shows a few elements where a test puts them and routes real mouse input
// to them the way the bar does (hot element on move, pressed element on button-down), inside a
// library frame that records the commands and registered messages reaching it.

#include "tests/uilib/frames/FramesTestSupport.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"

#include <vector>

namespace ribbonelementhost
{
// Solid-colour square icons stand in for the images of a category's strips.
inline HICON SolidIcon(int nSize, COLORREF clr)
{
    HDC hdcScreen = ::GetDC(nullptr);
    HBITMAP hColor = ::CreateCompatibleBitmap(hdcScreen, nSize, nSize);
    HDC hdc = ::CreateCompatibleDC(hdcScreen);
    HGDIOBJ hOld = ::SelectObject(hdc, hColor);
    const RECT rect = {0, 0, nSize, nSize};
    HBRUSH hBrush = ::CreateSolidBrush(clr);
    ::FillRect(hdc, &rect, hBrush);
    ::DeleteObject(hBrush);
    ::SelectObject(hdc, hOld);
    ::DeleteDC(hdc);
    ::ReleaseDC(nullptr, hdcScreen);
    HBITMAP hMask = ::CreateBitmap(nSize, nSize, 1, 1, nullptr);
    HDC hdcMask = ::CreateCompatibleDC(nullptr);
    HGDIOBJ hOldMask = ::SelectObject(hdcMask, hMask);
    ::PatBlt(hdcMask, 0, 0, nSize, nSize, BLACKNESS);
    ::SelectObject(hdcMask, hOldMask);
    ::DeleteDC(hdcMask);
    ICONINFO info = {TRUE, 0, 0, hMask, hColor};
    HICON hIcon = ::CreateIconIndirect(&info);
    ::DeleteObject(hMask);
    ::DeleteObject(hColor);
    return hIcon;
}

// A button with a 32-pixel large and a 16-pixel small image; it destroys both.
inline CZUVIRibbonButton* NewImageButton(UINT nID, LPCTSTR lpszText)
{
    return new CZUVIRibbonButton(nID, lpszText, SolidIcon(32, RGB(200, 40, 40)), FALSE, SolidIcon(16, RGB(40, 40, 200)),
                                 TRUE);
}

enum class Mode
{
    Regular,
    Intermediate,
    Compact,
};

class CElementHostBar : public CZUVIRibbonBar
{
public:
    CElementHostBar() : CZUVIRibbonBar(FALSE) {}

    // Measures the element in the given mode with the bar's font and places it at the point.
    CRect Place(CZUVIBaseRibbonElement& element, CPoint point, Mode mode)
    {
        element.SetParentRibbonBar(this);
        element.SetParentCategory(&m_category);
        CClientDC dc(this);
        CFont* pOld = dc.SelectObject(&ZUVIGlobalData.regularFont);
        element.OnCalcTextSize(&dc);
        element.ResetMode();
        if (mode != Mode::Regular)
            element.SetCompactMode(TRUE);
        if (mode == Mode::Compact)
            element.SetCompactMode(TRUE);
        element.SetRect(CRect(point, element.GetSize(&dc)));
        element.OnAfterChangeRect(&dc);
        dc.SelectObject(pOld);
        m_elements.push_back(&element);
        Invalidate();
        UpdateWindow();
        return element.GetRect();
    }

    CZUVIRibbonCategory& Category() { return m_category; }

    // The test places the elements itself: the bar's own layout stays out of the way.
    void RecalcLayout() override {}
    CSize CalcFixedLayout(BOOL, BOOL) override { return CSize(600, 130); }
    // The tests set the elements' states themselves: the frame's idle update leaves them alone.
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}

    CPoint ScreenPoint(const CZUVIBaseRibbonElement& element, CPoint offsetFromTopLeft) const
    {
        CPoint point = element.GetRect().TopLeft() + offsetFromTopLeft;
        ClientToScreen(&point);
        return point;
    }

    CZUVIBaseRibbonElement* HitTest(CPoint point) const
    {
        for (CZUVIBaseRibbonElement* pElement : m_elements)
            if (pElement->GetRect().PtInRect(point))
                return pElement->HitTest(point);
        return nullptr;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const CPoint point(short(LOWORD(lParam)), short(HIWORD(lParam)));
        switch (message)
        {
        case WM_PAINT:
        {
            CPaintDC dc(this);
            CRect client;
            GetClientRect(client);
            dc.FillSolidRect(client, RGB(255, 255, 255));
            CFont* pOld = dc.SelectObject(&ZUVIGlobalData.regularFont);
            for (CZUVIBaseRibbonElement* pElement : m_elements)
                pElement->OnDraw(&dc);
            dc.SelectObject(pOld);
            return 0;
        }
        case WM_MOUSEMOVE:
            SetHot(HitTest(point));
            if (m_pHot != nullptr)
                m_pHot->OnMouseMove(point);
            return 0;
        case WM_LBUTTONDOWN:
            SetHot(HitTest(point));
            m_pPressed = m_pHot;
            if (m_pPressed != nullptr)
            {
                m_pPressed->OnMouseMove(point);
                m_pPressed->SetPressed(TRUE);
                m_pPressed->OnLButtonDown(point);
            }
            return 0;
        case WM_LBUTTONUP:
            if (m_pPressed != nullptr && HitTest(point) == m_pPressed)
                m_pPressed->OnLButtonUp(point);
            if (m_pPressed != nullptr)
                m_pPressed->SetPressed(FALSE);
            m_pPressed = nullptr;
            return 0;
        case WM_LBUTTONDBLCLK:
            if (CZUVIBaseRibbonElement* pHit = HitTest(point))
                pHit->OnLButtonDblClk(point);
            return 0;
        default:
            return CZUVIRibbonBar::WindowProc(message, wParam, lParam);
        }
    }

private:
    void SetHot(CZUVIBaseRibbonElement* pElement)
    {
        if (pElement == m_pHot)
            return;
        if (m_pHot != nullptr)
            m_pHot->SetHighlighted(FALSE);
        m_pHot = pElement;
        if (m_pHot != nullptr)
            m_pHot->SetHighlighted(TRUE);
    }

    // The elements' category: no panels, no image strips.
    CZUVIRibbonCategory m_category;
    std::vector<CZUVIBaseRibbonElement*> m_elements;
    CZUVIBaseRibbonElement* m_pHot = nullptr;
    CZUVIBaseRibbonElement* m_pPressed = nullptr;
};

// The frame also keeps the raw WM_COMMAND parameters, to see how an id travelled.
class CRecordingFrame : public framestest::CFramesTestFrame
{
public:
    std::vector<WPARAM> commandParams;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND && lParam == 0)
            commandParams.push_back(wParam);
        return framestest::CFramesTestFrame::WindowProc(message, wParam, lParam);
    }
};

// A visible frame with the host bar across the top of its client area.
class ElementHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::SetCursorPos(2, 2);
        ASSERT_TRUE(m_frame.CreateFrame(CRect(60, 60, 660, 420)));
        ASSERT_TRUE(m_host.Create(&m_frame, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0xE805));
        m_host.SetWindowPos(&CWnd::wndTop, 0, 0, 600, 130, SWP_SHOWWINDOW);
        BringToFront(m_frame.GetSafeHwnd());
        framestest::Settle(m_frame);
    }
    void TearDown() override
    {
        if (m_host.GetSafeHwnd() != nullptr)
            m_host.DestroyWindow();
        if (m_frame.GetSafeHwnd() != nullptr)
            m_frame.DestroyWindow();
        PumpFor(20);
    }

    void Handle(std::initializer_list<UINT> ids) { m_frame.handled.insert(m_frame.handled.end(), ids); }

    void ClickElement(const CZUVIBaseRibbonElement& element, CPoint offset)
    {
        BringToFront(m_frame.GetSafeHwnd());
        ClickAt(m_host.ScreenPoint(element, offset));
        framestest::Settle(m_frame, 40);
    }

    CRecordingFrame m_frame;
    CElementHostBar m_host;
};
}  // namespace ribbonelementhost
