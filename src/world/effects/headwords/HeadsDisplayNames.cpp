// The contents of the head plates: coloured names with their prefixes and outlines, camp and
// VIP marks, guild, realm and marriage lines, and the title row.
#include <fmt/format.h>
#include <iterator>

#include "common/ExtensionMethods.h"
#include "common/Extensions.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_title.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/role/BagTitle.h"
#include "features/guild/ClanData.h"
#include "features/role/Pad_PrestigeData.h"
#include "features/role/RoleInfo.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/effects/headwords/HeadTextDisplay.h"
#include "world/effects/headwords/HeadTextEffectManager.h"
#include "world/effects/headwords/HeadTexInfo.h"
#include "world/effects/headwords/HeadsDisplay.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/IHeadDisplay.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/FighterRegistryHooks.h"
#include "world/entity/controller/WorldObjectTypes.h"
#include "world/objects/MonsterManager.h"
#include "world/objects/RemotePlayerManager.h"

namespace {

using GameObjectRef = engine::Ref<engine::GameObject>;

// A text-hint key stands for its text.
std::string Hint(std::string_view key) { return common::GameTexts::TextHint(key).value_or(std::string()); }

bool IsPlayer(eObjectType t) { return t == eObjectType::MajorCharacter || t == eObjectType::RemoteCharacter; }

// The cross-server test is a hook that may be unset; an unset hook counts as being on the home
// server.
bool InCross() { return FighterRegistryHooks::IsInCrossServer && FighterRegistryHooks::IsInCrossServer(); }

}  // namespace

// ---------------------------------------------------------------- colours

std::string HeadsDisplay::RedNameColorValue(const IHeadDisplay* owner, bool isValue) {
    // An empty result means the red-name value changes nothing, and the callers then use the
    // owner's ordinary colour. With isValue the result is the outline colour for
    // UpdateSelfAndRemoteName, without it the tag put in front of a name.
    if (!owner || !IsPlayer(owner->ObType_HeadDisplay())) return {};
    // Both limits come from the general text table; a missing entry reads as 0.
    const int a = ExtensionMethods::ToInt(common::GameTexts::General("RedName_0").value_or("0"));
    const int b = ExtensionMethods::ToInt(common::GameTexts::General("RedName_1").value_or("0"));
    int v = 0;
    if (owner->ObType_HeadDisplay() == eObjectType::MajorCharacter) {
        if (!PlayerManager::characterInfo) return {};
        v = PlayerManager::characterInfo->RedNameValue;
        // For the main player a value of 0 or less ends here, before the limits are looked at, so
        // it stays uncoloured even when a limit reads as 0.
        if (v < 1) return {};
    } else {
        RemotePlayerManager* m = RemotePlayerManager::Instance();
        const RemotePlayerInfo* info = m ? m->FindView(owner->FighterID_HeadDisplay()) : nullptr;
        if (!info) return {};
        v = info->RedNameValue;
    }
    // The second limit has to be tested first, as it is meant to be the higher one. With limits of
    // 10 and 100, a value of 50 fails this test and takes the Frat colour below, while 100 takes
    // the Crime colour; in the reverse order 100 would stop at Frat.
    if (v >= b) return Hint(isValue ? "CrimeNameOutline" : "CrimeName");
    if (v >= a) return Hint(isValue ? "FratNameOutline" : "FratName");
    return {};
}

// Gives the opening colour tag for a name; UpdateHeadDisplay appends the closing [-], while
// SetHeadNameColor and UpdateGeneralHead leave the tag open to the end of the label.
std::string HeadsDisplay::GetAllianceColor(const IHeadDisplay* owner) const {
    if (!owner) return "[ffffff]";
    // A red-name colour outranks the alliance, so a teammate with a high enough value no longer
    // shows the teammate colour.
    if (std::string c = RedNameColorValue(owner, false); !c.empty()) return c;
    const AllianceType at = owner->AllianceType_HeadDisplay();
    switch (owner->ObType_HeadDisplay()) {
    case eObjectType::MajorCharacter:
        switch (at) {
        case AllianceType::Frat: return Hint("FratName");
        case AllianceType::WantedOne: return Hint("WantedOneName");
        case AllianceType::Wanted: return Hint("WantedName");
        case AllianceType::Crime: return Hint("CrimeName");
        default: return Hint("SelfName");
        }
    case eObjectType::RemoteCharacter:
        switch (at) {
        case AllianceType::TeammateCharacter: return Hint("TeammatePlayer");
        case AllianceType::EnemyCharacter: return Hint("CrimeName");
        case AllianceType::Frat: return Hint("FratName");
        case AllianceType::WantedOne: return Hint("WantedOneName");
        case AllianceType::Wanted: return Hint("WantedName");
        case AllianceType::Crime: return Hint("CrimeName");
        default: return Hint("RemotePlayerName");
        }
    case eObjectType::Monster:
        if (MonsterManager::Instance()) return "[E0FF56FF]";
        return at == AllianceType::FriendMonster ? Hint("SelfName") : "[E40E04FF]";
    case eObjectType::Npc: return Hint("NpcName");
    default: return "[ffffff]";
    }
}

// Chooses by type alone. Alliance and red-name values play no part here, unlike in
// GetAllianceColor.
std::string HeadsDisplay::GetObjNameColor(const IHeadDisplay* /*owner*/, eObjectType ownerType) const {
    switch (ownerType) {
    case eObjectType::MajorCharacter: return Hint("SelfName");
    case eObjectType::RemoteCharacter: return "[FF0000]";
    case eObjectType::Npc: return Hint("NpcName");
    default: return "[ffffff]";
    }
}

// The main player's own clan is tested before pk_state, so its members stay green in every state.
std::string HeadsDisplay::GetClanColor(const IHeadDisplay* /*bs*/, uint32_t clanid, bool isCamp) const {
    const RoleInfo* me = PlayerManager::characterInfo;
    if (me && clanid == me->ClanId()) return "[00ff00]";
    // Without a main player the state reads as 0 and gives white. isCamp matters in state 4 alone:
    // true gives red, false gives green.
    switch (me ? me->pk_state : 0) {
    case 1:
    case 2:
    case 3: return "[ff0000]";
    case 4: return isCamp ? "[ff0000]" : "[00ff00]";
    default: return "[ffffff]";
    }
}

// The result is a sprite name for the camp icon, not text to print. 0 is a real camp here; ids
// above 1 give an empty name, which ApplyTitleInfo and UpdateForce take as no camp mark.
std::string HeadsDisplay::GetForceName(uint32_t forceid) {
    if (forceid == 0) return "西盟 小";
    if (forceid == 1) return "华盟 小";
    return {};
}

// Replaces the whole label with tag and bare name, so a realm or server prefix written by
// UpdateHeadDisplay is gone afterwards.
void HeadsDisplay::SetHeadNameColor(const IHeadDisplay* owner, const std::string& color) {
    HeadTexInfo* plate = PlateOf(owner);
    if (plate && plate->mLabelName) plate->mLabelName->SetText(color + owner->Name_HeadDisplay());
}

// Recolours a plate of a general group where no owner is at hand, so the name has to be recovered
// from the text already on the label.
void HeadsDisplay::SetHeadNameColor(int32_t index, const std::string& color, int32_t groupType) {
    if (index < 0) return;
    GeneralHeadInfoGroup* group = FindHeadinfoGroup(groupType);
    // The group may be unknown, the index stale, or the slot empty; each of these leaves the
    // plates untouched.
    if (!group || size_t(index) >= group->headinfos.size() || !group->headinfos[size_t(index)]) return;
    HeadTexInfo& plate = *group->headinfos[size_t(index)];
    if (!plate.gameObject()->activeSelf() || !plate.mLabelName) return;
    const std::string& old = plate.mLabelName->text();
    // Expects the text to start with a colour tag and drops everything up to the first ']'. From
    // "[ffffff]Wolf" the bracket is found at 7, "Wolf" is kept, and "[ff0000]" in front gives
    // "[ff0000]Wolf". Text without a bracket is kept whole.
    const size_t close = old.find(']');
    plate.mLabelName->SetText(color + (close == std::string::npos ? old : old.substr(close + 1)));
}

// ---------------------------------------------------------------- player plates

int32_t HeadsDisplay::SetHeadInfo(engine::Ref<engine::GameObject> owner, eObjectType ownerType, HeadTitleInfo& info) {
    // Turns the raw ForceId and Vip flag into sprite names before the plate is added, since
    // ApplyTitleInfo reads only the names. Owners that are not players have the excluded fields
    // cleared instead.
    if (IsPlayer(ownerType)) {
        info.Force = GetForceName(info.ForceId);
        if (info.Vip) info.Vipicon = "VIP标识";
    } else {
        info.ClearExcludedName();
    }
    return AddHeadInfo(std::move(owner), ownerType, info);
}

// Copies the filled fields onto the plate. Empty fields are not treated alike: an empty camp hides
// its icon, empty VIP fields leave their icons as they were, and an empty mate name clears its
// line only when lending is false.
void HeadsDisplay::ApplyTitleInfo(HeadTexInfo& plate, const HeadTitleInfo& info, bool lending) {
    if (!info.Force.empty()) {
        plate.HasForce = true;
        if (plate.mForceIcon) plate.mForceIcon->SetSpriteName(info.Force);
    }
    // Stands outside the test above so that an empty camp also switches off an icon that an
    // earlier use of the plate left on.
    if (plate.mForceIcon) plate.mForceIcon->SetEnabled(!info.Force.empty());
    if (!info.Vipicon.empty()) {
        plate.HasVipIcon = true;
        if (plate.mVipIcon) {
            plate.mVipIcon->SetEnabled(true);
            plate.mVipIcon->SetSpriteName(info.Vipicon);
        }
    }
    if (!info.Viplevel.empty()) {
        plate.HasVipLevel = true;
        if (plate.mVipLevel) {
            plate.mVipLevel->SetSpriteName(info.Viplevel);
            plate.mVipLevel->SetEnabled(true);
        }
    }
    // Called for an empty guild too, so the layout is set for both cases.
    plate.SetSchoolPosition(!info.School.empty());
    if (!info.School.empty()) {
        plate.HasSchool = true;
        plate.mSchool = info.School;
        if (plate.mLabelSchool) {
            plate.mLabelSchool->SetText(info.School);
            plate.SetTextInfoSelf(engine::Ref<engine::GameObject>(plate.mLabelSchool->gameObject()), true);
        }
    }
    if (!info.MateName.empty()) {
        plate.mwuxun = info.MateName;
        // The mate's gender picks one of two sentence templates, and the first "%s" in it gives
        // way to the mate's name. A template without "%s" is shown unchanged.
        std::string line = common::GameTexts::Language("Marry", info.MateGender != 0 ? "GiftAchive5" : "GiftAchive6");
        if (size_t at = line.find("%s"); at != std::string::npos) line.replace(at, 2, info.MateName);
        plate.haswuxun = true;
        if (plate.mLabelWuxun) {
            plate.mLabelWuxun->SetText("[FF76F6]" + line);
            plate.SetTextInfoSelf(engine::Ref<engine::GameObject>(plate.mLabelWuxun->gameObject()), true);
        }
    } else if (!lending) {
        // No mate and not lending: text, flag and visibility are reset together, so no earlier
        // marriage line stays behind on the plate.
        plate.mwuxun.clear();
        plate.haswuxun = false;
        if (plate.mLabelWuxun) {
            plate.mLabelWuxun->SetText(std::string());
            plate.SetTextInfoSelf(engine::Ref<engine::GameObject>(plate.mLabelWuxun->gameObject()), false);
        }
    }
    // An empty list is passed over here and leaves the titles as they are; clearing them takes
    // UpdateTitles with an empty list.
    if (info.hasTitleids && !info.Titleids.empty()) RefeshTitle(&plate, &info.Titleids);
}

// Rebuilds the name line as prefix, colour tag, name and closing tag, then its outline, buff
// effect and, for remote players, the HP bar's sprite. A non-empty colour finally replaces the
// line.
void HeadsDisplay::UpdateHeadDisplay(const IHeadDisplay* owner, const std::string& realmName, const std::string& color,
                                     int64_t serverid, const std::vector<int32_t>* buffs) {
    HeadTexInfo* plate = PlateOf(owner);
    if (!plate) return;
    const eObjectType type = owner->ObType_HeadDisplay();
    // A dropped item keeps its text; for it only the colour override at the end can apply.
    if (type != eObjectType::DropItem) {
        std::string n = owner->Name_HeadDisplay();
        // This literal name is a placeholder that stands for the player's own name.
        if (n == "randpname") n = PlayerManager::getPlayerName();
        // A boss plate has its name label blanked, and its stored name, outline and buff effect
        // are left alone.
        if (owner->MonsterType_HeadDisplay() == eMonsterType::Boss) {
            if (plate->mLabelName) plate->mLabelName->SetText(std::string());
        } else {
            // Reused (main thread only): a plate shown again builds its line without new text.
            static std::string s, line;
            // The formatter appends to the string, so without this clear the name from the
            // previous call would stay in front. The clear keeps the capacity for reuse.
            s.clear();
            // A name "Tom" with the tag "[ffffff]" becomes "[ffffff]Tom[-]"; the closing tag ends
            // the colour at the name.
            fmt::format_to(std::back_inserter(s), "{0}{1}[-]", GetAllianceColor(owner), n);
            if (type == eObjectType::MajorCharacter) {
                // On a cross-server map the prefix tells where a player comes from: the own server
                // name for the main player, the site name found by serverid for the others. At
                // home it is the realm instead.
                if (InCross()) {
                    line.assign("[E74444]");
                    line += OwnServerName ? OwnServerName() : std::string();
                    line += "[-] ";
                } else {
                    const int32_t realm = PlayerManager::characterInfo ? PlayerManager::characterInfo->wuxunId : 0;
                    // The line still holds the text of the previous call, so this relies on
                    // GetRealmStr replacing it and not appending to it.
                    Pad_PrestigeData::GetRealmStr(realm, line);
                    line += ' ';
                }
            } else if (InCross()) {
                line.assign("[FFDCDC]");
                line += SiteNameOf ? SiteNameOf(serverid) : std::string();
                line += "[-] ";
            } else {
                // assign discards the previous call's text. The space follows even an empty realm
                // name, which then gives " [ffffff]Tom[-]".
                line.assign(realmName);
                line += ' ';
            }
            line += s;
            // Keeps the bare name, without tags or prefix.
            plate->mName = n;
            if (plate->mLabelName) {
                plate->mLabelName->SetText(line);
                UpdateSelfAndRemoteName(owner, plate->mLabelName.get());
            }
            plate->SetBuffEffect(type == eObjectType::MajorCharacter, buffs);
            // The HP bar is found by fighter id, apart from the plate; a remote player without a
            // bar is simply skipped.
            if (type == eObjectType::RemoteCharacter)
                if (HeadTextDisplay* hp = HeadTextEffectManager::GetHeadTextDisplayByPlayerId(owner->FighterID_HeadDisplay()))
                    hp->ChangePkStateHpSprite(int(owner->AllianceType_HeadDisplay()));
        }
    }
    // Has to come last, because it overwrites the complete label, a boss's blanked one included.
    if (!color.empty()) SetHeadNameColor(owner, color);
}

// The new alliance is not passed along: the rebuild reads it from the owner. The empty colour
// keeps the override out, so the alliance colour shows.
void HeadsDisplay::OnAllianceChanged(const IHeadDisplay* inst) { UpdateHeadDisplay(inst, {}, {}, 0, nullptr); }

// Gives a label the outline that matches its owner's standing. It serves both the name label and
// the guild label, so the two keep the same outline; owners that are not players are left alone.
void HeadsDisplay::UpdateSelfAndRemoteName(const IHeadDisplay* owner, UILabel* uiLabel) const {
    if (!owner || !uiLabel || !IsPlayer(owner->ObType_HeadDisplay())) return;
    const AllianceType at = owner->AllianceType_HeadDisplay();
    // The starting key depends on who is shown. The switch below replaces it for the hostile and
    // wanted states, for the main player and remote players alike.
    std::string_view key = owner->ObType_HeadDisplay() == eObjectType::MajorCharacter ? "SelfNameOutline"
                      : at == AllianceType::TeammateCharacter                    ? "TeammatePlayerOutline"
                                                                                 : "RemotePlayerNameOutline";
    switch (at) {
    case AllianceType::EnemyCharacter:
    case AllianceType::Crime: key = "CrimeNameOutline"; break;
    case AllianceType::Frat: key = "FratNameOutline"; break;
    case AllianceType::WantedOne: key = "WantedOneNameOutline"; break;
    case AllianceType::Wanted: key = "WantedNameOutline"; break;
    default: break;
    }
    // A red-name outline outranks the key chosen above, in the same way as the red-name tag does
    // in GetAllianceColor.
    std::string colour = RedNameColorValue(owner, true);
    if (colour.empty()) colour = Hint(key);
    uiLabel->SetEffectStyle(UILabel::Effect::Outline8);
    uiLabel->MakePixelPerfect();
    uiLabel->SetEffectColor(ExtensionMethods::HexToColor(colour, false));
    uiLabel->SetEffectDistance({1.5f, 1.5f});
}

// Despite its narrow use this applies the whole info, titles and icons included. Lending is off,
// so an info without a mate name removes the marriage line.
void HeadsDisplay::UpdateHeadMarry(const IHeadDisplay* owner, const HeadTitleInfo* info) {
    if (!info || !owner || owner->ObType_HeadDisplay() == eObjectType::DropItem) return;
    if (HeadTexInfo* plate = PlateOf(owner)) ApplyTitleInfo(*plate, *info, false);
}

// Writes the name without colour tag or prefix; these return with the next UpdateHeadDisplay.
void HeadsDisplay::UpdateName(const IHeadDisplay* bc, const std::string& name) {
    HeadTexInfo* plate = PlateOf(bc);
    if (!plate) return;
    plate->mName = name;
    if (plate->mLabelName) plate->mLabelName->SetText(name);
    plate->UpdateAnchors();
}

void HeadsDisplay::UpdateForce(const IHeadDisplay* bc, uint32_t force) {
    HeadTexInfo* plate = PlateOf(bc);
    if (!plate) return;
    const std::string name = GetForceName(force);
    if (plate->mForceIcon) plate->mForceIcon->SetSpriteName(name);
    // The flag is recorded even in OnlyNameMode, while the icon's visibility is changed only
    // outside that mode.
    plate->HasForce = !name.empty();
    if (!plate->OnlyNameMode && plate->mForceIcon) plate->mForceIcon->SetEnabled(!name.empty());
    plate->UpdateAnchors();
}

// The icon needs both the vip flag and a level other than 0: vip with level 0 hides it, as does
// level 3 without vip.
void HeadsDisplay::UpdateVip(const IHeadDisplay* bc, bool vip, int32_t viplevel) {
    HeadTexInfo* plate = PlateOf(bc);
    if (!plate) return;
    plate->HasVipIcon = vip && viplevel != 0;
    // Losing VIP hides the icon in OnlyNameMode too; the line below, which can also show it, is
    // skipped in that mode.
    if (!vip && plate->mVipIcon) plate->mVipIcon->SetEnabled(false);
    if (!plate->OnlyNameMode && plate->mVipIcon) plate->mVipIcon->SetEnabled(vip && viplevel != 0);
    plate->UpdateAnchors();
}

void HeadsDisplay::UpdateVipLevel(const IHeadDisplay* bc, int32_t, int32_t) {
    HeadTexInfo* plate = PlateOf(bc);
    if (!plate) return;
    plate->HasVipLevel = false;
    if (plate->mVipLevel) {
        plate->mVipLevel->SetSpriteName(std::string());
        if (!plate->OnlyNameMode) plate->mVipLevel->SetEnabled(false);
    }
    plate->UpdateAnchors();
}

// Sets or removes the guild line. The plate's guild fields are updated in OnlyNameMode as well,
// although the line itself is not switched on then.
void HeadsDisplay::UpdateSchool(const IHeadDisplay* bc, const std::string& school, uint32_t clanid, int32_t opt,
                                bool) {
    HeadTexInfo* plate = PlateOf(bc);
    if (!plate) return;
    GameObjectRef line = plate->mLabelSchool ? GameObjectRef(plate->mLabelSchool->gameObject()) : GameObjectRef{};
    if (school.empty()) {
        if (line) plate->SetTextInfoSelf(line, false);
        plate->HasSchool = false;
        plate->SetSchoolPosition(false);
        plate->mSchool = school;
        plate->clanid = clanid;
    } else {
        // The label gets the decorated text from ClanData, while mSchool keeps the plain guild
        // text that was passed in.
        if (plate->mLabelSchool) plate->mLabelSchool->SetText(ClanData::getClanHead(bc, school, int32_t(clanid), opt));
        plate->mSchool = school;
        plate->HasSchool = true;
        plate->SetSchoolPosition(true);
        if (!plate->OnlyNameMode && line) plate->SetTextInfoSelf(line, true);
        plate->clanid = clanid;
        UpdateSelfAndRemoteName(bc, plate->mLabelSchool.get());
    }
    // Comes after the branches so that clan id 0 hides the line even when a text was given and
    // just shown.
    if (clanid == 0 && line) plate->SetTextInfoSelf(line, false);
    plate->UpdateAnchors();
    // SetTitlePos reads whether the guild line is active, so it must follow every change of that
    // line's visibility above.
    SetTitlePos(plate);
}

// For callers whose guild text is unchanged: only the anchors and the title row are placed again.
void HeadsDisplay::UpdateSchool(const IHeadDisplay* bc) {
    HeadTexInfo* plate = PlateOf(bc);
    if (!plate) return;
    plate->UpdateAnchors();
    SetTitlePos(plate);
}

// Writes to the same label and fields as the marriage line in ApplyTitleInfo, so whichever of the
// two ran last is what the plate shows.
void HeadsDisplay::UpdateRealm(const IHeadDisplay* bc, const std::string& wuxun, bool) {
    HeadTexInfo* plate = PlateOf(bc);
    if (!plate) return;
    if (!plate->OnlyNameMode && plate->mLabelWuxun)
        plate->SetTextInfoSelf(GameObjectRef(plate->mLabelWuxun->gameObject()), !wuxun.empty());
    plate->haswuxun = !wuxun.empty();
    plate->mwuxun = wuxun;
    if (plate->mLabelWuxun) plate->mLabelWuxun->SetText(wuxun);
    plate->UpdateAnchors();
}

// Finds the plate by its anchor transform, not by a head display, and changes the first match
// only. Camps above 1 have no sprite name and are refused before the search.
void HeadsDisplay::ChangeCamp(engine::Ref<engine::Transform> owner, uint32_t camp) {
    if (!owner || camp > 1) return;
    for (auto& p : mHeadInfos) {
        if (!p || p->mOwner != owner) continue;
        if (p->mForceIcon) {
            p->mForceIcon->SetSpriteName(GetForceName(camp));
            p->mForceIcon->SetEnabled(true);
        }
        return;
    }
}

// Null means no news and changes nothing, whereas an empty list switches all titles off.
void HeadsDisplay::UpdateTitles(const IHeadDisplay* bc, const std::vector<int32_t>* titleId) {
    if (!titleId) return;
    if (HeadTexInfo* plate = PlateOf(bc)) RefeshTitle(plate, titleId);
}

// One id list feeds two rows: sprites for category 2 and text labels for category 1. Position i in
// the list maps to slot i in both. With a category 1 id first and a category 2 id second, label 0
// and sprite 1 are shown and the other slots are off.
void HeadsDisplay::RefeshTitle(HeadTexInfo* headinfo, const std::vector<int32_t>* titles) {
    if (!headinfo || !titles) {
        engine::LogError("error refesh titles");
        return;
    }
    const bool mayShow = !Pad_SystemSetData::Instance().HideTitle &&
                         !(PlayerManager::characterInfo && PlayerManager::characterInfo->IsInFuyinJindiCopy);
    const auto* table = LoadConfigManager::TitleContainer;
    // Null covers every reason not to show a slot: titles hidden, list too short, table not loaded
    // or id unknown. Both loops therefore run over all slots and switch off what is left from
    // before.
    auto rowOf = [&](size_t i) -> const T_base_title* {
        if (!mayShow || i >= titles->size() || !table) return nullptr;
        return table->dict.Get((*titles)[i]);
    };
    for (size_t i = 0; i < headinfo->titles.size(); ++i) {
        UISprite* slot = headinfo->titles[i].get();
        if (!slot) continue;
        slot->gameObject()->SetActive(false);
        const T_base_title* row = rowOf(i);
        if (!row || row->CATEGORY != 2) continue;
        slot->gameObject()->SetActive(true);
        slot->SetSpriteName(row->ICON);
        slot->MakePixelPerfect();
    }
    // The grid is laid out after its slots are switched, so that it works on the final set.
    if (headinfo->titlesParent) headinfo->titlesParent->Reposition();
    int shown = 0;
    for (size_t i = 0; i < headinfo->title_labs.size(); ++i) {
        UILabel* slot = headinfo->title_labs[i].get();
        if (!slot) continue;
        slot->gameObject()->SetActive(false);
        const T_base_title* row = rowOf(i);
        if (!row || row->CATEGORY != 1) continue;
        slot->gameObject()->SetActive(true);
        SetTitleNameShow(*slot, *row);
        ++shown;
    }
    if (headinfo->titlesLabParent) headinfo->titlesLabParent->Reposition();
    // Must run before the y below is read, since it sets the label row's height.
    SetTitlePos(headinfo);
    if (headinfo->titlesParent && headinfo->titlesLabParent) {
        // Puts the sprite row above the text titles. With the label row at y 47, two titles shown
        // and a cell height of 30, the sprites go to 47 + 60 - 20 = 87; with no text title they go
        // to 27.
        const float y = headinfo->titlesLabParent->transform()->localPosition().y;
        const float h = headinfo->titlesLabParent->cellHeight;
        headinfo->titlesParent->transform()->SetLocalPosition({0, y + float(shown) * h - 20, 0});
    }
    headinfo->UpdateAnchors();
}

void HeadsDisplay::SetTitleNameShow(UILabel& label, const T_base_title& title) {
    // The title page's drawing is the one look of a title name.
    BagTitle::SetTitleNameShow(&label, &title);
}

// The title row moves up to 79 only when the guild line and the marriage or realm line are both
// active; with one of them or neither it sits at 47.
void HeadsDisplay::SetTitlePos(HeadTexInfo* headinfo) {
    if (!headinfo || !headinfo->titlesLabParent) return;
    const bool both = headinfo->mLabelWuxun && headinfo->mLabelWuxun->gameObject()->activeSelf() &&
                      headinfo->mLabelSchool && headinfo->mLabelSchool->gameObject()->activeSelf();
    headinfo->titlesLabParent->transform()->SetLocalPosition({0, both ? 79.0f : 47.0f, 0});
}

// ---------------------------------------------------------------- general plates

void HeadsDisplay::UpdateGeneralHead(const IHeadDisplay* owner, const std::string& realName, int32_t groupType,
                                     const std::vector<int32_t>* bufflist) {
    // Plates in general groups are found by group and the owner's stored index, not through
    // PlateOf. Their line has no realm or server prefix.
    if (!owner) return;
    HeadTexInfo* plate = GetGeneralHeadinfo(groupType, owner->mHeadInfoIndex_HeadDisplay());
    if (!plate) return;
    if (plate->mLabelName) plate->mLabelName->SetText(GetAllianceColor(owner) + realName);
    plate->SetBuffEffect(false, bufflist);
}
