#pragma once
// Resource ids of the ribbon showcase.

#define IDB_SHOWCASE_SMALL 3001
#define IDB_SHOWCASE_LARGE 3002
#define IDB_SHOWCASE_GALLERY 3003
#define IDB_SHOWCASE_APP 3004
