// The effect, curve and shake data prepared with the bundle outlive their source components.
#include <gtest/gtest.h>

#include "config/DataBase.h"

TEST(SkillEffectData, EffectsAndCurvesStayWholeAfterTheSourcesAreReleased) {
    DataBase db;
    db.disableCsvImporter = true;  // the record arrays as delivered
    SkillEffect hit;
    hit.name = "hit_eff";
    hit.srcCharacterPoint = BindPointType::Weapon;
    hit.targetCharacterPoint = BindPointType::RightShoulder;
    hit.startTime = 0.25f;
    hit.lifeTime = 1.5f;
    hit.moveType = MoveType::BulletFollowSelf;
    hit.targetType = TargetType::Other;
    hit.particleName = "fx_slash";
    hit.hitSkillId = 3101;
    hit.hitPoint = BindPointType::Head;
    hit.hitAudio = "hit_metal";
    hit.offset = {1, 2, 3};
    hit.audioDifferBySex = true;
    hit.audioStartTime = 0.1f;
    hit.audioName = "slash";
    hit.manaudioName = "slash_m";
    hit.womanaudioName = "slash_f";
    hit.isWorld = true;
    Skill sk{"slash", 7};
    sk.ChongPingEffTime = {100, 300};
    sk.data = {hit};
    db.skilldata = SkillsData{{sk}, {}};

    CameraCurve cam{.Name = "shake", .curveID = 2, .totalTm = 0.5f, .delay = 100};
    cam.heightCurve = engine::AnimationCurve::Linear(0, 0, 1, 4);
    TimeScaleCurve slow{.Name = "slow", .ID = 55, .tAnimCurve = engine::AnimationCurve::Constant(0, 1, 0.3f)};
    db.cameraCurveData = CameraCurveData{{cam}, {slow}};
    ASSERT_TRUE(db.Initial());
    EXPECT_FALSE(db.skilldata.has_value());
    EXPECT_FALSE(db.cameraCurveData.has_value());

    const Skill* got = db.GetPlayerSkillEff(7);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->ChongPingEffTime, (std::vector<int32_t>{100, 300}));
    ASSERT_EQ(got->data.size(), 1u);
    const SkillEffect& e = got->data[0];
    EXPECT_EQ(e.name, "hit_eff");
    EXPECT_EQ(e.srcCharacterPoint, BindPointType::Weapon);
    EXPECT_EQ(e.targetCharacterPoint, BindPointType::RightShoulder);
    EXPECT_EQ(e.moveType, MoveType::BulletFollowSelf);
    EXPECT_EQ(e.targetType, TargetType::Other);
    EXPECT_EQ(e.hitSkillId, 3101);
    EXPECT_EQ(e.hitPoint, BindPointType::Head);
    EXPECT_EQ(e.hitAudio, "hit_metal");
    EXPECT_EQ(e.offset.z, 3.0f);
    EXPECT_TRUE(e.audioDifferBySex);
    EXPECT_EQ(e.manaudioName, "slash_m");
    EXPECT_EQ(e.womanaudioName, "slash_f");
    EXPECT_TRUE(e.isWorld);

    ASSERT_NE(db.GetCameraCurve(2), nullptr);
    EXPECT_FLOAT_EQ(db.GetCameraCurve(2)->heightCurve.Evaluate(0.5f), 2.0f);
    const TimeScaleCurve* ts = db.GetTimeScaleCurve(55);
    ASSERT_NE(ts, nullptr);
    EXPECT_TRUE(ts->SimulateSkill);  // the skill channel unless the data says otherwise
    EXPECT_FLOAT_EQ(ts->tAnimCurve.Evaluate(0.5f), 0.3f);
}
