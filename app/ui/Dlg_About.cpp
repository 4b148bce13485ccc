/*
 * Fills the about box from the product and configuration globals and lays it out around the text
 * they bring. OnInitDialog sets the texts and the mail link; OnSize then measures the controls,
 * stacks them downwards and fits the group box and the window around them. The home page click is
 * passed to the main frame as a command.
 */
#include "app/ui/Dlg_About.h"

#include "app/services/AppConfig.h"
#include "app/services/ProductInfo.h"
#include "app/services/TextConversions.h"
#include "app/services/Utilities.h"
#include "app/ui/MainFrame.h"
#include "resources/Dapplin_res.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"

#include <algorithm>

namespace
{
enum : int
{
    IDC_ABOUT_VERSION = 11003,
    IDC_ABOUT_MAKER = 11004,
    IDC_ABOUT_GROUP = 11064,
    IDC_ABOUT_NAME = 11081,
    IDC_ABOUT_HOME = 11084,
    IDC_ABOUT_MAIL = 11085,
    IDC_ABOUT_ICON = 11086,
};

// A text that wraps keeps its width and takes the height of all its lines: the controls below are
// placed after it.
void FitHeightToText(CWnd& control)
{
    CString text;
    control.GetWindowText(text);
    CRect rect;
    control.GetClientRect(&rect);
    CClientDC dc(&control);
    {
        // A fresh DC holds the system font, whose widths would break the lines elsewhere than the
        // control does.
        CZUVIFontSelector font(dc, control.GetFont());
        // DT_CALCRECT draws nothing: it keeps the client width for wrapping and sets the
        // rectangle's height. DT_NOPREFIX keeps an ampersand in the text from being taken as an
        // underline mark.
        dc.DrawText(text, rect, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    }
    CRect window;
    control.GetWindowRect(&window);
    control.SetWindowPos(nullptr, 0, 0, window.Width(), rect.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
}  // namespace

BEGIN_MESSAGE_MAP(CDlg_About, CZUVIDialogEx)
ON_WM_SIZE()
ON_BN_CLICKED(IDC_ABOUT_HOME, &CDlg_About::OnHomePage)
END_MESSAGE_MAP()

CDlg_About::CDlg_About(CWnd* pParent) : CZUVIDialogEx(IDD, pParent) {}

void CDlg_About::DoDataExchange(CDataExchange* pDX)
{
    CZUVIDialogEx::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ABOUT_NAME, m_name);
    DDX_Text(pDX, IDC_ABOUT_VERSION, m_version);
    DDX_Text(pDX, IDC_ABOUT_MAKER, m_makerLine);
    DDX_Control(pDX, IDC_ABOUT_HOME, m_homePage);
    DDX_Control(pDX, IDC_ABOUT_MAIL, m_mail);
}

BOOL CDlg_About::OnInitDialog()
{
    // Has to come first, because the data exchange attaches the link controls that are used below.
    CZUVIDialogEx::OnInitDialog();
    m_homePage.m_bDefaultClickProcess = TRUE;
    m_name = g_ProductInfo.productName;
    m_version = Utf8ToWideCopy(g_AppConfig.version.c_str());
    m_makerLine = g_AppConfig.aboutLine;
    const CString supportAddress = L"support@" + Utf8ToWideCopy(g_AppConfig.host.c_str());
    m_mail.SetWindowText(supportAddress);
    m_mail.SetURL(L"mailto:" + supportAddress);
    const HICON icon = ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME));
    SendDlgItemMessage(IDC_ABOUT_ICON, STM_SETICON, reinterpret_cast<WPARAM>(icon));
    // The three strings were filled after the base class ran, so another exchange is needed to
    // bring them into the controls.
    UpdateData(FALSE);
    return TRUE;
}

void CDlg_About::OnHomePage()
{
    if (g_pMainFrame != nullptr)
        g_pMainFrame->SendMessage(WM_COMMAND, ID_HOME_PAGE);
}

void CDlg_About::OnSize(UINT nType, int cx, int cy)
{
    CZUVIDialogEx::OnSize(nType, cx, cy);
    // WM_SIZE can arrive while the dialog is still being created. DoDataExchange attaches m_mail
    // last, so its window means that both links are ready.
    if (m_mail.GetSafeHwnd() == nullptr)
        return;
    // Sizes are settled before anything is placed, because each control starts below the bottom
    // edge of the one before: if the name ends at 70, the version starts at 81.
    m_homePage.SizeToContent(FALSE, FALSE);
    m_mail.SizeToContent(FALSE, FALSE);
    FitHeightToText(*GetDlgItem(IDC_ABOUT_MAKER));
    int right = 0;
    int widest = 0;
    int bottom = 0;
    MoveChildControl(m_hWnd, IDC_ABOUT_ICON, 50, 40, 0, 0, right, bottom);
    MoveChildControl(m_hWnd, IDC_ABOUT_NAME, 182, 45, 0, 0, right, bottom);
    widest = std::max(widest, right);
    for (int id : {IDC_ABOUT_VERSION, IDC_ABOUT_MAKER})
    {
        MoveChildControl(m_hWnd, id, 182, bottom + 11, 0, 0, right, bottom);
        widest = std::max(widest, right);
    }
    for (int id : {IDC_ABOUT_HOME, IDC_ABOUT_MAIL})
    {
        MoveChildControl(m_hWnd, id, 180, bottom + 11, 0, 0, right, bottom);
        widest = std::max(widest, right);
    }
    int groupRight = 0;
    int groupBottom = 0;
    // Placed after the texts because it has to enclose them: widest is the farthest right edge
    // among them, and bottom belongs to the mail link.
    MoveChildControl(m_hWnd, IDC_ABOUT_GROUP, 10, 10, widest + 60, bottom + 20, groupRight, groupBottom);
    MoveChildControl(m_hWnd, IDOK, 180, groupBottom + 25, 0, 0, right, bottom);
    // Resizing here sends WM_SIZE again and re-enters this method. The layout does not depend on
    // cx or cy, so the second pass asks for the same size and the recursion ends. bottom is a
    // client coordinate while the size is the outer window's, hence the extra height for caption
    // and frame.
    SetWindowPos(nullptr, 0, 0, groupRight + 20, bottom + ::GetSystemMetrics(SM_CYSIZE) + 40,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CenterWindow();
}
