// A themed dialog replaces its standard controls by the library's classes, tells every child the
// theme state, and paints its background and labels through the current theme.

#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/support/ScreenPixels.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/edits/ZUVIComboBox.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/basic/ZUVIGroup.h"
#include "uilib/controls/edits/ZUVIIPAddressCtrl.h"
#include "uilib/controls/basic/ZUVIStatic.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace
{
constexpr COLORREF kThemeDialogColor = RGB(0, 160, 0);
constexpr COLORREF kOwnColor = RGB(200, 0, 0);
constexpr COLORREF kPaper = RGB(254, 0, 254);
constexpr COLORREF kThemeEditColor = RGB(250, 200, 0);
constexpr COLORREF kThemeTextColor = RGB(0, 0, 255);
constexpr COLORREF kPanelColor = RGB(0, 120, 200);
constexpr COLORREF kBandColor = RGB(200, 120, 0);

// A theme that paints dialogs in a colour no system scheme uses, and counts what it was asked.
class DialogRecordingTheme : public CZUVIVisualManager
{
    DECLARE_DYNCREATE(DialogRecordingTheme)
public:
    DialogRecordingTheme()
    {
        m_brush.CreateSolidBrush(kThemeDialogColor);
        m_editBrush.CreateSolidBrush(kThemeEditColor);
    }
    BOOL OnFillDialog(CDC* pDC, CDialog* pDialog, CRect rect) override
    {
        ++s_fills;
        return CZUVIVisualManager::OnFillDialog(pDC, pDialog, rect);
    }
    HBRUSH GetDialogBackgroundBrush(CDialog*) override { return HBRUSH(m_brush.GetSafeHandle()); }
    COLORREF GetDialogTextColor(CDialog*) override
    {
        ++s_textColors;
        return kThemeTextColor;
    }
    HBRUSH GetEditBackgroundBrush(CZUVIEdit*) override { return HBRUSH(m_editBrush.GetSafeHandle()); }
    BOOL OnFillPanelBackground(CDC* pDC, CWnd*, CRect rect) override
    {
        pDC->FillSolidRect(rect, kPanelColor);
        return TRUE;
    }
    COLORREF OnFillRibbonArea(CDC* pDC, CRect rect) override
    {
        pDC->FillSolidRect(rect, kBandColor);
        return kThemeTextColor;
    }

    static int s_fills;
    static int s_textColors;

private:
    CBrush m_brush;
    CBrush m_editBrush;
};
IMPLEMENT_DYNCREATE(DialogRecordingTheme, CZUVIVisualManager)
int DialogRecordingTheme::s_fills = 0;
int DialogRecordingTheme::s_textColors = 0;

// A window class the theming table does not know: it keeps its procedure and records the theme
// messages it is sent.
std::map<HWND, std::vector<WPARAM>>& ProbeThemeMessages()
{
    static std::map<HWND, std::vector<WPARAM>> messages;
    return messages;
}

LRESULT CALLBACK ThemeProbeProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == RUVO_ONSETCONTROLVMMODE)
        ProbeThemeMessages()[hWnd].push_back(wParam);
    return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

constexpr WORD kButtonId = 100, kCheckId = 101, kGroupId = 102, kThemedEditId = 103, kStaticId = 104, kProbeId = 105,
               kExcludedProbeId = 106, kExcludedEditId = 107;

// A backstage page with a header band of its own height that paints its watermark itself when it
// is given no images.
class BackstagePageDialog : public CZUVIDialog
{
public:
    static constexpr COLORREF kOwnWatermarkColor = RGB(90, 0, 90);
    int GetBackstageHeaderHeight() const override { return m_nHeaderHeight; }
    void OnDrawBackstageWatermark(CDC* pDC, CRect rect) override { pDC->FillSolidRect(rect, kOwnWatermarkColor); }

    int m_nHeaderHeight = 0;
};

// The client area of a dialog as its background erases it, read back pixel by pixel.
class ErasedBackground
{
public:
    explicit ErasedBackground(CWnd& dialog)
    {
        CRect client;
        dialog.GetClientRect(client);
        CClientDC screen(nullptr);
        m_memory.CreateCompatibleDC(&screen);
        m_bitmap.CreateCompatibleBitmap(&screen, client.Width(), client.Height());
        m_pOld = m_memory.SelectObject(&m_bitmap);
        dialog.SendMessage(WM_ERASEBKGND, WPARAM(m_memory.GetSafeHdc()));
    }
    ~ErasedBackground() { m_memory.SelectObject(m_pOld); }
    COLORREF At(CPoint point) { return m_memory.GetPixel(point); }

private:
    CDC m_memory;
    CBitmap m_bitmap;
    CGdiObject* m_pOld = nullptr;
};

class DialogTheming : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WNDCLASSW probeClass{};
        probeClass.lpfnWndProc = ThemeProbeProc;
        probeClass.hInstance = ::GetModuleHandleW(nullptr);
        probeClass.lpszClassName = L"DialogThemeProbe";
        ::RegisterClassW(&probeClass);
        ProbeThemeMessages().clear();
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(DialogRecordingTheme));
        DialogRecordingTheme::s_fills = 0;
        DialogRecordingTheme::s_textColors = 0;
    }
    void TearDown() override
    {
        m_dialog.DestroyWindow();
        CZUVIVisualManager::SetDefaultManager(nullptr);
    }

    BOOL CreateDialogAt(POINT position)
    {
        m_template.Item(L"Button", L"Push", kButtonId, BS_PUSHBUTTON, 4, 4, 50, 14)
            .Item(L"Button", L"Check", kCheckId, BS_AUTOCHECKBOX, 4, 22, 50, 10)
            .Item(L"Button", L"Group", kGroupId, BS_GROUPBOX, 60, 4, 60, 40)
            .Item(L"Edit", L"text", kThemedEditId, WS_BORDER, 4, 36, 50, 12)
            .Item(L"Static", L"Label", kStaticId, SS_LEFT, 4, 52, 80, 20)
            .Item(L"DialogThemeProbe", L"", kProbeId, 0, 130, 4, 10, 10)
            .Item(L"DialogThemeProbe", L"", kExcludedProbeId, 0, 130, 20, 10, 10)
            .Item(L"Edit", L"", kExcludedEditId, WS_BORDER, 130, 36, 20, 12);
        if (!m_dialog.CreateIndirect(m_template.Get()))
            return FALSE;
        m_dialog.SetWindowPos(nullptr, position.x, position.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        return TRUE;
    }

    // The label painted onto paper of a colour nothing else uses: a transparent label leaves it.
    COLORREF LabelCornerOnPaper() const
    {
        const HWND label = Child(kStaticId);
        CRect rect;
        ::GetClientRect(label, rect);
        HDC screen = ::GetDC(nullptr);
        HDC paper = ::CreateCompatibleDC(screen);
        HBITMAP bitmap = ::CreateCompatibleBitmap(screen, rect.Width(), rect.Height());
        ::ReleaseDC(nullptr, screen);
        HGDIOBJ old = ::SelectObject(paper, bitmap);
        HBRUSH brush = ::CreateSolidBrush(kPaper);
        ::FillRect(paper, rect, brush);
        ::DeleteObject(brush);
        ::SendMessageW(label, WM_PRINTCLIENT, WPARAM(paper), PRF_CLIENT | PRF_ERASEBKGND);
        const COLORREF corner = ::GetPixel(paper, rect.right - 2, rect.bottom - 2);
        ::SelectObject(paper, old);
        ::DeleteObject(bitmap);
        ::DeleteDC(paper);
        return corner;
    }

    CWnd* Permanent(WORD id) const { return CWnd::FromHandlePermanent(::GetDlgItem(m_dialog.GetSafeHwnd(), id)); }
    HWND Child(WORD id) const { return ::GetDlgItem(m_dialog.GetSafeHwnd(), id); }

    DialogTemplateBuilder m_template{WS_POPUP | WS_CAPTION, 160, 80};
    CZUVIDialog m_dialog;
};
}  // namespace

TEST_F(DialogTheming, StandardControlsBecomeThemedClassesOnceAndEveryOtherChildHearsTheTheme)
{
    CList<UINT, UINT> excluded;
    excluded.AddTail(kExcludedProbeId);
    excluded.AddTail(kExcludedEditId);
    m_dialog.EnableVisualManagerStyle(TRUE, FALSE, &excluded);
    ASSERT_TRUE(CreateDialogAt(POINT{50, 50}));

    EXPECT_TRUE(Permanent(kButtonId)->IsKindOf(RUNTIME_CLASS(CZUVIButton)));
    EXPECT_TRUE(Permanent(kCheckId)->IsKindOf(RUNTIME_CLASS(CZUVIButton)));
    EXPECT_TRUE(Permanent(kGroupId)->IsKindOf(RUNTIME_CLASS(CZUVIGroup)));
    EXPECT_TRUE(Permanent(kThemedEditId)->IsKindOf(RUNTIME_CLASS(CZUVIEdit)));
    EXPECT_EQ(Permanent(kExcludedEditId), nullptr);
    EXPECT_EQ(Permanent(kProbeId), nullptr);
    EXPECT_EQ(ProbeThemeMessages()[Child(kProbeId)], std::vector<WPARAM>{TRUE});
    EXPECT_TRUE(ProbeThemeMessages()[Child(kExcludedProbeId)].empty());

    // A second switch-on finds the objects in place; switching off keeps them and says so.
    CWnd* pEdit = Permanent(kThemedEditId);
    m_dialog.EnableVisualManagerStyle(TRUE);
    EXPECT_EQ(Permanent(kThemedEditId), pEdit);
    m_dialog.EnableVisualManagerStyle(FALSE);
    EXPECT_EQ(Permanent(kThemedEditId), pEdit);
    EXPECT_EQ(ProbeThemeMessages()[Child(kProbeId)], (std::vector<WPARAM>{TRUE, TRUE, FALSE}));

    // The window goes back to its own procedure when the dialog is destroyed.
    const HWND edit = Child(kThemedEditId);
    m_dialog.DestroyWindow();
    EXPECT_FALSE(::IsWindow(edit));
}

TEST_F(DialogTheming, BackgroundAndLabelsArePaintedThroughTheTheme)
{
    m_dialog.EnableVisualManagerStyle(TRUE);
    ASSERT_TRUE(CreateDialogAt(POINT{60, 60}));
    m_dialog.ShowWindow(SW_SHOWNORMAL);
    m_dialog.UpdateWindow();

    CRect client;
    m_dialog.GetClientRect(client);
    CPoint background(client.right - 4, client.bottom - 4);
    m_dialog.ClientToScreen(&background);
    EXPECT_EQ(WaitForScreenPixel(background, kThemeDialogColor), kThemeDialogColor);
    EXPECT_GT(DialogRecordingTheme::s_fills, 0);

    // The label leaves its background to the dialog and takes the theme's text colour.
    EXPECT_EQ(LabelCornerOnPaper(), kPaper);
    EXPECT_GT(DialogRecordingTheme::s_textColors, 0);
}

// Group boxes made by theming are drawn by the dialog's background, under the controls inside them,
// and draw nothing themselves; a dialog told so before its window exists leaves them their own.
TEST_F(DialogTheming, GroupBoxesAreDrawnOnTheDialogsBackground)
{
    for (const BOOL bOnBackground : {TRUE, FALSE})
    {
        SCOPED_TRACE(bOnBackground ? "on the background" : "on their own");
        m_template = DialogTemplateBuilder{WS_POPUP | WS_CAPTION, 160, 80};
        m_dialog.SetGroupBoxesOnBackground(bOnBackground);
        m_dialog.EnableVisualManagerStyle(TRUE);
        ASSERT_TRUE(CreateDialogAt(POINT{80, 80}));
        auto* pGroup = DYNAMIC_DOWNCAST(CZUVIGroup, Permanent(kGroupId));
        ASSERT_NE(pGroup, nullptr);
        EXPECT_EQ(pGroup->m_bDrawByParent, bOnBackground);

        // The dialog's background, erased into a bitmap: the group's left edge is there or not.
        CRect group;
        pGroup->GetWindowRect(group);
        m_dialog.ScreenToClient(group);
        ErasedBackground erased(m_dialog);
        const COLORREF edge = erased.At(CPoint(group.left, group.CenterPoint().y));
        const COLORREF inside = erased.At(group.CenterPoint());
        EXPECT_EQ(inside, kThemeDialogColor);
        EXPECT_EQ(edge != kThemeDialogColor, bool(bOnBackground));
        m_dialog.DestroyWindow();
    }
}

TEST_F(DialogTheming, AnOwnColourWithoutThemeStillMakesLabelsTransparent)
{
    m_dialog.SetBackgroundColor(kOwnColor, FALSE);
    ASSERT_TRUE(CreateDialogAt(POINT{70, 70}));
    m_dialog.ShowWindow(SW_SHOWNORMAL);
    m_dialog.UpdateWindow();
    CRect client;
    m_dialog.GetClientRect(client);
    CPoint background(client.right - 4, client.bottom - 4);
    m_dialog.ClientToScreen(&background);
    EXPECT_EQ(WaitForScreenPixel(background, kOwnColor), kOwnColor);
    EXPECT_EQ(LabelCornerOnPaper(), kPaper);
    EXPECT_EQ(DialogRecordingTheme::s_fills, 0);
    EXPECT_EQ(DialogRecordingTheme::s_textColors, 0);

    // Without the colour the system paints again, labels included.
    m_dialog.SetBackgroundColor(COLORREF(-1));
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(WaitForScreenPixel(background, face), face);
    EXPECT_EQ(LabelCornerOnPaper(), face);
}

TEST_F(DialogTheming, ControlColourAnswersFollowTheControlAndTheMode)
{
    m_template.Item(L"Static", L"", 110, SS_ICON, 90, 52, 10, 10);
    CList<UINT, UINT> excluded;
    excluded.AddTail(kExcludedEditId);
    m_dialog.EnableVisualManagerStyle(TRUE, FALSE, &excluded);
    ASSERT_TRUE(CreateDialogAt(POINT{80, 80}));
    CZUVIDlgImpl& impl = m_dialog.GetDlgImpl();
    CDC* pDC = m_dialog.GetDC();
    const auto answer = [&](WORD id, UINT kind) { return impl.OnCtlColor(pDC, CWnd::FromHandle(Child(id)), kind); };
    const HBRUSH nullBrush = HBRUSH(::GetStockObject(NULL_BRUSH));
    const HBRUSH themeBrush = CZUVIVisualManager::GetCurrentManager()->GetDialogBackgroundBrush(&m_dialog);

    EXPECT_EQ(answer(kStaticId, CTLCOLOR_STATIC), nullBrush);
    EXPECT_EQ(pDC->GetTextColor(), kThemeTextColor);
    EXPECT_EQ(answer(110, CTLCOLOR_STATIC), themeBrush);  // an icon needs a real background
    EXPECT_EQ(answer(kGroupId, CTLCOLOR_STATIC), themeBrush);
    EXPECT_EQ(answer(kCheckId, CTLCOLOR_STATIC), nullBrush);
    EXPECT_EQ(answer(kThemedEditId, CTLCOLOR_EDIT), nullptr);
    EXPECT_EQ(answer(kExcludedEditId, CTLCOLOR_STATIC), nullptr);
    EXPECT_EQ(answer(kProbeId, CTLCOLOR_STATIC), nullptr);

    // The backstage look makes labels and check boxes white on a light theme.
    impl.EnableBackstageMode();
    const HBRUSH white = HBRUSH(::GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(answer(kStaticId, CTLCOLOR_STATIC), white);
    EXPECT_EQ(answer(kCheckId, CTLCOLOR_STATIC), white);
    m_dialog.ReleaseDC(pDC);
}

TEST_F(DialogTheming, ScrollingToTheFocusBringsAControlOutsideIntoView)
{
    ASSERT_TRUE(CreateDialogAt(POINT{90, 90}));
    m_dialog.ShowWindow(SW_SHOWNORMAL);
    BringToFront(m_dialog.GetSafeHwnd());
    CRect client;
    m_dialog.GetClientRect(client);
    const HWND button = Child(kButtonId);
    const struct
    {
        CRect rect;
        CSize delta;
    } cases[] = {
        {CRect(-30, 10, -10, 30), CSize(-30, 0)},
        {CRect(client.right - 10, 10, client.right + 30, 30), CSize(30, 0)},
        {CRect(10, client.bottom - 5, 30, client.bottom + 15), CSize(0, 15)},
        {CRect(10, 10, 30, 30), CSize(0, 0)},
    };
    for (const auto& c : cases)
    {
        ::SetWindowPos(button, nullptr, c.rect.left, c.rect.top, c.rect.Width(), c.rect.Height(), SWP_NOZORDER);
        ::SetFocus(button);
        m_dialog.GetDlgImpl().SetLastFocusedChild(nullptr);
        EXPECT_EQ(m_dialog.GetDlgImpl().GetScrollToFocusDelta(), c.delta) << c.rect.left << "," << c.rect.top;
        // Asked again for the same focus: nothing more to do.
        EXPECT_EQ(m_dialog.GetDlgImpl().GetScrollToFocusDelta(), CSize(0, 0));
    }
}

namespace dialog_theming_test
{
// How many pixels of the child's client area show the colour on screen.
int ChildPixelsOf(HWND child, COLORREF color)
{
    CRect rect;
    ::GetClientRect(child, rect);
    ::MapWindowPoints(child, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    HDC screen = ::GetDC(nullptr);
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            count += ::GetPixel(screen, x, y) == color;
    ::ReleaseDC(nullptr, screen);
    return count;
}
}  // namespace dialog_theming_test

TEST_F(DialogTheming, ComboBoxesLabelsAndAddressFieldsBecomeThemedClassesThatPaintThroughTheTheme)
{
    constexpr WORD kComboId = 120, kAddressId = 121;
    m_template.Item(L"ComboBox", L"", kComboId, CBS_DROPDOWNLIST | WS_VSCROLL, 4, 76, 60, 60)
        .Item(L"SysIPAddress32", L"", kAddressId, WS_BORDER, 70, 56, 80, 14);
    m_dialog.EnableVisualManagerStyle(TRUE);
    ASSERT_TRUE(CreateDialogAt(POINT{100, 100}));
    m_dialog.SetWindowPos(nullptr, 0, 0, 400, 260, SWP_NOMOVE | SWP_NOZORDER);
    m_dialog.ShowWindow(SW_SHOWNORMAL);
    BringToFront(m_dialog.GetSafeHwnd());
    m_dialog.UpdateWindow();

    // The windows now run through the themed classes' procedures and were told the theme is on.
    auto* pCombo = DYNAMIC_DOWNCAST(CZUVIComboBox, Permanent(kComboId));
    auto* pLabel = DYNAMIC_DOWNCAST(CZUVIStatic, Permanent(kStaticId));
    auto* pAddress = DYNAMIC_DOWNCAST(CZUVIIPAddressCtrl, Permanent(kAddressId));
    ASSERT_NE(pCombo, nullptr);
    ASSERT_NE(pLabel, nullptr);
    ASSERT_NE(pAddress, nullptr);
    EXPECT_TRUE(pCombo->IsVisualManagerStyle());
    EXPECT_TRUE(pLabel->IsVisualManagerStyle());
    EXPECT_TRUE(pAddress->IsVisualManagerStyle());

    // Repainted, the label writes in the theme's text colour and the address control fills with the
    // theme's edit background.
    m_dialog.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_TRUE(PumpUntil([&] { return dialog_theming_test::ChildPixelsOf(Child(kStaticId), kThemeTextColor) > 5; }));
    EXPECT_TRUE(PumpUntil([&] { return dialog_theming_test::ChildPixelsOf(Child(kAddressId), kThemeEditColor) > 20; }));
}

TEST_F(DialogTheming, InitialisationSizesChecksAndLabelsToTheirContentAndHandsEditsTheirSettings)
{
    constexpr WORD kKeptCheckId = 130;
    m_template.Item(L"Button", L"Kept", kKeptCheckId, BS_AUTOCHECKBOX, 60, 60, 90, 10);
    CList<UINT, UINT> keep;
    keep.AddTail(kKeptCheckId);
    m_dialog.EnableVisualManagerStyle(TRUE);
    m_dialog.GetDlgImpl().EnableAutoSizeControls(TRUE, &keep);
    m_dialog.GetDlgImpl().SetEditsVerticalAlignment(8);
    ASSERT_TRUE(CreateDialogAt(POINT{110, 110}));

    const auto sizeOf = [this](WORD id)
    {
        CRect rect;
        ::GetWindowRect(Child(id), rect);
        return rect.Size();
    };
    auto* pCheck = DYNAMIC_DOWNCAST(CZUVIButton, Permanent(kCheckId));
    ASSERT_NE(pCheck, nullptr);
    EXPECT_EQ(sizeOf(kCheckId), pCheck->SizeToContent(TRUE));
    CRect kept(0, 0, 90, 10);
    m_dialog.MapDialogRect(kept);
    EXPECT_EQ(sizeOf(kKeptCheckId), kept.Size());
    CRect label(0, 0, 80, 20);
    m_dialog.MapDialogRect(label);
    EXPECT_LT(sizeOf(kStaticId).cx, label.Width() / 2);
    // Push buttons keep their size.
    CRect push(0, 0, 50, 14);
    m_dialog.MapDialogRect(push);
    EXPECT_EQ(sizeOf(kButtonId), push.Size());

    // The edit got the alignment given before the window existed: its text sits at the bottom.
    auto* pEdit = DYNAMIC_DOWNCAST(CZUVIEdit, Permanent(kThemedEditId));
    ASSERT_NE(pEdit, nullptr);
    EXPECT_GT(pEdit->GetVerticalSpaces().cx, 0);
    EXPECT_EQ(pEdit->GetVerticalSpaces().cy, 0);
}

// After a resume from suspend the dialog that is the main window binds the run-time functions
// anew; any other dialog and any other power event leave them as they are.
TEST_F(DialogTheming, OnlyTheMainWindowBindsSystemFunctionsAgainOnResume)
{
    ASSERT_TRUE(CreateDialogAt(CPoint(40, 40)));
    CWinApp app{L"DialogTheming"};
    const struct
    {
        bool bMainWindow;
        WPARAM nEvent;
        bool bBound;
    } cases[] = {{true, PBT_APMRESUMESUSPEND, true},
                 {false, PBT_APMRESUMESUSPEND, false},
                 {true, PBT_APMPOWERSTATUSCHANGE, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.bMainWindow << " " << c.nEvent);
        app.m_pMainWnd = c.bMainWindow ? &m_dialog : nullptr;
        ZUVIGlobalData.applicationIcon = nullptr;
        m_dialog.SendMessage(WM_POWERBROADCAST, c.nEvent, 0);
        EXPECT_EQ(ZUVIGlobalData.applicationIcon != nullptr, c.bBound);
    }
    app.m_pMainWnd = nullptr;
    ZUVIGlobalData.ReloadSystemBindings();
}

namespace
{
constexpr WORD kExpandId = 110, kMoreEditId = 111, kMoreLabelId = 112;

// Records each expansion hook with what the dialog showed at that moment.
class CExpandingDialog : public CZUVIDialog
{
public:
    struct Call
    {
        bool bAfter;
        bool bExpanded;
        bool bAreaVisible;
        int nHeight;
    };

    void OnBeforeExpand() override { Record(false); }
    void OnAfterExpand() override { Record(true); }

    int Height() const
    {
        CRect rect;
        GetWindowRect(rect);
        return rect.Height();
    }

    std::vector<Call> calls;

private:
    void Record(bool bAfter)
    {
        calls.push_back(
            {bAfter, IsAreaExpanded() != FALSE, ::IsWindowVisible(::GetDlgItem(m_hWnd, kMoreEditId)) != 0, Height()});
    }
};
}  // namespace

// The check box opens and closes the area by real clicks: the hooks come before and after, the
// controls and the height follow, and the caption says what the next click does.
TEST(DialogExpandableArea, TheCheckBoxOpensAndClosesTheAreaBetweenTheHooks)
{
    DialogTemplateBuilder dialogTemplate{WS_POPUP | WS_CAPTION | WS_VISIBLE, 160, 100};
    dialogTemplate.Item(L"Button", L"", kExpandId, BS_AUTOCHECKBOX | WS_TABSTOP, 4, 4, 80, 12)
        .Item(L"Static", L"More", kMoreLabelId, SS_LEFT, 4, 60, 40, 10)
        .Item(L"Edit", L"", kMoreEditId, WS_BORDER, 50, 60, 60, 12);
    CExpandingDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(dialogTemplate.Get()));
    dialog.SetWindowPos(&CWnd::wndTop, 60, 60, 0, 0, SWP_NOSIZE);
    BringToFront(dialog.GetSafeHwnd());
    const int nOpenHeight = dialog.Height();
    constexpr int kArea = 40;

    CList<UINT, UINT> area;
    area.AddTail(kMoreLabelId);
    area.AddTail(kMoreEditId);
    ASSERT_TRUE(dialog.EnableExpandableArea(kExpandId, area, kArea, L"More options", L"Fewer options"));
    EXPECT_FALSE(dialog.IsAreaExpanded());
    EXPECT_EQ(dialog.Height(), nOpenHeight - kArea);
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(dialog.m_hWnd, kMoreLabelId)));
    const auto* pCheckBox =
        DYNAMIC_DOWNCAST(CZUVIButton, CWnd::FromHandlePermanent(::GetDlgItem(dialog.m_hWnd, kExpandId)));
    ASSERT_NE(pCheckBox, nullptr);
    EXPECT_TRUE(pCheckBox->m_bExpandButton);
    CString strCaption;
    pCheckBox->GetWindowText(strCaption);
    EXPECT_EQ(strCaption, CString(L"More options"));

    dialog.calls.clear();
    ClickWindow(pCheckBox->GetSafeHwnd());
    ASSERT_TRUE(PumpUntil([&] { return dialog.IsAreaExpanded() != FALSE; }));
    ASSERT_EQ(dialog.calls.size(), 2u);
    EXPECT_FALSE(dialog.calls[0].bAfter);
    EXPECT_FALSE(dialog.calls[0].bAreaVisible);
    EXPECT_EQ(dialog.calls[0].nHeight, nOpenHeight - kArea);
    EXPECT_TRUE(dialog.calls[1].bAfter);
    EXPECT_TRUE(dialog.calls[1].bExpanded);
    EXPECT_TRUE(dialog.calls[1].bAreaVisible);
    EXPECT_EQ(dialog.calls[1].nHeight, nOpenHeight);
    EXPECT_EQ(pCheckBox->IsChecked(), TRUE);
    pCheckBox->GetWindowText(strCaption);
    EXPECT_EQ(strCaption, CString(L"Fewer options"));

    ClickWindow(pCheckBox->GetSafeHwnd());
    ASSERT_TRUE(PumpUntil([&] { return !dialog.IsAreaExpanded(); }));
    EXPECT_EQ(dialog.Height(), nOpenHeight - kArea);
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(dialog.m_hWnd, kMoreEditId)));
    EXPECT_EQ(pCheckBox->IsChecked(), FALSE);
    dialog.DestroyWindow();
}

// A backstage page erases its background as the theme fills panels, then, for a page with the
// ribbon's header image, the theme's ribbon area over its header band, then the first of its
// watermark images in the watermark's place, or its own watermark drawing without images.
TEST_F(DialogTheming, BackstagePagesPaintTheirHeaderBandAndWatermark)
{
    CZUVIToolBarImages watermarks;
    watermarks.SetImageSize(CSize(16, 16));
    for (const COLORREF color : {RGB(250, 250, 0), RGB(0, 250, 250)})
    {
        // Opaque pixels of one colour, in a 32-bit picture as the library's own images are.
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), 16, 16, 1, 32, BI_RGB};
        void* pBits = nullptr;
        CBitmap image;
        image.Attach(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0));
        ASSERT_NE(pBits, nullptr);
        std::fill_n(static_cast<DWORD*>(pBits), 16 * 16,
                    0xFF000000 | DWORD(GetRValue(color)) << 16 | DWORD(GetGValue(color)) << 8 | GetBValue(color));
        ASSERT_GE(watermarks.AddImage(HBITMAP(image.GetSafeHandle()), TRUE), 0);
    }
    ASSERT_EQ(watermarks.GetCount(), 2);

    BackstagePageDialog page;
    page.EnableBackstageMode();
    page.EnableVisualManagerStyle(TRUE);
    ASSERT_TRUE(page.CreateIndirect(m_template.Get()));
    CRect client;
    page.GetClientRect(client);
    const CRect watermark(client.right - 20, client.bottom - 20, client.right - 4, client.bottom - 4);
    const CPoint inBand(client.CenterPoint().x, 4);
    const CPoint body(client.CenterPoint().x, client.CenterPoint().y);
    const struct
    {
        const char* name;
        BOOL bHeaderImage;
        int nHeaderHeight;
        bool bImages;
        COLORREF band;
        COLORREF mark;
    } cases[] = {
        {"header band and watermark images", TRUE, 12, true, kBandColor, RGB(250, 250, 0)},
        {"no band without a height", TRUE, 0, true, kPanelColor, RGB(250, 250, 0)},
        {"no band on a page without the header image", FALSE, 12, true, kPanelColor, RGB(250, 250, 0)},
        {"the page's own watermark without images", FALSE, 0, false, kPanelColor,
         BackstagePageDialog::kOwnWatermarkColor},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        page.SetBackstageHeaderImage(c.bHeaderImage);
        page.m_nHeaderHeight = c.nHeaderHeight;
        page.SetBackstageWatermark(c.bImages ? &watermarks : nullptr, watermark);
        ErasedBackground erased(page);
        EXPECT_EQ(erased.At(inBand), c.band);
        EXPECT_EQ(erased.At(CPoint(inBand.x, 13)), kPanelColor);
        EXPECT_EQ(erased.At(body), kPanelColor);
        EXPECT_EQ(erased.At(watermark.CenterPoint()), c.mark);
        EXPECT_EQ(erased.At(watermark.TopLeft() - CSize(2, 2)), kPanelColor);
    }
    page.DestroyWindow();
}
