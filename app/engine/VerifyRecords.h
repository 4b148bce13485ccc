// The records that carry one address between the grid, the workers and the DNS threads, with
// the verification status codes and the final messages of a verification.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Verification status of an address.
enum VerifyStatus : int
{
    kStatusUnchecked = 0,
    kStatusValid = 1,
    kStatusInvalidAddress = 2,  // bad syntax, a refused recipient, no reply in time
    kStatusInvalidDomain = 3,   // no DNS answer, no exchange, no connection, greeting or sender refused
    kStatusVerifying = 4,       // held by a worker; also the status of every transcript line
};

// A worker's progress through one address; only kStateFinished is final.
enum WorkerState : int
{
    kStateTaken = 1,
    kStateQuerying = 2,
    kStateExchangeKnown = 3,
    kStateProbing = 4,
    kStateFinished = 5,
};

// The grid's text for a status; codes outside 1 to 4 read as not verified.
inline const char* StatusTextUtf8(int status)
{
    switch (status)
    {
    case kStatusValid:
        return "Valid";
    case kStatusInvalidAddress:
    case kStatusInvalidDomain:
        return "Invalid";
    case kStatusVerifying:
        return "Verifying";
    default:
        return "Unchecked";
    }
}

inline const wchar_t* StatusText(int status)
{
    switch (status)
    {
    case kStatusValid:
        return L"Valid";
    case kStatusInvalidAddress:
    case kStatusInvalidDomain:
        return L"Invalid";
    case kStatusVerifying:
        return L"Verifying";
    default:
        return L"Unchecked";
    }
}

inline bool IsValidStatus(int status)
{
    return status == kStatusValid;
}
inline bool IsInvalidStatus(int status)
{
    return status == kStatusInvalidAddress || status == kStatusInvalidDomain;
}

// One address on its way from an import into the main list: the add list's element.
struct STRUCT_MAIL_ADD
{
    int status = kStatusUnchecked;
    // Trimmed and lower-case already, as the extractor gives them, in bytes the email table holds
    // (CEmailTable::Hold): a million of these copy nothing on their way into the table.
    std::string_view address;
};

// One request for a worker. The row identity is the grid row's own number, never reused and not
// its position, so that an update still finds its row (or none) after rows were deleted.
struct STRUCT_MAIL_VERIFY
{
    int rowId = -1;
    std::string address;
};

// One pending grid update, keyed by row identity.
struct STRUCT_EMAIL_UPDATE_UI
{
    int status = kStatusUnchecked;
    std::string message;
};

// One DNS query waiting to be sent: a fixed block, copied whole.
struct STRUCT_SEND_DNS
{
    int32_t len = 0;
    uint8_t packet[1024] = {};
    char server[16] = {};  // dotted IPv4 text, NUL-padded
};
static_assert(sizeof(STRUCT_SEND_DNS) == 1044);

// One progress line of an export.
struct STRUCT_TEXT
{
    char text[20480] = {};
};

// Final messages of a verification.
inline constexpr char kMsgBadFormat[] = "Incorrect email address format";
inline constexpr char kMsgDnsFailed[] = "Connect dns server fail!";
inline constexpr char kMsgNoExchange[] = "Get smtp server error!";
inline constexpr char kMsgConnectFailed[] = "Connect to smtp server fail <{0}>";
inline constexpr char kMsgRecvTimeout[] = "Recv time out";
