// The NPC dialog's function buttons: one label per link id of the NPC row, its text built by the
// link row's kind from the table below; the text link in the label carries out the action.
#include <array>
#include <charconv>
#include <string>

#include "common/GameTexts.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_fish_event.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_link.h"
#include "config/tables/T_base_npc.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/fish/Pad_FishData.h"
#include "features/instance/CopyMapData.h"
#include "features/npc/UIToolNPCInfoTip.h"
#include "features/npc/pad_npc.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/PadConst.h"
#include "ui/UIToolTipManager.h"
#include "ui/PadHost.h"
#include "ui/tips/TipItemParts.h"
#include "uikit/TweenScale.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "world/entity/PlayerManager.h"

using engine::Ref;

namespace {

// Lives for one call only: LinkButtonText builds it on the stack and the references point at rows
// and a panel owned elsewhere, so a builder must not keep it. The panel is not const because
// Fishing changes its reward grid and button position.
struct ButtonContext {
    pad_npc& pad;
    const T_base_link& link;
    const T_base_npc& npc;
    std::string name;  // the "LinkName" text of the link row
};

using ButtonText = std::string (*)(const ButtonContext&);

std::string Plain(const ButtonContext& c) { return c.name + c.link.LINK; }

// An instance of the kind the NPC's type asks for, when the player or the team fits one.
std::string EnterInstance(const ButtonContext& c) {
    // An NPC type other than 10 or 11 leaves kind at 0, which skips the lookup and gives an empty
    // text. For example, type 10 asks for kind 21; a row with INSTANCE_ID 500 at NPC 12 then
    // yields the link "enterinstance_500_12".
    int32_t kind = 0;
    if (c.npc.TYPE == 10) kind = 21;
    if (c.npc.TYPE == 11) kind = 33;
    const T_base_instance* row = kind ? CopyMapData::Instance().getInstanceByType(kind) : nullptr;
    if (!row) return {};
    return c.name + "[url=enterinstance_" + std::to_string(row->INSTANCE_ID) + "_" + std::to_string(c.pad._curNpcId) +
           "][/url][-]";
}

// Without a role the count reads 0. The 2 is fixed text and limits nothing here: shanghuaTimes of
// 1 shows "(1/2)".
std::string Offering(const ButtonContext& c) {
    const RoleInfo* role = PlayerManager::characterInfo;
    return c.name + c.link.LINK + "(" + std::to_string(role ? role->shanghuaTimes : 0) + "/2)";
}

// Fishing: the current fishing event's rewards show above the buttons when it gives any.
std::string Fishing(const ButtonContext& c) {
    const Pad_FishData* fish = Pad_FishData::Get();
    const T_base_fish_event* event = fish ? fish->fishConfig() : nullptr;
    if (event && event->EVENT_TYPE == 1 && c.pad.RewardGrid) {
        // The grid has to be active and filled before UpdateBtnPos runs below, since that method
        // looks at both the grid's active flag and its children to choose the position.
        c.pad.RewardGrid->gameObject()->SetActive(true);
        UtilityTools::AddRewardToGrid(c.pad.TempGuiBagItem, event->REWARD_INFO, c.pad.RewardGrid, true, false, "", false);
    }
    c.pad.UpdateBtnPos();
    return Plain(c);
}

// The id comes from the panel's _curNpcId and not from the NPC row, so _curNpcId must be set
// before the texts are built. NPC 12 gives "openui_exchange_12".
std::string Exchange(const ButtonContext& c) {
    return c.name + "[url=openui_exchange_" + std::to_string(c.pad._curNpcId) + "][/url]";
}

std::string Escort(const ButtonContext& c) {
    return c.name + "[url=SubmitYaBiao_" + std::to_string(c.pad._curNpcId) + "][/url]";
}

// Fills the table slots of kinds without a text, so that each later builder keeps the index equal
// to its TYPE and no slot holds a null pointer.
std::string Nothing(const ButtonContext&) { return {}; }

// By the link row's TYPE; kinds past the end give an empty button.
constexpr std::array<ButtonText, 9> kButtonTexts = {Plain,   EnterInstance, Nothing,  Plain, Offering,
                                                    Fishing, Exchange,      Nothing, Escort};

}  // namespace

// Turns one link id into a label text, with an empty string for each case that can't be resolved.
// Despite the const it can change the panel: a Fishing link may show rewards and move the buttons.
std::string pad_npc::LinkButtonText(const std::string& linkId, const T_base_npc& npcData) const {
    CORV_HOTFIX_HOOK(std::string, "__pad_npc__LinkButtonText_String_Object_String__Delegate", this, linkId, &npcData);
    int id = 0;
    const char* end = linkId.data() + linkId.size();
    auto [ptr, ec] = std::from_chars(linkId.data(), end, id);
    // The whole text must be a number. "12a" parses as 12 but stops before the end, and an empty
    // piece or a value too large for int sets the error code.
    if (ec != std::errc() || ptr != end) {
        engine::LogErrorF("pad_npc: link id '{}' of NPC {} is no number", linkId, npcData.NPC_ID);
        return {};
    }
    const auto* links = LoadConfigManager::LinkContainer;
    const T_base_link* link = links ? links->Dic.Get(id) : nullptr;
    if (!link) {
        engine::LogErrorF("pad_npc: NPC {} names link {} without a row", npcData.NPC_ID, id);
        return {};
    }
    // The valid range is 0 to 8. A TYPE of 9 or -1 returns an empty text without a log entry.
    if (link->TYPE < 0 || size_t(link->TYPE) >= kButtonTexts.size()) return {};
    const ButtonContext c{const_cast<pad_npc&>(*this), *link, npcData,
                          common::GameTexts::Language("LinkName", std::to_string(link->LINL_ID))};
    return kButtonTexts[size_t(link->TYPE)](c);
}

// The link ids come from NowNpcConf, while npcData supplies the type for the texts and the id for
// the log. NowNpcConf must therefore be set first, and to the same NPC.
void pad_npc::SetNpcTalkBtnData(const T_base_npc& npcData) {
    CORV_HOTFIX_HOOK(void, "__pad_npc__SetNpcTalkBtnData_T_base_npc_Void__Delegate", this, npcData);
    if (!NowNpcConf || NowNpcConf->LINK.empty()) {
        if (BtnFrameScale) BtnFrameScale->gameObject()->SetActive(false);
        return;
    }
    const std::vector<std::string> ids = config::SplitKeep(NowNpcConf->LINK, ',');
    CreateTempButton(int(ids.size()));
    if (BtnFrameScale) {
        // Rewinding first lets the scale animation run from its start each time; a tween already
        // at its end would have nothing left to play.
        BtnFrameScale->ResetToBeginning();
        BtnFrameScale->PlayForward();
    }
    // The second bound matters when CreateTempButton gave up for lack of a template or grid, which
    // can leave fewer buttons than ids.
    for (size_t i = 0; i < ids.size() && i < CurBtnList.size(); ++i) {
        const std::string text = LinkButtonText(ids[i], npcData);
        Ref<engine::GameObject> button = CurBtnList[i];
        if (!button || button->transform()->childCount() == 0) continue;
        // An empty text is written too, because buttons are reused and would otherwise still show
        // the link of an earlier NPC.
        if (Ref<UILabel> label = button->transform()->GetChild(0)->gameObject()->GetComponent<UILabel>())
            label->SetText(text);
    }
}

// Keeps CurBtnList as a pool that grows but never shrinks here. With three buttons and a count of
// 2 the third is hidden; a later count of 4 creates just one more.
void pad_npc::CreateTempButton(int count) {
    CORV_HOTFIX_HOOK(void, "__pad_npc__CreateTempButton_Int32_Void__Delegate", this, count);
    if (!TempButton || !ArrBtnGrid) {
        engine::LogError("pad_npc: the button template or grid is missing");
        return;
    }
    while (CurBtnList.size() < size_t(std::max(count, 0))) {
        Ref<engine::GameObject> button = engine::Instantiate(TempButton);
        button->transform()->SetParent(ArrBtnGrid->transform(), false);
        button->transform()->SetLocalScale(engine::Vector3::one());
        button->transform()->SetLocalPosition(engine::Vector3::zero());
        // Named before the push, so the name equals the button's index in CurBtnList.
        button->SetName(std::to_string(CurBtnList.size()));
        CurBtnList.push_back(button);
    }
    ArrBtnGrid->SetRepositionNow(true);
    for (size_t i = 0; i < CurBtnList.size(); ++i)
        if (CurBtnList[i]) CurBtnList[i]->SetActive(int(i) < count);
    UpdateBtnPos();
}

// Must run again whenever the rewards change. One active child of an active reward grid is enough
// to put the buttons at y -290; otherwise, even with an active but empty grid, they go to -235.
void pad_npc::UpdateBtnPos() {
    CORV_HOTFIX_HOOK(void, "__pad_npc__UpdateBtnPos_Void__Delegate", this);
    if (!ArrBtnGrid) return;
    bool rewards = false;
    if (RewardGrid && RewardGrid->gameObject()->activeSelf()) {
        Ref<engine::Transform> t = RewardGrid->transform();
        for (int i = 0; i < t->childCount() && !rewards; ++i) rewards = t->GetChild(i)->gameObject()->activeSelf();
    }
    ArrBtnGrid->transform()->SetLocalPosition(rewards ? kBtnPosWithReward : kBtnPos);
}

void pad_npc::OnClickNpcInfo() {
    CORV_HOTFIX_HOOK(void, "__pad_npc__OnClickNpcInfo_Void__Delegate", this);
    if (!NowNpcConf) return;
    UIToolTipManager* tips = UIToolTipManager::Instance();
    Ref<engine::Transform> node = tips ? tips->transform()->Find("ToolNPCInfoTip") : Ref<engine::Transform>();
    Ref<UIToolNPCInfoTip> tip = node ? node->gameObject()->GetComponent<UIToolNPCInfoTip>() : Ref<UIToolNPCInfoTip>();
    if (!tip) {
        engine::LogError("pad_npc: no NPC info tip on the tip layer");
        return;
    }
    // One row per function link that has a link row; a row runs its link as the dialog's button does.
    std::vector<npcFunctionItem> rows;
    const auto* links = LoadConfigManager::LinkContainer;
    // Ids that don't parse or have no row are skipped silently here, whereas the dialog still
    // keeps a button for them: "3,x,7" makes three buttons but at most two rows.
    for (const std::string& text : config::SplitKeep(NowNpcConf->LINK, ',')) {
        int id = 0;
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, id);
        if (ec != std::errc() || ptr != end || !links || !links->Dic.Get(id)) continue;
        // The id is captured by value because the row's callback can run after this loop's local
        // is gone.
        rows.emplace_back(common::GameTexts::Language("LinkName", std::to_string(id)),
                          [id] { PadHost::Linkfun(id, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT); });
    }
    // The tip lives on the tip layer, which is hidden while no tip is up.
    tips->gameObject()->SetActive(true);
    tip->Show(common::GameTexts::Language("NpcName", std::to_string(NowNpcConf->NPC_ID)), NowNpcConf->DETAIL, rows);
}
