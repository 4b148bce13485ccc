#pragma once
// Shared pieces of the planner tests: dates, appointments, archives in memory and a watchdog
// for readers of hostile streams.

#include "platform/mfc/Mfc.h"
#include "uilib/planner/model/ZUVIAppointment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace plannertest
{
using Bytes = std::vector<BYTE>;

inline COleDateTime Date(int nYear, int nMonth, int nDay, int nHour = 0, int nMinute = 0, int nSecond = 0)
{
    return COleDateTime(nYear, nMonth, nDay, nHour, nMinute, nSecond);
}

inline std::string Narrow(const CString& text)
{
    return std::string(CStringA(text).GetString());
}

inline std::unique_ptr<CZUVIAppointment> MakeAppointment(const COleDateTime& start, const COleDateTime& finish,
                                                         LPCTSTR lpszDescription = _T(""))
{
    auto pApp = std::make_unique<CZUVIAppointment>();
    pApp->SetInterval(start, finish);
    pApp->SetDescription(lpszDescription);
    return pApp;
}

// What a storing archive wrote.
inline Bytes Store(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    Bytes bytes(size_t(file.GetLength()));
    file.SeekToBegin();
    if (!bytes.empty())
        file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

// Runs a reader over the bytes; false when the reader refused them with an exception.
inline bool Load(Bytes bytes, const std::function<void(CArchive&)>& read)
{
    CMemFile file(bytes.data(), UINT(bytes.size()));
    try
    {
        CArchive ar(&file, CArchive::load);
        read(ar);
        ar.Close();
        return true;
    }
    catch (CException* pEx)
    {
        pEx->Delete();
        return false;
    }
}

// Runs the work on a thread of its own; a reader that does not come back within the deadline
// fails the test and ends the program, since a stuck thread cannot be taken back.
inline void WithWatchdog(const std::function<void()>& work, std::chrono::seconds deadline = std::chrono::seconds(20))
{
    std::mutex mutex;
    std::condition_variable done;
    bool bFinished = false;
    std::thread worker(
        [&]
        {
            work();
            std::lock_guard<std::mutex> lock(mutex);
            bFinished = true;
            done.notify_one();
        });
    std::unique_lock<std::mutex> lock(mutex);
    if (!done.wait_for(lock, deadline, [&] { return bFinished; }))
    {
        std::fprintf(stderr, "watchdog: a reader did not finish within its deadline\n");
        std::fflush(stderr);
        ::TerminateProcess(::GetCurrentProcess(), 3);
    }
    lock.unlock();
    worker.join();
}

// Reads one object of the class from the bytes under the watchdog; false when refused.
template <class T>
bool ReadsBack(const Bytes& bytes, std::unique_ptr<T>* pResult = nullptr)
{
    bool bRead = false;
    WithWatchdog(
        [&]
        {
            std::unique_ptr<T> pObject;
            bRead = Load(bytes,
                         [&](CArchive& ar)
                         {
                             std::unique_ptr<CObject> pRead(ar.ReadObject(nullptr));
                             if (dynamic_cast<T*>(pRead.get()) == nullptr)
                                 AfxThrowArchiveException(CArchiveException::badClass);
                             pObject.reset(static_cast<T*>(pRead.release()));
                         });
            if (pResult != nullptr)
                *pResult = std::move(pObject);
        });
    return bRead;
}
}  // namespace plannertest
