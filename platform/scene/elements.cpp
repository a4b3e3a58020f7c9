/*
 * Stores what the elements show, then tells the scene's observer if there is one. Localized labels
 * listen for locale changes from Awake to OnDestroy and write through the same SetText.
 */
#include "platform/scene/elements.h"

#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"

namespace velmora::scene {

void Element::set_style(std::string style) {
  style_ = std::move(style);
  if (auto* observer = scene().observer()) observer->OnChanged(object());
}

void TextElement::SetText(const std::optional<std::string>& text) {
  text_ = text.value_or(std::string());
  if (auto* observer = scene().observer()) {
    observer->OnText(object(), text_);
    observer->OnChanged(object());
  }
}

void InputField::Type(const std::string& text) {
  text_ = text;
  if (textLabel) textLabel->SetText(text_);
  if (auto* observer = scene().observer()) observer->OnChanged(object());
  // Runs last, so a handler reading textLabel finds the new text.
  if (onChange) onChange();
}

void LocalizedText::Awake() {
  listener_ = services().localization.OnLocaleChanged([this] { Refresh(); });
  Refresh();
}

void LocalizedText::OnDestroy() {
  // The listener captures this, so it must not outlive the component.
  if (listener_) services().localization.RemoveListener(listener_);
  listener_ = 0;
}

void LocalizedText::Refresh() {
  // Until a locale is selected the label keeps the text its layout gave it.
  if (services().localization.SelectedLocale() < 0) return;
  // The lookup by base class serves plain, rich and TeX labels alike.
  if (auto* label = object().GetComponent<TextElement>()) label->SetText(services().localization.Text(key_));
}

}  // namespace velmora::scene
