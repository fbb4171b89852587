#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tenfold {

struct EffectData;
struct ModelData;
struct SceneryData;

/// The models, effects and sceneries of a folder (docs/models.md). Each is put together when it is first asked for and
/// then kept. A fault in one is thrown with its file and line, and so is an unknown name.
class ModelLibrary {
 public:
  enum class Kind { kModel, kEffect, kScenery };

  explicit ModelLibrary(std::filesystem::path folder);
  ~ModelLibrary();

  /// The library in content/models beside the program.
  static ModelLibrary& Shipped();

  const ModelData& GetModel(std::string_view name);
  const EffectData& GetEffect(std::string_view name);
  const SceneryData& GetScenery(std::string_view name);

  bool Has(Kind kind, std::string_view name) const;
  std::vector<std::string> Names(Kind kind) const;

  const std::filesystem::path& Folder() const { return folder_; }
  /// The pictures in its sprites/ folder; a particle names its own by position in this list.
  const std::vector<std::string>& Sprites() const;

 private:
  struct Contents;

  std::filesystem::path folder_;
  std::unique_ptr<Contents> contents_;
};

}  // namespace tenfold
