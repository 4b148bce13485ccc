/*
 * Runs the backstage's print page: it shows a preview of the frame's active view and turns the
 * page's controls into print settings. OnInitDialog makes the preview before the controls are
 * anchored and the texts are set, and the preview reports page and zoom changes back as commands.
 * DoPrint checks the numbers, then writes the choice to the record that GetPrintSettings shares
 * with the application. OnPrint then asks the backstage to close and posts the print command to
 * the main window.
 */
#include "uilib/ribbon/backstage/ZUVIRibbonBackstagePagePrint.h"

#include "resources/uilib/uilib_res.h"

#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/controls/dialogs/ZUVIControlsLayout.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/printpreview/ZUVIPrintPreviewCtrl.h"
#include "uilib/ribbon/backstage/ZUVIRibbonBackstageView.h"

#include <commctrl.h>
#include <winspool.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace print_page_captions
{
// Both InitFonts and OnCtlColor go by this list, so a caption added here gets the font and the
// theme's text colour together.
constexpr UINT kCaptions[] = {IDC_ZUVI_BACKSTAGE_PRINT_PRINT_CAPTION, IDC_ZUVI_BACKSTAGE_PRINT_PRINTER_CAPTION,
                              IDC_ZUVI_BACKSTAGE_PRINT_SETTINGS_CAPTION};

bool IsCaption(UINT nID)
{
    return std::find(std::begin(kCaptions), std::end(kCaptions), nID) != std::end(kCaptions);
}
}  // namespace print_page_captions

IMPLEMENT_DYNCREATE(CZUVIRibbonBackstagePagePrint, CZUVIDialog)

BEGIN_MESSAGE_MAP(CZUVIRibbonBackstagePagePrint, CZUVIDialog)
ON_BN_CLICKED(IDC_ZUVI_BACKSTAGE_PRINT_GO, &CZUVIRibbonBackstagePagePrint::OnPrint)
ON_BN_CLICKED(IDC_ZUVI_BACKSTAGE_PRINT_PREVIOUS, &CZUVIRibbonBackstagePagePrint::OnPreviousPage)
ON_BN_CLICKED(IDC_ZUVI_BACKSTAGE_PRINT_NEXT, &CZUVIRibbonBackstagePagePrint::OnNextPage)
ON_COMMAND(IDC_ZUVI_BACKSTAGE_PRINT_PAGE, &CZUVIRibbonBackstagePagePrint::OnPageChanged)
ON_COMMAND(IDC_ZUVI_BACKSTAGE_PRINT_ZOOM, &CZUVIRibbonBackstagePagePrint::OnZoomChanged)
ON_WM_HSCROLL()
ON_WM_DESTROY()
ON_WM_SETTINGCHANGE()
ON_WM_CTLCOLOR()
ON_COMMAND(IDC_ZUVI_BACKSTAGE_PRINT_PRINTERS, &CZUVIRibbonBackstagePagePrint::OnSelectPrinter)
ON_BN_CLICKED(IDC_ZUVI_BACKSTAGE_PRINT_PROPERTIES, &CZUVIRibbonBackstagePagePrint::OnPrinterProperties)
ON_COMMAND(IDC_ZUVI_BACKSTAGE_PRINT_COLLATE, &CZUVIRibbonBackstagePagePrint::OnSettingChosen)
ON_COMMAND(IDC_ZUVI_BACKSTAGE_PRINT_ORIENTATION, &CZUVIRibbonBackstagePagePrint::OnSettingChosen)
ON_COMMAND(IDC_ZUVI_BACKSTAGE_PRINT_PAPERS, &CZUVIRibbonBackstagePagePrint::OnSettingChosen)
ON_COMMAND(IDC_ZUVI_BACKSTAGE_PRINT_RANGE, &CZUVIRibbonBackstagePagePrint::OnSettingChosen)
ON_COMMAND(IDC_ZUVI_BACKSTAGE_PRINT_TO_FILE, &CZUVIRibbonBackstagePagePrint::OnPrintToFile)
ON_UPDATE_COMMAND_UI(IDC_ZUVI_BACKSTAGE_PRINT_TO_FILE, &CZUVIRibbonBackstagePagePrint::OnUpdatePrintToFile)
END_MESSAGE_MAP()

namespace
{
constexpr int kPrintMaxCopies = 9999;
// Fits the WORD page fields and stays below 0xFFFF, which DoPrint writes for an open end when the
// page count is unknown.
constexpr int kPrintMaxPage = 32767;
constexpr int kPrintMinZoom = 10;
// Other bits of the print dialog's flags are not carried into the shared settings.
constexpr DWORD kPrintFlagsKept = PD_SELECTION | PD_PAGENUMS | PD_COLLATE | PD_PRINTTOFILE;

// The spooler's status bits in the order their texts are joined; the texts follow one another.
constexpr DWORD kPrinterStatusBits[] = {
    0x200, 0x400000, 0x2, 0x8000, 0x100, 0x20,   0x40000, 0x1000,   0x80,   0x200000, 0x800,    0x80000,  0x8,
    0x10,  0x40,     0x1, 0x4,    0x400, 0x4000, 0x20000, 0x100000, 0x2000, 0x10000,  0x800000, 0x1000000};
constexpr DWORD kAttributeWorkOffline = 0x400;

CString LoadPrintPageText(UINT nID)
{
    CZUVILocalResource localResource;
    CString text;
    text.LoadString(nID);
    return text;
}
}  // namespace

CZUVIRibbonBackstagePagePrint::CZUVIRibbonBackstagePagePrint(UINT nIDTemplate, CWnd* pParent)
    : CZUVIDialog(nIDTemplate != 0 ? nIDTemplate : UINT(IDD_ZUVI_BACKSTAGE_PAGE_PRINT), pParent)
{
    EnableVisualManagerStyle();
    EnableLayout();
}

CZUVIRibbonBackstagePagePrint::~CZUVIRibbonBackstagePagePrint() = default;

ZUVIBackstagePrintSettings& CZUVIRibbonBackstagePagePrint::GetPrintSettings()
{
    return AfxGetPrintSettings();
}

CString CZUVIRibbonBackstagePagePrint::GetPrinterStatusText(DWORD dwStatus, DWORD dwAttributes)
{
    // A status of 0 means ready unless the printer is set to work offline. Text 8, counted from 0,
    // belongs to the table's bit 0x80, so the attribute and that bit share one text.
    if (dwStatus == 0)
        return LoadPrintPageText((dwAttributes & kAttributeWorkOffline) != 0 ? IDS_ZUVI_PRINT_STATUS_FIRST + 8
                                                                             : IDS_ZUVI_PRINT_READY);
    CString text;
    // The index picks both the bit and its text, so the table and the string resources must keep
    // the same order. Status 0xA has bits 0x2 and 0x8, at places 2 and 12, and gives those two
    // texts joined by a semicolon.
    for (size_t i = 0; i < std::size(kPrinterStatusBits); ++i)
    {
        if ((dwStatus & kPrinterStatusBits[i]) == 0)
            continue;
        if (!text.IsEmpty())
            text += L"; ";
        text += LoadPrintPageText(UINT(IDS_ZUVI_PRINT_STATUS_FIRST + i));
    }
    // Still empty when the status has only bits that the table does not list.
    return text.IsEmpty() ? LoadPrintPageText(IDS_ZUVI_PRINT_STATUS_UNKNOWN) : text;
}

CString CZUVIRibbonBackstagePagePrint::GetPrinterText(const CString& strServer, const CString& strPrinter,
                                                      DWORD dwStatus, DWORD dwAttributes)
{
    CString text = strPrinter;
    if (!strServer.IsEmpty())
    {
        CString strName = strPrinter;
        // The printer's name may carry its server in front: \\host\Laser becomes Laser, and the
        // server \\host becomes host. The format string gets the name first and the host second.
        const int nSlash = strName.ReverseFind(L'\\');
        if (nSlash >= 0)
            strName = strName.Mid(nSlash + 1);
        CString strHost = strServer;
        strHost.TrimLeft(L'\\');
        text.Format(LoadPrintPageText(IDS_ZUVI_PRINT_ON_SERVER), strName.GetString(), strHost.GetString());
    }
    return text + L"\n" + GetPrinterStatusText(dwStatus, dwAttributes);
}

void CZUVIRibbonBackstagePagePrint::DoDataExchange(CDataExchange* pDX)
{
    CZUVIDialog::DoDataExchange(pDX);
    // The first exchange attaches these members to their windows; later ones find them attached
    // and leave them so.
    DDX_Control(pDX, IDC_ZUVI_BACKSTAGE_PRINT_PRINTERS, m_wndPrinters);
    DDX_Control(pDX, IDC_ZUVI_BACKSTAGE_PRINT_PROPERTIES, m_wndProperties);
    DDX_Control(pDX, IDC_ZUVI_BACKSTAGE_PRINT_RANGE, m_wndPageRange);
    DDX_Control(pDX, IDC_ZUVI_BACKSTAGE_PRINT_COLLATE, m_wndCollate);
    DDX_Control(pDX, IDC_ZUVI_BACKSTAGE_PRINT_ORIENTATION, m_wndOrientation);
    DDX_Control(pDX, IDC_ZUVI_BACKSTAGE_PRINT_PAPERS, m_wndPapers);
}

void CZUVIRibbonBackstagePagePrint::InitFonts()
{
    // A template without one of the captions is accepted; the missing one is passed over.
    for (UINT nID : print_page_captions::kCaptions)
        if (CWnd* pCaption = GetDlgItem(int(nID)))
            pCaption->SetFont(&ZUVIGlobalData.regularFont, TRUE);
}

// The captions read as the backstage page's own text, in the theme's colour for it.
HBRUSH CZUVIRibbonBackstagePagePrint::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // The base class goes first, so the colour set below is the one that lasts; its brush is
    // returned unchanged.
    const HBRUSH hBrush = CZUVIDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    if (nCtlColor == CTLCOLOR_STATIC && pWnd != nullptr && print_page_captions::IsCaption(UINT(pWnd->GetDlgCtrlID())))
        pDC->SetTextColor(CZUVIVisualManager::GetCurrentManager()->GetBackstagePageTextColor());
    return hBrush;
}

// The library's fonts may have been made anew for the new settings.
void CZUVIRibbonBackstagePagePrint::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    InitFonts();
    CZUVIDialog::OnSettingChange(uFlags, lpszSection);
}

BOOL CZUVIRibbonBackstagePagePrint::OnInitDialog()
{
    // This runs the first data exchange, so the member controls may be used only after it.
    CZUVIDialog::OnInitDialog();
    InitFonts();
    CreatePreview();
    // A template of the caller's own must hold this spin button, the zoom slider and the print
    // button, as they are used below without a choice.
    auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_ZUVI_BACKSTAGE_PRINT_COPIES_SPIN));
    pSpin->SetRange(1, kPrintMaxCopies);
    SetDlgItemInt(IDC_ZUVI_BACKSTAGE_PRINT_COPIES, UINT(m_nCopies), FALSE);
    auto* pSlider = static_cast<CSliderCtrl*>(GetDlgItem(IDC_ZUVI_BACKSTAGE_PRINT_ZOOM_SLIDER));
    // The slider runs from 10 up to m_nZoom and starts at its low end.
    pSlider->SetRange(kPrintMinZoom, m_nZoom, FALSE);
    pSlider->SetPos(kPrintMinZoom);
    m_wndProperties.m_bDefaultClickProcess = TRUE;
    FillSettings();
    AnchorControls();
    const CPrintInfo* pInfo = GetPrintInfo();
    // Printing needs a preview and a printer; without the device mode or the device names the
    // print button is turned off.
    if (m_pPreview == nullptr || pInfo == nullptr || pInfo->m_pd.hDevMode == nullptr ||
        pInfo->m_pd.hDevNames == nullptr)
        GetDlgItem(IDC_ZUVI_BACKSTAGE_PRINT_GO)->EnableWindow(FALSE);
    UpdatePageText();
    OnZoomChanged();
    return TRUE;
}

CRuntimeClass* CZUVIRibbonBackstagePagePrint::GetPreviewClass() const
{
    return RUNTIME_CLASS(CZUVIPrintPreviewCtrl);
}

// The view the frame shows: the active view of the main window, through an MDI child's frame.
CView* CZUVIRibbonBackstagePagePrint::FindPreviewedView()
{
    CWnd* pMain = AfxGetMainWnd();
    auto* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, pMain);
    if (pFrame == nullptr)
        return nullptr;
    if (CView* pView = pFrame->GetActiveView())
        return pView;
    // With no child active, GetActiveFrame answers the frame itself, which has just been asked, so
    // only another frame is tried.
    CFrameWnd* pActive = pFrame->GetActiveFrame();
    return pActive != nullptr && pActive != pFrame ? pActive->GetActiveView() : nullptr;
}

void CZUVIRibbonBackstagePagePrint::CreatePreview()
{
    CWnd* pPlaceholder = GetDlgItem(IDC_ZUVI_BACKSTAGE_PRINT_PREVIEW);
    CRect rect;
    pPlaceholder->GetWindowRect(rect);
    // The preview becomes a child of the page, so the placeholder's screen rectangle is needed in
    // the page's coordinates.
    ScreenToClient(rect);
    pPlaceholder->ShowWindow(SW_HIDE);
    CView* pView = FindPreviewedView();
    m_pPreview = CREATE_OBJECT_OF_KIND(CZUVIPrintPreviewCtrl, GetPreviewClass());
    if (m_pPreview == nullptr)
        return;
    // The placeholder gives up its ID, so that a lookup of this ID finds the preview and not the
    // hidden control.
    pPlaceholder->SetDlgCtrlID(0);
    // The preview's class decides whether it deletes itself with a window that cannot be made.
    m_pPreview = AfxCreateOrEndWindowObject(m_pPreview,
                                            [&](CZUVIPrintPreviewCtrl& preview)
                                            {
                                                // With no view to show no window is made, and the
                                                // page goes on without a preview.
                                                return pView != nullptr &&
                                                       preview.CreateControl(WS_VISIBLE | WS_TABSTOP, rect, this,
                                                                             IDC_ZUVI_BACKSTAGE_PRINT_PREVIEW);
                                            });
    if (m_pPreview == nullptr)
        return;
    m_pPreview->SetZoom(m_nZoom, FALSE);
    m_pPreview->SetPageCommand(IDC_ZUVI_BACKSTAGE_PRINT_PAGE);
    m_pPreview->SetZoomCommand(IDC_ZUVI_BACKSTAGE_PRINT_ZOOM);
    ResetPrintSettings();
    // The view goes in last, when the zoom, both commands and the cleared settings record are in
    // place.
    m_pPreview->SetPrintView(pView);
}

// The preview ends while the page still has it as its child: gone with the page's window, one whose
// class deletes itself could not be told from one the page must delete.
void CZUVIRibbonBackstagePagePrint::OnDestroy()
{
    // The member is null before the preview ends, so a handler reached during its end finds no
    // preview instead of a dying one.
    AfxEndWindowObject(std::exchange(m_pPreview, nullptr));
    CZUVIDialog::OnDestroy();
}

void CZUVIRibbonBackstagePagePrint::AnchorControls()
{
    CZUVIControlsLayout* pLayout = GetLayout();
    if (pLayout == nullptr)
        return;
    using Anchor = CZUVIControlsLayout;
    pLayout->AddAnchor(IDC_ZUVI_BACKSTAGE_PRINT_SEPARATOR, Anchor::None, Anchor::Vert);
    // The preview is made in code and anchored by its window handle, which is why CreatePreview
    // has to run before this.
    if (m_pPreview != nullptr)
        pLayout->AddAnchor(m_pPreview->GetSafeHwnd(), Anchor::None, Anchor::Both);
    for (UINT nID : {UINT(IDC_ZUVI_BACKSTAGE_PRINT_PREVIOUS), UINT(IDC_ZUVI_BACKSTAGE_PRINT_PAGE),
                     UINT(IDC_ZUVI_BACKSTAGE_PRINT_NEXT)})
        pLayout->AddAnchor(nID, Anchor::Vert, Anchor::None);
    pLayout->AddAnchor(IDC_ZUVI_BACKSTAGE_PRINT_ZOOM, Anchor::Both, Anchor::None);
    pLayout->AddAnchor(IDC_ZUVI_BACKSTAGE_PRINT_ZOOM_SLIDER, Anchor::Both, Anchor::None);
}

void CZUVIRibbonBackstagePagePrint::UpdatePageText()
{
    // Page 0 stands for no page: the number is left blank and both buttons are off.
    const int nPage = m_pPreview != nullptr ? m_pPreview->GetCurrentPage() : 0;
    const int nCount = m_pPreview != nullptr ? m_pPreview->GetPageCount() : 0;
    CString text;
    text.Format(L"%d", nPage);
    SetDlgItemText(IDC_ZUVI_BACKSTAGE_PRINT_PAGE, nPage > 0 ? text : CString());
    GetDlgItem(IDC_ZUVI_BACKSTAGE_PRINT_PREVIOUS)->EnableWindow(nPage > 1);
    // A count of 0 means that the number of pages is not known, so Next stays on; on page 3 of 3
    // it goes off.
    GetDlgItem(IDC_ZUVI_BACKSTAGE_PRINT_NEXT)->EnableWindow(nPage > 0 && (nCount == 0 || nPage < nCount));
}

void CZUVIRibbonBackstagePagePrint::OnPreviousPage()
{
    if (m_pPreview != nullptr)
        m_pPreview->GotoPage(m_pPreview->GetCurrentPage() - 1);
    UpdatePageText();
}

void CZUVIRibbonBackstagePagePrint::OnNextPage()
{
    if (m_pPreview != nullptr)
        m_pPreview->GotoPage(m_pPreview->GetCurrentPage() + 1);
    UpdatePageText();
}

void CZUVIRibbonBackstagePagePrint::OnPageChanged()
{
    UpdatePageText();
}

void CZUVIRibbonBackstagePagePrint::OnZoomChanged()
{
    CString text;
    text.Format(L"%d %%", m_pPreview != nullptr ? m_pPreview->GetZoom() : m_nZoom);
    SetDlgItemText(IDC_ZUVI_BACKSTAGE_PRINT_ZOOM, text);
}

void CZUVIRibbonBackstagePagePrint::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    auto* pSlider = static_cast<CSliderCtrl*>(GetDlgItem(IDC_ZUVI_BACKSTAGE_PRINT_ZOOM_SLIDER));
    // The slider sends its moves as scroll messages with its own window; the handles are compared,
    // as the CWnd objects for one window can differ.
    if (pScrollBar == nullptr || pScrollBar->GetSafeHwnd() != pSlider->GetSafeHwnd())
    {
        CZUVIDialog::OnHScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    // The position is read from the slider, because nPos carries one only while the thumb is
    // dragged or released.
    if (m_pPreview != nullptr)
        m_pPreview->SetZoom(pSlider->GetPos());
    OnZoomChanged();
}

void CZUVIRibbonBackstagePagePrint::ResetPrintSettings()
{
    GetPrintSettings().bValid = FALSE;
}

// A number of an edit within its bounds; an empty edit answers 0 when that is allowed.
BOOL CZUVIRibbonBackstagePagePrint::ReadNumber(UINT nID, int nMin, int nMax, int& nValue, BOOL bEmptyAllowed)
{
    CString text;
    GetDlgItemText(int(nID), text);
    text.Trim();
    if (text.IsEmpty() && bEmptyAllowed)
    {
        nValue = 0;
        return TRUE;
    }
    wchar_t* pEnd = nullptr;
    const long nRead = std::wcstol(text.GetString(), &pEnd, 10);
    // The whole text must be a number: 12a stops at the a and is refused. A number too large for
    // long is clamped by wcstol and then fails the upper bound. On a refusal nValue stays as it
    // was and the focus goes to the edit.
    if (text.IsEmpty() || *pEnd != 0 || nRead < nMin || nRead > nMax)
    {
        GetDlgItem(int(nID))->SetFocus();
        return FALSE;
    }
    nValue = int(nRead);
    return TRUE;
}

BOOL CZUVIRibbonBackstagePagePrint::DoPrint()
{
    CPrintInfo* pInfo = GetPrintInfo();
    if (m_pPreview == nullptr || pInfo == nullptr)
        return FALSE;
    const int nPages = m_pPreview->GetPageCount();
    // A count of 12 allows pages up to 12; an unknown count, or one above 32767, allows up to
    // 32767.
    const int nLast = nPages > 0 ? std::min(nPages, kPrintMaxPage) : kPrintMaxPage;
    int nCopies = 0;
    int nFrom = 0;
    int nTo = 0;
    // The checks stop at the first bad number, so the focus stays in that edit.
    if (!ReadNumber(IDC_ZUVI_BACKSTAGE_PRINT_COPIES, 1, kPrintMaxCopies, nCopies, FALSE) ||
        !ReadNumber(IDC_ZUVI_BACKSTAGE_PRINT_FROM, 1, nLast, nFrom, TRUE) ||
        !ReadNumber(IDC_ZUVI_BACKSTAGE_PRINT_TO, 1, nLast, nTo, TRUE))
    {
        ::MessageBeep(MB_ICONEXCLAMATION);
        return FALSE;
    }
    ApplySettings(TRUE, FALSE);

    const int nEntry = m_wndPageRange.GetGallery().GetSelectedItem();
    // The gallery's entries and m_pageRanges share their index; no selection, or one outside the
    // list, prints all pages.
    const PageRange range =
        nEntry >= 0 && nEntry < int(m_pageRanges.size()) ? m_pageRanges[size_t(nEntry)] : PageRange::All;
    PRINTDLGW& pd = pInfo->m_pd;
    // Both range bits are cleared first, or a choice from an earlier print would remain; with
    // neither set, all pages are meant.
    pd.Flags &= ~DWORD(PD_SELECTION | PD_PAGENUMS);
    switch (range)
    {
    case PageRange::All:
        break;
    case PageRange::Selection:
        pd.Flags |= PD_SELECTION;
        break;
    case PageRange::Current:
        pd.nFromPage = pd.nToPage = WORD(m_pPreview->GetCurrentPage());
        pd.Flags |= PD_PAGENUMS;
        break;
    case PageRange::Custom:
        // An empty To prints from From to the end.
        pd.nFromPage = WORD(nFrom > 0 ? nFrom : 1);
        // With 10 pages, From 3 and an empty To give 3 to 10, and two empty edits give 1 to 10.
        // With the count unknown the end is 0xFFFF.
        pd.nToPage = WORD(nTo > 0 ? nTo : (nPages > 0 ? nPages : 0xFFFF));
        // A range such as 5 to 2 is refused before the shared record is written, so that record
        // stays as it was.
        if (pd.nToPage < pd.nFromPage)
        {
            ::MessageBeep(MB_ICONEXCLAMATION);
            return FALSE;
        }
        pd.Flags |= PD_PAGENUMS;
        break;
    }
    ZUVIBackstagePrintSettings& settings = GetPrintSettings();
    settings.dwFlags = pd.Flags & kPrintFlagsKept;
    settings.nFromPage = pd.nFromPage;
    settings.nToPage = pd.nToPage;
    // A copy count of 0 in the dialog's record is stored as 1.
    settings.nCopies = std::max<int>(pd.nCopies, 1);
    // Set after the other fields, so the record counts as valid only once it is complete.
    settings.bValid = TRUE;
    return TRUE;
}

// The settings are kept, the backstage closes, and the frame prints.
void CZUVIRibbonBackstagePagePrint::OnPrint()
{
    // After a refused entry the backstage stays open, so the number can be corrected.
    if (!DoPrint())
        return;
    CWnd* pFrame = AfxGetMainWnd();
    for (CWnd* pWnd = GetParent(); pWnd != nullptr; pWnd = pWnd->GetParent())
        if (auto* pView = DYNAMIC_DOWNCAST(CZUVIRibbonBackstageView, pWnd))
        {
            // Posted, since the page lies inside this view and is still handling the click.
            pView->PostMessage(WM_CLOSE);
            break;
        }
    // Posted after the close, so on the same thread's queue the close comes first. The print
    // command goes to the main window, which does not end with the backstage.
    if (pFrame != nullptr)
        pFrame->PostMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
}
