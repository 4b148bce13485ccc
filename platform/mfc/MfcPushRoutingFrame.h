#pragma once
// The frame that prompts belong to for a while: a frame other than the main window pushes itself
// while it asks its documents whether they may close, so that their message boxes and dialogs
// without a parent are owned by it and open over it, not behind it over the main window.

class CFrameWnd;

class CPushRoutingFrame
{
public:
    explicit CPushRoutingFrame(CFrameWnd* pFrame);
    ~CPushRoutingFrame();
    CPushRoutingFrame(const CPushRoutingFrame&) = delete;
    CPushRoutingFrame& operator=(const CPushRoutingFrame&) = delete;

    // The frame pushed last on this thread and not popped yet, or none.
    static CFrameWnd* GetRoutingFrame();

private:
    CFrameWnd* m_pPrevious;
};
