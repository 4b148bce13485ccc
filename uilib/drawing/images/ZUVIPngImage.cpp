/*
 * Fills a CBitmap from PNG data and writes it out again, turning the codec's exceptions into FALSE
 * or 0. Loading from a resource goes through a memory buffer, a buffer through a CMemFile, and
 * these and disk files meet in Load. Saving runs through EncodeToBuffer and then writes the
 * finished bytes, so a failed encoding writes no partial PNG data.
 */
#include "uilib/drawing/images/ZUVIPngImage.h"

#include "uilib/core/globals/ZUVILibraryNames.h"
#include "uilib/drawing/images/ZUVIPngCodec.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CZUVIPngImage, CBitmap)

BOOL CZUVIPngImage::LoadFromResource(UINT resourceId, HINSTANCE module)
{
    return LoadFromResource(MAKEINTRESOURCE(resourceId), module);
}

BOOL CZUVIPngImage::LoadFromResource(LPCTSTR resourceName, HINSTANCE module)
{
    LPCTSTR type = ZUVIPngResourceType;
    if (module == nullptr)
        module = AfxFindResourceHandle(resourceName, type);
    HRSRC resource = FindResource(module, resourceName, type);
    if (resource == nullptr)
        return FALSE;
    HGLOBAL loaded = LoadResource(module, resource);
    if (loaded == nullptr)
        return FALSE;
    const auto* data = static_cast<const BYTE*>(LockResource(loaded));
    const BOOL done = data != nullptr && LoadFromBuffer(data, SizeofResource(module, resource));
    FreeResource(loaded);
    return done;
}

BOOL CZUVIPngImage::LoadFromBuffer(const BYTE* data, UINT size)
{
    if (data == nullptr)
        return FALSE;
    try
    {
        // The const is cast away for CMemFile's constructor. The file is used here for reading, so
        // the data stays unchanged.
        CMemFile file(const_cast<BYTE*>(data), size);
        return Load(file);
    }
    catch (CException* pEx)
    {
        pEx->Delete();
    }
    return FALSE;
}

BOOL CZUVIPngImage::LoadFromFile(LPCTSTR path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone))
        return FALSE;
    return Load(file);
}

BOOL CZUVIPngImage::Load(CFile& file)
{
    HBITMAP bitmap = nullptr;
    try
    {
        bitmap = ZUVIDecodePng(file);
    }
    catch (CException* pEx)
    {
        pEx->Delete();
    }
    catch (...)
    {
    }
    if (bitmap == nullptr)
        return FALSE;
    // The old bitmap goes only once the new one exists, so a failed load leaves the object as it
    // was.
    DeleteObject();
    return Attach(bitmap);
}

BOOL CZUVIPngImage::SaveToFile(LPCTSTR path)
{
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::shareDenyNone))
        return FALSE;
    return Save(file);
}

BOOL CZUVIPngImage::Save(CFile& file)
{
    BYTE* buffer = nullptr;
    const DWORD size = EncodeToBuffer(static_cast<HBITMAP>(GetSafeHandle()), buffer);
    if (size == 0)
        return FALSE;
    BOOL written = FALSE;
    try
    {
        file.Write(buffer, size);
        written = TRUE;
    }
    catch (CException* pEx)
    {
        pEx->Delete();
    }
    // Reached after a failed write too, as the exception is caught above. The buffer came from
    // malloc, so it is freed with free.
    std::free(buffer);
    return written;
}

DWORD CZUVIPngImage::EncodeToBuffer(HBITMAP bitmap, BYTE*& buffer)
{
    buffer = nullptr;
    try
    {
        return ZUVIEncodePng(bitmap, buffer);
    }
    catch (CException* pEx)
    {
        pEx->Delete();
    }
    catch (...)
    {
    }
    return 0;
}
