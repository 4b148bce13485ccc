// The breadcrumb's path edit, begun by a real click on the free area, comes from an overridable maker
// and may be of a class that deletes itself with its window: whether or not it does, the edit ends
// exactly once when Escape, Enter or a click on another control ends the editing, the override's
// delete is asked only for an edit that is left, and nothing touches it afterwards.
#include "uilib/controls/shell/ZUVIBreadcrumb.h"

#include "platform/mfc/MfcWndEndWatch.h"
#include "tests/support/WatchedControl.h"
#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/shell/ZUVIBreadcrumbImpl.h"

#include <functional>

using namespace editstest;

namespace breadcrumb_edit_end_test
{
constexpr UINT kBreadcrumbId = 151;

class CWatchedEditCrumb : public CZUVIBreadcrumb
{
public:
    bool bEndsItself = false;
    int nDeletesAsked = 0;

protected:
    CZUVIEdit* CreateInplaceEdit(const CRect& rect, CWnd* pParent, UINT nID) override
    {
        return AfxCreateOrEndWindowObject(
            new CWatchedControl<CZUVIEdit>(bEndsItself), [&](CZUVIEdit& edit)
            { return edit.Create(WS_CHILD | WS_TABSTOP | ES_AUTOHSCROLL | ES_WANTRETURN, rect, pParent, nID); });
    }
    void DeleteInplaceEdit(CZUVIEdit* pEdit) override
    {
        ++nDeletesAsked;
        CZUVIBreadcrumb::DeleteInplaceEdit(pEdit);
    }
};

class BreadcrumbEditEnd : public WatchedControlTest<HostedTest>
{
protected:
    void MakeHost() override
    {
        ASSERT_TRUE(
            m_crumb.Create(CRect(20, 20, 320, 44), &m_host, kBreadcrumbId, WS_CHILD | WS_VISIBLE | BCCS_INPLACEEDIT));
        HBREADCRUMBITEM hParent = m_crumb.GetRootItem();
        for (LPCTSTR lpszText : {L"Alpha", L"Beta"})
            hParent = m_crumb.InsertItem(hParent, lpszText);
        m_crumb.SelectItem(hParent);
        ASSERT_TRUE(m_other.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(20, 80, 200, 104), &m_host, 152));
        PumpFor(100);
    }
    void EndHost() override
    {
        m_crumb.DestroyWindow();
        m_other.DestroyWindow();
    }

    // A click on the free area right of the items.
    void BeginEditing()
    {
        CPoint point(290, 12);
        m_crumb.ClientToScreen(&point);
        Click(point);
        PumpUntil([&] { return m_crumb.IsEditing(); });
    }

    CWatchedEditCrumb m_crumb;
    // Another control to click, which takes the focus.
    CEdit m_other;
};

TEST_F(BreadcrumbEditEnd, TheEditEndsOnceHoweverTheEditingEnds)
{
    struct EndCase
    {
        LPCTSTR lpszName;
        std::function<void()> end;
    };
    const EndCase ends[] = {
        {L"Escape", [] { Key(VK_ESCAPE); }},
        {L"Enter", [] { Key(VK_RETURN); }},
        {L"a click on another control", [this] { Click(HostToScreen(CPoint(100, 92))); }},
    };
    for (const bool bEndsItself : {false, true})
        for (const EndCase& endCase : ends)
        {
            SCOPED_TRACE(::testing::Message() << "ends itself: " << bEndsItself << " end: " << endCase.lpszName);
            m_crumb.bEndsItself = bEndsItself;
            m_crumb.nDeletesAsked = 0;
            BringToFront(m_host.GetSafeHwnd());
            BeginEditing();
            ASSERT_TRUE(m_crumb.IsEditing());
            EXPECT_EQ(g_nAliveWatchedControls, 1);
            endCase.end();
            PumpUntil([&] { return !m_crumb.IsEditing(); });
            EXPECT_FALSE(m_crumb.IsEditing());
            EXPECT_EQ(g_nAliveWatchedControls, 0);
            EXPECT_EQ(m_crumb.nDeletesAsked, bEndsItself ? 0 : 1);
            EXPECT_EQ(m_watch.Touches(), 0);
        }
}
}  // namespace breadcrumb_edit_end_test
