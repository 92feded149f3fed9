/*
 * Lists guilds to apply to and runs the form for founding one. Enabling the page closes the form
 * and the logo chooser and requests the guild list; HandleMsgClanList then redraws the rows from
 * ClanData. Applications are remembered in ClanData's applyedList, while logoId keeps the config
 * key of the chosen logo. BuildIcons makes the logos when the form is first opened,
 * OnClickIconSprite turns a tap into logoId, and _creatClan checks name, membership and logo
 * before it sends the creation request.
 */
#include "features/guild/panels/Clan_Create.h"

#include <algorithm>

#include "common/Extensions.h"
#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/ClanHomeTools.h"
#include "features/guild/panels/create_clan_line.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild.pb.h"
#include "ui/PadConst.h"
#include "ui/UIUtility.h"
#include "ui/links/UrlTrigger.h"
#include "uikit/UIButton.h"
#include "uikit/UIDragScrollView.h"
#include "uikit/UIGrid.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UITools.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using namespace clanhome;

CORV_TYPE(Clan_Create, ClanPageBase, Field("titleTexture", &Clan_Create::titleTexture),
          Field("gridParent", &Clan_Create::gridParent), Field("template_create", &Clan_Create::template_create),
          Field("noclan", &Clan_Create::noclan), Field("noclan_text", &Clan_Create::noclan_text),
          Field("create", &Clan_Create::create), Field("clan_name_input", &Clan_Create::clan_name_input),
          Field("btn_logo", &Clan_Create::btn_logo), Field("btn_logo_bg", &Clan_Create::btn_logo_bg),
          Field("icons", &Clan_Create::icons), Field("iconsParent", &Clan_Create::iconsParent),
          Field("iconsScroll", &Clan_Create::iconsScroll), Field("NameHeadLab", &Clan_Create::NameHeadLab),
          Field("LeaderHeadLab", &Clan_Create::LeaderHeadLab), Field("LevelHeadLab", &Clan_Create::LevelHeadLab),
          Field("NumHeadLab", &Clan_Create::NumHeadLab), Field("OneKeyLab", &Clan_Create::OneKeyLab),
          Field("CreateLab", &Clan_Create::CreateLab), Field("CreateTitleLab", &Clan_Create::CreateTitleLab),
          Field("LogoTitleLab", &Clan_Create::LogoTitleLab), Field("VipLab", &Clan_Create::VipLab),
          Field("ConfirmLab", &Clan_Create::ConfirmLab), Field("ConditionLab", &Clan_Create::ConditionLab),
          Method("OnClickOnekey", &Clan_Create::OnClickOnekey), Method("OnClickCreate", &Clan_Create::OnClickCreate),
          Method("OnClickIcon", &Clan_Create::OnClickIcon), Method("OnClickIconSprite", &Clan_Create::OnClickIconSprite),
          Method("OnClickCloseIcons", &Clan_Create::OnClickCloseIcons), Method("OnClickRandom", &Clan_Create::OnClickRandom),
          Method("OnClickVip", &Clan_Create::OnClickVip), Method("OnClickDoCreate", &Clan_Create::OnClickDoCreate),
          Method("OnClickCreateClose", &Clan_Create::OnClickCreateClose));

namespace {

constexpr const char* kTitle = "guildtitle";
constexpr const char* kShopLink = "openui_shop_5_needback";
// Searched for anywhere in a KEY of the general config table; the rows that contain it are the
// logos on offer.
constexpr const char* kLogoMark = "gicon";
constexpr int kLogoDepth = 3;
constexpr float kLogoWidth = 50, kLogoHeight = 56;
// UIUtility.verify's answer for an accepted name.
constexpr int32_t kNameAccepted = 100;

// Ties a label member to its text key. A pointer to member names no particular page, so one
// constant table serves any instance, and Init resolves it with this->*.
struct Caption {
    engine::Ref<UILabel> Clan_Create::*label;
    const char* key;
};
// The keys belong to the "guildUI" text group. A further caption needs a label member and an entry
// here; Init picks it up without a change.
constexpr Caption kCaptions[] = {
    {&Clan_Create::NameHeadLab, "clanname"},        {&Clan_Create::LeaderHeadLab, "clanplayername"},
    {&Clan_Create::LevelHeadLab, "clanlevel"},      {&Clan_Create::NumHeadLab, "clannum"},
    {&Clan_Create::OneKeyLab, "oneClickApplicaton"}, {&Clan_Create::CreateLab, "createGuild"},
    {&Clan_Create::CreateTitleLab, "createGuildName"}, {&Clan_Create::LogoTitleLab, "chooseBadge"},
    {&Clan_Create::VipLab, "becomeVip"},            {&Clan_Create::ConfirmLab, "confirmCreate"},
    {&Clan_Create::ConditionLab, "createCondition"},
};

// Looks the guild up in the list that OnClickOnekey appends to, which is what keeps that method
// from applying twice.
bool Applied(const ClanData& clan, int32_t guildId) {
    return std::find(clan.applyedList.begin(), clan.applyedList.end(), guildId) != clan.applyedList.end();
}

}  // namespace

void Clan_Create::Start() {
    CORV_HOTFIX_HOOK(void, "__Clan_Create__Start_Void__Delegate", this);
    Init();
}

void Clan_Create::Init() {
    CORV_HOTFIX_HOOK(void, "__Clan_Create__Init_Void__Delegate", this);
    // Init is public as well as called by Start; the flag turns a later call into a no-op.
    if (_started) return;
    _started = true;
    if (titleTexture) LoadTextureUi(titleTexture, kTitle, true, {});
    for (const Caption& c : kCaptions) SetText(this->*c.label, Lang("guildUI", c.key));
    if (clan_name_input) clan_name_input->SetDefaultText(Lang("guildUI", "enterGuildName"));
    SetText(noclan_text, Lang("guildUI", "noclan"));
}

void Clan_Create::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Clan_Create__OnEnable_Void__Delegate", this);
    // Each showing starts at the guild list, with both overlays closed. A logo chosen earlier
    // stays in logoId.
    Show(create, false);
    Show(icons, false);
    CServicesGuild::SendGuildGetGuildList(1, 0);
}

void Clan_Create::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Clan_Create__OnDisable_Void__Delegate", this);
    // Releases the lock that OnClickOnekey sets, so a batch can be sent again after the page has
    // been closed and reopened.
    oneKey = false;
}

void Clan_Create::HandleMsgClanList() {
    CORV_HOTFIX_HOOK(void, "__Clan_Create__HandleMsgClanList_Void__Delegate", this);
    UpdateGuildList();
}

void Clan_Create::UpdateGuildList() {
    CORV_HOTFIX_HOOK(void, "__Clan_Create__UpdateGuildList_Void__Delegate", this);
    const ClanData* clan = Clan();
    if (!clan) return;
    // Works on a copy so that dropping null entries leaves ClanData untouched. Dropping them keeps
    // the row indexes dense: guild A, null, guild B fill rows 0 and 1.
    std::vector<std::shared_ptr<Com::Message::GuildMsg>> list = clan->guild_list;
    std::erase(list, nullptr);
    Show(noclan, list.empty());
    GrowRows(clanList, list.size(), template_create, gridParent ? gridParent->gameObject() : nullptr);
    // Walks the pooled rows rather than the guilds: with 8 rows and 5 guilds, rows 5 to 7 are
    // hidden and kept for a longer list.
    for (size_t i = 0; i < clanList.size(); ++i) {
        if (!clanList[i]) continue;
        const bool shown = i < list.size();
        clanList[i]->gameObject()->SetActive(shown);
        if (shown) clanList[i]->SetData(list[i], int32_t(i));
    }
    if (gridParent) gridParent->Reposition();
}

// Applies to the first kOneKeyApplications guilds not applied to yet. Null and already applied
// entries do not use up the quota: of 8 guilds with the first two applied to, the third to the
// seventh get a request.
void Clan_Create::OnClickOnekey() {
    CORV_HOTFIX_HOOK(void, "__Clan_Create__OnClickOnekey_Void__Delegate", this);
    ClanData* clan = Clan();
    if (oneKey || !clan) return;
    int32_t sent = 0;
    for (const auto& guild : clan->guild_list) {
        if (sent >= kOneKeyApplications) break;
        if (!guild || Applied(*clan, guild->guildid())) continue;
        CServicesGuild::SendGuildJoin(guild->guildid());
        // Recorded at once, without waiting for an answer, so the redraw below and later presses
        // already count this guild as applied to.
        clan->applyedList.push_back(guild->guildid());
        // Set only when a request went out; a press that finds no guild to apply to leaves the
        // button usable.
        oneKey = true;
        ++sent;
    }
    UpdateGuildList();
}

void Clan_Create::BuildIcons() {
    CORV_HOTFIX_HOOK(void, "__Clan_Create__BuildIcons_Void__Delegate", this);
    if (!iconsParent) {
        engine::LogError("guild list: the logo chooser has no parent for its logos");
        return;
    }
    // The objects and iconlist are emptied together, so the list keeps no entry for a deleted
    // logo.
    Extensions::DeleteAllChildren(iconsParent);
    iconlist.clear();
    const auto* general = LoadConfigManager::generalContainer;
    if (!general) return;
    engine::Ref<Clan_Create> self(this);
    for (const T_base_general& row : general->list) {
        if (row.KEY.find(kLogoMark) == std::string::npos) continue;
        // VALUE is the sprite's name in the atlas of the current logo, so the chooser and the
        // preview draw from the same atlas.
        engine::Ref<UISprite> sprite =
            UITools::AddSprite(iconsParent, btn_logo_bg ? btn_logo_bg->atlas() : nullptr, row.VALUE, kLogoDepth);
        if (!sprite) continue;
        engine::Ref<engine::GameObject> go = sprite->gameObject();
        // The object's name carries the config key: OnClickIconSprite reads it back as logoId, so
        // it must not be changed for display purposes.
        go->SetName(row.KEY);
        sprite->MakePixelPerfect();
        sprite->autoResizeBoxCollider = true;
        engine::Ref<engine::BoxCollider> box = go->AddComponent<engine::BoxCollider>();
        box->size = engine::Vector3{kLogoWidth, kLogoHeight, 0};
        engine::Ref<UIButton> button = go->AddComponent<UIButton>();
        // The handler gets no argument and is the same for each logo; the method finds the tapped
        // one through UIButton::current.
        button->onClick.push_back(EventDelegate([self] {
            if (self) self->OnClickIconSprite();
        }));
        // The logo's own collider receives the touch, so this passes a drag that begins on a logo
        // on to the scroll view.
        go->AddComponent<UIDragScrollView>()->scrollView = iconsScroll;
        iconlist.push_back(sprite);
    }
}

void Clan_Create::OnClickCreate() {
    CORV_HOTFIX_HOOK(void, "__Clan_Create__OnClickCreate_Void__Delegate", this);
    // The logos are made on the first opening only. The flag is set before the build, so a build
    // that ends early is not repeated either.
    if (!_iconsBuilt) {
        _iconsBuilt = true;
        BuildIcons();
    }
    Show(create, true);
}

void Clan_Create::OnClickIcon() {
    CORV_HOTFIX_HOOK(void, "__Clan_Create__OnClickIcon_Void__Delegate", this);
    Show(icons, true);
}

void Clan_Create::OnClickIconSprite() {
    CORV_HOTFIX_HOOK(void, "__Clan_Create__OnClickIconSprite_Void__Delegate", this);
    // UIButton sets this while it runs its click handlers, so the method works only as such a
    // handler and returns when called from elsewhere.
    UIButton* tapped = UIButton::current;
    if (!tapped) return;
    engine::Ref<UISprite> sprite = tapped->gameObject()->GetComponent<UISprite>();
    if (!sprite) return;
    Show(icons, false);
    // The button needs the name as well as the sprite, because a UIButton puts its normal sprite
    // back when its state changes.
    if (btn_logo_bg) btn_logo_bg->SetSpriteName(sprite->spriteName());
    if (btn_logo) btn_logo->SetNormalSprite(sprite->spriteName());
    // This is the config KEY given by BuildIcons, not the sprite name, which comes from VALUE.
    logoId = tapped->gameObject()->name();
}

void Clan_Create::OnClickCloseIcons() {
    CORV_HOTFIX_HOOK(void, "__Clan_Create__OnClickCloseIcons_Void__Delegate", this);
    Show(icons, false);
}

std::optional<std::string> Clan_Create::getPlayerName() {
    // The method is static, so there is no instance to hand to the hook.
    CORV_HOTFIX_HOOK(std::optional<std::string>, "__Clan_Create__getPlayerName_String__Delegate", nullptr);
    const DataBase* db = LoadConfigManager::languageDatabase;
    // Both lists need at least one entry, as the draw below would otherwise index into an empty
    // vector.
    if (!db || db->Clanname_first_list.empty() || db->Clanname_second_List.empty()) {
        engine::LogWarning("guild list: no guild names to draw a random name from");
        return std::nullopt;
    }
    const auto& first = db->Clanname_first_list;
    const auto& second = db->Clanname_second_List;
    // Relies on the integer Range leaving out its upper bound: for 10 entries the index runs from
    // 0 to 9. The halves are drawn independently, so lists of 10 and 20 give up to 200 names.
    return first[size_t(engine::Random::Range(0, int(first.size())))] +
           second[size_t(engine::Random::Range(0, int(second.size())))];
}

void Clan_Create::OnClickRandom() {
    CORV_HOTFIX_HOOK(void, "__Clan_Create__OnClickRandom_Void__Delegate", this);
    if (std::optional<std::string> name = getPlayerName(); name && clan_name_input) clan_name_input->SetValue(*name);
}

void Clan_Create::OnClickVip() {
    CORV_HOTFIX_HOOK(void, "__Clan_Create__OnClickVip_Void__Delegate", this);
    UrlTrigger::Linkfun(std::string(kShopLink), nullptr, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

void Clan_Create::OnClickDoCreate() {
    CORV_HOTFIX_HOOK(void, "__Clan_Create__OnClickDoCreate_Void__Delegate", this);
    CreatClan();
}

void Clan_Create::CreatClan() {
    CORV_HOTFIX_HOOK(void, "__Clan_Create__CreatClan_Void__Delegate", this);
    Click();
    _creatClan();
}

// Runs the checks in a fixed order and stops at the first failure, so the player sees one tip at a
// time and nothing is sent until all of them pass.
void Clan_Create::_creatClan() {
    CORV_HOTFIX_HOOK(void, "__Clan_Create___creatClan_Void__Delegate", this);
    // A field the player never touched holds its prompt, as the label shows it; one emptied after an
    // edit holds nothing.
    const std::string name = !clan_name_input             ? std::string()
                             : clan_name_input->untouched() ? clan_name_input->defaultText()
                                                            : clan_name_input->value();
    // Compared by text, so a player who types the prompt itself as the name is refused as well.
    if (name == Lang("guildUI", "enterGuildName")) {
        Tip(Lang("privatemsg", "notcreat"), PopTipMsgType::SYSMSG_TYPE_MSGBOX);
        return;
    }
    // ShieldString returns the name with its blocked words altered, so a difference means it
    // contains one. Without the language database this check is skipped.
    if (const DataBase* db = LoadConfigManager::languageDatabase; db && db->ShieldString(name) != name) {
        Tip(Lang("guild", "cantUseWords"), PopTipMsgType::SYSMSG_TYPE_MSGBOX);
        return;
    }
    // The code becomes part of the text key: 3 would look up "notcreat_3", so a code that verify
    // can return needs its entry in "privatemsg".
    if (const int32_t code = UIUtility::verify(name, kMaxClanNameLength, 1); code != kNameAccepted) {
        Tip(Lang("privatemsg", "notcreat_" + std::to_string(code)), PopTipMsgType::SYSMSG_TYPE_RB1);
        return;
    }
    // A ClanId of 0 means no guild. Without role data the check is passed over.
    if (const RoleInfo* role = PlayerManager::characterInfo; role && role->ClanId() != 0) {
        Tip(Lang("guild", "haveJoinGuild"));
        return;
    }
    // Either sign of a missing choice is enough: no logo tapped yet, or the preview still showing
    // the placeholder sprite.
    if (logoId.empty() || (btn_logo_bg && btn_logo_bg->spriteName() == kNoLogoSprite)) {
        Tip(Lang("guild", "nologo"));
        return;
    }
    // The third argument is the localized default announcement, so its language is that of the
    // founder's client.
    CServicesGuild::SendGuildCreate(name, logoId, Lang("guildMain", "announcement"));
}

void Clan_Create::OnClickCreateClose() {
    CORV_HOTFIX_HOOK(void, "__Clan_Create__OnClickCreateClose_Void__Delegate", this);
    Show(create, false);
}
