/*
 * Turns scene notifications into the JSON text the page redraws from. The observer callbacks only
 * mark ids; TakeChanges drains the marks, describes each object that still exists and compares the
 * text with the copy in sent_, so edits undone between two calls send nothing. sent_ mirrors what
 * the page holds and is updated as the answer is built, so an answer the page drops is not
 * repeated by a later call.
 */
#include "platform/web/change_feed.h"

#include <unordered_map>

#include "platform/scene/elements.h"
#include "platform/services/build_settings.h"
#include "platform/text/json.h"

namespace velmora::web {

namespace {

using scene::ElementKind;
using scene::Object;

void Number(std::string& out, float value) { out += text::JsonNumber(value); }

void Pair(std::string& out, float a, float b) {
  out += '[';
  Number(out, a);
  out += ',';
  Number(out, b);
  out += ']';
}

void Id(std::string& out, const Object* object) {
  if (object) out += std::to_string(object->id());
  else out += "null";
}

const char* KindName(ElementKind kind) {
  switch (kind) {
    case ElementKind::Panel: return "panel";
    case ElementKind::Label: return "label";
    case ElementKind::RichLabel: return "rich";
    case ElementKind::TexArea: return "tex";
    case ElementKind::InputField: return "input";
    case ElementKind::ScrollView: return "scroll";
  }
  return "panel";
}

const char* FlowName(scene::Layout::Flow flow) {
  switch (flow) {
    case scene::Layout::Flow::Column: return "column";
    case scene::Layout::Flow::Row: return "row";
    case scene::Layout::Flow::Grid: return "grid";
  }
  return "column";
}

void Bool(std::string& out, bool value) { out += value ? "true" : "false"; }

const char* AnchorName(Object::Anchor anchor) {
  switch (anchor) {
    case Object::Anchor::Centre: return "centre";
    case Object::Anchor::Top: return "top";
    case Object::Anchor::Bottom: return "bottom";
    case Object::Anchor::Stretch: return "stretch";
    case Object::Anchor::Sheet: return "sheet";
  }
  return "centre";
}

}  // namespace

// The mark is dropped first, so an object created and destroyed between two calls reaches the page
// in neither list.
void ChangeFeed::OnDestroyed(const Object& object) {
  dirty_.erase(object.id());
  auto it = sent_.find(object.id());
  if (it == sent_.end()) return;  // the page never saw it
  destroyed_.push_back(object.id());
  // The parent's list of children changes with it.
  if (it->second.parent) dirty_.insert(it->second.parent);
  // Erased last, because the parent id is read through this iterator.
  sent_.erase(it);
}

// The text doubles as the change test: TakeChanges compares it with the last one sent, so equal
// state must give equal text, and a property left out here cannot bring an update by itself.
std::string ChangeFeed::Describe(const Object& object) const {
  std::string out = "{\"id\":" + std::to_string(object.id()) + ",\"parent\":";
  Id(out, object.parent());
  out += ",\"name\":" + text::JsonString(object.name());
  out += ",\"active\":";
  Bool(out, object.activeSelf());
  out += ",\"visible\":";
  Bool(out, object.activeInHierarchy());
  out += ",\"pos\":";
  Pair(out, object.localPosition().x, object.localPosition().y);
  out += ",\"scale\":";
  Pair(out, object.localScale().x, object.localScale().y);
  out += ",\"size\":";
  Pair(out, object.size().x, object.size().y);
  // Each record is whole, so an object going back to the centre is told by the absence of this
  // member.
  if (object.anchor() != Object::Anchor::Centre) {
    out += ",\"anchor\":\"";
    out += AnchorName(object.anchor());
    out += '"';
  }
  out += ",\"children\":[";
  for (std::size_t i = 0; i < object.children().size(); ++i) {
    if (i) out += ',';
    out += std::to_string(object.children()[i]->id());
  }
  out += ']';

  if (const auto* element = object.GetComponent<scene::Element>()) {
    out += ",\"kind\":\"";
    out += KindName(element->kind());
    out += "\",\"style\":" + text::JsonString(element->style());
    if (const auto* text = dynamic_cast<const scene::TextElement*>(element)) {
      out += ",\"text\":" + text::JsonString(text->text());
    } else if (const auto* input = dynamic_cast<const scene::InputField*>(element)) {
      out += ",\"placeholder\":" + text::JsonString(input->placeholder);
      out += ",\"value\":" + text::JsonString(input->text());
      out += ",\"textLabel\":";
      // The field points to a label component, while the page knows objects by id, hence the id of
      // the label's owner.
      Id(out, input->textLabel ? &input->textLabel->object() : nullptr);
    } else if (const auto* scroll = dynamic_cast<const scene::ScrollView*>(element)) {
      out += ",\"content\":";
      Id(out, scroll->content);
      if (scroll->wholeLines) out += ",\"wholeLines\":true";
    }
  }
  if (const auto* button = object.GetComponent<scene::Button>()) {
    out += ",\"button\":{\"interactable\":";
    Bool(out, button->interactable);
    out += '}';
  }
  if (const auto* layout = object.GetComponent<scene::Layout>()) {
    out += ",\"layout\":{\"flow\":\"";
    out += FlowName(layout->flow);
    out += "\",\"spacing\":";
    Number(out, layout->spacing);
    out += ",\"columns\":" + std::to_string(layout->columns) + ",\"cell\":";
    Pair(out, layout->cell.x, layout->cell.y);
    out += '}';
  }
  out += '}';
  return out;
}

std::string ChangeFeed::TakeChanges() {
  // Most frames change nothing: answer those without looking at the scene.
  int loads = 0;
  // The number of banners and their total loads make a cheap fingerprint: one banner loading takes
  // it from {1,0} to {1,1}, which alone is enough to get past the early return.
  for (const auto& banner : adverts_.banners()) loads += banner.loads;
  const std::pair<std::size_t, int> bannerState{adverts_.banners().size(), loads};
  if (dirty_.empty() && destroyed_.empty() && bannerState == sentBannerState_) return "{\"objects\":[],\"destroyed\":[]}";
  sentBannerState_ = bannerState;

  std::unordered_map<int, const Object*> live;
  live.reserve(scene_.objects().size());
  for (const auto& object : scene_.objects()) live.emplace(object->id(), object.get());

  // Records by id, so the page gets them in creation order.
  std::map<int, std::string> records;
  std::set<int> seen;
  while (!dirty_.empty()) {
    const int id = *dirty_.begin();
    dirty_.erase(dirty_.begin());
    // The scene does not change during the call, so a second look at an id would give the same
    // text. Skipping it also ends the loop when relatives keep marking one another.
    if (!seen.insert(id).second) continue;
    auto found = live.find(id);
    // A mark can outlive its object: a parent destroyed before its child is marked again by the
    // child's OnDestroyed.
    if (found == live.end()) continue;
    const Object& object = *found->second;
    std::string description = Describe(object);
    const int parent = object.parent() ? object.parent()->id() : 0;
    const bool visible = object.activeInHierarchy();
    auto sent = sent_.find(id);
    const bool isNew = sent == sent_.end();
    if (!isNew && sent->second.description == description) continue;
    // A move changes two lists of children; a move or a change of activity changes
    // whether every descendant shows.
    if (isNew || sent->second.parent != parent) {
      // Moving object 7 from parent 3 to parent 5 marks 5 here and 3 below; a new object has no
      // former parent to mark.
      if (parent) dirty_.insert(parent);
      if (!isNew && sent->second.parent) dirty_.insert(sent->second.parent);
    }
    if (!isNew && (sent->second.parent != parent || sent->second.visible != visible)) {
      std::vector<const Object*> stack(object.children().begin(), object.children().end());
      while (!stack.empty()) {
        const Object* child = stack.back();
        stack.pop_back();
        // Marked without checking: a descendant whose own text stays the same, say one that is
        // itself inactive, is dropped by the comparison above.
        dirty_.insert(child->id());
        stack.insert(stack.end(), child->children().begin(), child->children().end());
      }
    }
    // The dirty set may now hold ids already passed; they are taken on the next turns.
    records[id] = description;
    // Comes after the copy into records, since the move gives the text away.
    sent_[id] = Sent{std::move(description), parent, visible};
  }

  std::string out = "{\"objects\":[";
  bool first = true;
  for (const auto& [id, record] : records) {
    if (!first) out += ',';
    first = false;
    out += record;
  }
  out += "],\"destroyed\":[";
  for (std::size_t i = 0; i < destroyed_.size(); ++i) {
    if (i) out += ',';
    out += std::to_string(destroyed_[i]);
  }
  destroyed_.clear();
  out += ']';

  std::string banners = "[";
  for (std::size_t i = 0; i < adverts_.banners().size(); ++i) {
    const auto& banner = adverts_.banners()[i];
    if (i) banners += ',';
    banners += "{\"width\":" + std::to_string(banner.width) + ",\"height\":" + std::to_string(banner.height) +
               ",\"position\":\"" + (banner.position == services::BannerPosition::Top ? "top" : "bottom") +
               "\",\"loaded\":" + (banner.loads > 0 ? "true" : "false") +
               ",\"configured\":" + (services::IsConfiguredAdvertUnit(banner.unitId) ? "true" : "false") + "}";
  }
  banners += ']';
  // A banner loaded a second time changes the fingerprint but not this text, so nothing is
  // repeated. sentBanners_ starts as "[]", which keeps the member out until there is a first
  // banner.
  if (banners != sentBanners_) {
    out += ",\"banners\":" + banners;
    sentBanners_ = std::move(banners);
  }
  out += '}';
  return out;
}

// Keeps the page from being told what it already shows. A mark in dirty_ stays, but the next
// TakeChanges finds equal text and skips the object. One never sent is left alone, so its first
// record still goes out.
void ChangeFeed::Acknowledge(const Object& object) {
  auto sent = sent_.find(object.id());
  if (sent == sent_.end()) return;
  sent->second.description = Describe(object);
}

}  // namespace velmora::web
