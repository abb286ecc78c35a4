/*
 * Brings the app up in its first scene and hands over to the next one. OnCreate adds the audio
 * manager and picks the language; OnStart sets the device up, starts the intro or its replacement,
 * makes the service objects and lets StartGame choose the scene. The end of the intro animation
 * leads through OnEndSkeleton to LoadNextScene, which may first wait for the scene id and for the
 * version check. Without the intro, SkipIntro loads its scene after one frame.
 */
#include "app/startup/initial_settings.h"

#include "app/seams/start_up_services.h"
#include "app/sound/audio_manager.h"
#include "app/sound/background_music.h"
#include "app/startup/interval.h"
#include "app/storage/app_preferences.h"
#include "app/transition/scene_transition.h"
#include "engine/audio/sound_manager.h"
#include "engine/device/application.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/localization/culture.h"
#include "engine/localization/localization.h"
#include "engine/scene/find.h"
#include "engine/skeleton/skeleton.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

constexpr int kFrameRate = 60;
constexpr int kIntroTrack = 1;
constexpr float kTransitionTime = 1;

// Null when there already is an object of that name.
SceneObject* AddObjectOnce(const std::string& name) {
  return FindObject(name) ? nullptr : &Scenes::Active().AddObject(name);
}

void CreateSceneTransition() {
  if (FindObject(SceneTransition::kObjectName)) return;
  Instantiate(SceneTransition::CanvasTemplate()).SetName(SceneTransition::kObjectName);
}

void CreateShelfData() {
  if (SceneObject* object = AddObjectOnce("[Shelf Data Controller]")) {
    TheStartUpServices().AddShelfData(*object);
  }
}

void CreateBackgroundMusic() {
  if (SceneObject* object = AddObjectOnce("[Background Music Controller]")) {
    object->Add<BackgroundMusic>();
  }
}

void CreateRateUpController() {
  TheStartUpServices().AddRateUs(Scenes::Active().AddObject("[Rate Us Controller]"));
}

}  // namespace

// The engine gathers no statistics of its own, so there are none to switch off here.
void InitialSettings::OnCreate() {
  // Added before OnStart, where SetupSoundManager reads AudioManager::audioController.
  Object().Add<AudioManager>();
  ExceptionInLanguages();
}

void InitialSettings::OnStart() {
  EnableMultiTouches(_multitouchInitialState);
  SetFPS(kFrameRate);
  SetupSoundManager();
  // SkipIntro waits a frame before it uses the SceneTransition, which is made only further down.
  Run(sceneInsteadOfIntro.empty() ? SetAnimation() : SkipIntro());
  SetAppOrientation();

  CreateSceneTransition();
  CreateShelfData();
  CreateLocalNotification();
  CreateBackgroundMusic();
  CreateRateUpController();
  // Sets sceneToLoad, which LoadNextScene reads once the intro has ended.
  StartGame();
}

void InitialSettings::EnableMultiTouches(bool enabled) { Input::SetMultiTouch(enabled); }

void InitialSettings::SetFPS(int framesPerSecond) {
  Application::SetTargetFrameRate(framesPerSecond);
}

// Only a plain pointer is kept; AudioManager::audioController remains the owner.
void InitialSettings::SetupSoundManager() { audioController = AudioManager::audioController.get(); }

void InitialSettings::ExceptionInLanguages() {
  const std::string culture = Culture::Current().ThreeLetterIsoName();
  const std::string device = Localization::DeviceLanguage();
  Log::Info("[InitialSettings] Culture: {}, device language: {}", culture, device);
  // Returns before the culture is looked at, so with an unknown device language even "fil" changes
  // nothing.
  if (device == "Unknown") return;

  Localization::SetLanguage(device == "SerboCroatian" ? "Croatian" : device);
  // Comes second so that it replaces the language set above: a device in English with the culture
  // "fil" ends up with Tagalog.
  if (culture == "fil") Localization::SetLanguage("Tagalog");
}

// Landscape allows both sideways positions and forbids upside down; portrait does the reverse.
// Upright portrait is not touched here.
void InitialSettings::SetAppOrientation() {
  const bool isLandscape = orientation == Orientation::Landscape;
  Screen::AllowAutorotation(ScreenOrientation::LandscapeLeft, isLandscape);
  Screen::AllowAutorotation(ScreenOrientation::LandscapeRight, isLandscape);
  Screen::AllowAutorotation(ScreenOrientation::PortraitUpsideDown, !isLandscape);
}

void InitialSettings::CreateLocalNotification() {
  SceneObject* object = AddObjectOnce("[Notification Controller]");
  // An object that is already there keeps its controller, and the intervals are not parsed again.
  if (!object) return;
  TheStartUpServices().AddNotificationController(
      *object,
      {.registerOnStart = _registerForNotificationsOnStart,
       .appTitleTermKey = appTitleTermKey,
       .firstTimer = ParseInterval(firstNotificationInterval, "firstNotificationInterval"),
       .repeatTimer = ParseInterval(repeatNotificationInterval, "repeatNotificationInterval")});
}

Routine InitialSettings::SetAnimation() {
  skeleton = Scenes::Active().AddObject("Intro").Add<Skeleton>(skeletonDataAsset);
  // Subscribed before Play, so that a cue at the very start of the animation is not missed.
  skeleton->cued.Subscribe(*this, [this](const Cue& cue) { OnUserDefinedEvent(cue); });
  skeleton->Play(animationName, /*loop=*/false, kIntroTrack);
  // A parent who has switched the sound off must not hear the intro either.
  if (_restoreSoundVolume) RestoreSoundsVolume();
  PlaySkeleton();
  // Nothing is left to do after this, but a Routine needs a co_await to be a coroutine.
  co_await NextFrame();
}

void InitialSettings::PlaySkeleton() {
  skeleton->completed.Subscribe(*this, [this](const AnimationEntry&) { OnEndSkeleton(); });
  // When the list has no "bg", PlayFromList gives an empty clip.
  SoundManager::PlaySound(PlayFromList("bg", audioFiles));
  SoundManager::PlayMusic(_introMainAudio);
}

void InitialSettings::OnUserDefinedEvent(const Cue& cue) const {
  if (cue.name == "sound") PlayIntroSkeletonSound(cue.text);
}

void InitialSettings::PlayIntroSkeletonSound(std::string_view fileName) const {
  // Cuts off the extension: "hit.wav" looks for the clip "hit". Without a dot rfind gives npos,
  // and substr then keeps the whole name.
  SoundManager::PlayMusic(PlayFromList(fileName.substr(0, fileName.rfind('.')), audioFiles));
}

AudioClip InitialSettings::PlayFromList(std::string_view name,
                                        const std::vector<AudioClip>& clips) {
  for (const AudioClip clip : clips) {
    if (clip.Name() == name) return clip;
  }
  return {};
}

void InitialSettings::OnEndSkeleton() {
  // Keeps a later completion of the skeleton from starting the load a second time.
  skeleton->completed.Unsubscribe(*this);
  if (_restoreSoundVolume) RestoreSoundsVolume();
  Run(LoadNextScene());
}

Routine InitialSettings::SkipIntro() {
  // By then the services have been made and have started.
  co_await NextFrame();
  if (_restoreSoundVolume) RestoreSoundsVolume();
  // So that going back from that scene does not start the app again.
  SceneTransition::_instance().previouSceneName = "MainMenu";
  _sceneLoadOperation = Scenes::Load(sceneInsteadOfIntro);
}

void InitialSettings::RestoreSoundsVolume() {
  // With nothing stored the volume is 1, here and for the effects below.
  const float music = AppPreferences::GetFloat(AppSection::Core, AppStorageKey::MusicVolume, 1);
  SoundManager::SetGlobalMusicVolume(music);
  // A volume of about 0 counts as muted, and VolumeController leaves muted music alone. Otherwise
  // it would set the volume again in its next update.
  BackgroundMusic::MuteBackgroundMusic(Approximately(music, 0));

  const float effects = AppPreferences::GetFloat(AppSection::Core, AppStorageKey::SfxVolume, 1);
  SoundManager::SetGlobalSoundVolume(effects);
  // Interface sounds have no setting of their own here and follow the effects.
  SoundManager::SetGlobalInterfaceVolume(effects);
}

Task<> InitialSettings::LoadNextScene() {
  if (_waitForNextSceneIdIsDetermined) {
    Log::Info(
        "[InitialSettings] Intro animation ended, now waiting for next scene id to be determined");
    // sceneToLoad may still change during this wait, so it must not be read for the load any
    // earlier.
    co_await NextSceneDeterminition.Result();
    Log::Info("[InitialSettings] Next scene id is determined, try loading scene: {}", sceneToLoad);
  }

  if (_forceUpdateEnabled) {
    co_await CheckAppVersion();
    // Called in both branches directly before the load, after all waiting, so an override sees the
    // final sceneToLoad.
    PrepareToLoadNextScene();
    _sceneLoadOperation = Scenes::Load(sceneToLoad);
  } else {
    PrepareToLoadNextScene();
    Log::Info("[InitialSettings] ForceUpdate is disabled, try loading scene: {}", sceneToLoad);
    // Only this branch goes through the transition; after a version check the scene is loaded
    // directly.
    Run(SceneTransition::_instance().LoadSceneAsyncWithTransition(sceneToLoad, kTransitionTime));
  }
}

// A check that fails must not keep the child from playing.
Task<> InitialSettings::CheckAppVersion() {
  try {
    // The token ties the check to this object, so the check is cancelled when the object is
    // destroyed.
    co_await TheStartUpServices().ValidateAppVersionAsync(CancelToken::WhenDestroyed(Object()));
    Log::Info("[InitialSettings] ForceUpdate is enabled, is checked, try loading scene: {}",
              sceneToLoad);
  } catch (const std::exception& error) {
    Log::Error("[InitialSettings] The version check failed: {}", error.what());
  }
}

}  // namespace Korrelo::Lumeta
