#pragma once
// A command bar item that holds a combo box. So far only its kind: themes draw its drop button.

#include "uilib/bars/ZUVIToolbarButton.h"

class CZUVIToolbarComboBoxButton : public CZUVIToolbarButton
{
    DECLARE_DYNCREATE(CZUVIToolbarComboBoxButton)
public:
    CZUVIToolbarComboBoxButton() = default;
};
