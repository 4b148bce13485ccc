#pragma once
// A tasks pane whose groups are pages of tools, stacked under collapsible captions.

#include "uilib/docking/ZUVITasksPane.h"

class CZUVIToolBoxEx : public CZUVITasksPane
{
    DECLARE_DYNCREATE(CZUVIToolBoxEx)

public:
    CZUVIToolBoxEx() = default;

    BOOL HasFocus() const;
};
