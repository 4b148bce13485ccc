#pragma once
// What the MDI client area tests share: a visible library MDI frame whose client is the library's
// client area, children made in it, geometry in the client's and the screen's coordinates, and the
// tab-window side of a tab drag (the group holding the capture reports each step to its parent).

#include "tests/uilib/frames/FramesTestSupport.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/docking/layout/ZUVISDPlaceMarkerWnd.h"
#include "uilib/frames/mdi/ZUVIMDIChildDragWnd.h"
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMainClientAreaWnd.h"

#include <algorithm>
#include <vector>

namespace mdiclienttest
{
// A child showing a document by name, as an application's document child would.
class CDocumentChild : public CZUVIMDIChildWnd
{
public:
    CString GetDocumentName(CObject** ppObject) override
    {
        if (ppObject != nullptr)
            *ppObject = m_pObjectClass != nullptr ? m_pObjectClass->CreateObject() : nullptr;
        return m_strDocument;
    }

    CString m_strDocument;
    // The class of the extra object the child saves with its document; none when null.
    const CRuntimeClass* m_pObjectClass = nullptr;
};

class CClientAreaTestFrame : public CZUVIMDIFrameWnd
{
public:
    BOOL CreateFrame(const CRect& rect)
    {
        if (!Create(nullptr, L"MDI client area test", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, rect))
            return FALSE;
        RecalcLayout();
        BringToFront(GetSafeHwnd());
        return TRUE;
    }

    CZUVIMainClientAreaWnd& Client() { return m_wndClientArea; }

    // Tests keep the frame in their fixture: the window's end must not delete it.
    void PostNcDestroy() override {}

    // A visible child with a caption showing the document.
    CDocumentChild* OpenDocumentChild(LPCTSTR lpszDocument)
    {
        auto* pChild = new CDocumentChild;
        pChild->m_strDocument = lpszDocument;
        if (!pChild->Create(nullptr, lpszDocument, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, rectDefault, this))
            return nullptr;
        return pChild;
    }

    // The application's side of reopening saved documents.
    CZUVIMDIChildWnd* CreateDocumentWindow(LPCTSTR lpszDocumentName, CObject* pObject) override
    {
        createdDocuments.emplace_back(lpszDocumentName);
        receivedObjects.push_back(pObject != nullptr ? pObject->GetRuntimeClass() : nullptr);
        return OpenDocumentChild(lpszDocumentName);
    }
    const CRuntimeClass* GetDocumentObjectClass() const override { return pAcceptedObjectClass; }
    CZUVIMDIChildWnd* CreateNewWindow(LPCTSTR lpszDocumentName, CObject*) override
    {
        newWindows.emplace_back(lpszDocumentName);
        return OpenDocumentChild(lpszDocumentName);
    }

    // The application's side of a group's new tab: a new document, counted.
    BOOL CreateNewDocument() override
    {
        ++newDocuments;
        return TRUE;
    }

    // The tab menu's allowed group actions, one entry per menu the frame was asked to show.
    BOOL OnShowMDITabContextMenu(CPoint, DWORD dwAllowedItems, BOOL) override
    {
        tabMenus.push_back(dwAllowedItems);
        return TRUE;
    }

    // Each style change the client area told: the style kind and the new styles.
    void OnTabStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct) override
    {
        styleChanges.emplace_back(nStyleType, lpStyleStruct->styleNew);
    }

    int movedBetweenGroups = 0;
    std::vector<DWORD> tabMenus;
    std::vector<std::pair<int, DWORD>> styleChanges;
    int newDocuments = 0;
    int newTabNotices = 0;
    std::vector<CString> createdDocuments;
    std::vector<const CRuntimeClass*> receivedObjects;
    const CRuntimeClass* pAcceptedObjectClass = nullptr;
    std::vector<CString> newWindows;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == RUVO_ON_MOVETOTABGROUP)
            ++movedBetweenGroups;
        if (message == RUVO_NEW_TAB)
            ++newTabNotices;
        return CZUVIMDIFrameWnd::WindowProc(message, wParam, lParam);
    }
};

class MDIClientAreaFixture : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(frame.CreateFrame(CRect(20, 20, 820, 620))); }
    void TearDown() override
    {
        ::ReleaseCapture();
        frame.DestroyWindow();
    }

    CZUVIMainClientAreaWnd& Client() { return frame.Client(); }

    // A visible child with a caption; the client area is told, as the child's creation tells it.
    CZUVIMDIChildWnd* AddChild(LPCTSTR lpszTitle)
    {
        auto* pChild = new CZUVIMDIChildWnd;
        if (!pChild->Create(nullptr, lpszTitle, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault,
                            &frame))
            return nullptr;
        Client().UpdateMDITabs(FALSE);
        return pChild;
    }

    void ActivateChild(CWnd* pChild)
    {
        Client().SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pChild->GetSafeHwnd()));
        Client().SetActiveMDIChildTab(pChild->GetSafeHwnd());
    }

    void CloseChild(CWnd* pChild)
    {
        pChild->SendMessage(WM_CLOSE);
        PumpFor(50);
    }

    void EnableGroups() { Client().EnableMDITabbedGroups(TRUE, MDITabSettings()); }

    CZUVIMDIChildWnd* AddDocumentChild(LPCTSTR lpszDocument)
    {
        CZUVIMDIChildWnd* pChild = frame.OpenDocumentChild(lpszDocument);
        Client().UpdateMDITabs(FALSE);
        return pChild;
    }

    // Children "One", "Two" and "Three", each alone in a group, side by side in that order.
    std::vector<CZUVIMDIChildWnd*> MakeThreeVerticalGroups()
    {
        return SplitIntoVerticalGroups({AddChild(L"One"), AddChild(L"Two"), AddChild(L"Three")});
    }

    // Groups on, then every child but the first moved into a group of its own, in order.
    std::vector<CZUVIMDIChildWnd*> SplitIntoVerticalGroups(std::vector<CZUVIMDIChildWnd*> children)
    {
        EnableGroups();
        CZUVITabWnd* pFirst = Client().GetTabGroups().front();
        for (auto it = children.rbegin(); it + 1 != children.rend(); ++it)
        {
            CZUVIMDIChildWnd* pMoved = *it;
            CRect half = ScreenRect(*pFirst);
            half.left = half.right - half.Width() / 2;
            CZUVITabWnd* pNew = Client().SplitTabGroup(pFirst, half, TRUE);
            Client().MoveTabToGroup(pFirst, pNew, pFirst->GetTabFromHwnd(pMoved->GetSafeHwnd()));
        }
        return children;
    }

    static CRect ScreenRect(const CWnd& wnd)
    {
        CRect rect;
        wnd.GetWindowRect(rect);
        return rect;
    }

    // A window's rectangle in the client area's client coordinates.
    CRect InClient(const CWnd& wnd)
    {
        CRect rect = ScreenRect(wnd);
        Client().ScreenToClient(rect);
        return rect;
    }

    CRect ClientRect()
    {
        CRect rect;
        Client().GetClientRect(rect);
        return rect;
    }

    static CRect PageRect(const CZUVITabWnd& group)
    {
        CRect rect = group.GetPageAreaRect();
        group.ClientToScreen(rect);
        return rect;
    }

    // Resizes the frame so that the client area is exactly this wide.
    void SetClientWidth(int nWidth)
    {
        const CRect frameRect = ScreenRect(frame);
        const int nDelta = nWidth - ScreenRect(Client()).Width();
        frame.SetWindowPos(nullptr, 0, 0, frameRect.Width() + nDelta, frameRect.Height(),
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        frame.RecalcLayout();
        PumpFor(20);
    }

    // Places the groups side by side with these widths, as a splitter drag would leave them.
    void SetGroupWidths(const std::vector<int>& widths)
    {
        int nLeft = 0;
        const int nHeight = ClientRect().Height();
        for (size_t i = 0; i < widths.size(); ++i)
        {
            Client().GetTabGroups()[i]->SetWindowPos(nullptr, nLeft, 0, widths[i], nHeight,
                                                     SWP_NOZORDER | SWP_NOACTIVATE);
            nLeft += widths[i];
        }
    }

    std::vector<int> GroupWidths()
    {
        std::vector<int> widths;
        for (const CZUVITabWnd* pGroup : Client().GetTabGroups())
            widths.push_back(ScreenRect(*pGroup).Width());
        return widths;
    }

    // One step of a tab drag as the group holding the capture reports it.
    LRESULT DragTabStep(CZUVITabWnd& source, CPoint ptScreen)
    {
        source.SetCapture();
        source.ScreenToClient(&ptScreen);
        return Client().SendMessage(RUVO_ON_TABGROUPMOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptScreen.x, ptScreen.y));
    }

    void DropTab(CZUVITabWnd& source, CPoint ptScreen)
    {
        ::ReleaseCapture();
        source.ScreenToClient(&ptScreen);
        Client().SendMessage(RUVO_ON_MOVETABCOMPLETE, reinterpret_cast<WPARAM>(source.GetSafeHwnd()),
                             MAKELPARAM(ptScreen.x, ptScreen.y));
    }

    static BOOL CALLBACK FindVisibleMarker(HWND hWnd, LPARAM lParam)
    {
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        if (pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CZUVISDPlaceMarkerWnd)) && ::IsWindowVisible(hWnd))
            *reinterpret_cast<CZUVISDPlaceMarkerWnd**>(lParam) = static_cast<CZUVISDPlaceMarkerWnd*>(pWnd);
        return TRUE;
    }

    // The drop marker of this thread, when one is shown.
    static CZUVISDPlaceMarkerWnd* VisibleMarker()
    {
        CZUVISDPlaceMarkerWnd* pFound = nullptr;
        ::EnumThreadWindows(::GetCurrentThreadId(), FindVisibleMarker, reinterpret_cast<LPARAM>(&pFound));
        return pFound;
    }

    static BOOL MarkerVisible() { return VisibleMarker() != nullptr; }

    static BOOL MarkerVisibleAt(const CRect& rect)
    {
        const CZUVISDPlaceMarkerWnd* pMarker = VisibleMarker();
        return pMarker != nullptr && ScreenRect(*pMarker) == rect;
    }

    CClientAreaTestFrame frame;
};
}  // namespace mdiclienttest
