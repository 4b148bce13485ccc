#pragma once
// The window of a library popup menu. So far it carries the application-wide open-menu pointer and
// the margin around item images that the themes read.

#include "platform/mfc/Mfc.h"

class CZUVIPopupMenu : public CMiniFrameWnd
{
    DECLARE_DYNAMIC(CZUVIPopupMenu)

public:
    CZUVIPopupMenu() = default;
    ~CZUVIPopupMenu() override = default;

    // The open menu when its window still exists, else null.
    static CZUVIPopupMenu* GetCurrentMenu();

    int GetImageMargin() const { return m_nImageMargin; }
    void SetImageMargin(int nMargin) { m_nImageMargin = nMargin; }

    // The menu that is open now; other code reads it and restores it around nested menus.
    static CZUVIPopupMenu* m_pActivePopupMenu;

protected:
    int m_nImageMargin = 0;
};
