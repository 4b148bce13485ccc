#pragma once
// The main window's view: a themed, empty form that the main list dialog fills.

#include "platform/mfc/Mfc.h"
#include "uilib/frames/ZUVIFormView.h"

class COrlView : public CZUVIFormView
{
    DECLARE_DYNCREATE(COrlView)

public:
    COrlView();
    ~COrlView() override;

protected:
    DECLARE_MESSAGE_MAP()
};

// Set while the view exists; theme switches re-colour the grids only then.
extern COrlView* g_pOrlView;
