#pragma once

// Where things lie in a game, back to front. Items take the orders from 1 (at rest) to 100 (held).
namespace Korrelo::Lumeta::Order {

inline constexpr int kBackdrop = -100;
inline constexpr int kFurniture = -30;
// Anything with a collider must lie behind the items, or it would take their touches.
inline constexpr int kProp = -20;
inline constexpr int kFriend = -15;
inline constexpr int kShelf = -10;
// Outlines, and the backs of containers.
inline constexpr int kPlace = -5;
// The fronts of containers, with the items that were put in behind them.
inline constexpr int kFront = 5;
// The items of games 1 to 15 while they wait.
inline constexpr int kWaitingItem = 10;
inline constexpr int kSparkle = 120;
inline constexpr int kHand = 150;
inline constexpr int kEnding = 200;

}  // namespace Korrelo::Lumeta::Order
