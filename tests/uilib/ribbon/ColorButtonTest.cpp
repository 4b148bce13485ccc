// The ribbon colour button: its colours by index, a box clicked in its drop-down becomes its colour
// and runs its command, the document's colours show for one opening only and stay when the
// application set them, the items' tooltips drop the ampersands, and the grey frame round the colour
// bar marks the automatic colour.

#include "RibbonElementHost.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/ribbon/ZUVIRibbonColorButton.h"
#include "uilib/ribbon/ZUVIRibbonPanel.h"
#include "uilib/ribbon/ZUVIRibbonPanelMenu.h"

namespace ribbon_color_button_test
{
using namespace ribbonelementhost;

constexpr UINT kCmdColor = 0xE140;
constexpr int kDefaultColors = 20;
const COLORREF kDocColors[] = {RGB(12, 34, 56), RGB(200, 100, 50)};

void SetDocColors(CZUVIRibbonColorButton& button)
{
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

class ColorButtonInRibbon : public ElementHostTest
{
protected:
    void SetUp() override
    {
        ElementHostTest::SetUp();
        m_button.EnableAutomaticButton(L"&Automatic", RGB(0, 0, 0), TRUE, nullptr, TRUE, TRUE);
        m_button.EnableOtherButton(L"&More Colors...");
        SetDocColors(m_button);
        m_rect = m_host.Place(m_button, CPoint(10, 10), Mode::Regular);
        Handle({kCmdColor});
    }
    void TearDown() override
    {
        if (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu())
            pMenu->DestroyWindow();
        PumpFor(50);
        ElementHostTest::TearDown();
    }

    CZUVIRibbonPanelMenu* Open()
    {
        m_button.OnShowPopupMenu();
        PumpFor(150);
        auto* pMenu = DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenu, m_button.GetPopupMenu());
        m_hMenu = pMenu != nullptr ? pMenu->GetSafeHwnd() : nullptr;
        return pMenu;
    }

    template <class Match>
    CZUVIBaseRibbonElement* Find(CZUVIRibbonPanelMenu* pMenu, Match match)
    {
        CZUVIRibbonPanel* pPanel = pMenu->GetRibbonMenuBar().GetPanel();
        for (int i = 0; i < pPanel->GetCount(); i++)
            if (match(pPanel->GetElement(i)))
                return pPanel->GetElement(i);
        return nullptr;
    }

    CZUVIBaseRibbonElement* Icon(CZUVIRibbonPanelMenu* pMenu, int nIndex)
    {
        return Find(pMenu,
                    [nIndex](CZUVIBaseRibbonElement* pElement)
                    {
                        auto* pIcon = DYNAMIC_DOWNCAST(CZUVIRibbonPaletteIcon, pElement);
                        return pIcon != nullptr && pIcon->GetIndex() == nIndex;
                    });
    }

    int GreyFramePixels()
    {
        m_host.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        PumpFor(50);
        return editstest::CountWindowPixels(m_host, m_rect, RGB(0xC5, 0xC5, 0xC5));
    }

    CZUVIRibbonColorButton m_button{kCmdColor, L"Colour", FALSE, 0, 0, RGB(255, 0, 0)};
    CRect m_rect;
    HWND m_hMenu = nullptr;
};

TEST_F(ColorButtonInRibbon, ClickedBoxBecomesTheColourAndDocumentGroupLastsOneOpening)
{
    CZUVIRibbonPanelMenu* pMenu = Open();
    ASSERT_NE(nullptr, pMenu);
    // The document's boxes follow the palette's in this opening.
    ASSERT_NE(nullptr, Icon(pMenu, kDefaultColors + 1));
    auto* pOther =
        DYNAMIC_DOWNCAST(CZUVIRibbonColorMenuButton,
                         Find(pMenu,
                              [](CZUVIBaseRibbonElement* pElement)
                              {
                                  auto* pItem = DYNAMIC_DOWNCAST(CZUVIRibbonColorMenuButton, pElement);
                                  return pItem != nullptr && pItem->GetKind() == CZUVIRibbonColorMenuButton::KindOther;
                              }));
    ASSERT_NE(nullptr, pOther);
    EXPECT_EQ(pOther->GetToolTipText(), L"More Colors...");

    CZUVIBaseRibbonElement* pBox = Icon(pMenu, 5);
    ASSERT_NE(nullptr, pBox);
    CPoint point = pBox->GetRect().CenterPoint();
    pMenu->GetRibbonMenuBar().ClientToScreen(&point);
    editstest::MoveMouse(point);
    PumpFor(100);
    EXPECT_EQ(m_button.GetHighlightedColor(), m_button.GetColorByIndex(5));
    editstest::Click(point);
    PumpUntil([&] { return !::IsWindow(m_hMenu); }, 2000);
    PumpFor(100);
    EXPECT_FALSE(::IsWindow(m_hMenu));
    EXPECT_EQ(m_button.GetColor(), m_button.GetColorByIndex(5));
    EXPECT_EQ(std::count(m_frame.commands.begin(), m_frame.commands.end(), kCmdColor), 1);

    // The group went with the popup; the colours the application set did not.
    EXPECT_EQ(m_button.GetCount(), kDefaultColors);
    EXPECT_EQ(m_button.GetDocumentColorCount(), 2);
}

TEST_F(ColorButtonInRibbon, GreyFrameMarksOnlyTheAutomaticColour)
{
    EXPECT_EQ(GreyFramePixels(), 0);
    m_button.SetColor(COLORREF(-1));
    EXPECT_GT(GreyFramePixels(), 10);
    m_button.SetColor(RGB(0, 0, 255));
    EXPECT_EQ(GreyFramePixels(), 0);
}
}  // namespace ribbon_color_button_test
