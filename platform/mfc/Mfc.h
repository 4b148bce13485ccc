#pragma once
// The framework layer in one include: every header of platform/mfc.

// objects, strings, values, collections, files and archives
#include "platform/mfc/MfcObject.h"
#include "platform/mfc/MfcString.h"
#include "platform/mfc/MfcExceptions.h"
#include "platform/mfc/MfcResources.h"
#include "platform/mfc/MfcGeometry.h"
#include "platform/mfc/MfcTime.h"
#include "platform/mfc/MfcVariant.h"
#include "platform/mfc/MfcFile.h"
#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcCollections.h"

// command targets, application, windows, drawing, controls, documents and views, OLE data transfer
#include "platform/mfc/MfcResourceIds.h"
#include "platform/mfc/MfcCmdTarget.h"
#include "platform/mfc/MfcSync.h"
#include "platform/mfc/MfcApp.h"
#include "platform/mfc/MfcWnd.h"
#include "platform/mfc/MfcGdi.h"
#include "platform/mfc/MfcMenu.h"
#include "platform/mfc/MfcImageList.h"
#include "platform/mfc/MfcControls.h"
#include "platform/mfc/MfcCommonControls.h"
#include "platform/mfc/MfcDialog.h"
#include "platform/mfc/MfcFileDialog.h"
#include "platform/mfc/MfcFindReplaceDialog.h"
#include "platform/mfc/MfcPropertySheet.h"
#include "platform/mfc/MfcFrame.h"
#include "platform/mfc/MfcDocView.h"
#include "platform/mfc/MfcPreview.h"
#include "platform/mfc/MfcOleData.h"
