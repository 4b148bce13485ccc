// The panel towards accessibility clients: a toolbar under its category whose children are its
// visible elements.

#include "tests/uilib/drawing/TestDib.h"
#include "tests/support/AccessibleArguments.h"
#include "tests/uilib/ribbon/PanelTestSupport.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"

#include <gtest/gtest.h>

namespace panel_accessibility_test
{
using acctest::Child;

// A panel is built inside a category, laid out once, and then asked the questions an accessibility
// client would ask: how many children, which parent, where navigation leads, what the default
// action does, and what its record holds. The layout has to come first, because the answers depend
// on the room each element was given. Child ids count from 1, and id 0 means the panel itself.
TEST(PanelAccessibility, ChildrenAreTheVisibleElementsAndNavigationStopsAtTheEnds)
{
    DibDC dib(300, 100);
    CZUVIRibbonCategory category;
    CZUVIRibbonPanel* pPanel = category.AddPanel(L"Clipboard");
    ASSERT_NE(nullptr, pPanel);
    pPanel->Add(paneltest::Fixed(40, 20));
    pPanel->Add(paneltest::Fixed(40, 20));
    // This element gets no room, so the ids stop at 2 although the panel holds three elements.
    pPanel->Add(paneltest::Fixed(0, 0));
    pPanel->Reposition(&dib.Cdc(), CRect(0, 0, 200, 66));

    long nCount = 0;
    EXPECT_EQ(S_OK, pPanel->get_accChildCount(&nCount));
    EXPECT_EQ(2, nCount) << "an element without room is not a child";

    IDispatch* pParent = nullptr;
    EXPECT_EQ(S_OK, pPanel->get_accParent(&pParent));
    EXPECT_EQ(category.GetIDispatch(FALSE), pParent);
    // The parent comes back as a counted COM reference, which the caller has to release.
    if (pParent != nullptr)
        pParent->Release();

    const struct
    {
        long nDir;
        long nStart;
        HRESULT hr;
        long nEnd;  // 0: VT_EMPTY
    } cases[] = {
        {NAVDIR_PREVIOUS, 1, S_FALSE, 0}, {NAVDIR_NEXT, 1, S_OK, 2},      {NAVDIR_NEXT, 2, S_FALSE, 0},
        {NAVDIR_FIRSTCHILD, 0, S_OK, 1},  {NAVDIR_LASTCHILD, 0, S_OK, 2}, {NAVDIR_FIRSTCHILD, 1, S_FALSE, 0},
    };
    for (const auto& c : cases)
    {
        // A fresh empty VARIANT for each case keeps an earlier result from passing as this one's.
        VARIANT end;
        ::VariantInit(&end);
        EXPECT_EQ(c.hr, pPanel->accNavigate(c.nDir, Child(c.nStart), &end)) << c.nDir << " from " << c.nStart;
        EXPECT_EQ(c.nEnd == 0 ? VT_EMPTY : VT_I4, end.vt) << c.nDir << " from " << c.nStart;
        if (c.nEnd != 0)
        {
            EXPECT_EQ(c.nEnd, end.lVal);
        }
    }

    VARIANT text;
    ::VariantInit(&text);
    text.vt = VT_BSTR;
    EXPECT_EQ(E_INVALIDARG, pPanel->accDoDefaultAction(text)) << "only integer child ids";
    // Id 3 is one past the last visible child, so it is refused even though a third element
    // exists.
    EXPECT_EQ(E_INVALIDARG, pPanel->accDoDefaultAction(Child(3)));
    EXPECT_EQ(S_FALSE, pPanel->accDoDefaultAction(Child(0)));

    CZUVIAccessibilityRecord data;
    ASSERT_TRUE(pPanel->FillAccData(nullptr, data));
    EXPECT_EQ(CString(L"Clipboard"), data.name);
    EXPECT_EQ(CString(L"Group"), data.value);
    EXPECT_EQ(ROLE_SYSTEM_TOOLBAR, data.role);
}
}  // namespace panel_accessibility_test
