#pragma once
// The backstage's print page: the copies, the printer and the page range at the left, a live
// preview of the active view with page navigation and zoom at the right. Print keeps the chosen
// settings for the framework's print job and closes the backstage view.

#include "uilib/controls/ZUVIDialog.h"
#include "uilib/ribbon/ZUVIRibbonComboGalleryCtrl.h"

class CZUVIPrintPreviewCtrl;

// What the print page chose for the next print job; valid until the page is shown again.
struct ZUVIBackstagePrintSettings
{
    BOOL bValid = FALSE;
    DWORD dwFlags = 0;
    int nFromPage = 1;
    int nToPage = 0xFFFF;
    int nCopies = 1;
};

class CZUVIRibbonBackstagePagePrint : public CZUVIDialog
{
    DECLARE_DYNCREATE(CZUVIRibbonBackstagePagePrint)
public:
    explicit CZUVIRibbonBackstagePagePrint(UINT nIDTemplate = 0, CWnd* pParent = nullptr);
    ~CZUVIRibbonBackstagePagePrint() override;

    static ZUVIBackstagePrintSettings& GetPrintSettings();
    // The spooler's status bits as text, joined with "; "; attributes tell an idle off-line printer.
    static CString GetPrinterStatusText(DWORD dwStatus, DWORD dwAttributes);
    // "name" or "name on server", then a line break and the status.
    static CString GetPrinterText(const CString& strServer, const CString& strPrinter, DWORD dwStatus,
                                  DWORD dwAttributes);

    CZUVIPrintPreviewCtrl* GetPreview() const { return m_pPreview; }
    CZUVIRibbonComboGalleryCtrl& GetPrinters() { return m_wndPrinters; }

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
    DECLARE_MESSAGE_MAP()

private:
    static CView* FindPreviewedView();
    void CreatePreview();
    void FillPrinters();
    void AnchorControls();
    void UpdatePageText();
    BOOL ReadNumber(UINT nID, int nMin, int nMax, int& nValue, BOOL bEmptyAllowed);

    CZUVIRibbonComboGalleryCtrl m_wndPrinters;
    CZUVIPrintPreviewCtrl* m_pPreview = nullptr;
    int m_nZoom = 100;
    int m_nCopies = 1;
    int m_nFrom = 1;
    int m_nTo = 0xFFFF;
};
