#pragma once
// Storing into and loading from memory, for the archive and collection tests.

#include "platform/mfc/MfcArchive.h"

#include <functional>
#include <vector>

inline std::vector<BYTE> StoreBytes(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
    std::vector<BYTE> bytes(std::size_t(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

inline void LoadBytes(const std::vector<BYTE>& bytes, const std::function<void(CArchive&)>& read)
{
    CMemFile file(const_cast<BYTE*>(bytes.data()), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    read(ar);
}

// The cause of the archive exception that loading throws; -1 when it throws none.
inline int LoadFailure(const std::vector<BYTE>& bytes, const std::function<void(CArchive&)>& read)
{
    try
    {
        LoadBytes(bytes, read);
    }
    catch (CArchiveException* pEx)
    {
        const int cause = pEx->m_cause;
        pEx->Delete();
        return cause;
    }
    return -1;
}
