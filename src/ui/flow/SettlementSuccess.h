#pragma once
// The screen of a won mission: it unlocks the next mission when the newest one was won, judges the
// three star tasks, stamps a grade, pays gold and experience, opens the strongboxes picked up in the
// battle one after another and ends on a store offer. Touches stay off until the offer is made.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "ui/framework/BaseUI.h"

namespace engine {
class AudioSource;
class Object;
class SkeletonGraphic;
struct TrackEntry;
}  // namespace engine

namespace zefUI {

class SettlementSuccess : public BaseUI {
public:
    static void describe(engine::Type<SettlementSuccess>& type);

    void actionInComplete();
    void showLight();

    // Strongboxes.
    void openBox();
    void boxOpenCompelete();
    void sellDialogExit(bool selled);
    /// The box chain is over: touches come back and the closing offer opens.
    void resumeTouch();

    void keyBack();
    void keyNext();
    void keyAds();
    void keyAdsGold();
    void keyShare();
    void keyJfq();
    void keyPackege();
    void keyHutuiAds();
    void DisMsgPanel();
    void showMsgPanel();

    void adsCallBack(bool success, const std::string& platform);
    void adsCallBack2(bool success, const std::string& platform);

    /// The opening animation for the mission (by its linear index).
    static const char* boxAnimation(int levelKey);
    /// The picture beside the box count: the box that the opening animation shows.
    static const char* boxPicture(int levelKey);
    /// Index into `weights` of the first running sum that reaches `roll`, or -1.
    static int pickWeighted(const std::vector<int>& weights, int roll);

    engine::Object* mCanvas = nullptr;
    int mBoxOpenIdx = 0;
    std::vector<int> mCollectedBoxIds;
    int mCurOpenedBoxIdx = -1;
    engine::Ref<engine::SkeletonGraphic> mOpenBoxAnima;
    engine::Ref<engine::Object> mEVnetSystem;
    engine::Ref<engine::AudioSource> mAudioSource;
    bool showRate = false;
    engine::Ref<engine::Object> mMsgPanel;
    engine::Object* mMsgRoot = nullptr;
    int rewardgold = 0;

protected:
    void start() override;
    void onDestroy() override;

private:
    engine::Object* part(const std::string& path) const;
    void setShown(const std::string& path, bool shown) const;
    void leave(bool nextLevel);
    bool askVideo(void (SettlementSuccess::*handler)(bool, const std::string&));
    void judgeStars(const std::vector<int>& taskIds, int levelKey, int& achieved);

    int mVideoHandler = -1;
    engine::Ref<engine::Object> mOpenBoxView;
};

}  // namespace zefUI
