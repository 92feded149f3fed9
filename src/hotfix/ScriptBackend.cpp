#include "hotfix/ScriptBackend.h"

namespace ILH {
namespace {
ScriptBackend* gBackend = nullptr;
}
ScriptBackend* GetScriptBackend() { return gBackend; }
void InstallScriptBackend(ScriptBackend* backend) { gBackend = backend; }
}  // namespace ILH
