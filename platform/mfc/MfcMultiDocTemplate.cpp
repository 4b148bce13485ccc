/*
 * Creates documents with their frames and keeps a list of the documents that belong to the
 * template. OpenDocumentFile makes the document, then its frame, then fills the document either as
 * new or from a path, and only then runs the frame's first update. AddDocument and RemoveDocument
 * maintain the list, which the destructor walks to cut the remaining documents loose.
 */
#include "platform/mfc/MfcMultiDocTemplate.h"

#include <algorithm>

#include "platform/mfc/MfcApp.h"
#include "platform/mfc/MfcResources.h"

IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                     CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
    // the base constructor ran only its own part
    LoadTemplate();
}

CMultiDocTemplate::~CMultiDocTemplate()
{
    // Documents still listed outlive the template, so their back pointers are cleared lest they
    // reach a destroyed object.
    for (CDocument* pDoc : m_docList)
        pDoc->m_pDocTemplate = nullptr;
    if (m_hMenuShared != nullptr)
        ::DestroyMenu(m_hMenuShared);
    if (m_hAccelTable != nullptr)
        ::DestroyAcceleratorTable(m_hAccelTable);
}

void CMultiDocTemplate::LoadTemplate()
{
    CDocTemplate::LoadTemplate();
    const LPCTSTR lpszName = MAKEINTRESOURCE(m_nIDResource);
    // The null tests keep handles that are already loaded, so a repeated call neither leaks nor
    // replaces them.
    if (m_hMenuShared == nullptr)
        m_hMenuShared = ::LoadMenu(AfxFindResourceHandle(lpszName, RT_MENU), lpszName);
    if (m_hAccelTable == nullptr)
        m_hAccelTable = ::LoadAccelerators(AfxFindResourceHandle(lpszName, RT_ACCELERATOR), lpszName);
}

void CMultiDocTemplate::AddDocument(CDocument* pDoc)
{
    CDocTemplate::AddDocument(pDoc);
    m_docList.push_back(pDoc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* pDoc)
{
    CDocTemplate::RemoveDocument(pDoc);
    // A document that is not in the list leaves it unchanged.
    m_docList.erase(std::remove(m_docList.begin(), m_docList.end(), pDoc), m_docList.end());
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bAddToMRU, BOOL bMakeVisible)
{
    CDocument* pDocument = CreateNewDocument();
    if (pDocument == nullptr)
        return nullptr;
    const BOOL bAutoDelete = pDocument->m_bAutoDelete;
    pDocument->m_bAutoDelete = FALSE;  // a failed frame must not delete the document
    CFrameWnd* pFrame = CreateNewFrame(pDocument, nullptr);
    // Put back before the null test, so that both outcomes go on with the document's own setting.
    pDocument->m_bAutoDelete = bAutoDelete;
    if (pFrame == nullptr)
    {
        // No frame exists to close the document through, so it is deleted here directly.
        delete pDocument;
        return nullptr;
    }
    if (lpszPathName == nullptr)
    {
        SetDefaultTitle(pDocument);
        if (!bMakeVisible)
            pDocument->m_bEmbedded = TRUE;
        if (!pDocument->OnNewDocument())
        {
            pFrame->DestroyWindow();
            return nullptr;
        }
        // Counted only once OnNewDocument has succeeded, so a failed attempt leaves its number for
        // the next document.
        ++m_nUntitledCount;
    }
    else
    {
        // Lasts to the end of this block, so the wait cursor covers loading but not the frame's
        // first update.
        CWaitCursor wait;
        if (!pDocument->OnOpenDocument(lpszPathName))
        {
            pFrame->DestroyWindow();
            return nullptr;
        }
        pDocument->SetPathName(lpszPathName, bAddToMRU);
    }
    InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
    return pDocument;
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString title;
    if (!GetDocString(title, docName) || title.IsEmpty())
        title = _T("Untitled");
    // The count is still that of earlier documents: at 0 the name "Sheet" gives "Sheet1", and
    // after the increment in OpenDocumentFile the next gives "Sheet2".
    title.AppendFormat(_T("%u"), m_nUntitledCount + 1);
    pDocument->SetTitle(title);
}
