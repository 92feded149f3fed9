#include "common/GameEvents.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/StringFormat.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"

std::array<GameEvents::Entry, kGameEventTypeCount>& GameEvents::Table() {
    static std::array<Entry, kGameEventTypeCount> table;  // lives for the process, never cleared
    return table;
}

GameEvents::Entry* GameEvents::Slot(eGameEventTypes gType) {
    int v = int(gType);
    if (v < 0 || v >= kGameEventTypeCount) return nullptr;
    return &Table()[size_t(v)];
}

GameEvents::Entry* GameEvents::OnAddGameEvent(eGameEventTypes type, const void* signature, const std::string& typeName) {
    Entry* e = Slot(type);
    if (!e) {
        engine::LogErrorF("game event {} is not an event of the game; listener refused", int(type));
        return nullptr;
    }
    if (!e->present) {
        e->present = true;
        e->chain = nullptr;
    }
    if (e->chain && e->chain->Size() > 0 && e->chain->Signature() != signature) {
        engine::LogError(common::StringFormat::Format("添加监听事件错误,EventType {0}  添加的事件类型{1},已存在事件类型{2}",
                                                      GameEventTypeName(type), typeName, e->chain->TypeName()));
    }
    return e;
}

void GameEvents::OnGameEventRemoved(eGameEventTypes gType) {
    Entry* e = Slot(gType);
    if (e && e->present && !e->chain) e->present = false;
}

bool GameEvents::GetCallBack(eGameEventTypes gType, const common::ChainBase*& d, bool checkNull) {
    Entry* e = Slot(gType);
    if (!e || !e->present) {
        d = nullptr;
        if (!checkNull) throw std::out_of_range("game event " + std::string(GameEventTypeName(gType)) + " has no entry");
        return false;
    }
    d = e->chain.get();
    return true;
}

namespace {
// Chains replaced during a trigger, released when the outermost trigger ends.
std::vector<common::ChainPtr>& Retired() {
    static std::vector<common::ChainPtr> retired;
    return retired;
}
}  // namespace

void GameEvents::Replace(Entry& e, common::ChainPtr next) {
    if (triggerDepth_ > 0 && e.chain) {
        Retired().push_back(std::move(e.chain));
        retiredAny_ = true;
    }
    e.chain = std::move(next);
}

void GameEvents::ReleaseRetired() {
    // Released outside the flag: a listener's destructor may trigger again.
    std::vector<common::ChainPtr> done;
    done.swap(Retired());
    retiredAny_ = false;
}

// An empty listener is logged and refused rather than raised to the caller: a slip in one
// subscriber must not stop the code that subscribes beside it.
void GameEvents::RefuseEmpty(eGameEventTypes gType) {
    engine::LogErrorF("an empty listener was given for game event {}; refused", GameEventTypeName(gType));
    OnGameEventRemoved(gType);
}

bool GameEvents::HasEntry(eGameEventTypes gType) {
    CORV_HOTFIX_HOOK(bool, "__GameEvents__HasEntry_Object_Boolean__Delegate", nullptr, gType);
    Entry* e = Slot(gType);
    return e && e->present;
}

size_t GameEvents::ListenerCount(eGameEventTypes gType) {
    CORV_HOTFIX_HOOK(size_t, "__GameEvents__ListenerCount_Object_Int32__Delegate", nullptr, gType);
    Entry* e = Slot(gType);
    return (e && e->chain) ? e->chain->Size() : 0;
}

void GameEvents::AddGameEvent(eGameEventTypes gType, const GameCallBack<>& callBack) {
    CORV_HOTFIX_HOOK(void, "__GameEvents__AddGameEvent_eGameEventTypes_GameCallBack_Void__Delegate", nullptr, gType,
                     callBack);
    AddTyped(gType, callBack);
}

void GameEvents::RemoveGameEvent(eGameEventTypes gType, const GameCallBack<>& callBack) {
    CORV_HOTFIX_HOOK(void, "__GameEvents__RemoveGameEvent_eGameEventTypes_GameCallBack_Void__Delegate", nullptr, gType,
                     callBack);
    RemoveTyped(gType, callBack);
}

void GameEvents::TriggerEvent(eGameEventTypes gType) {
    CORV_HOTFIX_HOOK(void, "__GameEvents__TriggerEvent_eGameEventTypes_Void__Delegate", nullptr, gType);
    Trigger<>(gType);
}

void GameEvents::TriggerCheckEvent(eGameEventTypes gType) {
    CORV_HOTFIX_HOOK(void, "__GameEvents__TriggerCheckEvent_eGameEventTypes_Void__Delegate", nullptr, gType);
    Trigger<>(gType);
}
