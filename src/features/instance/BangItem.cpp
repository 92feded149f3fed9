/*
 * Fills one row of a boss damage ranking from a rank message. Both SetInfo overloads format the
 * damage their own way and pass the text to Fill, which stores the values, chooses between medal
 * sprite and number label, and colours the name and damage by rank.
 */
#include "features/instance/BangItem.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
CORV_TYPE(BangItem, engine::Behaviour, Field("indexSpr", &BangItem::indexSpr), Field("Index", &BangItem::Index),
          Field("Name", &BangItem::Name), Field("Dmg", &BangItem::Dmg));

namespace {
// The medal ranks and their colours; every later rank is white.
constexpr engine::Color kRankColours[] = {
    {1.0f, 0.8f, 0.14901961f, 1}, {0.52156866f, 1.0f, 0.9490196f, 1}, {1.0f, 0.9882353f, 0.6862745f, 1}};
}  // namespace

engine::Color BangItem::GetColor(int32_t index) {
    CORV_HOTFIX_HOOK(engine::Color, "__BangItem__GetColor_Int32_Color__Delegate", nullptr, index);
    // Ranks start at 1 and the array at 0: rank 2 reads kRankColours[1], while rank 4 or rank 0
    // falls through to white.
    if (index >= 1 && index <= 3) return kRankColours[index - 1];
    return {1, 1, 1, 1};
}

void BangItem::Fill(const Com::Message::BossDmgRankMsg& data, const std::string& dmgText) {
    CORV_HOTFIX_HOOK(void, "__BangItem__Fill_BossDmgRankMsg_String_Void__Delegate", this, &data, dmgText);
    index = data.rank();
    const bool medal = index < 4;
    if (Index) {
        // Number and medal are switched in opposite directions on each fill, so a row that goes
        // from rank 2 to rank 5 hides its medal and shows "5.".
        Index->gameObject()->SetActive(!medal);
        Index->SetText(std::to_string(index) + ".");
    }
    if (indexSpr) {
        indexSpr->gameObject()->SetActive(medal);
        // The sprite's name is the bare rank number, so rank 3 needs a sprite called "3" in the
        // atlas.
        if (medal) indexSpr->SetSpriteName(std::to_string(index));
    }
    nam = data.playername();
    dmg = data.dmg();
    if (Name) Name->SetText(nam);
    if (Dmg) Dmg->SetText(dmgText);
    const engine::Color c = GetColor(index);
    if (Name) Name->SetColor(c);
    if (Dmg) Dmg->SetColor(c);
}

void BangItem::SetInfo(const Com::Message::BossDmgRankMsg& data) {
    CORV_HOTFIX_HOOK(void, "__BangItem__SetInfo_BossDmgRankMsg_Void__Delegate", this, &data);
    Fill(data, UIUtility::NumToTenThousand(data.dmg()));
}

void BangItem::SetInfo(const Com::Message::BossDmgRankMsg& data, int32_t BossMaxHp) {
    CORV_HOTFIX_HOOK(void, "__BangItem__SetInfo_BossDmgRankMsg_Int32_Void__Delegate", this, &data, BossMaxHp);
    // Differs from the other overload in the text alone; the dmg field still holds the raw damage.
    Fill(data, UIUtility::NumToPercentage(data.dmg(), BossMaxHp));
}

void BangItem::OnClickBox() { CORV_HOTFIX_HOOK(void, "__BangItem__OnClickBox_Void__Delegate", this); }
