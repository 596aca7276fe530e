#pragma once
// How a room client reaches a room server: over ENet to another process, or in memory to a server in
// the same process. Both deliver whole packets, in order per channel, on the caller's thread.

#include <string>
#include <vector>

namespace net {

struct TransportEvent {
    enum class Kind { Connected, Failed, Received, Disconnected } kind;
    std::string bytes;
};

class ClientTransport {
public:
    virtual ~ClientTransport() = default;
    virtual void connect() = 0;
    virtual void send(const std::string& bytes, bool reliable) = 0;
    /// What happened since the last call; never blocks.
    virtual std::vector<TransportEvent> poll() = 0;
    virtual void close() = 0;
};

}  // namespace net
