#include "uilib/docking/ZUVIFrameCaptionButton.h"

IMPLEMENT_DYNAMIC(CZUVIFrameCaptionButton, CZUVICaptionButton)
