// One verification worker: its own thread carries one address at a time through syntax, the
// MX look-up and the SMTP probe, and posts every step for the grid.
#pragma once

#include "app/engine/TcpClient.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class CVerifyPool;

class CLogic_Verify_Email
{
public:
    explicit CLogic_Verify_Email(CVerifyPool& pool);
    // Ends and joins the thread and takes the worker's ids out of the DNS id map.
    ~CLogic_Verify_Email();
    CLogic_Verify_Email(const CLogic_Verify_Email&) = delete;
    CLogic_Verify_Email& operator=(const CLogic_Verify_Email&) = delete;

    // On the DNS receive thread, inside the id map's lock. False when the datagram did not
    // come from the server and port the query went to, so that its id stays open.
    bool OnMxAnswer(const std::vector<std::string>& exchanges, uint16_t id, const std::string& fromAddress,
                    unsigned short fromPort);

    bool IsIdle() const { return m_rowId == -1; }
    // Wakes a worker that sleeps, so that a new run or a stop is seen at once.
    void Wake();

private:
    struct SentQuery
    {
        uint16_t id;
        std::string server;
    };

    void ThreadProc();
    int Step();
    bool TakeNext();
    void ParseAddress();
    void QueryMx();
    bool ResendDue() const;
    void CheckSmtp();
    bool AwaitPort25Probe();
    bool ReadReply(std::string& reply);
    bool Exchange(const std::string& command, std::string& reply);
    void ClassifyReply(const std::string& reply, bool toRecipient);
    void OnRecvTimeout();
    void SetResult(int state, int status, const std::string& message);
    void Log(std::string_view line);
    void PostUpdate(int rowId, int status, const std::string& message);
    void Reset();
    void Abandon();
    void ForgetMappedIds();
    bool IsCurrent() const;
    void Sleep(int milliseconds);

    CVerifyPool& m_pool;
    // Guards every field below that another thread reads: the receive thread answers
    // through OnMxAnswer while this worker's own thread runs the steps.
    mutable std::recursive_mutex m_lock;
    std::atomic<int> m_state{0};
    std::atomic<int> m_rowId{-1};
    std::atomic<unsigned> m_run{0};
    std::string m_address;
    std::string m_localPart;
    std::string m_domain;
    std::string m_exchange;
    int64_t m_lastSend = 0;
    int m_attempts = 0;
    std::vector<SentQuery> m_sentQueries;  // this address's queries, with where each went
    std::vector<uint16_t> m_mappedIds;     // every id this worker may still own in the id map
    CTcpClient m_client;
    std::atomic<bool> m_quit{false};
    std::mutex m_sleepLock;
    std::condition_variable m_wake;
    std::thread m_thread;  // last: starts once everything above is built
};
