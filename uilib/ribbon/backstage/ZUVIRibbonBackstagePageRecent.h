#pragma once
// The backstage's recent page: the recent documents and, optionally, the folders they lie in, each
// in a recent-files list that can show pins. The page paints the two column captions itself.

#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/ribbon/backstage/ZUVIRecentFilesListBox.h"

class CZUVIRibbonBackstagePageRecent : public CZUVIDialog
{
    DECLARE_DYNCREATE(CZUVIRibbonBackstagePageRecent)
public:
    enum
    {
        ShowPlaces = 0x1,
        ShowPins = 0x2
    };

    explicit CZUVIRibbonBackstagePageRecent(CWnd* pParent = nullptr);

    // Takes effect when the page's window is created.
    void SetFlags(int nFlags) { m_nFlags = nFlags; }
    int GetFlags() const { return m_nFlags; }
    CZUVIRecentFilesListBox& GetDocumentsList() { return m_wndDocuments; }
    CZUVIRecentFilesListBox& GetPlacesList() { return m_wndPlaces; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void AnchorBothColumns();
    void WidenDocumentsColumn();
    void DrawCaptions(CDC* pDC);
    void DrawCaption(CDC* pDC, UINT nID);

    CZUVIRecentFilesListBox m_wndDocuments;
    CZUVIRecentFilesListBox m_wndPlaces;
    int m_nFlags = ShowPlaces | ShowPins;
};
