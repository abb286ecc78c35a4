#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace Korrelo::Lumeta {

// These rework a text, and again after every change of language. Add them after its LocalizedText.

// Removes every line feed.
class TextSpaceRemover : public Component {
 public:
  void UpdateText();

  Ref<Text> _text;

 protected:
  void OnCreate() override;
  void OnStart() override { UpdateText(); }
};

// Turns every carriage return and every line feed into a space.
class TextWrapRemover : public Component {
 public:
  void UpdateAlignment();

  Ref<Text> _text;  // Its own object's unless set, as in the two below.

 protected:
  void OnCreate() override;
};

// Colours what is bold.
class BoldTextColorizer : public Component {
 public:
  void UpdateColorization();

  Ref<Text> _text;
  Color _boldColor = kWhite;

 protected:
  void OnCreate() override;
};

// Colours what stands before the last separator, a frame later. Other colours in the text lose
// their closing tags.
class PrefixTextColorizer : public Component {
 public:
  Task<> UpdateColorization();

  Ref<Text> _text;
  std::string _targetSubstring = ":";
  Color _color = kWhite;

 protected:
  void OnCreate() override;
  void OnEnable() override { Run(UpdateColorization()); }
  void OnStart() override;
};

}  // namespace Korrelo::Lumeta
