#pragma once

#include "core/sheets/AchievementSheets.h"
#include "core/sheets/ArtifactSheets.h"
#include "core/sheets/ChallengeSheets.h"
#include "core/sheets/ChannelSheet.h"
#include "core/sheets/EventSheets.h"
#include "core/sheets/ExplorationSheet.h"
#include "core/sheets/FairySheets.h"
#include "core/sheets/GachaSheet.h"
#include "core/sheets/HeroSheet.h"
#include "core/sheets/ItemSheets.h"
#include "core/sheets/LimitSheets.h"
#include "core/sheets/NewcomerSheet.h"
#include "core/sheets/PartyEffectSheet.h"
#include "core/sheets/PlayerSheets.h"
#include "core/sheets/QuestSheet.h"
#include "core/sheets/SecretStoreSheet.h"
#include "core/sheets/SkillSheet.h"
#include "core/sheets/StageSheets.h"
#include "core/sheets/StoreSheets.h"
#include "core/sheets/TempleSheet.h"

namespace tenfold {

/// All tables, and the rules that read several of them. It needs no running game, so the content check uses it as well.
class Sheets : public AchievementSheets,
               public ArtifactSheets,
               public ChallengeSheets,
               public ChannelSheet,
               public EventSheets,
               public ExplorationSheet,
               public FairySheets,
               public GachaSheet,
               public HeroSheet,
               public ItemSheets,
               public LimitSheets,
               public NewcomerSheet,
               public PartyEffectSheet,
               public PlayerSheets,
               public QuestSheet,
               public SecretStoreSheet,
               public SkillSheet,
               public StageSheets,
               public StoreSheets,
               public TempleSheet {
 public:
  /// A value for each AbilityType.
  using BuffArray = std::array<int, AbilityType::Count>;

  static std::vector<std::string_view> TableNames();
  /// Replaces the table of that name with the rows of plain text; other names are ignored. Throws SheetError.
  void LoadTable(std::string_view name, std::string_view _CSV);

  /// The party effects that a line-up of hero ids earns (-1 is an empty slot), and what each of them raises.
  std::vector<int> CheckPartyEffect(std::span<const int> _Hero) const;
  std::vector<BuffArray> CalcPartyEffectBuffs(std::span<const int> _Hero) const;

  /// Both are empty for an unknown kind of reward.
  std::string GetGachaName(int _Package, int _Num) const;
  std::string GetGachaInfo(int _Package, int _Num, float _All) const;

 private:
  int PartyTrait(PartyEffectType type, int hero) const;
};

}  // namespace tenfold
