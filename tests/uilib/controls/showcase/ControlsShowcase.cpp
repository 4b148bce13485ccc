// A window for a person to look at the dialog controls: one row per control, its columns the
// normal, focused and disabled states, in a themed dialog built from a template in memory; a themed
// message box opens beside it ("--no-box" leaves it out: the box takes the focus from the dialog). The
// focus walks down the middle column; "--focus N" keeps it on row N.
// "--pickers" shows the window of pickers and shell views instead.
// Run it with scripts/screenshot.sh.
#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/controls/showcase/PickersShowcase.h"
#include "uilib/controls/lists/ZUVICheckListBox.h"
#include "uilib/controls/pickers/ZUVIDateTimeCtrl.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/dialogs/ZUVIInfoBoxCtrl.h"
#include "uilib/controls/lists/ZUVIListBox.h"
#include "uilib/controls/lists/ZUVIListCtrl.h"
#include "uilib/controls/edits/ZUVIMaskEdit.h"
#include "uilib/controls/dialogs/ZUVIMessageBox.h"
#include "uilib/controls/lists/ZUVITreeCtrl.h"
#include "uilib/controls/buttons/ZUVIURLLinkButton.h"

#include <commctrl.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// The values serve as column indexes in the layout and in ControlId, so kColumns must stay last to
// be their count.
enum Column
{
    kNormal,
    kFocused,
    kDisabled,
    kColumns
};

// A column holds the widest control, the date-time control that sizes itself to its parts.
constexpr short kLabelWidth = 62, kColumnWidth = 124, kMargin = 6, kHeadingHeight = 12, kRowGap = 3;
// kFocusTimer repeats for as long as the dialog lives; OnTimer stops the other two at their first
// tick.
constexpr UINT_PTR kFocusTimer = 1, kMessageBoxTimer = 2, kPlaceBoxTimer = 3;

// One row of the showcase, repeated for the three columns. A null make leaves the control to the
// dialog's own theming, and a null fill leaves it with the text from the template.
struct ControlRow
{
    LPCWSTR label;
    LPCWSTR windowClass;
    LPCWSTR text;
    DWORD style;
    // In dialog units. For a combo box it includes the dropped list, so layout code must go
    // through RowHeight instead.
    short height;
    // Library classes the dialog's own theming does not take: the showcase subclasses them.
    CWnd* (*make)();
    // Runs once per column after the dialog's own initialisation. A fill that casts to a control
    // class relies on the row's make having created an object of that class.
    void (*fill)(CWnd& control);
};

template <class Control>
CWnd* Make()
{
    return new Control;
}

void FillListBox(CWnd& control)
{
    for (LPCWSTR item : {L"alice@example.com", L"bob@example.org", L"carol@example.net", L"dave@example.com"})
        control.SendMessageW(LB_ADDSTRING, 0, LPARAM(item));
    control.SendMessageW(LB_SETCURSEL, 1, 0);
}

void FillCheckListBox(CWnd& control)
{
    // The plain strings and the selection come first, because a check mark needs an existing item.
    // Items 0 and 2 are checked while item 1 is selected, which shows the two states apart.
    FillListBox(control);
    auto& list = static_cast<CZUVICheckListBox&>(control);
    list.SetCheck(0, BST_CHECKED);
    list.SetCheck(2, BST_CHECKED);
}

void FillTree(CWnd& control)
{
    auto& tree = static_cast<CTreeCtrl&>(control);
    HTREEITEM root = tree.InsertItem(L"example.com");
    tree.InsertItem(L"alice", root);
    tree.InsertItem(L"dave", root);
    // Expanding comes after the children are inserted, since a tree item without children has
    // nothing to expand.
    tree.Expand(root, TVE_EXPAND);
    tree.InsertItem(L"example.org");
}

void FillList(CWnd& control)
{
    auto& list = static_cast<CListCtrl&>(control);
    // The columns stay within the list, so that its edge clips no text: Status as wide as its
    // texts, Address the rest.
    CRect client;
    list.GetClientRect(client);
    const auto width = [&](LPCWSTR text) { return int(list.SendMessageW(LVM_GETSTRINGWIDTHW, 0, LPARAM(text))); };
    // The 16 pixels are room around the wider text. If "Invalid" measures 40 and the client area
    // is 200 wide, Status gets 56 and Address 144, which together fill the list exactly.
    const int status = std::max(width(L"Status"), width(L"Invalid")) + 16;
    list.InsertColumn(0, L"Address", LVCFMT_LEFT, client.Width() - status);
    list.InsertColumn(1, L"Status", LVCFMT_LEFT, status);
    const LPCWSTR rows[][2] = {{L"alice@example.com", L"Valid"}, {L"bob@example.org", L"Invalid"}};
    for (int i = 0; i < 2; ++i)
    {
        // The item must exist before its second column can be set: InsertItem fills column 0 only.
        list.InsertItem(i, rows[i][0]);
        list.SetItemText(i, 1, rows[i][1]);
    }
}

void FillCombo(CWnd& control)
{
    for (LPCWSTR item : {L"Valid", L"Invalid", L"Unknown"})
        control.SendMessageW(CB_ADDSTRING, 0, LPARAM(item));
    control.SendMessageW(CB_SETCURSEL, 0, 0);
}

void FillSlider(CWnd& control)
{
    // The minimum goes in the low word and the maximum in the high word; position 4 then lies
    // inside 0 to 10.
    control.SendMessageW(TBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
    control.SendMessageW(TBM_SETPOS, TRUE, 4);
}

void FillProgress(CWnd& control)
{
    // A progress bar runs from 0 to 100 unless told otherwise, so this fills 60 per cent.
    control.SendMessageW(PBM_SETPOS, 60, 0);
}

void FillScrollBar(CWnd& control)
{
    // Range 0 to 100, page 20, position 30. With a page set, the furthest position is 100 - (20 -
    // 1) = 81, so 30 is kept as given and the thumb is drawn in proportion to the page.
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 100, 20, 30, 0};
    control.SendMessageW(SBM_SETSCROLLINFO, TRUE, LPARAM(&info));
}

void FillMaskEdit(CWnd& control)
{
    static_cast<CZUVIMaskEdit&>(control).SetMask(L"    ddd", L"(+1) ___-____", L'_');
}

void FillBrowseEdit(CWnd& control)
{
    static_cast<CZUVIEdit&>(control).EnableFileBrowseButton();
}

void FillInfoBox(CWnd& control)
{
    static_cast<CZUVIInfoBoxCtrl&>(control).SetCaption(L"Tip");
}

void FillLink(CWnd& control)
{
    static_cast<CZUVIURLLinkButton&>(control).SetURL(L"https://example.com");
}

// The order here decides the place on the dialog, the control ids, the tab order and the meaning
// of "--focus N". A row inserted above the spin button also shifts kSpinRow. WS_GROUP on the radio
// row starts a new group at each cell, so checking one button does not clear its neighbour.
const ControlRow kRows[] = {
    {L"Push button", L"Button", L"Verify", BS_PUSHBUTTON | WS_TABSTOP, 14, nullptr, nullptr},
    {L"Check box", L"Button", L"Skip duplicates", BS_AUTOCHECKBOX | WS_TABSTOP, 12, nullptr, nullptr},
    {L"Radio button", L"Button", L"Text file", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 12, nullptr, nullptr},
    {L"Link button", L"Button", L"example.com", BS_PUSHBUTTON | WS_TABSTOP, 12, Make<CZUVIURLLinkButton>, FillLink},
    {L"Edit", L"Edit", L"alice@example.com", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 13, nullptr, nullptr},
    {L"Browse edit", L"Edit", L"list.csv", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 13, Make<CZUVIEdit>,
     FillBrowseEdit},
    {L"Masked edit", L"Edit", L"", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 13, Make<CZUVIMaskEdit>, FillMaskEdit},
    {L"IP address", L"SysIPAddress32", L"", WS_BORDER | WS_TABSTOP, 13, nullptr, nullptr},
    {L"Static", L"Static", L"A themed label", SS_LEFT, 10, nullptr, nullptr},
    {L"Info box", L"Static", L"Addresses are checked without sending mail.", SS_LEFT | WS_TABSTOP, 26,
     Make<CZUVIInfoBoxCtrl>, FillInfoBox},
    {L"Group", L"Button", L"Options", BS_GROUPBOX, 22, nullptr, nullptr},
    {L"Slider", L"msctls_trackbar32", L"", TBS_AUTOTICKS | WS_TABSTOP, 16, nullptr, FillSlider},
    {L"Combo box", L"ComboBox", L"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 60, nullptr, FillCombo},
    {L"Spin button", L"Edit", L"5", ES_NUMBER | WS_BORDER | WS_TABSTOP, 13, nullptr, nullptr},
    {L"Date-time", L"Button", L"", WS_TABSTOP, 13, Make<CZUVIDateTimeCtrl>, nullptr},
    {L"Scroll bar", L"ScrollBar", L"", SBS_HORZ | WS_TABSTOP, 10, nullptr, FillScrollBar},
    {L"Progress bar", L"msctls_progress32", L"", 0, 10, nullptr, FillProgress},
    {L"List box", L"ListBox", L"", LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 36, Make<CZUVIListBox>,
     FillListBox},
    {L"Check list box", L"ListBox", L"",
     LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 36,
     Make<CZUVICheckListBox>, FillCheckListBox},
    {L"Tree", L"SysTreeView32", L"", TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | WS_BORDER | WS_TABSTOP, 40,
     Make<CZUVITreeCtrl>, FillTree},
    {L"List", L"SysListView32", L"", LVS_REPORT | WS_BORDER | WS_TABSTOP, 46, Make<CZUVIListCtrl>, FillList},
};
constexpr int kRowCount = int(std::size(kRows));
// The zero-based index of the "Spin button" row in kRows. It must follow that row when the table
// changes, or the up-down control attaches to another row's control.
constexpr WORD kSpinRow = 13;

// Ids run row by row: row 13, column 1 gives 1000 + 13 * 3 + 1 = 1040. BuildTemplate, the
// subclassing, the filling and the focus all find a control through this formula. The row labels
// from 800, the headings from 900 and the spin ids from 2000 stay clear of it at the present table
// size.
WORD ControlId(int row, int column)
{
    return WORD(1000 + row * kColumns + column);
}
WORD SpinId(int column)
{
    return WORD(2000 + column);
}

// A combo box's template height is that of its list; on the dialog it takes one line.
short RowHeight(const ControlRow& row)
{
    return wcscmp(row.windowClass, L"ComboBox") == 0 ? 13 : row.height;
}

// Adds up the same steps that BuildTemplate takes down the dialog, so the two must change
// together. The present 21 rows give 6 + 12 + 393 + 21 * 3 + 6 = 480 dialog units.
short DialogHeight()
{
    int height = kMargin + kHeadingHeight;
    for (const ControlRow& row : kRows)
        height += RowHeight(row) + kRowGap;
    return short(height + kMargin);
}

// Lays out the headings, then for each row its label and three controls. The columns start at 6 +
// 62 + column * 124, that is 68, 192 and 316, and a control is 116 wide, which leaves a gap of 8.
// The order of the items is also their tab and stacking order.
LPCDLGTEMPLATE BuildTemplate(DialogTemplateBuilder& builder)
{
    static const LPCWSTR headings[kColumns] = {L"Normal", L"Focused", L"Disabled"};
    for (int column = 0; column < kColumns; ++column)
        builder.Item(L"Static", headings[column], WORD(900 + column), SS_CENTER,
                     short(kMargin + kLabelWidth + column * kColumnWidth), kMargin, kColumnWidth - 8, 9);
    short y = kMargin + kHeadingHeight;
    for (int row = 0; row < kRowCount; ++row)
    {
        const ControlRow& control = kRows[row];
        builder.Item(L"Static", control.label, WORD(800 + row), SS_LEFT, kMargin, short(y + 2), kLabelWidth - 4, 9);
        for (int column = 0; column < kColumns; ++column)
        {
            const DWORD disabled = column == kDisabled ? WS_DISABLED : 0;
            const short x = short(kMargin + kLabelWidth + column * kColumnWidth);
            // The full height is passed, not RowHeight: a combo box needs its 60 units for the
            // dropped list, although the next row starts as if it were 13 high.
            builder.Item(control.windowClass, control.text, ControlId(row, column), control.style | disabled, x, y,
                         kColumnWidth - 8, control.height);
            // UDS_AUTOBUDDY takes the window just before it in the stacking order as its buddy, so
            // the up-down must directly follow its edit. UDS_ALIGNRIGHT then places it at the
            // edit's right edge, which is why its position is left at 0, 0.
            if (row == kSpinRow)
                builder.Item(L"msctls_updown32", L"", SpinId(column),
                             UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS | disabled, 0, 0, 10, 13);
        }
        y = short(y + RowHeight(control) + kRowGap);
    }
    return builder.Get();
}

class CShowcaseDialog : public CZUVIDialog
{
public:
    // A negative row means that no row was fixed: the focus starts at row 0 and walks. Zero or
    // more holds the focus on that row.
    CShowcaseDialog(int nFixedFocusRow, BOOL bMessageBox)
        : m_nFocusRow(nFixedFocusRow < 0 ? 0 : nFixedFocusRow), m_bWalkFocus(nFixedFocusRow < 0),
          m_bMessageBox(bMessageBox)
    {
    }

    BOOL OnInitDialog() override
    {
        // Before the dialog's own theming, which leaves alone what already has a library object.
        SubclassLibraryControls();
        EnableVisualManagerStyle(TRUE, TRUE);
        CZUVIDialog::OnInitDialog();
        // Filling follows the subclassing, so the casts in the fill functions meet the library
        // objects.
        FillControls();
        FocusRow(m_nFocusRow);
        if (m_bWalkFocus)
            SetTimer(kFocusTimer, 1500, nullptr);
        // The box runs a modal loop, which would hold up the creation of the dialog if it started
        // here. The timer lets creation finish first.
        if (m_bMessageBox)
            SetTimer(kMessageBoxTimer, 500, nullptr);
        // FALSE tells the dialog manager that the focus is already set; with TRUE it would move it
        // to the first tab stop.
        return FALSE;
    }

protected:
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    void SubclassLibraryControls()
    {
        for (int row = 0; row < kRowCount; ++row)
            for (int column = 0; column < kColumns && kRows[row].make != nullptr; ++column)
            {
                // The object is kept only if it took over the window; otherwise it is deleted at
                // the end of the pass.
                std::unique_ptr<CWnd> control(kRows[row].make());
                if (control->SubclassDlgItem(ControlId(row, column), this))
                    m_controls.push_back(std::move(control));
            }
    }

    // GetDlgItem hands back the object attached by SubclassLibraryControls for rows that have a
    // make. The other rows get a general CWnd, so their fill functions may only send messages.
    void FillControls()
    {
        for (int row = 0; row < kRowCount; ++row)
            for (int column = 0; column < kColumns && kRows[row].fill != nullptr; ++column)
                if (CWnd* control = GetDlgItem(ControlId(row, column)))
                    kRows[row].fill(*control);
    }

    // The remainder keeps a row from the command line within the table: 25 % 21 selects row 4, the
    // edit.
    void FocusRow(int row)
    {
        if (CWnd* control = GetDlgItem(ControlId(row % kRowCount, kFocused)))
            GotoDlgCtrl(control);
    }

    void OpenMessageBox();
    void PlaceMessageBoxBeside();

    int m_nFocusRow;
    BOOL m_bWalkFocus;
    BOOL m_bMessageBox;
    // Owns the objects attached to the subclassed controls, which must live as long as their
    // windows. Growing the vector moves the pointers, not the objects, so MFC's handle map stays
    // valid.
    std::vector<std::unique_ptr<CWnd>> m_controls;
};

BEGIN_MESSAGE_MAP(CShowcaseDialog, CZUVIDialog)
ON_WM_TIMER()
END_MESSAGE_MAP()

void CShowcaseDialog::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kFocusTimer)
    {
        m_nFocusRow = (m_nFocusRow + 1) % kRowCount;
        FocusRow(m_nFocusRow);
        return;
    }
    // Stopped before the box opens: its modal loop goes on dispatching timer messages, and a
    // running timer would open another box at each tick.
    KillTimer(nIDEvent);
    if (nIDEvent == kMessageBoxTimer)
        OpenMessageBox();
    else
        PlaceMessageBoxBeside();
}

// The box is modal and centred on the dialog; the timer that moves it aside runs in its loop.
void CShowcaseDialog::OpenMessageBox()
{
    SetTimer(kPlaceBoxTimer, 100, nullptr);
    int dontAskAgain = BST_UNCHECKED;
    ZUVIMessageBoxOwned(m_hWnd, L"Verify the 1,000 imported addresses now?\nNo mail is ever sent.", L"Dapplin",
                        MB_YESNOCANCEL | MB_ICONQUESTION, L"Do not ask again", &dontAskAgain, L"Ready to verify");
}

void CShowcaseDialog::PlaceMessageBoxBeside()
{
    // Returns the dialog itself when it has no active popup, for example because the box is
    // already closed; then there is nothing to move.
    const HWND box = ::GetLastActivePopup(m_hWnd);
    if (box == m_hWnd)
        return;
    CRect dialog;
    GetWindowRect(&dialog);
    ::SetWindowPos(box, nullptr, dialog.right + 20, dialog.top + 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

class CShowcaseApp : public CWinApp
{
public:
    BOOL InitInstance() override
    {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_INTERNET_CLASSES};
        ::InitCommonControlsEx(&controls);
        if (wcsstr(m_lpCmdLine, L"--pickers") != nullptr)
        {
            m_pMainWnd = CreatePickersShowcase();
            return m_pMainWnd != nullptr;
        }
        // The search text is 8 characters long, so fixed + 8 points at the number. "--focus 12"
        // gives 12, while a missing option gives -1, which makes the focus walk.
        const LPCWSTR fixed = wcsstr(m_lpCmdLine, L"--focus ");
        m_dialog = std::make_unique<CShowcaseDialog>(fixed != nullptr ? _wtoi(fixed + 8) : -1,
                                                     wcsstr(m_lpCmdLine, L"--no-box") == nullptr);
        if (!m_dialog->CreateIndirect(BuildTemplate(m_template)))
            return FALSE;
        m_dialog->SetWindowTextW(L"Dialog controls");
        m_dialog->SetWindowPos(nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        m_dialog->ShowWindow(SW_SHOW);
        m_dialog->SetForegroundWindow();
        // MFC ends the message loop when the main window is destroyed, so a modeless dialog must
        // be registered here.
        m_pMainWnd = m_dialog.get();
        return TRUE;
    }

private:
    // The width comes to 2 * 6 + 62 + 3 * 124 = 446 dialog units.
    DialogTemplateBuilder m_template{WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                     short(2 * kMargin + kLabelWidth + kColumns * kColumnWidth), DialogHeight()};
    std::unique_ptr<CShowcaseDialog> m_dialog;
};

// MFC needs one global application object. Its construction already calls DialogHeight, which
// reads kRows, so it stays below the table.
CShowcaseApp theApp;
}  // namespace
