#include "sim/meters/cloud_sky.h"

#include <algorithm>
#include <cmath>

namespace sim {

std::optional<double> SkyView::Lowest() const {
  // Sky 4 reports the vertical visibility, and sky 1..3 the base of the first layer.
  if (Sky == 0) return std::nullopt;
  return Sky == 4 ? Vv : Layers[0];
}

std::optional<bool> CloudSky::Configure(const QString& key, const QString& value, QString* error) {
  Quantity* target = nullptr;
  if (key == u"sky") target = &sky_;
  else if (key == u"layer1") target = &layers_[0];
  else if (key == u"layer2") target = &layers_[1];
  else if (key == u"layer3") target = &layers_[2];
  else if (key == u"vv") target = &vv_;
  // Returning nothing rather than false lets a meter's Configure go on to try its own keys.
  if (!target) return std::nullopt;
  return Quantity::ParseInto(value, target, error);
}

SkyView CloudSky::At(const QDateTime& time, std::mt19937& rng) const {
  SkyView v;
  const QTime t = time.time();
  // A sampled 2.6 rounds to 3, while 5 or -1 are held to 4 and 0.
  v.Sky = std::clamp(static_cast<int>(std::lround(sky_.At(t, rng))), 0, 4);
  for (size_t i = 0; i < layers_.size(); ++i) v.Layers[i] = layers_[i].At(t, rng);
  v.Vv = vv_.At(t, rng);
  return v;
}

}  // namespace sim
