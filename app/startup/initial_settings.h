#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/async/completion.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace Audio {
class AudioController;
}

namespace Korrelo {
class Skeleton;
struct Cue;
}  // namespace Korrelo

namespace Korrelo::Lumeta {

enum class Orientation { Landscape, Portrait };

// Starts the app: sets the language and the device up, makes the services that live for the whole
// run, plays the intro, and then loads the next scene.
class InitialSettings : public Component {
 public:
  static void EnableMultiTouches(bool enabled);
  static void SetFPS(int framesPerSecond);
  // The first clip of that name, or none.
  static AudioClip PlayFromList(std::string_view name, const std::vector<AudioClip>& clips);
  // As the parents have set them.
  static void RestoreSoundsVolume();
  void SetupSoundManager();

  bool _multitouchInitialState = false;
  Orientation orientation = Orientation::Landscape;

  // The intro's rig.
  std::string skeletonDataAsset;
  std::string animationName = "intro";
  // "bg" plays as the intro begins, the others when its "sound" events name them.
  std::vector<AudioClip> audioFiles;
  AudioClip _introMainAudio;
  bool _restoreSoundVolume = false;

  // As days.hours.minutes.seconds.
  std::string firstNotificationInterval = "3.0.0.0";
  std::string repeatNotificationInterval = "4.0.0.0";
  bool _registerForNotificationsOnStart = true;
  std::string appTitleTermKey;

  std::string sceneToLoad = "MainMenu";
  // When set, this one is opened at once: without the intro, the version check or a fade.
  std::string sceneInsteadOfIntro;
  // Checks the app's version before it loads the next scene.
  bool _forceUpdateEnabled = false;
  // Holds the load back until someone completes NextSceneDeterminition, to say that sceneToLoad is
  // final.
  bool _waitForNextSceneIdIsDetermined = false;
  Completion<bool> NextSceneDeterminition;

  Ref<Skeleton> skeleton;
  ::Audio::AudioController* audioController = nullptr;

 protected:
  virtual void ExceptionInLanguages();
  virtual void SetAppOrientation();
  virtual void CreateLocalNotification();
  // Chooses sceneToLoad.
  virtual void StartGame() = 0;
  virtual Routine SetAnimation();
  virtual void PrepareToLoadNextScene() {}

  // Plays the clip that a "sound" event of the intro names.
  void OnUserDefinedEvent(const Cue& cue) const;

  void OnCreate() override;
  void OnStart() override;

 private:
  void PlaySkeleton();
  void PlayIntroSkeletonSound(std::string_view fileName) const;
  void OnEndSkeleton();
  Routine SkipIntro();
  Task<> LoadNextScene();
  Task<> CheckAppVersion();

  SceneOperation _sceneLoadOperation;
};

}  // namespace Korrelo::Lumeta
