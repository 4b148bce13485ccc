/*
 * Lets the user choose a colour from pickers, numeric edits or a pixel of the screen, and keeps
 * the choice in the dialog's m_NewColor. A page that changes the colour passes it to the dialog's
 * SetNewColor and then to the other page through SetPageOne or SetPageTwo; those setters do not
 * report back to the dialog, so an update does not circle. The pages reach the dialog and its
 * palette through a raw pointer, which has to be set before the sheet creates their windows. The
 * eyedropper runs a nested message loop inside the button handler, and m_bPickerMode is the shared
 * flag through which clicks and deactivation stop it.
 */
#include "uilib/controls/pickers/ZUVIColorDialog.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <vector>

IMPLEMENT_DYNAMIC(CZUVIColorDialog, CZUVIDialog)
IMPLEMENT_DYNAMIC(CZUVIColorPage1, CZUVIPropertyPage)
IMPLEMENT_DYNAMIC(CZUVIColorPage2, CZUVIPropertyPage)
IMPLEMENT_DYNAMIC(CZUVIScreenWnd, CWnd)

namespace
{
// Not IDOK: the tab control is a child of the dialog too.
constexpr int kSystemPaletteSize = 256;
constexpr int kLuminanceBarWidth = 14;

// On cancel the result is colorInit, so the caller can store the return value without testing bOk
// first.
COLORREF RunStandardColorDialog(CWnd* pOwner, COLORREF colorInit, BOOL& bOk)
{
    // ChooseColorW writes the user's custom colours back into this array; being static, it carries
    // them over to the next call.
    static COLORREF customColors[16] = {};
    CHOOSECOLORW cc = {};
    cc.lStructSize = sizeof(cc);
    cc.hwndOwner = pOwner != nullptr ? pOwner->GetSafeHwnd() : nullptr;
    cc.rgbResult = colorInit;
    cc.lpCustColors = customColors;
    // Without CC_RGBINIT the platform dialog would ignore the starting colour in rgbResult.
    cc.Flags = CC_FULLOPEN | CC_ANYCOLOR | CC_RGBINIT;
    bOk = ::ChooseColorW(&cc);
    return bOk ? cc.rgbResult : colorInit;
}

// The colour of a page's picker without its palette-index form.
void SplitColor(COLORREF color, BYTE& red, BYTE& green, BYTE& blue)
{
    red = GetRValue(color);
    green = GetGValue(color);
    blue = GetBValue(color);
}

}  // namespace

// --- CZUVIColorPage1 ---------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CZUVIColorPage1, CZUVIPropertyPage)
ON_BN_CLICKED(IDC_ZUVI_COLOR_HEX, &CZUVIColorPage1::OnHexColor)
ON_BN_CLICKED(IDC_ZUVI_COLOR_GREY, &CZUVIColorPage1::OnGreyscale)
ON_BN_DOUBLECLICKED(IDC_ZUVI_COLOR_HEX, &CZUVIColorPage1::OnDoubleClicked)
ON_BN_DOUBLECLICKED(IDC_ZUVI_COLOR_GREY, &CZUVIColorPage1::OnDoubleClicked)
END_MESSAGE_MAP()

CZUVIColorPage1::CZUVIColorPage1() : CZUVIPropertyPage(IDD_ZUVI_COLOR_PAGE_ONE) {}

// m_pDialog must be set by now, because the palette comes through it. The subclassing needs the
// child windows of the template, which exist once the page itself has been created.
BOOL CZUVIColorPage1::OnInitDialog()
{
    CZUVIPropertyPage::OnInitDialog();
    m_hexpicker.SubclassDlgItem(IDC_ZUVI_COLOR_HEX, this);
    m_hexpicker_greyscale.SubclassDlgItem(IDC_ZUVI_COLOR_GREY, this);
    m_hexpicker.SetPalette(m_pDialog->GetPalette());
    m_hexpicker_greyscale.SetPalette(m_pDialog->GetPalette());
    m_hexpicker.SetType(CZUVIColorPickerCtrl::HEX);
    m_hexpicker_greyscale.SetType(CZUVIColorPickerCtrl::HEX_GREYSCALE);
    FitPickerToPage(m_hexpicker);
    FitPickerToPage(m_hexpicker_greyscale);
    return TRUE;
}

// Only narrows a picker that is too wide; its position and height stay. In a client area 300 wide,
// a picker of 320 becomes 299, while one of 299 or less is left alone.
void CZUVIColorPage1::FitPickerToPage(CZUVIColorPickerCtrl& picker)
{
    CRect client;
    GetClientRect(client);
    CRect rect;
    picker.GetWindowRect(rect);
    ScreenToClient(rect);
    if (rect.Width() > client.Width() - 1)
        picker.SetWindowPos(nullptr, 0, 0, client.Width() - 1, rect.Height(), SWP_NOMOVE | SWP_NOZORDER);
}

void CZUVIColorPage1::SetRGB(COLORREF color)
{
    m_hexpicker.SetRGB(GetRValue(color), GetGValue(color), GetBValue(color));
    m_hexpicker_greyscale.SetRGB(GetRValue(color), GetGValue(color), GetBValue(color));
}

// The clicked picker already holds the colour, so only the preview, page two and the grey row have
// to be brought into line. OnGreyscale does the same with the two rows swapped.
void CZUVIColorPage1::OnHexColor()
{
    const COLORREF color = m_hexpicker.GetColor();
    m_pDialog->SetNewColor(color);
    m_pDialog->SetPageTwo(GetRValue(color), GetGValue(color), GetBValue(color));
    m_hexpicker_greyscale.SetRGB(GetRValue(color), GetGValue(color), GetBValue(color));
    m_hexpicker_greyscale.Invalidate();
}

void CZUVIColorPage1::OnGreyscale()
{
    const COLORREF color = m_hexpicker_greyscale.GetColor();
    m_pDialog->SetNewColor(color);
    m_pDialog->SetPageTwo(GetRValue(color), GetGValue(color), GetBValue(color));
    m_hexpicker.SetRGB(GetRValue(color), GetGValue(color), GetBValue(color));
    m_hexpicker.Invalidate();
}

// Takes no colour itself: the dialog closes with whatever SetNewColor stored last. EndDialog has
// to go to the dialog, since the page is only a child inside the sheet.
void CZUVIColorPage1::OnDoubleClicked()
{
    m_pDialog->EndDialog(IDOK);
}

// --- CZUVIColorPage2 ---------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CZUVIColorPage2, CZUVIPropertyPage)
ON_BN_CLICKED(IDC_ZUVI_COLOR_PICKER, &CZUVIColorPage2::OnColorPicker)
ON_BN_CLICKED(IDC_ZUVI_COLOR_LUMINANCE_BAR, &CZUVIColorPage2::OnLuminance)
ON_BN_DOUBLECLICKED(IDC_ZUVI_COLOR_PICKER, &CZUVIColorPage2::OnDoubleClicked)
ON_EN_CHANGE(IDC_ZUVI_COLOR_HUE, &CZUVIColorPage2::OnHLSChanged)
ON_EN_CHANGE(IDC_ZUVI_COLOR_LUM, &CZUVIColorPage2::OnHLSChanged)
ON_EN_CHANGE(IDC_ZUVI_COLOR_SAT, &CZUVIColorPage2::OnHLSChanged)
ON_EN_CHANGE(IDC_ZUVI_COLOR_RED, &CZUVIColorPage2::OnRGBChanged)
ON_EN_CHANGE(IDC_ZUVI_COLOR_GREEN, &CZUVIColorPage2::OnRGBChanged)
ON_EN_CHANGE(IDC_ZUVI_COLOR_BLUE, &CZUVIColorPage2::OnRGBChanged)
END_MESSAGE_MAP()

CZUVIColorPage2::CZUVIColorPage2() : CZUVIPropertyPage(IDD_ZUVI_COLOR_PAGE_TWO) {}

// Rounds to the nearest step and caps at 255: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5,
// cut to 255. The value must not be negative, as it is converted to unsigned.
int CZUVIColorPage2::ToEditValue(double value)
{
    return int(std::min(255u, unsigned(value * 255 + 0.5)));
}

// Gives the middle of a step instead of its lower end: 0 becomes about 0.002 and 128 about 0.504.
// For 255 the sum would be about 1.002, hence the cap at 1.
double CZUVIColorPage2::FromEditValue(int nValue)
{
    return std::min(1., (nValue + 0.5) / 255);
}

BOOL CZUVIColorPage2::OnInitDialog()
{
    CZUVIPropertyPage::OnInitDialog();
    m_wndColorPicker.SubclassDlgItem(IDC_ZUVI_COLOR_PICKER, this);
    m_wndLum.SubclassDlgItem(IDC_ZUVI_COLOR_LUMINANCE_BAR, this);
    m_wndColorPicker.SetPalette(m_pDialog->GetPalette());
    m_wndLum.SetPalette(m_pDialog->GetPalette());
    m_wndColorPicker.SetType(CZUVIColorPickerCtrl::PICKER);
    m_wndLum.SetType(CZUVIColorPickerCtrl::LUMINANCE);
    double hue = 0, lum = 0, sat = 0;
    // SetRGB may have filled the field before this window existed, so the bar is started from the
    // colour the field holds.
    m_wndColorPicker.GetHLS(&hue, &lum, &sat);
    m_wndLum.SetHLS(hue, lum, sat, TRUE);
    m_wndLum.SetLuminanceBarWidth(kLuminanceBarWidth);
    // UDM_SETRANGE takes the maximum in the low word and the minimum in the high word, so this is
    // the range 0 to 255.
    for (UINT nSpin : {IDC_ZUVI_COLOR_HUE_SPIN, IDC_ZUVI_COLOR_SAT_SPIN, IDC_ZUVI_COLOR_LUM_SPIN,
                       IDC_ZUVI_COLOR_RED_SPIN, IDC_ZUVI_COLOR_GREEN_SPIN, IDC_ZUVI_COLOR_BLUE_SPIN})
        SendDlgItemMessage(nSpin, UDM_SETRANGE, 0, MAKELPARAM(255, 0));
    // The sheet makes the page when it is first shown: the colour given before shows now.
    UpdateEdits();
    // Set last, so that change notifications arriving while the edits are still being set up are
    // ignored by CanReadEdits.
    m_bIsReady = TRUE;
    return TRUE;
}

// Fills the six numbers without touching a control; UpdateEdits shows them later. Pure red, with
// hue 0, saturation 1 and lightness 0.5, becomes 0, 255 and 128.
void CZUVIColorPage2::SetValuesFromRGB(COLORREF color)
{
    m_r = GetRValue(color);
    m_g = GetGValue(color);
    m_b = GetBValue(color);
    double hue = 0, sat = 0, lum = 0;
    // Mind the order: RGBToHSL hands back saturation before lightness, while the calls to SetHLS,
    // GetHLS and HSLToRGB put lightness first. All are doubles, so a swap would compile unnoticed.
    CZUVIDrawManager::RGBToHSL(color, &hue, &sat, &lum);
    m_h = ToEditValue(hue);
    m_s = ToEditValue(sat);
    m_l = ToEditValue(lum);
}

// Can be called before the page has a window: the pickers and the numbers keep the colour, and
// OnInitDialog puts the numbers into the edits later.
void CZUVIColorPage2::SetRGB(COLORREF color)
{
    double hue = 0, sat = 0, lum = 0;
    CZUVIDrawManager::RGBToHSL(color, &hue, &sat, &lum);
    m_wndColorPicker.SetHLS(hue, lum, sat, TRUE);
    m_wndLum.SetHLS(hue, lum, sat, TRUE);
    SetValuesFromRGB(color);
    if (GetSafeHwnd() != nullptr)
        UpdateEdits();
}

void CZUVIColorPage2::UpdateEdits()
{
    // SetDlgItemInt makes an edit send its change notification at once, which would lead back into
    // OnHLSChanged or OnRGBChanged. The flag makes both return, so the two groups of edits do not
    // keep rewriting each other.
    m_bInUpdate = TRUE;
    const std::pair<UINT, int> values[] = {{IDC_ZUVI_COLOR_RED, m_r},  {IDC_ZUVI_COLOR_GREEN, m_g},
                                           {IDC_ZUVI_COLOR_BLUE, m_b}, {IDC_ZUVI_COLOR_HUE, m_h},
                                           {IDC_ZUVI_COLOR_SAT, m_s},  {IDC_ZUVI_COLOR_LUM, m_l}};
    // An edit that already shows its value keeps its text, and so the caret of the one being typed in.
    for (const auto& [nID, nValue] : values)
    {
        BOOL bRead = FALSE;
        // An empty edit reads as 0 with bRead FALSE, so the second test is what gets a real 0
        // written there. A typed 300, held as 255, differs and is replaced; a typed 007 equals 7
        // and stays.
        if (int(GetDlgItemInt(int(nID), &bRead, FALSE)) != nValue || !bRead)
            SetDlgItemInt(int(nID), UINT(nValue), FALSE);
    }
    m_bInUpdate = FALSE;
}

// The field's hue, lightness and saturation make the colour; the rest of the dialog follows.
void CZUVIColorPage2::TakeFieldColor()
{
    // Everything is read from the field, so a handler for another control must copy its change
    // into the field first, as OnLuminance does with the lightness.
    double hue = 0, lum = 0, sat = 0;
    m_wndColorPicker.GetHLS(&hue, &lum, &sat);
    const COLORREF color = CZUVIDrawManager::HSLToRGB(hue, lum, sat);
    m_r = GetRValue(m_wndColorPicker.GetColor());
    m_g = GetGValue(m_wndColorPicker.GetColor());
    m_b = GetBValue(m_wndColorPicker.GetColor());
    m_h = ToEditValue(hue);
    m_l = ToEditValue(lum);
    m_s = ToEditValue(sat);
    m_pDialog->SetNewColor(color);
    m_pDialog->SetPageOne(GetRValue(color), GetGValue(color), GetBValue(color));
    UpdateEdits();
}

void CZUVIColorPage2::OnColorPicker()
{
    double hue = 0, lum = 0, sat = 0;
    m_wndColorPicker.GetHLS(&hue, &lum, &sat);
    // A click in the field settles hue and saturation only; the -1, outside the range 0 to 1,
    // takes the place of a lightness for the bar.
    m_wndLum.SetHLS(hue, -1, sat, TRUE);
    TakeFieldColor();
}

void CZUVIColorPage2::OnLuminance()
{
    double hue = 0, lum = 0, sat = 0;
    m_wndLum.GetHLS(&hue, &lum, &sat);
    // The reverse of OnColorPicker: the bar decides the lightness alone, and it must reach the
    // field before TakeFieldColor reads it.
    m_wndColorPicker.SetHLS(-1, lum, -1, TRUE);
    TakeFieldColor();
}

// Stops at the first edit that cannot be read, and the targets before it are already written by
// then. Callers therefore read into locals and use them only when the result is TRUE.
BOOL CZUVIColorPage2::ReadEdits(UINT nFirst, UINT nSecond, UINT nThird, int& first, int& second, int& third)
{
    int* targets[] = {&first, &second, &third};
    const UINT ids[] = {nFirst, nSecond, nThird};
    for (int i = 0; i < 3; ++i)
    {
        // An edit cleared in order to type a new number is not taken as 0: the caller returns and
        // the colour stays as it was.
        if (GetDlgItem(int(ids[i]))->GetWindowTextLength() == 0)
            return FALSE;
        BOOL bRead = FALSE;
        const UINT nValue = GetDlgItemInt(int(ids[i]), &bRead, FALSE);
        if (!bRead)
            return FALSE;
        *targets[i] = int(std::min(255u, nValue));
    }
    return TRUE;
}

// Runs on each change of a hue, lightness or saturation edit. CanReadEdits is tested first, so
// ReadEdits does not look for controls before OnInitDialog has finished.
void CZUVIColorPage2::OnHLSChanged()
{
    int h = 0, l = 0, s = 0;
    if (!CanReadEdits() || !ReadEdits(IDC_ZUVI_COLOR_HUE, IDC_ZUVI_COLOR_LUM, IDC_ZUVI_COLOR_SAT, h, l, s))
        return;
    // The typed numbers are kept as they are instead of being worked out again from the colour, so
    // rounding cannot change an edit while the user types in it.
    m_h = h;
    m_l = l;
    m_s = s;
    const COLORREF color = CZUVIDrawManager::HSLToRGB(FromEditValue(h), FromEditValue(l), FromEditValue(s));
    m_r = GetRValue(color);
    m_g = GetGValue(color);
    m_b = GetBValue(color);
    UpdateEdits();
    m_pDialog->SetNewColor(color);
    m_pDialog->SetPageOne(GetRValue(color), GetGValue(color), GetBValue(color));
    m_wndColorPicker.SetHLS(FromEditValue(h), FromEditValue(l), FromEditValue(s), TRUE);
    m_wndLum.SetHLS(FromEditValue(h), FromEditValue(l), FromEditValue(s), TRUE);
}

// The counterpart of OnHLSChanged: here red, green and blue are given, and the other three numbers
// are derived from them.
void CZUVIColorPage2::OnRGBChanged()
{
    int r = 0, g = 0, b = 0;
    if (!CanReadEdits() || !ReadEdits(IDC_ZUVI_COLOR_RED, IDC_ZUVI_COLOR_GREEN, IDC_ZUVI_COLOR_BLUE, r, g, b))
        return;
    const COLORREF color = RGB(r, g, b);
    m_pDialog->SetNewColor(color);
    m_pDialog->SetPageOne(BYTE(r), BYTE(g), BYTE(b));
    SetValuesFromRGB(color);
    UpdateEdits();
    // The pickers are set from the rounded numbers in the edits, as OnHLSChanged does, so
    // SetValuesFromRGB has to run before this.
    m_wndColorPicker.SetHLS(FromEditValue(m_h), FromEditValue(m_l), FromEditValue(m_s), TRUE);
    m_wndLum.SetHLS(FromEditValue(m_h), FromEditValue(m_l), FromEditValue(m_s), TRUE);
}

void CZUVIColorPage2::OnDoubleClicked()
{
    m_pDialog->EndDialog(IDOK);
}

// --- CZUVIScreenWnd ----------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CZUVIScreenWnd, CWnd)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_SETCURSOR()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

BOOL CZUVIScreenWnd::Create(CZUVIColorDialog* pColorDlg)
{
    // Stored before CreateEx because the window is created visible, and its mouse handlers use
    // this pointer without a test.
    m_pColorDlg = pColorDlg;
    HCURSOR hCursor = ::LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDC_ZUVI_COLOR_EYEDROPPER_CURSOR));
    const CString strClass = AfxRegisterWndClass(CS_SAVEBITS, hCursor, HBRUSH(COLOR_BTNFACE + 1), nullptr);
    CRect desktop;
    CWnd::GetDesktopWindow()->GetWindowRect(desktop);
    CClientDC screen(nullptr);
    // The screen is copied before the window exists; afterwards the window itself would be in the
    // picture.
    if (m_bmpScreen.CreateCompatibleBitmap(&screen, desktop.Width(), desktop.Height()))
    {
        CZUVIBitmapDC copy(HBITMAP(m_bmpScreen.GetSafeHandle()), screen.GetSafeHdc());
        if (copy.IsValid())
            copy.Cdc().BitBlt(0, 0, desktop.Width(), desktop.Height(), &screen, desktop.left, desktop.top, SRCCOPY);
    }
    // The window has no owner, so it does not go away with the dialog by itself; EndPicking has to
    // destroy it.
    return CreateEx(WS_EX_TOOLWINDOW, strClass, L"", WS_POPUP | WS_VISIBLE, desktop, nullptr, 0);
}

// The eyedropper reads its pixels from the screen, so what is painted here is what gets picked.
// The popup has no border, so bitmap and client area match one to one.
void CZUVIScreenWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(client);
    CZUVIBitmapDC copy(HBITMAP(m_bmpScreen.GetSafeHandle()), dc.GetSafeHdc());
    if (copy.IsValid())
        dc.BitBlt(0, 0, client.Width(), client.Height(), &copy.Cdc(), 0, 0, SRCCOPY);
}

// The picture of the screen is all there is to show.
BOOL CZUVIScreenWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

// TRUE ends the handling of the message, so the cursor that OnSelect set stays in place.
BOOL CZUVIScreenWnd::OnSetCursor(CWnd*, UINT, UINT)
{
    return TRUE;
}

// The point is converted because the dialog's picker handlers expect its own client coordinates,
// the same as they get from its own mouse messages.
void CZUVIScreenWnd::OnMouseMove(UINT, CPoint point)
{
    MapWindowPoints(m_pColorDlg, &point, 1);
    m_pColorDlg->OnPickerMouseMove(point);
}

void CZUVIScreenWnd::OnLButtonDown(UINT, CPoint point)
{
    MapWindowPoints(m_pColorDlg, &point, 1);
    m_pColorDlg->OnPickerLButtonDown(point);
}

// --- CZUVIColorDialog --------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CZUVIColorDialog, CZUVIDialog)
ON_BN_CLICKED(IDC_ZUVI_COLOR_SELECT, &CZUVIColorDialog::OnSelect)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_ACTIVATEAPP()
ON_WM_SETCURSOR()
ON_WM_SYSCOLORCHANGE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CZUVIColorDialog::CZUVIColorDialog(COLORREF clrInit, DWORD, CWnd* pParentWnd, HPALETTE hPal)
    : CZUVIDialog(IDD_ZUVI_COLOR_DIALOG, pParentWnd), m_CurrentColor(clrInit), m_NewColor(clrInit),
      m_bIsMyPalette(hPal == nullptr)
{
    // Without a caller's palette, or when attaching fails, m_pPalette stays null and OnInitDialog
    // builds one from the system palette.
    if (hPal != nullptr && m_palCaller.Attach(hPal))
        m_pPalette = &m_palCaller;
    EnableVisualManagerStyle(ZUVIGlobalData.controlsFollowTheme);
}

CZUVIColorDialog::~CZUVIColorDialog()
{
    // A CPalette deletes the handle it still holds when it is destroyed, which would take the
    // caller's palette away. Detaching does nothing harmful when none was attached.
    m_palCaller.Detach();
}

void CZUVIColorDialog::DoDataExchange(CDataExchange* pDX)
{
    CZUVIDialog::DoDataExchange(pDX);
    // Page two has a control with the same id; the two do not clash, because each is looked up
    // among the children of its own window.
    DDX_Control(pDX, IDC_ZUVI_COLOR_PICKER, m_wndColors);
    DDX_Control(pDX, IDC_ZUVI_COLOR_TAB_PLACEHOLDER, m_wndStaticPlaceHolder);
    DDX_Control(pDX, IDC_ZUVI_COLOR_SELECT, m_btnColorSelect);
}

BOOL CZUVIColorDialog::OnInitDialog()
{
    CZUVIDialog::OnInitDialog();
    // Follows the main window's right-to-left layout. It is set before CreatePages, since child
    // windows inherit the mirroring only when they are created.
    if (AfxGetMainWnd() != nullptr && AfxGetMainWnd()->GetSafeHwnd() != nullptr &&
        (AfxGetMainWnd()->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    // With 4 bits per pixel, for instance, there are just 16 colours. The pages are not created on
    // this path, which is why SetPageOne and SetPageTwo test for null.
    if (ZUVIGlobalData.bitsPerPixel < 8)
        return RunStandardDialogInstead();
    // Must come before CreatePages, as the pages fetch the palette from the dialog while they
    // initialise.
    if (m_pPalette == nullptr)
        RebuildPalette();
    m_wndColors.SetType(CZUVIColorPickerCtrl::CURRENT);
    m_wndColors.SetPalette(m_pPalette);
    m_wndColors.SetOldColor(m_CurrentColor);
    m_wndColors.SetColor(m_NewColor);

    // The pages have to exist before they are given the starting colour, because SetPageOne and
    // SetPageTwo do nothing without them.
    CreatePages();
    BYTE red = 0, green = 0, blue = 0;
    SplitColor(m_CurrentColor, red, green, blue);
    SetPageOne(red, green, blue);
    SetPageTwo(red, green, blue);
    {
        CZUVILocalResource localResource;
        m_btnColorSelect.SetImage(IDB_ZUVI_COLOR_EYEDROPPER);
        m_hcurPicker = ::LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDC_ZUVI_COLOR_EYEDROPPER_CURSOR));
    }
    return TRUE;
}

// Displays of fewer than 256 colours cannot show the pickers: the platform's dialog answers.
BOOL CZUVIColorDialog::RunStandardDialogInstead()
{
    // m_NewColor is written directly, so OnColorChanged is not called. After a cancel it holds the
    // starting colour again. When this runs from OnInitDialog, EndDialog closes the dialog before
    // it is shown.
    BOOL bOk = FALSE;
    m_NewColor = RunStandardColorDialog(GetParent(), m_CurrentColor, bOk);
    EndDialog(bOk ? IDOK : IDCANCEL);
    return TRUE;
}

// Destroys the old palette of the dialog, so pickers that were given it need SetPalette again
// afterwards. The pointer is cleared first: if creation fails, GetPalette returns null and not a
// freed object.
void CZUVIColorDialog::RebuildPalette()
{
    m_pPalette = nullptr;
    m_pOwnPalette.reset();
    // LOGPALETTE already includes one entry, so the buffer has room for 257, one more than is
    // used. The vector starts zeroed, so entries the system call does not fill stay zero.
    std::vector<BYTE> buffer(sizeof(LOGPALETTE) + kSystemPaletteSize * sizeof(PALETTEENTRY));
    auto* pLogPalette = reinterpret_cast<LOGPALETTE*>(buffer.data());
    pLogPalette->palVersion = 0x300;
    pLogPalette->palNumEntries = kSystemPaletteSize;
    CClientDC dc(nullptr);
    ::GetSystemPaletteEntries(dc.GetSafeHdc(), 0, kSystemPaletteSize, pLogPalette->palPalEntry);
    auto pPalette = std::make_unique<CPalette>();
    if (pPalette->CreatePalette(pLogPalette))
    {
        m_pOwnPalette = std::move(pPalette);
        m_pPalette = m_pOwnPalette.get();
    }
}

// The pages sit in a property sheet control where the placeholder is; a sheet that needs more room
// than the placeholder grows the dialog.
void CZUVIColorDialog::CreatePages()
{
    m_pColourSheetOne = std::make_unique<CZUVIColorPage1>();
    m_pColourSheetTwo = std::make_unique<CZUVIColorPage2>();
    // Has to precede the sheet's Create, which can run a page's OnInitDialog and with it the use
    // of this pointer.
    m_pColourSheetOne->SetDialog(this);
    m_pColourSheetTwo->SetDialog(this);
    m_pPropSheet = std::make_unique<CZUVIPropertySheetCtrl>(L"", this);
    // The unique_ptr owns the sheet, so the sheet must not delete itself when its window is
    // destroyed.
    m_pPropSheet->SetAutoDelete(FALSE);
    m_pPropSheet->EnableVisualManagerStyle(IsVisualManagerStyle());
    if (IsVisualManagerStyle())
        m_pPropSheet->SetLook(CZUVIPropertySheet::LookTabsOverlapped, 100, TRUE, TRUE);
    m_pPropSheet->AddPage(m_pColourSheetOne.get());
    m_pPropSheet->AddPage(m_pColourSheetTwo.get());

    CRect rectPlace;
    m_wndStaticPlaceHolder.GetWindowRect(rectPlace);
    ScreenToClient(rectPlace);
    if (!m_pPropSheet->Create(this, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0))
        return;
    // The sheet comes out sized to its tallest page.
    CRect rectSheet;
    m_pPropSheet->GetWindowRect(rectSheet);
    // With a placeholder 200 high and a sheet of 240, the place and the dialog both grow by 40. A
    // sheet of 180 is stretched to 200 and the dialog keeps its size.
    const int nExtraHeight = rectSheet.Height() - rectPlace.Height();
    if (nExtraHeight > 0)
        rectPlace.bottom += nExtraHeight;
    // Inserting the sheet right behind the placeholder in the window order also gives it the
    // placeholder's turn in the tab order.
    m_pPropSheet->SetWindowPos(&m_wndStaticPlaceHolder, rectPlace.left, rectPlace.top, rectPlace.Width(),
                               rectPlace.Height(), SWP_NOACTIVATE);
    if (nExtraHeight > 0)
    {
        CRect rectDialog;
        GetWindowRect(rectDialog);
        SetWindowPos(nullptr, 0, 0, rectDialog.Width(), rectDialog.Height() + nExtraHeight,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CZUVIColorDialog::SetNewColor(COLORREF rgb)
{
    const COLORREF previous = m_NewColor;
    // Only at exactly 8 bits per pixel is the colour replaced by its nearest palette entry; entry
    // 7 is stored as 0x01000007, and GetColor then returns that form.
    if (m_pPalette != nullptr && ZUVIGlobalData.bitsPerPixel == 8)
        rgb = PALETTEINDEX(WORD(m_pPalette->GetNearestPaletteIndex(rgb)));
    m_NewColor = rgb;
    if (m_wndColors.GetSafeHwnd() != nullptr)
    {
        m_wndColors.SetColor(rgb);
        // Repaints at once instead of waiting for the next paint message, so the preview keeps up
        // with the moving eyedropper.
        m_wndColors.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    // Called after the member and the preview have changed, and also when the new colour equals
    // the previous one.
    OnColorChanged(previous, rgb);
}

void CZUVIColorDialog::SetPageOne(BYTE R, BYTE G, BYTE B)
{
    if (m_pColourSheetOne != nullptr)
        m_pColourSheetOne->SetRGB(RGB(R, G, B));
}

void CZUVIColorDialog::SetPageTwo(BYTE R, BYTE G, BYTE B)
{
    if (m_pColourSheetTwo != nullptr)
        m_pColourSheetTwo->SetRGB(RGB(R, G, B));
}

// A negative key state means that Ctrl is down. The key is not swallowed: after the copy it still
// goes to the base and the focused control.
BOOL CZUVIColorDialog::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == 'C' || pMsg->wParam == VK_INSERT) &&
        ::GetKeyState(VK_CONTROL) < 0)
        CopyColorToClipboard();
    return CZUVIDialog::PreTranslateMessage(pMsg);
}

void CZUVIColorDialog::CopyColorToClipboard() const
{
    wchar_t text[64] = {};
    std::swprintf(text, 64, L"RGB(%d, %d, %d)", GetRValue(m_NewColor), GetGValue(m_NewColor), GetBValue(m_NewColor));
    // Counts the terminating null as well: RGB(255, 0, 0) has 14 characters, so 15 times 2 gives
    // 30 bytes.
    const size_t nBytes = (std::wcslen(text) + 1) * sizeof(wchar_t);
    HGLOBAL hText = ::GlobalAlloc(GMEM_MOVEABLE, nBytes);
    void* pText = hText != nullptr ? ::GlobalLock(hText) : nullptr;
    // The clipboard is emptied only once the text is ready, so a failed copy keeps what it held.
    if (pText != nullptr)
    {
        std::memcpy(pText, text, nBytes);
        ::GlobalUnlock(hText);
        if (::OpenClipboard(GetSafeHwnd()))
        {
            ::EmptyClipboard();
            // Once this succeeds the system owns the memory; clearing hText keeps the code below
            // from freeing it.
            if (::SetClipboardData(CF_UNICODETEXT, hText) != nullptr)
                hText = nullptr;
            ::CloseClipboard();
        }
    }
    // The memory is still ours if it could not be locked, the clipboard did not open or it refused
    // the data.
    if (hText != nullptr)
        ::GlobalFree(hText);
}

// --- eyedropper ----------------------------------------------------------------------------------------

void CZUVIColorDialog::OnSelect()
{
    // The loop started below dispatches messages, so the button could be pressed again during
    // picking; the flag stops a second start. The loop also needs the thread object for
    // translating messages.
    if (m_bPickerMode || AfxGetThread() == nullptr)
        return;
    m_bPickerMode = TRUE;
    ::SetCursor(m_hcurPicker);
    m_pScreenWnd = std::make_unique<CZUVIScreenWnd>();
    if (!m_pScreenWnd->Create(this))
    {
        // Picking goes on over the dialog alone until a click or deactivation ends it.
        m_pScreenWnd.reset();
        return;
    }
    SetForegroundWindow();
    BringWindowToTop();
    // With the capture, mouse messages go to the dialog even while the pointer is over the screen
    // copy.
    SetCapture();
    m_ColorBeforePicking = m_NewColor;
    RunPickerLoop();
}

// Keeps OnSelect from returning until picking is over. A left click or a change of activation
// clears m_bPickerMode while a message is dispatched, and the loop notices that at its next test.
void CZUVIColorDialog::RunPickerLoop()
{
    // Picking ends with the dialog too: when its window goes (the object may then be gone as well,
    // so the window is tested first) or its modal loop is told to end.
    const HWND hWnd = GetSafeHwnd();
    // Remembered because a modeless dialog has no modal loop: ContinueModal would be FALSE from
    // the start and end the picking at once.
    const BOOL bModal = ContinueModal();
    while (::IsWindow(hWnd) && m_bPickerMode && (!bModal || ContinueModal()))
    {
        // The message looked at is the one handled: a pump fetching afresh could dispatch a key
        // or press queued meanwhile past the picker.
        MSG msg = {};
        if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            ::WaitMessage();
            continue;
        }
        if (msg.message == WM_QUIT)
        {
            // The program quits: the outer loops must see the quit message too, with its exit code.
            ::PostQuitMessage(int(msg.wParam));
            break;
        }
        const BOOL bKey = msg.message == WM_KEYDOWN && (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE);
        // These messages are dropped and not dispatched, so Enter does not press the default
        // button and Escape does not cancel the dialog. Escape needs to restore only the preview
        // colour, since mouse moves leave the pages alone.
        if (bKey || msg.message == WM_RBUTTONDOWN || msg.message == WM_MBUTTONDOWN)
        {
            if (bKey && msg.wParam == VK_ESCAPE)
                SetNewColor(m_ColorBeforePicking);
            m_bPickerMode = FALSE;
            break;
        }
        if (!AfxGetThread()->PreTranslateMessage(&msg))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    if (::IsWindow(hWnd))
        EndPicking(TRUE);
}

// The argument has no influence; the colour has been settled before the call. The screen window
// may be missing, so it is tested before being destroyed.
void CZUVIColorDialog::EndPicking(BOOL)
{
    ReleaseCapture();
    if (m_pScreenWnd != nullptr)
    {
        m_pScreenWnd->DestroyWindow();
        m_pScreenWnd.reset();
    }
    m_bPickerMode = FALSE;
    if (AfxGetMainWnd() != nullptr && AfxGetMainWnd()->GetSafeHwnd() != nullptr)
        AfxGetMainWnd()->SetForegroundWindow();
}

void CZUVIColorDialog::OnPickerMouseMove(CPoint point)
{
    if (!m_bPickerMode)
        return;
    // GetPixel on the screen's device context wants screen coordinates, while the point arrives in
    // the dialog's.
    ClientToScreen(&point);
    CClientDC screen(nullptr);
    SetNewColor(screen.GetPixel(point));
}

// Accepts the colour sampled by the last mouse move, without reading the pixel again, and only now
// passes it to both pages. Clearing the flag lets RunPickerLoop finish and clean up.
void CZUVIColorDialog::OnPickerLButtonDown(CPoint)
{
    if (!m_bPickerMode)
        return;
    m_bPickerMode = FALSE;
    BYTE red = 0, green = 0, blue = 0;
    SplitColor(m_NewColor, red, green, blue);
    SetPageOne(red, green, blue);
    SetPageTwo(red, green, blue);
}

void CZUVIColorDialog::OnMouseMove(UINT nFlags, CPoint point)
{
    OnPickerMouseMove(point);
    CZUVIDialog::OnMouseMove(nFlags, point);
}

void CZUVIColorDialog::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The click that ends the picking is used up here and does not reach the base class.
    if (m_bPickerMode)
    {
        OnPickerLButtonDown(point);
        return;
    }
    CZUVIDialog::OnLButtonDown(nFlags, point);
}

void CZUVIColorDialog::OnActivateApp(BOOL bActive, DWORD dwThreadID)
{
    CZUVIDialog::OnActivateApp(bActive, dwThreadID);
    // Switching to another program ends the picking and keeps the colour sampled last.
    m_bPickerMode = FALSE;
}

BOOL CZUVIColorDialog::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // Windows sends this message only while the mouse is not captured, so it matters when picking
    // goes on without the screen window.
    if (m_bPickerMode)
    {
        ::SetCursor(m_hcurPicker);
        return TRUE;
    }
    return CZUVIDialog::OnSetCursor(pWnd, nHitTest, message);
}

void CZUVIColorDialog::OnSysColorChange()
{
    CZUVIDialog::OnSysColorChange();
    // A palette supplied by the caller is left as it is; only the dialog's own one follows the
    // system.
    if (!m_bIsMyPalette)
        return;
    if (ZUVIGlobalData.bitsPerPixel < 8)
    {
        ShowWindow(SW_HIDE);
        RunStandardDialogInstead();
        return;
    }
    // The old palette is gone after this, so all five pickers get the new pointer. The pages are
    // used without a null test and must have been created.
    RebuildPalette();
    for (CZUVIColorPickerCtrl* pPicker :
         {&m_wndColors, &m_pColourSheetOne->GetHoneycomb(), &m_pColourSheetOne->GetGreyRow(),
          &m_pColourSheetTwo->GetField(), &m_pColourSheetTwo->GetLuminanceBar()})
        pPicker->SetPalette(m_pPalette);
    Invalidate();
}

void CZUVIColorDialog::OnDestroy()
{
    // The eyedropper's capture and screen window go with the dialog; its loop sees the window gone.
    if (m_bPickerMode)
        EndPicking(FALSE);
    // Only the windows go here; the sheet and page objects live on until the dialog object is
    // destroyed. The dialog's own palette is released after the sheet's pickers have lost their
    // windows.
    if (m_pPropSheet != nullptr)
        m_pPropSheet->DestroyWindow();
    if (m_bIsMyPalette)
    {
        m_pPalette = nullptr;
        m_pOwnPalette.reset();
    }
    CZUVIDialog::OnDestroy();
}
