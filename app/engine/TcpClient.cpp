/*
 * Carries one SMTP conversation over a blocking Winsock socket, with each wait for a look-up, a
 * connection or a reply cut into short slices so that the abort check is heard. Connect turns the
 * name into an address, opens the socket and sets the deadline for the greeting. After that, Send
 * and Receive alternate: Send sets the deadline that the next Receive obeys, and Receive feeds a
 * scanner that decides where the reply ends. The socket is valid between calls only after a
 * successful Connect and until Close.
 */
#include "app/engine/TcpClient.h"

#include "platform/border/CallBorder.h"

#include <ws2tcpip.h>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace
{

// Upper bound on one wait, and so roughly how long a stop request can go unnoticed during a
// look-up, a connect or a read.
constexpr auto kWaitSlice = std::chrono::milliseconds(50);
constexpr int kStreamBufferSize = 1 << 20;
// Beyond these a reply is taken for one that would never end; a real one is a few lines.
constexpr size_t kMaxReplyBytes = 64 * 1024;
constexpr size_t kMaxReplyLines = 100;

// Asking for AF_INET alone is what makes the cast to sockaddr_in valid. The address is copied out
// before the list that holds it is freed.
bool ResolveWithPlatform(const std::string& host, in_addr& address)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr)
        return false;
    address = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
    return true;
}

// One look-up on a thread of its own, shared with it: the platform's resolver has no time-out
// and cannot be cancelled, so a caller that stops waiting leaves the thread to finish alone.
class HostLookup
{
public:
    // Result and flag change under one lock, so a waiter that sees m_finished also sees the
    // address that belongs to it.
    void Finish(bool found, in_addr address)
    {
        std::lock_guard lock(m_lock);
        m_found = found;
        m_address = address;
        m_finished = true;
        m_done.notify_all();
    }
    // Waits one slice; true once the look-up has finished.
    bool WaitSlice(std::chrono::steady_clock::time_point deadline)
    {
        std::unique_lock lock(m_lock);
        // The predicate makes a spurious wake-up harmless and returns at once when Finish ran
        // before the wait began.
        return m_done.wait_until(lock, std::min(deadline, std::chrono::steady_clock::now() + kWaitSlice),
                                 [this] { return m_finished; });
    }
    // Meaningful only after WaitSlice has returned true; until then it reports a failed look-up.
    bool Result(in_addr& address)
    {
        std::lock_guard lock(m_lock);
        address = m_address;
        return m_found;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_done;
    bool m_finished = false;
    bool m_found = false;
    in_addr m_address{};
};

void SetBlocking(SOCKET s, bool blocking)
{
    u_long nonBlocking = blocking ? 0 : 1;
    ioctlsocket(s, FIONBIO, &nonBlocking);
}

void SetIntOption(SOCKET s, int option, int value)
{
    setsockopt(s, SOL_SOCKET, option, reinterpret_cast<const char*>(&value), sizeof(value));
}

// Follows the lines of a reply as its bytes arrive; complete once a line ends that is not a
// continuation line ("ddd-").
class ReplyScanner
{
public:
    // Line state survives between calls, so a reply code split over two reads is still recognised.
    // For "250-a", "250 b", the first line starts with "250-" and the scan goes on; the second
    // starts with "250 " and completes the reply.
    void Feed(const char* bytes, size_t count)
    {
        m_bytes += count;
        for (size_t i = 0; i < count && !m_complete; ++i)
        {
            if (bytes[i] == '\n')
            {
                ++m_lines;
                m_complete = !IsContinuation();
                m_lineStart.clear();
            }
            else if (m_lineStart.size() < 4)
            {
                m_lineStart += bytes[i];
            }
        }
    }
    bool Complete() const { return m_complete; }
    // The limits themselves are allowed: 100 lines pass and the 101st does not, even if it would
    // have completed the reply.
    bool Overlong() const { return m_bytes > kMaxReplyBytes || m_lines > kMaxReplyLines; }

private:
    bool IsContinuation() const
    {
        // A line shorter than four characters, an empty one included, is no continuation and
        // therefore ends the reply.
        return m_lineStart.size() == 4 && m_lineStart[3] == '-' &&
               std::all_of(m_lineStart.begin(), m_lineStart.begin() + 3, [](char c) { return c >= '0' && c <= '9'; });
    }
    std::string m_lineStart;
    bool m_complete = false;
    size_t m_bytes = 0;
    size_t m_lines = 0;
};

}  // namespace

bool IsHostName(std::string_view host)
{
    return !host.empty() && std::all_of(host.begin(), host.end(),
                                        [](char c)
                                        {
                                            // Without the cast, bytes from 0x80 up would be
                                            // negative where char is signed and fail the
                                            // comparison; as it is they pass. An embedded NUL is
                                            // refused, which matters because the look-up takes the
                                            // name as a C string.
                                            const auto byte = static_cast<unsigned char>(c);
                                            return byte > 0x20 && byte != 0x7F;
                                        });
}

CTcpClient::CTcpClient() : m_resolve(ResolveWithPlatform) {}

CTcpClient::~CTcpClient()
{
    Close();
}

void CTcpClient::SetResolver(HostResolver resolver)
{
    // An empty function falls back to the platform's resolver, so m_resolve can be called without
    // a check.
    m_resolve = resolver ? std::move(resolver) : ResolveWithPlatform;
}

// The connect time-out applies from the next Connect. The I/O time-out reaches reply deadlines
// from the next Send, but the socket's own send and receive limits only when Connect sets them
// again.
void CTcpClient::SetTimeouts(std::chrono::milliseconds connectTimeout, std::chrono::milliseconds ioTimeout)
{
    m_connectTimeout = connectTimeout;
    m_ioTimeout = ioTimeout;
}

bool CTcpClient::Connect(const std::string& host)
{
    if (m_connected)
        Close();
    // The look-up and the connection share the connect time-out.
    const Clock::time_point deadline = Clock::now() + m_connectTimeout;
    // An empty name would reach the local machine.
    in_addr address{};
    if (!IsHostName(host) || !Resolve(host, address, deadline))
        return false;
    m_peer = {};
    m_peer.sin_family = AF_INET;
    m_peer.sin_port = htons(kSmtpPort);
    m_peer.sin_addr = address;
    m_socket = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (m_socket == INVALID_SOCKET)
        return false;
    if (!ConnectSocket(m_peer, deadline))
    {
        // Resetting the handle after closing it keeps Close and the destructor from closing the
        // same number twice.
        closesocket(m_socket);
        m_socket = INVALID_SOCKET;
        return false;
    }
    const int ioTimeout = static_cast<int>(m_ioTimeout.count());
    SetIntOption(m_socket, SO_SNDTIMEO, ioTimeout);
    SetIntOption(m_socket, SO_RCVTIMEO, ioTimeout);
    SetIntOption(m_socket, SO_RCVBUF, kStreamBufferSize);
    SetIntOption(m_socket, SO_SNDBUF, kStreamBufferSize);
    m_connected = true;
    m_replyDeadline = Clock::now() + m_ioTimeout;  // for the greeting
    return true;
}

bool CTcpClient::ShouldAbort() const
{
    return m_shouldAbort && m_shouldAbort();
}

bool CTcpClient::Resolve(const std::string& host, in_addr& address, Clock::time_point deadline) const
{
    // A dotted address needs no look-up and so no thread.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return true;
    auto lookup = std::make_shared<HostLookup>();
    try
    {
        // The lambda owns copies of the name and the resolver and a share of the look-up, because
        // it may still run after this call has returned and the client is gone. Capturing this or
        // a reference would leave it with dangling data.
        std::thread(
            [lookup, resolve = m_resolve, host]
            {
                CallBorder(
                    [&]
                    {
                        in_addr found{};
                        const bool ok = resolve(host, found);
                        lookup->Finish(ok, found);
                    });
            })
            .detach();
    }
    catch (const std::system_error&)
    {
        return false;
    }
    // The result is tested before the deadline, so an answer that arrives in the last slice still
    // counts.
    while (!lookup->WaitSlice(deadline))
        if (ShouldAbort() || Clock::now() >= deadline)
            return false;
    return lookup->Result(address);
}

// Connects without blocking so that the time-out is ours, not the platform's (minutes).
bool CTcpClient::ConnectSocket(const sockaddr_in& address, Clock::time_point deadline)
{
    SetBlocking(m_socket, false);
    if (connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
    {
        // WSAEWOULDBLOCK only says that the connection is under way; any other error is final.
        if (WSAGetLastError() != WSAEWOULDBLOCK || WaitUntilReady(true, deadline) != Wait::Ready)
            return false;
        // A socket that has become ready may still have failed to connect; SO_ERROR holds the
        // outcome, and 0 means connected.
        int error = 0;
        int length = sizeof(error);
        if (getsockopt(m_socket, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &length) != 0 || error != 0)
            return false;
    }
    // Send relies on blocking mode: a full send buffer then makes it wait, up to SO_SNDTIMEO,
    // instead of failing at once.
    SetBlocking(m_socket, true);
    return true;
}

CTcpClient::Wait CTcpClient::WaitUntilReady(bool forWrite, Clock::time_point deadline) const
{
    for (;;)
    {
        // Checked before the time left, so a stop request is reported as Failed even when the
        // deadline has passed too.
        if (ShouldAbort())
            return Wait::Failed;
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return Wait::TimedOut;
        const auto slice = std::min<std::chrono::microseconds>(left, kWaitSlice);
        // A full slice of 50 ms becomes 0 seconds and 50000 microseconds; near the deadline the
        // slice shrinks to what is left.
        timeval tv{static_cast<long>(slice.count() / 1000000), static_cast<long>(slice.count() % 1000000)};
        fd_set ready;
        fd_set failed;
        // The sets are rebuilt on each pass because select overwrites them with its result.
        FD_ZERO(&ready);
        FD_ZERO(&failed);
        FD_SET(m_socket, &ready);
        FD_SET(m_socket, &failed);
        const int count = select(0, forWrite ? nullptr : &ready, forWrite ? &ready : nullptr, &failed, &tv);
        // Winsock reports a refused or failed non-blocking connect through the exception set, not
        // the write set.
        if (count < 0 || FD_ISSET(m_socket, &failed))
            return Wait::Failed;
        if (count > 0)
            return Wait::Ready;
    }
}

// The reply to what is sent is due within the read time-out from now.
bool CTcpClient::Send(std::string_view bytes)
{
    m_replyDeadline = Clock::now() + m_ioTimeout;
    if (m_socket == INVALID_SOCKET)
        return false;
    // send may take only part of the bytes, so the loop continues with the remainder. The abort
    // check is not consulted here; SO_SNDTIMEO bounds each call.
    while (!bytes.empty())
    {
        const int sent = send(m_socket, bytes.data(), static_cast<int>(bytes.size()), 0);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

// The reply's one deadline was set by its command: a peer that trickles its bytes cannot
// stretch the wait, and one that never ends its reply is cut off by the caps.
bool CTcpClient::Receive(std::string& reply)
{
    reply.clear();
    if (m_socket == INVALID_SOCKET)
        return false;
    char kept[kSmtpReplyBufferSize];
    size_t keptCount = 0;
    ReplyScanner scanner;
    char chunk[kSmtpReplyBufferSize];
    while (!scanner.Complete() && !scanner.Overlong())
    {
        if (WaitUntilReady(false, m_replyDeadline) != Wait::Ready)
            return false;
        const int received = recv(m_socket, chunk, sizeof(chunk), 0);
        if (received <= 0)
            break;  // closed: what came before is the reply
        // Once the buffer is full, room is 0 and bytes go only to the scanner. Reads of 1024 and
        // 476 bytes keep the first 1024, yet all 1500 are scanned for the end of the reply.
        const size_t room = std::min(sizeof(kept) - keptCount, static_cast<size_t>(received));
        std::copy_n(chunk, room, kept + keptCount);
        keptCount += room;
        scanner.Feed(chunk, static_cast<size_t>(received));
    }
    if (keptCount == 0 || scanner.Overlong())
        return false;
    reply.assign(kept, std::find(kept, kept + keptCount, '\0'));
    return true;
}

void CTcpClient::Close()
{
    // Cleared before the early return, so the flag is false after Close whether or not a socket
    // was open; a second call does nothing more.
    m_connected = false;
    if (m_socket == INVALID_SOCKET)
        return;
    shutdown(m_socket, SD_BOTH);
    closesocket(m_socket);
    m_socket = INVALID_SOCKET;
}
