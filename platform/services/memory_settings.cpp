/*
 * Serves integer settings from memory, with an overlay whose own values hide those beneath.
 */
#include "platform/services/settings.h"

namespace velmora::services {

int MemorySettings::GetInt(std::string_view name, int defaultValue) {
  auto found = values_.find(name);
  return found == values_.end() ? defaultValue : found->second;
}

void MemorySettings::SetInt(std::string_view name, int value) { values_[std::string(name)] = value; }

int OverlaySettings::GetInt(std::string_view name, int defaultValue) {
  // With nothing beneath, the own store answers an absent name with the default.
  if (own_.values().contains(name) || !under_) return own_.GetInt(name, defaultValue);
  return under_->GetInt(name, defaultValue);
}

}  // namespace velmora::services
