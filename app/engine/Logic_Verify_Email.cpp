/*
 * Checks one address at a time on each worker's own thread: it splits the address, finds the mail
 * exchanger in the cache or by DNS, then asks that server over SMTP whether it takes the
 * recipient. Step acts on m_state, which OnMxAnswer moves on from the receive thread; m_rowId is
 * -1 while no address is held. Results go through SetResult to g_EmailTable, the pool's counts and
 * the pending grid updates. Locks nest in the order g_DnsIdMap, m_lock, the run's hold,
 * g_EmailTable, update map; m_lock must be recursive, as SetResult takes it again under some
 * callers.
 */
#include "app/engine/Logic_Verify_Email.h"

#include "app/engine/DnsClient.h"
#include "app/engine/DnsMessage.h"
#include "app/engine/EngineGlobals.h"
#include "app/engine/EngineServices.h"
#include "app/engine/VerifyPool.h"
#include "platform/border/CallBorder.h"

#include <fmt/format.h>
#include <ws2tcpip.h>

#include <algorithm>
#include <array>
#include <chrono>

namespace
{

constexpr int kMaxQueries = 10;
// Compared with > on whole seconds: a query sent at second 100 is repeated at 106, not at 105.
constexpr int64_t kResendAfterSeconds = 5;
constexpr size_t kMaxLogLine = 10239;
constexpr int kBusySleepMs = 100;
constexpr int kIdleSleepMs = 1000;

// Refusals that name anti-spam measures: the mailbox may well exist.
constexpr std::array<std::string_view, 8> kAntiSpamPhrases = {
    "blocked",         "blacklisted",         "rejected",          "too much mail",
    "many connection", "bounce verification", "banned sending IP", "IP address"};

bool StartsWith(const std::string& text, std::string_view prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Control characters in an address could smuggle extra commands into the SMTP dialogue.
bool HasControlCharacters(const std::string& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](char c)
                       {
                           const auto byte = static_cast<unsigned char>(c);
                           return byte < 0x20 || byte == 0x7F;
                       });
}

// "550 5.1.1 ..." or "550-5.1.1 ..." on any line: the mailbox does not exist.
bool HasUnknownMailboxCode(const std::string& reply)
{
    // Offsets within a line: 0 to 2 hold the reply code, 3 the separator and 4 to 8 the "5.1.1",
    // hence at least nine characters. A space, a carriage return or the line's end must follow,
    // which keeps "5.1.10" out.
    size_t start = 0;
    while (start < reply.size())
    {
        size_t end = reply.find('\n', start);
        if (end == std::string::npos)
            end = reply.size();
        const std::string_view line(reply.data() + start, end - start);
        if (line.size() >= 9 && (line[3] == ' ' || line[3] == '-') && line.substr(4, 5) == "5.1.1" &&
            (line.size() == 9 || line[9] == ' ' || line[9] == '\r'))
            return true;
        start = end + 1;
    }
    return false;
}

bool SameIPv4(const std::string& a, const std::string& b)
{
    in_addr first{};
    in_addr second{};
    return inet_pton(AF_INET, a.c_str(), &first) == 1 && inet_pton(AF_INET, b.c_str(), &second) == 1 &&
           first.s_addr == second.s_addr;
}

}  // namespace

CLogic_Verify_Email::CLogic_Verify_Email(CVerifyPool& pool) : m_pool(pool)
{
    const EngineSettings& settings = m_pool.Engine().settings;
    m_client.SetTimeouts(settings.connectTimeout, settings.ioTimeout);
    m_client.SetResolver(settings.resolveHost);
    m_client.SetAbortCheck([this] { return !IsCurrent(); });
    m_thread = std::thread([this] { CallBorder([this] { ThreadProc(); }); });
}

// The thread is joined first, so it can register no further ids. Erasing them under the map's lock
// then means that OnDnsPacket, which calls workers under that lock, cannot reach this one after
// its destruction.
CLogic_Verify_Email::~CLogic_Verify_Email()
{
    m_quit = true;
    Wake();
    m_thread.join();
    CContainerLock idMap(g_DnsIdMap);
    ForgetMappedIds();
}

void CLogic_Verify_Email::Wake()
{
    std::lock_guard lock(m_sleepLock);
    m_wake.notify_all();
}

void CLogic_Verify_Email::Sleep(int milliseconds)
{
    std::unique_lock lock(m_sleepLock);
    m_wake.wait_for(lock, std::chrono::milliseconds(milliseconds));
}

// m_run is the run the address was taken in; once the pool is on another one, work for that
// address is refused even though the pool is armed.
bool CLogic_Verify_Email::IsCurrent() const
{
    return !m_quit && m_pool.Engine().IsRunning() && m_pool.IsArmed() && m_pool.Run() == m_run;
}

void CLogic_Verify_Email::ThreadProc()
{
    while (!m_quit && m_pool.Engine().IsRunning())
    {
        int sleep = kIdleSleepMs;
        try
        {
            sleep = Step();
        }
        catch (...)
        {
            // nothing may leave the thread; the address is dropped and the run goes on
            Abandon();
        }
        if (sleep > 0 && !m_quit)
            Sleep(sleep);
    }
    Abandon();
}

// Does one piece of work and returns the milliseconds to sleep before the next, 0 meaning straight
// on.
int CLogic_Verify_Email::Step()
{
    if (!m_pool.IsArmed())
    {
        Abandon();
        return kIdleSleepMs;
    }
    if (m_rowId == -1)
        return TakeNext() ? kBusySleepMs : kIdleSleepMs;
    if (!IsCurrent())
    {
        Abandon();
        return 0;
    }
    switch (m_state)
    {
    case kStateTaken:
        ParseAddress();
        return 0;
    case kStateQuerying:
        if (!ResendDue())
            return kBusySleepMs;
        QueryMx();
        return 0;
    case kStateExchangeKnown:
        CheckSmtp();
        return 0;
    default:
        return kBusySleepMs;
    }
}

// Under the run's hold, so that a request is never taken for a run that has just stopped.
bool CLogic_Verify_Email::TakeNext()
{
    std::lock_guard lock(m_lock);
    const auto run = m_pool.HoldRun();
    if (!m_pool.IsArmed())
        return false;
    CContainerLock table(g_EmailTable);
    STRUCT_MAIL_VERIFY request;
    // Requests for addresses no longer in the table are thrown away and taken off the total, until
    // one is still wanted or the queue is empty.
    for (;;)
    {
        if (!g_RequestQueue.PopFront(request))
            return false;
        if (g_EmailTable.FindLocked(request.address))
            break;
        m_pool.DropFromTotal();
    }
    m_address = request.address;
    m_sentQueries.clear();
    // Run, state and row must be in place before SetResult, which drops everything that has a
    // stale run or row -1.
    m_run = m_pool.Run();
    m_state = kStateTaken;
    m_rowId = request.rowId;
    m_pool.SetCurrentRow(request.rowId);
    SetResult(kStateTaken, kStatusVerifying, fmt::format("Begin lookup for: <{0}>", request.address));
    return true;
}

void CLogic_Verify_Email::ParseAddress()
{
    std::string domain;
    {
        std::lock_guard lock(m_lock);
        m_sentQueries.clear();
        const size_t at = m_address.find('@');
        if (at == std::string::npos || at == 0 || at + 1 == m_address.size() || HasControlCharacters(m_address) ||
            !FitsMxQuery(std::string_view(m_address).substr(at + 1)))
        {
            SetResult(kStateFinished, kStatusInvalidAddress, kMsgBadFormat);
            return;
        }
        m_localPart = m_address.substr(0, at);
        m_domain = domain = m_address.substr(at + 1);
    }
    std::string host;
    if (LookupMxHost(domain, host))
    {
        {
            std::lock_guard lock(m_lock);
            m_exchange = host;
        }
        CheckSmtp();
    }
    else
    {
        // Called with m_lock free, since QueryMx has to take the id map's lock first.
        QueryMx();
    }
}

bool CLogic_Verify_Email::ResendDue() const
{
    std::lock_guard lock(m_lock);
    return m_pool.Engine().NowSeconds() - m_lastSend > kResendAfterSeconds;
}

// The caller holds the lock of g_DnsIdMap. Ids wrap, so one noted here may meanwhile belong to
// another worker; such an entry is left alone.
void CLogic_Verify_Email::ForgetMappedIds()
{
    for (uint16_t id : m_mappedIds)
    {
        CLogic_Verify_Email* owner = nullptr;
        if (g_DnsIdMap.Find(id, owner) && owner == this)
            g_DnsIdMap.Erase(id);
    }
    m_mappedIds.clear();
}

// The id map is taken before the worker's own lock, as the receive thread does, and the state
// is tested again under both: an answer that arrived meanwhile is never followed by a resend.
void CLogic_Verify_Email::QueryMx()
{
    CContainerLock idMap(g_DnsIdMap);
    std::lock_guard lock(m_lock);
    if (!IsCurrent() || m_rowId == -1 || (m_state != kStateTaken && m_state != kStateQuerying))
        return;
    // Ids of the previous address go at the first query for a new one; resends keep theirs, so a
    // late answer to an earlier query still counts.
    if (m_attempts == 0)
        ForgetMappedIds();
    STRUCT_SEND_DNS record;
    const std::string server = m_pool.DnsServer(m_attempts);
    server.copy(record.server, sizeof(record.server) - 1);
    // Attempts 1 to 10 send a query; the eleventh, reached when the tenth has gone unanswered too,
    // ends the address as an invalid domain.
    if (++m_attempts > kMaxQueries)
    {
        SetResult(kStateFinished, kStatusInvalidDomain, kMsgDnsFailed);
        return;
    }
    const uint16_t id = NextDnsQueryId();
    // After a wrap the id may still be mapped to an older query, so that entry is removed first.
    g_DnsIdMap.Erase(id);
    g_DnsIdMap.Insert(id, this);
    m_sentQueries.push_back({id, server});
    m_mappedIds.push_back(id);
    BuildMxQuery(id, record.packet, record.len, m_domain);
    SetResult(kStateQuerying, kStatusVerifying, fmt::format("Get mx, seq={0} dns={1} url={2}", id, server, m_domain));
    m_lastSend = m_pool.Engine().NowSeconds();
    m_pool.Engine().PushDnsSendRecord(record);
}

// Called by OnDnsPacket with the id map locked. True means the id is done with and its entry can
// go; false keeps the entry. An answer from the right server without a usable exchange finishes
// the address at once, with no resend.
bool CLogic_Verify_Email::OnMxAnswer(const std::vector<std::string>& exchanges, uint16_t id,
                                     const std::string& fromAddress, unsigned short fromPort)
{
    std::lock_guard lock(m_lock);
    const auto sent =
        std::find_if(m_sentQueries.begin(), m_sentQueries.end(), [id](const SentQuery& q) { return q.id == id; });
    if (sent == m_sentQueries.end())
        return true;  // an earlier address's
    if (fromPort != kDnsPort || !SameIPv4(fromAddress, sent->server))
        return false;
    if (!IsCurrent() || m_rowId == -1 || m_state != kStateQuerying)
        return true;
    // A null MX or a name with control characters is no exchange to connect to.
    if (exchanges.empty() || !IsHostName(exchanges.front()))
    {
        SetResult(kStateFinished, kStatusInvalidDomain, kMsgNoExchange);
        return true;
    }
    m_exchange = exchanges.front();
    CacheMxHost(m_domain, m_exchange);
    SetResult(kStateExchangeKnown, kStatusVerifying, "");
    return true;
}

// Until the start-up probe has an outcome, "not known yet" is not taken for "closed".
bool CLogic_Verify_Email::AwaitPort25Probe()
{
    while (m_pool.Engine().Port25() == Port25Probe::Running)
    {
        if (!IsCurrent())
            return false;
        Sleep(50);
    }
    return true;
}

// On false the connection is closed and the timeout already reported, so callers just return.
bool CLogic_Verify_Email::ReadReply(std::string& reply)
{
    if (m_client.Receive(reply))
        return true;
    OnRecvTimeout();
    return false;
}

// A failed send shows up as a failed read of the reply.
bool CLogic_Verify_Email::Exchange(const std::string& command, std::string& reply)
{
    m_client.Send(command);
    return ReadReply(reply);
}

void CLogic_Verify_Email::CheckSmtp()
{
    std::string address;
    std::string exchange;
    {
        std::lock_guard lock(m_lock);
        if (!IsCurrent() || m_rowId == -1 || m_state == kStateFinished)
            return;
        address = m_address;
        exchange = m_exchange;
    }
    SetResult(kStateProbing, kStatusVerifying, "");
    Log(fmt::format("Check address <{0}> Connect to <{1}>", address, exchange));
    if (!AwaitPort25Probe())
        return;
    // Unless port 25 is known to be open the server is not asked, and having an exchange is enough
    // for a valid status.
    if (m_pool.Engine().Port25() != Port25Probe::Open)
    {
        SetResult(kStateFinished, kStatusValid, exchange);
        return;
    }
    if (!m_client.Connect(exchange))
    {
        SetResult(kStateFinished, kStatusInvalidDomain, fmt::format(kMsgConnectFailed, exchange));
        return;
    }
    std::string reply;
    if (!ReadReply(reply))
        return;
    Log("<< " + reply);
    if (!StartsWith(reply, "220"))
    {
        // This refusal comes before a recipient is named, so a 5.1.1 in it is not read as an
        // unknown mailbox.
        ClassifyReply(reply, false);
        m_client.Close();
        return;
    }
    const std::pair<std::string, std::string> steps[] = {
        {">> HELO", fmt::format("HELO {0}\r\n", exchange)},
        {fmt::format(">> MAIL FROM:<{0}>", address), "MAIL FROM:<>\r\n"},
    };
    for (const auto& [line, command] : steps)
    {
        Log(line);
        if (!Exchange(command, reply))
            return;
        Log("<< " + reply);
        if (!StartsWith(reply, "250"))
        {
            SetResult(kStateFinished, kStatusInvalidDomain, reply);
            m_client.Close();
            return;
        }
    }
    Log(fmt::format(">> TO:<{0}>", address));
    if (!Exchange(fmt::format("RCPT TO:<{0}>\r\n", address), reply))
        return;
    if (StartsWith(reply, "250"))
        SetResult(kStateFinished, kStatusValid, exchange);
    else
        ClassifyReply(reply, true);
    m_client.Send("QUIT\r\n");
    m_client.Close();
}

// As an answer to RCPT TO, "550 5.1.1 rejected" gives an invalid address despite the word
// "rejected", because the mailbox code outranks the phrases; "554 IP address blocked" gives a
// valid one. The phrase search is case-sensitive.
void CLogic_Verify_Email::ClassifyReply(const std::string& reply, bool toRecipient)
{
    // An unknown mailbox is invalid however the server words the rest of its refusal.
    const bool antiSpam = !(toRecipient && HasUnknownMailboxCode(reply)) &&
                          std::any_of(kAntiSpamPhrases.begin(), kAntiSpamPhrases.end(),
                                      [&](std::string_view phrase) { return reply.find(phrase) != std::string::npos; });
    std::string exchange;
    {
        std::lock_guard lock(m_lock);
        exchange = m_exchange;
    }
    SetResult(kStateFinished, antiSpam ? kStatusValid : kStatusInvalidAddress, antiSpam ? exchange : reply);
}

void CLogic_Verify_Email::OnRecvTimeout()
{
    m_client.Close();
    // If the read failed because the run had ended, SetResult drops this.
    SetResult(kStateFinished, kStatusInvalidAddress, kMsgRecvTimeout);
}

// Does nothing for a stale run or an idle worker. Otherwise it sets the state, posts and stores
// the status if the address is still in the table, and on kStateFinished adjusts the pool's counts
// and frees the worker.
void CLogic_Verify_Email::SetResult(int state, int status, const std::string& message)
{
    std::lock_guard lock(m_lock);
    const auto run = m_pool.HoldRun();
    if (!IsCurrent() || m_rowId == -1)
        return;
    m_state = state;
    CContainerLock table(g_EmailTable);
    int* stored = g_EmailTable.FindLocked(m_address);
    if (stored != nullptr)
    {
        PostUpdate(m_rowId, status, message);
        *stored = status;
    }
    if (state != kStateFinished)
        return;
    // An address removed meanwhile is neither posted nor counted, and does not hold the worker.
    if (stored != nullptr)
        m_pool.CountResult(status);
    else
        m_pool.DropFromTotal();
    Reset();
}

void CLogic_Verify_Email::Log(std::string_view line)
{
    const auto run = m_pool.HoldRun();
    if (!IsCurrent())
        return;
    PostUpdate(m_rowId, kStatusVerifying, std::string(line.substr(0, kMaxLogLine)));
}

void CLogic_Verify_Email::PostUpdate(int rowId, int status, const std::string& message)
{
    CUpdateMap* updates = m_pool.Updates();
    if (updates == nullptr || rowId == -1)
        return;
    CContainerLock lock(*updates);
    // Erased first so that the newest update replaces one still pending for the row.
    updates->Erase(rowId);
    updates->Insert(rowId, {status, message});
}

void CLogic_Verify_Email::Reset()
{
    std::lock_guard lock(m_lock);
    m_localPart.clear();
    m_domain.clear();
    m_exchange.clear();
    // Zero marks the next QueryMx as an address's first, which releases the ids still mapped.
    m_attempts = 0;
    m_rowId = -1;
}

// Drops the address held when its run has ended, on this worker's own thread.
void CLogic_Verify_Email::Abandon()
{
    m_client.Close();
    // Nothing is posted or counted for an address dropped this way.
    if (m_rowId != -1)
        Reset();
}
