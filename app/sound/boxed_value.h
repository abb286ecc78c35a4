#pragma once

#include <optional>
#include <string>
#include <string_view>

// A bool or a float as an MS-NRBF stream whose root is that value, boxed.
namespace Korrelo::Lumeta::BoxedValue {

template <class T>
std::string Write(T value);

// Nothing unless the stream is whole and its root is a T (and a number, if a float). The names in
// it are only ever compared, never looked up.
template <class T>
std::optional<T> Read(std::string_view bytes);

}  // namespace Korrelo::Lumeta::BoxedValue
