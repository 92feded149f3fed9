/*
 * Describes how the columns of the client tables land in their record structs. For each record
 * type, Columns returns a table whose rows join a column header to a field name, a value kind and
 * the field's byte offset, so that a generic importer can fill a record without knowing its type.
 * The offset carries no type, so the kind has to agree with the declared field: Int32, Single or
 * Text. The returned spans view function-local static arrays and stay valid until the program
 * ends. DataBase::ParserTextAsset parses these same record types.
 */
#include "config/DataBaseRecords.h"
#include "hotfix/Hook.h"

#include <cstddef>

#pragma GCC diagnostic ignored "-Winvalid-offsetof"

// The numbering of headers and fields is shifted here: the header 开放任务ID, without a number, fills
// OpenTaskID1, and 开放任务ID1 fills OpenTaskID2. GuildID and GuildIndex together form the key that
// GetGuildDataByID compares, and GuildPanel is what GetGuildListByID collects. ItemId and SkillID
// are text in spite of their names, while MissionItmID is an integer.
std::span<const config::ColumnMappingAttribute> GuildData::Columns() {
    CORV_HOTFIX_HOOK(std::span<const config::ColumnMappingAttribute>, "__GuildData__Columns_List__Delegate", nullptr);
    static const config::ColumnMappingAttribute kCols[] = {
        {{"开放等级"}, "OpenLevel", config::ColumnKind::Int32, offsetof(GuildData, OpenLevel)},
        {{"开放任务ID"}, "OpenTaskID1", config::ColumnKind::Int32, offsetof(GuildData, OpenTaskID1)},
        {{"开放任务ID1"}, "OpenTaskID2", config::ColumnKind::Int32, offsetof(GuildData, OpenTaskID2)},
        {{"任务名称"}, "TaskName", config::ColumnKind::Text, offsetof(GuildData, TaskName)},
        {{"检测方法"}, "CheckMethod", config::ColumnKind::Text, offsetof(GuildData, CheckMethod)},
        {{"前置方法"}, "BeforeMethod", config::ColumnKind::Text, offsetof(GuildData, BeforeMethod)},
        {{"引导ID"}, "GuildID", config::ColumnKind::Int32, offsetof(GuildData, GuildID)},
        {{"引导步骤"}, "GuildIndex", config::ColumnKind::Int32, offsetof(GuildData, GuildIndex)},
        {{"当前引导是否结束"}, "GuildIsOver", config::ColumnKind::Int32, offsetof(GuildData, GuildIsOver)},
        {{"是否显示npc"}, "ShowNpc", config::ColumnKind::Int32, offsetof(GuildData, ShowNpc)},
        {{"美女npc位置"}, "NpcPos", config::ColumnKind::Single, offsetof(GuildData, NpcPos)},
        {{"美女npc镜像"}, "IsMirror", config::ColumnKind::Single, offsetof(GuildData, IsMirror)},
        {{"引导文字"}, "NpcWords", config::ColumnKind::Text, offsetof(GuildData, NpcWords)},
        {{"是否任意区域"}, "isAnyArea", config::ColumnKind::Int32, offsetof(GuildData, isAnyArea)},
        {{"是否显示箭头"}, "ShowArrow", config::ColumnKind::Int32, offsetof(GuildData, ShowArrow)},
        {{"箭头方向"}, "ArrowDir", config::ColumnKind::Int32, offsetof(GuildData, ArrowDir)},
        {{"指向的控件的面板"}, "GuildPanel", config::ColumnKind::Text, offsetof(GuildData, GuildPanel)},
        {{"指向的控件的路径"}, "objPath", config::ColumnKind::Text, offsetof(GuildData, objPath)},
        {{"需要执行方法的所在的面板"}, "NeedMethodPanel", config::ColumnKind::Text, offsetof(GuildData, NeedMethodPanel)},
        {{"需要执行方法"}, "NeedMethod", config::ColumnKind::Text, offsetof(GuildData, NeedMethod)},
        {{"需要执行方法参数"}, "NeedMethodParam", config::ColumnKind::Text, offsetof(GuildData, NeedMethodParam)},
        {{"需要执行方法1的所在的面板"}, "NeedMethodPanel1", config::ColumnKind::Text, offsetof(GuildData, NeedMethodPanel1)},
        {{"需要执行方法1"}, "NeedMethod1", config::ColumnKind::Text, offsetof(GuildData, NeedMethod1)},
        {{"需要执行方法1参数"}, "NeedMethodParam1", config::ColumnKind::Text, offsetof(GuildData, NeedMethodParam1)},
        {{"开启新图标按钮"}, "IsNewIcon", config::ColumnKind::Int32, offsetof(GuildData, IsNewIcon)},
        {{"开启新图标名字"}, "NewIconName", config::ColumnKind::Text, offsetof(GuildData, NewIconName)},
        {{"剔除遮挡"}, "NeedCollider", config::ColumnKind::Int32, offsetof(GuildData, NeedCollider)},
        {{"自动执行下一步"}, "AutoRunNext", config::ColumnKind::Int32, offsetof(GuildData, AutoRunNext)},
        {{"引导语音"}, "AudioSource", config::ColumnKind::Text, offsetof(GuildData, AudioSource)},
        {{"任务类型"}, "MissionType", config::ColumnKind::Int32, offsetof(GuildData, MissionType)},
        {{"任务道具id"}, "MissionItmID", config::ColumnKind::Int32, offsetof(GuildData, MissionItmID)},
        {{"是否需要退出副本后提示"}, "NeedQuitMap", config::ColumnKind::Int32, offsetof(GuildData, NeedQuitMap)},
        {{"是否是任务引导"}, "MissionTip", config::ColumnKind::Int32, offsetof(GuildData, MissionTip)},
        {{"指向道具id"}, "ItemId", config::ColumnKind::Text, offsetof(GuildData, ItemId)},
        {{"显示跳过按钮"}, "JumpStep", config::ColumnKind::Int32, offsetof(GuildData, JumpStep)},
        {{"自动引导"}, "Auto", config::ColumnKind::Int32, offsetof(GuildData, Auto)},
        {{"延时"}, "Delay", config::ColumnKind::Int32, offsetof(GuildData, Delay)},
        {{"技能ID"}, "SkillID", config::ColumnKind::Text, offsetof(GuildData, SkillID)},
        {{"指定位置"}, "SetPosition", config::ColumnKind::Text, offsetof(GuildData, SetPosition)},
        {{"遮罩控制"}, "MaskControl", config::ColumnKind::Int32, offsetof(GuildData, MaskControl)},
    };
    // The array converts to a span that takes its length from the array type, so a new row needs
    // no count to be updated. The array must stay static: a span over an ordinary local would
    // dangle after the return.
    return kCols;
}

// The id and SDKType columns together select an offer in GetRechargeIndex, so the same id may
// appear in several rows for different channels. The googleid column goes to gid, which
// GetRechargeByGoogleId compares after trimming. Price is read as a whole number, with the
// currency held apart as text in moneyType.
std::span<const config::ColumnMappingAttribute> Rechargeinfo::Columns() {
    CORV_HOTFIX_HOOK(std::span<const config::ColumnMappingAttribute>, "__Rechargeinfo__Columns_List__Delegate",
                     nullptr);
    static const config::ColumnMappingAttribute kCols[] = {
        {{"充值ID"}, "id", config::ColumnKind::Int32, offsetof(Rechargeinfo, id)},
        {{"图片名称"}, "pic", config::ColumnKind::Text, offsetof(Rechargeinfo, pic)},
        {{"充值价格"}, "Price", config::ColumnKind::Int32, offsetof(Rechargeinfo, Price)},
        {{"返还元宝"}, "ReturnYB", config::ColumnKind::Int32, offsetof(Rechargeinfo, ReturnYB)},
        {{"限购类型"}, "type", config::ColumnKind::Int32, offsetof(Rechargeinfo, type)},
        {{"限购个数"}, "typecnt", config::ColumnKind::Int32, offsetof(Rechargeinfo, typecnt)},
        {{"googleid"}, "gid", config::ColumnKind::Text, offsetof(Rechargeinfo, gid)},
        {{"货币类型"}, "moneyType", config::ColumnKind::Text, offsetof(Rechargeinfo, moneyType)},
        {{"充值类型"}, "chargeType", config::ColumnKind::Text, offsetof(Rechargeinfo, chargeType)},
        {{"SDK类型"}, "SDKType", config::ColumnKind::Text, offsetof(Rechargeinfo, SDKType)},
        {{"商品名称"}, "ProductName", config::ColumnKind::Text, offsetof(Rechargeinfo, ProductName)},
        {{"商品描述"}, "ProductDes", config::ColumnKind::Text, offsetof(Rechargeinfo, ProductDes)},
    };
    return kCols;
}

// DataBase::DoLanguagePack uses id as the group, key as the entry within it and val as the text,
// whose escapes it expands. The key is text even where the table holds numbers, which is why the
// int32 overload of GetLanguagePark formats its number before searching: 7 finds the key "7" but
// not "07".
std::span<const config::ColumnMappingAttribute> LanguagePackConfig::Columns() {
    CORV_HOTFIX_HOOK(std::span<const config::ColumnMappingAttribute>, "__LanguagePackConfig__Columns_List__Delegate",
                     nullptr);
    static const config::ColumnMappingAttribute kCols[] = {
        {{"id"}, "id", config::ColumnKind::Text, offsetof(LanguagePackConfig, id)},
        {{"key"}, "key", config::ColumnKind::Text, offsetof(LanguagePackConfig, key)},
        {{"val"}, "val", config::ColumnKind::Text, offsetof(LanguagePackConfig, val)},
    };
    return kCols;
}

// GetAtlasConfig searches by atlasName with an exact comparison, so the case in the table matters;
// the numeric id plays no part in that search. The unload column is a yes-or-no question by its
// header but is stored as an integer.
std::span<const config::ColumnMappingAttribute> AtlasCtrlConfig::Columns() {
    CORV_HOTFIX_HOOK(std::span<const config::ColumnMappingAttribute>, "__AtlasCtrlConfig__Columns_List__Delegate",
                     nullptr);
    static const config::ColumnMappingAttribute kCols[] = {
        {{"编号"}, "id", config::ColumnKind::Int32, offsetof(AtlasCtrlConfig, id)},
        {{"图集名称"}, "atlasName", config::ColumnKind::Text, offsetof(AtlasCtrlConfig, atlasName)},
        {{"图集路径"}, "atlasPath", config::ColumnKind::Text, offsetof(AtlasCtrlConfig, atlasPath)},
        {{"是否卸载"}, "unloadWhenClosed", config::ColumnKind::Int32, offsetof(AtlasCtrlConfig, unloadWhenClosed)},
    };
    return kCols;
}

// Only the two distances, cameraViewDis and fogEndDistance, are Single; everything else is Int32,
// including the on-and-off switches. A field changed to another type in the struct needs its kind
// changed here as well, since nothing in the row ties the two together at compile time.
std::span<const config::ColumnMappingAttribute> SystemSettingConfig::Columns() {
    static const config::ColumnMappingAttribute kCols[] = {
        {{"效果等级"}, "GraphicLevel", config::ColumnKind::Int32, offsetof(SystemSettingConfig, GraphicLevel)},
        {{"设置质量等级"}, "QualityLevel", config::ColumnKind::Int32, offsetof(SystemSettingConfig, QualityLevel)},
        {{"显示模型特效"}, "ShowEffectOnModel", config::ColumnKind::Int32, offsetof(SystemSettingConfig, ShowEffectOnModel)},
        {{"显示特效等级"}, "ParticleLevel", config::ColumnKind::Int32, offsetof(SystemSettingConfig, ParticleLevel)},
        {{"显示屏幕特效"}, "ShowScreenEffect", config::ColumnKind::Int32, offsetof(SystemSettingConfig, ShowScreenEffect)},
        {{"显示场景特效"}, "ShowSceneParticle", config::ColumnKind::Int32, offsetof(SystemSettingConfig, ShowSceneParticle)},
        {{"显示雾效果"}, "ShowFog", config::ColumnKind::Int32, offsetof(SystemSettingConfig, ShowFog)},
        {{"同时显示特效的数量"}, "maxParticleNum", config::ColumnKind::Int32, offsetof(SystemSettingConfig, maxParticleNum)},
        {{"显示状态特效"}, "showstateparticle", config::ColumnKind::Int32, offsetof(SystemSettingConfig, showstateparticle)},
        {{"相机视野半径"}, "cameraViewDis", config::ColumnKind::Single, offsetof(SystemSettingConfig, cameraViewDis)},
        {{"雾效的最远距离"}, "fogEndDistance", config::ColumnKind::Single, offsetof(SystemSettingConfig, fogEndDistance)},
        {{"水效果等级"}, "waterLevel", config::ColumnKind::Int32, offsetof(SystemSettingConfig, waterLevel)},
        {{"显示Bloom"}, "showBloom", config::ColumnKind::Int32, offsetof(SystemSettingConfig, showBloom)},
        {{"显示屏幕扭曲"}, "showLens", config::ColumnKind::Int32, offsetof(SystemSettingConfig, showLens)},
        {{"显示模型流光"}, "showModelFlow", config::ColumnKind::Int32, offsetof(SystemSettingConfig, showModelFlow)},
        {{"显示机甲的最大数量"}, "maxShowJiJiaCount", config::ColumnKind::Int32, offsetof(SystemSettingConfig, maxShowJiJiaCount)},
        {{"显示跳跃特效"}, "ShowJumpEffect", config::ColumnKind::Int32, offsetof(SystemSettingConfig, ShowJumpEffect)},
        {{"显示他人衣服"}, "ShowOtherCloth", config::ColumnKind::Int32, offsetof(SystemSettingConfig, ShowOtherCloth)},
        {{"显示他人翅膀"}, "ShowOtherWings", config::ColumnKind::Int32, offsetof(SystemSettingConfig, ShowOtherWings)},
        {{"显示他人伙伴"}, "ShowOtherPartner", config::ColumnKind::Int32, offsetof(SystemSettingConfig, ShowOtherPartner)},
        {{"显示他人武器"}, "ShowOtherWeapon", config::ColumnKind::Int32, offsetof(SystemSettingConfig, ShowOtherWeapon)},
        {{"显示实时阴影"}, "ShowRealShadow", config::ColumnKind::Int32, offsetof(SystemSettingConfig, ShowRealShadow)},
        {{"开启相机深度"}, "OpenCameraDepth", config::ColumnKind::Int32, offsetof(SystemSettingConfig, OpenCameraDepth)},
        {{"开启相机HDR"}, "OpenCameraHDR", config::ColumnKind::Int32, offsetof(SystemSettingConfig, OpenCameraHDR)},
        {{"界面缓存个数"}, "PanelCacheCount", config::ColumnKind::Int32, offsetof(SystemSettingConfig, PanelCacheCount)},
        {{"抗锯齿等级设置"}, "AntialiasingLevelSettings", config::ColumnKind::Int32, offsetof(SystemSettingConfig, AntialiasingLevelSettings)},
        {{"显示他人宠物"}, "ShowOtherPet", config::ColumnKind::Int32, offsetof(SystemSettingConfig, ShowOtherPet)},
    };
    return kCols;
}

// One row carries up to three unrelated name parts. DataBase::Initial sends each non-blank cell to
// its own list, so a row with only 姓 filled adds a surname and no given name. The records
// themselves are dropped afterwards.
std::span<const config::ColumnMappingAttribute> SurnameLibrary::Columns() {
    CORV_HOTFIX_HOOK(std::span<const config::ColumnMappingAttribute>, "__SurnameLibrary__Columns_List__Delegate",
                     nullptr);
    static const config::ColumnMappingAttribute kCols[] = {
        {{"姓"}, "Surname", config::ColumnKind::Text, offsetof(SurnameLibrary, Surname)},
        {{"男名"}, "boy_name", config::ColumnKind::Text, offsetof(SurnameLibrary, boy_name)},
        {{"女名"}, "girl_name", config::ColumnKind::Text, offsetof(SurnameLibrary, girl_name)},
    };
    return kCols;
}

// As with the surnames, the two columns are independent halves: a row with an empty name1 and a
// filled name2 adds only to the second list that Initial builds.
std::span<const config::ColumnMappingAttribute> ClannameLibrary::Columns() {
    CORV_HOTFIX_HOOK(std::span<const config::ColumnMappingAttribute>, "__ClannameLibrary__Columns_List__Delegate",
                     nullptr);
    static const config::ColumnMappingAttribute kCols[] = {
        {{"name1"}, "name1", config::ColumnKind::Text, offsetof(ClannameLibrary, name1)},
        {{"name2"}, "name2", config::ColumnKind::Text, offsetof(ClannameLibrary, name2)},
    };
    return kCols;
}

// The upper level bound is listed before the lower one. Each is tied to its own field by the
// offset, so a header and an offset have to be moved together; exchanging just one of them would
// swap the bounds.
std::span<const config::ColumnMappingAttribute> LoadingTips::Columns() {
    CORV_HOTFIX_HOOK(std::span<const config::ColumnMappingAttribute>, "__LoadingTips__Columns_List__Delegate", nullptr);
    static const config::ColumnMappingAttribute kCols[] = {
        {{"ID"}, "id", config::ColumnKind::Int32, offsetof(LoadingTips, id)},
        {{"最大等级"}, "maxlevel", config::ColumnKind::Int32, offsetof(LoadingTips, maxlevel)},
        {{"最小等级"}, "minlevel", config::ColumnKind::Int32, offsetof(LoadingTips, minlevel)},
        {{"随机出现的内容"}, "str", config::ColumnKind::Text, offsetof(LoadingTips, str)},
    };
    return kCols;
}

// The key has to be a signed integer because the table holds negated codes: GetErrorCodes turns a
// key of -1101 into code 1101, under which GetErrorCode then finds val.
std::span<const config::ColumnMappingAttribute> SystemErrorCode::Columns() {
    CORV_HOTFIX_HOOK(std::span<const config::ColumnMappingAttribute>, "__SystemErrorCode__Columns_List__Delegate",
                     nullptr);
    static const config::ColumnMappingAttribute kCols[] = {
        {{"key"}, "key", config::ColumnKind::Int32, offsetof(SystemErrorCode, key)},
        {{"val"}, "val", config::ColumnKind::Text, offsetof(SystemErrorCode, val)},
    };
    return kCols;
}

// A table of a single column, still returned as a span so that it has the same form as the others.
// The header 型号 means model, while the field it fills is called ProcessorType.
std::span<const config::ColumnMappingAttribute> PhoneType::Columns() {
    CORV_HOTFIX_HOOK(std::span<const config::ColumnMappingAttribute>, "__PhoneType__Columns_List__Delegate", nullptr);
    static const config::ColumnMappingAttribute kCols[] = {
        {{"型号"}, "ProcessorType", config::ColumnKind::Text, offsetof(PhoneType, ProcessorType)},
    };
    return kCols;
}
