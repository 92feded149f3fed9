#include "engine/input/UiDispatcher.h"

namespace engine {
namespace {
UiDispatcher*& Current() {
    static UiDispatcher* d = nullptr;
    return d;
}
}  // namespace

void SetUiDispatcher(UiDispatcher* dispatcher) { Current() = dispatcher; }
UiDispatcher* GetUiDispatcher() { return Current(); }

}  // namespace engine
