/*
 * Finds the handler for a command in chained static tables, and uses the same lookup to keep menu
 * items and controls up to date. A command goes from OnCmdMsg through AfxDispatchCmdMsg to
 * FindMessageEntry, which searches a class's map and then its bases' maps. CCmdUI::DoUpdate sends
 * itself along that path as an update request, and may then query it for a command handler.
 * Interface maps are walked the same way to answer COM queries, with the embedded m_xDispatch
 * handing its reference counting on to the object around it.
 */
#include "platform/mfc/MfcCmdTarget.h"

#include "platform/mfc/MfcApp.h"
#include "platform/mfc/MfcMenu.h"
#include "platform/mfc/MfcWnd.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

// --- message maps --------------------------------------------------------------------------------

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    // The null pfn ends the entry scan, and the null base function in the map below ends the walk
    // up the classes.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

// A registered message's number is known only at run time, so it is read through the pointer at
// each match; 0 there matches nothing, and code and id are ignored. Other entries cover an
// inclusive id range: nID 100 with nLastID 105 takes 103.
static bool EntryMatches(const AFX_MSGMAP_ENTRY& entry, UINT nMessage, UINT nCode, UINT nID)
{
    if (entry.pnRegisteredMessage != nullptr)
        return *entry.pnRegisteredMessage == nMessage && nMessage != 0;
    return entry.nMessage == nMessage && entry.nCode == nCode && nID >= entry.nID && nID <= entry.nLastID;
}

// The most derived map is searched first and the first match wins, so a class's entry hides its
// bases' entries for the same message, and a narrow range must stand before a wider one that
// overlaps it. ppFoundIn is written only on a match.
const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(const AFX_MSGMAP* pMap, UINT nMessage, UINT nCode, UINT nID,
                                                     const AFX_MSGMAP** ppFoundIn)
{
    for (; pMap != nullptr; pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : nullptr)
    {
        for (const AFX_MSGMAP_ENTRY* entry = pMap->lpEntries; entry->pfn != nullptr; ++entry)
        {
            if (EntryMatches(*entry, nMessage, nCode, nID))
            {
                if (ppFoundIn != nullptr)
                    *ppFoundIn = pMap;
                return entry;
            }
        }
    }
    return nullptr;
}

BOOL AfxDispatchCmdMsg(CCmdTarget* pTarget, const AFX_MSGMAP* pMap, UINT nID, int nCode, void* pExtra,
                       AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The code's high word names the message (0: WM_COMMAND); the update request is a code of its own.
    UINT nMessage = WM_COMMAND;
    // CN_UPDATE_COMMAND_UI has all bits set, so it must be told apart before the code is split, or
    // its high word would pass for message 0xFFFF.
    UINT nEntryCode = CN_UPDATE_COMMAND_UI;
    if (UINT(nCode) != CN_UPDATE_COMMAND_UI)
    {
        // For example, 0x004E0005 becomes message 0x004E (WM_NOTIFY) with code 5. Negative
        // notification codes arrive as their low 16 bits, -2 as 0xFFFE, so entries must hold them
        // in that form.
        nMessage = HIWORD(nCode) != 0 ? HIWORD(nCode) : WM_COMMAND;
        nEntryCode = LOWORD(nCode);
    }
    const AFX_MSGMAP_ENTRY* entry = CCmdTarget::FindMessageEntry(pMap, nMessage, nEntryCode, nID);
    if (entry == nullptr)
        return FALSE;
    // With pHandlerInfo given this is a query: the entry is reported and its handler does not run.
    if (pHandlerInfo != nullptr)
    {
        pHandlerInfo->pTarget = pTarget;
        pHandlerInfo->pEntry = entry;
        return TRUE;
    }
    LRESULT result = 0;
    AFX_MSGCALL call;
    call.message = nMessage;
    call.pResult = &result;
    call.nID = nID;
    call.pExtra = pExtra;
    // The answer is the handler thunk's own; what it stores through pResult is dropped here.
    return entry->pfn(pTarget, call);
}

CCmdTarget::CCmdTarget() = default;
CCmdTarget::~CCmdTarget() = default;

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return AfxDispatchCmdMsg(this, GetMessageMap(), nID, nCode, pExtra, pHandlerInfo);
}

// --- wait cursor -----------------------------------------------------------------------------------

void CCmdTarget::BeginWaitCursor()
{
    // Each +1 needs its -1 from EndWaitCursor; 0 leaves the count alone.
    AfxGetApp() != nullptr ? AfxGetApp()->DoWaitCursor(1) : AfxDoWaitCursor(1);
}

void CCmdTarget::EndWaitCursor()
{
    AfxGetApp() != nullptr ? AfxGetApp()->DoWaitCursor(-1) : AfxDoWaitCursor(-1);
}

void CCmdTarget::RestoreWaitCursor()
{
    AfxGetApp() != nullptr ? AfxGetApp()->DoWaitCursor(0) : AfxDoWaitCursor(0);
}

CWaitCursor::CWaitCursor()
{
    AfxDoWaitCursor(1);
}

// Balances the constructor on every way out of the scope, exceptions included.
CWaitCursor::~CWaitCursor()
{
    AfxDoWaitCursor(-1);
}

void CWaitCursor::Restore()
{
    AfxDoWaitCursor(0);
}

// --- interface maps and reference counting --------------------------------------------------------

const AFX_INTERFACEMAP* CCmdTarget::GetThisInterfaceMap()
{
    static const AFX_INTERFACEMAP_ENTRY entries[] = {{nullptr, 0}};
    static const AFX_INTERFACEMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_INTERFACEMAP* CCmdTarget::GetInterfaceMap() const
{
    return GetThisInterfaceMap();
}

void CCmdTarget::EnableAutomation()
{
    m_bAutomation = TRUE;
}

// Adds no reference; InternalQueryInterface does that for its caller. A map entry's nOffset counts
// bytes from the CCmdTarget part of the object to the embedded interface.
LPUNKNOWN CCmdTarget::GetInterface(const void* iid)
{
    const IID& wanted = *static_cast<const IID*>(iid);
    // Both ids give the same pointer, which keeps the object's COM identity the same whatever its
    // interface maps hold.
    if (m_bAutomation && (IsEqualIID(wanted, IID_IDispatch) || IsEqualIID(wanted, IID_IUnknown)))
        return &m_xDispatch;
    const bool anyInterface = IsEqualIID(wanted, IID_IUnknown);
    for (const AFX_INTERFACEMAP* map = GetInterfaceMap(); map != nullptr;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr)
    {
        for (const AFX_INTERFACEMAP_ENTRY* entry = map->pEntry; entry->piid != nullptr; ++entry)
        {
            // IUnknown is answered by the first interface, so that identity comparisons hold.
            if (anyInterface || IsEqualIID(*entry->piid, wanted))
                return reinterpret_cast<LPUNKNOWN>(reinterpret_cast<BYTE*>(this) + entry->nOffset);
        }
    }
    return nullptr;
}

// Without bAddRef the pointer is borrowed and must not be released by the caller.
LPDISPATCH CCmdTarget::GetIDispatch(BOOL bAddRef)
{
    if (!m_bAutomation)
        return nullptr;
    if (bAddRef)
        ExternalAddRef();
    return &m_xDispatch;
}

// The sample's first pointer is the method table shared by every m_xDispatch, so a match proves
// that the member's offset can be subtracted to reach the object. Null or a foreign IDispatch
// gives null; no reference is added.
CCmdTarget* CCmdTarget::FromIDispatch(LPDISPATCH lpDispatch)
{
    // Only our own IDispatch leads back to a command target: compare its table of methods.
    static CCmdTarget sample;
    if (lpDispatch == nullptr ||
        *reinterpret_cast<void**>(lpDispatch) != *reinterpret_cast<void**>(&sample.m_xDispatch))
        return nullptr;
    return reinterpret_cast<CCmdTarget*>(reinterpret_cast<BYTE*>(lpDispatch) -
                                         AFX_MEMBER_OFFSET(CCmdTarget, m_xDispatch));
}

DWORD CCmdTarget::InternalAddRef()
{
    return DWORD(InterlockedIncrement(&m_dwRef));
}

DWORD CCmdTarget::InternalRelease()
{
    // The count is kept in a local because OnFinalRelease may delete the object; no member may be
    // touched after it.
    const LONG count = InterlockedDecrement(&m_dwRef);
    if (count == 0)
        OnFinalRelease();
    return DWORD(count);
}

DWORD CCmdTarget::InternalQueryInterface(const void* iid, LPVOID* ppvObj)
{
    // the pointer is handed out only once it holds its reference
    *ppvObj = nullptr;
    LPUNKNOWN unknown = GetInterface(iid);
    if (unknown == nullptr)
        return DWORD(E_NOINTERFACE);
    unknown->AddRef();
    *ppvObj = unknown;
    return S_OK;
}

// Fits only objects created with new; one on the stack or inside another object must not reach
// this.
void CCmdTarget::OnFinalRelease()
{
    delete this;
}

// The embedded interface has no count of its own: METHOD_PROLOGUE finds the enclosing object from
// the member's address, and that object's count is used.
STDMETHODIMP_(ULONG) CCmdTarget::XDispatch::AddRef()
{
    METHOD_PROLOGUE(CCmdTarget, Dispatch)
    return CallBorder(ULONG(0), [&] { return ULONG(pThis->ExternalAddRef()); });
}

STDMETHODIMP_(ULONG) CCmdTarget::XDispatch::Release()
{
    METHOD_PROLOGUE(CCmdTarget, Dispatch)
    return CallBorder(ULONG(0), [&] { return ULONG(pThis->ExternalRelease()); });
}

STDMETHODIMP CCmdTarget::XDispatch::QueryInterface(REFIID iid, LPVOID* ppvObj)
{
    METHOD_PROLOGUE(CCmdTarget, Dispatch)
    return CallBorder(E_UNEXPECTED, [&] { return HRESULT(pThis->ExternalQueryInterface(&iid, ppvObj)); });
}

STDMETHODIMP CCmdTarget::XDispatch::GetTypeInfoCount(UINT* pctinfo)
{
    *pctinfo = 0;
    // Zero type infos agrees with GetTypeInfo, which refuses every index.
    return S_OK;
}

STDMETHODIMP CCmdTarget::XDispatch::GetTypeInfo(UINT, LCID, ITypeInfo** ppTInfo)
{
    *ppTInfo = nullptr;
    return DISP_E_BADINDEX;
}

STDMETHODIMP CCmdTarget::XDispatch::GetIDsOfNames(REFIID, LPOLESTR*, UINT cNames, LCID, DISPID* rgDispId)
{
    // Every requested id is filled in, so the caller never reads an unset one beside the error.
    for (UINT i = 0; i < cNames; ++i)
        rgDispId[i] = DISPID_UNKNOWN;
    return DISP_E_UNKNOWNNAME;
}

STDMETHODIMP CCmdTarget::XDispatch::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return DISP_E_MEMBERNOTFOUND;
}

// --- CCmdUI ----------------------------------------------------------------------------------------

void CCmdUI::Enable(BOOL bOn)
{
    if (m_pMenu != nullptr)
    {
        // a popup's own item stays as the menu has it
        if (m_pSubMenu == nullptr)
            m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
    }
    else if (m_pOther != nullptr)
    {
        // a control losing its enabled state gives the focus on first
        if (!bOn && ::GetFocus() == m_pOther->GetSafeHwnd())
            m_pOther->GetParent()->SendMessage(WM_NEXTDLGCTL, 0, FALSE);
        m_pOther->EnableWindow(bOn);
    }
    // Set even when nothing was changed, as for a popup's item, so that DoUpdate respects the
    // handler's decision and skips its own.
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck)
{
    if (m_pMenu != nullptr)
    {
        if (m_pSubMenu == nullptr)
            m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
    }
    else if (m_pOther != nullptr && (m_pOther->SendMessage(WM_GETDLGCODE) & DLGC_BUTTON))
    {
        // nCheck goes through unchanged, so 2 can show a button's indeterminate state; a menu item
        // knows only checked and unchecked.
        m_pOther->SendMessage(BM_SETCHECK, WPARAM(nCheck));
    }
}

void CCmdUI::SetRadio(BOOL bOn)
{
    SetCheck(bOn ? 1 : 0);
    if (m_pMenu != nullptr && m_pSubMenu == nullptr)
    {
        MENUITEMINFO info{};
        info.cbSize = sizeof(info);
        // Only the type is read and written back, so the item's text, id and the check just set
        // stay as they are.
        info.fMask = MIIM_FTYPE;
        if (::GetMenuItemInfo(m_pMenu->GetSafeHmenu(), m_nIndex, TRUE, &info))
        {
            info.fType = bOn ? (info.fType | MFT_RADIOCHECK) : (info.fType & ~MFT_RADIOCHECK);
            ::SetMenuItemInfo(m_pMenu->GetSafeHmenu(), m_nIndex, TRUE, &info);
        }
    }
}

void CCmdUI::SetText(LPCTSTR lpszText)
{
    if (m_pMenu != nullptr)
    {
        if (m_pSubMenu != nullptr)
            return;
        // ModifyMenu replaces the item's flags as a whole; without the old state a greyed or
        // checked item would come back enabled and unchecked.
        const UINT state = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
        m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | state, m_nID, lpszText);
    }
    else if (m_pOther != nullptr)
    {
        CString current;
        m_pOther->GetWindowText(current);
        // Equal text is not set again, which spares the control a needless repaint at each update.
        if (current != lpszText)
            m_pOther->SetWindowText(lpszText);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (m_nID == 0 || LOWORD(m_nID) == 0xFFFF)
        return TRUE;  // separators and invalid ids are left alone
    // Cleared for each request, since the flag must tell whether this item's handler called
    // Enable.
    m_bEnableChanged = FALSE;
    const BOOL handled = pTarget->OnCmdMsg(m_nID, int(CN_UPDATE_COMMAND_UI), this, nullptr);
    // system commands have no handlers in maps; never grey them for that
    if (m_nID >= 0xF000)
        bDisableIfNoHndler = FALSE;
    if (bDisableIfNoHndler && !m_bEnableChanged)
    {
        // Passing info makes the second call a lookup only, so the command itself is not carried
        // out. The item is enabled if a handler is found and greyed if not.
        AFX_CMDHANDLERINFO info;
        Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
    }
    // Tells whether the update request was handled, not whether the item ended up enabled.
    return handled;
}
