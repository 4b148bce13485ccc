/*
 * Carries out an archive's object read step by step, so that it can stop between the class tag and
 * the object, and rejects dates outside the calendar.
 */
#include "uilib/planner/model/ZUVIPlannerArchive.h"

#include "uilib/planner/model/ZUVIPlannerDates.h"

#include <memory>

CObject* ZUVIReadOwnedObject(CArchive& ar, const CRuntimeClass* pClass)
{
    UINT nSchema = 0;
    DWORD dwTag = 0;
    const CRuntimeClass* pClassRef = ar.ReadClass(pClass, &nSchema, &dwTag);
    if (pClassRef == nullptr)
    {
        // ReadClass gives null both for a null reference, whose tag is 0, and for an object
        // already read, whose tag is its number.
        if (dwTag != 0)
            AfxThrowArchiveException(CArchiveException::badIndex);
        return nullptr;
    }
    std::unique_ptr<CObject> pObject(pClassRef->CreateObject());
    if (pObject == nullptr)
        AfxThrowArchiveException(CArchiveException::badClass);
    // The object takes its number before its contents are read, as in storing, so that later tags
    // still match.
    ar.MapObject(pObject.get());
    ar.SetObjectSchema(nSchema);
    pObject->Serialize(ar);
    ar.SetObjectSchema(UINT(-1));
    return pObject.release();
}

void ZUVICheckCalendarDates(std::initializer_list<COleDateTime> dates)
{
    for (const COleDateTime& date : dates)
        if (!planner_dates::IsCalendarDate(date))
            AfxThrowArchiveException(CArchiveException::badIndex);
}
