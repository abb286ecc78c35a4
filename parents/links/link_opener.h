#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// A link that has an address of its own in each store's build.
struct LinkDictionary {
  // Makes the address the link's id too.
  void SetLink(const std::string& link);
  void NameAfterId() { _name = LinkId; }
  const std::string& LinkForTargetStore() const;

  std::string _name;
  std::string LinkId;
  std::string AppleLink;
  std::string GoogleLink;
  std::string AmazonLink;
};

// Opens the address behind a link id: "privacy", "terms", "korrelo", "contact_us", "rate_us", or
// one of its own list. After a click it ignores others for a second.
class LinkOpener : public Component {
 public:
  // With the link's id and its address, just before that is opened.
  inline static Event<const std::string&, const std::string&> OnLinkClicked;

  std::vector<LinkDictionary> _linkDictionaries;

  void OnButtonClick(std::string linkId) { Run(OpenUrl(std::move(linkId))); }
  Routine OpenUrl(std::string linkId);
  // An address that is its own id.
  void AddLink(const std::string& link);
  void ClearLinks() { _linkDictionaries.clear(); }

 protected:
  // Its routine may have been stopped in the middle of that second.
  void OnEnable() override { _canOpenUrl = true; }

 private:
  // Empty when there is nothing to open.
  std::string AddressOf(const std::string& linkId);
  const LinkDictionary* Find(const std::string& linkId) const;
  void Open(const std::string& address);

  bool _canOpenUrl = true;
};

}  // namespace Korrelo::Lumeta
