// Arbitrary bytes as the reply bodies of the two servers the game asks: the date server (read by the
// app hub, which may open the daily reward) and the redemption-code server (read by both code screens).

#include <memory>
#include <string>

#include "FuzzTarget.h"
#include "Scratch.h"
#include "Tables.h"
#include "core/services/MianCamera.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/storage/Settings.h"
#include "frontend/RedemptionCodes.h"

using zefCommon::Global;
using zefCommon::PlayerData;

namespace {
zefCommon::MianCamera& hub() {
    static engine::World* world = [] {
        fuzz::loadTables();
        fuzz::freshProgress();
        Global::mWritePath = fuzz::scratchFolder().string() + "/";
        engine::Settings::open(fuzz::scratchFolder());
        auto* w = new engine::World();
        w->makeCurrent();
        return w;
    }();
    static zefCommon::MianCamera* camera = [] {
        engine::Object* o = world->create("MianCamera");
        o->setTag("MainCamera");
        o->addComponent<engine::Camera>();
        return o->addComponent<zefCommon::MianCamera>();
    }();
    return *camera;
}
}  // namespace

KESTROVA_FUZZ_TARGET(http_reply) {
    fuzz::quietLog();
    const std::string body(fuzz::text(data, size));

    const zefUI::codes::Reply reply = zefUI::codes::readReply(body);
    if (reply.kind) {
        for (const zefUI::codes::Grant& g :
             {zefUI::codes::hubGrant(*reply.kind), zefUI::codes::coverGrant(*reply.kind)})
            for (bool chinese : {false, true})
                for (bool cover : {false, true}) zefUI::codes::grantToast(g, chinese, cover);
    }

    zefCommon::MianCamera& camera = hub();
    PlayerData::mLastYear = 2020;
    PlayerData::mLastMonth = 3;
    PlayerData::mLastDay = 10;
    PlayerData::mCanGetDailyReward = false;
    PlayerData::mHeldDailyReward.reset();
    camera.getTimeCallBack(1, body);
    camera.getTimeCallBack(0, body);
    return 0;
}
