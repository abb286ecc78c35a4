#include "analytics/experiments/ab_test_enabler.h"

#include "analytics/experiments/ab_test_requester.h"
#include "analytics/experiments/ab_test_result_poster.h"
#include "app/web/web_content_requester.h"
#include "engine/device/phone.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

// A web requester tells of all its requests alike, so each sender has its own.
template <class Sender>
Sender& AddWithWebRequester(SceneObject& object) {
  auto& web = object.Add<WebContentRequester>();
  auto& sender = object.Add<Sender>();
  web.SubscribeOnSuccess(sender, [&sender](const std::string& text) { sender.OnSuccess(text); });
  web.SubscribeOnFail(sender, [&sender] { sender.OnFail(); });
  return sender;
}

}  // namespace

void ABTestEnabler::OnCreate() {
  if (_enableForAndroid) Activate();
  if (_enableForEditor) Activate();
}

void ABTestEnabler::Activate() {
  Log::Info("AB TEST INITIALIZED");
  _abTestObject->SetActive(true);
}

ABTestRequester& AddExperimentClient(SceneObject& parent, ActiveABTestList tests) {
  SceneObject& client = parent.AddChild("ABTest");
  client.SetActive(false);

  auto& poster = AddWithWebRequester<ABTestResultPoster>(client.AddChild("ABTestResultPoster"));
  auto& requester = AddWithWebRequester<ABTestRequester>(client);
  requester._requestUrl = Net::ServerUrl("/apps/ab-testing");
  requester._poster = poster;
  if (!tests._thisAppActiveTests.empty()) {
    requester._currentABTestType = tests._thisAppActiveTests.front().TestType;
  }
  requester._activeTests = std::move(tests);

  auto& enabler = parent.Add<ABTestEnabler>();
  enabler._abTestObject = client;
  // An install asks only once, so it must not spend its turn on a run that has no server.
  enabler._enableForAndroid = !Phone().ServerBase().empty();
  return requester;
}

}  // namespace Korrelo::Lumeta
