/*
 * Plays a mail server with one accepting thread and a detached thread for each connection. A
 * session cuts the received bytes into lines, picks a reply for each from the script and sends it
 * in the script's chunks and pace. Waits and pauses are short enough to notice the stop flag soon.
 * Sessions use the object's members, so the destructor stops the accepting thread and then waits
 * for the count of active sessions to reach zero. One lock guards that count, the recorded lines
 * and the recipient replies.
 */
#include "tests/engine/peers/SmtpPeer.h"

#include "platform/border/CallBorder.h"

#include <chrono>

CSmtpPeer::CSmtpPeer(std::string address, SmtpScript script)
    : m_address(std::move(address)), m_script(std::move(script))
{
    SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    const sockaddr_in local = LoopbackAddress(m_address, 25);
    if (bind(listener, reinterpret_cast<const sockaddr*>(&local), sizeof(local)) != 0 ||
        listen(listener, SOMAXCONN) != 0)
    {
        closesocket(listener);
        return;
    }
    // Stored only once bind and listen have both succeeded, so Listening() is false after any
    // failure and no thread is started.
    m_listener = listener;
    m_acceptThread = std::thread([this] { CallBorder([this] { AcceptLoop(); }); });
}

CSmtpPeer::~CSmtpPeer()
{
    m_stopping = true;
    // With the accepting thread gone, no new session can raise the count awaited below.
    if (m_acceptThread.joinable())
        m_acceptThread.join();
    std::unique_lock lock(m_lock);
    // Detached threads cannot be joined, so the count stands in for a join.
    m_changed.wait(lock, [this] { return m_activeSessions == 0; });
    if (m_listener != INVALID_SOCKET)
        closesocket(m_listener);
}

int CSmtpPeer::ActiveSessions() const
{
    std::lock_guard lock(m_lock);
    return m_activeSessions;
}

std::vector<std::string> CSmtpPeer::Lines() const
{
    std::lock_guard lock(m_lock);
    return m_lines;
}

void CSmtpPeer::AcceptLoop()
{
    while (!m_stopping)
    {
        if (!WaitReadable(m_listener, 50))
            continue;
        SOCKET peer = accept(m_listener, nullptr, nullptr);
        if (peer == INVALID_SOCKET)
            continue;
        ++m_connections;
        {
            std::lock_guard lock(m_lock);
            // Raised before the thread exists, so a session about to start is already counted.
            ++m_activeSessions;
        }
        std::thread(
            [this, peer]
            {
                CallBorder([&] { Session(peer); });
                closesocket(peer);
                std::lock_guard lock(m_lock);
                --m_activeSessions;
                // Notified with the lock still held, so the waiting destructor cannot go on and
                // destroy the condition variable during this call.
                m_changed.notify_all();
            })
            .detach();
    }
}

// Sleeps in slices of at most 20 ms so that a stop cuts a long pause short. False means the peer
// is stopping and the caller should give up; a pause of 0 only checks for that.
bool CSmtpPeer::Pause(int ms)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!m_stopping && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ms, 20)));
    return !m_stopping;
}

bool CSmtpPeer::SendChunk(SOCKET peer, const std::string& chunk)
{
    // A chunk sent only in part counts as a failure and ends the session.
    if (m_script.trickleMs == 0)
        return send(peer, chunk.data(), static_cast<int>(chunk.size()), 0) == static_cast<int>(chunk.size());
    // The pause comes before each byte, the first included: an 8-byte reply at 100 ms takes at
    // least 800 ms.
    for (char byte : chunk)
        if (!Pause(m_script.trickleMs) || send(peer, &byte, 1, 0) != 1)
            return false;
    return true;
}

bool CSmtpPeer::SendReply(SOCKET peer, const SmtpReply& reply)
{
    if (!Pause(m_script.delayMs))
        return false;
    if (m_script.beforeReply)
        m_script.beforeReply();
    for (size_t i = 0; i < reply.size(); ++i)
    {
        // The pause falls only between chunks, so a reply of three chunks has two, 120 ms in all.
        if (i > 0 && !Pause(60))
            return false;
        if (!SendChunk(peer, reply[i]))
            return false;
    }
    return true;
}

// Ends only when the client goes away (or stops reading long enough for a send to time out).
void CSmtpPeer::SendEndlessContinuation(SOCKET peer)
{
    // The hyphen after the code tells an SMTP client that more lines of the same reply follow.
    const std::string line = "220-mx.test and there is more to say\r\n";
    while (Pause(2) && SendChunk(peer, line))
    {
    }
}

void CSmtpPeer::SetRecipientReply(const std::string& recipient, SmtpReply reply)
{
    // Sessions read this map while they run, so a change takes effect from the next RCPT line,
    // even on open connections.
    std::lock_guard lock(m_lock);
    m_script.recipientReplies[recipient] = std::move(reply);
}

SmtpReply CSmtpPeer::ReplyTo(const std::string& line) const
{
    // rfind from position 0 can match only at the start of the line. Case matters, and an EHLO
    // falls through to the unknown-command reply.
    if (line.rfind("HELO", 0) == 0)
        return m_script.heloReply;
    if (line.rfind("MAIL FROM:", 0) == 0)
        return m_script.mailReply;
    static const SmtpReply kUnknown = {"500 5.5.2 Error: command not recognized\r\n"};
    if (line.rfind("RCPT TO:<", 0) != 0)
        return kUnknown;
    const std::string recipient =
        line.substr(9, line.find('>') == std::string::npos ? std::string::npos : line.find('>') - 9);
    std::lock_guard lock(m_lock);
    const auto found = m_script.recipientReplies.find(recipient);
    return found != m_script.recipientReplies.end() ? found->second : m_script.defaultRecipientReply;
}

void CSmtpPeer::Session(SOCKET peer)
{
    // A client that stops reading must not hold a send, and with it the peer's shut-down.
    const DWORD sendTimeoutMs = 1000;
    setsockopt(peer, SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&sendTimeoutMs), sizeof(sendTimeoutMs));
    if (m_script.endlessContinuation)
    {
        SendEndlessContinuation(peer);
        return;
    }
    if (m_script.silent)
    {
        char drain[256];
        // Incoming bytes are read and thrown away so that the client's close, seen as a result of
        // 0, ends the session.
        while (!m_stopping)
            if (WaitReadable(peer, 50) && recv(peer, drain, sizeof(drain), 0) <= 0)
                return;
        return;
    }
    if (!SendReply(peer, m_script.greeting) || m_script.closeAfterGreeting)
        return;
    std::string pending;
    char buffer[512];
    while (!m_stopping)
    {
        if (!WaitReadable(peer, 50))
            continue;
        const int received = recv(peer, buffer, sizeof(buffer), 0);
        if (received <= 0)
            return;
        pending.append(buffer, received);
        // One receive may hold several lines or only part of one. After "HELO a\r\nMAIL" the first
        // line is answered and "MAIL" waits in pending for its remainder.
        for (size_t end; (end = pending.find("\r\n")) != std::string::npos;)
        {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 2);
            // Recorded before the reply goes out, so a client that has its reply can count on the
            // line being in Lines().
            if (m_script.recordLines)
            {
                std::lock_guard lock(m_lock);
                m_lines.push_back(line);
            }
            // QUIT is recorded but gets no reply; the connection is simply closed.
            if (line == "QUIT")
                return;
            if (!SendReply(peer, ReplyTo(line)))
                return;
        }
    }
}
