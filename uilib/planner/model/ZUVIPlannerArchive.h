#pragma once
// Reading the planner's objects from archives that come from outside (clipboard and drag data of
// other instances). Every object the planner reads gets exactly one owner, so a reference back to
// an object read before (the same appointment twice, one recurrence under two masters, one
// property in two lists) is refused before it is looked up: no reader ever reaches an object that
// another owner holds or has already let go.

#include "platform/mfc/Mfc.h"

#include <initializer_list>

// A new object of the class or a class derived from it, or null for a null reference; throws
// CArchiveException for a back-reference, a foreign class or a damaged record. The caller owns it.
CObject* ZUVIReadOwnedObject(CArchive& ar, const CRuntimeClass* pClass);

#define ZUVI_READ_OWNED(ar, class_name) static_cast<class_name*>(ZUVIReadOwnedObject(ar, RUNTIME_CLASS(class_name)))

// Throws CArchiveException unless every date read is a valid date of the calendar.
void ZUVICheckCalendarDates(std::initializer_list<COleDateTime> dates);
