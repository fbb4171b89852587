/*
 * Reads the element of a place and its children into scenery data. The children are handled in the
 * order of the file, and that order carries meaning: coats are stacked as they come, and a path
 * without a line of its own follows the clearings read before it. Sets are spliced in by recursion
 * as if their contents stood in the place itself. Once an element has been read, it is asked to
 * reject the attributes that nobody read.
 */
#include <algorithm>
#include <cmath>

#include "host/world/data/Readers.h"

namespace tenfold {
namespace {

// No attribute gives an empty list, which a spread takes as no spots or, for its area, as the
// whole ground.
std::vector<glm::vec2> ReadSpots(const Entry& element, std::string_view attribute) {
  if (!element.Has(attribute)) return {};
  const std::vector<glm::vec4> points = element.Points(attribute, 2, 1);
  return {points.begin(), points.end()};
}

SceneryData::Area ReadArea(const Entry& element, std::string_view attribute) {
  SceneryData::Area area{ReadSpots(element, attribute), element.Number("radius")};
  // Equal neighbours would make a piece of no length, which has no direction and divides by zero
  // in DistanceTo. A line may still return to an earlier point.
  if (std::ranges::adjacent_find(area.points) != area.points.end()) element.Fail("repeats a point");
  return area;
}

SceneryData::Spread ReadSpread(const Entry& element) {
  SceneryData::Spread spread{.spots = ReadSpots(element, "at"),
                             .beside = ReadSpots(element, "beside"),
                             .grid = element.Number("grid"),
                             .gaps = element.Number("gaps"),
                             .count = static_cast<int>(element.Number("count")),
                             .bunch = static_cast<int>(element.Number("bunch", 1)),
                             .bunchRadius = element.Number("spread")};
  // The element's radius belongs to this area, not to the copies.
  if (element.Has("within")) spread.within = ReadArea(element, "within");
  spread.clearance = element.Between("clear", spread.clearance);
  return spread;
}

SceneryData::Coat ReadCoat(const Entry& element, const std::vector<SceneryData::Area>& clearings) {
  SceneryData::Coat coat{.color = element.ParseColor(element.Text("color")),
                         .ragged = element.Number("ragged", 0.12f),
                         .glow = element.Number("glow"),
                         .bare = element.Flag("bare")};
  if (element.tag == "patches") {
    coat.spots = ReadSpread(element);
    coat.spotRadius = element.Between("size", {1, 1});
  } else if (element.Has("along")) {
    coat.areas = {ReadArea(element, "along")};
  } else {
    // A path without "along" covers the clearings: with a radius of 1.5 and a plaza of 4, lines
    // become strips 3 wide and round clearings become spots of radius 4. A value of 0 leaves that
    // kind out.
    for (const SceneryData::Area& clearing : clearings) {
      const float radius = element.Number(clearing.points.size() > 1 ? "radius" : "plaza");
      if (radius > 0) coat.areas.push_back({clearing.points, radius});
    }
    // The loop asks for one or the other by the kind of clearing, so both are marked as read here.
    // Otherwise a plaza would be rejected in a place that has no round clearing.
    element.asked.insert({"radius", "plaza"});
  }
  return coat;
}

/// Copies at even steps along a line, each turned so that its x axis lies along it: fences, walls, colonnades.
void AddRow(const Entry& element, SceneryData::Props props, SceneryData& scenery) {
  const std::vector<glm::vec2> line = ReadArea(element, "along").points;
  const float step = element.Number("step", 1);
  if (line.size() < 2 || step <= 0) element.Fail("needs two points \"along\" and a \"step\" above 0");
  for (std::size_t i = 1; i < line.size(); ++i) {
    const glm::vec2 leg = line[i] - line[i - 1];
    // The step is stretched to fit: a leg of 5.3 with a step of 1 gets 5 copies, 1.06 apart. A
    // short leg still gets one.
    const int count = std::max(1, static_cast<int>(std::round(glm::length(leg) / step)));
    const float yaw = glm::degrees(std::atan2(-leg.y, leg.x));
    // The yaw differs from leg to leg, so each leg becomes props of its own, with a range of no
    // width.
    props.yaw = {yaw, yaw};
    props.spread.spots.clear();
    for (int k = 0; k < count; ++k) {
      // The half puts a copy in the middle of its share, so the row begins and ends half a share
      // from the corners.
      props.spread.spots.push_back(line[i - 1] + leg * (static_cast<float>(k) + 0.5f) / static_cast<float>(count));
    }
    scenery.props.push_back(props);
  }
}

void AddProps(const Entry& element, const ModelSources& sources, SceneryData& scenery) {
  SceneryData::Props props{.shapes = ReadProp(element, sources),
                           .scale = element.Between("scale", {1, 1}),
                           .vary = element.Number("vary"),
                           .shadow = element.Number("shadow"),
                           .room = element.Number("room")};
  if (element.Has("gleam")) props.gleam = element.ParseColor(element.Text("gleam"));
  // A row works out its own spots and yaw, so it leaves before those attributes are read.
  if (element.tag == "row") return AddRow(element, std::move(props), scenery);
  props.spread = ReadSpread(element);
  props.facing = element.Flag("facing");
  // Props that face a clearing look straight at it unless told otherwise; others are turned at
  // random.
  props.yaw = element.Between("yaw", props.facing ? Range{0, 0} : props.yaw);
  scenery.props.push_back(std::move(props));
}

void AddClearings(const Entry& element, SceneryData& scenery) {
  if (element.Has("along")) {
    scenery.clearings.push_back(ReadArea(element, "along"));
  } else {
    // A list of spots makes several round clearings of the same radius.
    for (const glm::vec2 spot : ReadSpots(element, "at"))
      scenery.clearings.push_back({{spot}, element.Number("radius")});
  }
}

void AddContents(const Entry& element, const ModelSources& sources, SceneryData& scenery) {
  for (const Entry& child : element.children) {
    if (child.tag == "clearing") {
      AddClearings(child, scenery);
    } else if (child.tag == "use" && element.tag != "set") {
      AddContents(Lookup(sources.sets, child.Text("set"), child), sources, scenery);
    } else if (child.tag == "path" || child.tag == "patches") {
      scenery.coats.push_back(ReadCoat(child, scenery.clearings));
    } else if (child.tag == "props" || child.tag == "row") {
      AddProps(child, sources, scenery);
    } else {
      child.Fail("unknown element");
    }
    child.RejectUnread();
  }
}

}  // namespace

SceneryData ReadScenery(const Entry& element, const ModelSources& sources) {
  const Atmosphere plain;
  const glm::vec3 ground = element.ParseColor(element.Text("ground"));
  SceneryData scenery{.atmosphere = {element.Color("sky", plain.sky), element.Color("light", plain.light),
                                     element.Color("shade", plain.shade), element.Between("fog", {7, 20})},
                      .size = element.Number("size", 44),
                      .ground = ground,
                      .otherGround = element.Color("other", ground)};
  if (scenery.size <= 0) element.Fail("needs a \"size\" above 0");
  AddContents(element, sources, scenery);
  element.RejectUnread();
  return scenery;
}

}  // namespace tenfold
