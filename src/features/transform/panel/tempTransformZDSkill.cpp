/*
 * Shows one skill cell and works out whether its arrow lights. SetInfo drives the flow: it runs
 * the one-time Init, stores the row with its successor, sets the icon and ends in UpdateState,
 * which weighs the next level's price against bag, gold and advance level. UpdateState reads only
 * the stored NextConfig and live player data, so it can be called again by itself after those
 * amounts change. A tap passes the cell itself to Parent.
 */
#include "features/transform/panel/tempTransformZDSkill.h"

#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_transform_skill.h"
#include "config/tables/T_base_zd_skill.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/transform/Pad_TransformData.h"
#include "features/transform/panel/Pad_Transform.h"
#include "features/transform/panel/TransPanelTools.h"
#include "features/transform/panel/tempTalentSkill.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"
#include "uikit/UISprite.h"

using engine::Field;
using namespace transpanel;

CORV_TYPE(tempTransformZDSkill, engine::Behaviour, Field("Parent", &tempTransformZDSkill::Parent),
          Field("Icon", &tempTransformZDSkill::Icon), Field("Up", &tempTransformZDSkill::Up));

void tempTransformZDSkill::Init() {
    CORV_HOTFIX_HOOK(void, "__tempTransformZDSkill__Init_Void__Delegate", this);
    if (!_firstSet) return;
    if (Icon)
        if (GUIManager* ui = GUIManager::Instance()) Icon->SetAtlas(ui->GetPreloadedAtlas("AllIcon_Atlas2"));
    Bind(gameObject(), engine::Ref<tempTransformZDSkill>(this), &tempTransformZDSkill::OnTap);
    // Cleared after the setup, so later SetInfo calls reuse the atlas and the tap binding instead
    // of binding again.
    _firstSet = false;
}

void tempTransformZDSkill::OnTap() {
    CORV_HOTFIX_HOOK(void, "__tempTransformZDSkill__OnTap_Void__Delegate", this);
    if (Parent) Parent->SelectZdSkill(engine::Ref<tempTransformZDSkill>(this));
}

const T_base_transform_skill* tempTransformZDSkill::GetNextConfig(const T_base_transform_skill* row) {
    CORV_HOTFIX_HOOK(const T_base_transform_skill*,
                     "__tempTransformZDSkill__GetNextConfig_T_base_transform_skill_Object__Delegate", nullptr, row);
    // Talent and active levels follow the same file-order rule.
    return tempTalentSkill::GetNextConfig(row);
}

void tempTransformZDSkill::SetInfo(const T_base_transform_skill* row) {
    CORV_HOTFIX_HOOK(void, "__tempTransformZDSkill__SetInfo_T_base_transform_skill_Void__Delegate", this, row);
    Init();
    if (!row) return;
    // Both rows are kept as raw pointers, so they must outlive the cell's use of them. NextConfig
    // has to be set before UpdateState, which hides the arrow when it is null.
    Config = row;
    NextConfig = GetNextConfig(row);
    if (Icon) Icon->SetSpriteName(row->SKILL_ICON);
    UpdateState();
}

void tempTransformZDSkill::UpdateState() {
    CORV_HOTFIX_HOOK(void, "__tempTransformZDSkill__UpdateState_Void__Delegate", this);
    bool can = false;
    if (NextConfig) {
        const auto* zd = LoadConfigManager::ZdSkillContainer;
        // The price table is keyed by SKILL_ID itself, the skill table below by DecKey of the same
        // id.
        const T_base_zd_skill* price = zd ? zd->dict.Get(NextConfig->SKILL_ID) : nullptr;
        const auto* skills = LoadConfigManager::TransformSkillContainer;
        const T_base_transform_skill* next =
            skills ? skills->dict.Get(config::DecKey(NextConfig->SKILL_ID)) : nullptr;
        if (price && next) {
            bool items = true;
            for (const std::string& entry : Split(price->COST_ITEM, ';')) {
                if (entry.empty()) continue;
                const ItemCost c = ReadItem(entry);
                if (BagPacks::Instance().GetItemNum(c.id) < c.count) items = false;
            }
            Pad_TransformData* data = Data();
            Pad_TransformData::TransData* trans = data ? data->GetTransData(next->TRANSFORM_ID) : nullptr;
            // Without data for this transformation the level counts as 0, so only a row with
            // ADVANCE_LEVEL 0 or less can pass.
            const int32_t advance = trans ? trans->GetCurAdvanceLvl() : 0;
            // Both limits are inclusive: with COST_MONEY 500, 500 gold is enough and 499 is not.
            can = items && advance >= next->ADVANCE_LEVEL && Gold() >= price->COST_MONEY;
        }
    }
    Show(Up, can);
}
