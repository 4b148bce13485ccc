// Under a theme that skins frames, the SDI frame draws its own caption through the theme, in the
// active or inactive look as the frame gains and loses activation, keeps caption buttons that follow
// its styles, and runs them with real clicks.
#include "tests/uilib/frames/FramesTestSupport.h"

#include "uilib/docking/panes/ZUVIFrameCaptionButton.h"
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

namespace frame_nc_area_test
{
using framestest::CFramesTestFrame;

class SkinningTheme : public CZUVIVisualManager
{
    DECLARE_DYNCREATE(SkinningTheme)
public:
    BOOL IsFrameSkinned() override { return TRUE; }
    BOOL IsDwmCompositionUsed() override { return FALSE; }
};
IMPLEMENT_DYNCREATE(SkinningTheme, CZUVIVisualManager)

class FrameNcArea : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::SetCursorPos(2, 2);
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(SkinningTheme));
    }
    void TearDown() override
    {
        for (CFramesTestFrame* pFrame : {&m_frame, &m_other})
        {
            if (pFrame->GetSafeHwnd() != nullptr)
                pFrame->DestroyWindow();
        }
        CZUVIVisualManager::SetDefaultManager(nullptr);
        PumpFor(20);
    }

    static std::vector<UINT> Hits(CFramesTestFrame& frame)
    {
        std::vector<UINT> hits;
        for (const auto& pButton : frame.GetFrameImpl().GetCaptionButtons())
            hits.push_back(pButton->GetHit());
        return hits;
    }

    // A caption point clear of the title and the buttons, in window coordinates.
    static CPoint CaptionPoint(CZUVIFrameImpl& impl)
    {
        const CRect caption = impl.GetCaptionRect();
        int right = caption.right;
        for (const auto& pButton : impl.GetCaptionButtons())
            right = std::min(right, int(pButton->GetRect().left));
        return CPoint(right - 6, caption.top + 2);
    }

    // The theme paints the caption in the active colour, the inactive one while another frame is
    // active, and the active one again once the frame is brought back; the client keeps its colour
    // (CLR_INVALID: the colour it had at first).
    void ExpectCaptionFollowsActivation(CFrameWnd& frame, CZUVIFrameImpl& impl, COLORREF clrClient)
    {
        ASSERT_TRUE(impl.IsSkinned());
        BringToFront(frame.GetSafeHwnd());
        framestest::Settle(frame, 100);
        if (clrClient == CLR_INVALID)
            clrClient = editstest::ClientPixel(frame, CPoint(10, 10));
        const CPoint point = CaptionPoint(impl);
        const auto captionIs = [&](int nColor)
        {
            return PumpUntil(
                [&] {
                    return framestest::ColorNear(editstest::WindowPixel(frame, point.x, point.y), ::GetSysColor(nColor),
                                                 8);
                },
                1500);
        };
        EXPECT_TRUE(captionIs(COLOR_ACTIVECAPTION));

        ASSERT_TRUE(m_other.CreateFrame(CRect(500, 60, 700, 260)));
        EXPECT_TRUE(captionIs(COLOR_INACTIVECAPTION)) << "another frame took the activation";

        BringToFront(frame.GetSafeHwnd());
        EXPECT_TRUE(captionIs(COLOR_ACTIVECAPTION)) << "activated again";
        EXPECT_TRUE(framestest::ColorNear(editstest::ClientPixel(frame, CPoint(10, 10)), clrClient, 8));
    }

    CPoint ScreenPointOf(UINT nHit)
    {
        const CRect rect = m_frame.GetFrameImpl().FindCaptionButton(nHit)->GetRect();
        return rect.CenterPoint() + framestest::WindowRectOf(m_frame).TopLeft();
    }

    CFramesTestFrame m_frame;
    CFramesTestFrame m_other;
};

TEST_F(FrameNcArea, CaptionIsDrawnByTheThemeAndFollowsActivation)
{
    ASSERT_TRUE(m_frame.CreateFrame(CRect(60, 60, 460, 360)));
    ExpectCaptionFollowsActivation(m_frame, m_frame.GetFrameImpl(), framestest::CFramesTestView::kColor);
}

TEST_F(FrameNcArea, AnMDIFramesCaptionIsDrawnByTheThemeAndFollowsActivation)
{
    auto* pFrame = new CZUVIMDIFrameWnd;  // the window's end deletes it
    ASSERT_TRUE(pFrame->Create(nullptr, L"MDI caption", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 460, 360)));
    CRect rectClient;
    ::GetClientRect(pFrame->m_hWndMDIClient, rectClient);
    ASSERT_FALSE(rectClient.IsRectEmpty());
    ExpectCaptionFollowsActivation(*pFrame, pFrame->GetFrameImpl(), CLR_INVALID);
    pFrame->DestroyWindow();
}

TEST_F(FrameNcArea, CaptionButtonsFollowTheStyles)
{
    const struct
    {
        const char* what;
        DWORD style;
        std::vector<UINT> hits;
    } cases[] = {
        {"every box", WS_OVERLAPPEDWINDOW, {19, 26, 27}},
        {"no minimize box", WS_OVERLAPPEDWINDOW & ~WS_MINIMIZEBOX, {19, 26}},
        {"no system menu", WS_OVERLAPPEDWINDOW & ~WS_SYSMENU, {}},
    };
    for (const auto& c : cases)
    {
        CFramesTestFrame frame;
        ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 460, 360), c.style | WS_VISIBLE)) << c.what;
        EXPECT_EQ(Hits(frame), c.hits) << c.what;
        // The caption's left end is the system-menu icon only while there is a system menu.
        const CRect caption = frame.GetFrameImpl().GetCaptionRect();
        const CPoint ptIcon = framestest::WindowRectOf(frame).TopLeft() + CPoint(caption.left + 3, caption.top + 3);
        EXPECT_EQ(frame.GetFrameImpl().OnNcHitTest(ptIcon), UINT((c.style & WS_SYSMENU) != 0 ? HTSYSMENU : HTCAPTION))
            << c.what;
        frame.DestroyWindow();
    }
}

// A classic MDI child is skinned as the frames are: the theme paints its caption in the active look
// while it is the active child and in the inactive one while another child is, its caption buttons
// follow its styles, and a real click on its own close button closes it.
TEST_F(FrameNcArea, AClassicMDIChildsCaptionIsDrawnByTheThemeAndItsButtonsRunIt)
{
    auto* pFrame = new CZUVIMDIFrameWnd;  // the window's end deletes it and its children
    ASSERT_TRUE(pFrame->Create(nullptr, L"MDI children", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 700, 500)));
    const auto createChild = [&](LPCTSTR lpszTitle, const CRect& rect)
    {
        auto* pChild = new CZUVIMDIChildWnd;
        return pChild->Create(nullptr, lpszTitle, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, rect, pFrame) ? pChild
                                                                                                             : nullptr;
    };
    CZUVIMDIChildWnd* pFirst = createChild(L"First", CRect(10, 10, 300, 220));
    ASSERT_NE(pFirst, nullptr);
    BringToFront(pFrame->GetSafeHwnd());
    framestest::Settle(*pFrame, 150);
    CZUVIFrameImpl& impl = pFirst->GetFrameImpl();
    ASSERT_TRUE(impl.IsSkinned());
    std::vector<UINT> hits;
    for (const auto& pButton : impl.GetCaptionButtons())
        hits.push_back(pButton->GetHit());
    EXPECT_EQ(hits,
              (std::vector<UINT>{CZUVIFrameImpl::HitClose, CZUVIFrameImpl::HitMaximize, CZUVIFrameImpl::HitMinimize}));

    const CPoint point = CaptionPoint(impl);
    const auto captionIs = [&](int nColor)
    {
        return PumpUntil(
            [&] {
                return framestest::ColorNear(editstest::WindowPixel(*pFirst, point.x, point.y), ::GetSysColor(nColor),
                                             8);
            },
            1500);
    };
    EXPECT_TRUE(captionIs(COLOR_ACTIVECAPTION));
    CZUVIMDIChildWnd* pSecond = createChild(L"Second", CRect(320, 10, 600, 220));
    ASSERT_NE(pSecond, nullptr);
    EXPECT_TRUE(captionIs(COLOR_INACTIVECAPTION)) << "the second child is the active one";
    pFrame->MDIActivate(pFirst);
    EXPECT_TRUE(captionIs(COLOR_ACTIVECAPTION)) << "active again";

    // The hit test answers the frame's own buttons.
    const CPoint ptClose = impl.FindCaptionButton(CZUVIFrameImpl::HitClose)->GetRect().CenterPoint() +
                           framestest::WindowRectOf(*pFirst).TopLeft();
    EXPECT_EQ(pFirst->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptClose.x, ptClose.y)),
              LRESULT(CZUVIFrameImpl::HitClose));
    const HWND hFirst = pFirst->GetSafeHwnd();
    editstest::MoveMouse(ptClose);
    editstest::Click(ptClose);
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hFirst); }));

    pFrame->DestroyWindow();
}

TEST_F(FrameNcArea, MaximizeButtonActsOnlyWhenReleasedOverIt)
{
    ASSERT_TRUE(m_frame.CreateFrame(CRect(60, 60, 460, 360)));
    PumpFor(100);
    const CPoint ptMaximize = ScreenPointOf(CZUVIFrameImpl::HitMaximize);
    editstest::MoveMouse(ptMaximize);
    editstest::Press(ptMaximize);
    editstest::Release(ptMaximize + CSize(0, 120));
    PumpFor(150);
    EXPECT_FALSE(m_frame.IsZoomed()) << "released away from the button";

    editstest::MoveMouse(ptMaximize + CSize(1, 0));
    editstest::Click(ptMaximize);
    EXPECT_TRUE(PumpUntil([&] { return m_frame.IsZoomed() != FALSE; }));
}

namespace
{
int s_nCompositionQueries = 0;
HRESULT WINAPI CountedCompositionQuery(BOOL* pEnabled)
{
    ++s_nCompositionQueries;
    *pEnabled = FALSE;
    return S_OK;
}
}  // namespace

// Frames ask whether the desktop composes while painting: the system is asked once, and again only
// after the message that says composition changed.
TEST_F(FrameNcArea, CompositionIsAskedOnceUntilItChanges)
{
    ASSERT_TRUE(m_frame.CreateFrame(CRect(60, 60, 460, 360)));
    const auto query = ZUVIGlobalData.pfnDwmIsCompositionEnabled;
    ZUVIGlobalData.pfnDwmIsCompositionEnabled = CountedCompositionQuery;
    ZUVIGlobalData.ForgetComposition();
    s_nCompositionQueries = 0;
    for (int i = 0; i < 3; ++i)
        m_frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    EXPECT_FALSE(ZUVIGlobalData.DwmIsCompositionEnabled());
    EXPECT_EQ(s_nCompositionQueries, 1);
    m_frame.SendMessage(WM_DWMCOMPOSITIONCHANGED);
    EXPECT_FALSE(ZUVIGlobalData.DwmIsCompositionEnabled());
    EXPECT_EQ(s_nCompositionQueries, 2);
    ZUVIGlobalData.pfnDwmIsCompositionEnabled = query;
    ZUVIGlobalData.ForgetComposition();
}
}  // namespace frame_nc_area_test
