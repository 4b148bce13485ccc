#pragma once
// The framework's collections: arrays, lists and maps, each in its own header.

#include "platform/mfc/MfcArray.h"
#include "platform/mfc/MfcList.h"
#include "platform/mfc/MfcMap.h"
