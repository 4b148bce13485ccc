/*
 * Shows the backstage commands at the left and the selected command's page in the rest of the
 * panel. A command's page is its default sub-item when that is a form, and the form wraps a dialog
 * that it creates on its first non-empty rectangle. Mouse and keys lead to SelectView, which
 * empties the old page's rectangle and lays out the new one; Reposition selects a first command
 * when there is none. SetRect alone moves nothing: OnAfterChangeRect must follow it to create,
 * move or hide the dialog.
 */
#include "uilib/ribbon/ZUVIRibbonBackstageViewPanel.h"

#include "uilib/controls/ZUVIDialog.h"
#include "uilib/core/ZUVIAccessibilityRecord.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/drawing/ZUVIGdiSelectors.h"
#include "uilib/drawing/ZUVIVisualManager.h"
#include "uilib/ribbon/ZUVIRibbonBar.h"
#include "uilib/ribbon/ZUVIRibbonMainButton.h"
#include "uilib/ribbon/ZUVIRibbonPanelMenuBar.h"

#include <oleacc.h>

#include <memory>

IMPLEMENT_DYNCREATE(CZUVIRibbonBackstageViewItemForm, CZUVIBaseRibbonElement)
IMPLEMENT_DYNCREATE(CZUVIRibbonBackstageViewPanel, CZUVIRibbonMainPanel)

namespace ribbon_backstage_view_panel
{
void RepaintWithChildren(CWnd* pWnd)
{
    if (pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr)
        pWnd->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}
}  // namespace ribbon_backstage_view_panel

using namespace ribbon_backstage_view_panel;

// --- a form page ------------------------------------------------------------------------------------

CZUVIRibbonBackstageViewItemForm::CZUVIRibbonBackstageViewItemForm(UINT nTemplateID, LPCTSTR lpszTitle,
                                                                   CRuntimeClass* pDialogClass)
    : m_nTemplateID(nTemplateID), m_pDialogClass(pDialogClass != nullptr ? pDialogClass : RUNTIME_CLASS(CZUVIDialog))
{
    SetText(lpszTitle);
}

// The form owns its dialog. The window is destroyed while the object is still whole, so the dialog
// class's own handlers still run; then the object is deleted.
CZUVIRibbonBackstageViewItemForm::~CZUVIRibbonBackstageViewItemForm()
{
    if (m_pWnd != nullptr && m_pWnd->GetSafeHwnd() != nullptr)
        m_pWnd->DestroyWindow();
    delete m_pWnd;
}

// Copies what is needed to make the dialog, not the dialog itself: each copy creates its own
// window when it is first laid out.
void CZUVIRibbonBackstageViewItemForm::CopyFrom(const CZUVIBaseRibbonElement& src)
{
    CZUVIBaseRibbonElement::CopyFrom(src);
    if (const auto* pSource =
            DYNAMIC_DOWNCAST(CZUVIRibbonBackstageViewItemForm, const_cast<CZUVIBaseRibbonElement*>(&src)))
    {
        m_nTemplateID = pSource->m_nTemplateID;
        m_pDialogClass = pSource->m_pDialogClass;
    }
}

CZUVIRibbonBackstageViewPanel* CZUVIRibbonBackstageViewItemForm::GetBackstagePanel() const
{
    return DYNAMIC_DOWNCAST(CZUVIRibbonBackstageViewPanel, GetParentPanel());
}

// The dialog's parent is the popup that shows the panel; a form outside a backstage panel falls
// back to the ribbon bar.
CWnd* CZUVIRibbonBackstageViewItemForm::GetHostWnd() const
{
    CZUVIRibbonBackstageViewPanel* pPanel = GetBackstagePanel();
    return pPanel != nullptr ? pPanel->GetParentMenuBar() : GetParentWnd();
}

// Measured on a screen DC, so it works before any window exists. A font 32 pixels high gives 42 at
// 100% scaling.
int CZUVIRibbonBackstageViewItemForm::GetCaptionHeight() const
{
    CWindowDC dc(nullptr);
    CZUVIObjectSelector font(dc, ZUVIGlobalData.bigLightFont.GetSafeHandle());
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    return tm.tmHeight + ZUVIGlobalUtils.ScaleForDpi(10);
}

CWnd* CZUVIRibbonBackstageViewItemForm::CreateFormWnd()
{
    CWnd* pHost = GetHostWnd();
    if (pHost == nullptr || pHost->GetSafeHwnd() == nullptr || m_pDialogClass == nullptr)
        return nullptr;
    // Held by the smart pointer until the window exists, so each early return below frees the
    // object.
    std::unique_ptr<CObject> pObject(m_pDialogClass->CreateObject());
    auto* pDialog = DYNAMIC_DOWNCAST(CZUVIDialog, pObject.get());
    if (pDialog == nullptr)
        return nullptr;
    // Needed before Create, because OnInitDialog runs inside that call.
    pDialog->EnableBackstageMode();
    if (!pDialog->Create(m_nTemplateID, pHost))
        return nullptr;
    // From here the form owns the dialog, through m_pWnd.
    pObject.release();
    pDialog->EnableVisualManagerStyle(TRUE, FALSE);
    pDialog->EnableBackstageMode();
    CRect rect;
    pDialog->GetWindowRect(rect);
    // The dialog's natural size is taken now, before OnAfterChangeRect stretches it to the page. A
    // 400 by 300 dialog under a 42-pixel caption gives 400 by 342.
    m_sizeForm = CSize(rect.Width(), rect.Height() + GetCaptionHeight());
    m_pWnd = pDialog;
    return pDialog;
}

BOOL CZUVIRibbonBackstageViewItemForm::IsCaptionShown(CDC* pDC) const
{
    const CZUVIRibbonBackstageViewPanel* pPanel = GetBackstagePanel();
    return pPanel != nullptr && pDC != nullptr && !GetText().IsEmpty();
}

// Applies the rectangle set beforehand. An empty one hides the dialog but keeps it, so the
// controls hold their contents when the user returns to the page. A non-empty one creates the
// dialog if needed, sets the caption strip aside at the top and gives the dialog the rest.
void CZUVIRibbonBackstageViewItemForm::OnAfterChangeRect(CDC* pDC)
{
    NotifyLayout(FALSE);
    CZUVIBaseRibbonElement::OnAfterChangeRect(pDC);
    m_rectCaption.SetRectEmpty();
    const CRect rect = GetRect();
    if (rect.IsRectEmpty())
    {
        if (m_pWnd != nullptr && m_pWnd->GetSafeHwnd() != nullptr)
            m_pWnd->ShowWindow(SW_HIDE);
        // A replacement caption lasts only while the page is on show.
        m_strCaptionOverride.Empty();
        return;
    }
    // Remembered now, since m_pWnd is no longer null once the dialog has been made.
    const BOOL bCreated = m_pWnd == nullptr;
    if (bCreated)
    {
        if (CreateFormWnd() == nullptr)
            return;
        NotifyLayout(FALSE);
        if (auto* pDialog = DYNAMIC_DOWNCAST(CZUVIDialog, m_pWnd))
            pDialog->EnableGestures(TRUE);
    }
    int nBodyTop = rect.top;
    if (IsCaptionShown(pDC))
    {
        m_rectCaption = CRect(rect.left, rect.top, rect.right, rect.top + GetCaptionHeight());
        nBodyTop = m_rectCaption.bottom;
    }
    // The + 1 takes in the pixel row at rect.bottom: a page from 50 to 500 with a 42-pixel caption
    // puts the dialog at 92 with a height of 409.
    m_pWnd->SetWindowPos(nullptr, rect.left, nBodyTop, rect.Width(), rect.bottom - nBodyTop + 1,
                         SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    NotifyLayout(TRUE);
    CWnd* pHost = GetHostWnd();
    if (bCreated && pHost != nullptr)
    {
        CRect rectClient;
        pHost->GetClientRect(rectClient);
        // The host gets its unchanged size again, so that it lays itself out with the new dialog
        // in place. The message is posted to run after the present layout, and sent only on
        // creation, as otherwise each layout would ask for another.
        pHost->PostMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rectClient.Width(), rectClient.Height()));
        pHost->InvalidateRect(m_rectCaption);
    }
    RepaintWithChildren(m_pWnd);
}

// Paints the caption strip only; the dialog below it is a window and paints itself.
void CZUVIRibbonBackstageViewItemForm::OnDraw(CDC* pDC)
{
    if (m_rectCaption.IsRectEmpty())
        return;
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    pTheme->OnFillPanelBackground(pDC, m_pWnd, m_rectCaption);
    CZUVIObjectSelector font(*pDC, ZUVIGlobalData.bigLightFont.GetSafeHandle());
    CZUVITextColorSelector color(*pDC, pTheme->GetBackstageTextColor());
    CZUVIBkModeSelector transparent(*pDC, TRANSPARENT);
    CRect rectText = m_rectCaption;
    rectText.DeflateRect(ZUVIGlobalUtils.ScaleForDpi(10), 0);
    const CString text = m_strCaptionOverride.IsEmpty() ? GetText() : m_strCaptionOverride;
    pDC->DrawText(text, rectText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
}

BOOL CZUVIRibbonBackstageViewItemForm::FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data)
{
    data.name = GetText().IsEmpty() ? CString(L"Ribbon Backstage View") : GetText();
    data.role = ROLE_SYSTEM_PANE;
    // An empty rectangle marks a page that isn't on show, so it is reported as invisible and
    // without a location.
    if (GetRect().IsRectEmpty())
    {
        data.state = STATE_SYSTEM_INVISIBLE;
        return TRUE;
    }
    data.state = STATE_SYSTEM_READONLY;
    data.location = GetRect();
    // Accessibility clients expect screen coordinates, while the element's rectangle is in the
    // host's.
    if (pHost != nullptr && pHost->GetSafeHwnd() != nullptr)
        pHost->ClientToScreen(&data.location);
    return TRUE;
}

// --- the panel --------------------------------------------------------------------------------------

CZUVIRibbonBackstageViewPanel::CZUVIRibbonBackstageViewPanel()
{
    SetBackstage(TRUE);
}

// Accepts null, so callers can pass the selected or highlighted command without a test. A command
// whose sub-item isn't a form has no page and can't be selected.
CZUVIBaseRibbonElement* CZUVIRibbonBackstageViewPanel::PageOf(const CZUVIBaseRibbonElement* pCommand)
{
    if (pCommand == nullptr)
        return nullptr;
    CZUVIBaseRibbonElement* pPage = pCommand->GetDefaultSubItem();
    return pPage != nullptr && pPage->IsKindOf(RUNTIME_CLASS(CZUVIRibbonBackstageViewItemForm)) ? pPage : nullptr;
}

void CZUVIRibbonBackstageViewPanel::CopyFrom(const CZUVIRibbonPanel& src)
{
    CZUVIRibbonMainPanel::CopyFrom(src);
    // Only the caption setting is added here. The selection isn't carried over, because it points
    // to an element of the source panel.
    if (const auto* pSource = DYNAMIC_DOWNCAST(CZUVIRibbonBackstageViewPanel, const_cast<CZUVIRibbonPanel*>(&src)))
        m_bPageCaptions = pSource->m_bPageCaptions;
}

CZUVIRibbonBar* CZUVIRibbonBackstageViewPanel::GetRibbonBarOfButton() const
{
    return GetMainButton() != nullptr ? GetMainButton()->GetParentRibbonBar() : nullptr;
}

void CZUVIRibbonBackstageViewPanel::CheckOnly(CZUVIBaseRibbonElement* pCommand)
{
    // Commands without a page keep their check mark, which doesn't stand for the selection.
    for (int i = 0; i < GetCount(); ++i)
        if (PageOf(GetElement(i)) != nullptr)
            GetElement(i)->SetChecked(GetElement(i) == pCommand);
}

void CZUVIRibbonBackstageViewPanel::SelectFirstCommand()
{
    for (int i = 0; i < GetCount(); ++i)
    {
        CZUVIBaseRibbonElement* pCommand = GetElement(i);
        // When no command qualifies, the selection stays null and the next real layout tries
        // again.
        if (!pCommand->IsDisabled() && PageOf(pCommand) != nullptr && !pCommand->IsHidden())
        {
            m_pSelected = pCommand;
            CheckOnly(pCommand);
            // An element that is already highlighted keeps its place.
            if (GetHighlighted() == nullptr)
                SetFocusedElement(pCommand);
            return;
        }
    }
}

// The base goes first, because the page begins at the right edge of the commands. A measuring pass
// stops before the page is touched, so it neither selects a command nor creates or moves a dialog.
void CZUVIRibbonBackstageViewPanel::Reposition(CDC* pDC, const CRect& rect)
{
    CZUVIRibbonMainPanel::Reposition(pDC, rect);
    if (m_pSelected == nullptr && !IsMeasuring())
        SelectFirstCommand();
    m_rectPage = rect;
    m_rectPage.left = m_rectCommands.right;
    // Scrolling moves only the top: at position 40 the page starts 40 pixels higher, while
    // AdjustScrollBars pins its right and bottom edges to the panel.
    m_rectPage.top -= GetScrollPos();
    if (IsMeasuring())
        return;
    AdjustScrollBars();
    RepositionPage();
}

void CZUVIRibbonBackstageViewPanel::AdjustScrollBars()
{
    // The backstage view shows no scroll bars of its own: the page takes the whole area.
    m_rectPage.right = GetRect().right;
    m_rectPage.bottom = GetRect().bottom;
}

void CZUVIRibbonBackstageViewPanel::RepositionPage()
{
    CZUVIBaseRibbonElement* pPage = PageOf(m_pSelected);
    CZUVIRibbonBar* pBar = GetRibbonBarOfButton();
    if (pPage == nullptr || pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return;
    pPage->SetRect(m_rectPage);
    CClientDC dc(pBar);
    // The page is laid out and measured with the bar's own font in the DC.
    CZUVIObjectSelector font(dc, HFONT(pBar->SendMessage(WM_GETFONT)));
    pPage->OnAfterChangeRect(&dc);
    // Asked for after OnAfterChangeRect, which may have only just created the dialog.
    m_sizePage = pPage->GetSize(&dc);
}

// Switches pages. A click on the current command changes nothing, and a command without a page
// leaves the current page open.
void CZUVIRibbonBackstageViewPanel::SelectView(CZUVIBaseRibbonElement* pCommand)
{
    if (pCommand == nullptr || pCommand->IsDisabled() || pCommand == m_pSelected || PageOf(pCommand) == nullptr)
        return;
    CZUVIBaseRibbonElement* pOld = m_pSelected;
    if (CZUVIBaseRibbonElement* pOldPage = PageOf(pOld))
    {
        // The empty rectangle makes the old form hide its dialog.
        pOldPage->SetRect(CRect());
        pOldPage->OnAfterChangeRect(nullptr);
        pOld->SetChecked(FALSE);
        pOld->Redraw();
    }
    m_pSelected = pCommand;
    pCommand->SetChecked(TRUE);
    CWnd* pHost = GetParentMenuBar();
    // The host's painting is held back so that the steps between the two pages don't show.
    if (pHost != nullptr && pHost->GetSafeHwnd() != nullptr)
        pHost->SendMessage(WM_SETREDRAW, FALSE);
    // The first pass creates the dialog if needed and measures the page; AdjustScrollBars then
    // sets the page's edges, and the second pass applies them.
    RepositionPage();
    AdjustScrollBars();
    RepositionPage();
    if (pHost != nullptr && pHost->GetSafeHwnd() != nullptr)
    {
        pHost->SendMessage(WM_SETREDRAW, TRUE);
        // Turning redraw on again paints nothing by itself, so the host and its children are
        // repainted here.
        RepaintWithChildren(pHost);
    }
    pCommand->Redraw();
}

CZUVIBaseRibbonElement* CZUVIRibbonBackstageViewPanel::MouseButtonDown(CPoint point)
{
    CZUVIBaseRibbonElement* pElement = CZUVIRibbonMainPanel::MouseButtonDown(point);
    if (pElement == nullptr || pElement->IsDisabled())
        return nullptr;
    SelectView(pElement);
    // Returned even when SelectView did nothing, so the caller still learns that a command without
    // a page was hit.
    return pElement;
}

BOOL CZUVIRibbonBackstageViewPanel::OnKey(UINT nChar)
{
    CZUVIBaseRibbonElement* pHighlighted = GetHighlighted();
    // Right and Tab move the focus from the command into its dialog. Dialogs are made on first
    // show, so for a page not opened yet the key goes on to the base.
    if (nChar == VK_RIGHT || nChar == VK_TAB)
    {
        CZUVIBaseRibbonElement* pPage = PageOf(pHighlighted);
        auto* pForm = DYNAMIC_DOWNCAST(CZUVIRibbonBackstageViewItemForm, pPage);
        if (pForm != nullptr && pForm->GetPageWnd() != nullptr && pForm->GetPageWnd()->GetSafeHwnd() != nullptr)
        {
            pForm->GetPageWnd()->SetFocus();
            return FALSE;
        }
    }
    if (!CZUVIRibbonMainPanel::OnKey(nChar))
        return FALSE;
    // Home, Up and Down only move the highlight; after another key that the base handled, the
    // highlighted command's page opens.
    if (nChar != VK_HOME && nChar != VK_UP && nChar != VK_DOWN)
        SelectView(GetHighlighted());
    // The keyboard stays with the command list, even if opening a page moved the focus.
    if (CWnd* pHost = GetParentMenuBar(); pHost != nullptr && pHost->GetSafeHwnd() != nullptr)
        pHost->SetFocus();
    return TRUE;
}
