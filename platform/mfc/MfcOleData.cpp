/*
 * Moves data between programs through OLE, by way of the clipboard or a drag. A source keeps a
 * list of offered formats, and each read through its IDataObject goes from Lookup to Render, which
 * copies, lends or makes the data. A reader wraps an IDataObject and owns at most one reference
 * and one enumerator. The drop target registers one window, holds the dragged data from DragEnter
 * until DragLeave or Drop, and turns the window's answer into an allowed effect. COM calls that
 * lead to overridable methods run inside CallBorder, and the cleanup of a drag comes after it.
 */
#include "platform/mfc/MfcOleData.h"

#include <shlobj.h>

#include <cstring>

#include "platform/border/CallBorder.h"
#include "platform/mfc/MfcDocView.h"
#include "platform/mfc/MfcExceptions.h"
#include "platform/mfc/MfcFile.h"
#include "platform/mfc/MfcWnd.h"

IMPLEMENT_DYNAMIC(COleDropSource, CCmdTarget)
IMPLEMENT_DYNAMIC(COleDataSource, CCmdTarget)
IMPLEMENT_DYNAMIC(COleDropTarget, CCmdTarget)

namespace
{
// A caller's template wins over tymed: only its clipboard format is replaced, so its medium,
// aspect and index stay as given. Without a template the result asks for the content aspect, index
// -1 and the media in tymed.
FORMATETC MakeFormat(CLIPFORMAT cfFormat, DWORD tymed, LPFORMATETC lpFormatEtc)
{
    if (lpFormatEtc != nullptr)
    {
        FORMATETC format = *lpFormatEtc;
        format.cfFormat = cfFormat;
        return format;
    }
    return FORMATETC{cfFormat, nullptr, DVASPECT_CONTENT, -1, tymed};
}

// Makes an independent movable block of the same size as the source. The result belongs to the
// caller, and null means that the allocation failed.
HGLOBAL CopyGlobal(HGLOBAL hSource)
{
    const SIZE_T size = ::GlobalSize(hSource);
    HGLOBAL hCopy = ::GlobalAlloc(GMEM_MOVEABLE, size);
    if (hCopy == nullptr)
        return nullptr;
    const void* source = ::GlobalLock(hSource);
    void* target = ::GlobalLock(hCopy);
    // A block of zero bytes cannot be locked, so the copy is skipped unless both pointers are
    // there.
    if (source != nullptr && target != nullptr)
        std::memcpy(target, source, size);
    ::GlobalUnlock(hCopy);
    ::GlobalUnlock(hSource);
    return hCopy;
}

// The source last put on the clipboard from here. It is a plain pointer without a reference, so
// the destructor of the source has to clear it.
COleDataSource* g_pClipboardOwner = nullptr;
}  // namespace

// --- drop source -----------------------------------------------------------------------------------

BEGIN_INTERFACE_MAP(COleDropSource, CCmdTarget)
INTERFACE_PART(COleDropSource, IID_IDropSource, DropSource)
END_INTERFACE_MAP()

IMPLEMENT_NESTED_IUNKNOWN(COleDropSource, DropSource)

BOOL COleDropSource::OnBeginDrag(CWnd* pWnd)
{
    // wait until the mouse leaves the start rectangle with a button held, or the button goes up
    m_bDragStarted = FALSE;
    // Capture brings mouse moves outside the window here too; losing it to another window ends the
    // loop below without a drag.
    pWnd->SetCapture();
    MSG msg;
    while (!m_bDragStarted && ::GetCapture() == pWnd->GetSafeHwnd())
    {
        // WM_QUIT ends this inner loop, but the outer message loop must see it as well, so it is
        // posted again with its exit code.
        if (!::GetMessage(&msg, nullptr, 0, 0))
        {
            ::PostQuitMessage(int(msg.wParam));
            break;
        }
        // A released button or Escape means a click, not a drag: the loop ends with m_bDragStarted
        // still FALSE. The message is swallowed, not dispatched.
        if (msg.message == WM_LBUTTONUP || msg.message == WM_RBUTTONUP || msg.message == WM_MBUTTONUP ||
            (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE))
            break;
        // msg.pt is in screen coordinates, so m_rectStartDrag must be too. The right and bottom
        // edges count as outside: with a rectangle from (100,100) to (104,104), a move to
        // (104,101) starts the drag. An empty rectangle contains no point, so the first move
        // starts it.
        if (msg.message == WM_MOUSEMOVE && !m_rectStartDrag.PtInRect(msg.pt))
            m_bDragStarted = TRUE;
        else
            ::DispatchMessage(&msg);
    }
    ::ReleaseCapture();
    return m_bDragStarted;
}

// OLE asks this again whenever the keys or buttons change during the drag. Escape is tested first,
// so it cancels even if the buttons are up at the same moment.
SCODE COleDropSource::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState)
{
    if (bEscapePressed)
        return DRAGDROP_S_CANCEL;
    // The drop happens once no button is held. With left and right both down, releasing one leaves
    // a bit set and the drag goes on.
    const DWORD buttons = dwKeyState & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON);
    if (buttons == 0)
        return DRAGDROP_S_DROP;
    return S_OK;
}

SCODE COleDropSource::GiveFeedback(DROPEFFECT)
{
    // This code makes OLE show its standard cursor for the current effect; an override that sets
    // its own cursor returns S_OK instead.
    return DRAGDROP_S_USEDEFAULTCURSORS;
}

STDMETHODIMP COleDropSource::XDropSource::QueryContinueDrag(BOOL fEscapePressed, DWORD grfKeyState)
{
    // METHOD_PROLOGUE finds the outer object from the nested interface part and names it pThis, so
    // the call reaches the virtual method and any override of it.
    METHOD_PROLOGUE(COleDropSource, DropSource)
    return CallBorder(E_UNEXPECTED, [&] { return pThis->QueryContinueDrag(fEscapePressed, grfKeyState); });
}

STDMETHODIMP COleDropSource::XDropSource::GiveFeedback(DWORD dwEffect)
{
    METHOD_PROLOGUE(COleDropSource, DropSource)
    return CallBorder(E_UNEXPECTED, [&] { return pThis->GiveFeedback(dwEffect); });
}

// --- data source -----------------------------------------------------------------------------------

BEGIN_INTERFACE_MAP(COleDataSource, CCmdTarget)
INTERFACE_PART(COleDataSource, IID_IDataObject, DataObject)
END_INTERFACE_MAP()

IMPLEMENT_NESTED_IUNKNOWN(COleDataSource, DataObject)

COleDataSource::~COleDataSource()
{
    // Without this, GetClipboardOwner and FlushClipboard would go on working with a destroyed
    // source.
    if (g_pClipboardOwner == this)
        g_pClipboardOwner = nullptr;
    Empty();
}

void COleDataSource::Empty()
{
    // Delayed entries have no medium to free. Releasing a medium also honours its pUnkForRelease,
    // so data that came with an owner goes back to that owner.
    for (CacheEntry& entry : m_cache)
    {
        if (entry.medium.tymed != TYMED_NULL)
            ::ReleaseStgMedium(&entry.medium);
    }
    m_cache.clear();
}

// Takes over the medium: from here on it is freed by Empty or by a later offer that replaces it.
// The caller must not free it.
void COleDataSource::AddEntry(CLIPFORMAT cfFormat, const STGMEDIUM& medium, DWORD tymed, LPFORMATETC lpFormatEtc)
{
    CacheEntry entry{MakeFormat(cfFormat, tymed, lpFormatEtc), medium};
    // a format offered again replaces the earlier offer
    for (CacheEntry& existing : m_cache)
    {
        // The medium type is not part of the key. Offering a format first as global memory and
        // then as a stream, with the same aspect and index, leaves only the stream.
        if (existing.format.cfFormat == cfFormat && existing.format.dwAspect == entry.format.dwAspect &&
            existing.format.lindex == entry.format.lindex)
        {
            if (existing.medium.tymed != TYMED_NULL)
                ::ReleaseStgMedium(&existing.medium);
            existing = entry;
            return;
        }
    }
    m_cache.push_back(entry);
}

void COleDataSource::CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, LPFORMATETC lpFormatEtc)
{
    STGMEDIUM medium{};
    medium.tymed = TYMED_HGLOBAL;
    medium.hGlobal = hGlobal;
    AddEntry(cfFormat, medium, TYMED_HGLOBAL, lpFormatEtc);
}

void COleDataSource::CacheData(CLIPFORMAT cfFormat, LPSTGMEDIUM lpStgMedium, LPFORMATETC lpFormatEtc)
{
    // The structure is copied as it is, so the source now owns the handle or interface in it. The
    // medium's own type is what gets advertised unless a template says otherwise.
    AddEntry(cfFormat, *lpStgMedium, lpStgMedium->tymed, lpFormatEtc);
}

void COleDataSource::DelayRenderData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc)
{
    // Two medium types play different parts here. TYMED_NULL in the medium marks the entry as not
    // rendered, while TYMED_HGLOBAL in the format is what Lookup compares with a request. A
    // template that offers other media needs an OnRenderData override that can make them.
    STGMEDIUM medium{};
    medium.tymed = TYMED_NULL;
    AddEntry(cfFormat, medium, TYMED_HGLOBAL, lpFormatEtc);
}

void COleDataSource::SetClipboard()
{
    // The creator's reference is given up whether or not this call succeeds, so the caller must
    // not use the source afterwards unless it holds another reference.
    if (SUCCEEDED(::OleSetClipboard(&m_xDataObject)))
        g_pClipboardOwner = this;
    // the clipboard holds its own reference now: the creator's goes
    InternalRelease();
}

void COleDataSource::FlushClipboard()
{
    // Flushing makes OLE render the offered formats onto the clipboard and let go of the source,
    // so the data can still be pasted after this program ends. With no source of ours recorded
    // there is nothing to do.
    if (g_pClipboardOwner != nullptr)
        ::OleFlushClipboard();
}

COleDataSource* COleDataSource::GetClipboardOwner()
{
    // The recorded pointer alone proves little: another program may have taken the clipboard while
    // a reader still keeps our source alive. OLE is therefore asked whether this very object is
    // current.
    if (g_pClipboardOwner == nullptr || ::OleIsCurrentClipboard(&g_pClipboardOwner->m_xDataObject) != S_OK)
        return nullptr;
    return g_pClipboardOwner;
}

DROPEFFECT COleDataSource::DoDragDrop(DWORD dwEffects, LPCRECT lpRectStartDrag, COleDropSource* pDropSource)
{
    // The fallback drop source may live on the stack because ::DoDragDrop returns only when the
    // drag is over.
    COleDropSource defaultSource;
    if (pDropSource == nullptr)
        pDropSource = &defaultSource;
    // Only a start rectangle brings the wait in OnBeginDrag; without one the drag begins at once.
    // The rectangle is written into the caller's drop source too, replacing what was there.
    if (lpRectStartDrag != nullptr)
    {
        pDropSource->m_rectStartDrag = *lpRectStartDrag;
        CWnd* pWnd = CWnd::GetFocus() != nullptr ? CWnd::GetFocus() : CWnd::GetActiveWindow();
        if (pWnd != nullptr && !pDropSource->OnBeginDrag(pWnd))
            return DROPEFFECT_NONE;
    }
    DWORD effect = DROPEFFECT_NONE;
    // A drop and a cancel both return success codes, so the effect, not the return code, tells the
    // caller what happened. After DROPEFFECT_MOVE it is the caller who removes the original.
    if (FAILED(::DoDragDrop(&m_xDataObject, &pDropSource->m_xDropSource, dwEffects, &effect)))
        effect = DROPEFFECT_NONE;
    return effect;
}

BOOL COleDataSource::OnRenderData(LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium)
{
    // The request may name several media at once, so the bit is tested: TYMED_HGLOBAL |
    // TYMED_ISTREAM is 1 | 4 = 5 and passes, TYMED_ISTREAM alone does not. An override can serve
    // other media.
    if (!(lpFormatEtc->tymed & TYMED_HGLOBAL))
        return FALSE;
    HGLOBAL hGlobal = nullptr;
    if (!OnRenderGlobalData(lpFormatEtc, &hGlobal) || hGlobal == nullptr)
        return FALSE;
    lpStgMedium->tymed = TYMED_HGLOBAL;
    lpStgMedium->hGlobal = hGlobal;
    // A null pUnkForRelease makes the reader the owner of the block, so OnRenderGlobalData must
    // give a fresh one for each request.
    lpStgMedium->pUnkForRelease = nullptr;
    return TRUE;
}

// Finds the first entry that fits, or null. The pointer goes into m_cache and is valid only until
// an entry is added or the cache is emptied.
COleDataSource::CacheEntry* COleDataSource::Lookup(const FORMATETC& wanted)
{
    for (CacheEntry& entry : m_cache)
    {
        // One shared medium bit is enough. A wanted index of -1 accepts any entry, but not the
        // reverse: an entry stored with -1 does not answer a request for index 0.
        if (entry.format.cfFormat == wanted.cfFormat && (entry.format.tymed & wanted.tymed) != 0 &&
            entry.format.dwAspect == wanted.dwAspect && (wanted.lindex == -1 || entry.format.lindex == wanted.lindex))
            return &entry;
    }
    return nullptr;
}

HRESULT COleDataSource::Render(CacheEntry& entry, LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium)
{
    // The result is not stored in the entry, so a delayed format is made anew for each request.
    if (entry.medium.tymed == TYMED_NULL)
        return OnRenderData(lpFormatEtc, lpStgMedium) ? S_OK : DV_E_FORMATETC;
    // every reader gets its own copy of global memory; other media stay ours and are lent
    if (entry.medium.tymed == TYMED_HGLOBAL)
    {
        lpStgMedium->tymed = TYMED_HGLOBAL;
        lpStgMedium->hGlobal = CopyGlobal(entry.medium.hGlobal);
        lpStgMedium->pUnkForRelease = nullptr;
        return lpStgMedium->hGlobal != nullptr ? S_OK : E_OUTOFMEMORY;
    }
    *lpStgMedium = entry.medium;
    // With pUnkForRelease set, the reader's ReleaseStgMedium releases this object instead of
    // freeing the medium. The matching AddRef keeps the source, and with it the lent medium, alive
    // until then.
    lpStgMedium->pUnkForRelease = &m_xDataObject;
    m_xDataObject.AddRef();
    return S_OK;
}

STDMETHODIMP COleDataSource::XDataObject::GetData(LPFORMATETC pformatetcIn, LPSTGMEDIUM pmedium)
{
    METHOD_PROLOGUE(COleDataSource, DataObject)
    return CallBorder(E_UNEXPECTED,
                      [&]() -> HRESULT
                      {
                          CacheEntry* entry = pThis->Lookup(*pformatetcIn);
                          if (entry == nullptr)
                              return DV_E_FORMATETC;
                          return pThis->Render(*entry, pformatetcIn, pmedium);
                      });
}

STDMETHODIMP COleDataSource::XDataObject::GetDataHere(LPFORMATETC pformatetc, LPSTGMEDIUM pmedium)
{
    METHOD_PROLOGUE(COleDataSource, DataObject)
    return CallBorder(E_UNEXPECTED,
                      [&]() -> HRESULT
                      {
                          if (pmedium->tymed != TYMED_HGLOBAL)
                              return DV_E_TYMED;
                          CacheEntry* entry = pThis->Lookup(*pformatetc);
                          if (entry == nullptr)
                              return DV_E_FORMATETC;
                          // Once Render succeeds, the temporary medium must be released on every
                          // way out, including the one where the caller's block is too small.
                          STGMEDIUM rendered{};
                          const HRESULT hr = pThis->Render(*entry, pformatetc, &rendered);
                          if (FAILED(hr))
                              return hr;
                          // into the caller's memory, which must be large enough
                          const SIZE_T size = ::GlobalSize(rendered.hGlobal);
                          // Stays the answer unless the copy is made: 100 bytes of data for a
                          // block of 64 give STG_E_MEDIUMFULL and leave the block untouched.
                          HRESULT result = STG_E_MEDIUMFULL;
                          if (rendered.tymed == TYMED_HGLOBAL && ::GlobalSize(pmedium->hGlobal) >= size)
                          {
                              const void* source = ::GlobalLock(rendered.hGlobal);
                              void* target = ::GlobalLock(pmedium->hGlobal);
                              std::memcpy(target, source, size);
                              ::GlobalUnlock(pmedium->hGlobal);
                              ::GlobalUnlock(rendered.hGlobal);
                              result = S_OK;
                          }
                          ::ReleaseStgMedium(&rendered);
                          return result;
                      });
}

STDMETHODIMP COleDataSource::XDataObject::QueryGetData(LPFORMATETC pformatetc)
{
    METHOD_PROLOGUE(COleDataSource, DataObject)
    return CallBorder(E_UNEXPECTED, [&] { return pThis->Lookup(*pformatetc) != nullptr ? S_OK : DV_E_FORMATETC; });
}

STDMETHODIMP COleDataSource::XDataObject::GetCanonicalFormatEtc(LPFORMATETC, LPFORMATETC pformatetcOut)
{
    // The answer says that the format asked about has no simpler equivalent; the contract for it
    // requires a null target device in the output.
    pformatetcOut->ptd = nullptr;
    return DATA_S_SAMEFORMATETC;
}

STDMETHODIMP COleDataSource::XDataObject::SetData(LPFORMATETC, LPSTGMEDIUM, BOOL)
{
    return E_NOTIMPL;  // a source offers data; it does not take any
}

STDMETHODIMP COleDataSource::XDataObject::EnumFormatEtc(DWORD dwDirection, LPENUMFORMATETC* ppenumFormatEtc)
{
    METHOD_PROLOGUE(COleDataSource, DataObject)
    *ppenumFormatEtc = nullptr;
    // Only the formats that can be read are listed. Asking for those that SetData would accept
    // fails, in line with SetData itself.
    if (dwDirection != DATADIR_GET)
        return E_NOTIMPL;
    return CallBorder(E_UNEXPECTED,
                      [&]() -> HRESULT
                      {
                          // Delayed formats are listed beside the cached ones, with the media they
                          // advertise, so a reader cannot tell them apart.
                          std::vector<FORMATETC> formats;
                          for (const CacheEntry& entry : pThis->m_cache)
                              formats.push_back(entry.format);
                          return ::SHCreateStdEnumFmtEtc(UINT(formats.size()), formats.data(), ppenumFormatEtc);
                      });
}

STDMETHODIMP COleDataSource::XDataObject::DAdvise(FORMATETC*, DWORD, LPADVISESINK, DWORD*)
{
    return OLE_E_ADVISENOTSUPPORTED;
}

STDMETHODIMP COleDataSource::XDataObject::DUnadvise(DWORD)
{
    return OLE_E_ADVISENOTSUPPORTED;
}

STDMETHODIMP COleDataSource::XDataObject::EnumDAdvise(LPENUMSTATDATA* ppenumAdvise)
{
    *ppenumAdvise = nullptr;
    return OLE_E_ADVISENOTSUPPORTED;
}

// --- data object -----------------------------------------------------------------------------------

void COleDataObject::Attach(LPDATAOBJECT lpDataObject, BOOL bAutoRelease)
{
    // Lets go of the earlier object first. No reference is added to the new one: with bAutoRelease
    // the caller's reference is taken over, so a caller that only borrows the pointer must call
    // AddRef before.
    Release();
    m_lpDataObject = lpDataObject;
    m_bAutoRelease = bAutoRelease;
}

LPDATAOBJECT COleDataObject::Detach()
{
    // The enumerator belongs to the object being detached and goes with it, even though the object
    // itself is handed back unreleased.
    if (m_lpEnumerator != nullptr)
    {
        m_lpEnumerator->Release();
        m_lpEnumerator = nullptr;
    }
    LPDATAOBJECT lpDataObject = m_lpDataObject;
    m_lpDataObject = nullptr;
    return lpDataObject;
}

void COleDataObject::Release()
{
    // m_bAutoRelease survives Detach and can still be read here. The member is null before the
    // object is released, so a second call does nothing.
    LPDATAOBJECT lpDataObject = Detach();
    if (lpDataObject != nullptr && m_bAutoRelease)
        lpDataObject->Release();
}

BOOL COleDataObject::AttachClipboard()
{
    LPDATAOBJECT lpDataObject = nullptr;
    if (FAILED(::OleGetClipboard(&lpDataObject)))
        return FALSE;
    Attach(lpDataObject, TRUE);
    return TRUE;
}

LPDATAOBJECT COleDataObject::GetIDataObject(BOOL bAddRef)
{
    // Without bAddRef the pointer is only borrowed and lasts as long as this object stays
    // attached.
    if (bAddRef && m_lpDataObject != nullptr)
        m_lpDataObject->AddRef();
    return m_lpDataObject;
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc)
{
    if (m_lpDataObject == nullptr)
        return FALSE;
    FORMATETC format = MakeFormat(
        cfFormat, TYMED_HGLOBAL | TYMED_ISTREAM | TYMED_ISTORAGE | TYMED_GDI | TYMED_MFPICT | TYMED_ENHMF | TYMED_FILE,
        lpFormatEtc);
    // Only S_OK means yes; S_FALSE is a success code too, so SUCCEEDED would be too generous.
    return m_lpDataObject->QueryGetData(&format) == S_OK;
}

BOOL COleDataObject::GetData(CLIPFORMAT cfFormat, LPSTGMEDIUM lpStgMedium, LPFORMATETC lpFormatEtc)
{
    if (m_lpDataObject == nullptr)
        return FALSE;
    FORMATETC format = MakeFormat(
        cfFormat, TYMED_HGLOBAL | TYMED_ISTREAM | TYMED_ISTORAGE | TYMED_GDI | TYMED_MFPICT | TYMED_ENHMF | TYMED_FILE,
        lpFormatEtc);
    // On success the caller owns the medium and frees it with ReleaseStgMedium, which also handles
    // media lent by the source.
    return SUCCEEDED(m_lpDataObject->GetData(&format, lpStgMedium));
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc)
{
    if (m_lpDataObject == nullptr)
        return nullptr;
    FORMATETC format = MakeFormat(cfFormat, TYMED_HGLOBAL, lpFormatEtc);
    STGMEDIUM medium{};
    if (FAILED(m_lpDataObject->GetData(&format, &medium)))
        return nullptr;
    // A template's own media replace TYMED_HGLOBAL in the request, so something else can come
    // back. It is released, not returned as a handle.
    if (medium.tymed != TYMED_HGLOBAL)
    {
        ::ReleaseStgMedium(&medium);
        return nullptr;
    }
    // memory that another object keeps is copied, so the caller may always free what it gets
    if (medium.pUnkForRelease == nullptr)
        return medium.hGlobal;
    HGLOBAL hCopy = CopyGlobal(medium.hGlobal);
    ::ReleaseStgMedium(&medium);
    return hCopy;
}

CFile* COleDataObject::GetFileData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc)
{
    HGLOBAL hGlobal = GetGlobalData(cfFormat, lpFormatEtc);
    if (hGlobal == nullptr)
        return nullptr;
    auto* pFile = new CSharedFile(GMEM_MOVEABLE);
    pFile->SetHandle(hGlobal, FALSE);
    return pFile;
}

void COleDataObject::BeginEnumFormats()
{
    // Each call starts the list again from the beginning. With nothing attached the enumerator
    // stays null, and GetNextFormat reports the end at once.
    if (m_lpEnumerator != nullptr)
    {
        m_lpEnumerator->Release();
        m_lpEnumerator = nullptr;
    }
    if (m_lpDataObject != nullptr)
        m_lpDataObject->EnumFormatEtc(DATADIR_GET, &m_lpEnumerator);
}

BOOL COleDataObject::GetNextFormat(LPFORMATETC lpFormatEtc)
{
    if (m_lpEnumerator == nullptr)
        return FALSE;
    ULONG fetched = 0;
    if (m_lpEnumerator->Next(1, lpFormatEtc, &fetched) != S_OK || fetched != 1)
        return FALSE;
    // The target device in a listed format is allocated for the receiver. It is freed and cleared
    // here so that callers have nothing to release; they never see a device.
    if (lpFormatEtc->ptd != nullptr)
    {
        ::CoTaskMemFree(lpFormatEtc->ptd);
        lpFormatEtc->ptd = nullptr;
    }
    return TRUE;
}

// --- drop target -----------------------------------------------------------------------------------

int COleDropTarget::nScrollInset = 11;
UINT COleDropTarget::nScrollDelay = 50;
UINT COleDropTarget::nScrollInterval = 50;

BEGIN_INTERFACE_MAP(COleDropTarget, CCmdTarget)
INTERFACE_PART(COleDropTarget, IID_IDropTarget, DropTarget)
END_INTERFACE_MAP()

IMPLEMENT_NESTED_IUNKNOWN(COleDropTarget, DropTarget)

COleDropTarget::~COleDropTarget()
{
    // In a destructor the virtual call runs this class's Revoke, not an override. It takes the
    // window's registration away before the interface part disappears.
    Revoke();
}

BOOL COleDropTarget::Register(CWnd* pWnd)
{
    // One target serves one window at a time, and that window must already exist.
    if (m_hWnd != nullptr || pWnd->GetSafeHwnd() == nullptr)
        return FALSE;
    if (FAILED(::RegisterDragDrop(pWnd->m_hWnd, &m_xDropTarget)))
        return FALSE;
    // Set only after registration worked, so that Revoke never revokes a window this target did
    // not register.
    m_hWnd = pWnd->m_hWnd;
    return TRUE;
}

void COleDropTarget::Revoke()
{
    if (m_hWnd == nullptr)
        return;
    ::RevokeDragDrop(m_hWnd);
    // A null handle makes further calls of Revoke harmless, such as the one from the destructor
    // after an explicit one, and lets Register be used again.
    m_hWnd = nullptr;
    m_dataObject.Release();
}

// The defaults hand the drag to the window when it is a view, which decides; other windows take nothing.
DROPEFFECT COleDropTarget::OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    CView* pView = DYNAMIC_DOWNCAST(CView, pWnd);
    return pView != nullptr ? pView->OnDragEnter(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    CView* pView = DYNAMIC_DOWNCAST(CView, pWnd);
    return pView != nullptr ? pView->OnDragOver(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

BOOL COleDropTarget::OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    CView* pView = DYNAMIC_DOWNCAST(CView, pWnd);
    return pView != nullptr && pView->OnDrop(pDataObject, dropEffect, point);
}

DROPEFFECT COleDropTarget::OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault,
                                    DROPEFFECT dropList, CPoint point)
{
    CView* pView = DYNAMIC_DOWNCAST(CView, pWnd);
    // -1: not handled here, OnDrop decides
    return pView != nullptr ? pView->OnDropEx(pDataObject, dropDefault, dropList, point) : DROPEFFECT(-1);
}

void COleDropTarget::OnDragLeave(CWnd* pWnd)
{
    if (CView* pView = DYNAMIC_DOWNCAST(CView, pWnd))
        pView->OnDragLeave();
}

DROPEFFECT COleDropTarget::OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point)
{
    CView* pView = DYNAMIC_DOWNCAST(CView, pWnd);
    // DROPEFFECT_SCROLL in the result tells DragOver that the point lies where the view scrolls,
    // and that OnDragOver need not be asked.
    return pView != nullptr ? pView->OnDragScroll(dwKeyState, point) : DROPEFFECT_NONE;
}

CPoint COleDropTarget::ToClient(POINTL pt) const
{
    // OLE gives screen coordinates, while the window's handlers expect client ones.
    CPoint point(pt.x, pt.y);
    ::ScreenToClient(m_hWnd, &point);
    return point;
}

// The key state picks the effect among those the source allows, as the shell does.
static DROPEFFECT FilterEffect(DROPEFFECT wanted, DWORD allowed, DWORD keyState)
{
    // The window's refusal comes first: no key can turn it into a drop.
    if (wanted == DROPEFFECT_NONE)
        return DROPEFFECT_NONE;
    // Both keys together must be tested before each one alone, or Ctrl+Shift would be taken for
    // Ctrl. If the source allows no link, Ctrl+Shift falls through to copy and then to move.
    if ((keyState & (MK_CONTROL | MK_SHIFT)) == (MK_CONTROL | MK_SHIFT) && (allowed & DROPEFFECT_LINK))
        return DROPEFFECT_LINK;
    // A key overrides the effect the window asked for: wanted move, allowed copy and move, Ctrl
    // held gives copy.
    if ((keyState & MK_CONTROL) && (allowed & DROPEFFECT_COPY))
        return DROPEFFECT_COPY;
    if ((keyState & MK_SHIFT) && (allowed & DROPEFFECT_MOVE))
        return DROPEFFECT_MOVE;
    // Without a deciding key only the common bits remain. Wanted move (2) with only copy (1)
    // allowed gives 0, no drop; wanted 3 with 3 allowed stays 3.
    return (wanted & allowed) != 0 ? (wanted & allowed) : DROPEFFECT_NONE;
}

STDMETHODIMP COleDropTarget::XDropTarget::DragEnter(LPDATAOBJECT lpDataObject, DWORD grfKeyState, POINTL pt,
                                                    LPDWORD pdwEffect)
{
    METHOD_PROLOGUE(COleDropTarget, DropTarget)
    return CallBorder(E_UNEXPECTED,
                      [&]() -> HRESULT
                      {
                          // OLE only lends the pointer for this call, while m_dataObject keeps it
                          // for the whole drag and releases it later.
                          lpDataObject->AddRef();
                          pThis->m_dataObject.Attach(lpDataObject, TRUE);
                          // *pdwEffect comes in as the effects the source allows and goes out as
                          // the chosen one, so it is read by the filter before it is overwritten.
                          const DROPEFFECT wanted = pThis->OnDragEnter(
                              CWnd::FromHandle(pThis->m_hWnd), &pThis->m_dataObject, grfKeyState, pThis->ToClient(pt));
                          *pdwEffect = FilterEffect(wanted, *pdwEffect, grfKeyState);
                          return S_OK;
                      });
}

STDMETHODIMP COleDropTarget::XDropTarget::DragOver(DWORD grfKeyState, POINTL pt, LPDWORD pdwEffect)
{
    METHOD_PROLOGUE(COleDropTarget, DropTarget)
    return CallBorder(E_UNEXPECTED,
                      [&]() -> HRESULT
                      {
                          CWnd* pWnd = CWnd::FromHandle(pThis->m_hWnd);
                          DROPEFFECT wanted = pThis->OnDragScroll(pWnd, grfKeyState, pThis->ToClient(pt));
                          // While the view scrolls, its answer stands and OnDragOver is skipped.
                          // The filter masks the scroll bit out, so it is added back: scroll and
                          // copy with copy and move allowed gives copy, then copy with the scroll
                          // bit.
                          if (!(wanted & DROPEFFECT_SCROLL))
                              wanted = pThis->OnDragOver(pWnd, &pThis->m_dataObject, grfKeyState, pThis->ToClient(pt));
                          *pdwEffect = FilterEffect(wanted, *pdwEffect, grfKeyState) | (wanted & DROPEFFECT_SCROLL);
                          return S_OK;
                      });
}

STDMETHODIMP COleDropTarget::XDropTarget::DragLeave()
{
    METHOD_PROLOGUE(COleDropTarget, DropTarget)
    const HRESULT hr = CallBorder(E_UNEXPECTED,
                                  [&]() -> HRESULT
                                  {
                                      pThis->OnDragLeave(CWnd::FromHandle(pThis->m_hWnd));
                                      return S_OK;
                                  });
    // The drag is over even when the window failed: a reference kept would outlive the source's data.
    pThis->m_dataObject.Release();
    return hr;
}

STDMETHODIMP COleDropTarget::XDropTarget::Drop(LPDATAOBJECT lpDataObject, DWORD grfKeyState, POINTL pt,
                                               LPDWORD pdwEffect)
{
    METHOD_PROLOGUE(COleDropTarget, DropTarget)
    const HRESULT hr = CallBorder(
        E_UNEXPECTED,
        [&]() -> HRESULT
        {
            // The reference is added before Attach, because Attach releases the one held since
            // DragEnter, which may be to the same object.
            lpDataObject->AddRef();
            pThis->m_dataObject.Attach(lpDataObject, TRUE);
            CWnd* pWnd = CWnd::FromHandle(pThis->m_hWnd);
            const CPoint point = pThis->ToClient(pt);
            // The window is asked once more, since the point and the keys may differ from the last
            // DragOver. The result is the effect OnDrop will be asked to carry out.
            const DROPEFFECT dropDefault = FilterEffect(
                pThis->OnDragOver(pWnd, &pThis->m_dataObject, grfKeyState, point), *pdwEffect, grfKeyState);
            // OnDropEx has the first say and receives the full set of allowed effects. It is
            // called even when the default effect is none.
            DROPEFFECT effect = pThis->OnDropEx(pWnd, &pThis->m_dataObject, dropDefault, *pdwEffect, point);
            // OnDrop runs only if OnDropEx declined and there is an effect to carry out. If it
            // returns FALSE, the source is told that nothing was taken.
            if (effect == DROPEFFECT(-1))
                effect = dropDefault != DROPEFFECT_NONE && pThis->OnDrop(pWnd, &pThis->m_dataObject, dropDefault, point)
                             ? dropDefault
                             : DROPEFFECT_NONE;
            *pdwEffect = effect;
            return S_OK;
        });
    // The drag is over even when the drop threw: the data goes back to its source, and a drop
    // that failed took nothing, so the source keeps what it dragged.
    pThis->m_dataObject.Release();
    if (FAILED(hr))
        *pdwEffect = DROPEFFECT_NONE;
    return hr;
}
