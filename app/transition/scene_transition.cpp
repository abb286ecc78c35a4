#include "app/transition/scene_transition.h"

#include "engine/audio/sound_manager.h"
#include "engine/input/modal_layer.h"
#include "engine/scene/find.h"
#include "engine/tween/tween.h"
#include "engine/ui/build.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

constexpr int kSortingOrder = 9999;
constexpr float kFadeInOutTime = 0.5f;

}  // namespace

// Blocks input for as long as it lives, and then leaves the overlay clear: a transition that holds
// one cannot lock the child out, in whatever way it ends.
class SceneTransition::Cover {
 public:
  explicit Cover(SceneTransition& overlay) : _overlay(overlay) {
    overlay.SetRaycastTarget(true);
    ++overlay._covers;
  }
  Cover(const Cover&) = delete;
  ~Cover() {
    // The back key can begin a transition while another ends. The last one lifts the overlay.
    if (!_overlay || --_overlay->_covers > 0 || _isHandedOver) return;
    if (const Ref<Image> image = _overlay->imageForTransition()) {
      image->SetAlpha(0);
      image->raycastTarget = false;
    }
  }

  // Someone else will lift it.
  void HandOver() { _isHandedOver = true; }

 private:
  Ref<SceneTransition> _overlay;
  bool _isHandedOver = false;
};

// Says that a change of scene is on its way, from when it is asked for until the scene that asked
// for it has gone, the change is done, or the transition is dropped. An errand may outlive its
// scene by frames, while the next scene's pictures load, and that scene may have asked for a change
// of its own meanwhile: the errand then lets that claim stand.
class SceneTransition::Errand {
 public:
  explicit Errand(SceneTransition& overlay)
      : _overlay(overlay), _claim(Scenes::Active().GetLifeline()) {
    overlay._changingFrom = _claim;
  }
  Errand(const Errand&) = delete;
  ~Errand() {
    if (_overlay && !_isHandedOver && _overlay->_changingFrom == _claim) {
      _overlay->_changingFrom.reset();
    }
  }

  // The part of the transition that makes the change has taken it on.
  void HandOver() { _isHandedOver = true; }

 private:
  Ref<SceneTransition> _overlay;
  Lifeline _claim;
  bool _isHandedOver = false;
};

SceneTransition& SceneTransition::_instance() {
  // One that has been made but has not yet started is as good as registered.
  if (!s_internalInstance) s_internalInstance = FindFirst<SceneTransition>();
  if (!s_internalInstance) {
    SceneObject& object = Instantiate(CanvasTemplate());
    object.SetName(kObjectName);
    s_internalInstance = object.Require<SceneTransition>();
  }
  return *s_internalInstance;
}

Template SceneTransition::CanvasTemplate() {
  return {"SceneTransitionCanvas", [](SceneObject& object) {
            Canvas& canvas = MakeCanvas(object, {.order = kSortingOrder});
            Image& image = AddPanel(canvas, "Image", kClear);
            image.raycastTarget = false;
            object.Add<ModalLayer>().isUp = [cover = Ref(image)] {
              return cover && cover->raycastTarget;
            };
            object.Add<SceneTransition>();
          }};
}

// It is kept and coloured here, not at its start, since a transition may begin before that.
void SceneTransition::OnCreate() {
  _soundTransition = AudioClip::Find("sounds/scene_transition");
  if (!_soundTransition) {
    Log::Warning(
        "There's no scene_transition sound in Resources folder. It's ok if it's done "
        "intentionally.");
  }
  Object().KeepAcrossScenes();
  Object().Require<Canvas>().SetOrder(kSortingOrder);
  ApplyOriginColor();
  SetPreviousSceneName();
}

void SceneTransition::OnStart() { s_internalInstance = this; }

void SceneTransition::ApplyOriginColor() const {
  const Ref<Image> image = imageForTransition();
  if (!image) return;
  switch (originColorToFade) {
    case OriginColorToFade::Black: return image->SetColor(kBlack.WithAlpha(0));
    case OriginColorToFade::White: return image->SetColor(kWhite.WithAlpha(0));
    case OriginColorToFade::Custom: return image->SetColor(originColor);
  }
}

void SceneTransition::LoadSceneWithTransition(std::string sceneName, bool transparent,
                                              float duration, std::optional<Color> color) {
  if (IsRefused(sceneName)) return;
  Begin(color);
  Run(FadeThroughLoad(std::move(sceneName), transparent ? 0 : 1, duration / 2));
}

Task<> SceneTransition::FadeThroughLoad(std::string sceneName, float coveredAlpha, float fadeTime) {
  const Cover cover(*this);
  {
    const Errand errand(*this);
    co_await Tween::Fade(*imageForTransition(), coveredAlpha, fadeTime);
    co_await LoadScene(sceneName);
  }
  co_await Tween::Fade(*imageForTransition(), 0, fadeTime);
}

Routine SceneTransition::LoadSceneAsyncWithTransition(std::string sceneName, float duration,
                                                      std::optional<Color> color) {
  return CoverThen(LoadSceneAsync(sceneName, duration), sceneName, duration, color, {});
}

Routine SceneTransition::LoadAdditiveSceneAsyncWithTransition(std::string sceneName, float duration,
                                                              std::optional<Color> color,
                                                              Action onComplete) {
  return CoverThen(LoadAdditiveSceneAsync(sceneName, duration), sceneName, duration, color,
                   std::move(onComplete));
}

Routine SceneTransition::UnloadAdditiveSceneAsyncWithTransition(std::string sceneName,
                                                                float duration,
                                                                std::optional<Color> color,
                                                                Action onComplete) {
  return CoverThen(UnloadSceneAsync(sceneName, duration), sceneName, duration, color,
                   std::move(onComplete));
}

Routine SceneTransition::CoverThen(Routine rest, std::string sceneName, float duration,
                                   std::optional<Color> color, Action onComplete) {
  if (IsRefused(sceneName)) co_return;
  Errand errand(*this);
  Begin(color);
  {
    Cover cover(*this);
    co_await FadeIn(duration / 2);
    cover.HandOver();
  }
  // On the overlay, since the caller's scene may be about to go. It takes the errand on at once.
  errand.HandOver();
  co_await Run(std::move(rest));
  if (onComplete) onComplete();
}

Routine SceneTransition::LoadSceneAsync(std::string sceneName, float duration) {
  return ChangeAndUncover(Scenes::Load, std::move(sceneName), duration);
}

Routine SceneTransition::LoadAdditiveSceneAsync(std::string sceneName, float duration) {
  return ChangeAndUncover(Scenes::LoadAdditive, std::move(sceneName), duration);
}

Routine SceneTransition::UnloadSceneAsync(std::string sceneName, float duration) {
  return ChangeAndUncover(Scenes::Unload, std::move(sceneName), duration);
}

Routine SceneTransition::ChangeAndUncover(SceneChange change, std::string sceneName,
                                          float duration) {
  SetPreviousSceneName();
  const Cover cover(*this);
  {
    const Errand errand(*this);
    co_await change(sceneName);
  }
  co_await FadeOut(duration / 2);
}

Routine SceneTransition::LoadSceneAsyncTransitionIn(std::string sceneName, float duration,
                                                    bool saveBack, Action onEnd,
                                                    CancelToken token) {
  if (IsRefused(sceneName)) co_return;
  if (!imageForTransition()) {
    Scenes::Load(sceneName);
    co_return;
  }
  Cover cover(*this);
  {
    const Errand errand(*this);
    co_await FadeIn(duration / 2, token);
    if (saveBack) {
      SetPreviousSceneName();
      Log::Info("{}", sceneName);
    }
    co_await Scenes::Load(sceneName);
  }
  cover.HandOver();
  if (onEnd) onEnd();
}

Routine SceneTransition::TransitionOut(float duration, Action onEnd) {
  {
    const Cover cover(*this);
    co_await Tween::Fade(*imageForTransition(), 0, duration / 2);
  }
  if (onEnd) onEnd();
}

Routine SceneTransition::TransitionFadeInOut() {
  const Cover cover(*this);
  co_await Tween::Fade(*imageForTransition(), 1, kFadeInOutTime);
  co_await Tween::Fade(*imageForTransition(), 0, kFadeInOutTime);
}

Task<> SceneTransition::LoadSceneWithOperationsAsync(std::string sceneName, CancelToken token,
                                                     float duration, std::optional<Color> color) {
  if (IsRefused(sceneName)) co_return;
  std::optional<Errand> errand(std::in_place, *this);
  Begin(color);
  const Cover cover(*this);
  std::exception_ptr failure;
  try {
    co_await FadeIn(duration / 2, token);
    SetPreviousSceneName();
    co_await WhenAll(std::exchange(_preLoadTasks, {}));
    co_await Scenes::Load(sceneName);
    errand.reset();
    co_await Seconds(_waitTaskDuration, token);
    co_await WhenAll(std::exchange(_postLoadTasks, {}));
    co_await FadeOut(duration / 2, token);
  } catch (...) {
    failure = std::current_exception();
  }
  _preLoadTasks.clear();
  _postLoadTasks.clear();
  if (failure) std::rethrow_exception(failure);
}

Task<> SceneTransition::FadeAsync(float targetAlpha, float duration, CancelToken token) {
  FadeStarted.Raise(targetAlpha);
  co_await Tween::Fade(*imageForTransition(), targetAlpha, duration / 2).Play(token);
  co_await Seconds(duration / 2, token);
  FadeEnded.Raise(targetAlpha);
}

SceneOperation SceneTransition::LoadScene(std::string sceneName) {
  SetPreviousSceneName();
  return Scenes::Load(std::move(sceneName));
}

bool SceneTransition::IsRefused(const std::string& sceneName) const {
  if (!IsChangingScene()) return false;
  Log::Info("Another change of scene is under way; the one to \"{}\" is dropped", sceneName);
  return true;
}

void SceneTransition::Begin(std::optional<Color> color) const {
  PlayTransitionSound();
  SetTransitionImageColor(color);
}

Ref<Image> SceneTransition::imageForTransition() const {
  const SceneObject* child = Object().FindChild("Image");
  return child ? child->Get<Image>() : nullptr;
}

void SceneTransition::SetPreviousSceneName() { previouSceneName = Scenes::Active().Name(); }

void SceneTransition::PlayTransitionSound() const {
  SoundManager::PlayInterfaceSound(_soundTransition);
}

void SceneTransition::SetRaycastTarget(bool blocksInput) const {
  imageForTransition()->raycastTarget = blocksInput;
}

void SceneTransition::SetTransitionImageColor(std::optional<Color> color) const {
  imageForTransition()->SetColor(color.value_or(kWhite).WithAlpha(0));
}

}  // namespace Korrelo::Lumeta
