#pragma once
// The window that hosts one circular progress indicator. While it has the keyboard focus an
// interactive indicator shows a dashed focus circle and answers that it is focused.

#include "uilib/visual/hosts/ZUVIVisualCtrl.h"

class CZUVICircularProgressIndicatorImpl;

class CZUVICircularProgressIndicatorCtrl : public CZUVIVisualCtrl
{
    DECLARE_DYNCREATE(CZUVICircularProgressIndicatorCtrl)

public:
    CZUVICircularProgressIndicatorCtrl();

    CZUVICircularProgressIndicatorImpl* GetIndicator() const;
};
