#pragma once
// The date and code server when the configuration names none. The date is this machine's (the game's
// clock, local calendar), as "year,month,day"; a redemption code is looked up in the "[codes]" section
// of the player's configuration ("CODE = reward kind") and is "error" when it is not there. Answers come
// a tenth of a second later, at the start of a frame, as a real reply would.

#include <string>
#include <string_view>

#include "core/services/LocalServer.h"

namespace host {

class Mailbox;

class LocalDateCodeServer : public zefCommon::LocalServer {
public:
    explicit LocalDateCodeServer(Mailbox& mailbox) : mMailbox(mailbox) {}
    void get(std::string_view pathAndQuery, std::function<void(const engine::HttpResult&)> done,
             const engine::Lifetime* owner) override;

    /// The reply to one request, at once.
    static engine::HttpResult answer(std::string_view pathAndQuery);

    static constexpr std::string_view kDatePath = "/FileServerTest/servlet/getServerTime";
    static constexpr std::string_view kCodePath = "/FileServerTest/servlet/requestActiveCode";
    static constexpr float kDelay = 0.1f;

private:
    Mailbox& mMailbox;
};

}  // namespace host
