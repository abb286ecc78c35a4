/*
 * Ties the token service to the life of a component: it is created on awakening, posts on start
 * and drops its subscriptions on destruction. Each of the two namespaces combines the shared
 * templates with its own sender, so an event raised for one service does not reach the other. Both
 * still use the same preference keys, so an acceptance recorded by one also counts for the other.
 */
#pragma once

#include <optional>
#include <string>

#include "analytics/attribution/ad_attribution_sender.h"
#include "app/singleton/component_singleton.h"

namespace Korrelo::Lumeta {

class IAdAttributionTokenService {
 public:
  virtual ~IAdAttributionTokenService() = default;

  // Empty for none.
  virtual const std::string& Token() const = 0;
  virtual void TrackFirstStart() = 0;
};

// Posts the token that an ad network left in the preferences: once a run, until it is accepted.
class BasicAdAttributionTokenService : public IAdAttributionTokenService, public Owner {
 public:
  static bool IsTokenRequestRequired();

  const std::string& Token() const final { return _token; }
  void TrackFirstStart() final;
  void Dispose();

 protected:
  // The argument only lets the compiler deduce Sender, since a constructor template cannot be
  // given its type explicitly. The object itself is not used.
  template <class Sender>
  explicit BasicAdAttributionTokenService(Sender)
      : _accepted(Sender::OnSentSuccesfully), _failed(Sender::OnSentFailed) {
    Initialize();
  }

 private:
  void Initialize();

  Event<>& _accepted;
  Event<>& _failed;
  // Read once during construction. It stays empty when an acceptance is already recorded.
  std::string _token;
};

template <class Host, class Service>
class BasicAdAttributionHost : public ComponentSingleton<Host> {
 public:
  IAdAttributionTokenService& AdAttribution() {
    // Created on first use, so a caller that comes before OnAwakened gets the same service.
    if (!_adAttribution) _adAttribution.emplace();
    return *_adAttribution;
  }

 private:
  void OnAwakened() final { AdAttribution(); }
  void OnStarted() final { AdAttribution().TrackFirstStart(); }
  void OnDestroyed() final {
    // Tested directly because AdAttribution() would create and subscribe a service just to dispose
    // of it.
    if (_adAttribution) _adAttribution->Dispose();
  }

  std::optional<Service> _adAttribution;
};

class AdAttributionTokenService final : public BasicAdAttributionTokenService {
 public:
  AdAttributionTokenService() : BasicAdAttributionTokenService(AdAttributionSender()) {}
};

class AdAttributionTokenServiceHost
    : public BasicAdAttributionHost<AdAttributionTokenServiceHost, AdAttributionTokenService> {};

}  // namespace Korrelo::Lumeta

namespace Korrelo::Analytics {

class AdAttributionTokenService final : public Lumeta::BasicAdAttributionTokenService {
 public:
  // The unqualified name finds the sender of this namespace, which has its own events.
  AdAttributionTokenService() : BasicAdAttributionTokenService(AdAttributionSender()) {}
};

class AdAttributionTokenServiceHost
    : public Lumeta::BasicAdAttributionHost<AdAttributionTokenServiceHost,
                                            AdAttributionTokenService> {};

}  // namespace Korrelo::Analytics
