/*
 * Sorts a window by its runtime class and fills in one CZUVINcWindow for it. The frame, dialog,
 * property sheet and MDI child classes are tried in turn, and the first match supplies the caption
 * flag, ribbon and buttons. A null window matches nothing and yields the defaults. The ribbon and
 * button pointers are borrowed, so the result must not outlive the window.
 */
#include "uilib/themes/skins/ZUVINcWindow.h"

#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/propsheets/ZUVIPropertySheet.h"
#include "uilib/docking/panes/ZUVIFrameCaptionButton.h"
#include "uilib/frames/frame/ZUVIFrameImpl.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"

CZUVINcWindow CZUVINcWindow::Describe(CWnd* pWnd)
{
    CZUVINcWindow window;
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so the whole mask is compared; a window
    // with only a border does not count.
    const BOOL bCaption = pWnd != nullptr && (pWnd->GetStyle() & WS_CAPTION) == WS_CAPTION;
    if (auto* pFrame = DYNAMIC_DOWNCAST(CZUVIFrameWnd, pWnd))
        window = {TRUE,
                  FALSE,
                  FALSE,
                  bCaption,
                  pFrame->GetFrameImpl().GetRibbonBar(),
                  &pFrame->GetFrameImpl().GetCaptionButtons()};
    else if (auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pWnd))
        window = {TRUE,
                  FALSE,
                  FALSE,
                  bCaption,
                  pMDIFrame->GetFrameImpl().GetRibbonBar(),
                  &pMDIFrame->GetFrameImpl().GetCaptionButtons()};
    else if (auto* pDialog = DYNAMIC_DOWNCAST(CZUVIDialog, pWnd))
        window = {TRUE, TRUE, FALSE, pDialog->HadCaption(), nullptr, &pDialog->GetDlgImpl().GetCaptionButtons()};
    else if (auto* pSheet = DYNAMIC_DOWNCAST(CZUVIPropertySheet, pWnd))
        window = {TRUE, TRUE, FALSE, pSheet->HadCaption(), nullptr, &pSheet->GetDlgImpl().GetCaptionButtons()};
    else if (auto* pChild = DYNAMIC_DOWNCAST(CZUVIMDIChildWnd, pWnd))
        window = {TRUE, FALSE, TRUE, bCaption, nullptr, &pChild->GetFrameImpl().GetCaptionButtons()};
    window.bMDIChild = window.bMDIChild || (pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)));
    return window;
}
