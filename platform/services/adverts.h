#pragma once
// The banner advert service. No advertising network is called from here: a banner is
// an empty placeholder slot that the front end draws at its position.

#include <string>
#include <vector>

namespace velmora::services {

enum class BannerPosition { Bottom, Top };

struct AdRequest {};  // empty: no keywords, no targeting, no extras

struct Banner {
  std::string unitId;
  int width = 0, height = 0;
  BannerPosition position = BannerPosition::Bottom;
  int loads = 0;
};

class Adverts {
 public:
  virtual ~Adverts() = default;
  // Creates a banner; the returned index names it in banners().
  virtual int CreateBanner(const std::string& unitId, int width, int height, BannerPosition position) = 0;
  virtual void Load(int banner, const AdRequest& request) = 0;
  virtual const std::vector<Banner>& banners() const = 0;
};

class PlaceholderAdverts : public Adverts {
 public:
  int CreateBanner(const std::string& unitId, int width, int height, BannerPosition position) override;
  void Load(int banner, const AdRequest& request) override;
  const std::vector<Banner>& banners() const override { return banners_; }

 private:
  std::vector<Banner> banners_;
};

}  // namespace velmora::services
