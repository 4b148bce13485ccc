#pragma once
// What the ribbon tests share: a visible library SDI frame with a ribbon bar built in code (two
// categories and one context category, panels of buttons drawn from a small test image strip), a
// recorder of the commands, command-update requests and registered messages that reach the frame,
// and screen helpers that aim real input at ribbon elements.

#include "tests/uilib/ribbon/RibbonTestResources.h"
#include "tests/uilib/bars/BarsTestSupport.h"
#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/frames/FramesTestSupport.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"

#include <map>
#include <vector>

#include <gtest/gtest.h>

namespace ribbontest
{
// The commands of the test ribbon. Paste's id lies above 0x7FFF on purpose: it must reach the frame
// whole.
constexpr UINT kCmdPaste = 0x9001;
constexpr UINT kCmdCut = 0x8101;
constexpr UINT kCmdCopy = 0x8102;
constexpr UINT kCmdBold = 0x8103;
constexpr UINT kCmdItalic = 0x8104;
constexpr UINT kCmdZoom = 0x8201;
constexpr UINT kCmdCrop = 0x8301;
constexpr UINT kCmdTabRow = 0x8401;
constexpr UINT kPictureContext = 1;

// The colours of the strip's images (small: red, green, blue, amber; large: purple, teal).
constexpr COLORREF kSmallColors[] = {RGB(255, 0, 0), RGB(0, 192, 0), RGB(0, 0, 255), RGB(255, 192, 0)};
constexpr COLORREF kLargeColors[] = {RGB(192, 0, 192), RGB(0, 192, 192)};

// What the frame answers when it is asked to update a command.
struct CommandState
{
    BOOL bEnabled = TRUE;
    int nCheck = 0;
};

// A library SDI frame with a ribbon. Commands listed in `handled` (CFramesTestFrame) are recorded;
// commands listed in `states` are enabled and checked as given whenever the frame updates them.
class CRibbonTestFrame : public framestest::CFramesTestFrame
{
public:
    std::map<UINT, CommandState> states;
    // Every command id the frame was asked to update, in order.
    std::vector<UINT> updated;

    CZUVIRibbonBar& Ribbon() { return m_ribbon; }

    // Creates the frame, its ribbon and the test categories; the Home category is active.
    BOOL CreateRibbonFrame(const CRect& rect = CRect(40, 40, 760, 460))
    {
        if (!CreateFrame(rect))
            return FALSE;
        if (!m_ribbon.Create(this))
            return FALSE;
        BuildCategories();
        RecalcLayout();
        framestest::Settle(*this, 150);
        return TRUE;
    }

    CZUVIRibbonCategory* Home() const { return m_pHome; }
    CZUVIRibbonCategory* View() const { return m_pView; }
    CZUVIRibbonCategory* Picture() const { return m_pPicture; }

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (nCode == int(CN_UPDATE_COMMAND_UI) && pExtra != nullptr)
        {
            updated.push_back(nID);
            if (auto it = states.find(nID); it != states.end())
            {
                auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
                pCmdUI->Enable(it->second.bEnabled);
                pCmdUI->SetCheck(it->second.nCheck);
                return TRUE;
            }
        }
        return CFramesTestFrame::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }

    // The frame's answer to the bar's customize request; 0 lets the bar run its own sheet.
    LRESULT customizeAnswer = 1;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const LRESULT result = CFramesTestFrame::WindowProc(message, wParam, lParam);
        return message == RUVO_ON_RIBBON_CUSTOMIZE ? customizeAnswer : result;
    }

private:
    void BuildCategories()
    {
        m_pHome = m_ribbon.AddCategory(L"&Home", IDB_RIBBON_TEST_SMALL, IDB_RIBBON_TEST_LARGE);
        CZUVIRibbonPanel* pClipboard = m_pHome->AddPanel(L"Clipboard", nullptr);
        pClipboard->Add(new CZUVIRibbonButton(kCmdPaste, L"Paste", -1, 0));
        pClipboard->Add(new CZUVIRibbonButton(kCmdCut, L"Cut", 0));
        pClipboard->Add(new CZUVIRibbonButton(kCmdCopy, L"Copy", 1));
        CZUVIRibbonPanel* pFont = m_pHome->AddPanel(L"Font", nullptr);
        pFont->Add(new CZUVIRibbonButton(kCmdBold, L"Bold", 2));
        pFont->Add(new CZUVIRibbonButton(kCmdItalic, L"Italic", 3));

        m_pView = m_ribbon.AddCategory(L"&View", IDB_RIBBON_TEST_SMALL, IDB_RIBBON_TEST_LARGE);
        m_pView->AddPanel(L"Zoom", nullptr)->Add(new CZUVIRibbonButton(kCmdZoom, L"Zoom", -1, 1));

        m_pPicture = m_ribbon.AddContextCategory(L"&Format", L"Picture Tools", kPictureContext, 1,
                                                 IDB_RIBBON_TEST_SMALL, IDB_RIBBON_TEST_LARGE);
        m_pPicture->AddPanel(L"Size", nullptr)->Add(new CZUVIRibbonButton(kCmdCrop, L"Crop", -1, 0));
    }

    CZUVIRibbonBar m_ribbon;
    CZUVIRibbonCategory* m_pHome = nullptr;
    CZUVIRibbonCategory* m_pView = nullptr;
    CZUVIRibbonCategory* m_pPicture = nullptr;
};

// A test with a visible ribbon frame of its own, destroyed after the test.
class RibbonFrameTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(frame.CreateRibbonFrame()); }
    void TearDown() override
    {
        if (frame.GetSafeHwnd() != nullptr)
            frame.DestroyWindow();
    }

    CZUVIRibbonBar& Bar() { return frame.Ribbon(); }

    CRibbonTestFrame frame;
};

// The centre of an element of the host window, on the screen.
inline CPoint ElementScreenPoint(CWnd& host, const CRect& rectElement)
{
    CPoint point = rectElement.CenterPoint();
    host.ClientToScreen(&point);
    return point;
}

// A real click at the centre of an element of the ribbon; the frame is brought to the front first.
inline void ClickElement(CZUVIRibbonBar& bar, const CRect& rectElement)
{
    BringToFront(bar.GetParentFrame()->GetSafeHwnd());
    editstest::Click(ElementScreenPoint(bar, rectElement));
    PumpFor(100);
}

// Moves the real mouse over an element and lets the bar react.
inline void HoverElement(CZUVIRibbonBar& bar, const CRect& rectElement)
{
    BringToFront(bar.GetParentFrame()->GetSafeHwnd());
    editstest::MoveMouse(ElementScreenPoint(bar, rectElement));
    PumpFor(150);
}

// How many times the frame received a command.
inline int CountCommand(const framestest::CFramesTestFrame& frame, UINT nID)
{
    return int(std::count(frame.commands.begin(), frame.commands.end(), nID));
}
// A library frame whose ribbon is built from the test description resource RIBBON_CONSTRUCTOR_TEST
// (tests/uilib/ribbon/ribbon-constructor-test.xml).
class CDescribedRibbonFrame : public framestest::CFramesTestFrame
{
public:
    BOOL CreateDescribedFrame(BOOL bCustomization = FALSE)
    {
        if (!CreateFrame(CRect(40, 40, 860, 480)) || !m_ribbon.Create(this))
            return FALSE;
        m_ribbon.EnableCustomization(bCustomization);
        if (!m_ribbon.LoadFromResource(L"RIBBON_CONSTRUCTOR_TEST"))
            return FALSE;
        RecalcLayout();
        framestest::Settle(*this, 100);
        return TRUE;
    }

    CZUVIRibbonBar& Ribbon() { return m_ribbon; }

private:
    CZUVIRibbonBar m_ribbon;
};
}  // namespace ribbontest
