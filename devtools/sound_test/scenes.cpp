/*
 * Builds two scenes that are each a column of buttons over one tester component. AddTester makes
 * the camera, the input and the canvas, then ties each button to a method of the tester through a
 * member pointer. The first scene also adds the sound components; the second adds none, and its
 * tester takes the audio controller it finds when it starts.
 */
#include "devtools/sound_test/scenes.h"

#include "app/palette/palette.h"
#include "app/sound/audio_manager.h"
#include "app/sound/background_music.h"
#include "devtools/sound_test/test_audio.h"
#include "engine/input/event_system.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"

namespace Korrelo::Lumeta {
namespace {

// Pairs a button's text with the method it calls. The type of the tester is part of it, so a list
// cannot mix methods of unrelated testers.
template <class Tester>
struct Action {
  const char* label;
  void (Tester::*run)();
};

// A column of buttons, one for each action.
template <class Tester>
Tester& AddTester(Scene& scene, const std::vector<Action<Tester>>& actions) {
  constexpr Vec2 kButtonSize{760, 170};
  constexpr float kPitch = 220;

  scene.AddObject("Camera").Add<Camera>();
  AddStandardEventSystem(scene);
  Canvas& canvas = AddCanvas(scene, "Canvas");
  AddPanel(canvas, "Background", Palette::kMist);
  auto& tester = scene.AddObject("Tester").Add<Tester>();

  // Centres the column on the canvas: three actions stand at 220, 0 and -220, two at 110 and -110.
  // The pitch leaves 50 between buttons 170 high.
  float y = kPitch * static_cast<float>(actions.size() - 1) / 2;
  for (const Action<Tester>& action : actions) {
    Button& button = AddButton(canvas, action.label, Palette::kTealShade,
                               Place::Centered({0, y}, kButtonSize), /*cornerRadius=*/48);
    AddText(button, "Label", action.label, Place::Stretch(), {.size = 64, .bold = true});
    // Copies the member pointer, because `actions` is gone by the time of a click. The tester
    // belongs to the scene and is held by reference.
    button.onClick.Subscribe(tester, [&tester, run = action.run] { (tester.*run)(); });
    y -= kPitch;
  }
  return tester;
}

}  // namespace

void BuildAudioTestScene(Scene& scene) {
  SceneObject& sound = scene.AddObject("Sound");
  sound.Add<AudioManager>();
  sound.Add<BackgroundMusic>();
  AddTester<TestAudio>(scene, {{"Menu melody", &TestAudio::PlayMenuMusic},
                               {"Go to the game", &TestAudio::LoadGameScene}});
}

void BuildGameTestScene(Scene& scene) {
  auto& tester =
      AddTester<TestGameAudio>(scene, {{"Game melody", &TestGameAudio::PlayGameMusic},
                                       {"Menu melody", &TestGameAudio::PlayMenuMusic},
                                       {"Random sound", &TestGameAudio::PlayRandomSound}});
  tester.sounds = AudioClip::AllIn("sounds");
  // Leaves out the clips that have buttons of their own, such as "game-melody", so that the random
  // button plays only short effects and not a second melody over the first.
  std::erase_if(tester.sounds, [](AudioClip clip) { return clip.Name().ends_with("melody"); });
}

}  // namespace Korrelo::Lumeta
