#pragma once
// The host activity: the app's native side that owns analytics, store billing, toasts, pages and the
// exit dialog. The game reaches it by method name with plain arguments, as on a phone; the host answers
// later with engine messages to the main camera ("PauchesComplete", "AdsComplete", "QuitGame").

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zefCommon {

/// One argument as it crosses to the host: a text, a 32-bit int or a 32-bit float.
using HostArg = std::variant<std::string, int, float>;

/// Which of the host's two classes a call goes to.
enum class HostTarget {
    RunningActivity,  // the analytics calls
    HostClass,        // everything else
};

class HostActivity {
public:
    virtual ~HostActivity() = default;
    /// Calls a static method of the target; the answer of the two queries is an int (1 = yes), the
    /// other calls answer 0.
    virtual int callStatic(HostTarget target, std::string_view method, const std::vector<HostArg>& args) = 0;
};

}  // namespace zefCommon
