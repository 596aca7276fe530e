#pragma once
// The host activity on the desktop. Analytics go to the log at debug level; toasts are drawn; a
// purchase shows the store sheet (no money is charged) and answers "PauchesComplete"; pages open in the
// browser when the configuration gives their address, and say so in a toast when it does not; the exit
// dialog asks before it sends "QuitGame"; the house video answers "AdsComplete".

#include "core/services/HostActivity.h"
#include "engine/base/Ref.h"

namespace host {

class HostUi;
class ProgressCard;
class StoreSheet;

class DesktopActivity : public zefCommon::HostActivity {
public:
    explicit DesktopActivity(HostUi& ui) : mUi(ui) {}
    int callStatic(zefCommon::HostTarget target, std::string_view method,
                   const std::vector<zefCommon::HostArg>& args) override;

    /// The analytics line as it is logged: "tdEvent teach_move param,1".
    static std::string describeCall(std::string_view method, const std::vector<zefCommon::HostArg>& args);

private:
    void pay(int index, const std::string& name, float price);
    void storePage(const std::string& package);
    void showVideo(const std::string& network);
    void exitDialog();

    HostUi& mUi;
    engine::Ref<StoreSheet> mStore;
    engine::Ref<ProgressCard> mProgress;
};

}  // namespace host
