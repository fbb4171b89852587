#pragma once

#include <string>
#include <vector>

#include "host/world/data/EffectData.h"
#include "host/world/data/Entry.h"
#include "host/world/data/ModelData.h"
#include "host/world/data/SceneryData.h"

/// Turns the elements of the model files into data. docs/models.md describes the language.
namespace tenfold {

/// Everything that the files define.
struct ModelSources {
  Definitions rigs, moves, parts, models, effects, sceneries, sets;
  std::map<std::string, glm::vec3, std::less<>> palette;
  std::vector<std::string> sprites;
};

Rig ReadRig(const Entry& element, const ModelSources& sources);
/// Takes in a <bone>, a <clip>, a <wave> or a use of <moves>; false for any other element.
bool AmendRig(Rig& rig, const Entry& element, const ModelSources& sources);

ModelData ReadModel(const Entry& element, const ModelSources& sources);
/// The shapes of the parts that the element names and of those inside it, in the colours it gives.
std::vector<Shape> ReadProp(const Entry& element, const ModelSources& sources);

EffectData ReadEffect(const Entry& element, const ModelSources& sources);
SceneryData ReadScenery(const Entry& element, const ModelSources& sources);

}  // namespace tenfold
