// The creation page of the role screen: career and sex picks, the career's information, the
// random and typed name, and the create request.
#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_createrole.h"
#include "config/tables/T_base_general.h"
#include "features/login/role/CharBuildSceneBinds.h"
#include "session/LoginSession.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/login/CharacterBuilder.h"
#include "features/login/LoginPanel.h"
#include "hotfix/Hook.h"
#include "net/CServicesLogin.h"
#include "net/NetworkManager.h"
#include "platform/PlatformSdkManager.h"
#include "protocol/MessageID.h"
#include "resources/PreloadObjectManager.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "world/effects/audio/AudioManager.h"

namespace {

// The button object's name carries the value: "btn_job3" stands for career 3 and "btn_sex1" for
// sex 1. DoRandomCarr builds such names to find a toggle, and the click handlers strip the prefix
// to read the value back, so renaming a button in the scene breaks both.
constexpr const char* kJobPrefix = "btn_job";
constexpr const char* kSexPrefix = "btn_sex";

void ClickSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

// Skips an empty reference and an object already in the wanted state, so callers pass optional
// scene objects without testing them first.
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

// The toggles under a parent, in child order.
std::vector<engine::Ref<UIToggle>> TogglesOf(const engine::Ref<engine::GameObject>& parent) {
    std::vector<engine::Ref<UIToggle>> out;
    if (!parent) return out;
    engine::Transform* t = parent->transform().get();
    // Children without a UIToggle are left out, so a position in the result equals the child index
    // only when every child before it has one. SetLeftTog depends on this order.
    for (int i = 0; i < t->childCount(); ++i)
        if (auto tog = t->GetChild(i)->gameObject()->GetComponent<UIToggle>()) out.push_back(tog);
    return out;
}

// "btn_job3" with the prefix "btn_job" gives "3". A name that does not start with the prefix comes
// back whole.
std::string Suffix(const std::string& name, const char* prefix) {
    const std::string p(prefix);
    return name.rfind(p, 0) == 0 ? name.substr(p.size()) : name;
}

// Null until the language database is there, so each use tests it.
const DataBase* Db() { return LoadConfigManager::languageDatabase; }

// Callers compare the result with what they passed in: a difference means that something was
// replaced. With no database the text comes back as it was.
std::string Shield(const std::string& text) {
    const DataBase* db = Db();
    return db ? db->ShieldString(text) : text;
}

// The search resumes where the last match was erased, so neighbouring matches go too: "a\n\nb"
// becomes "ab". The text to remove must not be empty, since an empty match erases nothing and the
// loop would not end.
void RemoveAll(std::string& s, const std::string& what) {
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at)) s.erase(at, what.size());
}

// UTF-16 units of a UTF-8 text: four-byte sequences count two.
size_t Utf16Length(const std::string& s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // Continuation bytes have the form 10xxxxxx and belong to a character already counted at
        // its lead byte.
        if ((c & 0xC0) == 0x80) continue;
        // A lead byte from 0xF0 up starts a code point above U+FFFF, which UTF-16 stores as a
        // surrogate pair. A three-byte Chinese character counts 1, an emoji of four bytes counts
        // 2.
        n += c >= 0xF0 ? 2 : 1;
    }
    return n;
}

// Whether a code point shows nothing of its own: controls (C0, DEL, C1), format characters
// (soft hyphen, zero-width and direction marks, word joiners, byte-order mark, tags), line and
// paragraph separators and blanks other than the space the input already removes.
bool Invisible(char32_t c) {
    struct Range {
        char32_t from, to;
    };
    // Both ends of a range belong to it. The scan tests the ranges one by one and needs no
    // sorting, so a new range can go anywhere. The plain space U+0020 is in none of them.
    static constexpr Range kRanges[] = {
        {0x0000, 0x001F}, {0x007F, 0x00A0}, {0x00AD, 0x00AD}, {0x0600, 0x0605}, {0x061C, 0x061C},
        {0x06DD, 0x06DD}, {0x070F, 0x070F}, {0x115F, 0x1160}, {0x1680, 0x1680}, {0x180E, 0x180E},
        {0x2000, 0x200F}, {0x2028, 0x202F}, {0x205F, 0x206F}, {0x3000, 0x3000}, {0x3164, 0x3164},
        {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF9, 0xFFFB}, {0x110BD, 0x110BD}, {0x1D173, 0x1D17A},
        {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
    };
    for (const Range& r : kRanges)
        if (c >= r.from && c <= r.to) return true;
    return false;
}

// Whether a UTF-8 text holds an invisible character or a broken sequence (which would show as
// nothing or as a replacement mark on other players' screens).
bool HasHiddenCharacter(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char lead = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte give the sequence length. A continuation byte in lead
        // position, or a byte from 0xF8 up, gives 0 and makes the text count as broken.
        const size_t len = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
        // The length test must come before the continuation bytes are read: a text that ends
        // inside a sequence would otherwise be read past its end.
        if (len == 0 || i + len > s.size()) return true;
        // Keeps the payload bits of the lead byte; each continuation byte then adds six more. For
        // E3 80 80 the lead leaves 3, the next two steps give 0xC0 and 0x3000, and that code point
        // is in the table, so the text is reported.
        char32_t c = len == 1 ? lead : len == 2 ? lead & 0x1F : len == 3 ? lead & 0x0F : lead & 0x07;
        for (size_t k = 1; k < len; ++k) {
            const unsigned char cont = static_cast<unsigned char>(s[i + k]);
            if ((cont & 0xC0) != 0x80) return true;
            c = (c << 6) | (cont & 0x3F);
        }
        if (Invisible(c)) return true;
        i += len;
    }
    return false;
}

// Returns a reference, so the empty result has to be a static that outlives the call; the other
// results live as long as the list passed in.
const std::string& Draw(const std::vector<std::string>& list) {
    static const std::string empty;
    if (list.empty()) return empty;
    // The upper bound is exclusive and one short: the last entry is never drawn.
    const int count = int(list.size());
    // A list with one entry takes index 0 directly, because the shortened range would be empty.
    // With three entries the draw is between 0 and 1.
    const int i = count <= 1 ? 0 : engine::Random::Range(0, count - 1);
    return list[size_t(i)];
}

// Null when the table is not loaded as well as when it has no row for the career.
const T_base_createrole* CareerRow(uint32_t carr) {
    const auto* t = LoadConfigManager::CreatContainer;
    return t ? t->dict.Get(int32_t(carr)) : nullptr;
}

}  // namespace

void CharacterBuilder::OnClickCreatChar() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__OnClickCreatChar_Void__Delegate", this);
    ClickSound();
    Show(mCharChoosePanel, false);
    Show(mCharBuilderPanel, true);
    // Set before the calls below, as code that shows a career works on the page named here.
    currPage = 0;
    // The suggested name follows the sex field as it stands, the same value that picks the sex
    // toggle further down.
    if (playerName) playerName->SetValue(getPlayerName());
    SetDefault();
    // The career showcases stand in the role scene; the last role's preview model goes.
    if (CharBuildSceneBinds* scene = FindGameBind()) scene->ShowHideSelectChar(true);
    HideShowSpawnedModel(false);
    // The page opens with no career toggle on, while the sex toggle that matches the field is on:
    // with sex 1 that is "btn_sex1".
    for (auto& tog : TogglesOf(carrToggleParent)) tog->Set(false, true);
    for (auto& tog : TogglesOf(sexToggleParent))
        tog->Set(tog->gameObject()->name() == kSexPrefix + std::to_string(sex), true);
    // Passing false hides the InitObjs; they appear with the first career or sex click.
    HideInitRole(false);
}

// Nothing is drawn at random here: the career is the one the field already holds. The sex must be
// reset before the second loop, which builds the wanted toggle name from it.
void CharacterBuilder::DoRandomCarr() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__DoRandomCarr_Void__Delegate", this);
    sex = 0;
    for (auto& tog : TogglesOf(carrToggleParent)) {
        const bool on = tog->gameObject()->name() == kJobPrefix + std::to_string(carr);
        tog->Set(on, on);
    }
    for (auto& tog : TogglesOf(sexToggleParent)) {
        const bool on = tog->gameObject()->name() == kSexPrefix + std::to_string(sex);
        tog->Set(on, on);
        if (on) OnToggleSex();
    }
}

// A career click keeps the chosen sex and shows the InitObjs. For "btn_job2" the career becomes 2,
// and that value is what OnClickCreat later sends.
void CharacterBuilder::OnClickJob(GameObjectRef go) {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__OnClickJob_GameObject_Void__Delegate", this, go);
    if (!go) return;
    HideInitRole(true);
    ClickSound();
    carr = ExtensionMethods::ToUint(Suffix(go->name(), kJobPrefix));
    PlayCharacterAni(carr, sex);
}

// The counterpart of OnClickJob: the career stays and only the sex changes. The typed name is left
// alone, even if it was drawn for the other sex.
void CharacterBuilder::OnClickSex(GameObjectRef go) {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__OnClickSex_GameObject_Void__Delegate", this, go);
    if (!go) return;
    sex = ExtensionMethods::ToUint(Suffix(go->name(), kSexPrefix));
    PlayCharacterAni(carr, sex);
    HideInitRole(true);
}

void CharacterBuilder::OnToggleSex() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__OnToggleSex_Void__Delegate", this);
    // Reads the toggle that changed; the pick itself comes with the click.
    (void)UIToggle::current;
}

// The parameter works against its name: true shows the InitObjs and false hides them.
void CharacterBuilder::HideInitRole(bool hide) {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__HideInitRole_Boolean_Void__Delegate", this, hide);
    for (auto& go : InitObjs) Show(go, hide);
}

// ---------------------------------------------------------------- career information

void CharacterBuilder::ShowJobInfo(uint32_t carrer) {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__ShowJobInfo_UInt32_Void__Delegate", this, carrer);
    // Runs before the row lookup, so the fixed captions are filled even for a career without a
    // row. In that case the details of the career shown before stay.
    SetDefault();
    const T_base_createrole* row = CareerRow(carrer);
    if (!row) return;
    SetRoleTitle(row->CARR_NAME);
    SetJobDesc(row->CARR_INTRODUCE);
    SetJobSkill(row->CARR_SKILL);
    SetTransfromLabs(row->CHANGEJOB);
    SetTransfromIcon(row->JOB_ICON);
}

void CharacterBuilder::SetDefault() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__SetDefault_Void__Delegate", this);
    // The captions are filled once per builder object and later calls return here, which lets both
    // OnClickCreatChar and ShowJobInfo call this freely. A caption text that changes afterwards is
    // not picked up.
    if (!_firstSet) return;
    _firstSet = false;
    using common::GameTexts;
    if (CoreLab) CoreLab->SetText(GameTexts::Language("CarrName", "CoreSkill"));
    if (TransfromLab) TransfromLab->SetText(GameTexts::Language("CarrName", "TransfromDic"));
    if (SelectTitle) SelectTitle->SetText(GameTexts::Language("CarrName", "SelectJob"));
    // The labels come in pairs that share a career name: labels 0 and 1 take "carrer1", labels 6
    // and 7 take "carrer4". Labels after the eighth are left as they are.
    for (size_t i = 0; i < CarrLabs.size() && i < 8; ++i)
        if (CarrLabs[i]) CarrLabs[i]->SetText(GameTexts::Language("common", "carrer" + std::to_string(i / 2 + 1)));
}

void CharacterBuilder::SetRoleTitle(const std::string& carrName) {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__SetRoleTitle_String_Void__Delegate", this, carrName);
    // An empty key leaves the previous title and name in place.
    if (carrName.empty()) return;
    const std::vector<std::string> parts =
        ExtensionMethods::StringSplit(common::GameTexts::Language("CarrName", carrName), "_");
    // The first part is the career's name, the rest its title: "A_B" gives name A and title B,
    // "A_B_C" gives title "B|C". With any other number of parts the title is cleared.
    std::string title;
    if (parts.size() == 2) title = parts[1];
    if (parts.size() == 3) title = parts[1] + "|" + parts[2];
    if (JobTitle) JobTitle->SetText(title);
    if (JobName) JobName->SetText(parts.empty() ? std::string() : parts[0]);
}

void CharacterBuilder::SetJobDesc(const std::string& introduce) {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__SetJobDesc_String_Void__Delegate", this, introduce);
    if (JobDesc) JobDesc->SetText(common::GameTexts::Language("CarrIntroduce", introduce));
}

// Spreads the ids of a ";" list over the skill slots in order. With three ids and four slots the
// fourth slot is hidden; ids beyond the last slot are dropped. An empty list changes nothing.
void CharacterBuilder::SetJobSkill(const std::string& skills) {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__SetJobSkill_String_Void__Delegate", this, skills);
    if (skills.empty()) return;
    const std::vector<std::string> ids = ExtensionMethods::StringSplit(skills, ";");
    for (size_t i = 0; i < ConreObj.size(); ++i) {
        Show(ConreObj[i], i < ids.size());
        if (i >= ids.size() || !ConreObj[i]) continue;
        GameObjectRef slot = ConreObj[i];
        CharacterBuilder* self = this;
        // Assigned anew on each career shown, so the slot has one handler however often this runs.
        UIEventListener::Get(slot)->onClick = [self](GameObjectRef go) { self->OnClickSkillIcon(go); };
        int32_t id = 0;
        const std::string& text = ids[i];
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
        // The whole text must be a number: "12a" parses as 12 but stops early and is refused, as
        // is a value too large for the type. The slot then shows the icon of skill 1 and keeps its
        // old name.
        if (ec != std::errc() || end != text.data() + text.size()) {
            engine::LogError("CharacterBuilder: skill id \"" + text + "\" is no number 职业技能配置错误了啊");
            id = 1;
        } else {
            // The click handler receives this object, so its name is what carries the skill id
            // there.
            slot->SetName(text);
        }
        if (i < ConreIcons.size() && ConreIcons[i]) {
            ConreIcons[i]->SetAtlas(GetPreloadedAtlas("AllIcon_Atlas2"));
            ConreIcons[i]->SetSpriteName(LoadConfigManager::GetSkillIcon(id));
        }
    }
}

void CharacterBuilder::SetTransfromLabs(const std::string& changeJob) {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__SetTransfromLabs_String_Void__Delegate", this, changeJob);
    if (changeJob.empty()) return;
    const std::vector<std::string> parts =
        ExtensionMethods::StringSplit(common::GameTexts::Language("ChangeJob", changeJob), "_");
    // Labels without a matching part are hidden, so names from a career with more parts do not
    // linger; parts beyond the last label are dropped.
    for (size_t i = 0; i < TransfromNameLab.size(); ++i) {
        if (!TransfromNameLab[i]) continue;
        Show(TransfromNameLab[i]->gameObject(), i < parts.size());
        if (i < parts.size()) TransfromNameLab[i]->SetText(parts[i]);
    }
}

// Unlike the labels, the parts are used directly as sprite names, with no language lookup. No
// atlas is set here, so the names must exist in the atlas each sprite already has.
void CharacterBuilder::SetTransfromIcon(const std::string& icons) {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__SetTransfromIcon_String_Void__Delegate", this, icons);
    if (icons.empty()) return;
    const std::vector<std::string> parts = ExtensionMethods::StringSplit(icons, ";");
    for (size_t i = 0; i < TransfromIcons.size(); ++i) {
        if (!TransfromIcons[i]) continue;
        Show(TransfromIcons[i]->gameObject(), i < parts.size());
        if (i < parts.size()) TransfromIcons[i]->SetSpriteName(parts[i]);
    }
}

std::shared_ptr<UIAtlas> CharacterBuilder::GetPreloadedAtlas(const std::string& name) {
    CORV_HOTFIX_HOOK(std::shared_ptr<UIAtlas>, "__CharacterBuilder__GetPreloadedAtlas_String_Object__Delegate", nullptr,
                     name);
    const PreloadObjectManager* preload = PreloadObjectManager::Instance();
    // Null when there is no preload manager; SetJobSkill hands the result straight to the sprite.
    return preload ? preload->GetPreloadUI(name) : nullptr;
}

void CharacterBuilder::OnClickSkillIcon(GameObjectRef go) {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__OnClickSkillIcon_GameObject_Void__Delegate", this, go);
}

// ---------------------------------------------------------------- name

std::string CharacterBuilder::getPlayerName() const {
    CORV_HOTFIX_HOOK(std::string, "__CharacterBuilder__getPlayerName_String__Delegate", this);
    const DataBase* db = Db();
    if (!db) return {};
    // Family and given name are drawn independently. Sex 0 uses the boys' list and every other
    // value the girls'. An empty list adds nothing, so the name may be only one half.
    return Draw(db->Surname_surname_list) + Draw(sex == 0 ? db->Surname_boyname_List : db->Surname_girlname_List);
}

void CharacterBuilder::OnClickRandomName() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__OnClickRandomName_Void__Delegate", this);
    if (playerName) playerName->SetValue(getPlayerName());
    ClickSound();
}

void CharacterBuilder::OnInputChange() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__OnInputChange_Void__Delegate", this);
    if (!playerName) return;
    // Shielding comes before the removals, so a forbidden word split by a space is joined only
    // afterwards. OnClickCreat shields the name again and refuses it there.
    std::string v = Shield(playerName->value());
    RemoveAll(v, "\n");
    RemoveAll(v, " ");
    // Written back only when the cleaning changed something, so a text that is already clean is
    // not set again while the player types.
    if (v != playerName->value()) playerName->SetValue(v);
}

// ---------------------------------------------------------------- create

void CharacterBuilder::OnClickCreat() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__OnClickCreat_Void__Delegate", this);
    ClickSound();
    std::string name = playerName ? playerName->value() : std::string();
    RemoveAll(name, "\n");
    if (playerName && name != playerName->value()) playerName->SetValue(name);
    // Returns nothing, which lets each check below show its tip and leave in one statement.
    auto refuse = [this](const char* key) { SetTips(common::GameTexts::Language("CreatRoleErr", key)); };
    const size_t length = Utf16Length(name);
    // Tested before the length, so an empty name gets its own message.
    if (name.empty()) return refuse("Error1");
    // The limits are in UTF-16 units, not bytes: three Chinese characters are nine bytes but count
    // 3 and pass, while three emoji count 6 and are refused.
    if (length < 2 || length > 5) return refuse("Error2");
    if (Shield(name) != name) return refuse("Error3");
    // A name is shown on other players' screens (head plates, chat, ranks), where "[" and "]"
    // open colour and link markup: such a name is refused like a forbidden word.
    if (name.find_first_of("[]") != std::string::npos) return refuse("Error3");
    // So is a name with a character that shows nothing (a tab, a zero-width space): it would
    // pass for another player's name.
    if (HasHiddenCharacter(name)) return refuse("Error3");
    if (carr == 0) return refuse("Error4");
    // Reached only when every check has passed, so a refused name leaves the sound playing.
    StopAllSound();
    // Without a connection nothing is sent on this click. The operation is noted and the login
    // flag cleared before the server is entered again, so both are already in place while the new
    // login runs.
    if (!NetSocket::NetworkManager::ClientHandle().IsConnected()) {
        cachedUIOperationType = eCharbuidlerOperationType::Create;
        if (LoginSession::instance) LoginSession::instance->IsLogined = false;
        LoginSession::EnterServer(LoginSession::GetServerByType(LoginPanel::LastLoginKey()));
        return;
    }
    engine::LogInfo("name:" + name + " carr:" + std::to_string(carr) + " sex:" + std::to_string(sex) +
                    " camp:" + std::to_string(camp));
    // The camp appears in the log line above but is not part of the request.
    CServicesLogin::SendSelectGender(int(sex), name, int(carr));
    // The wait can outlast this call by seconds, so the callback holds a reference it can test
    // instead of a bare pointer to the page.
    engine::Ref<CharacterBuilder> self(this);
    createWatch.Start({int32_t(Com::Message::MessageID::SSelectGender)}, kCreateAnswerSeconds,
                      [self](NetSocket::AnswerWatch::End end) {
                          // The page stays as it is, with the typed name: the next create click
                          // asks again. Every other end has told the player already.
                          if (!self || end != NetSocket::AnswerWatch::End::NoAnswer) return;
                          engine::LogError("role creation: the game server gave no answer within " +
                                           std::to_string(int(kCreateAnswerSeconds)) + " s");
                          self->SetTips(common::GameTexts::Language("logintips", "createNoAnswer"));
                      });
}

void CharacterBuilder::OnToggleCamp() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__OnToggleCamp_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // A toggle also reports being switched off; only the one that is now on may set the camp.
    if (!tog || !tog->value()) return;
    const std::string& name = tog->gameObject()->name();
    // "btn_good" gives 2, "btn_evil" gives 1 and any other toggle gives 3.
    camp = name == "btn_good" ? 2 : name == "btn_evil" ? 1 : 3;
}

void CharacterBuilder::OnClickCloseCamp() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__OnClickCloseCamp_Void__Delegate", this);
    Show(mChoseCampDialog, false);
}

void CharacterBuilder::OnClickSure() { CORV_HOTFIX_HOOK(void, "__CharacterBuilder__OnClickSure_Void__Delegate", this); }

void CharacterBuilder::OnClickRandomCamp() {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__OnClickRandomCamp_Void__Delegate", this);
    carr = 4;
    OnClickCreat();
}

void CharacterBuilder::SetLeftTog(uint32_t carr_) {
    CORV_HOTFIX_HOOK(void, "__CharacterBuilder__SetLeftTog_UInt32_Void__Delegate", this, carr_);
    const auto toggles = TogglesOf(carrToggleParent);
    // Careers count from 1 and toggles from 0, so career 3 switches on toggles[2]. Testing for 0
    // first matters because the unsigned subtraction would wrap. The toggle is found by position,
    // not by its name.
    if (carr_ >= 1 && carr_ <= toggles.size()) toggles[carr_ - 1]->Set(true, true);
}

std::string CharacterBuilder::getCarrLvl(int32_t carrlvl) {
    CORV_HOTFIX_HOOK(std::string, "__CharacterBuilder__getCarrLvl_Int32_String__Delegate", nullptr, carrlvl);
    if (carrlvl == 0) return {};
    std::string text = common::GameTexts::Language("CreatRole", "CarrLvl");
    const size_t at = text.find("{0}");
    // Replaces the first "{0}", three characters long: "Lv {0}" with 2 becomes "Lv 2". A text
    // without the placeholder is returned as it stands, and level 0 has already returned an empty
    // text.
    if (at != std::string::npos) text.replace(at, 3, std::to_string(carrlvl));
    return text;
}
