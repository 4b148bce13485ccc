/*
 * Supplies the runtime class through which the template creates the document.
 */
#include "app/ui/OrlDoc.h"

IMPLEMENT_DYNCREATE(COrlDoc, CDocument)
