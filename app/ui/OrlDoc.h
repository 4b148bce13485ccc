#pragma once
// The document of the single-document model; the program keeps nothing in it.

#include "platform/mfc/Mfc.h"

class COrlDoc : public CDocument
{
    DECLARE_DYNCREATE(COrlDoc)
};
