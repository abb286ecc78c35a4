#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "platform/base/color.h"

namespace Korrelo {
class Image;
}

namespace Korrelo::Lumeta {

enum class OriginColorToFade { Black, White, Custom };

// The overlay through which the user sees one scene give way to another. It blocks input meanwhile,
// and lifts again when a transition is cancelled, fails, or is dropped with its caller.
//
// One change of scene at a time: from the moment one is asked for until the scene that asked for it
// is gone, any other transition that is asked for does nothing, for it is asked from a scene on its
// way out. The next scene may ask for one as soon as it is there.
//
// A duration is that of the whole transition, in seconds. No colour means white.
class SceneTransition : public Component {
 public:
  using Action = std::function<void()>;

  static constexpr const char* kObjectName = "[Scene Transition Controller]";

  // The one overlay of the run, which is made on first use.
  static SceneTransition& _instance();
  // "SceneTransitionCanvas".
  static Template CanvasTemplate();

  // Runs by itself: fades over half the duration, loads, fades back. It raises no fade events.
  void LoadSceneWithTransition(std::string sceneName, bool transparent, float duration,
                               std::optional<Color> color = {});

  // For the caller to run on its own component. Once the screen is covered the overlay takes over.
  Routine LoadSceneAsyncWithTransition(std::string sceneName, float duration,
                                       std::optional<Color> color = {});
  Routine LoadAdditiveSceneAsyncWithTransition(std::string sceneName, float duration,
                                               std::optional<Color> color = {},
                                               Action onComplete = {});
  Routine UnloadAdditiveSceneAsyncWithTransition(std::string sceneName, float duration,
                                                 std::optional<Color> color = {},
                                                 Action onComplete = {});
  // Their second halves: the change, and the fade back.
  Routine LoadSceneAsync(std::string sceneName, float duration);
  Routine LoadAdditiveSceneAsync(std::string sceneName, float duration);
  Routine UnloadSceneAsync(std::string sceneName, float duration);

  // These outlast the caller's scene, so run them on the overlay or another kept object.

  // Leaves the screen covered, for TransitionOut to end.
  Routine LoadSceneAsyncTransitionIn(std::string sceneName, float duration, bool saveBack,
                                     Action onEnd = {}, CancelToken token = {});
  Routine TransitionOut(float duration, Action onEnd = {});
  // Half a second each way, and no change of scene.
  Routine TransitionFadeInOut();
  // Does the work added below while the screen is covered, and forgets it however that goes.
  Task<> LoadSceneWithOperationsAsync(std::string sceneName, CancelToken token, float duration,
                                      std::optional<Color> color = {});
  void AddPreLoadTaskOperation(Task<> task) { _preLoadTasks.push_back(std::move(task)); }
  void AddPostLoadTaskOperation(Task<> task) { _postLoadTasks.push_back(std::move(task)); }

  // Fades for half of `duration`, and holds for the other half.
  Task<> FadeAsync(float targetAlpha, float duration, CancelToken token = {});
  Task<> FadeIn(float duration, CancelToken token = {}) { return FadeAsync(1, duration, token); }
  Task<> FadeOut(float duration, CancelToken token = {}) { return FadeAsync(0, duration, token); }

  // Without a fade.
  SceneOperation LoadScene(std::string sceneName);

  // A change of scene has been asked for, and the scene that asked for it is still there.
  bool IsChangingScene() const { return _changingFrom && _changingFrom->IsAlive(); }

  Ref<Image> imageForTransition() const;
  void SetPreviousSceneName();
  void PlayTransitionSound() const;
  void SetRaycastTarget(bool blocksInput) const;
  // Clear, in that colour.
  void SetTransitionImageColor(std::optional<Color> color) const;

  // With the alpha that the fade is heading for.
  Event<float> FadeStarted;
  Event<float> FadeEnded;
  // The scene to go back to: the one that was active when the last load began.
  std::string previouSceneName;

  OriginColorToFade originColorToFade = OriginColorToFade::White;
  Color originColor = kClear;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  class Cover;
  class Errand;
  using SceneChange = SceneOperation (*)(std::string);

  void Begin(std::optional<Color> color) const;
  void ApplyOriginColor() const;
  Task<> FadeThroughLoad(std::string sceneName, float coveredAlpha, float fadeTime);
  // Whether another change of scene is under way, so that this one is not made.
  bool IsRefused(const std::string& sceneName) const;
  Routine CoverThen(Routine rest, std::string sceneName, float duration, std::optional<Color> color,
                    Action onComplete);
  Routine ChangeAndUncover(SceneChange change, std::string sceneName, float duration);

  inline static Ref<SceneTransition> s_internalInstance;

  AudioClip _soundTransition;
  std::vector<Task<>> _preLoadTasks;
  std::vector<Task<>> _postLoadTasks;
  float _waitTaskDuration = 0.1f;
  int _covers = 0;
  std::optional<Lifeline> _changingFrom;
};

}  // namespace Korrelo::Lumeta
