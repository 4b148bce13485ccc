// The button appearance dialog opened from a customized toolbar and driven by real clicks: the
// display choices and the text written into the button, a user image picked from the grid, a new
// user image painted in the image editor, a refused empty text, and which controls each kind of
// button leaves enabled.
#include "tests/uilib/bars/BarsTestResources.h"
#include "tests/uilib/bars/BarsTestSupport.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/bars/customize/ZUVIButtonAppearanceDlg.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

#include <atomic>
#include <functional>
#include <thread>

namespace button_appearance_test
{
using barstest::CBarsTestFrame;

constexpr UINT kOpen = 101;
constexpr int kUserImages = 3;
const COLORREF kUserColors[kUserImages] = {RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255)};

class CAppearanceBar : public CZUVIToolBar
{
public:
    void Select(int nIndex) { SetSelectedButton(nIndex); }
};

// --- the hand: real input from another thread while this one sits in a modal loop -----------------

void HandClickAt(POINT point)
{
    editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, point);
    ::Sleep(80);
    editstest::SendMouse(MOUSEEVENTF_LEFTDOWN);
    ::Sleep(40);
    editstest::SendMouse(MOUSEEVENTF_LEFTUP);
    // Never two clicks within the double-click time.
    ::Sleep(::GetDoubleClickTime() + 50);
}

void HandClickItem(HWND hDlg, int nID)
{
    RECT rect{};
    ::GetWindowRect(::GetDlgItem(hDlg, nID), &rect);
    HandClickAt(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

void HandType(const char* pszLetters)
{
    for (const char* p = pszLetters; *p != 0; ++p)
    {
        editstest::SendKey(WORD(*p));
        editstest::SendKey(WORD(*p), KEYEVENTF_KEYUP);
        ::Sleep(30);
    }
    ::Sleep(100);
}

// Waits for a window to show up; null after the deadline.
HWND HandWaitFor(const std::function<HWND()>& find, DWORD dwTimeout = 30000)
{
    const DWORD dwStart = ::GetTickCount();
    for (;;)
    {
        HWND hWnd = find();
        if (hWnd != nullptr && ::IsWindowVisible(hWnd))
        {
            ::Sleep(200);
            return hWnd;
        }
        if (::GetTickCount() - dwStart > dwTimeout)
            return nullptr;
        ::Sleep(50);
    }
}

// Waits, within 30 s, for the dialog to enable one of its controls in answer to a click: a loaded
// machine may take the click long after it was sent, and a click on the control before that is lost.
void HandWaitForEnabled(HWND hDlg, int nID)
{
    const DWORD dwStart = ::GetTickCount();
    while (!::IsWindowEnabled(::GetDlgItem(hDlg, nID)) && ::GetTickCount() - dwStart < 30000)
        ::Sleep(20);
}

// The same for a choice to be checked.
void HandWaitForChecked(HWND hDlg, int nID)
{
    const DWORD dwStart = ::GetTickCount();
    while (::IsDlgButtonChecked(hDlg, nID) != BST_CHECKED && ::GetTickCount() - dwStart < 30000)
        ::Sleep(20);
}

HWND FindAppearanceDialog()
{
    return HandWaitFor([] { return ::FindWindowW(nullptr, L"Button Appearance"); });
}

struct PopupSearch
{
    HWND hOwner;
    HWND hFound;
};

BOOL CALLBACK CheckPopup(HWND hWnd, LPARAM lParam)
{
    auto* pSearch = reinterpret_cast<PopupSearch*>(lParam);
    if (::GetWindow(hWnd, GW_OWNER) != pSearch->hOwner || !::IsWindowVisible(hWnd))
        return TRUE;
    pSearch->hFound = hWnd;
    return FALSE;
}

// The visible window that the owner's thread shows above it (a nested dialog or a message box).
HWND FindPopupOf(HWND hOwner)
{
    PopupSearch search{hOwner, nullptr};
    ::EnumThreadWindows(::GetWindowThreadProcessId(hOwner, nullptr), CheckPopup, LPARAM(&search));
    return search.hFound;
}

HWND WaitForPopupOf(HWND hOwner)
{
    return HandWaitFor([hOwner] { return FindPopupOf(hOwner); });
}

// In the image editor opened over the dialog, the pencil paints pixel (0, 0) black; then OK.
BOOL PaintFirstPixelInEditor(HWND hDlg)
{
    HWND hEditor = WaitForPopupOf(hDlg);
    if (hEditor == nullptr)
        return FALSE;
    HWND hArea = ::GetDlgItem(hEditor, IDC_ZUVI_IMAGE_PAINT_AREA);
    RECT rectArea{};
    ::GetClientRect(hArea, &rectArea);
    const int nCell = std::min((rectArea.right - 2) / 16, (rectArea.bottom - 2) / 15);
    POINT point{1 + nCell / 2, 1 + nCell / 2};
    ::ClientToScreen(hArea, &point);
    HandClickAt(point);
    HandClickItem(hEditor, IDOK);
    ::Sleep(300);
    return TRUE;
}

// Runs the steps on a hand thread while `open` runs the dialog here; whatever the steps leave open
// is cancelled, so that the modal loops always end.
void WithHand(const std::function<void(HWND)>& steps, const std::function<void()>& open)
{
    std::atomic<bool> done{false};
    std::thread hand(
        [&]
        {
            HWND hDlg = FindAppearanceDialog();
            if (hDlg != nullptr)
                steps(hDlg);
            // Until the dialog is gone (within 30 s): a nested one that a loaded machine opens late
            // would otherwise stay open for ever.
            const DWORD dwStart = ::GetTickCount();
            while (hDlg != nullptr && ::IsWindow(hDlg) && ::GetTickCount() - dwStart < 30000)
            {
                HWND hTop = FindPopupOf(hDlg);
                ::PostMessageW(hTop != nullptr ? hTop : hDlg, WM_COMMAND, IDCANCEL, 0);
                ::Sleep(300);
            }
            done = true;
        });
    open();
    PumpUntil([&] { return done.load(); }, 120000);
    hand.join();
}

// A 24-bit strip of solid images in a bitmap file, so that the set may replace images in it.
CString WriteUserImagesFile()
{
    wchar_t szFolder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, szFolder);
    wchar_t szPath[MAX_PATH] = {};
    ::GetTempFileNameW(szFolder, L"bap", 0, szPath);
    CString strPath = szPath;
    strPath += L".bmp";
    ::DeleteFileW(szPath);

    // 24 bits: a 32-bit file would be read as images with an alpha channel.
    void* pBits = nullptr;
    HBITMAP hBitmap = CZUVIDrawManager::CreateBitmap24(CSize(16 * kUserImages, 15), &pBits);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hBitmap);
    for (int i = 0; i < kUserImages; i++)
        dc.FillSolidRect(16 * i, 0, 16, 15, kUserColors[i]);
    ::SelectObject(dc.GetSafeHdc(), hOld);
    HGLOBAL hDib = CZUVIToolBarImages::BitmapToDIB(hBitmap);
    CZUVIToolBarImages::WriteDIBFile(strPath, hDib);
    ::GlobalFree(hDib);
    ::DeleteObject(hBitmap);
    return strPath;
}

COLORREF StripPixel(const CZUVIToolBarImages& images, int x, int y)
{
    // A copy: the strip itself may still sit in the image store's drawing context.
    HBITMAP hCopy = CZUVIToolBarImages::CopyBitmap(images.GetImageWell());
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hCopy);
    const COLORREF color = dc.GetPixel(x, y) & 0xFFFFFF;
    ::SelectObject(dc.GetSafeHdc(), hOld);
    ::DeleteObject(hCopy);
    return color;
}

class ButtonAppearance : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateFrame(CRect(40, 40, 640, 420)));
        ASSERT_TRUE(bar.Create(&frame));
        ASSERT_TRUE(bar.LoadToolBar(IDR_BARS_TEST_TOOLBAR));
        frame.AddControlBar(&bar);
        bar.AdjustLayout();
        frame.RecalcLayout();
        m_strUserImages = WriteUserImagesFile();
        ASSERT_TRUE(userImages.LoadFromFile(m_strUserImages));
        ASSERT_EQ(userImages.GetCount(), kUserImages);
        ASSERT_TRUE(CZUVIToolBar::SetUserImageSet(&userImages));
        CZUVIToolBar::SetCustomizeMode(TRUE);
    }

    void TearDown() override
    {
        CZUVIToolBar::SetCustomizeMode(FALSE);
        CZUVIToolBar::ReleaseUserImageSet();
        if (bar.GetSafeHwnd() != nullptr)
            bar.DestroyWindow();
        if (frame.GetSafeHwnd() != nullptr)
            frame.DestroyWindow();
        for (int role = 0; role < CZUVIToolBar::ImageRoleCount; ++role)
            CZUVIToolBar::GetSharedImages(CZUVIToolBar::ImageRole(role)).Clear();
        CZUVIToolBar::ResetDefaultImages();
        ::DeleteFileW(m_strUserImages);
    }

    // The bar's "Button Appearance..." command on its first button, with the hand's steps.
    void OpenOnFirstButton(const std::function<void(HWND)>& steps)
    {
        bar.Select(0);
        WithHand(steps, [this] { bar.SendMessage(WM_COMMAND, CZUVIToolBar::CmdButtonAppearance); });
    }

    // A point in the middle of a grid cell, in screen coordinates (from the hand thread).
    static POINT GridCellPoint(HWND hDlg, int nCell)
    {
        const CSize cell(16 + ZUVIGlobalUtils.ScaleForDpi(8), 15 + ZUVIGlobalUtils.ScaleForDpi(8));
        POINT point{1 + nCell * cell.cx + cell.cx / 2, 1 + cell.cy / 2};
        ::ClientToScreen(::GetDlgItem(hDlg, IDC_ZUVI_APPEARANCE_IMAGES), &point);
        return point;
    }

    CBarsTestFrame frame;
    CAppearanceBar bar;
    CZUVIToolBarImages userImages;
    CString m_strUserImages;
};

TEST_F(ButtonAppearance, DisplayChoiceAndTextGoIntoTheButtonOnOK)
{
    struct Case
    {
        int nRadio;
        BOOL bImage, bText;
    };
    const Case cases[] = {
        {IDC_ZUVI_APPEARANCE_TEXT_ONLY, FALSE, TRUE},
        {IDC_ZUVI_APPEARANCE_IMAGE_TEXT, TRUE, TRUE},
        {IDC_ZUVI_APPEARANCE_IMAGE_ONLY, TRUE, FALSE},
    };
    CZUVIToolbarButton* pButton = bar.GetButton(0);
    ASSERT_EQ(pButton->m_nID, kOpen);
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.nRadio);
        pButton->m_strText.Empty();
        OpenOnFirstButton(
            [&](HWND hDlg)
            {
                HandClickItem(hDlg, test.nRadio);
                HandWaitForChecked(hDlg, test.nRadio);
                // The text can be typed only while the choice shows it.
                if (test.bText)
                {
                    HandWaitForEnabled(hDlg, IDC_ZUVI_APPEARANCE_TEXT);
                    HandClickItem(hDlg, IDC_ZUVI_APPEARANCE_TEXT);
                    HandType("OPEN");
                }
                HandClickItem(hDlg, IDOK);
            });
        EXPECT_EQ(pButton->m_bImage, test.bImage);
        EXPECT_EQ(pButton->m_bText, test.bText);
        EXPECT_EQ(pButton->m_strText, test.bText ? L"open" : L"");
        EXPECT_FALSE(pButton->m_bUserButton);
        EXPECT_EQ(pButton->GetImage(), 0);
    }
}

TEST_F(ButtonAppearance, EmptyTextIsRefusedAndTheButtonKeepsItsLook)
{
    CZUVIToolbarButton* pButton = bar.GetButton(0);
    pButton->m_strText.Empty();
    std::atomic<bool> bRefused{false};
    OpenOnFirstButton(
        [&](HWND hDlg)
        {
            HandClickItem(hDlg, IDC_ZUVI_APPEARANCE_TEXT_ONLY);
            HandClickItem(hDlg, IDOK);
            HWND hMessage = WaitForPopupOf(hDlg);
            if (hMessage == nullptr)
                return;
            bRefused = TRUE;
            ::PostMessageW(hMessage, WM_COMMAND, IDOK, 0);
            ::Sleep(300);
            // The dialog stays open after the message.
            bRefused = ::IsWindowVisible(hDlg) != FALSE;
        });
    EXPECT_TRUE(bRefused.load());
    EXPECT_TRUE(pButton->m_bImage);
    EXPECT_FALSE(pButton->m_bText);
}

TEST_F(ButtonAppearance, PicksAUserImageFromTheGrid)
{
    CZUVIToolbarButton* pButton = bar.GetButton(0);
    OpenOnFirstButton(
        [&](HWND hDlg)
        {
            HandClickItem(hDlg, IDC_ZUVI_APPEARANCE_USER_IMAGE);
            HandWaitForEnabled(hDlg, IDC_ZUVI_APPEARANCE_IMAGES);
            HandClickAt(GridCellPoint(hDlg, 1));
            // A chosen image is one to edit.
            HandWaitForEnabled(hDlg, IDC_ZUVI_APPEARANCE_EDIT);
            HandClickItem(hDlg, IDOK);
        });
    EXPECT_TRUE(pButton->m_bUserButton);
    EXPECT_EQ(pButton->GetUserImage(), 1);
    EXPECT_TRUE(pButton->m_bImage);
}

TEST_F(ButtonAppearance, NewImagePaintedInTheEditorJoinsTheUserImagesAndTheButton)
{
    CZUVIToolbarButton* pButton = bar.GetButton(0);
    std::atomic<bool> bEditorSeen{false};
    OpenOnFirstButton(
        [&](HWND hDlg)
        {
            HandClickItem(hDlg, IDC_ZUVI_APPEARANCE_USER_IMAGE);
            HandClickItem(hDlg, IDC_ZUVI_APPEARANCE_NEW);
            bEditorSeen = PaintFirstPixelInEditor(hDlg);
            HandClickItem(hDlg, IDOK);
        });
    ASSERT_TRUE(bEditorSeen.load());
    ASSERT_EQ(userImages.GetCount(), kUserImages + 1);
    EXPECT_TRUE(pButton->m_bUserButton);
    EXPECT_EQ(pButton->GetUserImage(), kUserImages);
    EXPECT_EQ(StripPixel(userImages, 16 * kUserImages, 0), ::GetSysColor(COLOR_BTNTEXT) & 0xFFFFFF);
    EXPECT_EQ(StripPixel(userImages, 16 * kUserImages + 1, 0), ::GetSysColor(COLOR_BTNFACE) & 0xFFFFFF);
    // The older images are untouched.
    EXPECT_EQ(StripPixel(userImages, 0, 0), kUserColors[0]);
}

TEST_F(ButtonAppearance, EditedUserImageIsReplacedInPlace)
{
    CZUVIToolbarButton* pButton = bar.GetButton(0);
    std::atomic<bool> bEditorSeen{false};
    OpenOnFirstButton(
        [&](HWND hDlg)
        {
            HandClickItem(hDlg, IDC_ZUVI_APPEARANCE_USER_IMAGE);
            HandWaitForEnabled(hDlg, IDC_ZUVI_APPEARANCE_IMAGES);
            HandClickAt(GridCellPoint(hDlg, 1));
            HandWaitForEnabled(hDlg, IDC_ZUVI_APPEARANCE_EDIT);
            HandClickItem(hDlg, IDC_ZUVI_APPEARANCE_EDIT);
            bEditorSeen = PaintFirstPixelInEditor(hDlg);
            HandClickItem(hDlg, IDOK);
        });
    ASSERT_TRUE(bEditorSeen.load());
    EXPECT_EQ(userImages.GetCount(), kUserImages);
    EXPECT_EQ(pButton->GetUserImage(), 1);
    EXPECT_EQ(StripPixel(userImages, 16, 0), ::GetSysColor(COLOR_BTNTEXT) & 0xFFFFFF);
    EXPECT_EQ(StripPixel(userImages, 17, 0), kUserColors[1]);
    EXPECT_EQ(StripPixel(userImages, 32, 0), kUserColors[2]);
}

TEST_F(ButtonAppearance, EnablesOnlyWhatTheButtonAndItsImagesAllow)
{
    CZUVIToolBarImages readOnly;
    userImages.ShareInto(readOnly);
    ASSERT_TRUE(readOnly.IsReadOnly());
    struct Case
    {
        const char* name;
        UINT nID;
        BOOL bLocked, bMenu, bUserButton;
        CZUVIToolBarImages* pImages;
        // Image only, user-defined radio, grid, New, default radio.
        BOOL bImageOnly, bUserRadio, bGrid, bNew, bDefaultRadio;
    };
    const Case cases[] = {
        {"plain", kOpen, FALSE, FALSE, TRUE, &userImages, TRUE, TRUE, TRUE, TRUE, TRUE},
        {"no command", UINT(-1), FALSE, FALSE, FALSE, nullptr, FALSE, FALSE, FALSE, FALSE, FALSE},
        {"menu", kOpen, FALSE, TRUE, FALSE, &userImages, FALSE, TRUE, FALSE, FALSE, TRUE},
        {"read-only images", kOpen, FALSE, FALSE, TRUE, &readOnly, TRUE, TRUE, TRUE, FALSE, TRUE},
        {"locked", kOpen, TRUE, FALSE, FALSE, &userImages, TRUE, FALSE, FALSE, FALSE, FALSE},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        CZUVIToolbarButton button(test.nID, test.nID == kOpen ? 0 : -1, L"Open", FALSE, test.bLocked);
        if (test.nID != kOpen)
            button.m_bText = TRUE;
        if (test.bUserButton)
        {
            button.m_bUserButton = TRUE;
            button.SetImage(2);
            button.m_bImage = TRUE;
        }
        CButtonAppearanceDlg dlg(&button, test.pImages, nullptr, &frame, 0, test.bMenu);
        ASSERT_TRUE(dlg.Create(IDD_ZUVI_BUTTON_APPEARANCE, &frame));
        const auto enabled = [&dlg](int nID) { return ::IsWindowEnabled(::GetDlgItem(dlg.GetSafeHwnd(), nID)); };
        EXPECT_EQ(enabled(IDC_ZUVI_APPEARANCE_IMAGE_ONLY), test.bImageOnly);
        EXPECT_EQ(enabled(IDC_ZUVI_APPEARANCE_USER_IMAGE), test.bUserRadio);
        EXPECT_EQ(enabled(IDC_ZUVI_APPEARANCE_IMAGES), test.bGrid);
        EXPECT_EQ(enabled(IDC_ZUVI_APPEARANCE_NEW), test.bNew);
        EXPECT_EQ(enabled(IDC_ZUVI_APPEARANCE_EDIT), test.bNew);
        EXPECT_EQ(enabled(IDC_ZUVI_APPEARANCE_DEFAULT_IMAGE), test.bDefaultRadio);
        if (test.bUserButton)
        {
            ASSERT_NE(dlg.GetImageGrid().GetSelectedButton(), nullptr);
            EXPECT_EQ(dlg.GetImageGrid().GetSelectedButton()->GetUserImage(), 2);
            EXPECT_EQ(dlg.GetSelectedImage(), 2);
        }
        dlg.DestroyWindow();
    }
}
}  // namespace button_appearance_test
