#pragma once
// A networked object: its view id, its owner, the components whose state it streams, and its remote
// calls. Views placed in a scene carry a fixed id below 2^20 and belong to the master client; views
// made at run time (NetSession::instantiate) take ids from their creator's range.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "net/protocol/NetValue.h"
#include "net/protocol/Protocol.h"

namespace net {

class NetSession;

/// A component whose state a view streams. Writes and reads must agree in count and order.
class NetObserved {
public:
    virtual ~NetObserved() = default;
    virtual void writeState(NetValue::List& out) = 0;
    /// Reads from `at` on and moves it past what it read; false when the values do not fit.
    virtual bool readState(const NetValue::List& in, size_t& at) = 0;
};

class NetView : public engine::Component {
public:
    static void describe(engine::Type<NetView>& type) {
        type.field("viewId", &NetView::mSceneViewId).field("observed", &NetView::mObserved);
    }

    std::int64_t viewId() const { return mViewId; }
    int owner() const { return mOwner; }
    /// This device owns it: its state streams from here.
    bool isMine() const;
    bool isSceneView() const { return mViewId > 0 && mViewId < kViewsPerActor; }
    const NetValue::List& instantiationData() const { return mData; }

    /// Sends a call by name to the target set; a call to all runs here at once.
    void rpc(const std::string& method, Target target, const NetValue::List& args = {});

    // For the session.
    void assign(std::int64_t viewId, int owner, NetValue::List data);
    void setOwner(int owner) { mOwner = owner; }
    void writeStream(NetValue::List& out);
    void readStream(const NetValue::List& in);
    /// Runs a call that arrived (or that this device sends to itself); false when it is dropped.
    bool deliver(int sender, const std::string& method, const NetValue::List& args);

    void awake() override;
    void onDestroy() override;

private:
    int mSceneViewId = 0;
    std::vector<engine::Ref<engine::Component>> mObserved;
    std::int64_t mViewId = 0;
    int mOwner = 0;
    NetValue::List mData;
    bool mRegistered = false;
};

}  // namespace net
