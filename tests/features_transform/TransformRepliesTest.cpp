// The transformation replies from their wire payloads through the handler registry: what each
// stores and posts, in order; and the bytes of the transformation requests.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "TransformFixture.h"
#include "features/transform/CServicesTransform.h"
#include "features/transform/PadTransformEvents.h"
#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/map_records.pb.h"
#include "protocol/proto/transform.pb.h"

namespace transformtest {
namespace {

using E = PadTransformEvents;
using Ids = std::vector<uint16_t>;
// Feeds serialized replies to the handlers chosen by message id, then compares the stored state
// with the exact list of messages posted and calls made. Transformation 5 is the known subject and
// 42 the id without rows, which shows what each handler still does when it finds nothing. Requests
// go the other way: the sender functions run and the fixture's hook records the class name and
// payload bytes. Lists are compared whole, so they are cleared between steps, and an extra or
// reordered message fails the test.
constexpr uint16_t kTransformBtn = 39123;
constexpr uint16_t Id(E e) { return uint16_t(e); }

class TransformReplies : public TransformFixture {
protected:
    void SetUp() override {
        TransformFixture::SetUp();
        Built();
        // Star 0 makes transformation 5 owned. The Clear after it drops whatever the setup
        // recorded, so a test sees its own reply's effects alone.
        Trans(5).SetStar(0);
        Clear();
    }
    void Run(int32_t messageId, const google::protobuf::Message& msg) {
        // The handler is given a view of these bytes, not a string of its own, so they must stay
        // alive until action() has returned.
        const std::string bytes = msg.SerializeAsString();
        std::unique_ptr<NetSocket::IMessageHandler> h = NetSocket::MessageHandler::Handler(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), messageId);
        ASSERT_NE(h, nullptr) << messageId;
        h->action();
    }
    // Each pair is a transformation id and its proficiency value. A vector keeps the order and
    // allows the same id twice, which the gains test relies on.
    static Com::Message::S_SYN_BIANSHEN_SHULIAN Shulian(int32_t type, std::vector<std::pair<int32_t, int32_t>> entries) {
        Com::Message::S_SYN_BIANSHEN_SHULIAN m;
        m.set_type(type);
        for (auto [k, v] : entries) {
            auto* e = m.add_shulianmsg();
            e->set_key(k);
            e->set_value(v);
        }
        return m;
    }
};

TEST_F(TransformReplies, EquipReplies) {
    Com::Message::S_BIANSHEN_EQUIPMENT on;
    on.set_bianshenid(5);
    Run(11053, on);
    EXPECT_EQ(Data().CurEquipTransformID, 5);
    EXPECT_EQ(ui.ids, (Ids{Id(E::UpdateItems), Id(E::UpdateDetail), kTransformBtn}));
    EXPECT_EQ(calls, (std::vector<std::string>{"face off"}));
    Clear();

    // Taken off.
    Com::Message::S_BIANSHEN_EQUIPMENT off;
    // The id was never set, so it reads as 0, which means nothing is equipped. UpdataEquip is
    // posted here in place of UpdateItems.
    Run(11053, off);
    EXPECT_EQ(Data().CurEquipTransformID, 0);
    EXPECT_EQ(ui.ids, (Ids{Id(E::UpdataEquip), Id(E::UpdateDetail), kTransformBtn}));
    EXPECT_EQ(calls, (std::vector<std::string>{"face off"}));
    EXPECT_EQ(Data().GetTransData(), nullptr);
    EXPECT_EQ(Data().GetCurTransformMakeUpSkillID(), -1);
    Clear();

    // An id the table lacks is still recorded and refreshed, with no cell to redraw.
    on.set_bianshenid(42);
    Run(11053, on);
    EXPECT_EQ(Data().CurEquipTransformID, 42);
    // UpdateItems is absent because id 42 has no cell, while the detail view and the main screen's
    // button are still told.
    EXPECT_EQ(ui.ids, (Ids{Id(E::UpdateDetail), kTransformBtn}));
}

TEST_F(TransformReplies, StarAdvancePurchaseAndResetStoreThenRefresh) {
    Com::Message::S_BIANSHEN_UPLEVEL up;
    up.set_bianshenid(5);
    up.set_level(2);
    // The point field is the talent point total after the star-up: it is stored as it comes, not
    // added.
    up.set_point(3);
    Run(11051, up);
    EXPECT_EQ(Data().GetCurStar(5), 2);
    EXPECT_EQ(Data().GetTalentNum(5), 3);
    EXPECT_EQ(ui.ids, (Ids{Id(E::UpdateDetail), Id(E::UpdateItems)}));
    Clear();

    Com::Message::S_BIANSHEN_ADVANCE adv;
    adv.set_bianshenid(5);
    adv.set_advancelevel(1);
    adv.set_exp(40);
    Run(11055, adv);
    EXPECT_EQ(Data().GetCurAdvanceLvl(5), 1);
    EXPECT_EQ(Data().GetCurAdvanceExp(5), 40);
    EXPECT_EQ(ui.ids, (Ids{Id(E::UpdateDetail), Id(E::UpdateItems)}));
    Clear();

    Com::Message::S_BIANSHEN_BUY_SKILLPOINT buy;
    buy.set_bianshenid(5);
    buy.set_buynum(1);
    buy.set_skillpoint(4);
    Run(11059, buy);
    EXPECT_EQ(Data().GetTalentBuyNum(5), 1);
    EXPECT_EQ(Data().GetTalentNum(5), 4);
    EXPECT_EQ(ui.ids, (Ids{Id(E::UpdateDetail), Id(E::UpdateTalentBuy)}));
    Clear();

    // The reset: talents back to unlearned at their first row; active skills and purchases kept.
    Trans(5).SetSkillData(53, 5302);
    Trans(5).SetSkillLvl(53, 2);
    Trans(5).SetSkillData(51, 5102);
    Trans(5).SetSkillLvl(51, 2);
    Com::Message::S_RESET_SKILLPOINT reset;
    reset.set_bianshenid(5);
    reset.set_skillpoint(6);
    Run(11061, reset);
    EXPECT_EQ(Data().GetTalentNum(5), 6);
    EXPECT_EQ(Data().GetTalentBuyNum(5), 1);
    const Pad_TransformData::TransSkill& talent = Trans(5).SkillData.At(53);
    EXPECT_EQ(talent.SkillID, 5301);
    EXPECT_EQ(talent.Lvl, 0);
    // The maximum comes back as 3 because base 53 has three rows, 5301 to 5303.
    EXPECT_EQ(talent.MaxLvl, 3);
    EXPECT_EQ(Trans(5).GetSkillLvl(51), 2);
    EXPECT_EQ(Trans(5).SkillData.At(51).SkillID, 5102);
    EXPECT_EQ(ui.ids, (Ids{Id(E::UpdateDetail), Id(E::UpdateTalentReset)}));
    Clear();

    // Replies naming a transformation the table lacks change and post nothing.
    up.set_bianshenid(42);
    Run(11051, up);
    adv.set_bianshenid(42);
    Run(11055, adv);
    EXPECT_TRUE(ui.ids.empty());
}

TEST_F(TransformReplies, SkillUpgradesActiveKeepsTheTalentPointsTalentStoresThem) {
    Trans(5).SetTalentNum(7);
    Com::Message::S_BIANSHEN_SKILL_UPLEVEL active;
    active.set_bianshenid(5);
    active.set_skillid(5101);
    active.set_nextskillid(5102);
    active.set_type(1);
    // This point value differs from the stored 7 on purpose: for type 1 it must be ignored.
    active.set_point(1);
    Run(11057, active);
    EXPECT_EQ(Trans(5).SkillData.At(51).SkillID, 5102);
    // The level is that of the new row: 5102 carries SKILL_LEVEL 2 under base 51.
    EXPECT_EQ(Trans(5).GetSkillLvl(51), 2);
    EXPECT_EQ(Data().GetTalentNum(5), 7);
    EXPECT_EQ(ui.ids, (Ids{Id(E::UpdateZDSkillUpLvl)}));
    Clear();

    // The copy keeps transformation 5; the two skill ids, the type and the points are replaced.
    // Type 2 stores the points, 7 becoming 6, and also refreshes the detail view.
    Com::Message::S_BIANSHEN_SKILL_UPLEVEL talent = active;
    talent.set_skillid(5301);
    talent.set_nextskillid(5302);
    talent.set_type(2);
    talent.set_point(6);
    Run(11057, talent);
    EXPECT_EQ(Trans(5).GetSkillLvl(53), 2);
    EXPECT_EQ(Data().GetTalentNum(5), 6);
    EXPECT_EQ(ui.ids, (Ids{Id(E::UpdateDetail), Id(E::UpdateTalentUpLvl)}));
    Clear();

    talent.set_nextskillid(9999);  // no such row: nothing changes
    Run(11057, talent);
    EXPECT_EQ(Trans(5).SkillData.At(53).SkillID, 5302);
    EXPECT_TRUE(ui.ids.empty());
}

TEST_F(TransformReplies, ProficiencyFullStateGainsAndOtherTypes) {
    // Type 1 sets the values without any tip. The entry for 42 has no transformation to go to and
    // does not stop the rest.
    Run(11063, Shulian(1, {{5, 30}, {42, 9}}));
    EXPECT_EQ(Data().GetProficiency(5), 30);
    EXPECT_EQ(ui.ids, (Ids{Id(E::UpdateProperty), kTransformBtn}));
    EXPECT_TRUE(calls.empty());
    Clear();

    // Each gain's tip shows before its value is stored, in the entries' order.
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        return std::string(g) + "." + std::string(k) + (k == "ShulianTip" ? " {0} {1}" : "");
    });
    // The hook runs while the tip is being shown, so it reads the value stored at that moment.
    onPop = [this] { return " (was " + std::to_string(Data().GetProficiency(5)) + ")"; };
    // The same id twice shows the interleaving: the first tip reads 30 and stores 40, the second
    // reads 40 and stores 45. Each tip carries the new total, not the gain, and the familiar
    // effect runs once after both.
    Run(11063, Shulian(2, {{5, 40}, {5, 45}}));
    EXPECT_EQ(calls, (std::vector<std::string>{"pop Trans.ShulianTip TransName.5 40 (was 30)",
                                                "pop Trans.ShulianTip TransName.5 45 (was 40)", "familiar effect"}));
    EXPECT_EQ(Data().GetProficiency(5), 45);
    EXPECT_EQ(ui.ids, (Ids{kTransformBtn}));
    Clear();

    // Another type stores nothing, yet the main screen's button message is still posted.
    Run(11063, Shulian(3, {{5, 99}}));
    EXPECT_EQ(Data().GetProficiency(5), 45);
    EXPECT_EQ(ui.ids, (Ids{kTransformBtn}));
    EXPECT_TRUE(calls.empty());
}

TEST_F(TransformReplies, TheProficiencyRewardIsTakenOnce) {
    Com::Message::S_BIANSHEN_SHULIAN_GETAWD awd;
    awd.set_bianshenid(5);
    Run(11065, awd);
    EXPECT_TRUE(Trans(5).GetProficiReceiveState());
    awd.set_bianshenid(42);
    Run(11065, awd);
    // The event comes twice because it is posted for 42 as well, unlike the star and advance
    // replies, which stay silent for an id without rows.
    EXPECT_EQ(ui.ids, (Ids{Id(E::UpdateProcificy), Id(E::UpdateProcificy)}));
}

TEST_F(TransformReplies, RequestBytes) {
    CServicesTransform::SendBianShenUpLevel(3);
    // The bytes 08 03 20 02 are field 1 = 3 and field 4 = 2; the two zero arguments leave no
    // bytes.
    CServicesTransform::SendBianShenAdvance(3, 0, 0, 2);
    // 5101 takes two varint bytes: 5101 = 39 * 128 + 109, so the low part 109 with its
    // continuation bit is ED and 39 is 27.
    CServicesTransform::SendBianShenSkillUpLvl(5, 5101, 1);
    CServicesTransform::SendSynBianShenShulian();
    EXPECT_EQ(calls, (std::vector<std::string>{"send C_BIANSHEN_UPLEVEL 08 03", "send C_BIANSHEN_ADVANCE 08 03 20 02",
                                                "send C_BIANSHEN_SKILL_UPLEVEL 08 05 10 ED 27 18 01",
                                                "send C_SYN_BIANSHEN_SHULIAN"}));
}

}  // namespace
}  // namespace transformtest
