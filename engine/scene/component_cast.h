#pragma once

#include <typeinfo>
#include <unordered_map>

namespace Korrelo {

// dynamic_cast<T*>(from), for a question that is asked of hundreds of components a frame: is it
// some kind of thing? A failing cast compares type names all the way up the bases of a class, so
// each class's answer is kept, and only a cast that succeeds is made.
template <class T, class From>
T* ComponentCast(From* from) {
  if (!from) return nullptr;
  thread_local std::unordered_map<const std::type_info*, bool> isOne;
  const auto [answer, isNew] = isOne.try_emplace(&typeid(*from));
  if (isNew) answer->second = dynamic_cast<T*>(from) != nullptr;
  return answer->second ? dynamic_cast<T*>(from) : nullptr;
}

}  // namespace Korrelo
