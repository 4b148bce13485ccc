#pragma once
// The template of a multiple-document program: any number of documents, each in its MDI child
// frame, which share the menu and the accelerators loaded from the template's resource id.

#include "platform/mfc/MfcDocView.h"

#include <vector>

class CMultiDocTemplate : public CDocTemplate
{
    DECLARE_DYNAMIC(CMultiDocTemplate)
public:
    CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                      CRuntimeClass* pViewClass);
    ~CMultiDocTemplate() override;
    CMultiDocTemplate(const CMultiDocTemplate&) = delete;
    CMultiDocTemplate& operator=(const CMultiDocTemplate&) = delete;

    // Also loads the shared menu and accelerators once (none when the resource has none).
    void LoadTemplate() override;
    POSITION GetFirstDocPosition() const override { return AfxVectorHead(m_docList); }
    CDocument* GetNextDoc(POSITION& rPos) const override { return AfxVectorNext(m_docList, rPos); }
    void AddDocument(CDocument* pDoc) override;
    void RemoveDocument(CDocument* pDoc) override;
    using CDocTemplate::OpenDocumentFile;
    // Every call makes a new document in a new child frame.
    CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bAddToMRU, BOOL bMakeVisible) override;
    // The document name numbered after the documents made so far: "Sheet1", "Sheet2"...
    void SetDefaultTitle(CDocument* pDocument) override;

    // Owned by the template; whoever replaces them destroys the old ones.
    HMENU m_hMenuShared = nullptr;
    HACCEL m_hAccelTable = nullptr;

protected:
    std::vector<CDocument*> m_docList;
    UINT m_nUntitledCount = 0;
};
