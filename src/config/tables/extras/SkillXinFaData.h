#pragma once
// The attribute maps of the passive skills (skill id -> attribute id -> value), parsed from
// the bd_skill table's SKILL_EFFECT3 as its container reads the rows; the first row of a
// skill id wins.
#include <cstdint>
#include <string>

#include "common/ExtensionMethods.h"
#include "common/OrderedMap.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_bd_skill.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"

class SkillXinFaData {
public:
    using AttrMap = common::OrderedMap<int32_t, float>;

    // A bad row never fails the table's load: a piece without "," is skipped, a value that
    // does not parse reads as 0, and a repeated attribute keeps its first value (logged).
    void SetData(const T_base_bd_skill& conf) {
        CORV_HOTFIX_HOOK(void, "__SkillXinFaData__SetData_T_base_bd_skill_Void__Delegate", this, conf);
        if (XinFaAttr.ContainsKey(conf.SKILL_ID) || conf.SKILL_EFFECT3.empty()) return;
        AttrMap attrs;
        for (const std::string& piece : config::SplitKeep(conf.SKILL_EFFECT3, ';')) {
            if (piece.find(',') == std::string::npos) continue;
            auto values = config::SplitKeep(piece, ',');
            const int32_t id = ExtensionMethods::ToInt(values[0]);
            if (!attrs.TryAdd(id, ExtensionMethods::ToFloat(values[1])))
                engine::LogWarningF("passive skill {}: attribute {} repeated in SKILL_EFFECT3; the first value stays",
                                    conf.SKILL_ID, id);
        }
        XinFaAttr.Set(conf.SKILL_ID, std::move(attrs));
    }
    // The attribute map of a skill, nullptr when it has none.
    const AttrMap* GetXinFaAttr(int32_t skillID) const {
        CORV_HOTFIX_HOOK(const AttrMap*, "__SkillXinFaData__GetXinFaAttr_Int32_Dictionary__Delegate", this, skillID);
        return XinFaAttr.Find(skillID);
    }

    common::OrderedMap<int32_t, AttrMap> XinFaAttr;
};
