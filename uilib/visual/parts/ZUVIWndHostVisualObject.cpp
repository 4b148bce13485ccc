/*
 * Keeps a real child window in step with a visual object. GetWnd makes the window on demand
 * through the virtual CreateWnd, and UpdateWindowPos places it again whenever the rectangle, the
 * scroll offset or the dirty flag changes. OnDraw lets the live window paint itself in normal use;
 * in edit mode it hides the window and can draw a stored picture in its place. The theme methods
 * are written once in the base class and reach the colours through slot hooks, which the edit and
 * the grid override to work on their own colour records.
 */
#include "uilib/visual/parts/ZUVIWndHostVisualObject.h"

#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/visual/objects/ZUVIVisualContainer.h"

#include <algorithm>
#include <utility>

// Dynamic creation passes no arguments, so such an object starts without a container or window
// class. The edit and the grid then fall back on their own control class, while the plain host has
// nothing to create.
IMPLEMENT_DYNCREATE(CZUVIWndHostVisualObject, CZUVIBaseVisualObject)
IMPLEMENT_DYNCREATE(CZUVIEditVisualObject, CZUVIWndHostVisualObject)
IMPLEMENT_DYNCREATE(CZUVIGridVisualObject, CZUVIWndHostVisualObject)

namespace wndhost
{
BOOL IsComboClass(HWND hWnd)
{
    // The zeroed buffer stays an empty string when the call fails, so a null handle counts as no
    // combo box.
    wchar_t name[64] = {};
    ::GetClassNameW(hWnd, name, 64);
    return _wcsicmp(name, L"COMBOBOX") == 0 || _wcsicmp(name, L"ComboBoxEx32") == 0;
}
}  // namespace wndhost
using namespace wndhost;

CZUVIWndHostVisualObject::CZUVIWndHostVisualObject(CZUVIVisualContainer* pContainer, CRuntimeClass* pWndClass)
    : CZUVIBaseVisualObject(pContainer), m_pWndClass(pWndClass)
{
}

CZUVIWndHostVisualObject::~CZUVIWndHostVisualObject()
{
    DestroyWnd();
}

// The member is cleared before the window ends, so code that runs during the destruction already
// sees no window, and a second call does nothing. That lets both OnBeforeDestroy and the
// destructor call this.
void CZUVIWndHostVisualObject::DestroyWnd()
{
    if (m_pWnd == nullptr)
        return;
    // The window's class decides whether its object goes with the window.
    AfxEndWindowObject(std::exchange(m_pWnd, nullptr));
}

CWnd* CZUVIWndHostVisualObject::CreateWndOfClass(CRuntimeClass* pClass, CRuntimeClass* pBase)
{
    // The derivation is checked before anything is built, so callers can rely on the object's
    // type.
    if (pClass == nullptr || !pClass->IsDerivedFrom(pBase))
        return nullptr;
    return CREATE_OBJECT_OF_KIND(CWnd, pClass);
}

// A window object can outlive its handle. In that case the old object is ended and a new window is
// made, so a pointer from an earlier call must not be kept.
CWnd* CZUVIWndHostVisualObject::GetWnd()
{
    if (m_pWnd != nullptr && m_pWnd->GetSafeHwnd() != nullptr)
        return m_pWnd;
    // Without an owner window nothing is created, and the result may be null or an object with no
    // handle. Callers have to test the handle too.
    CWnd* pOwner = GetOwnerWindow();
    if (pOwner == nullptr)
        return m_pWnd;
    DestroyWnd();
    // This rectangle ignores the scroll offset; UpdateWindowPos is what subtracts it.
    m_pWnd = CreateWnd(CRect(m_rect), m_nID, pOwner);
    if (m_TextFormat.GetFontFamily().IsEmpty() || m_TextFormat.GetFontSize() == 0.f)
    {
        SetTextFormat(CZUVITextFormat(ZUVIGlobalData.defaultGuiLogFont), FALSE);
    }
    // SetDirty can lead through UpdateWindowPos back into GetWnd. The nested call returns at its
    // first test because m_pWnd is already set and has a handle.
    if (m_pWnd != nullptr && m_pWnd->GetSafeHwnd() != nullptr)
        SetDirty(TRUE, TRUE);
    return m_pWnd;
}

// The container does the actual creation for a plain hosted window, so without one no window
// object is even built.
CWnd* CZUVIWndHostVisualObject::CreateWnd(const CRect& rect, UINT id, CWnd* pParent)
{
    if (m_pParentContainer == nullptr)
        return nullptr;
    CWnd* pWnd = CreateWndOfClass(m_pWndClass, RUNTIME_CLASS(CWnd));
    if (pWnd == nullptr)
        return nullptr;
    return AfxCreateOrEndWindowObject(
        pWnd, [&](CWnd& wnd) { return m_pParentContainer->CreateHostedWindow(this, &wnd, rect, id, pParent); });
}

int CZUVIWndHostVisualObject::GetWindowHeight(int height)
{
    // A combo box keeps the height it has on screen, so the rectangle sets only its position and
    // width: a 24 pixel combo box in a 60 pixel rectangle is still placed at 24.
    if (IsComboClass(m_pWnd->GetSafeHwnd()))
    {
        CRect window;
        m_pWnd->GetWindowRect(&window);
        return window.Height();
    }
    return height;
}

void CZUVIWndHostVisualObject::UpdateWindowPos()
{
    if (m_pParentContainer != nullptr && m_pParentContainer->IsPrinting())
        return;
    // GetWnd may create the window here, so a first rectangle change or joining a container can be
    // what brings it into being.
    if (GetWnd() == nullptr || m_pWnd->GetSafeHwnd() == nullptr)
        return;
    // Each edge is shifted by the scroll offset and then cut to whole pixels. A left edge of 120.6
    // with an offset of 100 gives 20, and the width follows from the cut edges.
    const CRect rect(int(m_rect.left - m_ptScrollOffset.x), int(m_rect.top - m_ptScrollOffset.y),
                     int(m_rect.right - m_ptScrollOffset.x), int(m_rect.bottom - m_ptScrollOffset.y));
    m_pWnd->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), GetWindowHeight(rect.Height()),
                         SWP_NOZORDER | SWP_NOACTIVATE);
    // Placing the window also clears the dirty flag, so a caller that still needs the flag must
    // save it first, as OnDraw does.
    m_bIsDirty = FALSE;
}

void CZUVIWndHostVisualObject::OnRectChanged(const CZUVIRect&)
{
    UpdateWindowPos();
}

void CZUVIWndHostVisualObject::OnAddedToContainer(CZUVIVisualContainer*)
{
    UpdateWindowPos();
}

void CZUVIWndHostVisualObject::SetScrollOffset(const CZUVIPoint& offset)
{
    // UpdateWindowPos reads the offset from the member, so the base class has to take it first.
    CZUVIBaseVisualObject::SetScrollOffset(offset);
    UpdateWindowPos();
}

// On a change the picture is dropped and the window placed again. With a live window, and outside
// printing, UpdateWindowPos leaves the flag FALSE, so the next SetDirty(TRUE) counts as a change
// too; the emptied snapshot is what makes OnDraw take a new picture.
void CZUVIWndHostVisualObject::SetDirty(BOOL bDirty, BOOL bRedraw)
{
    const BOOL bChanged = bDirty != m_bIsDirty;
    if (bChanged)
        m_ImageSnapshot.Clear();
    CZUVIBaseVisualObject::SetDirty(bDirty, bRedraw);
    if (bChanged)
        UpdateWindowPos();
}

// Deleting the font is the signal to OnDraw, which builds a new one when it finds no handle. The
// base SetDirty is called directly because the override would go on to UpdateWindowPos, which can
// create the window and clears the flag.
void CZUVIWndHostVisualObject::SetTextFormat(const CZUVITextFormat& format, BOOL bRedraw)
{
    m_TextFormat = format;
    m_Font.DeleteObject();
    m_ImageSnapshot.Clear();
    CZUVIBaseVisualObject::SetDirty(TRUE, bRedraw);
}

void CZUVIWndHostVisualObject::TakeSnapshot()
{
    CRect window;
    // The window rectangle includes borders and scroll bars, matching the non-client part that is
    // printed below.
    m_pWnd->GetWindowRect(&window);
    HBITMAP hBitmap = CZUVIDrawManager::CreateBitmap32(window.Size(), nullptr);
    if (hBitmap == nullptr)
        return;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hBitmap);
    const CRect area(CPoint(0, 0), window.Size());
    dc.FillRect(&area, &ZUVIGlobalData.buttonFaceBrush);
    // PRF_CHECKVISIBLE is left out on purpose of the call's result: with it a hidden window would
    // print nothing, and OnDraw hides the window before it asks for the picture.
    m_pWnd->SendMessage(WM_PRINT, WPARAM(dc.GetSafeHdc()), PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
    ::SelectObject(dc.GetSafeHdc(), hOld);
    // GDI drawing does not maintain the alpha channel, so it is set to opaque over the whole
    // bitmap; otherwise parts of the picture could come out transparent.
    SetAlphaInBits(area, hBitmap, 255);
    m_ImageSnapshot = CZUVIImage(hBitmap);
}

void CZUVIWndHostVisualObject::OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect&, DWORD drawFlags)
{
    // Drawing never creates the window; that is left to GetWnd and UpdateWindowPos.
    if (m_pWnd == nullptr || m_pWnd->GetSafeHwnd() == nullptr)
        return;
    if (m_Font.GetSafeHandle() == nullptr)
    {
        LOGFONTW font{};
        if (m_TextFormat.GetFontFamily().IsEmpty())
            font = ZUVIGlobalData.defaultGuiLogFont;
        else
            m_TextFormat.ExportToLogFont(font);
        m_Font.CreateFontIndirect(&font);
        m_pWnd->SendMessage(WM_SETFONT, WPARAM(m_Font.GetSafeHandle()), TRUE);
        // The window is placed again because an edit's height depends on its font. The flag is put
        // back afterwards so that the snapshot test below still sees a pending change.
        const BOOL bDirty = m_bIsDirty;
        UpdateWindowPos();
        m_bIsDirty = bDirty;
    }
    if (!IsEditMode())
    {
        if (!m_pWnd->IsWindowVisible())
            m_pWnd->ShowWindow(SW_SHOWNOACTIVATE);
        return;
    }
    if (m_pWnd->IsWindowVisible())
        m_pWnd->ShowWindow(SW_HIDE);
    // The picture is drawn only in a pass that asks for static content; other passes in edit mode
    // just keep the window hidden.
    if (!(drawFlags & VISUAL_DRAW_STATIC))
        return;
    if (m_ImageSnapshot.IsEmpty() || m_bIsDirty)
        TakeSnapshot();
    if (!m_ImageSnapshot.IsEmpty())
        pGM->DrawImage(m_ImageSnapshot, CZUVIPoint(m_rect.left, m_rect.top), CZUVISize(), 1.);
}

// --- colours and their themes --------------------------------------------------------------------

void CZUVIWndHostVisualObject::SetColors(const CZUVIWndHostColors& colors)
{
    // The base SetDirty is used again, so new colours neither move nor create the window.
    m_Colors = colors;
    m_ImageSnapshot.Clear();
    CZUVIBaseVisualObject::SetDirty(TRUE, TRUE);
}

void CZUVIWndHostVisualObject::SetColorThemes(const CArray<CZUVIWndHostColors, const CZUVIWndHostColors&>& themes)
{
    m_arColors.RemoveAll();
    m_arColors.Append(themes);
}

// The slot hooks do not check their index. The shared theme methods below do so before calling
// them, and a new caller must do the same.
void CZUVIWndHostVisualObject::StoreCurrentColors(int slot)
{
    m_arColors[slot] = m_Colors;
}

void CZUVIWndHostVisualObject::ApplyThemeColors(int slot)
{
    SetColors(m_arColors[slot]);
}

void CZUVIWndHostVisualObject::AppendThemeSlot(int sourceSlot)
{
    m_arColors.Add(sourceSlot >= 0 ? m_arColors[sourceSlot] : m_Colors);
}

void CZUVIWndHostVisualObject::RemoveThemeSlot(int slot)
{
    m_arColors.RemoveAt(slot);
}

// Choosing the current theme again applies nothing but still succeeds and can redraw.
BOOL CZUVIWndHostVisualObject::SetColorTheme(int index, BOOL bRedraw)
{
    if (index < 0 || index >= GetThemeSlotCount())
        return FALSE;
    if (index != m_nColorTheme)
    {
        // In edit mode the colours in use are saved to the old slot before the new ones overwrite
        // them. Going from theme 0 to 1 stores into slot 0, then loads slot 1. Outside edit mode,
        // colours changed since the last switch are not kept.
        if (IsEditMode() && m_nColorTheme >= 0 && m_nColorTheme < GetThemeSlotCount())
            StoreCurrentColors(m_nColorTheme);
        ApplyThemeColors(index);
        m_nColorTheme = index;
    }
    if (bRedraw)
        Redraw();
    return TRUE;
}

int CZUVIWndHostVisualObject::AddColorTheme(int sourceIndex)
{
    // The first added theme needs an original beside it, so the current colours become slot 0
    // first. On an object without themes the call therefore returns 1, not 0.
    if (GetThemeSlotCount() == 0)
        AppendThemeSlot(-1);
    if (sourceIndex < 0 || sourceIndex >= GetThemeSlotCount())
        sourceIndex = 0;
    AppendThemeSlot(sourceIndex);
    return GetThemeSlotCount() - 1;
}

BOOL CZUVIWndHostVisualObject::RemoveColorTheme(int index)
{
    // The theme in use cannot be removed.
    if (index < 0 || index >= GetThemeSlotCount() || index == m_nColorTheme)
        return FALSE;
    // Later slots move down by one, so the index follows its theme: with theme 2 current, removing
    // slot 0 makes it 1, and the colours in use stay the same.
    if (index < m_nColorTheme)
        --m_nColorTheme;
    RemoveThemeSlot(index);
    return TRUE;
}

void CZUVIWndHostVisualObject::UpdateColorTheme()
{
    // The index can lie outside the slots, for example after SetColorThemeCount has cut them to 2
    // while theme 3 was current, so it is checked before storing.
    if (m_nColorTheme >= 0 && m_nColorTheme < GetThemeSlotCount())
        StoreCurrentColors(m_nColorTheme);
}

// Slots are dropped from the end, and new ones start with the current colours. A count of zero or
// less is ignored, so this cannot remove the last theme.
void CZUVIWndHostVisualObject::SetColorThemeCount(int count)
{
    if (count <= 0 || count == GetThemeSlotCount())
        return;
    while (GetThemeSlotCount() > count)
        RemoveThemeSlot(GetThemeSlotCount() - 1);
    while (GetThemeSlotCount() < count)
        AppendThemeSlot(-1);
}

// --- accessibility: the hosted window answers for its object -------------------------------------

HRESULT CZUVIWndHostVisualObject::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == nullptr)
        return E_INVALIDARG;
    *pcountChildren = m_pWnd != nullptr && m_pWnd->GetSafeHwnd() != nullptr ? 1 : 0;
    return S_OK;
}

HRESULT CZUVIWndHostVisualObject::get_accChild(VARIANT varChild, IDispatch** ppdispChild)
{
    if (ppdispChild == nullptr)
        return E_INVALIDARG;
    *ppdispChild = nullptr;
    // The object itself is not its own child, and a window that does not exist yet is not created
    // for an accessibility query.
    if (varChild.vt != VT_I4 || varChild.lVal == CHILDID_SELF || m_pWnd == nullptr || m_pWnd->GetSafeHwnd() == nullptr)
        return S_FALSE;
    // The child number is not compared with the count: any number but CHILDID_SELF leads to the
    // one hosted window. The caller releases the interface it receives.
    return ::AccessibleObjectFromWindow(m_pWnd->GetSafeHwnd(), DWORD(OBJID_CLIENT), IID_IDispatch,
                                        reinterpret_cast<void**>(ppdispChild));
}

HRESULT CZUVIWndHostVisualObject::get_accName(VARIANT varChild, BSTR* pszName)
{
    if (pszName == nullptr || varChild.vt != VT_I4)
        return E_INVALIDARG;
    if (m_pWnd == nullptr || m_pWnd->GetSafeHwnd() == nullptr)
    {
        *pszName = ::SysAllocString(L"WndHostVisualObject");
        return S_OK;
    }
    // The child id goes on unchanged, so CHILDID_SELF here asks for the name of the hosted window
    // itself.
    IAccessible* pAcc = m_pWnd->GetStandardAccessible();
    return pAcc != nullptr ? pAcc->get_accName(varChild, pszName) : S_FALSE;
}

HRESULT CZUVIWndHostVisualObject::get_accDescription(VARIANT varChild, BSTR* pszDescription)
{
    return pszDescription == nullptr || varChild.vt != VT_I4 ? E_INVALIDARG : S_FALSE;
}

HRESULT CZUVIWndHostVisualObject::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    if (pvarRole == nullptr || varChild.vt != VT_I4)
        return E_INVALIDARG;
    IAccessible* pAcc =
        m_pWnd != nullptr && m_pWnd->GetSafeHwnd() != nullptr ? m_pWnd->GetStandardAccessible() : nullptr;
    return pAcc != nullptr ? pAcc->get_accRole(varChild, pvarRole) : S_FALSE;
}

HRESULT CZUVIWndHostVisualObject::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    if (pvarState == nullptr || varChild.vt != VT_I4)
        return E_INVALIDARG;
    IAccessible* pAcc =
        m_pWnd != nullptr && m_pWnd->GetSafeHwnd() != nullptr ? m_pWnd->GetStandardAccessible() : nullptr;
    return pAcc != nullptr ? pAcc->get_accState(varChild, pvarState) : S_FALSE;
}

// --- edit ----------------------------------------------------------------------------------------

CZUVIEdit* CZUVIEditVisualObject::GetEdit()
{
    // This goes through GetWnd and so may create the window. The setters below look at m_pWnd
    // instead, to avoid that.
    return DYNAMIC_DOWNCAST(CZUVIEdit, GetWnd());
}

CWnd* CZUVIEditVisualObject::CreateWnd(const CRect& rect, UINT id, CWnd* pParent)
{
    CZUVIEdit* pEdit = nullptr;
    if (m_pWndClass != nullptr)
    {
        // A window class that does not derive from CZUVIEdit yields null, and the object then has
        // no window rather than a plain edit.
        pEdit = DYNAMIC_DOWNCAST(CZUVIEdit, CreateWndOfClass(m_pWndClass, RUNTIME_CLASS(CZUVIEdit)));
        if (pEdit == nullptr)
            return nullptr;
    }
    else
        pEdit = new CZUVIEdit();
    pEdit->SetColors(m_EditColors, FALSE);
    if (AfxCreateOrEndWindowObject(pEdit,
                                   [&](CZUVIEdit& edit)
                                   {
                                       // The edit is created directly under the owner window, not
                                       // through the container. Without ES_MULTILINE it is a
                                       // single-line edit, so GetWindowHeight limits its height.
                                       return edit.CreateEx(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                                            WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP |
                                                                ES_AUTOHSCROLL,
                                                            rect, pParent, id);
                                   }) == nullptr)
        return nullptr;
    pEdit->SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    pEdit->SetPrompt(m_strName, COLORREF(-1), FALSE);
    // The text is kept in the object, so text set before the window existed, or given to an
    // earlier window, appears in the new one.
    pEdit->SetWindowText(m_strText);
    return pEdit;
}

// A single-line edit is made no taller than a line of its font plus 8 pixels. With a text height
// of 16, a 60 pixel rectangle gives 24, while a 20 pixel one stays at 20. A multiline edit fills
// the rectangle.
int CZUVIEditVisualObject::GetWindowHeight(int height)
{
    if (m_pWnd == nullptr || (m_pWnd->GetStyle() & ES_MULTILINE))
        return height;
    CClientDC dc(m_pWnd);
    CFont* pFont = m_pWnd->GetFont();
    CFont* pOld = pFont != nullptr ? dc.SelectObject(pFont) : nullptr;
    TEXTMETRICW metrics{};
    dc.GetTextMetrics(&metrics);
    // The window's font must leave the device context before the context is released.
    if (pOld != nullptr)
        dc.SelectObject(pOld);
    return std::min(height, int(metrics.tmHeight) + 8);
}

// Null counts as empty text. Without a window the text only waits in the member for CreateWnd.
void CZUVIEditVisualObject::SetText(LPCTSTR lpszText)
{
    m_strText = lpszText != nullptr ? lpszText : L"";
    if (m_pWnd != nullptr && m_pWnd->GetSafeHwnd() != nullptr)
        m_pWnd->SetWindowText(m_strText);
}

void CZUVIEditVisualObject::SetEditColors(const CZUVIEditColors& colors)
{
    m_EditColors = colors;
    // The cast gives null for a missing window; the stored colours are then handed over by
    // CreateWnd.
    if (CZUVIEdit* pEdit = DYNAMIC_DOWNCAST(CZUVIEdit, m_pWnd); pEdit != nullptr && pEdit->GetSafeHwnd() != nullptr)
        pEdit->SetColors(m_EditColors, TRUE);
}

void CZUVIEditVisualObject::SetEditColorThemes(const CArray<CZUVIEditColors, const CZUVIEditColors&>& themes)
{
    m_arEditColors.RemoveAll();
    m_arEditColors.Append(themes);
}

// Edit themes live in their own array, and GetThemeSlotCount reports its size, so the base theme
// methods index this array and not m_arColors.
void CZUVIEditVisualObject::StoreCurrentColors(int slot)
{
    m_arEditColors[slot] = m_EditColors;
}

void CZUVIEditVisualObject::ApplyThemeColors(int slot)
{
    SetEditColors(m_arEditColors[slot]);
}

void CZUVIEditVisualObject::AppendThemeSlot(int sourceSlot)
{
    m_arEditColors.Add(sourceSlot >= 0 ? m_arEditColors[sourceSlot] : m_EditColors);
}

void CZUVIEditVisualObject::RemoveThemeSlot(int slot)
{
    m_arEditColors.RemoveAt(slot);
}

// --- grid ----------------------------------------------------------------------------------------

CZUVIGridVisualObject::CZUVIGridVisualObject(CZUVIVisualContainer* pContainer, CRuntimeClass* pWndClass)
    : CZUVIWndHostVisualObject(pContainer, pWndClass), m_pGridColors(std::make_unique<CZUVIGridColors>())
{
}

// Defined here because the header only declares CZUVIGridColors, and unique_ptr needs the complete
// type to delete it.
CZUVIGridVisualObject::~CZUVIGridVisualObject() = default;

CZUVIGridCtrl* CZUVIGridVisualObject::GetGrid()
{
    return DYNAMIC_DOWNCAST(CZUVIGridCtrl, GetWnd());
}

CWnd* CZUVIGridVisualObject::CreateWnd(const CRect& rect, UINT id, CWnd* pParent)
{
    CZUVIGridCtrl* pGrid = nullptr;
    if (m_pWndClass != nullptr)
    {
        pGrid = DYNAMIC_DOWNCAST(CZUVIGridCtrl, CreateWndOfClass(m_pWndClass, RUNTIME_CLASS(CZUVIGridCtrl)));
        if (pGrid == nullptr)
            return nullptr;
    }
    else
        pGrid = new CZUVIGridCtrl();
    if (AfxCreateOrEndWindowObject(pGrid, [&](CZUVIGridCtrl& grid)
                                   { return grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, rect, pParent, id); }) ==
        nullptr)
        return nullptr;
    pGrid->RedrawWindow();
    // Unlike the edit, the grid gets its colours only once its window exists.
    pGrid->SetColorTheme(*m_pGridColors, TRUE);
    // The grid takes a single zoom factor, so the larger scale wins: 1.5 across and 1.25 down give
    // 1.5.
    pGrid->SetZoomScale(std::max(m_sizeScaleRatio.cx, m_sizeScaleRatio.cy), FALSE);
    return pGrid;
}

// Without a window nothing is lost, since CreateWnd reads the current ratio itself.
void CZUVIGridVisualObject::OnScaleRatioChanged(const CZUVISize&)
{
    if (auto* pGrid = DYNAMIC_DOWNCAST(CZUVIGridCtrl, m_pWnd); pGrid != nullptr && pGrid->GetSafeHwnd() != nullptr)
        pGrid->SetZoomScale(std::max(m_sizeScaleRatio.cx, m_sizeScaleRatio.cy), FALSE);
}

void CZUVIGridVisualObject::SetGridColors(const CZUVIGridColors& colors)
{
    *m_pGridColors = colors;
    if (auto* pGrid = DYNAMIC_DOWNCAST(CZUVIGridCtrl, m_pWnd); pGrid != nullptr && pGrid->GetSafeHwnd() != nullptr)
        pGrid->SetColorTheme(*m_pGridColors, TRUE);
}

void CZUVIGridVisualObject::SetGridColorThemes(const std::vector<CZUVIGridColors>& themes)
{
    m_arGridColors.clear();
    for (const CZUVIGridColors& theme : themes)
        m_arGridColors.push_back(std::make_unique<CZUVIGridColors>(theme));
}

void CZUVIGridVisualObject::StoreCurrentColors(int slot)
{
    *m_arGridColors[size_t(slot)] = *m_pGridColors;
}

void CZUVIGridVisualObject::ApplyThemeColors(int slot)
{
    SetGridColors(*m_arGridColors[size_t(slot)]);
}

void CZUVIGridVisualObject::AppendThemeSlot(int sourceSlot)
{
    // The reference points at the record on the heap, not at the vector's element, so it stays
    // valid when push_back makes the vector grow.
    const CZUVIGridColors& source = sourceSlot >= 0 ? *m_arGridColors[size_t(sourceSlot)] : *m_pGridColors;
    m_arGridColors.push_back(std::make_unique<CZUVIGridColors>(source));
}

void CZUVIGridVisualObject::RemoveThemeSlot(int slot)
{
    // Erasing frees the record and moves later slots down by one, which RemoveColorTheme allows
    // for in the current index.
    m_arGridColors.erase(m_arGridColors.begin() + slot);
}
