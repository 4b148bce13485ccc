#pragma once
// The backstage's print page: the copies, the printer, the page range, collation, orientation and
// paper at the left, a live preview of the active view with page navigation and zoom at the right.
// Print keeps the chosen settings for the framework's next direct print and closes the backstage
// view; the printer, orientation and paper live in the application's printer settings.

#include "platform/mfc/MfcPrinting.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/buttons/ZUVIURLLinkButton.h"
#include "uilib/ribbon/galleries/ZUVIRibbonComboGalleryCtrl.h"

#include <vector>

class CZUVIPrintPreviewCtrl;

// What the print page chose for the next print job; valid until the page is shown again.
using ZUVIBackstagePrintSettings = AFX_PRINT_SETTINGS;

class CZUVIRibbonBackstagePagePrint : public CZUVIDialog
{
    DECLARE_DYNCREATE(CZUVIRibbonBackstagePagePrint)
public:
    struct XPrinterInfo
    {
        CString strServerName;
        CString strPrinterName;
        CString strPortName;
        CString strDriverName;
        DWORD dwAttributes = 0;
        DWORD dwStatus = 0;
    };
    struct XPaperInfo
    {
        short nPaperId = 0;
        CString strName;
        // Tenths of a millimetre.
        int nWidth = 0;
        int nHeight = 0;
    };
    // The entries the page-range gallery may offer.
    enum class PageRange
    {
        All,
        Selection,
        Current,
        Custom
    };

    explicit CZUVIRibbonBackstagePagePrint(UINT nIDTemplate = 0, CWnd* pParent = nullptr);
    ~CZUVIRibbonBackstagePagePrint() override;

    static ZUVIBackstagePrintSettings& GetPrintSettings();
    // The preview's zoom, in per cent, when the page's window is created.
    void SetInitialZoom(int nZoom) { m_nZoom = nZoom; }
    // The spooler's status bits as text, joined with "; "; attributes tell an idle off-line printer.
    static CString GetPrinterStatusText(DWORD dwStatus, DWORD dwAttributes);
    // "name" or "name on server", then a line break and the status.
    static CString GetPrinterText(const CString& strServer, const CString& strPrinter, DWORD dwStatus,
                                  DWORD dwAttributes);
    // 0 for a local printer, 2 for a network one, 4 for a fax; one more for the default printer.
    static int GetPrinterIcon(DWORD dwAttributes, BOOL bDefault);

    CZUVIPrintPreviewCtrl* GetPreview() const { return m_pPreview; }
    CZUVIRibbonComboGalleryCtrl& GetPrinters() { return m_wndPrinters; }
    CZUVIRibbonComboGalleryCtrl& GetPageRanges() { return m_wndPageRange; }
    CZUVIRibbonComboGalleryCtrl& GetCollation() { return m_wndCollate; }
    CZUVIRibbonComboGalleryCtrl& GetOrientation() { return m_wndOrientation; }
    CZUVIRibbonComboGalleryCtrl& GetPapers() { return m_wndPapers; }
    const std::vector<XPrinterInfo>& GetPrinterInfos() const { return m_printers; }
    const std::vector<XPaperInfo>& GetPaperInfos() const { return m_papers; }
    // The gallery entry offering the range, or -1.
    int FindPageRangeEntry(PageRange range) const;

    // TRUE: from the controls into the printer's settings; FALSE: back to the controls. The preview
    // is rendered again when asked.
    virtual void ApplySettings(BOOL bToDevice, BOOL bRefreshPreview);
    // The captions take the library's regular font, the one the ribbon lays itself out with.
    virtual void InitFonts();
    virtual CRuntimeClass* GetPreviewClass() const;
    virtual void ResetPrintSettings();
    // TRUE when printing may start.
    virtual BOOL DoPrint();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnPrint();
    afx_msg void OnPreviousPage();
    afx_msg void OnNextPage();
    afx_msg void OnPageChanged();
    afx_msg void OnZoomChanged();
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnDestroy();
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnSelectPrinter();
    afx_msg void OnPrinterProperties();
    afx_msg void OnSettingChosen();
    afx_msg void OnPrintToFile();
    afx_msg void OnUpdatePrintToFile(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    static CView* FindPreviewedView();
    CPrintInfo* GetPrintInfo() const;
    void CreatePreview();
    void FillSettings();
    void FillPageRanges(const CPrintInfo& info);
    void FillPrinters();
    void FillPapers(short nWantedPaper);
    void ChoosePrinter(int nPrinter);
    void ApplyControlsToDevice(CPrintInfo& info, DEVMODEW& mode);
    void ApplyDeviceToControls(const CPrintInfo& info, const DEVMODEW& mode);
    BOOL LetDriverValidate(CPrintInfo& info, DEVMODEW& mode, DWORD dwMode);
    void AnchorControls();
    void UpdatePageText();
    BOOL ReadNumber(UINT nID, int nMin, int nMax, int& nValue, BOOL bEmptyAllowed);

    CZUVIRibbonComboGalleryCtrl m_wndPrinters;
    CZUVIURLLinkButton m_wndProperties;
    CZUVIRibbonComboGalleryCtrl m_wndPageRange;
    CZUVIRibbonComboGalleryCtrl m_wndCollate;
    CZUVIRibbonComboGalleryCtrl m_wndOrientation;
    CZUVIRibbonComboGalleryCtrl m_wndPapers;
    std::vector<XPrinterInfo> m_printers;
    std::vector<XPaperInfo> m_papers;
    std::vector<PageRange> m_pageRanges;
    CZUVIPrintPreviewCtrl* m_pPreview = nullptr;
    int m_nZoom = 100;
    int m_nCopies = 1;
};
