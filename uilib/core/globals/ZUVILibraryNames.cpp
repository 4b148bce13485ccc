/*
 * Defines the constant strings that the library shares for stored settings, clipboard formats,
 * number formats and resource types. The header has to be included here: a const object at
 * namespace scope is private to its source file unless an earlier extern declaration gives it
 * external linkage. The strings are constructed during start-up, so constructors of global objects
 * in other source files cannot rely on them being ready. Changing a section or value name means
 * that state stored under the old name is no longer found.
 */
#include "uilib/core/globals/ZUVILibraryNames.h"

// grid state and clipboard
const CString ZUVIGridsSection(L"ZUVIGrids");
const CString ZUVIGridCellSeparator(L" ");
const CString ZUVIGridRowSeparator(L"\r\n");
const CString ZUVIGridClipboardFormat1(L"ZUVIGridCtrlFmt1");
const CString ZUVIGridClipboardFormat2(L"ZUVIGridCtrlFmt2");
const CString ZUVIGridFormatDouble2(L"%.2lf");
const CString ZUVIGridFormatFloat2(L"%.2f");
const CString ZUVIGridFormatLong(L"%ld");
const CString ZUVIGridFormatInt(L"%d");
const CString ZUVIGridFormatUInt(L"%u");
// A Windows unsigned long has 32 bits, the same as unsigned int, so %u reads it correctly.
const CString ZUVIGridFormatULong(L"%u");
const CString ZUVIGridFormatDouble(L"%lf");
const CString ZUVIGridFormatFloat(L"%f");
const CString ZUVIGridEmptyText;

// ribbon
const CString ZUVIRibbonsSection(L"ZUVIRibbons");

// docking
const CString ZUVIBaseControlBarsSection(L"ZUVIBaseControlBars");
const CString ZUVIControlBarsSection(L"RUZControlBars");
// Same text as ZUVIControlBarsSection, so both constants lead to the same section under a common
// base and their value names must not clash.
const CString ZUVIDockingWrapperSection(L"RUZControlBars");
const CString ZUVIDockManagersSection(L"ZUVIDockManagers");
const CString ZUVIAppBarsSection(L"ZUVIAppBars");
const CString ZUVITasksPanesSection(L"ZUVITasksPanes");

// workspace
const CString ZUVIRecentFolderValue(L"RecentFolder");
const CString ZUVISplitterOffsetValue(L"SplitterOffset");
const CString ZUVIInputModeValue(L"InputMode");
const CString ZUVIPinnedFilesValue(L"PinnedFiles");
const CString ZUVIPinnedFoldersValue(L"PinnedFolders");
const CString ZUVIFileDialogSection(L"FileDialog");
// The leading backslash makes this a subsection when appended: a base of "Main" gives
// "Main\ControlBars".
const CString ZUVIDockStateSection(L"\\ControlBars");
const CString ZUVIPinnedSection(L"Pinned");
const CString ZUVIVersionSection(L"RUZControlBarVersion");
const CString ZUVIVersionMajorValue(L"Major");
const CString ZUVIVersionMinorValue(L"Minor");
const CString ZUVIWindowPlacementSection(L"WindowPlacement");
const CString ZUVIMainWindowRectValue(L"MainWindowRect");
const CString ZUVIPlacementFlagsValue(L"Flags");
const CString ZUVIShowCmdValue(L"ShowCmd");

// frames
const CString ZUVITearOffControlBarsSection(L"ControlBars-TearOff");
// Takes a string, then an int. No backslash follows %s, so the string must bring its own: "Main\"
// and 2 give "Main\MDIClientArea-2".
const CString ZUVIMDIClientAreaKeyFormat(L"%sMDIClientArea-%d");
const CString ZUVIMDIClientAreaSection(L"MDIClientArea");
const CString ZUVIOutlookBarsSection(L"ZUVIOutlookBars");
const CString ZUVIOutlookCustomPagesSection(L"ZUVIOutlookCustomPages");

// toolbars and menus
const CString ZUVIContextMenuManagerSection(L"RUZContextMenuManager");
const CString ZUVIToolBarsSection(L"RUZToolBars");
const CString ZUVICommandManagerToolBarsSection(L"RUZToolBars");
const CString ZUVIKeyboardManagerSection(L"ZUVIKeyboardManager");
const CString ZUVIKeyNameSeparator(L"; ");
const CString ZUVIMenuBarSection(L"RUZMenuBar");
const CString ZUVIToolsSection(L"Tools");
const CString ZUVIUserToolsManagerSection(L"RUZUserToolsManager");
const CString ZUVIMouseManagerSection(L"RUZMouseManager");
const CString ZUVIMouseSection(L"Mouse");
// The argument must be a long; 5 gives "RUZRebar-5".
const CString ZUVIRebarKeyFormat(L"RUZRebar-%ld");
const CString ZUVIRebarIdsValue(L"IDs");
const CString ZUVIRebarBandInfoValue(L"RBI");
const CString ZUVIRebarLockedValue(L"Locked");
// Must not contain an ampersand, because StripMnemonicMarks removes every '&' while this text is
// in the label.
const CString ZUVIAcceleratorPlaceholder(L"\x0001\x0001");

// graphics and images
const CString ZUVISvgListResourceType(L"SVGLIST");
const CString ZUVISvgResourceType(L"SVG");
const CString ZUVIPngResourceType(L"PNG");

// planner
const CString ZUVIPlannerClipboardFormat(L"ZUVIPlannerManagerClpFmt");

// tiles
const CString ZUVIWinUITilesName(L"ZUVIWinUITiles");

// charts
const CString ZUVIChartFontFace(L"Calibri");

// tag text
const CString ZUVITagSize(L"SIZE");
const CString ZUVITagAngle(L"ANGLE");
const CString ZUVITagWeight(L"WEIGHT");
