// The couple chair tab: its bound widgets, the daily rank, the entries' lock rule and selection,
// the inject and call requests and the hold-to-repeat of the inject button.
#include <memory>
#include <string>
#include <vector>

#include "config/tables/T_base_marry_chair.h"
#include "config/tables/T_base_modelshow.h"
#include "engine/object/Transform.h"
#include "features/marry/pages/MarryChair.h"
#include "features/marry/pages/MarryChairPage.h"
#include "features/social/SocialData.h"
#include "features/partner/pages/NormalItem.h"
#include "items/GuiBagItem.h"
#include "net/FrameFormat.h"
#include "protocol/proto/marry.pb.h"
#include "engine/object/Objects.h"
#include "ui/GuiModelBag.h"
#include "uikit/UIEventListener.h"
#include "world/effects/audio/AudioManager.h"
#include "ui/UIUtility.h"
#include "protocol/proto/player.pb.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/EntityAssetLoader.h"
#include "world/entity/EntityInstancePool.h"
#include "world/entity/EntityManager.h"
#include "ui/widgets/AttUiControl.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISlider.h"
#include "uikit/UISprite.h"
#include "MarryPanelFixture.h"

namespace marrypaneltest {
namespace {

// Type 1 and 2 of ten stages each, ids in growth order; type 3's first chair asks love 520 and a
// married day; the cost is empty except for type 2 stage 2 (an item nobody holds); type 2 stage
// 3 needs no experience.
std::string ChairRows() {
    // Columns are matched to the table by these header names, and the rows below fill them in this
    // order. NEED_LOVE and NEED_TIME are 0 in the looped rows, so love and the marriage time can
    // lock nothing there.
    std::string csv =
        "CHAIR_ID,CHAIR_TYPE,STAGE,NEED_EXP,ADD_EXP,NEED_CHAIR_TYPE,NEED_CHAIR_STAGE,NEED_LOVE,NEED_TIME,COST_ITEM,PRO,"
        "MODEL_ID,ISGROUNDCHAIR\n";
    for (int type = 1; type <= 2; ++type)
        for (int stage = 1; stage <= 10; ++stage) {
            // Type 2 stage 4 gets (2 - 1) * 10 + 4 = 14. The tests look rows up by these ids: 10
            // is the top of type 1, 11 the start of type 2, 14 its fourth stage.
            const int id = (type - 1) * 10 + stage;
            const int need = type == 2 && stage == 3 ? 0 : 100;
            // The cell holds an item id and a count, so it is quoted; the bare comma would shift
            // all later columns by one. PRO is quoted for the same reason.
            const std::string cost = type == 2 && stage == 2 ? "\"990001,1\"" : "";
            csv += std::to_string(id) + "," + std::to_string(type) + "," + std::to_string(stage) + "," +
                   std::to_string(need) + ",10," + std::to_string(type) + "," + std::to_string(stage == 1 ? 10 : 0) +
                   ",0,0," + cost + ",\"1," + std::to_string(id * 10) + "\",0,0\n";
        }
    // Row 21 asks for type 2 at stage 10, love 520 and one day of marriage. It is the row that the
    // lock tests turn on.
    csv += "21,3,1,100,10,2,10,520,1,,\"1,300\",0,0\n";
    csv += "22,3,2,100,10,3,1,0,0,,\"1,310\",0,0\n";
    return csv;
}

// Drives the page directly. A test puts values in the marriage record with Chair, optionally sets
// the love, then opens the page with Show or calls one of its methods, and reads the widgets or
// the requests collected by the base fixture.
class MarryChairPageTest : public MarryPanelFixture {
protected:
    void SetUp() override {
        // The base must run first, because it sets up the panel that the page pointer is taken
        // from. The chair table is stored before a test shows the page, so the page reads these
        // rows.
        MarryPanelFixture::SetUp();
        config_tables_test::Store<T_base_marry_chair>("MarryChairContainer", ChairRows());
        page = panel->ChariPage.get();
        ASSERT_NE(page, nullptr);
        // A fixed time of day, which the call limit test moves on from.
        At(10, 0);
    }
    // Married with the chair at type / stage / exp and the day's injections.
    void Chair(int type, int stage, int exp, int mine = 0, int mate = 0) {
        // Marries just when there is no record yet. Later calls rewrite the same record and leave
        // its player and mate ids alone, and a call after the record was reset marries again.
        if (!Marry().MyMarryInfo) Married();
        auto& r = *Marry().MyMarryInfo;
        r.set_marrychairtype(type);
        r.set_marrychairstage(stage);
        r.set_marrychairexp(exp);
        r.set_playerchairexp(mine);
        r.set_matechairexp(mate);
        // Three days back in seconds, which is more than the one day row 21 asks for. This leaves
        // the love value as the open condition in the lock tests.
        r.set_marrytime(TimerManager::Main().GetServerSeconds() - 3 * 86400);
    }
    // Makes the mate the sole friend in buddy list 1, with the given love. A failed ASSERT here
    // leaves this helper and not the test that called it.
    void Love(int love) {
        SocialData* social = PadDataManager::Get<SocialData>("_socialData");
        ASSERT_TRUE(social);
        BuddyList* friends = social->getBuddyList(1);
        ASSERT_TRUE(friends);
        // Without the clear, a second call would add the mate twice, and the lookup might find the
        // old love value.
        friends->clear();
        auto b = std::make_shared<msg_buddy>();
        b->fcid = kMate;
        b->love = love;
        friends->push_back(b);
    }
    // The extra frame lets the page update once before a test looks at it.
    void Show() {
        page->ShowPage(true);
        rt.Frames(1);
    }
    // Chair types count from 1 and the list from 0, so Entry(3) is _chairs[2]. at() throws on a
    // type without an entry instead of reading past the end.
    MarryChair& Entry(int type) { return *page->_chairs.at(size_t(type - 1)).get(); }
    static std::string Text(const engine::Ref<UILabel>& l) { return l ? l->text() : "<none>"; }
    template <class W>
    static bool On(const engine::Ref<W>& w) {
        // Takes the parents into account: a widget whose own flag is set counts as off while an
        // object above it is hidden. A null reference counts as off too.
        return w && w->gameObject()->activeInHierarchy();
    }
    // Game objects need their own overload, since the template asks for gameObject(). For a
    // Ref<GameObject> both match, and C++ prefers the one that is not a template.
    static bool On(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }

    // Borrowed from the panel, which keeps ownership.
    MarryChairPage* page = nullptr;
};

TEST_F(MarryChairPageTest, EveryBoundWidgetOfThePageAndItsEntriesIsThere) {
    Show();
    const MarryChairPage& p = *page;
    // The flags are paired with names, so a missing binding is reported by its widget's name and
    // not just as "false".
    const std::vector<std::pair<const char*, bool>> page_refs = {
        {"LeftDailyRank", bool(p.LeftDailyRank)}, {"HeadIcon1", bool(p.HeadIcon1)}, {"HeadIcon2", bool(p.HeadIcon2)},
        {"HeadIcon3", bool(p.HeadIcon3)}, {"HeadIcon1Lab1", bool(p.HeadIcon1Lab1)},
        {"HeadIcon1Lab2", bool(p.HeadIcon1Lab2)}, {"CallBtn", bool(p.CallBtn)}, {"CallBtnLab", bool(p.CallBtnLab)},
        {"ChariGradeLab", bool(p.ChariGradeLab)}, {"Model", bool(p.Model)}, {"ManModel", bool(p.ManModel)},
        {"WomenModel", bool(p.WomenModel)}, {"CombptLab", bool(p.CombptLab)}, {"AllAttAddLab", bool(p.AllAttAddLab)},
        {"AttContrl", bool(p.AttContrl)}, {"AttGrid", bool(p.AttGrid)}, {"ChairTitle", bool(p.ChairTitle)},
        {"HelpObj", bool(p.HelpObj)}, {"MaxObj", bool(p.MaxObj)}, {"Slider", bool(p.Slider)},
        {"SliderLab", bool(p.SliderLab)}, {"BagitemGrid", bool(p.BagitemGrid)}, {"DownItem", bool(p.DownItem)},
        {"RightChairGrid", bool(p.RightChairGrid)}, {"ChairItem", bool(p.ChairItem)},
        {"ChairSelectObj", bool(p.ChairSelectObj)}, {"UpBtn", bool(p.UpBtn)}, {"UpBtnLab", bool(p.UpBtnLab)},
        {"UpBtnRed", bool(p.UpBtnRed)},
    };
    // EXPECT goes on after a failure, so one run lists all missing widgets. The sizes and pointers
    // that later lines depend on use ASSERT, which stops the test before a bad access.
    for (const auto& [name, bound] : page_refs) EXPECT_TRUE(bound) << name;
    ASSERT_EQ(p.HelpTips.size(), 3u);
    for (const auto& l : p.HelpTips) EXPECT_TRUE(l);
    EXPECT_EQ(p.AttContrl->Objs.size(), 6u);
    for (size_t i = 0; i < p.AttContrl->Objs.size(); ++i) EXPECT_TRUE(p.AttContrl->Objs[i]) << "attribute row " << i;
    ASSERT_EQ(p._costItem.size(), 1u);
    ASSERT_TRUE(p._costItem[0]);
    EXPECT_TRUE(p._costItem[0]->ItemName && p._costItem[0]->ItemCnt && p._costItem[0]->Item);
    // One entry per chair type, each bound to its own parts and back to the page.
    ASSERT_EQ(p._chairs.size(), 3u);
    for (const auto& e : p._chairs) {
        ASSERT_TRUE(e);
        // The entry needs this link back because a tap on it changes the selection held by the
        // page.
        EXPECT_EQ(e->Father.get(), page);
        EXPECT_TRUE(e->ChairSp && e->ChairName && e->Grade && e->UnActiveObj && e->UnActivLab && e->SelectPos &&
                    e->SelectBtn && e->RedObj);
        // Guards against an entry whose references lead to another entry's widgets: they would not
        // be null, and the checks above would pass.
        EXPECT_TRUE(e->ChairName->transform()->IsChildOf(*e->transform()));
    }
    EXPECT_EQ(Text(p.UpBtnLab), "Marry.Injection");
    EXPECT_EQ(Text(p.LeftDailyRank), "Marry.ChairRank");
}

TEST_F(MarryChairPageTest, TheDailyRankOrdersTheSpousesAndPutsTheCallButtonOnTheRightRow) {
    // One row of expected widget states. callY is compared just when call is true, so the rows
    // without a call leave it at 0.
    struct Case {
        const char* why;
        int sex, mine, mate;
        const char *lab1, *lab2;
        bool lab1On, lab2On, call;
        float callY;
    };
    // The call button stands in for the mate's label: it shows while the mate has injected
    // nothing, and that label is then off even if its text is "0". The sex decides a tie alone:
    // with 30 against 0, the player of sex 0 still comes first. The button's y is -112.6 in row 1
    // and -205.9 in row 2.
    const Case cases[] = {
        {"tied at 0, player sex 1: player first, call in row 2", 1, 0, 0, "0", "", true, false, true, -205.9f},
        {"tied at 0, player sex 0: mate first calls in row 1", 0, 0, 0, "", "0", false, true, true, -112.6f},
        {"player 30, mate 0: call in row 2", 1, 30, 0, "30", "0", true, false, true, -205.9f},
        {"mate ahead: no call", 1, 0, 30, "30", "0", true, true, false, 0},
        {"tied at 20, sex 1: player first with 20, mate empty", 1, 20, 20, "20", "", true, true, false, 0},
        {"tied at 20, sex 0: mate first empty, player second 20", 0, 20, 20, "", "20", true, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        role.sex = c.sex;
        Chair(1, 1, 0, c.mine, c.mate);
        // Set after Chair, which may just have made the record. These ids tell the page which side
        // of the record is the main player's; here it is the player side.
        Marry().MyMarryInfo->set_playerid(kOwn);
        Marry().MyMarryInfo->set_mateid(kMate);
        page->SetDailyRank(true);
        EXPECT_EQ(Text(page->HeadIcon1Lab1), c.lab1);
        EXPECT_EQ(Text(page->HeadIcon1Lab2), c.lab2);
        // The page is not opened in this test, so activeSelf is read: it gives the label's own
        // flag, whatever the state of its parents.
        EXPECT_EQ(page->HeadIcon1Lab1->gameObject()->activeSelf(), c.lab1On);
        EXPECT_EQ(page->HeadIcon1Lab2->gameObject()->activeSelf(), c.lab2On);
        EXPECT_EQ(page->CallBtn->gameObject()->activeSelf(), c.call);
        if (c.call) {
            EXPECT_EQ(page->CallBtn->transform()->localPosition(), engine::Vector3(52.39f, c.callY, 0));
            // The called row is always the mate's; the fixture's mate is not of sex 0.
            EXPECT_EQ(Text(page->CallBtnLab), "Marry.CallHer");
        }
        // The two icons are alternatives for the other spouse's place: HeadIcon2 shows while
        // married, HeadIcon3 while single.
        EXPECT_TRUE(page->HeadIcon2->gameObject()->activeSelf());
        EXPECT_FALSE(page->HeadIcon3->gameObject()->activeSelf());
    }
    // The main player as the record's mate: the record's player values are the mate's. The first
    // row, its icon and the call button follow the spouses, not the record's sides.
    struct Side {
        const char* why;
        int mine, mate;
        const char *lab1, *lab2;
        bool call;
        bool mateFirst;
    };
    const Side sides[] = {
        {"the mate ahead, as the record's player: no call", 0, 30, "30", "0", false, true},
        {"the main player ahead, as the record's mate: call in row 2", 30, 0, "30", "0", true, false},
        {"the mate ahead by a little", 19, 20, "20", "19", false, true},
    };
    for (const Side& c : sides) {
        SCOPED_TRACE(c.why);
        role.sex = 1;
        Chair(1, 1, 0);
        auto& rec = *Marry().MyMarryInfo;
        rec.set_playerid(kMate);
        rec.set_mateid(kOwn);
        // Crossed on purpose, as the main player is the record's mate here. In the first case
        // playerchairexp is 30 and matechairexp 0, so row 1 must show the mate's 30. A page that
        // took the player side as its own would offer the call.
        rec.set_playerchairexp(c.mate);
        rec.set_matechairexp(c.mine);
        page->SetDailyRank(true);
        EXPECT_EQ(Text(page->HeadIcon1Lab1), c.lab1);
        EXPECT_EQ(Text(page->HeadIcon1Lab2), c.lab2);
        EXPECT_EQ(page->CallBtn->gameObject()->activeSelf(), c.call);
        if (c.call) EXPECT_EQ(page->CallBtn->transform()->localPosition(), engine::Vector3(52.39f, -205.9f, 0));
        // The first row's icon is that spouse's.
        const auto& mateMsg = *Marry().MateBasePlayerMsg;
        // The expected name comes from the same helper the game has, so the check is about whose
        // gender and career were used, not how an icon name is spelled.
        EXPECT_EQ(page->HeadIcon1->spriteName(), c.mateFirst ? UIUtility::HeadIconName(mateMsg.gender(), mateMsg.career())
                                                            : UIUtility::HeadIconName(role.sex, role.CAREER));
    }
    // Puts the main player back on the record's player side for the checks that follow.
    Marry().MyMarryInfo->set_playerid(kOwn);
    Marry().MyMarryInfo->set_mateid(kMate);

    // A mate of sex 0 is called "him".
    Marry().MateBasePlayerMsg->set_gender(0);
    Chair(1, 1, 0, 0, 0);
    page->SetDailyRank(true);
    EXPECT_EQ(Text(page->CallBtnLab), "Marry.CallHim");
    // Single: only the player's row with "0", no call.
    Marry().MyMarryInfo.reset();
    // The argument tells the page whether the player is married, so it goes with the record just
    // dropped.
    page->SetDailyRank(false);
    EXPECT_EQ(Text(page->HeadIcon1Lab1), "0");
    EXPECT_FALSE(page->HeadIcon1Lab2->gameObject()->activeSelf());
    EXPECT_FALSE(page->HeadIcon2->gameObject()->activeSelf());
    EXPECT_TRUE(page->HeadIcon3->gameObject()->activeSelf());
    EXPECT_FALSE(page->CallBtn->gameObject()->activeSelf());
}

TEST_F(MarryChairPageTest, AFullTopStageSelectsTheNextTypeLockedUntilItsLoveIsMet) {
    // Row 20 needs 100 experience, so a value of 100 fills the top stage and the selection moves
    // on to row 21. No love has been set yet, which keeps type 3 locked.
    Chair(2, 10, 100);
    Show();
    EXPECT_EQ(page->_selectChair, LoadConfigManager::MarryChairContainer->GetDataById(21));
    EXPECT_TRUE(On(page->ChairSelectObj));
    // The selection mark is one shared object that is moved under the chosen entry, so its parent
    // tells which entry is selected.
    EXPECT_EQ(page->ChairSelectObj->transform()->parent(), Entry(3).SelectPos);
    EXPECT_EQ(Text(page->ChairTitle), "Marry.ActiveChair");
    EXPECT_FALSE(On(page->UpBtn));
    EXPECT_FALSE(On(page->Slider));
    EXPECT_FALSE(On(page->BagitemGrid));
    EXPECT_TRUE(On(page->HelpObj));
    EXPECT_EQ(Text(page->HelpTips[1]), "[A16868]Marry.ActiveChairCondition1");
    // The language format here has no mark; with one the numbers show coloured by need.
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        // rfind with start position 0 can match at the beginning alone, which makes this a prefix
        // test. Just the condition texts get a "%s"; the other keys come out as plain "group.key".
        return std::string(g) + "." + std::string(k) + (k.rfind("ActiveChairCondition", 0) == 0 ? " %s" : "");
    });
    page->SetInfo(true);
    // "[-]" ends the base colour before the number gets its own. The unmet love is shown in
    // E74444, while the chair condition below is met and keeps the base colour.
    EXPECT_EQ(Text(page->HelpTips[1]), "[A16868]Marry.ActiveChairCondition1 [-][E74444]520");
    EXPECT_EQ(Text(page->HelpTips[0]), "[A16868]Marry.ActiveChairCondition0 Marry.ChairName2");
    EXPECT_TRUE(On(Entry(3).UnActiveObj));
    EXPECT_EQ(Text(Entry(3).Grade), "");
    // An earlier type shows its stage count; the current one its stage.
    EXPECT_EQ(Text(Entry(1).Grade), "10common.Grade");
    EXPECT_EQ(Text(Entry(2).Grade), "10common.Grade");

    // Exactly the needed love, so this also pins that the limit itself is enough.
    Love(520);
    page->SetInfo(true);
    EXPECT_FALSE(On(Entry(3).UnActiveObj));
    EXPECT_EQ(Text(Entry(3).Grade), "1common.Grade");
    EXPECT_EQ(Text(page->ChairTitle), "Marry.UpGradeChair");
    EXPECT_TRUE(On(page->UpBtn));
    EXPECT_FALSE(On(page->HelpObj));
    // The bar is that of the selected row 21. The 100 experience in the record belongs to type 2
    // stage 10 and must not be carried over.
    EXPECT_EQ(Text(page->SliderLab), "0/100");
    // Injecting with the next type selected activates it.
    page->OnClickInjection();
    // ChairType is the selected type 3, although the record still says type 2.
    EXPECT_EQ(Sent("C_MARRY_CHAIR"), std::vector<std::string>{"C_MARRY_CHAIR Type: 1 ChairType: 3"});
}

TEST_F(MarryChairPageTest, ATypeTwoAheadStaysLockedAndAnEarlierTypeShowsItsTop) {
    // Far above the 520 that row 21 asks for, so love cannot be what keeps type 3 locked in this
    // test. What is missing is type 2 at stage 10.
    Love(10000);
    Chair(1, 10, 100);
    Show();
    // Type 2 follows the full top of type 1 and needs nothing more; type 3 is two ahead.
    EXPECT_EQ(page->_selectChair, LoadConfigManager::MarryChairContainer->GetDataById(11));
    EXPECT_FALSE(On(Entry(2).UnActiveObj));
    EXPECT_TRUE(On(Entry(3).UnActiveObj));

    // With 30 of 100 the stage is not full, so the selection stays on the record's own row: (2 -
    // 1) * 10 + 4 = 14.
    Chair(2, 4, 30);
    page->SetInfo(true);
    EXPECT_EQ(page->_selectChair, LoadConfigManager::MarryChairContainer->GetDataById(14));
    EXPECT_TRUE(On(Entry(3).UnActiveObj));
    EXPECT_EQ(Text(page->SliderLab), "30/100");
    EXPECT_TRUE(On(page->UpBtn));
    EXPECT_FALSE(On(page->MaxObj));
    // Type 1's entry stands for its top stage: the top display, the stage label of that stage.
    Entry(1).OnClickSelect();
    EXPECT_EQ(page->_selectChair, LoadConfigManager::MarryChairContainer->GetDataById(10));
    EXPECT_TRUE(On(page->MaxObj));
    EXPECT_FALSE(On(page->UpBtn));
    EXPECT_EQ(Text(page->ChariGradeLab), "common.Number10common.Grade");
    // Only the tapped entry has the selected style.
    const engine::Color selected = Entry(1).ChairName->effectColor();
    EXPECT_NE(selected, Entry(2).ChairName->effectColor());
    Entry(2).OnClickSelect();
    EXPECT_EQ(Entry(2).ChairName->effectColor(), selected);
    EXPECT_NE(Entry(1).ChairName->effectColor(), selected);
}

TEST_F(MarryChairPageTest, InjectSendsTheSelectedTypeElseTellsWhy) {
    Chair(2, 1, 0);
    Show();
    page->OnClickInjection();
    ASSERT_EQ(Sent("C_MARRY_CHAIR"), std::vector<std::string>{"C_MARRY_CHAIR Type: 1 ChairType: 2"});

    // The bytes the game socket gets for it.
    Com::Message::C_MARRY_CHAIR req;
    req.set_type(1);
    req.set_chairtype(2);
    const std::string payload = req.SerializeAsString();
    // Builds by hand a 4-byte length, a 4-byte message id and the payload. The length counts the
    // id and the payload but not itself: 4 + 4 = 8 here. The id 0x22EE is 8942. Just the payload
    // goes through Scramble; the header stays as written.
    std::vector<uint8_t> frame(NetSocket::FrameFormat::kHeaderSize + payload.size());
    NetSocket::FrameFormat::PutInt32BE(frame.data(), int32_t(payload.size() + 4));
    NetSocket::FrameFormat::PutInt32BE(frame.data() + 4, NetSocket::ClientHandler::GetMsgId("C_MARRY_CHAIR"));
    std::copy(payload.begin(), payload.end(), frame.begin() + 8);
    NetSocket::FrameFormat::Scramble(frame.data() + 8, payload.size());
    // Twelve bytes in all, so the test also fails if kHeaderSize stops being 8. The last four are
    // protobuf: field 1 with value 1, then field 2 with value 2.
    EXPECT_EQ(frame, (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x22, 0xEE, 0x08, 0x01, 0x10, 0x02}));

    // Short of the cost item: the tip names it, nothing goes out.
    sent.clear();
    Chair(2, 2, 0);
    page->SetInfo(true);
    EXPECT_FALSE(page->canUp);
    // Row 12 costs one piece of item 990001 and the player holds none. The page keeps the id so
    // that the later tap can name the item in its tip.
    EXPECT_EQ(page->notEnoughItemId, 990001);
    NameItems({{990001, "情缘木"}});
    page->OnClickInjection();
    EXPECT_TRUE(Sent("C_MARRY_CHAIR").empty());
    EXPECT_EQ(Tip(), "情缘木不足");

    // A stage needing no experience shows an empty bar.
    Chair(2, 3, 0);
    page->SetInfo(true);
    EXPECT_EQ(page->Slider->value(), 0.0f);
    EXPECT_EQ(Text(page->SliderLab), "0/0");

    // Single: the tip, no request.
    Marry().MyMarryInfo.reset();
    page->SetInfo(false);
    page->OnClickInjection();
    page->OnClickCall();
    EXPECT_TRUE(Sent("C_MARRY_CHAIR").empty());
    EXPECT_TRUE(Sent("C_MARRY_CHAIR_CALL").empty());
    EXPECT_EQ(Tip(), "Marry.NoMarry");
}

TEST_F(MarryChairPageTest, TheMateIsCalledAtMostOnceAnHour) {
    Chair(1, 1, 0);
    Show();
    page->OnClickCall();
    EXPECT_EQ(Sent("C_MARRY_CHAIR_CALL").size(), 1u);
    EXPECT_EQ(Tip(), "Marry.CallMsg");
    // 59 minutes after the call: refused, and the count stays at 1.
    At(10, 59);
    page->OnClickCall();
    EXPECT_EQ(Sent("C_MARRY_CHAIR_CALL").size(), 1u);
    EXPECT_EQ(Tip(), "Marry.CallCd");
    // 61 minutes after the first call but two after the refused tap. The second request shows that
    // a refused tap does not start the hour again.
    At(11, 1);
    page->OnClickCall();
    EXPECT_EQ(Sent("C_MARRY_CHAIR_CALL").size(), 2u);
}

// A tap on the inject or call button or on an entry sounds the click once: the handler plays it,
// the binding does not add another.
TEST_F(MarryChairPageTest, EachTapSoundsTheClickOnce) {
    Chair(2, 1, 0);
    Show();
    // The sound requests go through the manager's instance, so the test makes one and lets a frame
    // pass before checking that it is there.
    engine::Ref<engine::GameObject> audioGo = engine::GameObject::Create("GameManager");
    audioGo->AddComponent<Audio::AudioManager>();
    rt.Frames(1);
    ASSERT_NE(Audio::AudioManager::Instance(), nullptr);
    // Every sound request asks the loading gate once; answering "loading" keeps it silent.
    int sounds = 0;
    // The gate is static and the lambda holds a reference to the local counter. The saved gate has
    // to be back in place before the counter goes out of scope.
    const auto savedLoading = Audio::AudioManager::IsLoading;
    Audio::AudioManager::IsLoading = [&sounds] {
        ++sounds;
        return true;
    };
    struct Tap {
        const char* what;
        engine::Ref<engine::GameObject> go;
        const char* request;  // what the tap sends, "" none
    };
    // The entry comes last because its tap selects row 10, a top stage, for which the inject
    // button is hidden. The check after the loop reads that selection.
    const Tap taps[] = {
        {"inject", page->UpBtn->gameObject(), "C_MARRY_CHAIR"},
        {"call", page->CallBtn->gameObject(), "C_MARRY_CHAIR_CALL"},
        {"an earlier type's entry", Entry(1).SelectBtn, ""},
    };
    for (const Tap& t : taps) {
        SCOPED_TRACE(t.what);
        sounds = 0;
        sent.clear();
        // The tap goes through the listener's bound callback and not straight to the page's
        // method, so a sound added by the binding would be counted as well and give 2.
        auto click = UIEventListener::Get(t.go)->onClick;
        ASSERT_TRUE(click);
        click(t.go);
        EXPECT_EQ(sounds, 1);
        if (*t.request) EXPECT_EQ(Sent(t.request).size(), 1u);
    }
    EXPECT_EQ(page->_selectChair, LoadConfigManager::MarryChairContainer->GetDataById(10));
    Audio::AudioManager::IsLoading = savedLoading;
    // Removed at once and not at the end of a frame, so no audio manager is left over for the next
    // test.
    engine::DestroyImmediate(audioGo);
}

// Feeds the hold in steps of 0.02 s by calling CheckOnPress itself, so the repeats depend on the
// step count and not on the frame rate. Row 1 has no cost and no reply changes the record, so all
// steps meet the same conditions.
TEST_F(MarryChairPageTest, HoldingInjectRepeatsOnTheFixedStepsOfTheLockPage) {
    Chair(1, 1, 0);
    Show();
    std::vector<int> repeats;
    page->OnPressUpLevel(page->UpBtn->gameObject(), true);
    for (int step = 1; step <= 84; ++step) {
        // A repeat is noticed by the growth of the list of sent requests during one step.
        const size_t before = sent.size();
        page->CheckOnPress(0.02f);
        if (sent.size() > before) repeats.push_back(step);
    }
    // In seconds these are 0.80, 1.10, 1.40 and 1.68. The gaps are 15, 15 and 14 steps: the
    // interval gets shorter as the hold goes on.
    EXPECT_EQ(repeats, (std::vector<int>{40, 55, 70, 84}));

    // A new press restarts the wait and the shrink but keeps the interval the last hold had run.
    page->CheckOnPress(0.02f);
    page->OnPressUpLevel(page->UpBtn->gameObject(), false);
    page->OnPressUpLevel(page->UpBtn->gameObject(), true);
    EXPECT_FLOAT_EQ(page->_timer, 0.02f);
    EXPECT_EQ(page->PressItemStarTm, 0.0f);
    EXPECT_EQ(page->_addTimer, 0.0f);
    // A hidden button ends the hold.
    page->UpBtn->gameObject()->SetActive(false);
    page->CheckOnPress(0.02f);
    EXPECT_FALSE(page->_pressState);
    // A release that arrives after the hold has already ended must change nothing.
    page->OnPressUpLevel(page->UpBtn->gameObject(), false);
    EXPECT_FALSE(page->_pressState);
}

}  // namespace
}  // namespace marrypaneltest

namespace marrypaneltest {
namespace {

// The chair model: a model-show row whose body has the couple's two seats.
class MarryChairModelTest : public MarryChairPageTest {
protected:
    void SetUp() override {
        MarryChairPageTest::SetUp();
        // The table is stored again with a type 4 row added. Its MODEL_ID is 7, while the other
        // rows have 0, so Chair(4, 1, 0) is what brings a chair model up.
        std::string rows = ChairRows();
        rows += "30,4,1,100,10,4,10,0,0,,,7,1\n";
        config_tables_test::Store<T_base_marry_chair>("MarryChairContainer", rows);
        config_tables_test::Store<T_base_modelshow>("ModelShowContainer",
                                                    "ID,RESNAME\n7,chair7\n8,chair8\n5,m5\n12,m12\n");
        // The entity counter, the templates and the instance pool are static and outlive a test.
        // Clearing them keeps bodies of an earlier test from being reused here.
        EntityManager::EntityUID = 0;
        EntityAssetLoader::ClearTemplates();
        EntityInstancePool::Clear();
        // Both chairs get the same build: "horse_man" and "horse_women" lead to the transforms
        // Seat/Man and Seat/Women. The "Old" child on the man's seat plays a rider from before.
        for (const char* name : {"chair7", "chair8"})
            EntityAssetLoader::AddTemplate("character", name, engine::Template::Parse(std::string(R"({"root": {"name": ")") + name + R"(",
          "components": [{"type": "MeshRenderer"}, {"type": "BodyBindTransform", "fields": {"infos": [
            {"name": "horse_man", "bindtrans": {"ref": "Seat/Man", "component": "Transform"}},
            {"name": "horse_women", "bindtrans": {"ref": "Seat/Women", "component": "Transform"}}]}}],
          "children": [{"name": "Seat", "children": [{"name": "Man", "children": [{"name": "Old"}]},
                                                     {"name": "Women"}]}]}})", name));
        // Bodies for the figures: just a mesh and no seats.
        for (const char* m : {"m5", "m12"})
            EntityAssetLoader::AddTemplate(
                "character", m,
                engine::Template::Parse(std::string(R"({"root": {"name": ")") + m + R"(", "components": [{"type": "MeshRenderer"}]}})", m));
        manager = std::make_unique<EntityManager>();
        EntityManager::SetCurrent(manager.get());
    }
    // The mate's details as the show-type-5 reply gives them: a man of career 3.
    void MateDetails() {
        auto info = std::make_shared<Com::Message::S_SHOW_PLAYER_INFO>();
        info->mutable_playermsg()->set_playerid(kMate);
        info->mutable_playermsg()->set_gender(0);
        info->mutable_playermsg()->set_career(3);
        info->set_showtype(5);
        Marry().MateDetialInfo = info;
    }
    void TearDown() override {
        // Taken out as the current manager before it is destroyed, so nothing can reach it through
        // the static pointer.
        EntityManager::SetCurrent(nullptr);
        manager.reset();
        EntityAssetLoader::ClearTemplates();
        EntityInstancePool::Clear();
        MarryChairPageTest::TearDown();
    }
    std::unique_ptr<EntityManager> manager;
};

TEST_F(MarryChairModelTest, TheCoupleSitsOnTheChairsSeatsAndTheOldRidersGo) {
    Chair(4, 1, 0);
    Show();
    // Gives the body a few frames to load and the figures to be seated; the checks below need both
    // done.
    rt.Frames(4);
    ASSERT_TRUE(page->Model->BaseModel);
    EXPECT_EQ(page->_lastStyle, 7);
    EXPECT_EQ(page->Model->_showScale, 170.0f);
    engine::Ref<engine::Transform> seats = page->Model->BaseModel->transform()->Find("Seat");
    ASSERT_TRUE(seats);
    engine::Ref<engine::Transform> man = seats->Find("Man"), woman = seats->Find("Women");
    // The mate's details are not set in this test, so the man's figure has no looks to show. Its
    // holder is seated all the same.
    EXPECT_EQ(page->ManModel->transform()->parent(), man);
    EXPECT_EQ(page->WomenModel->transform()->parent(), woman);
    EXPECT_EQ(page->ManModel->transform()->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_FALSE(man->Find("Old"));
    // The same style again only seats the couple again.
    engine::Ref<engine::GameObject> body = page->Model->BaseModel;
    page->SetInfo(true);
    rt.Frames(4);
    EXPECT_EQ(page->Model->BaseModel, body);
    EXPECT_EQ(page->ManModel->transform()->parent(), man);
    // Another chair: the couple moves over to its seats.
    page->SetModel(8);
    rt.Frames(4);
    ASSERT_TRUE(page->Model->BaseModel);
    // The figures hang below the seats of the old body by now. If that body were destroyed with
    // them still on it, they would go too, so they have to be taken off first.
    ASSERT_TRUE(page->ManModel);
    ASSERT_TRUE(page->WomenModel);
    EXPECT_EQ(page->ManModel->transform()->parent(), page->Model->BaseModel->transform()->Find("Seat")->Find("Man"));
    EXPECT_EQ(page->WomenModel->transform()->parent(),
              page->Model->BaseModel->transform()->Find("Seat")->Find("Women"));
}

TEST_F(MarryChairModelTest, TheFiguresWearTheSpousesLooksOnceAndStayEmptyForASingle) {
    Show();
    rt.Frames(4);
    // 0 means that no body has been asked for.
    EXPECT_EQ(page->ManModel->_showbaseModelID, 0);
    EXPECT_EQ(page->WomenModel->_showbaseModelID, 0);

    // Married (the player is a woman of career 1), the mate's details not yet known.
    Chair(4, 1, 0);
    page->SetInfo(true);
    rt.Frames(4);
    // The arguments are career first, then sex. The player's own looks are known without a reply,
    // so the woman is dressed at once while the man waits for the mate's details.
    EXPECT_EQ(page->WomenModel->_showbaseModelID, CharacterGene::GetModelByJobAndSex(1, 1));
    EXPECT_EQ(page->ManModel->_showbaseModelID, 0);

    MateDetails();
    page->SetInfo(true);
    rt.Frames(4);
    EXPECT_EQ(page->ManModel->_showbaseModelID, CharacterGene::GetModelByJobAndSex(3, 0));
    ASSERT_TRUE(page->ManModel->BaseModel && page->WomenModel->BaseModel);
    // Both sit on the chair's seats with their bodies at the seat.
    engine::Ref<engine::Transform> seats = page->Model->BaseModel->transform()->Find("Seat");
    ASSERT_TRUE(seats);
    EXPECT_EQ(page->ManModel->transform()->parent(), seats->Find("Man"));
    EXPECT_EQ(page->WomenModel->transform()->parent(), seats->Find("Women"));
    // The chain is seat, figure, body: the figure moves between seats and its body stays at the
    // figure's origin.
    EXPECT_EQ(page->ManModel->BaseModel->transform()->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(page->ManModel->BaseModel->transform()->parent(), page->ManModel->transform());

    // Later refreshes keep the bodies they have.
    engine::Ref<engine::GameObject> man = page->ManModel->BaseModel, woman = page->WomenModel->BaseModel;
    page->SetInfo(true);
    rt.Frames(4);
    EXPECT_EQ(page->ManModel->BaseModel, man);
    EXPECT_EQ(page->WomenModel->BaseModel, woman);
}

}  // namespace
}  // namespace marrypaneltest
