#pragma once
// Resources of the frame tests; each test concern appends one block.

// CZUVIFormView: a form taller than its view, with an edit at the top and one at the bottom
#define IDD_FRAMES_TEST_FORM 3001
#define IDC_FRAMES_TEST_TOP_EDIT 3002
#define IDC_FRAMES_TEST_BOTTOM_EDIT 3003
