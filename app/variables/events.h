#pragma once

#include <any>
#include <string>

#include "engine/core/event.h"
#include "engine/render/texture.h"

// The kinds of event that the toolkit's components offer to the scenes that place them.
namespace KorreloUtils::KRToolkitUtilities::AppUtils::Events {

using CustomEvent = Korrelo::Event<>;
using StringEvent = Korrelo::Event<const std::string&>;
// An address, and the picture that came from it.
using Texture2DEvent = Korrelo::Event<const std::string&, const Korrelo::Texture&>;
using AssetEvent = Korrelo::Event<const std::any&>;

}  // namespace KorreloUtils::KRToolkitUtilities::AppUtils::Events

namespace Korrelo::Lumeta {

using KorreloUtils::KRToolkitUtilities::AppUtils::Events::AssetEvent;
using KorreloUtils::KRToolkitUtilities::AppUtils::Events::CustomEvent;
using KorreloUtils::KRToolkitUtilities::AppUtils::Events::StringEvent;
using KorreloUtils::KRToolkitUtilities::AppUtils::Events::Texture2DEvent;

}  // namespace Korrelo::Lumeta
