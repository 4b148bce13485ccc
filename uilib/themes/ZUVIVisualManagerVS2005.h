#pragma once
// The flat "Visual Studio 2005" look over the Office 2003 gradients: its own pane captions, tab
// shapes and menu-button highlights, and a palette fed by the Windows XP colour scheme.

#include "uilib/themes/ZUVIVisualManager2003.h"

class CZUVIVisualManagerVS2005 : public CZUVIVisualManager2003
{
    DECLARE_DYNCREATE(CZUVIVisualManagerVS2005)

public:
    explicit CZUVIVisualManagerVS2005(BOOL bTemporary = FALSE);
    ~CZUVIVisualManagerVS2005() override;
};
