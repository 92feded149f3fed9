/*
 * Fills one ranking row from a PlayerArena record and turns drags on that row into paging of the
 * list around it. SetInfo runs Init first, which hooks the drag events once, then gives each value
 * to its own setter; SetIndex also stores the row's zero-based position. Both drag handlers go
 * through WantsMore, which passes that position to Father, so paging depends on SetInfo having run
 * for the current entry.
 */
#include "features/pvp/panel/PvoRankLog.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/pvp/PvpConst.h"
#include "features/pvp/panel/PvpPanelTools.h"
#include "features/pvp/panel/PvpRank.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollBar.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Ref;
using namespace pvppanel;

// _first and _index are left out of the registered fields: they are run-time state, set by Init
// and SetIndex.
CORV_TYPE(PvoRankLog, engine::Behaviour, Field("Bg", &PvoRankLog::Bg), Field("IndexSprite", &PvoRankLog::IndexSprite),
          Field("IndexLabel", &PvoRankLog::IndexLabel), Field("PlayerNameLab", &PvoRankLog::PlayerNameLab),
          Field("CarrSprite", &PvoRankLog::CarrSprite), Field("LevelLab", &PvoRankLog::LevelLab),
          Field("CombptLab", &PvoRankLog::CombptLab), Field("DailyRefresh", &PvoRankLog::DailyRefresh),
          Field("Father", &PvoRankLog::Father));

void PvoRankLog::Init() {
    CORV_HOTFIX_HOOK(void, "__PvoRankLog__Init_Void__Delegate", this);
    // SetInfo calls this on every refill, so the flag keeps the listeners from being set up again.
    if (!_first) return;
    _first = false;
    Ref<PvoRankLog> self(this);
    Ref<UIEventListener> listener = UIEventListener::Get(gameObject());
    // Assignment replaces any handler already on this object's listener; each callback tests its
    // Ref before using the row.
    listener->onDragEnd = [self](Ref<engine::GameObject> go) {
        if (self) self->ChangeDirection(go);
    };
    listener->onDrag = [self](Ref<engine::GameObject> go, engine::Vector2 delta) {
        if (self) self->ChangeLab(go, delta);
    };
}

void PvoRankLog::SetInfo(const PlayerArena* info) {
    CORV_HOTFIX_HOOK(void, "__PvoRankLog__SetInfo_PlayerArena_Void__Delegate", this, info);
    // A null record leaves the row showing its previous content.
    if (!info) return;
    Init();
    SetBg(info->ArenaRankIdx);
    SetIndex(info->ArenaRankIdx);
    SetName(info->Name);
    SetCarrIcon(CarrSprite, info->Carrer);
    SetLevel(std::to_string(info->Level));
    SetCombpt(info->CombatPower + info->PetCombatPower);
}

void PvoRankLog::SetBg(int index) {
    CORV_HOTFIX_HOOK(void, "__PvoRankLog__SetBg_Int32_Void__Delegate", this, index);
    // The background follows the parity of the rank, not a battle result: ranks 1 and 3 get
    // LOSE_BG2, ranks 2 and 4 get WIN_BG2.
    if (Bg) Bg->SetSpriteName(index % 2 != 0 ? PvpConst::LOSE_BG2 : PvpConst::WIN_BG2);
}

void PvoRankLog::SetIndex(int index) {
    CORV_HOTFIX_HOOK(void, "__PvoRankLog__SetIndex_Int32_Void__Delegate", this, index);
    // Rank 4 is stored as 3, the zero-based form handed to Father->IsCanMove.
    _index = index - 1;
    SetVisible(IndexSprite, index < 4);
    SetVisible(IndexLabel, index > 3);
    static constexpr const char* kTop[] = {PvpConst::INDEX_ONE, PvpConst::INDEX_TWO, PvpConst::INDEX_THREE};
    if (index >= 1 && index <= 3) {
        if (IndexSprite) {
            IndexSprite->SetSpriteName(kTop[index - 1]);
            // Has to follow the name change, because the size is taken from the sprite now set.
            IndexSprite->MakePixelPerfect();
        }
    } else if (index > 3) {
        SetLabel(IndexLabel, std::to_string(index));
    }
}

void PvoRankLog::SetName(const std::string& txt) {
    CORV_HOTFIX_HOOK(void, "__PvoRankLog__SetName_String_Void__Delegate", this, txt);
    SetLabel(PlayerNameLab, txt);
}

void PvoRankLog::SetCarrIcon(const Ref<UISprite>& sp, int carr) {
    // The method is static, so the hook gets nullptr in place of this.
    CORV_HOTFIX_HOOK(void, "__PvoRankLog__SetCarrIcon_Object_Int32_Void__Delegate", nullptr, sp, carr);
    if (sp) sp->SetSpriteName(std::string(RoleInfoConst::CARR_SPRITE) + std::to_string(carr));
}

void PvoRankLog::SetLevel(const std::string& level) {
    CORV_HOTFIX_HOOK(void, "__PvoRankLog__SetLevel_String_Void__Delegate", this, level);
    SetLabel(LevelLab, level + Text("common", "level"));
}

void PvoRankLog::SetCombpt(int combpt) {
    CORV_HOTFIX_HOOK(void, "__PvoRankLog__SetCombpt_Int32_Void__Delegate", this, combpt);
    SetLabel(CombptLab, std::to_string(combpt));
}

bool PvoRankLog::WantsMore() const {
    CORV_HOTFIX_HOOK(bool, "__PvoRankLog__WantsMore_Boolean__Delegate", this);
    const bool atEnd =
        DailyRefresh && DailyRefresh->verticalScrollBar && DailyRefresh->verticalScrollBar->value() >= 0.99f;
    // Missing links count as not wanting more. That makes Father certain to be set when this
    // returns true, which ChangeDirection relies on.
    return atEnd && Father && Father->IsCanMove(_index);
}

void PvoRankLog::ChangeDirection(Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__PvoRankLog__ChangeDirection_GameObject_Void__Delegate", this, go);
    if (WantsMore()) Father->GetPvpInfo();
}

void PvoRankLog::ChangeLab(Ref<engine::GameObject> go, engine::Vector2 delta) {
    CORV_HOTFIX_HOOK(void, "__PvoRankLog__ChangeLab_GameObject_Vector2_Void__Delegate", this, go, delta);
    // False is passed on as well, so Father also hears when the list has left its end during the
    // same drag.
    if (Father) Father->SetLoadLab(WantsMore());
}
