#pragma once
// The screen shown for a menu view that this build does not carry yet: it names the view and leads
// back to the view that is queued (the one that sent the player here), or to the main page.

#include "engine/scene/Component.h"

namespace zefUI {

class ViewStandIn : public engine::Component {
public:
    static void describe(engine::Type<ViewStandIn>& type);
    void keyBack();

protected:
    void start() override;

private:
    bool mLeaving = false;
};

}  // namespace zefUI
