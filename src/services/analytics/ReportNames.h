#pragma once

#include <string_view>

/// What reports call the rows of two sheets. A row that is not reported has an empty name.
namespace tenfold::analytics {

std::string_view RebirthSkillName(int skill);
std::string_view PackageName(int package);

}  // namespace tenfold::analytics
