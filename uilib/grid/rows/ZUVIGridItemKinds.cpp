/*
 * Gives the check, colour and date-time kinds their starting value, flags and run-time class for
 * creation and archiving. Virtual calls made while the base constructor runs reach only the base's
 * versions, so the constructors here apply their own set-up afterwards, by qualified call or
 * direct assignment.
 */
#include "uilib/grid/rows/ZUVIGridItemKinds.h"

IMPLEMENT_SERIAL(CZUVIGridCheckItem, CZUVIGridItem, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CZUVIGridColorItem, CZUVIGridItem, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CZUVIGridDateTimeItem, CZUVIGridItem, VERSIONABLE_SCHEMA | 1)

// --- check item --------------------------------------------------------------------------------------

CZUVIGridCheckItem::CZUVIGridCheckItem() : CZUVIGridCheckItem(FALSE) {}

CZUVIGridCheckItem::CZUVIGridCheckItem(BOOL bState, DWORD_PTR dwData)
    : CZUVIGridItem(COleVariant(short(bState ? VARIANT_TRUE : VARIANT_FALSE), VT_BOOL), dwData)
{
    // The base constructor ran the base's set-up; this kind's own follows.
    CZUVIGridCheckItem::Init();
    CZUVIGridCheckItem::SetFlags();
    // A check item's label comes from SetLabel and is not formatted from its value, so the item
    // starts without one and with the stale mark off.
    m_pLabel.reset();
    m_bLabelStale = FALSE;
}

void CZUVIGridCheckItem::Init()
{
    CZUVIGridItem::Init();
    m_bAllowEdit = FALSE;
}

void CZUVIGridCheckItem::SetFlags()
{
    m_dwFlags = kFlagSingleLine;
}

// --- colour item -------------------------------------------------------------------------------------

CZUVIGridColorItem::CZUVIGridColorItem() : CZUVIGridItem(COleVariant(long(kAutomatic), VT_I4))
{
    CZUVIGridColorItem::SetFlags();
}

void CZUVIGridColorItem::SetFlags()
{
    m_dwFlags = kFlagSingleLine | kFlagDropDown;
}

// --- date-time item ----------------------------------------------------------------------------------

CZUVIGridDateTimeItem::CZUVIGridDateTimeItem() : CZUVIGridItem(COleVariant(0.0, VT_DATE))
{
    m_dwFlags = kFlagSingleLine;
}
