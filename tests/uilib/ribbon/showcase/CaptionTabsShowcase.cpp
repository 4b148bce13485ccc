// An MDI frame whose ribbon shows the open address lists as tabs in its caption, for a person to
// look at: four lists open with their icons, the second one active. Run it with scripts/screenshot.sh.
#include "tests/uilib/ribbon/showcase/RibbonShowcaseResources.h"
#include "tests/uilib/frames/showcase/ShowcaseLists.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"

#include <vector>

namespace
{
enum Command : UINT
{
    CmdPaste = 32800,
    CmdCut,
    CmdCopy,
    CmdCheckAll,
    CmdStop,
};

class CShowcaseFrame : public CZUVIMDIFrameWnd
{
public:
    BOOL CreateFrame()
    {
        if (!Create(nullptr, L"Dapplin - caption tabs", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
                    CRect(10, 10, 1010, 610)) ||
            !m_wndRibbon.Create(this))
            return FALSE;
        BuildHome();
        // The tabs take the documents' icons from the frame's tab settings.
        MDITabSettings settings;
        settings.m_bDocumentIcons = TRUE;
        EnableMDITabs(TRUE, settings);
        m_wndRibbon.EnableCaptionMDITabs(TRUE);
        if (!showcase_lists::OpenLists(this, m_children))
            return FALSE;
        SetListIcons();
        MDIActivate(m_children[1]);
        RecalcLayout();
        return TRUE;
    }

private:
    // Commands of the showcase run nothing; the frame only keeps them enabled.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (nID >= CmdPaste && nID <= CmdStop)
        {
            if (nCode == int(CN_UPDATE_COMMAND_UI) && pExtra != nullptr)
                static_cast<CCmdUI*>(pExtra)->Enable(nID != CmdStop);
            return TRUE;
        }
        return CZUVIMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }

    // Text lists show one icon, tables another.
    void SetListIcons()
    {
        const int nSize = ::GetSystemMetrics(SM_CXSMICON);
        for (showcase_lists::CListChild* pChild : m_children)
        {
            CString title;
            pChild->GetWindowText(title);
            const LPCTSTR lpszIcon = title.Right(4) == L".txt" ? IDI_INFORMATION : IDI_APPLICATION;
            pChild->SetIcon(HICON(::LoadImageW(nullptr, lpszIcon, IMAGE_ICON, nSize, nSize, LR_SHARED)), FALSE);
        }
    }

    void BuildHome()
    {
        CZUVIRibbonCategory* pHome = m_wndRibbon.AddCategory(L"&Home", IDB_SHOWCASE_SMALL, IDB_SHOWCASE_LARGE);
        CZUVIRibbonPanel* pClipboard = pHome->AddPanel(L"Clipboard");
        pClipboard->Add(new CZUVIRibbonButton(CmdPaste, L"Paste", -1, 0));
        pClipboard->Add(new CZUVIRibbonButton(CmdCut, L"Cut", 0));
        pClipboard->Add(new CZUVIRibbonButton(CmdCopy, L"Copy", 1));
        CZUVIRibbonPanel* pCheck = pHome->AddPanel(L"Check");
        pCheck->Add(new CZUVIRibbonButton(CmdCheckAll, L"Check All", -1, 1));
        pCheck->Add(new CZUVIRibbonButton(CmdStop, L"Stop", -1, 2));
    }

    CZUVIRibbonBar m_wndRibbon;
    std::vector<showcase_lists::CListChild*> m_children;
};

class CShowcaseApp : public CWinApp
{
public:
    BOOL InitInstance() override
    {
        auto* pFrame = new CShowcaseFrame;
        m_pMainWnd = pFrame;
        if (!pFrame->CreateFrame())
            return FALSE;
        pFrame->ShowWindow(SW_SHOW);
        pFrame->UpdateWindow();
        return TRUE;
    }
};

CShowcaseApp theApp;
}  // namespace
