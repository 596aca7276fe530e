/*
 * Joins clients to a room server in the same process through two queues per link. A client's
 * send() fills one, pump() hands it to the server, and the answers wait in the other for poll().
 * Any client's poll() pumps the whole hub, so it also delivers the other clients' packets. Time
 * stands still unless advance() moves it.
 */
#include "net/transport/MemoryTransport.h"

namespace net {

class MemoryHub::Connection : public ClientTransport {
public:
    // The link is shared with the hub, so the client can still read its last events after the hub
    // has erased it.
    Connection(MemoryHub& hub, PeerId id, std::shared_ptr<Link> link)
        : mHub(hub), mId(id), mLink(std::move(link)) {}
    ~Connection() override { close(); }

    void connect() override {
        if (mLink->open) return;
        // Opened before the server is told, since the hub's send() discards answers to a closed
        // link.
        mLink->open = true;
        mHub.mServer.connected(mId);
        mLink->toClient.push_back({TransportEvent::Kind::Connected, {}});
    }
    void send(const std::string& bytes, bool) override {
        if (mLink->open) mLink->toServer.push_back(bytes);
    }
    std::vector<TransportEvent> poll() override {
        mHub.pump();
        std::vector<TransportEvent> out(mLink->toClient.begin(), mLink->toClient.end());
        mLink->toClient.clear();
        return out;
    }
    void close() override {
        // Already closed when the server ended the connection, so the server is not told twice.
        if (!mLink->open) return;
        mLink->open = false;
        mLink->toServer.clear();
        mHub.mServer.disconnected(mId);
        mHub.mLinks.erase(mId);
    }

private:
    // The hub must outlive its connections: even their destructors may call into it.
    MemoryHub& mHub;
    PeerId mId;
    std::shared_ptr<Link> mLink;
};

MemoryHub::MemoryHub(ServerLimits limits) : mServer(*this, std::move(limits), [this] { return mNow; }) {}

MemoryHub::~MemoryHub() = default;

std::unique_ptr<ClientTransport> MemoryHub::connect() {
    const PeerId id = mNextPeer++;
    auto link = std::make_shared<Link>();
    mLinks[id] = link;
    return std::make_unique<Connection>(*this, id, link);
}

void MemoryHub::pump() {
    // Deliver in peer order; a handler may close links, so walk a copy of the ids.
    std::vector<PeerId> ids;
    for (const auto& [id, link] : mLinks) ids.push_back(id);
    for (PeerId id : ids) {
        auto it = mLinks.find(id);
        if (it == mLinks.end()) continue;
        // Holds the link while a handler may erase it; the open flag then ends the loop.
        auto link = it->second;
        while (link->open && !link->toServer.empty()) {
            // Taken off the queue before the server sees it, because the handler may clear the
            // queue.
            std::string bytes = std::move(link->toServer.front());
            link->toServer.pop_front();
            mServer.received(id, bytes);
        }
    }
    mServer.tick();
}

// The reliable flag has no effect: nothing is lost in memory.
void MemoryHub::send(PeerId peer, const std::string& bytes, bool) {
    auto it = mLinks.find(peer);
    if (it != mLinks.end() && it->second->open)
        it->second->toClient.push_back({TransportEvent::Kind::Received, bytes});
}

void MemoryHub::disconnect(PeerId peer) {
    auto it = mLinks.find(peer);
    if (it == mLinks.end()) return;
    auto link = it->second;
    // Closed and erased before the server hears of it, so later answers to this peer go nowhere
    // and Disconnected is its last event. The server is told within this call, not in a later
    // round as over ENet.
    link->open = false;
    link->toServer.clear();
    link->toClient.push_back({TransportEvent::Kind::Disconnected, {}});
    mLinks.erase(it);
    mServer.disconnected(peer);
}

}  // namespace net
