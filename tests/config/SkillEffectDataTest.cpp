// The effect, curve and shake data prepared with the bundle outlive their source components.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "config/CameraDataRows.h"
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
    // The 7 is the skill's id, the number that GetPlayerSkillEff is asked for below.
    Skill sk{"slash", 7};
    sk.ChongPingEffTime = {100, 300};
    sk.data = {hit};
    // The skill goes into the first of the two lists, the one that the player lookup reads; the
    // second stays empty.
    db.skilldata = SkillsData{{sk}, {}};

    CameraCurve cam{.Name = "shake", .curveID = 2, .totalTm = 0.5f, .delay = 100};
    // The line runs from value 0 at time 0 to value 4 at time 1, so halfway it must give 2, which
    // is checked after the load.
    cam.heightCurve = engine::AnimationCurve::Linear(0, 0, 1, 4);
    TimeScaleCurve slow{.Name = "slow", .ID = 55, .tAnimCurve = engine::AnimationCurve::Constant(0, 1, 0.3f)};
    db.cameraCurveData = CameraCurveData{{cam}, {slow}};
    ASSERT_TRUE(db.Initial());
    // Initial has emptied both source holders by now. Whatever the lookups below return must
    // therefore live in the database's own storage, including nested lists, strings and curves.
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
    // SimulateSkill was not set when the curve was built above, so this checks the default of the
    // type and that the load leaves it alone.
    EXPECT_TRUE(ts->SimulateSkill);  // the skill channel unless the data says otherwise
    EXPECT_FLOAT_EQ(ts->tAnimCurve.Evaluate(0.5f), 0.3f);
}

// The text tables the import needs, each with a header only.
static void GiveTextTables(DataBase& db) {
    // One header line and no rows is enough for each of these tables. The single text is handed on
    // through the chain of assignments, so each field gets its own copy.
    db.GuildAsset = db.RechargeAsset = db.LanguagePackAsset = db.AtlasCtrlConfigAsset = db.SystemSettingConfigAsset =
        db.ShieldStringAsset = db.SurnameAsset = db.ClannameAsset = db.LoadingTipsAsset = db.ErrorCodeAsset =
            db.PhoneTypeAsset = std::string("a\n");
}

// The readable form of the bundle's effect data: rows of one skill form one skill (its own
// fields from the first row), monster rows their own list; rows out of range are skipped.
TEST(SkillEffectData, TheCsvRowsFormTheSkillsTheDatabaseLooksUp) {
    DataBase db;
    GiveTextTables(db);
    // Values are matched to fields by the header, and columns that a test does not need are left
    // out. The rows cover two effects of one skill, a skill with no effect, a monster with the
    // same id as a player skill, a move kind out of range and the id 0.
    db.SkillEffectAsset =
        "SkillID,Monster,SkillName,CameraShakeId,ChongPingEffTime,EffectName,SrcPoint,MoveType,TargetType,ParticleName,"
        "OffsetY,AudioName,IsWorld\n"
        "7,false,slash,3,100;300,bullet,1,1,1,fx_ball,1.5,,true\n"
        "7,false,other,9,,hit,0,0,0,fx_hit,0,,false\n"
        "8,false,quiet,0,,,0,0,0,,0,,false\n"
        "7,true,bite,0,,,0,0,0,,0,bite_sound,false\n"
        "9,false,bad,0,,,0,6,0,fx,0,,false\n"
        "0,false,none,0,,,0,0,0,fx,0,,false\n";
    // The load succeeds although the rows for skills 9 and 0 cannot be used: a bad row costs only
    // itself, not the whole table.
    ASSERT_TRUE(db.Initial());
    const Skill* slash = db.GetPlayerSkillEff(7);
    ASSERT_NE(slash, nullptr);
    EXPECT_EQ(slash->Name, "slash");
    // The second row of skill 7 says 9 here and "other" as the name. Both are ignored, and that
    // row adds only its effect.
    EXPECT_EQ(slash->CameraShakeId, 3) << "the skill's fields from its first row";
    EXPECT_EQ(slash->ChongPingEffTime, (std::vector<int32_t>{100, 300}));
    ASSERT_EQ(slash->data.size(), 2u);
    // The enum columns hold plain numbers. In the first row, 1 stands for Bullet as move kind, for
    // Other as target and for RightHand as source point.
    EXPECT_EQ(slash->data[0].moveType, MoveType::Bullet);
    EXPECT_EQ(slash->data[0].targetType, TargetType::Other);
    EXPECT_EQ(slash->data[0].srcCharacterPoint, BindPointType::RightHand);
    EXPECT_EQ(slash->data[0].particleName, "fx_ball");
    EXPECT_FLOAT_EQ(slash->data[0].offset.y, 1.5f);
    EXPECT_TRUE(slash->data[0].isWorld);
    EXPECT_EQ(slash->data[1].name, "hit");
    const Skill* quiet = db.GetPlayerSkillEff(8);
    ASSERT_NE(quiet, nullptr) << "a skill without particle or sound still exists";
    // A row with neither particle nor sound creates the skill but adds no effect to it.
    EXPECT_TRUE(quiet->data.empty());
    const Skill* bite = db.GetMonsterSkillEff(7);
    ASSERT_NE(bite, nullptr);
    // Player and monster skills are separate lists, so id 7 exists in both without a clash. A
    // sound alone, with no particle, is enough to make an effect.
    ASSERT_EQ(bite->data.size(), 1u);
    EXPECT_EQ(bite->data[0].audioName, "bite_sound");
    // Skill 9 has no other row, so skipping its only one leaves no skill at all.
    EXPECT_EQ(db.GetPlayerSkillEff(9), nullptr) << "move kind 6 is out of range";
}

// The readable form of the bundle's curves and shakes: camera and time-scale curves by kind with
// their keys, shakes grouped by id; the last curve of an id wins, the first shake of an id does;
// rows that do not read are skipped.
TEST(SkillEffectData, TheCurveAndShakeRowsFormWhatTheCameraAndTheClockPlay) {
    DataBase db;
    GiveTextTables(db);
    // A curve cell holds keys separated by semicolons, each written as time:value or as
    // time:value:in:out with both tangents. An empty cell is a curve without keys. The last four
    // rows each break one rule: a value that is no number, a key of three parts, an unknown kind
    // and the id 0.
    db.CameraCurveAsset =
        "Kind,ID,Name,TotalTm,Delay,SimulateSkill,X,Y,Z,Height,Curve\n"
        "camera,1,push,0.8,100,false,0:0;0.5:0.6;1:0,,0:0;1:-2,0:0:0:4;1:4:4:0,\n"
        "camera,1,push_again,0.4,0,false,0:1;1:1,,,,\n"
        "timescale,55,boss,1.5,0,false,,,,,0:1;0.2:0.2;1:1\n"
        "timescale,2,skill,0.5,20,true,,,,,0:1;1:0.5\n"
        "camera,3,broken,1,0,false,0:zero,,,,\n"
        "timescale,4,half,1,0,false,,,,,0:1:2\n"
        "zoom,5,unknown,1,0,false,,,,,\n"
        "camera,0,noid,1,0,false,,,,,\n";
    // The two rows of shake 42 are deliberately split by a row of shake 7, so grouping must go by
    // id and not by neighbouring rows.
    db.CameraShakeAsset =
        "ShakeID,ShakeName,ShakeDelay,ShakeAmountX,ShakeAmountY,ShakeAmountZ,RotationAmountX,RotationAmountY,"
        "RotationAmountZ,Distance,Speed,Decay,ShakeNum\n"
        "42,level_up,0,0,1,0,0,0,0,0.2,2,0.2,4\n"
        "7,quake,0,1,1,0,1,1,0,0.2,2,0.2,3\n"
        "42,level_up,300,0,0.5,0,0,0,0,0.1,2,0.2,0\n"
        "0,none,0,1,1,1,1,1,1,1,1,1,1\n";
    ASSERT_TRUE(db.Initial());

    const CameraCurve* push = db.GetCameraCurve(1);
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(push->Name, "push_again") << "the last curve of an id";
    // The later row replaces the earlier one whole. Its x curve stays at 1, while the first row's
    // curve would give 0.6 at this time.
    EXPECT_FLOAT_EQ(push->xAnimCurve.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(db.GetCameraCurve(3), nullptr) << "a key that is no number";
    EXPECT_EQ(db.GetCameraCurve(5), nullptr);
    const TimeScaleCurve* boss = db.GetTimeScaleCurve(55);
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(boss->SimulateSkill) << "the world's time scale";
    EXPECT_FLOAT_EQ(boss->totalTm, 1.5f);
    // The time is exactly that of the middle key, so the result is the key's own value whatever
    // the tangents are.
    EXPECT_FLOAT_EQ(boss->tAnimCurve.Evaluate(0.2f), 0.2f);
    const TimeScaleCurve* skill = db.GetTimeScaleCurve(2);
    ASSERT_NE(skill, nullptr);
    EXPECT_TRUE(skill->SimulateSkill);
    EXPECT_FLOAT_EQ(skill->delay, 20.0f);
    EXPECT_EQ(db.GetTimeScaleCurve(4), nullptr) << "a key of three parts";

    const CombinedCameraShakeData* up = db.GetShakeParam(42);
    ASSERT_NE(up, nullptr);
    ASSERT_EQ(up->singleCameraShakeDatas.size(), 2u) << "the rows of one id, in file order";
    EXPECT_EQ(up->singleCameraShakeDatas[1].ShakeDelay, 300);
    // The row says 0 swings, and the accessor raises it to 1.
    EXPECT_EQ(up->singleCameraShakeDatas[1].ShakeNum(), 1) << "never below one swing";
    EXPECT_FLOAT_EQ(up->singleCameraShakeDatas[0].Distance, 0.2f);
    ASSERT_NE(db.GetShakeParam(7), nullptr);
    EXPECT_EQ(db.GetShakeParam(0), nullptr);
}

// Keys in tangent form and the camera curve's own fields from a row.
TEST(SkillEffectData, CurveKeysReadWithOrWithoutTangents) {
    auto c = CameraCurveRow::ReadCurve("0:0:0:4;1:4:4:0");
    ASSERT_TRUE(c);
    ASSERT_EQ(c->keys().size(), 2u);
    EXPECT_FLOAT_EQ(c->keys()[0].outTangent, 4.0f);
    // Both tangents between the keys are 4, the same as the slope from 0 to 4 over one second. The
    // segment is therefore straight and gives 2 halfway.
    EXPECT_FLOAT_EQ(c->Evaluate(0.5f), 2.0f);
    // An empty text is a valid curve without keys. A text that cannot be read gives no curve, so
    // callers can tell the two apart.
    ASSERT_TRUE(CameraCurveRow::ReadCurve(""));
    EXPECT_TRUE(CameraCurveRow::ReadCurve("")->keys().empty());
    // In turn these are a key with one part, a key with three, a time that is no number, a
    // trailing separator that leaves an empty key, a value that is not finite, and one too large
    // for a float.
    for (const char* bad : {"0", "0:1:2", "a:1", "0:1;", "0:nan", "0:1e99"}) EXPECT_FALSE(CameraCurveRow::ReadCurve(bad)) << bad;
}

// The demo's database bundle: every curve and shake the client asks for by number is there (the
// quake skill's, the level-up shake 42, the boss's fall 55 and the fishing catch 56).
TEST(SkillEffectData, TheDemoDatabaseHoldsTheCurvesAndShakesTheClientPlays) {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    // Without the source folder the bundle cannot be found, so the test is skipped and does not
    // fail.
    if (!src) GTEST_SKIP() << "CORV_SOURCE_DIR not set";
    DataBase db;
    db.LoadTextAssets(std::filesystem::path(src) / "assets/bundles/texture/database.corvpak");
    ASSERT_TRUE(db.Initial());
    const Skill* quake = db.GetPlayerSkillEff(1906);
    ASSERT_NE(quake, nullptr);
    // The shake and curve ids come from the skill's own row, so renumbering them in the data keeps
    // this test valid as long as both sides agree.
    EXPECT_NE(db.GetShakeParam(quake->CameraShakeId), nullptr);
    EXPECT_NE(db.GetCameraCurve(quake->CameraCurveID), nullptr);
    const TimeScaleCurve* skillTime = db.GetTimeScaleCurve(quake->TimeScaleCurveID);
    ASSERT_NE(skillTime, nullptr);
    EXPECT_TRUE(skillTime->SimulateSkill);
    EXPECT_NE(db.GetShakeParam(42), nullptr);
    for (int32_t worldCurve : {55, 56}) {
        const TimeScaleCurve* c = db.GetTimeScaleCurve(worldCurve);
        ASSERT_NE(c, nullptr) << worldCurve;
        EXPECT_FALSE(c->SimulateSkill) << "the world slows: " << worldCurve;
        // A value below 1 a quarter of the way into the curve's time axis means that time runs
        // slower than normal there.
        EXPECT_LT(c->tAnimCurve.Evaluate(0.25f), 1.0f) << worldCurve;
    }
}
