#pragma once
// In-place editing of an OLE server: the frame the server edits an item in, its document-object
// variant, the wrapper put around the container's frame window while the item is active there,
// and the server document's border negotiation.

#include <ole2.h>

#include "platform/mfc/MfcDocView.h"
#include "platform/mfc/MfcFrame.h"

class COleIPFrameWnd;

// The container's frame window seen from the server while an item is active in place: the
// wrapper takes the container's window messages so that the server's bars can live there. It is
// owned by the in-place frame and outlives neither the activation nor the in-place frame.
class COleCntrFrameWnd : public CFrameWnd
{
    DECLARE_DYNAMIC(COleCntrFrameWnd)
public:
    explicit COleCntrFrameWnd(COleIPFrameWnd* pInPlaceFrame) : m_pInPlaceFrame(pInPlaceFrame) {}
    // Gives the container its window back.
    ~COleCntrFrameWnd() override;

    COleIPFrameWnd* m_pInPlaceFrame;

protected:
    // The container window is not the wrapper's to delete, nor is the wrapper deleted with it.
    void PostNcDestroy() override {}
};

// A server document; the container asks it to renegotiate its tools' room when its frame or
// document window changes.
class COleServerDoc : public CDocument
{
    DECLARE_DYNAMIC(COleServerDoc)
public:
    virtual void OnResizeBorder(LPCRECT lpRectBorder, LPOLEINPLACEUIWINDOW lpUIWindow, BOOL bFrame);
};

class COleIPFrameWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(COleIPFrameWnd)
public:
    COleIPFrameWnd() = default;
    ~COleIPFrameWnd() override;

    // In-place activation in the container's frame window: the window is wrapped and the frame
    // creates its bars there. FALSE when the window is gone or already wrapped by someone else.
    BOOL ActivateInContainer(HWND hWndContainerFrame);
    // The wrapper lets go of the container's window and is deleted.
    void DeactivateInContainer();
    // Creates the frame's bars in the container's frame (and document) window; TRUE when done.
    virtual BOOL OnCreateControlBars(CFrameWnd* pWndFrame, CFrameWnd* pWndDoc);

    COleCntrFrameWnd* m_pMainFrame = nullptr;
    COleCntrFrameWnd* m_pDocFrame = nullptr;
    // The container's frame interface while active in place; null outside a real OLE session.
    LPOLEINPLACEFRAME m_lpFrame = nullptr;
};

// The in-place frame of a document-object server.
class COleDocIPFrameWnd : public COleIPFrameWnd
{
    DECLARE_DYNCREATE(COleDocIPFrameWnd)
public:
    COleDocIPFrameWnd() = default;
};
