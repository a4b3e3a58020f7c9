#pragma once
// The screen elements a front end draws: boxes, text of three kinds, input fields and
// scrolling views; and the behaviours that make an object a button, lay out its
// children, or keep its label in the selected language.

#include <functional>
#include <optional>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/vec.h"

namespace velmora::scene {

enum class ElementKind { Panel, Label, RichLabel, TexArea, InputField, ScrollView };

class Element : public Component {
 public:
  virtual ElementKind kind() const = 0;
  // A style name the front end maps to its look ("card", "title", ...).
  const std::string& style() const { return style_; }
  void set_style(std::string style);

 private:
  std::string style_;
};

// A plain box.
class Panel : public Element {
 public:
  ElementKind kind() const override { return ElementKind::Panel; }
};

class TextElement : public Element {
 public:
  const std::string& text() const { return text_; }
  // A null text shows as empty.
  void SetText(const std::optional<std::string>& text);
  void SetText(const char* text) { SetText(std::optional<std::string>(text ? text : "")); }

 private:
  std::string text_;
};

// Shows its text unchanged.
class Label : public TextElement {
 public:
  ElementKind kind() const override { return ElementKind::Label; }
};

// Shows its text with a small whitelist of styling tags (<b>, <i>, <size=N>, <color=#hex>).
class RichLabel : public TextElement {
 public:
  ElementKind kind() const override { return ElementKind::RichLabel; }
};

// Lays out TeX math markup.
class TexArea : public TextElement {
 public:
  ElementKind kind() const override { return ElementKind::TexArea; }
};

// A one-line text field. Its text lives in a label (usually a child) that others read.
class InputField : public Element {
 public:
  ElementKind kind() const override { return ElementKind::InputField; }
  Label* textLabel = nullptr;
  std::string placeholder;
  std::function<void()> onChange;
  const std::string& text() const { return text_; }
  // What the student typed: the whole new text of the field.
  void Type(const std::string& text);

 private:
  std::string text_;
};

// A viewport whose content scrolls; the content's local position is the scroll offset
// (y = 0 at the top, growing as the student scrolls down).
class ScrollView : public Element {
 public:
  ElementKind kind() const override { return ElementKind::ScrollView; }
  Object* content = nullptr;
  // A view of lines of text: as tall as its content up to its own size; a taller content
  // scrolls by whole lines, never resting with a line cut at its edges.
  bool wholeLines = false;
};

// Makes its object a button: a tap runs the bound operation.
class Button : public Component {
 public:
  std::function<void()> onPress;
  bool interactable = true;
  void Press() {
    if (interactable && onPress) onPress();
  }
};

// Arranges the object's active children (placement set by code is kept for the model).
class Layout : public Component {
 public:
  enum class Flow { Column, Row, Grid };
  Flow flow = Flow::Column;
  float spacing = 0;
  int columns = 1;
  Vec2 cell{};
};

// Keeps the text of its object's label in the selected locale.
class LocalizedText : public Component {
 public:
  explicit LocalizedText(std::string key) : key_(std::move(key)) {}
  const std::string& key() const { return key_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Refresh();
  std::string key_;
  int listener_ = 0;
};

}  // namespace velmora::scene
