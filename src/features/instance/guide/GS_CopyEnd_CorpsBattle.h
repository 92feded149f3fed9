#pragma once
// The closing ranking of a corps battle (a page of the instance end panel): the own rank, name,
// guild and kills, the winning guild, and one row per ranked player; it stays until closed.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class PadBase;
class UILabel;
class UISprite;
namespace Com::Message {
class CorpsRankMsg;
}
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// One ranking row: alternating background, rank, name, guild, kills "/" deaths and guild icon.
class battleRankItem : public engine::Behaviour {
public:
    engine::Ref<UISprite> Bg, GuildIcon;
    engine::Ref<UILabel> Rank, Name, Guild, KillDead;
    void SetData(const Com::Message::CorpsRankMsg& entry, int index);
};

class GS_CopyEnd_CorpsBattle : public engine::Behaviour {
public:
    std::vector<engine::Ref<UILabel>> LabDes;
    engine::Ref<UILabel> WinGuildName, MyRank, MyName, MyGuild, MyKillDead;
    engine::Ref<UISprite> WinGuildIocn, MyGuildIcon;
    engine::Ref<battleRankItem> RankItem;
    engine::Ref<engine::Transform> RankList;
    engine::Ref<PadBase> copyEndPanel;
    std::vector<engine::Ref<battleRankItem>> rank_items;

    void Start() override;
    void Show(engine::Ref<PadBase> panel);
    void SynCorpsPlayerRank();
    void ShowRankItemWindow(const std::vector<const Com::Message::CorpsRankMsg*>& rows);
    engine::Ref<battleRankItem> CreateItem(engine::Ref<engine::Transform> parent);
    void OnClose();
};
