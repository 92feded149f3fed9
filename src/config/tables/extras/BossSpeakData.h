#pragma once
// The boss speech of the instances: instance id -> sequence number -> monster-AI action id,
// parsed from SPEAK_ID as the instance table's container reads its rows.
#include <cstdint>
#include <optional>
#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/OrderedMap.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_mosterAIAction.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"

class BossSpeakData {
public:
    using SpeakMap = common::OrderedMap<int32_t, int32_t>;

    // A group without two parts or with a sequence number given before is logged and skipped;
    // so is a second speaking row of one instance: its first speech stays, and the table's
    // other rows still load.
    void SetData(const T_base_instance& instance) {
        CORV_HOTFIX_HOOK(void, "__BossSpeakData__SetData_T_base_instance_Void__Delegate", this, instance);
        if (instance.SPEAK_ID.empty()) return;
        SpeakMap speech;
        for (const std::string& group : config::SplitKeep(instance.SPEAK_ID, ';')) {
            auto parts = config::SplitKeep(group, ',');
            if (parts.size() < 2) {
                engine::LogWarningF("instance {}: SPEAK_ID group \"{}\" lacks an action, skipped", instance.INSTANCE_ID,
                                    group);
                continue;
            }
            int32_t seq = ExtensionMethods::ToInt(parts[0]);
            if (!speech.TryAdd(seq, ExtensionMethods::ToInt(parts[1])))
                engine::LogWarningF("instance {}: speech sequence {} repeated, the first action stays",
                                    instance.INSTANCE_ID, seq);
        }
        if (!BossSpeakAttr.TryAdd(instance.INSTANCE_ID, std::move(speech)))
            engine::LogErrorF("instance {}: speech given again, the first speech stays", instance.INSTANCE_ID);
    }

    // The monster-AI action of an instance's speech step; an unknown instance or step looks up
    // action 0, which is none unless the action table has a row 0.
    const T_base_mosterAIAction* BackAction(int32_t instanceID, int32_t seq) const {
        CORV_HOTFIX_HOOK(const T_base_mosterAIAction*, "__BossSpeakData__BackAction_Int32_Int32_Object__Delegate", this,
                         instanceID, seq);
        const SpeakMap* speech = BossSpeakAttr.Find(instanceID);
        const int32_t* id = speech ? speech->Find(seq) : nullptr;
        const auto* actions = LoadConfigManager::MosterAIActionContainer;
        return actions ? actions->dict.Get(id ? *id : 0) : nullptr;
    }
    static std::string GetSpeakWords(const T_base_mosterAIAction& action) {
        CORV_HOTFIX_HOOK(std::string, "__BossSpeakData__GetSpeakWords_T_base_mosterAIAction_String__Delegate", nullptr,
                         &action);
        return common::GameTexts::Language("MonsterSpeak", action.PARAM1);
    }
    // The words of the step and its speaker's icon name, none without an action.
    std::optional<std::string> GetSpeakContent(int32_t instanceID, int32_t seq) const {
        CORV_HOTFIX_HOOK(std::optional<std::string>, "__BossSpeakData__GetSpeakContent_Int32_Int32_String__Delegate",
                         this, instanceID, seq);
        const T_base_mosterAIAction* action = BackAction(instanceID, seq);
        return action ? std::optional<std::string>(GetSpeakWords(*action)) : std::nullopt;
    }
    std::optional<std::string> GetBossIcon(int32_t instanceID, int32_t seq) const {
        CORV_HOTFIX_HOOK(std::optional<std::string>, "__BossSpeakData__GetBossIcon_Int32_Int32_String__Delegate", this,
                         instanceID, seq);
        const T_base_mosterAIAction* action = BackAction(instanceID, seq);
        return action ? std::optional<std::string>(action->PARAM2) : std::nullopt;
    }

    common::OrderedMap<int32_t, SpeakMap> BossSpeakAttr;
};
