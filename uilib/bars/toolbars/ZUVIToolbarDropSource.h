#pragma once
// The one drop source every customization drag of a toolbar button uses. Its cursors tell the user
// whether the button is moved, copied or deleted (dropped where no bar takes it).

#include "platform/mfc/MfcOleData.h"

class CZUVIToolbarDropSource : public COleDropSource
{
public:
    CZUVIToolbarDropSource() = default;
    ~CZUVIToolbarDropSource() override;
    CZUVIToolbarDropSource(const CZUVIToolbarDropSource&) = delete;
    CZUVIToolbarDropSource& operator=(const CZUVIToolbarDropSource&) = delete;

    BOOL OnBeginDrag(CWnd* pWnd) override;
    SCODE GiveFeedback(DROPEFFECT dropEffect) override;
    SCODE QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) override;

    // Set while the pointer is over no toolbar: the bars clear it on enter and set it on leave.
    BOOL m_bDeleteOnDrop = TRUE;
    // Esc was pressed during the last drag.
    BOOL m_bEscapePressed = FALSE;

private:
    void LoadCursors();

    HCURSOR m_hcurDelete = nullptr;
    HCURSOR m_hcurMove = nullptr;
    HCURSOR m_hcurCopy = nullptr;
};
