/*
 * Gathers the definitions below a folder up front and builds a model, effect or scenery when it is
 * first asked for. The constructor fills the sources, first with sprite names and then with the
 * entries of the XML files, which Define sorts by tag. Get looks in a cache, then among the
 * definitions, and hands the one it finds to its reader together with all the sources. So a
 * duplicate name stops the loading, while a fault found by a reader shows only on request.
 */
#include "host/world/ModelLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "host/platform/Files.h"
#include "host/world/data/Readers.h"

namespace tenfold {
namespace {

// The transparent comparison lets find take a string_view without building a string.
template <class Data>
using Cache = std::map<std::string, Data, std::less<>>;

std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder, std::string_view extension) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  // Directory order is unspecified. Sorting fixes the sprite positions that emitters store, and
  // which of two equal names counts as the earlier.
  std::ranges::sort(files);
  return files;
}

}  // namespace

struct ModelLibrary::Contents {
  void Define(Entry element) {
    if (element.tag == "palette") {
      // All palettes share one table, where a later colour replaces an earlier one of the same
      // name.
      for (const auto& [name, color] : element.attributes) sources.palette[name] = element.ParseColor(color);
      return;
    }
    const std::map<std::string_view, Definitions*> byTag = {
        {"rig", &sources.rigs},     {"moves", &sources.moves},    {"part", &sources.parts},
        {"model", &sources.models}, {"effect", &sources.effects}, {"scenery", &sources.sceneries},
        {"set", &sources.sets}};
    const auto definitions = byTag.find(element.tag);
    if (definitions == byTag.end()) element.Fail("unknown element");
    // Copied out before the element is moved away. Reading it also marks it as asked for, so that
    // RejectUnread lets it pass later.
    const std::string name = element.Text("name");
    if (const auto earlier = definitions->second->find(name); earlier != definitions->second->end()) {
      element.Fail(fmt::format("\"{}\" is already defined at {}", name, earlier->second.where));
    }
    definitions->second->emplace(name, std::move(element));
  }

  const Definitions& Of(Kind kind) const {
    return kind == Kind::kModel ? sources.models : kind == Kind::kEffect ? sources.effects : sources.sceneries;
  }

  // A map leaves its nodes in place, so references given out survive later insertions. If read
  // throws, nothing is cached and the next request reads again.
  template <class Data>
  const Data& Get(Kind kind, std::string_view name, Cache<Data>& cache,
                  Data (*read)(const Entry&, const ModelSources&)) {
    if (const auto known = cache.find(name); known != cache.end()) return known->second;
    const auto element = Of(kind).find(name);
    if (element == Of(kind).end()) {
      // In the order of Kind, whose value is the index.
      constexpr std::array kKindNames{"model", "effect", "scenery"};
      throw std::runtime_error(fmt::format("there is no {} \"{}\"", kKindNames[static_cast<int>(kind)], name));
    }
    return cache.emplace(name, read(element->second, sources)).first->second;
  }

  ModelSources sources;
  Cache<ModelData> models;
  Cache<EffectData> effects;
  Cache<SceneryData> sceneries;
};

ModelLibrary::ModelLibrary(std::filesystem::path folder)
    : folder_(std::move(folder)), contents_(std::make_unique<Contents>()) {
  // The parameter has been moved from by now, so the folder is taken from the member.
  for (const auto& file : FilesBelow(folder_, ".svg")) contents_->sources.sprites.push_back(file.stem().string());
  for (const auto& file : FilesBelow(folder_, ".xml")) {
    for (Entry& element : Entry::ReadFile(file)) contents_->Define(std::move(element));
  }
}

// Defined here, where Contents is complete, because unique_ptr must be able to delete it.
ModelLibrary::~ModelLibrary() = default;

ModelLibrary& ModelLibrary::Shipped() {
  static ModelLibrary library(ExecutableFolder() / "content" / "models");
  return library;
}

const ModelData& ModelLibrary::GetModel(std::string_view name) {
  return contents_->Get(Kind::kModel, name, contents_->models, ReadModel);
}

const EffectData& ModelLibrary::GetEffect(std::string_view name) {
  return contents_->Get(Kind::kEffect, name, contents_->effects, ReadEffect);
}

const SceneryData& ModelLibrary::GetScenery(std::string_view name) {
  return contents_->Get(Kind::kScenery, name, contents_->sceneries, ReadScenery);
}

// Tells only that a definition exists; reading it may still throw.
bool ModelLibrary::Has(Kind kind, std::string_view name) const { return contents_->Of(kind).contains(name); }

std::vector<std::string> ModelLibrary::Names(Kind kind) const {
  std::vector<std::string> names;
  for (const auto& [name, element] : contents_->Of(kind)) names.push_back(name);
  return names;
}

const std::vector<std::string>& ModelLibrary::Sprites() const { return contents_->sources.sprites; }

}  // namespace tenfold
