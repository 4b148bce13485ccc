// Winsock for the whole test process: the stand-in servers and the engine's sockets share it.
#include "tests/engine/peers/PeerSocket.h"

namespace
{
const WinsockUser g_winsock;
}
