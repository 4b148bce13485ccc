// The ribbon edit's box comes from an overridable maker and may be of a class that deletes itself with
// its window: whether or not it does, the box ends exactly once, when the bar's window goes before the
// element, when the element goes first, or when its window cannot be made (early or late in its
// creation), and nothing touches it afterwards.
#include "tests/uilib/ribbon/RibbonElementHost.h"

#include "platform/mfc/MfcWndEndWatch.h"
#include "tests/support/CreationRefusal.h"
#include "tests/support/WatchedControl.h"
#include "uilib/ribbon/edits/ZUVIRibbonEdit.h"
#include "uilib/ribbon/edits/ZUVIRibbonEditCtrl.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"

#include <memory>

namespace edit_end_test
{
using ribbonelementhost::CElementHostBar;
constexpr UINT kCmdEdit = 0x8611;

class CWatchedEdit : public CZUVIRibbonEdit
{
public:
    explicit CWatchedEdit(bool bEndsItself) : CZUVIRibbonEdit(kCmdEdit, 80, L"Name"), m_bEndsItself(bEndsItself) {}

    CZUVIRibbonEditCtrl* CreateEdit(CWnd* pWndParent, DWORD dwEditStyle) override
    {
        return AfxCreateOrEndWindowObject(new CWatchedControl<CZUVIRibbonEditCtrl>(m_bEndsItself, *this),
                                          [&](CZUVIRibbonEditCtrl& edit)
                                          { return edit.Create(dwEditStyle, CRect(), pWndParent, GetID()); });
    }

private:
    bool m_bEndsItself;
};

class RibbonEditEnd : public WatchedControlTest<>
{
protected:
    void MakeHost() override { ASSERT_TRUE(m_frame.CreateFrame(CRect(60, 60, 660, 420))); }
    void EndHost() override
    {
        m_pBar.reset();
        m_frame.DestroyWindow();
    }

    // A new bar showing one new edit in a panel of its own.
    CWatchedEdit* AddEdit(bool bEndsItself)
    {
        m_pBar = std::make_unique<CElementHostBar>();
        EXPECT_TRUE(m_pBar->Create(&m_frame, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0xE805));
        m_pBar->SetWindowPos(&CWnd::wndTop, 0, 0, 600, 130, SWP_SHOWWINDOW);
        m_pPanel = m_pBar->AddCategory(L"Home", 0, 0)->AddPanel(L"Edits");
        auto* pEdit = new CWatchedEdit(bEndsItself);
        m_pPanel->Add(pEdit);
        m_pBar->Place(*pEdit, CPoint(10, 10), ribbonelementhost::Mode::Intermediate);
        return pEdit;
    }

    framestest::CFramesTestFrame m_frame;
    std::unique_ptr<CElementHostBar> m_pBar;
    CZUVIRibbonPanel* m_pPanel = nullptr;
};

TEST_F(RibbonEditEnd, TheBoxEndsOnceWhicheverGoesFirst)
{
    for (const bool bEndsItself : {false, true})
        for (const bool bBarWindowFirst : {false, true})
        {
            SCOPED_TRACE(::testing::Message() << "ends itself: " << bEndsItself << " bar first: " << bBarWindowFirst);
            ASSERT_NE(AddEdit(bEndsItself)->GetEditCtrl(), nullptr);
            EXPECT_EQ(g_nAliveWatchedControls, 1);
            if (bBarWindowFirst)
                m_pBar->DestroyWindow();
            else
                ASSERT_TRUE(m_pPanel->Remove(0));
            m_pBar.reset();
            ExpectAllEnded();
        }
}

TEST_F(RibbonEditEnd, ABoxWhoseWindowCannotBeMadeEndsOnce)
{
    for (const bool bEndsItself : {false, true})
        for (const bool bAfterLibrary : {false, true})
        {
            SCOPED_TRACE(::testing::Message() << "ends itself: " << bEndsItself << " refused late: " << bAfterLibrary);
            {
                CreationRefusal refusal(
                    [](const CREATESTRUCTW& cs)
                    { return !IS_INTRESOURCE(cs.lpszClass) && _wcsicmp(cs.lpszClass, L"RichEdit20W") == 0; },
                    bAfterLibrary);
                EXPECT_EQ(AddEdit(bEndsItself)->GetEditCtrl(), nullptr);
                EXPECT_TRUE(refusal.Refused());
            }
            EXPECT_EQ(g_nAliveWatchedControls, 0);
            m_pBar.reset();
            EXPECT_EQ(m_watch.Touches(), 0);
        }
}
}  // namespace edit_end_test
