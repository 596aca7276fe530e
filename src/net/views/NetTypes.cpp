/*
 * Ties the two networked component classes to fixed names, which prefabs must match.
 */
#include "net/views/NetTypes.h"

#include "net/views/NetTransform.h"
#include "net/views/NetView.h"

namespace net {

void registerNetTypes() {
    engine::registerType<NetView>("NetView");
    engine::registerType<NetTransform>("NetTransform");
}

}  // namespace net
