#pragma once
// What the page needs to redraw: every object created, changed or destroyed since the
// last call, as one JSON text. The scene only says which object changed; the feed
// describes the object whole when asked and leaves out what the page already has.
//
// {"objects":[OBJECT...],"destroyed":[ID...]}, and "banners":[BANNER...] when the
// adverts changed. OBJECT, with the optional members only where they apply:
//   {"id":7,"parent":3,"name":"datos","active":true,"visible":true,
//    "pos":[x,y],"scale":[x,y],"size":[w,h],"children":[ID...],
//    "anchor":"top|bottom|stretch|sheet",                    when not centred
//    "kind":"panel|label|rich|tex|input|scroll","style":"card title",
//    "text":"...",                                           label, rich, tex
//    "placeholder":"...","value":"...","textLabel":ID,       input
//    "content":ID,"wholeLines":true,                         scroll (wholeLines if set)
//    "button":{"interactable":true},
//    "layout":{"flow":"column|row|grid","spacing":s,"columns":n,"cell":[w,h]}}
// BANNER: {"width":468,"height":60,"position":"bottom|top","loaded":true,"configured":true}
// ("configured": false for the placeholder advert unit, which has nothing to show)
// Positions are design units of the centre relative to the parent's centre, y up (a
// root's parent is the 1080 x 1920 design frame); a scroll content's y is its scroll
// offset from the top.

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/scene.h"
#include "platform/services/adverts.h"

namespace velmora::web {

class ChangeFeed : public scene::SceneObserver {
 public:
  ChangeFeed(const scene::Scene& scene, const services::Adverts& adverts) : scene_(scene), adverts_(adverts) {}

  void OnCreated(const scene::Object& object) override { dirty_.insert(object.id()); }
  void OnChanged(const scene::Object& object) override { dirty_.insert(object.id()); }
  void OnText(const scene::Object& object, const std::string&) override { dirty_.insert(object.id()); }
  void OnDestroyed(const scene::Object& object) override;

  // The changes since the last call; "{"objects":[],"destroyed":[]}" when there are none.
  std::string TakeChanges();
  // The page already shows the object as it is now (it scrolled it itself).
  void Acknowledge(const scene::Object& object);

 private:
  struct Sent {
    std::string description;
    int parent = 0;
    bool visible = false;
  };
  std::string Describe(const scene::Object& object) const;

  const scene::Scene& scene_;
  const services::Adverts& adverts_;
  std::set<int> dirty_;
  std::vector<int> destroyed_;
  std::map<int, Sent> sent_;
  std::string sentBanners_ = "[]";
  std::pair<std::size_t, int> sentBannerState_{0, 0};  // banners and loads already described
};

}  // namespace velmora::web
