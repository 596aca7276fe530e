// Arbitrary bytes to the room server as a greeted peer in a room, and to the decoder alone. Nothing a
// peer sends may crash the server or make it misbehave towards the other peer.

#include <string>

#include "FuzzTarget.h"
#include "net/client/RoomClient.h"
#include "net/transport/MemoryTransport.h"

KESTROVA_FUZZ_TARGET(packets) {
    fuzz::quietLog();
    const std::string bytes(fuzz::text(data, size));
    bool ok = false;
    net::decode(bytes, net::DecodeLimits{}, ok);

    net::MemoryHub hub;
    net::RoomClient honest;
    honest.setNickname("honest");
    honest.connect(hub.connect(), "156");
    honest.onConnected = [&] { honest.createRoom("r", net::RoomOptions{}); };
    for (int i = 0; i < 3; ++i) honest.update(0);

    auto hostile = hub.connect();
    hostile->connect();
    hostile->send(net::encode(net::message(net::ClientOp::Hello, {"156", "hostile"})), true);
    hostile->send(net::encode(net::message(net::ClientOp::JoinRoom, {"r"})), true);
    // Split the input into several packets at zero bytes, so sequences of operations are tried too.
    std::size_t start = 0;
    for (std::size_t i = 0; i <= bytes.size(); ++i)
        if (i == bytes.size() || bytes[i] == '\0') {
            hostile->send(bytes.substr(start, i - start), true);
            start = i + 1;
        }
    hostile->poll();
    for (int i = 0; i < 3; ++i) honest.update(0);
    return 0;
}
