/*
 * Answers DNS queries on one background thread that takes turns receiving and sending. A query is
 * matched by its domain to a script, built into one or two datagrams with due times and queued,
 * and a later turn sends whatever has fallen due, so one script's delay does not hold up other
 * queries. The scripts, the per-domain counts and the queue share one lock, because callers may
 * change scripts and read counts while the thread runs.
 */
#include "tests/engine/peers/DnsPeer.h"

#include "tests/engine/peers/DnsWire.h"
#include "platform/border/CallBorder.h"

#include <algorithm>

namespace
{

// Port 0 lets the system choose a free port. A failed bind closes the socket and gives
// INVALID_SOCKET, so callers have a single value to test.
SOCKET BoundUdp(const std::string& address, unsigned short port)
{
    SOCKET s = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    const sockaddr_in local = LoopbackAddress(address, port);
    if (bind(s, reinterpret_cast<const sockaddr*>(&local), sizeof(local)) != 0)
    {
        closesocket(s);
        return INVALID_SOCKET;
    }
    return s;
}

}  // namespace

CDnsPeer::CDnsPeer()
{
    m_socket = BoundUdp("0.0.0.0", 53);
    // This socket gets a port other than 53, so an answer sent from it comes from a port the
    // client never asked.
    m_wrongPort = BoundUdp("0.0.0.0", 0);
    // Without port 53 no thread is started, which is why the destructor tests joinable().
    if (m_socket != INVALID_SOCKET)
        m_thread = std::thread([this] { CallBorder([this] { Loop(); }); });
}

CDnsPeer::~CDnsPeer()
{
    // The thread must end before the sockets it uses are closed. Answers still queued at that
    // point are dropped.
    m_stopping = true;
    if (m_thread.joinable())
        m_thread.join();
    for (SOCKET s : {m_socket, m_wrongPort})
        if (s != INVALID_SOCKET)
            closesocket(s);
}

void CDnsPeer::SetScript(const std::string& domain, DnsScript script)
{
    std::lock_guard lock(m_lock);
    m_scripts[domain] = std::move(script);
}

void CDnsPeer::SetDefaultScript(DnsScript script)
{
    std::lock_guard lock(m_lock);
    m_default = std::move(script);
}

int CDnsPeer::Queries(const std::string& domain) const
{
    std::lock_guard lock(m_lock);
    const auto found = m_queries.find(domain);
    return found == m_queries.end() ? 0 : found->second;
}

void CDnsPeer::Loop()
{
    uint8_t buffer[2048];
    while (!m_stopping)
    {
        // The 10 ms limit keeps the loop turning without traffic, so that due answers leave on
        // time and the stop flag is noticed.
        if (WaitReadable(m_socket, 10))
        {
            sockaddr_in client{};
            int clientLength = sizeof(client);
            const int received = recvfrom(m_socket, reinterpret_cast<char*>(buffer), sizeof(buffer), 0,
                                          reinterpret_cast<sockaddr*>(&client), &clientLength);
            // A DNS header is 12 bytes, so anything shorter holds no question. The test also drops
            // a failed receive, which returns a negative number.
            if (received >= 12)
                Answer(buffer, static_cast<size_t>(received), client);
        }
        SendDue();
    }
}

void CDnsPeer::Answer(const uint8_t* query, size_t length, const sockaddr_in& client)
{
    const std::string domain = QuestionDomain(query, length);
    // Counted before the script is looked at, so silent and ignored queries are included.
    ++m_totalQueries;
    std::unique_lock lock(m_lock);
    // The value before the increment is the number of earlier queries for the domain. With
    // ignoreFirst at 2, the queries that see 0 and 1 are dropped and the third, seeing 2, is
    // answered.
    const int seen = m_queries[domain]++;
    const auto found = m_scripts.find(domain);
    // A copy, because SetScript may replace the stored script while the lock is released below.
    const DnsScript script = found != m_scripts.end() ? found->second : m_default;
    if (script.silent || seen < script.ignoreFirst)
        return;
    if (script.beforeAnswer)
    {
        // The callback may call SetScript or Queries, which take this same lock. The loop waits
        // with it, so nothing else is answered meanwhile.
        lock.unlock();
        script.beforeAnswer();
        lock.lock();
    }
    const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(script.delayMs);
    if (script.forgedFirst)
    {
        const std::string forged = "127.0.0.66";
        // The forged answer carries the query's own id and question. Only its source port and its
        // exchange differ from the true one, and a raw script leaves just the port.
        m_outgoing.push_back({due, m_wrongPort, client, BuildAnswer(query, domain, script, &forged)});
    }
    // With a delay of 100 ms the forged answer falls due at 100 and the true one at 130, so the
    // client meets the forged one first.
    m_outgoing.push_back({due + std::chrono::milliseconds(script.forgedFirst ? 30 : 0), m_socket, client,
                          BuildAnswer(query, domain, script, nullptr)});
}

std::vector<uint8_t> CDnsPeer::BuildAnswer(const uint8_t* query, const std::string& domain, const DnsScript& script,
                                           const std::string* exchangeOverride) const
{
    std::vector<uint8_t> bytes;
    if (script.raw)
    {
        bytes.resize(2 + script.raw->size());
        bytes[0] = query[0];
        bytes[1] = query[1];
        std::copy(script.raw->begin(), script.raw->end(), bytes.begin() + 2);
    }
    else
    {
        const size_t records = script.mx.size() + (script.cnameFirst ? 1 : 0);
        DnsWire wire;
        // The count is normally that of the records written, so a CNAME and two MX entries give 3.
        // An explicit answerCount replaces it without changing the records.
        wire.Header(query[0], query[1], script.answerCount.value_or(static_cast<uint16_t>(records))).Question(domain);
        if (script.cnameFirst)
            wire.Cname("alias." + domain);
        for (const auto& [preference, exchange] : script.mx)
            wire.Mx(preference, exchangeOverride ? *exchangeOverride : exchange);
        bytes = std::move(wire.bytes);
    }
    // The cut comes last and so applies to raw answers too. It only shortens: 0 or a length beyond
    // the answer leaves it whole.
    if (script.truncateTo != 0 && script.truncateTo < bytes.size())
        bytes.resize(script.truncateTo);
    return bytes;
}

void CDnsPeer::SendDue()
{
    std::vector<Outgoing> due;
    {
        std::lock_guard lock(m_lock);
        const auto now = std::chrono::steady_clock::now();
        // The partition brings due answers to the front and keeps queue order on both sides, so
        // answers due in the same turn leave in the order they were queued.
        const auto firstLater = std::stable_partition(m_outgoing.begin(), m_outgoing.end(),
                                                      [now](const Outgoing& o) { return o.due <= now; });
        due.assign(std::make_move_iterator(m_outgoing.begin()), std::make_move_iterator(firstLater));
        m_outgoing.erase(m_outgoing.begin(), firstLater);
    }
    // Sending happens after the lock is released, so callers of the public methods do not wait for
    // the network.
    for (const Outgoing& o : due)
        sendto(o.from, reinterpret_cast<const char*>(o.bytes.data()), static_cast<int>(o.bytes.size()), 0,
               reinterpret_cast<const sockaddr*>(&o.to), sizeof(o.to));
}
