#pragma once

#include <optional>

#include "engine/async/completion.h"
#include "engine/core/event.h"
#include "services/update/update_app_data.h"

namespace Korrelo::Lumeta {

class BaseUpdateAppPopupView;
class IParentalGateService;
class UpdateAppAnalytics;

class IUpdateAppPopupService {
 public:
  virtual ~IUpdateAppPopupService() = default;

  virtual Task<> ShowAsync(UpdateType type, CancelToken token) = 0;
  virtual Task<> HideAsync(CancelToken token) = 0;
  // Throws when nothing is being shown.
  virtual Task<> WaitForPopupHideAsync(CancelToken token) = 0;
  virtual void Dispose() = 0;
};

// Shows the update pop-up and answers its buttons. The store lies behind the parental gate.
class UpdateAppPopupService final : public IUpdateAppPopupService, public Owner {
 public:
  inline static Event<UpdateType> PopupShowed;
  inline static Event<UpdateType> PopupClosed;
  inline static Event<UpdateType> UpdatePressed;
  inline static Event<UpdateType> ClosePressed;

  UpdateAppPopupService(const UpdateAppData& data, UpdateAppAnalytics& analytics,
                        IParentalGateService& gate)
      : _parentalGateService(gate), _updateAppData(data), _updateAppAnalytics(analytics) {}

  Task<> ShowAsync(UpdateType type, CancelToken token) override;
  Task<> HideAsync(CancelToken token) override;
  Task<> WaitForPopupHideAsync(CancelToken token) override;
  void Dispose() override;

 private:
  BaseUpdateAppPopupView& GetView();
  void ListenToBackKey(UpdateType updateType);
  void HidePopup();
  void DelayedCloseApp();
  Task<> QuitAfterClick();
  void TryGoToAppStore();
  Task<> OpenStoreBehindGate(CancelToken token);

  IParentalGateService& _parentalGateService;
  const UpdateAppData& _updateAppData;
  UpdateAppAnalytics& _updateAppAnalytics;
  Ref<BaseUpdateAppPopupView> _popupView;
  std::optional<Completion<>> _popupIterationComplete;
  CancelToken _cachedToken;
  UpdateType _currentType = UpdateType::None;
  // Between the two fades. At other times the buttons do nothing, so each showing ends only once.
  bool _awaitsAnswer = false;
};

}  // namespace Korrelo::Lumeta
