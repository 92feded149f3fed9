/*
 * Fills and runs the card that shows another player from one info answer. A script door parses the
 * answer's bytes, loads the card and hands it the message; the card keeps a copy in ModelData,
 * rebuilds its map of worn pieces and writes the labels. ShowModel later reads both the copy and
 * the map to choose weapon and cloth styles, so an answer has to arrive before there is a model to
 * show. Hiding the card runs the close callback once and destroys the object, and the destructor
 * releases the pieces still held.
 */
#include "features/role/Pad_LookInfo.h"

#include <cstdint>
#include <string>
#include <vector>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "hotfix/ScriptDoor.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/item_records.pb.h"
#include "ui/GUIManager.h"
#include "ui/GuiModelBag.h"
#include "ui/PadConst.h"
#include "ui/UIDragRotation.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "world/entity/ModelEquipInfo.h"

using engine::Field;
using engine::Method;
using Com::Message::PlayerBackpackMsg;
using Com::Message::S_SHOW_PLAYER_INFO;

namespace {
// Nothing in the client opens the card: a downloaded script opens it with one info answer (the
// answer's bytes), or hands the open card a new one. The card destroys itself when hidden, so
// the held one is gone then and the next opening loads it again.
engine::Ref<Pad_LookInfo>& HeldCard() {
    // Built on first use, so the held reference does not depend on the order in which globals of
    // different files are initialised.
    static engine::Ref<Pad_LookInfo> card;
    return card;
}

// The message counts only when this returns true: a failed parse can leave it partly filled, so
// both doors return before they touch a card.
bool ReadAnswer(const std::vector<uint8_t>& bytes, S_SHOW_PLAYER_INFO& msg) {
    if (msg.ParseFromArray(bytes.data(), int(bytes.size()))) return true;
    engine::LogError("Pad_LookInfo door: the bytes given are no player info answer");
    return false;
}

// The answer is parsed before anything is loaded, so bad bytes cost one log line and no card
// appears.
void ScriptShowCard(std::vector<uint8_t> answer) {
    S_SHOW_PLAYER_INFO msg;
    if (!ReadAnswer(answer, msg)) return;
    GUIManager* ui = GUIManager::Instance();
    if (!ui) {
        engine::LogError("Pad_LookInfo door: no UI manager to open the info card");
        return;
    }
    // The callback can run after this function has returned, so it captures its own copy of msg
    // and not a reference to the local.
    ui->LoadPadAsync<Pad_LookInfo>("Pad_LookInfoCard", true, HeldCard(), true, [msg](engine::Ref<Pad_LookInfo> card) {
        if (!card) {
            engine::LogError("Pad_LookInfo door: the info card did not load");
            return;
        }
        // The card is recorded before its resources are in, so another ShowCard arriving meanwhile
        // passes this card to the loader and not an empty reference.
        HeldCard() = card;
        card->LoadResource([card, msg] {
            // The card can be gone by the time its resources are ready, hence this second test.
            if (!card) return;
            card->ShowPad(true);
            card->OnShowPlayerInfo(msg);
        });
    });
}

// Fills a card that is already open. The bytes are read first, so a bad answer is logged even when
// the object given has no card on it; a good answer for such an object is dropped quietly.
void ScriptOnShowPlayerInfo(engine::Ref<engine::GameObject> card, std::vector<uint8_t> answer) {
    S_SHOW_PLAYER_INFO msg;
    if (!ReadAnswer(answer, msg)) return;
    if (Pad_LookInfo* c = ILH::DoorTarget<Pad_LookInfo>(card)) c->OnShowPlayerInfo(msg);
}
}  // namespace

// The strings are the names seen from outside and need not match the C++ member:
// "OnShowPlayerInfo" here is the static door that takes raw bytes, not the member function of that
// name that takes a parsed message.
CORV_TYPE(Pad_LookInfo, PadBase, Field("BigTitleLab", &Pad_LookInfo::BigTitleLab), Field("InfoObj", &Pad_LookInfo::InfoObj),
          Field("HeadIcon", &Pad_LookInfo::HeadIcon), Field("TitleLab", &Pad_LookInfo::TitleLab),
          Field("NameLab", &Pad_LookInfo::NameLab), Field("ProValueLab", &Pad_LookInfo::ProValueLab),
          Field("gbisEquipmentItemsLeft", &Pad_LookInfo::gbisEquipmentItemsLeft),
          Field("gbisEquipmentItemsRight", &Pad_LookInfo::gbisEquipmentItemsRight),
          Field("gbisEquipmentItemsBottom", &Pad_LookInfo::gbisEquipmentItemsBottom),
          Field("FightValue", &Pad_LookInfo::FightValue), Field("ModelObj", &Pad_LookInfo::ModelObj),
          Field("ModelMgr", &Pad_LookInfo::ModelMgr), Field("tex", &Pad_LookInfo::tex),
          Method("ShowModel", &Pad_LookInfo::ShowModel), Method("CloseModel", &Pad_LookInfo::CloseModel),
          Method("Closed", &Pad_LookInfo::Closed), engine::StaticMethod("ShowCard", &ScriptShowCard),
          engine::StaticMethod("OnShowPlayerInfo", &ScriptOnShowPlayerInfo));

namespace {

// Written in two places, OnEnable and CloseModel, because SetPlayerMsg replaces the title with the
// player's name while the model is on view.
constexpr const char* kCardTitle = "查看信息";

// The target is cleared first, so it ends as an exact copy of the list, in the same order and with
// repeated keys kept.
void CopyPairs(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& from,
               std::vector<IntintMapMsg>& to) {
    to.clear();
    for (const auto& p : from) to.push_back(IntintMapMsg{p.key(), p.value()});
}

// A worn piece of the answer as the card holds it.
std::shared_ptr<EquipmentItem> MakeItem(const PlayerBackpackMsg& rec, const T_base_item* row) {
    // The cast is unchecked and relies on Create giving an EquipmentItem for this item type, so
    // the type passed and the cast must change together.
    auto item = std::static_pointer_cast<EquipmentItem>(BagItem::Create(BagItemType::Equement, rec.itemid()));
    item->ItemConfig = row;
    item->PlayerBackpackID = rec.playerbackpackid();
    item->PlayerID = rec.playerid();
    item->PetId = rec.newpetid();
    item->ItemId = rec.itemid();
    item->ItemIndex = rec.itemindex();
    item->Num = rec.num();
    item->IsBinding = rec.isbinding() != 0;
    item->StrongLevel = rec.stronglevel();
    item->AscriptionId = rec.ascriptionid();
    item->enchantLevel = rec.enchantlevel();
    item->PetChangeJoblevel = rec.petchangejoblevel();
    item->AvoidTime = rec.avoidtime();
    item->PartnerName = rec.partnername();
    item->Star = rec.star();
    item->QualificLevel = rec.zizhilevel();
    item->PartnerLevel = rec.partnerlevel();
    item->PartnerExp = uint32_t(rec.partnerexp());
    item->futiPos = rec.futipos();
    item->PartnerFightStatus = rec.partnerfightstatus();
    item->PartnerReliveTime = rec.partnerrelievetime();
    item->Tizhen = rec.tizhen();
    item->addExp = rec.addexp();
    item->HuanCaiId = rec.huancaiid();
    item->PartnerSkill.assign(rec.partnerskill().begin(), rec.partnerskill().end());
    // The viewed pieces carry the G attributes they have (the offered list stays with the item
    // tip); the card shows neither in its cells and reads them only for the model's style.
    CopyPairs(rec.ghuapromsg(), item->gHuaProMsg);
    CopyPairs(rec.addpromapmsg(), item->addProMapMsg);
    return item;
}

// A label that was not bound is skipped, which spares the callers a null test for each one.
void SetText(const engine::Ref<UILabel>& l, const std::string& t) {
    if (l) l->SetText(t);
}

}  // namespace

// OnDisable destroys the object without releasing anything itself, so the last answer's pieces are
// given back here.
Pad_LookInfo::~Pad_LookInfo() { ReleaseItems(); }

// Clearing the map after the loop matters: this runs for each new answer and again from the
// destructor, and an entry left behind would be released twice.
void Pad_LookInfo::ReleaseItems() {
    CORV_HOTFIX_HOOK(void, "__Pad_LookInfo__ReleaseItems_Void__Delegate", this);
    for (const auto& [id, item] : EquipmentPackIndexs) BagItemEntity::Release(item);
    EquipmentPackIndexs.Clear();
}

void Pad_LookInfo::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_LookInfo__Awake_Void__Delegate", this);
    PadBase::Awake();
    // Dragging needs a child named "ModelDrag" under the model area. Without it the card still
    // works, but the model cannot be turned.
    engine::Ref<engine::Transform> drag = ModelObj ? ModelObj->transform()->Find("ModelDrag") : nullptr;
    if (!drag) return;
    engine::Ref<UIEventListener> listener = UIEventListener::Get(drag->gameObject());
    // Handlers already there stay.
    UIEventListener::VectorDelegate before = listener->onDrag;
    // The handler holds a reference that it tests at each drag, where a bare this would give it no
    // way to notice that the card is gone.
    engine::Ref<Pad_LookInfo> self(this);
    listener->onDrag = [before, self](engine::Ref<engine::GameObject> go, engine::Vector2 delta) {
        if (before) before(go, delta);
        if (self) self->OnDragObject(go, delta);
    };
}

void Pad_LookInfo::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_LookInfo__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    SetText(BigTitleLab, kCardTitle);
}

void Pad_LookInfo::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_LookInfo__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
    if (OnCloseDo) {
        // The callback is moved out and the member emptied before the call. It therefore runs
        // once, and it may set a new OnCloseDo without overwriting the function that is being
        // executed.
        std::function<void()> act = std::move(OnCloseDo);
        OnCloseDo = nullptr;
        act();
    }
    // Destruction is requested last, so the callback still runs while the card exists.
    engine::Destroy(engine::Ref<engine::Object>(gameObject()));
}

void Pad_LookInfo::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_LookInfo__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
}

void Pad_LookInfo::OnShowPlayerInfo(const S_SHOW_PLAYER_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_LookInfo__OnShowPlayerInfo_S_SHOW_PLAYER_INFO_Void__Delegate", this, msg);
    // The copy is needed because ShowModel can be called long after the caller's message is gone.
    ModelData = msg;
    SetText(FightValue, std::to_string(msg.battlevalue()));
    // The cells are emptied before the pieces are released, because removeData looks into the item
    // that each cell holds.
    removeData();
    // An earlier answer's pieces would stand beside this player's: the card holds one answer.
    ReleaseItems();
    SetEquipmentData(&msg.backpacklist());
    SetInfoMsg(msg);
}

// Only a cell that holds an item with a config row is reset; empty cells are left as they are.
void Pad_LookInfo::removeData() {
    CORV_HOTFIX_HOOK(void, "__Pad_LookInfo__removeData_Void__Delegate", this);
    for (auto* group : {&gbisEquipmentItemsRight, &gbisEquipmentItemsLeft, &gbisEquipmentItemsBottom})
        for (const auto& cell : *group)
            if (cell && cell->bagItem() && cell->bagItem()->ItemConfig) cell->SetValue(GuiBagItem::Value{}, false);
}

void Pad_LookInfo::SetEquipmentData(const google::protobuf::RepeatedPtrField<PlayerBackpackMsg>* list) {
    CORV_HOTFIX_HOOK(void, "__Pad_LookInfo__SetEquipmentData_List_Void__Delegate", this, list);
    // Returning here adds nothing. OnShowPlayerInfo has just emptied the map, so a player without
    // equipment ends with no pieces and not with those of the previous player.
    if (!list || list->empty()) return;
    for (const PlayerBackpackMsg& rec : *list) {
        const T_base_item* row = LoadConfigManager::GetItemBaseConfig(std::to_string(rec.itemid()));
        // An id with no config row is skipped before an item is created, so there is nothing to
        // release.
        if (!row) continue;
        AddEquipments(MakeItem(rec, row));
    }
}

// Takes over the item: each non-null one ends either in the map or released, and the caller must
// not release it again.
void Pad_LookInfo::AddEquipments(const BagItemPtr& item) {
    CORV_HOTFIX_HOOK(void, "__Pad_LookInfo__AddEquipments_BagItem_Void__Delegate", this, item.get());
    if (!item) return;
    // All three groups need at least one cell. If one group is empty, no piece is kept, and
    // SetPlayerMsg then finds no worn style to fall back on.
    const bool cells = !gbisEquipmentItemsLeft.empty() && !gbisEquipmentItemsRight.empty() &&
                       !gbisEquipmentItemsBottom.empty();
    auto equip = std::dynamic_pointer_cast<EquipmentItem>(item);
    if (!cells || !equip) {
        BagItemEntity::Release(item);
        return;
    }
    equip->posType = PositionType::Other;
    // A repeated backpack id replaces the earlier piece.
    if (std::shared_ptr<EquipmentItem>* old = EquipmentPackIndexs.Find(equip->PlayerBackpackID))
        BagItemEntity::Release(*old);
    // Set writes over the slot, so the earlier piece had to be released while the map still
    // pointed to it. Two records with backpack id 7 leave only the second one here.
    EquipmentPackIndexs.Set(equip->PlayerBackpackID, equip);
}

// An empty guild name still takes up its line, so the team is on the fifth line in every case.
// Level 60, battle value 12000, no guild and a team of 3 out of 5 give "60", the career name,
// "12000", a blank line and "3/5".
std::string Pad_LookInfo::Summary(const S_SHOW_PLAYER_INFO& msg) {
    CORV_HOTFIX_HOOK(std::string, "__Pad_LookInfo__Summary_Object_String__Delegate", nullptr, &msg);
    const auto& p = msg.playermsg();
    // A team number of 0 means no team and gives "-/-", whatever the total says.
    const std::string team =
        msg.teamnum() != 0 ? std::to_string(msg.teamnum()) + "/" + std::to_string(msg.allteamnum()) : "-/-";
    return std::to_string(p.level()) + "\n" + ExtensionMethods::GetCareer(p.career()) + "\n" +
           std::to_string(msg.battlevalue()) + "\n" + msg.guildname() + "\n" + team;
}

void Pad_LookInfo::SetInfoMsg(const S_SHOW_PLAYER_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_LookInfo__SetInfoMsg_S_SHOW_PLAYER_INFO_Void__Delegate", this, msg);
    const auto& p = msg.playermsg();
    // Sprite names count gender from 1 while the answer counts it from 0: career 2 with gender 0
    // gives "head_2_1_c".
    if (HeadIcon)
        HeadIcon->SetSpriteName("head_" + std::to_string(p.career()) + "_" + std::to_string(p.gender() + 1) + "_c");
    // TitleLab carries the player's name and NameLab the spouse's, which the field names do not
    // suggest.
    SetText(TitleLab, p.name());
    SetText(NameLab, msg.matename());
    SetText(ProValueLab, Summary(msg));
}

// Without a stored answer the two areas still switch, but the title and the model stay as they
// were.
void Pad_LookInfo::ShowModel() {
    CORV_HOTFIX_HOOK(void, "__Pad_LookInfo__ShowModel_Void__Delegate", this);
    if (ModelObj) ModelObj->SetActive(true);
    if (InfoObj) InfoObj->SetActive(false);
    if (ModelData) SetPlayerMsg(*ModelData);
}

void Pad_LookInfo::SetPlayerMsg(const S_SHOW_PLAYER_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_LookInfo__SetPlayerMsg_S_SHOW_PLAYER_INFO_Void__Delegate", this, msg);
    const auto& p = msg.playermsg();
    SetText(BigTitleLab, p.name());
    // Zero stands for no style found. Fashion and worn equipment are collected apart, so that the
    // choice below can be made for each slot on its own.
    int32_t fashionWeapon = 0, fashionCloth = 0, equipWeapon = 0, equipCloth = 0;
    if (const auto* fashions = LoadConfigManager::FashionContainer)
        for (int32_t id : msg.playerfacademsg().fashionidlist()) {
            const T_base_fashion* row = fashions->dict.Get(id);
            if (!row) continue;
            // Type 1 is a weapon fashion and type 2 a cloth fashion; if the list holds two of one
            // type, the later one wins.
            if (row->TYPE == 1) fashionWeapon = row->STYLE;
            if (row->TYPE == 2) fashionCloth = row->STYLE;
        }
    for (const auto& [id, item] : EquipmentPackIndexs) {
        const T_base_item* row = item ? item->ItemConfig : nullptr;
        if (!row) continue;
        if (row->SUB_TYPE == 100) equipWeapon = row->STYLE;
        if (row->SUB_TYPE == 200) equipCloth = row->STYLE;
    }
    if (!ModelMgr) return;
    ModelEquipInfo look;
    look.Job = p.career();
    look.Sex = p.gender();
    // Fashion hides equipment slot by slot. With fashion cloth 30, worn cloth 12, no fashion
    // weapon and worn weapon 8, the model gets cloth 30 and weapon 8. With neither kind the style
    // stays 0.
    look.ClothStyle = fashionCloth != 0 ? fashionCloth : equipCloth;
    look.RightWeaponStyle = fashionWeapon != 0 ? fashionWeapon : equipWeapon;
    ModelMgr->SpawnGuiCharModel(look, 200.0f, nullptr, 0, 0);
}

// Only hides the model area. The spawned model is not removed here, and the next ShowModel asks
// for a new one.
void Pad_LookInfo::CloseModel() {
    CORV_HOTFIX_HOOK(void, "__Pad_LookInfo__CloseModel_Void__Delegate", this);
    if (ModelObj) ModelObj->SetActive(false);
    if (InfoObj) InfoObj->SetActive(true);
    SetText(BigTitleLab, kCardTitle);
}

void Pad_LookInfo::OnDragObject(engine::Ref<engine::GameObject> go, engine::Vector2 delta) {
    CORV_HOTFIX_HOOK(void, "__Pad_LookInfo__OnDragObject_GameObject_Vector2_Void__Delegate", this, go, delta);
    // The rotation component is looked up at the first drag and then kept; the lookup runs again
    // once the reference tests empty. A drag before a model has been spawned does nothing.
    if (!_dragRotate && ModelMgr && ModelMgr->transform()->childCount() > 0) {
        engine::Ref<engine::GameObject> model = ModelMgr->transform()->GetChild(0)->gameObject();
        _dragRotate = model->GetComponent<UIDragRotation>();
        // The first child is taken to be the model, and it gets the component if it came without
        // one.
        if (!_dragRotate) _dragRotate = model->AddComponent<UIDragRotation>();
    }
    if (_dragRotate) _dragRotate->OnDragObject(delta);
}

void Pad_LookInfo::Closed() {
    CORV_HOTFIX_HOOK(void, "__Pad_LookInfo__Closed_Void__Delegate", this);
    // Hiding leads to OnDisable and so to the destruction of the card, which is why the rest of
    // this method uses static state only.
    ShowPad(false);
    // Opened from the friend list: the social panel comes back on its first tab.
    bool* back = ReturnToFriendPanel ? ReturnToFriendPanel() : nullptr;
    // With no provider, or with the flag off, the card was not opened from the friend list and
    // nothing else has to open.
    if (!back || !*back) return;
    constexpr uint16_t kShowPadSocial = 39013, kSetCurrentToggle = 39313;
    PostUi(kShowPadSocial, true, false, std::function<void()>([] {
               // The provider is asked again instead of capturing the pointer, because this
               // callback may run later. The flag is cleared here so that the next card closed
               // does not bring the panel back too.
               if (bool* flag = ReturnToFriendPanel ? ReturnToFriendPanel() : nullptr) *flag = false;
               PostUi<int32_t>(kSetCurrentToggle, 0);
           }),
           PadConst::OpenUiType::OPENTYPE_DEFAULT);
}
