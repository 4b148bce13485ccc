// The ribbon colour button's colours by index: the palette's, then the document's, and none past
// them.

#include <gtest/gtest.h>

#include "uilib/ribbon/ZUVIRibbonColorButton.h"

namespace ribbon_color_button_test
{
constexpr UINT kCmdColor = 0xE140;
// The palette takes indexes 0 to 19, so the two document colours lie at 20 and 21, and 22 is the
// first index past the end.
constexpr int kDefaultColors = 20;
const COLORREF kDocColors[] = {RGB(12, 34, 56), RGB(200, 100, 50)};

void SetDocColors(CZUVIRibbonColorButton& button)
{
    // The list dies when this function returns, yet the test reads the colours afterwards, so the
    // button must not depend on the list outliving the call.
    CList<COLORREF, COLORREF> colors;
    for (COLORREF color : kDocColors)
        colors.AddTail(color);
    button.SetDocumentColors(L"Document", &colors);
}

TEST(RibbonColorButton, ColoursByIndexRunFromThePaletteThroughTheDocumentsAndEndThere)
{
    CZUVIRibbonColorButton button(kCmdColor, L"Colour");
    SetDocColors(button);
    EXPECT_EQ(button.GetColorByIndex(-1), COLORREF(-1));
    EXPECT_EQ(button.GetColorByIndex(0), RGB(0, 0, 0));
    EXPECT_EQ(button.GetColorByIndex(kDefaultColors), kDocColors[0]);
    EXPECT_EQ(button.GetColorByIndex(kDefaultColors + 1), kDocColors[1]);
    EXPECT_EQ(button.GetColorByIndex(kDefaultColors + 2), COLORREF(-1));
}

}  // namespace ribbon_color_button_test
