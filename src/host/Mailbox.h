#pragma once
// The host's answers to the game. Messages go to the main camera by name at the start of a frame (its
// input phase), to whichever camera is main then; with none (between scenes) they wait. Delayed
// answers (the local server's) are kept here too, and are dropped when their owner is gone.

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Ref.h"

namespace engine {
class World;
}

namespace host {

class Mailbox {
public:
    /// Hooks delivery into the world's input phase.
    explicit Mailbox(engine::World& world);

    /// "PauchesComplete" with "4,1", "QuitGame", "AdsComplete"...
    void post(std::string method, std::string text);
    /// Runs `fn` at the start of a frame at least `seconds` of real time from now, unless `owner` is gone.
    void later(float seconds, std::function<void()> fn, const engine::Lifetime* owner = nullptr);
    int waiting() const;

private:
    struct Message {
        std::string method, text;
    };
    struct Call {
        double due;
        std::function<void()> fn;
        std::shared_ptr<engine::Life> owner;
    };
    struct State {
        std::deque<Message> messages;
        std::deque<Call> calls;
    };
    static void deliver(engine::World& world, State& state);

    engine::World& mWorld;
    std::shared_ptr<State> mState = std::make_shared<State>();
};

}  // namespace host
