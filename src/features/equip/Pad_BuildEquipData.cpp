// The slot store, its readers, the reply setters and the UI effect of the forging data object.
#include "features/equip/Pad_BuildEquipData.h"

#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/Util.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/equip/BuildEquipHooks.h"
#include "features/equip/EquipConst.h"
#include "features/equip/ForgeText.h"
#include "features/equip/PadBuildEquipEvents.h"
#include "features/role/Pad_lookInfoData.h"
#include "features/stronger/BeStrongRed.h"
#include "features/stronger/StrongEquip.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "platform/PlatformSdkManager.h"
#include "protocol/proto/equip_refine.pb.h"
#include "protocol/proto/equip_signet.pb.h"
#include "protocol/proto/equip_socket.pb.h"
#include "protocol/proto/equip_strengthen.pb.h"
#include "ui/PadDataManager.h"
#include "ui/Qorx_SpecialRenderersItem.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/ToolShowRewardTip.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/EffectEntity.h"
#include "world/entity/EntityManager.h"

namespace {

// Used for the effect's root and for the tag-filtered pass over it, so both end on one layer.
constexpr int kUiModelLayer = 23;

// Scoped enums do not convert to numbers by themselves. These overloads let one Post list mix ids
// of the three panels.
uint16_t Id(PadBuildEquipEvents e) { return static_cast<uint16_t>(e); }
uint16_t Id(PadShengZhuangStrongEvents e) { return static_cast<uint16_t>(e); }
uint16_t Id(PadGhuaForgeEvents e) { return static_cast<uint16_t>(e); }

void PlaySuccess() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName("success");
}

// Shows a language text as a middle-screen tip; without a tip manager nothing is shown.
void PopTip(const char* group, const char* key) {
    const std::string text = common::GameTexts::Language(group, key);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}

}  // namespace

Pad_BuildEquipData::Pad_BuildEquipData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)), _strong(std::make_shared<StrongEquip>()) {
    // Room for a slot's gem text and holes up front: the red-dot pass runs in play and must not
    // grow them the first time a slot with more holes comes by.
    _inlayBeset.reserve(256);
    // Sixteen is room, not a limit: a slot with more holes still works, at the cost of one growth.
    _inlayTexts.reserve(16);
    _inlayGems.reserve(16);
}

Pad_BuildEquipData::~Pad_BuildEquipData() = default;

Pad_BuildEquipData* Pad_BuildEquipData::Instance() {
    CORV_HOTFIX_HOOK(Pad_BuildEquipData*, "__Pad_BuildEquipData__get_Instance_Object__Delegate", nullptr);
    return PadDataManager::Get<Pad_BuildEquipData>("BuildEquip");
}

// --- readers

Pad_BuildEquipData::PosInfo Pad_BuildEquipData::GetPosInfo(int32_t pos) const {
    CORV_HOTFIX_HOOK(PosInfo, "__Pad_BuildEquipData__GetPosInfo_Int32_playerPosInfoMsg__Delegate", this, pos);
    // The caller gets a copy either way, so edits to it never reach the store. FindPosInfo reads
    // the held record without copying.
    if (const PosInfo* held = _equipPosData.Find(pos)) return *held;
    PosInfo fresh;
    fresh.set_pos(pos);
    return fresh;
}

Pad_BuildEquipData::PosInfo Pad_BuildEquipData::GetPosInfo(int32_t pos, int32_t playerid) const {
    CORV_HOTFIX_HOOK(PosInfo, "__Pad_BuildEquipData__GetPosInfo_Int32_Int32_playerPosInfoMsg__Delegate", this, pos,
                     playerid);
    auto* look = PadDataManager::Get<Pad_lookInfoData>("LookInfoData");
    if (look)
        for (const auto& [id, entry] : look->PlayerInfoDictionary) {
            // The search ends at the matching player even if the slot is not in that player's
            // list. The empty record then has Pos 0, whereas the overload for the main player
            // fills in the slot asked for.
            if (id != playerid) continue;
            // A slot listed twice answers with its first record.
            for (const PosInfo& rec : entry.Info.playerfacademsg().playerposinfomsglist())
                if (rec.pos() == pos) return rec;
            return PosInfo{};
        }
    return PosInfo{};
}

// Goes from worn piece to server slot by the piece's sub type, then reads that slot's gem text.
// Gems in a slot with no worn piece therefore do not count. For example, a slot whose entries
// start with gem ids 501, 0 and 502, with item levels 3 and 4, adds 7. Nothing is cached here; the
// setters store the result.
int32_t Pad_BuildEquipData::GetEquipMentStonLevelNum() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_BuildEquipData__GetEquipMentStonLevelNum_Int32__Delegate", this);
    const auto* worn = BuildEquipHooks::Worn();
    const auto* items = LoadConfigManager::ItemContainer;
    if (!worn || !items) return 0;
    int32_t sum = 0;
    for (const auto& [bagId, piece] : *worn) {
        if (!piece || !piece->ItemConfig) continue;
        const PosInfo* rec = _equipPosData.Find(EquipConst::GetEquipSvrPosBySubType(piece->ItemConfig->SUB_TYPE));
        if (!rec) continue;
        // Entries are split at ";" and the gem id is the first "," field of each.
        forge_text::ForEachPiece(rec->beset(), ';', [&](std::string_view entry) {
            const int32_t gem = forge_text::Int(forge_text::Field(entry, 0));
            // Id 0 means no gem in this entry. The return leaves only the lambda, so the walk goes
            // on with the next entry.
            if (gem == 0) return;
            // A gem id without a config row adds nothing to the sum.
            if (const T_base_item* row = items->GetItemData(gem)) sum += row->LEVEL;
        });
    }
    return sum;
}

void Pad_BuildEquipData::SetShowLockWashAttFlag(bool flag) {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquipData__SetShowLockWashAttFlag_Boolean_Void__Delegate", this, flag);
    // The field holds the opposite of the toggle: it says whether warnings are still shown, so a
    // ticked box (true) stores false.
    ShowLockWashAttFlag = !flag;
}

int32_t Pad_BuildEquipData::DownLoadEffect(const std::string& effectName, engine::Ref<engine::Transform> Parent,
                                           std::function<void(engine::Ref<engine::GameObject>)> action) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_BuildEquipData__DownLoadEffect_String_Transform_Action_Int32__Delegate", this,
                     effectName, Parent, action);
    EntityManager* entities = EntityManager::Current();
    if (!entities) {
        engine::LogErrorF("forging effect {}: no entity manager, nothing spawned", effectName);
        // 0 stands for "nothing spawned"; action is not called in that case.
        return 0;
    }
    auto data = std::make_shared<EffectDate>();
    data->EffectName = effectName;
    data->Parent = Parent;
    data->EffectType = eParticleEffectType::Other;
    data->EffectShowPosType = eEntityModelShowType::UseParent;
    data->IsWorld = false;
    // The callback owns action, since it can outlive this call and the caller's own copy.
    data->LoadSuccessCallBack = [action = std::move(action)](int, engine::Ref<engine::GameObject> go) {
        if (!go) return;
        engine::Ref<engine::Transform> t = go->transform();
        go->SetLayer(kUiModelLayer);
        t->SetLocalScale(engine::Vector3(40, 40, 40));
        t->SetLocalPosition(engine::Vector3(1, 1, 1));
        t->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
        // Hidden before action runs, so the caller decides when the effect appears and must
        // activate it.
        go->SetActive(false);
        // Added only when the effect has none of its own, so it does not end up with two.
        if (!go->GetComponentInChildren<Qorx_SpecialRenderersItem>(true)) go->AddComponent<Qorx_SpecialRenderersItem>();
        Util::SetObjectLayerWithTagFilter(int(eObjectType::QorxModel), go, "ModelEffect", kUiModelLayer);
        if (action) action(go);
    };
    return entities->SpawnEffect(data);
}

// --- setters

Pad_BuildEquipData::PosInfo& Pad_BuildEquipData::Record(int32_t pos, bool* created) {
    // The one place where a setter's missing slot is added. The reference points into the store,
    // so writing through it changes the held record directly.
    CORV_HOTFIX_HOOK(Pad_BuildEquipData::PosInfo&, "__Pad_BuildEquipData__Record_Int32_Boolean_Object__Delegate", this,
                     pos, created);
    PosInfo* rec = _equipPosData.Find(pos);
    // Must be worked out before the insert below, after which the slot would be found.
    if (created) *created = rec == nullptr;
    if (rec) return *rec;
    PosInfo fresh;
    // Set before storing, so the map key and the record's own pos agree.
    fresh.set_pos(pos);
    return _equipPosData.GetOrAdd(pos) = std::move(fresh);
}

// For messages without a value only. Those that carry one, such as SetBesetState, go through
// PostUi directly.
void Pad_BuildEquipData::Post(std::initializer_list<uint16_t> ids) {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquipData__Post_List_Void__Delegate", nullptr, ids);
    for (uint16_t id : ids) PostUi(id);
}

void Pad_BuildEquipData::RefreshMainModelFlow() const {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquipData__RefreshMainModelFlow_Void__Delegate", this);
    // An unset hook makes this a no-op, so setters can call it without checking whether anyone has
    // installed one.
    if (BuildEquipHooks::RefreshMainModelFlow) BuildEquipHooks::RefreshMainModelFlow();
}

void Pad_BuildEquipData::RefreshMainCharacterModelFlow() const {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquipData__RefreshMainCharacterModelFlow_Void__Delegate", this);
    if (BuildEquipHooks::RefreshMainCharacterModelFlow) BuildEquipHooks::RefreshMainCharacterModelFlow();
}

void Pad_BuildEquipData::SetEquipPosData(const Com::Message::S_GET_PLAYERPOS_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquipData__SetEquipPosData_S_GET_PLAYERPOS_INFO_Void__Delegate", this, &msg);
    // Merges instead of replacing the store: slots absent from the reply keep their old record. A
    // listed slot is overwritten whole, and if it is listed twice the last record wins.
    for (const PosInfo& rec : msg.playerposinfomsglist()) _equipPosData.GetOrAdd(rec.pos()) = rec;
    // The model shows the whole reply's slots, once.
    RefreshMainModelFlow();
    // Counted after the records are in, since the sum reads the store, and before the post, so a
    // listener finds the new total.
    _equipMentStoneAllLevel = GetEquipMentStonLevelNum();
    Post({Id(PadBuildEquipEvents::SetCurrnItemPosData)});
}

// Success is judged by comparing strengthen levels, because no result flag is read. With level 4
// stored, a reply of 5 is a success, while a reply of 4 counts as a failure even if its experience
// went up. Success adds the effect message to the posts; either way the record is updated and the
// panels and the model are refreshed.
void Pad_BuildEquipData::SetStrongEquipPosData(const Com::Message::S_BLACKSMITH_STRONG& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquipData__SetStrongEquipPosData_S_BLACKSMITH_STRONG_Void__Delegate", this,
                     &msg);
    // Types 2 and 3 are the signet and holy-suit strengthens, whose pages report their own failures.
    const bool quietFailure = msg.type() == 2 || msg.type() == 3;
    bool success = false;
    if (PosInfo* rec = _equipPosData.Find(msg.pos())) {
        // The comparison needs the old level, so it has to come before the record is written
        // below.
        if (rec->stronglevel() < msg.stronglevel()) {
            PlaySuccess();
            PopTip("buildstrengthen", "succeed");
            PlatformSdkManager::SDKEventPoint("custom_active", "upgrade_equipment", "1");
            success = true;
        } else if (!quietFailure) {
            PopTip("buildstrengthen", "lose");
        }
        // Written on failure too: the count and experience can change without a level gained, and
        // a lower level from the server replaces the stored one.
        rec->set_stronglevel(msg.stronglevel());
        rec->set_strongnum(msg.num());
        rec->set_strongexp(msg.strongexp());
    } else {
        // With no old level to compare, level 1 or more counts as success. This path plays the
        // sound but shows no success tip and sends no SDK event. A first reply with level 0 is
        // treated as a failure.
        if (msg.stronglevel() >= 1) {
            PlaySuccess();
            success = true;
        } else if (!quietFailure) {
            PopTip("buildstrengthen", "lose");
        }
        // Adds the slot, so the next reply for it takes the comparing branch above.
        PosInfo& fresh = Record(msg.pos());
        fresh.set_stronglevel(msg.stronglevel());
        fresh.set_strongnum(msg.num());
        fresh.set_strongexp(msg.strongexp());
    }
    // The two lists differ only in the last id, the success effect, which goes out after the
    // refresh messages.
    if (success)
        Post({Id(PadShengZhuangStrongEvents::UpdateStrongEquip), Id(PadShengZhuangStrongEvents::UpdateStrongSignetEquip),
              Id(PadBuildEquipEvents::SetCurrnItemPosData), Id(PadBuildEquipEvents::PlayerSuccEff)});
    else
        Post({Id(PadShengZhuangStrongEvents::UpdateStrongEquip), Id(PadShengZhuangStrongEvents::UpdateStrongSignetEquip),
              Id(PadBuildEquipEvents::SetCurrnItemPosData)});
    // Runs last, so the model is refreshed with the new level already stored.
    RefreshMainCharacterModelFlow();
}

void Pad_BuildEquipData::SetAvgUpLevelEquipPosData(const Com::Message::S_BLACKSMITH_AVG_LEVELUP& msg) {
    CORV_HOTFIX_HOOK(void,
                     "__Pad_BuildEquipData__SetAvgUpLevelEquipPosData_S_BLACKSMITH_AVG_LEVELUP_Void__Delegate", this,
                     &msg);
    // Each pair is slot and new level; unknown slots are added. Only the level is touched, so
    // strengthening, gems and refine data stay. One sound covers the whole batch, with no check of
    // which levels rose.
    for (const auto& pair : msg.poslevelmsg()) Record(pair.key()).set_level(pair.value());
    PlaySuccess();
    Post({Id(PadBuildEquipEvents::SetCurrnItemPosData)});
}

void Pad_BuildEquipData::SetUpLevelEquipPosData(const Com::Message::S_BLACK_SMITH_LEVELUP& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquipData__SetUpLevelEquipPosData_S_BLACK_SMITH_LEVELUP_Void__Delegate", this,
                     &msg);
    bool created = false;
    // created is needed because a record just made reads level 0. A first reply with level 0 would
    // otherwise look unchanged, as 0 < 0 is false.
    PosInfo& rec = Record(msg.pos(), &created);
    // The sound for a level that rose or a slot seen for the first time; the page's refresh and
    // its effect either way.
    if (created || rec.level() < msg.level()) PlaySuccess();
    rec.set_level(msg.level());
    Post({Id(PadBuildEquipEvents::SetCurrnItemPosData), Id(PadBuildEquipEvents::PlayerSuccEff)});
}

void Pad_BuildEquipData::UpdataActivatePos(const Com::Message::S_ACTIVATE_POS& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquipData__UpdataActivatePos_S_ACTIVATE_POS_Void__Delegate", this, &msg);
    Record(msg.pos()).set_posstate(msg.posstate());
    Post({Id(PadBuildEquipEvents::SetCurrnItemPosData)});
    // The opening effect needs to know which slot to play on, so this message carries the slot
    // number. A state of 0 or less gives the refresh alone.
    if (msg.posstate() > 0) PostUi<int32_t>(Id(PadBuildEquipEvents::PlayOpenEqpSuccEff), msg.pos());
}

void Pad_BuildEquipData::UpdataSuccinctOpenHole(const Com::Message::S_SUCCINCT_OPEN_HOLE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquipData__UpdataSuccinctOpenHole_S_SUCCINCT_OPEN_HOLE_Void__Delegate", this,
                     &msg);
    // The refine hole count is kept apart from holenum, the count that SetOpenHoleData writes.
    Record(msg.pos()).set_succinctholenum(msg.openholenum());
    Post({Id(PadBuildEquipEvents::SetCurrnItemPosData)});
}

void Pad_BuildEquipData::SuccinctPro(const Com::Message::S_SUCCINCT_PRO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquipData__SuccinctPro_S_SUCCINCT_PRO_Void__Delegate", this, &msg);
    // One number for the whole object, not per slot: the latest refine reply replaces it,
    // whichever slot it was for.
    SuccinctProNum = msg.succinctnum();
    PosInfo& rec = Record(msg.pos());
    // The add below appends, so the old attributes must go first. Without this, a slot with 3
    // attributes and a reply of 3 would end up with 6.
    rec.clear_succinctpro();
    for (const auto& p : msg.succinctpro()) *rec.add_succinctpro() = p;
    Post({Id(PadBuildEquipEvents::SetCurrnItemPosData)});
}

// Replaces the slot's attributes as SuccinctPro does, but leaves SuccinctProNum alone and also
// asks for the success effect.
void Pad_BuildEquipData::SuccinctHigtPro(const Com::Message::S_SUCCINCT_HIGH_PRO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquipData__SuccinctHigtPro_S_SUCCINCT_HIGH_PRO_Void__Delegate", this, &msg);
    PosInfo& rec = Record(msg.pos());
    rec.clear_succinctpro();
    for (const auto& p : msg.succinctpro()) *rec.add_succinctpro() = p;
    Post({Id(PadBuildEquipEvents::SetCurrnItemPosData), Id(PadBuildEquipEvents::PlayerSuccEff)});
    // The bonus message follows the refresh and is sent only for a positive extra value, together
    // with its label.
    if (msg.extravalue() > 0) {
        PostUi(Id(PadBuildEquipEvents::ExtraProData), msg.label(), msg.extravalue());
    }
}

void Pad_BuildEquipData::SetBesetEquipPosData(const Com::Message::S_BLACKSMITH_BESET& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquipData__SetBesetEquipPosData_S_BLACKSMITH_BESET_Void__Delegate", this, &msg);
    // The reply holds the slot's gem text, which replaces the old one as a whole. The total must
    // be recounted after this line, because the count reads the stored text.
    Record(msg.pos()).set_beset(msg.beset());
    _equipMentStoneAllLevel = GetEquipMentStonLevelNum();
    // True marks a gem set in; clearing gems and opening a hole post the same id with false.
    PostUi<bool>(Id(PadBuildEquipEvents::SetBesetState), true);
    Post({Id(PadBuildEquipEvents::PlayerSuccEff)});
    PlaySuccess();
}

// The counterpart of SetBesetEquipPosData: the same store and recount, but the state is posted as
// false and there is no sound or effect.
void Pad_BuildEquipData::SetBesetClearEquipPosData(const Com::Message::S_BLACK_SMITH_BESET_CLEAR& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquipData__SetBesetClearEquipPosData_S_BLACK_SMITH_BESET_CLEAR_Void__Delegate",
                     this, &msg);
    Record(msg.pos()).set_beset(msg.beset());
    _equipMentStoneAllLevel = GetEquipMentStonLevelNum();
    PostUi<bool>(Id(PadBuildEquipEvents::SetBesetState), false);
}

void Pad_BuildEquipData::SetStoneUpLevelData(const Com::Message::S_STONE_LEVELUP& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquipData__SetStoneUpLevelData_S_STONE_LEVELUP_Void__Delegate", this, &msg);
    Record(msg.pos()).set_beset(msg.beset());
    // A gem that levelled up changes the sum even though the number of gems may be the same.
    _equipMentStoneAllLevel = GetEquipMentStonLevelNum();
    PopTip("buildStone", "succeed");
    Post({Id(PadBuildEquipEvents::SetStoneUpLevelData)});
    PlaySuccess();
}

void Pad_BuildEquipData::SetStoneCuiQuData(const Com::Message::S_STONE_CUIQU& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquipData__SetStoneCuiQuData_S_STONE_CUIQU_Void__Delegate", this, &msg);
    Record(msg.pos()).set_beset(msg.beset());
    // Posted once the new gem text is stored, so a page that reads the slot in response finds it.
    Post({Id(PadBuildEquipEvents::SetStoneCuiQuData)});
    PlaySuccess();
}

void Pad_BuildEquipData::SetOpenHoleData(const Com::Message::S_BLACKSMITH_OPEN_HOLE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquipData__SetOpenHoleData_S_BLACKSMITH_OPEN_HOLE_Void__Delegate", this, &msg);
    // The sound for a count that grew or a slot seen for the first time.
    bool created = false;
    PosInfo& rec = Record(msg.pos(), &created);
    // The old count is needed for the comparison, so the sound is decided before the new one is
    // written.
    if (created || rec.holenum() < msg.holenum()) PlaySuccess();
    rec.set_holenum(msg.holenum());
    // Opening a hole leaves the gem text as it was, so the gem level total needs no recount here.
    PostUi<bool>(Id(PadBuildEquipEvents::SetBesetState), false);
    Post({Id(PadBuildEquipEvents::PlayerSuccEff)});
}

// No slot record changes here. The reply leads to a tip when succ is 1, messages to both panels
// that show the recolour, and a refresh of the character model.
void Pad_BuildEquipData::UpdateEquipMentHuanCai(const Com::Message::S_EQUIPMENT_HUANCAI& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquipData__UpdateEquipMentHuanCai_S_EQUIPMENT_HUANCAI_Void__Delegate", this,
                     &msg);
    if (msg.succ() == 1) PopTip("common", "huanCaiSucc");
    Post({Id(PadBuildEquipEvents::SetHuanCaiData), Id(PadBuildEquipEvents::PlayerSuccEff),
          Id(PadGhuaForgeEvents::SetHuanCaiData)});
    RefreshMainCharacterModelFlow();
}

void Pad_BuildEquipData::UpdateEquipMentHuanCaiDecompose(const Com::Message::S_EQUIPMENT_HUANCAI_DECOMPOSE& msg) {
    CORV_HOTFIX_HOOK(void,
                     "__Pad_BuildEquipData__UpdateEquipMentHuanCaiDecompose_S_EQUIPMENT_HUANCAI_DECOMPOSE_Void__"
                     "Delegate",
                     this, &msg);
    std::vector<BagItemPtr> reward;
    for (const auto& pair : msg.itemlist()) {
        // The reply's key is turned into text and mapped to the item id used for both the lookup
        // and the item itself.
        const int32_t id = ExtensionMethods::GetSpecialId(std::to_string(pair.key()));
        BagItemPtr item = BagItem::Create(BagItemType::Generic, id);
        // An id for which no item can be made is skipped, so the tip can list fewer items than the
        // reply.
        if (!item) continue;
        item->Num = pair.value();
        item->ItemId = id;
        reward.push_back(std::move(item));
    }
    UIToolTipManager* tips = UIToolTipManager::Instance();
    // An empty reward list is still passed on; only a missing manager or tip widget stops the
    // call.
    if (tips && tips->ToolShowReward) tips->ToolShowReward->ShowRewardTip(reward, nullptr, false);
}

void Pad_BuildEquipData::SetEquipMentGhuaData(const Com::Message::S_EQUIPMENT_G& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquipData__SetEquipMentGhuaData_S_EQUIPMENT_G_Void__Delegate", this, &msg);
    // Any succ other than 1 counts as failure. The tip and the flag sent to the panel use the same
    // test, so they agree, and no slot record is changed.
    PopTip("common", msg.succ() == 1 ? "ghuachenggong" : "ghuashibai");
    PostUi<bool>(Id(PadGhuaForgeEvents::SetEquipGhua), msg.succ() == 1);
}
