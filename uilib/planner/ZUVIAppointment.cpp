/*
 * Defines the runtime class through which MFC creates appointments dynamically.
 */
#include "uilib/planner/ZUVIAppointment.h"

IMPLEMENT_DYNCREATE(CZUVIAppointment, CObject)
