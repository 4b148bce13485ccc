#pragma once
// The desktop alert window and the buttons of its caption. So far they hold the state the theme
// reads while they paint: the window's tail, which widens its caption fill to the window edge, and
// its caption flags.

#include "platform/mfc/Mfc.h"
#include "uilib/controls/ZUVIButton.h"

class CZUVIPopupWindow : public CWnd
{
    DECLARE_DYNAMIC(CZUVIPopupWindow)

public:
    // Where the tail sits: none, on the left or right edge, or along the top or bottom edge.
    enum TailPosition
    {
        TailNone,
        TailLeft,
        TailRight,
        TailTopLeft,
        TailTopCenter,
        TailTopRight,
        TailBottomLeft,
        TailBottomCenter,
        TailBottomRight
    };

    CZUVIPopupWindow();

    int GetTailPosition() const { return m_nTailPosition; }
    int GetTailSize() const { return m_nTailSize; }
    void SetTail(int nPosition, int nSize)
    {
        m_nTailPosition = nPosition;
        m_nTailSize = nSize;
    }

    // A thin caption strip without title and icon.
    BOOL HasSmallCaption() const { return m_bSmallCaption; }
    // The dotted gripper drawn in a small caption.
    BOOL HasSmallCaptionGripper() const { return m_bSmallCaptionGripper; }
    void SetSmallCaption(BOOL bSmallCaption, BOOL bGripper)
    {
        m_bSmallCaption = bSmallCaption;
        m_bSmallCaptionGripper = bGripper;
    }

protected:
    int m_nTailPosition = TailNone;
    int m_nTailSize = 0;
    BOOL m_bSmallCaption = TRUE;
    BOOL m_bSmallCaptionGripper = TRUE;
};

// A button of the popup window's caption; the theme reads its mouse state.
class CZUVIPopupWndButton : public CZUVIButton
{
    DECLARE_DYNAMIC(CZUVIPopupWndButton)

public:
    CZUVIPopupWndButton() = default;
};
