// The wardrobe row and the fashion expiry tip on their templates, the fashion kind of the item
// pool, and the red-dot commands of wings and fashion under the level gate.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "WingFashionFixture.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/ExtensionMethods.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_item.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/fashion/FashionBagItem.h"
#include "features/fashion/Pad_FasionShowData.h"
#include "features/fashion/ToolFashionDue.h"
#include "features/fashion/allPlayerFashionData.h"
#include "features/fashion/cabinetTips.h"
#include "hotfix/FillSlot.h"
#include "items/BagItem.h"
#include "ui/CheckRedCommand.h"
#include "ui/GuiModelBag.h"
#include "ui/PadHost.h"
#include "ui/tips/TipServices.h"
#include "ui/widgets/CheckCommandFactory.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

namespace {

using config_tables_test::Store;
using engine::GameObject;
using engine::Ref;

// Templates are loaded relative to this directory, which is the working directory when the
// variable is unset.
std::filesystem::path SourceDir() {
    const char* s = std::getenv("CORV_SOURCE_DIR");
    return s ? s : ".";
}

// Builds the path by walking up from the component and putting each name in front, leaving out the
// root's own name. The buy label, for example, gives "FashionDue/Other/BuyBtn/BuyLab". An unset
// reference gives "<unset>", so a missing binding shows up as a readable mismatch instead of a
// crash.
template <class C>
std::string PathOf(const Ref<C>& c, const Ref<GameObject>& root) {
    if (!c) return "<unset>";
    std::string path;
    for (Ref<engine::Transform> t = c->transform(); t && t != root->transform(); t = t->parent())
        path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
    return path;
}

// The slot name and the function shape below belong together: SetUp fills the slot and TearDown
// clears it with this same pair.
constexpr const char* kSpawnLook = "__GuiModelBag__SpawnGuiCharModel_ModelEquipInfo_Single_Action_Single_Single_Void__Delegate";
using SpawnShape = void(void*, const ModelEquipInfo&, const float&, const GuiModelBag::Action&, const float&, const float&);

// Replaces the two outside parts of the expiry tip, the player's current look and the spawning of
// the character model, with a fixed look and a recorder. Tests can then check which look would be
// shown without building a model. Objects made from templates are collected in "made" and
// destroyed at the end.
class FashionTips : public wingfashion::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        // 10 cloth, 11 hair, 12 and 13 cloth, 14 weapon, 15 shield, 16 another type.
        Store<T_base_fashion>("FashionContainer", "ID,TYPE,SEX,COST_ITEM,STYLE,ITEM_SHOW,FASHION_SHOW,ICON\n"
                                                  "10,2,2,\"7001,1\",201,8010,0,i10\n11,3,2,\"7001,1\",301,0,0,i11\n"
                                                  "12,2,2,\"7001,1\",202,0,0,i12\n13,2,2,\"7001,1\",203,0,0,i13\n"
                                                  "14,1,2,\"7001,1\",111,0,0,i14\n15,7,2,\"7001,1\",711,0,0,i15\n"
                                                  "16,6,2,\"7001,1\",611,0,0,i16\n");
        Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,QUALITY,ICON\n8010,时装,4,icon8010\n5001,a,1,a\n5002,b,1,b\n");
        // TipServices is shared by the whole process, so the former function is kept and put back
        // in TearDown; otherwise later tests would read this fixture's look.
        savedLook_ = TipServices::Get().mainPlayerLook;
        // The numbers differ from the styles in the fashion table, so a test can tell a part the
        // player already wore (wings 400) from one the tip put on (cloth 201).
        TipServices::Get().mainPlayerLook = [] {
            ModelEquipInfo look;
            look.ClothStyle = 1;
            look.RightWeaponStyle = 100;
            look.WingsStyle = 400;
            return std::optional<ModelEquipInfo>(look);
        };
        // Each spawn adds one entry to both lists, so shown[i] and scales[i] belong to the same
        // call. The lambda holds the fixture's address and must be taken out of the slot before
        // the fixture ends.
        ASSERT_TRUE((hotfix::FillSlot<SpawnShape>(kSpawnLook, [this](void*, const ModelEquipInfo& look, const float& scale,
                                                                      const GuiModelBag::Action&, const float&,
                                                                      const float&) {
            shown.push_back(look);
            scales.push_back(scale);
        })));
    }
    void TearDown() override {
        // An empty function clears the slot, so no later spawn can reach this finished fixture.
        hotfix::FillSlot(kSpawnLook, std::function<SpawnShape>());
        TipServices::Get().mainPlayerLook = savedLook_;
        for (Ref<GameObject>& go : made)
            if (go) engine::DestroyImmediate(Ref<engine::Object>(go));
        Fixture::TearDown();
    }
    // Gives an active instance of the template, or an empty reference after a recorded failure, so
    // callers must test the result. The instance is put in "made", and TearDown destroys it.
    Ref<GameObject> Make(const std::filesystem::path& file) {
        auto t = engine::Template::Load(SourceDir() / file);
        EXPECT_TRUE(t) << file;
        if (!t) return {};
        Ref<GameObject> go = made.emplace_back(t->Instantiate());
        go->SetActive(true);
        return go;
    }
    // A wardrobe chooser row: the row template inside the fashion panel's template.
    // The panel stays inactive (it would ask the server for its list); the row is taken out.
    Ref<GameObject> ChooserRow() {
        auto t = engine::Template::Load(SourceDir() / "src/features/fashion/ui/Pad_Fashion.json");
        EXPECT_TRUE(t);
        if (!t) return {};
        // The panel is recorded as soon as it is made, so it is destroyed even if the row isn't
        // found below.
        Ref<GameObject> pad = made.emplace_back(t->Instantiate());
        pad->SetActive(false);
        Ref<engine::Transform> row = pad->transform()->Find("cabinetTpis/cabinetTipsPrefab");
        EXPECT_TRUE(row);
        if (!row) return {};
        // Detaching the row frees it from the inactive panel, which would otherwise keep it
        // inactive in the hierarchy. It also means that destroying the panel no longer destroys
        // the row, so the row gets its own entry in "made".
        row->SetParent(Ref<engine::Transform>(), false);
        made.push_back(row->gameObject());
        row->gameObject()->SetActive(true);
        return row->gameObject();
    }
    // The tips layer from its template; its expiry tip.
    Ref<ToolFashionDue> Due(Ref<GameObject>* rootOut = nullptr) {
        Ref<GameObject> root = Make("src/ui/tips/ui/ToolTipsManager.json");
        if (!root) return {};
        if (rootOut) *rootOut = root;
        auto* layer = root->GetComponent<UIToolTipManager>().get();
        // The tests reach the tip through UIToolTipManager::Instance(), so the layer just made has
        // to be registered as that instance first.
        UIToolTipManager::SetInstance(layer);
        // The layer holds the tip under a more general type. The cast gives an empty reference if
        // the field holds something else, and callers assert on that.
        return layer && layer->FashionDue ? Ref<ToolFashionDue>(dynamic_cast<ToolFashionDue*>(layer->FashionDue.get()))
                                          : Ref<ToolFashionDue>();
    }

    std::vector<ModelEquipInfo> shown;
    std::vector<float> scales;
    std::vector<Ref<GameObject>> made;

private:
    std::function<std::optional<ModelEquipInfo>()> savedLook_;
};

TEST_F(FashionTips, TemplatesBindEveryPathTheTipsRead) {
    Ref<GameObject> root;
    Ref<ToolFashionDue> due = Due(&root);
    ASSERT_TRUE(due);
    const std::vector<std::pair<std::string, std::string>> duePaths = {
        {PathOf(due, root), "FashionDue"},
        {PathOf(due->Other, root), "FashionDue/Other"},
        {PathOf(due->TitleTxt, root), "FashionDue/TitleTxt"},
        {PathOf(due->Closebtn, root), "FashionDue/Closebtn"},
        {PathOf(due->BuyBtn, root), "FashionDue/Other/BuyBtn"},
        {PathOf(due->BuyLab, root), "FashionDue/Other/BuyBtn/BuyLab"},
        {PathOf(due->Model, root), "FashionDue/Model"},
        {PathOf(due->BgBoxCollider, root), "FashionDue/BgBoxCollider"},
    };
    for (const auto& [got, want] : duePaths) EXPECT_EQ(got, want);
    // Make activates only the root, so the tip's own flag still shows how the template stores it.
    EXPECT_FALSE(due->gameObject()->activeSelf()) << "hidden until shown";

    Ref<GameObject> row = ChooserRow();
    ASSERT_TRUE(row);
    Ref<cabinetTips> tip = row->GetComponent<cabinetTips>();
    ASSERT_TRUE(tip);
    const std::vector<std::pair<std::string, std::string>> rowPaths = {
        {PathOf(tip->item_show, row), "item_bg/item_show"},
        {PathOf(tip->item_bg, row), "item_bg"},
        {PathOf(tip->item_name, row), "item_name"},
        {PathOf(tip->stars, row), "stars"},
    };
    for (const auto& [got, want] : rowPaths) EXPECT_EQ(got, want);
    // The row shows a fashion's level as lit stars out of these five, which the lit and grey
    // counts in the wardrobe test rely on.
    EXPECT_EQ(tip->stars->transform()->childCount(), 5);
}

// DressedLook works from a look and a list of fashion IDs alone, so these cases need no template.
// Each ID's row gives a type and a style, and the type decides which part of the look the style
// replaces.
TEST_F(FashionTips, ExpiryTipDressesTheCurrentLookByType) {
    ModelEquipInfo base;
    base.ClothStyle = 1;
    base.RightWeaponStyle = 100;
    struct Case {
        std::vector<int> ids;
        int cloth, hair, left, right;
    };
    // Parts that no listed fashion touches keep the base values, cloth 1 and right hand 100. For
    // {14, 15}, weapon style 111 goes to the left hand, the right hand keeps 100, and style 711
    // appears nowhere.
    const Case cases[] = {
        {{10, 11}, 201, 301, 0, 100},  // cloth and hair
        {{16}, 1, 0, 0, 100},          // a type that shows nothing here
        {{10, 12}, 202, 0, 0, 100},    // the later cloth wins
        {{14, 15}, 1, 0, 111, 100},    // the weapon goes to the left hand; the shield is not shown
        {{999}, 1, 0, 0, 100},         // no row
    };
    for (const Case& c : cases) {
        const ModelEquipInfo look = ToolFashionDue::DressedLook(base, c.ids);
        EXPECT_EQ(look.ClothStyle, c.cloth) << c.ids.front();
        EXPECT_EQ(look.ToufaStyle, c.hair) << c.ids.front();
        EXPECT_EQ(look.LeftWeaponStyle, c.left) << c.ids.front();
        EXPECT_EQ(look.RightWeaponStyle, c.right) << c.ids.front();
    }
}

TEST_F(FashionTips, ExpiryTipShowsHidesItsBuyPartAndCloses) {
    Ref<ToolFashionDue> due = Due();
    ASSERT_TRUE(due);
    const std::vector<int> ids = {10, 11};
    tips = UIToolTipManager::Instance();
    // Closing passes no list, so a null pointer must be accepted when the first argument is false.
    tips->ShowFahsion(false, nullptr, false);  // hidden: nothing
    EXPECT_FALSE(due->gameObject()->activeSelf());

    tips->ShowFahsion(true, &ids, true);  // model only
    EXPECT_TRUE(due->gameObject()->activeSelf());
    EXPECT_FALSE(due->Other->activeSelf());
    // One entry proves that the closing call above spawned no model.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Job, 1);
    EXPECT_EQ(shown[0].Sex, 1);
    EXPECT_EQ(shown[0].ClothStyle, 201);
    EXPECT_EQ(shown[0].ToufaStyle, 301);
    EXPECT_EQ(shown[0].WingsStyle, 400) << "the player's own wings stay";
    EXPECT_EQ(scales[0], 190.0f);
    EXPECT_EQ(due->BuyLab->text(), "FashionDue.Buy");

    // The part was hidden by the call before, so the tip has to set its state in both modes and
    // not just hide it in one.
    tips->ShowFahsion(true, &ids, false);  // the normal mode shows the buy part again
    EXPECT_TRUE(due->Other->activeSelf());
    // Under a hidden tips layer the tip is not shown, so a close leaves it to come back with the layer.
    ASSERT_TRUE(due->transform()->parent());
    // Hiding the parent leaves the tip's own flag set but makes the tip inactive in the hierarchy.
    // The close in between therefore changes nothing, and the flag is still set once the layer is
    // back.
    Ref<GameObject> layer = due->transform()->parent()->gameObject();
    layer->SetActive(false);
    tips->ShowFahsion(false, nullptr, false);
    layer->SetActive(true);
    EXPECT_TRUE(due->gameObject()->activeSelf());
    // The same call works now, because the layer above the tip is active again.
    tips->ShowFahsion(false, nullptr, false);
    EXPECT_FALSE(due->gameObject()->activeSelf());
}

TEST_F(FashionTips, ExpiryTipBuyFollowsItsLinkAndClosesAndTheDragTurnsTheModel) {
    Ref<ToolFashionDue> due = Due();
    ASSERT_TRUE(due);
    std::vector<std::string> links;
    // The link hook is global and the replacement holds a reference to the local list, so the
    // saved hook must be back before the test returns.
    PadLinkHook saved = PadHost::Linkfun;
    PadHost::Linkfun = [&](const std::string& url, PadConst::OpenUiType type) {
        // Joining address and type in one string lets a single comparison check both; the expected
        // ":1" at the end is the type.
        links.push_back(url + ":" + std::to_string(int(type)));
    };
    const std::vector<int> ids = {10};
    UIToolTipManager::Instance()->ShowFahsion(true, &ids, false);
    due->OnDragModel(due->BgBoxCollider, {10, 5});  // no model child yet: nothing
    // The recorder in the spawn slot builds no model, so the test puts a child under Model itself.
    // The drag turns this child and not the Model holder.
    Ref<GameObject> model = GameObject::Create("body", due->Model->transform());
    due->OnDragModel(due->BgBoxCollider, {10, 5});
    // A drag of 10 turns the child by -10 degrees about the vertical axis, read as 350; the 5 has
    // no effect.
    EXPECT_NEAR(model->transform()->eulerAngles().y, 350.0f, 0.01f);
    EXPECT_NEAR(model->transform()->eulerAngles().x, 0.0f, 0.01f);
    // One click has to do both things checked below, follow the link and close the tip.
    due->BuyBtn->OnClick();
    PadHost::Linkfun = saved;
    EXPECT_EQ(links, (std::vector<std::string>{"openui_newserver_1_390:1"}));
    EXPECT_FALSE(due->gameObject()->activeSelf());
}

TEST_F(FashionTips, WardrobeRowShowsThePieceAndFilesIt) {
    Ref<GameObject> row = ChooserRow();
    ASSERT_TRUE(row);
    Ref<cabinetTips> tip = row->GetComponent<cabinetTips>();
    // SetCabinetData has not been called yet, so the click must send nothing.
    tip->OnClickChuGui();  // no piece: ignored
    EXPECT_TRUE(sent.empty());

    auto piece = std::make_shared<playerFashionMsg>();
    piece->PlayerFashionID = 77;
    piece->FashionID = 10;
    piece->Level = 3;
    piece->State = 1;
    // The second argument is the wardrobe slot the row was opened for; it comes back as "Index: 4"
    // in both messages below.
    tip->SetCabinetData(piece, 4);
    // Fashion 10 points to item 8010 through ITEM_SHOW, and the icon and the name both come from
    // that item. The fashion row's own icon, i10, is not used here.
    EXPECT_EQ(tip->item_show->spriteName(), "icon8010");
    EXPECT_EQ(tip->item_name->text(), "ItemName.8010");
    // The piece's quality frame is a sprite of its atlas as the package ships it.
    EXPECT_FALSE(tip->item_bg->spriteName().empty());
    EXPECT_TRUE(tip->item_bg->GetAtlasSprite()) << tip->item_bg->DumpDetails();
    // The conditional picks which counter to raise for each star sprite. Level 3 of five stars
    // gives 3 lit and 2 grey.
    int lit = 0, grey = 0;
    for (const Ref<UISprite>& s : tip->stars->GetComponentsInChildren<UISprite>(false))
        ++(ExtensionMethods::IsGray(Ref<UIWidget>(s)) ? grey : lit);
    EXPECT_EQ(lit, 3);
    EXPECT_EQ(grey, 2);

    wingfashion::UiRecorder close({39841});
    tip->OnClickChuGui();
    ASSERT_EQ(sent.size(), 1u);
    // No slot holds 77 yet, so the click asks to put the piece in, which is PutState 2.
    EXPECT_EQ(sent[0], "Com.Message.C_FASHION_CUPBOARD Type: 1 PlayerFashionID: 77 PutState: 2 Index: 4");
    EXPECT_EQ(close.posted, (std::vector<uint16_t>{39841}));

    // A piece already in a slot is taken out.
    auto* data = PadDataManager::Get<Pad_FasionShowData>("_fasionShow");
    // The piece is placed in slot 2, not in the row's slot 4, so the row has to look through all
    // the slots. The piece's own State stays 1 between the two clicks; the wardrobe contents alone
    // turn PutState from 2 into 1.
    data->_dicAllCupboard.Set(2, 77);
    tip->OnClickChuGui();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], "Com.Message.C_FASHION_CUPBOARD Type: 1 PlayerFashionID: 77 PutState: 1 Index: 4");
}

// Covers both ways an item can come out of the pool's reach: a released fashion item is reset and
// used again for another ID, while a pool full of generic items must not serve a fashion request.
TEST_F(FashionTips, FashionItemsReuseAPooledFashionAndReplaceAnotherKind) {
    // The pool outlives a single test, so it is emptied before, between and after the two parts;
    // leftovers would change the count of ten.
    BagItemEntity::ClearPool();
    // The pool hands out another id's object only once it holds ten.
    auto fill = [](BagItemPtr first) {
        BagItemEntity::Release(first);
        for (int32_t id = 6001; id < 6010; ++id) {
            BagItemPtr other = BagItem::Create(BagItemType::Generic, 0);
            other->ItemId = id;
            BagItemEntity::Release(other);
        }
    };
    BagItemPtr old = FashionBagItem::Allocate(5002);
    ASSERT_EQ(old->ItemId, 5002);
    // A leftover value is set on purpose, so the later check for 0 proves that the item was reset.
    old->Num = 9;
    // The plain address is kept just for comparing identity; it holds no reference, so the pool
    // can still be the sole owner.
    const BagItem* oldObject = old.get();
    fill(std::move(old));  // only the pool holds it now
    BagItemPtr again = FashionBagItem::Allocate(5001);
    // The pool holds one fashion item and nine generic ones here, and the request must find the
    // fashion one.
    EXPECT_EQ(again.get(), oldObject) << "the pooled fashion item is reused";
    EXPECT_EQ(again->ItemId, 5001);
    EXPECT_EQ(again->Num, 0) << "what it held before is cleared";
    EXPECT_EQ(again->type(), BagItemType::Fashion);

    BagItemEntity::ClearPool();
    BagItemPtr generic = BagItem::Create(BagItemType::Generic, 0);
    generic->ItemId = 5002;
    const BagItem* genericObject = generic.get();
    fill(std::move(generic));
    BagItemPtr fresh = BagItem::Create(BagItemType::Fashion, 5001);
    // All ten pooled items are generic this time, so a new object has to be made even though the
    // pool is large enough to hand one out.
    EXPECT_NE(fresh.get(), genericObject) << "an object of another kind is not handed out";
    EXPECT_EQ(fresh->type(), BagItemType::Fashion);
    EXPECT_EQ(fresh->ItemId, 5001);
    BagItemEntity::ClearPool();
}

// Stands in for the main screen: asks the predicate while handling the message.
class MainScreen : public CorvEventFrame::KrellBase {
public:
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        // Casting to a reference throws on a message of another shape, so a wrong message fails
        // the test instead of being skipped.
        auto& m = dynamic_cast<MsgTwoParam<AppType, std::function<bool()>>&>(msg);
        answers.emplace_back(m.Data(), m.DataTwo()());
    }
    std::vector<std::pair<AppType, bool>> answers;
};

TEST_F(FashionTips, WingAndFashionRedPointsStayOffUntilLevel15) {
    using Red = bool(void*);
    const char* slots[] = {"__Pad_FasionShowData__CheckSingleRed_Boolean__Delegate",
                           "__Pad_WingData__CheckSingleRed_Boolean__Delegate"};
    // Both red-dot checks are forced to true, so a false answer can come only from the level gate.
    for (const char* slot : slots) ASSERT_TRUE((hotfix::FillSlot<Red>(slot, [](void*) { return true; }))) << slot;
    const PadHost::PlayerFacts savedPlayer = PadHost::Player;
    auto savedRead = PadHost::ReadPlayer;
    // With no reader installed, the level the commands see is the one the loop writes into
    // PadHost::Player.
    PadHost::ReadPlayer = nullptr;
    MainScreen screen;
    static constexpr uint16_t kIds[] = {39205};
    // The screen is a local object, so it has to be unregistered from the same IDs before the test
    // ends.
    CorvEventFrame::UIBase::RegistSelf(&screen, kIds);
    auto fashion = CheckCommandFactory::CreateCommand(AppType::FasionShow);
    auto wing = CheckCommandFactory::CreateCommand(AppType::Wing);
    ASSERT_TRUE(fashion && wing);
    EXPECT_TRUE(fashion->CheckCondition(AppType::FasionShow));
    EXPECT_FALSE(fashion->CheckCondition(AppType::Mount));
    // The two levels sit on either side of the gate: at 14 the forced true is held back, at 15 it
    // gets through.
    for (int level : {14, 15}) {
        PadHost::Player.level = level;
        fashion->Excute();
        wing->Excute();
    }
    CorvEventFrame::UIBase::UnRegistSelf(&screen, kIds);
    // These values are global, so they are put back before the final comparison, which works on
    // the recorded answers alone.
    PadHost::Player = savedPlayer;
    PadHost::ReadPlayer = savedRead;
    for (const char* slot : slots) hotfix::FillSlot(slot, std::function<Red>());
    // The answers come in the order sent, fashion before wing at each level, first for 14 and then
    // for 15.
    const std::vector<std::pair<AppType, bool>> expected = {
        {AppType::FasionShow, false}, {AppType::Wing, false}, {AppType::FasionShow, true}, {AppType::Wing, true}};
    EXPECT_EQ(screen.answers, expected);
}

}  // namespace
