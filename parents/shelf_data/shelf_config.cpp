/*
 * Puts the server address from Net before the shelf's fixed path.
 */
#include "parents/shelf_data/shelf_config.h"

#include "engine/net/net.h"

namespace Korrelo::Lumeta {

std::string ShelfConfig::DefaultUrl() { return Net::ServerUrl(SHELF_URL); }

}  // namespace Korrelo::Lumeta
