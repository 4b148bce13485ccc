// The colour dialog run modally and driven by real clicks and keys from timers inside its loop: a
// honeycomb click gives the colour on OK and Cancel gives none, a double click closes with the cell's
// colour, the custom page's edits clamp what is typed, Ctrl+C copies the colour as text, and Escape
// during the eyedropper brings back the colour from before it.
#include "uilib/controls/pickers/ZUVIColorDialog.h"
#include "uilib/controls/pickers/ZUVIColorMenuButton.h"
#include "resources/uilib/uilib_res.h"
#include "platform/mfc/MfcHandleMap.h"
#include "tests/support/ImportPatch.h"

#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"

#include <commctrl.h>

#include <cstring>
#include <functional>
#include <vector>

using namespace editstest;

namespace color_dialog_test
{
using Step = std::function<void(CZUVIColorDialog&)>;

// The steps run one per timer tick; a step that blocks (the eyedropper's own loop) lets the next one
// run inside it.
struct Script
{
    std::vector<Step> steps;
    size_t nBlockingStep = size_t(-1);
    size_t nNext = 0;
    int nRunning = 0;
    CZUVIColorDialog* pDialog = nullptr;
};
Script* g_pScript = nullptr;

void CALLBACK RunNextStep(HWND, UINT, UINT_PTR, DWORD)
{
    Script* pScript = g_pScript;
    if (pScript == nullptr || pScript->nNext >= pScript->steps.size() ||
        !::IsWindowVisible(pScript->pDialog->GetSafeHwnd()))
        return;
    if (pScript->nRunning > 0 && pScript->nNext != pScript->nBlockingStep + 1)
        return;
    // The step inside the eyedropper's loop waits for the loop.
    if (pScript->nBlockingStep != size_t(-1) && pScript->nNext == pScript->nBlockingStep + 1 &&
        !pScript->pDialog->IsPickerMode())
        return;
    const size_t nStep = pScript->nNext++;
    pScript->nRunning++;
    pScript->steps[nStep](*pScript->pDialog);
    pScript->nRunning--;
}

void CALLBACK CloseStuckDialog(HWND, UINT, UINT_PTR, DWORD)
{
    if (g_pScript != nullptr && ::IsWindow(g_pScript->pDialog->GetSafeHwnd()))
        g_pScript->pDialog->EndDialog(IDABORT);
}

// Runs the dialog with the steps inside its loop; with a watchdog so that a failure shows as such.
INT_PTR RunDialog(CZUVIColorDialog& dialog, std::vector<Step> steps, size_t nBlockingStep = size_t(-1))
{
    Script script{std::move(steps), nBlockingStep};
    script.pDialog = &dialog;
    g_pScript = &script;
    const UINT_PTR step = ::SetTimer(nullptr, 0, 150, RunNextStep);
    const UINT_PTR watchdog = ::SetTimer(nullptr, 0, 15000, CloseStuckDialog);
    const INT_PTR result = dialog.DoModal();
    ::KillTimer(nullptr, step);
    ::KillTimer(nullptr, watchdog);
    g_pScript = nullptr;
    EXPECT_EQ(script.nNext, script.steps.size()) << "steps not run";
    return result;
}

CPoint ScreenPoint(CWnd& wnd, CPoint point)
{
    wnd.ClientToScreen(&point);
    return point;
}

CPoint CellPoint(CZUVIColorDialog& dialog, int nCell)
{
    CZUVIColorPickerCtrl& honeycomb = dialog.GetPageOne()->GetHoneycomb();
    const CZUVICellObj* pCell = honeycomb.GetCells()[nCell];
    return ScreenPoint(honeycomb, CPoint(pCell->m_x, pCell->m_y));
}

COLORREF CellColor(CZUVIColorDialog& dialog, int nCell)
{
    return dialog.GetPageOne()->GetHoneycomb().GetCells()[nCell]->m_Color;
}

void ClickControl(CWnd& dialog, UINT nID)
{
    ClickWindow(dialog.GetDlgItem(int(nID))->GetSafeHwnd());
}

void ShowCustomPage(CZUVIColorDialog& dialog)
{
    // the tabs belong to the page sheet, a child of the dialog
    HWND hTab = nullptr;
    for (HWND hChild = ::GetWindow(dialog.GetSafeHwnd(), GW_CHILD); hChild != nullptr && hTab == nullptr;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        hTab = ::FindWindowExW(hChild, nullptr, WC_TABCONTROLW, nullptr);
    ASSERT_NE(hTab, nullptr);
    RECT rect{};
    TabCtrl_GetItemRect(hTab, 1, &rect);
    POINT point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ::ClientToScreen(hTab, &point);
    ClickAt(point);
    ASSERT_TRUE(dialog.GetPageTwo()->IsWindowVisible());
}

void TypeInto(CWnd& page, UINT nID, const wchar_t* lpszText)
{
    CWnd* pEdit = page.GetDlgItem(int(nID));
    ClickWindow(pEdit->GetSafeHwnd());
    pEdit->SendMessage(EM_SETSEL, 0, -1);
    Type(lpszText);
    PumpFor(100);
}

CString TextOf(CWnd& page, UINT nID)
{
    CString strText;
    page.GetDlgItem(int(nID))->GetWindowText(strText);
    return strText;
}

CString ClipboardText()
{
    CString strText;
    if (!::OpenClipboard(nullptr))
        return strText;
    if (HANDLE hData = ::GetClipboardData(CF_UNICODETEXT))
    {
        strText = static_cast<const wchar_t*>(::GlobalLock(hData));
        ::GlobalUnlock(hData);
    }
    ::CloseClipboard();
    return strText;
}

void CALLBACK ChooseThenCancelInActiveDialog(HWND, UINT, UINT_PTR id, DWORD)
{
    auto* pDialog = DYNAMIC_DOWNCAST(CZUVIColorDialog, CWnd::FromHandlePermanent(::GetActiveWindow()));
    if (pDialog == nullptr || !pDialog->IsWindowVisible())
        return;
    ::KillTimer(nullptr, id);
    ClickAt(CellPoint(*pDialog, 20));
    ClickControl(*pDialog, IDCANCEL);
}

}  // namespace color_dialog_test

using namespace color_dialog_test;

TEST(ColorDialogTest, HoneycombClickShowsInEveryPartAndOkGivesIt)
{
    const COLORREF clrStart = RGB(0, 0, 255);
    CZUVIColorDialog dialog(clrStart);
    COLORREF clrCell = 0;
    const INT_PTR result = RunDialog(
        dialog,
        {[&](CZUVIColorDialog& dlg)
         {
             clrCell = CellColor(dlg, 9);
             ClickAt(CellPoint(dlg, 9));
             EXPECT_EQ(dlg.GetColor(), clrCell);
             // The preview shows the new colour above the one the dialog started with.
             CZUVIColorPickerCtrl& preview = dlg.GetPreview();
             CRect client;
             preview.GetClientRect(client);
             EXPECT_EQ(ClientPixel(preview, CPoint(client.CenterPoint().x, client.Height() / 4)), clrCell);
             EXPECT_EQ(ClientPixel(preview, CPoint(client.CenterPoint().x, client.Height() * 3 / 4)), clrStart);
             // the custom page, made when first shown, shows the colour chosen before
             ShowCustomPage(dlg);
             CZUVIColorPage2& custom = *dlg.GetPageTwo();
             EXPECT_EQ(TextOf(custom, IDC_ZUVI_COLOR_RED), CString(std::to_wstring(GetRValue(clrCell)).c_str()));
             EXPECT_EQ(TextOf(custom, IDC_ZUVI_COLOR_BLUE), CString(std::to_wstring(GetBValue(clrCell)).c_str()));
             ClickControl(dlg, IDOK);
         }});
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.GetColor(), clrCell);
}

// The colour menu button's "other colours" path: Cancel leaves the caller's colour as it was.
TEST(ColorDialogTest, CancelAfterAChoiceGivesNoColour)
{
    CZUVIColorMenuButton button(32900, L"Colour");
    button.EnableOtherButton(L"More Colors...");
    COLORREF clrResult = RGB(1, 2, 3);
    // The dialog is the button's own: the step finds it as the active window.
    const UINT_PTR step = ::SetTimer(nullptr, 0, 300, ChooseThenCancelInActiveDialog);
    EXPECT_FALSE(button.OpenColorDialog(RGB(0, 255, 0), clrResult));
    ::KillTimer(nullptr, step);
    EXPECT_EQ(clrResult, RGB(1, 2, 3));
}

TEST(ColorDialogTest, DoubleClickOnACellClosesWithItsColour)
{
    CZUVIColorDialog dialog(RGB(0, 0, 0));
    COLORREF clrCell = 0;
    const INT_PTR result = RunDialog(dialog, {[&](CZUVIColorDialog& dlg)
                                              {
                                                  clrCell = CellColor(dlg, 40);
                                                  ::SetCursorPos(CellPoint(dlg, 40).x, CellPoint(dlg, 40).y);
                                                  PumpFor(50);
                                                  for (int i = 0; i < 2; ++i)
                                                  {
                                                      SendMouse(MOUSEEVENTF_LEFTDOWN);
                                                      SendMouse(MOUSEEVENTF_LEFTUP);
                                                  }
                                                  PumpFor(200);
                                              }});
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.GetColor(), clrCell);
}

TEST(ColorDialogTest, CustomEditsClampWhatIsTypedAndMoveThePickers)
{
    CZUVIColorDialog dialog(RGB(10, 20, 30));
    RunDialog(dialog, {[&](CZUVIColorDialog& dlg)
                       {
                           ShowCustomPage(dlg);
                           CZUVIColorPage2& custom = *dlg.GetPageTwo();
                           TypeInto(custom, IDC_ZUVI_COLOR_RED, L"300");
                           EXPECT_EQ(TextOf(custom, IDC_ZUVI_COLOR_RED), L"255");
                           EXPECT_EQ(dlg.GetColor(), RGB(255, 20, 30));

                           // The top of the edit's range is the top of the hue's.
                           TypeInto(custom, IDC_ZUVI_COLOR_HUE, L"255");
                           double hue = 0, lum = 0, sat = 0;
                           custom.GetField().GetHLS(&hue, &lum, &sat);
                           EXPECT_EQ(hue, 1.);
                           EXPECT_EQ(CZUVIColorPage2::FromEditValue(0), 0.5 / 255);
                           ClickControl(dlg, IDCANCEL);
                       }});
}

TEST(ColorDialogTest, CtrlCCopiesTheColourAsText)
{
    CZUVIColorDialog dialog(RGB(255, 0, 0));
    RunDialog(dialog, {[&](CZUVIColorDialog& dlg)
                       {
                           dlg.GetDlgItem(IDOK)->SetFocus();
                           SendKey(VK_CONTROL);
                           Key('C');
                           SendKey(VK_CONTROL, KEYEVENTF_KEYUP);
                           PumpFor(50);
                           EXPECT_EQ(ClipboardText(), L"RGB(255, 0, 0)");
                           ClickControl(dlg, IDCANCEL);
                       }});
}

void PutClipboardText(const wchar_t* pszText)
{
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    const size_t nBytes = (std::wcslen(pszText) + 1) * sizeof(wchar_t);
    HGLOBAL hText = ::GlobalAlloc(GMEM_MOVEABLE, nBytes);
    std::memcpy(::GlobalLock(hText), pszText, nBytes);
    ::GlobalUnlock(hText);
    ::SetClipboardData(CF_UNICODETEXT, hText);
    ::CloseClipboard();
}

// The copy's global memory, as the stand-ins see it handed out and given back.
struct GlobalMemoryLog
{
    std::vector<HGLOBAL> allocated;
    std::vector<HGLOBAL> freed;
};
GlobalMemoryLog g_globalMemory;

template <class Function>
Function SystemFunction(const wchar_t* pszDll, const char* pszName)
{
    return reinterpret_cast<Function>(::GetProcAddress(::GetModuleHandleW(pszDll), pszName));
}

HGLOBAL WINAPI LoggedGlobalAlloc(UINT uFlags, SIZE_T nBytes)
{
    const HGLOBAL hMemory = SystemFunction<decltype(&::GlobalAlloc)>(L"kernel32.dll", "GlobalAlloc")(uFlags, nBytes);
    g_globalMemory.allocated.push_back(hMemory);
    return hMemory;
}

HGLOBAL WINAPI LoggedGlobalFree(HGLOBAL hMemory)
{
    g_globalMemory.freed.push_back(hMemory);
    return SystemFunction<decltype(&::GlobalFree)>(L"kernel32.dll", "GlobalFree")(hMemory);
}

LPVOID WINAPI RefusedGlobalLock(HGLOBAL)
{
    ::SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
}

HANDLE WINAPI RefusedSetClipboardData(UINT, HANDLE)
{
    ::SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return nullptr;
}

// A copy whose memory cannot be locked leaves the clipboard as it was; one the clipboard refuses
// leaves no text behind; either way the memory goes back, and the next Ctrl+C copies.
TEST(ColorDialogTest, AFailedCopyFreesItsMemoryAndTheNextOneCopies)
{
    struct Failure
    {
        const char* pszDll;
        const char* pszFunction;
        void* pStandIn;
        const wchar_t* pszLeft;
    };
    for (const Failure& failure :
         {Failure{"kernel32.dll", "GlobalLock", reinterpret_cast<void*>(&RefusedGlobalLock), L"kept"},
          Failure{"user32.dll", "SetClipboardData", reinterpret_cast<void*>(&RefusedSetClipboardData), L""}})
    {
        SCOPED_TRACE(failure.pszFunction);
        PutClipboardText(L"kept");
        g_globalMemory = {};
        CZUVIColorDialog dialog(RGB(255, 0, 0));
        const auto copy = [](CZUVIColorDialog& dlg)
        {
            dlg.GetDlgItem(IDOK)->SetFocus();
            SendKey(VK_CONTROL);
            Key('C');
            SendKey(VK_CONTROL, KEYEVENTF_KEYUP);
            PumpFor(50);
        };
        RunDialog(dialog, {[&](CZUVIColorDialog& dlg)
                           {
                               const CImportPatch alloc("kernel32.dll", "GlobalAlloc",
                                                        reinterpret_cast<void*>(&LoggedGlobalAlloc));
                               const CImportPatch free("kernel32.dll", "GlobalFree",
                                                       reinterpret_cast<void*>(&LoggedGlobalFree));
                               const CImportPatch refusal(failure.pszDll, failure.pszFunction, failure.pStandIn);
                               ASSERT_TRUE(alloc.IsPatched() && free.IsPatched() && refusal.IsPatched());
                               copy(dlg);
                           },
                           [&](CZUVIColorDialog& dlg)
                           {
                               EXPECT_EQ(ClipboardText(), failure.pszLeft);
                               ASSERT_EQ(g_globalMemory.allocated.size(), 1u);
                               EXPECT_EQ(g_globalMemory.freed, g_globalMemory.allocated);
                               copy(dlg);
                               EXPECT_EQ(ClipboardText(), L"RGB(255, 0, 0)");
                               ClickControl(dlg, IDCANCEL);
                           }});
    }
}

TEST(ColorDialogTest, EscapeWhilePickingBringsBackTheColourBefore)
{
    // The eyedropper runs its loop on the application's thread object, as in the program.
    CWinApp app(L"ColorDialogTest");
    // A window of a known colour to pick from, away from the dialog.
    CHostWnd host;
    const COLORREF clrFace = RGB(0x20, 0x90, 0x40);
    ASSERT_TRUE(host.CreateHost(CRect(900, 800, 1100, 900), clrFace));
    host.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    PumpFor(50);
    {
        CClientDC screen(nullptr);
        ASSERT_EQ(screen.GetPixel(1001, 850), clrFace);
    }
    const COLORREF clrStart = RGB(0, 0, 255);
    CZUVIColorDialog dialog(clrStart);
    COLORREF clrWhilePicking = 0;
    RunDialog(dialog,
              {[&](CZUVIColorDialog& dlg) { ClickControl(dlg, IDC_ZUVI_COLOR_SELECT); },
               [&](CZUVIColorDialog& dlg)
               {
                   EXPECT_TRUE(dlg.IsPickerMode());
                   MoveMouse(CPoint(120, 70));
                   MoveMouse(CPoint(121, 70));
                   clrWhilePicking = dlg.GetColor();
                   // Not pumped here: the eyedropper's own loop must see the key.
                   SendKey(VK_ESCAPE);
                   SendKey(VK_ESCAPE, KEYEVENTF_KEYUP);
               },
               [&](CZUVIColorDialog& dlg)
               {
                   EXPECT_FALSE(dlg.IsPickerMode());
                   EXPECT_EQ(dlg.GetColor(), clrStart);
                   ClickControl(dlg, IDCANCEL);
               }},
              0);
    // Picking took a colour off the screen (none there is the starting blue).
    EXPECT_NE(clrWhilePicking, clrStart);
    host.DestroyWindow();
}

// Dialogs that follow the theme get the library's overlapped tabs for the pages; a click on the second
// tab shows the custom page.
TEST(ColorDialogTest, ThemedDialogShowsItsPagesBehindTheLibrarysTabs)
{
    const BOOL bSaved = ZUVIGlobalData.controlsFollowTheme;
    ZUVIGlobalData.controlsFollowTheme = TRUE;
    CZUVIColorDialog dialog(RGB(10, 20, 30));
    RunDialog(dialog, {[&](CZUVIColorDialog& dlg)
                       {
                           auto* pSheet = static_cast<CZUVIPropertySheet*>(dlg.GetPageOne()->GetParent());
                           ASSERT_NE(pSheet, nullptr);
                           EXPECT_EQ(pSheet->GetLook(), CZUVIPropertySheet::LookTabsOverlapped);
                           // The sheet sits where the placeholder is (a click beside it would land
                           // on the caption and start the system's move loop).
                           CRect rectSheet;
                           pSheet->GetWindowRect(rectSheet);
                           CRect rectPlace;
                           dlg.GetDlgItem(IDC_ZUVI_COLOR_TAB_PLACEHOLDER)->GetWindowRect(rectPlace);
                           ASSERT_EQ(rectSheet.TopLeft(), rectPlace.TopLeft());
                           ASSERT_EQ(rectSheet.Width(), rectPlace.Width());
                           CZUVIPropSheetTab& tabs = pSheet->GetNavigationTab();
                           ASSERT_TRUE(tabs.IsWindowVisible());
                           CRect rectTab;
                           ASSERT_TRUE(tabs.GetTabRect(1, rectTab));
                           tabs.ClientToScreen(rectTab);
                           ClickAt(rectTab.CenterPoint());
                           ASSERT_NE(dlg.GetPageTwo()->GetSafeHwnd(), nullptr);
                           EXPECT_TRUE(dlg.GetPageTwo()->IsWindowVisible());
                           EXPECT_EQ(TextOf(*dlg.GetPageTwo(), IDC_ZUVI_COLOR_GREEN), L"20");
                           ClickControl(dlg, IDCANCEL);
                       }});
    ZUVIGlobalData.controlsFollowTheme = bSaved;
}

// A caller's palette stays the dialog's through idle time, when the framework frees its temporary
// wrappers, and is the caller's again afterwards: the dialog neither loses nor deletes it.
TEST(ColorDialogTest, ACallersPaletteOutlivesIdleAndIsNotDeleted)
{
    struct
    {
        LOGPALETTE header;
        PALETTEENTRY more[1];
    } logPalette{{0x300, 2, {{255, 0, 0, 0}}}, {{0, 0, 255, 0}}};
    const HPALETTE hPal = ::CreatePalette(&logPalette.header);
    ASSERT_NE(hPal, nullptr);
    {
        CZUVIColorDialog dialog(RGB(1, 2, 3), 0, nullptr, hPal);
        ASSERT_NE(dialog.GetPalette(), nullptr);
        AfxDeleteTempMaps();
        // Another wrapper takes whatever memory a freed temporary left.
        HPALETTE hOther = HPALETTE(::GetStockObject(DEFAULT_PALETTE));
        EXPECT_NE(CPalette::FromHandle(hOther), nullptr);
        EXPECT_EQ(CPalette::FromHandle(hPal), dialog.GetPalette());
        EXPECT_EQ(dialog.GetPalette()->GetSafeHandle(), hPal);
    }
    EXPECT_EQ(::GetObjectType(hPal), DWORD(OBJ_PAL));
    ::DeleteObject(hPal);
}

namespace color_dialog_test
{
// The eyedropper's own loop, run inside the dialog's modal loop, while the dialog is told to end.
struct EndWhilePicking
{
    CZUVIColorDialog* pDialog = nullptr;
    int nPhase = 0;
    bool bStillPickingAfterEnd = false;
};
EndWhilePicking* g_pEndWhilePicking = nullptr;

void CALLBACK EndDialogWhilePicking(HWND, UINT, UINT_PTR, DWORD)
{
    EndWhilePicking* pState = g_pEndWhilePicking;
    if (pState == nullptr || !pState->pDialog->IsWindowVisible())
        return;
    switch (pState->nPhase)
    {
    case 0:
        pState->nPhase = 1;
        ClickControl(*pState->pDialog, IDC_ZUVI_COLOR_SELECT);  // returns when picking ends
        break;
    case 1:
        if (!pState->pDialog->IsPickerMode())
            return;
        pState->nPhase = 2;
        pState->pDialog->EndDialog(IDABORT);
        break;
    case 2:
        if (!pState->pDialog->IsPickerMode())
            return;
        // Still picking: the eyedropper's loop outlived its dialog; a key ends it so the test goes on.
        pState->nPhase = 3;
        pState->bStillPickingAfterEnd = true;
        SendKey(VK_ESCAPE);
        SendKey(VK_ESCAPE, KEYEVENTF_KEYUP);
        break;
    default:
        break;
    }
}
}  // namespace color_dialog_test

TEST(ColorDialogTest, EndingTheDialogEndsTheEyedropper)
{
    CWinApp app(L"ColorDialogTest");
    CZUVIColorDialog dialog(RGB(0, 0, 255));
    EndWhilePicking state;
    state.pDialog = &dialog;
    g_pEndWhilePicking = &state;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 150, EndDialogWhilePicking);
    const INT_PTR result = dialog.DoModal();
    ::KillTimer(nullptr, timer);
    g_pEndWhilePicking = nullptr;
    EXPECT_EQ(result, IDABORT);
    EXPECT_GE(state.nPhase, 2);
    EXPECT_FALSE(state.bStillPickingAfterEnd);
    EXPECT_FALSE(dialog.IsPickerMode());
}

namespace color_dialog_test
{
// A real click whose messages only the loop that runs next takes: no pumping here, so that a quit
// message posted later is seen by the loops under test and by nothing else.
void ClickWithoutPumping(CWnd& dialog, UINT nID)
{
    CRect rect;
    dialog.GetDlgItem(int(nID))->GetWindowRect(rect);
    ::SetCursorPos(rect.CenterPoint().x, rect.CenterPoint().y);
    for (DWORD flags : {DWORD(MOUSEEVENTF_LEFTDOWN), DWORD(MOUSEEVENTF_LEFTUP)})
    {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = flags;
        ::SendInput(1, &input, sizeof input);
    }
}

// The eyedropper's loop, run inside the dialog's modal loop, while its window goes away.
struct DestroyWhilePicking
{
    CZUVIColorDialog* pDialog = nullptr;
    int nPhase = 0;
    int nWaits = 0;
    bool bLoopLeft = false;
    bool bStillPickingAfterDestroy = false;
};
DestroyWhilePicking* g_pDestroyWhilePicking = nullptr;

void CALLBACK DestroyDialogWhilePicking(HWND, UINT, UINT_PTR, DWORD)
{
    DestroyWhilePicking* pState = g_pDestroyWhilePicking;
    if (pState == nullptr)
        return;
    switch (pState->nPhase)
    {
    case 0:
        if (!pState->pDialog->IsWindowVisible())
            return;
        pState->nPhase = 1;
        ClickControl(*pState->pDialog, IDC_ZUVI_COLOR_SELECT);  // returns when the eyedropper's loop ends
        pState->bLoopLeft = true;
        break;
    case 1:
        if (!pState->pDialog->IsPickerMode())
            return;
        pState->nPhase = 2;
        pState->pDialog->DestroyWindow();
        break;
    case 2:
        // A few ticks for the loop to end and the click to return.
        if (!pState->bLoopLeft && ++pState->nWaits < 10)
            return;
        pState->nPhase = 3;
        pState->bStillPickingAfterDestroy = pState->pDialog->IsPickerMode();
        if (!pState->bLoopLeft)
        {
            // The loop outlived its window; a key ends it so that the test goes on.
            SendKey(VK_ESCAPE);
            SendKey(VK_ESCAPE, KEYEVENTF_KEYUP);
        }
        pState->pDialog->EndModalLoop(IDABORT);
        break;
    default:
        break;
    }
}
}  // namespace color_dialog_test

// A quit message that arrives while the eyedropper picks ends its loop and the dialog's, and is
// posted again with its exit code for the application's own loop.
TEST(ColorDialogTest, QuittingWhilePickingEndsEveryLoopWithTheExitCode)
{
    CWinApp app(L"ColorDialogTest");
    CZUVIColorDialog dialog(RGB(0, 0, 255));
    const INT_PTR result = RunDialog(dialog,
                                     {[](CZUVIColorDialog& dlg) { ClickWithoutPumping(dlg, IDC_ZUVI_COLOR_SELECT); },
                                      [](CZUVIColorDialog& dlg)
                                      {
                                          EXPECT_TRUE(dlg.IsPickerMode());
                                          ::PostQuitMessage(7);
                                      }},
                                     0);
    EXPECT_EQ(result, -1);
    EXPECT_FALSE(dialog.IsPickerMode());
    MSG quit{};
    ASSERT_TRUE(::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(quit.wParam, WPARAM(7));
}

// Destroying the dialog's window while the eyedropper picks ends the eyedropper with it.
TEST(ColorDialogTest, DestroyingTheDialogEndsTheEyedropper)
{
    CWinApp app(L"ColorDialogTest");
    CZUVIColorDialog dialog(RGB(0, 0, 255));
    DestroyWhilePicking state;
    state.pDialog = &dialog;
    g_pDestroyWhilePicking = &state;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 150, DestroyDialogWhilePicking);
    dialog.DoModal();
    ::KillTimer(nullptr, timer);
    g_pDestroyWhilePicking = nullptr;
    EXPECT_EQ(state.nPhase, 3);
    EXPECT_TRUE(state.bLoopLeft);
    EXPECT_FALSE(state.bStillPickingAfterDestroy);
    EXPECT_EQ(::GetCapture(), nullptr);
}
