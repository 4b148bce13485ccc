// The "--pickers" window of the controls showcase: the breadcrumb over a shell tree and a shell list
// side by side, showing a folder the program makes under its own temporary folder, and under them
// the calendar, the calculator and the colour pickers (honeycomb, grey row, hue-saturation field,
// lightness bar and the new-over-current preview).
#include "tests/uilib/controls/showcase/PickersShowcase.h"

#include "uilib/controls/pickers/ZUVICalculator.h"
#include "uilib/controls/pickers/ZUVICalendar.h"
#include "uilib/controls/pickers/ZUVIColorPickerCtrl.h"
#include "uilib/controls/shell/ZUVIShellBreadcrumb.h"
#include "uilib/controls/shell/ZUVIShellList.h"
#include "uilib/controls/shell/ZUVIShellManager.h"
#include "uilib/controls/shell/ZUVIShellTree.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"

#include <fstream>
#include <vector>

namespace pickers_showcase
{
// The ids count up from 100 to 108. The calculator has none here, as its Create takes only the
// parent.
enum : UINT
{
    kCrumbId = 100,
    kTreeId,
    kListId,
    kCalendarId,
    kHexId,
    kGreyId,
    kFieldId,
    kLumId,
    kPreviewId
};

constexpr int kMargin = 8;
constexpr int kWindowWidth = 980;
constexpr int kCrumbHeight = 24;
constexpr int kShellHeight = 250;
constexpr COLORREF kChosen = RGB(0, 128, 192);

// The folder the shell views show: a few sub-folders and files of known sizes.
CString MakeShowcaseFolder()
{
    wchar_t szTemp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, szTemp);
    // The temporary path may hold short 8.3 names; this expands them to the long form. It ends in
    // a backslash, so the folder name can be appended directly.
    wchar_t szLong[MAX_PATH] = {};
    ::GetLongPathNameW(szTemp, szLong, MAX_PATH);
    const CString strRoot = CString(szLong) + L"PickersShowcase";
    ::CreateDirectoryW(strRoot, nullptr);
    // Creating a folder that already exists fails without changing it, so the results are ignored
    // and a later run uses the same folders again.
    for (LPCWSTR lpszFolder : {L"\\Imports", L"\\Exports", L"\\Reports"})
        ::CreateDirectoryW(strRoot + lpszFolder, nullptr);
    const struct
    {
        LPCWSTR name;
        size_t bytes;
    } files[] = {{L"\\addresses.csv", 2048}, {L"\\valid.txt", 512}, {L"\\notes.txt", 40}};
    for (const auto& file : files)
    {
        // Opening for output empties an existing file, so the sizes stay 2048, 512 and 40 bytes
        // however often the program runs.
        std::ofstream out((strRoot + file.name).GetString(), std::ios::binary);
        out << std::string(file.bytes, 'x');
    }
    return strRoot;
}

// Must be created with new, because PostNcDestroy deletes it. The constructor makes the folder,
// then CreatePickers builds the window and its children from top to bottom, and OnCommand
// afterwards carries a chosen colour from one picker to the others.
class CPickersWnd : public CWnd
{
public:
    CPickersWnd() : m_strFolder(MakeShowcaseFolder()) {}

    BOOL CreatePickers()
    {
        // Windows takes a system colour as a class brush only as its index plus one, which keeps
        // index 0 apart from a null brush.
        const CString strClass = AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW), HBRUSH(COLOR_BTNFACE + 1));
        if (!CreateEx(0, strClass, L"Pickers and shell views", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                      CRect(10, 10, 10 + kWindowWidth, 600), nullptr, 0))
            return FALSE;
        SendMessage(WM_SETFONT, WPARAM(ZUVIGlobalData.regularFont.GetSafeHandle()));
        // The order matters: the colour pickers are placed from the calculator's actual rectangle.
        // The first failure skips the rest and leaves the window for the caller to destroy.
        return CreateShellViews() && CreateCalendarAndCalculator() && CreateColorPickers();
    }

private:
    CRect ClientWidthRow(int top, int height) const
    {
        CRect client;
        GetClientRect(client);
        return CRect(kMargin, top, client.right - kMargin, top + height);
    }

    BOOL CreateShellViews()
    {
        const CRect crumb = ClientWidthRow(kMargin, kCrumbHeight);
        const int top = crumb.bottom + kMargin;
        // The tree is 280 pixels wide, from 8 to 288, and the list starts one margin later at 296.
        // Both begin at 8 + 24 + 8 = 40 and end at 290.
        const int split = crumb.left + 280;
        if (!m_crumb.Create(crumb, this, kCrumbId, WS_CHILD | WS_VISIBLE | WS_BORDER | BCCS_INPLACEEDIT) ||
            !m_tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                               TVS_SHOWSELALWAYS,
                           CRect(crumb.left, top, split, top + kShellHeight), this, kTreeId) ||
            !m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS,
                           CRect(split + kMargin, top, crumb.right, top + kShellHeight), this, kListId))
            return FALSE;
        // The links are made only after all three windows exist; a failed Create has already
        // returned above.
        m_tree.SetRelatedList(&m_list);
        m_crumb.SetRelatedList(&m_list);
        m_list.DisplayFolderByPath(m_strFolder);
        m_tree.SelectPath(m_strFolder);
        m_crumb.SelectPathItem(m_strFolder);
        return TRUE;
    }

    // Gives 8 + 24 + 8 + 250 + 16 = 306, two margins below the shell views. It repeats the steps
    // of CreateShellViews, so a change of layout there belongs here too.
    int LowerRowTop() const { return kMargin + kCrumbHeight + kMargin + kShellHeight + 2 * kMargin; }

    BOOL CreateCalendarAndCalculator()
    {
        const int top = LowerRowTop();
        if (!m_calendar.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(kMargin, top, kMargin + 230, top + 150), this,
                               kCalendarId))
            return FALSE;
        // A fixed date keeps the displayed month the same from run to run.
        m_calendar.SetDate(COleDateTime(2026, 12, 13, 0, 0, 0));
        if (!m_calculator.Create(this))
            return FALSE;
        m_calculator.SetValue(1234.5);
        // Only the position is set, at x = 246; the calculator keeps the size it got when it was
        // created.
        m_calculator.SetWindowPos(nullptr, kMargin + 230 + kMargin, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        return TRUE;
    }

    BOOL CreateColorPickers()
    {
        CRect calculator;
        m_calculator.GetWindowRect(calculator);
        // GetWindowRect answers in screen coordinates, while child windows are placed in the
        // parent's client coordinates. If the calculator is 180 wide, its right edge becomes 426
        // and the pickers start at 442.
        ScreenToClient(calculator);
        const int left = calculator.right + 2 * kMargin;
        const int top = LowerRowTop();
        MakePalette();
        // The entries refer to the members themselves, so the loop sets up the real pickers. The
        // lightness bar reaches 6 pixels beyond the hue-saturation field at both ends.
        const struct
        {
            CZUVIColorPickerCtrl& picker;
            CZUVIColorPickerCtrl::COLORTYPE type;
            CRect rect;
            UINT id;
        } pickers[] = {
            {m_hex, CZUVIColorPickerCtrl::HEX, CRect(left, top, left + 210, top + 190), kHexId},
            {m_grey, CZUVIColorPickerCtrl::HEX_GREYSCALE, CRect(left, top + 196, left + 210, top + 236), kGreyId},
            {m_field, CZUVIColorPickerCtrl::PICKER, CRect(left + 220, top, left + 380, top + 150), kFieldId},
            {m_lum, CZUVIColorPickerCtrl::LUMINANCE, CRect(left + 386, top - 6, left + 418, top + 156), kLumId},
            {m_preview, CZUVIColorPickerCtrl::CURRENT, CRect(left + 220, top + 162, left + 300, top + 236), kPreviewId},
        };
        for (const auto& p : pickers)
        {
            if (!p.picker.Create(L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, p.rect, this, p.id))
                return FALSE;
            p.picker.SetType(p.type);
            p.picker.SetPalette(&m_palette);
            p.picker.SetColor(kChosen);
        }
        // OnCommand changes only the new colour, so white remains the one to compare with.
        m_preview.SetOldColor(RGB(255, 255, 255));
        m_lum.SetLuminanceBarWidth(14);
        return TRUE;
    }

    // Runs once, before the pickers receive the palette's address. The palette is a member so that
    // the address stays valid while they exist.
    void MakePalette()
    {
        CClientDC dc(this);
        m_palette.CreateHalftonePalette(&dc);
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // A choice in any picker shows in all of them, as the colour dialog keeps them in step.
        auto* pSource = DYNAMIC_DOWNCAST(CZUVIColorPickerCtrl, CWnd::FromHandlePermanent(HWND(lParam)));
        // For a control's notification lParam is its window handle and the high word of wParam the
        // code. Menu commands and other controls give no picker here and go to the base class.
        if (pSource == nullptr || HIWORD(wParam) != BN_CLICKED)
            return CWnd::OnCommand(wParam, lParam);
        // The source is left out because it already holds the colour.
        for (CZUVIColorPickerCtrl* pPicker : {&m_hex, &m_grey, &m_field, &m_lum, &m_preview})
            if (pPicker != pSource)
            {
                pPicker->SetColor(pSource->GetColor());
                pPicker->Invalidate();
            }
        return TRUE;
    }

    // The last call for a destroyed window. It ends the message loop and frees the object, so no
    // member may be used after it.
    void PostNcDestroy() override
    {
        ::PostQuitMessage(0);
        delete this;
    }

    CString m_strFolder;
    // Declared before the shell views, so it is constructed before them and destroyed after them.
    CZUVIShellManager m_manager;
    CZUVIShellBreadcrumb m_crumb;
    CZUVIShellTree m_tree;
    CZUVIShellList m_list;
    CZUVICalendar m_calendar;
    CZUVICalculator m_calculator;
    CPalette m_palette;
    CZUVIColorPickerCtrl m_hex;
    CZUVIColorPickerCtrl m_grey;
    CZUVIColorPickerCtrl m_field;
    CZUVIColorPickerCtrl m_lum;
    CZUVIColorPickerCtrl m_preview;
};

}  // namespace pickers_showcase

CWnd* CreatePickersShowcase()
{
    // The shell views work through the shell's COM objects.
    ::CoInitialize(nullptr);
    // COM is initialised first because the shell manager and views are members, constructed by
    // this very line.
    auto* pWnd = new pickers_showcase::CPickersWnd;
    if (!pWnd->CreatePickers())
    {
        // The window deletes itself when it goes; one that never came is deleted here.
        if (pWnd->GetSafeHwnd() != nullptr)
            pWnd->DestroyWindow();
        else
            delete pWnd;
        return nullptr;
    }
    pWnd->ShowWindow(SW_SHOW);
    pWnd->SetForegroundWindow();
    // The caller may keep the pointer but must not delete it; the window frees itself when it is
    // destroyed.
    return pWnd;
}
