#pragma once

#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

namespace testsupport {

/// A real HTTP server on loopback, on a free port, for the length of one test. Routes are added by
/// the caller before `start`.
class LoopbackHttp {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    LoopbackHttp& get(const std::string& path, Handler handler) {
        mServer.Get(path, std::move(handler));
        return *this;
    }
    /// Answers `path` with a fixed status and body.
    LoopbackHttp& reply(const std::string& path, int status, std::string body) {
        return get(path, [status, body = std::move(body)](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, "text/plain");
        });
    }
    LoopbackHttp& start() {
        mServer.set_keep_alive_max_count(1);  // so that stopping need not wait for idle connections
        port = mServer.bind_to_any_port("127.0.0.1");
        mThread = std::thread([this] { mServer.listen_after_bind(); });
        return *this;
    }
    ~LoopbackHttp() {
        mServer.stop();
        if (mThread.joinable()) mThread.join();
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port); }
    int port = 0;

private:
    httplib::Server mServer;
    std::thread mThread;
};

/// A loopback TCP port that either answers its first connection with bytes that are not HTTP, or takes
/// connections and never answers at all.
class RawPort {
public:
    explicit RawPort(bool answerGarbage) {
        mFd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(mFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(mFd, 4) != 0)
            throw std::runtime_error("no loopback port to listen on");
        socklen_t len = sizeof addr;
        ::getsockname(mFd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
        if (answerGarbage)
            mThread = std::thread([this] {
                pollfd p{mFd, POLLIN, 0};
                if (::poll(&p, 1, 5000) != 1) return;
                int c = ::accept(mFd, nullptr, nullptr);
                char buf[1024];
                (void)::read(c, buf, sizeof buf);
                const char garbage[] = "\x01\x02 this is not a reply \xff\r\n\r\n";
                (void)::write(c, garbage, sizeof garbage - 1);
                ::close(c);
            });
    }
    ~RawPort() {
        if (mThread.joinable()) mThread.join();
        ::close(mFd);
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port); }
    int port = 0;

private:
    int mFd = -1;
    std::thread mThread;
};

}  // namespace testsupport
