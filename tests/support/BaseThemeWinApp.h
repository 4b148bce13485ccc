#pragma once
// An application object for a test that needs one. A new application object installs its start-up
// theme for the whole process; this one puts the base theme back when it goes, so the tests after
// it draw as they would alone.

#include "uilib/core/application/ZUVIWinApp.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

class CBaseThemeWinApp : public CZUVIWinApp
{
public:
    using CZUVIWinApp::CZUVIWinApp;
    ~CBaseThemeWinApp() override { CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager)); }
};
