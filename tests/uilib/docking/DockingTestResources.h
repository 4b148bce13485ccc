#pragma once
// Resources of the docking tests.
#define IDD_DOCKING_TEST_DIALOGBAR 2001
#define IDC_DOCKING_TEST_EDIT 2002
#define IDC_DOCKING_TEST_BUTTON 2003
#define IDC_DOCKING_TEST_COMBO 2004
