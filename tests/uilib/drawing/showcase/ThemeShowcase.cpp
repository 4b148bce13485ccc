// A window for a person to look at: the current theme paints a bar with its gripper and separator,
// toolbar button states, check boxes, radio buttons, switches and badges, a popup menu, the menu
// glyphs, a nine-part skin and a shadow, then the parts of tabs, a ribbon, a grid, scroll bar and
// slider, a tasks pane, a tooltip and a progress bar, each with its label. A theme chooser at the top
// right lists every theme id of the workspace's theme switch by name and switches the live window;
// "--theme N" starts with the theme of id N (the base look without it), for screenshots. Run it with
// scripts/screenshot.sh.
#include "tests/uilib/drawing/showcase/ControlPartSamples.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/core/application/ZUVIWinApp.h"
#include "uilib/core/windows/ZUVIWnd.h"
#include "uilib/drawing/theme/ZUVIControlRenderer.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/docking/taskspane/ZUVIThemeSelectorComboBox.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "resources/uilib/uilib_res.h"
#include "tests/support/ShowcaseArguments.h"

#include <commctrl.h>
#include <shellapi.h>

namespace
{
using showcase::Label;

// Shared by the chooser's creation and the message map entry; if they differ, a choice never
// reaches OnThemeChosen.
constexpr UINT kThemeChooserID = 100;

// The test window itself. OnCreate fills the chooser, OnThemeChosen applies the choice and forces
// a repaint, and OnPaint draws every sample afresh through the current theme. Only the skin and
// the chooser live between paints; the other sample objects are built while drawing.
class CThemeShowcaseWnd : public CZUVIWnd
{
protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg void OnThemeChosen();
    DECLARE_MESSAGE_MAP()

private:
    void FillThemeChooser();
    void ShowThemeInTitle();
    void DrawBars(CDC& dc, int y);
    void DrawButtons(CDC& dc, int y);
    void DrawMenu(CDC& dc, int x, int y);
    void DrawSwitchesAndBadges(CDC& dc, int y);
    void DrawGlyphs(CDC& dc, int y);
    void DrawSkinAndShadow(CDC& dc, int y);

    CZUVIVisualManager* Theme() { return CZUVIVisualManager::GetCurrentManager(); }
    // Empty until the first paint; DrawSkinAndShadow loads it once and reuses it.
    CZUVIControlRenderer m_skin;
    CZUVIThemeSelectorComboBox m_themeChooser;
};

BEGIN_MESSAGE_MAP(CThemeShowcaseWnd, CZUVIWnd)
ON_WM_CREATE()
ON_WM_PAINT()
ON_CBN_SELCHANGE(kThemeChooserID, &CThemeShowcaseWnd::OnThemeChosen)
END_MESSAGE_MAP()

CZUVIWinApp& ShowcaseApp()
{
    // The cast holds because wWinMain constructs a CZUVIWinApp before it creates the window, and
    // OnCreate already relies on it.
    return *static_cast<CZUVIWinApp*>(AfxGetApp());
}

// The chooser must be filled before the title is set, as the title is read from its selected item.
// Returning -1 makes CreateEx fail, and the program then ends with code 1.
int CThemeShowcaseWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // For a drop-down combo box the height includes the opened list, so the 400 pixels here are
    // room for the list rather than the height of the closed box.
    if (!m_themeChooser.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, CRect(800, 40, 990, 440), this,
                               kThemeChooserID))
        return -1;
    m_themeChooser.SetFont(&ZUVIGlobalData.regularFont);
    FillThemeChooser();
    ShowThemeInTitle();
    return 0;
}

// Every id of the theme switch, by its menu label without the mnemonic marks; ids without a name
// of their own by number.
void CThemeShowcaseWnd::FillThemeChooser()
{
    CZUVIWinApp& app = ShowcaseApp();
    // Loaded before the loop, which reads the labels.
    app.LoadDefaultVisualThemeNames();
    for (int nTheme = 0; nTheme <= CZUVIWinApp::LastVisualTheme; ++nTheme)
    {
        CString label = app.GetVisualThemeLabel(nTheme);
        // Removes every mark, so a label such as "&Dark" is listed as "Dark".
        label.Remove(L'&');
        if (label.IsEmpty())
            label.Format(L"Theme %d", nTheme);
        const int nItem = m_themeChooser.AddString(label);
        // The theme id travels with the item, so OnThemeChosen does not depend on an item's
        // position matching its id.
        m_themeChooser.SetItemData(nItem, DWORD_PTR(nTheme));
    }
    m_themeChooser.SelectTheme(app.GetVisualTheme());
}

void CThemeShowcaseWnd::OnThemeChosen()
{
    // GetCurSel gives a negative value when nothing is selected; the theme then stays as it is.
    const int nItem = m_themeChooser.GetCurSel();
    if (nItem < 0)
        return;
    ShowcaseApp().SetVisualTheme(int(m_themeChooser.GetItemData(nItem)));
    ShowThemeInTitle();
    // RDW_UPDATENOW paints before the call returns, and RDW_ALLCHILDREN includes the chooser, so
    // no part keeps the former theme's look.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CThemeShowcaseWnd::ShowThemeInTitle()
{
    // The name a user picks the theme by, as the chooser lists it.
    const int nItem = m_themeChooser.GetCurSel();
    CString name;
    // Without a selection the name stays empty and the title ends after the dash.
    if (nItem >= 0)
        m_themeChooser.GetLBText(nItem, name);
    SetWindowText(L"Theme showcase - " + name);
}

// Draws all samples into a buffer, in bands from top to bottom. The buffer is declared after the
// paint context, so it is destroyed first, while that context is still valid.
void CThemeShowcaseWnd::OnPaint()
{
    CPaintDC paint(this);
    CZUVIMemDC buffer(paint, this);
    CDC& dc = buffer.GetDC();
    CRect client;
    ::GetClientRect(GetSafeHwnd(), &client);
    dc.FillSolidRect(client, ZUVIGlobalData.windowColor);
    // Lets text keep the background a theme has painted; an opaque mode would put a filled box
    // behind each label.
    dc.SetBkMode(TRANSPARENT);
    CFont* previous = dc.SelectObject(&ZUVIGlobalData.regularFont);
    DrawBars(dc, 12);
    DrawMenu(dc, 560, 12);
    DrawButtons(dc, 84);
    DrawSwitchesAndBadges(dc, 156);
    DrawGlyphs(dc, 228);
    DrawSkinAndShadow(dc, 300);
    showcase::DrawControlParts(dc, 380);
    // The buffer's context must not keep the shared font selected when it goes away, so the
    // earlier font is put back.
    dc.SelectObject(previous);
}

void CThemeShowcaseWnd::DrawBars(CDC& dc, int y)
{
    Label(dc, 16, y, L"Bar background, gripper and separator");
    const CRect bar(16, y + 22, 400, y + 56);
    Theme()->OnFillBarBackground(&dc, nullptr, bar, CRect(0, 0, 0, 0), FALSE);
    Theme()->OnDrawBarGripper(&dc, CRect(bar.left + 2, bar.top + 2, bar.left + 10, bar.bottom - 2), TRUE, nullptr);
    Theme()->OnDrawSeparator(&dc, nullptr, CRect(bar.left + 120, bar.top + 4, bar.left + 128, bar.bottom - 4), TRUE);
}

void CThemeShowcaseWnd::DrawButtons(CDC& dc, int y)
{
    Label(dc, 16, y, L"Toolbar button: normal, pressed, highlighted; check boxes; radio buttons");
    const CRect bar(16, y + 22, 284, y + 56);
    // Filled as a toolbar's background, which the buttons' text colours are chosen for.
    CZUVIToolBar toolbar;
    Theme()->OnFillBarBackground(&dc, &toolbar, bar, CRect(0, 0, 0, 0), FALSE);
    const LPCTSTR names[] = {L"Normal", L"Pressed", L"Highlighted"};
    for (int state = 0; state < 3; ++state)
    {
        // Buttons are 80 pixels wide and start every 86. For state 2 that gives 194 to 274, which
        // leaves 10 pixels before the bar's right edge at 284.
        const CRect button(bar.left + 6 + state * 86, bar.top + 4, bar.left + 86 + state * 86, bar.bottom - 4);
        CZUVIToolbarButton sample;
        // A button held down is under the pointer: the toolbar draws it hot, with the pressed style.
        const int nFace = state == 0 ? CZUVIToolbarButton::FaceNormal : CZUVIToolbarButton::FaceHighlighted;
        if (state == 1)
            sample.m_nStyle |= CZUVIToolbarButton::StatePressed;
        Theme()->OnFillButtonInterior(&dc, &sample, button, nFace);
        Theme()->OnDrawButtonBorder(&dc, &sample, button, nFace);
        dc.SetTextColor(Theme()->GetToolbarButtonTextColor(&sample, nFace));
        // DrawText wants a non-const rectangle but only writes to it with DT_CALCRECT, which is
        // not passed. Adding that flag would modify a const object.
        dc.DrawText(names[state], -1, const_cast<CRect*>(&button), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    // The loop index is itself the state handed to the theme, so the boxes show states 0, 1 and 2;
    // the radio buttons below show 0 and 1 in the same way.
    for (int i = 0; i < 3; ++i)
        Theme()->OnDrawCheckBoxEx(&dc, CRect(300 + i * 24, y + 30, 316 + i * 24, y + 46), i, FALSE, FALSE, TRUE);
    for (int i = 0; i < 2; ++i)
        Theme()->OnDrawRadioButton(&dc, CRect(380 + i * 24, y + 30, 396 + i * 24, y + 46), i, FALSE, FALSE, TRUE);
}

void CThemeShowcaseWnd::DrawMenu(CDC& dc, int x, int y)
{
    Label(dc, x, y, L"Popup menu: items, a highlighted item, a disabled one, a separator");
    // Four rows of 22 pixels and 10 more for the edges and the separator. The last item starts at
    // 3 + 66 + 6 = 75 and ends at 95, inside the height of 98. Another item needs a larger factor
    // here.
    const CRect menu(x, y + 22, x + 220, y + 22 + 4 * 22 + 10);
    dc.FillSolidRect(menu, Theme()->GetMenuBkColor());
    Theme()->OnFillMenuImageMargin(&dc, CRect(menu.left + 2, menu.top + 2, menu.right - 2, menu.bottom - 2));
    Theme()->OnDrawMenuBorder(&dc, nullptr, menu);
    const LPCTSTR names[] = {L"Open", L"Save", L"Print", L"Close"};
    const int textLeft = menu.left + CZUVIToolBar::GetScaledMenuImageSize().cx + 16;
    int top = menu.top + 3;
    for (int i = 0; i < 4; ++i, top += 22)
    {
        if (i == 3)
        {
            Theme()->OnDrawSeparator(&dc, nullptr, CRect(textLeft, top - 2, menu.right - 4, top + 4), FALSE);
            // Moves the last item below the separator; the loop's own step of 22 leaves no room
            // for it.
            top += 6;
        }
        CRect item(menu.left + 2, top, menu.right - 2, top + 20);
        CZUVIToolbarButton button;
        button.m_nStyle = i == 2 ? CZUVIToolbarButton::StateDisabled : 0;
        // Item 2 is disabled and highlighted at once, so the theme is asked for that combination
        // too, while item 1 is highlighted only.
        const BOOL highlighted = i == 1 || i == 2;
        COLORREF clrText = Theme()->GetMenuItemTextColor(&button, highlighted, i == 2);
        // The highlight is painted before the text, which it would otherwise cover.
        if (highlighted)
            Theme()->OnHighlightMenuItem(&dc, &button, item, clrText);
        dc.SetTextColor(clrText);
        item.left = textLeft;
        dc.DrawText(names[i], -1, item, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
}

void CThemeShowcaseWnd::DrawSwitchesAndBadges(CDC& dc, int y)
{
    Label(dc, 16, y, L"Switches: on, off, highlighted, disabled; badges 3, 12, 42, 150");
    const CSize size = Theme()->GetSwitchSize();
    // Each entry is on, hot, enabled, in the order the binding below unpacks them.
    const std::tuple<BOOL, BOOL, BOOL> switches[] = {
        {TRUE, FALSE, TRUE}, {FALSE, FALSE, TRUE}, {TRUE, TRUE, TRUE}, {FALSE, FALSE, FALSE}};
    int x = 16;
    for (const auto& [on, hot, enabled] : switches)
    {
        Theme()->OnDrawSwitch(&dc, CRect(CPoint(x, y + 30), size), on, hot, enabled);
        // The theme decides the switch size, so positions are accumulated. With a switch 40 pixels
        // wide they start at 16, 68, 120 and 172, and the badges begin at 224.
        x += size.cx + 12;
    }
    // Two badges are 16 pixels across and two are 30, with 8 pixels between neighbours, so one- to
    // three-digit numbers are shown at different sizes.
    Theme()->OnDrawNumericBadge(&dc, CRect(x, y + 28, x + 16, y + 44), 3, 0xFF000000);
    Theme()->OnDrawNumericBadge(&dc, CRect(x + 24, y + 28, x + 40, y + 44), 12, RGB(0, 120, 0));
    Theme()->OnDrawNumericBadge(&dc, CRect(x + 48, y + 22, x + 78, y + 52), 42, 0xFF000000);
    Theme()->OnDrawNumericBadge(&dc, CRect(x + 86, y + 22, x + 116, y + 52), 150, RGB(0, 0, 200));
}

void CThemeShowcaseWnd::DrawGlyphs(CDC& dc, int y)
{
    Label(dc, 16, y, L"Menu glyphs on a menu's background");
    CSize glyph;
    CZUVIMenuGlyphSet::GetSize(&glyph);
    const int pitch = glyph.cx + 6;
    // The theme colours the glyphs for its menus, not for the window behind them; a dark menu takes
    // the light variant.
    const COLORREF menu = Theme()->GetMenuBkColor();
    // Painted before the glyphs. The strip extends 6 pixels past the first and last glyph and 4
    // above and below: the last glyph ends one 6-pixel gap before the next pitch.
    dc.FillSolidRect(CRect(10, y + 22, 16 + CZUVIMenuGlyphSet::GlyphCount * pitch, y + 30 + glyph.cy), menu);
    const int nVariant = CZUVIMenuGlyphSet::GetVariantForColor(menu, TRUE);
    for (int id = 0; id < CZUVIMenuGlyphSet::GlyphCount; ++id)
    {
        const CRect cell(16 + id * pitch, y + 26, 16 + id * pitch + glyph.cx, y + 26 + glyph.cy);
        CZUVIMenuGlyphSet::Draw(&dc, id, cell, nVariant);
    }
}

void CThemeShowcaseWnd::DrawSkinAndShadow(CDC& dc, int y)
{
    Label(dc, 16, y, L"Nine-part skin (the badge disc stretched)");
    // Creates the skin on the first paint only; later paints find the image and go straight to
    // drawing.
    if (!m_skin.GetParams().HasImage())
    {
        // A 12 by 12 cell with 5 pixels kept on each side leaves a middle of 2 by 2, from 5 to 7.
        // Drawn at 200 by 40, the round corners can keep their shape while the middle stretches.
        CZUVIControlRendererParams params(IDB_ZUVI_BADGES, CRect(0, 0, 12, 12), CRect(5, 5, 5, 5), CRect(5, 5, 5, 5),
                                          CRect(5, 5, 7, 7));
        params.SetMapColors(RGB(0, 0, 0), ZUVIGlobalData.highlightColor);
        m_skin.Create(params);
    }
    m_skin.Draw(&dc, CRect(16, y + 24, 216, y + 64));

    Label(dc, 260, y, L"Shadow");
    const CRect box(260, y + 24, 380, y + 64);
    // The shadow goes first, so that the box's fill and frame lie over it.
    CZUVIDrawManager(dc).DrawShadow(box, 6);
    dc.FillSolidRect(box, ZUVIGlobalData.barFaceColor);
    dc.Draw3dRect(box, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barShadowColor);
}
}  // namespace

// Sets up the common controls, the application object and the theme before creating the window,
// because OnCreate reads the application's theme to select it in the chooser. The window is
// declared after the application object and is therefore destroyed before it.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    CZUVIWinApp app(L"ThemeShowcase");
    const int nTheme = ThemeFromCommandLine();
    // A negative number means no theme is applied here, and the application keeps its starting
    // look.
    if (nTheme >= 0)
        app.SetVisualTheme(nTheme);
    CThemeShowcaseWnd window;
    const CString windowClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIThemeShowcase");
    if (!window.CreateEx(0, windowClass, L"Theme", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 1000, 740, nullptr, 0))
        return 1;
    // MFC posts the quit message when the window registered as the main one is destroyed; without
    // this, closing the window would leave the loop below running.
    app.m_pMainWnd = &window;
    MSG message;
    // GetMessage returns 0 for the quit message and -1 on an error, so testing for more than 0
    // ends the loop in both cases.
    while (::GetMessageW(&message, nullptr, 0, 0) > 0)
    {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return 0;
}
