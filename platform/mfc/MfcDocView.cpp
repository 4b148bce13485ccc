/*
 * Ties documents, views, frames and templates together, and runs print jobs for views. A template
 * creates a document, then a frame whose creation context carries that document to
 * CView::OnCreate, which links view and document. From then on the view list decides the
 * document's life: with m_bAutoDelete set, losing the last view closes and deletes it. Commands go
 * from view to document to template. Printing fills a CPrintInfo, moves its device context into a
 * CDC and prints page by page; the printer chosen for the application is shared state that jobs
 * borrow and do not free.
 */
#include "platform/mfc/MfcDocView.h"

#include <algorithm>

#include "platform/mfc/MfcApp.h"
#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcExceptions.h"
#include "platform/mfc/MfcFile.h"
#include "platform/mfc/MfcFileDialog.h"
#include "platform/mfc/MfcGdi.h"
#include "platform/mfc/MfcPrinting.h"

// CSingleDocTemplate::OpenDocumentFile depends on this run-time type information when it tests the
// main window with IsKindOf before casting it.
IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)
IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)
IMPLEMENT_DYNAMIC(CView, CWnd)
IMPLEMENT_DYNAMIC(CScrollView, CView)
IMPLEMENT_DYNAMIC(CFormView, CScrollView)

// --- document --------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
ON_COMMAND(ID_FILE_CLOSE, &CDocument::OnFileClose)
ON_COMMAND(ID_FILE_SAVE, &CDocument::OnFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs)
END_MESSAGE_MAP()

CDocument::CDocument() = default;

// Clearing the back pointers also stops ~CView from calling RemoveView on a document that is gone.
// The template is told last, so that it forgets its pointer to this document.
CDocument::~CDocument()
{
    // views still open lose their document rather than point at a deleted one
    for (CView* pView : m_viewList)
        pView->m_pDocument = nullptr;
    if (m_pDocTemplate != nullptr)
        m_pDocTemplate->RemoveDocument(this);
}

// The frames are flagged after the title is stored, since their captions are built from it.
void CDocument::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle;
    UpdateFrameCounts();
}

// Stores the absolute form of the path, because CDocTemplate::MatchDocType recognises an open
// document by comparing whole paths. If the path cannot be expanded, the given text is kept as it
// is.
void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU)
{
    TCHAR fullPath[MAX_PATH] = {};
    if (::GetFullPathName(lpszPathName, MAX_PATH, fullPath, nullptr) == 0)
        lstrcpyn(fullPath, lpszPathName, MAX_PATH);
    m_strPathName = fullPath;
    TCHAR title[MAX_PATH] = {};
    ::GetFileTitle(fullPath, title, MAX_PATH);
    // The title is the file's display name, so setting a path replaces any title set before,
    // including the default one of a new document.
    SetTitle(title);
    if (bAddToMRU && AfxGetApp() != nullptr)
        AfxGetApp()->AddToRecentFileList(m_strPathName);
}

// Links both directions, list entry and back pointer. CView::OnCreate calls this for a view
// created with a document in its context.
void CDocument::AddView(CView* pView)
{
    m_viewList.push_back(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

// A view that is not listed is ignored, so a second removal does no harm. When the last view goes
// and m_bAutoDelete is set, the document deletes itself inside this call, so a caller must not use
// it afterwards.
void CDocument::RemoveView(CView* pView)
{
    auto found = std::find(m_viewList.begin(), m_viewList.end(), pView);
    if (found == m_viewList.end())
        return;
    m_viewList.erase(found);
    // Cleared before OnChangedViewList, which may delete the document; the view must hold no
    // pointer to it by then.
    pView->m_pDocument = nullptr;
    OnChangedViewList();
}

void CDocument::OnChangedViewList()
{
    // the document ends with its last view
    if (m_viewList.empty() && m_bAutoDelete)
    {
        // May end in "delete this", hence the immediate return without touching another member.
        OnCloseDocument();
        return;
    }
    UpdateFrameCounts();
}

// Marks the title as stale and leaves the work for idle time, so several changes in a row cost one
// caption update. Views without a frame, or with a frame that has no window yet, are skipped.
void CDocument::UpdateFrameCounts()
{
    for (CView* pView : m_viewList)
    {
        if (CFrameWnd* pFrame = pView->GetParentFrame(); pFrame != nullptr && pFrame->m_hWnd != nullptr)
            pFrame->m_nIdleFlags |= CFrameWnd::idleTitle;
    }
}

// Skips pSender, which is taken to have shown its own change already; a null sender reaches all
// views. The loop runs over a copy of the list because an OnUpdate that adds or removes a view
// would otherwise invalidate the iteration.
void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    for (CView* pView : std::vector<CView*>(m_viewList))
    {
        if (pView != pSender)
            pView->OnUpdate(pSender, lHint, pHint);
    }
}

// Iterates over a copy for the same reason as UpdateAllViews.
void CDocument::SendInitialUpdate()
{
    for (CView* pView : std::vector<CView*>(m_viewList))
        pView->OnInitialUpdate();
}

// Resets the same object instead of making a new one, which is what lets CSingleDocTemplate reuse
// its document. An override returns FALSE to make the template give up the new document.
BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

// The modified flag tells the caller how far a failed read got. If the file cannot be opened, the
// flag and the contents are untouched; once DeleteContents has run, the flag is set and stays set
// on failure. CSingleDocTemplate::OpenDocumentFile relies on this difference.
BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    CFile file;
    CFileException fileError;
    if (!file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &fileError))
    {
        ReportSaveLoadException(lpszPathName, &fileError, FALSE, 0);
        return FALSE;
    }
    DeleteContents();
    // Set before reading starts, so that a failure from here on shows that the old contents are
    // lost.
    SetModifiedFlag();
    try
    {
        // With bNoFlushOnDelete the archive's destructor does not touch the file while an
        // exception unwinds; the explicit Close below finishes the work where an error can still
        // be caught.
        CArchive archive(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        archive.m_pDocument = this;
        Serialize(archive);
        archive.Close();
    }
    catch (CException* pException)
    {
        ReportSaveLoadException(lpszPathName, pException, FALSE, 0);
        pException->Delete();
        DeleteContents();  // nothing half-read stays in the document
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

// For "a.dat" the data goes to "a.dat.tmp~" beside it, and the finished file then replaces the
// target. An error at any step deletes the temporary file, reports the reason and leaves the
// modified flag as it was.
BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName)
{
    // write to a temporary file first, so a failed save keeps the old file
    CString temporary = CString(lpszPathName) + _T(".tmp~");
    try
    {
        {
            // The inner block closes the archive and then the file before the move; the file is
            // opened for exclusive use and could not be renamed while still open. The archive is
            // declared second, so it is destroyed first.
            CFile file(temporary, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);
            CArchive archive(&file, CArchive::store | CArchive::bNoFlushOnDelete);
            archive.m_pDocument = this;
            Serialize(archive);
            archive.Close();
        }
        if (!::MoveFileEx(temporary, lpszPathName, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            CFileException::ThrowOsError(LONG(::GetLastError()), lpszPathName);
    }
    catch (CException* pException)
    {
        ::DeleteFile(temporary);
        ReportSaveLoadException(lpszPathName, pException, TRUE, 0);
        pException->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

// An exception that is null or has no message of its own gets the general text about the file
// format. The exception stays the caller's to delete.
void CDocument::ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT)
{
    TCHAR reason[256] = {};
    if (e == nullptr || !e->GetErrorMessage(reason, 256))
        lstrcpyn(reason, _T("Unexpected file format."), 256);
    CString text;
    text.Format(bSaving ? _T("Failed to save document %s.\n%s") : _T("Failed to open document %s.\n%s"), lpszPathName,
                reason);
    AfxMessageBox(text, MB_ICONEXCLAMATION);
}

// Destroys the frame of the first view until no views are left, then clears the contents and, if
// m_bAutoDelete was set, deletes the document. Callers must treat the document as gone after this
// returns.
void CDocument::OnCloseDocument()
{
    // the document must outlive its frames while they close
    const BOOL bAutoDelete = m_bAutoDelete;
    // While this is FALSE, the RemoveView calls caused by dying views cannot enter OnCloseDocument
    // again through OnChangedViewList.
    m_bAutoDelete = FALSE;
    while (!m_viewList.empty())
    {
        CView* pView = m_viewList.front();
        CFrameWnd* pFrame = pView->GetParentFrame();
        // A view without a frame has no window to close here, so it is just unlinked; otherwise
        // the loop would meet it again and not end.
        if (pFrame == nullptr)
        {
            RemoveView(pView);
            continue;
        }
        PreCloseFrame(pFrame);
        pFrame->DestroyWindow();
        // Compares the pointer without following it, since the view has normally deleted itself
        // with its window.
        if (!m_viewList.empty() && m_viewList.front() == pView)
            RemoveView(pView);  // a view that outlived its frame
    }
    m_bAutoDelete = bAutoDelete;
    DeleteContents();
    if (m_bAutoDelete)
        delete this;
}

// With two frames on one document, closing the first finds the other and returns TRUE without a
// question; closing the second finds no other frame and asks through SaveModified.
BOOL CDocument::CanCloseFrame(CFrameWnd* pFrameArg)
{
    // only the last frame of the document asks to save it
    for (CView* pView : m_viewList)
    {
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame != nullptr && pFrame != pFrameArg)
            return TRUE;
    }
    return SaveModified();
}

// TRUE means the caller may go on and discard or close the document. It is FALSE when the user
// cancels, and also when the user answers Yes but the save fails or its file dialog is cancelled.
// Answering No leaves the modified flag set.
BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    CString name = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
    CString prompt;
    prompt.Format(_T("Save changes to %s?"), name.GetString());
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL | MB_ICONQUESTION))
    {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        return DoFileSave();
    default:
        return TRUE;
    }
}

// Falls back to asking for a name when there is no path yet or the file is read-only. A path whose
// file no longer exists gives INVALID_FILE_ATTRIBUTES and is saved under the same name.
BOOL CDocument::DoFileSave()
{
    const DWORD attributes = ::GetFileAttributes(m_strPathName);
    if (m_strPathName.IsEmpty() || (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)))
        return DoSave(nullptr);
    return DoSave(m_strPathName);
}

// A null or empty path prompts for a name, offering the current path or else the title. With
// bReplace FALSE the document is written to the new file but keeps its own path and title.
BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace)
{
    CString newName = lpszPathName != nullptr ? lpszPathName : _T("");
    if (newName.IsEmpty())
    {
        newName = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
        if (AfxGetApp() == nullptr || AfxGetApp()->m_pDocManager == nullptr ||
            !AfxGetApp()->m_pDocManager->DoPromptFileName(
                newName, 0, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT, FALSE, m_pDocTemplate))
            return FALSE;
    }
    if (!OnSaveDocument(newName))
        return FALSE;
    // The path changes after the save has succeeded, so a failed save under a new name leaves the
    // document tied to its old file.
    if (bReplace)
        SetPathName(newName);
    return TRUE;
}

void CDocument::OnFileClose()
{
    if (SaveModified())
        OnCloseDocument();
}

void CDocument::OnFileSave()
{
    DoFileSave();
}

void CDocument::OnFileSaveAs()
{
    DoSave(nullptr);
}

// The document's own message map comes first; the template gets what the document does not handle.
BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocTemplate != nullptr && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// --- templates -------------------------------------------------------------------------------------

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
    LoadTemplate();
}

CDocTemplate::~CDocTemplate() = default;

// Loads the string once; a later call finds it filled and does nothing.
void CDocTemplate::LoadTemplate()
{
    if (m_strDocStrings.IsEmpty())
        m_strDocStrings.LoadString(m_nIDResource);
}

// Returns one part of the newline-separated template string. For "Main\nDoc\nNew" and index 1, the
// first newline is at 4, so start becomes 5; the next is at 8, and Mid(5, 3) gives "Doc". Too few
// parts give FALSE and an empty string, but a part that is present and empty gives TRUE, so
// callers test IsEmpty as well.
BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
    rString.Empty();
    int start = 0;
    for (int part = 0; part < int(index); ++part)
    {
        start = m_strDocStrings.Find(_T('\n'), start);
        if (start < 0)
            return FALSE;
        ++start;
    }
    const int end = m_strDocStrings.Find(_T('\n'), start);
    rString = end < 0 ? m_strDocStrings.Mid(start) : m_strDocStrings.Mid(start, end - start);
    return TRUE;
}

// Sets just the back pointer; keeping track of the documents is left to derived templates such as
// CSingleDocTemplate.
void CDocTemplate::AddDocument(CDocument* pDoc)
{
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    pDoc->m_pDocTemplate = nullptr;
}

// The cast is unchecked, so the run-time class given to the constructor must derive from CDocument
// and be creatable. The caller owns the result until a view is attached to it.
CDocument* CDocTemplate::CreateNewDocument()
{
    auto* pDocument = static_cast<CDocument*>(m_pDocClass->CreateObject());
    if (pDocument != nullptr)
        AddDocument(pDocument);
    return pDocument;
}

// The context travels through window creation to CView::OnCreate, which attaches the view to pDoc.
// It lives on this stack, so nothing may keep a pointer to it after LoadFrame returns.
CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    auto* pFrame = static_cast<CFrameWnd*>(m_pFrameClass->CreateObject());
    if (pFrame == nullptr)
        return nullptr;
    // a frame that fails to load has deleted itself
    if (!pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
        return nullptr;
    return pFrame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

// Stops at the first document whose user cancels or whose save fails; documents saved before that
// stay saved.
BOOL CDocTemplate::SaveAllModified()
{
    for (POSITION pos = GetFirstDocPosition(); pos != nullptr;)
    {
        if (!GetNextDoc(pos)->SaveModified())
            return FALSE;
    }
    return TRUE;
}

// Starts again from the first position each time, because closing a document usually deletes it
// and makes any saved position stale.
void CDocTemplate::CloseAllDocuments(BOOL)
{
    while (POSITION pos = GetFirstDocPosition())
    {
        CDocument* pDocument = GetNextDoc(pos);
        pDocument->OnCloseDocument();
        // a document that does not delete itself stays listed: close it once only
        POSITION again = GetFirstDocPosition();
        // Compares addresses only, since pDocument may already be deleted.
        if (again != nullptr && GetNextDoc(again) == pDocument)
            break;
    }
}

CDocument* CDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    return OpenDocumentFile(lpszPathName, TRUE, bMakeVisible);
}

// Ranks how well this template suits the path: already open, then matching extension, then
// anything else. With a filter extension of ".txt", the last four characters of "C:\A.TXT" match
// regardless of case. A template without an extension still answers yesAttemptForeign, so it can
// serve as a fallback.
CDocTemplate::Confidence CDocTemplate::MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch)
{
    rpDocMatch = nullptr;
    for (POSITION pos = GetFirstDocPosition(); pos != nullptr;)
    {
        CDocument* pDoc = GetNextDoc(pos);
        if (pDoc->GetPathName().CompareNoCase(lpszPathName) == 0)
        {
            rpDocMatch = pDoc;
            return yesAlreadyOpen;
        }
    }
    CString filterExt;
    if (GetDocString(filterExt, CDocTemplate::filterExt) && !filterExt.IsEmpty())
    {
        const CString path = lpszPathName;
        if (path.GetLength() >= filterExt.GetLength() &&
            CString(path.Right(filterExt.GetLength())).CompareNoCase(filterExt) == 0)
            return yesAttemptNative;
    }
    return yesAttemptForeign;
}

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                       CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
}

// The document may outlive the template; without this its destructor would call RemoveDocument on
// a deleted object.
CSingleDocTemplate::~CSingleDocTemplate()
{
    if (m_pOnlyDoc != nullptr)
        m_pOnlyDoc->m_pDocTemplate = nullptr;
}

// The value 1 is a mere non-null marker for "one document to come" and must not be dereferenced.
POSITION CSingleDocTemplate::GetFirstDocPosition() const
{
    return m_pOnlyDoc != nullptr ? reinterpret_cast<POSITION>(uintptr_t(1)) : nullptr;
}

// Sets the position to null, so the usual loop runs once. A null position gives a null document.
CDocument* CSingleDocTemplate::GetNextDoc(POSITION& rPos) const
{
    CDocument* pDoc = rPos != nullptr ? m_pOnlyDoc : nullptr;
    rPos = nullptr;
    return pDoc;
}

void CSingleDocTemplate::AddDocument(CDocument* pDoc)
{
    CDocTemplate::AddDocument(pDoc);
    m_pOnlyDoc = pDoc;
}

// The pointer is cleared only for the document it holds, so removing some other document does not
// lose the current one.
void CSingleDocTemplate::RemoveDocument(CDocument* pDoc)
{
    CDocTemplate::RemoveDocument(pDoc);
    if (m_pOnlyDoc == pDoc)
        m_pOnlyDoc = nullptr;
}

// Creates the document and frame on first use and reuses them afterwards. A null path makes a new
// document, any other path is read. Returns null when the user keeps the current document, when
// creation fails or when loading fails.
CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bAddToMRU, BOOL bMakeVisible)
{
    CDocument* pDocument = m_pOnlyDoc;
    CFrameWnd* pFrame = nullptr;
    BOOL bCreated = FALSE;
    if (pDocument != nullptr)
    {
        // the one document is reused: its frame stays
        if (!pDocument->SaveModified())
            return nullptr;
        // If the main window is not a CFrameWnd, pFrame stays null and the existing document gets
        // a new frame below.
        CWnd* pMain = AfxGetMainWnd();
        if (pMain != nullptr && pMain->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            pFrame = static_cast<CFrameWnd*>(pMain);
    }
    else
    {
        pDocument = CreateNewDocument();
        if (pDocument == nullptr)
            return nullptr;
        bCreated = TRUE;
    }
    if (pFrame == nullptr)
    {
        // A frame that fails after its view was attached destroys that view, and removing the last
        // view would delete the document while this function still uses it. The old value is put
        // back as soon as the frame is made or has failed.
        const BOOL bAutoDelete = pDocument->m_bAutoDelete;
        pDocument->m_bAutoDelete = FALSE;  // a failed frame must not delete the document
        pFrame = CreateNewFrame(pDocument, nullptr);
        pDocument->m_bAutoDelete = bAutoDelete;
        if (pFrame == nullptr)
        {
            // No view is left to delete a newly created document, so it is deleted here. A reused
            // document is kept.
            if (bCreated)
                delete pDocument;
            return nullptr;
        }
    }
    if (lpszPathName == nullptr)
    {
        SetDefaultTitle(pDocument);
        if (!bMakeVisible)
            pDocument->m_bEmbedded = TRUE;
        if (!pDocument->OnNewDocument())
        {
            // Destroying the frame destroys its view, and the document goes with its last view, so
            // there is no separate delete here.
            if (bCreated)
                pFrame->DestroyWindow();
            return nullptr;
        }
    }
    else
    {
        CWaitCursor wait;
        // The flag is cleared first so that, after a failure, a set flag can only mean that
        // OnOpenDocument had begun to replace the contents. If it is still clear, the old contents
        // are intact and their earlier state is restored.
        const BOOL bWasModified = pDocument->IsModified();
        pDocument->SetModifiedFlag(FALSE);
        if (!pDocument->OnOpenDocument(lpszPathName))
        {
            if (bCreated)
                pFrame->DestroyWindow();
            else if (!pDocument->IsModified())
                pDocument->SetModifiedFlag(bWasModified);
            else
            {
                // the failed read changed the document: start a fresh one
                SetDefaultTitle(pDocument);
                pDocument->OnNewDocument();
            }
            return nullptr;
        }
        // Done after a successful read, so a failed one does not give the document the new path or
        // add it to the recent files.
        pDocument->SetPathName(lpszPathName, bAddToMRU);
    }
    // The first frame becomes the thread's main window, which is where a later call looks for the
    // frame to reuse. An existing main window is left alone.
    CWinThread* pThread = AfxGetThread();
    if (bCreated && pThread != nullptr && pThread->m_pMainWnd == nullptr)
        pThread->m_pMainWnd = pFrame;
    InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
    return pDocument;
}

// Falls back to "Untitled" when the template string has no document name or an empty one.
void CSingleDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString title;
    if (!GetDocString(title, docName) || title.IsEmpty())
        title = _T("Untitled");
    pDocument->SetTitle(title);
}

// --- document manager ------------------------------------------------------------------------------

CDocManager::~CDocManager()
{
    for (CDocTemplate* pTemplate : m_templateList)
        delete pTemplate;
}

void CDocManager::AddDocTemplate(CDocTemplate* pTemplate)
{
    m_templateList.push_back(pTemplate);
}

// Walks the positions of each template; GetNextDoc is called just to move the position on.
int CDocManager::GetDocumentCount() const
{
    int count = 0;
    for (CDocTemplate* pTemplate : m_templateList)
    {
        for (POSITION pos = pTemplate->GetFirstDocPosition(); pos != nullptr; pTemplate->GetNextDoc(pos))
            ++count;
    }
    return count;
}

// Asks each template how well it fits and lets the best one open the file. The path is made
// absolute first, to match the form that SetPathName stores.
CDocument* CDocManager::OpenDocumentFile(LPCTSTR lpszFileName)
{
    CDocTemplate* pBestTemplate = nullptr;
    CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
    CDocument* pOpenDocument = nullptr;
    TCHAR fullPath[MAX_PATH] = {};
    if (::GetFullPathName(lpszFileName, MAX_PATH, fullPath, nullptr) == 0)
        lstrcpyn(fullPath, lpszFileName, MAX_PATH);
    for (CDocTemplate* pTemplate : m_templateList)
    {
        CDocument* pMatch = nullptr;
        const CDocTemplate::Confidence match = pTemplate->MatchDocType(fullPath, pMatch);
        // Relies on Confidence values rising from weakest to strongest. On a tie the template
        // added first wins, as the comparison is strict.
        if (match > bestMatch)
        {
            bestMatch = match;
            pBestTemplate = pTemplate;
            pOpenDocument = pMatch;
        }
        if (match == CDocTemplate::yesAlreadyOpen)
            break;
    }
    if (pOpenDocument != nullptr)
    {
        // an open document is brought forward instead of read again
        POSITION pos = pOpenDocument->GetFirstViewPosition();
        // A document without views has no frame to bring forward, but is still returned as the
        // open one.
        if (pos != nullptr)
        {
            if (CFrameWnd* pFrame = pOpenDocument->GetNextView(pos)->GetParentFrame())
                pFrame->ActivateFrame();
        }
        return pOpenDocument;
    }
    return pBestTemplate != nullptr ? pBestTemplate->OpenDocumentFile(fullPath) : nullptr;
}

BOOL CDocManager::SaveAllModified()
{
    for (CDocTemplate* pTemplate : m_templateList)
    {
        if (!pTemplate->SaveAllModified())
            return FALSE;
    }
    return TRUE;
}

void CDocManager::CloseAllDocuments(BOOL bEndSession)
{
    for (CDocTemplate* pTemplate : m_templateList)
        pTemplate->CloseAllDocuments(bEndSession);
}

// Uses the template that was added first; a null path asks it for a new document.
void CDocManager::OnFileNew()
{
    if (!m_templateList.empty())
        m_templateList.front()->OpenDocumentFile(nullptr);
}

// Goes through the application object rather than calling the manager directly, so an
// application's own handling of opened files applies here too.
void CDocManager::OnFileOpen()
{
    CString fileName;
    if (DoPromptFileName(fileName, 0, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, nullptr))
        AfxGetApp()->OpenDocumentFile(fileName);
}

// On input fileName is the suggested name; it is replaced on OK and left unchanged on cancel.
// Without a given template, the first one supplies the filter.
BOOL CDocManager::DoPromptFileName(CString& fileName, UINT, DWORD lFlags, BOOL bOpenFileDialog, CDocTemplate* pTemplate)
{
    if (pTemplate == nullptr && !m_templateList.empty())
        pTemplate = m_templateList.front();
    CString filter;
    CString defaultExt;
    if (pTemplate != nullptr)
    {
        CString filterName;
        // The extension is fetched only if there is a filter name, so defaultExt stays empty
        // without one. For "Text" and ".txt" the entry is "Text|*.txt|", and the closing "||"
        // comes from the line that adds all files.
        if (pTemplate->GetDocString(filterName, CDocTemplate::filterName) && !filterName.IsEmpty() &&
            pTemplate->GetDocString(defaultExt, CDocTemplate::filterExt) && !defaultExt.IsEmpty())
            filter.Format(_T("%s|*%s|"), filterName.GetString(), defaultExt.GetString());
    }
    filter += _T("All Files (*.*)|*.*||");
    // The dialog wants the default extension without its dot, hence the + 1: ".txt" is passed as
    // "txt".
    CFileDialog dialog(bOpenFileDialog, defaultExt.IsEmpty() ? nullptr : defaultExt.GetString() + 1, fileName, lFlags,
                       filter);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    fileName = dialog.GetPathName();
    return TRUE;
}

// --- view ------------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_MOUSEACTIVATE()
ON_MESSAGE(WM_INITIALUPDATE, &CView::OnInitialUpdateMessage)
ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_DIRECT, &CView::OnFilePrintDirect)
END_MESSAGE_MAP()

CView::CView() = default;

// Removing the last view may delete the document, so nothing here uses m_pDocument after the call.
CView::~CView()
{
    if (m_pDocument != nullptr)
        m_pDocument->RemoveView(this);
}

// The base class runs first because it may fill in the window class tested below. A plain border
// is exchanged for a sunken edge; CFormView::Create depends on finding that result in cs.
BOOL CView::PreCreateWindow(CREATESTRUCT& cs)
{
    CWnd::PreCreateWindow(cs);
    if (cs.lpszClass == afxWnd)
        cs.lpszClass = afxWndFrameOrView;
    if (cs.style & WS_BORDER)
    {
        cs.dwExStyle |= WS_EX_CLIENTEDGE;
        cs.style &= ~WS_BORDER;
    }
    return TRUE;
}

// Last step of a view's life: the delete runs ~CView, which unlinks the document and may close it.
// A view must therefore be made with new, and nothing may use it after this call.
void CView::PostNcDestroy()
{
    delete this;  // views live on the heap and end with their window
}

// Attaches the view to the document named in the creation context. A view created without a
// context is valid and has no document. Returning -1 makes Windows abandon the window.
int CView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    auto* pContext = static_cast<CCreateContext*>(lpcs->lpCreateParams);
    if (pContext != nullptr && pContext->m_pCurrentDoc != nullptr)
        pContext->m_pCurrentDoc->AddView(this);
    return 0;
}

// OnPrepareDC must come first, since it sets the mapping mode and scroll offset that OnDraw's
// coordinates rely on. No print info is passed, which marks this as screen drawing.
void CView::OnPaint()
{
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

// Makes the clicked view the frame's active one, unless the base class decided that the click must
// not activate.
int CView::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    const int result = CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    if (result == MA_NOACTIVATE || result == MA_NOACTIVATEANDEAT)
        return result;
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->SetActiveView(this);
    return result;
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM)
{
    OnInitialUpdate();
    return 0;
}

// Treated as an update without sender or hint, so an OnUpdate override sees it as "everything may
// have changed".
void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

// Repaints the whole client area, background included. An override can use the hint to invalidate
// less.
void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate(TRUE);
}

// The focus is taken only while the top-level window is active, so that a change of view in the
// background does not pull the focus away from another window.
void CView::OnActivateView(BOOL bActivate, CView*, CView*)
{
    if (bActivate && IsTopParentActive())
        SetFocus();
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocument != nullptr && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// --- scroll view -----------------------------------------------------------------------------------

const SIZE CScrollView::sizeDefault = {0, 0};

BEGIN_MESSAGE_MAP(CScrollView, CView)
ON_WM_SIZE()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

CScrollView::CScrollView() = default;

// MM_TEXT is one unit to a pixel and needs no conversion. The other fixed modes are converted with
// a temporary memory DC; their y axis points up, so a positive height comes out negative and abs
// makes it a size again.
static CSize LogicalToDevice(int nMapMode, SIZE size)
{
    if (nMapMode == MM_TEXT)
        return size;
    HDC hDC = ::CreateCompatibleDC(nullptr);
    ::SetMapMode(hDC, nMapMode);
    POINT point{size.cx, size.cy};
    ::LPtoDP(hDC, &point, 1);
    ::DeleteDC(hDC);
    return CSize(abs(point.x), abs(point.y));
}

// Sizes come in logical units and are kept in pixels, which is what the bars work with. A total
// height of 2000 pixels with no page or line size gives a page of 200 and a line of 20. The page
// must be settled first, because the line default derives from it. Without a window the values are
// just stored, and OnSize applies them later.
void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine)
{
    m_nMapMode = nMapMode;
    m_totalLog = sizeTotal;
    m_totalDev = LogicalToDevice(nMapMode, sizeTotal);
    m_pageDev = LogicalToDevice(nMapMode, sizePage);
    m_lineDev = LogicalToDevice(nMapMode, sizeLine);
    // defaults: a tenth of the total per page, a tenth of the page per line
    if (m_pageDev.cx == 0)
        m_pageDev.cx = m_totalDev.cx / 10;
    if (m_pageDev.cy == 0)
        m_pageDev.cy = m_totalDev.cy / 10;
    if (m_lineDev.cx == 0)
        m_lineDev.cx = m_pageDev.cx / 10;
    if (m_lineDev.cy == 0)
        m_lineDev.cy = m_pageDev.cy / 10;
    if (m_hWnd != nullptr)
    {
        UpdateBars();
        Invalidate(TRUE);
    }
}

void CScrollView::GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const
{
    nMapMode = m_nMapMode;
    sizeTotal = m_totalDev;
    sizePage = m_pageDev;
    sizeLine = m_lineDev;
}

CPoint CScrollView::GetDeviceScrollPosition() const
{
    return CPoint(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT));
}

// Returns the position in logical units, the form ScrollToPosition takes. A mapping mode of 0
// means none has been set and is treated like MM_TEXT. Where y points up, a view scrolled down
// gives a negative y.
CPoint CScrollView::GetScrollPosition() const
{
    CPoint point = GetDeviceScrollPosition();
    if (m_nMapMode != MM_TEXT && m_nMapMode != 0)
    {
        CWindowDC dc(nullptr);
        dc.SetMapMode(m_nMapMode);
        dc.DPtoLP(&point);
    }
    return point;
}

// The const_cast is there because GetScrollLimit is not a const method, while this one must be
// callable from const code.
int CScrollView::ScrollLimit(int nBar) const
{
    return const_cast<CScrollView*>(this)->GetScrollLimit(nBar);
}

// Takes logical units and limits the target to the range of the bars.
void CScrollView::ScrollToPosition(POINT pt)
{
    CPoint device(pt);
    if (m_nMapMode != MM_TEXT && m_nMapMode != 0)
    {
        CWindowDC dc(nullptr);
        dc.SetMapMode(m_nMapMode);
        dc.LPtoDP(&device);
    }
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    device.x = std::clamp(int(device.x), 0, std::max(0, ScrollLimit(SB_HORZ)));
    device.y = std::clamp(int(device.y), 0, std::max(0, ScrollLimit(SB_VERT)));
    const CPoint current = GetDeviceScrollPosition();
    SetScrollPos(SB_HORZ, device.x);
    SetScrollPos(SB_VERT, device.y);
    // The contents move opposite to the position: going from 100 to 140 shifts them by -40, and
    // Windows invalidates the strip that is uncovered.
    ScrollWindow(current.x - device.x, current.y - device.y);
}

// With the view scrolled down by 40 pixels the viewport origin is at y = -40, so OnDraw can use
// document coordinates and ignore scrolling. The base class is called for its handling of print
// jobs.
void CScrollView::OnPrepareDC(CDC* pDC, void* pInfo)
{
    pDC->SetMapMode(m_nMapMode != 0 ? m_nMapMode : MM_TEXT);
    // a printed page starts at the document's top whatever the window shows
    if (!pDC->m_bPrinting)
    {
        const CPoint origin = GetDeviceScrollPosition();
        pDC->SetViewportOrg(-origin.x, -origin.y);
    }
    CView::OnPrepareDC(pDC, pInfo);
}

void CScrollView::UpdateBars()
{
    // a bar that appears or goes changes the client area and so the other bar's page: repeat until
    // the pages match the client area
    CRect client;
    CRect previous;
    // The limit of three passes ends the loop even if the two bars keep changing each other's
    // space. The first pass has no earlier size to compare with.
    for (int pass = 0; pass < 3; ++pass)
    {
        GetClientRect(&client);
        if (pass > 0 && client == previous)
            break;
        previous = client;
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_PAGE | SIF_RANGE;
        // The range is inclusive, hence the - 1. A total of 500 and a client width of 200 give 0
        // to 499 with page 200, so the last position is 300, just where the right edge is reached.
        // Windows hides the bar when the page covers the whole range.
        info.nMax = m_totalDev.cx - 1;
        info.nPage = UINT(std::max(0, client.Width()));
        ::SetScrollInfo(m_hWnd, SB_HORZ, &info, TRUE);
        info.nMax = m_totalDev.cy - 1;
        info.nPage = UINT(std::max(0, client.Height()));
        ::SetScrollInfo(m_hWnd, SB_VERT, &info, TRUE);
    }
}

// The page size of each bar is the client size, so both must be set again whenever the window
// changes.
void CScrollView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    UpdateBars();
}

// Turns one code per direction into a pixel offset and leaves the limits to OnScrollBy. Vertical
// constants serve both bars because the horizontal ones have the same values.
BOOL CScrollView::OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll)
{
    // low byte: horizontal code, high byte: vertical code (0xFF: no scrolling that way)
    auto offsetFor = [&](BYTE code, int nBar, int page, int line)
    {
        const int current = GetScrollPos(nBar);
        switch (code)
        {
        case SB_TOP:
            return -current;
        case SB_BOTTOM:
            return ScrollLimit(nBar) - current;
        case SB_LINEUP:
            return -line;
        case SB_LINEDOWN:
            return line;
        case SB_PAGEUP:
            return -page;
        case SB_PAGEDOWN:
            return page;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            // The thumb gives an absolute position, so the present one is subtracted to get an
            // offset like the other codes.
            return int(nPos) - current;
        default:
            return 0;
        }
    };
    CSize scroll(offsetFor(LOBYTE(nScrollCode), SB_HORZ, m_pageDev.cx, m_lineDev.cx),
                 offsetFor(HIBYTE(nScrollCode), SB_VERT, m_pageDev.cy, m_lineDev.cy));
    return OnScrollBy(scroll, bDoScroll);
}

// Returns whether the view moves at all after limiting. At 290 with a limit of 300, an offset of
// 20 moves by 10; at 300 it returns FALSE. With bDoScroll FALSE it just tells whether scrolling
// would be possible.
BOOL CScrollView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll)
{
    const CPoint current = GetDeviceScrollPosition();
    const int x = std::clamp(int(current.x + sizeScroll.cx), 0, std::max(0, ScrollLimit(SB_HORZ)));
    const int y = std::clamp(int(current.y + sizeScroll.cy), 0, std::max(0, ScrollLimit(SB_VERT)));
    if (x == current.x && y == current.y)
        return FALSE;
    if (bDoScroll)
    {
        // Scrolls by the limited difference, not by sizeScroll, so that contents and bars stay in
        // step at the ends of the range.
        ScrollWindow(current.x - x, current.y - y);
        SetScrollPos(SB_HORZ, x);
        SetScrollPos(SB_VERT, y);
    }
    return TRUE;
}

// 0xFF in the high byte matches no case in OnScroll, so the vertical offset is 0.
void CScrollView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    OnScroll(MAKEWORD(nSBCode, 0xFF), nPos);
}

void CScrollView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    OnScroll(MAKEWORD(0xFF, nSBCode), nPos);
}

// Turning the wheel forward by one notch gives zDelta 120, so lines is -3 and the view moves up;
// with a line of 20 pixels that is 60 pixels.
BOOL CScrollView::OnMouseWheel(UINT, short zDelta, CPoint)
{
    const int lines = -zDelta / WHEEL_DELTA * 3;
    return OnScrollBy(CSize(0, lines * m_lineDev.cy));
}

// Paints the parts of the client area that the document does not cover. With a total width of 300
// and a client width of 400, the right strip runs from 300 to 400. Where the document reaches past
// the edge, the rectangle comes out empty and is skipped.
void CScrollView::FillOutsideRect(CDC* pDC, CBrush* pBrush)
{
    CRect client;
    GetClientRect(&client);
    const CPoint origin = GetDeviceScrollPosition();
    CRect right(m_totalDev.cx - origin.x, client.top, client.right, client.bottom);
    CRect bottom(client.left, m_totalDev.cy - origin.y, client.right, client.bottom);
    // The strips are in client pixels, so the scroll offset and mapping mode are switched off
    // while filling and then restored for the caller's drawing.
    pDC->SaveDC();
    pDC->SetViewportOrg(0, 0);
    pDC->SetMapMode(MM_TEXT);
    if (!right.IsRectEmpty())
        pDC->FillRect(&right, pBrush);
    if (!bottom.IsRectEmpty())
        pDC->FillRect(&bottom, pBrush);
    pDC->RestoreDC(-1);
}

// Changes the frame by the difference between the document and the client area, which keeps
// borders and other bars at their size. With a document of 300 by 200 in a client area of 400 by
// 250, the frame shrinks by 100 and 50. With bShrinkOnly nothing happens if either direction would
// have to grow.
void CScrollView::ResizeParentToFit(BOOL bShrinkOnly)
{
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    CRect frame;
    pFrame->GetWindowRect(&frame);
    const int dx = m_totalDev.cx - client.Width();
    const int dy = m_totalDev.cy - client.Height();
    if (bShrinkOnly && (dx > 0 || dy > 0))
        return;
    pFrame->SetWindowPos(nullptr, 0, 0, frame.Width() + dx, frame.Height() + dy,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// --- form view -------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CFormView, CScrollView)
ON_WM_CREATE()
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CFormView::CFormView(UINT nIDTemplate) : m_lpszTemplateName(MAKEINTRESOURCE(nIDTemplate)) {}

CFormView::CFormView(LPCTSTR lpszTemplateName) : m_lpszTemplateName(lpszTemplateName) {}

// The window is built from a dialog template, so the class and title arguments are unused, and the
// requested style is applied afterwards rather than at creation.
BOOL CFormView::Create(LPCTSTR, LPCTSTR, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                       CCreateContext* pContext)
{
    CREATESTRUCT cs{};
    cs.style = LONG(dwStyle);
    // Called for its changes to cs alone: it may turn WS_BORDER into a client edge, and the two
    // Modify calls below carry the outcome to the finished window.
    PreCreateWindow(cs);
    // the dialog's WM_CREATE carries no context of ours: hand it over through the member
    m_pCreateContext = pContext;
    const BOOL created = CreateDlg(m_lpszTemplateName, pParentWnd);
    // The context belongs to the caller and is needed only while OnCreate runs, so the pointer is
    // dropped whether or not creation worked.
    m_pCreateContext = nullptr;
    if (!created)
        return FALSE;
    ModifyStyle(WS_BORDER | WS_CAPTION, DWORD(cs.style) & (WS_BORDER | WS_CAPTION));
    ModifyStyleEx(WS_EX_CLIENTEDGE, cs.dwExStyle & WS_EX_CLIENTEDGE);
    SetDlgCtrlID(int(nID));
    // Must be measured before SetWindowPos below: the template's own size is the extent to scroll
    // over, while rect is just the visible part.
    CRect templateRect;
    GetWindowRect(&templateRect);
    SetScrollSizes(MM_TEXT, templateRect.Size());
    SetWindowPos(nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (dwStyle & WS_VISIBLE)
        ShowWindow(SW_NORMAL);
    return TRUE;
}

// Works on a copy of the structure with our context put in, so that CView::OnCreate finds the
// document there as it does for other views.
int CFormView::OnCreate(LPCREATESTRUCT lpcs)
{
    CREATESTRUCT withContext = *lpcs;
    withContext.lpCreateParams = m_pCreateContext;
    return CScrollView::OnCreate(&withContext);
}

// The controls are filled from the members before the base class triggers the first OnUpdate.
void CFormView::OnInitialUpdate()
{
    UpdateData(FALSE);
    CScrollView::OnInitialUpdate();
}

// The remembered handle may belong to a control destroyed since, or to a window elsewhere that got
// the same handle, which is why both IsWindow and IsChild are checked.
void CFormView::OnSetFocus(CWnd* pOldWnd)
{
    // the focus goes to the control that had it last, else to the first tab stop
    if (m_hWndFocus == nullptr || !::IsWindow(m_hWndFocus) || !::IsChild(m_hWnd, m_hWndFocus))
        m_hWndFocus = ::GetNextDlgTabItem(m_hWnd, nullptr, FALSE);
    if (m_hWndFocus != nullptr)
        ::SetFocus(m_hWndFocus);
    else
        CScrollView::OnSetFocus(pOldWnd);
}

// The order decides who gets a key: this view's own handling, then each frame outwards, and the
// dialog keys such as Tab last.
BOOL CFormView::PreTranslateMessage(MSG* pMsg)
{
    if (CScrollView::PreTranslateMessage(pMsg))
        return TRUE;
    // the frames' accelerators come before the dialog keys, which would eat them
    for (CFrameWnd* pFrame = GetParentFrame(); pFrame != nullptr; pFrame = pFrame->GetParentFrame())
    {
        if (pFrame->PreTranslateMessage(pMsg))
            return TRUE;
    }
    // Without child controls there is nothing for dialog navigation to move between.
    if (::GetWindow(m_hWnd, GW_CHILD) == nullptr)
        return FALSE;
    const bool keyOrMouse = (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) ||
                            (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST);
    // Notes the focused control while input goes to the form, so that OnSetFocus can return to it
    // later.
    if (keyOrMouse && ::IsChild(m_hWnd, pMsg->hwnd))
        m_hWndFocus = ::GetFocus();
    return keyOrMouse && ::IsDialogMessage(m_hWnd, pMsg);
}

// --- printing ------------------------------------------------------------------------------------

CPrintInfo::CPrintInfo()
{
    m_pd.lStructSize = sizeof m_pd;
    m_pd.nMinPage = 1;
    m_pd.nMaxPage = 0xFFFF;
    m_pd.nFromPage = 1;
    m_pd.nToPage = 0xFFFF;
    m_pd.nCopies = 1;
}

// The application's printer, which a job may share, stays the application's.
CPrintInfo::~CPrintInfo()
{
    // The device context is not released here: PrintJob takes it out of the structure and deletes
    // it itself.
    for (HGLOBAL hBlock : {m_pd.hDevMode, m_pd.hDevNames})
        if (hBlock != nullptr && !AfxIsAppPrinterBlock(hBlock))
            GlobalFree(hBlock);
}

// One instance for the whole program, created on first use and returned by reference, so a change
// made by a caller applies to later direct jobs.
AFX_PRINT_SETTINGS& AfxGetPrintSettings()
{
    static AFX_PRINT_SETTINGS settings;
    return settings;
}

namespace
{
AFX_APP_PRINTER& AppPrinter()
{
    static AFX_APP_PRINTER printer;
    return printer;
}
}  // namespace

// Read-only access, because replacing the printer has to go through AfxSelectPrinter, which frees
// the old blocks.
const AFX_APP_PRINTER& AfxGetAppPrinter()
{
    return AppPrinter();
}

// Takes over both handles; the caller must not free them. A handle passed in again is recognised
// and kept, so selecting the same printer twice does not free it.
void AfxSelectPrinter(HGLOBAL hDevNames, HGLOBAL hDevMode)
{
    AFX_APP_PRINTER& printer = AppPrinter();
    for (HGLOBAL hOld : {printer.hDevNames, printer.hDevMode})
        if (hOld != nullptr && hOld != hDevNames && hOld != hDevMode)
            GlobalFree(hOld);
    printer.hDevNames = hDevNames;
    printer.hDevMode = hDevMode;
}

// Lends the application's printer to pPrintDlg, looking up the system default on first use. The
// handles are shared, not copied, and ~CPrintInfo leaves them alone for that reason. On FALSE the
// structure is unchanged.
BOOL AfxGetPrinterDeviceDefaults(PRINTDLGW* pPrintDlg)
{
    AFX_APP_PRINTER& printer = AppPrinter();
    if (printer.hDevNames == nullptr)
    {
        PRINTDLGW pd{};
        pd.lStructSize = sizeof pd;
        // PD_RETURNDEFAULT fills in the default printer without showing a dialog, and requires
        // both handles to be null on entry.
        pd.Flags = PD_RETURNDEFAULT;
        if (!PrintDlgW(&pd) || pd.hDevNames == nullptr)
            return FALSE;
        AfxSelectPrinter(pd.hDevNames, pd.hDevMode);
    }
    pPrintDlg->hDevNames = printer.hDevNames;
    pPrintDlg->hDevMode = printer.hDevMode;
    return TRUE;
}

BOOL AfxIsAppPrinterBlock(HGLOBAL hBlock)
{
    return hBlock != nullptr && (hBlock == AppPrinter().hDevNames || hBlock == AppPrinter().hDevMode);
}

namespace
{
// The flags that saved settings may replace; all others in a job's flags are kept.
constexpr DWORD kPrintSettingsFlags = PD_SELECTION | PD_PAGENUMS | PD_COLLATE | PD_PRINTTOFILE;

void ApplyPrintSettings(PRINTDLGW& pd)
{
    const AFX_PRINT_SETTINGS& settings = AfxGetPrintSettings();
    if (!settings.bValid)
        return;
    DWORD dwFlags = settings.dwFlags & kPrintSettingsFlags;
    // A job that offers no page numbers prints all of its pages.
    if ((pd.Flags & PD_NOPAGENUMS) != 0)
        dwFlags &= ~DWORD(PD_PAGENUMS);
    pd.Flags = (pd.Flags & ~kPrintSettingsFlags) | dwFlags;
    pd.nFromPage = WORD(settings.nFromPage);
    pd.nToPage = WORD(settings.nToPage);
    // A stored count of zero or less still prints one copy.
    pd.nCopies = WORD(std::max(settings.nCopies, 1));
}
}  // namespace

// Fills in the printer and its device context, with a dialog for a normal job and without one for
// a direct job or a preview. TRUE means that m_pd.hDC is set and the caller has to release it.
BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    pInfo->m_pd.hwndOwner = GetSafeHwnd();
    const BOOL bDefault = pInfo->m_bDirect || pInfo->m_bPreview;
    // Without asking, a job prints on the application's printer with its settings.
    if (bDefault && pInfo->m_pd.hDevNames == nullptr)
        AfxGetPrinterDeviceDefaults(&pInfo->m_pd);
    // A job prepared again without asking (a preview after printer changes) keeps its printer.
    if (!bDefault || pInfo->m_pd.hDevNames == nullptr)
    {
        // Flags the view's preparation added (a job of one page offers no page range) stay.
        pInfo->m_pd.Flags = (pInfo->m_pd.Flags & ~DWORD(PD_RETURNDEFAULT)) | PD_RETURNDC | PD_NOSELECTION |
                            (bDefault ? PD_RETURNDEFAULT : 0);
        // FALSE covers both a cancelled dialog and an error, so either ends the job quietly.
        if (!PrintDlgW(&pInfo->m_pd))
            return FALSE;
    }
    // Some systems answer the default printer without its DC: it is made from the chosen names.
    if (pInfo->m_pd.hDC == nullptr && pInfo->m_pd.hDevNames != nullptr)
    {
        // The offsets in DEVNAMES count characters from the start of the block, so they are added
        // to a wide-character pointer. Both blocks stay locked until CreateDCW has read them.
        const auto* pNames = static_cast<const DEVNAMES*>(GlobalLock(pInfo->m_pd.hDevNames));
        const auto* pMode =
            pInfo->m_pd.hDevMode != nullptr ? static_cast<const DEVMODEW*>(GlobalLock(pInfo->m_pd.hDevMode)) : nullptr;
        if (pNames != nullptr)
        {
            const auto* pText = reinterpret_cast<LPCWSTR>(pNames);
            pInfo->m_pd.hDC = ::CreateDCW(pText + pNames->wDriverOffset, pText + pNames->wDeviceOffset, nullptr, pMode);
        }
        if (pMode != nullptr)
            GlobalUnlock(pInfo->m_pd.hDevMode);
        GlobalUnlock(pInfo->m_pd.hDevNames);
    }
    // Saved settings apply only where no dialog asked for them; a preview keeps its full page
    // range.
    if (pInfo->m_bDirect && !pInfo->m_bPreview)
        ApplyPrintSettings(pInfo->m_pd);
    return pInfo->m_pd.hDC != nullptr;
}

// Does nothing for screen drawing, where pInfo is null. With an unknown page count printing
// continues for page 1 only, so an override that prints more pages must set m_bContinuePrinting
// itself after calling this.
void CView::OnPrepareDC(CDC*, void* pInfo)
{
    if (auto* pPrintInfo = static_cast<CPrintInfo*>(pInfo))
        pPrintInfo->m_bContinuePrinting = pPrintInfo->GetMaxPage() != 0xFFFF || pPrintInfo->m_nCurPage == 1;
}

void CView::OnFilePrint()
{
    CPrintInfo info;
    PrintJob(info);
}

void CView::OnFilePrintDirect()
{
    CPrintInfo info;
    info.m_bDirect = TRUE;
    PrintJob(info);
}

namespace
{
// A job printed to a file needs the file's name before it starts; FALSE when the user cancels.
BOOL AskPrintFileName(CWnd* pOwner, CString& strOutput)
{
    CFileDialog dialog(FALSE, L"prn", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST,
                       L"Printer Files (*.prn)|*.prn|All Files (*.*)|*.*||", pOwner);
    dialog.m_ofn.lpstrTitle = L"Print to File";
    if (dialog.DoModal() != IDOK)
        return FALSE;
    strOutput = dialog.GetPathName();
    return TRUE;
}
}  // namespace

// Runs a whole job: prepare, ask for a file name if needed, then begin, pages and end. It returns
// silently when the preparation fails or the user cancels.
void CView::PrintJob(CPrintInfo& info)
{
    if (!OnPreparePrinting(&info))
        return;
    CString strOutput;
    if ((info.m_pd.Flags & PD_PRINTTOFILE) != 0 && !AskPrintFileName(this, strOutput))
    {
        ::DeleteDC(info.m_pd.hDC);
        info.m_pd.hDC = nullptr;
        return;
    }
    CDC dc;
    dc.Attach(info.m_pd.hDC);
    dc.m_bPrinting = TRUE;
    // The CDC owns the handle from here on; clearing the field leaves a single owner.
    info.m_pd.hDC = nullptr;
    CString strTitle = m_pDocument != nullptr ? m_pDocument->GetTitle() : CString();
    if (strTitle.IsEmpty())
        GetWindowText(strTitle);
    // A null output name sends the job to the printer; a name makes the driver write to that file.
    DOCINFOW docInfo{sizeof docInfo, strTitle, strOutput.IsEmpty() ? nullptr : strOutput.GetString(), nullptr, 0};
    // Called before the page range is read below, so a view can still set its page count here, now
    // that it has the printer's DC to measure with.
    OnBeginPrinting(&dc, &info);
    if (dc.StartDoc(&docInfo) > 0)
    {
        // A job that never learnt its page count prints one page.
        UINT nFirstPage = info.GetMinPage();
        UINT nLastPage = info.GetMaxPage() == 0xFFFF ? info.GetMinPage() : info.GetMaxPage();
        if ((info.m_pd.Flags & PD_PAGENUMS) != 0)
        {
            // Limits the user's range to the pages that exist: pages 3 to 20 of a ten-page
            // document become 3 to 10. If nothing overlaps, the page loop does not run.
            nFirstPage = std::max<UINT>(nFirstPage, info.m_pd.nFromPage);
            nLastPage = std::min<UINT>(nLastPage, info.m_pd.nToPage);
        }
        // Copies the driver does not make itself: the whole range again when collated, else each
        // page again.
        const UINT nCopies = std::max<UINT>(info.m_pd.nCopies, 1);
        const BOOL bCollate = (info.m_pd.Flags & PD_COLLATE) != 0;
        // Two copies of three pages come out as 1 2 3 1 2 3 when collated (two runs) and as 1 1 2
        // 2 3 3 otherwise (one run, each page twice).
        const UINT nRuns = bCollate ? nCopies : 1;
        const UINT nPageCopies = bCollate ? 1 : nCopies;
        // FALSE when the device refused the page.
        auto printOnePage = [&]
        {
            if (dc.StartPage() <= 0)
                return FALSE;
            // Set again for each page, so a change that OnPrint makes to the rectangle does not
            // carry over to the next.
            info.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
            OnPrepareDC(&dc, &info);
            OnPrint(&dc, &info);
            return BOOL(dc.EndPage() > 0);
        };
        BOOL bFailed = FALSE;
        for (UINT nRun = 0; nRun < nRuns && !bFailed; ++nRun)
        {
            // Each run starts afresh, since the previous one may have ended by clearing this flag.
            // A view that clears it during a page still gets that page and its copies printed; the
            // loop then stops.
            info.m_bContinuePrinting = TRUE;
            for (info.m_nCurPage = nFirstPage; info.m_nCurPage <= nLastPage && info.m_bContinuePrinting && !bFailed;
                 ++info.m_nCurPage)
                for (UINT nCopy = 0; nCopy < nPageCopies && !bFailed; ++nCopy)
                    bFailed = !printOnePage();
        }
        dc.EndDoc();
    }
    // Runs even if StartDoc failed, so whatever OnBeginPrinting allocated can be released here.
    // The DC is still valid at this point and is deleted afterwards.
    OnEndPrinting(&dc, &info);
    dc.DeleteDC();
}
