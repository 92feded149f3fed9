// The wing panel opened from its packaged template over small wing tables: every bound field,
// the look list and the wear request, the combat score digits, the level-up sub-panel at level 0,
// the tip order, the bless count limit, rate and hints, and the bytes of the wing requests.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../features_wingfashion/WingFashionFixture.h"
#include "../ui_tips/CellFrames.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/SingleMsg.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_wing.h"
#include "config/tables/T_base_wing_ball.h"
#include "config/tables/T_base_wing_ball_bless.h"
#include "config/tables/T_base_wing_show.h"
#include "engine/object/Transform.h"
#include "features/wing/CServicesWing.h"
#include "features/wing/Pad_WingData.h"
#include "features/wing/TempPro.h"
#include "features/wing/TempWing.h"
#include "features/wing/panel/Pad_Wing.h"
#include "protocol/proto/wing.pb.h"
#include "items/GuiBagItem.h"
#include "ui/CheckRedCommand.h"
#include "ui/GuiModelBag.h"
#include "ui/PadHost.h"
#include "ui/tips/FeatureTipCalls.h"
#include "ui/widgets/CheckCommandFactory.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

namespace {

using config_tables_test::Store;

// These ids must agree with the tables stored below: 7001 is the item named in the COST_ITEM
// columns, while 142120 and 7100 are the values of constants 2341 and 2342. The tests use them as
// keys into the bag to set how many are owned.
constexpr int32_t kBlessItem = 7100, kBallEnergy = 142120, kCostItem = 7001;

// Texts with placeholders where the panel formats them; every other key reads "group.key".
const std::map<std::string, std::string, std::less<>>& Texts() {
    // The keys are "group.key", the form the language hook in SetUp builds. The bless formats put
    // plain separators between their arguments, so an expected text such as "91|0" shows both
    // values on their own. The two attribute names differ in length on purpose: the tip order test
    // depends on four characters against two.
    static const std::map<std::string, std::string, std::less<>> t = {
        {"wing.blessrate", "{0}|{1}"}, {"wing.blessbefore", "{0}>{1}"}, {"wing.blesscur", "cur{0}"},
        {"wing.blesslvl", "lvl{0}"},   {"AttName.1", "生命上限"},         {"AttName.2", "攻击"},
        {"ItemNotEnough.base", "short:{0}"},
    };
    // Returning the one static map by reference is what lets SetUp compare an iterator from one
    // call with end() from another; a copy per call would make that comparison invalid.
    return t;
}

// The obtained-model presentation as the tip manager reaches it.
class FakeGetPet : public engine::Behaviour, public GetPetTipCalls {
public:
    // Only records the arguments and keeps the callback without running it. A test can therefore
    // look at the panel while the presentation is still up, and end it when it chooses by calling
    // done.
    void Show(int m, bool isShow, const std::string& scene, std::function<void()> d) override {
        model = m;
        shown = isShow;
        sceneName = scene;
        done = std::move(d);
    }
    // Stays 0 until Show runs, so 0 doubles as "nothing presented" in the level-up test.
    int model = 0;
    bool shown = false;
    std::string sceneName;
    // Empty until Show has run. Calling an empty std::function throws, so a test has to check it
    // first.
    std::function<void()> done;
};

// The node a component or object sits on, as a path below root.
template <class C>
std::string PathOf(const engine::Ref<C>& c, const engine::Ref<engine::GameObject>& root) {
    // An unset reference gives a marker text instead of a crash, so a field the template leaves
    // unbound shows up as a readable mismatch in the path table.
    if (!c) return "<unset>";
    std::string path;
    // Climbs from the node to root and puts each name in front of what is already there: "Lvl",
    // "1/Lvl", "Balls/1/Lvl", "Main/Balls/1/Lvl". Root's own name is left out, so root itself
    // gives an empty path. A node outside root climbs to the top of its own tree.
    for (engine::Ref<engine::Transform> t = c->transform(); t && t != root->transform(); t = t->parent())
        path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
    return path;
}

// Fixture shared by the cases: it supplies small default tables, a text lookup with readable keys
// and a recorder for outgoing requests. A case overrides the tables or data it cares about, calls
// Open, then drives the panel through its click methods, its toggles or posted events.
class WingPanel : public wingfashion::Fixture {
protected:
    // The base set-up has to come first, since the tables and hooks here are laid over what it
    // prepares. The tables are defaults: a case that stores the same container again works with
    // its own rows instead.
    void SetUp() override {
        Fixture::SetUp();
        // A key without an entry comes back as "group.key". That is why many expectations read
        // like "wing.puton": they show which key the panel asked for, independent of any
        // translation.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            const std::string key = std::string(g) + "." + std::string(k);
            auto it = Texts().find(key);
            return it == Texts().end() ? key : it->second;
        });
        // Keeps the message type name with its serialized bytes, in sending order. The number of
        // entries matters too: an empty list after a click shows that the request was refused.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            wire.emplace_back(m.GetDescriptor()->name(), m.SerializeAsString());
        };
        // There is deliberately no row for level 0, so the tests at level 0 meet a current level
        // without data. Level 1 costs two of item 7001 and level 2 three, which the upgrade cases
        // rely on.
        Store<T_base_wing>("WingContainer", "LEVEL,PRO,COST_ITEM,COST_ENERGY,LIMIT_LEVEL,MODEL_ID\n"
                                            "1,\"1,300;3,50\",\"7001,2\",0,\"1,8\",0\n"
                                            "2,\"1,2048\",\"7001,3\",0,\"2,16\",0\n");
        // Both looks share model 3001, so one model-show row serves both. They differ in
        // CONDITION: look 1 has 0 and look 2 has 5, which keeps look 2 locked at wing level 1.
        Store<T_base_wing_show>("WingShowContainer", "ID,MODEL_ID,ICON,CONDITION,ITEM_ID\n1,3001,w1,0,0\n2,3001,w2,5,0\n");
        Store<T_base_modelshow>("ModelShowContainer", "ID,UISCALE\n3001,100\n");
        // BATTLE_RATE weighs an attribute in the combat score, so 2048 points of type 1 at 0.5
        // count 1024. IS_RATE marks type 3 as a percentage: its stored 50 is displayed as 5%.
        Store<T_base_fighter_property>("FighterPropertyContainer",
                                       "TYPE,NAME,BATTLE_RATE,IS_RATE\n1,hp,0.5,0\n2,atk,1,0\n3,crit,0,1\n");
        Store<T_base_common_constant>("CommonConstantContainer",
                                      "KEY,VALUE\n2341,142120\n2342,7100\n2343,7101\n2362,142121\n2371,10\n2444,0\n");
    }

    // The bless rows of the cases and the bless item's rate per item.
    void BlessTables(int32_t rate, int32_t effect) {
        // Writes 8 levels for 3 orbs, 24 rows in all. The levels are those the cases set (5, 6,
        // 20, 21 and 37) plus the one above each, so both a current and a next row exist.
        // Attribute 2 equals the level, which makes the rows tell apart.
        std::string rows = "ID,LEVEL,PRO,COST_ITEM,RATE\n";
        for (int32_t lvl : {5, 6, 7, 20, 21, 22, 37, 38})
            for (int32_t orb : {1, 2, 3})
                rows += std::to_string(orb) + "," + std::to_string(lvl) + ",\"1,10;2," + std::to_string(lvl) +
                        "\",\"7001,1\"," + std::to_string(rate) + "\n";
        Store<T_base_wing_ball_bless>("WingBallBlessContainer", rows);
        // This stores the whole item table, so a case calling BlessTables gets these three rows,
        // without names or qualities. Only item 7100 takes the effect passed in; the other two
        // have 0.
        Store<T_base_item>("ItemContainer", "ITEM_ID,EFFECT_VALUE\n7001,0\n7100," + std::to_string(effect) + "\n7101,0\n");
    }

    // Copies the built template into the fixture's package folder, opens the panel through its
    // registered opener and returns the component found under UIParent. It uses EXPECT because a
    // fatal ASSERT cannot be used in a function that returns a value. It may therefore return
    // null, and callers must check that before using the pointer.
    Pad_Wing* Open() {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        EXPECT_NE(bin, nullptr);
        // Building a path from a null char pointer is undefined, so the function leaves here when
        // the variable is not set.
        if (!bin) return nullptr;
        // Creating a folder that already exists is no error, and the copy below overwrites, so a
        // leftover folder or file does no harm. A template absent from the build folder makes
        // copy_file throw.
        std::filesystem::create_directories(packageDir() / "UIPrefabs");
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_Wing.json",
                                   packageDir() / "UIPrefabs" / "Pad_Wing.json",
                                   std::filesystem::copy_options::overwrite_existing);
        int done = 0;
        ui->RunOpener("ShowPad_Wing", true, false, [&] { ++done; }, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        // The completion callback is counted, not just flagged, so both an opener that has not
        // finished within two frames and one that reports twice fail the check below.
        rt.Frames(2);
        EXPECT_EQ(done, 1);
        engine::Ref<engine::Transform> node = ui->UIParent->Find("Pad_Wing");
        // The result is a plain pointer that does not keep the panel alive; it is good only while
        // the panel's node exists.
        auto* pad = node ? node->gameObject()->GetComponent<Pad_Wing>().get() : nullptr;
        EXPECT_NE(pad, nullptr);
        return pad;
    }
    // The data object the panel reads. Tests write to it before Open to shape the first display,
    // or write to it and then Post the matching event to have an open panel show the change.
    Pad_WingData& Wing() { return *PadDataManager::Get<Pad_WingData>("WingData"); }
    // Sends a message that carries nothing but its id. The tests check labels straight after this
    // returns, without running a frame, so they require the panel to react during SendMsg. The
    // message is released here, after the send has finished.
    void Post(PadWingEvents id) {
        SingleMsg* m = SingleMsg::Allocate(uint16_t(id));
        CorvEventFrame::UIBase::SendMsg(*m);
        SingleMsg::Release(m);
    }
    // Separates a label that is not bound from one that is bound but empty, which matters where a
    // case expects an empty text.
    static std::string Text(const engine::Ref<UILabel>& l) { return l ? l->text() : "<unset>"; }

    std::vector<std::pair<std::string, std::string>> wire;
};

TEST_F(WingPanel, TemplateBindsEveryFieldTheClassReads) {
    Pad_Wing* pad = Open();
    ASSERT_NE(pad, nullptr);
    // Checks the length first, then that no entry is null. The name goes into the message because
    // failures from the lambda are reported at the same source position whichever list is wrong.
    auto all = [](const auto& list, size_t n, const char* name) {
        EXPECT_EQ(list.size(), n) << name;
        for (const auto& e : list) EXPECT_TRUE(e) << name;
    };
    all(pad->WingProLvl, 8, "WingProLvl");
    all(pad->BallRed, 8, "BallRed");
    all(pad->UpLvlPro, 3, "UpLvlPro");
    all(pad->UpLvlProName, 3, "UpLvlProName");
    all(pad->UpLvlProValue, 3, "UpLvlProValue");
    all(pad->UplvlCostItem, 2, "UplvlCostItem");
    all(pad->BlessCosts, 2, "BlessCosts");
    all(pad->UpgradePro, 4, "UpgradePro");
    all(pad->UpgradeProName, 4, "UpgradeProName");
    all(pad->UpgradeProValue, 4, "UpgradeProValue");
    all(pad->UpgradeProNext, 4, "UpgradeProNext");
    all(pad->TogLab, 1, "TogLab");
    all(pad->UpTogLab, 2, "UpTogLab");
    all(pad->Toggles, 1, "Toggles");
    all(pad->LeftReds, 1, "LeftReds");
    // The table below evaluates its paths while it is being built, so a list shorter than expected
    // would be indexed past its end. Leaving early turns that into an ordinary failure.
    if (HasFailure()) return;  // the paths below index these lists
    // Every field on the node the template binds it to (paths below the panel's root).
    engine::Ref<engine::GameObject> root = pad->gameObject();
    // One row per bound field, with list entries written out singly so that swapped neighbours are
    // caught, for instance orb 2's label bound at index 0. WingTipPanel and TipPanel are both
    // expected on the same node.
    const struct {
        std::string field, got, want;
    } paths[] = {
        {"Bg", PathOf(pad->Bg, root), "Bg"},
        {"WingName", PathOf(pad->WingName, root), "Main/WingName"},
        {"FightValue", PathOf(pad->FightValue, root), "Main/FightValue"},
        {"WingProLvl[0]", PathOf(pad->WingProLvl[0], root), "Main/Balls/1/Lvl"},
        {"WingProLvl[1]", PathOf(pad->WingProLvl[1], root), "Main/Balls/2/Lvl"},
        {"WingProLvl[2]", PathOf(pad->WingProLvl[2], root), "Main/Balls/3/Lvl"},
        {"WingProLvl[3]", PathOf(pad->WingProLvl[3], root), "Main/Balls/4/Lvl"},
        {"WingProLvl[4]", PathOf(pad->WingProLvl[4], root), "Main/Balls/5/Lvl"},
        {"WingProLvl[5]", PathOf(pad->WingProLvl[5], root), "Main/Balls/6/Lvl"},
        {"WingProLvl[6]", PathOf(pad->WingProLvl[6], root), "Main/Balls/7/Lvl"},
        {"WingProLvl[7]", PathOf(pad->WingProLvl[7], root), "Main/Balls/8/Lvl"},
        {"WingTipMask", PathOf(pad->WingTipMask, root), "TipPanel/WingTipMask"},
        {"WingTipPanel", PathOf(pad->WingTipPanel, root), "TipPanel"},
        {"UpgradeBtnRed", PathOf(pad->UpgradeBtnRed, root), "Main/UpgradeBtn/UpgradeBtnRed"},
        {"UpLvlRed", PathOf(pad->UpLvlRed, root), "Main/UpTabs/upgrade/UpLvlRed"},
        {"BlessRed", PathOf(pad->BlessRed, root), "Main/UpTabs/bless/BlessRed"},
        {"BallRed[0]", PathOf(pad->BallRed[0], root), "Main/Balls/1/Red"},
        {"BallRed[1]", PathOf(pad->BallRed[1], root), "Main/Balls/2/Red"},
        {"BallRed[2]", PathOf(pad->BallRed[2], root), "Main/Balls/3/Red"},
        {"BallRed[3]", PathOf(pad->BallRed[3], root), "Main/Balls/4/Red"},
        {"BallRed[4]", PathOf(pad->BallRed[4], root), "Main/Balls/5/Red"},
        {"BallRed[5]", PathOf(pad->BallRed[5], root), "Main/Balls/6/Red"},
        {"BallRed[6]", PathOf(pad->BallRed[6], root), "Main/Balls/7/Red"},
        {"BallRed[7]", PathOf(pad->BallRed[7], root), "Main/Balls/8/Red"},
        {"UpgradeBtnLab", PathOf(pad->UpgradeBtnLab, root), "Main/UpgradeBtn/UpgradeBtnLab"},
        {"Model", PathOf(pad->Model, root), "Main/Model"},
        {"EquipBtn", PathOf(pad->EquipBtn, root), "Main/EquipBtn"},
        {"EquipBtnLab", PathOf(pad->EquipBtnLab, root), "Main/EquipBtn/EquipBtnLab"},
        {"UpgradeObj", PathOf(pad->UpgradeObj, root), "Main/UpgradeObj"},
        {"BlessObj", PathOf(pad->BlessObj, root), "Main/BlessObj"},
        {"TipGrid", PathOf(pad->TipGrid, root), "TipPanel/TipSv/TipGrid"},
        {"TipSv", PathOf(pad->TipSv, root), "TipPanel/TipSv"},
        {"tempPro", PathOf(pad->tempPro, root), "TipPanel/tempPro"},
        {"TipPanel", PathOf(pad->TipPanel, root), "TipPanel"},
        {"WingGrid", PathOf(pad->WingGrid, root), "Main/WingList/WingGrid"},
        {"tempWing", PathOf(pad->tempWing, root), "Main/WingList/tempWing"},
        {"UpLvlPro[0]", PathOf(pad->UpLvlPro[0], root), "Main/UpgradeObj/UpLvlSv/Pro0"},
        {"UpLvlPro[1]", PathOf(pad->UpLvlPro[1], root), "Main/UpgradeObj/UpLvlSv/Pro1"},
        {"UpLvlPro[2]", PathOf(pad->UpLvlPro[2], root), "Main/UpgradeObj/UpLvlSv/Pro2"},
        {"UpLvlProName[0]", PathOf(pad->UpLvlProName[0], root), "Main/UpgradeObj/UpLvlSv/Pro0/Name"},
        {"UpLvlProName[1]", PathOf(pad->UpLvlProName[1], root), "Main/UpgradeObj/UpLvlSv/Pro1/Name"},
        {"UpLvlProName[2]", PathOf(pad->UpLvlProName[2], root), "Main/UpgradeObj/UpLvlSv/Pro2/Name"},
        {"UpLvlProValue[0]", PathOf(pad->UpLvlProValue[0], root), "Main/UpgradeObj/UpLvlSv/Pro0/Value"},
        {"UpLvlProValue[1]", PathOf(pad->UpLvlProValue[1], root), "Main/UpgradeObj/UpLvlSv/Pro1/Value"},
        {"UpLvlProValue[2]", PathOf(pad->UpLvlProValue[2], root), "Main/UpgradeObj/UpLvlSv/Pro2/Value"},
        {"UpLvlTitle", PathOf(pad->UpLvlTitle, root), "Main/UpgradeObj/UpLvlTitle"},
        {"UplvlCostItem[0]", PathOf(pad->UplvlCostItem[0], root), "Main/UpgradeObj/UpLvlCostObj/Item0"},
        {"UplvlCostItem[1]", PathOf(pad->UplvlCostItem[1], root), "Main/UpgradeObj/UpLvlCostObj/Item1"},
        {"UpLvlLimit", PathOf(pad->UpLvlLimit, root), "Main/UpgradeObj/UpLvlLimit"},
        {"UpLvlCostObj", PathOf(pad->UpLvlCostObj, root), "Main/UpgradeObj/UpLvlCostObj"},
        {"UpLvlMaxPic", PathOf(pad->UpLvlMaxPic, root), "Main/UpgradeObj/UpLvlMaxPic"},
        {"UpLvlSv", PathOf(pad->UpLvlSv, root), "Main/UpgradeObj/UpLvlSv"},
        {"BlessTitle", PathOf(pad->BlessTitle, root), "Main/BlessObj/BlessTitle"},
        {"BlessRate", PathOf(pad->BlessRate, root), "Main/BlessObj/BlessRate"},
        {"BlessProName", PathOf(pad->BlessProName, root), "Main/BlessObj/BlessProName"},
        {"BlessProValue", PathOf(pad->BlessProValue, root), "Main/BlessObj/BlessProValue"},
        {"BlessCosts[0]", PathOf(pad->BlessCosts[0], root), "Main/BlessObj/BlessCost/Costs/Item0"},
        {"BlessCosts[1]", PathOf(pad->BlessCosts[1], root), "Main/BlessObj/BlessCost/Costs/Item1"},
        {"BlessInput", PathOf(pad->BlessInput, root), "Main/BlessObj/BlessCost/BlessInput"},
        {"BlessProtect", PathOf(pad->BlessProtect, root), "Main/BlessObj/BlessCost/BlessProtect"},
        {"BlessDes", PathOf(pad->BlessDes, root), "Main/BlessObj/BlessCost/BlessDes"},
        {"BlessTog", PathOf(pad->BlessTog, root), "Main/BlessObj/BlessCost/switch"},
        {"BlessMaxPic", PathOf(pad->BlessMaxPic, root), "Main/BlessObj/BlessMaxPic"},
        {"BlessCost", PathOf(pad->BlessCost, root), "Main/BlessObj/BlessCost"},
        {"BlessMask", PathOf(pad->BlessMask, root), "Main/UpTabs/bless/BlessMask"},
        {"UpgradeCostPanel", PathOf(pad->UpgradeCostPanel, root), "UpgradeCostPanel"},
        {"UpgradeCurLvl", PathOf(pad->UpgradeCurLvl, root), "UpgradeCostPanel/UpgradeCurLvl"},
        {"UpgradeNextLvl", PathOf(pad->UpgradeNextLvl, root), "UpgradeCostPanel/UpgradeNextLvl"},
        {"UpgradeMaxLvl", PathOf(pad->UpgradeMaxLvl, root), "UpgradeCostPanel/UpgradeMaxLvl"},
        {"UpgradeCond", PathOf(pad->UpgradeCond, root), "UpgradeCostPanel/UpgradeCond"},
        {"UpgradePro[0]", PathOf(pad->UpgradePro[0], root), "UpgradeCostPanel/Pros/Pro0"},
        {"UpgradePro[1]", PathOf(pad->UpgradePro[1], root), "UpgradeCostPanel/Pros/Pro1"},
        {"UpgradePro[2]", PathOf(pad->UpgradePro[2], root), "UpgradeCostPanel/Pros/Pro2"},
        {"UpgradePro[3]", PathOf(pad->UpgradePro[3], root), "UpgradeCostPanel/Pros/Pro3"},
        {"UpgradeProName[0]", PathOf(pad->UpgradeProName[0], root), "UpgradeCostPanel/Pros/Pro0/Name"},
        {"UpgradeProName[1]", PathOf(pad->UpgradeProName[1], root), "UpgradeCostPanel/Pros/Pro1/Name"},
        {"UpgradeProName[2]", PathOf(pad->UpgradeProName[2], root), "UpgradeCostPanel/Pros/Pro2/Name"},
        {"UpgradeProName[3]", PathOf(pad->UpgradeProName[3], root), "UpgradeCostPanel/Pros/Pro3/Name"},
        {"UpgradeProValue[0]", PathOf(pad->UpgradeProValue[0], root), "UpgradeCostPanel/Pros/Pro0/Value"},
        {"UpgradeProValue[1]", PathOf(pad->UpgradeProValue[1], root), "UpgradeCostPanel/Pros/Pro1/Value"},
        {"UpgradeProValue[2]", PathOf(pad->UpgradeProValue[2], root), "UpgradeCostPanel/Pros/Pro2/Value"},
        {"UpgradeProValue[3]", PathOf(pad->UpgradeProValue[3], root), "UpgradeCostPanel/Pros/Pro3/Value"},
        {"UpgradeProNext[0]", PathOf(pad->UpgradeProNext[0], root), "UpgradeCostPanel/Pros/Pro0/Next"},
        {"UpgradeProNext[1]", PathOf(pad->UpgradeProNext[1], root), "UpgradeCostPanel/Pros/Pro1/Next"},
        {"UpgradeProNext[2]", PathOf(pad->UpgradeProNext[2], root), "UpgradeCostPanel/Pros/Pro2/Next"},
        {"UpgradeProNext[3]", PathOf(pad->UpgradeProNext[3], root), "UpgradeCostPanel/Pros/Pro3/Next"},
        {"UpgradeCostGrid", PathOf(pad->UpgradeCostGrid, root), "UpgradeCostPanel/UpgradeCost/UpgradeCostGrid"},
        {"UpgradeDes", PathOf(pad->UpgradeDes, root), "UpgradeCostPanel/UpgradeDes"},
        {"UpgradeMaxPic", PathOf(pad->UpgradeMaxPic, root), "UpgradeCostPanel/UpgradeMaxPic"},
        {"UpgradeCost", PathOf(pad->UpgradeCost, root), "UpgradeCostPanel/UpgradeCost"},
        {"tempBagitem", PathOf(pad->tempBagitem, root), "tempBagitem"},
        {"TogLab[0]", PathOf(pad->TogLab[0], root), "Left/Tog1/Label"},
        {"UpTogLab[0]", PathOf(pad->UpTogLab[0], root), "Main/UpTabs/upgrade/Label"},
        {"UpTogLab[1]", PathOf(pad->UpTogLab[1], root), "Main/UpTabs/bless/Label"},
        {"FightTitleLab", PathOf(pad->FightTitleLab, root), "Main/FightTitleLab"},
        {"WingTipTitle", PathOf(pad->WingTipTitle, root), "TipPanel/WingTipTitle"},
        {"UpLvlCostLab", PathOf(pad->UpLvlCostLab, root), "Main/UpgradeObj/UpLvlCostObj/UpLvlCostLab"},
        {"UpLvlBtnLab", PathOf(pad->UpLvlBtnLab, root), "Main/UpgradeObj/UpLvlCostObj/UpLvlBtn/UpLvlBtnLab"},
        {"UpgradeCostProTitleLab", PathOf(pad->UpgradeCostProTitleLab, root), "UpgradeCostPanel/UpgradeCostProTitleLab"},
        {"UpgradeCostTitleLab", PathOf(pad->UpgradeCostTitleLab, root), "UpgradeCostPanel/UpgradeCostTitleLab"},
        {"UpgradeCostLab", PathOf(pad->UpgradeCostLab, root), "UpgradeCostPanel/UpgradeCost/UpgradeCostLab"},
        {"UpgradeCostBtnLab", PathOf(pad->UpgradeCostBtnLab, root), "UpgradeCostPanel/UpgradeCost/UpgradeFunBtn/UpgradeCostBtnLab"},
        {"BlessCostLab", PathOf(pad->BlessCostLab, root), "Main/BlessObj/BlessCost/BlessCostLab"},
        {"BlessTipLab", PathOf(pad->BlessTipLab, root), "Main/BlessObj/BlessCost/BlessTipLab"},
        {"BlessBtnLab", PathOf(pad->BlessBtnLab, root), "Main/BlessObj/BlessCost/BlessBtn/BlessBtnLab"},
    };
    // EXPECT keeps the loop going, so one run reports all wrong bindings by field name instead of
    // stopping at the first.
    for (const auto& p : paths) EXPECT_EQ(p.got, p.want) << p.field;
    // The row templates carry what their row classes read; the toggles sit in their groups.
    TempWing row(pad->tempWing);
    EXPECT_TRUE(row.Tog && row.Icon && row.Mask && row.Name && row.State);
    // The look rows and the tabs are checked against different group constants, because toggles
    // sharing a group would affect one another's selection.
    EXPECT_EQ(row.Tog->group, Pad_Wing::kWingGroup);
    TempPro pro(pad->tempPro);
    EXPECT_TRUE(pro.Icon && pro.Name && pro.Value);
    EXPECT_EQ(pad->Toggles[0]->group, Pad_Wing::kTabGroup);
    EXPECT_EQ(pad->BlessTog->gameObject()->name(), "switch");
    EXPECT_EQ(pad->needCallBackUrl, "openui_wing");
    // These keys have no entry in Texts, so the label must show the key itself. This proves that
    // the panel writes the text over whatever the template holds.
    EXPECT_EQ(Text(pad->BlessBtnLab), "wing.BlessBtnLab");
    EXPECT_EQ(Text(pad->UpTogLab[1]), "wing.UpTogLab1");
}

TEST_F(WingPanel, NoWingWornSelectsTheFirstLookAndWearsOrTakesItOff) {
    // Level 1 is set before Open because the first selection and the locked state of look 2 are
    // judged from it.
    Wing().CurWingLevel = 1;
    Pad_Wing* pad = Open();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->_curWing, 1);
    EXPECT_EQ(Text(pad->WingName), "WingName.1");
    EXPECT_EQ(Text(pad->EquipBtnLab), "wing.puton");
    // One row per look in the show table. The row's node is named after the look's ID, so index 1
    // must be called "2".
    ASSERT_EQ(pad->_wingList.size(), 2u);
    EXPECT_EQ(pad->_wingList[1]->Go->name(), "2");
    pad->OnClickEquipWing();
    // The click only sends a request. The test plays the server's part by setting the worn look
    // itself and posting the event, and only then is the button text expected to change.
    Wing().CurWingEquip = 1;
    Post(PadWingEvents::UpdateWingEquip);
    EXPECT_EQ(Text(pad->EquipBtnLab), "wing.putdown");
    // The same button now acts on the look being worn, so this second click asks to take it off.
    pad->OnClickEquipWing();
    // Look 2 needs wing level 5: no equip button.
    pad->_wingList[1]->Tog->Set(true, true);
    // Selecting through the row's toggle must move the panel's current look as well. With wing
    // level 1 below the required 5, the button is hidden rather than left visible.
    EXPECT_EQ(pad->_curWing, 2);
    EXPECT_FALSE(pad->EquipBtn->activeSelf());
    // Wearing 1 is field 1 = 1; taking off leaves the message empty on the wire.
    ASSERT_EQ(wire.size(), 2u);
    // The first byte is the protobuf key, field number 1 shifted left by three with wire type 0,
    // which gives 0x08; the second is the look id 1. A zero value is not written at all, hence the
    // empty string below.
    EXPECT_EQ(wire[0], (std::pair<std::string, std::string>{"C_WING_WEAR", std::string("\x08\x01", 2)}));
    EXPECT_EQ(wire[1], (std::pair<std::string, std::string>{"C_WING_WEAR", ""}));
}

// The level-up panel's cost shows in cells made from the panel's reward cell, with the item's
// quality frame over its icon.
TEST_F(WingPanel, TheLevelUpCostCellsShowTheirQualityFrame) {
    // Gives the cost item quality 4, the value the frame check looks for. It is stored before Open
    // so that the panel finds it when it builds the cells.
    Store<T_base_item>("ItemContainer", "ITEM_ID,QUALITY\n7001,4\n");
    Wing().CurWingLevel = 1;
    Pad_Wing* pad = Open();
    ASSERT_NE(pad, nullptr);
    pad->OnClickUpgradeWing();
    ASSERT_TRUE(pad->UpgradeCostGrid);
    // At wing level 1 the cost shown is that of level 2, which lists a single item, so exactly one
    // frame of quality 4 is expected.
    EXPECT_EQ(cellframes::Shown(pad->UpgradeCostGrid->transform()), cellframes::Of({4})) << "level 2 costs three of item 7001";
}

TEST_F(WingPanel, CombatScoreIsWrittenInDigitCodes) {
    Pad_Wing* pad = Open();
    ASSERT_NE(pad, nullptr);
    // Level 2's 2048 points of attribute 1 at 0.5 each; level 0 has no row and no orbs count.
    const std::pair<int32_t, const char*> cases[] = {{2, "(sq1)(sq0)(sq2)(sq4)"}, {0, "(sq0)"}};
    for (const auto& [level, text] : cases) {
        Wing().CurWingLevel = level;
        Post(PadWingEvents::UpdateWingData);
        EXPECT_EQ(Text(pad->FightValue), text) << level;
    }
}

TEST_F(WingPanel, LevelZeroWithoutItsRowShowsLevelOneAsGains) {
    // The name is what the refusal tip fills into "short:{0}", giving "short:glue".
    Store<T_base_item>("ItemContainer", "ITEM_ID,NAME\n7001,glue\n");
    Pad_Wing* pad = Open();
    ASSERT_NE(pad, nullptr);
    pad->OnClickUpgradeWing();
    EXPECT_EQ(Text(pad->UpgradeCurLvl), "wing.jie0");
    EXPECT_EQ(Text(pad->UpgradeNextLvl), "wing.jie1");
    // With no row for level 0 the current values count as zero and the gains are level 1's full
    // values. Attribute 1 gives 300, shown as "+300"; attribute 3 is a rate, so its 50 becomes
    // "+5%" and its current value reads "0%".
    EXPECT_EQ(Text(pad->UpgradeProValue[0]), "0");
    EXPECT_EQ(Text(pad->UpgradeProValue[1]), "0%");
    EXPECT_EQ(Text(pad->UpgradeProNext[0]), "+300");
    EXPECT_EQ(Text(pad->UpgradeProNext[1]), "+5%");
    // Level 1 has two attributes, so the second line stays visible and the third is switched off.
    EXPECT_TRUE(pad->UpgradePro[1]->gameObject()->activeSelf());
    EXPECT_FALSE(pad->UpgradePro[2]->gameObject()->activeSelf());
    // Two of item 7001 are needed and none owned: refused with its name, nothing sent.
    pad->OnClickUpgradeFunBtn();
    EXPECT_TRUE(wire.empty());
    EXPECT_EQ(tips->lastPopTip, "short:glue");
    // Two is exactly the cost, so this also checks that owning just enough is accepted. No event
    // is posted in between, so the click must read the bag afresh.
    bag[kCostItem] = 2;
    pad->OnClickUpgradeFunBtn();
    ASSERT_EQ(wire.size(), 1u);
    EXPECT_EQ(wire[0].first, "C_WING_UPLEVEL");
}

TEST_F(WingPanel, TipRowsSortByNameLengthBeforeValue) {
    Wing().CurWingLevel = 1;
    // Attribute 1 has the long name and the small value, attribute 2 the short name and the large
    // one. Ordering by rising value would put attribute 1 first, the opposite of what is expected
    // below.
    Store<T_base_wing>("WingContainer", "LEVEL,PRO,COST_ITEM,COST_ENERGY,LIMIT_LEVEL,MODEL_ID\n"
                                        "1,\"1,10;2,9000\",,0,,0\n");
    Pad_Wing* pad = Open();
    ASSERT_NE(pad, nullptr);
    pad->OnClickOpenTip();
    // The rows are expected in the order of the PRO column, so index 0 is attribute 1. Only the
    // first two are used, and further rows would not disturb the test.
    ASSERT_GE(pad->_proList.size(), 2u);
    engine::Transform* longName = pad->_proList[0]->Go->transform().get();   // attribute 1, value 10
    engine::Transform* shortName = pad->_proList[1]->Go->transform().get();  // attribute 2, value 9000
    // A negative result places the first argument ahead: the two-character name precedes the
    // four-character one although its value is 9000 against 10. Swapping the arguments must flip
    // the sign, as a sort needs a consistent order.
    EXPECT_EQ(pad->SortFun(shortName, longName), -1);
    EXPECT_EQ(pad->SortFun(longName, shortName), 1);
    EXPECT_EQ(pad->SortFun(pad->tempPro->transform().get(), shortName), 0);  // not a row of the tip
    // Each row's icon is a sprite of its atlas as the package ships it.
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(pad->_proList[i]->Icon);
        EXPECT_TRUE(pad->_proList[i]->Icon->GetAtlasSprite()) << pad->_proList[i]->Icon->DumpDetails();
    }
}

TEST_F(WingPanel, BlessCountLimitAndRate) {
    // Rates count in thousandths: 700 is 70%. With 70 per item, three items give 700 + 210 = 910,
    // shown as 91. Five give 1050, which is capped at 100. The limit is the smaller of the number
    // needed and the number owned, so owning 2 when 5 are needed gives 2, and 700 + 140 = 840
    // reads 84.
    const struct {
        int32_t rate, effect, owned, adds;
        int32_t limit;
        const char* rateText;
        bool logged;
    } cases[] = {
        {1000, 50, 10, 2, 0, "100|0", false},  // certain already: nothing to add
        {700, 70, 10, 5, 5, "100|0", false},   // 300 / 70 leaves a remainder: 4 + 1
        {700, 70, 10, 3, 5, "91|0", false},
        {700, 70, 2, 4, 2, "84|0", false},     // fewer owned than needed
        {700, 0, 10, 3, 0, "70|0", true},      // no rate per item: no count, logged
    };
    // Puts orb 1 at bless level 5, for which BlessTables has rows. The second number in the rate
    // text is 0 throughout because 5 lies below the first multiple of ten.
    Wing().UpdateBallBless("5");
    BlessTables(500, 50);
    Pad_Wing* pad = Open();
    ASSERT_NE(pad, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rate) + "/" + std::to_string(c.effect) + "/" + std::to_string(c.adds));
        // The tables change while the panel is open. The event posted below makes it work out the
        // limit again from the new rate, effect and owned count.
        BlessTables(c.rate, c.effect);
        bag[kBlessItem] = c.owned;
        // The log is cleared per case, so the check at the end sees only what this case reported.
        errors.clear();
        Post(PadWingEvents::UpdateBallBless);
        EXPECT_EQ(pad->_blessInputMax, c.limit);
        // Clicks beyond the limit must have no effect, as in the first case with two clicks and a
        // limit of 0. The count must also restart from zero on the event: the second case ends at
        // 5, yet three clicks in the third must give 3.
        for (int i = 0; i < c.adds; ++i) pad->OnClickBlessInputAdd();
        EXPECT_EQ(Text(pad->BlessInput), std::to_string(std::min(c.adds, c.limit)));
        EXPECT_EQ(Text(pad->BlessRate), c.rateText);
        EXPECT_EQ(Logged("adds no rate"), c.logged);
    }
}

TEST_F(WingPanel, BlessCostPlacementRateLevelAndOrderHint) {
    BlessTables(500, 50);
    Pad_Wing* pad = Open();
    ASSERT_NE(pad, nullptr);
    // The blesses list holds one level per orb, so entry 2 belongs to orb 2. In these rows the
    // second rate number is the level rounded down to a multiple of ten: 5 gives 0, 21 gives 20
    // and 37 gives 30. At level 21 the item slot appears and the other cost moves from x 0 to 78.
    // Orb 3 at level 5 is told that orb 2 must reach 6 first; once orb 2 is there, the hint goes.
    const struct {
        int32_t orb;
        const char* blesses;
        bool itemSlot;
        float costX;
        const char* rateText;
        const char* hint;
    } cases[] = {
        {1, "20", false, 0, "50|20", ""},
        {1, "21", true, 78, "50|20", ""},
        {1, "37", true, 78, "50|30", ""},
        {3, "5,5,5", false, 0, "50|0", "wing.ball2>6"},
        {3, "5,6,5", false, 0, "50|0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.orb) + " at " + c.blesses);
        Wing().UpdateBallBless(c.blesses);
        // The selected orb is set directly, without a click, so the event that follows is what
        // brings the page into line with it.
        pad->_curWingBall = c.orb;
        Post(PadWingEvents::UpdateBallBless);
        // The rate stays 50 throughout because the bless rows all carry 500, so only the level and
        // the selected orb cause the differences between the cases.
        EXPECT_EQ(pad->BlessCosts[0]->gameObject()->activeSelf(), c.itemSlot);
        EXPECT_EQ(pad->BlessCosts[1]->transform()->localPosition().x, c.costX);
        EXPECT_EQ(pad->BlessCosts[1]->transform()->localPosition().y, 55.0f);
        EXPECT_EQ(Text(pad->BlessRate), c.rateText);
        EXPECT_EQ(Text(pad->BlessDes), c.hint);
    }
    // The bless tab shows the bless page and the orbs' blessings.
    engine::Ref<engine::Transform> blessTab = pad->transform()->Find("Main/UpTabs/bless");
    ASSERT_TRUE(blessTab);
    blessTab->gameObject()->GetComponent<UIToggle>()->Set(true, true);
    rt.Frames(1);
    EXPECT_TRUE(pad->BlessObj->activeSelf());
    EXPECT_FALSE(pad->UpgradeObj->activeSelf());
    // Index 1 is orb 2, and the 6 comes from "5,6,5", the last case of the loop. The rest of this
    // test also keeps orb 3 selected from there.
    EXPECT_EQ(Text(pad->WingProLvl[1]), "6");
    // Without a protection item the switch turns itself off and the request carries false.
    bag[kCostItem] = 1;
    pad->BlessTog->Set(true, true);
    EXPECT_FALSE(pad->BlessTog->value());
    pad->OnClickBlessBtn();
    ASSERT_EQ(wire.size(), 1u);
    // Key 0x08 is field 1 and holds orb 3. Nothing follows, because a false bool is a default
    // value and is left out of the bytes.
    EXPECT_EQ(wire[0], (std::pair<std::string, std::string>{"C_WING_BOLL_BLESS", std::string("\x08\x03", 2)}));
}

TEST_F(WingPanel, OrbLevelUpNamesTheBlockingItem) {
    // Orb 1 has rows for levels 1 and 2 with different limits, 1 and 3, so the limit text below
    // shows which row was used: the 3 belongs to the next level.
    Store<T_base_wing_ball>("WingBallContainer", "ID,LEVEL,PRO,COST_ITEM,COST_ENERGY,LIMIT_LEVEL\n"
                                                 "1,1,\"2,10\",\"7001,1\",5,1\n1,2,\"2,20\",\"7001,1\",5,3\n");
    Wing().UpdateBallLevel("1");
    Pad_Wing* pad = Open();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(Text(pad->UpLvlLimit), "wing.balllvllimit3");
    const struct {
        int64_t energy, items;
        // With only the energy short, the tip names the energy. When both are short, or only the
        // item, it names item 7001, so the item takes precedence. This test stores no item names,
        // and the tips show the ids.
        const char* tip;
    } cases[] = {{0, 1, "short:142120"}, {0, 0, "short:7001"}, {5, 0, "short:7001"}};
    for (const auto& c : cases) {
        bag[kBallEnergy] = c.energy;
        bag[kCostItem] = c.items;
        // The panel is told about the changed bag before the click, so the cost display and the
        // check start from the same counts.
        Post(PadWingEvents::UpdateBallUpgrade);
        pad->OnClickUpLvlBtn();
        EXPECT_EQ(tips->lastPopTip, c.tip);
    }
    EXPECT_TRUE(wire.empty());
    bag[kBallEnergy] = 5;
    bag[kCostItem] = 1;
    Post(PadWingEvents::UpdateBallUpgrade);
    pad->OnClickUpLvlBtn();  // the wing level is only a hint: the request goes
    ASSERT_EQ(wire.size(), 1u);
    EXPECT_EQ(wire[0], (std::pair<std::string, std::string>{"C_WING_BOLL_UPGRADE", std::string("\x08\x01", 2)}));
}

TEST_F(WingPanel, RedCommandAnswersOnlyForTheWingAndOnlyAboveLevelFourteen) {
    // The next wing level is affordable and its orb conditions hold: the wing data is red.
    Wing().UpdateBallLevel("1,1,1,1,1,1,1,1");
    bag[kCostItem] = 2;
    // A precondition for the rest: if the data were not red, the false answers below would prove
    // nothing about the app type or the player level.
    ASSERT_TRUE(Wing().CheckWingRed());
    auto cmd = CheckCommandFactory::CreateCommand(AppType::Wing);
    ASSERT_NE(cmd, nullptr);
    EXPECT_TRUE(cmd->CheckCondition(AppType::Wing));
    EXPECT_FALSE(cmd->CheckCondition(AppType::Glove));
    EXPECT_FALSE(cmd->CheckCondition(AppType::FasionShow));
    // A minimal receiver that stores the app type and the check function from the message. The
    // cast is to a reference, so a message with other parameter types throws instead of being read
    // wrongly.
    struct Screen : CorvEventFrame::KrellBase {
        std::vector<std::pair<AppType, std::function<bool()>>> got;
        void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
            auto& m = dynamic_cast<MsgTwoParam<AppType, std::function<bool()>>&>(msg);
            got.emplace_back(m.Data(), m.DataTwo());
        }
    } screen;
    static constexpr uint16_t kSetRedPoint[] = {39205};
    // The receiver lives on the stack, so it must be unregistered before the test ends.
    // Unregistering directly after Excute also means that the message has to arrive during that
    // call.
    CorvEventFrame::UIBase::RegistSelf(&screen, kSetRedPoint);
    cmd->Excute();
    CorvEventFrame::UIBase::UnRegistSelf(&screen, kSetRedPoint);
    ASSERT_EQ(screen.got.size(), 1u);
    EXPECT_EQ(screen.got[0].first, AppType::Wing);
    // The player facts are shared by the whole process, so they are saved here and put back at the
    // end for the tests that follow.
    const PadHost::PlayerFacts saved = PadHost::Player;
    auto savedRead = PadHost::ReadPlayer;
    // The reader hook is removed before the level is written, so it cannot replace the value the
    // test sets.
    PadHost::ReadPlayer = nullptr;
    PadHost::Player.level = 14;
    // The same stored function is asked twice, false at 14 and true at 15. It must look at the
    // level when called and not when the command ran.
    EXPECT_FALSE(screen.got[0].second());
    PadHost::Player.level = 15;
    EXPECT_TRUE(screen.got[0].second());
    // Only EXPECT checks stand between the saving and this point, so a failed check does not skip
    // the restore.
    PadHost::Player = saved;
    PadHost::ReadPlayer = savedRead;
}

TEST_F(WingPanel, LevelUpWithANewLookPresentsItAndHidesTheModelMeanwhile) {
    // Level 1 has model 0 and level 2 has model 3001, so only the second step brings something to
    // present. The costs are left empty because the test feeds in replies and sends no requests.
    Store<T_base_wing>("WingContainer", "LEVEL,PRO,COST_ITEM,COST_ENERGY,LIMIT_LEVEL,MODEL_ID\n"
                                        "1,\"1,300\",,0,,0\n2,\"1,400\",,0,,3001\n");
    auto display = engine::GameObject::Create("TooltipGetPet")->AddComponent<FakeGetPet>();
    tips->TooltipGetPet = display;
    Pad_Wing* pad = Open();
    ASSERT_NE(pad, nullptr);
    const struct {
        int32_t level;
        int presented;
    } cases[] = {{1, 0}, {2, 3001}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Com::Message::S_WING_UPLEVEL reply;
        reply.set_level(c.level);
        // No event is posted by the test, so handling the reply must itself lead the open panel to
        // update its label and model.
        Wing().HandleWingUpLevel(reply);
        EXPECT_EQ(display->model, c.presented);
        // The panel's own model is hidden only while a presentation is up: visible after level 1,
        // hidden after level 2.
        EXPECT_EQ(pad->Model->gameObject()->activeSelf(), c.presented == 0);
        EXPECT_EQ(Text(pad->UpgradeBtnLab), "wing.lvl" + std::to_string(c.level));
    }
    EXPECT_TRUE(display->shown);
    EXPECT_EQ(display->sceneName, "petland");
    ASSERT_TRUE(display->done);
    // Running the callback stands for the player closing the presentation, and the panel's model
    // must come back.
    display->done();
    EXPECT_TRUE(pad->Model->gameObject()->activeSelf());
    // The test created this node itself, outside the panel, so it removes it itself.
    engine::DestroyImmediate(engine::Ref<engine::Object>(display->gameObject()));
}

TEST_F(WingPanel, MissingRowsAreLoggedAndLeaveTheirWidgetsAlone) {
    // No constants, no model-show row, no wing rows at all.
    Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE\n1,1\n");
    Store<T_base_modelshow>("ModelShowContainer", "ID,UISCALE\n9,100\n");
    Store<T_base_wing>("WingContainer", "LEVEL,PRO,COST_ITEM,COST_ENERGY,LIMIT_LEVEL,MODEL_ID\n9,,,0,,0\n");
    BlessTables(500, 50);
    // Giving the orbs a bless level and a level makes the panel get as far as the constants it
    // needs, so the lookups checked below really take place.
    Wing().UpdateBallBless("5");
    Wing().UpdateBallLevel("1");
    Pad_Wing* pad = Open();
    ASSERT_NE(pad, nullptr);
    // These messages must already be there once the panel is open, and opening has to succeed in
    // spite of them.
    EXPECT_TRUE(Logged("model 3001 of wing look 1 has no model-show row"));
    EXPECT_TRUE(Logged("common constant 2444 is missing"));
    EXPECT_TRUE(Logged("common constant 2342 is missing"));
    EXPECT_FALSE(pad->BlessMask->activeSelf());  // as the template left it
    // A marker text that no code path would write. If it is still there after the click, the panel
    // left its labels alone when it found neither the current nor the next level's row.
    pad->UpgradeCond->SetText("kept");
    pad->OnClickUpgradeWing();
    EXPECT_TRUE(Logged("wing levels 0 and 1 have no rows"));
    EXPECT_EQ(Text(pad->UpgradeCond), "kept");
    // Clearing first makes sure that the message about constant 2343 comes from the click and not
    // from opening.
    errors.clear();
    pad->OnClickBlessProtect();
    EXPECT_TRUE(Logged("common constant 2343 is missing"));
    // This test stores no orb level rows, so there is no cost to judge and the click must not send
    // a request.
    pad->OnClickUpLvlBtn();
    EXPECT_TRUE(wire.empty());
}

}  // namespace
