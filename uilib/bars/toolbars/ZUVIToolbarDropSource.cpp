/*
 * Chooses the cursor shown while a toolbar button is dragged. The cursors are loaded when a drag
 * begins and kept until the destructor; each feedback call then picks one by drop effect.
 */
#include "uilib/bars/toolbars/ZUVIToolbarDropSource.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/core/globals/ZUVILocalResource.h"

CZUVIToolbarDropSource::~CZUVIToolbarDropSource()
{
    for (HCURSOR hCursor : {m_hcurDelete, m_hcurMove, m_hcurCopy})
    {
        if (hCursor != nullptr)
            ::DestroyCursor(hCursor);
    }
}

void CZUVIToolbarDropSource::LoadCursors()
{
    // The delete cursor doubles as the loaded mark, so later drags reuse the handles.
    if (m_hcurDelete != nullptr)
        return;
    CZUVILocalResource localResource;
    // Not shared cursors: this object owns them and destroys them with itself.
    const auto load = [](UINT nID)
    {
        return static_cast<HCURSOR>(
            ::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(nID), IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE));
    };
    m_hcurDelete = load(IDC_ZUVI_DRAG_BUTTON_DELETE);
    m_hcurMove = load(IDC_ZUVI_DRAG_BUTTON_MOVE);
    m_hcurCopy = load(IDC_ZUVI_DRAG_BUTTON_COPY);
}

BOOL CZUVIToolbarDropSource::OnBeginDrag(CWnd* pWnd)
{
    LoadCursors();
    // The platform's handling sets the started flag once the pointer leaves the start rectangle.
    return COleDropSource::OnBeginDrag(pWnd);
}

SCODE CZUVIToolbarDropSource::GiveFeedback(DROPEFFECT dropEffect)
{
    // Anything other than exactly copy or move, such as DROPEFFECT_NONE, keeps the delete cursor.
    HCURSOR hCursor = m_hcurDelete;
    if (dropEffect == DROPEFFECT_COPY)
        hCursor = m_hcurCopy;
    else if (dropEffect == DROPEFFECT_MOVE)
        hCursor = m_hcurMove;
    if (hCursor == nullptr)
        return COleDropSource::GiveFeedback(dropEffect);
    ::SetCursor(hCursor);
    // S_OK tells OLE that the source set the cursor, so the default one is not used.
    return S_OK;
}

SCODE CZUVIToolbarDropSource::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState)
{
    if (m_bDeleteOnDrop && m_hcurDelete != nullptr)
        ::SetCursor(m_hcurDelete);
    // A cancelled drag and a drop on nothing both end with DROPEFFECT_NONE; this flag tells them
    // apart.
    m_bEscapePressed = bEscapePressed;
    return COleDropSource::QueryContinueDrag(bEscapePressed, dwKeyState);
}
