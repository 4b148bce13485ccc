#pragma once
// Themed scroll bars in the frame of a standard control. The native bars stay part of the window's
// scroll state (the control and the program keep calling the platform's scroll functions), but the
// wrapper hides them while the system lays out and paints the frame, reserves their room itself,
// paints two engine bars there through the theme and turns mouse input over them into the
// WM_HSCROLL/WM_VSCROLL messages the native bars would send.

#include "platform/mfc/Mfc.h"
#include "uilib/controls/basic/ZUVIScrollBarImpl.h"

#include <utility>

class CZUVIInternalScrollBarWrapper
{
public:
    // Which bars DrawScrollBars paints.
    enum Which
    {
        WhichHorizontal = 0,
        WhichVertical = 1,
        WhichAll = -1,
    };

    explicit CZUVIInternalScrollBarWrapper(CWnd* pWnd);
    virtual ~CZUVIInternalScrollBarWrapper() = default;
    CZUVIInternalScrollBarWrapper(const CZUVIInternalScrollBarWrapper&) = delete;
    CZUVIInternalScrollBarWrapper& operator=(const CZUVIInternalScrollBarWrapper&) = delete;

    // The window class's own default processing.
    virtual LRESULT CallDefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // Each control answers its bit of the library's mask and its own flag.
    virtual BOOL IsThemedScrollBarsEnabled() { return TRUE; }
    // Asked before the frame is painted.
    virtual BOOL OnEmptyHook2() { return TRUE; }
    // SB_THUMBTRACK of the window's own bars; TRUE when the control needs no more.
    virtual BOOL ScrollTo(BOOL bVertical, int nPos) { return FALSE; }
    // Messages after which the bars follow the window's scroll state.
    virtual BOOL NeedsScrollBarRedraw(UINT message, WPARAM wParam, LPARAM lParam);

    // The whole behaviour; bHandled tells whether the default processing must still run.
    LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    // Paints the bars (Which) into the device context, or a window DC of its own without one.
    void DrawScrollBars(CRgn* pUpdateRgn, int nWhich, CDC* pDC);
    // Repaints the bars when a SCROLLINFO field changed since they were last painted.
    void RedrawScrollBarsIfChanged();

    // TRUE while the wrapper itself changes the window's style.
    BOOL IsChangingStyle() const { return m_bChangingStyle; }
    CZUVIScrollBarImpl& GetVertScrollBar() { return m_barVert; }
    CZUVIScrollBarImpl& GetHorzScrollBar() { return m_barHorz; }

protected:
    BOOL HasThemedBar() const { return (m_dwBarStyle & (WS_VSCROLL | WS_HSCROLL)) != 0; }
    void ReadScrollStyle();
    void ClearAll();
    // The style without the scroll bits, plus what keeps the class from scrolling by itself.
    DWORD GetNoScrollStyle(DWORD dwStyle) const;
    // Runs the default with the scroll bits off, so the system neither reserves nor paints them.
    LRESULT CallDefWithoutScrollStyle(UINT message, WPARAM wParam, LPARAM lParam);
    CPoint ScreenToWindowPoint(CPoint point) const;
    CPoint ClientToWindowPoint(CPoint point) const;
    // The client rectangle in window coordinates.
    CRect GetClientWindowRect() const;
    void CalcBarRects(int nWhich, CRect& rectHorz, CRect& rectVert, CRect& rectSizeBox) const;
    void PaintBar(CDC& dc, CZUVIScrollBarImpl& bar);

    void FollowThemeChange();
    // The press in client form over a bar becomes its non-client form.
    void MapClientPressToFrame(UINT& message, WPARAM& wParam, LPARAM& lParam);
    LRESULT CalcFrameWithBars(WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    LRESULT HitTestFrame(WPARAM wParam, LPARAM lParam);
    LRESULT OnBarNcMouse(UINT message, WPARAM wParam, LPARAM lParam, BOOL& bHandled);
    LRESULT PrintWithBars(WPARAM wParam, LPARAM lParam);
    void OnBarTimer(UINT_PTR nIDEvent);
    void OnBarMouseMove(LPARAM lParam);

    CWnd* m_pWrappedWnd;
    DWORD m_dwBarStyle = 0;
    DWORD m_dwBarExStyle = 0;
    BOOL m_bChangingStyle = FALSE;
    CZUVIScrollBarImpl m_barVert;
    CZUVIScrollBarImpl m_barHorz;
    CRect m_rectBarSizeBox;
    SCROLLINFO m_barInfoCache[2]{};
};

// A framework window class with the wrapper as its second base: every message that reaches the
// default processing is offered to the wrapper first.
template <class T>
class TZUVIInternalScrollBarWrapperWnd : public T, public CZUVIInternalScrollBarWrapper
{
public:
    template <typename... Args>
    explicit TZUVIInternalScrollBarWrapperWnd(Args&&... args)
        : T(std::forward<Args>(args)...), CZUVIInternalScrollBarWrapper(this)
    {
    }

    LRESULT CallDefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return T::DefWindowProc(message, wParam, lParam);
    }

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        BOOL bHandled = FALSE;
        const LRESULT lResult = ProcessMessage(message, wParam, lParam, bHandled);
        return bHandled ? lResult : T::DefWindowProc(message, wParam, lParam);
    }
};
