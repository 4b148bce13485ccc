// The controls of combo-box and edit-box buttons come from overridable makers and may be of a class
// that deletes itself with its window: whether or not it does, each control ends exactly once, when
// the toolbar's window goes first and the button later, when the button goes first, or when its
// window cannot be made (early or late in its creation), and nothing touches it afterwards.
#include "tests/uilib/bars/BarsTestSupport.h"

#include "platform/mfc/MfcWndEndWatch.h"
#include "tests/support/CreationRefusal.h"
#include "tests/support/WatchedControl.h"

#include "uilib/bars/buttons/ZUVIToolbarComboBoxButton.h"
#include "uilib/bars/buttons/ZUVIToolbarEditBoxButton.h"
#include "uilib/controls/edits/ZUVIComboBox.h"

#include <memory>

namespace toolbar_control_end_test
{
// Builds a toolbar button whose inner controls are watched test objects, ends the button and its
// toolbar in a chosen order, and checks that no control is left alive. The two button classes
// override the makers of their base classes, and the fixture's templates run either class through
// the same steps. A round goes from AddButton through the checks to EndButton and ExpectAllEnded,
// and it must leave nothing alive, because the next round reads the same global count.
constexpr UINT kCommand = 4810;

class CWatchedComboButton : public CZUVIToolbarComboBoxButton
{
public:
    explicit CWatchedComboButton(bool bEndsItself)
        : CZUVIToolbarComboBoxButton(kCommand, -1, CBS_DROPDOWN, 150), m_bEndsItself(bEndsItself)
    {
        AddItem(L"One");
    }

    CZUVIComboBox* CreateCombo(CWnd* pWndParent, const CRect& rect) override
    {
        // The new object and the call that makes its window go to the helper together, so a
        // refused Create must leave the button without a combo; Controls() then counts it as 0.
        return AfxCreateOrEndWindowObject(new CWatchedControl<CZUVIComboBox>(m_bEndsItself), [&](CZUVIComboBox& combo)
                                          { return combo.Create(GetComboStyle(), rect, pWndParent, m_nID); });
    }
    CZUVIComboEdit* CreateEdit(CWnd* pWndParent, const CRect& rect, DWORD dwEditStyle) override
    {
        return AfxCreateOrEndWindowObject(new CWatchedControl<CZUVIComboEdit>(m_bEndsItself, *this),
                                          [&](CZUVIComboEdit& edit)
                                          { return edit.Create(dwEditStyle, rect, pWndParent, m_nID); });
    }

    // The controls it holds: none, or the combo and its edit.
    int Controls() const { return (GetComboBox() != nullptr) + (m_pWndEdit != nullptr); }

private:
    bool m_bEndsItself;
};

class CWatchedEditButton : public CZUVIToolbarEditBoxButton
{
public:
    explicit CWatchedEditButton(bool bEndsItself) : CZUVIToolbarEditBoxButton(kCommand, -1), m_bEndsItself(bEndsItself)
    {
    }

    CZUVIToolbarEditCtrl* CreateEdit(CWnd* pWndParent, const CRect& rect) override
    {
        return AfxCreateOrEndWindowObject(new CWatchedControl<CZUVIToolbarEditCtrl>(m_bEndsItself, *this),
                                          [&](CZUVIToolbarEditCtrl& edit)
                                          { return edit.Create(m_dwStyle, rect, pWndParent, m_nID); });
    }

    // The edit control is the only one counted here, so the result is 0 or 1.
    int Controls() const { return GetEditBox() != nullptr; }

private:
    bool m_bEndsItself;
};

enum class End
{
    ToolBarWindowFirst,
    ButtonFirst,
};

class ToolbarControlEnd : public WatchedControlTest<>
{
protected:
    void MakeHost() override { ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 640, 340))); }
    void EndHost() override
    {
        // The toolbar goes before the frame that is its parent. After EndButton the pointer is
        // already null and the reset does nothing.
        m_pToolBar.reset();
        m_frame.DestroyWindow();
    }

    // A new toolbar holding one new button.
    template <class TButton>
    TButton* AddButton(bool bEndsItself)
    {
        m_pToolBar = std::make_unique<CZUVIToolBar>();
        // EXPECT is used because the fatal ASSERT macros return without a value, and this function
        // has to return the button.
        EXPECT_TRUE(m_pToolBar->Create(&m_frame));
        auto* pButton = new TButton(bEndsItself);
        // The 150 x 22 place is set before the button is inserted and shown, the two calls after
        // which the callers expect its controls.
        pButton->SetRect(CRect(4, 2, 154, 24));
        EXPECT_GE(m_pToolBar->InsertButton(pButton), 0);
        pButton->OnShow(TRUE);
        return pButton;
    }

    // Ends the button and its toolbar in the given order.
    void EndButton(End end)
    {
        if (end == End::ToolBarWindowFirst)
        {
            m_pToolBar->DestroyWindow();
            // The wait lies between the end of the window and the end of the toolbar object, so
            // anything the destruction leaves for later runs while the button still exists.
            editstest::PumpFor(30);
        }
        else
            m_pToolBar->RemoveAllButtons();
        // The toolbar object ends last in both orders. Callers must not use their button pointer
        // after this.
        m_pToolBar.reset();
    }

    template <class TButton>
    void CheckEndsOnce(int nControls)
    {
        for (const bool bEndsItself : {false, true})
            for (const End end : {End::ToolBarWindowFirst, End::ButtonFirst})
            {
                SCOPED_TRACE(::testing::Message() << "ends itself: " << bEndsItself << " end: " << int(end));
                const TButton* pButton = AddButton<TButton>(bEndsItself);
                ASSERT_EQ(pButton->Controls(), nControls);
                // The button's own count and the global one must agree: a control made but not
                // held would raise only the second.
                EXPECT_EQ(g_nAliveWatchedControls, nControls);
                EndButton(end);
                ExpectAllEnded();
            }
    }

    template <class TButton>
    void CheckRefusedControlEndsOnce(LPCWSTR lpszClass)
    {
        for (const bool bEndsItself : {false, true})
            for (const bool bAfterLibrary : {false, true})
            {
                SCOPED_TRACE(::testing::Message()
                             << "ends itself: " << bEndsItself << " refused late: " << bAfterLibrary);
                const TButton* pButton = nullptr;
                {
                    // A window class may be given as an atom, whose high word is zero; comparing
                    // it as a string would read a bad address. Class names ignore case, hence
                    // _wcsicmp.
                    CreationRefusal refusal(
                        [&](const CREATESTRUCTW& cs)
                        { return HIWORD(cs.lpszClass) != 0 && _wcsicmp(cs.lpszClass, lpszClass) == 0; },
                        bAfterLibrary);
                    pButton = AddButton<TButton>(bEndsItself);
                    // Without a refusal, the zero counts below could also come from a button that
                    // never tried to make its control.
                    EXPECT_TRUE(refusal.Refused());
                }
                EXPECT_EQ(pButton->Controls(), 0);
                EXPECT_EQ(g_nAliveWatchedControls, 0);
                EndButton(End::ButtonFirst);
                ExpectAllEnded();
            }
    }

    // Declared before the toolbar, so the frame is destroyed after it.
    barstest::CBarsTestFrame m_frame;
    std::unique_ptr<CZUVIToolBar> m_pToolBar;
};

TEST_F(ToolbarControlEnd, ComboAndItsEditEndOnce)
{
    CheckEndsOnce<CWatchedComboButton>(2);
}

TEST_F(ToolbarControlEnd, EditBoxEndsOnce)
{
    CheckEndsOnce<CWatchedEditButton>(1);
}

TEST_F(ToolbarControlEnd, ARefusedComboOrEditBoxEndsOnce)
{
    // Only the combo's class is refused, yet Controls() must be 0, so no edit may be left without
    // its combo either.
    CheckRefusedControlEndsOnce<CWatchedComboButton>(L"ComboBox");
    CheckRefusedControlEndsOnce<CWatchedEditButton>(L"Edit");
}
}  // namespace toolbar_control_end_test
