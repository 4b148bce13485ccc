/*
 * Fills a dialog page with a list of recent documents and, where the flags ask for it, a second
 * list of folders beside it. OnInitDialog reads the flags to fill the lists and to pick one of two
 * layouts, and painting reads them again to decide on the second caption, so they have to be set
 * before the window is made. Both WM_PAINT and WM_PRINTCLIENT end in DrawCaptions, which takes
 * each caption's text and place from a static control of the dialog.
 */
#include "uilib/ribbon/backstage/ZUVIRibbonBackstagePageRecent.h"

#include "resources/uilib/uilib_res.h"

#include "uilib/controls/dialogs/ZUVIControlsLayout.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

IMPLEMENT_DYNCREATE(CZUVIRibbonBackstagePageRecent, CZUVIDialog)

BEGIN_MESSAGE_MAP(CZUVIRibbonBackstagePageRecent, CZUVIDialog)
ON_WM_PAINT()
ON_MESSAGE(WM_PRINTCLIENT, &CZUVIRibbonBackstagePageRecent::OnPrintClient)
END_MESSAGE_MAP()

CZUVIRibbonBackstagePageRecent::CZUVIRibbonBackstagePageRecent(CWnd* pParent)
    : CZUVIDialog(IDD_ZUVI_BACKSTAGE_PAGE_RECENT, pParent)
{
    m_wndPlaces.SetFoldersMode(TRUE);
    EnableVisualManagerStyle();
    // The layout is attached when the window is made.
    EnableLayout();
}

void CZUVIRibbonBackstagePageRecent::DoDataExchange(CDataExchange* pDX)
{
    CZUVIDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZUVI_BACKSTAGE_RECENT_DOCUMENTS, m_wndDocuments);
    DDX_Control(pDX, IDC_ZUVI_BACKSTAGE_RECENT_PLACES, m_wndPlaces);
}

BOOL CZUVIRibbonBackstagePageRecent::OnInitDialog()
{
    // The base call runs DoDataExchange, which ties both list members to their controls. Before it
    // the lists have no window, so nothing may be filled or measured earlier.
    CZUVIDialog::OnInitDialog();
    const BOOL bPins = (m_nFlags & ShowPins) != 0;
    m_wndDocuments.EnablePins(bPins);
    m_wndDocuments.Fill();
    if ((m_nFlags & ShowPlaces) != 0)
    {
        m_wndPlaces.EnablePins(bPins);
        m_wndPlaces.Fill();
        AnchorBothColumns();
    }
    else
        WidenDocumentsColumn();
    return TRUE;
}

// Each column takes half of the width the page gains.
void CZUVIRibbonBackstagePageRecent::AnchorBothColumns()
{
    CZUVIControlsLayout* pLayout = GetLayout();
    if (pLayout == nullptr)
        return;
    using Anchor = CZUVIControlsLayout;
    // The ratios are percentages of the growth. When the page gets 80 pixels wider, the documents
    // list grows by 40, and the places list moves right by 40 and grows by 40, so the gap between
    // them stays as it was.
    pLayout->AddAnchor(IDC_ZUVI_BACKSTAGE_RECENT_DOCUMENTS, Anchor::None, Anchor::Both, CSize(0, 0), CSize(50, 100));
    pLayout->AddAnchor(IDC_ZUVI_BACKSTAGE_RECENT_DOCUMENTS_LINE, Anchor::None, Anchor::Horz, CSize(0, 0), CSize(50, 0));
    pLayout->AddAnchor(IDC_ZUVI_BACKSTAGE_RECENT_PLACES_CAPTION, Anchor::Horz, Anchor::None, CSize(50, 0));
    pLayout->AddAnchor(IDC_ZUVI_BACKSTAGE_RECENT_PLACES_LINE, Anchor::Horz, Anchor::Horz, CSize(50, 0), CSize(50, 0));
    pLayout->AddAnchor(IDC_ZUVI_BACKSTAGE_RECENT_PLACES, Anchor::Horz, Anchor::Both, CSize(50, 0), CSize(50, 100));
    pLayout->AddAnchor(IDC_ZUVI_BACKSTAGE_RECENT_SPLITTER, Anchor::Horz, Anchor::Vert, CSize(50, 0), CSize(0, 100));
}

// Without places the documents take the whole width, and the places' controls go.
void CZUVIRibbonBackstagePageRecent::WidenDocumentsColumn()
{
    // Only the right edge of the places list is used. With documents from 10 to 200 and places
    // from 220 to 410, the documents list and its line are stretched to 410, a width of 400.
    CRect rectPlaces;
    m_wndPlaces.GetWindowRect(rectPlaces);
    ScreenToClient(rectPlaces);
    for (UINT nID : {UINT(IDC_ZUVI_BACKSTAGE_RECENT_DOCUMENTS), UINT(IDC_ZUVI_BACKSTAGE_RECENT_DOCUMENTS_LINE)})
    {
        CWnd* pWnd = GetDlgItem(int(nID));
        CRect rect;
        pWnd->GetWindowRect(rect);
        ScreenToClient(rect);
        rect.right = rectPlaces.right;
        pWnd->SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (CZUVIControlsLayout* pLayout = GetLayout())
    {
        using Anchor = CZUVIControlsLayout;
        pLayout->AddAnchor(IDC_ZUVI_BACKSTAGE_RECENT_DOCUMENTS, Anchor::None, Anchor::Both);
        pLayout->AddAnchor(IDC_ZUVI_BACKSTAGE_RECENT_DOCUMENTS_LINE, Anchor::None, Anchor::Horz);
    }
    for (UINT nID : {UINT(IDC_ZUVI_BACKSTAGE_RECENT_PLACES_CAPTION), UINT(IDC_ZUVI_BACKSTAGE_RECENT_PLACES_LINE),
                     UINT(IDC_ZUVI_BACKSTAGE_RECENT_PLACES), UINT(IDC_ZUVI_BACKSTAGE_RECENT_SPLITTER)})
    {
        CWnd* pWnd = GetDlgItem(int(nID));
        pWnd->EnableWindow(FALSE);
        pWnd->ShowWindow(SW_HIDE);
    }
}

void CZUVIRibbonBackstagePageRecent::OnPaint()
{
    CPaintDC dc(this);
    DrawCaptions(&dc);
}

LRESULT CZUVIRibbonBackstagePageRecent::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    // Default handling goes first, so that nothing it paints can cover the captions drawn after
    // it.
    const LRESULT lResult = Default();
    if ((lParam & PRF_CLIENT) != 0)
        DrawCaptions(CDC::FromHandle(HDC(wParam)));
    return lResult;
}

void CZUVIRibbonBackstagePageRecent::DrawCaptions(CDC* pDC)
{
    CZUVIObjectSelector font(*pDC, ZUVIGlobalData.regularFont.GetSafeHandle());
    CZUVITextColorSelector color(*pDC, CZUVIVisualManager::GetCurrentManager()->GetBackstagePageTextColor());
    CZUVIBkModeSelector transparent(*pDC, TRANSPARENT);
    DrawCaption(pDC, IDC_ZUVI_BACKSTAGE_RECENT_DOCUMENTS_CAPTION);
    if ((m_nFlags & ShowPlaces) != 0)
        DrawCaption(pDC, IDC_ZUVI_BACKSTAGE_RECENT_PLACES_CAPTION);
}

// The hidden static holds the caption's text and place.
void CZUVIRibbonBackstagePageRecent::DrawCaption(CDC* pDC, UINT nID)
{
    CWnd* pStatic = GetDlgItem(int(nID));
    if (pStatic == nullptr)
        return;
    CString strText;
    pStatic->GetWindowText(strText);
    CRect rect;
    pStatic->GetWindowRect(rect);
    ScreenToClient(rect);
    // DT_NOCLIP lets text taller than the static show in full, while text too wide for it ends in
    // an ellipsis. DT_NOPREFIX is absent, so an ampersand in the static's text marks a mnemonic
    // and is not printed itself.
    pDC->DrawText(strText, rect, DT_SINGLELINE | DT_NOCLIP | DT_END_ELLIPSIS);
}
