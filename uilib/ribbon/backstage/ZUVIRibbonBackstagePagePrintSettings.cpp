// The print page's settings: the printers the spooler knows, the chosen printer's papers, the
// page range, collation and orientation galleries, and their way into and out of the application's
// printer settings.

#include "uilib/ribbon/backstage/ZUVIRibbonBackstagePagePrint.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/frames/printpreview/ZUVIPrintPreviewCtrl.h"
#include "uilib/ribbon/backstage/ZUVIRibbonBackstageView.h"

#include <winspool.h>

#include <algorithm>
#include <memory>

namespace
{
constexpr int kSettingsMaxCopies = 9999;
constexpr DWORD kAttributeNetwork = 0x10;
constexpr DWORD kAttributeFax = 0x4000;
constexpr DWORD kAttributeDefault = 0x4;
// The shell library's printer icons: local, local default, network, network default, fax, fax
// default, and two more; the newer image library has better ones for the first five.
constexpr int kShellPrinterIcons[] = {17, 168, 140, 169, 196, 197, 199, 198};
constexpr int kImageResPrinterIcons[] = {51, 49, 53, 50, 76};
// Paper ids with their own gallery image, in image order from 1.
constexpr short kPaperImageIds[] = {1, 3, 5, 7, 8, 9, 11};
constexpr int kPaperNameLength = 64;

CString PrintSettingsText(UINT nID)
{
    CZUVILocalResource localResource;
    CString text;
    text.LoadString(nID);
    return text;
}

struct DevNamesText
{
    CString strDriver;
    CString strDevice;
    CString strPort;
};

BOOL ReadDevNames(HGLOBAL hDevNames, DevNamesText& names)
{
    const auto* pNames = hDevNames != nullptr ? static_cast<const DEVNAMES*>(::GlobalLock(hDevNames)) : nullptr;
    if (pNames == nullptr)
        return FALSE;
    const auto* pText = reinterpret_cast<LPCWSTR>(pNames);
    names.strDriver = pText + pNames->wDriverOffset;
    names.strDevice = pText + pNames->wDeviceOffset;
    names.strPort = pText + pNames->wOutputOffset;
    ::GlobalUnlock(hDevNames);
    return TRUE;
}

// A movable zeroed block: the offsets, then driver, device and port one after the other.
HGLOBAL BuildDevNames(const DevNamesText& names)
{
    constexpr WORD kHeaderChars = sizeof(DEVNAMES) / sizeof(wchar_t);
    const size_t nChars =
        kHeaderChars + names.strDriver.GetLength() + names.strDevice.GetLength() + names.strPort.GetLength() + 3;
    HGLOBAL hDevNames = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, nChars * sizeof(wchar_t));
    auto* pNames = hDevNames != nullptr ? static_cast<DEVNAMES*>(::GlobalLock(hDevNames)) : nullptr;
    if (pNames == nullptr)
        return hDevNames;
    auto* pText = reinterpret_cast<LPWSTR>(pNames);
    WORD nOffset = kHeaderChars;
    for (auto [pOffset, pString] :
         {std::pair{&pNames->wDriverOffset, &names.strDriver}, std::pair{&pNames->wDeviceOffset, &names.strDevice},
          std::pair{&pNames->wOutputOffset, &names.strPort}})
    {
        *pOffset = nOffset;
        wcscpy(pText + nOffset, pString->GetString());
        nOffset = WORD(nOffset + pString->GetLength() + 1);
    }
    ::GlobalUnlock(hDevNames);
    return hDevNames;
}

// An open printer handle that closes itself; null when the printer cannot be opened.
struct PrinterHandle
{
    explicit PrinterHandle(const CString& strName)
    {
        if (!::OpenPrinterW(const_cast<LPWSTR>(strName.GetString()), &hPrinter, nullptr))
            hPrinter = nullptr;
    }
    ~PrinterHandle()
    {
        if (hPrinter != nullptr)
            ::ClosePrinter(hPrinter);
    }
    PrinterHandle(const PrinterHandle&) = delete;
    PrinterHandle& operator=(const PrinterHandle&) = delete;
    HANDLE hPrinter = nullptr;
};

// The driver's default settings of the printer as a movable block, or null.
HGLOBAL BuildDefaultDevMode(const CString& strPrinter)
{
    PrinterHandle printer(strPrinter);
    if (printer.hPrinter == nullptr)
        return nullptr;
    LPWSTR pName = const_cast<LPWSTR>(strPrinter.GetString());
    const LONG nSize = ::DocumentPropertiesW(nullptr, printer.hPrinter, pName, nullptr, nullptr, 0);
    if (nSize <= 0)
        return nullptr;
    HGLOBAL hDevMode = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size_t(nSize));
    auto* pMode = hDevMode != nullptr ? static_cast<DEVMODEW*>(::GlobalLock(hDevMode)) : nullptr;
    if (pMode == nullptr)
        return hDevMode;
    const LONG nResult = ::DocumentPropertiesW(nullptr, printer.hPrinter, pName, pMode, nullptr, DM_OUT_BUFFER);
    ::GlobalUnlock(hDevMode);
    if (nResult != IDOK)
    {
        ::GlobalFree(hDevMode);
        return nullptr;
    }
    return hDevMode;
}

HICON LoadPrinterIcon(HMODULE hLibrary, int nResource, int cx)
{
    return hLibrary != nullptr ? HICON(::LoadImageW(hLibrary, MAKEINTRESOURCEW(nResource), IMAGE_ICON, cx, cx, 0))
                               : nullptr;
}
}  // namespace

int CZUVIRibbonBackstagePagePrint::GetPrinterIcon(DWORD dwAttributes, BOOL bDefault)
{
    int nIcon = 0;
    if ((dwAttributes & kAttributeNetwork) != 0)
        nIcon = 2;
    else if ((dwAttributes & kAttributeFax) != 0)
        nIcon = 4;
    return nIcon + ((bDefault || (dwAttributes & kAttributeDefault) != 0) ? 1 : 0);
}

CPrintInfo* CZUVIRibbonBackstagePagePrint::GetPrintInfo() const
{
    return m_pPreview != nullptr ? m_pPreview->GetPrintInfo() : nullptr;
}

int CZUVIRibbonBackstagePagePrint::FindPageRangeEntry(PageRange range) const
{
    const auto found = std::find(m_pageRanges.begin(), m_pageRanges.end(), range);
    return found == m_pageRanges.end() ? -1 : int(found - m_pageRanges.begin());
}

void CZUVIRibbonBackstagePagePrint::FillSettings()
{
    const CPrintInfo* pInfo = GetPrintInfo();
    if (pInfo == nullptr || pInfo->m_pd.hDevMode == nullptr || pInfo->m_pd.hDevNames == nullptr)
    {
        for (UINT nID : {UINT(IDC_ZUVI_BACKSTAGE_PRINT_COPIES), UINT(IDC_ZUVI_BACKSTAGE_PRINT_COPIES_SPIN),
                         UINT(IDC_ZUVI_BACKSTAGE_PRINT_PRINTERS), UINT(IDC_ZUVI_BACKSTAGE_PRINT_PROPERTIES),
                         UINT(IDC_ZUVI_BACKSTAGE_PRINT_RANGE), UINT(IDC_ZUVI_BACKSTAGE_PRINT_FROM),
                         UINT(IDC_ZUVI_BACKSTAGE_PRINT_TO), UINT(IDC_ZUVI_BACKSTAGE_PRINT_COLLATE),
                         UINT(IDC_ZUVI_BACKSTAGE_PRINT_ORIENTATION), UINT(IDC_ZUVI_BACKSTAGE_PRINT_PAPERS)})
            GetDlgItem(int(nID))->EnableWindow(FALSE);
        return;
    }
    FillPageRanges(*pInfo);
    m_wndCollate.Clear();
    m_wndCollate.AddItem(PrintSettingsText(IDS_ZUVI_PRINT_COLLATED));
    m_wndCollate.AddItem(PrintSettingsText(IDS_ZUVI_PRINT_UNCOLLATED));
    m_wndOrientation.Clear();
    m_wndOrientation.AddItem(PrintSettingsText(IDS_ZUVI_PRINT_PORTRAIT));
    m_wndOrientation.AddItem(PrintSettingsText(IDS_ZUVI_PRINT_LANDSCAPE));
    SetDlgItemInt(IDC_ZUVI_BACKSTAGE_PRINT_FROM, pInfo->m_pd.nFromPage, FALSE);
    if (pInfo->m_pd.nToPage != 0xFFFF)
        SetDlgItemInt(IDC_ZUVI_BACKSTAGE_PRINT_TO, pInfo->m_pd.nToPage, FALSE);
    FillPrinters();
}

void CZUVIRibbonBackstagePagePrint::FillPageRanges(const CPrintInfo& info)
{
    m_wndPageRange.Clear();
    m_pageRanges.clear();
    auto add = [this](PageRange range, UINT nTextID)
    {
        m_wndPageRange.AddItem(PrintSettingsText(nTextID));
        m_pageRanges.push_back(range);
    };
    add(PageRange::All, IDS_ZUVI_PRINT_ALL_PAGES);
    if ((info.m_pd.Flags & PD_NOSELECTION) == 0)
        add(PageRange::Selection, IDS_ZUVI_PRINT_SELECTION);
    if ((info.m_pd.Flags & PD_NOPAGENUMS) == 0 && m_pPreview->GetPageCount() != 1)
    {
        add(PageRange::Current, IDS_ZUVI_PRINT_CURRENT_PAGE);
        add(PageRange::Custom, IDS_ZUVI_PRINT_CUSTOM_RANGE);
    }
    else
    {
        GetDlgItem(IDC_ZUVI_BACKSTAGE_PRINT_FROM)->EnableWindow(FALSE);
        GetDlgItem(IDC_ZUVI_BACKSTAGE_PRINT_TO)->EnableWindow(FALSE);
    }
    PageRange selected = PageRange::All;
    if ((info.m_pd.Flags & PD_SELECTION) != 0)
        selected = PageRange::Selection;
    else if ((info.m_pd.Flags & PD_PAGENUMS) != 0)
        selected = PageRange::Custom;
    m_wndPageRange.SelectItem(std::max(FindPageRangeEntry(selected), 0));
}

// One entry per printer the spooler knows; the application's printer is chosen, else the first.
void CZUVIRibbonBackstagePagePrint::FillPrinters()
{
    m_wndPrinters.Clear();
    m_printers.clear();
    CZUVIToolBarImages& icons = m_wndPrinters.GetGallery().GetImages();
    if (icons.GetCount() == 0)
    {
        const int cx = ::GetSystemMetrics(SM_CXICON);
        icons.SetImageSize(SIZE{cx, cx});
        HMODULE hShell = ::LoadLibraryExW(L"shell32.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
        HMODULE hImageRes = ::LoadLibraryExW(L"imageres.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
        for (size_t i = 0; i < std::size(kShellPrinterIcons); ++i)
        {
            HICON hIcon = i < std::size(kImageResPrinterIcons)
                              ? LoadPrinterIcon(hImageRes, kImageResPrinterIcons[i], cx)
                              : nullptr;
            if (hIcon == nullptr)
                hIcon = LoadPrinterIcon(hShell, kShellPrinterIcons[i], cx);
            if (hIcon != nullptr)
            {
                icons.AddIcon(hIcon, TRUE);
                ::DestroyIcon(hIcon);
            }
        }
        for (HMODULE hLibrary : {hShell, hImageRes})
            if (hLibrary != nullptr)
                ::FreeLibrary(hLibrary);
    }

    const DWORD dwFlags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS | PRINTER_ENUM_NETWORK;
    DWORD cbNeeded = 0;
    DWORD nCount = 0;
    ::EnumPrintersW(dwFlags, nullptr, 2, nullptr, 0, &cbNeeded, &nCount);
    std::vector<BYTE> buffer(cbNeeded);
    if (cbNeeded == 0 || !::EnumPrintersW(dwFlags, nullptr, 2, buffer.data(), cbNeeded, &cbNeeded, &nCount))
        nCount = 0;
    CString strDefault;
    DWORD cchDefault = 0;
    ::GetDefaultPrinterW(nullptr, &cchDefault);
    if (cchDefault > 1)
    {
        std::vector<wchar_t> name(cchDefault + 1);
        if (::GetDefaultPrinterW(name.data(), &cchDefault))
            strDefault = name.data();
    }
    DevNamesText current;
    ReadDevNames(AfxGetAppPrinter().hDevNames, current);

    const auto* pInfo = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
    int nSelect = -1;
    for (DWORD i = 0; i < nCount; ++i)
    {
        const PRINTER_INFO_2W& printer = pInfo[i];
        XPrinterInfo info;
        info.strServerName = printer.pServerName != nullptr ? printer.pServerName : L"";
        info.strPrinterName = printer.pPrinterName != nullptr ? printer.pPrinterName : L"";
        info.strPortName = printer.pPortName != nullptr ? printer.pPortName : L"";
        info.strDriverName = printer.pDriverName != nullptr ? printer.pDriverName : L"";
        info.dwAttributes = printer.Attributes;
        info.dwStatus = printer.Status;
        m_wndPrinters.AddItem(GetPrinterText(info.strServerName, info.strPrinterName, info.dwStatus, info.dwAttributes),
                              GetPrinterIcon(info.dwAttributes, info.strPrinterName == strDefault));
        if (nSelect < 0 && info.strPrinterName == current.strDevice && info.strPortName == current.strPort)
            nSelect = int(i);
        m_printers.push_back(info);
    }
    m_wndPrinters.AddSubItem(IDC_ZUVI_BACKSTAGE_PRINT_TO_FILE, PrintSettingsText(IDS_ZUVI_PRINT_TO_FILE));
    if (m_printers.empty())
    {
        m_wndPrinters.EnableWindow(FALSE);
        return;
    }
    m_wndPrinters.SelectItem(std::max(nSelect, 0));
    if (nSelect < 0)
    {
        ChoosePrinter(0);
        return;
    }
    const CPrintInfo* pPrintInfo = GetPrintInfo();
    const auto* pMode = static_cast<const DEVMODEW*>(::GlobalLock(pPrintInfo->m_pd.hDevMode));
    const short nPaper = pMode != nullptr ? pMode->dmPaperSize : 0;
    ::GlobalUnlock(pPrintInfo->m_pd.hDevMode);
    FillPapers(nPaper);
    ApplySettings(FALSE, FALSE);
}

// The chosen printer's papers; the wanted one is chosen when the printer has it, and becomes the
// printer's paper.
void CZUVIRibbonBackstagePagePrint::FillPapers(short nWantedPaper)
{
    m_wndPapers.Clear();
    m_papers.clear();
    const int nPrinter = m_wndPrinters.GetGallery().GetSelectedItem();
    CPrintInfo* pInfo = GetPrintInfo();
    if (nPrinter >= 0 && nPrinter < int(m_printers.size()) && pInfo != nullptr)
    {
        const XPrinterInfo& printer = m_printers[size_t(nPrinter)];
        LPCWSTR pDevice = printer.strPrinterName;
        LPCWSTR pPort = printer.strPortName;
        const int nCount = ::DeviceCapabilitiesW(pDevice, pPort, DC_PAPERS, nullptr, nullptr);
        if (nCount > 0)
        {
            std::vector<WORD> ids(static_cast<size_t>(nCount));
            std::vector<POINT> sizes(static_cast<size_t>(nCount));
            std::vector<wchar_t> names(size_t(nCount) * kPaperNameLength + 1);
            ::DeviceCapabilitiesW(pDevice, pPort, DC_PAPERS, reinterpret_cast<LPWSTR>(ids.data()), nullptr);
            ::DeviceCapabilitiesW(pDevice, pPort, DC_PAPERSIZE, reinterpret_cast<LPWSTR>(sizes.data()), nullptr);
            ::DeviceCapabilitiesW(pDevice, pPort, DC_PAPERNAMES, names.data(), nullptr);
            const CString strSizeFormat = PrintSettingsText(IDS_ZUVI_PRINT_PAPER_SIZE);
            for (int i = 0; i < nCount; ++i)
            {
                XPaperInfo paper;
                paper.nPaperId = short(ids[size_t(i)]);
                paper.strName = CString(names.data() + size_t(i) * kPaperNameLength, kPaperNameLength);
                paper.strName = paper.strName.Left(int(wcsnlen(paper.strName, kPaperNameLength)));
                paper.nWidth = sizes[size_t(i)].x;
                paper.nHeight = sizes[size_t(i)].y;
                if (paper.strName.IsEmpty())
                    continue;
                CString strSize;
                strSize.Format(strSizeFormat, paper.nWidth / 100.0, paper.nHeight / 100.0);
                const short* pImage = std::find(std::begin(kPaperImageIds), std::end(kPaperImageIds), paper.nPaperId);
                const int nImage =
                    pImage != std::end(kPaperImageIds) ? int(pImage - std::begin(kPaperImageIds)) + 1 : 0;
                m_wndPapers.AddItem(paper.strName + L"\n" + strSize, nImage);
                m_papers.push_back(paper);
            }
        }
    }
    if (m_papers.empty())
    {
        m_wndPapers.EnableWindow(FALSE);
        return;
    }
    m_wndPapers.EnableWindow(TRUE);
    const auto found = std::find_if(m_papers.begin(), m_papers.end(),
                                    [nWantedPaper](const XPaperInfo& paper) { return paper.nPaperId == nWantedPaper; });
    m_wndPapers.SelectItem(found != m_papers.end() ? int(found - m_papers.begin()) : 0);
}

// Another printer becomes the application's printer; the paper stays when the new printer has it.
void CZUVIRibbonBackstagePagePrint::ChoosePrinter(int nPrinter)
{
    CPrintInfo* pInfo = GetPrintInfo();
    if (pInfo == nullptr || nPrinter < 0 || nPrinter >= int(m_printers.size()))
        return;
    const XPrinterInfo& printer = m_printers[size_t(nPrinter)];
    DevNamesText current;
    ReadDevNames(AfxGetAppPrinter().hDevNames, current);
    short nPaper = 0;
    if (const auto* pMode = static_cast<const DEVMODEW*>(::GlobalLock(pInfo->m_pd.hDevMode)))
    {
        nPaper = pMode->dmPaperSize;
        ::GlobalUnlock(pInfo->m_pd.hDevMode);
    }
    if (current.strDriver != printer.strDriverName || current.strDevice != printer.strPrinterName ||
        current.strPort != printer.strPortName)
    {
        HGLOBAL hDevMode = BuildDefaultDevMode(printer.strPrinterName);
        if (hDevMode == nullptr)
            return;
        HGLOBAL hDevNames = BuildDevNames({printer.strDriverName, printer.strPrinterName, printer.strPortName});
        // The print record shares the application's printer; it must not keep the freed one.
        for (HGLOBAL hOwn : {pInfo->m_pd.hDevMode, pInfo->m_pd.hDevNames})
            if (hOwn != nullptr && !AfxIsAppPrinterBlock(hOwn))
                ::GlobalFree(hOwn);
        AfxSelectPrinter(hDevNames, hDevMode);
        pInfo->m_pd.hDevNames = hDevNames;
        pInfo->m_pd.hDevMode = hDevMode;
    }
    ApplySettings(TRUE, FALSE);
    FillPapers(nPaper);
    ApplySettings(FALSE, !m_papers.empty());
}

BOOL CZUVIRibbonBackstagePagePrint::LetDriverValidate(CPrintInfo& info, DEVMODEW& mode, DWORD dwMode)
{
    DevNamesText names;
    if (!ReadDevNames(info.m_pd.hDevNames, names))
        return FALSE;
    PrinterHandle printer(names.strDevice);
    if (printer.hPrinter == nullptr)
        return FALSE;
    CWnd* pOwner = this;
    for (CWnd* pWnd = GetParent(); pWnd != nullptr; pWnd = pWnd->GetParent())
        if (pWnd->IsKindOf(RUNTIME_CLASS(CZUVIRibbonBackstageView)))
            pOwner = pWnd;
    return ::DocumentPropertiesW(pOwner->GetSafeHwnd(), printer.hPrinter,
                                 const_cast<LPWSTR>(names.strDevice.GetString()), &mode, &mode, dwMode) == IDOK;
}

void CZUVIRibbonBackstagePagePrint::ApplyControlsToDevice(CPrintInfo& info, DEVMODEW& mode)
{
    int nCopies = int(GetDlgItemInt(IDC_ZUVI_BACKSTAGE_PRINT_COPIES, nullptr, FALSE));
    nCopies = std::clamp(nCopies, 1, kSettingsMaxCopies);
    m_nCopies = nCopies;
    const BOOL bCollate = m_wndCollate.GetGallery().GetSelectedItem() == 0;
    if ((info.m_pd.Flags & PD_USEDEVMODECOPIESANDCOLLATE) != 0)
    {
        mode.dmCopies = short(nCopies);
        mode.dmCollate = bCollate ? DMCOLLATE_TRUE : DMCOLLATE_FALSE;
    }
    else
    {
        mode.dmCopies = 1;
        info.m_pd.nCopies = WORD(nCopies);
        info.m_pd.Flags = bCollate ? (info.m_pd.Flags | PD_COLLATE) : (info.m_pd.Flags & ~DWORD(PD_COLLATE));
    }
    if ((mode.dmFields & DM_ORIENTATION) != 0)
        mode.dmOrientation =
            m_wndOrientation.GetGallery().GetSelectedItem() == 1 ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    const int nPaper = m_wndPapers.GetGallery().GetSelectedItem();
    if (nPaper >= 0 && nPaper < int(m_papers.size()))
    {
        mode.dmPaperSize = m_papers[size_t(nPaper)].nPaperId;
        mode.dmFields |= DM_PAPERSIZE;
    }
    LetDriverValidate(info, mode, DM_IN_BUFFER | DM_OUT_BUFFER);
    if ((info.m_pd.Flags & PD_USEDEVMODECOPIESANDCOLLATE) != 0)
    {
        info.m_pd.nCopies = 1;
        info.m_pd.Flags &= ~DWORD(PD_COLLATE);
    }
}

void CZUVIRibbonBackstagePagePrint::ApplyDeviceToControls(const CPrintInfo& info, const DEVMODEW& mode)
{
    const BOOL bDriverCopies = (info.m_pd.Flags & PD_USEDEVMODECOPIESANDCOLLATE) != 0;
    SetDlgItemInt(IDC_ZUVI_BACKSTAGE_PRINT_COPIES, bDriverCopies ? mode.dmCopies : info.m_pd.nCopies, FALSE);
    const BOOL bCollate = bDriverCopies ? mode.dmCollate == DMCOLLATE_TRUE : (info.m_pd.Flags & PD_COLLATE) != 0;
    m_wndCollate.SelectItem(bCollate ? 0 : 1);
    m_wndCollate.EnableWindow(!bDriverCopies || (mode.dmFields & DM_COLLATE) != 0);
    m_wndOrientation.SelectItem(mode.dmOrientation == DMORIENT_LANDSCAPE ? 1 : 0);
    m_wndOrientation.EnableWindow((mode.dmFields & DM_ORIENTATION) != 0);
    const auto found = std::find_if(m_papers.begin(), m_papers.end(),
                                    [&mode](const XPaperInfo& paper) { return paper.nPaperId == mode.dmPaperSize; });
    if (found != m_papers.end())
        m_wndPapers.SelectItem(int(found - m_papers.begin()));
}

void CZUVIRibbonBackstagePagePrint::ApplySettings(BOOL bToDevice, BOOL bRefreshPreview)
{
    CPrintInfo* pInfo = GetPrintInfo();
    if (pInfo == nullptr || pInfo->m_pd.hDevMode == nullptr)
        return;
    auto* pMode = static_cast<DEVMODEW*>(::GlobalLock(pInfo->m_pd.hDevMode));
    if (pMode == nullptr)
        return;
    if (bToDevice)
        ApplyControlsToDevice(*pInfo, *pMode);
    else
        ApplyDeviceToControls(*pInfo, *pMode);
    ::GlobalUnlock(pInfo->m_pd.hDevMode);
    if (bRefreshPreview && m_pPreview != nullptr)
    {
        m_pPreview->Refresh();
        UpdatePageText();
    }
}

void CZUVIRibbonBackstagePagePrint::OnSelectPrinter()
{
    ChoosePrinter(m_wndPrinters.GetGallery().GetSelectedItem());
}

void CZUVIRibbonBackstagePagePrint::OnPrinterProperties()
{
    CPrintInfo* pInfo = GetPrintInfo();
    if (pInfo == nullptr || pInfo->m_pd.hDevMode == nullptr || m_wndPrinters.GetGallery().GetSelectedItem() < 0)
        return;
    auto* pMode = static_cast<DEVMODEW*>(::GlobalLock(pInfo->m_pd.hDevMode));
    const BOOL bChanged =
        pMode != nullptr && LetDriverValidate(*pInfo, *pMode, DM_IN_BUFFER | DM_OUT_BUFFER | DM_IN_PROMPT);
    ::GlobalUnlock(pInfo->m_pd.hDevMode);
    if (bChanged)
        ApplySettings(FALSE, TRUE);
}

void CZUVIRibbonBackstagePagePrint::OnSettingChosen()
{
    ApplySettings(TRUE, TRUE);
}

void CZUVIRibbonBackstagePagePrint::OnPrintToFile()
{
    if (CPrintInfo* pInfo = GetPrintInfo())
        pInfo->m_pd.Flags ^= PD_PRINTTOFILE;
}

void CZUVIRibbonBackstagePagePrint::OnUpdatePrintToFile(CCmdUI* pCmdUI)
{
    const CPrintInfo* pInfo = GetPrintInfo();
    pCmdUI->Enable(pInfo != nullptr);
    pCmdUI->SetCheck(pInfo != nullptr && (pInfo->m_pd.Flags & PD_PRINTTOFILE) != 0);
}
