/*
 * Handles the scripted "sdk" verb by matching the argument count and first word in turn. Login and
 * pay only store an outcome in the SDK's configuration, callback drives one at once, and pick goes
 * to JavaHelper. Whatever matches no form falls through to the usage error.
 */
#include "app/SdkInputVerbs.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputCommands.h"
#include "engine/sdk/JavaBridge.h"
#include "engine/sdk/JavaHelper.h"
#include "engine/sdk/PlatformSdk.h"

namespace app {
namespace {

using engine::sdk::SdkOutcome;

struct OutcomeName {
    std::string_view name;
    SdkOutcome outcome;
};
// Words are matched exactly, in table order. The error and usage texts below spell out the same
// words by hand, so a new row needs them changed too.
constexpr OutcomeName kOutcomes[] = {
    {"succeed", SdkOutcome::Succeed},
    {"fail", SdkOutcome::Fail},
    {"cancel", SdkOutcome::Cancel},
    {"silent", SdkOutcome::Silent},
};

bool Sdk(const std::vector<std::string>& args, std::string* error) {
    // Makes sure the stand-ins answer on the bridge.
    engine::sdk::JavaBridge::Instance();
    auto& sdk = engine::sdk::PlatformSdk::Instance();
    if (args.size() == 2 && (args[0] == "login" || args[0] == "pay")) {
        // An unknown word leaves the stored outcome as it was.
        for (const OutcomeName& o : kOutcomes)
            if (o.name == args[1]) {
                (args[0] == "login" ? sdk.Config().login : sdk.Config().pay) = o.outcome;
                return true;
            }
        *error = "sdk " + args[0] + ": outcome is succeed, fail, cancel or silent; not '" + args[1] + "'";
        return false;
    }
    // An explicit payload wins, even for OnLoginSuccess; an empty method name falls through to the
    // usage error.
    if ((args.size() == 2 || args.size() == 3) && args[0] == "callback" && !args[1].empty()) {
        if (args.size() == 3)
            sdk.DriveCallback(args[1], args[2]);
        else if (args[1] == "OnLoginSuccess")
            sdk.DriveCallback(args[1], sdk.LoginResultJson());
        else
            sdk.DriveCallback(args[1]);
        return true;
    }
    if (args.size() == 2 && args[0] == "pick") {
        auto& helper = engine::sdk::JavaHelper::Instance();
        if (args[1] == "cancel") {
            helper.CancelPick();
            return true;
        }
        // "cancel" is taken above, so a file of exactly that name cannot be picked; Pick fills the
        // error itself.
        return helper.Pick(args[1], error);
    }
    *error = "use: sdk login|pay succeed|fail|cancel|silent, sdk callback METHOD [PAYLOAD], or sdk pick FILE|cancel";
    return false;
}

}  // namespace

void SdkInputVerbs::Register() { engine::InputCommands::Register("sdk", Sdk); }

}  // namespace app
