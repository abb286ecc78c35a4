#pragma once

#include <algorithm>
#include <vector>

namespace Korrelo {

// A module's list of its components of one kind that are enabled now, in the order in which they
// were made. A component adds itself in OnEnable and removes itself in OnDisable.
template <class T>
class Roster {
 public:
  static void Add(T& member) {
    if (!Holds(member)) s_members.insert(PlaceOf(member), &member);
  }

  static void Remove(T& member) {
    if (Holds(member)) s_members.erase(PlaceOf(member));
  }

  // For loops that enable and disable nothing.
  static const std::vector<T*>& All() { return s_members; }

  // For loops that run the game's callbacks. Members that come meanwhile wait for the next one.
  template <class Visit>
  static void ForEach(Visit visit) {
    for (T* member : std::vector(s_members)) {
      if (Holds(*member)) visit(*member);
    }
  }

 private:
  static auto PlaceOf(const T& member) {
    return std::lower_bound(s_members.begin(), s_members.end(), member.Serial(),
                            [](const T* other, auto serial) { return other->Serial() < serial; });
  }

  static bool Holds(const T& member) {
    const auto place = PlaceOf(member);
    return place != s_members.end() && *place == &member;
  }

  inline static std::vector<T*> s_members;
};

}  // namespace Korrelo
