#pragma once
// The non-client helper of a control bar: the borders and gripper it reserves around the client
// area, their painting through the current theme, and the gripper rectangle (also used for the
// cursor over the gripper). The bar owns it and forwards its non-client messages to it.

#include "platform/mfc/Mfc.h"

class CZUVIControlBar;

class CZUVIControlBarImpl
{
public:
    explicit CZUVIControlBarImpl(CZUVIControlBar* pBar) : m_pBar(pBar) {}
    virtual ~CZUVIControlBarImpl() = default;
    CZUVIControlBarImpl(const CZUVIControlBarImpl&) = delete;
    CZUVIControlBarImpl& operator=(const CZUVIControlBarImpl&) = delete;

    // WM_NCCALCSIZE: takes the borders and the gripper off the proposed client rectangle.
    void CalcNcSize(NCCALCSIZE_PARAMS* lpncsp) const;
    // WM_NCPAINT: the border, the background under it and the gripper, inside the message's update
    // region (screen coordinates; null or 1 for the whole frame).
    void DrawNcArea(HRGN hUpdate = nullptr) const;
    // Lets the bar's parent paint the background under the bar.
    void PaintParentBackground(CDC* pDC) const;
    // The gripper of a bar in a dock bar, in client or window coordinates; empty otherwise.
    void GetGripperRect(CRect& rectGripper, BOOL bClientCoords = FALSE) const;

private:
    void ClipToUpdateRegion(CDC& dc, HRGN hUpdate) const;

    CZUVIControlBar* m_pBar;
};
