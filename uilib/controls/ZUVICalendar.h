#pragma once
// The library's month calendar window. So far it tells whether its window came from its own
// creation operation, which is what lets it take wheel messages while it has the focus.

#include "uilib/core/ZUVIWnd.h"

class CZUVICalendar : public CZUVIWnd
{
    DECLARE_DYNCREATE(CZUVICalendar)

public:
    CZUVICalendar() = default;

    BOOL IsCreatedByOwnCreate() const { return m_bCreatedByOwnCreate; }

protected:
    BOOL m_bCreatedByOwnCreate = FALSE;
};
