#pragma once

#include <string>

namespace tenfold {

/// The player's own guild as the last guild list described it, with the master's edits since. The values mean what
/// they do in a ListedGuild.
class MyGuildCopy {
 public:
  int GetMyGuildIDX() const { return _MyGuildIDX; }
  int GetMyGuildPublic() const { return _MyGuildPublic; }
  const std::string& GetMyGuildName() const { return _MyGuildName; }
  const std::string& GetMyGuildInfo() const { return _MyGuildInfo; }
  int GetMyGuildEmblem0() const { return _MyGuildEmblem0; }
  int GetMyGuildEmblem1() const { return _MyGuildEmblem1; }
  int GetMyGuildColor0() const { return _MyGuildColor0; }
  int GetMyGuildColor1() const { return _MyGuildColor1; }
  int GetMyGuildLimit() const { return _MyGuildLimit; }
  int GetMyGuildLv() const { return _MyGuildLv; }
  int GetMyGuildExp() const { return _MyGuildExp; }
  int GetMyGuildPoint() const { return _MyGuildPoint; }
  int GetMyGuildRank() const { return _MyGuildRank; }
  int GetMyGuildPrevRank() const { return _MyGuildPrevRank; }
  int GetMyGuildPrevPoint() const { return _MyGuildPrevPoint; }
  int GetMyGuildPrevLast() const { return _MyGuildPrevLast; }

  void SetMyGuildIDX(int id) { _MyGuildIDX = id; }
  void SetMyGuildPublic(int flag) { _MyGuildPublic = flag; }
  void SetMyGuildName(const std::string& name) { _MyGuildName = name; }
  void SetMyGuildInfo(const std::string& info) { _MyGuildInfo = info; }
  void SetMyGuildEmblem0(int shape) { _MyGuildEmblem0 = shape; }
  void SetMyGuildEmblem1(int shape) { _MyGuildEmblem1 = shape; }
  void SetMyGuildColor0(int color) { _MyGuildColor0 = color; }
  void SetMyGuildColor1(int color) { _MyGuildColor1 = color; }
  void SetMyGuildLimit(int level) { _MyGuildLimit = level; }
  void SetMyGuildLv(int level) { _MyGuildLv = level; }
  void SetMyGuildExp(int exp) { _MyGuildExp = exp; }
  void SetMyGuildPoint(int points) { _MyGuildPoint = points; }
  void SetMyGuildRank(int rank) { _MyGuildRank = rank; }
  void SetMyGuildPrevRank(int rank) { _MyGuildPrevRank = rank; }
  void SetMyGuildPrevPoint(int points) { _MyGuildPrevPoint = points; }
  void SetMyGuildPrevLast(int guilds) { _MyGuildPrevLast = guilds; }

 protected:
  int _MyGuildIDX = -1;
  int _MyGuildPublic = 0;
  std::string _MyGuildName;
  std::string _MyGuildInfo;
  int _MyGuildEmblem0 = 0;
  int _MyGuildEmblem1 = 0;
  int _MyGuildColor0 = 0;
  int _MyGuildColor1 = 0;
  int _MyGuildLimit = 0;
  int _MyGuildLv = 0;
  int _MyGuildExp = 0;
  int _MyGuildPoint = 0;

  // Known only from a ranking: the place now, and how the last season ended.
  int _MyGuildRank = 0;
  int _MyGuildPrevRank = 0;  // 0 or less if it took no part.
  int _MyGuildPrevPoint = 0;
  int _MyGuildPrevLast = 0;  // How many guilds were ranked.
};

}  // namespace tenfold
