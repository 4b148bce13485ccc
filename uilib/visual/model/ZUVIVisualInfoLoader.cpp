/*
 * Guards the inherited save with a path test and a file check on a one-entry list.
 */
#include "uilib/visual/model/ZUVIVisualInfoLoader.h"

BOOL CZUVIVisualInfoWriter::SaveToFile(LPCTSTR lpszFileName)
{
    if (lpszFileName == nullptr || *lpszFileName == 0)
        return FALSE;
    CStringArray files;
    files.Add(lpszFileName);
    if (!CheckFiles(files))
        return FALSE;
    return Save(lpszFileName);
}
