/*
 * Maps row numbers of two sheets to the fixed names used in reports. Both public functions search
 * their own table through NameIn, and an id without an entry gives an empty view, which callers
 * can take as a sign to report nothing.
 */
#include "services/analytics/ReportNames.h"

#include <algorithm>
#include <span>

namespace tenfold::analytics {
namespace {

struct Named {
  int id;
  std::string_view name;
};

// The ids have gaps: 14 is followed by 19, so skills 15 to 18 have no name.
constexpr Named kRebirthSkills[] = {
    {0, "Skill_Dia_Stone"},     {1, "Skill_Dia_PVP_Time"},  {2, "Skill_N_F_Gold"},    {3, "Skill_N_F_Level"},
    {4, "Skill_N_F_Time"},      {5, "Skill_N_H_Level"},     {6, "Skill_N_ATK"},       {7, "Skill_N_DEF"},
    {8, "Skill_N_HP"},          {9, "Skill_N_ATK%"},        {10, "Skill_N_DEF%"},     {11, "Skill_N_HP%"},
    {12, "Skill_N_CRI_Chance"}, {13, "Skill_N_CRI_Damage"}, {14, "Skill_N_Cool"},     {19, "Skill_N_F_StratLV"},
    {20, "Skill_N_Stage"},      {21, "Skill_Dia_F_Level"},  {22, "Skill_Dia_F_Time"}, {23, "Skill_Dia_H_Level"},
    {24, "Skill_Dia_Stage"},
};

// Package 26 gives "Shop_Daily30", while 27 is not listed and gives an empty name.
constexpr Named kPackages[] = {
    {26, "Shop_Daily30"},     {28, "Shop_Daily90"},     {31, "Shop_Daily180"},    {32, "Shop_Daily365"},
    {33, "Shop_Ad_Dia10"},    {34, "Shop_Dia200"},      {36, "Shop_Dia1000"},     {37, "Shop_Dia2000"},
    {39, "Shop_Dia10000"},    {45, "Shop_All_Stone15"}, {46, "Shop_All_Stone30"}, {47, "Shop_All_Stone50"},
    {49, "Shop_All_Time15"},  {50, "Shop_All_Time30"},  {51, "Shop_All_Time60"},  {53, "Shop_All_Pack1"},
    {54, "Shop_All_Pack2"},   {55, "Shop_All_Pack3"},   {56, "Shop_AD_Gold2"},    {58, "Shop_Gold5"},
    {60, "Shop_Gold10"},      {64, "Shop_Crystal900"},  {66, "Shop_Crystal3000"}, {67, "Shop_Crystal6000"},
    {69, "Shop_Hero1"},       {71, "Shop_Hero5"},       {72, "Shop_Hero10"},      {73, "Shop_Artifact_1"},
    {75, "Shop_Artifact_5"},  {76, "Shop_Artifact_10"}, {77, "Shop_AD_A_Stone1"}, {81, "Shop_A_Stone15"},
    {84, "Shop_AD_D_Stone1"}, {88, "Shop_D_Stone15"},   {91, "Shop_AD_S_Stone1"}, {95, "Shop_S_Stone15"},
    {98, "Shop_AD_Boss_1"},   {101, "Shop_Boss_10"},    {105, "Shop_AD_X2_1"},    {109, "Shop_X2_60"},
    {110, "Shop_AD_Skill_1"}, {114, "Shop_Skill_60"},
};

// A linear search, so the tables need no particular order, but of two entries with the same id
// only the first would be found. The names are literals, so the returned view stays valid for the
// whole run.
std::string_view NameIn(std::span<const Named> table, int id) {
  const auto found = std::ranges::find(table, id, &Named::id);
  return found == table.end() ? std::string_view() : found->name;
}

}  // namespace

std::string_view RebirthSkillName(int skill) { return NameIn(kRebirthSkills, skill); }

std::string_view PackageName(int package) { return NameIn(kPackages, package); }

}  // namespace tenfold::analytics
