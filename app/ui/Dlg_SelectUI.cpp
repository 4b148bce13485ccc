/*
 * Lets the user pick one of four visual themes and applies it at the click, so there is nothing
 * left to confirm on closing. One table ties each radio button to its theme and serves the initial
 * check mark, the click handler and the layout. Both opening the dialog and choosing a style write
 * "0" to the chooser's settings row. OnSize fits the buttons to their texts and then sizes the
 * window around them.
 */
#include "app/ui/Dlg_SelectUI.h"

#include "app/services/AppConfig.h"
#include "app/services/SettingsDatabase.h"
#include "app/services/Utilities.h"
#include "app/ui/UiStyles.h"
#include "resources/Dapplin_res.h"
#include "uilib/core/application/ZUVIWinApp.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"

namespace
{

// The order of the rows is also the order of the buttons from top to bottom.
constexpr struct
{
    UINT button;
    int theme;
} kStyleButtons[] = {
    {IDC_STYLE_BLUE, CZUVIWinApp::ThemeOffice2016Colorful},
    {IDC_STYLE_BLACK, CZUVIWinApp::ThemeOffice2016Black},
    {IDC_STYLE_GRAY, CZUVIWinApp::ThemeOffice2016DarkGray},
    {IDC_STYLE_WHITE, CZUVIWinApp::ThemeOffice2016White},
};

// The radio buttons fitted to their text.
void FitToText(CButton& button)
{
    CString text;
    button.GetWindowText(text);
    CClientDC dc(&button);
    CSize textSize;
    {
        // Without the button's own font in the DC the text would be measured in the system font
        // and the button could come out too narrow.
        CZUVIFontSelector font(dc, button.GetFont());
        textSize = dc.GetTextExtent(text);
    }
    // Room for the radio mark, taken from the width of a menu check mark, and a gap of 8 pixels.
    const int markWidth = ::GetSystemMetrics(SM_CXMENUCHECK) + 8;
    // The height is the text's plus 4 but at least 16: a text 10 pixels high gives 16, one of 15
    // gives 19.
    button.SetWindowPos(nullptr, 0, 0, markWidth + textSize.cx, std::max<int>(textSize.cy + 4, 16),
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

// The style buttons arrive as one id range, so the ids for black and gray must lie between those
// of blue and white.
BEGIN_MESSAGE_MAP(CDlg_SelectUI, CZUVIDialogEx)
ON_WM_SIZE()
ON_WM_CTLCOLOR()
ON_COMMAND_RANGE(IDC_STYLE_BLUE, IDC_STYLE_WHITE, &CDlg_SelectUI::OnStyleButton)
END_MESSAGE_MAP()

CDlg_SelectUI::CDlg_SelectUI(CWnd* pParent) : CZUVIDialogEx(IDD_SELECT_UI, pParent)
{
    // Without a caption there is no themed caption to draw: a themed frame would only be its
    // rounded region around an unpainted border. The system draws the plain dialog frame.
    EnableVisualManagerStyle(TRUE, FALSE);
}

void CDlg_SelectUI::DoDataExchange(CDataExchange* pDX)
{
    CZUVIDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SELECT_UI_PROMPT, m_prompt);
    DDX_Control(pDX, IDC_STYLE_BLUE, m_blue);
    DDX_Control(pDX, IDC_STYLE_BLACK, m_black);
    DDX_Control(pDX, IDC_STYLE_GRAY, m_gray);
    DDX_Control(pDX, IDC_STYLE_WHITE, m_white);
    // The "Ok" button carries IDCANCEL, so it closes the dialog the same way as Esc; DoModal does
    // not tell the caller whether a style was picked.
    DDX_Control(pDX, IDCANCEL, m_ok);
}

BOOL CDlg_SelectUI::OnInitDialog()
{
    CZUVIDialogEx::OnInitDialog();
    // If the configured style matches no row, no button is checked.
    for (const auto& style : kStyleButtons)
        if (style.theme == g_AppConfig.uiStyle)
            CheckDlgButton(style.button, BST_CHECKED);
    // Written as soon as the dialog is up: closing it without a choice leaves the same value as
    // picking a style.
    SetConfigValue(kStyleChooserRow, "0");
    return TRUE;
}

void CDlg_SelectUI::OnStyleButton(UINT nID)
{
    for (const auto& style : kStyleButtons)
        if (style.button == nID)
            ZUVIGetWinApp()->SetVisualTheme(style.theme);
    // Repaints the dialog and its children before returning, so what was already drawn does not
    // stay in the old theme's colours.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    SetConfigValue(kStyleChooserRow, "0");
}

// The radio buttons' labels are drawn in the DC's text colour, black unless told: on the dark
// styles' background they could not be read.
HBRUSH CDlg_SelectUI::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // The base class goes first: it supplies the brush, and a text colour it sets would otherwise
    // replace the one chosen below.
    const HBRUSH brush = CZUVIDialogEx::OnCtlColor(pDC, pWnd, nCtlColor);
    if (nCtlColor == CTLCOLOR_STATIC || nCtlColor == CTLCOLOR_BTN)
        pDC->SetTextColor(CZUVIVisualManager::GetCurrentManager()->GetDialogTextColor(this));
    return brush;
}

void CDlg_SelectUI::OnSize(UINT nType, int cx, int cy)
{
    CZUVIDialogEx::OnSize(nType, cx, cy);
    // m_ok is the last control DoDataExchange attaches; before that there is nothing to measure or
    // move.
    if (m_ok.GetSafeHwnd() == nullptr)
        return;
    CButton* radios[] = {&m_blue, &m_black, &m_gray, &m_white};
    // Fitted first, since the stacking below builds on each button's final height.
    for (CButton* pRadio : radios)
        FitToText(*pRadio);
    int right = 0;
    int bottom = 0;
    int promptRight = 0;
    MoveChildControl(m_hWnd, IDC_SELECT_UI_PROMPT, 30, 40, 0, 0, promptRight, bottom);
    for (const auto& style : kStyleButtons)
        MoveChildControl(m_hWnd, style.button, 30, bottom + 10, 0, 0, right, bottom);
    int groupRight = 0;
    int groupBottom = 0;
    // The group frame is placed after its contents because its size follows from them: the prompt
    // gives the width, the last radio button the height.
    MoveChildControl(m_hWnd, IDC_SELECT_UI_GROUP, 10, 10, promptRight + 40, bottom + 20, groupRight, groupBottom);
    int okBottom = 0;
    MoveChildControl(m_hWnd, IDCANCEL, 30, groupBottom + 15, 0, 0, right, okBottom);
    SetWindowPos(nullptr, 0, 0, groupRight + 20, okBottom + 30, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CenterWindow();
}
