#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/tween/ease.h"

// How one game's items are dropped and animated. Durations are in seconds.
namespace Korrelo::Lumeta {

enum class ItemCount { SingleItem, CombinedItems };
enum class DropType { DropArea, SlotObjects };
// When a drop is judged: as soon as the item comes near its slot, when it is let go, or both.
enum class InstallationCheck { None, AutoInstallation, OnTouchRelease, Both };
enum class PutAnimation { LinearMove, JumpMove };
enum class ReturnCase { WhenNotInstalled, OnlyWhenWrong, Never };

struct DragAndDropBaseAudio {
  AudioClip touchSound;
  AudioClip correctSound;
  AudioClip wrongSound;
};

struct BaseAnimation {
  float duration = 0.2f;
  Ease ease = Ease::Linear;
};

struct RotationAnimationSettings : BaseAnimation {};

struct ScalingAnimationSettings : BaseAnimation {
  bool useIntermediateScale = true;
  float scaleReductionFactor = 0.95f;
};

struct LinearMoveSettings {
  LinearMoveSettings(bool useAutoDuration, Ease ease)
      : useAutoDuration(useAutoDuration), ease(ease) {}
  LinearMoveSettings(float duration, Ease ease) : duration(duration), ease(ease) {}

  // The move then takes as long as its way needs at `speed`, in half screens a second.
  bool useAutoDuration = false;
  float speed = 2;
  float duration = 0.5f;
  Ease ease;
};

struct JumpMoveSettings {
  float duration = 0.5f;
  float jumpPower = 1;
  int jumpNumbs = 0;  // Hops; there is always at least one.
};

struct TouchAnimationSettings {
  bool scaleToFinalValue = true;
  bool rotateToFinalValue = true;
  ScalingAnimationSettings scaling;
  float duration = 0.2f;
  float scaleMagnificationFactor = 1.05f;
  float scaleReductionFactor = 0.95f;
  Ease rotationEase = Ease::Linear;
};

struct PutInPlaceAnimationSettings {
  PutAnimation putAnimation = PutAnimation::LinearMove;
  LinearMoveSettings linearMoveSettings{true, Ease::Linear};
  JumpMoveSettings jumpMoveSettings;
  bool useMoveDurationForScalingAndRotating = false;
  bool scaleWhenFinalPositionReached = true;
  ScalingAnimationSettings scaling;
  RotationAnimationSettings rotating;
  bool takeFinalTransformPosition = true;
  bool takeFinalTransformRotation = true;
  bool takeFinalTransformScale = true;
  bool autoChangeSortingOrder = true;
};

struct ReturnAnimationSettings {
  ReturnCase returnCase = ReturnCase::WhenNotInstalled;
  LinearMoveSettings positioning{true, Ease::OutBack};
  bool useMoveDurationForScalingAndRotating = false;
  BaseAnimation scaling;
  BaseAnimation rotating;
};

struct CommonDragAndDropSettings {
  ItemCount itemCount = ItemCount::SingleItem;
  bool useBaseDragAndDropAudio = true;
  DragAndDropBaseAudio dragAndDropBaseAudio;
  DropType dropType = DropType::DropArea;
  InstallationCheck installationCheck = InstallationCheck::Both;
  bool blockItemsWhenInstalled = true;
  // How near a held item must come to fly in by itself, as a share of the slot's size.
  float autoInstallFactor = 0.1f;
  // How near a released item must be: in units for CustomDragAndDropBase, as a share of the
  // slot's size for DragAndDropBase.
  float onMouseReleaseFactor = 1;
  TouchAnimationSettings touch;
  PutInPlaceAnimationSettings putInPlace;
  ReturnAnimationSettings returnBack;
};

}  // namespace Korrelo::Lumeta
