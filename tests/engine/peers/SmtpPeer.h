// A stand-in mail exchanger on port 25 of one loopback address, scriptable per recipient.
#pragma once

#include "tests/engine/peers/PeerSocket.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A reply is sent as its chunks, one send each with a short pause between, so that a reader
// sees them arrive separately.
using SmtpReply = std::vector<std::string>;

struct SmtpScript
{
    SmtpReply greeting = {"220 mx.test ESMTP ready\r\n"};
    SmtpReply heloReply = {"250 mx.test\r\n"};
    SmtpReply mailReply = {"250 2.1.0 Ok\r\n"};
    SmtpReply defaultRecipientReply = {"250 2.1.5 Ok\r\n"};
    std::map<std::string, SmtpReply> recipientReplies;  // by the address inside RCPT TO:<...>
    bool closeAfterGreeting = false;
    bool silent = false;                // accepts and never sends a byte
    int delayMs = 0;                    // before every reply, the greeting included
    std::function<void()> beforeReply;  // waited on before every reply, after the delay
    int trickleMs = 0;                  // when set, every reply goes out one byte at a time, this long apart
    bool endlessContinuation = false;   // greets with continuation lines ("220-") that never end
    bool recordLines = true;
};

class CSmtpPeer
{
public:
    CSmtpPeer(std::string address, SmtpScript script);
    ~CSmtpPeer();
    CSmtpPeer(const CSmtpPeer&) = delete;
    CSmtpPeer& operator=(const CSmtpPeer&) = delete;

    const std::string& Address() const { return m_address; }
    void SetRecipientReply(const std::string& recipient, SmtpReply reply);
    bool Listening() const { return m_listener != INVALID_SOCKET; }
    int Connections() const { return m_connections; }
    int ActiveSessions() const;
    // Every line received, in order, across all sessions.
    std::vector<std::string> Lines() const;

private:
    void AcceptLoop();
    void Session(SOCKET peer);
    bool SendReply(SOCKET peer, const SmtpReply& reply);
    bool SendChunk(SOCKET peer, const std::string& chunk);
    void SendEndlessContinuation(SOCKET peer);
    bool Pause(int ms);
    SmtpReply ReplyTo(const std::string& line) const;

    WinsockUser m_winsock;
    std::string m_address;
    SmtpScript m_script;
    SOCKET m_listener = INVALID_SOCKET;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_connections{0};
    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    int m_activeSessions = 0;
    std::vector<std::string> m_lines;
    std::thread m_acceptThread;
};
