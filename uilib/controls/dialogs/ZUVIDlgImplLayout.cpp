// The dialog machinery's side of the anchor layout: attaching it at creation, making the owner
// resizable, the size grip and the layout pass.

#include "uilib/controls/dialogs/ZUVIControlsLayout.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/dialogs/ZUVIDlgImpl.h"
#include "uilib/controls/propsheets/ZUVIPropertyPage.h"
#include "uilib/controls/propsheets/ZUVIPropertySheet.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

// Creates a layout object from a runtime class, binds it to the owner window and runs it when the
// owner's size changes. EnableLayout only chooses the object, so it has to come before
// AttachLayout, which needs the window and may give it a sizing frame. AdjustControlsLayout then
// moves the controls and the grip rectangle, which DrawSizeGrip paints.
void CZUVIDlgImpl::EnableLayout(BOOL bEnable, CRuntimeClass* pLayoutClass, BOOL bSizeGrip)
{
    m_pLayout.reset();
    if (!bEnable)
        return;
    if (pLayoutClass == nullptr)
        pLayoutClass = RUNTIME_CLASS(CZUVIStaticLayout);
    if (!pLayoutClass->IsDerivedFrom(RUNTIME_CLASS(CZUVIControlsLayout)))
        return;
    m_pLayout.reset(CREATE_OBJECT_OF_KIND(CZUVIControlsLayout, pLayoutClass));
    if (m_pLayout == nullptr)
        return;
    m_bSizeGrip = bSizeGrip;
}

// Returns 0 to go on and -1 on failure, the convention of a creation handler. Having no layout is
// not a failure.
int CZUVIDlgImpl::AttachLayout()
{
    const BOOL bChild = (m_owner.GetStyle() & WS_CHILD) != 0;
    if (bChild)
        m_bSizeGrip = FALSE;
    if (m_pLayout == nullptr)
        return 0;
    if (!m_pLayout->Create(&m_owner))
    {
        m_pLayout.reset();
        return -1;
    }
    const BOOL bSheet = m_owner.IsKindOf(RUNTIME_CLASS(CZUVIPropertySheet));
    // A child sheet has its layout attached but gets no sizing frame or minimum size here.
    if (bChild && bSheet)
        return 0;
    if (!bChild && (bSheet || m_owner.IsKindOf(RUNTIME_CLASS(CZUVIDialog))))
    {
        MakeOwnerResizable();
        if (bSheet)
            return 0;
        CRect rectWindow;
        m_owner.GetWindowRect(rectWindow);
        // The size at creation becomes the smallest tracking size. It is the whole window, whereas
        // the layout's minimum below is the client area.
        m_sizeMinTrack = rectWindow.Size();
    }
    if (!m_owner.IsKindOf(RUNTIME_CLASS(CZUVIPropertyPage)))
    {
        CRect client;
        m_owner.GetClientRect(client);
        m_pLayout->SetMinSize(client.Size());
    }
    return 0;
}

// Keeps the client size while the frame becomes a sizing one.
void CZUVIDlgImpl::MakeOwnerResizable()
{
    // The client area is measured before the style changes, then converted to a window size for
    // the new style.
    CRect rect;
    m_owner.GetClientRect(rect);
    m_owner.ModifyStyle(DS_MODALFRAME, WS_POPUP | WS_THICKFRAME);
    ::AdjustWindowRectEx(rect, m_owner.GetStyle(), ::GetMenu(m_owner.GetSafeHwnd()) != nullptr, m_owner.GetExStyle());
    if (IsOwnerDrawCaption() && !IsLibraryDialogSwitchOn() && !ZUVIGlobalData.DwmIsCompositionEnabled())
    {
        const int cyCaption = ::GetSystemMetrics(SM_CYCAPTION);
        // Only the width and height are used below, so the split matters just in its sum: a
        // caption of 23 adds 11 above and 12 below.
        rect.top -= cyCaption / 2;
        rect.bottom += cyCaption - cyCaption / 2;
    }
    // SWP_FRAMECHANGED makes Windows apply the changed frame style.
    m_owner.SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(),
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CZUVIDlgImpl::UpdateSizeGrip(BOOL& bInvalidated)
{
    if (!m_bSizeGrip)
    {
        m_rectSizeGrip.SetRectEmpty();
        return;
    }
    // Both the old and the new place are invalidated, or the old grip would stay on screen after
    // the window grows.
    if (!m_rectSizeGrip.IsRectEmpty())
        m_owner.InvalidateRect(m_rectSizeGrip);
    CRect client;
    m_owner.GetClientRect(client);
    m_rectSizeGrip = client;
    m_rectSizeGrip.left = client.right - ::GetSystemMetrics(SM_CXVSCROLL);
    m_rectSizeGrip.top = client.bottom - ::GetSystemMetrics(SM_CYHSCROLL);
    m_owner.InvalidateRect(m_rectSizeGrip);
    bInvalidated = TRUE;
}

void CZUVIDlgImpl::AdjustControlsLayout()
{
    if (m_pLayout == nullptr || !HasOwnerWindow())
        return;
    BOOL bInvalidated = FALSE;
    UpdateSizeGrip(bInvalidated);
    // Info-tip icons sit beside their controls and move with them.
    if (!m_infoTips.empty())
    {
        m_owner.Invalidate();
        bInvalidated = TRUE;
    }
    // The controls move after the invalidation but before UpdateWindow, so the repaint sees their
    // new positions.
    m_pLayout->AdjustLayout();
    if (bInvalidated)
        m_owner.UpdateWindow();
}

void CZUVIDlgImpl::DrawSizeGrip(CDC* pDC)
{
    auto* pDialog = dynamic_cast<CDialog*>(&m_owner);
    if (m_rectSizeGrip.IsRectEmpty() || pDialog == nullptr)
        return;
    // Zero means the mode wasn't changed, so there is nothing to restore.
    const int nOldMode = ZUVIGlobalData.IsHighContrastMode() ? pDC->SetBkMode(TRANSPARENT) : 0;
    CZUVIVisualManager::GetCurrentManager()->OnDrawDialogSizeGrip(pDC, pDialog, m_rectSizeGrip);
    if (nOldMode != 0)
        pDC->SetBkMode(nOldMode);
}
