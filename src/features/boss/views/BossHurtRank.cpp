/*
 * Fills the damage ranking of a world boss fight from one server message. Every share is damage
 * divided by the boss's hit points, which BossHp looks up for the current world level, so nothing
 * is drawn until they are known. UpdateBangRankList then fills the rows and writes the player's
 * next reward step, their own rank line and the description for the kind of boss. Row objects are
 * reused between messages: more are created when needed and spare ones are hidden.
 */
#include "features/boss/views/BossHurtRank.h"

#include <string>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/boss/BossLinks.h"
#include "features/boss/Pad_BossData.h"
#include "features/boss/views/BossViewKit.h"
#include "features/instance/BangItem.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/world_boss.pb.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

using engine::Field;
CORV_TYPE(BossHurtRank, engine::Behaviour, Field("banggrid", &BossHurtRank::banggrid),
          Field("tempbang", &BossHurtRank::tempbang), Field("WorldBossJoinRewardDes", &BossHurtRank::WorldBossJoinRewardDes),
          Field("WorldBossJoinReward", &BossHurtRank::WorldBossJoinReward), Field("bangrank", &BossHurtRank::bangrank),
          Field("WorldBossDes", &BossHurtRank::WorldBossDes));

namespace {

// A row below this share of the boss's hit points is not listed; the player below it is told
// the damage that would list them.
constexpr float kListedShare = 0.002f;
// Reward tiers by share of the boss's hit points, lowest first.
constexpr float kRewardTiers[] = {0.01f, 0.02f, 0.05f};

// Keys are looked up in the "boss" section of the language texts.
std::string RankText(std::string_view key) { return common::GameTexts::Language("boss", key); }

}  // namespace

int32_t BossHurtRank::BossHp(int32_t sceneMonsterId, int32_t worldlvl) {
    CORV_HOTFIX_HOOK(int32_t, "__BossHurtRank__BossHp_Int32_Int32_Int32__Delegate", nullptr, sceneMonsterId, worldlvl);
    const auto* scene = LoadConfigManager::SceneMonsterContainer;
    const T_base_scene_monster* row = scene ? scene->dict.Get(config::DecKey(sceneMonsterId)) : nullptr;
    if (!row) return 0;
    int32_t key = Pad_BossData::ResolveMonsterId(*row, worldlvl);
    // A resolved id of 0 falls back to the monster named in the scene row itself.
    if (key == 0) key = row->MONSTER_ID;
    const auto* monsters = LoadConfigManager::MonsterContainer;
    const T_base_monster* mon = monsters && key ? monsters->dict.Get(config::DecKey(key)) : nullptr;
    // 0 stands for unknown hit points, whether a table, a row or the monster is missing;
    // UpdateBangRankList stops on it.
    return mon ? mon->HP : 0;
}

void BossHurtRank::UpdateBangRankList(const Com::Message::S_REFRESH_BOSS_DMG_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__BossHurtRank__UpdateBangRankList_S_REFRESH_BOSS_DMG_RANK_Void__Delegate", this, &msg);
    Pad_BossData& data = Pad_BossData::Instance();
    // Runs only when the message names another boss than the current one, so repeated rankings of
    // the same fight skip it.
    if (msg.monsterid() != data.CurBossID) data.InitBossData(msg.monsterid());
    // No world boss known yet (the last found one stays when a new id has no row of this map).
    if (!data.Boss) return;
    const auto* scene = LoadConfigManager::SceneMonsterContainer;
    const T_base_scene_monster* row = scene ? scene->dict.Get(config::DecKey(msg.monsterid())) : nullptr;
    const int32_t hp = BossHp(msg.monsterid(), BossLinks::Role().worldlvl);
    // Shares of nothing would divide by zero and show every row: the ranking is left as it was.
    if (!row || hp <= 0) {
        engine::LogWarning("boss rank: no hit points for scene monster " + std::to_string(msg.monsterid()) +
                           ", ranking not shown");
        return;
    }
    const float share = float(msg.mydmg()) / float(hp);

    if (banggrid && tempbang) {
        engine::Ref<engine::Transform> parent = banggrid->transform();
        while (parent->childCount() < msg.rankmsg_size()) {
            // Without the break a failed copy would leave the child count unchanged and the loop
            // would never end.
            if (!engine::Instantiate(tempbang, parent)) break;
        }
        for (int i = 0; i < parent->childCount(); ++i) {
            engine::Ref<engine::GameObject> child = parent->GetChild(i)->gameObject();
            // A message with 3 rows after one with 5 hides children 3 and 4 and keeps them for
            // later.
            if (i >= msg.rankmsg_size()) {
                child->SetActive(false);
                continue;
            }
            const Com::Message::BossDmgRankMsg& r = msg.rankmsg(i);
            child->SetActive(true);
            if (engine::Ref<BangItem> item = child->GetComponent<BangItem>()) item->SetInfo(r);
            // With 1,000,000 hit points, a row with 1,000 damage (0.1%) is hidden and one with
            // 3,000 (0.3%) stays. The row was switched on above, because an earlier message may
            // have left it hidden.
            if (float(r.dmg()) / float(hp) < kListedShare) child->SetActive(false);
        }
    }

    // This text stays when the player has reached the top tier of 5%.
    std::string joinDes = RankText("hurtrank6");
    for (float tier : kRewardTiers)
        if (share < tier) {
            // Tells the damage still missing for the lowest tier not yet reached. With 1,000,000
            // hit points and 15,000 dealt, the share is 1.5%, so the 2% tier applies and 20,000 -
            // 15,000 = 5,000 is shown. The break keeps a higher tier from replacing it.
            joinDes = common::StringFormat::Format(RankText("hurtrank7"),
                                                   UIUtility::NumToTenThousand(int32_t(float(hp) * tier - float(msg.mydmg()))));
            break;
        }
    bossview::SetText(WorldBossJoinRewardDes, joinDes);

    if (share >= kListedShare)
        bossview::SetText(bangrank, msg.myrank() <= 10 ? common::StringFormat::Format(RankText("hurtrank1"), msg.myrank(),
                                                                             UIUtility::NumToTenThousand(msg.mydmg()))
                                             : common::StringFormat::Format(RankText("hurtrank2"), UIUtility::NumToTenThousand(msg.mydmg())));
    else
        bossview::SetText(bangrank, common::StringFormat::Format(RankText("hurtrank3"), UIUtility::NumToTenThousand(int32_t(double(hp) * 0.002))));

    bossview::SetText(WorldBossDes, RankText(row->BOSS_SHOW_TYPE == 1 ? "hurtrank4" : row->BOSS_SHOW_TYPE == 4 ? "hurtrank8" : "hurtrank5"));
    // Comes last, after the rows have been switched on or off, so the layout works on the final
    // set.
    if (banggrid) banggrid->Reposition();
}

void BossHurtRank::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__BossHurtRank__ShowPad_Boolean_Void__Delegate", this, isShow);
    gameObject()->SetActive(isShow);
    // Lays the rows out again on opening, since UpdateBangRankList does not check whether the pad
    // is shown and may have changed them while it was hidden.
    if (isShow && banggrid) banggrid->Reposition();
}
