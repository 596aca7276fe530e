// kestrova-server: the room service for online matches. One small process; rooms share nothing, so
// more players means more processes.

#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>

#include "engine/base/Log.h"
#include "net/transport/EnetTransport.h"

namespace {
// The handler only stores into this atomic flag, since little else is allowed inside a signal
// handler. run() gets the same flag, and the closing statistics are logged once it returns.
std::atomic<bool> gStop{false};
void onSignal(int) { gStop.store(true); }
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Kestrova room server"};
    std::string bind = "0.0.0.0";
    int port = 27960;
    app.add_option("--bind", bind, "Address to listen on");
    // Port 0 and numbers above 65535 are refused while parsing, so the later cast to uint16_t
    // cannot lose bits.
    app.add_option("--port", port, "UDP port")->check(CLI::Range(1, 65535));
    app.set_version_flag("--version", "kestrova-server 0.1.0");
    CLI11_PARSE(app, argc, argv);

    // Installed before the server starts, so a signal during start-up already sets the flag.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    net::EnetServer server;
    std::string error;
    if (!server.start(bind, static_cast<std::uint16_t>(port), error)) {
        engine::log::error("{}", error);
        return 1;
    }
    engine::log::info("serving rooms on {}:{}", bind, server.port());
    server.run(gStop);
    const auto s = server.rooms().stats();
    engine::log::info("stopping: {} players in {} rooms", s.peers, s.rooms);
    return 0;
}
