#pragma once
// Library-wide names built at start-up: registry sections and values, clipboard formats, number
// formats, resource types and tag names. Each area uses its own; they are gathered here so that one
// name is spelt once.

#include "platform/mfc/MfcString.h"

// grid state and clipboard
extern const CString ZUVIGridsSection;       // registry section of grid state
extern const CString ZUVIGridCellSeparator;  // between cells of copied text
extern const CString ZUVIGridRowSeparator;   // between rows of copied text
extern const CString ZUVIGridClipboardFormat1;
extern const CString ZUVIGridClipboardFormat2;
extern const CString ZUVIGridFormatDouble2;  // item values as text
extern const CString ZUVIGridFormatFloat2;
extern const CString ZUVIGridFormatLong;
extern const CString ZUVIGridFormatInt;
extern const CString ZUVIGridFormatUInt;
extern const CString ZUVIGridFormatULong;
extern const CString ZUVIGridFormatDouble;
extern const CString ZUVIGridFormatFloat;
extern const CString ZUVIGridEmptyText;

// ribbon
extern const CString ZUVIRibbonsSection;

// docking
extern const CString ZUVIBaseControlBarsSection;
extern const CString ZUVIControlBarsSection;
extern const CString ZUVIDockingWrapperSection;  // the docking wrapper of toolbars
extern const CString ZUVIDockManagersSection;
extern const CString ZUVIAppBarsSection;
extern const CString ZUVITasksPanesSection;

// workspace
extern const CString ZUVIRecentFolderValue;
extern const CString ZUVISplitterOffsetValue;
extern const CString ZUVIInputModeValue;
extern const CString ZUVIPinnedFilesValue;
extern const CString ZUVIPinnedFoldersValue;
extern const CString ZUVIFileDialogSection;
extern const CString ZUVIDockStateSection;  // appended to the base section for the framework's dock state
extern const CString ZUVIPinnedSection;
extern const CString ZUVIVersionSection;
extern const CString ZUVIVersionMajorValue;
extern const CString ZUVIVersionMinorValue;
extern const CString ZUVIWindowPlacementSection;
extern const CString ZUVIMainWindowRectValue;
extern const CString ZUVIPlacementFlagsValue;
extern const CString ZUVIShowCmdValue;

// frames
extern const CString ZUVITearOffControlBarsSection;
extern const CString ZUVIMDIClientAreaKeyFormat;
extern const CString ZUVIMDIClientAreaSection;
extern const CString ZUVIOutlookBarsSection;
extern const CString ZUVIOutlookCustomPagesSection;

// toolbars and menus
extern const CString ZUVIContextMenuManagerSection;
extern const CString ZUVIToolBarsSection;
extern const CString ZUVICommandManagerToolBarsSection;  // the command manager's own copy
extern const CString ZUVIKeyboardManagerSection;
extern const CString ZUVIKeyNameSeparator;  // between key names of one command
extern const CString ZUVIMenuBarSection;
extern const CString ZUVIToolsSection;
extern const CString ZUVIUserToolsManagerSection;
extern const CString ZUVIMouseManagerSection;
extern const CString ZUVIMouseSection;
extern const CString ZUVIRebarKeyFormat;
extern const CString ZUVIRebarIdsValue;
extern const CString ZUVIRebarBandInfoValue;
extern const CString ZUVIRebarLockedValue;
extern const CString ZUVIAcceleratorPlaceholder;  // stands for "&&" while single "&" are removed from a label

// graphics and images
extern const CString ZUVISvgListResourceType;
extern const CString ZUVISvgResourceType;
extern const CString ZUVIPngResourceType;

// planner
extern const CString ZUVIPlannerClipboardFormat;

// tiles
extern const CString ZUVIWinUITilesName;

// charts
extern const CString ZUVIChartFontFace;

// tag text
extern const CString ZUVITagSize;
extern const CString ZUVITagAngle;
extern const CString ZUVITagWeight;
