#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tenfold::server {

struct Context;

/// Direct operations on accounts, reached through GameServer::Administer. Values pass the checks that the game's own
/// writes do; one that fails throws std::runtime_error. A game sees the changes at its next login.
class AccountStore {
 public:
  /// A number or a text.
  struct Value {
    Value(int number) : held(static_cast<double>(number)) {}
    Value(double number) : held(number) {}
    Value(std::string_view text) : held(std::string(text)) {}
    Value(const char* text) : held(text) {}
    std::variant<double, std::string> held;
  };
  using Fields = std::map<std::string, Value>;

  explicit AccountStore(Context& context) : context_(context) {}

  /// An account is named by its sign-in; a guest's is the type "UUID" with the device's identifier.
  std::optional<int> Find(std::string_view type, std::string_view id);
  int Create(std::string_view type, std::string_view id);
  void Delete(int account);

  /// Turns the account's calendar to today, so that the next login is not the day's first. False if it already was.
  bool BeginDay(int account);

  /// Changes columns of "T_Player" or "T_Login", or stores a whole row of another table:
  ///   Write(account, "T_Player", {{"Resurrection", 5}, {"Lv", 30}});
  ///   Write(account, "T_PlayerSkill", {{"S_IDX", 0}, {"S_Enchant", 4}});
  void Write(int account, std::string_view table, const Fields& fields);

  void SetChannel(int account, int channel);
  void SetBalance(int account, int item, double amount);
  void SetStage(int account, int stage);           // the current stage and the best one
  void SetHero(int account, int hero, int level);  // with the sheet's grade and awakening
  void SetHero(int account, int hero, int level, int grade, int awaken);
  void SetParty(int account, const std::array<int, 4>& heroes);
  void SetTowerParty(int account, const std::array<int, 4>& heroes);
  void SetArenaStanding(int account, const std::array<int, 4>& heroes, int score = 0, int wins = 0, int fights = 0);
  void AddArtifact(int account, int type, bool equipped = false, int enchant = 0, int awaken = 0);
  void FinishTutorial(int account, std::string_view name);
  void SendMail(int account, int title, int body, int itemType, int itemId, int amount);
  /// How many mails with that attachment wait for the player.
  int CountMail(int account, int itemType, int itemId, int amount);

 private:
  Context& context_;
};

}  // namespace tenfold::server
