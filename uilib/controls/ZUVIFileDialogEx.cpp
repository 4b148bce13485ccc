/*
 * Gives the file dialog class its MFC run-time type information.
 */
#include "uilib/controls/ZUVIFileDialogEx.h"

IMPLEMENT_DYNAMIC(CZUVIFileDialogEx, CFileDialog)
