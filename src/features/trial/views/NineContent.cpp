/*
 * Fills the tower page: floor tiles, chapter picture, reward cells, count labels and the player's
 * model. The page's owner pushes values in through the setters, and each setter skips widgets that
 * are not there. The one model is shared by several methods: CreatModel dresses it,
 * SetTowerTileInfo places it on the current floor's tile, and SetCha3DVsb and the two Open
 * handlers take it out of sight. Tiles and reward cells are found by child index, so the
 * template's child order matters.
 */
#include "features/trial/views/NineContent.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/RoleInfo.h"
#include "features/trial/views/TrialViewKit.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "ui/tips/TipServices.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UISpriteAnimation.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/ModelEquipInfo.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using engine::Ref;

// CreatModel is listed although it is no click handler: SetPlayer3DShow starts it by this name, so
// the entry, the method and that string have to change together.
CORV_TYPE(NineContent, engine::Behaviour, Field("FatherPos", &NineContent::FatherPos),
          Field("ModelTrans", &NineContent::ModelTrans), Field("modelWorld", &NineContent::modelWorld),
          Field("ResetCnt", &NineContent::ResetCnt), Field("RestBuyCnt", &NineContent::RestBuyCnt),
          Field("ItemList", &NineContent::ItemList), Field("IndexLevel", &NineContent::IndexLevel),
          Field("CarAnnMax", &NineContent::CarAnnMax), Field("FirstPassName", &NineContent::FirstPassName),
          Field("HideTransform", &NineContent::HideTransform), Field("Effect", &NineContent::Effect),
          Method("CreatModel", &NineContent::CreatModel), Method("OpenCloak", &NineContent::OpenCloak),
          Method("OpenScoreShop", &NineContent::OpenScoreShop));

using namespace trialviews;

namespace {

// Gives an empty reference for a missing parent or an index outside its children, so callers can
// test the result instead of counting children first.
Ref<engine::GameObject> ChildAt(const Ref<engine::GameObject>& go, int i) {
    if (!go || i < 0 || i >= go->transform()->childCount()) return {};
    return go->transform()->GetChild(i)->gameObject();
}

}  // namespace

void NineContent::SetPlayer3DShow() {
    CORV_HOTFIX_HOOK(void, "__NineContent__SetPlayer3DShow_Void__Delegate", this);
    // Only schedules the model; it is built 0.05 seconds later, not before this call returns.
    Invoke("CreatModel", 0.05f);
}

// Collects the look from two sources, either of which may be absent: clothes and weapon from the
// tip services, job and sex from the player's role. Fields without a source keep the defaults of
// ModelEquipInfo.
void NineContent::CreatModel() {
    CORV_HOTFIX_HOOK(void, "__NineContent__CreatModel_Void__Delegate", this);
    if (!ModelTrans) return;
    ModelEquipInfo info;
    if (const auto& look = TipServices::Get().mainPlayerLook)
        if (const auto l = look()) {
            info.ClothStyle = l->ClothStyle;
            info.RightWeaponStyle = l->RightWeaponStyle;
        }
    if (const RoleInfo* role = PlayerManager::characterInfo) {
        info.Job = role->CAREER;
        info.Sex = int32_t(role->sex);
    }
    ModelTrans->SpawnGuiCharModel(info, 90, {}, 0, 0);
}

// The two directions are not mirror images. Hiding parks the model under HideTransform and leaves
// its active flag alone; showing only sets that flag, which undoes the switch-off by OpenCloak or
// OpenScoreShop. A parked model returns to a tile through SetTowerTileInfo.
void NineContent::SetCha3DVsb(bool isshow) {
    CORV_HOTFIX_HOOK(void, "__NineContent__SetCha3DVsb_Boolean_Void__Delegate", this, isshow);
    if (!ModelTrans) return;
    if (isshow) {
        ModelTrans->gameObject()->SetActive(true);
        return;
    }
    if (HideTransform) ModelTrans->transform()->SetParent(HideTransform->transform(), false);
    ModelTrans->transform()->SetLocalPosition(engine::Vector3(1, 1, 1));
}

// Writes the same label as SetSweepTimes, as SetRestBuyCnt does with the other count, so whichever
// call comes last is what the player sees.
void NineContent::SetResetCnt(const std::string& txt) {
    CORV_HOTFIX_HOOK(void, "__NineContent__SetResetCnt_String_Void__Delegate", this, txt);
    SetText(ResetCnt, txt);
}
void NineContent::SetRestBuyCnt(const std::string& txt) {
    CORV_HOTFIX_HOOK(void, "__NineContent__SetRestBuyCnt_String_Void__Delegate", this, txt);
    SetText(RestBuyCnt, txt);
}
void NineContent::SetFirstPass(const std::string& txt) {
    CORV_HOTFIX_HOOK(void, "__NineContent__SetFirstPass_String_Void__Delegate", this, txt);
    SetText(FirstPassName, txt);
}

void NineContent::SetFloorTxt(const std::string& txt) {
    CORV_HOTFIX_HOOK(void, "__NineContent__SetFloorTxt_String_Void__Delegate", this, txt);
}

void NineContent::SetCurFloor(const std::string& cur, const std::string& max) {
    CORV_HOTFIX_HOOK(void, "__NineContent__SetCurFloor_String_String_Void__Delegate", this, cur, max);
    SetText(CarAnnMax, cur + "/" + max + "层");
}

// Goes through the text version so the format stays in one place: 12 and 40 become "12/40层".
void NineContent::SetCurFloor(int32_t cur, int32_t max) {
    CORV_HOTFIX_HOOK(void, "__NineContent__SetCurFloor_Int32_Int32_Void__Delegate", this, cur, max);
    SetCurFloor(std::to_string(cur), std::to_string(max));
}

void NineContent::SetChapter(int32_t chaper) {
    CORV_HOTFIX_HOOK(void, "__NineContent__SetChapter_Int32_Void__Delegate", this, chaper);
    if (IndexLevel) IndexLevel->SetSpriteName(std::to_string(chaper));
    if (!Effect) return;
    // The animation is rewound, given the new chapter's prefix, rebuilt and then played. The
    // rebuild has to follow the prefix, since the frames are picked by it: chapter 3 uses the
    // sprites that begin with "第3重天_".
    Effect->ResetToBeginning();
    Effect->SetNamePrefix("第" + std::to_string(chaper) + "重天_");
    Effect->RebuildSpriteList();
    Effect->Play();
}

// Entry i fills child i of FatherPos. With floors 7, 8, 9 and current floor 8, the second tile is
// named "8", reads "第8层" and receives the model. Floors beyond the number of tiles are skipped,
// and tiles beyond the number of floors are left as they were.
void NineContent::SetTowerTileInfo(const std::vector<int32_t>& dataArr, int32_t curFloor) {
    CORV_HOTFIX_HOOK(void, "__NineContent__SetTowerTileInfo_List_Int32_Void__Delegate", this, dataArr, curFloor);
    if (FatherPos && !dataArr.empty())
        for (size_t i = 0; i < dataArr.size(); ++i) {
            Ref<engine::GameObject> tile = ChildAt(FatherPos, int(i));
            if (!tile) continue;
            const int32_t f = dataArr[i];
            tile->SetActive(true);
            tile->SetName(std::to_string(f));
            // Child 3 of a tile holds the floor label; the search includes inactive objects, so a
            // hidden label is written too.
            if (Ref<engine::GameObject> holder = ChildAt(tile, 3))
                if (Ref<UILabel> l = holder->GetComponentInChildren<UILabel>(true))
                    l->SetText(common::StringFormat::Format("第{0}层", f));
            // Child 2 of a tile is the model's place. A current floor that is not in the list
            // matches no tile, and the model keeps its present parent.
            if (curFloor > 0 && curFloor == f && ModelTrans)
                if (Ref<engine::GameObject> spot = ChildAt(tile, 2)) ModelTrans->transform()->SetParent(spot->transform(), false);
        }
    // Floor 0 means there is no tile to stand on, so the model is parked. This is outside the loop
    // and so also works with an empty list.
    if (curFloor == 0 && ModelTrans && HideTransform) ModelTrans->transform()->SetParent(HideTransform->transform(), false);
    // Set again on each call because the parent may have changed, and the position counts from the
    // parent.
    if (ModelTrans) ModelTrans->transform()->SetLocalPosition(engine::Vector3(1, 1, 1));
}

// Reads only the first entry of the award text and takes its second field as an item package id:
// "1,500,2;3,600,1" opens package 500. Without a semicolon the whole text is the first entry.
void NineContent::SetTowerAward(const std::string& award) {
    CORV_HOTFIX_HOOK(void, "__NineContent__SetTowerAward_String_Void__Delegate", this, award);
    const std::string first = award.substr(0, award.find(';'));
    const std::vector<std::string> f = config::SplitKeep(first, ',');
    // An entry without an item id, or a package of fewer than two entries, fills what it can.
    if (f.size() < 2) return;
    const std::vector<ItemInfoData> pack = LoadConfigManager::GetItemPackList(ExtensionMethods::ToInt(f[1]));
    for (int cell = 0; cell < 2; ++cell) {
        // The two cells show the package in reverse: cell 0 takes entry 1 and cell 1 takes entry
        // 0. A package with a single entry therefore fills only cell 1, and cell 0 keeps its
        // earlier content.
        const size_t entry = cell == 0 ? 1 : 0;
        Ref<engine::GameObject> go = ChildAt(ItemList, cell);
        Ref<GuiBagItem> item = go ? go->GetComponent<GuiBagItem>() : Ref<GuiBagItem>();
        if (!item || entry >= pack.size()) continue;
        item->SetValue(pack[entry].Id, BagItemType::Generic, 0, pack[entry].IsBnd);
    }
}

void NineContent::SetSweepTimes() {
    CORV_HOTFIX_HOOK(void, "__NineContent__SetSweepTimes_Void__Delegate", this);
    // The counts come from a callback that the page's owner sets; until then both labels show 0.
    const std::pair<int32_t, int32_t> counts = SweepTimes ? SweepTimes() : std::pair<int32_t, int32_t>{0, 0};
    SetText(ResetCnt, common::StringFormat::Format("今日免费扫荡次数:{0}", counts.first));
    SetText(RestBuyCnt, common::StringFormat::Format("VIP可购买扫荡次数:{0}", counts.second));
}

void NineContent::OpenCloak() {
    CORV_HOTFIX_HOOK(void, "__NineContent__OpenCloak_Void__Delegate", this);
    // The state is read before the model is switched off, so flag tells whether this click hid it;
    // a model that was already off leaves flag false.
    if (ModelTrans && ModelTrans->gameObject()->activeSelf()) {
        flag = true;
        ModelTrans->gameObject()->SetActive(false);
    } else {
        flag = false;
    }
    PlayClick();
}

void NineContent::OpenScoreShop() {
    CORV_HOTFIX_HOOK(void, "__NineContent__OpenScoreShop_Void__Delegate", this);
    // Hides the model like OpenCloak but does not touch flag, which keeps the value from the last
    // OpenCloak.
    if (ModelTrans) ModelTrans->gameObject()->SetActive(false);
    PlayClick();
}
