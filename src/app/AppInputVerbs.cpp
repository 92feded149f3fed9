#include "app/AppInputVerbs.h"

#include <string>
#include <vector>

#include "engine/input/InputCommands.h"
#include "engine/object/Runtime.h"

namespace app {
namespace {

bool App(const std::vector<std::string>& args, std::string* error) {
    if (args.size() == 1) {
        if (args[0] == "pause") {
            engine::Runtime::Pause(true);
            return true;
        }
        if (args[0] == "resume") {
            engine::Runtime::Pause(false);
            return true;
        }
        if (args[0] == "quit") {
            engine::Runtime::Quit();
            return true;
        }
    }
    *error = "use: app pause|resume|quit";
    return false;
}

}  // namespace

void AppInputVerbs::Register() { engine::InputCommands::Register("app", App); }

}  // namespace app
