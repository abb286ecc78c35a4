/*
 * Gives game scenes their reporting names; GetFirebaseData looks the active scene up here and
 * yields no event without an entry, so a new game needs a line of its own.
 */
#include "analytics/game_events/firebase_constants.h"

namespace Korrelo::Lumeta {

const std::map<std::string_view, std::string_view>& FirebaseConstants::SceneDictionary() {
  // Built once, at the first call. The views point at string literals and so stay valid; one made
  // from a temporary string would dangle. A lookup needs the whole name in the same letter case:
  // "Game_1" does not match "Game_10".
  static const std::map<std::string_view, std::string_view> kNames = {
      {"Game_1", "game_toy_box"},      {"Game_2", "game_lobby"},
      {"Game_3", "game_birthday"},     {"Game_4", "game_sort_shapes"},
      {"Game_5", "game_picture"},      {"Game_6", "game_hall"},
      {"Game_7", "game_bath_kitchen"}, {"Game_8", "game_sort_toys"},
      {"Game_9", "game_fridge"},       {"Game_10", "game_fit"},
      {"Game_11", "game_armchair"},    {"Game_12", "game_bird_fish"},
      {"Game_13", "game_bedroom"},     {"Game_14", "game_breakfast"},
      {"Game_15", "game_sort_fruits"}, {"Game_16", "game_garden"},
      {"Game_17", "game_field"},       {"Game_18", "game_puzzle"},
      {"Game_19", "game_cooking"},     {"Game_20", "game_shape_board"},
      {"Game_21", "game_board"},       {"Game_22", "game_feed"},
      {"Game_23", "game_cards"},       {"Game_24", "game_craft"},
      {"Game_25", "game_tree_house"},  {"Game_26", "game_chairs"},
      {"Game_27", "game_bears"},       {"Game_28", "game_coloring"},
      {"Game_29", "game_pyramids"},    {"Game_30", "game_rabbits"},
  };
  return kNames;
}

}  // namespace Korrelo::Lumeta
